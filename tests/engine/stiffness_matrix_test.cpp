// The pile-head stiffness matrix analysis: the cases it generates, the
// stiffnesses of a long elastic pile in a linear Winkler soil against the
// closed-form values, and the ways a series ends.
#include "engine/stiffness_matrix.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/case_results.hpp"
#include "engine/drilled_shaft_input.hpp"
#include "engine/lgo.hpp"
#include "engine/model/codes.hpp"
#include "report/results/results_report.hpp"
#include "solver_fixture.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;

int Count_Of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST(Stiffness_Step_Values, LogarithmicAndArithmeticSpacing) {
    const struct {
        double U;
        int n, spacing;
        std::vector<double> expected;
    } cases[] = {
        {1000.0,
         4,
         0,
         {250.0, 250.0 + 750.0 * std::log(2.0) / std::log(4.0), 250.0 + 750.0 * std::log(3.0) / std::log(4.0), 1000.0}},
        {1000.0, 4, 1, {250.0, 500.0, 750.0, 1000.0}},
        {1000.0, 4, 7, {250.0, 500.0, 750.0, 1000.0}},  // any other spacing is arithmetic
        {-0.5, 1, 0, {-0.5}},                            // one point is the maximum itself
        {0.5, 1, 1, {0.5}},
        {1.0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> u = Stiffness_Step_Values(c.U, c.n, c.spacing);
        ASSERT_EQ(u.size(), c.expected.size()) << c.n << " points, spacing " << c.spacing;
        for (std::size_t j = 0; j < u.size(); ++j) EXPECT_NEAR(u[j], c.expected[j], 1e-9) << j;
    }
    EXPECT_NEAR(Stiffness_Step_Values(1000.0, 4, 0)[2], 844.36, 0.005);
}

// A long elastic pile (EI = 1e11 lb-in^2, 1200 in on 400 increments) in one
// "Elast SG" layer of k = 20000 lb/in^3 on a width of 1 in: beta = 0.01495 /in,
// beta L = 17.9, beta h = 0.045, so the scheme's O(h^2) error is near 0.2 %;
// tolerance 0.5 %.
constexpr double EI = 1.0e11;
constexpr double Subgrade_k = 20000.0;
constexpr double Length = 1200.0;
const double beta = std::pow(Subgrade_k / (4.0 * EI), 0.25);

class Stiffness_Matrix : public test::Solver_Test {
protected:
    void SetUp() override {
        Solver_Test::SetUp();
        Set_Pile(Length, EI, 400);
        Set_Elastic_Soil(Subgrade_k);
        Run_Options.ib_ComputeKmatrix = True_Value;
        Set_Case(1, 1, 1000.0, 500.0, 50.0);
        Keep_Case_1();
    }
    static void Set_Elastic_Soil(double k) {
        auto& soil = Soil_Layer_Data;
        auto& sp = Soil_Property_Profile;
        soil.i_Number_of_Layers = 1;
        soil.i_SoilLayer_py_Type(1) = Soil_Elastic_Subgrade;
        soil.XLayerTop(1) = 0.0;
        soil.XLayerBottom(1) = Length;
        sp.Num_Profile_Points = sp.Num_Gamma_Profile_Points = 2;
        sp.X_Profile(1) = sp.X_Gamma_Profile(1) = 0.0;
        sp.X_Profile(2) = sp.X_Gamma_Profile(2) = Length;
        sp.Elastic_k_Profile(1) = sp.Elastic_k_Profile(2) = k;
    }
    // What the entry point does before the call.
    static void Keep_Case_1() {
        auto& c = Pile_Head_Stiffness_Control;
        c.Case1Load1K = Pile_Head_Loading.PileHeadLoad1(1);
        c.Case1Load2K = Pile_Head_Loading.PileHeadLoad2(1);
        c.Case1AxialLoadK = Pile_Head_Loading.AxialLoad(1);
    }
    static void Set_Control(int method, int n, int spacing, double y_max = 0.0, double rotation_max = 0.0) {
        auto& c = Pile_Head_Stiffness_Control;
        c.i_KMethod = method;
        c.NumKPoints = n;
        c.i_KSpacing = spacing;
        c.YTopMaxK = y_max;
        c.RotTopMaxK = rotation_max;
    }
    // The eight values of every "Line 15" record.
    static std::vector<std::vector<double>> Line_15_Values() {
        std::vector<std::vector<double>> rows;
        for (const auto& line : Lines_Of(Plot())) {
            if (line.find("Line 15:") == std::string::npos) continue;
            std::vector<double> v;
            for (int f = 0; f < 8; ++f) v.push_back(std::stod(line.substr(15 * f, 15)));
            rows.push_back(v);
        }
        return rows;
    }
    static void Expect_Closed_Form(const std::vector<double>& row) {
        const double K22 = 4.0 * EI * beta * beta * beta, K23 = 2.0 * EI * beta * beta, K33 = 2.0 * EI * beta;
        EXPECT_NEAR(row[2], K22, 5e-3 * K22);
        EXPECT_NEAR(row[3], K23, 5e-3 * K23);
        EXPECT_NEAR(row[4], K23, 5e-3 * K23);  // K32 = K23
        EXPECT_NEAR(row[5], K33, 5e-3 * K33);
    }
};

TEST_F(Stiffness_Matrix, CasesOfEveryMethod) {
    auto& load = Pile_Head_Loading;
    // Method 0: shears with zero slope, then moments with zero deflection.
    Set_Control(0, 4, 0);
    Generate_Stiffness_Cases();
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(load.i_LoadType(j), Head_Shear_Slope);
        EXPECT_EQ(load.PileHeadLoad2(j), 0.0);
        EXPECT_EQ(load.i_LoadType(4 + j), Head_Deflection_Moment);
        EXPECT_EQ(load.PileHeadLoad1(4 + j), 0.0);
        EXPECT_EQ(load.AxialLoad(j), 50.0);
        EXPECT_EQ(load.AxialLoad(4 + j), 50.0);
    }
    EXPECT_NEAR(load.PileHeadLoad1(2), 625.0, 1e-9);
    EXPECT_EQ(load.PileHeadLoad1(4), 1000.0);
    EXPECT_NEAR(load.PileHeadLoad2(6), 312.5, 1e-9);
    EXPECT_EQ(load.PileHeadLoad2(8), 500.0);

    // Method 2, arithmetic: deflections with zero slope, then slopes with zero deflection.
    Set_Control(2, 2, 1, 1.0, 0.01);
    Generate_Stiffness_Cases();
    const double expected[4][3] = {{0.5, 0.0}, {1.0, 0.0}, {0.0, 0.005}, {0.0, 0.01}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(load.i_LoadType(k), Head_Deflection_Slope);
        EXPECT_DOUBLE_EQ(load.PileHeadLoad1(k), expected[k - 1][0]);
        EXPECT_DOUBLE_EQ(load.PileHeadLoad2(k), expected[k - 1][1]);
    }
}

