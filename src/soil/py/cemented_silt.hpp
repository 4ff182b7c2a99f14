#pragma once
// Cemented silt, a soil with both cohesion and friction (Reese and Van Impe
// 2001, after Ismael 1990), as a pure curve of one depth's values.
#include "soil/py_common.hpp"

namespace torvi {

// One depth's values, in internal units: depths and width in in (m),
// cohesion in psi (kPa), effective unit weight in pci (kN/m3), k in pci
// (kN/m3), angles in radians.
struct Cemented_Silt_Inputs {
    double zg = 0;     // depth below the ground surface
    double z = 0;      // equivalent depth (layering correction)
    double b = 0;      // pile width
    double c = 0;      // cohesion at the depth; 0 gives no cohesive part
    double phi = 0;    // friction angle
    double gamma = 0;  // average effective unit weight above the depth
    double k = 0;      // initial modulus of subgrade reaction (the line is k z y)
    double J = 0.5;    // the soft clay factor J of the cohesive part (dimensionless)
    double slope = 0;  // effective ground slope with its sign; 0 on level ground
    double y = 0;      // deflection with its sign: which side of the slope the pile pushes
    bool cyclic = false;
};

struct Cemented_Silt_Curve {
    // The shape: 1 the initial line, a parabola C y^(1/n) to (y_m, p_m) and a
    // line to (y_u, p_u); 2 the initial line to (y_1, p_1) on the line
    // through (y_m, p_m) and (y_u, p_u); 3 the initial line to p_u; 0 none
    // of them fits.
    int type = 0;
    double A = 0, B = 0;         // empirical factors at z/b (B is printed only)
    double ps = 0, pc = 0;       // frictional (sand) and cohesive (soft clay) ultimate resistance
    double kz = 0;               // k z
    double y_m = 0, y_u = 0;     // b/60 and 3b/80
    double p_m = 0, p_u = 0;     // 1.5 ps + pc and A ps + pc
    double m = 0, n = 0, C = 0;  // slope from m to u, parabola exponent and factor
    double y_k = 0;              // the initial line meets the parabola
    double y_1 = 0, p_1 = 0;     // the initial line meets the line through m and u
    double y_2 = 0;              // the initial line meets p_u

    double p(double y) const;
    // The highest point of the curve: p_m where the curve softens from it to
    // p_u, else p_u (p_1 on a softening tri-linear curve).
    double Pu() const;
    double Small_Deflection() const { return LimitingDeflection; }
    double Initial_Modulus() const { return kz; }
};

Cemented_Silt_Curve Cemented_Silt_Curve_At(const Cemented_Silt_Inputs& in);

}  // namespace torvi
