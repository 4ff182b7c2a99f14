// OPTIONS ... END OPTIONS: what each option line stores, the checks of the
// value lines and their message blocks.
#include <gtest/gtest.h>

#include <functional>

#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;
using test::Premature_End;

class Options : public test::Input_File_Test {
protected:
    // The whole error-99 block of a line on line 11 that resembles one option
    // line, in both files, and no option of it set. QUOTED is the line as the
    // quote under the heading shows it, SHOWN as the problem names it.
    static void Expect_Resembles_Block(const std::string& quoted, const std::string& shown, const std::string& what,
                                       const std::string& differs, const std::string& option) {
        EXPECT_EQ(Lines_Read(), 11u);
        const std::string block = test::Error_99_Text(quoted, 11) + "In the section OPTIONS, line 11, \"" + shown +
                                  "\",\n          resembles " + what + ":\n          " + differs +
                                  "\n          Option lines are matched exactly, blanks at the end of the line "
                                  "aside;\n          this one is neither taken for that option nor passed over.\n"
                                  "Solution: Write the line exactly as " + option + ".\n\n\n";
        EXPECT_EQ(Report(), block + Premature_End(99));
        EXPECT_EQ(Messages(), "Input of data begun\n\nReading analysis options\n" + block);
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
        EXPECT_EQ(Run_Options.ib_LoadingCyclic, 0);
        EXPECT_EQ(Run_Options.i_Analysis_Type, 0);
        EXPECT_EQ(Run_Options.IUNITS, 1);
    }
};

