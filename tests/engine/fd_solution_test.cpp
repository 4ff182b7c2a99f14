// The finite-difference pass against closed-form solutions of the beam on an
// elastic foundation (Hetenyi) and of simple beams, and its edge cases.
#include "engine/fd_solution.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/node_response.hpp"
#include "solver_fixture.hpp"

namespace torvi {
namespace {

// A long steel-like pile on a constant soil modulus: beta = (k / 4EI)^(1/4) =
// 0.01257 /in, 1/beta = 79.5 in, beta L = 15.1, so the far end adds nothing
// measurable (e^-15 ~ 3e-7). With 400 increments beta h = 0.0377.
constexpr double EI = 1.0e10;   // lb-in^2
constexpr double k = 1000.0;    // lb/in^2
constexpr double L = 1200.0;    // in
const double beta = std::pow(k / (4.0 * EI), 0.25);

// The scheme is second order: its error is c (beta h)^2 with c of order one.
// With (beta h)^2 = 1.4e-3 at 400 increments a relative tolerance of 0.5 %
// holds every head condition while a wrong term (first order or worse)
// is off by several percent.
constexpr double Relative_Tolerance = 5e-3;

class Beam_On_Elastic_Foundation : public test::Solver_Test {
protected:
    double Head_Deflection(int type, double load1, double load2, int increments = 400) {
        Set_Pile(L, EI, increments);
        Set_Case(1, type, load1, load2);
        int32_t passes = 0;
        EXPECT_EQ(Solve_On_Constant_Soil(k, passes), Case_Outcome::Converged);
        EXPECT_EQ(passes, 6);  // linear soil: exact after one pass, converged at the sixth
        Compute_Node_Responses(1);
        return Pile_Node_Data.YNode(1);
    }
};

TEST_F(Beam_On_Elastic_Foundation, FreeHeadShearAndMoment) {
    const double V = 10000.0, M = 500000.0;
    const double y0 = Head_Deflection(1, V, M);
    EXPECT_NEAR(y0, 2 * V * beta / k + 2 * M * beta * beta / k, Relative_Tolerance * std::abs(y0));
    // The given values stay as given.
    EXPECT_EQ(Pile_Solution_State.VHead, V);
    EXPECT_EQ(Pile_Solution_State.MHead, M);
}

TEST_F(Beam_On_Elastic_Foundation, FreeHeadMaximumMomentAndItsDepth) {
    const double V = 10000.0;
    Head_Deflection(1, V, 0.0);
    double m_max = 0.0, x_max = 0.0;
    for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i) {
        Compute_Node_Responses(i);
        if (std::abs(Node_Response.MAtNode) > std::abs(m_max)) m_max = Node_Response.MAtNode, x_max = Pile_Node_Data.XNode(i);
    }
    // M(x) = (V / beta) e^(-beta x) sin(beta x), largest at beta x = pi / 4.
    const double expected = V / beta * std::exp(-std::numbers::pi / 4) * std::sin(std::numbers::pi / 4);
    EXPECT_NEAR(expected * beta / V, 0.3224, 1e-4);
    EXPECT_NEAR(m_max, expected, Relative_Tolerance * expected);
    EXPECT_NEAR(x_max, std::numbers::pi / (4 * beta), Pile_Node_Data.PileIncrement);
}

TEST_F(Beam_On_Elastic_Foundation, FixedHeadDeflectionAndMoment) {
    const double V = 10000.0;
    const double y0 = Head_Deflection(2, V, 0.0);
    EXPECT_NEAR(y0, V * beta / k, Relative_Tolerance * y0);
    // A zero slope is symmetric about the head.
    EXPECT_NEAR(Pile_Node_Data.YImagNode0, Pile_Node_Data.YNode(2), 1e-12 * y0);
    // The head moment is computed for a slope condition: it holds the head.
    EXPECT_NEAR(Pile_Solution_State.MHead, -V / (2 * beta), Relative_Tolerance * V / (2 * beta));
}

TEST_F(Beam_On_Elastic_Foundation, RotationalRestraintBetweenFreeAndFixed) {
    // With R = k / (4 beta^3): theta = -V beta^2 / k, M = R theta = -V / (4 beta)
    // and y0 = 2 V beta / k + 2 M beta^2 / k = 1.5 V beta / k.
    const double V = 10000.0, R = k / (4 * beta * beta * beta);
    const double y0 = Head_Deflection(3, V, R);
    EXPECT_NEAR(y0, 1.5 * V * beta / k, Relative_Tolerance * y0);
    EXPECT_NEAR(Pile_Solution_State.MHead, -V / (4 * beta), Relative_Tolerance * V / (4 * beta));
}

TEST_F(Beam_On_Elastic_Foundation, RotationalRestraintOfZeroIsAFreeHead) {
    const double V = 10000.0;
    const double free = Head_Deflection(1, V, 0.0);
    const double restrained = Head_Deflection(3, V, 0.0);
    EXPECT_NEAR(restrained, free, 1e-12 * free);
}

TEST_F(Beam_On_Elastic_Foundation, DeflectionControlledHeads) {
    const double Y = 0.5;
    // Deflection and zero moment: V = k Y / (2 beta).
    EXPECT_EQ(Head_Deflection(4, Y, 0.0), Y);
    EXPECT_NEAR(Pile_Solution_State.VHead, k * Y / (2 * beta), Relative_Tolerance * k * Y / (2 * beta));
    // Deflection and zero slope: V = k Y / beta, from the one-sided moment difference.
    EXPECT_EQ(Head_Deflection(5, Y, 0.0), Y);
    EXPECT_NEAR(Pile_Solution_State.VHead, k * Y / beta, Relative_Tolerance * k * Y / beta);
    EXPECT_EQ(Node_Response.SlopeHead, 0.0);  // the given slope is reported
}

TEST_F(Beam_On_Elastic_Foundation, ErrorFallsWithTheSquareOfTheSpacing) {
    const double V = 10000.0, exact = 2 * V * beta / k;
    const double coarse = std::abs(Head_Deflection(1, V, 0.0, 100) - exact);
    const double fine = std::abs(Head_Deflection(1, V, 0.0, 200) - exact);
    EXPECT_NEAR(coarse / fine, 4.0, 0.4);
}

TEST_F(Beam_On_Elastic_Foundation, HeadShearEqualsSoilReactionsPlusTipShear) {
    // A short pile (beta L = 2.5) so that the tip spring carries a share.
    Set_Pile(200.0, EI, 200);
    Run_Options.ib_UseTipShear = True_Value;
    Tip_Shear_Data.Num_Tip_Shear_Points = 2;
    Tip_Shear_Data.Tip_Shear_Displacement(2) = 10.0;
    Tip_Shear_Data.Tip_Shear_Force(2) = 10.0 * 1.0e4;  // a linear spring of 1e4 lb/in
    Run_Options.IterationsLimit = 500;
    const double V = 10000.0;
    Set_Case(1, 1, V, 0.0);
    int32_t passes = 0;
    ASSERT_EQ(Solve_On_Constant_Soil(k, passes), Case_Outcome::Converged);
    const auto& nd = Pile_Node_Data;
    const int n = nd.NumNodes;
    double soil = 0.0;  // trapezoidal sum of k y over the pile
    for (int i = 1; i <= n; ++i) soil += (i == 1 || i == n ? 0.5 : 1.0) * k * nd.YNode(i) * nd.PileIncrement;
    const double tip = Pile_Solution_State.VTip;
    EXPECT_NEAR(tip, 1.0e4 * nd.YNode(n), 1e-6 * std::abs(tip));
    EXPECT_GT(std::abs(tip), 0.03 * V);
    // The short pile swings back at the tip, so the spring pulls the other
    // way and the soil takes more than V.
    EXPECT_LT(tip, 0.0);
    // The scheme balances forces exactly with trapezoidal weights at the
    // nodes: only rounding is left (1e-10 of V observed).
    EXPECT_NEAR(soil + tip, V, 1e-7 * V);
}

// Head deflection of a semi-infinite beam-column EI y'''' + Q y'' + k y = 0
// under head shear V, from its characteristic roots: y = Re(C e^(r x)) with
// r = -a + i b, a^2 = (sqrt(k/EI) - Q/(2EI)) / 2, b^2 = (sqrt(k/EI) + Q/(2EI)) / 2,
// and C from the two head conditions (zero moment or zero slope, and
// EI y''' + Q y' = V).
double Beam_Column_Head_Deflection(double Q, double V, bool fixed_head) {
    const double root = std::sqrt(k / EI);
    const std::complex<double> r(-std::sqrt((root - Q / (2 * EI)) / 2), std::sqrt((root + Q / (2 * EI)) / 2));
    // Re(C z) = c1 Re z - c2 Im z for C = c1 + i c2.
    const std::complex<double> p = fixed_head ? r : r * r;
    const std::complex<double> q = fixed_head ? EI * r * r * r : EI * r * r * r + Q * r;
    const double det = -p.real() * q.imag() + p.imag() * q.real();
    return p.imag() * V / det;
}

TEST_F(Beam_On_Elastic_Foundation, AxialLoadGrowsDeflectionTowardTheCriticalLoad) {
    // A fixed head is half of an infinite beam under 2V, which buckles at
    // Qcr = 2 sqrt(k EI): y0 = V beta / (k sqrt(1 - Q / Qcr)). Close to Qcr the
    // decay length grows (1/a = 795 in at 0.99 Qcr), hence a longer pile.
    // Tolerance as above: (b h)^2 is at most 1.1e-2 here, and the observed
    // error stays below 0.2 %. A free tip buckles at sqrt(k EI), below these
    // thrusts: the last tenth of the pile stands in soil 16 times stiffer,
    // whose tip buckles at 4 sqrt(k EI), too far below for the head to feel.
    const double Qcr = 2.0 * std::sqrt(k * EI);
    const double V = 10000.0;
    double previous = 0.0;
    for (double fraction : {0.0, 0.5, 0.9, 0.99}) {
        const double Q = fraction * Qcr;
        const double exact = Beam_Column_Head_Deflection(Q, V, true);
        EXPECT_NEAR(exact, V * beta / (k * std::sqrt(1.0 - fraction)), 1e-9 * exact);
        Set_Pile(3000.0, EI, 500);
        Set_Case(1, 2, V, 0.0, Q);
        int32_t passes = 0;
        Set_Up_Load_Case(1);
        Set_Soil_Modulus(k);
        const int n = Pile_Node_Data.NumNodes;
        for (int i = n - n / 10; i <= n; ++i) Pile_Node_Data.EsNode(i) = 16.0 * k;
        ASSERT_EQ(Iterate_Load_Case(1, passes), Case_Outcome::Converged) << fraction;
        const double y0 = Pile_Node_Data.YNode(1);
        EXPECT_NEAR(y0, exact, Relative_Tolerance * exact) << fraction;
        EXPECT_GT(y0, previous);
        previous = y0;
    }
    // Ten times the deflection without thrust, within the tolerance above.
    EXPECT_GT(previous, (1.0 - Relative_Tolerance) * 10.0 * V * beta / k);
}

TEST_F(Beam_On_Elastic_Foundation, AxialLoadOnAFreeHead) {
    // A free head buckles at sqrt(k EI), half of Qcr (its determinant above
    // vanishes there); at 0.3 Qcr it is well below that.
    const double Q = 0.3 * 2.0 * std::sqrt(k * EI), V = 10000.0;
    Set_Pile(3000.0, EI, 500);
    Set_Case(1, 1, V, 0.0, Q);
    int32_t passes = 0;
    ASSERT_EQ(Solve_On_Constant_Soil(k, passes), Case_Outcome::Converged);
    const double exact = Beam_Column_Head_Deflection(Q, V, false);
    EXPECT_GT(exact, 2.0 * V * beta / k);
    EXPECT_NEAR(Pile_Node_Data.YNode(1), exact, Relative_Tolerance * exact);
}

// A top segment that holds node 1 only: the pile of stiffness EI below, with
// the top h/2 (node 1's share of the grid) at another stiffness, either given
// or found on a moment-curvature curve. The reference is the continuous beam
// on the same foundation with its top length h/2 at the top stiffness, solved
// in closed form piece by piece (Hetenyi) and joined by continuous deflection,
// slope, moment and shear: nothing of the finite-difference scheme.
struct Head_Values {
    double y, slope, moment, shear;
};

// Semi-infinite beam on modulus k, stiffness EI_top over [0, a] and EI_below
// beyond, under head condition `type` with values load1 and load2 (Q = 0).
// In each part y = Re(c e^(r x)) over the roots r = beta (+-1 + i); the top
// part keeps both roots (it is short), the lower part the decaying one only.
Head_Values Stepped_Beam_Head(double EI_top, double EI_below, double a, int type, double load1, double load2) {
    using C = std::complex<double>;
    const double bt = std::pow(k / (4.0 * EI_top), 0.25), bb = std::pow(k / (4.0 * EI_below), 0.25);
    const C roots_top[2] = {C(bt, bt), C(-bt, bt)};
    const C root_below(-bb, bb);
    // Derivative n at x of basis function j (0..3) of the top part, of the
    // lower part (j = 0, 1) at x = a.
    auto top = [&](int j, int n, double x) {
        const C v = std::pow(roots_top[j / 2], n) * std::exp(roots_top[j / 2] * x);
        return j % 2 == 0 ? v.real() : v.imag();
    };
    auto below = [&](int j, int n) {
        const C v = std::pow(root_below, n);
        return j == 0 ? v.real() : v.imag();
    };
    // Moments and shears carry EI; rows scaled by EI_below.
    auto weight = [&](int n, double EI_part) { return n >= 2 ? EI_part / EI_below : 1.0; };
    double A[6][7] = {};
    for (int n = 0; n < 4; ++n) {
        for (int j = 0; j < 4; ++j) A[n][j] = weight(n, EI_top) * top(j, n, a);
        for (int j = 0; j < 2; ++j) A[n][4 + j] = -weight(n, EI_below) * below(j, n);
    }
    // Head rows: deflection (n = 0), slope (1), moment (2), shear (3).
    auto head_row = [&](int r, int n, double value) {
        for (int j = 0; j < 4; ++j) A[r][j] = weight(n, EI_top) * top(j, n, 0.0);
        A[r][6] = n >= 2 ? value / EI_below : value;
    };
    switch (type) {
        case 1: head_row(4, 3, load1), head_row(5, 2, load2); break;
        case 2: head_row(4, 3, load1), head_row(5, 1, load2); break;
        case 3:
            head_row(4, 3, load1);
            for (int j = 0; j < 4; ++j) A[5][j] = (EI_top * top(j, 2, 0.0) - load2 * top(j, 1, 0.0)) / EI_below;
            break;
        case 4: head_row(4, 0, load1), head_row(5, 2, load2); break;
        default: head_row(4, 0, load1), head_row(5, 1, load2); break;
    }
    // Elimination with partial pivoting.
    for (int c = 0; c < 6; ++c) {
        int p = c;
        for (int r = c + 1; r < 6; ++r)
            if (std::abs(A[r][c]) > std::abs(A[p][c])) p = r;
        for (int j = 0; j < 7; ++j) std::swap(A[c][j], A[p][j]);
        for (int r = c + 1; r < 6; ++r) {
            const double f = A[r][c] / A[c][c];
            for (int j = c; j < 7; ++j) A[r][j] -= f * A[c][j];
        }
    }
    double u[6];
    for (int r = 5; r >= 0; --r) {
        double s = A[r][6];
        for (int j = r + 1; j < 6; ++j) s -= A[r][j] * u[j];
        u[r] = s / A[r][r];
    }
    auto at_head = [&](int n) {
        double v = 0.0;
        for (int j = 0; j < 4; ++j) v += u[j] * top(j, n, 0.0);
        return v;
    };
    return {at_head(0), at_head(1), EI_top * at_head(2), EI_top * at_head(3)};
}

// The four forms of the top segment.
enum class Top_Form { Stiffer, Softer, Nonlinear_Over_Elastic, Elastic_Over_Nonlinear };

class Top_Segment_Of_Node_One : public test::Solver_Test {
protected:
    static constexpr int Increments = 400;
    // Node 1 alone in section 1 (h/2 long), the rest in section 2; a section
    // said to be nonlinear takes its stiffness from a straight
    // moment-curvature curve in a run with nonlinear bending stiffness, with
    // its property-table stiffness set apart from it so that only the curve
    // can give the right answer.
    static void Set_Stepped_Pile(double EI_top, double EI_below, Top_Form form) {
        Set_Pile(L, EI_below, Increments);
        const double a = Pile_Node_Data.PileIncrement / 2;
        const bool top_curve = form == Top_Form::Nonlinear_Over_Elastic;
        const bool below_curve = form == Top_Form::Elastic_Over_Nonlinear;
        auto& t = Pile_Property_Table;
        t.NumPropPoints = 4;
        const double x[4] = {0.0, a, a, L};
        for (int p = 1; p <= 4; ++p) {
            t.XPropPoint(p) = x[p - 1];
            t.WidthPropPoint(p) = t.AreaPropPoint(p) = t.IPropPoint(p) = 1.0;
            const bool curve = p <= 2 ? top_curve : below_curve;
            t.EPropPoint(p) = (p <= 2 ? EI_top : EI_below) * (curve ? 3.0 : 1.0);
        }
        Pile_Section_Map.i_Number_of_Sections = 2;
        if (form == Top_Form::Stiffer || form == Top_Form::Softer) return;
        Run_Options.i_Analysis_Type = Analysis_Nonlinear_EI;
        Pile_Section_Data(1).i_Section_Type = top_curve ? Section_Drilled_Shaft : Section_Elastic;
        Pile_Section_Data(2).i_Section_Type = below_curve ? Section_Drilled_Shaft : Section_Elastic;
        auto& mc = Moment_Curvature_Tables;
        mc.NumAxialThrusts = 1;
        mc.AxialThrustLoad(1) = 0.0;
        const int s = top_curve ? 1 : 2;
        const double EIk = (top_curve ? EI_top : EI_below) / 1000.0;  // kip-in^2
        mc.NumCurvPnts(s, 1) = 2;
        mc.CurvatureCurve(s, 1, 1) = 1e-12, mc.MomentCurve(s, 1, 1) = EIk * 1e-12;
        mc.CurvatureCurve(s, 1, 2) = 1.0, mc.MomentCurve(s, 1, 2) = EIk;
        mc.EICurve(s, 1, 1) = EIk;
    }
    // The converged head values of the finite-difference solution.
    static Head_Values Solve(int type, double load1, double load2) {
        Set_Case(1, type, load1, load2);
        int32_t passes = 0;
        EXPECT_EQ(Solve_On_Constant_Soil(k, passes), Case_Outcome::Converged);
        for (int i = 1; i <= 3; ++i) Compute_Node_Responses(i);
        const auto& nd = Pile_Node_Data;
        return {nd.YNode(1), nd.SlopeNode(1), nd.MNode(1), nd.VNode(1)};
    }
};

struct Top_Case {
    Top_Form form;
    double EI_top, EI_below;
};
const Top_Case Top_Cases[] = {
    {Top_Form::Stiffer, 2.0 * EI, EI},
    {Top_Form::Softer, 0.5 * EI, EI},
    {Top_Form::Nonlinear_Over_Elastic, 0.5 * EI, EI},  // a cracked head over an elastic shaft
    {Top_Form::Elastic_Over_Nonlinear, 2.0 * EI, EI},
};
struct Head_Case {
    int type;
    double load1, load2;
};
// A head moment or a fixed head puts a large moment on the segment, so that
// its stiffness matters; R is the restraint of the rotational test above.
const Head_Case Head_Cases[] = {
    {1, 10000.0, 500000.0}, {2, 10000.0, 0.0}, {3, 10000.0, k / (4 * beta * beta * beta)},
    {4, 0.5, 500000.0},     {5, 0.5, 0.0},
};

// Against the closed form, for every form and head condition: each head value
// the condition leaves free within the scheme's O((beta h)^2), and the
// segment's own effect (stepped less uniform, on the same grid and in closed
// form) within a tenth wherever it stands clear of that error. Node 1 and
// node 2 keep their own stiffnesses, and a given head shear is the printed one.
// Taking node 1's stiffness at node 2 in the head shear put the head off by
// several times these (the head shear wrong by (E1 - E2) phi2 / 2h).
TEST_F(Top_Segment_Of_Node_One, HeadValuesOfTheClosedFormForEveryFormAndHeadCondition) {
    for (const auto& tc : Top_Cases) {
        for (const auto& hc : Head_Cases) {
            SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(tc.form) << ", head type " << hc.type);
            Set_Stepped_Pile(tc.EI_top, tc.EI_below, tc.form);
            const Head_Values fd = Solve(hc.type, hc.load1, hc.load2);
            EXPECT_NEAR(Pile_Node_Data.EINode(1), tc.EI_top, 1e-9 * tc.EI_top);
            EXPECT_NEAR(Pile_Node_Data.EINode(2), tc.EI_below, 1e-9 * tc.EI_below);
            if (hc.type <= 3) {
                EXPECT_NEAR(fd.shear, hc.load1, 1e-9 * hc.load1);
            }

            Run_Options.i_Analysis_Type = 1;
            Set_Pile(L, tc.EI_below, Increments);
            const Head_Values fd_uniform = Solve(hc.type, hc.load1, hc.load2);
            const double a = Pile_Node_Data.PileIncrement / 2;
            const Head_Values exact = Stepped_Beam_Head(tc.EI_top, tc.EI_below, a, hc.type, hc.load1, hc.load2);
            const Head_Values exact_uniform = Stepped_Beam_Head(tc.EI_below, tc.EI_below, a, hc.type, hc.load1, hc.load2);
            if (hc.type == 1) {  // the reference on a uniform pile is Hetenyi's free head
                const double free = 2 * hc.load1 * beta / k + 2 * hc.load2 * beta * beta / k;
                EXPECT_NEAR(exact_uniform.y, free, 1e-9 * free);
            }

            // The values each condition gives are not results.
            const bool given_y = hc.type >= 4, given_slope = hc.type == 2 || hc.type == 5;
            const bool given_moment = hc.type == 1 || hc.type == 4, given_shear = hc.type <= 3;
            const struct {
                const char* name;
                bool given;
                double fd, fd_uniform, exact, exact_uniform;
            } values[] = {
                {"deflection", given_y, fd.y, fd_uniform.y, exact.y, exact_uniform.y},
                {"slope", given_slope, fd.slope, fd_uniform.slope, exact.slope, exact_uniform.slope},
                {"moment", given_moment, fd.moment, fd_uniform.moment, exact.moment, exact_uniform.moment},
                {"shear", given_shear, fd.shear, fd_uniform.shear, exact.shear, exact_uniform.shear},
            };
            for (const auto& v : values) {
                if (v.given) continue;
                EXPECT_NEAR(v.fd, v.exact, Relative_Tolerance * std::abs(v.exact)) << v.name;
                const double effect = v.exact - v.exact_uniform;
                if (std::abs(effect) > 2e-3 * std::abs(v.exact)) {
                    EXPECT_NEAR(v.fd - v.fd_uniform, effect, 0.1 * std::abs(effect)) << v.name;
                }
            }
        }
    }
}

