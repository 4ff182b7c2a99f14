#pragma once
namespace torvi {

// "OPTIONS" ... "END OPTIONS": the run options, one option line at a time.
void Read_Options();

// The option lines that a run cannot do without are noted as they are read,
// so that a file which leaves one out is stopped at "END" instead of running
// a grid of no increments or no iterations. The marks belong to one read of
// the input data file and are cleared when it starts.
void Clear_Required_Option_Marks();
// Input error 76 naming every required option line the file has not given;
// false when one is missing. A run of section properties only needs the
// unit system alone.
bool Check_Required_Options();

}  // namespace torvi
