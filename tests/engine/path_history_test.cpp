// A hinge keeps its rotation along a pushover path: a node whose largest
// curvature lies past the peak of its section's curve unloads on the secant
// at that curvature; a node that never passed its peak keeps its own law.
#include <gtest/gtest.h>

#include "engine/model/codes.hpp"
#include "engine/node_grid.hpp"
#include "engine/node_response.hpp"
#include "engine/path_history.hpp"
#include "solver_fixture.hpp"

namespace torvi {
namespace {

class Path_History_Law : public test::Solver_Test {
protected:
    static constexpr double EI = 1.0e10;  // lb-in^2
    // A curve that rises to 150 kip-in at 2E-5 /in and stays there: its peak
    // is that point, the first that carries its largest moment.
    void Set_Flat_Topped_Pile() {
        Set_Pile(600.0, EI, 100);
        Set_Curve_Of_Section_1({1e-5, 2e-5, 4e-5}, {100.0, 150.0, 150.0});
        Set_Up_Case_Nodes(true, true);
    }
    // Deflections of uniform curvature a: every node bends alike.
    static void Bend(double a) {
        auto& nd = Pile_Node_Data;
        const double h = nd.PileIncrement;
        nd.YImagNode0 = 0.5 * a * h * h;
        for (int i = 1; i <= nd.NumNodes + 1; ++i) nd.YNode(i) = 0.5 * a * nd.XNode(i) * nd.XNode(i);
    }
};

// The largest curvature a node reached, the curvature it has now, and its
// stiffness by hand (lb-in^2), 0 where it follows its curve:
// - short of the peak (125 kip-in at 1.5E-5 /in) it unloads down its curve;
// - past it, at 3E-5 /in on the flat top (150 kip-in), below that curvature
//   it bends on 150,000 / 3E-5 = 5E9 lb-in^2;
// - beyond its largest curvature it loads on its curve again.
TEST_F(Path_History_Law, AHingeUnloadsOnTheSecantAtItsLargestCurvature) {
    const struct {
        double most, now, secant;
    } cases[] = {{1.5e-5, 1.0e-5, 0.0}, {3e-5, 1.0e-5, 5e9}, {3e-5, 2.5e-5, 5e9}, {3e-5, 3.5e-5, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.most);
        SCOPED_TRACE(c.now);
        SetUp();
        Set_Flat_Topped_Pile();
        Path_History.On = 1;
        Start_Path_History();
        Bend(c.most);
        Note_Path_History();
        const int i = Pile_Node_Data.NumNodes / 2;
        EXPECT_NEAR(Path_History.MostCurvature(i), c.most, 1e-9 * c.most);
        EXPECT_NEAR(Hinge_Secant(i, c.now), c.secant, 1e-6 * c.secant);
        // The stiffness update asks the same law.
        Bend(c.now);
        Set_Up_Case_Nodes(true, true);
        Update_Nonlinear_EI(1, 0.0);
        const double curve = c.now <= 2e-5 ? (100.0 + 50.0 * (c.now - 1e-5) / 1e-5) * 1000.0 / c.now
                                           : 150.0 * 1000.0 / c.now;
        const double expected = c.secant > 0.0 ? c.secant : curve;
        EXPECT_NEAR(Pile_Node_Data.EINode(i), expected, 1e-6 * expected);
        // Without a path, or from the start of a head condition, the node
        // has its own law.
        Start_Path_History();
        EXPECT_EQ(Hinge_Secant(i, c.now), 0.0);
        TearDown();
    }
}

// Outside a pushover path nothing is remembered: load cases keep the law.
TEST_F(Path_History_Law, NoPathNoHistory) {
    Set_Flat_Topped_Pile();
    Path_History.On = 0;
    Bend(3e-5);
    Note_Path_History();
    const int i = Pile_Node_Data.NumNodes / 2;
    EXPECT_EQ(Path_History.MostCurvature(i), 0.0);
    EXPECT_EQ(Hinge_Secant(i, 1e-5), 0.0);
}

}  // namespace
}  // namespace torvi
