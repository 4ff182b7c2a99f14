#include "input/read_options.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_sentences.hpp"
#include "engine/output/unseen_characters.hpp"
#include "input/input_reader.hpp"
#include "input/line_resemblance.hpp"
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
    int units_line = 0;  // the first Units line, 0 until one is read
    // The first section read in the unit system: after it the unit system
    // is settled.
    std::string data_section;
    int data_section_line = 0;
    bool NumberPileIncrements = false;
    bool IterationsLimit = false;
    // The value lines that the checks at the end of the file name, 0 until
    // one is read.
    int deflection_limit_line = 0;
    int tolerance_line = 0;
    bool tolerance_checked = false;  // read after the "Units" line
    bool Units() const { return units_line > 0; }
    bool MaxDeflectionLimit() const { return deflection_limit_line > 0; }
    bool ConvergenceTolerance() const { return tolerance_line > 0; }
};
Required_Option_Marks Marks;

// The lines of the section that are no option, with their numbers: the
// first run_sentences::Most_Listed_Passed_Over_Lines of them, and the number
// of the rest.
std::vector<std::pair<int, std::string>> Passed_Over_Lines;
int64_t Unlisted_Passed_Over_Lines = 0;

// The value line of an option as the error blocks name it; each block puts
// it behind its own margin.
std::string Value_Line_Note(const char* option, const std::string& shown, int line) {
    return "The value of " + std::string(option) + " is " + shown + Line_Note(line) + ".";
}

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

Run_Options_Record& O() { return Run_Options; }

// The whole file is read in one unit system: a second Units line that
// chose another, or any after a section was read, would leave values read in
// one system and judged or converted in the other (a US file closed by
// "Units SI" read its feet as metres).
void Set_Units(int32_t units, const std::string& line) {
    const int number = Last_Input_Line_Number();
    if (Marks.units_line == 0) {
        O().IUNITS = units;
        Marks.units_line = number;
        return;
    }
    const bool other = units != O().IUNITS;
    if (!other && Marks.data_section.empty()) return;
    const std::string first = "\"" + Trim_Right(Input_Line_Text(Marks.units_line)) + "\" (line " +
                              std::to_string(Marks.units_line) + ")";
    Unrecognized_Line_Context c;
    c.problem = {"The unit system of the file was chosen by " + first + "."};
    if (other)
        c.problem.push_back("This line chooses another one.");
    if (!Marks.data_section.empty())
        c.problem.push_back(std::string(other ? "It comes" : "This line comes") + " after the section " +
                            Marks.data_section + " (line " + std::to_string(Marks.data_section_line) +
                            ") was read in it.");
    c.problem.push_back("A file is read in one unit system, chosen once before its first section.");
    c.solution = "Keep one Units line, in the section OPTIONS before the other sections.";
    Raise_Unrecognized_Line(line, number, c);
}

using Option_Action = void (*)(const std::string& option_line);

struct Option_Line {
    const char* text;
    Option_Action apply;  // stores what the line sets and reads its value line
};


