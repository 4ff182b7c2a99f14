#pragma once
// Sand p-y curves after Reese, Cox and Koop (1974) as a pure curve of one
// depth's values: an initial line k zg y, a parabola C y^(1/n) from yk to
// ym = b/60, a straight line to pu = A ps at yu = 3b/80, flat beyond; the
// whole curve never above the initial line.
#include "soil/sand_factors.hpp"
#include "soil/py_common.hpp"

namespace torvi {

// One depth's values, in internal units: depths and width in in (m),
// effective unit weight in pci (kN/m3), k in pci (kN/m3), angles in radians.
struct Sand_Inputs {
    double zg = 0;      // depth below the ground surface
    double z = 0;       // equivalent depth (layering correction); zg in a single layer
    double b = 0;       // pile width
    double gamma = 0;   // average effective unit weight above the depth
    double phi = 0;     // friction angle
    double k = 0;       // initial modulus of subgrade reaction
    double beta_s = 0;  // magnitude of the effective ground slope; 0 on level ground
    double F = 1;       // slope factor for the direction of deflection, 1 + or - tan(beta_s) tan(45 + phi/2)
                        // (read on sloping ground only)
    bool cyclic = false;
};

struct Sand_Curve {
    double b = 0;
    double Ka = 0, Kp = 0;          // level-ground earth-pressure coefficients
    double pst = 0, psd = 0, ps = 0;  // wedge, flow-around and governing resistance
    double A = 0, B = 0;            // empirical factors at z/b
    double kz = 0;                  // initial modulus k zg
    double yu = 0, ym = 0, pu = 0, pm = 0;
    double m = 0, n = 0, C = 0, yk = 0, pk = 0;
    // 1: Yk < Ym < Yu (the full curve), 2: Ym < Yk < Yu (tri-linear),
    // 3: Ym < Yu < Yk (bi-linear); 0: none of these orders.
    int shape = 0;

    // p of the parabola, straight line and flat end, before the initial line cuts it.
    double Unlimited(double y) const;
    double p(double y) const;
    double Pu() const { return pu; }
    double Small_Deflection() const { return LimitingDeflection; }
    double Initial_Modulus() const { return kz; }
};

Sand_Curve Sand_Curve_At(const Sand_Inputs& in);

}  // namespace torvi
