#pragma once
#include <array>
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

// The unknowns at the pile head, in the order of the head system's columns:
// the deflections of nodes 3, 2 and 1 and of the imaginary nodes 0 and -1
// above the head.
enum Head_Unknown : int { Head_Y3, Head_Y2, Head_Y1, Head_Y0, Head_Ym1, Head_Unknowns };

// What a boundary row of the head settles: the imaginary node -1 (a shear
// reaches it), the imaginary node 0 (a moment, a slope or a rotational
// restraint, which reach no further than node 0) or node 1 (a deflection).
enum class Head_Row_Settles { Node_Minus_1, Node_0, Node_1 };

// sum of a(j) y(j) over the head unknowns = rhs.
struct Head_Row {
    Head_Row_Settles settles;
    std::array<double, Head_Unknowns> a;
    double rhs;
};

// How the pass solves the head for a condition: all five unknowns from its
// two rows and the recursion rows at nodes 3, 2 and 1; the four from y2 on,
// when no row reaches y3, from its rows and the recursion rows at nodes 2
// and 1; by hand, node 1's deflection being held and y0 following from the
// other row; or not at all, for a condition type the pass does not know.
enum class Head_Solve { Five_Unknowns, Four_Unknowns, Deflection_Held, None };

// A pile-head condition: its two boundary rows, in the order the head system
// takes them, and how they are solved.
struct Head_Condition {
    Head_Solve solve;
    std::array<Head_Row, 2> rows;
};

// The shear row, (M(2) - M(0)) / 2h + Q (y2 - y0) / 2h = V, each moment at
// its own node's stiffness: M(2) = E(2) (y1 - 2 y2 + y3) / h^2 and, for the
// imaginary node 0, M(0) = E(1) (y-1 - 2 y0 + y1) / h^2, as the recursion row
// at node 1 takes it. Scaled by 2h^3 / E(1).
Head_Row Head_Shear_Row(double E1, double E2, double h, double Q, double V);

// The head condition of the case being solved (`i_Current_Load_Type`, the
// head values of `Pile_Solution_State`), for the stiffness of nodes 1 and 2
// as they stand. Every statement of the head's boundary conditions comes
// from here: the pass, the printed head shear, the stability check and the
// Newton steps.
Head_Condition Head_Condition_Of_Case();
// The same for stiffnesses E1, E2 of nodes 1 and 2 and axial load Q.
Head_Condition Head_Condition_At(double E1, double E2, double Q);

// The bending part of the pile-head shear, the head shear row at Q = 0
// applied to the deflections of the last pass. The head shear is this plus
// Q times the head slope, the same difference of node moments as every other
// node's shear, so the head rows and the printed moments and shears agree
// whatever the stiffness of nodes 1 and 2.
double fn_Head_Shear_Moment_Gradient();

// What the stiffness of the pile leaves at its head once the nodes below
// node 2 are eliminated from the tip up (the recursion of the last pass) and
// the imaginary nodes are taken from the rows of the head condition, over
// (y1, y2): K(2, .) is node 2's row, K(1, .) node 1's as the recursion leaves
// it, with a multiple of node 2's row taken in, so that the pivots K(2, 2)
// and K(1, 1) - K(1, 2) K(2, 1) / K(2, 2) are those of the stiffness at the
// two nodes. With the head deflection held, node 2's row over y2 alone
// (size 1, in K(2, 2)). Size 0 when the rows leave nothing to judge by: no
// recursion of three nodes, a condition the pass does not solve, or a
// rotational restraint of exactly -2 E(1) / h, which ties y1 to y2 and not y0.
struct Head_Stiffness {
    int size;
    double K11, K12, K21, K22;
};
Head_Stiffness Head_Stiffness_Of_Last_Pass();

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
