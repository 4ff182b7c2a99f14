// Sand p-y curves after Reese, Cox and Koop (1974), "Analysis of laterally
// loaded piles in sand", OTC 2080: wedge and flow-around ultimate resistance,
// empirical factors A and B, and a curve of an initial line k z, a parabola,
// a straight line and a flat end; static and cyclic loading, with the slope
// correction for sloping ground.
// Inputs in internal units: depths and widths in in (m), effective unit weight
// in pci (kN/m3), friction angle in degrees, k in pci (kN/m3).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py/sand_factors.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double QuarterPi = 0.7853981633974483;
constexpr double DegPerRad = 180.0 / Pi;

bool Is_US() { return Run_Options.IUNITS != 2; }

// The curve of one depth, step by step as the criteria build it.
struct Reese_Curve {
    double kz = 0.0;  // initial modulus k zg
    double yu = 0.0, ym = 0.0, pu = 0.0, pm = 0.0;
    double m = 0.0, n = 0.0, C = 0.0, yk = 0.0, pk = 0.0;
    int shape = 0;

    // p before the limit of the initial line.
    double Unlimited(double y) const {
        if (y > ym) return y > yu ? pu : pm + m * (y - ym);
        if (y < ym && y <= yk) return kz * y;
        return n == 0.0 ? 0.0 : C * std::pow(y, 1.0 / n);
    }
    double p(double y) const { return std::min(Unlimited(y), kz * y); }
};

