// The load-case loop: set-up, iteration, convergence, the runtime errors that
// end a case, and what the loop writes around a converged case.
#include "engine/load_case_loop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/fd_solution.hpp"
#include "engine/node_response.hpp"
#include "input/read_input_data.hpp"
#include "solver_fixture.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;

// With the set-up's soil modulus of 50000 lb/in^2 and EI = 1e11 lb-in^2,
// beta = 0.0188 /in, beta L = 22.6 and beta h = 0.056 on 400 increments of
// 1200 in: the O(h^2) error is about 0.1 %, tolerance 0.5 %.
constexpr double Setup_Modulus = 50000.0;
constexpr double EI = 1.0e11;
// This is the beta of a long pile on uniform soil, (50000 / 4e11)^(1/4) = 0.0188 per inch. The
// tests below build their expected head deflections from it: 2 V beta / k when the head is free to
// rotate and V beta / k when it is fixed.
const double beta = std::pow(Setup_Modulus / (4.0 * EI), 0.25);

// Gives each test a 1200 in pile on 400 increments of 3 in, and a soil that can be changed between
// passes. Tests that call Iterate_Load_Case directly have to call Set_Up_Load_Case first;
// Run_Load_Case_Loop and Solve_Load_Case are called without it.
class Load_Case_Loop : public test::Solver_Test {
protected:
    // The base set-up comes first and the pile is added to it. One test calls this by hand to
    // start again from fresh records.
    void SetUp() override {
        Solver_Test::SetUp();
        Set_Pile(1200.0, EI, 400);
    }
    // A soil that stiffens and softens by turns, so that the passes never settle.
    static void Alternating_Soil(int32_t next) { Set_Soil_Modulus(next % 2 == 0 ? 1000.0 : 1500.0); }
};

// Both cases are linear, because the soil modulus stays at its set-up value, so each settles as
// soon as the loop lets it, at pass 6. That fixes the place of each message line checked below.
TEST_F(Load_Case_Loop, SolvesEveryCaseOnTheSetUpSoilModulus) {
    Set_Case(1, 1, 10000.0, 0.0);
    Set_Case(2, 2, 5000.0, 0.0);
    Run_Load_Case_Loop();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // Case 2 is the last solved: a fixed head, y0 = V beta / k.
    const double expected = 5000.0 * beta / Setup_Modulus;
    // Node 1 is the pile head. The expected value is 5000 x 0.0188 / 50000 = 0.00188 in; a free
    // head would give twice that.
    EXPECT_NEAR(Pile_Node_Data.YNode(1), expected, 5e-3 * expected);

    // The layering correction opens the messages with its line and an empty line.
    auto lines = Lines_Of(Messages());
    // The two opening lines are erased next, so there must be more than two. After that, index 0
    // is the title of case 1 and indexes 1 to 6 are its six passes.
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "Starting computations of layering depth corrections");
    lines.erase(lines.begin(), lines.begin() + 2);
    EXPECT_EQ(lines.front(), "Computing lateral response of pile for load number 1");
    EXPECT_EQ(lines[1].substr(0, 24), "Iteration 1,    Y(top) =");
    // The label before the deflection ends at column 24 and the search starts at 36, which leaves
    // 12 columns for the value itself.
    EXPECT_NE(lines[1].find(", dYmax =", 36), std::string::npos);
    EXPECT_NE(lines[6].find(" at node "), std::string::npos);
    EXPECT_EQ(lines[6].substr(0, 12), "Iteration 6,");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "The convergence criteria have been met for load case 1");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "Completed analysis of load case 1");
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], "Computing lateral response of pile for load number 2");
    EXPECT_EQ(lines.back(), "Completed analysis of all pile loading cases");
    // Six passes for each of the two cases.
    EXPECT_EQ(Count(Messages(), "Iteration "), 12);

    const std::string plot = Plot();
    // The p-y curve count is written once for the run, not once per case, and it comes first in
    // the plot file with the value 0.
    EXPECT_EQ(Count(plot, "Line 6 : number of output p-y curves"), 1);
    EXPECT_EQ(plot.substr(0, 5), "    0");
    EXPECT_NE(plot.find("Line 11: Num. points on Ytop vs. Length curve for load case 1\n"), std::string::npos);
    EXPECT_NE(plot.find("Line 11: Num. points on Ytop vs. Length curve for load case 2\n"), std::string::npos);
    // Nothing of a converged case's iterations reaches the report.
    EXPECT_EQ(Report().find("Iteration "), std::string::npos);
}

