// The factored LRFD load combinations: sums by load type, factored head
// loads, batter rotation, the thrust list and its index, and their chapter.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "input/lrfd_combinations.hpp"

namespace torvi {
namespace {

// Checks how unfactored load groups and factor combinations become factored head loads, a sorted
// thrust list and report text. Each test fills the shared LRFD_Data through Group and Combination,
// calls Write_LRFD_Load_Echo once, then compares the records or the report kept in memory. The
// records are global, so they are reset before each test, and the groups and combinations must be
// in place before the echo runs. Expected figures are worked out by hand from the loads and
// factors given.
class LRFD_Combinations : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the unit system is chosen, so that it cannot undo the choice.
        // Tests that want SI override it in their first line.
        Reset_All_Records();
        // The report goes to memory so that Has can search it; TearDown closes the unit again
        // before the next test opens it.
        Unit_Stream(Unit::Report).Open_Memory();
        Run_Options.IUNITS = Units_US;
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static bool Has(const std::string& part) { return Report().find(part) != std::string::npos; }
    // The group number also becomes the load count, so groups must be added in rising order from
    // 1: after Group(2, ...) the code under test sees two groups.
    static void Group(int i, int type, double h, double m, double v) {
        auto& d = LRFD_Data;
        d.Num_LRFD_Loads = i;
        d.i_LRFD_Load_Type(i) = type;
        d.LRFD_Load_Shear(i) = h;
        d.LRFD_Load_Moment(i) = m;
        d.LRFD_Load_Axial(i) = v;
    }
    // Factors by load type; the others stay 0.
    static void Combination(int j, std::initializer_list<std::pair<int, double>> factors, const std::string& name) {
        // As with Group, the last number given becomes the count. The resistance factors are the
        // same for each combination, so the expected report rows can quote 0.90 and 0.75.
        auto& d = LRFD_Data;
        d.Num_LRFD_Combinations = j;
        for (const auto& [t, f] : factors) d.LRFD_Load_Factor(t, j) = f;
        d.LRFD_Moment_Resistance_Factor(j) = 0.9;
        d.LRFD_Shear_Resistance_Factor(j) = 0.75;
        d.LRFD_Combination_Name(j) = Fit_Text(name, 256);
    }
};

TEST_F(LRFD_Combinations, SingleDeadLoadCombination) {
    // One dead load with factor 1.25: the shear of 100 becomes 125 lbs, and the axial force of
    // 2000 becomes 2500 lbs, which is 2.5 kips in the thrust list.
    Group(1, 1, 100.0, 0.0, 2000.0);
    Combination(1, {{1, 1.25}}, "Strength I");
    Write_LRFD_Load_Echo();
    const auto& d = LRFD_Data;
    EXPECT_DOUBLE_EQ(d.LRFD_Factored_Shear(1), 125.0);
    EXPECT_DOUBLE_EQ(d.LRFD_Factored_Axial(1), 2500.0);
    EXPECT_EQ(d.LRFD_Factored_Moment(1), 0.0);
    EXPECT_EQ(d.Num_LRFD_Thrusts, 1);
    EXPECT_EQ(d.i_LRFD_Thrust_Index(1), 1);
    EXPECT_DOUBLE_EQ(d.LRFD_Thrust_List(1), 2.5);  // kips at the end
    // The thrusts are also handed to the moment-curvature tables with their count, so list and
    // tables must agree in value and unit.
    EXPECT_DOUBLE_EQ(Moment_Curvature_Tables.AxialThrustLoad(1), 2.5);
    EXPECT_EQ(Moment_Curvature_Tables.NumAxialThrusts, 1);
    EXPECT_TRUE(Has("\nFactored Load =  1.25*DL\n\n"
                    "Factored Horizontal Force =                   125.00 lbs\n"
                    "Factored Vertical Force   =                  2500.00 lbs\n"
                    "Factored Moment           =                     0.00 in-lbs\n\n"))
        << Report();
    // The thrust table prints 2500.000, the value in pounds, so the change to kips must not reach
    // the printed figures.
    EXPECT_TRUE(Has("Number of Unique Axial Thrust Values = 1\n\nNumber   Factored Axial Thrust\n"
                    "------   ---------------------\n   1        2500.000\n"));
    EXPECT_TRUE(Has("   1    Dead Load   (DL)        100.00          0.00       2000.00        0\n"));
    EXPECT_TRUE(Has("Load Combination Name = Strength I\n\n"
                    "Structural Resistance Factor for Flexure = 0.900\n"
                    "Structural Resistance Factor for Shear   = 0.750\n"));
}

// Hand sums: two dead-load groups add up, a negative factor counts in the
// sums but is left out of the line and the summary, a group of no known type
// counts nowhere; equal vertical forces share one thrust level.
TEST_F(LRFD_Combinations, FactoredSumsSortAndDuplicates) {
    // The two dead-load groups give shear 150, moment 10 and axial force 3000. A and C then have
    // 1.25 * 3000 = 3750 lbs, and B has 0.9 * 3000 + 1.75 * 500 = 3575 lbs.
    Group(1, 1, 100.0, 0.0, 2000.0);
    Group(2, 1, 50.0, 10.0, 1000.0);
    Group(3, 2, 40.0, 5.0, 500.0);
    Group(4, 5, 30.0, 0.0, 0.0);
    // Type 14 lies beyond the thirteen load types. Its values would swamp any sum they got into,
    // so the small totals below show that they stay out.
    Group(5, 14, 1.0e6, 1.0e6, 1.0e6);
    Combination(1, {{1, 1.25}}, "A");
    Combination(2, {{1, 0.9}, {2, 1.75}, {5, -0.5}}, "B");
    Combination(3, {{1, 1.25}}, "C");
    LRFD_Data.i_LRFD_Thrust_Index(3) = 9;  // from an earlier run
    Write_LRFD_Load_Echo();
    const auto& d = LRFD_Data;
    EXPECT_DOUBLE_EQ(d.LRFD_Factored_Shear(1), 1.25 * 150.0);
    EXPECT_DOUBLE_EQ(d.LRFD_Factored_Moment(1), 1.25 * 10.0);
    EXPECT_DOUBLE_EQ(d.LRFD_Factored_Axial(1), 1.25 * 3000.0);
    // 135 + 70 - 15 = 190: the negative wind factor lowers the sum.
    EXPECT_DOUBLE_EQ(d.LRFD_Factored_Shear(2), 0.9 * 150.0 + 1.75 * 40.0 - 0.5 * 30.0);
    EXPECT_DOUBLE_EQ(d.LRFD_Factored_Moment(2), 0.9 * 10.0 + 1.75 * 5.0);
    EXPECT_DOUBLE_EQ(d.LRFD_Factored_Axial(2), 0.9 * 3000.0 + 1.75 * 500.0);
    EXPECT_EQ(d.Num_LRFD_Thrusts, 2);
    // The list rises, so B comes first with 3.575 kips, and A and C share the second entry. That
    // makes the indexes 2, 1, 2, and the stale 9 must be gone.
    EXPECT_DOUBLE_EQ(d.LRFD_Thrust_List(1), 3.575);
    EXPECT_DOUBLE_EQ(d.LRFD_Thrust_List(2), 3.75);
    EXPECT_EQ(d.i_LRFD_Thrust_Index(1), 2);
    EXPECT_EQ(d.i_LRFD_Thrust_Index(2), 1);
    EXPECT_EQ(d.i_LRFD_Thrust_Index(3), 2);
    EXPECT_EQ(Moment_Curvature_Tables.NumAxialThrusts, 2);
    EXPECT_TRUE(Has("Dead Loads   (DL)        150.00         10.00       3000.00         2\n")) << Report();
    EXPECT_TRUE(Has("Wind Loads    (W)         30.00          0.00          0.00         1\n"));
    EXPECT_TRUE(Has("Special      (Sp)          0.00          0.00          0.00         0\n\n\n\n"));
    // A group of unknown type still gets its own row in the echo of the input.
    EXPECT_TRUE(Has("\n   5    1000000.00    1000000.00    1000000.00        0\n"));
    EXPECT_TRUE(Has("\nFactored Load =  0.90*DL + 1.75*LL\n"));
    // Type 5 shows dashes, just like a type without a factor, although its share is part of the
    // 190.00 in the force table.
    EXPECT_TRUE(Has("\n  2    0.90   1.75    --     --     --     --     --     --     --     --     --     --     --  "
                    "  0.90   0.75   B"));
    EXPECT_TRUE(Has("        2                    190.00              17.75            3575.00   B"));
}

// A vertical force merged into a neighbour points at the entry it was merged
// into, even when the next entry is nearer to it.
TEST_F(LRFD_Combinations, MergedForcePointsAtTheEntryItJoined) {
    // In SI the thrusts stay in kN, so forces this small can be compared exactly.
    Run_Options.IUNITS = Units_SI;
    Group(1, 1, 0.0, 0.0, 1.0e-15);
    Group(2, 2, 0.0, 0.0, 9.0e-16);
    Combination(1, {{1, 1.0}}, "A");
    Combination(2, {{2, 1.0}}, "B");
    // No group has type 3, so C sums to 0. Sorted, the forces are 0, 9e-16 and 1e-15: the second
    // joins 0, while the third is just far enough from 0 to stay.
    Combination(3, {{3, 1.0}}, "C");
    LRFD_Data.i_LRFD_Thrust_Index(2) = 7;
    Write_LRFD_Load_Echo();
    const auto& d = LRFD_Data;
    ASSERT_EQ(d.Num_LRFD_Thrusts, 2);
    EXPECT_EQ(d.LRFD_Thrust_List(1), 0.0);
    EXPECT_EQ(d.LRFD_Thrust_List(2), 1.0e-15);
    EXPECT_EQ(d.i_LRFD_Thrust_Index(1), 2);
    // B is 1e-16 from the second entry and 9e-16 from the first, so a search for the nearest entry
    // would wrongly give 2.
    EXPECT_EQ(d.i_LRFD_Thrust_Index(2), 1);
    EXPECT_EQ(d.i_LRFD_Thrust_Index(3), 1);
}

// Merging compares with the force last kept, not with the neighbour: of 0,
// 6e-16 and 1.2e-15 the middle one joins 0 and the last stays, although it
// lies within the tolerance of the middle one. The places behind the kept
// forces hold the largest force.
TEST_F(LRFD_Combinations, MergingComparesWithTheForceLastKept) {
    Run_Options.IUNITS = Units_SI;
    Group(1, 1, 0.0, 0.0, 6.0e-16);
    Group(2, 2, 0.0, 0.0, 1.2e-15);
    Combination(1, {{1, 1.0}}, "A");
    Combination(2, {{2, 1.0}}, "B");
    // C has no group of its type and supplies the 0 among the three forces.
    Combination(3, {{3, 1.0}}, "C");
    Write_LRFD_Load_Echo();
    const auto& d = LRFD_Data;
    ASSERT_EQ(d.Num_LRFD_Thrusts, 2);
    EXPECT_EQ(d.LRFD_Thrust_List(1), 0.0);
    EXPECT_EQ(d.LRFD_Thrust_List(2), 1.2e-15);
    EXPECT_EQ(d.LRFD_Thrust_List(3), 1.2e-15);
    EXPECT_EQ(d.i_LRFD_Thrust_Index(1), 1);
    EXPECT_EQ(d.i_LRFD_Thrust_Index(2), 2);
    EXPECT_EQ(d.i_LRFD_Thrust_Index(3), 1);
}

TEST_F(LRFD_Combinations, BatterRotationKeepsTheNorm) {
    Run_Options.IUNITS = Units_SI;
    // The angle is held in radians. For 10 degrees the shear becomes 100 * cos + 1000 * sin =
    // 98.481 + 173.648 = 272.129, and the axial force -100 * sin + 1000 * cos = -17.365 + 984.808
    // = 967.443.
    Pile_Geometry_Data.PileBatter = 10.0 * Rad_Per_Deg;
    Group(1, 1, 100.0, 40.0, 1000.0);
    Combination(1, {{1, 1.0}}, "Batter");
    Write_LRFD_Load_Echo();
    const auto& d = LRFD_Data;
    EXPECT_NEAR(d.LRFD_Factored_Shear(1), 272.129, 5e-4);
    EXPECT_NEAR(d.LRFD_Factored_Axial(1), 967.443, 5e-4);
    // A pure rotation keeps the length of the force vector, which holds to a tighter tolerance
    // than the rounded figures above.
    EXPECT_NEAR(std::hypot(d.LRFD_Factored_Shear(1), d.LRFD_Factored_Axial(1)), std::hypot(100.0, 1000.0), 1e-9);
    EXPECT_EQ(d.LRFD_Factored_Moment(1), 40.0);
    // The thrust levels come from the axial force after the rotation, not from the 1000 kN before
    // it.
    EXPECT_DOUBLE_EQ(d.LRFD_Thrust_List(1), d.LRFD_Factored_Axial(1));  // kN stay kN
    // The combination's own rows show the loads before the rotation.
    EXPECT_TRUE(Has("Factored Horizontal Force =                   100.00 kN\n")) << Report();
    EXPECT_TRUE(Has("Pile PileBatter =  10.000 degrees\n"));
    EXPECT_TRUE(Has("   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736\n\n"
                    "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848\n"));
    EXPECT_TRUE(Has("        1                    272.13              40.00             967.44Batter\n"));
}

TEST_F(LRFD_Combinations, BatterOfAtMostTheToleranceTransformsNothing) {
    // Rotating by this angle would lower the shear by 1000 * 1e-6 = 0.001, so the exact
    // comparisons below show that no rotation took place.
    Pile_Geometry_Data.PileBatter = -1.0e-6;
    Group(1, 1, 100.0, 0.0, 1000.0);
    Combination(1, {{1, 1.0}}, "A");
    Write_LRFD_Load_Echo();
    EXPECT_EQ(LRFD_Data.LRFD_Factored_Shear(1), 100.0);
    EXPECT_EQ(LRFD_Data.LRFD_Factored_Axial(1), 1000.0);
    EXPECT_FALSE(Has("Transformed for Pile Batter"));
}

TEST_F(LRFD_Combinations, NarrowReportHasNoFactorSummaryNorNameColumn) {
    Run_Options.ib_PrintNarrowReport = True_Value;
    Group(1, 1, 100.0, 0.0, 1000.0);
    Combination(1, {{1, 1.0}}, "Named");
    Write_LRFD_Load_Echo();
    EXPECT_FALSE(Has("Summary of Load and Resistance Factors:"));
    EXPECT_TRUE(Has("Number of Factored Load Combinations = 1\n\n\n\n\n---"));
    // The row must end right after the vertical force, which shows that the combination's name was
    // left off.
    EXPECT_TRUE(Has("   Combination       Horiz. Force          Moment           Vert. Force\n"
                    "     Number               lbs              in-lbs               lbs\n"
                    "----------------   ----------------   ----------------   ----------------\n"
                    "        1                    100.00               0.00            1000.00\n"));
}

}  // namespace
}  // namespace torvi
