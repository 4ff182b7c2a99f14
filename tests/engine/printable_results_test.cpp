// The node values of a collected case are checked before they are written:
// the first value that is no number names the quantity, the case, the node
// and its depth, and what of the input lies behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/model/case_result_records.hpp"
#include "engine/model/input_line_marks.hpp"
#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/printable_results.hpp"

namespace torvi {
namespace {

class Printable_Results : public ::testing::Test {
protected:
    // Case 1 collected on five SI nodes 1 m apart, every value 1; nodes 1
    // to 2 in soil layer 1 (SoftClay, line 30), 3 to 5 in layer 2 (Sand,
    // line 33); nodes 1 to 3 in pile section 1 (type line 20), 4 and 5 in
    // section 2 (type line 25).
    void SetUp() override {
        Reset_All_Records();
        Run_Options.IUNITS = 2;
        Set_Unit_Labels(2);
        Line_Marks() = {};
        for (Unit u : {Unit::Report, Unit::Messages}) Unit_Stream(u).Open_Memory();
        auto& nd = Pile_Node_Data;
        nd.NumNodes = 5;
        nd.PileIncrement = 1.0;
        for (int i = 1; i <= 5; ++i) {
            nd.XNode(i) = i - 1.0;
            nd.YNode(i) = nd.EsNode(i) = nd.EINode(i) = nd.WNode(i) = 1.0;
            Case_Results.MNode(i) = Case_Results.VNode(i) = Case_Results.SlopeNode(i) = 1.0;
            Case_Results.StressNode(i) = Case_Results.pNode(i) = 1.0;
            Pile_Section_Map.i_SectionOfNode(i) = i <= 3 ? 1 : 2;
        }
        Case_Results.Collected_Case = 1;
        auto& soil = Soil_Layer_Data;
        soil.i_Number_of_Layers = 2;
        soil.i_TopNodeInLayer(1) = 1;
        soil.i_BottomNodeInLayer(1) = 2;
        soil.i_TopNodeInLayer(2) = 3;
        soil.i_BottomNodeInLayer(2) = 5;
        soil.i_SoilLayer_py_Type(1) = 1;
        soil.i_SoilLayer_py_Type(2) = 5;
        Line_Marks().layer_depths[1] = 30;
        Line_Marks().layer_depths[2] = 33;
        Line_Marks().section_type[1] = 20;
        Line_Marks().section_type[2] = 25;
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
};

TEST_F(Printable_Results, FiniteValuesPass) {
    EXPECT_TRUE(Check_Case_Results_Printable(1));
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Report(), "");
}

TEST_F(Printable_Results, TheFirstValueThatIsNoNumberNamesWhatLiesBehindIt) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double* value;
        double bad;
        std::string says;
    } cases[] = {
        // Each case makes one value no number; the soil and the section are
        // named, a value of the whole case is not.
        {"soil reaction", &Case_Results.pNode(2), std::nan(""),
         "Problem:  The soil reaction p of load case 1 at node 2,\n"
         "          1 m below the pile head, is not a number: the report cannot print it.\n"
         "          The node lies in soil layer 1 (SoftClay) of SOIL LAYERS (line 30):\n"},
        {"bending stiffness", &Pile_Node_Data.EINode(4), -inf,
         "Problem:  The bending stiffness EI of load case 1 at node 4,\n"
         "          3 m below the pile head, is infinite: the report cannot print it.\n"
         "          The node lies in Section 2 of SECTIONS (line 25):\n"
         "          a value of the section lies beyond what its stiffness can work with.\n"
         "Solution: Correct the values of Section 2 in the input data file.\n"},
        {"moment", &Case_Results.MNode(5), inf,
         "Problem:  The bending moment of load case 1 at node 5,\n"
         "          4 m below the pile head, is infinite: the report cannot print it.\n"
         "Solution: Check the loads of load case 1 and the values of the pile and the soil\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *c.value = c.bad;
        Run_Status.i_Error_Code = 0;
        Unit_Stream(Unit::Report).Open_Memory();
        EXPECT_FALSE(Check_Case_Results_Printable(1));
        EXPECT_EQ(Run_Status.i_Error_Code, 265);
        EXPECT_NE(Report().find("**** Runtime Error No. 65 ****\n\n" + c.says), std::string::npos) << Report();
        *c.value = 1.0;
    }
}

}  // namespace
}  // namespace torvi
