// Stiff clay above the water table: p-y criteria of Welch and Reese (1972),
// "Laterally loaded behavior of drilled shafts", Research Report 3-5-65-89,
// Center for Highway Research, University of Texas at Austin. A quarter-power
// curve p = 0.5 pu (y/y50)^0.25 up to pu at 16 y50, stretched for N cycles
// of cyclic loading; "StfClyAK" limits it by the initial line k z y.
// Inputs in internal units: depths and widths in in (m), cohesion in psi
// (kPa), effective unit weight in pci (kN/m3), k in pci (kN/m3).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py/stiff_clay_factors.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr double DegPerRad = 180.0 / 3.141592653589793;

// Welch and Reese's SI band limits, rounded apart from the exact conversion
// that the free-water criteria use.
constexpr double BandsSI[3] = {47.88025694, 95.76051388, 191.5210278};

struct Welch_Reese_Curve {
    bool cyclic = false;
    bool with_k = false;
    double pu = 0.0, y50 = 0.0, N = 1.0, kz = 0.0;

    double p(double y) const {
        if (!cyclic) {
            if (y > 16.0 * y50) return pu;
            const double p = 0.5 * pu * std::pow(y / y50, 0.25);
            return with_k ? std::min(p, kz * y) : p;
        }
        double p = 0.5 * pu * std::pow(y / (y50 * (1.0 + 0.6 * std::log10(N))), 0.25);
        if (with_k) p = std::min(p, kz * y);
        return std::min(pu, p);
    }
};

void Write_Input_Error_13(bool with_k) {
    if (!with_k) {
        const auto block = {
            std::string("**** Input Data Error No. 13 ****"),
            std::string(""),
            std::string("An error was detected in the input data."),
            std::string("Problem:  Zero was input for cohesion of stiff clay without free water."),
            std::string(""),
            std::string("Solution: Please check the values of soil shear strength and revise the input data."),
            std::string("")};
        for (Unit u : {Unit::Report, Unit::Messages})
            Write_Block(u, block);
    } else {
        const auto block = {std::string("**** Input Data Error No. 13 ****"),
                            std::string(""),
                            std::string("An error was detected in the input data."),
                            std::string("Problem:  Zero was input for cohesion of stiff clay without free water."),
                            std::string(""),
                            std::string("Solution:  Please check the values of soil shear strength and revise "),
                            std::string("the input data."),
                            std::string("")};
        for (Unit u : {Unit::Messages, Unit::Report})
            Write_Block(u, block);
    }
    Record_Input_Error(13);
}

const PY_Plot_Labels AW_Labels{"Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
                               "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
                               "stiff clay w/o water"};
const PY_Plot_Labels AK_Labels{
    "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
    "stiff clay w/o water with k"};

