#pragma once
#include <cstdint>

namespace torvi {

// Nodal distributed lateral load at depth x of profile k (0 for the single
// profile, the case number for one profile per case): the piecewise-linear
// profile averaged over the node's tributary length. The head and the tip
// (x = 0, x = PileLength) have half a spacing.
double fn_DistLoad_at_Depth_X(double x, int32_t k);

// The same for grid node i: the head and tip are told by the node number, so
// a tip depth that rounding moved off PileLength still gets half a spacing.
double fn_DistLoad_at_Node(int32_t i, int32_t k);

// LRFD runs: the unfactored nodal loads of every load type for the current
// grid, and the factored nodal load of combination c at node i.
void Compute_LRFD_Nodal_Loads();
double fn_LRFD_DistLoad_at_Node(int32_t i, int32_t c);

}  // namespace torvi
