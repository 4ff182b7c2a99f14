#pragma once
namespace torvi {
// Reads the input data file (unit 5, positioned after the file tag) into the
// input records; an error leaves its code in Run_Status.
void Read_Input_Data();
}  // namespace torvi
