#include "section/concrete_parameters.hpp"

#include <algorithm>
#include <cmath>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "section/section_codes.hpp"

namespace torvi {

Concrete_Laws Concrete_Laws_Of(double fc, int32_t units, double tension_per_root_psi) {
    // The formulas work in ksi.
    const double kpa_per_unit = units == Units_SI ? Kpa_Per_Ksi : 1.0;
    const double fc_ksi = fc / kpa_per_unit;
    // Concrete without strength has no stiffness and carries nothing; the
    // formulas would give 0 / 0.
    if (!(fc_ksi > 0.0)) return {};
    const double t = std::sqrt(Psi_Per_Ksi * fc_ksi);  // square root of f'c in psi
    const double Ec = (Modulus_Per_Root_Psi / Psi_Per_Ksi) * t;
    const double ft = -(tension_per_root_psi / Psi_Per_Ksi) * t;
    const double eps0 = Peak_Strain_Factor * fc_ksi / Ec;
    // A concrete so weak that its tension parabola peaks below |ft| cracks
    // at the peak rather than at the root of a negative number.
    const double reach = std::max(1.0 + ft / fc_ksi, 0.0);
    return {.modulus = Ec * kpa_per_unit,
            .tensile_strength = ft * kpa_per_unit,
            .peak_strain = eps0,
            .cracking_strain = -eps0 * (1.0 - std::sqrt(reach))};
}

double Concrete_Modulus_Of_Input_Strength(double fc, int32_t units) {
    if (units == Units_SI) return Concrete_Laws_Of(fc, units, Rupture_Per_Root_Psi).modulus;
    return Concrete_Laws_Of(fc / Psi_Per_Ksi, Units_US, Rupture_Per_Root_Psi).modulus * Psi_Per_Ksi;
}

void Compute_Concrete_Parameters(int32_t code) {
    auto& m = Section_Material_Data;
    if (code == Concrete_None) {
        m.ConcreteModulus = 0.0;
        return;
    }
    if (code != Concrete_Unconfined && code != Concrete_Plateau_0006 && code != Concrete_Plateau_0016) return;
    // Concrete of bars takes the modulus of rupture; prestressed concrete,
    // whose tension the analysis trusts less, the smaller strength.
    const double tension =
        m.i_Steel_Model == Steel_Rebar ? Rupture_Per_Root_Psi : Prestressed_Tension_Per_Root_Psi;
    const Concrete_Laws c = Concrete_Laws_Of(m.ConcreteStrength, Run_Options.IUNITS, tension);
    m.ConcreteModulus = c.modulus;
    m.ConcreteTensileStrength = c.tensile_strength;
    m.PeakStrain = c.peak_strain;
    m.CrackingStrain = c.cracking_strain;
}

}  // namespace torvi