// The layering correction still runs when there is nothing to solve, and the plot file stays
// empty: even the p-y curve count is left out.
TEST_F(Load_Case_Loop, NoCaseStillEndsWithTheSummaryLine) {
    Run_Load_Case_Loop();
    EXPECT_EQ(Messages(), "Starting computations of layering depth corrections\n\nCompleted analysis of all pile loading cases\n");
    EXPECT_EQ(Plot(), "");
}

TEST_F(Load_Case_Loop, PrintSwitchActsOnlyAfterCaseOne) {
    Set_Case(1, 1, 10000.0, 0.0);
    Set_Case(2, 1, 10000.0, 0.0);
    PY_Output_Depth_Data.i_PrintPYCurves = 1;
    Run_Load_Case_Loop();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // The loop turns the switch off itself, so code that runs after it cannot read there what the
    // input asked for.
    EXPECT_EQ(PY_Output_Depth_Data.i_PrintPYCurves, 0);
    EXPECT_EQ(Count(Plot(), "Line 6"), 1);  // the report pass's own, not the loop's
}

TEST_F(Load_Case_Loop, LrfdCasesUseTheFactoredLoadsOnAFreeHead) {
    // Case 1 is given as a fixed head with a shear of 1 lb to make a wrong choice visible: if its
    // condition were used, the current load type would be 2 and the deflection half of what is
    // expected.
    Run_Options.ib_UseLRFD = True_Value;
    Set_Case(1, 2, 1.0, 0.0);  // ignored in an LRFD run
    auto& lrfd = LRFD_Data;
    lrfd.Num_LRFD_Combinations = 2;
    lrfd.LRFD_Factored_Shear(2) = 8000.0;
    lrfd.LRFD_Factored_Moment(2) = 0.0;
    Run_Load_Case_Loop();
    // The loop replaces the number of load cases with the number of combinations, and later code
    // that counts cases relies on this. Combination 1 keeps zero loads and is solved all the same.
    EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 2);
    EXPECT_EQ(Pile_Solution_State.i_Current_Load_Type, 1);
    // The free head gives 2 x 8000 x 0.0188 / 50000 = 0.0060 in.
    const double expected = 2 * 8000.0 * beta / Setup_Modulus;
    EXPECT_NEAR(Pile_Node_Data.YNode(1), expected, 5e-3 * expected);
    EXPECT_NE(Plot().find("Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2\n"), std::string::npos);
}

