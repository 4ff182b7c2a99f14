#include "engine/pushover.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/case_solution.hpp"
#include "engine/path_history.hpp"
#include "engine/iteration_control.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/model/records.hpp"
#include "engine/newton_pass.hpp"
#include "engine/node_response.hpp"
#include "engine/output/registers.hpp"
#include "soil/py_pass.hpp"
#include "engine/output/run_units.hpp"
#include "report/results/pushover_results.hpp"
#include "section/bending_stiffness.hpp"

namespace torvi {

namespace {

constexpr int Runtime_Error_Pushover_Stopped = 48;
// Pass count from which the advice turns from the iterations to the tolerance.
constexpr int32_t Most_Iterations_Advised = 1000;

double Step_Deflection(int32_t k, int32_t v) {
    const auto& c = Pushover_Control;
    const double y0 = c.YPushoverMin, y1 = c.YPushoverMax;
    if (c.i_PushoverSpacing == Pushover_User_Values) return c.YPushoverUser(k);
    if (k == 1) return y0;
    if (c.i_PushoverSpacing == Pushover_Arithmetic) return y0 + (k - 1) * (y1 - y0) / (v - 1);
    return y0 + (y1 - y0) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(v));
}

// The loads common to every case only: the single distributed-load and
// soil-movement profiles; an LRFD run's steps carry no distributed load.
void Set_Up_Step(int32_t j, const char* how = "") {
    Trial_Set_Up step;
    step.progress_line = Line_For(Unit::Messages).A("Computing pile response for pushover case ").I(j, 0).A(how).Str();
    step.head_condition = [j] { Set_Head_Condition_Of_Case(j); };
    step.case_loads = false;
    Set_Up_Load_Case(j, step);
}

// Whether a node of the step lies past the peak of its section's curve (a
// hinge), and the depth of the one farthest past it. Only runs whose
// stiffness follows the moment have hinges.
void Record_Hinge(int32_t j) {
    auto& r = Pushover_Results;
    r.PO_Hinged(j) = 0;
    r.PO_XHinge(j) = 0.0;
    const Section_Peaks peaks(Law_Thrust_Rows());
    if (peaks.rows.t < 1) return;
    const auto& nd = Pile_Node_Data;
    double farthest = 0.0;
    const int n = std::min(nd.NumNodes, MaxNodes);
    for (int i = 1; i < n; ++i) {
        const double past = Past_Peak(i, Curvature_At_Node(i), peaks);
        if (past > farthest) {
            farthest = past;
            r.PO_Hinged(j) = 1;
            r.PO_XHinge(j) = nd.XNode(i);
        }
    }
}

// Every step starts its maxima from zero, so nothing of an earlier step or
// run stands in its record; on ties the deeper node wins.
void Record_Step(int32_t j) {
    auto& r = Pushover_Results;
    const auto& nd = Pile_Node_Data;
    const auto& resp = Node_Response;
    if (Solved_Cases().i_LoadType(j) == Pushover_Free_Head_Step)
        ++r.NumPushoverFree;
    else
        ++r.NumPushoverFixed;
    r.PO_Mmax(j) = r.PO_Vmax(j) = r.PO_XMmax(j) = r.PO_XVmax(j) = 0.0;
    const int n = std::min(nd.NumNodes, MaxNodes);
    for (int a = 1; a <= n; ++a) {
        Compute_Node_Responses(a);
        if (a == 1) {
            r.PO_TopY(j) = nd.YNode(1);
            r.PO_TopM(j) = resp.MAtNode;
            r.PO_TopV(j) = resp.VAtNode;
        }
        const double m = std::abs(resp.MAtNode), v = std::abs(resp.VAtNode);
        if (m >= r.PO_Mmax(j)) {
            r.PO_Mmax(j) = m;
            r.PO_XMmax(j) = nd.XNode(a);
        }
        if (v >= r.PO_Vmax(j)) {
            r.PO_Vmax(j) = v;
            r.PO_XVmax(j) = nd.XNode(a);
        }
    }
    Record_Hinge(j);
}

std::string Collapse_Reason(int32_t j) {
    return "the pile collapses under its axial thrust between steps " + std::to_string(j - 1) + " and " +
           std::to_string(j);
}

void Raise_Not_A_Number(int32_t pass, int32_t j) {
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_Not_A_Number,
                 .details = {Line_For(Unit::Report)
                                 .A("Either top deflection or maximum change in deflection is not a number after iteration ")
                                 .I(pass, 0)
                                 .A(" for pushover analysis.")
                                 .Str(),
                             "", Line_For(Unit::Report).A("The pushover analysis step is ").I(j, 0).Str()},
                 .units = Error_Units::Report,
                 .heading = "**** Runtime Error No. " + std::to_string(Runtime_Error_Not_A_Number) +
                            " has occurred during pushover analysis ****"});
}

// The step's own line, so that the user knows which of the steps failed.
std::vector<std::string> Step_Lines(int32_t j) {
    const auto& load = Solved_Cases();
    const bool free = load.i_LoadType(j) == Pushover_Free_Head_Step;
    return {Line_For(Unit::Report)
                .A("The pushover analysis step is ")
                .I(j, 0)
                .A(free ? ", free-head," : ", fixed-head,")
                .A(" with a pile-head deflection of")
                .ES(load.PileHeadLoad1(j), 12, 4)
                .A(" ")
                .A(Trim_Right(Unit_Labels.Lbl_Length))
                .A(".")
                .Str(),
            ""};
}

