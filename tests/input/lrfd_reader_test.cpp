// LRFD LOADS and LRFD FACTORS AND CASES: the load groups, their profiles, the
// factors and names of the combinations, and input errors 94 to 98 and 72.
#include <gtest/gtest.h>

#include <string>

#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;
using test::Premature_End;

// The LRFD error block: report only, five asterisks, two empty lines after.
std::string Block(int n, const std::string& rows) {
    // The rows must bring their own final line break; the two added here then make the two empty
    // lines.
    return "\n\n***** Input Data Error No. " + std::to_string(n) + " *****\n\n" + rows + "\n\n";
}

// Builds the count line and n equal groups of type 1 with shear 10, moment 20, axial force 30 and
// no distributed load points, numbered from 1 as the reader expects.
std::string Groups(int n) {
    std::string s = std::to_string(n) + "\n";
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + " 1 10 20 30 0\n";
    return s;
}

// One factor line of thirteen factors with the given first two, and a name.
std::string Combination(int j, const std::string& dl, const std::string& ll, const std::string& rf,
                        const std::string& name) {
    // The two given factors and eleven zeros make thirteen; rf holds both resistance factors. The
    // name takes a line of its own, even when empty, so each combination fills two lines.
    return std::to_string(j) + " " + dl + " " + ll + " 0 0 0 0 0 0 0 0 0 0 0 " + rf + "\n" + name + "\n";
}

// The fixture's Read takes the text of a whole input file and returns 0, or 100 plus the number of
// the input error. The tests then look at the global LRFD_Data and at the report and message
// texts.
class LRFD_Sections : public test::Input_File_Test {};

TEST_F(LRFD_Sections, LoadGroupsWithProfilesInAnSiRun) {
    // A group row holds number, type, shear, moment, axial force and point count, and its points
    // follow at once. Group 2 announces 3 points, so the row starting "3 13" is read as the next
    // group and not as a fourth point.
    ASSERT_EQ(Read(File_With("Units SI\nUseLRFD YES\n",
                             "LRFD LOADS\n3\n1 1 100 -50 2000 0\n2 5 7.5 0 0 3\n1 0 4\n2 10 2.5\n3 12 0\n"
                             "3 13 1 2 3 0\n")),
              0);
    const auto& d = LRFD_Data;
    EXPECT_EQ(d.Num_LRFD_Loads, 3);
    EXPECT_EQ(d.i_LRFD_Load_Type(1), 1);
    EXPECT_EQ(d.LRFD_Load_Shear(1), 100.0);
    EXPECT_EQ(d.LRFD_Load_Moment(1), -50.0);
    EXPECT_EQ(d.LRFD_Load_Axial(1), 2000.0);
    // A count of 0 means that no point rows follow.
    EXPECT_EQ(d.LRFD_NumDistLoadPoints(1), 0);
    EXPECT_EQ(d.i_LRFD_Load_Type(2), 5);
    EXPECT_EQ(d.LRFD_NumDistLoadPoints(2), 3);
    EXPECT_EQ(d.LRFD_XDistLoad(2, 2), 10.0);  // metres stay metres
    EXPECT_EQ(d.LRFD_DistLoad(2, 2), 2.5);
    EXPECT_EQ(d.LRFD_XDistLoad(3, 2), 12.0);
    EXPECT_EQ(d.i_LRFD_Load_Type(3), 13);
    EXPECT_EQ(d.LRFD_Load_Axial(3), 3.0);
    EXPECT_TRUE(Has(Messages(), "Reading LRFD unfactored load data\n"));
}

TEST_F(LRFD_Sections, UsCustomaryDepthsAreHeldInInches) {
    ASSERT_EQ(Read(File_With("UseLRFD YES\n", "LRFD LOADS\n1\n1 2 0 0 0 2\n1 0 1\n2 10 3\n")), 0);
    // 10 ft * 12 = 120 in. Just the depth is converted: the load of 3 stays as read. The first
    // index is the point, the second the group.
    EXPECT_EQ(LRFD_Data.LRFD_XDistLoad(2, 1), 120.0);
    EXPECT_EQ(LRFD_Data.LRFD_DistLoad(2, 1), 3.0);
}

