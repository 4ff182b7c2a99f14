#pragma once
// Sections of type 13 carry their bending behaviour as input curves of
// moment and bending stiffness, one per axial thrust. They become the
// section's rows of Moment_Curvature_Tables, densified to the table's points.
#include <cstdint>

#include "engine/model/fixed_array.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

// One tabulated curve in the units of the tables (in-kips and kip-in^2, or
// kN-m and kN-m^2).
struct User_Curve_Table {
    int32_t num_points = 0;
    Array1<double, MaxMCPoints> moment{}, stiffness{}, curvature{};
    double max_moment = 0.0;
};

enum class User_Curve_Status { Ok, No_Segment, Too_Many_Points };

// Curve j of section record sec: the input points (converted from lb-in and
// lb-in^2 when us_units), preceded by the origin when the curve does not
// start at zero moment, with evenly spaced points put between them.
User_Curve_Status Tabulate_User_Curve(const Pile_Section_Data_Record& sec, int32_t j, bool us_units,
                                      User_Curve_Table& table);

// The rows of section Run_Status.i_Current_Section, their nominal moment
// capacities, the report note and the plot records. A curve that cannot be
// tabulated, or thrusts that differ from those the earlier sections'
// rows are built on, end the run with an input error.
void Compute_User_Section_Curves();

}  // namespace torvi
