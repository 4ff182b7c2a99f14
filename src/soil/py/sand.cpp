// Sand p-y curves after Reese, Cox and Koop (1974), "Analysis of laterally
// loaded piles in sand", OTC 2080: wedge and flow-around ultimate resistance,
// empirical factors A and B, and a curve of an initial line k z, a parabola,
// a straight line and a flat end; static and cyclic loading, with the slope
// correction for sloping ground.
// Inputs in internal units: depths and widths in in (m), effective unit weight
// in pci (kN/m3), friction angle in degrees, k in pci (kN/m3).
#include "soil/py/sand.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

double Sand_Curve::Unlimited(double y) const {
    if (y > ym) return y > yu ? pu : pm + m * (y - ym);
    if (y < ym && y <= yk) return kz * y;
    return n == 0.0 ? 0.0 : C * std::pow(y, 1.0 / n);
}

double Sand_Curve::p(double y) const { return std::min(Unlimited(y), kz * y); }

Sand_Curve Sand_Curve_At(const Sand_Inputs& in) {
    Sand_Curve c;
    const double b = in.b;
    const Sand_Coefficients sc = Sand_Coefficients_For(in.phi, in.beta_s);
    c.b = b;
    c.Ka = sc.Ka;
    c.Kp = sc.Kp;
    c.pst = Sand_Wedge_Resistance(sc, in.gamma, in.zg, in.z, b, 0.0, 1.0);
    if (in.beta_s > 1e-15) {
        const double t = std::tan(in.beta_s) * std::tan(sc.beta);
        if (in.F > 1e-20) c.pst = Sand_Wedge_Resistance(sc, in.gamma, in.zg, in.z, b, t, in.F);
    }
    c.psd = Sand_Flow_Resistance(sc, in.gamma, in.zg, b);
    // Without a slope factor the wedge has no meaning: the flow-around resistance governs.
    if (in.F <= 1e-10 && in.beta_s > 1e-10) c.pst = c.psd;
    c.ps = std::min(c.pst, c.psd);

    c.A = fn_Table10_Interpolate(in.z, b, in.cyclic ? SandACyclicTable : SandAStaticTable, SandDepthRatioTable);
    c.B = fn_Table10_Interpolate(in.z, b, in.cyclic ? SandBCyclicTable : SandBStaticTable, SandDepthRatioTable);
    c.kz = in.k * in.zg;
    c.yu = 3.0 * b / 80.0;
    c.ym = b / 60.0;
    c.pu = c.A * c.ps;
    c.pm = c.B * c.ps;
    c.m = (c.pu - c.pm) / (c.yu - c.ym);
    if (in.zg != 0.0) {
        c.n = c.pm / (c.m * c.ym);
        c.C = c.pm / std::pow(c.ym, 1.0 / c.n);
        c.yk = std::pow(c.C / c.kz, c.n / (c.n - 1.0));
        c.pk = c.C * std::pow(c.yk, 1.0 / c.n);
    }
    if (c.yk < c.ym && c.ym < c.yu)
        c.shape = 1;
    else if (c.ym < c.yk && c.yk < c.yu)
        c.shape = 2;
    else if (c.ym < c.yu && c.yu < c.yk)
        c.shape = 3;
    return c;
}

// ---------------------------------------------------------------------------
// The factors shared with API sand, cemented silt and the layering correction.

namespace {

// Generic units: no default k can be given in them.
constexpr int32_t Units_Generic = 3;
// pci to kN/m3 as the default-k table rounds it.
constexpr double kN_m3_Per_Pci = 271.4471378;
// Effective unit weights above which the default k is that of sand above the
// water table: pci, kN/m3.
constexpr double Dry_Gamma_US = 0.045;
constexpr double Dry_Gamma_SI = 12.225;
// The friction angles (degrees) that bound the polynomial range of the default k.
constexpr double Default_k_Phi_Low = 27.6423;
constexpr double Default_k_Phi_High = 45.0;

// The default-k polynomials (pci against degrees) term by term, the form in
// which their values at the ends of the range are taken.
double Default_k_Dry_Terms(double p) { return 0.4168 * (p * p) - 8.1254 * p - 83.664; }
double Default_k_Wet_Terms(double p) { return 0.0166 * std::pow(p, 3) - 1.55262 * (p * p) + 58.42955 * p - 769.18353; }

}  // namespace

