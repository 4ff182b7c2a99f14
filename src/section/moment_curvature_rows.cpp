/*
 * Builds the curve of one thrust row and takes its nominal moment from it. Compute_MC_Row raises
 * the curvature step by step; at each point the neutral axis is found first, then the stress
 * extremes and the moment are taken, and the message letters and stop tests read the strains that
 * come with the moment. All results lie in Section_Curve_Data by point and row, and NumRowPoints
 * tells how many are valid. Compute_Row_Capacity relies on that count, so it must follow for the
 * same row.
 */
#include <algorithm>
#include <cmath>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "section/moment_curvature.hpp"
#include "section/moment_curvature_limits.hpp"
#include "section/neutral_axis.hpp"
#include "section/section_codes.hpp"

namespace torvi {

namespace {
using namespace mc_limits;

// Signed value of largest magnitude over slices first..last; the first wins a tie.
double Largest_Magnitude(const Section_Slice_Data_Record::Per_Slice& a, int32_t first, int32_t last) {
    // An empty range returns this zero.
    double v = 0.0;
    for (int32_t k = first; k <= last; ++k)
        if (k == first || std::abs(a(k)) > std::abs(v)) v = a(k);
    return v;
}

// Reads the slice stresses left by the last force evaluation, so it must run after
// Find_Neutral_Axis and before the next point's search.
void Take_Stress_Extremes(int32_t p, int32_t t) {
    auto& c = Section_Curve_Data;
    const auto& s = Section_Slice_Data;
    const int32_t kind = Section_Code_Constants.i_Section_Kind;
    const int32_t steel = Section_Material_Data.i_Steel_Model;
    const int32_t n = s.NumSlices;
    // A material the kind has no part of reads zero, never another section's stresses.
    c.PointMaxConcreteStress(p, t) = c.PointMaxSteelStress(p, t) = 0.0;
    c.PointMaxCasingStress(p, t) = c.PointMaxCoreStress(p, t) = 0.0;
    const bool bars = steel == Steel_Rebar;
    const bool concrete_and_steel = Is_Strand_Steel(steel) ||
                                    (bars && (kind == Kind_Square_Pile || kind == Kind_Round_Shaft ||
                                              kind == Kind_Shaft_With_Casing)) ||
                                    kind == Kind_Shaft_With_Casing_And_Core;
    if (concrete_and_steel) {
        // Concrete takes the greatest signed value, steel the greatest magnitude with its sign:
        // concrete stresses 0.1 and -0.4 give 0.1, steel stresses 50 and -60 give -60.
        double top = s.ConcreteSliceStress(1);
        for (int32_t k = 2; k <= n; ++k) top = std::max(top, s.ConcreteSliceStress(k));
        c.PointMaxConcreteStress(p, t) = top;
        c.PointMaxSteelStress(p, t) = Largest_Magnitude(s.RebarSliceStress, 1, n);
    }
    if ((bars && kind == Kind_Shaft_With_Casing) || kind == Kind_Shaft_With_Casing_And_Core || kind == Kind_Steel_Pipe)
        c.PointMaxCasingStress(p, t) = Largest_Magnitude(s.CasingSliceStress, 1, n);
    // The core wall's stresses exist only on the slices it crosses.
    if (kind == Kind_Shaft_With_Casing_And_Core && s.CoreBottomSlice >= s.CoreTopSlice && s.CoreTopSlice >= 1)
        c.PointMaxCoreStress(p, t) =
            Largest_Magnitude(s.CoreSliceStress, s.CoreTopSlice, std::min(s.CoreBottomSlice, n));
}

// Most tensile bar strain of the point (kind 3 with bars), from the bar
// ordinates in the turned section about the found neutral axis.
double Min_Bar_Strain(int32_t p, int32_t t) {
    const auto& o = Section_Outline_Data;
    const auto& c = Section_Curve_Data;
    const int32_t bars = std::min(o.NumBars, MaxSectionBars);
    double e_min = 0.0;
    for (int32_t i = 1; i <= bars; ++i) {
        // Bar ordinates count from mid-depth, so they are turned into depths below the top fibre;
        // tension comes out negative. With a bending depth of 36, a bar at -15 lies at depth 33,
        // and a neutral axis at 10 with curvature 0.0003 gives -0.0069.
        const double depth = o.BendingDepth / 2.0 - o.RotatedBarY(i);
        const double e = c.PointCurvature(p, t) * (c.PointNeutralAxis(p, t) - depth);
        if (i == 1 || e < e_min) e_min = e;
    }
    return e_min;
}

}  // namespace

double fn_Initial_Curvature_Increment(double section_diameter, int32_t section_units) {
    const double diameter_in = section_units == Units_US ? section_diameter : section_diameter / M_Per_In;
    // Wider sections get finer steps: 60 in gives 2.5, rounded to 3, and a first step of 4.17e-7
    // rad/in. The floor of 1 prevents a division by zero below 12 in.
    const long n = std::max(1L, std::lround(diameter_in / Section_Width_Per_Step_In));
    const double base = section_units == Units_US ? Base_Curvature_Step_In : Base_Curvature_Step_In / M_Per_In;
    return base / static_cast<double>(n);
}

bool Compute_MC_Row(int32_t t, double D0, double pipe_limit_strain) {
    auto& c = Section_Curve_Data;
    const auto& m = Section_Material_Data;
    const int32_t kind = Section_Code_Constants.i_Section_Kind;
    const bool strands = Is_Strand_Steel(m.i_Steel_Model);
    const double D = Section_Outline_Data.BendingDepth;
    const double P = Section_Thrust_Data.SectionThrust(t);
    c.i_ThrustRow = t;
    c.b_StopCurve = False_Value;
    c.b_Yielded = False_Value;
    if (!Is_Pipe() && P < 0.0 && P < m.CrackingTensionLoad) {
        // Axial tension has cracked the whole section: the steel carries it all.
        c.b_Cracked = c.b_TensionCracked = True_Value;
        // The prestrain is the thrust's stress over the modulus: P = -90 on an area of 3 with
        // modulus 29000 gives -0.00103. Where both areas are positive, the strand value is written
        // second and stays.
        if (m.TotalBarArea > 0.0) Prestress_Data.StrandPrestrain = P / m.TotalBarArea / m.SteelModulus;
        if (Prestress_Data.TotalStrandArea > 0.0)
            Prestress_Data.StrandPrestrain = P / Prestress_Data.TotalStrandArea / m.SteelModulus;
    } else {
        c.b_Cracked = c.b_TensionCracked = False_Value;
    }
    // Each search starts from the depth the last one left, so a new row must return to mid-depth.
    c.NeutralAxisDepth = D / 2.0;

    double step = D0;
    c.NumRowPoints(t) = 0;
    for (int32_t p = 1; p <= MaxCurvePoints; ++p) {
        c.i_curve = p;
        if (p == 1) {
            step = D0;
            c.PointCurvature(1, t) = D0;
        } else {
            // The factors multiply one another, so the step becomes 2, 8 and then 48 times D0.
            // Point 39 lies at 39 D0, point 40 at 41 D0, point 79 at 119 D0 and point 80 at 127
            // D0.
            for (int g = 0; g < 3; ++g)
                if (p == Step_Growth_Points[g]) step *= Step_Growth_Factors[g];
            c.PointCurvature(p, t) = c.PointCurvature(p - 1, t) + step;
        }
        if (!Find_Neutral_Axis(t)) {
            if (Error_Raised()) return false;
            // Beyond this curvature no strain state carries the thrust: the
            // curve ends at the point before.
            c.b_StopCurve = True_Value;
            break;
        }
        Take_Stress_Extremes(p, t);
        Compute_Section_Moment(t);
        // Counted only once the point is complete, so a failed search leaves the count at p - 1.
        c.NumRowPoints(t) = p;

        c.RunMsgCracking(p, t) = Is_True(c.b_Cracked) ? 'C' : ' ';
        c.RunMsgYield(p, t) = Is_True(c.b_Yielded) ? 'Y' : ' ';
        c.RunMsgTension(p, t) = ' ';
        c.PointMinBarStrain(p, t) = 0.0;
        if (kind == Kind_Round_Shaft && m.i_Steel_Model == Steel_Rebar) {
            c.PointMinBarStrain(p, t) = Min_Bar_Strain(p, t);
            if (c.PointTopStrain(p, t) >= Crushing_Strain && c.PointMinBarStrain(p, t) < Tension_Control_Strain)
                c.RunMsgTension(p, t) = 'T';
        }

        bool stop = false;
        if (Is_Pipe()) {
            stop = std::max(std::abs(c.PointTopStrain(p, t)), std::abs(c.PointBottomStrain(p, t))) >=
                   pipe_limit_strain;
        } else {
            // Ending above the crushing strain lets the curve cross 0.003, which the capacity
            // interpolation needs. The point that stops the curve still counts.
            if (c.PointTopStrain(p, t) >= Curve_End_Strain) stop = true;
            if (strands && c.PointNeutralAxis(p, t) < Min_Neutral_Axis_Fraction * D) {
                stop = true;
                c.RunMsgYield(p, t) = 'Z';
            }
        }
        // A concrete section's moment never drops below the point before, so this can end its
        // curve only at point 1; a pipe's can end anywhere.
        if (c.PointMoment(p, t) <= 0.0) stop = true;
        if (stop) {
            c.b_StopCurve = True_Value;
            break;
        }
    }
    return true;
}

bool Compute_Row_Capacity(int32_t t) {
    auto& c = Section_Curve_Data;
    const int32_t n = c.NumRowPoints(t);
    if (n < 1) {
        c.RowNomMoment(t) = 0.0;
        c.RowCapacityStrain(t) = 0.0;
        return false;
    }
    if (Is_Pipe()) {
        // A pipe has no crushing strain, so its last point is its capacity, whatever ended the
        // curve.
        c.RowNomMoment(t) = c.PointMoment(n, t);
        c.RowCapacityStrain(t) = c.PointTopStrain(n, t);
        return false;
    }
    // q: the last point before the top fibre reaches the crushing strain,
    // or the last point but one when it never does. Points beyond n are not
    // this row's.
    int32_t q = 1;
    if (n >= 2 && c.PointTopStrain(2, t) < Crushing_Strain) {
        // With top strains 0.0010, 0.0020, 0.0028 and 0.0034, q stops at 3 because point 4 has
        // crushed.
        while (q + 1 < n) {
            ++q;
            if (c.PointTopStrain(q + 1, t) >= Crushing_Strain) break;
        }
    }
    if (q + 1 <= n && c.PointTopStrain(q + 1, t) > Crushing_Strain && c.PointMoment(q + 1, t) > 0.0) {
        const double Mq = c.PointMoment(q, t), Mn = c.PointMoment(q + 1, t);
        const double eq = c.PointTopStrain(q, t), en = c.PointTopStrain(q + 1, t);
        // Linear between the two points: moments 5000 and 5300 at strains 0.0028 and 0.0034 give
        // 5100 at 0.003.
        c.RowNomMoment(t) = Mq + (Mn - Mq) * (Crushing_Strain - eq) / (en - eq);
        c.RowCapacityStrain(t) = Crushing_Strain;
        return false;
    }
    c.RowNomMoment(t) = c.PointMoment(q, t);
    c.RowCapacityStrain(t) = c.PointTopStrain(q, t);
    // Without a crossing the capacity is that of point q. Only a compressive thrust reports this
    // to the caller; zero and tensile thrusts return false.
    return Section_Thrust_Data.SectionThrust(t) > 0.0;
}

}  // namespace torvi
