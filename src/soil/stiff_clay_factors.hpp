#pragma once
// Empirical coefficients of the stiff clay criteria of Reese, Cox and Koop
// (1975) against the ratio r of depth to pile width: As for static and Ac for
// cyclic loading; and the defaults by cohesion band that the stiff clay
// criteria (Reese, Cox and Koop 1975; Welch and Reese 1972) share. Cohesion in
// psi (kPa), k in pci (kN/m3). Shared by the stiff clay and cemented silt
// curves and by the layering correction.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/model/constants.hpp"
#include "engine/model/py_work_records.hpp"

namespace torvi {

double fn_As_Stiff_Clay(const double& r);
double fn_Ac_Stiff_Clay(const double& r);

// Upper cohesion limits of bands 1 to 3 (1000, 2000, 4000 psf), in psi.
inline constexpr double StiffClayBandsUS[3] = {1000.0 / Sq_In_Per_Sq_Ft, 2000.0 / Sq_In_Per_Sq_Ft,
                                               4000.0 / Sq_In_Per_Sq_Ft};
// The same limits in kPa by kPa per psi to twelve decimals, as the free-water
// criteria and the layering correction take them; the other criteria keep
// their own rounding.
inline constexpr double StiffClayBandsSI[3] = {StiffClayBandsUS[0] * Kpa_Per_Psi_12_Decimals,
                                               StiffClayBandsUS[1] * Kpa_Per_Psi_12_Decimals,
                                               StiffClayBandsUS[2] * Kpa_Per_Psi_12_Decimals};

// Default epsilon-50 and k (pci) of bands 1 to 4.
inline constexpr double StiffClayEps50Band[4] = {0.011, 0.007, 0.005, 0.004};
inline constexpr double StiffClayKStaticUS[4] = {250.0, 500.0, 1000.0, 2000.0};
inline constexpr double StiffClayKCyclicUS[4] = {100.0, 200.0, 400.0, 800.0};
// k of bands 1 to 4 in kN/m3 as the criteria without free water and the
// cemented silt criteria round them; the free-water criteria convert exactly.
inline constexpr double StiffClayKStaticSI[4] = {67861.8, 135723.6, 271447.2, 542894.4};
inline constexpr double StiffClayKCyclicSI[4] = {27144.71, 54289.4, 108578.9, 217157.7};

// Band index 0 to 3 of cohesion c against three increasing upper limits.
inline int Stiff_Clay_Band(double c, const double (&limits)[3]) {
    int band = 0;
    while (band < 3 && c >= limits[band]) ++band;
    return band;
}

// Factor on the wedge resistance of a clay under an effective ground slope
// (radians, with its sign) for a deflection y with its sign: the wedge is
// weaker, 1 / (1 + tan b), when y has the sign of the slope, and stronger,
// cos b sin 45 / cos(b + 45), against it; 1 on level ground. sin45 is
// sin 45 degrees as the criteria take it.
inline double Clay_Slope_Factor(double slope, double y, double sin45 = std::numbers::sqrt2 / 2.0) {
    const double beta = std::fabs(slope);
    if (beta <= 1e-20) return 1.0;
    if ((y > 1e-20) == (slope > 1e-20)) return 1.0 / (1.0 + std::tan(beta));
    return std::cos(beta) * sin45 / std::cos(beta + Pi / 4.0);
}

// k at depth x of stiff clay layer l from the layer's top and bottom values;
// a bottom of 0 or less is stored back as the top's. The caller puts the band
// default in place of a top value without a k.
double Stiff_Clay_Layer_k(int32_t l, double x);

// The cohesion of stiff-clay node i of layer l at depth x: from the values
// kept for the node's generation (`kept`, with `known`), which restore the
// interface flag too, or looked up, which sets it; a node not yet kept has
// `kept` to fill once its other values are known. False on a run error.
struct Stiff_Clay_Node_Lookup {
    Stiff_Clay_Node_Values* kept = nullptr;
    bool known = false;
    double c = 0.0;
};
bool Stiff_Clay_Cohesion(int32_t i, int32_t l, double x, bool report, Stiff_Clay_Node_Lookup& out);

}  // namespace torvi
