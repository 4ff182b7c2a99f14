// User-input p-y curves: reproduced exactly at their points, linear between
// them and flat beyond the last, and linear in depth between the top and the
// bottom curve of the layer.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "soil/py/py_fixture.hpp"
#include "soil/py_models.hpp"
#include "soil/py/user_py_curves.hpp"
#include "soil/py_common.hpp"

namespace torvi {
namespace {

// The layer's two curves at 0 and 240 in, read at xp along the pile.
User_PY_Inputs Two_Curves(double xp) {
    User_PY_Inputs in;
    in.top = {{0.0, 0.5, 2.0}, {0.0, 100.0, 200.0}};
    in.bottom = {{0.0, 0.5, 2.0}, {0.0, 300.0, 600.0}};
    in.x_top = 0.0, in.x_bottom = 240.0, in.xp = xp;
    return in;
}

TEST(User_PY_Curve, InterpolatedAlongEachCurveThenInDepth) {
    // A quarter of the way down: 0.75 of the top curve and 0.25 of the bottom one.
    const User_PY_Curve c = User_PY_Curve_At(Two_Curves(60.0));
    EXPECT_DOUBLE_EQ(c.p(0.5), 0.75 * 100.0 + 0.25 * 300.0);
    EXPECT_DOUBLE_EQ(c.p(1.25), 0.75 * 150.0 + 0.25 * 450.0);
    EXPECT_DOUBLE_EQ(c.p(5.0), 0.75 * 200.0 + 0.25 * 600.0);  // flat beyond the last points
    EXPECT_DOUBLE_EQ(c.Pu(), 300.0);
    EXPECT_DOUBLE_EQ(c.Initial_Modulus(), 0.75 * 200.0 + 0.25 * 600.0);  // secants at the second points
    EXPECT_EQ(c.Small_Deflection(), LimitingDeflection);
    // Outside the two curve depths: no resistance.
    const User_PY_Curve below = User_PY_Curve_At(Two_Curves(241.0));
    EXPECT_EQ(below.p(1.0), 0.0);
    EXPECT_EQ(below.Initial_Modulus(), 0.0);
}

TEST(User_PY_Curve, CurvesOfOneOrNoPoints) {
    User_PY_Inputs in = Two_Curves(120.0);
    in.top = {{0.3}, {50.0}};  // one point: its p at every deflection, no initial slope
    in.bottom = {};            // none: no resistance
    const User_PY_Curve c = User_PY_Curve_At(in);
    EXPECT_DOUBLE_EQ(c.p(0.1), 25.0);
    EXPECT_DOUBLE_EQ(c.p(3.0), 25.0);
    EXPECT_EQ(c.Initial_Modulus(), 0.0);
    // Both curves at one depth: the top one.
    in = Two_Curves(100.0);
    in.x_bottom = in.x_top = 100.0;
    EXPECT_DOUBLE_EQ(User_PY_Curve_At(in).p(1.25), 150.0);
}

class User_Curves : public test::PY_Fixture {
protected:
    void SetUp() override {
        PY_Fixture::SetUp();
        Set_Pile(20.0, 240.0);
        Set_Layers({{14, 0.0, 240.0}});
        Set_Curve(1, 0.0, {{0.0, 0.0}, {0.5, 100.0}, {2.0, 200.0}});
        Set_Curve(2, 240.0, {{0.0, 0.0}, {0.5, 300.0}, {2.0, 600.0}});
    }
    static void Set_Curve(int j, double depth, const std::vector<std::pair<double, double>>& points) {
        auto& c = User_PY_Curve_Data;
        c.X_User_PY_Curve(j) = depth;
        c.Num_User_PY_Points(j) = static_cast<int32_t>(points.size());
        int i = 0;
        for (const auto& [y, p] : points) ++i, c.User_PY_y(j, i) = y, c.User_PY_p(j, i) = p;
    }
    // p at one node: the secant modulus times the deflection.
    static double P_At(double depth, double y) {
        Set_Nodes({depth}, {y});
        Compute_PY_User_Curves(1);
        return Pile_Node_Data.EsNode(1) * y;
    }
};

TEST_F(User_Curves, PointsExactlyAndLinearBetween) {
    EXPECT_EQ(P_At(0.0, 0.5), 100.0);
    EXPECT_EQ(P_At(0.0, 2.0), 200.0);
    EXPECT_DOUBLE_EQ(P_At(0.0, 1.25), 150.0);
    EXPECT_DOUBLE_EQ(P_At(0.0, 0.25), 50.0);
    EXPECT_EQ(P_At(0.0, 4.0), 200.0);  // flat beyond the last point
    EXPECT_EQ(P_At(240.0, 0.5), 300.0);
    // Halfway down: halfway between the two curves at the same deflection.
    EXPECT_DOUBLE_EQ(P_At(120.0, 0.5), 200.0);
    EXPECT_DOUBLE_EQ(P_At(60.0, 1.25), 150.0 + 0.25 * (450.0 - 150.0));
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(User_Curves, FirstPointAndTwoPointCurves) {
    Set_Curve(1, 0.0, {{0.2, 40.0}, {1.0, 100.0}});
    Set_Curve(2, 240.0, {{0.2, 40.0}, {1.0, 100.0}});
    EXPECT_EQ(P_At(0.0, 0.2), 40.0);
    EXPECT_DOUBLE_EQ(P_At(100.0, 0.6), 70.0);  // equal curves: the same p at every depth
    EXPECT_DOUBLE_EQ(P_At(200.0, 0.6), 70.0);
    EXPECT_EQ(P_At(200.0, 3.0), 100.0);
}

TEST_F(User_Curves, SmallDeflectionTakesTheInitialSlopesWithoutMultipliers) {
    Run_Options.ib_UsePYModifiers = True_Value;
    auto& t = PY_Multiplier_Table;
    t.Num_PY_Multipliers = 2;
    t.X_PY_Multiplier(1) = 0.0, t.X_PY_Multiplier(2) = 240.0;
    t.PMult_Table(1) = t.PMult_Table(2) = 0.5;
    t.YMult_Table(1) = t.YMult_Table(2) = 2.0;
    Set_Nodes({120.0}, {0.0});
    Compute_PY_User_Curves(1);
    EXPECT_DOUBLE_EQ(Pile_Node_Data.EsNode(1), 400.0);  // (100 / 0.5 + 300 / 0.5) / 2
    Set_Nodes({120.0}, {2.0});
    Compute_PY_User_Curves(1);
    // y / ym = 1.0: halfway between the two curves' p at 1.0, times pm, over ym (y / ym).
    const double p_mid = (100.0 + 100.0 * 0.5 / 1.5 + 300.0 + 300.0 * 0.5 / 1.5) / 2.0;
    EXPECT_DOUBLE_EQ(Pile_Node_Data.EsNode(1), 0.5 * p_mid / 2.0);
    // Outside the two curve depths: no resistance.
    Set_Nodes({250.0}, {0.0});
    Compute_PY_User_Curves(1);
    EXPECT_EQ(Pile_Node_Data.EsNode(1), 0.0);
}

TEST_F(User_Curves, ReportPointsAreFractionsOfTheWidth) {
    Set_Nodes({0.0, 240.0});
    Set_Output_Depths({120.0});
    Compute_PY_User_Curves(1);
    const std::string r = Report();
    EXPECT_EQ(r.substr(0, 65), "\n\np-y Curve Computed by Interpolation Between User-input Curves\n\n");
    EXPECT_NE(r.find("Pile diameter" + std::string(42, ' ') + "=       20.000 in\n"), std::string::npos);
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(104), "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 1");
    // Point 2 at 0.0002 b = 0.004 in: p = 400 x 0.004; point 17 at 0.1 b = 2 in.
    EXPECT_EQ(plot[2].substr(0, 30), "  4.0000000E-03  1.6000000E+00");
    EXPECT_EQ(plot[17].substr(0, 30), "  2.0000000E+00  4.0000000E+02");
    EXPECT_EQ(plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for user-input p-y curve");
}

}  // namespace
}  // namespace torvi
