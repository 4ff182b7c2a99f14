#include "section/neutral_axis.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "section/materials.hpp"
#include "section/section_codes.hpp"
#include "section/section_forces.hpp"

namespace torvi {

namespace {

// Difference step and depth tolerance: 1e-7 in and 1e-6 in, or the same
// lengths in metres.
constexpr double Step_In = 1.0e-7;
constexpr double Tolerance_In = 1.0e-6;
// The move of the depth when the residual is flat.
constexpr double Flat_Step = 1.0e-8;
// A step taken on a flat residual is accepted only with a residual this
// small against the section's axial capacities (or the thrust).
constexpr double Flat_Residual_Fraction = 1.0e-9;

double Residual(double z, double P) {
    Compute_Axial_Thrust_Force(z);
    return Section_Force_Data.TotalAxialForce - P;
}

double Flat_Residual_Tolerance(double P) {
    const auto& m = Section_Material_Data;
    const double scale = std::max({std::abs(P), std::abs(m.AxialCompressionCapacity),
                                   std::abs(m.AxialTensionCapacity)});
    return Flat_Residual_Fraction * scale;
}

// The search over the whole range of depths, for a thrust near a capacity:
// there the force stands still over a range of depths (every bar yielded in
// tension, say), where Newton's slope is zero, or it reaches the thrust only
// over a short range, which Newton's steps jump across. The depths are taken
// by the strain at mid-depth, from 1e-7 growing by 5 % a step to beyond any
// strain that still changes a stress, both ways: the force is known at every
// scale of curvature without a guess of where the depth lies.
constexpr double Least_Scan_Strain = 1.0e-7;
constexpr double Scan_Strain_Growth = 1.05;
constexpr double Largest_Scan_Strain = 0.2;
// Bisections of a bracket, and golden-section steps for the largest force
// between three samples, at most.
constexpr int Max_Bisections = 200;
constexpr int Max_Peak_Steps = 100;

// The flags that the force evaluations set and that carry on between them.
struct Evaluation_Flags {
    Logical cracked, yielded;
};

Evaluation_Flags Flags_Now() { return {Section_Curve_Data.b_Cracked, Section_Curve_Data.b_Yielded}; }

// The residual at depth z as a function of z alone: every evaluation of the
// search starts from the flags the search started with.
double Residual_From(const Evaluation_Flags& flags, double z, double P) {
    auto& c = Section_Curve_Data;
    c.b_Cracked = flags.cracked;
    c.b_Yielded = flags.yielded;
    c.TrialNeutralAxis = z;
    return Residual(z, P);
}

// The depth nearest to `start` at which the force balances P within
// force_tolerance (or whose bracket is narrower than depth_tolerance), every
// force taken from the given flags; false when no depth balances it at the
// current curvature.
bool Search_All_Depths(const Evaluation_Flags& flags, double P, double start, double depth_tolerance,
                       double force_tolerance, double& found) {
    const double phi = fn_Current_Curvature();
    const double D = Section_Outline_Data.BendingDepth;
    if (!(phi > 0.0) || !(D > 0.0)) return false;
    auto R = [&](double z) { return Residual_From(flags, z, P); };

    // The samples from the most tensile to the most compressive.
    std::vector<double> z;
    const double reach = Largest_Scan_Strain + phi * D / 2.0;
    std::vector<double> strains;
    for (double e = Least_Scan_Strain; e < reach * Scan_Strain_Growth; e *= Scan_Strain_Growth) strains.push_back(e);
    for (auto e = strains.rbegin(); e != strains.rend(); ++e) z.push_back(D / 2.0 - *e / phi);
    z.push_back(D / 2.0);
    for (double e : strains) z.push_back(D / 2.0 + e / phi);
    std::vector<double> r(z.size());
    for (std::size_t i = 0; i < z.size(); ++i) r[i] = R(z[i]);

    // Every bracket of a balance, each narrowed to its depth; the nearest wins.
    auto narrow = [&](double lo, double r_lo, double hi) {
        for (int k = 0; k < Max_Bisections && hi - lo > depth_tolerance; ++k) {
            const double mid = lo + (hi - lo) / 2.0;
            const double r_mid = R(mid);
            if (std::abs(r_mid) <= force_tolerance) return mid;
            if ((r_mid < 0.0) == (r_lo < 0.0)) {
                lo = mid;
                r_lo = r_mid;
            } else {
                hi = mid;
            }
        }
        return lo + (hi - lo) / 2.0;
    };
    bool any = false;
    auto consider = [&](double depth) {
        if (!any || std::abs(depth - start) < std::abs(found - start)) found = depth;
        any = true;
    };
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (std::abs(r[i]) <= force_tolerance) consider(z[i]);
        else if (i + 1 < z.size() && std::abs(r[i + 1]) > force_tolerance && (r[i] < 0.0) != (r[i + 1] < 0.0))
            consider(narrow(z[i], r[i], z[i + 1]));
    }
    if (any) return true;

