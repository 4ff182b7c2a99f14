#include "section/concrete_parameters.hpp"

#include <algorithm>
#include <cmath>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "section/section_codes.hpp"
#include "section/section_units.hpp"

namespace torvi {

namespace {

constexpr double Kpa_Per_Ksi = Kpa_Per_Psi * Psi_Per_Ksi;

// Ec and ft in ksi per square root of f'c in psi; ft is the smaller one for
// prestressed concrete, whose tension the analysis trusts less.
constexpr double Modulus_Per_Root_Psi = 57.0;
constexpr double Bar_Tension_Per_Root_Psi = 0.0075;
constexpr double Strand_Tension_Per_Root_Psi = 0.004;
constexpr double Peak_Strain_Factor = 1.7;

}  // namespace

void Compute_Concrete_Parameters(int32_t code) {
    auto& m = Section_Material_Data;
    if (code == Concrete_None) {
        m.ConcreteModulus = 0.0;
        return;
    }
    if (code != Concrete_Unconfined && code != Concrete_Plateau_0006 && code != Concrete_Plateau_0016) return;

    const bool si = Section_Unit_Labels.SectionUnits == Units_SI;
    const double fc = si ? m.ConcreteStrength / Kpa_Per_Ksi : m.ConcreteStrength;
    // Concrete without strength has no stiffness and carries nothing; the
    // formulas would give 0 / 0.
    if (!(fc > 0.0)) {
        m.ConcreteModulus = m.ConcreteTensileStrength = m.PeakStrain = m.CrackingStrain = 0.0;
        return;
    }
    const double t = std::sqrt(Psi_Per_Ksi * fc);
    const double Ec = Modulus_Per_Root_Psi * t;
    const double factor = m.i_Steel_Model == Steel_Rebar ? Bar_Tension_Per_Root_Psi : Strand_Tension_Per_Root_Psi;
    const double ft = -factor * t;
    const double eps0 = Peak_Strain_Factor * fc / Ec;
    // A concrete so weak that its tension parabola peaks below |ft| cracks
    // at the peak rather than at the root of a negative number.
    const double reach = std::max(1.0 + ft / fc, 0.0);
    m.ConcreteModulus = si ? Ec * Kpa_Per_Ksi : Ec;
    m.ConcreteTensileStrength = si ? ft * Kpa_Per_Ksi : ft;
    m.PeakStrain = eps0;
    m.CrackingStrain = -eps0 * (1.0 - std::sqrt(reach));
}

}  // namespace torvi
