// The factors of the sand criteria of Reese, Cox and Koop (1974) shared by
// the sand, API sand and cemented silt curves and the layering correction.
// Inputs in internal units: depths and widths in in (m), effective unit weight
// in pci (kN/m3), angles in radians.
#include "soil/sand_factors.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// Generic units: no default k can be given in them.
constexpr int32_t Units_Generic = 3;
// Effective unit weights above which the default k is that of sand above the
// water table: pci, kN/m3.
constexpr double Dry_Gamma_US = 0.045;
constexpr double Dry_Gamma_SI = 12.225;
// The friction angles (degrees) that bound the polynomial range of the default k.
constexpr double Default_k_Phi_Low = 27.6423;
constexpr double Default_k_Phi_High = 45.0;
constexpr double Quarter_Pi = Pi / 4.0;

// The default-k polynomials (pci against degrees) term by term, the form in
// which their values at the ends of the range are taken.
double Default_k_Dry_Terms(double p) { return 0.4168 * (p * p) - 8.1254 * p - 83.664; }
// At the low bound of 27.6423 degrees this and the dry polynomial both give about 10.2 pci, so the
// two curves start together; at 45 degrees they have parted to about 229 wet and 395 dry.
double Default_k_Wet_Terms(double p) { return 0.0166 * std::pow(p, 3) - 1.55262 * (p * p) + 58.42955 * p - 769.18353; }

}  // namespace