void Raise_Step_Error(std::vector<std::string> details, int32_t j) {
    const auto step = Step_Lines(j);
    details.insert(details.end(), step.begin(), step.end());
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = Runtime_Error_Pushover_Stopped,
                 .details = details,
                 .blank_lines_before = 3,
                 .units = Error_Units::Report});
}

void Raise_Step_Stopped(const Iteration_Result& r, int32_t j) {
    std::vector<std::string> details;
    if (r.outcome == Case_Outcome::Deflection_Limit) {
        // The head deflection is imposed: the step reached the limit, not the
        // iterations, and saying otherwise would send the user the wrong way.
        details = {Line_For(Unit::Report)
                       .A("The pile-head deflection of pushover step ")
                       .I(j, 0)
                       .A(" has reached the excess deflection limit after iteration ")
                       .I(r.pass, 0)
                       .A(".")
                       .Str(),
                   "Please increase the maximum deflection allowed in the Program Options and Settings",
                   "or reduce the pushover deflections, and repeat the analysis.", ""};
    } else if (r.pass < Most_Iterations_Advised) {
        details = {"The limit on iterations has been reached in computing pile pushover analysis. ",
                   "Please increase the maximum number of iterations to 1000 in the Program Options ",
                   "and Settings and repeat the analysis.", ""};
    } else {
        details = {"The limit of 1000 iterations has been reached. Please increase the convergence",
                   "tolerance in the Program Options and Settings and repeat the analysis.", ""};
    }
    Raise_Step_Error(details, j);
}

void Raise_Step_Unstable(int32_t j) {
    Raise_Step_Error({Unstable_Thrust_Line("The pile is unstable under the axial thrust of the pushover analysis,"),
                      "The thrust lies above the buckling load of the pile in this soil: the deflections",
                      "computed are no equilibrium that the pile can keep.",
                      "Please reduce the axial thrust of the pushover analysis and repeat the analysis.", ""},
                     j);
}

// The chapter of the steps before step j, which ended the analysis, with
// the reason (nothing when j is the first), and step j named in the message
// file with the reason `traced` there.
void Write_Steps_Before(int32_t j, const std::string& reason, const std::string& traced) {
    Trace_Series_Stop("The pushover analysis stopped at step " + std::to_string(j) + " of " +
                          std::to_string(Solved_Cases().NumLoadCases),
                      traced);
    if (j > 1) Write_Pushover_Results(j, reason);
}

void Write_Steps_Before(int32_t j, const Iteration_Result& r) {
    const std::string what = "step " + std::to_string(j);
    Write_Steps_Before(j, Stop_Reason(r, what), Trace_Stop_Reason(r, what));
}

// A head deflection of the path for the message file: " 1.4000E-02 m".
Out_Line& Deflection(Out_Line& line, double y) {
    return line.ES(y, 12, 4).A(" ").A(Trim_Right(Unit_Labels.Lbl_Length));
}

void Trace(const std::string& text) { Write_Line(Unit::Messages, text); }

// An equilibrium of the pile at a head deflection: the unknowns y-1 .. yn.
struct Path_Point {
    double y = 0.0;
    std::vector<double> u;
    double shear = 0.0;  // at the head
};

// The last two equilibria on the path of the step under way, where the path
// to the next step of its head condition starts.
struct Path_Start {
    int32_t step = 0;
    Path_Point last, before;  // before: empty where the path has one point yet
};

// Whether step j continues the path of the step before: one of the same
// head condition that converged, on a pile whose equations Newton steps can
// solve. The first step of each head condition is solved from nothing.
bool Continues_Path(int32_t j, const Path_Start& start) {
    const auto& load = Solved_Cases();
    return j > 1 && start.step == j - 1 && load.i_LoadType(j - 1) == load.i_LoadType(j) && Newton_Steps_Apply();
}

// The tuning of the path between two steps:
// - a piece of it whose Newton steps do not converge in this many passes,
//   from an equilibrium so near, is taken in halves instead;
constexpr int32_t Path_Piece_Passes = 50;
// - the shortest piece, as a share of the interval between the steps;
constexpr double Least_Piece_Share = 1.0 / 64.0;
// - a piece continues the path where the Newton steps moved its equilibrium
//   from the prediction by at most this share of the prediction's own move:
//   on a smooth path the error of the prediction shrinks faster than its
//   move as the pieces shorten, while another shape of the pile, which a
//   long piece may fall to, stays as far away;
constexpr double Continuity = 0.3;
// - and a shortest piece where by at most the prediction's move: a kink of
//   the path (a node reaching the top of its curve) turns it by a share of
//   its rate that shorter pieces do not lessen, while another shape of the
//   pile lies as far away however short the piece;
constexpr double Kink = 1.0;
// - where even a shortest piece does not continue the path, the path by
//   arc length tells whether it turns there, followed over so many of them;
constexpr double Arc_Reach = 4.0;
// - the ordinary passes that take over a shortest piece whose Newton steps
//   ran out: from so near an equilibrium, more would not converge either;
constexpr int32_t Ordinary_Piece_Passes = 100;
// - a path that has needed the arc length more than this many times, or
//   more pieces, between two steps is rough throughout (nodes crossing the kinks
//   of softening curves one after another) and is given up, as one lost.
constexpr int32_t Most_Arcs = 2;
constexpr int32_t Most_Pieces = 64;
// - once the pile has a hinge, the path depends on the history its pieces
//   carry: a piece is kept only where it lands within this share of its
//   move of the same piece taken in two halves, else it is halved;
constexpr double Piece_Error_Share = 1e-3;
// - and a piece that forms a hinge is cut in halves until it forms it
//   within this share of the shortest piece: the first node past its peak
//   holds its rotation from there on, so a hinge formed at the end of a
//   long piece may stand a node away from where the path forms it. Where
//   the search meets a kink of the path that a shortest piece does not
//   continue (a soil spring past its peak), it is given up for the step:
//   the piece that formed the hinge is taken as it was, at most one hinge
//   forming in it;
constexpr double Hinge_Piece_Share = 1.0 / 64.0;
constexpr std::size_t Most_Hinges_Forming = 1;
// - the search aims its pieces at where the nodes' shares of their peaks,
//   taken as linear between the two ends of the search, reach the peak, a
//   quarter of a finest piece short of it and then past it: two pieces where
//   the shares are near linear, where halving takes a dozen. Past this many
//   aimed pieces (a node whose curvature stalls at its peak, and then leaps,
//   is far from linear) it halves what is left.
constexpr int32_t Most_Aimed_Pieces = 6;
// The longest arc of a path followed through a turn, as a share of the head
// deflection it comes back to: long enough that the arcs go round the turn
// within their points whatever the spacing of the steps, short enough that
// they keep to one path.
constexpr double Through_Arc_Share = 1.0 / 128.0;

