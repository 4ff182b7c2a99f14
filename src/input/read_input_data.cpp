#include "input/read_input_data.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/constants.hpp"
#include "engine/model/input_line_marks.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"
#include "input/line_resemblance.hpp"
#include "input/read_loading.hpp"
#include "input/read_lrfd.hpp"
#include "input/read_options.hpp"
#include "input/read_pile_extras.hpp"
#include "input/read_sections.hpp"
#include "input/read_soil_layers.hpp"
#include "input/read_special_controls.hpp"

namespace torvi {

namespace {

using Section_Reader = void (*)();

struct Section_Keyword {
    const char* keyword;
    Section_Reader reader;
};

// In the order in which a keyword line is tested; the first equal one wins.
constexpr Section_Keyword Input_Section_Keywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_PY_Multipliers},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_PY_Multipliers},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
};

// Keyword lines compare whole: trailing blanks do not count, anything else
// (leading blanks, case, a tab) does.
Section_Reader Reader_Of(const std::string& input_line) {
    const std::string key = Trim_Right(input_line);
    for (const auto& k : Input_Section_Keywords)
        if (key == k.keyword) return k.reader;
    return nullptr;
}

bool At_End_Of_File() {
    const auto& in = Input_Data_Unit();
    return in.next_line >= in.lines.size();
}

// Input error 42 on an option line that asks for data the file does not give.
bool Refuse_Option_Without_Data(bool missing, const char* option, const std::string& data) {
    if (!missing) return true;
    const int line = Option_Line_Number(option);
    Raise_Input_Error(Input_Error_Missing_Section,
                      {"Problem:  The option line " + std::string(option) + " in the section OPTIONS" + Line_Note(line),
                       "          asks for " + data + ",",
                       "          which the file does not give after it: the option would do nothing.",
                       "Solution: Add the section after the section OPTIONS, or remove the option line."});
    return false;
}

// A switched-on option whose section is missing (or left unread, since its
// body is read only under the option) would run as if it were off. Only a
// pile run acts on them.
bool Check_Options_Have_Their_Data() {
    const auto& o = Run_Options;
    if (o.i_Analysis_Type == o.i_Analysis_EI_Only) return true;
    const auto& soil = Soil_Movement_Data;
    bool movement_missing = Is_True(o.ib_UseSoilMovementOne) && soil.Num_Soil_Movement_Points(0) < 2;
    if (Is_True(o.ib_UseSoilMovementAll))
        for (int k = 1; k <= std::min(Pile_Head_Loading.NumLoadCases, MaxLoadCases); ++k)
            movement_missing = movement_missing || soil.Num_Soil_Movement_Points(k) < 2;
    const char* movement_option = Is_True(o.ib_UseSoilMovementAll) ? "UseSoilMovement ALL" : "UseSoilMovement ONE";
    return Refuse_Option_Without_Data(Is_True(o.ib_UsePYModifiers) && PY_Multiplier_Table.Num_PY_Multipliers < 2,
                                      "UsePYModifiers YES", "the rows of the section GROUPEFF") &&
           Refuse_Option_Without_Data(PY_Output_Depth_Data.i_PrintPYCurves > 0 &&
                                          PY_Output_Depth_Data.Num_PY_Output_Depths < 1,
                                      "PrintPYCurves YES", "the section DEPTHS OF PRINTED P-Y CURVES") &&
           Refuse_Option_Without_Data(Is_True(o.ib_ComputeKmatrix) && Pile_Head_Stiffness_Control.NumKPoints < 1,
                                      "ComputeKmatrix YES", "the section FOUNDATION STIFFNESS") &&
           Refuse_Option_Without_Data(Is_True(o.ib_ComputePushover) && Pushover_Control.NumPushoverPoints < 1,
                                      "ComputePushover YES", "the section PILE PUSHOVER ANALYSIS DATA") &&
           Refuse_Option_Without_Data(Is_True(o.ib_ComputePileBuckling) && Buckling_Control.NumBucklingLoads < 2,
                                      "ComputePileBuckling YES", "the section PILE BUCKLING ANALYSIS DATA") &&
           Refuse_Option_Without_Data(movement_missing, movement_option, "the profiles of the section SOIL MOVEMENTS") &&
           Refuse_Option_Without_Data(Is_True(o.ib_UseTipShear) && Tip_Shear_Data.Num_Tip_Shear_Points < 1,
                                      "UseTipShear YES", "the points of the section TIP SHEAR");
}

