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
#include "soil/py/soft_clay.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/cube_root.hpp"
#include "soil/node_curve_memo.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/sand_curve_memo.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr double SoftClayLimitFactor = 1.0E-5;
const double Cube_Root_Of_3 = std::cbrt(3.0);
// The cube-root curve at 3 y50 over pu.
const double Cyclic_Plateau_Ratio = 0.5 * Cube_Root_Of_3;
// The cube-root curve at SoftClayLimitFactor y50 over pu.
const double Limit_Curve_Ratio = 0.5 * std::pow(SoftClayLimitFactor, 1.0 / 3.0);

double Psf_In(double psf, int32_t units) {
    const double psi = psf / Sq_In_Per_Sq_Ft;
    return units == Units_US ? psi : psi * Kpa_Per_Psi_12_Decimals;
}

}  // namespace

double Soft_Clay_Transition_Depth(double b, double c, double J, double gamma) {
    return std::max(2.5 * b, 6.0 * b * c / (c * J + b * gamma));
}

double Soft_Clay_Default_Eps50(double c, int32_t units) {
    static constexpr double Limits_psf[] = {500.0, 1000.0, 2000.0, 4000.0};
    static constexpr double Values[] = {0.02, 0.01, 0.005, 0.005, 0.004};
    if (std::isnan(c) || (units != Units_US && units != Units_SI)) return 0.0;
    int r = 0;
    while (r < 4 && c >= Psf_In(Limits_psf[r], units)) ++r;
    return Values[r];
}

Soft_Clay_Slope_Factors Soft_Clay_Slope_Factors_For(double Y, double S) {
    const double theta = std::fabs(S);
    // The slope is one for the whole run: its two factors are kept with it.
    static double kept_theta = 0.0, kept_fa = 0.0, kept_fb = 0.0;
    static bool kept = false;
    if (!kept || std::bit_cast<std::uint64_t>(kept_theta) != std::bit_cast<std::uint64_t>(theta)) {
        kept_fa = 1.0 / (1.0 + std::tan(theta));
        // 0.70710678119 is 1 / sqrt(2) to eleven digits.
        kept_fb = 0.70710678119 * std::cos(theta) / std::cos(theta + Pi / 4.0);
        kept_theta = theta;
        kept = true;
    }
    const double fa = kept_fa, fb = kept_fb;
    double f = 1.0;
    if ((Y > 1e-20 && S > 1e-20) || (Y < -1e-20 && S < -1e-20))
        f = fa;
    else if ((Y > 1e-20 && S < -1e-20) || (Y < -1e-20 && S > 1e-20))
        f = fb;
    Soft_Clay_Slope_Factors r;
    r.positive = S > 1e-20 ? fa : fb;
    r.negative = S > 1e-20 ? fb : fa;
    r.factor = theta > 1e-20 ? f : 1.0;
    return r;
}

Soft_Clay_Curve Soft_Clay_Curve_At(const Soft_Clay_Inputs& in) {
    Soft_Clay_Curve q;
    const double c = in.c, b = in.b;
    q.xr = Soft_Clay_Transition_Depth(b, c, in.J, in.gamma);
    q.z = in.z;
    q.cyclic = in.cyclic;
    // c b Np written out, so that a zero cohesion at the layer top gives a
    // finite value.
    q.pu_flat = in.gamma * in.zg * b + 3.0 * c * b + in.J * in.z * c;
    q.pu_deep = 9.0 * c * b;
    const double Np = c > 0.0 ? (in.gamma * in.zg / c + 3.0 + in.J * in.z / b) * in.factor : 9.0;
    q.pu = Np >= 9.0 ? q.pu_deep : Np * c * b;
    q.y50 = 2.5 * b * in.eps50;
    q.p3 = Cyclic_Plateau_Ratio * q.pu;
    q.p15 = std::min(q.p3, q.p3 * in.z / q.xr);
    // Same units as pu / y50 in either unit system: no conversion factor.
    // The secant of the cube-root curve where the straight start meets it, so
    // that p does not jump there: the curve's tangent, a third of that
    // secant, made p fall to a third below the meeting point, and a node
    // settling there had no deflection to settle at.
    q.es_lim = Limit_Curve_Ratio * q.pu / (SoftClayLimitFactor * q.y50);
    return q;
}

