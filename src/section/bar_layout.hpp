#pragma once
// Bar and strand positions laid out by rule rather than given one by one:
// bundles evenly spaced on a circle, strands on the perimeter of a square;
// and the smallest clear spacing between the bars of the section at hand.
// Positions are in section axes, origin at the centre of the section.
#include <cstdint>

#include "engine/model/fixed_array.hpp"
#include "engine/model/input_records.hpp"

namespace torvi {

using Bar_Coords = Array1<double, MaxBars>;

// nb bundles of m bars (1 to 3) on the circle of bar centres of radius
// (D - d)/2 - c; bundle i at the angle (i - 1) 2 pi / nb from +x. X and Y are
// cleared first. Runtime errors 39 and 40 end it with done false; 41 to 44
// leave their code and it goes on (done true). A diameter |d| > 100 is taken
// as 0, also in the caller's variable. Positions past MaxBars are never written.
void Compute_Bar_Positions_Circle(Bar_Coords& X, Bar_Coords& Y, double D, double c, double& d, int32_t nb,
                                  int32_t m, Logical& done);

// N strands around the square of strand centres of half side (s - d)/2 - c,
// counter-clockwise from the bottom-left corner; with N mod 4 = 1 or 3 the
// last strand at the centre. With N mod 4 = 2 or 3 the two extra strands go
// to the bottom and top rows (layout 1) or to the right and left columns
// (layout 2). Entries beyond N are left as they were.
void Compute_Strand_Positions_Square1(Bar_Coords& X, Bar_Coords& Y, double s, double c, double d, int32_t N,
                                      Logical& done);
void Compute_Strand_Positions_Square2(Bar_Coords& X, Bar_Coords& Y, double s, double c, double d, int32_t N,
                                      Logical& done);

// Smallest clear spacing between two bars of Section_Outline_Data (centre
// distance less half the two diameters) and the pair that has it. Bars that
// touch (the bars of a bundle) are passed over.
void fn_Min_Bar_Spacing(double& spacing, int32_t& bar_i, int32_t& bar_j);

}  // namespace torvi
