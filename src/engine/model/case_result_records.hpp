#pragma once
// Results of a converged load case that the other per-case records do not
// hold: the node values of the case collected last, and the passes and
// zero-deflection points of every case. Filled by Collect_Load_Case_Results
// before any report of the case is written.
#include <cstdint>

#include "engine/model/fixed_array.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

struct Case_Results_Record {
    // Node i of the case collected last, values as computed.
    Array1<double, NodeSlots> MNode;       // bending moment
    Array1<double, NodeSlots> VNode;       // shear force
    Array1<double, NodeSlots> SlopeNode;   // slope (rad)
    Array1<double, NodeSlots> StressNode;  // |Q|/A + |M| c / I
    Array1<double, NodeSlots> pNode;       // soil reaction
    int32_t Collected_Case{};              // case the node values belong to; 0 = none
    // Per case (slot k, as Load_Case_Summary).
    Array1<int32_t, MaxCaseSlots> Iterations;            // passes to convergence
    Array1<int32_t, MaxCaseSlots> ZeroDeflectionPoints;  // strict sign changes of y, the point below the tip included
};
inline Case_Results_Record Case_Results{};

}  // namespace torvi