// A zero maximum would load the pile with nothing and leave 0/0 for a
// stiffness: every method replaces it by a small probe.
TEST_F(Stiffness_Matrix, ZeroMaximaAreReplacedByProbes) {
    auto& c = Pile_Head_Stiffness_Control;
    c.Case1Load1K = 0.0;
    c.Case1Load2K = 0.0;
    Set_Control(0, 1, 0);
    EXPECT_EQ(Stiffness_Maxima().first, 10.0);  // lb
    EXPECT_EQ(Stiffness_Maxima().second, 1.0);  // in-lb
    Run_Options.IUNITS = 2;
    EXPECT_NEAR(Stiffness_Maxima().first, 0.0444822, 1e-7);       // 10 lb in kN
    EXPECT_NEAR(Stiffness_Maxima().second, 0.0001129848, 1e-10);  // 1 in-lb in kN-m
    Run_Options.IUNITS = 1;

    // Method 1 after a fixed-head load case 1: its deflection stands, its
    // zero rotation does not.
    Load_Case_Summary.TopY(1) = 0.25;
    Load_Case_Summary.TopRotation(1) = 0.0;
    Set_Control(1, 3, 0);
    EXPECT_EQ(Stiffness_Maxima().first, 0.25);
    EXPECT_GT(Stiffness_Maxima().second, 0.0);
    Set_Control(2, 3, 0, 0.0, 0.0);
    EXPECT_GT(Stiffness_Maxima().first, 0.0);
    EXPECT_GT(Stiffness_Maxima().second, 0.0);
}

