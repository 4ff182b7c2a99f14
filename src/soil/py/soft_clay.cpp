// Soft clay: Matlock, H. (1970), "Correlations for Design of Laterally Loaded
// Piles in Soft Clay", OTC 1204; "SoftClyJ" is the same criteria with the J
// factor taken from the input (as adopted by API RP 2A).
// Inputs: undrained cohesion c (psi, or kPa in SI runs), effective unit
// weight gamma (pci, or kN/m3), epsilon-50 eps50 (dimensionless, 0 for the
// default by c), J (dimensionless), pile width b (in, or m); depths in in or m.
//   pu = min((3 + gamma zg / c + J z / b) c b, 9 c b), y50 = 2.5 eps50 b,
//   p = 0.5 pu (y / y50)^(1/3), flat at pu beyond 8 y50 (static); cyclic:
//   0.72 pu beyond 3 y50 at or below the transition depth xr, falling to
//   0.72 pu z / xr at 15 y50 above it.
#include <algorithm>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr double SoftClayLimitFactor = 1.0E-5;
// The cube-root curve at 3 y50 over pu (0.5 times the cube root of 3).
constexpr double Cyclic_Plateau_Ratio = 0.7211247851537042;
// The cube-root curve at SoftClayLimitFactor y50 over pu.
constexpr double Limit_Curve_Ratio = 0.010772173450159421;
// Three times SoftClayLimitFactor: the curve's tangent there is a third of its secant.
constexpr double Limit_Tangent_Deflection = 3.0000000000000004e-05;
constexpr double Cube_Root_Of_3 = 1.4422495703074083;
constexpr double Pi = 3.141592653589793;

enum class Variant { Fixed_J, Input_J };

struct Soft_Clay_Point {
    double x = 0, zg = 0, z = 0, b = 0, c = 0, gamma = 0, J = 0, eps50 = 0, pm = 1, ym = 1;
    double xr = 0, pu_flat = 0, pu_deep = 0, pu = 0, y50 = 0, p3 = 0, p15 = 0, es_lim = 0;
    double factor_pos = 1, factor_neg = 1, factor = 1;
};

bool US_Units() { return Run_Options.IUNITS == Run_Options.i_Units_USCS; }
bool SI_Units() { return Run_Options.IUNITS == Run_Options.i_Units_SI; }
bool Cyclic_Report() { return Analysis_Option_Values.NumberOfCycles >= 2.0; }

// Default epsilon-50 by the cohesion; false when no default applies.
bool Default_Eps50(double c, double& eps50) {
    static constexpr double Limits_psi[] = {3.4722222222222223, 6.944444444444445, 13.88888888888889, 27.77777777777778};
    static constexpr double Limits_kPa[] = {23.94012949016667, 47.88025898033334, 95.76051796066668, 191.52103592133335};
    static constexpr double Values[] = {0.02, 0.01, 0.005, 0.005, 0.004};
    if (std::isnan(c)) return false;
    const double* limits = nullptr;
    if (US_Units())
        limits = Limits_psi;
    else if (SI_Units())
        limits = Limits_kPa;
    else
        return false;
    int r = 0;
    while (r < 4 && c >= limits[r]) ++r;
    eps50 = Values[r];
    return true;
}

void Raise_Zero_Cohesion(Variant v) {
    if (v == Variant::Fixed_J) {
        for (Unit u : {Unit::Messages, Unit::Report})
            Write_Block(u, {"**** Input Data Error No. 12 ****", "",
                            "An error was detected that is related to an incompatibility between the input ",
                            "data defining soil layering and soil shear strength values when computing a ",
                            u == Unit::Messages ? "p-y curve using the Matlock soft clay criteria."
                                                : "p-y curve using the soft clay criteria.",
                            "", "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                            "Solution:  Please check the depth values for soil layering and soil shear ",
                            "strength values and revise the input data.", ""});
        Record_Input_Error(12);
        return;
    }
    for (Unit u : {Unit::Messages, Unit::Report})
        Write_Block(u, {"**** Input Data Error No. 71 ****", "",
                        "An error was detected that is related to an incompatibility between the input ",
                        "data defining soil layering and soil shear strength values when computing a ",
                        "p-y curve using the API soft clay criteria.",
                        "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                        "Solution: Please compare the depth values for soil layering and soil shear ",
                        "          strength values and revise the input data.", ""});
    Record_Input_Error(71);
}

