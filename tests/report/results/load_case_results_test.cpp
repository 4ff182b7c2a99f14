/*
 * Feeds hand-made node deflections and stiffnesses to Collect_Load_Case_Results and
 * Write_Load_Case_Results, then compares the report, the plot lines and the stored records with
 * figures worked out by hand. A test fills the global records, Collect_And_Write runs the two
 * calls in the order they need, and the text is read back from in-memory streams. No solver runs
 * here, so the expected moments, shears and soil reactions follow from the deflections alone.
 * Records and streams are shared by all tests, so the fixture resets them before each one, and
 * tests with several runs reopen the streams in between where old text would mislead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/case_results.hpp"
#include "engine/model/records.hpp"
#include "report/results/results_report.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;

// The rule above and below the chapter title. Its 80 columns are also the width in which the title
// lines are centred.
const std::string Dashes(80, '-');

// The load-case loop's order: the results are collected, then written.
void Collect_And_Write(int32_t k, int32_t iterations) {
    // Collecting has to come first: the writer prints a case only if it is the one collected last.
    Collect_Load_Case_Results(k, iterations);
    Write_Load_Case_Results(k);
}

// Builds one table row from cells that already have their full width. The wide table puts one
// blank between columns and none at the end, while the narrow one also has its two blanks after
// the last column, which is what trailing_gap adds.
std::string Join(const std::vector<std::string>& cells, int gap, bool trailing_gap) {
    std::string s;
    for (std::size_t j = 0; j < cells.size(); ++j) {
        s += cells[j];
        if (j + 1 < cells.size() || trailing_gap) s += std::string(static_cast<std::size_t>(gap), ' ');
    }
    return s;
}

// A plot record holds its values on the left and its label from column 105 on. Six values of 15
// characters take 90 columns and leave 14 blanks. The values must not exceed 104 characters,
// because the unsigned subtraction would wrap round and the string could not be built.
std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(104 - values.size(), ' ') + label;
}

// A converged case on five nodes whose responses follow by hand from the
// finite-difference forms: h = 1, EI = 102400, deflections z/1024 with
// z = 40, 24, 12, 4, -2 (58 and 78 at the two imaginary nodes above the head,
// -8 below the tip). Then M = 100 x (second difference of z) =
// 200, 400, 400, 200, 0; V = 100, 100, -100, -200, 0 (VTip = 0);
// p = -512 y = -20, -12, -6, -2, 1; stress |M| x 0.25 / 0.001 = 250 |M|.
class Load_Case_Chapter : public ::testing::Test {
protected:
    // The plain pile of Set_Up_Pile comes first and the deflected shape is laid over it. The head
    // slope, for example, is (24 - 58) / 2048 = -0.0166, taken across the head from node 2 and the
    // first imaginary node.
    void SetUp() override {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Plot).Open_Memory();
        Set_Up_Pile(5);
        // The sixth value belongs to the point below the tip, which the slope and the moment at
        // node 5 need. Dividing by 1024, a power of two, is exact in binary, so several tests can
        // compare with EXPECT_EQ.
        const double z[6] = {40, 24, 12, 4, -2, -8};
        auto& nd = Pile_Node_Data;
        for (int i = 1; i <= 6; ++i) nd.YNode(i) = z[i - 1] / 1024.0;
        nd.YImagNode0 = 58.0 / 1024.0;
        nd.YImagNodeM1 = 78.0 / 1024.0;
        for (int i = 1; i <= 5; ++i) {
            nd.EINode(i) = 102400.0;
            nd.EsNode(i) = 512.0;
        }
    }
    void TearDown() override { Close_Run_Units(); }

    // An undeflected elastic pile of n nodes, 1 m apart, SI, analysis type 3,
    // one load case of type 1 (V = 100, M = 0), every node printed.
    static void Set_Up_Pile(int n) {
        // Callers that change the number of nodes reset all records first, since this fills only
        // nodes 1 to n and the few fields named here. Units, analysis type and print increment are
        // set here too, so a test must override them after the call.
        Run_Options.IUNITS = 2;
        Run_Options.i_Analysis_Type = 3;
        Analysis_Option_Values.NodePrintIncrement = 1;
        auto& nd = Pile_Node_Data;
        nd.NumNodes = n;
        nd.PileIncrement = 1.0;
        for (int i = 1; i <= n; ++i) {
            // Node 1 is the head at depth 0, which puts the tip of n nodes at n - 1 metres. The
            // last property point below uses the same depth, so the properties cover the pile to
            // its tip.
            nd.XNode(i) = i - 1.0;
            Pile_Section_Map.i_SectionOfNode(i) = 1;
        }
        Pile_Section_Map.i_Number_of_Sections = 1;
        Pile_Section_Data(1).i_Section_Type = 11;
        auto& t = Pile_Property_Table;
        t.NumPropPoints = 2;
        t.XPropPoint(1) = 0.0;
        t.XPropPoint(2) = n - 1.0;
        for (int p = 1; p <= 2; ++p) {
            // Equal values at both property points make the section constant along the pile. Half
            // the width, 0.25, over the inertia of 0.001 gives the factor of 250 between moment
            // and stress.
            t.WidthPropPoint(p) = 0.5;
            t.IPropPoint(p) = 0.001;
            t.AreaPropPoint(p) = 0.1;
        }
        Pile_Solution_State.i_Current_Load_Type = 1;
        auto& load = Pile_Head_Loading;
        load.NumLoadCases = 1;
        load.i_LoadType(1) = 1;
        load.PileHeadLoad1(1) = 100.0;
    }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::vector<std::string> Plot() { return Lines_Of(Unit_Stream(Unit::Plot).Memory_Text()); }
    // Opening the streams again discards their text but leaves the records alone, so a later run
    // in the same test can be checked by itself.
    static void Fresh_Output() {
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Plot).Open_Memory();
    }
};

// The blanks centre each line in 80 columns: (80 - 46) / 2 = 17 for the first and (80 - 42) / 2 =
// 19 for the second. The title ends with one empty line, after which the head conditions begin.
const std::string SI_Title_1 = "\n\n" + Dashes + "\n" + std::string(17, ' ') +
                               "Computed Values of Pile Loading and Deflection\n" + std::string(19, ' ') +
                               "for Lateral Loading for Load Case Number 1\n" + Dashes + "\n\n";

TEST_F(Load_Case_Chapter, FullChapterInSIUnits) {
    Collect_And_Write(1, 7);
    // Ten columns of 10 characters with one blank between them, 109 columns in all. Three heading
    // rows carry name, symbol and unit, and a row of dashes closes them.
    const std::string heading =
        Join({"   Depth  ", " Deflect. ", "  Bending ", "   Shear  ", "   Slope  ", "   Total  ", "  Bending ",
              " Soil Res.", " Soil Spr.", " Distrib. "}, 1, false) + "\n" +
        Join({"     X    ", "     y    ", "  Moment  ", "   Force  ", "     S    ", "  Stress  ", " Stiffness",
              "     p    ", "   Es*h   ", " Lat. Load"}, 1, false) + "\n" +
        Join({"  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ", "   kPa*   ", "  kN-m^2  ",
              "   kN/m   ", "   kN/m   ", "   kN/m   "}, 1, false) + "\n" +
        Join(std::vector<std::string>(10, std::string(10, '-')), 1, false) + "\n";
    // The soil spring Es*h is 512 at the inner nodes but 256 at the head and the tip, as an end
    // node stands for half an increment of pile. The tip slope, (-8 - 4) / 2048 = -0.00586,
    // reaches to the point below the tip.
    const std::string rows =
        Join({"      0.00", "   0.03906", "  200.0000", "  100.0000", "  -0.01660", "    50000.", "   102400.",
              "  -20.0000", "  256.0000", "      0.00"}, 1, false) + "\n" +
        Join({"    1.0000", "   0.02344", "  400.0000", "  100.0000", "  -0.01367", "   100000.", "   102400.",
              "  -12.0000", "  512.0000", "      0.00"}, 1, false) + "\n" +
        Join({"    2.0000", "   0.01172", "  400.0000", " -100.0000", "  -0.00977", "   100000.", "   102400.",
              "   -6.0000", "  512.0000", "      0.00"}, 1, false) + "\n" +
        Join({"    3.0000", "   0.00391", "  200.0000", " -200.0000", "  -0.00684", "    50000.", "   102400.",
              "   -2.0000", "  512.0000", "      0.00"}, 1, false) + "\n" +
        Join({"    4.0000", "  -0.00195", "      0.00", "      0.00", "  -0.00586", "      0.00", "   102400.",
              "    1.0000", "  256.0000", "      0.00"}, 1, false) + "\n";
    // The largest shear is chosen by magnitude and printed with its sign, hence -200 at 3 m rather
    // than 100 at the head. The one zero deflection point lies between nodes 4 and 5, where y
    // changes from 4/1024 to -2/1024.
    const std::string expected =
        SI_Title_1 +
        "Pile-head conditions are Shear and Moment (Loading Type 1)\n"
        "\n"
        "Shear force at pile head                               =      100.000 kN\n"
        "Applied moment at pile head                            =        0.000 kN-m\n"
        "Axial thrust load on pile head                         =        0.000 kN\n"
        "\n" +
        heading + rows +
        "\n"
        "* The above values of total stress are combined axial and bending stresses.\n"
        "\n"
        "\n"
        "Output Summary for Load Case No. 1:\n"
        "\n"
        "Pile-head deflection             =     0.03906250 meters\n"
        "Computed slope at pile head      =    -0.01660156 radians\n"
        "Maximum bending moment           =   400.00000000 kN-m\n"
        "Maximum shear force              =  -200.00000000 kN\n"
        "Depth of maximum bending moment  =     1.00000000 meters below pile head\n"
        "Depth of maximum shear force     =     3.00000000 meters below pile head\n"
        "Number of iterations             =              7\n"
        "Number of zero deflection points =              1\n"
        "\n";
    // Blanks are trimmed from the expected text alone, so the report must not end any line in
    // blanks.
    EXPECT_EQ(Report(), test::Trim_Line_Ends(expected));

    const auto plot = Plot();
    // One record for the numbers of loads and nodes, then one for each of the five nodes. The
    // assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(plot.size(), 6u);
    EXPECT_EQ(plot[0], Plot_Line("    1    5    2", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"));
    EXPECT_EQ(plot[1], Plot_Line("  0.0000000E+00  3.9062500E-02  2.0000000E+02  1.0000000E+02 -2.0000000E+01  1.0240000E+05",
                                 "Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"));
    EXPECT_EQ(plot[5], Plot_Line("  4.0000000E+00 -1.9531250E-03  0.0000000E+00  0.0000000E+00  1.0000000E+00  1.0240000E+05",
                                 "Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"));
}

// The same case as the full chapter, checked in the records that outlive the writing. Values that
// are plain quotients by a power of two are compared exactly, those that pass through more
// arithmetic to within a few units in the last place.
TEST_F(Load_Case_Chapter, StoresTheCaseInTheResultRecords) {
    Collect_And_Write(1, 7);
    const auto& s = Load_Case_Summary;
    EXPECT_EQ(s.HeadYCase(1), 40.0 / 1024.0);
    EXPECT_EQ(s.TopY(1), 40.0 / 1024.0);
    EXPECT_EQ(s.HeadSlopeCase(1), -34.0 / 2048.0);
    EXPECT_EQ(s.TopRotation(1), -34.0 / 2048.0);
    EXPECT_DOUBLE_EQ(s.HeadMCase(1), 200.0);
    EXPECT_DOUBLE_EQ(s.HeadVCase(1), 100.0);
    EXPECT_DOUBLE_EQ(s.TopV(1), 100.0);
    // Nodes 2 and 3 share the largest moment: the upper node holds it.
    EXPECT_DOUBLE_EQ(s.MaxMoment(1), 400.0);
    EXPECT_EQ(s.XMaxMoment(1), 1.0);
    EXPECT_DOUBLE_EQ(s.MaxShear(1), -200.0);
    EXPECT_EQ(s.XMaxShear(1), 3.0);
    const auto& p = Load_Case_Profiles;
    EXPECT_EQ(p.YProfile(5, 1), -2.0 / 1024.0);
    EXPECT_DOUBLE_EQ(p.MProfile(3, 1), 400.0);
    EXPECT_DOUBLE_EQ(p.VProfile(4, 1), -200.0);
    EXPECT_DOUBLE_EQ(p.pProfile(5, 1), 1.0);
    EXPECT_EQ(p.EIProfile(2, 1), 102400.0);
    const auto& m = Section_Maxima;
    EXPECT_DOUBLE_EQ(m.MMaxSection(1, 1), 400.0);
    // The node number agrees with the depth of 1 m above: both name the upper of the two nodes
    // that share the moment of 400.
    EXPECT_EQ(m.NodeMMaxSection(1, 1), 2);
    EXPECT_DOUBLE_EQ(m.VMaxSection(1, 1), -200.0);
    EXPECT_EQ(m.NodeVMaxSection(1, 1), 4);
    EXPECT_DOUBLE_EQ(Pile_Node_Data.SoilReactionNode(1), -20.0);
    EXPECT_DOUBLE_EQ(Node_Response.StressMaxAbs, 100000.0);

    // The same case number again (a stiffness series reuses them) with half
    // the stiffness: its own, smaller maxima replace the earlier ones.
    for (int i = 1; i <= 5; ++i) Pile_Node_Data.EINode(i) = 51200.0;
    // With EI at 51200 the same deflections give half the moments, 100, 200, 200, 100 and 0. A
    // maximum carried over from the first run would stay at 400. The references m and s see the
    // new values without being taken again.
    Collect_And_Write(1, 7);
    EXPECT_DOUBLE_EQ(m.MMaxSection(1, 1), 200.0);
    EXPECT_EQ(m.NodeMMaxSection(1, 1), 2);
    EXPECT_DOUBLE_EQ(m.VMaxSection(1, 1), -100.0);
    EXPECT_DOUBLE_EQ(s.MaxMoment(1), 200.0);
}

// US customary, narrow report, decimal comma: six columns of 11 with two
// blanks after each, depths in feet, no notes; the plot keeps the point.
TEST_F(Load_Case_Chapter, NarrowReportInUSUnitsWithDecimalComma) {
    // Set before the run because both the comma and the narrow layout are read while the chapter
    // is written.
    Run_Files.Decimal_Mode = "COMMA";
    // The numbers of the fixture are not converted, they are simply read as inches and pounds.
    // Depth alone changes scale in the report: node 2 at 1 inch prints as 1/12 = 0,08333 feet.
    Run_Options.IUNITS = 1;
    Run_Options.ib_PrintNarrowReport = True_Value;
    Collect_And_Write(1, 12);
    const auto lines = Lines_Of(Report());
    const std::vector<std::string> head = {
        "Pile-head conditions are Shear and Moment (Loading Type 1)",
        "",
        "Shear force at pile head                               =        100,0 lbs",
        "Applied moment at pile head                            =          0,0 in-lbs",
        "Axial thrust load on pile head                         =          0,0 lbs",
        "",
        Join({"    Depth  ", "  Deflect. ", "   Bending ", "    Shear  ", "  Soil Res.", "   Bending "}, 2, true),
        Join({"      X    ", "      y    ", "   Moment  ", "    Force  ", "      p    ", "  Stiffness"}, 2, true),
        Join({"    feet   ", "   inches  ", "   in-lbs  ", "     lbs   ", "   lb/inch ", "   in-lb^2 "}, 2, true),
        Join(std::vector<std::string>(6, std::string(11, '-')), 2, true),
        Join({"      0,000", "    0,03906", "  200,00000", "  100,00000", "  -20,00000", "    102400,"}, 2, true),
        Join({"    0,08333", "    0,02344", "  400,00000", "  100,00000", "  -12,00000", "    102400,"}, 2, true),
    };
    // The title takes the first seven lines, so the head conditions start at index 7. The length
    // is checked first because the loop indexes without a bound of its own.
    ASSERT_GE(lines.size(), 8 + head.size());
    for (std::size_t j = 0; j < head.size(); ++j) EXPECT_EQ(lines[7 + j], test::Trim_Right_Blanks(head[j])) << j;
    EXPECT_EQ(lines[10 + 3].size(), 75u);  // 78 columns, less the blanks that end the last
    const std::string report = Report();
    EXPECT_EQ(report.find("* The above values"), std::string::npos);
    // The depths of the maxima are in feet as well, 3 inches giving 0,25, while the deflection
    // stays in inches.
    EXPECT_NE(report.find("Pile-head deflection             =     0,03906250 inches\n"
                          "Computed slope at pile head      =    -0,01660156 radians\n"
                          "Maximum bending moment           =   400,00000000 inch-lbs\n"
                          "Maximum shear force              =  -200,00000000 lbs\n"
                          "Depth of maximum bending moment  =     0,08333333 feet below pile head\n"
                          "Depth of maximum shear force     =     0,25000000 feet below pile head\n"
                          "Number of iterations             =             12\n"),
              std::string::npos);
    // The plot record keeps the depth in inches and, apart from the labels, equals the SI record
    // of the same node.
    EXPECT_EQ(Plot()[1], Plot_Line("  0.0000000E+00  3.9062500E-02  2.0000000E+02  1.0000000E+02 -2.0000000E+01  1.0240000E+05",
                                   "Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"));
}

// The head-condition block of every condition type, between the title and
// the output summary (no table: analysis type 0).
TEST_F(Load_Case_Chapter, HeadConditionBlocks) {
    // One row gives the unit system, the load type, the two head values, the axial load and the
    // exact text expected.
    struct Case {
        int units, type;
        double load1, load2, axial;
        const char* block;
    };
    // Decimals depend on units and type: 1500.26 prints as 1500.3 in US units, and a displacement
    // has six decimals. Types 3 to 5 have no empty line after their heading. With unit system 3,
    // neither US nor SI, only the slope note, which carries no unit, remains; load type 6 prints
    // nothing.
    const Case cases[] = {
        {1, 1, 1500.26, -25000.0, 0.0,
         "Pile-head conditions are Shear and Moment (Loading Type 1)\n\n"
         "Shear force at pile head                               =       1500.3 lbs\n"
         "Applied moment at pile head                            =     -25000.0 in-lbs\n"
         "Axial thrust load on pile head                         =          0.0 lbs\n\n"},
        {2, 2, 12.5, 0.0, 300.0,
         "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)\n\n"
         "Shear force at pile head                               =         12.5 kN\n"
         "Rotation of pile head                                  =    0.000E+00 radians\n"
         "Axial load at pile head                                =        300.0 kN\n\n"
         "(Zero slope for this load indicates fixed-head conditions)\n\n"},
        {1, 2, 800.0, 1.0e-10, 0.0,  // 1e-10 is not below the limit
         "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)\n\n"
         "Shear force at pile head                               =        800.0 lbs\n"
         "Rotation of pile head                                  =    1.000E-10 radians\n"
         "Axial load at pile head                                =          0.0 lbs\n\n"
         "(Non-zero slope for this load does indicates rotated pile-head condition)\n\n"},
        {2, 3, 40.0, 5000.0, 10.0,
         "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)\n"
         "Shear force at pile head                               =       40.000 kN\n"
         "Rotational stiffness                                   =     5000.000 kN-m/rad\n"
         "Axial load at pile head                                =       10.000 kN\n\n"},
        {1, 3, 40.0, 5000.0, 10.0,
         "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)\n"
         "Shear force at pile head                               =         40.0 lb\n"
         "Rotational stiffness                                   =       5000.0 in-lb/rad\n"
         "Axial load at pile head                                =         10.0 lbs\n\n"},
        {1, 4, 0.25, 100.0, 0.0,
         "Pile-head conditions are Displacement and Moment (Loading Type 4)\n"
         "Displacement of pile head                              =     0.250000 inches\n"
         "Moment at pile head                                    =        100.0 in-lbs\n"
         "Axial load at pile head                                =          0.0 lbs\n\n"},
        {2, 5, -0.005, -0.002, 250.5,
         "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)\n"
         "Displacement of pile head                              =    -0.005000 meters\n"
         "Rotation of pile head                                  =   -2.000E-03 radians\n"
         "Axial load on pile head                                =      250.500 kN\n\n"},
        {3, 2, 1.0, 0.0, 0.0, "(Zero slope for this load indicates fixed-head conditions)\n\n"},
        {3, 1, 1.0, 0.0, 0.0, ""},
        {1, 6, 1.0, 0.0, 0.0, ""},
    };
    for (const auto& c : cases) {
        Fresh_Output();
        Run_Options.IUNITS = c.units;
        // Analysis type 0 leaves out the table, so whatever stands between title and summary is
        // the head-condition block.
        Run_Options.i_Analysis_Type = 0;
        Pile_Head_Loading.i_LoadType(1) = c.type;
        Pile_Head_Loading.PileHeadLoad1(1) = c.load1;
        Pile_Head_Loading.PileHeadLoad2(1) = c.load2;
        Pile_Head_Loading.AxialLoad(1) = c.axial;
        Collect_And_Write(1, 3);
        const std::string report = Report();
        // The block starts after the title's second row of dashes and its empty line.
        const std::size_t second = report.find(Dashes, report.find(Dashes) + Dashes.size());
        // The step of 2 passes the line break that ends the dashes and the empty line after it. If
        // a block is empty, start and end coincide and the comparison is with an empty string.
        const std::size_t from = second + Dashes.size() + 2;
        const std::size_t to = report.find("\nOutput Summary for Load Case No. 1:");
        // Without the summary heading the length passed to substr would be meaningless, so the
        // test ends here.
        ASSERT_NE(to, std::string::npos);
        EXPECT_EQ(report.substr(from, to - from), c.block) << "units " << c.units << " type " << c.type;
    }
}

TEST_F(Load_Case_Chapter, LRFDTitleCarriesTheFullCombinationName) {
    Run_Options.ib_UseLRFD = True_Value;
    // The name is stored at a fixed length of 256, yet the printed line must end right after
    // "Strength I".
    LRFD_Data.LRFD_Combination_Name(3) = Fit_Text("Strength I", 256);
    // Case 3 needs its own load type, as the fixture describes case 1 only. Its head loads stay
    // unset, which does no harm because the comparison ends at the first line of the head
    // conditions.
    Pile_Head_Loading.NumLoadCases = 3;
    Pile_Head_Loading.i_LoadType(3) = 1;
    Collect_And_Write(3, 2);
    // The second title line is now 47 characters long; (80 - 47) / 2 = 16.5 is rounded up to 17
    // blanks. Two more empty lines frame the combination name before the head conditions.
    const std::string expected = "\n\n" + Dashes + "\n" + std::string(17, ' ') +
                                 "Computed Values of Pile Loading and Deflection\n" + std::string(17, ' ') +
                                 "for Lateral Loading for LRFD Load Case Number 3\n" + Dashes + "\n\n\n" +
                                 "Load Case No. 3:  Strength I\n\n\n" +
                                 "Pile-head conditions are Shear and Moment (Loading Type 1)\n";
    EXPECT_EQ(Report().substr(0, expected.size()), expected);
    // Five node records remain, since the record with the numbers of loads and nodes opens the
    // plot file once, with the first case.
    EXPECT_TRUE(Plot().size() == 5u);  // no "Line 9" after case 1
}

// Which parts each mode writes; the records are filled in every mode.
TEST_F(Load_Case_Chapter, WhatEachModeWrites) {
    // Summary only: no report text, "Line 9" and every "Line 10".
    Run_Options.ib_PrintSummaryOnly = True_Value;
    // The modes are tried one after another on the same pile, so each step must switch off the
    // options of the step before it.
    Collect_And_Write(1, 4);
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(Plot().size(), 6u);
    // Leaving out the report must not leave out the results: the summary and the profiles are
    // filled while collecting, whatever is printed later.
    EXPECT_DOUBLE_EQ(Load_Case_Summary.MaxMoment(1), 400.0);
    EXPECT_DOUBLE_EQ(Load_Case_Profiles.MProfile(2, 1), 400.0);

    // No analysis-type option: title, head conditions and output summary only.
    Fresh_Output();
    Run_Options.ib_PrintSummaryOnly = False_Value;
    // With type 0 the table goes, and the stress note that refers to its column goes with it. The
    // summary still ends with its empty line.
    Run_Options.i_Analysis_Type = 0;
    Collect_And_Write(1, 4);
    std::string report = Report();
    EXPECT_EQ(report.substr(0, SI_Title_1.size()), SI_Title_1);
    EXPECT_EQ(report.find("   Depth  "), std::string::npos);
    EXPECT_EQ(report.find("* The above"), std::string::npos);
    EXPECT_NE(report.find("Number of zero deflection points =              1\n\n"), std::string::npos);

    // A section that is not elastic gets the six-line note.
    Fresh_Output();
    Run_Options.i_Analysis_Type = 3;
    // No node is assigned to the second section, yet the note appears: one section in the list
    // that is not elastic is enough, wherever the nodes belong.
    Pile_Section_Map.i_Number_of_Sections = 2;
    Pile_Section_Data(2).i_Section_Type = 1;
    Collect_And_Write(1, 4);
    EXPECT_NE(Report().find("\n\n* This analysis computed pile response using nonlinear moment-curvature rela-\n"
                            "  tionships. Values of total stress due to combined axial and bending stresses\n"
                            "  are computed only for elastic sections only and do not equal the actual\n"
                            "  stresses in concrete and steel. Stresses in concrete and steel may be inter-\n"
                            "  polated from the output for nonlinear bending properties relative to the\n"
                            "  magnitude of bending moment developed in the pile.\n\n\nOutput Summary"),
              std::string::npos);

    // A pile-head stiffness case writes nothing at all but keeps its results.
    Fresh_Output();
    // The earlier runs left the same values in the summary. Clearing it makes sure that the checks
    // below see what the stiffness case itself stored.
    Reset_Record(Load_Case_Summary);
    Run_Status.ib_Stiffness_Case = True_Value;
    // Summary-only output alone would still write the six plot records, as the first step showed.
    // The empty plot therefore comes from the stiffness flag.
    Run_Options.ib_PrintSummaryOnly = True_Value;
    Collect_And_Write(1, 4);
    EXPECT_EQ(Report(), "");
    EXPECT_TRUE(Plot().empty());
    EXPECT_DOUBLE_EQ(Load_Case_Summary.HeadVCase(1), 100.0);
    EXPECT_DOUBLE_EQ(Load_Case_Summary.HeadMCase(1), 200.0);
}

// The report prints every n-th node counted from the head, and the tip gets no row of its own
// unless the count lands on it.
TEST_F(Load_Case_Chapter, RowsFollowTheNodePrintIncrement) {
    struct Case {
        int nodes, increment;
        std::vector<double> depths;
    };
    // With 41 nodes the tip at 40 m is a multiple of 5 and is printed; with 42 nodes the last row
    // is still 40 m. An increment of 0 gives the head row alone and must not loop or divide by
    // zero.
    const Case cases[] = {
        {41, 5, {0, 5, 10, 15, 20, 25, 30, 35, 40}},
        {42, 5, {0, 5, 10, 15, 20, 25, 30, 35, 40}},  // the tip (41 m) falls between rows
        {6, 0, {0}},
    };
    for (const auto& c : cases) {
        // The piles differ in length, so the nodes of a longer one must be cleared before the next
        // is set up.
        Reset_All_Records();
        Fresh_Output();
        Set_Up_Pile(c.nodes);
        Analysis_Option_Values.NodePrintIncrement = c.increment;
        Collect_And_Write(1, 1);
        const auto lines = Lines_Of(Report());
        // The blank after ten dashes tells the rule under the column headings from the unbroken 80
        // dashes of the title. If it is not found, no depths are read and the comparison fails.
        std::size_t first = 0;
        while (first < lines.size() && lines[first].rfind("---------- ", 0) != 0) ++first;
        std::vector<double> depths;
        // The rows end at the first empty line, the one before the notes. The depth is the first
        // column, ten characters wide.
        for (std::size_t l = first + 1; l < lines.size() && !lines[l].empty(); ++l)
            depths.push_back(std::stod(lines[l].substr(0, 10)));
        EXPECT_EQ(depths, c.depths) << c.nodes << " nodes, increment " << c.increment;
        EXPECT_EQ(Plot().size(), static_cast<std::size_t>(c.nodes) + 1);  // every node is plotted
    }
}

// The count goes up when two neighbouring nodes have opposite signs. Nodes 2 and 3 do, which gives
// 1. The return to positive passes through an exact zero at node 4, and neither pair that includes
// it counts.
TEST_F(Load_Case_Chapter, ZeroDeflectionPointsCountStrictSignChanges) {
    const double y[6] = {1.0e-3, 2.0e-3, -1.0e-3, 0.0, 1.0e-3, 2.0e-3};  // +, +, -, 0, + and + below the tip
    for (int i = 1; i <= 6; ++i) Pile_Node_Data.YNode(i) = y[i - 1];
    Collect_And_Write(1, 1);
    EXPECT_NE(Report().find("Number of zero deflection points =              1\n"), std::string::npos);
}

// The column holds the soil's push alone: the distributed load never enters
// it, and the soil movement only where the p-y pass made it a load.
TEST_F(Load_Case_Chapter, SoilReactionWithSoilMovementAndDistributedLoad) {
    // 2 kN/m over the whole pile, one profile for all cases.
    auto& d = Distributed_Load_Profiles;
    // The load profile is given in the records as well as at the nodes, so a reaction that took it
    // in from either source would differ from the plain -Es y.
    d.NumDistLoadPoints(0) = 2;
    d.XDistLoad(1, 0) = 0.0;
    d.XDistLoad(2, 0) = 4.0;
    d.DistLoad(1, 0) = 2.0;
    d.DistLoad(2, 0) = 2.0;
    Pile_Geometry_Data.PileLength = 4.0;
    for (int i = 1; i <= 5; ++i) Pile_Node_Data.DistLoadNode(i) = Pile_Node_Data.WNode(i) = 2.0;
    // The movements use the scale of the deflections, 4 against 40 at the head and 2 against 12 at
    // node 3, so their effect can be told apart at each node.
    Soil_Movement_Data.Node_Soil_Movement(1) = 4.0 / 1024.0;
    Soil_Movement_Data.Node_Soil_Movement(3) = 2.0 / 1024.0;
    Collect_And_Write(1, 1);
    // -512 x 12 / 1024 = -6, the same as without any movement or distributed load.
    EXPECT_DOUBLE_EQ(Pile_Node_Data.SoilReactionNode(3), -6.0);  // movement ignored without the option

    Run_Options.ib_UseSoilMovementOne = True_Value;
    // Just node 3 is marked as loaded by the movement. Its reaction falls from -6 to -512 x (12 -
    // 2) / 1024 = -5, while node 1 stays at -20 instead of going to -18.
    Soil_Movement_Data.Node_Movement_Loaded(3) = True_Value;
    Fresh_Output();
    Collect_And_Write(1, 1);
    EXPECT_DOUBLE_EQ(Pile_Node_Data.SoilReactionNode(3), -512.0 * (12.0 - 2.0) / 1024.0);
    EXPECT_DOUBLE_EQ(Load_Case_Profiles.pProfile(3, 1), -5.0);
    // A node whose model makes no load of the movement: its own deflection.
    EXPECT_DOUBLE_EQ(Pile_Node_Data.SoilReactionNode(1), -20.0);
    // The printed table and the plot record carry the same figure.
    EXPECT_NE(Report().find("   -5.0000 "), std::string::npos);
    // Index 3 is node 3, because record 0 holds the counts. The soil reaction is the fifth field
    // of 15 characters and so starts at offset 60.
    EXPECT_EQ(Plot()[3].substr(60, 15), " -5.0000000E+00");
}

TEST_F(Load_Case_Chapter, NotANumberAndTinyValues) {
    auto& nd = Pile_Node_Data;
    // A soil modulus that is not a number at an undeflected node gives p = 0,
    // never a not-a-number in the table.
    nd.YNode(5) = 0.0;
    // A plain product of this modulus and a deflection of 0 would still be not a number, so the
    // zero deflection has to be handled before multiplying.
    nd.EsNode(5) = std::nan("");
    // A deflection below 1e-20 prints and plots as 0 but is stored as computed.
    nd.YNode(4) = 1.0e-21;
    Collect_And_Write(1, 1);
    EXPECT_EQ(Pile_Node_Data.SoilReactionNode(5), 0.0);
    // The cut to zero belongs to the printing, so the profile keeps the exact value for later use.
    EXPECT_EQ(Load_Case_Profiles.YProfile(4, 1), 1.0e-21);
    const auto plot = Plot();
    // The second field of node 4 is its deflection; the fifth field of node 5, checked next, is
    // its soil reaction.
    EXPECT_EQ(plot[4].substr(15, 15), "  0.0000000E+00");
    EXPECT_EQ(plot[5].substr(60, 15), "  0.0000000E+00");
    const std::string report = Report();
    EXPECT_NE(report.find("\n    3.0000       0.00"), std::string::npos);
    EXPECT_NE(report.find("Not-a-Nu"), std::string::npos);  // the spring column shows the modulus as it is
}

// Case numbers beyond the profile slots (a 101st load case, a stiffness run
// of more than 50 points) keep their summary and never write past the
// profiles; one beyond every slot is refused whole.
TEST_F(Load_Case_Chapter, CaseNumbersBeyondTheRecordsCapacity) {
    // Summary-only keeps the report out of the way while the records are checked; it is switched
    // off again for the refused numbers.
    Run_Options.ib_PrintSummaryOnly = True_Value;
    Pile_Head_Loading.NumLoadCases = 101;
    Pile_Head_Loading.i_LoadType(101) = 1;
    Collect_And_Write(101, 3);
    EXPECT_DOUBLE_EQ(Load_Case_Summary.MaxMoment(101), 400.0);
    // All profile slots are looked at, not just the last one, so a result written into the slot of
    // some other case is found too. The section maxima are checked in the same way.
    for (const auto& n : Load_Case_Profiles.Values.v)
        for (double v : {n.y, n.M, n.V, n.p, n.EI}) ASSERT_EQ(v, 0.0);
    for (double v : Section_Maxima.MMaxSection.v) ASSERT_EQ(v, 0.0);

    Run_Status.ib_Stiffness_Case = True_Value;
    // A stiffness run can use case numbers above those of the ordinary load cases, and 202 still
    // has a place in the summary.
    Pile_Head_Loading.NumLoadCases = 2 * 101;
    Collect_And_Write(202, 3);
    EXPECT_DOUBLE_EQ(Load_Case_Summary.HeadVCase(202), 100.0);

    Fresh_Output();
    Run_Status.ib_Stiffness_Case = False_Value;
    Run_Options.ib_PrintSummaryOnly = False_Value;
    // The numbers just above and just below the valid range. With the stiffness flag and
    // summary-only both off, an ordinary case would fill both outputs, so their being empty shows
    // the refusal.
    Collect_And_Write(MaxCaseSlots + 1, 3);
    Collect_And_Write(0, 3);
    EXPECT_EQ(Report(), "");
    EXPECT_TRUE(Plot().empty());
}

// The chapter is written from the collected results alone: a case that was
// not collected last has nothing to write.
TEST_F(Load_Case_Chapter, WritesOnlyTheCaseCollectedLast) {
    // Nothing has been collected yet in this test, so the call must return without writing,
    // although the records describe a complete case 1.
    Write_Load_Case_Results(1);
    EXPECT_EQ(Report(), "");
    Collect_Load_Case_Results(2, 3);
    // The results at hand belong to case 2. Printing them under the title of case 1 would mix two
    // cases, so neither report nor plot gets a line.
    Write_Load_Case_Results(1);
    EXPECT_EQ(Report(), "");
    EXPECT_TRUE(Plot().empty());
    // Once case 1 has been collected the same call writes its chapter, and the refused calls
    // before it have left nothing ahead of the title.
    Collect_And_Write(1, 3);
    EXPECT_EQ(Report().substr(0, SI_Title_1.size()), SI_Title_1);
}

// Without the nonlinear analysis the nodes carry no section: no section
// maxima are kept for them.
TEST_F(Load_Case_Chapter, NodesWithoutASectionKeepNoSectionMaxima) {
    // Clearing the map after the fixture has filled it leaves every node with section number 0,
    // which is no valid index into the section maxima.
    Reset_Record(Pile_Section_Map);
    Run_Options.i_Analysis_Type = 0;
    Collect_And_Write(1, 3);
    for (double v : Section_Maxima.MMaxSection.v) ASSERT_EQ(v, 0.0);
    // The maximum over the whole pile does not depend on sections and is still found.
    EXPECT_DOUBLE_EQ(Load_Case_Summary.MaxMoment(1), 400.0);
}

}  // namespace
}  // namespace torvi
