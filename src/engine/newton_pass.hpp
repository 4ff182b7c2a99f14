#pragma once
// Newton steps on the whole beam-column system.
//
// The ordinary pass solves with the secant stiffness of every node and the
// secant soil modulus of the pass before: a fixed-point iteration, which on a
// flat piece of a moment-curvature curve moves the curvature by only the
// fraction tangent / secant of the way to the answer, and which may cycle
// between the pieces of a curve. A Newton step instead solves the
// linearisation of the residual of the finite-difference equations,
//     R(y) = the rows of the pass with M_i = M(phi_i) and p_i = p(y_i),
// a function of the deflections alone: every node's moment from its
// moment-curvature law at its curvature phi_i = y'' (the curve of its
// section and axial thrust as the stiffness update reads it; min(EI phi, Mp)
// for an elastic-plastic section; EI phi for an elastic one) and every
// node's soil reaction from its p-y curve at its deflection. The tangents are
// dM/dphi of the curve's piece and dp/dy by a difference of two p-y sweeps;
// a bending tangent below a small floor (a flat top, past the last point) is
// raised to the floor; a soil tangent on a plateau is nothing, and one on a
// falling branch its own (as nothing in a pushover, or where the step would
// not descend). The line search follows the slope of
// the pile's energy along the step (the node rows are its gradient); a step
// that does not descend it under an axial load is taken again without the
// thrust's part of the tangent, and where even that fails the norm of the
// scaled residual judges halvings of the step.
//
// Convergence is judged as before, on an ordinary pass from the Newton
// iterate: its secants are those of the curves at the iterate, so at the
// answer the pass stands still.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/iteration_control.hpp"

namespace torvi {

// Whether Newton steps can solve the current case: a head condition the
// pass knows, no tip-shear curve (its shear is lagged by the pass), and a
// grid of at least five nodes.
bool Newton_Steps_Apply();

// How the path of a case's equilibria, followed in its given head
// deflection from a known equilibrium, ended.
enum class Path_End {
    Reached,  // an equilibrium at the target deflection, within the tolerance
    Turned,   // the head deflection rose to a largest value short of the target, then fell
              // back from it
    Lost,     // neither, within the points and the shortest arc allowed, or not followed
};
struct Path_Result {
    Path_End end = Path_End::Lost;
    double farthest = 0.0;  // the largest head deflection of an equilibrium found
    int32_t points = 0;     // equilibria found along the path
};

// The deflection unknowns of the pile as they stand (y-1, y0, y1 .. yn),
// and set back from such a vector of the same pile.
std::vector<double> Pile_Deflections();
void Set_Pile_Deflections(const std::vector<double>& u);

// The soil moduli and load terms of the nodes as a sweep left them, kept
// aside and put back: what a sweep writes.
class Sweep_Moduli {
public:
    void Keep();
    void Restore() const;

private:
    std::vector<double> es_, w_;
};

// The moment-curvature laws of a case (the thrust row and its interpolation).
struct Case_Laws;

class Newton_Steps {
public:
    // Follows the equilibria of the set-up case whose head deflection is
    // given (Pile_Solution_State.YHead, the target) from `start`, an
    // equilibrium at head deflection `from`, by arc-length continuation on
    // the tangent of the whole system with the head deflection as one more
    // unknown. Under a thrust, the path may turn back before the target: no
    // equilibrium on it lies at the target, whatever the passes do. The
    // head deflection is left as the target, the deflections at the last
    // point found: where the path reaches the target, an equilibrium there,
    // from which Newton steps at the target converge on the path. Not
    // followed where Newton steps do not apply. With `through_arc` above
    // nothing, the path is followed on through its turns, back and forth,
    // to where it comes back to the target (Reached), in arcs up to that
    // long (or the distance from `from` to the target, where longer).
    Path_Result Follow_Path(const Iteration_Control& control, const std::vector<double>& start, double from,
                            double through_arc = 0.0);

    // The rate du/dy at which the equilibria of the set-up case move with its
    // given head deflection y, at the equilibrium u: the tangent of their
    // path, from the linearisation of the whole system. False where it
    // cannot be solved (or on a run error) or Newton steps do not apply.
    bool Rate(const Iteration_Control& control, const std::vector<double>& u, double y, std::vector<double>& rate);

