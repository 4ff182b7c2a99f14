// The outline of each concrete section against its geometry worked out by
// hand: the corners of the octagon and of the chamfered square, the gross
// areas, the circle that a cage of bars stands in; and the polygon that the
// section analysis slices lies exactly on the boundary that the bar and
// strand checks ask about.
#include "section/concrete_outline.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "section/section_analysis.hpp"
#include "section/section_fixture.hpp"

namespace torvi {
namespace {

constexpr double Pi = std::numbers::pi;

// A section of the given type and sizes (inches), as the reader leaves it.
Pile_Section_Data_Record& Section(int32_t type, double D, double second = 0.0, double third = 0.0) {
    auto& s = Pile_Section_Data(1);
    s.i_Section_Type = type;
    s.Section_Diameter = D;
    switch (type) {
        case Section_Rectangular_Concrete: s.Section_Depth = D, s.Section_Width = second; break;
        case Section_Cased_Shaft: s.Casing_Wall_Thickness = second; break;
        case Section_Square_Prestressed:
        case Section_Square_Prestressed_Void:
            s.Corner_Chamfer = second;
            s.Void_Diameter = third;
            break;
        default: s.Void_Diameter = second; break;
    }
    return s;
}

struct Vertex {
    double x, y;
};

class Concrete_Outline_Geometry : public test::Section_Driver_Fixture {};

// The corners by hand: a 24 in octagon has flat faces of half length
// 0.2071 x 24 = 4.9704 in; an 18 in square with 1 in chamfers, 9 - 1 = 8 in;
// a 24 by 18 in rectangle its corners at (+-9, +-12).
TEST_F(Concrete_Outline_Geometry, PolygonCornersByHand) {
    const double a = 4.9704;
    const std::vector<Vertex> octagon{{a, -12}, {12, -a}, {12, a}, {a, 12}, {-a, 12}, {-12, a}, {-12, -a}, {-a, -12}};
    const std::vector<Vertex> chamfered{{8, -9}, {9, -8}, {9, 8}, {8, 9}, {-8, 9}, {-9, 8}, {-9, -8}, {-8, -9}};
    const std::vector<Vertex> rectangle{{-9, -12}, {9, -12}, {9, 12}, {-9, 12}};
    for (int type : {Section_Octagonal_Prestressed, Section_Octagonal_Prestressed_Void}) {
        const Outline_Polygon p = Polygon_Of(Concrete_Outline_Of(Section(type, 24.0, 12.0)));
        ASSERT_EQ(p.n, 8);
        for (int k = 0; k < 8; ++k) {
            EXPECT_NEAR(p.x[k], octagon[k].x, 1e-12) << type << " " << k;
            EXPECT_NEAR(p.y[k], octagon[k].y, 1e-12) << type << " " << k;
        }
    }
    for (int type : {Section_Square_Prestressed, Section_Square_Prestressed_Void}) {
        const Outline_Polygon p = Polygon_Of(Concrete_Outline_Of(Section(type, 18.0, 1.0, 6.0)));
        ASSERT_EQ(p.n, 8);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(p.x[k], chamfered[k].x) << type << " " << k;
            EXPECT_EQ(p.y[k], chamfered[k].y) << type << " " << k;
        }
    }
    const Outline_Polygon r = Polygon_Of(Concrete_Outline_Of(Section(Section_Rectangular_Concrete, 24.0, 18.0)));
    ASSERT_EQ(r.n, 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r.x[k], rectangle[k].x) << k;
        EXPECT_EQ(r.y[k], rectangle[k].y) << k;
    }
    EXPECT_EQ(Polygon_Of(Concrete_Outline_Of(Section(Section_Square_Prestressed, 18.0, 0.0))).n, 4);
    EXPECT_EQ(Polygon_Of(Concrete_Outline_Of(Section(Section_Drilled_Shaft, 36.0))).n, 0);
    EXPECT_EQ(Concrete_Outline_Of(Section(Section_Steel_Pipe, 36.0)).form, Outline_Form::None);
}

