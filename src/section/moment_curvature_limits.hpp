#pragma once
// Curvature steps and strain limits of the moment-curvature analysis.
#include <cstddef>

#include "engine/model/records.hpp"
#include "section/section_codes.hpp"

namespace torvi::mc_limits {

// First curvature increment of a section up to 24 in across, rad/in.
inline constexpr double Base_Curvature_Step_In = 1.25e-6;
inline constexpr double Section_Width_Per_Step_In = 24.0;
// The curvature increment grows by these factors at these points.
inline constexpr int Step_Growth_Points[3] = {40, 80, 120};
inline constexpr double Step_Growth_Factors[3] = {2.0, 4.0, 6.0};
// Top-fibre strains: the crushing strain at which the nominal capacity is
// taken, and the strain that ends a concrete section's curve.
inline constexpr double Crushing_Strain = 0.003;
inline constexpr double Curve_End_Strain = 0.0038;
// Reinforcement strain beyond which a crushed section is tension-controlled.
inline constexpr double Tension_Control_Strain = -0.005;
// A strand section's curve ends when its neutral axis is this near the top.
inline constexpr double Min_Neutral_Axis_Fraction = 0.1;
// A steel pipe's curve ends at this multiple of its yield strain.
inline constexpr double Pipe_Yield_Strain_Multiple = 5.0;
// Column of the labels of the plot records.
inline constexpr std::size_t Plot_Label_Column = 105;

inline bool Is_Pipe() { return Section_Code_Constants.i_Section_Kind == Kind_Steel_Pipe; }

}  // namespace torvi::mc_limits
