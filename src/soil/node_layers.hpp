#pragma once
#include <cstdint>

namespace torvi {

// First and last node of every soil layer, by the vertical node depths;
// a node on an interface belongs to the lower layer.
void Assign_Nodes_To_Layers(int32_t n);

// The same for the n p-y output depths that the report pass has put into
// XNode(1..n), in increasing order.
void Assign_PY_Output_Depths_To_Layers(int32_t n);

// Free-field soil movement of profile k at nodes 1..n, by the position of
// each node along the pile.
void Assign_Soil_Movements_To_Nodes(int32_t n, int32_t k);

}  // namespace torvi