TEST_F(Stiffness_Matrix, LongElasticPileMatchesTheClosedForm) {
    for (int method : {0, 2}) {
        SCOPED_TRACE(method);
        SetUp();
        Set_Control(method, 2, 1, 0.05, 0.001);
        Run_Options.ib_PrintSummaryOnly = False_Value;
        Compute_Pile_Head_Stiffness();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
        const auto rows = Line_15_Values();
        ASSERT_EQ(rows.size(), 2u);
        for (const auto& row : rows) Expect_Closed_Form(row);
        // The series leaves the run as it found it, and writes no case chapter.
        EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 1);
        EXPECT_EQ(Run_Options.ib_PrintSummaryOnly, False_Value);
        EXPECT_EQ(Run_Status.ib_Stiffness_Case, False_Value);
        EXPECT_NE(Report().find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
        EXPECT_EQ(Report().find("Computed Values of Pile Loading"), std::string::npos);
        EXPECT_EQ(Count(Messages(), "Computing pile response for pile-head stiffness case "), 4);
    }
}

// The message file names every stiffness case as it is solved, and never the
// load case whose loads and soil the cases borrow.
TEST_F(Stiffness_Matrix, ProgressLinesNameTheStiffnessCases) {
    Set_Control(0, 2, 1);
    Compute_Pile_Head_Stiffness();
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    std::vector<std::string> progress;
    for (const auto& line : Lines_Of(Messages()))
        if (line.rfind("Computing ", 0) == 0) progress.push_back(line);
    const std::vector<std::string> expected = {
        "Computing pile response for pile-head stiffness case 1", "Computing pile response for pile-head stiffness case 2",
        "Computing pile response for pile-head stiffness case 3", "Computing pile response for pile-head stiffness case 4"};
    EXPECT_EQ(progress, expected);
}

// Method 1 after a fixed-head case 1 has no rotation to scale by; the probe
// rotation gives the elastic stiffness instead of 0/0.
TEST_F(Stiffness_Matrix, FixedHeadCaseOneStillGivesEveryStiffness) {
    Set_Case(1, Head_Shear_Slope, 1000.0, 0.0);
    int32_t passes = 0;
    ASSERT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged);
    Collect_Load_Case_Results(1, passes);
    Write_Load_Case_Results(1);
    ASSERT_LT(std::fabs(Load_Case_Summary.TopRotation(1)), 1e-7);
    Set_Control(1, 2, 0);
    Compute_Pile_Head_Stiffness();
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    const auto rows = Line_15_Values();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) Expect_Closed_Form(row);
    EXPECT_EQ(Report().find("Not-a-Number"), std::string::npos);
    EXPECT_EQ(Report().find("Infinity"), std::string::npos);
}

