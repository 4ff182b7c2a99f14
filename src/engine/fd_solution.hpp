#pragma once
#include <cstdint>

#include "engine/model/codes.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/solution_records.hpp"

namespace torvi {

// One pass of the finite-difference beam-column solution: new deflections of
// every node for the current bending stiffness, soil moduli, load terms,
// axial load and pile-head condition, and the largest change of deflection
// against the previous pass. `iteration` is 1 for the first pass of a case.
// Linear in the number of nodes: a sweep up for the recursion, a small head
// system, a sweep down. A small pivot in the head system is runtime error 11.
void Solve_Pile_Deflections(int32_t iteration);

// The head's boundary rows treat the stiffness as E(1) across the head nodes:
// moment E(1) (y2 - 2 y1 + y0) / h^2, shear E(1) (y3 - 2 y2 + 2 y0 - y-1) / 2h^3,
// whose difference holds node 2's curvature. Where node 2's section follows
// a moment-curvature curve, node 2 takes node 1's stiffness so that the
// recursion rows agree with them; an elastic section there (types 11 and 12)
// keeps its own input stiffness.
inline void Match_Node_2_Stiffness_To_Head() {
    if (!Is_Elastic_Section_Type(Section_Type_Of_Node(2))) Pile_Node_Data.EINode(2) = Pile_Node_Data.EINode(1);
}

// Elimination without pivoting of the leading n-by-n part (n = 4 or 5) of A;
// A and b are overwritten. A pivot below 1e-50 in magnitude writes the
// runtime error 11 blocks, records the error and leaves x as it was.
void Solve_Gauss(Array2<double, HeadSystemSize, HeadSystemSize>& A, Array1<double, HeadSystemSize>& b,
                 Array1<double, HeadSystemSize>& x, int32_t n);

}  // namespace torvi
