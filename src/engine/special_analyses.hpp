#pragma once
#include <cstdint>

namespace torvi {
// Warning of a run that asks for an analysis this version lacks; the load
// cases themselves are solved and reported.
constexpr int32_t Analysis_Not_Available_Warning = 357;

void Compute_Pile_Head_Stiffness();
void Compute_Pushover();
void Compute_Pile_Buckling();
// Pile-head deflection versus pile length for load case k.
void Compute_Deflection_vs_Pile_Length(int32_t k);
}  // namespace torvi