TEST_F(Load_Case_Loop, LrfdCombinationsSolveLikeTheSameConventionalCases) {
    // Two combinations of a dead group (10 from 0 to 600) and a live group
    // (5 from 300 to 900): 1.25 D + 1.75 L with V = 10000, M = 2e6, and
    // 0.9 D with V = 4000. The same loads summed by hand as one profile per
    // conventional case must give the same pile.
    auto& d = Distributed_Load_Profiles;
    // Each pair is a depth and a load. A depth given twice makes a step: at 300 the load jumps
    // from 1.25 x 10 = 12.5 to 12.5 + 1.75 x 5 = 21.25, and at 600 it drops to the live part
    // alone, 8.75.
    const std::vector<std::pair<double, double>> profiles[] = {
        {{0, 12.5}, {300, 12.5}, {300, 21.25}, {600, 21.25}, {600, 8.75}, {900, 8.75}},
        {{0, 9.0}, {600, 9.0}}};
    for (int k = 1; k <= 2; ++k) {
        const auto& p = profiles[k - 1];
        d.NumDistLoadPoints(k) = static_cast<int32_t>(p.size());
        for (std::size_t j = 0; j < p.size(); ++j) {
            d.XDistLoad(static_cast<int>(j) + 1, k) = p[j].first;
            d.DistLoad(static_cast<int>(j) + 1, k) = p[j].second;
        }
    }
    Run_Options.ib_UseDistributedLoadingAll = True_Value;
    Set_Case(1, 1, 10000.0, 2.0e6);
    Set_Case(2, 1, 4000.0, 0.0);
    Run_Load_Case_Loop();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    // Both results are copied, not referenced, because the second run writes over the same
    // records.
    const auto conventional = Load_Case_Summary;
    const auto last_y = Pile_Node_Data.YNode;

    // The summed profiles are switched off and emptied before the second run, or the same loads
    // could act twice.
    Run_Options.ib_UseDistributedLoadingAll = False_Value;
    d.NumDistLoadPoints.Fill(0);
    Run_Options.ib_UseLRFD = True_Value;
    auto& lrfd = LRFD_Data;
    lrfd.Num_LRFD_Loads = 2;
    const double group_points[2][2][2] = {{{0, 10}, {600, 10}}, {{300, 5}, {900, 5}}};
    for (int u = 1; u <= 2; ++u) {
        // The load type doubles as the first index of the load factors below.
        lrfd.i_LRFD_Load_Type(u) = u;  // dead, live
        lrfd.LRFD_NumDistLoadPoints(u) = 2;
        for (int j = 1; j <= 2; ++j) {
            lrfd.LRFD_XDistLoad(j, u) = group_points[u - 1][j - 1][0];
            lrfd.LRFD_DistLoad(j, u) = group_points[u - 1][j - 1][1];
        }
    }
    lrfd.Num_LRFD_Combinations = 2;
    // The factors are indexed by load type, then by combination. The live factor of combination 2
    // is left at zero, which takes the live group out of it and leaves 0.9 x 10 = 9.
    lrfd.LRFD_Load_Factor(1, 1) = 1.25, lrfd.LRFD_Load_Factor(2, 1) = 1.75;
    lrfd.LRFD_Load_Factor(1, 2) = 0.9;
    // The head loads are given already factored, so they equal those of the conventional cases.
    // Only the distributed loads are multiplied by the factors.
    lrfd.LRFD_Factored_Shear(1) = 10000.0, lrfd.LRFD_Factored_Moment(1) = 2.0e6;
    lrfd.LRFD_Factored_Shear(2) = 4000.0;
    Run_Load_Case_Loop();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const auto& s = Load_Case_Summary;
    for (int k = 1; k <= 2; ++k) {
        // The two runs form the same loads by different sums, so the results may differ in the
        // last digits; a relative difference of 1e-9 allows for that and for nothing more.
        EXPECT_NEAR(s.TopY(k), conventional.TopY(k), 1e-9 * std::abs(conventional.TopY(k))) << k;
        EXPECT_NEAR(s.TopRotation(k), conventional.TopRotation(k), 1e-9 * std::abs(conventional.TopRotation(k))) << k;
        EXPECT_NEAR(s.MaxMoment(k), conventional.MaxMoment(k), 1e-9 * std::abs(conventional.MaxMoment(k))) << k;
        EXPECT_NEAR(s.MaxShear(k), conventional.MaxShear(k), 1e-9 * std::abs(conventional.MaxShear(k))) << k;
    }
    // The node deflections left in the records are those of case 2, the last one solved. The
    // tolerance is scaled by the head deflection, because deep nodes hardly move and a tolerance
    // relative to their own values would be too strict.
    for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i)
        EXPECT_NEAR(Pile_Node_Data.YNode(i), last_y(i), 1e-9 * std::abs(conventional.TopY(2))) << i;
    // The report lists the unfactored sums of both types at every case.
    EXPECT_EQ(Count(Report(), "due to Dead Loads"), 2);
    // Two listings mean one per case, so the live loads are listed for combination 2 as well,
    // where their factor is zero.
    EXPECT_EQ(Count(Report(), "due to Live Loads"), 2);
}

