/*
 * Prints the stored trials of a buckling analysis as a report chapter and writes the plot records
 * that go with it. Everything is read from Buckling_Control and Buckling_Results, so the analysis
 * and its curve fit must be finished before the trials are written. The chapter head comes first;
 * the trial part follows, or the empty plot record where nothing was recorded. Within the trial
 * part, BK_Fit_Points ties the pieces together: it decides which table rows get a star, whether
 * fit parameters are shown and how many rows reach the plot file.
 */
#include "report/results/buckling_chapter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// Column of the "= " of the fit lines.
constexpr int Fit_Value_Column = 56;
// Code that Write_No_Capacity registers besides printing its text, so that the missing capacity is
// also recorded outside the chapter.
constexpr int32_t Warning_No_Buckling_Capacity = 358;

// Cuts the trailing blanks of a stored unit label, which would otherwise stand inside a moment
// unit joined from length, dash and force.
std::string Label(const std::string& s) { return Trim_Right(s); }

// Returns the line instead of writing it, so that the caller can still append the unit.
Out_Line Value_Line(const std::string& text, double v) {
    return Line_For(Unit::Report).A(text).Put(Format_Real_Value(v, 12, Decimal_Of(Unit::Report)));
}
// Moves to Fit_Value_Column before the equals sign, so that the values line up whatever the length
// of the text. The text has to end before column 56; the longest one in use, for y(1), has 50
// characters.
Out_Line Fit_Line(const std::string& text, double v) {
    return Line_For(Unit::Report)
        .A(text)
        .T(Fit_Value_Column)
        .A("= ")
        .Put(Format_Real_Value(v, 12, Decimal_Of(Unit::Report)));
}

// Prints the head loading that all trials share; the axial thrust is absent because it is what the
// trials vary. Each known condition prints the shear and one second value, while an unknown code
// prints nothing, not even a heading.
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
            // A slope is a plain ratio, so this line carries no unit.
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

// Where the series of trials ended before its largest load, and why; the
// trials that settled beyond the deflection limit and are not listed.
void Write_Series_End() {
    const auto& bk = Buckling_Results;
    const std::string force = " " + Label(Unit_Labels.Lbl_Force);
    // This note and the one about the stop are independent: a series can have trials left out, an
    // early stop, both or neither.
    if (bk.BK_Left_Out > 0) {
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, Line_For(Unit::Report)
                                     .I(bk.BK_Left_Out, 0)
                                     .A(bk.BK_Left_Out == 1 ? " trial settled" : " trials settled")
                                     .A(" beyond the deflection limit and")
                                     .A(bk.BK_Left_Out == 1 ? " is" : " are")
                                     .A(" not listed."));
    }
    // A stop trial of 0 means that no trial ended the series early.
    if (bk.BK_Stop_Trial <= 0) return;
    // Codes 2 and 3 have their own wording and every other value reads as running out of
    // iterations, so a new stop code needs its own branch here. The text starts in lower case
    // because it continues the sentence that ends with the colon below.
    const char* why = bk.BK_Stop_Why == 2   ? "its pile-head deflection reached the deflection limit"
                      : bk.BK_Stop_Why == 3 ? "its deflections were not a number"
                                            : "its iterations ran out before it converged";
    Write_Line(Unit::Report, "");
    Write_Line(Unit::Report, Line_For(Unit::Report)
                                 .A("The trials stopped at trial ")
                                 .I(bk.BK_Stop_Trial, 0)
                                 .A(" of ")
                                 .I(Buckling_Control.NumBucklingLoads, 0)
                                 .A(", at an axial thrust of")
                                 .Put(Format_Real_Value(bk.BK_Stop_Thrust, 12, Decimal_Of(Unit::Report)))
                                 .A(force)
                                 .A(":"));
    Write_Line(Unit::Report, std::string(why) + "; the larger thrusts were not tried.");
}

