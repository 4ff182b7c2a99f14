// The echo in a whole run: the report opens with it, and its checks end a
// run whose soil profile stops above the pile tip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
                          "\n\nName of input data file:\nin.txt\n\nName of output report file:\nout.txt\n"),
              std::string::npos);
    // The clock of the tests stands at 9:30:00 on 12 December 2026.
    EXPECT_NE(report.find("\n               Date:  December 12, 2026" + std::string(11, ' ') + "Time:   9:30:00\n"),
              std::string::npos);
    EXPECT_NE(report.find("\nEcho run\n"), std::string::npos);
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

// Every chapter of the loading echoes the values as the input gives them; the
// reader keeps US distributed-load depths in inches and SI soil movements in
// metres, and the echo shows them so, with their labels.
TEST_F(Echo_Run, LoadingChaptersEchoTheInputValues) {
    const std::string options =
        "UsePYModifiers YES\nUseTipShear YES\nUseDistributedLoading ONE\nUseSoilMovement ONE\nPrintPYCurves YES\n";
    std::string input = Input_Head;
    input.insert(input.find("END OPTIONS"), options);
    input += Pile_Section + Sand_Layer("50") + "PILE BATTER AND SLOPE\n5\n2\nGROUPEFF\n2\n1 2 0.8 1\n2 40 0.6 1.25\n" +
             "TIP SHEAR\n2\n1 0 0\n2 0.5 100\n" + "LOADING\n1\n1 1 1000 0 0 1\n3\n1 0 10\n2 10 5\n3 20 0\n" +
             "SOIL MOVEMENTS\n2\n1 0 0.5\n2 10 0\n" + "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5\n2 10\n" + "END\n";
    Write_Standard_Run(input);
    EXPECT_EQ(LGO(8008, 1), 0);
    const std::string r = Read_File(Path("out.txt"));
    auto b = [](std::size_t n) { return std::string(n, ' '); };
    const std::string at56 = b(55) + "= ";
    const std::vector<std::string> fragments = {
        // 5 degrees = 0.0873 rad, 2 degrees = 0.0349 rad
        "Ground Slope Angle" + b(37) + "=        5.000 degrees\n" + at56 + "       0.087 radians\n\n" +
            "Pile Batter Angle" + b(38) + "=        2.000 degrees\n" + at56 + "       0.035 radians\n",
        "-----     ----------     ----------     ----------\n"
        "  1            2.000         0.8000         1.0000\n"
        "  2           40.000         0.6000         1.2500\n",
        "Profile of soil movement with depth defined using 2 points\n\n",
        "  1          0.00000        0.50000\n  2         10.00000        0.00000\n",
        "Static Loading Type",
        "Distributed lateral load intensity defined using 3 points\n\n",
        "  1               0.000              10.000\n"
        "  2             120.000               5.000\n"
        "  3             240.000               0.000\n",
        "   1     1     V =  1000.000000 lbs   M =       0.0000 in-lbs         0.0000000          No\n",
        "   1          0.000               0.000\n   2          0.500             100.000\n",
        "  1                 5.000                      5.000\n  2                10.000                     10.000\n",
    };
    std::size_t last = 0;
    for (const auto& f : fragments) {
        const std::size_t at = r.find(f, last);
        ASSERT_NE(at, std::string::npos) << f;
        last = at;
    }
}

TEST_F(Echo_Run, SIMovementsInMetresAndLoadDepthsAsGiven) {
    const std::string input =
        "TORVIP8\nTITLE\nSI echo\n\n\n\n\nOPTIONS\nUnits SI\nNumberPileIncrements\n120\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-5\nUseDistributedLoading ONE\nUseSoilMovement ONE\n"
        "END OPTIONS\nSECTIONS\n1\n1\n4\n12\n0\n324\n9.5\n248000\n200000000\n"
        "SOIL LAYERS\n1\n5 0 15\n10 34 25000\n10 34 25000\n"
        "LOADING\n1\n1 1 50 0 200 1\n2\n1 0 1.5\n2 3 0\n"
        "SOIL MOVEMENTS\n2\n1 0 25\n2 4 0\nEND\n";
    Write_Standard_Run(input);
    EXPECT_EQ(LGO(8008, 1), 0);
    const std::string r = Read_File(Path("out.txt"));
    // 25 mm of movement is 0.025 m; depths stay in metres.
    EXPECT_NE(r.find(" No.           m              m\n-----     ----------    -------------\n"
                     "  1          0.00000        0.02500\n  2          4.00000        0.00000\n"),
              std::string::npos);
    EXPECT_NE(r.find(" No.               m                 kN/m\n-----          ----------          ----------\n"
                     "  1               0.000               1.500\n  2               3.000               0.000\n"),
              std::string::npos);
    EXPECT_NE(r.find("   1     1     V =    50.000000 kN    M =       0.0000 m-kN       200.000000000          No\n"),
              std::string::npos);
}

}  // namespace
}  // namespace torvi
