#include "engine/buckling.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/case_solution.hpp"
#include "engine/fd_solution.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/node_response.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "report/results/buckling_chapter.hpp"

namespace torvi {

namespace {

constexpr int Warning_Load_Above_Capacity = 356;
constexpr int Runtime_Error_No_Buckling_Trial = 47;
// The trials carry the run-wide distributed load and soil movement, not
// those of a load case.
constexpr int32_t Run_Wide_Profile = 0;

// Section 1's axial capacity, where the section analysis computed one.
double Axial_Capacity_Of_Section_1() {
    const auto& s = Pile_Section_Data(1);
    if (s.i_Section_Type >= Section_Elastic) return 0.0;
    return s.Nom_Axial_Compression_Capacity;
}

void Set_Buckling_Head(double thrust) {
    const auto& bc = Buckling_Control;
    auto& st = Pile_Solution_State;
    st.i_Current_Load_Type = bc.i_BucklingHead + 1;
    st.AxialLoadQ = thrust;
    st.VHead = bc.VTopBuckling;
    switch (bc.i_BucklingHead) {
        case Buckling_Shear_Moment: st.MHead = bc.MTopBuckling; break;
        case Buckling_Shear_Slope: st.SHead = bc.STopBuckling; break;
        case Buckling_Shear_Rotational: st.RHead = bc.RTopBuckling; break;
        default: break;
    }
    st.VTip = 0.0;
}

void Record_Trial(int32_t e, double thrust) {
    auto& bk = Buckling_Results;
    const auto& nd = Pile_Node_Data;
    const auto& nr = Node_Response;
    auto& eq = Equilibrium_Check_Data;
    bk.BK_Thrust(e) = thrust;
    eq.FImbalanceMax = eq.MImbalanceMax = 0.0;
    double m_max = 0.0, v_max = 0.0;
    for (int32_t a = 1; a <= nd.NumNodes; ++a) {
        Compute_Node_Responses(a);
        if (a < 3) eq.MPrevNode = nr.MAtNode;
        if (a == 1) bk.BK_HeadV(e) = nr.VAtNode;
        if (std::abs(nr.MAtNode) > std::abs(m_max)) m_max = nr.MAtNode;
        if (std::abs(nr.VAtNode) > std::abs(v_max)) v_max = nr.VAtNode;
    }
    bk.BK_TopY(e) = nd.YNode(1);
    bk.BK_Mmax(e) = m_max;
    bk.BK_Vmax(e) = v_max;
}

// "The buckling trials stopped at trial 7 of 11, at an axial thrust of 3540.
// kN", for the message file.
std::string Trials_Stopped_At(int32_t q, int32_t K, double thrust) {
    return Line_For(Unit::Messages)
        .A("The buckling trials stopped at trial ")
        .I(q, 0)
        .A(" of ")
        .I(K, 0)
        .A(", at an axial thrust of ")
        .A(Trim_Left(Format_Real_Value(thrust, 12, Decimal_Of(Unit::Messages))))
        .A(" ")
        .A(Trim_Right(Unit_Labels.Lbl_Force))
        .Str();
}

// The trials from zero thrust up to pmax; the number recorded, or -1 when a
// run error ended them.
int32_t Solve_Trials(int32_t K, double pmax) {
    const auto& opt = Run_Options;
    int32_t recorded = 0;
    Buckling_Results.BK_First_Unstable = 0;
    for (int32_t q = 1; q <= K; ++q) {
        const double thrust = (q - 1) * pmax / (K - 1);
        Trial_Set_Up trial;
        trial.progress_line = Line_For(Unit::Messages).A("Computing lateral response of pile buckling trial ").I(q, 0).Str();
        trial.head_condition = [thrust] { Set_Buckling_Head(thrust); };
        trial.case_loads = false;
        Set_Up_Load_Case(Run_Wide_Profile, trial);
        if (Error_Raised()) return -1;
        // A trial that settles beyond the deflection limit is not recorded
        // (below); the trials go on.
        Iteration_Control control;
        control.limit_converged = false;
        // The trials find the buckling load by passing it: each is solved
        // whatever its stability, and judged once recorded.
        control.test_stability = false;
        control.trace = true;
        const Iteration_Result r = Iterate_To_Convergence(control);
        const std::string what = "buckling trial " + std::to_string(q);
        if (r.outcome == Case_Outcome::Run_Error) {
            Trace_Series_Stop(Trials_Stopped_At(q, K, thrust), Trace_Stop_Reason(r, what));
            return -1;
        }
        // Past the buckling load the solution runs away or turns over: the
        // trials end there, and the chapter says at which and why.
        if (r.outcome != Case_Outcome::Converged) {
            auto& bk = Buckling_Results;
            bk.BK_Stop_Trial = q;
            bk.BK_Stop_Thrust = thrust;
            bk.BK_Stop_Why = r.outcome == Case_Outcome::Deflection_Limit ? 2
                             : r.outcome == Case_Outcome::Not_A_Number   ? 3
                                                                         : 1;
            Trace_Series_Stop(Trials_Stopped_At(q, K, thrust),
                              Stop_Reason(r, "trial " + std::to_string(q)) + "; the larger thrusts were not tried");
            break;
        }
        if (std::abs(Pile_Node_Data.YNode(1)) <= opt.MaxDeflectionLimit &&
            std::abs(Pile_Solution_State.DYMax) < opt.ConvergenceTolerance) {
            Trace_Case_Converged(what, q == K);
            recorded += 1;
            // Judged as a load case is, on the system of the pass that
            // converged. Past the first buckling load the head may still
            // deflect the way it did at zero thrust: where the thrusts step
            // over the range in which it turns, or where the pile buckles
            // away from its head (at a free tip). The first recorded trial
            // is the one the others are measured against, as by the sign
            // cut: it stays.
            auto& bk = Buckling_Results;
            if (recorded > 1 && bk.BK_First_Unstable == 0 && !Pile_Is_Stable()) bk.BK_First_Unstable = recorded;
            Record_Trial(recorded, thrust);
        } else {
            Trace_Case_Converged(what, q == K, "It settled beyond the deflection limit: it is not listed.");
            Buckling_Results.BK_Left_Out += 1;
        }
    }
    return recorded;
}

void Raise_No_Trial_Error() {
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_No_Buckling_Trial,
                 .details = {"Problem: No computations for pile buckling were successful.",
                             "         This may be due to either no pile-head loading being specified or ",
                             "         by specification of pile-head loading that is too high to obtain ",
                             "         a solution.",
                             "Solution: Please revise the input data for control of pile buckling analyses.", ""},
                 .units = Error_Units::Report});
}

