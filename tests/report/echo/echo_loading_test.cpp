// The loading chapters of the echo: p-y modifiers, soil movements, loading
// type, distributed loads, pile-head loading, the tip shear curve, and the
// p-y output depths.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/echo_chapter_fixture.hpp"
#include "report/echo/echo_loading.hpp"
#include "report/echo/echo_py_depths.hpp"

namespace torvi {
namespace {

using test::Blanks;
using test::Title;

// Each test fills the global records by hand, passes one chapter writer to Chapter(), and compares
// the returned text with an expected string, in most steps the whole chapter down to blanks and
// closing empty lines. Records keep their values between the Chapter() calls of one test, so later
// steps build on what earlier ones set, and the order of the steps matters. Where a writer reports
// input error n, the run status is expected to hold 100 + n, as 128 for error 28, so checks for a
// status of 0 stand before the step that provokes an error.
class Echo_Loading : public test::Echo_Chapter_Test {};

// Depths print with three decimals, ending in column 20, and both factors with four decimals in
// fields of 15. The longer "12.500" therefore takes one blank less before it than "0.000".
TEST_F(Echo_Loading, PYModifierTable) {
    auto& m = PY_Multiplier_Table;
    m.Num_PY_Multipliers = 2;
    m.X_PY_Multiplier(1) = 0.0;
    m.PMult_Table(1) = 0.8;
    m.YMult_Table(1) = 1.0;
    m.X_PY_Multiplier(2) = 12.5;
    m.PMult_Table(2) = 0.65;
    m.YMult_Table(2) = 1.25;
    const std::string head = Title("p-y Modification Factors for Group Action") +
                             "Distribution of p-y modifiers with depth defined using 2 points\n\n"
                             "Point      Depth X         p-mult         y-mult\n"
                             " No.          ft\n"
                             "-----     ----------     ----------     ----------\n";
    EXPECT_EQ(Chapter(Write_PY_Modifiers_Echo),
              head + "  1" + Blanks(12) + "0.000" + Blanks(9) + "0.8000" + Blanks(9) + "1.0000\n" + "  2" +
                  Blanks(11) + "12.500" + Blanks(9) + "0.6500" + Blanks(9) + "1.2500\n" + "\n\n\n");
}

// Slot 0 of the soil movement record holds the profile shared by the load cases; slots 1 to 3 hold
// the profile of each case.
TEST_F(Echo_Loading, SoilMovementProfiles) {
    auto& s = Soil_Movement_Data;
    Pile_Head_Loading.NumLoadCases = 3;
    for (int k = 0; k <= 3; ++k) {
        s.Num_Soil_Movement_Points(k) = 2;
        s.X_Soil_Movement(1, k) = 0.0;
        // The top movement differs by slot (0, 0.25, 0.5 and 0.75), so a block built from the
        // wrong slot shows up in the text.
        s.Soil_Movement(1, k) = 0.25 * k;
        s.X_Soil_Movement(2, k) = 30.0;
        s.Soil_Movement(2, k) = 0.0;
    }
    const std::string heading = "Point       Depth X     Soil Movement\n"
                                " No." + Blanks(11) + "ft" + Blanks(13) + "in\n"
                                "-----     ----------    -------------\n";
    // Builds the two rows of a profile. Only the top movement varies, and it must be seven
    // characters long, like "0.25000", to keep the column in place.
    auto rows = [&](const std::string& first_movement) {
        return "  1" + Blanks(2) + Blanks(8) + "0.00000" + Blanks(8) + first_movement + "\n" + "  2" + Blanks(2) +
               Blanks(7) + "30.00000" + Blanks(8) + "0.00000\n";
    };
    // The slots of the cases are filled already, yet with this flag alone the chapter must show
    // slot 0 and nothing of them.
    Run_Options.ib_UseSoilMovementOne = True_Value;
    const std::string one = Title("Lateral Soil Movements Applied to All Load Cases") +
                            "Profile of soil movement with depth defined using 2 points\n\n" + heading +
                            rows("0.00000") + "\n\n\n";
    EXPECT_EQ(Chapter(Write_Soil_Movement_Echo), one);

    // Both: the single profile first; each case's block closes with one
    // empty line, and one more follows the last.
    Run_Options.ib_UseSoilMovementAll = True_Value;
    // The flag for the single profile is still set from above, so the expected text is the first
    // chapter followed by this one.
    std::string all = Title("Lateral Soil Movements Applied to Individual Load Cases");
    // The empty first entry lets the load case number serve as the index.
    const char* first[] = {"", "0.25000", "0.50000", "0.75000"};
    for (int k = 1; k <= 3; ++k)
        all += "Profile of soil movement with depth for load case " + std::to_string(k) +
               " defined using 2 points\n\n" + heading + rows(first[k]) + "\n";
    EXPECT_EQ(Chapter(Write_Soil_Movement_Echo), one + all + "\n");
}

// SI movements are given in millimetres and kept in metres; the echo shows
// them as given, under "mm": one typed in metres, 0.1 for 100 mm, reads 0.1.
TEST_F(Echo_Loading, SoilMovementsOfAnSIRunInMillimetres) {
    // The other soil movement test expects ft and in, so the units are switched here before the
    // chapter is written.
    Use_Units(Units_SI);
    auto& s = Soil_Movement_Data;
    s.Num_Soil_Movement_Points(0) = 2;
    s.X_Soil_Movement(1, 0) = 0.0;
    // This stores 0.0001 m. The echo must multiply by the same factor to get back to 0.10000 under
    // "mm".
    s.Soil_Movement(1, 0) = 0.1 / Mm_Per_M;
    // Depths are not scaled: 5.0 is stored and prints as 5.00000 under "m".
    s.X_Soil_Movement(2, 0) = 5.0;
    s.Soil_Movement(2, 0) = 100.0 / Mm_Per_M;
    Run_Options.ib_UseSoilMovementOne = True_Value;
    EXPECT_EQ(Chapter(Write_Soil_Movement_Echo),
              Title("Lateral Soil Movements Applied to All Load Cases") +
                  "Profile of soil movement with depth defined using 2 points\n\n"
                  "Point       Depth X     Soil Movement\n"
                  " No." + Blanks(11) + "m" + Blanks(14) + "mm\n"
                  "-----     ----------    -------------\n"
                  "  1" + Blanks(10) + "0.00000" + Blanks(8) + "0.10000\n"
                  "  2" + Blanks(10) + "5.00000" + Blanks(6) + "100.00000\n\n\n\n");
}

// Covers the static text, an accepted cycle count and a refused one. The refused count comes last
// because it leaves an error code in the run status.
TEST_F(Echo_Loading, LoadingTypeAndCycleRange) {
    // With the flag clear no cycle count is printed, and the chapter closes with two empty lines;
    // the cyclic one closes with one.
    Run_Options.ib_LoadingCyclic = 0;
    EXPECT_EQ(Chapter(Write_Loading_Type_Echo),
              Title("Static Loading Type") +
                  "Static loading criteria were used when computing p-y curves for all analyses.\n\n\n");

    Run_Options.ib_LoadingCyclic = True_Value;
    // The count is kept as a real number but shown as a whole one, 100.0 as "100".
    Analysis_Option_Values.NumberOfCycles = 100.0;
    const std::string cyclic = Title("Cyclic Loading Type") +
                               "Cyclic loading criteria were used for computation of p-y curves for all analyses.\n\n";
    EXPECT_EQ(Chapter(Write_Loading_Type_Echo), cyclic + "Number of cycles of loading = 100\n\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    // 1.5 cycles: shown truncated, and error 28 follows in the chapter.
    Analysis_Option_Values.NumberOfCycles = 1.5;
    const std::string r = Chapter(Write_Loading_Type_Echo);
    // The count line is 33 characters long: 31 of text, from "Number" to the "1", and two line
    // ends. The comparison stops there because the error block follows.
    EXPECT_EQ(r.substr(0, cyclic.size() + 33), cyclic + "Number of cycles of loading = 1\n\n");
    // The error heading has 33 characters, and two line ends on each side make 37. The rest of the
    // message is not compared.
    EXPECT_EQ(r.substr(cyclic.size() + 33, 37), "\n\n**** Input Data Error No. 28 ****\n\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 128);
}

// The single profile and the profiles of the cases have separate writers but share one record:
// slot 0 feeds the first, slots 1 and 2 the second.
TEST_F(Echo_Loading, DistributedLoadProfiles) {
    auto& d = Distributed_Load_Profiles;
    Pile_Head_Loading.NumLoadCases = 2;
    // Profile 0 and case 2 have three points, case 1 only two.
    for (int k : {0, 2}) {
        d.NumDistLoadPoints(k) = 3;
        d.XDistLoad(1, k) = 0.0;
        d.XDistLoad(2, k) = 120.0;
        d.XDistLoad(3, k) = 480.0;
        // The first load is 10 for slot 0 and 30 for case 2, which tells the two tables apart.
        d.DistLoad(1, k) = 10.0 * (k + 1);
        d.DistLoad(2, k) = 5.0;
        d.DistLoad(3, k) = 0.0;
    }
    // Only the count is set for case 1. Its points are not needed, since no table is expected for
    // it.
    d.NumDistLoadPoints(1) = 2;
    const std::string heading = "Point           Depth X            Dist. Load\n"
                                " No." + Blanks(15) + "in" + Blanks(16) + "lb/in\n"
                                "-----          ----------          ----------\n";
    // Pads the first load to a field of 20, so "10.000" gets 14 blanks. A text longer than 20
    // characters would make the unsigned subtraction wrap around.
    auto rows = [&](const std::string& first_load) {
        return "  1" + Blanks(15) + "0.000" + Blanks(20 - first_load.size()) + first_load + "\n" + "  2" +
               Blanks(13) + "120.000" + Blanks(15) + "5.000\n" + "  3" + Blanks(13) + "480.000" + Blanks(15) +
               "0.000\n";
    };
    // Depths are in inches here, not in feet as in the soil movement table, and print as stored:
    // 120.0 gives "120.000".
    EXPECT_EQ(Chapter(Write_Distributed_Load_Echo_One),
              Title("Distributed Lateral Loading Used For All Load Cases") +
                  "Distributed lateral load intensity defined using 3 points\n\n" + heading + rows("10.000") +
                  "\n\n\n");
    // A case of two points is stated by its count alone.
    EXPECT_EQ(Chapter(Write_Distributed_Load_Echo_All),
              Title("Distributed Lateral Loading for Individual Load Cases") +
                  "Distributed lateral load intensity for Load Case 1 defined using 2 points\n\n"
                  "Distributed lateral load intensity for Load Case 2 defined using 3 points\n\n" +
                  heading + rows("30.000") + "\n\n" + "\n\n");
}

// The load type chooses the letters and units of both conditions. The wide form has a last column
// for the study of top deflection against pile length, which the narrow form leaves out.
TEST_F(Echo_Loading, PileHeadLoadingWideAndNarrow) {
    auto& h = Pile_Head_Loading;
    // The count in the heading is the number specified, 4, although two of the cases have a type
    // that gives no row.
    h.NumLoadCases = 4;
    h.i_LoadType(1) = Head_Shear_Moment;
    h.PileHeadLoad1(1) = 1000.0;
    h.PileHeadLoad2(1) = 0.0;
    // Thrust fills 15 columns, and its decimals depend on its size: 50000.0 prints as "50000.",
    // while the 0.0 of case 2 prints as "0.0000000".
    h.AxialLoad(1) = 50000.0;
    // Load type 1 gives the shear, so the flag is honoured and the row ends in "Yes". Case 2 sets
    // the same flag with type 4 and gets "N.A.".
    h.b_TopYvsLength(1) = True_Value;
    h.i_LoadType(2) = Head_Deflection_Moment;  // flag set, yet no study for a given deflection
    h.PileHeadLoad1(2) = 0.5;
    h.PileHeadLoad2(2) = -2000.0;
    h.AxialLoad(2) = 0.0;
    h.b_TopYvsLength(2) = True_Value;
    h.i_LoadType(3) = 0;  // outside 1..5: no row
    h.i_LoadType(4) = 6;
    // The legend is the same in both forms, including its lines on top y against pile length, so
    // both expectations share it.
    const std::string legend = "\nV = shear force applied normal to pile axis\n"
                               "M = bending moment applied to pile head\n"
                               "y = lateral deflection normal to pile axis\n"
                               "S = pile slope relative to original pile batter angle\n"
                               "R = rotational stiffness applied to pile head\n"
                               "Values of top y vs. pile lengths can be computed only for load types with\n"
                               "specified shear loading (Load Types 1, 2, and 3).\n"
                               "Thrust force is assumed to be acting axially for all pile batter angles.\n\n\n";
    const std::string title =
        Title("Pile-head Loading and Pile-head Fixity Conditions") + "Number of loads specified = 4\n\n";
    EXPECT_EQ(Chapter(Write_Pile_Head_Loading_Echo),
              title +
                  "Load    Load         Condition               Condition            Axial Thrust      Compute Top y\n"
                  " No.    Type             1                       2                 Force, lbs      vs. Pile Length\n"
                  "-----   ----   --------------------   -----------------------   ----------------   ---------------\n"
                  // k, type, V in 12 columns, unit to 7, M in 12, unit to 10, thrust in 15
                  "   1     1     V =  1000.000000 lbs   M =       0.0000 in-lbs   " + "         50000." +
                  Blanks(9) + " Yes\n" + "   2     4     y =     0.500000 in    M =       -2000. in-lbs   " +
                  "      0.0000000" + Blanks(9) + " N.A.\n" + legend);

    Use_Units(Units_SI);
    // Case 1 still has its pile length flag set from the first part, but the narrow table has no
    // column to show it in.
    Run_Options.ib_PrintNarrowReport = True_Value;
    h.NumLoadCases = 1;
    // This type prints as 2. The second condition becomes a slope S in m/m with six decimals, in
    // place of a moment.
    h.i_LoadType(1) = Head_Shear_Slope;
    h.PileHeadLoad1(1) = 10.0;
    h.PileHeadLoad2(1) = 0.002;
    h.AxialLoad(1) = 100.0;
    EXPECT_EQ(Chapter(Write_Pile_Head_Loading_Echo),
              Title("Pile-head Loading and Pile-head Fixity Conditions") + "Number of loads specified = 1\n\n" +
                  "Load    Load         Condition               Condition            Axial Thrust\n"
                  " No.    Type             1                       2                 Force, kN\n"
                  "-----   ----   --------------------   -----------------------   ----------------\n"
                  "   1     2     V =    10.000000 kN    S =     0.002000 m/m      " + "  100.000000000\n" +
                  legend);
}

// The forces at the ends of their range print as numbers, ending in the
// column of the smaller ones.
TEST_F(Echo_Loading, TipShearForcesAtTheEndsOfTheirRange) {
    auto& t = Tip_Shear_Data;
    // Point 1 is not set here; its row is expected as (0, 0), the start the curve must have.
    t.Num_Tip_Shear_Points = 3;
    t.Tip_Shear_Displacement(2) = 5000.0;
    t.Tip_Shear_Force(2) = -1.0e10;
    t.Tip_Shear_Displacement(3) = 10000.0;
    t.Tip_Shear_Force(3) = 1.0e10;
    const std::string r = Chapter(Write_Tip_Shear_Echo);
    // Forces end in column 39. The text -10000000000.000 has 16 characters, six more than the
    // usual field of ten, and takes them from the ten blanks between the columns. The whole
    // chapter is printed if the rows are not found.
    EXPECT_NE(r.find("   1          0.000               0.000\n"
                     "   2       5000.000    -10000000000.000\n"
                     "   3      10000.000     10000000000.000\n\n\n\n"),
              std::string::npos)
        << r;
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// Goes from a good curve to an empty one and then to a faulty one. The points set first stay in
// the record, and the last step relies on them.
TEST_F(Echo_Loading, TipShearCurveAndItsCheck) {
    auto& t = Tip_Shear_Data;
    const std::string head = Title("Shear Resistance Curve at Pile Tip") +
                             "Point     Displacement     Tip Shear Force\n"
                             " No." + Blanks(11) + "in" + Blanks(18) + "lbs\n"
                             "-----     ------------     ---------------\n";
    // The count includes the first point, which is left at (0, 0); just the second needs values.
    t.Num_Tip_Shear_Points = 2;
    t.Tip_Shear_Displacement(2) = 0.5;
    t.Tip_Shear_Force(2) = 12.25;
    EXPECT_EQ(Chapter(Write_Tip_Shear_Echo), head + "   1     " + "     0.000" + Blanks(10) + "     0.000\n" +
                                                 "   2     " + "     0.500" + Blanks(10) + "    12.250\n\n\n\n");
    // No point: one empty line in place of the rows.
    t.Num_Tip_Shear_Points = 0;
    // The status is checked next because a curve of no points is accepted, not reported as an
    // error.
    EXPECT_EQ(Chapter(Write_Tip_Shear_Echo), head + "\n\n\n\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    // A repeated displacement: error 50 at that point, and no closing lines.
    t.Num_Tip_Shear_Points = 3;
    // Point 2 still has displacement 0.5 from the first step, so point 3 does not increase and is
    // the one the message names.
    t.Tip_Shear_Displacement(3) = 0.5;
    const std::string r = Chapter(Write_Tip_Shear_Echo);
    // The message is compared letter for letter, so a change to the writer's wording must be made
    // here too.
    const std::string block = "**** Input Data Error No. 50 ****\n\n"
                              "Problem:   The input data for shear resistance at the pile tip appears to be in\n"
                              "           error at point 3.\n\n"
                              "Solution:  Check that the first point is (0,0) and that the x-values sucessively\n"
                              "           increase in deflection and magnitude.\n";
    // A row has 39 characters and a line end, 40 in all. Skipping three rows shows that the row of
    // the faulty point is itself printed before the error.
    const std::size_t rows_end = head.size() + 3 * 40;
    EXPECT_EQ(r.substr(rows_end), block + "\n\nTorvi ended prematurely due to input error number INP00050\n");
    // The messages hold the error block without the closing line on the ended run, which goes to
    // the report alone.
    EXPECT_EQ(Messages(), block);
    EXPECT_EQ(Run_Status.i_Error_Code, 150);
}

// The writer also edits its record: it removes unusable depths, lowers the count and may clear the
// print flag. The record is therefore checked along with the text.
TEST_F(Echo_Loading, PYOutputDepths) {
    auto& p = PY_Output_Depth_Data;
    Pile_Geometry_Data.PileLength = 40.0;
    // The ground lies 2 ft below the pile head, so the last column is the depth less 2: 5 gives 3,
    // 2 gives 0 and 40 gives 38.
    Pile_Property_Table.XGroundSurface = 2.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The depth that is no number stands second, so the removal has to shift others. The last
    // depth equals the pile length and is still accepted.
    const std::vector<double> depths = {5.0, nan, 2.0, 40.0};
    p.i_PrintPYCurves = 1;
    p.Num_PY_Output_Depths = static_cast<int32_t>(depths.size());
    // The record counts from 1 and the vector from 0.
    for (int k = 1; k <= p.Num_PY_Output_Depths; ++k) p.PY_Output_Depths(k).Depth = depths[k - 1];
    const std::string title = Title("Specified Depths for Output of p-y Curves");
    const std::string table_head = "Depth      Depth Below Pile Head      Depth Below Ground Surface\n"
                                   " No." + Blanks(17) + "ft" + Blanks(25) + "ft\n"
                                   "-----      ---------------------      --------------------------\n";
    const std::string note = "(Note that load-transfer values are computeded at the specified depths and\n"
                             "may differ from values computed at nodal points )\n\n\n";
    const std::string ground = "\nDepth of ground surface below top of pile = 2.0000 ft\n\n\n\n";
    // The depth that is no number is dropped; the rest move up.
    EXPECT_EQ(Chapter(Write_PY_Output_Depths_Echo),
              title + "Lateral load-transfer (p-y) curves are computed and output at 3 depths.\n" + note +
                  table_head + "  1" + Blanks(17) + "5.000" + Blanks(22) + "3.000\n" + "  2" + Blanks(17) +
                  "2.000" + Blanks(22) + "0.000\n" + "  3" + Blanks(16) + "40.000" + Blanks(21) + "38.000\n" + ground);
    EXPECT_EQ(p.Num_PY_Output_Depths, 3);
    // Slot 2 held the dropped value; the depth from slot 3 has moved into it.
    EXPECT_EQ(p.PY_Output_Depths(2).Depth, 2.0);
    EXPECT_EQ(p.i_PrintPYCurves, 1);

    // No depth: the chapter is still written, and nothing is printed later.
    p.Num_PY_Output_Depths = 0;
    EXPECT_EQ(Chapter(Write_PY_Output_Depths_Echo),
              title + "Lateral load-transfer (p-y) curves are computed and output at 0 depths.\n" + note +
                  table_head + ground);
    EXPECT_EQ(p.i_PrintPYCurves, 0);

    // A depth 0.01 below the tip: error 30 right after the title; the depths
    // after it are not examined.
    p.Num_PY_Output_Depths = 3;
    p.PY_Output_Depths(1).Depth = 10.0;
    // The pile is 40 long, and a depth of exactly 40.0 passed above, so this is just beyond the
    // limit.
    p.PY_Output_Depths(2).Depth = 40.01;
    p.PY_Output_Depths(3).Depth = -1.0;
    const std::string r = Chapter(Write_PY_Output_Depths_Echo);
    // The error heading and its two line ends make 35 characters. Coming straight after the title,
    // it shows that neither the sentence with the count nor the table was begun.
    EXPECT_EQ(r.substr(0, title.size() + 35), title + "**** Input Data Error No. 30 ****\n\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 130);
    // Just the first depth, 10.0, was accepted before the error, and the stored count has been
    // lowered from 3 to match.
    EXPECT_EQ(p.Num_PY_Output_Depths, 1);
}

// Counts beyond a record's capacity (the reader refuses them; records set
// otherwise may hold them) show the rows the record holds and no more.
TEST_F(Echo_Loading, CountsBeyondTheRecordsStopAtTheirCapacity) {
    // Matches the start of a line by putting a line end before the text. The very first line of a
    // chapter cannot match, which does not matter for table rows.
    auto has_row = [](const std::string& r, const std::string& start) {
        return r.find("\n" + start) != std::string::npos;
    };
    PY_Multiplier_Table.Num_PY_Multipliers = MaxPYModifierPoints + 1;
    std::string r = Chapter(Write_PY_Modifiers_Echo);
    // The points of this record were not filled, so the last row is recognised by its number and a
    // depth of zero.
    EXPECT_TRUE(has_row(r, " 80            0.000"));
    EXPECT_FALSE(has_row(r, " 81 "));

    auto& t = Tip_Shear_Data;
    t.Num_Tip_Shear_Points = MaxTipShearPoints + 1;
    // Displacements must increase from zero or error 50 would end the chapter early. Point 52 gets
    // 0.01 * 51 = 0.51, the value looked for below.
    for (int i = 1; i <= MaxTipShearPoints; ++i) t.Tip_Shear_Displacement(i) = 0.01 * (i - 1);
    r = Chapter(Write_Tip_Shear_Echo);
    EXPECT_TRUE(has_row(r, "  52          0.510"));
    EXPECT_FALSE(has_row(r, "  53 "));
    // No error shows that the check of the curve also stops at the last point held.
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    auto& h = Pile_Head_Loading;
    h.NumLoadCases = MaxLoadCases + 1;
    // A case without a valid type prints no row, so the slots need one for row 100 to appear.
    for (int k = 1; k <= MaxCaseSlots; ++k) h.i_LoadType(k) = Head_Shear_Moment;
    r = Chapter(Write_Pile_Head_Loading_Echo);
    EXPECT_TRUE(has_row(r, " 100     1"));
    EXPECT_FALSE(has_row(r, " 101 "));

    Run_Options.ib_UseSoilMovementAll = True_Value;
    // The number of load cases is still one too high from the step above, so this chapter is
    // tested on both limits at once: the cases and the points of each profile.
    for (int k = 0; k <= MaxLoadCases; ++k) Soil_Movement_Data.Num_Soil_Movement_Points(k) = MaxSoilMovementPoints + 1;
    r = Chapter(Write_Soil_Movement_Echo);
    EXPECT_TRUE(has_row(r, "Profile of soil movement with depth for load case 100 "));
    EXPECT_FALSE(has_row(r, "Profile of soil movement with depth for load case 101 "));
    // The case number stands at the end of its heading, so a line starting with 100 can only be a
    // table row.
    EXPECT_TRUE(has_row(r, "100  "));
    EXPECT_FALSE(has_row(r, "101  "));

    auto& p = PY_Output_Depth_Data;
    // The pile is longer than the deepest depth, 100, so error 30 does not cut the table short.
    Pile_Geometry_Data.PileLength = 200.0;
    p.Num_PY_Output_Depths = MaxPYOutputDepths + 1;
    for (int k = 1; k <= MaxPYOutputDepths; ++k) p.PY_Output_Depths(k).Depth = k;
    r = Chapter(Write_PY_Output_Depths_Echo);
    // The writer lowers the stored count to the capacity as well, so later users of the record see
    // a count that fits.
    EXPECT_EQ(p.Num_PY_Output_Depths, MaxPYOutputDepths);
    EXPECT_TRUE(has_row(r, "100               100.000"));
}

}  // namespace
}  // namespace torvi
