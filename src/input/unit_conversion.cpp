#include "input/unit_conversion.hpp"

namespace torvi {
// Stand-ins until the input reader stores values that need converting.
void Convert_Input_Units_USCS() {}
void Convert_Input_Units_SI() {}
}  // namespace torvi
