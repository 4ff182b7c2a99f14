/*
 * Solves the load cases of a run one after another and reports each before the next begins.
 * Run_Load_Case_Loop refuses counts that exceed their records, then has each case set up, iterated
 * and, once converged, reported; the first case that fails ends the loop. A Case_Outcome or a
 * false return steers the control flow, while the error itself goes to the error registers through
 * the Raise functions. The cases work on shared global records, so the loop puts back the pile
 * length before each one. Much of the rest composes error texts: the loads that may be at fault,
 * and advice on the iteration limits.
 */
#include "engine/load_case_loop.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/case_results.hpp"
#include "engine/length_study.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/head_conditions.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "engine/printable_results.hpp"
#include "input/read_input_data.hpp"
#include "input/value_ranges.hpp"
#include "engine/py_output_curves.hpp"
#include "report/results/results_report.hpp"
#include "soil/layering_correction.hpp"

namespace torvi {

namespace {

// The loosest convergence tolerance recommended, in inches.
constexpr double Recommended_Tolerance_In = 0.0001;
// An input error, raised by the count checks before any case is solved; the runtime errors below
// come out of the iteration of a case.
constexpr int Input_Error_Tip_Shear = 50;
constexpr int Runtime_Error_Excess_Deflection = 9;
constexpr int Runtime_Error_No_Convergence = 10;
// The error of a solution that fails on the pile's own stiffness, as a small
// pivot of the head system does.
constexpr int Runtime_Error_Pile_Unstable = 11;

// The leading space lets callers append the label straight after a formatted number.
std::string Length_Label() { return " " + Unit_Labels.Lbl_Length; }

// Returns true when the count is acceptable, in spite of the name. A count equal to hi passes, and
// so do zero and negative counts; a caller that needs at least one item must test for that itself,
// as the tip shear check does. The text in what is a plural noun that completes "The number of".
bool Refuse_Count(int32_t n, int32_t hi, const std::string& what) {
    if (n <= hi) return true;
    Raise_Input_Error(Input_Error_Count_Out_Of_Range,
                      {"Problem:  The number of " + what + " is " + std::to_string(n) + ".",
                       "          It must not exceed " + std::to_string(hi) + ".",
                       "Solution: Correct the input data file."});
    return false;
}

// Counts the solution reads that could lie beyond their records, refused
// before any case is solved or reported.
bool Check_Case_Counts(int32_t cases) {
    // LRFD combinations are held to the limit of ordinary load cases because the loop runs each
    // combination as a load case and stores their number in NumLoadCases.
    if (!Refuse_Count(cases, MaxLoadCases, Is_True(Run_Options.ib_UseLRFD) ? "LRFD load combinations" : "load cases"))
        return false;
    // The curve is tested only when it is switched on, so a run without tip shear may leave it
    // empty. With it on, 1 to MaxTipShearPoints points are accepted.
    if (Is_True(Run_Options.ib_UseTipShear)) {
        const int32_t points = Tip_Shear_Data.Num_Tip_Shear_Points;
        if (points < 1) {
            Raise_Input_Error(Input_Error_Tip_Shear,
                              {"Problem:   Shear resistance at the pile tip is switched on, but its curve",
                               "           has no points.", "",
                               "Solution:  Give the curve in the section TIP SHEAR or switch UseTipShear off."});
            return false;
        }
        if (!Refuse_Count(points, MaxTipShearPoints, "points of the tip shear curve")) return false;
    }
    // Profile 0 is included because it holds the distributed load common to all load cases. Every
    // profile is tested, not just those of the cases present, so that no later selection of a
    // profile can meet a count beyond its record.
    for (int k = 0; k <= MaxLoadCases; ++k) {
        if (!Refuse_Count(Distributed_Load_Profiles.NumDistLoadPoints(k), MaxDistLoadPoints,
                          "points of distributed-load profile " + std::to_string(k)))
            return false;
        if (!Refuse_Count(Soil_Movement_Data.Num_Soil_Movement_Points(k), MaxSoilMovementPoints,
                          "points of soil-movement profile " + std::to_string(k)))
            return false;
    }
    return true;
}

// The message file gets the nodes that hold a value that is not a number;
// the block itself goes to the report only.
void Raise_Not_A_Number_Error(int32_t j) {
    const auto& nd = Pile_Node_Data;
    auto node_line = [&](const char* what, int i) {
        Write_Line(Unit::Messages, Line_For(Unit::Messages).A("Iteration ").I(j, 0).A(what).I(i, 0));
    };
    // The second bound keeps the loop inside the node arrays whatever NumNodes holds. One node can
    // give up to three lines, one for each value that is not a number.
    for (int i = 1; i <= nd.NumNodes && i <= MaxNodes; ++i) {
        if (std::isnan(nd.YNode(i))) node_line(", computed deflection Y is not-a-number at node ", i);
        if (std::isnan(nd.EsNode(i))) node_line(", computed soil modulus Es is not-a-number at node ", i);
        if (std::isnan(nd.EINode(i))) node_line(", computed EI is not-a-number at node ", i);
    }
    // The head node decides the wording: if its deflection is not a number the error speaks of the
    // top deflection, otherwise of the maximum change in deflection. Both carry the same error
    // number.
    const bool top = std::isnan(nd.YNode(1));
    const std::string n = std::to_string(Runtime_Error_Not_A_Number);
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_Not_A_Number,
                 .details = {Line_For(Unit::Report)
                                 .A(top ? "Top deflection is Not-A-Number after iteration "
                                        : "Maximum change in deflection is Not-A-Number after iteration ")
                                 .I(j, 0)
                                 .Str()},
                 .blank_lines_before = 0,
                 .units = Error_Units::Report,
                 .heading = "**** Runtime Error No. " + n + " has occurred when computing " +
                            (top ? "top deflection ****" : "change in deflections ****")});
}

