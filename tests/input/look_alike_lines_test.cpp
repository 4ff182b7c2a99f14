// Lines that look right and are not: option and keyword lines written with
// letters of other alphabets drawn as Latin ones, with invisible characters
// or blanks; a second unit system; text past the 256 characters of a line;
// a section body whose option line was written otherwise.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "input/input_file_fixture.hpp"
#include "input/line_resemblance.hpp"
#include "input/read_options.hpp"

namespace torvi {
namespace {

using test::File_With;

class Look_Alike_Lines : public test::Input_File_Test {};

// One alphabet's letters drawn as Latin ones (UTF-8), by the Latin letter.
using Alphabet = std::map<char, std::string>;

const Alphabet Cyrillic = {{'A', "\u0410"}, {'B', "\u0412"}, {'C', "\u0421"}, {'E', "\u0415"}, {'H', "\u041D"},
                           {'I', "\u0406"}, {'K', "\u041A"}, {'M', "\u041C"}, {'O', "\u041E"}, {'P', "\u0420"},
                           {'S', "\u0405"}, {'T', "\u0422"}, {'X', "\u0425"}, {'Y', "\u0423"}, {'a', "\u0430"},
                           {'c', "\u0441"}, {'e', "\u0435"}, {'i', "\u0456"}, {'l', "\u04CF"}, {'o', "\u043E"},
                           {'p', "\u0440"}, {'s', "\u0455"}, {'x', "\u0445"}, {'y', "\u0443"}};
const Alphabet Greek = {{'A', "\u0391"}, {'B', "\u0392"}, {'E', "\u0395"}, {'H', "\u0397"}, {'I', "\u0399"},
                        {'K', "\u039A"}, {'M', "\u039C"}, {'N', "\u039D"}, {'O', "\u039F"}, {'P', "\u03A1"},
                        {'T', "\u03A4"}, {'X', "\u03A7"}, {'Y', "\u03A5"}, {'Z', "\u0396"}, {'o', "\u03BF"},
                        {'i', "\u03B9"}, {'u', "\u03C5"}, {'v', "\u03BD"}};

// Fullwidth forms: every printable ASCII character has one, the blank the
// ideographic space.
std::string Fullwidth(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == ' ') {
            out += "\u3000";
            continue;
        }
        const char32_t u = static_cast<char32_t>(c) + 0xFEE0;
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

// The line with every letter the alphabet has written in it; empty when it
// has none of them.
std::string In_Alphabet(const std::string& line, const Alphabet& alphabet) {
    std::string out;
    bool any = false;
    for (char c : line) {
        const auto it = alphabet.find(c);
        any = any || it != alphabet.end();
        out += it != alphabet.end() ? it->second : std::string(1, c);
    }
    return any ? out : std::string();
}

// Every option line and END OPTIONS, in Cyrillic, Greek and fullwidth
// letters, wherever the alphabet has them: none is passed over, each is
// input error 99 naming the line it resembles, with its letters shown as
// code points.
TEST_F(Look_Alike_Lines, NoOptionLineInLookAlikeLettersRuns) {
    int variants = 0;
    for (const std::string& option : Option_Line_Texts()) {
        const std::string lines[] = {In_Alphabet(option, Cyrillic), In_Alphabet(option, Greek), Fullwidth(option)};
        for (const std::string& line : lines) {
            if (line.empty()) continue;
            SCOPED_TRACE(option + ": " + line);
            ++variants;
            Reset_All_Records();
            ASSERT_EQ(Read(File_With(line + "\n", "")), Input_Error_Base + 99) << Report();
            const std::string named =
                option == "END OPTIONS" ? "the line \"END OPTIONS\"" : "the option line \"" + option + "\"";
            EXPECT_TRUE(Has(Report(), "resembles " + named)) << Report();
            EXPECT_TRUE(Has(Report(), "Line 11:  <U+") || Has(Report(), "Line 11:  " + option.substr(0, 1)))
                << Report();
            EXPECT_FALSE(Has(Report(), "\xD0")) << "a Cyrillic letter quoted as it looks\n" << Report();
            EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
        }
    }
    EXPECT_GT(variants, 100);
}

TEST_F(Look_Alike_Lines, MixedAlphabetsAreNamedLetterByLetter) {
    // Cyrillic С, о, р, е, Е, І, О, ӏ, у among Latin letters.
    const std::string line = "\u0421\u043Em\u0440ut\u0435\u0415\u0406\u041En\u04CF\u0443 NO";
    ASSERT_EQ(Read(File_With(line + "\n", "")), Input_Error_Base + 99);
    const std::string quoted = "<U+0421><U+043E>m<U+0440>ut<U+0435><U+0415><U+0406><U+041E>n<U+04CF><U+0443> NO";
    EXPECT_TRUE(Has(Report(), "Line 11:  " + quoted + "\n")) << Report();
    EXPECT_TRUE(Has(Report(), "line 11, \"" + quoted + "\",\n          resembles the option line \"ComputeEIOnly NO\":\n"
                              "          it differs from it only in letters outside ASCII that look like Latin\n"
                              "          ones (here <U+0421>, <U+043E>, <U+0440>, <U+0435>).\n"))
        << Report();
    EXPECT_TRUE(Has(Report(), "Solution: Write the line exactly as ComputeEIOnly NO.")) << Report();

    // A letter drawn as no Latin one counts as a letter of its own.
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("Lo\u00E4ding CYCLIC\n", "")), Input_Error_Base + 99);
    EXPECT_TRUE(Has(Report(), "line 11, \"Lo<U+00E4>ding CYCLIC\",\n          resembles the option line \"Loading "
                              "CYCLIC\":\n          it differs from it in one character, letter case and blanks aside.\n"
                              "          It holds characters outside ASCII, which no option line has: <U+00E4>.\n"))
        << Report();
}