// A case stopped by the deflection limit or the iterations limit ends the run
// with runtime error 45 and no chapter; a case that converges beyond the
// deflection limit stops as one that exceeds it unconverged, even at the last
// pass allowed.
TEST_F(Stiffness_Matrix, StoppedCaseEndsTheRunWithRuntimeError45) {
    const struct {
        int32_t iterations_limit;
        double deflection_limit, tolerance;
        const char* count_line;
        const char* reason;
        const char* traced;  // why, in the message file
    } cases[] = {
        {20, 1e-12, -1.0, "Iteration Count = 11", "Shear Force =          500.00\nMoment      =            0.00",
         "the pile-head deflection of case 1 reached the excess deflection limit"},
        {8, 1e6, -1.0, "Iteration Count = 9",
         "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat "
         "the analysis.",
         "case 1 did not converge within the limit of 8 iterations"},
        {6, 1e-12, 1e-9, "Iteration Count = 6", "Shear Force =          500.00\nMoment      =            0.00",
         "the pile-head deflection of case 1 reached the excess deflection limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count_line);
        SetUp();
        Run_Options.IterationsLimit = c.iterations_limit;
        Run_Options.MaxDeflectionLimit = c.deflection_limit;
        Run_Options.ConvergenceTolerance = c.tolerance;  // -1: never within
        Set_Control(0, 2, 0);
        Compute_Pile_Head_Stiffness();
        EXPECT_EQ(Run_Status.i_Error_Code, 245);
        const std::string report = Report();
        EXPECT_NE(report.find("\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n\n"
                              "Loading step = 1\n" + std::string(c.count_line) + "\n\n" + c.reason + "\n"),
                  std::string::npos)
            << report;
        EXPECT_EQ(report.find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
        EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 1);
        EXPECT_EQ(Count(Messages(), "Computing pile response for pile-head stiffness case "), 1);
        // Its passes are traced, and the case that ended the series is named.
        EXPECT_NE(Messages().find("Computing pile response for pile-head stiffness case 1\nIteration 1,"),
                  std::string::npos)
            << Messages();
        EXPECT_NE(Messages().find("\n\nThe pile-head stiffness computations stopped at case 1 of 4: " +
                                  std::string(c.traced) + ".\n"),
                  std::string::npos)
            << Messages();
    }
}

TEST_F(Stiffness_Matrix, DeflectionThatIsNotANumberIsRuntimeError28) {
    Soil_Property_Profile.Elastic_k_Profile(2) = std::numeric_limits<double>::quiet_NaN();
    Set_Control(0, 2, 0);
    Compute_Pile_Head_Stiffness();
    EXPECT_EQ(Run_Status.i_Error_Code, 228);
    EXPECT_EQ(Report().rfind("**** Runtime Error No. 28 has occurred when computing pile-head stiffness matrix ****\n\n"
                             "Either top deflection or maximum change in deflection is not a number\n"
                             "after iteration ",
                             0),
              0u)
        << Report();
    EXPECT_NE(Report().find(" in the pile-head stiffness computation.\n"), std::string::npos);
    EXPECT_EQ(Report().find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
}

// Both families must fit the per-case records; a count outside them is
// refused before any case is solved or any slot written.
TEST_F(Stiffness_Matrix, PointCountsBeyondTheRecordsAreRefused) {
    for (int n : {0, MaxKmatrixPoints + 1}) {
        SCOPED_TRACE(n);
        SetUp();
        Set_Control(0, n, 0);
        Compute_Pile_Head_Stiffness();
        EXPECT_EQ(Run_Status.i_Error_Code, 192);
        EXPECT_EQ(Messages().find("stiffness case"), std::string::npos);
        EXPECT_EQ(Pile_Head_Loading.i_LoadType(1), 1);
        EXPECT_EQ(Pile_Head_Loading.PileHeadLoad1(2), 0.0);
        EXPECT_TRUE(Plot().empty());
    }
    // The most the records hold is accepted.
    SetUp();
    Run_Options.IterationsLimit = 7;
    Set_Control(2, MaxKmatrixPoints, 1, 0.05, 0.001);
    Compute_Pile_Head_Stiffness();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Line_15_Values().size(), static_cast<std::size_t>(MaxKmatrixPoints));
}

TEST_F(Stiffness_Matrix, OffSwitchDoesNothing) {
    Run_Options.ib_ComputeKmatrix = False_Value;
    Set_Control(0, 2, 0);
    Compute_Pile_Head_Stiffness();
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(Pile_Head_Loading.i_LoadType(2), 0);
}

// The bundled example runs to its chapter and leaves load case 1 as entered.
class Stiffness_Example : public test::Work_Folder_Test {};

TEST_F(Stiffness_Example, BundledExampleRunsToItsChapter) {
    Write_Standard_Run(test::Read_File(std::string(TORVI_EXAMPLES) + "/stiffness_matrix_si.txt"));
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string report = test::Read_File(Path("out.txt"));
    EXPECT_NE(report.find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
    EXPECT_NE(report.find("  Computations Based on Loads Defined in Load Case 1"), std::string::npos);
    EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);
    EXPECT_EQ(report.find("Not-a-Number"), std::string::npos);
    const std::string plot = test::Read_File(Path("plot.txt"));
    EXPECT_EQ(Count_Of(plot, "Line 15: V, M, K22, K23, K32, K33, ytop, theta"), 5);
    const auto& load = Pile_Head_Loading;
    EXPECT_EQ(load.NumLoadCases, 1);
    EXPECT_EQ(load.i_LoadType(1), 1);
    EXPECT_EQ(load.PileHeadLoad1(1), 40.0);
    EXPECT_EQ(load.PileHeadLoad2(1), 20.0);
    EXPECT_EQ(load.AxialLoad(1), 200.0);
}

// The drilled shaft's stiffness series that stops at case 9, its fourth
// rotation case. The run ends with runtime error 45 after the chapter of the
// eight cases before it: all five zero-rotation cases, three zero-deflection
// ones, the plot records of the three points whose two cases were both
// computed, and where and why the rest stopped.
TEST_F(Stiffness_Example, CaseThatStopsLeavesTheCasesBeforeItReported) {
    Write_Standard_Run(test::Stiffness_Series_Stopping_At_Case_9());
    ASSERT_EQ(LGO(8008, 1), 245);
    const std::string report = test::Read_File(Path("out.txt"));
    const auto lines = Lines_Of(report);
    // The rows under the rule of each table, up to the empty line after them.
    std::vector<std::size_t> rows;
    std::size_t note = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("  -----------  -----------", 0) == 0) {
            rows.push_back(0);
            for (std::size_t r = i + 1; r < lines.size() && !lines[r].empty(); ++r) ++rows.back();
        }
        if (lines[i] == "The pile-head stiffness computations stopped at case 9 of 10:") note = i;
    }
    EXPECT_EQ(rows, (std::vector<std::size_t>{5, 3})) << report;
    ASSERT_GT(note, 0u);
    EXPECT_EQ(lines[note + 1], "cases 9 to 10 were not computed.");
    EXPECT_EQ(lines[note + 2], "Reason: case 9 did not converge within the limit of 70 iterations.");
    EXPECT_GT(report.find("Loading step = 9"), report.find("Reason: case 9"));
    EXPECT_EQ(report.find("Not-a-Number"), std::string::npos);
    EXPECT_NE(report.find("The analysis ended due to runtime error No. 45."), std::string::npos);
    const std::string plot = test::Read_File(Path("plot.txt"));
    EXPECT_NE(plot.find("    3" + std::string(99, ' ') + "Line 14: Number of stiffness matrix K-values computed"),
              std::string::npos);
    EXPECT_EQ(Count_Of(plot, "Line 15: V, M, K22, K23, K32, K33, ytop, theta"), 3);
}