// The root mean square of the difference of two sets of deflections over
// the nodes.
double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double s = 0.0;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t e = 2; e < n; ++e) s += (a[e] - b[e]) * (a[e] - b[e]);
    return n > 2 ? std::sqrt(s / static_cast<double>(n - 2)) : 0.0;
}

// The pile predicted at head deflection y: on the line through the last
// two equilibria of the path, or on its tangent at the last where that is
// the first, or that equilibrium's shape scaled where neither is known.
// The secant rather than the tangent where it can: the tangent of a node on
// a flat or falling piece of its curve is taken at a floor, and the path then
// leaves the tangent at a rate of its own, while the secant follows it.
std::vector<double> Predicted(const Path_Start& s, const std::vector<double>& rate, double y) {
    std::vector<double> u = s.last.u;
    if (!s.before.u.empty() && s.before.y != s.last.y) {
        const double t = (y - s.last.y) / (s.last.y - s.before.y);
        for (std::size_t e = 0; e < u.size(); ++e) u[e] += t * (s.last.u[e] - s.before.u[e]);
    } else if (rate.size() == u.size()) {
        for (std::size_t e = 0; e < u.size(); ++e) u[e] += (y - s.last.y) * rate[e];
    } else if (s.last.y != 0.0) {
        for (double& d : u) d *= y / s.last.y;
    }
    return u;
}

// Where the path by arc length towards `ahead` ended, for the message file.
void Trace_Arc_End(const Path_Result& p, double ahead) {
    Out_Line line = Line_For(Unit::Messages);
    switch (p.end) {
        case Path_End::Reached: Deflection(line.A("The path by arc length reached"), ahead); break;
        case Path_End::Turned: Deflection(line.A("The path by arc length turns back at about"), p.farthest); break;
        case Path_End::Lost:
            if (p.points == 0)
                line.A("The path by arc length found no equilibrium");
            else
                Deflection(line.A("The path by arc length was lost past"), p.farthest);
            break;
    }
    Trace(line.A(".").Str());
}

// How pushing the pile on from the step before ended.
enum class Path_Verdict { Converged, Turned, Ended, Lost, Stopped };

// The head shear of the equilibrium in place.
double Head_Shear() {
    Compute_Node_Responses(1);
    return Node_Response.VAtNode;
}

// Whether the pile at p is held back under a thrust: its head shear opposes
// its head deflection, the thrust drives it on. Where the path of such a
// pile goes no farther, it collapses there.
bool Held_Back(const Path_Point& p) {
    return Pile_Solution_State.AxialLoadQ > 0.0 && p.shear * p.y < 0.0;
}

class Push {
public:
    Push(int32_t j, Path_Start& start, Iteration_Result& r, Path_Result& p);
    Path_Verdict Run();

private:
    enum class Halves { Agree, Differ, Stopped };
    Halves In_Halves(double y, const std::vector<double>& one, const std::vector<int32_t>& hinges);
    bool Solve_Piece(const std::vector<double>& predicted, double y, bool shortest);
    bool Snap(double y, const std::vector<double>& u, bool converged, bool by_path = false);
    // A point between two steps only carries the path: it is solved to the
    // tolerance that steers the passes, so that a tighter tolerance follows
    // the path of the advised one and is met at the steps themselves.
    void Solve_To(double y) { control_.tolerance = ordinary_.tolerance = y != target_ ? Path_Tolerance() : 0.0; }
    void Next_Piece(bool formed);
    // The piece that closes in on where a hinge forms, from the path's last
    // equilibrium, toward the end of the search, short of the hinge (side -1)
    // or past it (+1).
    void Aim_At_Hinge(int side);
    double Finest() const { return 2.0 * Hinge_Piece_Share * least_; }
    std::optional<Path_Verdict> Past_The_Path(double y, std::vector<double>& u, bool converged, bool last);
    bool Land_Past_Turn(double y, std::vector<double>& u, const Iteration_Control& follow, bool& by_path);

    Path_Start& start_;
    Iteration_Result& r_;
    Path_Result& p_;
    const double target_, interval_, least_;
    double piece_;
    Iteration_Control control_, ordinary_;
    std::vector<double> rate_;
    bool rate_due_ = true;
    bool falling_ = false;  // the arcs follow the springs' falling branches
    int32_t arcs_ = 0;
    // Where a hinge forming is sought: the piece before the search (0 where
    // none is), the end of the last piece that formed it, and the path where
    // the search began; once a search was given up, none for the step. The
    // nodes forming a hinge at that end, the pieces aimed so far, and how
    // many of them in a row fell short.
    struct Hinge_Search {
        double resume = 0.0, sought = 0.0;
        Path_Start start;
        Path_History_Record history;
        std::vector<Node_Share> forming;
        int32_t aimed = 0, short_of = 0;
    };
    Hinge_Search search_;
    bool search_given_up_ = false;
};