Reese_Curve Build_Curve(double ps, double A, double B, double b, double kz, double zg) {
    Reese_Curve c;
    c.kz = kz;
    c.yu = 3.0 * b / 80.0;
    c.ym = b / 60.0;
    c.pu = A * ps;
    c.pm = B * ps;
    c.m = (c.pu - c.pm) / (c.yu - c.ym);
    if (zg != 0.0) {
        c.n = c.pm / (c.m * c.ym);
        c.C = c.pm / std::pow(c.ym, 1.0 / c.n);
        c.yk = std::pow(c.C / kz, c.n / (c.n - 1.0));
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

// The 17 report deflections of a curve, before the y-multiplier.
PY_Curve_Values Report_Deflections(const Reese_Curve& c, double b) {
    PY_Curve_Values y{};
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

void Write_Input_Error_8() {
    Write_Block(Unit::Messages,
                {"**** Input Data Error No. 8 ****", "", "An error was detected in the input data for friction angle.",
                 "Problem:  Zero was input for the friction angle for a sand when computing ",
                 "          a p-y curve using the Reese et al. criteria.", "",
                 "Solution: Check values of soil strength values and revise the input data.", ""});
    Record_Input_Error(8);
}

void Write_Warning_302() {
    Write_Block(Unit::Messages, {"", "**** Warning ****", "",
                                 "An unreasonable value for friction angle was input for a Reese sand layer. ",
                                 "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                                 "The input data should be checked for correctness.", "",
                                 "The input value for friction angle was used in computations.", ""});
    Register_Warning(-302);
}

void Write_Input_Error_9(int32_t l, double phi_d) {
    const std::string layer = Format_I(l, 0);
    const auto block = {std::string("**** Input Data Error No. 9 ****"),
                        std::string(""),
                        std::string("An error was found in the input data when computing a p-y curve using the "),
                        "Reese sand criteria for layer " + layer + ".",
                        std::string(""),
                        std::string("Problem:  The angle of the ground slope can not be greater than the "),
                        std::string("          friction angle of the sand because the slope would be unstable."),
                        std::string(""),
                        std::string("Solution: Set the value for slope angle to be less than the angle of friction."),
                        std::string("")};
    for (Unit u : {Unit::Messages, Unit::Report})
        Write_Block(u, block);
    const double slope_d = Pile_Geometry_Data.GroundSlope * DegPerRad;
    if (slope_d > phi_d) {
        for (Unit u : {Unit::Report, Unit::Messages}) {
            Write_Line(u, Line_For(u)
                              .A("In this case, the ground slope angle for layer " + layer + " is ")
                              .F(slope_d, 0, 2)
                              .A(" degrees "));
            Write_Line(
                u, Line_For(u).A("and is greater than the sand's friction angle of ").F(phi_d, 0, 2).A(" degrees. "));
            Write_Line(u, "");
            Write_Line(u, "The friction angle of this sand must be higher than the ground slope angle.");
        }
    }
    Record_Input_Error(9);
}

void Write_Runtime_Error_31_32(int n, int32_t i, int32_t l, double x, double phi_d) {
    const auto& lbl = Unit_Labels;
    Out_Line depth_line = Line_For(Unit::Report);
    depth_line.A("node number " + Format_I(i, 0))
        .A(n == 31 ? ". Depth of node below pile head = " : ". Nodal depth below pile head = ")
        .F(PY_Report_Depth(x), 0, 3)
        .A(" " + PY_Label(Is_US() ? lbl.Lbl_Depth : lbl.Lbl_Length));
    Write_Block(Unit::Report,
                {"**** Runtime Error No. " + std::to_string(n) + " ****", "",
                 "The computed value of soil modulus computed in Reese Sand is not-a-number for ", depth_line.Str(), "",
                 "This problem is usually due to a required soil property being left equal to zero ",
                 "or the combined effect of pile batter and ground slope exceeding the friction ",
                 "angle of one of the sand layers.", ""});
    for (const auto& line : Sand_Slope_Lines(l, phi_d)) Write_Line(Unit::Report, line);
    Run_Status.i_Error_Code = Runtime_Error_Base + n;
}

const PY_Plot_Labels Reese_Labels{"Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
                                  "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ", "sand"};

}  // namespace

// ---------------------------------------------------------------------------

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
    if (units == 3) {
        const auto block = {std::string(""),
                            std::string(""),
                            std::string("**** Runtime Error No. 13 ****"),
                            std::string(""),
                            std::string("Problem:  Generic units have been selected for use in computations in"),
                            std::string("combination with default values of k for a layer classified as API sand"),
                            std::string("criteria. This combination of data cannot be used because Torvi cannot"),
                            std::string("compute default values of subgrade modulus in generic units."),
                            std::string(""),
                            std::string("Solution:  You must select either US customary for SI units for the"),
                            std::string("units of computation to use a default value for subgrade subgrade modulus"),
                            std::string("for the API sand criteria or enter an appropriate proper value by entering"),
                            std::string("a non-zero for k.")};
        for (Unit u : {Unit::Report, Unit::Messages})
            Write_Block(u, block);
        Record_Runtime_Error(13);
        return 0.0;
    }
    if (units != 1 && units != 2) return 0.0;
    const double phi_d = phi * DegPerRad;
    const bool dry = units == 1 ? gamma > 0.045 : gamma > 12.225;
    double k_pci = 0.0;
    if (phi_d < 27.6423) {
        k_pci = (dry ? 10.206780684071944 : 10.206825192482938) * phi_d / 27.6423;
    } else if (phi_d <= 45.0) {
        k_pci = dry ? (0.4168 * phi_d - 8.1254) * phi_d - 83.664
                    : ((0.0166 * phi_d - 1.55262) * phi_d + 58.42955) * phi_d - 769.18353;
    } else {
        if (units == 2) return dry ? 107143.7141024514 : 62097.79992075618;
        k_pci = dry ? 394.71299999999997 : 228.76571999999987;
    }
    return units == 2 ? k_pci * 271.4471378 : k_pci;
}

Sand_Coefficients Sand_Coefficients_For(double phi, double beta_s) {
    Sand_Coefficients s{};
    s.phi = phi;
    s.alpha = phi / 2.0;
    s.beta = QuarterPi + phi / 2.0;
    s.Ka = std::pow(std::tan(QuarterPi - phi / 2.0), 2);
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
    const double slope_d = Pile_Geometry_Data.GroundSlope * DegPerRad;
    if (slope_d <= phi_d) return {};
    const Unit u = Unit::Report;
    return {Line_For(u).A("In this case, for layer " + Format_I(l, 0) + " the ground slope angle is ").F(slope_d, 0, 2).A(" degrees ").Str(),
            Line_For(u).A("and is greater than the friction angle of ").F(phi_d, 0, 2).A(" degrees. ").Str(),
            "",
            "The friction angle of this soil must be higher than the ground slope angle in order to run."};
}

// ---------------------------------------------------------------------------

void Compute_PY_Sand(int32_t l) {
    const auto& st = Pile_Solution_State;
    if (st.i_pyFirst > st.i_pyLast) return;
    const bool report = PY_Report_Mode();
    const bool cyclic = Is_True(Run_Options.ib_LoadingCyclic);
    const auto& geo = Pile_Geometry_Data;
    const auto& lbl = Unit_Labels;
    const double s_eff = geo.EffectiveSlope;
    const double beta_s = std::fabs(s_eff);
    double F = 0.0;  // a deflection exactly at the threshold keeps the previous factor

    for (int32_t i = st.i_pyFirst; i <= st.i_pyLast; ++i) {
        const auto [x, zg, b, pmult, ymult] = PY_Station_At(i);
        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;
        const double phi_d = fn_Phi_at_Depth_X(x);
        if (Error_Raised()) return;
        const double phi = phi_d * Pi / 180.0;

        if (phi < 1e-10) {
            Write_Input_Error_8();
            return;
        }
        if (phi_d < 20.0 || phi_d > 48.0) Write_Warning_302();
        if (std::pow(std::cos(beta_s), 2) - std::pow(std::cos(phi), 2) < 1e-10) {
            Write_Input_Error_9(l, phi_d);
            return;
        }

        const bool default_k = Soil_Layer_Data.Subgrade_k_Top(l) <= 0.0;
        double k = Sand_Layer_k(l, x);
        // A unit system without a default leaves k at 0; the caller stops on the code.
        if (default_k) k = fn_Default_k_Sand(phi, gamma, Run_Options.IUNITS);
        const double kz = k * zg;

        const double z = Layered_Equivalent_Depth(l, x);
        const Sand_Coefficients sc = Sand_Coefficients_For(phi, beta_s);
        double pst = Sand_Wedge_Resistance(sc, gamma, zg, z, b, 0.0, 1.0);
        if (beta_s > 1e-15) {
            const double t = std::tan(beta_s) * std::tan(sc.beta);
            const double y = PY_Signed_Deflection(i, x);
            const int dy = y > 1.0E-14 ? 1 : (y < 1.0E-14 ? -1 : 0);
            const int ds = s_eff > 1.0E-14 ? 1 : (s_eff < 1.0E-14 ? -1 : 0);
            if (dy != 0 && ds != 0) F = dy == ds ? 1.0 + t : 1.0 - t;
            if (F > 1e-20) pst = Sand_Wedge_Resistance(sc, gamma, zg, z, b, t, F);
        } else {
            F = 1.0;
        }
        const double psd = Sand_Flow_Resistance(sc, gamma, zg, b);
        if (F <= 1e-10 && beta_s > 1e-10) pst = psd;
        const double ps = std::min(pst, psd);

        const double A =
            fn_Table10_Interpolate(z, b, cyclic ? SandACyclicTable : SandAStaticTable, SandDepthRatioTable);
        const double B =
            fn_Table10_Interpolate(z, b, cyclic ? SandBCyclicTable : SandBStaticTable, SandDepthRatioTable);
        const Reese_Curve c = Build_Curve(ps, A, B, b, kz, zg);

        if (!report) {
            auto& es = Pile_Node_Data.EsNode(i);
            const double yr = PY_Relative_Deflection(i, ymult, true);
            const bool limiting = yr < LimitingDeflection;
            es = limiting ? kz : pmult * c.p(yr) / (ymult * yr);
            if (std::isnan(es)) {
                Write_Runtime_Error_31_32(limiting ? 32 : 31, i, l, x, phi_d);
                return;
            }
            Store_PY_Load_Term(i);
            continue;
        }

        // Report mode.
        const bool us = Is_US();
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, cyclic
                                     ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                                     : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
        Write_Line(Unit::Report, "");
        const std::string depth = PY_Label(lbl.Lbl_Depth);
        Write_PY_Integer_Line("Soil Layer Number", l, 12);
        Write_PY_Value_Line("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                            PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, depth);
        Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Depth(x), 12, 3, depth);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Depth(zg), 12, 3, depth);
        Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(z), 12, 3, depth);
        Write_PY_Value_Line("Ground slope angle", geo.GroundSlope * DegPerRad, 12, 3, "degrees");
        Write_PY_Value_Line("Pile batter angle", geo.PileBatter * DegPerRad, 12, 3, "degrees");
        Write_PY_Value_Line("Effective slope angle", geo.EffectiveSlope * DegPerRad, 12, 3, "degrees");
        Write_PY_Value_Line("Pile Diameter", us ? b : b * 1000.0, 12, 3,
                            PY_Label(us ? lbl.Lbl_Length : lbl.Lbl_Dimension));
        Write_PY_Value_Line("Angle of Friction", phi_d, 12, 3, "degrees");
        Write_PY_Value_Line("Average Effective Unit Weight", us ? gamma * 1728.0 : gamma, 12, 3,
                            PY_Label(lbl.Lbl_Unit_Weight));
        Write_PY_Value_Line("k_py", k, 12, 3, PY_Label(lbl.Lbl_Subgrade_Modulus));
        Write_PY_Value_Line("K active", sc.Ka, 12, 3, "");
        Write_PY_Value_Line("K passive", sc.Kp, 12, 3, "");
        Write_PY_Value_Line("K0", SandK0, 12, 3, "");
        const std::string line_load = PY_Label(lbl.Lbl_Line_Load);
        const std::string length = PY_Label(lbl.Lbl_Length);
        Write_PY_Value_Line("Pst", pst, 12, 3, line_load);
        Write_PY_Value_Line("Psd", psd, 12, 3, line_load);
        Write_PY_Value_Line(psd > pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", ps, 12, 3,
                            line_load);
        Write_PY_Value_Line(cyclic ? "A (cyclic)" : "A (static)", A, 12, 4, "");
        Write_PY_Value_Line(cyclic ? "B (cyclic)" : "B (static)", B, 12, 4, "");
        Write_PY_Value_Line("C = Pm/(Ym^(1/n))", c.C, 12, 4, "");
        Write_PY_Value_Line("n = Pm/(m Ym)", c.n, 12, 4, "");
        Write_PY_Value_Line("m = (Pu-Pm)/(Yu-Ym)", c.m, 12, 4, "");
        Write_PY_Value_Line("Yk = [c/(kx)]^(n/(n-1))", c.yk, 12, 4, length);
        Write_PY_Value_Line("Pk", c.pk, 12, 3, line_load);
        Write_PY_Value_Line("Ym = b/60", c.ym, 12, 4, length);
        Write_PY_Value_Line("Pm = B ps", c.pm, 12, 3, line_load);
        Write_PY_Value_Line("Yu = 3b/80", c.yu, 12, 4, length);
        Write_PY_Value_Line("Pu = A Ps", c.pu, 12, 3, line_load);
        Write_PY_Value_Line("Maximum Es value", kz, 12, 3, line_load + PY_Label(lbl.Lbl_Slash) + length);
        Write_PY_Value_Line("p-multiplier", pmult, 12, 5, "");
        Write_PY_Value_Line("y-multiplier", ymult, 12, 5, "");
        Write_Line(Unit::Report, "");
        if (Soil_Layer_Data.Num_Rock_Layers_Above != 0) {
            Write_Block(Unit::Report, {"This layer is below one or more layers of rock. In this case, the layering ",
                                       "correction is not used and the true depth below the ground surface is used ",
                                       "when computing the p-y curve. ", ""});
        } else {
            Write_Block(Unit::Report, {"This p-y curve is computed using the equivalent depth.", ""});
        }
        switch (c.shape) {
            case 1: Write_Line(Unit::Report, "This curve has the normal shape where Yk < Ym < Yu."); break;
            case 2: Write_Line(Unit::Report, "This curve has a tri-linear shape because Ym < Yk < Yu."); break;
            case 3: Write_Line(Unit::Report, "This curve has a bi-linear shape because Ym < Yu < Yk."); break;
            default: break;
        }

        PY_Curve_Values ys = Report_Deflections(c, b);
        PY_Curve_Values ps_out{};
        for (int j = 1; j <= NumPYCurvePoints; ++j) {
            auto& y = ys[static_cast<std::size_t>(j - 1)];
            double p = c.p(y);
            if (kz * y < c.Unlimited(y)) {
                // The initial line cuts the curve: its last points sit on pu.
                if (j == 16) {
                    y = c.pu / kz;
                    p = c.pu;
                } else if (j == 17) {
                    y = 1.025 * c.yu;
                    p = c.pu;
                }
            }
            ps_out[static_cast<std::size_t>(j - 1)] = pmult * p;
            y *= ymult;
        }
        Write_PY_Curve(i, Reese_Labels, ys, ps_out);
        if (default_k) {
            Write_Block(Unit::Report, {"", "The above p-y curve was computed using internal default values of k.", ""});
        } else {
            Write_Line(Unit::Report, "");
        }
    }
}

}  // namespace torvi
