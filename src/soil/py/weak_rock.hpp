#pragma once
// Weak rock p-y curves, the interim criteria of Reese (1997), as a pure curve
// of one depth's values: p = Kir y up to yA, then 0.5 pur (y / yrm)^0.25 up
// to pur, flat beyond. yA = (pur / (2 yrm^0.25 Kir))^1.333, the published
// rounding of 4/3, leaves a small step between the two parts at yA.
#include "soil/py_common.hpp"

namespace torvi {

// One depth's values, in internal units: US customary runs in, lb and psi;
// SI runs m, kN and kPa.
struct Weak_Rock_Inputs {
    double qu = 0;   // uniaxial compressive strength, psi (kPa)
    double RQD = 0;  // rock quality designation, percent (0 to 100)
    double Eir = 0;  // initial modulus of the rock, psi (kPa)
    double krm = 0;  // strain factor, no unit (0.00005 to 0.0005 as published)
    double b = 0;    // pile width, in (m)
    double xr = 0;   // depth into rock below its top, in (m)
};

struct Weak_Rock_Curve {
    double alpha_r = 0;  // strength reduction 1 - RQD/150
    double pur = 0;      // ultimate resistance, lb/in (kN/m)
    double Kir = 0;      // initial modulus, psi (kPa)
    double yrm = 0;      // krm b, in (m)
    double yA = 0;       // end of the straight part, in (m); 0 without strength or modulus

    double p(double y) const;
    double Pu() const { return pur; }
    // The straight part is the initial modulus itself.
    double Small_Deflection() const { return yA > LimitingDeflection ? yA : LimitingDeflection; }
    double Initial_Modulus() const { return Kir; }
};

Weak_Rock_Curve Weak_Rock_Curve_At(const Weak_Rock_Inputs& in);

}  // namespace torvi
