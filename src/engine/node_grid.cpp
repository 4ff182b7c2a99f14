#include "engine/node_grid.hpp"

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"

namespace torvi {

void Build_Node_Grid() {
    auto& nd = Pile_Node_Data;
    const int32_t increments = Pile_Geometry_Data.NumberPileIncrements;
    const double length = Pile_Geometry_Data.PileLength;
    if (increments < 0 || increments + 1 > MaxNodes) {
        // The reader bounds the increments; a grid beyond the node arrays is never built.
        Run_Status.i_Error_Code = Internal_Error_Code;
        return;
    }
    nd.NumNodes = increments + 1;
    nd.PileIncrement = increments > 0 ? length / increments : 0.0;
    for (int i = 1; i <= nd.NumNodes; ++i) nd.XNode(i) = (i - 1) * nd.PileIncrement;
    if (increments > 0 && nd.XNode(nd.NumNodes) != length) nd.XNode(nd.NumNodes) = length;
}

void Assign_Nodes_To_Sections(int32_t n) {
    auto& map = Pile_Section_Map;
    const int S = map.i_Number_of_Sections;
    if (n > MaxNodes) n = MaxNodes;
    if (S == 1) {
        map.i_SectionOfNode.Fill(1);
        map.i_TopNodeInSection(1) = 1;
        map.i_BottomNodeInSection(1) = n;
        return;
    }
    if (S < 1 || S > MaxSections) return;
    map.i_SectionOfNode(1) = 1;
    const auto& xp = Pile_Property_Table.XPropPoint;
    for (int i = 2; i <= n; ++i)
        for (int s = 1; s <= S; ++s)
            if (xp(2 * s - 1) < Pile_Node_Data.XNode(i) && Pile_Node_Data.XNode(i) <= xp(2 * s)) map.i_SectionOfNode(i) = s;
    map.i_TopNodeInSection(1) = 1;
    map.i_BottomNodeInSection(S) = n;
    for (int s = 2; s <= S; ++s)
        for (int j = 1; j <= n; ++j)
            if (map.i_SectionOfNode(j) == s) {
                map.i_TopNodeInSection(s) = j;
                break;
            }
    if (n - 1 >= 2)
        for (int s = 1; s <= S - 1; ++s)
            for (int j = 2; j <= n - 1; ++j)
                if (map.i_SectionOfNode(j) == s && map.i_SectionOfNode(j + 1) != s) {
                    map.i_BottomNodeInSection(s) = j;
                    break;
                }
}

}  // namespace torvi
