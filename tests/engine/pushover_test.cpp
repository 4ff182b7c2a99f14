// The pushover analysis: its steps, its solution against the beam on an
// elastic foundation, its state between runs and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "engine/load_case_loop.hpp"
#include "engine/model/codes.hpp"
#include "engine/node_response.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/pushover.hpp"
#include "engine/drilled_shaft_input.hpp"
#include "engine/solver_fixture.hpp"
#include "engine/winkler_pile_fixture.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;

class Pushover : public test::Solver_Test {
protected:
    void SetUp() override {
        Solver_Test::SetUp();
        Run_Options.ib_ComputePushover = True_Value;
    }
    static void Set_Control(int32_t head, int32_t spacing, int32_t v, double y_min, double y_max, double axial = 0.0) {
        auto& c = Pushover_Control;
        c.i_PushoverHead = head;
        c.i_PushoverSpacing = spacing;
        c.NumPushoverPoints = v;
        c.YPushoverMin = y_min;
        c.YPushoverMax = y_max;
        c.PushoverAxialLoad = axial;
    }
    // A stiff elastic pile, 100 ft in 200 increments, in the soil moduli a
    // case starts from (no soil layers), with one input load case.
    static void Set_Pile_Without_Layers() {
        Set_Pile(1200.0, 1.0e11, 200);
        Set_Case(1, Head_Shear_Moment, 1000.0, 0.0);
    }
};

TEST_F(Pushover, StepsFollowTheSpacingAndHeadCodes) {
    const double ln = std::log(4.0);
    const struct {
        const char* name;
        int32_t head, spacing, v;
        double y_min, y_max;
        std::vector<double> user;
        std::vector<int32_t> types;
        std::vector<double> y;
    } cases[] = {
        {"arithmetic, free", 0, 1, 5, 0.1, 0.5, {}, {4, 4, 4, 4, 4}, {0.1, 0.2, 0.3, 0.4, 0.5}},
        {"logarithmic, fixed", 1, 0, 4, 0.1, 1.0, {}, {5, 5, 5, 5},
         {0.1, 0.1 + 0.9 * std::log(2.0) / ln, 0.1 + 0.9 * std::log(3.0) / ln, 1.0}},
        {"both heads", 2, 1, 3, 1.0, 3.0, {}, {4, 4, 4, 5, 5, 5}, {1, 2, 3, 1, 2, 3}},
        {"any other head code runs both", 7, 1, 2, 1.0, 2.0, {}, {4, 4, 5, 5}, {1, 2, 1, 2}},
        {"user values in input order", 0, 2, 3, 0, 0, {0.3, 0.1, 0.2}, {4, 4, 4}, {0.3, 0.1, 0.2}},
        {"one step", 0, 0, 1, 0.2, 1.0, {}, {4}, {0.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        Set_Control(c.head, c.spacing, c.v, c.y_min, c.y_max, 250.0);
        for (std::size_t k = 0; k < c.user.size(); ++k) Pushover_Control.YPushoverUser(static_cast<int>(k) + 1) = c.user[k];
        const int32_t V = Generate_Pushover_Steps();
        ASSERT_EQ(V, static_cast<int32_t>(c.types.size()));
        EXPECT_EQ(Pushover_Step_Count(), V);
        EXPECT_EQ(Pile_Head_Loading.NumLoadCases, V);
        for (int j = 1; j <= V; ++j) {
            EXPECT_EQ(Pile_Head_Loading.i_LoadType(j), c.types[j - 1]) << j;
            EXPECT_NEAR(Pile_Head_Loading.PileHeadLoad1(j), c.y[j - 1], 1e-12) << j;
            EXPECT_EQ(Pile_Head_Loading.PileHeadLoad2(j), 0.0);
            EXPECT_EQ(Pile_Head_Loading.AxialLoad(j), 250.0);
        }
    }
}

// Steps beyond the 204 slots, which no input reaches (the reader keeps the
// points within 101), end the run as an internal error before anything is
// solved or written; the input cases stand.
TEST_F(Pushover, RefusedControlDataWritesNoChapter) {
    const struct {
        int32_t head, spacing, v, code;
    } cases[] = {{2, 1, 103, Internal_Error_Code}, {0, 1, 205, Internal_Error_Code}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        SetUp();
        Set_Pile_Without_Layers();
        Set_Control(c.head, c.spacing, c.v, 0.1, 1.0);
        Compute_Pushover();
        EXPECT_EQ(Run_Status.i_Error_Code, c.code);
        EXPECT_EQ(Report().find("Results of Push-over Analysis"), std::string::npos);
        EXPECT_EQ(Plot(), "");
        EXPECT_EQ(Messages().find("pushover case"), std::string::npos);
        EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 1);
        EXPECT_EQ(Pile_Head_Loading.PileHeadLoad1(1), 1000.0);
        TearDown();
    }
    SetUp();
    Set_Pile_Without_Layers();
    Set_Control(2, 1, 102, 0.01, 0.1);
    EXPECT_EQ(Generate_Pushover_Steps(), 204);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// The maxima of a step and their depths are its own, whatever an earlier run
// left in the record.
TEST_F(Pushover, StepMaximaStartFromZero) {
    Set_Pile_Without_Layers();
    Set_Control(2, 1, 2, 0.1, 0.2);
    Compute_Pushover();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Pushover_Results_Record first = Pushover_Results;
    EXPECT_EQ(first.NumPushoverFree, 2);
    EXPECT_EQ(first.NumPushoverFixed, 2);

    auto& r = Pushover_Results;
    for (int j = 1; j <= MaxCaseSlots; ++j) {
        r.PO_Mmax(j) = r.PO_Vmax(j) = 1e30;
        r.PO_XMmax(j) = r.PO_XVmax(j) = 1e30;
    }
    r.NumPushoverFree = r.NumPushoverFixed = 7;
    Compute_Pushover();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(r.NumPushoverFree, 2);
    EXPECT_EQ(r.NumPushoverFixed, 2);
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(r.PO_Mmax(j), first.PO_Mmax(j));
        EXPECT_EQ(r.PO_XMmax(j), first.PO_XMmax(j));
        EXPECT_EQ(r.PO_Vmax(j), first.PO_Vmax(j));
        EXPECT_EQ(r.PO_XVmax(j), first.PO_XVmax(j));
        EXPECT_LT(r.PO_XMmax(j), 1200.0);
    }
    EXPECT_EQ(r.PO_Mmax(5), 0.0);  // no step 5
    // The fixed head carries its largest moment at the head; the free head
    // none there.
    EXPECT_EQ(r.PO_XMmax(3), 0.0);
    EXPECT_NEAR(r.PO_TopM(1), 0.0, 1e-6 * r.PO_Mmax(1));
    EXPECT_NEAR(std::abs(r.PO_TopM(3)), r.PO_Mmax(3), 1e-9 * r.PO_Mmax(3));
    EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 1);
    EXPECT_EQ(Pile_Head_Loading.i_LoadType(1), Head_Shear_Moment);
}

