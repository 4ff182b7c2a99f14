#include "engine/buckling.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/load_case_loop.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/node_response.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

constexpr int Warning_Load_Above_Capacity = 356;
constexpr int Runtime_Error_No_Buckling_Trial = 47;
// The trials carry the run-wide distributed load and soil movement, not
// those of a load case.
constexpr int32_t Run_Wide_Profile = 0;
// Column of the "= " of the fit lines.
constexpr int Fit_Value_Column = 56;

std::string Label(const std::string& s) { return Trim_Right(s); }

// The control values the trials cannot run with, refused before any trial.
bool Check_Control() {
    const auto& bc = Buckling_Control;
    const int32_t K = bc.NumBucklingLoads;
    const std::string section = "in the section PILE BUCKLING ANALYSIS DATA";
    if (K > MaxBucklingSteps) {
        Raise_Input_Error(Input_Error_Count_Out_Of_Range,
                          {"Problem:  The number of pile buckling trials " + section + " is " + std::to_string(K) + ".",
                           "          It must not exceed " + std::to_string(MaxBucklingSteps) + ".",
                           "Solution: Correct the input data file."});
        return false;
    }
    if (K == 1) {
        Raise_Input_Error(Input_Error_Bad_Value,
                          {"Problem:  The number of pile buckling trials " + section + " is 1.",
                           "          The thrust steps from zero to the largest load in at least " +
                               std::to_string(MinBucklingTrials) + " trials.",
                           "Solution: Correct the input data file."});
        return false;
    }
    if (bc.i_BucklingHead < Buckling_Shear_Moment || bc.i_BucklingHead > Buckling_Shear_Rotational) {
        Raise_Input_Error(Input_Error_Bad_Value,
                          {"Problem:  The pile-head condition " + section + " is " +
                               std::to_string(bc.i_BucklingHead) + ".",
                           "          It must be 0 (shear and moment), 1 (shear and slope) or",
                           "          2 (shear and rotational restraint).",
                           "Solution: Correct the input data file."});
        return false;
    }
    return true;
}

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

// The trials from zero thrust up to pmax; the number recorded, or -1 when a
// run error ended them.
int32_t Solve_Trials(int32_t K, double pmax) {
    const auto& opt = Run_Options;
    int32_t recorded = 0;
    for (int32_t q = 1; q <= K; ++q) {
        Pile_Node_Data.WNode.Fill(0.0);
        Pile_Node_Data.YNode.Fill(0.0);
        const double thrust = (q - 1) * pmax / (K - 1);
        Trial_Set_Up trial;
        trial.progress_line = Line_For(Unit::Messages).A("Computing lateral response of pile buckling trial ").I(q, 0).Str();
        trial.head_condition = [thrust] { Set_Buckling_Head(thrust); };
        Set_Up_Load_Case(Run_Wide_Profile, trial);
        if (Error_Raised()) return -1;
        // A trial that settles beyond the deflection limit is not recorded
        // (below); the trials go on.
        Iteration_Control control;
        control.limit_converged = false;
        const Iteration_Result r = Iterate_To_Convergence(control);
        if (r.outcome == Case_Outcome::Run_Error) return -1;
        // Past the buckling load the solution runs away or turns over: the
        // trials end there.
        if (r.outcome != Case_Outcome::Converged) break;
        if (std::abs(Pile_Node_Data.YNode(1)) <= opt.MaxDeflectionLimit &&
            std::abs(Pile_Solution_State.DYMax) < opt.ConvergenceTolerance) {
            recorded += 1;
            Record_Trial(recorded, thrust);
        }
    }
    return recorded;
}

Out_Line Value_Line(const std::string& text, double v) {
    return Line_For(Unit::Report).A(text).Put(Format_Real_Value(v, 12, Decimal_Of(Unit::Report)));
}
Out_Line Fit_Line(const std::string& text, double v) {
    return Line_For(Unit::Report)
        .A(text)
        .T(Fit_Value_Column)
        .A("= ")
        .Put(Format_Real_Value(v, 12, Decimal_Of(Unit::Report)));
}

