/*
 * Measures how far a pile node's curvature has gone towards or past the peak of its section, and
 * keeps the largest curvature and the unloading secant in Path_History. Peak curvatures are
 * gathered once per pass into Section_Peaks, against which Share_Of_Peak judges a node.
 * Start_Path_History has to come before the first Note_Path_History of a path; the hinge queries
 * then read what was noted, a positive HingeSecant being the mark of a hinge.
 */
#include "engine/path_history.hpp"

#include <algorithm>
#include <cmath>

#include "engine/iteration_control.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/unit_system.hpp"
#include "section/bending_stiffness.hpp"

namespace torvi {

double Peak_Curvature(int32_t s, int32_t t) {
    const auto& mc = Moment_Curvature_Tables;
    if (s < 1 || s > MaxSections || t < 1 || t > MaxAxialThrusts) return 0.0;
    const int np = std::min(mc.NumCurvPnts(s, t), MaxMCPoints);
    // k = 0 means no point taken yet, so the first point is accepted whatever its moment. The
    // strict comparison keeps the earliest of equal moments: 10, 50, 50, 40 gives point 2.
    int k = 0;
    for (int q = 1; q <= np; ++q)
        if (k == 0 || mc.MomentCurve(s, t, q) > mc.MomentCurve(s, t, k)) k = q;
    return k > 0 ? mc.CurvatureCurve(s, t, k) : 0.0;
}

Section_Peaks::Section_Peaks(const Thrust_Rows& r) : rows(r) {
    const int sections = std::clamp(Pile_Section_Map.i_Number_of_Sections, 0, MaxSections);
    for (int s = 1; rows.t >= 1 && s <= sections; ++s) {
        c[s][0] = Peak_Curvature(s, rows.t);
        // Without a second row both columns hold the same value, so the maximum taken over them
        // later needs no special case.
        c[s][1] = rows.both ? Peak_Curvature(s, rows.t + 1) : c[s][0];
    }
}

namespace {

// Node i's share of its peak at curvature a > 0 (as Node_Share has it), and
// whether it lies past the peak by the law's own rule.
double Share_Of_Peak(int32_t i, double a, const Section_Peaks& peaks, bool& past) {
    past = false;
    const Thrust_Rows& rows = peaks.rows;
    const int32_t type = Section_Type_Of_Node(i);
    const int32_t s = Pile_Section_Map.i_SectionOfNode(i);
    const int sections = std::clamp(Pile_Section_Map.i_Number_of_Sections, 0, MaxSections);
    if (rows.t < 1 || type == Section_Elastic || s < 1 || s > sections || !(a > 0.0)) return 0.0;
    if (type == Section_Elastic_Plastic) {
        // Plastic by the law's own rule; how far, by the larger moment.
        Pile_Properties_At_Node(i);
        const double Mp = Pile_Node_Data.MCapNode(i);
        const double Mc1 = Moment_Curvature_Tables.MomentCurve(s, rows.t, 1) * (US_Units() ? Lb_Per_Kip : 1.0);
        const double elastic = Pile_Properties_At_Depth.EIAtX * a;
        if (!(Mp > 0.0)) return 0.0;
        past = Holds_Plastic_Moment(Mp, Mc1, elastic);
        // With Mp = 100, Mc1 = 110 and elastic = 90, a node judged plastic gets share 1.1, where
        // the elastic moment alone would give 0.9.
        return past ? std::max(Mc1, elastic) / Mp : elastic / Mp;
    }
    if (!(peaks.c[s][0] > 0.0) || !(peaks.c[s][1] > 0.0)) return 0.0;
    // The larger peak decides: with 0.002 and 0.003 on the two rows, a = 0.0027 gives share 0.9
    // and is not past.
    const double peak = std::max(peaks.c[s][0], peaks.c[s][1]);
    past = a > peak;
    return a / peak;
}

}  // namespace

double Past_Peak(int32_t i, double a, const Section_Peaks& peaks) {
    bool past = false;
    const double share = Share_Of_Peak(i, a, peaks, past);
    return past ? share : 0.0;
}

std::vector<Node_Share> Shares_At(const std::vector<double>& u, const std::vector<Node_Share>& nodes) {
    const Section_Peaks peaks(Law_Thrust_Rows());
    const double h = Pile_Node_Data.PileIncrement;
    std::vector<Node_Share> shares;
    for (const Node_Share& f : nodes) {
        const auto k = static_cast<std::size_t>(f.node);
        // The second difference needs a neighbour on both sides. A node without one is left out of
        // the result, so shares must be paired by node number and not by position.
        if (k + 2 >= u.size() || !(h > 0.0)) continue;
        // u[k + 1] is the deflection of node k, u[1] that of node 0.
        const double a = std::abs(u[k + 2] - 2.0 * u[k + 1] + u[k]) / (h * h);
        bool past = false;
        shares.push_back({f.node, Share_Of_Peak(f.node, a, peaks, past)});
    }
    return shares;
}

double Peak_Crossing(const std::vector<Node_Share>& from, const std::vector<Node_Share>& to) {
    // Only rising shares count, which also keeps the divisor above zero. From 0.8 to 1.2 gives
    // 0.5; from 1.1 to 1.3 gives -0.5, which the minimum prefers.
    double t = HUGE_VAL;
    for (const Node_Share& b : to)
        for (const Node_Share& a : from)
            if (a.node == b.node && b.share > a.share) t = std::min(t, (1.0 - a.share) / (b.share - a.share));
    return t;
}

void Start_Path_History() {
    auto& h = Path_History;
    h.MostCurvature.Fill(0.0);
    h.HingeSecant.Fill(0.0);
}

namespace {

// The secant M / a of node i on the laws of its section at curvature a, in
// the units of EINode: the plastic moment's for an elastic-plastic section,
// else the curve's, its rows interpolated as the laws interpolate them.
double Secant_At(int32_t i, double a, const Thrust_Rows& rows) {
    // a must be above zero, as both branches divide by it; Note_Path_History passes only
    // curvatures above a stored one that starts at 0.
    const int32_t s = Pile_Section_Map.i_SectionOfNode(i);
    if (Section_Type_Of_Node(i) == Section_Elastic_Plastic) return Pile_Node_Data.MCapNode(i) / a;
    const double scale = US_Units() ? Lb_Per_Kip : 1.0;
    double M = 0.0, T = 0.0, E0 = 0.0;
    int guess = 0;
    Row_Law(s, rows.t, a, scale, false, guess, M, T, E0);
    if (rows.both) {
        double M2 = 0.0;
        Row_Law(s, rows.t + 1, a, scale, false, guess, M2, T, E0);
        // f is the weight of the first row: M = 100, M2 = 140 and f = 0.25 give 130.
        M = M2 - (M2 - M) * rows.f;
    }
    return M / a;
}

}  // namespace

void Note_Path_History() {
    auto& h = Path_History;
    if (h.On == 0) return;
    const Section_Peaks peaks(Law_Thrust_Rows());
    if (peaks.rows.t < 1) return;
    const int n = std::min(Pile_Node_Data.NumNodes, MaxNodes);
    for (int i = 1; i < n; ++i) {
        const double a = Curvature_At_Node(i);
        // A curvature at or below the stored one changes nothing, so an unloading node keeps its
        // secant. With M = 600 at a = 0.003 past the peak the secant is 200000, and a later 0.0025
        // leaves it there.
        if (!(a > h.MostCurvature(i))) continue;
        h.MostCurvature(i) = a;
        h.HingeSecant(i) = Past_Peak(i, a, peaks) > 0.0 ? Secant_At(i, a, peaks.rows) : 0.0;
    }
}

bool Path_Has_Hinge() {
    const auto& h = Path_History;
    if (h.On == 0) return false;
    const int n = std::min(Pile_Node_Data.NumNodes, MaxNodes);
    for (int i = 1; i < n; ++i)
        if (h.HingeSecant(i) > 0.0) return true;
    return false;
}

Path_Hinges Hinges_In_Place() {
    const auto& h = Path_History;
    Path_Hinges hinges;
    if (h.On == 0) return hinges;
    const Section_Peaks peaks(Law_Thrust_Rows());
    if (peaks.rows.t < 1) return hinges;
    const int n = std::min(Pile_Node_Data.NumNodes, MaxNodes);
    for (int i = 1; i < n; ++i) {
        // A noted hinge is taken whatever its present curvature; the continue keeps it out of
        // forming and from being listed twice.
        if (h.HingeSecant(i) > 0.0) {
            hinges.behind = true;
            hinges.nodes.push_back(i);
            continue;
        }
        bool past = false;
        const double share = Share_Of_Peak(i, Curvature_At_Node(i), peaks, past);
        if (past) {
            hinges.forming.push_back({i, share});
            hinges.nodes.push_back(i);
        }
    }
    return hinges;
}

}  // namespace torvi
