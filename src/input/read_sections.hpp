#pragma once
namespace torvi {
// "SECTIONS": every pile section's record and the pile property table.
void Read_Sections();
// In a run without the section analysis, the property table gives each
// section of user bending curves (type 13) the secant stiffness to the first
// point of its first curve; called once the echo has completed the curves.
void Set_Linear_Stiffness_Of_User_Curve_Sections();
}  // namespace torvi