TEST_F(Pushover, StepThatStopsEndsTheRunWithRuntimeError48) {
    const struct {
        const char* name;
        int32_t limit;
        double tolerance, max_deflection;
        const char* line;
    } cases[] = {
        {"passes run out", 3, 1e-9, 1e6, "The limit on iterations has been reached in computing pile pushover analysis."},
        {"passes beyond 1000", 1000, -1.0, 1e6,
         "The limit of 1000 iterations has been reached. Please increase the convergence"},
        {"imposed deflection beyond the limit", 100, -1.0, 0.05,
         "The pile-head deflection of pushover step 1 has reached the excess deflection limit after iteration 11."},
        // The first step imposes 0.1 in: settled at the sixth pass, still beyond the limit.
        {"converged beyond the limit", 100, 1e-9, 0.05,
         "The pile-head deflection of pushover step 1 has reached the excess deflection limit after iteration 6."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Set_Pile_Without_Layers();
        Run_Options.IterationsLimit = c.limit;
        Run_Options.ConvergenceTolerance = c.tolerance;
        Run_Options.MaxDeflectionLimit = c.max_deflection;
        Set_Control(0, 1, 2, 0.1, 0.2);
        Compute_Pushover();
        EXPECT_EQ(Run_Status.i_Error_Code, 248);
        const auto lines = Lines_Of(Report());
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], "**** Runtime Error No. 48 ****");
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(lines[5], c.line);
        // The block ends naming the step that failed: the first, free-head, at 0.1 in.
        EXPECT_EQ(lines[lines.size() - 3], "");
        EXPECT_EQ(lines[lines.size() - 2],
                  "The pushover analysis step is 1, free-head, with a pile-head deflection of  1.0000E-01 in.");
        EXPECT_EQ(lines.back(), "");
        EXPECT_EQ(Report().find("Results of Push-over Analysis"), std::string::npos);
        EXPECT_EQ(Plot(), "");
        EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 1);
        TearDown();
    }
}