// The mathematical letters stand in thirteen styles of A to Z and a to z
// from U+1D400 (bold) to U+1D6A3 (monospace small z), the mathematical
// digits in five styles of 0 to 9 from U+1D7CE (bold) to U+1D7FF (monospace
// nine); each is the Latin letter or digit it is drawn as, case kept, and the
// code points beside the blocks are none of them.
TEST_F(Look_Alike_Lines, MathematicalLettersAndDigitsAreTheirLatinOnes) {
    const struct {
        char32_t code, latin;
    } cases[] = {
        {0x1D3FF, 0},    {0x1D400, U'A'}, {0x1D419, U'Z'}, {0x1D41A, U'a'}, {0x1D433, U'z'},
        {0x1D434, U'A'}, {0x1D670, U'A'}, {0x1D689, U'Z'}, {0x1D68A, U'a'}, {0x1D6A3, U'z'},
        {0x1D7CD, 0},    {0x1D7CE, U'0'}, {0x1D7D7, U'9'}, {0x1D7D8, U'0'}, {0x1D7F6, U'0'},
        {0x1D7FF, U'9'}, {0x1D800, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<uint32_t>(Look_Alike_Of(c.code)), static_cast<uint32_t>(c.latin))
            << std::hex << static_cast<uint32_t>(c.code);
    // Past the monospace small z: the italic dotless i, no A of a next style.
    EXPECT_NE(static_cast<uint32_t>(Look_Alike_Of(0x1D6A4)), static_cast<uint32_t>(U'A'));
}

// An option line in mathematical letters, bold and monospace, capitals and
// small letters each as written: named, differing only in those letters.
TEST_F(Look_Alike_Lines, OptionLineInMathematicalLettersIsNamed) {
    // Bold U, n, i, t, s; monospace S, I.
    const std::string line = "\U0001D414\U0001D427\U0001D422\U0001D42D\U0001D42C \U0001D682\U0001D678";
    ASSERT_EQ(Read(File_With(line + "\n", "")), Input_Error_Base + 99) << Report();
    const std::string quoted = "<U+1D414><U+1D427><U+1D422><U+1D42D><U+1D42C> <U+1D682><U+1D678>";
    EXPECT_TRUE(Has(Report(), "Line 11:  " + quoted + "\n")) << Report();
    EXPECT_TRUE(Has(Report(), "line 11, \"" + quoted + "\",\n          resembles the option line \"Units SI\":\n"
                              "          it differs from it only in letters outside ASCII that look like Latin\n"
                              "          ones (here <U+1D414>, <U+1D427>, <U+1D422>, <U+1D42D>).\n"))
        << Report();
    EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
}

// A line outside ASCII that resembles no option line is no remark to pass
// over either: it may be an option in another alphabet.
TEST_F(Look_Alike_Lines, LineOutsideAsciiThatResemblesNoOptionIsAnError) {
    for (const std::string line : {"Pieu for\u00E9", "\u0417\u0430\u0433\u0440\u0443\u0437\u043A\u0430 YES"}) {
        SCOPED_TRACE(line);
        Reset_All_Records();
        ASSERT_EQ(Read(File_With(line + "\n", "")), Input_Error_Base + 99) << Report();
        EXPECT_TRUE(Has(Report(), "It holds characters outside ASCII, which no option line has: <U+")) << Report();
        EXPECT_TRUE(Has(Report(), "Solution: Write the option line in ASCII letters, or remove the line.")) << Report();
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
    }
}

// ASCII alone draws letters too: 0 for O, 1 for I or l, 5 for S, 8 for B, rn
// for m. "C0mputeEI0nly N0" lies three changes from its option and would be
// passed over, running an elastic shaft where a cracking one was asked for.
// A line that resembles an option only once they are read as letters names
// it and says which they are; one that resembles it as written keeps its
// message ("Units U5CS", "CornputeEIOnly NO").
TEST_F(Look_Alike_Lines, OptionLineWithDigitsOrRnForLettersIsNamed) {
    const std::string folded_note = "          This holds with the characters that look like letters read as those\n";
    const struct {
        std::string line, resembles, how;
    } cases[] = {
        {"C0mputeEI0nly N0", "resembles the option line \"ComputeEIOnly NO\":\n",
         "          it differs from it only in digits that look like letters (here 0 for o,\n          0 for O).\n"},
        {"CornputeEI0nly NO", "resembles the option line \"ComputeEIOnly NO\":\n",
         "          it differs from it only in digits that look like letters (here 0 for O)\n"
         "          and in two letters that look like one (here rn for m).\n"},
        {"ComputeE1On1y N0", "resembles the option line \"ComputeEIOnly NO\":\n",
         "          it differs from it only in digits that look like letters (here 1 for I,\n"
         "          1 for l, 0 for O).\n"},
        {"  c0mputeei0nly  n0", "resembles the option line \"ComputeEIOnly NO\":\n",
         "          it differs from it only in digits that look like letters (here 0 for o,\n"
         "          0 for O) and in the case of its letters and in its blanks.\n"},
        {"NumberPi1eIncrernents", "resembles the option line \"NumberPileIncrements\":\n",
         "          it differs from it only in digits that look like letters (here 1 for l)\n"
         "          and in two letters that look like one (here rn for m).\n"},
        {"C0mputePile8uck1ing YE5", "resembles the option line \"ComputePileBuckling YES\":\n",
         "          it differs from it only in digits that look like letters (here 0 for o,\n"
         "          8 for B, 1 for l, 5 for S).\n"},
        {"U5eS0i1M0vement 0NE", "resembles the option line \"UseSoilMovement ONE\":\n",
         "          it differs from it only in digits that look like letters (here 5 for s,\n"
         "          0 for o, 1 for l, 0 for O).\n"},
        {"END0PT10NS", "resembles the line \"END OPTIONS\" that closes the section:\n",
         "          it differs from it only in digits that look like letters (here 0 for O,\n"
         "          1 for I) and in its blanks.\n"},
        // The rn across a blank is no m.
        {"C0mputePush0ver N0", "resembles the option line \"ComputePushover NO\":\n",
         "          it differs from it only in digits that look like letters (here 0 for o,\n"
         "          0 for O).\n"},
        // Resembling as written: the message of any line so near.
        {"Units U5CS", "resembles the option line \"Units USCS\":\n",
         "          it differs from it in one character, letter case and blanks aside.\n"},
        {"CornputeEIOnly NO", "resembles the option line \"ComputeEIOnly NO\":\n",
         "          it differs from it in two characters, letter case and blanks aside.\n"},
        // The other resemblances, read so.
        {"C0mputeEI0nly N0 ! cracked", "begins with the option line \"ComputeEIOnly NO\" and goes on after it.\n",
         folded_note + "          letters (here 0 for o, 0 for O).\n"},
        {"C0mputeEI0nlyy N0", "resembles the option line \"ComputeEIOnly NO\":\n",
         "          it differs from it in one character, letter case and blanks aside.\n" + folded_note +
             "          letters (here 0 for o, 0 for O).\n"},
        {"L0ad1ng", "resembles the option line \"Loading STATIC\" or \"Loading CYCLIC\".\n",
         "          It is only the beginning of each of them, letter case and blanks aside.\n" + folded_note +
             "          letters (here 0 for o, 1 for i).\n"},
        {"L0ad1ng: cyc1ic, 100 cycles", "resembles the option line \"Loading STATIC\" or \"Loading CYCLIC\".\n",
         "          It begins with their first word, Loading, letter case aside.\n" + folded_note +
             "          letters (here 0 for o, 1 for i).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Reset_All_Records();
        ASSERT_EQ(Read(File_With(c.line + "\n100\n", "")), Input_Error_Base + 99) << Report();
        EXPECT_EQ(Lines_Read(), 11u);
        const std::string problem =
            "In the section OPTIONS, line 11, \"" + Trim_Right(c.line) + "\",\n          " + c.resembles + c.how;
        const std::string head = test::Error_99_Text(c.line, 11) + problem;
        EXPECT_EQ(Report().substr(0, head.size()), head) << Report();
        EXPECT_TRUE(Has(Messages(), problem)) << Messages();
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
        EXPECT_EQ(Run_Options.i_Analysis_Type, 0);
        EXPECT_EQ(Run_Options.ib_LoadingCyclic, 0);
        EXPECT_EQ(Run_Options.ib_ComputePileBuckling, 0);
    }
    // The whole block of the line that ran the drilled shaft elastic.
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("C0mputeEI0nly N0\n", "")), Input_Error_Base + 99);
    EXPECT_EQ(Report(), test::Error_99_Text("C0mputeEI0nly N0", 11) +
                            "In the section OPTIONS, line 11, \"C0mputeEI0nly N0\",\n"
                            "          resembles the option line \"ComputeEIOnly NO\":\n"
                            "          it differs from it only in digits that look like letters (here 0 for o,\n"
                            "          0 for O).\n"
                            "          Option lines are matched exactly, blanks at the end of the line aside;\n"
                            "          this one is neither taken for that option nor passed over.\n"
                            "Solution: Write the line exactly as ComputeEIOnly NO.\n\n\n" +
                            test::Premature_End(99));
}

