#include "engine/lgo.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;
using test::Write_File;

// The smallest input data file that reads without error: the title, the
// options every pile run needs, and the closing line.
const std::string Minimal_Input =
    "TORVIP8\nTITLE\nA pile\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\nEND\n";

class Entry_Point : public test::Work_Folder_Test {};

TEST_F(Entry_Point, WrongInterfaceNumberTouchesNoFile) {
    Run_Status.i_Error_Code = 123;
    EXPECT_EQ(LGO(8007, 2), 99);
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
    EXPECT_EQ(Run_Files.Decimal_Mode, "COMMA");
    EXPECT_EQ(Run_Files.Version_Tag, "2015-08.008");
    EXPECT_EQ(Run_Status.i_Error_Code, 123);  // a refused call leaves the records alone
}

TEST_F(Entry_Point, DecimalOptionTwoAloneSelectsTheComma) {
    const std::pair<int, const char*> cases[] = {{2, "COMMA"}, {0, "POINT"}, {1, "POINT"}, {3, "POINT"}, {-2, "POINT"}};
    for (const auto& [option, mode] : cases) {
        LGO(1, option);
        EXPECT_EQ(Run_Files.Decimal_Mode, mode) << option;
    }
}

TEST_F(Entry_Point, MissingControlFileIsRuntimeErrorTwo) {
    EXPECT_EQ(LGO(8008, 1), 202);
    const std::string msg = Read_File(Path(Default_Message_File));
    EXPECT_NE(msg.find("**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n"), std::string::npos);
    EXPECT_NE(msg.find("The analysis ended due to runtime error No. 2."), std::string::npos);
}

TEST_F(Entry_Point, BlankOrMissingNamesAreRuntimeErrorSeventeen) {
    struct Case {
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {{"in.txt", "out.txt", "   ", "msg.txt"}},  // blank third record
        {{"in.txt", "out.txt"}},                     // file ends after record 2
        {{}},                                        // empty file
    };
    for (const auto& c : cases) {
        Write_File(Path("in.txt"), Minimal_Input);
        Write_Names(c.records);
        EXPECT_EQ(LGO(8008, 1), 217);
        EXPECT_FALSE(std::filesystem::exists(Path("plot.txt")));
        EXPECT_FALSE(std::filesystem::exists(Path("msg.txt")));
    }
}

TEST_F(Entry_Point, ShortControlFileNeverReusesAnEarlierRunsNames) {
    Write_Standard_Run(Minimal_Input);
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string first_plot = Read_File(Path("plot.txt"));
    Write_Names({"in.txt", "out2.txt"});
    EXPECT_EQ(LGO(8008, 1), 217);
    EXPECT_EQ(Read_File(Path("plot.txt")), first_plot);  // not truncated by the second call
}

TEST_F(Entry_Point, NamesLongerThan256CharactersAreCut) {
    // A folder keeps each path component within the file system's limit.
    std::filesystem::create_directory(Path("d"));
    const std::string long_name = "d/" + std::string(254, 'r') + "EXTRA";
    Write_File(Path("in.txt"), Minimal_Input);
    Write_Names({"in.txt", long_name, "plot.txt", "msg.txt"});
    Write_File(Path("M_vs_EI_report_names.txt"), "");
    EXPECT_EQ(LGO(8008, 1), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("d/" + std::string(254, 'r'))));
    EXPECT_EQ(Run_Files.Output_Report_File_Name.size(), 256u);
}

TEST_F(Entry_Point, MissingInputOrListFileEndsWithARuntimeError) {
    Write_Names({"nothere.txt", "out.txt", "plot.txt", "msg.txt"});
    Write_File(Path("M_vs_EI_report_names.txt"), "");
    EXPECT_EQ(LGO(8008, 1), 207);
    EXPECT_NE(Read_File(Path("msg.txt")).find("**** Runtime Error No. 7 ****"), std::string::npos);
    EXPECT_NE(Read_File(Path("out.txt")).find("The analysis ended due to runtime error No. 7."), std::string::npos);

    Write_Standard_Run(Minimal_Input);
    std::filesystem::remove(Path("M_vs_EI_report_names.txt"));
    EXPECT_EQ(LGO(8008, 1), 212);
}

TEST_F(Entry_Point, EmptyInputFileIsInputErrorTwentyFive) {
    Write_Standard_Run("");
    EXPECT_EQ(LGO(8008, 1), 125);
    EXPECT_EQ(Read_File(Path("out.txt")),
              "\n\nTorvi ended prematurely due to input error number INP00025\n"
              "\n**** Input Data Error No. 25 ****\n\nLength of input file is 0 bytes. No analysis can be performed.\n"
              "\nThe analysis ended due to input error No. 25.\n\n");
    const std::string msg = Read_File(Path("msg.txt"));
    EXPECT_EQ(msg.rfind("\n\n**** Input Data Error No. 25 ****\n\n"
                        "Size of the input data file is 0 bytes. No analysis could be performed.\n\n"
                        "\nThe analysis ended due to input error No. 25.\n\n",
                        0),
              0u);
}