// A profile of 100 points fills its own group's record and no other.
TEST_F(LRFD_Sections, HundredPointProfileStaysInItsGroup) {
    std::string points;
    // Depth k and load -k differ at each point, so a value stored in the wrong place cannot pass
    // for the right one.
    for (int k = 1; k <= 100; ++k) points += std::to_string(k) + " " + std::to_string(k) + " " + std::to_string(-k) + "\n";
    ASSERT_EQ(Read(File_With("Units SI\nUseLRFD YES\n",
                             "LRFD LOADS\n2\n1 1 0 0 0 100\n" + points + "2 1 0 0 0 2\n1 0.5 7\n2 1.5 8\n")),
              0);
    const auto& d = LRFD_Data;
    // A point past the middle is checked as well as the last one.
    EXPECT_EQ(d.LRFD_XDistLoad(51, 1), 51.0);
    EXPECT_EQ(d.LRFD_XDistLoad(100, 1), 100.0);
    EXPECT_EQ(d.LRFD_DistLoad(100, 1), -100.0);
    EXPECT_EQ(d.LRFD_XDistLoad(1, 2), 0.5);
    EXPECT_EQ(d.LRFD_DistLoad(2, 2), 8.0);
    // Group 2 has two points. Had the long profile of group 1 spilled over into this record, the
    // third place could hold something other than 0.
    EXPECT_EQ(d.LRFD_XDistLoad(3, 2), 0.0);
}

TEST_F(LRFD_Sections, GroupCountsOfOneAndHundredAreRead) {
    // Both ends of the valid range; 0 and 101 are refused in LoadErrorsEndTheRead.
    for (int n : {1, 100}) {
        SCOPED_TRACE(n);
        // The records outlive a read, so each pass starts from empty ones.
        Reset_All_Records();
        ASSERT_EQ(Read(File_With("UseLRFD YES\n", "LRFD LOADS\n" + Groups(n))), 0) << Report();
        EXPECT_EQ(LRFD_Data.Num_LRFD_Loads, n);
        EXPECT_EQ(LRFD_Data.LRFD_Load_Axial(n), 30.0);
    }
}