// The head shear the printed node values imply: the rows at node 1 and the
// head shear give V = (M2 - M1) / h + (h / 2) (k y1 + Q M1 / E1) + Q S1, the
// moment gradient over node 1's half increment plus the soil and axial terms
// on it. It holds to rounding, with an axial load, for every head condition
// the pass solves a shear for (types 1 to 3), and it is the printed shear of
// a type-4 head.
TEST_F(Top_Segment_Of_Node_One, PrintedHeadShearIsWhatThePrintedMomentsImply) {
    const double Q = 0.3 * std::sqrt(k * EI);
    for (const auto& tc : Top_Cases) {
        for (const auto& hc : Head_Cases) {
            if (hc.type == 5) continue;  // its shear is a one-sided difference, O(h^2)
            SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(tc.form) << ", head type " << hc.type);
            Set_Stepped_Pile(tc.EI_top, tc.EI_below, tc.form);
            Set_Case(1, hc.type, hc.load1, hc.load2, Q);
            int32_t passes = 0;
            ASSERT_EQ(Solve_On_Constant_Soil(k, passes), Case_Outcome::Converged);
            for (int i = 1; i <= 2; ++i) Compute_Node_Responses(i);
            const auto& nd = Pile_Node_Data;
            const double h = nd.PileIncrement;
            const double implied = (nd.MNode(2) - nd.MNode(1)) / h +
                                   0.5 * h * (k * nd.YNode(1) + Q * nd.MNode(1) / nd.EINode(1)) + Q * nd.SlopeNode(1);
            EXPECT_NEAR(nd.VNode(1), implied, 1e-8 * std::abs(implied));
            if (hc.type <= 3) {
                EXPECT_NEAR(nd.VNode(1), hc.load1, 1e-9 * hc.load1);
            }
        }
    }
}