// Runtime errors 33 to 36: a soil modulus that is not a number at node i.
void Raise_Modulus_Not_A_Number(int n, int32_t i) {
    const char* heading = n == 33   ? "**** Runtime Error No. 33 ****"
                          : n == 34 ? "**** Runtime Error No. 34 ****"
                          : n == 35 ? "**** Runtime Error No. 35 ****"
                                    : "**** Runtime Error No 36. ****";
    const char* text =
        n == 33   ? "The default value of soil modulus computed in soft clay is not-a-number for node number "
        : n == 34 ? "The computed value of soil modulus computed in soft clay is not-a-number for node number "
        : n == 35 ? "The default value of soil modulus computed in API soft clay is not-a-number for node number "
                  : "The computed value of soil modulus computed in API soft clay is not-a-number for node number ";
    Write_Block(Unit::Report, {heading, "", text + Format_I(i, 0), "",
                               "This problem is usually due to a required soil property or a y-multiplier equal to zero."});
    Run_Status.i_Error_Code = Runtime_Error_Base + n;
}

// Depth of the J term below the ground surface, with the layering correction
// of layers that have no rock above them.
double J_Term_Depth(int32_t l, const Soft_Clay_Point& q, Variant v) {
    const auto& soil = Soil_Layer_Data;
    double z = q.zg;
    if (l != 1 && soil.Num_Rock_Layers_Above == 0) z = q.x + PY_Equivalent_Layer_Top(l) - soil.XLayerTop(l);
    const double tol = US_Units() ? 1.0E-8 : 2.54E-10;
    if (soil.XLayerBottom(1) < -tol || soil.XLayerBottom(2) < -tol) z = q.x - soil.XLayerTop(1);
    // Below the transition depth the resistance is the flow-around value, so
    // no correction applies; both depths are taken from the ground surface.
    if (v == Variant::Fixed_J && q.zg > q.xr) z = q.zg;
    return z;
}

double P_Of_Y(const Soft_Clay_Point& q, double y) {
    if (y < SoftClayLimitFactor * q.y50) return y * q.es_lim;
    const double cube = 0.5 * q.pu * std::cbrt(y / q.y50);
    if (!Is_True(Run_Options.ib_LoadingCyclic)) return y <= 8.0 * q.y50 ? cube : q.pu;
    if (y <= 3.0 * q.y50) return cube;
    if (q.z >= q.xr) return q.p3;
    if (y <= 15.0 * q.y50) return q.p3 + (y - 3.0 * q.y50) * (q.p15 - q.p3) / (12.0 * q.y50);
    return q.p15;
}

PY_Curve_Values Report_Deflections(const Soft_Clay_Point& q, Variant v) {
    static constexpr double Cyclic_J_Ratios[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0};
    const bool cyclic = Is_True(Run_Options.ib_LoadingCyclic);
    PY_Curve_Values y{};
    for (int j = 2; j <= 14; ++j) {
        double r = 0.0;
        if (!cyclic)
            r = std::pow(2.0 * (j - 1) / 15.0, 3);
        else if (v == Variant::Fixed_J)
            r = std::pow((j - 1) * Cube_Root_Of_3 / 14.0, 3);
        else
            r = Cyclic_J_Ratios[j - 2];
        y[static_cast<std::size_t>(j - 1)] = q.y50 * r;
    }
    const double y15 = !cyclic ? std::pow(28.0 / 15.0, 3) : (v == Variant::Fixed_J ? 3.0 : 9.0);
    y[14] = q.y50 * y15;
    y[15] = q.y50 * (cyclic ? 15.0 : 8.0);
    y[16] = q.y50 * (cyclic ? 16.0 : 8.5);
    return y;
}

std::string Depth_Label() { return Trim_Right(Unit_Labels.Lbl_Depth); }