TEST_F(Options, OptionLinesStoreTheirFields) {
    const auto& o = Run_Options;
    struct Case {
        std::string lines;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Units SI\nConvergenceTolerance\n1E-7\n", [&] { EXPECT_EQ(o.IUNITS, 2); }},
        {"UseLRFD YES\n", [&] { EXPECT_EQ(o.ib_UseLRFD, -1); }},
        {"UseLRFD YES\nUseLRFD NO\n", [&] { EXPECT_EQ(o.ib_UseLRFD, 0); }},
        {"ComputeEIOnly YES\n", [&] { EXPECT_EQ(o.i_Analysis_Type, 2); }},
        {"ComputeEIOnly NO\n", [&] { EXPECT_EQ(o.i_Analysis_Type, 3); }},
        {"Loading CYCLIC\n100\n",
         [&] {
             EXPECT_EQ(o.ib_LoadingCyclic, -1);
             EXPECT_EQ(Analysis_Option_Values.NumberOfCycles, 100.0);
         }},
        {"Loading CYCLIC\n5\nLoading STATIC\n", [&] { EXPECT_EQ(o.ib_LoadingCyclic, 0); }},
        // Blanks after an option line do not count.
        {"Loading CYCLIC   \n7\nComputeEIOnly NO \n",
         [&] {
             EXPECT_EQ(o.ib_LoadingCyclic, -1);
             EXPECT_EQ(Analysis_Option_Values.NumberOfCycles, 7.0);
             EXPECT_EQ(o.i_Analysis_Type, 3);
         }},
        // Options that ask for a section of their own are read here in a run
        // of the sections alone, which does not act on them.
        {"ComputeEIOnly YES\nUsePYModifiers YES\n",
         [&] {
             EXPECT_EQ(o.ib_UsePYModifiers, -1);
             EXPECT_EQ(PY_Multiplier_Table.Num_PY_Multipliers, 1);
         }},
        {"UsePYModifiers YES\nUsePYModifiers NO\n",
         [&] {
             EXPECT_EQ(o.ib_UsePYModifiers, 0);
             EXPECT_EQ(PY_Multiplier_Table.Num_PY_Multipliers, 0);
         }},
        {"UseTipShear YES\n", [&] { EXPECT_EQ(o.ib_UseTipShear, -1); }},
        {"UseDistributedLoading ONE\nUseDistributedLoading ALL\n",
         [&] {
             EXPECT_EQ(o.ib_UseDistributedLoadingOne, 0);
             EXPECT_EQ(o.ib_UseDistributedLoadingAll, -1);
         }},
        {"UseDistributedLoading ALL\nUseDistributedLoading NO\n",
         [&] { EXPECT_EQ(o.ib_UseDistributedLoadingAll, 0); }},
        {"ComputeEIOnly YES\nUseSoilMovement ALL\nUseSoilMovement ONE\n",
         [&] {
             EXPECT_EQ(o.ib_UseSoilMovementOne, -1);
             EXPECT_EQ(o.ib_UseSoilMovementAll, 0);
         }},
        {"ComputeEIOnly YES\nComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n"
         "ComputeShearCapacity YES\n",
         [&] {
             EXPECT_EQ(o.ib_ComputeKmatrix, -1);
             EXPECT_EQ(o.ib_ComputePushover, -1);
             EXPECT_EQ(o.ib_ComputePileBuckling, -1);
             EXPECT_EQ(o.ib_ComputeShearCapacity, -1);
         }},
        {"ComputeEIOnly YES\nPrintPYCurves YES\n",
         [&] {
             EXPECT_EQ(PY_Output_Depth_Data.i_PrintPYCurves, 1);
             EXPECT_EQ(o.ib_PrintPYCurves, -1);
         }},
        {"PrintSummaryOnly YES\nPrintNarrowReport YES\n",
         [&] {
             EXPECT_EQ(o.ib_PrintSummaryOnly, -1);
             EXPECT_EQ(o.ib_PrintFullOutput, 0);
             EXPECT_EQ(o.ib_PrintNarrowReport, -1);
         }},
        {"PrintSummaryOnly YES\nPrintSummaryOnly NO\n5\n",
         [&] {
             EXPECT_EQ(o.ib_PrintFullOutput, -1);
             EXPECT_EQ(Analysis_Option_Values.NodePrintIncrement, 5);
         }},
        {"ComputeInteraction YES\nAASHTO\n",
         [&] {
             EXPECT_EQ(o.ib_ComputeInteraction, -1);
             EXPECT_EQ(o.i_Design_Code, 1);
         }},
        {"ComputeInteraction YES\nACI318  trailing words\n", [&] { EXPECT_EQ(o.i_Design_Code, 2); }},
        {"ComputeInteraction YES\nEurocode2\nComputeInteraction NO\n",
         [&] {
             EXPECT_EQ(o.i_Design_Code, 3);
             EXPECT_EQ(o.ib_ComputeInteraction, 0);
         }},
        // Unknown lines that resemble no option line are passed over, the
        // fields untouched.
        {"ShowTipShear YES\nKmatrix YES\nSomething else\n\n",
         [&] {
             EXPECT_EQ(o.ib_UseTipShear, 0);
             EXPECT_EQ(o.ib_ComputeKmatrix, 0);
         }},
        {"NumberPileIncrements\n40\nIterationsLimit\n1000\nMaxDeflectionLimit\n2.54\n",
         [&] {
             EXPECT_EQ(Pile_Geometry_Data.NumberPileIncrements, 40);
             EXPECT_EQ(o.IterationsLimit, 1000);
             EXPECT_EQ(o.MaxDeflectionLimit, 2.54);
             EXPECT_EQ(o.ConvergenceTolerance, 1e-5);
         }},
        {"NumberPileIncrements\n500\nIterationsLimit\n30\nConvergenceTolerance\n0.1\n",
         [&] { EXPECT_EQ(o.ConvergenceTolerance, 0.1); }},
        {"Units SI\nConvergenceTolerance\n0.00254\n", [&] { EXPECT_EQ(o.ConvergenceTolerance, 0.00254); }},
    };
    for (const auto& c : cases) {
        Reset_All_Records();
        // The tip shear option asks for its curve.
        ASSERT_EQ(Read(File_With(c.lines, "TIP SHEAR\n1\n1 0 0\n")), 0) << c.lines << Report();
        SCOPED_TRACE(c.lines);
        c.check();
    }
}

TEST_F(Options, LineThatIsNoOptionIsAWarningQuotingItsLineAndReadingGoesOn) {
    // Lines 11 to 14: an unknown option with its value line, a blank line
    // and another unknown option.
    ASSERT_EQ(Read(File_With("NumberOfIncrementz\n80\n\nUseMetricUnits YES\nUseTipShear YES\n", "TIP SHEAR\n1\n1 0 0\n")),
              0)
        << Report();
    EXPECT_EQ(Pile_Geometry_Data.NumberPileIncrements, 100);
    EXPECT_EQ(Run_Options.ib_UseLRFD, 0);
    EXPECT_EQ(Run_Options.ib_UseTipShear, -1);
    EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 3);
    auto block = [](const std::string& line, int number) {
        return "\n**** Warning ****\n\nThis line of the section OPTIONS is no option that this program knows and\n"
               "was passed over: its option is not set.\nLine " +
               std::to_string(number) + ":  " + line + "\n\n";
    };
    const std::string blocks = block("NumberOfIncrementz", 11) + block("80", 12) + block("UseMetricUnits YES", 14);
    EXPECT_EQ(Report(), blocks);
    EXPECT_EQ(Messages(), "Input of data begun\n\nReading analysis options\n" + blocks + "Reading tip shear data\n");
}

