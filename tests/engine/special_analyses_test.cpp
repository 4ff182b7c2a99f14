// The stiffness-matrix and pushover analyses build their cases in records of
// their own: after a run with both, the load records hold what was read.
#include <gtest/gtest.h>

#include <string>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

class Special_Analyses : public test::Work_Folder_Test {
protected:
    // A steel pipe in soft clay over sand with three load cases of three
    // head conditions; with `special`, the stiffness-matrix and pushover
    // analyses too.
    static std::string Input(bool special) {
        const std::string options = special ? "ComputeKmatrix YES\nComputePushover YES\n" : "";
        const std::string controls = special ? "FOUNDATION STIFFNESS\n0\n4\n0\n"
                                               "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.05\n0.005\n120\n"
                                             : "";
        return "TORVIP8\nTITLE\nSpecial analyses leave the load cases\n\n\n\n\nOPTIONS\nUnits SI\n"
               "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-5\n" +
               options +
               "END OPTIONS\nSECTIONS\n1\n1\n4\n15\n0\n324\n9.5\n248000\n200000000\n"
               "SOIL LAYERS\n2\n1 0 4\n8 15 0.02\n8 25 0.02\n5 4 15\n10 32 16000\n10 34 25000\n"
               "LOADING\n3\n1 1 40 20 200 1\n2 2 25 0 150 1\n3 4 0.01 5 100 1\n" +
               controls + "END\n";
    }
};

TEST_F(Special_Analyses, LoadRecordsHoldWhatWasReadAfterThem) {
    // What was read: the records after a run without the special analyses.
    Write_Standard_Run(Input(false));
    ASSERT_EQ(LGO(8008, 1), 0);
    const Pile_Head_Loading_Record read = Pile_Head_Loading;
    ASSERT_EQ(read.NumLoadCases, 3);
    EXPECT_EQ(read.i_LoadType(3), 4);
    EXPECT_EQ(read.PileHeadLoad1(3), 0.01);

    Reset_All_Records();
    Write_Standard_Run(Input(true));
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string report = test::Read_File(Path("out.txt"));
    ASSERT_NE(report.find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
    ASSERT_NE(report.find("Results of Push-over Analysis"), std::string::npos);
    // The analyses made eight and six cases; not one of them is left behind.
    const auto& load = Pile_Head_Loading;
    EXPECT_EQ(load.NumLoadCases, read.NumLoadCases);
    for (int k = 1; k <= MaxCaseSlots; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(load.i_LoadType(k), read.i_LoadType(k));
        EXPECT_EQ(load.PileHeadLoad1(k), read.PileHeadLoad1(k));
        EXPECT_EQ(load.PileHeadLoad2(k), read.PileHeadLoad2(k));
        EXPECT_EQ(load.AxialLoad(k), read.AxialLoad(k));
    }
    for (int k = 1; k <= MaxLoadCases; ++k) EXPECT_EQ(load.b_TopYvsLength(k), read.b_TopYvsLength(k)) << k;
    // The cases being solved are the input cases again.
    EXPECT_EQ(&Solved_Cases(), &Pile_Head_Loading);
}

// A failed analysis is the last one to run: the message file's last progress
// line names it, and the analyses after it write nothing.
TEST_F(Special_Analyses, NoAnalysisStartsAfterOneHasEndedTheRun) {
    std::string text = Input(true);
    text.replace(text.find("ComputePushover YES\n"), 20, "ComputePushover YES\nComputePileBuckling YES\n");
    // A thrust far above the buckling load of the pile; the pipe is given by
    // its elastic properties, which set no axial capacity to refuse it.
    text.replace(text.find("0.005\n120\n"), 10, "0.005\n1E7\n");
    const std::string pipe = "4\n15\n0\n324\n9.5\n248000\n200000000\n";
    text.replace(text.find(pipe), pipe.size(),
                 "11\n15\n3\n200000000\n324\n324\n9.5\n9.5\n9386.29\n9386.29\n116155968\n116155968\n");
    text.insert(text.rfind("END\n"), "PILE BUCKLING ANALYSIS DATA\n0\n5\n40\n0\n0\n0\n500\n");
    Write_Standard_Run(text);
    ASSERT_EQ(LGO(8008, 1), 248);
    const std::string messages = test::Read_File(Path("msg.txt"));
    // Its passes are traced, then the step that stopped it is named.
    const std::size_t step = messages.find("\nComputing pile response for pushover case 1\nIteration 1,");
    EXPECT_NE(step, std::string::npos) << messages;
    EXPECT_NE(messages.find("\nIteration 100,", step), std::string::npos);
    EXPECT_NE(messages.find("\n\nThe pushover analysis stopped at step 1 of 6: step 1 did not converge within the "
                            "limit of 100 iterations.\n\n"
                            "The analysis ended due to runtime error No. 48.\n",
                            step),
              std::string::npos)
        << messages;
    EXPECT_EQ(messages.find("buckling"), std::string::npos);
    const std::string report = test::Read_File(Path("out.txt"));
    EXPECT_NE(report.find("The pushover analysis step is 1, free-head, with a pile-head deflection of  5.0000E-03 m."),
              std::string::npos);
    EXPECT_EQ(report.find("Results of Pile Buckling Analysis"), std::string::npos);
    EXPECT_EQ(test::Read_File(Path("plot.txt")).find("Line 18"), std::string::npos);
}

}  // namespace
}  // namespace torvi