TEST_F(Pushover, DeflectionNotANumberEndsTheRunWithRuntimeError28) {
    Set_Pile(1200.0, std::nan(""), 200);
    Set_Case(1, Head_Shear_Moment, 1000.0, 0.0);
    Set_Control(0, 1, 2, 0.1, 0.2);
    Compute_Pushover();
    EXPECT_EQ(Run_Status.i_Error_Code, 228);
    const auto lines = Lines_Of(Report());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], "**** Runtime Error No. 28 has occurred during pushover analysis ****");
    EXPECT_EQ(lines[4],
              "Either top deflection or maximum change in deflection is not a number after iteration 1 for pushover "
              "analysis.");
    EXPECT_EQ(lines[6], "The pushover analysis step is 1");
    EXPECT_EQ(Plot(), "");
}

// A long pile (beta L = 15) in a linear Winkler soil, its head held at an
// imposed deflection, buckles at its free tip. Near the tip the beam-column
// EI y'''' + Q y'' + k y = 0 gives y = Re(C e^(r x)) with |r|^2 = sqrt(k / EI);
// zero moment and zero shear there leave a 2 by 2 system in C and its
// conjugate whose determinant is |r|^2 (r - r*) (Q - EI |r|^2): it vanishes
// at Q = sqrt(k EI), whatever holds the head far above.
class Pushover_Buckling : public test::Winkler_Pile_Test {
protected:
    static constexpr double EI = 1.0e10;  // lb-in^2
    static constexpr double k = 1000.0;   // lb/in^2
    void SetUp() override {
        Winkler_Pile_Test::SetUp();
        Run_Options.ib_ComputePushover = True_Value;
        Set_Pile(1200.0, EI, 400);
        Set_Winkler_Soil(k);
        Set_Case(1, Head_Shear_Moment, 1000.0, 0.0);
    }
    static void Set_Steps(int32_t head, double thrust) {
        auto& c = Pushover_Control;
        c.i_PushoverHead = head;
        c.i_PushoverSpacing = Pushover_Arithmetic;
        c.NumPushoverPoints = 2;
        c.YPushoverMin = 0.1;
        c.YPushoverMax = 0.2;
        c.PushoverAxialLoad = thrust;
    }
};

TEST_F(Pushover_Buckling, ThrustAboveTheCriticalLoadEndsTheRunBelowItGivesTheTable) {
    const double critical = std::sqrt(k * EI);
    const struct {
        double factor;
        int32_t head;
        bool stable;
        int32_t passes = 100;
    } cases[] = {
        {0.97, Pushover_Free_Head, true},  {0.97, Pushover_Fixed_Head, true},
        {1.03, Pushover_Free_Head, false}, {1.03, Pushover_Fixed_Head, false},
        // So far above it that the steps settle at once on a tiny deflection.
        {1.0e3, Pushover_Free_Head, false},
        // Passes that run out on an unstable pile: more would not help.
        {1.03, Pushover_Free_Head, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.factor) + " head " + std::to_string(c.head) + " passes " +
                     std::to_string(c.passes));
        SetUp();
        Run_Options.IterationsLimit = c.passes;
        Set_Steps(c.head, c.factor * critical);
        Compute_Pushover();
        const std::string report = Report();
        if (c.stable) {
            ASSERT_EQ(Run_Status.i_Error_Code, 0) << report;
            EXPECT_NE(report.find("Results of Push-over Analysis"), std::string::npos);
            // Pushed the positive way, the head still resists the positive way.
            for (int j = 1; j <= 2; ++j) EXPECT_GT(Pushover_Results.PO_TopV(j), 0.0) << j;
        } else {
            EXPECT_EQ(Run_Status.i_Error_Code, 248);
            EXPECT_EQ(Plot(), "");
            const std::string head = c.head == Pushover_Free_Head ? "free-head" : "fixed-head";
            EXPECT_EQ(report,
                      "\n\n\n**** Runtime Error No. 48 ****\n\n"
                      "The pile is unstable under the axial thrust of the pushover analysis," +
                          Format_ES(c.factor * critical, 12, 4) +
                          " lbs.\n"
                          "The thrust lies above the buckling load of the pile in this soil: the deflections\n"
                          "computed are no equilibrium that the pile can keep.\n"
                          "Please reduce the axial thrust of the pushover analysis and repeat the analysis.\n\n"
                          "The pushover analysis step is 1, " +
                          head + ", with a pile-head deflection of  1.0000E-01 in.\n\n");
            EXPECT_EQ(Count(Messages(), "Computing pile response for pushover case"), 1);
        }
        TearDown();
    }
    SetUp();
}

