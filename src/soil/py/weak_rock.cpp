// Weak rock: the interim p-y criteria of Reese (1997), "Analysis of laterally
// loaded piles in weak rock" (J. Geotech. Geoenviron. Eng. 123(11)): an
// ultimate resistance from the uniaxial compressive strength qu reduced by
// the strength factor alpha_r = 1 - RQD/150, growing with the depth into rock
// to 3 b; an initial modulus Kir from the rock modulus Eir; beyond yA a
// quarter-power curve 0.5 pur (y / yrm)^0.25 up to pur, with yrm = krm b.
// Inputs: US customary runs inches, lb, psi (qu and Eir in psi); SI runs
// metres, kN, kPa; RQD in percent; krm without unit.
#include "soil/py/weak_rock.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "soil/node_curve_memo.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

// The published exponent, 4/3 as rounded in the method.
constexpr double yA_Exponent = 1.333;
// 1/150 of the strength reduction alpha_r = 1 - RQD/150, as the method rounds it.
constexpr double Alpha_r_Per_RQD = 0.006666666667;

}  // namespace

double Weak_Rock_Curve::p(double y) const {
    if (y < yA) return Kir * y;
    return std::min(0.5 * pur * std::pow(y / yrm, 0.25), pur);
}

Weak_Rock_Curve Weak_Rock_Curve_At(const Weak_Rock_Inputs& in) {
    Weak_Rock_Curve c;
    const double b = in.b;
    c.alpha_r = 1.0 - in.RQD * Alpha_r_Per_RQD;
    // Resistance and initial modulus grow with the depth into rock to 3 b.
    const double B3 = 3.0 * b;
    if (in.xr <= B3) {
        c.pur = in.qu * c.alpha_r * b * (1.0 + 1.4 * in.xr / b);
        c.Kir = in.Eir * (100.0 + 400.0 * in.xr / B3);
    } else {
        c.pur = 5.2 * c.alpha_r * in.qu * b;
        c.Kir = 500.0 * in.Eir;
    }
    c.yrm = in.krm * b;
    const double ratio = c.pur / (2.0 * std::pow(c.yrm, 0.25) * c.Kir);
    // Without strength or without modulus there is no straight part: the
    // curve is the quarter-power curve from the origin (zero without strength).
    c.yA = ratio > 0.0 && std::isfinite(ratio) ? std::pow(ratio, yA_Exponent) : 0.0;
    return c;
}

