// The keyword level of the input data file: matching of keyword lines, the
// title, the end of the file, list-directed numbers and the thrust list.
#include <gtest/gtest.h>

#include <cmath>
#include <locale>

#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;
using test::Five_Title_Lines;
using test::Premature_End;

class Dispatcher : public test::Input_File_Test {};

TEST_F(Dispatcher, KeywordLinesMatchWholeWithOnlyTrailingBlanksIgnored) {
    struct Case {
        std::string keyword_line;
        bool recognised;
    };
    const Case cases[] = {
        {"TITLE", true},     {"TITLE      ", true}, {" TITLE", false}, {"title", false},
        {"Title", false},    {"TITLE:", false},     {"TITLE\t", false}, {"", false},
        {"TITLE EXTRA", false},
    };
    for (const auto& c : cases) {
        Reset_All_Records();
        const int code = Read(c.keyword_line + "\nT1\nT2\nT3\nT4\nT5\n" + File_With("", ""));
        if (c.recognised) {
            EXPECT_EQ(code, 0) << '"' << c.keyword_line << '"';
            EXPECT_EQ(Trim_Right(Run_Text_Tables.Problem_Title(5)), "T5");
            continue;
        }
        EXPECT_EQ(code, 199) << '"' << c.keyword_line << '"';
        EXPECT_EQ(Lines_Read(), 1u);
        EXPECT_TRUE(test::Is_Error_99(Report(), c.keyword_line, 1, Premature_End(99))) << Report();
        // "Input of data begun" and two line ends make 21 characters, so the error text starts at
        // offset 21.
        EXPECT_TRUE(test::Is_Error_99(Messages().substr(21), c.keyword_line, 1, "")) << Messages();
        EXPECT_EQ(Messages().substr(0, 21), "Input of data begun\n\n");
    }
}

TEST_F(Dispatcher, EmptyLineBetweenSectionsIsInputError99) {
    EXPECT_EQ(Read(Five_Title_Lines + "\n" + File_With("", "")), 199);
    EXPECT_TRUE(test::Is_Error_99(Report(), "", 7, Premature_End(99))) << Report();
    EXPECT_EQ(Lines_Read(), 7u);
}

TEST_F(Dispatcher, SecondTitleReplacesTheFirstAndLinesAreKeptWhole) {
    // 260 characters, so the 256 that are kept end in "012345" and the last four are cut.
    const std::string long_line = std::string(250, 'x') + "0123456789";
    ASSERT_EQ(Read(Five_Title_Lines + "TITLE\n  Second\n" + long_line + "\n\n\nlast   \n" + File_With("", "")), 0);
    EXPECT_EQ(Run_Text_Tables.Problem_Title(1), Fit_Text("  Second", 256));
    EXPECT_EQ(Run_Text_Tables.Problem_Title(2), long_line.substr(0, 256));
    EXPECT_EQ(Run_Text_Tables.Problem_Title(3), std::string(256, ' '));
    EXPECT_EQ(Run_Text_Tables.Problem_Title(5), Fit_Text("last", 256));
    EXPECT_EQ(Messages(), "Input of data begun\n\nReading title data\nReading title data\nReading analysis options\n");
}

TEST_F(Dispatcher, NothingAfterEndIsRead) {
    ASSERT_EQ(Read(File_With("", "") + "not a keyword\n"), 0);
    // File_With with empty arguments builds 12 lines, END being the last. The line after it is not
    // counted, and it would give error 99 if it were matched as a keyword.
    EXPECT_EQ(Lines_Read(), 12u);
}

TEST_F(Dispatcher, ReaderErrorEndsTheReadAtOnce) {
    // With a section present, a completed read replaces the thrust count, as the Thrust_List tests
    // show. The 7 is a marker that must outlive the failed read.
    Pile_Section_Map.i_Number_of_Sections = 1;
    Moment_Curvature_Tables.NumAxialThrusts = 7;
    // Error 55 in the options: the line after is never tested, END never met.
    EXPECT_EQ(Read("OPTIONS\nNumberPileIncrements\n39\nno such option line\nEND OPTIONS\nnonsense\nEND\n"), 155);
    EXPECT_EQ(Lines_Read(), 3u);
    EXPECT_EQ(Moment_Curvature_Tables.NumAxialThrusts, 7);
}