void Write_Depth_Lines(int32_t l, const Soft_Clay_Point& q) {
    const std::string u = Depth_Label();
    Write_PY_Value_Line("Depth of top of Layer " + Format_I(l, 0) + " below pile head  ",
                        PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, u);
    Write_PY_Value_Line("Depth of p-y curve below pile head     ", PY_Report_Depth(q.x), 12, 3, u);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Depth(q.zg), 12, 3, u);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(q.z), 12, 3, u);
}

void Write_Angle_Lines(const char* ground, const char* batter, const char* effective) {
    const auto& g = Pile_Geometry_Data;
    const double deg = 180.0 / Pi;
    Write_PY_Value_Line(ground, g.GroundSlope * deg, 12, 3, "degrees");
    Write_PY_Value_Line(batter, g.PileBatter * deg, 12, 3, "degrees");
    Write_PY_Value_Line(effective, g.EffectiveSlope * deg, 12, 3, "degrees");
}

void Write_Soft_Clay_Heading(int32_t l, const Soft_Clay_Point& q) {
    const auto& L = Unit_Labels;
    const bool us = US_Units();
    const std::string line_load = Trim_Right(L.Lbl_Line_Load);
    Write_Block(Unit::Report, {"", "",
                               Cyclic_Report() ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                               : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
                               ""});
    Write_PY_Integer_Line("Soil Layer Number        ", l, 12);
    Write_Depth_Lines(l, q);
    Write_Angle_Lines("Ground slope angle             ", "Pile batter angle              ",
                      "Effective slope angle          ");
    if (us)
        Write_PY_Value_Line("Pile diameter                  ", q.b, 12, 3, "in");
    else
        Write_PY_Value_Line("Pile diameter                  ", q.b * 1000.0, 12, 3, "mm");
    Write_PY_Value_Line("Average effective unit weight  ", q.gamma, 12, 5, Trim_Right(L.Lbl_Subgrade_Modulus));
    if (us) Write_PY_Value_Line("Average effective unit weight", q.gamma * 1728.0, 12, 3, "pcf");
    Write_PY_Value_Line("Undrained cohesion             ", q.c, 12, 3, us ? "psi" : "kPa");
    if (us) Write_PY_Value_Line("Undrained cohesion           ", q.c * 144.0, 12, 3, "psf");
    Write_PY_Value_Line("Epsilon_50               ", q.eps50, 12, 4, "");
    Write_PY_Value_Line("J (default value)              ", q.J, 12, 4, "");
    Write_PY_Value_Line("Transition depth Xr          ", PY_Report_Depth(q.xr), 12, 3, Depth_Label());
    Write_PY_Value_Line("Static pu_s for flat ground    ", q.pu_flat, 12, 3, line_load);
    Write_PY_Value_Line("Static pu_d for flat ground    ", q.pu_deep, 12, 3, line_load);
    Write_PY_Value_Line("y_50                           ", q.y50, 12, 5, Trim_Right(L.Lbl_Length));
    Write_PY_Value_Line("p-multiplier                   ", q.pm, 12, 3, "");
    Write_PY_Value_Line("y-multiplier                   ", q.ym, 12, 3, "");
    if (Cyclic_Report())
        Write_PY_Value_Line("Number of cycles of loading  ", std::trunc(Analysis_Option_Values.NumberOfCycles), 12, 0,
                            "cycles");
    Write_PY_Value_Line("Positive-y Sloping Ground Factor", q.factor_pos, 12, 3, "");
    Write_PY_Value_Line("Negative-y Sloping Ground Factor", q.factor_neg, 12, 3, "");
    Write_PY_Value_Line("Sloping Ground Factor", q.factor, 12, 3, "");
    Write_PY_Value_Line("Positive-y, static pu           ", q.pu, 12, 3, line_load);
    if (Cyclic_Report()) Write_PY_Value_Line("Positive-y, cyclic pu        ", q.p3, 12, 3, line_load);
}

