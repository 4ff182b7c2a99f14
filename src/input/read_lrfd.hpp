#pragma once
// The LRFD input: the unfactored load groups ("LRFD LOADS") and the load and
// resistance factors of every load combination ("LRFD FACTORS AND CASES").
// Both are read whether or not the run uses LRFD.
namespace torvi {
// Input errors 95 to 98 end the read at once.
void Read_LRFD_Loads();
// Reads every combination; error 72 is raised for each whose factors sum to 0
// or less, error 94 on a count outside 1 to 100.
void Read_LRFD_Factors_And_Cases();
}  // namespace torvi