double Soft_Clay_Curve::Small_Deflection() const { return SoftClayLimitFactor * y50; }

double Soft_Clay_Curve::p(double y) const {
    if (y < SoftClayLimitFactor * y50) return y * es_lim;
    const double cube = 0.5 * pu * Cube_Root(y / y50);
    if (!cyclic) return y <= 8.0 * y50 ? cube : pu;
    if (y <= 3.0 * y50) return cube;
    if (z >= xr) return p3;
    if (y <= 15.0 * y50) return p3 + (y - 3.0 * y50) * (p15 - p3) / (12.0 * y50);
    return p15;
}

namespace {

enum class Variant { Fixed_J, Input_J };

constexpr PY_Plot_Labels Soft_Clay_Labels{
    "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ",
    "soft clay"};
constexpr PY_Plot_Labels Soft_Clay_J_Labels{
    "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
    "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ",
    "API soft clay"};

void Raise_Zero_Cohesion(Variant v) {
    if (v == Variant::Fixed_J) {
        auto details = [](const std::string& criteria) {
            return std::vector<std::string>{
                "An error was detected that is related to an incompatibility between the input ",
                "data defining soil layering and soil shear strength values when computing a ",
                "p-y curve using the " + criteria + " criteria.",
                "",
                "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
                "",
                "Solution:  Please check the depth values for soil layering and soil shear ",
                "strength values and revise the input data.",
                ""};
        };
        Raise_Error({.n = 12,
                     .details = details("soft clay"),
                     .blank_lines_before = 0,
                     .message_details = details("Matlock soft clay")});
        return;
    }
    Raise_Error({.n = 71,
                 .details = {"An error was detected that is related to an incompatibility between the input ",
                             "data defining soil layering and soil shear strength values when computing a ",
                             "p-y curve using the API soft clay criteria.",
                             "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                             "Solution: Please compare the depth values for soil layering and soil shear ",
                             "          strength values and revise the input data.", ""},
                 .blank_lines_before = 0});
}

// Runtime errors 37 and 38: a cohesion with no default epsilon-50.
void Raise_No_Default_Eps50(Variant v, int32_t l) {
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = v == Variant::Fixed_J ? 37 : 38,
                 .details = {"No default value of epsilon-50 applies to the undrained cohesion of soil layer " +
                                 Format_I(l, 0) + ".",
                             "", "Solution: Input a value of epsilon-50 for the layer.", ""},
                 .units = Error_Units::Messages});
}

// Runtime errors 33 to 36: a soil modulus that is not a number at node i.
void Raise_Modulus_Not_A_Number(int n, int32_t i) {
    const char* text =
        n == 33   ? "The default value of soil modulus computed in soft clay is not-a-number for node number "
        : n == 34 ? "The computed value of soil modulus computed in soft clay is not-a-number for node number "
        : n == 35 ? "The default value of soil modulus computed in API soft clay is not-a-number for node number "
                  : "The computed value of soil modulus computed in API soft clay is not-a-number for node number ";
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = n,
                 .details = {text + Format_I(i, 0), "",
                             "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
                 .blank_lines_before = 0,
                 .units = Error_Units::Report,
                 .heading = n == 36 ? "**** Runtime Error No 36. ****" : ""});
}

// Depth of the J term below the ground surface, with the layering correction
// of layers that have no rock above them.
double J_Term_Depth(int32_t l, double x, double zg, double xr, Variant v) {
    const auto& soil = Soil_Layer_Data;
    double z = zg;
    if (l != 1 && soil.Num_Rock_Layers_Above == 0) z = x + PY_Equivalent_Layer_Top(l) - soil.XLayerTop(l);
    // 1e-8 in, in either unit system.
    const double tol = US_Units() ? 1.0E-8 : 1.0E-8 * M_Per_In;
    if (soil.XLayerBottom(1) < -tol || soil.XLayerBottom(2) < -tol) z = x - soil.XLayerTop(1);
    // Below the transition depth the resistance is the flow-around value, so
    // no correction applies; both depths are taken from the ground surface.
    if (v == Variant::Fixed_J && zg > xr) z = zg;
    return z;
}

