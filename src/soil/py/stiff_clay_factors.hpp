#pragma once
// Empirical coefficients of the stiff clay criteria of Reese, Cox and Koop
// (1975) against the ratio r of depth to pile width: As for static and Ac for
// cyclic loading. Shared by the stiff clay curves and the layering correction.
namespace torvi {

double fn_As_Stiff_Clay(const double& r);
double fn_Ac_Stiff_Clay(const double& r);

}  // namespace torvi