// The head rows against the whole finite-difference system, written out here
// from the beam-column equation and solved densely: the five-point row of
// every node (E(0) taken as E(1), the tip moment zero), the tip row with the
// tip shear, and the two boundary conditions of the head stated from the
// node moments, M(0) = E(1) (y-1 - 2 y0 + y1) / h^2 and M(2) = E(2) (y1 -
// 2 y2 + y3) / h^2. The pile changes stiffness at every node, the head
// stiffer or softer than the node below it, under thrust, a distributed
// load, a tip shear and, for the held head, a soil movement.
class Head_Rows : public test::Solver_Test {
protected:
    static constexpr int Increments = 30;
    static inline const double Q = 0.2 * std::sqrt(k * EI);  // a fifth of the free tip's buckling load
    static constexpr double Tip_Shear = 500.0;
    static constexpr double Soil_Movement = 0.01;
    // Unknowns y(-1), y(0), y(1) ... y(n) at columns 0 ... n + 1.
    static int Col(int node) { return node + 1; }

    struct Dense {
        int size = 0;
        std::vector<std::vector<long double>> A;  // rows of [coefficients | right-hand side]
    };

    // Pile, soil, loads and head condition for one pass; returns n.
    static int Set_Up(int type, double load1, double load2, double E1) {
        Set_Pile(L, EI, Increments);
        Set_Case(1, type, load1, load2, Q);
        Run_Options.ib_UseTipShear = True_Value;
        auto& ts = Tip_Shear_Data;
        ts.Num_Tip_Shear_Points = 2;
        ts.Tip_Shear_Displacement(1) = 0.0, ts.Tip_Shear_Force(1) = Tip_Shear;
        ts.Tip_Shear_Displacement(2) = 1.0, ts.Tip_Shear_Force(2) = 3.0 * Tip_Shear;
        Set_Up_Load_Case(1);
        auto& nd = Pile_Node_Data;
        const int n = nd.NumNodes;
        for (int i = 1; i <= n; ++i) {
            nd.EINode(i) = EI * (1.0 + 0.3 * std::sin(1.7 * i));
            nd.EsNode(i) = k * (0.5 + static_cast<double>(i) / n);
            nd.WNode(i) = 20.0 * std::cos(0.9 * i);
        }
        nd.EINode(1) = E1;
        nd.EINode(2) = 2.5 * EI;
        Soil_Movement_Data.Node_Soil_Movement(1) = Soil_Movement;
        return n;
    }

