// Counts read from the file are held to the capacity of the records they fill:
// a count beyond it is input error 92 naming the section, before any value is
// stored with it; the largest count that fits reads normally.
#include <gtest/gtest.h>

#include <functional>

#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;

// n numbered lines of the given values.
std::string Rows(int n, const std::string& values) {
    // Each row opens with its own number and repeats the same values: Rows(2, "1 1") gives "1 1 1"
    // and "2 1 1". With n of 0 the result is empty.
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + " " + values + "\n";
    return s;
}

// The first value after the row number is that number again, so the column rises down the table
// where Rows would hold it level: "1 1 1 1", then "2 2 1 1".
std::string Ascending_Rows(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + " " + std::to_string(i) + " 1 1\n";
    return s;
}

class Counts : public test::Input_File_Test {};

// Each case is read with the refused count and then, where its body allows, with one less, so both
// sides of the limit are tested. Read returns 100 plus the error number, hence 192 for error 92.
TEST_F(Counts, CountsBeyondTheRecordsAreInputError92) {
    struct Case {
        std::string options;
        std::string section;  // keyword line and the lines up to the count
        int count;
        std::string body;     // lines read with a count that fits
        std::string names;    // the section and item the message names
        // Called after the failed read to look at the global records, so it tells whether a value
        // was stored before the count was refused.
        std::function<bool()> untouched;
        // Cleared for the pushover case, whose body is empty: a read with 204 would find no
        // values.
        bool fits_below = true;  // one less than the count reads with the body
    };
    const auto& h = Pile_Head_Loading;
    const auto& d = Distributed_Load_Profiles;
    // A complete load case, needed in front of the profile count because the profile is read after
    // the load cases of the section.
    const std::string one_case = "LOADING\n1\n1 1 0 0 0 1\n";
    // The body holds one row less than the count: 101 goes with 100 rows, 53 with 52. The GROUPEFF
    // probes expect 1, not 0, since that is what the records hold when nothing was stored.
    const Case cases[] = {
        {"", "LOADING\n", 101, Rows(100, "1 0 0 0 1"), "load cases in the section LOADING",
         [&] { return h.NumLoadCases == 0; }},
        {"", "LOADING\n", 0, "", "load cases in the section LOADING", [&] { return h.NumLoadCases == 0; }},
        {"UseDistributedLoading ONE\n", one_case, 51, Ascending_Rows(50),
         "points of the distributed load profile for all load cases in the section LOADING",
         [&] { return d.NumDistLoadPoints(0) == 0; }},
        {"UseDistributedLoading ALL\n", one_case, 51, Ascending_Rows(50),
         "points of the distributed load profile of load case 1 in the section LOADING",
         [&] { return d.NumDistLoadPoints(1) == 0; }},
        {"PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n", 101, Rows(100, "1"),
         "output depths in the section DEPTHS OF PRINTED P-Y CURVES",
         [] { return PY_Output_Depth_Data.Num_PY_Output_Depths == 0; }},
        {"PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n", 0, "",
         "output depths in the section DEPTHS OF PRINTED P-Y CURVES", [] { return true; }},
        {"", "AXIAL THRUST LOADS\n", 101, Rows(100, "1"), "axial thrust loads in the section AXIAL THRUST LOADS",
         [&] { return h.NumLoadCases == 0; }},
        {"", "TIP SHEAR\n", 53, Rows(52, "1 1"), "points of the tip shear curve in the section TIP SHEAR",
         [] { return Tip_Shear_Data.Num_Tip_Shear_Points == 0; }},
        {"UsePYModifiers YES\n", "GROUPEFF\n", 81, Ascending_Rows(80), "p-y multiplier rows in the section GROUPEFF",
         [] { return PY_Multiplier_Table.Num_PY_Multipliers == 1; }},
        {"UsePYModifiers YES\n", "GROUP EFFECT FACTORS\n", 0, "", "p-y multiplier rows in the section GROUPEFF",
         [] { return PY_Multiplier_Table.Num_PY_Multipliers == 1; }},
        {"", "FOUNDATION STIFFNESS\n0\n", 0, "", "points of the stiffness matrix in the section FOUNDATION STIFFNESS",
         [] { return true; }},
        {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n", 205, "",
         "pushover steps in the section PILE PUSHOVER ANALYSIS DATA",
         [] { return Pushover_Control.YPushoverUser(1) == 0.0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section + std::to_string(c.count));
        // The probes compare with freshly reset values, so what an earlier case stored has to go
        // first.
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(c.options, c.section + std::to_string(c.count) + "\n" + Rows(3, "1 1 1 1 1"))), 192);
        EXPECT_TRUE(Has(Report(), "**** Input Data Error No. 92 ****\n\nProblem:  The number of " + c.names + " is " +
                                      std::to_string(c.count) + " (line "))
            << Report();
        EXPECT_TRUE(c.untouched());
        // One less than 0 would be a negative count, which the next test covers.
        if (c.count <= 1 || !c.fits_below) continue;
        // The largest count that fits.
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(c.options, c.section + std::to_string(c.count - 1) + "\n" + c.body)), 0) << Report();
    }
}

