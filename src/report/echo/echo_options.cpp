/*
 * Writes the chapter of program options and settings, and formats the number of load cycles for
 * this chapter and the loading chapter. Write_Program_Options looks at the analysis type first: a
 * run for bending properties alone skips the analysis control block and most of the output
 * options. Settings are read from the global Run_Options and printed as given. The last step does
 * more than print: a convergence tolerance that is not positive is replaced in Run_Options itself,
 * so code that needs the usable value has to read it after this chapter is written.
 */
#include "report/echo/echo_options.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_line_marks.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// The column of the equals sign in this chapter. It is a constant of its own, apart from
// Echo_Value_Column, although both are 56.
constexpr int Value_Column = 56;
// The tolerance that replaces a missing one: 0.000001 in, stored in metres
// outside US units.
constexpr double Default_Tolerance_In = 1.0e-6;

bool LRFD_Groups_Load_Along_Pile() {
    const auto& d = LRFD_Data;
    // A count of zero or below skips the loop and gives false; a count above MaxLRFDLoads is cut
    // so that the index stays within the record.
    for (int32_t i = 1; i <= std::min(d.Num_LRFD_Loads, MaxLRFDLoads); ++i)
        if (d.LRFD_NumDistLoadPoints(i) > 0) return true;
    return false;
}

// The equals sign stands in column 56 and the value field starts in column 58. The longest label
// used here has 54 characters, which leaves one blank; a label of more than 55 would reach the
// column of the sign.
Out_Line Setting(const std::string& label) { return Line_For(Unit::Report).A(label).T(Value_Column).A("= "); }

void Line(const std::string& text) { Write_Line(Unit::Report, text); }

std::string Length_Label() { return " " + Trim_Right(Unit_Labels.Lbl_Length); }

void Write_Analysis_Control() {
    const auto& o = Run_Options;
    Line("Analysis Control Options:");
    Write_Line(Unit::Report, Setting(" - Maximum number of iterations allowed").I(o.IterationsLimit, 12));
    // Written with an exponent because four fixed decimals would show a tolerance such as 0.00001
    // as 0.0000. The value is the one given, before Reset_Missing_Tolerance acts on it.
    Write_Line(Unit::Report,
               Setting(" - Deflection tolerance for convergence").ES(o.ConvergenceTolerance, 12, 4).A(Length_Label()));
    Write_Line(Unit::Report,
               Setting(" - Maximum allowable deflection").F(o.MaxDeflectionLimit, 12, 4).A(Length_Label()));
    Write_Line(Unit::Report,
               Setting(" - Number of pile increments").I(Pile_Geometry_Data.NumberPileIncrements, 12));
    Line("");
    Line("Loading Type and Number of Cycles of Loading:");
    if (Is_True(o.ib_LoadingCyclic)) {
        Line(" - Cyclic loading specified");
        // Width 12 lines the count up with the settings above. Only the whole part is shown here;
        // the range is checked in the loading chapter.
        Write_Line(Unit::Report, Setting(" - Number of cycles of loading")
                                     .A(Format_Cycles(Analysis_Option_Values.NumberOfCycles, 12))
                                     .A(" cycles "));
    } else {
        Line(" - Static loading specified");
    }
    Line("");
    Line(Is_True(o.ib_UsePYModifiers) ? " - Analysis uses p-y modification factors for p-y curves"
                                      : " - Use of p-y modification factors for p-y curves not selected");
    if (Is_True(o.ib_UseDistributedLoadingOne))
        Line(" - Analysis includes loading by one distributed lateral load acting on pile");
    if (Is_True(o.ib_UseDistributedLoadingAll))
        Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
    // The load groups of an LRFD run bring their own distributed loads,
    // whatever the UseDistributedLoading option says.
    const bool lrfd_distributed = Is_True(o.ib_UseLRFD) && LRFD_Groups_Load_Along_Pile();
    if (lrfd_distributed)
        Line(" - Analysis includes loading by distributed lateral loads of LRFD load groups acting on pile");
    // Said only when both options are exactly 0 and no LRFD group brings a load, so it cannot
    // contradict one of the lines above.
    if (o.ib_UseDistributedLoadingOne == 0 && o.ib_UseDistributedLoadingAll == 0 && !lrfd_distributed)
        Line(" - No distributed lateral loads are entered");
    if (Is_True(o.ib_UseSoilMovementOne))
        Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
    if (Is_True(o.ib_UseSoilMovementAll))
        Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
    if (o.ib_UseSoilMovementOne == 0 && o.ib_UseSoilMovementAll == 0)
        Line(" - Loading by lateral soil movements acting on pile not selected");
    Line(Is_True(o.ib_UseTipShear) ? " - Analysis includes tip shear resistance for short pile or shaft"
                                   : " - Input of shear resistance at the pile tip not selected");
    Line(Is_True(o.ib_ComputeKmatrix) ? " - Compute pile-head foundation stiffness matrix  "
                                      : " - Computation of pile-head foundation stiffness matrix not selected");
    Line(Is_True(o.ib_ComputePushover) ? " - Compute push-over analysis of pile for specified deflections"
                                       : " - Push-over analysis of pile not selected");
    Line(Is_True(o.ib_ComputePileBuckling) ? " - Compute buckling analysis of pile for specified loading"
                                           : " - Buckling analysis of pile not selected");
    Line("");
}

