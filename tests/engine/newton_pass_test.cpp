// Newton steps of the pile solution, checked against a closed form past
// yield: a long pile with an elastic-perfectly-plastic section on a linear
// subgrade, its head held against rotation and pushed until the head yields.
// The head moment is then the plastic moment, and the pile below the head is
// a semi-infinite beam on an elastic foundation loaded by the head shear P
// and the head moment M0 = -Mp (Hetenyi):
//     y(x) = (2 beta / k) e^(-beta x) [P cos(beta x) + beta M0 (cos(beta x) - sin(beta x))],
//     beta = (k / 4 EI)^(1/4).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/case_solution.hpp"
#include "engine/load_case_loop.hpp"
#include "engine/newton_pass.hpp"
#include "engine/node_response.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "solver_fixture.hpp"

namespace torvi {
namespace {

class Newton_Pass : public test::Solver_Test {
protected:
    static constexpr double EI = 1.0e10;   // lb-in^2
    static constexpr double k = 500.0;     // lb/in^2
    static constexpr double Mp = 5.0e5;    // in-lb, about half the elastic head moment of the loads below
    static constexpr double L = 1000.0;    // in: beta L = 10.6
    static constexpr int Increments = 500;

    static double Beta() { return std::pow(k / (4.0 * EI), 0.25); }
    static double Closed_Form(double P, double x, double plastic = Mp) {
        const double b = Beta(), M0 = -plastic;
        return 2.0 * b / k * std::exp(-b * x) * (P * std::cos(b * x) + b * M0 * (std::cos(b * x) - std::sin(b * x)));
    }