Push::Push(int32_t j, Path_Start& start, Iteration_Result& r, Path_Result& p)
    : start_(start),
      r_(r),
      p_(p),
      target_(Solved_Cases().PileHeadLoad1(j)),
      interval_(target_ - start.last.y),
      least_(Least_Piece_Share * std::abs(interval_)),
      piece_(interval_) {
    control_.trace = true;
    control_.falling_soil_tangents = ordinary_.falling_soil_tangents = false;
    control_.piece_steps = ordinary_.piece_steps = false;
    ordinary_.tangent_runs = true;
    control_.from_equilibrium = true;
    control_.most_passes = Path_Piece_Passes;
    ordinary_.trace = true;
    ordinary_.most_passes = Ordinary_Piece_Passes;
}

Path_Verdict Push::Run() {
    auto& st = Pile_Solution_State;
    for (int32_t pieces = 0;;) {
        // The pieces that seek where a hinge forms are no sign of a rough path.
        if (search_.resume == 0.0) ++pieces;
        if (pieces > Most_Pieces || arcs_ > Most_Arcs) {
            // As where the arcs find no turn: a pile held back under its
            // thrust goes no farther than its path, and a step solved from
            // nothing beyond would be another shape of it, not a step on it.
            p_.farthest = start_.last.y;
            Out_Line line = Line_For(Unit::Messages)
                                .A("The path took more than " + std::to_string(Most_Pieces) + " pieces or " +
                                   std::to_string(Most_Arcs) + " arcs to this step: it goes no farther than");
            Trace(Deflection(line, p_.farthest).A(".").Str());
            return Held_Back(start_.last) ? Path_Verdict::Ended : Path_Verdict::Lost;
        }
        if (rate_due_ && start_.before.u.empty()) {
            Newton_Steps tangent;
            st.YHead = start_.last.y;
            if (!tangent.Rate(control_, start_.last.u, start_.last.y, rate_)) rate_.clear();
            if (Error_Raised()) return Path_Verdict::Stopped;
            rate_due_ = false;
        }
        // A piece that would leave less than half a shortest piece to the
        // target (or half itself, where it is shorter) goes to the target:
        // pieces of halves and doublings meet it only to rounding, and a
        // remainder of rounding would be a piece whose secant prediction
        // divides by nothing.
        const bool last =
            std::abs(target_ - start_.last.y) - std::abs(piece_) < 0.5 * std::min(least_, std::abs(piece_));
        const double y = last ? target_ : start_.last.y + piece_;
        const std::vector<double> predicted = Predicted(start_, rate_, y);
        const bool shortest = std::abs(piece_) < 2.0 * least_;
        const bool finest = std::abs(piece_) < Finest();
        if (!Solve_Piece(predicted, y, shortest)) return Path_Verdict::Stopped;
        const bool converged = r_.outcome == Case_Outcome::Converged;
        if (!converged && r_.outcome != Case_Outcome::Passes_Exhausted) return Path_Verdict::Stopped;
        std::vector<double> u = Pile_Deflections();
        const double off = Distance(u, predicted), move = Distance(predicted, start_.last.u);
        if (converged && off <= (shortest ? Kink : Continuity) * move + Path_Tolerance()) {
            const Path_Hinges hinges = Hinges_In_Place();
            if (!hinges.forming.empty() && !finest && !search_given_up_) {
                if (search_.resume == 0.0) {
                    search_ = {piece_, y, start_, Path_History, {}, 0, 0};
                    Trace("The piece forms a hinge: the pieces close in on where it forms, to within a 4096th of "
                          "the interval.");
                }
                search_.sought = y;
                search_.forming = hinges.forming;
                Aim_At_Hinge(-1);
                continue;
            }
            if (hinges.forming.size() > Most_Hinges_Forming && !shortest) {
                Trace("The piece forms " + std::to_string(hinges.forming.size()) + " hinges at once: it is halved.");
                piece_ *= 0.5;
                continue;
            }
            if (!shortest && hinges.Any()) {
                const Halves halves = In_Halves(y, u, hinges.nodes);
                if (halves == Halves::Stopped) return Path_Verdict::Stopped;
                if (halves == Halves::Differ) {
                    piece_ *= 0.5;
                    continue;
                }
            } else {
                start_.before = start_.last;
                start_.last = {y, u, Head_Shear()};
                Note_Path_History();
            }
            if (last) return Path_Verdict::Converged;
            rate_due_ = true;
            Next_Piece(!hinges.forming.empty());
            continue;
        }
        if (!shortest) {
            Trace(converged ? "The piece leaves the path: it is halved." : "The piece did not converge: it is halved.");
            piece_ *= 0.5;
            continue;
        }
        if (search_.resume != 0.0) {
            Trace("The search for where the hinge forms meets a kink of the path: the piece is taken whole.");
            start_ = search_.start;
            Path_History = search_.history;
            piece_ = search_.resume;
            search_ = {};
            search_given_up_ = rate_due_ = true;
            continue;
        }
        Trace(converged ? "Even the shortest piece leaves the path." : "Even the shortest piece did not converge.");
        if (const auto verdict = Past_The_Path(y, u, converged, last)) return *verdict;
    }
}