// Every option line and END OPTIONS with each letter that a digit or rn
// draws written so, at each place alone, at every place of that letter, and
// with all of them at once: each is input error 99 naming that line.
TEST_F(Look_Alike_Lines, EveryOptionLineWithDigitsOrRnForItsLettersIsNamed) {
    const std::pair<char, std::string> drawn[] = {{'O', "0"}, {'I', "1"}, {'l', "1"},
                                                  {'S', "5"}, {'B', "8"}, {'m', "rn"}};
    auto written = [&](const std::string& option, char letter, std::size_t only) {
        std::string line;
        for (std::size_t k = 0; k < option.size(); ++k) {
            std::string c(1, option[k]);
            for (const auto& [l, d] : drawn)
                if (option[k] == l && (letter == '\0' || (l == letter && (only == std::string::npos || only == k))))
                    c = d;
            line += c;
        }
        return line;
    };
    int variants = 0;
    for (const std::string& option : Option_Line_Texts()) {
        std::vector<std::string> lines{written(option, '\0', std::string::npos)};
        for (const auto& [letter, digit] : drawn) {
            lines.push_back(written(option, letter, std::string::npos));
            for (std::size_t k = 0; k < option.size(); ++k)
                if (option[k] == letter) lines.push_back(written(option, letter, k));
        }
        for (const std::string& line : lines) {
            if (line == option) continue;
            SCOPED_TRACE(option + ": " + line);
            ++variants;
            Reset_All_Records();
            ASSERT_EQ(Read(File_With(line + "\n", "")), Input_Error_Base + 99) << Report();
            EXPECT_TRUE(Has(Report(), "\"" + option + "\"")) << Report();
            EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
        }
    }
    EXPECT_GT(variants, 200);
}