void Write_Head_Block() {
    const auto& bc = Buckling_Control;
    const auto& lb = Unit_Labels;
    const std::string force = Label(lb.Lbl_Force);
    const std::string moment_unit = Label(lb.Lbl_Length) + Label(lb.Lbl_Dash) + force;
    auto heading = [](const char* text) {
        Write_Line(Unit::Report, text);
        Write_Line(Unit::Report, "");
    };
    auto shear = [&] {
        Write_Line(Unit::Report, Line_For(Unit::Report).A("Shear      = ").F(bc.VTopBuckling, 15, 0).X(1).A(force));
    };
    switch (bc.i_BucklingHead) {
        case Buckling_Shear_Moment:
            heading("Pile-head Condition 0, Shear Force and Moment");
            shear();
            Write_Line(Unit::Report,
                       Line_For(Unit::Report).A("Moment     = ").F(bc.MTopBuckling, 15, 0).X(1).A(moment_unit));
            break;
        case Buckling_Shear_Slope:
            heading("Pile-head Condition 1, Shear Force and Pile-head Slope");
            shear();
            Write_Line(Unit::Report, Line_For(Unit::Report).A("Slope      = ").F(bc.STopBuckling, 15, 5));
            break;
        case Buckling_Shear_Rotational:
            heading("Pile-head Condition 2, Shear Force and Rotational Restraint");
            shear();
            Write_Line(Unit::Report, Line_For(Unit::Report)
                                         .A("Rot. Rest. = ")
                                         .ES(bc.RTopBuckling, 15, 7)
                                         .X(1)
                                         .A(moment_unit)
                                         .A("/Radian"));
            break;
        default: break;
    }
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
    Write_Plot_Record(Out_Line().I(0, 5).ES(0.0, 15, 7).ES(0.0, 15, 7),
                      "Line 18: Number of buckling points computed, Vtop, Mtop");
}

void Write_Trial_Table(int32_t N, bool us) {
    const auto& bk = Buckling_Results;
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, "   Trial          Axial        Pile Head        Maximum        Maximum  ");
    Write_Line(Unit::Report, "   Thrust         Thrust       Deflection       Moment          Shear   ");
    Write_Line(Unit::Report, us ? "   Number           lbs          inches         in-lbs           lbs    "
                                : "   Number           kN           meters          kN-m            kN     ");
    Write_Line(Unit::Report, "------------   ------------   ------------   ------------   ------------");
    for (int32_t e = 1; e <= N; ++e) {
        int32_t width = 8;
        Write_Integer_Value(e, width);
        Write_Blanks(7);
        Write_Real_Value(bk.BK_Thrust(e), 12);
        Write_Blanks(3);
        Write_Real_Value(bk.BK_TopY(e), 12);
        Write_Blanks(3);
        Write_Real_Value(bk.BK_Mmax(e), 12);
        Write_Blanks(3);
        Write_Real_Value(bk.BK_Vmax(e), 12);
        Write_Blank_Line();
    }
}

// The largest moment against the plastic moment of section 1, where the
// section analysis computed one.
void Write_Moment_Percentage(int32_t N) {
    if (Pile_Section_Data(1).i_Section_Type >= Section_Elastic) return;
    const double capacity = Moment_Curvature_Tables.NomMomentCap(1, 1);
    if (capacity == 0.0) return;
    double m = 0.0;
    for (int32_t e = 1; e <= N; ++e) m = std::max(m, std::abs(Buckling_Results.BK_Mmax(e)));
    Write_Line(Unit::Report, "");
    Write_Line(Unit::Report, Line_For(Unit::Report)
                                 .A("Maximum moment is ")
                                 .F(std::abs(100.0 * m / capacity), 6, 2)
                                 .A("% of the plastic moment capacity of pile section 1"));
    Write_Line(Unit::Report, "");
}

const char* const Fit_Notes[] = {
    "Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
    "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
    "conditions. It is recommended that all analyses of pile buckling be performed ",
    "using the maximum pile-head loads expected for the structure in order to compute",
    "the most conservative estimate of pile buckling capacity.",
    "",
    "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
    "usually over-estimates the pile buckling capacity for nonlinear piles because ",
    "buckling capacity may be controlled by the development of a plastic hinge in ",
    "the pile. Please check the magnitude of maximum moment developed in the pile ",
    "and compare the value to the plastic moment capacity for the pile. If the ",
    "values are close, report the buckling capacity as the last computed value of ",
    "axial thrust for which a solution was reported. ",
    "",
};

