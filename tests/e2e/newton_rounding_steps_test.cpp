// A Newton step that asks far less than the tolerance is taken whole. A steel
// pipe in API sand at 1E-7 m turns to Newton steps at the advised tolerance;
// its second step asks 1.9E-13 m, where the slope of the energy along the
// step is rounding, and the line search, which could not close on it, took
// thirty residuals (a p-y sweep each) to settle on 0.9966 of the step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

const char* const Pipe_In_Sand =
    "TORVIP8\nTITLE\nSteel pipe 610 mm x 12.7 mm, 20 m, in API sand, at 1E-7 m\n\n\n\n\n"
    "OPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n2.5\n"
    "ConvergenceTolerance\n1E-7\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n4\n20\n0\n610\n12.7\n248000\n200000000\n"
    "SOIL LAYERS\n1\n6 0 20\n10 34 0\n10 34 0\n"
    "LOADING\n1\n1 1 115 0 500 1\nEND\n";

class Newton_Rounding_Steps : public test::Work_Folder_Test {};

TEST_F(Newton_Rounding_Steps, StepsFarBelowTheToleranceAreTakenWhole) {
    test::Write_File(Path("pipe.txt"), Pipe_In_Sand);
    const std::string cmd = std::string(TORVI_HOST_PATH) + " --out out pipe.txt > host_out.txt 2>&1";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Read_File(Path("host_out.txt"));
    const std::string trace = Read_File(Path("out/pipe.messages.txt"));
    const std::string key = "Newton step asking";
    int rounding = 0;
    for (std::size_t at = trace.find(key); at != std::string::npos; at = trace.find(key, at + 1)) {
        const std::string line = trace.substr(at, trace.find('\n', at) - at);
        if (std::stod(line.substr(key.size())) > 1e-4 * 1e-7) continue;
        ++rounding;
        EXPECT_NE(line.find("taken 1.0000"), std::string::npos) << line;
    }
    EXPECT_GT(rounding, 0) << trace;
    EXPECT_NE(trace.find("The convergence criteria have been met for load case 1"), std::string::npos);
}

}  // namespace
}  // namespace torvi
