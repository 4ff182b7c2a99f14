// Massive rock: the p-y criteria of Liang, Yang and Nusairat (2009), "p-y
// criterion for rock mass" (J. Geotech. Geoenviron. Eng. 135(1)). The rock
// mass strength follows the generalized Hoek-Brown criterion (Hoek, Carranza-
// Torres and Corkum 2002; mi, GSI, no blast damage), from which equivalent
// Mohr-Coulomb parameters give a shallow wedge resistance p_us and a deep flow
// resistance p_ud; pu is the lower. The initial modulus Ki comes from the rock
// mass modulus, Poisson's ratio and the pile's bending stiffness, and the
// curve is the hyperbola p = y / (1/Ki + y/pu).
// Inputs: US customary runs inches, lb, psi (qu and the moduli in psi), pci;
// SI runs metres, kN, kPa, kN/m3; mi from the rock type, GSI and Poisson's
// ratio without unit.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py/hoek_brown_rock_types.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr double pi = 3.141592653589793;
constexpr int32_t Warning_Erm_Ratio = 330;
constexpr int32_t Warning_Ei_Ratio = 331;
constexpr const char* Support_Address = "support@morvex.com";

// Printed deflections as fractions of y0 = pu / Ki, where p = pu / 2; the
// first eleven give p / pu = 0, 0.1, ... 0.8, 0.85, 0.9.
constexpr std::array<double, NumPYCurvePoints> Printed_y_Over_y0{
    0.0,
    1.0 / 9.0,
    0.25,
    1.0 / 2.3333333333333335,
    1.0 / 1.5,
    1.0,
    1.0 / 0.6666666666666667,
    1.0 / 0.4285714285714286,
    4.0,
    1.0 / 0.17647058823529416,
    1.0 / 0.11111111111111116,
    1.0 / 0.09289617486338786,
    1.0 / 0.07526881720430101,
    1.0 / 0.06382978723404253,
    1.0 / 0.05263157894736836,
    1.0 / 0.04166666666666674,
    1.2 / 0.04166666666666674};

std::string Length_Label() { return PY_Label(Unit_Labels.Lbl_Length); }
std::string Depth_Text(double x, Unit u) { return Format_F(x, 0, 3, Decimal_Of(u)) + " " + Length_Label(); }
std::string Value_Text(double v, Unit u) { return Format_ES(v, 10, 3, Decimal_Of(u)); }

// ---------------------------------------------------------------------------
// Rock compressive strength at a depth: the strength rule of the soil profile
// on the massive-rock strengths, with a cohesive neighbour's own strength.

void Raise_qu_Depth_Error(double x, double deepest) {
    for (Unit u : {Unit::Report, Unit::Messages}) {
        const bool report = u == Unit::Report;
        Write_Block(u, {"**** Input Data Error No. 5 ****", ""});
        if (report)
            Write_Block(u, {"An error was detected that is related to an incompatibility between ",
                            "the input data defining pile embedment depth and values of uniaxial ",
                            "compressive strength of rock versus depth."});
        else
            Write_Block(u, {"An error was detected that is related to an incompatibility ",
                            "between the input data defining pile embedment depth and rock ",
                            "uniaxial compressive strength values versus depth."});
        Write_Block(u, {"", "Problem:  The value for a pile station depth is " + Format_F(x, 0, 4, Decimal_Of(u)) + " " +
                                Length_Label(),
                        "This depth is below the deepest extent of the input curve for ",
                        "uniaxial compressive strength versus depth at " + Format_F(deepest, 0, 4, Decimal_Of(u)) + " " +
                            Length_Label(),
                        ""});
        if (report)
            Write_Block(u, {"Solution:  Please revise the input data by either extending the ",
                            "maximum depth for uniaxial compressive strength or shorten the ",
                            "pile to be entirely within the defined soil layers.", ""});
        else
            Write_Block(u, {"Solution:  Please revise the input data by either extending ",
                            "the maximum depth for uniaxial compressive strength or shorten the ",
                            "pile to be entirely within the defined soil layers.", ""});
    }
    Record_Input_Error(5);
}

