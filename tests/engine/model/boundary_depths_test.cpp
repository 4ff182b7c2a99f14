// A node on a boundary, within a small fraction of the node spacing: a layer
// top (the node goes to the layer below and takes the soil of the
// interface), a section end (the node goes to the section above), a p-y
// output depth on a layer top, and a step of the p-multipliers and of the
// soil movement.
#include "engine/model/boundary_depths.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "soil/node_layers.hpp"
#include "soil/py/user_py_curves.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {
namespace {

// 21 nodes 6 in apart; node 11 at 60 in. The boundary tolerance is then
// 1e-4 x 6 = 6e-4 in.
constexpr double H = 6.0, Tol = 6.0e-4, Node_11 = 60.0;

class Boundary_Depths : public ::testing::Test {
protected:
    void SetUp() override {
        Unit_Stream(Unit::Report).Open_Memory();
        Reset_Grid();
    }
    void TearDown() override { Close_Run_Units(); }
    static void Reset_Grid() {
        Reset_All_Records();
        auto& nd = Pile_Node_Data;
        nd.NumNodes = 21;
        nd.PileIncrement = H;
        for (int i = 1; i <= 21; ++i) nd.XNode(i) = nd.XVertNode(i) = H * (i - 1);
        Pile_Geometry_Data.PileLength = 120.0;
    }

    // Two layers meeting at depth b; friction angle 30 above, 40 below.
    static void Set_Layers(double b) {
        auto& soil = Soil_Layer_Data;
        soil.i_Number_of_Layers = 2;
        soil.XLayerTop(1) = 0.0, soil.XLayerBottom(1) = b;
        soil.XLayerTop(2) = b, soil.XLayerBottom(2) = 120.0;
        auto& p = Soil_Property_Profile;
        p.Num_Profile_Points = 4;
        const double x[] = {0.0, b, b, 120.0}, phi[] = {30.0, 30.0, 40.0, 40.0};
        for (int j = 1; j <= 4; ++j) p.X_Profile(j) = x[j - 1], p.Phi_Profile(j) = phi[j - 1];
    }
    // Two sections meeting at depth b, 24 in wide above, 36 in below.
    static void Set_Sections(double b) {
        Pile_Section_Map.i_Number_of_Sections = 2;
        auto& t = Pile_Property_Table;
        t.NumPropPoints = 4;
        const double x[] = {0.0, b, b, 120.0}, w[] = {24.0, 24.0, 36.0, 36.0};
        for (int k = 1; k <= 4; ++k) t.XPropPoint(k) = x[k - 1], t.WidthPropPoint(k) = w[k - 1];
    }
    // p-multiplier 1 above a step at depth b, 0.5 below it.
    static void Set_Multiplier_Step(double b) {
        Run_Options.ib_UsePYModifiers = -1;
        auto& t = PY_Multiplier_Table;
        t.Num_PY_Multipliers = 4;
        const double x[] = {0.0, b, b, 120.0}, m[] = {1.0, 1.0, 0.5, 0.5};
        for (int k = 1; k <= 4; ++k) t.X_PY_Multiplier(k) = x[k - 1], t.PMult_Table(k) = m[k - 1];
    }
    // Soil movement 1 above a step at depth b, 3 below it.
    static void Set_Movement_Step(double b) {
        auto& sm = Soil_Movement_Data;
        sm.Num_Soil_Movement_Points(0) = 4;
        const double x[] = {0.0, b, b, 120.0}, m[] = {1.0, 1.0, 3.0, 3.0};
        for (int p = 1; p <= 4; ++p) sm.X_Soil_Movement(p, 0) = x[p - 1], sm.Soil_Movement(p, 0) = m[p - 1];
    }
};

struct Boundary_Case {
    const char* name;
    double offset;       // boundary depth minus the node depth
    int layer;           // layer of node 11
    double station;      // soil depth of node 11
    double phi;          // friction angle there
    int section;         // section of node 11
    double width;        // pile width there
    int output_layer;    // layer of an output depth at 60 in
    double multiplier;   // p-multiplier at node 11
    double movement;     // soil movement there
};

TEST_F(Boundary_Depths, NodeOnOrOffABoundary) {
    // On the boundary the layer below, the interface's mean friction angle,
    // the section above with its bottom width and the multiplier below the
    // step, the mean of the soil movements at theirs; off it, the side the
    // node lies on.
    const Boundary_Case cases[] = {
        {"node exactly on", 0.0, 2, Node_11, 35.0, 1, 24.0, 2, 0.5, 2.0},
        {"node a hair above", 0.5 * Tol, 2, Node_11 + 0.5 * Tol, 35.0, 1, 24.0, 2, 0.5, 2.0},
        {"node a hair below", -0.5 * Tol, 2, Node_11 - 0.5 * Tol, 35.0, 1, 24.0, 2, 0.5, 2.0},
        {"node above, beyond the tolerance", 2.0 * Tol, 1, Node_11, 30.0, 1, 24.0, 1, 1.0, 1.0},
        {"node below, beyond the tolerance", -2.0 * Tol, 2, Node_11, 40.0, 2, 36.0, 2, 0.5, 3.0},
    };
    using R = std::pair<int, int>;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double b = Node_11 + c.offset;
        Reset_Grid();
        Set_Layers(b);
        Set_Sections(b);
        Set_Multiplier_Step(b);
        Set_Movement_Step(b);

        Assign_Nodes_To_Layers(21);
        const auto& soil = Soil_Layer_Data;
        EXPECT_EQ(R(soil.i_TopNodeInLayer(2), soil.i_BottomNodeInLayer(1)), c.layer == 2 ? R(11, 10) : R(12, 11));

        const PY_Station s = PY_Station_At(11);
        EXPECT_EQ(s.x, c.station);
        EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(s.x), c.phi);
        EXPECT_EQ(s.pm, c.multiplier);

