#pragma once
// The control chapters of the input echo: the problem title, the data of the
// pile-head stiffness, pushover and buckling analyses, and the ground slope
// and pile batter. Values are shown as the input gave them.

namespace torvi {

void Write_Problem_Title_Echo();
void Write_Stiffness_Control_Echo();
void Write_Pushover_Control_Echo();
void Write_Buckling_Control_Echo();
void Write_Slope_And_Batter_Echo();

}  // namespace torvi
