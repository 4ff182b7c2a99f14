#pragma once
// The chapter "Pile-head Deflection vs. Pile Length" of one load case and its
// plot records "Line 11a" and "Line 12" (or "Line 11b" without a recorded
// trial), from the case's head loading and Length_Study_Results.
#include <cstdint>
#include <string>

namespace torvi {

// The trial (from 1) that stopped the study short, 0 when none did, how
// much shorter than given its pile was, and why (the end of a sentence).
struct Length_Study_Stop {
    int32_t trial = 0;
    int32_t shorter_percent = 0;
    std::string reason;
};

// With a stopped trial, the chapter ends with a note of where and why the
// trials stopped.
void Write_Length_Study_Chapter(int32_t k, const Length_Study_Stop& stop = {});

}  // namespace torvi
