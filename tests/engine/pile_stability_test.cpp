// A load case, an LRFD combination and a stiffness case whose axial thrust
// lies above the buckling load of the pile end with an error, never with a
// table: checked on each side of the closed-form buckling loads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/case_solution.hpp"
#include "engine/length_study.hpp"
#include "engine/load_case_loop.hpp"
#include "engine/model/codes.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/stiffness_matrix.hpp"
#include "engine/winkler_pile_fixture.hpp"

namespace torvi {
namespace {

class Pile_Stability : public test::Winkler_Pile_Test {
protected:
    static constexpr double EI = 1.0e10;  // lb-in^2
    static constexpr double k = 1000.0;   // lb/in^2
    void SetUp() override {
        Winkler_Pile_Test::SetUp();
        Set_Pile(1200.0, EI, 400);
        Set_Winkler_Soil(k);
    }
    static bool Unstable_Block_In_Report() {
        return Report().find("The pile is unstable under the axial thrust") != std::string::npos;
    }
};

// A long pile (beta L = 15) buckles at its free tip at sqrt(k EI), whatever
// holds its head (see the pushover's tests for the closed form).
TEST_F(Pile_Stability, LongPileLoadCaseBucklesAtItsFreeTip) {
    const double critical = std::sqrt(k * EI);
    const struct {
        int32_t type;
        double load2;
    } heads[] = {{Head_Shear_Moment, 0.0}, {Head_Shear_Slope, 0.0}, {Head_Shear_Rotational_Stiffness, 1.0e9},
                 {Head_Deflection_Moment, 0.0}};
    for (const auto& h : heads) {
        for (const double factor : {0.97, 1.03}) {
            SCOPED_TRACE(std::to_string(h.type) + " at " + std::to_string(factor));
            SetUp();
            Set_Case(1, h.type, h.type == Head_Deflection_Moment ? 0.1 : 1000.0, h.load2, factor * critical);
            int32_t passes = 0;
            const Case_Outcome outcome = Solve_Load_Case(1, passes);
            EXPECT_EQ(outcome, factor < 1.0 ? Case_Outcome::Converged : Case_Outcome::Unstable);
            EXPECT_EQ(Run_Status.i_Error_Code, factor < 1.0 ? 0 : 211);
            EXPECT_EQ(Unstable_Block_In_Report(), factor > 1.0);
            TearDown();
        }
    }
    SetUp();
}

TEST_F(Pile_Stability, UnstableLoadCaseNamesTheCaseAndTheThrust) {
    Set_Case(1, Head_Shear_Moment, 1000.0, 0.0, 1.0e-3 * std::sqrt(k * EI));
    Set_Case(2, Head_Shear_Moment, 1000.0, 0.0, 1.0e9);
    Run_Load_Case_Loop();
    EXPECT_EQ(Run_Status.i_Error_Code, 211);
    const std::string block = "\n\n**** Runtime Error No. 11 ****\n\n"
                              "Problem:  The pile is unstable under the axial thrust of load case 2,  1.0000E+09 lbs.\n"
                              "          The thrust lies above the buckling load of the pile in this soil: the\n"
                              "          deflections computed are no equilibrium that the pile can keep.\n"
                              "Solution: Reduce the axial thrust, or stiffen the pile, and repeat the analysis.\n";
    const std::string report = Report();
    ASSERT_GE(report.size(), block.size());
    EXPECT_EQ(report.substr(report.size() - block.size()), block);
    EXPECT_NE(Messages().find(block), std::string::npos);
    // Case 1, far below the critical load, has its table; case 2 none.
    EXPECT_EQ(Count(Messages(), "The convergence criteria have been met for load case"), 1);
}

TEST_F(Pile_Stability, LrfdCombinationAboveTheCriticalLoadEndsTheRun) {
    const double critical = std::sqrt(k * EI);
    for (const double factor : {0.97, 1.03}) {
        SCOPED_TRACE(factor);
        SetUp();
        Run_Options.ib_UseLRFD = True_Value;
        auto& lrfd = LRFD_Data;
        lrfd.Num_LRFD_Combinations = 1;
        lrfd.LRFD_Factored_Shear(1) = 1000.0;
        lrfd.LRFD_Factored_Moment(1) = 0.0;
        lrfd.LRFD_Factored_Axial(1) = factor * critical;
        int32_t passes = 0;
        const Case_Outcome outcome = Solve_Load_Case(1, passes);
        EXPECT_EQ(outcome, factor < 1.0 ? Case_Outcome::Converged : Case_Outcome::Unstable);
        EXPECT_EQ(Run_Status.i_Error_Code, factor < 1.0 ? 0 : 211);
        EXPECT_EQ(Report().find("of LRFD load combination 1,") != std::string::npos, factor > 1.0);
        TearDown();
    }
    SetUp();
}

// Above stiff ground (1/beta = 4.5 in) a free length L of 600 in stands as a
// column clamped at the ground line, its head free to sway: a free head buckles
// at pi^2 EI / 4L^2, a head of zero slope at pi^2 EI / L^2, a head held by a
// rotational restraint R where tan(mL) = -m EI / R with m^2 = P / EI: for
// R = EI / L, mL = 2.028758.
// The elastic clamp lowers each a little.
TEST_F(Pile_Stability, ColumnAboveStiffGroundBucklesAsItsHeadIsHeld) {
    const double L = 600.0, pi = std::acos(-1.0);
    const double base = EI / (L * L);
    const struct {
        int32_t type;
        double load2, critical;
    } heads[] = {{Head_Shear_Moment, 0.0, pi * pi / 4.0 * base},
                 {Head_Shear_Slope, 0.0, pi * pi * base},
                 {Head_Shear_Rotational_Stiffness, EI / L, 2.028758 * 2.028758 * base}};
    for (const auto& h : heads) {
        for (const double factor : {0.95, 1.05}) {
            SCOPED_TRACE(std::to_string(h.type) + " at " + std::to_string(factor));
            SetUp();
            Set_Winkler_Soil(1.0e8, L);
            Set_Case(1, h.type, 10.0, h.load2, factor * h.critical);
            int32_t passes = 0;
            Solve_Load_Case(1, passes);
            EXPECT_EQ(Run_Status.i_Error_Code, factor < 1.0 ? 0 : 211) << Report();
            // Pushed, a stable column moves the way of the shear.
            if (factor < 1.0) {
                EXPECT_GT(Pile_Node_Data.YNode(1), 0.0);
            }
            TearDown();
        }
    }
    SetUp();
}

// A case whose passes run out is judged on the matrix its last pass solved:
// what the updates after that pass do to the head's stiffness must not
// change the verdict. The free-head column above stiff ground loses its
// stability at the head rows, which read E(1) and E(2).
TEST_F(Pile_Stability, PassesRunOutJudgedOnTheStiffnessOfTheLastPass) {
    const double L = 600.0, pi = std::acos(-1.0);
    const double critical = pi * pi / 4.0 * EI / (L * L);
    for (const double factor : {0.95, 1.05}) {
        for (const double stiffer : {1.0, 1.0e6}) {
            SCOPED_TRACE(std::to_string(factor) + " with E(1), E(2) times " + std::to_string(stiffer));
            SetUp();
            Set_Winkler_Soil(1.0e8, L);
            Set_Case(1, Head_Shear_Moment, 10.0, 0.0, factor * critical);
            Run_Options.IterationsLimit = 3;  // too few to converge: the passes run out
            Set_Up_Load_Case(1);
            ASSERT_EQ(Run_Status.i_Error_Code, 0);
            Iteration_Control control;
            control.soil_update = [stiffer](int32_t next) {
                if (next <= Run_Options.IterationsLimit) return;
                Pile_Node_Data.EINode(1) *= stiffer;
                Pile_Node_Data.EINode(2) *= stiffer;
            };
            EXPECT_EQ(Iterate_To_Convergence(control).outcome,
                      factor < 1.0 ? Case_Outcome::Passes_Exhausted : Case_Outcome::Unstable);
            TearDown();
        }
    }
    SetUp();
}

// Shortened, the pile loses the soil that holds it against the thrust. A free
// pile on a Winkler foundation, y = sum C e^(r x) over the roots of
// EI r^4 + Q r^2 + k = 0, with zero moment and zero shear (EI y''' + Q y') at
// both ends, buckles under Q = 0.97 sqrt(k EI) where the determinant of those
// four conditions vanishes: first at L = 383 in, coming down from 1200 in.
// The trials of 1200 to 420 in stand; 360 in ends the study without an error,
// as a trial that does not converge does.
TEST_F(Pile_Stability, LengthStudyEndsAtTheFirstTrialThePileCannotStand) {
    for (const double factor : {0.0, 0.97}) {
        SCOPED_TRACE(factor);
        SetUp();
        Set_Case(1, Head_Shear_Moment, 1000.0, 0.0, factor * std::sqrt(k * EI));
        int32_t passes = 0;
        ASSERT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged);
        Compute_Deflection_vs_Pile_Length(1);
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
        const auto& ls = Length_Study_Results;
        const int32_t points = ls.Num_Length_Points(1);
        if (factor == 0.0) {
            EXPECT_EQ(points, 20);
        } else {
            ASSERT_EQ(points, 14);
            EXPECT_DOUBLE_EQ(ls.LS_Length(points), 420.0);
        }
        // Every trial recorded moves the way of the head shear.
        for (int e = 1; e <= points; ++e) EXPECT_GT(ls.LS_TopY(e), 0.0) << ls.LS_Length(e);
        TearDown();
    }
    SetUp();
}

TEST_F(Pile_Stability, StiffnessCaseAboveTheCriticalLoadEndsTheRunWithError45) {
    const double critical = std::sqrt(k * EI);
    for (const double factor : {0.97, 1.03}) {
        SCOPED_TRACE(factor);
        SetUp();
        Run_Options.ib_ComputeKmatrix = True_Value;
        auto& c = Pile_Head_Stiffness_Control;
        c.i_KMethod = 0;
        c.NumKPoints = 1;
        c.i_KSpacing = 1;
        c.Case1Load1K = 1000.0;
        c.Case1Load2K = 1.0e5;
        c.Case1AxialLoadK = factor * critical;
        Set_Case(1, Head_Shear_Moment, 1000.0, 1.0e5, factor * critical);
        Compute_Pile_Head_Stiffness();
        EXPECT_EQ(Run_Status.i_Error_Code, factor < 1.0 ? 0 : 245) << Report();
        if (factor > 1.0) {
            const std::string report = Report();
            EXPECT_NE(report.find("A computational error occurred when computing the pile-head stiffness matrix\n"
                                  "\nLoading step = 1\n\n"
                                  "The pile is unstable under the axial thrust of the stiffness cases," +
                                  Format_ES(factor * critical, 12, 4) + " lbs.\n"),
                      std::string::npos)
                << report;
        }
        TearDown();
    }
    SetUp();
}

}  // namespace
}  // namespace torvi