void Write_Soft_Clay_J_Heading(int32_t l, const Soft_Clay_Point& q) {
    const auto& L = Unit_Labels;
    const bool us = US_Units();
    const std::string line_load = Trim_Right(L.Lbl_Line_Load);
    Write_Block(Unit::Report,
                {"", "",
                 Cyclic_Report() ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                                 : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
                 ""});
    Write_PY_Integer_Line("Soil Layer Number            ", l, 12);
    Write_Depth_Lines(l, q);
    Write_Angle_Lines("Ground slope angle         ", "Pile batter angle          ", "Effective slope angle      ");
    if (us) {
        Write_PY_Value_Line("Pile diameter              ", q.b, 12, 3, "in");
        Write_PY_Value_Line("Average effective unit weight", q.gamma * 1728.0, 12, 5, "pcf");
        Write_PY_Value_Line("Undrained cohesion                ", q.c * 144.0, 12, 3, "psf");
    } else {
        Write_PY_Value_Line("Pile diameter              ", q.b * 1000.0, 12, 3, "mm");
        Write_PY_Value_Line("Average effective unit weight", q.gamma, 12, 5, Trim_Right(L.Lbl_Unit_Weight));
        Write_PY_Value_Line("Undrained cohesion                 ", q.c, 12, 3, "kPa");
    }
    Write_PY_Value_Line("Epsilon_50         ", q.eps50, 12, 3, "");
    Write_PY_Value_Line("J parameter                ", q.J, 12, 3, "");
    Write_PY_Value_Line("pu_s                       ", q.pu_flat, 12, 3, line_load);
    Write_PY_Value_Line("pu_d                       ", q.pu_deep, 12, 3, line_load);
    Write_PY_Value_Line("y_50                       ", q.y50, 12, 5, Trim_Right(L.Lbl_Length));
    Write_PY_Value_Line("p-multiplier               ", q.pm, 12, 3, "");
    Write_PY_Value_Line("y-multiplier               ", q.ym, 12, 3, "");
    if (Cyclic_Report())
        Write_PY_Integer_Line("Number of cycles of loading",
                              static_cast<int32_t>(Analysis_Option_Values.NumberOfCycles), 12);
    Write_PY_Value_Line("Positive-y Sloping Ground Factor", q.factor_pos, 12, 3, "");
    Write_PY_Value_Line("Negative-y Sloping Ground Factor", q.factor_neg, 12, 3, "");
    Write_PY_Value_Line("Sloping Ground Factor", q.factor, 12, 3, "");
    Write_PY_Value_Line("pu_static            ", q.pu, 12, 3, line_load);
    if (Cyclic_Report()) Write_PY_Value_Line("pu_cyclic          ", q.p3, 12, 3, line_load);
}

// Factor of sloping ground on Np: lower when the pile deflects down the
// slope, by the direction of deflection Y against the signed slope S.
void Slope_Factors(double Y, Soft_Clay_Point& q) {
    const double S = Pile_Geometry_Data.EffectiveSlope;
    const double theta = std::fabs(S);
    const double fa = 1.0 / (1.0 + std::tan(theta));
    const double fb = 0.70710678119 * std::cos(theta) / std::cos(theta + 0.7853981633974483);
    double f = 1.0;
    if ((Y > 1e-20 && S > 1e-20) || (Y < -1e-20 && S < -1e-20))
        f = fa;
    else if ((Y > 1e-20 && S < -1e-20) || (Y < -1e-20 && S > 1e-20))
        f = fb;
    q.factor_pos = S > 1e-20 ? fa : fb;
    q.factor_neg = S > 1e-20 ? fb : fa;
    q.factor = theta > 1e-20 ? f : 1.0;
}

