#include "soil/py_pass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "soil/py/py_models.hpp"

namespace torvi {

namespace {

using PY_Routine = void (*)(int32_t);

struct PY_Model {
    const char* word;
    PY_Routine routine;
};

// In the order in which a layer's word is compared.
constexpr PY_Model PY_Models[] = {
    {"SoftClay", Compute_PY_Soft_Clay},
    {"SoftClyJ", Compute_PY_Soft_Clay_J},
    {"StfClyBW", Compute_PY_Stiff_Clay_Free_Water},
    {"StfClyAW", Compute_PY_Stiff_Clay_No_Free_Water},
    {"StfClyAK", Compute_PY_Stiff_Clay_No_Free_Water_k},
    {"Sand", Compute_PY_Sand},
    {"API Sand", Compute_PY_API_Sand},
    {"Liq Sand", Compute_PY_Liquefied_Sand},
    {"HyLiqSnd", Compute_PY_Hybrid_Liquefied_Sand},
    {"Cem Silt", Compute_PY_Cemented_Silt},
    {"User p-y", Compute_PY_User_Curves},
    {"WeakRock", Compute_PY_Weak_Rock},
    {"Vuggy LS", Compute_PY_Vuggy_Limestone},
    {"MassRock", Compute_PY_Massive_Rock},
    {"KS Loess", Compute_PY_Loess},
    {"Piedmont", Compute_PY_Piedmont},
    {"Elast SG", Compute_PY_Elastic_Subgrade},
};

}  // namespace

std::string PY_Model_Word(int32_t l) {
    if (l < 1 || l > LayerSlots) return {};
    const int32_t code = Soil_Layer_Data.i_SoilLayer_py_Type(l);
    if (code < 1 || code > NumSoilCodes) return {};
    return Trim_Right(Run_Text_Tables.py_Type_Names(code));
}

void Compute_PY_Layer(int32_t l) {
    const std::string word = PY_Model_Word(l);
    for (const auto& m : PY_Models)
        if (word == m.word) {
            m.routine(l);
            return;
        }
}

void Compute_PY_All_Layers(int32_t iteration) {
    auto& soil = Soil_Layer_Data;
    auto& st = Pile_Solution_State;
    soil.Num_Rock_Layers_Above = 0;
    const int layers = std::clamp(soil.i_Number_of_Layers, 0, LayerSlots);
    for (int l = 1; l <= layers; ++l) {
        if (soil.i_TopNodeInLayer(l) == 0) continue;
        st.i_pyFirst = soil.i_TopNodeInLayer(l);
        st.i_pyLast = soil.i_BottomNodeInLayer(l);
        Compute_PY_Layer(l);
        const std::string word = PY_Model_Word(l);
        if (word != "User p-y" && Error_Raised()) return;
        // After the call, so that a routine sees the rock above it but not itself.
        if (word == "WeakRock") {
            soil.Num_Rock_Layers_Above += 1;
            soil.ib_LayerBelowRock(l) = True_Value;
        } else if (word == "Vuggy LS" || word == "MassRock" || word == "Piedmont" || word == "Elast SG") {
            if (soil.Num_Rock_Layers_Above > 0) soil.ib_LayerBelowRock(l) = True_Value;
            soil.Num_Rock_Layers_Above += 1;
        } else if (word != "User p-y") {
            if (soil.Num_Rock_Layers_Above > 0) soil.ib_LayerBelowRock(l) = True_Value;
        }
    }
    if (iteration == 1) {
        auto& nd = Pile_Node_Data;
        const int n = std::min(nd.NumNodes, MaxNodes);
        for (int i = 1; i <= n; ++i)
            if (std::isnan(nd.EsNode(i))) nd.EsNode(i) = 0.0;
    }
}

}  // namespace torvi
