#pragma once
// The closing table of a moment-curvature analysis: the nominal moment
// capacity of the section at every thrust row and, for concrete sections,
// the factored capacities with the bending stiffness at the factored moment.
#include <cstdint>

namespace torvi {

// Section Run_Status.i_Current_Section, from the analysis' working tables
// (Section_Curve_Data, Section_Thrust_Data) and NumCurvPnts of
// Moment_Curvature_Tables, which the analysis has filled for the section.
void Write_Capacity_Summary();

}  // namespace torvi