TEST_F(Load_Case_Loop, CountsBeyondTheRecordsAreRefusedBeforeAnyCase) {
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain function pointer, so each case can
        // carry the step that spoils the records.
        void (*set)();
        int32_t code;
        const char* problem;
    };
    // A count that is too large gives input error 92, and a tip shear curve that is switched on
    // without points gives input error 50. The problem text tells which count was at fault.
    const Case cases[] = {
        {"101 load cases", [] { Pile_Head_Loading.NumLoadCases = 101; }, 192, "Problem:  The number of load cases is 101."},
        {"101 LRFD combinations",
         [] {
             Run_Options.ib_UseLRFD = True_Value;
             LRFD_Data.Num_LRFD_Combinations = 101;
         },
         192, "Problem:  The number of LRFD load combinations is 101."},
        {"tip shear without points",
         [] {
             Pile_Head_Loading.NumLoadCases = 1;
             Run_Options.ib_UseTipShear = True_Value;
         },
         150, "           has no points."},
        {"53 tip shear points",
         [] {
             Pile_Head_Loading.NumLoadCases = 1;
             Run_Options.ib_UseTipShear = True_Value;
             Tip_Shear_Data.Num_Tip_Shear_Points = 53;
         },
         192, "Problem:  The number of points of the tip shear curve is 53."},
        {"51 distributed-load points",
         [] {
             Pile_Head_Loading.NumLoadCases = 1;
             // Profile 3 belongs to no case here, since there is only one, and no distributed-load
             // option is switched on. Its count is refused all the same, so the check covers
             // profiles that the run would not use.
             Distributed_Load_Profiles.NumDistLoadPoints(3) = 51;
         },
         192, "Problem:  The number of points of distributed-load profile 3 is 51."},
    };
    for (const auto& c : cases) {
        // The order matters: the reset clears what the previous case spoiled, the streams are
        // reopened empty so that its report cannot satisfy this search, and only then is the new
        // count set, which a later reset would wipe out.
        Reset_All_Records();
        for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
        Set_Pile(1200.0, EI, 400);
        c.set();
        Run_Load_Case_Loop();
        EXPECT_EQ(Run_Status.i_Error_Code, c.code) << c.name;
        EXPECT_EQ(Messages().find("Computing lateral response"), std::string::npos) << c.name;
        EXPECT_EQ(Plot(), "") << c.name;
        EXPECT_NE(Report().find(c.problem), std::string::npos) << c.name;
    }
}

TEST_F(Load_Case_Loop, SoilMovementOfOneCaseNeverShiftsTheNext) {
    Run_Options.ib_UseSoilMovementAll = True_Value;
    auto& sm = Soil_Movement_Data;
    // Only profile 1 gets points. Case 2 has none, so whatever shift it showed would have to come
    // from case 1.
    sm.Num_Soil_Movement_Points(1) = 2;
    sm.X_Soil_Movement(1, 1) = 0.0, sm.Soil_Movement(1, 1) = 0.3;
    sm.X_Soil_Movement(2, 1) = 1200.0, sm.Soil_Movement(2, 1) = 0.3;
    Set_Case(1, 5, 1.0, 0.0);
    Set_Case(2, 5, 1.0, 0.0);
    int32_t passes = 0;
    ASSERT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged);
    // Condition 5 imposes the head deflection, and the movement of the soil is added to it: 1.0 +
    // 0.3 = 1.3. An imposed value is met exactly, so no tolerance is needed.
    EXPECT_EQ(Pile_Node_Data.YNode(1), 1.3);
    ASSERT_EQ(Solve_Load_Case(2, passes), Case_Outcome::Converged);
    EXPECT_EQ(Pile_Node_Data.YNode(1), 1.0);
    // All slots are checked, not just those of the nodes in use, so that a later pile with more
    // nodes cannot pick up an old movement.
    for (int i = 1; i <= NodeSlots; ++i) EXPECT_EQ(sm.Node_Soil_Movement(i), 0.0) << i;
}

