#pragma once
// The pile-head stiffness matrix: two families of extra cases solved with the
// full nonlinear solution, one with the head rotation held at zero (giving
// K22 = V/y and K32 = M/y), one with the head deflection held at zero (giving
// K23 = V/rotation and K33 = M/rotation). The terms and their chapter are
// formed by the results report after the last case.
#include <cstdint>
#include <vector>

namespace torvi {

// The head values and axial load the analysis takes from load case 1 into
// Pile_Head_Stiffness_Control: those of the first load case, or in an LRFD
// run the factored shear, moment and axial load of the first combination,
// which is the run's load case 1.
void Keep_Loads_Of_Load_Case_1();

// Values 1..n of a family rising to U: logarithmic for spacing 0, arithmetic
// for any other spacing. The last value is U itself.
std::vector<double> Stiffness_Step_Values(double U, int32_t n, int32_t spacing);

// The largest head values of the two families: the shear and the moment for
// the loads of case 1 (method 0), else the deflection and the rotation. A
// value too small to load the pile is replaced by a small probe, so that no
// family runs on zero loads.
struct Stiffness_Family_Maxima {
    double first;   // shear (method 0) or deflection
    double second;  // moment (method 0) or rotation
};
Stiffness_Family_Maxima Stiffness_Maxima();

// Cases 1..n (zero head rotation) and n + 1..2n (zero head deflection) in
// Pile_Head_Loading, all with the axial load of case 1.
void Generate_Stiffness_Cases();

// The analysis, when ComputeKmatrix is on: every case solved to convergence
// and handed to the results report in stiffness mode. NumLoadCases and the
// summary-only switch are as before it whatever the outcome; the caller
// restores load case 1.
void Compute_Pile_Head_Stiffness();

}  // namespace torvi
