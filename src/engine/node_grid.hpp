#pragma once
#include <cstdint>

namespace torvi {
// Equally spaced nodes from the pile head (node 1) to the tip.
void Build_Node_Grid();
// Pile section of every node, and each section's top and bottom node.
void Assign_Nodes_To_Sections(int32_t n);
}  // namespace torvi