// Above stiff ground (1/beta = 4.5 in) a free length of 600 in stands as a
// column clamped at the ground line and held at its head by the imposed
// deflection: pinned there with a free head, P = 20.19 EI / L^2 (tan kL = kL,
// kL = 4.4934), clamped with a fixed head, P = 4 pi^2 EI / L^2. The elastic
// clamp lowers both a little.
TEST_F(Pushover_Buckling, ColumnAboveStiffGroundBucklesAsHeldAtItsHead) {
    const double free_length = 600.0, pi = std::acos(-1.0);
    const double base = EI / (free_length * free_length);
    const struct {
        int32_t head;
        double critical;
    } heads[] = {{Pushover_Free_Head, 4.4934094579 * 4.4934094579 * base}, {Pushover_Fixed_Head, 4.0 * pi * pi * base}};
    for (const auto& h : heads) {
        for (const double factor : {0.95, 1.05}) {
            SCOPED_TRACE(std::to_string(h.head) + " at " + std::to_string(factor));
            SetUp();
            Set_Winkler_Soil(1.0e8, free_length);
            Set_Steps(h.head, factor * h.critical);
            Compute_Pushover();
            EXPECT_EQ(Run_Status.i_Error_Code, factor < 1.0 ? 0 : 248) << Report();
            EXPECT_EQ(Report().find("The pile is unstable under the axial thrust") != std::string::npos, factor > 1.0);
            TearDown();
        }
    }
    SetUp();
}

// A long elastic pile pushed at its head after a load case under a head
// shear and moment, both heads, four steps of 0.1 to 0.4 in. Each step is
// its head deflection solved alone: its shear per unit deflection is that of
// the same head solved on fresh records, to rounding, whatever the case or
// the steps before it left behind.
class Pushover_Head_Shears : public test::Winkler_Pile_Test {
protected:
    static constexpr double EI = 1.0e10;  // lb-in^2
    static constexpr double L = 1200.0;   // in
    static constexpr int Increments = 200;
    static constexpr int Steps = 4;
    // The pile in SOIL, given the load case that a run solves before the steps.
    template <class Soil>
    static void Set_Up(Soil soil) {
        Set_Pile(L, EI, Increments);
        soil();
        Set_Case(1, Head_Shear_Moment, 10000.0, 5.0e5);
    }
    template <class Soil>
    static void Push(Soil soil) {
        Set_Up(soil);
        int32_t passes = 0;
        ASSERT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged);
        Run_Options.ib_ComputePushover = True_Value;
        auto& c = Pushover_Control;
        c.i_PushoverHead = Pushover_Both_Heads;
        c.i_PushoverSpacing = Pushover_Arithmetic;
        c.NumPushoverPoints = Steps;
        c.YPushoverMin = 0.1;
        c.YPushoverMax = 0.4;
        Compute_Pushover();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    }
    // The head shear of a head held at deflection y, free or fixed, solved
    // as the only case on fresh records.
    template <class Soil>
    double Fresh_Head_Shear(Soil soil, int32_t type, double y) {
        TearDown();
        SetUp();
        Set_Up(soil);
        Set_Case(1, type, y, 0.0);
        int32_t passes = 0;
        EXPECT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged);
        Compute_Node_Responses(1);
        return Pile_Solution_State.VHead;
    }
};