namespace {

// Warnings on the strength (US customary 3071/3072, SI 3073/3074) and on krm.
constexpr int32_t Warning_qu_Low_US = 3071;
constexpr int32_t Warning_qu_High_US = 3072;
constexpr int32_t Warning_qu_Low_SI = 3073;
constexpr int32_t Warning_qu_High_SI = 3074;
constexpr int32_t Warning_krm_Low = 316;
constexpr int32_t Warning_krm_High = 317;

// The typed value of the warnings on k_rm, for the summary to name.
Typed_Soil_Value Typed_krm() {
    return {.what = "a k_rm", .at = [](int p) { return Soil_Property_Profile.krm_Profile(p); }};
}

// Fractions of the way from yA to 16 yrm of the printed points 3 to 15.
constexpr std::array<double, 13> Printed_Fractions{0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                                   0.4,  0.5,  0.6,  0.7,  0.8, 0.9};

constexpr PY_Plot_Labels Weak_Rock_Labels{
    "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ",
    "weak rock"};

// RQD at x by the point rule of the soil profile; input error 31 below the
// deepest point (or with fewer than two points), 49 outside 0 to 100.
double fn_RQD_at_Depth_X(double x) {
    const auto& P = Soil_Property_Profile;
    const int N = std::min(P.Num_Profile_Points, MaxSoilProfilePoints);
    int k = 0;
    for (int j = 2; j <= N; ++j)
        if (x <= P.X_Profile(j)) {
            k = j;
            break;
        }
    if (k == 0) {
        Raise_Error({.n = 31,
                     .details = {"An error was detected that is related to an incompatibility",
                                 "between the input data defining the embedment of the pile and",
                                 "the maximum depth of the soil shear strength data.", "",
                                 "Problem:  The value for a pile station depth is " +
                                     Format_ES(x, 12, 4, Decimal_Of(Unit::Report)),
                                 "This depth is below the deepest extent of the input data for",
                                 "RQD versus depth.", "",
                                 "Solution:  Revise the input data by either extending the ",
                                 "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""},
                     .blank_lines_before = 0});
        return 0.0;
    }
    double rqd = P.RQD_Profile(k);
    if (x == P.X_Profile(N)) {
        rqd = P.RQD_Profile(k);
    } else if (x < P.X_Profile(k)) {
        const double x0 = P.X_Profile(k - 1);
        rqd = P.RQD_Profile(k - 1) + (x - x0) * (P.RQD_Profile(k) - P.RQD_Profile(k - 1)) / (P.X_Profile(k) - x0);
    } else if (k < N && P.X_Profile(k + 1) == P.X_Profile(k)) {
        const double a = P.RQD_Profile(k);
        const double b = P.RQD_Profile(k + 1);
        if (a >= SmallValue && b >= SmallValue) rqd = (a + b) / 2.0;
        else if (b >= SmallValue) rqd = b;
        else rqd = a;
    }
    if (rqd < 0.0 || rqd > 100.0) {
        Raise_Error({.n = 49,
                     .details = {"Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                                 "was found to be invalid because it was either less than zero or more than ",
                                 "100 percent.", "", "Solution:  Check your input data and revise in the data for RQD.",
                                 "",
                                 "The interpolated value of RQD = " + Format_ES(rqd, 12, 4, Decimal_Of(Unit::Report)) +
                                     " %",
                                 ""},
                     .blank_lines_before = 0});
        return 0.0;
    }
    return rqd;
}

// Initial rock modulus Eir at x within layer l (read into the k columns).
double fn_Eir_at_Depth_X(int32_t l, double x) {
    const auto& L = Soil_Layer_Data;
    if (L.XLayerTop(l) == L.XLayerBottom(l)) {
        Raise_Error({.kind = Error_Kind::Runtime,
                     .n = 20,
                     .details = {"Problem:  The top and bottom elevations for weak rock layer are equal.",
                                 "Solution: Correct the input data for elevations defining weak rock layer.", ""},
                     .blank_lines_before = 0});
        return 0.0;
    }
    return L.Subgrade_k_Top(l) +
           (x - L.XLayerTop(l)) * (L.Subgrade_k_Bottom(l) - L.Subgrade_k_Top(l)) / (L.XLayerBottom(l) - L.XLayerTop(l));
}

// Strain factor krm at x: a profile point's own value where x falls on one,
// else the interpolation within layer l.
double fn_krm_at_Depth_X(double x, int32_t l) {
    const auto& P = Soil_Property_Profile;
    const int N = std::min(P.Num_Profile_Points, MaxSoilProfilePoints);
    int j = 1;
    if (N >= 2) {
        j = N;
        for (int k = 2; k <= N; ++k)
            if (P.X_Profile(k - 1) < x && x <= P.X_Profile(k)) {
                j = k;
                break;
            }
    }
    if (N >= 1 && x == P.X_Profile(N)) return P.krm_Profile(N);
    if (x == P.X_Profile(j)) {
        if (j < N && x != Pile_Geometry_Data.PileLength && P.X_Profile(j + 1) == x && P.krm_Profile(j + 1) > 0.0)
            return P.krm_Profile(j + 1);
        return P.krm_Profile(j);
    }
    const int j1 = 2 * l - 1;
    const int j2 = 2 * l;
    const double h = P.X_Profile(j2) - P.X_Profile(j1);
    if (h <= 0.0) return P.krm_Profile(j1);
    return P.krm_Profile(j1) + (P.krm_Profile(j2) - P.krm_Profile(j1)) / h * (x - P.X_Profile(j1));
}

void Raise_qu_Not_Positive(int32_t l) {
    Raise_Error({.n = 62,
                 .details = {"Problem:   The input value for compressive strength is less than or equal to zero.", "",
                             "Solution:  Check the input values for layer " + Format_I(l, 0)},
                 .blank_lines_before = 0});
}

void Raise_qu_Zero_Below_Top() {
    Raise_Error({.n = 16,
                 .details = {"An error was detected when computing the p-y curve for weak rock.",
                             "Problem:   The input value for the compressive strength of a weak rock was ",
                             "           input as negative or zero (0).", "",
                             "Solution:  Check the depth values for soil layering and soil shear strength ",
                             "           values and correct the input data.", ""},
                 .blank_lines_before = 0});
}

// The k_rm of a node interpolates the values typed at the top and the bottom
// of its layer (or takes the value of the layer beside it, on an interface):
// the block names the value typed out of range, its layer and its property
// line, and how to mend it. The report adds the k_rm profile.
void Raise_krm_Out_Of_Range(int32_t l, double x, double krm) {
    const std::string length = PY_Label(Unit_Labels.Lbl_Length);
    Typed_Soil_Value typed = Typed_krm();
    typed.low = std::numeric_limits<double>::denorm_min();  // 0 and below are out
    typed.high = 0.01;
    const std::vector<int> points = Typed_Points_Beyond(l, typed);
    std::vector<std::string> problem = {
        "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
        "          or greater than 0.01 at depth = " + Format_F(x, 0, 3, Decimal_Of(Unit::Report)) + " " + length};
    if (points.empty()) {
        problem.push_back("          The k_rm there is " + Shown_Number(krm) + ", in " + Soil_Layer_Named(l) + ".");
    } else {
        problem.push_back("          The k_rm there, " + Shown_Number(krm) + ", comes from the value given for");
        problem.push_back("          " + Typed_Points_Text(points, typed) + ".");
    }
    problem.push_back("Solution: Give k_rm, the fifth value of each property line of a WeakRock layer in the");
    problem.push_back("          section SOIL LAYERS, greater than 0 and at most 0.01; 0.00005 to 0.0005 is usual.");
    std::vector<std::string> details = problem;
    for (const std::string& line : {std::string(), std::string("The input data are:"), std::string(),
                                    std::string("   Depth        k_rm   "), "   " + length,
                                    std::string("----------   ----------")})
        details.push_back(line);
    const auto& P = Soil_Property_Profile;
    const int N = std::min(P.Num_Profile_Points, MaxSoilProfilePoints);
    for (int j = 1; j <= N; ++j)
        details.push_back(PY_Real_Value_Field(P.X_Profile(j), 10) + "   " + PY_Real_Value_Field(P.krm_Profile(j), 10));
    details.push_back("");
    Raise_Error({.n = 63, .details = details, .blank_lines_before = 0, .message_details = problem});
}

void Raise_yrm_Not_Positive(int32_t l) {
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = 22,
                 .details = {"An error was detected when computing the p-y curve for weak rock. ",
                             "Problem:  The input value for k_rm is less than or equal to zero. ",
                             "Solution: Check the input values for weak rock properties in soil layer " +
                                 Format_I(l, 0),
                             ""},
                 .blank_lines_before = 0});
}

