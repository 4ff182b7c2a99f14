#include "engine/node_grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/distributed_loads.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"

namespace torvi {

namespace {

constexpr double Quarter_Pi = 0.7853981633974483;
constexpr double Pi_Over_64 = 0.04908738521234052;

bool Is_Elastic_Section_Type(int32_t type) { return type == 11 || type == 12; }

}  // namespace

void Build_Node_Grid() {
    auto& nd = Pile_Node_Data;
    const int32_t increments = Pile_Geometry_Data.NumberPileIncrements;
    const double length = Pile_Geometry_Data.PileLength;
    if (increments < 0 || increments + 1 > MaxNodes) {
        // The reader bounds the increments; a grid beyond the node arrays is never built.
        Raise_Internal_Error();
        return;
    }
    nd.NumNodes = increments + 1;
    nd.PileIncrement = increments > 0 ? length / increments : 0.0;
    for (int i = 1; i <= nd.NumNodes; ++i) nd.XNode(i) = (i - 1) * nd.PileIncrement;
    if (increments > 0 && nd.XNode(nd.NumNodes) != length) nd.XNode(nd.NumNodes) = length;
}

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
    for (int i = 2; i <= n; ++i)
        for (int s = 1; s <= S; ++s)
            if (xp(2 * s - 1) < Pile_Node_Data.XNode(i) && Pile_Node_Data.XNode(i) <= xp(2 * s)) map.i_SectionOfNode(i) = s;
    map.i_TopNodeInSection(1) = 1;
    map.i_BottomNodeInSection(S) = n;
    for (int s = 2; s <= S; ++s)
        for (int j = 1; j <= n; ++j)
            if (map.i_SectionOfNode(j) == s) {
                map.i_TopNodeInSection(s) = j;
                break;
            }
    if (n - 1 >= 2)
        for (int s = 1; s <= S - 1; ++s)
            for (int j = 2; j <= n - 1; ++j)
                if (map.i_SectionOfNode(j) == s && map.i_SectionOfNode(j + 1) != s) {
                    map.i_BottomNodeInSection(s) = j;
                    break;
                }
}

void Set_Up_Case_Nodes(bool set_initial_stiffness, bool set_load_terms) {
    auto& nd = Pile_Node_Data;
    const auto& geo = Pile_Geometry_Data;
    const int n = std::min(nd.NumNodes, MaxNodes);
    nd.PileIncrement = geo.NumberPileIncrements > 0 ? geo.PileLength / geo.NumberPileIncrements : 0.0;
    const double cos_batter = std::cos(geo.PileBatter);
    const bool loads = set_load_terms && !Is_True(Run_Options.ib_UseLRFD);
    for (int i = 1; i <= n; ++i) {
        nd.XNode(i) = (i - 1) * nd.PileIncrement;
        nd.XVertNode(i) = cos_batter * nd.XNode(i);
        if (loads) nd.WNode(i) = fn_DistLoad_at_Node(i, Run_Status.i_Distributed_Load_Profile);
        Compute_Pile_Properties_at_Depth_X(nd.XNode(i));
        nd.EINode(i) = Pile_Properties_At_Depth.EIAtX;
        if (set_initial_stiffness) nd.EIInitialNode(i) = Pile_Properties_At_Depth.EIAtX;
    }
    if (n >= 1 && nd.XNode(n) != geo.PileLength) nd.XNode(n) = geo.PileLength;
    Assign_Nodes_To_Sections(n);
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

void Compute_Pile_Properties_at_Depth_X(double x) {
    const auto& t = Pile_Property_Table;
    auto& r = Pile_Properties_At_Depth;
    const int N = std::min(t.NumPropPoints, MaxPilePropertyPoints);
    if (N < 1) {
        // No property table: nothing to look up.
        r.WidthAtX = r.IAtX = r.AreaAtX = r.EIAtX = 0.0;
        return;
    }
    auto take_point = [&](int p) {
        r.WidthAtX = t.WidthPropPoint(p);
        r.IAtX = t.IPropPoint(p);
        r.AreaAtX = t.AreaPropPoint(p);
        r.EIAtX = t.EPropPoint(p) * t.IPropPoint(p);
    };
    int k = 0;
    for (int j = 2; j <= N; ++j)
        if (t.XPropPoint(j) >= x) {
            k = j;
            break;
        }
    if (k == 0 || x == t.XPropPoint(N)) {
        take_point(N);
        return;
    }
    if (x == t.XPropPoint(k)) {
        take_point(k);
        return;
    }

    const double xa = t.XPropPoint(k - 1);
    const double xb = t.XPropPoint(k);
    auto interpolate = [&](double va, double vb) { return va + (vb - va) / (xb - xa) * (x - xa); };
    r.WidthAtX = interpolate(t.WidthPropPoint(k - 1), t.WidthPropPoint(k));
    r.Dim2AtX = interpolate(t.Dim2PropPoint(k - 1), t.Dim2PropPoint(k));
    r.EIAtX = interpolate(t.EPropPoint(k - 1) * t.IPropPoint(k - 1), t.EPropPoint(k) * t.IPropPoint(k));
    r.AreaAtX = interpolate(t.AreaPropPoint(k - 1), t.AreaPropPoint(k));
    r.IAtX = interpolate(t.IPropPoint(k - 1), t.IPropPoint(k));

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
                r.AreaAtX = Quarter_Pi * b * b;
                r.IAtX = Pi_Over_64 * b * b * b * b;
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
                r.AreaAtX = Quarter_Pi * (b * b - Di * Di);
                r.IAtX = Pi_Over_64 * (b * b * b * b - Di * Di * Di * Di);
                r.EIAtX = E * r.IAtX;
            }
            break;
        case 4:  // H-pile, strong axis: the flange width takes the soil
        case 5:  // H-pile, weak axis: the section depth takes the soil
            r.WidthAtX = sec.i_Elastic_Shape == 4 ? sec.Elas_Width_Top : sec.Elas_Depth_Top;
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

int32_t Section_Type_Of_Node(int32_t i) {
    if (i < 1 || i > MaxNodes) return -1;
    const int32_t s = Pile_Section_Map.i_SectionOfNode(i);
    if (s < 1 || s > MaxSections) return -1;
    return Pile_Section_Data(s).i_Section_Type;
}

}  // namespace torvi
