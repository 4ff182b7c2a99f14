#include "input/read_options.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"

namespace torvi {

namespace {

constexpr const char* Section = "OPTIONS";

// Lower bounds of the convergence tolerance: the values that the messages of
// input errors 65 and 67 name.
constexpr double MinConvergenceToleranceUS = 1.0e-10;  // inches
constexpr double MinConvergenceToleranceSI = 2.5e-12;  // metres

// The range of the number of cycles of cyclic loading.
constexpr double MinCycles = 2.0;
constexpr double MaxCycles = 5000.0;

struct Required_Option_Marks {
    bool Units = false;
    bool NumberPileIncrements = false;
    bool IterationsLimit = false;
    bool MaxDeflectionLimit = false;
    bool ConvergenceTolerance = false;
};
Required_Option_Marks Marks;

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
    if (n < MinPileIncrements) {
        Raise_Option_Error(55, {"Problem:  The number of pile increments is less than 40.", "",
                                "Solution: Increase the number of pile increments to more than 40, preferably more "
                                "than 100 increments."});
    } else if (n > MaxPileIncrements) {
        Raise_Option_Error(56, {"Problem:  The number of pile increments is more than 500.", "",
                                "Solution: Limit the number of pile increments to 500 or less."});
    }
}

void Read_Iterations_Limit() {
    auto& n = Run_Options.IterationsLimit;
    if (!Read_Int_Line(Section, n)) return;
    Marks.IterationsLimit = true;
    if (n >= MinIterationsLimit && n <= MaxIterationsLimit) return;
    const std::string bound = n < MinIterationsLimit ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions";
    Raise_Option_Error(81,
                       {"Problem: Input value for iterations limit = " + Format_I(n, 0) + bound,
                        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
                       0, Error_Units::Report, "***** Input Data Error No. 81 *****");
}

void Read_Deflection_Limit() {
    auto& x = Run_Options.MaxDeflectionLimit;
    if (!Read_Real_Line(Section, x)) return;
    Marks.MaxDeflectionLimit = true;
    if (x > 0.0) return;
    Raise_Option_Error(75,
                       {"Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                        "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.",
                        ""},
                       1);
}

void Tolerance_Error(int n, const std::string& problem, const std::string& recommended) {
    Raise_Option_Error(n, {problem, recommended, ""}, 1);
}

// The count is checked as it is read, whatever loading a later line selects:
// it is stored only when it lies in the range that the p-y models use.
void Read_Number_Of_Cycles() {
    double cycles = 0.0;
    if (!Read_Real_Line(Section, cycles)) return;
    if (cycles >= MinCycles && cycles <= MaxCycles) {
        Analysis_Option_Values.NumberOfCycles = cycles;
        return;
    }
    Raise_Input_Error(Input_Error_Cycles,
                      {"Problem:  The number of cycles of loading in the section OPTIONS is " + Shown_Number(cycles) +
                           " (line " + std::to_string(Last_Input_Line_Number()) + ", the line after Loading CYCLIC).",
                       "          It must lie between 2 and 5,000.",
                       "Solution: Correct the number of cycles of loading or specify static loading."});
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

// Checked against the unit system read so far: a tolerance given before the
// "Units" line is not checked.
void Read_Convergence_Tolerance() {
    auto& x = Run_Options.ConvergenceTolerance;
    if (!Read_Real_Line(Section, x)) return;
    Marks.ConvergenceTolerance = true;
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
}

void Read_Design_Code(const std::string& option_line) {
    std::string word;
    List_Read r(Section);
    r.Word(word);
    if (!r.Ok()) return;
    // The word is held in 11 characters.
    const std::string code = Trim_Right(Fit_Text(word, 11));
    if (code == "AASHTO") {
        Run_Options.i_Design_Code = 1;
    } else if (code == "ACI318") {
        Run_Options.i_Design_Code = 2;
    } else if (code == "Eurocode2") {
        Run_Options.i_Design_Code = 3;
    } else {
        Write_Line(Unit::Report, "INPUT ERROR - Unrecognized command for interaction code option");
        Raise_Unrecognized_Line(option_line);
    }
}

// Stores what one option line sets and reads its value line; false when the
// line is no option.
bool Apply_Option(const std::string& line) {
    auto& o = Run_Options;
    if (Is(line, "Units USCS")) {
        o.IUNITS = o.i_Units_USCS;
        Marks.Units = true;
    } else if (Is(line, "Units SI")) {
        o.IUNITS = o.i_Units_SI;
        Marks.Units = true;
    } else if (Is(line, "UseLRFD YES")) {
        o.ib_UseLRFD = True_Value;
    } else if (Is(line, "UseLRFD NO")) {
        o.ib_UseLRFD = False_Value;
    } else if (Is(line, "ComputeEIOnly YES")) {
        o.i_Analysis_Type = o.i_Analysis_EI_Only;
    } else if (Is(line, "ComputeEIOnly NO")) {
        o.i_Analysis_Type = o.i_Analysis_Pile_Nonlinear_EI;
    } else if (Is(line, "Loading STATIC")) {
        o.ib_LoadingCyclic = False_Value;
    } else if (Is(line, "Loading CYCLIC")) {
        o.ib_LoadingCyclic = True_Value;
        Read_Number_Of_Cycles();
    } else if (Is(line, "UsePYModifiers YES")) {
        o.ib_UsePYModifiers = True_Value;
        PY_Multiplier_Table.Num_PY_Multipliers = 1;
    } else if (Is(line, "UsePYModifiers NO")) {
        o.ib_UsePYModifiers = False_Value;
        PY_Multiplier_Table.Num_PY_Multipliers = 0;
    } else if (Is(line, "UseTipShear YES")) {
        o.ib_UseTipShear = True_Value;
    } else if (Is(line, "UseTipShear NO")) {
        o.ib_UseTipShear = False_Value;
    } else if (Is(line, "UseDistributedLoading ONE")) {
        o.ib_UseDistributedLoadingOne = True_Value;
        o.ib_UseDistributedLoadingAll = False_Value;
    } else if (Is(line, "UseDistributedLoading ALL")) {
        o.ib_UseDistributedLoadingOne = False_Value;
        o.ib_UseDistributedLoadingAll = True_Value;
    } else if (Is(line, "UseDistributedLoading NO")) {
        o.ib_UseDistributedLoadingOne = False_Value;
        o.ib_UseDistributedLoadingAll = False_Value;
    } else if (Is(line, "UseSoilMovement ONE")) {
        o.ib_UseSoilMovementOne = True_Value;
        o.ib_UseSoilMovementAll = False_Value;
    } else if (Is(line, "UseSoilMovement ALL")) {
        o.ib_UseSoilMovementOne = False_Value;
        o.ib_UseSoilMovementAll = True_Value;
    } else if (Is(line, "UseSoilMovement NO")) {
        o.ib_UseSoilMovementOne = False_Value;
        o.ib_UseSoilMovementAll = False_Value;
    } else if (Is(line, "ComputeKmatrix YES")) {
        o.ib_ComputeKmatrix = True_Value;
    } else if (Is(line, "ComputeKmatrix NO")) {
        o.ib_ComputeKmatrix = False_Value;
    } else if (Is(line, "ComputePushover YES")) {
        o.ib_ComputePushover = True_Value;
    } else if (Is(line, "ComputePushover NO")) {
        o.ib_ComputePushover = False_Value;
    } else if (Is(line, "ComputePileBuckling YES")) {
        o.ib_ComputePileBuckling = True_Value;
    } else if (Is(line, "ComputePileBuckling NO")) {
        o.ib_ComputePileBuckling = False_Value;
    } else if (Is(line, "NumberPileIncrements")) {
        Read_Number_Of_Pile_Increments();
    } else if (Is(line, "IterationsLimit")) {
        Read_Iterations_Limit();
    } else if (Is(line, "MaxDeflectionLimit")) {
        Read_Deflection_Limit();
    } else if (Is(line, "ConvergenceTolerance")) {
        Read_Convergence_Tolerance();
    } else if (Is(line, "PrintPYCurves YES")) {
        PY_Output_Depth_Data.i_PrintPYCurves = 1;
        o.ib_PrintPYCurves = True_Value;
    } else if (Is(line, "PrintPYCurves NO")) {
        PY_Output_Depth_Data.i_PrintPYCurves = 0;
        o.ib_PrintPYCurves = False_Value;
    } else if (Is(line, "PrintSummaryOnly YES")) {
        o.ib_PrintSummaryOnly = True_Value;
        o.ib_PrintFullOutput = False_Value;
    } else if (Is(line, "PrintSummaryOnly NO")) {
        o.ib_PrintSummaryOnly = False_Value;
        o.ib_PrintFullOutput = True_Value;
        Read_Node_Print_Increment();
    } else if (Is(line, "PrintNarrowReport YES")) {
        o.ib_PrintNarrowReport = True_Value;
    } else if (Is(line, "PrintNarrowReport NO")) {
        o.ib_PrintNarrowReport = False_Value;
    } else if (Is(line, "ComputeShearCapacity YES")) {
        o.ib_ComputeShearCapacity = True_Value;
    } else if (Is(line, "ComputeShearCapacity NO")) {
        o.ib_ComputeShearCapacity = False_Value;
    } else if (Is(line, "ComputeInteraction YES")) {
        o.ib_ComputeInteraction = True_Value;
        Read_Design_Code(line);
    } else if (Is(line, "ComputeInteraction NO")) {
        o.ib_ComputeInteraction = False_Value;
    } else {
        return false;
    }
    return true;
}

}  // namespace

void Read_Options() {
    Write_Line(Unit::Messages, "Reading analysis options");
    for (;;) {
        std::string line;
        if (!Read_Line_A256(line, Section)) return;
        if (Is(line, "END OPTIONS")) return;
        // A line that is no option (a misspelt one too) is passed over.
        Apply_Option(line);
        if (Error_Raised()) return;
    }
}

void Clear_Required_Option_Marks() { Marks = Required_Option_Marks{}; }

bool Check_Required_Options() {
    std::vector<std::string> missing;
    if (!Marks.Units) missing.push_back("Units USCS or Units SI");
    if (Run_Options.i_Analysis_Type != Run_Options.i_Analysis_EI_Only) {
        if (!Marks.NumberPileIncrements) missing.push_back("NumberPileIncrements");
        if (!Marks.IterationsLimit) missing.push_back("IterationsLimit");
        if (!Marks.MaxDeflectionLimit) missing.push_back("MaxDeflectionLimit");
        if (!Marks.ConvergenceTolerance) missing.push_back("ConvergenceTolerance");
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