    // The system of the pass written out, for the head condition of the
    // case; `homogeneous` drops every load.
    static Dense Whole_System(int type, double load1, double load2, bool homogeneous) {
        const auto& nd = Pile_Node_Data;
        const int n = nd.NumNodes;
        const double h = nd.PileIncrement, h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
        auto E = [&](int i) { return i < 1 ? nd.EINode(1) : nd.EINode(i); };
        Dense d;
        d.size = n + 2;
        const auto size = static_cast<std::size_t>(d.size);
        d.A.assign(size, std::vector<long double>(size + 1, 0.0L));
        auto at = [&](int row, int node) -> long double& {
            return d.A[static_cast<std::size_t>(row)][static_cast<std::size_t>(Col(node))];
        };
        auto rhs = [&](int row) -> long double& { return d.A[static_cast<std::size_t>(row)].back(); };
        const double load = homogeneous ? 0.0 : 1.0;
        // Rows 0 and 1: the head. Each is the condition times a factor.
        auto moment = [&](int row, double scale) {  // E(1) y'' at node 1
            at(row, 0) += scale * E(1) / h2, at(row, 1) += -2.0 * scale * E(1) / h2, at(row, 2) += scale * E(1) / h2;
        };
        auto slope = [&](int row, double scale) {  // (y2 - y0) / 2h
            at(row, 2) += scale / (2 * h), at(row, 0) += -scale / (2 * h);
        };
        auto shear = [&](int row) {  // (M(2) - M(0)) / 2h + Q (y2 - y0) / 2h
            for (const auto& [node, c] : {std::pair{1, 1.0}, {2, -2.0}, {3, 1.0}})
                at(row, node) += E(2) * c / (2 * h3);
            for (const auto& [node, c] : {std::pair{-1, 1.0}, {0, -2.0}, {1, 1.0}})
                at(row, node) -= E(1) * c / (2 * h3);
            slope(row, Q);
        };
        switch (type) {
            case 1: shear(0), rhs(0) = load * load1, moment(1, 1.0), rhs(1) = load * load2; break;
            case 2: shear(0), rhs(0) = load * load1, slope(1, 1.0), rhs(1) = load * load2; break;
            case 3: shear(0), rhs(0) = load * load1, moment(1, 1.0), slope(1, -load2); break;
            case 4: at(0, 1) = 1.0, rhs(0) = load * load1, moment(1, 1.0), rhs(1) = load * load2; break;
            default: at(0, 1) = 1.0, rhs(0) = load * (load1 + Soil_Movement), slope(1, 1.0), rhs(1) = load * load2;
        }
        // Rows 2 ... n + 1: the nodes. At n - 1 the tip's stiffness drops out.
        for (int m = 1; m <= n - 1; ++m) {
            const int row = m + 1;
            const double Em = E(m - 1), E0 = E(m), Ep = m == n - 1 ? 0.0 : E(m + 1);
            at(row, m - 2) += Em;
            at(row, m - 1) += -2 * Em - 2 * E0 + Q * h2;
            at(row, m) += Em + 4 * E0 + Ep - 2 * Q * h2 + nd.EsNode(m) * h4;
            at(row, m + 1) += -2 * E0 - 2 * Ep + Q * h2;
            if (m + 2 <= n) at(row, m + 2) += Ep;
            rhs(row) = load * nd.WNode(m) * h4;
        }
        const double Et = E(n) + E(n - 1);
        at(n + 1, n) = nd.EsNode(n) * h4 + Et - 2 * Q * h2;
        at(n + 1, n - 1) = -2 * (Et - Q * h2);
        at(n + 1, n - 2) = Et;
        rhs(n + 1) = load * (nd.WNode(n) * h4 - 2 * Tip_Shear * h3);
        return d;
    }