// The piece after one kept: twice as long where the path allows; while
// where a hinge forms is sought, as long (the other half of the piece that
// formed it), and once it has formed, or the path has passed the end of the
// piece that formed it without it, the piece before the search.
void Push::Next_Piece(bool formed) {
    if (search_.resume == 0.0) {
        piece_ *= 2.0;
    } else if (formed || (start_.last.y - search_.sought) * interval_ >= -1e-6 * Finest()) {
        piece_ = search_.resume;
        search_ = {};
    } else {
        Aim_At_Hinge(1);
    }
}

void Push::Aim_At_Hinge(int side) {
    const double span = search_.sought - start_.last.y;
    if (++search_.aimed > Most_Aimed_Pieces) {
        // Bisection of what is left between the last equilibrium and the end.
        piece_ = std::abs(span) < Finest() ? span : 0.5 * span;
        return;
    }
    const double quarter = std::copysign(0.25 * Finest(), span);
    // A share rises faster than linearly toward its peak, so the line to the
    // end of the search falls short of the hinge; each time it fell short
    // again, the excess of the shares there is halved (regula falsi's
    // Illinois rule), which brings the next aim nearer.
    if (side > 0 && search_.short_of++ > 0)
        for (Node_Share& f : search_.forming) f.share = 1.0 + 0.5 * (f.share - 1.0);
    if (side < 0) search_.short_of = 0;
    const std::vector<Node_Share> last = Shares_At(start_.last.u, search_.forming);
    double to = std::clamp(Peak_Crossing(last, search_.forming), 0.0, 1.0) * span + side * quarter;
    // At least a quarter of a finest piece, and no farther than the end.
    piece_ = std::abs(to) < std::abs(quarter) ? quarter : std::abs(to) > std::abs(span) ? span : to;
}

// The piece to y again in two halves, each kept on the path with its
// history, against `one`, the piece taken whole, and `hinges`, the hinges it
// holds: where they agree and hold the same hinges, the halves stand in
// `start_` and the history (and the step's answer in place where y is the
// target); where they differ, or a half leaves the path, `start_` and the
// history are as before.
Push::Halves Push::In_Halves(double y, const std::vector<double>& one, const std::vector<int32_t>& hinges) {
    Trace("The pile has a hinge: the piece is checked against the same piece in two halves.");
    auto differ = [] {
        Trace("The halves differ from the piece: it is halved.");
        return Halves::Differ;
    };
    const Path_Start start = start_;
    const Path_History_Record history = Path_History;
    const double ys[] = {start_.last.y + 0.5 * (y - start_.last.y), y};
    const bool shortest = std::abs(ys[0] - start_.last.y) < 2.0 * least_;
    for (const double at : ys) {
        const std::vector<double> predicted = Predicted(start_, rate_, at);
        if (!Solve_Piece(predicted, at, shortest)) return Halves::Stopped;
        std::vector<double> u = Pile_Deflections();
        const double off = Distance(u, predicted), move = Distance(predicted, start_.last.u);
        if (r_.outcome != Case_Outcome::Converged || off > Continuity * move + Path_Tolerance()) {
            start_ = start;
            Path_History = history;
            return differ();
        }
        start_.before = start_.last;
        start_.last = {at, std::move(u), Head_Shear()};
        Note_Path_History();
    }
    if (Distance(one, start_.last.u) <= Piece_Error_Share * Distance(start_.last.u, start.last.u) + Path_Tolerance() &&
        Hinges_In_Place().nodes == hinges) {
        Trace("The halves agree with the piece: they stand for it.");
        return Halves::Agree;
    }
    start_ = start;
    Path_History = history;
    return differ();
}

// The piece to head deflection y from its prediction: Newton steps, and on
// a shortest piece whose steps run out, ordinary passes. False where a run
// error stopped it.
bool Push::Solve_Piece(const std::vector<double>& predicted, double y, bool shortest) {
    Out_Line line = Line_For(Unit::Messages).A("Pushing the pile on from");
    Deflection(line, start_.last.y).A(" to");
    Trace(Deflection(line, y).Str());
    Solve_To(y);
    Set_Pile_Deflections(predicted);
    Pile_Solution_State.YHead = y;
    r_ = Iterate_To_Convergence(control_);
    if (Error_Raised()) return false;
    if (!shortest || r_.outcome != Case_Outcome::Passes_Exhausted) return true;
    // Newton steps that creep on flat pieces of the curves, or run off on
    // softening ones, leave the ordinary passes from the prediction, on the
    // secants there, which keep every stiffness positive.
    Trace("Its Newton steps did not converge: ordinary passes follow from the prediction.");
    Set_Pile_Deflections(predicted);
    Compute_PY_All_Layers(1);
    if (!Error_Raised()) Update_Bending_Stiffness_For_Case();
    if (Error_Raised()) return false;
    r_ = Iterate_To_Convergence(ordinary_);
    return !Error_Raised();
}

// The pile snaps through to the equilibrium u that the piece to y found;
// false where it found none.
bool Push::Snap(double y, const std::vector<double>& u, bool converged, bool by_path) {
    if (!converged) {
        p_.farthest = start_.last.y;
        Out_Line line = Line_For(Unit::Messages).A("No equilibrium was found past");
        Trace(Deflection(line, p_.farthest).A(": the path is lost there.").Str());
        return false;
    }
    Out_Line line = Line_For(Unit::Messages)
                        .A(by_path ? "The pile snaps through to the equilibrium where its path comes back to"
                                   : "The pile snaps through to the equilibrium that the piece found at");
    Trace(Deflection(line, y).A(".").Str());
    start_.before = Path_Point{};
    start_.last = {y, u, Head_Shear()};
    Note_Path_History();
    rate_due_ = true;
    return true;
}

