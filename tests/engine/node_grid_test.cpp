// Node grid, node set-up of a case and the pile properties at a depth.
#include "engine/node_grid.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/model/pile_queries.hpp"
#include "soil/py_common.hpp"
#include "solver_fixture.hpp"

namespace torvi {
namespace {

class Node_Grid : public test::Solver_Test {
protected:
    // Section s from depth top to bottom in the property table.
    static void Set_Section(int s, double top, double bottom, double width_top, double width_bottom) {
        auto& t = Pile_Property_Table;
        t.NumPropPoints = 2 * s;
        t.XPropPoint(2 * s - 1) = top, t.XPropPoint(2 * s) = bottom;
        t.WidthPropPoint(2 * s - 1) = width_top, t.WidthPropPoint(2 * s) = width_bottom;
        Pile_Section_Map.i_Number_of_Sections = s;
    }
};

TEST_F(Node_Grid, TipNodeLiesAtTheTip) {
    Set_Pile(120.0, 1.0e8, 40);
    EXPECT_EQ(Pile_Node_Data.NumNodes, 41);
    EXPECT_EQ(Pile_Node_Data.PileIncrement, 3.0);
    EXPECT_EQ(Pile_Node_Data.XNode(41), 120.0);
    Set_Pile(120.0, 1.0e8, 44);  // (i - 1) h falls short of 120 here
    Set_Up_Case_Nodes(true, true);
    EXPECT_EQ(Pile_Node_Data.XNode(45), 120.0);
}

TEST_F(Node_Grid, CaseSetUpOnABatteredPile) {
    Set_Pile(120.0, 1.0e8, 40);
    Pile_Geometry_Data.PileBatter = 10.0 * std::numbers::pi / 180.0;
    Set_Up_Case_Nodes(true, true);
    const auto& nd = Pile_Node_Data;
    for (int i = 1; i <= nd.NumNodes; ++i) {
        EXPECT_DOUBLE_EQ(nd.XNode(i), 3.0 * (i - 1));
        EXPECT_DOUBLE_EQ(nd.XVertNode(i), 3.0 * (i - 1) * std::cos(10.0 * std::numbers::pi / 180.0));
        EXPECT_EQ(nd.EINode(i), 1.0e8);
        EXPECT_EQ(nd.EIInitialNode(i), 1.0e8);
    }
    // The initial stiffness is left alone when not asked for.
    Pile_Property_Table.EPropPoint(1) = Pile_Property_Table.EPropPoint(2) = 2.0e8;
    Set_Up_Case_Nodes(false, false);
    EXPECT_EQ(nd.EINode(7), 2.0e8);
    EXPECT_EQ(nd.EIInitialNode(7), 1.0e8);
}

TEST_F(Node_Grid, NodeOnASectionBoundaryBelongsToTheUpperSection) {
    Set_Pile(480.0, 1.0e8, 80);
    Set_Section(1, 0.0, 240.0, 24.0, 24.0);
    Set_Section(2, 240.0, 480.0, 18.0, 18.0);
    Set_Up_Case_Nodes(true, true);
    const auto& map = Pile_Section_Map;
    EXPECT_EQ(map.i_SectionOfNode(41), 1);
    EXPECT_EQ(map.i_SectionOfNode(42), 2);
    EXPECT_EQ(map.i_BottomNodeInSection(1), 41);
    EXPECT_EQ(map.i_TopNodeInSection(2), 42);
    EXPECT_EQ(map.i_BottomNodeInSection(2), 81);
    // The properties at the boundary are the upper section's bottom.
    Compute_Pile_Properties_at_Depth_X(240.0);
    EXPECT_EQ(Pile_Properties_At_Depth.WidthAtX, 24.0);
    for (double x : {480.0, 500.0}) {
        Compute_Pile_Properties_at_Depth_X(x);
        EXPECT_EQ(Pile_Properties_At_Depth.WidthAtX, 18.0) << x;
    }
}

TEST_F(Node_Grid, SectionsOfOneNodeAndOfNoneHaveTheirOwnNodeRanges) {
    // Nodes every 6 in. Section 1 holds node 1 alone; section 3 (240, 244]
    // holds none (node 41 at 240 belongs to section 2, node 42 is at 246);
    // section 4 (244, 250] holds node 42 alone.
    Set_Pile(480.0, 1.0e8, 80);
    const auto& map = Pile_Section_Map;
    // A grid before in which every section holds nodes leaves nothing behind.
    Set_Section(1, 0.0, 60.0, 24.0, 24.0);
    Set_Section(2, 60.0, 120.0, 24.0, 24.0);
    Set_Section(3, 120.0, 180.0, 24.0, 24.0);
    Set_Section(4, 180.0, 240.0, 24.0, 24.0);
    Set_Section(5, 240.0, 480.0, 24.0, 24.0);
    Set_Up_Case_Nodes(true, true);
    ASSERT_EQ(map.i_TopNodeInSection(3), 22);
    ASSERT_EQ(map.i_BottomNodeInSection(3), 31);

    Set_Section(1, 0.0, 3.0, 24.0, 24.0);
    Set_Section(2, 3.0, 240.0, 24.0, 24.0);
    Set_Section(3, 240.0, 244.0, 24.0, 24.0);
    Set_Section(4, 244.0, 250.0, 24.0, 24.0);
    Set_Section(5, 250.0, 480.0, 24.0, 24.0);
    Set_Up_Case_Nodes(true, true);
    const int top[] = {1, 2, 42, 42, 43}, bottom[] = {1, 41, 41, 42, 81};
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(map.i_TopNodeInSection(s), top[s - 1]) << "section " << s;
        EXPECT_EQ(map.i_BottomNodeInSection(s), bottom[s - 1]) << "section " << s;
    }
    EXPECT_EQ(map.i_SectionOfNode(1), 1);
    EXPECT_EQ(map.i_SectionOfNode(2), 2);
    EXPECT_EQ(map.i_SectionOfNode(41), 2);
    EXPECT_EQ(map.i_SectionOfNode(42), 4);
    EXPECT_EQ(map.i_SectionOfNode(43), 5);
}

TEST_F(Node_Grid, PropertiesInterpolatedWithinASection) {
    Set_Section(1, 0.0, 100.0, 20.0, 30.0);
    auto& t = Pile_Property_Table;
    t.EPropPoint(1) = 2.0, t.IPropPoint(1) = 10.0;  // EI 20
    t.EPropPoint(2) = 1.0, t.IPropPoint(2) = 60.0;  // EI 60
    Compute_Pile_Properties_at_Depth_X(25.0);
    EXPECT_DOUBLE_EQ(Pile_Properties_At_Depth.WidthAtX, 22.5);
    EXPECT_DOUBLE_EQ(Pile_Properties_At_Depth.IAtX, 22.5);
    EXPECT_DOUBLE_EQ(Pile_Properties_At_Depth.EIAtX, 30.0);  // the product, not E times I
}

TEST_F(Node_Grid, ElasticSectionShapes) {
    // One type-11 section over 240 in; the table points hold marker values
    // that the closed forms must not use inside the section.
    Set_Section(1, 0.0, 240.0, 99.0, 98.0);
    auto& t = Pile_Property_Table;
    t.IPropPoint(1) = 1000.0, t.AreaPropPoint(1) = 50.0;
    t.IPropPoint(2) = 3000.0, t.AreaPropPoint(2) = 70.0;
    auto& sec = Pile_Section_Data(1);
    sec.i_Section_Type = 11;
    sec.Elas_E = 4.0e6;
    const auto& r = Pile_Properties_At_Depth;
    constexpr double pi = std::numbers::pi;

    // Circular, 24 in at the top to 18 in at the bottom: D = 21 at mid-length.
    sec.i_Elastic_Shape = 2;
    sec.Elas_Width_Top = 24.0, sec.Elas_Width_Bottom = 18.0;
    sec.Elas_I_Top = pi / 64 * std::pow(24.0, 4), sec.Elas_I_Bottom = pi / 64 * std::pow(18.0, 4);
    Compute_Pile_Properties_at_Depth_X(120.0);
    EXPECT_DOUBLE_EQ(r.WidthAtX, 21.0);
    EXPECT_DOUBLE_EQ(r.AreaAtX, pi / 4 * 21.0 * 21.0);
    EXPECT_DOUBLE_EQ(r.IAtX, pi / 64 * std::pow(21.0, 4));
    EXPECT_DOUBLE_EQ(r.EIAtX, 4.0e6 * pi / 64 * std::pow(21.0, 4));
    Compute_Pile_Properties_at_Depth_X(240.0);  // the bottom point itself: the table's values
    EXPECT_EQ(r.WidthAtX, 98.0);

    // A pipe of constant diameter whose wall thins from 1 to 0.5 in is tapered.
    sec.i_Elastic_Shape = 3;
    sec.Elas_Width_Top = sec.Elas_Width_Bottom = 24.0;
    sec.Elas_I_Top = sec.Elas_I_Bottom = 1.0;
    sec.Elas_Depth_Top = 1.0, sec.Elas_Depth_Bottom = 0.5;
    Compute_Pile_Properties_at_Depth_X(120.0);
    const double Di = 24.0 - 2 * 0.75;
    EXPECT_DOUBLE_EQ(r.AreaAtX, pi / 4 * (24.0 * 24.0 - Di * Di));
    EXPECT_DOUBLE_EQ(r.IAtX, pi / 64 * (std::pow(24.0, 4) - std::pow(Di, 4)));
    // The same pipe with a constant wall takes the upper table point.
    sec.Elas_Depth_Bottom = 1.0;
    Compute_Pile_Properties_at_Depth_X(120.0);
    EXPECT_EQ(r.WidthAtX, 24.0);
    EXPECT_EQ(r.IAtX, 1000.0);
    EXPECT_EQ(r.EIAtX, 4.0e6 * 1000.0);

    // An H-pile keeps its top values at every depth.
    for (int shape : {4, 5}) {
        sec.i_Elastic_Shape = shape;
        sec.Elas_Width_Top = 12.0, sec.Elas_Depth_Top = 14.0, sec.Elas_I_Top = 500.0, sec.Elas_Area_Top = 20.0;
        sec.Elas_I_Bottom = 900.0, sec.Elas_Width_Bottom = 30.0;
        Compute_Pile_Properties_at_Depth_X(200.0);
        EXPECT_EQ(r.WidthAtX, shape == 4 ? 12.0 : 14.0);
        EXPECT_EQ(r.IAtX, 500.0);
        EXPECT_EQ(r.AreaAtX, 20.0);
        EXPECT_EQ(r.EIAtX, 4.0e6 * 500.0);
    }

    // An embedded pole: the hole meets the soil, the pole gives the bending depth.
    sec.i_Elastic_Shape = 6;
    sec.Section_Diameter = 36.0;
    sec.Elas_Width_Top = 10.0, sec.Elas_Width_Bottom = 8.0;
    Compute_Pile_Properties_at_Depth_X(60.0);
    EXPECT_EQ(r.WidthAtX, 36.0);
    EXPECT_EQ(r.Dim2AtX, 10.0);
    EXPECT_DOUBLE_EQ(r.IAtX, 1500.0);  // tapered: interpolated
    EXPECT_DOUBLE_EQ(r.EIAtX, 4.0e6 * 1500.0);
}

TEST_F(Node_Grid, LineThroughEqualValuesIsExactlyFlat) {
    double slope = 1.0, intercept = 0.0;
    Compute_Line_Coefficients(0.1, 0.3, 7.0, 7.0, slope, intercept);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 7.0);
    Compute_Line_Coefficients(10.0, 20.0, 1.0, 3.0, slope, intercept);
    EXPECT_DOUBLE_EQ(slope, 0.2);
    EXPECT_DOUBLE_EQ(intercept, -1.0);
}

