#include "input/read_options.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"
#include "input/value_ranges.hpp"

namespace torvi {

namespace {

constexpr const char* Section = "OPTIONS";

// Lower bounds of the convergence tolerance: the values that the messages of
// input errors 65 and 67 name.
constexpr double MinConvergenceToleranceUS = 1.0e-10;  // inches
constexpr double MinConvergenceToleranceSI = 2.5e-12;  // metres

struct Required_Option_Marks {
    bool Units = false;
    bool NumberPileIncrements = false;
    bool IterationsLimit = false;
    // The value lines that the checks at the end of the file name, 0 until
    // one is read.
    int deflection_limit_line = 0;
    int tolerance_line = 0;
    bool tolerance_checked = false;  // read after the "Units" line
    bool MaxDeflectionLimit() const { return deflection_limit_line > 0; }
    bool ConvergenceTolerance() const { return tolerance_line > 0; }
};
Required_Option_Marks Marks;

// The lines of the section that are no option, with their numbers.
std::vector<std::pair<int, std::string>> Passed_Over_Lines;

// The line of the last appearance of each option line read.
std::map<std::string, int> Option_Lines_Read;

// The value line of an option as the error blocks name it; each block puts
// it behind its own margin.
std::string Value_Line_Note(const char* option, const std::string& shown, int line) {
    return "The value of " + std::string(option) + " is " + shown + Line_Note(line) + ".";
}

bool Is(const std::string& line, const char* option) { return Trim_Right(line) == option; }

// The blocks of the option errors: no empty line before the heading unless
// the block gives one, to the report alone or to both files.
void Raise_Option_Error(int n, std::vector<std::string> details, int blank_lines_before = 0,
                        Error_Units units = Error_Units::Both, std::string heading = {}) {
    Raise_Error({.kind = Error_Kind::Input,
                 .n = n,
                 .details = std::move(details),
                 .blank_lines_before = blank_lines_before,
                 .units = units,
                 .heading = std::move(heading)});
}

// Each check stores the value first: a value that fails stays in its field.
void Read_Number_Of_Pile_Increments() {
    auto& n = Pile_Geometry_Data.NumberPileIncrements;
    if (!Read_Int_Line(Section, n)) return;
    Marks.NumberPileIncrements = true;
    const std::string value =
        "          " + Value_Line_Note("NumberPileIncrements", Format_I(n, 0), Last_Input_Line_Number());
    if (n < MinPileIncrements) {
        Raise_Option_Error(55, {"Problem:  The number of pile increments is less than 40.", value, "",
                                "Solution: Increase the number of pile increments to more than 40, preferably more "
                                "than 100 increments."});
    } else if (n > MaxPileIncrements) {
        Raise_Option_Error(56, {"Problem:  The number of pile increments is more than 500.", value, "",
                                "Solution: Limit the number of pile increments to 500 or less."});
    }
}

void Read_Iterations_Limit() {
    auto& n = Run_Options.IterationsLimit;
    if (!Read_Int_Line(Section, n)) return;
    Marks.IterationsLimit = true;
    if (n >= MinIterationsLimit && n <= MaxIterationsLimit) return;
    const std::string bound = n < MinIterationsLimit ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions";
    // This block's margin is that of its "Problem: ", nine wide.
    Raise_Option_Error(81,
                       {"Problem: Input value for iterations limit = " + Format_I(n, 0) + bound,
                        "         " + Value_Line_Note("IterationsLimit", Format_I(n, 0), Last_Input_Line_Number()),
                        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
                       0, Error_Units::Report, "***** Input Data Error No. 81 *****");
}

void Read_Deflection_Limit() {
    auto& x = Run_Options.MaxDeflectionLimit;
    if (!Read_Real_Line(Section, x)) return;
    Marks.deflection_limit_line = Last_Input_Line_Number();
    // The upper end of its range is checked at the end of the file, in the
    // unit system the file settles on.
    if (x > 0.0) return;
    Raise_Option_Error(75,
                       {"Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                        "          " +
                            Value_Line_Note("MaxDeflectionLimit", Shown_Number(x), Last_Input_Line_Number()),
                        "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.",
                        ""},
                       1);
}

void Tolerance_Error(int n, const std::string& problem, const std::string& recommended) {
    Raise_Option_Error(n,
                       {problem,
                        Value_Line_Note("ConvergenceTolerance", Shown_Number(Run_Options.ConvergenceTolerance),
                                        Marks.tolerance_line),
                        recommended, ""},
                       1);
}

// Against the bounds of the unit system of the run; false on an error.
bool Check_Tolerance() {
    const double x = Run_Options.ConvergenceTolerance;
    const std::string us_advice = "The recommended value for convergence tolerance is 0.00001 inches.";
    const std::string si_advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
    if (US_Units()) {
        if (x < MinConvergenceToleranceUS)
            Tolerance_Error(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).", us_advice);
        else if (x > MaxConvergenceToleranceUS)
            Tolerance_Error(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ", us_advice);
    } else if (SI_Units()) {
        if (x < MinConvergenceToleranceSI)
            Tolerance_Error(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                            si_advice);
        else if (x > MaxConvergenceToleranceSI)
            Tolerance_Error(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                            si_advice);
    }
    return !Error_Raised();
}

// Stored as read: whether the count suits the loading is checked where the
// report echoes the loading, once the options are final. A value that is not
// a finite number is refused as text.
void Read_Number_Of_Cycles() {
    double cycles = 0.0;
    if (!Read_Real_Line(Section, cycles)) return;
    Analysis_Option_Values.NumberOfCycles = cycles;
    Line_Marks().cycles = Last_Input_Line_Number();
}

// Every n-th node of the pile is printed: n lies between 1 and the nodes of
// the longest grid.
void Read_Node_Print_Increment() {
    int32_t n = 0;
    if (!Read_Int_Line(Section, n)) return;
    if (!Check_Count(n, 1, MaxPileNodes, Section, "nodes from one printed node to the next (the line after "
                                                  "PrintSummaryOnly NO)"))
        return;
    Analysis_Option_Values.NodePrintIncrement = n;
}

// Checked against the unit system read so far; a tolerance given before the
// "Units" line is checked at the end of the file, in the units it settles on.
void Read_Convergence_Tolerance() {
    auto& x = Run_Options.ConvergenceTolerance;
    if (!Read_Real_Line(Section, x)) return;
    Marks.tolerance_line = Last_Input_Line_Number();
    Marks.tolerance_checked = US_Units() || SI_Units();
    Check_Tolerance();
}

// The words of the line after "ComputeInteraction YES", by code 1, 2, 3.
constexpr const char* Design_Codes[] = {"AASHTO", "ACI318", "Eurocode2"};

void Read_Design_Code() {
    const int option_line = Last_Input_Line_Number();
    std::string word;
    List_Read r(Section);
    r.Word(word);
    if (!r.Ok()) return;
    // The word is held in 11 characters.
    const std::string code = Trim_Right(Fit_Text(word, 11));
    for (std::size_t k = 0; k < std::size(Design_Codes); ++k) {
        if (code != Design_Codes[k]) continue;
        Run_Options.i_Design_Code = static_cast<int32_t>(k) + 1;
        return;
    }
    // The word's own line is the one to correct, not the option line above it.
    Write_Line(Unit::Report, "INPUT ERROR - Unrecognized command for interaction code option");
    const int line = Last_Input_Line_Number();
    Unrecognized_Line_Context c;
    c.problem = Listed_Lines("In the section OPTIONS, the line after ComputeInteraction YES",
                             {"(line " + std::to_string(option_line) + ") names the design code: AASHTO", "ACI318",
                              "Eurocode2"});
    c.problem.push_back("The case of the letters counts.");
    c.solution = "Write one of these codes on the line after ComputeInteraction YES.";
    Raise_Unrecognized_Line(Input_Line_Text(line), line, c);
}

using Option_Action = void (*)(const std::string& option_line);

struct Option_Line {
    const char* text;
    Option_Action apply;  // stores what the line sets and reads its value line
};

Run_Options_Record& O() { return Run_Options; }

// Every option line, in the order in which a line is tested.
const Option_Line Option_Lines_Table[] = {
    {"Units USCS", [](const std::string&) { O().IUNITS = O().i_Units_USCS; Marks.Units = true; }},
    {"Units SI", [](const std::string&) { O().IUNITS = O().i_Units_SI; Marks.Units = true; }},
    {"UseLRFD YES", [](const std::string&) { O().ib_UseLRFD = True_Value; }},
    {"UseLRFD NO", [](const std::string&) { O().ib_UseLRFD = False_Value; }},
    {"ComputeEIOnly YES", [](const std::string&) { O().i_Analysis_Type = O().i_Analysis_EI_Only; }},
    {"ComputeEIOnly NO", [](const std::string&) { O().i_Analysis_Type = O().i_Analysis_Pile_Nonlinear_EI; }},
    {"Loading STATIC", [](const std::string&) { O().ib_LoadingCyclic = False_Value; }},
    {"Loading CYCLIC",
     [](const std::string&) {
         O().ib_LoadingCyclic = True_Value;
         Read_Number_Of_Cycles();
     }},
    {"UsePYModifiers YES",
     [](const std::string&) {
         O().ib_UsePYModifiers = True_Value;
         PY_Multiplier_Table.Num_PY_Multipliers = 1;
     }},
    {"UsePYModifiers NO",
     [](const std::string&) {
         O().ib_UsePYModifiers = False_Value;
         PY_Multiplier_Table.Num_PY_Multipliers = 0;
     }},
    {"UseTipShear YES", [](const std::string&) { O().ib_UseTipShear = True_Value; }},
    {"UseTipShear NO", [](const std::string&) { O().ib_UseTipShear = False_Value; }},
    {"UseDistributedLoading ONE",
     [](const std::string&) {
         O().ib_UseDistributedLoadingOne = True_Value;
         O().ib_UseDistributedLoadingAll = False_Value;
     }},
    {"UseDistributedLoading ALL",
     [](const std::string&) {
         O().ib_UseDistributedLoadingOne = False_Value;
         O().ib_UseDistributedLoadingAll = True_Value;
     }},
    {"UseDistributedLoading NO",
     [](const std::string&) {
         O().ib_UseDistributedLoadingOne = False_Value;
         O().ib_UseDistributedLoadingAll = False_Value;
     }},
    {"UseSoilMovement ONE",
     [](const std::string&) {
         O().ib_UseSoilMovementOne = True_Value;
         O().ib_UseSoilMovementAll = False_Value;
     }},
    {"UseSoilMovement ALL",
     [](const std::string&) {
         O().ib_UseSoilMovementOne = False_Value;
         O().ib_UseSoilMovementAll = True_Value;
     }},
    {"UseSoilMovement NO",
     [](const std::string&) {
         O().ib_UseSoilMovementOne = False_Value;
         O().ib_UseSoilMovementAll = False_Value;
     }},
    {"ComputeKmatrix YES", [](const std::string&) { O().ib_ComputeKmatrix = True_Value; }},
    {"ComputeKmatrix NO", [](const std::string&) { O().ib_ComputeKmatrix = False_Value; }},
    {"ComputePushover YES", [](const std::string&) { O().ib_ComputePushover = True_Value; }},
    {"ComputePushover NO", [](const std::string&) { O().ib_ComputePushover = False_Value; }},
    {"ComputePileBuckling YES", [](const std::string&) { O().ib_ComputePileBuckling = True_Value; }},
    {"ComputePileBuckling NO", [](const std::string&) { O().ib_ComputePileBuckling = False_Value; }},
    {"NumberPileIncrements", [](const std::string&) { Read_Number_Of_Pile_Increments(); }},
    {"IterationsLimit", [](const std::string&) { Read_Iterations_Limit(); }},
    {"MaxDeflectionLimit", [](const std::string&) { Read_Deflection_Limit(); }},
    {"ConvergenceTolerance", [](const std::string&) { Read_Convergence_Tolerance(); }},
    {"PrintPYCurves YES",
     [](const std::string&) {
         PY_Output_Depth_Data.i_PrintPYCurves = 1;
         O().ib_PrintPYCurves = True_Value;
     }},
    {"PrintPYCurves NO",
     [](const std::string&) {
         PY_Output_Depth_Data.i_PrintPYCurves = 0;
         O().ib_PrintPYCurves = False_Value;
     }},
    {"PrintSummaryOnly YES",
     [](const std::string&) {
         O().ib_PrintSummaryOnly = True_Value;
         O().ib_PrintFullOutput = False_Value;
     }},
    {"PrintSummaryOnly NO",
     [](const std::string&) {
         O().ib_PrintSummaryOnly = False_Value;
         O().ib_PrintFullOutput = True_Value;
         Read_Node_Print_Increment();
     }},
    {"PrintNarrowReport YES", [](const std::string&) { O().ib_PrintNarrowReport = True_Value; }},
    {"PrintNarrowReport NO", [](const std::string&) { O().ib_PrintNarrowReport = False_Value; }},
    {"ComputeShearCapacity YES", [](const std::string&) { O().ib_ComputeShearCapacity = True_Value; }},
    {"ComputeShearCapacity NO", [](const std::string&) { O().ib_ComputeShearCapacity = False_Value; }},
    {"ComputeInteraction YES",
     [](const std::string&) {
         O().ib_ComputeInteraction = True_Value;
         Read_Design_Code();
     }},
    {"ComputeInteraction NO", [](const std::string&) { O().ib_ComputeInteraction = False_Value; }},
};

// Stores what one option line sets and reads its value line; false when the
// line is no option.
bool Apply_Option(const std::string& line) {
    for (const auto& option : Option_Lines_Table) {
        if (!Is(line, option.text)) continue;
        Option_Lines_Read[option.text] = Last_Input_Line_Number();
        option.apply(line);
        return true;
    }
    return false;
}

std::string Without_Blanks(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\t'; });
    return s;
}

std::string In_Capitals(std::string s) {
    // ASCII letters alone, whatever the process locale.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The option line, or END OPTIONS, that a line not equal to any of them
// differs from only in letter case or in its blanks (their number, a tab for
// a blank, blanks before the first word); null when there is none.
const char* Resembled_Option_Line(const std::string& line) {
    const std::string form = In_Capitals(Without_Blanks(line));
    if (form.empty()) return nullptr;
    for (const auto& option : Option_Lines_Table)
        if (form == In_Capitals(Without_Blanks(option.text))) return option.text;
    return form == "ENDOPTIONS" ? "END OPTIONS" : nullptr;
}

std::vector<std::string> Words_In_Capitals(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line + ' ') {
        if (c != ' ' && c != '\t') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(In_Capitals(word));
            word.clear();
        }
    }
    return words;
}

// The option line whose words, letter case aside, a line begins with and
// then goes on (a value written on the option's line, "Loading CYCLIC 100",
// or a remark); the one of most words, null when there is none.
const char* Option_Line_With_More(const std::string& line) {
    const auto words = Words_In_Capitals(line);
    const char* found = nullptr;
    std::size_t found_words = 0;
    for (const auto& option : Option_Lines_Table) {
        const auto head = Words_In_Capitals(option.text);
        if (head.size() < words.size() && head.size() > found_words &&
            std::equal(head.begin(), head.end(), words.begin())) {
            found = option.text;
            found_words = head.size();
        }
    }
    return found;
}

void Raise_Option_Line_With_More(const std::string& line, int number, const std::string& option) {
    Unrecognized_Line_Context c;
    c.problem = {"In the section OPTIONS, line " + std::to_string(number) + ", \"" + Trim_Right(line) + "\",",
                 "begins with the option line \"" + option + "\" and goes on after it.",
                 "An option line holds the option alone: a value it takes stands on the",
                 "line after it. This one is neither taken for that option nor passed over."};
    c.solution = "Write the option line alone as " + option + ", and any value on the next line.";
    Raise_Unrecognized_Line(line, number, c);
}

// Such a line can only mean that option: passed over, the option would be
// left unset and the analysis would differ from the one asked for (static
// for cyclic, elastic for cracking), so the run ends here on it, before its
// value line is read as another unknown line.
void Raise_Misspelt_Option_Line(const std::string& line, int number, const std::string& option) {
    const std::string text = Trim_Right(line);
    const bool letters = Without_Blanks(text) != Without_Blanks(option);
    const bool blanks = In_Capitals(text) != In_Capitals(option);
    const bool tab = text.find('\t') != std::string::npos;
    const std::string spacing = tab ? "in its blanks and tabs" : "in its blanks";
    const std::string how = letters && blanks ? "in the case of its letters and " + spacing
                            : letters         ? "in the case of its letters"
                                              : spacing;
    const std::string what = option == "END OPTIONS" ? "the line \"END OPTIONS\" that closes the section"
                                                     : "the option line \"" + option + "\"";
    Unrecognized_Line_Context c;
    c.problem = {"In the section OPTIONS, line " + std::to_string(number) + ", \"" + text + "\",",
                 "resembles " + what + ":",
                 "it differs from it only " + how + ".",
                 "Option lines are matched exactly, blanks at the end of the line aside;",
                 "this one is neither taken for that option nor passed over."};
    c.solution = "Write the line exactly as " + option + ".";
    Raise_Unrecognized_Line(line, number, c);
}

}  // namespace

void Read_Options() {
    Write_Line(Unit::Messages, "Reading analysis options");
    for (;;) {
        std::string line;
        if (!Read_Line_A256(line, Section)) return;
        if (Is(line, "END OPTIONS")) return;
        // A line that differs from an option line only in letter case or
        // blanks, or that goes on after one, is an error; any other line that is no option is passed
        // over, and said so: the option it was meant to be is not set. A
        // blank line means no option.
        const int number = Last_Input_Line_Number();
        if (!Apply_Option(line)) {
            if (const char* option = Resembled_Option_Line(line)) {
                Raise_Misspelt_Option_Line(line, number, option);
                return;
            }
            if (const char* option = Option_Line_With_More(line)) {
                Raise_Option_Line_With_More(line, number, option);
                return;
            }
            if (!Trim_Right(line).empty()) {
                Passed_Over_Lines.emplace_back(number, line);
                for (Unit u : {Unit::Report, Unit::Messages}) Write_Passed_Over_Option_Warning(u, number, line);
                Register_Warning(-Warning_Option_Passed_Over);
            }
        }
        if (Error_Raised()) return;
    }
}

std::vector<std::string> Option_Line_Texts() {
    std::vector<std::string> texts;
    for (const auto& option : Option_Lines_Table) texts.emplace_back(option.text);
    texts.emplace_back("END OPTIONS");
    return texts;
}

std::vector<std::string> Design_Code_Words() { return {std::begin(Design_Codes), std::end(Design_Codes)}; }

void Clear_Required_Option_Marks() {
    Marks = Required_Option_Marks{};
    Passed_Over_Lines.clear();
    Option_Lines_Read.clear();
}

int Option_Line_Number(const std::string& option_line) {
    const auto it = Option_Lines_Read.find(option_line);
    return it == Option_Lines_Read.end() ? 0 : it->second;
}

bool Check_Option_Values() {
    if (Marks.ConvergenceTolerance() && !Marks.tolerance_checked && !Check_Tolerance()) return false;
    if (!Marks.MaxDeflectionLimit()) return true;
    return Check_Range(Run_Options.MaxDeflectionLimit, ranges::Deflection_Limit, "value of MaxDeflectionLimit",
                       "the section OPTIONS", Marks.deflection_limit_line);
}

void Write_Passed_Over_Option_Warning(Unit u, int line_number, const std::string& line) {
    Write_Block(u, {"", "**** Warning ****", "",
                    "This line of the section OPTIONS is no option that this program knows and",
                    "was passed over: its option is not set.", Quoted_Input_Line(line, line_number), ""});
}

void Write_Passed_Over_Option_Warnings() {
    for (const auto& [number, line] : Passed_Over_Lines) Write_Passed_Over_Option_Warning(Unit::Report, number, line);
}

bool Check_Units_Given(const std::string& section, int keyword_line) {
    if (Marks.Units) return true;
    Raise_Input_Error(Input_Error_Missing_Option,
                      {"Problem:  The section OPTIONS of the input data file has given no unit system",
                       "          (Units USCS or Units SI) before the section " + section + " (line " +
                           std::to_string(keyword_line) + "),",
                       "          whose values cannot be read or judged without it.",
                       "Solution: Add the line Units USCS or Units SI between OPTIONS and END OPTIONS,",
                       "          and put OPTIONS before the other sections."});
    return false;
}

bool Check_Required_Options() {
    std::vector<std::string> missing;
    if (!Marks.Units) missing.push_back("Units USCS or Units SI");
    if (Run_Options.i_Analysis_Type != Run_Options.i_Analysis_EI_Only) {
        if (!Marks.NumberPileIncrements) missing.push_back("NumberPileIncrements");
        if (!Marks.IterationsLimit) missing.push_back("IterationsLimit");
        if (!Marks.MaxDeflectionLimit()) missing.push_back("MaxDeflectionLimit");
        if (!Marks.ConvergenceTolerance()) missing.push_back("ConvergenceTolerance");
    }
    if (missing.empty()) return true;
    std::vector<std::string> lines{"Problem:  The section OPTIONS of the input data file lacks option lines that this",
                                   "          analysis needs:"};
    for (const auto& m : missing) lines.push_back("          " + m);
    lines.push_back("Solution: Add each of them, with its value line, between OPTIONS and END OPTIONS.");
    Raise_Input_Error(Input_Error_Missing_Option, lines);
    return false;
}

}  // namespace torvi
