#include "engine/newton_pass.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/fd_solution.hpp"
#include "engine/path_history.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "section/bending_stiffness.hpp"
#include "soil/py_pass.hpp"

namespace torvi {

// How a node's moment follows its curvature.
enum class Law_Kind { Frozen, Elastic_Plastic, Curve };

// The moment-curvature laws of the current case: the thrust row and the
// interpolation to the axial load as the stiffness update takes them.
struct Case_Laws {
    bool curves = false;
    int32_t t = 0;
    bool mix = false;
    double f = 0.0;  // weight of row t against row t + 1
    double scale = 1.0;
    // Whether the curvatures of a section's rows t and t + 1 rise, asked
    // once per section: a curve that rises is searched by halves.
    mutable std::optional<Rising_Curves> rising;
    // The run of flat pieces of a section's curve found last (Run_Piece_At):
    // the nodes on one flat top of one curve find it once.
    mutable int32_t run_section = 0;
    mutable double run_side = 0.0, run_a = 0.0, run_lo = 0.0, run_hi = 0.0;

    Case_Laws() {
        const Thrust_Rows rows = Law_Thrust_Rows();
        if (rows.t < 1) return;
        t = rows.t;
        curves = true;
        rising.emplace(t);
        scale = US_Units() ? Lb_Per_Kip : 1.0;
        if (rows.both) {
            mix = true;
            f = rows.f;
        }
    }