// Digits in a line that resembles no option, even with them read as
// letters, are no option written otherwise: the line is passed over as
// ever, and the value lines after their options are read as values.
TEST_F(Look_Alike_Lines, LinesWithDigitsThatResembleNoOptionArePassedOver) {
    for (const std::string line : {"1000", "2.54E-7", "ACI318", "Eurocode2", "Pile 15 of pier 8",
                                   "Borehole B-8, 0 to 15 m", "Return period 50 years", "Corner pile 1"}) {
        SCOPED_TRACE(line);
        Reset_All_Records();
        ASSERT_EQ(Read(File_With(line + "\nUseTipShear YES\n", "TIP SHEAR\n1\n1 0 0\n")), 0) << Report();
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 1);
        EXPECT_EQ(Run_Options.ib_UseTipShear, -1);
    }
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("ComputeInteraction YES\nACI318\nLoading CYCLIC\n1000\n", "")), 0) << Report();
    EXPECT_EQ(Run_Options.i_Design_Code, 2);
    EXPECT_EQ(Analysis_Option_Values.NumberOfCycles, 1000.0);
    EXPECT_EQ(Warning_Register.i_Warning_Occurrences(320), 0);
}

// Where a keyword line must stand, one that differs from a keyword only by
// blanks, invisible characters, letter case or look-alike letters is named.
TEST_F(Look_Alike_Lines, KeywordLineThatResemblesAKeywordIsNamed) {
    struct Case {
        std::string line, keyword, differs;
    };
    const Case cases[] = {
        {"SOIL\u00A0LAYERS", "SOIL LAYERS",
         "it differs from it only in characters that show as a blank or as nothing\n          (here <U+00A0>) and in "
         "its blanks."},
        {"SOIL  LAYERS", "SOIL LAYERS", "it differs from it only in its blanks."},
        {"Soil Layers", "SOIL LAYERS", "it differs from it only in the case of its letters."},
        {"S\u041EIL LAYERS", "SOIL LAYERS",
         "it differs from it only in letters outside ASCII that look like Latin\n          ones (here <U+041E>)."},
        {"\u200BLOADING", "LOADING",
         "it differs from it only in characters that show as a blank or as nothing\n          (here <U+200B>)."},
        {" END", "END", "it differs from it only in its blanks."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        Reset_All_Records();
        ASSERT_EQ(Read(File_With("", c.line + "\n")), Input_Error_Base + 99) << Report();
        EXPECT_TRUE(Has(Report(), "          This line resembles the keyword line " + c.keyword + ":\n          " +
                                      c.differs + "\n          Keyword lines are matched exactly"))
            << Report();
        EXPECT_TRUE(Has(Report(), "Solution: Write the line exactly as " + c.keyword + ".\n")) << Report();
    }
    // Every keyword line in other alphabets.
    for (const std::string& keyword : Input_Section_Keyword_Lines()) {
        const std::string lines[] = {In_Alphabet(keyword, Cyrillic), In_Alphabet(keyword, Greek), Fullwidth(keyword)};
        for (const std::string& line : lines) {
            if (line.empty()) continue;
            SCOPED_TRACE(line);
            Reset_All_Records();
            ASSERT_EQ(Read(File_With("", line + "\n")), Input_Error_Base + 99) << Report();
            EXPECT_TRUE(Has(Report(), "This line resembles the keyword line " + keyword + ":\n")) << Report();
            EXPECT_TRUE(Has(Report(), "Line 12:  ") && Has(Report(), "<U+")) << Report();
            EXPECT_FALSE(Has(Report(), line)) << "quoted as it looks";
        }
    }
    // A line like no keyword keeps the plain message.
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("", "STRATA\n")), Input_Error_Base + 99);
    EXPECT_FALSE(Has(Report(), "resembles")) << Report();
}

