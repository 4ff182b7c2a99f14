// Hybrid liquefied sand against the two curves worked by hand (SI, D = 0.6 m,
// 2 m below the ground, 10 kN/m3):
//   dilative (Rollins et al. 2005 at zeq = 2 m): p = Pd A (1000 B y)^C up to
//     yu_d = 0.141151 m, then pu_d = 54.80632 kN/m;
//   residual (Matlock 1970 on Sr = 10 kPa, eps50 = 0.02, J = 0.5):
//     pu_r = min(9 D Sr, (g' x + 3 Sr) D + 0.5 Sr x) = min(54, 40) = 40 kN/m,
//     y50 = 2.5 D eps50 = 0.03 m, p = 0.5 pu_r (y / y50)^(1/3) up to 8 y50;
//   the hybrid curve is the lower of the two: the unbounded curves cross at
//   y = 0.1013107 m, p = 30.00599 kN/m.
// Residual strength from (N1)60-cs (Olson and Stark 2002 fit, psf): N/5 x
// 87.928907 below 5, the cubic ((0.083467 N + 2.000777) N - 12.642774) N +
// 90.689977 from 5 to 16, 742.48534 psf beyond; eps50 = 0.1537 exp(-0.229 N)
// within 0.0005 and 0.05.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/hybrid_liquefied_sand.hpp"
#include "soil/py/model_curve_fixture.hpp"
#include "soil/py_models.hpp"

