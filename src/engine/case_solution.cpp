#include "engine/case_solution.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/distributed_loads.hpp"
#include "engine/fd_solution.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/node_grid.hpp"
#include "engine/node_response.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/node_layers.hpp"
#include "soil/py_pass.hpp"

namespace torvi {

namespace {

constexpr int Reported_Last_Passes = 5;

// Soil modulus of every node before the first p-y pass of a case.
constexpr double Initial_Soil_Modulus = 50000.0;

// The moduli a case starts from: Initial_Soil_Modulus below the ground, 0
// above it, and the first curves of the strong-rock layers.
void Set_Initial_Soil_Moduli() {
    const auto& nd = Pile_Node_Data;
    const auto& soil = Soil_Layer_Data;
    const int n = std::min(nd.NumNodes, MaxNodes);
    const double ground = Pile_Property_Table.XGroundSurface;
    for (int i = 1; i <= n; ++i) Pile_Node_Data.EsNode(i) = ground > nd.XVertNode(i) ? 0.0 : Initial_Soil_Modulus;
    // Strong rock is far stiffer than the starting modulus: its layers start from their own curves.
    const int layers = std::min(soil.i_Number_of_Layers, LayerSlots);
    for (int l = 1; l <= layers; ++l) {
        if (soil.i_TopNodeInLayer(l) == 0) continue;
        const int32_t model = soil.i_SoilLayer_py_Type(l);
        if (model != Soil_Vuggy_Limestone && model != Soil_Massive_Rock) continue;
        Pile_Solution_State.i_pyFirst = soil.i_TopNodeInLayer(l);
        Pile_Solution_State.i_pyLast = soil.i_BottomNodeInLayer(l);
        Compute_PY_Layer(l);
        if (Error_Raised()) return;
    }
}

// An LRFD run's cases are its combinations, each a shear and a moment at the head.
void Set_Pile_Head_Condition(int32_t k) {
    if (!Is_True(Run_Options.ib_UseLRFD)) return Set_Head_Condition_Of_Case(k);
    auto& st = Pile_Solution_State;
    const auto& lrfd = LRFD_Data;
    st.i_Current_Load_Type = Head_Shear_Moment;
    st.AxialLoadQ = lrfd.LRFD_Factored_Axial(k);
    st.VHead = lrfd.LRFD_Factored_Shear(k);
    st.MHead = lrfd.LRFD_Factored_Moment(k);
    st.VTip = 0.0;
}

Out_Line Trace_Line(Unit u, int32_t j, const char* y_label) {
    const auto& st = Pile_Solution_State;
    return Line_For(u)
        .A("Iteration ")
        .I(j, 0)
        .A(",")
        .T(17)
        .A(y_label)
        .ES(Pile_Node_Data.YNode(1), 12, 4)
        .A(", dYmax =")
        .ES(st.DYMax, 12, 4)
        .A(" at node ")
        .I(st.NodeDYMax, 0)
        .A(", Delta dYmax =")
        .ES(st.DeltaDYMax, 12, 4);
}

}  // namespace

void Set_Head_Condition_Of_Case(int32_t k) {
    auto& st = Pile_Solution_State;
    const auto& load = Solved_Cases();
    st.AxialLoadQ = load.AxialLoad(k);
    st.i_Current_Load_Type = load.i_LoadType(k);
    const double L1 = load.PileHeadLoad1(k), L2 = load.PileHeadLoad2(k);
    switch (st.i_Current_Load_Type) {
        case Head_Shear_Moment: st.VHead = L1, st.MHead = L2; break;
        case Head_Shear_Slope: st.VHead = L1, st.SHead = L2; break;
        case Head_Shear_Rotational_Stiffness: st.VHead = L1, st.RHead = L2; break;
        case Head_Deflection_Moment: st.YHead = L1, st.MHead = L2; break;
        case Head_Deflection_Slope: st.YHead = L1, st.SHead = L2; break;
        default: break;
    }
    st.VTip = 0.0;
}

int32_t Axial_Thrust_Row(double v) {
    const auto& mc = Moment_Curvature_Tables;
    const int rows = std::min(mc.NumAxialThrusts, MaxAxialThrusts);
    if (rows < 1) return 0;
    if (v <= mc.AxialThrustLoad(1)) return 1;
    int t = 1;
    for (int r = 1; r <= rows; ++r)
        if (mc.AxialThrustLoad(r) <= v) t = r;
    return t;
}

void Update_Bending_Stiffness_For_Case() {
    const auto& opt = Run_Options;
    if (opt.i_Analysis_Type < Analysis_Nonlinear_EI) return;
    double v = Pile_Solution_State.AxialLoadQ;
    if (US_Units()) v /= Lb_Per_Kip;
    const int32_t t = Axial_Thrust_Row(v);
    // Without thrust rows there are no curves: the property-table stiffness stands.
    if (t < 1) return;
    Update_Nonlinear_EI(t, v);
}

Iteration_Result Iterate_To_Convergence(const Iteration_Control& control) {
    auto& st = Pile_Solution_State;
    const auto& opt = Run_Options;
    const int32_t limit = opt.IterationsLimit;
    Iteration_Result result;
    for (int32_t j = 1; j <= limit; ++j) {
        result.pass = j;
        Node_Response.MMaxAbs = Node_Response.StressMaxAbs = Node_Response.VMaxAbs = 0.0;
        Solve_Pile_Deflections(j);
        if (Error_Raised()) {
            result.outcome = Case_Outcome::Run_Error;
            return result;
        }
        if (control.test_not_a_number && (std::isnan(Pile_Node_Data.YNode(1)) || std::isnan(st.DYMax))) {
            result.outcome = Case_Outcome::Not_A_Number;
            return result;
        }
        if (control.trace) Write_Line(Unit::Messages, Trace_Line(Unit::Messages, j, "Y(top) ="));
        st.DYMaxMin = j == 1 ? st.DYMax : std::min(st.DYMaxMin, st.DYMax);
        if (control.trace && j > limit - Reported_Last_Passes)
            result.last_passes.push_back(Trace_Line(Unit::Report, j, " Y(top) =").Str());
        if (std::abs(st.DYMax) <= opt.ConvergenceTolerance) {
            if (j > 5) {
                result.converged = true;
                // A deflection that has settled beyond the limit is no more an
                // answer than one still growing past it. At the limit itself it
                // stands, as a head deflection given up to the limit does.
                const bool beyond = std::abs(Pile_Node_Data.YNode(1)) > opt.MaxDeflectionLimit;
                if (control.limit_converged && beyond)
                    result.outcome = Case_Outcome::Deflection_Limit;
                else
                    result.outcome = control.test_stability && !Pile_Is_Stable() ? Case_Outcome::Unstable
                                                                                 : Case_Outcome::Converged;
                return result;
            }
        } else if (j > 10 && std::abs(Pile_Node_Data.YNode(1)) >= opt.MaxDeflectionLimit) {
            result.outcome = Case_Outcome::Deflection_Limit;
            return result;
        }
        // Judged on the matrix of the last pass, before the updates below
        // change the stiffness that its head rows were built from.
        if (j == limit && control.test_stability && !Pile_Is_Stable()) {
            result.outcome = Case_Outcome::Unstable;
            result.pass = limit + 1;
            return result;
        }
        if (control.soil_update)
            control.soil_update(j + 1);
        else
            Compute_PY_All_Layers(j + 1);
        if (Error_Raised()) {
            result.outcome = Case_Outcome::Run_Error;
            return result;
        }
        Update_Bending_Stiffness_For_Case();
        if (Error_Raised()) {
            result.outcome = Case_Outcome::Run_Error;
            return result;
        }
    }
    result.outcome = Case_Outcome::Passes_Exhausted;
    result.pass = (limit > 0 ? limit : 0) + 1;
    return result;
}

void Set_Up_Load_Case(int32_t k, const Trial_Set_Up& trial) {
    auto& nd = Pile_Node_Data;
    const auto& opt = Run_Options;
    const bool case_loads = trial.case_loads;
    Run_Status.i_Load_Case = k;
    Run_Status.i_Distributed_Load_Profile = case_loads && Is_True(opt.ib_UseDistributedLoadingAll) ? k : 0;
    nd.WNode.Fill(0.0);
    Set_Up_Case_Nodes(true, true);
    Assign_Nodes_To_Layers(nd.NumNodes);
    if (Is_True(opt.ib_UseLRFD)) Compute_LRFD_Nodal_Loads();

    // Every case starts without soil movement unless its options give one,
    // so an earlier case never shifts this one.
    auto& sm = Soil_Movement_Data;
    sm.Node_Soil_Movement.Fill(0.0);
    if (Is_True(opt.ib_UseSoilMovementOne) && sm.Num_Soil_Movement_Points(0) > 1)
        Assign_Soil_Movements_To_Nodes(nd.NumNodes, 0);
    if (case_loads && Is_True(opt.ib_UseSoilMovementAll) && k <= MaxLoadCases && sm.Num_Soil_Movement_Points(k) > 1)
        Assign_Soil_Movements_To_Nodes(nd.NumNodes, k);

    if (!trial.progress_line.empty())
        Write_Line(Unit::Messages, trial.progress_line);
    else
        Write_Line(Unit::Messages, Line_For(Unit::Messages).A("Computing lateral response of pile for load number ").I(k, 0));
    // The imaginary nodes above the head keep the previous case's deflections,
    // on purpose: the stiffness update below reads node 1's curvature through
    // y0, so a case of a nonlinear-stiffness run starts from the head
    // curvature the case before left. The passes of every later case, and the
    // last figures of its results, rest on that start.
    nd.YNode.Fill(0.0);
    const int n = std::min(nd.NumNodes, MaxNodes);
    if (case_loads && Is_True(opt.ib_UseLRFD))
        for (int i = 1; i <= n; ++i) nd.WNode(i) = fn_LRFD_DistLoad_at_Node(i, k);
    Set_Initial_Soil_Moduli();
    if (Error_Raised()) return;

    if (trial.head_condition)
        trial.head_condition();
    else
        Set_Pile_Head_Condition(k);
    if (opt.IterationsLimit >= 1) {
        Update_Bending_Stiffness_For_Case();
        if (Error_Raised()) return;
    }
    // A code set by the first sweep ends the run after the first pass.
    Compute_PY_All_Layers(1);
}

std::string Unstable_Thrust_Line(const std::string& lead) {
    return Line_For(Unit::Report)
        .A(lead)
        .ES(Pile_Solution_State.AxialLoadQ, 12, 4)
        .A(" ")
        .A(Trim_Right(Unit_Labels.Lbl_Force))
        .A(".")
        .Str();
}

}  // namespace torvi
