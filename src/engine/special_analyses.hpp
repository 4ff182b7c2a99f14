#pragma once
#include <cstdint>

namespace torvi {
// The analyses that the input asks for after the load cases (and, for the
// study of deflection versus pile length, after load case k).
void Compute_Pile_Head_Stiffness();
void Compute_Pushover();
void Compute_Pile_Buckling();
// Pile-head deflection versus pile length for load case k.
void Compute_Deflection_vs_Pile_Length(int32_t k);
}  // namespace torvi
