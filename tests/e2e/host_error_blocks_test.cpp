// The console after a run that an error ended: through the torvi host, an
// input file for each error number that an input file reaches, in every form
// of block title, and standard error holding the whole block of the error
// whose code the status gives, as the message file (or, for the errors
// written there alone, the report) holds it, and nothing else.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/host_process_fixture.hpp"
#include "engine/drilled_shaft_input.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;
using test::Write_File;

// One elastic section, one sand layer, one load case: a pile that the engine
// analyses without a word.
const std::string Pile =
    "TORVIP8\nTITLE\nA pile\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n40\n2\n29000000\n24\n24\n36.9\n36.9\n2549\n2549\n"
    "SOIL LAYERS\n1\n5 0 50\n60 32 60\n62 34 90\nLOADING\n1\n1 1 1000 0 0 1\nEND\n";

// A steel pipe over a round drilled shaft whose bars are 15 in wide in its
// 12 in of concrete; its bar lines are edited into the other bar errors.
const std::string Shaft =
    "TORVIP8\nTITLE\nBars\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\n"
    "SECTIONS\n2\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n2\n1\n40\n0\n12\n4000\n0.75\n"
    "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n2\n15\n0.79\n3\n0\nEND\n";

// TEXT with each FROM replaced by its TO, in turn; the edits come in pairs.
std::string Edit(std::string text, const std::vector<std::string>& edits) {
    // Each pass searches the text as the passes before it left it and changes only the first
    // match, so a FROM must carry enough around it to hit its place: "100" alone would change the
    // number of increments, while "MaxDeflectionLimit\n100" changes the limit. The test of k + 1
    // makes an empty list, or a last FROM without its TO, change nothing.
    for (std::size_t k = 0; k + 1 < edits.size(); k += 2) {
        const std::size_t at = text.find(edits[k]);
        // A FROM that is not found gives a text that begins with "no " in place of an input. The
        // test below looks for that beginning before it runs the host, so a row whose edit no
        // longer fits the base input fails by name instead of running the wrong input.
        if (at == std::string::npos) return "no " + edits[k];
        text.replace(at, edits[k].size(), edits[k + 1]);
    }
    return text;
}

// TEXT with every line end a carriage return.
std::string Carriage_Returns(std::string text) {
    // The count of characters stays the same, but no line feed is left, so a reader that splits at
    // line feeds finds one single line.
    for (char& c : text)
        if (c == '\n') c = '\r';
    return text;
}

// The anchor for more options: With_Options replaces it with the new lines and the anchor itself,
// so the section stays closed.
const std::string Options_End = "END OPTIONS\n";
// This must match the LOADING section of Pile character for character, since it serves as a FROM:
// one row removes the section with it, and LRFD puts other sections in its place.
const std::string Load_Case = "LOADING\n1\n1 1 1000 0 0 1\n";

std::string With_Options(const std::string& lines, std::vector<std::string> more = {}) {
    // The pair for the options goes in front, so the pairs of MORE are applied to a text that
    // already holds the new options.
    more.insert(more.begin(), {Options_End, lines + Options_End});
    return Edit(Pile, more);
}

std::string LRFD(const std::string& sections) { return With_Options("UseLRFD YES\n", {Load_Case, sections}); }

struct Error_Case {
    // Not unique among the rows: 195 and 199 each stand for several errors, which only the input
    // and the block tell apart.
    int status;
    const char* what;
    // The whole text of pile.txt; it may be empty, as in the row for status 125.
    std::string input;
    // The block: from its first line to its last, in the message file, or
    // in the report for the errors written there alone.
    std::string first, last;
    // This and the next field stand last and have defaults, so that a row whose block is in the
    // message file can end with LAST.
    bool report_only = false;
    // Set for status 210 alone, whose block starts with the row of dashes above its title.
    int lines_above = 0;  // lines above FIRST that belong to the block
};

// Status 108 gives "**** Input Data Error No. 8 ****" and 209 gives "**** Runtime Error No. 9
// ****". Blocks are matched by whole lines, so a row whose title has capitals, five stars, other
// blanks or no number spells it out instead of calling this.
std::string Title(int status) {
    return status < 200 ? "**** Input Data Error No. " + std::to_string(status - 100) + " ****"
                        : "**** Runtime Error No. " + std::to_string(status - 200) + " ****";
}

