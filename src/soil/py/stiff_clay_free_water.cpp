// Stiff clay below free water: p-y criteria of Reese, Cox and Koop (1975),
// "Field testing and analysis of laterally loaded piles in stiff clay",
// OTC 2312. Static curve of a square-root part, a softening part and a
// residual plateau; cyclic curve of a peak at 0.45 yp and a degrading line;
// both limited by the initial line k z y.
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

// k of the cohesion bands in kN/m3, converted exactly from the pci values.
constexpr double KStaticSI[4] = {67861.775, 135723.55, 271447.1, 542894.2};
constexpr double KCyclicSI[4] = {27144.71, 54289.42, 108578.84, 217157.68};

struct Stiff_Clay_Curve {
    bool cyclic = false;
    double pc = 0.0, y50 = 0.0, As = 0.0, Ac = 0.0, kz = 0.0;

    double Unlimited(double y) const {
        if (!cyclic) {
            const double ya = As * y50;
            if (y <= ya) return 0.5 * pc * std::sqrt(y / y50);
            if (y <= 6.0 * ya) return 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / ya - 1.0, 1.25);
            if (y <= 18.0 * ya) return 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * ya) / y50;
            return 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.75 * As * pc;
        }
        const double yp = 4.1 * As * y50;
        if (y <= 0.6 * yp) return Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        if (y <= 1.8 * yp) return 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        return 0.936 * Ac * pc - 0.102 * pc * yp / y50;
    }
    double p(double y) const { return std::min(Unlimited(y), kz * y); }
};

const PY_Plot_Labels Static_Labels{
    "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
    "static stiff clay w/free water"};
const PY_Plot_Labels Cyclic_Labels{Static_Labels.line7_uscs, Static_Labels.line7_si, "cyclic stiff clay w/free water"};

}  // namespace

double fn_As_Stiff_Clay(const double& r) {
    if (r > 3.3) return 0.6;
    return std::min(0.6, ((0.0068981 * r - 0.0786111) * r + 0.2958796) * r + 0.2345);
}

double fn_Ac_Stiff_Clay(const double& r) {
    if (r > 1.5) return 0.3;
    return std::min(0.3, ((0.011667 * r - 0.075) * r + 0.153333) * r + 0.2);
}

double Stiff_Clay_Layer_k(int32_t l, double x) {
    auto& soil = Soil_Layer_Data;
    const double kt = soil.Subgrade_k_Top(l);
    if (soil.Subgrade_k_Bottom(l) <= 0.0) soil.Subgrade_k_Bottom(l) = kt;
    const double kb = soil.Subgrade_k_Bottom(l);
    return kb == kt ? kt : kt + (kb - kt) * (x - soil.XLayerTop(l)) / (soil.XLayerBottom(l) - soil.XLayerTop(l));
}

