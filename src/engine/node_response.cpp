#include "engine/node_response.hpp"

#include <algorithm>
#include <cmath>

#include "engine/fd_solution.hpp"
#include "engine/path_history.hpp"
#include "engine/iteration_control.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/head_conditions.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "section/bending_stiffness.hpp"

namespace torvi {

namespace {

// The bending moment of node i from the deflections, as the node responses
// give it (at the tip: zero).
double Moment_At_Node(int32_t i) {
    const auto& nd = Pile_Node_Data;
    const double h = nd.PileIncrement;
    if (i == 1) return nd.EINode(1) * (nd.YNode(2) - 2.0 * nd.YNode(1) + nd.YImagNode0) / (h * h);
    if (i == nd.NumNodes) return 0.0;
    return nd.EINode(i) * (nd.YNode(i - 1) - 2.0 * nd.YNode(i) + nd.YNode(i + 1)) / (h * h);
}

}  // namespace

void Compute_Node_Responses(int32_t i) {
    auto& nd = Pile_Node_Data;
    auto& st = Pile_Solution_State;
    auto& r = Node_Response;
    const int n = nd.NumNodes;
    if (i < 1 || i > std::min(n, MaxNodes)) return;
    const double h = nd.PileIncrement;
    const double Q = st.AxialLoadQ;
    auto y = [&](int j) { return nd.YNode(j); };
    auto E = [&](int j) { return nd.EINode(j); };
    const int32_t section_type = Section_Type_Of_Node(i);

    const double M = Moment_At_Node(i);
    double V, S;
    if (i == 1) {
        const double y0 = nd.YImagNode0;
        S = (y(2) - y0) / (2.0 * h);
        if (Head_Condition_Of_Case().solve != Head_Solve::Deflection_Held) {
            V = fn_Head_Shear_Moment_Gradient() + Q * S;
        } else {
            // The rows of a held head set no shear, so the shear, M' + Q y',
            // comes from one-sided differences below the head. The slope
            // there is the pile's below the head, not the one held: at a
            // hinge in the head node the two differ by the hinge's rotation,
            // and the thrust times it is part of the shear (a fixed-head
            // pushover under a thrust gave 867.8 kN where the soil's
            // reactions summed to 387.5). The slope's difference is of the
            // third order: on an elastic head it stays within the grid's
            // error of the slope held.
            S = st.SHead;
            const double M2 = E(2) * (y(1) - 2.0 * y(2) + y(3)) / (h * h);
            const double M3 = E(3) * (y(2) - 2.0 * y(3) + y(4)) / (h * h);
            const double S_below = (18.0 * y(2) - 11.0 * y(1) - 9.0 * y(3) + 2.0 * y(4)) / (6.0 * h);
            V = Q * S_below + (4.0 * M2 - 3.0 * M - M3) / (2.0 * h);
        }
        r.SlopeHead = S;
        // The head reaction: the shear and the moment the condition left free.
        const int32_t type = st.i_Current_Load_Type;
        if (Is_Pile_Head_Condition(type)) {
            const Head_Condition_Values values = Head_Values_Of_Condition(type);
            if (values.first != Head_Value::Shear) st.VHead = V;
            if (values.second != Head_Value::Moment) st.MHead = M;
        }
    } else if (i == n) {
        V = st.VTip;
        S = (y(n) - y(n - 1)) / h;
    } else {
        S = (y(i + 1) - y(i - 1)) / (2.0 * h);
        const double M_below = E(i + 1) * (y(i) - 2.0 * y(i + 1) + y(i + 2)) / (h * h);
        V = Q * S + (M_below - nd.MNode(i - 1)) / (2.0 * h);
    }
    r.MAtNode = M;
    r.VAtNode = V;
    r.SlopeAtNode = S;
    nd.MNode(i) = nd.MNodeCopy(i) = M;
    nd.VNode(i) = V;
    nd.SlopeNode(i) = S;

    Pile_Properties_At_Node(i);
    const auto& p = Pile_Properties_At_Depth;
    if (p.IAtX == 0.0 || p.AreaAtX == 0.0) {
        r.StressAtNode = 0.0;
    } else {
        const int32_t s = Pile_Section_Map.i_SectionOfNode(i);
        const bool pole = Is_Elastic_Section_Type(section_type) &&
                          Pile_Section_Data(s).i_Elastic_Shape == Elastic_Pole;
        const double c = 0.5 * (pole ? p.Dim2AtX : p.WidthAtX);
        r.StressAtNode = std::abs(Q) / p.AreaAtX + std::abs(r.MAtNode) * c / p.IAtX;
    }
    if (std::abs(r.StressAtNode) > std::abs(r.StressMaxAbs)) r.StressMaxAbs = r.StressAtNode;
}

void Update_Nonlinear_EI(int32_t t, double P) {
    auto& nd = Pile_Node_Data;
    const auto& mc = Moment_Curvature_Tables;
    const bool us = US_Units();
    const int S = std::clamp(Pile_Section_Map.i_Number_of_Sections, 0, MaxSections);
    const int n = std::min(nd.NumNodes, MaxNodes);
    if (t < 1 || t > MaxAxialThrusts) return;
    Rising_Curves rising(t);
    const bool interpolated = Thrust_Rows_Interpolated(t, P);
    for (int i = 1; i <= n; ++i) {
        const int32_t type = Section_Type_Of_Node(i);
        if (type == Section_Elastic) continue;
        // The tables are indexed by the node's section in the node map, whose
        // type is read above: a node on a boundary belongs to the upper one.
        const int32_t s = Pile_Section_Map.i_SectionOfNode(i);
        if (s < 1 || s > S) continue;
        // The moment alone: the slope, shear, stress and head values of the
        // full node responses are not read before the results pass, which
        // computes them afresh for every node.
        double M = Moment_At_Node(i);
        nd.MNode(i) = nd.MNodeCopy(i) = M;
        if (us) {
            M /= Lb_Per_Kip;  // the tables hold kip-inches
            nd.MNode(i) = M;
        }
        // Only a pushover path has hinges to remember; the curvature is not
        // asked of a case without one.
        if (Path_History.On != 0) {
            if (const double hinge = Hinge_Secant(i, Curvature_At_Node(i)); hinge > 0.0) {
                nd.EINode(i) = hinge;
                continue;
            }
        }
        if (type == Section_Elastic_Plastic) {
            Pile_Properties_At_Node(i);
            const double Mp = us ? nd.MCapNode(i) / Lb_Per_Kip : nd.MCapNode(i);
            const double phi = Curvature_At_Node(i);
            if (!Holds_Plastic_Moment(Mp, mc.MomentCurve(s, t, 1), std::abs(M)) || phi == 0.0) {
                nd.EINode(i) = nd.EIInitialNode(i) = Pile_Properties_At_Depth.EIAtX;
            } else {
                nd.EINode(i) = std::abs(Mp / phi) * (us ? Lb_Per_Kip : 1.0);
            }
            continue;
        }
        const double EI1 = fn_EI_at_Node(i, s, t, rising(s, 0));
        if (interpolated) {
            const double EI2 = fn_EI_at_Node(i, s, t + 1, rising(s, 1));
            const double P1 = mc.AxialThrustLoad(t), P2 = mc.AxialThrustLoad(t + 1);
            nd.EINode(i) = EI2 - (EI2 - EI1) * (P2 - P) / (P2 - P1);
        } else {
            nd.EINode(i) = EI1;
        }
    }
}

void Check_Node_Equilibrium(int32_t i, int32_t /*check_switch*/) {
    const auto& nd = Pile_Node_Data;
    auto& eq = Equilibrium_Check_Data;
    if (i < 3 || i >= nd.NumNodes) return;
    const double h = nd.PileIncrement;
    const double Q = Pile_Solution_State.AxialLoadQ;
    auto y = [&](int j) { return nd.YNode(j); };
    if (i <= 3) {
        eq.EqHeadMoment = Pile_Solution_State.MHead;
        eq.EqHeadShear = fn_Head_Shear_Moment_Gradient();
        eq.EqHeadSlope = (y(2) - nd.YImagNode0) / (2.0 * h);
    }
    eq.EqMomentGradient = (Node_Response.MAtNode - eq.EqHeadMoment) / (2.0 * h);
    eq.EqSlope = (y(i) - y(i - 2)) / (2.0 * h);
    const double Vh = eq.EqHeadShear + Q * eq.EqHeadSlope;
    auto r = [&](int j) { return nd.WNode(j) - nd.EsNode(j) * y(j); };
    const double m = (Vh + 0.5 * h * r(i - 2)) * h + Q * (y(i - 2) - y(i - 1)) + eq.EqHeadMoment - eq.MPrevNode;
    const double f = Vh - (Q * eq.EqSlope + eq.EqMomentGradient) + 0.5 * h * (r(i - 2) + r(i - 1));
    if (std::abs(m) > std::abs(eq.MImbalanceMax)) {
        eq.MImbalanceMax = m;
        eq.NodeMImbalanceMax = i;
    }
    if (std::abs(f) > std::abs(eq.FImbalanceMax)) {
        eq.FImbalanceMax = f;
        eq.NodeFImbalanceMax = i;
    }
}

}  // namespace torvi
