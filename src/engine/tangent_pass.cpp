#include "engine/tangent_pass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/fd_solution.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "section/bending_stiffness.hpp"

namespace torvi {

namespace {

// A node held at the last moment of its curve keeps this fraction of its
// secant as its stiffness: its moment stays nearly put, and a stiffness of
// nothing would leave the pass without a bending term there.
constexpr double Least_Stiffness_Fraction = 0.002;

// Rounds of a pass in which held nodes that the solution takes back below
// the last point of their curve are let onto its last segment.
constexpr int Most_Rounds = 8;

// The straight piece of node i's curve at curvature phi (>= 0), interpolated
// in the axial load between rows t and t + 1 as the stiffness update
// interpolates the secant.
Curve_Piece Node_Piece(int32_t i, int32_t t, double P, double phi) {
    const auto& mc = Moment_Curvature_Tables;
    const int32_t s = Node_Curve_Section(i, t);
    if (s < 1) return {};
    const Curve_Piece A = Curve_Piece_At(s, t, phi);
    if (!A.found || !(t < mc.NumAxialThrusts && t + 1 <= MaxAxialThrusts && P > mc.AxialThrustLoad(1))) return A;
    if (Node_Curve_Section(i, t + 1) != s) return {};
    const Curve_Piece B = Curve_Piece_At(s, t + 1, phi);
    if (!B.found) return {};
    const double f = (mc.AxialThrustLoad(t + 1) - P) / (mc.AxialThrustLoad(t + 1) - mc.AxialThrustLoad(t));
    auto mix = [f](double a, double b) { return b - (b - a) * f; };
    return {true, mix(A.a, B.a), mix(A.b, B.b), std::max(A.lo, B.lo), std::min(A.hi, B.hi)};
}

// The law of a node in the pass: M = sign (a + b |phi|) on `piece`.
struct Node_Law {
    bool on = false;  // false: the node keeps its secant
    double sign = 1.0;
    Curve_Piece piece;
    double a = 0.0, b = 0.0;
};

// The law on `piece` about curvature phi (>= 0) of a node whose secant is
// `secant`: the piece itself, or on a flat piece its moment at phi with the
// least stiffness.
void Set_Law(Node_Law& L, const Curve_Piece& piece, double phi, double secant) {
    L.piece = piece;
    const double least = Least_Stiffness_Fraction * secant;
    if (piece.b >= least) {
        L.a = piece.a;
        L.b = piece.b;
    } else {
        L.b = least;
        L.a = piece.a + piece.b * phi - least * phi;
    }
}

double Signed_Curvature(int32_t i) {
    const auto& nd = Pile_Node_Data;
    const double h = nd.PileIncrement;
    const double above = i == 1 ? nd.YImagNode0 : nd.YNode(i - 1);
    return (above - 2.0 * nd.YNode(i) + nd.YNode(i + 1)) / (h * h);
}

// What a round of the pass reads of the deflections before it.
struct Deflections {
    Array1<double, NodeSlots> YNode;
    double YImagNode0 = 0.0, YImagNodeM1 = 0.0, DYMax = 0.0, DeltaDYMax = 0.0, DYMaxPrev = 0.0, VTip = 0.0;
    int32_t NodeDYMax = 0;
};
void Keep(Deflections& k) {
    const auto& nd = Pile_Node_Data;
    const auto& st = Pile_Solution_State;
    k.YNode = nd.YNode;
    k.YImagNode0 = nd.YImagNode0;
    k.YImagNodeM1 = nd.YImagNodeM1;
    k.DYMax = st.DYMax;
    k.DeltaDYMax = st.DeltaDYMax;
    k.DYMaxPrev = st.DYMaxPrev;
    k.VTip = st.VTip;
    k.NodeDYMax = st.NodeDYMax;
}
void Restore(const Deflections& k) {
    auto& nd = Pile_Node_Data;
    auto& st = Pile_Solution_State;
    nd.YNode = k.YNode;
    nd.YImagNode0 = k.YImagNode0;
    nd.YImagNodeM1 = k.YImagNodeM1;
    st.DYMax = k.DYMax;
    st.DeltaDYMax = k.DeltaDYMax;
    st.DYMaxPrev = k.DYMaxPrev;
    st.VTip = k.VTip;
    st.NodeDYMax = k.NodeDYMax;
}

}  // namespace

bool Solve_Tangent_Pass(int32_t j, int32_t t, double P, Array1<double, NodeSlots>& moments) {
    auto& nd = Pile_Node_Data;
    auto& st = Pile_Solution_State;
    const int n = std::min(nd.NumNodes, MaxNodes);
    const double h = nd.PileIncrement;
    if (n < 5 || !(h > 0.0) || t < 1) return false;
    const int32_t type = st.i_Current_Load_Type;
    // A rotational restraint ties the head moment to the slope: the head
    // node keeps its secant there, so that no constant moment enters the tie.
    const int first = type == Head_Shear_Rotational_Stiffness ? 2 : 1;
    static Array1<Node_Law, NodeSlots> laws;
    int32_t count = 0;
    // The two nodes at the tip keep their secant: its rows tie the moment
    // there to zero, and the moment there is small.
    for (int i = 1; i <= n; ++i) {
        Node_Law& L = laws(i);
        L = {};
        if (i < first || i > n - 2) continue;
        const int32_t section_type = Section_Type_Of_Node(i);
        if (section_type == Section_Elastic || section_type == Section_Elastic_Plastic) continue;
        const double secant = nd.EINode(i);
        if (!(secant > 0.0)) continue;
        const double k = Signed_Curvature(i);
        const Curve_Piece piece = Node_Piece(i, t, P, std::abs(k));
        if (!piece.found) continue;
        // On a flat piece inside the curve (a plateau, a fall past a peak)
        // the moment does not tell the curvature: the node keeps its secant.
        if (piece.b < Least_Stiffness_Fraction * secant && piece.hi < HUGE_VAL) continue;
        L.on = true;
        L.sign = k < 0.0 ? -1.0 : 1.0;
        Set_Law(L, piece, std::abs(k), secant);
        // On the curve's first, straight piece the law is the secant itself.
        if (L.a != 0.0 || L.b != secant) ++count;
    }
    if (count == 0) return false;
    static Deflections before;
    static Array1<double, NodeSlots> E, W, m0;
    Keep(before);
    E = nd.EINode;
    W = nd.WNode;
    const double MHead = st.MHead, VHead = st.VHead;
    const double h2 = h * h;
    for (int round = 1;; ++round) {
        // M = b phi + m0, m0 = sign a.
        m0.Fill(0.0);
        for (int i = 1; i <= n - 2; ++i) {
            const Node_Law& L = laws(i);
            if (!L.on) continue;
            nd.EINode(i) = L.b;
            m0(i) = L.sign * L.a;
        }
        // The pass gives the imaginary node above the head the head node's
        // stiffness, as the ordinary pass gives it the head node's secant:
        // its constant moment keeps the difference at its own curvature.
        double m0_imaginary = 0.0;
        if (laws(1).on) {
            const double k0 = (before.YImagNodeM1 - 2.0 * before.YImagNode0 + before.YNode(1)) / h2;
            m0_imaginary = (E(1) - laws(1).b) * k0;
        }
        // Row k balances the second difference of the moments M(k - 1),
        // M(k), M(k + 1) with the load term: the constant moments move there.
        for (int k = 1; k <= n - 1; ++k) {
            const double above = k == 1 ? m0_imaginary : m0(k - 1);
            nd.WNode(k) = W(k) - (above - 2.0 * m0(k) + m0(k + 1)) / h2;
        }
        // The head conditions on the moment and on the shear (the moment
        // gradient between node 2 and the imaginary node) take the constant
        // moments off the values they impose.
        if (type == Head_Shear_Moment || type == Head_Deflection_Moment) st.MHead = MHead - m0(1);
        if (type == Head_Shear_Moment || type == Head_Shear_Slope || type == Head_Shear_Rotational_Stiffness)
            st.VHead = VHead - (m0(2) - m0_imaginary) / (2.0 * h);
        Solve_Pile_Deflections(j);
        for (int i = 1; i <= n - 2; ++i) moments(i) = nd.EINode(i) * Signed_Curvature(i) + m0(i);
        nd.EINode = E;
        nd.WNode = W;
        st.MHead = MHead;
        st.VHead = VHead;
        if (Error_Raised()) return true;
        // A node held at the last moment whose curvature the solution has
        // taken back below the last point's, or turned, goes onto the last
        // segment, and the pass is solved again.
        bool changed = false;
        for (int i = 1; i <= n - 2; ++i) {
            Node_Law& L = laws(i);
            if (!L.on || L.piece.hi < HUGE_VAL) continue;
            const double k = Signed_Curvature(i);
            if (L.sign * k >= L.piece.lo) continue;
            const Curve_Piece last = Node_Piece(i, t, P, 0.999999 * L.piece.lo);
            if (!last.found) continue;
            Set_Law(L, last, L.piece.lo, E(i));
            changed = true;
        }
        if (!changed || round >= Most_Rounds) break;
        Restore(before);
    }
    return true;
}

}  // namespace torvi