    // No sample reaches the thrust: a peak of the force between two samples
    // still may (a thrust near the compression capacity, at a curvature
    // where the section only just carries it). The residual nearest to zero
    // is refined by golden sections towards the thrust.
    const double side = r.front() < 0.0 ? 1.0 : -1.0;  // every sample lies on this side of it
    std::size_t m = 0;
    for (std::size_t i = 1; i < z.size(); ++i)
        if (side * r[i] > side * r[m]) m = i;
    if (m == 0 || m + 1 >= z.size()) return false;
    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = z[m - 1], b = z[m + 1];
    double x1 = b - golden * (b - a), x2 = a + golden * (b - a);
    double g1 = side * R(x1), g2 = side * R(x2);
    for (int k = 0; k < Max_Peak_Steps && b - a > depth_tolerance && g1 <= 0.0 && g2 <= 0.0; ++k) {
        if (g1 < g2) {
            a = x1;
            x1 = x2;
            g1 = g2;
            x2 = a + golden * (b - a);
            g2 = side * R(x2);
        } else {
            b = x2;
            x2 = x1;
            g2 = g1;
            x1 = b - golden * (b - a);
            g1 = side * R(x1);
        }
    }
    const double peak = g1 >= g2 ? x1 : x2, g_peak = std::max(g1, g2);
    if (g_peak < -force_tolerance) return false;
    if (g_peak <= force_tolerance) {
        found = peak;
        return true;
    }
    // The thrust is passed on both sides of the peak: the balance nearer the start.
    const double left = narrow(z[m - 1], r[m - 1], peak), right = narrow(peak, side * g_peak, z[m + 1]);
    found = std::abs(left - start) <= std::abs(right - start) ? left : right;
    return true;
}

// No depth balances the thrust even at the first curvature of its row.
void Raise_Neutral_Axis_Error(double P) {
    const auto& m = Section_Material_Data;
    const std::string unit = US_Units() ? " kips" : " kN";
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Neutral_Axis_Not_Found_Error,
                 .details = {"Location of neutral axis was not found within 1,000 iterations.",
                             "Convergence for location of neutral axis is not possible.",
                             "No depth of the neutral axis balances the axial thrust of the section:",
                             "          Axial thrust load                  = " + Shown_Number(P) + unit,
                             "          Nominal axial compressive capacity = " +
                                 Shown_Number(m.AxialCompressionCapacity) + unit,
                             "          Nominal axial tensile capacity     = " +
                                 Shown_Number(m.AxialTensionCapacity) + unit},
                 .blank_lines_before = 0,
                 .units = Error_Units::Report});
}

}  // namespace

