#pragma once
// Stress unit factors of the section analysis, which works in ksi (US
// customary) or kPa (SI) while the input gives some stresses in psi.
#include "engine/model/constants.hpp"

namespace torvi {

inline constexpr double Psi_Per_Ksi = Lb_Per_Kip;
// A pound-force (0.45359237 kg under standard gravity 9.80665 m/s^2) on a
// square inch, in kPa.
inline constexpr double Kpa_Per_Psi = 0.45359237 * 9.80665 / (M_Per_In * M_Per_In) / 1000.0;

}  // namespace torvi
