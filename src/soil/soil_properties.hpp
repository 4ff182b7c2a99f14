#pragma once
// Soil properties at one depth from the profile of two points per layer
// (2l - 1 the top, 2l the bottom of layer l). Depths are below the pile head,
// in internal units. A function that records an error returns 0.0; its caller
// tests Error_Raised() and returns.
#include <array>
#include <cstdint>

#include "engine/model/input_records.hpp"

namespace torvi {

// A property below this counts as absent at an interface.
constexpr double SmallValue = 1e-20;

// Undrained shear strength (or rock compressive strength) at X; sets
// PY_Work_Data.b_AtInterface. Input errors 5 and 60, runtime error 30,
// internal error 999.
double fn_Cu_at_Depth_X(double X);
// Friction angle in degrees at X; input error 4 below the deepest point.
double fn_Phi_at_Depth_X(double X);
double fn_Eps50_at_Depth_X(double X);
// J factor at X; 0.0 below the deepest point.
double fn_J_at_Depth_X(double X);
// Cone tip resistance at X within layer l (the layer must be thicker than 0).
double fn_qc_at_Depth_X(int32_t l, double X);
// Means from the ground surface down to X; input errors 3 and 15 below the
// deepest point.
double fn_Cu_Avg_to_Depth_X(double X);
double fn_Gamma_Avg_to_Depth_X(double X);

// S interpolated at r = a / b in the increasing table R; flat beyond R(10),
// extrapolated below R(1).
double fn_Table10_Interpolate(double a, double b, const std::array<double, 10>& S, const std::array<double, 10>& R);

// How a strength lookup reports a depth that is on no interface of two
// layers, and a pair of layer kinds that has no rule.
struct Interface_Errors {
    void (*missing)(double X, bool at_tip);
    void (*pair)(double X, int32_t k, bool at_tip, int32_t above, int32_t below);
};
// Strength at the interface of profile points k (the bottom of the layer
// above) and k + 1 (the top of the layer below) from `strength`
// (Cu_Profile or HB_qu_Profile), by the kinds of the two layers; a cohesive
// layer lends its Cu_Profile value.
double Strength_At_Interface(double X, int32_t k, bool at_tip, const Array1<double, MaxSoilProfilePoints>& strength,
                             const Interface_Errors& errors);

// How a strength lookup reports a depth below the deepest profile point, an
// interface, and a layer of no thickness.
struct Strength_Errors {
    void (*beyond_deepest)(double X, double deepest);
    Interface_Errors at_interface;
    void (*zero_thickness)(double X);
};
// Strength at X from `strength` (Cu_Profile or HB_qu_Profile): the deepest
// point's value at the deepest point, Strength_At_Interface at an interface,
// the linear interpolation elsewhere; sets PY_Work_Data.b_AtInterface.
double Strength_At_Depth(double X, const Array1<double, MaxSoilProfilePoints>& strength, const Strength_Errors& errors);

}  // namespace torvi