// A negative count never means "none": it is refused like one beyond the
// records, the lowest whole number included.
TEST_F(Counts, NegativeCountsAreInputError92) {
    struct Case {
        std::string options;
        std::string section;  // keyword line and the lines up to the count
        std::string names;
    };
    const std::string one_case = "LOADING\n1\n1 1 0 0 0 1\n";
    // GROUPEFF is given here without UsePYModifiers, so its count is tested even when the options
    // do not ask for modifiers.
    const Case cases[] = {
        {"", "LOADING\n", "load cases in the section LOADING"},
        {"UseDistributedLoading ONE\n", one_case,
         "points of the distributed load profile for all load cases in the section LOADING"},
        {"UseDistributedLoading ALL\n", one_case,
         "points of the distributed load profile of load case 1 in the section LOADING"},
        {"", "AXIAL THRUST LOADS\n", "axial thrust loads in the section AXIAL THRUST LOADS"},
        {"", "TIP SHEAR\n", "points of the tip shear curve in the section TIP SHEAR"},
        {"", "GROUPEFF\n", "p-y multiplier rows in the section GROUPEFF"},
        {"", "SECTIONS\n", "pile sections in the section SECTIONS"},
        {"", "SOIL LAYERS\n", "soil layers in the section SOIL LAYERS"},
        {"ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n0\n",
         "pile buckling steps in the section PILE BUCKLING ANALYSIS DATA"},
    };
    for (const auto& c : cases) {
        // The second value is the lowest 32-bit int; negating it or taking one from it overflows,
        // so a check built on either could let it through.
        for (const char* n : {"-1", "-2147483648"}) {
            SCOPED_TRACE(c.section + n);
            Reset_All_Records();
            EXPECT_EQ(Read(File_With(c.options, c.section + n + "\n" + Rows(3, "1 1 1 1 1"))), 192);
            EXPECT_TRUE(Has(Report(), "**** Input Data Error No. 92 ****\n\nProblem:  The number of " + c.names +
                                          " is " + n + " (line "))
                << Report();
        }
    }
}

TEST_F(Counts, AHundredAndOnePushoverDeflectionsAreRead) {
    std::string values;
    // std::to_string writes six decimals, so the last value is the text "1.010000". It parses to
    // the double nearest 1.01 and compares equal exactly, whatever rounding the product 0.01 * 101
    // carries.
    for (int i = 1; i <= 101; ++i) values += std::to_string(0.01 * i) + "\n";
    // The 0 after the 101 values is a further item of the section, read before END.
    ASSERT_EQ(Read(File_With("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n101\n" + values + "0\n")), 0);
    EXPECT_EQ(Pushover_Control.YPushoverUser(101), 1.01);
    EXPECT_EQ(Report(), "");
}

}  // namespace
}  // namespace torvi
