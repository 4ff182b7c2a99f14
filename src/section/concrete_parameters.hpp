#pragma once
// The concrete formulas, in one place: modulus, tensile strength, strain at
// peak stress and cracking strain of normal-weight concrete from its
// compressive strength f'c, and the section set-up that stores them in
// Section_Material_Data.
#include <cstdint>

namespace torvi {

// In psi, per square root of f'c in psi: the modulus Ec = 57,000 sqrt(f'c),
// the modulus of rupture 7.5 sqrt(f'c), and the smaller tensile strength
// 4 sqrt(f'c) that prestressed concrete is trusted with.
inline constexpr double Modulus_Per_Root_Psi = 57000.0;
inline constexpr double Rupture_Per_Root_Psi = 7.5;
inline constexpr double Prestressed_Tension_Per_Root_Psi = 4.0;
// The strain at peak stress is this factor times f'c / Ec.
inline constexpr double Peak_Strain_Factor = 1.7;

struct Concrete_Laws {
    double modulus = 0.0;           // Ec
    double tensile_strength = 0.0;  // ft, negative
    double peak_strain = 0.0;       // eps0
    double cracking_strain = 0.0;   // eps_cr, negative: where the mirrored parabola reaches ft
};

// f'c in the section stress unit of the unit system (ksi in US customary
// units, kPa in SI); Ec and ft come in the same unit. tension_per_root_psi is
// Rupture_Per_Root_Psi or Prestressed_Tension_Per_Root_Psi. Concrete without
// strength gives zeros.
Concrete_Laws Concrete_Laws_Of(double fc, int32_t units, double tension_per_root_psi);

// Ec of a strength in the input stress unit (psi in US customary units, kPa
// in SI), in that unit.
double Concrete_Modulus_Of_Input_Strength(double fc, int32_t units);

// code: the outer concrete model (OuterConcreteModel). The one writer of
// ConcreteModulus, ConcreteTensileStrength, PeakStrain and CrackingStrain.
void Compute_Concrete_Parameters(int32_t code);

}  // namespace torvi