// Every option line, in the order in which a line is tested.
const Option_Line Option_Lines_Table[] = {
    {"Units USCS", [](const std::string& line) { Set_Units(O().i_Units_USCS, line); }},
    {"Units SI", [](const std::string& line) { Set_Units(O().i_Units_SI, line); }},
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

constexpr std::size_t Option_Line_Count = std::size(Option_Lines_Table);

// The line of the last appearance of each option line read, by its place in
// the table; 0 for none.
std::array<int, Option_Line_Count> Option_Lines_Read{};

// A line without the blanks at its end, which do not count.
std::string_view Without_Trailing_Blanks(std::string_view line) {
    const std::size_t e = line.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string_view() : line.substr(0, e + 1);
}

// Stores what one option line sets and reads its value line; false when the
// line is no option.
bool Apply_Option(std::string_view text, const std::string& line) {
    for (std::size_t k = 0; k < Option_Line_Count; ++k) {
        const auto& option = Option_Lines_Table[k];
        if (text != option.text) continue;
        Option_Lines_Read[k] = Last_Input_Line_Number();
        option.apply(line);
        return true;
    }
    return false;
}

// The option lines, and last the line that closes the section, in the form
// in which a line is compared with them.
const std::vector<Compared_Text>& Compared_Options() {
    static const std::vector<Compared_Text> options = [] {
        std::vector<Compared_Text> all;
        for (const auto& option : Option_Lines_Table)
            all.push_back({option.text, Compared(Characters_Of(option.text))});
        all.push_back({"END OPTIONS", Compared(Characters_Of("END OPTIONS"))});
        return all;
    }();
    return options;
}

std::string Resembled_What(std::string_view option) {
    return option == "END OPTIONS" ? "the line \"END OPTIONS\" that closes the section"
                                   : "the option line \"" + std::string(option) + "\"";
}

// A line of the section as the messages quote it: letters outside ASCII as
// <U+0421>, since one drawn as a Latin letter is the fault to be seen.
std::string Quoted(const std::string& line) { return Shown_With_Code_Points(Trim_Right(line)); }

// The note of a line that holds letters outside ASCII, which no option line
// has; empty for a line without them.
std::vector<std::string> Foreign_Note(const std::vector<Line_Character>& characters) {
    const std::vector<std::string> foreign = Shown_Characters(characters, false);
    if (foreign.empty()) return {};
    return {"It holds characters outside ASCII, which no option line has: " + Joined(foreign, ", ") + "."};
}

// The line quoted under the heading: as the problem lines show it.
void Raise_Option_Line_Error(const std::string& line, int number, const Unrecognized_Line_Context& c,
                             const std::vector<Line_Character>& characters) {
    const bool foreign = !Shown_Characters(characters, false).empty();
    Raise_Unrecognized_Line(foreign ? Shown_With_Code_Points(line) : line, number, c);
}

void Raise_Option_Line_With_More(const std::string& line, int number, std::string_view option_view,
                                 const std::vector<Line_Character>& characters, const std::vector<Letter_Read>& read) {
    const std::string option(option_view);
    const bool end = option == "END OPTIONS";
    Unrecognized_Line_Context c;
    c.problem = {"In the section OPTIONS, line " + std::to_string(number) + ", \"" + Quoted(line) + "\",",
                 "begins with " + Resembled_What(option) + " and goes on after it."};
    for (auto& l : Letters_Read_Note(characters, read)) c.problem.push_back(std::move(l));
    for (auto& l : Foreign_Note(characters)) c.problem.push_back(std::move(l));
    if (end) {
        c.problem.push_back("That line stands alone; this one neither closes the section nor is");
        c.problem.push_back("passed over.");
        c.solution = "Write the line as END OPTIONS alone.";
    } else {
        c.problem.push_back("An option line holds the option alone: a value it takes stands on the");
        c.problem.push_back("line after it. This one is neither taken for that option nor passed over.");
        c.solution = "Write the option line alone as " + option + ", and any value on the next line.";
    }
    Raise_Option_Line_Error(line, number, c, characters);
}

// Such a line can only mean that option: passed over, the option would be
// left unset and the analysis would differ from the one asked for (static
// for cyclic, elastic for cracking), so the run ends here on it, before its
// value line is read as another unknown line.
void Raise_Misspelt_Option_Line(const std::string& line, int number, std::string_view option,
                                const std::vector<Line_Character>& characters, const std::vector<Letter_Read>& read) {
    Unrecognized_Line_Context c;
    c.problem = {"In the section OPTIONS, line " + std::to_string(number) + ", \"" + Quoted(line) + "\",",
                 "resembles " + Resembled_What(option) + ":"};
    for (auto& l : Differences(characters, option, read)) c.problem.push_back(std::move(l));
    c.problem.push_back("Option lines are matched exactly, blanks at the end of the line aside;");
    c.problem.push_back("this one is neither taken for that option nor passed over.");
    c.solution = "Write the line exactly as " + std::string(option) + ".";
    Raise_Option_Line_Error(line, number, c, characters);
}

// A line that is the beginning of an option line, lies within two
// characters of one or begins with the first word of one is that option
// line mistyped (a word left out, a letter too many or too few, a colon or
// an equals sign after the option's word) far more likely than a line that
// means nothing: passed over, it would run another analysis than the one
// asked for.
void Raise_Near_Option_Line(const std::string& line, int number, const Near_Miss& miss,
                            const std::vector<Line_Character>& characters, const std::vector<Letter_Read>& read) {
    std::vector<std::string> named;
    for (const auto option : miss.lines) named.push_back("\"" + std::string(option) + "\"");
    const bool one = named.size() == 1;
    Unrecognized_Line_Context c;
    c.problem = {"In the section OPTIONS, line " + std::to_string(number) + ", \"" + Quoted(line) + "\","};
    if (one) {
        c.problem.push_back("resembles " + Resembled_What(miss.lines.front()) + ":");
    } else {
        const bool all_options =
            std::find(miss.lines.begin(), miss.lines.end(), "END OPTIONS") == miss.lines.end();
        for (auto& l : Listed_Lines(all_options ? "resembles the option line" : "resembles the line", named))
            c.problem.push_back(std::move(l));
    }
    const std::string_view first = miss.lines.front();
    const std::string word(first.substr(0, first.find(' ')));
    const std::string counted = miss.distance == 1 ? "one character" : "two characters";
    const std::string aside = ", letter case and blanks aside.";
    switch (miss.kind) {
        case Resemblance::Beginning:
            c.problem.push_back(one ? "it is only the beginning of it" + aside
                                    : "It is only the beginning of each of them" + aside);
            break;
        case Resemblance::Near:
            c.problem.push_back(one ? "it differs from it in " + counted + aside
                                    : "It differs from each of them in " + counted + aside);
            break;
        default:
            c.problem.push_back((one ? "it begins with its first word, " : "It begins with their first word, ") +
                                word + ", letter case aside.");
    }
    for (auto& l : Letters_Read_Note(characters, read)) c.problem.push_back(std::move(l));
    for (auto& l : Foreign_Note(characters)) c.problem.push_back(std::move(l));
    c.problem.push_back("Option lines are matched exactly, blanks at the end of the line aside;");
    c.problem.push_back(one ? "this one is neither taken for that option nor passed over."
                            : "this one is taken for none of them, nor passed over.");
    c.solution = one ? "Write the line exactly as " + std::string(miss.lines.front()) + "."
                     : "Write the line exactly as the option line it stands for.";
    Raise_Option_Line_Error(line, number, c, characters);
}

// No option line holds a character outside ASCII: a line that does and
// resembles none, even once its letters drawn as Latin ones are read as
// Latin, may still be one written in another alphabet, and passed over it
// would leave that option unset.
void Raise_Foreign_Line(const std::string& line, int number, const std::vector<Line_Character>& characters) {
    Unrecognized_Line_Context c;
    c.problem = {"In the section OPTIONS, line " + std::to_string(number) + ", \"" + Quoted(line) + "\","};
    for (auto& l : Foreign_Note(characters)) c.problem.push_back(std::move(l));
    c.problem.push_back("It resembles no option line, even with the letters that look like Latin");
    c.problem.push_back("ones read as Latin; an option written in another alphabet would be left");
    c.problem.push_back("unset, so the line is not passed over.");
    c.solution = "Write the option line in ASCII letters, or remove the line.";
    Raise_Option_Line_Error(line, number, c, characters);
}

// Every line passed over counts as a warning; past the bound it is only
// counted, and the count is written once the section has been read.
void Pass_Over(const std::string& line, int number) {
    if (Passed_Over_Lines.size() < static_cast<std::size_t>(run_sentences::Most_Listed_Passed_Over_Lines)) {
        Passed_Over_Lines.emplace_back(number, line);
        for (Unit u : {Unit::Report, Unit::Messages}) Write_Passed_Over_Option_Warning(u, number, line);
    } else {
        ++Unlisted_Passed_Over_Lines;
    }
    Register_Warning(-Warning_Option_Passed_Over);
}

void Write_Unlisted_Passed_Over_Warning(Unit u, int64_t count) {
    Write_Block(u, {"", "**** Warning ****", "", run_sentences::Unlisted_Passed_Over_Line(count),
                    run_sentences::Unlisted_Passed_Over_Close, ""});
}

void Read_Option_Lines() {
    for (;;) {
        std::string line;
        if (!Read_Line_A256(line, Section)) return;
        const std::string_view text = Without_Trailing_Blanks(line);
        if (text == "END OPTIONS") return;
        // A blank line means no option.
        if (text.empty()) continue;
        const int number = Last_Input_Line_Number();
        if (!Apply_Option(text, line)) {
            // A line that resembles an option line (see Resembled_Lines)
            // is an error; any other is passed over, and said so: the option
            // it was meant to be is not set.
            const auto characters = Characters_Of(text);
            std::vector<Letter_Read> read;
            const Near_Miss miss =
                Resembled_As_Written_Or_Read(characters, Compared(characters), Compared_Options(), read);
            switch (miss.kind) {
                case Resemblance::Case_Or_Blanks:
                    Raise_Misspelt_Option_Line(line, number, miss.lines.front(), characters, read);
                    return;
                case Resemblance::Goes_On:
                    Raise_Option_Line_With_More(line, number, miss.lines.front(), characters, read);
                    return;
                case Resemblance::Beginning:
                case Resemblance::Near:
                case Resemblance::First_Word:
                    Raise_Near_Option_Line(line, number, miss, characters, read);
                    return;
                case Resemblance::None:
                    if (std::any_of(characters.begin(), characters.end(),
                                    [](const Line_Character& ch) { return ch.Foreign(); })) {
                        Raise_Foreign_Line(line, number, characters);
                        return;
                    }
                    Pass_Over(line, number);
                    break;
            }
        }
        if (Error_Raised()) return;
    }
}

}  // namespace

