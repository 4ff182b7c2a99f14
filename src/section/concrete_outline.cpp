/*
 * Turns the stored data of a pile section into one plain description of its concrete and answers
 * geometric questions from it. Concrete_Outline_Of does the translation; area, inertia, polygon
 * and the fit of a bar work on its result alone and never look at the section type. A new section
 * type therefore needs a case there first, and changes elsewhere only if its shape is new.
 * Store_Outline is the one function here that writes shared data.
 */
#include "section/concrete_outline.hpp"

#include <cmath>
#include <cstddef>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/fixed_array.hpp"
#include "engine/model/section_records.hpp"
#include "section/section_codes.hpp"

namespace torvi {

Concrete_Outline Concrete_Outline_Of(const Pile_Section_Data_Record& s) {
    using Centre = Concrete_Outline::Centre;
    Concrete_Outline o;
    const int32_t type = s.i_Section_Type;
    const double D = s.Section_Diameter;
    switch (type) {
        case Section_Rectangular_Concrete:
            o.form = Outline_Form::Rectangle;
            o.width = s.Section_Width;
            o.depth = s.Section_Depth;
            // Leaves before the common assignment below, which would replace both sides by the
            // section diameter.
            return o;
        case Section_Drilled_Shaft:
        case Section_Cased_Shaft:
        case Section_Cased_Shaft_With_Core:
        case Section_Round_Prestressed:
        case Section_Round_Prestressed_Void: o.form = Outline_Form::Circle; break;
        case Section_Square_Prestressed:
        case Section_Square_Prestressed_Void:
            o.form = Outline_Form::Square;
            // For a side of 20 and a chamfer of 2, corner_sum is 18 and flat is 8: the vertex (8,
            // 10) lies on the line |x| + |y| = 18. Without a chamfer the three figures stay 0,
            // which the other functions read as whole corners.
            if (s.Corner_Chamfer != 0.0) {
                const double c = s.Corner_Chamfer;
                o.corner_sum = D - c;
                o.flat = D / 2.0 - c;
                o.corner_leg = c;
            }
            break;
        case Section_Octagonal_Prestressed:
        case Section_Octagonal_Prestressed_Void:
            // The flat faces of a regular octagon, to the four places of the
            // factor: the outline whose moment-curvature values and capacities
            // the section analysis prints. The linear stiffness takes the same
            // octagon; the exact regular one lies 1e-5 away in area and I.
            o.form = Outline_Form::Square;
            // The same relations as for a chamfer: corner_sum is D/2 plus flat, and corner_leg is
            // D/2 less flat. They must change together, or area, polygon and bar check would
            // describe different octagons.
            o.corner_sum = D / 2.0 + Octagon_Side_Factor * D;
            o.flat = Octagon_Side_Factor * D;
            o.corner_leg = D / 2.0 - Octagon_Side_Factor * D;
            break;
        // Types without concrete keep form None and zero sizes, so area and inertia come out as 0
        // and the polygon has no points.
        default: return o;
    }
    o.width = o.depth = D;
    if (type == Section_Cased_Shaft || type == Section_Cased_Shaft_With_Core) {
        o.cased = true;
        o.casing_bore = D - 2.0 * s.Casing_Wall_Thickness;
    }
    if (type == Section_Cased_Shaft_With_Core) {
        o.centre = Centre::Core;
        o.centre_diameter = s.Core_Outside_Diameter;
        o.core_filled = Is_True(s.b_FillCoreWithConcrete);
        o.core_bore = s.Core_Outside_Diameter - 2.0 * s.Core_Wall_Thickness;
    }
    if (type == Section_Round_Prestressed_Void || type == Section_Square_Prestressed_Void ||
        type == Section_Octagonal_Prestressed_Void) {
        o.centre = Centre::Void;
        o.centre_diameter = s.Void_Diameter;
    }
    return o;
}

double Gross_Area(const Concrete_Outline& o) {
    double area = 0.0;
    switch (o.form) {
        case Outline_Form::None: return 0.0;
        case Outline_Form::Rectangle: return o.depth * o.width;
        case Outline_Form::Circle: area = Circle_Area(o.width); break;
        // Four right triangles of c * c / 2 make 2 * c * c: a side of 20 with legs of 2 gives 400
        // - 8 = 392.
        case Outline_Form::Square: area = o.width * o.depth - 2.0 * o.corner_leg * o.corner_leg; break;
    }
    // Only a void is taken off; a steel core stays in the gross area. The rectangle has returned
    // above, as it has no centre part.
    if (o.centre == Concrete_Outline::Centre::Void) area -= Circle_Area(o.centre_diameter);
    return area;
}

double Gross_Inertia(const Concrete_Outline& o) {
    double inertia = 0.0;
    switch (o.form) {
        case Outline_Form::None: return 0.0;
        case Outline_Form::Rectangle: return o.width * o.depth * o.depth * o.depth / 12.0;
        case Outline_Form::Circle: inertia = Circle_Inertia(o.width); break;
        case Outline_Form::Square: {
            // Less the four corner triangles, each about its own centroid and
            // moved out to it.
            const double b = o.width, c = o.corner_leg;
            const double arm = b / 2.0 - c / 3.0;  // from the axis to the centroid of a cut
            // With b = 20 and c = 2 the arm is 9.333, each triangle counts 0.444 + 174.222, and
            // 13333.3 falls to about 12634.7.
            inertia = b * b * b * b / 12.0 - 4.0 * (c * c * c * c / 36.0 + c * c / 2.0 * arm * arm);
            break;
        }
    }
    if (o.centre == Concrete_Outline::Centre::Void) inertia -= Circle_Inertia(o.centre_diameter);
    return inertia;
}

double Bar_Circle_Diameter(const Pile_Section_Data_Record& s) {
    const Concrete_Outline o = Concrete_Outline_Of(s);
    // Takes the stored diameter rather than the outline width, which differs from it for a
    // rectangle.
    return o.cased ? o.casing_bore : s.Section_Diameter;
}

Outline_Polygon Polygon_Of(const Concrete_Outline& o) {
    Outline_Polygon p;
    auto set = [&p](const std::array<double, 8>& x, const std::array<double, 8>& y, int n) {
        p.x = x;
        p.y = y;
        p.n = n;
    };
    // corner_sum tells a cut square from a whole one; a square without cuts shares the four
    // corners of the rectangle below. Circles match neither branch and keep n = 0.
    if (o.form == Outline_Form::Square && o.corner_sum > 0.0) {
        const double h = o.width / 2.0, a = o.flat;
        set({a, h, h, a, -a, -h, -h, -a}, {-h, -a, a, h, h, a, -a, -h}, 8);
    } else if (o.form == Outline_Form::Square || o.form == Outline_Form::Rectangle) {
        const double w = o.width / 2.0, d = o.depth / 2.0;
        set({-w, w, w, -w}, {-d, -d, d, d}, 4);
    }
    return p;
}

void Store_Outline(const Outline_Polygon& p) {
    auto& o = Section_Outline_Data;
    o.NumOutlinePoints = p.n;
    // The polygon counts from 0, the stored outline from 1.
    for (int k = 0; k < p.n; ++k) {
        o.OutlineX(k + 1) = p.x[static_cast<std::size_t>(k)];
        o.OutlineY(k + 1) = p.y[static_cast<std::size_t>(k)];
    }
}

// Tests the outer boundary first and the centre only if that passes, so a circle crossing both
// reports the outer one. Only the limits belonging to the reported boundary are set. With form
// None nothing is tested and crossed stays None.
Circle_Fit Fit_Circle(const Concrete_Outline& o, double x, double y, double d) {
    Circle_Fit f;
    const double slack = 1.0e-9 * o.depth;
    const double r = std::hypot(x, y);
    const double half = d / 2.0;
    // A bar of diameter 1 in a bore of 30 may stand at most 14.5 from the centre; at 14.6 it
    // reaches 15.1 and crosses.
    auto within = [&](double diameter, Concrete_Boundary b) {
        if (r + half <= diameter / 2.0 + slack) return true;
        f.crossed = b;
        f.most_from_centre = diameter / 2.0 - half;
        return false;
    };
    // The reverse test: around a void of 10, a bar of diameter 1 must stand at least 5.5 from the
    // centre.
    auto clear_of = [&](double diameter, Concrete_Boundary b) {
        if (r - half >= diameter / 2.0 - slack) return;
        f.crossed = b;
        f.least_from_centre = diameter / 2.0 + half;
    };
    switch (o.form) {
        case Outline_Form::None: return f;
        case Outline_Form::Circle:
            if (!(o.cased ? within(o.casing_bore, Concrete_Boundary::Casing)
                          : within(o.width, Concrete_Boundary::Outline)))
                return f;
            break;
        case Outline_Form::Rectangle:
        case Outline_Form::Square: {
            const double ax = std::abs(x), ay = std::abs(y);
            const double mx = o.width / 2.0 - half, my = o.depth / 2.0 - half;
            const bool cut = o.corner_sum > 0.0;
            // Moving a line at 45 degrees inward by half lowers |x| + |y| by half * sqrt(2). For a
            // bar of diameter 1 and a corner_sum of 18 the centre is held to 17.293.
            const double diagonal = half * std::sqrt(2.0);  // from the centre to a cut's line
            if (ax <= mx + slack && ay <= my + slack && !(cut && ax + ay + diagonal > o.corner_sum + slack)) break;
            f.crossed = Concrete_Boundary::Outline;
            f.most_x = mx;
            f.most_y = my;
            if (cut) f.most_sum = o.corner_sum - diagonal;
            return f;
        }
    }
    switch (o.centre) {
        case Concrete_Outline::Centre::Solid: break;
        case Concrete_Outline::Centre::Void: clear_of(o.centre_diameter, Concrete_Boundary::Void); break;
        case Concrete_Outline::Centre::Core:
            // Inside a filled core a bar stands in concrete; never in the core's wall.
            if (o.core_filled && r + half <= o.core_bore / 2.0 + slack) break;
            clear_of(o.centre_diameter, Concrete_Boundary::Core);
            break;
    }
    return f;
}

}  // namespace torvi