    // Gauss-Jordan elimination with partial pivoting of the first `size`
    // rows over their first `size` columns; the columns after them, right-hand
    // sides, end as the solutions.
    static void Eliminate(std::vector<std::vector<long double>>& A, int size) {
        const std::size_t m = static_cast<std::size_t>(size), width = A[0].size();
        for (std::size_t c = 0; c < m; ++c) {
            std::size_t p = c;
            for (std::size_t r = c + 1; r < m; ++r)
                if (std::fabs(A[r][c]) > std::fabs(A[p][c])) p = r;
            std::swap(A[c], A[p]);
            for (std::size_t r = 0; r < m; ++r) {
                if (r == c) continue;
                const long double f = A[r][c] / A[c][c];
                for (std::size_t j = c; j < width; ++j) A[r][j] -= f * A[c][j];
            }
        }
        for (std::size_t r = 0; r < m; ++r) {
            const long double p = A[r][r];
            for (std::size_t j = 0; j < width; ++j) A[r][j] /= p;
        }
    }
};

struct Head_Row_Case {
    int type;
    double load1, load2;
};
// Head moment and shear, a given slope, a restraint, a held deflection with
// a moment and with a slope.
const Head_Row_Case Head_Row_Cases[] = {
    {1, 10000.0, 500000.0}, {2, 10000.0, 0.002}, {3, 10000.0, 4.0e10}, {4, 0.5, 500000.0}, {5, 0.5, 0.002},
};