// No equilibrium near the path lies beyond the last one, even a shortest
// piece on. Without a thrust the pile cannot collapse: a node whose soil
// gave way lets it snap through to the equilibrium the piece found (u at y),
// as a pile pushed by its head deflection does. Under a thrust the path by
// arc length tells whether it turns back there. Nothing where the pieces go
// on.
std::optional<Path_Verdict> Push::Past_The_Path(double y, std::vector<double>& u, bool converged, bool last) {
    auto& st = Pile_Solution_State;
    if (st.AxialLoadQ == 0.0) {
        if (!Snap(y, u, converged)) return Path_Verdict::Lost;
        if (last) return Path_Verdict::Converged;
        return std::nullopt;
    }
    // The path by arc length only over a few of the shortest pieces: far
    // enough to see it turn, and where it goes on, the pieces go on from
    // where it arrives.
    const double ahead = std::abs(target_ - start_.last.y) <= Arc_Reach * least_
                             ? target_
                             : start_.last.y + std::copysign(Arc_Reach * least_, interval_);
    st.YHead = ahead;
    ++arcs_;
    Newton_Steps path;
    Iteration_Control follow;
    follow.trace = false;
    follow.piece_steps = false;
    // Once the springs' falling branches have turned this path, the arcs
    // take them as they are from the first.
    follow.falling_soil_tangents = falling_;
    Out_Line line = Line_For(Unit::Messages).A("Following the path by arc length from");
    Deflection(line, start_.last.y).A(" towards");
    Trace(Deflection(line, ahead).Str());
    p_ = path.Follow_Path(follow, start_.last.u, start_.last.y);
    if (Error_Raised()) return Path_Verdict::Stopped;
    Trace_Arc_End(p_, ahead);
    // A path lost on springs past their peaks, whose falling branches the
    // arcs took as no stiffness at all, is followed again on them: there it
    // may turn back. Such a turn is the pile's collapse where the piece
    // found no equilibrium beyond it or the head is held back; a pile pushed
    // at its head snaps through it to the equilibrium the piece found.
    bool falling = falling_;
    if (p_.end == Path_End::Lost && !falling) {
        follow.falling_soil_tangents = falling = true;
        Newton_Steps again;
        st.YHead = ahead;
        Trace("Following it again with the falling branches of the p-y curves:");
        p_ = again.Follow_Path(follow, start_.last.u, start_.last.y);
        if (Error_Raised()) return Path_Verdict::Stopped;
        Trace_Arc_End(p_, ahead);
    }
    if (p_.end == Path_End::Turned && falling && !converged && !Held_Back(start_.last) && ahead != y) {
        // A piece that ends just past a turn of falling springs may find no
        // equilibrium though one lies beyond: there the far side's
        // equilibrium lies far from the prediction. The piece to where the
        // arcs were headed is tried before the turn is called a collapse.
        Out_Line farther = Line_For(Unit::Messages).A("The piece to");
        Trace(Deflection(farther, ahead).A(", farther past the turn:").Str());
        if (!Solve_Piece(Predicted(start_, rate_, ahead), ahead, true)) return Path_Verdict::Stopped;
        converged = r_.outcome == Case_Outcome::Converged;
        if (converged) {
            y = ahead;
            u = Pile_Deflections();
            last = ahead == target_;
        }
    }
    if (p_.end == Path_End::Turned && !(falling && converged && !Held_Back(start_.last))) return Path_Verdict::Turned;
    // Springs that give way one after another each turn the path a little:
    // snapping through them is no sign of a rough path.
    if (p_.end == Path_End::Turned) {
        --arcs_;
        falling_ = falling;
    }
    if (p_.end != Path_End::Reached) {
        // A pile held back under its thrust whose path goes no farther
        // collapses there; another snaps through where it can.
        if (p_.points == 0) p_.farthest = start_.last.y;
        if (Held_Back(start_.last)) return Path_Verdict::Ended;
        bool by_path = false;
        if (converged) {
            // The state of the piece again, which the path overwrote.
            Out_Line again = Line_For(Unit::Messages).A("The piece to");
            Trace(Deflection(again, y).A(" again, from its equilibrium:").Str());
            Set_Pile_Deflections(u);
            st.YHead = y;
            Solve_To(y);
            r_ = Iterate_To_Convergence(control_);
            if (Error_Raised()) return Path_Verdict::Stopped;
            converged = r_.outcome == Case_Outcome::Converged;
            u = Pile_Deflections();
            if (converged && p_.end == Path_End::Turned && !Land_Past_Turn(y, u, follow, by_path))
                return Path_Verdict::Stopped;
        }
        if (!Snap(y, u, converged, by_path)) return Path_Verdict::Lost;
        if (last) return Path_Verdict::Converged;
        return std::nullopt;
    }
    {
        Out_Line at = Line_For(Unit::Messages).A("The equilibrium at");
        Trace(Deflection(at, ahead).A(", from where the arcs arrived:").Str());
        Solve_To(ahead);
        r_ = Iterate_To_Convergence(control_);
    }
    if (Error_Raised()) return Path_Verdict::Stopped;
    if (r_.outcome != Case_Outcome::Converged) {
        if (r_.outcome != Case_Outcome::Passes_Exhausted) return Path_Verdict::Stopped;
        p_.farthest = ahead;
        return Path_Verdict::Lost;
    }
    start_.before = start_.last;
    start_.last = {ahead, Pile_Deflections(), Head_Shear()};
    Note_Path_History();
    if (ahead == target_) return Path_Verdict::Converged;
    rate_due_ = true;
    piece_ = 2.0 * least_;
    return std::nullopt;
}

