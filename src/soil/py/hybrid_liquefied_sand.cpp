// Hybrid p-y curves for liquefied sand after Franke and Rollins (2013),
// "Simplified hybrid p-y spring model for liquefied soils" (J. Geotech.
// Geoenviron. Eng. 139(4)): the lower of the dilative curve of Rollins et al.
// (2005), p = Pd A (B y)^C (y in mm, p in kN/m), and a Matlock (1970)
// soft-clay curve on the residual shear strength of the liquefied sand, with
// the residual strength from the corrected blow count after Olson and Stark
// (2002) and epsilon-50 from the blow count when not given.
// Inputs: (N1)60-cs; residual strength in psi (US customary, after the input
// conversion) or kPa (SI); epsilon-50; unit weight in pci or kN/m3. The
// curve is worked in SI (m, mm, kN/m, kPa) and returned in the run's units.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py/rollins_power_law.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr double inch_to_m = 0.0254;
constexpr double kN_per_m_to_lb_per_in = 5.710146660845636;
constexpr double kN_per_m_to_lb_per_in_report = 5.71014666084564;
constexpr double pci_to_kN_per_m3 = 271.4471312;
constexpr double kN_per_m3_to_pcf = 6.36588050287927;
constexpr double kPa_to_psf = 20.8854351212083;

// Residual strength (psf) of the cubic at (N1)60-cs = 16, its upper end.
constexpr double Sr_psi_Above_16 = 5.15614817361111;
constexpr double Sr_kPa_Above_16 = 35.55038871304321;

// Which curve governs where (the report's notes).
enum Shape_Case : int { Case_None = 0, Case_Dilative = 1, Case_Dilative_Then_Residual = 2,
                        Case_Dilative_To_Residual_Plateau = 3, Case_Two_Crossings = 4, Case_Dilative_Only = 5 };

struct Hybrid_Curve {
    double pu_r, y50, yu_r;  // residual curve
    double PdA, B, C, pu_d, yu_d;  // dilative curve

    double Dilative(double y) const { return PdA * std::pow(1000.0 * B * y, C); }
    double Residual(double y) const { return y50 > 0.0 ? 0.5 * pu_r * std::cbrt(y / y50) : pu_r; }
    // p (kN/m) at y (m): the lower of the two curves, each with its plateau.
    double p(double y) const {
        const double dil = y <= yu_d ? Dilative(y) : pu_d;
        const double res = y <= yu_r ? Residual(y) : pu_r;
        return std::min(dil, res);
    }
};

// Residual shear strength from (N1)60-cs: psf, psi and kPa.
void Residual_Strength_From_N(double N, double& Sr_psi, double& Sr_kPa) {
    if (N > 16.0) {
        Sr_psi = Sr_psi_Above_16;
        Sr_kPa = Sr_kPa_Above_16;
        return;
    }
    const double Sr = N < 5.0 ? (N / 5.0) * 87.928907
                              : ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
    Sr_psi = Sr / 144.0;
    Sr_kPa = Sr / kPa_to_psf;
}

void Write_Case_Note(int shape, bool us) {
    switch (shape) {
        case Case_Dilative:
            Write_Block(Unit::Report, {"NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
                                       "because it underlies the residual stress curve."});
            break;
        case Case_Dilative_Then_Residual:
            Write_Block(Unit::Report, {"NOTE: The lower section of the p-y curve is defined by dilative curve for ",
                                       "liquefied sand and the upper section is defined by residual stress curve.",
                                       "The intersection point of the two curves is detailed above."});
            break;
        case Case_Dilative_To_Residual_Plateau:
            Write_Block(Unit::Report, {"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                                       us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                                          : "curve at a pile displacement less than 0.150 meters (150 mm).",
                                       "The intersection point of the two curves is detailed above."});
            break;
        case Case_Two_Crossings:
            Write_Block(Unit::Report,
                        {"NOTE: The dilative and residual stress curves used to compute this p-y curve ",
                         "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
                         "two curves. The first section of the p-y curve is defined by the dilative ",
                         "curve for liquefied sand, the middle section of the p-y curve is defined by ",
                         "the parabolic section of the residual strength curve, and the upper section ",
                         "of the p-y curve is defined by the peak strength of the dilative curve for ",
                         "liquefied sand. The intersection points of the two curves are detailed above."});
            break;
        default: break;
    }
}

}  // namespace