TEST_F(LRFD_Sections, LoadErrorsEndTheRead) {
    struct Case {
        std::string body;
        int n;
        std::string rows;
    };
    const Case cases[] = {
        {"0\n", 98, "Number of LRFD loads specified is 0 (line 14)\nThis is outside of the valid range to 1 to 100\n"},
        {"101\n", 98, "Number of LRFD loads specified is 101 (line 14)\nThis is outside of the valid range to 1 to 100\n"},
        {"3\n1 1 0 0 0 0\n3 1 0 0 0 0\n", 97,
         "Input appears to be out-of-order for LRFD loading\n\n"
         "Input load number is 3 and the expected load number is 2 (line 16)\n"},
        {"2\n1 1 0 0 0 0\n2 1 0 0 0 1\n1 0 1\n", 95,
         "Number of distributed load points for LRFD load number 2 is outside of the valid range of 0 or 2 to "
         "100.\n\nThe input number of distributed load points is 1 (line 16)\n"},
        {"1\n1 1 0 0 0 101\n", 95,
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to "
         "100.\n\nThe input number of distributed load points is 101 (line 15)\n"},
        {"1\n1 1 0 0 0 -2\n", 95,
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to "
         "100.\n\nThe input number of distributed load points is -2 (line 15)\n"},
        {"1\n1 1 0 0 0 3\n1 0 1\n3 1 1\n", 96,
         "Input appears to be out-of-order for LRFD distributed load 1\n\n"
         "Input distributed load point is 3 (line 17)\n and the expected point number is 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With("UseLRFD YES\n", "LRFD LOADS\n" + c.body)), 100 + c.n);
        // The closing block must follow the error block directly, so nothing else may be written
        // between them.
        EXPECT_TRUE(Has(Report(), Block(c.n, c.rows) + Premature_End(c.n))) << Report();
        // These errors go to the report alone; the message output must stay free of them.
        EXPECT_FALSE(Has(Messages(), "Input Data Error"));
    }
    // The count keeps the value read.
    EXPECT_EQ(LRFD_Data.Num_LRFD_Loads, 1);
}

TEST_F(LRFD_Sections, FactorsResistanceFactorsAndNames) {
    // The combinations are numbered 1, 7 and 3 in the file but stored in the order read: the
    // numbers are not checked, and the one numbered 7 becomes the second.
    const std::string body = "3\n" + Combination(1, "1.25", "1.75", "0.9 0.8", "Strength I") +
                             Combination(7, "0.9", "-0.5", "0 -0.9", "  Service, with blanks") +
                             Combination(3, "0", "1", "1 1", "");
    ASSERT_EQ(Read(File_With("UseLRFD YES\n", "LRFD FACTORS AND CASES\n" + body)), 0) << Report();
    const auto& d = LRFD_Data;
    EXPECT_EQ(d.Num_LRFD_Combinations, 3);
    EXPECT_EQ(d.LRFD_Load_Factor(1, 1), 1.25);
    EXPECT_EQ(d.LRFD_Load_Factor(2, 1), 1.75);
    EXPECT_EQ(d.LRFD_Load_Factor(13, 1), 0.0);
    EXPECT_EQ(d.LRFD_Moment_Resistance_Factor(1), 0.9);
    EXPECT_EQ(d.LRFD_Shear_Resistance_Factor(1), 0.8);
    // Names are padded with blanks to 256 characters: 10 of text and 246 blanks.
    EXPECT_EQ(d.LRFD_Combination_Name(1), "Strength I" + std::string(246, ' '));
    // Factors 0.9 and -0.5 sum to 0.4: accepted; 0 and -0.9 stand for 0.75.
    EXPECT_EQ(d.LRFD_Load_Factor(2, 2), -0.5);
    EXPECT_EQ(d.LRFD_Moment_Resistance_Factor(2), 0.75);
    EXPECT_EQ(d.LRFD_Shear_Resistance_Factor(2), 0.75);
    // Leading blanks are part of the name, and so is the comma.
    EXPECT_EQ(d.LRFD_Combination_Name(2), Fit_Text("  Service, with blanks", 256));
    // The empty name line is still consumed as a name and gives 256 blanks.
    EXPECT_EQ(d.LRFD_Combination_Name(3), std::string(256, ' '));
    EXPECT_FALSE(Has(Report(), "Error"));
    EXPECT_TRUE(Has(Messages(), "Reading LRFD load and resistance factor data\n"));
}

// Every combination is read; each whose factors sum to 0 or less is named.
TEST_F(LRFD_Sections, FactorsSummingToZeroOrLessAreError72ForEachCombination) {
    const std::string body = "4\n" + Combination(1, "1.25", "-1.25", "1 1", "A") +
                             Combination(2, "1", "0", "1 1", "B") + Combination(3, "-1", "0", "1 1", "C") +
                             Combination(4, "0", "0", "1 1", "D");
    EXPECT_EQ(Read(File_With("UseLRFD YES\n", "LRFD FACTORS AND CASES\n" + body)), 172);
    // The first sums to zero, the third to less, the fourth has no factor at
    // all; each names its factor line.
    const auto rows = [](const std::string& problem, int j, int line) {
        return Block(72, problem + "\n\nThe number of the LRFD load combination in error is " + std::to_string(j) +
                             " (line " + std::to_string(line) + ")\n") +
               Premature_End(72);
    };
    // The three blocks are joined into one search text, so they must stand directly after one
    // another in file order, with nothing from combination 2 between them.
    EXPECT_TRUE(Has(Report(), rows("The input load factors for LRFD analysis sum to zero.", 1, 15) +
                                  rows("The input load factors for LRFD analysis sum to a negative value.", 3, 19) +
                                  rows("All input load factors for LRFD analysis are zero.", 4, 21)))
        << Report();
    EXPECT_FALSE(Has(Report(), "combination in error is 2"));
    // The name of a combination in error is stored too, which shows that reading went on past its
    // factors.
    EXPECT_EQ(LRFD_Data.LRFD_Combination_Name(3), Fit_Text("C", 256));
}

TEST_F(LRFD_Sections, CombinationCountsOutsideOneToHundredAreError94) {
    // The values just outside both ends and a negative one. Error 94 makes Read return 194.
    for (int n : {0, 101, -3}) {
        SCOPED_TRACE(n);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With("UseLRFD YES\n", "LRFD FACTORS AND CASES\n" + std::to_string(n) + "\n")), 194);
        EXPECT_TRUE(Has(Report(), Block(94, "Number of LRFD load combinations outside of the valid range of 1 to "
                                             "100.\n\nNumber of LRFD load combinations input is " +
                                                 std::to_string(n) + " (line 14)\n") +
                                      Premature_End(94)))
            << Report();
        // The refused count stays in the record, so after this error it must not be used as a loop
        // bound.
        EXPECT_EQ(LRFD_Data.Num_LRFD_Combinations, n);
    }
}

}  // namespace
}  // namespace torvi
