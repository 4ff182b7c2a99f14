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
#include "soil/py/hybrid_liquefied_sand.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/cube_root.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

// Widths from this one on take the logarithmic diameter factor, m.
constexpr double Pd_Width = 0.3;
double Pd_Log(double D) { return 3.81 * std::log(D) + 5.6; }

// Olson and Stark's fit holds from 5 to 16; below 5 the line to the origin
// through its value at 5 (87.928907 psf, to the fit's figures), above 16 its
// value at 16.
constexpr double Sr_Fit_Low = 5.0;
constexpr double Sr_Fit_High = 16.0;
constexpr double Sr_psf_At_Fit_Low = 87.928907;

}  // namespace

double Hybrid_Residual_Strength_psf(double N) {
    if (N < Sr_Fit_Low) return (N / Sr_Fit_Low) * Sr_psf_At_Fit_Low;
    const double n = std::min(N, Sr_Fit_High);
    return ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
}

double Hybrid_Liquefied_Sand_Curve::Dilative_SI(double y_m) const { return PdA * std::pow(Mm_Per_M * B * y_m, C); }

double Hybrid_Liquefied_Sand_Curve::Residual_SI(double y_m) const {
    return y50 > 0.0 ? 0.5 * pu_r * Cube_Root(y_m / y50) : pu_r;
}

double Hybrid_Liquefied_Sand_Curve::p_SI(double y_m) const {
    const double dil = y_m <= yu_d ? Dilative_SI(y_m) : pu_d;
    const double res = y_m <= yu_r ? Residual_SI(y_m) : pu_r;
    return std::min(dil, res);
}

double Hybrid_Liquefied_Sand_Curve::Pu() const { return std::min(pu_d, pu_r) * to_run; }

int Hybrid_Liquefied_Sand_Curve::Dilative_Points() const {
    // No residual strength: the curves cross at the origin.
    const double share = pu_r > 0.0 ? p_x / pu_r : 0.0;
    return std::clamp(static_cast<int>(std::trunc(17.0 * share)) - 1, 2, 15);
}

void Hybrid_Liquefied_Sand_Curve::Printed_Deflections(Hybrid_Shape s, PY_Curve_Values& y) const {
    auto spread = [&](double y_end) {
        for (int k = 1; k <= 16; ++k) y[static_cast<std::size_t>(k - 1)] = (k - 1) * y_end / 15.0;
        y[16] = 1.5 * y_end;
    };
    switch (s) {
        case Hybrid_Shape::Dilative:
        case Hybrid_Shape::Dilative_Only: spread(yu_d); break;
        case Hybrid_Shape::Dilative_To_Residual_Plateau: spread(y3); break;
        case Hybrid_Shape::Dilative_Then_Residual: {
            // At least one point before the crossing and one after.
            const int n = Dilative_Points();
            y[0] = 0.0;
            for (int k = 2; k <= n; ++k) y[static_cast<std::size_t>(k - 1)] = (k - 1) * y_x / (n - 1);
            for (int j = 1; j <= 15 - n; ++j) y[static_cast<std::size_t>(n + j - 1)] = y_x + j * (yu_r - y_x) / (16 - n);
            y[15] = std::max(yu_d, yu_r);
            y[16] = 1.5 * y[15];
            break;
        }
        case Hybrid_Shape::Two_Crossings:
            for (int k = 1; k <= 9; ++k) y[static_cast<std::size_t>(k - 1)] = (k - 1) * y_x / 8.0;
            for (int j = 1; j <= 6; ++j) y[static_cast<std::size_t>(9 + j - 1)] = y_x + j * (y4 - y_x) / 7.0;
            y[15] = y4;
            y[16] = 1.5 * y4;
            break;
        case Hybrid_Shape::None: break;
    }
}

