#pragma once
#include <cstdint>

#include "engine/model/solution_records.hpp"

namespace torvi {

// One pass of the finite-difference beam-column solution: new deflections of
// every node for the current bending stiffness, soil moduli, load terms,
// axial load and pile-head condition, and the largest change of deflection
// against the previous pass. `iteration` is 1 for the first pass of a case.
// Linear in the number of nodes: a sweep up for the recursion, a small head
// system, a sweep down. A small pivot in the head system is runtime error 11.
void Solve_Pile_Deflections(int32_t iteration);

// The bending part of the pile-head shear, (M(2) - M(0)) / 2h, each moment at
// its own node's stiffness: M(2) = E(2) (y1 - 2 y2 + y3) / h^2 and, for the
// imaginary node 0 above the head, M(0) = E(1) (y-1 - 2 y0 + y1) / h^2, as
// the recursion row at node 1 takes it. The head shear is this plus Q times
// the head slope, the same difference of node moments as every other node's
// shear, so the head rows and the printed moments and shears agree whatever
// the stiffness of nodes 1 and 2.
double fn_Head_Shear_Moment_Gradient();

// Whether the pile of the last pass keeps its equilibrium under the axial
// thrust: its stiffness, from the tip up to the head with the head condition
// folded in, is positive definite. Without compression, or before any pass,
// it is. Above the buckling load a pass still yields deflections, an
// equilibrium the pile cannot keep, so a converged case must pass this too.
bool Pile_Is_Stable();

// Elimination without pivoting of the leading n-by-n part (n = 4 or 5) of A;
// A and b are overwritten. A pivot below 1e-50 in magnitude writes the
// runtime error 11 blocks, records the error and leaves x as it was.
void Solve_Gauss(Array2<double, HeadSystemSize, HeadSystemSize>& A, Array1<double, HeadSystemSize>& b,
                 Array1<double, HeadSystemSize>& x, int32_t n);

}  // namespace torvi
