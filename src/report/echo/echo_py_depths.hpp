#pragma once
// The chapter "Specified Depths for Output of p-y Curves".

namespace torvi {

// Lists the requested depths that lie between the ground surface and the pile
// tip, keeping only those (and the print switch only when there is one); a
// depth above the ground is input error 29, one below the tip input error 30,
// and either ends the chapter.
void Write_PY_Output_Depths_Echo();

}  // namespace torvi