// The p-y station of a node is looked up once per case set-up: within a
// set-up it holds, and leaves the pile properties as a fresh lookup would;
// the next set-up sees a changed pile.
TEST_F(Node_Grid, NodeStationKeptUntilTheNextSetUp) {
    Set_Pile(1200.0, 1.0e8, 4);
    Set_Section(1, 0.0, 1200.0, 24.0, 36.0);
    Set_Up_Case_Nodes(true, false);
    EXPECT_DOUBLE_EQ(PY_Station_At(3).b, 30.0);  // node 3 at 600 of 1200: halfway from 24 to 36
    EXPECT_DOUBLE_EQ(PY_Station_At(3).x, 600.0);

    Compute_Pile_Properties_at_Depth_X(0.0);
    Pile_Property_Table.WidthPropPoint(2) = 48.0;
    EXPECT_DOUBLE_EQ(PY_Station_At(3).b, 30.0);
    EXPECT_DOUBLE_EQ(Pile_Properties_At_Depth.WidthAtX, 30.0);  // as the lookup at node 3 left it

    Set_Up_Case_Nodes(true, false);
    EXPECT_DOUBLE_EQ(PY_Station_At(3).b, 36.0);
    Set_Pile(1200.0, 1.0e8, 2);  // a new grid: node 3 is now the tip
    Set_Section(1, 0.0, 1200.0, 24.0, 48.0);
    Set_Up_Case_Nodes(true, false);
    EXPECT_DOUBLE_EQ(PY_Station_At(3).b, 48.0);
}

