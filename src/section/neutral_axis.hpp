#pragma once
// One point of a moment-curvature curve: the depth of the neutral axis at
// which the section's axial force balances the thrust of the row, and the
// section's moment, stiffness and extreme-fibre strains at that depth. Both
// work on point Section_Curve_Data.i_curve of the given thrust row; the trial
// and the found depth are Section_Curve_Data.TrialNeutralAxis and
// NeutralAxisDepth.
#include <cstdint>

namespace torvi {

constexpr int32_t Neutral_Axis_Not_Found_Error = 16;
constexpr int Max_Neutral_Axis_Iterations = 1000;

// Newton search with a central-difference slope from NeutralAxisDepth, and
// where it does not converge a search of every depth, nearest to where the
// point before found it. Writes PointNeutralAxis and NeutralAxisDepth and
// returns true; false when no depth balances the thrust at the point's
// curvature: past the first point of a row the section no longer carries
// the thrust there, at the first point the run ends with runtime error 16.
bool Find_Neutral_Axis(int32_t i_ThrustRow);

// PointMoment (non-decreasing along the row except for the steel pipe),
// PointStiffness, PointTopStrain and PointBottomStrain, from the slice forces
// of the last force evaluation.
void Compute_Section_Moment(int32_t i_ThrustRow);

}  // namespace torvi