void Raise_qu_Zero_Thickness(double x) {
    for (Unit u : {Unit::Report, Unit::Messages})
        Write_Block(u, {"**** Input Data Error No. 60 ****", "",
                        "An error was found in the strength of soil input data when interpolating ",
                        "to obtain values of cohesion or uniaxial compressive strength.", "",
                        "Problem:  The depth increment between the upper and lower soil depths in a ",
                        "layer is zero. The depth of computation is " + Format_F(x, 0, 3, Decimal_Of(u)), "",
                        "Solution:  Examine the program output file to find the depth in question",
                        "and correct the soil layer depth values. ", ""});
    Record_Input_Error(60);
}

void Raise_qu_Interface_Pair(double x, int32_t k, bool at_tip, int32_t above, int32_t below) {
    const auto& L = Soil_Layer_Data;
    const int32_t jtop = std::clamp(k / 2, 1, LayerSlots);
    const int32_t jbot = std::clamp(k / 2 + 1, 1, LayerSlots);
    Write_Block(Unit::Report,
                {"", "", " ***** Runtime Error No. 30 *****", "",
                 std::string(" Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to ") +
                     Support_Address,
                 "", " X value for f(qu) = " + Format_ES(x, 23, 15, Decimal_Of(Unit::Report)),
                 " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)",
                 " Soil type above        = " + Format_I(above, 12), " Soil type below        = " + Format_I(below, 12),
                 " cohesionless           = " + Format_I(2, 12), " cohesive               = " + Format_I(1, 12),
                 " JBOT index             = " + Format_I(k, 12) +
                     " = index number of strength value below depth in question",
                 std::string(" At tip condition       = ") + (at_tip ? "T" : "F") + ", T = true, F = false",
                 " i_SoilLayer_py_Type(JBOT/2)          = " + Format_I(L.i_SoilLayer_py_Type(jtop), 12),
                 " i_SoilLayer_py_Type(JBOT/2+1)        = " + Format_I(L.i_SoilLayer_py_Type(jbot), 12)});
    Record_Runtime_Error(30);
}

void Raise_qu_Interface_Missing(double x, bool at_tip) {
    const auto& L = Soil_Layer_Data;
    const int32_t n = std::clamp(L.i_Number_of_Layers, 1, LayerSlots - 1);
    const char d = Decimal_Of(Unit::Report);
    Write_Block(Unit::Report,
                {"", "", "Internal error in function C (undrained shear strength)", "The layer interface cannot be located",
                 "Please contact Morvex for support", "", "Elevation             = " + Format_ES(x, 23, 15, d),
                 "b_XElevAtLayerInterface         = T", "b_XElevInPileMiddle            = F",
                 std::string("b_XElevAtPileTip               = ") + (at_tip ? "T" : "F"), "b_AtNode              = T",
                 "Layer index above     = " + Format_I(n, 12), "Layer index below     = " + Format_I(n + 1, 12),
                 "DABS(X-XLayerBottom(KTOP))    = " + Format_ES(std::fabs(x - L.XLayerBottom(n)), 23, 15, d),
                 "DABS(X-XLayerTop(KBOT))    = " + Format_ES(std::fabs(x - L.XLayerTop(n + 1)), 23, 15, d)});
    Record_Run_Error(Runtime_Error_Id(Internal_Error_Code), Internal_Error_Code);
}