void Write_Output_Options(bool section_only) {
    const auto& o = Run_Options;
    Line("Output Options:");
    // Only trailing blanks are removed before the comparison, so any spelling other than COMMA in
    // capitals is reported as decimal points.
    Line(Trim_Right(Run_Files.Decimal_Mode) == "COMMA"
             ? " - Output files use decimal commas to denote decimal symbols."
             : " - Output files use decimal points to denote decimal symbols.");
    if (!section_only) {
        // A summary-only report comes first because it overrides what the analysis type would
        // print. The next test compares type codes by size, so it depends on their numeric order:
        // a new code from Analysis_Nonlinear_EI upwards is announced as printing node tables.
        if (Is_True(o.ib_PrintSummaryOnly)) {
            Line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
            Line("   and maximum shear force in output report file.");
        } else if (o.i_Analysis_Type >= Analysis_Nonlinear_EI) {
            Line(" - Values of pile-head deflection, bending moment, shear force, and ");
            Line("   soil reaction are printed for full length of pile.");
            Write_Line(Unit::Report, Setting(" - Printing Increment (nodal spacing of output points)")
                                         .I(Analysis_Option_Values.NodePrintIncrement, 0));
        } else {
            // Only runs whose stiffness follows the moment print node tables;
            // the others would promise a table the report never holds.
            Line(" - Values of deflection, bending moment, shear force, soil reaction and");
            Line("   bending stiffness at every node are written to the plot file (records");
            Line("   Line 10), not printed in this report.");
        }
        // Any value other than 0 counts as a request for curves, negative ones included.
        Line(PY_Output_Depth_Data.i_PrintPYCurves != 0
                 ? " - p-y curves computed and reported at user-specified depths"
                 : " - No p-y curves to be computed and reported for user-specified depths");
    }
    // Outside the block above, so a run for bending properties alone also states its report
    // format.
    if (Is_True(o.ib_PrintNarrowReport)) {
        Line(" - Print using narrow report formats");
        Line("   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        Line(" - Print using wide report formats");
    }
}

// A tolerance of zero or below would never be met; the note names the value
// that is stored.
void Reset_Missing_Tolerance() {
    // A reference, so the assignments below change the stored option and not a copy.
    auto& tol = Run_Options.ConvergenceTolerance;
    // Written as a test for a positive value so that Not-a-Number, which fails every comparison,
    // is replaced as well.
    if (tol > 0.0) return;
    if (US_Units()) {
        tol = Default_Tolerance_In;
        Line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
    } else {
        // 0.000001 in times 0.0254 is 2.54e-8 m, which fills the eight columns of the note as
        // 2.54E-08.
        tol = Default_Tolerance_In * M_Per_In;
        Write_Line(Unit::Report, Line_For(Unit::Report)
                                     .A("(Specified convergence tolerance of 0 reset by program to ")
                                     .ES(tol, 8, 2)
                                     .A(" meters)"));
    }
    Line("");
}

}  // namespace

// The count as written (the field above shows its whole part only), so that
// 1.5 or 5000.5 is not shown as a count inside the range.
std::string Cycles_Line_Text() {
    const int line = Line_Marks().cycles;
    // A mark below 1 means that no line is known; the caller recognises the empty text and adds
    // nothing.
    if (line < 1) return {};
    return "The number, " + Shown_Number_Exact(Analysis_Option_Values.NumberOfCycles) + ", is read from line " +
           std::to_string(line) + " of the section OPTIONS, after Loading CYCLIC.";
}

std::string Format_Cycles(double cycles, int w) {
    // Held within what a whole-number field can show.
    constexpr double Largest_Count = 9.0e18;
    // Finite counts are cut towards zero, so 1.5 shows as 1. They are first held within plus and
    // minus 9.0e18, because converting a number beyond the range of long long, about 9.22e18, is
    // undefined. Infinite values and Not-a-Number cannot be converted at all and get words
    // instead.
    std::string text;
    if (std::isnan(cycles))
        text = "Not-a-Number";
    else if (std::isinf(cycles))
        text = cycles > 0.0 ? "Infinity" : "-Infinity";
    else
        return Format_I(static_cast<long long>(std::trunc(std::fmax(-Largest_Count, std::fmin(Largest_Count, cycles)))), w);
    // Words are set to the right as numbers are: Infinity gets four blanks in a width of 12, and
    // Not-a-Number fills it exactly. With width 0 the word stays as it is.
    return static_cast<int>(text.size()) < w ? std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text
                                             : text;
}

void Write_Program_Options() {
    const auto& o = Run_Options;
    const bool section_only = o.i_Analysis_Type == Analysis_EI_Only;
    Write_Title("Program Options and Settings");
    Line("Computational Options:");
    // Left out for a bending-properties run, which has no loads to factor.
    if (o.ib_UseLRFD == 0 && !section_only) Line(" - Use unfactored loads in computations (conventional analysis)");
    if (Is_True(o.ib_UseLRFD)) Line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (section_only) Line(" - Compute nonlinear bending properties of pile only");
    Line("Engineering Units Used for Data Input and Computations:");
    // A unit system that is neither US nor SI leaves the heading without a line below it.
    if (US_Units()) {
        Line(" - US Customary System Units (pounds, feet, inches)");
        Line("");
    } else if (SI_Units()) {
        Line(" - International System Units (kilonewtons, meters, millimeters)");
        Line("");
    }
    if (!section_only) Write_Analysis_Control();
    Write_Output_Options(section_only);
    // Has to follow the analysis control block, so that the report shows first the tolerance as
    // given and then the note on its replacement. It also runs when that block is skipped.
    Reset_Missing_Tolerance();
    Write_Empty_Lines(Unit::Report, 3);
}

}  // namespace torvi
