// Plane geometry of the slicing: polygon clipping, circle segments, slice
// lookup and turning point sets, against hand calculations and closed forms.
#include "section/slice_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"

namespace torvi {
namespace {

struct Polygon {
    Point_Coords x{}, y{};
    int32_t n = 0;
    Polygon(const std::vector<std::pair<double, double>>& pts) {
        for (const auto& [px, py] : pts) {
            ++n;
            x(n) = px;
            y(n) = py;
        }
    }
    double Below(double level) const { return fn_Area_Below_Level(x, y, n, level); }
    double Between(double lower, double upper) const { return fn_Area_Between_Levels(x, y, n, lower, upper); }
};

void Set_Angle(double degrees) {
    const double a = degrees * Rad_Per_Deg;
    auto& R = Section_Outline_Data.RotationMatrix;
    R(1, 1) = std::cos(a), R(1, 2) = -std::sin(a);
    R(2, 1) = std::sin(a), R(2, 2) = std::cos(a);
}

// Circle of diameter D cut at depth h below its top, by the textbook formula.
double Segment_Closed_Form(double D, double h) {
    const double r = 0.5 * D;
    return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2.0 * r * h - h * h);
}

class Slice_Geometry : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }
};

TEST_F(Slice_Geometry, UnitSquareBelowAndBetweenLevels) {
    // Every starting vertex, so that the clipping starts inside, outside and on the level.
    const std::vector<std::pair<double, double>> ring = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    for (std::size_t start = 0; start < ring.size(); ++start) {
        std::vector<std::pair<double, double>> pts;
        for (std::size_t i = 0; i < ring.size(); ++i) pts.push_back(ring[(start + i) % ring.size()]);
        const Polygon sq(pts);
        struct Case {
            double level, area;
        };
        const Case cases[] = {{0.0, 0.5}, {1.0, 1.0}, {-1.0, 0.0}, {0.5, 1.0}, {-0.5, 0.0}, {0.3, 0.8}, {-0.2, 0.3}};
        for (const auto& c : cases) EXPECT_NEAR(sq.Below(c.level), c.area, 1e-14) << start << " " << c.level;
        EXPECT_NEAR(sq.Between(-0.25, 0.25), 0.5, 1e-14) << start;
        EXPECT_NEAR(sq.Between(-3.0, 3.0), 1.0, 1e-14) << start;
        EXPECT_NEAR(sq.Between(0.6, 0.9), 0.0, 1e-14) << start;
    }
}

TEST_F(Slice_Geometry, SquareTurnedBy45Degrees) {
    const Polygon sq({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}});
    Set_Angle(45.0);
    Point_Coords tx{}, ty{};
    Rotate_Points(sq.x, sq.y, tx, ty, sq.n);
    double y_min = 0.0, y_max = 0.0;
    Find_Min_Max_Y(ty, sq.n, y_min, y_max);
    const double r = std::sqrt(0.5);  // half diagonal
    EXPECT_NEAR(y_min, -r, 1e-15);
    EXPECT_NEAR(y_max, r, 1e-15);
    // A diamond cut u above its lowest vertex leaves a triangle of base 2u and height u.
    struct Case {
        double level, area;
    };
    const Case cases[] = {{0.0, 0.5}, {-r, 0.0}, {-r - 0.1, 0.0}, {-r + 0.3, 0.09}, {r - 0.2, 1.0 - 0.04}, {r, 1.0}};
    for (const auto& c : cases) EXPECT_NEAR(fn_Area_Below_Level(tx, ty, sq.n, c.level), c.area, 1e-14) << c.level;
}

TEST_F(Slice_Geometry, OctagonStrips) {
    // Regular octagon, flats at x = +-1 and y = +-1; the corner cuts meet the flats at a.
    const double a = std::sqrt(2.0) - 1.0;
    const Polygon oct({{a, -1}, {1, -a}, {1, a}, {a, 1}, {-a, 1}, {-1, a}, {-1, -a}, {-a, -1}});
    EXPECT_NEAR(oct.Below(1.0), 8.0 * a, 1e-14);
    EXPECT_NEAR(oct.Below(0.0), 4.0 * a, 1e-14);
    // Across the vertical sides: width 2 times the height.
    EXPECT_NEAR(oct.Between(-0.3, 0.2), 1.0, 1e-14);
    EXPECT_NEAR(oct.Between(-a, a), 4.0 * a, 1e-14);
    // Within the corner cuts the half width is 1 + a - y.
    const double y1 = 0.5, y2 = 0.9;
    const double strip = 2.0 * (1.0 + a) * (y2 - y1) - (y2 * y2 - y1 * y1);
    EXPECT_NEAR(oct.Between(y1, y2), strip, 1e-14);
    EXPECT_NEAR(oct.Between(-y2, -y1), strip, 1e-14);
}

