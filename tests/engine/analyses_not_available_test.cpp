// Runs that ask for an analysis this version does not make must never read as
// if it had been made.
#include <gtest/gtest.h>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

std::string Example_With_Options(const std::string& extra_options) {
    std::string text = Read_File(std::string(TORVI_EXAMPLES) + "/steel_pipe_us.txt");
    const std::size_t options_end = text.find("END OPTIONS\n");
    if (options_end == std::string::npos) {
        ADD_FAILURE() << "the bundled US example cannot be read";
        return {};
    }
    text.insert(options_end, extra_options);
    return text;
}

class Not_Available : public test::Work_Folder_Test {};

TEST_F(Not_Available, SpecialAnalysesLeaveAWarningAndTheCasesStand) {
    const struct {
        const char* option;
        const char* analysis;
    } cases[] = {
        {"ComputeKmatrix YES\n", "pile-head stiffness matrix analysis"},
        {"ComputePushover YES\n", "pushover analysis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        std::string text = Example_With_Options(c.option);
        // The analyses read their control sections when switched on.
        if (std::string(c.option).find("Kmatrix") != std::string::npos)
            text.insert(text.find("END\n", text.find("LOADING")), "FOUNDATION STIFFNESS\n0\n10\n1\n");
        if (std::string(c.option).find("Pushover") != std::string::npos)
            text.insert(text.find("END\n", text.find("LOADING")), "PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n2\n0.1\n0\n");
        Write_Standard_Run(text);
        EXPECT_EQ(LGO(8008, 1), -357);
        const std::string report = Read_File(Path("out.txt"));
        EXPECT_NE(report.find("Output Summary for Load Case No. 2:"), std::string::npos);
        EXPECT_NE(report.find("The " + std::string(c.analysis) + " asked for in the input is not available"),
                  std::string::npos);
        EXPECT_EQ(report.find("No error or warning messages were generated"), std::string::npos);
    }
}

TEST_F(Not_Available, SectionAnalysisEndsTheRunWithARuntimeError) {
    for (const char* option : {"ComputeEIOnly YES\n", "ComputeEIOnly NO\n"}) {
        SCOPED_TRACE(option);
        Write_Standard_Run(Example_With_Options(option));
        EXPECT_EQ(LGO(8008, 1), 250);
        EXPECT_NE(Read_File(Path("out.txt")).find("The analysis ended due to runtime error No. 50."), std::string::npos);
    }
}

}  // namespace
}  // namespace torvi