double qu_At_Interface(double x, int32_t k, bool at_tip) {
    const auto& L = Soil_Layer_Data;
    const auto& P = Soil_Property_Profile;
    const int32_t layers = std::clamp(L.i_Number_of_Layers, 0, LayerSlots);
    int32_t top = 0;
    for (int32_t l = 1; l + 1 <= layers; ++l)
        if (std::fabs(x - L.XLayerBottom(l)) < DepthTolerance && std::fabs(x - L.XLayerTop(l + 1)) < DepthTolerance) {
            top = l;
            break;
        }
    if (top == 0) {
        Raise_qu_Interface_Missing(x, at_tip);
        return 0.0;
    }
    const double a = P.HB_qu_Profile(k);
    const double b = P.HB_qu_Profile(k + 1);
    const double ca = P.Cu_Profile(k);
    const double cb = P.Cu_Profile(k + 1);
    if (at_tip) return a;
    const int32_t above = Soil_Interface_Kind(top, ca);
    const int32_t below = Soil_Interface_Kind(top + 1, cb);
    // A layer without a strength of its own hands the interface to the layer below.
    if (above != 1 && above != 3) return b;
    if (below == 0) {
        Raise_qu_Interface_Pair(x, k, at_tip, above, below);
        return 0.0;
    }
    if (below == 2 || below == 4 || below == 5) return a;
    if (above == 3 && below == 3) return (a + b) * 0.5;
    if (above == 1 && below == 1) return (ca + b) * 0.5;
    // Clay against rock: the mean weighted two to one towards the clay, which
    // stays between the two strengths.
    return above == 1 ? (2.0 * ca + b) / 3.0 : (2.0 * cb + a) / 3.0;
}

// Not fn_Cu_at_Depth_X: a cohesive neighbour lends its Cu_Profile strength here, and the messages name rock strength.
double fn_HB_qu_at_Depth_X(double x) {
    const auto& P = Soil_Property_Profile;
    const int np = std::clamp(P.Num_Profile_Points, 0, MaxSoilProfilePoints);
    bool at_interface = false;
    for (int j = 2; j <= np - 1; ++j)
        if (std::fabs(x - P.X_Profile(j)) <= DepthTolerance) at_interface = true;
    PY_Work_Data.b_AtInterface = To_Logical(at_interface);
    const bool at_tip = x == Pile_Geometry_Data.PileLength;
    int k = 0;
    for (int j = 2; j <= np; ++j)
        if (x <= P.X_Profile(j) + DepthTolerance) {
            k = j;
            break;
        }
    if (k == 0) {
        Raise_qu_Depth_Error(x, np >= 1 ? P.X_Profile(np) : 0.0);
        return 0.0;
    }
    if (std::fabs(x - P.X_Profile(np)) <= DepthTolerance) return P.HB_qu_Profile(np);
    if (at_interface && k < np) return qu_At_Interface(x, k, at_tip);
    const double d = P.X_Profile(k) - P.X_Profile(k - 1);
    if (d <= 0.0) {
        Raise_qu_Zero_Thickness(x);
        return 0.0;
    }
    return P.HB_qu_Profile(k - 1) + (x - P.X_Profile(k - 1)) * (P.HB_qu_Profile(k) - P.HB_qu_Profile(k - 1)) / d;
}

// Intact rock modulus at x within layer l; the caller has checked the range.
double fn_Ei_at_Depth_X(int32_t l, double x) {
    const auto& P = Soil_Property_Profile;
    const int j1 = 2 * l - 1;
    const int j2 = 2 * l;
    return P.Ei_Profile(j1) + (x - P.X_Profile(j1)) * (P.Ei_Profile(j2) - P.Ei_Profile(j1)) / (P.X_Profile(j2) - P.X_Profile(j1));
}

// ---------------------------------------------------------------------------
// Input errors 82 to 89 store their code directly.

void Set_Error_Code(int n) { Run_Status.i_Error_Code = Input_Error_Base + n; }

void Raise_Depth_Out_Of_Range(int n, const std::string& what, int32_t l, double x) {
    const auto& P = Soil_Property_Profile;
    for (Unit u : {Unit::Report, Unit::Messages})
        Write_Block(u, {"", "", "***** Input Error No. " + Format_I(n, 0) + " *****", "",
                        "The nodal point depth is out-of-range for " + what + " for layer " + Format_I(l, 0) + ".", "",
                        "Top depth of layer         = ," + Depth_Text(P.X_Profile(2 * l - 1), u),
                        "Bottom depth of layer      = ," + Depth_Text(P.X_Profile(2 * l), u),
                        "Nodal point depth of layer = ," + Depth_Text(x, u),
                        "Please revise the input data for this layer.", ""});
    Set_Error_Code(n);
}

