#pragma once
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/section_records.hpp"
#include "engine/model/solution_records.hpp"

namespace torvi {
// Puts every shared record into the state a run starts from: all zero, then
// the fixed tables and the few values that a run starts with set.
void Reset_All_Records();
// The soil model code table, the named constants and the section code cells.
void Set_Fixed_Tables();
}  // namespace torvi