TEST_F(Dispatcher, FileEndingEarlyIsAnOrderlyInputError90) {
    struct Case {
        std::string text;
        std::string problem;
    };
    // The line number is that of the last line read, 0 for an empty file. The section is named
    // when the end comes before its closing line or last item, as with two load cases announced
    // and one given; between sections the message speaks of the missing END.
    const Case cases[] = {
        {"TITLE\nA\nB\n", "Problem:  The input data file ends inside the section TITLE,\n          after line 3."},
        {"OPTIONS\nUnits USCS\n", "Problem:  The input data file ends inside the section OPTIONS,\n          after line 2."},
        {"OPTIONS\nIterationsLimit\n", "Problem:  The input data file ends inside the section OPTIONS,\n          after line 2."},
        {"OPTIONS\nUnits USCS\nEND OPTIONS\nLOADING\n2\n1 1 100 0 0 0\n",
         "Problem:  The input data file ends inside the section LOADING,\n          after line 6."},
        {Five_Title_Lines, "Problem:  The input data file ends after line 6 without the closing line END."},
        {"", "Problem:  The input data file ends after line 0 without the closing line END."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.text), 190) << c.text;
        EXPECT_TRUE(Has(Report(), "**** Input Data Error No. 90 ****\n\n" + c.problem + "\n")) << Report();
        EXPECT_TRUE(Has(Messages(), "**** Input Data Error No. 90 ****")) << c.text;
    }
}

