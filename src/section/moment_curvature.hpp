#pragma once
// Moment-curvature analysis of the section at hand (Run_Status.
// i_Current_Section) for every thrust of its list: the curve points, the
// nominal moment capacity of every row, the report tables, the plot records,
// the moment-curvature files and the shared Moment_Curvature_Tables.
#include <cstdint>

namespace torvi {

constexpr int32_t Thrust_Beyond_Compression_Error = 24;
constexpr int32_t Thrust_Beyond_Tension_Error = 25;
constexpr int32_t LRFD_Thrust_Beyond_Compression_Error = 26;
constexpr int32_t LRFD_Thrust_Beyond_Tension_Error = 27;
constexpr int32_t Capacity_Below_Crushing_Warning = 355;
constexpr int32_t All_Points_Used_Warning = 305;

// i_MC_Mode is 1 (the full analysis with nominal capacity).
void Compute_Moment_Curvature(int32_t i_MC_Mode);

// First curvature increment of a section of the given diameter (inches in
// the US customary unit system, metres otherwise), rad/in or rad/m.
double fn_Initial_Curvature_Increment(double section_diameter, int32_t section_units);

// The points of thrust row t of the section set up for its thrust
// (Initialize_EI_Vars done): the row of Section_Curve_Data and
// NumRowPoints(t). pipe_limit_strain is the strain that ends a steel pipe's
// curve. No output. False when the neutral axis was not found (the run error
// is then set).
bool Compute_MC_Row(int32_t t, double D0, double pipe_limit_strain);

// RowNomMoment(t) and RowCapacityStrain(t) from the points of row t; true
// when a compressive row's capacity had to be taken below the crushing strain.
bool Compute_Row_Capacity(int32_t t);

}  // namespace torvi
