#pragma once
// Stiff clay above the water table (Welch and Reese 1972) as a pure curve of
// one depth's values: "StfClyAW", and "StfClyAK" with the initial line k z y.
#include <cmath>

#include "soil/py_common.hpp"

namespace torvi {

// One depth's values, in internal units: depths and width in in (m),
// cohesion in psi (kPa), effective unit weight in pci (kN/m3), k in pci
// (kN/m3), slope in radians.
struct Stiff_Clay_No_Free_Water_Inputs {
    double zg = 0;     // depth below the ground surface
    double z = 0;      // equivalent depth (layering correction)
    double b = 0;      // pile width
    double c = 0;      // undrained cohesion at the depth
    double gamma = 0;  // average effective unit weight above the depth
    double eps50 = 0;  // strain at half the peak deviator stress (dimensionless)
    double k = 0;      // initial modulus of subgrade reaction (with_k only)
    double N = 1;      // number of load cycles, 1 or more (stretches the cyclic curve)
    double slope = 0;  // effective ground slope with its sign; 0 on level ground
    double y = 0;      // deflection with its sign, on sloping ground: which side the pile pushes
    bool cyclic = false;
    bool with_k = false;  // "StfClyAK": the curve limited by k zg y
};

struct Stiff_Clay_No_Free_Water_Curve {
    bool cyclic = false, with_k = false;
    double pct = 0, pcd = 0, pu = 0;  // wedge and flow-around resistance, the lesser
    double y50 = 0;                   // 2.5 eps50 b
    double N = 1;
    double kz = 0;  // k zg
    double y0 = 0;  // without k: 2e-05 b, below which the secant there stands

    // p = 0.5 pu (y / y50)^0.25 up to pu at 16 y50; cyclic with y50 stretched
    // by 1 + 0.6 log10 N; with k limited by k zg y.
    double p(double y) const;
    double Pu() const { return pu; }
    double Small_Deflection() const { return with_k ? LimitingDeflection : y0; }
    // Without k: the secant of the static curve at y0.
    double Initial_Modulus() const { return with_k ? kz : 0.5 * pu * std::pow(y50 / y0, 0.75) / y50; }
};

Stiff_Clay_No_Free_Water_Curve Stiff_Clay_No_Free_Water_Curve_At(const Stiff_Clay_No_Free_Water_Inputs& in);

}  // namespace torvi
