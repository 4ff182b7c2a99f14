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
        Run_Options.IUNITS = 1;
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
    Run_Options.IUNITS = 2;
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

// The formulas at a point, against their published forms: Ec = 57,000 sqrt(f'c)
// psi and the modulus of rupture fr = 7.5 sqrt(f'c) psi; in SI the same
// formulas through 145.0377 psi per MPa, which is Ec = 4733 sqrt(f'c MPa) MPa,
// near the rounded 4700 sqrt(f'c) of the metric codes.
TEST_F(Concrete_Parameters, FormulasMatchPublishedValuesAtAPoint) {
    struct Case {
        const char* name;
        int32_t units;
        double fc;             // ksi or kPa
        double Ec, ft, eps0;   // ksi or kPa
    };
    constexpr double Psi_Per_Mpa = 145.0377377;
    const double root_30_mpa = std::sqrt(30.0 * Psi_Per_Mpa);  // root psi of 30 MPa
    const Case cases[] = {
        // 57000 sqrt(4000) = 3,604,997 psi; 7.5 sqrt(4000) = 474.34 psi; 1.7 x 4000 / Ec
        {"4 ksi", 1, 4.0, 3604.997, -0.4743416, 1.8862e-3},
        // 57000 sqrt(5000) = 4,030,509 psi; 7.5 sqrt(5000) = 530.33 psi
        {"5 ksi", 1, 5.0, 4030.509, -0.5303301, 2.10891e-3},
        {"30 MPa", 2, 30000.0, 57000.0 * root_30_mpa / Psi_Per_Mpa * 1000.0, -7.5 * root_30_mpa / Psi_Per_Mpa * 1000.0,
         1.7 * 30.0 / (57000.0 * root_30_mpa / Psi_Per_Mpa)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Concrete_Laws laws = Concrete_Laws_Of(c.fc, c.units, Rupture_Per_Root_Psi);
        EXPECT_NEAR(laws.modulus, c.Ec, 2e-7 * c.Ec);
        EXPECT_NEAR(laws.tensile_strength, c.ft, 2e-7 * std::fabs(c.ft));
        EXPECT_NEAR(laws.peak_strain, c.eps0, 1e-4 * c.eps0);
        // The mirrored parabola -f'c (2x - x^2), x = |eps| / eps0, reaches ft at eps_cr.
        const double x = -laws.cracking_strain / laws.peak_strain;
        EXPECT_NEAR(-c.fc * (2.0 * x - x * x), laws.tensile_strength, 1e-9 * std::fabs(c.ft));
    }
    const double ec_30_mpa = Concrete_Laws_Of(30000.0, 2, Rupture_Per_Root_Psi).modulus / 1000.0;
    EXPECT_NEAR(ec_30_mpa, 4733.0 * std::sqrt(30.0), 0.5 * std::sqrt(30.0));
    EXPECT_NEAR(ec_30_mpa / (4700.0 * std::sqrt(30.0)), 1.0, 0.01);
    // Prestressed concrete is trusted with 4 sqrt(f'c) psi in tension.
    EXPECT_NEAR(Concrete_Laws_Of(4.0, 1, Prestressed_Tension_Per_Root_Psi).tensile_strength, -0.2529822, 1e-7);
    // The pile's elastic stiffness takes the same modulus from the strength as entered:
    // 4000 psi, or 4000 psi in kPa (27,579 kPa).
    EXPECT_NEAR(Concrete_Modulus_Of_Input_Strength(4000.0, 1), 3604997.0, 0.5);
    constexpr double Kpa_Per_Psi_Here = 6.894757293;
    EXPECT_NEAR(Concrete_Modulus_Of_Input_Strength(4000.0 * Kpa_Per_Psi_Here, 2) / Kpa_Per_Psi_Here, 3604997.0, 0.5);
    // No strength, no concrete.
    const Concrete_Laws none = Concrete_Laws_Of(0.0, 1, Rupture_Per_Root_Psi);
    EXPECT_EQ(none.modulus, 0.0);
    EXPECT_EQ(none.cracking_strain, 0.0);
}

}  // namespace
}  // namespace torvi
