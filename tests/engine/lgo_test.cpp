/*
 * Drives the engine through its entry point LGO and checks what a call leaves behind: the returned
 * status, the files in the work folder and the global records. A test writes the input data and
 * the control file NAMES.DAT, calls LGO, then reads the report, plot and message files back. The
 * status carries the outcome: 0 for a normal end, 99 for a refused interface number, 100 plus the
 * number of an input error, 200 plus the number of a runtime error. The records outlive a call, so
 * some tests call LGO twice to see that nothing leaks from one run into the next. The last test
 * needs no folder and looks at the records alone.
 */
#include "engine/lgo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;
using test::Write_File;

// The lines of a small pile run up to its sections: the title and the
// options every pile run needs.
const std::string Input_Head =
    "TORVIP8\nTITLE\nA pile\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\n";
// A 40 ft elastic pile of 24 in (lines 19 to 31), one sand layer (32 to 36),
// one load case (37 to 39).
const std::string Pile_Section = "SECTIONS\n1\n1\n11\n40\n2\n29000000\n24\n24\n36.9\n36.9\n2549\n2549\n";
// The layer runs from depth 0 to 50, past the pile tip at 40, so soil acts on the full length. A
// test that moves the top of the layer to 40 gets input error 41 instead.
const std::string Sand_Layer = "SOIL LAYERS\n1\n5 0 50\n60 32 60\n62 34 90\n";
const std::string One_Load = "LOADING\n1\n1 1 1000 0 0 1\n";
// The smallest input data file that the engine analyses.
const std::string Minimal_Input = Input_Head + Pile_Section + Sand_Layer + One_Load + "END\n";

// Adds nothing to the work-folder fixture; it only gives these tests a group name of their own.
class Entry_Point : public test::Work_Folder_Test {};

// The decimal mode and the version tag are expected even though the call is refused, so LGO must
// set both before it checks the interface number. The error code 123 is planted beforehand: a
// reset of the records ahead of that check would wipe it.
TEST_F(Entry_Point, WrongInterfaceNumberTouchesNoFile) {
    Run_Status.i_Error_Code = 123;
    EXPECT_EQ(LGO(8007, 2), 99);
    // An empty folder also rules out the default message file, so the caller learns of the refusal
    // from the status 99 alone.
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
    EXPECT_EQ(Run_Files.Decimal_Mode, "COMMA");
    EXPECT_EQ(Run_Files.Version_Tag, "2015-08.008");
    EXPECT_EQ(Run_Status.i_Error_Code, 123);  // a refused call leaves the records alone
}

TEST_F(Entry_Point, DecimalOptionTwoAloneSelectsTheComma) {
    const std::pair<int, const char*> cases[] = {{2, "COMMA"}, {0, "POINT"}, {1, "POINT"}, {3, "POINT"}, {-2, "POINT"}};
    for (const auto& [option, mode] : cases) {
        // Interface number 1 is refused, which lets the decimal mode be checked without any input
        // files. The status is ignored here because only the mode matters.
        LGO(1, option);
        EXPECT_EQ(Run_Files.Decimal_Mode, mode) << option;
    }
}

// No NAMES.DAT exists, so the run has no message file name to use, and the error goes to the
// default message file instead. The status is 200 + 2.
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
        // The first case does name msg.txt in its fourth record, yet the file must not appear: the
        // names are checked together before one of them is opened for output.
        EXPECT_FALSE(std::filesystem::exists(Path("plot.txt")));
        EXPECT_FALSE(std::filesystem::exists(Path("msg.txt")));
    }
}

// The first run succeeds and leaves its four names behind. The second control file stops after two
// records, so a reader that kept the old third name would open plot.txt again and empty it.
// Comparing the whole plot text before and after shows that this does not happen.
TEST_F(Entry_Point, ShortControlFileNeverReusesAnEarlierRunsNames) {
    Write_Standard_Run(Minimal_Input);
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string first_plot = Read_File(Path("plot.txt"));
    Write_Names({"in.txt", "out2.txt"});
    EXPECT_EQ(LGO(8008, 1), 217);
    EXPECT_EQ(Read_File(Path("plot.txt")), first_plot);  // not truncated by the second call
}

