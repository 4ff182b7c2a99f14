/*
 * Turns the input moment and stiffness curves of a section into its rows of
 * Moment_Curvature_Tables. The thrust list is checked first, then each curve is tabulated into a
 * temporary table, and the shared rows are written once the whole set has passed, so a refused
 * curve leaves them unchanged. The report note and plot records follow the stored rows. Moments,
 * stiffnesses and thrusts are divided by the same scale in US units, while the nominal moment
 * capacity is kept in the input's pound units.
 */
#include "section/user_curves.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// Work points of one curve: the input points and perhaps the origin.
constexpr int Max_Work_Points = MaxMCPoints + 1;

// Thrusts that differ by less than this share are the same thrust level.
constexpr double Thrust_Match_Tolerance = 1.0e-9;

// The tolerance is relative, with a floor of 1 for thrusts near zero: 1000 and 1000.0000005 match,
// since 5e-7 is below 1e-6. Not-a-number matches nothing.
bool Same_Thrust(double a, double b) {
    return std::fabs(a - b) <= Thrust_Match_Tolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

std::string I0(int32_t v) { return std::to_string(v); }

// Problem and solution lines of an input error about the curves of section s.
void Refuse(int32_t s, const std::string& problem, const std::string& solution) {
    // The callers return right after this, so no later step works on the refused input.
    Raise_Input_Error(Input_Error_Bad_Value, {"Problem:  The input bending curves of pile section " + I0(s) + ": " + problem,
                                              "Solution: " + solution, ""});
}

// The curve thrusts in table units; false, with the run ended, when they
// cannot index the section's rows beside those of the other sections.
bool Check_Curve_Thrusts(int32_t s, const Pile_Section_Data_Record& sec, double scale) {
    // The count is bounded before the thrusts are read, because it limits the index into
    // User_Thrust.
    const int32_t n = sec.Num_User_Curves;
    if (n < 1) {
        Refuse(s, "there are none.", "Give at least one curve of moment and bending stiffness.");
        return false;
    }
    if (n > MaxAxialThrusts) {
        Refuse(s, "more than " + I0(MaxAxialThrusts) + " curves.", "Give at most " + I0(MaxAxialThrusts) + " curves.");
        return false;
    }
    // The negated comparison refuses equal thrusts and also not-a-number, which a plain "less or
    // equal" test would let through.
    for (int32_t j = 2; j <= n; ++j)
        if (!(sec.User_Thrust(j) / scale > sec.User_Thrust(j - 1) / scale)) {
            Refuse(s, "the axial thrust of curve " + I0(j) + " is not above that of curve " + I0(j - 1) + ".",
                   "Give the curves in order of increasing axial thrust.");
            return false;
        }
    // The rows of the sections above this one are indexed by the thrust list
    // they were analysed for; this section's rows must share it.
    if (s == 1) return true;
    // The counts are compared first, so a list of another length is refused without comparing its
    // thrusts.
    const auto& th = Section_Thrust_Data;
    bool same = th.NumSectionThrusts == n;
    for (int32_t j = 1; same && j <= n; ++j) same = Same_Thrust(th.SectionThrust(j), sec.User_Thrust(j) / scale);
    if (!same)
        Refuse(s, "their axial thrusts differ from those of the sections above.",
               "Give the curves at the thrusts of the other sections, or make this section the first.");
    return same;
}

void Write_Note(int32_t s) {
    Write_Text_Line("Moment-Curvature properties for Section " + I0(s) + " were determined from input nonlinear ");
    Write_Text_Line("M-EI properties. Bending stiffness values for computations will be determined by ");
    Write_Text_Line("interpolation along and in between curves using curvature and axial thrust values. ");
    Write_Blank_Line();
}

// Writes for each thrust one header record and then its points, so a reader of the plot data can
// take the number of points from the header.
void Write_Plot_Rows(int32_t s, int32_t n, bool us) {
    const auto& mc = Moment_Curvature_Tables;
    const std::string label4 =
        us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
           : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
    const std::string label5 =
        us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
           : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
    for (int32_t j = 1; j <= n; ++j) {
        const int32_t points = mc.NumCurvPnts(s, j);
        // The capacity is stored in pound units and the curves in kips, so it is divided here to
        // match the thrust printed beside it.
        const double mmax = us ? mc.NomMomentCap(s, j) / Lb_Per_Kip : mc.NomMomentCap(s, j);
        Write_Plot_Record(Out_Line().I(points, 5).X(10).ES(mc.AxialThrustLoad(j), 15, 7).ES(mmax, 15, 7),
                          label4 + I0(s));
        for (int32_t p = 1; p <= points; ++p)
            Write_Plot_Record(Out_Line()
                                  .ES(mc.MomentCurve(s, j, p), 15, 7)
                                  .ES(mc.EICurve(s, j, p), 15, 7)
                                  .ES(mc.CurvatureCurve(s, j, p), 15, 7),
                              label5 + I0(s) + ", AxLd#=" + I0(j) + ", CurvPnt#=" + I0(p));
    }
}

}  // namespace

