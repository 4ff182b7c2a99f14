#include "engine/length_study.hpp"

#include <cmath>
#include <string>

#include "engine/case_solution.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/node_response.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "report/results/length_study_chapter.hpp"

namespace torvi {

namespace {

// Each trial is shorter than the last by this fraction of the full length.
constexpr double Length_Step_Fraction = 0.05;
constexpr double Length_Rounding = 1e-9;

// Responses of the converged trial into point e.
void Record_Trial(int32_t e) {
    auto& ls = Length_Study_Results;
    const auto& nd = Pile_Node_Data;
    const auto& nr = Node_Response;
    auto& eq = Equilibrium_Check_Data;
    eq.FImbalanceMax = eq.MImbalanceMax = 0.0;
    ls.LS_Mmax(e) = ls.LS_Vmax(e) = 0.0;
    for (int32_t a = 1; a <= nd.NumNodes; ++a) {
        Compute_Node_Responses(a);
        if (a < 3) eq.MPrevNode = nr.MAtNode;
        if (a == 1) {
            ls.LS_HeadV(e) = nr.VAtNode;
            ls.LS_HeadSlope(e) = nr.SlopeHead;
            ls.LS_HeadM(e) = nr.MAtNode;
            ls.LS_HeadY(e) = nd.YNode(1);
        }
        if (std::abs(nr.MAtNode) > std::abs(ls.LS_Mmax(e))) ls.LS_Mmax(e) = nr.MAtNode;
        if (std::abs(nr.VAtNode) > std::abs(ls.LS_Vmax(e))) ls.LS_Vmax(e) = nr.VAtNode;
    }
    ls.LS_Length(e) = nd.XNode(nd.NumNodes);
    ls.LS_TopY(e) = nd.YNode(1);
    ls.LS_TopV(e) = ls.LS_HeadV(e);
}

// Where the trials stopped short: the trial (0 when none did) and its passes.
struct Trials_Stop {
    int32_t trial = 0;
    Iteration_Result passes;
};

// The trials from the full length down; false when a run error ended them.
bool Solve_Trials(int32_t k, Trials_Stop& stop) {
    const auto& opt = Run_Options;
    auto& geo = Pile_Geometry_Data;
    const double full = geo.PileLength;
    const double step = Length_Step_Fraction * full;
    const double ground = Pile_Property_Table.XGroundSurface;
    auto& count = Length_Study_Results.Num_Length_Points(k);
    count = 0;
    for (int32_t b = 1; b <= LengthStudyTrials; ++b) {
        const double length = (1.0 - Length_Step_Fraction * (b - 1)) * full;
        // The lengths are whole steps; rounding must not drop the last one.
        if (ground + step > length + Length_Rounding * full) return true;
        geo.PileLength = length;
        Trial_Set_Up trial;
        trial.progress_line = Line_For(Unit::Messages)
                                  .A("Computing lateral response of pile for load case number ")
                                  .I(k, 0)
                                  .A(", trial length ")
                                  .I(b, 0)
                                  .Str();
        // The trial carries the case's own loads, distributed load and soil
        // movement, exactly as the case was solved at full length.
        Set_Up_Load_Case(k, trial);
        if (Error_Raised()) {
            stop.trial = b;
            stop.passes.outcome = Case_Outcome::Run_Error;
            return false;
        }
        // A trial that settles beyond the deflection limit is passed over
        // below, not taken for the end of the study; one on a pile the thrust
        // buckles ends the trials, as one that does not converge does.
        Iteration_Control control;
        control.limit_converged = false;
        const Iteration_Result r = Iterate_To_Convergence(control);
        if (r.outcome != Case_Outcome::Converged) {
            stop.trial = b;
            stop.passes = r;
            return r.outcome != Case_Outcome::Run_Error;
        }
        const auto& st = Pile_Solution_State;
        if (std::abs(Pile_Node_Data.YNode(1)) <= opt.MaxDeflectionLimit &&
            std::abs(st.DYMax) < opt.ConvergenceTolerance) {
            count += 1;
            Record_Trial(count);
        }
    }
    return true;
}

}  // namespace

void Compute_Deflection_vs_Pile_Length(int32_t k) {
    if (k < 1 || k > MaxLoadCases) {
        Raise_Internal_Error();
        return;
    }
    auto& geo = Pile_Geometry_Data;
    const double full = geo.PileLength;
    Trials_Stop stop;
    const bool ran = Solve_Trials(k, stop);
    // A trial that stops the study leaves the longer lengths reported, with
    // where and why it stopped; after a run error the run ends here.
    Length_Study_Stop note;
    if (stop.trial >= 1) {
        note.trial = stop.trial;
        note.shorter_percent = static_cast<int32_t>(std::lround(100.0 * Length_Step_Fraction * (stop.trial - 1)));
        note.reason = Stop_Reason(stop.passes, "trial " + std::to_string(stop.trial));
    }
    Write_Length_Study_Chapter(k, note);
    if (!ran) return;
    geo.PileLength = full;
    Pile_Node_Data.PileIncrement = geo.NumberPileIncrements > 0 ? full / geo.NumberPileIncrements : 0.0;
}

}  // namespace torvi
