#pragma once
namespace torvi {
// "SOIL LAYERS": the layers, their p-y models and property lines, user p-y curves.
void Read_Soil_Layers();
}  // namespace torvi