// A keyword line mistyped, a word left out or one going on after it, is
// named as an option line is: the block says which keyword line it
// resembles and how, and its Solution is to write that line.
TEST_F(Look_Alike_Lines, MistypedKeywordLineIsNamed) {
    struct Case {
        std::string line, how, solution;
    };
    const Case cases[] = {
        {"SOIL LAYRES",
         "This line resembles the keyword line SOIL LAYERS:\n"
         "          it differs from it in two characters, letter case and blanks aside.\n",
         "Write the line exactly as SOIL LAYERS."},
        {"PILE PUSHOVER ANALYSES DATA",
         "This line resembles the keyword line PILE PUSHOVER ANALYSIS DATA:\n"
         "          it differs from it in one character, letter case and blanks aside.\n",
         "Write the line exactly as PILE PUSHOVER ANALYSIS DATA."},
        {"GROUP EFFECTS",
         "This line resembles the keyword line GROUP EFFECT FACTORS:\n"
         "          it begins with its first word, GROUP, letter case aside.\n",
         "Write the line exactly as GROUP EFFECT FACTORS."},
        {"Loadings",
         "This line resembles the keyword line LOADING:\n"
         "          it differs from it in one character, letter case and blanks aside.\n",
         "Write the line exactly as LOADING."},
        {"TIP", "This line resembles the keyword line TIP SHEAR:\n"
                "          it is only the beginning of it, letter case and blanks aside.\n",
         "Write the line exactly as TIP SHEAR."},
        {"SOIL", "This line resembles the keyword line SOIL LAYERS or SOIL MOVEMENTS:\n"
                 "          it is only the beginning of each of them, letter case and blanks aside.\n",
         "Write the line exactly as the keyword line it stands for."},
        {"LOADING 2", "This line begins with the keyword line LOADING and goes on after it:\n"
                      "          a keyword line stands alone, and the section's lines follow it.\n",
         "Write the line as LOADING alone."},
        {"SOIL LAYERS:", "This line begins with the keyword line SOIL LAYERS and goes on after it:\n",
         "Write the line as SOIL LAYERS alone."},
        // Digits drawn as letters, as in option lines: within two
        // characters as written, else read as those letters.
        {"S0IL LAYER5", "This line resembles the keyword line SOIL LAYERS:\n"
                        "          it differs from it in two characters, letter case and blanks aside.\n",
         "Write the line exactly as SOIL LAYERS."},
        {"S0I1 LAYER5", "This line resembles the keyword line SOIL LAYERS:\n"
                        "          it differs from it only in digits that look like letters (here 0 for O,\n"
                        "          1 for L, 5 for S).\n",
         "Write the line exactly as SOIL LAYERS."},
        {"ENDE", "This line resembles the keyword line END:\n"
                 "          it differs from it in one character, letter case and blanks aside.\n",
         "Write the line exactly as END."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Reset_All_Records();
        ASSERT_EQ(Read(File_With("", "TIP SHEAR\n1\n1 0 0\n" + c.line + "\n")), Input_Error_Base + 99) << Report();
        EXPECT_TRUE(Has(Report(), "Line 15:  " + c.line + "\n\nProblem:  A keyword line that opens a section, or END, "
                                  "must stand here,\n          after the section TIP SHEAR (keyword line 12).\n          " +
                                      c.how))
            << Report();
        EXPECT_TRUE(Has(Report(), "Keyword lines are matched exactly, blanks at the end of the line aside.\n"
                                  "          A keyword line may be:"))
            << Report();
        EXPECT_TRUE(Has(Report(), "\nSolution: " + c.solution + "\n")) << Report();
    }
    // A line short of END by two of its three letters, a lone number or a
    // second END OPTIONS resembles none.
    for (const char* line : {"E", "N", "7", "END OPTIONS"}) {
        SCOPED_TRACE(line);
        Reset_All_Records();
        ASSERT_EQ(Read(File_With("", std::string(line) + "\n")), Input_Error_Base + 99) << Report();
        EXPECT_FALSE(Has(Report(), "resembles")) << Report();
        EXPECT_FALSE(Has(Report(), "begins with the keyword line")) << Report();
    }
    // After TITLE a sixth title line is free text: it is named only when it
    // is a keyword line but for its case, blanks or two characters.
    const std::string title = test::Five_Title_Lines;
    Reset_All_Records();
    ASSERT_EQ(Read(title + "Soil layers from boring B-3\n" + File_With("", "")), Input_Error_Base + 99) << Report();
    EXPECT_FALSE(Has(Report(), "resembles")) << Report();
    EXPECT_TRUE(Has(Report(), "\nSolution: Give TITLE exactly five lines (a blank line counts as one).\n")) << Report();
    Reset_All_Records();
    ASSERT_EQ(Read(title + "OPTINS\n" + File_With("", "").substr(8)), Input_Error_Base + 99) << Report();
    EXPECT_TRUE(Has(Report(), "This line resembles the keyword line OPTIONS:\n")) << Report();
    EXPECT_TRUE(Has(Report(), "\nSolution: Write the line exactly as OPTIONS.\n")) << Report();
}

// A blank line or a remark where a keyword line must stand is named as
// such, and the Solution is to remove it; after TITLE it may be a sixth
// title line, and the title's own Solution stands.
TEST_F(Look_Alike_Lines, BlankLineOrRemarkBetweenSectionsIsNamed) {
    const std::string blank = "This line is blank: no blank line may stand between two sections, nor\n"
                              "          before the first or before END.\n";
    const std::string remark = "This line is a remark: no remark may stand on a line of its own between\n"
                               "          two sections; one may follow the values on a line of numbers.\n";
    struct Case {
        std::string file, line, note, solution;
    };
    const Case cases[] = {
        {File_With("", "TIP SHEAR\n1\n1 0 0\n\n"), "", blank, "Remove the blank line."},
        {File_With("", "TIP SHEAR\n1\n1 0 0\n   \n"), "", blank, "Remove the blank line."},
        {File_With("", "TIP SHEAR\n1\n1 0 0\n! tip shear above\n"), "! tip shear above", remark,
         "Remove the remark line."},
        {File_With("", "TIP SHEAR\n1\n1 0 0\n# SOIL LAYERS\n"), "# SOIL LAYERS", remark, "Remove the remark line."},
        {File_With("", "TIP SHEAR\n1\n1 0 0\n-- loads\n"), "-- loads", remark, "Remove the remark line."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Reset_All_Records();
        ASSERT_EQ(Read(c.file), Input_Error_Base + 99) << Report();
        EXPECT_TRUE(Has(Report(), test::Error_99_Text(c.line, 15) +
                                      "A keyword line that opens a section, or END, must stand here,\n"
                                      "          after the section TIP SHEAR (keyword line 12).\n          " +
                                      c.note + "          A keyword line may be:"))
            << Report();
        EXPECT_TRUE(Has(Report(), "\nSolution: " + c.solution + "\n")) << Report();
    }
    Reset_All_Records();
    ASSERT_EQ(Read(test::Five_Title_Lines + "\n" + File_With("", "")), Input_Error_Base + 99) << Report();
    EXPECT_TRUE(Has(Report(), "          " + blank + "          TITLE takes the five lines after its keyword line"))
        << Report();
    EXPECT_TRUE(Has(Report(), "\nSolution: Give TITLE exactly five lines (a blank line counts as one).\n"))
        << Report();
}

// The file is read in one unit system: a US file closed by a second OPTIONS
// section with "Units SI" read its feet as metres.
TEST_F(Look_Alike_Lines, SecondUnitSystemIsAnErrorNamingBothLines) {
    const std::string options = "OPTIONS\nUnits USCS\nEND OPTIONS\n";
    const std::string tip = "TIP SHEAR\n1\n1 0 0\n";
    struct Case {
        std::string text;
        int error;
        std::string names;
    };
    const Case cases[] = {
        {options + tip + "OPTIONS\nUnits SI\nEND OPTIONS\nEND\n", 99,
         "Line 8:  Units SI\n\nProblem:  The unit system of the file was chosen by \"Units USCS\" (line 2).\n"
         "          This line chooses another one.\n          It comes after the section TIP SHEAR (line 4) "
         "was read in it.\n"},
        {"OPTIONS\nUnits SI\nUnits USCS\nEND OPTIONS\nEND\n", 99,
         "Line 3:  Units USCS\n\nProblem:  The unit system of the file was chosen by \"Units SI\" (line 2).\n"
         "          This line chooses another one.\n          A file is read"},
        {options + tip + "OPTIONS\nUnits USCS\nEND OPTIONS\nEND\n", 99,
         "Line 8:  Units USCS\n\nProblem:  The unit system of the file was chosen by \"Units USCS\" (line 2).\n"
         "          This line comes after the section TIP SHEAR (line 4) was read in it.\n"},
        // The same line again before any section changes nothing.
        {"OPTIONS\n" + test::Required_Options + "Units USCS\nEND OPTIONS\nOPTIONS\nUnits USCS\nEND OPTIONS\n" + tip +
             "END\n",
         0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Reset_All_Records();
        Read(c.text);
        EXPECT_EQ(Run_Status.i_Error_Code, c.error == 0 ? 0 : Input_Error_Base + c.error) << Report();
        EXPECT_TRUE(Has(Report(), c.names)) << Report();
        if (c.error == 0) {
            EXPECT_EQ(Run_Options.IUNITS, 1);
        }
    }
}

// A line is read to its 256th character: text after it would be lost in
// silence, so it is an error naming the line and its length, but for the
// title, which keeps its first 256 characters, and for the lines of
// numbers, which are read whole.
TEST_F(Look_Alike_Lines, TextPastTheLineLengthIsAnError) {
    const std::string blanks(260, ' ');
    Read(File_With(blanks + "ComputeEIOnly NO\n", ""));
    EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + 44) << Report();
    EXPECT_TRUE(Has(Report(), "Problem:  Line 11 in the section OPTIONS is 276 bytes long; such a line\n"
                              "          is read to its byte 256, and it has text after it, from byte 261:\n"
                              "          \"ComputeEIOnly NO\"\n"))
        << Report();

    Reset_All_Records();
    Read(File_With("UseTipShear YES" + std::string(250, ' ') + "! a remark\n", ""));
    EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + 44) << Report();

    // Where a keyword line must stand the line is in no section: it is named
    // as the keyword line it is, or as the place of one.
    Reset_All_Records();
    Read(File_With("", "SOIL LAYERS" + blanks + "x\n"));
    EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + 44) << Report();
    EXPECT_TRUE(Has(Report(), "Problem:  Line 12 is 272 bytes long; such a line\n"
                              "          is read to its byte 256, and it has text after it, from byte 272:\n"
                              "          \"x\"\n"
                              "          It is the keyword line SOIL LAYERS with text after it, where a\n"
                              "          keyword line must stand alone.\n"
                              "Solution: Write the keyword line SOIL LAYERS alone on its line: remove the text\n"
                              "          after it.\n"))
        << Report();
    Reset_All_Records();
    Read(File_With("", blanks + "SOIL LAYERS\n"));
    EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + 44) << Report();
    EXPECT_TRUE(Has(Report(), "Problem:  Line 12 is 271 bytes long; such a line\n"
                              "          is read to its byte 256, and it has text after it, from byte 261:\n"
                              "          \"SOIL LAYERS\"\n"
                              "          It stands where a keyword line that opens a section, or END, must\n"
                              "          stand.\n"
                              "Solution: Shorten the line to 256 bytes: remove the blanks before its text, or the\n"))
        << Report();
    EXPECT_FALSE(Has(Report(), "section END")) << Report();

    // Blanks past the end lose nothing; a long title line is cut as ever; a
    // number line keeps its value whatever its length.
    Reset_All_Records();
    const std::string title = "TITLE\n" + std::string(300, 'T') + "\n\n\n\n\n";
    EXPECT_EQ(Read(title + File_With("UseTipShear YES" + blanks + "\n", "TIP SHEAR\n1\n" + blanks + "1 0 0\n")), 0)
        << Report();
    EXPECT_EQ(Run_Text_Tables.Problem_Title(1), std::string(256, 'T'));
    EXPECT_EQ(Run_Options.ib_UseTipShear, -1);
}