TEST_F(Entry_Point, RunEndsNormallyWithEndingLinesAndRunTimes) {
    Write_Standard_Run(Minimal_Input);
    EXPECT_EQ(LGO(8008, 2), 0);
    const auto msg = Lines_Of(Read_File(Path("msg.txt")));
    ASSERT_GE(msg.size(), 6u);
    EXPECT_EQ(msg.front(), "Input of data begun");
    EXPECT_NE(std::find(msg.begin(), msg.end(), "Reading of input data completed"), msg.end());
    const std::vector<std::string> tail(msg.end() - 6, msg.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"", "This analysis ended normally ", "",
                                               "Runtime for moment-curvature computations = 0,000 seconds", "",
                                               "Runtime for entire analysis by Torvi      = 0,250 seconds"}));
    const std::string report = Read_File(Path("out.txt"));
    const std::string ending = "\nThis analysis ended normally \n\n";
    ASSERT_GE(report.size(), ending.size());
    EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
    EXPECT_EQ(report.find("Torvi ended prematurely"), std::string::npos);
    const auto plot = Lines_Of(Read_File(Path("plot.txt")));
    ASSERT_EQ(plot.size(), 4u);
    EXPECT_EQ(plot[0].substr(104), "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    EXPECT_EQ(plot[3].substr(0, 35), "    0  0.0000000E+00  0.0000000E+00");
    EXPECT_EQ(M_vs_EI_Report_List.Num_M_vs_EI_Report_Names, 2);
}

TEST_F(Entry_Point, ListFileKeepsAtMostAHundredNames) {
    Write_Standard_Run(Minimal_Input);
    std::string list;
    for (int k = 1; k <= 130; ++k) list += "mc" + std::to_string(k) + ".txt\n";
    Write_File(Path("M_vs_EI_report_names.txt"), list);
    EXPECT_EQ(LGO(8008, 1), 0);
    EXPECT_EQ(M_vs_EI_Report_List.Num_M_vs_EI_Report_Names, 100);
    EXPECT_EQ(Trim_Right(M_vs_EI_Report_List.M_vs_EI_Report_Names(100)), "mc100.txt");
}

TEST_F(Entry_Point, FileWithoutTheTagIsInputErrorNinetyThree) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"TORVIP7\nTITLE\n", "          its first item is \"TORVIP7\"."},
        {"torvip8\n", "          its first item is \"torvip8\"."},
        {"TITLE\nA pile\n", "          its first item is \"TITLE\"."},
        {"  \n\n", "          the file holds no item at all."},
    };
    for (const auto& c : cases) {
        Write_Standard_Run(c.text);
        EXPECT_EQ(LGO(8008, 1), 193) << c.text;
        const std::string block = "**** Input Data Error No. 93 ****\n\n"
                                  "Problem:  The file tag TORVIP8 is missing from the start of the input data file;\n" +
                                  std::string(c.shown) + "\nSolution: Make TORVIP8 the first line of the input data file.\n";
        const std::string report = Read_File(Path("out.txt"));
        EXPECT_NE(report.find(block), std::string::npos) << report;
        EXPECT_NE(report.find("The analysis ended due to input error No. 93."), std::string::npos);
        EXPECT_NE(Read_File(Path("msg.txt")).find(block), std::string::npos);
    }
}

TEST_F(Entry_Point, TagAloneEndsBeforeEndWithInputErrorNinety) {
    Write_Standard_Run("TORVIP8\n");
    EXPECT_EQ(LGO(8008, 1), 190);
    EXPECT_NE(Read_File(Path("out.txt")).find("Problem:  The input data file ends after line 1 without the closing line END."),
              std::string::npos);
}

TEST(Run_Records, FixedTablesAndUnitLabels) {
    Reset_All_Records();
    EXPECT_EQ(Run_Text_Tables.py_Type_Names(5), "Sand      ");
    EXPECT_EQ(Trim_Right(Run_Text_Tables.py_Type_Names(5)), "Sand");
    EXPECT_EQ(Run_Text_Tables.py_Type_Names(19), "Undefined ");
    EXPECT_EQ(Run_Text_Tables.py_Type_Names(20), "Undefined ");
    EXPECT_EQ(PY_Work_Data.J_SoftClay, 0.5);
    EXPECT_EQ(Layering_Correction_Data.X_Eq_LayerTop(2), -12345.0);

    Set_Unit_Labels(2);
    EXPECT_EQ(Unit_Labels.Lbl_Length, "m  ");
    EXPECT_EQ(Unit_Labels.Lbl_Dimension, "mm");
    Set_Unit_Labels(1);
    Set_Unit_Labels(0);  // no units line: the labels stay
    EXPECT_EQ(Unit_Labels.Lbl_Moment, "in-lb");
    EXPECT_EQ(Unit_Labels.Lbl_Subgrade_Modulus, "pci  ");
    EXPECT_EQ(Unit_Labels.Lbl_Bending_Stiffness, "");
}

}  // namespace
}  // namespace torvi
