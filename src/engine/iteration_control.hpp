#pragma once
// What the passes of a case are asked to do and how they ended: shared by
// the case's loop of passes and the methods it calls (Newton steps, path
// following), which need nothing else of the case's solution.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace torvi {

// How the passes of a case or trial ended.
enum class Case_Outcome {
    Converged,         // within the tolerance after more than five passes
    Run_Error,         // a called routine set the run error code
    Not_A_Number,      // head deflection or largest change not a number
    Deflection_Limit,  // head deflection at or beyond the limit after the tenth pass, or a
                       // converged one beyond it
    Passes_Exhausted,  // no convergence within IterationsLimit passes
    Unstable,          // converged, or out of passes, on a pile the axial thrust buckles
};

// The soil-modulus update between two passes; the argument is the number of
// the pass to come. The p-y sweep over all layers unless a caller gives its own.
using Soil_Update = std::function<void(int32_t iteration)>;

struct Iteration_Control {
    bool trace = false;              // the load-case trace: every pass to the message file
    bool test_not_a_number = true;
    // A converged head deflection beyond MaxDeflectionLimit ends the passes as
    // Deflection_Limit; off where the caller passes over such a result itself.
    bool limit_converged = true;
    // A pile above its buckling load ends the passes as Unstable, whether they
    // converged or ran out: the deflections are no equilibrium it can keep,
    // and more passes would not help. Off where the caller solves past the
    // buckling load on purpose.
    bool test_stability = true;
    // The deflections standing are an equilibrium near the answer, reached
    // by following the case's path from a known one: every pass is a Newton
    // step from them, judged from the first, so that the case converges on
    // that path and not on another equilibrium the passes might reach.
    bool from_equilibrium = false;
    // The tolerance of these passes where positive, in place of the
    // input's: the points between two pushover steps only carry the path.
    double tolerance = 0.0;
    // At most this many passes where positive, fewer than the input's limit:
    // a caller that has a better move than more passes when they run out.
    int32_t most_passes = 0;
    // Newton steps take a p-y curve's falling branch at its own tangent
    // (otherwise as nothing, which makes every step fall short of the
    // answer there).
    bool falling_soil_tangents = true;
    // Runs of tangent passes where the ordinary passes creep: a pushover's
    // ordinary passes must find the equilibrium past a turn its path snaps
    // through, which at steps four times finer they missed without them;
    // elsewhere the runs cost more passes than they save.
    bool tangent_runs = false;
    // Newton steps put the nodes they carry off a flat piece of a bending
    // curve on the pieces they reach. Off in a pushover, whose pieces find
    // where a hinge forms by crossing the kinks one at a time.
    bool piece_steps = true;
    Soil_Update soil_update;         // empty: Compute_PY_All_Layers
};

struct Iteration_Result {
    Case_Outcome outcome = Case_Outcome::Passes_Exhausted;
    int32_t pass = 0;                        // the pass that ended it; IterationsLimit + 1 when they ran out
    bool converged = false;                  // the passes met the tolerance, whatever the deflection
    std::vector<std::string> last_passes;    // with trace: the report's trace lines of the last five passes
};

// The tolerance that steers the passes: the input's, or the advised one
// (1E-5 in, 2.54E-7 m) where the input's is tighter. A tighter tolerance
// then takes the path of the advised one until that is met, and Newton
// steps on from there: passes that creep on the flat top of a bending curve
// may settle on either of two neighbouring equilibria, and a tolerance that
// chose the turns of the path would choose between them.
double Path_Tolerance();

// The tolerance that `control`'s passes meet: its own, or the input's.
double Passes_Tolerance(const Iteration_Control& control);

// Row of the moment-curvature tables for axial load v (kips in US customary
// runs, kN in SI): 1 at or below the first thrust, else the last row whose
// thrust is at or below v; 0 when the tables hold no thrust.
int32_t Axial_Thrust_Row(double v);

// Whether the bending stiffness at axial load v interpolates between the
// curves of rows t and t + 1 (v above the first thrust, a row above t), and
// the weight of row t there: each law of the curves reads the tables so.
bool Thrust_Rows_Interpolated(int32_t t, double v);
double Thrust_Row_Weight(int32_t t, double v);

// The thrust rows of the moment laws at the axial load in place, as every
// law reads them.
struct Thrust_Rows {
    int32_t t = 0;      // 0 where the run's stiffness follows no curves, or the tables hold no thrust
    bool both = false;  // rows t and t + 1 interpolated
    double f = 1.0;     // weight of row t where they are
};
Thrust_Rows Law_Thrust_Rows();

}  // namespace torvi
