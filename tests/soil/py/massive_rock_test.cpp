// Massive rock against Liang, Yang and Nusairat (2009) with the generalized
// Hoek-Brown criterion, worked by hand (US units): b = 24 in, qu = 5000 psi,
// granite (mi = 32), GSI = 60, nu = 0.25, Ei = 2e6 psi, EI = 1e10 lb-in2,
// g' = 0.09 pci, 60 in below the top of the rock at the ground surface:
//   mb = 7.668833, s = 0.011744, a = 0.5; deep: sigma3 = 5.4 psi, sigma1 =
//   712.966 psi, phi = 1.197860 rad, c = 52.942 psi, tau_max = 5.4194
//   sqrt(qu) = 383.209 psi, p_ud = (2 tau_max / 3 + pi/4 sigma1) b =
//   19570.438 lb/in (the shallow wedge gives 354893.6: deep controls);
//   Erm = Ei / 100 exp(GSI / 21.7) = 317573.5 psi, Ki = (b / 12) Erm
//   exp(-2 nu) (EI / (Erm b^4))^0.284 = 197370.96 psi;
//   p = y / (1/Ki + y/pu): pu/2 at y = pu/Ki = 0.0991556 in, 17804.975 at 1 in.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/massive_rock.hpp"
#include "soil/py/model_curve_fixture.hpp"
#include "soil/py_models.hpp"

