#pragma once
// The primitives with which report chapters are assembled, and the plot
// record form. All of them write to the output report (unit 6) except
// Write_Plot_Record.
#include <cstdint>
#include <string>

#include "engine/output/run_units.hpp"

namespace torvi {

// A real in W columns, its form chosen by magnitude (one blank, then F or ES).
std::string Format_Real_Value(double x, int W, char decimal);

void Write_Real_Value(double x, int32_t W);

// A real in W columns as Format_Real_Value writes it, but above 1000 with the
// W - 3 figures that form gives a value just below 1000 (W - 6 decimals), as
// many as fit after `lead` blanks: fixed-point, else scientific. The form by
// magnitude drops the decimals above 1000 and keeps three or four figures
// above 10^(W-3), so a column of moments beside one of shears would show
// fewer figures than its neighbour.
std::string Format_Figures_Value(double x, int W, int lead, char decimal);
void Write_Figures_Value(double x, int32_t W, int32_t lead);
void Write_Integer_Value(int32_t v, int32_t& w);  // w outside 1..16 becomes 10
void Write_Blank_Line();
void Write_Text_Line(const std::string& text);
void Write_Trimmed_Text_Line(const std::string& text);
void Write_Text10(const std::string& text);
void Write_Text(const std::string& text);  // as it stands, on the line under way
void Write_Centred_Text10(const std::string& text, int32_t n);
void Write_Blanks(int32_t n);
void Write_Title(const std::string& title);

// Column from which a plot record carries its label.
constexpr int Plot_Label_Column = 105;
void Write_Plot_Record(Out_Line values, const std::string& label);
// Rows 1 to n of four columns, a record of four ES15.7 fields each, all under
// one label.
template <class Column>
void Write_Plot_Rows(int32_t n, const Column& c1, const Column& c2, const Column& c3, const Column& c4,
                     const std::string& label) {
    for (int32_t e = 1; e <= n; ++e)
        Write_Plot_Record(Out_Line().ES(c1(e), 15, 7).ES(c2(e), 15, 7).ES(c3(e), 15, 7).ES(c4(e), 15, 7), label);
}

}  // namespace torvi
