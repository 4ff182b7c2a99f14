#pragma once
// Axial force of the section for a trial neutral axis at the current curve
// point's curvature, and the moments of its parts about mid-depth. Forces in
// kips (kN), moments in kip-in (kN-m), compression positive.

namespace torvi {

// SliceStrain(k) = (depth - SliceCentreDepth(k)) x curvature.
void Compute_Slice_Strains(double curvature, double depth);

// Strains at PointCurvature(i_curve, i_ThrustRow) about a neutral axis at
// depth below the compression edge; stresses and forces of the components of
// the section's kind; their sum in TotalAxialForce.
void Compute_Axial_Thrust_Force(double depth);

// Force of one component from its slice stresses and areas.
void Compute_Concrete_Force();
void Compute_Rebar_Force();
void Compute_Casing_Force();
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();

// Moments about mid-depth of the state left by the last
// Compute_Axial_Thrust_Force, one field of Section_Force_Data each.
void Compute_Concrete_Moment();
void Compute_Concrete_Core_Moment();
void Compute_Rebar_Moment();
void Compute_Core_Moment();
void Compute_Casing_Moment();
void Compute_Pipe_Moment();

}  // namespace torvi