// A name that the blank-padded 256-character record cannot carry as it is
// would name another file: refused before any file of the run is written.
TEST_F(Entry_Point, NamesTheRecordCannotCarryAreRuntimeErrorEighteen) {
    // The folder must exist so that the long name fails for its length alone. "d/" and 254 letters
    // fill the 256 characters exactly, so cutting off "EXTRA" would leave a name that can really
    // be created, but of another file.
    std::filesystem::create_directory(Path("d"));
    struct Case {
        std::vector<std::string> records;
        std::string problem;
    };
    const Case cases[] = {
        {{" in.txt", "out.txt", "plot.txt", "msg.txt"},
         "Problem:  Record 1 of NAMES.DAT (the name of the input data file) begins with a blank."},
        {{"in.txt", "d/" + std::string(254, 'r') + "EXTRA", "plot.txt", "msg.txt"},
         "Problem:  Record 2 of NAMES.DAT (the name of the output report file) is longer than the 256 characters "
         "of its record."},
        // A name with a line break: every record after it shifts.
        {{"in.txt", "out", "put.txt", "plot.txt", "msg.txt"},
         "Problem:  NAMES.DAT holds more than four records: a file name holds a line break,"},
    };
    for (const auto& c : cases) {
        Write_File(Path("in.txt"), Minimal_Input);
        // Both "in.txt" and " in.txt" exist, so neither reading of the first record could fail as
        // a missing file. Only the check for the leading blank can give status 218.
        Write_File(Path(" in.txt"), "TORVIP8\n");
        Write_File(Path("M_vs_EI_report_names.txt"), "");
        Write_Names(c.records);
        EXPECT_EQ(LGO(8008, 1), 218) << c.problem;
        const std::string msg = Read_File(Path(Default_Message_File));
        // Searching backwards from position 0 succeeds only when the text starts with the block.
        // The default message file is therefore written anew by each call: if it were appended to,
        // the second case would still begin with the problem of the first.
        EXPECT_EQ(msg.rfind("\n\n**** Runtime Error No. 18 ****\n\n" + c.problem + "\n", 0), 0u) << msg;
        EXPECT_NE(msg.find("The analysis ended due to runtime error No. 18."), std::string::npos);
        // The name "out" is in the list for the third case, where the line break leaves it as the
        // whole second record.
        for (const char* f : {"out.txt", "out", "plot.txt", "msg.txt"}) EXPECT_FALSE(std::filesystem::exists(Path(f))) << f;
        EXPECT_EQ(Read_File(Path("in.txt")), Minimal_Input);
    }
    // Trailing blanks are the record's own padding.
    Write_Names({"in.txt   ", "out.txt", "plot.txt", "msg.txt  "});
    EXPECT_EQ(LGO(8008, 1), 0);
}

TEST_F(Entry_Point, InputNamedAsAnOutputIsRefusedBeforeItIsTruncated) {
    // The path sub/../in.txt leads to in.txt only where the folder sub exists, so it is created
    // before the cases run.
    std::filesystem::create_directory(Path("sub"));
    struct Case {
        std::vector<std::string> records;
        std::string named_as;
    };
    // The same file is reached by an equal name, by two other spellings of its path and by a
    // second directory entry. Comparing the names as text would catch the first case only; the
    // check has to ask whether both names lead to one file.
    const Case cases[] = {
        {{"in.txt", "in.txt", "plot.txt", "msg.txt"}, "the output report file in.txt"},
        {{"in.txt", "out.txt", "./in.txt", "msg.txt"}, "the plot output file ./in.txt"},
        {{"in.txt", "out.txt", "plot.txt", "sub/../in.txt"}, "the runtime message file sub/../in.txt"},
        {{"in.txt", "out.txt", "plot.txt", "link.txt"}, "the runtime message file link.txt"},
    };
    for (const auto& c : cases) {
        Write_File(Path("in.txt"), Minimal_Input);
        // Creating a hard link throws when the name is already taken, so the link of the previous
        // turn is removed first.
        std::filesystem::remove(Path("link.txt"));
        std::filesystem::create_hard_link(Path("in.txt"), Path("link.txt"));
        Write_File(Path("M_vs_EI_report_names.txt"), "");
        Write_Names(c.records);
        EXPECT_EQ(LGO(8008, 1), 219) << c.named_as;
        // Opening in.txt for output would have emptied it, so the unchanged contents prove that
        // the comparison comes before the opening of the outputs.
        EXPECT_EQ(Read_File(Path("in.txt")), Minimal_Input);
        EXPECT_NE(Read_File(Path(Default_Message_File))
                      .find("**** Runtime Error No. 19 ****\n\nProblem:  NAMES.DAT names the input data file in.txt "
                            "also as " +
                            c.named_as + ".\n"),
                  std::string::npos)
            << Read_File(Path(Default_Message_File));
        // In the last three cases out.txt is a proper name of its own, and it still must not be
        // created once another name is refused.
        EXPECT_FALSE(std::filesystem::exists(Path("out.txt")));
    }
}

