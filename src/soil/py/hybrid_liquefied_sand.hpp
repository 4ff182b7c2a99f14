#pragma once
// Hybrid p-y curves for liquefied sand (Franke and Rollins 2013) as a pure
// curve of one depth's values: the lower of the dilative curve of Rollins et
// al. (2005) and a Matlock (1970) soft-clay curve on the residual shear
// strength, each with its plateau. The curve is worked in SI (m, mm, kN/m,
// kPa) and returned in the run's units.
#include <limits>

#include "soil/py/rollins_power_law.hpp"
#include "soil/py_common.hpp"

namespace torvi {

// One depth's values in the run's internal units: US customary in, psi and
// pci; SI m, kPa and kN/m3.
struct Hybrid_Liquefied_Sand_Inputs {
    bool us = false;                 // US customary run (else SI)
    double x = 0;                    // depth below the pile head, in (m): the depth of the residual curve
    double zg = 0;                   // depth below the ground surface, in (m)
    double b = 0;                    // pile width, in (m)
    double gamma = 0;                // average effective unit weight above the depth, pci (kN/m3)
    bool below_first_layer = false;  // dilative depth taken as the vertical effective stress over 10 kN/m3
    double N = 0;                    // corrected blow count (N1)60-cs
    bool Sr_from_N = false;          // residual strength from N (Olson and Stark 2002) rather than Sr
    double Sr = 0;                   // residual shear strength, psi (kPa)
    double eps50 = 0;                // epsilon-50; 0 or less: from N, within 0.0005 and 0.05
};

// Which curve governs where, as the report describes it.
enum class Hybrid_Shape {
    None,                          // no case fits (degenerate values)
    Dilative,                      // the dilative curve underlies the residual one throughout
    Dilative_Then_Residual,        // dilative, then the residual parabola and plateau
    Dilative_To_Residual_Plateau,  // dilative up to the residual plateau
    Two_Crossings,                 // dilative, residual parabola, dilative plateau
    Dilative_Only,                 // the dilative plateau comes first and is the lower
};

struct Hybrid_Liquefied_Sand_Curve {
    double to_m = 1;                    // the run's length unit in m
    double to_run = 1;                  // kN/m in the run's force per length
    double D = 0;                       // pile width, m
    double zeq = 0;                     // depth of the dilative curve, m
    double gamma_kN = 0;                // unit weight, kN/m3
    double Sr_psi = 0, Sr_kPa = 0;      // residual shear strength
    double eps50 = 0;                   // epsilon-50 used
    bool eps50_from_N = false;
    Rollins_Coefficients r;             // of the depth zeq
    double Pd = 0;                      // diameter factor
    double pu_r = 0, y50 = 0, yu_r = 0;  // residual curve: plateau kN/m, y50 and its end 8 y50, m
    double PdA = 0, B = 0, C = 0;       // dilative curve p = Pd A (1000 B y)^C, y in m
    double pu_d = 0, yu_d = 0;          // dilative plateau kN/m, and where it starts, m
    double y_x = 0, p_x = 0;            // where the unbounded curves cross, m and kN/m
    double y3 = 0;                      // where the dilative curve meets the residual plateau, m
    double y4 = 0;                      // where the residual parabola meets the dilative plateau, m
    Hybrid_Shape shape = Hybrid_Shape::None;

    double Dilative_SI(double y_m) const;
    double Residual_SI(double y_m) const;
    // p in kN/m at y in m: the lower of the two curves, each with its plateau.
    double p_SI(double y_m) const;
    // p in lb/in (kN/m) at y in in (m).
    double p(double y) const { return p_SI(y * to_m) * to_run; }
    double Pu() const;
    // The dilative law starts flat: only no deflection at all takes the initial modulus, 0.
    double Small_Deflection() const { return std::numeric_limits<double>::denorm_min(); }
    double Initial_Modulus() const { return 0.0; }

    // Printed points on the dilative part where it gives way to the residual
    // parabola: in proportion to the crossing's share of pu_r, within 2 and
    // 15; 2 without residual strength.
    int Dilative_Points() const;
    // The 17 printed deflections (m) of a shape; a shape of None leaves y as it is.
    void Printed_Deflections(Hybrid_Shape s, PY_Curve_Values& y) const;
};

Hybrid_Liquefied_Sand_Curve Hybrid_Liquefied_Sand_Curve_At(const Hybrid_Liquefied_Sand_Inputs& in);

// Residual shear strength (psf) from (N1)60-cs, after Olson and Stark (2002).
double Hybrid_Residual_Strength_psf(double N);

}  // namespace torvi
