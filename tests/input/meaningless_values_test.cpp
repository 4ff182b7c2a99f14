// Values that no analysis can work with are input error 40 when read: the
// block names the field, the section and the line that holds the value, and
// says what is allowed.
#include <gtest/gtest.h>

#include <string>

#include "input/input_file_fixture.hpp"
#include "input/check_input_data.hpp"
#include "input/lrfd_combinations.hpp"

namespace torvi {
namespace {

using test::File_With;

// Feeds whole input files with a single bad, borderline or absent item to the reader and checks
// the error code and the wording of the report. The first test walks a table of refused values,
// the second a list of files at the limits that must be accepted, and the last two cover options
// without their data and checks that need the whole file. Some errors arise during Read, others
// when a check function is called after a successful read. Both work on global records, so these
// are reset before each file.
class Meaningless_Values : public test::Input_File_Test {};

// Each case builds a file around one bad value. The four texts searched for are the field, the
// section, the line and the allowed range, so a case fails when the right error is reported for
// the wrong place.
TEST_F(Meaningless_Values, AreInputError40NamingFieldSectionAndLine) {
    // The sections text carries its own section names and line breaks, and the expected line
    // number counts from the top of the whole file. Adding an option line to a case therefore
    // moves its expected line down by one.
    struct Case {
        const char* name;
        std::string options;   // option lines from line 11 on
        std::string sections;  // from the line after END OPTIONS
        std::string field;     // "The <field> of"
        std::string section;
        int line;
        // A fragment that is searched for anywhere in the report, so a case may quote as much or
        // as little of the sentence about the allowed range as it needs.
        std::string allowed;
        bool after_read = false;  // found by the checks once the whole file is read
    };
    const std::string lrfd = "UseLRFD YES\n";  // END OPTIONS on line 12, the first section on 13
    const std::string push = "ComputePushover YES\n";
    const std::string buckle = "ComputePileBuckling YES\n";
    // Twelve zeros, which complete a row of thirteen factors after one given factor. Where a case
    // gives two factors, substr(2) drops the first " 0" and leaves eleven, so the row keeps its
    // length and the resistance factors stay in their places.
    const std::string factors = " 0 0 0 0 0 0 0 0 0 0 0 0 ";
    const std::string gm = "UsePYModifiers YES\n";
    // Two cases pass the reader and fail on sums. In "total by type" each group has 6E9, below the
    // bound of 1E10, but together they make 1.2E10. In "factored force" a moment of 5E9 times the
    // factor 3 makes 1.5E10. The SI bounds are the US ones converted: 10000 in is 254 m or 254000
    // mm, and 20000 ft is 6096 m, so the same physical limit applies in both unit systems.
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
        // Option values, checked once the file has settled the unit system.
        {"deflection limit of 1E9", "MaxDeflectionLimit\n1E9\n", "", "value of MaxDeflectionLimit", "OPTIONS", 12,
         "It must lie between 0 and 10000 in."},
        {"SI deflection limit of 255 m", "Units SI\nConvergenceTolerance\n2.54E-7\nMaxDeflectionLimit\n255\n", "",
         "value of MaxDeflectionLimit", "OPTIONS", 15, "It must lie between 0 and 254 m."},
        // The rows of the multipliers: line 13 is GROUPEFF, its rows from 15 on.
        {"multiplier depths going up", gm, "GROUPEFF\n3\n1 0 0.8 1\n2 5 0.8 1\n3 4 0.8 1\n", "depth",
         "GROUPEFF", 17, "It must not lie above the row before, at 5"},
        {"three multiplier rows at one depth", gm, "GROUPEFF\n4\n1 0 0.8 1\n2 5 0.8 1\n3 5 0.5 1\n4 5 0.4 1\n",
         "depth", "GROUPEFF", 18, "nor be a third row at one depth"},
        {"p-multiplier of zero", gm, "GROUPEFF\n2\n1 0 0 1\n2 5 0.8 1\n", "p-multiplier", "GROUPEFF", 15,
         "It must lie between 0.001 and 100."},
        {"negative p-multiplier", gm, "GROUPEFF\n2\n1 0 0.8 1\n2 5 -0.8 1\n", "p-multiplier", "GROUPEFF", 16,
         "between 0.001 and 100"},
        {"y-multiplier of zero", gm, "GROUPEFF\n2\n1 0 0.8 0\n2 5 0.8 1\n", "y-multiplier", "GROUPEFF", 15,
         "between 0.001 and 100"},
        {"multiplier depth of 1E13", gm, "GROUPEFF\n2\n1 0 0.8 1\n2 1E13 0.8 1\n", "depth", "GROUPEFF", 16,
         "It must lie between -20000 and 20000 ft."},
        // Depths of the soil layers: line 14 is layer 1.
        {"layer bottom of 1E13", "", "SOIL LAYERS\n1\n1 0 1E13\n100 500 0.02\n100 500 0.02\n",
         "depth of the bottom", "SOIL LAYERS", 14, "It must lie between -20000 and 20000 ft."},
        {"SI layer top of -1E13", "Units SI\nConvergenceTolerance\n2.54E-7\nMaxDeflectionLimit\n2.54\n",
         "SOIL LAYERS\n1\n1 -1E13 10\n10 20 0.02\n10 20 0.02\n", "depth of the top", "SOIL LAYERS", 19,
         "It must lie between -6096 and 6096 m."},
        // The distributed loads of the LRFD groups: the group on line 15, its points from 16 on.
        {"LRFD load above the head", lrfd, "LRFD LOADS\n1\n1 5 0 0 0 2\n1 -1 1\n2 10 1\n", "depth", "LRFD LOADS",
         16, "It must not lie above the pile head"},
        {"LRFD load depths going up", lrfd, "LRFD LOADS\n1\n1 5 0 0 0 3\n1 0 1\n2 10 1\n3 5 1\n", "depth",
         "LRFD LOADS", 18, "It must not lie above the point before, at 10"},
        {"three LRFD points at one depth", lrfd, "LRFD LOADS\n1\n1 5 0 0 0 4\n1 0 1\n2 5 1\n3 5 2\n4 5 3\n",
         "depth", "LRFD LOADS", 19, "nor be a third point at one depth"},
        {"LRFD depth of 1E9 ft", lrfd, "LRFD LOADS\n1\n1 5 0 0 0 2\n1 0 1\n2 1E9 1\n", "depth", "LRFD LOADS", 17,
         "It must lie between -20000 and 20000 ft."},
        // The distributed load of LOADING: its points from line 17 on.
        {"LOADING load above the head", "UseDistributedLoading ONE\n", "LOADING\n1\n1 1 100 0 0 0\n2\n1 -1 1\n2 10 1\n",
         "depth", "LOADING", 17, "It must not lie above the pile head"},
        {"LOADING load depths going up", "UseDistributedLoading ALL\n",
         "LOADING\n1\n1 1 100 0 0 0\n3\n1 0 1\n2 10 1\n3 5 1\n", "depth", "LOADING", 19,
         "It must not lie above the point before, at 10"},
        // Its depths are ordered in feet as read: a depth one double above
        // the next is refused, though both make 18.000000000000007 in.
        {"LOADING depths going up by a hair", "UseDistributedLoading ALL\n",
         "LOADING\n1\n1 1 100 0 0 0\n3\n1 0 1\n2 1.5000000000000007 1\n3 1.5000000000000004 1\n", "depth",
         "LOADING", 19, "It must not lie above the point before"},
        {"soil movement depth of 1E13", "UseSoilMovement ONE\n", "SOIL MOVEMENTS\n2\n1 0 0.5\n2 1E13 0\n", "depth",
         "SOIL MOVEMENTS", 16, "It must lie between -20000 and 20000 ft."},
        {"soil movement of 1E13", "UseSoilMovement ONE\n", "SOIL MOVEMENTS\n2\n1 0 1E13\n2 5 0\n",
         "soil movement", "SOIL MOVEMENTS", 15, "It must lie between -10000 and 10000 in."},
        {"SI soil movement beyond 254 m",
         "Units SI\nConvergenceTolerance\n2.54E-7\nMaxDeflectionLimit\n2.54\nUseSoilMovement ONE\n",
         "SOIL MOVEMENTS\n2\n1 0 0\n2 5 -254001\n", "soil movement", "SOIL MOVEMENTS", 21,
         "It must lie between -254000 and 254000 mm."},
        {"LOADING load of 1E13", "UseDistributedLoading ONE\n", "LOADING\n1\n1 1 100 0 0 0\n2\n1 0 1\n2 10 1E13\n",
         "distributed load", "LOADING", 18, "It must lie between -1E+10 and 1E+10 lb/in."},
        // The tip shear curve and the thrusts of a section-only run: the
        // points from line 14 on.
        {"tip displacement of 1E13", "", "TIP SHEAR\n2\n1 0 0\n2 1E13 10\n", "tip displacement", "TIP SHEAR",
         15, "It must lie between -10000 and 10000 in."},
        {"tip shear of -2E10", "", "TIP SHEAR\n3\n1 0 0\n2 0.1 -2E10\n3 0.2 0\n", "shear force", "TIP SHEAR", 15,
         "between -1E+10 and 1E+10 lbs"},
        {"thrust of 1E308", "", "AXIAL THRUST LOADS\n2\n1 0\n2 1E308\n", "axial load", "AXIAL THRUST LOADS", 15,
         "between -1E+10 and 1E+10 lbs"},
        {"printed p-y depth of 1E308", "PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 1\n2 1E308\n",
         "depth", "DEPTHS OF PRINTED P-Y CURVES", 16, "It must lie between -20000 and 20000 ft."},
        // A user p-y layer: the layer on line 14, the top curve from 15, the bottom curve from 18.
        {"user p-y deflection of 1E13", "", "SOIL LAYERS\n1\n14 0 10\n100 2\n0 0\n1E13 10\n100 2\n0 0\n1 10\n",
         "deflection y", "SOIL LAYERS", 17, "at the top of soil layer 1"},
        {"user p-y reaction of 2E10", "", "SOIL LAYERS\n1\n14 0 10\n100 2\n0 0\n1 10\n100 2\n0 0\n1 2E10\n",
         "soil reaction p", "SOIL LAYERS", 20, "between -1E+10 and 1E+10 lb/in"},
        // Pile-head values of the load cases: the case on line 14.
        {"head shear of 1E308", "", "LOADING\n1\n1 1 1E308 0 0 0\n", "pile-head shear", "LOADING", 14,
         "It must lie between -1E+10 and 1E+10 lbs."},
        {"head moment of 1E14", "", "LOADING\n1\n1 4 0.1 1E14 0 0\n", "pile-head moment", "LOADING", 14,
         "between -1E+13 and 1E+13 in-lbs"},
        {"head slope of 2 radians", "", "LOADING\n1\n1 2 100 2 0 0\n", "pile-head slope", "LOADING", 14,
         "between -1 and 1 radians"},
        {"negative rotational stiffness", "", "LOADING\n1\n1 3 100 -1 0 0\n", "rotational stiffness",
         "LOADING", 14, "between 0 and 1E+15 in-lbs/rad"},
        {"axial load of -1E308", "", "LOADING\n2\n1 1 100 0 0 0\n2 1 100 0 -1E308 0\n", "axial load", "LOADING",
         15, "between -1E+10 and 1E+10 lbs"},
        // Special analyses: values that would end the analysis as runtime errors.
        {"largest rotation of 2 radians", "", "FOUNDATION STIFFNESS\n2\n10\n0\n0.1\n2\n",
         "largest pile-head rotation", "FOUNDATION STIFFNESS", 17, "It must lie between -1 and 1 radians."},
        {"pushover axial load of 1E308", push, "PILE PUSHOVER ANALYSIS DATA\n0\n0\n5\n0.1\n0.01\n1E308\n",
         "axial load", "PILE PUSHOVER ANALYSIS DATA", 19, "It must lie between -1E+10 and 1E+10 lbs."},
        {"buckling shear of 1E308", buckle, "PILE BUCKLING ANALYSIS DATA\n0\n11\n1E308\n0\n0\n0\n1000\n",
         "pile-head shear", "PILE BUCKLING ANALYSIS DATA", 16, "between -1E+10 and 1E+10 lbs"},
        {"buckling moment of -1E308", buckle, "PILE BUCKLING ANALYSIS DATA\n0\n11\n100\n-1E308\n0\n0\n1000\n",
         "pile-head moment", "PILE BUCKLING ANALYSIS DATA", 17, "between -1E+13 and 1E+13 in-lbs"},
        {"buckling slope of 2 radians", buckle, "PILE BUCKLING ANALYSIS DATA\n1\n11\n100\n0\n2\n0\n1000\n",
         "pile-head slope", "PILE BUCKLING ANALYSIS DATA", 18, "between -1 and 1 radians"},
        {"negative rotational restraint", buckle, "PILE BUCKLING ANALYSIS DATA\n2\n11\n100\n0\n0\n-5\n1000\n",
         "pile-head rotational stiffness", "PILE BUCKLING ANALYSIS DATA", 19, "between 0 and 1E+15 in-lbs/rad"},
        {"buckling load of 1E308", buckle, "PILE BUCKLING ANALYSIS DATA\n0\n11\n100\n0\n0\n0\n1E308\n",
         "largest compression load", "PILE BUCKLING ANALYSIS DATA", 20, "between 1 and 1E+10 lbs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, values and the error state of the case before could decide the
        // outcome of this one.
        Reset_All_Records();
        // Not const, because cases that fail after the read replace the code with the one left in
        // the run status.
        int code = Read(File_With(c.options, c.sections));
        // The read itself must succeed here, since totals and factored forces exist just when all
        // groups and combinations are known. The check then returns false and leaves its code in
        // Run_Status, from where it is taken so that the comparison below serves both kinds of
        // case.
        if (c.after_read) {
            ASSERT_EQ(code, 0) << Report();
            EXPECT_FALSE(Check_LRFD_Force_Sizes());
            code = Run_Status.i_Error_Code;
        }
        // Input error 40 ends with code 140, by the same rule of 100 plus the number that Read
        // follows.
        EXPECT_EQ(code, 140);
        const std::string report = Report();
        // The field is held between "The " and " of ", so the whole name must match: "axial load"
        // does not pass for "total axial force", nor "depth" for "depth of the top".
        EXPECT_TRUE(Has(report, "\n\n**** Input Data Error No. 40 ****\n\nProblem:  The " + c.field + " of ")) << report;
        EXPECT_TRUE(Has(report, "the section " + c.section)) << report;
        EXPECT_TRUE(Has(report, "(line " + std::to_string(c.line) + ").\n")) << report;
        EXPECT_TRUE(Has(report, c.allowed)) << report;
    }
}

// The limits themselves are accepted: they are values a run can work with.
TEST_F(Meaningless_Values, LimitsOfTheRangesAreAccepted) {
    // Eleven zeros this time, to follow two given factors. The last read in this test gives a
    // single factor and so adds one more zero after them.
    const std::string factors = " 0 0 0 0 0 0 0 0 0 0 0 ";
    // Bounds come in two kinds. LRFD forces must be less than 1E10, so 9.99E9 is the value tried,
    // while head loads, tip shear and thrusts may equal 1E10. Equal values are also tried where
    // order matters: a smallest pushover deflection equal to the largest, and two profile points
    // at one depth, which form a step. Signs are covered as well: a negative largest displacement
    // or rotation for the stiffness is accepted, and soil movements may start above depth 0.
    const std::string cases[] = {
        File_With("UseLRFD YES\n", "LRFD LOADS\n2\n1 1 9.99E9 0 0 0\n2 13 0 -9.99E9 0 0\n"
                                   "LRFD FACTORS AND CASES\n1\n1 0.5 99.99" + factors + "1 1\nA\n"),
        File_With("", "FOUNDATION STIFFNESS\n2\n10\n0\n-0.1\n0.01\n"),
        File_With("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n2\n1\n5\n0.1\n0.1\n-50\n"),
        File_With("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n2\n0\n0.3\n0\n"),
        File_With("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n2\n2\n100\n0\n0\n0\n1\n"),
        File_With("", "PILE BATTER AND SLOPE\n-89.99\n60\n"),
        File_With("UseSoilMovement ONE\n", "SOIL MOVEMENTS\n2\n1 -1 0.5\n2 -0.999 0\n"),
        File_With("UseDistributedLoading ONE\n", "LOADING\n1\n1 1 100 0 0 0\n4\n1 0 1\n2 5 1\n3 5 2\n4 20000 2\n"),
        File_With("UseSoilMovement ONE\n", "SOIL MOVEMENTS\n2\n1 -20000 0.5\n2 20000 0\n"),
        File_With("MaxDeflectionLimit\n10000\n", ""),
        "OPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n254\n"
        "ConvergenceTolerance\n2.54E-7\nEND OPTIONS\nEND\n",
        // Multipliers at the ends of their range, a step of two rows at one
        // depth, and the deepest row allowed.
        File_With("UsePYModifiers YES\n", "GROUPEFF\n4\n1 0 0.001 100\n2 5 0.001 100\n3 5 100 0.001\n"
                                           "4 20000 100 0.001\n"),
        File_With("", "SOIL LAYERS\n1\n1 -20000 20000\n100 500 0.02\n100 500 0.02\n"),
        // A step in an LRFD profile, from the head down to the deepest depth.
        File_With("UseLRFD YES\n", "LRFD LOADS\n1\n1 5 0 0 0 4\n1 0 1\n2 5 1\n3 5 2\n4 20000 2\n"),
        // LRFD depths are ordered in inches, as held: two depths one double
        // apart in feet that make one depth in inches are a step.
        File_With("UseLRFD YES\n", "LRFD LOADS\n1\n1 5 0 0 0 3\n1 0 1\n2 1.5000000000000007 1\n"
                                   "3 1.5000000000000004 2\n"),
        File_With("", "FOUNDATION STIFFNESS\n2\n10\n0\n0.1\n-1\n"),
        File_With("", "LOADING\n3\n1 1 1E10 -1E13 -1E10 0\n2 2 -1E10 -1 1E10 0\n3 3 0 1E15 0 0\n"),
        File_With("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n5\n0.1\n0.01\n-1E10\n"),
        File_With("ComputePileBuckling YES\n",
                  "PILE BUCKLING ANALYSIS DATA\n2\n11\n-1E10\n1E13\n-1\n1E15\n1E10\n"),
        File_With("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n2\n11\n1E10\n-1E13\n1\n0\n1\n"),
        File_With("UseSoilMovement ONE\n", "SOIL MOVEMENTS\n2\n1 0 -10000\n2 5 10000\n"),
        "OPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n254\n"
        "ConvergenceTolerance\n2.54E-7\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n1 0 -254000\n"
        "2 5 254000\nEND\n",
        File_With("UseDistributedLoading ONE\n", "LOADING\n1\n1 1 100 0 0 0\n2\n1 0 -1E10\n2 10 1E10\n"),
        File_With("", "TIP SHEAR\n3\n1 0 0\n2 0.1 -1E10\n3 10000 1E10\n"),
        File_With("", "AXIAL THRUST LOADS\n2\n1 -1E10\n2 1E10\n"),
        File_With("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 -20000\n2 20000\n"),
        File_With("", "SOIL LAYERS\n1\n14 0 10\n100 2\n-10000 -1E10\n0 0\n100 2\n0 0\n10000 1E10\n"),
    };
    // Read alone is called here, so these files need not hold a complete pile or pass the checks
    // on the whole file. The text and the report are both printed on failure, because the cases
    // have no names.
    for (const auto& text : cases) {
        Reset_All_Records();
        EXPECT_EQ(Read(text), 0) << text << Report();
    }
    // Totals and factored forces just below the bound.
    Reset_All_Records();
    // The axial force 4.99E9 times the factor 2 gives 9.98E9, just under 1E10. Both the total of
    // the type and the factored force pass, in contrast to the two cases checked after reading in
    // the test above.
    ASSERT_EQ(Read(File_With("UseLRFD YES\n", "LRFD LOADS\n1\n1 1 0 0 4.99E9 0\nLRFD FACTORS AND CASES\n1\n1 2" +
                                                  factors + "0 1 1\nA\n")),
              0);
    // True means that no total and no factored force reached the bound.
    EXPECT_TRUE(Check_LRFD_Force_Sizes()) << Report();
}

// An option switched on without the data it acts on would run as if it
// were off: input error 42 names the option and its line (line 11 here).
TEST_F(Meaningless_Values, OptionWithoutItsSectionIsInputError42NamingTheOption) {
    // Each option is given with its value, because the report quotes the option line as a whole.
    // The data text is what the report says the option asks for.
    const struct {
        const char* option;
        const char* data;
        // Empty by default, so most files have no sections at all. The last case adds LOADING to
        // show that a load case does not make up for the soil movement profiles that
        // UseSoilMovement ALL needs.
        const char* sections = "";
    } cases[] = {
        {"UsePYModifiers YES", "the rows of the section GROUPEFF"},
        {"PrintPYCurves YES", "the section DEPTHS OF PRINTED P-Y CURVES"},
        {"ComputeKmatrix YES", "the section FOUNDATION STIFFNESS"},
        {"ComputePushover YES", "the section PILE PUSHOVER ANALYSIS DATA"},
        {"ComputePileBuckling YES", "the section PILE BUCKLING ANALYSIS DATA"},
        {"UseSoilMovement ONE", "the profiles of the section SOIL MOVEMENTS"},
        {"UseSoilMovement ALL", "the profiles of the section SOIL MOVEMENTS", "LOADING\n1\n1 1 100 0 0 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Reset_All_Records();
        // Error 42, returned by Read itself: no separate check has to be called to find an option
        // without its data.
        EXPECT_EQ(Read(File_With(std::string(c.option) + "\n", c.sections)), 142);
        // The search text runs over the line break and its indent, so the layout of the two-line
        // sentence is checked along with its words.
        EXPECT_TRUE(Has(Report(), std::string("Problem:  The option line ") + c.option +
                                      " in the section OPTIONS (line 11)\n          asks for " + c.data + ",\n"))
            << Report();
    }
    // A single row gives the multipliers no profile: it is refused as a count.
    Reset_All_Records();
    // GROUPEFF is present here, so the answer is not error 42 but error 92 for the count: a single
    // row is below the smallest count of 2.
    EXPECT_EQ(Read(File_With("UsePYModifiers YES\n", "GROUPEFF\n1\n1 0 0.8 1\n")), 192);
    EXPECT_TRUE(Has(Report(), "It must lie between 2 and 80.")) << Report();
}

// Checks that need the whole file: the pile tip and the deflection limit.
// Lines 13 to 22 give a steel pipe 40 ft long, 23 to 27 the soil.
TEST_F(Meaningless_Values, ChecksOnTheWholeFileNameTheLine) {
    const std::string pile = "SECTIONS\n1\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n"
                             "SOIL LAYERS\n1\n1 0 50\n100 500 0.02\n100 500 0.02\n";
    // One combination with factor 1 for the first load type, twelve zeros, both resistance factors
    // at 1 and the name A.
    const std::string factors = "1 1 0 0 0 0 0 0 0 0 0 0 0 0 1 1\nA\n";
    auto lrfd = [&](const char* deepest) {
        return File_With("UseLRFD YES\n", pile + "LRFD LOADS\n1\n1 5 0 0 0 2\n1 0 1\n2 " + deepest +
                                                " 1\nLRFD FACTORS AND CASES\n1\n" + factors);
    };
    auto stiffness = [&](const char* displacement) {
        return File_With("ComputeKmatrix YES\n", pile + "LOADING\n1\n1 1 100 0 0 0\nFOUNDATION STIFFNESS\n2\n10\n0\n" +
                                                       displacement + "\n0.01\n");
    };
    struct Case {
        const char* name;
        std::string file;
        std::string says;  // empty: accepted
    };
    auto loading = [&](const char* deepest) {
        return File_With("UseDistributedLoading ONE\n",
                         pile + "LOADING\n1\n1 1 100 0 0 0\n2\n1 0 1\n2 " + deepest + " 1\n");
    };
    // Each bound is tried on both sides. A depth of 40.5 or 41 lies below the tip at 40 and is
    // refused, while 40 itself is accepted. For the stiffness, -100.5 is refused against a limit
    // of 100, so the size counts and not the sign, and 100 itself is accepted.
    const Case cases[] = {
        {"LOADING load below the tip", loading("40.5"),
         "The depth of point 2 of the distributed load in the section LOADING is 40.5 (line 33).\n"
         "          It must not lie below the pile tip, at 40."},
        {"LOADING load down to the tip", loading("40"), ""},
        {"LRFD load below the tip", lrfd("41"),
         "The depth of point 2 of the distributed load of LRFD load group 1 in the section LRFD LOADS is 41 "
         "(line 32).\n          It must not lie below the pile tip, at 40."},
        {"LRFD load down to the tip", lrfd("40"), ""},
        {"stiffness displacement beyond the limit", stiffness("-100.5"),
         "FOUNDATION STIFFNESS (line 35) is -100.5,\n          beyond the deflection limit of the run, 100"},
        {"stiffness displacement at the limit", stiffness("100"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        // Reading must succeed even for the refused files: each value is acceptable by itself and
        // conflicts just with the pile length or the deflection limit. A failed read would make
        // the check below meaningless, so the test stops here.
        ASSERT_EQ(Read(c.file), 0) << Report();
        // The check must return true exactly for the cases that expect no message.
        EXPECT_EQ(Check_Input_Data(), c.says.empty());
        if (!c.says.empty()) {
            // The expected texts include the line break and indent of the report, so the value,
            // its line and the bound it broke are checked as one piece.
            EXPECT_TRUE(Has(Report(), c.says)) << Report();
        }
    }
}

}  // namespace
}  // namespace torvi
