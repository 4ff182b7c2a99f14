/*
 * Splits the cross-section into horizontal slices and finds how much concrete, bar, casing and
 * core area falls in each. Compute_Slice_Areas first fills the concrete slices with the gross
 * shape, then each steel part puts its own area into its slices and takes the same area out of the
 * concrete. Circles of all sizes are handled by differences of circle segments. The slice
 * boundaries, bending depth and rotated positions must already be set for the current angle, and
 * the results stay in Section_Slice_Data.
 */
#include "section/slice_areas.hpp"

#include <cmath>
#include <cstdint>

#include "engine/model/circles.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/run_units.hpp"
#include "section/section_codes.hpp"
#include "section/slice_geometry.hpp"

namespace torvi {

namespace {

using Per_Slice = Section_Slice_Data_Record::Per_Slice;

int32_t Slice_Count() { return NumSectionSlices; }

// Spreads area A of the circle of diameter d whose top is at yt over the
// slices it crosses, by circle segments. The pieces add up to A exactly.
void Distribute_Circle(double yt, double d, double A, Per_Slice& into) {
    const auto& s = Section_Slice_Data;
    // Slices are numbered from the top down, so the top of the circle gives the first slice and
    // its bottom the last.
    const int32_t i1 = fn_FindSliceY(yt);
    const int32_t i2 = fn_FindSliceY(yt - d);
    // A circle lying within one slice, as a small bar often does, goes there whole.
    if (i1 >= i2) {
        into(i1) += A;
        return;
    }
    double above = 0.0;  // circle above the lower boundary of the previous slice
    for (int32_t k = i1; k <= i2; ++k) {
        // S is the circle's area down to the lower boundary of slice k, and the slice gets the
        // growth since the previous one. The last slice closes with A itself: a circle of area
        // 3.14 cut at mid-height gives 1.57, then 3.14 - 1.57. The pieces are added to what the
        // array holds, so callers clear it first.
        const double S = k == i2 ? A : fn_Circle_Segment_Area(d, yt - s.SliceY(k + 1));
        into(k) += S - above;
        above = S;
    }
}

void Compute_Rebar_Slice_Areas() {
    auto& s = Section_Slice_Data;
    const auto& o = Section_Outline_Data;
    s.RebarSliceArea.Fill(0.0);
    if (o.NumBars > MaxSectionBars) {
        Write_Line(Unit::Report, Out_Line()
                                     .X(2)
                                     .A("Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = ")
                                     .I(o.NumBars, 0)
                                     .A(" (more than ")
                                     .I(MaxSectionBars, 0)
                                     .A(" bars)"));
    }
    // Too many bars do not stop the run; after the message only the first MaxSectionBars are
    // counted.
    const int32_t n = o.NumBars > MaxSectionBars ? MaxSectionBars : o.NumBars;
    for (int32_t i = 1; i <= n; ++i) {
        // The circle of the bar's own area, centred on the bar: a strand's
        // area is well below that of its nominal diameter, and a circle hung
        // from the top of that diameter would lift the strand's force and
        // put a moment into a symmetric section at zero curvature.
        const double A = o.SectionBarArea(i);
        // Diameter of a circle of area A: a bar of 0.79 gives 1.003.
        const double d = std::sqrt(4.0 * A / Pi);
        Distribute_Circle(o.RotatedBarY(i) + d / 2.0, d, A, s.RebarSliceArea);
    }
    // Bars displace concrete, so the concrete slices must hold their gross areas before this
    // point.
    for (int32_t k = 1; k <= Slice_Count(); ++k) s.ConcreteSliceArea(k) -= s.RebarSliceArea(k);
}

void Compute_Casing_Slice_Areas(bool steel_pipe) {
    auto& s = Section_Slice_Data;
    const double D = Section_Outline_Data.BendingDepth;
    const double t = Section_Material_Data.CasingWallThickness;
    s.CasingSliceArea.Fill(0.0);
    double above = 0.0;
    for (int32_t k = 1; k <= Slice_Count(); ++k) {
        const double S = k == Slice_Count() ? Circle_Area(D) : fn_Circle_Segment_Area(D, D / 2.0 - s.SliceY(k + 1));
        s.CasingSliceArea(k) = S - above;
        above = S;
    }
    // Without a wall there is no casing; the outer circle just stored is wiped and the concrete is
    // left as it was.
    if (t <= 0.0) {
        s.CasingSliceArea.Fill(0.0);
        return;
    }
    Per_Slice inner{};
    const double di = D - 2.0 * t;
    Distribute_Circle(D / 2.0 - t, di, Circle_Area(di), inner);
    for (int32_t k = 1; k <= Slice_Count(); ++k) s.CasingSliceArea(k) -= inner(k);
    // A plain pipe has no concrete to displace, so only the cased shafts have the wall deducted.
    if (!steel_pipe)
        for (int32_t k = 1; k <= Slice_Count(); ++k) s.ConcreteSliceArea(k) -= s.CasingSliceArea(k);
}

void Compute_Core_Slice_Areas(int32_t j) {
    auto& s = Section_Slice_Data;
    const auto& o = Section_Outline_Data;
    const auto& m = Section_Material_Data;
    const double d = o.CoreDiameter(j);
    const double t = o.CoreWallThickness;
    const double yc = o.RotatedCoreY(j);
    s.CoreSliceArea.Fill(0.0);
    s.InsideCoreSliceArea.Fill(0.0);
    const double top = yc + d / 2.0;
    // The very slices the distribution fills, so that the core's forces miss none.
    s.CoreTopSlice = fn_FindSliceY(top);
    s.CoreBottomSlice = fn_FindSliceY(top - d);
    Distribute_Circle(top, d, Circle_Area(d), s.CoreSliceArea);
    // The whole core circle leaves the surrounding concrete, including any fill, which is
    // accounted for on its own below.
    for (int32_t k = 1; k <= Slice_Count(); ++k) s.ConcreteSliceArea(k) -= s.CoreSliceArea(k);
    const bool filled = Is_True(m.b_FillCoreWithConcrete);
    if (t <= 0.0 && !filled) return;
    Per_Slice inside{};
    const double di = d - 2.0 * t;
    Distribute_Circle(top - t, di, Circle_Area(di), inside);
    // Taking the inner circle off leaves just the steel wall in the core slices.
    for (int32_t k = 1; k <= Slice_Count(); ++k) s.CoreSliceArea(k) -= inside(k);
    // The fill goes into its own array because it follows its own concrete model; the total
    // concrete area does not include it.
    if (m.CoreConcreteModel != Concrete_None && filled)
        for (int32_t k = 1; k <= Slice_Count(); ++k) s.InsideCoreSliceArea(k) = inside(k);
}

// Gross areas of a full circle as the growth of the segment from one boundary to the next, k x
// SliceThickness being the depth reached.
void Slice_Circle() {
    auto& s = Section_Slice_Data;
    const double D = Section_Outline_Data.BendingDepth;
    double above = 0.0;
    for (int32_t k = 1; k <= Slice_Count(); ++k) {
        const double S = fn_Circle_Segment_Area(D, k * s.SliceThickness);
        s.ConcreteSliceArea(k) = S - above;
        above = S;
    }
}

void Slice_Polygon() {
    auto& s = Section_Slice_Data;
    const auto& o = Section_Outline_Data;
    double upper = s.SliceY(1);
    for (int32_t k = 1; k <= Slice_Count(); ++k) {
        const double lower = upper - s.SliceThickness;
        s.ConcreteSliceArea(k) =
            fn_Area_Between_Levels(o.RotatedOutlineX, o.RotatedOutlineY, o.NumOutlinePoints, lower, upper);
        // The lower level becomes the next upper one, so neighbouring slices share an edge without
        // gap or overlap.
        upper = lower;
    }
}

}  // namespace

void Compute_Slice_Areas() {
    auto& s = Section_Slice_Data;
    const auto& o = Section_Outline_Data;
    const int32_t kind = Section_Code_Constants.i_Section_Kind;
    // Every area starts from zero, so that no section ever carries the
    // slices of the one analysed before it (a steel pipe sets its wall only).
    for (auto* a : {&s.ConcreteSliceArea, &s.RebarSliceArea, &s.CasingSliceArea, &s.CoreSliceArea,
                    &s.InsideCoreSliceArea, &s.HPSliceArea})
        a->Fill(0.0);
    s.TotalConcreteArea = 0.0;
    s.TotalRebarArea = 0.0;
    switch (kind) {
        case Kind_Square_Pile:
        case Kind_Square_Pile_With_Core:
            s.ConcreteSliceArea.Fill(o.BendingDepth * o.BendingWidth / s.SliceCount);
            break;
        case Kind_Round_Shaft:
        case Kind_Shaft_With_Pipe_Insert:
        case Kind_Shaft_With_Casing:
        case Kind_Shaft_With_Casing_And_Core: Slice_Circle(); break;
        // Returns before the totals are summed, so concrete and bar totals stay at zero for a
        // pipe.
        case Kind_Steel_Pipe: Compute_Casing_Slice_Areas(true); return;
        case Kind_Noncircular:
        case Kind_Composite: Slice_Polygon(); break;
        default: return;  // no section type gives another kind
    }
    // The deductions only work on concrete slices already filled by the switch above, so they must
    // stay after it.
    if (kind == Kind_Shaft_With_Casing || kind == Kind_Shaft_With_Casing_And_Core) Compute_Casing_Slice_Areas(false);
    Compute_Rebar_Slice_Areas();
    if (kind == Kind_Square_Pile_With_Core || kind == Kind_Shaft_With_Pipe_Insert ||
        kind == Kind_Shaft_With_Casing_And_Core)
        Compute_Core_Slice_Areas(1);
    if (kind == Kind_Composite) {
        const int32_t cores = o.NumCores > MaxSectionCores ? MaxSectionCores : o.NumCores;
        for (int32_t j = 1; j <= cores; ++j) Compute_Core_Slice_Areas(j);
    }
    // Summed last, when the steel has been deducted, so the concrete total is a net area.
    s.TotalConcreteArea = 0.0;
    s.TotalRebarArea = 0.0;
    for (int32_t k = 1; k <= Slice_Count(); ++k) {
        s.TotalConcreteArea += s.ConcreteSliceArea(k);
        s.TotalRebarArea += s.RebarSliceArea(k);
    }
}

void Compute_Slice_Centres() {
    const int32_t kind = Section_Code_Constants.i_Section_Kind;
    if (kind < Kind_Square_Pile || kind > Kind_Composite) return;
    auto& s = Section_Slice_Data;
    const double step = Section_Outline_Data.BendingDepth / Slice_Count();
    // Centre depths count from the top edge: half a slice for the first, then one slice more each
    // time. A depth of 30 in 100 slices gives 0.15, 0.45, 0.75 and so on. The strains are later
    // taken at these depths.
    s.SliceCentreDepth(1) = Section_Outline_Data.BendingDepth / (2.0 * Slice_Count());
    for (int32_t k = 2; k <= Slice_Count(); ++k) s.SliceCentreDepth(k) = s.SliceCentreDepth(k - 1) + step;
}

}  // namespace torvi
