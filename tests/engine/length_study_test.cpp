// The study of pile-head deflection versus pile length, on a pile in a linear
// Winkler soil whose answers are known in closed form.
#include "engine/length_study.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/model/constants.hpp"
#include "engine/output/registers.hpp"
#include "winkler_pile_fixture.hpp"

namespace torvi {
namespace {

class Length_Study : public test::Winkler_Pile_Test {
protected:
    // Case 1 solved at full length, then its study.
    void Solve_And_Study(int increments = 200) {
        int32_t passes = 0;
        ASSERT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged);
        case_head_y_ = Pile_Node_Data.YNode(1);
        full_length_ = Pile_Geometry_Data.PileLength;
        Compute_Deflection_vs_Pile_Length(1);
        ASSERT_FALSE(Error_Raised()) << Report();
        EXPECT_EQ(Pile_Geometry_Data.PileLength, full_length_);
        EXPECT_EQ(Pile_Node_Data.PileIncrement, full_length_ / increments);
    }
    double case_head_y_ = 0.0;
    double full_length_ = 0.0;
};

TEST_F(Length_Study, LongTrialsGiveTheHetenyiDeflection) {
    // 1/beta = 79.5 in; trials down to 660 in keep beta L above 8, where the
    // far end adds less than 0.1 %; (beta h)^2 is below 4e-3 at 200 increments.
    const double EI = 1.0e10, k = 1000.0, V = 10000.0, L = 1200.0;
    Set_Pile(L, EI, 200);
    Set_Winkler_Soil(k);
    Set_Case(1, Head_Shear_Moment, V, 0.0);
    Solve_And_Study();
    const auto& ls = Length_Study_Results;
    ASSERT_EQ(ls.Num_Length_Points(1), 20);
    const double hetenyi = 2.0 * V * Beta(k, EI) / k;
    for (int e = 1; e <= 10; ++e) {
        EXPECT_DOUBLE_EQ(ls.LS_Length(e), L * (1.0 - 0.05 * (e - 1))) << e;
        EXPECT_NEAR(ls.LS_TopY(e), hetenyi, 5e-3 * hetenyi) << e;
        EXPECT_NEAR(ls.LS_TopV(e), V, 1e-6 * V) << e;
        // The largest moment of a free head: 0.3224 V / beta at beta x = pi / 4.
        EXPECT_NEAR(ls.LS_Mmax(e), 0.3224 * V / Beta(k, EI), 5e-3 * V / Beta(k, EI)) << e;
    }
    EXPECT_EQ(ls.LS_TopY(1), case_head_y_);
    // The shortest piles rotate more freely and deflect more.
    EXPECT_GT(ls.LS_TopY(20), 2.0 * hetenyi);

    const std::string report = Report();
    const std::string dashes(80, '-');
    const std::string chapter = "\n\n" + dashes + "\n            Pile-head Deflection vs. Pile Length for Load Case 1\n" +
                                dashes + "\n\nBoundary Condition Type 1, Shear and Moment\n\n" +
                                "Shear      =          10000. lbs\n";
    EXPECT_NE(report.find(chapter), std::string::npos) << report;
    const std::string table =
        "\n\n    Pile       Pile Head       Maximum       Maximum\n"
        "   Length      Deflection      Moment         Shear\n"
        "    feet         inches        ln-lbs          lbs\n"
        "------------  ------------  ------------  ------------\n"
        "  100.00000";  // 1200 in
    EXPECT_NE(report.find(table), std::string::npos) << report;
    const std::string plot = Plot();
    EXPECT_NE(plot.find("Line 11a: Num. points on Ytop vs. pile length curve for load case 1"), std::string::npos);
    EXPECT_EQ(Count(plot, "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"), 20);
    EXPECT_NE(plot.find("  1.2000000E+03"), std::string::npos);  // inches in the plot file
}

// A trial that settles beyond the deflection limit is left out of the table
// and the study goes on: no runtime error, every trial length tried.
TEST_F(Length_Study, TrialsSettlingBeyondTheLimitAreLeftOut) {
    const double EI = 1.0e10, k = 1000.0, V = 10000.0;
    Set_Pile(1200.0, EI, 200);
    Set_Winkler_Soil(k);
    Set_Case(1, Head_Shear_Moment, V, 0.0);
    // The long trials deflect as Hetenyi's long pile, the shortest ones more
    // than twice as much (LongTrialsGiveTheHetenyiDeflection).
    const double limit = 1.1 * (2.0 * V * Beta(k, EI) / k);
    Run_Options.MaxDeflectionLimit = limit;
    Solve_And_Study();
    const auto& ls = Length_Study_Results;
    const int32_t n = ls.Num_Length_Points(1);
    EXPECT_GE(n, 10);
    EXPECT_LT(n, 20);
    for (int e = 1; e <= n; ++e) EXPECT_LE(std::abs(ls.LS_TopY(e)), limit) << e;
    EXPECT_NE(Messages().find("Computing lateral response of pile for load case number 1, trial length 20\n"),
              std::string::npos);
}

TEST_F(Length_Study, StiffShortPileDeflectsAsARigidBody) {
    // A rigid pile of length L in uniform k under a free-head shear V
    // translates and rotates about a point 2L/3 deep: y(0) = 4 V / (k L).
    // Trials 5 to 10 have beta L from 0.54 down to 0.37, where bending adds
    // at most 0.35 % (0.8 % at beta L = 0.67 falling as (beta L)^4). The
    // shortest trials are left out: there EI / (k h^4) passes 1e9 and the
    // difference equations lose the digits that the soil term carries.
    const double EI = 1.0e13, k = 1000.0, V = 1000.0, L = 300.0;
    Set_Pile(L, EI, 40);
    Set_Winkler_Soil(k);
    Set_Case(1, Head_Shear_Moment, V, 0.0);
    Solve_And_Study(40);
    const auto& ls = Length_Study_Results;
    ASSERT_EQ(ls.Num_Length_Points(1), 20);
    for (int e = 5; e <= 10; ++e) {
        const double rigid = 4.0 * V / (k * ls.LS_Length(e));
        EXPECT_NEAR(ls.LS_TopY(e), rigid, 5e-3 * rigid) << e;
    }
}

TEST_F(Length_Study, TrialsEndWhereTheGroundWouldReachTheTip) {
    // Ground 10 ft below the head of a 40 ft pile: 2 ft steps, 40 to 12 ft;
    // 10 ft would leave no embedment.
    Set_Pile(40.0 * In_Per_Ft, 1.0e10, 200);
    Set_Winkler_Soil(1000.0, 10.0 * In_Per_Ft);
    Set_Case(1, Head_Shear_Moment, 1000.0, 0.0);
    Solve_And_Study();
    const auto& ls = Length_Study_Results;
    ASSERT_EQ(ls.Num_Length_Points(1), 15);
    EXPECT_DOUBLE_EQ(ls.LS_Length(15), 12.0 * In_Per_Ft);
    EXPECT_EQ(Count(Messages(), "Computing lateral response of pile for load case number 1, trial length "), 15);
}

TEST_F(Length_Study, TrialsCarryTheSoilMovementOfTheirCase) {
    // The single soil-movement profile moves every case, the study's trials
    // included: the full-length trial is the case itself.
    const double L = 1200.0;
    Set_Pile(L, 1.0e10, 200);
    Set_Winkler_Soil(1000.0);
    Set_Case(1, Head_Shear_Moment, 0.0, 0.0);
    Run_Options.ib_UseSoilMovementOne = True_Value;
    auto& sm = Soil_Movement_Data;
    sm.Num_Soil_Movement_Points(0) = 2;
    sm.X_Soil_Movement(1, 0) = 0.0, sm.X_Soil_Movement(2, 0) = L;
    sm.Soil_Movement(1, 0) = 1.0, sm.Soil_Movement(2, 0) = 0.0;
    Solve_And_Study();
    ASSERT_GT(std::abs(case_head_y_), 0.1);  // the movement drives the pile
    EXPECT_EQ(Length_Study_Results.LS_TopY(1), case_head_y_);
}

// A trial stands on a grid of its own length: its nodes and the soil they
// look up are those of a run of that length, so it deflects as that run does.
TEST_F(Length_Study, EachTrialDeflectsAsARunOfItsLength) {
    const double L = 1200.0;
    Set_Pile(L, 1.0e9, 100);
    Set_Winkler_Soil(100.0);
    Soil_Property_Profile.Elastic_k_Profile(2) = 10000.0;  // k grows with depth: a node's depth counts
    Set_Case(1, Head_Shear_Moment, 10000.0, 0.0);
    Solve_And_Study(100);
    const auto& ls = Length_Study_Results;
    ASSERT_EQ(ls.Num_Length_Points(1), 20);
    for (int e : {2, 5, 10}) {
        const double trial_y = ls.LS_TopY(e);
        Pile_Geometry_Data.PileLength = ls.LS_Length(e);
        Build_Node_Grid();
        int32_t passes = 0;
        ASSERT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged) << e;
        EXPECT_NEAR(Pile_Node_Data.YNode(1), trial_y, 1e-6 * std::abs(trial_y)) << e;
    }
}

TEST_F(Length_Study, NoConvergedTrialIsReportedAsSuch) {
    Set_Pile(1200.0, 1.0e10, 200);
    Set_Winkler_Soil(1000.0);
    Set_Case(1, Head_Shear_Moment, 1000.0, 0.0);
    int32_t passes = 0;
    ASSERT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged);
    Run_Options.IterationsLimit = 5;  // convergence needs a sixth pass
    Compute_Deflection_vs_Pile_Length(1);
    EXPECT_FALSE(Error_Raised());
    EXPECT_EQ(Length_Study_Results.Num_Length_Points(1), 0);
    EXPECT_NE(Report().find("\n\n\nNo computations for top deflection vs. pile length were successful for this load "
                            "case.\n\nResults of last two iterations:\n\n"),
              std::string::npos)
        << Report();
    EXPECT_NE(Plot().find("    0"), std::string::npos);
    EXPECT_NE(Plot().find("Line 11b: Num. points on Ytop vs. pile length curve for load case 1"), std::string::npos);
    EXPECT_EQ(Pile_Geometry_Data.PileLength, 1200.0);
}

}  // namespace
}  // namespace torvi
