#pragma once
// Which unit system the run uses: every part of the engine asks here.
#include "engine/model/codes.hpp"
#include "engine/model/input_records.hpp"

namespace torvi {

// As the OPTIONS section set it; neither holds before its units line is read.
inline bool US_Units() { return Run_Options.IUNITS == Units_US; }
inline bool SI_Units() { return Run_Options.IUNITS == Units_SI; }

}  // namespace torvi
