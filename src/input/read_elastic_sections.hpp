#pragma once
// Elastic (type 11) and elastic-plastic (type 12) pile sections: the shape
// and its top and bottom properties, read for section Run_Status.i_Current_Section.
#include <cstddef>
#include <string>
#include <vector>

#include "input/read_input_data.hpp"

namespace torvi {

void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

// Input error 99 on a line that holds a code or value the engine cannot use:
// the explaining lines, then the block with the line (by its index in the
// input data file), to the report and the runtime message file.
// The context says what may stand on the line and how to mend it.
void Raise_Unusable_Section_Line(const std::vector<std::string>& why, std::size_t line_index,
                                 const Unrecognized_Line_Context& context);

}  // namespace torvi
