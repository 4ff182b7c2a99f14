#pragma once
// Whether a depth lies on a boundary: a soil layer top or bottom, a point of
// the soil property profile, the ground surface, the end of a pile section,
// the pile tip, a row of the p-y multipliers or a point of a soil movement
// profile. Every comparison of a depth with such a boundary goes through
// here, the soil lookups and the movement steps included, so that a depth
// meant to lie on a boundary is classified alike in both unit systems.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/model/input_records.hpp"
#include "engine/model/solution_records.hpp"

namespace torvi {

// A depth within this fraction of the node spacing of a boundary is on it.
// Depths typed to eight significant figures (the US customary form of an SI
// problem) are off by up to 5e-8 of themselves, so a node 500 increments down
// may miss a boundary meant to pass through it by 5e-5 of a spacing; no
// boundary meant to lie off a node comes this close to it. Relative to the
// spacing, the fraction is the same in both unit systems.
inline constexpr double Boundary_Fraction_Of_Increment = 1.0e-4;

// The distance within which a depth counts as on a boundary, for nodes
// spaced h apart (with no spacing only equal depths are on a boundary), and
// for the current node spacing.
inline double fn_Boundary_Tolerance(double h) { return Boundary_Fraction_Of_Increment * std::fabs(h); }
inline double fn_Boundary_Tolerance() { return fn_Boundary_Tolerance(Pile_Node_Data.PileIncrement); }

// The node spacing of the grid on the pile as it stands (in the unit the
// length is held in): the one the case's nodes are set at, and the one a
// boundary judged before the grid exists is judged by.
inline double fn_Grid_Spacing_To_Come() {
    const auto& geo = Pile_Geometry_Data;
    return geo.NumberPileIncrements > 0 ? geo.PileLength / geo.NumberPileIncrements : 0.0;
}

// -1 when depth x lies above the boundary, 0 on it, +1 below it, for nodes
// spaced h apart.
inline int32_t fn_Side_Of_Boundary(double x, double boundary, double h) {
    const double d = x - boundary;
    if (std::fabs(d) <= fn_Boundary_Tolerance(h)) return 0;
    return d < 0.0 ? -1 : 1;
}

// The same for the current node spacing (none before there is a grid).
inline int32_t fn_Side_Of_Boundary(double x, double boundary) {
    return fn_Side_Of_Boundary(x, boundary, Pile_Node_Data.PileIncrement);
}

// Whether a node at depth x, on a grid of spacing h, falls in the pile
// section from depth top to depth bottom: open at the top and closed at the
// bottom, so a node on the end of a section belongs to the section above.
// (The head node belongs to the first section whatever this says.)
inline bool fn_Depth_In_Section(double x, double top, double bottom, double h) {
    return fn_Side_Of_Boundary(x, top, h) > 0 && fn_Side_Of_Boundary(x, bottom, h) <= 0;
}

inline bool fn_On_Boundary(double x, double boundary) { return fn_Side_Of_Boundary(x, boundary) == 0; }

// The layer top (or, for the last layer, the bottom) that depth x lies on,
// else x itself. The soil values of a node on a layer top are those of the
// interface, whichever side of it the rounding of its depth put it.
inline double fn_Depth_On_Layer_Boundary(double x) {
    const auto& soil = Soil_Layer_Data;
    const int32_t layers = std::clamp(soil.i_Number_of_Layers, 0, LayerSlots - 1);
    for (int32_t l = 1; l <= layers; ++l)
        if (fn_On_Boundary(x, soil.XLayerTop(l))) return soil.XLayerTop(l);
    if (layers >= 1 && fn_On_Boundary(x, soil.XLayerBottom(layers))) return soil.XLayerBottom(layers);
    return x;
}

}  // namespace torvi
