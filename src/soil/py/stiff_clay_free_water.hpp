#pragma once
// Stiff clay below free water (Reese, Cox and Koop 1975) as a pure curve of
// one depth's values.
#include "soil/py_common.hpp"

namespace torvi {

// One depth's values, in internal units: depths and width in in (m),
// cohesion in psi (kPa), effective unit weight in pci (kN/m3), k in pci
// (kN/m3), slope in radians.
struct Stiff_Clay_Free_Water_Inputs {
    double zg = 0;     // depth below the ground surface
    double z = 0;      // equivalent depth (layering correction)
    double b = 0;      // pile width
    double c = 0;      // undrained cohesion at the depth
    double ca = 0;     // average undrained cohesion from the ground surface to the depth
    double gamma = 0;  // average effective unit weight above the depth
    double eps50 = 0;  // strain at half the peak deviator stress (dimensionless)
    double k = 0;      // initial modulus of subgrade reaction
    double slope = 0;  // effective ground slope with its sign; 0 on level ground
    double y = 0;      // deflection with its sign, on sloping ground: which side the pile pushes
    bool cyclic = false;
};

struct Stiff_Clay_Free_Water_Curve {
    bool cyclic = false;
    double As = 0, Ac = 0;            // empirical factors at z/b, static and cyclic
    double pct = 0, pcd = 0, pc = 0;  // wedge and flow-around resistance, the lesser
    double y50 = 0;                   // eps50 b
    double kz = 0;                    // k zg
    double p_residual = 0;            // the plateau at large deflections

    // The static curve (square root to As y50, softening to 6 As y50, a line
    // to 18 As y50, the residual) or the cyclic one (peak Ac pc at 0.45 yp,
    // yp = 4.1 As y50), limited by the initial line k z y.
    double p(double y) const;
    // The highest point of the curve without the initial line. Found by
    // bisection (some fifty powers), so only where it is asked for: no sweep
    // needs it.
    double Pu() const;
    double Small_Deflection() const { return LimitingDeflection; }
    double Initial_Modulus() const { return kz; }
};

Stiff_Clay_Free_Water_Curve Stiff_Clay_Free_Water_Curve_At(const Stiff_Clay_Free_Water_Inputs& in);

}  // namespace torvi