// Gross areas by hand, void taken out, casing and core left in.
TEST_F(Concrete_Outline_Geometry, GrossAreasByHand) {
    struct Case {
        const char* name;
        int32_t type;
        double D, second, third;
        double area;
    };
    const double leg = 12.0 - 4.9704;  // of each corner cut off the 24 in octagon
    const Case cases[] = {
        {"rectangle 24 by 18", Section_Rectangular_Concrete, 24, 18, 0, 432.0},
        {"drilled shaft 36", Section_Drilled_Shaft, 36, 0, 0, 324.0 * Pi},
        {"cased shaft 36, its casing in", Section_Cased_Shaft, 36, 0.5, 0, 324.0 * Pi},
        {"round pile 24", Section_Round_Prestressed, 24, 0, 0, 144.0 * Pi},
        {"round pile 24 with a 12 in void", Section_Round_Prestressed_Void, 24, 12, 0, 144.0 * Pi - 36.0 * Pi},
        {"square 18, chamfers 1", Section_Square_Prestressed, 18, 1, 0, 324.0 - 2.0},
        {"square 18 without chamfers", Section_Square_Prestressed, 18, 0, 0, 324.0},
        {"square 18, chamfers 1, void 6", Section_Square_Prestressed_Void, 18, 1, 6, 322.0 - 9.0 * Pi},
        {"octagon 24", Section_Octagonal_Prestressed, 24, 0, 0, 576.0 - 2.0 * leg * leg},
        {"octagon 24, void 12", Section_Octagonal_Prestressed_Void, 24, 12, 0, 576.0 - 2.0 * leg * leg - 36.0 * Pi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Concrete_Outline o = Concrete_Outline_Of(Section(c.type, c.D, c.second, c.third));
        EXPECT_NEAR(Gross_Area(o), c.area, 1e-9);
        // A polygon's shoelace area, less its void, is the same area.
        const Outline_Polygon p = Polygon_Of(o);
        if (p.n == 0) continue;
        double twice = 0.0;
        for (int k = 0; k < p.n; ++k) {
            const int n = (k + 1) % p.n;
            twice += p.x[k] * p.y[n] - p.x[n] * p.y[k];
        }
        const double v = o.centre == Concrete_Outline::Centre::Void ? o.centre_diameter : 0.0;
        const double hole = Pi / 4.0 * v * v;
        EXPECT_NEAR(twice / 2.0 - hole, c.area, 1e-9);
    }
}

TEST_F(Concrete_Outline_Geometry, ACageStandsInTheBoreOfACasing) {
    EXPECT_EQ(Bar_Circle_Diameter(Section(Section_Drilled_Shaft, 36.0)), 36.0);
    EXPECT_EQ(Bar_Circle_Diameter(Section(Section_Cased_Shaft, 36.0, 0.5)), 35.0);
    auto& core = Section(Section_Cased_Shaft, 36.0, 0.75);
    core.i_Section_Type = Section_Cased_Shaft_With_Core;
    EXPECT_EQ(Bar_Circle_Diameter(core), 34.5);
    EXPECT_EQ(Bar_Circle_Diameter(Section(Section_Rectangular_Concrete, 24.0, 18.0)), 24.0);
}

// The outline that the analysis slices is the one the bar and strand checks
// hold bars within: a point at each of its corners and at the middle of each
// of its edges lies on the boundary (within), and a step of 1e-6 in outward
// from there leaves the concrete.
TEST_F(Concrete_Outline_Geometry, TheSlicedOutlineIsTheBoundaryOfTheBarChecks) {
    struct Case {
        const char* name;
        int32_t type;
        double D, second, third;
    };
    const Case cases[] = {
        {"octagon", Section_Octagonal_Prestressed, 24, 0, 0},
        {"octagon with a void", Section_Octagonal_Prestressed_Void, 24, 12, 0},
        {"chamfered square", Section_Square_Prestressed, 18, 1, 0},
        {"chamfered square with a void", Section_Square_Prestressed_Void, 18, 1, 6},
    };
    const auto& o = Section_Outline_Data;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& s = Section(c.type, c.D, c.second, c.third);
        ASSERT_TRUE(Prepare_Pile_Section());
        ASSERT_EQ(o.NumOutlinePoints, 8);
        const Concrete_Outline shape = Concrete_Outline_Of(s);
        auto on_boundary = [&](double x, double y, double nx, double ny) {
            EXPECT_EQ(Fit_Circle(shape, x, y, 0.0).crossed, Concrete_Boundary::None) << x << ", " << y;
            EXPECT_EQ(Fit_Circle(shape, x + 1e-6 * nx, y + 1e-6 * ny, 0.0).crossed, Concrete_Boundary::Outline)
                << x << ", " << y;
        };
        for (int k = 1; k <= 8; ++k) {
            const int n = k % 8 + 1;
            const double x = o.OutlineX(k), y = o.OutlineY(k);
            on_boundary(x, y, x, y);
            // The edge's outward normal, counter-clockwise outline: (dy, -dx).
            const double dx = o.OutlineX(n) - x, dy = o.OutlineY(n) - y;
            on_boundary(x + dx / 2.0, y + dy / 2.0, dy, -dx);
        }
    }
}

