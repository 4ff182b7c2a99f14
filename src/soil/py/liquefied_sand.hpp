#pragma once
// Liquefied sand p-y curves (Rollins, Gerber, Lane and Ashford 2005) as a pure
// curve of one depth's values: p = Pd A (B y)^C with y in mm and p in kN/m,
// limited to 15 Pd kN/m, returned in the run's units.
#include <limits>

#include "soil/py/rollins_power_law.hpp"
#include "soil/py_common.hpp"

namespace torvi {

// One depth's values in the run's internal units: US customary in and pci,
// SI m and kN/m3.
struct Liquefied_Sand_Inputs {
    bool us = false;                 // US customary run (else SI)
    double zg = 0;                   // depth below the ground surface, in (m)
    double b = 0;                    // pile width, in (m)
    double gamma = 0;                // average effective unit weight above the depth, pci (kN/m3)
    bool below_first_layer = false;  // depth taken as the vertical effective stress over 10 kN/m3
};

struct Liquefied_Sand_Curve {
    Rollins_Coefficients r;  // of the depth zeq
    double zeq = 0;          // depth of the law, m
    double D = 0;            // pile width, m
    double Pd = 0;           // diameter factor: 3.81 ln D + 5.6 above 0.3 m, D / 0.3 at or below
    double to_mm = 0;        // the run's length unit in mm
    double to_run = 0;       // kN/m in the run's force per length

    // p in lb/in (kN/m) at y in in (m).
    double p(double y) const;
    double Pu() const { return Pd * r.pu * to_run; }
    // Deflection at which the limit is reached (150 mm when it is not), in (m).
    double Yu() const { return r.yu_mm / to_mm; }
    // The law starts flat: only no deflection at all takes the initial modulus, 0.
    double Small_Deflection() const { return std::numeric_limits<double>::denorm_min(); }
    double Initial_Modulus() const { return 0.0; }
};

Liquefied_Sand_Curve Liquefied_Sand_Curve_At(const Liquefied_Sand_Inputs& in);

}  // namespace torvi