TEST_F(Dispatcher, TextWhereANumberBelongsIsInputError91NamingTheLine) {
    struct Case {
        std::string text;
        std::string problem;
    };
    // None of these files holds all the required options, yet the result is 91 and not 76:
    // required options are checked when END is reached, so an error met earlier comes first.
    const Case cases[] = {
        {"OPTIONS\nUnits USCS\nEND OPTIONS\nLOADING\n1\n1 1 abc 0 0 0\n",
         "Problem:  A number was expected in the section LOADING where line 6 has \"abc\":\n          1 1 abc 0 0 0\n"},
        {"OPTIONS\nNumberPileIncrements\n100.0\n",
         "Problem:  A whole number was expected in the section OPTIONS where line 3 has \"100.0\":\n"},
        // The line after "Loading CYCLIC" is always the number of cycles.
        {"OPTIONS\nLoading CYCLIC\nUnits USCS\n",
         "Problem:  A number was expected in the section OPTIONS where line 3 has \"Units\":\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.text), 191) << c.text;
        EXPECT_TRUE(Has(Report(), c.problem)) << Report();
    }
}

TEST_F(Dispatcher, ListDirectedReadsTakeWhatTheyNeedAcrossLines) {
    // Trailing words are ignored; a read continues on the next line; commas
    // separate like blanks; reals take D exponents and whole numbers.
    ASSERT_EQ(Read(File_With("", "LOADING\n3\n1 1 2.5 3.0 4 1 followed by words\n2 2 1.5D3\n-2E-1, 7 ,0\n"
                                 "3,5,1,0.2,3,1\n")),
              0);
    // A load case takes six items. Case 2 gets 2, 2 and 1500 from one line and -0.2, 7 and 0 from
    // the next, then case 3 starts on a new line.
    const auto& h = Pile_Head_Loading;
    EXPECT_EQ(h.NumLoadCases, 3);
    EXPECT_EQ(h.i_LoadType(1), 1);
    EXPECT_EQ(h.PileHeadLoad1(1), 2.5);
    EXPECT_EQ(h.PileHeadLoad2(1), 3.0);
    EXPECT_EQ(h.AxialLoad(1), 4.0);
    EXPECT_EQ(h.i_LoadType(2), 2);
    EXPECT_EQ(h.PileHeadLoad1(2), 1500.0);
    EXPECT_EQ(h.PileHeadLoad2(2), -0.2);
    EXPECT_EQ(h.AxialLoad(2), 7.0);
    // The line "3,5,1,0.2,3,1" has six items for a read of six, so "3,5" counts as two values:
    // case 3 and load type 5. The next test shows when such a comma is refused.
    EXPECT_EQ(h.i_LoadType(3), 5);
    EXPECT_EQ(h.AxialLoad(3), 3.0);
}

// Digits joined to digits by a comma on a line that holds more items than
// its read takes can only be a number with a decimal comma: read as two
// items, the value would be cut and every later value shifted.
TEST_F(Dispatcher, DecimalCommaIsInputError91NamingTheLine) {
    struct Case {
        std::string options;
        std::string sections;
        std::string shown;
        int line;
    };
    const Case cases[] = {
        {"MaxDeflectionLimit\n2,54\n", "", "2,54", 12},
        {"Loading CYCLIC\n12,7\n", "", "12,7", 12},
        {"", "LOADING\n1\n1 1 100,5 0 500 1\n", "100,5", 14},
        {"", "LOADING\n1\n1 1 100 0 500,25 1\n", "500,25", 14},
        {"", "SOIL LAYERS\n1\n1 0 10\n110 500 0,02\n", "0,02", 15},
        {"", "TIP SHEAR\n1\n1 0,5 100\n", "0,5", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Reset_All_Records();
        EXPECT_EQ(Read(File_With(c.options, c.sections)), 191);
        const std::string problem = "Problem:  Line " + std::to_string(c.line) + " in the section ";
        EXPECT_TRUE(Has(Report(), "**** Input Data Error No. 91 ****\n\n" + problem)) << Report();
        EXPECT_TRUE(Has(Report(), " has \"" + c.shown + "\", a number written with a decimal comma:\n")) << Report();
        EXPECT_TRUE(Has(Report(), "          The decimal separator of the input data file is a point; a comma\n"));
        EXPECT_TRUE(Has(Messages(), problem));
        EXPECT_EQ(Lines_Read(), static_cast<std::size_t>(c.line));
    }
    // Commas that separate: with a blank, on a line read for all its items,
    // in text after the last item, or before a slash.
    const std::string accepted[] = {
        "LOADING\n1\n1,1,100,5,500,1\n",
        "LOADING\n1\n1, 1, 100, 5, 500, 1\n",
        "LOADING\n1\n1 1 100 5 500 1 as in note 3,5\n",
        "LOADING\n1\n1 1 100,5 0 /\n",
        "LOADING\n1\n1 1 100,\n5 500 1\n",
    };
    // Each text yields 1, 1, 100 and 5 as its first four items, so PileHeadLoad2 is 5. In "1 1
    // 100,5 0 /" the slash ends the read after five items, no more than the six it could take, so
    // the comma there separates.
    for (const auto& sections : accepted) {
        Reset_All_Records();
        EXPECT_EQ(Read(File_With("", sections)), 0) << sections << Report();
        EXPECT_EQ(Pile_Head_Loading.PileHeadLoad2(1), 5.0) << sections;
    }
}

TEST_F(Dispatcher, CrLfFileReadsAsTheLfFile) {
    const std::string lf = Five_Title_Lines +
                           File_With("PrintPYCurves YES\nUseTipShear YES\n",
                                     "LOADING\n1\n1 1 2.5 3.0 4 1\nTIP SHEAR\n2\n1 0 0\n2 0.5 10\n"
                                     "DEPTHS OF PRINTED P-Y CURVES\n2\n1 7\n2 3\n");
    std::string crlf;
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(Read(crlf), 0);
    // These are copies: the LF file is read into the same records and would overwrite them before
    // the comparison.
    const auto title = Run_Text_Tables.Problem_Title;
    const double tip = Tip_Shear_Data.Tip_Shear_Force(2);
    // The file gives the depths 7 and then 3, yet entry 1 is expected to be 3 below: the records
    // do not keep the input order.
    const double depth = PY_Output_Depth_Data.PY_Output_Depths(1).Depth;
    const std::string messages = Messages();
    Reset_All_Records();
    ASSERT_EQ(Read(lf), 0);
    EXPECT_EQ(title.v, Run_Text_Tables.Problem_Title.v);
    EXPECT_EQ(Run_Text_Tables.Problem_Title(1), Fit_Text("Line one", 256));
    EXPECT_EQ(tip, 10.0);
    EXPECT_EQ(depth, 3.0);
    EXPECT_EQ(Tip_Shear_Data.Tip_Shear_Force(2), tip);
    EXPECT_EQ(messages, Messages());
}

// A process locale with a decimal comma must not change how numbers read.
struct Comma_Decimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(Dispatcher, NumbersReadTheSameUnderADecimalCommaLocale) {
    // The locale owns the facet and deletes it with its last copy, so the new needs no delete. The
    // call returns the previous locale, kept for putting back.
    const std::locale old = std::locale::global(std::locale(std::locale::classic(), new Comma_Decimal));
    const int code = Read(File_With("ConvergenceTolerance\n2.5E-5\nLoading CYCLIC\n12.75\n", ""));
    // Restored before the assertions, because a failed ASSERT_EQ leaves the test and would pass
    // the comma locale on to later tests.
    std::locale::global(old);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 2.5e-5);
    EXPECT_EQ(Analysis_Option_Values.NumberOfCycles, 12.75);
}

TEST_F(Dispatcher, MissingRequiredOptionsAreInputError76) {
    struct Case {
        std::string options;
        std::vector<std::string> missing;
    };
    const std::string all = test::Required_Options;
    // Cuts an option with its value line out of the full set. If the text were not there, find
    // would give npos and erase would throw, so a case cannot pass for having removed nothing.
    auto without = [&](const std::string& lines) {
        std::string s = all;
        s.erase(s.find(lines), lines.size());
        return s;
    };
    const Case cases[] = {
        {without("Units USCS\n"), {"Units USCS or Units SI"}},
        {without("NumberPileIncrements\n100\n"), {"NumberPileIncrements"}},
        {without("IterationsLimit\n100\n"), {"IterationsLimit"}},
        {without("MaxDeflectionLimit\n100\n"), {"MaxDeflectionLimit"}},
        {without("ConvergenceTolerance\n1E-5\n"), {"ConvergenceTolerance"}},
        {"", {"Units USCS or Units SI", "NumberPileIncrements", "IterationsLimit", "MaxDeflectionLimit",
              "ConvergenceTolerance"}},
        // Section properties only: the unit system alone is needed.
        {"ComputeEIOnly YES\n", {"Units USCS or Units SI"}},
        {"ComputeEIOnly YES\nUnits SI\n", {}},
    };
    for (const auto& c : cases) {
        Reset_All_Records();
        const int code = Read("OPTIONS\n" + c.options + "END OPTIONS\nEND\n");
        if (c.missing.empty()) {
            EXPECT_EQ(code, 0) << c.options;
            continue;
        }
        EXPECT_EQ(code, 176) << c.options;
        std::string block =
            "**** Input Data Error No. 76 ****\n\n"
            "Problem:  The section OPTIONS of the input data file lacks option lines that this\n"
            "          analysis needs:\n";
        for (const auto& m : c.missing) block += "          " + m + "\n";
        block += "Solution: Add each of them, with its value line, between OPTIONS and END OPTIONS.\n";
        EXPECT_TRUE(Has(Report(), block)) << Report();
    }
    // A file without any OPTIONS section, and options split over two sections.
    Reset_All_Records();
    EXPECT_EQ(Read(Five_Title_Lines + "END\n"), 176);
    Reset_All_Records();
    // Neither section is complete by itself, so the options are added up over both and checked at
    // END, not at END OPTIONS.
    EXPECT_EQ(Read("OPTIONS\nUnits SI\nIterationsLimit\n50\nEND OPTIONS\nOPTIONS\nNumberPileIncrements\n80\n"
                   "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-7\nEND OPTIONS\nEND\n"),
              0);
}

class Thrust_List : public test::Input_File_Test {
protected:
    void SetUp() override {
        Input_File_Test::SetUp();
        // The thrust list is built when the run has pile sections. Tests that call
        // Reset_All_Records and expect a list set this again before the next read.
        Pile_Section_Map.i_Number_of_Sections = 1;
    }
    // The storage v counts from 0 while the call operator counts from 1, so this copies entries 1
    // to NumAxialThrusts, which must not exceed the storage. Rows past the count are left out.
    static std::vector<double> List() {
        const auto& t = Moment_Curvature_Tables;
        return std::vector<double>(t.AxialThrustLoad.v.begin(), t.AxialThrustLoad.v.begin() + t.NumAxialThrusts);
    }
    // The fifth item of a row is the axial load: 5000, 2000, 5000 and 0. Unsorted and with one
    // repeat, they should give three entries.
    static constexpr const char* Loads = "LOADING\n4\n1 1 0 0 5000 1\n2 1 0 0 2000 1\n3 1 0 0 5000 1\n4 1 0 0 0 1\n";
};

TEST_F(Thrust_List, DistinctAscendingThrustsInKipsOrKilonewtons) {
    ASSERT_EQ(Read(File_With("", Loads)), 0);
    // In USCS units the loads are divided by 1000 for the list: 0, 2000 and 5000 become 0, 2 and
    // 5.
    EXPECT_EQ(List(), (std::vector<double>{0.0, 2.0, 5.0}));
    EXPECT_EQ(Moment_Curvature_Tables.AxialThrustLoad(4), 0.0);

    Reset_All_Records();
    Pile_Section_Map.i_Number_of_Sections = 1;
    ASSERT_EQ(Read(File_With("Units SI\nConvergenceTolerance\n1E-7\n", Loads)), 0);
    EXPECT_EQ(List(), (std::vector<double>{0.0, 2000.0, 5000.0}));
}

TEST_F(Thrust_List, EqualityIsExactAndOneLoadStaysAsRead) {
    ASSERT_EQ(Read(File_With("", "LOADING\n3\n1 1 0 0 1000.001 1\n2 1 0 0 1000 1\n3 1 0 0 1000.001 1\n")), 0);
    // The expected value is written as the same division, so it has the same rounding as the list.
    // 1000 and 1000.001 stay apart, and the two equal loads merge.
    EXPECT_EQ(List(), (std::vector<double>{1.0, 1000.001 / 1000.0}));
    Reset_All_Records();
    Pile_Section_Map.i_Number_of_Sections = 1;
    ASSERT_EQ(Read(File_With("", "LOADING\n1\n1 1 0 0 -300 1\n")), 0);
    EXPECT_EQ(List(), (std::vector<double>{-0.3}));
}

// -0 and +0 are the same thrust: whichever comes first in the input, the
// list holds one zero, and it is +0 (printed "0.000", never "-0.000").
TEST_F(Thrust_List, AZeroThrustIsListedOnceAsPlusZero) {
    const char* const cases[] = {
        "LOADING\n3\n1 1 0 0 0 1\n2 1 0 0 -0 1\n3 1 0 0 -300 1\n",
        "LOADING\n3\n1 1 0 0 -0 1\n2 1 0 0 0 1\n3 1 0 0 -300 1\n",
        "LOADING\n2\n1 1 0 0 -0 1\n2 1 0 0 -300 1\n",
    };
    for (const char* loads : cases) {
        Reset_All_Records();
        Pile_Section_Map.i_Number_of_Sections = 1;
        ASSERT_EQ(Read(File_With("Units SI\nConvergenceTolerance\n1E-7\n", loads)), 0);
        // -0.0 equals 0.0 in this comparison, so it proves the count and the order; the sign takes
        // the separate signbit check.
        ASSERT_EQ(List(), (std::vector<double>{-300.0, 0.0}));
        EXPECT_FALSE(std::signbit(Moment_Curvature_Tables.AxialThrustLoad(2))) << loads;
    }
}

TEST_F(Thrust_List, UntouchedWithInteractionOrWithoutSections) {
    for (const bool interaction : {true, false}) {
        Reset_All_Records();
        Pile_Section_Map.i_Number_of_Sections = interaction ? 1 : 0;
        // 42 is none of the loads read, so finding it alone shows that the list was not rebuilt.
        Moment_Curvature_Tables.AxialThrustLoad(1) = 42.0;
        Moment_Curvature_Tables.NumAxialThrusts = 1;
        ASSERT_EQ(Read(File_With(interaction ? "ComputeInteraction YES\nACI318\n" : "", Loads)), 0);
        EXPECT_EQ(List(), (std::vector<double>{42.0})) << interaction;
    }
}

TEST_F(Thrust_List, LrfdRunsTakeTheUnfactoredLrfdLoads) {
    auto& l = LRFD_Data;
    // Filled before the read, which takes the axial loads from here and not from LOADING: 300,
    // -100 and 300 give -100 and 300, with none of the 5000 or 2000 in Loads.
    l.Num_LRFD_Loads = 3;
    l.LRFD_Load_Axial(1) = 300.0;
    l.LRFD_Load_Axial(2) = -100.0;
    l.LRFD_Load_Axial(3) = 300.0;
    ASSERT_EQ(Read(File_With("UseLRFD YES\nUnits SI\nConvergenceTolerance\n1E-7\n", Loads)), 0);
    EXPECT_EQ(List(), (std::vector<double>{-100.0, 300.0}));

    // More loads than thrust rows: stopped rather than run past the list.
    Reset_All_Records();
    Pile_Section_Map.i_Number_of_Sections = 1;
    // The list is built when END is met, so the report gives END as the section although these
    // loads come from no line of the file.
    LRFD_Data.Num_LRFD_Loads = 101;
    EXPECT_EQ(Read(File_With("UseLRFD YES\n", "")), 192);
    EXPECT_TRUE(Has(Report(), "Problem:  The number of LRFD loads for the axial thrust list in the section END is 101"));
}

}  // namespace
}  // namespace torvi