TEST_F(Head_Rows, OnePassIsTheDenseSolutionOfTheWholeSystem) {
    for (const double E1 : {0.4 * EI, 4.0 * EI}) {
        for (const auto& c : Head_Row_Cases) {
            SCOPED_TRACE(testing::Message() << "head type " << c.type << ", E(1) " << E1);
            const int n = Set_Up(c.type, c.load1, c.load2, E1);
            Solve_Pile_Deflections(1);
            ASSERT_EQ(Run_Status.i_Error_Code, 0);
            EXPECT_EQ(Pile_Solution_State.VTip, Tip_Shear);
            Dense d = Whole_System(c.type, c.load1, c.load2, false);
            Eliminate(d.A, d.size);
            auto exact = [&](int node) {
                return static_cast<double>(d.A[static_cast<std::size_t>(Col(node))].back());
            };
            double largest = 0.0;
            for (int i = -1; i <= n; ++i) largest = std::max(largest, std::abs(exact(i)));
            const auto& nd = Pile_Node_Data;
            EXPECT_NEAR(nd.YImagNodeM1, exact(-1), 1e-9 * largest);
            EXPECT_NEAR(nd.YImagNode0, exact(0), 1e-9 * largest);
            for (int i = 1; i <= n; ++i) EXPECT_NEAR(nd.YNode(i), exact(i), 1e-9 * largest) << i;

            // The printed head shear is the one the head rows impose, for the
            // shear conditions the applied shear.
            Compute_Node_Responses(1);
            const double h = nd.PileIncrement;
            const double M0 = E1 * (exact(-1) - 2 * exact(0) + exact(1)) / (h * h);
            const double M2 = nd.EINode(2) * (exact(1) - 2 * exact(2) + exact(3)) / (h * h);
            const double V = (M2 - M0) / (2 * h) + Q * (exact(2) - exact(0)) / (2 * h);
            if (c.type <= 3) {
                EXPECT_NEAR(V, c.load1, 1e-9 * c.load1);
                EXPECT_NEAR(nd.VNode(1), c.load1, 1e-9 * c.load1);
            } else if (c.type == 4) {
                EXPECT_NEAR(nd.VNode(1), V, 1e-7 * std::abs(V));
            }
        }
    }
}