void Compute_Sand_AB_Factors(const double& depth, const double& diameter, const Logical& loading, double& A,
                             double& B) {
    // The diameter must not be zero. Only the ratio matters, so depth and diameter may be in any
    // one length unit.
    const double r = depth / diameter;
    if (loading == 0) {
        if (r <= 4.5) {
            A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
            B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
        } else {
            // The static fits reach about 0.883 for A and 0.499 for B at r = 4.5, so changing to
            // the constants here makes only a very small step. The cyclic fits meet theirs as
            // closely.
            A = 0.88;
            B = 0.5;
        }
    } else if ((loading & 1) != 0) {
        if (r <= 4.5) {
            A = (((-0.006414918343 * r + 0.085777777176) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
            B = (((-0.00022843825948 * r + 0.031137529453) * r - 0.25846270511) * r + 0.56156876456) * r +
                0.51513983583;
        } else {
            A = 0.88;
            B = 0.55;
        }
    }
}

double fn_Default_k_Sand(const double& phi, const double& gamma, const int32_t& units) {
    if (units == Units_Generic) {
        Raise_Runtime_Error(13, {"Problem:  Generic units have been selected for use in computations in",
                                 "combination with default values of k for a layer classified as API sand",
                                 "criteria. This combination of data cannot be used because Torvi cannot",
                                 "compute default values of subgrade modulus in generic units.", "",
                                 "Solution:  You must select either US customary for SI units for the",
                                 "units of computation to use a default value for subgrade subgrade modulus",
                                 "for the API sand criteria or enter an appropriate proper value by entering",
                                 "a non-zero for k."});
        // The 0 is only a placeholder after the raised error, not a usable modulus.
        return 0.0;
    }
    if (units != Units_US && units != Units_SI) return 0.0;
    const double phi_d = phi * Deg_Per_Rad;
    // The limit is compared in the caller's own units, before any conversion. A gamma exactly at
    // the limit takes the wet curve.
    const bool dry = units == Units_US ? gamma > Dry_Gamma_US : gamma > Dry_Gamma_SI;
    double k_pci = 0.0;
    if (phi_d < Default_k_Phi_Low) {
        // Straight to zero below the range.
        const double k_low = dry ? Default_k_Dry_Terms(Default_k_Phi_Low) : Default_k_Wet_Terms(Default_k_Phi_Low);
        // A line through the origin that joins the polynomial at the low bound: 20 degrees gives
        // about 10.2 * 20 / 27.64 = 7.4 pci, dry or wet.
        k_pci = k_low * phi_d / Default_k_Phi_Low;
    } else if (phi_d <= Default_k_Phi_High) {
        // Nested form of the same polynomials as the term functions above. At 35 degrees it gives
        // about 142.5 pci dry and 85.6 pci wet.
        k_pci = dry ? (0.4168 * phi_d - 8.1254) * phi_d - 83.664
                    : ((0.0166 * phi_d - 1.55262) * phi_d + 58.42955) * phi_d - 769.18353;
    } else {
        // Constant above the range.
        k_pci = dry ? Default_k_Dry_Terms(Default_k_Phi_High) : Default_k_Wet_Terms(Default_k_Phi_High);
    }
    // Both polynomials work in pci, so only an SI result is converted, once, at the end.
    return units == Units_SI ? k_pci * Sand_Kn_Per_M3_Per_Pci : k_pci;
}

double Sand_Beta(double phi) { return Quarter_Pi + phi / 2.0; }

// Expects beta_s as a magnitude: a negative slope would be taken as level ground by the test
// below. For phi = 30 degrees, beta is 60 degrees, Ka is 1/3 and Kp is 3.
Sand_Coefficients Sand_Coefficients_For(double phi, double beta_s) {
    Sand_Coefficients s{};
    s.phi = phi;
    s.alpha = phi / 2.0;
    s.beta = Sand_Beta(phi);
    s.Ka = std::pow(std::tan(Quarter_Pi - phi / 2.0), 2);
    s.Kp = std::pow(std::tan(s.beta), 2);
    s.KA = s.Ka;
    // For a slope near zero KA keeps the level-ground Ka, which is also the limit of the formula:
    // with cos(beta_s) = 1 it becomes (1 - sin phi) / (1 + sin phi).
    if (beta_s > 1e-10) {
        const double cb = std::cos(beta_s);
        // The slope must not exceed phi. Beyond it D is negative, and the square root makes KA,
        // and with it the wedge resistance, not a number. When the two are equal the root vanishes
        // and KA is cos(beta_s).
        const double D = cb * cb - std::pow(std::cos(phi), 2);
        const double root = std::sqrt(D);
        s.KA = cb * (cb - root) / (cb + root);
    }
    s.tan_beta = std::tan(s.beta);
    s.tan_beta_minus_phi = std::tan(s.beta - s.phi);
    s.tan_phi = std::tan(s.phi);
    s.tan_alpha = std::tan(s.alpha);
    s.sin_beta = std::sin(s.beta);
    s.cos_alpha = std::cos(s.alpha);
    s.tan_beta_4 = std::pow(s.tan_beta, 4);
    s.tan_beta_8 = std::pow(s.tan_beta, 8);
    return s;
}

double Sand_Wedge_Resistance(const Sand_Coefficients& s, double gamma, double zg, double z, double b, double t,
                             double F) {
    const double K0 = SandK0;
    const double tf = t / F;
    // G is 4 tf^3 - 3 tf^2 + 1, the slope's reduction of the side terms: 1 on level ground, where
    // t = 0, and 0.75 at tf = 0.5.
    const double G = (4.0 * tf - 3.0) * tf * tf + 1.0;
    const double tb = s.tan_beta;
    const double tbp = s.tan_beta_minus_phi;
    const double tphi = s.tan_phi;
    const double ta = s.tan_alpha;
    const double sb = s.sin_beta;
    // The overburden uses the actual depth zg while the wedge geometry uses the equivalent depth
    // z, so the two must not be merged. KA enters only in the last term, which is subtracted. As a
    // check, phi = 0 on level ground leaves b - b, so the resistance is zero.
    return gamma * zg *
           (K0 * z * tphi * sb * G / (tbp * s.cos_alpha) + tb / tbp * (b + z * tb * ta / F) / F +
            K0 * z * tb * (tphi * sb - ta) * G - s.KA * b);
}

double Sand_Flow_Resistance(const Sand_Coefficients& s, double gamma, double zg, double b) {
    // For phi = 30 degrees tan_beta_8 is 81 and tan_beta_4 is 9, so the bracket is 80/3 + 0.4 *
    // 0.577 * 9, about 28.7. At phi = 0 both terms vanish.
    return b * gamma * zg * (s.Ka * (s.tan_beta_8 - 1.0) + SandK0 * s.tan_phi * s.tan_beta_4);
}

double Sand_Layer_k(int32_t l, double x) {
    auto& soil = Soil_Layer_Data;
    if (soil.Subgrade_k_Top(l) <= 0.0) {
        // This writes to the layer records: a bottom value entered without a positive top value is
        // lost, and later reads see 0 at both ends.
        soil.Subgrade_k_Top(l) = 0.0;
        soil.Subgrade_k_Bottom(l) = 0.0;
        return 0.0;
    }
    const double kt = soil.Subgrade_k_Top(l);
    const double kb = soil.Subgrade_k_Bottom(l);
    if (kb == kt) return kt;
    // Linear in depth and not clamped, so x outside the layer extrapolates. With k from 20 to 60
    // between depths 100 and 300, x = 150 gives 20 + 50 * 40 / 200 = 30.
    return kt + (x - soil.XLayerTop(l)) * (kb - kt) / (soil.XLayerBottom(l) - soil.XLayerTop(l));
}

std::vector<std::string> Sand_Slope_Lines(int32_t l, double phi_d) {
    const double slope_d = Pile_Geometry_Data.GroundSlope * Deg_Per_Rad;
    // The slope keeps its sign here, so a negative ground slope yields no lines for a positive
    // phi_d. The function only builds text; raising the error is left to the caller.
    if (slope_d <= phi_d) return {};
    const Unit u = Unit::Report;
    return {Line_For(u).A("In this case, for layer " + Format_I(l, 0) + " the ground slope angle is ").F(slope_d, 0, 2).A(" degrees ").Str(),
            Line_For(u).A("and is greater than the friction angle of ").F(phi_d, 0, 2).A(" degrees. ").Str(),
            "",
            "The friction angle of this soil must be higher than the ground slope angle in order to run."};
}

}  // namespace torvi
