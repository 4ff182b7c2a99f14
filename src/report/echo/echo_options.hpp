#pragma once
// The chapter "Program Options and Settings".
#include <string>

namespace torvi {

// Writes the chapter; a tolerance of zero or below is replaced by the default
// of the unit system, and the chapter says so.
void Write_Program_Options();

// A number of cycles of loading as the echo shows it: truncated to a whole
// number in w columns (w = 0: as many as needed); a value that is no number
// prints as "Not-a-Number", an infinite one as "Infinity".
std::string Format_Cycles(double cycles, int w);
// Where the errors on the number of cycles find it: "Read from line 12 ...".
std::string Cycles_Line_Text();

}  // namespace torvi
