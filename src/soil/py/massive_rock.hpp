#pragma once
// Massive rock p-y curves (Liang, Yang and Nusairat 2009) as a pure curve of
// one depth's values: the hyperbola p = y / (1/Ki + y/pu), with pu the lower
// of a shallow wedge and a deep flow resistance from the generalized
// Hoek-Brown criterion.
#include <array>

#include "soil/py_common.hpp"

namespace torvi {

// One depth's values in the run's internal units: US customary in, lb, psi
// and pci; SI m, kN, kPa and kN/m3.
struct Massive_Rock_Inputs {
    bool us = false;      // US customary run (else SI)
    double b = 0;         // pile width, in (m)
    double zg = 0;        // depth below the ground surface, in (m)
    double H = 0;         // depth below the top of the rock layer (socket depth), in (m)
    double gamma = 0;     // average effective unit weight down to zg, pci (kN/m3)
    double gamma_H3 = 0;  // average effective unit weight down to a third of H below the rock top, pci (kN/m3)
    double qu = 0;        // uniaxial compressive strength of the intact rock, psi (kPa)
    double nu = 0;        // Poisson's ratio of the rock mass, above 0 and below 0.5
    double Ei = 0;        // intact rock modulus, psi (kPa)
    double Erm = 0;       // rock mass modulus given as input, psi (kPa); 0: from Ei and GSI
    double mi = 0;        // Hoek-Brown material constant of the rock type
    double GSI = 0;       // geological strength index
    double EI = 0;        // pile bending stiffness, lb-in2 (kN-m2)
};

// Equivalent Mohr-Coulomb parameters of the Hoek-Brown envelope at a
// confining stress sigma3: major principal stress sigma1 and cohesion c in
// psi (kPa), friction angle phi in radians.
struct Hoek_Brown_Mohr_Coulomb {
    double sigma1 = 0, phi = 0, c = 0;
};

struct Massive_Rock_Curve {
    double mb = 0, s = 0, a = 0;           // Hoek-Brown parameters (no blast damage)
    double sigma3s = 0, sigma3d = 0;       // confining stress of the wedge (at H/3) and of the flow, psi (kPa)
    Hoek_Brown_Mohr_Coulomb shallow, deep;  // at sigma3s and at sigma3d
    std::array<double, 5> C{};             // C1 to C5 of the wedge, lb/in (kN/m)
    double p_us = 0;                       // shallow wedge resistance, lb/in (kN/m)
    double tau_max = 0;                    // maximum shear stress of the pile-rock interface, psi (kPa)
    double sa = 0;                         // active pressure of the flow, psi (kPa)
    double p_ud = 0;                       // deep flow resistance, lb/in (kN/m)
    double pu = 0;                         // the lower of p_us and p_ud
    bool Erm_from_input = false;
    double Erm = 0;                        // rock mass modulus used, psi (kPa)
    double Ki = 0;                         // initial modulus, psi (kPa)

    // p in lb/in (kN/m) at y in in (m).
    double p(double y) const { return y > 0.0 ? y / (1.0 / Ki + y / pu) : 0.0; }
    double Pu() const { return pu; }
    double Small_Deflection() const { return LimitingDeflection; }
    double Initial_Modulus() const { return Ki; }
    // Where the hyperbola passes pu / 2.
    double y0() const { return pu / Ki; }
};

Hoek_Brown_Mohr_Coulomb Hoek_Brown_Equivalent(double qu, double mb, double s, double a, double sigma3);
Massive_Rock_Curve Massive_Rock_Curve_At(const Massive_Rock_Inputs& in);

}  // namespace torvi
