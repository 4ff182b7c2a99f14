#pragma once
#include <cstdint>

namespace torvi {

// LRFD runs: the unfactored nodal loads of every load type for the current
// grid, and the factored nodal load of combination c at node i.
void Compute_LRFD_Nodal_Loads();
double fn_LRFD_DistLoad_at_Node(int32_t i, int32_t c);

}  // namespace torvi
