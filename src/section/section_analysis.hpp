#pragma once
namespace torvi {
// Moment-curvature analysis of pile section Run_Status.i_Current_Section.
void Analyze_Pile_Section();
}  // namespace torvi
