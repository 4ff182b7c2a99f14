// The reader inside whole runs of the engine.
#include <gtest/gtest.h>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;
using test::Read_File;

// Runs the whole engine on files written to a work folder and judges it by its status, the message
// file, the report and the global records left behind. Each test writes its input with
// Write_Standard_Run before it calls LGO, then reads msg.txt or out.txt back. Among the statuses
// checked, 0 is a plain finish, -320 a run that carried on with a warning, and 199 a stop on an
// input error. The records outlive a call, so two runs in one test also show whether the second
// starts clean.
class Reader_Run : public test::Work_Folder_Test {};

// The options matter as much as the sections: the GROUPEFF rows, for one, are read only with
// UsePYModifiers YES. Nonzero entries such as the axial load 5000 and the tip shear force 100 let
// a later run show that they are gone.
const std::string Full_File =
    "TORVIP8\n" + test::Five_Title_Lines +
    File_With("UseTipShear YES\nUsePYModifiers YES\nUseDistributedLoading ONE\nUseSoilMovement ONE\n"
              "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n",
              "LOADING\n2\n1 1 1000 0 5000 1\n2 2 2000 0 2000 0\n2\n1 0 1\n2 10 1\n"
              "SOIL MOVEMENTS\n2\n1 0 0.5\n2 10 0\n"
              "TIP SHEAR\n2\n1 0 0\n2 0.5 100\n"
              "PILE BATTER AND SLOPE\n5\n2\n"
              "GROUPEFF\n2\n1 0 0.8 1\n2 10 0.8 1\n"
              "FOUNDATION STIFFNESS\n0\n10\n1\n"
              "PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n2\n0.1\n0\n"
              "PILE BUCKLING ANALYSIS DATA\n0\n10\n100\n0\n0\n0\n1E6\n");

TEST_F(Reader_Run, EverySectionOfAFileReadsInARun) {
    // What the run does after reading rests on sections this file leaves out;
    // the read itself must complete.
    Write_Standard_Run(Full_File);
    LGO(8008, 1);
    const std::string messages = Read_File(Path("msg.txt"));
    // The stiffness, pushover and buckling sections write no progress line, so the completion line
    // follows straight after the p-y multipliers.
    const std::string expected_start =
        "Input of data begun\n\nReading title data\nReading analysis options\nReading pile head loading data\n"
        "Reading soil movement data\nReading tip shear data\nReading pile batter and ground slope angles\n"
        "Reading p-y multiplier data\nReading of input data completed\n";
    // Only the start is compared, since the run may add messages after the read.
    EXPECT_EQ(messages.substr(0, expected_start.size()), expected_start);
    EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 2);
    EXPECT_EQ(Tip_Shear_Data.Num_Tip_Shear_Points, 2);
    EXPECT_EQ(Buckling_Control.PMaxBuckling, 1e6);
}

TEST_F(Reader_Run, SecondRunNeverSeesTheFirstFilesData) {
    Write_Standard_Run(Full_File);
    LGO(8008, 1);
    // Proves that the first run filled the records; otherwise the zeros below would show nothing.
    ASSERT_EQ(Pile_Head_Stiffness_Control.NumKPoints, 10);
    // The same process reads a file that leaves every one of those sections out.
    Write_Standard_Run("TORVIP8\n" + File_With("", ""));
    LGO(8008, 1);
    // A read that stopped early could also leave zeros, so the second one must be seen to finish.
    ASSERT_NE(Read_File(Path("msg.txt")).find("Reading of input data completed"), std::string::npos);
    EXPECT_EQ(Run_Text_Tables.Problem_Title(1), "");
    EXPECT_EQ(Run_Options.ib_UseTipShear, 0);
    EXPECT_EQ(Run_Options.ib_ComputePushover, 0);
    EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 0);
    // Held 5000 after the first run: table entries must be cleared as well as the counts.
    EXPECT_EQ(Pile_Head_Loading.AxialLoad(1), 0.0);
    EXPECT_EQ(Distributed_Load_Profiles.NumDistLoadPoints(0), 0);
    EXPECT_EQ(Soil_Movement_Data.Num_Soil_Movement_Points(0), 0);
    EXPECT_EQ(Tip_Shear_Data.Num_Tip_Shear_Points, 0);
    EXPECT_EQ(Tip_Shear_Data.Tip_Shear_Force(2), 0.0);
    EXPECT_EQ(Pile_Geometry_Data.GroundSlope, 0.0);
    EXPECT_EQ(PY_Multiplier_Table.Num_PY_Multipliers, 0);
    EXPECT_EQ(Pile_Head_Stiffness_Control.NumKPoints, 0);
    EXPECT_EQ(Pushover_Control.NumPushoverPoints, 0);
    EXPECT_EQ(Buckling_Control.PMaxBuckling, 0.0);
}

