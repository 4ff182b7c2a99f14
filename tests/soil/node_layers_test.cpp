// Nodes in soil layers, output depths in soil layers and the soil movement
// at the nodes.
#include "soil/node_layers.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {
namespace {

class Node_Layers : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        // 21 nodes 6 in apart; the vertical depths differ from the positions
        // along the pile so that the right one is seen to be used.
        auto& nd = Pile_Node_Data;
        nd.NumNodes = 21;
        for (int i = 1; i <= 21; ++i) nd.XVertNode(i) = 6.0 * (i - 1), nd.XNode(i) = 1000.0 + i;
    }
    void TearDown() override { Close_Run_Units(); }
    static void Set_Layers(const std::vector<std::pair<double, double>>& layers) {
        auto& soil = Soil_Layer_Data;
        soil.i_Number_of_Layers = static_cast<int32_t>(layers.size());
        for (std::size_t l = 0; l < layers.size(); ++l)
            soil.XLayerTop(static_cast<int>(l) + 1) = layers[l].first, soil.XLayerBottom(static_cast<int>(l) + 1) = layers[l].second;
    }
    static std::pair<int, int> Range(int l) {
        return {Soil_Layer_Data.i_TopNodeInLayer(l), Soil_Layer_Data.i_BottomNodeInLayer(l)};
    }
};

TEST_F(Node_Layers, NodeRangesOfTheLayers) {
    using R = std::pair<int, int>;
    // A node on an interface (60 in, node 11) belongs to the lower layer.
    Set_Layers({{0, 60}, {60, 120}});
    Assign_Nodes_To_Layers(21);
    EXPECT_EQ(Range(1), R(1, 10));
    EXPECT_EQ(Range(2), R(11, 21));
    // A layer between two nodes holds none; the layer above reaches down to
    // the next layer with nodes.
    Set_Layers({{0, 61}, {61, 64}, {64, 120}});
    Assign_Nodes_To_Layers(21);
    EXPECT_EQ(Range(1), R(1, 11));
    EXPECT_EQ(Range(2), R(0, 0));
    EXPECT_EQ(Range(3), R(12, 21));
    // A layer whose only node lies on its bottom gets an empty range.
    Set_Layers({{57, 60}, {60, 120}});
    Assign_Nodes_To_Layers(21);
    EXPECT_EQ(Range(1), R(11, 10));
    EXPECT_EQ(Range(2), R(11, 21));
    // The last layer with nodes ends at the last node, even above the tip.
    Set_Layers({{0, 30}, {30, 90}});
    Assign_Nodes_To_Layers(21);
    EXPECT_EQ(Range(2), R(6, 21));
    // Nodes above the ground are in no layer.
    Set_Layers({{13, 120}});
    Assign_Nodes_To_Layers(21);
    EXPECT_EQ(Range(1), R(4, 21));
}

TEST_F(Node_Layers, OutputDepthsInTheLayers) {
    using R = std::pair<int, int>;
    auto& nd = Pile_Node_Data;
    Set_Layers({{0, 60}, {60, 120}});
    nd.XNode(1) = 10.0, nd.XNode(2) = 50.0, nd.XNode(3) = 70.0;
    Assign_PY_Output_Depths_To_Layers(3);
    EXPECT_EQ(Range(1), R(1, 2));
    EXPECT_EQ(Range(2), R(3, 3));
    EXPECT_EQ(Unit_Stream(Unit::Report).Memory_Text(), "");
    // A depth below the last layer leaves the layer above with an empty range.
    nd.XNode(3) = 130.0;
    Assign_PY_Output_Depths_To_Layers(3);
    EXPECT_EQ(Range(1), R(1, -1));
    EXPECT_EQ(Unit_Stream(Unit::Report).Memory_Text(),
              "ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers\n"
              "Num_Nodes_To_Assign = 3\nILAYER              = 1\nKLAYER              = 3\n"
              "Jlayer              = 3\ni_Number_of_Layers  = 2\n");
}

TEST_F(Node_Layers, SoilMovementAtTheNodes) {
    auto& sm = Soil_Movement_Data;
    auto& nd = Pile_Node_Data;
    for (int i = 1; i <= 21; ++i) nd.XNode(i) = 6.0 * (i - 1);
    sm.Num_Soil_Movement_Points(4) = 4;
    const double z[4] = {12, 24, 24, 48}, s[4] = {1.0, 2.0, 4.0, 4.0};
    for (int p = 1; p <= 4; ++p) sm.X_Soil_Movement(p, 4) = z[p - 1], sm.Soil_Movement(p, 4) = s[p - 1];
    for (int i = 1; i <= 21; ++i) sm.Node_Soil_Movement(i) = -9.0;
    Assign_Soil_Movements_To_Nodes(21, 4);
    const std::pair<int, double> cases[] = {
        {2, 0.0},   // 6: above the profile
        {3, 1.0},   // 12: its first point
        {4, 1.5},   // 18
        {5, 3.0},   // 24: on the step, the mean of both movements
        {6, 4.0},   // 30
        {9, 4.0},   // 48: its last point
        {10, 0.0},  // 54: below the profile
    };
    for (const auto& [i, movement] : cases) EXPECT_DOUBLE_EQ(sm.Node_Soil_Movement(i), movement) << i;
}

