#pragma once
// Plane geometry under the slicing of a cross-section: turning point sets to
// the loading direction, their extent, the area of a polygon below a level or
// between two levels, the part of a circle within a depth below its top, and
// the slice that holds an ordinate.
#include <cstdint>

#include "engine/model/section_records.hpp"

namespace torvi {

using Point_Coords = Array1<double, MaxOutlinePoints>;

// tx, ty := the first n points of (x, y) turned by RotationMatrix; the rest
// of the target is zero (all of it when n < 1).
void Rotate_Points(const Point_Coords& x, const Point_Coords& y, Point_Coords& tx, Point_Coords& ty, int32_t n);

// Smallest and largest of y(1..n); y(1) for both when n < 2.
void Find_Min_Max_Y(const Point_Coords& y, int32_t n, double& y_min, double& y_max);

// Area of the part of the polygon (vertices in order, counter-clockwise for
// a positive area, first vertex not repeated) with y <= level.
double fn_Area_Below_Level(const Point_Coords& x, const Point_Coords& y, int32_t n, double level);
double fn_Area_Between_Levels(const Point_Coords& x, const Point_Coords& y, int32_t n, double lower, double upper);

// Area of the circle of diameter D that lies within depth h below its top:
// 0 for h <= 0, the whole circle for h >= D.
double fn_Circle_Segment_Area(double D, double h);

// The slice k with SliceY(k + 1) < Y <= SliceY(k) (a point on a boundary
// belongs to the slice above it). A point above the top fibre is in slice 1,
// a point at or below the bottom boundary in the bottom slice.
int32_t fn_FindSliceY(double Y);

}  // namespace torvi
