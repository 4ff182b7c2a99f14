#pragma once
// The chapter "Results of Pile Buckling Analysis" and its plot records, from
// Buckling_Control and what the analysis stored in Buckling_Results.

namespace torvi {

// The warning that the largest load was lowered to the axial capacity of
// section 1 (BK_PMax), before the trials.
void Write_Buckling_Load_Warning();
// The title, the largest load and the pile-head loading.
void Write_Buckling_Chapter_Head();
// The plot record of an analysis without a recorded trial (after runtime
// error 47).
void Write_Buckling_No_Trial_Record();
// The table of the recorded trials, the largest moment against the plastic
// moment of section 1, the hyperbolic fit with the limits of the capacity,
// and the plot records "Line 17a" and "Line 18".
void Write_Buckling_Trials();

}  // namespace torvi