// A value with the unit its input is given in.
std::string With_Unit(double v, const Value_Range& r) { return Shown_Number(v) + " " + (US_Units() ? r.us_unit : r.si_unit); }

// Callers here use the range for its unit labels alone; nothing is tested against its bounds. The
// default serves the rotational stiffness, and Name_Of must keep the same pairing or a value would
// be printed with the unit of another quantity.
const Value_Range& Range_Of(Head_Value v) {
    switch (v) {
        case Head_Value::Shear: return ranges::Head_Force;
        case Head_Value::Deflection: return ranges::Displacement;
        case Head_Value::Moment: return ranges::Head_Moment;
        case Head_Value::Slope: return ranges::Head_Rotation;
        default: return ranges::Rotational_Restraint;
    }
}

const char* Name_Of(Head_Value v) {
    switch (v) {
        case Head_Value::Shear: return "shear";
        case Head_Value::Deflection: return "deflection";
        case Head_Value::Moment: return "moment";
        case Head_Value::Slope: return "slope";
        default: return "rotational stiffness";
    }
}

// A depth of a distributed load as its input gives it: feet in US runs.
std::string Load_Depth(double x) {
    // US runs hold depths in inches, so a stored 120 is shown as 10 ft. SI depths are shown as
    // they are stored.
    return Shown_Number(US_Units() ? x / In_Per_Ft : x) + " " + (US_Units() ? "ft" : "m");
}

// The point of largest magnitude of n points of a distributed load.
template <class Load>
int Largest_Point(int n, Load load) {
    // Points count from 1, and n must be at least 1, since point 1 is the answer when no other is
    // larger. Signs are ignored and a tie keeps the earlier point: loads 3, -8, 8 give point 2.
    int j = 1;
    for (int i = 2; i <= n; ++i)
        if (std::abs(load(i)) > std::abs(load(j))) j = i;
    return j;
}

