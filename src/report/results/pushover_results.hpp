#pragma once
// The chapter "Results of Push-over Analysis" and its plot records.
#include <cstdint>
#include <string>

#include "engine/model/fixed_array.hpp"

namespace torvi {

// Columns of the pushover table, set anew at every call of
// Write_Pushover_Results: the column code at each position (0 = none), the
// field width of the value columns and the blanks between columns.
constexpr int Pushover_Table_Positions = 8;
struct Pushover_Table_Layout_Record {
    Array1<int32_t, Pushover_Table_Positions> PushoverTableColumns;
    int32_t PushoverTableWidth;
    int32_t PushoverTableGap;
};
inline Pushover_Table_Layout_Record Pushover_Table_Layout{};

// The chapter from Pushover_Control and Pushover_Results, with the plot
// records "Line 16" and "Line 17"; nothing when no pushover is asked for.
// When step `stopped` (from 2) ended the analysis, the chapter holds the
// steps computed before it and a note of where and why (`reason`, the end of
// a sentence) the rest stopped.
void Write_Pushover_Results(int32_t stopped = 0, const std::string& reason = {});

}  // namespace torvi
