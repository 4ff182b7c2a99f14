#pragma once
// Heading-block lines shared by the rock, liquefied-sand, loess, Piedmont and
// cemented-silt curves: a text, a tab to column 56, "= ", a value field, and
// a unit after one blank when there is one.
#include <cstdint>
#include <string>

namespace torvi {

bool PY_US_Units();  // IUNITS is the US customary code

// Value fields in the report's decimal symbol.
std::string PY_F_Field(double v, int w, int d);
std::string PY_ES_Field(double v, int w, int d);
std::string PY_Real_Value_Field(double v, int w);  // the form of Write_Real_Value

// A unit label without its trailing blanks.
std::string PY_Label(const std::string& label);

void Write_PY_Field_Line(const std::string& text, const std::string& field, const std::string& unit = {});

// "Depth of top of Layer l below pile head", "Depth of p-y curve below pile
// head" and "... below ground surface", F12.3 in feet or metres.
void Write_PY_Depth_Lines(int32_t l, double x, double zg);

// "Pile diameter" (or another text): inches in US customary runs, millimetres in SI runs.
void Write_PY_Pile_Diameter_Line(double b, const std::string& text = "Pile diameter");

}  // namespace torvi
