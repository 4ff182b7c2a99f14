#include "input/read_sections.hpp"

#include "input/input_reader.hpp"

namespace torvi {
// Stand-in until pile sections can be read: the run ends with a clear error
// rather than skipping the section.
void Read_Sections() {
    Raise_Input_Error(Input_Error_Not_Supported, {"Problem:  The section SECTIONS cannot be read by this version.",
                                                  "Solution: Use a version of the engine that reads pile sections."});
}
}  // namespace torvi
