#include "engine/fd_solution.hpp"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

constexpr double ZeroPivotLimit = 1e-50;

// Shear at the tip from the tip-shear curve at the tip deflection y.
double Tip_Shear_At(double y) {
    const auto& ts = Tip_Shear_Data;
    // A curve without points carries no shear; the load-case loop refuses
    // such a curve before any pass, so this only keeps the pass in bounds.
    const int N = std::min(ts.Num_Tip_Shear_Points, MaxTipShearPoints);
    if (N < 1) return 0.0;
    const auto& D = ts.Tip_Shear_Displacement;
    const auto& F = ts.Tip_Shear_Force;
    const double u = std::abs(y);
    double v = F(N);
    for (int j = 2; j <= N; ++j)
        if (u <= D(j)) {
            v = F(j - 1) + (u - D(j - 1)) * (F(j) - F(j - 1)) / (D(j) - D(j - 1));
            break;
        }
    return y < 0.0 ? -v : v;
}

using Head_Matrix = Array2<double, HeadSystemSize, HeadSystemSize>;
using Head_Vector = Array1<double, HeadSystemSize>;

// The dumps show the system as it stands: partly eliminated, with the
// solution of the previous pass.
std::vector<std::string> Small_Pivot_Details(Unit u, int k, const Head_Matrix& A, const Head_Vector& b,
                                             const Head_Vector& x) {
    std::vector<std::string> lines = {
        u == Unit::Report ? "Problem:  Solution failed due to small pivot value in Gauss solver."
                          : "Problem:  Solution failed due to small pivot value.",
        Line_For(u).A("          Node number = ").I(k, 0).Str(),
        Line_For(u).A("          Pivot value = ").ES(A(k, k), 12, 5).Str(),
        "",
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
        "          Reduce the load on the pile and repeat the analysis.",
        "          You may also consider increasing pile diameter or pile length.",
        "",
        "",
        "[A] matrix ",
        ""};
    for (int r = 1; r <= HeadSystemSize; ++r) {
        Out_Line line = Line_For(u);
        for (int c = 1; c <= HeadSystemSize; ++c)
            line.A("A[").I(r, 0).A(",").I(c, 0).A("] = ").ES(A(r, c), 12, 4).A("     ");
        lines.push_back(line.Str());
    }
    lines.push_back("");
    const char* names[2] = {"b", "x"};
    const Head_Vector* vectors[2] = {&b, &x};
    for (int v = 0; v < 2; ++v) {
        lines.insert(lines.end(), {"", "", std::string("{") + names[v] + "} vector ", ""});
        for (int i = 1; i <= HeadSystemSize; ++i)
            lines.push_back(Line_For(u).A(names[v]).A("{").I(i, 0).A("} = ").ES((*vectors[v])(i), 12, 4).Str());
        lines.push_back("");
    }
    return lines;
}

// The nodes of the recursion: node n + 2 must fit the work arrays.
int FD_Node_Count() { return std::clamp(Pile_Node_Data.NumNodes, 0, std::min(MaxNodes, FDWorkSlots - 2)); }

}  // namespace

void Solve_Gauss(Array2<double, HeadSystemSize, HeadSystemSize>& A, Array1<double, HeadSystemSize>& b,
                 Array1<double, HeadSystemSize>& x, int32_t n) {
    for (int k = 1; k <= n - 1; ++k) {
        if (std::abs(A(k, k)) < ZeroPivotLimit) {
            Raise_Error({.kind = Error_Kind::Runtime,
                         .n = 11,
                         .details = Small_Pivot_Details(Unit::Report, k, A, b, x),
                         .message_details = Small_Pivot_Details(Unit::Messages, k, A, b, x)});
            return;
        }
        for (int i = k + 1; i <= n; ++i) {
            if (A(i, k) == 0.0) continue;
            const double f = A(i, k) / A(k, k);
            for (int j = k + 1; j <= n; ++j) A(i, j) -= f * A(k, j);
            b(i) -= f * b(k);
        }
    }
    x(n) = b(n) / A(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double s = b(i);
        for (int j = i + 1; j <= n; ++j) s -= A(i, j) * x(j);
        x(i) = s / A(i, i);
    }
}

Head_Row Head_Shear_Row(double E1, double E2, double h, double Q, double V) {
    // Divided by E(1): e = E(2) / E(1), q = Q h^2 / E(1). With e = 1 the row is
    // the uniform pile's, term for term; taking E(1) at node 2 would shift the
    // head shear by (E(1) - E(2)) times node 2's curvature over 2h.
    const double e = E2 / E1, q = Q * (h * h) / E1;
    return {Head_Row_Settles::Node_Minus_1, {e, -(2.0 * e - q), e - 1.0, 2.0 - q, -1.0}, 2.0 * V * (h * h * h) / E1};
}

