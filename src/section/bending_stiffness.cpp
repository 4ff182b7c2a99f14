#include "section/bending_stiffness.hpp"

#include <algorithm>
#include <cmath>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"

namespace torvi {

double Curvature_At_Node(int32_t i) {
    const auto& nd = Pile_Node_Data;
    if (i < 1 || i >= nd.NumNodes || i + 1 > NodeSlots) return 0.0;
    return std::abs(Signed_Curvature(i));
}

namespace {

// The piece node i's lookup of curve (s, t) took, where the pieces are kept
// (the lookups that keep them); none when `found` is false.
void Keep_Lookup_Piece(int32_t i, int32_t s, int32_t t, bool found, double a = 0.0, double b = 0.0, double lo = 0.0,
                       double hi = 0.0) {
    auto& w = PY_Depth_Work;
    w.EI_Piece(i, (t & 1) + 1) = {w.Case_Set_Up, s, found ? 1 : 0, a, b, lo, hi};
}

// The slope of segment (k, k + 1) of the curve of section s at row t, in the
// tables' units. A segment steeper than the first stiffness stands for a jump
// of the moment between two close points, not for a stiffness of the section.
inline double Segment_Stiffness(int32_t s, int32_t t, int k) {
    const auto& mc = Moment_Curvature_Tables;
    const double c0 = mc.CurvatureCurve(s, t, k), c1 = mc.CurvatureCurve(s, t, k + 1);
    return std::min((mc.MomentCurve(s, t, k + 1) - mc.MomentCurve(s, t, k)) / (c1 - c0), mc.EICurve(s, t, 1));
}

}  // namespace

Curve_Piece Curve_Piece_At(int32_t s, int32_t t, double phi, bool rising) {
    const auto& mc = Moment_Curvature_Tables;
    Curve_Piece p;
    if (s < 1 || s > MaxSections || t < 1 || t > MaxAxialThrusts || !(phi >= 0.0)) return p;
    const int np = std::min(mc.NumCurvPnts(s, t), MaxMCPoints);
    if (np < 1 || !rising) return p;
    const double scale = US_Units() ? Lb_Per_Kip : 1.0;
    p.found = true;
    const double c_first = mc.CurvatureCurve(s, t, 1);
    if (phi <= c_first) {
        p.b = mc.EICurve(s, t, 1) * scale;
        p.hi = c_first;
        return p;
    }
    if (phi >= mc.CurvatureCurve(s, t, np)) {
        p.a = mc.MomentCurve(s, t, np) * scale;
        p.lo = mc.CurvatureCurve(s, t, np);
        p.hi = HUGE_VAL;
        return p;
    }
    const int k = Segment_Holding(s, t, np, phi);
    p.b = Segment_Stiffness(s, t, k) * scale;
    p.a = mc.MomentCurve(s, t, k) * scale - p.b * mc.CurvatureCurve(s, t, k);
    p.lo = mc.CurvatureCurve(s, t, k);
    p.hi = mc.CurvatureCurve(s, t, k + 1);
    return p;
}

namespace {

// The lookup of fn_EI_at_Node; with Keep it also keeps the piece it takes for
// the tangent passes. Two builds of one lookup, so that the plain one, asked
// of every node on every pass, carries none of the keeping.
template <bool Keep>
[[gnu::noinline]] double EI_Lookup(int32_t i, int32_t s, int32_t t, bool rising) {
    auto& nd = Pile_Node_Data;
    const auto& mc = Moment_Curvature_Tables;
    // Without a curve for the node there is nothing to look up: a row never
    // computed holds only cleared entries, and a stiffness of zero from them
    // would leave the pile without bending stiffness.
    if (i < 1 || i > MaxNodes) return 0.0;
    if (s < 1 || s > MaxSections || t < 1 || t > MaxAxialThrusts) {
        if constexpr (Keep)
            if (t >= 1) Keep_Lookup_Piece(i, s, t, false);
        return nd.EINode(i);
    }
    const int np = std::min(mc.NumCurvPnts(s, t), MaxMCPoints);
    if (np < 1) {
        if constexpr (Keep) Keep_Lookup_Piece(i, s, t, false);
        return nd.EINode(i);
    }
    const double scale = US_Units() ? Lb_Per_Kip : 1.0;
    const double E0 = mc.EICurve(s, t, 1) * scale;
    nd.EIInitialNode(i) = E0;
    if (std::abs(nd.MNode(i)) <= mc.MomentCurve(s, t, 1)) {
        if constexpr (Keep) Keep_Lookup_Piece(i, s, t, rising, 0.0, E0, 0.0, mc.CurvatureCurve(s, t, 1));
        return E0;
    }
    const double phi = Curvature_At_Node(i);
    if (phi <= mc.CurvatureCurve(s, t, 1)) {
        if constexpr (Keep) Keep_Lookup_Piece(i, s, t, rising, 0.0, E0, 0.0, mc.CurvatureCurve(s, t, 1));
        return E0;
    }
    if (phi >= mc.CurvatureCurve(s, t, np)) {
        if constexpr (Keep)
            Keep_Lookup_Piece(i, s, t, rising, mc.MomentCurve(s, t, np) * scale, 0.0, mc.CurvatureCurve(s, t, np),
                              HUGE_VAL);
        return mc.MomentCurve(s, t, np) / phi * scale;
    }
    // Here np >= 2. A curve whose curvatures do not rise finds no segment
    // and takes its last one.
    int k = np - 1;
    if (rising) {
        // On rising curvatures one segment holds phi, so a guess that holds
        // it is that segment; the last one of the node usually does, as phi
        // moves little from one pass to the next.
        int32_t& guess = PY_Depth_Work.EI_Segment(i, (t & 1) + 1);
        if (guess >= 1 && guess <= np - 1 && mc.CurvatureCurve(s, t, guess) < phi &&
            phi <= mc.CurvatureCurve(s, t, guess + 1)) {
            k = guess;
        } else {
            k = Segment_Holding(s, t, np, phi);
            guess = k;
        }
    } else {
        k = Segment_Scanned(s, t, np, phi);
    }
    const double m = Segment_Moment(s, t, k, phi);
    if constexpr (Keep) {
        if (rising) {
            const double c0 = mc.CurvatureCurve(s, t, k), c1 = mc.CurvatureCurve(s, t, k + 1);
            const double b = Segment_Stiffness(s, t, k) * scale;
            Keep_Lookup_Piece(i, s, t, true, mc.MomentCurve(s, t, k) * scale - b * c0, b, c0, c1);
        } else {
            Keep_Lookup_Piece(i, s, t, false);
        }
    }
    return m / phi * scale;
}

}  // namespace

double fn_EI_at_Node(int32_t i, int32_t s, int32_t t, bool rising) {
    return PY_Depth_Work.Keep_EI_Pieces ? EI_Lookup<true>(i, s, t, rising) : EI_Lookup<false>(i, s, t, rising);
}

bool Curvatures_Rise(int32_t s, int32_t t) {
    const auto& mc = Moment_Curvature_Tables;
    if (s < 1 || s > MaxSections || t < 1 || t > MaxAxialThrusts) return false;
    const int np = std::min(mc.NumCurvPnts(s, t), MaxMCPoints);
    for (int p = 1; p < np; ++p)
        if (!(mc.CurvatureCurve(s, t, p) < mc.CurvatureCurve(s, t, p + 1))) return false;
    return true;
}

void fn_Interpolate_Table150(int32_t t, double x, double& y, const Table150& X, const Table150& Y, int32_t n) {
    y = 0.0;
    if (t < 1 || t > MaxAxialThrusts || n < 1) return;
    n = std::min(n, MaxMCPoints);
    // A single point has no segment: its own value, never a cleared entry.
    if (n == 1) {
        y = Y(1, t);
        return;
    }
    int k = 1;
    if (x > X(2, t)) {
        k = 2;
        while (k < n - 1 && x > X(k + 1, t)) ++k;
    }
    if (k + 1 == n) {
        y = Y(n, t);
        return;
    }
    const double dx = X(k + 1, t) - X(k, t);
    y = dx == 0.0 ? Y(k, t) : Y(k, t) + (x - X(k, t)) * (Y(k + 1, t) - Y(k, t)) / dx;
}

}  // namespace torvi
