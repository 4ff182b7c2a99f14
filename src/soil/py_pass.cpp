/*
 * Runs the p-y routine of each layer through a table indexed by soil model code. The routines take
 * only the layer number, so the sweep puts the layer's node range into Pile_Solution_State before
 * each call. Layers are taken in rising number because the count of rock layers above grows along
 * the way and is shared through Soil_Layer_Data.
 */
#include "soil/py_pass.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "soil/py_models.hpp"

namespace torvi {

namespace {

using PY_Routine = void (*)(int32_t);

// The p-y routine of every soil model code; codes without a model (frozen
// soil, 19 and 20) have none.
constexpr std::array<PY_Routine, NumSoilCodes + 1> PY_Routines = [] {
    // The braces set every entry to null, and codes not assigned below stay null, which
    // Compute_PY_Layer tests before calling. The extra slot lets a code serve directly as the
    // index.
    std::array<PY_Routine, NumSoilCodes + 1> r{};
    r[Soil_Soft_Clay] = Compute_PY_Soft_Clay;
    r[Soil_Stiff_Clay_Free_Water] = Compute_PY_Stiff_Clay_Free_Water;
    r[Soil_Stiff_Clay_No_Free_Water] = Compute_PY_Stiff_Clay_No_Free_Water;
    r[Soil_Stiff_Clay_No_Free_Water_k] = Compute_PY_Stiff_Clay_No_Free_Water_k;
    r[Soil_Sand] = Compute_PY_Sand;
    r[Soil_API_Sand] = Compute_PY_API_Sand;
    r[Soil_Liquefied_Sand] = Compute_PY_Liquefied_Sand;
    r[Soil_Weak_Rock] = Compute_PY_Weak_Rock;
    r[Soil_Vuggy_Limestone] = Compute_PY_Vuggy_Limestone;
    r[Soil_Piedmont] = Compute_PY_Piedmont;
    r[Soil_Cemented_Silt] = Compute_PY_Cemented_Silt;
    r[Soil_Loess] = Compute_PY_Loess;
    r[Soil_Elastic_Subgrade] = Compute_PY_Elastic_Subgrade;
    r[Soil_User_PY] = Compute_PY_User_Curves;
    r[Soil_Soft_Clay_J] = Compute_PY_Soft_Clay_J;
    r[Soil_Massive_Rock] = Compute_PY_Massive_Rock;
    r[Soil_Hybrid_Liquefied_Sand] = Compute_PY_Hybrid_Liquefied_Sand;
    return r;
}();

}  // namespace

int32_t Soil_Model_Of_Layer(int32_t l) {
    if (l < 1 || l > LayerSlots) return 0;
    return Soil_Layer_Data.i_SoilLayer_py_Type(l);
}

void Compute_PY_Layer(int32_t l) {
    const int32_t code = Soil_Model_Of_Layer(l);
    // This must come before the table lookup, since a negative code cast to size_t would index far
    // outside the array.
    if (code < 1 || code > NumSoilCodes) return;
    if (const PY_Routine routine = PY_Routines[static_cast<std::size_t>(code)]) routine(l);
}

void Compute_PY_All_Layers(int32_t iteration) {
    auto& soil = Soil_Layer_Data;
    auto& st = Pile_Solution_State;
    // The count belongs to one sweep; without this reset each iteration would add to the last
    // one's total.
    soil.Num_Rock_Layers_Above = 0;
    const int layers = std::clamp(soil.i_Number_of_Layers, 0, LayerSlots);
    for (int l = 1; l <= layers; ++l) {
        // A top node of 0 marks a layer without nodes. It is skipped before the bookkeeping, so
        // even a rock layer without nodes does not count as rock above.
        if (soil.i_TopNodeInLayer(l) == 0) continue;
        st.i_pyFirst = soil.i_TopNodeInLayer(l);
        st.i_pyLast = soil.i_BottomNodeInLayer(l);
        Compute_PY_Layer(l);
        const int32_t code = soil.i_SoilLayer_py_Type(l);
        // An error ends the sweep before this layer's rock bookkeeping and before the NaN pass at
        // the end. After a user-curve layer the error state is not consulted here.
        if (code != Soil_User_PY && Error_Raised()) return;
        // After the call, so that a routine sees the rock above it but not itself.
        if (code == Soil_Weak_Rock) {
            soil.Num_Rock_Layers_Above += 1;
            // Weak rock is flagged even when no rock lies above it, unlike the other rock types
            // below.
            soil.ib_LayerBelowRock(l) = True_Value;
        } else if (code == Soil_Vuggy_Limestone || code == Soil_Massive_Rock || code == Soil_Piedmont ||
                   code == Soil_Elastic_Subgrade) {
            // Tested before the count goes up, so the first such layer is not flagged by itself.
            // For vuggy limestone, sand, massive rock the flags set are none, true, true, and the
            // count ends at 2.
            if (soil.Num_Rock_Layers_Above > 0) soil.ib_LayerBelowRock(l) = True_Value;
            soil.Num_Rock_Layers_Above += 1;
        } else if (code != Soil_User_PY) {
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
