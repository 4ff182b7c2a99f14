#include "soil/node_layers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// The layer search shared by nodes and output depths. Returns the layer at
// which the search stopped (the layer holding the deepest point), or the slot
// after the last layer when the deepest point lies below every layer; `last`
// is the last layer that received a point (0 when none did). A point on a
// layer top, within the boundary tolerance, belongs to the layer below.
int Search_Layers(const Array1<double, NodeSlots>& depth, int n, int& last) {
    auto& soil = Soil_Layer_Data;
    const int layers = std::clamp(soil.i_Number_of_Layers, 0, LayerSlots - 1);
    soil.i_TopNodeInLayer.Fill(0);
    soil.i_BottomNodeInLayer.Fill(0);
    last = 0;
    if (n < 1) return layers + 1;
    for (int l = 1; l <= layers; ++l) {
        int i = n;
        for (int j = 1; j <= n; ++j)
            if (fn_Side_Of_Boundary(depth(j), soil.XLayerTop(l)) >= 0) {
                i = j;
                break;
            }
        if (fn_Side_Of_Boundary(depth(i), soil.XLayerBottom(l)) > 0) continue;  // the layer holds no point
        soil.i_TopNodeInLayer(l) = i;
        last = l;
        if (fn_Side_Of_Boundary(depth(n), soil.XLayerBottom(l)) <= 0) return l;
    }
    return layers + 1;
}

}  // namespace

void Assign_Nodes_To_Layers(int32_t n) {
    auto& soil = Soil_Layer_Data;
    n = std::clamp(n, 0, MaxNodes);
    int last = 0;
    Search_Layers(Pile_Node_Data.XVertNode, n, last);
    if (last == 0) return;
    soil.i_BottomNodeInLayer(last) = n;
    for (int l = 1; l <= last - 1; ++l) {
        if (soil.i_TopNodeInLayer(l) == 0) continue;
        for (int j = l + 1; j <= last; ++j)
            if (soil.i_TopNodeInLayer(j) != 0) {
                soil.i_BottomNodeInLayer(l) = soil.i_TopNodeInLayer(j) - 1;
                break;
            }
    }
}

void Assign_PY_Output_Depths_To_Layers(int32_t n) {
    auto& soil = Soil_Layer_Data;
    n = std::clamp(n, 0, MaxNodes);
    const int layers = std::clamp(soil.i_Number_of_Layers, 0, LayerSlots - 1);
    if (layers < 1) {
        soil.i_BottomNodeInLayer(1) = n;
        return;
    }
    int last = 0;
    const int stopped = Search_Layers(Pile_Node_Data.XNode, n, last);
    if (last == 0) return;
    soil.i_BottomNodeInLayer(stopped) = n;
    const int searched_last = layers + 1;
    for (int l = 1; l <= stopped - 1; ++l) {
        if (soil.i_TopNodeInLayer(l) == 0) continue;
        int next = 0;
        for (int j = l + 1; j <= searched_last; ++j)
            if (soil.i_TopNodeInLayer(j) != 0) {
                next = j;
                break;
            }
        if (next != 0) {
            soil.i_BottomNodeInLayer(l) = soil.i_TopNodeInLayer(next) - 1;
            continue;
        }
        // Depths below the last layer: the layer gets an empty range.
        soil.i_BottomNodeInLayer(l) = -1;
        const char decimal = Decimal_Of(Unit::Report);
        Write_Line(Unit::Report, "ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers");
        Write_Line(Unit::Report, Out_Line(decimal).A("Num_Nodes_To_Assign = ").I(n, 0));
        Write_Line(Unit::Report, Out_Line(decimal).A("ILAYER              = ").I(l, 0));
        Write_Line(Unit::Report, Out_Line(decimal).A("KLAYER              = ").I(searched_last, 0));
        Write_Line(Unit::Report, Out_Line(decimal).A("Jlayer              = ").I(stopped, 0));
        Write_Line(Unit::Report, Out_Line(decimal).A("i_Number_of_Layers  = ").I(layers, 0));
    }
}

void Assign_Soil_Movements_To_Nodes(int32_t n, int32_t k) {
    auto& sm = Soil_Movement_Data;
    n = std::clamp(n, 0, MaxNodes);
    if (k < 0 || k > MaxLoadCases) return;
    const int N = std::min(sm.Num_Soil_Movement_Points(k), MaxSoilMovementPoints);
    auto z = [&](int p) { return sm.X_Soil_Movement(p, k); };
    auto s = [&](int p) { return sm.Soil_Movement(p, k); };
    if (N < 2) {
        // A profile needs two points; with fewer the soil does not move.
        for (int i = 1; i <= n; ++i) sm.Node_Soil_Movement(i) = 0.0;
        return;
    }
    int q = 2;
    for (int i = 1; i <= n; ++i) {
        const double x = Pile_Node_Data.XNode(i);
        if (fn_Side_Of_Boundary(x, z(1)) < 0 || fn_Side_Of_Boundary(x, z(N)) > 0) {
            sm.Node_Soil_Movement(i) = 0.0;
            continue;
        }
        // A node on a point of the profile, within the boundary tolerance,
        // stops there, so that one on a step takes the mean from either side.
        while (q < N && fn_Side_Of_Boundary(x, z(q)) > 0) ++q;
        // Two points of the profile on one depth, by the same rule, are a step.
        const bool on_point = fn_On_Boundary(x, z(q));
        if (fn_On_Boundary(z(q), z(q - 1))) {
            sm.Node_Soil_Movement(i) = (s(q - 1) + s(q)) * 0.5;
        } else if (q < N && fn_On_Boundary(z(q + 1), z(q)) && on_point) {
            // A node on a step of the profile takes the mean of the two
            // movements there, not the value above the step.
            sm.Node_Soil_Movement(i) = (s(q) + s(q + 1)) * 0.5;
        } else {
            sm.Node_Soil_Movement(i) = s(q - 1) + (x - z(q - 1)) * (s(q) - s(q - 1)) / (z(q) - z(q - 1));
        }
    }
}

}  // namespace torvi