Hybrid_Liquefied_Sand_Curve Hybrid_Liquefied_Sand_Curve_At(const Hybrid_Liquefied_Sand_Inputs& in) {
    Hybrid_Liquefied_Sand_Curve c;
    const bool us = in.us;
    c.to_m = us ? M_Per_In : 1.0;
    c.to_run = us ? Hybrid_Sand_Lb_Per_In_Per_Kn_Per_M : 1.0;
    c.D = in.b * c.to_m;
    c.gamma_kN = us ? in.gamma * Hybrid_Sand_Kn_Per_M3_Per_Pci : in.gamma;
    const double zg_m = in.zg * c.to_m;
    c.zeq = in.below_first_layer ? zg_m * c.gamma_kN / 10.0 : zg_m;

    // Residual shear strength.
    if (in.Sr_from_N) {
        const double Sr = Hybrid_Residual_Strength_psf(in.N);
        c.Sr_psi = Sr / Sq_In_Per_Sq_Ft;
        c.Sr_kPa = Sr / Hybrid_Sand_Psf_Per_Kpa;
    } else {
        c.Sr_psi = us ? in.Sr : in.Sr * Hybrid_Sand_Psf_Per_Kpa / Sq_In_Per_Sq_Ft;
        c.Sr_kPa = us ? in.Sr * Sq_In_Per_Sq_Ft / Hybrid_Sand_Psf_Per_Kpa : in.Sr;
    }
    c.eps50_from_N = !(in.eps50 > 0.0);
    c.eps50 = c.eps50_from_N ? std::max(0.0005, std::min(0.05, 0.1537 * std::exp(-0.229 * in.N))) : in.eps50;

    // Residual curve (Matlock form, J = 0.5).
    const double sv = in.gamma * in.x;
    if (us) {
        const double Sr = c.Sr_psi;
        c.pu_r = std::min(9.0 * Sr * in.b, (sv + 3.0 * Sr + 0.5 * Sr * in.x / in.b) * in.b) / Hybrid_Sand_Lb_Per_In_Per_Kn_Per_M;
    } else {
        const double Sr = c.Sr_kPa;
        c.pu_r = std::min(9.0 * c.D * Sr, (sv + 3.0 * Sr) * c.D + 0.5 * Sr * in.x);
    }
    c.y50 = 2.5 * c.D * c.eps50;
    c.yu_r = 8.0 * c.y50;

    // Dilative curve.
    c.r = Rollins_Coefficients(c.zeq);
    c.Pd = c.D >= Pd_Width ? Pd_Log(c.D) : (c.D / Pd_Width) * Pd_Log(Pd_Width);
    c.PdA = c.Pd * c.r.A;
    c.B = c.r.B;
    c.C = c.r.C;
    c.pu_d = c.Pd * c.r.pu;
    c.yu_d = c.r.yu_mm / Mm_Per_M;

    // Where the unbounded curves cross.
    const double third = 1.0 / 3.0;
    c.y_x = std::exp(std::log(c.pu_r / (2.0 * std::pow(Mm_Per_M, c.C) * c.PdA * std::pow(c.B, c.C)) *
                              std::pow(1.0 / c.y50, third)) /
                     (c.C - third));
    c.p_x = c.Dilative_SI(c.y_x);

    // The shape.
    const bool T1 = c.yu_d < c.yu_r;
    const bool T2 = c.pu_r < c.pu_d;
    const bool T3 = c.yu_d < c.y_x;
    using S = Hybrid_Shape;
    S s = S::None;
    if (!T2 && T3) s = S::Dilative;
    if (T1 && T2 && !T3) s = S::Dilative_Then_Residual;
    if (!T1 && T2 && T3) s = S::Dilative_To_Residual_Plateau;
    if (T1 && !T2 && !T3) s = S::Two_Crossings;
    if (!T1 && !T2 && T3) s = S::Dilative_Only;
    if (s == S::None && !T1 && !T2) {
        // The residual plateau comes first and is not the lower: the
        // dilative curve stays below up to its own plateau.
        s = S::Dilative;
    } else if (s == S::None && !T1 && T2) {
        // The residual plateau comes first and is the lower: the curves
        // cross on the residual parabola, or the dilative curve meets the
        // residual plateau.
        s = c.y_x <= c.yu_r ? S::Dilative_Then_Residual : S::Dilative_To_Residual_Plateau;
    }
    c.shape = s;
    c.y3 = std::exp(std::log(c.pu_r / (c.PdA * std::pow(c.B, c.C))) / c.C) / Mm_Per_M;
    c.y4 = c.y50 > 0.0 && c.pu_r > 0.0 ? c.y50 * std::pow(2.0 * c.pu_d / c.pu_r, 3.0) : 0.0;
    return c;
}

