#pragma once
#include <cstdint>

namespace torvi {
// Results chapter of converged load case k after j iterations.
void Write_Load_Case_Results(int32_t k, int32_t j);
// Report pass over the p-y curves at the requested depths, after load case 1.
void Compute_PY_Output_Curves();
// Summary chapter after the last load case.
void Write_Results_Summary();
// Summary of warning messages at the end of the report; recounts
// i_Warning_Count as the number of distinct warning numbers.
void Write_Warning_Summary();
}  // namespace torvi
