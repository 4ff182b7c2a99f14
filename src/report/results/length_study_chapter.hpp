#pragma once
// The chapter "Pile-head Deflection vs. Pile Length" of one load case and its
// plot records "Line 11a" and "Line 12" (or "Line 11b" without a recorded
// trial), from the case's head loading and Length_Study_Results.
#include <cstdint>

namespace torvi {

void Write_Length_Study_Chapter(int32_t k);

}  // namespace torvi
