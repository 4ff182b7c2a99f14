#pragma once
// The results of a converged load case are checked before its chapter and
// its plot records are written: a node value that is no number (Infinity,
// NaN) ends the run with runtime error 65, which names the quantity, the
// case, the node and its depth, and the soil layer or pile section whose
// input lies behind it.
#include <cstdint>

namespace torvi {

// False, after the error, when a value of case k that the report or the plot
// file shows is not a finite number; reads what Collect_Load_Case_Results stored.
bool Check_Case_Results_Printable(int32_t k);

}  // namespace torvi