// The lines passed over past the bound are counted after the section, also
// when an error ended it, so that both files say how many there were.
void Read_Options() {
    Write_Line(Unit::Messages, "Reading analysis options");
    const int64_t unlisted_before = Unlisted_Passed_Over_Lines;
    Read_Option_Lines();
    const int64_t unlisted = Unlisted_Passed_Over_Lines - unlisted_before;
    if (unlisted > 0)
        for (Unit u : {Unit::Report, Unit::Messages}) Write_Unlisted_Passed_Over_Warning(u, unlisted);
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
    Unlisted_Passed_Over_Lines = 0;
    Option_Lines_Read.fill(0);
}

Passed_Over_Line Passed_Over_Line_Like(const std::vector<std::string>& option_lines) {
    Passed_Over_Line nearest;
    for (const std::string& option_line : option_lines) {
        const std::u32string option = Compared(Characters_Of(option_line)).form;
        const std::size_t most = option.size() / 2;
        std::size_t least = most + 1;
        for (const auto& [number, line] : Passed_Over_Lines) {
            const std::size_t d = Edit_Distance(Compared(Characters_Of(line)).form, option, most);
            if (d >= least || (nearest.line > 0 && d >= nearest.distance)) continue;
            least = d;
            nearest = {number, Trim_Right(line), option_line, d};
        }
    }
    return nearest;
}

