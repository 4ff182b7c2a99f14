#pragma once
// User-input p-y curves: the curves given at two depths of a layer,
// interpolated along the deflection on each curve and then linearly in depth
// between them, as a pure curve of one depth's values.
#include <vector>

namespace torvi {

// One input curve: its points in order of increasing deflection, y in in (m)
// and p in lb/in (kN/m).
struct User_PY_Points {
    std::vector<double> y, p;
};

// One position's values, in internal units.
struct User_PY_Inputs {
    User_PY_Points top, bottom;        // the layer's curves at its two curve depths
    double x_top = 0, x_bottom = 0;    // positions of the two curves along the pile, in (m)
    double xp = 0;                     // position along the pile of the curve wanted, in (m)
};

// p in lb/in (kN/m) for y in in (m): on each curve linear between its points
// and flat beyond the last; linear in position between the two curves; no
// resistance outside them.
struct User_PY_Curve {
    User_PY_Inputs in;
    double p(double y) const;
    // p beyond the last points of the two curves.
    double Pu() const;
    double Small_Deflection() const;
    // The curves' secants at their second points, interpolated in position.
    double Initial_Modulus() const;
};

User_PY_Curve User_PY_Curve_At(const User_PY_Inputs& in);

}  // namespace torvi