void Raise_Empty_Depth_Range(int n, const std::string& what, int32_t l) {
    const auto& P = Soil_Property_Profile;
    const std::string heading = "The depth range for " + what + " is less than or equal to zero for layer " + Format_I(l, 0) + ".";
    for (Unit u : {Unit::Report, Unit::Messages})
        Write_Block(u, {"", "", "***** Input Error No. " + Format_I(n, 0) + " *****", "", heading, ""});
    for (Unit u : {Unit::Report, Unit::Messages})
        Write_Block(u, {"Top depth of layer         = ," + Depth_Text(P.X_Profile(2 * l - 1), u),
                        "Bottom depth of layer      = ," + Depth_Text(P.X_Profile(2 * l), u), "",
                        "Please revise the input data for this layer.", ""});
    Set_Error_Code(n);
}

void Raise_Bad_Value(int n, const std::string& problem, const std::string& value_text, double v) {
    for (Unit u : {Unit::Report, Unit::Messages})
        Write_Block(u, {"", "", "***** Input Error No. " + Format_I(n, 0) + " *****", "", problem, "",
                        value_text + Value_Text(v, u), "Please revise the input data for this layer.", ""});
    Set_Error_Code(n);
}

void Raise_No_Modulus() {
    for (Unit u : {Unit::Report, Unit::Messages})
        Write_Block(u, {"**** Input Data Error No. 82 ****", "",
                        u == Unit::Report ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                                          : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ",
                        "          for massive rock properties are both equal to zero.", "",
                        "Solution: Correct the input data so that the input data for either Option ",
                        "          1 or 2 input is valid."});
    Set_Error_Code(82);
}

// Poisson's ratio or rock mass modulus of layer l at x, interpolated between
// the layer's two points; false after an input error (out_of_range, then
// empty_range, for the depth).
bool Layer_Value(const Array1<double, MaxSoilProfilePoints>& values, int32_t l, double x, int out_of_range,
                 int empty_range, const std::string& what, double& v) {
    const auto& P = Soil_Property_Profile;
    const double top = P.X_Profile(2 * l - 1);
    const double bottom = P.X_Profile(2 * l);
    if (x < top || x > bottom) {
        Raise_Depth_Out_Of_Range(out_of_range, what, l, x);
        return false;
    }
    if (bottom - top <= 0.0) {
        Raise_Empty_Depth_Range(empty_range, what, l);
        return false;
    }
    v = values(2 * l - 1) + (x - top) * (values(2 * l) - values(2 * l - 1)) / (bottom - top);
    return true;
}

// Equivalent Mohr-Coulomb parameters of the Hoek-Brown envelope at sigma3.
struct Mohr_Coulomb {
    double sigma1, phi, c;
};

Mohr_Coulomb Equivalent_Mohr_Coulomb(double qu, double mb, double s, double a, double sigma3) {
    Mohr_Coulomb r{};
    r.sigma1 = qu * std::pow(mb * sigma3 / qu + s, a) + sigma3;
    const double D = r.sigma1 - sigma3;
    const double sigman = sigma3 + D * D / (2.0 * D + 0.5 * qu * mb);
    const double tau = std::sqrt(qu * mb / (2.0 * D) + 1.0) * (sigman - sigma3);
    r.phi = pi / 2.0 - std::asin(2.0 * tau / D);
    r.c = tau - sigman * std::tan(r.phi);
    return r;
}

// Pile bending stiffness of the section that holds depth x (report mode).
double Section_EI_At(double x) {
    const auto& t = Pile_Property_Table;
    const int sections = std::clamp((t.NumPropPoints + 1) / 2, 1, MaxSections);
    int s = sections;
    for (int k = 1; k <= sections && 2 * k <= MaxPilePropertyPoints; ++k)
        if (x <= t.XPropPoint(2 * k)) {
            s = k;
            break;
        }
    const int32_t node = std::clamp(Pile_Section_Map.i_TopNodeInSection(s), 1, MaxNodes);
    return Pile_Node_Data.EIInitialNode(node);
}

}  // namespace