// Where a keyword line was expected: after the file tag or after the last
// section read. TITLE is told apart: a title of more or fewer than five lines
// puts a title line, or the next keyword line, where a keyword must come.
Unrecognized_Line_Context Keyword_Line_Context(const std::string& last_keyword, int last_line) {
    Unrecognized_Line_Context c;
    const std::string after = last_keyword.empty()
                                  ? "after the file tag, first of all."
                                  : "after the section " + last_keyword + " (keyword line " +
                                        std::to_string(last_line) + ").";
    c.problem.push_back("A keyword line that opens a section, or END, must stand here,");
    c.problem.push_back(after);
    // The rows of a count in the section just read, followed by its closing
    // lines, may have pushed them down onto this line.
    c.count_note_at = c.problem.size();
    c.rows_end_from = last_line + 1;
    if (last_keyword == "TITLE")
        c.problem.push_back("TITLE takes the five lines after its keyword line, here lines " +
                            std::to_string(last_line + 1) + " to " + std::to_string(last_line + 5) + ".");
    for (auto& l : Listed_Lines("A keyword line may be:", Input_Section_Keyword_Lines()))
        c.problem.push_back(std::move(l));
    c.solution = last_keyword == "TITLE" ? "Give TITLE exactly five lines (a blank line counts as one)."
                 : last_keyword.empty()
                     ? "Begin the data with a keyword line, TITLE or OPTIONS first."
                     : "Correct the line, or the number of lines of the section " + last_keyword + " above it.";
    return c;
}

const std::vector<Compared_Text>& Compared_Keyword_Lines() {
    static const std::vector<std::string> keywords = Input_Section_Keyword_Lines();
    static const std::vector<Compared_Text> compared = [] {
        std::vector<Compared_Text> all;
        for (const std::string& k : keywords) all.push_back({k, Compared(Characters_Of(k))});
        return all;
    }();
    return compared;
}

// A line that holds nothing, or whose first character is a mark that opens
// a remark ("! soil profile", "# loads", "-- pushover"): neither can be a
// keyword line mistyped, and the fix is to remove it.
enum class Idle_Line { None, Blank, Remark };

Idle_Line Idle_Line_Kind(const std::string& line) {
    const std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos) return Idle_Line::Blank;
    const char c = line[b];
    if (std::string_view("!#*%;/'\"").find(c) != std::string_view::npos || line.compare(b, 2, "--") == 0)
        return Idle_Line::Remark;
    return Idle_Line::None;
}

// A blank line or a remark where a keyword line must stand: the message says
// that none may stand there. False for any other line.
bool Add_Idle_Line(Unrecognized_Line_Context& c, const std::string& line, const std::string& last_keyword) {
    const Idle_Line kind = Idle_Line_Kind(line);
    if (kind == Idle_Line::None) return false;
    const std::vector<std::string> lines =
        kind == Idle_Line::Blank
            ? std::vector<std::string>{"This line is blank: no blank line may stand between two sections, nor",
                                       "before the first or before END."}
            : std::vector<std::string>{"This line is a remark: no remark may stand on a line of its own between",
                                       "two sections; one may follow the values on a line of numbers."};
    c.problem.insert(c.problem.begin() + 2, lines.begin(), lines.end());
    c.count_note_at += lines.size();
    // Where TITLE was read, the line may be a sixth title line.
    if (last_keyword != "TITLE")
        c.solution = kind == Idle_Line::Blank ? "Remove the blank line." : "Remove the remark line.";
    return true;
}

