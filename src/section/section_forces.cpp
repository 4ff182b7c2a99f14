/*
 * Works out what a sliced section carries at a trial depth of the neutral axis. Depth and
 * curvature give the strain of each slice; from there each component gets its stresses, its slice
 * forces and its total, and the totals add up to the axial force. The moments are taken afterwards
 * from the stresses or slice forces left in the shared slice record, so they belong to the last
 * depth evaluated. Call the force evaluation before any moment.
 */
#include "section/section_forces.hpp"

#include <algorithm>

#include "engine/model/records.hpp"
#include "section/materials.hpp"
#include "section/section_codes.hpp"

namespace torvi {

namespace {

using Per_Slice = Section_Slice_Data_Record::Per_Slice;

// Slices are numbered from 1, and the clamp keeps the loops inside the arrays whatever the stored
// count says.
int Slice_Count() { return std::clamp(Section_Slice_Data.NumSlices, 0, NumSectionSlices); }
// The core spans only some of the slices. If its top lies below its bottom limit the range is
// empty, and force and moment over it are 0.
int Core_First() { return std::max(Section_Slice_Data.CoreTopSlice, 1); }
int Core_Last() { return std::min(Section_Slice_Data.CoreBottomSlice, Slice_Count()); }

// Slice forces over first..last and their sum.
double Slice_Forces(Per_Slice& force, const Per_Slice& stress, const Per_Slice& area, int first, int last) {
    // Only the slices from first to last are written; the rest of the force array keeps its
    // values. Stresses of 2 and 3 on areas of 4 and 5 store 8 and 15 and return 23.
    double sum = 0.0;
    for (int k = first; k <= last; ++k) {
        force(k) = stress(k) * area(k);
        sum += force(k);
    }
    return sum;
}

// Lever arm of slice k about mid-depth, positive above it.
double Arm(int k) { return 0.5 * Section_Outline_Data.BendingDepth - Section_Slice_Data.SliceCentreDepth(k); }

// Reads stored slice forces, so the matching force routine has to run first and over the same
// slices. With a bending depth of 20, a force of 8 at depth 4 has an arm of 6 and adds 48; at
// depth 16 it would take away 48.
double Force_Moment(const Per_Slice& force, int first, int last) {
    double sum = 0.0;
    for (int k = first; k <= last; ++k) sum += force(k) * Arm(k);
    return sum;
}

// Multiplies stress by area afresh and so does not depend on the stored slice forces.
double Stress_Moment(const Per_Slice& stress, const Per_Slice& area) {
    double sum = 0.0;
    for (int k = 1; k <= Slice_Count(); ++k) sum += stress(k) * area(k) * Arm(k);
    return sum;
}

enum class Part { Concrete, Bars, Casing, Core_Wall, Core_Concrete };

// Stresses and force of one component; returns its force.
double Component_Force(Part p) {
    // Stresses come before the force in each case, because the force is formed from the stresses
    // just stored.
    auto& f = Section_Force_Data;
    switch (p) {
        case Part::Concrete:
            Compute_Concrete_Stresses();
            Compute_Concrete_Force();
            return f.ConcreteForce;
        case Part::Bars:
            Compute_Rebar_Stresses();
            Compute_Rebar_Force();
            return f.RebarForce;
        case Part::Casing:
            Compute_Casing_Stresses();
            Compute_Casing_Force();
            return f.CasingForce;
        case Part::Core_Wall:
            Compute_Core_Steel_Stresses();
            Compute_Core_Force();
            return f.CoreForce;
        case Part::Core_Concrete:
            Compute_Core_Concrete_Stresses();
            Compute_Concrete_Force_Inside_Core();
            return f.InsideCoreForce;
    }
    return 0.0;
}

}  // namespace

// Strain is 0 at the neutral axis, and for a positive curvature positive above it. With the axis
// at 10 and a curvature of 0.001, a slice at depth 4 gets 0.006 and one at 15 gets -0.005.
void Compute_Slice_Strains(double curvature, double depth) {
    auto& s = Section_Slice_Data;
    for (int k = 1; k <= Slice_Count(); ++k) s.SliceStrain(k) = (depth - s.SliceCentreDepth(k)) * curvature;
}

void Compute_Axial_Thrust_Force(double depth) {
    Compute_Slice_Strains(fn_Current_Curvature(), depth);
    // The outer concrete always comes before the concrete in a core, whose
    // crack state it continues.
    using enum Part;
    // The lists fix the order of evaluation as well as the members. A new component belongs after
    // Concrete, and Core_Concrete must not be moved ahead of it.
    static constexpr Part Plain[] = {Concrete, Bars};
    static constexpr Part With_Core[] = {Concrete, Bars, Core_Wall};
    static constexpr Part With_Insert[] = {Concrete, Bars, Core_Wall, Core_Concrete};
    static constexpr Part With_Casing[] = {Concrete, Casing, Bars};
    static constexpr Part With_Casing_And_Core[] = {Concrete, Casing, Bars, Core_Wall, Core_Concrete};
    static constexpr Part Pipe[] = {Casing};
    // The total is stored only once all parts are added, so no partial sum is left in the record.
    auto sum = [](const auto& parts) {
        double total = 0.0;
        for (Part p : parts) total += Component_Force(p);
        Section_Force_Data.TotalAxialForce = total;
    };
    switch (Section_Code_Constants.i_Section_Kind) {
        case Kind_Square_Pile:
        case Kind_Round_Shaft:
        case Kind_Noncircular:
        case Kind_Composite: sum(Plain); break;
        case Kind_Square_Pile_With_Core: sum(With_Core); break;
        case Kind_Shaft_With_Pipe_Insert: sum(With_Insert); break;
        case Kind_Shaft_With_Casing: sum(With_Casing); break;
        case Kind_Shaft_With_Casing_And_Core: sum(With_Casing_And_Core); break;
        case Kind_Steel_Pipe: sum(Pipe); break;
        default: break;  // no components: the force stays as it was
    }
}

void Compute_Concrete_Force() {
    auto& s = Section_Slice_Data;
    Section_Force_Data.ConcreteForce =
        Slice_Forces(s.ConcreteSliceForce, s.ConcreteSliceStress, s.ConcreteSliceArea, 1, Slice_Count());
}

void Compute_Rebar_Force() {
    auto& s = Section_Slice_Data;
    Section_Force_Data.RebarForce =
        Slice_Forces(s.RebarSliceForce, s.RebarSliceStress, s.RebarSliceArea, 1, Slice_Count());
}

void Compute_Casing_Force() {
    auto& s = Section_Slice_Data;
    auto& f = Section_Force_Data;
    // Without a wall the slice forces are cleared too; the casing moment is formed from them and
    // would otherwise keep the values of an earlier section.
    if (!(Section_Material_Data.CasingWallThickness > 0.0)) {
        f.CasingForce = 0.0;
        s.CasingSliceForce.Fill(0.0);
        return;
    }
    f.CasingForce = Slice_Forces(s.CasingSliceForce, s.CasingSliceStress, s.CasingSliceArea, 1, Slice_Count());
}

void Compute_Core_Force() {
    auto& s = Section_Slice_Data;
    auto& f = Section_Force_Data;
    if (!(Section_Outline_Data.CoreDiameter(1) > 0.0)) {
        f.CoreForce = 0.0;
        return;
    }
    f.CoreForce = Slice_Forces(s.CoreSliceForce, s.CoreSliceStress, s.CoreSliceArea, Core_First(), Core_Last());
}

void Compute_Concrete_Force_Inside_Core() {
    auto& s = Section_Slice_Data;
    auto& f = Section_Force_Data;
    const auto& m = Section_Material_Data;
    // A void core carries nothing; its slice forces say so too, so that its
    // moment agrees with its force.
    if (m.CoreConcreteModel == Concrete_None || !Is_True(m.b_FillCoreWithConcrete)) {
        f.InsideCoreForce = 0.0;
        s.InsideCoreSliceForce.Fill(0.0);
        return;
    }
    // Sums over all slices, unlike the core wall, which is limited to the slices of the core.
    f.InsideCoreForce =
        Slice_Forces(s.InsideCoreSliceForce, s.InsideCoreSliceStress, s.InsideCoreSliceArea, 1, Slice_Count());
}

void Compute_Concrete_Moment() {
    const auto& s = Section_Slice_Data;
    Section_Force_Data.ConcreteMoment = Stress_Moment(s.ConcreteSliceStress, s.ConcreteSliceArea);
}

// Needs no test for an empty core, since the force routine has then filled these slice forces with
// 0.
void Compute_Concrete_Core_Moment() {
    Section_Force_Data.InsideCoreMoment = Force_Moment(Section_Slice_Data.InsideCoreSliceForce, 1, Slice_Count());
}

void Compute_Rebar_Moment() {
    Section_Force_Data.RebarMoment = Force_Moment(Section_Slice_Data.RebarSliceForce, 1, Slice_Count());
}

// Uses the same slice range as Compute_Core_Force, so force and moment cover the same steel.
void Compute_Core_Moment() {
    Section_Force_Data.CoreMoment = Force_Moment(Section_Slice_Data.CoreSliceForce, Core_First(), Core_Last());
}

void Compute_Casing_Moment() {
    Section_Force_Data.CasingMoment = Force_Moment(Section_Slice_Data.CasingSliceForce, 1, Slice_Count());
}

// The wall of a steel pipe is stored as the casing, so its moment is the casing moment, and the
// result is left in CasingMoment.
void Compute_Pipe_Moment() { Compute_Casing_Moment(); }

}  // namespace torvi
