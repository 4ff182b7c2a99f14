#pragma once
#include <string>

namespace torvi {
// Reads the input data file (unit 5, positioned after the file tag) into the
// input records; an error leaves its code in Run_Status.
void Read_Input_Data();

// "TITLE": the five title lines, read whole.
void Read_Title();

// At "END": the ascending distinct axial thrusts of the moment-curvature
// tables, from the load cases or the unfactored LRFD loads.
void Build_Axial_Thrust_List();

// Input error 99 on a line that is not where the file's grammar allows it;
// the block quotes the line as read (all 256 characters).
void Raise_Unrecognized_Line(const std::string& input_line);
}  // namespace torvi
