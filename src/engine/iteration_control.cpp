#include "engine/iteration_control.hpp"

#include <algorithm>

#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"

namespace torvi {

double Path_Tolerance() {
    // The advised tolerance, in the input's units.
    constexpr double Advised_Tolerance_In = 1.0e-5;
    constexpr double Advised_Tolerance_M = 2.54e-7;
    const double advised = US_Units() ? Advised_Tolerance_In : Advised_Tolerance_M;
    return std::max(Run_Options.ConvergenceTolerance, advised);
}

int32_t Axial_Thrust_Row(double v) {
    const auto& mc = Moment_Curvature_Tables;
    const int rows = std::min(mc.NumAxialThrusts, MaxAxialThrusts);
    if (rows < 1) return 0;
    if (v <= mc.AxialThrustLoad(1)) return 1;
    int t = 1;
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
    return (mc.AxialThrustLoad(t + 1) - v) / (mc.AxialThrustLoad(t + 1) - mc.AxialThrustLoad(t));
}

}  // namespace torvi
