#include "engine/model/pile_queries.hpp"

#include <algorithm>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/circles.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"

namespace torvi {

namespace {

// Area under the piecewise-linear profile of N points X(j), q(j) between the
// ends of the tributary length of depth x. A count above the room of the
// profile's record (`room` points) reads only the points it holds.
template <class Depth, class Load>
double Profile_Area(double x, int N, int room, Depth X, Load q) {
    N = std::min(N, room);
    if (N < 1) return 0.0;
    const double h = Pile_Node_Data.PileIncrement;
    const double length = Pile_Geometry_Data.PileLength;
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

// Area under profile k between the ends of the tributary length of depth x.
double Tributary_Load_Area(double x, int32_t k) {
    const auto& p = Distributed_Load_Profiles;
    if (k < 0 || k > MaxLoadCases) return 0.0;
    return Profile_Area(x, p.NumDistLoadPoints(k), MaxDistLoadPoints, [&](int j) { return p.XDistLoad(j, k); },
                        [&](int j) { return p.DistLoad(j, k); });
}

}  // namespace

void Assign_Nodes_To_Sections(int32_t n) {
    auto& map = Pile_Section_Map;
    const int S = map.i_Number_of_Sections;
    if (n > MaxNodes) n = MaxNodes;
    if (S == 1) {
        map.i_SectionOfNode.Fill(1);
        map.i_TopNodeInSection(1) = 1;
        map.i_BottomNodeInSection(1) = n;
        return;
    }
    if (S < 1 || S > MaxSections) return;
    map.i_SectionOfNode(1) = 1;
    const auto& xp = Pile_Property_Table.XPropPoint;
    const double h = Pile_Node_Data.PileIncrement;
    for (int i = 2; i <= n; ++i)
        for (int s = 1; s <= S; ++s)
            if (fn_Depth_In_Section(Pile_Node_Data.XNode(i), xp(2 * s - 1), xp(2 * s), h)) map.i_SectionOfNode(i) = s;
    // Each section's nodes run from its top node to its bottom node; one
    // node alone (the head node too) is both. A section that no node falls
    // in is given the empty range between the nodes around it, the first
    // node below it as its top and the last above it as its bottom, so that
    // no node range of an earlier grid or run is left standing in it.
    for (int s = 1; s <= S; ++s) {
        map.i_TopNodeInSection(s) = n + 1;
        map.i_BottomNodeInSection(s) = 0;
    }
    for (int j = 1; j <= n; ++j) {
        const int s = map.i_SectionOfNode(j);
        if (s < 1 || s > S) continue;
        map.i_TopNodeInSection(s) = std::min(map.i_TopNodeInSection(s), j);
        map.i_BottomNodeInSection(s) = std::max(map.i_BottomNodeInSection(s), j);
    }
    for (int s = S - 1; s >= 1; --s)
        if (map.i_BottomNodeInSection(s) == 0) map.i_TopNodeInSection(s) = map.i_TopNodeInSection(s + 1);
    for (int s = 2; s <= S; ++s)
        if (map.i_BottomNodeInSection(s) == 0) map.i_BottomNodeInSection(s) = map.i_TopNodeInSection(s) - 1;
    map.i_TopNodeInSection(1) = 1;
    map.i_BottomNodeInSection(S) = n;
}

void Compute_Line_Coefficients(double xa, double xb, double va, double vb, double& slope, double& intercept) {
    if (va == vb) {
        slope = 0.0;
        intercept = va;
        return;
    }
    slope = (vb - va) / (xb - xa);
    intercept = vb - slope * xb;
}

namespace {

// Between property points k - 1 and k of an elastic section, the properties
// at depth x follow its shape from the end values (a tapered section), not
// the points' straight lines.
void Elastic_Section_Properties(double x, int k) {
    const auto& t = Pile_Property_Table;
    auto& r = Pile_Properties_At_Depth;
    const double xa = t.XPropPoint(k - 1);
    const double xb = t.XPropPoint(k);
    const int s = k / 2;
    if (s < 1 || s > MaxSections) return;
    const auto& sec = Pile_Section_Data(s);
    if (!Is_Elastic_Section_Type(sec.i_Section_Type)) return;

    const double E = sec.Elas_E;
    double ei_slope, ei_icpt, b_slope, b_icpt, d_slope, d_icpt;
    Compute_Line_Coefficients(xa, xb, E * sec.Elas_I_Top, E * sec.Elas_I_Bottom, ei_slope, ei_icpt);
    Compute_Line_Coefficients(xa, xb, sec.Elas_Width_Top, sec.Elas_Width_Bottom, b_slope, b_icpt);
    Compute_Line_Coefficients(xa, xb, sec.Elas_Depth_Top, sec.Elas_Depth_Bottom, d_slope, d_icpt);
    const double b = b_slope * x + b_icpt;
    const double d = d_slope * x + d_icpt;
    auto constant_from_upper_point = [&] {
        r.IAtX = t.IPropPoint(k - 1);
        r.AreaAtX = t.AreaPropPoint(k - 1);
        r.EIAtX = E * t.IPropPoint(k - 1);
    };

    switch (sec.i_Elastic_Shape) {
        case 1:  // rectangular
            if (ei_slope == 0.0 && b_slope == 0.0 && d_slope == 0.0) {
                r.WidthAtX = t.WidthPropPoint(k - 1);
                constant_from_upper_point();
            } else {
                r.WidthAtX = b;
                r.AreaAtX = b * d;
                r.IAtX = b * d * d * d / 12.0;
                r.EIAtX = E * r.IAtX;
            }
            break;
        case 2:  // circular
            if (ei_slope == 0.0 && b_slope == 0.0) {
                r.WidthAtX = sec.Elas_Width_Top;
                constant_from_upper_point();
            } else {
                r.WidthAtX = b;
                r.AreaAtX = Circle_Area(b);
                r.IAtX = Circle_Inertia(b);
                r.EIAtX = E * r.IAtX;
            }
            break;
        case 3:  // circular pipe; the depth line is the wall thickness
            if (ei_slope == 0.0 && b_slope == 0.0 && d_slope == 0.0) {
                r.WidthAtX = sec.Elas_Width_Top;
                constant_from_upper_point();
            } else {
                const double Di = b - 2.0 * d;
                r.WidthAtX = b;
                r.AreaAtX = Ring_Area_Of_Diameters(b, Di);
                r.IAtX = Ring_Inertia_Of_Diameters(b, Di);
                r.EIAtX = E * r.IAtX;
            }
            break;
        case 4:  // H-pile, strong axis: the flange width takes the soil
        case 5:  // H-pile, weak axis: the section depth takes the soil
            r.WidthAtX = sec.i_Elastic_Shape == Elastic_Strong_H_Pile ? sec.Elas_Width_Top : sec.Elas_Depth_Top;
            r.IAtX = sec.Elas_I_Top;
            r.AreaAtX = sec.Elas_Area_Top;
            r.EIAtX = E * sec.Elas_I_Top;
            break;
        case 6:  // embedded pole: the hole meets the soil, the pole bends
            if (ei_slope == 0.0 && b_slope == 0.0)
                constant_from_upper_point();
            else
                r.EIAtX = E * r.IAtX;
            r.WidthAtX = sec.Section_Diameter;
            r.Dim2AtX = sec.Elas_Width_Top;
            break;
        default: break;
    }
}

}  // namespace

bool Compute_Pile_Properties_at_Depth_X(double x) {
    const auto& t = Pile_Property_Table;
    auto& r = Pile_Properties_At_Depth;
    const int N = std::min(t.NumPropPoints, MaxPilePropertyPoints);
    if (N < 1) {
        // No property table: nothing to look up.
        r.WidthAtX = r.IAtX = r.AreaAtX = r.EIAtX = 0.0;
        return false;
    }
    auto take_point = [&](int p) {
        r.WidthAtX = t.WidthPropPoint(p);
        r.IAtX = t.IPropPoint(p);
        r.AreaAtX = t.AreaPropPoint(p);
        r.EIAtX = t.EPropPoint(p) * t.IPropPoint(p);
    };
    // A depth on a section end takes that point's values, as the section map
    // gives a node there to the section above.
    int k = 0;
    for (int j = 2; j <= N; ++j)
        if (fn_Side_Of_Boundary(x, t.XPropPoint(j)) <= 0) {
            k = j;
            break;
        }
    if (k == 0 || fn_On_Boundary(x, t.XPropPoint(N))) {
        take_point(N);
        return false;
    }
    if (fn_On_Boundary(x, t.XPropPoint(k))) {
        take_point(k);
        return false;
    }

    const double xa = t.XPropPoint(k - 1);
    const double xb = t.XPropPoint(k);
    auto interpolate = [&](double va, double vb) { return va + (vb - va) / (xb - xa) * (x - xa); };
    r.WidthAtX = interpolate(t.WidthPropPoint(k - 1), t.WidthPropPoint(k));
    r.Dim2AtX = interpolate(t.Dim2PropPoint(k - 1), t.Dim2PropPoint(k));
    r.EIAtX = interpolate(t.EPropPoint(k - 1) * t.IPropPoint(k - 1), t.EPropPoint(k) * t.IPropPoint(k));
    r.AreaAtX = interpolate(t.AreaPropPoint(k - 1), t.AreaPropPoint(k));
    r.IAtX = interpolate(t.IPropPoint(k - 1), t.IPropPoint(k));

    Elastic_Section_Properties(x, k);
    return true;
}

bool Pile_Properties_Kept(int32_t i) {
    auto& w = PY_Depth_Work;
    const double x = Pile_Node_Data.XNode(i);
    const bool dim2 = Compute_Pile_Properties_at_Depth_X(x);
    if (w.Node_Generation == 0 || i < 1 || i > NodeSlots) return dim2;
    const auto& r = Pile_Properties_At_Depth;
    w.Node_Properties(i) = {w.Node_Generation, x, r.WidthAtX, r.IAtX, r.AreaAtX, r.EIAtX, r.Dim2AtX, To_Logical(dim2)};
    return dim2;
}

double fn_DistLoad_at_Depth_X(double x, int32_t k) {
    const double h = Pile_Node_Data.PileIncrement;
    if (!(h > 0.0)) return 0.0;
    const double F = Tributary_Load_Area(x, k);
    const bool end_node = x == 0.0 || x == Pile_Geometry_Data.PileLength;
    return end_node ? F / (h / 2) : F / h;
}

double LRFD_Group_Load_Area(double x, int32_t u) {
    const auto& d = LRFD_Data;
    if (u < 1 || u > MaxLRFDLoads) return 0.0;
    return Profile_Area(x, d.LRFD_NumDistLoadPoints(u), MaxLRFDDistLoadPoints, [&](int j) { return d.LRFD_XDistLoad(j, u); },
                        [&](int j) { return d.LRFD_DistLoad(j, u); });
}

double fn_DistLoad_at_Node(int32_t i, int32_t k) {
    const auto& nd = Pile_Node_Data;
    const double h = nd.PileIncrement;
    if (!(h > 0.0) || i < 1 || i > MaxNodes) return 0.0;
    const double F = Tributary_Load_Area(nd.XNode(i), k);
    const bool end_node = i == 1 || i == nd.NumNodes;
    return end_node ? F / (h / 2) : F / h;
}

}  // namespace torvi
