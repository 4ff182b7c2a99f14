#include "engine/tangent_pass.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/fd_solution.hpp"
#include "engine/path_history.hpp"
#include "engine/iteration_control.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/head_conditions.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "section/bending_stiffness.hpp"

namespace torvi {

namespace {

// A node on a piece flatter than this fraction of its secant (held at the
// last moment of its curve, past its last point) takes this fraction as its
// stiffness: its moment stays nearly put, and a stiffness of nothing would
// leave the pass without a bending term there.
constexpr double Least_Stiffness_Fraction = 0.002;

// Rounds of a pass in which held nodes that the solution takes back below
// the last point of their curve are let onto its last segment.
constexpr int Most_Rounds = 8;

// Whether the stiffness update interpolates between rows t and t + 1 at
// axial load P, and the weight of row t.
bool Interpolates(int32_t t, double P, double& f) {
    if (!Thrust_Rows_Interpolated(t, P)) return false;
    f = Thrust_Row_Weight(t, P);
    return true;
}

// Piece B weighed with piece A as the stiffness update weighs the secants of
// rows t + 1 and t.
Curve_Piece Mixed(const Curve_Piece& A, const Curve_Piece& B, double f) {
    if (!A.found || !B.found) return {};
    auto mix = [f](double a, double b) { return b - (b - a) * f; };
    return {true, mix(A.a, B.a), mix(A.b, B.b), std::max(A.lo, B.lo), std::min(A.hi, B.hi)};
}

// The piece of node i's curve that the stiffness update after the last pass
// took, interpolated in the axial load between rows t and t + 1 as the
// update interpolates the secant.
Curve_Piece Node_Piece(int32_t i, int32_t t, double P) {
    int32_t s = 0, s2 = 0;
    const Curve_Piece A = Node_Lookup_Piece(i, t, s);
    double f = 0.0;
    if (!A.found || !Interpolates(t, P, f)) return A;
    const Curve_Piece B = Node_Lookup_Piece(i, t + 1, s2);
    return s2 == s ? Mixed(A, B, f) : Curve_Piece{};
}

// The piece of node i's curve at curvature phi (>= 0), interpolated so.
Curve_Piece Node_Piece_At(int32_t i, int32_t t, double P, double phi, Rising_Curves& rising) {
    int32_t s = 0;
    Node_Lookup_Piece(i, t, s);
    if (s < 1 || s > MaxSections) return {};
    const Curve_Piece A = Curve_Piece_At(s, t, phi, rising(s, 0));
    double f = 0.0;
    if (!A.found || !Interpolates(t, P, f)) return A;
    return Mixed(A, Curve_Piece_At(s, t + 1, phi, rising(s, 1)), f);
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

}  // namespace

namespace {

// The scalars of the current pass that Pass_Deflections holds beside its
// deflections, field by field.
auto Current_Pass_Values() {
    auto& nd = Pile_Node_Data;
    auto& st = Pile_Solution_State;
    return std::tie(nd.YImagNode0, nd.YImagNodeM1, st.DYMax, st.DeltaDYMax, st.DYMaxPrev, st.VTip, st.NodeDYMax);
}

// The fields of k in the same order, so that each copy names them once.
template <class Kept>
auto Kept_Values(Kept& k) {
    return std::tie(k.YImagNode0, k.YImagNodeM1, k.DYMax, k.DeltaDYMax, k.DYMaxPrev, k.VTip, k.NodeDYMax);
}

}  // namespace

void Pass_Deflections::Keep() {
    Keep_Leading(YNode, Pile_Node_Data.YNode, Live_Node_Slots());
    Kept_Values(*this) = Current_Pass_Values();
}

void Pass_Deflections::Restore() const {
    Restore_Leading(Pile_Node_Data.YNode, YNode);
    Current_Pass_Values() = Kept_Values(*this);
}

namespace {

// The laws of nodes FIRST .. n - 2 for the tangent pass on the curves of
// thrust row t and axial load P: the nodes on a law in ON (ONS of them), and
// among them those held at the last moment in HELD. The number of nodes on
// a law.
int32_t Laws_Of_Pass(int first, int n, int32_t t, double P, Array1<Node_Law, NodeSlots>& laws,
                     Array1<int32_t, NodeSlots>& on, int32_t& ons, Array1<int32_t, NodeSlots>& held, int32_t& helds) {
    const auto& nd = Pile_Node_Data;
    int32_t count = 0;
    // The two nodes at the tip keep their secant: its rows tie the moment
    // there to zero, and the moment there is small.
    for (int i = 1; i <= n; ++i) laws(i).on = false;
    for (int i = first; i <= n - 2; ++i) {
        const int32_t section_type = Section_Type_Of_Node(i);
        if (section_type == Section_Elastic || section_type == Section_Elastic_Plastic) continue;
        const double secant = nd.EINode(i);
        if (!(secant > 0.0)) continue;
        const Curve_Piece piece = Node_Piece(i, t, P);
        if (!piece.found) continue;
        // On a flat piece inside the curve (a plateau, a fall past a peak)
        // the moment does not tell the curvature: the node keeps its secant.
        if (piece.b < Least_Stiffness_Fraction * secant && piece.hi < HUGE_VAL) continue;
        const double k = Signed_Curvature(i);
        // A node unloading below its hinge keeps its secant there.
        if (Hinge_Secant(i, std::abs(k)) > 0.0) continue;
        Node_Law L;
        L.on = true;
        L.sign = k < 0.0 ? -1.0 : 1.0;
        Set_Law(L, piece, std::abs(k), secant);
        // On the curve's first, straight piece the law is the secant itself.
        if (L.a == 0.0 && L.b == secant) continue;
        laws(i) = L;
        ++count;
        on(++ons) = i;
        if (piece.hi == HUGE_VAL) held(++helds) = i;
    }
    return count;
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
    // The nodes on a law, and among them those held at the last moment.
    static Array1<int32_t, NodeSlots> on, held;
    int32_t ons = 0, helds = 0;
    const int32_t count = Laws_Of_Pass(first, n, t, P, laws, on, ons, held, helds);
    if (count == 0) return false;
    // What the rounds change, to be put back: the stiffness of the nodes on
    // a law, the load terms, the head values, and for a round after the
    // first the deflections before the pass.
    static Pass_Deflections before;
    static Array1<double, NodeSlots> E, W, m0;
    if (helds > 0) before.Keep();
    const double k0 = (nd.YImagNodeM1 - 2.0 * nd.YImagNode0 + nd.YNode(1)) / (h * h);
    for (int q = 1; q <= ons; ++q) E(on(q)) = nd.EINode(on(q));
    for (int k = 1; k <= n; ++k) {
        W(k) = nd.WNode(k);
        m0(k) = 0.0;
    }
    const double MHead = st.MHead, VHead = st.VHead;
    const double h2 = h * h;
    Rising_Curves rising(t);
    for (int round = 1;; ++round) {
        // M = b phi + m0, m0 = sign a.
        for (int q = 1; q <= ons; ++q) {
            const int32_t i = on(q);
            nd.EINode(i) = laws(i).b;
            m0(i) = laws(i).sign * laws(i).a;
        }
        // The pass gives the imaginary node above the head the head node's
        // stiffness, as the ordinary pass gives it the head node's secant:
        // its constant moment keeps the difference at its own curvature.
        const double m0_imaginary = laws(1).on ? (E(1) - laws(1).b) * k0 : 0.0;
        // Row k balances the second difference of the moments M(k - 1),
        // M(k), M(k + 1) with the load term: the constant moments move there.
        for (int k = 1; k <= n - 1; ++k) {
            const double above = k == 1 ? m0_imaginary : m0(k - 1);
            nd.WNode(k) = W(k) - (above - 2.0 * m0(k) + m0(k + 1)) / h2;
        }
        // The head conditions on the moment and on the shear (the moment
        // gradient between node 2 and the imaginary node) take the constant
        // moments off the values they impose.
        if (Head_Moment_Given(type)) st.MHead = MHead - m0(1);
        if (Head_Shear_Given(type)) st.VHead = VHead - (m0(2) - m0_imaginary) / (2.0 * h);
        Solve_Pile_Deflections(j);
        for (int i = 1; i <= n - 2; ++i) moments(i) = nd.EINode(i) * Signed_Curvature(i) + m0(i);
        for (int q = 1; q <= ons; ++q) nd.EINode(on(q)) = E(on(q));
        for (int k = 1; k <= n - 1; ++k) nd.WNode(k) = W(k);
        st.MHead = MHead;
        st.VHead = VHead;
        if (Error_Raised()) return true;
        // A node held at the last moment whose curvature the solution has
        // taken back below the last point's, or turned, goes onto the last
        // segment, and the pass is solved again.
        bool changed = false;
        for (int q = 1; q <= helds; ++q) {
            Node_Law& L = laws(held(q));
            if (L.piece.hi < HUGE_VAL || L.sign * Signed_Curvature(held(q)) >= L.piece.lo) continue;
            const Curve_Piece last = Node_Piece_At(held(q), t, P, 0.999999 * L.piece.lo, rising);
            if (!last.found) continue;
            Set_Law(L, last, L.piece.lo, E(held(q)));
            changed = true;
        }
        if (!changed || round >= Most_Rounds) break;
        before.Restore();
    }
    return true;
}

}  // namespace torvi
