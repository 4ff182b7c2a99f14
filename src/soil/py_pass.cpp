#include "soil/py_pass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"

namespace torvi {

namespace {

using PY_Routine = void (*)(int32_t);

struct PY_Model {
    const char* word;
    PY_Routine routine;  // null until the model's curves exist
};

// In the order in which a layer's word is compared. A model whose routine is
// still null leaves the soil moduli of the case set-up at its nodes.
constexpr PY_Model PY_Models[] = {
    {"SoftClay", nullptr}, {"SoftClyJ", nullptr}, {"StfClyBW", nullptr}, {"StfClyAW", nullptr},
    {"StfClyAK", nullptr}, {"Sand", nullptr},     {"API Sand", nullptr}, {"Liq Sand", nullptr},
    {"HyLiqSnd", nullptr}, {"Cem Silt", nullptr}, {"User p-y", nullptr}, {"WeakRock", nullptr},
    {"Vuggy LS", nullptr}, {"MassRock", nullptr}, {"KS Loess", nullptr}, {"Piedmont", nullptr},
    {"Elast SG", nullptr},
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
            if (m.routine) m.routine(l);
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
