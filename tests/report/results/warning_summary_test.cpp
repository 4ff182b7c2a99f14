/*
 * Registers warnings by number, writes the warning summary and compares the report text, the
 * number of different warnings and the status of the run. Raise fills the global register,
 * Write_Warning_Summary turns it into count lines followed by message texts, and Run_Result_Status
 * reduces the same register to one value. The register outlives a summary and also remembers which
 * texts have been written, so a test that wants a text again has to reset the records first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "report/results/results_report.hpp"

namespace torvi {
namespace {

class Warning_Summary : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    // Numbers are written as positive values in the tests, but the register takes them negated,
    // and a run with a single kind of warning returns that negative number as its status.
    static void Raise(int n, int times) {
        for (int i = 0; i < times; ++i) Register_Warning(-n);
    }
};

const std::string Dashes(80, '-');
// Dashes has to stay above this line, because constants at this level are built in the order of
// their definition and this one copies its text. The title has 27 characters, so its indent in 80
// columns is 26.5, rounded up to 27.
const std::string Title = "\n" + Dashes + "\n" + std::string(27, ' ') + "Summary of Warning Messages\n" + Dashes + "\n\n";

TEST_F(Warning_Summary, ListsNumbersInIncreasingOrderEachWithItsCountAndText) {
    Raise(3062, 14);  // raised first, listed second
    Raise(303, 2);
    Write_Warning_Summary();
    // Empty lines around a message are part of its own text, so they differ: warning 303 starts
    // one empty line after its count and warning 3062 starts two after it.
    const std::string expected = Title +
        "The following warning was reported 2 times\n"
        "\n"
        "**** Warning ****\n"
        "\n"
        "An unreasonable value was input for friction angle has been specified for a\n"
        "soil layer defined using the API sand criteria. The input value is either\n"
        "smaller than 20 degrees or higher than 48 degrees. The input data should\n"
        "be checked for correctness.\n"
        "\n"
        "The following warning was reported 14 times\n"
        "\n"
        "\n"
        "**** Warning ****\n"
        "\n"
        "An unreasonable input value for shear strength has been specified for a layer\n"
        "defined using the stiff clay without free water criteria. The input value is\n"
        "greater than 8000 psf. Please check your input data for correctness.\n"
        "\n";
    EXPECT_EQ(Report(), expected);
    // Counts different numbers and not reports: 2 + 14 reports of two numbers give 2. With more
    // than one number the status is a general value that names neither of them.
    EXPECT_EQ(Warning_Register.i_Warning_Count, 2);
    EXPECT_EQ(Run_Result_Status(true), Status_Several_Warnings);
}

// Warning 304 has no text in the table. It must still be counted and must still decide the status
// of the run, so a missing text can't hide a warning.
TEST_F(Warning_Summary, NumberWithoutTextGetsItsCountLineOnly) {
    Raise(304, 1);
    Write_Warning_Summary();
    EXPECT_EQ(Report(), Title + "The following warning was reported 1 time\n\n");
    EXPECT_EQ(Warning_Register.i_Warning_Count, 1);
    EXPECT_EQ(Run_Result_Status(true), -304);
}

// The texts of 305 and 400 end without an empty line, so the next count line follows directly. The
// summary adds no separator of its own.
TEST_F(Warning_Summary, TextsEndingWithoutAnEmptyLineAndTheHighestNumbers) {
    Raise(305, 1);
    Raise(400, 3);
    // Exactly 10000 reports reach the limit, so the extra line on the stopped count appears even
    // though this count is still exact.
    Raise(3264, 10000);
    Write_Warning_Summary();
    const std::string expected = Title +
        "The following warning was reported 1 time\n"
        "\n"
        "***** Warning *****\n"
        "\n"
        "Too many values were calculated for moment-curvature.\n"
        "This may indicate that the pile is too weak or is under-reinforced,\n"
        "where all reinforcing steel has yielded. Please examine your input\n"
        "data and increase the amount of steel reinforcement if necessary.\n"
        "The following warning was reported 3 times\n"
        "\n"
        "\n"
        "**** Warning - Failure for One or More LRFD Load Cases ****\n"
        "\n"
        "This warning message is provided to alert the user that one or more of\n"
        "LRFD load cases has overloaded the moment capacity of the pile.\n"
        "The following warning was reported 10000 times\n"
        "The count stops at 10,000: this warning was reported 10,000 times or more.\n"
        "\n"
        "\n"
        "**** Warning ****\n"
        "\n"
        "An unreasonable input value for shear strength has been specified for a layer\n"
        "defined using the stiff clay without free water criteria using k.\n"
        "The input value is greater than 383.04 kPa.\n"
        "Please check your input data for correctness.\n"
        "\n";
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Warning_Register.i_Warning_Count, 3);
}

// A count at the register's limit may stand for more, and says so; one below
// it is exact and says nothing more.
TEST_F(Warning_Summary, ACountThatStoppedAtTheLimitSaysSo) {
    // The two numbers stand on either side of the limit: 9999 is printed plainly, and 10001 is
    // printed as 10000 with the extra line because the register stopped one report earlier.
    Raise(330, 9999);
    Raise(331, 10001);
    Write_Warning_Summary();
    const std::string expected = Title +
        "The following warning was reported 9999 times\n"
        "\n"
        "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength\n"
        "          for massive rock appears to be outside the usual range of values.\n"
        "\n"
        "The following warning was reported 10000 times\n"
        "The count stops at 10,000: this warning was reported 10,000 times or more.\n"
        "\n"
        "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength\n"
        "          for massive rock appears to be outside the usual range of values.\n"
        "\n";
    EXPECT_EQ(Report(), expected);
}

TEST_F(Warning_Summary, EveryNumberOfTheTableHasItsText) {
    // The numbers that must have a text. Warning 304 is left out because it gets its count line
    // alone; a new text in the table needs its number added here to be covered.
    const int numbers[] = {302,  303,  305,  306,  307,  308,  309,  310,  311,  312,  315,  316,  317,
                           318,  319,  330,  331,  351,  352,  353,  354,  355,  356,  400,  3041, 3042, 3051,
                           3052, 3053, 3054, 3061, 3062, 3063, 3064, 3071, 3072, 3073, 3074, 3091, 3092,
                           3101, 3102, 3111, 3112, 3121, 3122, 3261, 3262, 3263, 3264};
    for (int n : numbers) {
        // The reset clears the number raised in the previous round, so each report holds one
        // warning and begins with the same count line.
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Raise(n, 1);
        Write_Warning_Summary();
        const std::string head = Title + "The following warning was reported 1 time\n\n";
        ASSERT_EQ(Report().substr(0, head.size()), head) << n;
        // A number without text would give a report of exactly head.size() characters. Asking for
        // more than 40 further characters proves that a message is there without fixing its
        // wording.
        EXPECT_GT(Report().size(), head.size() + 40) << n;
    }
}

TEST_F(Warning_Summary, EveryTextIsWrittenOnce) {
    Raise(330, 1);
    Write_Warning_Summary();
    // Empties the report but leaves the records alone, so the count and the mark on the written
    // text are still there. The second summary therefore repeats the count line and leaves out the
    // text.
    Unit_Stream(Unit::Report).Open_Memory();
    Write_Warning_Summary();  // flags set by the first summary
    EXPECT_EQ(Report(), Title + "The following warning was reported 1 time\n\n");
}

TEST_F(Warning_Summary, WithoutWarningsTheRunSaysSoAndReturnsZero) {
    Write_Warning_Summary();
    // Without warnings the title block is left out too, and this sentence is the whole report.
    EXPECT_EQ(Report(), "\n\nNo error or warning messages were generated by this analysis.\n\n");
    EXPECT_EQ(Warning_Register.i_Warning_Count, 0);
    EXPECT_EQ(Run_Result_Status(true), 0);
}

// Warnings recorded before the load cases (input echo, section analysis) and
// in an earlier case are all still in the register at the end of the run.
TEST_F(Warning_Summary, AWarningOfAnyStageOfTheRunIsNeverReportedAsNone) {
    // The three calls stand for three stages of a run. The register doesn't record the stage, so
    // what is tested is that all three numbers reach the summary together.
    Raise(354, 1);   // soil echo
    Raise(355, 2);   // section analysis
    Raise(3071, 1);  // load case 1
    Write_Warning_Summary();
    const std::string report = Report();
    EXPECT_EQ(report.find("No error or warning messages"), std::string::npos);
    // Each string ties a count to the opening of its own message. Two of the warnings share the
    // count line "reported 1 time", so the count alone would not tell them apart.
    for (const char* count : {"reported 1 time\n\n**** Warning - Possible Modelling Error ****",
                              "reported 2 times\n\n\n**** Warning - Possible Design Error ****",
                              "reported 1 time\n\n\n**** Warning ****\n\nAn unreasonable input value for the compressive strength"})
        EXPECT_NE(report.find(count), std::string::npos) << count;
    // Three different numbers give the general status for several warnings and not the negative
    // number of one of them.
    EXPECT_EQ(Run_Result_Status(true), Status_Several_Warnings);
}

}  // namespace
}  // namespace torvi
