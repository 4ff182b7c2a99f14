// LOADING, SOIL MOVEMENTS and DEPTHS OF PRINTED P-Y CURVES.
#include <gtest/gtest.h>

#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;
using test::Premature_End;

// Feeds small input files to the reader and checks what the LOADING, SOIL MOVEMENTS and DEPTHS OF
// PRINTED P-Y CURVES sections leave in the global records. File_With joins extra option lines and
// the section text into one file, Read returns 0 or 100 plus the input error number, and the tests
// then look at the records, the report and the messages. The records outlive a Read, so a test
// that reads more than once calls Reset_All_Records in between. Some tests rely on the same
// persistence and plant stale values before reading, to see which of them the reader clears.
class Loading_Sections : public test::Input_File_Test {};

TEST_F(Loading_Sections, LoadCasesAndTheStudySwitch) {
    // The six values of a case are its number, condition type, two pile-head loads, axial load and
    // study switch. The switches here are 1, 0 and 2, so that values on both sides of 1 are tried.
    ASSERT_EQ(Read(File_With("", "LOADING\n3\n1 1 100 2000 500 1\n2 4 0.5 -30 0 0\n3 5 1 0.2 3 2\n")), 0);
    const auto& h = Pile_Head_Loading;
    EXPECT_EQ(h.NumLoadCases, 3);
    EXPECT_EQ(h.i_LoadType(1), 1);
    EXPECT_EQ(h.PileHeadLoad1(1), 100.0);
    EXPECT_EQ(h.PileHeadLoad2(1), 2000.0);
    EXPECT_EQ(h.AxialLoad(1), 500.0);
    EXPECT_EQ(h.PileHeadLoad2(2), -30.0);
    EXPECT_EQ(h.i_LoadType(3), 5);
    // Only a switch of 1 leaves the deflection-versus-length study off.
    EXPECT_EQ(h.b_TopYvsLength(1), 0);
    EXPECT_EQ(h.b_TopYvsLength(2), -1);
    EXPECT_EQ(h.b_TopYvsLength(3), -1);
    // The whole text is compared, so an extra warning or a second heading would fail here too.
    EXPECT_EQ(Messages(), "Input of data begun\n\nReading analysis options\nReading pile head loading data\n");
}

// A type outside 1 to 5 sets no pile-head condition: the case would be
// solved as a pile without loads.
TEST_F(Loading_Sections, PileHeadConditionOutsideOneToFiveIsInputError40) {
    for (const char* type : {"0", "6", "-1", "9"}) {
        SCOPED_TRACE(type);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With("", std::string("LOADING\n2\n1 1 100 0 0 1\n2 ") + type + " 100 0 0 1\n")), 140);
        const std::string problem = std::string("Problem:  The pile-head condition type of load case 2 in the section "
                                                "LOADING is ") +
                                    type + " (line 15, second value).\n";
        EXPECT_TRUE(Has(Report(), "**** Input Data Error No. 40 ****\n\n" + problem)) << Report();
        EXPECT_TRUE(Has(Messages(), problem));
    }
}

// The report knows the load cases by their place, so the file must number
// them so: the error names the line of the number (the first of a case that
// runs over two lines), the number found and the number expected.
TEST_F(Loading_Sections, LoadCasesNumberedOtherThanOneTwoAreInputError99) {
    struct Case {
        std::string cases;
        std::string refused;
        int line;
        int found, expected;
    };
    const Case cases[] = {
        {"7 1 100 0 0 1\n9 1 200 0 0 1\n", "7 1 100 0 0 1", 14, 7, 1},
        {"1 1 100 0 0 1\n1 1 200 0 0 1\n", "1 1 200 0 0 1", 15, 1, 2},
        {"1 1 100 0 0 1\n3 1 200 0 0 1\n", "3 1 200 0 0 1", 15, 3, 2},
        {"0 1 100 0 0 1\n1 1 200 0 0 1\n", "0 1 100 0 0 1", 14, 0, 1},
        {"1 1 100 0 0 1\n-2 1\n200 0 0 1\n", "-2 1", 15, -2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cases);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With("", "LOADING\n2\n" + c.cases)), 199);
        const std::string problem = "Problem:  The load case number on this line is " + std::to_string(c.found) +
                                    ", and the expected number is " + std::to_string(c.expected) + ".\n";
        EXPECT_TRUE(test::Is_Error_99(Report(), c.refused, c.line, Premature_End(99))) << Report();
        EXPECT_TRUE(Has(Report(), problem)) << Report();
        EXPECT_TRUE(Has(Messages(), problem));
    }
}