    Law_Kind Kind(int32_t i, int32_t& s) const {
        s = 0;
        if (!curves) return Law_Kind::Frozen;
        const int32_t type = Section_Type_Of_Node(i);
        if (type == Section_Elastic) return Law_Kind::Frozen;
        s = Pile_Section_Map.i_SectionOfNode(i);
        const int S = std::clamp(Pile_Section_Map.i_Number_of_Sections, 0, MaxSections);
        if (s < 1 || s > S) return Law_Kind::Frozen;
        if (type == Section_Elastic_Plastic) return Law_Kind::Elastic_Plastic;
        const auto& mc = Moment_Curvature_Tables;
        if (mc.NumCurvPnts(s, t) < 1 || (mix && mc.NumCurvPnts(s, t + 1) < 1)) return Law_Kind::Frozen;
        return Law_Kind::Curve;
    }
};

namespace {

// A tangent stiffness is kept at least this fraction of the node's first
// stiffness: on a flat piece the moment does not tell the curvature, and a
// stiffness of nothing would leave the step without a bending term there.
// The line search answers for the overshoot this may give. A millionth: far
// below the slope of a piece that still rises, which the floor must leave
// alone, and large enough that the band solve keeps about ten of its sixteen
// digits.
constexpr double Least_Tangent_Fraction = 1e-6;

// The share by which the secant of a node on the plastic moment is raised
// for the ordinary pass that judges a step: far above the rounding of a
// moment (1e-16), far below any printed digit.
constexpr double Plastic_Secant_Margin = 1e-12;

// Halvings of a step before the line search takes the best point it saw:
// thirty bring it to a billionth of its length, below which a step moves the
// pile by less than any tolerance the input allows.
constexpr int Most_Halvings = 30;

// Doublings of a step whose end still descends: twelve let it grow
// four-thousandfold; a step still descending beyond that runs along a flat
// direction of the energy, which one step should not follow farther.
constexpr int Most_Lengthenings = 12;

// The share of the largest deflection that a step under a thrust may move
// a node by. A quarter: a step near the answer moves the pile by a small
// share of its deflection, while the steps seen running off along a
// buckling mode asked for several times the whole deflection (0.9 m on a
// head held at 0.15 m), then a hundred times more at each step.
constexpr double Thrust_Reach = 0.25;

// A step from an equilibrium on a path whose linearisation took p-y
// tangents as nothing on their falling branches is lengthened where the
// energy's slope at its end is still this share of its slope at its start:
// the pile is then at least twice as soft along the step as the
// linearisation, and full steps would close in by half the way or less
// each. A cased shaft past its hinge, on springs past their peak along its
// lower part, was ten to twenty times softer along its steps than their
// linearisation: they crept at about 0.95 a step and spent a piece's fifty
// short of its tolerance. Only once the path has a hinge: up to it the
// pieces converge as they are, and the steps where the first hinge is read
// keep every digit.
constexpr double Short_Step_Slope = 0.5;

// Armijo's fraction: a step must take off at least this share of the
// decrease its slope promises; 1e-4 is the usual choice (Nocedal and
// Wright), loose enough that a full Newton step near the answer passes.
constexpr double Sufficient_Decrease = 1e-4;

// The line search stops where the energy's slope is this fraction of its
// slope at the start. A thousandth: the exact least along the step buys
// nothing, since the next step is solved anew from wherever this one ends.
constexpr double Slope_Tolerance = 1e-3;

// The relative change of every deflection of the p-y sweep whose difference
// gives the soil tangents, and the least change, a fraction of the largest
// deflection. A millionth balances the truncation of the difference (a
// millionth of the curve's bend) against its rounding (about 1e-10); a node
// near the zero of the deflections is moved by at least a billionth of the
// largest, or its difference would be rounding alone.
constexpr double Soil_Probe = 1e-6;
constexpr double Least_Soil_Probe = 1e-9;
// A soil tangent falls where it lies below minus a millionth of the secant:
// a plateau's difference is rounding, some 1e-10 of it.
constexpr double Least_Falling_Share = 1e-6;

// The band of the Jacobian: two columns below the diagonal, four above (the
// shear row at the head reaches from y-1 to y3), and room for the rows that
// partial pivoting exchanges.
constexpr int Below = 2, Above = 4, Width = 2 * Below + Above + 1;

struct Node_Law {
    double M, T, S;
};
// What an elastic-plastic law reads at node i on section s: its elastic
// stiffness there, its plastic moment, and the first moment of its curve at
// the laws' thrust row.
struct Plastic_Terms {
    double E0, Mp, Mc1;
};
[[gnu::always_inline]] inline Plastic_Terms Plastic_Terms_At(const Case_Laws& laws, int32_t i, int32_t s) {
    Pile_Properties_At_Node(i);
    return {Pile_Properties_At_Depth.EIAtX, Pile_Node_Data.MCapNode(i),
            Moment_Curvature_Tables.MomentCurve(s, laws.t, 1) * laws.scale};
}
// Moment, tangent (raised to the floor) and secant of node i at signed
// curvature phi, the node's law of kind `kind` on section s; `segments` the
// guesses of its rows t and t + 1 (Row_Law). Inlined: every evaluation asks
// it of every node, and its call took a fifth of its work.
[[gnu::always_inline]] inline Node_Law Law_At(const Case_Laws& laws, int32_t i, double phi, Law_Kind kind, int32_t s,
                                              int* segments) {
    const double E = Pile_Node_Data.EINode(i);
    const double a = std::abs(phi), sign = phi < 0.0 ? -1.0 : 1.0;
    if (kind == Law_Kind::Frozen) return {E * phi, E, E};
    if (const double S = Hinge_Secant(i, a); S > 0.0) return {S * phi, S, S};
    double M = 0.0, T = 0.0, E0 = 0.0;
    if (kind == Law_Kind::Elastic_Plastic) {
        const auto [E0_here, Mp, Mc1] = Plastic_Terms_At(laws, i, s);
        E0 = E0_here;
        if (a == 0.0 || !Holds_Plastic_Moment(Mp, Mc1, E0 * a)) {
            M = E0 * a;
            T = E0;
        } else {
            M = Mp;
        }
    } else {
        Row_Law(s, laws.t, a, laws.scale, (*laws.rising)(s, 0), segments[0], M, T, E0);
        if (laws.mix) {
            double M2 = 0.0, T2 = 0.0, E02 = 0.0;
            Row_Law(s, laws.t + 1, a, laws.scale, (*laws.rising)(s, 1), segments[1], M2, T2, E02);
            M = M2 - (M2 - M) * laws.f;
            T = T2 - (T2 - T) * laws.f;
            E0 = E02 - (E02 - E0) * laws.f;
        }
    }
    const double S = a > 0.0 ? M / a : E0;
    return {sign * M, std::max(T, Least_Tangent_Fraction * std::abs(E0)), S};
}

// The straight piece of a node's law that holds a signed curvature: the
// moment is side * a + b * phi while side * phi lies in [lo, hi] (side the
// sign of phi; the first piece, through nothing, holds both signs); Flat
// where the piece carries one moment however the node bends, Ends where a
// piece that carries more lies past it.
struct Law_Piece {
    bool found = false;
    double side = 1.0, a = 0.0, b = 0.0, lo = 0.0, hi = 0.0, E0 = 0.0;
    bool Holds(double phi) const {
        const double s = phi < 0.0 ? -1.0 : 1.0;
        const double x = std::abs(phi);
        return x >= lo && x <= hi && (lo == 0.0 || s == side);
    }
    bool Flat() const { return b == 0.0; }
    bool Ends() const { return std::isfinite(hi); }
    bool Same(const Law_Piece& p) const { return (lo == 0.0 || side == p.side) && lo == p.lo && hi == p.hi; }
};

// The piece of node i's law (Law_At) that holds phi; none for a hinge of a
// path, a frozen law, or a curve whose curvatures do not rise.
Law_Piece Piece_At(const Case_Laws& laws, int32_t i, double phi, Law_Kind kind, int32_t s) {
    Law_Piece p;
    const double a = std::abs(phi);
    p.side = phi < 0.0 ? -1.0 : 1.0;
    if (kind == Law_Kind::Frozen || Path_History.On != 0) return p;
    if (kind == Law_Kind::Elastic_Plastic) {
        const auto [E0, Mp, Mc1] = Plastic_Terms_At(laws, i, s);
        p.E0 = E0;
        // The law holds the plastic moment wherever its elastic moment
        // reaches max(Mc1, Mp); with Mp below Mc1, at every curvature.
        const double yield = Mp <= Mc1 || !(p.E0 > 0.0) ? 0.0 : Mp / p.E0;
        if (a == 0.0 || !Holds_Plastic_Moment(Mp, Mc1, p.E0 * a)) {
            if (!(yield > 0.0)) return p;
            p.b = p.E0, p.hi = yield;
        } else {
            if (!(yield > 0.0) && a == 0.0) return p;
            p.a = Mp, p.lo = yield, p.hi = HUGE_VAL;
            // The piece starts past nothing: the elastic one holds the kink.
            if (p.lo == 0.0) p.lo = std::nextafter(0.0, 1.0);
        }
        p.found = true;
        return p;
    }
    if (!(*laws.rising)(s, 0) || (laws.mix && !(*laws.rising)(s, 1))) return p;
    Curve_Piece c = Curve_Piece_At(s, laws.t, a, true);
    p.E0 = Moment_Curvature_Tables.EICurve(s, laws.t, 1) * laws.scale;
    if (laws.mix) {
        const Curve_Piece c2 = Curve_Piece_At(s, laws.t + 1, a, true);
        const double E02 = Moment_Curvature_Tables.EICurve(s, laws.t + 1, 1) * laws.scale;
        if (!c2.found) return p;
        c.a = c2.a - (c2.a - c.a) * laws.f;
        c.b = c2.b - (c2.b - c.b) * laws.f;
        c.lo = std::max(c.lo, c2.lo);
        c.hi = std::min(c.hi, c2.hi);
        p.E0 = E02 - (E02 - p.E0) * laws.f;
    }
    if (!c.found) return p;
    p.found = true;
    p.a = c.a, p.b = c.b, p.lo = c.lo, p.hi = c.hi;
    return p;
}

// Piece_At with a run of flat pieces side by side taken as one: a curve
// may hold its flat top at several points.
Law_Piece Run_Piece_At(const Case_Laws& laws, int32_t i, double phi, Law_Kind kind, int32_t s) {
    Law_Piece p = Piece_At(laws, i, phi, kind, s);
    if (!p.found || !p.Flat()) return p;
    // A curve's pieces are the same at every node of its section.
    const bool curve = kind == Law_Kind::Curve;
    if (curve && laws.run_section == s && laws.run_side == p.side && laws.run_a == p.a && p.lo >= laws.run_lo &&
        p.hi <= laws.run_hi) {
        p.lo = laws.run_lo, p.hi = laws.run_hi;
        return p;
    }
    for (Law_Piece q = p; std::isfinite(p.hi);) {
        q = Piece_At(laws, i, p.side * std::nextafter(p.hi, HUGE_VAL), kind, s);
        if (!q.found || !q.Flat() || q.a != p.a) break;
        p.hi = q.hi;
    }
    for (Law_Piece q = p; p.lo > 0.0;) {
        q = Piece_At(laws, i, p.side * std::nextafter(p.lo, 0.0), kind, s);
        if (!q.found || !q.Flat() || q.a != p.a) break;
        p.lo = q.lo;
    }
    if (curve) laws.run_section = s, laws.run_side = p.side, laws.run_a = p.a, laws.run_lo = p.lo, laws.run_hi = p.hi;
    return p;
}

// The first node whose piece a step may choose: the head's own. The head
// rows read the secants of nodes 1 and 2, which are then those of their
// pieces' lines.
constexpr int First_Piece_Node = 1;
// Solves of one step with the nodes on the pieces the step before reached:
// on pieces that settle, a few; pieces that still change after eight cycle
// (nodes side by side on a flat top sent up and down in turn), and the last
// solve is taken where it descends the energy.
constexpr int Most_Piece_Rounds = 8;

// The soil sweep of the case at the current deflections.
void Soil_Sweep(const Iteration_Control& control) {
    if (control.soil_update)
        control.soil_update(2);
    else
        Compute_PY_All_Layers(2);
}

// The longest path followed, in equilibria found: far more than the
// hundred or so that a path which turns within one step's interval takes.
constexpr int Most_Path_Points = 400;
// Corrections of one point on a path, in each of the three ways below,
// before its arc is halved: near the path, full corrections settle in a
// few; damped ones, short by design, are given more.
constexpr int Most_Path_Corrections = 12, Most_Damped_Corrections = 30;
// The first arc and the shortest, as shares of the distance to the target:
// a quarter lets the path reach it in a few points where nothing turns; a
// path that needs arcs below a hundred-thousandth is lost, not followed.
constexpr double First_Arc_Share = 0.25, Least_Arc_Share = 1e-5;
// A point settles when a correction asks less than the tolerance, or less
// than a share of its arc: the points between two steps only carry the
// path, and nodes on the kinks of their curves keep the corrections from
// going much below some share, which depends on the pile. A thousandth
// first; a path lost at it is followed again at a hundredth, then at three
// hundredths, still far inside the arc itself.
constexpr double Arc_Tolerance_Shares[] = {1e-3, 1e-2, 3e-2};
// Two corrections whose cosine is below minus this turn each other back.
constexpr double Reversal = 0.9;

// Band storage of the Jacobian, row i holding columns i - Below .. i + Below + Above.
inline double& At(std::vector<double>& band, int i, int c) {
    return band[static_cast<std::size_t>(i * Width + (c - i + Below))];
}

// Solves the band system by Gaussian elimination with partial pivoting, the
// right-hand side b turned into the solution in place; false on a zero
// pivot. Rows are walked by pointer: the indexing of each entry cost three
// times the arithmetic.
bool Solve_Band(std::vector<double>& band, std::vector<double>& b, int N) {
    // row(i)[c] is At(band, i, c).
    const auto row = [&band](int i) { return band.data() + static_cast<std::ptrdiff_t>(i) * (Width - 1) + Below; };
    double* const B = b.data();
    // Column k eliminated from the `rows` rows below it, over the `cols`
    // columns after it; false on a zero pivot. Away from the last rows the
    // band is whole and both are constants, with which the loops unroll.
    const auto eliminate = [&](int at, int rows, int cols) __attribute__((always_inline)) {
        // d[j][c] is row(at + j)[at + c].
        double* d[Below + 1] = {};
        for (int j = 0; j <= rows; ++j) d[j] = row(at + j) + at;
        int p = 0;
        for (int j = 1; j <= rows; ++j)
            if (std::abs(d[j][0]) > std::abs(d[p][0])) p = j;
        if (!(std::abs(d[p][0]) > 0.0)) return false;
        if (p != 0) {
            for (int c = 0; c <= cols; ++c) std::swap(d[0][c], d[p][c]);
            std::swap(B[at], B[at + p]);
        }
        for (int j = 1; j <= rows; ++j) {
            const double f = d[j][0] / d[0][0];
            if (f == 0.0) continue;
            for (int c = 1; c <= cols; ++c) d[j][c] -= f * d[0][c];
            B[at + j] -= f * B[at];
        }
        return true;
    };
    int k = 0;
    for (; k + Below + Above <= N - 1; ++k)
        if (!eliminate(k, Below, Below + Above)) return false;
    for (; k < N; ++k)
        if (!eliminate(k, std::min(Below, N - 1 - k), N - 1 - k)) return false;
    // Entry k of the solution replaces B[k] once the entries after it are found.
    double* const X = B;
    const auto substitute = [&](int at, int cols) __attribute__((always_inline)) {
        const double* const r = row(at);
        double s = B[at];
        for (int c = at + 1; c <= at + cols; ++c) s -= r[c] * X[c];
        X[at] = s / r[at];
    };
    for (k = N - 1; k > N - 1 - (Below + Above) && k >= 0; --k) substitute(k, N - 1 - k);
    for (; k >= 0; --k) substitute(k, Below + Above);
    return true;
}

// The x that solves J x = -f, with J in band storage (factored in place);
// false where it cannot be solved or is not finite, x then nothing. The
// right-hand side is eliminated in x itself: no work vector of the unknowns
// beside it.
bool Solve_Negated(std::vector<double>& band, const std::vector<double>& f, std::vector<double>& x, int N) {
    x.resize(static_cast<std::size_t>(N));
    for (int e = 0; e < N; ++e) x[static_cast<std::size_t>(e)] = -f[static_cast<std::size_t>(e)];
    bool solved = Solve_Band(band, x, N);
    if (!solved) x.assign(static_cast<std::size_t>(N), 0.0);
    for (double d : x) solved = solved && std::isfinite(d);
    return solved;
}

int Node_Count() { return std::min(Pile_Node_Data.NumNodes, MaxNodes); }

// The unknowns: u[0] = y-1, u[1] = y0, u[k + 1] = y(k) for the nodes.
void Set_Deflections(const std::vector<double>& u, int n) {
    auto& nd = Pile_Node_Data;
    nd.YImagNodeM1 = u[0];
    nd.YImagNode0 = u[1];
    for (int k = 1; k <= n; ++k) nd.YNode(k) = u[static_cast<std::size_t>(k + 1)];
    nd.YNode(n + 1) = 2.0 * nd.YNode(n) - nd.YNode(n - 1);
}

void Get_Deflections(std::vector<double>& u, int n) {
    const auto& nd = Pile_Node_Data;
    // Every unknown is written: no zeros first.
    u.resize(static_cast<std::size_t>(n + 2));
    u[0] = nd.YImagNodeM1;
    u[1] = nd.YImagNode0;
    for (int k = 1; k <= n; ++k) u[static_cast<std::size_t>(k + 1)] = nd.YNode(k);
}

// The largest |deflection| of the nodes among the unknowns u.
double Largest_Deflection(const std::vector<double>& u, int n) {
    double largest = 0.0;
    for (int k = 1; k <= n; ++k) largest = std::max(largest, std::abs(u[static_cast<std::size_t>(k + 1)]));
    return largest;
}

// How far the soil sweep of a Jacobian moves a node at deflection y, outwards,
// where `largest` is the largest of the nodes': the tangent divides by it.
double Soil_Probe_Step(double y, double largest) {
    const double d = std::max(Soil_Probe * std::abs(y), Least_Soil_Probe * largest);
    return y < 0.0 ? -d : d;
}

// The slope along step d of the energy whose gradient the node rows are.
double Energy_Slope(const std::vector<double>& r, const std::vector<double>& d, int n) {
    double s = 0.0;
    for (int m = 1; m <= n; ++m) s += r[static_cast<std::size_t>(m + 1)] * d[static_cast<std::size_t>(m + 1)];
    return s;
}

// The shares of one line search and the energy's slope at each, found again
// by the bits of the trial deflections they give. A trial is u + share du
// again, so only its share is kept, not a copy of it.
class Trials_Seen {
public:
    Trials_Seen(const std::vector<double>& u, const std::vector<double>& du, int n)
        : u_(u), du_(du), n_(static_cast<std::size_t>(n)) {}
    static double At(const std::vector<double>& u, const std::vector<double>& du, std::size_t e, double share) {
        return u[e] + share * du[e];
    }
    // FNV-1a over the bits of the deflections.
    std::uint64_t Hash(const std::vector<double>& v) const {
        std::uint64_t h = 14695981039346656037ULL;
        for (std::size_t e = 0; e < n_; ++e) h = (h ^ std::bit_cast<std::uint64_t>(v[e])) * 1099511628211ULL;
        return h;
    }
    // The slope at `trial`, whose hash is h, where it was seen.
    bool Find(std::uint64_t h, const std::vector<double>& trial, double& psi) const {
        for (const Seen& s : seen_)
            if (s.hash == h && Gives(s.share, trial)) {
                psi = s.slope;
                return true;
            }
        return false;
    }
    void Add(std::uint64_t h, double share, double psi) { seen_.push_back({h, share, psi}); }

private:
    bool Gives(double share, const std::vector<double>& trial) const {
        for (std::size_t e = 0; e < n_; ++e)
            if (std::bit_cast<std::uint64_t>(At(u_, du_, e, share)) != std::bit_cast<std::uint64_t>(trial[e]))
                return false;
        return true;
    }
    struct Seen {
        std::uint64_t hash;
        double share, slope;
    };
    const std::vector<double>& u_;
    const std::vector<double>& du_;
    std::size_t n_;
    std::vector<Seen> seen_;
};

double Merit(const std::vector<double>& r, const std::vector<double>& scale) {
    double s = 0.0;
    for (std::size_t e = 0; e < r.size(); ++e) {
        const double v = r[e] / scale[e];
        s += v * v;
    }
    return std::sqrt(s);
}

}  // namespace

// The rows of the residual and, where asked, their Jacobian in the band.
struct Newton_Steps::Row_Assembly {
    std::vector<double>& band;
    bool jacobian;
    int N;
    double h2;
    void Add(int e, int c, double v) const {
        if (jacobian && c >= 0 && c < N) At(band, e, c) += v;
    }
    // v times the curvature of node k, a second difference.
    void Add_Phi(int e, int k, double v) const {
        Add(e, k, v / h2);
        Add(e, k + 1, -2.0 * v / h2);
        Add(e, k + 2, v / h2);
    }
};

bool Newton_Steps_Apply() {
    if (Is_True(Run_Options.ib_UseTipShear) || Node_Count() < 5) return false;
    return Head_Condition_Of_Case().solve != Head_Solve::None;
}

bool Newton_Steps::Evaluate(const Iteration_Control& control, const std::vector<double>& u, bool jacobian) {
    if (!Soil_Reactions(control, u, jacobian)) return false;
    Node_Laws(u);
    const int N = n_ + 2;
    const double h = Pile_Node_Data.PileIncrement;
    // The rows write every residual; the band is summed into.
    r_.resize(static_cast<std::size_t>(N));
    if (jacobian) band_.assign(static_cast<std::size_t>(N * Width), 0.0);
    const Row_Assembly rows{band_, jacobian, N, h * h};
    Node_Rows(u, rows);
    Head_Rows(u, rows);
    if (jacobian) Row_Scales();
    return true;
}

// Soil reactions g = Es y - W, and with the Jacobian their tangents from a
// sweep at deflections moved a little outwards.
bool Newton_Steps::Soil_Reactions(const Iteration_Control& control, const std::vector<double>& u, bool jacobian) {
    auto& nd = Pile_Node_Data;
    const int n = n_;
    const auto z = [](int k) { return static_cast<std::size_t>(k); };
    // Nodes 1 .. n are written below, and with the Jacobian their tangents
    // too; without it the tangents are nothing.
    soil_.resize(z(n + 1));
    soil_[0] = 0.0;
    if (jacobian) {
        soil_k_.resize(z(n + 1));
        soil_k_[0] = 0.0;
    } else {
        soil_k_.assign(z(n + 1), 0.0);
    }
    swept_in_place_ = false;
    if (jacobian) {
        const double largest = Largest_Deflection(u, n);
        Set_Deflections(u, n);
        for (int k = 1; k <= n; ++k) {
            const double y = u[z(k + 1)];
            nd.YNode(k) = y + Soil_Probe_Step(y, largest);
        }
        Soil_Sweep(control);
        if (Error_Raised()) return false;
        soil_probe_.resize(z(n + 1));
        soil_probe_[0] = 0.0;
        for (int k = 1; k <= n; ++k) soil_probe_[z(k)] = nd.EsNode(k) * nd.YNode(k) - nd.WNode(k);
    }
    Set_Deflections(u, n);
    // The sweep of the updates at these deflections, where one was noted.
    const bool swept = swept_.held && u == swept_.u;
    if (swept) swept_.moduli.Restore();
    // A noted sweep serves this one evaluation: its vectors, as many as the
    // nodes, are let go before the step's own grow beside them.
    swept_ = Swept_Iterate{};
    if (!swept) {
        Soil_Sweep(control);
        if (Error_Raised()) return false;
    }
    swept_in_place_ = !control.soil_update;
    if (swept_in_place_) in_place_ = u;
    for (int k = 1; k <= n; ++k) {
        const double y = u[z(k + 1)];
        soil_[z(k)] = nd.EsNode(k) * y - nd.WNode(k);
    }
    if (jacobian) Soil_Tangents(control, u);
    return true;
}

void Newton_Steps::Soil_Tangents(const Iteration_Control& control, const std::vector<double>& u) {
    const auto& nd = Pile_Node_Data;
    const int n = n_;
    const auto z = [](int k) { return static_cast<std::size_t>(k); };
    softened_ = left_out_ = false;
    const double largest = Largest_Deflection(u, n);
    for (int k = 1; k <= n; ++k) {
        const double step = Soil_Probe_Step(u[z(k + 1)], largest);
        const double kt = step != 0.0 ? (soil_probe_[z(k)] - soil_[z(k)]) / step : 0.0;
        // A plateau: nothing. A falling branch as it falls, where the
        // caller and the step allow.
        const bool falling = std::isfinite(kt) && kt < -Least_Falling_Share * nd.EsNode(k);
        const bool falls = falling && control.falling_soil_tangents;
        softened_ = softened_ || falls;
        left_out_ = left_out_ || (falling && !(falls && softening_));
        soil_k_[z(k)] = std::isfinite(kt) && (kt > 0.0 || (falls && softening_)) ? kt : 0.0;
    }
}

// The row scales stay those of the first linearisation, which judge the
// step's line search.
void Newton_Steps::Relinearise(const Iteration_Control& control, bool soil) {
    if (soil) Soil_Tangents(control, u_);
    Assemble_Rows();
}

// The kind and section of the law of nodes 1 .. n - 1 under `laws`: they
// change only with the case's set-up of its nodes and its thrust row, so
// they are looked up again only then. The segment guesses start afresh.
const Newton_Steps::Node_Law_Kinds& Newton_Steps::Law_Kinds(const Case_Laws& laws, int n) {
    Node_Law_Kinds& k = law_kinds_;
    const int32_t set_up = PY_Depth_Work.Case_Set_Up;
    if (set_up != 0 && k.set_up == set_up && k.curves == laws.curves && k.t == laws.t && k.mix == laws.mix &&
        k.n == n)
        return k;
    k.set_up = set_up, k.curves = laws.curves, k.t = laws.t, k.mix = laws.mix, k.n = n;
    const auto z = static_cast<std::size_t>(std::max(n, 0) + 1);
    k.kind.assign(z, static_cast<int>(Law_Kind::Frozen));
    k.section.assign(z, 0);
    k.segment.assign(2 * z, 0);
    for (int i = 1; i <= n - 1; ++i) {
        int32_t s = 0;
        k.kind[static_cast<std::size_t>(i)] = static_cast<int>(laws.Kind(i, s));
        k.section[static_cast<std::size_t>(i)] = s;
    }
    return k;
}

// Curvatures phi(0 .. n - 1) and the laws of nodes 1 .. n - 1.
void Newton_Steps::Node_Laws(const std::vector<double>& u) {
    const int n = n_;
    const double h = Pile_Node_Data.PileIncrement, h2 = h * h;
    const auto z = [](int k) { return static_cast<std::size_t>(k); };
    const Case_Laws laws;
    const Node_Law_Kinds& kinds = Law_Kinds(laws, n);
    // Every entry is written, the laws' ends (the imaginary node above the
    // head and the tip) as nothing: no zeros first, at every evaluation.
    phi_.resize(z(n + 1));
    for (int k = 0; k <= n - 1; ++k) phi_[z(k)] = (u[z(k)] - 2.0 * u[z(k + 1)] + u[z(k + 2)]) / h2;
    phi_[z(n)] = 0.0;
    moment_.resize(z(n + 1));
    tangent_.resize(z(n + 1));
    secant_.resize(z(n + 1));
    tangent_[0] = secant_[0] = 0.0;
    moment_[z(n)] = tangent_[z(n)] = secant_[z(n)] = 0.0;
    for (int k = 1; k <= n - 1; ++k) {
        const Node_Law L = Law_At(laws, k, phi_[z(k)], static_cast<Law_Kind>(kinds.kind[z(k)]), kinds.section[z(k)],
                                  &law_kinds_.segment[2 * z(k)]);
        moment_[z(k)] = L.M;
        tangent_[z(k)] = L.T;
        secant_[z(k)] = L.S;
    }
    // The imaginary node above the head bends with the head node's secant.
    moment_[0] = secant_[1] * phi_[0];
}

// The moment of node k's law (the imaginary node above the head: the head
// node's secant times its curvature) in row e, times v.
void Newton_Steps::Add_Moment(const Row_Assembly& rows, int e, int k, double v) const {
    if (k == 0) {
        const double dS1 = phi_[1] != 0.0 ? (tangent_[1] - secant_[1]) / phi_[1] : 0.0;
        rows.Add_Phi(e, 0, v * secant_[1]);
        rows.Add_Phi(e, 1, v * phi_[0] * dS1);
    } else {
        rows.Add_Phi(e, k, v * tangent_[static_cast<std::size_t>(k)]);
    }
}

void Newton_Steps::Node_Rows(const std::vector<double>& u, const Row_Assembly& rows) {
    const auto& nd = Pile_Node_Data;
    const auto& st = Pile_Solution_State;
    const int n = n_;
    const double h = nd.PileIncrement, h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const double Q = st.AxialLoadQ;
    // The thrust's part of the tangent, left out of a step taken on the
    // stiffness of the bending and the soil alone.
    const double Qj = geometric_ ? Q : 0.0;
    const auto z = [](int k) { return static_cast<std::size_t>(k); };
    const std::vector<double>& phi = phi_;
    // The rows of the nodes, as the pass eliminates them: at row n - 1 the
    // moment at the tip is nothing; row n ties the tip's curvature.
    for (int m = 1; m <= n - 1; ++m) {
        const int e = m + 1;
        const double above = moment_[z(m - 1)], below = m + 1 <= n - 1 ? moment_[z(m + 1)] : 0.0;
        r_[z(e)] = h2 * (above - 2.0 * moment_[z(m)] + below) + Q * h4 * phi[z(m)] + h4 * soil_[z(m)];
        Add_Moment(rows, e, m - 1, h2);
        Add_Moment(rows, e, m, -2.0 * h2);
        if (m + 1 <= n - 1) Add_Moment(rows, e, m + 1, h2);
        rows.Add_Phi(e, m, Qj * h4);
        rows.Add(e, m + 1, h4 * soil_k_[z(m)]);
    }
    {
        const int e = n + 1;
        const double En = nd.EINode(n);
        r_[z(e)] = h2 * (moment_[z(n - 1)] + En * phi[z(n - 1)]) + 2.0 * Q * h2 * (u[z(n)] - u[z(n + 1)]) +
                   h4 * soil_[z(n)] + 2.0 * st.VTip * h3;
        Add_Moment(rows, e, n - 1, h2);
        rows.Add_Phi(e, n - 1, h2 * En);
        rows.Add(e, n, 2.0 * Qj * h2);
        rows.Add(e, n + 1, -2.0 * Qj * h2 + h4 * soil_k_[z(n)]);
    }
}

void Newton_Steps::Head_Rows(const std::vector<double>& u, const Row_Assembly& rows) {
    const double Q = Pile_Solution_State.AxialLoadQ;
    const double Qj = geometric_ ? Q : 0.0;
    const auto z = [](int k) { return static_cast<std::size_t>(k); };
    const std::vector<double>& phi = phi_;
    const double dS1 = phi[1] != 0.0 ? (tangent_[1] - secant_[1]) / phi[1] : 0.0;
    const bool jacobian = rows.jacobian;
    // The rows are those of the pass, read with the secants of nodes 1
    // and 2 at the iterate. A row that holds node 1's stiffness is taken
    // times it: E phi = M then makes it the balance of the moments of the
    // laws, as the node rows are, and affine in the two stiffnesses, so that
    // its derivatives by them are its differences at twice each. A row that
    // holds no stiffness (a slope, a deflection) stands as it is.
    {
        // The unknowns of the head rows (y3, y2, y1, y0, y-1) among u.
        static constexpr int Column[Head_Unknowns] = {4, 3, 2, 1, 0};
        const double S1 = secant_[1], S2 = secant_[2];
        const double E1 = S1 != 0.0 ? S1 : 1.0, E2 = S2 != 0.0 ? S2 : 1.0;
        const double dS2 = phi[2] != 0.0 ? (tangent_[2] - secant_[2]) / phi[2] : 0.0;
        auto balance = [&](const Head_Row& row) {
            double b = -row.rhs;
            for (int c = 0; c < Head_Unknowns; ++c) b += row.a[static_cast<std::size_t>(c)] * u[z(Column[c])];
            return b;
        };
        const Head_Condition at = Head_Condition_At(E1, E2, Q);
        const Head_Condition flat = Head_Condition_At(E1, E2, Qj), by1 = Head_Condition_At(2.0 * E1, E2, Qj),
                             by2 = Head_Condition_At(E1, 2.0 * E2, Qj);
        for (int e = 0; e < 2; ++e) {
            const Head_Row &row = at.rows[static_cast<std::size_t>(e)], &lin = flat.rows[static_cast<std::size_t>(e)];
            const Head_Row &row1 = by1.rows[static_cast<std::size_t>(e)], &row2 = by2.rows[static_cast<std::size_t>(e)];
            const bool stiff = row1.a != lin.a || row1.rhs != lin.rhs;
            const double f = stiff ? E1 : 1.0;
            r_[z(e)] = f * balance(row);
            if (!jacobian) continue;
            for (int c = 0; c < Head_Unknowns; ++c) rows.Add(e, Column[c], f * lin.a[static_cast<std::size_t>(c)]);
            if (!stiff) continue;
            const double G = E1 * balance(lin);
            rows.Add_Phi(e, 1, (2.0 * E1 * balance(row1) - G) / E1 * dS1);
            rows.Add_Phi(e, 2, (E1 * balance(row2) - G) / E2 * dS2);
        }
    }
}

void Newton_Steps::Row_Scales() {
    const int N = n_ + 2;
    const auto z = [](int k) { return static_cast<std::size_t>(k); };
    scale_.assign(z(N), 1.0);
    for (int e = 0; e < N; ++e) {
        double s = 0.0;
        for (int c = std::max(0, e - Below); c <= std::min(N - 1, e + Below + Above); ++c)
            s = std::max(s, std::abs(At(band_, e, c)));
        if (s > 0.0) scale_[z(e)] = s;
    }
}

bool Newton_Steps::Line_Search(const Iteration_Control& control, double psi0, double f0,
                               const std::vector<double>& scale, double& alpha) {
    // The node rows are, near enough, the gradient of the pile's energy (its
    // bending, its soil springs, the work of the thrust): without a thrust
    // that energy is convex along the step, so its slope rises, and the step
    // goes to where the slope vanishes, or the whole way while it stays below
    // nothing. A flat piece of a curve then costs a short step, never a step
    // away.
    const int N = n_ + 2;
    std::vector<double> trial(static_cast<std::size_t>(N));
    // Where the search closes on a point within the rounding of the
    // deflections, two shares give the same trial deflections bit for bit,
    // and the slope there is the one found before. The state the search
    // leaves is that of its last trial, evaluated again if it was one seen.
    Trials_Seen seen(u_, du_, N);
    bool last_seen = false;
    auto slope_at = [&](double share, double& psi) -> bool {
        for (std::size_t e = 0; e < static_cast<std::size_t>(N); ++e) trial[e] = Trials_Seen::At(u_, du_, e, share);
        const std::uint64_t h = seen.Hash(trial);
        last_seen = seen.Find(h, trial, psi);
        if (last_seen) return true;
        if (!Evaluate(control, trial, false)) return false;
        psi = Energy_Slope(r_, du_, n_);
        if (!std::isfinite(psi)) psi = HUGE_VAL;
        seen.Add(h, share, psi);
        return true;
    };
    auto leave_last_trial = [&] { return !last_seen || Evaluate(control, trial, false); };
    // Under a thrust the energy has no floor once the pile yields, and the
    // tangent may send the step off along a buckling mode: no step moves a
    // node by more than a share of the largest deflection.
    double reach = HUGE_VAL;
    if (Pile_Solution_State.AxialLoadQ != 0.0) {
        double y = 0.0, d = 0.0;
        for (int k = 1; k <= n_; ++k) {
            y = std::max(y, std::abs(u_[static_cast<std::size_t>(k + 1)]));
            d = std::max(d, std::abs(du_[static_cast<std::size_t>(k + 1)]));
        }
        reach = d > 0.0 ? Thrust_Reach * y / d : HUGE_VAL;
    }
    alpha = std::min(1.0, reach);
    if (psi0 < 0.0) {
        // A step whose end still descends is lengthened: a stiff tangent on
        // a flat piece makes it short.
        double lo = 0.0, plo = psi0, hi = alpha, psi1 = 0.0;
        if (!slope_at(hi, psi1)) return false;
        // Not a step that asks less than the advised tolerance: its start
        // lies that near an answer, and a flat piece would carry the step
        // along the flat to another one.
        // Nor one from an equilibrium near the answer on a path, for the same
        // reason, unless the springs it took as nothing on their falling
        // branches leave it far stiffer than the pile along the step.
        const bool short_of_soil = left_out_ && psi1 <= Short_Step_Slope * psi0 && Path_Has_Hinge();
        const int lengthenings = full_step_ > Path_Tolerance() && (!control.from_equilibrium || short_of_soil)
                                     ? Most_Lengthenings
                                     : 0;
        for (int k = 0; k < lengthenings && psi1 < 0.0 && 2.0 * hi <= reach; ++k) {
            lo = hi, plo = psi1;
            hi *= 2.0;
            if (!slope_at(hi, psi1)) return false;
        }
        alpha = hi;
        if (psi1 > 0.0) {
            // Regula falsi with Illinois' halving.
            double psi_hi = psi1;
            int side = 0;
            alpha = 0.5;
            for (int k = 0; k < Most_Halvings; ++k) {
                alpha = std::isfinite(psi_hi) ? lo - plo * (hi - lo) / (psi_hi - plo) : 0.5 * (lo + hi);
                if (!(alpha > lo && alpha < hi)) alpha = 0.5 * (lo + hi);
                double p = 0.0;
                if (!slope_at(alpha, p)) return false;
                if (std::abs(p) <= Slope_Tolerance * std::abs(psi0) || hi - lo <= 1e-12) break;
                if (p < 0.0) {
                    lo = alpha, plo = p;
                    if (side == -1 && std::isfinite(psi_hi)) psi_hi *= 0.5;
                    side = -1;
                } else {
                    hi = alpha, psi_hi = p;
                    if (side == 1) plo *= 0.5;
                    side = 1;
                }
            }
        }
        if (!leave_last_trial()) return false;
    } else {
        // No descent of the energy even so: the residual's own norm judges
        // the halvings.
        double best = f0, best_alpha = 0.0;
        for (int halving = 0; halving <= Most_Halvings; ++halving, alpha *= 0.5) {
            for (int e = 0; e < N; ++e)
                trial[static_cast<std::size_t>(e)] =
                    u_[static_cast<std::size_t>(e)] + alpha * du_[static_cast<std::size_t>(e)];
            if (!Evaluate(control, trial, false)) return false;
            const double f = Merit(r_, scale);
            if (!std::isfinite(f)) continue;
            if (f < best) best = f, best_alpha = alpha;
            if (f <= (1.0 - Sufficient_Decrease * alpha) * f0) break;
        }
        alpha = best_alpha;
    }
    return true;
}

bool Newton_Steps::Step(const Iteration_Control& control, bool measure_only) {
    const Warnings_Muted muted;
    n_ = Node_Count();
    full_step_ = HUGE_VAL;
    stalled_ = true;
    taken_ = 0.0;
    Get_Deflections(u_, n_);
    // A step from where the step before only measured (a confirmation that
    // was denied) takes the step it solved: the same deflections and
    // nothing else changed between them give the same linearisation. The
    // measured step is handed over, not copied, and let go where it is not
    // taken: its vectors are as many as the nodes.
    Measured_Step kept = std::exchange(measured_, Measured_Step{});
    const bool measured = !measure_only && kept.solved && kept.u == u_;
    if (!measured) {
        kept = Measured_Step{};
        bool error = false;
        if (!Linearised_Step(control, error)) return !error;
        if (measure_only) {
            Set_Deflections(u_, n_);
            measured_ = Measured_Step{true,        std::move(u_), std::move(du_), std::move(step_scale_),
                                      step_f0_,    step_psi0_,    full_step_};
            return true;
        }
    } else {
        du_ = std::move(kept.du);
        step_scale_ = std::move(kept.scale);
        step_f0_ = kept.f0;
        step_psi0_ = kept.psi0;
        full_step_ = kept.full_step;
    }
    double alpha = 0.0;
    if (!Line_Search(control, step_psi0_, step_f0_, step_scale_, alpha)) return false;
    stalled_ = !(alpha > 0.0);
    taken_ = alpha;
    const int N = n_ + 2;
    for (int e = 0; e < N; ++e) u_[static_cast<std::size_t>(e)] += alpha * du_[static_cast<std::size_t>(e)];
    Set_Deflections(u_, n_);
    return true;
}

// The step du_ of the linearisation at u_, its full step, and the merit,
// row scales and energy slope that its line search starts from. False where
// there is no step to take (the residual nothing or no number, the system
// not solved), the deflections then as they were; `error` on a run error.
bool Newton_Steps::Linearised_Step(const Iteration_Control& control, bool& error) {
    const int N = n_ + 2;
    error = !Evaluate(control, u_, true);
    if (error) return false;
    const double f0 = Merit(r_, scale_);
    if (!(f0 > 0.0) || !std::isfinite(f0)) {
        if (f0 == 0.0) full_step_ = 0.0;
        Set_Deflections(u_, n_);
        return false;
    }
    step_scale_ = scale_;
    step_f0_ = f0;
    bool solved = Solve_Negated(band_, r_, du_, N);
    double psi0 = solved ? Energy_Slope(r_, du_, n_) : HUGE_VAL;
    // The residual at u_, kept only where a step is linearised again (the
    // evaluation overwrites r_).
    std::vector<double> r0;
    // Whether the soil tangents in place leave out the falling branches.
    bool falls_left_out = !softened_;
    // A falling soil tangent may leave a step that does not descend the
    // energy; with it taken as nothing the step is the one of a plateau.
    if (!(psi0 < 0.0) && softened_) {
        r0 = r_;
        falls_left_out = true;
        softening_ = false;
        Relinearise(control, true);
        softening_ = true;
        solved = Solve_Negated(band_, r_, du_, N);
        psi0 = solved ? Energy_Slope(r0, du_, n_) : HUGE_VAL;
    }
    // A thrust that softens the pile more than the bending and the soil
    // stiffen it leaves a tangent whose step need not descend the energy; the
    // step on the stiffness of the bending and the soil alone always does.
    bool geometric = true;
    if (!(psi0 < 0.0) && Pile_Solution_State.AxialLoadQ != 0.0) {
        if (r0.empty()) r0 = r_;
        geometric = false;
        geometric_ = softening_ = false;
        Relinearise(control, !falls_left_out);
        geometric_ = softening_ = true;
        solved = Solve_Negated(band_, r_, du_, N);
        psi0 = solved ? Energy_Slope(r0, du_, n_) : HUGE_VAL;
    }
    if (!solved) {
        Set_Deflections(u_, n_);
        return false;
    }
    // Nodes that the step carries off a flat piece take the pieces it
    // reaches, where the caller asks. A step on the pieces that does not
    // descend the energy under a thrust is taken again without the thrust's
    // part of the tangent, as above.
    if (psi0 < 0.0 && control.piece_steps && Piece_Step(geometric, psi0) == Piece_Result::Denied && geometric &&
        Pile_Solution_State.AxialLoadQ != 0.0)
        Piece_Step(false, psi0);
    step_psi0_ = psi0;
    full_step_ = 0.0;
    for (int k = 1; k <= n_; ++k) full_step_ = std::max(full_step_, std::abs(du_[static_cast<std::size_t>(k + 1)]));
    return true;
}

void Newton_Steps::Assemble_Rows() {
    const int N = n_ + 2;
    const double h = Pile_Node_Data.PileIncrement;
    r_.resize(static_cast<std::size_t>(N));
    band_.assign(static_cast<std::size_t>(N * Width), 0.0);
    const Row_Assembly rows{band_, true, N, h * h};
    Node_Rows(u_, rows);
    Head_Rows(u_, rows);
}

Newton_Steps::Piece_Result Newton_Steps::Piece_Step(bool geometric, double& psi0) {
    const int n = n_, N = n + 2;
    const auto z = [](int k) { return static_cast<std::size_t>(k); };
    const double h = Pile_Node_Data.PileIncrement, h2 = h * h;
    const Case_Laws laws;
    const Node_Law_Kinds& kinds = Law_Kinds(laws, n);
    auto phi_after = [&](const std::vector<double>& d, int k) {
        return phi_[z(k)] + (d[z(k)] - 2.0 * d[z(k + 1)] + d[z(k + 2)]) / h2;
    };
    auto piece = [&](int k, double phi) {
        return Run_Piece_At(laws, k, phi, static_cast<Law_Kind>(kinds.kind[z(k)]), kinds.section[z(k)]);
    };
    // The pieces the nodes are on, then those the solves take them to.
    // Sized at the first node on a piece: where no node has one (an elastic
    // pile), nothing the size of the pile is written.
    std::vector<Law_Piece> taken;
    bool leaves_flat = false;
    for (int k = First_Piece_Node; k <= n - 1; ++k) {
        if (static_cast<Law_Kind>(kinds.kind[z(k)]) == Law_Kind::Frozen) continue;
        const Law_Piece p = piece(k, phi_[z(k)]);
        if (!p.found) continue;
        if (taken.empty()) taken.resize(z(n + 1));
        taken[z(k)] = p;
        if (p.Flat() && p.Ends() && !p.Holds(phi_after(du_, k))) leaves_flat = true;
    }
    if (!leaves_flat) return Piece_Result::None;
    // The few nodes whose piece or law the solves change keep what they
    // were on and their law beside (at(k) indexes both); the others are
    // left as they are, and nothing the size of the pile is copied.
    std::vector<int32_t> at(z(n + 1), -1);
    std::vector<Law_Piece> held;
    std::vector<Node_Law> law;
    auto note = [&](int k) {
        if (at[z(k)] >= 0) return;
        at[z(k)] = static_cast<int32_t>(held.size());
        held.push_back(taken[z(k)]);
        law.push_back({moment_[z(k)], tangent_[z(k)], secant_[z(k)]});
    };
    // Node k's law as it was, held at entry e.
    auto restore = [&](int k, int32_t e) {
        moment_[z(k)] = law[z(e)].M;
        tangent_[z(k)] = law[z(e)].T;
        secant_[z(k)] = law[z(e)].S;
    };
    const std::vector<double> r_true = r_;
    const double moment_0 = moment_[0];
    std::vector<double> d;
    bool settled = false;
    geometric_ = geometric;
    // First the rows with each node on a flat piece bounded above on its
    // secant: the moment the rest of the pile then asks of it tells the side
    // of its flat piece where it belongs, which the floor of its tangent
    // does not (several such nodes side by side bend as a chain of hinges).
    std::vector<char> secant_round(z(n + 1), 0);
    for (int k = First_Piece_Node; k <= n - 1; ++k) {
        const Law_Piece& p = taken[z(k)];
        if (!p.found || !p.Flat() || !p.Ends() || !(std::abs(phi_[z(k)]) > 0.0)) continue;
        note(k);
        secant_round[z(k)] = 1;
        tangent_[z(k)] = std::max(secant_[z(k)], tangent_[z(k)]);
    }
    Assemble_Rows();
    if (!Solve_Negated(band_, r_, d, N)) d.clear();
    for (int round = 0; !d.empty() && round < Most_Piece_Rounds; ++round) {
        bool changed = false;
        for (int k = First_Piece_Node; k <= n - 1; ++k) {
            Law_Piece& p = taken[z(k)];
            if (!p.found) continue;
            const double after = phi_after(d, k);
            const double a = std::abs(after), s = after < 0.0 ? -1.0 : 1.0;
            bool up = (p.lo == 0.0 || s == p.side) && a > p.hi;
            if (round == 0 && secant_round[z(k)]) {
                // On its secant the node's moment rises with its curvature:
                // the side of the flat piece its moment lies on.
                const double x = p.side * after, x0 = p.side * phi_[z(k)];
                if (x == x0) continue;
                up = x > x0;
            } else if (p.Holds(after)) {
                continue;
            }
            // One piece on, towards where the step took the node.
            const double next = up ? s * std::nextafter(p.hi, HUGE_VAL) : p.side * std::nextafter(p.lo, 0.0);
            const Law_Piece q = piece(k, next);
            // A node that the step carries from one rising piece to the
            // next keeps the ordinary linearisation: the next step corrects
            // it, as it does where no piece is flat.
            if (!q.found || q.Same(p) || (!p.Flat() && !q.Flat())) continue;
            note(k);
            p = q;
            changed = true;
        }
        if (!changed && round > 0) {
            settled = true;
            break;
        }
        for (int k = First_Piece_Node; k <= n - 1; ++k) {
            const int32_t e = at[z(k)];
            if (e < 0) continue;
            const Law_Piece& p = taken[z(k)];
            if (p.Same(held[z(e)])) {
                restore(k, e);
            } else {
                // The piece's own line, drawn back to where the node is.
                moment_[z(k)] = p.side * p.a + p.b * phi_[z(k)];
                tangent_[z(k)] = std::max(p.b, Least_Tangent_Fraction * std::abs(p.E0));
                if (phi_[z(k)] != 0.0) secant_[z(k)] = moment_[z(k)] / phi_[z(k)];
            }
        }
        // The imaginary node above the head bends with the head node's secant.
        moment_[0] = secant_[1] * phi_[0];
        Assemble_Rows();
        if (!Solve_Negated(band_, r_, d, N)) break;
    }
    geometric_ = true;
    for (int k = First_Piece_Node; k <= n - 1; ++k)
        if (const int32_t e = at[z(k)]; e >= 0) restore(k, e);
    moment_[0] = moment_0;
    r_ = r_true;
    const double psi = d.empty() ? 0.0 : Energy_Slope(r_true, d, n);
    // A step whose pieces settled solves the rows on the curves as they are,
    // the soil linearised: where a node it carries past a flat piece's end
    // keeps it from descending the energy at its start (the piece's line
    // lies below the flat there), the residual's norm judges it. One whose
    // pieces cycle is taken only where it descends.
    if (d.empty() || !std::isfinite(psi) || !(settled || psi < 0.0)) return Piece_Result::Denied;
    du_ = std::move(d);
    psi0 = psi;
    return Piece_Result::Taken;
}

void Newton_Steps::Set_Secants() {
    auto& nd = Pile_Node_Data;
    const int n = Node_Count();
    const double h = nd.PileIncrement;
    const Case_Laws laws;
    const Node_Law_Kinds& kinds = Law_Kinds(laws, n);
    for (int k = 1; k <= n - 1; ++k) {
        const auto z = static_cast<std::size_t>(k);
        const Law_Kind kind = static_cast<Law_Kind>(kinds.kind[z]);
        if (kind == Law_Kind::Frozen) continue;
        const double above = k == 1 ? nd.YImagNode0 : nd.YNode(k - 1);
        const double phi = (above - 2.0 * nd.YNode(k) + nd.YNode(k + 1)) / (h * h);
        const Node_Law law = Law_At(laws, k, phi, kind, kinds.section[z], &law_kinds_.segment[2 * z]);
        // The stiffness update keeps an elastic-plastic node plastic only
        // while its moment, this secant times the curvature, is not below the
        // plastic moment; Mp / phi times phi may round a unit below it, and
        // the node would go back to its elastic stiffness, far from the law.
        const bool plastic = kind == Law_Kind::Elastic_Plastic && std::abs(law.M) >= nd.MCapNode(k);
        nd.EINode(k) = plastic ? law.S * (1.0 + Plastic_Secant_Margin) : law.S;
    }
}

void Sweep_Moduli::Keep() {
    const int32_t count = Live_Node_Slots();
    Keep_Leading(es_, Pile_Node_Data.EsNode, count);
    Keep_Leading(w_, Pile_Node_Data.WNode, count);
}

void Sweep_Moduli::Restore() const {
    Restore_Leading(Pile_Node_Data.EsNode, es_);
    Restore_Leading(Pile_Node_Data.WNode, w_);
}

void Newton_Steps::Restore_Iterate() { Set_Deflections(u_, n_); }

bool Newton_Steps::Swept_At_Iterate() const {
    // Bit for bit: a sweep at -0 is no sweep at 0 where a curve reads the sign.
    return swept_in_place_ && in_place_.size() == u_.size() &&
           std::memcmp(in_place_.data(), u_.data(), u_.size() * sizeof(double)) == 0;
}

void Newton_Steps::Note_Sweep_At_Deflections() {
    swept_.held = true;
    Get_Deflections(swept_.u, Node_Count());
    swept_.moduli.Keep();
}

std::vector<double> Pile_Deflections() {
    std::vector<double> u;
    Get_Deflections(u, Node_Count());
    return u;
}

void Set_Pile_Deflections(const std::vector<double>& u) {
    const int n = Node_Count();
    if (static_cast<int>(u.size()) == n + 2) Set_Deflections(u, n);
}

// The state of a path being followed: the unknowns and the head deflection
// lambda of the last point on it, its unit tangent there, the predicted
// point and the point being corrected, with the work vectors.
struct Newton_Steps::Path {
    const Iteration_Control& control;
    int N = 0;
    double span = 0.0;  // the distance from the first point to the target
    // Arcs are measured with the deflections averaged over the unknowns, so
    // that an arc is about as long as the change of the head deflection it
    // brings.
    double wu = 1.0;
    std::vector<double> u, tu, xp, x, du, last, trial, r_head, band, a, b;
    double lambda = 0.0, tl = 0.0, lp = 0.0, l = 0.0;
    double share = 0.0;  // of the arc, within which a point settles
    // The point being corrected lands on the target: its head deflection is
    // held there, and it settles as a case does, within the tolerance.
    bool landing = false;