// A line that differs from an option line only in letter case or in its
// blanks can only mean that option: passed over, it would leave the option
// unset and run another analysis. Input error 99 names the line and the
// option line it resembles; the reading ends on it, so its value line is
// never taken for a line of its own, and nothing is set.
TEST_F(Options, OptionLineDifferingOnlyInCaseOrBlanksIsInputError99NamingTheOption) {
    struct Case {
        std::string line;
        std::string option;
        std::string how;
        std::string next;  // the value line after it, if any
    };
    const Case cases[] = {
        {"Loading Cyclic", "Loading CYCLIC", "in the case of its letters", "100\n"},
        {"LOADING CYCLIC", "Loading CYCLIC", "in the case of its letters", "100\n"},
        {"ComputeEIOnly  NO", "ComputeEIOnly NO", "in its blanks", ""},
        {"ComputeEIOnly\tNO", "ComputeEIOnly NO", "in its blanks and tabs", ""},
        {"Units SI\t", "Units SI", "in its blanks and tabs", ""},
        {" UseLRFD YES", "UseLRFD YES", "in its blanks", ""},
        {"UsePYModifiersYES", "UsePYModifiers YES", "in its blanks", ""},
        {"Number Pile increments  ", "NumberPileIncrements", "in the case of its letters and in its blanks",
         "200\n"},
        {"PrintSummaryOnly no", "PrintSummaryOnly NO", "in the case of its letters", "5\n"},
        {"\tComputeInteraction yes", "ComputeInteraction YES",
         "in the case of its letters and in its blanks and tabs", "AASHTO\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Reset_All_Records();
        // Line 11, after the required options.
        EXPECT_EQ(Read(File_With(c.line + "\n" + c.next, "")), 199);
        Expect_Resembles_Block(c.line, Trim_Right(c.line), "the option line \"" + c.option + "\"",
                               "it differs from it only " + c.how + ".", c.option);
        EXPECT_EQ(Pile_Geometry_Data.NumberPileIncrements, 100);
    }
    // The line that closes the section, likewise.
    Reset_All_Records();
    EXPECT_EQ(Read(File_With("End Options\n", "")), 199);
    EXPECT_TRUE(Has(Report(), "resembles the line \"END OPTIONS\" that closes the section:\n"
                              "          it differs from it only in the case of its letters.\n")) << Report();
}

// A line that begins with an option line and goes on (its value written on
// it, a word too many, a remark) can only mean that option too.
TEST_F(Options, OptionLineThatGoesOnIsInputError99NamingTheOption) {
    const std::pair<std::string, std::string> cases[] = {
        {"Loading CYCLIC 100", "Loading CYCLIC"},
        {"loading cyclic\t100", "Loading CYCLIC"},
        {"NumberPileIncrements 200", "NumberPileIncrements"},
        {"ComputeInteraction YES AASHTO", "ComputeInteraction YES"},
        {"UseLRFD YES NO", "UseLRFD YES"},
        {"ComputeEIOnly NO ! cracking", "ComputeEIOnly NO"},
    };
    for (const auto& [line, option] : cases) {
        SCOPED_TRACE(line);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(line + "\n", "")), 199);
        EXPECT_EQ(Lines_Read(), 11u);
        EXPECT_TRUE(Has(Report(), "In the section OPTIONS, line 11, \"" + line + "\",\n          begins with the option "
                                  "line \"" + option + "\" and goes on after it.\n"))
            << Report();
        EXPECT_TRUE(Has(Report(), "Solution: Write the option line alone as " + option + ", and any value on the next line.\n"));
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
        EXPECT_EQ(Run_Options.ib_LoadingCyclic, 0);
        EXPECT_EQ(Run_Options.i_Analysis_Type, 0);
    }
}

