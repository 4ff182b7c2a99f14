#pragma once
// Loess p-y curves of Johnson, Parsons, Frantzen and Han (2006), "Lateral
// load response of piles in loess" (Kansas DOT), as a pure curve of one
// depth's values.
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"

namespace torvi {

// Reference deflection of the rational curve: 0.117 in, or in metres.
inline constexpr double Loess_yref_US = 0.117;
inline constexpr double Loess_yref_SI = Loess_yref_US * M_Per_In;

// One depth's values, in internal units.
struct Loess_Inputs {
    double qc = 0;      // cone tip resistance at the depth, psi (kPa)
    double b = 0;       // pile width, in (m)
    double xp = 0;      // position along the pile below its head, in (m)
    double cycles = 1;  // number of load cycles, 1 to 10
    Unit_System units = Units_US;
};

// p in lb/in (kN/m) for y in in (m):
//   qa = qc (xp / (2 b) + 0.5) above xp = 2 b, qc below;
//   pu = b 0.409 qa / (1 + 0.24 ln N), Ei = pu / yref,
//   p = Ei y / ((y / yref)(1 + 0.1 exp(-y / yref)) + 1).
struct Loess_Curve {
    bool near_surface = false;  // qa reduced from qc
    double qa = 0;              // cone tip resistance used, psi (kPa)
    double pu0 = 0;             // 0.409 qa, psi (kPa)
    double pu = 0;              // lb/in (kN/m)
    double yref = 0;            // in (m)
    double Ei = 0;              // lb/in2 (kN/m2)
    double p(double y) const;
    // The value the curve tends to at large deflection.
    double Pu() const { return pu; }
    // Only no deflection at all takes the initial modulus.
    double Small_Deflection() const;
    double Initial_Modulus() const { return Ei; }
};

Loess_Curve Loess_Curve_At(const Loess_Inputs& in);

}  // namespace torvi
