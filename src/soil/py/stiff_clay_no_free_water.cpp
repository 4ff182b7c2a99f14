// Stiff clay above the water table: p-y criteria of Welch and Reese (1972),
// "Laterally loaded behavior of drilled shafts", Research Report 3-5-65-89,
// Center for Highway Research, University of Texas at Austin. A quarter-power
// curve p = 0.5 pu (y/y50)^0.25 up to pu at 16 y50, stretched for N cycles
// of cyclic loading; "StfClyAK" limits it by the initial line k z y.
// Inputs in internal units: depths and widths in in (m), cohesion in psi
// (kPa), effective unit weight in pci (kN/m3), k in pci (kN/m3).
#include "soil/py/stiff_clay_no_free_water.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/soil_properties.hpp"
#include "soil/stiff_clay_factors.hpp"

namespace torvi {

namespace {

// sqrt(2) / 2 to 11 digits, as these criteria round it.
constexpr double Sin45 = 0.70710678119;

}  // namespace

double Stiff_Clay_No_Free_Water_Curve::p(double y) const {
    if (!cyclic) {
        if (y > 16.0 * y50) return pu;
        const double q = 0.5 * pu * std::pow(y / y50, 0.25);
        return with_k ? std::min(q, kz * y) : q;
    }
    double q = 0.5 * pu * std::pow(y / (y50 * (1.0 + 0.6 * std::log10(N))), 0.25);
    if (with_k) q = std::min(q, kz * y);
    return std::min(pu, q);
}

Stiff_Clay_No_Free_Water_Curve Stiff_Clay_No_Free_Water_Curve_At(const Stiff_Clay_No_Free_Water_Inputs& in) {
    Stiff_Clay_No_Free_Water_Curve c;
    c.cyclic = in.cyclic;
    c.with_k = in.with_k;
    c.pct = ((0.5 * in.z + 3.0 * in.b) * in.c + in.gamma * in.zg * in.b) * Clay_Slope_Factor(in.slope, in.y, Sin45);
    c.pcd = 9.0 * in.c * in.b;
    c.pu = std::min(c.pct, c.pcd);
    c.y50 = 2.5 * in.eps50 * in.b;
    c.N = in.N;
    c.kz = in.with_k ? in.k * in.zg : 0.0;
    c.y0 = 2e-05 * in.b;
    return c;
}

namespace {

// Welch and Reese's SI band limits, rounded apart from the conversion that the
// free-water criteria use (StiffClayBandsSI).
constexpr double BandsSI[3] = {47.88025694, 95.76051388, 191.5210278};

constexpr PY_Plot_Labels AW_Labels{
    "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
    "stiff clay w/o water"};
constexpr PY_Plot_Labels AK_Labels{
    "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
    "stiff clay w/o water with k"};

// Both models: code 3 ("StfClyAW") without and code 4 ("StfClyAK") with the
// initial modulus k.
struct Stiff_Clay_No_Free_Water_Model {
    struct Curve : Stiff_Clay_No_Free_Water_Curve {
        Stiff_Clay_No_Free_Water_Inputs in;
        double pm = 1.0, ym = 1.0;
        // Without k the secant below y0 carries the multipliers, unlike the
        // initial modulus of the other curves.
        double Initial_Modulus() const { return with_k ? kz : pm / ym * 0.5 * pu * std::pow(y50 / y0, 0.75) / y50; }
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    bool with_k = false;

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool report) {
        // The cycles are stored back at least 1 (without k), or 1 for none
        // (with k): a count below 1 reaches here only from an earlier cyclic
        // option line of a static run, unchecked, and has no logarithm.
        auto& cycles = Analysis_Option_Values.NumberOfCycles;
        if (!with_k)
            cycles = std::max(1.0, cycles);
        else if (cycles <= 0.0)
            cycles = 1.0;
        const int32_t units = Run_Options.IUNITS;
        Curve cv;
        cv.pm = s.pm;
        cv.ym = s.ym;
        Stiff_Clay_No_Free_Water_Inputs& in = cv.in;
        in.zg = s.zg;
        in.b = s.b;
        in.N = cycles;
        in.cyclic = Is_True(Run_Options.ib_LoadingCyclic);
        in.with_k = with_k;
        // The soil values of a node depend on its depth and layer alone:
        // looked up once per node generation, the checks on them repeated on
        // every call.
        Stiff_Clay_Node_Lookup lookup;
        if (!Stiff_Clay_Cohesion(i, l, s.x, report, lookup)) return std::nullopt;
        Stiff_Clay_Node_Values* const kept = lookup.kept;
        const bool known = lookup.known;
        in.c = lookup.c;
        const Logical at_interface = PY_Work_Data.b_AtInterface;
        if (i > Pile_Solution_State.i_pyFirst && in.c < 1e-10) {
            Raise_No_Cohesion();
            return std::nullopt;
        }
        // The advised range of cohesion: 500 to 8000 psf.
        if (units == Units_US) {
            Warn_Of_Cohesion_Below(with_k ? 3261 : 3061, l, in.c, 500.0 / Sq_In_Per_Sq_Ft);
            Warn_Of_Cohesion_Above(with_k ? 3262 : 3062, l, in.c, 8000.0 / Sq_In_Per_Sq_Ft);
        } else if (units == Units_SI) {
            Warn_Of_Cohesion_Below(with_k ? 3263 : 3063, l, in.c, 23.94);
            Warn_Of_Cohesion_Above(with_k ? 3264 : 3064, l, in.c, 383.04);
        }
        if (known) {
            in.gamma = kept->gamma;
        } else {
            in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
            if (Error_Raised()) return std::nullopt;
        }
        const int band = Stiff_Clay_Band(in.c, units == Units_SI ? BandsSI : StiffClayBandsUS);
        const double eps50 = known ? kept->eps50 : fn_Eps50_at_Depth_X(s.x);
        in.eps50 = eps50;
        if (in.eps50 <= 0.0 && (units == Units_US || units == Units_SI)) in.eps50 = StiffClayEps50Band[band];
        double layer_k = 0.0;
        if (with_k) {
            layer_k = known ? kept->k : Stiff_Clay_Layer_k(l, s.x);
            in.k = layer_k;
            if (Soil_Layer_Data.Subgrade_k_Top(l) == 0.0) {
                if (units == Units_US) in.k = in.cyclic ? StiffClayKCyclicUS[band] : StiffClayKStaticUS[band];
                if (units == Units_SI) in.k = in.cyclic ? StiffClayKCyclicSI[band] : StiffClayKStaticSI[band];
            }
        }
        in.z = known ? kept->z : Layered_Equivalent_Depth(l, s.x);
        if (kept != nullptr && !known)
            *kept = {PY_Depth_Work.Node_Generation, l, in.c, at_interface, in.gamma, 0.0, eps50, layer_k, in.z};
        in.slope = Pile_Geometry_Data.EffectiveSlope;
        if (std::fabs(in.slope) > 1e-20) in.y = PY_Signed_Deflection(i, s.x);
        static_cast<Stiff_Clay_No_Free_Water_Curve&>(cv) = Stiff_Clay_No_Free_Water_Curve_At(in);
        return cv;
    }