namespace {

constexpr PY_Plot_Labels Hybrid_Labels{
    "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
    "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ", "",
    "): y(in), p(lb/in), hybrid model for liquefied sand", "): y(m), p(kN/m), hybrid model for liquefied sand"};

void Add_Shape_Note(Hybrid_Shape shape, bool us, PY_Heading& h) {
    switch (shape) {
        case Hybrid_Shape::Dilative:
            h.Text("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ")
                .Text("because it underlies the residual stress curve.");
            break;
        case Hybrid_Shape::Dilative_Then_Residual:
            h.Text("NOTE: The lower section of the p-y curve is defined by dilative curve for ")
                .Text("liquefied sand and the upper section is defined by residual stress curve.")
                .Text("The intersection point of the two curves is detailed above.");
            break;
        case Hybrid_Shape::Dilative_To_Residual_Plateau:
            h.Text("NOTE: The dilative curve for liquefied sand intercepts the residual stress ")
                .Text(us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                         : "curve at a pile displacement less than 0.150 meters (150 mm).")
                .Text("The intersection point of the two curves is detailed above.");
            break;
        case Hybrid_Shape::Two_Crossings:
            h.Text("NOTE: The dilative and residual stress curves used to compute this p-y curve ")
                .Text("cross twice and the hybrid p-y curve is defined by the lower portions of the ")
                .Text("two curves. The first section of the p-y curve is defined by the dilative ")
                .Text("curve for liquefied sand, the middle section of the p-y curve is defined by ")
                .Text("the parabolic section of the residual strength curve, and the upper section ")
                .Text("of the p-y curve is defined by the peak strength of the dilative curve for ")
                .Text("liquefied sand. The intersection points of the two curves are detailed above.");
            break;
        case Hybrid_Shape::Dilative_Only:
        case Hybrid_Shape::None: break;
    }
}

struct Hybrid_Liquefied_Sand_Model {
    struct Curve : Hybrid_Liquefied_Sand_Curve {
        Hybrid_Liquefied_Sand_Inputs in;
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    // Working values of the layer, decided at the first index that sets them.
    Hybrid_Shape shape = Hybrid_Shape::None;
    PY_Curve_Values y_printed{};  // m
    bool Sr_derived = false;
    bool eps50_given = false;
    double eps50_last_given = 0.0;
    int32_t index = 0;

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool) {
        const auto& P = Soil_Property_Profile;
        const auto& L = Soil_Layer_Data;
        const int32_t j1 = 2 * l - 1;
        const int32_t j2 = 2 * l;
        index = i;
        Curve c;
        Hybrid_Liquefied_Sand_Inputs& in = c.in;
        in.us = US_Units();
        in.x = s.x;
        in.zg = s.zg;
        in.b = s.b;
        in.below_first_layer = l > 1;
        in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        double eps50 = fn_Eps50_at_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;

        const double h = L.XLayerBottom(l) - L.XLayerTop(l);
        const double f = h > 0.0 ? (s.x - L.XLayerTop(l)) / h : 0.0;
        in.N = P.SPT_N_Profile(j1) + f * (P.SPT_N_Profile(j2) - P.SPT_N_Profile(j1));
        // A layer without residual strength at both points takes it from N throughout.
        if (P.Residual_Strength_Profile(j1) <= 0.0 && P.Residual_Strength_Profile(j2) <= 0.0) Sr_derived = true;
        in.Sr_from_N = Sr_derived;
        if (!Sr_derived)
            in.Sr = P.Residual_Strength_Profile(j1) + f * (P.Residual_Strength_Profile(j2) - P.Residual_Strength_Profile(j1));

        // Once given in the layer, a later epsilon-50 of 0 or less keeps the last one given.
        if (eps50 > 0.0) {
            eps50_given = true;
            eps50_last_given = eps50;
        } else if (eps50_given) {
            eps50 = eps50_last_given;
        }
        in.eps50 = eps50;

        static_cast<Hybrid_Liquefied_Sand_Curve&>(c) = Hybrid_Liquefied_Sand_Curve_At(in);
        if (c.shape != Hybrid_Shape::None) shape = c.shape;
        return c;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const bool us = c.in.us;
        const std::string length_unit = PY_Label(Unit_Labels.Lbl_Length);
        const std::string load_unit = PY_Label(Unit_Labels.Lbl_Line_Load);
        const double to_report = us ? Hybrid_Sand_Report_Lb_Per_In_Per_Kn_Per_M : 1.0;
        auto length = [&](const std::string& text, double y_m) { h.Value(text, y_m / c.to_m, 12, 5, length_unit); };
        auto load = [&](const std::string& text, double p_kN) { h.Value(text, p_kN * to_report, 12, 3, load_unit); };

        h.Text("").Text("").Text("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
        h.Text(std::string(60, '-')).Text("");
        h.Depth_Lines(l, s.x, s.zg);
        if (l > 1) h.Value("Normalized depth below ground surface in meters", c.zeq, 12, 3, "m");
        h.Pile_Diameter(s.b, "Pile Diameter");
        h.Value("Pile Diameter in meters ", c.D, 12, 3, "m");
        if (us) {
            h.Value("Average Effective Unit Weight", c.gamma_kN * Hybrid_Sand_Pcf_Per_Kn_Per_M3 / Cu_In_Per_Cu_Ft, 12, 5, "pci");
            h.Value("Average Effective Unit Weight", c.gamma_kN * Hybrid_Sand_Pcf_Per_Kn_Per_M3, 12, 3, "pcf");
        } else {
            h.Value("Average Effective Unit Weight", c.gamma_kN, 12, 5, PY_Label(Unit_Labels.Lbl_Subgrade_Modulus));
        }
        if (c.in.Sr_from_N) {
            h.Value("Input value for SPT blowcount (N1)60-cs", c.in.N, 12, 1, us ? "bl/ft" : "bl/0.3 m");
            h.Value("Computed value for residual shear strength", us ? c.Sr_psi * Sq_In_Per_Sq_Ft : c.Sr_kPa, 12, 4,
                    us ? "psf" : "kPa");
        }
        h.Value(c.eps50_from_N ? "Value of Epsilon_50 computed from STP blowcount" : "Input value for Epsilon_50", c.eps50,
                12, 4);
        if (c.r.A <= 0.0001)
            h.Sci("A Coefficient ", c.r.A, 12, 5);
        else
            h.Value("A Coefficient ", c.r.A, 12, 6);
        h.Value("B Coefficient ", c.r.B, 12, 6);
        h.Value("C Coefficient ", c.r.C, 12, 6);
        h.Value("Diameter Factor Pd", c.Pd, 12, 6);
        length("Y50 on Residual Curve", c.y50);
        length("Yu on Residual Curve", c.yu_r);
        load("Pu on Residual Curve", c.pu_r);
        length("Yu on Dilative Curve ", c.yu_d);
        load("Pu on Dilative Curve", c.pu_d);
        const std::string crossings = "Number of intersection points between curves";
        switch (shape) {
            case Hybrid_Shape::Dilative:
            case Hybrid_Shape::Dilative_Only: h.Integer(crossings, 0, 12); break;
            case Hybrid_Shape::Dilative_Then_Residual:
                h.Integer(crossings, 1, 12);
                length("Intersection point y_i ", c.y_x);
                load("Intersection point p_i ", c.p_x);
                break;
            case Hybrid_Shape::Dilative_To_Residual_Plateau:
                h.Integer(crossings, 1, 12);
                length("Intersection point y_i ", c.y3);
                load("Intersection point p_i ", c.pu_r);
                break;
            case Hybrid_Shape::Two_Crossings:
                h.Integer(crossings, 2, 12);
                length("First intersection point y_1i ", c.y_x);
                load("First intersection point p_1i ", c.p_x);
                length("Second intersection point y_2i ", c.y4);
                load("Second intersection point p_2i ", c.pu_d);
                break;
            case Hybrid_Shape::None: break;
        }
        load("Upper limit for Pu", c.pu_d);
        h.Value("p-multiplier", s.pm, 12, 5);
        h.Value("y-multiplier", s.ym, 12, 5);
        h.Text("");
        if (l > 1) {
            h.Text("The depth of the p-y curve was normalized to the initial vertical stress divided ");
            if (us)
                h.Text("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)").Text("");
            else
                h.Text("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        }
        if (c.zeq > 6.0) {
            h.Text("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
            if (us)
                h.Text("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)").Text("");
            else
                h.Text("of 6.0 meters recommended by Rollins, et al. (2005)");
        }
    }

    // The points are placed in metres by the layer's shape; a shape not yet
    // decided keeps the previous points.
    PY_Curve_Values Report_Deflections(const Curve& c) {
        c.Printed_Deflections(shape, y_printed);
        PY_Curve_Values y = y_printed;
        for (double& v : y) v /= c.to_m;
        return y;
    }

    // p from the metres the points were placed in, not from their run units.
    void Report_Points(const PY_Station& s, const Curve& c, PY_Curve_Values& y, PY_Curve_Values& p) {
        Report_Deflections(c);
        for (std::size_t k = 0; k < y.size(); ++k) {
            y[k] = s.ym * y_printed[k] / c.to_m;
            p[k] = s.pm * c.p_SI(y_printed[k]) * c.to_run;
        }
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Hybrid_Labels; }

    // After the last curve of the layer, the note on its shape.
    void Notes(int32_t, const PY_Station&, const Curve& c, PY_Heading& h) {
        h.Text("");
        if (index == Pile_Solution_State.i_pyLast) Add_Shape_Note(shape, c.in.us, h);
    }
};

}  // namespace

void Compute_PY_Hybrid_Liquefied_Sand(int32_t l) {
    Hybrid_Liquefied_Sand_Model model;
    Run_PY_Node_Loop(l, model);
}

}  // namespace torvi
