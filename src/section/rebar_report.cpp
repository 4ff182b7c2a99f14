/*
 * Prints the table of reinforcing bars to the report, then the note on where the positions came
 * from and the tightest gap between two bars. The rows come from the section work records, so
 * these must already hold the placed bars. The gap is not worked out here: the caller passes a
 * function that returns it with the two bar numbers, and it is asked only after the table is
 * written.
 */
#include "section/rebar_report.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// Coordinates closer to the axis than this print as a plain zero.
constexpr double Zero_Coordinate = 9.9999e-06;

// A unit code that is neither US nor SI has no unit line, so the whole heading is left out.
void Write_Heading(int32_t units) {
    const char* unit_line = nullptr;
    if (units == Units_US)
        unit_line = "    Number         inches         sq. in.        inches         inches  ";
    else if (units == Units_SI)
        unit_line = "    Number         meters         sq. m.         meters         meters  ";
    else
        return;
    for (const char* line : {"Reinforcing Bar Dimensions and Positions Used in Computations:", "",
                             "     Bar          Bar Diam.      Bar Area          X              Y     ", unit_line,
                             "  ----------     ----------     ----------     ----------     ----------"})
        Write_Line(Unit::Report, line);
}

// Bars set out by sine and cosine leave residues such as 6e-17 where the coordinate should be 0;
// these take the fixed form 0.00000 in the same 12-wide column.
void Write_Coordinate(double v) {
    if (std::fabs(v) > Zero_Coordinate)
        Write_Real_Value(v, 12);
    else
        Unit_Stream(Unit::Report).Put(Format_F(0.0, 12, 5, Decimal_Of(Unit::Report)));
}

}  // namespace

void Write_Rebar_Positions(Min_Bar_Spacing_Fn min_spacing) {
    const auto& o = Section_Outline_Data;
    const auto& m = Section_Material_Data;
    const int32_t units = Run_Options.IUNITS;
    if (o.NumBars < 1) return;
    Write_Heading(units);
    const bool circle = Is_True(m.b_RebarInCircle);
    // The work arrays hold MaxSectionBars bars.
    const int32_t n = std::min(o.NumBars, MaxSectionBars);
    for (int32_t i = 1; i <= n; ++i) {
        int32_t w = 7;
        Write_Integer_Value(i, w);
        Write_Blanks(8);
        Write_Real_Value(o.SectionBarDiameter(i), 12);
        Write_Blanks(3);
        // Bars in a circle share one input area, so the column shows that figure for each of them.
        Write_Real_Value(circle ? m.BarAreaInput : o.SectionBarArea(i), 12);
        Write_Blanks(3);
        Write_Coordinate(o.SectionBarX(i));
        Write_Blanks(3);
        Write_Coordinate(o.SectionBarY(i));
        Write_Blank_Line();
    }
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Line(Unit::Report, circle ? "NOTE: The positions of the above rebars were computed by Torvi"
                                    : "NOTE: The positions of the above rebars were input by the user");
    Write_Blank_Line();
    // A spacing needs a pair of bars, and a caller without a spacing function gets the table and
    // note alone.
    if (o.NumBars < 2 || min_spacing == nullptr) return;

    double s = 0.0;
    int32_t bar_i = 0, bar_j = 0;
    min_spacing(s, bar_i, bar_j);
    const std::string lead = "Minimum spacing between any two bars not equal to zero = ";
    // A few bars in a wide shaft stand farther apart than the field holds.
    if (units == Units_US)
        Write_Line(Unit::Report, Line_For(Unit::Report).A(lead).FW(s, 6, 3).A(" inches"));
    else
        Write_Line(Unit::Report, Line_For(Unit::Report).A(lead).FW(s * Mm_Per_M, 6, 2).A(" millimeters"));
    Write_Line(Unit::Report,
               Line_For(Unit::Report).A("between bars ").I(bar_i, 0).A(" and ").I(bar_j, 0).A("."));
    Write_Blank_Line();
    // An aggregate size of 0 would be a division by zero, so the ratio is left out. A spacing of
    // 3.0 with aggregate of 0.75 prints 4.00.
    if (m.MaxAggregateSize != 0.0) {
        Write_Line(Unit::Report, Line_For(Unit::Report)
                                     .A("Ratio of bar spacing to maximum aggregate size = ")
                                     .F(s / m.MaxAggregateSize, 0, 2));
        Write_Blank_Line();
    }
}

}  // namespace torvi