// Where the equilibrium u that the piece to y found past a turn forms a
// hinge, the landing chooses the node that hinges, and the piece may find
// one equilibrium or another there as the spacing of the steps changes:
// study input 302 formed its first hinge 4 in higher with its steps cut in
// 8 than as written or cut in 2, 4, 16 or 32, and its head shear stayed
// 1,300 lbs apart from there on. The path followed on through its turn to
// where it comes back to y lands on one equilibrium whatever the spacing; u
// is that equilibrium, or stays the piece's where the path does not come
// back within its arcs (by_path false). False on a run error.
bool Push::Land_Past_Turn(double y, std::vector<double>& u, const Iteration_Control& follow, bool& by_path) {
    auto& st = Pile_Solution_State;
    if (Hinges_In_Place().forming.empty()) return true;
    Out_Line line = Line_For(Unit::Messages).A("It forms a hinge: the path is followed on through its turn to");
    Trace(Deflection(line, y).A(".").Str());
    const Iteration_Result piece = r_;
    Newton_Steps path;
    st.YHead = y;
    const Path_Result back = path.Follow_Path(follow, start_.last.u, start_.last.y, Through_Arc_Share * std::abs(y));
    if (Error_Raised()) return false;
    if (back.end == Path_End::Reached) {
        Solve_To(y);
        r_ = Iterate_To_Convergence(control_);
        if (Error_Raised()) return false;
        if (r_.outcome == Case_Outcome::Converged) {
            u = Pile_Deflections();
            by_path = true;
            return true;
        }
    }
    Trace("The path does not come back to it within its arcs.");
    r_ = piece;
    Set_Pile_Deflections(u);
    st.YHead = y;
    return true;
}

// Pushes the pile of step j on from the equilibria of `start` to the step's
// head deflection, in pieces: each predicted from the equilibria before it,
// solved by Newton steps from the prediction, and kept where it continues
// the path. A piece that does not halves, down to the least; where even
// that does not, the path has a turn, a snap or a stretch it cannot be
// followed over there. Converged leaves the step's answer in place, r its
// passes, and `start` its last two equilibria; Turned and Ended leave p
// where the path turns back or goes no farther, Lost where it was lost;
// Stopped leaves r the outcome of passes that stopped short of an answer
// (unstable, the deflection limit, a run error).
Path_Verdict Push_On(int32_t j, Path_Start& start, Iteration_Result& r, Path_Result& p) {
    return Push(j, start, r, p).Run();
}

// The lines that name the path from the step before step j and its end.
std::vector<std::string> Path_Lines(int32_t j, const Path_Result& p, const std::string& end) {
    const double from = Solved_Cases().PileHeadLoad1(j - 1);
    const std::string unit = Trim_Right(Unit_Labels.Lbl_Length);
    return {Line_For(Unit::Report)
                .A("Its equilibria, followed from step ")
                .I(j - 1, 0)
                .A(" at a pile-head deflection of")
                .ES(from, 12, 4)
                .A(" ")
                .A(unit)
                .A(",")
                .Str(),
            Line_For(Unit::Report)
                .A(end)
                .ES(p.farthest, 12, 4)
                .A(" ")
                .A(unit)
                .Str()};
}

// With `ends`, the path goes no farther than p.farthest; else it turns back there.
void Raise_Step_Collapsed(int32_t j, const Path_Result& p, bool ends) {
    auto lines = Path_Lines(j, p, "rise to a pile-head deflection of about");
    lines.back() += ends ? " and go no farther:" : " and turn back:";
    lines.insert(lines.begin(),
                 Unstable_Thrust_Line("The pile is unstable under the axial thrust of the pushover analysis,"));
    lines.insert(lines.end(), {"the pile collapses there. No equilibrium on that path lies at the deflection",
                               "of this step.",
                               "Please reduce the axial thrust or the pushover deflections and repeat the analysis.",
                               ""});
    Raise_Step_Error(lines, j);
}

// A path lost without a turn is no collapse, and the step solved by itself
// did not converge either. In the study neither finer steps, a tighter
// tolerance nor more iterations carried such a path any farther.
void Raise_Path_Lost(int32_t j, const Path_Result& p) {
    auto lines = Path_Lines(j, p, "could be followed to a pile-head deflection of about");
    lines.back() += " and no farther,";
    const bool thrust = Pile_Solution_State.AxialLoadQ > 0.0;
    lines.insert(lines.end(), {"without turning back: no collapse of the pile has been found there, and this step,",
                               "solved by itself, did not converge either. Finer steps, a tighter tolerance or more",
                               "iterations do not carry the path past such a point.",
                               thrust ? "The pile may be near its collapse under the axial thrust. Please reduce the"
                                      : "Its soil may have given way past the peak of its p-y curves. Please reduce the",
                               thrust ? "axial thrust or the pushover deflections and repeat the analysis."
                                      : "pushover deflections and repeat the analysis.",
                               ""});
    Raise_Step_Error(lines, j);
}

