#pragma once
// The axial loads of a pile run against the nominal axial capacities of its
// sections. A pile that carries its whole head thrust down every section
// cannot be analysed under a thrust beyond the squash load or the tensile
// capacity of any of them: its section analysis has no moment-curvature
// curve to give, and without one the pile would be solved as if it stood.
// Sections without strengths (elastic, elastic-plastic, user curves) are
// not judged.

namespace torvi {

// Runs before the sections are analysed and before any load case, in a run
// with or without the section analysis alike, so that both refuse the same
// loads on the same capacities (Section_Axial_Capacities):
// - the axial load of every load case (LOADING, or AXIAL THRUST LOADS where
//   it gave the load last), which the length study and the pile-head
//   stiffness cases also carry: runtime error 24 above the squash load, 25
//   below the tensile capacity;
// - in LRFD runs, the factored axial load of every combination instead,
//   which the stiffness cases also carry: runtime errors 26 and 27;
// - the axial load of the pushover analysis: input error 40.
// Each block names the load case, the combination or the pushover data and
// its input line, the pile section, the load and the capacity. False when
// a load was refused.
bool Check_Axial_Loads_Within_Capacities();

}  // namespace torvi
