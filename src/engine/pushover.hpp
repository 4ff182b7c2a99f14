#pragma once
// Pushover analysis: the pile head pushed through a series of imposed head
// deflections, with the head free, fixed, or both in turn, every step solved
// to convergence with the full nonlinear solution.
#include <cstdint>

namespace torvi {

// Pushover_Control.i_PushoverHead: any code other than these two runs both
// series, the free-head steps first.
constexpr int32_t Pushover_Free_Head = 0;
constexpr int32_t Pushover_Fixed_Head = 1;
constexpr int32_t Pushover_Both_Heads = 2;
// Pushover_Control.i_PushoverSpacing.
constexpr int32_t Pushover_Logarithmic = 0;
constexpr int32_t Pushover_Arithmetic = 1;
constexpr int32_t Pushover_User_Values = 2;

constexpr bool Pushover_Runs_Free_Head(int32_t head) { return head != Pushover_Fixed_Head; }
constexpr bool Pushover_Runs_Both_Heads(int32_t head) {
    return head != Pushover_Free_Head && head != Pushover_Fixed_Head;
}

// The steps in Pile_Head_Loading slots 1..V (NumLoadCases = V): type 4 with
// zero moment for a free head, type 5 with zero slope for a fixed head.
// Returns V; a step count beyond the slots or an unknown spacing code raises
// an input error and gives 0 before anything is written.
int32_t Generate_Pushover_Steps();

// The whole analysis: the steps, their solution into Pushover_Results and
// the results chapter. Leaves Pile_Head_Loading as it found it.
void Run_Pushover_Analysis();

}  // namespace torvi
