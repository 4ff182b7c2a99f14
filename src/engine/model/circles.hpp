#pragma once
// Areas and second moments of area of circles and rings of given diameters,
// for every part of the engine that forms them: the pile's property table,
// the readers, the elastic and concrete sections and the section analysis.
#include "engine/model/constants.hpp"

namespace torvi {

// Area of a circle of diameter d.
inline double Circle_Area(double d) { return Pi / 4.0 * d * d; }

// Second moment of area of a circle of diameter d about a diameter.
inline double Circle_Inertia(double d) { return Pi / 64.0 * d * d * d * d; }

// A ring of outside diameter d and inside diameter di, from the difference
// of the powers of the diameters: the pipes of the pile's property table.
// The section analysis forms its rings otherwise (two circle areas less one
// another, powers by std::pow), which rounds differently in the last bit;
// each keeps its own form so that no printed figure of either moves.
inline double Ring_Area_Of_Diameters(double d, double di) { return Pi / 4.0 * (d * d - di * di); }
inline double Ring_Inertia_Of_Diameters(double d, double di) {
    return Pi / 64.0 * (d * d * d * d - di * di * di * di);
}

}  // namespace torvi
