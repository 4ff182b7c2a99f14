// The chapter of p-y curves at requested depths: which layers print, the
// separators, the plot records, a depth below the soil and the rebuilt grid.
#include <gtest/gtest.h>

#include <string>

#include "engine/py_output_curves.hpp"
#include "soil/py/py_fixture.hpp"

namespace torvi {
namespace {

const std::string Dashes(80, '-');
const std::string Chapter = "p-y Curves Reported for Specified Depths";
// Centred from column 41 - len / 2.
const std::string Title = "\n" + Dashes + "\n" + std::string(40 - Chapter.size() / 2, ' ') + Chapter + "\n" + Dashes + "\n\n";
const std::string Elastic_Heading = "p-y Curve for Elastic Subgrade\n";

int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (auto p = text.find(piece); p != std::string::npos; p = text.find(piece, p + 1)) ++n;
    return n;
}

class PY_Output_Curves : public test::PY_Fixture {
protected:
    // A 240 in pile in 10 increments, two elastic subgrade layers meeting at
    // 120 in, the node grid of a solved case.
    void SetUp() override {
        PY_Fixture::SetUp();
        Set_Pile(24.0, 240.0);
        Set_Layers({{13, 0.0, 120.0}, {13, 120.0, 240.0}});
        Soil_Property_Profile.Elastic_k_Profile.Fill(50.0);
        Pile_Geometry_Data.NumberPileIncrements = 10;
        Pile_Section_Map.i_Number_of_Sections = 1;
        std::vector<double> nodes;
        for (int i = 0; i <= 10; ++i) nodes.push_back(24.0 * i);
        Set_Nodes(nodes);
    }
    static void Request(const std::vector<double>& depths) {
        Set_Output_Depths(depths);
        for (std::size_t k = 0; k < depths.size(); ++k)
            Pile_Node_Data.XNode(static_cast<int>(k) + 1) = -1.0;  // the pass sets them itself
    }
    static void Expect_Node_Grid_Restored() {
        const auto& nd = Pile_Node_Data;
        EXPECT_EQ(nd.NumNodes, 11);
        EXPECT_DOUBLE_EQ(nd.PileIncrement, 24.0);
        for (int i = 1; i <= 10; ++i) EXPECT_DOUBLE_EQ(nd.XNode(i), 24.0 * (i - 1));
        EXPECT_EQ(nd.XNode(11), 240.0);
        EXPECT_EQ(Soil_Layer_Data.i_TopNodeInLayer(2), 6);
        EXPECT_EQ(Soil_Layer_Data.i_BottomNodeInLayer(2), 11);
    }
};

TEST_F(PY_Output_Curves, CurvesOfEveryLayerWithRequestedDepths) {
    Request({60.0, 150.0, 200.0});
    Compute_PY_Output_Curves();
    EXPECT_EQ(Error_Code(), 0);
    const std::string r = Report();
    EXPECT_EQ(r.substr(0, Title.size()), Title);
    EXPECT_EQ(Count(r, Elastic_Heading), 3);
    // Three empty lines close each layer's curves.
    EXPECT_EQ(Count(r, "\n\n\n\n\n" + std::string("p-y Curve for Elastic Subgrade")), 1);  // layer 2 after layer 1
    EXPECT_EQ(r.substr(r.size() - 4), "\n\n\n\n");
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 1u + 3u * 18u);
    EXPECT_EQ(plot[0], "    3" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
    EXPECT_EQ(plot[1].substr(0, 15), "  6.0000000E+01");
    EXPECT_EQ(plot[19].substr(0, 15), "  1.5000000E+02");
    EXPECT_EQ(plot[37].substr(plot[37].size() - 2), " 3");
    EXPECT_NE(Messages().find("\nComputing p-y curves for output at user-specified depths.\n"), std::string::npos);
    EXPECT_EQ(PY_Output_Depth_Data.X_PY_Output_Depth(2), 150.0);
    Expect_Node_Grid_Restored();
}

TEST_F(PY_Output_Curves, LayerWithoutARoutinePrintsOnlyItsSeparator) {
    Soil_Layer_Data.i_SoilLayer_py_Type(1) = 18;  // "Frz Soil"
    Request({60.0, 150.0});
    Compute_PY_Output_Curves();
    const std::string r = Report();
    EXPECT_EQ(r.substr(0, Title.size() + 3), Title + "\n\n\n");
    EXPECT_EQ(Count(r, Elastic_Heading), 1);
    EXPECT_EQ(test::Lines_Of(Plot())[0].substr(0, 5), "    2");
}

TEST_F(PY_Output_Curves, EmptyListGivesTheTitleOnly) {
    Request({});
    Pile_Node_Data.NumNodes = 3;  // disturbed, to see it rebuilt
    Compute_PY_Output_Curves();
    EXPECT_EQ(Report(), Title);
    EXPECT_EQ(Plot(), "    0" + std::string(99, ' ') + "Line 6 : number of output p-y curves\n");
    Expect_Node_Grid_Restored();
}

TEST_F(PY_Output_Curves, TipNodeExactlyAtThePileLength) {
    // A length whose increments do not add up exactly to it.
    Set_Pile(24.0, 0.7);
    Set_Layers({{13, 0.0, 0.7}});
    Pile_Geometry_Data.NumberPileIncrements = 7;
    Request({0.3});
    Compute_PY_Output_Curves();
    EXPECT_EQ(Pile_Node_Data.NumNodes, 8);
    EXPECT_EQ(Pile_Node_Data.XNode(8), 0.7);
}

TEST_F(PY_Output_Curves, DepthBelowTheLastLayerIsClippedWithAWarning) {
    Soil_Layer_Data.XLayerBottom(2) = Soil_Property_Profile.X_Profile(4) = 180.0;
    Request({60.0, 200.0});
    Compute_PY_Output_Curves();
    EXPECT_EQ(Error_Code(), 0);
    const std::string r = Report();
    EXPECT_EQ(r.find("ERROR 3"), std::string::npos);
    EXPECT_NE(r.find("A p-y curve was requested at a depth of 16.667 ft below the pile head,"), std::string::npos);
    EXPECT_NE(r.find("the deepest layer, 15.000 ft below the pile head."), std::string::npos);
    EXPECT_EQ(Warnings(319), 1);
    EXPECT_EQ(Count(r, Elastic_Heading), 2);
    EXPECT_NE(r.find("Depth of p-y curve below pile head" + std::string(21, ' ') + "=       15.000 ft"), std::string::npos);
}

TEST_F(PY_Output_Curves, ErrorInARoutineEndsThePassAtOnce) {
    // Soft clay with no cohesion below its top: input error 12 at the second depth.
    Set_Layers({{1, 0.0, 240.0, 0.0, 0.0, 0.03, 0.03, 0.01, 0.01}});
    Request({60.0, 150.0});
    Compute_PY_Output_Curves();
    EXPECT_EQ(Error_Code(), 112);
    EXPECT_EQ(Pile_Node_Data.XNode(1), 60.0);  // the grid is left as the pass had it
}

}  // namespace
}  // namespace torvi
