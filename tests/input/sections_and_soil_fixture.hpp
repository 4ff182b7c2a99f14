#pragma once
// Feeds a section body to its reader straight from memory: the lines after
// the keyword line, with the report and the runtime message file kept in memory.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "test_support.hpp"

namespace torvi::test {

class Section_Body_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
    }
    void TearDown() override { Close_Run_Units(); }

    // The body of the section, one input line per text line.
    static void Give_Body(const std::string& text) {
        auto& in = Input_Data_Unit();
        in.Close();
        in.lines = Lines_Of(text);
        in.next_line = 0;
        in.open = true;
    }
    static std::size_t Lines_Read() { return Input_Data_Unit().next_line; }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }
    static void Clear_Output() {
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
    }
    static void Use_SI() { Run_Options.IUNITS = 2; }
    static void Use_US() { Run_Options.IUNITS = 1; }
};

// The block of input error 99 around the refused line and its number, as the
// readers write it, up to the lines that say where it stands.
inline std::string Error_99_Block(const std::string& line, int number) {
    return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" +
           Trim_Right_Blanks("Line " + std::to_string(number) + ":  " + line) + "\n\nProblem:  ";
}

}  // namespace torvi::test
