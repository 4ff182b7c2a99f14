#include "engine/pushover.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/case_solution.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/newton_pass.hpp"
#include "engine/node_response.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "report/results/pushover_results.hpp"

namespace torvi {

namespace {

constexpr int Runtime_Error_Pushover_Stopped = 48;
// Pass count from which the advice turns from the iterations to the tolerance.
constexpr int32_t Most_Iterations_Advised = 1000;

double Step_Deflection(int32_t k, int32_t v) {
    const auto& c = Pushover_Control;
    const double y0 = c.YPushoverMin, y1 = c.YPushoverMax;
    if (c.i_PushoverSpacing == Pushover_User_Values) return c.YPushoverUser(k);
    if (k == 1) return y0;
    if (c.i_PushoverSpacing == Pushover_Arithmetic) return y0 + (k - 1) * (y1 - y0) / (v - 1);
    return y0 + (y1 - y0) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(v));
}

// The loads common to every case only: the single distributed-load and
// soil-movement profiles; an LRFD run's steps carry no distributed load.
void Set_Up_Step(int32_t j) {
    Trial_Set_Up step;
    step.progress_line = Line_For(Unit::Messages).A("Computing pile response for pushover case ").I(j, 0).Str();
    step.head_condition = [j] { Set_Head_Condition_Of_Case(j); };
    step.case_loads = false;
    Set_Up_Load_Case(j, step);
}

// Every step starts its maxima from zero, so nothing of an earlier step or
// run stands in its record; on ties the deeper node wins.
void Record_Step(int32_t j) {
    auto& r = Pushover_Results;
    const auto& nd = Pile_Node_Data;
    const auto& resp = Node_Response;
    if (Solved_Cases().i_LoadType(j) == Pushover_Free_Head_Step)
        ++r.NumPushoverFree;
    else
        ++r.NumPushoverFixed;
    r.PO_Mmax(j) = r.PO_Vmax(j) = r.PO_XMmax(j) = r.PO_XVmax(j) = 0.0;
    const int n = std::min(nd.NumNodes, MaxNodes);
    for (int a = 1; a <= n; ++a) {
        Compute_Node_Responses(a);
        if (a == 1) {
            r.PO_TopY(j) = nd.YNode(1);
            r.PO_TopM(j) = resp.MAtNode;
            r.PO_TopV(j) = resp.VAtNode;
        }
        const double m = std::abs(resp.MAtNode), v = std::abs(resp.VAtNode);
        if (m >= r.PO_Mmax(j)) {
            r.PO_Mmax(j) = m;
            r.PO_XMmax(j) = nd.XNode(a);
        }
        if (v >= r.PO_Vmax(j)) {
            r.PO_Vmax(j) = v;
            r.PO_XVmax(j) = nd.XNode(a);
        }
    }
}

// A step recorded and then found past a collapse is no step of the chapter.
void Unrecord_Step(int32_t j) {
    auto& r = Pushover_Results;
    if (Solved_Cases().i_LoadType(j) == Pushover_Free_Head_Step)
        --r.NumPushoverFree;
    else
        --r.NumPushoverFixed;
}

std::string Collapse_Reason(int32_t j) {
    return "the pile collapses under its axial thrust between steps " + std::to_string(j - 1) + " and " +
           std::to_string(j);
}

void Raise_Not_A_Number(int32_t pass, int32_t j) {
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_Not_A_Number,
                 .details = {Line_For(Unit::Report)
                                 .A("Either top deflection or maximum change in deflection is not a number after iteration ")
                                 .I(pass, 0)
                                 .A(" for pushover analysis.")
                                 .Str(),
                             "", Line_For(Unit::Report).A("The pushover analysis step is ").I(j, 0).Str()},
                 .units = Error_Units::Report,
                 .heading = "**** Runtime Error No. " + std::to_string(Runtime_Error_Not_A_Number) +
                            " has occured during pushover analysis ****"});
}

// The step's own line, so that the user knows which of the steps failed.
std::vector<std::string> Step_Lines(int32_t j) {
    const auto& load = Solved_Cases();
    const bool free = load.i_LoadType(j) == Pushover_Free_Head_Step;
    return {Line_For(Unit::Report)
                .A("The pushover analysis step is ")
                .I(j, 0)
                .A(free ? ", free-head," : ", fixed-head,")
                .A(" with a pile-head deflection of")
                .ES(load.PileHeadLoad1(j), 12, 4)
                .A(" ")
                .A(Trim_Right(Unit_Labels.Lbl_Length))
                .A(".")
                .Str(),
            ""};
}

void Raise_Step_Error(std::vector<std::string> details, int32_t j) {
    const auto step = Step_Lines(j);
    details.insert(details.end(), step.begin(), step.end());
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_Pushover_Stopped,
                 .details = details,
                 .blank_lines_before = 3,
                 .units = Error_Units::Report});
}

