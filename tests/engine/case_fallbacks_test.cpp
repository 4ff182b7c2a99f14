// The fallbacks of a case's passes, each reached and shown to leave the
// answer it stands for:
// - Newton steps that confirm a converged ordinary pass but settle beyond
//   the deflection limit put that pass back (it is the answer);
// - Newton steps that follow a tolerance tighter than the advised one and do
//   not converge put back the state they started from, and the ordinary
//   passes after it are taken again as if no step had been taken.
// Newton steps taken again after passes that ran out and that come to no
// number have no case here: a step never moves the pile to a deflection
// that is no number (a residual or pivot that is none stops it, the line
// search treats a slope that is none as an overshoot), and the updates
// after it give numbers for every deflection that is one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/case_solution.hpp"
#include "engine/lgo.hpp"
#include "engine/load_case_loop.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py_pass.hpp"
#include "solver_fixture.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

// The soil update of the ordinary passes, given as the caller's own: the
// passes are then never Newton steps, and converge as the ordinary passes
// alone do.
void Ordinary_Passes_Only(int32_t next) { Compute_PY_All_Layers(next); }

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

std::vector<double> Deflections() {
    const auto& nd = Pile_Node_Data;
    std::vector<double> y{nd.YImagNodeM1, nd.YImagNode0};
    for (int i = 1; i <= nd.NumNodes; ++i) y.push_back(nd.YNode(i));
    return y;
}

// A long pile with an elastic-perfectly-plastic section on a linear
// subgrade, its head held against rotation and pushed by a head shear past
// the yield of the head (as in the Newton steps' own tests): the head
// moment is the plastic moment, and below the head the pile is a
// semi-infinite beam on an elastic foundation (Hetenyi) under the shear P
// and the moment -Mp. Its ordinary passes creep to the answer, each change
// about half the one before.
class Case_Fallbacks : public test::Solver_Test {
protected:
    static constexpr double EI = 1.0e10;  // lb-in^2
    static constexpr double k = 500.0;    // lb/in^2
    static constexpr double Mp = 5.0e5;   // in-lb
    static constexpr double P = 20000.0;  // lb: the elastic head moment P / 2 beta is 1.9 Mp
    static constexpr double L = 1000.0;   // in: beta L = 10.6

    static double Hetenyi_Head_Deflection() {
        const double b = std::pow(k / (4.0 * EI), 0.25);
        return 2.0 * b / k * (P - b * Mp);
    }
    // Case 1 set up and iterated at the tolerance, limit and deflection
    // limit given; with `ordinary_only` without Newton steps.
    static Case_Outcome Solve(double tolerance, double deflection_limit, int32_t& passes, bool ordinary_only) {
        Set_Pile(L, EI, 500);
        Run_Options.i_Analysis_Type = Analysis_Nonlinear_EI;
        Run_Options.IterationsLimit = 100;
        Run_Options.ConvergenceTolerance = tolerance;
        Run_Options.MaxDeflectionLimit = deflection_limit;
        Pile_Section_Data(1).i_Section_Type = Section_Elastic_Plastic;
        auto& mc = Moment_Curvature_Tables;
        mc.NumAxialThrusts = 1;
        mc.AxialThrustLoad(1) = 0.0;
        Set_Case(1, Head_Shear_Slope, P, 0.0);
        Set_Up_Load_Case(1);
        for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i) Pile_Node_Data.MCapNode(i) = Mp;
        Set_Soil_Modulus(k);
        return ordinary_only ? Iterate_Load_Case(1, passes, Ordinary_Passes_Only) : Iterate_Load_Case(1, passes);
    }
};