void Compute_Sand_AB_Factors(const double& depth, const double& diameter, const Logical& loading, double& A,
                             double& B) {
    const double r = depth / diameter;
    if (loading == 0) {
        if (r <= 4.5) {
            A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
            B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
        } else {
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
        return 0.0;
    }
    if (units != Units_US && units != Units_SI) return 0.0;
    const double phi_d = phi * Deg_Per_Rad;
    const bool dry = units == Units_US ? gamma > Dry_Gamma_US : gamma > Dry_Gamma_SI;
    double k_pci = 0.0;
    if (phi_d < Default_k_Phi_Low) {
        // Straight to zero below the range.
        const double k_low = dry ? Default_k_Dry_Terms(Default_k_Phi_Low) : Default_k_Wet_Terms(Default_k_Phi_Low);
        k_pci = k_low * phi_d / Default_k_Phi_Low;
    } else if (phi_d <= Default_k_Phi_High) {
        k_pci = dry ? (0.4168 * phi_d - 8.1254) * phi_d - 83.664
                    : ((0.0166 * phi_d - 1.55262) * phi_d + 58.42955) * phi_d - 769.18353;
    } else {
        // Constant above the range.
        k_pci = dry ? Default_k_Dry_Terms(Default_k_Phi_High) : Default_k_Wet_Terms(Default_k_Phi_High);
    }
    return units == Units_SI ? k_pci * kN_m3_Per_Pci : k_pci;
}

Sand_Coefficients Sand_Coefficients_For(double phi, double beta_s) {
    constexpr double Quarter_Pi = Pi / 4.0;
    Sand_Coefficients s{};
    s.phi = phi;
    s.alpha = phi / 2.0;
    s.beta = Quarter_Pi + phi / 2.0;
    s.Ka = std::pow(std::tan(Quarter_Pi - phi / 2.0), 2);
    s.Kp = std::pow(std::tan(s.beta), 2);
    s.KA = s.Ka;
    if (beta_s > 1e-10) {
        const double cb = std::cos(beta_s);
        const double D = cb * cb - std::pow(std::cos(phi), 2);
        const double root = std::sqrt(D);
        s.KA = cb * (cb - root) / (cb + root);
    }
    return s;
}

double Sand_Wedge_Resistance(const Sand_Coefficients& s, double gamma, double zg, double z, double b, double t,
                             double F) {
    const double K0 = SandK0;
    const double tf = t / F;
    const double G = (4.0 * tf - 3.0) * tf * tf + 1.0;
    const double tb = std::tan(s.beta);
    const double tbp = std::tan(s.beta - s.phi);
    const double tphi = std::tan(s.phi);
    const double ta = std::tan(s.alpha);
    const double sb = std::sin(s.beta);
    return gamma * zg *
           (K0 * z * tphi * sb * G / (tbp * std::cos(s.alpha)) + tb / tbp * (b + z * tb * ta / F) / F +
            K0 * z * tb * (tphi * sb - ta) * G - s.KA * b);
}

double Sand_Flow_Resistance(const Sand_Coefficients& s, double gamma, double zg, double b) {
    const double tb = std::tan(s.beta);
    return b * gamma * zg * (s.Ka * (std::pow(tb, 8) - 1.0) + SandK0 * std::tan(s.phi) * std::pow(tb, 4));
}

double Sand_Layer_k(int32_t l, double x) {
    auto& soil = Soil_Layer_Data;
    if (soil.Subgrade_k_Top(l) <= 0.0) {
        soil.Subgrade_k_Top(l) = 0.0;
        soil.Subgrade_k_Bottom(l) = 0.0;
        return 0.0;
    }
    const double kt = soil.Subgrade_k_Top(l);
    const double kb = soil.Subgrade_k_Bottom(l);
    if (kb == kt) return kt;
    return kt + (x - soil.XLayerTop(l)) * (kb - kt) / (soil.XLayerBottom(l) - soil.XLayerTop(l));
}

std::vector<std::string> Sand_Slope_Lines(int32_t l, double phi_d) {
    const double slope_d = Pile_Geometry_Data.GroundSlope * Deg_Per_Rad;
    if (slope_d <= phi_d) return {};
    const Unit u = Unit::Report;
    return {Line_For(u).A("In this case, for layer " + Format_I(l, 0) + " the ground slope angle is ").F(slope_d, 0, 2).A(" degrees ").Str(),
            Line_For(u).A("and is greater than the friction angle of ").F(phi_d, 0, 2).A(" degrees. ").Str(),
            "",
            "The friction angle of this soil must be higher than the ground slope angle in order to run."};
}

// ---------------------------------------------------------------------------

namespace {

constexpr int32_t Warning_Phi_Range = 302;

// Generic units print as US customary ones.
bool Is_US() { return Run_Options.IUNITS != Units_SI; }

const PY_Plot_Labels Reese_Labels{"Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
                                  "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ", "sand"};

// The 17 report deflections of a curve, before the y-multiplier.
PY_Curve_Values Reese_Report_Deflections(const Sand_Curve& c) {
    PY_Curve_Values y{};
    const double b = c.b;
    switch (c.shape) {
        case 1:
            y[1] = c.yk;
            for (int j = 3; j <= 12; ++j) y[static_cast<std::size_t>(j - 1)] = c.yk + (j - 2) * (c.ym - c.yk) / 11.0;
            y[12] = c.ym;
            y[13] = 13.0 * b / 480.0;
            y[14] = c.yu;
            y[15] = 1.2 * c.yu;
            y[16] = 1.4 * c.yu;
            break;
        case 2: {
            const double m2 = (c.pu - c.pk) / (c.yu - c.yk);
            const double yi = (c.pu - m2 * c.yu) / (c.kz - m2);
            y[1] = yi;
            for (int j = 3; j <= 14; ++j) y[static_cast<std::size_t>(j - 1)] = yi + (j - 2) * (c.yu - yi) / 13.0;
            y[14] = c.yu;
            y[15] = 1.2 * c.yu;
            y[16] = 1.4 * c.yu;
            break;
        }
        case 3: {
            const double y1 = c.pu / c.kz;
            for (int j = 2; j <= 15; ++j) y[static_cast<std::size_t>(j - 1)] = (j - 1) * y1 / 14.0;
            y[15] = 1.2 * y1;
            y[16] = 1.4 * y1;
            break;
        }
        default:
            // No ordering of the characteristic deflections (a zero width,
            // or yk equal to ym): even steps to 1.4 yu.
            for (int j = 2; j <= NumPYCurvePoints; ++j)
                y[static_cast<std::size_t>(j - 1)] = (j - 1) * 1.4 * c.yu / 16.0;
            break;
    }
    return y;
}

void Write_Warning_302() {
    Write_Block(Unit::Messages, {"", "**** Warning ****", "",
                                 "An unreasonable value for friction angle was input for a Reese sand layer. ",
                                 "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                                 "The input data should be checked for correctness.", "",
                                 "The input value for friction angle was used in computations.", ""});
    Register_Warning(-Warning_Phi_Range);
}

void Raise_Slope_Steeper_Than_Phi(int32_t l, double phi_d) {
    const std::string layer = Format_I(l, 0);
    std::vector<std::string> details = {
        "An error was found in the input data when computing a p-y curve using the ",
        "Reese sand criteria for layer " + layer + ".",
        "",
        "Problem:  The angle of the ground slope can not be greater than the ",
        "          friction angle of the sand because the slope would be unstable.",
        "",
        "Solution: Set the value for slope angle to be less than the angle of friction.",
        ""};
    const double slope_d = Pile_Geometry_Data.GroundSlope * Deg_Per_Rad;
    if (slope_d > phi_d) {
        const Unit u = Unit::Report;
        details.push_back(Line_For(u)
                              .A("In this case, the ground slope angle for layer " + layer + " is ")
                              .F(slope_d, 0, 2)
                              .A(" degrees ")
                              .Str());
        details.push_back(
            Line_For(u).A("and is greater than the sand's friction angle of ").F(phi_d, 0, 2).A(" degrees. ").Str());
        details.push_back("");
        details.push_back("The friction angle of this sand must be higher than the ground slope angle.");
    }
    Raise_Error({.n = 9, .details = details, .blank_lines_before = 0});
}

struct Sand_Model {
    struct Curve : Sand_Curve {
        Sand_Inputs in;
        int32_t l = 0;
        double x = 0, phi_d = 0;
        bool default_k = false;
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    double F = 0.0;  // a deflection exactly at the threshold keeps the previous factor

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool /*report*/) {
        Curve c;
        Sand_Inputs& in = c.in;
        c.l = l;
        c.x = s.x;
        in.zg = s.zg;
        in.b = s.b;
        in.cyclic = Is_True(Run_Options.ib_LoadingCyclic);
        in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        c.phi_d = fn_Phi_at_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        in.phi = c.phi_d * Rad_Per_Deg;

        if (in.phi < 1e-10) {
            Raise_Error({.n = 8,
                         .details = {"An error was detected in the input data for friction angle.",
                                     "Problem:  Zero was input for the friction angle for a sand when computing ",
                                     "          a p-y curve using the Reese et al. criteria.", "",
                                     "Solution: Check values of soil strength values and revise the input data.", ""},
                         .blank_lines_before = 0,
                         .units = Error_Units::Messages});
            return std::nullopt;
        }
        if (c.phi_d < 20.0 || c.phi_d > 48.0) Write_Warning_302();
        const double s_eff = Pile_Geometry_Data.EffectiveSlope;
        in.beta_s = std::fabs(s_eff);
        if (std::pow(std::cos(in.beta_s), 2) - std::pow(std::cos(in.phi), 2) < 1e-10) {
            Raise_Slope_Steeper_Than_Phi(l, c.phi_d);
            return std::nullopt;
        }

        c.default_k = Soil_Layer_Data.Subgrade_k_Top(l) <= 0.0;
        in.k = Sand_Layer_k(l, s.x);
        if (c.default_k) {
            in.k = fn_Default_k_Sand(in.phi, in.gamma, Run_Options.IUNITS);
            if (Error_Raised()) return std::nullopt;
        }
        in.z = Layered_Equivalent_Depth(l, s.x);

        if (in.beta_s > 1e-15) {
            // Sloping ground: the wedge is weaker when the pile deflects down the slope.
            const double t = std::tan(in.beta_s) * std::tan(Sand_Coefficients_For(in.phi, in.beta_s).beta);
            const double y = PY_Signed_Deflection(i, s.x);
            const int dy = y > 1.0E-14 ? 1 : (y < 1.0E-14 ? -1 : 0);
            const int ds = s_eff > 1.0E-14 ? 1 : (s_eff < 1.0E-14 ? -1 : 0);
            if (dy != 0 && ds != 0) F = dy == ds ? 1.0 + t : 1.0 - t;
        } else {
            F = 1.0;
        }
        in.F = F;
        static_cast<Sand_Curve&>(c) = Sand_Curve_At(in);
        return c;
    }

    // A modulus that is not a number stops the run: runtime error 31 on the
    // curve, 32 on the initial line.
    bool Check_Modulus(int32_t i, const Curve& c, double yr, double es) {
        if (!std::isnan(es)) return true;
        const int n = yr < c.Small_Deflection() ? 32 : 31;
        const auto& lbl = Unit_Labels;
        Out_Line depth_line = Line_For(Unit::Report);
        depth_line.A("node number " + Format_I(i, 0))
            .A(n == 31 ? ". Depth of node below pile head = " : ". Nodal depth below pile head = ")
            .F(PY_Report_Depth(c.x), 0, 3)
            .A(" " + PY_Label(Is_US() ? lbl.Lbl_Depth : lbl.Lbl_Length));
        std::vector<std::string> details = {
            "The computed value of soil modulus computed in Reese Sand is not-a-number for ", depth_line.Str(), "",
            "This problem is usually due to a required soil property being left equal to zero ",
            "or the combined effect of pile batter and ground slope exceeding the friction ",
            "angle of one of the sand layers.", ""};
        for (auto& line : Sand_Slope_Lines(c.l, c.phi_d)) details.push_back(std::move(line));
        Raise_Error({.kind = Error_Kind::Runtime,
                     .n = n,
                     .details = details,
                     .blank_lines_before = 0,
                     .units = Error_Units::Report});
        return false;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const auto& lbl = Unit_Labels;
        const auto& geo = Pile_Geometry_Data;
        const bool us = Is_US();
        const std::string depth = PY_Label(lbl.Lbl_Depth);
        const std::string line_load = PY_Label(lbl.Lbl_Line_Load);
        const std::string length = PY_Label(lbl.Lbl_Length);
        h.Text("").Text("");
        h.Text(c.in.cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                           : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
        h.Text("");
        h.Integer("Soil Layer Number", l, 12);
        h.Depth_Lines(l, s.x, s.zg);
        h.Value("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(c.in.z), 12, 3, depth);
        h.Value("Ground slope angle", geo.GroundSlope * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Pile batter angle", geo.PileBatter * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Effective slope angle", geo.EffectiveSlope * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Pile Diameter", us ? s.b : s.b * Mm_Per_M, 12, 3, PY_Label(us ? lbl.Lbl_Length : lbl.Lbl_Dimension));
        h.Value("Angle of Friction", c.phi_d, 12, 3, "degrees");
        h.Value("Average Effective Unit Weight", us ? c.in.gamma * Cu_In_Per_Cu_Ft : c.in.gamma, 12, 3,
                PY_Label(lbl.Lbl_Unit_Weight));
        h.Value("k_py", c.in.k, 12, 3, PY_Label(lbl.Lbl_Subgrade_Modulus));
        h.Value("K active", c.Ka, 12, 3, "");
        h.Value("K passive", c.Kp, 12, 3, "");
        h.Value("K0", SandK0, 12, 3, "");
        h.Value("Pst", c.pst, 12, 3, line_load);
        h.Value("Psd", c.psd, 12, 3, line_load);
        h.Value(c.psd > c.pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", c.ps, 12, 3, line_load);
        h.Value(c.in.cyclic ? "A (cyclic)" : "A (static)", c.A, 12, 4, "");
        h.Value(c.in.cyclic ? "B (cyclic)" : "B (static)", c.B, 12, 4, "");
        h.Value("C = Pm/(Ym^(1/n))", c.C, 12, 4, "");
        h.Value("n = Pm/(m Ym)", c.n, 12, 4, "");
        h.Value("m = (Pu-Pm)/(Yu-Ym)", c.m, 12, 4, "");
        h.Value("Yk = [c/(kx)]^(n/(n-1))", c.yk, 12, 4, length);
        h.Value("Pk", c.pk, 12, 3, line_load);
        h.Value("Ym = b/60", c.ym, 12, 4, length);
        h.Value("Pm = B ps", c.pm, 12, 3, line_load);
        h.Value("Yu = 3b/80", c.yu, 12, 4, length);
        h.Value("Pu = A Ps", c.pu, 12, 3, line_load);
        h.Value("Maximum Es value", c.kz, 12, 3, line_load + PY_Label(lbl.Lbl_Slash) + length);
        h.Value("p-multiplier", s.pm, 12, 5, "");
        h.Value("y-multiplier", s.ym, 12, 5, "");
        h.Text("");
        if (Soil_Layer_Data.Num_Rock_Layers_Above != 0) {
            h.Text("This layer is below one or more layers of rock. In this case, the layering ")
                .Text("correction is not used and the true depth below the ground surface is used ")
                .Text("when computing the p-y curve. ")
                .Text("");
        } else {
            h.Text("This p-y curve is computed using the equivalent depth.").Text("");
        }
        switch (c.shape) {
            case 1: h.Text("This curve has the normal shape where Yk < Ym < Yu."); break;
            case 2: h.Text("This curve has a tri-linear shape because Ym < Yk < Yu."); break;
            case 3: h.Text("This curve has a bi-linear shape because Ym < Yu < Yk."); break;
            default: break;
        }
    }

    PY_Curve_Values Report_Deflections(const Curve& c) { return Reese_Report_Deflections(c); }

    // Where the initial line cuts the curve, its last two points sit on pu:
    // where the line meets pu and just beyond yu.
    void Report_Points(const PY_Station& s, const Curve& c, PY_Curve_Values& ys, PY_Curve_Values& ps) {
        ys = Reese_Report_Deflections(c);
        for (std::size_t j = 0; j < ys.size(); ++j) {
            double& y = ys[j];
            double p = c.p(y);
            if (c.kz * y < c.Unlimited(y)) {
                if (j == 15) {
                    y = c.pu / c.kz;
                    p = c.pu;
                } else if (j == 16) {
                    y = 1.025 * c.yu;
                    p = c.pu;
                }
            }
            ps[j] = s.pm * p;
            y *= s.ym;
        }
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Reese_Labels; }

    void Notes(int32_t, const PY_Station&, const Curve& c, PY_Heading& h) {
        h.Text("");
        if (c.default_k) h.Text("The above p-y curve was computed using internal default values of k.").Text("");
    }
};

}  // namespace

void Compute_PY_Sand(int32_t l) {
    Sand_Model model;
    Run_PY_Node_Loop(l, model);
}

}  // namespace torvi
