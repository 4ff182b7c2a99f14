#pragma once
namespace torvi {
// Report header, echo of every input chapter and the cross-checks of the input.
void Write_Input_Echo();
}  // namespace torvi