// At 6.5E-6 in the 30th ordinary pass meets the tolerance (it changes the
// pile by 6.13E-6 in), but the Newton step from it asks 6.73E-6 in, more
// than the tolerance: the passes creep, so the steps follow and settle on
// the answer in two. With the deflection limit between the 30th pass's head
// deflection and the answer's, the steps' answer lies beyond the limit: the
// 30th pass stands, deflection for deflection, as the case's answer, within
// the limit and within two tolerances of the answer. Without it being put back
// the case would end as runtime error 9 on an answer only the steps found.
TEST_F(Case_Fallbacks, StepsThatSettleBeyondTheLimitLeaveTheConvergedPass) {
    constexpr double Tolerance = 6.5e-6;
    int32_t passes = 0;
    ASSERT_EQ(Solve(1e-9, 1e6, passes, false), Case_Outcome::Converged);
    const double answer = Pile_Node_Data.YNode(1);
    EXPECT_NEAR(answer, Hetenyi_Head_Deflection(), 3e-3 * answer);

    SetUp();
    ASSERT_EQ(Solve(Tolerance, 1e6, passes, true), Case_Outcome::Converged);
    ASSERT_EQ(passes, 30);
    const std::vector<double> pass_30 = Deflections();
    const double y30 = pass_30[2];
    ASSERT_LT(y30, answer - 0.5 * Tolerance);
    EXPECT_NEAR(y30, answer, 2.0 * Tolerance);

    SetUp();
    const double limit = 0.5 * (y30 + answer);
    EXPECT_EQ(Solve(Tolerance, limit, passes, false), Case_Outcome::Converged);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(passes, 30);
    EXPECT_EQ(Deflections(), pass_30);
    EXPECT_LT(Pile_Node_Data.YNode(1), limit);
    const std::string trace = Messages();
    EXPECT_NE(trace.find("Iteration 30 met the tolerance, but a Newton step from it asks  6.7287E-06: Newton steps "
                         "follow.\nIteration 31,"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find(", Newton step asking  6.3079E-10, taken 1.0000\nThe Newton steps after iteration 30 "
                         "settled on no answer the pile can keep within its limits: iteration 30 stands.\n"),
              std::string::npos)
        << trace;
}

// A free-head elastic shaft, 0.9 m across and 15 m long, in a soft clay
// (Matlock, c = 20 kPa) under 550 kN, at 1E-9 m: its ordinary passes meet
// the advised tolerance at iteration 45, and the Newton steps from there
// stall some 2.6E-9 m from where the ordinary pass after each step goes, for
// a hundred steps. They are given up, and iterations 46 on are taken again
// as ordinary passes, which converge at iteration 66 on the very answer of
// the ordinary passes alone, deflection for deflection: nothing the steps
// changed is left behind. Were the steps not given up, the case would run
// out of its 1000 iterations as runtime error 10.
const char* const Soft_Clay_Shaft = R"(TORVIP8
TITLE
Free-head shaft in soft clay




OPTIONS
Units SI
NumberPileIncrements
300
IterationsLimit
1000
MaxDeflectionLimit
10
ConvergenceTolerance
1E-9
END OPTIONS
SECTIONS
1
1
11
15
2
25000000
900
900
636173
636173
3.22062e+10
3.22062e+10
SOIL LAYERS
1
1 0 20
6 20 0.02
6 20 0.02
LOADING
1
1 1 550 0 0 1
END
)";

class Case_Fallbacks_Run : public test::Work_Folder_Test {};

TEST_F(Case_Fallbacks_Run, StepsThatDoNotConvergeGiveTheIterationsBackToTheOrdinaryPasses) {
    Write_Standard_Run(Soft_Clay_Shaft);
    ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
    const std::vector<double> answer = Deflections();
    const std::string trace = Read_File(Path("msg.txt"));
    EXPECT_NE(trace.find("Iteration 45 met the advised tolerance: Newton steps follow to the tolerance of the input.\n"
                         "Iteration 46,"),
              std::string::npos)
        << trace;
    EXPECT_EQ(Occurrences(trace, ", Newton step asking"), 100);
    EXPECT_NE(trace.find("\nThe Newton steps after iteration 45 did not converge: the iterations after it are taken "
                         "again as ordinary passes.\nIteration 46,"),
              std::string::npos);
    EXPECT_NE(trace.find("ordinary pass\n\nThe convergence criteria have been met for load case 1\n"),
              std::string::npos);
    EXPECT_NE(Read_File(Path("out.txt")).find("Number of iterations             =             66\n"),
              std::string::npos);

    // The case again, on the records the run left, by its ordinary passes alone.
    for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
    Set_Up_Load_Case(1);
    int32_t passes = 0;
    ASSERT_EQ(Iterate_Load_Case(1, passes, Ordinary_Passes_Only), Case_Outcome::Converged);
    EXPECT_EQ(passes, 66);
    EXPECT_EQ(Deflections(), answer);
    EXPECT_NEAR(answer[2], 0.404747, 1e-6);
}

}  // namespace
}  // namespace torvi