// The edge of the line: its byte 256 is read with it, text at its byte 257
// is past it. An option line with an x at byte 256 (and blanks after it)
// goes on after its option; with the x at byte 257 it is too long, and the
// message says where the text lost begins.
TEST_F(Look_Alike_Lines, Byte256IsInTheLineAndByte257PastIt) {
    const std::string option = "UseTipShear YES";
    const std::string at_256 = option + std::string(256 - option.size() - 1, ' ') + "x";
    const std::string at_257 = option + std::string(256 - option.size(), ' ') + "x";
    ASSERT_EQ(at_256.size(), 256u);
    ASSERT_EQ(at_257.size(), 257u);

    Read(File_With(at_256 + "    \n", ""));
    EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + 99) << Report();
    EXPECT_TRUE(Has(Report(), "x\",\n          begins with the option line \"UseTipShear YES\" and goes on after it.\n"))
        << Report();

    Reset_All_Records();
    Read(File_With(at_257 + "\n", ""));
    EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + 44) << Report();
    EXPECT_TRUE(Has(Report(), "Problem:  Line 11 in the section OPTIONS is 257 bytes long; such a line\n"
                              "          is read to its byte 256, and it has text after it, from byte 257:\n"
                              "          \"x\"\n"))
        << Report();
    EXPECT_EQ(Run_Options.ib_UseTipShear, 0);
}