// In an elastic subgrade (beta L = 15) the steps follow the beam on an
// elastic foundation, V = k y / (2 beta) with a free head and k y / beta
// with a fixed one (a zero slope holds M = -V / (2 beta) at the head, and
// y = 2 beta V / k + 2 beta^2 M / k). The grid's error is c (beta h)^2, c =
// 0.25 free and -0.29 fixed at beta h = 0.075: 0.14 % and 0.16 %, bounded by
// half (beta h)^2.
TEST_F(Pushover_Head_Shears, ElasticSubgradeGivesTheBeamOnAnElasticFoundation) {
    const double k = 1000.0, beta = Beta(k, EI), bh = beta * L / Increments;
    auto soil = [&] { Set_Winkler_Soil(k); };
    Push(soil);
    const auto r = Pushover_Results;
    const double free = Fresh_Head_Shear(soil, Head_Deflection_Moment, 1.0);
    const double fixed = Fresh_Head_Shear(soil, Head_Deflection_Slope, 1.0);
    EXPECT_NEAR(free, k / (2.0 * beta), 0.5 * bh * bh * k / (2.0 * beta));
    EXPECT_NEAR(fixed, k / beta, 0.5 * bh * bh * k / beta);
    for (int j = 1; j <= 2 * Steps; ++j) {
        SCOPED_TRACE(j);
        const double y = 0.1 * ((j - 1) % Steps + 1);
        EXPECT_NEAR(r.PO_TopY(j), y, 1e-15);
        const double stiffness = j <= Steps ? free : fixed;
        EXPECT_NEAR(r.PO_TopV(j) / r.PO_TopY(j), stiffness, 1e-10 * stiffness);
        // A free head holds no moment; a fixed one M = -V / (2 beta).
        const double M = j <= Steps ? 0.0 : -r.PO_TopV(j) / (2.0 * beta);
        EXPECT_NEAR(r.PO_TopM(j), M, 0.5 * bh * bh * r.PO_TopV(j) / (2.0 * beta));
    }
}

// In soft clay the steps' shears are no closed form's. Without a thrust the
// pile has one equilibrium at each head deflection, so the steps taken on
// from the step before give the shear of each head solved by itself: that
// of a fresh solution at 1E-9 in, within a millionth (the first step of each
// head, solved by itself at the run's 1E-5 in, within 1E-4: the passes of a
// fresh solution stop that far from the answer; those taken on are refined
// by Newton steps to a hundredth of it). The pile is 24 in wide (y50 =
// 1.2 in), so the curves soften (p goes with the cube root of y) all along
// the steps.
TEST_F(Pushover_Head_Shears, SoftClayStepsAreTheirHeadsSolvedAlone) {
    auto soil = [] {
        Run_Options.ConvergenceTolerance = 1e-5;
        Set_Winkler_Soil(1000.0);
        for (int p = 1; p <= 2; ++p) Pile_Property_Table.WidthPropPoint(p) = 24.0;
        auto& sp = Soil_Property_Profile;
        Soil_Layer_Data.i_SoilLayer_py_Type(1) = Soil_Soft_Clay;
        for (int j = 1; j <= 2; ++j) {
            sp.Cu_Profile(j) = 5.0;          // psi
            sp.Gamma_Profile(j) = 0.02;      // pci
            sp.Eps50_Profile(j) = 0.02;
            sp.J_Profile(j) = 0.5;
        }
    };
    Push(soil);
    const auto r = Pushover_Results;
    auto tight = [&] {
        soil();
        Run_Options.ConvergenceTolerance = 1e-9;
        Run_Options.IterationsLimit = 1000;
    };
    for (int j = 1; j <= 2 * Steps; ++j) {
        SCOPED_TRACE(j);
        const int32_t head = j <= Steps ? Head_Deflection_Moment : Head_Deflection_Slope;
        const double V = Fresh_Head_Shear(tight, head, r.PO_TopY(j));
        const bool first = (j - 1) % Steps == 0;
        EXPECT_NEAR(r.PO_TopV(j), V, (first ? 1e-4 : 1e-6) * std::abs(V));
        // Along the steps of each head the soil softens.
        if ((j - 1) % Steps > 0) {
            EXPECT_LT(r.PO_TopV(j) / r.PO_TopY(j), 0.95 * r.PO_TopV(j - 1) / r.PO_TopY(j - 1));
        }
    }
}

// ---------------------------------------------------------------------------
// Whole runs.

class Pushover_Run : public test::Work_Folder_Test {};

struct Step_Record {
    int step, type;
    double y, v, m_max, v_max, x_m_max, x_v_max;
};

std::vector<Step_Record> Line_17_Records(const std::string& plot) {
    std::vector<Step_Record> steps;
    for (const auto& line : Lines_Of(plot)) {
        if (line.find("Line 17:") == std::string::npos) continue;
        std::istringstream in(line.substr(0, 104));
        Step_Record s{};
        in >> s.step >> s.type >> s.y >> s.v >> s.m_max >> s.v_max >> s.x_m_max >> s.x_v_max;
        steps.push_back(s);
    }
    return steps;
}