struct Soft_Clay_Model {
    struct Curve : Soft_Clay_Curve {
        Soft_Clay_Inputs in;
        Soft_Clay_Slope_Factors slope;
        Logical at_interface = False_Value;  // the cohesion's depth lies on a layer interface
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    Variant v;
    // One table for each variant, since a layer of either may hold a node.
    static inline constinit Sweep_Curves<Curve> Kept_Curves[2];

    // The warnings that every sweep counts, on the cohesion at an index.
    static void Warn_Of_Strength(int32_t l, double c) {
        // Soft clay above 1250 psf.
        if (US_Units()) Warn_Of_Cohesion_Above(3041, l, c, Psf_In(1250.0, Units_US));
        if (SI_Units()) Warn_Of_Cohesion_Above(3042, l, c, Psf_In(1250.0, Units_SI));
    }

    Sweep_Curves<Curve>& Kept_Curves_Of_Variant() { return Kept_Curves[v == Variant::Fixed_J ? 0 : 1]; }

    // The node's curve of an earlier sweep, where the loading is the same and
    // the direction gives the same factors: its checks passed then, and its
    // warnings are counted again, as on every sweep.
    const Curve* Kept_Curve(int32_t l, int32_t i, bool report, PY_Station& s) {
        const Curve* kept = Kept_Curves_Of_Variant().Find(l, i, report, s);
        if (kept == nullptr || kept->in.cyclic != Is_True(Run_Options.ib_LoadingCyclic)) return nullptr;
        const Soft_Clay_Slope_Factors f =
            Soft_Clay_Slope_Factors_For(PY_Signed_Deflection(i, s.x), Pile_Geometry_Data.EffectiveSlope);
        if (!Same_Bits(f.factor, kept->slope.factor) || !Same_Bits(f.positive, kept->slope.positive) ||
            !Same_Bits(f.negative, kept->slope.negative))
            return nullptr;
        PY_Work_Data.b_AtInterface = kept->at_interface;
        Warn_Of_Strength(l, kept->in.c);
        return kept;
    }

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool report) {
        const bool fixed_j = v == Variant::Fixed_J;
        Curve c;
        Soft_Clay_Inputs& in = c.in;
        in.zg = s.zg;
        in.b = s.b;
        in.cyclic = Is_True(Run_Options.ib_LoadingCyclic);
        // The soil values of a node depend on its depth alone: looked up once
        // per case set-up, the checks on them repeated on every call.
        auto& w = PY_Depth_Work;
        Soft_Clay_Node_Values* kept = Kept_Node_Values(w.Soft_Clay_Node, i, l, report);
        const bool known = kept != nullptr && kept->generation != 0;
        double profile_J = 0.0;
        double profile_eps50 = 0.0;
        if (known) {
            in.c = kept->c;
            PY_Work_Data.b_AtInterface = kept->at_interface;
            in.gamma = kept->gamma;
            profile_J = kept->J;
            profile_eps50 = kept->eps50;
        } else {
            in.c = fn_Cu_at_Depth_X(s.x);
            if (Error_Raised()) return std::nullopt;
            const Logical at_interface = PY_Work_Data.b_AtInterface;
            in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
            if (Error_Raised()) return std::nullopt;
            profile_J = fixed_j ? 0.0 : fn_J_at_Depth_X(s.x);
            profile_eps50 = fn_Eps50_at_Depth_X(s.x);
            if (kept != nullptr && !Error_Raised())
                *kept = {w.Node_Generation, l, in.c, at_interface, in.gamma, profile_J, profile_eps50};
        }
        in.J = fixed_j ? PY_Work_Data.J_SoftClay : profile_J;
        // SoftClay looks for a default epsilon-50 before it checks the
        // cohesion, SoftClyJ after.
        auto eps50 = [&] {
            in.eps50 = profile_eps50;
            if (in.eps50 > 0.0 || std::isnan(in.eps50)) return true;
            in.eps50 = Soft_Clay_Default_Eps50(in.c, Run_Options.IUNITS);
            if (in.eps50 > 0.0) return true;
            Raise_No_Default_Eps50(v, l);
            return false;
        };
        if (fixed_j && !eps50()) return std::nullopt;
        Warn_Of_Strength(l, in.c);
        if (i > Pile_Solution_State.i_pyFirst && in.c < 1e-10) {
            Raise_Zero_Cohesion(v);
            return std::nullopt;
        }
        if (!fixed_j && !eps50()) return std::nullopt;

        const double xr = Soft_Clay_Transition_Depth(in.b, in.c, in.J, in.gamma);
        in.z = J_Term_Depth(l, s.x, s.zg, xr, v);
        c.slope = Soft_Clay_Slope_Factors_For(PY_Signed_Deflection(i, s.x), Pile_Geometry_Data.EffectiveSlope);
        in.factor = c.slope.factor;
        static_cast<Soft_Clay_Curve&>(c) = Soft_Clay_Curve_At(in);
        // Kept from a sweep that found the node's soil values kept: it leaves
        // the interface mark as the sweeps after it do.
        if (known) {
            c.at_interface = kept->at_interface;
            Kept_Curves_Of_Variant().Keep(l, i, report, c, s);
        }
        return c;
    }