namespace torvi {
namespace {

constexpr double pu_r = 40.0;
constexpr double y50 = 0.03;
constexpr double y_cross = 0.10131067932382745;
constexpr double p_cross = 30.005991822826257;

// The hand-worked depth of the header as inputs of the pure curve (SI).
Hybrid_Liquefied_Sand_Inputs Hand_Case(double eps50 = 0.02) {
    Hybrid_Liquefied_Sand_Inputs in;
    in.x = in.zg = 2.0;
    in.b = 0.6;
    in.gamma = 10.0;
    in.N = 10.0;
    in.Sr = 10.0;
    in.eps50 = eps50;
    return in;
}

TEST(Hybrid_Liquefied_Sand_Curve, LowerOfTheTwoCurvesByHand) {
    const Hybrid_Liquefied_Sand_Curve c = Hybrid_Liquefied_Sand_Curve_At(Hand_Case());
    EXPECT_NEAR(c.pu_r, pu_r, 1e-12);
    EXPECT_NEAR(c.y50, y50, 1e-15);
    EXPECT_NEAR(c.yu_r, 0.24, 1e-15);
    EXPECT_NEAR(c.yu_d, 0.141151, 1e-6);
    EXPECT_NEAR(c.pu_d, 54.80632, 1e-5);
    EXPECT_NEAR(c.y_x, y_cross, 1e-7);
    EXPECT_NEAR(c.p_x, p_cross, 1e-5);
    EXPECT_EQ(c.shape, Hybrid_Shape::Dilative_Then_Residual);
    // Dilative below the crossing (Rollins at 50 mm: 8.320 kN/m), then the
    // residual parabola and its plateau, which is the curve's limit.
    EXPECT_NEAR(c.p(0.05), 8.320079, 1e-6);
    EXPECT_NEAR(c.p(0.2), 0.5 * pu_r * std::cbrt(0.2 / y50), 1e-9);
    EXPECT_NEAR(c.p(0.3), pu_r, 1e-12);
    EXPECT_NEAR(c.Pu(), pu_r, 1e-12);
    EXPECT_EQ(c.p(0.0), 0.0);
    // 17 p_x / pu_r - 1 = 11 points up to the crossing.
    EXPECT_EQ(c.Dilative_Points(), 11);
}

TEST(Hybrid_Liquefied_Sand_Curve, ResidualPlateauFirstAndLower) {
    // eps50 = 0.005: the dilative curve meets the residual plateau at
    // (40 / (Pd A B^C))^(1/C) / 1000 = 0.118683 m.
    const Hybrid_Liquefied_Sand_Curve c = Hybrid_Liquefied_Sand_Curve_At(Hand_Case(0.005));
    EXPECT_EQ(c.shape, Hybrid_Shape::Dilative_To_Residual_Plateau);
    EXPECT_NEAR(c.y3, 0.118683, 1e-6);
    EXPECT_NEAR(c.p(0.13), pu_r, 1e-9);
}

TEST(Hybrid_Liquefied_Sand_Curve, ResidualStrengthAndEpsilon50FromTheBlowCount) {
    struct Case {
        double N, Sr_psf;
    };
    for (const Case& c : {Case{2.5, 43.9644535}, Case{5.0, 87.928907}, Case{10.0, 247.806937}, Case{16.0, 742.485337},
                          Case{30.0, 742.485337}})
        EXPECT_NEAR(Hybrid_Residual_Strength_psf(c.N), c.Sr_psf, 1e-6) << c.N;
    // N = 10: Sr = 247.806937 psf = 11.86506 kPa, eps50 = 0.1537 e^-2.29 =
    // 0.015565, pu_r = (20 + 3 Sr) 0.6 + 0.5 Sr 2 = 45.22217 kN/m.
    Hybrid_Liquefied_Sand_Inputs in = Hand_Case(0.0);
    in.Sr_from_N = true;
    const Hybrid_Liquefied_Sand_Curve c = Hybrid_Liquefied_Sand_Curve_At(in);
    EXPECT_NEAR(c.Sr_kPa, 11.86506, 1e-5);
    EXPECT_TRUE(c.eps50_from_N);
    EXPECT_NEAR(c.eps50, 0.015565, 1e-6);
    EXPECT_NEAR(c.pu_r, 45.22217, 1e-5);
    for (double N : {0.0, 40.0}) {
        in.N = N;
        EXPECT_NEAR(Hybrid_Liquefied_Sand_Curve_At(in).eps50, N == 0.0 ? 0.05 : 0.0005, 1e-15) << N;
    }
}

TEST(Hybrid_Liquefied_Sand_Curve, NoResidualStrengthAtTheGroundIsNoResistance) {
    Hybrid_Liquefied_Sand_Inputs in = Hand_Case();
    in.x = in.zg = 0.0;
    in.Sr = 0.0;
    const Hybrid_Liquefied_Sand_Curve c = Hybrid_Liquefied_Sand_Curve_At(in);
    EXPECT_EQ(c.pu_r, 0.0);
    for (double y : {0.0, 0.01, 0.1, 1.0}) EXPECT_EQ(c.p(y), 0.0) << y;
    // The curves cross at the origin: no share of the points on the dilative part.
    EXPECT_EQ(c.Dilative_Points(), 2);
    PY_Curve_Values y{};
    c.Printed_Deflections(c.shape, y);
    for (std::size_t k = 1; k < y.size(); ++k) {
        EXPECT_TRUE(std::isfinite(y[k])) << k;
        EXPECT_GE(y[k], y[k - 1]) << k;
    }
    EXPECT_NEAR(y[15], std::max(c.yu_d, c.yu_r), 1e-15);
}

TEST(Hybrid_Liquefied_Sand_Curve, USInputsGiveTheSameCurve) {
    Hybrid_Liquefied_Sand_Inputs in = Hand_Case();
    in.us = true;
    in.x = in.zg = 2.0 / test::M_Per_In;
    in.b = 0.6 / test::M_Per_In;
    in.gamma = 10.0 / test::kN_m3_Per_Pci;
    in.Sr = 10.0 / test::kPa_Per_Psi;
    const Hybrid_Liquefied_Sand_Curve c = Hybrid_Liquefied_Sand_Curve_At(in);
    EXPECT_NEAR(c.p(0.05 / test::M_Per_In) * test::kN_m_Per_Lb_in, 8.320079, 1e-5);
    EXPECT_NEAR(c.Pu() * test::kN_m_Per_Lb_in, pu_r, 1e-5);
}

class Hybrid_Liquefied_Sand : public test::Model_Curve_Fixture {
protected:
    // One layer from the ground at the pile head; Sr in kPa (SI) or psi (US).
    void Setup_Run(int32_t units, double N, double Sr_kPa, double eps50) {
        Restart(units);
        const bool us = units == 1;
        const double L = us ? 20.0 / test::M_Per_In : 20.0;
        const double g = us ? 10.0 / test::kN_m3_Per_Pci : 10.0;
        Set_Pile(us ? 0.6 / test::M_Per_In : 0.6, L);
        test::Layer_Spec s{17, 0.0, L, 0, 0, g, g, eps50, eps50};
        Set_Layers({s});
        auto& sp = Soil_Property_Profile;
        sp.SPT_N_Profile(1) = sp.SPT_N_Profile(2) = N;
        sp.Residual_Strength_Profile(1) = sp.Residual_Strength_Profile(2) = us ? Sr_kPa / test::kPa_Per_Psi : Sr_kPa;
    }
    double p_SI(double y) { return P_At(Compute_PY_Hybrid_Liquefied_Sand, 1, 2.0, y); }
    void Report_At(double x) {
        Set_Output_Depths({x});
        Compute_PY_Hybrid_Liquefied_Sand(1);
    }
};

TEST_F(Hybrid_Liquefied_Sand, LowerOfTheDilativeAndResidualCurves) {
    Setup_Run(2, 10.0, 10.0, 0.02);
    // Below the crossing the dilative curve (Rollins at 50 mm: 8.320 kN/m).
    EXPECT_NEAR(p_SI(0.05), 8.320078719859556, 1e-9);
    EXPECT_NEAR(p_SI(0.1), 29.30458048208804, 1e-9);
    // Beyond it the residual parabola, then its plateau.
    EXPECT_NEAR(p_SI(0.2), 0.5 * pu_r * std::cbrt(0.2 / y50), 1e-9);
    EXPECT_NEAR(p_SI(0.3), pu_r, 1e-6);
    // The crossing and the shape as the report gives them.
    Report_At(2.0);
    EXPECT_EQ(Report_Value("Number of intersection points between curves"), 1.0);
    EXPECT_NEAR(Report_Value("Intersection point y_i "), 0.10131, 1e-12);
    EXPECT_NEAR(Report_Value("Intersection point p_i "), 30.006, 1e-12);
    EXPECT_NEAR(Report_Value("Pu on Residual Curve"), 40.0, 1e-12);
    EXPECT_NEAR(Report_Value("Yu on Residual Curve"), 0.24, 1e-12);
    EXPECT_TRUE(Report_Has("NOTE: The lower section of the p-y curve is defined by dilative curve for"));
    // Printed points: 11 up to the crossing, 4 on the parabola, then 0.24 and 0.36 m.
    const auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_EQ(pts[0].first, 0.0);
    EXPECT_NEAR(pts[10].first, y_cross, 1e-8);
    EXPECT_NEAR(pts[10].second, p_cross, 1e-6);
    EXPECT_NEAR(pts[15].first, 0.24, 1e-8);
    EXPECT_NEAR(pts[16].first, 0.36, 1e-8);
    for (std::size_t k = 1; k < pts.size(); ++k) EXPECT_GT(pts[k].first, pts[k - 1].first) << k;
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Hybrid_Liquefied_Sand, MonotoneFromTheOriginAndCapped) {
    Setup_Run(2, 10.0, 10.0, 0.02);
    Expect_Monotone_Capped(P_At(Compute_PY_Hybrid_Liquefied_Sand, 1, 2.0, Deflections(0.5)), pu_r, 1e-6);
    EXPECT_EQ(Es_At(Compute_PY_Hybrid_Liquefied_Sand, 1, 2.0, 0.0), 0.0);
}

TEST_F(Hybrid_Liquefied_Sand, ResidualStrengthFromTheBlowCount) {
    struct Case {
        double N, Sr_psf;
    };
    // At 5 both formulas give 87.928907 psf, at 16 the cubic meets the constant.
    for (const Case& c : {Case{2.5, 43.9644535}, Case{5.0, 87.928907}, Case{10.0, 247.806937},
                          Case{16.0, 742.485337}, Case{30.0, 742.485337}}) {
        Setup_Run(1, c.N, 0.0, 0.02);
        Report_At(2.0 / test::M_Per_In);
        EXPECT_NEAR(Report_Value("Computed value for residual shear strength"), c.Sr_psf, 6e-5) << c.N;
    }
    // N = 10 in SI: Sr = 11.86506 kPa, eps50 = 0.015565, pu_r = 45.22217 kN/m.
    Setup_Run(2, 10.0, 0.0, 0.0);
    EXPECT_NEAR(p_SI(0.3), 45.222167485292864, 1e-8);
    Report_At(2.0);
    EXPECT_NEAR(Report_Value("Computed value for residual shear strength"), 11.8651, 1e-12);
    EXPECT_NEAR(Report_Value("Value of Epsilon_50 computed from STP blowcount"), 0.0156, 1e-12);
}

TEST_F(Hybrid_Liquefied_Sand, Epsilon50FromTheBlowCountWithinItsBounds) {
    for (double N : {0.0, 40.0}) {
        Setup_Run(2, N, 10.0, 0.0);
        Report_At(2.0);
        EXPECT_NEAR(Report_Value("Value of Epsilon_50 computed from STP blowcount"), N == 0.0 ? 0.05 : 0.0005, 1e-12);
    }
    Setup_Run(2, 10.0, 10.0, 0.02);
    Report_At(2.0);
    EXPECT_NEAR(Report_Value("Input value for Epsilon_50"), 0.02, 1e-12);
}

TEST_F(Hybrid_Liquefied_Sand, NoResidualStrengthNoResistance) {
    Setup_Run(2, 10.0, 0.0, 0.02);
    // Residual given as 0 at one point only is still an input, not derived.
    Soil_Property_Profile.Residual_Strength_Profile(2) = 1e-9;
    for (double p : P_At(Compute_PY_Hybrid_Liquefied_Sand, 1, 0.0, {0.01, 0.1, 1.0})) EXPECT_NEAR(p, 0.0, 1e-12);
    Report_At(0.0);
    const auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    for (const auto& pt : pts) {
        EXPECT_TRUE(std::isfinite(pt.first));
        EXPECT_NEAR(pt.second, 0.0, 1e-9);
    }
    // The curves cross at the origin: after it the points spread over the
    // residual curve to 8 y50 = 0.24 m.
    for (std::size_t k = 2; k < pts.size(); ++k) EXPECT_GT(pts[k].first, pts[k - 1].first) << k;
    EXPECT_NEAR(pts[15].first, 0.24, 1e-9);
}

TEST_F(Hybrid_Liquefied_Sand, CrossingNearTheOriginKeepsSeventeenPoints) {
    // 7.5 m deep, Sr = 0.5 kPa, eps50 = 0.05: pu_r = 2.7 kN/m and the curves
    // cross at 0.11 mm with p = 0.154 kN/m, so 17 p_x / pu_r - 1 = -1 points
    // would lie on the dilative part; the printed list keeps its 17 points
    // from 0, rising, to max(yu_d, yu_r) = 0.6 m and 1.5 times that.
    Setup_Run(2, 10.0, 0.5, 0.05);
    Report_At(7.5);
    EXPECT_EQ(Report_Value("Number of intersection points between curves"), 1.0);
    const auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_EQ(pts[0].first, 0.0);
    for (std::size_t k = 1; k < pts.size(); ++k) EXPECT_GT(pts[k].first, pts[k - 1].first) << k;
    EXPECT_NEAR(pts[15].first, 0.6, 1e-9);
    EXPECT_NEAR(pts[16].first, 0.9, 1e-9);
    EXPECT_NEAR(pts[16].second, 2.7, 1e-7);
}

TEST_F(Hybrid_Liquefied_Sand, ResidualPlateauFirstAndLower) {
    // eps50 = 0.005: the residual curve reaches pu_r = 40 kN/m at 0.06 m,
    // before the dilative plateau (0.141 m), and the unbounded curves cross
    // at 0.138 m, beyond 0.06 m: the dilative curve governs until it meets
    // the residual plateau, at (40 / (Pd A B^C))^(1/C) / 1000 = 0.118683 m.
    Setup_Run(2, 10.0, 10.0, 0.005);
    EXPECT_NEAR(p_SI(0.05), 8.320078719859556, 1e-9);
    EXPECT_NEAR(p_SI(0.13), pu_r, 1e-9);
    Report_At(2.0);
    EXPECT_NEAR(Report_Value("Intersection point y_i "), 0.11868, 1e-12);
    EXPECT_NEAR(Report_Value("Intersection point p_i "), 40.0, 1e-12);
    const auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[15].first, 0.1186831407282132, 1e-8);
    EXPECT_NEAR(pts[15].second, pu_r, 1e-5);
    EXPECT_NEAR(pts[16].first, 1.5 * 0.1186831407282132, 1e-8);
}

TEST_F(Hybrid_Liquefied_Sand, SameAnswerInUSUnits) {
    Setup_Run(1, 10.0, 10.0, 0.02);
    const double x = 2.0 / test::M_Per_In;
    struct Case {
        double y_m, p_kN_m;
    };
    for (const Case& c : {Case{0.05, 8.320078719859556}, Case{0.1, 29.30458048208804},
                          Case{0.2, 0.5 * pu_r * std::cbrt(0.2 / y50)}, Case{0.3, pu_r}})
        EXPECT_NEAR(P_At(Compute_PY_Hybrid_Liquefied_Sand, 1, x, c.y_m / test::M_Per_In) * test::kN_m_Per_Lb_in,
                    c.p_kN_m, 1e-6 * c.p_kN_m)
            << c.y_m;
}

}  // namespace
}  // namespace torvi
