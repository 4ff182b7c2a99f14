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
#include "soil/py/massive_rock.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py/hoek_brown_rock_types.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

// Interface shear strength 0.45 sqrt(qu in MPa), in the run's stress unit:
// 0.45 / sqrt(0.00689476) = 5.41942 (psi) and 0.45 sqrt(1000) = 14.230249
// (kPa), to the figures the curves have always used.
constexpr double Tau_Max_Factor_US = 5.4194;
// In SI, qu arrives in kPa, so a strength of 25000 kPa gives 14.23025 × 158.11 = 2250 kPa, the
// same as 0.45 sqrt(25) = 2.25 MPa.
constexpr double Tau_Max_Factor_SI = 14.23025;

}  // namespace

// Turns the curved strength envelope into a straight line that touches it at one confining stress:
// sigma1 from the strength law, then the normal and shear stress at the point of contact, then the
// slope and intercept of the tangent. qu must be above zero, as it divides. The result holds near
// the given sigma3, which is why the wedge and the deep flow each make their own call.
Hoek_Brown_Mohr_Coulomb Hoek_Brown_Equivalent(double qu, double mb, double s, double a, double sigma3) {
    Hoek_Brown_Mohr_Coulomb r{};
    // At sigma3 = 0 this leaves qu s^a, the unconfined strength of the rock mass. A negative
    // sigma3 could make the base of the power negative and the result not a number, so the caller
    // floors its confining stresses at zero.
    r.sigma1 = qu * std::pow(mb * sigma3 / qu + s, a) + sigma3;
    const double D = r.sigma1 - sigma3;
    // The slope k of sigma1 against sigma3 is taken as 1 + qu mb / (2 D), the derivative of the
    // strength law where a is 0.5. The contact point then lies D / (k + 1) above sigma3, which is
    // this expression with D multiplied through.
    const double sigman = sigma3 + D * D / (2.0 * D + 0.5 * qu * mb);
    // The square root is that of the same slope k, so tau equals D sqrt(k) / (k + 1).
    const double tau = std::sqrt(qu * mb / (2.0 * D) + 1.0) * (sigman - sigma3);
    // On the stress circle tau is (D / 2) cos(phi), so the arcsine returns the complement of phi.
    // With k = 3 the argument is 2 × 1.732 / 4 = 0.866, the arcsine 60 degrees and phi 30 degrees.
    // The argument cannot exceed 1 in exact arithmetic, since 2 sqrt(k) is at most k + 1.
    r.phi = Pi / 2.0 - std::asin(2.0 * tau / D);
    // The cohesion is where the tangent through the contact point meets the zero normal stress
    // axis.
    r.c = tau - sigman * std::tan(r.phi);
    return r;
}

