// Sand p-y curves after Reese, Cox and Koop (1974), "Analysis of laterally
// loaded piles in sand", OTC 2080: wedge and flow-around ultimate resistance,
// empirical factors A and B, and a curve of an initial line k z, a parabola,
// a straight line and a flat end; static and cyclic loading, with the slope
// correction for sloping ground.
// Inputs in internal units: depths and widths in in (m), effective unit weight
// in pci (kN/m3), friction angle in degrees, k in pci (kN/m3).
#include "soil/py/sand.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "soil/node_curve_memo.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/sand_curve_memo.hpp"
#include "soil/sand_node_inputs.hpp"

namespace torvi {

double Sand_Curve::Unlimited(double y) const {
    if (y > ym) return y > yu ? pu : pm + m * (y - ym);
    if (y < ym && y <= yk) return kz * y;
    return n == 0.0 ? 0.0 : C * std::pow(y, 1.0 / n);
}

double Sand_Curve::p(double y) const { return std::min(Unlimited(y), kz * y); }

Sand_Curve Sand_Curve_At(const Sand_Inputs& in) {
    Sand_Curve c;
    const double b = in.b;
    const Sand_Coefficients sc = Sand_Coefficients_For(in.phi, in.beta_s);
    c.b = b;
    c.Ka = sc.Ka;
    c.Kp = sc.Kp;
    c.pst = Sand_Wedge_Resistance(sc, in.gamma, in.zg, in.z, b, 0.0, 1.0);
    if (in.beta_s > 1e-15) {
        const double t = std::tan(in.beta_s) * std::tan(sc.beta);
        if (in.F > 1e-20) c.pst = Sand_Wedge_Resistance(sc, in.gamma, in.zg, in.z, b, t, in.F);
    }
    c.psd = Sand_Flow_Resistance(sc, in.gamma, in.zg, b);
    // Without a slope factor the wedge has no meaning: the flow-around resistance governs.
    if (in.F <= 1e-10 && in.beta_s > 1e-10) c.pst = c.psd;
    c.ps = std::min(c.pst, c.psd);

    c.A = fn_Table10_Interpolate(in.z, b, in.cyclic ? SandACyclicTable : SandAStaticTable, SandDepthRatioTable);
    c.B = fn_Table10_Interpolate(in.z, b, in.cyclic ? SandBCyclicTable : SandBStaticTable, SandDepthRatioTable);
    c.kz = in.k * in.zg;
    c.yu = 3.0 * b / 80.0;
    c.ym = b / 60.0;
    c.pu = c.A * c.ps;
    c.pm = c.B * c.ps;
    c.m = (c.pu - c.pm) / (c.yu - c.ym);
    if (in.zg != 0.0) {
        c.n = c.pm / (c.m * c.ym);
        c.C = c.pm / std::pow(c.ym, 1.0 / c.n);
        c.yk = std::pow(c.C / c.kz, c.n / (c.n - 1.0));
        c.pk = c.C * std::pow(c.yk, 1.0 / c.n);
    }
    if (c.yk < c.ym && c.ym < c.yu)
        c.shape = 1;
    else if (c.ym < c.yk && c.yk < c.yu)
        c.shape = 2;
    else if (c.ym < c.yu && c.yu < c.yk)
        c.shape = 3;
    return c;
}

// ---------------------------------------------------------------------------

namespace {

constexpr int32_t Warning_Phi_Range = 302;

constexpr PY_Plot_Labels Reese_Labels{
    "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ", "sand"};

// The 17 report deflections of a curve, before the y-multiplier.
PY_Curve_Values Reese_Report_Deflections(const Sand_Curve& c) {
    PY_Curve_Values y{};
    const double b = c.b;
    switch (c.shape) {
        case 1:
            y[1] = c.yk;
            for (int j = 3; j <= 12; ++j) y[static_cast<std::size_t>(j - 1)] = c.yk + (j - 2) * (c.ym - c.yk) / 11.0;
            y[12] = c.ym;
            y[13] = 13.0 * b / 480.0;
            y[14] = c.yu;
            y[15] = 1.2 * c.yu;
            y[16] = 1.4 * c.yu;
            break;
        case 2: {
            const double m2 = (c.pu - c.pk) / (c.yu - c.yk);
            const double yi = (c.pu - m2 * c.yu) / (c.kz - m2);
            y[1] = yi;
            for (int j = 3; j <= 14; ++j) y[static_cast<std::size_t>(j - 1)] = yi + (j - 2) * (c.yu - yi) / 13.0;
            y[14] = c.yu;
            y[15] = 1.2 * c.yu;
            y[16] = 1.4 * c.yu;
            break;
        }
        case 3: {
            const double y1 = c.pu / c.kz;
            for (int j = 2; j <= 15; ++j) y[static_cast<std::size_t>(j - 1)] = (j - 1) * y1 / 14.0;
            y[15] = 1.2 * y1;
            y[16] = 1.4 * y1;
            break;
        }
        default:
            // No ordering of the characteristic deflections (a zero width,
            // or yk equal to ym): even steps to 1.4 yu.
            for (int j = 2; j <= NumPYCurvePoints; ++j)
                y[static_cast<std::size_t>(j - 1)] = (j - 1) * 1.4 * c.yu / 16.0;
            break;
    }
    return y;
}

// The block goes to the message file at the first occurrence of the run; the
// later ones are only counted, so that a layer outside the range does not
// write a block at every node of every pass.
void Write_Warning_302(int32_t l, double phi_d) {
    if (Warning_Register.i_Warning_Occurrences(Warning_Phi_Range) == 0)
        Write_Block(Unit::Messages, {"", "**** Warning ****", "",
                                 "An unreasonable value for friction angle was input for a Reese sand layer. ",
                                 "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                                 "The input data should be checked for correctness.", "",
                                 "The input value for friction angle was used in computations.", ""});
    Register_Value_Warning(-Warning_Phi_Range, [&] { return Typed_Value_Source(l, Typed_Friction_Angle(), phi_d); });
}

void Raise_Slope_Steeper_Than_Phi(int32_t l, double phi_d) {
    const std::string layer = Format_I(l, 0);
    std::vector<std::string> details = {
        "An error was found in the input data when computing a p-y curve using the ",
        "Reese sand criteria for layer " + layer + ".",
        "",
        "Problem:  The angle of the ground slope can not be greater than the ",
        "          friction angle of the sand because the slope would be unstable.",
        "",
        "Solution: Set the value for slope angle to be less than the angle of friction.",
        ""};
    const double slope_d = Pile_Geometry_Data.GroundSlope * Deg_Per_Rad;
    if (slope_d > phi_d) {
        const Unit u = Unit::Report;
        details.push_back(Line_For(u)
                              .A("In this case, the ground slope angle for layer " + layer + " is ")
                              .F(slope_d, 0, 2)
                              .A(" degrees ")
                              .Str());
        details.push_back(
            Line_For(u).A("and is greater than the sand's friction angle of ").F(phi_d, 0, 2).A(" degrees. ").Str());
        details.push_back("");
        details.push_back("The friction angle of this sand must be higher than the ground slope angle.");
    }
    Raise_Error({.n = 9, .details = details, .blank_lines_before = 0});
}

// Solve-mode sweeps keep their curves in the model's Kept_Curves; this memo
// serves the others (the report's output depths).
Sand_Curve_Memos<Sand_Inputs, Sand_Curve> Curve_Memos;

// cos^2(beta_s) - cos^2(phi) of the last angles seen.
double Slope_Margin(double beta_s, double phi) {
    static double last_beta_s = 0.0, last_phi = 0.0, margin = 0.0;
    static bool filled = false;
    if (!filled || !Same_Bits(beta_s, last_beta_s) || !Same_Bits(phi, last_phi)) {
        margin = std::pow(std::cos(beta_s), 2) - std::pow(std::cos(phi), 2);
        last_beta_s = beta_s;
        last_phi = phi;
        filled = true;
    }
    return margin;
}

struct Sand_Model {
    struct Curve : Sand_Curve {
        // Not value-initialized (no zero fill before the members' own
        // values): Curve_At fills every member it reads.
        Curve() {}
        Sand_Inputs in;
        int32_t l = 0;
        double x = 0, phi_d = 0;
        double slope_t = 0;  // tan(beta_s) tan(45 + phi/2), on sloping ground
        bool default_k = false;
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    double F = 0.0;  // a deflection exactly at the threshold keeps the previous factor
    static inline constinit Sweep_Curves<Curve> Kept_Curves;

