// API sand p-y curves: the hyperbolic-tangent form of API RP 2A (1987) after
// O'Neill and Murchison (1983), p = A pu tanh(k z y / (A pu)), with the
// ultimate resistance of the C1, C2, C3 form on level ground and the wedge
// form of Reese, Cox and Koop (1974) on sloping ground.
// Inputs in internal units: depths and widths in in (m), effective unit weight
// in pci (kN/m3), friction angle in degrees, k in pci (kN/m3).
#include "soil/py/api_sand.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/node_curve_memo.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/sand_curve_memo.hpp"
#include "soil/sand_node_inputs.hpp"

namespace torvi {

double API_Sand_Curve::p(double y) const {
    const double Apu = Pu();
    return at_surface || Apu <= 0.0 ? 0.0 : Apu * std::tanh(kz * y / Apu);
}

namespace {

// The terms of API_Sand_Curve_At that depend on phi and beta_s alone.
API_Sand_Angle_Terms API_Sand_Angle_Terms_For(double phi, double beta_s) {
    API_Sand_Angle_Terms a{};
    a.phi = phi;
    a.beta_s = beta_s;
    a.filled = True_Value;
    const Sand_Coefficients sc = Sand_Coefficients_For(phi, beta_s);
    a.alpha = sc.alpha;
    a.beta = sc.beta;
    a.Ka = sc.Ka;
    a.Kp = sc.Kp;
    a.KA = sc.KA;
    const double K0 = SandK0;
    const double tb = std::tan(sc.beta);
    const double ta = std::tan(sc.alpha);
    a.C1 = tb * (sc.Kp * ta + K0 * (std::tan(phi) * std::sin(sc.beta) * (1.0 / std::cos(sc.alpha) + 1.0) - ta));
    // Level ground takes Ka, sloping ground the active coefficient of the slope.
    const double K_active = beta_s <= 1e-10 ? sc.Ka : sc.KA;
    a.C2 = sc.Kp - K_active;
    a.C3 = sc.Kp * sc.Kp * (sc.Kp + K0 * std::tan(phi)) - K_active;
    a.slope_t = std::tan(beta_s) * tb;
    a.slope_margin = std::pow(std::cos(beta_s), 2) - std::pow(std::cos(phi), 2);
    return a;
}

// The terms of node (or output depth) i, computed when its slot holds other
// values; the exact key keeps every number as a fresh computation gives it.
const API_Sand_Angle_Terms& API_Sand_Angle_Terms_At(int32_t i, double phi, double beta_s) {
    static API_Sand_Angle_Terms scratch;
    API_Sand_Angle_Terms& a = i >= 1 && i <= NodeSlots ? PY_Depth_Work.API_Sand(i) : scratch;
    if (!Is_True(a.filled) || a.phi != phi || a.beta_s != beta_s) a = API_Sand_Angle_Terms_For(phi, beta_s);
    return a;
}

API_Sand_Curve API_Sand_Curve_With(const API_Sand_Inputs& in, const API_Sand_Angle_Terms& a) {
    API_Sand_Curve c;
    c.C1 = a.C1;
    c.C2 = a.C2;
    c.C3 = a.C3;
    if (in.beta_s <= 1e-10) {
        c.pus = (c.C1 * in.z + c.C2 * in.b) * in.gamma * in.zg;
        c.pud = c.C3 * in.b * in.gamma * in.zg;
    } else {
        const Sand_Coefficients sc = Sand_Coefficients_For(a.phi, a.beta_s);
        c.pus = Sand_Wedge_Resistance(sc, in.gamma, in.zg, in.z, in.b, 0.0, 1.0);
        if (in.F > 1e-20) c.pus = Sand_Wedge_Resistance(sc, in.gamma, in.zg, in.z, in.b, a.slope_t, in.F);
        c.pud = Sand_Flow_Resistance(sc, in.gamma, in.zg, in.b);
        if (in.F <= 1e-10) c.pus = c.pud;
    }
    c.pu = std::min(c.pus, c.pud);
    c.A = in.cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * in.zg / in.b);
    c.kz = in.k * in.zg;
    c.at_surface = in.zg < 1e-10;
    return c;
}

// At namespace scope: zero-filled without a guard to test on every call.
// Solve-mode sweeps keep their curves in the model's Kept_Curves; this memo
// serves the others (the report's output depths).
Sand_Curve_Memos<API_Sand_Inputs, API_Sand_Curve> Curve_Memos;

}  // namespace