// The trials from the one whose pile-head deflection turns against the
// first trial's, or from the first on which the pile is unstable under its
// thrust: solutions of the equations past the pile's first buckling load,
// which the fit and the plot file leave out.
int32_t First_Trial_Beyond(int32_t N) {
    // The fitted trials are the leading ones, so the next one is the first beyond. With 10 trials
    // and 7 fitted points the result is 8; with 10 fitted points, or with none, it is 0 and no row
    // is marked.
    const int32_t used = Buckling_Results.BK_Fit_Points;
    return used >= 1 && used < N ? used + 1 : 0;
}

// Lists all recorded trials, including those past buckling, which are starred and explained in a
// footnote rather than dropped. The headings differ by unit system but the values are printed as
// stored, without conversion.
void Write_Trial_Table(int32_t N, bool us) {
    const auto& bk = Buckling_Results;
    const int32_t beyond = First_Trial_Beyond(N);
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, "   Trial          Axial        Pile Head        Maximum        Maximum  ");
    Write_Line(Unit::Report, "   Thrust         Thrust       Deflection       Moment          Shear   ");
    Write_Line(Unit::Report, us ? "   Number           lbs          inches         in-lbs           lbs    "
                                : "   Number           kN           meters          kN-m            kN     ");
    Write_Line(Unit::Report, "------------   ------------   ------------   ------------   ------------");
    for (int32_t e = 1; e <= N; ++e) {
        // The 8 columns of the number and the 7 blanks after it make 15, the same as the 12 dashes
        // and 3 blanks of the heading, so the thrust starts under its own dashes.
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
        // Once one trial is beyond the buckling load, all later ones are starred too, whatever
        // their own deflection.
        if (beyond > 0 && e >= beyond) Write_Text("   *");
        Write_Blank_Line();
    }
    // Has to come before the return below, since a series can end early without any trial beyond
    // the buckling load.
    Write_Series_End();
    if (beyond == 0) return;
    // The sign of the product of the two head deflections picks the footnote. Deflections of 0.5
    // and 0.2 give a positive product, so the head has not turned; 0.5 and -0.2 give a negative
    // one. A product of zero gets the second text.
    Write_Line(Unit::Report, "");
    // Where the head deflection has not turned, the pile was found unstable
    // under the thrust of that trial.
    if (bk.BK_TopY(beyond) * bk.BK_TopY(1) > 0.0) {
        Write_Line(Unit::Report, Line_For(Unit::Report)
                                     .A("* Beyond the buckling load: from trial ")
                                     .I(beyond, 0)
                                     .A(" on, the pile is unstable under the"));
        Write_Line(Unit::Report, "  axial thrust, though its head still deflects the way it does in the first");
        Write_Line(Unit::Report, "  trial. These trials solve the equations past the first buckling load of");
        Write_Line(Unit::Report, "  the pile, an equilibrium the pile cannot keep; they are left out of the fit");
        Write_Line(Unit::Report, "  below and of the plot file.");
        return;
    }
    Write_Line(Unit::Report, Line_For(Unit::Report)
                                 .A("* Beyond the buckling load: from trial ")
                                 .I(beyond, 0)
                                 .A(" on, the pile-head deflection turns"));
    Write_Line(Unit::Report, "  against that of the first trial. These trials solve the equations past the");
    Write_Line(Unit::Report, "  first buckling load of the pile, an equilibrium the pile cannot keep; they");
    Write_Line(Unit::Report, "  are left out of the fit below and of the plot file.");
}

