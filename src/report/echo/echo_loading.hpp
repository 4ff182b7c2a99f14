#pragma once
// The loading chapters of the input echo: p-y modification factors, soil
// movements, loading type, distributed lateral loads, pile-head loading and
// the tip shear curve. Values are shown as the input gave them.

namespace torvi {

// Cyclic loading takes at least this many cycles.
inline constexpr double Min_Cycles = 2.0;

void Write_PY_Modifiers_Echo();
// The profile for all load cases and/or the profiles of single cases, each
// under its own option.
void Write_Soil_Movement_Echo();
// Cyclic or static; a cyclic count outside 2 to 5000 is input error 28, after
// which the echo goes on.
void Write_Loading_Type_Echo();
void Write_Distributed_Load_Echo_One();
void Write_Distributed_Load_Echo_All();
void Write_Pile_Head_Loading_Echo();
// A curve that does not start at zero displacement or whose displacements do
// not increase is input error 50.
void Write_Tip_Shear_Echo();

}  // namespace torvi
