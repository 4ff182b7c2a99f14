// Concrete parameters from f'c: the psi formulas of the modulus and tensile
// strength, and a cracking strain at which the mirrored parabola reaches ft.
#include "section/concrete_parameters.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/model/records.hpp"
#include "section/section_codes.hpp"

namespace torvi {
namespace {

constexpr double Kpa_Per_Ksi = 6894.757291;

class Concrete_Parameters : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Section_Unit_Labels.SectionUnits = 1;
    }
    static void Set(double fc, int32_t steel) {
        Section_Material_Data.ConcreteStrength = fc;
        Section_Material_Data.i_Steel_Model = steel;
        Compute_Concrete_Parameters(Concrete_Unconfined);
    }
};

TEST_F(Concrete_Parameters, FourKsiConcreteWithBarsAndWithStrands) {
    const auto& m = Section_Material_Data;
    // 4000 psi: Ec = 57000 sqrt(4000) psi, ft = 7.5 sqrt(4000) psi (bars) or 4 sqrt(4000) psi (strands).
    const double root = std::sqrt(4000.0);
    for (auto [steel, ft] : {std::pair{int32_t{Steel_Rebar}, -7.5e-3 * root}, {4, -4e-3 * root}, {9, -4e-3 * root}}) {
        Set(4.0, steel);
        EXPECT_NEAR(m.ConcreteModulus, 3604.997, 1e-3);
        EXPECT_NEAR(m.ConcreteTensileStrength, ft, 1e-12) << steel;
        EXPECT_NEAR(m.PeakStrain, 1.7 * 4.0 / (57.0 * root), 1e-15);
        // The mirrored parabola -f'c (2x - x^2), x = |eps| / eps0, reaches ft at eps_cr.
        const double x = -m.CrackingStrain / m.PeakStrain;
        EXPECT_NEAR(-4.0 * (2.0 * x - x * x), ft, 1e-12) << steel;
        EXPECT_EQ(m.ConcreteStrength, 4.0);
    }
    Set(4.0, Steel_Rebar);
    const double bar_crack = m.CrackingStrain;
    Set(4.0, 5);
    EXPECT_LT(std::fabs(m.CrackingStrain), std::fabs(bar_crack));
}

TEST_F(Concrete_Parameters, SiRunGivesTheSameStrains) {
    const auto& m = Section_Material_Data;
    Set(5.0, Steel_Rebar);
    const auto us = m;
    Section_Unit_Labels.SectionUnits = 2;
    Set(5.0 * Kpa_Per_Ksi, Steel_Rebar);
    EXPECT_NEAR(m.PeakStrain, us.PeakStrain, 1e-12);
    EXPECT_NEAR(m.CrackingStrain, us.CrackingStrain, 1e-12);
    EXPECT_NEAR(m.ConcreteModulus / us.ConcreteModulus, Kpa_Per_Ksi, 1e-8 * Kpa_Per_Ksi);
    EXPECT_NEAR(m.ConcreteTensileStrength / us.ConcreteTensileStrength, Kpa_Per_Ksi, 1e-8 * Kpa_Per_Ksi);
    EXPECT_EQ(m.ConcreteStrength, 5.0 * Kpa_Per_Ksi);
}

TEST_F(Concrete_Parameters, NoConcreteAndDegenerateStrengths) {
    auto& m = Section_Material_Data;
    m.PeakStrain = 0.5;
    m.ConcreteModulus = 9.0;
    Section_Material_Data.ConcreteStrength = 4.0;
    Compute_Concrete_Parameters(Concrete_None);
    EXPECT_EQ(m.ConcreteModulus, 0.0);
    EXPECT_EQ(m.PeakStrain, 0.5);
    // No strength: nothing but zeros, never a NaN.
    Set(0.0, Steel_Rebar);
    EXPECT_EQ(m.ConcreteModulus, 0.0);
    EXPECT_EQ(m.CrackingStrain, 0.0);
    // A concrete whose tension peak lies below ft cracks at the peak.
    Set(0.04, Steel_Rebar);
    EXPECT_TRUE(std::isfinite(m.CrackingStrain));
    EXPECT_EQ(m.CrackingStrain, -m.PeakStrain);
}

}  // namespace
}  // namespace torvi