// A 24 in x 0.5 in steel pipe, E = 29,000 ksi, 100 ft long in an elastic
// subgrade of 100 pci (k = 2400 lb/in per in), 400 increments: beta L = 11.
// Elastic, a long pile gives head shear over head deflection k / (2 beta)
// with a free head and k / beta with a fixed head (Hetenyi), the largest
// moment (V / beta) exp(-pi/4) sin(pi/4) at beta x = pi/4 with a free head,
// and V / (2 beta) at a fixed head.
TEST_F(Pushover_Run, ElasticPileFollowsTheBeamOnElasticFoundation) {
    Write_Standard_Run(
        "TORVIP8\nTITLE\nElastic subgrade pushover\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n400\n"
        "IterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1E-9\nComputePushover YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n4\n100\n0\n24\n0.5\n36000\n29000000\nSOIL LAYERS\n1\n13 0 100\n60 100\n60 100\n"
        "LOADING\n1\n1 1 10000 0 0 1\nPILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.6\n0.2\n0\nEND\n");
    ASSERT_EQ(LGO(8008, 1), 0);
    const double pi = std::acos(-1.0);
    const double EI = 29.0e6 * pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const double k = 100.0 * 24.0;
    const double beta = std::pow(k / (4.0 * EI), 0.25);

    const auto steps = Line_17_Records(Read_File(Path("plot.txt")));
    ASSERT_EQ(steps.size(), 6u);
    for (int j = 0; j < 6; ++j) {
        const auto& s = steps[static_cast<std::size_t>(j)];
        SCOPED_TRACE(j + 1);
        const bool free = j < 3;
        EXPECT_EQ(s.step, j + 1);
        EXPECT_EQ(s.type, free ? 4 : 5);
        EXPECT_NEAR(s.y, 0.2 * (j % 3 + 1), 1e-7);
        const double stiffness = free ? k / (2.0 * beta) : k / beta;
        EXPECT_NEAR(s.v / s.y, stiffness, 2e-3 * stiffness);
        const double m = free ? s.v / beta * std::exp(-pi / 4.0) * std::sin(pi / 4.0) : s.v / (2.0 * beta);
        EXPECT_NEAR(s.m_max, m, 2e-3 * m);
        if (free)
            EXPECT_NEAR(s.x_m_max, pi / (4.0 * beta), 3.0 * 3.0);  // within three nodes of 3 in
        else
            EXPECT_EQ(s.x_m_max, 0.0);
    }
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find(" - Computations use both free-head and fixed-head conditions"), std::string::npos);
    EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);
    EXPECT_NE(Read_File(Path("plot.txt")).find("    3    3    2"), std::string::npos);
}

// An elastic-plastic pipe on an elastic subgrade hinges where its largest
// moment reaches the plastic moment Mp. Before that it is the beam on an
// elastic foundation: a fixed head holds M = Es y / (2 beta^2) at the head,
// a free head M = exp(-pi/4) sin(pi/4) Es y / (2 beta^2) at pi / (4 beta), so
// the first hinge of each head forms at the first step past y = 2 beta^2 Mp
// / Es over that factor, at that depth.
TEST_F(Pushover_Run, TheFirstHingeFormsWhereTheBeamOnElasticFoundationReachesItsPlasticMoment) {
    Write_Standard_Run(
        "TORVIP8\nTITLE\nElastic-plastic pipe on an elastic subgrade\n\n\n\n\nOPTIONS\nUnits USCS\n"
        "NumberPileIncrements\n400\nIterationsLimit\n500\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1E-7\n"
        "ComputeEIOnly NO\nComputePushover YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n12\n100\n0\n0\n3\n29000000\n6008333\n6008333\n16\n16\n0.5\n0.5\n24.347\n24.347\n"
        "731.94\n731.94\nSOIL LAYERS\n1\n13 0 100\n60 100\n60 100\n"
        "LOADING\n1\n1 1 10000 0 0 1\nPILE PUSHOVER ANALYSIS DATA\n2\n1\n16\n4.0\n0.25\n0\nEND\n");
    ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("msg.txt"));
    const double pi = std::acos(-1.0);
    const double EI = 29.0e6 * 731.94, Es = 100.0 * 16.0, Mp = 6008333.0;
    const double beta = std::pow(Es / (4.0 * EI), 0.25);
    const double fixed_y = 2.0 * beta * beta * Mp / Es;  // 1.031 in
    const double free_y = fixed_y / (std::exp(-pi / 4.0) * std::sin(pi / 4.0));  // 3.198 in
    auto first_past = [](double y) { return static_cast<int>(std::ceil(y / 0.25)); };
    const int free_step = first_past(free_y), fixed_step = 16 + first_past(fixed_y);
    ASSERT_EQ(free_step, 13);
    ASSERT_EQ(fixed_step, 21);
    const auto& r = Pushover_Results;
    for (int j = 1; j <= 32; ++j) {
        SCOPED_TRACE(j);
        const bool hinged = j <= 16 ? j >= free_step : j >= fixed_step;
        EXPECT_EQ(r.PO_Hinged(j), hinged ? 1 : 0);
    }
    EXPECT_NEAR(r.PO_XHinge(free_step), pi / (4.0 * beta), 6.0);  // within two nodes of 3 in
    EXPECT_EQ(r.PO_XHinge(fixed_step), 0.0);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("\nThe first hinge formed at step 21 (fixed-head), at a depth of 0.000 ft.\n"),
              std::string::npos)
        << report.substr(report.find("Results of Push-over"));
    EXPECT_NE(report.find("\nThe first hinge formed at step 13 (free-head), at a depth of "), std::string::npos);
}

