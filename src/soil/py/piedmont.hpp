#pragma once
// Piedmont residual soil p-y curves after Simpson and Brown (2006),
// "Development of p-y curves for Piedmont residual soils" (Georgia DOT), as a
// pure curve of one depth's values.
#include <cstdint>

#include "engine/model/codes.hpp"

namespace torvi {

// The layer's field test (Soil_Property_Profile.i_Field_Test_Type); any other
// code is the pressuremeter.
enum Piedmont_Field_Test : int32_t { Piedmont_SPT = 1, Piedmont_CPT = 2, Piedmont_DMT = 3, Piedmont_PMT = 4 };

// One depth's values, in internal units.
struct Piedmont_Inputs {
    int32_t test = Piedmont_SPT;
    // The test's value at the depth: SPT N60 in blows/ft (blows/0.3 m); CPT
    // qc, dilatometer or pressuremeter modulus in psi (kPa).
    double value = 0;
    double b = 0;  // pile width, in (m)
    Unit_System units = Units_US;
};

// Es0 = 22 N60, 0.8136 qc, 0.076 Edmt or 0.235 Epmt (pci from psi or blows/ft);
// p in lb/in (kN/m) for y in in (m):
//   p = b Es0 y to y1 = 0.001 b,
//   p = b Es0 y (1 - a ln(y / y1)), a = 1 / (1 + ln 37.5), to y2 = 0.0375 b,
//   p = 0.00811203 b^2 Es0 beyond.
struct Piedmont_Curve {
    double Es0 = 0;  // modulus of subgrade reaction, pci (kN/m3)
    double b = 0, y1 = 0, y2 = 0;
    double K1 = 0;    // initial slope b Es0, lb/in2 (kN/m2)
    double pmax = 0;  // lb/in (kN/m)
    double p(double y) const;
    double Pu() const { return pmax; }
    double Small_Deflection() const;
    double Initial_Modulus() const { return K1; }
};

// Es0 in pci (kN/m3) from the test's value.
double Piedmont_Es0(int32_t test, double value, Unit_System units);

Piedmont_Curve Piedmont_Curve_At(const Piedmont_Inputs& in);

}  // namespace torvi