// Works from the inputs alone and raises no errors, so the caller must have checked them: qu,
// gamma, b and the modulus in use all divide somewhere below. The steps build on each other: rock
// mass constants, confining stresses, equivalent strengths, the two resistances, and last pu and
// Ki.
Massive_Rock_Curve Massive_Rock_Curve_At(const Massive_Rock_Inputs& in) {
    Massive_Rock_Curve c;
    const double GSI = in.GSI, b = in.b, H = in.H, gamma = in.gamma;
    // The divisors 28 here and 9 for s are those of zero blast damage. A GSI of 100 gives mb = mi
    // and s = 1, intact rock; a GSI of 44 gives mb = mi exp(-2), about 0.135 mi.
    c.mb = in.mi * std::exp((GSI - 100.0) / 28.0);
    c.s = std::exp((GSI - 100.0) / 9.0);
    // The exponent rises above 0.5 for a GSI below 30: a GSI of 20 gives 0.55, while 30 and more
    // stay at 0.5.
    c.a = std::max(0.5, 0.65 - GSI / 200.0);

    // Confining stresses: at a third of the socket depth for the wedge, the
    // overburden for the deep flow.
    const double H3 = H / 3.0;
    // gamma_H3 is the average unit weight down to this same third point, not the average down to
    // the node. The floor at zero keeps the strength law within its range.
    c.sigma3s = std::max(0.0, in.gamma_H3 * H3);
    c.sigma3d = std::max(0.0, gamma * in.zg);
    // Same rock constants, two confining stresses: the wedge and the deep flow therefore get
    // different friction angles and cohesions, and these must not be exchanged further down.
    c.shallow = Hoek_Brown_Equivalent(in.qu, c.mb, c.s, c.a, c.sigma3s);
    c.deep = Hoek_Brown_Equivalent(in.qu, c.mb, c.s, c.a, c.sigma3d);
    const double phis = c.shallow.phi, cs = c.shallow.c, sigma3s = c.sigma3s;

    // Shallow wedge.
    const double beta = Pi / 4.0 + phis / 2.0;
    // The at-rest pressure coefficient, used for the stress on the sides of the wedge and in the
    // active term C[4].
    const double K0 = 1.0 - std::sin(phis);
    // This is the tangent itself, the square root of the active pressure coefficient. The deep
    // flow below squares its own tangent, so the two names stand for different powers.
    const double Ka1 = std::tan(Pi / 4.0 - phis / 2.0);
    const double t = std::tan(beta);
    // Half the friction angle is the angle by which the wedge spreads sideways, so its front
    // widens from b to b + 2 H tan(beta) tan(h).
    const double h = phis / 2.0;
    // The five terms are counted from zero here but printed as C1 to C5 in the heading.
    auto& C = c.C;
    C[0] = H * t / std::cos(h) + cs + K0 * (0.5 * gamma * H + sigma3s) * std::tan(phis);
    // The force normal to the wedge base, from the vertical balance of the loads on top, the
    // weight, the cohesion on the base and the side forces C[0]. The denominator stays above zero
    // because beta, 45 degrees plus half of phi, is steeper than phi whenever phi is below 90
    // degrees.
    C[1] = (t * (b * (sigma3s + gamma * H) + std::tan(h) * t * H * (gamma * H + 2.0 * sigma3s)) +
            (b + 2.0 * H * t * std::tan(h)) * cs + 2.0 * C[0] * std::cos(beta) * std::cos(h)) /
           (std::sin(beta) - std::cos(beta) * std::tan(phis));
    // Shear on the wedge base: cohesion over its sloping area plus friction from the normal force,
    // so C[1] has to be known first.
    C[2] = (b + 2.0 * H * t * std::tan(h)) * cs / std::cos(beta) + std::tan(phis) * C[1];
    // Normal force on a side of the wedge. It vanishes at H = 0, where there is no side.
    C[3] = K0 * H * t * (0.5 * gamma * H + sigma3s) / std::cos(h);
    // Active force behind the pile, counted below the depth that cohesion alone can hold open.
    // With cs = 100 kPa, Ka1 = 0.577, gamma = 20 kN/m3 and sigma3s = 0 that depth is about 17.3 m,
    // so a 5 m socket would give a negative force; the floor makes it zero, since rock does not
    // pull on the pile.
    C[4] = std::max(0.0, b * K0 * gamma * (H - 2.0 * cs / (std::fabs(Ka1) * gamma) + sigma3s / gamma));
    // Horizontal balance of the wedge: base shear and side shear resist through sin(beta), the
    // base normal force through cos(beta), while the spread of the side normal forces and the
    // active force are taken off.
    c.p_us = (C[2] + 2.0 * C[0] * std::cos(h)) * std::sin(beta) + C[1] * std::cos(beta) - 2.0 * C[3] * std::sin(h) - C[4];

    // Deep flow.
    const double Ka = std::pow(std::tan(Pi / 4.0 - c.deep.phi / 2.0), 2);
    // The active pressure behind the pile falls to zero once cohesion outweighs the overburden, so
    // it never adds to the resistance.
    c.sa = std::max(0.0, Ka * c.sigma3d - 2.0 * std::sqrt(Ka) * c.deep.c);
    c.tau_max = (in.us ? Tau_Max_Factor_US : Tau_Max_Factor_SI) * std::sqrt(in.qu);
    // Two thirds of the peak side shear and pi / 4 of the peak frontal stress stand for their
    // uneven distribution around the pile. Stress times width gives force per length, the unit of
    // p_us, which the minimum below relies on.
    c.p_ud = (2.0 * c.tau_max / 3.0 + (Pi / 4.0) * c.deep.sigma1 - c.sa) * b;

    // Ultimate resistance and initial modulus.
    c.pu = std::min(c.p_ud, c.p_us);
    // A modulus of zero means that none was given, and the estimate from intact rock takes over.
    // The flag is kept so that the heading can say which option was used.
    c.Erm_from_input = in.Erm > 0.0;
    // The exponential is close to 100 at a GSI of 100, where the rock mass is as stiff as intact
    // rock. At a GSI of 50 it is about 10, which leaves a tenth of Ei.
    c.Erm = c.Erm_from_input ? in.Erm : (in.Ei / 100.0) * std::exp(GSI / 21.7);
    // The reference width is one foot in the run's length unit, so b / bref has no unit. EI / (Erm
    // b^4) has none either, and Ki keeps the unit of Erm in both systems.
    const double bref = in.us ? In_Per_Ft : M_Per_Ft;
    c.Ki = (b / bref) * c.Erm * std::exp(-2.0 * in.nu) * std::pow(in.EI / (c.Erm * std::pow(b, 4)), 0.284);
    return c;
}

