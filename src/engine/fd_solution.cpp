#include "engine/fd_solution.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

// Row r of the head system from column 1 on; the columns after the last
// coefficient keep the zeros the matrix starts from.
void Set_Row(Head_Matrix& A, int r, std::initializer_list<double> coefficients) {
    int c = 1;
    for (const double v : coefficients) A(r, c++) = v;
}

// The nodes of the recursion: node n + 2 must fit the work arrays.
int FD_Node_Count() { return std::clamp(Pile_Node_Data.NumNodes, 0, std::min(MaxNodes, FDWorkSlots - 2)); }

// The head system's shear row over (y3, y2, y1, y0, y-1), divided by E(1),
// for e = E(2) / E(1) and q = Q h^2 / E(1). Node 2 bends at its own
// stiffness, as in its recursion row and its printed moment; taking E(1)
// there too would shift the head shear by (E(1) - E(2)) times node 2's
// curvature over 2h. With e = 1 the row is the uniform pile's, term for term.
struct Head_Shear_Row {
    double y3, y2, y1, y0, ym1;
    Head_Shear_Row(double e, double q) : y3(e), y2(-(2.0 * e - q)), y1(e - 1.0), y0(2.0 - q), ym1(-1.0) {}
};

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

double fn_Head_Shear_Moment_Gradient() {
    const auto& nd = Pile_Node_Data;
    const double h = nd.PileIncrement;
    const double E1 = nd.EINode(1), E2 = nd.EINode(2);
    const double y1 = nd.YNode(1), y2 = nd.YNode(2), y3 = nd.YNode(3);
    const double y0 = nd.YImagNode0, ym1 = nd.YImagNodeM1;
    // Written as the uniform pile's difference plus what node 2's own
    // stiffness adds, which vanishes when the two are equal.
    return (E1 * (y3 - 2.0 * y2 + 2.0 * y0 - ym1) + (E2 - E1) * (y1 - 2.0 * y2 + y3)) / (2.0 * h * h * h);
}

bool Pile_Is_Stable() {
    const auto& nd = Pile_Node_Data;
    const auto& st = Pile_Solution_State;
    if (!(st.AxialLoadQ > 0.0)) return true;
    const auto& fd = FD_Recursion_Data;
    const auto& D = fd.DenomNode;
    const int n = FD_Node_Count();
    // The elimination from the tip up is that of a symmetric matrix with its
    // rows scaled by positive factors: its pivots have the signs of the
    // eigenvalues (Sylvester), so all of them must be positive.
    for (int m = n; m >= 3; --m)
        if (!(D(m) > 0.0)) return false;
    if (n < 3) return true;
    // Left are the rows of nodes 1 and 2, reaching the imaginary nodes above
    // the head, D(m) y(m) - D(m) a(m) y(m - 1) + E(1) y(m - 2) = 0. The
    // unloaded head condition ties y0 = alpha y1 + beta y2.
    const double E1 = nd.EINode(1);
    const int type = st.i_Current_Load_Type;
    double alpha = 0.0, beta = 0.0;
    switch (type) {
        case Head_Shear_Moment:
        case Head_Deflection_Moment: alpha = 2.0, beta = -1.0; break;  // zero moment
        case Head_Shear_Slope:
        case Head_Deflection_Slope: alpha = 0.0, beta = 1.0; break;  // zero slope
        case Head_Shear_Rotational_Stiffness: {
            const double r = nd.PileIncrement * st.RHead / (2.0 * E1);
            // A restraint of exactly -2 E(1) / h ties y1 to y2, not y0: the
            // pivots below node 2 are all there is to judge by.
            if (1.0 + r == 0.0) return true;
            alpha = 2.0 / (1.0 + r), beta = -(1.0 - r) / (1.0 + r);
            break;
        }
        default: return true;  // no head condition the pass solves
    }
    const double D2 = D(2), A2 = D(2) * fd.CoefYm1Node(2);
    const double p2 = D2 + beta * E1;
    // An imposed head deflection holds y1: node 2 is the last free node.
    if (type == Head_Deflection_Moment || type == Head_Deflection_Slope) return p2 > 0.0;
    if (!(p2 > 0.0)) return false;
    // The unloaded head shear gives y-1 from y3 = a(3) y2 - b(3) y1, y2, y1
    // and y0, as the head system's first row does.
    const double h = nd.PileIncrement;
    const Head_Shear_Row row(nd.EINode(2) / E1, st.AxialLoadQ * (h * h) / E1);
    const double gamma1 = row.y1 - row.y3 * fd.CoefYm2Node(3) + row.y0 * alpha;
    const double gamma2 = row.y3 * fd.CoefYm1Node(3) + row.y2 + row.y0 * beta;
    const double D1 = D(1), A1 = D(1) * fd.CoefYm1Node(1);
    const double r11 = D1 - A1 * alpha + E1 * gamma1, r12 = -A1 * beta + E1 * gamma2;
    const double r21 = -A2 + E1 * alpha;
    return r11 - r12 * r21 / p2 > 0.0;
}

