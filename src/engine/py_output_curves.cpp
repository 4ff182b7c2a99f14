// The chapter of p-y curves at the requested depths: the requested depths
// take the place of the nodes while every layer's p-y routine prints the
// curves of the depths that fall in it, then the node grid is rebuilt.
#include "engine/py_output_curves.hpp"

#include <algorithm>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "soil/node_layers.hpp"
#include "soil/py_common.hpp"
#include "soil/py_pass.hpp"

namespace torvi {

namespace {

// Warning raised for a requested depth below the deepest soil layer.
constexpr int32_t Depth_Below_Layers_Warning = 319;

// A depth below the last layer has no soil to describe it: the curve is
// given at the bottom of the last layer instead. A depth on the bottom by
// the boundary rule (the tip, where the bottom reaches it) is within it.
double Depth_Within_Layers(double depth) {
    const auto& soil = Soil_Layer_Data;
    const int32_t layers = std::min(soil.i_Number_of_Layers, LayerSlots);
    if (layers < 1 || fn_Side_Of_Boundary(depth, soil.XLayerBottom(layers)) <= 0) return depth;
    const double bottom = soil.XLayerBottom(layers);
    const std::string unit = Trim_Right(Unit_Labels.Lbl_Depth);
    const char d = Decimal_Of(Unit::Report);
    Write_Block(Unit::Report,
                {"", "**** Warning ****", "",
                 "A p-y curve was requested at a depth of " + Format_F(PY_Report_Depth(depth), 0, 3, d) + " " + unit +
                     " below the pile head,",
                 "which is below the deepest soil layer. The curve is reported at the bottom of",
                 "the deepest layer, " + Format_F(PY_Report_Depth(bottom), 0, 3, d) + " " + unit + " below the pile head.",
                 ""});
    Register_Warning(-Depth_Below_Layers_Warning);
    return bottom;
}

void Restore_Node_Grid() {
    auto& nd = Pile_Node_Data;
    const auto& g = Pile_Geometry_Data;
    nd.PileIncrement = g.PileLength / g.NumberPileIncrements;
    nd.NumNodes = g.NumberPileIncrements + 1;
    const int n = std::clamp(nd.NumNodes, 1, MaxNodes);
    for (int i = 1; i <= n; ++i) nd.XNode(i) = (i - 1) * nd.PileIncrement;
    nd.XNode(n) = g.PileLength;
    Assign_Nodes_To_Layers(nd.NumNodes);
    Assign_Nodes_To_Sections(nd.NumNodes);
}

}  // namespace

void Compute_PY_Output_Curves() {
    auto& out = PY_Output_Depth_Data;
    auto& soil = Soil_Layer_Data;
    auto& st = Pile_Solution_State;
    const int32_t n = std::clamp(out.Num_PY_Output_Depths, 0, MaxPYOutputDepths);
    Write_Plot_Record(Out_Line().I(out.Num_PY_Output_Depths, 5), "Line 6 : number of output p-y curves");
    Write_Line(Unit::Messages, "");
    Write_Line(Unit::Messages, "Computing p-y curves for output at user-specified depths.");
    Write_Title("p-y Curves Reported for Specified Depths");
    for (int32_t k = 1; k <= n; ++k) {
        const double depth = Depth_Within_Layers(out.PY_Output_Depths(k).Depth);
        Pile_Node_Data.XNode(k) = depth;
        out.X_PY_Output_Depth(k) = depth;
    }
    Assign_PY_Output_Depths_To_Layers(n);
    const int32_t layers = std::clamp(soil.i_Number_of_Layers, 0, LayerSlots);
    for (int32_t l = 1; l <= layers; ++l) {
        // Report mode sees the rock above a layer as the solution did.
        soil.Num_Rock_Layers_Above = Is_True(soil.ib_LayerBelowRock(l)) ? 1 : 0;
        if (soil.i_TopNodeInLayer(l) == 0) continue;
        st.i_pyFirst = soil.i_TopNodeInLayer(l);
        st.i_pyLast = soil.i_BottomNodeInLayer(l);
        Compute_PY_Layer(l);
        if (Error_Raised()) return;
        Write_Empty_Lines(Unit::Report, 3);
    }
    Restore_Node_Grid();
}

}  // namespace torvi