// A bar that touches a boundary stands within; how far its centre may go is
// given for the boundary it crosses, by hand: a 1 in bar in a 36 in shaft
// lies at most 17.5 in from the centre, in the 35 in bore of a casing 17 in,
// and clear of a 12 in core at least 6.5 in.
TEST_F(Concrete_Outline_Geometry, TheLimitsOfTheCentreForTheBoundaryCrossed) {
    auto& s = Section(Section_Cased_Shaft, 36.0, 0.5);
    s.i_Section_Type = Section_Cased_Shaft_With_Core;
    s.Core_Outside_Diameter = 12.0;
    s.Core_Wall_Thickness = 0.5;
    s.b_FillCoreWithConcrete = False_Value;
    const Concrete_Outline cased = Concrete_Outline_Of(s);
    EXPECT_EQ(Fit_Circle(cased, 0.0, 17.0, 1.0).crossed, Concrete_Boundary::None);
    Circle_Fit f = Fit_Circle(cased, 0.0, 17.01, 1.0);
    EXPECT_EQ(f.crossed, Concrete_Boundary::Casing);
    EXPECT_DOUBLE_EQ(f.most_from_centre, 17.0);
    f = Fit_Circle(cased, -6.49, 0.0, 1.0);
    EXPECT_EQ(f.crossed, Concrete_Boundary::Core);
    EXPECT_DOUBLE_EQ(f.least_from_centre, 6.5);
    const Circle_Fit shaft = Fit_Circle(Concrete_Outline_Of(Section(Section_Drilled_Shaft, 36.0)), 17.6, 0.0, 1.0);
    EXPECT_EQ(shaft.crossed, Concrete_Boundary::Outline);
    EXPECT_DOUBLE_EQ(shaft.most_from_centre, 17.5);
    // A 0.5 in strand in the 24 in octagon: within 11.75 in of both centre
    // lines, its distances adding up to 12 + 4.9704 - 0.25 sqrt 2 at most.
    const Concrete_Outline octagon = Concrete_Outline_Of(Section(Section_Octagonal_Prestressed, 24.0));
    const Circle_Fit oct = Fit_Circle(octagon, 8.31, 8.31, 0.5);
    EXPECT_EQ(oct.crossed, Concrete_Boundary::Outline);
    EXPECT_DOUBLE_EQ(oct.most_x, 11.75);
    EXPECT_DOUBLE_EQ(oct.most_y, 11.75);
    EXPECT_NEAR(oct.most_sum, 16.9704 - 0.25 * std::sqrt(2.0), 1e-12);
}

}  // namespace
}  // namespace torvi
