#include "engine/case_solution.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/distributed_loads.hpp"
#include "engine/fd_solution.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/head_conditions.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/newton_pass.hpp"
#include "engine/node_grid.hpp"
#include "engine/node_response.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "engine/tangent_pass.hpp"
#include "section/bending_stiffness.hpp"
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

// Of the message file's trace: what kind of pass a line is, so that a case
// that does not converge can be read from its trace alone.
enum class Pass_Kind { Ordinary, Tangent, Newton };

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

// The message file's trace line of pass j: the report's, then the kind of
// pass and, for a Newton step, the largest move its linearisation asked for
// and the share of it that its line search took (the ordinary pass after
// the step gives the line's other figures).
Out_Line Message_Trace_Line(int32_t j, Pass_Kind kind, const Newton_Steps& newton) {
    Out_Line line = Trace_Line(Unit::Messages, j, "Y(top) =");
    switch (kind) {
        case Pass_Kind::Ordinary: return line.A(", ordinary pass");
        case Pass_Kind::Tangent: return line.A(", tangent pass");
        case Pass_Kind::Newton: break;
    }
    line.A(", Newton step asking").ES(newton.Full_Step(), 12, 4).A(", taken").FW(newton.Taken(), 7, 4);
    return line;
}

// Thrust row and axial load of the bending-stiffness update, as it takes
// them; false in runs without nonlinear bending stiffness or without curves.
bool Bending_Thrust_Row(int32_t& t, double& v) {
    if (Run_Options.i_Analysis_Type < Analysis_Nonlinear_EI) return false;
    v = Pile_Solution_State.AxialLoadQ;
    if (US_Units()) v /= Lb_Per_Kip;
    t = Axial_Thrust_Row(v);
    return t >= 1;
}

// What the passes of a case carry from one to the next: the deflections, the
// stiffnesses, soil moduli and load terms of the next pass, and the work of
// the last solution that the verdicts read.
struct Pass_State {
    Pass_Deflections deflections;
    // EINode, EsNode, WNode and the recursion's terms, as Current_Node_Arrays
    // names them, over the live nodes.
    std::array<std::vector<double>, 8> arrays;
    Head_System_Data_Record head{};
};
// The arrays of nodes beside the deflections that Pass_State holds, in its
// order.
auto Current_Node_Arrays() {
    auto& nd = Pile_Node_Data;
    auto& fd = FD_Recursion_Data;
    return std::tie(nd.EINode, nd.EsNode, nd.WNode, fd.CoefYm2Node, fd.DenomNode, fd.LoadTermNode, fd.TipTermNode,
                    fd.CoefYm1Node);
}
// Over the live nodes alone: a copy of the whole maxima cost more than the
// passes of a small case, and its memory more than the run's other work.
void Keep_Pass_State(Pass_State& k) {
    k.deflections.Keep();
    const int32_t count = Live_Node_Slots();
    std::size_t i = 0;
    std::apply([&](const auto&... a) { (Keep_Leading(k.arrays[i++], a, count), ...); }, Current_Node_Arrays());
    k.head = Head_System_Data;
}
void Restore_Pass_State(const Pass_State& k) {
    k.deflections.Restore();
    std::size_t i = 0;
    std::apply([&](auto&... a) { (Restore_Leading(a, k.arrays[i++]), ...); }, Current_Node_Arrays());
    Head_System_Data = k.head;
}

// A pass state kept on demand: most cases never keep some of them.
class Kept_State {
public:
    void Keep() {
        if (!state_) state_ = std::make_unique<Pass_State>();
        Keep_Pass_State(*state_);
    }
    void Restore() const { Restore_Pass_State(*state_); }

private:
    std::unique_ptr<Pass_State> state_;
};

// The moment of every node in the balance of an ordinary pass.
void Pass_Moments(Array1<double, NodeSlots>& m) {
    const int n = std::min(Pile_Node_Data.NumNodes, MaxNodes);
    for (int i = 1; i <= n - 2; ++i) m(i) = Pile_Node_Data.EINode(i) * Signed_Curvature(i);
}

// The largest gap between the moments of a pass's balance and those of the
// curves at its curvatures (the secants the update after it left): nothing
// at the answer.
double Moment_Gap(const Array1<double, NodeSlots>& m) {
    const int n = std::min(Pile_Node_Data.NumNodes, MaxNodes);
    double gap = 0.0;
    for (int i = 1; i <= n - 2; ++i) {
        if (Section_Type_Of_Node(i) == Section_Elastic) continue;
        gap = std::max(gap, std::abs(m(i) - Pile_Node_Data.EINode(i) * Signed_Curvature(i)));
    }
    return gap;
}

// The turn of a case's passes to the tangent of the bending curves. The
// ordinary passes are left alone while they converge briskly, so that the
// answers of such cases stay as they were: a run of tangent passes starts
// only once the ordinary passes creep (each change of deflection at least
// nine tenths of the one before) within a hundred tolerances of the answer.
// A run that goes astray (deflections that are no number or pass the limit,
// moments far off the curves, or no nearer them after ten passes) is given
// up: the state before it is put back, and the next run must start nearer.
struct Tangent_Control {
    bool on = false;         // a run of tangent passes is under way
    bool judge = false;      // the next pass is an ordinary one, to judge convergence
    int32_t failures = 0;    // runs given up
    int32_t pauses = 0;      // runs paused
    int32_t passes = 0;      // tangent passes of the current run
    int32_t stale = 0;       // tangent passes since best_gap last halved
    double entry_gap = 0.0;  // Moment_Gap before the run
    double best_gap = 0.0;   // the least Moment_Gap of the run
    double dy_last = 0.0;    // DYMax of the last pass
    double dy_earlier[2]{};  // DYMax of the two passes before it, the nearer first
    double entry_dy = 0.0;   // DYMax of the pass before the run
};

