#pragma once
// Pile buckling: the pile solved under a fixed head loading for axial thrusts
// from zero up to a largest compression load, and the hyperbola
// P = dy / (b + a dy) fitted to the thrust against the growth dy of the head
// deflection; its asymptote 1/a estimates the buckling load.
#include <cstdint>
#include <vector>

#include "engine/model/codes.hpp"

namespace torvi {

// Trials of one analysis: at least two, so that the thrust steps from zero
// to the largest load.
constexpr int32_t MinBucklingTrials = 2;

struct Buckling_Fit {
    int32_t points = 0;      // trials that the fit and the plot records use
    double a = 0.0;          // slope
    double b = 0.0;          // intercept
    double capacity = 0.0;   // 1/a; 0 when the fit has no finite asymptote
    bool bounded = false;    // the fit has a finite asymptote
    double r_squared = 0.0;
};

// The fit to the recorded trials (thrust and head deflection, trial 1 at zero
// thrust). The trials after the first whose head deflection turns against
// trial 1's are left out. Fewer than three trials form no fit.
Buckling_Fit Fit_Buckling_Hyperbola(const std::vector<double>& thrust, const std::vector<double>& top_y);

// The analysis, its chapter "Results of Pile Buckling Analysis" and its plot
// records. The recorded trials from the first on which the pile is unstable
// under its thrust are left out of the fit, as those after the turn of the
// head deflection are. Runtime error 47 when no trial converges; warning 356
// when the largest load is lowered to the axial capacity of section 1.
void Compute_Pile_Buckling();

}  // namespace torvi
