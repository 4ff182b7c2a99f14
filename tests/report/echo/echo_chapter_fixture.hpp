#pragma once
// What the chapter tests of the echo share: a fresh run in US units with the
// report and message file in memory, a chapter written alone, and the forms
// of its titles and setting lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/run_units.hpp"

namespace torvi::test {

inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// A chapter title: 80 dashes around the title, which starts at column
// 41 - len/2.
inline std::string Title(const std::string& t) {
    const std::string dashes(80, '-');
    return "\n" + dashes + "\n" + Blanks(40 - t.size() / 2) + t + "\n" + dashes + "\n\n";
}

class Echo_Chapter_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Run_Files.Decimal_Mode = "POINT";
        Use_Units(Units_US);
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
    }
    void TearDown() override { Close_Run_Units(); }
    static void Use_Units(int32_t units) {
        Run_Options.IUNITS = units;
        Set_Unit_Labels(units);
    }
    // The report text that write() produces alone.
    template <typename F>
    static std::string Chapter(F write) {
        Unit_Stream(Unit::Report).Open_Memory();
        write();
        return Unit_Stream(Unit::Report).Memory_Text();
    }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }
};

}  // namespace torvi::test