void Raise_Step_Stopped(const Iteration_Result& r, int32_t j) {
    std::vector<std::string> details;
    if (r.outcome == Case_Outcome::Deflection_Limit) {
        // The head deflection is imposed: the step reached the limit, not the
        // iterations, and saying otherwise would send the user the wrong way.
        details = {Line_For(Unit::Report)
                       .A("The pile-head deflection of pushover step ")
                       .I(j, 0)
                       .A(" has reached the excess deflection limit after iteration ")
                       .I(r.pass, 0)
                       .A(".")
                       .Str(),
                   "Please increase the maximum deflection allowed in the Program Options and Settings",
                   "or reduce the pushover deflections, and repeat the analysis.", ""};
    } else if (r.pass < Most_Iterations_Advised) {
        details = {"The limit on iterations has been reached in computing pile pushover analysis. ",
                   "Please increase the maximum number of iterations to 1000 in the Program Options ",
                   "and Settings and repeat the analysis.", ""};
    } else {
        details = {"The limit of 1000 iterations has been reached. Please increase the convergence",
                   "tolerance in the Program Options and Settings and repeat the analysis.", ""};
    }
    Raise_Step_Error(details, j);
}

void Raise_Step_Unstable(int32_t j) {
    Raise_Step_Error({Unstable_Thrust_Line("The pile is unstable under the axial thrust of the pushover analysis,"),
                      "The thrust lies above the buckling load of the pile in this soil: the deflections",
                      "computed are no equilibrium that the pile can keep.",
                      "Please reduce the axial thrust of the pushover analysis and repeat the analysis.", ""},
                     j);
}

// The chapter of the steps before step j, which ended the analysis, with
// the reason; nothing when j is the first.
void Write_Steps_Before(int32_t j, const Iteration_Result& r) {
    if (j > 1) Write_Pushover_Results(j, Stop_Reason(r, "step " + std::to_string(j)));
}

// The equilibrium of the last step that converged, where the path to the
// next step of its head condition starts.
struct Path_Start {
    int32_t step = 0;
    std::vector<double> deflections;
};

// Whether the equilibria followed from the step before j, of the same head
// condition, turn back before step j's head deflection, beneath the step
// before's own: the pile collapses under its thrust between the two steps,
// and no iterations would find step j on that path.
bool Collapses_Before(int32_t j, const Path_Start& start, const Iteration_Control& control, Path_Result& p) {
    const auto& load = Solved_Cases();
    if (j < 2 || start.step != j - 1 || load.i_LoadType(j - 1) != load.i_LoadType(j)) return false;
    Newton_Steps path;
    p = path.Follow_Path(control, start.deflections, load.PileHeadLoad1(j - 1));
    return !Error_Raised() && p.end == Path_End::Turned;
}

// Whether the pile of converged step j is held back under a thrust: its
// head shear opposes its head deflection. Only there has a collapse of the
// study's pushovers lain between two steps.
bool Held_Back(int32_t j) {
    const auto& r = Pushover_Results;
    return Pushover_Control.PushoverAxialLoad > 0.0 && r.PO_TopV(j) * r.PO_TopY(j) < 0.0;
}

// Whether the path from the step before converged step j turns back before
// it: the step's equilibrium then lies past the collapse, in another shape
// of the pile, which more iterations than the step before took may come
// upon. Only checked where the pile is held back.
bool Converged_Past_A_Collapse(int32_t j, const Path_Start& start, const Iteration_Control& control, Path_Result& p) {
    if (!Held_Back(j)) return false;
    // The next step starts from the deflections above the head that this one
    // leaves, so they are put back after the path whatever it finds.
    const std::vector<double> here = Pile_Deflections();
    const bool turns = Collapses_Before(j, start, control, p);
    Set_Pile_Deflections(here);
    return turns;
}

// With `found`, the step converged on an equilibrium past the collapse.
void Raise_Step_Collapsed(int32_t j, const Path_Result& p, bool found) {
    const double from = Solved_Cases().PileHeadLoad1(j - 1);
    const std::string unit = Trim_Right(Unit_Labels.Lbl_Length);
    Raise_Step_Error({Unstable_Thrust_Line("The pile is unstable under the axial thrust of the pushover analysis,"),
                      Line_For(Unit::Report)
                          .A("Its equilibria, followed from step ")
                          .I(j - 1, 0)
                          .A(" at a pile-head deflection of")
                          .ES(from, 12, 4)
                          .A(" ")
                          .A(unit)
                          .A(",")
                          .Str(),
                      Line_For(Unit::Report)
                          .A("rise to a pile-head deflection of about")
                          .ES(p.farthest, 12, 4)
                          .A(" ")
                          .A(unit)
                          .A(" and turn back beneath step ")
                          .I(j - 1, 0)
                          .A(":")
                          .Str(),
                      found ? "the pile collapses there. The equilibrium found at the deflection of this step"
                            : "the pile collapses there. An equilibrium at the deflection of this step, if any,",
                      "lies past the collapse, in another shape of the pile.",
                      "Please reduce the axial thrust or the pushover deflections and repeat the analysis.", ""},
                     j);
}

