// Vuggy limestone against the bilinear criterion (Reese and Nyman 1978, in
// Reese 1997) worked by hand (US units): b = 24 in, qu = 2000 psi (su =
// 1000 psi): Ki = 2000 su = 2e6 psi up to y1 = 0.0004 b = 0.0096 in (p1 =
// 0.8 b su = 19200 lb/in), then slope 100 su up to b su = 24000 lb/in at
// y2 = 0.0576 in; beyond, the broken rock 0.5 g' b zg (0.08 pci, 120 in:
// 115.2 lb/in).
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/model_curve_fixture.hpp"
#include "soil/py_models.hpp"
#include "soil/py/vuggy_limestone.hpp"

namespace torvi {
namespace {

// The pure curve is checked without a pile or layers. At 0.03 in the second line gives 19200 + 100
// x 1000 x (0.03 - 0.0096) = 21240 lb/in.
TEST(Vuggy_Limestone_Curve, BilinearToTheStrengthThenTheBrokenRock) {
    Vuggy_Limestone_Inputs in;
    in.qu = 2000.0;
    in.b = 24.0;
    in.zg = 120.0;
    in.gamma = 0.08;
    const Vuggy_Limestone_Curve c = Vuggy_Limestone_Curve_At(in);
    EXPECT_NEAR(c.Initial_Modulus(), 2e6, 1e-6);
    EXPECT_NEAR(c.y1, 0.0096, 1e-15);
    EXPECT_NEAR(c.y2, 0.0576, 1e-12);
    EXPECT_NEAR(c.Pu(), 24000.0, 1e-9);
    EXPECT_EQ(c.p(0.0), 0.0);
    EXPECT_NEAR(c.p(0.005), 10000.0, 1e-8);
    EXPECT_NEAR(c.p(0.0096), 19200.0, 1e-8);
    EXPECT_NEAR(c.p(0.03), 21240.0, 1e-8);
    // Held a hair short of y2, because p drops from 24000 to 115.2 lb/in past the strength and
    // rounding must not tip the point over.
    EXPECT_NEAR(c.p(0.0576 * (1.0 - 1e-12)), 24000.0, 1e-6);
    EXPECT_NEAR(c.p(0.1), 115.2, 1e-9);
    // Without strength only the broken rock is left.
    in.qu = 0.0;
    const Vuggy_Limestone_Curve z = Vuggy_Limestone_Curve_At(in);
    // Zero strength leaves no second line, so y2 must fall back on y1. The 0.01 in below lies past
    // 0.0004 b = 0.0096 in, hence on the broken rock.
    EXPECT_EQ(z.y2, z.y1);
    EXPECT_NEAR(z.p(0.01), 115.2, 1e-9);
}

class Vuggy_Limestone : public test::Model_Curve_Fixture {
protected:
    // Inputs are given in US units and scaled, so both unit systems describe the same pile and
    // rock. Strength and unit weight are equal at top and bottom, which keeps them constant with
    // depth.
    void Setup_Run(int32_t units, double qu_psi = 2000.0) {
        Restart(units);
        const bool us = units == 1;
        const double f = us ? 1.0 : test::M_Per_In;
        const double s = us ? 1.0 : test::kPa_Per_Psi;
        const double g = us ? 0.08 : 0.08 * test::kN_m3_Per_Pci;
        Set_Pile(24.0 * f, 600.0 * f);
        Set_Layers({{9, 0.0, 600.0 * f, qu_psi * s, qu_psi * s, g, g}});
    }
    // Depth and deflections are in inches, so Setup_Run(1) must come first.
    static std::vector<double> p_US(const std::vector<double>& y) { return P_At(Compute_PY_Vuggy_Limestone, 1, 120.0, y); }
};

TEST_F(Vuggy_Limestone, BilinearToTheStrengthThenTheBrokenRock) {
    Setup_Run(1);
    const auto p = p_US({0.005, 0.0096, 0.03, 0.0576 * (1.0 - 1e-12), 0.1});
    EXPECT_NEAR(p[0], 10000.0, 1e-8);
    EXPECT_NEAR(p[1], 19200.0, 1e-8);
    EXPECT_NEAR(p[2], 21240.0, 1e-8);
    EXPECT_NEAR(p[3], 24000.0, 1e-8);
    EXPECT_NEAR(p[4], 115.2, 1e-8);
    // The secant p / y has no value at zero deflection, so the initial modulus must be returned
    // there.
    EXPECT_NEAR(Es_At(Compute_PY_Vuggy_Limestone, 1, 120.0, 0.0), 2e6, 1e-6);
    // The printed curve ends at b su, rising all the way.
    Set_Output_Depths({120.0});
    Compute_PY_Vuggy_Limestone(1);
    const auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[1].first, 0.0096, 1e-10);
    EXPECT_NEAR(pts[16].first, 0.0576, 1e-10);
    EXPECT_NEAR(pts[16].second, 24000.0, 1e-3);
    // The strict rise also proves that the drop to the broken rock is not printed.
    for (std::size_t k = 1; k < pts.size(); ++k) EXPECT_GT(pts[k].second, pts[k - 1].second);
    EXPECT_NEAR(Report_Value("Uniaxial compressive strength"), 2000.0, 1e-12);
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Vuggy_Limestone, MonotoneFromTheOriginAndCappedUpToTheStrength) {
    Setup_Run(1);
    // The deflections stop at 0.0575 in, short of y2 = 0.0576 in, since the fall beyond it would
    // break the monotone check.
    Expect_Monotone_Capped(P_At(Compute_PY_Vuggy_Limestone, 1, 120.0, Deflections(0.0575)), 24000.0, 0.2);
}

TEST_F(Vuggy_Limestone, StrengthWarningBelowTheLayerTop) {
    struct Case {
        double qu, x;
        int count;
    };
    // Strengths on either side of the accepted range warn once for the single node; the same 800
    // psi at the layer top must not.
    for (const Case& c : {Case{800.0, 120.0, 1}, Case{3000.0, 120.0, 1}, Case{2000.0, 120.0, 0}, Case{800.0, 0.0, 0}}) {
        Setup_Run(1, c.qu);
        P_At(Compute_PY_Vuggy_Limestone, 1, c.x, 0.01);
        EXPECT_EQ(Warnings(308), c.count) << c.qu << " at " << c.x;
    }
}

TEST_F(Vuggy_Limestone, IgnoresTheSoilMovement) {
    Setup_Run(1);
    Run_Options.ib_UseSoilMovementOne = True_Value;
    Set_Nodes({120.0}, {0.03});
    // The soil moves as far as the pile, so a curve using relative deflection would see zero
    // instead of giving 21240 lb/in.
    Soil_Movement_Data.Node_Soil_Movement(1) = 0.03;
    // An arbitrary marker that shows whether the model writes to WNode.
    Pile_Node_Data.WNode(1) = 123.0;
    Compute_PY_Vuggy_Limestone(1);
    EXPECT_NEAR(Pile_Node_Data.EsNode(1) * 0.03, 21240.0, 1e-8);
    EXPECT_EQ(Pile_Node_Data.WNode(1), 123.0);
}

TEST_F(Vuggy_Limestone, SameAnswerInSIUnits) {
    Setup_Run(1);
    // One deflection on each branch; the last also tests the conversion of unit weight and depth,
    // which set the broken rock's resistance.
    const std::vector<double> y{0.005, 0.03, 0.1};
    const auto p_us = p_US(y);
    Setup_Run(2);
    for (std::size_t k = 0; k < y.size(); ++k)
        EXPECT_NEAR(P_At(Compute_PY_Vuggy_Limestone, 1, 120.0 * test::M_Per_In, y[k] * test::M_Per_In) /
                        test::kN_m_Per_Lb_in,
                    p_us[k], 1e-7 * p_us[k]);
}

}  // namespace
}  // namespace torvi
