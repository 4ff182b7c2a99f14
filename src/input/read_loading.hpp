#pragma once
namespace torvi {
// "LOADING": the pile-head load cases and, under their options, the
// distributed lateral load profiles.
void Read_Loading();
// "SOIL MOVEMENTS": one free-field soil movement profile for all load cases
// or one per load case, as the options say.
void Read_Soil_Movements();
// "DEPTHS OF PRINTED P-Y CURVES": the depths of the reported p-y curves,
// sorted, with near-equal depths merged.
void Read_PY_Output_Depths();
}  // namespace torvi