// Both models: code 3 ("StfClyAW") without and code 4 ("StfClyAK") with the
// initial modulus k.
void Compute_Stiff_Clay_No_Free_Water(int32_t l, bool with_k) {
    const auto& st = Pile_Solution_State;
    if (st.i_pyFirst > st.i_pyLast) return;
    auto& cycles = Analysis_Option_Values.NumberOfCycles;
    if (!with_k)
        cycles = std::max(1.0, cycles);
    else if (cycles == 0.0)
        cycles = 1.0;
    const double N = cycles;
    const bool report = PY_Report_Mode();
    const bool cyclic = Is_True(Run_Options.ib_LoadingCyclic);
    const int32_t units = Run_Options.IUNITS;
    const bool us = units != 2;
    const auto& geo = Pile_Geometry_Data;
    const auto& lbl = Unit_Labels;
    auto& soil = Soil_Layer_Data;
    const double s_eff = geo.EffectiveSlope;
    const double beta_s = std::fabs(s_eff);

    for (int32_t i = st.i_pyFirst; i <= st.i_pyLast; ++i) {
        const auto [x, zg, b, pmult, ymult] = PY_Station_At(i);
        const double c = fn_Cu_at_Depth_X(x);
        if (Error_Raised()) return;
        if (i > st.i_pyFirst && c < 1e-10) {
            Write_Input_Error_13(with_k);
            return;
        }
        if (units == 1) {
            if (c < 3.4722222222222223) Register_Strength_Range_Warning(with_k ? 3261 : 3061);
            if (c > 55.55555555555556) Register_Strength_Range_Warning(with_k ? 3262 : 3062);
        } else if (units == 2) {
            if (c < 23.94) Register_Strength_Range_Warning(with_k ? 3263 : 3063);
            if (c > 383.04) Register_Strength_Range_Warning(with_k ? 3264 : 3064);
        }
        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;
        const int band = Stiff_Clay_Band(c, units == 2 ? BandsSI : StiffClayBandsUS);
        double eps50 = fn_Eps50_at_Depth_X(x);
        if (eps50 <= 0.0 && (units == 1 || units == 2)) eps50 = StiffClayEps50Band[band];

        double k = 0.0;
        if (with_k) {
            k = Stiff_Clay_Layer_k(l, x);
            if (soil.Subgrade_k_Top(l) == 0.0) {
                if (units == 1) k = cyclic ? StiffClayKCyclicUS[band] : StiffClayKStaticUS[band];
                if (units == 2) k = cyclic ? StiffClayKCyclicSI[band] : StiffClayKStaticSI[band];
            }
        }
        const double z = Layered_Equivalent_Depth(l, x);

        double pct = (0.5 * z + 3.0 * b) * c + gamma * zg * b;
        if (beta_s > 1e-20) {
            const double y = PY_Signed_Deflection(i, x);
            const bool same = (y > 1e-20) == (s_eff > 1e-20);
            const double G = same ? 1.0 / (1.0 + std::tan(beta_s))
                                  : std::cos(beta_s) * 0.70710678119 / std::cos(beta_s + 0.7853981633974483);
            pct *= G;
        }
        const double pcd = 9.0 * c * b;
        Welch_Reese_Curve curve;
        curve.cyclic = cyclic;
        curve.with_k = with_k;
        curve.pu = std::min(pct, pcd);
        curve.y50 = 2.5 * eps50 * b;
        curve.N = N;
        curve.kz = k * zg;

        if (!report) {
            const double yr = PY_Relative_Deflection(i, ymult, true);
            auto& es = Pile_Node_Data.EsNode(i);
            if (!with_k) {
                // Below a deflection of 2e-05 b the secant of the static curve there.
                const double y0 = 2e-05 * b;
                es = yr < y0 ? pmult / ymult * 0.5 * curve.pu * std::pow(curve.y50 / y0, 0.75) / curve.y50
                             : pmult * curve.p(yr) / (ymult * yr);
            } else {
                es = yr < LimitingDeflection ? curve.kz : pmult * curve.p(yr) / (ymult * yr);
            }
            Store_PY_Load_Term(i);
            continue;
        }

        // Report mode.
        const std::string line_load = PY_Label(lbl.Lbl_Line_Load);
        const std::string title = cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                         : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
        if (!with_k) {
            const std::string depth = PY_Label(lbl.Lbl_Depth);
            Write_Block(Unit::Report, {"", "", title, ""});
            Write_PY_Integer_Line("Soil Layer Number", l, 12);
            Write_PY_Value_Line("Depth of p-y curve below pile head",
                                PY_Report_Depth(Pile_Property_Table.XGroundSurface + zg), 12, 3, depth);
            Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Depth(zg), 12, 3, depth);
            Write_PY_Value_Line("Depth of top of layer " + Format_I(l, 0) + " below pile head",
                                PY_Report_Depth(soil.XLayerTop(l)), 12, 3, depth);
            Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface",
                                PY_Report_Depth(curve.pu == pcd ? zg : z), 12, 3, depth);
            Write_PY_Value_Line("Pile diameter", us ? b : b * 1000.0, 12, 3,
                                PY_Label(us ? lbl.Lbl_Length : lbl.Lbl_Dimension));
            Write_PY_Value_Line("Ground slope angle", geo.GroundSlope * DegPerRad, 12, 3, "degrees");
            Write_PY_Value_Line("Pile batter angle", geo.PileBatter * DegPerRad, 12, 3, "degrees");
            Write_PY_Value_Line("Effective slope angle", geo.EffectiveSlope * DegPerRad, 12, 3, "degrees");
            Write_PY_Value_Line("Undrained cohesion", c, 12, 3, PY_Label(lbl.Lbl_Stress));
            if (us) Write_PY_Value_Line("Undrained cohesion", c * 144.0, 12, 3, PY_Label(lbl.Lbl_Soil_Stress));
            Write_PY_Value_Line("Average effective unit weight", gamma, 12, 5, PY_Label(lbl.Lbl_Subgrade_Modulus));
            if (us)
                Write_PY_Value_Line("Average effective unit weight", gamma * 1728.0, 12, 3,
                                    PY_Label(lbl.Lbl_Unit_Weight));
            Write_PY_Value_Line("Epsilon-50", eps50, 12, 5, "");
            Write_PY_Value_Line("Pct", pct, 12, 3, line_load);
            Write_PY_Value_Line("Pcd", pcd, 12, 3, line_load);
            Write_PY_Value_Line("Pu", curve.pu, 12, 3, line_load);
            Write_PY_Value_Line("y50", curve.y50, 12, 5, PY_Label(lbl.Lbl_Length));
            Write_PY_Value_Line("p-multiplier", pmult, 12, 5, "");
            Write_PY_Value_Line("y-multiplier", ymult, 12, 5, "");
            if (cyclic) Write_PY_Value_Line("Number of cycles of loading", N, 12, 0, "cycles");
        } else {
            const std::string depth = PY_Label(us ? lbl.Lbl_Depth : lbl.Lbl_Length);
            Write_Block(Unit::Report, {"", "", title, "with Option of Defining Initial k", ""});
            Write_PY_Integer_Line("Soil Layer Number", l, 12);
            Write_PY_Value_Line("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                                PY_Report_Depth(soil.XLayerTop(l)), 12, 3, PY_Label(lbl.Lbl_Depth));
            Write_PY_Value_Line("Depth of p-y curve below pile head",
                                PY_Report_Depth(Pile_Property_Table.XGroundSurface + zg), 12, 3, depth);
            Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Depth(zg), 12, 3, depth);
            Write_PY_Value_Line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                                PY_Report_Depth(z), 12, 3, depth);
            Write_PY_Value_Line("Pile diameter", us ? b : b * 1000.0, 12, 3,
                                PY_Label(us ? lbl.Lbl_Length : lbl.Lbl_Dimension));
            Write_PY_Value_Line("Undrained cohesion", us ? c * 144.0 : c, 12, 3,
                                PY_Label(us ? lbl.Lbl_Soil_Stress : lbl.Lbl_Stress));
            Write_PY_Value_Line(cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight",
                                us ? gamma * 1728.0 : gamma, 12, us ? 3 : 5,
                                PY_Label(us ? lbl.Lbl_Unit_Weight : lbl.Lbl_Subgrade_Modulus));
            Write_PY_Value_Line(cyclic ? "kpy" : "k_py", k, 12, 0, PY_Label(lbl.Lbl_Subgrade_Modulus));
            Write_PY_Value_Line(cyclic ? "Epsilon-50" : "Epsilon_50", eps50, 12, 5, "");
            Write_PY_Value_Line("Pct", pct, 12, 3, line_load);
            Write_PY_Value_Line("Pcd", pcd, 12, 3, line_load);
            Write_PY_Value_Line("Pu", curve.pu, 12, 3, line_load);
            Write_PY_Value_Line("y50", curve.y50, 12, 3, PY_Label(lbl.Lbl_Length));
            Write_PY_Value_Line("p-multiplier", pmult, 12, 5, "");
            Write_PY_Value_Line("y-multiplier", ymult, 12, 5, "");
            if (cyclic) Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(N), 12, 0, "cycles");
        }

        // The report points reach the deflection of pu for N cycles whatever the loading.
        const double span = (16.0 + 9.6 * std::log10(N)) * curve.y50;
        PY_Curve_Values ys{};
        PY_Curve_Values ps{};
        for (int j = 1; j <= NumPYCurvePoints; ++j) {
            const double t = (j - 1) / 15.0;
            const double y = j == 17 ? 1.25 * span : t * t * t * t * span;
            ys[static_cast<std::size_t>(j - 1)] = ymult * y;
            ps[static_cast<std::size_t>(j - 1)] = pmult * curve.p(y);
        }
        Write_PY_Curve(i, with_k ? AK_Labels : AW_Labels, ys, ps);
    }
}

}  // namespace

void Compute_PY_Stiff_Clay_No_Free_Water(int32_t l) { Compute_Stiff_Clay_No_Free_Water(l, false); }

void Compute_PY_Stiff_Clay_No_Free_Water_k(int32_t l) { Compute_Stiff_Clay_No_Free_Water(l, true); }

}  // namespace torvi
