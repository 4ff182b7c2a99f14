#pragma once
// Elastic subgrade p-y curve: a straight line, p = k b y, the beam on an
// elastic (Winkler) foundation of Hetenyi (1946), as a pure curve of one
// depth's values.
#include <limits>

namespace torvi {

// One depth's values, in internal units.
struct Elastic_Subgrade_Inputs {
    double k = 0;  // modulus of subgrade reaction at the depth, pci (kN/m3)
    double b = 0;  // pile width, in (m)
};

// p in lb/in (kN/m) for y in in (m).
struct Elastic_Subgrade_Curve {
    double k = 0, b = 0;
    double p(double y) const { return k * b * y; }
    // A straight line has no ultimate resistance.
    double Pu() const { return std::numeric_limits<double>::infinity(); }
    // Its secant is its initial modulus at every deflection.
    double Small_Deflection() const { return std::numeric_limits<double>::infinity(); }
    double Initial_Modulus() const { return k * b; }
};

Elastic_Subgrade_Curve Elastic_Subgrade_Curve_At(const Elastic_Subgrade_Inputs& in);

}  // namespace torvi
