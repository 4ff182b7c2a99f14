#pragma once
// The chapter "Soil and Rock Layering Information" with the summary table of
// the input soil properties.

namespace torvi {

// Writes the chapter in input units. It also completes the soil data: the top
// of every layer below the first is the bottom of the layer above, and every
// massive-rock layer gets its Hoek-Brown mi from its rock type (the only
// place mi is set). A number of layers outside 1 to 40 or a rock type outside
// the table is an input error.
void Write_Soil_Layer_Echo();

}  // namespace torvi