// The cases of a run keep the node generation of the case before while
// nothing their nodes' lookups read has changed, and start a new one on any
// change; a new run looks its nodes up afresh, whatever its generations count.
TEST_F(Node_Grid, SetUpKeepsItsGenerationOnlyWhileItsInputsStand) {
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool new_run = false;
    };
    const Change changes[] = {
        {"pile length", [] { Pile_Geometry_Data.PileLength = 1140.0; }},
        {"batter", [] { Pile_Geometry_Data.PileBatter = 0.1; }},
        {"property table", [] { Pile_Property_Table.WidthPropPoint(2) = 48.0; }},
        {"elastic section", [] { Pile_Section_Data(1).Elas_Width_Bottom = 48.0; }},
        {"layer top", [] { Soil_Layer_Data.XLayerTop(1) = 10.0; }},
        {"layer bottom", [] { Soil_Layer_Data.XLayerBottom(1) = 900.0; }},
        {"subgrade modulus", [] { Soil_Layer_Data.Subgrade_k_Top(1) = 90.0; }},
        {"subgrade modulus at the bottom", [] { Soil_Layer_Data.Subgrade_k_Bottom(1) = 90.0; }},
        {"p-y criteria", [] { Soil_Layer_Data.i_SoilLayer_py_Type(1) = 6; }},
        {"number of layers", [] { ++Soil_Layer_Data.i_Number_of_Layers; }},
        {"number of sections", [] { ++Pile_Section_Map.i_Number_of_Sections; }},
        {"number of nodes", [] { --Pile_Node_Data.NumNodes; }},
        {"units", [] { Run_Options.IUNITS = Run_Options.IUNITS == Units_SI ? Units_US : Units_SI; }},
        {"p-multipliers", [] { PY_Multiplier_Table.PMult_Table(1) = 0.5; }},
        {"soil profile", [] { Soil_Property_Profile.Phi_Profile(1) = 30.0; }},
        // The inputs are kept as their blocks that hold a byte other than
        // zero: a block that empties, the last block of a record, and a sign
        // alone are changes too.
        {"layer bottom cleared", [] { Soil_Layer_Data.XLayerBottom(1) = 0.0; }},
        {"a blank column between written ones", [] { Pile_Property_Table.Dim2PropPoint(1) = 10.0; }},
        {"last column of the soil profile", [] { Soil_Property_Profile.i_Field_Test_Type(MaxSoilProfilePoints) = 1; }},
        {"ground slope of minus zero", [] { Pile_Geometry_Data.GroundSlope = -0.0; }},
        {"layering correction", [] { Layering_Correction_Data.X_Eq_LayerTop(2) = 100.0; }},
        {"new run of another length",
         [] {
             Reset_All_Records();
             Set_Pile(1000.0, 1.0e8, 4);
             Set_Section(1, 0.0, 1000.0, 24.0, 36.0);
         },
         true},
    };
    for (const Change& c : changes) {
        Set_Pile(1200.0, 1.0e8, 4);
        Set_Section(1, 0.0, 1200.0, 24.0, 36.0);
        Set_Up_Case_Nodes(true, false);
        const int32_t kept = PY_Depth_Work.Node_Generation;
        EXPECT_DOUBLE_EQ(PY_Station_At(3).b, 30.0);
        Set_Up_Case_Nodes(true, false);
        EXPECT_EQ(PY_Depth_Work.Node_Generation, kept) << c.what;
        c.apply();
        Set_Up_Case_Nodes(true, false);
        if (!c.new_run) {
            EXPECT_NE(PY_Depth_Work.Node_Generation, kept) << c.what;
        }
        // The station of node 3 is that of a fresh lookup on the changed pile.
        const auto& nd = Pile_Node_Data;
        const PY_Station s = PY_Station_At(3);
        EXPECT_EQ(s.x, nd.XVertNode(3)) << c.what;
        Compute_Pile_Properties_at_Depth_X(nd.XNode(3));
        EXPECT_EQ(s.b, Pile_Properties_At_Depth.WidthAtX) << c.what;
        EXPECT_EQ(nd.EINode(3), Pile_Properties_At_Depth.EIAtX) << c.what;
    }
}

}  // namespace
}  // namespace torvi