TEST_F(Load_Case_Loop, FailureHeaderOnlyForACaseThatFails) {
    Run_Options.IterationsLimit = 30;
    Set_Case(1, 1, 10000.0, 0.0);
    // Settles after pass 28, within the last five passes: converges at 29.
    auto settling = [](int32_t next) {
        // The hook sets the modulus for the pass to come. Pass 27 runs on 1500, pass 28 on 1000
        // and pass 29 on 1000 again, so pass 29 is the first to repeat the deflections of the one
        // before it and the case converges there.
        if (next <= 27)
            Alternating_Soil(next);
        else
            Set_Soil_Modulus(1000.0);
    };
    Set_Up_Load_Case(1);
    int32_t passes = 0;
    EXPECT_EQ(Iterate_Load_Case(1, passes, settling), Case_Outcome::Converged);
    EXPECT_EQ(passes, 29);
    // Passes 26 to 29 fall within the last five that are allowed, yet none of them is in the
    // report. Their lines must be held back until the case has really failed.
    EXPECT_EQ(Report().find("Iteration "), std::string::npos);
    EXPECT_EQ(Report().find("has failed to converge"), std::string::npos);

    // The case is set up again because the first run has left its own soil modulus and deflections
    // in the records.
    Set_Up_Load_Case(1);
    EXPECT_EQ(Iterate_Load_Case(1, passes, Alternating_Soil), Case_Outcome::Passes_Exhausted);
    EXPECT_EQ(Run_Status.i_Error_Code, 210);
    const auto lines = Lines_Of(Report());
    ASSERT_GE(lines.size(), 22u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Analysis Case 1 has failed to converge within 30 iterations.");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "The following lines are a few of the results from the last five iterations.");
    EXPECT_EQ(lines[5], "");
    // The five lines follow the header without gaps: pass 26 is at index 6 and pass 30 at index
    // 10.
    for (int j = 26; j <= 30; ++j)
        EXPECT_EQ(lines[static_cast<std::size_t>(j - 20)].substr(0, 25), "Iteration " + std::to_string(j) + ",    Y(top) =");
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], std::string(36, '-'));
    EXPECT_EQ(lines[14], "  ****  Runtime Error No. 10  ****");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "The analysis failed to converge within the limit of 30 iterations.");
    EXPECT_EQ(lines[19].substr(0, 59), "Maximum change in nodal deflections                      = ");
    EXPECT_EQ(lines[21].substr(0, 59), "Maximum change in nodal deflections from prior iteration = ");
    // The label takes 59 columns and the value 12, so the unit starts at column 71.
    EXPECT_EQ(lines[21].substr(71), " in");
}

// The diagnosis reads the convergence measures as they stand; with no pass
// allowed the case goes straight to it.
struct Diagnosis_Case {
    int32_t units;
    // The estimated number of passes still needed is (dymax - tolerance) / delta. For the first
    // case below that is (5e-5 - 1e-5) / 1e-5 = 4, for the second (0.01 - 1e-5) / 1e-6 = 9990. A
    // delta of zero leaves no estimate.
    double tolerance, dymax, delta;
    std::vector<std::string> expected;  // consecutive report lines
};