    bool Check_Modulus(int32_t i, const Curve& c, double yr, double es) {
        if (!std::isnan(es)) return true;
        const bool small = yr < c.Small_Deflection();
        Raise_Modulus_Not_A_Number(v == Variant::Fixed_J ? (small ? 33 : 34) : (small ? 35 : 36), i);
        return false;
    }

    static bool Cyclic_Report() { return Analysis_Option_Values.NumberOfCycles >= 2.0; }
    // A static run keeps the count of an earlier cyclic option line unchecked:
    // held within the integer field before it is converted.
    static int32_t Cycles_As_Integer() {
        const double n = std::trunc(Analysis_Option_Values.NumberOfCycles);
        return static_cast<int32_t>(std::clamp(n, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const auto& L = Unit_Labels;
        const bool us = US_Units();
        const bool fixed_j = v == Variant::Fixed_J;
        const std::string line_load = PY_Label(L.Lbl_Line_Load);
        const std::string depth = PY_Label(L.Lbl_Depth);
        const auto& g = Pile_Geometry_Data;
        const Soft_Clay_Inputs& in = c.in;
        const std::string loading = Cyclic_Report() ? "Cyclic Loading" : "Static Loading";
        h.Text("").Text("");
        h.Text(fixed_j ? "p-y Curve Computed Using the Soft Clay Criteria for " + loading
                       : "p-y Curve Computed Using the Soft Clay Criteria with J for " + loading);
        h.Text("");
        h.Integer(fixed_j ? "Soil Layer Number        " : "Soil Layer Number            ", l, 12);
        h.Value("Depth of top of Layer " + Format_I(l, 0) + " below pile head  ",
                PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, depth);
        h.Value("Depth of p-y curve below pile head     ", PY_Report_Depth(s.x), 12, 3, depth);
        h.Value("Depth of p-y curve below ground surface", PY_Report_Depth(s.zg), 12, 3, depth);
        h.Value("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(in.z), 12, 3, depth);
        const std::string pad(fixed_j ? 4 : 0, ' ');
        h.Value("Ground slope angle         " + pad, g.GroundSlope * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Pile batter angle          " + pad, g.PileBatter * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Effective slope angle      " + pad, g.EffectiveSlope * Deg_Per_Rad, 12, 3, "degrees");
        if (fixed_j) {
            h.Value("Pile diameter                  ", us ? in.b : in.b * Mm_Per_M, 12, 3, us ? "in" : "mm");
            h.Value("Average effective unit weight  ", in.gamma, 12, 5, PY_Label(L.Lbl_Subgrade_Modulus));
            if (us) h.Value("Average effective unit weight", in.gamma * Cu_In_Per_Cu_Ft, 12, 3, "pcf");
            h.Value("Undrained cohesion             ", in.c, 12, 3, us ? "psi" : "kPa");
            if (us) h.Value("Undrained cohesion           ", in.c * Sq_In_Per_Sq_Ft, 12, 3, "psf");
            h.Value("Epsilon_50               ", in.eps50, 12, 4);
            h.Value("J (default value)              ", in.J, 12, 4);
            h.Value("Transition depth Xr          ", PY_Report_Depth(c.xr), 12, 3, depth);
            h.Value("Static pu_s for flat ground    ", c.pu_flat, 12, 3, line_load);
            h.Value("Static pu_d for flat ground    ", c.pu_deep, 12, 3, line_load);
            h.Value("y_50                           ", c.y50, 12, 5, PY_Label(L.Lbl_Length));
            h.Value("p-multiplier                   ", s.pm, 12, 3);
            h.Value("y-multiplier                   ", s.ym, 12, 3);
            if (Cyclic_Report())
                h.Value("Number of cycles of loading  ", std::trunc(Analysis_Option_Values.NumberOfCycles), 12, 0,
                        "cycles");
        } else {
            if (us) {
                h.Value("Pile diameter              ", in.b, 12, 3, "in");
                h.Value("Average effective unit weight", in.gamma * Cu_In_Per_Cu_Ft, 12, 5, "pcf");
                h.Value("Undrained cohesion                ", in.c * Sq_In_Per_Sq_Ft, 12, 3, "psf");
            } else {
                h.Value("Pile diameter              ", in.b * Mm_Per_M, 12, 3, "mm");
                h.Value("Average effective unit weight", in.gamma, 12, 5, PY_Label(L.Lbl_Unit_Weight));
                h.Value("Undrained cohesion                 ", in.c, 12, 3, "kPa");
            }
            h.Value("Epsilon_50         ", in.eps50, 12, 3);
            h.Value("J parameter                ", in.J, 12, 3);
            h.Value("pu_s                       ", c.pu_flat, 12, 3, line_load);
            h.Value("pu_d                       ", c.pu_deep, 12, 3, line_load);
            h.Value("y_50                       ", c.y50, 12, 5, PY_Label(L.Lbl_Length));
            h.Value("p-multiplier               ", s.pm, 12, 3);
            h.Value("y-multiplier               ", s.ym, 12, 3);
            if (Cyclic_Report())
                h.Integer("Number of cycles of loading", Cycles_As_Integer(), 12);
        }
        h.Value("Positive-y Sloping Ground Factor", c.slope.positive, 12, 3);
        h.Value("Negative-y Sloping Ground Factor", c.slope.negative, 12, 3);
        h.Value("Sloping Ground Factor", c.slope.factor, 12, 3);
        h.Value(fixed_j ? "Positive-y, static pu           " : "pu_static            ", c.pu, 12, 3, line_load);
        if (Cyclic_Report())
            h.Value(fixed_j ? "Positive-y, cyclic pu        " : "pu_cyclic          ", c.p3, 12, 3, line_load);
    }

    PY_Curve_Values Report_Deflections(const Curve& c) {
        static constexpr double Cyclic_J_Ratios[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0};
        PY_Curve_Values y{};
        for (int j = 2; j <= 14; ++j) {
            double r = 0.0;
            if (!c.cyclic)
                r = std::pow(2.0 * (j - 1) / 15.0, 3);
            else if (v == Variant::Fixed_J)
                r = std::pow((j - 1) * Cube_Root_Of_3 / 14.0, 3);
            else
                r = Cyclic_J_Ratios[j - 2];
            y[static_cast<std::size_t>(j - 1)] = c.y50 * r;
        }
        const double y15 = !c.cyclic ? std::pow(28.0 / 15.0, 3) : (v == Variant::Fixed_J ? 3.0 : 9.0);
        y[14] = c.y50 * y15;
        y[15] = c.y50 * (c.cyclic ? 15.0 : 8.0);
        y[16] = c.y50 * (c.cyclic ? 16.0 : 8.5);
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) {
        return v == Variant::Fixed_J ? Soft_Clay_Labels : Soft_Clay_J_Labels;
    }
};

}  // namespace

void Compute_PY_Soft_Clay(int32_t l) {
    Soft_Clay_Model m{Variant::Fixed_J};
    Run_PY_Node_Loop(l, m);
}

void Compute_PY_Soft_Clay_J(int32_t l) {
    Soft_Clay_Model m{Variant::Input_J};
    Run_PY_Node_Loop(l, m);
}

}  // namespace torvi
