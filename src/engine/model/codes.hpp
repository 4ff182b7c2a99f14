#pragma once
// The integer codes that the records carry, by name. The records keep plain
// int32_t fields (they are shared with the reader and the report); these
// unscoped enums compare with them directly.
#include <cstdint>

namespace torvi {

// Run_Options.IUNITS.
enum Unit_System : int32_t { Units_US = 1, Units_SI = 2 };

// Run_Options.i_Analysis_Type: 2 analyses the sections only; 3 and above
// run the pile with nonlinear bending stiffness; anything else uses the
// property table's stiffness.
enum Analysis_Type : int32_t { Analysis_EI_Only = 2, Analysis_Nonlinear_EI = 3 };

// Pile_Head_Loading.i_LoadType and the condition of the case being solved.
enum Pile_Head_Condition : int32_t {
    Head_Shear_Moment = 1,
    Head_Shear_Slope = 2,
    Head_Shear_Rotational_Stiffness = 3,
    Head_Deflection_Moment = 4,
    Head_Deflection_Slope = 5,
};
constexpr bool Is_Pile_Head_Condition(int32_t t) { return t >= Head_Shear_Moment && t <= Head_Deflection_Slope; }

// Pile_Section_Data.i_Section_Type.
enum Section_Type : int32_t {
    Section_Rectangular_Concrete = 0,
    Section_Drilled_Shaft = 1,
    Section_Cased_Shaft = 2,
    Section_Cased_Shaft_With_Core = 3,
    Section_Steel_Pipe = 4,
    Section_Round_Prestressed = 5,
    Section_Round_Prestressed_Void = 6,
    Section_Square_Prestressed = 7,
    Section_Square_Prestressed_Void = 8,
    Section_Octagonal_Prestressed = 9,
    Section_Octagonal_Prestressed_Void = 10,
    Section_Elastic = 11,
    Section_Elastic_Plastic = 12,
    Section_User_Bending_Curves = 13,
    Section_Micropile = 14,
};
// Pile_Section_Data.i_Elastic_Shape of an elastic or elastic-plastic section.
enum Elastic_Shape : int32_t {
    Elastic_Rectangular = 1,
    Elastic_Circular = 2,
    Elastic_Pipe = 3,
    Elastic_Strong_H_Pile = 4,
    Elastic_Weak_H_Pile = 5,
    Elastic_Pole = 6,  // an embedded pole
};
constexpr bool Is_H_Pile_Shape(int32_t shape) { return shape == Elastic_Strong_H_Pile || shape == Elastic_Weak_H_Pile; }

// Elastic and elastic-plastic sections take their stiffness from the shape,
// not from moment-curvature tables.
constexpr bool Is_Elastic_Section_Type(int32_t t) { return t == Section_Elastic || t == Section_Elastic_Plastic; }

// Soil_Layer_Data.i_SoilLayer_py_Type: the layer's p-y model, fixed when the
// layer is read. Codes 19 and 20 hold no model.
enum Soil_Model : int32_t {
    Soil_Soft_Clay = 1,
    Soil_Stiff_Clay_Free_Water = 2,
    Soil_Stiff_Clay_No_Free_Water = 3,
    Soil_Stiff_Clay_No_Free_Water_k = 4,
    Soil_Sand = 5,
    Soil_API_Sand = 6,
    Soil_Liquefied_Sand = 7,
    Soil_Weak_Rock = 8,
    Soil_Vuggy_Limestone = 9,
    Soil_Piedmont = 10,
    Soil_Cemented_Silt = 11,
    Soil_Loess = 12,
    Soil_Elastic_Subgrade = 13,
    Soil_User_PY = 14,
    Soil_Soft_Clay_J = 15,
    Soil_Massive_Rock = 16,
    Soil_Hybrid_Liquefied_Sand = 17,
    Soil_Frozen = 18,
};

// Buckling_Control.i_BucklingHead.
enum Buckling_Head : int32_t { Buckling_Shear_Moment = 0, Buckling_Shear_Slope = 1, Buckling_Shear_Rotational = 2 };

// Pushover_Control.i_PushoverHead: any code other than these two runs both
// series, the free-head steps first.
constexpr int32_t Pushover_Free_Head = 0;
constexpr int32_t Pushover_Fixed_Head = 1;
constexpr int32_t Pushover_Both_Heads = 2;
// The head conditions of the pushover steps: each pushes the head to a
// deflection, free to rotate (a zero moment) or fixed (a zero slope).
constexpr int32_t Pushover_Free_Head_Step = Head_Deflection_Moment;
constexpr int32_t Pushover_Fixed_Head_Step = Head_Deflection_Slope;
// Pushover_Control.i_PushoverSpacing.
constexpr int32_t Pushover_Logarithmic = 0;
constexpr int32_t Pushover_Arithmetic = 1;
constexpr int32_t Pushover_User_Values = 2;

constexpr bool Pushover_Runs_Free_Head(int32_t head) { return head != Pushover_Fixed_Head; }
constexpr bool Pushover_Runs_Both_Heads(int32_t head) {
    return head != Pushover_Free_Head && head != Pushover_Fixed_Head;
}

}  // namespace torvi
