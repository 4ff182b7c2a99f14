// Cemented silt (c-phi soil): the p-y criteria for soils with both cohesion
// and friction of Reese and Van Impe (2001), "Single Piles and Pile Groups
// under Lateral Loading", after Ismael (1990), "Behavior of laterally loaded
// bored piles in cemented sands" (J. Geotech. Eng. 116(11)). The frictional
// resistance is that of the sand criteria of Reese, Cox and Koop (1974), the
// cohesive resistance that of Matlock (1970); pu = A pu,phi + pu,c at
// y_u = 3b/80, pm = B pu,phi + pu,c with B = 1.5 at y_m = b/60, joined to the
// initial line k z y by a parabola or straight lines.
// Inputs: US customary runs inches, lb, psi (cohesion), pci (unit weight and
// k), degrees; SI runs metres, kN, kPa, kN/m3, degrees.
#include "soil/py/cemented_silt.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/sand_factors.hpp"
#include "soil/soil_properties.hpp"
#include "soil/stiff_clay_factors.hpp"

namespace torvi {

namespace {

// Slope of the straight line through (x1, y1) and (x2, y2).
double fn_Line_Slope(double x2, double y1, double x1, double y2) { return (y2 - y1) / (x2 - x1); }

void Build_Shape(Cemented_Silt_Curve& c, double b) {
    c.y_m = b / 60.0;
    c.y_u = 3.0 * b / 80.0;
    c.m = (c.p_u - c.p_m) / (c.y_u - c.y_m);
    c.n = c.p_m / (std::fabs(c.m) * c.y_m);
    c.C = c.n == 0.0 ? 0.0 : c.p_m / std::pow(c.y_m, 1.0 / c.n);
    c.y_k = c.kz == 0.0 ? 0.0 : std::pow(c.C / c.kz, c.n / (c.n - 1.0));
    c.y_1 = fn_Line_Slope(c.kz, 0.0, c.m, c.p_m - c.m * c.y_m);
    c.y_2 = fn_Line_Slope(c.kz, 0.0, 0.0, c.p_u);
    c.p_1 = c.kz * c.y_1;
    // No resistance at all (no strength, or at the ground surface without
    // cohesion): the flat curve p = 0.
    if (c.p_u <= 0.0 || c.y_2 >= c.y_u)
        c.type = 3;
    else if (c.y_m <= c.y_1 && c.y_1 < c.y_u)
        c.type = 2;
    else if (c.y_k >= 0.0 && c.y_k < c.y_m)
        c.type = 1;
}

}  // namespace

double Cemented_Silt_Curve::p(double y) const {
    switch (type) {
        case 1:
            if (y < y_k) return kz * y;
            if (y <= y_m) return C * std::pow(y, 1.0 / n);
            return y <= y_u ? p_m + m * (y - y_m) : p_u;
        case 2:
            if (y < y_1) return kz * y;
            return y < y_u ? p_1 + m * (y - y_1) : p_u;
        case 3: return y < y_2 ? kz * y : p_u;
        default: return 0.0;
    }
}

double Cemented_Silt_Curve::Pu() const {
    switch (type) {
        case 1: return std::max(p_m, p_u);
        case 2: return std::max(p_1, p_u);
        case 3: return p_u;
        default: return 0.0;
    }
}

Cemented_Silt_Curve Cemented_Silt_Curve_At(const Cemented_Silt_Inputs& in) {
    Cemented_Silt_Curve c;
    const double beta_s = std::fabs(in.slope);
    c.A = fn_Table10_Interpolate(in.z, in.b, in.cyclic ? SandACyclicTable : SandAStaticTable, SandDepthRatioTable);
    c.B = fn_Table10_Interpolate(in.z, in.b, in.cyclic ? SandBCyclicTable : SandBStaticTable, SandDepthRatioTable);
    const Sand_Coefficients sc = Sand_Coefficients_For(in.phi, beta_s);

    // Frictional resistance, as for sand, with the slope factor by the
    // direction of deflection against the slope.
    const double psd = Sand_Flow_Resistance(sc, in.gamma, in.zg, in.b);
    c.ps = psd;
    if (beta_s <= 1e-20) {
        c.ps = std::min(Sand_Wedge_Resistance(sc, in.gamma, in.zg, in.z, in.b, 0.0, 1.0), psd);
    } else {
        const double t = std::tan(beta_s) * std::tan(sc.beta);
        double F = 1.0;
        if (in.y != 1.0E-14 && in.slope != 1.0E-14) F = (in.y > 1.0E-14) == (in.slope > 1.0E-14) ? 1.0 + t : 1.0 - t;
        if (F > 1e-20) c.ps = std::min(Sand_Wedge_Resistance(sc, in.gamma, in.zg, in.z, in.b, t, F), psd);
    }

    // Cohesive resistance of the soft-clay form; none without cohesion.
    if (in.c > 0.0) {
        double Np = 3.0 + in.gamma * in.zg / in.c + in.J * in.z / in.b;
        Np *= Clay_Slope_Factor(in.slope, in.y);
        c.pc = std::min(in.c * in.b * Np, 9.0 * in.c * in.b);
    }

    // The cohesive part counts in the ultimate resistance as in the
    // resistance at y_m.
    c.kz = in.k * in.z;
    c.p_m = 1.5 * c.ps + c.pc;
    c.p_u = c.A * c.ps + c.pc;
    Build_Shape(c, in.b);
    return c;
}

namespace {

// Default k (pci, kN/m3): a clay part by the cohesion band and the loading,
// and a sand part by the friction angle and the water table.
double Default_k(double c, double phi_d, double gamma, bool us, bool cyclic) {
    // The criteria's own rounding of the SI band limits.
    const double c_bounds_si[3] = {47.8803, 95.7606, 191.5212};
    const double* bounds = us ? StiffClayBandsUS : c_bounds_si;
    int band = 3;
    for (int j = 0; j < 3; ++j)
        if (c < bounds[j]) {
            band = j;
            break;
        }
    const double* clay =
        us ? (cyclic ? StiffClayKCyclicUS : StiffClayKStaticUS) : (cyclic ? StiffClayKCyclicSI : StiffClayKStaticSI);

    // Above the water table where the unit weight is over 77.8829 pcf (12.225 kN/m3).
    const bool above_water = us ? gamma > 77.8829 / Cu_In_Per_Cu_Ft : gamma > 12.225;
    const int row = phi_d <= 30.0 ? 0 : (phi_d <= 36.0 ? 1 : 2);
    const double sand_above_us[3] = {25.0, 90.0, 225.0};
    const double sand_below_us[3] = {20.0, 60.0, 125.0};
    const double sand_above_si[3] = {6786.18, 24430.24, 61075.6};
    const double sand_below_si[3] = {5428.94, 16286.83, 33930.9};
    const double* sand =
        us ? (above_water ? sand_above_us : sand_below_us) : (above_water ? sand_above_si : sand_below_si);
    return clay[band] + sand[row];
}

// k at x in layer l: the layer's values, a bottom of 0 taking the top's.
double Layer_k(int32_t l, double x, double c, double phi_d, double gamma, bool us, bool cyclic) {
    auto& L = Soil_Layer_Data;
    const double kt = L.Subgrade_k_Top(l);
    if (kt <= 0.0) return Default_k(c, phi_d, gamma, us, cyclic);
    if (L.Subgrade_k_Bottom(l) == 0.0) L.Subgrade_k_Bottom(l) = kt;
    const double kb = L.Subgrade_k_Bottom(l);
    if (kb == kt) return kt;
    return kt + (kb - kt) * (x - L.XLayerTop(l)) / (L.XLayerBottom(l) - L.XLayerTop(l));
}

constexpr PY_Plot_Labels Silt_Labels{
    "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
    "cemented c-phi"};

struct Cemented_Silt_Model {
    struct Curve : Cemented_Silt_Curve {
        Cemented_Silt_Inputs in;
        double phi_d = 0;
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool /*report*/) {
        if (Error_Raised()) return std::nullopt;
        Curve cv;
        Cemented_Silt_Inputs& in = cv.in;
        in.zg = s.zg;
        in.b = s.b;
        in.cyclic = Is_True(Run_Options.ib_LoadingCyclic);
        in.J = PY_Work_Data.J_SoftClay;
        in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        in.c = fn_Cu_at_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        // The layer top may carry the strength of a cohesionless layer above.
        if (in.c < 1e-10 && s.x > Soil_Layer_Data.XLayerTop(l)) {
            Raise_No_Cohesion(l, s.x, in.c);
            return std::nullopt;
        }
        cv.phi_d = fn_Phi_at_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        in.phi = cv.phi_d * Rad_Per_Deg;
        if (in.phi < 1e-10) {
            Raise_Error({.n = 10,
                         .details = {"Problem:  A negative or zero value was input for the friction angle for a silt.",
                                     "", "Solution:  Please revise and correct the input data. ",
                                     "Both cohesion and friction angle must be non-zero for the cemented silt soil."},
                         .blank_lines_before = 0});
            return std::nullopt;
        }
        in.k = Layer_k(l, s.x, in.c, cv.phi_d, in.gamma, US_Units(), in.cyclic);
        in.z = Layered_Equivalent_Depth(l, s.x);
        in.slope = Pile_Geometry_Data.EffectiveSlope;
        const double beta_s = std::fabs(in.slope);
        if (in.phi < beta_s) {
            Raise_Error(
                {.kind = Error_Kind::Runtime,
                 .n = 23,
                 .details = {"A runtime error occurred due to the input ground slope angle being greater ",
                             "than the angle of friction for cemented silt for layer " + Format_I(l, 0) + ".", "",
                             "Problem:  The angle of the ground slope can not be greater than the angle of ",
                             "          friction for cemented silt.", "",
                             "Solution: Set the value for slope angle to be less than the angle of friction ",
                             "          or convert the layer into an equivalent strength clay layer.", ""},
                 .blank_lines_before = 0});
            return std::nullopt;
        }
        if (std::pow(std::cos(beta_s), 2) - std::pow(std::cos(in.phi), 2) < 1e-10 && in.c <= 0.0) {
            Raise_Error(
                {.n = 11,
                 .details = {"An error was detected in the input data when computing a p-y.",
                             "curve using the criteria for silt for layer " + Format_I(l, 0) + ".", "",
                             "Problem:  The angle of the ground slope can not be greater ",
                             "than the internal friction angle of cohesionless silt.", "",
                             "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""},
                 .blank_lines_before = 0});
            return std::nullopt;
        }
        in.y = PY_Signed_Deflection(i, s.x);
        static_cast<Cemented_Silt_Curve&>(cv) = Cemented_Silt_Curve_At(in);
        if (cv.type == 0) {
            Raise_No_Curve_Shape(l, cv);
            return std::nullopt;
        }
        return cv;
    }

    static void Raise_No_Cohesion(int32_t l, double x, double c) {
        auto details = [&](Unit u) -> std::vector<std::string> {
            const char d = Decimal_Of(u);
            return {"Problem:  A negative or zero value of cohesion was input for Layer " + Format_I(l, 0) + ",",
                    "          a soil defined as cemented silt.",
                    "",
                    "          Layer = " + Format_I(l, 0) + ", Depth = " + Format_F(x, 0, 3, d) + " " +
                        PY_Label(Unit_Labels.Lbl_Length) + ", c = " + Format_F(c, 0, 4, d) + " " +
                        PY_Label(Unit_Labels.Lbl_Stress),
                    "",
                    "Solution: Please revise and correct the input data. ",
                    "          Both cohesion and friction angle should be non-zero for cemented silt."};
        };
        Raise_Error({.n = 48,
                     .details = details(Unit::Report),
                     .blank_lines_before = 0,
                     .message_details = details(Unit::Messages)});
    }

    // The report gives the block, the curve's values and an empty line; the
    // message file the heading and the two lines alone.
    static void Raise_No_Curve_Shape(int32_t l, const Curve& c) {
        const std::string problem =
            "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.";
        const std::string solution = "Solution: Check the input data for the cemented c-phi soil layers.";
        Raise_Error({.kind = Error_Kind::Runtime,
                     .n = 46,
                     .details = {problem, solution, ""},
                     .blank_lines_before = 1,
                     .units = Error_Units::Report});
        PY_Heading rows;
        Rows(l, c, false, rows);
        Write_PY_Heading(rows);
        Raise_Error({.kind = Error_Kind::Runtime,
                     .n = 46,
                     .details = {problem, solution},
                     .blank_lines_before = 0,
                     .units = Error_Units::Messages,
                     .blank_after_heading = false});
    }

    // The values of the curve, in the heading and after error 46.
    static void Rows(int32_t l, const Curve& c, bool with_equivalent_top, PY_Heading& h) {
        const bool us = US_Units();
        const auto& lbl = Unit_Labels;
        const auto& in = c.in;
        const std::string depth = PY_Label(lbl.Lbl_Depth);
        const std::string length = PY_Label(lbl.Lbl_Length);
        const std::string load = PY_Label(lbl.Lbl_Line_Load);
        const std::string layer = Format_I(l, 0);
        const double ground = Pile_Property_Table.XGroundSurface;
        auto depth_line = [&](const std::string& text, double d) { h.Value(text, PY_Report_Depth(d), 12, 3, depth); };
        h.Integer("Soil Layer Number", l, 12);
        depth_line("Depth of top of Layer " + layer + " below pile head", Soil_Layer_Data.XLayerTop(l));
        depth_line("Depth of p-y curve below pile head", ground + in.zg);
        depth_line("Depth of p-y curve below ground surface", in.zg);
        if (with_equivalent_top) {
            const double eq_top = PY_Equivalent_Layer_Top(l);
            depth_line("Equiv. depth of top of Layer " + layer + " below pile head", ground + eq_top);
            depth_line("Equiv. depth of top of Layer " + layer + " below ground surface", eq_top);
        }
        depth_line("Equiv. depth of p-y curve below ground surface", in.z);
        h.Pile_Diameter(in.b);
        h.Value("Avg. eff. unit weight to depth", in.gamma, 12, 5, PY_Label(lbl.Lbl_Subgrade_Modulus));
        if (us)
            h.Value("Average Effective Unit Weight", in.gamma * Cu_In_Per_Cu_Ft, 12, 3, PY_Label(lbl.Lbl_Unit_Weight));
        h.Value("Undrained cohesion", in.c, 12, 3, PY_Label(lbl.Lbl_Stress));
        if (us) h.Value("Undrained cohesion", in.c * Sq_In_Per_Sq_Ft, 12, 3, PY_Label(lbl.Lbl_Soil_Stress));
        h.Value("Angle of friction, phi", c.phi_d, 12, 3, "deg.");
        h.Value("k (interp. from input)", in.k, 12, 3, PY_Label(lbl.Lbl_Subgrade_Modulus));
        h.Value("x/B ratio", in.z / in.b, 12, 3);
        h.Value("A parameter = fn(x/B)", c.A, 12, 5);
        h.Value("B parameter = fn(x/B)", c.B, 12, 5);
        h.Value("ym = b/60", c.y_m, 12, 5, length);
        h.Value("yu = 3b/80", c.y_u, 12, 5, length);
        h.Value("Pu,phi", c.ps, 12, 3, load);
        h.Value("Pu,c", c.pc, 12, 3, load);
        h.Value("Pm = 1.5 Pu,phi + 1.0 Pu,c", c.p_m, 12, 3, load);
        h.Value("Pu = A Pu,phi + Pu,c", c.p_u, 12, 3, load);
    }

    bool Check_Modulus(int32_t, const Curve&, double, double es) {
        if (es < 0.0) Write_Line(Unit::Messages, "An error ocurred");
        return true;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const std::string length = PY_Label(Unit_Labels.Lbl_Length);
        const std::string load = PY_Label(Unit_Labels.Lbl_Line_Load);
        h.Text("").Text("");
        h.Text(c.in.cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                           : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
        h.Text("");
        Rows(l, c, true, h);
        switch (c.type) {
            case 1:
                h.Text("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
                h.Value("Slope m from point m to point u", c.m, 12, 5);
                h.Value("Parabola exponent n", c.n, 12, 5);
                h.Value("S", c.C, 12, 5);
                h.Value("yk", c.y_k, 12, 5, length);
                h.Value("Pk", c.kz * c.y_k, 12, 3, load);
                break;
            case 2:
                h.Text("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
                h.Value("Ymu", c.y_1, 12, 5, length);
                h.Value("Pmu", c.p_1, 12, 5, load);
                break;
            default:
                h.Text("This is a type 3 (bi-linear) curve with Yu < Yur.");
                h.Value("Yur", c.y_2, 12, 5, length);
                h.Value("Pur", c.p_u, 12, 5, load);
                break;
        }
        h.Value("p-multiplier", s.pm, 12, 5);
        h.Value("y-multiplier", s.ym, 12, 5);
    }

    // The points of each part of the curve, and one beyond y_u.
    PY_Curve_Values Report_Deflections(const Curve& c) {
        PY_Curve_Values y{};
        for (int j = 1; j <= NumPYCurvePoints; ++j) {
            double yj = 0.0;
            if (c.type == 1) {
                if (j == 2)
                    yj = c.y_k;
                else if (j >= 3 && j <= 14)
                    yj = c.y_k + (j - 2) * (c.y_m - c.y_k) / 13.0;
                else if (j == 15)
                    yj = c.y_m;
                else if (j == 16)
                    yj = c.y_u;
                else if (j == 17)
                    yj = 1.05 * c.y_u;
            } else if (c.type == 2) {
                if (j <= 14)
                    yj = (j - 1) * c.y_1 / 14.0;
                else if (j == 15)
                    yj = c.y_1;
                else if (j == 16)
                    yj = c.y_u;
                else
                    yj = 1.05 * c.y_u;
            } else {
                // A curve without an initial slope (k z = 0) is flat at 0:
                // print it over the span of a curve that reaches y_u.
                const double y2 = std::isfinite(c.y_2) && c.y_2 > 0.0 ? c.y_2 : c.y_u;
                yj = j <= 16 ? (j - 1) * y2 / 15.0 : 1.05 * y2;
            }
            y[static_cast<std::size_t>(j - 1)] = yj;
        }
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Silt_Labels; }
};

}  // namespace

void Compute_PY_Cemented_Silt(int32_t l) {
    Cemented_Silt_Model m;
    Run_PY_Node_Loop(l, m);
}

}  // namespace torvi