TEST_F(Load_Case_Loop, ConvergenceDiagnosis) {
    // The advice turns on the estimate and on the recommended upper limit of 0.0001 in. A short
    // estimate with the last change below that limit allows either remedy; an estimate above 1000
    // rules out a solution; in the third case tolerance and change both lie above the limit, so
    // only more iterations are suggested. The metric case uses the same limit in meters, 0.0001 x
    // 0.0254 = 0.00000254.
    const Diagnosis_Case cases[] = {
        {1, 1e-5, 5e-5, 1e-5,
         {"tolerance value is 4 iterations.", "",
          "A solution may be possible by increasing the maximum number of iterations to above this value.",
          "The current value for convergence tolerance is less than the recommended upper limit of ",
          "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
          "greater than   5.0000E-05 in .", "",
          "It is recommended that the convergence tolerance not be raised above 0.0001 inches.", ""}},
        {1, 1e-5, 0.01, 1e-6,
         {"tolerance value is 9990 iterations.", "",
          "The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
          "solution can only be obtained if the convergence tolerance is increased in value.", "",
          "The analysis of convergence performance found that it is not possible to obtain a ",
          "solution by changing the solution criteria for this problem. This indicates that  ",
          "the pile is loaded above its structural and/or geotechnical capacity."}},
        {1, 0.001, 0.01, 0.001,
         {"tolerance value is 9 iterations.", "",
          "The analysis of convergence performance found that it is not likely that a ",
          "solution can be obtained by changing the solution criteria for this problem. ",
          "However, the maximum number of iterations is less than 1000, so a solution ",
          "may be obtained by raising the maximum number of iterations to 1000.", ""}},
        {1, 1e-5, 5e-5, 0.0,
         {"The estimated number of iterations needed to obtain a solution cannot be computed.",
          "for the current convergence limit values.", "",
          "The current value for convergence tolerance is less than the recommended upper limit of "}},
        {2, 1e-6, 2e-6, 1e-6,
         {"tolerance value is 1 iterations.", "",
          "A solution may be possible by increasing the maximum number of iterations to above this value.",
          "The current value for convergence tolerance is less than the recommended upper limit of ",
          "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ",
          "greater than   2.0000E-06 m  .", "",
          "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.", ""}},
    };
    for (const auto& c : cases) {
        Unit_Stream(Unit::Report).Open_Memory();
        // The previous turn leaves 210 behind. Clearing it makes sure that the code checked below
        // was set by this turn.
        Run_Status.i_Error_Code = 0;
        Run_Options.IUNITS = c.units;
        Set_Unit_Labels(c.units);
        // With a limit of zero no pass runs, so nothing overwrites the two measures set below.
        Run_Options.IterationsLimit = 0;
        Run_Options.ConvergenceTolerance = c.tolerance;
        auto& st = Pile_Solution_State;
        st.DYMax = c.dymax;
        st.DeltaDYMax = c.delta;
        int32_t passes = 0;
        EXPECT_EQ(Iterate_Load_Case(1, passes), Case_Outcome::Passes_Exhausted);
        EXPECT_EQ(Run_Status.i_Error_Code, 210);
        const std::string report = Report();
        EXPECT_EQ(report.find("has failed to converge"), std::string::npos);
        std::string expected;
        // The expected lines are written with the trailing blanks of their wording, and these are
        // removed before the search, because the report text holds none at its line ends.
        for (const auto& l : c.expected) expected += test::Trim_Right_Blanks(l) + "\n";
        EXPECT_NE(report.find("\n\nThe following recommendations are made on the basis of an analysis of\n"),
                  std::string::npos);
        EXPECT_NE(report.find(expected), std::string::npos) << c.dymax << "\n" << report;
    }
}

