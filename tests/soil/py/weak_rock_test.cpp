// Weak rock against Reese (1997) worked by hand (US units): b = 24 in,
// qu = 500 psi, RQD = 50 % (alpha_r = 1 - RQD/150 = 2/3), Eir = 50000 psi,
// krm = 0.0005 (yrm = krm b = 0.012 in). 36 in into rock (xr < 3 b):
//   pur = alpha_r qu b (1 + 1.4 xr / b) = 24800 lb/in,
//   Kir = Eir (100 + 400 xr / (3 b)) = 1.5e7 psi,
//   yA = (pur / (2 yrm^0.25 Kir))^1.333 = 3.39558e-4 in,
//   p = Kir y below yA, min(0.5 pur (y / yrm)^0.25, pur) above:
//   p(0.01) = 11847.49, p(0.05) = 17716.13 lb/in.
// From 3 b on: pur = 5.2 alpha_r qu b = 41600 lb/in, Kir = 500 Eir.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "soil/py/model_curve_fixture.hpp"
#include "soil/py_models.hpp"
#include "soil/py/weak_rock.hpp"

namespace torvi {
namespace {

constexpr double alpha_r = 1.0 - 50.0 * 0.006666666667;
// 36 in below the top (the depth into rock counts 1e-8 more).
constexpr double pur_36 = 24800.000004046662;
constexpr double Kir_36 = 15000000.00277778;
constexpr double pur_deep = 5.2 * alpha_r * 500.0 * 24.0;

// The hand values at a depth xr into rock.
Weak_Rock_Inputs Hand_Inputs(double xr) {
    Weak_Rock_Inputs in;
    in.qu = 500.0;
    in.RQD = 50.0;
    in.Eir = 50000.0;
    in.krm = 0.0005;
    in.b = 24.0;
    in.xr = xr;
    return in;
}

TEST(Weak_Rock_Curve, ReeseAtAPoint) {
    const Weak_Rock_Curve c = Weak_Rock_Curve_At(Hand_Inputs(36.0));
    EXPECT_NEAR(c.alpha_r, 2.0 / 3.0, 1e-10);
    EXPECT_NEAR(c.Pu(), 24800.0, 1e-6);
    EXPECT_NEAR(c.Initial_Modulus(), 1.5e7, 1e-6);
    EXPECT_NEAR(c.yrm, 0.012, 1e-15);
    EXPECT_NEAR(c.yA, 3.39558e-4, 1e-9);
    EXPECT_NEAR(c.Small_Deflection(), c.yA, 1e-15);  // the straight part is the initial modulus
    EXPECT_NEAR(c.p(c.yA / 2.0), 1.5e7 * c.yA / 2.0, 1e-6);
    EXPECT_NEAR(c.p(0.01), 11847.49, 0.01);
    EXPECT_NEAR(c.p(0.05), 17716.13, 0.01);
    EXPECT_NEAR(c.p(1.0), 24800.0, 1e-6);
    EXPECT_EQ(c.p(0.0), 0.0);
    // From 3 b on: 5.2 alpha_r qu b and 500 Eir.
    const Weak_Rock_Curve deep = Weak_Rock_Curve_At(Hand_Inputs(300.0));
    EXPECT_NEAR(deep.Pu(), 41600.0, 1e-5);
    EXPECT_NEAR(deep.Initial_Modulus(), 2.5e7, 1e-6);
    EXPECT_NEAR(deep.p(10.0), 41600.0, 1e-5);
}

TEST(Weak_Rock_Curve, ShallowAndDeepFormsMeetAtThreeWidths) {
    const Weak_Rock_Curve at = Weak_Rock_Curve_At(Hand_Inputs(72.0));
    const Weak_Rock_Curve below = Weak_Rock_Curve_At(Hand_Inputs(72.0 * (1.0 + 1e-12)));
    EXPECT_NEAR(at.Pu(), below.Pu(), 1e-9 * below.Pu());
    EXPECT_NEAR(at.Kir, below.Kir, 1e-9 * below.Kir);
    EXPECT_NEAR(at.Kir, 500.0 * 50000.0, 1e-3);
}

TEST(Weak_Rock_Curve, NoStraightPartWithoutModulusOrStrength) {
    // Eir = 0: the quarter-power curve from the origin, 0.5 pur at yrm.
    Weak_Rock_Inputs in = Hand_Inputs(36.0);
    in.Eir = 0.0;
    const Weak_Rock_Curve c = Weak_Rock_Curve_At(in);
    EXPECT_EQ(c.yA, 0.0);
    EXPECT_EQ(c.Small_Deflection(), LimitingDeflection);
    EXPECT_NEAR(c.p(0.012), 0.5 * c.Pu(), 1e-9);
    // qu = 0: no resistance at all.
    in = Hand_Inputs(36.0);
    in.qu = 0.0;
    const Weak_Rock_Curve z = Weak_Rock_Curve_At(in);
    EXPECT_EQ(z.yA, 0.0);
    for (double y : {1e-4, 0.012, 1.0}) EXPECT_EQ(z.p(y), 0.0);
}

class Weak_Rock : public test::Model_Curve_Fixture {
protected:
    // Weak rock from the ground at the pile head to 50 ft, in US or SI units;
    // an optional layer of code upper_code above it (0 to 120 in).
    void Setup_Run(int32_t units, int32_t upper_code = 0) {
        Restart(units);
        const bool us = units == 1;
        const double f = us ? 1.0 : test::M_Per_In;     // length
        const double s = us ? 1.0 : test::kPa_Per_Psi;  // stress
        Set_Pile(24.0 * f, 600.0 * f);
        const double g = us ? 0.07 / 1728.0 : 0.07 / 1728.0 * test::kN_m3_Per_Pci;
        std::vector<test::Layer_Spec> layers;
        if (upper_code != 0) layers.push_back({upper_code, 0.0, 120.0 * f, 500.0 * s, 500.0 * s, g, g});
        layers.push_back({8, upper_code != 0 ? 120.0 * f : 0.0, 600.0 * f, 500.0 * s, 500.0 * s, g, g});
        Set_Layers(layers);
        const int l = static_cast<int>(layers.size());
        auto& sp = Soil_Property_Profile;
        for (int j = 1; j <= 2 * l; ++j) {
            sp.RQD_Profile(j) = 50.0;
            sp.krm_Profile(j) = 0.0005;
            sp.Phi_Profile(j) = 35.0;
        }
        Soil_Layer_Data.Subgrade_k_Top(l) = Soil_Layer_Data.Subgrade_k_Bottom(l) = 50000.0 * s;
        if (upper_code == 5) Soil_Layer_Data.Subgrade_k_Top(1) = Soil_Layer_Data.Subgrade_k_Bottom(1) = 100.0;
    }
    static double p_US(double x, double y, int32_t l = 1) { return P_At(Compute_PY_Weak_Rock, l, x, y); }
};

TEST_F(Weak_Rock, ReeseAtAPoint) {
    Setup_Run(1);
    const double yA = 3.395582664766437e-4;
    EXPECT_NEAR(p_US(36.0, yA / 2.0), Kir_36 * yA / 2.0, 1e-9);
    EXPECT_NEAR(p_US(36.0, 0.01), 11847.490625267325, 1e-6);
    EXPECT_NEAR(p_US(36.0, 0.05), 17716.13066702333, 1e-6);
    EXPECT_NEAR(p_US(36.0, 1.0), pur_36, 1e-9);
    // Deep: 5.2 alpha_r qu b.
    EXPECT_NEAR(p_US(300.0, 10.0), pur_deep, 1e-9);
    // The report's figures.
    Set_Output_Depths({36.0});
    Compute_PY_Weak_Rock(1);
    EXPECT_NEAR(Report_Value("Pu"), 24800.0, 1e-9);
    EXPECT_NEAR(Report_Value("Alpha_r"), 0.667, 1e-12);
    EXPECT_NEAR(Report_Value("Yrm"), 0.012, 1e-12);
    EXPECT_NEAR(Report_Value("Y_A"), 3.39558e-4, 1e-12);
    EXPECT_NEAR(Report_Value("K_ir"), 1.5e7, 1e-6);
    const auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[1].first, yA, 1e-10);
    EXPECT_NEAR(pts[15].first, 16.0 * 0.012, 1e-9);
    EXPECT_NEAR(pts[16].first, 20.0 * 0.012, 1e-9);
    EXPECT_EQ(Error_Code(), 0);
}

// K_ir = k_ir Eir is a modulus, p over y: a force per length squared, whose
// unit is the stress's.
TEST_F(Weak_Rock, InitialModulusIsReportedInUnitsOfStress) {
    for (const auto& [units, depth, unit] : {std::tuple{1, 36.0, "psi"}, std::tuple{2, 0.9144, "kPa"}}) {
        SCOPED_TRACE(unit);
        Setup_Run(units);
        Set_Output_Depths({depth});
        Compute_PY_Weak_Rock(1);
        const std::string line = Report_Line("K_ir");
        ASSERT_GT(line.size(), 3u);
        EXPECT_EQ(line.substr(line.size() - 3), unit) << line;
    }
}

TEST_F(Weak_Rock, ShallowAndDeepResistancesMeetAtThreeWidths) {
    Setup_Run(1);
    const double deep = pur_deep;
    // xr = x + 1e-8 below the top: just above 3 b the shallow formula, just below the deep one.
    const double shallow_side = p_US(72.0 - 2e-8, 100.0);
    const double deep_side = p_US(72.0 + 1e-6, 100.0);
    EXPECT_NEAR(shallow_side, deep, 1e-4);
    EXPECT_NEAR(deep_side, deep, 1e-9);
    // The initial modulus meets too: 500 Eir.
    Set_Output_Depths({72.0 - 2e-8});
    Compute_PY_Weak_Rock(1);
    EXPECT_NEAR(Report_Value("K_ir"), 500.0 * 50000.0, 1e-6 * 2.5e7);
}

TEST_F(Weak_Rock, DepthIntoRockFromTheTopOfTheRockAbove) {
    // Under vuggy limestone the depth runs from the top of the limestone.
    Setup_Run(1, 9);
    Set_Output_Depths({130.0});
    Compute_PY_Weak_Rock(2);
    EXPECT_NEAR(Report_Value("Xr"), 130.0, 1e-12);
    EXPECT_NEAR(Report_Value("Pu"), pur_deep, 1e-3);
    // Under sand from its own top.
    Setup_Run(1, 5);
    Set_Output_Depths({130.0});
    Compute_PY_Weak_Rock(2);
    EXPECT_NEAR(Report_Value("Xr"), 10.0, 1e-12);
}

TEST_F(Weak_Rock, MultipliersOnTheStraightPartToo) {
    Setup_Run(1);
    auto& t = PY_Multiplier_Table;
    Run_Options.ib_UsePYModifiers = True_Value;
    t.Num_PY_Multipliers = 2;
    t.X_PY_Multiplier(1) = 0.0, t.X_PY_Multiplier(2) = 600.0;
    t.PMult_Table(1) = t.PMult_Table(2) = 0.5;
    t.YMult_Table(1) = t.YMult_Table(2) = 2.0;
    const double Kir = Kir_36;
    const double yA = 3.395582664766437e-4;
    // y_r = |y| / ym: the straight part ends at a pile deflection of 2 yA.
    const double below = Es_At(Compute_PY_Weak_Rock, 1, 36.0, 2.0 * yA * (1.0 - 1e-6));
    const double above = Es_At(Compute_PY_Weak_Rock, 1, 36.0, 2.0 * yA * (1.0 + 1e-6));
    EXPECT_NEAR(below, 0.5 * Kir / 2.0, 1e-9);
    EXPECT_NEAR(above / below, 1.0, 0.005);  // no jump at yA
    EXPECT_NEAR(Es_At(Compute_PY_Weak_Rock, 1, 36.0, 0.0), 0.5 * Kir / 2.0, 1e-9);
}

TEST_F(Weak_Rock, MonotoneFromTheOriginAndCapped) {
    Setup_Run(1);
    for (double x : {36.0, 300.0}) {
        const auto p = P_At(Compute_PY_Weak_Rock, 1, x, Deflections(0.5));
        // The published exponent 1.333 leaves a step of 0.15 percent at yA.
        Expect_Monotone_Capped(p, x < 72.0 ? pur_36 : pur_deep, 20.0, 2e-3);
    }
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Weak_Rock, NoModulusNoStraightPartAndNoWait) {
    Setup_Run(1);
    Soil_Layer_Data.Subgrade_k_Top(1) = Soil_Layer_Data.Subgrade_k_Bottom(1) = 0.0;
    const std::vector<double> y{0.0, 0.001, 0.012, 1.0};
    const auto p = P_At(Compute_PY_Weak_Rock, 1, 36.0, y);
    for (std::size_t k = 0; k < y.size(); ++k) EXPECT_TRUE(std::isfinite(Pile_Node_Data.EsNode(static_cast<int>(k) + 1)));
    EXPECT_NEAR(p[2], 0.5 * pur_36, 1e-9);  // the quarter-power curve from the origin
    EXPECT_NEAR(p[3], pur_36, 1e-9);
    Set_Output_Depths({36.0});
    Compute_PY_Weak_Rock(1);
    for (const auto& pt : Printed_Curve()) EXPECT_TRUE(std::isfinite(pt.first) && std::isfinite(pt.second));
    EXPECT_EQ(Error_Code(), 0);
    EXPECT_EQ(Messages().find("ERROR"), std::string::npos);
}

TEST_F(Weak_Rock, ProfileOfOnePointIsAnInputError) {
    Setup_Run(1);
    Soil_Property_Profile.Num_Profile_Points = 1;
    P_At(Compute_PY_Weak_Rock, 1, 36.0, 0.01);
    EXPECT_GT(Error_Code(), 100);
    EXPECT_LT(Error_Code(), 200);
}

TEST_F(Weak_Rock, StrainFactorRange) {
    struct Case {
        double krm;
        int32_t error;
        int warning;
    };
    for (const Case& c : {Case{0.01, 0, 317}, Case{0.0101, 163, 0}, Case{0.0, 163, 0}, Case{4e-5, 0, 316},
                          Case{0.0005, 0, 0}}) {
        Setup_Run(1);
        for (int j = 1; j <= 2; ++j) Soil_Property_Profile.krm_Profile(j) = c.krm;
        P_At(Compute_PY_Weak_Rock, 1, 36.0, 0.01);
        EXPECT_EQ(Error_Code(), c.error) << c.krm;
        for (int w : {316, 317}) EXPECT_EQ(Warnings(w) > 0, w == c.warning) << c.krm << " " << w;
    }
    Setup_Run(1);
    for (int j = 1; j <= 2; ++j) Soil_Property_Profile.krm_Profile(j) = 0.02;
    P_At(Compute_PY_Weak_Rock, 1, 36.0, 0.01);
    EXPECT_NE(Report().find("          or greater than 0.01 at depth = 36.000 in"), std::string::npos);
    EXPECT_NE(Report().find("----------   ----------\n      0.00      0.02000\n"), std::string::npos);
    EXPECT_NE(Messages().find("          or greater than 0.01 at depth = 36.000 in\n"), std::string::npos);
    EXPECT_EQ(Messages().find("----------"), std::string::npos);
}

TEST_F(Weak_Rock, StrengthWarningsAwayFromInterfaces) {
    struct Case {
        int32_t units;
        double qu_psi;
        int warning;
    };
    for (const Case& c : {Case{1, 50.0, 3071}, Case{1, 2000.0, 3072}, Case{2, 50.0, 3073}, Case{2, 2000.0, 3074},
                          Case{1, 500.0, 0}}) {
        Setup_Run(c.units);
        const double s = c.units == 1 ? 1.0 : test::kPa_Per_Psi;
        Soil_Property_Profile.Cu_Profile(1) = Soil_Property_Profile.Cu_Profile(2) = c.qu_psi * s;
        P_At(Compute_PY_Weak_Rock, 1, 36.0 * (c.units == 1 ? 1.0 : test::M_Per_In), 0.001);
        for (int w : {3071, 3072, 3073, 3074}) EXPECT_EQ(Warnings(w) > 0, w == c.warning) << c.qu_psi << " " << w;
    }
    // Zero strength away from an interface: input error 62.
    Setup_Run(1);
    Soil_Property_Profile.Cu_Profile(1) = Soil_Property_Profile.Cu_Profile(2) = 0.0;
    P_At(Compute_PY_Weak_Rock, 1, 36.0, 0.001);
    EXPECT_EQ(Error_Code(), 162);
}

TEST_F(Weak_Rock, SameAnswerInSIUnits) {
    Setup_Run(1);
    std::vector<double> p_us;
    const std::vector<double> y_in{1e-4, 0.01, 0.05, 1.0};
    for (double x : {36.0, 300.0}) {
        auto p = P_At(Compute_PY_Weak_Rock, 1, x, y_in);
        p_us.insert(p_us.end(), p.begin(), p.end());
    }
    Setup_Run(2);
    std::size_t k = 0;
    for (double x : {36.0, 300.0})
        for (double y : y_in) {
            const double p_si = P_At(Compute_PY_Weak_Rock, 1, x * test::M_Per_In, y * test::M_Per_In);
            EXPECT_NEAR(p_si / test::kN_m_Per_Lb_in, p_us[k], 1e-7 * p_us[k]) << x << " " << y;
            ++k;
        }
}

}  // namespace
}  // namespace torvi
