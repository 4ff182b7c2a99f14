#pragma once
// Pushover analysis: the pile head pushed through a series of imposed head
// deflections, with the head free, fixed, or both in turn, every step solved
// to convergence with the full nonlinear solution.
#include <cstdint>

#include "engine/model/codes.hpp"

namespace torvi {

// The steps in Pile_Head_Loading slots 1..V (NumLoadCases = V): type 4 with
// zero moment for a free head, type 5 with zero slope for a fixed head.
// Returns V; a step count beyond the slots raises an input error and gives 0
// before anything is written. The codes are those the reader lets through.
int32_t Generate_Pushover_Steps();

// The whole analysis: the steps, their solution into Pushover_Results and
// the results chapter. Leaves Pile_Head_Loading as it found it.
void Compute_Pushover();

}  // namespace torvi