// The reader takes no two movement points at one depth: a step is written
// as two depths closer than 1/10000 of the node spacing, the rule of every
// boundary, and is one in either unit system (here 6 in and 0.1524 m).
TEST_F(Node_Layers, StepOfASoilMovementProfileInBothUnitSystems) {
    auto& sm = Soil_Movement_Data;
    auto& nd = Pile_Node_Data;
    for (const double unit : {1.0, 0.0254}) {
        SCOPED_TRACE(unit);
        nd.PileIncrement = 6.0 * unit;
        for (int i = 1; i <= 21; ++i) nd.XNode(i) = 6.0 * unit * (i - 1);
        sm.Num_Soil_Movement_Points(1) = 4;
        const double z[4] = {12, 24, 24 + 5e-4, 48}, s[4] = {1.0, 2.0, 4.0, 4.0};
        for (int p = 1; p <= 4; ++p) sm.X_Soil_Movement(p, 1) = z[p - 1] * unit, sm.Soil_Movement(p, 1) = s[p - 1];
        Assign_Soil_Movements_To_Nodes(21, 1);
        EXPECT_DOUBLE_EQ(sm.Node_Soil_Movement(5), 3.0);  // 24 in: on the step, the mean of both
        EXPECT_DOUBLE_EQ(sm.Node_Soil_Movement(4), 1.5);  // 18 in
        EXPECT_DOUBLE_EQ(sm.Node_Soil_Movement(6), 4.0);  // 30 in
    }
}

// A node may lie on the lower of a step's two points and off the upper one,
// the two being closer than the rule and the node within it of one only: it
// still stands on the step and takes the mean, never a slope across the
// step's sliver of depth (which would put 2 + 0.0009 x 2 / 0.0005 = 5.6 at
// node 5, outside both movements). A step at the profile's first point gives
// the head node the mean as well.
TEST_F(Node_Layers, StepWhoseTwoPointsAreCloserThanTheBoundaryRule) {
    auto& sm = Soil_Movement_Data;
    auto& nd = Pile_Node_Data;
    const struct {
        const char* what;
        double z[4], s[4];
        int node;
        double movement;
    } cases[] = {
        // 6 in nodes, tolerance 6e-4 in: node 5 at 24 in is 9e-4 below the
        // first point of the step and 4e-4 below the second.
        {"step above a node", {12, 24 - 9e-4, 24 - 4e-4, 48}, {1.0, 2.0, 4.0, 4.0}, 5, 3.0},
        {"step at the first point", {0, 4e-4, 24, 48}, {1.0, 3.0, 3.0, 5.0}, 1, 2.0},
    };
    for (const auto& c : cases) {
        for (const double unit : {1.0, 0.0254}) {
            SCOPED_TRACE(testing::Message() << c.what << ", unit " << unit);
            nd.PileIncrement = 6.0 * unit;
            for (int i = 1; i <= 21; ++i) nd.XNode(i) = 6.0 * unit * (i - 1);
            sm.Num_Soil_Movement_Points(2) = 4;
            for (int p = 1; p <= 4; ++p)
                sm.X_Soil_Movement(p, 2) = c.z[p - 1] * unit, sm.Soil_Movement(p, 2) = c.s[p - 1];
            Assign_Soil_Movements_To_Nodes(21, 2);
            EXPECT_DOUBLE_EQ(sm.Node_Soil_Movement(c.node), c.movement);
            // The nodes on either side follow the profile's lines.
            for (int i : {c.node - 1, c.node + 1}) {
                if (i < 1) continue;
                const double x = 6.0 * (i - 1);
                int p = 1;
                while (p < 3 && c.z[p] < x) ++p;
                const double line = c.s[p - 1] + (x - c.z[p - 1]) * (c.s[p] - c.s[p - 1]) / (c.z[p] - c.z[p - 1]);
                EXPECT_NEAR(sm.Node_Soil_Movement(i), line, 1e-12) << "node " << i;
            }
        }
    }
}

}  // namespace
}  // namespace torvi
