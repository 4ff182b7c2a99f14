#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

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

}  // namespace
}  // namespace torvi