void Compute_PY_Hybrid_Liquefied_Sand(int32_t l) {
    if (Pile_Solution_State.i_pyFirst > Pile_Solution_State.i_pyLast) return;
    Run_Options.i_Units_USCS = 1;
    Run_Options.i_Units_SI = 2;
    const bool report = PY_Report_Mode();
    const bool us = PY_US_Units();
    const auto& P = Soil_Property_Profile;
    const auto& L = Soil_Layer_Data;
    const int32_t j1 = 2 * l - 1;
    const int32_t j2 = 2 * l;
    const PY_Plot_Labels labels{
        "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
        "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ", "",
        "): y(in), p(lb/in), hybrid model for liquefied sand", "): y(m), p(kN/m), hybrid model for liquefied sand"};
    const double to_m = us ? inch_to_m : 1.0;
    const double to_run = us ? kN_per_m_to_lb_per_in : 1.0;
    const double to_report = us ? kN_per_m_to_lb_per_in_report : 1.0;
    const std::string length_unit = PY_Label(Unit_Labels.Lbl_Length);
    const std::string load_unit = PY_Label(Unit_Labels.Lbl_Line_Load);

    // Working values of the layer: decided at the first index that sets them.
    std::array<double, NumPYCurvePoints> y_printed{};  // m
    int shape = Case_None;
    bool Sr_derived = false;
    bool eps50_given = false;
    double eps50_last_given = 0.0;

    for (int32_t i = Pile_Solution_State.i_pyFirst; i <= Pile_Solution_State.i_pyLast; ++i) {
        const auto [x, zg, b, pm, ym] = PY_Station_At(i);
        if (Error_Raised()) return;
        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;
        double eps50 = fn_Eps50_at_Depth_X(x);
        if (Error_Raised()) return;

        const double h = L.XLayerBottom(l) - L.XLayerTop(l);
        const double f = h > 0.0 ? (x - L.XLayerTop(l)) / h : 0.0;
        const double N = P.SPT_N_Profile(j1) + f * (P.SPT_N_Profile(j2) - P.SPT_N_Profile(j1));
        const double D = b * to_m;
        const double gamma_kN = us ? gamma * pci_to_kN_per_m3 : gamma;
        const double zg_m = zg * to_m;
        const double zeq = l == 1 ? zg_m : zg_m * gamma_kN / 10.0;

        // 1. Residual shear strength.
        double Sr_psi = 0.0, Sr_kPa = 0.0;
        if ((P.Residual_Strength_Profile(j1) <= 0.0 && P.Residual_Strength_Profile(j2) <= 0.0) || Sr_derived) {
            Sr_derived = true;
            Residual_Strength_From_N(N, Sr_psi, Sr_kPa);
        } else {
            const double Sr = P.Residual_Strength_Profile(j1) +
                              f * (P.Residual_Strength_Profile(j2) - P.Residual_Strength_Profile(j1));
            Sr_psi = us ? Sr : Sr * kPa_to_psf / 144.0;
            Sr_kPa = us ? Sr * 144.0 / kPa_to_psf : Sr;
        }

        // 2. Epsilon-50: given, or from the blow count; once given in the
        // layer, a later value of 0 or less keeps the last one given.
        if (eps50 > 0.0) {
            eps50_given = true;
            eps50_last_given = eps50;
        } else if (!eps50_given) {
            eps50 = std::max(0.0005, std::min(0.05, 0.1537 * std::exp(-0.229 * N)));
        } else {
            eps50 = eps50_last_given;
        }

        // 3, 4. Residual curve (Matlock form, J = 0.5).
        Hybrid_Curve c{};
        if (us) {
            const double sv = gamma * x;
            c.pu_r = std::min(9.0 * Sr_psi * b, (sv + 3.0 * Sr_psi + 0.5 * Sr_psi * x / b) * b) / kN_per_m_to_lb_per_in;
        } else {
            const double sv = gamma * x;
            c.pu_r = std::min(9.0 * D * Sr_kPa, (sv + 3.0 * Sr_kPa) * D + 0.5 * Sr_kPa * x);
        }
        c.y50 = 2.5 * D * eps50;
        c.yu_r = 8.0 * c.y50;

        // 5. Dilative curve.
        const Rollins_Coefficients r(zeq);
        const double Pd = D >= 0.3 ? 3.81 * std::log(D) + 5.6 : (D / 0.3) * 1.0128636155181834;
        c.PdA = Pd * r.A;
        c.B = r.B;
        c.C = r.C;
        c.pu_d = Pd * r.pu;
        c.yu_d = r.yu_mm / 1000.0;

        // 6. Where the unbounded curves cross.
        const double third = 1.0 / 3.0;
        const double y_x = std::exp(std::log(c.pu_r / (2.0 * std::pow(1000.0, c.C) * c.PdA * std::pow(c.B, c.C)) *
                                             std::pow(1.0 / c.y50, third)) /
                                    (c.C - third));
        const double p_x = c.Dilative(y_x);

        // 7, 8. The shape case.
        const bool T1 = c.yu_d < c.yu_r;
        const bool T2 = c.pu_r < c.pu_d;
        const bool T3 = c.yu_d < y_x;
        int selected = Case_None;
        if (!T2 && T3) selected = Case_Dilative;
        if (T1 && T2 && !T3) selected = Case_Dilative_Then_Residual;
        if (!T1 && T2 && T3) selected = Case_Dilative_To_Residual_Plateau;
        if (T1 && !T2 && !T3) selected = Case_Two_Crossings;
        if (!T1 && !T2 && T3) selected = Case_Dilative_Only;
        if (selected == Case_None && !T1 && !T2) {
            // The residual plateau comes first and is not the lower: the
            // dilative curve stays below up to its own plateau.
            selected = Case_Dilative;
        } else if (selected == Case_None && !T1 && T2) {
            // The residual plateau comes first and is the lower: the curves
            // cross on the residual parabola, or the dilative curve meets the
            // residual plateau.
            selected = y_x <= c.yu_r ? Case_Dilative_Then_Residual : Case_Dilative_To_Residual_Plateau;
        }
        if (selected != Case_None) shape = selected;
        const double y3 = std::exp(std::log(c.pu_r / (c.PdA * std::pow(c.B, c.C))) / c.C) / 1000.0;
        const double y4 = c.y50 > 0.0 && c.pu_r > 0.0 ? c.y50 * std::pow(2.0 * c.pu_d / c.pu_r, 3.0) : 0.0;

        if (!report) {
            const double yr = PY_Relative_Deflection(i, ym, true);
            Pile_Node_Data.EsNode(i) = yr > 0.0 ? (pm / ym) * c.p(yr * to_m) * to_run / yr : 0.0;
            Store_PY_Load_Term(i);
            continue;
        }

        // 10. Printed deflections (m).
        auto spread = [&](double y_end) {
            for (int k = 1; k <= 16; ++k) y_printed[static_cast<std::size_t>(k - 1)] = (k - 1) * y_end / 15.0;
            y_printed[16] = 1.5 * y_end;
        };
        switch (shape) {
            case Case_Dilative:
            case Case_Dilative_Only: spread(c.yu_d); break;
            case Case_Dilative_To_Residual_Plateau: spread(y3); break;
            case Case_Dilative_Then_Residual: {
                // Points on the dilative part in proportion to its share of
                // pu_r; at least one point before the crossing and one after.
                const int n = std::clamp(static_cast<int>(std::trunc(17.0 * p_x / c.pu_r)) - 1, 2, 15);
                y_printed[0] = 0.0;
                for (int k = 2; k <= n; ++k) y_printed[static_cast<std::size_t>(k - 1)] = (k - 1) * y_x / (n - 1);
                for (int j = 1; j <= 15 - n; ++j)
                    y_printed[static_cast<std::size_t>(n + j - 1)] = y_x + j * (c.yu_r - y_x) / (16 - n);
                y_printed[15] = std::max(c.yu_d, c.yu_r);
                y_printed[16] = 1.5 * y_printed[15];
                break;
            }
            case Case_Two_Crossings:
                for (int k = 1; k <= 9; ++k) y_printed[static_cast<std::size_t>(k - 1)] = (k - 1) * y_x / 8.0;
                for (int j = 1; j <= 6; ++j) y_printed[static_cast<std::size_t>(9 + j - 1)] = y_x + j * (y4 - y_x) / 7.0;
                y_printed[15] = y4;
                y_printed[16] = 1.5 * y4;
                break;
            default: break;  // no case yet: the points keep their values
        }

        Write_Empty_Lines(Unit::Report, 2);
        Write_Line(Unit::Report, "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
        Write_Line(Unit::Report, std::string(60, '-'));
        Write_Line(Unit::Report, "");
        Write_PY_Depth_Lines(l, x, zg);
        if (l > 1) Write_PY_Field_Line("Normalized depth below ground surface in meters", PY_F_Field(zeq, 12, 3), "m");
        Write_PY_Pile_Diameter_Line(b, "Pile Diameter");
        Write_PY_Field_Line("Pile Diameter in meters ", PY_F_Field(D, 12, 3), "m");
        if (us) {
            Write_PY_Field_Line("Average Effective Unit Weight", PY_F_Field(gamma_kN * kN_per_m3_to_pcf / 1728.0, 12, 5),
                                "pci");
            Write_PY_Field_Line("Average Effective Unit Weight", PY_F_Field(gamma_kN * kN_per_m3_to_pcf, 12, 3), "pcf");
        } else {
            Write_PY_Field_Line("Average Effective Unit Weight", PY_F_Field(gamma_kN, 12, 5),
                                PY_Label(Unit_Labels.Lbl_Subgrade_Modulus));
        }
        if (Sr_derived) {
            Write_PY_Field_Line("Input value for SPT blowcount (N1)60-cs", PY_F_Field(N, 12, 1),
                                us ? "bl/ft" : "bl/0.3 m");
            Write_PY_Field_Line("Computed value for residual shear strength",
                                PY_F_Field(us ? Sr_psi * 144.0 : Sr_kPa, 12, 4), us ? "psf" : "kPa");
        }
        Write_PY_Field_Line(eps50_given ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                            PY_F_Field(eps50, 12, 4));
        Write_PY_Field_Line("A Coefficient ", r.A <= 0.0001 ? PY_ES_Field(r.A, 12, 5) : PY_F_Field(r.A, 12, 6));
        Write_PY_Field_Line("B Coefficient ", PY_F_Field(r.B, 12, 6));
        Write_PY_Field_Line("C Coefficient ", PY_F_Field(r.C, 12, 6));
        Write_PY_Field_Line("Diameter Factor Pd", PY_F_Field(Pd, 12, 6));
        auto length_field = [&](double y_m) { return PY_F_Field(y_m / to_m, 12, 5); };
        auto load_field = [&](double p_kN) { return PY_F_Field(p_kN * to_report, 12, 3); };
        Write_PY_Field_Line("Y50 on Residual Curve", length_field(c.y50), length_unit);
        Write_PY_Field_Line("Yu on Residual Curve", length_field(c.yu_r), length_unit);
        Write_PY_Field_Line("Pu on Residual Curve", load_field(c.pu_r), load_unit);
        Write_PY_Field_Line("Yu on Dilative Curve ", length_field(c.yu_d), length_unit);
        Write_PY_Field_Line("Pu on Dilative Curve", load_field(c.pu_d), load_unit);
        const std::string crossings = "Number of intersection points between curves";
        switch (shape) {
            case Case_Dilative:
            case Case_Dilative_Only: Write_PY_Field_Line(crossings, Format_I(0, 12)); break;
            case Case_Dilative_Then_Residual:
                Write_PY_Field_Line(crossings, Format_I(1, 12));
                Write_PY_Field_Line("Intersection point y_i ", length_field(y_x), length_unit);
                Write_PY_Field_Line("Intersection point p_i ", load_field(p_x), load_unit);
                break;
            case Case_Dilative_To_Residual_Plateau:
                Write_PY_Field_Line(crossings, Format_I(1, 12));
                Write_PY_Field_Line("Intersection point y_i ", length_field(y3), length_unit);
                Write_PY_Field_Line("Intersection point p_i ", load_field(c.pu_r), load_unit);
                break;
            case Case_Two_Crossings:
                Write_PY_Field_Line(crossings, Format_I(2, 12));
                Write_PY_Field_Line("First intersection point y_1i ", length_field(y_x), length_unit);
                Write_PY_Field_Line("First intersection point p_1i ", load_field(p_x), load_unit);
                Write_PY_Field_Line("Second intersection point y_2i ", length_field(y4), length_unit);
                Write_PY_Field_Line("Second intersection point p_2i ", load_field(c.pu_d), load_unit);
                break;
            default: break;
        }
        Write_PY_Field_Line("Upper limit for Pu", load_field(c.pu_d), load_unit);
        Write_PY_Field_Line("p-multiplier", PY_F_Field(pm, 12, 5));
        Write_PY_Field_Line("y-multiplier", PY_F_Field(ym, 12, 5));
        Write_Line(Unit::Report, "");
        if (l > 1) {
            Write_Line(Unit::Report,
                       "The depth of the p-y curve was normalized to the initial vertical stress divided ");
            if (us) {
                Write_Line(Unit::Report, "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
                Write_Line(Unit::Report, "");
            } else {
                Write_Line(Unit::Report, "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
            }
        }
        if (zeq > 6.0) {
            Write_Line(Unit::Report, "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
            if (us) {
                Write_Line(Unit::Report, "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
                Write_Line(Unit::Report, "");
            } else {
                Write_Line(Unit::Report, "of 6.0 meters recommended by Rollins, et al. (2005)");
            }
        }

        PY_Curve_Values y{}, p{};
        for (std::size_t k = 0; k < y.size(); ++k) {
            y[k] = ym * y_printed[k] / to_m;
            p[k] = pm * c.p(y_printed[k]) * to_run;
        }
        Write_PY_Curve(i, labels, y, p);
        Write_Line(Unit::Report, "");
    }
    if (report) Write_Case_Note(shape, us);
}

}  // namespace torvi
