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
#include <algorithm>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py/sand_factors.hpp"
#include "soil/py/stiff_clay_factors.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

// Slope of the straight line through (x1, y1) and (x2, y2).
double fn_Line_Slope(double x2, double y1, double x1, double y2) { return (y2 - y1) / (x2 - x1); }

constexpr double pi = 3.141592653589793;
constexpr double QuarterPi = 0.7853981633974483;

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
    const double* clay = us ? (cyclic ? StiffClayKCyclicUS : StiffClayKStaticUS)
                            : (cyclic ? StiffClayKCyclicSI : StiffClayKStaticSI);

    const bool above_water = us ? gamma > 0.04507112268518519 : gamma > 12.225;
    const int row = phi_d <= 30.0 ? 0 : (phi_d <= 36.0 ? 1 : 2);
    const double sand_above_us[3] = {25.0, 90.0, 225.0};
    const double sand_below_us[3] = {20.0, 60.0, 125.0};
    const double sand_above_si[3] = {6786.18, 24430.24, 61075.6};
    const double sand_below_si[3] = {5428.94, 16286.83, 33930.9};
    const double* sand = us ? (above_water ? sand_above_us : sand_below_us) : (above_water ? sand_above_si : sand_below_si);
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

struct Silt_Curve {
    int type = 0;  // 1 parabolic, 2 tri-linear, 3 bi-linear; 0 none
    double kz, y_m, y_u, p_m, p_u;
    double m, n, C, y_k, y_1, y_2, p_1;

