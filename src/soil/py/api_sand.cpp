// API sand p-y curves: the hyperbolic-tangent form of API RP 2A (1987) after
// O'Neill and Murchison (1983), p = A pu tanh(k z y / (A pu)), with the
// ultimate resistance of the C1, C2, C3 form on level ground and the wedge
// form of Reese, Cox and Koop (1974) on sloping ground.
// Inputs in internal units: depths and widths in in (m), effective unit weight
// in pci (kN/m3), friction angle in degrees, k in pci (kN/m3).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py/sand_factors.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double DegPerRad = 180.0 / Pi;
// pi/16: the report points reach pi times the deflection at which the initial
// line meets A pu, where the tanh is within 0.4 % of its limit.
constexpr double ReportStepFactor = 0.19634954084936207;

void Write_Both(Unit first, Unit second, std::initializer_list<std::string> lines) {
    for (Unit u : {first, second})
        for (const auto& line : lines) Write_Line(u, line);
}

const PY_Plot_Labels API_Labels{"Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
                                "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ", "API sand"};

}  // namespace

void Compute_PY_API_Sand(int32_t l) {
    const auto& st = Pile_Solution_State;
    if (st.i_pyFirst > st.i_pyLast) return;
    const bool report = PY_Report_Mode();
    const bool cyclic = Is_True(Run_Options.ib_LoadingCyclic);
    const auto& geo = Pile_Geometry_Data;
    const auto& lbl = Unit_Labels;
    const double s_eff = geo.EffectiveSlope;
    const double beta_s = std::fabs(s_eff);
    const bool us = Run_Options.IUNITS != 2;
    double F = 0.0;  // kept from the previous index when the direction is undecided

    for (int32_t i = st.i_pyFirst; i <= st.i_pyLast; ++i) {
        const auto [x, zg, b, pmult, ymult] = PY_Station_At(i);
        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;
        const double phi_d = fn_Phi_at_Depth_X(x);
        if (Error_Raised()) return;
        const double phi = phi_d * Pi / 180.0;

        // A sand whose friction angle starts at 0 on the layer's top line is
        // accepted at its first index only.
        if (i > st.i_pyFirst && phi < 1e-10) {
            Write_Both(
                Unit::Messages, Unit::Report,
                {"**** Input Data Error No. 1 ****", "",
                 "An error was detected in the input data when computing a p-y.",
                 "curve using the API sand criteria for layer " + Format_I(l, 0) + ".", "",
                 "Problem:  A zero was input for the friction angle for sand.", "",
                 "Solution:  Check the friction angle values and revise the ", "data to correct this problem.", ""});
            Record_Input_Error(1);
            return;
        }
        if (phi_d < 20.0 || phi_d > 48.0) Register_Warning(-303);

        const bool default_k_layer = Soil_Layer_Data.Subgrade_k_Top(l) <= 0.0;
        double k = Sand_Layer_k(l, x);
        if (k == 0.0) {
            k = fn_Default_k_Sand(phi, gamma, Run_Options.IUNITS);
            if (Error_Raised()) return;
        }
        const double kz = k * zg;

        const double z = Layered_Equivalent_Depth(l, x);
        const Sand_Coefficients sc = Sand_Coefficients_For(phi, beta_s);
        const double K0 = SandK0;
        const double tb = std::tan(sc.beta);
        const double ta = std::tan(sc.alpha);
        const double C1 =
            tb * (sc.Kp * ta + K0 * (std::tan(phi) * std::sin(sc.beta) * (1.0 / std::cos(sc.alpha) + 1.0) - ta));
        double C2 = sc.Kp - sc.Ka;
        double C3 = sc.Kp * sc.Kp * (sc.Kp + K0 * std::tan(phi)) - sc.Ka;
        double pus = 0.0;
        double pud = 0.0;
        if (beta_s <= 1e-10) {
            pus = (C1 * z + C2 * b) * gamma * zg;
            pud = C3 * b * gamma * zg;
        } else {
            if (std::pow(std::cos(beta_s), 2) - std::pow(std::cos(phi), 2) < 1e-10) {
                Write_Both(Unit::Messages, Unit::Report,
                           {"**** Input Data Error No. 2 ****", "",
                            "An error was detected in the input data when computing a p-y curve using the ",
                            "API criteria for sand for layer " + Format_I(l, 0) + ".", "",
                            "Problem:  The combined angles of pile batter and ground slope can not be ",
                            "          greater than the internal friction angle of the sand.", "",
                            "Solution: Set the combined values for pile batter and ground slope angle to ",
                            "          be less than the angle of friction.", ""});
                for (Unit u : {Unit::Report, Unit::Messages}) Write_Sand_Slope_Lines(u, l, phi_d);
                Record_Input_Error(2);
                return;
            }
            const double t = std::tan(beta_s) * tb;
            const double y = PY_Signed_Deflection(i, x);
            if (y > 1.0E-14) {
                if (s_eff > 1.0E-14) F = 1.0 + t;
                if (s_eff < 1.0E-14) F = 1.0 - t;
            } else if (y < -1.0E-14) {
                if (s_eff > 1.0E-14) F = 1.0 - t;
                if (s_eff < 1.0E-14) F = 1.0 + t;
            } else if (y == 0.0 && s_eff > 1.0E-14) {
                F = 1.0 + t;
            }
            pus = Sand_Wedge_Resistance(sc, gamma, zg, z, b, 0.0, 1.0);
            if (F > 1e-20) pus = Sand_Wedge_Resistance(sc, gamma, zg, z, b, t, F);
            pud = Sand_Flow_Resistance(sc, gamma, zg, b);
            if (F <= 1e-10) pus = pud;
            C2 = sc.Kp - sc.KA;
            C3 = sc.Kp * sc.Kp * (sc.Kp + K0 * std::tan(phi)) - sc.KA;
        }
        const double pu = std::min(pus, pud);
        const double A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * zg / b);
        const double Apu = A * pu;
        // No resistance (at the ground surface, or a sand without weight)
        // gives p = 0 rather than 0/0.
        auto p_of = [&](double y) { return zg < 1e-10 || Apu <= 0.0 ? 0.0 : Apu * std::tanh(kz * y / Apu); };

        if (!report) {
            const double yr = PY_Relative_Deflection(i, ymult, true);
            Pile_Node_Data.EsNode(i) = yr < 1.0E-14 ? kz : pmult * p_of(yr) / (ymult * yr);
            Store_PY_Load_Term(i);
            continue;
        }

        // Report mode.
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                        : "p-y Curve Computed Using API Sand Criteria for Static Loading");
        Write_Line(Unit::Report, "");
        const std::string depth = PY_Label(us ? lbl.Lbl_Depth : lbl.Lbl_Length);
        Write_PY_Integer_Line("Soil Layer Number", l, 12);
        Write_PY_Value_Line("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                            PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, PY_Label(lbl.Lbl_Depth));
        Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Depth(x), 12, 3, depth);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Depth(zg), 12, 3, depth);
        Write_PY_Value_Line(us ? "Equiv. depth of p-y curve below ground surface"
                               : "Equivalent depth of p-y curve below ground surface",
                            PY_Report_Depth(z), 12, 3, depth);
        Write_PY_Value_Line("Pile diameter", us ? b : b * 1000.0, 12, 3,
                            PY_Label(us ? lbl.Lbl_Length : lbl.Lbl_Dimension));
        Write_PY_Value_Line("Average effective unit weight", us ? gamma * 1728.0 : gamma, 12, us ? 3 : 5,
                            PY_Label(us ? lbl.Lbl_Unit_Weight : lbl.Lbl_Subgrade_Modulus));
        Write_PY_Value_Line("Ground slope angle", geo.GroundSlope * DegPerRad, 12, 3, "degrees");
        Write_PY_Value_Line("Pile batter angle", geo.PileBatter * DegPerRad, 12, 3, "degrees");
        Write_PY_Value_Line("Effective slope angle", geo.EffectiveSlope * DegPerRad, 12, 3, "degrees");
        Write_PY_Value_Line("Angle of friction", phi_d, 12, 3, "degrees");
        Write_PY_Value_Line("A", A, 12, 5, "");
        Write_PY_Value_Line("k_py", k, 12, 3, PY_Label(lbl.Lbl_Subgrade_Modulus));
        Write_PY_Value_Line("C1", C1, 12, 5, "");
        Write_PY_Value_Line("C2", C2, 12, 5, "");
        Write_PY_Value_Line("C3", C3, 12, 5, "");
        const std::string line_load = PY_Label(lbl.Lbl_Line_Load);
        Write_PY_Value_Line("Pus", pus, 12, 3, line_load);
        Write_PY_Value_Line("Pud", pud, 12, 3, line_load);
        Write_PY_Value_Line("Pu", pu, 12, 3, line_load);
        Write_PY_Value_Line("p-multiplier", pmult, 12, 5, "");
        Write_PY_Value_Line("y-multiplier", ymult, 12, 5, "");
        Write_Line(Unit::Report, "");
        if (Soil_Layer_Data.Num_Rock_Layers_Above != 0) {
            Write_Block(Unit::Report, {"This layer is below one or more layers of rock. In this case, the ",
                                       "layering correction is not used and the true depth below the ground ",
                                       "surface is used when computing the p-y curve. "});
        } else {
            Write_Line(Unit::Report, "This p-y curve is computed using the equivalent depth.");
        }

        const double d = kz == 0.0 ? (us ? 0.05 : 0.00127) : ReportStepFactor * Apu / kz;
        PY_Curve_Values ys{};
        PY_Curve_Values ps{};
        for (int j = 1; j <= NumPYCurvePoints; ++j) {
            const double y = (j - 1) * d;
            ys[static_cast<std::size_t>(j - 1)] = ymult * y;
            ps[static_cast<std::size_t>(j - 1)] = pmult * p_of(y);
        }
        Write_PY_Curve(i, API_Labels, ys, ps);
        if (default_k_layer) {
            Write_Block(Unit::Report,
                        {"", "The above p-y curve was computed using the internal default value of k.", ""});
        }
    }
}

}  // namespace torvi
