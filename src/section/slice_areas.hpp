#pragma once
// The slice model: the area of every material in each of the section's 100
// slices (outer concrete, bars or strands, casing or pipe wall, core wall,
// core fill), for the section at hand after it has been turned to the
// loading direction and its slice boundaries set.

namespace torvi {

// Areas and totals by section kind (Section_Code_Constants.i_Section_Kind).
void Compute_Slice_Areas();
// SliceCentreDepth: the centre of slice k below the top fibre.
void Compute_Slice_Centres();

}  // namespace torvi