    // The factor of sloping ground (slope t of the curve) for the direction of
    // node i's deflection.
    void Take_Direction(int32_t i, const PY_Station& s, const Curve& c) {
        if (c.in.beta_s > 1e-15) {
            // Sloping ground: the wedge is weaker when the pile deflects down the slope.
            const double t = c.slope_t;
            const double y = PY_Signed_Deflection(i, s.x);
            const int dy = y > 1.0E-14 ? 1 : (y < 1.0E-14 ? -1 : 0);
            const double s_eff = Pile_Geometry_Data.EffectiveSlope;
            const int ds = s_eff > 1.0E-14 ? 1 : (s_eff < 1.0E-14 ? -1 : 0);
            if (dy != 0 && ds != 0) F = dy == ds ? 1.0 + t : 1.0 - t;
        } else {
            F = 1.0;
        }
    }

    // The node's curve of an earlier sweep, where the loading is the same and
    // the direction gives the same factor: its checks passed then, and its
    // warning is counted again, as on every sweep.
    const Curve* Kept_Curve(int32_t l, int32_t i, bool report, PY_Station& s) {
        const Curve* kept = Kept_Curves.Find(l, i, report, s);
        if (kept == nullptr) return nullptr;
        Take_Direction(i, s, *kept);
        if (!Same_Bits(F, kept->in.F) || kept->in.cyclic != Is_True(Run_Options.ib_LoadingCyclic)) return nullptr;
        if (Unusual_Friction_Angle(kept->phi_d)) Write_Warning_302(l, kept->phi_d);
        return kept;
    }