// The lines of FILE from ABOVE lines above the last line FIRST to the next
// line LAST, trailing blanks dropped as the console drops them; empty when it
// has none.
std::string Block_In(const std::string& file, const std::string& first, const std::string& last, int above) {
    std::vector<std::string> lines = Lines_Of(file);
    // For an empty line or one of blanks alone, find_last_not_of gives npos, and npos + 1 wraps to
    // 0, so the whole line is cleared. Only blanks at the end go; those in front stay and count in
    // the comparisons below.
    for (auto& l : lines) l.erase(l.find_last_not_of(' ') + 1);
    // The number of lines stands for "not found"; the loop at the end then does not run and the
    // result is empty.
    std::size_t start = lines.size();
    // The search goes on after a match, so the last one counts. A file can hold the same block
    // twice, and the one wanted is that of the error that ended the run.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == first) start = i;
    // The step back stops at the first line of the file, because an unsigned start below 0 would
    // wrap. It is skipped when FIRST was not found, or the mark for that would turn into a real
    // line near the end.
    if (start < lines.size()) start -= std::min<std::size_t>(start, static_cast<std::size_t>(above));
    std::string block;
    // The block ends at the first LAST from here on, so LAST must be a line that does not occur
    // earlier within the block.
    for (std::size_t i = start; i < lines.size(); ++i) {
        block += lines[i] + "\n";
        if (lines[i] == last) return block;
    }
    // FIRST is missing, or LAST does not follow it: a block that was cut short counts as none.
    return {};
}

class Host_Error_Blocks : public test::Work_Folder_Test {};