// What the stability check judges the head by is what is left of the whole
// system, unloaded, at nodes 1 and 2 (node 2 alone with the deflection held)
// once the imaginary nodes and the nodes below node 2 are eliminated: the
// Schur complement of the dense system.
TEST_F(Head_Rows, StabilityCheckJudgesTheComplementOfTheWholeSystem) {
    for (const double E1 : {0.4 * EI, 4.0 * EI}) {
        for (const auto& c : Head_Row_Cases) {
            SCOPED_TRACE(testing::Message() << "head type " << c.type << ", E(1) " << E1);
            const int n = Set_Up(c.type, c.load1, c.load2, E1);
            Solve_Pile_Deflections(1);
            const Head_Stiffness K = Head_Stiffness_Of_Last_Pass();
            const bool held = c.type >= 4;
            ASSERT_EQ(K.size, held ? 1 : 2);

            // Eliminated: every unknown but the kept nodes, by every row but
            // the kept nodes' (with the deflection held, y1 and y-1 go, and
            // with them the held row and node 1's, the only ones they reach).
            const Dense d = Whole_System(c.type, c.load1, c.load2, true);
            std::vector<int> kept_rows, kept_cols, rows, cols;
            for (int node = held ? 2 : 1; node <= 2; ++node) {
                kept_rows.push_back(node + 1);
                kept_cols.push_back(Col(node));
            }
            for (int r = held ? 1 : 0; r < d.size; ++r)
                if (std::find(kept_rows.begin(), kept_rows.end(), r) == kept_rows.end() && !(held && r == 2))
                    rows.push_back(r);
            for (int node = -1; node <= n; ++node)
                if (std::find(kept_cols.begin(), kept_cols.end(), Col(node)) == kept_cols.end() &&
                    !(held && (node == -1 || node == 1)))
                    cols.push_back(Col(node));
            ASSERT_EQ(rows.size(), cols.size());
            // [A_ee | A_ek] eliminated gives A_ee^-1 A_ek; the complement is
            // A_kk - A_ke A_ee^-1 A_ek.
            std::vector<std::vector<long double>> block;
            for (const int r : rows) {
                std::vector<long double> line;
                const auto& full = d.A[static_cast<std::size_t>(r)];
                for (const int j : cols) line.push_back(full[static_cast<std::size_t>(j)]);
                for (const int j : kept_cols) line.push_back(full[static_cast<std::size_t>(j)]);
                block.push_back(line);
            }
            Eliminate(block, static_cast<int>(rows.size()));
            const std::size_t kept = kept_rows.size();
            std::vector<std::vector<double>> S(kept, std::vector<double>(kept));
            double largest = 0.0;
            for (std::size_t a = 0; a < kept; ++a) {
                for (std::size_t b = 0; b < kept; ++b) {
                    const auto& row = d.A[static_cast<std::size_t>(kept_rows[a])];
                    long double s = row[static_cast<std::size_t>(kept_cols[b])];
                    for (std::size_t e = 0; e < cols.size(); ++e)
                        s -= row[static_cast<std::size_t>(cols[e])] * block[e][cols.size() + b];
                    S[a][b] = static_cast<double>(s);
                    largest = std::max(largest, std::abs(S[a][b]));
                }
            }
            // Node 2's row is the complement's; node 1's has taken a multiple
            // of it on the way up, which leaves the pivots as they are.
            if (held) {
                EXPECT_NEAR(K.K22, S[0][0], 1e-9 * largest);
            } else {
                EXPECT_NEAR(K.K21, S[1][0], 1e-9 * largest);
                EXPECT_NEAR(K.K22, S[1][1], 1e-9 * largest);
                EXPECT_NEAR(K.K11 - K.K12 * K.K21 / K.K22, S[0][0] - S[0][1] * S[1][0] / S[1][1], 1e-9 * largest);
            }
        }
    }
}

class Finite_Difference_Pass : public test::Solver_Test {};

TEST_F(Finite_Difference_Pass, UniformDistributedLoadTranslatesThePile) {
    // EI y'''' + k y = W with free ends is solved by y = W / k exactly, and
    // so is its difference form: only rounding is left. 44 increments of
    // 120 in put the tip node 1.4e-14 short of the tip, so the tip load must
    // be told by the node number to take its half spacing.
    const double W = 25.0;
    Set_Pile(120.0, 1.0e8, 44);
    ASSERT_NE(44 * (120.0 / 44), 120.0);
    Run_Options.ib_UseDistributedLoadingOne = True_Value;
    auto& d = Distributed_Load_Profiles;
    d.NumDistLoadPoints(0) = 2;
    d.XDistLoad(1, 0) = 0.0, d.DistLoad(1, 0) = W;
    d.XDistLoad(2, 0) = 120.0, d.DistLoad(2, 0) = W;
    Set_Case(1, 1, 0.0, 0.0);
    int32_t passes = 0;
    ASSERT_EQ(Solve_On_Constant_Soil(k, passes), Case_Outcome::Converged);
    const auto& nd = Pile_Node_Data;
    for (int i = 1; i <= nd.NumNodes; ++i) {
        EXPECT_NEAR(nd.WNode(i), W, 1e-12 * W) << i;
        EXPECT_NEAR(nd.YNode(i), W / k, 1e-9 * W / k) << i;
    }
}

