#pragma once
namespace torvi {
// The checks that need the whole input data file read: the sections that an
// analysis cannot do without, and values that only together with others make
// a pile that cannot be analysed (soil starting below the tip, a prescribed
// head deflection beyond the run's deflection limit). Values are in the units
// of the file. False when an input error was raised.
bool Check_Input_Data();
}  // namespace torvi