namespace {

constexpr int32_t Warning_Erm_Ratio = 330;
constexpr int32_t Warning_Ei_Ratio = 331;

// The ratios of the warnings at the typed points, for the summary to name.
Typed_Soil_Value Typed_Erm_Ratio() {
    return {.what = "a ratio Erm/qu",
            .at = [](int p) { return Soil_Property_Profile.Erm_Profile(p) / Soil_Property_Profile.HB_qu_Profile(p); }};
}
Typed_Soil_Value Typed_Ei_Ratio() {
    return {.what = "a ratio Ei/qu",
            .at = [](int p) { return Soil_Property_Profile.Ei_Profile(p) / Soil_Property_Profile.HB_qu_Profile(p); }};
}
constexpr const char* Support_Address = "support@morvex.com";

// Printed deflections as fractions of y0 = pu / Ki, where p = pu / 2: y / y0
// = 1 / (pu / p - 1) at p / pu = 0, 0.1, ... 0.8, 0.85, 0.9, 0.915, 0.93 ...
// 0.96, and 1.2 times the last.
constexpr double y_Over_y0(double p_over_pu) { return 1.0 / (1.0 / p_over_pu - 1.0); }
// The first entry is written as 0.0 because the function would divide by zero there, which a
// constant expression does not allow. Other values: 0.5 gives 1, 0.8 gives 4 and 0.96 gives 24;
// the last point, 28.8, lies at about 0.966 of pu.
constexpr PY_Curve_Values Printed_y_Over_y0{
    0.0,           y_Over_y0(0.1),  y_Over_y0(0.2),  y_Over_y0(0.3),  y_Over_y0(0.4),        y_Over_y0(0.5),
    y_Over_y0(0.6), y_Over_y0(0.7), y_Over_y0(0.8),  y_Over_y0(0.85), y_Over_y0(0.9),        y_Over_y0(0.915),
    y_Over_y0(0.93), y_Over_y0(0.94), y_Over_y0(0.95), y_Over_y0(0.96), 1.2 * y_Over_y0(0.96)};

constexpr PY_Plot_Labels Massive_Rock_Labels{
    "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
    "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ", "",
    "): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock"};

std::string Length_Label() { return PY_Label(Unit_Labels.Lbl_Length); }
// Report and message file share the decimal symbol.
char Decimal() { return Decimal_Of(Unit::Report); }
std::string Depth_Text(double x) { return Format_F(x, 0, 3, Decimal()) + " " + Length_Label(); }
std::string Value_Text(double v) { return Format_ES(v, 10, 3, Decimal()); }

// ---------------------------------------------------------------------------
// Rock compressive strength at a depth: the strength rule of the soil profile
// on the massive-rock strengths, with a cohesive neighbour's own strength.

void Raise_qu_Depth_Error(double x, double deepest) {
    // Both value lines are built once, since the report and the message file carry the same values
    // and differ in how the fixed text is broken.
    const std::string problem = "Problem:  The value for a pile station depth is " + Format_F(x, 0, 4, Decimal()) + " " + Length_Label();
    const std::string deepest_line = "uniaxial compressive strength versus depth at " + Format_F(deepest, 0, 4, Decimal()) + " " + Length_Label();
    Raise_Error({.n = 5,
                 .details = {"An error was detected that is related to an incompatibility between ",
                             "the input data defining pile embedment depth and values of uniaxial ",
                             "compressive strength of rock versus depth.", "", problem,
                             "This depth is below the deepest extent of the input curve for ", deepest_line, "",
                             "Solution:  Please revise the input data by either extending the ",
                             "maximum depth for uniaxial compressive strength or shorten the ",
                             "pile to be entirely within the defined soil layers.", ""},
                 .blank_lines_before = 0,
                 .message_details = {"An error was detected that is related to an incompatibility ",
                                     "between the input data defining pile embedment depth and rock ",
                                     "uniaxial compressive strength values versus depth.", "", problem,
                                     "This depth is below the deepest extent of the input curve for ", deepest_line, "",
                                     "Solution:  Please revise the input data by either extending ",
                                     "the maximum depth for uniaxial compressive strength or shorten the ",
                                     "pile to be entirely within the defined soil layers.", ""}});
}

void Raise_qu_Zero_Thickness(double x) {
    Raise_Error({.n = 60,
                 .details = {"An error was found in the strength of soil input data when interpolating ",
                             "to obtain values of cohesion or uniaxial compressive strength.", "",
                             "Problem:  The depth increment between the upper and lower soil depths in a ",
                             "layer is zero. The depth of computation is " + Format_F(x, 0, 3, Decimal()), "",
                             "Solution:  Examine the program output file to find the depth in question",
                             "and correct the soil layer depth values. ", ""},
                 .blank_lines_before = 0});
}

void Raise_qu_Interface_Pair(double x, int32_t k, bool at_tip, int32_t above, int32_t below) {
    const auto& L = Soil_Layer_Data;
    // k counts profile points, two to a layer, so the point that opens layer 3, k = 5, gives
    // layers 2 and 3. The clamps keep a stray index from reading outside the layer table while the
    // error is being written.
    const int32_t jtop = std::clamp(k / 2, 1, LayerSlots);
    const int32_t jbot = std::clamp(k / 2 + 1, 1, LayerSlots);
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = 30,
                 .details = {std::string(" Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to ") +
                                 Support_Address,
                             "", " X value for f(qu) = " + Format_ES(x, 23, 15, Decimal()),
                             " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)",
                             " Soil type above        = " + Format_I(above, 12), " Soil type below        = " + Format_I(below, 12),
                             " cohesionless           = " + Format_I(2, 12), " cohesive               = " + Format_I(1, 12),
                             " JBOT index             = " + Format_I(k, 12) +
                                 " = index number of strength value below depth in question",
                             std::string(" At tip condition       = ") + (at_tip ? "T" : "F") + ", T = true, F = false",
                             " i_SoilLayer_py_Type(JBOT/2)          = " + Format_I(L.i_SoilLayer_py_Type(jtop), 12),
                             " i_SoilLayer_py_Type(JBOT/2+1)        = " + Format_I(L.i_SoilLayer_py_Type(jbot), 12)},
                 .units = Error_Units::Report,
                 .heading = " ***** Runtime Error No. 30 *****"});
}

