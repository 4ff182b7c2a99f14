#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/model/fixed_array.hpp"
#include "engine/model/maxima.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"

namespace torvi {

// Secant bending stiffness of node i on the moment-curvature curve of pile
// section s at axial-thrust row t (lb-in^2 in US customary runs, kN-m^2 in
// SI), at the node's curvature from the deflections. Stores the curve's
// initial stiffness in EIInitialNode(i). MNode(i) is expected in the
// tables' moment unit (kip-in in US customary runs). With `rising` (the
// caller has seen Curvatures_Rise(s, t)) the segment is found by bisection,
// which finds the one segment a scan from the first point would find.
double fn_EI_at_Node(int32_t i, int32_t s, int32_t t, bool rising = false);

// The straight piece of the curve of section s at thrust row t that holds
// curvature phi (>= 0): M = a + b phi for lo <= phi <= hi, as fn_EI_at_Node
// reads the curve (the first point's stiffness up to its curvature, the
// segments between the points, the last moment beyond the last point), with
// b in the units of EINode and a in those of the moments of the pile
// solution (lb-in^2 and in-lb in US customary runs). `found` is false where
// the curve has no such piece: no points, or curvatures that do not rise
// (`rising`, what Curvatures_Rise(s, t) tells, asked once by the caller).
struct Curve_Piece {
    bool found = false;
    double a = 0.0, b = 0.0;
    double lo = 0.0, hi = 0.0;
};
Curve_Piece Curve_Piece_At(int32_t s, int32_t t, double phi, bool rising);

// The piece of the curve of thrust row t that node i's last fn_EI_at_Node
// lookup took in this case set-up (the first point's stiffness where the
// lookup gave it by the moment), and in `section` the pile section of that
// curve; `found` is false where no lookup of this set-up took a piece.
// Inline: a tangent pass asks it of every node.
inline Curve_Piece Node_Lookup_Piece(int32_t i, int32_t t, int32_t& section) {
    const auto& w = PY_Depth_Work;
    section = 0;
    if (i < 1 || i > MaxNodes || t < 1 || w.Case_Set_Up == 0) return {};
    const EI_Lookup_Piece& e = w.EI_Piece(i, (t & 1) + 1);
    if (e.set_up != w.Case_Set_Up) return {};
    section = e.section;
    return {e.found == 1, e.a, e.b, e.lo, e.hi};
}

// The segment (k, k + 1) of the curve of section s at thrust row t, of np
// >= 2 points, that a scan from the first point finds holding phi; the last
// segment where none does (curvatures that do not rise).
inline int Segment_Scanned(int32_t s, int32_t t, int np, double phi) {
    const auto& mc = Moment_Curvature_Tables;
    for (int p = 1; p <= np - 2; ++p)
        if (mc.CurvatureCurve(s, t, p) < phi && phi <= mc.CurvatureCurve(s, t, p + 1)) return p;
    return np - 1;
}

// The segment (k, k + 1) of a curve of np >= 2 points with rising
// curvatures that holds phi: the first point at or beyond phi closes it
// (none for a phi that is not a number: the last segment).
inline int Segment_Holding(int32_t s, int32_t t, int np, double phi) {
    const auto& mc = Moment_Curvature_Tables;
    int lo = 2, hi = np;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (mc.CurvatureCurve(s, t, mid) >= phi)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo - 1;
}

// The moment at curvature phi on segment (k, k + 1) of that curve, in the
// tables' units: straight between its points, the far moment where the two
// share a curvature.
inline double Segment_Moment(int32_t s, int32_t t, int k, double phi) {
    const auto& mc = Moment_Curvature_Tables;
    const double c0 = mc.CurvatureCurve(s, t, k), c1 = mc.CurvatureCurve(s, t, k + 1);
    const double m0 = mc.MomentCurve(s, t, k), m1 = mc.MomentCurve(s, t, k + 1);
    return m0 == m1 ? m0 : c1 == c0 ? m1 : m0 + (m1 - m0) * (phi - c0) / (c1 - c0);
}

// The moment M and tangent T at curvature a >= 0 on row r of section s's
// curve, read as the secant lookup reads it (the first point's stiffness up
// to its curvature, straight between the points, the last moment beyond),
// and E0 the first stiffness. On curvatures that rise (`rising`) one
// segment holds a, which a search by halves finds as the scan does; the
// segment that held the node's last curvature (`guess`) is tried first.
// Inlined: every evaluation of a Newton step asks it of every node, once or
// twice, and its call was as dear as its work.
[[gnu::always_inline]] inline void Row_Law(int32_t s, int32_t r, double a, double scale, bool rising, int& guess,
                                           double& M, double& T, double& E0) {
    const auto& mc = Moment_Curvature_Tables;
    const int np = std::min(mc.NumCurvPnts(s, r), MaxMCPoints);
    E0 = mc.EICurve(s, r, 1) * scale;
    if (a <= mc.CurvatureCurve(s, r, 1)) {
        M = E0 * a;
        T = E0;
        return;
    }
    if (a >= mc.CurvatureCurve(s, r, np)) {
        M = mc.MomentCurve(s, r, np) * scale;
        T = 0.0;
        return;
    }
    int k = 0;
    if (rising) {
        // The segment holding a is the one whose far point is the first at
        // or beyond a: the guess is it where its far point is and its near
        // point (past the first) is not.
        const int g = guess;
        const bool held = g >= 1 && g <= np - 1 && mc.CurvatureCurve(s, r, g + 1) >= a &&
                          (g == 1 || mc.CurvatureCurve(s, r, g) < a);
        k = held ? g : Segment_Holding(s, r, np, a);
        guess = k;
    } else {
        k = Segment_Scanned(s, r, np, a);
    }
    const double c0 = mc.CurvatureCurve(s, r, k), c1 = mc.CurvatureCurve(s, r, k + 1);
    M = Segment_Moment(s, r, k, a) * scale;
    T = c1 > c0 ? (mc.MomentCurve(s, r, k + 1) - mc.MomentCurve(s, r, k)) / (c1 - c0) * scale : 0.0;
}

// An elastic-plastic section bends elastically while its plastic moment Mp
// lies above both its elastic moment and the first moment Mc1 of its curve,
// and holds Mp where it does not. The stiffness update, the Newton law and a
// pushover's hinges all ask it.
inline bool Holds_Plastic_Moment(double Mp, double Mc1, double elastic) { return Mp <= std::max(Mc1, elastic); }

// True when the curvatures of the curve of section s at thrust row t strictly
// rise over its points.
bool Curvatures_Rise(int32_t s, int32_t t);

// Curvatures_Rise of section s at row t + r (r 0 or 1), asked once per
// section and row: the stiffness update, a tangent pass and a Newton step
// ask it of every node.
class Rising_Curves {
public:
    explicit Rising_Curves(int32_t t) : t_(t) { std::fill(&known_[0][0], &known_[0][0] + 2 * (MaxSections + 1), -1); }
    bool operator()(int32_t s, int r) {
        signed char& k = known_[r][s];
        if (k < 0) k = Rise(s, t_ + r) ? 1 : 0;
        return k == 1;
    }

private:
    // Found once per case set-up where cases are set up: every pass and
    // Newton step of a case holds a Rising_Curves of its own.
    static bool Rise(int32_t s, int32_t row) {
        auto& w = PY_Depth_Work;
        if (w.Case_Set_Up == 0 || s < 1 || s > MaxSections || row < 1 || row > MaxAxialThrusts)
            return Curvatures_Rise(s, row);
        if (w.Rise_Set_Up != w.Case_Set_Up) {
            w.Rise_Known.Fill(0);
            w.Rise_Set_Up = w.Case_Set_Up;
        }
        signed char& known = w.Rise_Known(s, row);
        if (known == 0) known = Curvatures_Rise(s, row) ? 2 : 1;
        return known == 2;
    }
    int32_t t_;
    signed char known_[2][MaxSections + 1];
};

// One working table of the section analysis: point p of thrust row t.
using Table150 = Array2<double, MaxMCPoints, MaxAxialThrusts>;

// y at x on the first n points of row t of the tables X (abscissae) and Y,
// linear within a segment; anywhere in the last segment or beyond, the
// last value Y(n). With fewer than two points: Y(1), or 0 without points.
void fn_Interpolate_Table150(int32_t t, double x, double& y, const Table150& X, const Table150& Y, int32_t n);

// The curvature y'' at node i (1 .. NumNodes - 1) of the current
// deflections, with its sign. Inlined: the stiffness update and the tangent
// passes ask it of every node.
[[gnu::always_inline]] inline double Signed_Curvature(int32_t i) {
    const auto& nd = Pile_Node_Data;
    const double h = nd.PileIncrement;
    const double above = i == 1 ? nd.YImagNode0 : nd.YNode(i - 1);
    return (nd.YNode(i + 1) - 2.0 * nd.YNode(i) + above) / (h * h);
}

// Curvature |y''| of node i from the deflections (zero at the tip node).
double Curvature_At_Node(int32_t i);

}  // namespace torvi