void Write_Fit(int32_t N, double pmax, bool us) {
    auto& bk = Buckling_Results;
    const auto& lb = Unit_Labels;
    const std::string force = " " + Label(lb.Lbl_Force);
    std::vector<double> thrust, top_y;
    for (int32_t e = 1; e <= N; ++e) thrust.push_back(bk.BK_Thrust(e)), top_y.push_back(bk.BK_TopY(e));
    const Buckling_Fit fit = Fit_Buckling_Hyperbola(thrust, top_y);
    const int32_t used = fit.points;
    bk.BK_FitA = fit.a;
    bk.BK_FitB = fit.b;
    bk.BK_Capacity = fit.capacity;

    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
    Write_Line(Unit::Report, "");
    Write_Line(Unit::Report,
               Value_Line("Pile buckling capacity estimated from hyperbolic curve = ", fit.capacity).A(force));
    const double T = bk.BK_Thrust(used);
    Write_Line(Unit::Report, Fit_Line("Maximum axial thrust from analysis", T).A(force));
    // A fit without a finite asymptote bounds nothing: the largest load does.
    if (pmax > T)
        bk.BK_Capacity = T;
    else
        bk.BK_Capacity = fit.bounded ? std::min(pmax, fit.capacity) : pmax;
    if (bk.BK_Capacity == pmax) {
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "Axial Buckling capacity is limited by the axial structural capacity of the ");
        Write_Line(Unit::Report, "pile.");
        Write_Line(Unit::Report, "");
    }
    if (bk.BK_Capacity == T) {
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "Axial Buckling capacity is limited by the peak axial thrust reached in the ");
        Write_Line(Unit::Report, "buckling analysis.");
        Write_Line(Unit::Report, "");
    }
    Write_Line(Unit::Report, Fit_Line("Fitting parameter a (slope)", bk.BK_FitA).A(force));
    Write_Line(Unit::Report, Fit_Line("Fitting parameter b (intercept)", bk.BK_FitB).A(force));
    Write_Line(Unit::Report,
               Fit_Line("Lateral pile deflection at zero axial thrust, y(1)", bk.BK_TopY(1)).A(" " + Label(lb.Lbl_Length)));
    Write_Line(Unit::Report, Fit_Line("R-squared for fitted curve", fit.r_squared));
    Write_Line(Unit::Report, "");
    for (const char* note : Fit_Notes) Write_Line(Unit::Report, note);

    Write_Plot_Record(Out_Line().I(used, 5).ES(bk.BK_Capacity, 15, 7).ES(bk.BK_FitA, 15, 7).ES(bk.BK_FitB, 15, 7),
                      us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                         : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    const std::string label = us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                                 : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)";
    for (int32_t e = 1; e <= used; ++e)
        Write_Plot_Record(Out_Line()
                              .ES(bk.BK_Thrust(e), 15, 7)
                              .ES(bk.BK_TopY(e), 15, 7)
                              .ES(bk.BK_Mmax(e), 15, 7)
                              .ES(bk.BK_Vmax(e), 15, 7),
                          label);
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
    if (n > 0) mean_dy /= n, mean_r /= n;
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        sxy += (r[k] - mean_r) * (dy[k] - mean_dy);
        sxx += (dy[k] - mean_dy) * (dy[k] - mean_dy);
        syy += (r[k] - mean_r) * (r[k] - mean_r);
    }
    if (sxx == 0.0) {
        fit.a = 0.0, fit.b = 1.0;
        return fit;
    }
    fit.a = sxy / sxx;
    fit.b = mean_r - mean_dy * fit.a;
    if (fit.a != 0.0) fit.capacity = 1.0 / fit.a;
    fit.bounded = fit.a > 0.0;
    if (syy != 0.0) fit.r_squared = sxy * sxy / (sxx * syy);
    return fit;
}

void Run_Pile_Buckling() {
    const auto& bc = Buckling_Control;
    const int32_t K = bc.NumBucklingLoads;
    if (!Check_Control()) return;
    const bool us = US_Units();
    double pmax = bc.PMaxBuckling;
    const double capacity = Axial_Capacity_Of_Section_1();
    if (capacity > 0.0 && pmax > capacity) {
        Write_Empty_Lines(Unit::Report, 3);
        Write_Line(Unit::Report, "WARNING:  The maximum compression loading specified for the pile buckling ");
        Write_Line(Unit::Report, "          analysis exceeds the structural capacity of the pile. The maximum ");
        Write_Line(Unit::Report, "          compression loading has been reduced to the axial compression ");
        Write_Line(Unit::Report, "          capacity of the pile.");
        Write_Line(Unit::Report, "");
        pmax = capacity;
        Register_Warning(-Warning_Load_Above_Capacity);
    }

    const int32_t N = K >= MinBucklingTrials ? Solve_Trials(K, pmax) : 0;
    if (N < 0) return;

    Write_Title("Results of Pile Buckling Analysis");
    Write_Line(Unit::Report,
               Value_Line("Maximum Compression Loading for Pile Buckling Analysis = ", pmax).A(" " + Label(Unit_Labels.Lbl_Force)));
    Write_Line(Unit::Report, "");
    Write_Head_Block();
    if (N == 0) {
        Raise_No_Trial_Error();
        return;
    }
    Write_Trial_Table(N, us);
    Write_Moment_Percentage(N);
    Write_Fit(N, pmax, us);
}

}  // namespace torvi
