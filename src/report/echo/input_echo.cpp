#include "report/echo/input_echo.hpp"

namespace torvi {
// Stand-in until the echo chapters exist.
void Write_Input_Echo() {}
}  // namespace torvi