namespace {

// The other boundary rows of the head. A moment and a restraint take node
// 1's stiffness, the node they act at.

// E(1) (y2 - 2 y1 + y0) / h^2 = M, scaled by h^2 / E(1).
Head_Row Head_Moment_Row(double E1, double h, double M) {
    return {Head_Row_Settles::Node_0, {0.0, 1.0, -2.0, 1.0, 0.0}, M * (h * h) / E1};
}

// (y2 - y0) / 2h = S, scaled by 2h.
Head_Row Head_Slope_Row(double h, double S) {
    return {Head_Row_Settles::Node_0, {0.0, 1.0, 0.0, -1.0, 0.0}, 2.0 * h * S};
}

// The moment is R times the slope: the moment row less r = h R / 2E(1) times
// the slope row, both scaled as above.
Head_Row Head_Restraint_Row(double E1, double h, double R) {
    const double r = h * R / (2.0 * E1);
    return {Head_Row_Settles::Node_0, {0.0, 1.0 - r, -2.0, 1.0 + r, 0.0}, 0.0};
}

// y1 = Y.
Head_Row Head_Deflection_Row(double Y) { return {Head_Row_Settles::Node_1, {0.0, 0.0, 1.0, 0.0, 0.0}, Y}; }

}  // namespace

Head_Condition Head_Condition_Of_Case() {
    const auto& nd = Pile_Node_Data;
    return Head_Condition_At(nd.EINode(1), nd.EINode(2), Pile_Solution_State.AxialLoadQ);
}

Head_Condition Head_Condition_At(double E1, double E2, double Q) {
    const auto& st = Pile_Solution_State;
    const double h = Pile_Node_Data.PileIncrement;
    switch (st.i_Current_Load_Type) {
        case Head_Shear_Moment:
            return {Head_Solve::Five_Unknowns, {Head_Shear_Row(E1, E2, h, Q, st.VHead), Head_Moment_Row(E1, h, st.MHead)}};
        case Head_Shear_Slope:
            return {Head_Solve::Five_Unknowns, {Head_Shear_Row(E1, E2, h, Q, st.VHead), Head_Slope_Row(h, st.SHead)}};
        case Head_Shear_Rotational_Stiffness:
            return {Head_Solve::Five_Unknowns,
                    {Head_Shear_Row(E1, E2, h, Q, st.VHead), Head_Restraint_Row(E1, h, st.RHead)}};
        case Head_Deflection_Moment:
            return {Head_Solve::Four_Unknowns, {Head_Moment_Row(E1, h, st.MHead), Head_Deflection_Row(st.YHead)}};
        case Head_Deflection_Slope:
            // The head is held at Y from where the soil has moved it.
            return {Head_Solve::Deflection_Held,
                    {Head_Deflection_Row(st.YHead + Soil_Movement_Data.Node_Soil_Movement(1)),
                     Head_Slope_Row(h, st.SHead)}};
        default:
            return {Head_Solve::None, {}};
    }
}

