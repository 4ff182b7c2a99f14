/*
 * Writes the chapter on how the pile-head deflection changes as the pile is shortened, for one
 * load case. It repeats the head loading of the case, then prints one table row per recorded
 * length and sends the same points to the plot file. Without a recorded length, a message and a
 * plot record with a count of 0 take their place. A note on an early stop can close the chapter in
 * both situations.
 */
#include "report/results/length_study_chapter.hpp"

#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/head_conditions.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "report/results/series_stop.hpp"

namespace torvi {

namespace {

std::string Label(const std::string& s) { return Trim_Right(s); }

// The line of one head value of the case.
Out_Line Head_Value_Line(Head_Value what, double v) {
    // Builds the line of either head value, so the two lines of a condition differ only in the
    // Head_Value passed in.
    const auto& lb = Unit_Labels;
    const std::string force = Label(lb.Lbl_Force), length = Label(lb.Lbl_Length);
    const std::string moment_unit = length + Label(lb.Lbl_Dash) + force;
    Out_Line line = Line_For(Unit::Report);
    switch (what) {
        case Head_Value::Shear: line.A("Shear      = ").F(v, 15, 0).X(1).A(force); break;
        case Head_Value::Deflection: line.A("Deflection = ").F(v, 15, 5).X(1).A(length); break;
        case Head_Value::Moment: line.A("Moment     = ").F(v, 15, 0).X(1).A(moment_unit); break;
        case Head_Value::Slope: line.A("Slope      = ").F(v, 15, 5); break;
        // Takes every Head_Value not named above as a rotational restraint, so a new kind of value
        // needs its own case.
        default: line.A("Rot. Rest. = ").ES(v, 15, 7).X(1).A(moment_unit).A("/Radian"); break;
    }
    return line;
}

void Write_Head_Condition(int32_t k) {
    static const char* const headings[5] = {
        "Boundary Condition Type 1, Shear and Moment",
        "Boundary Condition Type 2, Shear and Slope",
        "Boundary Condition Type 3, Shear and Rotational Restraint",
        "Boundary Condition Type 4, Deflection and Moment",
        "Boundary Condition Type 5, Deflection and Slope",
    };
    const auto& load = Solved_Cases();
    const int32_t type = load.i_LoadType(k);
    // Guards the index into headings, which holds types 1 to 5: type 4 reads headings[3]. A case
    // of another type gets neither heading nor loads.
    if (!Is_Pile_Head_Condition(type)) return;
    Write_Line(Unit::Report, headings[type - 1]);
    Write_Line(Unit::Report, "");
    // Tells which quantity each of the two stored loads is, since PileHeadLoad1 and PileHeadLoad2
    // change meaning with the type. For shear and slope, the first is a force and the second a
    // slope.
    const Head_Condition_Values values = Head_Values_Of_Condition(type);
    Write_Line(Unit::Report, Head_Value_Line(values.first, load.PileHeadLoad1(k)));
    Write_Line(Unit::Report, Head_Value_Line(values.second, load.PileHeadLoad2(k)));
    Write_Line(Unit::Report, Line_For(Unit::Report).A("Axial Load = ").F(load.AxialLoad(k), 15, 0).X(1).A(
                                 Label(Unit_Labels.Lbl_Force)));
}

}  // namespace

void Write_Length_Study_Chapter(int32_t k, const Length_Study_Stop& stop) {
    const bool us = US_Units();
    const auto& ls = Length_Study_Results;
    // The number of points is kept per case, but the arrays of lengths and results have no case
    // index. They must therefore still hold the study of case k when this is called.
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
            // Lengths are stored in inches in US units and only the report shows feet, so 600
            // inches prints as 50. The plot rows below keep the stored inches, as their label
            // says.
            Write_Real_Value(us ? ls.LS_Length(e) / In_Per_Ft : ls.LS_Length(e), 11);
            Write_Real_Value(ls.LS_TopY(e), 14);
            Write_Real_Value(ls.LS_Mmax(e), 14);
            Write_Real_Value(ls.LS_Vmax(e), 14);
            Write_Blank_Line();
        }
        // Announces how many rows follow, so the count has to be the same n that is passed to
        // Write_Plot_Rows.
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
    // The default stop has trial 0 and prints no note. This stands outside the branches above
    // because a study can stop early with or without recorded lengths.
    if (stop.trial >= 1) {
        Write_Series_Stop_Note("The trials stopped at trial " + std::to_string(stop.trial) + ", the pile " +
                                   std::to_string(stop.shorter_percent) + " percent shorter than given:",
                               "the shorter lengths were not tried.", stop.reason);
    }
}

}  // namespace torvi
