#include "section/neutral_axis.hpp"

#include <algorithm>
#include <cmath>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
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

}  // namespace

void Find_Neutral_Axis(int32_t i_ThrustRow) {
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
            Raise_Error({.kind = Error_Kind::Runtime,
                         .n = Neutral_Axis_Not_Found_Error,
                         .details = {"Location of neutral axis was not found within 1,000 iterations.",
                                     "Convergence for location of neutral axis is not possible."},
                         .blank_lines_before = 0,
                         .units = Error_Units::Report});
            return;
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
        return;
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
