#pragma once
// A solution pass on the tangent of the moment-curvature curves.
//
// The ordinary pass solves with the secant stiffness M(phi) / phi of every
// node's curve at the curvature of the pass before. Where the curve is nearly
// flat (past yield, towards the nominal moment) the moment at a node is set
// by the loads, not by its curvature, and each secant pass moves the
// curvature only by the fraction tangent / secant of the way to the answer: a
// pile pushed past its plastic hinge then needs thousands of passes. A tangent
// pass solves the linearised problem instead: every node's moment is taken on
// the straight piece of its curve that holds its curvature,
//     M = a + b phi   (b the piece's slope),
// so that the bending stiffness of the pass is b and the constant part a
// enters the load terms as the second difference of a moment. Its answer is
// that of a Newton step. It is only a way towards the answer: convergence is
// judged on an ordinary pass, whose state satisfies M = EI(phi) phi on the
// curves as before.
#include <cstdint>
#include <vector>

#include "engine/model/fixed_array.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

// The deflections of a pass and the measures of its solution, kept so that
// the pass can be taken back.
struct Pass_Deflections {
    std::vector<double> YNode;  // over the live nodes
    double YImagNode0 = 0.0, YImagNodeM1 = 0.0, DYMax = 0.0, DeltaDYMax = 0.0, DYMaxPrev = 0.0, VTip = 0.0;
    int32_t NodeDYMax = 0;
    void Keep();
    void Restore() const;
};

// Solves pass j on the pieces of the curves, from the deflections of the
// last pass and the curve lookups of the stiffness update after it (thrust
// row t, axial load P as that update took them), and leaves in `moments` the
// moment of every node (1 .. NumNodes - 2) in the balance it solved.
//
// Nodes on a flat piece inside their curve (a plateau, a fall past a peak)
// keep the secant: the moment there does not tell the curvature. A node past
// the last point of its curve is held at the last moment (with a least
// stiffness); where the solution takes it back below that point, the pass is
// solved again with the node on the last segment. Elastic and
// elastic-plastic sections, and the two nodes at the tip, keep the secant.
//
// EINode, WNode and the head values are as before it; the deflections and the
// solution's measures are those of the pass. False, with nothing solved, when
// no node takes a piece other than its secant.
bool Solve_Tangent_Pass(int32_t j, int32_t t, double P, Array1<double, NodeSlots>& moments);

}  // namespace torvi
