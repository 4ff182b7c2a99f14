#pragma once
// The concrete of a concrete pile section (types 0 to 3 and 5 to 10): its
// outline, the casing that lines it, the void or steel core inside it. The
// one description of each shape: the reader asks it whether a bar or strand
// stands in the concrete and how much steel the section can hold, the
// section analysis takes its outline polygon and gross area from it.
// Lengths as stored; origin at the centre of the section, x across its
// width, y across its depth.
#include <array>

#include "engine/model/circles.hpp"
#include "engine/model/input_records.hpp"

namespace torvi {

enum class Outline_Form {
    None,       // no concrete outline: steel pipe, elastic and user sections
    Circle,     // round sections, cased or not
    Rectangle,  // the rectangular section
    Square,     // square and octagonal prestressed piles, corners cut or not
};

struct Concrete_Outline {
    Outline_Form form = Outline_Form::None;
    double width = 0.0;  // along x; a circle's diameter
    double depth = 0.0;  // along y; a circle's diameter
    // A square's corners cut square to its diagonals, along |x| + |y| =
    // corner_sum (0: not cut): the flat faces run from (flat, h) to (h, flat),
    // h = width/2, and each corner cut off is a right triangle of legs
    // corner_leg. One cut, each figure rounded as its users have it.
    double corner_sum = 0.0;
    double flat = 0.0;
    double corner_leg = 0.0;
    // A steel casing lines the outline: the concrete stands within its bore.
    bool cased = false;
    double casing_bore = 0.0;
    // What stands at the centre: a void or a steel core of this outside
    // diameter. The bore of a core counts as concrete only when filled.
    enum class Centre { Solid, Void, Core } centre = Centre::Solid;
    double centre_diameter = 0.0;
    bool core_filled = false;
    double core_bore = 0.0;
};

// The concrete of section s; form None for the sections without it.
Concrete_Outline Concrete_Outline_Of(const Pile_Section_Data_Record& s);

// Area within the outline less the void: the gross area of the section, its
// casing and core included.
double Gross_Area(const Concrete_Outline& o);
// Its second moment of area about the axis through the centre along x (the
// section bending across its depth).
double Gross_Inertia(const Concrete_Outline& o);

// Diameter of the circle within which a circle of bars stands: the bore of
// a casing, else the section's diameter (a rectangle's depth).
double Bar_Circle_Diameter(const Pile_Section_Data_Record& s);

// The outline as a polygon, counter-clockwise from the bottom edge: the 8
// vertices of a square with cut corners, the 4 corners of a rectangle or of
// a square without cuts (from the bottom left), none for a circle.
struct Outline_Polygon {
    int n = 0;
    std::array<double, 8> x{}, y{};
};
Outline_Polygon Polygon_Of(const Concrete_Outline& o);

// The polygon into the outline of Section_Outline_Data (NumOutlinePoints,
// OutlineX, OutlineY); the points past it are left as they were.
void Store_Outline(const Outline_Polygon& p);

// What a circle (a bar or a strand) crosses first when it does not lie
// within the concrete: the outline, the casing, the steel core or the void.
enum class Concrete_Boundary { None, Outline, Casing, Core, Void };

// Whether a circle of diameter d centred at (x, y) lies within the concrete;
// a touch within rounding (1e-9 of the section's depth) counts as within.
// When it does not, the limits on its centre for the boundary it crosses.
struct Circle_Fit {
    Concrete_Boundary crossed = Concrete_Boundary::None;
    double most_from_centre = 0.0;   // Outline of a circle, Casing
    double least_from_centre = 0.0;  // Core, Void
    double most_x = 0.0, most_y = 0.0;  // Outline of a rectangle or square: |x|, |y| at most
    double most_sum = 0.0;              // Outline of a cut square: |x| + |y| at most
};
Circle_Fit Fit_Circle(const Concrete_Outline& o, double x, double y, double d);

}  // namespace torvi
