#include "input/read_input_data.hpp"

namespace torvi {
// Stand-in until the keyword sections are read: the run goes on with the
// cleared input records.
void Read_Input_Data() {}
}  // namespace torvi
