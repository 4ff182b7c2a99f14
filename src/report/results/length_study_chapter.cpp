#include "report/results/length_study_chapter.hpp"

#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "report/results/series_stop.hpp"

namespace torvi {

namespace {

std::string Label(const std::string& s) { return Trim_Right(s); }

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

}  // namespace

void Write_Length_Study_Chapter(int32_t k, const Length_Study_Stop& stop) {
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
        Write_Plot_Rows(n, ls.LS_Length, ls.LS_TopY, ls.LS_Mmax, ls.LS_Vmax, label);
    } else {
        Write_Empty_Lines(Unit::Report, 2);
        Write_Line(Unit::Report, "No computations for top deflection vs. pile length were successful for this load case.");
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "Results of last two iterations:");
        Write_Line(Unit::Report, "");
        Write_Plot_Record(Out_Line().I(0, 5),
                          "Line 11b: Num. points on Ytop vs. pile length curve for load case " + Format_I(k, 0));
    }
    if (stop.trial >= 1) {
        Write_Series_Stop_Note("The trials stopped at trial " + std::to_string(stop.trial) + ", the pile " +
                                   std::to_string(stop.shorter_percent) + " percent shorter than given:",
                               "the shorter lengths were not tried.", stop.reason);
    }
}

}  // namespace torvi
