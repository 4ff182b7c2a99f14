// A pile head held at a given deflection Y under a given moment M (head
// condition 4), on a long elastic pile in an elastic subgrade: the beam on an
// elastic foundation (Hetenyi) gives the two head values that the condition
// leaves free. With y0 = 2 beta V / k + 2 beta^2 M / k and
// S = -(2 beta^2 / k) (V + 2 beta M) at the head of a semi-infinite beam,
//     V = k Y / (2 beta) - beta M,    S = -beta Y - 2 beta^3 M / k.
// The passes of a case and the Newton steps that take over where they run
// out hold the moment each by a row of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/case_solution.hpp"
#include "engine/load_case_loop.hpp"
#include "engine/newton_pass.hpp"
#include "engine/node_response.hpp"
#include "winkler_pile_fixture.hpp"

namespace torvi {
namespace {

// 1/beta = 79.5 in, beta L = 15.1: the far end adds nothing measurable.
constexpr double EI = 1.0e10;  // lb-in^2
constexpr double k = 1000.0;   // lb/in^2
constexpr double L = 1200.0;   // in
constexpr int Increments = 400;

struct Head_Load {
    double Y, M;
};
// Moments of either sign, and a deflection against the moment.
const Head_Load Head_Loads[] = {{0.5, 5.0e5}, {0.5, -5.0e5}, {-0.2, 1.0e6}};

class Deflection_And_Moment_Head : public test::Winkler_Pile_Test {
protected:
    // The head of case 1 given Y and M, solved by the passes of the case.
    static void Solve_By_The_Passes(const Head_Load& h) {
        Set_Pile(L, EI, Increments);
        Set_Winkler_Soil(k);
        Set_Case(1, Head_Deflection_Moment, h.Y, h.M);
        int32_t passes = 0;
        ASSERT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged);
        Compute_Node_Responses(1);
    }
};

// The head shear and slope within the scheme's error, c (beta h)^2 of the
// larger of the two terms of each (|c| is under one here, beta h = 0.038):
// some 30 lb and 1e-5 rad, where the moment dropped from the head row would
// move the shear by beta M, 6000 lb or more.
TEST_F(Deflection_And_Moment_Head, PassesOfTheCaseGiveTheClosedForm) {
    const double beta = Beta(k, EI), bh = beta * L / Increments;
    const double tolerance = bh * bh;
    for (const Head_Load& h : Head_Loads) {
        SCOPED_TRACE(testing::Message() << "Y " << h.Y << ", M " << h.M);
        SetUp();
        Solve_By_The_Passes(h);
        const double V = k * h.Y / (2.0 * beta) - beta * h.M;
        const double S = -beta * h.Y - 2.0 * beta * beta * beta * h.M / k;
        EXPECT_EQ(Pile_Node_Data.YNode(1), h.Y);
        EXPECT_NEAR(Node_Response.MAtNode, h.M, 1e-9 * std::abs(h.M));
        const double V_terms = std::max(std::abs(k * h.Y / (2.0 * beta)), std::abs(beta * h.M));
        const double S_terms = std::max(std::abs(beta * h.Y), std::abs(2.0 * beta * beta * beta * h.M / k));
        EXPECT_NEAR(Pile_Solution_State.VHead, V, tolerance * V_terms);
        EXPECT_NEAR(Node_Response.SlopeHead, S, tolerance * S_terms);
        TearDown();
    }
    SetUp();
}

// From the answer under the deflection alone, the case given its moment:
// the Newton steps come to rest on the answer of the passes, which solve the
// same difference equations, to rounding.
TEST_F(Deflection_And_Moment_Head, NewtonStepsHoldTheMomentAsThePassesDo) {
    for (const Head_Load& h : Head_Loads) {
        SCOPED_TRACE(testing::Message() << "Y " << h.Y << ", M " << h.M);
        SetUp();
        Solve_By_The_Passes(h);
        const auto passes_answer = Pile_Node_Data.YNode;
        const double passes_y0 = Pile_Node_Data.YImagNode0;
        Solve_By_The_Passes({h.Y, 0.0});
        Set_Case(1, Head_Deflection_Moment, h.Y, h.M);
        Set_Head_Condition_Of_Case(1);
        ASSERT_TRUE(Newton_Steps_Apply());
        Newton_Steps newton;
        const int n = Pile_Node_Data.NumNodes;
        const double scale = std::abs(h.Y);
        int steps = 0;
        for (double change = scale; change > 1e-12 * scale && steps < 20; ++steps) {
            const auto before = Pile_Node_Data.YNode;
            ASSERT_TRUE(newton.Step(Iteration_Control{}));
            change = 0.0;
            for (int i = 1; i <= n; ++i) change = std::max(change, std::abs(Pile_Node_Data.YNode(i) - before(i)));
        }
        EXPECT_LT(steps, 20);
        for (int i = 1; i <= n; ++i)
            ASSERT_NEAR(Pile_Node_Data.YNode(i), passes_answer(i), 1e-9 * scale) << "node " << i;
        EXPECT_NEAR(Pile_Node_Data.YImagNode0, passes_y0, 1e-9 * scale);
        Compute_Node_Responses(1);
        EXPECT_NEAR(Node_Response.MAtNode, h.M, 1e-6 * std::abs(h.M));
        TearDown();
    }
    SetUp();
}

}  // namespace
}  // namespace torvi
