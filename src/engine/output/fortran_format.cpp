#include "engine/output/fortran_format.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "engine/model/run_records.hpp"

namespace torvi {

namespace {

// The fields are assembled in a character buffer and handed on from there:
// the report and the plot file hold tens of thousands of them. A field is
// appended to a Sink, which is either a string or a line's own text.

// Fields noted that no line has shown yet are kept up to this number: a
// field formatted for a line never written must not keep the list growing.
constexpr std::size_t Most_Pending_Fields = 16;

void Note_Field(const std::string& out, std::size_t at) { Note_Unprintable_Field(std::string_view(out).substr(at)); }

void Stars(std::string& out, int w) {
    const std::size_t at = out.size();
    out.append(static_cast<std::size_t>(w > 0 ? w : 1), '*');
    Note_Field(out, at);
}

void Right_Justify(std::string& out, const char* s, std::size_t n, int w) {
    if (w <= 0) {
        out.append(s, n);
        return;
    }
    const auto width = static_cast<std::size_t>(w);
    if (n > width) return Stars(out, w);
    // The blanks and then the characters over their end, in the text itself.
    const std::size_t at = out.size();
    out.append(width, ' ');
    std::memcpy(out.data() + at + (width - n), s, n);
}

void Right_Justify(std::string& out, std::string_view s, int w) { Right_Justify(out, s.data(), s.size(), w); }

// Infinity and not-a-number as a Fortran processor writes them in a number field.
void Special_Value(std::string& out, double x, int w) {
    std::string_view s;
    if (std::isnan(x)) {
        s = "NaN";
    } else {
        const bool neg = std::signbit(x);
        if (w == 0 || w >= 9 || (!neg && w >= 8))
            s = neg ? "-Infinity" : "Infinity";
        else
            s = neg ? "-Inf" : "Inf";
    }
    const std::size_t at = out.size();
    Right_Justify(out, s, w);
    Note_Field(out, at);
}

// Fixed fields with more decimals than this take the general conversion.
constexpr int Max_Fixed_Decimals = 18;
constexpr auto Ten_To = [] {
    std::array<unsigned long long, Max_Fixed_Decimals + 1> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
}();

// Decimal digits of a (0 <= a), as many as it has.
char* Put_Digits(char* p, unsigned long long a) { return std::to_chars(p, p + 24, a).ptr; }

// The last `count` decimal digits of a, two at a time from the right.
template <class Unsigned>
void Put_Digits_Exactly(char* p, Unsigned a, int count) {
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    int j = count;
    while (j >= 2) {
        const auto r = static_cast<std::size_t>(a % 100U) * 2;
        a /= 100U;
        p[--j] = pairs[r + 1];
        p[--j] = pairs[r];
    }
    if (j == 1) p[0] = static_cast<char>('0' + a % 10U);
}

}  // namespace

void Note_Unprintable_Field(std::string_view field) {
    if (Trial_Fields::Active()) return;
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    auto& pending = Unprintable_Result.pending_fields;
    if (pending.size() >= Most_Pending_Fields) pending.erase(pending.begin());
    pending.emplace_back(field.substr(first, field.find_last_not_of(' ') - first + 1));
}

void Append_I(std::string& out, long long v, int w, int m) {
    char digits[24];
    const unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    const auto nd = static_cast<std::size_t>(Put_Digits(digits, a) - digits);
    const std::size_t zeros = m > 0 && nd < static_cast<std::size_t>(m) ? static_cast<std::size_t>(m) - nd : 0;
    if (zeros > 0) {
        std::string s;
        s.reserve(1 + zeros + nd);
        if (v < 0) s += '-';
        s.append(zeros, '0');
        s.append(digits, nd);
        return Right_Justify(out, s, w);
    }
    char s[25];
    std::size_t n = 0;
    if (v < 0) s[n++] = '-';
    std::memcpy(s + n, digits, nd);
    Right_Justify(out, s, n + nd, w);
}

namespace {
bool Fixed_Units(double x, int d, unsigned long long& units);
}  // namespace

void Append_F(std::string& out, double x, int w, int d, char decimal) {
    if (!std::isfinite(x)) return Special_Value(out, x, w);
    if (d < 0) d = 0;
    char buf[401];
    char* end;
    unsigned long long units = 0;
    if (d <= Max_Fixed_Decimals && Fixed_Units(x, d, units)) {
        // What the general conversion writes, from the exact integer |x| 10^d.
        char* p = buf;
        if (std::signbit(x)) *p++ = '-';
        if (d == 0) {
            p = Put_Digits(p, units);
        } else {
            const unsigned long long scale = Ten_To[static_cast<std::size_t>(d)];
            p = Put_Digits(p, units / scale);
            *p++ = '.';
            Put_Digits_Exactly(p, units % scale, d);
            p += d;
        }
        end = p;
    } else {
        end = std::to_chars(buf, buf + 400, x, std::chars_format::fixed, d).ptr;  // "-12.340", "0.500", "1235"
    }
    if (d == 0) *end++ = '.';
    char* s = buf;
    auto n = static_cast<std::size_t>(end - buf);
    char* point = static_cast<char*>(std::memchr(s, '.', n));
    *point = decimal;
    // Fortran drops the optional leading zero of a value below one when the
    // field has no room for it.
    if (w > 0 && n > static_cast<std::size_t>(w)) {
        const bool neg = s[0] == '-';
        const std::size_t z = neg ? 1 : 0;
        if (n > z + 1 && s[z] == '0' && s[z + 1] == decimal) {
            std::memmove(s + z, s + z + 1, n - z - 1);
            --n;
        }
    }
    Right_Justify(out, s, n, w);
}

namespace {

#if defined(__SIZEOF_INT128__)
__extension__ using U128 = unsigned __int128;

constexpr int Max_Power = 27;  // 10^27 < 2^90
constexpr auto Powers_Of_Ten = [] {
    std::array<U128, Max_Power + 1> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
}();

// Whether quotient q rounds up to nearest, ties to even, for its remainder
// rem and half the divisor `half` (or both doubled). Decided with bitwise operations, not branches:
// a remainder's bits are random, and a mispredicted branch costs as much as
// the rest of the field.
bool Rounds_Up(U128 rem, U128 half, U128 q) { return (rem > half) | ((rem == half) & ((q & 1) != 0)); }

// The d + 1 significant digits of |x| rounded to nearest, ties to even, and
// the decimal exponent: the value m 2^e of the double scaled by a power of
// ten in 128-bit integers, so the rounding is decided exactly as the general
// conversion decides it. False for a scale beyond the integers' range.
bool Scientific_Digits(double x, int d, unsigned long long& digits, int& exp10) {
    if (d < 0 || d > 16 || !std::isnormal(x)) return false;
    const int P = d + 1;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e2 = static_cast<int>((bits >> 52) & 0x7FF) - 1075;  // |x| = m 2^e2
    const U128 lo = Powers_Of_Ten[static_cast<std::size_t>(P - 1)];
    const U128 hi = Powers_Of_Ten[static_cast<std::size_t>(P)];
    // |x| lies in [2^(e2 + 52), 2^(e2 + 53)): a first guess, corrected below.
    // floor((e2 + 52) log10(2)), exact in integers over the whole exponent range.
    int e10 = ((e2 + 52) * 78913) >> 18;
    for (int tries = 0; tries < 3; ++tries) {
        const int k = P - 1 - e10;  // |x| 10^k lies in [lo, hi) for the right e10
        U128 q;
        bool up;
        if (k >= 0) {
            if (k > 22 || e2 >= 0 || e2 < -126) return false;  // m 10^k < 2^127
            const U128 num = U128{m} * Powers_Of_Ten[static_cast<std::size_t>(k)];
            const int shift = -e2;
            q = num >> shift;
            const U128 rem = num & ((U128{1} << shift) - 1);
            const U128 half = U128{1} << (shift - 1);
            up = Rounds_Up(rem, half, q);
        } else {
            if (-k > Max_Power) return false;
            const U128 p10 = Powers_Of_Ten[static_cast<std::size_t>(-k)];
            U128 num, den;
            if (e2 >= 0) {
                if (e2 > 74) return false;  // m 2^e2 < 2^128
                num = U128{m} << e2;
                den = p10;
            } else {
                if (e2 < -37) return false;  // 10^27 2^37 < 2^128
                num = m;
                den = p10 << -e2;
            }
            q = num / den;
            up = Rounds_Up(2 * (num - q * den), den, q);
        }
        if (q >= hi) {
            ++e10;
            continue;
        }
        if (q < lo) {
            --e10;
            continue;
        }
        q += up ? 1 : 0;
        if (q == hi) {  // 9.99...95 rounds to 10.0...
            q = lo;
            ++e10;
        }
        digits = static_cast<unsigned long long>(q);
        exp10 = e10;
        return true;
    }
    return false;
}

// |x| 10^d rounded to the nearest integer, ties to even, decided on the exact
// value as the general conversion decides it. False where that integer does
// not fit 64 bits or x is not a normal number (other than zero).
bool Fixed_Units(double x, int d, unsigned long long& units) {
    if (d < 0 || d > 22) return false;  // m 10^d < 2^127
    if (x == 0.0) {
        units = 0;
        return true;
    }
    if (!std::isnormal(x)) return false;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e2 = static_cast<int>((bits >> 52) & 0x7FF) - 1075;  // |x| = m 2^e2
    const U128 num = U128{m} * Powers_Of_Ten[static_cast<std::size_t>(d)];
    U128 q;
    if (e2 >= 0) {
        if (e2 >= 64 || (num >> (64 - e2)) != 0) return false;
        q = num << e2;
    } else {
        const int shift = -e2;
        if (shift >= 128) {  // below 2^127 / 2^128: nearer zero than one
            units = 0;
            return true;
        }
        q = num >> shift;
        const U128 rem = num & ((U128{1} << shift) - 1);
        const U128 half = U128{1} << (shift - 1);
        q += Rounds_Up(rem, half, q) ? 1 : 0;
    }
    if ((q >> 64) != 0) return false;
    units = static_cast<unsigned long long>(q);
    return true;
}
#else
bool Scientific_Digits(double, int, unsigned long long&, int&) { return false; }
bool Fixed_Units(double, int, unsigned long long&) { return false; }
#endif

}  // namespace

void Append_ES(std::string& field_out, double x, int w, int d, char decimal) {
    if (!std::isfinite(x)) return Special_Value(field_out, x, w);
    if (d < 0) d = 0;
    char out[80];
    char* p = out;
    int exp = 0;
    unsigned long long digits = 0;
    if (Scientific_Digits(x, d, digits, exp)) {
        const bool neg = std::signbit(x);
        // The digits number exactly d + 1 (from 10^d up to 10^(d+1) - 1),
        // written one place to the right and the first moved before the point.
        auto mantissa = [&](char* m) {
            // Up to nine digits fit in 32 bits, where the division is cheaper.
            if (d <= 8)
                Put_Digits_Exactly(m + 1, static_cast<std::uint32_t>(digits), d + 1);
            else
                Put_Digits_Exactly(m + 1, digits, d + 1);
            m[0] = m[1];
            m[1] = decimal;
            return m + 2 + d;
        };
        // The usual field (a two-digit exponent, room to spare) is written
        // right-justified straight into the text, after its blanks: a copy
        // of a field assembled aside costs more than the field itself.
        const int n = (neg ? 1 : 0) + d + 6;
        const int a = std::abs(exp);
        if (a < 100 && w > 0 && n <= w) {
            const std::size_t at = field_out.size();
            field_out.append(static_cast<std::size_t>(w), ' ');
            char* f = field_out.data() + at + (w - n);
            if (neg) *f++ = '-';
            f = mantissa(f);
            f[0] = 'E';
            f[1] = exp < 0 ? '-' : '+';
            f[2] = static_cast<char>('0' + a / 10);
            f[3] = static_cast<char>('0' + a % 10);
            return;
        }
        if (neg) *p++ = '-';
        p = mantissa(p);
    } else {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, d);  // "-1.5000e-06"
        const char* end = r.ptr;
        const char* e = end;
        while (e > buf && *(e - 1) != 'e') --e;
        if (e == buf) e = end + 1;  // no exponent
        const auto mant = static_cast<std::size_t>(e - 1 - buf);
        if (e <= end) std::from_chars(e + (*e == '+'), end, exp);
        std::memcpy(out, buf, mant);
        p = out + mant;
        bool has_point = false;
        for (char* c = out; c < p; ++c)
            if (*c == '.') *c = decimal, has_point = true;
        if (!has_point) *p++ = decimal;
    }
    const int a = std::abs(exp);
    if (a < 100) {
        *p++ = 'E';
        *p++ = exp < 0 ? '-' : '+';
        *p++ = static_cast<char>('0' + a / 10);
        *p++ = static_cast<char>('0' + a % 10);
    } else if (a < 1000) {
        *p++ = exp < 0 ? '-' : '+';
        p = Put_Digits(p, static_cast<unsigned long long>(a));
    } else {
        return Stars(field_out, w);
    }
    Right_Justify(field_out, out, static_cast<std::size_t>(p - out), w);
}