// The loads of case k that may have pushed the pile past the deflection
// limit, each with its value and its line: a load typed in the wrong unit (a
// distributed load in N/m for kN/m) is a thousand times too large.
std::vector<std::string> Case_Load_Lines(int32_t k) {
    const auto& marks = Line_Marks();
    std::vector<std::string> out;
    if (Is_True(Run_Options.ib_UseLRFD)) {
        const auto& d = LRFD_Data;
        // An index outside the record gives an empty list, which the caller takes as having no
        // loads to show. The error is still raised, only without these lines.
        if (k < 1 || k > MaxLRFDCombinations) return out;
        out.push_back("          The factored loads of LRFD load combination " + std::to_string(k) +
                      Line_Note(marks.lrfd_combination[static_cast<std::size_t>(k)]) + ", which may be at fault:");
        out.push_back("          - at the head: shear " + With_Unit(d.LRFD_Factored_Shear(k), ranges::Head_Force) +
                      ", moment " + With_Unit(d.LRFD_Factored_Moment(k), ranges::Head_Moment) + ", axial load " +
                      With_Unit(d.LRFD_Factored_Axial(k), ranges::Head_Force));
        for (int32_t u = 1; u <= std::min(d.Num_LRFD_Loads, MaxLRFDLoads); ++u) {
            const int32_t t = d.i_LRFD_Load_Type(u);
            // The count is cut to the size of the record, because the count checks before the loop
            // do not cover the points of LRFD load groups.
            const int n = std::min(d.LRFD_NumDistLoadPoints(u), MaxLRFDDistLoadPoints);
            // Passes over groups that add no distributed load to this combination: those without
            // points, and those whose load type has a factor of zero in it. The type is tested
            // against its range before it is used to index the factor table, so the order of these
            // tests matters.
            if (n < 1 || t < 1 || t > NumLRFDLoadTypes || d.LRFD_Load_Factor(t, k) == 0.0) continue;
            const int j = Largest_Point(n, [&](int i) { return d.LRFD_DistLoad(i, u); });
            // The load and its factor are printed side by side and not multiplied, so that the
            // number can be found again in the input: a load of 50 with factor 1.5 is shown as 50,
            // not as 75.
            out.push_back("          - the distributed load of LRFD load group " + std::to_string(u) +
                          Line_Note(marks.lrfd_group[static_cast<std::size_t>(u)]) + ", up to " +
                          With_Unit(d.LRFD_DistLoad(j, u), ranges::Line_Load) + " at depth " +
                          Load_Depth(d.LRFD_XDistLoad(j, u)) + ", factor " + Shown_Number(d.LRFD_Load_Factor(t, k)));
        }
        return out;
    }
    const auto& h = Solved_Cases();
    // The condition code has to be tested before Head_Values_Of_Condition is asked about it on the
    // next line.
    if (k < 1 || k > MaxLoadCases || !Is_Pile_Head_Condition(h.i_LoadType(k))) return out;
    // The condition code tells which two quantities PileHeadLoad1 and PileHeadLoad2 stand for,
    // such as shear and moment or deflection and slope. Names and units are both taken from this
    // pair, so they cannot disagree.
    const Head_Condition_Values values = Head_Values_Of_Condition(h.i_LoadType(k));
    out.push_back("          The loads of load case " + std::to_string(k) +
                  " in the section LOADING, which may be at fault:");
    out.push_back("          - at the head" + Line_Note(marks.load_case[static_cast<std::size_t>(k)]) + ": " +
                  Name_Of(values.first) + " " + With_Unit(h.PileHeadLoad1(k), Range_Of(values.first)) + ", " +
                  Name_Of(values.second) + " " + With_Unit(h.PileHeadLoad2(k), Range_Of(values.second)) +
                  ", axial load " + With_Unit(h.AxialLoad(k), ranges::Head_Force));
    // The profile is the one the run status names as in use, which need not have the number of the
    // case: 0 is the profile shared by all cases.
    const int32_t p = Run_Status.i_Distributed_Load_Profile;
    const auto& d = Distributed_Load_Profiles;
    if (p < 0 || p > MaxLoadCases) return out;
    const int n = std::min(d.NumDistLoadPoints(p), MaxDistLoadPoints);
    if (n < 1) return out;
    const auto& lines = marks.dist_load_point[static_cast<std::size_t>(p)];
    const int j = Largest_Point(n, [&](int i) { return d.DistLoad(i, p); });
    // Line marks count from 1 like the points, so entry n belongs to the last point. A first mark
    // of zero or less means that no line is known, and the range of lines is then left out.
    const int first = lines[1], last = lines[static_cast<std::size_t>(n)];
    out.push_back("          - the distributed load" + std::string(p == 0 ? " of all load cases" : "") +
                  (first > 0 ? " (lines " + std::to_string(first) + " to " + std::to_string(last) + ")" : "") +
                  ", up to " + With_Unit(d.DistLoad(j, p), ranges::Line_Load) + " at depth " +
                  Load_Depth(d.XDistLoad(j, p)) + Line_Note(lines[static_cast<std::size_t>(j)]));
    return out;
}