    // One Newton step with its line search from the current deflections,
    // which it moves to the new iterate. False on a run error. With
    // `measure_only` the step is only solved, for Full_Step: no trial point
    // is evaluated and the deflections stay as they were.
    bool Step(const Iteration_Control& control, bool measure_only = false);
    // The secant stiffness of the laws at the current iterate, for the
    // ordinary pass that judges it.
    void Set_Secants();
    // The deflections of the last iterate back, after the judging pass.
    void Restore_Iterate();
    // The soil moduli and load terms of the sweep made at the current
    // deflections (by the updates after a pass or a step, of a pass other
    // than the first, whose moduli that are no number are set to nothing),
    // for the next step from them: a sweep is a function of the deflections
    // alone.
    void Note_Sweep_At_Deflections();
    // Whether the soil moduli and load terms in place are those of a sweep
    // at the iterate the last step left, as its line search leaves them
    // where it evaluated that iterate last: the updates after the step
    // need not sweep again.
    bool Swept_At_Iterate() const;
    // The largest change of a node's deflection that the last step's
    // linearisation asked for, before its line search: near the answer, how
    // far the iterate it started from lay from it. Nothing where its
    // residual was nothing; infinite where the step could not be solved.
    double Full_Step() const { return full_step_; }
    // Whether the last step left the iterate where it was (no step of its
    // line search lowered the residual, or none could be solved).
    bool Stalled() const { return stalled_; }
    // The share of the full step that the last line search took.
    double Taken() const { return taken_; }

private:
    struct Path;
    // How the corrections of a point on a path are taken: in full; halved
    // where one turns the last back; shortened to the arc and halved until
    // the residual falls.
    enum class Path_Correction { Full, Halving, Damped };
    // The residual and Jacobian at (u, lambda), and the residual's
    // derivative by the head deflection lambda.
    bool Linearise(Path& p, const std::vector<double>& u, double lambda);
    // Corrects the predicted point of p onto the path; true when it settled
    // within the arc. `error` on a run error.
    bool Correct(Path& p, double arc, Path_Correction kind, int& corrections, bool& error);
    // Follow_Path with points that settle within `share` of their arc.
    Path_Result Trace(const Iteration_Control& control, const std::vector<double>& start, double from, double share,
                      double through_arc);
    // The residual r_ at u, and with `jacobian` its Jacobian (band_) and
    // row scales (scale_). False on a run error.
    bool Evaluate(const Iteration_Control& control, const std::vector<double>& u, bool jacobian);
    struct Row_Assembly;
    bool Soil_Reactions(const Iteration_Control& control, const std::vector<double>& u, bool jacobian);
    // The kind (Law_Kind) and section of each node's law, and the segment of
    // its rows t and t + 1 that held its last curvature.
    struct Node_Law_Kinds {
        int32_t set_up = 0, t = 0;
        bool curves = false, mix = false;
        int n = -1;
        std::vector<int> kind;
        std::vector<int32_t> section;
        std::vector<int> segment;
    };
    Node_Law_Kinds law_kinds_;
    const Node_Law_Kinds& Law_Kinds(const Case_Laws& laws, int n);
    void Node_Laws(const std::vector<double>& u);
    void Add_Moment(const Row_Assembly& rows, int e, int k, double v) const;
    void Node_Rows(const std::vector<double>& u, const Row_Assembly& rows);
    void Head_Rows(const std::vector<double>& u, const Row_Assembly& rows);
    void Row_Scales();
    // The share ALPHA of the step du_ from u_ that its line search takes,
    // from the energy's slope PSI0 along it, or where that does not
    // descend, from the merit F0 of the residual scaled by SCALE. False on a
    // run error.
    bool Line_Search(const Iteration_Control& control, double psi0, double f0, const std::vector<double>& scale,
                     double& alpha);
    bool Linearised_Step(const Iteration_Control& control, bool& error);
    // The rows and Jacobian at u_ from the laws and soil as they stand.
    void Assemble_Rows();
    // The soil tangents of the last evaluation's sweeps, as the flags now
    // take falling branches.
    void Soil_Tangents(const Iteration_Control& control, const std::vector<double>& u);
    // The last evaluation at u_ linearised again under the flags as they
    // now stand, its soil tangents too where `soil`: the sweeps and the node
    // laws at u_ are what they were.
    void Relinearise(const Iteration_Control& control, bool soil);
    // The step du_ solved again with each node on the piece of its law that
    // the step reaches, where one leaves a flat piece; psi0 its slope.
    enum class Piece_Result { None, Taken, Denied };
    Piece_Result Piece_Step(bool geometric, double& psi0);
    // The step that a measuring step solved, from u.
    struct Measured_Step {
        bool solved = false;
        std::vector<double> u, du, scale;
        double f0 = 0.0, psi0 = 0.0, full_step = HUGE_VAL;
    };
    Measured_Step measured_;
    // The sweep that Note_Sweep_At_Deflections kept, at u.
    struct Swept_Iterate {
        bool held = false;
        std::vector<double> u;
        Sweep_Moduli moduli;
    };
    Swept_Iterate swept_;
    // The deflections of the sweep whose moduli are in place.
    std::vector<double> in_place_;
    bool swept_in_place_ = false;
    std::vector<double> u_, du_, phi_, r_, scale_, band_, moment_, tangent_, secant_, soil_, soil_k_;
    std::vector<double> soil_probe_;  // the reactions at the deflections moved outwards
    std::vector<double> step_scale_;
    double step_f0_ = 0.0, step_psi0_ = 0.0;
    int n_ = 0;
    bool geometric_ = true;
    // Whether the soil's tangents are taken as they are where they fall
    // (softening_), whether one of the last Jacobian's did (softened_), and
    // whether it took one that falls as nothing (left_out_).
    bool softening_ = true, softened_ = false, left_out_ = false;
    double full_step_ = HUGE_VAL;
    bool stalled_ = false;
    double taken_ = 0.0;
};

}  // namespace torvi