namespace {

// The row of `condition` that settles `what`, or none.
const Head_Row* Row_Settling(const Head_Condition& condition, Head_Row_Settles what) {
    for (const Head_Row& row : condition.rows)
        if (row.settles == what) return &row;
    return nullptr;
}

// y0 = alpha y1 + beta y2 + t from a row that settles node 0; false when
// the row does not reach y0.
struct Node_0_Terms {
    double alpha, beta, t;
};
bool Node_0_From(const Head_Row& row, Node_0_Terms& y0) {
    const auto& a = row.a;
    if (a[Head_Y0] == 0.0) return false;
    y0 = {-a[Head_Y1] / a[Head_Y0], -a[Head_Y2] / a[Head_Y0], row.rhs / a[Head_Y0]};
    return true;
}

// A row of the head system: sum of a(j) y(j) over the head unknowns = rhs.
struct System_Row {
    std::array<double, Head_Unknowns> a;
    double rhs;
};

// The constant c(m) = L(m) + T(m) of the recursion at node m.
inline double Recursion_Constant(int m) {
    return FD_Recursion_Data.LoadTermNode(m) + FD_Recursion_Data.TipTermNode(m);
}

// The recursion row at node m = 1, 2 or 3: y(m) - a(m) y(m - 1) + b(m) y(m - 2) = c(m).
System_Row Recursion_Row(int m) {
    const auto& fd = FD_Recursion_Data;
    System_Row row{{}, Recursion_Constant(m)};
    const auto j = static_cast<std::size_t>(Head_Y3 + 3 - m);  // the column of y(m)
    row.a[j] = 1.0;
    row.a[j + 1] = -fd.CoefYm1Node(m);
    row.a[j + 2] = fd.CoefYm2Node(m);
    return row;
}

// The eliminated system from the tip up to node 1: for every node,
//   y(m) = a(m) y(m - 1) - b(m) y(m - 2) + c(m),   c = L + T,
// where L carries the distributed load and T the tip shear.
void Eliminate_From_The_Tip(int n) {
    const auto& nd = Pile_Node_Data;
    auto& fd = FD_Recursion_Data;
    const double h = nd.PileIncrement;
    const double Q = Pile_Solution_State.AxialLoadQ;
    const double VTip = Pile_Solution_State.VTip;
    const double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const double Qh2 = Q * h2;
    auto E = [&](int i) { return nd.EINode(i); };
    auto& a = fd.CoefYm1Node;
    auto& b = fd.CoefYm2Node;
    auto& D = fd.DenomNode;
    auto& L = fd.LoadTermNode;
    auto& T = fd.TipTermNode;
    // Entries below the tip are read only through terms that vanish there; they
    // are cleared so that no value of an earlier, longer grid can leak in.
    for (int m = n + 1; m <= std::max(n + 2, 5); ++m) a(m) = b(m) = D(m) = L(m) = T(m) = 0.0;

    if (n >= 1) {
        const double En1 = n >= 2 ? E(n - 1) : E(n);
        D(n) = nd.EsNode(n) * h4 + E(n) + En1 - 2.0 * Qh2;
        b(n) = (E(n) + En1) / D(n);
        a(n) = 2.0 * (E(n) + En1 - Qh2) / D(n);
        L(n) = nd.WNode(n) * h4 / D(n);
        T(n) = -2.0 * VTip * h3 / D(n);
    }
    for (int m = n - 1; m >= 1; --m) {
        // The tip moment is zero: at m = n - 1 every term in E(m + 1) is absent.
        const double Ep = m == n - 1 ? 0.0 : E(m + 1);
        const double Em = m == 1 ? E(1) : E(m - 1);
        const double P = 2.0 * E(m) + (2.0 - a(m + 2)) * Ep - Qh2;
        D(m) = (2.0 * E(m) - Qh2) * (2.0 - a(m + 1)) + nd.EsNode(m) * h4 + Em +
               (1.0 - b(m + 2) - a(m + 1) * (2.0 - a(m + 2))) * Ep;
        b(m) = Em / D(m);
        a(m) = (2.0 * (E(m) + Em) - (1.0 - b(m + 1)) * Qh2 - (2.0 * E(m) + (2.0 - a(m + 2)) * Ep) * b(m + 1)) / D(m);
        L(m) = (nd.WNode(m) * h4 + L(m + 1) * P - Ep * L(m + 2)) / D(m);
        T(m) = (T(m + 1) * P - Ep * T(m + 2)) / D(m);
    }
}

// The head system of a condition solved by elimination, over the columns
// from y3 (five unknowns) or y2 (four) on. The elimination exchanges no
// rows, so their order is part of the solution: the head rows first, the
// recursion rows from node 3 up, the second head row of five unknowns among
// them. False on a small pivot, with no deflection written.
bool Solve_Head_System(const Head_Condition& condition) {
    auto& nd = Pile_Node_Data;
    auto& hs = Head_System_Data;
    const bool five = condition.solve == Head_Solve::Five_Unknowns;
    const int first = five ? Head_Y3 : Head_Y2;
    const int size = Head_Unknowns - first;
    const System_Row head_1{condition.rows[0].a, condition.rows[0].rhs};
    const System_Row head_2{condition.rows[1].a, condition.rows[1].rhs};
    const std::array<System_Row, 5> order =
        five ? std::array{head_1, Recursion_Row(3), Recursion_Row(2), head_2, Recursion_Row(1)}
             : std::array{head_1, head_2, Recursion_Row(2), Recursion_Row(1), System_Row{}};
    for (int r = 1; r <= size; ++r) {
        const System_Row& row = order[static_cast<std::size_t>(r - 1)];
        for (int j = first; j < Head_Unknowns; ++j)
            hs.HeadMatrix(r, j - first + 1) = row.a[static_cast<std::size_t>(j)];
        hs.HeadRHS(r) = row.rhs;
    }
    Solve_Gauss(hs.HeadMatrix, hs.HeadRHS, hs.HeadSolution, size);
    if (Error_Raised()) return false;
    auto x = [&](Head_Unknown u) { return hs.HeadSolution(u - first + 1); };
    nd.YNode(2) = x(Head_Y2);
    nd.YNode(1) = x(Head_Y1);
    nd.YImagNode0 = x(Head_Y0);
    nd.YImagNodeM1 = x(Head_Ym1);
    return true;
}

// A condition that holds node 1's deflection, solved by hand: y1 from its
// row, y0 = alpha y1 + beta y2 + t from the other, y2 from the recursion row
// at node 2, y-1 from the one at node 1.
void Solve_Held_Head(const Head_Condition& condition) {
    auto& nd = Pile_Node_Data;
    const auto& fd = FD_Recursion_Data;
    const Head_Row* held = Row_Settling(condition, Head_Row_Settles::Node_1);
    const Head_Row* other = Row_Settling(condition, Head_Row_Settles::Node_0);
    Node_0_Terms z;
    if (held == nullptr || other == nullptr || !Node_0_From(*other, z)) return;
    const double a1 = fd.CoefYm1Node(1), b1 = fd.CoefYm2Node(1), c1 = Recursion_Constant(1);
    const double a2 = fd.CoefYm1Node(2), b2 = fd.CoefYm2Node(2), c2 = Recursion_Constant(2);
    const double y1 = held->rhs / held->a[Head_Y1];
    const double y2 = (a2 * y1 - b2 * (z.alpha * y1 + z.t) + c2) / (1.0 + b2 * z.beta);
    const double y0 = z.alpha * y1 + z.beta * y2 + z.t;
    nd.YNode(1) = y1;
    nd.YNode(2) = y2;
    nd.YImagNode0 = y0;
    nd.YImagNodeM1 = (a1 * y0 + c1 - y1) / b1;
}

// Nodes 1 and 2 and the imaginary nodes above the head from the head
// condition of the case. False on a small pivot.
bool Solve_Head() {
    auto& hs = Head_System_Data;
    hs.HeadMatrix.Fill(0.0);
    hs.HeadRHS.Fill(0.0);
    hs.HeadMatrix(1, 1) = 1.0;
    const Head_Condition condition = Head_Condition_Of_Case();
    switch (condition.solve) {
        case Head_Solve::Five_Unknowns:
        case Head_Solve::Four_Unknowns: return Solve_Head_System(condition);
        case Head_Solve::Deflection_Held: Solve_Held_Head(condition); return true;
        case Head_Solve::None: return true;  // nodes 1 and 2 keep their deflections
    }
    return true;
}

// Nodes 3 to n from the head down, each from the new deflections of the two
// above it, and the change measures of the pass against the deflections it
// started from (y1_old and y2_old for nodes 1 and 2).
void Substitute_From_The_Head(int n, double y1_old, double y2_old) {
    auto& nd = Pile_Node_Data;
    auto& st = Pile_Solution_State;
    const auto& fd = FD_Recursion_Data;
    double dymax = std::max(std::abs(y1_old - nd.YNode(1)), std::abs(y2_old - nd.YNode(2)));
    if (std::isnan(nd.YNode(1) - y1_old) || std::isnan(nd.YNode(2) - y2_old)) dymax = std::nan("");
    int node_of_max = 2;
    for (int m = 3; m <= n; ++m) {
        const double old = nd.YNode(m);
        nd.YNode(m) = Recursion_Constant(m) + fd.CoefYm1Node(m) * nd.YNode(m - 1) - fd.CoefYm2Node(m) * nd.YNode(m - 2);
        const double change = std::abs(old - nd.YNode(m));
        // A change that is not a number is kept, so that the loop sees it.
        if (!std::isnan(dymax) && (change > dymax || std::isnan(change))) {
            dymax = change;
            node_of_max = m;
        }
    }
    st.DYMax = dymax;
    st.NodeDYMax = node_of_max;
    st.DeltaDYMax = std::abs(st.DYMax - st.DYMaxPrev);
    st.DYMaxPrev = st.DYMax;
}

}  // namespace

