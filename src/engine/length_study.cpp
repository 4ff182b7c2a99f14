#include "engine/length_study.hpp"

#include <cmath>
#include <string>

#include "engine/load_case_loop.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/node_response.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// Each trial is shorter than the last by this fraction of the full length.
constexpr double Length_Step_Fraction = 0.05;
constexpr double Length_Rounding = 1e-9;

std::string Label(const std::string& s) { return Trim_Right(s); }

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

// The trials from the full length down; false when a run error ended them.
bool Solve_Trials(int32_t k) {
    const auto& opt = Run_Options;
    auto& geo = Pile_Geometry_Data;
    const double full = geo.PileLength;
    const double step = Length_Step_Fraction * full;
    const double ground = Pile_Property_Table.XGroundSurface;
    auto& count = Length_Study_Results.Num_Length_Points(k);
    count = 0;
    for (int32_t b = 1; b <= LengthStudyTrials; ++b) {
        Pile_Node_Data.WNode.Fill(0.0);
        Pile_Solution_State.VTip = 0.0;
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
        if (Error_Raised()) return false;
        // A trial that settles beyond the deflection limit is passed over
        // below, not taken for the end of the study.
        Iteration_Control control;
        control.limit_converged = false;
        const Iteration_Result r = Iterate_To_Convergence(control);
        if (r.outcome == Case_Outcome::Run_Error) return false;
        if (r.outcome != Case_Outcome::Converged) return true;
        const auto& st = Pile_Solution_State;
        if (std::abs(Pile_Node_Data.YNode(1)) <= opt.MaxDeflectionLimit &&
            std::abs(st.DYMax) < opt.ConvergenceTolerance) {
            count += 1;
            Record_Trial(count);
        }
    }
    return true;
}

void Write_Head_Condition(int32_t k) {
    const auto& load = Solved_Cases();
    const auto& lb = Unit_Labels;
    const std::string force = Label(lb.Lbl_Force), length = Label(lb.Lbl_Length);
    const std::string moment_unit = length + Label(lb.Lbl_Dash) + force;
    const double L1 = load.PileHeadLoad1(k), L2 = load.PileHeadLoad2(k);
    auto line = [] { return Line_For(Unit::Report); };
    auto shear = [&] { return line().A("Shear      = ").F(L1, 15, 0).X(1).A(force); };
    auto moment = [&] { return line().A("Moment     = ").F(L2, 15, 0).X(1).A(moment_unit); };
    auto slope = [&] { return line().A("Slope      = ").F(L2, 15, 5); };
    auto deflection = [&] { return line().A("Deflection = ").F(L1, 15, 5).X(1).A(length); };
    auto heading = [](const char* text) {
        Write_Line(Unit::Report, text);
        Write_Line(Unit::Report, "");
    };
    switch (load.i_LoadType(k)) {
        case Head_Shear_Moment:
            heading("Boundary Condition Type 1, Shear and Moment");
            Write_Line(Unit::Report, shear());
            Write_Line(Unit::Report, moment());
            break;
        case Head_Shear_Slope:
            heading("Boundary Condition Type 2, Shear and Slope");
            Write_Line(Unit::Report, shear());
            Write_Line(Unit::Report, slope());
            break;
        case Head_Shear_Rotational_Stiffness:
            heading("Boundary Condition Type 3, Shear and Rotational Restraint");
            Write_Line(Unit::Report, shear());
            Write_Line(Unit::Report, line().A("Rot. Rest. = ").ES(L2, 15, 7).X(1).A(moment_unit).A("/Radian"));
            break;
        case Head_Deflection_Moment:
            heading("Boundary Condition Type 4, Deflection and Moment");
            Write_Line(Unit::Report, deflection());
            Write_Line(Unit::Report, moment());
            break;
        case Head_Deflection_Slope:
            heading("Boundary Condition Type 5, Deflection and Slope");
            Write_Line(Unit::Report, deflection());
            Write_Line(Unit::Report, slope());
            break;
        default: return;
    }
    Write_Line(Unit::Report, line().A("Axial Load = ").F(load.AxialLoad(k), 15, 0).X(1).A(force));
}

void Write_Study_Report(int32_t k) {
    const bool us = US_Units();
    const auto& ls = Length_Study_Results;
    const int32_t n = ls.Num_Length_Points(k);
    const std::string dashes(80, '-');
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, dashes);
    Write_Line(Unit::Report,
               Line_For(Unit::Report).X(12).A("Pile-head Deflection vs. Pile Length for Load Case ").I(k, 0));
    Write_Line(Unit::Report, dashes);
    Write_Line(Unit::Report, "");
    Write_Head_Condition(k);
    if (n > 0) {
        Write_Empty_Lines(Unit::Report, 2);
        Write_Line(Unit::Report, "    Pile       Pile Head       Maximum       Maximum");
        Write_Line(Unit::Report, "   Length      Deflection      Moment         Shear ");
        Write_Line(Unit::Report, us ? "    feet         inches        ln-lbs          lbs "
                                    : "   meters        meters         kN-m           kN  ");
        Write_Line(Unit::Report, "------------  ------------  ------------  ------------");
        for (int32_t e = 1; e <= n; ++e) {
            Write_Real_Value(us ? ls.LS_Length(e) / In_Per_Ft : ls.LS_Length(e), 11);
            Write_Real_Value(ls.LS_TopY(e), 14);
            Write_Real_Value(ls.LS_Mmax(e), 14);
            Write_Real_Value(ls.LS_Vmax(e), 14);
            Write_Blank_Line();
        }
        Write_Plot_Record(Out_Line().I(n, 5),
                          "Line 11a: Num. points on Ytop vs. pile length curve for load case " + Format_I(k, 0));
        const std::string label = us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                                     : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)";
        for (int32_t e = 1; e <= n; ++e)
            Write_Plot_Record(Out_Line()
                                  .ES(ls.LS_Length(e), 15, 7)
                                  .ES(ls.LS_TopY(e), 15, 7)
                                  .ES(ls.LS_Mmax(e), 15, 7)
                                  .ES(ls.LS_Vmax(e), 15, 7),
                              label);
    } else {
        Write_Empty_Lines(Unit::Report, 2);
        Write_Line(Unit::Report, "No computations for top deflection vs. pile length were successful for this load case.");
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "Results of last two iterations:");
        Write_Line(Unit::Report, "");
        Write_Plot_Record(Out_Line().I(0, 5),
                          "Line 11b: Num. points on Ytop vs. pile length curve for load case " + Format_I(k, 0));
    }
}

}  // namespace

void Run_Length_Study(int32_t k) {
    if (k < 1 || k > MaxLoadCases) {
        Raise_Internal_Error();
        return;
    }
    auto& geo = Pile_Geometry_Data;
    const double full = geo.PileLength;
    if (!Solve_Trials(k)) return;
    Write_Study_Report(k);
    geo.PileLength = full;
    Pile_Node_Data.PileIncrement = geo.NumberPileIncrements > 0 ? full / geo.NumberPileIncrements : 0.0;
}

}  // namespace torvi