// Depth into rock: from the top of the uppermost of the rock layers stacked
// directly above l.
double Depth_Into_Rock(int32_t l, double x) {
    const auto& L = Soil_Layer_Data;
    double xr = (x + 1e-08) - L.XLayerTop(l);
    for (int32_t k = l - 1; k >= 1; --k) {
        const int32_t code = L.i_SoilLayer_py_Type(k);
        if (code != Soil_Weak_Rock && code != Soil_Vuggy_Limestone) break;
        xr += L.XLayerBottom(k) - L.XLayerTop(k);
    }
    return xr;
}

// Solve-mode sweeps keep their curves in the model's Kept_Curves; this memo
// serves the others (the report's output depths).
Node_Curve_Memos<Weak_Rock_Inputs, Weak_Rock_Curve> Curve_Memos;

struct Weak_Rock_Model {
    struct Curve : Weak_Rock_Curve {
        Weak_Rock_Inputs in;
        double gamma = 0;
        double pm = 1, ym = 1;
        Logical at_interface = False_Value;  // the strength's depth lies on a profile point
        // The straight part carries the multipliers as the rest of the curve
        // does, so that the modulus does not jump at yA.
        double Initial_Modulus() const { return pm * Kir / ym; }
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    static inline constinit Sweep_Curves<Curve> Kept_Curves;

    // The strength's warnings, counted on every sweep, and its check: away
    // from an interface, where the strength is the rock's own. False after
    // an error.
    static bool Check_Strength(int32_t l, double qu, bool at_interface) {
        if (at_interface) return true;
        const bool us = US_Units();
        const Soil_Value_Warning warn{l, qu, Typed_Rock_Strength};
        if (us) warn.Below(Warning_qu_Low_US, 100.0);
        if (us) warn.Above(Warning_qu_High_US, 1000.0);
        if (qu <= 0.0) {
            Raise_qu_Not_Positive(l);
            return false;
        }
        if (!us) warn.Below(Warning_qu_Low_SI, 689.5);
        if (!us) warn.Above(Warning_qu_High_SI, 6895.0);
        return true;
    }
    static void Warn_Of_krm(int32_t l, double krm) {
        const Soil_Value_Warning warn{l, krm, Typed_krm};
        warn.Below(Warning_krm_Low, 5e-05);
        warn.Above(Warning_krm_High, 0.0005);
    }