// Solves step j; false when the run ends. A step that stops the analysis
// leaves the steps before it reported, ahead of the error that tells why.
bool Solve_Step(int32_t j, Path_Start& start) {
    // A run error raised before step j converged ends the run: the steps
    // before it are reported, with the error above as the reason.
    auto run_error = [j] {
        Iteration_Result r;
        r.outcome = Case_Outcome::Run_Error;
        Write_Steps_Before(j, r);
        return false;
    };
    if (j == 1 || Solved_Cases().i_LoadType(j - 1) != Solved_Cases().i_LoadType(j)) Start_Path_History();
    Set_Up_Step(j);
    if (Error_Raised()) return run_error();
    // Traced as a load case is, and a step pushed on from the one before
    // piece by piece, so that a step that struggled shows how.
    Iteration_Control control;
    control.trace = true;
    control.falling_soil_tangents = false;
    control.piece_steps = false;
    control.tangent_runs = true;
    // A step after the first of its head condition is the pile pushed on
    // from the step before: its equilibria are followed from that step's to
    // this step's head deflection, and the step is where they arrive. Past
    // a hinge under a thrust one head deflection may hold the pile in
    // several shapes; only the one on the path makes a pushover curve.
    Iteration_Result r;
    bool along = false, alone = false;
    if (Continues_Path(j, start)) {
        Path_Result p;
        const Path_Verdict verdict = Push_On(j, start, r, p);
        switch (verdict) {
            case Path_Verdict::Turned:
            case Path_Verdict::Ended:
                Write_Steps_Before(j, Collapse_Reason(j), Collapse_Reason(j));
                Raise_Step_Collapsed(j, p, verdict == Path_Verdict::Ended);
                return false;
            case Path_Verdict::Lost:
                // Where the path cannot be followed, the step solved from
                // nothing, as a pile brought to it at once, is still an
                // equilibrium at its head deflection.
                Set_Up_Step(j, ", solved by itself");
                if (Error_Raised()) return run_error();
                r = Iterate_To_Convergence(control);
                alone = true;
                if (r.outcome == Case_Outcome::Converged && !Error_Raised()) break;
                Write_Steps_Before(j,
                                   "the equilibria followed from step " + std::to_string(j - 1) +
                                       " were lost before step " + std::to_string(j),
                                   "the equilibria followed from step " + std::to_string(j - 1) +
                                       " were lost before it, and solved by itself it did not converge either");
                Raise_Path_Lost(j, p);
                return false;
            case Path_Verdict::Converged: along = true; break;
            case Path_Verdict::Stopped: break;
        }
    } else {
        r = Iterate_To_Convergence(control);
    }
    if (r.outcome == Case_Outcome::Converged && !Error_Raised()) {
        // A step pushed along the path was noted with the path's last point.
        if (!along) Note_Path_History();
        Trace_Case_Converged("pushover case " + std::to_string(j), j == Solved_Cases().NumLoadCases);
        Record_Step(j);
        Pushover_Results.PO_Alone(j) = alone ? 1 : 0;
        // A step solved by itself starts a path of its own.
        if (!along) start = {j, {Solved_Cases().PileHeadLoad1(j), Pile_Deflections(), Pushover_Results.PO_TopV(j)}, {}};
        start.step = j;
        return true;
    }
    if (Error_Raised()) return run_error();
    Write_Steps_Before(j, r);
    switch (r.outcome) {
        // An imposed head deflection holds the head, so above its buckling
        // load the step's solution still settles, on an equilibrium the pile
        // cannot keep, or never settles: either way the advice names the thrust.
        case Case_Outcome::Unstable: Raise_Step_Unstable(j); break;
        case Case_Outcome::Passes_Exhausted:
        case Case_Outcome::Deflection_Limit: Raise_Step_Stopped(r, j); break;
        case Case_Outcome::Not_A_Number: Raise_Not_A_Number(r.pass, j); break;
        case Case_Outcome::Run_Error:
        case Case_Outcome::Converged: break;
    }
    return false;
}

}  // namespace

int32_t Generate_Pushover_Steps() {
    const auto& c = Pushover_Control;
    const int32_t V = Pushover_Step_Count();
    const bool both = Pushover_Runs_Both_Heads(c.i_PushoverHead);
    const int32_t v = both ? V / 2 : V;
    if (V > MaxCaseSlots) {
        // The reader bounds the points: steps beyond the case slots are never made.
        Raise_Internal_Error();
        return 0;
    }
    auto& load = Solved_Cases();
    const int32_t first_type =
        c.i_PushoverHead == Pushover_Fixed_Head ? Pushover_Fixed_Head_Step : Pushover_Free_Head_Step;
    for (int32_t k = 1; k <= v; ++k) {
        const double y = Step_Deflection(k, v);
        load.i_LoadType(k) = first_type;
        load.PileHeadLoad1(k) = y;
        if (both) {
            load.i_LoadType(v + k) = Pushover_Fixed_Head_Step;
            load.PileHeadLoad1(v + k) = y;
        }
    }
    for (int32_t j = 1; j <= V; ++j) {
        load.PileHeadLoad2(j) = 0.0;
        load.AxialLoad(j) = c.PushoverAxialLoad;
    }
    load.NumLoadCases = V;
    return V;
}

void Compute_Pushover() {
    if (!Is_True(Run_Options.ib_ComputePushover)) return;
    // The steps are cases of the analysis's own; the case state is the
    // run's again after it, however it ends.
    Pile_Head_Loading_Record steps_record = Pile_Head_Loading;
    const Solving_Own_Cases own(steps_record);
    const Run_Status_Record saved_status = Run_Status;
    struct Restore {
        const Run_Status_Record& status;
        ~Restore() {
            Path_History.On = 0;
            Run_Status.i_Load_Case = status.i_Load_Case;
            Run_Status.i_Distributed_Load_Profile = status.i_Distributed_Load_Profile;
        }
    } restore{saved_status};

    Reset_Record(Pushover_Results);
    Path_History.On = 1;
    const int32_t steps = Generate_Pushover_Steps();
    if (Error_Raised()) return;
    Path_Start start;
    for (int32_t j = 1; j <= steps; ++j)
        if (!Solve_Step(j, start)) return;
    Write_Pushover_Results();
}

}  // namespace torvi