// A line that resembles a keyword line (see Resembled_Lines), as written or
// with its digits and rn read as the letters they look like, was meant to be
// it: the message names it and says how the line differs, and the Solution
// is to write it so. The line then is quoted with letters outside ASCII as
// <U+0421>. False when the line resembles none.
bool Add_Resembled_Keyword(Unrecognized_Line_Context& c, std::string& quoted, const std::string& last_keyword) {
    const std::string text = Trim_Right(quoted);  // the characters point into it
    const auto characters = Characters_Of(text);
    const Compared_Line compared = Compared(characters);
    std::vector<Letter_Read> read;
    const Near_Miss miss = Resembled_As_Written_Or_Read(characters, compared, Compared_Keyword_Lines(), read);
    if (miss.kind == Resemblance::None) return false;
    // A title of six lines puts free text here: only a line that is a
    // keyword but for its case, blanks or two characters was meant to be one.
    if (last_keyword == "TITLE" && miss.kind != Resemblance::Case_Or_Blanks && miss.kind != Resemblance::Near)
        return false;
    // END OPTIONS where a keyword line must stand closes no section: it is
    // no END mistyped.
    if (compared.form == U"ENDOPTIONS") return false;
    const std::string keyword(miss.lines.front());
    const bool one = miss.lines.size() == 1;
    std::vector<std::string> lines;
    if (one) {
        lines.push_back(miss.kind == Resemblance::Goes_On
                            ? "This line begins with the keyword line " + keyword + " and goes on after it:"
                            : "This line resembles the keyword line " + keyword + ":");
    } else {
        lines = Listed_Lines("This line resembles the keyword line",
                             std::vector<std::string>(miss.lines.begin(), miss.lines.end()));
        lines.back().back() = ':';
    }
    const std::string aside = ", letter case and blanks aside.";
    switch (miss.kind) {
        case Resemblance::Case_Or_Blanks:
            for (auto& l : Differences(characters, keyword, read)) lines.push_back(std::move(l));
            read.clear();
            break;
        case Resemblance::Goes_On:
            lines.emplace_back("a keyword line stands alone, and the section's lines follow it.");
            break;
        case Resemblance::Beginning:
            lines.push_back(one ? "it is only the beginning of it" + aside
                                : "it is only the beginning of each of them" + aside);
            break;
        case Resemblance::Near: {
            const std::string counted = miss.distance == 1 ? "one character" : "two characters";
            lines.push_back(one ? "it differs from it in " + counted + aside
                                : "it differs from each of them in " + counted + aside);
            break;
        }
        default: {
            const std::string word(keyword.substr(0, keyword.find(' ')));
            lines.push_back((one ? "it begins with its first word, " : "it begins with their first word, ") + word +
                            ", letter case aside.");
        }
    }
    for (auto& l : Letters_Read_Note(characters, read)) lines.push_back(std::move(l));
    lines.emplace_back("Keyword lines are matched exactly, blanks at the end of the line aside.");
    c.problem.insert(c.problem.begin() + 2, lines.begin(), lines.end());
    c.count_note_at += lines.size();
    c.solution = !one                                ? "Write the line exactly as the keyword line it stands for."
                 : miss.kind == Resemblance::Goes_On ? "Write the line as " + keyword + " alone."
                                                     : "Write the line exactly as " + keyword + ".";
    if (!Shown_Characters(characters, false).empty()) quoted = Shown_With_Code_Points(quoted);
    return true;
}

