#include "input/unit_conversion.hpp"

#include <algorithm>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/model/unit_system.hpp"

namespace torvi {

namespace {

// Weak rock and vuggy limestone hold the rock strength in Cu_Profile, entered in psi.
bool Holds_Rock_Strength_In_Psi(int point) {
    const int layer = (point + 1) / 2;
    if (layer > Soil_Layer_Data.i_Number_of_Layers || layer > LayerSlots) return false;
    const int32_t code = Soil_Layer_Data.i_SoilLayer_py_Type(layer);
    return code == Soil_Weak_Rock || code == Soil_Vuggy_Limestone;
}

void Convert_Soil_Records() {
    auto& L = Soil_Layer_Data;
    auto& P = Soil_Property_Profile;
    for (int j = 1; j <= LayerSlots; ++j) {
        L.XLayerTop(j) *= In_Per_Ft;
        L.XLayerBottom(j) *= In_Per_Ft;
    }
    for (int j = 1; j <= MaxSoilProfilePoints; ++j) {
        P.X_Profile(j) *= In_Per_Ft;
        P.X_Gamma_Profile(j) *= In_Per_Ft;
        // Left alone rather than divided and multiplied back, so it keeps its exact input value.
        if (!Holds_Rock_Strength_In_Psi(j)) P.Cu_Profile(j) /= Sq_In_Per_Sq_Ft;
        P.Residual_Strength_Profile(j) /= Sq_In_Per_Sq_Ft;
        P.Gamma_Profile(j) /= Cu_In_Per_Cu_Ft;
    }
    for (int j = 1; j <= MaxUserPYCurves; ++j) User_PY_Curve_Data.X_User_PY_Curve(j) *= In_Per_Ft;
}

void Convert_Pile_Records() {
    for (int j = 1; j <= MaxPilePropertyPoints; ++j) Pile_Property_Table.XPropPoint(j) *= In_Per_Ft;
    Pile_Property_Table.NumPropPoints = 2 * Pile_Section_Map.i_Number_of_Sections;
    for (int k = 1; k <= MaxPileSections; ++k) {
        auto& s = Pile_Section_Data(k);
        s.Section_Length *= In_Per_Ft;
        s.X_Section_Top *= In_Per_Ft;
        s.X_Section_Bottom *= In_Per_Ft;
    }
}

void Convert_Depth_Lists() {
    auto& m = Soil_Movement_Data;
    for (int k = 0; k <= MaxLoadCases; ++k)
        for (int i = 1; i <= MaxSoilMovementPoints; ++i) m.X_Soil_Movement(i, k) *= In_Per_Ft;
    auto& d = PY_Output_Depth_Data;
    const int depths = std::min(d.Num_PY_Output_Depths, MaxPYOutputDepths);
    for (int k = 1; k <= depths; ++k) d.PY_Output_Depths(k).Depth *= In_Per_Ft;
    for (int j = 1; j <= MaxPYModifierPoints; ++j) PY_Multiplier_Table.X_PY_Multiplier(j) *= In_Per_Ft;
}

}  // namespace

void Convert_Input_Units_USCS() {
    auto& status = Run_Status;
    if (Is_True(status.ib_Units_Converted)) return;
    if (US_Units()) {
        Pile_Geometry_Data.PileLength *= In_Per_Ft;
        Pile_Property_Table.XGroundSurface *= In_Per_Ft;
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