API_Sand_Curve API_Sand_Curve_At(const API_Sand_Inputs& in) {
    return API_Sand_Curve_With(in, API_Sand_Angle_Terms_For(in.phi, in.beta_s));
}

namespace {

// pi/16: the report points reach pi times the deflection at which the initial
// line meets A pu, where the tanh is within 0.4 % of its limit.
constexpr double ReportStepFactor = Pi / 16.0;

constexpr PY_Plot_Labels API_Labels{
    "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ", "API sand"};

struct API_Sand_Model {
    struct Curve : API_Sand_Curve {
        // Not value-initialized: Curve_At fills every member it reads.
        Curve() {}
        API_Sand_Inputs in;
        double phi_d = 0;
        double slope_t = 0;  // tan(beta_s) tan(beta), on sloping ground
        bool default_k_layer = false;
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    double F = 0.0;  // kept from the previous index when the direction is undecided
    static inline constinit Sweep_Curves<Curve> Kept_Curves;

    static void Warn_Of_Friction_Angle(int32_t l, double phi_d) {
        Register_Value_Warning(-303, [&] { return Typed_Value_Source(l, Typed_Friction_Angle(), phi_d); });
    }

    // The factor of sloping ground for the direction of node i's deflection.
    void Take_Direction(int32_t i, const PY_Station& s, double t) {
        // Sloping ground: the wedge is weaker when the pile deflects down the slope.
        const double s_eff = Pile_Geometry_Data.EffectiveSlope;
        const double y = PY_Signed_Deflection(i, s.x);
        if (y > 1.0E-14) {
            if (s_eff > 1.0E-14) F = 1.0 + t;
            if (s_eff < 1.0E-14) F = 1.0 - t;
        } else if (y < -1.0E-14) {
            if (s_eff > 1.0E-14) F = 1.0 - t;
            if (s_eff < 1.0E-14) F = 1.0 + t;
        } else if (y == 0.0 && s_eff > 1.0E-14) {
            F = 1.0 + t;
        }
    }