TEST_F(Pushover_Run, BundledExampleRuns) {
    Write_Standard_Run(Read_File(std::string(TORVI_EXAMPLES) + "/pushover_si.txt"));
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("Results of Push-over Analysis"), std::string::npos);
    EXPECT_EQ(report.find("not available"), std::string::npos);
    const auto steps = Line_17_Records(Read_File(Path("plot.txt")));
    ASSERT_EQ(steps.size(), 12u);
    // Nonlinear soil softens: the secant head stiffness falls step by step.
    for (std::size_t j = 1; j < 6; ++j) EXPECT_LT(steps[j].v / steps[j].y, steps[j - 1].v / steps[j - 1].y);
    const std::string messages = Read_File(Path("msg.txt"));
    EXPECT_NE(messages.find("Computing pile response for pushover case 12"), std::string::npos);
}

// ---------------------------------------------------------------------------
// A reinforced concrete shaft pushed past its plastic hinge.

// The pushover of the drilled shaft, free then fixed head, from 5 mm to
// 0.3 m in ten logarithmic steps under 889.6 kN: well past the hinge.
std::string Shaft_Pushover(int iterations) {
    return test::Drilled_Shaft_Input(iterations, "ComputePushover YES\n",
                                     "PILE PUSHOVER ANALYSIS DATA\n2\n0\n10\n0.3\n0.005\n889.64432\n");
}

// Nominal moment capacity of the round section by the rectangular stress
// block (ACI 318: 0.85 f'c over beta1 c, beta1 = 0.85, concrete strain 0.003
// at the edge, elastic-perfectly plastic bars), under the axial load P: the
// neutral axis found by bisection on the balance of forces (kN, m).
double Hand_Nominal_Moment(double P) {
    const double pi = std::acos(-1.0);
    const double R = 0.4572, fc = 27579.029, fy = 413685.44, Es = 199947961.5, Ab = 645.16e-6, rb = 0.366674;
    auto section = [&](double c, double& M) {
        const double a = std::min(0.85 * c, 2.0 * R);
        const double th = 2.0 * std::acos((R - a) / R);
        const double A = R * R * (th - std::sin(th)) / 2.0;
        const double C = 0.85 * fc * A;
        double N = C;
        M = A > 0.0 ? C * 4.0 * R * std::pow(std::sin(th / 2.0), 3) / (3.0 * (th - std::sin(th))) : 0.0;
        for (int i = 0; i < 12; ++i) {
            const double y = rb * std::cos(2.0 * pi * i / 12.0), d = R - y;
            double f = std::clamp(Es * 0.003 * (c - d) / c, -fy, fy);
            if (d < a) f -= 0.85 * fc;  // the bar takes the place of concrete
            N += f * Ab;
            M += f * Ab * y;
        }
        return N;
    };
    double lo = 0.01, hi = 2.0 * R, M = 0.0;
    for (int k = 0; k < 100; ++k) {
        const double c = 0.5 * (lo + hi);
        (section(c, M) > P ? hi : lo) = c;
    }
    section(0.5 * (lo + hi), M);
    return M;
}

// The number after the thrust on the first row under "Nominal Mom. Cap.".
double Report_Nominal_Moment(const std::string& report) {
    const auto lines = Lines_Of(report);
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i].find("Nominal Mom. Cap.") == std::string::npos) continue;
        std::istringstream in(lines[i + 3]);
        double load = 0, thrust = 0, mn = 0;
        in >> load >> thrust >> mn;
        return mn;
    }
    ADD_FAILURE() << "no nominal moment capacity";
    return NAN;
}