    double p(double y) const {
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
};

Silt_Curve Build_Curve(double kz, double b, double p_m, double p_u) {
    Silt_Curve c{};
    c.kz = kz;
    c.y_m = b / 60.0;
    c.y_u = 3.0 * b / 80.0;
    c.p_m = p_m;
    c.p_u = p_u;
    c.m = (p_u - p_m) / (c.y_u - c.y_m);
    c.n = p_m / (std::fabs(c.m) * c.y_m);
    c.C = c.n == 0.0 ? 0.0 : p_m / std::pow(c.y_m, 1.0 / c.n);
    c.y_k = kz == 0.0 ? 0.0 : std::pow(c.C / kz, c.n / (c.n - 1.0));
    c.y_1 = fn_Line_Slope(kz, 0.0, c.m, p_m - c.m * c.y_m);
    c.y_2 = fn_Line_Slope(kz, 0.0, 0.0, p_u);
    c.p_1 = kz * c.y_1;
    // No resistance at all (no strength, or at the ground surface without
    // cohesion): the flat curve p = 0.
    if (p_u <= 0.0 || c.y_2 >= c.y_u) c.type = 3;
    else if (c.y_m <= c.y_1 && c.y_1 < c.y_u) c.type = 2;
    else if (c.y_k >= 0.0 && c.y_k < c.y_m) c.type = 1;
    return c;
}

struct Silt_Report_Values {
    int32_t l;
    double x, zg, z, b, gamma, c, phi_d, k, A, B, ps, pc;
    const Silt_Curve* curve;
};

void Write_Report_Rows(const Silt_Report_Values& v, bool with_equivalent_top) {
    const bool us = PY_US_Units();
    const std::string depth = PY_Label(Unit_Labels.Lbl_Depth);
    const std::string length = PY_Label(Unit_Labels.Lbl_Length);
    const std::string load = PY_Label(Unit_Labels.Lbl_Line_Load);
    const std::string layer = Format_I(v.l, 0);
    const double ground = Pile_Property_Table.XGroundSurface;
    auto depth_line = [&](const std::string& text, double d) {
        Write_PY_Field_Line(text, PY_F_Field(PY_Report_Depth(d), 12, 3), depth);
    };
    Write_PY_Field_Line("Soil Layer Number", Format_I(v.l, 12));
    depth_line("Depth of top of Layer " + layer + " below pile head", Soil_Layer_Data.XLayerTop(v.l));
    depth_line("Depth of p-y curve below pile head", ground + v.zg);
    depth_line("Depth of p-y curve below ground surface", v.zg);
    if (with_equivalent_top) {
        const double eq_top = PY_Equivalent_Layer_Top(v.l);
        depth_line("Equiv. depth of top of Layer " + layer + " below pile head", ground + eq_top);
        depth_line("Equiv. depth of top of Layer " + layer + " below ground surface", eq_top);
    }
    depth_line("Equiv. depth of p-y curve below ground surface", v.z);
    Write_PY_Pile_Diameter_Line(v.b);
    Write_PY_Field_Line("Avg. eff. unit weight to depth", PY_F_Field(v.gamma, 12, 5),
                        PY_Label(Unit_Labels.Lbl_Subgrade_Modulus));
    if (us)
        Write_PY_Field_Line("Average Effective Unit Weight", PY_F_Field(v.gamma * 1728.0, 12, 3),
                            PY_Label(Unit_Labels.Lbl_Unit_Weight));
    Write_PY_Field_Line("Undrained cohesion", PY_F_Field(v.c, 12, 3), PY_Label(Unit_Labels.Lbl_Stress));
    if (us)
        Write_PY_Field_Line("Undrained cohesion", PY_F_Field(v.c * 144.0, 12, 3), PY_Label(Unit_Labels.Lbl_Soil_Stress));
    Write_PY_Field_Line("Angle of friction, phi", PY_F_Field(v.phi_d, 12, 3), "deg.");
    Write_PY_Field_Line("k (interp. from input)", PY_F_Field(v.k, 12, 3), PY_Label(Unit_Labels.Lbl_Subgrade_Modulus));
    Write_PY_Field_Line("x/B ratio", PY_F_Field(v.z / v.b, 12, 3));
    Write_PY_Field_Line("A parameter = fn(x/B)", PY_F_Field(v.A, 12, 5));
    Write_PY_Field_Line("B parameter = fn(x/B)", PY_F_Field(v.B, 12, 5));
    Write_PY_Field_Line("ym = b/60", PY_F_Field(v.curve->y_m, 12, 5), length);
    Write_PY_Field_Line("yu = 3b/80", PY_F_Field(v.curve->y_u, 12, 5), length);
    Write_PY_Field_Line("Pu,phi", PY_F_Field(v.ps, 12, 3), load);
    Write_PY_Field_Line("Pu,c", PY_F_Field(v.pc, 12, 3), load);
    Write_PY_Field_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", PY_F_Field(v.curve->p_m, 12, 3), load);
    Write_PY_Field_Line("Pu = A Pu,phi + Pu,c", PY_F_Field(v.curve->p_u, 12, 3), load);
}

void Raise_No_Cohesion(int32_t l, double x, double c) {
    for (Unit u : {Unit::Messages, Unit::Report}) {
        const char d = Decimal_Of(u);
        Write_Block(u, {"**** Input Data Error No. 48 ****", "",
                        "Problem:  A negative or zero value of cohesion was input for Layer " + Format_I(l, 0) + ",",
                        "          a soil defined as cemented silt.", "",
                        "          Layer = " + Format_I(l, 0) + ", Depth = " + Format_F(x, 0, 3, d) + " " +
                            PY_Label(Unit_Labels.Lbl_Length) + ", c = " + Format_F(c, 0, 4, d) + " " +
                            PY_Label(Unit_Labels.Lbl_Stress),
                        "", "Solution: Please revise and correct the input data. ",
                        "          Both cohesion and friction angle should be non-zero for cemented silt."});
    }
    Record_Input_Error(48);
}

void Raise_No_Friction() {
    for (Unit u : {Unit::Messages, Unit::Report})
        Write_Block(u, {"**** Input Data Error No. 10 ****", "",
                        "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                        "Solution:  Please revise and correct the input data. ",
                        "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
    Record_Input_Error(10);
}

void Raise_Slope_Above_Friction(int32_t l) {
    for (Unit u : {Unit::Messages, Unit::Report})
        Write_Block(u, {"**** Runtime Error No. 23 ****", "",
                        "A runtime error occurred due to the input ground slope angle being greater ",
                        "than the angle of friction for cemented silt for layer " + Format_I(l, 0) + ".", "",
                        "Problem:  The angle of the ground slope can not be greater than the angle of ",
                        "          friction for cemented silt.", "",
                        "Solution: Set the value for slope angle to be less than the angle of friction ",
                        "          or convert the layer into an equivalent strength clay layer.", ""});
    Record_Runtime_Error(23);
}

void Raise_Slope_Not_Flatter(int32_t l) {
    for (Unit u : {Unit::Messages, Unit::Report})
        Write_Block(u, {"**** Input Data Error No. 11 ****", "",
                        "An error was detected in the input data when computing a p-y.",
                        "curve using the criteria for silt for layer " + Format_I(l, 0) + ".", "",
                        "Problem:  The angle of the ground slope can not be greater ",
                        "than the internal friction angle of cohesionless silt.", "",
                        "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
    Record_Input_Error(11);
}

void Raise_No_Curve_Shape(const Silt_Report_Values& v) {
    const std::string problem = "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.";
    const std::string solution = "Solution: Check the input data for the cemented c-phi soil layers.";
    Write_Block(Unit::Report, {"", "**** Runtime Error No. 46 ****", "", problem, solution, ""});
    Write_Report_Rows(v, false);
    Write_Block(Unit::Messages, {"**** Runtime Error No. 46 ****", problem, solution});
    Record_Runtime_Error(46);
}

}  // namespace

void Compute_PY_Cemented_Silt(int32_t l) {
    if (Pile_Solution_State.i_pyFirst > Pile_Solution_State.i_pyLast) return;
    const bool report = PY_Report_Mode();
    const bool us = PY_US_Units();
    const bool cyclic = Is_True(Run_Options.ib_LoadingCyclic);
    const double s_eff = Pile_Geometry_Data.EffectiveSlope;
    const double beta_s = std::fabs(s_eff);
    const double J = PY_Work_Data.J_SoftClay;
    const PY_Plot_Labels labels{"Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
                                "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
                                "cemented c-phi"};

    for (int32_t i = Pile_Solution_State.i_pyFirst; i <= Pile_Solution_State.i_pyLast; ++i) {
        const auto [x, zg, b, pm, ym] = PY_Station_At(i);
        if (Error_Raised()) return;
        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;
        const double c = fn_Cu_at_Depth_X(x);
        if (Error_Raised()) return;
        // The layer top may carry the strength of a cohesionless layer above.
        if (c < 1e-10 && x > Soil_Layer_Data.XLayerTop(l)) {
            Raise_No_Cohesion(l, x, c);
            return;
        }
        const double phi_d = fn_Phi_at_Depth_X(x);
        if (Error_Raised()) return;
        const double phi = phi_d * pi / 180.0;
        if (phi < 1e-10) {
            Raise_No_Friction();
            return;
        }
        const double k = Layer_k(l, x, c, phi_d, gamma, us, cyclic);
        const double z = Layered_Equivalent_Depth(l, x);
        const double A = fn_Table10_Interpolate(z, b, cyclic ? SandACyclicTable : SandAStaticTable, SandDepthRatioTable);
        const double B = fn_Table10_Interpolate(z, b, cyclic ? SandBCyclicTable : SandBStaticTable, SandDepthRatioTable);
        if (phi < beta_s) {
            Raise_Slope_Above_Friction(l);
            return;
        }
        const double D = std::pow(std::cos(beta_s), 2) - std::pow(std::cos(phi), 2);
        if (D < 1e-10 && c <= 0.0) {
            Raise_Slope_Not_Flatter(l);
            return;
        }
        const Sand_Coefficients sc = Sand_Coefficients_For(phi, beta_s);

        // Frictional resistance, as for sand, with the slope factor by the
        // direction of deflection against the slope.
        const double psd = Sand_Flow_Resistance(sc, gamma, zg, b);
        double ps = psd;
        const double dy = PY_Signed_Deflection(i, x);
        if (beta_s <= 1e-20) {
            ps = std::min(Sand_Wedge_Resistance(sc, gamma, zg, z, b, 0.0, 1.0), psd);
        } else {
            const double t = std::tan(beta_s) * std::tan(sc.beta);
            double F = 1.0;
            if (dy != 1.0E-14 && s_eff != 1.0E-14) F = (dy > 1.0E-14) == (s_eff > 1.0E-14) ? 1.0 + t : 1.0 - t;
            if (F > 1e-20) ps = std::min(Sand_Wedge_Resistance(sc, gamma, zg, z, b, t, F), psd);
        }

        // Cohesive resistance of the soft-clay form; none without cohesion.
        double pc = 0.0;
        if (c > 0.0) {
            double Np = 3.0 + gamma * zg / c + J * z / b;
            if (beta_s > 1e-20) {
                const bool alike = (dy > 1e-20) == (s_eff > 1e-20);
                Np *= alike ? 1.0 / (1.0 + std::tan(beta_s))
                            : std::cos(beta_s) * 0.7071067811865476 / std::cos(beta_s + QuarterPi);
            }
            pc = std::min(c * b * Np, 9.0 * c * b);
        }

        // The cohesive part counts in the ultimate resistance as in the
        // resistance at y_m.
        const Silt_Curve curve = Build_Curve(k * z, b, 1.5 * ps + pc, A * ps + pc);
        const Silt_Report_Values values{l, x, zg, z, b, gamma, c, phi_d, k, A, B, ps, pc, &curve};
        if (curve.type == 0) {
            Raise_No_Curve_Shape(values);
            return;
        }

        if (!report) {
            auto& es = Pile_Node_Data.EsNode(i);
            const double yr = PY_Relative_Deflection(i, ym, true);
            es = yr < LimitingDeflection ? curve.kz : pm * curve.p(yr) / (ym * yr);
            if (es < 0.0) Write_Line(Unit::Messages, "An error ocurred");
            Store_PY_Load_Term(i);
            continue;
        }

        Write_Empty_Lines(Unit::Report, 2);
        Write_Line(Unit::Report, cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                        : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
        Write_Line(Unit::Report, "");
        Write_Report_Rows(values, true);
        const std::string length = PY_Label(Unit_Labels.Lbl_Length);
        const std::string load = PY_Label(Unit_Labels.Lbl_Line_Load);
        switch (curve.type) {
            case 1:
                Write_Line(Unit::Report, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
                Write_PY_Field_Line("Slope m from point m to point u", PY_F_Field(curve.m, 12, 5));
                Write_PY_Field_Line("Parabola exponent n", PY_F_Field(curve.n, 12, 5));
                Write_PY_Field_Line("S", PY_F_Field(curve.C, 12, 5));
                Write_PY_Field_Line("yk", PY_F_Field(curve.y_k, 12, 5), length);
                Write_PY_Field_Line("Pk", PY_F_Field(curve.kz * curve.y_k, 12, 3), load);
                break;
            case 2:
                Write_Line(Unit::Report, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
                Write_PY_Field_Line("Ymu", PY_F_Field(curve.y_1, 12, 5), length);
                Write_PY_Field_Line("Pmu", PY_F_Field(curve.p_1, 12, 5), load);
                break;
            default:
                Write_Line(Unit::Report, "This is a type 3 (bi-linear) curve with Yu < Yur.");
                Write_PY_Field_Line("Yur", PY_F_Field(curve.y_2, 12, 5), length);
                Write_PY_Field_Line("Pur", PY_F_Field(curve.p_u, 12, 5), load);
                break;
        }
        Write_PY_Field_Line("p-multiplier", PY_F_Field(pm, 12, 5));
        Write_PY_Field_Line("y-multiplier", PY_F_Field(ym, 12, 5));

        PY_Curve_Values y{}, p{};
        for (int j = 1; j <= NumPYCurvePoints; ++j) {
            double yj = 0.0;
            if (curve.type == 1) {
                if (j == 2) yj = curve.y_k;
                else if (j >= 3 && j <= 14) yj = curve.y_k + (j - 2) * (curve.y_m - curve.y_k) / 13.0;
                else if (j == 15) yj = curve.y_m;
                else if (j == 16) yj = curve.y_u;
                else if (j == 17) yj = 1.05 * curve.y_u;
            } else if (curve.type == 2) {
                if (j <= 14) yj = (j - 1) * curve.y_1 / 14.0;
                else if (j == 15) yj = curve.y_1;
                else if (j == 16) yj = curve.y_u;
                else yj = 1.05 * curve.y_u;
            } else {
                // A curve without an initial slope (k z = 0) is flat at 0:
                // print it over the span of a curve that reaches y_u.
                const double y2 = std::isfinite(curve.y_2) && curve.y_2 > 0.0 ? curve.y_2 : curve.y_u;
                yj = j <= 16 ? (j - 1) * y2 / 15.0 : 1.05 * y2;
            }
            y[static_cast<std::size_t>(j - 1)] = ym * yj;
            p[static_cast<std::size_t>(j - 1)] = pm * curve.p(yj);
        }
        Write_PY_Curve(i, labels, y, p);
    }
}

}  // namespace torvi
