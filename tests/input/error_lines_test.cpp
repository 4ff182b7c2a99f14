// Whole runs whose input holds one fault: the error names the line of the
// file that holds the value, in the report and in the runtime message file.
#include <gtest/gtest.h>

#include <string>

#include "engine/lgo.hpp"
#include "input/input_file_fixture.hpp"
#include "input/input_reader.hpp"

namespace torvi {
namespace {

using test::Read_File;

// Lines 1 to 17: tag, title, the required options; the given options from
// line 18, then END OPTIONS and the sections. A steel pipe 50 ft long in
// clay over sand, with one load case.
std::string Pile_File(const std::string& options, const std::string& sections,
                      const std::string& soil = "SOIL LAYERS\n2\n1 0 20\n60 500 0.02\n60 800 0.02\n"
                                                "5 20 50\n60 34 90\n60 34 90\n") {
    return "TORVIP8\n" + test::Five_Title_Lines + "OPTIONS\n" + test::Required_Options + options + "END OPTIONS\n" +
           "SECTIONS\n1\n1\n4\n50\n0\n24\n0.5\n36000\n29000000\n" + soil + "LOADING\n1\n1 1 20000 0 100000 1\n" +
           sections + "END\n";
}

// The pile of Pile_File with a micropile (type on line 22) for its pipe.
std::string Micropile_File() {
    std::string file = Pile_File("", "");
    const std::string pipe = "1\n4\n50\n0\n24\n0.5\n36000\n29000000\n";
    return file.replace(file.find(pipe), pipe.size(), "1\n14\n50\n0\n");
}

class Error_Lines : public test::Work_Folder_Test {
protected:
    int Run(const std::string& text) {
        Write_Standard_Run(text);
        return LGO(8008, 1);
    }
    std::string Report() const { return Read_File(Path("out.txt")); }
    std::string Messages() const { return Read_File(Path("msg.txt")); }
};

TEST_F(Error_Lines, EveryValueErrorNamesItsLine) {
    struct Case {
        const char* name;
        std::string file;
        int code;
        std::string says;  // in the report and in the message file
    };
    const Case cases[] = {
        // Cycles: line 19, the line after Loading CYCLIC; shown as written.
        {"cycles above 5000", Pile_File("Loading CYCLIC\n5000.5\n", ""), 128,
         "The number, 5000.5, is read from line 19 of the section OPTIONS, after Loading CYCLIC.\n"},
        {"cycles just below 2", Pile_File("Loading CYCLIC\n1.999\n", ""), 122,
         "loading was specified as            1 (must range from 2 to 5000).\n"
         "The number, 1.999, is read from line 19 of the section OPTIONS, after Loading CYCLIC.\n"},
        // The tip shear curve: point 3 on line 45.
        {"tip shear out of order", Pile_File("UseTipShear YES\n", "TIP SHEAR\n3\n1 0 0\n2 0.5 100\n3 0.4 120\n"), 150,
         "error at point 3 (line 45 in the section TIP SHEAR).\n"},
        {"tip shear displacement repeated",
         Pile_File("UseTipShear YES\n", "TIP SHEAR\n3\n1 0 0\n2 0.5 100\n3 0.5 120\n"), 150,
         "error at point 3 (line 45 in the section TIP SHEAR).\n"},
        // p-y output depths, sorted before they are checked: lines 43 and 44.
        {"p-y depth below the tip", Pile_File("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 60\n2 10\n"),
         130, "The depth 60 ft is given on line 43 of the section DEPTHS OF PRINTED P-Y CURVES.\n"},
        {"p-y depth above the ground", Pile_File("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10\n2 -2\n"),
         129, "The depth -2 ft is given on line 44 of the section DEPTHS OF PRINTED P-Y CURVES.\n"},
        // A sand without friction: its top line, 35.
        {"sand without friction", Pile_File("", "", "SOIL LAYERS\n2\n1 0 20\n60 500 0.02\n60 800 0.02\n"
                                                     "5 20 50\n60 0 90\n60 34 90\n"),
         108,
         "Problem:  Zero was input for the friction angle of soil layer 2 (Sand) at its top\n"
         "          in the section SOIL LAYERS (line 35, second item).\n"},
        // Soft clay cohesion, checked when the layer is read: lines 32 and 33.
        {"soft clay without cohesion", Pile_File("", "", "SOIL LAYERS\n2\n1 0 20\n60 0 0.02\n60 0 0.02\n"
                                                          "5 20 50\n60 34 90\n60 34 90\n"),
         112,
         "Problem:  The cohesion of soil layer 1 (SoftClay) in the section SOIL LAYERS is 0\n"
         "          at its top (line 32) and 0 at its bottom (line 33): zero within the layer.\n"},
        {"soft clay with J, negative cohesion", Pile_File("", "", "SOIL LAYERS\n2\n15 0 20\n60 500 0.02 0.5\n"
                                                                   "60 -5 0.02 0.5\n5 20 50\n60 34 90\n60 34 90\n"),
         171,
         "Problem:  The cohesion of soil layer 1 (SoftClyJ) in the section SOIL LAYERS is 500\n"
         "          at its top (line 32) and -5 at its bottom (line 33): negative within the layer.\n"},
        // The rock type of massive rock stands on the layer's top line, 35.
        {"massive rock type outside the table",
         Pile_File("", "", "SOIL LAYERS\n2\n1 0 20\n60 500 0.02\n60 800 0.02\n"
                           "16 20 50\n150 1000 99 0.25 50 1000000 0\n150 1000 99 0.25 50 1000000 0\n"),
         180, "Problem:  The rock type 99 of massive rock layer 2 (line 35) is not a rock type of the Hoek-Brown table.\n"},
        // An option that asks for a section the file does not give: its line, 18.
        {"tip shear without its curve", Pile_File("UseTipShear YES\n", ""), 142,
         "Problem:  The option line UseTipShear YES in the section OPTIONS (line 18)\n"
         "          asks for the points of the section TIP SHEAR,\n"},
        // The soil ends above the tip: the last layer's depths on line 34, the
        // pipe's length on line 23, both in feet as given.
        {"soil ending above the tip", Pile_File("", "", "SOIL LAYERS\n2\n1 0 20\n60 500 0.02\n60 800 0.02\n"
                                                         "5 20 45\n60 34 90\n60 34 90\n"),
         118,
         "Problem: The depth at the bottom of the lowermost soil layer is   4.5000E+01 ft\n"
         "         This depth is higher than the tip of the pile at   5.0000E+01 ft.\n"
         "         The bottom is that of soil layer 2 in the section SOIL LAYERS (line 34);\n"
         "         the tip ends the last section given in the section SECTIONS (line 23).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.file), c.code);
        EXPECT_NE(Report().find(c.says), std::string::npos) << Report();
        EXPECT_NE(Messages().find(c.says), std::string::npos) << Messages();
    }
}

// Wherever a message quotes the input, a space that is no blank, a
// character that shows as nothing and a control character are written as
// escapes: invisible in the report, they would leave a line that looks right
// and is refused. The tab and all other text stay as they are, bytes of no
// UTF-8 sequence too (a file in a one-byte code page shows its accents).
TEST_F(Error_Lines, QuotedInputShowsUnseenAndControlCharactersEscaped) {
    const std::pair<std::string, std::string> texts[] = {
        {"a\u00A0b\u200Bc\uFEFF", "a<U+00A0>b<U+200B>c<U+FEFF>"},
        {std::string("x\x1b[1m\x7f") + '\0' + "\r", "x\\x1b[1m\\x7f\\x00\\x0d"},
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},
        {"tab\there, for\u00E9, for\xe9, \u2014", "tab\there, for\u00E9, for\xe9, \u2014"},
    };
    for (const auto& [raw, shown] : texts) EXPECT_EQ(Shown_Input_Text(raw), shown);

    const std::string file = Pile_File("", "");
    const struct {
        const char* name;
        std::string from, to;
        int code;
        std::string says;
    } cases[] = {
        {"a keyword line", "SOIL LAYERS\n", "SOIL\u00A0LAYERS\n", 199, "\nLine 29:  SOIL<U+00A0>LAYERS\n"},
        {"a keyword line with an escape", "SOIL LAYERS\n", "SOIL LAYERS\x1b\n", 199, "\nLine 29:  SOIL LAYERS\\x1b\n"},
        {"a number", "60 500 0.02\n", "60\u00A0500 0.02\n", 191,
         "where line 32 has \"60<U+00A0>500\":\n          60<U+00A0>500 0.02\n"},
        {"the file tag", "TORVIP8\n", "\u2060TORVIP8\n", 193, "its first item is \"<U+2060>TORV\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = file;
        text.replace(text.find(c.from), c.from.size(), c.to);
        EXPECT_EQ(Run(text), c.code);
        EXPECT_NE(Report().find(c.says), std::string::npos) << Report();
        EXPECT_NE(Messages().find(c.says), std::string::npos) << Messages();
    }
}

// A count that asks for more rows than follow is named with its line, where
// the reading breaks on the next keyword line or at the end of the file.
TEST_F(Error_Lines, ShortCountedBlockNamesItsCount) {
    std::string two_cases = Pile_File("", "");
    two_cases.replace(two_cases.find("LOADING\n1\n"), 10, "LOADING\n2\n");
    EXPECT_EQ(Run(two_cases), 191);
    const std::string loading = "where line 40 has \"END\":\n          END\n"
                                "          The count on line 38 in the section LOADING asks for 2 load cases;\n"
                                "          1 of them was read before line 40, which opens a section or ends the data.\n"
                                "Solution: Correct the count on line 38, or give the rows it asks for.\n";
    EXPECT_NE(Report().find(loading), std::string::npos) << Report();
    EXPECT_NE(Messages().find(loading), std::string::npos) << Messages();

    // Nested counts: the innermost open one is named (the points of the tip
    // shear curve, lines 41 to 43), here at the end of the file.
    std::string cut = Pile_File("", "TIP SHEAR\n3\n1 0 0\n");
    cut.resize(cut.size() - 4);  // no END line
    EXPECT_EQ(Run(cut), 190);
    EXPECT_NE(Report().find("          The count on line 41 in the section TIP SHEAR asks for 3 points of the tip shear "
                            "curve;\n          1 of them was read before the end of the file.\n"),
              std::string::npos)
        << Report();

    // A count of load cases one too many takes its last case from the lines
    // of the distributed load profile after the cases (lines 41 to 43): the
    // block names that count, the row and the lines that completed it,
    // whether the reading then breaks inside the profile's points or on its
    // count.
    const std::string ran_on = "          Line 44 comes right after the rows of the count on line 39 in the\n"
                               "          section LOADING, which asks for 2 load cases: its row 2 began on\n"
                               "          line 41 and was completed from lines 42 to 43. A count that asks for\n"
                               "          a row more than the file gives has that row completed from the lines\n"
                               "          after the rows, and reads the lines after them out of place.\n";
    std::string one_too_many = Pile_File("UseDistributedLoading ONE\n", "2\n1 0 0\n2 10 5\n3 20 0\n");
    one_too_many.replace(one_too_many.find("LOADING\n1\n"), 10, "LOADING\n2\n");
    EXPECT_EQ(Run(one_too_many), 191);
    for (const std::string& text : {Report(), Messages()})
        EXPECT_NE(text.find("          0 of them were read before line 45, which opens a section or ends the data.\n" +
                            ran_on +
                            "Solution: Correct the count on line 39 if it asks for a row too many;\n"
                            "          else correct the count on line 44, or give the rows it asks for.\n"),
                  std::string::npos)
            << text;
    one_too_many = Pile_File("UseDistributedLoading ONE\n", "2\n1 0 100\n2 10 100\n");
    one_too_many.replace(one_too_many.find("LOADING\n1\n"), 10, "LOADING\n2\n");
    EXPECT_EQ(Run(one_too_many), 191);
    EXPECT_NE(Report().find("where line 44 has \"END\":\n          END\n" + ran_on +
                            "Solution: Correct the count on line 39 if it asks for a row too many.\n"),
              std::string::npos)
        << Report();

    // A wrong value inside the rows is no count fault: the block says nothing of it.
    std::string typo = Pile_File("", "");
    typo.replace(typo.find("1 1 20000"), 9, "1 1 2OOOO");
    EXPECT_EQ(Run(typo), 191);
    EXPECT_EQ(Report().find("The count on line"), std::string::npos);
}

// A count that asks for fewer rows than follow: the first row too many is
// refused where it stands, and the block names the count and its line (and
// every count whose rows end there, the outer first). Pile_File's lines: its
// section SECTIONS from line 19, SOIL LAYERS from 29, LOADING from 37 and the
// further sections from 40, each one later per option line.
TEST_F(Error_Lines, LongCountedBlockNamesItsCount) {
    struct Case {
        const char* name;
        std::string file;
        int code;
        std::string note;      // the lines that name the counts
        std::string solution;  // the counts' lines
        bool lrfd = false;     // an LRFD block: in the report alone, its lines without margin
    };
    const std::string load = "LOADING\n1\n1 1 20000 0 100000 1\n";
    auto with_loading = [&](const std::string& options, const std::string& loading, const std::string& sections = "") {
        std::string f = Pile_File(options, sections);
        return f.replace(f.find(load), load.size(), loading);
    };
    auto with_sections = [](const std::string& sections) {
        std::string f = Pile_File("", "");
        const std::string pipe = "SECTIONS\n1\n1\n4\n50\n0\n24\n0.5\n36000\n29000000\n";
        return f.replace(f.find(pipe), pipe.size(), sections);
    };
    const std::string lrfd_combination = "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n"
                                         "Strength I\n";
    const std::string one_more = " comes after all the rows it asks for, and may be one row more.\n";
    const Case cases[] = {
        {"load cases", with_loading("", load + "2 1 20000 0 100000 1\n"), 199,
         "The count of load cases on line 38 in the section LOADING is 1;\n          line 40" + one_more, "38"},
        {"soil layers",
         Pile_File("", "", "SOIL LAYERS\n1\n1 0 20\n60 500 0.02\n60 800 0.02\n5 20 50\n60 34 90\n60 34 90\n"), 199,
         "The count of soil layers on line 30 in the section SOIL LAYERS is 1;\n          line 34" + one_more, "30"},
        {"pile sections",
         with_sections("SECTIONS\n1\n1\n4\n25\n0\n24\n0.5\n36000\n29000000\n2\n4\n25\n0\n24\n0.5\n36000\n29000000\n"),
         199, "The count of pile sections on line 20 in the section SECTIONS is 1;\n          line 29" + one_more, "20"},
        {"points of the tip shear curve", Pile_File("UseTipShear YES\n", "TIP SHEAR\n2\n1 0 0\n2 0.5 100\n3 1 120\n"),
         199,
         "The count of points of the tip shear curve\n          on line 42 in the section TIP SHEAR is 2;\n"
         "          line 45" + one_more,
         "42"},
        {"no point of the tip shear curve", Pile_File("UseTipShear YES\n", "TIP SHEAR\n0\n1 0 0\n"), 199,
         "The count of points of the tip shear curve\n          on line 42 in the section TIP SHEAR is 0;\n"
         "          line 43" + one_more,
         "42"},
        {"p-y multiplier rows",
         Pile_File("UsePYModifiers YES\n", "GROUPEFF\n2\n1 0 1 1\n2 20 0.8 1\n3 40 0.6 1\n"), 199,
         "The count of p-y multiplier rows\n          on line 42 in the section GROUPEFF is 2;\n          line 45" +
             one_more,
         "42"},
        {"p-y output depths", Pile_File("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10\n2 20\n"), 199,
         "The count of output depths\n          on line 42 in the section DEPTHS OF PRINTED P-Y CURVES is 1;\n"
         "          line 44" + one_more,
         "42"},
        {"points of the distributed load",
         with_loading("UseDistributedLoading ONE\n", load + "2\n1 0 10\n2 10 5\n3 20 0\n"), 199,
         "The count of points of the distributed load profile for all load cases\n"
         "          on line 41 in the section LOADING is 2;\n          line 44" + one_more,
         "41"},
        {"no point of the distributed load", with_loading("UseDistributedLoading ONE\n", load + "0\n1 0 10\n"), 199,
         "The count of points of the distributed load profile for all load cases\n"
         "          on line 41 in the section LOADING is 0;\n          line 42" + one_more,
         "41"},
        {"points of the distributed load of a case",
         with_loading("UseDistributedLoading ALL\n",
                      "LOADING\n2\n1 1 20000 0 100000 1\n2 1 20000 0 100000 1\n0\n2\n1 0 10\n2 10 5\n3 20 0\n"),
         199,
         "The count of points of the distributed load profile of load case 2\n"
         "          on line 43 in the section LOADING is 2;\n          line 46" + one_more,
         "43"},
        {"soil movement points",
         Pile_File("UseSoilMovement ONE\n", "SOIL MOVEMENTS\n2\n1 0 0.5\n2 10 0\n3 20 0\n"), 199,
         "The count of soil movement points\n          on line 42 in the section SOIL MOVEMENTS is 2;\n"
         "          line 45" + one_more,
         "42"},
        {"axial thrust loads", with_loading("ComputeEIOnly YES\n", "AXIAL THRUST LOADS\n1\n1 100000\n2 200000\n"),
         199,
         "The count of axial thrust loads\n          on line 39 in the section AXIAL THRUST LOADS is 1;\n"
         "          line 41" + one_more,
         "39"},
        {"LRFD loads",
         with_loading("UseLRFD YES\n",
                      "LRFD LOADS\n1\n1 1 20000 0 100000 0\n2 2 20000 0 100000 0\n" + lrfd_combination),
         199, "The count of LRFD loads on line 39 in the section LRFD LOADS is 1;\n          line 41" + one_more,
         "39"},
        // Two lines to a combination: its factors and its name.
        {"LRFD load combinations",
         with_loading("UseLRFD YES\n", "LRFD LOADS\n1\n1 1 20000 0 100000 0\n" + lrfd_combination +
                                           "2 1.25 0 0 0 1 0 0 0 0 0 0 0 0 0.9 0.9\nStrength III\n"),
         199,
         "The count of LRFD load combinations\n          on line 42 in the section LRFD FACTORS AND CASES is 1;\n"
         "          line 45" + one_more,
         "42"},
        // Counts inside counts, whose rows all end on one line.
        {"points of an LRFD distributed load",
         with_loading("UseLRFD YES\n", "LRFD LOADS\n1\n1 1 20000 0 100000 2\n1 0 10\n2 10 0\n3 20 0\n" +
                                           lrfd_combination),
         199,
         "The count of LRFD loads on line 39 in the section LRFD LOADS is 1;\n"
         "          the count of points of the distributed load of LRFD load group 1\n"
         "          on line 40 in the section LRFD LOADS is 2;\n"
         "          line 43 comes after all the rows they ask for, and may be one row more.\n",
         "39 or 40"},
        {"points of a user bending curve",
         with_sections("SECTIONS\n1\n1\n13\n50\n0\n24\n1\n0\n2\n1E6\n2E10\n3E6\n1.8E10\n4E6\n1.7E10\n"), 199,
         "The count of pile sections on line 20 in the section SECTIONS is 1;\n"
         "          the count of user curves of Section 1\n          on line 26 in the section SECTIONS is 1;\n"
         "          the count of points of user curve 1 of Section 1\n          on line 28 in the section SECTIONS is 2;\n"
         "          line 33 comes after all the rows they ask for, and may be one row more.\n",
         "20, 26 or 28"},
        // Inside a section: the row too many stands where the bar lines begin.
        {"points of a concrete curve",
         with_sections("SECTIONS\n1\n1\n1\n50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
                       "Input stress-strain curve for concrete\n3\n1 0 0\n2 0.001 3000\n3 0.003 4000\n4 0.004 3900\n"
                       "No rebar\n"),
         195,
         "The count of points of the concrete stress-strain curve of Section 1\n"
         "          on line 30 in the section SECTIONS is 3;\n          line 34" + one_more,
         "30"},
        // The row too many where the next section or load group begins.
        {"bars of a section before the next",
         with_sections("SECTIONS\n2\n1\n0\n25\n0\n24\n24\n4000\n0.75\nUse default concrete tensile strength\n"
                       "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
                       "Rebar in noncircular pattern\n60000\n29000000\n2\n1 8 1.0 0.79 0 8\n2 8 1.0 0.79 0 -8\n"
                       "3 8 1.0 0.79 8 0\n2\n4\n25\n0\n24\n0.5\n36000\n29000000\n"),
         199,
         "The count of bars of Section 1\n          on line 35 in the section SECTIONS is 2;\n          line 38" +
             one_more,
         "35"},
        {"points of an LRFD distributed load before the next group",
         with_loading("UseLRFD YES\n", "LRFD LOADS\n2\n1 1 20000 0 100000 2\n1 0 10\n2 10 0\n3 20 0\n"
                                           "2 2 20000 0 100000 0\n" +
                                           lrfd_combination),
         197,
         "The count of points of the distributed load of LRFD load group 1\n"
         "on line 40 in the section LRFD LOADS is 2;\nline 43" +
             one_more,
         "40", true},
        // Rows followed by a closing line: the row too many pushes it onto
        // the line after the section.
        {"pushover deflections",
         Pile_File("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n2\n0.5\n1\n1.5\n100000\n"), 199,
         "The count of pushover deflections\n          on line 44 in the section PILE PUSHOVER ANALYSIS DATA is 2;\n"
         "          its rows end on line 46: a row more would push the lines after them\n"
         "          down to line 48.\n",
         "44"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.file), c.code);
        const std::string solution =
            "Solution: Correct the line, or the count on line " + c.solution + " if it asks for a row too few.\n";
        for (const std::string& text : {Report(), Messages()}) {
            if (c.lrfd && text != Report()) continue;
            EXPECT_NE(text.find((c.lrfd ? "\n" : "\n          ") + c.note), std::string::npos) << text;
            EXPECT_NE(text.find(solution), std::string::npos) << text;
        }
    }

    // A misspelt keyword after the rows is no row: no count is named.
    std::string misspelt = Pile_File("", "");
    misspelt.replace(misspelt.find("END\n"), 4, "LOADNG\nEND\n");
    EXPECT_EQ(Run(misspelt), 199);
    EXPECT_EQ(Report().find("The count of"), std::string::npos);
    EXPECT_NE(Report().find("Solution: Write the line exactly as LOADING.\n"), std::string::npos);
}

// A soft clay with no cohesion at its top alone is accepted: the curves
// there are zero, and the cohesion grows below.
TEST_F(Error_Lines, SoftClayWithZeroCohesionAtItsTopRuns) {
    EXPECT_EQ(Run(Pile_File("", "", "SOIL LAYERS\n2\n1 0 20\n60 0 0.02\n60 800 0.02\n"
                                    "5 20 50\n60 34 90\n60 34 90\n")),
              0)
        << Report();
}

// 2 and 5000 cycles are the ends of the range, and are accepted.
TEST_F(Error_Lines, TwoAndFiveThousandCyclesRun) {
    for (const char* cycles : {"2", "5000"}) {
        SCOPED_TRACE(cycles);
        EXPECT_EQ(Run(Pile_File("Loading CYCLIC\n" + std::string(cycles) + "\n", "")), 0) << Report();
    }
}

// A layer whose top misses the bottom of the layer above by less than the
// tolerance (1/10000 of the depth) is joined to it: the run is the run of
// the joined layers, report for report. The node at 20 ft, on the interface,
// once took the friction angle of the clay above, 0, and ended with input
// error 8.
TEST_F(Error_Lines, LayersApartByLessThanTheToleranceAreJoined) {
    const std::string joined = Pile_File("", "");
    ASSERT_EQ(Run(joined), 0) << Report();
    const std::string joined_report = Report();
    for (const char* top : {"20.0019", "19.9981"}) {
        SCOPED_TRACE(top);
        std::string apart = joined;
        apart.replace(apart.find("5 20 50"), 7, std::string("5 ") + top + " 50");
        EXPECT_EQ(Run(apart), 0) << Report();
        EXPECT_EQ(Report(), joined_report);
    }
}

// Each message says where the reader was, what may stand there and how to
// mend it: its problem and its Solution line, in both files.
TEST_F(Error_Lines, MessagesLeadToTheFix) {
    struct Case {
        const char* name;
        std::string file;
        int code;
        std::string problem;
        std::string solution;
    };
    const std::string body = Pile_File("", "").substr(std::string("TORVIP8\n" + test::Five_Title_Lines).size());
    const std::string options_si = "OPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
                                   "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nEND OPTIONS\n";
    const std::string pile_si = "SECTIONS\n1\n1\n4\n15\n0\n610\n12.7\n248000\n200000000\n"
                                "SOIL LAYERS\n1\n5 0 15\n10 34 0\n10 34 0\nLOADING\n1\n1 1 50 0 100 1\nEND\n";
    const Case cases[] = {
        // A title of four lines: OPTIONS is taken as its fifth, "Units USCS" meets the keyword test.
        {"title of four lines", "TORVIP8\nTITLE\n1\n2\n3\n4\n" + body, 199,
         "Line 8:  Units USCS\n\nProblem:  A keyword line that opens a section, or END, "
         "must stand here,\n          after the section TITLE (keyword line 2).\n"
         "          TITLE takes the five lines after its keyword line, here lines 3 to 7.\n",
         "Solution: Give TITLE exactly five lines (a blank line counts as one).\n"},
        {"title of six lines", "TORVIP8\nTITLE\n1\n2\n3\n4\n5\n\n" + body, 199,
         "Line 8:\n\nProblem:  A keyword line that opens a section, or END, must stand here,\n"
         "          after the section TITLE (keyword line 2).\n",
         "Solution: Give TITLE exactly five lines (a blank line counts as one).\n"},
        {"design code in lower case", Pile_File("ComputeInteraction YES\naci318\n", ""), 199, "Line 19:  aci318",
         "Problem:  In the section OPTIONS, the line after ComputeInteraction YES\n"
         "          (line 18) names the design code: AASHTO, ACI318 or Eurocode2.\n"
         "          The case of the letters counts.\n"
         "Solution: Write one of these codes on the line after ComputeInteraction YES.\n"},
        {"unknown soil model", Pile_File("", "", "SOIL LAYERS\n1\n19 0 50\n"), 199, "Line 31:  19 0 50",
         "Problem:  In the section SOIL LAYERS, the layer line of soil layer 1 begins with\n"
         "          its soil model code, a whole number from 1 to 18, then the depths\n"
         "          of its top and bottom.\n"
         "Solution: Give the layer a soil model code from the table of soil models.\n"},
        // The SI file is not judged in US units when its Units line is missing.
        {"SI file without its Units line",
         "TORVIP8\n" + test::Five_Title_Lines + options_si.substr(0, 8) + options_si.substr(17) + pile_si, 176,
         "Problem:  The section OPTIONS of the input data file has given no unit system\n"
         "          (Units USCS or Units SI) before the section SECTIONS (line 18),\n",
         "Solution: Add the line Units USCS or Units SI between OPTIONS and END OPTIONS,\n"},
        {"micropile", Micropile_File(), 126,
         "Problem:  Section 1 in the section SECTIONS is a micropile (type 14, line 22).\n"
         "          This program has no cross-section for a micropile: its input holds a\n",
         "Solution: Describe the micropile by its cross-section: a steel pipe (type 4), a\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.file), c.code);
        for (const std::string& text : {Report(), Messages()}) {
            EXPECT_NE(text.find(c.problem), std::string::npos) << text;
            EXPECT_NE(text.find(c.solution), std::string::npos) << text;
        }
    }
    // Input error 28 leaves the echo whole, and the message file says so.
    EXPECT_EQ(Run(Pile_File("Loading CYCLIC\n6000\n", "")), 128);
    const std::string messages = Messages();
    EXPECT_LT(messages.find("**** Input Data Error No. 28 ****"), messages.find("Output of input data completed"));
    EXPECT_NE(messages.find("Output of input data completed"), std::string::npos) << messages;
}

}  // namespace
}  // namespace torvi
