/*
 * Fills the load and response records by hand, runs Write_Results_Summary and compares the text it
 * leaves in the report and plot units. Set_Case stores one load case in two global records, the
 * writer turns these into a table, the two maxima and one plot record per case, and Report and
 * Plot read the memory units back. Options, unit code and the number of load cases have to be set
 * before the writer runs, since it takes no arguments. The conventional tests compare nearly all
 * output literally, so a changed blank fails them. The LRFD tests compare the start of the report,
 * because a performance table follows, and also check the column settings left behind in a global
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/model/records.hpp"
#include "report/results/results_report.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;

// Report and plot file kept in memory; every test starts from the run-start records.
class Results_Summary : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Plot).Open_Memory();
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::vector<std::string> Plot() { return Lines_Of(Unit_Stream(Unit::Plot).Memory_Text()); }
    // Stores the loads of case k in one record and its computed responses in another, with k
    // counted from 1. It doesn't touch NumLoadCases, so a test must set that itself or the case
    // gets no row. Responses are signed and are stored as given.
    static void Set_Case(int k, int type, double load1, double load2, double axial, double top_y, double rotation,
                         double top_v, double max_m, double max_v) {
        auto& load = Pile_Head_Loading;
        load.i_LoadType(k) = type;
        load.PileHeadLoad1(k) = load1;
        load.PileHeadLoad2(k) = load2;
        load.AxialLoad(k) = axial;
        auto& r = Load_Case_Summary;
        r.TopY(k) = top_y;
        r.TopRotation(k) = rotation;
        r.TopV(k) = top_v;
        r.MaxMoment(k) = max_m;
        r.MaxShear(k) = max_v;
    }
};

const std::string Dashes(80, '-');
// The caller gives the indent that centres the title in 80 columns, with a half rounded up: a
// title of 56 characters needs (80 - 56) / 2 = 12, and one of 43 needs 18.5, given as 19. The
// block carries an empty line on both sides.
std::string Title_Block(const std::string& title, int blanks) {
    return "\n" + Dashes + "\n" + std::string(static_cast<std::size_t>(blanks), ' ') + title + "\n" + Dashes + "\n\n";
}
// Five values of 15 characters fill 75 columns, so 29 blanks bring the label to offset 104. Values
// longer than 104 characters would make the unsigned subtraction wrap round.
std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(104 - values.size(), ' ') + label;
}

// The two cases are chosen to show how the form of a number follows its size: 500 prints as
// 500.0000, 1500 as 1500. and -1.0e8 as -1.00E+08, while zero prints as 0.00. The load labels in
// the rows follow the load type, with a moment for type 1 and a slope for type 2.
TEST_F(Results_Summary, ConventionalFullWidthUSCustomary) {
    Run_Options.IUNITS = 1;
    Pile_Head_Loading.NumLoadCases = 2;
    // A deflection of -2.0 here and +2.0 in the next case makes a tie in magnitude. A search that
    // replaced its maximum on equality would report 2.0 instead of -2.0.
    Set_Case(1, 1, 1500.0, 0.0, 0.0, -2.0, -0.01, 1500.0, 250000.0, 1500.0);
    Set_Case(2, 2, 500.0, 0.0, 100000.0, 2.0, 0.0, 500.0, -1.0e8, -500.0);
    Write_Results_Summary();
    const std::string expected =
        Title_Block("Summary of Pile-head Responses for Conventional Analyses", 12) +
        "Definitions of Pile-head Loading Conditions:\n"
        "\n"
        "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs\n"
        "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians\n"
        "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.\n"
        "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs\n"
        "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians\n"
        "\n"
        "\n"
        // codes 1, 2, 3, 4, 5, 6, 7, 10, 9, 8; W = 10, one blank between columns
        "Load Load                Load                  Axial    Pile-head  Pile-head  Max Shear Max Moment\n"
        "Case Type   Pile-head    Type     Pile-head   Loading  Deflection  Rotation    in Pile    in Pile\n"
        " No.  1      Load 1       2        Load 2       lbs      inches     radians      lbs      in-lbs\n"
        "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------\n"
        "  1  V, lb      1500.  M, in-lb        0.00       0.00    -2.0000   -0.01000      1500.    250000.\n"
        "  2  V, lb   500.0000   S, rad         0.00    100000.     2.0000       0.00  -500.0000  -1.00E+08\n"
        "\n"
        "\n"
        "Maximum pile-head deflection = -2.0000000000 inches\n"  // the first of two equal magnitudes
        "Maximum pile-head rotation   = -0.0100000000 radians = -0.572958 deg.\n";
    // The maxima keep their sign although they are chosen by magnitude. The degrees are the same
    // rotation converted: -0.01 * 180 / pi = -0.572958.
    EXPECT_EQ(Report(), expected);
    const std::string label = "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)";
    // Plot records hold the values in the order of the label: head shear, deflection, largest
    // moment, largest shear, rotation. The axial load and the head loads are left out.
    const std::vector<std::string> plot = {
        Plot_Line("  1.5000000E+03 -2.0000000E+00  2.5000000E+05  1.5000000E+03 -1.0000000E-02", label),
        Plot_Line("  5.0000000E+02  2.0000000E+00 -1.0000000E+08 -5.0000000E+02  0.0000000E+00", label)};
    EXPECT_EQ(Plot(), plot);
    EXPECT_EQ(Pile_Solution_State.i_Current_Load_Type, 2);  // left at the last case's type
}

TEST_F(Results_Summary, ConventionalNarrowSIWithDecimalComma) {
    // Must be set before the writer runs; it changes the numbers of the report, as the expected
    // text shows.
    Run_Files.Decimal_Mode = "COMMA";
    Run_Options.IUNITS = 2;
    // The narrow table leaves out both head loads and the axial load, but keeps the load type as a
    // bare number.
    Run_Options.ib_PrintNarrowReport = True_Value;
    Pile_Head_Loading.NumLoadCases = 1;
    // The moment of 2000.4 shows the difference between the two outputs: the report rounds it to
    // 2000, while the plot record keeps 2.0004000E+03.
    Set_Case(1, 3, 80.0, 5000.0, 0.0, 0.0125, -0.0031, 80.0, 2000.4, 120.5);
    Write_Results_Summary();
    const std::string expected =
        Title_Block("Summary of Pile-head Responses for Conventional Analyses", 12) +
        "Definitions of Pile-head Loading Conditions:\n"
        "\n"
        "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m\n"
        "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians\n"
        "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.\n"
        "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m\n"
        "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians\n"
        "\n"
        "\n"
        // codes 1, 11, 7, 10, 9, 8 and four empty positions; W = 12, three blanks between
        "Load            Pile-head      Pile-head      Max Shear     Max Moment\n"
        "Case   Load    Deflection      Rotation        in Pile        in Pile\n"
        " No.   Type      meters         radians          kN            kN-m\n"
        "----   ----   ------------   ------------   ------------   ------------\n"
        "  1      3        0,012500      -0,003100     120,500000          2000,\n"
        "\n"
        "\n"
        "Maximum pile-head deflection = 0,0125000000 meters\n"
        "Maximum pile-head rotation   = -0,0031000000 radians = -0,177617 deg.\n";
    EXPECT_EQ(Report(), expected);
    // The plot file keeps the decimal point.
    const std::vector<std::string> plot = {
        Plot_Line("  8.0000000E+01  1.2500000E-02  2.0004000E+03  1.2050000E+02 -3.1000000E-03",
                  "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)")};
    EXPECT_EQ(Plot(), plot);
}

// NumLoadCases keeps its value from the reset, so the table has headings and no rows. The maxima
// start from zero and are still printed, with no minus sign.
TEST_F(Results_Summary, NoLoadCasesWritesHeadingsAndZeroMaxima) {
    Run_Options.IUNITS = 1;
    Run_Options.ib_PrintNarrowReport = True_Value;
    Write_Results_Summary();
    const std::string report = Report();
    // The search string starts at the ruling and runs on through the two empty lines into the
    // maxima, so a stray row between them would break the match.
    EXPECT_NE(report.find("----   ----   ------------   ------------   ------------   ------------\n\n\n"
                          "Maximum pile-head deflection = 0.0000000000 inches\n"
                          "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg.\n"),
              std::string::npos);
    // The plot file gets no leading record here, so zero load cases leave it empty.
    EXPECT_TRUE(Plot().empty());
}

// A unit system other than US customary or SI: first legend line only, no
// unit line, no load labels (the gap alone), SI plot label, no deflection line.
TEST_F(Results_Summary, OtherUnitSystemWritesNothingUnitSpecific) {
    Run_Options.IUNITS = 3;
    Pile_Head_Loading.NumLoadCases = 1;
    // One case with plain values is present, so whatever is absent below is absent because of the
    // unit code and not because the table is empty.
    Set_Case(1, 1, 10.0, 0.0, 0.0, 0.5, 0.0, 10.0, 0.0, 10.0);
    Write_Results_Summary();
    const std::string expected =
        Title_Block("Summary of Pile-head Responses for Conventional Analyses", 12) +
        "Definitions of Pile-head Loading Conditions:\n"
        "\n"
        "Load Load                Load                  Axial    Pile-head  Pile-head  Max Shear Max Moment\n"
        "Case Type   Pile-head    Type     Pile-head   Loading  Deflection  Rotation    in Pile    in Pile\n"
        "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------\n"
        "  1      10.0000        0.00       0.00     0.5000       0.00    10.0000       0.00\n"
        "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg.\n";
    // The rotation line remains because radians and degrees don't depend on the unit system.
    EXPECT_EQ(Report(), expected);
    ASSERT_EQ(Plot().size(), 1u);
    EXPECT_EQ(Plot()[0].substr(104), "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

// A comparison with a NaN is false, so a NaN that once became the running maximum could not be
// replaced by a later case. The undefined case stands in the middle to test both sides: it must
// not replace case 1, and case 3 must still be compared with case 1.
TEST_F(Results_Summary, NotANumberNeverBecomesTheLargestDeflection) {
    Run_Options.IUNITS = 1;
    Pile_Head_Loading.NumLoadCases = 3;
    Set_Case(1, 1, 1.0, 0.0, 0.0, 0.25, 0.001, 1.0, 1.0, 1.0);
    Set_Case(2, 1, 1.0, 0.0, 0.0, std::nan(""), std::nan(""), 1.0, 1.0, 1.0);
    // The deflection ties with case 1 in magnitude, so 0.25 stays. The rotation of -0.002 is
    // larger than 0.001 and must win, which proves that the search goes on after the NaN.
    Set_Case(3, 1, 1.0, 0.0, 0.0, -0.25, -0.002, 1.0, 1.0, 1.0);
    Write_Results_Summary();
    const std::string report = Report();
    EXPECT_NE(report.find("Maximum pile-head deflection = 0.2500000000 inches\n"
                          "Maximum pile-head rotation   = -0.0020000000 radians = -0.114592 deg.\n"),
              std::string::npos);
}

TEST_F(Results_Summary, LRFDFullWidthUSHasFixedHeaderAndFactoredLoads) {
    Run_Options.IUNITS = 1;
    Run_Options.ib_UseLRFD = True_Value;
    Pile_Head_Loading.NumLoadCases = 1;
    Pile_Head_Loading.i_LoadType(1) = 4;  // not used: LRFD rows are type 1
    // The factored loads have a record of their own. Set_Case below passes zero for the ordinary
    // loads, so the 12000 and -600000 in the expected row can come from here alone.
    LRFD_Data.LRFD_Factored_Shear(1) = 12000.0;
    LRFD_Data.LRFD_Factored_Moment(1) = -600000.0;
    LRFD_Data.LRFD_Factored_Axial(1) = 0.0;
    // Repeats type 4 in the load record, so the check for type 1 at the end can't pass by
    // accident. The largest shear is negative to show that the table keeps its sign.
    Set_Case(1, 4, 0.0, 0.0, 0.0, 0.375, -0.0042, 12000.0, 1.5e6, -12500.0);
    Write_Results_Summary();
    const std::string expected =
        Title_Block("Summary of Pile Responses for LRFD Analyses", 19) +
        "                                                                          Maximum        Maximum\n"
        "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head\n"
        "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation\n"
        " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians\n"
        "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------\n"
        // (I3, 1X), then two blanks and a field of 14 per value
        "  1           12000.        -600000.        0.000000      0.37500000        1500000.         -12500.     -0.00420000\n"
        "\n"
        "\n"
        "Maximum pile-head deflection = 0.3750000000 inches\n"
        "Maximum pile-head rotation   = -0.0042000000 radians = -0.240642 deg.\n" +
        Title_Block("LRFD Performance by Load Case Combination", 20);
    // The performance table follows (lrfd_performance_test.cpp).
    EXPECT_EQ(Report().substr(0, expected.size()), expected);
    // The writer leaves 1 in the global state although the load record says 4; code that runs
    // after the summary sees this value.
    EXPECT_EQ(Pile_Solution_State.i_Current_Load_Type, 1);
    const auto& c = LRFD_Column_Setting;
    // The expected state after the writer returns: codes 1 to 11 in order, then 17 in the
    // remaining five slots. The array counts from 0 and the record from 1, hence the j - 1.
    const int codes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17, 17};
    for (int j = 1; j <= 16; ++j) EXPECT_EQ(c.i_LRFD_Column_Code(j), codes[j - 1]) << j;
    // These are the settings in force at the end of the run, a width of 12 and a gap of 1, not the
    // fields of 14 with two blanks that the summary rows above use.
    EXPECT_EQ(c.LRFD_Column_Width, 12);
    EXPECT_EQ(c.LRFD_Column_Gap, 1);
}

TEST_F(Results_Summary, LRFDNarrowSIAndTheShearColumnsOfSectionOne) {
    Run_Options.IUNITS = 2;
    Run_Options.ib_UseLRFD = True_Value;
    Run_Options.ib_PrintNarrowReport = True_Value;
    // With this flag set for section 1 the performance chapter has a second table, the one for
    // shear. The flag must be in place before the writer runs.
    Pile_Section_Data(1).b_Shear_Capacity_Given = True_Value;
    Pile_Head_Loading.NumLoadCases = 1;
    // No loads are given, since the narrow LRFD table shows the responses alone. The moment is
    // negative and must keep its sign in the row.
    Set_Case(1, 1, 0.0, 0.0, 0.0, 0.004, 0.0, 0.0, -350.25, 90.0);
    Write_Results_Summary();
    const std::string expected =
        Title_Block("Summary of Pile Responses for LRFD Analyses", 19) +
        "                         Maximum        Maximum\n"
        "Load     Pile-head       Moment          Shear        Pile-Head\n"
        "Case    Deflection       in Pile        in Pile       Rotation\n"
        " No.      meters          kN-m            kN           radians\n"
        "----   ------------   ------------   ------------   ------------\n"
        "  1       0.0040000   -350.2500000     90.0000000        0.00000\n"
        "\n"
        "\n"
        "Maximum pile-head deflection = 0.0040000000 meters\n"
        "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg.\n" +
        Title_Block("LRFD Performance by Load Case Combination", 20);
    EXPECT_EQ(Report().substr(0, expected.size()), expected);
    // Two tables, the first followed by one empty line, then the critical cases.
    const std::string report = Report();
    // A fragment of the performance table's column heading, used to count the tables: one match is
    // required, then another one further on.
    const std::string header4 = " No.  No.  ";
    const auto first = report.find(header4);
    // The assertion guards the next search: if nothing was found, first + 1 would wrap round to 0
    // and search from the start again.
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(report.find(header4, first + 1), std::string::npos);
    EXPECT_NE(report.find("have passed for all pile sections.\n\n    "), std::string::npos);
    const auto& c = LRFD_Column_Setting;
    const int codes[7] = {1, 2, 12, 13, 8, 15, 17};  // the second, shear table
    for (int j = 1; j <= 7; ++j) EXPECT_EQ(c.i_LRFD_Column_Code(j), codes[j - 1]) << j;
    // The narrow performance table leaves a gap of 4, against 1 in the full-width run, with the
    // same width of 12.
    EXPECT_EQ(c.LRFD_Column_Width, 12);
    EXPECT_EQ(c.LRFD_Column_Gap, 4);
}

}  // namespace
}  // namespace torvi