// Composes the error twice, for the report and for the message file. The wording is the same, but
// blank lines fall in different places and the numbers are formatted for the unit that receives
// them.
void Raise_Excess_Deflection_Error(int32_t k) {
    const std::string detected = "An error in the analysis was detected by the program. ";
    const std::string problem = "Problem:  The computed deflection is larger than the specified excess deflection limit.";
    auto value_line = [](Unit u, const char* text, double v) {
        return Line_For(u).A(text).ES(v, 12, 4).A(Length_Label()).Str();
    };
    const char* computed = "          The computed deflection of the pile head is ";
    const char* limit = "          The specified excess deflection limit is    ";
    const std::string cause = "          This error may be due to overloading the pile or bad input data.";
    const std::string solution1 = "Solution: Please check input values for pile loading and soil properties for accuracy ";
    const std::string solution2 = "          and/or increase the diameter and/or length of the pile if necessary.";
    const double y1 = Pile_Node_Data.YNode(1), ymax = Run_Options.MaxDeflectionLimit;
    const std::vector<std::string> loads = Case_Load_Lines(k);
    std::vector<std::string> report = {detected, "", problem, "", value_line(Unit::Report, computed, y1),
                                       value_line(Unit::Report, limit, ymax), cause};
    std::vector<std::string> messages = {detected, "", problem, value_line(Unit::Messages, computed, y1),
                                         value_line(Unit::Messages, limit, ymax), "", cause};
    // Adds the part common to both texts. The blank line before the loads is written only when
    // there are loads, so an empty list leaves no gap. The endings differ and are added after the
    // loop.
    for (auto* lines : {&report, &messages}) {
        if (!loads.empty()) lines->push_back("");
        lines->insert(lines->end(), loads.begin(), loads.end());
        lines->push_back("");
        lines->push_back(solution1);
    }
    report.insert(report.end(), {solution2, ""});
    messages.insert(messages.end(), {"", solution2, ""});
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_Excess_Deflection,
                 .details = report,
                 .message_details = messages,
                 .bare_message_heading = true});
}

