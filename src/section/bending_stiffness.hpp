#pragma once
#include <cstdint>

namespace torvi {

// Secant bending stiffness of node i on the moment-curvature curve of pile
// section s at axial-thrust row t (lb-in^2 in US customary runs, kN-m^2 in
// SI), at the node's curvature from the deflections. Stores the curve's
// initial stiffness in EIInitialNode(i). MNode(i) is expected in the
// tables' moment unit (kip-in in US customary runs).
double fn_EI_at_Node(int32_t i, int32_t s, int32_t t);

// Curvature |y''| of node i from the deflections (zero at the tip node).
double Curvature_At_Node(int32_t i);

}  // namespace torvi
