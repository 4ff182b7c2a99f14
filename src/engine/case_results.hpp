#pragma once
// The results of a converged load case, computed and stored before any report
// of the case is written: soil reaction and responses of every node, the
// maxima and their depths, the case summary, the node profiles and the
// section maxima. The report writers only read what is stored here.
//
// Stores are bounded by the records' capacity: every case has a summary slot
// (1..MaxCaseSlots), but node profiles and section maxima exist only for
// cases 1..MaxLoadCases, nodes 1..MaxNodes and sections 1..MaxSections. A
// store outside those slots is skipped, never written past the end of a
// record; nothing reads such slots.
#include <cstdint>

namespace torvi {

// Results of case k, converged after `iterations` passes, into
// Pile_Node_Data (soil reaction), Node_Response (maxima and their depths),
// Equilibrium_Check_Data, Load_Case_Summary, Load_Case_Profiles,
// Section_Maxima and Case_Results. A case without a summary slot is skipped.
void Collect_Load_Case_Results(int32_t k, int32_t iterations);

bool Case_Has_Summary_Slot(int32_t k);
bool Case_Has_Profile_Slot(int32_t k);

// Node i of case k, values as computed (before any cleaning for print).
void Store_Node_Profile(int32_t i, int32_t k, double y, double M, double V, double p, double EI);

// Section maxima of case k back to 0 before the case's node pass, so that a
// later series reusing the case number (the pile-head stiffness cases) never
// keeps a larger value of an earlier case.
void Clear_Section_Maxima(int32_t k);

// Keeps M and V of node i in section s of case k when their magnitude is
// strictly larger than the one held (a tie keeps the earlier node).
void Keep_Section_Maxima(int32_t s, int32_t k, int32_t i, double M, double V);

}  // namespace torvi
