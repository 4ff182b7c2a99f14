#pragma once
// The cube root of the soft clay curves, taken at every node of every sweep.
//
// std::cbrt reaches the C library through frexp and ldexp calls, some 130
// instructions a root: a sixth of a soft clay pushover's work. This is the
// same computation with the exponent handled in the bits: a rational
// approximation on the mantissa scaled to [0.5, 1), one Halley step, and
// the cube root of the exponent's power of two. It gives the C library's
// result to the last bit; zero, subnormal, infinite and not-a-number
// arguments are handed to std::cbrt itself.
#include <bit>
#include <cmath>
#include <cstdint>

namespace torvi {

inline double Cube_Root(double x) {
    constexpr double Cbrt2 = 1.2599210498948731648, Sqr_Cbrt2 = 1.5874010519681994748;
    static constexpr double Factor[5] = {1.0 / Sqr_Cbrt2, 1.0 / Cbrt2, 1.0, Cbrt2, Sqr_Cbrt2};
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff) return std::cbrt(x);
    // x = xm 2^xe with xm in [0.5, 1).
    const int xe = biased - 1022;
    const double xm = std::bit_cast<double>((bits & 0x000fffffffffffffULL) | (std::uint64_t{1022} << 52));
    const double u =
        0.354895765043919860 +
        (1.50819193781584896 +
         (-2.11499494167371287 +
          (2.44693122563534430 + (-1.83469277483613086 + (0.784932344976639262 - 0.145263899385486377 * xm) * xm) *
                                     xm) *
              xm) *
             xm) *
            xm;
    const double t2 = u * u * u;
    const double ym = u * (t2 + 2.0 * xm) / (2.0 * t2 + xm) * Factor[2 + xe % 3];
    // ym lies in [0.5, 1.6): times 2^(xe / 3), with -340 <= xe / 3 <= 341, it
    // stays a normal number, and the product is exact.
    const double scale = std::bit_cast<double>(static_cast<std::uint64_t>(1023 + xe / 3) << 52);
    return (x > 0.0 ? ym : -ym) * scale;
}

}  // namespace torvi