// The fit to the first N recorded trials and the capacity it leads to,
// bounded by the largest load pmax and by the largest thrust of the fit.
// The trials from the first on which the pile is unstable are left out, as
// those from the first whose head deflection turns are.
void Fit_Recorded_Trials(int32_t N, double pmax) {
    auto& bk = Buckling_Results;
    const int32_t stable = bk.BK_First_Unstable > 0 ? std::min(N, bk.BK_First_Unstable - 1) : N;
    std::vector<double> thrust;
    std::vector<double> top_y;
    for (int32_t e = 1; e <= stable; ++e) {
        thrust.push_back(bk.BK_Thrust(e));
        top_y.push_back(bk.BK_TopY(e));
    }
    const Buckling_Fit fit = Fit_Buckling_Hyperbola(thrust, top_y);
    bk.BK_Fit_Points = fit.points;
    bk.BK_FitA = fit.a;
    bk.BK_FitB = fit.b;
    bk.BK_Fit_Capacity = fit.capacity;
    bk.BK_R_Squared = fit.r_squared;
    const double T = bk.BK_Thrust(fit.points);
    // A fit without a finite asymptote bounds nothing: the largest load does.
    if (pmax > T)
        bk.BK_Capacity = T;
    else
        bk.BK_Capacity = fit.bounded ? std::min(pmax, fit.capacity) : pmax;
    bk.ib_BK_Limited_By_Load = To_Logical(bk.BK_Capacity == pmax);
    bk.ib_BK_Limited_By_Thrust = To_Logical(bk.BK_Capacity == T);
}

}  // namespace

Buckling_Fit Fit_Buckling_Hyperbola(const std::vector<double>& thrust, const std::vector<double>& top_y) {
    Buckling_Fit fit;
    int32_t N = static_cast<int32_t>(std::min(thrust.size(), top_y.size()));
    fit.points = N;
    if (N <= 2) return fit;
    for (int32_t j = 2; j <= N; ++j)
        if (top_y[j - 1] * top_y[0] <= 0.0) {
            N = j - 1;
            break;
        }
    fit.points = N;
    const int32_t n = N - 1;
    std::vector<double> dy(static_cast<std::size_t>(std::max(n, 0))), r(dy.size());
    double mean_dy = 0.0, mean_r = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        dy[k] = top_y[k + 1] - top_y[0];
        r[k] = dy[k] / thrust[k + 1];
        mean_dy += dy[k];
        mean_r += r[k];
    }
    if (n > 0) {
        mean_dy /= n;
        mean_r /= n;
    }
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        sxy += (r[k] - mean_r) * (dy[k] - mean_dy);
        sxx += (dy[k] - mean_dy) * (dy[k] - mean_dy);
        syy += (r[k] - mean_r) * (r[k] - mean_r);
    }
    if (sxx == 0.0) {
        fit.a = 0.0;
        fit.b = 1.0;
        return fit;
    }
    fit.a = sxy / sxx;
    fit.b = mean_r - mean_dy * fit.a;
    if (fit.a != 0.0) fit.capacity = 1.0 / fit.a;
    fit.bounded = fit.a > 0.0;
    if (syy != 0.0) fit.r_squared = sxy * sxy / (sxx * syy);
    return fit;
}

void Compute_Pile_Buckling() {
    const auto& bc = Buckling_Control;
    // The reader refuses a head code, or a count of trials, that the trials
    // cannot run with; the bound keeps the trials within their records
    // whatever filled the control.
    const int32_t K = std::min(bc.NumBucklingLoads, MaxBucklingSteps);
    auto& bk = Buckling_Results;
    bk.BK_PMax = bc.PMaxBuckling;
    const double capacity = Axial_Capacity_Of_Section_1();
    if (capacity > 0.0 && bk.BK_PMax > capacity) {
        Write_Buckling_Load_Warning();
        bk.BK_PMax = capacity;
        Register_Warning(-Warning_Load_Above_Capacity);
    }
    const double pmax = bk.BK_PMax;

    const int32_t N = K >= MinBucklingTrials ? Solve_Trials(K, pmax) : 0;
    if (N < 0) return;
    bk.BK_Num_Trials = N;
    if (N > 0) Fit_Recorded_Trials(N, pmax);

    Write_Buckling_Chapter_Head();
    if (N == 0) {
        Raise_No_Trial_Error();
        Write_Buckling_No_Trial_Record();
        return;
    }
    Write_Buckling_Trials();
}

}  // namespace torvi
