#include "engine/node_grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/model/pile_queries.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"

namespace torvi {

void Build_Node_Grid() {
    auto& nd = Pile_Node_Data;
    const int32_t increments = Pile_Geometry_Data.NumberPileIncrements;
    const double length = Pile_Geometry_Data.PileLength;
    if (increments < 0 || increments + 1 > MaxNodes) {
        // The reader bounds the increments; a grid beyond the node arrays is never built.
        Raise_Internal_Error();
        return;
    }
    New_Node_Generation();
    nd.NumNodes = increments + 1;
    nd.PileIncrement = increments > 0 ? length / increments : 0.0;
    for (int i = 1; i <= nd.NumNodes; ++i) nd.XNode(i) = (i - 1) * nd.PileIncrement;
    if (increments > 0 && nd.XNode(nd.NumNodes) != length) nd.XNode(nd.NumNodes) = length;
}

void Set_Up_Case_Nodes(bool set_initial_stiffness, bool set_load_terms) {
    auto& nd = Pile_Node_Data;
    const auto& geo = Pile_Geometry_Data;
    New_Node_Generation();
    const int n = std::min(nd.NumNodes, MaxNodes);
    nd.PileIncrement = geo.NumberPileIncrements > 0 ? geo.PileLength / geo.NumberPileIncrements : 0.0;
    const double cos_batter = std::cos(geo.PileBatter);
    const bool loads = set_load_terms && !Is_True(Run_Options.ib_UseLRFD);
    for (int i = 1; i <= n; ++i) {
        nd.XNode(i) = (i - 1) * nd.PileIncrement;
        nd.XVertNode(i) = cos_batter * nd.XNode(i);
        if (loads) nd.WNode(i) = fn_DistLoad_at_Node(i, Run_Status.i_Distributed_Load_Profile);
        Compute_Pile_Properties_at_Depth_X(nd.XNode(i));
        nd.EINode(i) = Pile_Properties_At_Depth.EIAtX;
        if (set_initial_stiffness) nd.EIInitialNode(i) = Pile_Properties_At_Depth.EIAtX;
    }
    if (n >= 1 && nd.XNode(n) != geo.PileLength) nd.XNode(n) = geo.PileLength;
    Assign_Nodes_To_Sections(n);
}

}  // namespace torvi
