// The echo in a whole run: the report opens with it, and its checks end a
// run whose soil profile stops above the pile tip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

const std::string Input_Head =
    "TORVIP8\nTITLE\nEcho run\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\n";
// A 40 ft elastic pile of 24 in and one load case.
const std::string Pile_Section = "SECTIONS\n1\n1\n11\n40\n2\n29000000\n24\n24\n36.9\n36.9\n2549\n2549\n";
const std::string One_Load = "LOADING\n1\n1 1 1000 0 0 1\n";

std::string Sand_Layer(const std::string& bottom) { return "SOIL LAYERS\n1\n5 0 " + bottom + "\n60 32 60\n62 34 90\n"; }

class Echo_Run : public test::Work_Folder_Test {};

TEST_F(Echo_Run, ReportOpensWithTheEcho) {
    Write_Standard_Run(Input_Head + Pile_Section + Sand_Layer("50") + One_Load + "END\n");
    EXPECT_EQ(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    const std::string folder = std::filesystem::current_path().string() + "/";
    EXPECT_EQ(report.substr(0, 81), std::string(80, '=') + "\n");
    EXPECT_NE(report.find("Path to file locations:\n" + folder +
                          "\n\nName of input data file:      \nin.txt\n\nName of output report file:   \nout.txt\n"),
              std::string::npos);
    // The clock of the tests stands at 9:30:00 on 12 December 2026.
    EXPECT_NE(report.find("\n               Date:  December 12, 2026" + std::string(11, ' ') + "Time:   9:30:00\n"),
              std::string::npos);
    EXPECT_NE(report.find("\nEcho run" + std::string(248, ' ') + "\n"), std::string::npos);
    EXPECT_NE(report.find(" - Deflection tolerance for convergence                =   1.0000E-05 in\n"),
              std::string::npos);
    EXPECT_LT(report.find("Program Options and Settings"), report.find("This analysis ended normally"));
    const std::string messages = Read_File(Path("msg.txt"));
    EXPECT_NE(messages.find("Output of input data begun\n\nFile Path and Names Used for Analysis:\n"),
              std::string::npos);
    EXPECT_NE(messages.find("\nName of input data file:      in.txt\n"), std::string::npos);
    EXPECT_NE(messages.find("\n\n\nOutput of input data completed\n"), std::string::npos);
}

TEST_F(Echo_Run, SoilEndingAboveThePileTipEndsTheRun) {
    Write_Standard_Run(Input_Head + Pile_Section + Sand_Layer("30") + One_Load + "END\n");
    EXPECT_EQ(LGO(8008, 1), 118);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("**** Input Data Error No. 18 ****\n\n"
                          "Problem: The depth at the bottom of the lowermost soil layer is   3.0000E+01\n"
                          "         This depth is higher than the tip of the pile at   4.0000E+01.\n"),
              std::string::npos);
    EXPECT_NE(report.find("Torvi ended prematurely due to input error number INP00018\n"), std::string::npos);
    EXPECT_EQ(Read_File(Path("msg.txt")).find("Output of input data completed"), std::string::npos);
}

}  // namespace
}  // namespace torvi