    // The node's curve of an earlier sweep, where the loading is the same and
    // the direction gives the same factor: its checks passed then, and its
    // warning is counted again, as on every sweep.
    const Curve* Kept_Curve(int32_t l, int32_t i, bool report, PY_Station& s) {
        const Curve* kept = Kept_Curves.Find(l, i, report, s);
        if (kept == nullptr || kept->in.cyclic != Is_True(Run_Options.ib_LoadingCyclic)) return nullptr;
        if (kept->in.beta_s > 1e-10) {
            Take_Direction(i, s, kept->slope_t);
            if (!Same_Bits(F, kept->in.F)) return nullptr;
        }
        if (Unusual_Friction_Angle(kept->phi_d)) Warn_Of_Friction_Angle(l, kept->phi_d);
        return kept;
    }

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool report) {
        // Built in the value handed back, so that the curve is not copied on
        // every node of every pass.
        std::optional<Curve> result{std::in_place};
        Curve& c = *result;
        API_Sand_Inputs& in = c.in;
        c.default_k_layer = Soil_Layer_Data.Subgrade_k_Top(l) <= 0.0;
        auto check = [&] {
            // A sand whose friction angle starts at 0 on the layer's top line is
            // accepted at its first index only.
            if (i > Pile_Solution_State.i_pyFirst && in.phi < 1e-10) {
                Raise_Error({.n = 1,
                             .details = {"An error was detected in the input data when computing a p-y.",
                                         "curve using the API sand criteria for layer " + Format_I(l, 0) + ".", "",
                                         "Problem:  A zero was input for the friction angle for sand.", "",
                                         "Solution:  Check the friction angle values and revise the ",
                                         "data to correct this problem.", ""},
                             .blank_lines_before = 0});
                return false;
            }
            if (Unusual_Friction_Angle(c.phi_d)) Warn_Of_Friction_Angle(l, c.phi_d);
            return true;
        };
        if (!Gather_Sand_Inputs(PY_Depth_Work.API_Sand_Node, l, i, s, report, in, c.phi_d, check,
                                [](double k) { return k == 0.0; })) {
            result.reset();
            return result;
        }

        const double s_eff = Pile_Geometry_Data.EffectiveSlope;
        in.beta_s = std::fabs(s_eff);
        const API_Sand_Angle_Terms& terms = API_Sand_Angle_Terms_At(i, in.phi, in.beta_s);
        if (in.beta_s > 1e-10) {
            if (terms.slope_margin < 1e-10) {
                std::vector<std::string> details = {
                    "An error was detected in the input data when computing a p-y curve using the ",
                    "API criteria for sand for layer " + Format_I(l, 0) + ".", "",
                    "Problem:  The combined angles of pile batter and ground slope can not be ",
                    "          greater than the internal friction angle of the sand.", "",
                    "Solution: Set the combined values for pile batter and ground slope angle to ",
                    "          be less than the angle of friction.", ""};
                for (auto& line : Sand_Slope_Lines(l, c.phi_d)) details.push_back(std::move(line));
                Raise_Error({.n = 2, .details = details, .blank_lines_before = 0});
                result.reset();
                return result;
            }
            c.slope_t = terms.slope_t;
            Take_Direction(i, s, c.slope_t);
            in.F = F;
        }
        Kept_Curves.Fill_Base(static_cast<API_Sand_Curve&>(c), i, report, in, Curve_Memos,
                              [&] { return API_Sand_Curve_With(in, terms); });
        Kept_Curves.Keep(l, i, report, c, s);
        return result;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const auto& lbl = Unit_Labels;
        const auto& geo = Pile_Geometry_Data;
        const bool us = US_Units();
        const std::string depth = PY_Label(us ? lbl.Lbl_Depth : lbl.Lbl_Length);
        const std::string line_load = PY_Label(lbl.Lbl_Line_Load);
        h.Text("").Text("");
        h.Text(c.in.cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                           : "p-y Curve Computed Using API Sand Criteria for Static Loading");
        h.Text("");
        h.Integer("Soil Layer Number", l, 12);
        h.Value("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, PY_Label(lbl.Lbl_Depth));
        h.Value("Depth of p-y curve below pile head", PY_Report_Depth(s.x), 12, 3, depth);
        h.Value("Depth of p-y curve below ground surface", PY_Report_Depth(s.zg), 12, 3, depth);
        h.Value(us ? "Equiv. depth of p-y curve below ground surface"
                   : "Equivalent depth of p-y curve below ground surface",
                PY_Report_Depth(c.in.z), 12, 3, depth);
        h.Value("Pile diameter", us ? s.b : s.b * Mm_Per_M, 12, 3, PY_Label(us ? lbl.Lbl_Length : lbl.Lbl_Dimension));
        h.Value("Average effective unit weight", us ? c.in.gamma * Cu_In_Per_Cu_Ft : c.in.gamma, 12, us ? 3 : 5,
                PY_Label(us ? lbl.Lbl_Unit_Weight : lbl.Lbl_Subgrade_Modulus));
        h.Value("Ground slope angle", geo.GroundSlope * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Pile batter angle", geo.PileBatter * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Effective slope angle", geo.EffectiveSlope * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Angle of friction", c.phi_d, 12, 3, "degrees");
        h.Value("A", c.A, 12, 5, "");
        h.Value("k_py", c.in.k, 12, 3, PY_Label(lbl.Lbl_Subgrade_Modulus));
        h.Value("C1", c.C1, 12, 5, "");
        h.Value("C2", c.C2, 12, 5, "");
        h.Value("C3", c.C3, 12, 5, "");
        h.Value("Pus", c.pus, 12, 3, line_load);
        h.Value("Pud", c.pud, 12, 3, line_load);
        h.Value("Pu", c.pu, 12, 3, line_load);
        h.Value("p-multiplier", s.pm, 12, 5, "");
        h.Value("y-multiplier", s.ym, 12, 5, "");
        h.Text("");
        if (Soil_Layer_Data.Num_Rock_Layers_Above != 0) {
            h.Text("This layer is below one or more layers of rock. In this case, the ")
                .Text("layering correction is not used and the true depth below the ground ")
                .Text("surface is used when computing the p-y curve. ");
        } else {
            h.Text("This p-y curve is computed using the equivalent depth.");
        }
    }

    PY_Curve_Values Report_Deflections(const Curve& c) {
        const double d = c.kz == 0.0 ? (US_Units() ? 0.05 : 0.00127) : ReportStepFactor * c.Pu() / c.kz;
        PY_Curve_Values y{};
        for (std::size_t j = 0; j < y.size(); ++j) y[j] = static_cast<double>(j) * d;
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return API_Labels; }

    void Notes(int32_t, const PY_Station&, const Curve& c, PY_Heading& h) {
        if (c.default_k_layer) h.Text("").Text("The above p-y curve was computed using the internal default value of k.").Text("");
    }
};

}  // namespace

void Compute_PY_API_Sand(int32_t l) {
    API_Sand_Model model;
    Run_PY_Node_Loop(l, model);
}

}  // namespace torvi
