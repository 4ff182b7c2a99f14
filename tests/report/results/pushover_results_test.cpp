// The chapter "Results of Push-over Analysis" and its plot records, against
// the texts and layouts of the chapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "report/results/pushover_results.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;

// Joins the cells with gap blanks between them, so a test can give a table row as its padded
// columns. The wide report uses a gap of 1 and the narrow one a gap of 4.
std::string Cells(const std::vector<std::string>& cells, int gap) {
    std::string s;
    for (std::size_t j = 0; j < cells.size(); ++j) s += (j ? std::string(static_cast<std::size_t>(gap), ' ') : "") + cells[j];
    return test::Trim_Right_Blanks(s);  // a row ends at its last character
}

// The equals sign stands at offset 55: the 25 characters of "Number of push-over steps" get 30
// blanks. A label longer than 55 would make the unsigned subtraction wrap round, so labels have to
// stay within that width.
std::string Control_Line(const std::string& label, const std::string& value) {
    return label + std::string(55 - label.size(), ' ') + "= " + value;
}

// Values fill the record from the left and the label starts at offset 104, which is why other
// checks can cut a plot line with substr(104). The values may not be longer than 104 characters.
std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(104 - values.size(), ' ') + label;
}

const std::string US_Step_Label =
    "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft";

// The writer takes its input from global records and puts its output in global units, so the
// fixture prepares both and the helpers are static. A test chooses units and steps, calls
// Write_Pushover_Results once, then reads the two memory units back as lines.
class Pushover_Chapter : public ::testing::Test {
protected:
    // The records are reset first, so that the option switched on at the end stays on. A test that
    // wants the chapter suppressed has to clear the option after this call.
    void SetUp() override {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Plot).Open_Memory();
        Run_Options.ib_ComputePushover = True_Value;
    }
    void TearDown() override { Close_Run_Units(); }
    // The unit code and the label texts are separate state, and both must be set before the
    // chapter is written. Here 1 gives inches, lbs and feet, and 2 gives meters and kN.
    static void Set_Units(int32_t u) {
        Run_Options.IUNITS = u;
        Set_Unit_Labels(u);
    }
    // Free steps 1..free, then fixed ones; every step the same values:
    // y 0.5, head shear 2000, largest moment 1.5432109e8 at 120, largest
    // shear 2500 at the head.
    static void Set_Steps(int32_t head, int32_t free, int32_t fixed) {
        auto& c = Pushover_Control;
        // In the expected texts 0 stands for free-head, 1 for fixed-head and 2 for both
        // conditions.
        c.i_PushoverHead = head;
        c.i_PushoverSpacing = 1;
        // This is the larger of the two counts, not their sum: with 10 free and 10 fixed steps the
        // report states 10 push-over steps but lists 20 rows.
        c.NumPushoverPoints = free > fixed ? free : fixed;
        c.YPushoverMin = 0.1;
        c.YPushoverMax = 0.5;
        c.PushoverAxialLoad = 1000.0;
        auto& r = Pushover_Results;
        r.NumPushoverFree = free;
        r.NumPushoverFixed = fixed;
        for (int s = 1; s <= free + fixed; ++s) {
            // Free-head steps get load type 4 and fixed-head steps type 5. Set_Steps(2, 10, 10)
            // gives type 4 to steps 1 to 10 and type 5 to steps 11 to 20; with head 1 all of them
            // are type 5.
            Pile_Head_Loading.i_LoadType(s) = s <= free && head != 1 ? 4 : 5;
            r.PO_TopY(s) = 0.5;
            r.PO_TopV(s) = 2000.0;
            r.PO_Mmax(s) = 1.5432109e8;
            r.PO_XMmax(s) = 120.0;
            r.PO_Vmax(s) = 2500.0;
            r.PO_XVmax(s) = 0.0;
        }
    }
    static std::vector<std::string> Report_Lines() { return Lines_Of(Unit_Stream(Unit::Report).Memory_Text()); }
    static std::vector<std::string> Plot_Lines() { return Lines_Of(Unit_Stream(Unit::Plot).Memory_Text()); }
};

