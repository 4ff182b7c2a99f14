// What the host shows of a run's files when those files are not the engine's:
// written over by someone else while the run went on, with counts past any
// integer, lines of many megabytes, terminal escapes, or no regular file at
// all.
#include "host/run_messages.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "report/results/results_report.hpp"
#include "report/results/warning_texts.hpp"
#include "test_support.hpp"

namespace torvi::host {
namespace {

using test::Write_File;

const std::string Dashes(80, '-');

std::string Summary(const std::string& count_lines) {
    return "\n" + Dashes + "\n                           Summary of Warning Messages\n" + Dashes + "\n\n" + count_lines;
}

class Run_Messages : public test::Work_Folder_Test {
protected:
    std::string Messages() const { return Path("messages.txt").string(); }
    std::string Report() const { return Path("report.txt").string(); }
};

TEST_F(Run_Messages, WarningCountsAreCheckedAndHeldAtTheLargestValue) {
    const std::string see = ": see the summary of warning messages at the end of the report\n";
    const struct {
        const char* what;
        std::string counts;
        int64_t total, numbers;
        bool saturated;
        std::string console;
    } cases[] = {
        {"two numbers", "The following warning was reported 3 times\n\nThe following warning was reported 4 times\n", 7,
         2, false, "7 warnings of 2 kinds" + see + "  warning (3 times)\n  warning (4 times)\n"},
        // The sum of these two passes 2^63 - 1.
        {"near 2^63", "The following warning was reported 9223372036854775000 times\n"
                      "The following warning was reported 9223372036854775000 times\n",
         INT64_MAX, 2, true,
         "at least 9223372036854775807 warnings of 2 kinds" + see +
             "  warning (9223372036854775000 times)\n  warning (9223372036854775000 times)\n"},
        {"23 digits", "The following warning was reported 12345678901234567890123 times\n", INT64_MAX, 1, true,
         "at least 9223372036854775807 warnings of one kind" + see + "  warning (9223372036854775807 times)\n"},
        // No count at all, or one below 1, counts nothing.
        {"no number", "The following warning was reported many times\nThe following warning was reported -5 times\n"
                      "The following warning was reported 2 times\n",
         2, 1, false, "2 warnings of one kind" + see + "  warning (2 times)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(Report(), "The following warning was reported 99 times\n" + Summary(c.counts));
        const Warning_Counts w = Count_Warnings(Report());
        EXPECT_EQ(w.total, c.total);
        EXPECT_EQ(w.numbers, c.numbers);
        EXPECT_EQ(w.saturated, c.saturated);
        EXPECT_EQ(After_Run_Text(-300, Messages(), Report()), c.console);
    }
}

// Tab and UTF-8 text as they are; every other control character, DEL, the
// C1 controls (U+0080 to U+009F, CSI among them) and malformed bytes as
// escapes, so nothing in a file can move the cursor or recolour the terminal.
TEST_F(Run_Messages, ControlCharactersAreShownAsEscapes) {
    const std::string raw = std::string("a\x1b[2J\x1b]0;title\x07 b\tc\x7f d") + '\0' + "\r e \xc3\xa9 \xe2\x82\xac " +
                            "\xc2\x9b" + "31m \xff \xc3 \xed\xa0\x80 \xf0\x9f\x98\x80";
    EXPECT_EQ(Shown_Line(raw), "a\\x1b[2J\\x1b]0;title\\x07 b\tc\\x7f d\\x00\\x0d e \xc3\xa9 \xe2\x82\xac \\xc2\\x9b31m "
                               "\\xff \\xc3 \\xed\\xa0\\x80 \xf0\x9f\x98\x80");
    // The same through a whole error block read from a file.
    Write_File(Messages(), "**** Input Data Error No. 41 ****\n\nProblem:  \x1b[31mred\x1b[0m\n\n"
                           "The analysis ended due to input error No. 41.\n");
    EXPECT_EQ(Error_Block(141, Messages(), Report()),
              "**** Input Data Error No. 41 ****\n\nProblem:  \\x1b[31mred\\x1b[0m\n");
}

// A space that is no blank and a character that shows as nothing are shown
// as their code points, so that a quoted line that looks like an option line
// can be seen not to be one; other text beyond ASCII stays as it is.
TEST_F(Run_Messages, UnseenCharactersAreShownAsTheirCodePoints) {
    const std::pair<std::string, std::string> cases[] = {
        {"Line 7:  Loading\u00A0CYCLIC", "Line 7:  Loading<U+00A0>CYCLIC"},
        {"Loading\u2009CYCLIC\u200B", "Loading<U+2009>CYCLIC<U+200B>"},
        {"\uFEFFUnits SI\u2060", "<U+FEFF>Units SI<U+2060>"},
        {"\u202Eabc\u202C \u2066x\u2069", "<U+202E>abc<U+202C> <U+2066>x<U+2069>"},
        {"a\u00ADb\u3000c\u1680d\u205Fe\u202Ff\u2028g", "a<U+00AD>b<U+3000>c<U+1680>d<U+205F>e<U+202F>f<U+2028>g"},
        // A tag character, beyond the basic plane: five digits.
        {"x\U000E0041y", "x<U+E0041>y"},
        {"Pieu for\u00E9 \u2014 \u00B5m \u03C0", "Pieu for\u00E9 \u2014 \u00B5m \u03C0"},
    };
    for (const auto& [raw, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(Shown_Line(raw), shown);
    }
    // The OPTIONS lines passed over, as the console lists them.
    Write_File(Messages(), "\n**** Warning ****\n\nThis line of the section OPTIONS is no option that this program "
                           "knows and\nwas passed over: its option is not set.\nLine 7:  Loading\u00A0CYCLIC\n\n");
    EXPECT_EQ(Passed_Over_Option_Lines(Messages()),
              "OPTIONS lines that are no option, passed over (warning 320):\nLine 7:  Loading<U+00A0>CYCLIC\n");
}

// A line of 64 MB is read through once and shown cut to a few kilobytes; the
// lines after it are still found.
TEST_F(Run_Messages, ALongLineIsCut) {
    {
        FILE* f = std::fopen(Messages().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("**** Input Data Error No. 41 ****\n\nProblem:  ", f);
        const std::string mega(1 << 20, 'A');
        for (int k = 0; k < 64; ++k) std::fwrite(mega.data(), 1, mega.size(), f);
        std::fputs("\nSolution: Correct it.\n\nThe analysis ended due to input error No. 41.\n", f);
        std::fclose(f);
    }
    const std::string block = Error_Block(141, Messages(), Report());
    const std::string problem = "Problem:  " + std::string(Max_Shown_Line_Bytes - 10, 'A') + " [line cut]\n";
    EXPECT_EQ(block, "**** Input Data Error No. 41 ****\n\n" + problem + "Solution: Correct it.\n");
    // Blanks after a line's end are no text cut from it.
    Write_File(Messages(), "**** Input Data Error No. 41 ****\nLine 3:  x" + std::string(10000, ' ') + "\n");
    EXPECT_EQ(Error_Block(141, Messages(), Report()), "**** Input Data Error No. 41 ****\nLine 3:  x\n");
}

// A block of a thousand lines, or of lines that fill its bytes first, is cut
// where it passes the bound, with a mark.
TEST_F(Run_Messages, ALongBlockIsCut) {
    const struct {
        const char* what;
        std::string line;
        int lines;
        int shown;
    } cases[] = {
        {"many lines", "Problem:  x", 1000, Max_Shown_Block_Lines - 1},
        // The title takes 31 bytes with its line end, each line 2001.
        {"many bytes", std::string(2000, 'y'), 100, static_cast<int>((Max_Shown_Block_Bytes - 31) / 2001)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = "**** Runtime Error No. 9 ****\n";
        for (int k = 0; k < c.lines; ++k) file += c.line + "\n";
        Write_File(Messages(), file + "The analysis ended due to runtime error No. 9.\n");
        std::string expected = "**** Runtime Error No. 9 ****\n";
        for (int k = 0; k < c.shown; ++k) expected += c.line + "\n";
        EXPECT_EQ(Error_Block(209, Messages(), Report()), expected + "[block cut: the rest is in the file]\n");
    }
}

// A file is read no further than a bound that the engine's files never
// reach (here a sparse file, the size of a run's report written over by
// another program): a summary beyond it is not counted, and the console is
// told that only the start was read. One that ends at the bound is read whole.
TEST_F(Run_Messages, AFileIsReadNoFurtherThanABound) {
    const auto bound = static_cast<off_t>(Max_Read_File_Bytes);
    const std::string first = Summary("The following warning was reported 3 times\n");
    const std::string later = Summary("The following warning was reported 5 times\n");
    auto write_sparse = [&](off_t later_at) {
        Write_File(Report(), first);
        FILE* f = std::fopen(Report().c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(fseeko(f, later_at, SEEK_SET), 0);
        std::fputs(later.c_str(), f);
        std::fclose(f);
    };
    write_sparse(bound - static_cast<off_t>(later.size()));
    EXPECT_EQ(Count_Warnings(Report()).total, 5);
    EXPECT_EQ(Cut_File_Note(Report()), "");
    write_sparse(bound);
    EXPECT_EQ(Count_Warnings(Report()).total, 3);
    EXPECT_EQ(Cut_File_Note(Report()), "[" + Report() + " holds " + std::to_string(bound + later.size()) +
                                           " bytes, more than the engine writes: only its first " +
                                           std::to_string(bound) + " were read for the above; the rest is cut]\n");
}

// A named pipe at a file's name is not opened for reading, which would wait
// for a writer for ever; the report is read instead.
TEST_F(Run_Messages, ANamedPipeIsNotRead) {
    ASSERT_EQ(mkfifo(Messages().c_str(), 0600), 0);
    Write_File(Report(), "**** Input Data Error No. 81 ****\n\nProblem:  3\n\n\n\n"
                         "Torvi ended prematurely due to input error number INP00081\n");
    EXPECT_EQ(Error_Block(181, Messages(), Report()), "**** Input Data Error No. 81 ****\n\nProblem:  3\n");
    EXPECT_EQ(Passed_Over_Option_Lines(Messages()), "");
}

// Of several blocks the one of the status's code; a block ends at the next
// title or at a line of the run, whatever empty lines it holds; what follows
// the run's ending line (the warning summary of the report) is never taken.
TEST_F(Run_Messages, TheBlockOfTheStatusIsChosen) {
    Write_File(Messages(), "Reading soil layering data\n\n"
                           "**** Input Data Error No. 28 ****\n\nProblem:  28\n\n\n"
                           "**** Input Data Error No. 22 ****\n\nProblem:  22\n\n\nmore of 22\n"
                           "Output of input data completed\n\n"
                           "The analysis ended due to input error No. 22.\n\n"
                           "**** Input Data Error No. 22 ****\nafter the ending\n"
                           "**** Warning - POSSIBLE INPUT ERROR ****\n");
    EXPECT_EQ(Error_Block(122, Messages(), Report()),
              "**** Input Data Error No. 22 ****\n\nProblem:  22\n\n\nmore of 22\n");
    EXPECT_EQ(Error_Block(128, Messages(), Report()), "**** Input Data Error No. 28 ****\n\nProblem:  28\n");
    // No block of another number, nor a warning, stands for the status's.
    EXPECT_EQ(Error_Block(141, Messages(), Report()), "");
    EXPECT_EQ(Error_Block(222, Messages(), Report()), "");
}

TEST_F(Run_Messages, PassedOverOptionLinesAreListedUpToABound) {
    std::string file = "Reading analysis options\n";
    for (int k = 1; k <= Max_Shown_Passed_Over_Lines + 10; ++k)
        file += "\n**** Warning ****\n\nThis line of the section OPTIONS is no option that this program knows and\n"
                "was passed over: its option is not set.\nLine " + std::to_string(k + 8) + ":  Bogus\x1b[1m" +
                std::string(200, ' ') + "\n\n";
    Write_File(Messages(), file);
    std::string expected = "OPTIONS lines that are no option, passed over (warning 320):\n";
    for (int k = 1; k <= Max_Shown_Passed_Over_Lines; ++k)
        expected += "Line " + std::to_string(k + 8) + ":  Bogus\\x1b[1m\n";
    EXPECT_EQ(Passed_Over_Option_Lines(Messages()), expected + "[and 10 more: see the report]\n");

    // Past its own bound the engine quotes no more lines but counts them, in
    // a line of each OPTIONS section: those counts are added. A count written
    // otherwise, or quoted as an input line, counts nothing.
    file += "\n**** Warning ****\n\n... and 4194104 more lines of OPTIONS were passed over as no option;\n"
            "they are not listed.\n\nReading analysis options\n"
            "\n**** Warning ****\n\n... and 1 more line of OPTIONS was passed over as no option;\n"
            "they are not listed.\n\n"
            "... and 5 more lines of OPTIONS were passed over\n... and x more lines of OPTIONS were passed over as "
            "no option;\n"
            "Line 99:  ... and 7 more lines of OPTIONS were passed over as no option;\n";
    Write_File(Messages(), file);
    EXPECT_EQ(Passed_Over_Option_Lines(Messages()), expected + "[and 4194115 more: see the report]\n");
    // A count past any integer is held at the largest.
    Write_File(Messages(),
               file + "... and 99999999999999999999 more lines of OPTIONS were passed over as no option;\n");
    EXPECT_EQ(Passed_Over_Option_Lines(Messages()), expected + "[and 9223372036854775807 more: see the report]\n");
}

// Each kind of warning on a line of its own, in the summary's order: its
// number, known by its text; its count, and where the count stopped at the
// register's limit that it may stand for more; the first sentence of its
// text under the title, without a leading "WARNING:", and what first raised
// it where the summary names that. A count line without a text names no
// number.
TEST_F(Run_Messages, EachKindOfWarningIsListedWithItsCountAndFirstSentence) {
    Write_File(Report(), "Runtime for moment-curvature computations\n" +
                             Summary("The following warning was reported 1435 times\n"
                                     "First raised by soil layer 2 (SOIL LAYERS line 40), a friction angle of 3.4 "
                                     "degrees.\n\n\n**** Warning ****\n\n"
                                     "An unreasonable value was input for friction angle has been specified\n"
                                     "for a soil layer defined using the sand criteria. The input value is\n"
                                     "either smaller than 20 degrees or higher than 48 degrees. The input\n"
                                     "data should be checked for correctness.\n\n"
                                     "The following warning was reported 1 time\n\n"
                                     "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength\n"
                                     "          for massive rock appears to be outside the usual range of values.\n\n"
                                     "The following warning was reported 4 times\n\n"
                                     "The following warning was reported 10000 times\n"
                                     "The count stops at 10,000: this warning was reported 10,000 times or more.\n\n\n"
                                     "**** Warning ****\n\n"
                                     "An unreasonable input value for shear strength has been specified for a layer\n"
                                     "defined using the stiff clay without free water criteria using k.\n"
                                     "The input value is greater than 383.04 kPa.\n"
                                     "Please check your input data for correctness.\n\n") +
                             "\nThis analysis ended normally\n\n");
    const Warning_Counts w = Count_Warnings(Report());
    EXPECT_EQ(w.total, 11440);
    EXPECT_EQ(w.numbers, 4);
    EXPECT_TRUE(w.stopped);
    EXPECT_FALSE(w.saturated);
    ASSERT_EQ(w.kinds.size(), 4u);
    EXPECT_EQ(w.kinds[3].number, 3264);
    EXPECT_TRUE(w.kinds[3].stopped);
    EXPECT_EQ(After_Run_Text(-300, Messages(), Report()),
              "at least 11440 warnings of 4 kinds: see the summary of warning messages at the end of the report\n"
              "  warning 302 (1435 times): An unreasonable value was input for friction angle has been specified "
              "for a soil layer defined using the sand criteria. First raised by soil layer 2 (SOIL LAYERS line 40), "
              "a friction angle of 3.4 degrees.\n"
              "  warning 330 (1 time): The ratio of rock mass modulus to uniaxial compressive strength for massive "
              "rock appears to be outside the usual range of values.\n"
              "  warning (4 times)\n"
              "  warning 3264 (10000 or more times: the count stops at 10,000): An unreasonable input value for "
              "shear strength has been specified for a layer defined using the stiff clay without free water "
              "criteria using k.\n");
}

// The number of every text the engine writes is read back from the summary
// as the engine writes it, though several texts share their first lines
// (3261 to 3264, the stiff clays); the status of a run with one warning
// number names it where its text is none of the engine's.
TEST_F(Run_Messages, EveryWarningTextOfTheEngineNamesItsNumber) {
    for (const Warning_Text& t : Warning_Texts) {
        SCOPED_TRACE(t.number);
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Register_Warning(-t.number);
        Write_Warning_Summary();
        Write_File(Report(), Unit_Stream(Unit::Report).Memory_Text() + "\nThis analysis ended normally\n\n");
        const Warning_Counts w = Count_Warnings(Report());
        ASSERT_EQ(w.kinds.size(), 1u);
        EXPECT_EQ(w.kinds[0].number, t.number);
        EXPECT_GT(w.kinds[0].first_line.size(), 20u);
        EXPECT_NE(w.kinds[0].first_line[0], '*');
        EXPECT_NE(w.kinds[0].first_line[0], ' ');
    }
    Close_Run_Units();
    Write_File(Report(), Summary("The following warning was reported 2 times\n\n"));
    EXPECT_EQ(After_Run_Text(-304, Messages(), Report()),
              "2 warnings of one kind: see the summary of warning messages at the end of the report\n"
              "  warning 304 (2 times)\n");
    // Of several kinds the status names none.
    Write_File(Report(),
               Summary("The following warning was reported 2 times\n\nThe following warning was reported 1 time\n"));
    EXPECT_EQ(After_Run_Text(-300, Messages(), Report()),
              "3 warnings of 2 kinds: see the summary of warning messages at the end of the report\n"
              "  warning (2 times)\n  warning (1 time)\n");
}

// A summary written by someone else: a text that is the engine's but for an
// escape shows no number and its line escaped; a line of 64 KB is cut; a text
// longer than any of the engine's names no number; a thousand kinds are
// listed up to the bound, the rest counted; a count line that is no count
// ends the text before it.
TEST_F(Run_Messages, AWarningSummaryOfOthersIsShownAsUntrustedText) {
    std::string counts = "The following warning was reported 3 times\n\n\n**** Warning ****\n\n"
                         "An unreasonable value was input for friction angle has been \x1b[2Jspecified\n"
                         "for a soil layer defined using the sand criteria. The input value is\n"
                         "either smaller than 20 degrees or higher than 48 degrees. The input\n"
                         "data should be checked for correctness.\n\n"
                         "The following warning was reported 5 times\n\n" + std::string(1 << 16, 'x') + "\n" +
                         "The following warning was reported 7 times\n\n";
    for (int k = 0; k < 100; ++k) counts += "Please check your input data for correctness.\n";
    counts += "The following warning was reported 9 times\n\n**** Warning ****\n\n"
              "The input value for k_rm used by the weak rock criteria is smaller than\n"
              "The following warning was reported many times\n"
              "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
              "Please check your input data for accuracy.\n";
    for (int k = 0; k < 1000; ++k) counts += "The following warning was reported 1 time\n\nWARNING:\n";
    Write_File(Report(), Summary(counts));
    const Warning_Counts w = Count_Warnings(Report());
    EXPECT_EQ(w.numbers, 1004);
    EXPECT_EQ(w.total, 1024);
    ASSERT_EQ(w.kinds.size(), static_cast<std::size_t>(Max_Shown_Warning_Kinds));
    std::string expected = "1024 warnings of 1004 kinds: see the summary of warning messages at the end of the report\n"
                           "  warning (3 times): An unreasonable value was input for friction angle has been "
                           "\\x1b[2Jspecified for a soil layer defined using the sand criteria.\n"
                           "  warning (5 times): " + std::string(Max_Shown_Line_Bytes, 'x') + " [line cut]\n"
                           "  warning (7 times): Please check your input data for correctness.\n"
                           "  warning (9 times): The input value for k_rm used by the weak rock criteria is smaller "
                           "than\n";
    for (int k = 4; k < Max_Shown_Warning_Kinds; ++k) expected += "  warning (1 time): WARNING:\n";
    EXPECT_EQ(After_Run_Text(-300, Messages(), Report()), expected + "  [and 994 more kinds: see the report]\n");
}

}  // namespace
}  // namespace torvi::host