// All rows run one after another in the same folder under the same file name. Each run is checked
// in three places: the exit status, the status line on standard output, and standard error against
// the block cut from the file that the run itself wrote. The wording between FIRST and LAST is
// thus not repeated here, only compared between the two outputs.
TEST_F(Host_Error_Blocks, TheConsoleShowsTheWholeBlockOfTheErrorTheStatusGives) {
    // The percent sign marks where the number goes, written as the input has it: "1.5" or "6000".
    const std::string options_line_19 = "The number, %, is read from line 19 of the section OPTIONS, after Loading CYCLIC.";
    auto cycles_line = [&](const std::string& n) { return Edit(options_line_19, {"%", n}); };
    const Error_Case cases[] = {
        {108, "a sand friction angle of 0", Edit(Pile, {"62 34 90", "62 0 90"}), Title(108),
         "Solution: Give the friction angle of the sand in degrees, greater than 0 and less than 90."},
        {118, "soil that stops above the tip", Edit(Pile, {"5 0 50", "5 0 30"}), Title(118),
         "Solution: Increase the depth of the soil profile or shorten the pile length."},
        // 1.5 cycles: the block of error 28 comes first, then that of error
        // 22, whose code the run ends with.
        {121, "a p-multiplier above the ground",
         With_Options("UsePYModifiers YES\n", {"END\n", "GROUPEFF\n2\n1 -1 0.8 1\n2 50 0.8 1\nEND\n"}), Title(121),
         "          ground surface."},
        {122, "1.5 cycles", With_Options("Loading CYCLIC\n1.5\n"), Title(122), cycles_line("1.5")},
        {125, "an empty file", "", Title(125), "Size of the input data file is 0 bytes. No analysis could be performed."},
        {126, "a micropile", Edit(Pile, {"11\n40\n2\n29000000\n24\n24\n36.9\n36.9\n2549\n2549\n", "14\n40\n0\n"}),
         Title(126), "          bending curves (type 13)."},
        {128, "6000 cycles", With_Options("Loading CYCLIC\n6000\n"), Title(128), cycles_line("6000")},
        {129, "a p-y depth above the ground",
         With_Options("PrintPYCurves YES\n", {"END\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 -1\nEND\n"}), Title(129),
         "Solution:  Specify a depth between the ground surface and pile tip."},
        // Its text stands after two empty lines, twice.
        {130, "a p-y depth below the tip",
         With_Options("PrintPYCurves YES\n", {"END\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 45\nEND\n"}), Title(130),
         "The depth 45 ft is given on line 43 of the section DEPTHS OF PRINTED P-Y CURVES."},
        {140, "a deflection limit out of range", Edit(Pile, {"MaxDeflectionLimit\n100", "MaxDeflectionLimit\n20000"}),
         Title(140), "Solution: Correct the input data file."},
        {141, "a layer of no thickness", Edit(Pile, {"5 0 50", "5 0 -50"}), Title(141),
         "          depth, the top of each at the bottom of the layer above."},
        {142, "no LOADING", Edit(Pile, {Load_Case, ""}), Title(142), "Solution: Add the section LOADING before the line END."},
        {143, "line ends of a carriage return", Carriage_Returns(Pile), Title(143),
         "          return and line feed)."},
        {150, "a tip shear curve that turns back",
         With_Options("UseTipShear YES\n", {"END\n", "TIP SHEAR\n3\n1 0 0\n2 0.5 100\n3 0.4 120\nEND\n"}), Title(150),
         "           increase in deflection and magnitude."},
        {153, "a soil movement of no points",
         With_Options("UseSoilMovement ONE\n", {"END\n", "SOIL MOVEMENTS\n0\nEND\n"}), Title(153),
         "The number of lines of soil movement data cannot be less than 2 or exceed 100."},
        {155, "39 increments", Edit(Pile, {"Increments\n100", "Increments\n39"}), Title(155),
         "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."},
        {156, "501 increments", Edit(Pile, {"Increments\n100", "Increments\n501"}), Title(156),
         "Solution: Limit the number of pile increments to 500 or less."},
        {161, "a first layer above the head",
         Edit(Pile, {"SOIL LAYERS\n1\n5 0 50\n", "SOIL LAYERS\n2\n5 -2 -1\n60 32 60\n62 34 90\n5 -1 50\n"}),
         "**** INPUT ERROR NO. 61 ****", "          at the pile head and to extend the upper layer to just below the top of the pile."},
        {165, "a tolerance of 0 in", Edit(Pile, {"1E-5", "0"}), Title(165),
         "The recommended value for convergence tolerance is 0.00001 inches."},
        {166, "a tolerance of 1 in", Edit(Pile, {"1E-5", "1"}), Title(166),
         "The recommended value for convergence tolerance is 0.00001 inches."},
        {167, "a tolerance of 1E-13 m", Edit(Pile, {"Units USCS", "Units SI", "1E-5", "1E-13"}), Title(167),
         "The recommended value for convergence tolerance is 2.54E-7 meters."},
        {168, "a tolerance of 0.01 m", Edit(Pile, {"Units USCS", "Units SI", "1E-5", "0.01"}), Title(168),
         "The recommended value for convergence tolerance is 2.54E-7 meters."},
        {172, "LRFD load factors all zero",
         LRFD("LRFD FACTORS AND CASES\n1\n1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1\nD\n"), "***** Input Data Error No. 72 *****",
         "The number of the LRFD load combination in error is 1 (line 40)", true},
        {175, "a deflection limit below 0", Edit(Pile, {"MaxDeflectionLimit\n100", "MaxDeflectionLimit\n-3"}),
         Title(175), "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters."},
        {176, "no IterationsLimit", Edit(Pile, {"IterationsLimit\n100\n", ""}), Title(176),
         "Solution: Add each of them, with its value line, between OPTIONS and END OPTIONS."},
        {180, "a Hoek-Brown rock type of 72",
         Edit(Pile, {"5 0 50\n60 32 60\n62 34 90\n",
                     "16 0 50\n150 5000 72 0.25 45 3000000 1000000\n151 5500 12 0.3 60 3100000 1100000\n"}),
         Title(180), "          for a user-defined rock whose mi is the rock type minus 39."},
        {181, "an iteration limit of 3", Edit(Pile, {"IterationsLimit\n100", "IterationsLimit\n3"}),
         "***** Input Data Error No. 81 *****", "Solution:  Correct input value to be between 30 and 1000 iterations.", true},
        {190, "no END", Edit(Pile, {"END\n", ""}), Title(190),
         "Solution: Complete the input data and end the file with the line END."},
        {191, "a word for a soil code", Edit(Pile, {"5 0 50", "clay 0 50"}), Title(191),
         "Solution: Correct the input data file."},
        {192, "41 soil layers", Edit(Pile, {"SOIL LAYERS\n1\n", "SOIL LAYERS\n41\n"}), Title(192),
         "Solution: Correct the input data file."},
        {193, "no file tag", Edit(Pile, {"TORVIP8", "TORVIP7"}), Title(193),
         "Solution: Make TORVIP8 the first line of the input data file."},
        {194, "-3 LRFD combinations", LRFD("LRFD FACTORS AND CASES\n-3\n"), "***** Input Data Error No. 94 *****",
         "Number of LRFD load combinations input is -3 (line 39)", true},
        {195, "an LRFD load of -2 points", LRFD("LRFD LOADS\n1\n1 1 0 0 0 -2\n"), "***** Input Data Error No. 95 *****",
         "The input number of distributed load points is -2 (line 40)", true},
        {196, "LRFD load points out of order", LRFD("LRFD LOADS\n1\n1 1 0 0 0 3\n1 0 1\n3 1 1\n"),
         "***** Input Data Error No. 96 *****", " and the expected point number is 2", true},
        {197, "LRFD loads out of order", LRFD("LRFD LOADS\n3\n1 1 0 0 0 0\n3 1 0 0 0 0\n"),
         "***** Input Data Error No. 97 *****", "Input load number is 3 and the expected load number is 2 (line 41)", true},
        {198, "101 LRFD loads", LRFD("LRFD LOADS\n101\n"), "***** Input Data Error No. 98 *****",
         "This is outside of the valid range to 1 to 100", true},
        // A title without a number.
        {195, "an unknown bar line", Edit(Shaft, {"Rebar Arrangement Not Same", "Rebars as above\nRebar Arrangement Not Same"}),
         "INPUT ERROR - Unrecognized command for rebar continuation from section above option",
         "Solution: Correct the input data file."},
        // The notice before the block is shown with it.
        {199, "an unknown soil model code", Edit(Pile, {"5 0 50", "25 0 50"}),
         "INPUT ERROR - Unrecognized soil model code 25 for soil layer 1 (the codes are 1 to 18)",
         "Solution: Give the layer a soil model code from the table of soil models."},
        {199, "an unknown section type", Edit(Pile, {"\n11\n40\n", "\n33\n40\n"}),
         "INPUT ERROR - Unrecognized section type 33 for Section 1",
         "Solution: Give the section a type code from the table of section types."},
        {199, "an unknown keyword", Edit(Pile, {"LOADING", "LOADINGS"}), "***** Input Error No. 99 *****",
         "Solution: Write the line exactly as LOADING."},
        {209, "a deflection beyond the limit",
         Edit(Pile, {"IterationsLimit\n100", "IterationsLimit\n30", "5 0 50\n60 32 60\n62 34 90",
                     "1 0 50\n110 100 0.02\n112 200 0.02", "1 1 1000 0 0 1", "1 1 60000 0 0 1"}),
         Title(209), "          and/or increase the diameter and/or length of the pile if necessary."},
        // Written to the report alone, framed by rows of dashes.
        {210, "no convergence in 30 iterations",
         Edit(Pile, {"IterationsLimit\n100", "IterationsLimit\n30", "1E-5", "1E-10", "5 0 50\n60 32 60\n62 34 90",
                     "1 0 50\n110 100 0.02\n112 200 0.02", "1 1 1000 0 0 1", "1 1 30000 0 0 1"}),
         "  ****  Runtime Error No. 10  ****", "It is recommended that the convergence tolerance not be raised above 0.0001 inches.",
         true, 1},
        {211, "a thrust above the buckling load", Edit(Pile, {"1 1 1000 0 0 1", "1 1 1000 0 1E9 1"}), Title(211),
         "Solution: Reduce the axial thrust, or stiffen the pile, and repeat the analysis."},
        // A stiffness case that runs out of passes; a title without a number.
        {245, "a stiffness case not converged",
         test::Stiffness_Series_Stopping_At_Case_9(),
         "A computational error occurred when computing the pile-head stiffness matrix",
         "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat the "
         "analysis.",
         true},
        {239, "bars wider than the shaft", Shaft, "**** RUNTIME ERROR NO. 39 ****",
         "Solution: Correct the pile geometry data.", true},
        {241, "a bar cover of 0", Edit(Shaft, {"\n12\n4000", "\n36\n4000", "8\n2\n15\n0.79\n3\n", "8\n2\n1.0\n0.79\n0\n"}),
         "**** RUNTIME ERROR NO. 41 ****", "Solution: Correct pile geometry data.", true},
        {242, "no strands",
         Edit(Shaft, {"Units USCS", "Units SI", "4\n40\n0\n24\n0.5\n36000\n29000000\n2\n1\n40\n0\n12\n4000\n0.75\n",
                      "4\n12\n0\n610\n12.7\n248000\n200000000\n2\n6\n12\n0\n600\n300\n41368\n19\n",
                      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n2\n15\n0.79\n3\n0\n",
                      "Autoposition strands\n1\n3\n0\n1000\n0.2\n50\n0\n"}),
         "**** RUNTIME ERROR NO. 42 ****", "Solution: Correct the number of strands.", true},
        {243, "4 bars a bundle", Edit(Shaft, {"\n12\n4000", "\n36\n4000", "8\n2\n15\n", "8\n4\n1.0\n"}),
         "**** RUNTIME ERROR NO. 43 ****", "Solution: Correct pile geometry data.", true},
        {244, "a cover that leaves the bars no circle",
         Edit(Shaft, {"2\n1\n40\n0\n12\n", "2\n3\n40\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n",
                      "8\n2\n15\n0.79\n3\n", "8\n1\n1.0\n0.79\n17.2\n"}),
         "**** RUNTIME ERROR NO. 44 ****", "Solution: Correct pile geometry data.", true},
        {248, "a pushover thrust above the buckling load",
         Edit(Pile, {"Units USCS\n", "Units USCS\nComputePushover YES\n", "END\n",
                     "PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n1\n0.1\n1E9\nEND\n"}),
         Title(248), "The pushover analysis step is 1, free-head, with a pile-head deflection of  1.0000E-01 in.", true},
    };
    for (const auto& c : cases) {
        // Both the status and the description are shown, since the status alone would not name the
        // row where two rows share it.
        SCOPED_TRACE(std::to_string(c.status) + ", " + c.what);
        // A failed edit ends the whole test here, not just this row. The empty input of status 125
        // passes, as it does not begin with "no ".
        ASSERT_EQ(c.input.rfind("no ", 0), std::string::npos) << c.input;
        // The moment-curvature files of the case before, which a run that
        // does not write them would say it removed.
        for (const auto& f : std::filesystem::directory_iterator(dir_))
            if (f.path().filename().string().rfind("pile.mc", 0) == 0) std::filesystem::remove(f.path());
        // The names of the outputs follow from this one: pile.report.txt and pile.messages.txt are
        // read below.
        Write_File(Path("pile.txt"), c.input);
        // The names are relative, so the command has to run in the folder that Path points into.
        // The two streams go to separate files because standard error is compared as a whole.
        const std::string cmd = std::string(TORVI_HOST_PATH) + " pile.txt > out.txt 2> err.txt";
        const int rc = test::Run_Shell(cmd);
        // The exit status below has a meaning only for a process that ended by itself, so the test
        // stops here otherwise.
        ASSERT_TRUE(WIFEXITED(rc));
        // The exit status is 1 for every row; which error it was shows only in the status line on
        // standard output.
        EXPECT_EQ(WEXITSTATUS(rc), 1);
        const std::string out = Read_File(Path("out.txt"));
        // The line end in front ties the match to the start of a line, and the colon closes the
        // number.
        EXPECT_NE(out.find("\nStatus " + std::to_string(c.status) + ": "), std::string::npos) << out;
        const std::string file = Read_File(Path(c.report_only ? "pile.report.txt" : "pile.messages.txt"));
        const std::string block = Block_In(file, c.first, c.last, c.lines_above);
        // Checked apart from the comparison below, which an empty block would reduce to a single
        // line end; on failure the whole file is shown.
        EXPECT_FALSE(block.empty()) << file;
        // An exact comparison, so a notice or the block of another error on standard error fails
        // the row. In the row of 1.5 cycles this shows that the block of error 28, written first,
        // stays off the console. The added line end is the empty line that closes the block there.
        EXPECT_EQ(Read_File(Path("err.txt")), block + "\n");
    }
}

}  // namespace
}  // namespace torvi