TEST_F(Pushover_Chapter, FullUSReportWithBothHeads) {
    Set_Units(1);
    // Head code 2 with steps of both kinds makes the writer go through both blocks of rows in one
    // run.
    Set_Steps(2, 10, 10);
    Write_Pushover_Results();
    const auto lines = Report_Lines();
    const std::vector<std::string> head = {
        "",
        std::string(80, '-'),
        std::string(26, ' ') + "Results of Push-over Analysis",
        std::string(80, '-'),
        "",
        "Computation Methods Used for Push-over Analyses:",
        " - Computations use both free-head and fixed-head conditions",
        " - Computations use an arithmetic distribution of pile-head deflections",
        "",
        Control_Line("Number of push-over steps", "          10"),
        Control_Line("Minimum pushover deflection", "    0.100000 in"),
        Control_Line("Maximum pushover deflection", "    0.500000 in"),
        Control_Line("Axial thrust force for pushover analysis", " 1000.000000 lbs"),
        "",
        "",
        Cells({"Pushover", " Pile-head", " Pile-head", " Pile-head", "Max Moment", " Max Shear", " Depth to ", " Depth to "}, 1),
        Cells({"  Point ", "  Fixity  ", "Deflection", "   Shear  ", "  in Pile ", "  in Pile ", "Max Moment", " Max Shear"}, 1),
        Cells({" Number ", " Condition", "  inches  ", "    lbs   ", "in-lb(abs)", " lbs (abs)", "   feet   ", "   feet   "}, 1),
        Cells({"--------", std::string(10, '-'), std::string(10, '-'), std::string(10, '-'), std::string(10, '-'),
               std::string(10, '-'), std::string(10, '-'), std::string(10, '-')}, 1),
    };
    // The heading has 19 lines and the steps add 20, so 39 are expected. The assertion stops the
    // test before the indexed reads below could run past the end.
    ASSERT_EQ(lines.size(), head.size() + 20);
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
    // Depths in feet in the report, in inches in the plot file. The moment
    // keeps its nine figures in the ten columns of its field (the form by
    // magnitude gave 1.54E+08).
    const std::string values = Cells({"    0.5000", "     2000.", "154321090.", "     2500.", "   10.0000", "      0.00"}, 1);
    EXPECT_EQ(lines[head.size()], "    1    " + Cells({" Free-head", values}, 1));
    EXPECT_EQ(lines[head.size() + 9], "   10    " + Cells({" Free-head", values}, 1));
    // Numbering runs on from the free-head block into the fixed-head block, so the first
    // fixed-head row is 11 and not 1. The step values are equal by design, which leaves number and
    // fixity as the difference between rows.
    EXPECT_EQ(lines[head.size() + 10], "   11    " + Cells({"Fixed-head", values}, 1));
    EXPECT_EQ(lines.back(), "   20    " + Cells({"Fixed-head", values}, 1));

    const auto plot = Plot_Lines();
    // One leading record with the counts and the head code, then one record per step: 1 + 20.
    ASSERT_EQ(plot.size(), 21u);
    EXPECT_EQ(plot[0], Plot_Line("   10   10    2", "Line 16: # free-head pushover steps computed, # fixed-head "
                                                   "pushover steps computed, pushover BC type"));
    // The number, the load type and six values of 15 characters make 100, so four blanks lead up
    // to the label at offset 104.
    EXPECT_EQ(plot[1], Plot_Line("    1    4  5.0000000E-01  2.0000000E+03  1.5432109E+08  2.5000000E+03  1.2000000E+02"
                                 "  0.0000000E+00",
                                 US_Step_Label));
    EXPECT_EQ(plot[20].substr(0, 10), "   20    5");
}

TEST_F(Pushover_Chapter, NarrowSIReportDropsTheDepthColumns) {
    Set_Units(2);
    Run_Options.ib_PrintNarrowReport = True_Value;
    Set_Steps(1, 0, 2);
    // Set after Set_Steps, which writes 1 into the same field. The value 2 selects the line about
    // user-defined deflections.
    Pushover_Control.i_PushoverSpacing = 2;
    Write_Pushover_Results();
    const auto lines = Report_Lines();
    // The narrow form has the same 19 heading lines; two fixed-head steps bring the total to 21.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[6], " - Computations use fixed-head conditions");
    EXPECT_EQ(lines[7], " - Computations use user-defined pile-head deflections");
    EXPECT_EQ(lines[10], Control_Line("Minimum pushover deflection", "    0.100000 m"));
    EXPECT_EQ(lines[12], Control_Line("Axial thrust force for pushover analysis", " 1000.000000 kN"));
    EXPECT_EQ(lines[15], Cells({"Pushover", " Pile-head", " Pile-head", " Pile-head", "Max Moment", " Max Shear"}, 4));
    // The SI heading names the condition as the US one does.
    EXPECT_EQ(lines[17], Cells({" Number ", " Condition", "  meters  ", "    kN    ", "kN-m (abs)", " kN (abs) "}, 4));
    EXPECT_EQ(lines[18], Cells({"--------", std::string(10, '-'), std::string(10, '-'), std::string(10, '-'),
                                std::string(10, '-'), std::string(10, '-')}, 4));
    // The step number fills a column of 8 and is followed by the gap of 4, which makes the 12
    // characters ahead of the fixity.
    EXPECT_EQ(lines[19], "    1       " + Cells({"Fixed-head", "    0.5000", "     2000.", "154321090.", "     2500."}, 4));
    const auto plot = Plot_Lines();
    ASSERT_EQ(plot.size(), 3u);
    EXPECT_EQ(plot[0].substr(0, 15), "    0    2    1");
    EXPECT_EQ(plot[2].substr(104),
              "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
}

// Covers two different empty outcomes: a push-over without steps still writes headings and the
// plot counts, while a run with the option off writes nothing at all.
TEST_F(Pushover_Chapter, NoStepsOrNoPushover) {
    Set_Units(1);
    Set_Steps(0, 0, 0);
    Write_Pushover_Results();
    const auto lines = Report_Lines();
    EXPECT_EQ(lines[6], " - Computations use free-head conditions");
    // The ruling under the column headings is the last line, so no row follows it.
    EXPECT_EQ(lines.back().substr(0, 9), "-------- ");
    ASSERT_EQ(Plot_Lines().size(), 1u);
    EXPECT_EQ(Plot_Lines()[0].substr(0, 15), "    0    0    0");

    // Called by hand to get fresh records and empty units for the second half; otherwise the text
    // written above would still be in both units.
    SetUp();
    Run_Options.ib_ComputePushover = False_Value;
    // Three steps are present, so the empty output can come from the option alone and not from
    // missing data.
    Set_Steps(0, 3, 0);
    Write_Pushover_Results();
    EXPECT_EQ(Unit_Stream(Unit::Report).Memory_Text(), "");
    EXPECT_EQ(Unit_Stream(Unit::Plot).Memory_Text(), "");
}

}  // namespace
}  // namespace torvi