        Assign_Soil_Movements_To_Nodes(21, 0);
        EXPECT_NEAR(Soil_Movement_Data.Node_Soil_Movement(11), c.movement, 1e-9);

        Assign_Nodes_To_Sections(21);
        EXPECT_EQ(Pile_Section_Map.i_SectionOfNode(11), c.section);
        EXPECT_EQ(Pile_Section_Map.i_BottomNodeInSection(1), c.section == 1 ? 11 : 10);
        Compute_Pile_Properties_at_Depth_X(Node_11);
        EXPECT_NEAR(Pile_Properties_At_Depth.WidthAtX, c.width, 1e-3);

        // Output depths at 30, 60 and 90 in.
        auto& nd = Pile_Node_Data;
        nd.XNode(1) = 30.0, nd.XNode(2) = Node_11, nd.XNode(3) = 90.0;
        Assign_PY_Output_Depths_To_Layers(3);
        EXPECT_EQ(soil.i_TopNodeInLayer(2), c.output_layer == 2 ? 2 : 3);
    }
}

TEST_F(Boundary_Depths, AnInterfaceAtThePileTipGivesTheLayerAbove) {
    // Friction angles 30 above and 40 below an interface at 60 in: the mean
    // there, but the upper layer's own value where the pile ends on it.
    Set_Layers(Node_11);
    for (const auto& [tip, phi] : {std::pair{Node_11, 30.0}, {Node_11 + 0.5 * Tol, 30.0}, {Node_11 + 2.0 * Tol, 35.0}}) {
        Pile_Geometry_Data.PileLength = tip;
        EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(Node_11), phi) << tip - Node_11;
    }
}

TEST_F(Boundary_Depths, AUserCurveReadOnItsLayerTopIsTheTopCurve) {
    // Curves at 60 and 120 in: a node a hair above 60 in, which the layer
    // holds, gets the top curve; one beyond the tolerance gets none.
    User_PY_Inputs in;
    in.top = {{0.0, 1.0}, {0.0, 100.0}};
    in.bottom = {{0.0, 1.0}, {0.0, 300.0}};
    in.x_top = Node_11, in.x_bottom = 120.0;
    for (const auto& [xp, p] : {std::pair{Node_11, 100.0}, {Node_11 - 0.5 * Tol, 100.0}, {Node_11 - 2.0 * Tol, 0.0},
                                {120.0 + 0.5 * Tol, 300.0}}) {
        in.xp = xp;
        EXPECT_NEAR(User_PY_Curve_At(in).p(1.0), p, 1e-9) << xp;
    }
}

TEST_F(Boundary_Depths, SameFractionOfTheSpacingInEveryUnit) {
    // The tolerance follows the spacing: 1e-4 of it, whatever the unit.
    for (double h : {0.25, 9.8425197, 6.0}) {
        Pile_Node_Data.PileIncrement = h;
        EXPECT_TRUE(fn_On_Boundary(100.0 * h, 100.0 * h * (1.0 + 0.9e-6)));
        EXPECT_FALSE(fn_On_Boundary(100.0 * h, 100.0 * h * (1.0 + 1.1e-6)));
    }
    // Without a grid only equal depths are on a boundary.
    Pile_Node_Data.PileIncrement = 0.0;
    EXPECT_TRUE(fn_On_Boundary(3.0, 3.0));
    EXPECT_FALSE(fn_On_Boundary(3.0, 3.0 + 1e-12));
}

}  // namespace
}  // namespace torvi