void Raise_qu_Interface_Missing(double x, bool at_tip) {
    const auto& L = Soil_Layer_Data;
    // The upper bound is one less than the table size because layer n + 1 is read below.
    const int32_t n = std::clamp(L.i_Number_of_Layers, 1, LayerSlots - 1);
    const char d = Decimal();
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Internal_Error_Code - Runtime_Error_Base,
                 .details = {"The layer interface cannot be located", "Please contact Morvex for support", "",
                             "Elevation             = " + Format_ES(x, 23, 15, d), "b_XElevAtLayerInterface         = T",
                             "b_XElevInPileMiddle            = F",
                             std::string("b_XElevAtPileTip               = ") + (at_tip ? "T" : "F"),
                             "b_AtNode              = T", "Layer index above     = " + Format_I(n, 12),
                             "Layer index below     = " + Format_I(n + 1, 12),
                             "DABS(X-XLayerBottom(KTOP))    = " + Format_ES(std::fabs(x - L.XLayerBottom(n)), 23, 15, d),
                             "DABS(X-XLayerTop(KBOT))    = " + Format_ES(std::fabs(x - L.XLayerTop(n + 1)), 23, 15, d)},
                 .units = Error_Units::Report,
                 .heading = "Internal error in function C (undrained shear strength)",
                 .blank_after_heading = false});
}

