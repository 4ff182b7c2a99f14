#pragma once
// Soft clay p-y curves of Matlock (1970), "Correlations for Design of
// Laterally Loaded Piles in Soft Clay", OTC 1204, as a pure curve of one
// depth's values; "SoftClay" fixes J, "SoftClyJ" takes it from the input.
#include <cstdint>

namespace torvi {

// One depth's values, in internal units.
struct Soft_Clay_Inputs {
    double zg = 0;     // depth below the ground surface, in (m)
    double z = 0;      // depth of the J term: zg, or the equivalent depth of the layering correction, in (m)
    double b = 0;      // pile width, in (m)
    double c = 0;      // undrained cohesion, psi (kPa)
    double gamma = 0;  // average effective unit weight above the depth, pci (kN/m3)
    double J = 0.5;    // Matlock's J, dimensionless
    double eps50 = 0;  // strain at half the peak stress, > 0 (Soft_Clay_Default_Eps50 when none is input)
    double factor = 1; // sloping-ground factor on Np for the direction of deflection, 1 on level ground
    bool cyclic = false;
};

// p in lb/in (kN/m) for y in in (m):
//   Np = (3 + gamma zg / c + J z / b) factor, pu = Np c b up to 9 c b,
//   y50 = 2.5 eps50 b, p = 0.5 pu (y / y50)^(1/3);
//   static: flat at pu beyond 8 y50;
//   cyclic: flat at 0.72 pu (0.5 cbrt(3) pu) beyond 3 y50 where z >= xr; above
//   xr falling from 3 y50 to 0.72 pu z / xr at 15 y50, flat beyond.
// Below 1e-5 y50 the curve is the straight line of slope es_lim.
struct Soft_Clay_Curve {
    double xr = 0;       // transition depth, in (m)
    double pu_flat = 0;  // gamma zg b + 3 c b + J z c, lb/in (kN/m)
    double pu_deep = 0;  // 9 c b, lb/in (kN/m)
    double pu = 0;       // static ultimate resistance, lb/in (kN/m)
    double y50 = 0;      // in (m)
    double p3 = 0;       // cyclic plateau 0.72 pu, lb/in (kN/m)
    double p15 = 0;      // cyclic resistance beyond 15 y50, lb/in (kN/m)
    double es_lim = 0;   // slope below 1e-5 y50, lb/in2 (kN/m2)
    double z = 0;
    bool cyclic = false;
    double p(double y) const;
    // The peak: pu static, the plateau 0.72 pu cyclic.
    double Pu() const { return cyclic ? p3 : pu; }
    double Small_Deflection() const;
    double Initial_Modulus() const { return es_lim; }
};

// xr = max(2.5 b, 6 b c / (c J + b gamma)), in (m).
double Soft_Clay_Transition_Depth(double b, double c, double J, double gamma);

// Default epsilon-50 by the cohesion c (psi in US customary runs, kPa in SI
// runs, units the IUNITS code): 0.02 below 500 psf, 0.01 below 1000 psf,
// 0.005 below 4000 psf, 0.004 from there; 0 where none applies (c not a
// number, or units neither code).
double Soft_Clay_Default_Eps50(double c, int32_t units);

// Sloping-ground factors on Np for a pile deflecting by signed_y on ground
// of effective slope angle slope (radians, signed): lower when the pile
// deflects down the slope.
struct Soft_Clay_Slope_Factors {
    double positive = 1;  // for a positive deflection
    double negative = 1;  // for a negative one
    double factor = 1;    // for this deflection; 1 on level ground or without a direction
};
Soft_Clay_Slope_Factors Soft_Clay_Slope_Factors_For(double signed_y, double slope);

Soft_Clay_Curve Soft_Clay_Curve_At(const Soft_Clay_Inputs& in);

}  // namespace torvi
