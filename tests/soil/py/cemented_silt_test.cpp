// Cemented silt (c-phi soil, Reese and Van Impe 2001) worked by hand (US
// units, static, level ground): b = 24 in, c = 1500 psf, phi = 32 degrees,
// g' = 0.07 pci, k from the default table 500 + 90 = 590 pci; 60 in below
// the ground (z / b = 2.5: A = 1.23):
//   pu,phi = min(Pst, Psd) = min(871.98892, 3710.85084) lb/in (Reese sand),
//   pu,c = min(c b (3 + g' z / c + 0.5 z / b), 9 c b) = 1163.3 lb/in,
//   pm = 1.5 pu,phi + pu,c = 2471.28338, pu = A pu,phi + pu,c = 2235.84637,
//   a type 1 curve: k z y to yk = 0.0604464 in, the parabola C y^(1/n)
//   (n = 13.1207249, C = 2650.03535) to b/60, straight to pu at 3b/80.
#include "soil/py/cemented_silt.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/model_curve_fixture.hpp"
#include "soil/py_models.hpp"

namespace torvi {
namespace {

constexpr double c_psi = 1500.0 / 144.0;
constexpr double pm = 2471.2833830983427;
constexpr double pu = 2235.8463741406413;
constexpr double Pi = 3.141592653589793;

class Cemented_Silt : public test::Model_Curve_Fixture {
protected:
    // Cemented silt from the ground at the pile head, or under 60 in of sand
    // with no cohesion at its top.
    void Setup_Run(int32_t units, bool under_sand = false) {
        Restart(units);
        const bool us = units == 1;
        const double f = us ? 1.0 : test::M_Per_In;
        const double s = us ? 1.0 : test::kPa_Per_Psi;
        const double g = us ? 0.07 : 0.07 * test::kN_m3_Per_Pci;
        Set_Pile(24.0 * f, 600.0 * f);
        if (under_sand)
            Set_Layers({{5, 0.0, 60.0 * f, 0, 0, g, g}, {11, 60.0 * f, 600.0 * f, 0.0, c_psi * s, g, g}});
        else
            Set_Layers({{11, 0.0, 600.0 * f, c_psi * s, c_psi * s, g, g}});
        const int n = under_sand ? 4 : 2;
        for (int j = 1; j <= n; ++j) Soil_Property_Profile.Phi_Profile(j) = 32.0;
    }
    static double p_US(double x, double y, int32_t l = 1) { return P_At(Compute_PY_Cemented_Silt, l, x, y); }
};

// The soil of the worked example at 60 in as the pure curve takes it.
Cemented_Silt_Inputs At_60(double k = 590.0) {
    return {.zg = 60.0, .z = 60.0, .b = 24.0, .c = c_psi, .phi = 32.0 * Pi / 180.0, .gamma = 0.07, .k = k};
}

TEST_F(Cemented_Silt, UltimateResistanceWithItsCohesivePart) {
    const Cemented_Silt_Curve c = Cemented_Silt_Curve_At(At_60());
    EXPECT_NEAR(c.A, 1.23, 1e-12);
    EXPECT_NEAR(c.ps, 871.9889220655621, 1e-8);
    EXPECT_NEAR(c.pc, 1163.3, 1e-9);
    EXPECT_EQ(c.type, 1);
    EXPECT_NEAR(c.n, 13.1207249, 1e-6);
    EXPECT_NEAR(c.C, 2650.03535, 1e-5);
    EXPECT_NEAR(c.y_k, 0.06044636158191264, 1e-9);
    EXPECT_NEAR(c.p(0.01), 590.0 * 60.0 * 0.01, 1e-9);
    EXPECT_NEAR(c.p(0.3), 2417.688281938922, 1e-8);  // parabola
    EXPECT_NEAR(c.p(0.4), pm, 1e-8);                 // b/60
    EXPECT_NEAR(c.p(0.5), 2424.1959813068024, 1e-8);
    EXPECT_NEAR(c.p(0.9), pu, 1e-8);  // 3b/80 and beyond: A pu,phi + pu,c
    EXPECT_NEAR(c.p(5.0), pu, 1e-8);
    EXPECT_NEAR(c.Pu(), pm, 1e-8);  // the curve softens from pm
    EXPECT_DOUBLE_EQ(c.Initial_Modulus(), 590.0 * 60.0);
    // No cohesion: no cohesive part, pu = A pu,phi.
    Cemented_Silt_Inputs in = At_60();
    in.c = 0.0;
    const Cemented_Silt_Curve f = Cemented_Silt_Curve_At(in);
    EXPECT_EQ(f.pc, 0.0);
    EXPECT_NEAR(f.p_u, 1.23 * 871.9889220655621, 1e-8);

    Setup_Run(1);
    EXPECT_NEAR(p_US(60.0, 0.3), 2417.688281938922, 1e-8);
    Set_Output_Depths({60.0});
    Compute_PY_Cemented_Silt(1);
    EXPECT_NEAR(Report_Value("Pu,phi"), 871.989, 1e-12);
    EXPECT_NEAR(Report_Value("Pu,c"), 1163.3, 1e-12);
    EXPECT_NEAR(Report_Value("Pu = A Pu,phi + Pu,c"), 2235.846, 1e-12);
    EXPECT_NEAR(Report_Value("k (interp. from input)"), 590.0, 1e-12);
    EXPECT_TRUE(Report_Has("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu."));
    const auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[1].first, 0.06044636158191264, 1e-9);
    EXPECT_NEAR(pts[14].second, pm, 1e-3);
    EXPECT_NEAR(pts[16].first, 1.05 * 0.9, 1e-9);
    EXPECT_NEAR(pts[16].second, pu, 1e-3);
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Cemented_Silt, ShapeByTheInitialLine) {
    // k = 80 pci: the line 4800 y meets the line from (b/60, pm) to (3b/80,
    // pu), of slope m = -470.874, at y1 = 0.504591 in past b/60: tri-linear,
    // highest at p1 = 2422.034.
    const Cemented_Silt_Curve tri = Cemented_Silt_Curve_At(At_60(80.0));
    EXPECT_EQ(tri.type, 2);
    EXPECT_NEAR(tri.m, -470.8740179, 1e-6);
    EXPECT_NEAR(tri.y_1, 0.5045905065, 1e-9);
    EXPECT_NEAR(tri.p(0.3), 1440.0, 1e-9);
    EXPECT_NEAR(tri.p(0.7), 2330.0211777, 1e-6);
    EXPECT_NEAR(tri.Pu(), 2422.0344311, 1e-6);
    EXPECT_NEAR(tri.p(2.0), pu, 1e-8);
    // k = 1 pci: the line 60 y reaches pu only at 37.264 in, past 3b/80: bi-linear.
    const Cemented_Silt_Curve bi = Cemented_Silt_Curve_At(At_60(1.0));
    EXPECT_EQ(bi.type, 3);
    EXPECT_NEAR(bi.y_2, 37.2641062, 1e-6);
    EXPECT_NEAR(bi.p(0.7), 42.0, 1e-9);
    EXPECT_NEAR(bi.p(40.0), pu, 1e-8);
    EXPECT_NEAR(bi.Pu(), pu, 1e-8);
}

TEST_F(Cemented_Silt, SlopeFactorOfTheCohesivePart) {
    // Np = 3 + g' z / c + J z / b = 4.6532; on a 10 degree slope c b Np = 1163.3
    // becomes 1163.3 / (1 + tan 10) = 988.926 pushing with the slope's sign,
    // 1163.3 / (1 - tan 10) = 1412.332 against it (below 9 c b = 2250).
    Cemented_Silt_Inputs in = At_60();
    in.slope = 10.0 * Pi / 180.0;
    in.y = 0.1;
    EXPECT_NEAR(Cemented_Silt_Curve_At(in).pc, 988.9257146, 1e-6);
    in.y = -0.1;
    EXPECT_NEAR(Cemented_Silt_Curve_At(in).pc, 1412.3322881, 1e-6);
}

TEST_F(Cemented_Silt, DefaultModulusBySoilAndLoading) {
    Setup_Run(1);
    EXPECT_NEAR(Es_At(Compute_PY_Cemented_Silt, 1, 60.0, 0.0), 590.0 * 60.0, 1e-9);
    Run_Options.ib_LoadingCyclic = True_Value;
    EXPECT_NEAR(Es_At(Compute_PY_Cemented_Silt, 1, 60.0, 0.0), 290.0 * 60.0, 1e-9);
    // A given k with no bottom value holds through the layer.
    Setup_Run(1);
    Soil_Layer_Data.Subgrade_k_Top(1) = 1000.0;
    EXPECT_NEAR(Es_At(Compute_PY_Cemented_Silt, 1, 60.0, 0.0), 1000.0 * 60.0, 1e-9);
    EXPECT_EQ(Soil_Layer_Data.Subgrade_k_Bottom(1), 1000.0);
}

TEST_F(Cemented_Silt, NoCohesionAtTheLayerTopNoCohesivePart) {
    Setup_Run(1, true);
    // At the top of the silt under sand the cohesion is 0: pu = A pu,phi
    // (1072.546 lb/in), finite everywhere.
    const auto p = P_At(Compute_PY_Cemented_Silt, 2, 60.0, {0.0, 0.01, 0.4, 5.0});
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(std::isfinite(Pile_Node_Data.EsNode(i))) << i;
    EXPECT_NEAR(p[3], 1.23 * 871.9889220655621, 1e-8);
    EXPECT_NEAR(p[2], 1.5 * 871.9889220655621, 1e-8);
    EXPECT_EQ(Error_Code(), 0);
    // Just below the top no cohesion is an input error.
    Soil_Property_Profile.Cu_Profile(4) = 0.0;
    p_US(61.0, 0.01, 2);
    EXPECT_EQ(Error_Code(), 148);
    for (const std::string& text : {Report(), Messages()})
        EXPECT_NE(text.find("**** Input Data Error No. 48 ****\n\n"
                            "Problem:  A negative or zero value of cohesion was input for Layer 2,\n"
                            "          a soil defined as cemented silt.\n\n"
                            "          Layer = 2, Depth = 61.000 in, c = 0.0000 psi\n"),
                  std::string::npos);
}

TEST_F(Cemented_Silt, GroundSlopeAgainstTheFrictionAngle) {
    // Steeper than the friction angle: runtime error 23.
    Setup_Run(1);
    Pile_Geometry_Data.EffectiveSlope = 33.0 * Pi / 180.0;
    p_US(60.0, 0.01);
    EXPECT_EQ(Error_Code(), 223);
    // As steep as the friction angle where there is no cohesion: input error 11.
    Setup_Run(1, true);
    Pile_Geometry_Data.EffectiveSlope = 32.0 * Pi / 180.0;
    p_US(60.0, 0.01, 2);
    EXPECT_EQ(Error_Code(), 111);
    // With cohesion the same slope is accepted.
    Setup_Run(1);
    Pile_Geometry_Data.EffectiveSlope = 32.0 * Pi / 180.0;
    EXPECT_TRUE(std::isfinite(p_US(60.0, 0.01)));
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Cemented_Silt, MonotoneWhereAExceedsOnePointFiveAndCappedEverywhere) {
    Setup_Run(1);
    // z / b = 1: A = 2.11, pu above pm, a rising curve.
    Expect_Monotone_Capped(P_At(Compute_PY_Cemented_Silt, 1, 24.0, Deflections(5.0)),
                           P_At(Compute_PY_Cemented_Silt, 1, 24.0, 50.0), 0.1);
    // Deeper the curve softens from pm to pu, never above pm.
    for (double p : P_At(Compute_PY_Cemented_Silt, 1, 60.0, Deflections(5.0))) EXPECT_LE(p, pm * (1 + 1e-12));
}

TEST_F(Cemented_Silt, SameAnswerInSIUnits) {
    Setup_Run(1);
    const std::vector<double> y{0.01, 0.3, 0.5, 5.0};
    const auto p_us = P_At(Compute_PY_Cemented_Silt, 1, 60.0, y);
    Setup_Run(2);
    for (std::size_t k = 0; k < y.size(); ++k)
        EXPECT_NEAR(
            P_At(Compute_PY_Cemented_Silt, 1, 60.0 * test::M_Per_In, y[k] * test::M_Per_In) / test::kN_m_Per_Lb_in,
            p_us[k], 1e-6 * p_us[k])
            << y[k];
}

}  // namespace
}  // namespace torvi
