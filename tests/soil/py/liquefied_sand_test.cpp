// Liquefied sand against Rollins et al. (2005) worked by hand:
//   t = zeq + 1, A = 3e-7 t^6.05, B = 2.8 t^0.11, C = 2.85 t^-0.41,
//   Pd = 3.81 ln D + 5.6 (D > 0.3 m), p = Pd A (B y)^C (y in mm, p in kN/m),
//   limited to 15 Pd. At zeq = 2 m, D = 0.6 m, y = 50 mm: A = 2.3105e-4,
//   B = 3.15967, C = 1.81646, Pd = 3.65375, p = 8.320 kN/m; the law reaches
//   15 kN/m (per unit Pd) at 141.151 mm, so the plateau is 54.806 kN/m.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/liquefied_sand.hpp"
#include "soil/py/model_curve_fixture.hpp"
#include "soil/py_models.hpp"

namespace torvi {
namespace {

constexpr double p50_zeq2 = 8.320078719859552;     // kN/m
constexpr double plateau_zeq2 = 54.80631560177362;  // kN/m
constexpr double yu_zeq2 = 0.1411511087931071;      // m
constexpr double p50_zeq1 = 3.4317352781548514;     // kN/m at zeq = 1 m

// The pure curve at zg = 2 m, D = 0.6 m (SI inputs unless said otherwise).
Liquefied_Sand_Inputs At_Two_Metres(double b_m = 0.6) {
    Liquefied_Sand_Inputs in;
    in.zg = 2.0;
    in.b = b_m;
    in.gamma = 10.0;
    return in;
}

TEST(Liquefied_Sand_Curve, RollinsLawAndLimitByHand) {
    const Liquefied_Sand_Curve c = Liquefied_Sand_Curve_At(At_Two_Metres());
    EXPECT_NEAR(c.zeq, 2.0, 1e-15);
    EXPECT_NEAR(c.r.A, 2.3105e-4, 5e-8);
    EXPECT_NEAR(c.r.B, 3.15967, 5e-6);
    EXPECT_NEAR(c.r.C, 1.81646, 5e-6);
    EXPECT_NEAR(c.Pd, 3.65375, 5e-6);
    EXPECT_NEAR(c.p(0.05), 8.320, 5e-4);
    EXPECT_NEAR(c.p(0.10), 29.3046, 5e-4);
    // 15 Pd from 141.151 mm on.
    EXPECT_TRUE(c.r.limited);
    EXPECT_NEAR(c.Yu(), 0.141151, 1e-6);
    EXPECT_NEAR(c.Pu(), 54.806, 5e-4);
    EXPECT_NEAR(c.p(0.5), c.Pu(), 1e-12);
    EXPECT_EQ(c.p(0.0), 0.0);
    EXPECT_EQ(c.Initial_Modulus(), 0.0);
}

TEST(Liquefied_Sand_Curve, DepthBelowTheFirstLayerAndDiameterFactor) {
    struct Case {
        const char* what;
        bool below;
        double gamma, b, zeq, Pd;
    };
    // Below layer 1 the depth is the stress over 10 kN/m3; at or below
    // 0.3 m the diameter factor is D / 0.3.
    for (const Case& k : {Case{"layer 1", false, 5.0, 0.6, 2.0, 3.65375}, Case{"below, 10 kN/m3", true, 10.0, 0.6, 2.0, 3.65375},
                          Case{"below, 5 kN/m3", true, 5.0, 0.6, 1.0, 3.65375}, Case{"0.3 m", false, 10.0, 0.3, 2.0, 1.0},
                          Case{"0.25 m", false, 10.0, 0.25, 2.0, 0.25 / 0.3}}) {
        Liquefied_Sand_Inputs in = At_Two_Metres(k.b);
        in.gamma = k.gamma;
        in.below_first_layer = k.below;
        const Liquefied_Sand_Curve c = Liquefied_Sand_Curve_At(in);
        EXPECT_NEAR(c.zeq, k.zeq, 1e-12) << k.what;
        EXPECT_NEAR(c.Pd, k.Pd, 5e-6) << k.what;
    }
    // zeq = 1 m: A = 3e-7 2^6.05, B = 2.8 2^0.11, C = 2.85 2^-0.41, p(50 mm) = 3.43174 kN/m.
    Liquefied_Sand_Inputs in = At_Two_Metres();
    in.gamma = 5.0;
    in.below_first_layer = true;
    EXPECT_NEAR(Liquefied_Sand_Curve_At(in).p(0.05), 3.43174, 5e-5);
}

TEST(Liquefied_Sand_Curve, USInputsGiveTheSameCurve) {
    Liquefied_Sand_Inputs in;
    in.us = true;
    in.zg = 2.0 / test::M_Per_In;
    in.b = 0.6 / test::M_Per_In;
    in.gamma = 10.0 / test::kN_m3_Per_Pci;
    const Liquefied_Sand_Curve c = Liquefied_Sand_Curve_At(in);
    EXPECT_NEAR(c.p(50.0 / 25.4) * test::kN_m_Per_Lb_in, 8.320, 5e-4);
    EXPECT_NEAR(c.Yu() * test::M_Per_In, 0.141151, 1e-6);
    EXPECT_NEAR(c.Pu() * test::kN_m_Per_Lb_in, 54.806, 5e-4);
}

class Liquefied_Sand : public test::Model_Curve_Fixture {
protected:
    // One layer of liquefied sand from the ground at the pile head, in SI or
    // US units; unit weight 10 kN/m3 (it enters only below layer 1).
    void Setup_Run(int32_t units, double b_m, int layers = 1, double gamma_kN = 10.0) {
        Restart(units);
        const double L = units == 1 ? 20.0 / test::M_Per_In : 20.0;
        const double g = units == 1 ? gamma_kN / test::kN_m3_Per_Pci : gamma_kN;
        const double mid = L / 20.0;  // 1 m
        Set_Pile(units == 1 ? b_m / test::M_Per_In : b_m, L);
        if (layers == 1) {
            Set_Layers({{7, 0.0, L, 0, 0, g, g}});
        } else {
            Set_Layers({{7, 0.0, mid, 0, 0, g, g}, {7, mid, L, 0, 0, g, g}});
        }
    }
    double p_SI(int32_t l, double x_m, double y_m) { return P_At(Compute_PY_Liquefied_Sand, l, x_m, y_m); }
};

TEST_F(Liquefied_Sand, RollinsAtAPoint) {
    Setup_Run(2, 0.6);
    EXPECT_NEAR(p_SI(1, 2.0, 0.05), 8.320, 5e-4);
    EXPECT_NEAR(p_SI(1, 2.0, 0.05), p50_zeq2, 1e-9);
    // The limit 15 Pd from 141.15 mm on.
    EXPECT_NEAR(p_SI(1, 2.0, 0.10), 29.304580482088028, 1e-9);
    EXPECT_NEAR(p_SI(1, 2.0, yu_zeq2 * 1.0001), plateau_zeq2, 1e-6);
    EXPECT_NEAR(p_SI(1, 2.0, 0.5), plateau_zeq2, 1e-6);
    // The coefficients as the report prints them.
    Set_Nodes({2.0});
    Set_Output_Depths({2.0});
    Compute_PY_Liquefied_Sand(1);
    EXPECT_NEAR(Report_Value("A "), 0.00023, 1e-12);
    EXPECT_NEAR(Report_Value("B "), 3.15967, 1e-12);
    EXPECT_NEAR(Report_Value("C "), 1.81646, 1e-12);
    EXPECT_NEAR(Report_Value("Pd"), 3.65375, 1e-12);
    EXPECT_NEAR(Report_Value("Upper limit Pu"), 54.806, 1e-12);
    EXPECT_NEAR(Report_Value("Yu "), 0.14115, 1e-12);
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Liquefied_Sand, BelowTheFirstLayerTheDepthIsTheStressOverTenKilonewtons) {
    // 10 kN/m3: the stress over 10 kN/m3 is the depth itself.
    Setup_Run(2, 0.6, 2, 10.0);
    EXPECT_NEAR(p_SI(2, 2.0, 0.05), p50_zeq2, 1e-9);
    // 5 kN/m3 halves it: zeq = 1 m.
    Setup_Run(2, 0.6, 2, 5.0);
    EXPECT_NEAR(p_SI(2, 2.0, 0.05), p50_zeq1, 1e-9);
    // The report shows the normalized depth and the note only below layer 1.
    Set_Output_Depths({2.0});
    Compute_PY_Liquefied_Sand(2);
    EXPECT_NEAR(Report_Value("Normalized depth below ground surface in meters*"), 1.0, 1e-12);
    EXPECT_TRUE(Report_Has("by 10 kN/m3, as recommended by Rollins, et al. (2005)"));
    Setup_Run(2, 0.6);
    Set_Output_Depths({2.0});
    Compute_PY_Liquefied_Sand(1);
    EXPECT_FALSE(Report_Has("Normalized depth"));
    EXPECT_FALSE(Report_Has("Rollins"));
}

TEST_F(Liquefied_Sand, DiameterFactor) {
    // At or below 0.3 m Pd = D / 0.3: 1 at 0.3 m, so p = A (B y)^C.
    Setup_Run(2, 0.3);
    EXPECT_NEAR(p_SI(1, 2.0, 0.05), p50_zeq2 / 3.6537543734515747, 1e-9);
    Setup_Run(2, 0.25);
    EXPECT_NEAR(p_SI(1, 2.0, 0.05), p50_zeq2 / 3.6537543734515747 * 0.25 / 0.3, 1e-9);
}

TEST_F(Liquefied_Sand, SameAnswerInUSUnits) {
    Setup_Run(1, 0.6);
    const double x = 2.0 / test::M_Per_In;
    EXPECT_NEAR(P_At(Compute_PY_Liquefied_Sand, 1, x, 50.0 / 25.4), p50_zeq2 / test::kN_m_Per_Lb_in, 1e-5);
    EXPECT_NEAR(P_At(Compute_PY_Liquefied_Sand, 1, x, 10.0), plateau_zeq2 / test::kN_m_Per_Lb_in, 1e-5);
    // Below layer 1 the stress over 10 kN/m3 as well.
    Setup_Run(1, 0.6, 2, 5.0);
    EXPECT_NEAR(P_At(Compute_PY_Liquefied_Sand, 2, x, 50.0 / 25.4), p50_zeq1 / test::kN_m_Per_Lb_in, 1e-4);
}

TEST_F(Liquefied_Sand, MonotoneFromTheOriginAndCapped) {
    Setup_Run(2, 0.6);
    const auto y = Deflections(0.3);
    Expect_Monotone_Capped(P_At(Compute_PY_Liquefied_Sand, 1, 2.0, y), plateau_zeq2, 1e-6);
    // No deflection relative to the soil: no modulus (the law starts flat).
    EXPECT_EQ(Es_At(Compute_PY_Liquefied_Sand, 1, 2.0, 0.0), 0.0);
}

TEST_F(Liquefied_Sand, PrintedPoints) {
    // A limited curve: 15 steps to Yu, then 1.05 Yu on the plateau.
    Setup_Run(2, 0.6);
    Set_Output_Depths({2.0});
    Compute_PY_Liquefied_Sand(1);
    auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_EQ(pts[0].first, 0.0);
    EXPECT_NEAR(pts[15].first, yu_zeq2, 1e-7);
    EXPECT_NEAR(pts[16].first, 1.05 * yu_zeq2, 1e-7);
    EXPECT_NEAR(pts[16].second, plateau_zeq2, 1e-5);
    // Not limited (zeq = 0.5 m reaches 8.326 Pd at 150 mm): the fixed list
    // ending at 0.15 and 0.1575 m.
    Setup_Run(2, 0.6);
    Set_Output_Depths({0.5});
    Compute_PY_Liquefied_Sand(1);
    pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[1].first, 0.003, 1e-12);
    EXPECT_NEAR(pts[15].first, 0.15, 1e-12);
    EXPECT_NEAR(pts[16].first, 0.1575, 1e-12);
    EXPECT_NEAR(pts[16].second, 8.326014976017756 * 3.6537543734515747, 1e-5);
    // In US units the same fixed list in inches ends at 157.5 mm.
    Setup_Run(1, 0.6);
    Set_Output_Depths({0.5 / test::M_Per_In});
    Compute_PY_Liquefied_Sand(1);
    pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[16].first, 157.5 / 25.4, 1e-6);
}

TEST_F(Liquefied_Sand, CyclesOfZeroBecomeOne) {
    Setup_Run(2, 0.6);
    Analysis_Option_Values.NumberOfCycles = 0.0;
    p_SI(1, 2.0, 0.05);
    EXPECT_EQ(Analysis_Option_Values.NumberOfCycles, 1.0);
}

}  // namespace
}  // namespace torvi