// Text pasted from a PDF or a web page carries spaces that are no blank,
// and characters that show as nothing; a NUL or another control character
// shows as nothing too. Each counts as a blank: the line differs from the
// option line only in its blanks, and the quote shows which characters they
// are, so that a line that looks right can be seen not to be.
TEST_F(Options, OptionLineWithUnseenCharactersIsInputError99ShowingThem) {
    const std::string nul(1, '\0');
    const struct {
        std::string line, shown, option, how;
    } cases[] = {
        {"ComputeEIOnly\u00A0NO", "ComputeEIOnly<U+00A0>NO", "ComputeEIOnly NO", "(here <U+00A0>) and in its blanks."},
        {"Loading\u00A0CYCLIC", "Loading<U+00A0>CYCLIC", "Loading CYCLIC", "(here <U+00A0>) and in its blanks."},
        {"Loading\u2009CYCLIC", "Loading<U+2009>CYCLIC", "Loading CYCLIC", "(here <U+2009>) and in its blanks."},
        {"Loading\u200BCYCLIC", "Loading<U+200B>CYCLIC", "Loading CYCLIC", "(here <U+200B>) and in its blanks."},
        {"Loading \u200BCYCLIC", "Loading <U+200B>CYCLIC", "Loading CYCLIC", "(here <U+200B>)."},
        {"\uFEFFLoading CYCLIC", "<U+FEFF>Loading CYCLIC", "Loading CYCLIC", "(here <U+FEFF>)."},
        {"Loading\uFEFFCYCLIC", "Loading<U+FEFF>CYCLIC", "Loading CYCLIC", "(here <U+FEFF>) and in its blanks."},
        {"Loading" + nul + "CYCLIC", "Loading\\x00CYCLIC", "Loading CYCLIC", "(here \\x00) and in its blanks."},
        {"Loading CYCLIC" + nul, "Loading CYCLIC\\x00", "Loading CYCLIC", "(here \\x00)."},
        {"Loading\u3000CYCLIC", "Loading<U+3000>CYCLIC", "Loading CYCLIC", "(here <U+3000>) and in its blanks."},
        {"Load\u00ADing CYCLIC", "Load<U+00AD>ing CYCLIC", "Loading CYCLIC", "(here <U+00AD>)."},
        {"\u202ELoading CYCLIC\u202C", "<U+202E>Loading CYCLIC<U+202C>", "Loading CYCLIC",
         "(here <U+202E>, <U+202C>)."},
        {"Loading \u2060CYCLIC", "Loading <U+2060>CYCLIC", "Loading CYCLIC", "(here <U+2060>)."},
        {"loading\u00A0\u200Bcyclic", "loading<U+00A0><U+200B>cyclic", "Loading CYCLIC",
         "(here <U+00A0>, <U+200B>) and in the case of its letters and in its blanks."},
        {"Units\x1bSI", "Units\\x1bSI", "Units SI", "(here \\x1b) and in its blanks."},
        {"END OPTIONS\u00A0", "END OPTIONS<U+00A0>", "END OPTIONS", "(here <U+00A0>)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(c.line + "\n100\n", "")), 199);
        const std::string what = c.option == "END OPTIONS" ? "the line \"END OPTIONS\" that closes the section"
                                                           : "the option line \"" + c.option + "\"";
        Expect_Resembles_Block(c.shown, c.shown, what,
                               "it differs from it only in characters that show as a blank or as nothing\n"
                               "          " + c.how,
                               c.option);
    }
}

// A line that an option line's typing slip makes: a letter too many, too few
// or another, a colon or an equals sign after the option's first word, a
// remark or a comma right after it, a word left out. Passed over, each would
// run a static or an elastic analysis where a cyclic or a cracked one was
// asked for; input error 99 names the option line(s) it resembles.
TEST_F(Options, LineNearAnOptionLineIsInputError99NamingIt) {
    const std::string goes_on = "and goes on after it.\n";
    const struct {
        std::string line, resembles, how;
    } cases[] = {
        {"Loading CYCLIC,", "begins with the option line \"Loading CYCLIC\" ", goes_on},
        {"Loading CYCLIC.", "begins with the option line \"Loading CYCLIC\" ", goes_on},
        {"Loading CYCLIC!remark", "begins with the option line \"Loading CYCLIC\" ", goes_on},
        {"NumberPileIncrements=100", "begins with the option line \"NumberPileIncrements\" ", goes_on},
        {"END OPTIONS ! done", "begins with the line \"END OPTIONS\" that closes the section ", goes_on},
        {"Loading: CYCLIC", "resembles the option line \"Loading CYCLIC\":\n",
         "it differs from it in one character, letter case and blanks aside.\n"},
        {"Loading=CYCLIC", "resembles the option line \"Loading CYCLIC\":\n",
         "it differs from it in one character, letter case and blanks aside.\n"},
        {"Loadng CYCLIC", "resembles the option line \"Loading CYCLIC\":\n",
         "it differs from it in one character, letter case and blanks aside.\n"},
        {"Loading CYCLICK", "resembles the option line \"Loading CYCLIC\":\n",
         "it differs from it in one character, letter case and blanks aside.\n"},
        {"Laoding cyclic", "resembles the option line \"Loading CYCLIC\":\n",
         "it differs from it in two characters, letter case and blanks aside.\n"},
        {"ComputeEIOnly N0", "resembles the option line \"ComputeEIOnly NO\":\n",
         "it differs from it in one character, letter case and blanks aside.\n"},
        {"ComputeEIOnly NOO", "resembles the option line \"ComputeEIOnly NO\":\n",
         "it differs from it in one character, letter case and blanks aside.\n"},
        {"END OPTINS", "resembles the line \"END OPTIONS\" that closes the section:\n",
         "it differs from it in one character, letter case and blanks aside.\n"},
        {"UseTipShear Y", "resembles the option line \"UseTipShear YES\":\n",
         "it is only the beginning of it, letter case and blanks aside.\n"},
        {"END", "resembles the line \"END OPTIONS\" that closes the section:\n",
         "it is only the beginning of it, letter case and blanks aside.\n"},
        {"Loading", "resembles the option line \"Loading STATIC\" or \"Loading CYCLIC\".\n",
         "It is only the beginning of each of them, letter case and blanks aside.\n"},
        {"UseSoilMovement", "resembles the option line \"UseSoilMovement ONE\",\n          "
                            "\"UseSoilMovement ALL\" or \"UseSoilMovement NO\".\n",
         "It is only the beginning of each of them, letter case and blanks aside.\n"},
        {"Loading: cyclic, 100 cycles", "resembles the option line \"Loading STATIC\" or \"Loading CYCLIC\".\n",
         "It begins with their first word, Loading, letter case aside.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(c.line + "\n100\n", "")), 199);
        EXPECT_EQ(Lines_Read(), 11u);
        const std::string head = test::Error_99_Text(c.line, 11) + "In the section OPTIONS, line 11, \"" + c.line +
                                 "\",\n          " + c.resembles + (c.how == goes_on ? "" : "          ") + c.how;
        EXPECT_EQ(Report().substr(0, head.size()), head) << Report();
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
        EXPECT_EQ(Run_Options.ib_LoadingCyclic, 0);
        EXPECT_EQ(Run_Options.i_Analysis_Type, 0);
        EXPECT_EQ(Run_Options.ib_UseTipShear, 0);
    }
    // Whole blocks: one option line named, and several.
    const struct {
        std::string line, after;  // the option lines, and what follows them
        std::string block;        // after the quote of the line
    } blocks[] = {
        {"Loading CYCLICK", "100\n",
         "          resembles the option line \"Loading CYCLIC\":\n"
         "          it differs from it in one character, letter case and blanks aside.\n"
         "          Option lines are matched exactly, blanks at the end of the line aside;\n"
         "          this one is neither taken for that option nor passed over.\n"
         "Solution: Write the line exactly as Loading CYCLIC.\n"},
        {"UseLRFD", "",
         "          resembles the option line \"UseLRFD YES\" or \"UseLRFD NO\".\n"
         "          It is only the beginning of each of them, letter case and blanks aside.\n"
         "          Option lines are matched exactly, blanks at the end of the line aside;\n"
         "          this one is taken for none of them, nor passed over.\n"
         "Solution: Write the line exactly as the option line it stands for.\n"},
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.line);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(b.line + "\n" + b.after, "")), 199);
        EXPECT_EQ(Report(), test::Error_99_Text(b.line, 11) + "In the section OPTIONS, line 11, \"" + b.line + "\",\n" +
                                b.block + "\n\n" + Premature_End(99));
    }
}