// The sections whose body is read only under an option line: with the
// option off the body is left unread, and its first line meets the keyword
// test. SOIL MOVEMENTS is read under either of two lines; the message names
// them as one.
struct Body_Under_Option {
    const char* keyword;
    const char* named;
    std::array<const char*, 2> options;
    bool (*off)();
};
constexpr Body_Under_Option Bodies_Under_Options[] = {
    {"GROUPEFF", "UsePYModifiers YES", {"UsePYModifiers YES", nullptr},
     [] { return !Is_True(Run_Options.ib_UsePYModifiers); }},
    {"GROUP EFFECT FACTORS", "UsePYModifiers YES", {"UsePYModifiers YES", nullptr},
     [] { return !Is_True(Run_Options.ib_UsePYModifiers); }},
    {"DEPTHS OF PRINTED P-Y CURVES", "PrintPYCurves YES", {"PrintPYCurves YES", nullptr},
     [] { return PY_Output_Depth_Data.i_PrintPYCurves <= 0; }},
    {"PILE PUSHOVER ANALYSIS DATA", "ComputePushover YES", {"ComputePushover YES", nullptr},
     [] { return Run_Options.ib_ComputePushover == 0; }},
    {"PILE BUCKLING ANALYSIS DATA", "ComputePileBuckling YES", {"ComputePileBuckling YES", nullptr},
     [] { return Run_Options.ib_ComputePileBuckling == 0; }},
    {"SOIL MOVEMENTS", "UseSoilMovement ONE or ALL", {"UseSoilMovement ONE", "UseSoilMovement ALL"},
     [] { return !Is_True(Run_Options.ib_UseSoilMovementOne) && !Is_True(Run_Options.ib_UseSoilMovementAll); }},
};

// A line refused right after such a section, its option off, is most likely
// the first line of its body: the message says which option reads it, and
// names the option line passed over that was meant to be it.
void Add_Body_Without_Option(Unrecognized_Line_Context& c, const std::string& last_keyword, int last_line,
                             int line) {
    for (const auto& b : Bodies_Under_Options) {
        if (last_keyword != b.keyword || !b.off()) continue;
        const std::string named = b.named;
        std::vector<std::string> lines{"The lines of the section " + last_keyword + " after its keyword line are"};
        // 74 wide: a single option line breaks before OPTIONS, the longest
        // (ComputePileBuckling YES) filling the line.
        const std::string read_only = "read only under the option line " + named +
                                      ", which the section OPTIONS does not give" +
                                      (line > last_line + 1 ? "." : ": this is their first line.");
        for (auto& l : Wrapped(read_only, 74)) lines.push_back(std::move(l));
        std::vector<std::string> options;
        for (const char* o : b.options)
            if (o != nullptr) options.emplace_back(o);
        const Passed_Over_Line like = Passed_Over_Line_Like(options);
        if (like.line > 0) {
            lines.push_back("Its line " + std::to_string(like.line) + ", \"" + Shown_Input_Text(like.text) +
                            "\", was passed over as no option");
            lines.push_back("(warning 320), and resembles " + (options.size() == 1 ? "it." : like.option + "."));
        }
        c.problem.insert(c.problem.begin() + 2, lines.begin(), lines.end());
        c.count_note_at += lines.size();
        c.solution = like.line > 0 ? "Write " + like.option + " for line " + std::to_string(like.line) +
                                         ", or remove the section's lines."
                                   : "Add " + named + " to OPTIONS, or remove the section's lines.";
        return;
    }
}

// Whether a line holds one whole number alone, a remark aside: the count of
// a distributed load profile, which no row of the load cases is.
bool Is_A_Lone_Count(const std::string& line) {
    const std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos) return false;
    const std::size_t e = std::min(line.find_first_of(" \t,/", b), line.size());
    int32_t n = 0;
    if (!Parse_Int(line.substr(b, e - b), n)) return false;
    const std::size_t next = line.find_first_not_of(" \t,", e);
    if (next == std::string::npos || line[next] == '/') return true;
    const std::size_t next_end = std::min(line.find_first_of(" \t,/", next), line.size());
    double v = 0.0;
    return !Parse_Real(line.substr(next, next_end - next), v);
}

