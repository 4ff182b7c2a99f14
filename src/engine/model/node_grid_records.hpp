#pragma once
// The inputs the nodes of the current node generation were set up from. The
// cases of a run set up their nodes on the same grid again and again; while
// these inputs stand unchanged a case keeps the generation, and with it the
// pile properties, p-y stations and soil values its nodes have looked up.
#include <cstddef>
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

// Where a copy of each input lies in the record: its 64-byte blocks that
// hold a byte other than zero, each after its index, and an end mark. Most
// of what the inputs span is blank (the soil profile's unused columns, the
// sections and layers not given), and a whole copy would make some 20 KiB
// resident in every run.
constexpr std::size_t Grid_Input_Block = 64;
template <class T>
constexpr std::size_t Grid_Input_Packed_Bytes() {
    return (sizeof(T) + Grid_Input_Block - 1) / Grid_Input_Block * (Grid_Input_Block + sizeof(uint32_t)) +
           sizeof(uint32_t);
}
template <class... T>
constexpr std::size_t Grid_Inputs_Packed_Bytes() {
    return (Grid_Input_Packed_Bytes<T>() + ...);
}

struct Node_Grid_Inputs_Record {
    int32_t generation;  // the Node_Generation they were kept for; 0: none
    int32_t bytes;       // of `packed` in use
    // The nodes (NumNodes), sections, layers and units (the default subgrade
    // moduli depend on them), the geometry, the property table, the shapes
    // of the sections in use, the layers' depths, moduli, p-y types and
    // equivalent tops, the p-y multipliers and the soil profile.
    unsigned char packed[Grid_Inputs_Packed_Bytes<
        int32_t, int32_t, int32_t, int32_t, Pile_Geometry_Data_Record, Pile_Property_Table_Record,
        Array1<Section_Shape_Inputs, MaxSections>, Array1<double, LayerSlots>, Array1<double, LayerSlots>,
        Array1<double, LayerSlots>, Array1<double, LayerSlots>, Array1<int32_t, LayerSlots>, Array1<double, LayerSlots>,
        PY_Multiplier_Table_Record, Soil_Property_Profile_Record>()];
};
inline Node_Grid_Inputs_Record Node_Grid_Inputs{};

}  // namespace torvi