// The rows of GROUPEFF are read only under "UsePYModifiers YES": written
// otherwise, that line is passed over and the first row is refused; the
// message names the option and the line passed over.
TEST_F(Look_Alike_Lines, BodyWithoutItsOptionNamesTheOptionAndTheLinePassedOver) {
    const std::string rows = "GROUPEFF\n2\n1 0.0 1.0 1.0\n2 10.0 1.0 1.0\n";
    Read(File_With("UsePYMultipliers YES\n", rows));
    EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + 99) << Report();
    EXPECT_TRUE(Has(Report(), "          The lines of the section GROUPEFF after its keyword line are\n"
                              "          read only under the option line UsePYModifiers YES, which the section\n"
                              "          OPTIONS does not give.\n"
                              "          Its line 11, \"UsePYMultipliers YES\", was passed over as no option\n"
                              "          (warning 320), and resembles it.\n"))
        << Report();
    EXPECT_TRUE(Has(Report(), "Solution: Write UsePYModifiers YES for line 11, or remove the section's lines.\n"))
        << Report();

    Reset_All_Records();
    Read(File_With("", "PILE PUSHOVER ANALYSIS DATA\n0\n"));
    EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + 99) << Report();
    EXPECT_TRUE(Has(Report(), "OPTIONS does not give: this is their first line.\n")) << Report();
    EXPECT_TRUE(Has(Report(), "Solution: Add ComputePushover YES to OPTIONS, or remove the section's lines.\n"))
        << Report();
}

// The profiles of LOADING are read only under "UseDistributedLoading ONE"
// or "ALL": written otherwise, that line is passed over and the count of the
// first profile is refused right after the load cases. The message names
// the option and the line passed over, as for a section's body; a count
// alone names the option too, while a row of a load case too many is left
// to the count of load cases.
TEST_F(Look_Alike_Lines, ProfileWithoutItsOptionNamesTheOptionAndTheLinePassedOver) {
    const std::string loading = "LOADING\n1\n1 1 100 0 0 1\n";
    const std::string profile = "2\n1 0 10\n2 10 0\n";
    const std::string note = "          The distributed load profiles of the section LOADING follow its load\n"
                             "          cases and are read only under the option line UseDistributedLoading\n"
                             "          ONE or ALL, which the section OPTIONS does not give: this line may be\n"
                             "          the count of points of the first profile.\n";
    struct Case {
        std::string option, lines, passed, solution;
    };
    const Case cases[] = {
        {"UseDistributedLoad ONE\n", loading + profile,
         "          Its line 11, \"UseDistributedLoad ONE\", was passed over as no option\n"
         "          (warning 320), and resembles UseDistributedLoading ONE.\n",
         "Write UseDistributedLoading ONE for line 11, or remove the profile."},
        {"DistributedLoading ALL\n", loading + profile,
         "          Its line 11, \"DistributedLoading ALL\", was passed over as no option\n"
         "          (warning 320), and resembles UseDistributedLoading ALL.\n",
         "Write UseDistributedLoading ALL for line 11, or remove the profile."},
        {"", loading + "0 ! no distributed load\n", "", "Add UseDistributedLoading ONE or ALL to OPTIONS, or drop the profile."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Reset_All_Records();
        ASSERT_EQ(Read(File_With(c.option, c.lines)), Input_Error_Base + 99) << Report();
        const int line = c.option.empty() ? 15 : 16;
        EXPECT_TRUE(Has(Report(), "Line " + std::to_string(line) + ":  ")) << Report();
        EXPECT_TRUE(Has(Report(), "          after the section LOADING (keyword line " + std::to_string(line - 3) +
                                      ").\n" + note + c.passed))
            << Report();
        // The count of load cases is named, its Solution is not given.
        EXPECT_TRUE(Has(Report(), "          The count of load cases on line " + std::to_string(line - 2) +
                                      " in the section LOADING is 1;\n"))
            << Report();
        EXPECT_TRUE(Has(Report(), "\nSolution: " + c.solution + "\n")) << Report();
    }
    // A row of a load case too many is no profile.
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("", loading + "2 1 100 0 0 1\n")), Input_Error_Base + 99) << Report();
    EXPECT_FALSE(Has(Report(), "UseDistributedLoading")) << Report();
    EXPECT_TRUE(Has(Report(), "\nSolution: Correct the line, or the count on line 13 if it asks for a row too few.\n"))
        << Report();
}

