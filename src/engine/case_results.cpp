#include "engine/case_results.hpp"

#include <cmath>

#include "engine/model/case_result_records.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/node_response.hpp"

namespace torvi {

namespace {

// Strict sign changes between node i and i + 1, the point below the tip included.
int32_t Zero_Deflection_Points(int32_t nodes) {
    const auto& y = Pile_Node_Data.YNode;
    int32_t count = 0;
    for (int32_t i = 1; i <= nodes; ++i)
        if ((y(i) > 0.0 && y(i + 1) < 0.0) || (y(i) < 0.0 && y(i + 1) > 0.0)) ++count;
    return count;
}

// The soil's push on the pile alone, as the solution carried it: against the
// deflection relative to the soil movement where the p-y pass made the
// movement a load, against the deflection elsewhere. The distributed load is
// no part of it, and a node without soil has none.
double Soil_Reaction(int32_t i) {
    const auto& nd = Pile_Node_Data;
    const auto& sm = Soil_Movement_Data;
    const double y = nd.YNode(i);
    double p;
    if (Is_True(sm.Node_Movement_Loaded(i)))
        p = -nd.EsNode(i) * (y - sm.Node_Soil_Movement(i));
    else
        p = -nd.EsNode(i) * y;
    // An undeflected node whose modulus is not a number carries no reaction.
    if (std::isnan(p) && y == 0.0) p = 0.0;
    return p;
}

}  // namespace

void Collect_Load_Case_Results(int32_t k, int32_t iterations) {
    if (!Case_Has_Summary_Slot(k)) return;
    auto& nd = Pile_Node_Data;
    auto& resp = Node_Response;
    auto& eq = Equilibrium_Check_Data;
    auto& sum = Load_Case_Summary;
    auto& cr = Case_Results;
    // Node arrays and profiles hold MaxNodes nodes; the grid never has more.
    const int32_t nodes = nd.NumNodes < MaxNodes ? nd.NumNodes : MaxNodes;

    eq.MImbalanceMax = 0.0;
    eq.FImbalanceMax = 0.0;
    eq.NodeMImbalanceMax = 0;
    eq.NodeFImbalanceMax = 0;
    resp.MMaxAbs = 0.0;
    resp.StressMaxAbs = 0.0;
    resp.VMaxAbs = 0.0;
    // With all moments (or shears) zero the head holds the maximum, not a
    // depth left over from the previous case.
    resp.XMMaxAbs = nd.XNode(1);
    resp.XVMaxAbs = nd.XNode(1);
    Clear_Section_Maxima(k);

    for (int32_t i = 1; i <= nodes; ++i) {
        Compute_Node_Responses(i);
        const double y = nd.YNode(i);
        const double M = resp.MAtNode;
        const double V = resp.VAtNode;

        if (std::fabs(M) > std::fabs(resp.MMaxAbs)) {
            resp.MMaxAbs = M;
            resp.XMMaxAbs = nd.XNode(i);
        }
        if (std::fabs(V) > std::fabs(resp.VMaxAbs)) {
            resp.VMaxAbs = V;
            resp.XVMaxAbs = nd.XNode(i);
        }
        Keep_Section_Maxima(Pile_Section_Map.i_SectionOfNode(i), k, i, M, V);

        const double p = Soil_Reaction(i);
        resp.pAtNode = p;
        nd.SoilReactionNode(i) = p;

        if (i <= 2)
            eq.MPrevNode = M;
        else if (i < nodes)
            Check_Node_Equilibrium(i, 1);

        Store_Node_Profile(i, k, y, M, V, p, nd.EINode(i));
        cr.MNode(i) = M;
        cr.VNode(i) = V;
        cr.SlopeNode(i) = resp.SlopeAtNode;
        cr.StressNode(i) = resp.StressAtNode;
        cr.pNode(i) = p;

        if (i == 1) {
            sum.TopV(k) = V;
            sum.HeadVCase(k) = V;
            sum.HeadMCase(k) = M;
            sum.HeadSlopeCase(k) = resp.SlopeHead;
            sum.HeadYCase(k) = y;
        }
    }

    sum.TopY(k) = nd.YNode(1);
    sum.TopRotation(k) = sum.HeadSlopeCase(k);
    sum.MaxMoment(k) = resp.MMaxAbs;
    sum.MaxShear(k) = resp.VMaxAbs;
    sum.XMaxMoment(k) = resp.XMMaxAbs;
    sum.XMaxShear(k) = resp.XVMaxAbs;
    cr.Iterations(k) = iterations;
    cr.ZeroDeflectionPoints(k) = Zero_Deflection_Points(nodes);
    cr.Collected_Case = k;
}

bool Case_Has_Summary_Slot(int32_t k) { return k >= 1 && k <= MaxCaseSlots; }

bool Case_Has_Profile_Slot(int32_t k) { return k >= 1 && k <= MaxLoadCases; }

void Store_Node_Profile(int32_t i, int32_t k, double y, double M, double V, double p, double EI) {
    if (i < 1 || i > MaxNodes || !Case_Has_Profile_Slot(k)) return;
    Load_Case_Profiles.Values(i, k) = {y, M, V, p, EI};
}

void Clear_Section_Maxima(int32_t k) {
    if (!Case_Has_Profile_Slot(k)) return;
    auto& r = Section_Maxima;
    for (int32_t s = 1; s <= MaxSections; ++s) {
        r.MMaxSection(s, k) = 0.0;
        r.VMaxSection(s, k) = 0.0;
        r.NodeMMaxSection(s, k) = 0;
        r.NodeVMaxSection(s, k) = 0;
    }
}

void Keep_Section_Maxima(int32_t s, int32_t k, int32_t i, double M, double V) {
    if (s < 1 || s > MaxSections || !Case_Has_Profile_Slot(k)) return;
    auto& r = Section_Maxima;
    if (std::fabs(M) > std::fabs(r.MMaxSection(s, k))) {
        r.MMaxSection(s, k) = M;
        r.NodeMMaxSection(s, k) = i;
    }
    if (std::fabs(V) > std::fabs(r.VMaxSection(s, k))) {
        r.VMaxSection(s, k) = V;
        r.NodeVMaxSection(s, k) = i;
    }
}

}  // namespace torvi
