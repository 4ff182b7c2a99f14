#pragma once
namespace torvi {
// One-time conversion of the input records to internal units.
void Convert_Input_Units_USCS();
void Convert_Input_Units_SI();
}  // namespace torvi