TEST_F(Entry_Point, MissingInputOrListFileEndsWithARuntimeError) {
    Write_Names({"nothere.txt", "out.txt", "plot.txt", "msg.txt"});
    // The list file is present so that the missing input file is the one thing wrong, and status
    // 207 cannot be mixed up with the 212 of a missing list file.
    Write_File(Path("M_vs_EI_report_names.txt"), "");
    EXPECT_EQ(LGO(8008, 1), 207);
    // The four names are valid here, so the error goes to the message and report files that
    // NAMES.DAT names, not to the default message file.
    EXPECT_NE(Read_File(Path("msg.txt")).find("**** Runtime Error No. 7 ****"), std::string::npos);
    EXPECT_NE(Read_File(Path("out.txt")).find("The analysis ended due to runtime error No. 7."), std::string::npos);

    Write_Standard_Run(Minimal_Input);
    std::filesystem::remove(Path("M_vs_EI_report_names.txt"));
    EXPECT_EQ(LGO(8008, 1), 212);
}

TEST_F(Entry_Point, EmptyInputFileIsInputErrorTwentyFive) {
    Write_Standard_Run("");
    EXPECT_EQ(LGO(8008, 1), 125);
    // The report is compared as a whole, so nothing may be written before or after these lines.
    // Its wording differs from that of the message file on purpose of the check: "Length of input
    // file" here, "Size of the input data file" there, and the two texts must be kept apart.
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
    // Decimal option 2 is used so that the run times at the end show a decimal comma.
    EXPECT_EQ(LGO(8008, 2), 0);
    const auto msg = Lines_Of(Read_File(Path("msg.txt")));
    ASSERT_GE(msg.size(), 6u);
    EXPECT_EQ(msg.front(), "Input of data begun");
    EXPECT_NE(std::find(msg.begin(), msg.end(), "Reading of input data completed"), msg.end());
    const std::vector<std::string> tail(msg.end() - 6, msg.end());
    // The times are compared to the last digit, so the test depends on an elapsed time that does
    // not vary between runs or machines. The moment-curvature time is zero for this elastic pile.
    EXPECT_EQ(tail, (std::vector<std::string>{"", "This analysis ended normally", "",
                                               "Runtime for moment-curvature computations = 0,000 seconds", "",
                                               "Runtime for entire analysis by Torvi      = 0,250 seconds"}));
    const std::string report = Read_File(Path("out.txt"));
    const std::string ending = "\nThis analysis ended normally\n\n";
    ASSERT_GE(report.size(), ending.size());
    EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
    EXPECT_EQ(report.find("Torvi ended prematurely"), std::string::npos);
    const auto plot = Lines_Of(Read_File(Path("plot.txt")));
    ASSERT_GE(plot.size(), 4u);
    // The label is compared from offset 104 on, after the columns of values. A shorter line would
    // make substr throw, so the width of the value columns is checked along with the label.
    EXPECT_EQ(plot[0].substr(104), "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    // The plot file keeps the decimal point although this run has selected the comma, which only
    // the message file shows above.
    EXPECT_EQ(plot.back().substr(0, 35), "    0  0.0000000E+00  0.0000000E+00");
    EXPECT_EQ(M_vs_EI_Report_List.Num_M_vs_EI_Report_Names, 2);
}

TEST_F(Entry_Point, ListFileKeepsAtMostAHundredNames) {
    Write_Standard_Run(Minimal_Input);
    std::string list;
    // The 30 names beyond the hundredth are dropped without an error: the run still returns 0.
    // Finding mc100.txt in the last place shows that the first hundred are kept, in file order.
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
    // The lower-case tag shows that the comparison minds the case of letters. The last text holds
    // only blanks and line ends, but it is not 0 bytes long, so it passes the check behind input
    // error 25 and has to be caught here.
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

// The tag is read from the first lines before the rest of the file: a file
// that is no input data file is refused for its tag, and what follows it (a
// line end that would be an error of its own) is never looked at.
TEST_F(Entry_Point, WrongTagIsRefusedWithoutReadingTheRest) {
    Write_Standard_Run("\nTORVIP7\nTITLE\rA pile\n");
    EXPECT_EQ(LGO(8008, 1), 193);
    EXPECT_NE(Read_File(Path("msg.txt")).find("          its first item is \"TORVIP7\"."), std::string::npos);
}

// A file larger than any input the counts allow is refused from its size,
// before it is read: here one byte over the limit, an input data file
// followed by a hole of a quarter of a gigabyte that reading would take in.
TEST_F(Entry_Point, InputLargerThanTheLimitIsRefusedFromItsSize) {
    Write_Standard_Run(Minimal_Input);
    // The file still starts with a complete, valid input, so its size is the only ground for
    // refusal. The limit is 256 x 1024 x 1024 = 268435456 bytes, and one more gives the 268435457
    // of the message.
    std::filesystem::resize_file(Path("in.txt"), static_cast<std::uintmax_t>(Max_Input_Bytes) + 1);
    EXPECT_EQ(LGO(8008, 1), 145);
    const std::string block =
        "**** Input Data Error No. 45 ****\n\n"
        "Problem:  The input data file is 268435457 bytes long, more than the largest input\n"
        "          data file that this program reads, 268435456 bytes (256 MiB).\n"
        "Solution: Check that NAMES.DAT names the input data file, and remove from the file\n"
        "          what does not belong to it.\n";
    for (const char* file : {"out.txt", "msg.txt"}) {
        const std::string text = Read_File(Path(file));
        EXPECT_NE(text.find(block), std::string::npos) << text;
        EXPECT_NE(text.find("The analysis ended due to input error No. 45."), std::string::npos);
    }
}

TEST_F(Entry_Point, TagAloneEndsBeforeEndWithInputErrorNinety) {
    Write_Standard_Run("TORVIP8\n");
    // The tag is accepted, and the run fails for want of the closing END. The line end after the
    // tag does not open a second line, so the message counts one line.
    EXPECT_EQ(LGO(8008, 1), 190);
    EXPECT_NE(Read_File(Path("out.txt")).find("Problem:  The input data file ends after line 1 without the closing line END."),
              std::string::npos);
}

TEST_F(Entry_Point, ByteOrderMarkBeforeTheTagIsSkipped) {
    Write_Standard_Run("\xEF\xBB\xBF" + Minimal_Input);
    EXPECT_EQ(LGO(8008, 1), 0);
    // Only before the tag: elsewhere the bytes are text like any other.
    Write_Standard_Run(Input_Head + "\xEF\xBB\xBF" + Pile_Section + Sand_Layer + One_Load + "END\n");
    // With the three bytes in front, the line no longer reads as the section title SECTIONS, and
    // the run ends with input error 99.
    EXPECT_EQ(LGO(8008, 1), 199);
}

TEST_F(Entry_Point, CarriageReturnLineEndsAreInputErrorFortyThree) {
    std::string cr = Minimal_Input;
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    Write_Standard_Run(cr);
    EXPECT_EQ(LGO(8008, 1), 143);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("**** Input Data Error No. 43 ****\n\nProblem:  Line 1 of the input data file holds a "
                          "carriage return that ends no line:\n"),
              std::string::npos)
        << report;
    // A stray one further down is named by its line.
    Write_Standard_Run(Input_Head + "SECTIONS\r1\n" + Pile_Section.substr(11) + Sand_Layer + One_Load + "END\n");
    // The 11 characters dropped are "SECTIONS", "1" and their two line ends, put back with a
    // carriage return between them. The head of the input has 18 lines, so the joined line is
    // number 19.
    EXPECT_EQ(LGO(8008, 1), 143);
    EXPECT_NE(Read_File(Path("out.txt")).find("Problem:  Line 19 of the input data file"), std::string::npos);
}

// Input that reads without error but leaves the analysis nothing to work on,
// or values that only together with others make a pile that cannot be solved.
TEST_F(Entry_Point, RunsThatWouldAnalyseNothingOrAWrongPileAreInputErrors) {
    struct Case {
        const char* name;
        std::string text;
        int status;
        std::string problem;
    };
    const std::string end = "END\n";
    std::string pushover_head = Input_Head;
    pushover_head.insert(pushover_head.find("END OPTIONS"), "ComputePushover YES\n");
    // Several cases share a status, 142 for missing parts and 140 for values beyond the limit, so
    // the problem text is what tells them apart. The line numbers in it are counted over the
    // joined pieces: changing a piece above shifts those in the cases below.
    const Case cases[] = {
        {"no sections", Input_Head + Sand_Layer + One_Load + end, 142,
         "Problem:  The input data file has no section SECTIONS (or it gives no pile section),"},
        {"no soil", Input_Head + Pile_Section + One_Load + end, 142,
         "Problem:  The input data file has no section SOIL LAYERS (or it gives no soil layer),"},
        {"no loading", Input_Head + Pile_Section + Sand_Layer + end, 142,
         "Problem:  The input data file has no section LOADING (or it gives no load case),"},
        {"section properties only, no section", "TORVIP8\nOPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\nEND\n",
         142, "Problem:  The input data file has no section SECTIONS"},
        {"soil starting at the tip",
         Input_Head + Pile_Section + "SOIL LAYERS\n1\n5 40 50\n60 32 60\n62 34 90\n" + One_Load + end, 141,
         "Problem:  Soil layer 1 in the section SOIL LAYERS (line 34) starts at a depth of 40,\n"
         "          at or below the pile tip at 40: no soil acts on the pile."},
        {"head deflection beyond the limit",
         Input_Head + Pile_Section + Sand_Layer + "LOADING\n2\n1 1 1000 0 0 1\n2 5 1E10 0 0 1\n" + end, 140,
         "Problem:  The pile-head deflection of load case 2 in the section LOADING (line 40) is 1E+10 (third value),\n"
         "          beyond the deflection limit of the run, 100 (MaxDeflectionLimit in the section OPTIONS)."},
        {"largest pushover deflection beyond the limit",
         pushover_head + Pile_Section + Sand_Layer + One_Load + "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n150\n0.5\n0\n" +
             end,
         140,
         "Problem:  The largest pushover deflection in the section PILE PUSHOVER ANALYSIS DATA (line 45) is 150,\n"
         "          beyond the deflection limit of the run, 100 (MaxDeflectionLimit in the section OPTIONS)."},
        {"pushover deflection given one by one beyond the limit",
         pushover_head + Pile_Section + Sand_Layer + One_Load +
             "PILE PUSHOVER ANALYSIS DATA\n0\n2\n3\n0.5\n100.5\n1\n0\n" + end,
         140,
         "Problem:  Pushover deflection 2 in the section PILE PUSHOVER ANALYSIS DATA (line 46) is 100.5,\n"
         "          beyond the deflection limit of the run, 100 (MaxDeflectionLimit in the section OPTIONS)."},
        {"load cases of axial thrusts only",
         Input_Head + Pile_Section + Sand_Layer + "AXIAL THRUST LOADS\n1\n1 100\n" + end, 140,
         "Problem:  Load case 1 has no pile-head condition: its load cases were last given by the\n"
         "          section AXIAL THRUST LOADS, which gives axial loads alone."},
        {"a micropile, which has no cross-section",
         Input_Head + "SECTIONS\n1\n1\n14\n40\n0\n" + Sand_Layer + One_Load + end, 126,
         "Problem:  Section 1 in the section SECTIONS is a micropile (type 14, line 22)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Standard_Run(c.text);
        EXPECT_EQ(LGO(8008, 1), c.status);
        const std::string report = Read_File(Path("out.txt"));
        EXPECT_NE(report.find(c.problem), std::string::npos) << report;
        EXPECT_NE(Read_File(Path("msg.txt")).find(c.problem), std::string::npos);
        EXPECT_EQ(Read_File(Path("msg.txt")).find("Computing"), std::string::npos);  // refused before any analysis
    }
    // A deflection within the limit is analysed.
    Write_Standard_Run(Input_Head + Pile_Section + Sand_Layer + "LOADING\n1\n1 5 0.5 0 0 1\n" + end);
    // Head condition 5 imposes a deflection, here 0.5 against the limit of 100. It shows that the
    // condition itself is not what the earlier case was refused for.
    EXPECT_EQ(LGO(8008, 1), 0);
}

TEST(Run_Records, FixedTablesAndUnitLabels) {
    // The reset does more than clear: it also fills in fixed names and starting values that are
    // not zero. The type names are padded to ten characters, so comparing one with plain text
    // needs Trim_Right.
    Reset_All_Records();
    EXPECT_EQ(Run_Text_Tables.py_Type_Names(5), "Sand      ");
    EXPECT_EQ(Trim_Right(Run_Text_Tables.py_Type_Names(5)), "Sand");
    EXPECT_EQ(Run_Text_Tables.py_Type_Names(19), "Undefined ");
    EXPECT_EQ(Run_Text_Tables.py_Type_Names(20), "Undefined ");
    EXPECT_EQ(PY_Work_Data.J_SoftClay, 0.5);
    EXPECT_EQ(Layering_Correction_Data.X_Eq_LayerTop(2), -12345.0);

    // The metric labels are set first so that the labels checked at the end must come from the
    // later call with 1, and not from the reset.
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