// The edge of "near": two changed characters, letter case and blanks aside,
// wherever they stand (two more or two fewer at either end, which shifts the
// rest of the line by two), name the option line; three pass the line over,
// as warning 320. The option lines are ones whose first word the line's is
// not, so that nothing else resembles.
TEST_F(Options, TwoChangedCharactersAreNearAndThreeAreNot) {
    const struct {
        const char* line;
        bool near;
    } cases[] = {
        {"XXComputeEIOnly NO", true},   // two more at the start
        {"mputeEIOnly NO", true},       // two fewer at the start
        {"ComputeEEIOnnly NO", true},   // two more within
        {"CompteEIOnl NO", true},       // two fewer within
        {"ComputeEIOnly NOXX", true},   // two more at the end
        {"CxmputeEIOnlx NO", true},     // two others
        {"XXXComputeEIOnly NO", false}, // three more
        {"puteEIOnly NO", false},       // three fewer
        {"CxmpxteEIOnlx NO", false},    // three others
        {"ComputeEIOnlx", false},       // one other and two fewer at the end
        {"ComputeEEIOnnnly NO", false},
    };
    const std::string near = "resembles the option line \"ComputeEIOnly NO\":\n"
                             "          it differs from it in two characters, letter case and blanks aside.\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Reset_All_Records();
        const int32_t code = Read(File_With(std::string(c.line) + "\n", ""));
        if (c.near) {
            EXPECT_EQ(code, 199);
            const std::string head = test::Error_99_Text(c.line, 11) + "In the section OPTIONS, line 11, \"" +
                                     c.line + "\",\n          " + near;
            EXPECT_EQ(Report().substr(0, head.size()), head) << Report();
            EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
        } else {
            EXPECT_EQ(code, 0) << Report();
            EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 1);
        }
        EXPECT_EQ(Run_Options.i_Analysis_Type, 0);
    }
}