// The largest moment against the plastic moment of section 1, where the
// section analysis computed one.
void Write_Moment_Percentage(int32_t N) {
    // Section types from Section_Elastic upwards have no plastic moment to compare with, so the
    // line is left out.
    if (Pile_Section_Data(1).i_Section_Type >= Section_Elastic) return;
    const double capacity = Moment_Curvature_Tables.NomMomentCap(1, 1);
    // A capacity of zero means there is nothing to compare with, and it would be the divisor
    // below.
    if (capacity == 0.0) return;
    double m = 0.0;
    // Moments carry a sign, so the peak is taken over absolute values. It covers all recorded
    // trials, also those beyond the buckling load. A peak of 500 against a capacity of 2000 prints
    // as 25.00%.
    for (int32_t e = 1; e <= N; ++e) m = std::max(m, std::abs(Buckling_Results.BK_Mmax(e)));
    Write_Line(Unit::Report, "");
    Write_Line(Unit::Report, Line_For(Unit::Report)
                                 .A("Maximum moment is ")
                                 .F(std::abs(100.0 * m / capacity), 6, 2)
                                 .A("% of the plastic moment capacity of pile section 1"));
    Write_Line(Unit::Report, "");
}

// Write_Fit prints these one per line whether or not a capacity was found; the empty strings
// become blank lines that separate the paragraphs.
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

// In place of a capacity the fit could not give: why, and what to change.
void Write_No_Capacity(int32_t used, const std::string& force) {
    const auto& bk = Buckling_Results;
    Write_Line(Unit::Report, "WARNING:  No pile buckling capacity could be estimated from the trials.");
    // Two different failures end here: too few trials for a fit, or a fit whose capacity is not
    // positive. They call for opposite changes of the maximum load, so each has its own advice.
    if (used < 3) {
        Write_Line(Unit::Report, Line_For(Unit::Report)
                                     .A("          Only ")
                                     .I(used, 0)
                                     .A(used == 1 ? " trial lies" : " trials lie")
                                     .A(" below the buckling load, and a hyperbola"));
        Write_Line(Unit::Report, "          needs three. Check the unit of the maximum compression loading,");
        Write_Line(Unit::Report, "          and lower it or give more trials.");
    } else {
        // In the fitted formula the thrust nears 1/a as the deflection grows, so the sign of a
        // tells whether there is a limit. With a = 0.002 the limit is 500; with a negative a there
        // is no positive one.
        Write_Line(Unit::Report, Line_For(Unit::Report)
                                     .A("          The fitted slope a is ")
                                     .Put(Format_Real_Value(bk.BK_FitA, 12, Decimal_Of(Unit::Report)))
                                     .A(force)
                                     .A("^-1:"));
        Write_Line(Unit::Report, "          the pile-head deflections do not grow towards a limit as the");
        Write_Line(Unit::Report, "          thrust grows. Raise the maximum compression loading towards the");
        Write_Line(Unit::Report, "          buckling load.");
    }
    Write_Line(Unit::Report, "");
    Register_Warning(Warning_No_Buckling_Capacity);
}

