#pragma once
// The LRFD performance check of every pile section in every load case
// combination: factored capacities, developed values, their fractions and the
// critical pairs. Written by Write_LRFD_Performance (results_report.hpp) and
// read by Write_LRFD_Critical_Cases.
#include <cstdint>

#include "engine/model/fixed_array.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

// How an entry of the check was formed.
enum LRFD_Check_Kind : int32_t {
    Check_Capacity = 0,     // factored capacity exists: fraction and Pass / FAIL
    Check_Elastic = 1,      // elastic section: capacity infinite, fraction 0, N/A
    Check_No_Capacity = 2,  // no (positive) capacity given or found: fraction 0, N/A
};

// Indexed (section s, combination k).
struct LRFD_Check_Results_Record {
    Array2<double, MaxSections, MaxLRFDCombinations> MCapFactored;  // 0 unless Check_Capacity
    Array2<double, MaxSections, MaxLRFDCombinations> MDeveloped;    // signed
    Array2<double, MaxSections, MaxLRFDCombinations> MFraction;     // |MDeveloped / MCapFactored|, else 0
    Array2<double, MaxSections, MaxLRFDCombinations> VCapFactored;
    Array2<double, MaxSections, MaxLRFDCombinations> VDeveloped;
    Array2<double, MaxSections, MaxLRFDCombinations> VFraction;
    Array2<int32_t, MaxSections, MaxLRFDCombinations> i_MCheck_Kind;  // LRFD_Check_Kind
    Array2<int32_t, MaxSections, MaxLRFDCombinations> i_VCheck_Kind;
    // Node of the developed value: the node search's node in a tapered
    // elastic-plastic section, else the node of the section's largest value.
    Array2<int32_t, MaxSections, MaxLRFDCombinations> NodeMCritical;
    Array2<int32_t, MaxSections, MaxLRFDCombinations> NodeVCritical;
    int32_t i_MCriticalCase;
    int32_t i_MCriticalSection;
    int32_t i_VCriticalCase;
    int32_t i_VCriticalSection;
    int32_t NumLRFDFails;  // FAIL entries written by the latest table
};
inline LRFD_Check_Results_Record LRFD_Check_Results{};

// Recomputes LRFD_Check_Results from the per-case results (no report output).
void Compute_LRFD_Checks();

}  // namespace torvi