// Lines that resemble no option line stay warning 320 and the run goes on:
// the quote shows a character that is no blank for what it is.
TEST_F(Options, LineThatResemblesNoOptionLineStaysWarning320) {
    const std::pair<std::string, std::string> cases[] = {
        {"Something else", "Something else"},
        {"Pile of pier 4, north face", "Pile of pier 4, north face"},
        {"12.5", "12.5"},
        {"PrintWideReport YES", "PrintWideReport YES"},
        {"ComputeDeflectionOnly YES", "ComputeDeflectionOnly YES"},
        {"Kmatrix YES", "Kmatrix YES"},
        {"Cyclic loading: 100 cycles", "Cyclic loading: 100 cycles"},
        {"Load", "Load"},
        {"\t", "\t"},
        {"\u00A0", "<U+00A0>"},
    };
    for (const auto& [line, shown] : cases) {
        SCOPED_TRACE(shown);
        Reset_All_Records();
        ASSERT_EQ(Read(File_With(line + "\nUseTipShear YES\n", "TIP SHEAR\n1\n1 0 0\n")), 0) << Report();
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 1);
        EXPECT_EQ(Run_Options.ib_UseTipShear, -1);
        EXPECT_TRUE(Has(Report(), "was passed over: its option is not set.\nLine 11:  " + shown + "\n")) << Report();
    }
}

// The first 50 lines passed over are quoted one by one; the rest are only
// counted, in one block written when the section ends, an error or not, and
// by warning 320 all the same. A second OPTIONS section goes on from the
// first.
TEST_F(Options, LinesPassedOverPastTheBoundAreCountedInOneBlock) {
    auto block = [](int number) {
        return "\n**** Warning ****\n\nThis line of the section OPTIONS is no option that this program knows and\n"
               "was passed over: its option is not set.\nLine " +
               std::to_string(number) + ":  UsePlotFile YES\n\n";
    };
    auto blocks = [&](int first, int n) {
        std::string text;
        for (int k = 0; k < n; ++k) text += block(first + k);
        return text;
    };
    auto unknown = [](int n) {
        std::string text;
        for (int k = 0; k < n; ++k) text += "UsePlotFile YES\n";
        return text;
    };
    const std::string head = "Input of data begun\n\nReading analysis options\n";

    // Lines 11 to 61.
    ASSERT_EQ(Read(File_With(unknown(51), "")), 0) << Report();
    const std::string one = "\n**** Warning ****\n\n... and 1 more line of OPTIONS was passed over as no option;\n"
                            "they are not listed.\n\n";
    EXPECT_EQ(Messages(), head + blocks(11, 50) + one);
    EXPECT_EQ(Report(), blocks(11, 50) + one);
    EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 51);

    // An error after them: the count follows its block.
    Reset_All_Records();
    EXPECT_EQ(Read(File_With(unknown(53) + "Loading Cyclic\n", "")), 199);
    const std::string three = "\n**** Warning ****\n\n... and 3 more lines of OPTIONS were passed over as no "
                              "option;\nthey are not listed.\n\n";
    EXPECT_TRUE(Messages().starts_with(head + blocks(11, 50) + "\n\n***** Input Error No. 99 *****\n")) << Messages();
    EXPECT_TRUE(Messages().ends_with("Solution: Write the line exactly as Loading CYCLIC.\n\n\n" + three))
        << Messages();
    EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 53);

    // 30 lines in one section and 60 in the next: 20 of those are listed.
    Reset_All_Records();
    const std::string options = "OPTIONS\n" + test::Required_Options;  // lines 1 to 10
    ASSERT_EQ(Read(options + unknown(30) + "END OPTIONS\nOPTIONS\n" + unknown(60) + "END OPTIONS\nEND\n"), 0);
    const std::string forty = "\n**** Warning ****\n\n... and 40 more lines of OPTIONS were passed over as no "
                              "option;\nthey are not listed.\n\n";
    EXPECT_EQ(Messages(), head + blocks(11, 30) + "Reading analysis options\n" + blocks(43, 20) + forty);
    EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 90);
}

