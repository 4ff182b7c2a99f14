#include "engine/stiffness_matrix.hpp"

#include <cmath>
#include <string>

#include "engine/case_results.hpp"
#include "engine/case_solution.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "report/results/results_report.hpp"
#include "report/results/stiffness_matrix_chapter.hpp"

namespace torvi {

namespace {

constexpr int Runtime_Error_Stiffness = 45;

// A head value below this loads the pile with nothing.
constexpr double Zero_Head_Value = 1.0e-7;
// Probes in place of a zero maximum: small enough to stay in the initial
// range of the p-y curves, large enough to be far above round-off.
constexpr double Probe_Shear_Lb = 10.0;
constexpr double Probe_Moment_In_Lb = 1.0;
constexpr double Probe_Deflection_In = 0.001;
constexpr double Probe_Rotation_Rad = 1.0e-4;

constexpr int Method_Loads_Of_Case_1 = 0;
constexpr int Method_Displacements_Of_Case_1 = 1;

double Or_Probe(double v, double probe) { return std::fabs(v) < Zero_Head_Value ? probe : v; }

// Case k on the nodes, loads and soil of load case 1, with its own head
// condition and axial load.
bool Set_Up_Stiffness_Case(int32_t k) {
    // The progress line names the stiffness case, not the load case it borrows.
    Trial_Set_Up trial;
    trial.progress_line =
        Line_For(Unit::Messages).A("Computing pile response for pile-head stiffness case ").I(k, 0).Str();
    trial.head_condition = [k] { Set_Head_Condition_Of_Case(k); };
    Set_Up_Load_Case(1, trial);
    return !Error_Raised();
}

void Raise_Not_A_Number_Error(int32_t pass) {
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_Not_A_Number,
                 .details = {"Either top deflection or maximum change in deflection is not a number ",
                             Line_For(Unit::Report)
                                 .A("after iteration ")
                                 .I(pass, 0)
                                 .A(" in the pile-head stiffness computation.")
                                 .Str()},
                 .blank_lines_before = 0,
                 .units = Error_Units::Report,
                 .heading = "**** Runtime Error No. 28 has occurred when computing pile-head stiffness matrix ****"});
}

// The block of an error that ends the series at stiffness case k: the case,
// then what stopped it.
void Raise_Case_Error(int32_t k, std::vector<std::string> what) {
    std::vector<std::string> details = {"", Line_For(Unit::Report).A("Loading step = ").I(k, 0).Str()};
    details.insert(details.end(), what.begin(), what.end());
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_Stiffness,
                 .details = details,
                 .blank_lines_before = 3,
                 .units = Error_Units::Report,
                 .heading = "A computational error occurred when computing the pile-head stiffness matrix",
                 .blank_after_heading = false});
}

// A case stopped by the deflection limit or the iterations limit ends the
// run: a series with a missing case has no stiffness to report.
void Raise_Stopped_Case_Error(int32_t k, const Iteration_Result& r) {
    const auto& load = Solved_Cases();
    const int32_t pass = r.pass;
    std::vector<std::string> what = {Line_For(Unit::Report).A("Iteration Count = ").I(pass, 0).Str(), ""};
    // A case that converged beyond the deflection limit did not run out of passes.
    if (pass >= Run_Options.IterationsLimit && !r.converged) {
        what.push_back(
            "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat "
            "the analysis.");
    } else {
        what.push_back(Line_For(Unit::Report).A("Shear Force = ").F(load.PileHeadLoad1(k), 15, 2).Str());
        what.push_back(Line_For(Unit::Report).A("Moment      = ").F(load.PileHeadLoad2(k), 15, 2).Str());
        what.push_back("");
    }
    Raise_Case_Error(k, what);
}

// The thrust of the cases lies above the buckling load of the pile: the
// stiffness of a pile that cannot stand is no stiffness.
void Raise_Unstable_Case_Error(int32_t k) {
    Raise_Case_Error(k, {"", Unstable_Thrust_Line("The pile is unstable under the axial thrust of the stiffness cases,"),
                         "The thrust lies above the buckling load of the pile in this soil: the deflections",
                         "computed are no equilibrium that the pile can keep.",
                         "Please reduce the axial thrust of load case 1 and repeat the analysis.", ""});
}

// The chapter of the cases before case k, which ended the series, with the
// reason; the message file names the case too.
void Write_Cases_Before(int32_t k, const Iteration_Result& r) {
    const std::string what = "case " + std::to_string(k);
    Trace_Series_Stop("The pile-head stiffness computations stopped at case " + std::to_string(k) + " of " +
                          std::to_string(2 * Pile_Head_Stiffness_Control.NumKPoints),
                      Trace_Stop_Reason(r, what));
    Write_Stopped_Stiffness_Matrix_Chapter(k, Stop_Reason(r, what));
}

// Solves case k and hands it to the results report; false when the run ends.
// A case that stops the series leaves the cases before it reported, ahead of
// the error that tells why.
bool Solve_Stiffness_Case(int32_t k) {
    if (!Set_Up_Stiffness_Case(k)) {
        Iteration_Result r;
        r.outcome = Case_Outcome::Run_Error;
        Write_Cases_Before(k, r);
        return false;
    }
    // Traced as a load case is, so that a case that struggled shows how.
    Iteration_Control control;
    control.trace = true;
    const Iteration_Result r = Iterate_To_Convergence(control);
    if (r.outcome == Case_Outcome::Converged) {
        Trace_Case_Converged("pile-head stiffness case " + std::to_string(k),
                             k == 2 * Pile_Head_Stiffness_Control.NumKPoints);
        Run_Status.ib_Stiffness_Case = True_Value;
        Collect_Load_Case_Results(k, r.pass);
        Write_Load_Case_Results(k);
        return !Error_Raised();
    }
    Write_Cases_Before(k, r);
    switch (r.outcome) {
        case Case_Outcome::Not_A_Number: Raise_Not_A_Number_Error(r.pass); break;
        case Case_Outcome::Unstable: Raise_Unstable_Case_Error(k); break;
        case Case_Outcome::Deflection_Limit:
        case Case_Outcome::Passes_Exhausted: Raise_Stopped_Case_Error(k, r); break;
        case Case_Outcome::Run_Error:
        case Case_Outcome::Converged: break;
    }
    return false;
}