void Solve_Pile_Deflections(int32_t iteration) {
    auto& nd = Pile_Node_Data;
    auto& st = Pile_Solution_State;
    const int n = FD_Node_Count();
    if (iteration == 1) st.DYMaxPrev = 0.0;
    st.VTip = Is_True(Run_Options.ib_UseTipShear) && n >= 1 ? Tip_Shear_At(nd.YNode(n)) : 0.0;

    // The beam-column equations form a five-band system; eliminating it from
    // the tip upwards leaves every node tied to the two above it. Only the
    // head's few unknowns are then left, and the back-substitution recovers
    // the rest in one sweep: O(n) work and storage, not a band solve.
    Eliminate_From_The_Tip(n);
    const double y1_old = nd.YNode(1);
    const double y2_old = nd.YNode(2);
    if (!Solve_Head()) return;
    Substitute_From_The_Head(n, y1_old, y2_old);
    // Zero curvature at the tip.
    if (n >= 2) nd.YNode(n + 1) = 2.0 * nd.YNode(n) - nd.YNode(n - 1);
}

double fn_Head_Shear_Moment_Gradient() {
    const auto& nd = Pile_Node_Data;
    const double h = nd.PileIncrement, E1 = nd.EINode(1);
    const Head_Row row = Head_Shear_Row(E1, nd.EINode(2), h, 0.0, 0.0);
    const std::array<double, Head_Unknowns> y = {nd.YNode(3), nd.YNode(2), nd.YNode(1), nd.YImagNode0,
                                                 nd.YImagNodeM1};
    double sum = row.a[0] * y[0];
    for (std::size_t j = 1; j < y.size(); ++j) sum += row.a[j] * y[j];
    return E1 * sum / (2.0 * h * h * h);
}

