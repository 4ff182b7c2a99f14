// Layering correction of the p-y curves after Georgiadis (1983), "Development
// of p-y curves for layered soils", Geotechnical Practice in Offshore
// Engineering, ASCE: the top of every layer is moved to the depth at which the
// layer's own soil, from the ground surface down, would accumulate the
// integral of ultimate resistance that the layers above really accumulate.
// Integrals in lb (kN) from ultimate resistances in lb/in (kN/m) over depths
// in in (m).
#include "soil/layering_correction.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "soil/py_common.hpp"
#include "soil/py_pass.hpp"
#include "soil/sand_factors.hpp"
#include "soil/soil_properties.hpp"
#include "soil/stiff_clay_factors.hpp"

namespace torvi {

namespace {

// Simpson's rule needs an even number of panels; 100 panels give 101 stations per layer.
constexpr int NumSimpsonPanels = 100;
constexpr double EquivalentDepthStepSI = 0.01;
// This comes to about 0.3937 in, so both unit systems search with the same physical step.
constexpr double EquivalentDepthStepUS = 1.0 / (100.0 * M_Per_In);  // 1 cm in inches
// The search for an equivalent depth gives up after this many steps (10 km):
// a layer whose soil has no resistance never matches the layers above.
constexpr long MaxEquivalentDepthSteps = 1000000;
// Cyclic soft clay holds the static curve's value at y = 3 y50,
// 0.5 (3)^(1/3) of the ultimate resistance.
const double CyclicSoftClayFactor = 0.5 * std::cbrt(3.0);
// Rollins' factor of the pile width rises linearly below 0.3 m to its value there.
const double RollinsWidthFactorAt03 = 3.81 * std::log(0.3) + 5.6;

const double Half_Root_Six = 0.5 * std::sqrt(6.0);

bool Cyclic() { return Is_True(Run_Options.ib_LoadingCyclic); }

bool Is_Soft_Clay(int32_t m) { return m == Soil_Soft_Clay || m == Soil_Soft_Clay_J; }
bool Is_Dry_Stiff_Clay(int32_t m) { return m == Soil_Stiff_Clay_No_Free_Water || m == Soil_Stiff_Clay_No_Free_Water_k; }
// The first such layer ends the correction: it and the layers below it keep their real depths.
bool Is_Rock_Like(int32_t m) {
    return m == Soil_Weak_Rock || m == Soil_Vuggy_Limestone || m == Soil_Piedmont || m == Soil_Massive_Rock ||
           m == Soil_Frozen;
}

// The lookup overwrites the shared Pile_Properties_At_Depth, so after this call that record
// describes the pile at x.
double Width_At(double x) {
    Compute_Pile_Properties_at_Depth_X(x);
    return Pile_Properties_At_Depth.WidthAtX;
}

// Default epsilon-50 of a stiff clay with free water by its cohesion band.
double Stiff_Clay_Default_Eps50(double c) {
    // A cohesion equal to a limit belongs to the band above it, and one at or beyond the third
    // limit takes the last value.
    const double* limits = SI_Units() ? StiffClayBandsSI : StiffClayBandsUS;
    for (int band = 0; band < 3; ++band)
        if (c < limits[band]) return StiffClayEps50Band[band];
    return StiffClayEps50Band[3];
}

// Soft clay resistance c b (gamma zg / c + 3 + J z / b), written without the
// division so that a zero cohesion gives the overburden term alone.
double Soft_Clay_Shallow(double c, double b, double gamma, double zg, double J, double z) {
    // The two depths differ on purpose. The overburden term takes zg, while the J term takes z,
    // which the layer integral passes as the equivalent depth. The searches pass the same depth
    // for both.
    return gamma * zg * b + 3.0 * c * b + J * c * z;
}

double Stiff_Clay_Wet_pu(double pc, double As, double Ac, double y50) {
    // Static: the curve 0.5 pc (y / y50)^0.5 at y = 6 As y50 gives 0.5 (6 As)^0.5.
    // Cyclic: the falling branch 0.085 pc (y - 0.6 yp) / y50 at y = 1.8 yp, yp = 4.1 As y50.
    if (!Cyclic()) return (Half_Root_Six * std::sqrt(As) - 0.411 - 0.75 * As) * pc;
    return 0.936 * Ac * pc - 0.085 * (1.2 * 4.1) * As * pc * y50 / y50;
}

// C1 of the API sand ultimate resistance.
double API_C1(const Sand_Coefficients& s) {
    // C1 multiplies the depth squared in the shallow resistance, so it carries the part of the
    // wedge that widens with depth.
    const double tb = std::tan(s.beta);
    const double ta = std::tan(s.alpha);
    return tb * (s.Kp * ta + SandK0 * (std::sin(s.beta) * std::tan(s.phi) * (1.0 + 1.0 / std::cos(s.alpha)) - ta));
}

// Callers multiply this by gamma, b and depth to get the deep resistance, which therefore grows
// linearly with depth.
double API_C3_Bracket(const Sand_Coefficients& s) { return s.Kp * s.Kp * (s.Kp + SandK0 * std::tan(s.phi)) - s.Ka; }

// A value interpolated linearly in x between the top (2l - 1) and bottom (2l)
// points of layer l.
double Within_Layer(int32_t l, double x, const Array1<double, MaxSoilProfilePoints>& v) {
    const auto& X = Soil_Property_Profile.X_Profile;
    const int j1 = 2 * l - 1;
    const int j2 = 2 * l;
    // A layer of zero thickness returns its top value instead of dividing by zero. An x outside
    // the layer is extrapolated, not held at the ends.
    const double d = X(j2) - X(j1);
    if (d == 0.0) return v(j1);
    return v(j1) + (x - X(j1)) / d * (v(j2) - v(j1));
}

// Liquefied sand resistance f min(15, P) in kN/m (Rollins et al. 2005).
double Liquefied_Sand_kN(int32_t l, double b, double zg, double gamma) {
    const bool si = SI_Units();
    // The fit below works in metres and kN, so US widths, depths and unit weights are converted
    // first.
    const double bm = si ? b : b * M_Per_In;
    // The logarithmic form turns negative below about 0.23 m. The straight line avoids that: at
    // 0.15 m the factor is half of 1.013, about 0.506.
    const double f = bm < 0.3 ? (bm / 0.3) * RollinsWidthFactorAt03 : 3.81 * std::log(bm) + 5.6;
    double zm = si ? zg : zg * M_Per_In;
    // Below the first layer the depth is scaled by the average unit weight over 10 kN/m^3: 5 m at
    // 8 kN/m^3 counts as 4 m.
    if (l > 1) zm *= (si ? gamma : gamma * Kn_Per_M3_Per_Pci) / 10.0;
    const double z1 = zm + 1.0;
    const double P = 3e-07 * std::pow(z1, 6.05) * std::pow(420.0 * std::pow(z1, 0.11), 2.85 * std::pow(z1, -0.41));
    // The cap applies before the width factor. A pile 1 m wide has a factor of 5.6 and so gets at
    // most 84 kN/m.
    return f * std::min(15.0, P);
}

// Residual strength of a hybrid liquefied sand at x, in psi (US) or kPa (SI).
double Residual_Strength(int32_t l, double x) {
    const auto& prof = Soil_Property_Profile;
    const bool si = SI_Units();
    // One positive end is enough to use the input strengths for the whole layer; the blow counts
    // serve when neither end has one.
    if (prof.Residual_Strength_Profile(2 * l - 1) > 0.0 || prof.Residual_Strength_Profile(2 * l) > 0.0)
        return Within_Layer(l, x, prof.Residual_Strength_Profile);
    const double N = Within_Layer(l, x, prof.SPT_N_Profile);
    double psf = 0.0;
    // The two branches meet at N = 5, where the cubic also gives 87.928907 psf, so the strength
    // has no jump there.
    if (N >= 5.0) {
        // Beyond N = 16 the strength stays at its value there.
        const double n = N > 16.0 ? 16.0 : N;
        psf = ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
    } else {
        psf = N / 5.0 * 87.928907;
    }
    return si ? psf / Psf_Per_Kpa : psf / Sq_In_Per_Sq_Ft;
}

// The last point of the input curve stands for the ultimate resistance. A curve without points
// counts as zero, and the index stays within the array.
double User_Curve_End_p(int32_t j) {
    const auto& u = User_PY_Curve_Data;
    const int32_t n = u.Num_User_PY_Points(j);
    if (n < 1) return 0.0;
    return u.User_PY_p(j, std::min(n, MaxUserPYPoints));
}

// Ultimate resistance of layer l's soil at one station of its integral.
struct Station {
    // x is the depth below the pile head and zg the real depth below ground. ze is the equivalent
    // depth, and xe is that depth measured from the pile head, xg + ze. Compute_F1 moves all four
    // down together by the same step.
    int index;
    double x, zg, ze, xe;
};

// Picks the resistance expression by soil model. Overburden is mostly taken at the real depth zg
// and wedge growth at the equivalent depth ze, which is how the correction of the layer top enters
// its integral.
double Station_pu(int32_t l, int32_t m, const Station& s, double b, double gamma) {
    const bool cyclic = Cyclic();
    if (Is_Soft_Clay(m)) {
        // A changed error code shows that the cohesion lookup failed; this is reported and the
        // computation goes on with the returned value.
        const int32_t before = Run_Status.i_Error_Code;
        const double c = fn_Cu_at_Depth_X(s.x);
        if (Run_Status.i_Error_Code != before)
            Write_Line(Unit::Messages, "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
        const double J = m == Soil_Soft_Clay ? 0.5 : fn_J_at_Depth_X(s.x);
        const double p = std::min(Soft_Clay_Shallow(c, b, gamma, s.zg, J, s.ze), 9.0 * c * b);
        if (!cyclic) return p;
        // xr is the depth at which the shallow form reaches 9 c b, from gamma b z + J c z = 6 c b.
        // With c = 10, b = 20, gamma b = 1 and J = 0.5 it is 1200 / 6 = 200.
        const double xr = 6.0 * c * b / (b * gamma + c * J);
        if (xr == 0.0) return p;
        if (xr <= s.xe) return CyclicSoftClayFactor * p;
        return CyclicSoftClayFactor * p * s.ze / xr;
    }
    if (m == Soil_Stiff_Clay_Free_Water) {
        const double c = fn_Cu_at_Depth_X(s.x);
        double eps50 = fn_Eps50_at_Depth_X(s.x);
        // A missing or non-positive strain is replaced before it enters y50, which must not be
        // zero in the resistance formula.
        if (eps50 <= 0.0) eps50 = Stiff_Clay_Default_Eps50(c);
        // The lesser of the near-surface and the deep resistance governs. The ratio of equivalent
        // depth to width then selects As and Ac.
        const double pc = std::min((2.0 * b + 2.83 * s.ze) * c + gamma * b * s.zg, 11.0 * c * b);
        const double r = s.ze / b;
        return Stiff_Clay_Wet_pu(pc, fn_As_Stiff_Clay(r), fn_Ac_Stiff_Clay(r), b * eps50);
    }
    if (Is_Dry_Stiff_Clay(m)) {
        const double c = fn_Cu_at_Depth_X(s.x);
        // Static and cyclic loading share this value; J is fixed at 0.5.
        return std::min(Soft_Clay_Shallow(c, b, gamma, s.zg, 0.5, s.ze), 9.0 * c * b);
    }
    if (m == Soil_Sand || m == Soil_API_Sand || m == Soil_Cemented_Silt) {
        const double phi = fn_Phi_at_Depth_X(s.x) * Rad_Per_Deg;
        // Cohesion is passed as zero, so these soils are treated as frictional here.
        const Sand_Coefficients sc = Sand_Coefficients_For(phi, 0.0);
        const double deep = b * gamma * s.zg * API_C3_Bracket(sc);
        if (m == Soil_Sand) {
            // The station is reported and its resistance still computed, so the message does not
            // shorten the integral.
            if (s.x > Pile_Geometry_Data.PileLength) {
                Write_Line(Unit::Messages, Line_For(Unit::Messages)
                                               .A("Xpnt falls below the pile tip for point ")
                                               .I(s.index, 0)
                                               .A(" at ")
                                               .F(s.x, 0, 4)
                                               .A(" " + Trim_Right(Unit_Labels.Lbl_Length)));
            }
            double A = 0.0;
            double B = 0.0;
            Compute_Sand_AB_Factors(s.ze, b, Run_Options.ib_LoadingCyclic, A, B);
            return std::min(Sand_Wedge_Resistance(sc, gamma, s.zg, s.ze, b, 0.0, 1.0),
                            Sand_Flow_Resistance(sc, gamma, s.zg, b)) *
                   A;
        }
        const double C1 = API_C1(sc);
        if (m == Soil_API_Sand) {
            // The static factor falls from 3 at the surface to 0.9 at 2.625 pile widths and stays
            // there.
            const double A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * s.zg / b);
            return std::min(gamma * s.zg * (s.ze * C1 + (sc.Kp - sc.Ka) * b), deep) * A;
        }
        const double A =
            fn_Table10_Interpolate(s.ze, b, cyclic ? SandACyclicTable : SandAStaticTable, SandDepthRatioTable);
        return std::min(gamma * s.ze * (s.ze * C1 + (sc.Kp - sc.Ka) * b), deep) * A;
    }
    if (m == Soil_Liquefied_Sand || m == Soil_Hybrid_Liquefied_Sand) {
        double p = Liquefied_Sand_kN(l, b, s.zg, gamma);
        if (m == Soil_Hybrid_Liquefied_Sand) {
            const double Sr = Residual_Strength(l, s.x);
            double pc = std::min(9.0 * b * Sr, 0.5 * s.zg * Sr + 3.0 * b * Sr + gamma * s.zg * b);
            // The clay-like resistance is brought to kN/m so that the minimum compares like units;
            // the return below converts the result back for US runs.
            if (!SI_Units()) pc /= Lb_Per_In_Per_Kn_Per_M;
            p = std::min(p, pc);
        }
        return SI_Units() ? p : p * Lb_Per_In_Per_Kn_Per_M;
    }
    if (m == Soil_User_PY) {
        const auto& u = User_PY_Curve_Data;
        const double x1 = u.X_User_PY_Curve(2 * l - 1);
        const double x2 = u.X_User_PY_Curve(2 * l);
        const double p1 = User_Curve_End_p(2 * l - 1);
        const double p2 = User_Curve_End_p(2 * l);
        // Curves given at the same depth would divide by zero, so the first one is used.
        if (x2 == x1) return p1;
        return p1 + (s.x - x1) / (x2 - x1) * (p2 - p1);
    }
    if (m == Soil_Loess) {
        // An unset count acts as one cycle, whose logarithm is zero and leaves p unreduced. Ten
        // cycles divide it by 1 + 0.24 ln 10, about 1.55.
        const double cycles = Analysis_Option_Values.NumberOfCycles;
        const double N = cycles == 0.0 ? 1.0 : std::fabs(cycles);
        const double q = fn_qc_at_Depth_X(l, s.x);
        double p = 0.409 * b * q / (1.0 + 0.24 * std::log(N));
        if (s.x < 2.0 * b) p *= s.x / (2.0 * b) + 0.5;
        return p;
    }
    // Models without an expression here add nothing to the integral.
    return 0.0;
}

// Simpson's rule over layer l with 100 panels; stores F1(l).
void Compute_F1(int32_t l) {
    // X_Eq_LayerTop(l) must be set before this runs for a layer below the first, because the
    // stations start from it.
    auto& lc = Layering_Correction_Data;
    const auto& soil = Soil_Layer_Data;
    const double xg = Pile_Property_Table.XGroundSurface;
    const double length = Pile_Geometry_Data.PileLength;
    const int32_t m = Soil_Model_Of_Layer(l);
    double x0 = soil.XLayerTop(l);
    double zg0 = 0.0;
    double ze0 = 0.0;
    double xe0 = 0.0;
    if (l == 1) {
        // With the ground at or below the head, the first layer starts at zero depth. With the
        // ground above the head, the length of soil over the head is already counted in the
        // starting depths.
        if (xg >= 0.0) {
            xe0 = xg;
        } else {
            // Ground above the pile head: the integral starts at the head.
            x0 = 0.0;
            zg0 = ze0 = -xg;
        }
    } else {
        zg0 = soil.XLayerTop(l) - xg;
        ze0 = lc.X_Eq_LayerTop(l);
        xe0 = xg + ze0;
    }
    // The integral ends at the layer bottom or the pile tip, whichever comes first, since soil
    // below the tip resists nothing. A negative step is reported but not replaced.
    const double h = (std::min(soil.XLayerBottom(l), length) - x0) / NumSimpsonPanels;
    if (h < 0.0)
        Write_Line(Unit::Messages,
                   "An error has occurred in the computation of F1 DeltaX in the layering computations");

    double sum = 0.0;
    for (int i = 0; i <= NumSimpsonPanels; ++i) {
        const Station s{i, x0 + i * h, zg0 + i * h, ze0 + i * h, xe0 + i * h};
        const double b = Width_At(s.x);
        // The average unit weight down to the station is used, so that gamma times zg is the
        // overburden there.
        const double gamma = fn_Gamma_Avg_to_Depth_X(s.x);
        const double pu = Station_pu(l, m, s, b, gamma);
        // The weights run 1, 4, 2 to 4, 1 and sum to 300, so a constant pu gives h / 3 * 300 * pu,
        // exactly pu times the length.
        const double weight = (i == 0 || i == NumSimpsonPanels) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        sum += weight * pu;
    }
    lc.F1_Layer(l) = h / 3.0 * sum;
}

// The zero of S(z) = integral of pu from 0 to z minus F0(l), by 1 cm steps
// and linear interpolation. An integral that never closes (no resistance, or
// one that is not a number) leaves the layer at its own depth.
void Search_Equivalent_Depth(int32_t l, double zt, const std::function<double(double)>& pu) {
    // F0_Layer(l) must already hold the resistance summed over the layers above; the result goes
    // to X_Eq_LayerTop(l).
    auto& lc = Layering_Correction_Data;
    const double u = SI_Units() ? EquivalentDepthStepSI : EquivalentDepthStepUS;
    const double F0 = lc.F0_Layer(l);
    double z_prev = 0.0;
    double S_prev = -F0;
    double z = u;
    // The first step is taken before the loop so that there is a pair of points to interpolate
    // between. Each step adds one trapezoid.
    double S = -F0 + (pu(0.0) + pu(u)) * u / 2.0;
    long steps = 1;
    // A sum that is not a number fails this comparison and leaves the loop at once, to be caught
    // by the check after it.
    while (S < 0.0 && steps < MaxEquivalentDepthSteps) {
        z_prev = z;
        S_prev = S;
        z += u;
        S += (pu(z - u) + pu(z)) * u / 2.0;
        ++steps;
    }
    if (!std::isfinite(S) || S < 0.0) {
        lc.X_Eq_LayerTop(l) = zt;
        Write_Line(Unit::Messages, "Layering correction not applied to layer " + Format_I(l, 0) +
                                       ": its soil gives no resistance to match the layers above.");
        return;
    }
    // For S_prev = -2 at 1.00 and S = 3 at 1.01 the zero lies at 1.004. Equal sums, as when F0 and
    // the resistance are both zero, return z_prev and avoid a division by zero.
    lc.X_Eq_LayerTop(l) = S == S_prev ? z_prev : z_prev - (z - z_prev) * S_prev / (S - S_prev);
}

// Properties at the top of layer l, as the equivalent-depth search takes them.
struct Top_Properties {
    // ca is the average cohesion down to the layer top, while c is the value at the top itself.
    double c, phi, gamma, b, ca;
};

// Index 2l - 1 is the top point of layer l. The searches hold these values constant over the trial
// depth, whereas Compute_F1 looks properties up again at each station.
Top_Properties Top_Of(int32_t l) {
    const auto& prof = Soil_Property_Profile;
    const double t = Soil_Layer_Data.XLayerTop(l);
    Top_Properties p{};
    p.c = prof.Cu_Profile(2 * l - 1);
    p.phi = prof.Phi_Profile(2 * l - 1) * Rad_Per_Deg;
    p.gamma = fn_Gamma_Avg_to_Depth_X(t);
    p.b = Width_At(t);
    p.ca = fn_Cu_Avg_to_Depth_X(t);
    return p;
}

}  // namespace

// Treats the layer's soil as if it reached up to the ground, so the trial depth serves as both
// overburden and wedge depth. The A factor is taken again at each trial depth because it changes
// with depth over width.
void Compute_Equivalent_Depth_Sand(int32_t l) {
    const double zt = Soil_Layer_Data.XLayerTop(l) - Pile_Property_Table.XGroundSurface;
    const Top_Properties top = Top_Of(l);
    const Sand_Coefficients sc = Sand_Coefficients_For(top.phi, 0.0);
    auto pst = [&](double z) { return Sand_Wedge_Resistance(sc, top.gamma, z, z, top.b, 0.0, 1.0); };
    auto psd = [&](double z) { return Sand_Flow_Resistance(sc, top.gamma, z, top.b); };
    // Where the flow resistance already governs at the real depth, the layer keeps that depth and
    // no search is made.
    if (psd(zt) < pst(zt)) {
        Layering_Correction_Data.X_Eq_LayerTop(l) = zt;
        return;
    }
    Search_Equivalent_Depth(l, zt, [&](double z) {
        double A = 0.0;
        double B = 0.0;
        Compute_Sand_AB_Factors(z, top.b, Run_Options.ib_LoadingCyclic, A, B);
        return std::min(pst(z), psd(z)) * A;
    });
}

void Compute_Equivalent_Depth_API_Sand(int32_t l) {
    const double zt = Soil_Layer_Data.XLayerTop(l) - Pile_Property_Table.XGroundSurface;
    const Top_Properties top = Top_Of(l);
    const Sand_Coefficients sc = Sand_Coefficients_For(top.phi, 0.0);
    const double C1 = API_C1(sc);
    const double C3 = top.gamma * top.b * API_C3_Bracket(sc);
    // This grows with the square of the depth and the deep form linearly, so the shallow form
    // governs near the surface and the deep form below their crossing.
    auto shallow = [&](double z) { return (C1 * z + (sc.Kp - sc.Ka) * top.b) * top.gamma * z; };
    if (shallow(zt) > C3 * zt) {
        Layering_Correction_Data.X_Eq_LayerTop(l) = zt;
        return;
    }
    Search_Equivalent_Depth(
        l, zt, [&](double z) { return std::max(0.9, 3.0 - 0.8 * z / top.b) * std::min(shallow(z), C3 * z); });
}

namespace {

// The searches of the clays and cemented silt.
void Compute_Equivalent_Depth_Clay(int32_t l, int32_t m) {
    const double zt = Soil_Layer_Data.XLayerTop(l) - Pile_Property_Table.XGroundSurface;
    const double t = Soil_Layer_Data.XLayerTop(l);
    const Top_Properties top = Top_Of(l);
    const double c = top.c;
    const double b = top.b;
    const double gamma = top.gamma;
    // Stores the real depth when the deep form governs and hands the condition back, so each
    // branch can test and leave in one line.
    auto no_correction = [&](bool deep_governs) {
        if (deep_governs) Layering_Correction_Data.X_Eq_LayerTop(l) = zt;
        return deep_governs;
    };

    if (Is_Soft_Clay(m)) {
        // The sign test also covers a J that was never given; a non-positive value would remove or
        // reverse the growth with depth.
        double J = m == Soil_Soft_Clay ? PY_Work_Data.J_SoftClay : fn_J_at_Depth_X(t);
        if (J <= 0.0) J = 0.5;
        const double xr = 6.0 * c * b / (gamma * b + c * J);
        // A cohesion of zero makes xr zero, so a layer with its top below ground keeps its real
        // depth.
        if (no_correction(zt > xr)) return;
        const bool cyclic = Cyclic();
        Search_Equivalent_Depth(l, zt, [&](double z) {
            const double p = std::min(Soft_Clay_Shallow(c, b, gamma, z, J, z), 9.0 * c * b);
            if (!cyclic || xr == 0.0) return p;
            // Below xr the cyclic resistance stays at its plateau, as in the
            // curves and the layer integral; growing with z / xr it would pass
            // the static resistance below 1.39 xr.
            const double plateau = p * CyclicSoftClayFactor;
            return z < xr ? plateau * z / xr : plateau;
        });
    } else if (m == Soil_Stiff_Clay_Free_Water) {
        const double ca = top.ca;
        // The near-surface form takes the average cohesion ca and the deep limit the cohesion at
        // the layer top, here and in the search below.
        if (no_correction((2.0 * ca + gamma * zt) * b + 2.83 * ca * zt > 11.0 * c * b)) return;
        double eps50 = fn_Eps50_at_Depth_X(t);
        if (eps50 <= 0.0) eps50 = Stiff_Clay_Default_Eps50(c);
        const double y50 = b * eps50;
        Search_Equivalent_Depth(l, zt, [&](double z) {
            const double pc = std::min((2.0 * ca + gamma * z) * b + 2.83 * ca * z, 11.0 * c * b);
            return Stiff_Clay_Wet_pu(pc, fn_As_Stiff_Clay(z / b), fn_Ac_Stiff_Clay(z / b), y50);
        });
    } else if (Is_Dry_Stiff_Clay(m)) {
        // The comparison uses the same two forms as the search, so a search starts only where the
        // shallow one governs at the real depth.
        if (no_correction(Soft_Clay_Shallow(c, b, gamma, zt, 0.5, zt) > 9.0 * c * b)) return;
        Search_Equivalent_Depth(
            l, zt, [&](double z) { return std::min(Soft_Clay_Shallow(c, b, gamma, z, 0.5, z), 9.0 * c * b); });
    } else {  // cemented silt: its cohesion enters neither the search nor the integral
        const Sand_Coefficients sc = Sand_Coefficients_For(top.phi, 0.0);
        const double C1 = API_C1(sc);
        const double C3 = gamma * b * API_C3_Bracket(sc);
        auto shallow = [&](double z) { return gamma * z * ((sc.Kp - sc.Ka) * b + C1 * z); };
        if (no_correction(shallow(zt) > C3 * zt)) return;
        // Loading selects the table of A factors; the shallow and deep forms are the same for
        // static and cyclic runs.
        const bool cyclic = Cyclic();
        Search_Equivalent_Depth(l, zt, [&](double z) {
            const double A =
                fn_Table10_Interpolate(z, b, cyclic ? SandACyclicTable : SandAStaticTable, SandDepthRatioTable);
            return A * std::min(shallow(z), C3 * z);
        });
    }
}

void Put(const std::string& text) { Unit_Stream(Unit::Report).Put(text); }

// Prints results already stored in Layering_Correction_Data and computes none, so it has to run
// after the loop over the layers.
void Write_Correction_Table(int32_t N, const std::array<bool, MaxSoilLayers + 1>& same_type,
                            const std::array<bool, MaxSoilLayers + 1>& below_rock) {
    const auto& lc = Layering_Correction_Data;
    const bool si = SI_Units();
    Write_Title("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Write_Text_Line("         Top of    Equivalent                                                ");
    Write_Text_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Write_Text_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Write_Text_Line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
    Write_Text_Line(si ? "         meters      meters       Above    Rock Layer      kN          kN    "
                       : "           ft          ft         Above    Rock Layer      lbs         lbs   ");
    Write_Text_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    // US depths are held in inches and printed in feet: 120 in shows as 10. The integrals are
    // printed without scaling.
    const double scale = si ? 1.0 : 1.0 / In_Per_Ft;
    for (int32_t l = 1; l <= N; ++l) {
        const auto ul = static_cast<std::size_t>(l);
        int32_t w = 3;
        Write_Integer_Value(l, w);
        Write_Blanks(4);
        Write_Real_Value(Soil_Layer_Data.XLayerTop(l) * scale, 10);
        Write_Blanks(2);
        Write_Real_Value(lc.X_Eq_LayerTop(l) * scale, 10);
        Write_Blanks(2);
        Put(l == 1 ? "    N.A.  " : (same_type[ul] ? "    Yes   " : "    No    "));
        Write_Blanks(2);
        // Layers at or below rock take no part in the integrals, so their columns show N.A. and
        // not the zeros left in the arrays.
        if (!below_rock[ul]) {
            Put("    No      ");
            Write_Real_Value(lc.F0_Layer(l), 10);
            Write_Blanks(2);
            // F1 is not computed for the last layer, since no layer below would use it.
            if (l == N)
                Put("    N.A.  ");
            else
                Write_Real_Value(lc.F1_Layer(l), 10);
            Write_Blank_Line();
        } else {
            Put("    Yes   ");
            Write_Blanks(2);
            Put("    N.A.    ");
            Write_Blanks(2);
            Put("    N.A.    ");
            Write_Blank_Line();
        }
    }
    Write_Blank_Line();
    Write_Text_Line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    Write_Text_Line("       for Layer n. Layering correction equivalent depths are computed only ");
    Write_Text_Line("       for soil types with both shallow-depth and deep-depth expressions for ");
    Write_Text_Line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
    Write_Text_Line("       non-liquefied sands, and cemented c-phi soil. ");
    Write_Blank_Line();
    Write_Blank_Line();
}

}  // namespace

// Works downward, because each layer depends on the one above. F0 of a layer gives its equivalent
// top, that top gives F1, and F0 + F1 becomes F0 of the next layer.
void Compute_Layering_Corrections() {
    auto& lc = Layering_Correction_Data;
    const auto& soil = Soil_Layer_Data;
    Write_Line(Unit::Messages, "Starting computations of layering depth corrections");
    Write_Line(Unit::Messages, "");
    const int32_t N = std::min(soil.i_Number_of_Layers, MaxSoilLayers);
    // A single layer has nothing above it to match, so its top stays at zero and no table is
    // written.
    if (N <= 1) {
        lc.X_Eq_LayerTop(1) = 0.0;
        return;
    }
    const double xg = Pile_Property_Table.XGroundSurface;
    auto zt = [&](int32_t l) { return soil.XLayerTop(l) - xg; };
    // Real depths are the starting values; the loop replaces them where a correction applies.
    for (int32_t l = 2; l <= N; ++l) lc.X_Eq_LayerTop(l) = zt(l);
    // Layers skipped below keep these zeros instead of integrals from an earlier run.
    lc.F0_Layer.Fill(0.0);
    lc.F1_Layer.Fill(0.0);
    // One extra element lets the flags be indexed by layer number from 1.
    std::array<bool, MaxSoilLayers + 1> same_type{};
    std::array<bool, MaxSoilLayers + 1> below_rock{};
    bool rock = false;
    for (int32_t l = 1; l <= N; ++l) {
        // The flag is never cleared, so it marks the first rock-like layer and each one after it.
        rock = rock || Is_Rock_Like(Soil_Model_Of_Layer(l));
        below_rock[static_cast<std::size_t>(l)] = rock;
    }

    Compute_F1(1);
    lc.F0_Layer(2) = lc.F1_Layer(1);
    for (int32_t l = 2; l <= N; ++l) {
        const auto ul = static_cast<std::size_t>(l);
        // Such a layer is left out of the sums, and its real depth is stored as its equivalent
        // depth.
        if (below_rock[ul] || soil.XLayerTop(l) >= Pile_Geometry_Data.PileLength) {
            lc.X_Eq_LayerTop(l) = zt(l);
            continue;
        }
        if (soil.i_SoilLayer_py_Type(l) == soil.i_SoilLayer_py_Type(l - 1)) {
            same_type[ul] = true;
            // The same soil continues without a search: an equivalent top of 60 above a thickness
            // of 120 puts this layer at 180.
            lc.X_Eq_LayerTop(l) = lc.X_Eq_LayerTop(l - 1) + (soil.XLayerBottom(l - 1) - soil.XLayerTop(l - 1));
            if (l < N) {
                Compute_F1(l);
                lc.F0_Layer(l + 1) = lc.F0_Layer(l) + lc.F1_Layer(l);
            }
            continue;
        }
        const int32_t m = Soil_Model_Of_Layer(l);
        // Soils with both a shallow and a deep form are searched; the rest keep their real depth
        // but still add their F1 to the layers below.
        if (Is_Soft_Clay(m) || m == Soil_Stiff_Clay_Free_Water || Is_Dry_Stiff_Clay(m) || m == Soil_Cemented_Silt)
            Compute_Equivalent_Depth_Clay(l, m);
        else if (m == Soil_Sand)
            Compute_Equivalent_Depth_Sand(l);
        else if (m == Soil_API_Sand)
            Compute_Equivalent_Depth_API_Sand(l);
        else
            lc.X_Eq_LayerTop(l) = zt(l);
        if (l < N) Compute_F1(l);
        lc.F0_Layer(l + 1) = lc.F0_Layer(l) + lc.F1_Layer(l);
    }
    Write_Correction_Table(N, same_type, below_rock);
}

// Gives the depth to use in the p-y expressions at x, once Compute_Layering_Corrections has stored
// the layer tops.
double Layered_Equivalent_Depth(int32_t l, double x) {
    const auto& soil = Soil_Layer_Data;
    const double top1 = soil.XLayerTop(1);
    // When either of the first two layers ends above the pile head, the correction is passed over
    // and the depth is counted from the top of layer 1.
    if (soil.XLayerBottom(1) < -1e-8 || soil.XLayerBottom(2) < -1e-8) return x - top1;
    if (l == 1) return x - top1;
    if (soil.Num_Rock_Layers_Above != 0) return x - Pile_Property_Table.XGroundSurface;
    // The distance into the layer is kept and its top moved: with an equivalent top of 50 and a
    // real top of 120, x = 150 gives 80.
    return PY_Equivalent_Layer_Top(l) + x - soil.XLayerTop(l);
}

}  // namespace torvi