// The block names the loads of the case that may be at fault, the largest
// point of its distributed load among them (its depth in feet, as given).
TEST_F(Load_Case_Loop, DeflectionLimitFromTheEleventhPassOn) {
    Run_Options.IterationsLimit = 30;
    Run_Options.MaxDeflectionLimit = 1e-6;  // exceeded from the first pass
    Line_Marks() = Input_Line_Marks{};  // no file read: no line to name
    Set_Case(1, 1, 10000.0, 0.0, 250.0);
    // This option applies one profile to all load cases, and that profile is number 0. Profiles
    // for single cases start at 1.
    Run_Options.ib_UseDistributedLoadingOne = True_Value;
    auto& d = Distributed_Load_Profiles;
    d.NumDistLoadPoints(0) = 3;
    // The largest point is picked by its size without the sign: -50 outweighs 10. Its depth of 24
    // in is reported as 2 ft.
    const double points[3][2] = {{0.0, 10.0}, {24.0, -50.0}, {120.0, 0.0}};  // in, lb/in
    for (int j = 1; j <= 3; ++j) {
        d.XDistLoad(j, 0) = points[j - 1][0];
        d.DistLoad(j, 0) = points[j - 1][1];
    }
    Set_Up_Load_Case(1);
    int32_t passes = 0;
    EXPECT_EQ(Iterate_Load_Case(1, passes, Alternating_Soil), Case_Outcome::Deflection_Limit);
    // The limit is exceeded from the start, but a case that has not settled gets ten passes before
    // this counts, since early deflections may overshoot. The eleventh pass ends it, well before
    // the 30 that are allowed.
    EXPECT_EQ(passes, 11);
    EXPECT_EQ(Run_Status.i_Error_Code, 209);
    EXPECT_EQ(Count(Messages(), "Iteration "), 11);
    const auto lines = Lines_Of(Report());
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(lines[2], "**** Runtime Error No. 9 ****");
    EXPECT_EQ(lines[6], "Problem:  The computed deflection is larger than the specified excess deflection limit.");
    EXPECT_EQ(lines[9], "          The specified excess deflection limit is      1.0000E-06 in");
    EXPECT_EQ(lines[12], "          The loads of load case 1 in the section LOADING, which may be at fault:");
    EXPECT_EQ(lines[13], "          - at the head: shear 10000 lbs, moment 0 in-lbs, axial load 250 lbs");
    EXPECT_EQ(lines[14], "          - the distributed load of all load cases, up to -50 lb/in at depth 2 ft");
    EXPECT_EQ(lines[17], "          and/or increase the diameter and/or length of the pile if necessary.");
    EXPECT_NE(Messages().find("**** Runtime Error No. 9 ****\nAn error in the analysis was detected by the program.\n\n"),
              std::string::npos);
}

