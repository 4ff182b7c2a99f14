// The tangent pass: a Newton step of the pile solution on the straight
// pieces of the moment-curvature curves, checked against the ordinary
// (secant) pass, whose answer it must reach and leave where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/case_solution.hpp"
#include "engine/fd_solution.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/tangent_pass.hpp"
#include "section/bending_stiffness.hpp"
#include "solver_fixture.hpp"

namespace torvi {
namespace {

class Tangent_Pass : public test::Solver_Test {
protected:
    static constexpr double EI = 1.0e10;  // lb-in^2
    static constexpr double k = 500.0;    // lb/in^2
    // A concave curve M = Mu (1 - exp(-phi / phi0)) through seven points
    // (kip-in, 1/in), its first stiffness Mu / phi0 that of the pile, so that
    // every segment rises and the moment eases towards Mu.
    void Set_Curved_Pile() {
        Set_Pile(600.0, EI, 100);
        const double Mu = 400.0, phi0 = Mu / (EI / 1000.0);
        const std::vector<double> c = {1e-6, 2e-5, 4e-5, 8e-5, 1.6e-4, 3.2e-4, 6.4e-4};
        std::vector<double> M;
        for (const double phi : c) M.push_back(Mu * (1.0 - std::exp(-phi / phi0)));
        Set_Curve_Of_Section_1(c, M);
    }
    static double Largest_Deflection() {
        double y = 0.0;
        for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i) y = std::max(y, std::abs(Pile_Node_Data.YNode(i)));
        return y;
    }
};

struct Head_Case {
    int type;
    double load1, load2;
};
// Loads that take the largest moment to about two thirds of Mu, where the
// curve has softened to a third of its first stiffness (by the elastic pile
// on a Winkler bed: M = 0.32 V / beta with a free head, V / (2 beta) fixed).
// A head moment of half Mu, either way, puts the head node on a piece of its
// curve that does not pass through the origin, so that the pass must take
// that piece's constant moment off the moment it imposes.
const Head_Case Head_Cases[] = {
    {Head_Shear_Moment, 9000.0, 0.0},  {Head_Shear_Slope, 6000.0, 0.0},
    {Head_Shear_Rotational_Stiffness, 7000.0, 1.0e9}, {Head_Deflection_Moment, 0.35, 0.0},
    {Head_Deflection_Moment, 0.35, 2.0e5}, {Head_Deflection_Moment, 0.2, -2.0e5},
    {Head_Deflection_Slope, 0.12, 0.0},
};

// From a state the ordinary passes have brought near, one tangent pass puts
// every node on the piece of its curve that it ends on, and the piecewise
// linear balance is then solved exactly: the next tangent pass moves nothing,
// and an ordinary pass from there (the secant of every node at its
// curvature) moves nothing either. Under a rotational restraint the head node
// keeps its secant and the passes converge at the rate it allows.
TEST_F(Tangent_Pass, ConvergesOnTheSecantAnswer) {
    for (const Head_Case& h : Head_Cases) {
        SCOPED_TRACE(h.type);
        SetUp();
        Set_Curved_Pile();
        Run_Options.ConvergenceTolerance = 1e-3;
        Set_Case(1, h.type, h.load1, h.load2);
        int32_t passes = 0;
        ASSERT_EQ(Solve_On_Constant_Soil(k, passes), Case_Outcome::Converged);
        // The updates before the tangent passes keep the pieces they take.
        PY_Depth_Work.Keep_EI_Pieces = true;
        Update_Bending_Stiffness_For_Case();
        const double scale = Largest_Deflection();
        Array1<double, NodeSlots> moments;
        double steps[6] = {};
        for (int q = 0; q < 6; ++q) {
            const auto before = Pile_Node_Data.YNode;
            ASSERT_TRUE(Solve_Tangent_Pass(passes + 1 + q, 1, 0.0, moments));
            Update_Bending_Stiffness_For_Case();
            for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i)
                steps[q] = std::max(steps[q], std::abs(Pile_Node_Data.YNode(i) - before(i)));
        }
        Solve_Pile_Deflections(passes + 7);
        const double ordinary = Pile_Solution_State.DYMax;
        if (h.type == Head_Shear_Rotational_Stiffness) {
            EXPECT_LT(steps[5], 0.2 * steps[0]);
            EXPECT_LT(ordinary, steps[0]);
        } else {
            EXPECT_GT(steps[0], 1e-6 * scale);  // the ordinary passes had stopped short
            EXPECT_LT(steps[1], 1e-12 * scale);
            EXPECT_LT(ordinary, 1e-11 * scale);
        }
        TearDown();
    }
}

}  // namespace
}  // namespace torvi
