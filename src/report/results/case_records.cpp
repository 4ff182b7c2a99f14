/*
 * Stores the results of one load case in the shared profile and maxima records, where an index out
 * of range is silently ignored so that callers need not check it. Clear_Section_Maxima has to run
 * before the first Keep_Section_Maxima of a case.
 */
#include "report/results/case_records.hpp"

#include <cmath>

#include "engine/model/solution_records.hpp"

namespace torvi {

bool Case_Has_Summary_Slot(int32_t k) { return k >= 1 && k <= MaxCaseSlots; }

bool Case_Has_Profile_Slot(int32_t k) { return k >= 1 && k <= MaxLoadCases; }

void Store_Node_Profile(int32_t i, int32_t k, double y, double M, double V, double p, double EI) {
    if (i < 1 || i > MaxNodes || !Case_Has_Profile_Slot(k)) return;
    auto& r = Load_Case_Profiles;
    r.YProfile(i, k) = y;
    r.MProfile(i, k) = M;
    r.VProfile(i, k) = V;
    r.pProfile(i, k) = p;
    r.EIProfile(i, k) = EI;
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

// Compares magnitudes but stores the signed value: after 50, a moment of -80 replaces it. On a tie
// the earlier node stays, and an all-zero section keeps node 0.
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