TEST_F(Finite_Difference_Pass, GuidedCantileverOnATipSpring) {
    // No soil, head moved by Y with zero slope, tip on a linear spring Kt:
    // the tip force Kt y_tip bends a cantilever of length L, so
    // y_tip = Y - Kt y_tip L^3 / (3 EI), y_tip = Y / (1 + Kt L^3 / (3 EI)).
    // Kt L^3 / (3 EI) = 0.5 keeps the pass-to-pass update of the tip force
    // contracting. The cubic deflection is exact in the interior, the head
    // slope condition has an O(h^2) error: (h / L)^2 = 2.5e-5, tolerance 1e-4.
    const double EIc = 1.0e8, Lc = 120.0, Y = 1.0;
    const double Kt = 0.5 * 3.0 * EIc / (Lc * Lc * Lc);
    Set_Pile(Lc, EIc, 200);
    Run_Options.ib_UseTipShear = True_Value;
    Tip_Shear_Data.Num_Tip_Shear_Points = 2;
    Tip_Shear_Data.Tip_Shear_Displacement(2) = 10.0;
    Tip_Shear_Data.Tip_Shear_Force(2) = 10.0 * Kt;
    Set_Case(1, 5, Y, 0.0);
    int32_t passes = 0;
    ASSERT_EQ(Solve_On_Constant_Soil(0.0, passes), Case_Outcome::Converged);
    EXPECT_GT(passes, 20);  // the tip force settles pass by pass
    const double expected = Y / (1.0 + Kt * Lc * Lc * Lc / (3.0 * EIc));
    EXPECT_NEAR(Pile_Node_Data.YNode(Pile_Node_Data.NumNodes), expected, 1e-4 * expected);
}

TEST_F(Finite_Difference_Pass, TipShearFromTheCurveAtTheLastDeflection) {
    Set_Pile(120.0, 1.0e8, 40);
    Set_Case(1, 1, 100.0, 0.0);
    Set_Up_Load_Case(1);
    const int n = Pile_Node_Data.NumNodes;
    Solve_Pile_Deflections(1);
    EXPECT_EQ(Pile_Solution_State.VTip, 0.0);  // option off
    for (int m = 1; m <= n; ++m) EXPECT_EQ(FD_Recursion_Data.TipTermNode(m), 0.0);

    Run_Options.ib_UseTipShear = True_Value;
    Tip_Shear_Data.Num_Tip_Shear_Points = 2;
    Tip_Shear_Data.Tip_Shear_Displacement(2) = 0.5;
    Tip_Shear_Data.Tip_Shear_Force(2) = 1000.0;
    const std::pair<double, double> cases[] = {{-0.25, -500.0}, {2.0, 1000.0}, {0.1, 200.0}};
    for (const auto& [tip_y, shear] : cases) {
        Pile_Node_Data.YNode(n) = tip_y;
        Solve_Pile_Deflections(2);
        EXPECT_DOUBLE_EQ(Pile_Solution_State.VTip, shear) << tip_y;
    }
}

TEST_F(Finite_Difference_Pass, ChangeMeasuresAndTipExtrapolation) {
    Set_Pile(1200.0, EI, 200);
    Set_Case(1, 4, 1.0, 0.0);
    Set_Up_Load_Case(1);
    Set_Soil_Modulus(k);
    Solve_Pile_Deflections(1);
    const auto& nd = Pile_Node_Data;
    const auto& st = Pile_Solution_State;
    const int n = nd.NumNodes;
    // From zeros the largest change is the head's own, reported as node 2.
    EXPECT_EQ(st.DYMax, 1.0);
    EXPECT_EQ(st.NodeDYMax, 2);
    EXPECT_EQ(st.DeltaDYMax, st.DYMax);
    EXPECT_EQ(nd.YNode(n + 1), 2 * nd.YNode(n) - nd.YNode(n - 1));
    Solve_Pile_Deflections(2);
    EXPECT_LT(st.DYMax, 1e-12);
    EXPECT_NEAR(st.DeltaDYMax, 1.0, 1e-12);
}

TEST_F(Finite_Difference_Pass, DeflectionAndSlopeHeadMovesWithTheSoil) {
    Set_Pile(1200.0, EI, 200);
    Set_Case(1, 5, 1.0, 0.0);
    Set_Up_Load_Case(1);
    Set_Soil_Modulus(k);
    Soil_Movement_Data.Node_Soil_Movement(1) = 0.2;
    Solve_Pile_Deflections(1);
    EXPECT_EQ(Pile_Node_Data.YNode(1), 1.2);
    EXPECT_EQ(Pile_Node_Data.YImagNode0, Pile_Node_Data.YNode(2));
}

TEST_F(Finite_Difference_Pass, SmallPivotIsRuntimeErrorEleven) {
    auto& hs = Head_System_Data;
    hs.HeadMatrix.Fill(0.0);
    for (int i = 1; i <= 5; ++i) hs.HeadMatrix(i, i) = 1.0, hs.HeadRHS(i) = i, hs.HeadSolution(i) = 7.0;
    hs.HeadMatrix(2, 1) = 1.0;
    hs.HeadMatrix(2, 2) = 1e-60;  // becomes the pivot of step 2 unchanged (row 1 has no column 2)
    Solve_Gauss(hs.HeadMatrix, hs.HeadRHS, hs.HeadSolution, 5);
    EXPECT_EQ(Run_Status.i_Error_Code, 211);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(hs.HeadSolution(i), 7.0);
    const std::string report = Report();
    EXPECT_NE(report.find("\n\n**** Runtime Error No. 11 ****\n\n"
                          "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
                          "          Node number = 2\n"
                          "          Pivot value =  1.00000E-60\n\n"),
              std::string::npos);
    EXPECT_NE(report.find("\n\n[A] matrix\n\n"
                          "A[1,1] =   1.0000E+00     A[1,2] =   0.0000E+00     A[1,3] =   0.0000E+00     "
                          "A[1,4] =   0.0000E+00     A[1,5] =   0.0000E+00\n"),
              std::string::npos);
    EXPECT_NE(report.find("{b} vector\n\nb{1} =   1.0000E+00\nb{2} =   1.0000E+00\n"), std::string::npos);
    EXPECT_NE(report.find("{x} vector\n\nx{1} =   7.0000E+00\n"), std::string::npos);
    EXPECT_EQ(Count(report, "A["), 25);
    const std::string messages = Messages();
    EXPECT_NE(messages.find("Problem:  Solution failed due to small pivot value.\n"), std::string::npos);
    EXPECT_EQ(Count(messages, "A["), 25);
}

}  // namespace
}  // namespace torvi