// Both families must fit the per-case records.
bool Point_Count_Accepted(int32_t n) {
    if (n >= 1 && n <= MaxKmatrixPoints) return true;
    Raise_Input_Error(Input_Error_Count_Out_Of_Range,
                      {"Problem:  The number of points of the stiffness matrix is " + std::to_string(n) + ".",
                       "          It must lie between 1 and " + std::to_string(MaxKmatrixPoints) + ".",
                       "Solution: Correct the input data file."});
    return false;
}

}  // namespace

void Keep_Loads_Of_Load_Case_1() {
    auto& c = Pile_Head_Stiffness_Control;
    if (Is_True(Run_Options.ib_UseLRFD)) {
        const auto& lrfd = LRFD_Data;
        c.Case1Load1K = lrfd.LRFD_Factored_Shear(1);
        c.Case1Load2K = lrfd.LRFD_Factored_Moment(1);
        c.Case1AxialLoadK = lrfd.LRFD_Factored_Axial(1);
        return;
    }
    const auto& load = Pile_Head_Loading;
    c.Case1Load1K = load.PileHeadLoad1(1);
    c.Case1Load2K = load.PileHeadLoad2(1);
    c.Case1AxialLoadK = load.AxialLoad(1);
}

std::vector<double> Stiffness_Step_Values(double U, int32_t n, int32_t spacing) {
    std::vector<double> u;
    if (n < 1) return u;
    u.reserve(static_cast<std::size_t>(n));
    if (spacing == 0) {
        const double first = U / n;
        u.push_back(first);
        for (int32_t j = 2; j <= n; ++j) u.push_back(first + (U - first) * std::log(j) / std::log(n));
    } else {
        for (int32_t j = 1; j <= n; ++j) u.push_back(j * U / n);
    }
    u.back() = U;
    return u;
}

Stiffness_Family_Maxima Stiffness_Maxima() {
    const auto& c = Pile_Head_Stiffness_Control;
    const bool us = US_Units();
    if (c.i_KMethod == Method_Loads_Of_Case_1)
        return {Or_Probe(c.Case1Load1K, us ? Probe_Shear_Lb : Probe_Shear_Lb * Kn_Per_Lb),
                Or_Probe(c.Case1Load2K, us ? Probe_Moment_In_Lb : Probe_Moment_In_Lb * Kn_Per_Lb * M_Per_In)};
    const bool computed = c.i_KMethod == Method_Displacements_Of_Case_1;
    const double y = computed ? Load_Case_Summary.TopY(1) : c.YTopMaxK;
    const double rotation = computed ? Load_Case_Summary.TopRotation(1) : c.RotTopMaxK;
    // A fixed head of case 1 has no rotation to scale the second family by.
    return {Or_Probe(y, us ? Probe_Deflection_In : Probe_Deflection_In * M_Per_In),
            Or_Probe(rotation, Probe_Rotation_Rad)};
}

void Generate_Stiffness_Cases() {
    const auto& c = Pile_Head_Stiffness_Control;
    auto& load = Solved_Cases();
    const int32_t n = c.NumKPoints;
    if (n < 1 || 2 * n > MaxCaseSlots) return;
    const bool loads = c.i_KMethod == Method_Loads_Of_Case_1;
    const Stiffness_Family_Maxima U = Stiffness_Maxima();
    const std::vector<double> first = Stiffness_Step_Values(U.first, n, c.i_KSpacing);
    const std::vector<double> second = Stiffness_Step_Values(U.second, n, c.i_KSpacing);
    for (int32_t j = 1; j <= n; ++j) {
        const int32_t a = j, b = n + j;
        load.i_LoadType(a) = loads ? Head_Shear_Slope : Head_Deflection_Slope;
        load.PileHeadLoad1(a) = first[static_cast<std::size_t>(j - 1)];
        load.PileHeadLoad2(a) = 0.0;
        load.i_LoadType(b) = loads ? Head_Deflection_Moment : Head_Deflection_Slope;
        load.PileHeadLoad1(b) = 0.0;
        load.PileHeadLoad2(b) = second[static_cast<std::size_t>(j - 1)];
        load.AxialLoad(a) = load.AxialLoad(b) = c.Case1AxialLoadK;
    }
}

void Compute_Pile_Head_Stiffness() {
    if (!Is_True(Run_Options.ib_ComputeKmatrix)) return;
    const int32_t n = Pile_Head_Stiffness_Control.NumKPoints;
    if (!Point_Count_Accepted(n)) return;
    // The cases are the analysis's own: the input cases stay as read.
    Pile_Head_Loading_Record cases = Pile_Head_Loading;
    const Solving_Own_Cases own(cases);
    auto& summary_only = Run_Options.ib_PrintSummaryOnly;
    const Logical saved_summary_only = summary_only;
    Generate_Stiffness_Cases();
    cases.NumLoadCases = 2 * n;
    summary_only = True_Value;
    for (int32_t k = 1; k <= 2 * n; ++k)
        if (!Solve_Stiffness_Case(k)) break;
    summary_only = saved_summary_only;
    Run_Status.ib_Stiffness_Case = False_Value;
}

}  // namespace torvi
