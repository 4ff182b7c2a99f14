#pragma once
#include <cstdint>

namespace torvi {

// Moment, slope, shear and stress of node i from the deflections. Nodes go in
// increasing order within a loop: the shear uses MNode(i - 1) of the call
// before. At the head it also completes the head values that the condition
// type does not give (VHead for types 4 and 5, MHead for 2, 3 and 5).
void Compute_Node_Responses(int32_t i);

// New bending stiffness of every node that is not of an elastic section
// (type 11), from its section's moment-curvature curves at thrust row t,
// interpolated in the axial load P (kips in US customary runs, kN in SI)
// towards row t + 1, or the plastic-hinge stiffness of an elastic-plastic
// section (type 12).
void Update_Nonlinear_EI(int32_t t, double P);

// Local equilibrium between the head and node i (3 <= i < NumNodes), after
// Compute_Node_Responses(i); keeps the largest moment and force imbalances.
void Check_Node_Equilibrium(int32_t i, int32_t check_switch);

}  // namespace torvi
