#pragma once
// Where the input file gave what the engine checks and reports later: the
// readers note the lines, and the checks, the soil models and the report
// name them beside their values.
#include <array>
#include <type_traits>

#include "engine/model/fixed_array.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

// The lines of the input data file that the checks made once the whole file
// is read, the soil models and the report name; noted by the readers,
// cleared when a read starts.
struct Input_Line_Marks {
    int sections = 0;                               // the count line of SECTIONS
    int first_layer = 0;                            // the depth line of soil layer 1
    std::array<int, MaxLoadCases + 1> load_case{};  // the line of each load case
    std::array<int, MaxLRFDLoads + 1> lrfd_group{};               // the line of each LRFD load group
    std::array<int, MaxLRFDCombinations + 1> lrfd_combination{};  // the factor line of each combination
    int pushover_axial_load = 0;                                  // the axial load line of the pushover
    // The line of each pushover deflection given one by one, or at 0 the
    // line of the largest one.
    std::array<int, MaxPushoverSteps + 1> pushover_deflection{};
    int first_py_multiplier = 0;                                  // the first row of GROUPEFF
    std::array<int, MaxLRFDLoads + 1> lrfd_last_point{};          // the last distributed load point of each group
    int stiffness_displacement = 0;                               // the largest displacement of FOUNDATION STIFFNESS
    std::array<int, MaxLoadCases + 1> dist_load_last_point{};     // the last point of each LOADING profile
    // The line of point j of LOADING profile k, at [k][j].
    std::array<std::array<int, MaxDistLoadPoints + 1>, MaxLoadCases + 1> dist_load_point{};
    int cycles = 0;                                               // the value line after Loading CYCLIC
    std::array<int, MaxTipShearPoints + 1> tip_shear{};           // the line of each tip shear point
    std::array<int, MaxPYOutputDepths + 1> py_depth{};            // the line of each p-y output depth, as sorted
    std::array<int, MaxPileSections + 1> section_type{};          // the type line of each pile section
    std::array<int, MaxPileSections + 1> section_length{};        // the length line of each pile section
    std::array<int, MaxSoilLayers + 1> layer_depths{};            // the depth line of each soil layer
    // The property line of each soil profile point: 2l - 1 the top, 2l the
    // bottom of layer l (of a user p-y curve, the line of its point count).
    std::array<int, MaxSoilProfilePoints + 1> soil_property{};
    // The line of each load of AXIAL THRUST LOADS, as sorted: the axial load
    // of the load case of its place, unless LOADING gave that case later.
    std::array<int, MaxAxialThrusts + 1> thrust_load{};
};
inline Input_Line_Marks& Line_Marks() {
    static Input_Line_Marks marks;
    return marks;
}
// Clears the marks for a new read. Most of them stay 0 in a run, so only the
// pages an earlier read wrote are written again: a plain assignment would
// make every page of the 24 kB resident.
inline void Clear_Line_Marks() {
    static_assert(std::is_trivially_copyable_v<Input_Line_Marks>);
    Zero_Written_Pages(&Line_Marks(), sizeof(Input_Line_Marks));
}

}  // namespace torvi
