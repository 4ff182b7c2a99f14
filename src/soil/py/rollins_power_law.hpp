#pragma once
// The power law of Rollins, Gerber, Lane and Ashford (2005), "Lateral
// resistance of a full-scale pile group in liquefied sand" (J. Geotech.
// Geoenviron. Eng. 131(1)): p = Pd A (B y)^C, y in mm, p in kN/m, with
// coefficients of the depth zeq (m) and an upper limit of 15 kN/m per unit
// Pd within 150 mm. Shared by the liquefied-sand and hybrid curves.
#include <algorithm>
#include <cmath>

namespace torvi {

struct Rollins_Coefficients {
    double A = 0, B = 0, C = 0;
    double t150 = 0;        // A (150 B)^C, the law at 150 mm
    double pu = 0;          // upper limit per unit Pd, kN/m
    double yu_mm = 0;       // deflection at which the law reaches pu (150 when it does not)
    bool limited = false;   // the law reaches 15 kN/m within 150 mm

    Rollins_Coefficients() = default;
    explicit Rollins_Coefficients(double zeq) {
        const double t = zeq + 1.0;
        A = 3e-07 * std::pow(t, 6.05);
        B = 2.8 * std::pow(t, 0.11);
        C = 2.85 * std::pow(t, -0.41);
        t150 = A * std::pow(150.0 * B, C);
        pu = std::min(t150, 15.0);
        limited = t150 >= 15.0;
        yu_mm = limited ? std::exp(std::log(pu / A) / C - std::log(B)) : 150.0;
    }
    // The law per unit Pd at y_mm, without the limit.
    double Law(double y_mm) const { return A * std::pow(B * y_mm, C); }
};

}  // namespace torvi
