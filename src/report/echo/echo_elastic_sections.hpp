#pragma once
// The lines of the pile properties chapter shared by its section blocks, and
// the lines of the elastic and elastic-plastic sections.
#include <string>

#include "engine/model/input_records.hpp"

namespace torvi {

// Column at which "= " starts on every labelled line of the chapter.
constexpr int Echo_Value_Column = 56;

// "   label", "= " at the value column, the value in 12 columns, a blank and the unit.
void Write_Echo_Value_Line(const std::string& label, double value, const std::string& unit);

// The unit texts of the chapter, built from the report's unit labels.
std::string Echo_Depth_Unit();
std::string Echo_Length_Unit();
std::string Echo_Force_Unit();
std::string Echo_Bending_Stiffness_Unit();  // force-length^2

// The lines after the first line of a type 11 or type 12 section, by its shape.
void Write_Elastic_Section_Lines(const Pile_Section_Data_Record& s);

}  // namespace torvi
