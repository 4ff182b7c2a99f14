#pragma once
#include <cstdint>

namespace torvi {

// Equivalent layer-top depths of a layered soil profile, from the integrals of
// ultimate resistance of the layers above (Georgiadis 1983); fills
// Layering_Correction_Data and writes its report table.
void Compute_Layering_Corrections();

// Equivalent top depth of a sand or API sand layer l (its own depth when
// the deep resistance already governs at its top).
void Compute_Equivalent_Depth_Sand(int32_t l);
void Compute_Equivalent_Depth_API_Sand(int32_t l);

// Depth z of the shallow-failure terms of the clay and sand curves at x
// (below the pile head) in layer l: the equivalent top of the layer plus the
// depth into it; the depth below the ground in layer 1, below rock in the
// current sweep, or when a top layer ends above the pile head.
double Layered_Equivalent_Depth(int32_t l, double x);

}  // namespace torvi