Head_Stiffness Head_Stiffness_Of_Last_Pass() {
    const Head_Stiffness none{0, 0.0, 0.0, 0.0, 0.0};
    if (FD_Node_Count() < 3) return none;
    const auto& fd = FD_Recursion_Data;
    const auto& D = fd.DenomNode;
    const Head_Condition condition = Head_Condition_Of_Case();
    const Head_Row* node_0 = Row_Settling(condition, Head_Row_Settles::Node_0);
    Node_0_Terms z;
    if (condition.solve == Head_Solve::None || node_0 == nullptr || !Node_0_From(*node_0, z)) return none;
    // The rows of nodes 1 and 2 reach the imaginary nodes above the head,
    //   D(m) y(m) - D(m) a(m) y(m - 1) + E(m - 1) y(m - 2) = 0,
    // with E(0) taken as E(1); y0 follows from the row that settles it.
    const double E1 = Pile_Node_Data.EINode(1);
    const double D2 = D(2), A2 = D(2) * fd.CoefYm1Node(2);
    const double K22 = D2 + z.beta * E1;
    const double K21 = -A2 + E1 * z.alpha;
    // An imposed head deflection holds y1: node 2 is the last free node.
    if (Row_Settling(condition, Head_Row_Settles::Node_1) != nullptr) return {1, 0.0, 0.0, 0.0, K22};
    const Head_Row* shear = Row_Settling(condition, Head_Row_Settles::Node_Minus_1);
    if (shear == nullptr) return none;
    // The unloaded shear row gives y-1 from y3 = a(3) y2 - b(3) y1, y2, y1 and y0.
    const auto& s = shear->a;
    const double g1 = (s[Head_Y1] - s[Head_Y3] * fd.CoefYm2Node(3) + s[Head_Y0] * z.alpha) / -s[Head_Ym1];
    const double g2 = (s[Head_Y3] * fd.CoefYm1Node(3) + s[Head_Y2] + s[Head_Y0] * z.beta) / -s[Head_Ym1];
    const double D1 = D(1), A1 = D(1) * fd.CoefYm1Node(1);
    return {2, D1 - A1 * z.alpha + E1 * g1, -A1 * z.beta + E1 * g2, K21, K22};
}

bool Pile_Is_Stable() {
    if (!(Pile_Solution_State.AxialLoadQ > 0.0)) return true;
    const auto& D = FD_Recursion_Data.DenomNode;
    // The elimination from the tip up is that of a symmetric matrix with its
    // rows scaled by positive factors: its pivots have the signs of the
    // eigenvalues (Sylvester), so all of them must be positive.
    for (int m = FD_Node_Count(); m >= 3; --m)
        if (!(D(m) > 0.0)) return false;
    const Head_Stiffness K = Head_Stiffness_Of_Last_Pass();
    if (K.size == 0) return true;  // the pivots below node 2 are all there is to judge by
    if (!(K.K22 > 0.0)) return false;
    return K.size == 1 || K.K11 - K.K12 * K.K21 / K.K22 > 0.0;
}

}  // namespace torvi
