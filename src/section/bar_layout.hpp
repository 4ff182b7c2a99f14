#pragma once
// Bar and strand positions laid out by rule rather than given one by one:
// bundles evenly spaced on a circle, strands on the perimeter of a square;
// and the smallest clear spacing between the bars of the section at hand.
// Positions are in section axes, origin at the centre of the section.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/model/fixed_array.hpp"
#include "engine/model/input_records.hpp"

namespace torvi {

using Bar_Coords = Array1<double, MaxBars>;

// Where the values of a layout were read, for its error messages: what the
// layout belongs to (e.g. "Section 2 in the section SECTIONS") and the lines
// of the input data file that hold each value (0: not from the file).
struct Layout_Source {
    std::string owner;
    bool strands = false;  // a layout of strands, one to a bundle
    int diameter_line = 0;
    int bar_line = 0;
    int count_line = 0;
    int bundle_line = 0;
    int cover_line = 0;
    double to_input = 1.0;  // from the lengths of the layout to those of the file
};

// nb bundles of m bars (1 to 3) on the circle of bar centres of radius
// (D - d)/2 - c; bundle i at the angle (i - 1) 2 pi / nb from +x. X and Y are
// cleared first. Runtime errors 39 and 40 end it with done false; 41 to 44
// leave their code and it goes on (done true). A diameter |d| > 100 is taken
// as 0, also in the caller's variable. Positions past MaxBars are never written.
// With a source, every error names it and the lines of the values at fault.
void Compute_Bar_Positions_Circle(Bar_Coords& X, Bar_Coords& Y, double D, double c, double& d, int32_t nb,
                                  int32_t m, Logical& done, const Layout_Source* source = nullptr);

// The bars of a circle layout without its checks: nb bundles of m bars on the
// circle of centres of radius R, placed as Compute_Bar_Positions_Circle
// places them; positions past MaxBars are never written.
void Place_Bars_On_Circle(Bar_Coords& X, Bar_Coords& Y, double R, double d, int32_t nb, int32_t m);

// Two bars by their numbers; none (0, 0) tests false.
struct Bar_Pair {
    int i = 0, j = 0;
    explicit operator bool() const { return i > 0; }
};
// The first pair of the n bars (i < j) whose circles overlap (touching is
// allowed); the bars of one bundle of `bundle` bars are passed over, as the
// layout places them touching.
Bar_Pair First_Overlapping_Bars(const Bar_Coords& X, const Bar_Coords& Y, const Bar_Coords& diameter, int n,
                                int bundle);

// The largest cover up to `cover` under which the n bars that place(X, Y, c)
// lays out under the cover c stand apart; a smaller cover widens a layout by
// rule. Negative when they overlap even without a cover.
double Largest_Cover_Apart(const std::function<void(Bar_Coords&, Bar_Coords&, double)>& place,
                           const Bar_Coords& diameter, int n, int bundle, double cover);

// Runtime error 42 for a layout of fewer than one strand, naming the source.
void Raise_Strand_Count_Error(int32_t n, const Layout_Source& source);

// Runtime errors 42 and 43 for a bundle count outside 1 to MaxBars or a
// bundle of other than 1 to 3 bars, naming the source; false when raised.
bool Check_Bundles(int32_t nb, int32_t m, const Layout_Source& source);

// Half side of the square of strand centres in a square of side s: (s - d)/2
// - c for strands of diameter d under the cover c.
double Strand_Square_Half_Side(double s, double c, double d);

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