// The distributed load profiles of LOADING follow its load cases only under
// UseDistributedLoading ONE or ALL: without them the count of the first
// profile meets the keyword test right after the cases. When a line of
// OPTIONS passed over resembles one of them, or the line is a count alone
// (no row of a load case), the message names the option, and the line
// passed over, and its Solution is to give the option.
void Add_Profile_Without_Option(Unrecognized_Line_Context& c, const std::string& last_keyword,
                                const std::string& text, int line) {
    const auto& o = Run_Options;
    const int32_t cases = Pile_Head_Loading.NumLoadCases;
    if (last_keyword != "LOADING" || Is_True(o.ib_UseDistributedLoadingOne) ||
        Is_True(o.ib_UseDistributedLoadingAll) || cases < 1 || cases > MaxLoadCases ||
        line != Line_Marks().load_case[static_cast<std::size_t>(cases)] + 1)
        return;
    const Passed_Over_Line like =
        Passed_Over_Line_Like({"UseDistributedLoading ONE", "UseDistributedLoading ALL"});
    if (like.line == 0 && !Is_A_Lone_Count(text)) return;
    std::vector<std::string> lines{"The distributed load profiles of the section LOADING follow its load",
                                   "cases and are read only under the option line UseDistributedLoading",
                                   "ONE or ALL, which the section OPTIONS does not give: this line may be",
                                   "the count of points of the first profile."};
    if (like.line > 0) {
        lines.push_back("Its line " + std::to_string(like.line) + ", \"" + Shown_Input_Text(like.text) +
                        "\", was passed over as no option");
        lines.push_back("(warning 320), and resembles " + like.option + ".");
    }
    c.problem.insert(c.problem.begin() + 2, lines.begin(), lines.end());
    c.count_note_at += lines.size();
    c.solution = like.line > 0 ? "Write " + like.option + " for line " + std::to_string(like.line) +
                                     ", or remove the profile."
                               : "Add UseDistributedLoading ONE or ALL to OPTIONS, or drop the profile.";
    c.solution_stands = true;
}

void Raise_Missing_End() {
    Raise_Input_Error(Input_Error_End_Of_File,
                      {"Problem:  The input data file ends after line " + std::to_string(Last_Input_Line_Number()) +
                           " without the closing line END.",
                       "Solution: Complete the input data and end the file with the line END."});
}

}  // namespace

std::vector<std::string> Input_Section_Keyword_Lines() {
    std::vector<std::string> lines;
    for (const auto& k : Input_Section_Keywords) lines.emplace_back(k.keyword);
    lines.emplace_back("END");
    return lines;
}

std::vector<std::string> Listed_Lines(const std::string& lead, const std::vector<std::string>& items) {
    constexpr std::size_t width = 68;
    std::vector<std::string> lines{lead};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 2 < items.size() ? "," : i + 2 == items.size() ? " or" : ".");
        if (lines.back().size() + 1 + item.size() > width) lines.emplace_back();
        lines.back() += (lines.back().empty() ? "" : " ") + item;
    }
    return lines;
}

std::vector<std::string> Context_Lines(const Unrecognized_Line_Context& context, int line) {
    // A line right after the rows of a count may be a row the count left out.
    Unrecognized_Line_Context c = context;
    if (auto passed = Counted_Rows::Count_Passed(line, c.rows_end_from); !passed.problem.empty()) {
        const auto at = c.problem.begin() + static_cast<std::ptrdiff_t>(std::min(c.count_note_at, c.problem.size()));
        c.problem.insert(at, passed.problem.begin(), passed.problem.end());
        if (!c.solution_stands) c.solution = passed.solution;
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < c.problem.size(); ++i)
        lines.push_back((i == 0 ? "Problem:  " : "          ") + c.problem[i]);
    if (!c.solution.empty()) lines.push_back("Solution: " + c.solution);
    return lines;
}

void Raise_Unrecognized_Line(const std::string& input_line, int line_number,
                             const Unrecognized_Line_Context& context) {
    std::vector<std::string> details{"The following line is unrecognized or is out-of-order", "",
                                     Quoted_Input_Line(input_line, line_number), ""};
    const auto lines = Context_Lines(context, line_number);
    details.insert(details.end(), lines.begin(), lines.end());
    if (!lines.empty()) details.emplace_back("");
    details.emplace_back("");
    Raise_Error({.kind = Error_Kind::Input, .n = 99, .details = details, .heading = "***** Input Error No. 99 *****"});
}