// Writes the fit to the report and then its plot records. The plot records are written even when
// no capacity was found, so the sequence of records in the plot file does not depend on the
// outcome of the fit.
void Write_Fit(bool us) {
    const auto& bk = Buckling_Results;
    const auto& lb = Unit_Labels;
    const std::string force = " " + Label(lb.Lbl_Force);
    const int32_t used = bk.BK_Fit_Points;

    // A fit needs three trials below the buckling load, and a capacity it
    // gives is a positive asymptote; a figure of 0 would read as one found.
    const bool formed = used >= 3;
    // Kept apart from formed because a fit can exist without giving a usable capacity. In that
    // case the parameters and R-squared are still printed, but the capacity and the notes on its
    // limits are not.
    const bool found = formed && bk.BK_Fit_Capacity > 0.0;
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
    Write_Line(Unit::Report, "");
    if (found)
        Write_Line(Unit::Report,
                   Value_Line("Pile buckling capacity estimated from hyperbolic curve = ", bk.BK_Fit_Capacity).A(force));
    else
        Write_No_Capacity(used, force);
    // The thrust of the last fitted trial, not of the last recorded one: with 7 of 10 trials
    // fitted, this is the thrust of trial 7.
    Write_Line(Unit::Report, Fit_Line("Maximum axial thrust from analysis", bk.BK_Thrust(used)).A(force));
    // The two limit notes speak of a capacity, so they need one to have been printed above. They
    // are tested separately and both can appear.
    if (found && Is_True(bk.ib_BK_Limited_By_Load)) {
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "Axial Buckling capacity is limited by the axial structural capacity of the ");
        Write_Line(Unit::Report, "pile.");
        Write_Line(Unit::Report, "");
    }
    if (found && Is_True(bk.ib_BK_Limited_By_Thrust)) {
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "Axial Buckling capacity is limited by the peak axial thrust reached in the ");
        Write_Line(Unit::Report, "buckling analysis.");
        Write_Line(Unit::Report, "");
    }
    if (formed) {
        Write_Line(Unit::Report, Fit_Line("Fitting parameter a (slope)", bk.BK_FitA).A(force));
        Write_Line(Unit::Report, Fit_Line("Fitting parameter b (intercept)", bk.BK_FitB).A(force));
    }
    // This is the measured deflection of the first trial and no result of the fit, so it is
    // printed even when no fit was formed.
    Write_Line(Unit::Report,
               Fit_Line("Lateral pile deflection at zero axial thrust, y(1)", bk.BK_TopY(1)).A(" " + Label(lb.Lbl_Length)));
    if (formed) Write_Line(Unit::Report, Fit_Line("R-squared for fitted curve", bk.BK_R_Squared));
    Write_Line(Unit::Report, "");
    for (const char* note : Fit_Notes) Write_Line(Unit::Report, note);

    // The count in this record has to match the number of rows written below. The capacity here is
    // BK_Capacity, whereas the report line above prints BK_Fit_Capacity.
    Write_Plot_Record(Out_Line().I(used, 5).ES(bk.BK_Capacity, 15, 7).ES(bk.BK_FitA, 15, 7).ES(bk.BK_FitB, 15, 7),
                      us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                         : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    const std::string label = us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                                 : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)";
    // Stops at the last fitted trial, so the starred rows of the report table do not appear in the
    // plot file.
    Write_Plot_Rows(used, bk.BK_Thrust, bk.BK_TopY, bk.BK_Mmax, bk.BK_Vmax, label);
}

}  // namespace

// Only prints the text. The lowering of the load itself is done before this call, and the lowered
// value appears as BK_PMax in the chapter head.
void Write_Buckling_Load_Warning() {
    Write_Empty_Lines(Unit::Report, 3);
    Write_Line(Unit::Report, "WARNING:  The maximum compression loading specified for the pile buckling ");
    Write_Line(Unit::Report, "          analysis exceeds the structural capacity of the pile. The maximum ");
    Write_Line(Unit::Report, "          compression loading has been reduced to the axial compression ");
    Write_Line(Unit::Report, "          capacity of the pile.");
    Write_Line(Unit::Report, "");
}

void Write_Buckling_Chapter_Head() {
    Write_Title("Results of Pile Buckling Analysis");
    Write_Line(Unit::Report, Value_Line("Maximum Compression Loading for Pile Buckling Analysis = ",
                                        Buckling_Results.BK_PMax)
                                 .A(" " + Label(Unit_Labels.Lbl_Force)));
    Write_Line(Unit::Report, "");
    Write_Head_Block();
}

// Writes a count of 0 and two zero values, so that the plot file still holds a record for an
// analysis that has no rows to give.
void Write_Buckling_No_Trial_Record() {
    Write_Plot_Record(Out_Line().I(0, 5).ES(0.0, 15, 7).ES(0.0, 15, 7),
                      "Line 18: Number of buckling points computed, Vtop, Mtop");
}

// Needs at least one recorded trial, because Write_Fit reads the deflection of trial 1 whatever
// the count. The table has to come before the fit, since its footnotes refer to the fit below.
void Write_Buckling_Trials() {
    const bool us = US_Units();
    const int32_t N = Buckling_Results.BK_Num_Trials;
    Write_Trial_Table(N, us);
    Write_Moment_Percentage(N);
    Write_Fit(us);
}

}  // namespace torvi
