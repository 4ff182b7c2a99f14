/*
 * Turns outline points to the loading direction and measures what a horizontal cut leaves of a
 * polygon or circle. The polygon path clips edge by edge into a fixed buffer, drops repeated
 * vertices and sums cross products; the area between two levels is the difference of two such
 * cuts. The slice lookup reads the shared boundaries in Section_Slice_Data, which must fall from
 * index 1 downward. Points count from 1, and counts above MaxOutlinePoints are cut to it.
 */
#include "section/slice_geometry.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/model/constants.hpp"

namespace torvi {

void Rotate_Points(const Point_Coords& x, const Point_Coords& y, Point_Coords& tx, Point_Coords& ty, int32_t n) {
    const auto& R = Section_Outline_Data.RotationMatrix;
    // Copies first, so that a point set may be turned onto itself.
    const Point_Coords sx = x;
    const Point_Coords sy = y;
    tx.Fill(0.0);
    ty.Fill(0.0);
    const int32_t m = n > MaxOutlinePoints ? MaxOutlinePoints : n;
    for (int32_t i = 1; i <= m; ++i) {
        tx(i) = R(1, 1) * sx(i) + R(1, 2) * sy(i);
        ty(i) = R(2, 1) * sx(i) + R(2, 2) * sy(i);
    }
}

void Find_Min_Max_Y(const Point_Coords& y, int32_t n, double& y_min, double& y_max) {
    y_min = y_max = y(1);
    const int32_t m = n > MaxOutlinePoints ? MaxOutlinePoints : n;
    for (int32_t i = 2; i <= m; ++i) {
        if (y(i) < y_min) y_min = y(i);
        if (y(i) > y_max) y_max = y(i);
    }
}

namespace {

// Each edge adds at most two vertices to the clipped polygon.
constexpr std::size_t MaxClipped = 2 * MaxOutlinePoints + 2;

struct Clipped {
    std::array<double, MaxClipped> x{};
    std::array<double, MaxClipped> y{};
    std::size_t n = 0;
    void Add(double px, double py) {
        x[n] = px;
        y[n] = py;
        ++n;
    }
};

// One step of clipping against the half-plane y <= level: the edge from
// vertex f to vertex t.
void Clip_Polygon_Edge(const Point_Coords& x, const Point_Coords& y, int32_t f, int32_t t, Clipped& c, bool f_in,
                       bool t_in, double level) {
    // This runs only for an edge with one end in and one end out, so y(t) and y(f) differ and the
    // division is defined.
    auto crossing = [&] {
        const double xc = x(t) == x(f) ? x(f) : x(f) + (level - y(f)) * (x(t) - x(f)) / (y(t) - y(f));
        c.Add(xc, level);
    };
    // Only the edge that opens the clipped polygon adds its start; later edges begin where the
    // previous addition ended.
    if (f_in && t_in) {
        if (c.n == 0) c.Add(x(f), y(f));
        c.Add(x(t), y(t));
    } else if (f_in) {
        if (c.n == 0) c.Add(x(f), y(f));
        crossing();
    } else if (t_in) {
        crossing();
        c.Add(x(t), y(t));
    }
}

}  // namespace

double fn_Area_Below_Level(const Point_Coords& x, const Point_Coords& y, int32_t n, double level) {
    if (n > MaxOutlinePoints) n = MaxOutlinePoints;
    if (n < 3) return 0.0;
    Clipped c;
    for (int32_t f = 1; f <= n; ++f) {
        const int32_t t = f < n ? f + 1 : 1;
        Clip_Polygon_Edge(x, y, f, t, c, y(f) <= level, y(t) <= level, level);
    }
    // The closing edge returns to the first vertex, which would otherwise stand twice in the list.
    if (c.n > 0 && c.x[c.n - 1] == c.x[0] && c.y[c.n - 1] == c.y[0]) --c.n;
    // Vertices closer than 1e-4 to an earlier one are the same vertex.
    Clipped u;
    for (std::size_t i = 0; i < c.n; ++i) {
        bool repeated = false;
        for (std::size_t j = 0; j < u.n && !repeated; ++j) {
            const double dx = c.x[i] - u.x[j];
            const double dy = c.y[i] - u.y[j];
            repeated = dx * dx + dy * dy < 1e-8;
        }
        if (!repeated) u.Add(c.x[i], c.y[i]);
    }
    if (u.n < 3) return 0.0;
    double twice = 0.0;
    for (std::size_t k = 0; k < u.n; ++k) {
        const std::size_t k1 = k + 1 < u.n ? k + 1 : 0;
        twice += u.x[k] * u.y[k1] - u.x[k1] * u.y[k];
    }
    // A unit square cut at 0.5 gives twice = 1 and an area of 0.5; clockwise vertices give a
    // negative area.
    return 0.5 * twice;
}

double fn_Area_Between_Levels(const Point_Coords& x, const Point_Coords& y, int32_t n, double lower, double upper) {
    return fn_Area_Below_Level(x, y, n, upper) - fn_Area_Below_Level(x, y, n, lower);
}

double fn_Circle_Segment_Area(double D, double h) {
    // b is the cosine of the half angle: 1 at h = 0, 0 at mid-depth and -1 at h = D. Depths
    // outside the circle are brought back to these ends.
    double b = 1.0 - h / (0.5 * D);
    if (std::fabs(b) > 1.0) {
        if (b > 0.99) b = 1.0;
        if (b < -0.99) b = -1.0;
    }
    double t = 0.0;  // half angle of the segment: acos b
    if (std::fabs(b) < 1e-12)
        t = Pi / 2.0;
    else if (b > 0.0)
        t = std::atan(std::sqrt(std::fabs(1.0 - b * b)) / b);
    else
        t = std::atan(std::sqrt(std::fabs(1.0 - b * b)) / b) + Pi;
    // For D = 2 and h = 1, t is Pi / 2 and the result Pi / 2, half the circle.
    return 0.125 * D * D * (2.0 * t - std::sin(2.0 * t));
}

int32_t fn_FindSliceY(double Y) {
    const auto& s = Section_Slice_Data;
    const int32_t n = s.NumSlices < 1 ? 1 : (s.NumSlices > NumSectionSlices ? NumSectionSlices : s.NumSlices);
    if (Y > s.SliceY(1)) return 1;
    for (int32_t k = 1; k <= n; ++k)
        if (s.SliceY(k + 1) < Y && Y <= s.SliceY(k)) return k;
    return n;
}

}  // namespace torvi