int Option_Line_Number(const std::string& option_line) {
    for (std::size_t k = 0; k < Option_Line_Count; ++k)
        if (option_line == Option_Lines_Table[k].text) return Option_Lines_Read[k];
    return 0;
}

bool Check_Option_Values() {
    if (Marks.ConvergenceTolerance() && !Marks.tolerance_checked && !Check_Tolerance()) return false;
    if (!Marks.MaxDeflectionLimit()) return true;
    return Check_Range(Run_Options.MaxDeflectionLimit, ranges::Deflection_Limit, "value of MaxDeflectionLimit",
                       "the section OPTIONS", Marks.deflection_limit_line);
}

void Write_Passed_Over_Option_Warning(Unit u, int line_number, const std::string& line) {
    Write_Block(u, {"", "**** Warning ****", "",
                    run_sentences::Option_Passed_Over[0], run_sentences::Option_Passed_Over[1],
                    Quoted_Input_Line(line, line_number), ""});
}

void Write_Passed_Over_Option_Warnings() {
    for (const auto& [number, line] : Passed_Over_Lines) Write_Passed_Over_Option_Warning(Unit::Report, number, line);
    if (Unlisted_Passed_Over_Lines > 0) Write_Unlisted_Passed_Over_Warning(Unit::Report, Unlisted_Passed_Over_Lines);
}

bool Check_Units_Given(const std::string& section, int keyword_line) {
    if (Marks.Units()) {
        if (Marks.data_section.empty()) {
            Marks.data_section = section;
            Marks.data_section_line = keyword_line;
        }
        return true;
    }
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
    if (!Marks.Units()) missing.push_back("Units USCS or Units SI");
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