void Compute_PY_Stiff_Clay_Free_Water(int32_t l) {
    const auto& st = Pile_Solution_State;
    if (st.i_pyFirst > st.i_pyLast) return;
    const bool report = PY_Report_Mode();
    const bool cyclic = Is_True(Run_Options.ib_LoadingCyclic);
    const int32_t units = Run_Options.IUNITS;
    const bool us = units != 2;
    const auto& geo = Pile_Geometry_Data;
    const auto& lbl = Unit_Labels;
    auto& soil = Soil_Layer_Data;
    const double s_eff = geo.EffectiveSlope;
    const double beta_s = std::fabs(s_eff);
    double c_prev = 0.0;
    double G = 0.0;  // kept from the previous index when the direction is undecided

    for (int32_t i = st.i_pyFirst; i <= st.i_pyLast; ++i) {
        const auto [x, zg, b, pmult, ymult] = PY_Station_At(i);
        const double c = fn_Cu_at_Depth_X(x);
        if (Error_Raised()) return;

        if (i > st.i_pyFirst && c < 1e-10) {
            const auto block = {
                std::string("**** Input Data Error No. 14 ****"),
                std::string(""),
                std::string("An error was detected in the input data used to compute p-y curves in "),
                std::string("stiff clay with free water."),
                std::string(""),
                std::string("Problem:  A zero was input for the cohesion of a stiff clay. "),
                std::string(""),
                std::string("Solution:  Check and compare the values of shear strength and revise the "),
                std::string("input so that the strength values are correct for the soil type specified."),
                std::string("")};
            for (Unit u : {Unit::Report, Unit::Messages})
                Write_Block(u, block);
            Record_Input_Error(14);
            return;
        }
        if (units == 1) {
            if (c < 3.4722222222222223) Register_Strength_Range_Warning(3051);
            if (c > 55.55555555555556) Register_Strength_Range_Warning(3052);
        } else if (units == 2) {
            if (c < 23.940129) Register_Strength_Range_Warning(3053);
            if (c > 383.04206667) Register_Strength_Range_Warning(3054);
        }

        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;
        double ca = 0.0;
        if (l == 1) {
            ca = fn_Cu_Avg_to_Depth_X(x);
            if (Error_Raised()) return;
        } else {
            ca = i == st.i_pyFirst ? c : (c_prev + c) / 2.0;
        }
        c_prev = c;

        const int band = Stiff_Clay_Band(c, units == 2 ? StiffClayBandsSI : StiffClayBandsUS);
        double k = Stiff_Clay_Layer_k(l, x);
        if (soil.Subgrade_k_Top(l) <= 0.0) {
            if (units == 1) k = cyclic ? StiffClayKCyclicUS[band] : StiffClayKStaticUS[band];
            if (units == 2) k = cyclic ? KCyclicSI[band] : KStaticSI[band];
        }

        double eps50 = fn_Eps50_at_Depth_X(x);
        if (eps50 <= 0.0 && (units == 1 || units == 2)) eps50 = StiffClayEps50Band[band];
        const double z = Layered_Equivalent_Depth(l, x);
        const double r = z / b;
        const double As = fn_As_Stiff_Clay(r);
        const double Ac = fn_Ac_Stiff_Clay(r);

        double pct = 2.0 * ca * b + gamma * b * zg + 2.83 * ca * z;
        if (beta_s > 1e-20) {
            const double y = PY_Signed_Deflection(i, x);
            const int dy = y > 1e-20 ? 1 : (y < 1e-20 ? -1 : 0);
            const int ds = s_eff > 1e-20 ? 1 : (s_eff < 1e-20 ? -1 : 0);
            if (dy != 0 && ds != 0)
                G = dy == ds ? 1.0 / (1.0 + std::tan(beta_s))
                             : std::cos(beta_s) * 0.7071067811865476 / std::cos(beta_s + 0.7853981633974483);
            pct *= G;
        }
        const double pcd = 11.0 * c * b;
        Stiff_Clay_Curve curve;
        curve.cyclic = cyclic;
        curve.pc = std::min(pct, pcd);
        curve.y50 = eps50 * b;
        curve.As = As;
        curve.Ac = Ac;
        curve.kz = k * zg;

        if (!report) {
            auto& es = Pile_Node_Data.EsNode(i);
            const double yr = PY_Relative_Deflection(i, ymult, true);
            es = yr < LimitingDeflection ? curve.kz : pmult * curve.p(yr) / (ymult * yr);
            if (!cyclic && std::isnan(es))
                Write_Line(Unit::Messages, "Not-a-Number error in stiff clay with water at line 502");
            Store_PY_Load_Term(i);
            continue;
        }

        // Report mode.
        const std::string depth = PY_Label(us ? lbl.Lbl_Depth : lbl.Lbl_Length);
        const std::string line_load = PY_Label(lbl.Lbl_Line_Load);
        Write_Block(Unit::Report, {"", "",
                                   cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                                          : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
                                   ""});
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
        const std::string strength = PY_Label(us ? lbl.Lbl_Soil_Stress : lbl.Lbl_Stress);
        Write_PY_Value_Line(cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth", us ? c * 144.0 : c, 12,
                            3, strength);
        Write_PY_Value_Line("Average cohesion between ground surface and depth", us ? ca * 144.0 : ca, 12,
                            cyclic && !us ? 3 : 5, strength);
        Write_PY_Value_Line("Average Eff. Unit Weight", us ? gamma * 1728.0 : gamma, 12, us ? 3 : 5,
                            PY_Label(us ? lbl.Lbl_Unit_Weight : lbl.Lbl_Subgrade_Modulus));
        Write_PY_Value_Line("k", k, 12, 3, PY_Label(lbl.Lbl_Subgrade_Modulus));
        Write_PY_Value_Line("Epsilon50", eps50, 12, 5, "");
        Write_PY_Value_Line("y50", curve.y50, 12, 3, PY_Label(lbl.Lbl_Length));
        Write_PY_Value_Line("As", As, 12, cyclic ? 3 : 5, "");
        Write_PY_Value_Line(cyclic ? "Ac" : "Ac (not used)", Ac, 12, 5, "");
        Write_PY_Value_Line("pct", pct, 12, 3, line_load);
        Write_PY_Value_Line("pcd", pcd, 12, 3, line_load);
        Write_PY_Value_Line("pc", curve.pc, 12, 3, line_load);
        const double pu =
            cyclic ? curve.pc * (0.936 * Ac - 0.4182 * As) : curve.pc * (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As);
        Write_PY_Value_Line("pu", pu, 12, 3, line_load);
        Write_PY_Value_Line("p-multiplier", pmult, 12, 5, "");
        Write_PY_Value_Line("y-multiplier", ymult, 12, 5, "");
        if (cyclic)
            Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(Analysis_Option_Values.NumberOfCycles), 12, 0,
                                "cycles");

        PY_Curve_Values ys{};
        PY_Curve_Values ps{};
        const double ya = As * curve.y50;
        const double yp = 4.1 * ya;
        for (int j = 1; j <= NumPYCurvePoints; ++j) {
            double y = 0.0;
            if (!cyclic) {
                constexpr double Tail[4] = {10.0, 14.0, 18.0, 19.0};
                y = j <= 13 ? (j - 1) * 0.5 * ya : Tail[j - 14] * ya;
            } else {
                constexpr double Tail[4] = {1.0, 1.4, 1.8, 1.9};
                y = j <= 13 ? (j - 1) * 0.05 * yp : Tail[j - 14] * yp;
            }
            ys[static_cast<std::size_t>(j - 1)] = ymult * y;
            ps[static_cast<std::size_t>(j - 1)] = pmult * curve.p(y);
        }
        if (!cyclic) {
            Write_PY_Curve(i, Static_Labels, ys, ps);
        } else {
            // The cyclic table prints its rows in the report's general number form.
            Write_PY_Line7(i, Cyclic_Labels);
            Write_PY_Table_Heading(units);
            for (int j = 1; j <= NumPYCurvePoints; ++j) {
                const auto jj = static_cast<std::size_t>(j - 1);
                Write_Blanks(3);
                Write_Real_Value(ys[jj], 12);
                Write_Blanks(5);
                Write_Real_Value(ps[jj], 12);
                Write_Blank_Line();
                Write_PY_Line8(j, ys[jj], ps[jj], Cyclic_Labels);
            }
        }
    }
}

}  // namespace torvi
