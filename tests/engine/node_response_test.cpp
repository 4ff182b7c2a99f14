// Node responses from the deflections, the nonlinear bending-stiffness update
// and the local equilibrium check.
#include "engine/node_response.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "solver_fixture.hpp"

namespace torvi {
namespace {

class Node_Responses : public test::Solver_Test {
protected:
    // Deflections y = phi x^2 / 2: the same curvature phi at every node.
    static void Bend_Uniformly(double phi) {
        auto& nd = Pile_Node_Data;
        const double h = nd.PileIncrement;
        for (int i = 1; i <= nd.NumNodes + 1; ++i) nd.YNode(i) = 0.5 * phi * nd.XNode(i) * nd.XNode(i);
        nd.YNode(nd.NumNodes + 1) = 0.5 * phi * (nd.XNode(nd.NumNodes) + h) * (nd.XNode(nd.NumNodes) + h);
        nd.YImagNode0 = 0.5 * phi * h * h;
        nd.YImagNodeM1 = 0.5 * phi * 4 * h * h;
    }
    // Straight-line moment-curvature curves of section 1, row t: M = slope phi
    // in kip-in from phi = 1e-6 to 1e-3.
    static void Set_Linear_Curve(int t, double thrust, double slope) {
        auto& mc = Moment_Curvature_Tables;
        mc.NumAxialThrusts = std::max(mc.NumAxialThrusts, t);
        mc.AxialThrustLoad(t) = thrust;
        mc.NumCurvPnts(1, t) = 2;
        mc.CurvatureCurve(1, t, 1) = 1e-6, mc.MomentCurve(1, t, 1) = slope * 1e-6;
        mc.CurvatureCurve(1, t, 2) = 1e-3, mc.MomentCurve(1, t, 2) = slope * 1e-3;
        mc.EICurve(1, t, 1) = slope;
    }
};

TEST_F(Node_Responses, StraightPileCarriesNothing) {
    Set_Pile(120.0, 1.0e8, 40);
    Set_Up_Case_Nodes(true, true);
    auto& nd = Pile_Node_Data;
    for (int i = 1; i <= nd.NumNodes + 1; ++i) nd.YNode(i) = 0.7;
    nd.YImagNode0 = nd.YImagNodeM1 = 0.7;
    Pile_Solution_State.i_Current_Load_Type = 1;
    Pile_Solution_State.VTip = 12.0;
    for (int i = 1; i <= nd.NumNodes; ++i) {
        Compute_Node_Responses(i);
        EXPECT_EQ(Node_Response.MAtNode, 0.0) << i;
        EXPECT_EQ(Node_Response.SlopeAtNode, 0.0) << i;
        if (i < nd.NumNodes) {
            EXPECT_EQ(Node_Response.VAtNode, 0.0) << i;
        }
    }
    EXPECT_EQ(Node_Response.VAtNode, 12.0);  // the tip carries the tip shear
    nd.YNode(40) = 0.4;
    Compute_Node_Responses(41);
    EXPECT_DOUBLE_EQ(Node_Response.SlopeAtNode, (0.7 - 0.4) / 3.0);  // backward at the tip
    EXPECT_EQ(Node_Response.MAtNode, 0.0);
}

TEST_F(Node_Responses, StressUsesTheBendingDepth) {
    Set_Pile(120.0, 1.0e8, 40);
    auto& t = Pile_Property_Table;
    t.WidthPropPoint(1) = t.WidthPropPoint(2) = 20.0;
    t.IPropPoint(1) = t.IPropPoint(2) = 1000.0;
    t.AreaPropPoint(1) = t.AreaPropPoint(2) = 50.0;
    t.EPropPoint(1) = t.EPropPoint(2) = 1.0e5;
    Set_Up_Case_Nodes(true, true);
    Bend_Uniformly(1e-4);  // M = EI phi = 1e4
    Pile_Solution_State.AxialLoadQ = -500.0;
    Node_Response.StressMaxAbs = 0.0;
    Compute_Node_Responses(5);
    EXPECT_NEAR(Node_Response.StressAtNode, 500.0 / 50.0 + 1.0e4 * 10.0 / 1000.0, 1e-9);
    EXPECT_EQ(Node_Response.StressMaxAbs, Node_Response.StressAtNode);
    // An embedded pole bends about its own diameter, not the hole's.
    auto& sec = Pile_Section_Data(1);
    sec.i_Section_Type = 11, sec.i_Elastic_Shape = 6, sec.Elas_E = 1.0e5;
    sec.Section_Diameter = 20.0, sec.Elas_Width_Top = sec.Elas_Width_Bottom = 8.0;
    sec.Elas_I_Top = sec.Elas_I_Bottom = 1000.0;
    t.Dim2PropPoint(1) = t.Dim2PropPoint(2) = 8.0;
    // The nodes of a case are set up after the properties are in place.
    Set_Up_Case_Nodes(true, true);
    Bend_Uniformly(1e-4);
    Compute_Node_Responses(5);
    EXPECT_NEAR(Node_Response.StressAtNode, 500.0 / 50.0 + 1.0e4 * 4.0 / 1000.0, 1e-9);
    // No moment of inertia in the table: no stress.
    sec.i_Section_Type = 0;
    t.IPropPoint(1) = t.IPropPoint(2) = 0.0;
    Set_Up_Case_Nodes(true, true);
    Bend_Uniformly(1e-4);
    Compute_Node_Responses(5);
    EXPECT_EQ(Node_Response.StressAtNode, 0.0);
}

TEST_F(Node_Responses, StiffnessInterpolatedBetweenThrustRows) {
    // Secant stiffnesses 1e7 and 2e7 kip-in^2 at 100 and 150 kips; in a US
    // customary run the update works in kip-in and returns lb-in^2.
    Set_Pile(120.0, 1.0e10, 40);
    Set_Up_Case_Nodes(true, true);
    Set_Linear_Curve(1, 100.0, 1.0e7);
    Set_Linear_Curve(2, 150.0, 2.0e7);
    const std::pair<double, double> cases[] = {{125.0, 1.5e10}, {100.0, 1.0e10}, {150.0, 2.0e10}};
    for (const auto& [P, EI] : cases) {
        Set_Up_Case_Nodes(true, true);
        Bend_Uniformly(1e-4);
        Update_Nonlinear_EI(P >= 150.0 ? 2 : 1, P);
        for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i) EXPECT_NEAR(Pile_Node_Data.EINode(i), EI, 1e-6 * EI) << P << " " << i;
    }
    // The moments (from the set-up stiffness) were left in kip-in.
    EXPECT_NEAR(Pile_Node_Data.MNode(5), 1.0e10 * 1e-4 / 1000.0, 1e-6);
}

TEST_F(Node_Responses, ElasticPlasticHingeAndElasticSections) {
    Set_Pile(120.0, 1.0e10, 40);
    Set_Linear_Curve(1, 0.0, 1.0e7);
    auto& sec = Pile_Section_Data(1);
    sec.i_Section_Type = 12;
    auto& nd = Pile_Node_Data;
    const double phi = 1e-4;  // elastic moment 1e10 * 1e-4 = 1e6 in-lb = 1000 kip-in
    struct Case {
        double capacity;  // in-lb
        double expected_interior, expected_tip;
    };
    const Case cases[] = {
        {2.0e6, 1.0e10, 1.0e10},           // below capacity: elastic
        {5.0e5, 5.0e5 / phi, 1.0e10},      // at the hinge: capacity over curvature; the tip has none
    };
    for (const auto& c : cases) {
        Set_Up_Case_Nodes(true, true);
        for (int i = 1; i <= nd.NumNodes; ++i) nd.MCapNode(i) = c.capacity;
        Bend_Uniformly(phi);
        Update_Nonlinear_EI(1, 0.0);
        EXPECT_NEAR(nd.EINode(10), c.expected_interior, 1e-6 * c.expected_interior) << c.capacity;
        EXPECT_EQ(nd.EINode(nd.NumNodes), c.expected_tip) << c.capacity;
    }
    // An elastic section keeps its set-up stiffness.
    sec.i_Section_Type = 11;
    Set_Up_Case_Nodes(true, true);
    Bend_Uniformly(phi);
    Update_Nonlinear_EI(1, 0.0);
    EXPECT_EQ(nd.EINode(10), 1.0e10);
}

TEST_F(Node_Responses, TopSegmentIsInEquilibrium) {
    // A beam on elastic foundation with a head shear: the segment from the
    // head to node 3 balances moments and forces up to the O(h^2) of the
    // differences.
    const double V = 10000.0;
    Set_Pile(1200.0, 1.0e10, 400);
    Set_Case(1, 1, V, 0.0);
    int32_t passes = 0;
    ASSERT_EQ(Solve_On_Constant_Soil(1000.0, passes), Case_Outcome::Converged);
    for (int i = 1; i <= 3; ++i) {
        Compute_Node_Responses(i);
        if (i < 3) Equilibrium_Check_Data.MPrevNode = Node_Response.MAtNode;
    }
    Check_Node_Equilibrium(3, 1);
    const double h = Pile_Node_Data.PileIncrement;
    EXPECT_EQ(Equilibrium_Check_Data.NodeMImbalanceMax, 3);
    EXPECT_LT(std::abs(Equilibrium_Check_Data.MImbalanceMax), 1e-3 * V * h);
    EXPECT_LT(std::abs(Equilibrium_Check_Data.FImbalanceMax), 1e-3 * V);
}

// The head shear takes node 2's moment at node 2's own stiffness, so no node
// borrows another's: whatever the sections of nodes 1 and 2, each keeps its
// stiffness through the node responses and the stiffness update.
TEST_F(Node_Responses, NodesOneAndTwoKeepTheirOwnStiffness) {
    const int32_t pairs[][2] = {{1, 11}, {11, 1}, {1, 1}, {12, 11}};
    for (const auto& types : pairs) {
        Set_Pile(120.0, 1.0e10, 40);
        Set_Up_Case_Nodes(true, true);
        Pile_Section_Data(1).i_Section_Type = types[0];
        Pile_Section_Data(2).i_Section_Type = types[1];
        auto& nd = Pile_Node_Data;
        Pile_Section_Map.i_SectionOfNode(1) = 1;
        Pile_Section_Map.i_SectionOfNode(2) = 2;
        nd.EINode(1) = 3.0e9;
        nd.EINode(2) = 7.0e9;
        Bend_Uniformly(1e-5);
        Compute_Node_Responses(1);
        Compute_Node_Responses(2);
        EXPECT_EQ(nd.EINode(1), 3.0e9) << types[0] << " over " << types[1];
        EXPECT_EQ(nd.EINode(2), 7.0e9) << types[0] << " over " << types[1];
        // The moments are each node's own stiffness times the curvature.
        EXPECT_NEAR(nd.MNode(2), 7.0e9 * 1e-5, 1e-6);
    }
}

}  // namespace
}  // namespace torvi