// The tuning of the tangent runs. Each value keeps the answers of the cases
// whose ordinary passes converge briskly as they were:
// - no run before the sixth pass, the first whose convergence is judged:
//   the early passes still move the pile by far more than any tangent helps;
constexpr int32_t Tangent_First_Pass = 6;
// - the passes creep when each change is at least nine tenths of the one
//   before: at that rate they need over twenty passes per tenfold nearer,
//   where a brisk case gains a tenfold every few passes;
constexpr double Tangent_Creep = 0.9;
// - within a hundred tolerances of the answer: farther off, the piece of a
//   curve that holds a node may still change, and the tangent of the wrong
//   piece sends the pass astray; each run given up asks the next to start
//   ten times nearer;
constexpr double Tangent_Reach = 100.0;
constexpr double Tangent_Reach_After_Failure = 0.1;
// - a run is given up where its moments lie a hundred times farther off the
//   curves than before it, or its change of deflection grows a hundredfold:
//   a pass that only overshoots stays well within both, one running off
//   along a mode grows by far more within a few passes;
constexpr double Tangent_Gap_Blowup = 100.0;
constexpr double Tangent_Change_Blowup = 100.0;
// - ten passes to come nearer the curves than at the start, or to halve the
//   gap once more: a run on the right pieces converges as Newton's method
//   does, in a few passes, and ten without that means it is not on them;
constexpr int32_t Tangent_Window = 10;
// - three runs paused for standing still, then the ordinary passes alone:
//   a node that crosses a plateau back and forth does not settle by tangents.
constexpr int32_t Tangent_Most_Pauses = 3;

// What a measuring Newton step writes of a pass's state: the deflections
// it sets back to the iterate, and the soil moduli and load terms of its
// sweeps. It sets no bending stiffness and solves no pass, so the rest of
// a Pass_State, two thirds of it, need not be kept around it.
class Probe_Entry {
public:
    void Keep() {
        deflections_.Keep();
        moduli_.Keep();
    }
    void Restore() const {
        deflections_.Restore();
        moduli_.Restore();
    }

private:
    Pass_Deflections deflections_;
    Sweep_Moduli moduli_;
};

// A Newton step asked from the state of the pass just solved, which it
// leaves as it was: false on a run error; `step` the step's largest move.
bool Newton_Probe(const Iteration_Control& control, Newton_Steps& newton, Probe_Entry& kept, double& step) {
    kept.Keep();
    const bool solved = newton.Step(control, true);
    kept.Restore();
    step = newton.Full_Step();
    return solved;
}

// A pass stands without a confirming step where the passes close in along
// one mode: where their last three rates (ratios of successive changes of
// deflection) agree within Steady_Rates, and the distance that rate gives
// lies within a share of the tolerance. One rate alone misleads: on weak
// rock a change that fell seventeenfold in one pass (after tangent passes)
// gave 3 % of the tolerance where the step asked 44 tolerances.
constexpr double Steady_Rates = 0.02;
// The share: a tenth where the bending follows moment-curvature curves,
// whose flat tops hide modes the passes have not yet shown. Where the
// bending stiffness is fixed the soil alone is nonlinear, and the steady
// rate's distance was the step's own within 6 % on all 424 such
// confirmations (between a tenth and the whole tolerance) of the examples,
// the benchmarks and the study's piles at their sections' elastic
// stiffness: there eight tenths, under which none of those skipped would
// have denied.
constexpr double Settled_Share = 0.1, Fixed_Bending_Settled_Share = 0.8;

// Whether the passes, whose last change of deflection is dy, close in at
// one rate.
bool Steady_Rate(double dy, const Tangent_Control& c) {
    const double d1 = c.dy_last, d2 = c.dy_earlier[0], d3 = c.dy_earlier[1];
    if (!(d1 > 0.0 && d2 > 0.0 && d3 > 0.0)) return false;
    const double r1 = dy / d1, r2 = d1 / d2, r3 = d2 / d3;
    return std::abs(r1 - r2) <= Steady_Rates * r2 && std::abs(r2 - r3) <= Steady_Rates * r3;
}

// The passes at the end of a case's limit that are Newton steps when the
// ordinary passes have not converged before them; never more than half the
// limit. A case that converges before them is solved as it always was. A
// hundred: Newton steps converge in a few once near the answer, and the
// rest leave room to come near it from the state they start from; the
// ordinary passes keep the most of a limit of 500 or 1000.
constexpr int32_t Newton_Passes = 100;
// The ordinary passes before the Newton steps are as many whatever the
// limit above 500: a case solved with two limits then takes one path to its
// answer. Passes that creep on the flat top of a bending curve may come to
// either of two neighbouring equilibria, depending on where they stop.
constexpr int32_t Most_Ordinary_Passes = 400;

// Newton steps that meet the tolerance on nodes at the flat top of their
// bending curves gain only a share of the way each, so the deflections lie
// within the tolerance of the answer while the head shear, a third
// difference of them over a few nodes, may lie a percent off it. More steps
// take them to a hundredth of the advised tolerance, within the limit; where
// ten do not get there, the pass that met the tolerance stands.
constexpr int32_t Refining_Steps = 10;
constexpr double Refined_Share = 0.01;

// The last ordinary pass of a case whose later passes may be Newton steps;
// the limit itself where they may not.
int32_t Last_Ordinary_Pass(int32_t limit, const Iteration_Control& control) {
    // A soil update of the caller's own need not be a function of the
    // deflections, as the steps' residual takes it to be.
    if (limit < 2 * Tangent_Window || control.soil_update || !Newton_Steps_Apply()) return limit;
    return std::min(std::max(limit - Newton_Passes, limit / 2), Most_Ordinary_Passes);
}

