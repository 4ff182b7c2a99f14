#pragma once
// Mathematical constants and the unit factors of the two unit systems: the
// one table of them. Internal units are lb and in in US customary runs, kN
// and m in SI runs; section stresses are in ksi or kPa.
#include <numbers>

namespace torvi {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Deg_Per_Rad = 180.0 / Pi;
inline constexpr double Rad_Per_Deg = Pi / 180.0;

// Exact definitions.
inline constexpr double In_Per_Ft = 12.0;
inline constexpr double Sq_In_Per_Sq_Ft = In_Per_Ft * In_Per_Ft;           // psi to psf
inline constexpr double Cu_In_Per_Cu_Ft = In_Per_Ft * In_Per_Ft * In_Per_Ft;  // pci to pcf
inline constexpr double Lb_Per_Kip = 1000.0;
inline constexpr double Psi_Per_Ksi = Lb_Per_Kip;
inline constexpr double Mm_Per_M = 1000.0;
inline constexpr double M_Per_In = 0.0254;
inline constexpr double M_Per_Ft = 0.3048;  // written out: 12 x 0.0254 rounds one bit low
inline constexpr double Mm_Per_In = M_Per_In * Mm_Per_M;
inline constexpr double N_Per_Lb = 4.4482216152605;  // the pound-force
inline constexpr double Kn_Per_Lb = N_Per_Lb / 1000.0;

// Derived from the definitions.
// A pound-force (0.45359237 kg under standard gravity 9.80665 m/s^2) on a
// square inch, in kPa; per ksi.
inline constexpr double Kpa_Per_Psi = 0.45359237 * 9.80665 / (M_Per_In * M_Per_In) / 1000.0;
inline constexpr double Kpa_Per_Ksi = Kpa_Per_Psi * Psi_Per_Ksi;
inline constexpr double Lb_Per_In_Per_Kn_Per_M = M_Per_In / Kn_Per_Lb;
inline constexpr double Kn_Per_M3_Per_Pci = Kn_Per_Lb / (M_Per_In * M_Per_In * M_Per_In);
inline constexpr double Psf_Per_Kpa = 1.0 / (Kn_Per_Lb / (M_Per_In * M_Per_In * Sq_In_Per_Sq_Ft));

// Rounded factors, kept as the methods that use them publish them: their
// correlations, limits and curves were converted with these figures, and a
// full-precision factor would move their results.
// kPa per psi to twelve decimals: the SI cohesion limits of soft clay and of
// the stiff clay bands, and the SI correlations of the Piedmont residual
// soils (SPT, CPT).
inline constexpr double Kpa_Per_Psi_12_Decimals = 6.894757293168;
// kPa per psi to eight decimals: the Piedmont dilatometer and pressuremeter
// correlations.
inline constexpr double Kpa_Per_Psi_8_Decimals = 6.89475729;
// Liquefied sand: lb/in per kN/m, and the pci of a unit weight of 10 kN/m3.
inline constexpr double Liquefied_Sand_Lb_Per_In_Per_Kn_Per_M = 5.710147152;
inline constexpr double Liquefied_Sand_Pci_Per_10_Kn_Per_M3 = 0.0368396;
// Hybrid liquefied sand: kN/m3 per pci, and the factors that follow from it;
// lb/in per kN/m as its report prints it (to fifteen figures); psf per kPa.
inline constexpr double Hybrid_Sand_Kn_Per_M3_Per_Pci = 271.4471312;
inline constexpr double Hybrid_Sand_Lb_Per_In_Per_Kn_Per_M = 5.710146660845636;  // 1 / (271.4471312 x 0.0254^2)
inline constexpr double Hybrid_Sand_Report_Lb_Per_In_Per_Kn_Per_M = 5.71014666084564;
inline constexpr double Hybrid_Sand_Pcf_Per_Kn_Per_M3 = 6.36588050287927;  // 1728 / 271.4471312
inline constexpr double Hybrid_Sand_Psf_Per_Kpa = 20.8854351212083;
// Sand: kN/m3 per pci of the default subgrade modulus in SI.
inline constexpr double Sand_Kn_Per_M3_Per_Pci = 271.4471378;

}  // namespace torvi
