#pragma once
// The results chapters of the report: the chapter of every converged load
// case, the summaries after the last case and the summary of warning messages
// at the end of the report.
#include <cstdint>

#include "engine/model/fixed_array.hpp"

namespace torvi {

// Results chapter of converged load case k from what Collect_Load_Case_Results
// stored: the report chapter and the plot records "Line 9" and "Line 10". In a
// pile-head stiffness series (ib_Stiffness_Case) it writes nothing but the
// stiffness chapter after the last case.
void Write_Load_Case_Results(int32_t k);
// Summary chapter after the last load case and the plot records "Line 13".
void Write_Results_Summary();
// Summary of warning messages at the end of the report; recounts
// i_Warning_Count as the number of distinct warning numbers.
void Write_Warning_Summary();

// Chapters entered from the ones above.
// Pile-head stiffness matrix chapter, after the last case of a stiffness series
// (report/results/stiffness_matrix_chapter.hpp).
void Write_Stiffness_Matrix_Chapter();
// LRFD performance table with the column setting below, and its critical cases
// (report/results/lrfd_performance.hpp, lrfd_critical_cases.cpp).
void Write_LRFD_Performance();
void Write_LRFD_Critical_Cases();

// Columns of the LRFD performance table, chosen by the results summary before
// every call of Write_LRFD_Performance. Kept between calls.
constexpr int LRFD_Column_Slots = 16;
constexpr int32_t LRFD_No_Column = 17;
struct LRFD_Column_Setting_Record {
    Array1<int32_t, LRFD_Column_Slots> i_LRFD_Column_Code;  // column code per position; 17 = none
    int32_t LRFD_Column_Width;                              // field width W of the value columns
    int32_t LRFD_Column_Gap;                                // blanks before every column but the first
};
inline LRFD_Column_Setting_Record LRFD_Column_Setting{};

}  // namespace torvi
