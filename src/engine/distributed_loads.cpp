#include "engine/distributed_loads.hpp"

#include "engine/model/records.hpp"

namespace torvi {

// The LRFD load groups are integrated here once their input exists; until
// then every load type carries no distributed load.
void Compute_LRFD_Nodal_Loads() {}

double fn_LRFD_DistLoad_at_Node(int32_t i, int32_t c) {
    if (i < 1 || i > MaxNodes || c < 1 || c > MaxLRFDCombinations) return 0.0;
    double w = 0.0;
    for (int t = 1; t <= NumLRFDLoadTypes; ++t)
        w += LRFD_Data.LRFD_Load_Factor(t, c) * LRFD_Nodal_Load_Data.LRFD_Type_Nodal_Load(i, t);
    return w;
}

}  // namespace torvi