// An LRFD run's load case 1 is its first combination. The bundled example's
// Strength I (1.25 DL + 1.75 LL, DL 20 kN, 10 kN-m, 400 kN and LL 40 kN,
// 20 kN-m, 150 kN) is 95 kN, 47.5 kN-m and 762.5 kN: every method gives the
// stiffnesses of the conventional run whose load case 1 carries those loads,
// term by term, though the LRFD run has no LOADING and its last combination
// a distributed load.
class Stiffness_LRFD_Run : public test::Work_Folder_Test {
protected:
    static std::string Example() { return test::Read_File(std::string(TORVI_EXAMPLES) + "/lrfd_si.txt"); }
    static std::string Replaced(std::string text, const std::string& from, const std::string& to,
                                const std::string& by) {
        const std::size_t a = text.find(from), b = text.find(to);
        return text.replace(a, b - a, by);
    }
    static std::string With_Stiffness(const std::string& text, const std::string& control) {
        std::string t = Replaced(text, "END OPTIONS", "SECTIONS", "ComputeKmatrix YES\nEND OPTIONS\n");
        return t.replace(t.rfind("END\n"), 4, "FOUNDATION STIFFNESS\n" + control + "END\n");
    }
    static std::string Conventional(const std::string& lrfd) {
        const std::string t = Replaced(lrfd, "LRFD LOADS", "FOUNDATION STIFFNESS", "LOADING\n1\n1 1 95 47.5 762.5 1\n");
        return Replaced(t, "UseLRFD YES", "NumberPileIncrements", "");
    }
    // The report and the "Line 15" records of a run that ends normally.
    std::pair<std::string, std::vector<std::string>> Run(const std::string& text) {
        Write_Standard_Run(text);
        EXPECT_EQ(LGO(8008, 1), 0);
        std::vector<std::string> rows;
        for (const auto& line : Lines_Of(test::Read_File(Path("plot.txt"))))
            if (line.find("Line 15:") != std::string::npos) rows.push_back(line);
        return {test::Read_File(Path("out.txt")), rows};
    }
};

