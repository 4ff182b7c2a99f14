/*
 * Chooses the tolerances that steer and end the passes, and finds which moment-curvature rows, one
 * or two, apply at an axial load.
 */
#include "engine/iteration_control.hpp"

#include <algorithm>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"

namespace torvi {

double Path_Tolerance() {
    // The advised tolerance, in the input's units.
    constexpr double Advised_Tolerance_In = 1.0e-5;
    constexpr double Advised_Tolerance_M = 2.54e-7;
    const double advised = US_Units() ? Advised_Tolerance_In : Advised_Tolerance_M;
    // The larger value is the looser one: in US units an input of 1e-7 gives 1e-5, while 1e-4
    // stands.
    return std::max(Run_Options.ConvergenceTolerance, advised);
}

double Passes_Tolerance(const Iteration_Control& control) {
    return control.tolerance > 0.0 ? control.tolerance : Run_Options.ConvergenceTolerance;
}

int32_t Axial_Thrust_Row(double v) {
    const auto& mc = Moment_Curvature_Tables;
    const int rows = std::min(mc.NumAxialThrusts, MaxAxialThrusts);
    if (rows < 1) return 0;
    if (v <= mc.AxialThrustLoad(1)) return 1;
    int t = 1;
    // The last match wins: thrusts 0, 50, 100 with v = 70 give row 2.
    for (int r = 1; r <= rows; ++r)
        if (mc.AxialThrustLoad(r) <= v) t = r;
    return t;
}

bool Thrust_Rows_Interpolated(int32_t t, double v) {
    const auto& mc = Moment_Curvature_Tables;
    return t < mc.NumAxialThrusts && t + 1 <= MaxAxialThrusts && v > mc.AxialThrustLoad(1);
}

double Thrust_Row_Weight(int32_t t, double v) {
    const auto& mc = Moment_Curvature_Tables;
    // With t from Axial_Thrust_Row and interpolation confirmed, row t + 1 lies above v, so the
    // divisor is positive: thrusts 50 and 100 at v = 70 give 0.6.
    return (mc.AxialThrustLoad(t + 1) - v) / (mc.AxialThrustLoad(t + 1) - mc.AxialThrustLoad(t));
}

Thrust_Rows Law_Thrust_Rows() {
    Thrust_Rows rows;
    if (Run_Options.i_Analysis_Type < Analysis_Nonlinear_EI) return rows;
    const double v = US_Units() ? Pile_Solution_State.AxialLoadQ / Lb_Per_Kip : Pile_Solution_State.AxialLoadQ;
    const int32_t t = Axial_Thrust_Row(v);
    if (t < 1 || t > MaxAxialThrusts) return rows;
    rows.t = t;
    rows.both = Thrust_Rows_Interpolated(t, v);
    // Weighed only after the test, which keeps row t + 1 within the tables; otherwise f stays 1.
    if (rows.both) rows.f = Thrust_Row_Weight(t, v);
    return rows;
}

}  // namespace torvi