    // The node's curve of an earlier sweep: its checks passed then, and its
    // warnings are counted again, as on every sweep.
    const Curve* Kept_Curve(int32_t l, int32_t i, bool report, PY_Station& s) {
        const Curve* kept = Kept_Curves.Find(l, i, report, s);
        if (kept == nullptr || Error_Raised()) return nullptr;
        PY_Work_Data.b_AtInterface = kept->at_interface;
        Check_Strength(l, kept->in.qu, Is_True(kept->at_interface));
        Warn_Of_krm(l, kept->in.krm);
        return kept;
    }

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool report) {
        // Runs without a number of cycles count one, for the models read after this one.
        auto& cycles = Analysis_Option_Values.NumberOfCycles;
        if (cycles <= 0.0) cycles = 1.0;
        if (Error_Raised()) return std::nullopt;
        Curve c;
        Weak_Rock_Inputs& in = c.in;
        c.pm = s.pm;
        c.ym = s.ym;
        in.b = s.b;

        in.qu = fn_Cu_at_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        c.at_interface = PY_Work_Data.b_AtInterface;
        if (!Check_Strength(l, in.qu, Is_True(c.at_interface))) return std::nullopt;
        in.RQD = fn_RQD_at_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        in.Eir = fn_Eir_at_Depth_X(l, s.x);
        if (Error_Raised()) return std::nullopt;
        // The first index may lie on an interface with a weaker layer.
        if (i > Pile_Solution_State.i_pyFirst && in.qu < 1e-10) {
            Raise_qu_Zero_Below_Top();
            return std::nullopt;
        }
        c.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        in.krm = fn_krm_at_Depth_X(s.x, l);
        if (in.krm <= 0.0 || in.krm > 0.01) {
            Raise_krm_Out_Of_Range(l, s.x, in.krm);
            return std::nullopt;
        }
        Warn_Of_krm(l, in.krm);
        in.xr = Depth_Into_Rock(l, s.x);

        Kept_Curves.Fill_Base(static_cast<Weak_Rock_Curve&>(c), i, report, in, Curve_Memos,
                              [&] { return Weak_Rock_Curve_At(in); });
        if (c.yrm <= 0.0) {
            Raise_yrm_Not_Positive(l);
            return std::nullopt;
        }
        Kept_Curves.Keep(l, i, report, c, s);
        return c;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const auto& lbl = Unit_Labels;
        const std::string length = PY_Label(lbl.Lbl_Length);
        const std::string load = PY_Label(lbl.Lbl_Line_Load);
        h.Opening("p-y Curve Computed Using Weak Rock Criteria", l, 12, s.x, s.zg, s.b);
        if (US_Units())
            h.Value("Average effective unit weight", c.gamma * Cu_In_Per_Cu_Ft, 12, 3, PY_Label(lbl.Lbl_Unit_Weight));
        else
            h.Value("Average effective unit weight", c.gamma, 12, 5, PY_Label(lbl.Lbl_Subgrade_Modulus));
        h.Value("Unconfined compressive strength", c.in.qu, 12, 3, PY_Label(lbl.Lbl_Stress));
        h.Value("Eir", c.in.Eir, 12, 0, PY_Label(lbl.Lbl_Stress));
        h.Value("RQD", c.in.RQD, 12, 3, "%");
        h.Value("k_rm", c.in.krm, 12, 5);
        h.Value("Alpha_r", c.alpha_r, 12, 3);
        h.Value("Xr", c.in.xr, 12, 3, length);
        // A modulus of the rock mass, force per length of pile per deflection.
        h.Sci("K_ir", c.Kir, 12, 5, PY_Label(lbl.Lbl_Stress));
        h.Value("Yu", 3.0 * s.b / 80.0, 12, 5, length);
        h.Value("Yrm", c.yrm, 12, 5, length);
        h.Sci("Y_A", c.yA, 12, 5, length);
        h.Value("Pu", c.pur, 12, 3, load);
        h.Value("p-multiplier", s.pm, 12, 5);
        h.Value("y-multiplier", s.ym, 12, 5);
    }

    // The origin, yA, 13 points from yA towards 16 yrm, 16 yrm and 20 yrm.
    PY_Curve_Values Report_Deflections(const Curve& c) {
        PY_Curve_Values y{};
        const double y16 = 16.0 * c.yrm;
        y[1] = c.yA;
        for (std::size_t k = 0; k < Printed_Fractions.size(); ++k)
            y[k + 2] = c.yA + Printed_Fractions[k] * (y16 - c.yA);
        y[15] = y16;
        y[16] = 20.0 * c.yrm;
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Weak_Rock_Labels; }

    void Notes(int32_t, const PY_Station&, const Curve&, PY_Heading& h) { h.Text(""); }
};

}  // namespace

void Compute_PY_Weak_Rock(int32_t l) {
    Weak_Rock_Model model;
    Run_PY_Node_Loop(l, model);
}

}  // namespace torvi
