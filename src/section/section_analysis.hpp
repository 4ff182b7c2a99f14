#pragma once
#include <cstdint>

namespace torvi {
// Runtime error of a run that asks for a section analysis this version lacks.
constexpr int32_t Section_Analysis_Not_Available_Error = 50;
// Moment-curvature analysis of pile section Run_Status.i_Current_Section.
void Analyze_Pile_Section();
}  // namespace torvi