void Solve_Pile_Deflections(int32_t iteration) {
    auto& nd = Pile_Node_Data;
    auto& st = Pile_Solution_State;
    auto& fd = FD_Recursion_Data;
    auto& hs = Head_System_Data;
    const int n = FD_Node_Count();
    const double h = nd.PileIncrement;
    const double Q = st.AxialLoadQ;
    const double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const double Qh2 = Q * h2;
    auto E = [&](int i) { return nd.EINode(i); };

    if (iteration == 1) st.DYMaxPrev = 0.0;
    st.VTip = Is_True(Run_Options.ib_UseTipShear) && n >= 1 ? Tip_Shear_At(nd.YNode(n)) : 0.0;

    // The beam-column equations form a five-band system; eliminating it from
    // the tip upwards leaves every node tied to the two above it,
    //   y(m) = a(m) y(m - 1) - b(m) y(m - 2) + c(m),   c = L + T,
    // where L carries the distributed load and T the tip shear. Only the
    // head's few unknowns are then left, and the back-substitution below
    // recovers the rest in one sweep: O(n) work and storage, not a band solve.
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
        T(n) = -2.0 * st.VTip * h3 / D(n);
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
    auto c = [&](int m) { return L(m) + T(m); };

    // The head system: the recursion rows at the top nodes, which reach the
    // imaginary nodes y0 and y-1 above the head, closed by the two boundary
    // conditions of the case's head condition:
    //   shear V     (M(2) - M(0)) / 2h + Q (y2 - y0) / 2h = V, with
    //               M(2) = E(2) (y1 - 2 y2 + y3) / h^2, M(0) = E(1) (y-1 - 2 y0 + y1) / h^2
    //   moment M    E(1) (y2 - 2 y1 + y0) / h^2 = M
    //   slope S     (y2 - y0) / 2h = S
    //   stiffness R moment = R times slope
    //   deflection  y1 = Y (with slope, plus the soil movement at the head)
    // Shear-led conditions solve for (y3, y2, y1, y0, y-1), deflection with
    // moment for (y2, y1, y0, y-1); deflection with slope fixes y1 and y2 - y0
    // outright and needs no solve.
    const double y1_old = nd.YNode(1);
    const double y2_old = nd.YNode(2);
    auto& A = hs.HeadMatrix;
    auto& rhs = hs.HeadRHS;
    auto& x = hs.HeadSolution;
    A.Fill(0.0);
    rhs.Fill(0.0);
    A(1, 1) = 1.0;
    const double E1 = E(1);
    const int type = st.i_Current_Load_Type;
    if (type == Head_Shear_Moment || type == Head_Shear_Slope || type == Head_Shear_Rotational_Stiffness) {
        // Unknowns (y3, y2, y1, y0, y-1).
        const Head_Shear_Row row(E(2) / E1, Qh2 / E1);
        Set_Row(A, 1, {row.y3, row.y2, row.y1, row.y0, row.ym1});
        rhs(1) = 2.0 * st.VHead * h3 / E1;
        Set_Row(A, 2, {1.0, -a(3), b(3)});
        rhs(2) = c(3);
        Set_Row(A, 3, {0.0, 1.0, -a(2), b(2)});
        rhs(3) = c(2);
        if (type == Head_Shear_Moment) {
            Set_Row(A, 4, {0.0, 1.0, -2.0, 1.0});
            rhs(4) = st.MHead * h2 / E1;
        } else if (type == Head_Shear_Slope) {
            Set_Row(A, 4, {0.0, 1.0, 0.0, -1.0});
            rhs(4) = 2.0 * h * st.SHead;
        } else {
            const double r = h * st.RHead / (2.0 * E1);
            Set_Row(A, 4, {0.0, 1.0 - r, -2.0, 1.0 + r});
        }
        Set_Row(A, 5, {0.0, 0.0, 1.0, -a(1), b(1)});
        rhs(5) = c(1);
        Solve_Gauss(A, rhs, x, 5);
        if (Error_Raised()) return;
        nd.YNode(2) = x(2);
        nd.YNode(1) = x(3);
        nd.YImagNode0 = x(4);
        nd.YImagNodeM1 = x(5);
    } else if (type == Head_Deflection_Moment) {
        // Unknowns (y2, y1, y0, y-1).
        Set_Row(A, 1, {1.0, -2.0, 1.0});
        rhs(1) = st.MHead * h2 / E1;
        Set_Row(A, 2, {0.0, 1.0});
        rhs(2) = st.YHead;
        Set_Row(A, 3, {1.0, -a(2), b(2)});
        rhs(3) = c(2);
        Set_Row(A, 4, {0.0, 1.0, -a(1), b(1)});
        rhs(4) = c(1);
        Solve_Gauss(A, rhs, x, 4);
        if (Error_Raised()) return;
        nd.YNode(2) = x(1);
        nd.YNode(1) = x(2);
        nd.YImagNode0 = x(3);
        nd.YImagNodeM1 = x(4);
    } else if (type == Head_Deflection_Slope) {
        const double S = st.SHead;
        const double y1 = st.YHead + Soil_Movement_Data.Node_Soil_Movement(1);
        const double y2 = (a(2) * y1 + 2.0 * h * S * b(2) + c(2)) / (1.0 + b(2));
        const double y0 = y2 - 2.0 * h * S;
        nd.YNode(1) = y1;
        nd.YNode(2) = y2;
        nd.YImagNode0 = y0;
        nd.YImagNodeM1 = (a(1) * y0 + c(1) - y1) / b(1);
    }

    double dymax = std::max(std::abs(y1_old - nd.YNode(1)), std::abs(y2_old - nd.YNode(2)));
    if (std::isnan(nd.YNode(1) - y1_old) || std::isnan(nd.YNode(2) - y2_old)) dymax = std::nan("");
    int node_of_max = 2;
    for (int m = 3; m <= n; ++m) {
        const double old = nd.YNode(m);
        nd.YNode(m) = c(m) + a(m) * nd.YNode(m - 1) - b(m) * nd.YNode(m - 2);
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
    if (n >= 2) nd.YNode(n + 1) = 2.0 * nd.YNode(n) - nd.YNode(n - 1);
}

}  // namespace torvi
