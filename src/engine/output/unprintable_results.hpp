#pragma once
// Results that an output file shows as no number (Infinity, NaN) or as the
// asterisks of a value too wide for its field. The fields are noted as they
// are formatted (fortran_format.hpp) and found in the lines written; a run
// that would end without an error of its own ends with runtime error 65
// instead, naming the first such line.
#include <string>

namespace torvi {

constexpr int Runtime_Error_Unprintable_Result = 65;

// A line as it is written to an output file: the first one that shows a
// noted field is kept. file names the file as the error block names it.
void Find_Unprintable_Field(const std::string& file, int line_number, const std::string& line);
// A file started afresh no longer holds a line kept from it.
void Forget_Unprintable_Line(const std::string& file);

// Runtime error 65 on the line kept, unless the run has ended with an error
// already; quotes the line and names its file and number.
void Raise_Unprintable_Result_Error();

}  // namespace torvi