    Path(const Iteration_Control& c, int unknowns, double distance)
        : control(c), N(unknowns), span(distance), wu(1.0 / unknowns) {
        for (auto* v : {&tu, &xp, &x, &du, &last, &trial, &r_head, &a, &b})
            v->assign(static_cast<std::size_t>(N), 0.0);
    }
    // How far a correction may still ask to move a point on an arc that
    // counts as settled, and how far a point may be off the path.
    double Settle(double arc) const { return std::max(Path_Tolerance(), share * arc); }
    double Weighted(const std::vector<double>& p, const std::vector<double>& q) const {
        double s = 0.0;
        for (int e = 0; e < N; ++e) s += p[static_cast<std::size_t>(e)] * q[static_cast<std::size_t>(e)];
        return wu * s;
    }
    // The solution of J x = -f with the Jacobian `jacobian`, kept.
    bool Solve(const std::vector<double>& jacobian, const std::vector<double>& f, std::vector<double>& x_out) {
        band = jacobian;
        return Solve_Negated(band, f, x_out, N);
    }
    // The unit tangent at a point whose Jacobian was just formed, pointing on
    // from the step (pu, pl) that led there: along the path, not back.
    bool Tangent(const std::vector<double>& jacobian, const std::vector<double>& pu, double pl) {
        if (!Solve(jacobian, r_head, b)) return false;
        double sign = 1.0 / std::sqrt(Weighted(b, b) + 1.0);
        if (Weighted(b, pu) + pl < 0.0) sign = -sign;
        for (int e = 0; e < N; ++e) tu[static_cast<std::size_t>(e)] = sign * b[static_cast<std::size_t>(e)];
        tl = sign;
        return true;
    }
};

bool Newton_Steps::Linearise(Path& p, const std::vector<double>& u, double lambda) {
    // The head rows are linear in the head deflection: one more residual
    // gives their derivative by it.
    auto& st = Pile_Solution_State;
    st.YHead = lambda + p.span;
    if (!Evaluate(p.control, u, false)) return false;
    p.r_head = r_;
    st.YHead = lambda;
    if (!Evaluate(p.control, u, true)) return false;
    for (std::size_t e = 0; e < p.r_head.size(); ++e) p.r_head[e] = (p.r_head[e] - r_[e]) / p.span;
    return true;
}

bool Newton_Steps::Correct(Path& p, double arc, Path_Correction kind, int& corrections, bool& error) {
    const auto z = [](int e) { return static_cast<std::size_t>(e); };
    const int N = p.N;
    const bool damped = kind == Path_Correction::Damped;
    const int most = damped ? Most_Damped_Corrections : Most_Path_Corrections;
    // A landing point should settle within the tolerance, so that the
    // Newton steps of the case after it only refine it; nodes on the kinks
    // of their curves may keep it from that, and then the arc's share does.
    const double settle = p.landing ? Path_Tolerance() : p.Settle(arc);
    double last_dl = 0.0, moved = HUGE_VAL;
    auto within_arc = [&] {
        // A point that lies farther from its prediction than the arc is one
        // of another path, which the corrections fell to.
        for (int e = 0; e < N; ++e) p.du[z(e)] = p.x[z(e)] - p.xp[z(e)];
        return std::sqrt(p.Weighted(p.du, p.du) + (p.l - p.lp) * (p.l - p.lp)) <= arc;
    };
    p.x = p.xp;
    p.l = p.lp;
    for (corrections = 1; corrections <= most; ++corrections) {
        if (!Linearise(p, p.x, p.l)) return !(error = true);
        if (!p.Solve(band_, r_, p.a) || !p.Solve(band_, p.r_head, p.b)) return false;
        // The correction (du, dl) solves the rows and keeps the point on the
        // hyperplane through the prediction normal to the tangent.
        double g = p.tl * (p.l - p.lp);
        for (int e = 0; e < N; ++e) g += p.wu * p.tu[z(e)] * (p.x[z(e)] - p.xp[z(e)]);
        const double d = p.tl + p.Weighted(p.tu, p.b);
        if (!(std::abs(d) > 0.0)) return false;
        const double dl = p.landing ? 0.0 : -(g + p.Weighted(p.tu, p.a)) / d;
        moved = std::abs(dl);
        for (int e = 0; e < N; ++e) {
            p.du[z(e)] = p.a[z(e)] + dl * p.b[z(e)];
            if (e >= 2) moved = std::max(moved, std::abs(p.du[z(e)]));
        }
        if (!std::isfinite(moved)) return false;
        const double length = std::sqrt(p.Weighted(p.du, p.du) + dl * dl);
        double alpha = 1.0;
        if (kind != Path_Correction::Full && corrections > 1 &&
            p.Weighted(p.du, p.last) + dl * last_dl <
                -Reversal * length * std::sqrt(p.Weighted(p.last, p.last) + last_dl * last_dl))
            alpha = 0.5;
        p.last = p.du;
        last_dl = dl;
        if (damped && moved > settle) {
            const double f0 = Merit(r_, scale_);
            const std::vector<double> scale = scale_;
            alpha = std::min(1.0, arc / length);
            bool fell = false;
            for (int k = 0; k <= Most_Halvings && !fell; ++k) {
                if (k > 0) alpha *= 0.5;
                for (int e = 0; e < N; ++e) p.trial[z(e)] = p.x[z(e)] + alpha * p.du[z(e)];
                Pile_Solution_State.YHead = p.l + alpha * dl;
                if (!Evaluate(p.control, p.trial, false)) return !(error = true);
                const double f = Merit(r_, scale);
                fell = std::isfinite(f) && f < (1.0 - Sufficient_Decrease * alpha) * f0;
            }
            if (!fell) return false;
        }
        for (int e = 0; e < N; ++e) p.x[z(e)] += alpha * p.du[z(e)];
        p.l += alpha * dl;
        if (!std::isfinite(p.l)) return false;
        if (moved <= settle) return within_arc();
    }
    return p.landing && moved <= p.Settle(arc) && within_arc();
}

bool Newton_Steps::Rate(const Iteration_Control& control, const std::vector<double>& u, double y,
                        std::vector<double>& rate) {
    const Warnings_Muted muted;
    n_ = Node_Count();
    if (!Newton_Steps_Apply() || control.soil_update || static_cast<int>(u.size()) != n_ + 2) return false;
    // The head rows are affine in the head deflection: any change gives
    // their derivative; one of the order of the deflection keeps its digits.
    const double span = std::max(std::abs(y), Path_Tolerance());
    Path p(control, n_ + 2, span);
    const bool solved = Linearise(p, u, y) && p.Solve(band_, p.r_head, rate);
    Set_Deflections(u, n_);
    return solved && !Error_Raised();
}

Path_Result Newton_Steps::Follow_Path(const Iteration_Control& control, const std::vector<double>& start, double from,
                                      double through_arc) {
    const Warnings_Muted muted;
    Path_Result out;
    // The rows of the Newton steps are the path's: where they do not apply,
    // nor does it.
    if (!Newton_Steps_Apply() || control.soil_update) return out;
    for (const double share : Arc_Tolerance_Shares)
        if ((out = Trace(control, start, from, share, through_arc)).end != Path_End::Lost) break;
    return out;
}

Path_Result Newton_Steps::Trace(const Iteration_Control& control, const std::vector<double>& start, double from,
                                double share, double through_arc) {
    const double target = Pile_Solution_State.YHead;
    Path_Result out;
    n_ = Node_Count();
    const double span = std::abs(target - from);
    if (static_cast<int>(start.size()) != n_ + 2 || !(span > 0.0) || !std::isfinite(span)) return out;
    const double sense = target > from ? 1.0 : -1.0;
    const auto z = [](int e) { return static_cast<std::size_t>(e); };
    Path p(control, n_ + 2, span);
    const int N = p.N;
    p.u = start;
    p.lambda = from;
    p.share = share;
    auto done = [&] {
        Pile_Solution_State.YHead = target;
        Set_Deflections(p.u, n_);
        return out;
    };
    if (!Linearise(p, p.u, p.lambda) || !p.Tangent(band_, std::vector<double>(z(N), 0.0), sense)) return done();
    double arc = First_Arc_Share * span, farthest = sense * from;
    const double longest_arc = std::max(span, through_arc);
    std::vector<double> step(z(N));
    while (out.points < Most_Path_Points) {
        // A prediction that passes the target lands on it: the last point of
        // the path is an equilibrium at the target itself.
        p.landing = sense * (p.lambda + arc * p.tl - target) >= 0.0;
        double along = p.landing ? (target - p.lambda) / p.tl : arc;
        if (!std::isfinite(along)) along = 0.0;
        for (int e = 0; e < N; ++e) p.xp[z(e)] = p.u[z(e)] + along * p.tu[z(e)];
        p.lp = p.landing ? target : p.lambda + along * p.tl;
        // Full corrections first: near the path they settle in a few. A
        // node crossing a kink of its curve to and fro may make them cycle;
        // they are then taken again, halved where one turns the last back,
        // and last shortened to the arc and halved until the residual falls.
        bool settled = false, error = false;
        int corrections = 0;
        for (const Path_Correction kind : {Path_Correction::Full, Path_Correction::Halving, Path_Correction::Damped})
            if ((settled = Correct(p, arc, kind, corrections, error)) || error) break;
        if (error) return done();
        if (!settled) {
            arc *= 0.5;
            if (arc < Least_Arc_Share * span) return done();
            continue;
        }
        ++out.points;
        if (p.landing) {
            p.u = p.x;
            p.lambda = p.l;
            out.farthest = target;
            out.end = Path_End::Reached;
            return done();
        }
        for (int e = 0; e < N; ++e) step[z(e)] = p.x[z(e)] - p.u[z(e)];
        if (!Linearise(p, p.x, p.l) || !p.Tangent(band_, step, p.l - p.lambda)) return done();
        p.u = p.x;
        p.lambda = p.l;
        farthest = std::max(farthest, sense * p.lambda);
        out.farthest = sense * farthest;
        // Back beneath the farthest point by more than a point may be off
        // the path: the path has turned, and no equilibrium on it lies at the
        // target.
        if (farthest - sense * p.lambda > p.Settle(arc)) {
            out.end = Path_End::Turned;
            if (!(through_arc > 0.0)) return done();
        }
        if (corrections <= 4) arc = std::min(1.5 * arc, longest_arc);
    }
    return done();
}

}  // namespace torvi