// Advice on a tolerance below the recommended upper limit.
void Add_Tolerance_Advice(std::vector<std::string>& out, bool us, bool estimate_failed) {
    // Both callers make sure that the tolerance and the last maximum change DYMax lie below the
    // recommended limit. The advice therefore names a window that exists: with a tolerance of 1E-5
    // and DYMax of 4E-5 inches, it suggests a value above 4E-5 and no higher than 1E-4.
    const double dymax = Pile_Solution_State.DYMax;
    out.push_back("The current value for convergence tolerance is less than the recommended upper limit of ");
    out.push_back(
        us ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
           : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
    out.push_back(Line_For(Unit::Report).A("greater than ").ES(dymax, 12, 4).A(Length_Label()).A(".").Str());
    out.push_back("");
    // The two SI texts give the same limit, 0.0001 inches times 0.0254, and differ only in how the
    // number is written.
    if (us)
        out.push_back("It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
    else if (estimate_failed)
        out.push_back("It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    else
        out.push_back("It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
    out.push_back("");
}

// Called when the last maximum change is at or above the recommended tolerance, so that raising
// the tolerance within the recommended range would not have accepted the last pass. What remains
// to be judged is whether more iterations could help.
void Add_Convergence_Verdict(std::vector<std::string>& out, long long N) {
    const int32_t limit = Run_Options.IterationsLimit;
    // Both the estimate and the limit are below 1000, so there is still room to raise the limit.
    // An estimate of 400 with a limit of 300 comes here.
    if (N < 1000 && limit < 1000) {
        out.insert(out.end(), {"The analysis of convergence performance found that it is not likely that a ",
                               "solution can be obtained by changing the solution criteria for this problem. ",
                               "However, the maximum number of iterations is less than 1000, so a solution ",
                               "may be obtained by raising the maximum number of iterations to 1000.", ""});
    } else if (N == 1000 && limit < 1000) {
    } else {
        // Reached when the limit is already 1000 or more, or when the estimate exceeds 1000. An
        // estimate of 1400 with a limit of 500 ends here.
        out.insert(out.end(), {"The analysis of convergence performance found that it is not possible to obtain a ",
                               "solution by changing the solution criteria for this problem. This indicates that  ",
                               "the pile is loaded above its structural and/or geotechnical capacity."});
    }
}

// The lines of runtime error 10 after its heading: the measures of the last
// pass and the advice on the limits.
void Add_Non_Convergence_Details(std::vector<std::string>& out) {
    const auto& st = Pile_Solution_State;
    const auto& opt = Run_Options;
    const double tol = opt.ConvergenceTolerance;
    const int32_t limit = opt.IterationsLimit;
    const std::string dashes77(77, '-');
    out.push_back(Line_For(Unit::Report)
                      .A("The analysis failed to converge within the limit of ")
                      .I(limit, 0)
                      .A(" iterations.")
                      .Str());
    out.push_back("");
    const std::pair<const char*, double> measures[4] = {
        {"Maximum change in nodal deflections                      = ", st.DYMax},
        {"Maximum change in nodal deflections from prior iteration = ", st.DeltaDYMax},
        {"Minimum change in nodal deflections in all interations   = ", st.DYMaxMin},
        {"Specified convergence tolerance on nodal deflections     = ", tol}};
    for (const auto& [text, v] : measures) {
        out.push_back(Line_For(Unit::Report).A(text).ES(v, 12, 4).A(Length_Label()).Str());
        out.push_back("");
    }
    out.push_back("");
    out.insert(out.end(), {dashes77, "         Analysis of Convergence Performance and Recommendations for         ",
                           "         Modification of Iterations Limit and Convergence Tolerance          ", dashes77,
                           "", "The following recommendations are made on the basis of an analysis of ",
                           "convergence performance for the last analysis. ", ""});

    const bool us = US_Units();
    const bool si = SI_Units();
    // The recommended tolerance in the length unit of the run, so that it can be compared directly
    // with tol and DYMax.
    const double L = us ? Recommended_Tolerance_In : Recommended_Tolerance_In * M_Per_In;
    // Extends the last pass in a straight line: the excess of the last change over the tolerance,
    // divided by the change of that measure in one pass, is added to the passes already made. With
    // a limit of 500, DYMax 3E-5, tolerance 1E-5 and DeltaDYMax 1E-7, the excess of 2E-5 takes 200
    // passes and E is 700.
    const double E = std::abs(limit + (st.DYMax - tol) / st.DeltaDYMax);
    // An infinite estimate (no change of the measure between the last two
    // passes) is as unusable as one that is not a number.
    if (!std::isfinite(E) || E >= 9.0e18) {
        out.insert(out.end(), {"The estimated number of iterations needed to obtain a solution cannot be computed.",
                               "for the current convergence limit values.", ""});
        // Without an estimate, only the tolerance can be advised on, and only if both it and the
        // last change are below the recommended value. US runs also need an iteration limit of at
        // most 1000; SI runs have no such condition.
        const bool advise = us ? tol < L && limit <= 1000 && st.DYMax < L : si && tol < L && st.DYMax < L;
        if (advise) Add_Tolerance_Advice(out, us, true);
        return;
    }
    // The test above has already turned away values that are not finite or are 9.0e18 and more,
    // which is what makes this conversion defined: a long long ends near 9.22e18. The fraction is
    // dropped, so 700.9 becomes 700.
    const long long N = static_cast<long long>(E);
    out.push_back("The estimated number of iterations needed to obtain a solution for the current convergence ");
    out.push_back(Line_For(Unit::Report).A("tolerance value is ").I(N, 0).A(" iterations.").Str());
    out.push_back("");
    if (!us && !si) return;
    // Advice for a tolerance tighter than recommended. For a US run with tolerance 1E-5, limit
    // 500, estimate 1400 and DYMax 4E-5, the text says that more than 1000 iterations would be
    // needed and then suggests a tolerance above 4E-5.
    if (tol < L && (si || limit <= 1000)) {
        if (N < 1000) {
            out.push_back(
                "A solution may be possible by increasing the maximum number of iterations to above this value.");
        } else if (N > 1000) {
            out.push_back(
                us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                   : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
            out.push_back("solution can only be obtained if the convergence tolerance is increased in value.");
            out.push_back("");
        }
        if (st.DYMax < L) Add_Tolerance_Advice(out, us, false);
    }
    // Does not depend on the tolerance test above: a tight tolerance with a large last change can
    // get both the sentence on iterations and this verdict. Since DYMax is here at least L, the
    // tolerance advice and the verdict exclude each other.
    if (st.DYMax >= L) Add_Convergence_Verdict(out, N);
}

// The heading passed on is a row of dashes, and the title with the error number is the first
// detail line. Together with the second row of dashes this frames the title, which is why the
// blank line after the heading is turned off.
void Raise_Non_Convergence_Error() {
    const std::string dashes36(36, '-');
    const std::string n = std::to_string(Runtime_Error_No_Convergence);
    std::vector<std::string> details = {"  ****  Runtime Error No. " + n + "  ****  ", dashes36, ""};
    Add_Non_Convergence_Details(details);
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_No_Convergence,
                 .details = details,
                 .units = Error_Units::Report,
                 .heading = dashes36,
                 .blank_after_heading = false});
}

// The pivots of the pile's elimination have turned: the thrust of the case
// lies above the buckling load of the pile in its soil.
void Raise_Unstable_Case_Error(int32_t k) {
    const bool lrfd = Is_True(Run_Options.ib_UseLRFD);
    Raise_Runtime_Error(Runtime_Error_Pile_Unstable,
                        {Unstable_Thrust_Line("Problem:  The pile is unstable under the axial thrust of " +
                                              std::string(lrfd ? "LRFD load combination " : "load case ") +
                                              std::to_string(k) + ","),
                         "          The thrust lies above the buckling load of the pile in this soil: the",
                         "          deflections computed are no equilibrium that the pile can keep.",
                         "Solution: Reduce the axial thrust, or stiffen the pile, and repeat the analysis."});
}

// Writes straight to the report, so it has to run before the error is raised for the lines of the
// last passes to stand above the error text. With no lines kept, the header is left out as well.
void Write_Failure_Header(int32_t k, const std::vector<std::string>& last_passes) {
    if (last_passes.empty()) return;
    const int32_t limit = Run_Options.IterationsLimit;
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, Line_For(Unit::Report)
                                 .A("Analysis Case ")
                                 .I(k, 0)
                                 .A(" has failed to converge within ")
                                 .I(limit, 0)
                                 .A(" iterations."));
    Write_Line(Unit::Report, "");
    Write_Line(Unit::Report, "The following lines are a few of the results from the last five iterations.");
    Write_Line(Unit::Report, "");
    for (const auto& line : last_passes) Write_Line(Unit::Report, line);
}

// Records a count of 0 points for a converged case that gets no length study, so that the plot
// data still hold an entry for this curve.
void Write_Case_Ending_Plot_Record(int32_t k, bool lrfd) {
    const std::string label = lrfd ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                                   : "Line 11: Num. points on Ytop vs. Length curve for load case ";
    Write_Plot_Record(Out_Line().A("    0"), label + Format_I(k, 0));
}

// What follows a converged case: the p-y curves after case 1, the results
// chapter and the deflection-versus-length study. False when the run ends.
bool Report_Converged_Case(int32_t k, int32_t j, int32_t saved_print_switch) {
    Write_Line(Unit::Messages, "");
    Write_Line(Unit::Messages, Line_For(Unit::Messages).A("The convergence criteria have been met for load case ").I(k, 0));
    // The output p-y curves belong to the whole run and are written once. The loop has set the
    // switch to 0 and handed over its input value; it is put back here for the computation and
    // cleared again afterwards. When no curves are wanted, a count of 0 is recorded instead.
    if (k == 1) {
        auto& print = PY_Output_Depth_Data.i_PrintPYCurves;
        print = saved_print_switch;
        if (print != 0) {
            Compute_PY_Output_Curves();
            if (Error_Raised()) return false;
            print = 0;
        } else {
            Write_Plot_Record(Out_Line().A("    0"), "Line 6 : number of output p-y curves");
        }
    }
    Run_Status.ib_Stiffness_Case = False_Value;
    // Clears the maxima of all sections for this case before its results are collected, so that no
    // moment from an earlier use of column k remains.
    for (int s = 1; s <= MaxSections; ++s) Section_Maxima.MMaxSection(s, k) = 0.0;
    Collect_Load_Case_Results(k, j);
    // Tested between collecting and writing, so a case that fails the test ends the run before its
    // results chapter is begun.
    if (!Check_Case_Results_Printable(k)) return false;
    Write_Load_Case_Results(k);
    // An LRFD run gets no length study. This test comes first, so the study switch of the load
    // cases is not looked at in such a run.
    if (Run_Options.ib_UseLRFD != 0) {
        Write_Case_Ending_Plot_Record(k, true);
    } else if (Is_True(Solved_Cases().b_TopYvsLength(k))) {
        Write_Line(Unit::Messages, "");
        Write_Line(Unit::Messages, Line_For(Unit::Messages)
                                       .A("Computing top deflection vs. pile embedment length for load case ")
                                       .I(k, 0)
                                       .A("."));
        Compute_Deflection_vs_Pile_Length(k);
        if (Error_Raised()) return false;
    } else {
        Write_Case_Ending_Plot_Record(k, false);
    }
    Write_Line(Unit::Messages, "");
    Write_Line(Unit::Messages, Line_For(Unit::Messages).A("Completed analysis of load case ").I(k, 0));
    Write_Line(Unit::Messages, "");
    Flush_Run_Units();
    // Read after the flush, because a failed output file also reports to the error registers: a
    // case whose output could not be written ends the run too.
    return !Error_Raised();
}

}  // namespace

// Runs the iteration and turns each failed outcome into its error. Converged and Run_Error raise
// nothing here, the latter standing for an error already raised. The number of passes is handed
// back for every outcome, and the outcome is returned unchanged so that the caller decides whether
// to go on.
Case_Outcome Iterate_Load_Case(int32_t k, int32_t& passes, const Soil_Update& soil_update) {
    Iteration_Control control;
    control.trace = true;
    control.soil_update = soil_update;
    const Iteration_Result r = Iterate_To_Convergence(control);
    passes = r.pass;
    switch (r.outcome) {
        case Case_Outcome::Converged:
        case Case_Outcome::Run_Error: break;
        case Case_Outcome::Not_A_Number: Raise_Not_A_Number_Error(r.pass); break;
        case Case_Outcome::Deflection_Limit: Raise_Excess_Deflection_Error(k); break;
        case Case_Outcome::Unstable: Raise_Unstable_Case_Error(k); break;
        case Case_Outcome::Passes_Exhausted:
            // The last passes are shown only for a case that has failed.
            Write_Failure_Header(k, r.last_passes);
            Raise_Non_Convergence_Error();
            break;
    }
    return r.outcome;
}

// Sets up and iterates one case without reporting its results. If the set-up raises an error, no
// pass is made and passes stays at 0.
Case_Outcome Solve_Load_Case(int32_t k, int32_t& passes) {
    passes = 0;
    Set_Up_Load_Case(k);
    if (Error_Raised()) return Case_Outcome::Run_Error;
    return Iterate_Load_Case(k, passes);
}

// Expects the input data to have been read into the global records. It returns nothing: a caller
// learns of a failure from the error registers.
void Run_Load_Case_Loop() {
    const auto& opt = Run_Options;
    const bool lrfd = Is_True(opt.ib_UseLRFD);
    const int32_t cases = lrfd ? LRFD_Data.Num_LRFD_Combinations : Pile_Head_Loading.NumLoadCases;
    if (!Check_Case_Counts(cases)) return;
    // Kept because work on a case, such as the study of deflection against pile length, can leave
    // another length in the geometry record. Each case starts again from this value.
    const double saved_length = Pile_Geometry_Data.PileLength;
    auto& print = PY_Output_Depth_Data.i_PrintPYCurves;
    const int32_t saved_print = print;
    // Held at 0 while the first case is solved; Report_Converged_Case gets the saved value and
    // puts it back once that case has converged.
    print = 0;
    // From here on the combinations count as load cases, so code that reads NumLoadCases finds the
    // number of cases this loop runs.
    if (lrfd) Pile_Head_Loading.NumLoadCases = cases;
    // Done once ahead of the loop and not repeated for each case.
    Compute_Layering_Corrections();
    Run_Status.i_Load_Case = 1;
    for (int32_t k = 1; k <= cases; ++k) {
        Pile_Geometry_Data.PileLength = saved_length;
        int32_t passes = 0;
        // A case that does not converge ends the run, whatever its head
        // condition: its results would be reported from an unsettled state.
        if (Solve_Load_Case(k, passes) != Case_Outcome::Converged) return;
        if (!Report_Converged_Case(k, passes, saved_print)) return;
    }
    // Reached only when every case has converged and been reported. A count of zero cases passes
    // the checks, skips the loop and comes here directly.
    Write_Results_Summary();
    Write_Line(Unit::Messages, "Completed analysis of all pile loading cases");
}

}  // namespace torvi
