// The engine run as a person runs it: through the torvi host program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sys/wait.h>

#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;
using test::Write_File;

// A small pile that the engine analyses: one elastic section, one sand
// layer, one load case.
const std::string Minimal_Input =
    "TORVIP8\nTITLE\nA pile\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n40\n2\n29000000\n24\n24\n36.9\n36.9\n2549\n2549\n"
    "SOIL LAYERS\n1\n5 0 50\n60 32 60\n62 34 90\nLOADING\n1\n1 1 1000 0 0 1\nEND\n";

// The same file as Windows writes it.
std::string With_CRLF(const std::string& text) {
    std::string r;
    for (char c : text) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

class Host : public test::Work_Folder_Test {
protected:
    // Runs the host with arguments; returns its exit code, output in out_.
    int Run(const std::string& args) {
        const std::string cmd = std::string(TORVI_HOST_PATH) + " " + args + " > host_out.txt 2>&1";
        const int rc = std::system(cmd.c_str());
        out_ = Read_File(Path("host_out.txt"));
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    std::string out_;
};

TEST_F(Host, RunsTheEngineAndReportsTheStatusInWords) {
    std::filesystem::create_directory(Path("case"));
    Write_File(Path("case/pile.txt"), With_CRLF(Minimal_Input));
    EXPECT_EQ(Run("case/pile.txt"), 0);
    EXPECT_NE(out_.find("Report: " + Path("case/pile.report.txt").string()), std::string::npos);
    EXPECT_NE(out_.find("Status 0: ended normally"), std::string::npos);
    EXPECT_EQ(Read_File(Path("case/NAMES.DAT")), "pile.txt\npile.report.txt\npile.plot.txt\npile.messages.txt\n");
    const std::string messages = Read_File(Path("case/pile.messages.txt"));
    EXPECT_NE(messages.find("This analysis ended normally"), std::string::npos);
    EXPECT_NE(messages.find("Runtime for entire analysis by Torvi      = "), std::string::npos);
    EXPECT_NE(Read_File(Path("case/pile.report.txt")).find("This analysis ended normally"), std::string::npos);
    const auto list = test::Lines_Of(Read_File(Path("case/M_vs_EI_report_names.txt")));
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list[0], "pile.mc001.txt");
}

TEST_F(Host, OutputFolderAndDecimalComma) {
    Write_File(Path("pile.txt"), Minimal_Input);
    EXPECT_EQ(Run("--comma --out results pile.txt"), 0);
    EXPECT_EQ(Read_File(Path("results/NAMES.DAT")).substr(0, 1), "/");  // the input lies elsewhere: full path
    EXPECT_NE(Read_File(Path("results/pile.messages.txt")).find(" seconds"), std::string::npos);
    // No decimal point in any number (the file names keep their dots).
    EXPECT_FALSE(std::regex_search(Read_File(Path("results/pile.messages.txt")), std::regex("[.][0-9]|[0-9][.]")));
}

TEST_F(Host, ErrorStatusAndHostProblems) {
    Write_File(Path("empty.txt"), "");
    EXPECT_EQ(Run("empty.txt"), 1);
    EXPECT_NE(out_.find("Status 125: ended with input error 25"), std::string::npos);

    EXPECT_EQ(Run("missing.txt"), 2);
    EXPECT_NE(out_.find("input file not found"), std::string::npos);
    EXPECT_EQ(Run(""), 2);
    EXPECT_EQ(Run("--bogus pile.txt"), 2);
}

}  // namespace
}  // namespace torvi