TEST_F(Loading_Sections, SingleDistributedProfileInUsCustomaryRunGetsInches) {
    // The profile follows the load cases: its point count, then number, depth and load of each
    // point. Depths are converted from feet, 10 to 120 inches, while the loads are stored as
    // written. A profile shared by all load cases is kept under index 0.
    ASSERT_EQ(Read(File_With("UseDistributedLoading ONE\n", "LOADING\n1\n1 1 0 0 0 1\n2\n1 0 5.5\n2 10 7.25\n")), 0);
    const auto& d = Distributed_Load_Profiles;
    EXPECT_EQ(d.NumDistLoadPoints(0), 2);
    EXPECT_EQ(d.XDistLoad(1, 0), 0.0);
    EXPECT_EQ(d.XDistLoad(2, 0), 120.0);
    EXPECT_EQ(d.DistLoad(1, 0), 5.5);
    EXPECT_EQ(d.DistLoad(2, 0), 7.25);
}

TEST_F(Loading_Sections, SingleProfileCountOfZeroClearsEveryProfile) {
    auto& d = Distributed_Load_Profiles;
    // Stale values are planted in profile 0, which this option reads, and in profiles 7 and 100,
    // which it does not, so that clearing profile 0 alone would fail.
    d.XDistLoad(3, 0) = 4.0;
    d.DistLoad(50, 7) = 9.0;
    d.XDistLoad(1, 100) = 2.0;
    ASSERT_EQ(Read(File_With("UseDistributedLoading ONE\n", "LOADING\n1\n1 1 0 0 0 1\n0\n")), 0);
    EXPECT_EQ(d.XDistLoad(3, 0), 0.0);
    EXPECT_EQ(d.DistLoad(50, 7), 0.0);
    EXPECT_EQ(d.XDistLoad(1, 100), 0.0);
    EXPECT_EQ(d.NumDistLoadPoints(0), 0);
}

TEST_F(Loading_Sections, PerCaseProfilesInAnSiRunKeepMetres) {
    auto& d = Distributed_Load_Profiles;
    d.XDistLoad(2, 1) = 8.0;
    d.XDistLoad(3, 1) = 9.0;
    // Under ALL each load case has its own count and points, in case order: here 0 for case 1,
    // then 3 points for case 2. The second index of the arrays is the load case number.
    ASSERT_EQ(Read(File_With("Units SI\nConvergenceTolerance\n1E-7\nUseDistributedLoading ALL\n",
                             "LOADING\n2\n1 1 0 0 0 1\n2 1 0 0 0 1\n0\n3\n1 0 1\n2 2 3\n3 4 5\n")),
              0);
    // Unlike the zero count of a single profile, a zero count here clears just the first two
    // points of its own case. Code that walks a profile must therefore stop at NumDistLoadPoints,
    // since older points may remain beyond it.
    EXPECT_EQ(d.NumDistLoadPoints(1), 0);
    EXPECT_EQ(d.XDistLoad(2, 1), 0.0);  // points 1 and 2 cleared
    EXPECT_EQ(d.XDistLoad(3, 1), 9.0);  // point 3 kept
    EXPECT_EQ(d.NumDistLoadPoints(2), 3);
    EXPECT_EQ(d.XDistLoad(3, 2), 4.0);
    EXPECT_EQ(d.DistLoad(3, 2), 5.0);
}

TEST_F(Loading_Sections, BodiesThatTheOptionsDoNotAskForMeetTheKeywordTest) {
    struct Case {
        std::string options;
        std::string sections;
        std::string refused;
        int line;
    };
    const Case cases[] = {
        {"", "LOADING\n1\n1 1 0 0 0 1\n1\n1 0 5\n", "1", 15},
        {"", "SOIL MOVEMENTS\n2\n1 0 1\n2 10 0\n", "2", 13},
        {"PrintPYCurves NO\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5\n", "1", 14},
        {"UseSoilMovement ONE\nUseSoilMovement NO\n", "SOIL MOVEMENTS\n2\n1 0 1\n2 10 0\n", "2", 15},
    };
    for (const auto& c : cases) {
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(c.options, c.sections)), 199) << c.sections;
        EXPECT_TRUE(test::Is_Error_99(Report(), c.refused, c.line, Premature_End(99))) << Report();
    }
}

TEST_F(Loading_Sections, SoilMovementsInAnSiRunAreGivenInMillimetres) {
    ASSERT_EQ(Read(File_With("Units SI\nConvergenceTolerance\n1E-7\nUseSoilMovement ONE\n",
                             "SOIL MOVEMENTS\n2\n1 0 25\n2 3.5 -4\n")),
              0);
    const auto& s = Soil_Movement_Data;
    EXPECT_EQ(s.Num_Soil_Movement_Points(0), 2);
    EXPECT_EQ(s.X_Soil_Movement(2, 0), 3.5);
    // The movement is divided by 1000, 25 mm becoming 0.025 m, hence the comparison with rounding
    // allowed. The depth of 3.5 is stored as given.
    EXPECT_DOUBLE_EQ(s.Soil_Movement(1, 0), 0.025);
    EXPECT_DOUBLE_EQ(s.Soil_Movement(2, 0), -0.004);
    EXPECT_TRUE(Has(Messages(), "Reading soil movement data\n"));

    // US customary movements stay in inches; one profile per load case.
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("UseSoilMovement ALL\n", "LOADING\n2\n1 1 0 0 0 1\n2 1 0 0 0 1\n"
                                                       "SOIL MOVEMENTS\n2\n1 0 1.5\n2 10 0\n3\n1 0 2\n2 5 1\n3 10 0\n")),
              0);
    EXPECT_EQ(s.Num_Soil_Movement_Points(2), 3);
    EXPECT_EQ(s.Soil_Movement(1, 1), 1.5);
    // The depth stays 10 as written, whereas the depths of distributed loads in US customary units
    // are stored in inches.
    EXPECT_EQ(s.X_Soil_Movement(3, 2), 10.0);
    EXPECT_TRUE(Has(Messages(), "Reading multiple soil movement profile data\n"));
}

