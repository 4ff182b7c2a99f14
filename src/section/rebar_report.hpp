#pragma once
// The table of the reinforcing bars of a drilled shaft (types 1 to 3) as the
// section analysis uses them, placed and offset, with the smallest clear
// spacing between two bars and its ratio to the largest aggregate size.
#include <cstdint>

namespace torvi {

// The smallest clear spacing between two bars of Section_Outline_Data and
// the numbers of those two bars.
using Min_Bar_Spacing_Fn = void (*)(double& spacing, int32_t& bar_i, int32_t& bar_j);

// Writes the table for the bars of Section_Outline_Data; asks min_spacing
// for the spacing when the section has two bars or more.
void Write_Rebar_Positions(Min_Bar_Spacing_Fn min_spacing);

}  // namespace torvi
