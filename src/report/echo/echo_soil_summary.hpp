#pragma once
// The table "Summary of Input Soil Properties": two rows per layer and a
// column for each kind of property that some layer of the profile uses.
#include <cstdint>

namespace torvi {

// Writes the table; the soil layering chapter calls it after its layer blocks,
// so the Hoek-Brown mi of every massive-rock layer is already in place.
void Write_Soil_Summary_Table();

// The two 19-character title lines of a soil code, without ending the line.
// Every code the reader accepts has its own title; any other code reads
// "Undefined".
void Write_Soil_Title_Line1(int32_t code);
void Write_Soil_Title_Line2(int32_t code);

}  // namespace torvi