std::string Format_I(long long v, int w, int m) {
    std::string s;
    Append_I(s, v, w, m);
    return s;
}

std::string Format_F(double x, int w, int d, char decimal) {
    std::string s;
    Append_F(s, x, w, d, decimal);
    return s;
}

std::string Format_ES(double x, int w, int d, char decimal) {
    std::string s;
    Append_ES(s, x, w, d, decimal);
    return s;
}

std::string Format_A(std::string_view s, int w) {
    if (w <= 0) return std::string(s);
    if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, static_cast<std::size_t>(w)));
    std::string r;
    Right_Justify(r, s, w);
    return r;
}

template <class Append>
Out_Line& Out_Line::Field(Append append) {
    if (pos_ >= text_.size()) {
        append(text_);
        pos_ = text_.size();
        return *this;
    }
    std::string piece;
    append(piece);
    return Put(piece);
}

Out_Line& Out_Line::I(long long v, int w, int m) {
    return Field([&](std::string& out) { Append_I(out, v, w, m); });
}

Out_Line& Out_Line::F(double x, int w, int d) {
    return Field([&](std::string& out) { Append_F(out, x, w, d, decimal_); });
}

Out_Line& Out_Line::ES(double x, int w, int d) {
    return Field([&](std::string& out) { Append_ES(out, x, w, d, decimal_); });
}

Out_Line& Out_Line::T(int column) {
    const std::size_t target = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
    if (text_.size() < target) text_.resize(target, ' ');
    pos_ = target;
    return *this;
}

Out_Line& Out_Line::Put(std::string_view piece) {
    if (pos_ >= text_.size()) {
        text_ += piece;
    } else {
        const std::size_t keep = text_.size() - pos_;
        if (piece.size() >= keep) {
            text_.replace(pos_, keep, piece);
        } else {
            text_.replace(pos_, piece.size(), piece);
        }
    }
    pos_ += piece.size();
    return *this;
}

Out_Line& Out_Line::FW(double x, int w, int d) {
    std::string fixed;
    {
        Trial_Fields trial;
        fixed = Format_F(x, w, d, decimal_);
    }
    const bool starred = fixed.find('*') != std::string::npos;
    if (std::isfinite(x) && starred) return Put(Format_F(x, 0, d, decimal_));
    if (!std::isfinite(x) || starred) Note_Unprintable_Field(fixed);
    return Put(fixed);
}

}  // namespace torvi