// Not fn_Cu_at_Depth_X: the messages name rock strength.
double fn_HB_qu_at_Depth_X(double x) {
    // The search and the interpolation are shared; this table supplies the messages. A failure
    // comes back through the error state, so the caller must test Error_Raised before using the
    // strength.
    static constexpr Strength_Errors errors{
        Raise_qu_Depth_Error, {Raise_qu_Interface_Missing, Raise_qu_Interface_Pair}, Raise_qu_Zero_Thickness};
    return Strength_At_Depth(x, Soil_Property_Profile.HB_qu_Profile, errors);
}

// Intact rock modulus at x within layer l; the caller has checked the range.
double fn_Ei_at_Depth_X(int32_t l, double x) {
    const auto& P = Soil_Property_Profile;
    const int j1 = 2 * l - 1;
    const int j2 = 2 * l;
    // Divides by the layer thickness without a test of its own. Curve_At calls it after
    // Layer_Value has accepted the same layer and depth for Poisson's ratio, which rules out both
    // a zero thickness and a depth outside the layer; that order must stay.
    return P.Ei_Profile(j1) + (x - P.X_Profile(j1)) * (P.Ei_Profile(j2) - P.Ei_Profile(j1)) / (P.X_Profile(j2) - P.X_Profile(j1));
}

// ---------------------------------------------------------------------------
// Input errors 82 to 89.

void Raise_Input_Error_Block(int n, std::vector<std::string> details) {
    Raise_Error({.n = n, .details = std::move(details), .heading = "***** Input Error No. " + Format_I(n, 0) + " *****"});
}

void Raise_Depth_Out_Of_Range(int n, const std::string& what, int32_t l, double x) {
    const auto& P = Soil_Property_Profile;
    Raise_Input_Error_Block(n, {"The nodal point depth is out-of-range for " + what + " for layer " + Format_I(l, 0) + ".", "",
                                "Top depth of layer         = ," + Depth_Text(P.X_Profile(2 * l - 1)),
                                "Bottom depth of layer      = ," + Depth_Text(P.X_Profile(2 * l)),
                                "Nodal point depth of layer = ," + Depth_Text(x),
                                "Please revise the input data for this layer.", ""});
}

void Raise_Empty_Depth_Range(int n, const std::string& what, int32_t l) {
    const auto& P = Soil_Property_Profile;
    Raise_Input_Error_Block(n, {"The depth range for " + what + " is less than or equal to zero for layer " + Format_I(l, 0) + ".", "",
                                "Top depth of layer         = ," + Depth_Text(P.X_Profile(2 * l - 1)),
                                "Bottom depth of layer      = ," + Depth_Text(P.X_Profile(2 * l)), "",
                                "Please revise the input data for this layer.", ""});
}

void Raise_Bad_Value(int n, const std::string& problem, const std::string& value_text, double v) {
    Raise_Input_Error_Block(n, {problem, "", value_text + Value_Text(v), "Please revise the input data for this layer.", ""});
}

