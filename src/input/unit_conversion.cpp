#include "input/unit_conversion.hpp"

#include <algorithm>

#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/solution_records.hpp"

namespace torvi {

namespace {

constexpr double Inches_Per_Foot = 12.0;
constexpr double Square_Inches_Per_Square_Foot = 144.0;
constexpr double Cubic_Inches_Per_Cubic_Foot = 1728.0;

// Weak rock and vuggy limestone hold the rock strength in Cu_Profile, entered in psi.
bool Holds_Rock_Strength_In_Psi(int point) {
    const int layer = (point + 1) / 2;
    if (layer > Soil_Layer_Data.i_Number_of_Layers || layer > LayerSlots) return false;
    const int32_t code = Soil_Layer_Data.i_SoilLayer_py_Type(layer);
    return code == 8 || code == 9;
}

void Convert_Soil_Records() {
    auto& L = Soil_Layer_Data;
    auto& P = Soil_Property_Profile;
    for (int j = 1; j <= LayerSlots; ++j) {
        L.XLayerTop(j) *= Inches_Per_Foot;
        L.XLayerBottom(j) *= Inches_Per_Foot;
    }
    for (int j = 1; j <= MaxSoilProfilePoints; ++j) {
        P.X_Profile(j) *= Inches_Per_Foot;
        P.X_Gamma_Profile(j) *= Inches_Per_Foot;
        // Left alone rather than divided and multiplied back, so it keeps its exact input value.
        if (!Holds_Rock_Strength_In_Psi(j)) P.Cu_Profile(j) /= Square_Inches_Per_Square_Foot;
        P.Residual_Strength_Profile(j) /= Square_Inches_Per_Square_Foot;
        P.Gamma_Profile(j) /= Cubic_Inches_Per_Cubic_Foot;
    }
    for (int j = 1; j <= MaxUserPYCurves; ++j) User_PY_Curve_Data.X_User_PY_Curve(j) *= Inches_Per_Foot;
}

void Convert_Pile_Records() {
    for (int j = 1; j <= MaxPilePropertyPoints; ++j) Pile_Property_Table.XPropPoint(j) *= Inches_Per_Foot;
    Pile_Property_Table.NumPropPoints = 2 * Pile_Section_Map.i_Number_of_Sections;
    for (int k = 1; k <= MaxPileSections; ++k) {
        auto& s = Pile_Section_Data(k);
        s.Section_Length *= Inches_Per_Foot;
        s.X_Section_Top *= Inches_Per_Foot;
        s.X_Section_Bottom *= Inches_Per_Foot;
    }
}

void Convert_Depth_Lists() {
    auto& m = Soil_Movement_Data;
    for (int k = 0; k <= MaxLoadCases; ++k)
        for (int i = 1; i <= MaxSoilMovementPoints; ++i) m.X_Soil_Movement(i, k) *= Inches_Per_Foot;
    auto& d = PY_Output_Depth_Data;
    const int depths = std::min(d.Num_PY_Output_Depths, MaxPYOutputDepths);
    for (int k = 1; k <= depths; ++k) d.PY_Output_Depths(k).Depth *= Inches_Per_Foot;
    for (int j = 1; j <= MaxPYModifierPoints; ++j) PY_Multiplier_Table.X_PY_Multiplier(j) *= Inches_Per_Foot;
}

}  // namespace

void Convert_Input_Units_USCS() {
    auto& status = Run_Status;
    if (Is_True(status.ib_Units_Converted)) return;
    if (Run_Options.IUNITS == Run_Options.i_Units_USCS) {
        Pile_Geometry_Data.PileLength *= Inches_Per_Foot;
        Pile_Property_Table.XGroundSurface *= Inches_Per_Foot;
        Convert_Soil_Records();
        Convert_Depth_Lists();
        Convert_Pile_Records();
    }
    status.ib_Units_Converted = True_Value;
}

// SI input is stored in internal units by the readers; this only marks the
// records converted so that nothing converts them later.
void Convert_Input_Units_SI() { Run_Status.ib_Units_Converted = True_Value; }

}  // namespace torvi