// A tolerance given before the "Units" line is checked at the end of the
// file, in the unit system the file settles on, naming its line.
TEST_F(Options, ToleranceBeforeTheUnitsLineIsCheckedAtTheEnd) {
    const std::string file = "OPTIONS\nConvergenceTolerance\n5\nUnits USCS\nNumberPileIncrements\n100\n"
                             "IterationsLimit\n100\nMaxDeflectionLimit\n100\nEND OPTIONS\nEND\n";
    EXPECT_EQ(Read(file), 166);
    EXPECT_TRUE(Has(Report(), "than 0.1 inches).\nThe value of ConvergenceTolerance is 5 (line 3).\n")) << Report();
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 5.0);
    Reset_All_Records();
    std::string si = file;
    si.replace(si.find("5\nUnits USCS"), 12, "2.54E-7\nUnits SI");
    ASSERT_EQ(Read(si), 0) << Report();
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 2.54e-7);
}

// Each block names the option and the line of its value.
TEST_F(Options, FailedValueChecksWriteTheirBlocksAndKeepTheValue) {
    const std::string e55 =
        "**** Input Data Error No. 55 ****\n\nProblem:  The number of pile increments is less than 40.\n"
        "          The value of NumberPileIncrements is 39 (line 12).\n\n"
        "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.\n";
    const std::string e56 =
        "**** Input Data Error No. 56 ****\n\nProblem:  The number of pile increments is more than 500.\n"
        "          The value of NumberPileIncrements is 501 (line 12).\n\n"
        "Solution: Limit the number of pile increments to 500 or less.\n";
    const std::string e81 =
        "***** Input Data Error No. 81 *****\n\nProblem: Input value for iterations limit = 29 and is less than 30 "
        "iteractions\n         The value of IterationsLimit is 29 (line 12).\nSolution:  Correct input value to be between 30 and 1000 iterations.\n\n\n";
    const std::string e81_high =
        "***** Input Data Error No. 81 *****\n\nProblem: Input value for iterations limit = 1001 and is more than "
        "1,000 iteractions\n         The value of IterationsLimit is 1001 (line 12).\nSolution:  Correct input value to be between 30 and 1000 iterations.\n\n\n";
    auto e75 = [](const std::string& v) {
        return "\n**** Input Data Error No. 75 ****\n\n"
               "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.\n"
               "          The value of MaxDeflectionLimit is " + v + " (line 12).\n"
               "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.\n\n";
    };
    auto value = [](const std::string& v, int line) {
        return "The value of ConvergenceTolerance is " + v + " (line " + std::to_string(line) + ").\n";
    };
    const std::string us_advice = "The recommended value for convergence tolerance is 0.00001 inches.\n\n";
    const std::string si_advice = "The recommended value for convergence tolerance is 2.54E-7 meters.\n\n";
    const std::string e65 = "\n**** Input Data Error No. 65 ****\n\n"
                            "Input value for convergence tolerance is too small (less than 1E-10 inches).\n" + value("0", 12) +
                            us_advice;
    const std::string e66 = "\n**** Input Data Error No. 66 ****\n\n"
                            "Input value for convergence tolerance is too large (more than 0.1 inches).\n" +
                            value("0.1", 12) + us_advice;
    const std::string e67 =
        "\n**** Input Data Error No. 67 ****\n\n"
        "Input value for convergence tolerance is too small (less than 2.5E-12 meters).\n" + value("1E-13", 13) +
        si_advice;
    const std::string e68 = "\n**** Input Data Error No. 68 ****\n\n"
                            "Input value of convergence tolerance too large (more than 2.54E-3 meters).\n" +
                            value("0.0026", 13) + si_advice;
    struct Case {
        std::string lines;
        int error;
        std::string block;
        bool to_messages;
        std::function<void()> kept;
    };
    const auto& o = Run_Options;
    const Case cases[] = {
        {"NumberPileIncrements\n39\n", 55, e55, true,
         [&] { EXPECT_EQ(Pile_Geometry_Data.NumberPileIncrements, 39); }},
        {"NumberPileIncrements\n501\n", 56, e56, true,
         [&] { EXPECT_EQ(Pile_Geometry_Data.NumberPileIncrements, 501); }},
        {"IterationsLimit\n29\n", 81, e81, false, [&] { EXPECT_EQ(o.IterationsLimit, 29); }},
        {"IterationsLimit\n1001\n", 81, e81_high, false, [&] { EXPECT_EQ(o.IterationsLimit, 1001); }},
        {"MaxDeflectionLimit\n0\n", 75, e75("0"), true, [&] { EXPECT_EQ(o.MaxDeflectionLimit, 0.0); }},
        {"MaxDeflectionLimit\n-3\n", 75, e75("-3"), true, [&] { EXPECT_EQ(o.MaxDeflectionLimit, -3.0); }},
        {"ConvergenceTolerance\n0\n", 65, e65, true, [&] { EXPECT_EQ(o.ConvergenceTolerance, 0.0); }},
        {"ConvergenceTolerance\n0.1000001\n", 66, e66, true, [] {}},
        {"Units SI\nConvergenceTolerance\n1E-13\n", 67, e67, true, [] {}},
        {"Units SI\nConvergenceTolerance\n0.0026\n", 68, e68, true,
         [&] { EXPECT_EQ(o.ConvergenceTolerance, 0.0026); }},
    };
    for (const auto& c : cases) {
        Reset_All_Records();
        // The option after the failing one is never read.
        EXPECT_EQ(Read(File_With(c.lines + "UseTipShear YES\n", "")), 100 + c.error) << c.lines;
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(Report(), c.block + Premature_End(c.error));
        const std::string head = "Input of data begun\n\nReading analysis options\n";
        EXPECT_EQ(Messages(), c.to_messages ? head + c.block : head);
        EXPECT_EQ(o.ib_UseTipShear, 0);
        c.kept();
    }
}