TEST_F(Reader_Run, PassedOverOptionLineIsWarnedInTheEchoTheSummaryAndTheStatus) {
    Write_Standard_Run("TORVIP8\n" + test::Five_Title_Lines +
                       File_With("PrintWideReport YES\n",
                                 "SECTIONS\n1\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n"
                                 "SOIL LAYERS\n1\n5 0 50\n60 32 60\n62 34 90\nLOADING\n1\n1 1 1000 0 0 1\n"));
    EXPECT_EQ(LGO(8008, 1), -320);
    const std::string report = Read_File(Path("out.txt"));
    // After the options of the echo, with the number the line has in the file.
    const std::size_t block = report.find("was passed over: its option is not set.\nLine 18:  PrintWideReport YES");
    ASSERT_NE(block, std::string::npos) << report;
    // A missing heading fails here as well, because npos is larger than any position found.
    EXPECT_LT(report.find("Analysis Control Options:"), block);
    EXPECT_NE(report.find("The following warning was reported 1 time\n\n\n**** Warning ****\n\n"
                          "A line of the section OPTIONS is no option"),
              std::string::npos)
        << report;
}

// A cyclic loading line in the wrong case, with a blank too many, a space
// that is no blank or a typing slip asks for cyclic p-y curves all the
// same: the run ends on it and no static analysis takes its place. Spelt
// right, the same file runs cyclic.
TEST_F(Reader_Run, MisspeltCyclicLoadingLineEndsTheRunInsteadOfRunningStatic) {
    // Only the option line varies; the sections and soil layers complete the model, so the correct
    // spelling can be analysed to the end.
    const auto file = [](const std::string& line) {
        return "TORVIP8\n" + test::Five_Title_Lines +
               File_With(line + "\n100\n", "SECTIONS\n1\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n"
                                          "SOIL LAYERS\n1\n5 0 50\n60 32 60\n62 34 90\nLOADING\n1\n1 1 1000 0 0 1\n");
    };
    const std::string results = "Computed Values of Pile Loading and Deflection";
    const auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    Write_Standard_Run(file("Loading CYCLIC"));
    EXPECT_EQ(LGO(8008, 1), 0);
    const std::string cyclic = Read_File(Path("out.txt"));
    EXPECT_TRUE(has(cyclic, "Cyclic loading criteria were used")) << cyclic;
    // Shows that the results heading does appear when the analysis is carried out, which gives its
    // absence below a meaning.
    EXPECT_TRUE(has(cyclic, results));
    for (const std::string line : {"Loading Cyclic", "loading cyclic", "Loading  CYCLIC", "Loading\tCYCLIC",
                                   "Loading\u00A0CYCLIC", "Loading\u200BCYCLIC", "Loading CYCLICK", "Loading=CYCLIC"}) {
        SCOPED_TRACE(line);
        Write_Standard_Run(file(line));
        EXPECT_EQ(LGO(8008, 1), 199);
        const std::string report = Read_File(Path("out.txt"));
        EXPECT_TRUE(has(report, "resembles the option line \"Loading CYCLIC\"")) << report;
        EXPECT_FALSE(has(report, results)) << report;
        EXPECT_FALSE(has(report, "Static loading")) << report;
    }
}

TEST_F(Reader_Run, ReadingErrorKeepsItsBlockInTheReport) {
    Write_Standard_Run("TORVIP8\n" + File_With("", "NOT A SECTION\n"));
    EXPECT_EQ(LGO(8008, 1), 199);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_TRUE(test::Is_Error_99(report, "NOT A SECTION", 13,
                                  test::Premature_End(99) + "\nThe analysis ended due to input error No. 99.\n\n"))
        << report;
}

}  // namespace
}  // namespace torvi