// At the advised tolerance the passes of the steps past the hinge used to
// creep on the flat top of the curve until the iterations ran out. They now
// converge, and the moment of the hinge stays on the section's curve: at its
// last moment, the top of the moment-curvature file, within a few percent of
// the nominal moment capacity of the section analysis and of the hand value.
TEST_F(Pushover_Run, ShaftPushedPastItsHingeConvergesOnItsCurve) {
    Write_Standard_Run(Shaft_Pushover(500));
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);
    double top = 0.0;
    for (const auto& line : Lines_Of(Read_File(Path("mc1.txt")))) {
        std::istringstream in(line);
        double m = 0, phi = 0;
        if (in >> m >> phi) top = std::max(top, m);
    }
    const double Mn = Report_Nominal_Moment(report);
    const double hand = Hand_Nominal_Moment(889.64432);
    EXPECT_NEAR(Mn, hand, 0.02 * hand);  // the two capacities agree first
    const auto steps = Line_17_Records(Read_File(Path("plot.txt")));
    ASSERT_EQ(steps.size(), 20u);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        // On the curve, to what the tolerance on the deflections leaves.
        EXPECT_LE(s.m_max, top * (1.0 + 1e-4));
        // Past the hinge (the free steps from 0.18 m, the fixed ones from
        // 0.09 m) the largest moment is the hinge's.
        const bool past = s.type == Head_Deflection_Moment ? s.y > 0.18 : s.y > 0.09;
        if (!past) continue;
        EXPECT_NEAR(s.m_max, top, 1e-4 * top);
        EXPECT_NEAR(s.m_max, Mn, 0.015 * Mn);
        EXPECT_NEAR(s.m_max, hand, 0.03 * hand);
    }
}

// Under a thrust that collapses the shaft between its seventh and eighth
// free-head steps the pushover ends the run with runtime error 48, and the
// chapter and plot records still hold the seven steps before it, with where
// and why the rest stopped. At the third step the first hinge forms and the
// head is held back: the chapter says both under the table.
TEST_F(Pushover_Run, StepThatStopsLeavesTheStepsBeforeItReported) {
    Write_Standard_Run(test::Drilled_Shaft_Input(500, "ComputePushover YES\n",
                                                 "PILE PUSHOVER ANALYSIS DATA\n2\n0\n10\n0.3\n0.005\n18000\n"));
    ASSERT_EQ(LGO(8008, 1), 248);
    const std::string report = Read_File(Path("out.txt"));
    const auto lines = Lines_Of(report);
    std::size_t title = 0;
    while (title < lines.size() && lines[title].find("Results of Push-over Analysis") == std::string::npos) ++title;
    ASSERT_LT(title + 36, lines.size());
    EXPECT_EQ(lines[title + 17].substr(0, 20), "    1     Free-head ");
    EXPECT_EQ(lines[title + 23].substr(0, 20), "    7     Free-head ");
    EXPECT_EQ(test::Lines_From(lines, title + 24, 11),
              (std::vector<std::string>{"", "The first hinge formed at step 3 (free-head), at a depth of 3.962 m.",
                                        "A hinge is a node past the peak of its section's moment-curvature curve.",
                                        "", "The head is first held back at step 3 (free-head).",
                                        "A head held back has a shear that opposes its deflection: the axial thrust",
                                        "would bend the pile further than the head is pushed.",
                                        "", "The pushover analysis stopped at step 8 of 20:",
                                        "steps 8 to 20 were not computed.",
                                        "Reason: the pile collapses under its axial thrust between steps 7 and 8."}));
    // The error block follows, and the run is no success.
    const std::size_t error = report.find("**** Runtime Error No. 48 ****");
    EXPECT_GT(error, report.find("Reason: the pile collapses"));
    EXPECT_NE(report.find("The analysis ended due to runtime error No. 48."), std::string::npos);
    EXPECT_EQ(report.find("This analysis ended normally"), std::string::npos);
    const std::string plot = Read_File(Path("plot.txt"));
    EXPECT_NE(plot.find("    7    0    2"), std::string::npos);
    const auto steps = Line_17_Records(plot);
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_NEAR(steps[0].y, 0.005, 1e-9);
    EXPECT_NEAR(steps[1].y, 0.005 + 0.295 * std::log(2.0) / std::log(10.0), 1e-9);
}



}  // namespace
}  // namespace torvi