// After ordinary pass j, before its updates: whether a run starts after them.
bool Tangent_Run_Due(int32_t j, const Tangent_Control& c) {
    const double dy = std::abs(Pile_Solution_State.DYMax);
    const double reach = Tangent_Reach * Path_Tolerance() *
                         std::pow(Tangent_Reach_After_Failure, c.failures);
    return !c.on && c.pauses < Tangent_Most_Pauses && j >= Tangent_First_Pass && c.dy_last > 0.0 && dy < c.dy_last &&
           dy >= Tangent_Creep * c.dy_last && dy <= reach;
}

// The p-y and bending-stiffness updates after pass j; false on a run error.
// With `pieces` the stiffness lookups keep the pieces of the curves they take,
// which a tangent pass after the updates solves on. With `swept`, the soil
// moduli in place are already those of a sweep at these deflections.
bool Update_After_Pass(int32_t j, const Iteration_Control& control, bool pieces, bool swept = false) {
    if (control.soil_update)
        control.soil_update(j + 1);
    else if (!swept || j + 1 == 1)
        Compute_PY_All_Layers(j + 1);
    if (Error_Raised()) return false;
    PY_Depth_Work.Keep_EI_Pieces = pieces;
    Update_Bending_Stiffness_For_Case();
    PY_Depth_Work.Keep_EI_Pieces = false;
    return !Error_Raised();
}

// The sweep of the updates at the current deflections, for the Newton step
// from them; not under the caller's own soil update, which need not be a
// function of the deflections.
void Note_Sweep(const Iteration_Control& control, Newton_Steps& newton) {
    if (!control.soil_update) newton.Note_Sweep_At_Deflections();
}

// The Newton step of pass j from the iterate, with the secants and the
// p-y and stiffness updates at its new iterate that the pass after it
// solves on; false on a run error.
bool Newton_Step_And_Updates(int32_t j, const Iteration_Control& control, Newton_Steps& newton) {
    if (!newton.Step(control)) return false;
    newton.Set_Secants();
    if (!Update_After_Pass(j - 1, control, false, newton.Swept_At_Iterate())) return false;
    if (j > 1) Note_Sweep(control, newton);
    return true;
}

// Tangent pass j of the run under way, its updates included. False when it
// was not solved (no node takes a tangent) or was given up, the state then
// as before the run (ENTRY); `error` on a run error.
bool Tangent_Pass(int32_t j, const Iteration_Control& control, Tangent_Control& c, const Kept_State& entry,
                  Array1<double, NodeSlots>& moments, bool& error) {
    int32_t t = 0;
    double v = 0.0;
    if (!Bending_Thrust_Row(t, v) || !Solve_Tangent_Pass(j, t, v, moments)) return false;
    if (Error_Raised()) {
        error = true;
        return false;
    }
    const auto& opt = Run_Options;
    const double y1 = Pile_Node_Data.YNode(1);
    // A head deflection that is given cannot show a run going astray; the
    // change of the deflections can.
    const double dy = std::abs(Pile_Solution_State.DYMax);
    bool kept = std::isfinite(y1) && std::isfinite(dy) && std::abs(y1) < opt.MaxDeflectionLimit &&
                dy <= Tangent_Change_Blowup * std::max(c.entry_dy, Path_Tolerance());
    if (kept) {
        if (!Update_After_Pass(j, control, true)) {
            error = true;
            return false;
        }
        const double gap = Moment_Gap(moments);
        ++c.passes;
        kept = gap <= Tangent_Gap_Blowup * c.entry_gap && (c.passes < Tangent_Window || gap < c.entry_gap);
        c.stale = c.passes == 1 || gap < 0.5 * c.best_gap ? 0 : c.stale + 1;
        c.best_gap = c.passes == 1 ? gap : std::min(c.best_gap, gap);
    }
    if (!kept) {
        entry.Restore();
        c.on = false;
        ++c.failures;
        return false;
    }
    // A run whose moments come no nearer the curves stands still on nodes
    // that keep their secant (a plateau the moment crosses): the ordinary
    // passes do the same for less, until the passes creep again.
    if (c.stale >= Tangent_Window) {
        c.on = false;
        ++c.pauses;
    }
    return true;
}

}  // namespace

