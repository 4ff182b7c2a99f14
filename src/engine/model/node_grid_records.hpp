#pragma once
// The inputs the nodes of the current node generation were set up from. The
// cases of a run set up their nodes on the same grid again and again; while
// these inputs stand unchanged a case keeps the generation, and with it the
// pile properties, p-y stations and soil values its nodes have looked up.
#include <cstdint>

#include "engine/model/fixed_array.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

// What the depth lookup of the pile properties reads of a section. No
// padding, so that two of them compare bit for bit.
struct Section_Shape_Inputs {
    double E, I_top, I_bottom, width_top, width_bottom, depth_top, depth_bottom, area_top, diameter;
    int32_t type, shape;
};

struct Node_Grid_Inputs_Record {
    int32_t generation;  // the Node_Generation they were kept for; 0: none
    int32_t nodes;       // NumNodes of the grid
    int32_t sections;
    int32_t layers;
    int32_t units;       // the default subgrade moduli depend on them
    Pile_Geometry_Data_Record geometry;
    Pile_Property_Table_Record table;
    Array1<Section_Shape_Inputs, MaxSections> shapes;
    Array1<double, LayerSlots> layer_top, layer_bottom, k_top, k_bottom;
    Array1<int32_t, LayerSlots> py_type;
    Array1<double, LayerSlots> equivalent_top;  // of the layering correction
    PY_Multiplier_Table_Record multipliers;
    Soil_Property_Profile_Record soil;
};
inline Node_Grid_Inputs_Record Node_Grid_Inputs{};

}  // namespace torvi
