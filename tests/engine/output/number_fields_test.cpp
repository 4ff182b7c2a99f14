#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/output/fortran_format.hpp"

namespace torvi {
namespace {

// ESw.d from the C library's exact conversion: the mantissa as printed, then
// the exponent as E+dd, or +ddd without the letter from 100 on.
std::string Reference_ES(double x, int w, int d) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*e", d, x);
    std::string s = buf;
    const std::size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    if (mant.find('.') == std::string::npos) mant += '.';
    const int exp = std::atoi(s.c_str() + e + 1);
    const int a = std::abs(exp);
    char ex[16];
    if (a < 100)
        std::snprintf(ex, sizeof ex, "E%c%02d", exp < 0 ? '-' : '+', a);
    else
        std::snprintf(ex, sizeof ex, "%c%03d", exp < 0 ? '-' : '+', a);
    const std::string field = mant + ex;
    if (static_cast<int>(field.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - field.size(), ' ') + field;
}

// Every digit agrees with the exact conversion, across magnitudes, signs and
// precisions, including values at and next to rounding ties (which go to the
// even digit) and powers of ten.
TEST(Number_Fields, ScientificFieldsMatchTheExactConversion) {
    std::mt19937_64 gen(20261212);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0), exponent(-40.0, 40.0);
    std::vector<double> values = {1.0,        10.0,      1.0e8,     9.99999995,  9.999999949999, 9.9999999500001,
                                  1.00000005, 1.25,      0.125,     2.5e-7,      123456785.0,    0.1,
                                  1.0e-20,    1.0e27,    1.0e-30,   5.0e-324,    1.7976931348623157e308,
                                  2.5,        0.5,       1.5,       3.5e10,      0.375,          6.103515625e-05};
    for (int n = 0; n < 5000; ++n) {
        const double v = mantissa(gen) * std::pow(10.0, std::floor(exponent(gen)));
        values.push_back(v);
        values.push_back(std::nextafter(v, 0.0));
    }
    for (int p = -30; p <= 30; ++p) {
        const double t = std::pow(10.0, p);
        values.insert(values.end(), {t, std::nextafter(t, 0.0), std::nextafter(t, 1e300), 5.0 * t, 0.5 * t});
    }
    int checked = 0;
    for (double v : values)
        for (double x : {v, -v})
            for (int d : {0, 1, 2, 4, 7, 10, 16}) {
                // Widths one short of the field (asterisks), exact, padded, and
                // wider than a line's usual field.
                const std::string wide = Reference_ES(x, 80, d);
                const int n = static_cast<int>(wide.size() - wide.find_first_not_of(' '));
                for (int w : {n - 1, n, 24, 80}) {
                    ASSERT_EQ(Format_ES(x, w, d), Reference_ES(x, w, d)) << x << " w = " << w << " d = " << d;
                    ++checked;
                }
            }
    EXPECT_GT(checked, 100000);
    EXPECT_EQ(Format_ES(0.0, 15, 7), "  0.0000000E+00");
    EXPECT_EQ(Format_ES(-2.5e-7, 15, 7, ','), " -2,5000000E-07");
    EXPECT_EQ(Format_ES(1.0e150, 12, 4), "  1.0000+150");
    EXPECT_EQ(Format_ES(123.0, 6, 4), "******");
}

// Fw.d from the C library's exact conversion: a point always, and the leading
// zero of a value below one dropped when the field has no room for it.
std::string Reference_F(double x, int w, int d) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", d, x);
    std::string s = buf;
    if (s.find('.') == std::string::npos) s += '.';
    if (static_cast<int>(s.size()) > w) {
        const std::size_t z = s[0] == '-' ? 1 : 0;
        if (s.size() > z + 1 && s[z] == '0' && s[z + 1] == '.') s.erase(z, 1);
    }
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// The same for fixed fields: every digit as the exact conversion gives it,
// ties to the even digit, zero and negative zero, values too large for the
// short path, and the leading zero dropped only where the field needs it.
TEST(Number_Fields, FixedFieldsMatchTheExactConversion) {
    std::mt19937_64 gen(20261213);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0), exponent(-12.0, 22.0);
    std::vector<double> values = {0.0,    -0.0,    0.5,   1.5,    2.5,     0.125,  0.375,    9.5,   99.995,
                                  0.005,  0.015,   1e-30, 5e-324, 1.0e19,  1.8446744073709552e19,
                                  1.0e22, 4503599627370496.5, 9007199254740993.0, 1.7976931348623157e308};
    for (int n = 0; n < 5000; ++n) {
        const double v = mantissa(gen) * std::pow(10.0, std::floor(exponent(gen)));
        values.push_back(v);
        values.push_back(std::nextafter(v, 0.0));
    }
    // Exact ties of d decimals: k + 1/2 units of the last place, in binary.
    for (int k = -300; k <= 300; ++k) values.push_back((k + 0.5) / 1024.0);
    int checked = 0;
    for (double v : values)
        for (double x : {v, -v})
            for (int d : {0, 1, 2, 3, 5, 8, 12, 18, 20}) {
                const std::string wide = Reference_F(x, 400, d);
                const int n = static_cast<int>(wide.size() - wide.find_first_not_of(' '));
                for (int w : {n - 2, n - 1, n, 24}) {
                    if (w < 1) continue;
                    ASSERT_EQ(Format_F(x, w, d), Reference_F(x, w, d)) << x << " w = " << w << " d = " << d;
                    ++checked;
                }
            }
    EXPECT_GT(checked, 100000);
    EXPECT_EQ(Format_F(-0.004, 6, 2), " -0.00");
    EXPECT_EQ(Format_F(0.25, 3, 2), ".25");
    EXPECT_EQ(Format_F(2.5, 4, 0, ','), "  2,");
}

}  // namespace
}  // namespace torvi