    // The pile as type 12 with plastic moment Mp (or `plastic`), set up for
    // case 1 under the thrust `axial`.
    static Case_Outcome Solve(int type, double load, int32_t limit, int32_t& passes, double axial = 0.0,
                              double plastic = Mp) {
        Set_Pile(L, EI, Increments);
        Run_Options.i_Analysis_Type = Analysis_Nonlinear_EI;
        Run_Options.IterationsLimit = limit;
        Run_Options.ConvergenceTolerance = 1e-9;
        Pile_Section_Data(1).i_Section_Type = Section_Elastic_Plastic;
        auto& mc = Moment_Curvature_Tables;
        mc.NumAxialThrusts = 1;
        mc.AxialThrustLoad(1) = 0.0;
        Set_Case(1, type, load, 0.0, axial);
        Set_Up_Load_Case(1);
        for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i) Pile_Node_Data.MCapNode(i) = plastic;
        Set_Soil_Modulus(k);
        return Iterate_Load_Case(1, passes);
    }
    static double Head_Moment() {
        const auto& nd = Pile_Node_Data;
        const double h = nd.PileIncrement;
        return nd.EINode(1) * (nd.YNode(2) - 2.0 * nd.YNode(1) + nd.YImagNode0) / (h * h);
    }
};

// Pushed by a head shear and by a head deflection, well past the yield of the
// head: the head moment is the plastic moment and the deflections those of
// the beam on an elastic foundation, to the accuracy of the grid (beta h =
// 0.02). Under the head shear the ordinary passes stop short of the
// tolerance in the passes given them, and the Newton steps after them
// converge.
TEST_F(Newton_Pass, ElasticPlasticHeadMatchesTheBeamOnAnElasticFoundation) {
    const double P = 20000.0;  // lb: the elastic head moment P / 2 beta is 1.9 Mp
    const double Y = Closed_Form(P, 0.0);
    struct Step {
        int type;
        double load;
    };
    for (const Step s : {Step{Head_Shear_Slope, P}, Step{Head_Deflection_Slope, Y}}) {
        SCOPED_TRACE(s.type);
        SetUp();
        int32_t passes = 0;
        ASSERT_EQ(Solve(s.type, s.load, 30, passes), Case_Outcome::Converged);
        EXPECT_GT(passes, 15);
        EXPECT_NEAR(Head_Moment(), -Mp, 1e-6 * Mp);
        const double h = Pile_Node_Data.PileIncrement;
        for (int i : {1, 50, 100, 150}) {
            const double x = (i - 1) * h;
            EXPECT_NEAR(Pile_Node_Data.YNode(i), Closed_Form(P, x), 3e-3 * Y) << "node " << i;
        }
        // The held deflection's ordinary passes meet the tolerance at the
        // last of them; the head shear's run out, and the trace says so: the
        // passes after the fifteenth taken again as Newton steps, each with
        // its move and its share.
        if (s.type != Head_Shear_Slope) continue;
        const std::string trace = Messages();
        EXPECT_NE(trace.find("Iterations 16 to 30 did not converge: they are taken again as Newton steps from "
                             "iteration 15.\nIteration 16,"),
                  std::string::npos)
            << trace;
        EXPECT_NE(trace.find(", Newton step asking "), std::string::npos);
    }
}

// On an elastic pile in a linear soil the passes' answer is exact, so a
// Newton step from it, whose head rows are read from the pass's own, asks
// for nothing, under every head condition. A row of its own that differed
// from the pass's (the sign of a restraint, a moment taken at the wrong
// node) would ask for the gap between the two answers.
TEST_F(Newton_Pass, StepFromTheAnswerOfALinearPileAsksNothingUnderEveryHead) {
    const double P = 20000.0, Y = Closed_Form(P, 0.0);
    const struct {
        int type;
        double load1, load2;
    } heads[] = {{Head_Shear_Moment, P, 2.0e6},          {Head_Shear_Slope, P, -0.001},
                 {Head_Shear_Rotational_Stiffness, P, 1.0e8}, {Head_Deflection_Moment, Y, 2.0e6},
                 {Head_Deflection_Slope, Y, -0.001}};
    for (const auto& head : heads) {
        SCOPED_TRACE(head.type);
        SetUp();
        Set_Pile(L, EI, Increments);
        Run_Options.IterationsLimit = 100;
        Run_Options.ConvergenceTolerance = 1e-12;
        Set_Case(1, head.type, head.load1, head.load2);
        int32_t passes = 0;
        ASSERT_EQ(Solve_On_Constant_Soil(k, passes), Case_Outcome::Converged);
        Newton_Steps newton;
        ASSERT_TRUE(newton.Step(Iteration_Control{}, true));
        EXPECT_LE(newton.Full_Step(), 1e-9 * Y);
    }
}

// The path of the equilibria, followed in the held head deflection from the
// answer at one deflection past yield, reaches the next without a turn (no
// thrust), and the point it ends on is the beam on an elastic foundation
// under the head shear that holds its deflection with the plastic moment at
// the head: y(0) = (2 beta / k) (P - beta Mp). Up to P = 24000 lb the moment
// below the head stays under Mp (0.976 Mp at most), so no second hinge forms
// even where the last arc carries the path a little past the target.
TEST_F(Newton_Pass, PathPastYieldFollowsTheBeamOnAnElasticFoundation) {
    const double Y1 = Closed_Form(20000.0, 0.0), Y2 = Closed_Form(22000.0, 0.0);
    int32_t passes = 0;
    ASSERT_EQ(Solve(Head_Deflection_Slope, Y1, 30, passes), Case_Outcome::Converged);
    const std::vector<double> start = Pile_Deflections();
    Pile_Solution_State.YHead = Y2;
    Newton_Steps newton;
    const Path_Result path = newton.Follow_Path(Iteration_Control{}, start, Y1);
    ASSERT_EQ(path.end, Path_End::Reached);
    EXPECT_GE(path.points, 2);
    EXPECT_EQ(Pile_Solution_State.YHead, Y2);
    const double y = Pile_Node_Data.YNode(1);
    EXPECT_GE(y, Y2);
    EXPECT_NEAR(path.farthest, y, 1e-6 * y);
    const double b = Beta(), P = y * k / (2.0 * b) + b * Mp;
    EXPECT_LT(P, 24000.0);
    newton.Set_Secants();
    EXPECT_NEAR(Head_Moment(), -Mp, 1e-6 * Mp);
    const double h = Pile_Node_Data.PileIncrement;
    for (int i : {1, 50, 100, 150}) {
        const double x = (i - 1) * h;
        EXPECT_NEAR(Pile_Node_Data.YNode(i), Closed_Form(P, x), 3e-3 * y) << "node " << i;
    }
}

// Between two thrust rows a node's moment is that of the two rows' curves at
// its curvature, weighted by where the axial load lies between their
// thrusts. Two curves of the pile's own first stiffness, elastic up to a
// plateau (rising by a thousandth over a thousandfold curvature) of 400
// kip-in at a thrust of -300 kips (tension) and of 600 kip-in at 100 kips:
// without an axial load their weights are 1/4 and 3/4, and the law is
// elastic up to a plateau of 550 kip-in. With 30 iterations the ordinary
// passes run out at the 15th and Newton steps, on that law, solve the case:
// the head moment is 550 kip-in and the deflections those of the beam on
// an elastic foundation below a hinge of that moment (below the head the
// moment stays under 400 kip-in, on the elastic part of both curves). A
// step on either curve alone would take 400 or 600 kip-in, and one with
// the weights the wrong way round 450.
TEST_F(Newton_Pass, ThrustBetweenTwoRowsTakesTheInterpolatedCurve) {
    const double P = 20000.0, Mp_between = 5.5e5;
    Set_Pile(L, EI, Increments);
    Run_Options.i_Analysis_Type = Analysis_Nonlinear_EI;
    Run_Options.IterationsLimit = 30;
    Pile_Section_Data(1).i_Section_Type = Section_Drilled_Shaft;
    auto& mc = Moment_Curvature_Tables;
    mc.NumAxialThrusts = 2;
    const double thrust[2] = {-300.0, 100.0}, plateau[2] = {400.0, 600.0};  // kips, kip-in
    for (int t = 1; t <= 2; ++t) {
        const double Mt = plateau[t - 1], yield = Mt / (EI / 1000.0);
        const double c[3] = {1e-6, yield, 1000.0 * yield}, M[3] = {EI / 1000.0 * 1e-6, Mt, 1.001 * Mt};
        mc.AxialThrustLoad(t) = thrust[t - 1];
        mc.NumCurvPnts(1, t) = 3;
        for (int p = 1; p <= 3; ++p) {
            mc.CurvatureCurve(1, t, p) = c[p - 1];
            mc.MomentCurve(1, t, p) = M[p - 1];
        }
        mc.EICurve(1, t, 1) = M[0] / c[0];
    }
    Set_Case(1, Head_Shear_Slope, P, 0.0);
    Set_Up_Load_Case(1);
    Set_Soil_Modulus(k);
    int32_t passes = 0;
    ASSERT_EQ(Iterate_Load_Case(1, passes), Case_Outcome::Converged);
    EXPECT_NE(Messages().find("Iterations 16 to 30 did not converge: they are taken again as Newton steps from "
                              "iteration 15.\n"),
              std::string::npos);
    EXPECT_NEAR(Head_Moment(), -Mp_between, 1e-4 * Mp_between);
    const double Y = Closed_Form(P, 0.0, Mp_between);
    const double h = Pile_Node_Data.PileIncrement;
    for (int i : {1, 50, 100, 150}) {
        const double x = (i - 1) * h;
        EXPECT_NEAR(Pile_Node_Data.YNode(i), Closed_Form(P, x, Mp_between), 3e-3 * Y) << "node " << i;
    }
}

// Under a thrust Q the pile below the head is a semi-infinite beam on an
// elastic foundation under an axial load, EI y'''' + Q y'' + k y = 0
// (Hetenyi): y = e^(-a x) (A cos(b x) + B sin(b x)), with a^2 = l^2 - Q / 4EI,
// b^2 = l^2 + Q / 4EI, l^4 = k / 4EI; A and B from its head shear
// EI y'''(0) + Q y'(0) = P and either its head moment EI y''(0) = M0 (below
// a hinge) or its slope y'(0) = 0 (an elastic head held against rotation).
struct Beam_Column_On_Foundation {
    double a, b, A, B;
    Beam_Column_On_Foundation(double EI, double k, double Q, double P, bool hinge, double M0) {
        const double l2 = std::sqrt(k / (4.0 * EI));
        a = std::sqrt(l2 - Q / (4.0 * EI));
        b = std::sqrt(l2 + Q / (4.0 * EI));
        // The derivatives at x = 0 of the two terms, A's and B's.
        double dA[4], dB[4];
        Derivatives(1.0, 0.0, dA);
        Derivatives(0.0, 1.0, dB);
        const double r11 = hinge ? EI * dA[2] : dA[1], r12 = hinge ? EI * dB[2] : dB[1];
        const double c1 = hinge ? M0 : 0.0;
        const double r21 = EI * dA[3] + Q * dA[1], r22 = EI * dB[3] + Q * dB[1];
        const double det = r11 * r22 - r12 * r21;
        A = (c1 * r22 - r12 * P) / det;
        B = (r11 * P - r21 * c1) / det;
    }
    // d/dx of e^(-a x) (C cos + S sin) is e^(-a x) ((-a C + b S) cos + (-b C - a S) sin).
    void Derivatives(double C, double S, double d[4]) const {
        for (int n = 0; n < 4; ++n) {
            d[n] = C;
            const double c = -a * C + b * S, s = -b * C - a * S;
            C = c;
            S = s;
        }
    }
    double Y(double x) const { return std::exp(-a * x) * (A * std::cos(b * x) + B * std::sin(b * x)); }
    double Slope_Below_Head() const { return -a * A + b * B; }
};

// A head held against rotation at the deflection of a head shear P, under
// a thrust of a fifth of the foundation's buckling load 2 (k EI)^(1/2): the
// reported head shear is P within 0.1 %, and the deflections those of the
// closed form, for an elastic head and for one past yield. Past yield the
// head moment is the plastic moment (below the head the moment reaches
// 0.98 Mp, so no second hinge forms) and the hinge turns the pile below it
// by y'(0): the thrust times that slope is part of the head shear, and the
// thrust times the slope held (nothing) would give a shear 27 % above P.
TEST_F(Newton_Pass, HeldHeadUnderAThrustTakesTheShearOfTheBeamColumn) {
    const double Q = 0.2 * 2.0 * std::sqrt(k * EI), P = 16000.0;
    for (const bool yielded : {false, true}) {
        SCOPED_TRACE(yielded ? "past yield" : "elastic");
        SetUp();
        const Beam_Column_On_Foundation f(EI, k, Q, P, yielded, -Mp);
        const double Y = f.Y(0.0);
        if (yielded) {
            ASSERT_GT(Q * std::abs(f.Slope_Below_Head()), 0.2 * P);
        }
        int32_t passes = 0;
        ASSERT_EQ(Solve(Head_Deflection_Slope, Y, 500, passes, Q, yielded ? Mp : 1e3 * Mp), Case_Outcome::Converged);
        EXPECT_LT(passes, 500);
        if (yielded) {
            EXPECT_NEAR(Head_Moment(), -Mp, 1e-6 * Mp);
        }
        const double h = Pile_Node_Data.PileIncrement;
        for (int i : {1, 50, 100, 150}) {
            const double x = (i - 1) * h;
            EXPECT_NEAR(Pile_Node_Data.YNode(i), f.Y(x), 3e-3 * Y) << "node " << i;
        }
        Compute_Node_Responses(1);
        EXPECT_NEAR(Node_Response.VAtNode, P, 1e-3 * P);
    }
}

}  // namespace
}  // namespace torvi
