#pragma once
// The solution of one case, shared by the load cases and the special
// analyses: the set-up of the nodes, loads, soil and head condition, and the
// passes to convergence, each finite-difference pass followed by new soil
// moduli from the p-y curves and, for nonlinear bending stiffness, new
// bending stiffnesses.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/iteration_control.hpp"

namespace torvi {

// Runtime error of a deflection that is not a number.
constexpr int Runtime_Error_Not_A_Number = 28;

// Passes of the pile solution on the set-up case until it converges or stops.
Iteration_Result Iterate_To_Convergence(const Iteration_Control& control = {});

// Why the passes of `what` ("step 6") stopped short, for the report: "step 6
// did not converge within the limit of 500 iterations". A run error is one
// reported above.
std::string Stop_Reason(const Iteration_Result& r, const std::string& what);

// The message file's trace of a case of a special analysis, after its passes,
// as a load case's: that `what` ("pushover case 3") met the convergence
// criteria, then `note` where there is one, and that it is done. The last
// case of a series leaves the empty line after it to what follows.
void Trace_Case_Converged(const std::string& what, bool last, const std::string& note = "");

// The message file's line on the case that ended a series: `stopped` ("The
// pushover analysis stopped at step 7 of 12") and why, the reason of
// Stop_Reason but for a run error, whose block the report holds.
void Trace_Series_Stop(const std::string& stopped, const std::string& reason);
std::string Trace_Stop_Reason(const Iteration_Result& r, const std::string& what);

// The head condition and axial load of case k of the solved cases, as given:
// the load cases of a conventional run, a pushover's steps, the stiffness cases.
void Set_Head_Condition_Of_Case(int32_t k);

// The nonlinear bending-stiffness update for the current AxialLoadQ, in runs
// whose analysis type asks for it.
void Update_Bending_Stiffness_For_Case();

// What a trial of a special analysis changes in a load case's set-up: its
// progress line, its own head condition and axial load, and whether the
// loads of case k enter.
struct Trial_Set_Up {
    std::string progress_line;              // empty: the load-case line
    std::function<void()> head_condition;   // empty: case k's head condition
    // Off: only the loads common to every case, the single distributed-load
    // and soil-movement profiles; no LRFD distributed load.
    bool case_loads = true;
};

// Set-up of load case k on the current PileLength: nodes, loads, soil
// movement, initial soil moduli, head condition, initial bending stiffness
// and the first p-y pass. No load term of an earlier case stands.
void Set_Up_Load_Case(int32_t k, const Trial_Set_Up& trial = {});

// The line that names the thrust under which the pile is unstable, for the
// report: LEAD (ending in the case it names and a comma), the thrust and its
// unit.
std::string Unstable_Thrust_Line(const std::string& lead);

}  // namespace torvi