void Compute_PY_Massive_Rock(int32_t l) {
    if (Pile_Solution_State.i_pyFirst > Pile_Solution_State.i_pyLast) return;
    const bool report = PY_Report_Mode();
    const bool us = PY_US_Units();
    const auto& P = Soil_Property_Profile;
    const auto& L = Soil_Layer_Data;
    const PY_Plot_Labels labels{"Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
                                "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ", "",
                                "): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock"};

    // mi from the layer's rock type, so that it never rests on an earlier
    // layer or run.
    const int32_t rock_type = P.i_HB_Rock_Type(2 * l - 1);
    const auto type = Hoek_Brown_Rock_Type(rock_type);
    if (!type) {
        Raise_HB_Rock_Type_Error(l, rock_type);
        return;
    }
    auto& mi_profile = Soil_Property_Profile.HB_mi_Profile;
    mi_profile(2 * l - 1) = type->mi;
    mi_profile(2 * l) = type->mi;
    const double mi = type->mi;
    const double GSI = P.GSI_Profile(2 * l - 1);
    double EI = 0.0;

    for (int32_t i = Pile_Solution_State.i_pyFirst; i <= Pile_Solution_State.i_pyLast; ++i) {
        // 1. Depths, multipliers, width, bending stiffness, unit weight, strength.
        const auto [x, zg, b, pm, ym] = PY_Station_At(i);
        if (Error_Raised()) return;
        if (report) {
            EI = Section_EI_At(x);
        } else if (!std::isnan(Pile_Node_Data.EIInitialNode(i))) {
            EI = Pile_Node_Data.EIInitialNode(i);
        }
        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;
        const double qu = fn_HB_qu_at_Depth_X(x);
        if (Error_Raised()) return;

        // 2, 3. Poisson's ratio and the moduli.
        double nu = 0.0;
        if (!Layer_Value(P.Poisson_Profile, l, x, 83, 84, "Poisson's ratio", nu)) return;
        if (nu <= 0.0) {
            Raise_Bad_Value(85,
                            "The interpolated value for Poisson's ratio is less than or equal to zero for layer " +
                                Format_I(l, 0) + ".",
                            "Interpolated value of Poisson's ratio = ", nu);
            return;
        }
        if (nu >= 0.5) {
            Raise_Bad_Value(86,
                            "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer " +
                                Format_I(l, 0) + ".",
                            "Interpolated value of Poisson's ratio = ", nu);
            return;
        }
        const double Ei = fn_Ei_at_Depth_X(l, x);
        double Erm_in = 0.0;
        if (!Layer_Value(P.Erm_Profile, l, x, 87, 88, "rock mass modulus", Erm_in)) return;
        if (Erm_in < 0.0) {
            Raise_Bad_Value(89,
                            "The interpolated value for rock mass modulus is less than zero for layer " +
                                Format_I(l, 0) + ".",
                            "Interpolated value of rock mass modulus = ", Erm_in);
            return;
        }
        // 4. The usual ratios of modulus to strength.
        const bool option2 = Erm_in > 0.0;
        if (option2) {
            if (Erm_in / qu < 10.0 || Erm_in / qu > 350.0) Register_Warning(-Warning_Erm_Ratio);
        } else if (Ei / qu < 75.0 || Ei / qu > 350.0) {
            Register_Warning(-Warning_Ei_Ratio);
        }
        // 5.
        if (Ei <= 0.0 && Erm_in <= 0.0) {
            Raise_No_Modulus();
            return;
        }

        // 6. Hoek-Brown parameters, no blast damage.
        const double mb = mi * std::exp((GSI - 100.0) / 28.0);
        const double s = std::exp((GSI - 100.0) / 9.0);
        const double a = std::max(0.5, 0.65 - GSI / 200.0);

        // 7. Confining stresses: at a third of the socket depth for the wedge,
        // the overburden for the deep flow.
        const double H = Pile_Node_Data.XNode(i) - L.XLayerTop(l);
        const double H3 = H / 3.0;
        const double gamma_H3 = fn_Gamma_Avg_to_Depth_X(L.XLayerTop(l) + H3);
        if (Error_Raised()) return;
        const double sigma3s = std::max(0.0, gamma_H3 * H3);
        const double sigma3d = std::max(0.0, gamma * zg);

        // 8. Equivalent friction and cohesion, shallow and deep.
        const Mohr_Coulomb sh = Equivalent_Mohr_Coulomb(qu, mb, s, a, sigma3s);
        const Mohr_Coulomb dp = Equivalent_Mohr_Coulomb(qu, mb, s, a, sigma3d);
        const double phis = sh.phi, cs = sh.c, phid = dp.phi, cd = dp.c;

        // 9. Shallow wedge.
        const double beta = pi / 4.0 + phis / 2.0;
        const double K0 = 1.0 - std::sin(phis);
        const double Ka1 = std::tan(pi / 4.0 - phis / 2.0);
        const double t = std::tan(beta);
        const double h = phis / 2.0;
        const double C1 = H * t / std::cos(h) + cs + K0 * (0.5 * gamma * H + sigma3s) * std::tan(phis);
        const double C2 = (t * (b * (sigma3s + gamma * H) + std::tan(h) * t * H * (gamma * H + 2.0 * sigma3s)) +
                           (b + 2.0 * H * t * std::tan(h)) * cs + 2.0 * C1 * std::cos(beta) * std::cos(h)) /
                          (std::sin(beta) - std::cos(beta) * std::tan(phis));
        const double C3 = (b + 2.0 * H * t * std::tan(h)) * cs / std::cos(beta) + std::tan(phis) * C2;
        const double C4 = K0 * H * t * (0.5 * gamma * H + sigma3s) / std::cos(h);
        const double C5 = std::max(0.0, b * K0 * gamma * (H - 2.0 * cs / (std::fabs(Ka1) * gamma) + sigma3s / gamma));
        const double p_us = (C3 + 2.0 * C1 * std::cos(h)) * std::sin(beta) + C2 * std::cos(beta) -
                            2.0 * C4 * std::sin(h) - C5;

        // 10. Deep flow.
        const double Ka = std::pow(std::tan(pi / 4.0 - phid / 2.0), 2);
        const double sa = std::max(0.0, Ka * sigma3d - 2.0 * std::sqrt(Ka) * cd);
        const double tau_max = (us ? 5.4194 : 14.23025) * std::sqrt(qu);
        const double p_ud = (2.0 * tau_max / 3.0 + (pi / 4.0) * dp.sigma1 - sa) * b;

        // 11 to 13. Ultimate resistance and initial modulus.
        const double pu = std::min(p_ud, p_us);
        const double Erm = option2 ? Erm_in : (Ei / 100.0) * std::exp(GSI / 21.7);
        const double bref = us ? 12.0 : 0.3048;
        const double Ki = (b / bref) * Erm * std::exp(-2.0 * nu) * std::pow(EI / (Erm * std::pow(b, 4)), 0.284);
        auto curve = [&](double y) { return y > 0.0 ? y / (1.0 / Ki + y / pu) : 0.0; };

        if (!report) {
            const double yr = PY_Relative_Deflection(i, ym, true);
            Pile_Node_Data.EsNode(i) = yr >= LimitingDeflection ? (pm / ym) * curve(yr) / yr : Ki / ym;
            continue;
        }

        Write_PY_Heading_Opening("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009", l, 10, x,
                                 zg, b);
        const std::string stress = PY_Label(Unit_Labels.Lbl_Stress);
        const std::string load = PY_Label(Unit_Labels.Lbl_Line_Load);
        Write_PY_Field_Line("Bending Stiffness of pile", PY_Real_Value_Field(EI, 12), us ? "lb-in^2" : "kN-m^2");
        Write_PY_Field_Line("Uniaxial compressive strength", PY_F_Field(qu, 12, 3), stress);
        Write_PY_Field_Line("Average Effective Unit Weight", PY_F_Field(us ? gamma * 1728.0 : gamma, 12, 3),
                            PY_Label(Unit_Labels.Lbl_Unit_Weight));
        Write_PY_Field_Line("Poisson's Ratio", PY_F_Field(nu, 12, 4));
        Write_PY_Field_Line("Hoek-Brown Material Index, mi", Format_I(static_cast<long long>(std::trunc(mi)), 10));
        Write_PY_Field_Line("Geological Strength Index, GSI", PY_F_Field(GSI, 12, 3));
        Write_PY_Field_Line("H_socket", PY_F_Field(H, 12, 3), Length_Label());
        Write_PY_Field_Line("Blast damage factor", PY_F_Field(0.0, 12, 3));
        Write_PY_Field_Line("m_b", PY_F_Field(mb, 12, 3));
        Write_PY_Field_Line("a", PY_Real_Value_Field(a, 12));
        Write_PY_Field_Line("s", PY_Real_Value_Field(s, 12));
        Write_PY_Field_Line("Intact Rock Modulus", PY_Real_Value_Field(Ei, 12), stress);
        Write_PY_Field_Line(option2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)",
                            PY_Real_Value_Field(Erm, 12), stress);
        Write_PY_Field_Line("Sigma_1 for p_us", PY_F_Field(sh.sigma1, 12, 3), stress);
        Write_PY_Field_Line("Sigma at H_socket/3 for p_us", PY_F_Field(sigma3s, 12, 3), stress);
        Write_PY_Field_Line("Sigma_1 for p_ud", PY_F_Field(dp.sigma1, 12, 3), stress);
        Write_PY_Field_Line("Sigma_3 used for p_ud", PY_F_Field(sigma3d, 12, 3), stress);
        Write_PY_Field_Line("Maximum interface shear stress, Tau_max", PY_F_Field(tau_max, 12, 3), stress);
        Write_PY_Field_Line("P_active", PY_F_Field(sa, 12, 3), stress);
        Write_PY_Field_Line("Effective cohesion for p_us", PY_F_Field(cs, 12, 3), stress);
        Write_PY_Field_Line("Effective friction in radians for p_us", PY_F_Field(phis, 12, 3), "rad");
        Write_PY_Field_Line("Effective friction in degrees for p_us", PY_F_Field(phis * 180.0 / pi, 12, 3), "deg");
        const std::array<double, 5> C{C1, C2, C3, C4, C5};
        for (std::size_t k = 0; k < C.size(); ++k)
            Write_PY_Field_Line("C" + Format_I(static_cast<long long>(k + 1), 0), PY_Real_Value_Field(C[k], 12), load);
        Write_PY_Field_Line("Effective cohesion for p_ud", PY_F_Field(cd, 12, 3), stress);
        Write_PY_Field_Line("Effective friction angle in radians for p_ud", PY_F_Field(phid, 12, 3), "rad");
        Write_PY_Field_Line("Effective friction angle in degrees for p_ud", PY_F_Field(phid * 180.0 / pi, 12, 3),
                            "deg");
        Write_PY_Field_Line("p_us", PY_F_Field(p_us, 12, 3), load);
        Write_PY_Field_Line("p_ud", PY_F_Field(p_ud, 12, 3), load);
        Write_PY_Field_Line(p_ud <= p_us ? "p_u (deep conditions control)" : "p_u (shallow conditions control)",
                            PY_F_Field(pu, 12, 3), load);
        Write_PY_Field_Line("K_i", PY_F_Field(Ki, 12, 3), stress);
        Write_PY_Field_Line("p-multiplier", PY_F_Field(pm, 12, 5));
        Write_PY_Field_Line("y-multiplier", PY_F_Field(ym, 12, 5));
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, option2 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                         : "Computation Option 1: Rock mass modulus value computed internally.");

        const double y0 = pu / Ki;
        PY_Curve_Values y{}, p{};
        for (std::size_t k = 0; k < y.size(); ++k) {
            const double yk = Printed_y_Over_y0[k] * y0;
            y[k] = ym * yk;
            p[k] = pm * curve(yk);
        }
        Write_PY_Curve(i, labels, y, p);
    }
}

}  // namespace torvi