TEST_F(Stiffness_LRFD_Run, EqualsTheConventionalRunOfTheFirstCombinationsLoads) {
    const struct {
        const char* control;
        const char* lrfd_lines;
        const char* conventional_line;
    } methods[] = {
        {"0\n3\n0\n", "  Computations Based on Factored Loads of LRFD Load Combination 1\n",
         "  Computations Based on Loads Defined in Load Case 1\n"},
        {"1\n3\n1\n", "  Computations Based on Maximum Displacements of LRFD Load Combination 1\n",
         "  Computations Based Maximum Displacements Computed in Load Case 1\n"},
        {"2\n2\n1\n0.01\n0.001\n",
         "  Computations Based on Input Maximum Displacements\n"
         "  and the Factored Axial Load of LRFD Load Combination 1\n",
         "  Computations Based on Input Maximum Displacements\n"},
    };
    for (const auto& m : methods) {
        SCOPED_TRACE(m.control);
        const std::string lrfd_input = With_Stiffness(Example(), m.control);
        const auto [lrfd, lrfd_rows] = Run(lrfd_input);
        const auto [plain, plain_rows] = Run(Conventional(lrfd_input));
        ASSERT_FALSE(plain_rows.empty()) << plain;
        EXPECT_EQ(lrfd_rows, plain_rows);
        EXPECT_NE(lrfd.find(std::string(m.lrfd_lines) + "  Load Combination Name = Strength I\n\n"),
                  std::string::npos)
            << lrfd;
        EXPECT_NE(plain.find(std::string(m.conventional_line) + "\n"), std::string::npos) << plain;
        EXPECT_EQ(plain.find("Load Combination Name"), std::string::npos);
    }
    // Method 0 rises to the factored shear and moment themselves.
    const auto [report, rows] = Run(With_Stiffness(Example(), "0\n2\n1\n"));
    ASSERT_EQ(rows.size(), 2u) << report;
    EXPECT_NEAR(std::stod(rows[1].substr(0, 15)), 95.0, 1e-5);
    EXPECT_NEAR(std::stod(rows[1].substr(15, 15)), 47.5, 1e-5);
}

}  // namespace
}  // namespace torvi
