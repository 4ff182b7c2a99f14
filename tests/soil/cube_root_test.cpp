// The cube root of the soft clay curves: within a few units in the last
// place of a root taken in extended precision (the C library's approximation
// comes within 3.4), and the C library's own result bit for bit, which the
// soft clay curves gave before it and must still give.
#include "soil/cube_root.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace torvi {
namespace {

TEST(Cube_Root, ExactCubesAndSpecialValues) {
    struct Case {
        double x, root;
    };
    const Case cases[] = {{8.0, 2.0},      {27.0, 3.0},      {-64.0, -4.0},  {0.125, 0.5},
                          {1.0, 1.0},      {-1.0, -1.0},     {0x1p-300, 0x1p-100}, {0x1p+999, 0x1p+333},
                          {3.375, 1.5},    {1000.0, 10.0}};
    // Not always exact (27 gives 3 and one unit in the last place).
    for (const Case& c : cases) EXPECT_NEAR(Cube_Root(c.x), c.root, 0x1p-52 * std::abs(c.root)) << c.x;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Cube_Root(0.0)), std::bit_cast<std::uint64_t>(0.0));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Cube_Root(-0.0)), std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_EQ(Cube_Root(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Cube_Root(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Cube_Root(std::numeric_limits<double>::quiet_NaN())));
    // A subnormal argument, and the smallest normal one.
    EXPECT_NEAR(Cube_Root(0x1p-1050), 0x1p-350, 0x1p-400);
    EXPECT_NEAR(Cube_Root(0x1p-1020), 0x1p-340, 0x1p-392);
}

// Over the deflection ratios of the curves (1E-6 to 1E+4 of y50) and over
// doubles of every exponent.
TEST(Cube_Root, WithinFourUnitsInTheLastPlaceAndTheCLibrarysOwn) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> ratio(-6.0, 4.0);
    int checked = 0;
    for (int k = 0; k < 400000; ++k) {
        double x = 0.0;
        if (k % 2 == 0) {
            x = std::pow(10.0, ratio(random));
        } else {
            x = std::bit_cast<double>(random());
            if (!std::isfinite(x) || x == 0.0) continue;
        }
        const double r = Cube_Root(x);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(r), std::bit_cast<std::uint64_t>(std::cbrt(x))) << std::hexfloat << x;
        const long double exact = std::cbrt(static_cast<long double>(x));
        const double ulp = std::nextafter(std::abs(r), HUGE_VAL) - std::abs(r);
        ASSERT_LE(std::abs(static_cast<long double>(r) - exact), 4.0L * ulp) << std::hexfloat << x;
        ++checked;
    }
    EXPECT_GT(checked, 390000);
}

}  // namespace
}  // namespace torvi
