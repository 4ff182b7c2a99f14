// Whole runs through the host of OPTIONS lines that are not what they look
// like: the drilled shaft whose ComputeEIOnly line is written with zeros,
// which once ran it elastic, and thousands of unknown option lines, which
// once were kept and quoted whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "engine/output/run_sentences.hpp"
#include "host/run_messages.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

std::size_t Count_Of(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

class Option_Lines_Run : public test::Work_Folder_Test {
protected:
    // The example FILE with the line FROM written as TO, run by the host into
    // out/ as NAME.txt; the host's exit code.
    int Run_Example(const std::string& file, const std::string& from, const std::string& to, const std::string& name) {
        std::string text = Read_File(std::string(TORVI_EXAMPLES) + "/" + file);
        const std::size_t at = text.find("\n" + from + "\n");
        EXPECT_NE(at, std::string::npos) << from;
        if (at == std::string::npos) return -1;
        text.replace(at + 1, from.size(), to);
        test::Write_File(Path(name + ".txt"), text);
        const std::string cmd = std::string(TORVI_HOST_PATH) + " --out out " + name + ".txt > host_out.txt 2>&1";
        const int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    std::string Out(const std::string& name) const { return Read_File(Path("out/" + name)); }
};

// Read as no option, "C0mputeEI0nly N0" ran the shaft with the stiffness of
// its gross section: 23.5 mm at the head where the cracked shaft deflects
// 42.8 mm. It ends with input error 99 naming the option instead.
TEST_F(Option_Lines_Run, DrilledShaftWithZerosForItsOsEndsWithInputError99) {
    EXPECT_EQ(Run_Example("drilled_shaft_si.txt", "ComputeEIOnly NO", "C0mputeEI0nly N0", "shaft"), 1)
        << Read_File(Path("host_out.txt"));
    const std::string report = Out("shaft.report.txt");
    EXPECT_NE(report.find("***** Input Error No. 99 *****"), std::string::npos) << report;
    EXPECT_NE(report.find("\"C0mputeEI0nly N0\",\n          resembles the option line \"ComputeEIOnly NO\":\n"
                          "          it differs from it only in digits that look like letters (here 0 for o,\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("Pile-head deflection"), std::string::npos);
    EXPECT_EQ(Count_Of(report, "was passed over: its option is not set."), 0u);
    EXPECT_NE(Read_File(Path("host_out.txt")).find("resembles the option line \"ComputeEIOnly NO\""), std::string::npos);
}

// 3000 unknown lines: the report and the message file quote the first 50,
// one block each, and say in one block how many more there were; warning
// 320 counts them all, and the host lists 50 and counts the other 2950.
TEST_F(Option_Lines_Run, PassedOverLinesPastTheBoundAreCountedInOneBlock) {
    constexpr int Lines = 3000, Listed = run_sentences::Most_Listed_Passed_Over_Lines;
    static_assert(Listed == 50, "the text of warning 320 names the bound");
    std::string unknown;
    for (int k = 0; k < Lines; ++k) unknown += "UsePlotFile YES\n";
    // Line 18 of the file is the first of them.
    EXPECT_EQ(Run_Example("steel_pipe_si.txt", "END OPTIONS", unknown + "END OPTIONS", "pipe"), 0)
        << Read_File(Path("host_out.txt"));
    const std::string count = "\n**** Warning ****\n\n... and 2950 more lines of OPTIONS were passed over as no "
                              "option;\nthey are not listed.\n";
    for (const char* file : {"pipe.report.txt", "pipe.messages.txt"}) {
        SCOPED_TRACE(file);
        const std::string text = Out(file);
        EXPECT_EQ(Count_Of(text, "was passed over: its option is not set.\nLine "), static_cast<std::size_t>(Listed));
        EXPECT_NE(text.find("\nLine 18:  UsePlotFile YES\n"), std::string::npos);
        const std::string last = "\nLine " + std::to_string(17 + Listed) + ":  UsePlotFile YES\n\n";
        ASSERT_NE(text.find(last), std::string::npos);
        EXPECT_EQ(text.find(count), text.find(last) + last.size());
        EXPECT_EQ(Count_Of(text, "more lines of OPTIONS"), 1u);
        EXPECT_EQ(text.find("\nLine " + std::to_string(18 + Listed) + ":"), std::string::npos);
    }
    const std::string report = Out("pipe.report.txt");
    EXPECT_NE(report.find("The following warning was reported 3000 times\n"), std::string::npos);
    EXPECT_NE(report.find("Output Summary for Load Case No. 1"), std::string::npos);
    EXPECT_LT(report.size(), 64000u);
    EXPECT_LT(Out("pipe.messages.txt").size(), 48000u);
    const std::string console = host::Passed_Over_Option_Lines(Path("out/pipe.messages.txt").string());
    EXPECT_EQ(Count_Of(console, ":  UsePlotFile YES\n"), static_cast<std::size_t>(host::Max_Shown_Passed_Over_Lines));
    EXPECT_NE(console.find("\n[and 2950 more: see the report]\n"), std::string::npos) << console;
    EXPECT_NE(Read_File(Path("host_out.txt")).find("[and 2950 more: see the report]"), std::string::npos);
}

}  // namespace
}  // namespace torvi