void Set_Head_Condition_Of_Case(int32_t k) {
    auto& st = Pile_Solution_State;
    const auto& load = Solved_Cases();
    st.AxialLoadQ = load.AxialLoad(k);
    st.i_Current_Load_Type = load.i_LoadType(k);
    if (Is_Pile_Head_Condition(st.i_Current_Load_Type)) {
        auto held = [](Head_Value v) -> double& {
            auto& head = Pile_Solution_State;
            switch (v) {
                case Head_Value::Shear: return head.VHead;
                case Head_Value::Deflection: return head.YHead;
                case Head_Value::Moment: return head.MHead;
                case Head_Value::Slope: return head.SHead;
                default: return head.RHead;
            }
        };
        const Head_Condition_Values values = Head_Values_Of_Condition(st.i_Current_Load_Type);
        held(values.first) = load.PileHeadLoad1(k);
        held(values.second) = load.PileHeadLoad2(k);
    }
    st.VTip = 0.0;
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

namespace {

// The one test of convergence, which every route of a case ends on: the last
// pass moved the pile by no more than t, and a Newton step from where it
// ended would not move it by more either. `step` is that step's largest
// move: the step taken, where the pass judged one, or a step asked from it.
bool Within(double t, double step) { return std::abs(Pile_Solution_State.DYMax) <= t && step <= t; }

// The passes of one case to its answer. Its state lives here, one per case,
// so that a case may be solved inside another's passes.
class Case_Passes {
public:
    explicit Case_Passes(const Iteration_Control& control);
    Iteration_Result Run();

private:
    // How a run of passes ended.
    enum class End {
        Met,               // its last pass changed the pile by no more than the tolerance
        Advised_Met,       // an ordinary pass met the advised tolerance, not the tighter one asked
        Out,               // the passes it was given are spent
        Deflection_Limit,  // the head went past the deflection limit
        Not_A_Number,      // a deflection is no number
        Unstable,          // the last pass of the limit leaves the pile unstable
        Error              // a run error
    };

    // The methods.
    End Ordinary_Passes();
    End Newton_Steps_To(int32_t last);
    // The routes from one method to the next.
    bool Path_Steps();
    Iteration_Result Confirmed_Or_Polished();
    Iteration_Result Retaken_Or_Exhausted();
    Iteration_Result Steps_From_Equilibrium();
    // The parts of a pass.
    void Begin_Pass();
    bool Not_A_Number() const;
    bool Past_Deflection_Limit() const;
    bool Unstable_At_Limit() const;
    void Note_Pass(Pass_Kind kind);
    void Note_Change(bool tangent);
    void Start_Tangent_Run();
    // The answers.
    bool Refine();
    bool Step_Confirms(bool& error);
    bool Probe_Confirms(bool& error);
    void Verdict();
    void Back_To_Converged_Pass();
    void Turn_To_Path();
    void Leave_Path();
    void Retake_As_Newton_Steps();
    Iteration_Result Steps_Ran_Off();
    Iteration_Result Converged();
    Iteration_Result Stopped(End end);
    Iteration_Result Exhausted();
    Iteration_Result Run_Error();
    void Flush();

    const Iteration_Control& control_;
    const int32_t limit_;
    const bool curves_;
    // The passes after the last ordinary pass are solved twice at most:
    // ordinary passes first, and only when they run out, Newton steps from
    // the state after the last ordinary pass. A case that converges with the
    // ordinary passes keeps every digit; the trace of the passes taken back
    // is not written.
    const int32_t last_ordinary_;
    // Passes from nothing are judged after the fifth: the first ones still
    // move the pile by far more than their change tells.
    const int32_t first_judged_;
    // The ordinary pass that met the tolerance but that a Newton step from
    // it did not confirm, the answer should the steps after it come to
    // nothing.
    int32_t converged_pass_ = 0;
    // A tolerance tighter than the advised one turns to Newton steps at the
    // first ordinary pass that meets the advised one and not its own
    // (path_pass_), once; steps that do not converge within Newton_Passes
    // are taken again as the ordinary passes they replaced.
    const double path_tolerance_;
    const double tolerance_;  // the tolerance these passes meet
    const bool path_turn_;
    bool path_tried_ = false;
    int32_t path_pass_ = 0;
    // The pass under way: the methods' index and the count of passes, which
    // the routes set back to the pass they return to.
    int32_t pass_ = 0;
    Tangent_Control path_tangents_;
    double path_dy_min_ = 0.0;
    std::size_t path_last_passes_ = 0;

    Iteration_Result result_;
    Tangent_Control tangents_;
    Array1<double, NodeSlots> moments_;
    Newton_Steps newton_;
    std::vector<std::string> pending_;
    // The state before the tangent run under way, put back when it is given
    // up; kept whenever a run starts, before it is read.
    Kept_State tangent_entry_;
    // The state after the last ordinary pass, from which the Newton steps
    // start when the ordinary passes after it run out.
    Kept_State newton_entry_;
    // The state after the ordinary pass from which a tolerance tighter than
    // the advised one turned to Newton steps, put back when they come to
    // nothing.
    Kept_State path_entry_;
    // The state of the ordinary pass that converged_pass_ names.
    Kept_State converged_entry_;
    // The state of the pass whose Newton step met the tolerance, kept while
    // the steps after it refine it.
    Kept_State refine_entry_;
    // The state a confirming step is measured from and put back to.
    Probe_Entry confirm_entry_;
    // The state after the ordinary passes that ran out, and their report
    // lines: the verdict should the Newton steps taken again after them run
    // off past the deflection limit.
    Kept_State exhausted_entry_;
    std::vector<std::string> exhausted_last_passes_;
};

bool Has_Bending_Curves() {
    int32_t t = 0;
    double v = 0.0;
    return Bending_Thrust_Row(t, v);
}

int32_t Passes_Limit(const Iteration_Control& control) {
    const int32_t limit = Run_Options.IterationsLimit;
    return control.most_passes > 0 ? std::min(limit, control.most_passes) : limit;
}

Case_Passes::Case_Passes(const Iteration_Control& control)
    : control_(control),
      limit_(Passes_Limit(control)),
      curves_(Has_Bending_Curves()),
      last_ordinary_(Last_Ordinary_Pass(limit_, control)),
      first_judged_(control.from_equilibrium ? 0 : 5),
      path_tolerance_(Path_Tolerance()),
      tolerance_(Passes_Tolerance(control)),
      path_turn_(tolerance_ < path_tolerance_ && last_ordinary_ < limit_) {}

// The methods of a case, in their order; each route ends on the test of
// Within, and where a method comes to nothing, the verdict of the one
// before it stands.
Iteration_Result Case_Passes::Run() {
    // A case that starts from an equilibrium (a pushover's piece) is Newton
    // steps alone.
    if (control_.from_equilibrium) return Steps_From_Equilibrium();
    // 1. Ordinary passes, on the secant stiffness of the soil and the
    //    bending; in a pushover, with runs of tangent passes where they
    //    creep.
    End end = Ordinary_Passes();
    // 2. A tolerance tighter than the advised one: Newton steps from the
    //    first pass that meets the advised one; where they come to nothing,
    //    the ordinary passes go on from that pass.
    if (end == End::Advised_Met) {
        if (Path_Steps()) return result_;
        end = Ordinary_Passes();
    }
    switch (end) {
        // 3. A pass that met the tolerance, confirmed by a Newton step from
        //    it, or Newton steps from it, the pass standing should they come
        //    to nothing.
        case End::Met: return Confirmed_Or_Polished();
        // 4. Ordinary passes that ran out: Newton steps from the last
        //    ordinary pass, the passes' verdict standing should they run off.
        case End::Out: return Retaken_Or_Exhausted();
        default: return Stopped(end);
    }
}

// Ordinary passes from the pass after pass_: a tangent pass, or an ordinary
// pass and the p-y and stiffness updates for the pass after it.
Case_Passes::End Case_Passes::Ordinary_Passes() {
    for (++pass_; pass_ <= limit_; ++pass_) {
        Begin_Pass();
        // The last pass stays an ordinary one: the verdict of a case whose
        // passes run out is judged on it.
        bool tangent = false;
        if (tangents_.on && !tangents_.judge && pass_ < limit_) {
            bool error = false;
            tangent = Tangent_Pass(pass_, control_, tangents_, tangent_entry_, moments_, error);
            if (error) return End::Error;
        }
        bool run_due = false;
        if (!tangent) {
            Solve_Pile_Deflections(pass_);
            run_due = curves_ && control_.tangent_runs && Tangent_Run_Due(pass_, tangents_);
            if (run_due) Pass_Moments(moments_);
        }
        if (Error_Raised()) return End::Error;
        if (Not_A_Number()) return End::Not_A_Number;
        Note_Pass(tangent ? Pass_Kind::Tangent : Pass_Kind::Ordinary);
        const double dy = std::abs(Pile_Solution_State.DYMax);
        // A tangent pass is no pass of the secant stiffness that the results
        // are given with: an ordinary pass after it judges convergence.
        if (!tangent && dy <= tolerance_) {
            if (pass_ > first_judged_) return End::Met;
        } else if (!tangent && Past_Deflection_Limit()) {
            return End::Deflection_Limit;
        }
        const bool advised_met = path_turn_ && !path_tried_ && !tangent && pass_ > 5 && dy <= path_tolerance_ &&
                                 dy > tolerance_ && pass_ < last_ordinary_;
        if (Unstable_At_Limit()) return End::Unstable;
        if (!tangent) {
            // A tangent pass may follow only a pass after which a run is due
            // or one during a run.
            if (!Update_After_Pass(pass_, control_, run_due || tangents_.on)) return End::Error;
            if (run_due) Start_Tangent_Run();
        }
        Note_Change(tangent);
        if (pass_ == last_ordinary_ && last_ordinary_ < limit_) newton_entry_.Keep();
        if (advised_met) return End::Advised_Met;
    }
    return End::Out;
}

// Newton steps from the pass after pass_ up to pass `last`: each a step, the
// updates at its iterate and the ordinary pass from it that judges it. Steps
// that meet the tolerance are refined before they end.
Case_Passes::End Case_Passes::Newton_Steps_To(int32_t last) {
    for (++pass_; pass_ <= last; ++pass_) {
        Begin_Pass();
        if (!Newton_Step_And_Updates(pass_, control_, newton_)) return End::Error;
        Solve_Pile_Deflections(pass_);
        if (Error_Raised()) return End::Error;
        if (Not_A_Number()) return End::Not_A_Number;
        Note_Pass(Pass_Kind::Newton);
        // The step that led here must itself be within the tolerance.
        if (std::abs(Pile_Solution_State.DYMax) <= tolerance_) {
            if (pass_ > first_judged_ && Within(tolerance_, newton_.Full_Step()))
                return Refine() ? End::Met : End::Error;
        } else if (Past_Deflection_Limit()) {
            return End::Deflection_Limit;
        }
        if (Unstable_At_Limit()) return End::Unstable;
        // A step that went nowhere leaves the pass from its iterate to carry
        // the case on, as the ordinary passes would.
        if (!newton_.Stalled()) newton_.Restore_Iterate();
        Note_Change(false);
    }
    return End::Out;
}

// Newton steps to the tolerance of the input from the pass that met the
// advised one; true where they end the case, else the state is that pass's
// again. Steps that converge end it with their verdict: they lie within the
// advised tolerance of the passes, which would come to the same.
bool Case_Passes::Path_Steps() {
    Turn_To_Path();
    const End end = Newton_Steps_To(std::min(path_pass_ + Newton_Passes, limit_));
    if (end == End::Error) {
        Run_Error();
        return true;
    }
    if (end == End::Met) {
        Converged();
        return true;
    }
    Leave_Path();
    return false;
}

// An ordinary pass that met the tolerance, confirmed by a Newton step from
// it or polished by the steps that follow.
Iteration_Result Case_Passes::Confirmed_Or_Polished() {
    bool error = false;
    const bool confirmed = Step_Confirms(error);
    if (error) return Run_Error();
    if (confirmed) return Converged();
    // A pass after the last ordinary one stands in for the Newton steps from
    // it, which a tighter tolerance whose passes run out takes: they are
    // taken here too, with this pass the answer should they come to nothing.
    const bool retake = pass_ > last_ordinary_ && last_ordinary_ < limit_;
    if (retake) Flush();
    if (control_.trace) {
        Out_Line line = Line_For(Unit::Messages)
                            .A("Iteration ")
                            .I(pass_, 0)
                            .A(" met the tolerance, but a Newton step from it asks")
                            .ES(newton_.Full_Step(), 12, 4);
        if (retake)
            line.A(": Newton steps follow from iteration ").I(last_ordinary_, 0).A(".");
        else
            line.A(": Newton steps follow.");
        Write_Line(Unit::Messages, line);
    }
    converged_entry_.Keep();
    converged_pass_ = pass_;
    tangents_ = Tangent_Control{};
    if (retake) {
        newton_entry_.Restore();
        Note_Sweep(control_, newton_);
        result_.last_passes.clear();
        pass_ = last_ordinary_;
    }
    const End end = Newton_Steps_To(limit_);
    if (end == End::Error) return Run_Error();
    if (end == End::Met) Verdict();
    // Newton steps may also settle on an equilibrium the pile cannot keep,
    // or one beyond the limit, near one it can, or on none: the ordinary
    // pass that met the tolerance then stands.
    if (end != End::Met || result_.outcome != Case_Outcome::Converged) {
        Back_To_Converged_Pass();
        Verdict();
    }
    Flush();
    return result_;
}

// Where the ordinary passes run out and Newton steps apply, the passes after
// the last ordinary one are taken again as Newton steps from it.
Iteration_Result Case_Passes::Retaken_Or_Exhausted() {
    if (last_ordinary_ >= limit_) return Exhausted();
    Retake_As_Newton_Steps();
    switch (const End end = Newton_Steps_To(limit_)) {
        case End::Met: return Converged();
        case End::Out: return Exhausted();
        case End::Deflection_Limit:
        case End::Not_A_Number: return Steps_Ran_Off();
        default: return Stopped(end);
    }
}

Iteration_Result Case_Passes::Steps_From_Equilibrium() {
    switch (const End end = Newton_Steps_To(limit_)) {
        case End::Met: return Converged();
        case End::Out: return Exhausted();
        default: return Stopped(end);
    }
}

void Case_Passes::Begin_Pass() {
    result_.pass = pass_;
    Node_Response.MMaxAbs = Node_Response.StressMaxAbs = Node_Response.VMaxAbs = 0.0;
}

bool Case_Passes::Not_A_Number() const {
    return control_.test_not_a_number &&
           (std::isnan(Pile_Node_Data.YNode(1)) || std::isnan(Pile_Solution_State.DYMax));
}

bool Case_Passes::Past_Deflection_Limit() const {
    return pass_ > 10 && std::abs(Pile_Node_Data.YNode(1)) >= Run_Options.MaxDeflectionLimit;
}

// Judged on the matrix of the last pass, before the updates after it change
// the stiffness that its head rows were built from. Not where Newton steps
// may follow: the secants of passes that have not converged tell nothing of
// the pile's stability, and the steps' own verdict is the one that counts.
bool Case_Passes::Unstable_At_Limit() const {
    return pass_ == limit_ && control_.test_stability && last_ordinary_ >= limit_ && !Pile_Is_Stable();
}

// The trace of the pass just solved, its least change so far and its report
// line should it be among the last of the limit.
void Case_Passes::Note_Pass(Pass_Kind kind) {
    auto& st = Pile_Solution_State;
    if (control_.trace) {
        const Out_Line line = Message_Trace_Line(pass_, kind, newton_);
        if (kind != Pass_Kind::Newton && pass_ > last_ordinary_)
            pending_.push_back(line.Str());
        else
            Write_Line(Unit::Messages, line);
    }
    st.DYMaxMin = pass_ == 1 ? st.DYMax : std::min(st.DYMaxMin, st.DYMax);
    if (control_.trace && pass_ > limit_ - Reported_Last_Passes)
        result_.last_passes.push_back(Trace_Line(Unit::Report, pass_, " Y(top) =").Str());
}

// The changes of deflection the tangent runs and the steady rate read.
void Case_Passes::Note_Change(bool tangent) {
    const double dy = std::abs(Pile_Solution_State.DYMax);
    tangents_.judge = tangent && dy <= path_tolerance_;
    tangents_.dy_earlier[1] = tangents_.dy_earlier[0];
    tangents_.dy_earlier[0] = tangents_.dy_last;
    tangents_.dy_last = dy;
}

void Case_Passes::Start_Tangent_Run() {
    tangents_.on = true;
    tangents_.passes = 0;
    tangents_.entry_gap = Moment_Gap(moments_);
    tangents_.entry_dy = std::abs(Pile_Solution_State.DYMax);
    tangent_entry_.Keep();
}

// Whether the pass that met the tolerance stands without more steps: where
// the passes close in at a steady rate r, the answer lies some dy r / (1 -
// r) away (a pass that changed nothing lies at it); elsewhere a Newton step
// from it asks no more than the tolerance. A step that cannot be solved
// confirms nothing and denies nothing: the passes' own verdict stands.
bool Case_Passes::Step_Confirms(bool& error) {
    const double dy = std::abs(Pile_Solution_State.DYMax), before = tangents_.dy_last;
    const double rate = before > 0.0 ? dy / before : 1.0;
    const double distance = rate < 1.0 ? dy * rate / (1.0 - rate) : HUGE_VAL;
    const double share = curves_ ? Settled_Share : Fixed_Bending_Settled_Share;
    const bool near = dy == 0.0 || (Steady_Rate(dy, tangents_) && distance <= share * tolerance_);
    if (near || pass_ >= limit_ || last_ordinary_ >= limit_) return true;
    const bool confirmed = Probe_Confirms(error);
    return confirmed || error;
}

// Whether a Newton step asked from the pass just solved, and not taken,
// lies within the tolerance; a step of no number denies nothing. `error` on
// a run error.
bool Case_Passes::Probe_Confirms(bool& error) {
    double step = 0.0;
    error = !Newton_Probe(control_, newton_, confirm_entry_, step);
    return !error && Within(tolerance_, std::isfinite(step) ? step : 0.0);
}

// Refines Newton steps that met the tolerance at the pass under way, which
// becomes the pass of the answer; false on a run error.
bool Case_Passes::Refine() {
    const double target = std::min(tolerance_, Refined_Share * path_tolerance_);
    auto met = [&] { return Within(target, newton_.Full_Step()); };
    if (met()) return true;
    refine_entry_.Keep();
    const int32_t kept_pass = pass_;
    std::vector<std::string> lines;
    // The first step that met the mark, should none after it be confirmed.
    Kept_State first_met;
    int32_t first_met_pass = 0;
    std::size_t first_met_lines = 0;
    for (const int32_t last = std::min(limit_, pass_ + Refining_Steps); pass_ < last;) {
        if (!newton_.Stalled()) newton_.Restore_Iterate();
        ++pass_;
        if (!Newton_Step_And_Updates(pass_, control_, newton_)) return false;
        Solve_Pile_Deflections(pass_);
        if (Error_Raised()) return false;
        if (!std::isfinite(Pile_Node_Data.YNode(1)) || !std::isfinite(Pile_Solution_State.DYMax)) break;
        if (control_.trace) lines.push_back(Message_Trace_Line(pass_, Pass_Kind::Newton, newton_).Str());
        if (!met()) continue;
        // A step that met the mark may have carried a node onto the flat
        // piece of its curve, where the pass that judges it barely moves:
        // the step asked from where it ended must be within the tolerance
        // too, or it is taken next.
        bool error = false;
        const bool confirmed = Probe_Confirms(error);
        if (error) return false;
        if (confirmed) {
            for (const std::string& line : lines) Write_Line(Unit::Messages, line);
            result_.pass = pass_;
            return true;
        }
        if (first_met_pass == 0) {
            first_met.Keep();
            first_met_pass = pass_;
            first_met_lines = lines.size();
        }
    }
    if (first_met_pass > 0) {
        first_met.Restore();
        for (std::size_t k = 0; k < first_met_lines; ++k) Write_Line(Unit::Messages, lines[k]);
        pass_ = result_.pass = first_met_pass;
        return true;
    }
    refine_entry_.Restore();
    pass_ = result_.pass = kept_pass;
    return true;
}

// The verdict on passes that met the tolerance.
void Case_Passes::Verdict() {
    result_.converged = true;
    // A deflection that has settled beyond the limit is no more an answer
    // than one still growing past it. At the limit itself it stands, as a
    // head deflection given up to the limit does.
    const bool beyond = std::abs(Pile_Node_Data.YNode(1)) > Run_Options.MaxDeflectionLimit;
    if (control_.limit_converged && beyond)
        result_.outcome = Case_Outcome::Deflection_Limit;
    else
        result_.outcome = control_.test_stability && !Pile_Is_Stable() ? Case_Outcome::Unstable
                                                                        : Case_Outcome::Converged;
}

// Back to the ordinary pass that met the tolerance, saying so in the trace.
void Case_Passes::Back_To_Converged_Pass() {
    converged_entry_.Restore();
    result_.pass = converged_pass_;
    if (control_.trace)
        Write_Line(Unit::Messages, Line_For(Unit::Messages)
                                       .A("The Newton steps after iteration ")
                                       .I(converged_pass_, 0)
                                       .A(" settled on no answer the pile can keep within its limits: iteration ")
                                       .I(converged_pass_, 0)
                                       .A(" stands."));
}

void Case_Passes::Turn_To_Path() {
    if (control_.trace)
        Write_Line(Unit::Messages, Line_For(Unit::Messages)
                                       .A("Iteration ")
                                       .I(pass_, 0)
                                       .A(" met the advised tolerance: Newton steps follow to the tolerance of the input."));
    path_entry_.Keep();
    Note_Sweep(control_, newton_);
    path_tangents_ = tangents_;
    path_dy_min_ = Pile_Solution_State.DYMaxMin;
    path_last_passes_ = result_.last_passes.size();
    path_pass_ = pass_;
    path_tried_ = true;
    tangents_ = Tangent_Control{};
}

// Back to the state after path_pass_, its passes after it to be taken again.
void Case_Passes::Leave_Path() {
    path_entry_.Restore();
    if (control_.trace)
        Write_Line(Unit::Messages, Line_For(Unit::Messages)
                                       .A("The Newton steps after iteration ")
                                       .I(path_pass_, 0)
                                       .A(" did not converge: the iterations after it are taken again as ordinary passes."));
    // A verdict on the steps given up is none on the passes.
    result_.converged = false;
    result_.outcome = Case_Outcome::Passes_Exhausted;
    tangents_ = path_tangents_;
    Pile_Solution_State.DYMaxMin = path_dy_min_;
    result_.last_passes.resize(path_last_passes_);
    pass_ = path_pass_;
}

void Case_Passes::Retake_As_Newton_Steps() {
    if (control_.trace)
        Write_Line(Unit::Messages, Line_For(Unit::Messages)
                                       .A("Iterations ")
                                       .I(last_ordinary_ + 1, 0)
                                       .A(" to ")
                                       .I(limit_, 0)
                                       .A(" did not converge: they are taken again as Newton steps from iteration ")
                                       .I(last_ordinary_, 0)
                                       .A("."));
    exhausted_entry_.Keep();
    exhausted_last_passes_ = result_.last_passes;
    newton_entry_.Restore();
    Note_Sweep(control_, newton_);
    tangents_ = Tangent_Control{};
    pending_.clear();
    result_.last_passes.clear();
    pass_ = last_ordinary_;
}

// Newton steps taken again after ordinary passes that ran out, which ran
// off past the deflection limit or to no number: a failure of the steps,
// not a pile that cannot carry its load (the passes stayed within the
// limit). The ordinary passes' verdict stands, as it did before the steps:
// they did not converge. A case at 99 % of a fixed head's largest pushover
// shear once ended as a deflection of 2.5E+05 m.
Iteration_Result Case_Passes::Steps_Ran_Off() {
    exhausted_entry_.Restore();
    result_.last_passes = exhausted_last_passes_;
    if (control_.trace)
        Write_Line(Unit::Messages, Line_For(Unit::Messages)
                                       .A("The Newton steps from iteration ")
                                       .I(last_ordinary_, 0)
                                       .A(" ran off past the deflection limit or to no number: iterations ")
                                       .I(last_ordinary_ + 1, 0)
                                       .A(" to ")
                                       .I(limit_, 0)
                                       .A(" stand, and did not converge."));
    return Exhausted();
}

Iteration_Result Case_Passes::Converged() {
    Verdict();
    Flush();
    return result_;
}

// Passes that stop short of the tolerance, for the reason `end` gives.
Iteration_Result Case_Passes::Stopped(End end) {
    switch (end) {
        case End::Deflection_Limit: result_.outcome = Case_Outcome::Deflection_Limit; break;
        case End::Not_A_Number: result_.outcome = Case_Outcome::Not_A_Number; break;
        case End::Unstable:
            result_.outcome = Case_Outcome::Unstable;
            result_.pass = limit_ + 1;
            break;
        default: return Run_Error();
    }
    Flush();
    return result_;
}

Iteration_Result Case_Passes::Exhausted() {
    result_.pass = (limit_ > 0 ? limit_ : 0) + 1;
    result_.outcome = Case_Outcome::Passes_Exhausted;
    Flush();
    return result_;
}

Iteration_Result Case_Passes::Run_Error() {
    result_.outcome = Case_Outcome::Run_Error;
    Flush();
    return result_;
}

void Case_Passes::Flush() {
    for (const std::string& line : pending_) Write_Line(Unit::Messages, line);
    pending_.clear();
}

}  // namespace

Iteration_Result Iterate_To_Convergence(const Iteration_Control& control) { return Case_Passes(control).Run(); }

std::string Stop_Reason(const Iteration_Result& r, const std::string& what) {
    switch (r.outcome) {
        case Case_Outcome::Passes_Exhausted:
            return what + " did not converge within the limit of " + std::to_string(Run_Options.IterationsLimit) +
                   " iterations";
        case Case_Outcome::Deflection_Limit:
            return "the pile-head deflection of " + what + " reached the excess deflection limit";
        case Case_Outcome::Unstable: return "the pile is unstable under the axial thrust of " + what;
        case Case_Outcome::Not_A_Number: return "the deflections of " + what + " are not numbers";
        case Case_Outcome::Run_Error:
        case Case_Outcome::Converged: break;
    }
    return "the runtime error reported above";
}

void Trace_Case_Converged(const std::string& what, bool last, const std::string& note) {
    Write_Line(Unit::Messages, "");
    Write_Line(Unit::Messages, "The convergence criteria have been met for " + what);
    if (!note.empty()) Write_Line(Unit::Messages, note);
    Write_Line(Unit::Messages, "");
    Write_Line(Unit::Messages, "Completed analysis of " + what);
    if (!last) Write_Line(Unit::Messages, "");
}

void Trace_Series_Stop(const std::string& stopped, const std::string& reason) {
    Write_Line(Unit::Messages, "");
    Write_Line(Unit::Messages, stopped + ": " + reason + ".");
}

std::string Trace_Stop_Reason(const Iteration_Result& r, const std::string& what) {
    // The block of a run error may stand in the report alone.
    if (r.outcome == Case_Outcome::Run_Error) return "the runtime error named in the report";
    return Stop_Reason(r, what);
}

void Set_Up_Load_Case(int32_t k, const Trial_Set_Up& trial) {
    auto& nd = Pile_Node_Data;
    const auto& opt = Run_Options;
    const bool case_loads = trial.case_loads;
    Run_Status.i_Load_Case = k;
    Run_Status.i_Distributed_Load_Profile = case_loads && Is_True(opt.ib_UseDistributedLoadingAll) ? k : 0;
    nd.WNode.Fill(0.0);
    // Blank but where a case loads them: zeroed in place, these arrays would
    // be made resident in every run.
    Zero_Where_Written(&nd.DistLoadNode, sizeof nd.DistLoadNode);
    Set_Up_Case_Nodes(true, true);
    Assign_Nodes_To_Layers(nd.NumNodes);
    if (Is_True(opt.ib_UseLRFD)) Compute_LRFD_Nodal_Loads();

    // Every case starts without soil movement unless its options give one,
    // so an earlier case never shifts this one.
    auto& sm = Soil_Movement_Data;
    static_assert(False_Value == 0);
    Zero_Where_Written(&sm.Node_Soil_Movement, sizeof sm.Node_Soil_Movement);
    Zero_Where_Written(&sm.Node_Movement_Loaded, sizeof sm.Node_Movement_Loaded);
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
        for (int i = 1; i <= n; ++i) {
            nd.DistLoadNode(i) = fn_LRFD_DistLoad_at_Node(i, k);
            nd.WNode(i) = nd.DistLoadNode(i);
        }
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
