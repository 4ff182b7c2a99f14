#pragma once
// Which unit system the run uses: every part of the engine asks here.
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_records.hpp"

namespace torvi {

// As the OPTIONS section set it; neither holds before its units line is read.
inline bool US_Units() { return Run_Options.IUNITS == Units_US; }
inline bool SI_Units() { return Run_Options.IUNITS == Units_SI; }

// An input stress (psi in US customary runs, kPa in SI) as the section
// analysis works with it (ksi or kPa).
inline double To_Section_Stress(double stress) { return US_Units() ? stress / Psi_Per_Ksi : stress; }

}  // namespace torvi