    // Whether index i's curve was kept on these angles: they then passed
    // the checks made before a curve is computed.
    static bool Keyed_On_Angles(int32_t i, bool report, double phi, double beta_s) {
        if (!Kept_Curves.Sweeps(i, report)) return Curve_Memos.Keyed_On_Angles(i, phi, beta_s);
        const Sand_Inputs* kept = Kept_Curves.Kept_Inputs(i);
        return kept != nullptr && Same_Bits(kept->phi, phi) && Same_Bits(kept->beta_s, beta_s);
    }

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool report) {
        // Built in the value handed back, so that the curve is not copied on
        // every node of every pass.
        std::optional<Curve> result{std::in_place};
        Curve& c = *result;
        Sand_Inputs& in = c.in;
        c.l = l;
        c.x = s.x;
        const double s_eff = Pile_Geometry_Data.EffectiveSlope;
        c.default_k = Soil_Layer_Data.Subgrade_k_Top(l) <= 0.0;
        auto check = [&] {
            if (in.phi < 1e-10) {
                Raise_Error({.n = 8,
                             .details = {"An error was detected in the input data for friction angle.",
                                         "Problem:  Zero was input for the friction angle for a sand when computing ",
                                         "          a p-y curve using the Reese et al. criteria.", "",
                                         "Solution: Check values of soil strength values and revise the input data.", ""},
                             .blank_lines_before = 0});
                return false;
            }
            if (Unusual_Friction_Angle(c.phi_d)) Write_Warning_302(l, c.phi_d);
            in.beta_s = std::fabs(s_eff);
            // Two cosines at every node of every pass, where the friction
            // angle changes with depth, for a margin the node's angles passed.
            if (!Keyed_On_Angles(i, report, in.phi, in.beta_s) && Slope_Margin(in.beta_s, in.phi) < 1e-10) {
                Raise_Slope_Steeper_Than_Phi(l, c.phi_d);
                return false;
            }
            return true;
        };
        if (!Gather_Sand_Inputs(PY_Depth_Work.Sand_Node, l, i, s, report, in, c.phi_d, check,
                                [&](double) { return c.default_k; })) {
            result.reset();
            return result;
        }

        if (in.beta_s > 1e-15) c.slope_t = std::tan(in.beta_s) * std::tan(Sand_Beta(in.phi));
        Take_Direction(i, s, c);
        in.F = F;
        Kept_Curves.Fill_Base(static_cast<Sand_Curve&>(c), i, report, in, Curve_Memos,
                              [&] { return Sand_Curve_At(in); });
        Kept_Curves.Keep(l, i, report, c, s);
        return result;
    }