// The count is stored as read, in range or not: the report's echo of the
// loading judges it once the options are final. Only a value that is not a
// finite number is refused, as text.
TEST_F(Options, CyclesAreStoredAsReadAndOnlyNonFiniteValuesRefused) {
    const struct {
        const char* lines;
        double stored;
    } cases[] = {
        {"Loading CYCLIC\n1E10\nLoading STATIC\n", 1e10},
        {"Loading CYCLIC\n6000\n", 6000.0},
        {"Loading CYCLIC\n1.5\n", 1.5},
        {"Loading CYCLIC\n-3\nLoading STATIC\n", -3.0},
        {"Loading CYCLIC\n2\n", 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(c.lines, "")), 0) << Report();
        EXPECT_EQ(Analysis_Option_Values.NumberOfCycles, c.stored);
        EXPECT_EQ(Report(), "");
    }
    for (const char* v : {"NaN", "inf", "1E400"}) {
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(std::string("Loading CYCLIC\n") + v + "\n", "")), 191) << v;
    }
}

TEST_F(Options, NodePrintIncrementMustLieBetweenOneAndTheMostNodes) {
    for (const char* n : {"0", "-4", "506", "2147483647"}) {
        SCOPED_TRACE(n);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(std::string("PrintSummaryOnly NO\n") + n + "\n", "")), 192);
        EXPECT_TRUE(Has(Report(), std::string("Problem:  The number of nodes from one printed node to the next (the "
                                              "line after PrintSummaryOnly NO) in the section OPTIONS is ") +
                                      n + " (line 12).\n          It must lie between 1 and 505.\n"))
            << Report();
        // The refused value is not stored: every node stays printed.
        EXPECT_EQ(Analysis_Option_Values.NodePrintIncrement, 1);
    }
    // Without the line a full report prints every node, not the head alone.
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("", "")), 0);
    EXPECT_EQ(Analysis_Option_Values.NodePrintIncrement, 1);
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("PrintSummaryOnly NO\n505\n", "")), 0);
    EXPECT_EQ(Analysis_Option_Values.NodePrintIncrement, 505);
}

// The line quoted is the one to correct: the code's, not the option line above it.
TEST_F(Options, UnknownInteractionCodeIsInputError99OnTheCodeLine) {
    EXPECT_EQ(Read(File_With("ComputeInteraction YES\naci318\n", "")), 199);
    const std::string before = "INPUT ERROR - Unrecognized command for interaction code option\n";
    EXPECT_EQ(Report().substr(0, before.size()), before);
    EXPECT_TRUE(test::Is_Error_99(Report().substr(before.size()), "aci318", 12, Premature_End(99))) << Report();
    const std::string begun = "Input of data begun\n\nReading analysis options\n";
    EXPECT_EQ(Messages().substr(0, begun.size()), begun);
    EXPECT_TRUE(test::Is_Error_99(Messages().substr(begun.size()), "aci318", 12, "")) << Messages();
    EXPECT_EQ(Run_Options.ib_ComputeInteraction, -1);
    EXPECT_EQ(Run_Options.i_Design_Code, 0);
}

}  // namespace
}  // namespace torvi
