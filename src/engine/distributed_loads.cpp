#include "engine/distributed_loads.hpp"

#include <algorithm>

#include "engine/model/records.hpp"

namespace torvi {

namespace {

// Area under profile k between the ends of the tributary length of depth x.
double Tributary_Load_Area(double x, int32_t k) {
    const auto& p = Distributed_Load_Profiles;
    if (k < 0 || k > MaxLoadCases) return 0.0;
    // The profile holds at most MaxDistLoadPoints points; more are never read.
    const int N = std::min(p.NumDistLoadPoints(k), MaxDistLoadPoints);
    if (N < 1) return 0.0;
    const double h = Pile_Node_Data.PileIncrement;
    const double length = Pile_Geometry_Data.PileLength;
    auto X = [&](int j) { return p.XDistLoad(j, k); };
    auto q = [&](int j) { return p.DistLoad(j, k); };
    auto interpolate = [&](int j, double at) {  // between points j - 1 and j
        return q(j - 1) + (q(j) - q(j - 1)) * (at - X(j - 1)) / (X(j) - X(j - 1));
    };

    double a = std::max(0.0, x - h / 2);
    double b = std::min(length, x + h / 2);
    if (X(1) >= b || a > X(N)) return 0.0;

    // Upper end.
    int l = N;
    for (int j = 1; j <= N; ++j)
        if (X(j) >= a) {
            l = j;
            break;
        }
    double t = q(l);
    if (l >= 2 && X(l - 1) < a && a < X(l)) t = interpolate(l, a);
    if (a < X(1) && X(1) < b) {
        a = X(1);
        l = 1;
        t = q(1);
    }
    if (l < N && a == X(l) && X(l + 1) == X(l)) {  // a step in the profile: the value below it
        l = l + 1;
        t = q(l);
    }

    // Lower end.
    int v = N;
    for (int j = 1; j <= N; ++j)
        if (X(j) >= b) {
            v = j;
            break;
        }
    double d = q(v);
    if (v > 1 && X(v - 1) < b && b < X(v)) d = interpolate(v, b);
    if (b > X(N)) {
        b = X(N);
        v = N;
        d = q(N);
    }

    if (v < l) return 0.0;
    if (v == l) return 0.5 * (b - a) * (t + d);
    if (v == l + 1) return 0.5 * ((X(l) - a) * (t + q(l)) + (q(l) + d) * (b - X(l)));
    double F = 0.5 * (X(l) - a) * (t + q(l));
    for (int j = l; j <= v - 2; ++j) F += 0.5 * (X(j + 1) - X(j)) * (q(j) + q(j + 1));
    return F + 0.5 * (b - X(v - 1)) * (q(v - 1) + d);
}

}  // namespace

double fn_DistLoad_at_Depth_X(double x, int32_t k) {
    const double h = Pile_Node_Data.PileIncrement;
    if (!(h > 0.0)) return 0.0;
    const double F = Tributary_Load_Area(x, k);
    const bool end_node = x == 0.0 || x == Pile_Geometry_Data.PileLength;
    return end_node ? F / (h / 2) : F / h;
}

double fn_DistLoad_at_Node(int32_t i, int32_t k) {
    const auto& nd = Pile_Node_Data;
    const double h = nd.PileIncrement;
    if (!(h > 0.0) || i < 1 || i > MaxNodes) return 0.0;
    const double F = Tributary_Load_Area(nd.XNode(i), k);
    const bool end_node = i == 1 || i == nd.NumNodes;
    return end_node ? F / (h / 2) : F / h;
}

// The LRFD load groups are integrated here once their input exists; until
// then every load type carries no distributed load.
void Compute_LRFD_Nodal_Loads() {}

double fn_LRFD_DistLoad_at_Node(int32_t i, int32_t c) {
    if (i < 1 || i > MaxNodes || c < 1 || c > MaxLRFDCombinations) return 0.0;
    double w = 0.0;
    for (int t = 1; t <= NumLRFDLoadTypes; ++t)
        w += LRFD_Data.LRFD_Load_Factor(t, c) * LRFD_Nodal_Load_Data.LRFD_Type_Nodal_Load(i, t);
    return w;
}

}  // namespace torvi