    // A modulus that is not a number stops the run: runtime error 31 on the
    // curve, 32 on the initial line.
    bool Check_Modulus(int32_t i, const Curve& c, double yr, double es) {
        if (!std::isnan(es)) return true;
        const int n = yr < c.Small_Deflection() ? 32 : 31;
        const auto& lbl = Unit_Labels;
        Out_Line depth_line = Line_For(Unit::Report);
        depth_line.A("node number " + Format_I(i, 0))
            .A(n == 31 ? ". Depth of node below pile head = " : ". Nodal depth below pile head = ")
            .F(PY_Report_Depth(c.x), 0, 3)
            .A(" " + PY_Label(US_Units() ? lbl.Lbl_Depth : lbl.Lbl_Length));
        std::vector<std::string> details = {
            "The computed value of soil modulus computed in Reese Sand is not-a-number for ", depth_line.Str(), "",
            "This problem is usually due to a required soil property being left equal to zero ",
            "or the combined effect of pile batter and ground slope exceeding the friction ",
            "angle of one of the sand layers.", ""};
        for (auto& line : Sand_Slope_Lines(c.l, c.phi_d)) details.push_back(std::move(line));
        Raise_Error({.kind = Error_Kind::Runtime,
                     .n = n,
                     .details = details,
                     .blank_lines_before = 0,
                     .units = Error_Units::Report});
        return false;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const auto& lbl = Unit_Labels;
        const auto& geo = Pile_Geometry_Data;
        const bool us = US_Units();
        const std::string depth = PY_Label(lbl.Lbl_Depth);
        const std::string line_load = PY_Label(lbl.Lbl_Line_Load);
        const std::string length = PY_Label(lbl.Lbl_Length);
        h.Text("").Text("");
        h.Text(c.in.cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                           : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
        h.Text("");
        h.Integer("Soil Layer Number", l, 12);
        h.Depth_Lines(l, s.x, s.zg);
        h.Value("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(c.in.z), 12, 3, depth);
        h.Value("Ground slope angle", geo.GroundSlope * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Pile batter angle", geo.PileBatter * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Effective slope angle", geo.EffectiveSlope * Deg_Per_Rad, 12, 3, "degrees");
        h.Value("Pile Diameter", us ? s.b : s.b * Mm_Per_M, 12, 3, PY_Label(us ? lbl.Lbl_Length : lbl.Lbl_Dimension));
        h.Value("Angle of Friction", c.phi_d, 12, 3, "degrees");
        h.Value("Average Effective Unit Weight", us ? c.in.gamma * Cu_In_Per_Cu_Ft : c.in.gamma, 12, 3,
                PY_Label(lbl.Lbl_Unit_Weight));
        h.Value("k_py", c.in.k, 12, 3, PY_Label(lbl.Lbl_Subgrade_Modulus));
        h.Value("K active", c.Ka, 12, 3, "");
        h.Value("K passive", c.Kp, 12, 3, "");
        h.Value("K0", SandK0, 12, 3, "");
        h.Value("Pst", c.pst, 12, 3, line_load);
        h.Value("Psd", c.psd, 12, 3, line_load);
        h.Value(c.psd > c.pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", c.ps, 12, 3, line_load);
        h.Value(c.in.cyclic ? "A (cyclic)" : "A (static)", c.A, 12, 4, "");
        h.Value(c.in.cyclic ? "B (cyclic)" : "B (static)", c.B, 12, 4, "");
        h.Value("C = Pm/(Ym^(1/n))", c.C, 12, 4, "");
        h.Value("n = Pm/(m Ym)", c.n, 12, 4, "");
        h.Value("m = (Pu-Pm)/(Yu-Ym)", c.m, 12, 4, "");
        h.Value("Yk = [c/(kx)]^(n/(n-1))", c.yk, 12, 4, length);
        h.Value("Pk", c.pk, 12, 3, line_load);
        h.Value("Ym = b/60", c.ym, 12, 4, length);
        h.Value("Pm = B ps", c.pm, 12, 3, line_load);
        h.Value("Yu = 3b/80", c.yu, 12, 4, length);
        h.Value("Pu = A Ps", c.pu, 12, 3, line_load);
        h.Value("Maximum Es value", c.kz, 12, 3, line_load + PY_Label(lbl.Lbl_Slash) + length);
        h.Value("p-multiplier", s.pm, 12, 5, "");
        h.Value("y-multiplier", s.ym, 12, 5, "");
        h.Text("");
        if (Soil_Layer_Data.Num_Rock_Layers_Above != 0) {
            h.Text("This layer is below one or more layers of rock. In this case, the layering ")
                .Text("correction is not used and the true depth below the ground surface is used ")
                .Text("when computing the p-y curve. ")
                .Text("");
        } else {
            h.Text("This p-y curve is computed using the equivalent depth.").Text("");
        }
        switch (c.shape) {
            case 1: h.Text("This curve has the normal shape where Yk < Ym < Yu."); break;
            case 2: h.Text("This curve has a tri-linear shape because Ym < Yk < Yu."); break;
            case 3: h.Text("This curve has a bi-linear shape because Ym < Yu < Yk."); break;
            default: break;
        }
    }

    PY_Curve_Values Report_Deflections(const Curve& c) { return Reese_Report_Deflections(c); }

    // Where the initial line cuts the curve, its last two points sit on pu:
    // where the line meets pu and just beyond yu.
    void Report_Points(const PY_Station& s, const Curve& c, PY_Curve_Values& ys, PY_Curve_Values& ps) {
        ys = Reese_Report_Deflections(c);
        for (std::size_t j = 0; j < ys.size(); ++j) {
            double& y = ys[j];
            double p = c.p(y);
            if (c.kz * y < c.Unlimited(y)) {
                if (j == 15) {
                    y = c.pu / c.kz;
                    p = c.pu;
                } else if (j == 16) {
                    y = 1.025 * c.yu;
                    p = c.pu;
                }
            }
            ps[j] = s.pm * p;
            y *= s.ym;
        }
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Reese_Labels; }

    void Notes(int32_t, const PY_Station&, const Curve& c, PY_Heading& h) {
        h.Text("");
        if (c.default_k) h.Text("The above p-y curve was computed using internal default values of k.").Text("");
    }
};

}  // namespace

void Compute_PY_Sand(int32_t l) {
    Sand_Model model;
    Run_PY_Node_Loop(l, model);
}

}  // namespace torvi
