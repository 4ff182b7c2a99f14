#pragma once
// Stress-strain laws of the section's materials, applied slice by slice to
// SliceStrain: each routine rewrites one stress array of Section_Slice_Data
// and may raise the crack (b_Cracked) and yield (b_Yielded) flags of
// Section_Curve_Data. Stresses in ksi (US) or kPa (SI), compression positive.

namespace torvi {

// ConcreteSliceStress by OuterConcreteModel; the unconfined law recomputes
// b_Cracked for the strain state at hand.
void Compute_Concrete_Stresses();
// InsideCoreSliceStress by CoreConcreteModel, continuing the crack state of
// the outer concrete; no concrete in the core leaves the array as it was.
void Compute_Core_Concrete_Stresses();
// RebarSliceStress by i_Steel_Model: bars, strands (with StrandPrestrain) or
// high-strength bars; none for a steel pipe.
void Compute_Rebar_Stresses();
// CasingSliceStress: casing, or the wall of a steel pipe pile.
void Compute_Casing_Stresses();
// CoreSliceStress over CoreTopSlice..CoreBottomSlice, for a core with a wall.
void Compute_Core_Steel_Stresses();

// PointCurvature(i_curve, i_ThrustRow) of Section_Curve_Data; 0 when either
// index lies outside the record.
double fn_Current_Curvature();

}  // namespace torvi
