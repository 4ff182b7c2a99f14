/*
 * Checks how run errors and warnings reach the global records and the text of the output units.
 * Each test registers errors or warnings, then reads back the report text, the run's error code or
 * the warning register. The units are opened in memory, so the expected text is compared in full,
 * blank lines included. The last test joins both sides: the final run status is derived from the
 * error code first and from the warnings after it.
 */
#include <gtest/gtest.h>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"

namespace torvi {
namespace {

class Registers : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        // Only the report is opened here; a test that reads the messages opens that unit itself.
        Unit_Stream(Unit::Report).Open_Memory();
    }
    void TearDown() override { Close_Run_Units(); }
    std::string Report() const { return Unit_Stream(Unit::Report).Memory_Text(); }
};

TEST_F(Registers, RecordRunErrorWritesThePrematureEndLineForInputErrorsOnly) {
    Record_Run_Error("INP00099", 199);
    EXPECT_EQ(Report(), "\n\nTorvi ended prematurely due to input error number INP00099\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);

    // Opening the unit again empties it, so the next comparison sees only what the second error
    // writes.
    Unit_Stream(Unit::Report).Open_Memory();
    Record_Run_Error("RUN00011", 211);
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(Run_Status.i_Error_Code, 211);
}

TEST_F(Registers, EmptyInputErrorAddsItsSizeBlock) {
    Record_Input_Error(25);
    EXPECT_EQ(Report(),
              "\n\nTorvi ended prematurely due to input error number INP00025\n"
              "\n**** Input Data Error No. 25 ****\n\nLength of input file is 0 bytes. No analysis can be performed.\n");
    // The code is the error number plus 100 for input errors (25 gives 125) and plus 200 for
    // runtime errors (9 gives 209).
    EXPECT_EQ(Run_Status.i_Error_Code, 125);
    EXPECT_EQ(Runtime_Error_Id(11), "RUN00011");
}

TEST_F(Registers, ErrorBlockFormsAreWrittenAsAsked) {
    Unit_Stream(Unit::Messages).Open_Memory();
    // The empty second detail still takes a line of its own in the report, while the messages get
    // their own detail and no blank lines around the heading.
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = 9,
                 .details = {"a", ""},
                 .message_details = {"m"},
                 .bare_message_heading = true});
    EXPECT_EQ(Report(), "\n\n**** Runtime Error No. 9 ****\n\na\n\n");
    EXPECT_EQ(Unit_Stream(Unit::Messages).Memory_Text(), "**** Runtime Error No. 9 ****\nm\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 209);

    // An internal error with a report-only block of its own heading.
    Unit_Stream(Unit::Report).Open_Memory();
    Unit_Stream(Unit::Messages).Open_Memory();
    Raise_Error({.kind = Error_Kind::Internal,
                 .details = {"d"},
                 .blank_lines_before = 1,
                 .units = Error_Units::Report,
                 .heading = "Internal",
                 .blank_after_heading = false});
    EXPECT_EQ(Report(), "\nInternal\nd\n");
    EXPECT_EQ(Unit_Stream(Unit::Messages).Memory_Text(), "");
    EXPECT_EQ(Run_Status.i_Error_Code, Internal_Error_Code);

    // Clears the internal error code left by the block above, so that the last check proves the
    // second call sets it.
    Reset_All_Records();
    Unit_Stream(Unit::Report).Open_Memory();
    Raise_Internal_Error();
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(Run_Status.i_Error_Code, Internal_Error_Code);
}

TEST_F(Registers, WarningsAreCountedPerNumberWithTheLatestOccurrenceListed) {
    for (int i = 0; i < 3; ++i) Register_Warning(-302);
    auto& reg = Warning_Register;
    EXPECT_EQ(reg.i_Warning_Occurrences(302), 3);
    EXPECT_EQ(reg.i_Warning_Count, 3);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(reg.i_Warning_List(j), -302);

    // A new number starts the count and the list over: entry 1 is overwritten, and entry 2 keeps
    // the old -302 beyond the count.
    Register_Warning(-303);
    EXPECT_EQ(reg.i_Warning_Count, 1);
    EXPECT_EQ(reg.i_Warning_List(1), -303);
    EXPECT_EQ(reg.i_Warning_List(2), -302);
    EXPECT_EQ(Distinct_Warning_Numbers(), 2);
    EXPECT_EQ(First_Warning_Number(), 302);

    // The lowest number, not the first registered; a repeat is no new number.
    Register_Warning(-5);
    Register_Warning(-303);
    EXPECT_EQ(Distinct_Warning_Numbers(), 3);
    EXPECT_EQ(First_Warning_Number(), 5);
    Reset_All_Records();
    EXPECT_EQ(Distinct_Warning_Numbers(), 0);
    EXPECT_EQ(First_Warning_Number(), 0);
}

TEST_F(Registers, WarningCountStopsAtTenThousandWithoutOverrun) {
    // The last five calls must change neither the count nor the list, which are full at 10000.
    for (int i = 0; i < 10005; ++i) Register_Warning(-3071);
    EXPECT_EQ(Warning_Register.i_Warning_Occurrences(3071), 10000);
    EXPECT_EQ(Warning_Register.i_Warning_Count, 10000);
    EXPECT_EQ(Warning_Register.i_Warning_List(10000), -3071);
    Register_Warning(-20000);  // no such number: ignored, nothing written out of range
    EXPECT_EQ(Distinct_Warning_Numbers(), 1);
}

struct Status_Case {
    int32_t error_code;
    std::vector<int> warnings;
    int32_t expected;
};

TEST_F(Registers, RunStatusFollowsTheErrorCodeThenTheWarningRegister) {
    // Three times 302 is one distinct number and gives -302; 302 with 355 is two and gives the
    // general -300; an error code of 125 outranks the warning.
    const Status_Case cases[] = {
        {0, {}, 0},
        {0, {302, 302, 302}, -302},
        {0, {302, 355}, -300},
        {125, {302}, 125},
        {228, {}, 228},
        {999, {}, 999},
    };
    for (const auto& c : cases) {
        Reset_All_Records();
        for (int w : c.warnings) Register_Warning(-w);
        Run_Status.i_Error_Code = c.error_code;
        // Registration leaves the occurrences of the latest number here: 3 for the case of three
        // 302s, which the recount turns into 1.
        Warning_Register.i_Warning_Count = Distinct_Warning_Numbers();  // as the summary recounts it
        EXPECT_EQ(Run_Result_Status(!c.warnings.empty()), c.expected) << "code " << c.error_code;
    }
}

}  // namespace
}  // namespace torvi