// Every body read only under an option line, given without it: the first
// line left unread is refused, and the message names the option line to
// write and, when one was passed over, the line of OPTIONS that resembles it.
// Without an option line the first keyword line is line 12.
TEST_F(Look_Alike_Lines, EveryBodyWithoutItsOptionNamesTheOption) {
    const std::string movements = "LOADING\n1\n1 1 100 0 0 1\nSOIL MOVEMENTS\n2\n1 0 1\n2 10 0\n";
    const std::string buckling = "PILE BUCKLING ANALYSIS DATA\n1\n20\n100\n0\n0.001\n0\n50000\n";
    const auto lines_of = [](const std::string& keyword) {
        return "          The lines of the section " + keyword + " after its keyword line are\n";
    };
    // The notes that name a single option line; its first row, or its first line.
    const auto under = [](const std::string& option, bool first) {
        return "          read only under the option line " + option + ", which the section\n" +
               "          OPTIONS does not give" + (first ? ": this is their first line.\n" : ".\n");
    };
    const std::string movement_note =
        lines_of("SOIL MOVEMENTS") +
        "          read only under the option line UseSoilMovement ONE or ALL, which the\n"
        "          section OPTIONS does not give: this is their first line.\n";
    const std::string buckling_note = lines_of("PILE BUCKLING ANALYSIS DATA") + under("ComputePileBuckling YES", true);
    struct Case {
        std::string options, sections;
        std::string after;  // the section and keyword line the refused line follows
        int line;           // of the refused line
        std::string note, solution;
    };
    const Case cases[] = {
        {"", "GROUPEFF\n2\n1 0 1 1\n2 10 1 1\n", "GROUPEFF (keyword line 12)", 14,
         lines_of("GROUPEFF") + under("UsePYModifiers YES", false),
         "Add UsePYModifiers YES to OPTIONS, or remove the section's lines."},
        {"", "GROUP EFFECT FACTORS\n2\n1 0 1 1\n2 10 1 1\n", "GROUP EFFECT FACTORS (keyword line 12)", 14,
         lines_of("GROUP EFFECT FACTORS") + under("UsePYModifiers YES", false),
         "Add UsePYModifiers YES to OPTIONS, or remove the section's lines."},
        {"", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5\n", "DEPTHS OF PRINTED P-Y CURVES (keyword line 12)", 13,
         lines_of("DEPTHS OF PRINTED P-Y CURVES") + under("PrintPYCurves YES", true),
         "Add PrintPYCurves YES to OPTIONS, or remove the section's lines."},
        {"", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n20\n2.0\n0.1\n1000\n",
         "PILE PUSHOVER ANALYSIS DATA (keyword line 12)", 13,
         lines_of("PILE PUSHOVER ANALYSIS DATA") + under("ComputePushover YES", true),
         "Add ComputePushover YES to OPTIONS, or remove the section's lines."},
        {"", buckling, "PILE BUCKLING ANALYSIS DATA (keyword line 12)", 13, buckling_note,
         "Add ComputePileBuckling YES to OPTIONS, or remove the section's lines."},
        {"", movements, "SOIL MOVEMENTS (keyword line 15)", 16, movement_note,
         "Add UseSoilMovement ONE or ALL to OPTIONS, or remove the section's lines."},
        {"UseSoilMovement NO\n", movements, "SOIL MOVEMENTS (keyword line 16)", 17, movement_note,
         "Add UseSoilMovement ONE or ALL to OPTIONS, or remove the section's lines."},
        {"", "LOADING\n1\n1 1 100 0 0 1\n2\n1 0 10\n2 10 0\n", "LOADING (keyword line 12)", 15,
         "          The distributed load profiles of the section LOADING follow its load\n"
         "          cases and are read only under the option line UseDistributedLoading\n"
         "          ONE or ALL, which the section OPTIONS does not give: this line may be\n"
         "          the count of points of the first profile.\n",
         "Add UseDistributedLoading ONE or ALL to OPTIONS, or drop the profile."},
        // A line of OPTIONS passed over that resembles the option line.
        {"UseSoilMove ONE\n", movements, "SOIL MOVEMENTS (keyword line 16)", 17,
         movement_note + "          Its line 11, \"UseSoilMove ONE\", was passed over as no option\n"
                         "          (warning 320), and resembles UseSoilMovement ONE.\n",
         "Write UseSoilMovement ONE for line 11, or remove the section's lines."},
        {"SoilMovements ALL\n", movements, "SOIL MOVEMENTS (keyword line 16)", 17,
         movement_note + "          Its line 11, \"SoilMovements ALL\", was passed over as no option\n"
                         "          (warning 320), and resembles UseSoilMovement ALL.\n",
         "Write UseSoilMovement ALL for line 11, or remove the section's lines."},
        {"ComputeBuckling YES\n", buckling, "PILE BUCKLING ANALYSIS DATA (keyword line 13)", 14,
         buckling_note + "          Its line 11, \"ComputeBuckling YES\", was passed over as no option\n"
                         "          (warning 320), and resembles it.\n",
         "Write ComputePileBuckling YES for line 11, or remove the section's lines."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options + c.sections);
        Reset_All_Records();
        ASSERT_EQ(Read(File_With(c.options, c.sections)), Input_Error_Base + 99) << Report();
        EXPECT_TRUE(Has(Report(), "\nLine " + std::to_string(c.line) + ":  ")) << Report();
        EXPECT_TRUE(Has(Report(), "          after the section " + c.after + ".\n" + c.note)) << Report();
        // No line passed over is named unless one resembles the option.
        EXPECT_EQ(Has(Report(), "was passed over as no option"), Has(c.note, "was passed over")) << Report();
        EXPECT_TRUE(Has(Report(), "\nSolution: " + c.solution + "\n")) << Report();
    }
}

}  // namespace
}  // namespace torvi