TEST_F(Slice_Geometry, SawtoothOf300VerticesClipsWhole) {
    // Base (0,-2)-(W,-2), then a top edge zigzagging between y = 1 and y = -1
    // back to x = 0: every top edge crosses level 0, so the clipped polygon
    // has far more vertices (449) than the outline.
    std::vector<std::pair<double, double>> pts = {{0.0, -2.0}, {297.0, -2.0}};
    for (int j = 0; j <= 297; ++j) pts.emplace_back(297.0 - j, j % 2 == 0 ? 1.0 : -1.0);
    const Polygon saw(pts);
    ASSERT_EQ(saw.n, 300);
    // Below 0: the strip -2..-1 plus a quarter of every tooth's width.
    EXPECT_NEAR(saw.Below(0.0), 1.75 * 297.0, 1e-9);
    EXPECT_NEAR(saw.Below(1.0), 2.0 * 297.0, 1e-9);  // the teeth average to 0
    EXPECT_NEAR(saw.Below(-1.0), 297.0, 1e-9);
}

TEST_F(Slice_Geometry, TooFewVerticesHaveNoArea) {
    const Polygon two({{0.0, 0.0}, {1.0, 1.0}});
    EXPECT_EQ(two.Below(0.5), 0.0);
    const Polygon none({});
    EXPECT_EQ(none.Below(0.5), 0.0);
}

TEST_F(Slice_Geometry, CircleSegment) {
    const double D = 36.0;
    const double full = Pi * D * D / 4.0;
    struct Case {
        double h, area;
    };
    const Case cases[] = {
        {-1.0, 0.0},
        {0.0, 0.0},
        {D / 2.0, full / 2.0},
        {D, full},
        {2.0 * D, full},
        {D / 4.0, Segment_Closed_Form(D, D / 4.0)},        // 108 pi - 81 sqrt 3
        {3.0 * D / 4.0, full - Segment_Closed_Form(D, D / 4.0)},
        {0.36, Segment_Closed_Form(D, 0.36)},
        {35.1, Segment_Closed_Form(D, 35.1)},
    };
    for (const auto& c : cases) EXPECT_NEAR(fn_Circle_Segment_Area(D, c.h), c.area, 1e-10) << c.h;
    EXPECT_NEAR(Segment_Closed_Form(D, D / 4.0), 108.0 * Pi - 81.0 * std::sqrt(3.0), 1e-10);
}

TEST_F(Slice_Geometry, SliceLookup) {
    auto& s = Section_Slice_Data;
    s.NumSlices = 100;
    s.SliceCount = 100.0;
    for (int k = 1; k <= 101; ++k) s.SliceY(k) = 1.0 - (k - 1) * 0.02;
    struct Case {
        double y;
        int slice;
    };
    const Case cases[] = {
        {s.SliceY(1), 1},           {s.SliceY(2), 2},          {s.SliceY(2) + 1e-9, 1},
        {s.SliceY(51), 51},         {s.SliceY(51) - 1e-9, 51}, {s.SliceY(100), 100},
        {s.SliceY(101), 100},       {s.SliceY(101) + 1e-9, 100},
        {1.5, 1},        // above the top fibre: the top slice
        {1.0 + 1e-12, 1},
        {-1.5, 100},     // below the bottom: the bottom slice
    };
    for (const auto& c : cases) EXPECT_EQ(fn_FindSliceY(c.y), c.slice) << c.y;
}

TEST_F(Slice_Geometry, RotatePoints) {
    const Polygon p({{1.0, 2.0}, {-3.0, 0.5}, {0.0, -4.0}});
    Point_Coords tx{}, ty{};
    tx.Fill(7.0), ty.Fill(7.0);
    Set_Angle(0.0);
    Rotate_Points(p.x, p.y, tx, ty, p.n);
    for (int i = 1; i <= MaxOutlinePoints; ++i) {
        EXPECT_EQ(tx(i), i <= p.n ? p.x(i) : 0.0) << i;
        EXPECT_EQ(ty(i), i <= p.n ? p.y(i) : 0.0) << i;
    }
    // A quarter turn: (x, y) to (-y, x), also when turned onto itself.
    Set_Angle(90.0);
    Point_Coords x = p.x, y = p.y;
    Rotate_Points(x, y, x, y, p.n);
    for (int i = 1; i <= p.n; ++i) {
        EXPECT_NEAR(x(i), -p.y(i), 1e-15) << i;
        EXPECT_NEAR(y(i), p.x(i), 1e-15) << i;
    }
    tx.Fill(7.0), ty.Fill(7.0);
    Rotate_Points(p.x, p.y, tx, ty, 0);
    for (int i = 1; i <= MaxOutlinePoints; ++i) EXPECT_TRUE(tx(i) == 0.0 && ty(i) == 0.0) << i;
}

TEST_F(Slice_Geometry, MinMaxY) {
    Point_Coords y{};
    y(1) = 3.0, y(2) = -1.0, y(3) = 5.0, y(4) = 2.0, y(5) = -9.0;  // y(5) beyond the count
    double lo = 0.0, hi = 0.0;
    Find_Min_Max_Y(y, 4, lo, hi);
    EXPECT_EQ(lo, -1.0);
    EXPECT_EQ(hi, 5.0);
    Find_Min_Max_Y(y, 1, lo, hi);
    EXPECT_EQ(lo, 3.0);
    EXPECT_EQ(hi, 3.0);
}

}  // namespace
}  // namespace torvi
