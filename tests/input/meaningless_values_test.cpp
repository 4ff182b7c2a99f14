// Values that no analysis can work with are input error 40 when read: the
// block names the field, the section and the line that holds the value, and
// says what is allowed.
#include <gtest/gtest.h>

#include <string>

#include "input/input_file_fixture.hpp"
#include "input/lrfd_combinations.hpp"

namespace torvi {
namespace {

using test::File_With;

class Meaningless_Values : public test::Input_File_Test {};

TEST_F(Meaningless_Values, AreInputError40NamingFieldSectionAndLine) {
    struct Case {
        const char* name;
        std::string options;   // option lines from line 11 on
        std::string sections;  // from the line after END OPTIONS
        std::string field;     // "The <field> of"
        std::string section;
        int line;
        std::string allowed;
        bool after_read = false;  // found by the checks once the whole file is read
    };
    const std::string lrfd = "UseLRFD YES\n";  // END OPTIONS on line 12, the first section on 13
    const std::string push = "ComputePushover YES\n";
    const std::string buckle = "ComputePileBuckling YES\n";
    const std::string factors = " 0 0 0 0 0 0 0 0 0 0 0 0 ";
    const Case cases[] = {
        {"load type 14", lrfd, "LRFD LOADS\n1\n1 14 10 0 100 0\n", "load type", "LRFD LOADS", 15, "1 to 13"},
        {"load type 0", lrfd, "LRFD LOADS\n2\n1 1 10 0 100 0\n2 0 10 0 100 0\n", "load type", "LRFD LOADS", 16,
         "1 to 13"},
        {"group force that cannot be reported", lrfd, "LRFD LOADS\n1\n1 1 -2E10 0 0 0\n", "horizontal force",
         "LRFD LOADS", 15, "less than 1E10"},
        {"distributed load that cannot be reported", lrfd, "LRFD LOADS\n1\n1 5 0 0 0 2\n1 0 1\n2 10 1E12\n",
         "distributed load", "LRFD LOADS", 17, "less than 1E10"},
        {"load factor 100", lrfd, "LRFD FACTORS AND CASES\n1\n1 100" + factors + "0.9 0.9\nA\n", "load factor 1",
         "LRFD FACTORS AND CASES", 15, "between -99.99 and 99.99"},
        {"flexure factor above 1", lrfd, "LRFD FACTORS AND CASES\n2\n1 1" + factors + "0.9 0.9\nA\n2 1" + factors +
                                             "1.1 0.9\nB\n",
         "resistance factor for flexure", "LRFD FACTORS AND CASES", 17, "must not exceed 1"},
        {"shear factor above 1", lrfd, "LRFD FACTORS AND CASES\n1\n1 1" + factors + "0.9 1.5\nA\n",
         "resistance factor for shear", "LRFD FACTORS AND CASES", 15, "must not exceed 1"},
        {"total by type", lrfd, "LRFD LOADS\n2\n1 1 0 0 6E9 0\n2 1 0 0 6E9 0\n", "total axial force",
         "LRFD LOADS", 16, "less than 1E10", true},
        {"factored force", lrfd, "LRFD LOADS\n1\n1 2 0 5E9 0 0\nLRFD FACTORS AND CASES\n1\n1 0 3" + factors.substr(2) +
                                     "1 1\nA\n",
         "factored moment", "LRFD FACTORS AND CASES", 18, "less than 1E10", true},
        {"stiffness method 3", "", "FOUNDATION STIFFNESS\n3\n10\n0\n", "stiffness computation method",
         "FOUNDATION STIFFNESS", 13, "must be 0"},
        {"stiffness spacing 2", "", "FOUNDATION STIFFNESS\n0\n10\n2\n", "spacing code of the stiffness points",
         "FOUNDATION STIFFNESS", 15, "0 (logarithmic) or 1 (arithmetic)"},
        {"zero largest displacement", "", "FOUNDATION STIFFNESS\n2\n10\n1\n0\n0.01\n",
         "largest pile-head displacement", "FOUNDATION STIFFNESS", 16, "must not be zero"},
        {"pushover head 3", push, "PILE PUSHOVER ANALYSIS DATA\n3\n0\n5\n0.1\n0.01\n100\n", "pile-head fixity code",
         "PILE PUSHOVER ANALYSIS DATA", 14, "2 (free and fixed head)"},
        // On its own line, not on the axial load line that it would make the next.
        {"pushover spacing 5", push, "PILE PUSHOVER ANALYSIS DATA\n0\n5\n5\n100\n",
         "distribution code of the pushover deflections", "PILE PUSHOVER ANALYSIS DATA", 15, "2 (user-defined"},
        {"zero largest deflection", push, "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n0\n0\n100\n",
         "largest pushover deflection", "PILE PUSHOVER ANALYSIS DATA", 17, "greater than zero"},
        {"smallest above largest", push, "PILE PUSHOVER ANALYSIS DATA\n1\n0\n5\n0.1\n0.5\n100\n",
         "smallest pushover deflection", "PILE PUSHOVER ANALYSIS DATA", 18, "between 0 and the largest"},
        {"negative user deflection", push, "PILE PUSHOVER ANALYSIS DATA\n0\n2\n3\n0.1\n-0.2\n0.3\n100\n",
         "pushover deflection", "PILE PUSHOVER ANALYSIS DATA", 18, "must not be negative"},
        {"buckling head 3", buckle, "PILE BUCKLING ANALYSIS DATA\n3\n10\n100\n0\n0\n0\n1000\n", "pile-head condition",
         "PILE BUCKLING ANALYSIS DATA", 14, "2 (shear and rotational restraint)"},
        {"one buckling trial", buckle, "PILE BUCKLING ANALYSIS DATA\n0\n1\n100\n0\n0\n0\n1000\n",
         "number of pile buckling trials", "PILE BUCKLING ANALYSIS DATA", 15, "between 2 and 101"},
        {"tension as buckling load", buckle, "PILE BUCKLING ANALYSIS DATA\n0\n11\n100\n0\n0\n0\n-20000\n",
         "largest compression load", "PILE BUCKLING ANALYSIS DATA", 20, "a compression"},
        {"zero buckling load", buckle, "PILE BUCKLING ANALYSIS DATA\n0\n11\n100\n0\n0\n0\n0\n",
         "largest compression load", "PILE BUCKLING ANALYSIS DATA", 20, "a compression"},
        {"vertical ground", "", "PILE BATTER AND SLOPE\n90\n89.9999\n", "ground slope", "PILE BATTER AND SLOPE", 13,
         "between -90 and 90 degrees"},
        {"pile laid flat", "", "PILE BATTER AND SLOPE\n0\n89.9999\n", "pile batter", "PILE BATTER AND SLOPE", 14,
         "between -60 and 60 degrees"},
        {"two movements at one depth", "UseSoilMovement ONE\n", "SOIL MOVEMENTS\n3\n1 0 0.5\n2 0 0.2\n3 5 0\n",
         "depth", "SOIL MOVEMENTS", 16, "deeper than the point before"},
        {"movement depths out of order", "UseSoilMovement ONE\n", "SOIL MOVEMENTS\n3\n1 0 0.5\n2 5 0.2\n3 4 0\n",
         "depth", "SOIL MOVEMENTS", 17, "deeper than the point before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        int code = Read(File_With(c.options, c.sections));
        if (c.after_read) {
            ASSERT_EQ(code, 0) << Report();
            EXPECT_FALSE(Check_LRFD_Force_Sizes());
            code = Run_Status.i_Error_Code;
        }
        EXPECT_EQ(code, 140);
        const std::string report = Report();
        EXPECT_TRUE(Has(report, "\n\n**** Input Data Error No. 40 ****\n\nProblem:  The " + c.field + " of ")) << report;
        EXPECT_TRUE(Has(report, "the section " + c.section)) << report;
        EXPECT_TRUE(Has(report, "(line " + std::to_string(c.line) + ").\n")) << report;
        EXPECT_TRUE(Has(report, c.allowed)) << report;
    }
}

// The limits themselves are accepted: they are values a run can work with.
TEST_F(Meaningless_Values, LimitsOfTheRangesAreAccepted) {
    const std::string factors = " 0 0 0 0 0 0 0 0 0 0 0 ";
    const std::string cases[] = {
        File_With("UseLRFD YES\n", "LRFD LOADS\n2\n1 1 9.99E9 0 0 0\n2 13 0 -9.99E9 0 0\n"
                                   "LRFD FACTORS AND CASES\n1\n1 0.5 99.99" + factors + "1 1\nA\n"),
        File_With("", "FOUNDATION STIFFNESS\n2\n10\n0\n-0.1\n0.01\n"),
        File_With("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n2\n1\n5\n0.1\n0.1\n-50\n"),
        File_With("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n2\n0\n0.3\n0\n"),
        File_With("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n2\n2\n100\n0\n0\n0\n1E-3\n"),
        File_With("", "PILE BATTER AND SLOPE\n-89.99\n60\n"),
        File_With("UseSoilMovement ONE\n", "SOIL MOVEMENTS\n2\n1 -1 0.5\n2 -0.999 0\n"),
    };
    for (const auto& text : cases) {
        Reset_All_Records();
        EXPECT_EQ(Read(text), 0) << text << Report();
    }
    // Totals and factored forces just below the bound.
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("UseLRFD YES\n", "LRFD LOADS\n1\n1 1 0 0 4.99E9 0\nLRFD FACTORS AND CASES\n1\n1 2" +
                                                  factors + "0 1 1\nA\n")),
              0);
    EXPECT_TRUE(Check_LRFD_Force_Sizes()) << Report();
}

}  // namespace
}  // namespace torvi
