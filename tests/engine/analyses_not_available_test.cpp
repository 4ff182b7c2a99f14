// A run that needs the section analysis, which this version does not make,
// must never read as if it had been made.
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