void Raise_No_Modulus() {
    // These lines are common to both texts, which differ in their first line.
    const std::vector<std::string> rest = {"          for massive rock properties are both equal to zero.", "",
                                           "Solution: Correct the input data so that the input data for either Option ",
                                           "          1 or 2 input is valid."};
    std::vector<std::string> report = {"Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "};
    std::vector<std::string> messages = {"Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus "};
    report.insert(report.end(), rest.begin(), rest.end());
    messages.insert(messages.end(), rest.begin(), rest.end());
    Raise_Error({.n = 82, .details = report, .blank_lines_before = 0, .message_details = messages});
}

// Poisson's ratio or rock mass modulus of layer l at x, interpolated between
// the layer's two points; false after an input error (out_of_range, then
// empty_range, for the depth).
bool Layer_Value(const Array1<double, MaxSoilProfilePoints>& values, int32_t l, double x, int out_of_range,
                 int empty_range, const std::string& what, double& v) {
    const auto& P = Soil_Property_Profile;
    const double top = P.X_Profile(2 * l - 1);
    const double bottom = P.X_Profile(2 * l);
    // The range is tested before the thickness. A depth that lies exactly on a layer of no
    // thickness passes this test, and the next one stops it before the division. On either failure
    // v keeps its old value.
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

// Pile bending stiffness of the section that holds depth x (report mode).
double Section_EI_At(double x) {
    const auto& t = Pile_Property_Table;
    // Two points make a section, and the added one rounds an odd count up: 3 or 4 points give 2
    // sections. The clamp keeps at least one.
    const int sections = std::clamp((t.NumPropPoints + 1) / 2, 1, MaxSections);
    // Starting from the last section means that a depth below all section bottoms takes the last
    // one.
    int s = sections;
    for (int k = 1; k <= sections && 2 * k <= MaxPilePropertyPoints; ++k)
        if (x <= t.XPropPoint(2 * k)) {
            // The first section whose bottom reaches x wins, so a depth on a shared boundary
            // belongs to the upper section.
            s = k;
            break;
        }
    // The stiffness is that of the section's top node, so it does not vary within the section.
    const int32_t node = std::clamp(Pile_Section_Map.i_TopNodeInSection(s), 1, MaxNodes);
    return Pile_Node_Data.EIInitialNode(node);
}

// Supplies the node loop with curves and report text for one layer. The rock constants are looked
// up at the first curve and kept for the rest, so one object must not serve two layers.
struct Massive_Rock_Model {
    struct Curve : Massive_Rock_Curve {
        // The inputs travel with the curve so that the heading prints the very values the curve
        // was computed from.
        Massive_Rock_Inputs in;
        double ym = 1.0;
        // Below the small deflection the solution takes Ki / ym, the
        // starting modulus it has always had under a y-multiplier.
        double Initial_Modulus() const { return Ki / ym; }
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = false;

    bool rock_type_set = false;
    double mi = 0.0;
    double GSI = 0.0;
    double EI = 0.0;  // kept from the previous node where a node has none

    // mi from the layer's rock type, so that it never rests on an earlier
    // layer or run.
    bool Set_Rock_Type(int32_t l) {
        auto& P = Soil_Property_Profile;
        const int32_t rock_type = P.i_HB_Rock_Type(2 * l - 1);
        const auto type = Hoek_Brown_Rock_Type(rock_type);
        if (!type) {
            Raise_HB_Rock_Type_Error(l, rock_type);
            return false;
        }
        // Both points of the layer receive the looked-up value, which replaces whatever the
        // profile held before.
        P.HB_mi_Profile(2 * l - 1) = type->mi;
        P.HB_mi_Profile(2 * l) = type->mi;
        mi = type->mi;
        // GSI comes from the layer's top point and is held constant over the layer, unlike the
        // strength and the moduli, which are interpolated.
        GSI = P.GSI_Profile(2 * l - 1);
        // Set after a successful lookup, so a failed one is not mistaken for a finished one.
        rock_type_set = true;
        return true;
    }

    // Gathers and checks the inputs of one depth, then hands them to Massive_Rock_Curve_At. An
    // empty result means that an error has already been raised. The checks come first because the
    // curve function has none.
    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool report) {
        if (!rock_type_set && !Set_Rock_Type(l)) return std::nullopt;
        const auto& P = Soil_Property_Profile;
        const auto& L = Soil_Layer_Data;
        Curve c;
        c.ym = s.ym;
        Massive_Rock_Inputs& in = c.in;
        in.us = US_Units();
        in.b = s.b;
        in.zg = s.zg;
        in.mi = mi;
        in.GSI = GSI;
        // A report depth finds its stiffness through the pile sections, a solution node through
        // its own entry. Both write the member, so either value carries on to a later node that
        // has none.
        if (report) {
            EI = Section_EI_At(s.x);
        } else if (!std::isnan(Pile_Node_Data.EIInitialNode(i))) {
            EI = Pile_Node_Data.EIInitialNode(i);
        }
        in.EI = EI;
        in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        in.qu = fn_HB_qu_at_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;

        if (!Layer_Value(P.Poisson_Profile, l, s.x, 83, 84, "Poisson's ratio", in.nu)) return std::nullopt;
        // Both ends of the range are excluded: a ratio of exactly 0 stops here and one of exactly
        // 0.5 at the next test.
        if (in.nu <= 0.0) {
            Raise_Bad_Value(85, "The interpolated value for Poisson's ratio is less than or equal to zero for layer " + Format_I(l, 0) + ".",
                            "Interpolated value of Poisson's ratio = ", in.nu);
            return std::nullopt;
        }
        if (in.nu >= 0.5) {
            Raise_Bad_Value(86, "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer " + Format_I(l, 0) + ".",
                            "Interpolated value of Poisson's ratio = ", in.nu);
            return std::nullopt;
        }
        in.Ei = fn_Ei_at_Depth_X(l, s.x);
        if (!Layer_Value(P.Erm_Profile, l, s.x, 87, 88, "rock mass modulus", in.Erm)) return std::nullopt;
        // Zero is a valid entry here, as it selects the modulus computed from intact rock; a
        // negative value is an error.
        if (in.Erm < 0.0) {
            Raise_Bad_Value(89, "The interpolated value for rock mass modulus is less than zero for layer " + Format_I(l, 0) + ".",
                            "Interpolated value of rock mass modulus = ", in.Erm);
            return std::nullopt;
        }
        // The usual ratios of modulus to strength.
        if (in.Erm > 0.0)
            Soil_Value_Warning{l, in.Erm / in.qu, Typed_Erm_Ratio}.Outside(Warning_Erm_Ratio, 10.0, 350.0);
        else
            Soil_Value_Warning{l, in.Ei / in.qu, Typed_Ei_Ratio}.Outside(Warning_Ei_Ratio, 75.0, 350.0);
        // Erm cannot be negative at this point, so this catches the case where neither modulus was
        // given. The computed Erm would then be zero or less, and Ki divides by it.
        if (in.Ei <= 0.0 && in.Erm <= 0.0) {
            Raise_No_Modulus();
            return std::nullopt;
        }

        // A node on the layer top, which the layer holds, has no socket above it.
        const double xn = Pile_Node_Data.XNode(i);
        // The socket depth runs from the top of this layer to the node, not from the ground
        // surface: a node at 12 in a layer starting at 10 has H = 2. The boundary test absorbs
        // rounding, which could otherwise leave a tiny or negative H.
        in.H = fn_On_Boundary(xn, L.XLayerTop(l)) ? 0.0 : xn - L.XLayerTop(l);
        in.gamma_H3 = fn_Gamma_Avg_to_Depth_X(L.XLayerTop(l) + in.H / 3.0);
        if (Error_Raised()) return std::nullopt;
        // Assigns the base part alone, so the inputs and the y-multiplier already stored in c
        // survive.
        static_cast<Massive_Rock_Curve&>(c) = Massive_Rock_Curve_At(in);
        return c;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const Massive_Rock_Inputs& in = c.in;
        const std::string stress = PY_Label(Unit_Labels.Lbl_Stress);
        const std::string load = PY_Label(Unit_Labels.Lbl_Line_Load);
        h.Opening("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009", l, 10, s.x, s.zg, s.b);
        h.Real("Bending Stiffness of pile", in.EI, 12, in.us ? "lb-in^2" : "kN-m^2");
        h.Value("Uniaxial compressive strength", in.qu, 12, 3, stress);
        // The run holds pci but the report shows pcf, hence the factor of 1728 in US customary
        // runs.
        h.Value("Average Effective Unit Weight", in.us ? in.gamma * Cu_In_Per_Cu_Ft : in.gamma, 12, 3,
                PY_Label(Unit_Labels.Lbl_Unit_Weight));
        h.Value("Poisson's Ratio", in.nu, 12, 4);
        // The index is cut to a whole number for printing; the curve uses the full value.
        h.Integer("Hoek-Brown Material Index, mi", static_cast<int32_t>(std::trunc(in.mi)), 10);
        h.Value("Geological Strength Index, GSI", in.GSI, 12, 3);
        h.Value("H_socket", in.H, 12, 3, Length_Label());
        // A fixed zero, in line with the divisors 28 and 9 used for mb and s.
        h.Value("Blast damage factor", 0.0, 12, 3);
        h.Value("m_b", c.mb, 12, 3);
        h.Real("a", c.a, 12);
        h.Real("s", c.s, 12);
        h.Real("Intact Rock Modulus", in.Ei, 12, stress);
        h.Real(c.Erm_from_input ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", c.Erm, 12, stress);
        h.Value("Sigma_1 for p_us", c.shallow.sigma1, 12, 3, stress);
        h.Value("Sigma at H_socket/3 for p_us", c.sigma3s, 12, 3, stress);
        h.Value("Sigma_1 for p_ud", c.deep.sigma1, 12, 3, stress);
        h.Value("Sigma_3 used for p_ud", c.sigma3d, 12, 3, stress);
        h.Value("Maximum interface shear stress, Tau_max", c.tau_max, 12, 3, stress);
        h.Value("P_active", c.sa, 12, 3, stress);
        h.Value("Effective cohesion for p_us", c.shallow.c, 12, 3, stress);
        h.Value("Effective friction in radians for p_us", c.shallow.phi, 12, 3, "rad");
        h.Value("Effective friction in degrees for p_us", c.shallow.phi * Deg_Per_Rad, 12, 3, "deg");
        for (std::size_t k = 0; k < c.C.size(); ++k) h.Real("C" + Format_I(static_cast<long long>(k + 1), 0), c.C[k], 12, load);
        h.Value("Effective cohesion for p_ud", c.deep.c, 12, 3, stress);
        h.Value("Effective friction angle in radians for p_ud", c.deep.phi, 12, 3, "rad");
        h.Value("Effective friction angle in degrees for p_ud", c.deep.phi * Deg_Per_Rad, 12, 3, "deg");
        h.Value("p_us", c.p_us, 12, 3, load);
        h.Value("p_ud", c.p_ud, 12, 3, load);
        // Equal resistances are reported as deep; pu is the same either way.
        h.Value(c.p_ud <= c.p_us ? "p_u (deep conditions control)" : "p_u (shallow conditions control)", c.pu, 12, 3, load);
        h.Value("K_i", c.Ki, 12, 3, stress);
        h.Value("p-multiplier", s.pm, 12, 5);
        h.Value("y-multiplier", s.ym, 12, 5);
        h.Text("");
        h.Text(c.Erm_from_input ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                : "Computation Option 1: Rock mass modulus value computed internally.");
    }

    PY_Curve_Values Report_Deflections(const Curve& c) {
        PY_Curve_Values y{};
        // Scaling by y0 places the points at the same shares of pu at each depth, whatever the
        // stiffness of the rock.
        for (std::size_t k = 0; k < y.size(); ++k) y[k] = Printed_y_Over_y0[k] * c.y0();
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Massive_Rock_Labels; }
};

}  // namespace

// A new model for each call makes the rock type lookup and the kept stiffness start afresh, so
// nothing carries over from another layer.
void Compute_PY_Massive_Rock(int32_t l) {
    Massive_Rock_Model model;
    Run_PY_Node_Loop(l, model);
}

}  // namespace torvi