// Solves step j; false when the run ends. A step that stops the analysis
// leaves the steps before it reported, ahead of the error that tells why.
bool Solve_Step(int32_t j, Path_Start& start) {
    // A run error raised before step j converged ends the run: the steps
    // before it are reported, with the error above as the reason.
    auto run_error = [j] {
        Iteration_Result r;
        r.outcome = Case_Outcome::Run_Error;
        Write_Steps_Before(j, r);
        return false;
    };
    Set_Up_Step(j);
    if (Error_Raised()) return run_error();
    Iteration_Control control;
    control.trace = false;
    const Iteration_Result r = Iterate_To_Convergence(control);
    Path_Result path;
    if (r.outcome == Case_Outcome::Converged) {
        Record_Step(j);
        if (Converged_Past_A_Collapse(j, start, control, path)) {
            Unrecord_Step(j);
            Write_Pushover_Results(j, Collapse_Reason(j));
            Raise_Step_Collapsed(j, path, true);
            return false;
        }
        if (Error_Raised()) return run_error();
        start = {j, Pile_Deflections()};
        return true;
    }
    if (r.outcome == Case_Outcome::Passes_Exhausted && Collapses_Before(j, start, control, path)) {
        Write_Pushover_Results(j, Collapse_Reason(j));
        Raise_Step_Collapsed(j, path, false);
        return false;
    }
    if (Error_Raised()) return run_error();
    Write_Steps_Before(j, r);
    switch (r.outcome) {
        // An imposed head deflection holds the head, so above its buckling
        // load the step's solution still settles, on an equilibrium the pile
        // cannot keep, or never settles: either way the advice names the thrust.
        case Case_Outcome::Unstable: Raise_Step_Unstable(j); break;
        case Case_Outcome::Passes_Exhausted:
        case Case_Outcome::Deflection_Limit: Raise_Step_Stopped(r, j); break;
        case Case_Outcome::Not_A_Number: Raise_Not_A_Number(r.pass, j); break;
        case Case_Outcome::Run_Error:
        case Case_Outcome::Converged: break;
    }
    return false;
}

}  // namespace

int32_t Generate_Pushover_Steps() {
    const auto& c = Pushover_Control;
    const int32_t v = std::max(c.NumPushoverPoints, 0);
    const bool both = Pushover_Runs_Both_Heads(c.i_PushoverHead);
    const int32_t V = both ? 2 * v : v;
    if (V > MaxCaseSlots) {
        Raise_Input_Error(Input_Error_Count_Out_Of_Range,
                          {"Problem:  The pushover analysis asks for " + std::to_string(V) + " steps.",
                           "          It can make at most " + std::to_string(MaxCaseSlots) + " steps, " +
                               std::to_string(MaxCaseSlots / 2) + " for each head condition when both are asked for.",
                           "Solution: Reduce the number of pushover steps in the input data file."});
        return 0;
    }
    auto& load = Solved_Cases();
    const int32_t first_type =
        c.i_PushoverHead == Pushover_Fixed_Head ? Pushover_Fixed_Head_Step : Pushover_Free_Head_Step;
    for (int32_t k = 1; k <= v; ++k) {
        const double y = Step_Deflection(k, v);
        load.i_LoadType(k) = first_type;
        load.PileHeadLoad1(k) = y;
        if (both) {
            load.i_LoadType(v + k) = Pushover_Fixed_Head_Step;
            load.PileHeadLoad1(v + k) = y;
        }
    }
    for (int32_t j = 1; j <= V; ++j) {
        load.PileHeadLoad2(j) = 0.0;
        load.AxialLoad(j) = c.PushoverAxialLoad;
    }
    load.NumLoadCases = V;
    return V;
}

void Compute_Pushover() {
    if (!Is_True(Run_Options.ib_ComputePushover)) return;
    // The steps are cases of the analysis's own; the case state is the
    // run's again after it, however it ends.
    Pile_Head_Loading_Record steps_record = Pile_Head_Loading;
    const Solving_Own_Cases own(steps_record);
    const Run_Status_Record saved_status = Run_Status;
    struct Restore {
        const Run_Status_Record& status;
        ~Restore() {
            Run_Status.i_Load_Case = status.i_Load_Case;
            Run_Status.i_Distributed_Load_Profile = status.i_Distributed_Load_Profile;
        }
    } restore{saved_status};

    Reset_Record(Pushover_Results);
    const int32_t steps = Generate_Pushover_Steps();
    if (Error_Raised()) return;
    Path_Start start;
    for (int32_t j = 1; j <= steps; ++j)
        if (!Solve_Step(j, start)) return;
    Write_Pushover_Results();
}

}  // namespace torvi