// The limit holds for a converged head deflection too: on the set-up soil
// modulus a free head settles at Hetenyi's y0 = 2 V beta / k, whatever the
// pass, and a limit just below it ends the run as surely as one exceeded by
// a case that will not settle.
TEST_F(Load_Case_Loop, ConvergedDeflectionBeyondTheLimitIsRuntimeErrorNine) {
    const double V = 10000.0;
    // This gives 2 x 10000 x 0.0188 / 50000 = 0.0075 in. The limits lie 1 % to either side, wider
    // than the 0.1 % error of the increments, so that error cannot decide the outcome.
    const double y0 = 2.0 * V * beta / Setup_Modulus;
    for (double share : {0.99, 1.01}) {
        SCOPED_TRACE(share);
        // The test framework prepares the fixture once per test, so each turn of the loop does it
        // by hand to start with clean records and an empty report.
        SetUp();
        Run_Options.MaxDeflectionLimit = share * y0;
        Set_Case(1, 1, V, 0.0);
        Set_Up_Load_Case(1);
        int32_t passes = 0;
        // No soil hook is passed, so the modulus stays as set up and the case settles at once.
        const Case_Outcome outcome = Iterate_Load_Case(1, passes);
        EXPECT_EQ(passes, 6);  // the first pass that may converge
        EXPECT_NEAR(Pile_Node_Data.YNode(1), y0, 5e-3 * y0);
        if (share > 1.0) {
            EXPECT_EQ(outcome, Case_Outcome::Converged);
            EXPECT_EQ(Run_Status.i_Error_Code, 0);
            EXPECT_EQ(Report(), "");
        } else {
            // The case ends at pass 6, before the eleventh pass from which the limit acts on
            // unsettled cases. A converged case is therefore checked separately, at the moment it
            // converges.
            EXPECT_EQ(outcome, Case_Outcome::Deflection_Limit);
            EXPECT_EQ(Run_Status.i_Error_Code, 209);
            const auto lines = Lines_Of(Report());
            ASSERT_GE(lines.size(), 10u);
            EXPECT_EQ(lines[2], "**** Runtime Error No. 9 ****");
            EXPECT_EQ(lines[8], "          The computed deflection of the pile head is " +
                                    Format_ES(Pile_Node_Data.YNode(1), 12, 4, '.') + " in");
            EXPECT_EQ(lines[9], "          The specified excess deflection limit is    " +
                                    Format_ES(share * y0, 12, 4, '.') + " in");
            // A case that settled is no case that failed to converge.
            EXPECT_EQ(Report().find("has failed to converge"), std::string::npos);
        }
        TearDown();
    }
    // The framework takes the fixture down once more after the test, so it is set up again to give
    // that call something to take down.
    SetUp();
}

TEST_F(Load_Case_Loop, DeflectionThatIsNotANumberIsRuntimeErrorTwentyEight) {
    Set_Case(1, 1, 10000.0, 0.0);
    Set_Up_Load_Case(1);
    // The value is planted after the set-up, which fills in the soil modulus of the nodes and
    // would overwrite it.
    Pile_Node_Data.EsNode(10) = std::numeric_limits<double>::quiet_NaN();
    int32_t passes = 0;
    // One bad node spoils the whole solution, so the first pass already shows it at the head and
    // the case ends there.
    EXPECT_EQ(Iterate_Load_Case(1, passes), Case_Outcome::Not_A_Number);
    EXPECT_EQ(Run_Status.i_Error_Code, 228);
    EXPECT_EQ(Report(),
              "**** Runtime Error No. 28 has occurred when computing top deflection ****\n\n"
              "Top deflection is Not-A-Number after iteration 1\n");
    const std::string messages = Messages();
    // The messages separate the symptom from its source: the deflection is bad from node 1 on, but
    // the soil modulus only at node 10. The bending stiffness is in order and is not mentioned.
    EXPECT_NE(messages.find("Iteration 1, computed deflection Y is not-a-number at node 1\n"), std::string::npos);
    EXPECT_NE(messages.find("Iteration 1, computed soil modulus Es is not-a-number at node 10\n"), std::string::npos);
    EXPECT_EQ(messages.find("computed EI is not-a-number"), std::string::npos);
}

TEST_F(Load_Case_Loop, ThrustRowOfAnAxialLoad) {
    auto& mc = Moment_Curvature_Tables;
    EXPECT_EQ(Axial_Thrust_Row(50.0), 0);  // no rows
    mc.NumAxialThrusts = 3;
    mc.AxialThrustLoad(1) = 100.0, mc.AxialThrustLoad(2) = 150.0, mc.AxialThrustLoad(3) = 200.0;
    // The row chosen is the last one whose load does not exceed the given load: 199 takes row 2
    // (150), although 200 is nearer. Loads below the first row take row 1 and loads above the last
    // take the last row. An exact match, such as 150, takes its own row.
    const std::pair<double, int32_t> cases[] = {{50.0, 1}, {100.0, 1}, {150000.0 / 1000.0, 2}, {199.0, 2}, {500.0, 3}};
    for (const auto& [v, row] : cases) EXPECT_EQ(Axial_Thrust_Row(v), row) << v;
}

}  // namespace
}  // namespace torvi
