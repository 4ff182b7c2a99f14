#pragma once
namespace torvi {
// Summary chapter after the last load case.
void Write_Results_Summary();
// Summary of warning messages at the end of the report; recounts
// i_Warning_Count as the number of distinct warning numbers.
void Write_Warning_Summary();
}  // namespace torvi
