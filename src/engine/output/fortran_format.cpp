#include "engine/output/fortran_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace torvi {

namespace {

std::string Stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

std::string Right_Justify(const std::string& s, int w) {
    if (w <= 0) return s;
    if (static_cast<int>(s.size()) > w) return Stars(w);
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// Infinity and not-a-number as a Fortran processor writes them in a number field.
std::string Special_Value(double x, int w) {
    std::string s;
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

std::string Chars_Fixed(double x, int d) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, d);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string Format_I(long long v, int w, int m) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (m > 0 && static_cast<int>(digits.size()) < m)
        digits = std::string(static_cast<std::size_t>(m) - digits.size(), '0') + digits;
    std::string s = (v < 0 ? "-" : "") + digits;
    return Right_Justify(s, w);
}

std::string Format_F(double x, int w, int d, char decimal) {
    if (!std::isfinite(x)) return Special_Value(x, w);
    if (d < 0) d = 0;
    std::string s = Chars_Fixed(x, d);  // "-12.340", "0.500", "1235"
    if (d == 0) s += '.';
    const std::size_t point = s.find('.');
    s[point] = decimal;
    // Fortran drops the optional leading zero of a value below one when the
    // field has no room for it.
    if (w > 0 && static_cast<int>(s.size()) > w) {
        const bool neg = s[0] == '-';
        const std::size_t z = neg ? 1 : 0;
        if (s.size() > z + 1 && s[z] == '0' && s[z + 1] == decimal) s.erase(z, 1);
    }
    return Right_Justify(s, w);
}

std::string Format_ES(double x, int w, int d, char decimal) {
    if (!std::isfinite(x)) return Special_Value(x, w);
    if (d < 0) d = 0;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, d);
    std::string s(buf, r.ptr);  // "-1.5000e-06"
    const std::size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    const int exp = std::atoi(s.c_str() + e + 1);
    const std::size_t point = mant.find('.');
    if (point != std::string::npos)
        mant[point] = decimal;
    else
        mant += decimal;
    const int a = std::abs(exp);
    std::string ex;
    if (a < 100)
        ex = std::string("E") + (exp < 0 ? '-' : '+') + (a < 10 ? "0" : "") + std::to_string(a);
    else if (a < 1000)
        ex = std::string(exp < 0 ? "-" : "+") + std::to_string(a);
    else
        return Stars(w);
    return Right_Justify(mant + ex, w);
}

std::string Format_A(std::string_view s, int w) {
    if (w <= 0) return std::string(s);
    if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, static_cast<std::size_t>(w)));
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + std::string(s);
}

Out_Line& Out_Line::T(int column) {
    const std::size_t target = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
    if (text_.size() < target) text_.resize(target, ' ');
    pos_ = target;
    return *this;
}

Out_Line& Out_Line::Put(const std::string& piece) {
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
