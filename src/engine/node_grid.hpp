#pragma once
#include <cstdint>

namespace torvi {

// Equally spaced nodes from the pile head (node 1) to the tip.
void Build_Node_Grid();

// Warning 357 for every pile section that no node of the grid falls in (its
// properties then act nowhere), with the numbers of pile increments nearest
// to the given one, above and below it, that would give it one; the run
// goes on.
void Warn_Of_Sections_Without_Nodes();

// Node set-up of a load case or trial on the current PileLength: depths along
// the pile and vertical depths, the bending stiffness of the property table
// (also as the initial stiffness when asked), the nodal distributed loads of
// profile i_Distributed_Load_Profile when asked and the run is not LRFD, the
// tip node at the tip, and the node map of the sections. The node generation
// of the case before is kept while nothing its lookups read has changed
// (Node_Grid_Inputs), else a new one begins.
void Set_Up_Case_Nodes(bool set_initial_stiffness, bool set_load_terms);

}  // namespace torvi
