#pragma once
// Factors of the sand criteria of Reese, Cox and Koop (1974): the at-rest
// earth-pressure coefficient, the empirical factors A (ultimate resistance)
// and B (resistance at b/60) against the depth-to-width ratio z/b, their
// polynomial fits, and the default initial modulus of subgrade reaction
// against the friction angle; also the slope lines of the sand error messages.
// Shared by the sand, API sand and cemented silt curves and by the layering
// correction.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/fixed_array.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

// At-rest earth-pressure coefficient K0 of the wedge resistance.
inline constexpr double SandK0 = 0.4;

// Depth-to-width ratios z/b of the A and B tables (increasing).
inline constexpr std::array<double, 10> SandDepthRatioTable{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
inline constexpr std::array<double, 10> SandAStaticTable{2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
inline constexpr std::array<double, 10> SandBStaticTable{2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
inline constexpr std::array<double, 10> SandACyclicTable{0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
inline constexpr std::array<double, 10> SandBCyclicTable{0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// A and B as polynomial fits of r = depth / diameter. loading 0 gives the
// static pair, a loading with its lowest bit set the cyclic pair; any other
// value leaves A and B as they are.
void Compute_Sand_AB_Factors(const double& depth, const double& diameter, const Logical& loading, double& A, double& B);

// Default modulus of subgrade reaction from the friction angle phi (radians)
// and the average effective unit weight gamma: pci for units 1, kN/m3 for
// units 2. Generic units (3) raise runtime error 13 and give 0; any other
// code gives 0 without a message.
double fn_Default_k_Sand(const double& phi, const double& gamma, const int32_t& units);

// Angles (radians) and earth-pressure coefficients of a sand of friction angle
// phi under an effective ground slope of magnitude beta_s: alpha = phi/2,
// beta = 45 degrees + phi/2, Ka and Kp of level ground, and KA, the active
// coefficient on the slope (Ka on level ground).
struct Sand_Coefficients {
    double phi, alpha, beta, Ka, Kp, KA;
    // The functions of the angles that the resistances take, found once: the
    // equivalent-depth search evaluates the resistances thousands of times.
    double tan_beta, tan_beta_minus_phi, tan_phi, tan_alpha, sin_beta, cos_alpha, tan_beta_4, tan_beta_8;
};
Sand_Coefficients Sand_Coefficients_For(double phi, double beta_s);
// beta = 45 degrees + phi/2 alone, for the slope factor of every pass.
double Sand_Beta(double phi);

// Wedge resistance Pst: the overburden gamma zg times the wedge terms at the
// equivalent depth z, with t = tan(beta_s) tan(beta) and the slope factor F
// (t = 0 and F = 1 give the level-ground wedge).
double Sand_Wedge_Resistance(const Sand_Coefficients& s, double gamma, double zg, double z, double b, double t,
                             double F);
// Flow-around resistance Psd at depth zg (Ka of level ground).
double Sand_Flow_Resistance(const Sand_Coefficients& s, double gamma, double zg, double b);

// k of a sand layer l at depth x from its top and bottom values; a top value
// of 0 or less is stored back as 0 at both ends and gives 0.
double Sand_Layer_k(int32_t l, double x);

// After an error of a slope against the friction angle phi_d (degrees) of
// layer l: the lines that name a ground slope steeper than phi_d; none when
// the slope is not steeper.
std::vector<std::string> Sand_Slope_Lines(int32_t l, double phi_d);

}  // namespace torvi