namespace torvi {
namespace {

constexpr double pu = 19570.437844330692;
constexpr double Ki = 197370.96012046962;

// The hand-worked depth of the header as inputs of the pure curve.
Massive_Rock_Inputs Hand_Case() {
    Massive_Rock_Inputs in;
    in.us = true;
    in.b = 24.0;
    in.zg = 60.0;
    in.H = 60.0;
    in.gamma = in.gamma_H3 = 0.09;
    in.qu = 5000.0;
    in.nu = 0.25;
    in.Ei = 2e6;
    in.mi = 32.0;
    in.GSI = 60.0;
    in.EI = 1e10;
    return in;
}

TEST(Massive_Rock_Curve, HoekBrownDeepFlowAndHyperbolaByHand) {
    const Massive_Rock_Curve c = Massive_Rock_Curve_At(Hand_Case());
    EXPECT_NEAR(c.mb, 7.668833, 5e-6);
    EXPECT_NEAR(c.s, 0.011744, 5e-7);
    EXPECT_EQ(c.a, 0.5);
    EXPECT_NEAR(c.sigma3d, 5.4, 1e-12);
    EXPECT_NEAR(c.deep.sigma1, 712.966, 5e-4);
    EXPECT_NEAR(c.deep.phi, 1.197860, 5e-7);
    EXPECT_NEAR(c.deep.c, 52.942, 5e-4);
    EXPECT_NEAR(c.tau_max, 383.209, 5e-4);
    EXPECT_NEAR(c.p_ud, 19570.438, 5e-4);
    EXPECT_NEAR(c.p_us, 354893.6, 0.05);
    EXPECT_EQ(c.Pu(), c.p_ud);
    EXPECT_FALSE(c.Erm_from_input);
    EXPECT_NEAR(c.Erm, 317573.5, 0.05);
    EXPECT_NEAR(c.Initial_Modulus(), 197370.96, 5e-3);
    EXPECT_NEAR(c.p(c.Pu() / c.Initial_Modulus()), c.Pu() / 2.0, 1e-8);
    EXPECT_NEAR(c.p(1.0), 17804.975, 5e-4);
    EXPECT_EQ(c.p(0.0), 0.0);
}

TEST(Massive_Rock_Curve, RockMassModulusFromInputAndTopOfTheRock) {
    Massive_Rock_Inputs in = Hand_Case();
    in.Erm = 500000.0;
    const Massive_Rock_Curve given = Massive_Rock_Curve_At(in);
    EXPECT_TRUE(given.Erm_from_input);
    EXPECT_NEAR(given.Ki, 273165.16, 5e-3);
    // At the top of the rock the wedge has no depth and no confinement.
    in = Hand_Case();
    in.H = 0.0;
    const Massive_Rock_Curve top = Massive_Rock_Curve_At(in);
    EXPECT_EQ(top.sigma3s, 0.0);
    EXPECT_NEAR(top.C[0], top.shallow.c, 1e-9);
    EXPECT_EQ(top.C[3], 0.0);
}

class Massive_Rock : public test::Model_Curve_Fixture {
protected:
    // Rock from the ground at the pile head (or below a loess layer to 120 in).
    void Setup_Run(int32_t units, bool below_loess = false) {
        Restart(units);
        const bool us = units == 1;
        const double f = us ? 1.0 : test::M_Per_In;
        const double s = us ? 1.0 : test::kPa_Per_Psi;
        const double g = us ? 0.09 : 0.09 * test::kN_m3_Per_Pci;
        Set_Pile(24.0 * f, 600.0 * f);
        std::vector<test::Layer_Spec> layers;
        if (below_loess) layers.push_back({12, 0.0, 120.0 * f, 0, 0, g, g});
        layers.push_back({16, below_loess ? 120.0 * f : 0.0, 600.0 * f, 0, 0, g, g});
        Set_Layers(layers);
        auto& sp = Soil_Property_Profile;
        if (below_loess) {  // values of the loess points that the rock must not read
            sp.i_HB_Rock_Type(1) = sp.i_HB_Rock_Type(2) = 99;
            sp.GSI_Profile(1) = sp.GSI_Profile(2) = 10.0;
            sp.Poisson_Profile(1) = sp.Poisson_Profile(2) = 0.45;
        }
        const int l = static_cast<int>(layers.size());
        for (int j = 2 * l - 1; j <= 2 * l; ++j) {
            sp.HB_qu_Profile(j) = 5000.0 * s;
            sp.i_HB_Rock_Type(j) = 35;  // granite
            sp.GSI_Profile(j) = 60.0;
            sp.Poisson_Profile(j) = 0.25;
            sp.Ei_Profile(j) = 2e6 * s;
            sp.Erm_Profile(j) = 0.0;
        }
        const double EI = us ? 1e10 : 1e10 * test::kN_Per_Lb * test::M_Per_In * test::M_Per_In;
        for (int i = 1; i <= MaxNodes; ++i) Pile_Node_Data.EIInitialNode(i) = EI;
        Pile_Section_Map.i_TopNodeInSection(1) = 1;
    }
    static double p_US(double x, double y, int32_t l = 1) { return P_At(Compute_PY_Massive_Rock, l, x, y); }
};

TEST_F(Massive_Rock, HyperbolaThroughHalfTheUltimateAtPuOverKi) {
    Setup_Run(1);
    // No input echo has set mi: the rock type gives it.
    EXPECT_EQ(Soil_Property_Profile.HB_mi_Profile(1), 0.0);
    EXPECT_NEAR(p_US(60.0, pu / Ki), pu / 2.0, 1e-8);
    EXPECT_NEAR(p_US(60.0, 1.0), 17804.974723820356, 1e-8);
    EXPECT_NEAR(Es_At(Compute_PY_Massive_Rock, 1, 60.0, 0.0), Ki, 1e-6);
    EXPECT_EQ(Soil_Property_Profile.HB_mi_Profile(1), 32.0);
    EXPECT_EQ(Error_Code(), 0);
    // The report: deep conditions, and the sixth printed point at (pu/Ki, pu/2).
    Set_Output_Depths({60.0});
    Compute_PY_Massive_Rock(1);
    EXPECT_NEAR(Report_Value("p_u (deep conditions control)"), 19570.438, 1e-12);
    EXPECT_NEAR(Report_Value("K_i"), 197370.960, 1e-12);
    EXPECT_NEAR(Report_Value("Hoek-Brown Material Index, mi"), 32.0, 1e-12);
    EXPECT_NEAR(Report_Value("Sigma_1 for p_ud"), 712.966, 1e-12);
    EXPECT_NEAR(Report_Value("Maximum interface shear stress, Tau_max"), 383.209, 1e-12);
    const auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[5].first, pu / Ki, 1e-8);
    EXPECT_NEAR(pts[5].second, pu / 2.0, 1e-3);
    EXPECT_NEAR(pts[10].second, 0.9 * pu, 1e-3);
}

TEST_F(Massive_Rock, MonotoneFromTheOriginAndCapped) {
    Setup_Run(1);
    Expect_Monotone_Capped(P_At(Compute_PY_Massive_Rock, 1, 60.0, Deflections(10.0)), pu, 5.0);
}

TEST_F(Massive_Rock, RockTypeFromTheHoekBrownTable) {
    struct Case {
        int32_t type;
        int32_t error;
    };
    // 71 is user-defined mi = 32, as granite; 43 gives mi = 4.
    for (const Case& c : {Case{71, 0}, Case{43, 0}, Case{0, 180}, Case{72, 180}, Case{-3, 180}}) {
        Setup_Run(1);
        Soil_Property_Profile.HB_mi_Profile(1) = 32.0;  // as an earlier layer or run left it
        Soil_Property_Profile.i_HB_Rock_Type(1) = c.type;
        const double p = p_US(60.0, pu / Ki);
        EXPECT_EQ(Error_Code(), c.error) << c.type;
        if (c.type == 71) {
            EXPECT_NEAR(p, pu / 2.0, 1e-8);
        }
        if (c.type == 43) {
            EXPECT_EQ(Soil_Property_Profile.HB_mi_Profile(1), 4.0);
        }
    }
    EXPECT_NE(Report().find("**** Input Data Error No. 80 ****"), std::string::npos);
    EXPECT_NE(Report().find("The rock type -3 of massive rock layer 1 is not a rock type of the Hoek-Brown table."),
              std::string::npos);
}

TEST_F(Massive_Rock, OwnPropertiesBelowAnotherLayer) {
    Setup_Run(1, true);
    // 60 in into the rock, 180 in below the ground (hand value 24465.072 lb/in).
    const double pu2 = 24465.072143989197;
    EXPECT_NEAR(p_US(180.0, pu2 / Ki, 2), pu2 / 2.0, 1e-7);
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Massive_Rock, InputChecks) {
    struct Case {
        const char* what;
        double nu, erm, ei, x;
        int32_t code;
    };
    for (const Case& c : {Case{"nu 0.5", 0.5, 0.0, 2e6, 60.0, 186}, Case{"nu 0", 0.0, 0.0, 2e6, 60.0, 185},
                          Case{"nu 0.499", 0.499, 0.0, 2e6, 60.0, 0}, Case{"Erm < 0", 0.25, -1.0, 2e6, 60.0, 189},
                          Case{"no modulus", 0.25, 0.0, 0.0, 60.0, 182}, Case{"below", 0.25, 0.0, 2e6, 700.0, 183}}) {
        Setup_Run(1);
        auto& sp = Soil_Property_Profile;
        sp.Poisson_Profile(1) = sp.Poisson_Profile(2) = c.nu;
        sp.Erm_Profile(1) = sp.Erm_Profile(2) = c.erm;
        sp.Ei_Profile(1) = sp.Ei_Profile(2) = c.ei;
        // Strength and unit weight also below the layer.
        sp.HB_qu_Profile(3) = 5000.0, sp.X_Profile(3) = 800.0, sp.Num_Profile_Points = 3;
        sp.Gamma_Profile(3) = 0.09, sp.X_Gamma_Profile(3) = 800.0, sp.Num_Gamma_Profile_Points = 3;
        p_US(c.x, 0.01);
        EXPECT_EQ(Error_Code(), c.code) << c.what;
    }
}

TEST_F(Massive_Rock, ModulusRatioWarnings) {
    struct Case {
        double erm, ei;
        int warning;
    };
    // qu = 5000 psi: option 2 warns outside 10 to 350 qu, option 1 outside 75 to 350 qu.
    for (const Case& c : {Case{500000.0, 2e6, 0}, Case{25000.0, 2e6, 330}, Case{2e6, 2e6, 330},
                          Case{0.0, 1e6, 0}, Case{0.0, 2e6, 331}, Case{0.0, 3e5, 331}}) {
        Setup_Run(1);
        auto& sp = Soil_Property_Profile;
        sp.Erm_Profile(1) = sp.Erm_Profile(2) = c.erm;
        sp.Ei_Profile(1) = sp.Ei_Profile(2) = c.ei;
        p_US(60.0, 0.01);
        for (int w : {330, 331}) EXPECT_EQ(Warnings(w) > 0, w == c.warning) << c.erm << " " << c.ei << " " << w;
    }
    // Option 2 takes the rock mass modulus as given (Ki = 273165.16 psi by hand).
    Setup_Run(1);
    Soil_Property_Profile.Erm_Profile(1) = Soil_Property_Profile.Erm_Profile(2) = 500000.0;
    EXPECT_NEAR(Es_At(Compute_PY_Massive_Rock, 1, 60.0, 0.0), 273165.15964074264, 1e-6);
}

TEST_F(Massive_Rock, AtTheTopOfTheRockTheWedgeHasNoConfinement) {
    Setup_Run(1);
    Set_Output_Depths({0.0});
    Compute_PY_Massive_Rock(1);
    EXPECT_NEAR(Report_Value("Sigma at H_socket/3 for p_us"), 0.0, 1e-12);
    EXPECT_NEAR(Report_Value("C1"), Report_Value("Effective cohesion for p_us"), 1e-3);
    EXPECT_NEAR(Report_Value("C4"), 0.0, 1e-12);
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Massive_Rock, SameAnswerInSIUnits) {
    Setup_Run(2);
    const double x = 60.0 * test::M_Per_In;
    const double y0 = pu / Ki * test::M_Per_In;
    EXPECT_NEAR(P_At(Compute_PY_Massive_Rock, 1, x, y0) / test::kN_m_Per_Lb_in, pu / 2.0, 1e-5 * pu);
    EXPECT_NEAR(P_At(Compute_PY_Massive_Rock, 1, x, test::M_Per_In) / test::kN_m_Per_Lb_in, 17804.974723820356,
                1e-5 * pu);
    EXPECT_NEAR(Es_At(Compute_PY_Massive_Rock, 1, x, 0.0) / test::kPa_Per_Psi, Ki, 1e-6 * Ki);
}

}  // namespace
}  // namespace torvi