    void Raise_No_Cohesion() const {
        std::vector<std::string> details{"An error was detected in the input data.",
                                         "Problem:  Zero was input for cohesion of stiff clay without free water.", ""};
        if (!with_k) {
            details.push_back("Solution: Please check the values of soil shear strength and revise the input data.");
        } else {
            details.push_back("Solution:  Please check the values of soil shear strength and revise ");
            details.push_back("the input data.");
        }
        details.push_back("");
        Raise_Error({.n = 13, .details = details, .blank_lines_before = 0});
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const auto& lbl = Unit_Labels;
        const auto& geo = Pile_Geometry_Data;
        const bool us = US_Units();
        const bool cyclic = c.cyclic;
        const auto& in = c.in;
        const std::string line_load = PY_Label(lbl.Lbl_Line_Load);
        const double x = Pile_Property_Table.XGroundSurface + in.zg;
        h.Text("").Text("");
        h.Text(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                      : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
        if (!with_k) {
            const std::string depth = PY_Label(lbl.Lbl_Depth);
            h.Text("");
            h.Integer("Soil Layer Number", l, 12);
            h.Value("Depth of p-y curve below pile head", PY_Report_Depth(x), 12, 3, depth);
            h.Value("Depth of p-y curve below ground surface", PY_Report_Depth(in.zg), 12, 3, depth);
            h.Value("Depth of top of layer " + Format_I(l, 0) + " below pile head",
                    PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, depth);
            h.Value("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(c.pu == c.pcd ? in.zg : in.z), 12,
                    3, depth);
            h.Pile_Diameter(in.b);
            h.Value("Ground slope angle", geo.GroundSlope * Deg_Per_Rad, 12, 3, "degrees");
            h.Value("Pile batter angle", geo.PileBatter * Deg_Per_Rad, 12, 3, "degrees");
            h.Value("Effective slope angle", geo.EffectiveSlope * Deg_Per_Rad, 12, 3, "degrees");
            h.Value("Undrained cohesion", in.c, 12, 3, PY_Label(lbl.Lbl_Stress));
            if (us) h.Value("Undrained cohesion", in.c * Sq_In_Per_Sq_Ft, 12, 3, PY_Label(lbl.Lbl_Soil_Stress));
            h.Value("Average effective unit weight", in.gamma, 12, 5, PY_Label(lbl.Lbl_Subgrade_Modulus));
            if (us)
                h.Value("Average effective unit weight", in.gamma * Cu_In_Per_Cu_Ft, 12, 3,
                        PY_Label(lbl.Lbl_Unit_Weight));
            h.Value("Epsilon-50", in.eps50, 12, 5, "");
            h.Value("Pct", c.pct, 12, 3, line_load);
            h.Value("Pcd", c.pcd, 12, 3, line_load);
            h.Value("Pu", c.pu, 12, 3, line_load);
            h.Value("y50", c.y50, 12, 5, PY_Label(lbl.Lbl_Length));
            h.Value("p-multiplier", s.pm, 12, 5, "");
            h.Value("y-multiplier", s.ym, 12, 5, "");
            if (cyclic) h.Value("Number of cycles of loading", c.N, 12, 0, "cycles");
            return;
        }
        const std::string depth = PY_Label(us ? lbl.Lbl_Depth : lbl.Lbl_Length);
        h.Text("with Option of Defining Initial k").Text("");
        h.Integer("Soil Layer Number", l, 12);
        h.Value("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, PY_Label(lbl.Lbl_Depth));
        h.Value("Depth of p-y curve below pile head", PY_Report_Depth(x), 12, 3, depth);
        h.Value("Depth of p-y curve below ground surface", PY_Report_Depth(in.zg), 12, 3, depth);
        h.Value(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", PY_Report_Depth(in.z), 12,
                3, depth);
        h.Pile_Diameter(in.b);
        h.Value("Undrained cohesion", us ? in.c * Sq_In_Per_Sq_Ft : in.c, 12, 3,
                PY_Label(us ? lbl.Lbl_Soil_Stress : lbl.Lbl_Stress));
        h.Value(cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight",
                us ? in.gamma * Cu_In_Per_Cu_Ft : in.gamma, 12, us ? 3 : 5,
                PY_Label(us ? lbl.Lbl_Unit_Weight : lbl.Lbl_Subgrade_Modulus));
        h.Value(cyclic ? "kpy" : "k_py", in.k, 12, 0, PY_Label(lbl.Lbl_Subgrade_Modulus));
        h.Value(cyclic ? "Epsilon-50" : "Epsilon_50", in.eps50, 12, 5, "");
        h.Value("Pct", c.pct, 12, 3, line_load);
        h.Value("Pcd", c.pcd, 12, 3, line_load);
        h.Value("Pu", c.pu, 12, 3, line_load);
        h.Value("y50", c.y50, 12, 3, PY_Label(lbl.Lbl_Length));
        h.Value("p-multiplier", s.pm, 12, 5, "");
        h.Value("y-multiplier", s.ym, 12, 5, "");
        if (cyclic) h.Value("Number of Cycles of Loading", std::trunc(c.N), 12, 0, "cycles");
    }

    // The report points reach 1.25 times the deflection of pu for N cycles
    // whatever the loading, closer together near the origin.
    PY_Curve_Values Report_Deflections(const Curve& c) {
        const double span = (16.0 + 9.6 * std::log10(c.N)) * c.y50;
        PY_Curve_Values y{};
        for (int j = 1; j <= NumPYCurvePoints; ++j) {
            const double t = (j - 1) / 15.0;
            y[static_cast<std::size_t>(j - 1)] = j == 17 ? 1.25 * span : t * t * t * t * span;
        }
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return with_k ? AK_Labels : AW_Labels; }
};

}  // namespace

void Compute_PY_Stiff_Clay_No_Free_Water(int32_t l) {
    Stiff_Clay_No_Free_Water_Model m{.with_k = false};
    Run_PY_Node_Loop(l, m);
}

void Compute_PY_Stiff_Clay_No_Free_Water_k(int32_t l) {
    Stiff_Clay_No_Free_Water_Model m{.with_k = true};
    Run_PY_Node_Loop(l, m);
}

}  // namespace torvi
