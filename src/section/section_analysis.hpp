#pragma once

namespace torvi {
// Section analysis of pile section Run_Status.i_Current_Section: its set-up
// in the section work records, its "Dimensions and Properties" block, its
// nominal axial capacities and its rows of Moment_Curvature_Tables. An error
// is left in the run error code.
void Analyze_Pile_Section();
// Its first part: the set-up, the block, the capacities and the thrust list
// of the section, without the bending analysis. False when the bars could
// not be placed (the run error is set, nothing of the block is written).
bool Prepare_Pile_Section();
}  // namespace torvi
