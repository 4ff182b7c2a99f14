#pragma once
// Mathematical constants and the unit factors of the two unit systems.
// Internal units are lb and in in US customary runs, kN and m in SI runs.
#include <numbers>

namespace torvi {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Deg_Per_Rad = 180.0 / Pi;
inline constexpr double Rad_Per_Deg = Pi / 180.0;

inline constexpr double In_Per_Ft = 12.0;
inline constexpr double Sq_In_Per_Sq_Ft = In_Per_Ft * In_Per_Ft;           // psi to psf
inline constexpr double Cu_In_Per_Cu_Ft = In_Per_Ft * In_Per_Ft * In_Per_Ft;  // pci to pcf
inline constexpr double Lb_Per_Kip = 1000.0;
inline constexpr double Mm_Per_M = 1000.0;
inline constexpr double M_Per_In = 0.0254;
inline constexpr double N_Per_Lb = 4.4482216152605;  // the pound-force

}  // namespace torvi
