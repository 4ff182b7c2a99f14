#pragma once
// Pile-head deflection versus pile length: load case k solved again on a pile
// shortened by a twentieth of its length at a time, with its chapter and plot
// records.
#include <cstdint>

namespace torvi {

// Runs the study of load case k after the case has converged and been
// reported; the pile length and node spacing are restored afterwards. Errors
// of the solution end it with the run error code set; non-convergence and
// excess deflection end only the trials.
void Compute_Deflection_vs_Pile_Length(int32_t k);

}  // namespace torvi
