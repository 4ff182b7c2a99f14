#pragma once
#include <cstdint>

namespace torvi {

// Equally spaced nodes from the pile head (node 1) to the tip.
void Build_Node_Grid();

// Pile section of every node, and each section's top and bottom node.
void Assign_Nodes_To_Sections(int32_t n);

// Node set-up of a load case or trial on the current PileLength: depths along
// the pile and vertical depths, the bending stiffness of the property table
// (also as the initial stiffness when asked), the nodal distributed loads of
// profile i_Distributed_Load_Profile when asked and the run is not LRFD, the
// tip node at the tip, and the node map of the sections.
void Set_Up_Case_Nodes(bool set_initial_stiffness, bool set_load_terms);

// Structural properties of the pile at depth x below the head (along the
// axis), left in Pile_Properties_At_Depth.
void Compute_Pile_Properties_at_Depth_X(double x);

// The straight line v = slope x + intercept through (xa, va) and (xb, vb);
// equal values give slope 0 exactly.
void Compute_Line_Coefficients(double xa, double xb, double va, double vb, double& slope, double& intercept);

// Section type (0..14) of the section of node i; -1 when the node has none.
int32_t Section_Type_Of_Node(int32_t i);

}  // namespace torvi
