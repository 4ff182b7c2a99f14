#pragma once
// API sand p-y curves (API RP 2A 1987, after O'Neill and Murchison 1983) as a
// pure curve of one depth's values.
#include "soil/sand_factors.hpp"
#include "soil/py_common.hpp"

namespace torvi {

// One depth's values, in internal units: depths and width in in (m),
// effective unit weight in pci (kN/m3), k in pci (kN/m3), angles in radians.
struct API_Sand_Inputs {
    double zg = 0;      // depth below the ground surface
    double z = 0;       // equivalent depth (layering correction)
    double b = 0;       // pile width
    double gamma = 0;   // average effective unit weight above the depth
    double phi = 0;     // friction angle
    double k = 0;       // initial modulus of subgrade reaction
    double beta_s = 0;  // magnitude of the effective ground slope
    double F = 0;       // slope factor for the direction of deflection (sloping ground only)
    bool cyclic = false;
};

struct API_Sand_Curve {
    double A = 0, pus = 0, pud = 0, pu = 0, C1 = 0, C2 = 0, C3 = 0, kz = 0;
    // p = A pu tanh(k z y / (A pu)); no resistance (at the ground surface, or
    // a sand without weight) gives p = 0 rather than 0/0.
    double p(double y) const;
    double Pu() const { return A * pu; }
    double Small_Deflection() const { return LimitingDeflection; }
    double Initial_Modulus() const { return kz; }
    bool at_surface = false;
};

API_Sand_Curve API_Sand_Curve_At(const API_Sand_Inputs& in);

}  // namespace torvi