User_Curve_Status Tabulate_User_Curve(const Pile_Section_Data_Record& sec, int32_t j, bool us_units,
                                      User_Curve_Table& table) {
    const double scale = us_units ? Lb_Per_Kip : 1.0;
    const int32_t n = sec.Num_User_Points(j);
    // Clearing the table first means a rejected curve returns an empty one.
    table = User_Curve_Table{};
    // This bound must come before the work arrays are filled: they have room for MaxMCPoints
    // points and the origin.
    if (n > MaxMCPoints) return User_Curve_Status::Too_Many_Points;
    // A first moment that is not exactly zero (not-a-number included) gets
    // the origin before it, at the first point's stiffness.
    const int32_t H = sec.User_Moment(1, j) == 0.0 ? 0 : 1;
    // Three points starting at zero moment make two segments, and three starting above it make
    // three with the origin. A single point at zero moment makes none.
    const int32_t nseg = H + n - 1;
    if (nseg < 1 || n < 1) return User_Curve_Status::No_Segment;

    double M[Max_Work_Points + 1] = {}, EI[Max_Work_Points + 1] = {};
    if (H == 1) {
        M[1] = 0.0;
        EI[1] = sec.User_EI(1, j) / scale;
    }
    for (int32_t p = 1; p <= n; ++p) {
        M[H + p] = sec.User_Moment(p, j) / scale;
        EI[H + p] = sec.User_EI(p, j) / scale;
    }

    int32_t count = 0;
    auto add = [&](double moment, double ei) {
        ++count;
        table.moment(count) = moment;
        table.stiffness(count) = ei;
        // Curvature is derived after interpolation, so it is not linear along a segment. Halfway
        // from (0, 100) to (50, 60) it is 25 / 80 = 0.3125, not half of 0.8333.
        table.curvature(count) = moment / ei;
    };
    // The rows number nseg * nsub + 1, at most MaxMCPoints - n + 1, and so fit the table. With a
    // maximum of 100, four points from zero moment give nsub = 96 / 3 = 32 and 97 rows.
    const int32_t nsub = (MaxMCPoints - n) / nseg;
    if (nsub >= 1) {
        for (int32_t k = 1; k <= nseg; ++k) {
            const double dM = (M[k + 1] - M[k]) / nsub, dEI = (EI[k + 1] - EI[k]) / nsub;
            // The end of a segment is left to the next one as its start, which avoids duplicate
            // rows; the last end is added after the loop.
            for (int32_t i = 0; i < nsub; ++i) add(M[k] + i * dM, EI[k] + i * dEI);
        }
        add(M[nseg + 1], EI[nseg + 1]);
    } else {
        // Too many points to put any between them: the input points alone.
        for (int32_t p = 1; p <= n; ++p) add(M[H + p], EI[H + p]);
    }
    table.num_points = count;
    // The largest moment is searched for because a curve may fall after its peak.
    table.max_moment = table.moment(1);
    for (int32_t p = 2; p <= count; ++p) table.max_moment = std::max(table.max_moment, table.moment(p));
    return User_Curve_Status::Ok;
}

void Compute_User_Section_Curves() {
    const int32_t s = Run_Status.i_Current_Section;
    const auto& sec = Pile_Section_Data(s);
    auto& mc = Moment_Curvature_Tables;
    const bool us = US_Units();
    const double scale = us ? Lb_Per_Kip : 1.0;

    // This record belongs to the first section and is written before the curves are checked.
    if (s == 1)
        Write_Plot_Record(Out_Line().I(sec.Num_User_Curves, 5),
                          "Line 3b : Number of axial thrusts for input M-EI section");
    if (!Check_Curve_Thrusts(s, sec, scale)) return;

    // Every curve is checked before any row is written.
    const int32_t n = sec.Num_User_Curves;
    // One table per curve is held here until the last curve has passed.
    std::vector<User_Curve_Table> tables(static_cast<std::size_t>(n));
    for (int32_t j = 1; j <= n; ++j) {
        switch (Tabulate_User_Curve(sec, j, us, tables[static_cast<std::size_t>(j - 1)])) {
            case User_Curve_Status::Ok: break;
            case User_Curve_Status::No_Segment:
                Refuse(s, "curve " + I0(j) + " has no point at a moment other than zero.",
                       "Give the curve from zero moment up to at least one point above it.");
                return;
            case User_Curve_Status::Too_Many_Points:
                Refuse(s, "curve " + I0(j) + " has more than " + I0(MaxMCPoints) + " points.",
                       "Give at most " + I0(MaxMCPoints) + " points per curve.");
                return;
        }
    }

    // Clearing the slots of this section keeps counts from an earlier, longer thrust list from
    // being read as curves.
    for (int32_t t = 1; t <= MaxAxialThrusts; ++t) {
        mc.NumCurvPnts(s, t) = 0;
        mc.NomMomentCap(s, t) = 0.0;
    }
    mc.NumAxialThrusts = n;
    for (int32_t j = 1; j <= n; ++j) {
        const User_Curve_Table& table = tables[static_cast<std::size_t>(j - 1)];
        // The thrust list has no section index, which is why sections after the first must bring
        // the same thrusts.
        mc.AxialThrustLoad(j) = sec.User_Thrust(j) / scale;
        for (int32_t p = 1; p <= table.num_points; ++p) {
            mc.MomentCurve(s, j, p) = table.moment(p);
            mc.EICurve(s, j, p) = table.stiffness(p);
            mc.CurvatureCurve(s, j, p) = table.curvature(p);
        }
        mc.NumCurvPnts(s, j) = table.num_points;
        // The scale is undone here: 1200000 lb-in is tabulated as 1200 in-kips and stored again as
        // 1200000.
        mc.NomMomentCap(s, j) = table.max_moment * scale;
        if (j == 1) Write_Note(s);
    }
    Write_Plot_Rows(s, n, us);
}

}  // namespace torvi
