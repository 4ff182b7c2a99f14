#pragma once
namespace torvi {
// Equivalent layer-top depths of a layered soil profile.
void Compute_Layering_Corrections();
}  // namespace torvi
