#pragma once
namespace torvi {
// "AXIAL THRUST LOADS": axial loads for the section properties, kept as the
// axial loads of the load cases.
void Read_Axial_Thrust_Loads();
// "TIP SHEAR": the shear resistance curve at the pile tip.
void Read_Tip_Shear();
// "PILE BATTER AND SLOPE": the ground slope, then the pile batter, in degrees.
void Read_Batter_And_Slope();
// "GROUPEFF" or "GROUP EFFECT FACTORS": p- and y-multipliers versus depth.
void Read_PY_Multipliers();
}  // namespace torvi