void Read_Input_Data() {
    Clear_Required_Option_Marks();
    Clear_Line_Marks();
    Write_Line(Unit::Messages, "Input of data begun");
    Write_Line(Unit::Messages, "");
    std::string last_keyword;
    int last_line = 0;
    for (;;) {
        if (At_End_Of_File()) {
            Raise_Missing_End();
            return;
        }
        std::string input_line;
        if (!Read_Keyword_Line(input_line)) return;
        if (Section_Reader reader = Reader_Of(input_line)) {
            last_keyword = Trim_Right(input_line);
            last_line = Last_Input_Line_Number();
            if (reader != Read_Title && reader != Read_Options && !Check_Units_Given(last_keyword, last_line)) return;
            reader();
            if (Error_Raised()) return;
            continue;
        }
        if (Trim_Right(input_line) == "END") {
            // Options are checked once the whole file is read: they may come
            // in more than one OPTIONS section.
            if (!Check_Required_Options() || !Check_Option_Values() || !Check_Options_Have_Their_Data()) return;
            Build_Axial_Thrust_List();
            return;
        }
        Unrecognized_Line_Context c = Keyword_Line_Context(last_keyword, last_line);
        if (!Add_Idle_Line(c, input_line, last_keyword) && !Add_Resembled_Keyword(c, input_line, last_keyword)) {
            Add_Body_Without_Option(c, last_keyword, last_line, Last_Input_Line_Number());
            Add_Profile_Without_Option(c, last_keyword, input_line, Last_Input_Line_Number());
        }
        Raise_Unrecognized_Line(input_line, Last_Input_Line_Number(), c);
        return;
    }
}

void Read_Title() {
    Write_Line(Unit::Messages, "Reading title data");
    for (int i = 1; i <= 5; ++i) {
        std::string line;
        if (!Read_Line_A256(line, "TITLE", true)) return;
        Run_Text_Tables.Problem_Title(i) = line;
    }
}

void Build_Axial_Thrust_List() {
    const auto& o = Run_Options;
    if (o.ib_ComputeInteraction != 0 || Pile_Section_Map.i_Number_of_Sections < 1) return;
    const bool lrfd = Is_True(o.ib_UseLRFD);
    const int32_t n = lrfd ? LRFD_Data.Num_LRFD_Loads : Pile_Head_Loading.NumLoadCases;
    // The list has room for 100 thrusts; more would run past the tables.
    if (!Check_Count(n, 0, MaxAxialThrusts, "END", lrfd ? "LRFD loads for the axial thrust list"
                                                            : "load cases for the axial thrust list"))
        return;
    auto& t = Moment_Curvature_Tables;
    t.AxialThrustLoad.Fill(0.0);
    t.NumAxialThrusts = n;
    const bool pounds = US_Units();
    for (int i = 1; i <= n; ++i) {
        const double p = lrfd ? LRFD_Data.LRFD_Load_Axial(i) : Pile_Head_Loading.AxialLoad(i);
        // A zero thrust is listed as 0 however it was written: -0 would
        // print as "-0.000" depending on where it stood in the input.
        t.AxialThrustLoad(i) = p == 0.0 ? 0.0 : pounds ? p / Lb_Per_Kip : p;
    }
    std::sort(t.AxialThrustLoad.v.begin(), t.AxialThrustLoad.v.begin() + n);
    if (n < 2) return;
    // Equal thrusts lie side by side: the first of each run is kept.
    const auto first = t.AxialThrustLoad.v.begin();
    const auto last = std::unique(first, first + n);
    std::fill(last, t.AxialThrustLoad.v.end(), 0.0);
    t.NumAxialThrusts = static_cast<int32_t>(last - first);
}

}  // namespace torvi
