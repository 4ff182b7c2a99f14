#include "engine/output/fortran_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace torvi {

namespace {

// The fields are assembled in a character buffer and become a string once:
// the report and the plot file hold tens of thousands of them.

std::string Stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

std::string Right_Justify(const char* s, std::size_t n, int w) {
    if (w <= 0) return std::string(s, n);
    const auto width = static_cast<std::size_t>(w);
    if (n > width) return Stars(w);
    std::string r(width, ' ');
    std::memcpy(r.data() + (width - n), s, n);
    return r;
}

std::string Right_Justify(std::string_view s, int w) { return Right_Justify(s.data(), s.size(), w); }

// Infinity and not-a-number as a Fortran processor writes them in a number field.
std::string Special_Value(double x, int w) {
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
    return Right_Justify(s, w);
}

// Decimal digits of a (0 <= a), as many as it has.
char* Put_Digits(char* p, unsigned long long a) { return std::to_chars(p, p + 24, a).ptr; }

}  // namespace

std::string Format_I(long long v, int w, int m) {
    char digits[24];
    const unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    const auto nd = static_cast<std::size_t>(Put_Digits(digits, a) - digits);
    const std::size_t zeros = m > 0 && nd < static_cast<std::size_t>(m) ? static_cast<std::size_t>(m) - nd : 0;
    std::string s;
    s.reserve(1 + zeros + nd);
    if (v < 0) s += '-';
    s.append(zeros, '0');
    s.append(digits, nd);
    return Right_Justify(s, w);
}

std::string Format_F(double x, int w, int d, char decimal) {
    if (!std::isfinite(x)) return Special_Value(x, w);
    if (d < 0) d = 0;
    char buf[401];
    const auto r = std::to_chars(buf, buf + 400, x, std::chars_format::fixed, d);  // "-12.340", "0.500", "1235"
    char* end = r.ptr;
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
    return Right_Justify(s, n, w);
}

std::string Format_ES(double x, int w, int d, char decimal) {
    if (!std::isfinite(x)) return Special_Value(x, w);
    if (d < 0) d = 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, d);  // "-1.5000e-06"
    const std::size_t n = static_cast<std::size_t>(r.ptr - buf);
    const char* e = static_cast<const char*>(std::memchr(buf, 'e', n));
    const std::size_t mant = e ? static_cast<std::size_t>(e - buf) : n;
    int exp = 0;
    if (e) std::from_chars(e + 1 + (e[1] == '+'), r.ptr, exp);
    char out[80];
    std::memcpy(out, buf, mant);
    char* p = out + mant;
    if (char* point = static_cast<char*>(std::memchr(out, '.', mant)))
        *point = decimal;
    else
        *p++ = decimal;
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
        return Stars(w);
    }
    return Right_Justify(out, static_cast<std::size_t>(p - out), w);
}

std::string Format_A(std::string_view s, int w) {
    if (w <= 0) return std::string(s);
    if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, static_cast<std::size_t>(w)));
    return Right_Justify(s, w);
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

}  // namespace torvi