bool Find_Neutral_Axis(int32_t i_ThrustRow) {
    auto& c = Section_Curve_Data;
    const double D = Section_Outline_Data.BendingDepth;
    const double P = Section_Thrust_Data.SectionThrust(i_ThrustRow);
    const bool us = US_Units();
    const double h = us ? Step_In : Step_In * M_Per_In;
    const double tolerance = us ? Tolerance_In : Tolerance_In * M_Per_In;
    const double flat_tolerance = Flat_Residual_Tolerance(P);

    c.TrialNeutralAxis = D / 2.0;
    double start = c.TrialNeutralAxis;
    Compute_Axial_Thrust_Force(start);
    const Evaluation_Flags flags = Flags_Now();
    const double previous = c.NeutralAxisDepth;
    double z = c.NeutralAxisDepth;
    if (std::abs(z) > D) z = D / 2.0;

    double best_z = z, best_r = 0.0;
    for (int k = 1;; ++k) {
        c.TrialNeutralAxis = z;
        const double r0 = Residual(z, P);
        const double rm = Residual(z - h, P);
        const double rp = Residual(z + h, P);
        if (k == 1 || std::abs(r0) < std::abs(best_r)) {
            best_z = z;
            best_r = r0;
        }
        const double slope = (rp - rm) / (2.0 * h);
        const bool flat = slope == 0.0;
        const double d = flat ? Flat_Step : -r0 / slope;
        z += d;
        c.TrialNeutralAxis = z;
        c.NeutralAxisDepth = z;
        if (k >= Max_Neutral_Axis_Iterations) {
            // Newton's search is kept as it is wherever it converges; where
            // it does not, every depth is searched.
            double found = 0.0;
            if (Search_All_Depths(flags, P, previous, tolerance, flat_tolerance, found)) {
                Residual_From(flags, found, P);  // the slices as the point takes them
                c.NeutralAxisDepth = found;
                c.PointNeutralAxis(c.i_curve, i_ThrustRow) = found;
                return true;
            }
            c.b_Cracked = flags.cracked;
            c.b_Yielded = flags.yielded;
            if (c.i_curve >= 2) return false;  // the row ends at the point before
            Raise_Neutral_Axis_Error(P);
            return false;
        }
        if (std::abs(d) > tolerance) continue;
        if (std::abs(r0) > std::abs(best_r)) {
            z = best_z;
            continue;
        }
        // A flat residual gives no measure of the step: only a balanced
        // force says the depth is found.
        if (flat && std::abs(r0) > flat_tolerance) continue;
        c.PointNeutralAxis(c.i_curve, i_ThrustRow) = z;
        return true;
    }
}

void Compute_Section_Moment(int32_t i_ThrustRow) {
    auto& c = Section_Curve_Data;
    auto& f = Section_Force_Data;
    const int32_t p = c.i_curve, t = i_ThrustRow;
    const int32_t kind = Section_Code_Constants.i_Section_Kind;
    f.ConcreteMoment = f.RebarMoment = f.CasingMoment = f.CoreMoment = f.InsideCoreMoment = 0.0;
    double sum = 0.0;
    switch (kind) {
        case Kind_Square_Pile:
        case Kind_Round_Shaft:
        case Kind_Noncircular:
        case Kind_Composite:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            sum = f.ConcreteMoment + f.RebarMoment;
            break;
        case Kind_Square_Pile_With_Core:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Core_Moment();
            sum = f.ConcreteMoment + f.RebarMoment + f.CoreMoment;
            break;
        case Kind_Shaft_With_Pipe_Insert:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Core_Moment();
            Compute_Concrete_Core_Moment();
            sum = f.ConcreteMoment + f.RebarMoment + f.CoreMoment + f.InsideCoreMoment;
            break;
        case Kind_Shaft_With_Casing:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Casing_Moment();
            sum = f.ConcreteMoment + f.RebarMoment + f.CasingMoment;
            break;
        case Kind_Shaft_With_Casing_And_Core:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Casing_Moment();
            Compute_Core_Moment();
            Compute_Concrete_Core_Moment();
            sum = f.ConcreteMoment + f.RebarMoment + f.CasingMoment + f.CoreMoment + f.InsideCoreMoment;
            break;
        case Kind_Steel_Pipe:
            Compute_Pipe_Moment();
            sum = f.CasingMoment;
            break;
        default: return;  // no section type gives another kind
    }
    // Past its peak a concrete section's curve stays flat; a steel pipe's
    // moment is kept as computed.
    c.PointMoment(p, t) = p >= 2 && kind != Kind_Steel_Pipe ? std::max(c.PointMoment(p - 1, t), sum) : sum;
    const double phi = c.PointCurvature(p, t);
    const double na = c.PointNeutralAxis(p, t);
    c.PointStiffness(p, t) = c.PointMoment(p, t) / phi;
    // The neutral axis balances the strands' pretension, so these are the
    // total strains of the two fibres: the concrete prestrain is in them.
    c.PointTopStrain(p, t) = phi * na;
    c.PointBottomStrain(p, t) = phi * (na - Section_Outline_Data.BendingDepth);
}

}  // namespace torvi