TEST_F(Loading_Sections, SoilMovementProfileOutside2To100PointsIsInputError53) {
    const auto points = [](int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += std::to_string(i) + " " + std::to_string(i) + " 0\n";
        return s;
    };
    for (const int n : {1, 2, 100, 101, 0}) {
        Reset_All_Records();
        // A refused count gets no point lines after it, because reading ends at the count itself.
        // The accepted counts 2 and 100 are the two ends of the range.
        const int code = Read(File_With("UseSoilMovement ONE\n", "SOIL MOVEMENTS\n" + std::to_string(n) + "\n" +
                                                                     (n >= 2 && n <= 100 ? points(n) : std::string())));
        if (n >= 2 && n <= 100) {
            EXPECT_EQ(code, 0) << n;
            continue;
        }
        EXPECT_EQ(code, 153) << n;
        const std::string block = "**** Input Data Error No. 53 ****\n\nNumber of lines specified for soil movement data = " +
                                  std::to_string(n) + " (line 14 in the section SOIL MOVEMENTS)" +
                                  "\nThe number of lines of soil movement data cannot be less than 2 or exceed 100.\n\n";
        EXPECT_EQ(Report(), block + Premature_End(53));
        EXPECT_TRUE(Has(Messages(), "Reading soil movement data\n" + block));
        EXPECT_EQ(Soil_Movement_Data.Num_Soil_Movement_Points(0), n);  // the failed count stays
    }
}

TEST_F(Loading_Sections, OutputDepthsAreSortedAndNearEqualDepthsMerged) {
    auto& p = PY_Output_Depth_Data;
    // Stale y-values are planted in slot 2, which the depth of 7 takes after sorting. The depth
    // lines give no y-values, so the slot must end up empty rather than pass old values on to the
    // new depth.
    p.PY_Output_Depths(2).Num_Y_Values = 4;
    p.PY_Output_Depths(2).Y_Values(4) = 0.5;
    ASSERT_EQ(Read(File_With("PrintPYCurves YES\n",
                             "DEPTHS OF PRINTED P-Y CURVES\n5\n1 12\n2 3\n3 7\n4 12.0000005\n5 3.0000009\n")),
              0);
    // Sorted, the five depths are 3, 3.0000009, 7, 12 and 12.0000005. The close pairs are 9e-7 and
    // 5e-7 apart and merge into their smaller member, leaving 3, 7 and 12.
    EXPECT_EQ(p.Num_PY_Output_Depths, 3);
    EXPECT_EQ(p.PY_Output_Depths(1).Depth, 3.0);
    EXPECT_EQ(p.PY_Output_Depths(2).Depth, 7.0);
    EXPECT_EQ(p.PY_Output_Depths(3).Depth, 12.0);
    EXPECT_EQ(p.PY_Output_Depths(2).Num_Y_Values, 0);
    EXPECT_EQ(p.PY_Output_Depths(2).Y_Values(4), 0.0);
    EXPECT_TRUE(Has(Messages(), "Reading p-y output depths and optional y-values data\n"));

    // Depths 1e-6 apart stay two depths.
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 4.000001\n2 4\n")), 0);
    EXPECT_EQ(p.Num_PY_Output_Depths, 2);
    EXPECT_EQ(p.PY_Output_Depths(1).Depth, 4.0);
}

TEST_F(Loading_Sections, LaterOfLoadingAndAxialThrustLoadsWins) {
    // The second section sets the number of cases anew and overwrites just the axial loads it
    // lists. Case 2 keeps its 400 in the array although it now lies beyond NumLoadCases, so the
    // count decides which cases are valid.
    ASSERT_EQ(Read(File_With("", "LOADING\n2\n1 1 10 20 300 1\n2 1 10 20 400 1\nAXIAL THRUST LOADS\n1\n1 -5\n")), 0);
    EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 1);
    EXPECT_EQ(Pile_Head_Loading.AxialLoad(1), -5.0);
    EXPECT_EQ(Pile_Head_Loading.PileHeadLoad1(1), 10.0);  // the other case fields stay
    EXPECT_EQ(Pile_Head_Loading.AxialLoad(2), 400.0);
}

}  // namespace
}  // namespace torvi