void Compute_Soft_Clay(int32_t l, Variant v) {
    const bool report = PY_Report_Mode();
    const int32_t first = Pile_Solution_State.i_pyFirst;
    const int32_t last = Pile_Solution_State.i_pyLast;
    const bool fixed_j = v == Variant::Fixed_J;
    auto& nd = Pile_Node_Data;
    for (int32_t i = first; i <= last; ++i) {
        Soft_Clay_Point q;
        q.x = PY_Soil_Depth(i);
        q.zg = q.x - Pile_Property_Table.XGroundSurface;
        q.b = PY_Pile_Width(i);
        q.c = fn_Cu_at_Depth_X(q.x);
        if (Error_Raised()) return;
        q.gamma = fn_Gamma_Avg_to_Depth_X(q.x);
        if (Error_Raised()) return;
        q.J = fixed_j ? PY_Work_Data.J_SoftClay : fn_J_at_Depth_X(q.x);
        q.pm = fn_PMult_at_Depth_X(q.x);
        q.ym = fn_YMult_at_Depth_X(q.x);
        if (fixed_j) {
            q.eps50 = fn_Eps50_at_Depth_X(q.x);
            if (q.eps50 <= 0.0 && !Default_Eps50(q.c, q.eps50)) {
                Run_Status.i_Error_Code = Runtime_Error_Base + 37;
                return;
            }
        }
        if (US_Units() && q.c > 8.680555555555555) Register_Strength_Range_Warning(3041);
        if (SI_Units() && q.c > 59.850323725416665) Register_Strength_Range_Warning(3042);
        if (i > first && q.c < 1e-10) {
            Raise_Zero_Cohesion(v);
            return;
        }
        if (!fixed_j) {
            q.eps50 = fn_Eps50_at_Depth_X(q.x);
            if (q.eps50 <= 0.0 && !Default_Eps50(q.c, q.eps50)) {
                Run_Status.i_Error_Code = Runtime_Error_Base + 38;
                return;
            }
        }

        q.xr = std::max(2.5 * q.b, 6.0 * q.b * q.c / (q.c * q.J + q.b * q.gamma));
        q.z = J_Term_Depth(l, q, v);
        // c b Np written out, so that a zero cohesion at the layer top gives
        // a finite value.
        q.pu_flat = q.gamma * q.zg * q.b + 3.0 * q.c * q.b + q.J * q.z * q.c;
        q.pu_deep = 9.0 * q.c * q.b;
        Slope_Factors(PY_Signed_Deflection(i, q.x), q);
        const double Np = q.c > 0.0 ? (q.gamma * q.zg / q.c + 3.0 + q.J * q.z / q.b) * q.factor : 9.0;
        q.pu = Np >= 9.0 ? q.pu_deep : Np * q.c * q.b;
        q.y50 = 2.5 * q.b * q.eps50;
        q.p3 = Cyclic_Plateau_Ratio * q.pu;
        q.p15 = std::min(q.p3, q.p3 * q.z / q.xr);
        // Same units as pu / y50 in either unit system: no conversion factor.
        q.es_lim = Limit_Curve_Ratio * q.pu / (Limit_Tangent_Deflection * q.y50);

        if (!report) {
            const double yr = PY_Relative_Deflection(i, q.ym, true);
            if (yr < SoftClayLimitFactor * q.y50) {
                nd.EsNode(i) = q.es_lim;
                if (std::isnan(nd.EsNode(i))) {
                    Raise_Modulus_Not_A_Number(fixed_j ? 33 : 35, i);
                    return;
                }
            } else {
                nd.EsNode(i) = q.pm * P_Of_Y(q, yr) / (q.ym * yr);
                if (std::isnan(nd.EsNode(i))) {
                    Raise_Modulus_Not_A_Number(fixed_j ? 34 : 36, i);
                    return;
                }
            }
            Store_PY_Load_Term(i);
            continue;
        }

        if (fixed_j)
            Write_Soft_Clay_Heading(l, q);
        else
            Write_Soft_Clay_J_Heading(l, q);
        const PY_Curve_Values y = Report_Deflections(q, v);
        PY_Curve_Values yp{};
        PY_Curve_Values pp{};
        for (std::size_t j = 0; j < y.size(); ++j) {
            yp[j] = q.ym * y[j];
            pp[j] = q.pm * P_Of_Y(q, y[j]);
        }
        static const PY_Plot_Labels Soft_Clay_Labels{
            "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
            "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ", "soft clay"};
        static const PY_Plot_Labels Soft_Clay_J_Labels{
            "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
            "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ", "API soft clay"};
        Write_PY_Curve(i, fixed_j ? Soft_Clay_Labels : Soft_Clay_J_Labels, yp, pp);
    }
}

}  // namespace

void Compute_PY_Soft_Clay(int32_t l) { Compute_Soft_Clay(l, Variant::Fixed_J); }
void Compute_PY_Soft_Clay_J(int32_t l) { Compute_Soft_Clay(l, Variant::Input_J); }

}  // namespace torvi
