// Stiff clay with free water: the static and cyclic curves of the published
// criteria worked by hand at a point, their joints and peaks, the slope
// factor, the defaults of k and epsilon-50, the checks and the report.
#include "soil/py/stiff_clay_free_water.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/model/constants.hpp"
#include "soil/py/layered_soil_fixture.hpp"
#include "soil/py_models.hpp"
#include "soil/stiff_clay_factors.hpp"

namespace torvi {
namespace {

class Stiff_Clay_Free_Water : public test::Layered_Soil_Fixture {
protected:
    // b = 24 in, c = 10 psi, gamma' = 0.0376 pci, eps50 = 0.007, k = 500 pci.
    void SetUp() override {
        Layered_Soil_Fixture::SetUp();
        Set_Pile(24.0, 600.0);
        Pile_Node_Data.PileIncrement = 6.0;
        Uniform_Layer(2, 600.0, 0.0376, 0.0, 10.0, 0.007, 500.0);
    }
    static double p(double z, double y) { return Curve_At(Compute_PY_Stiff_Clay_Free_Water, z, {y})[0]; }
    // The same soil at z = 60 in as the pure curve takes it.
    static Stiff_Clay_Free_Water_Inputs At_60() {
        return {.zg = 60.0, .z = 60.0, .b = 24.0, .c = 10.0, .ca = 10.0, .gamma = 0.0376, .eps50 = 0.007, .k = 500.0};
    }

    // At z = 60 in (z/b = 2.5): pc = 2c b + gamma b z + 2.83 c z = 2232.144 lb/in
    // (below 11 c b = 2640), As = 0.5906624, Ac = 0.3, y50 = eps50 b = 0.168 in.
    static constexpr double pc = 2232.144;
    static constexpr double As = 0.5906624375;
    static constexpr double y50 = 0.168;
};

TEST_F(Stiff_Clay_Free_Water, StaticCurveWorkedByHand) {
    const Stiff_Clay_Free_Water_Curve c = Stiff_Clay_Free_Water_Curve_At(At_60());
    EXPECT_NEAR(c.pct, pc, 1e-9);
    EXPECT_NEAR(c.pcd, 2640.0, 1e-9);
    EXPECT_NEAR(c.pc, pc, 1e-9);
    EXPECT_NEAR(c.As, As, 1e-12);
    EXPECT_NEAR(c.y50, y50, 1e-15);
    const double ya = As * y50;
    EXPECT_NEAR(c.p(ya), 0.5 * pc * std::sqrt(As), 1e-6);  // 857.752
    EXPECT_NEAR(c.p(0.5 * ya), 0.5 * pc * std::sqrt(0.5 * As), 1e-6);
    // Residual beyond 18 As y50: pc (0.5 sqrt(6 As) - 0.411 - 0.75 As) = 194.812.
    EXPECT_NEAR(c.p(20.0 * ya), 194.8116, 0.001);
    EXPECT_NEAR(c.p(100.0 * ya), 194.8116, 0.001);
    EXPECT_NEAR(c.p_residual, 194.8116, 0.001);
    // The peak, on the softening part: 0.5 sqrt(As u) - 0.055 (u - 1)^1.25 is
    // greatest, 0.5522177, at u = y / (As y50) = 4.29969.
    EXPECT_NEAR(c.Pu(), 0.5522177 * pc, 1e-4);
    EXPECT_NEAR(c.p(4.29969 * ya), c.Pu(), 1e-6);
    // The joints: exact at As y50 and 18 As y50. At 6 As y50 the published
    // 0.411 stands for 0.055 x 5^1.25 = 0.41122, which would leave a step of
    // 0.00022 pc; the softening part and the line are taken up to where they
    // meet instead, and away from there the curve is the paper's.
    for (double f : {1.0, 18.0})
        EXPECT_NEAR(c.p(f * ya * (1 - 1e-10)), c.p(f * ya * (1 + 1e-10)), 1e-6 * pc) << f;
    auto softening = [&](double y) { return 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / ya - 1.0, 1.25); };
    auto line = [&](double y) { return 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * ya) / y50; };
    EXPECT_NEAR(c.p(5.0 * ya), softening(5.0 * ya), 1e-9 * pc);
    EXPECT_NEAR(c.p(7.0 * ya), line(7.0 * ya), 1e-9 * pc);
    EXPECT_NEAR(line(6.0 * ya) - softening(6.0 * ya), (0.055 * std::pow(5.0, 1.25) - 0.411) * pc, 1e-9 * pc);
}

// The curves have no step at any depth: on a fine grid through the joints
// no two neighbouring points differ by more than the curve's steepest slope
// allows, the static curve near 6 As y50 and the cyclic one near 0.6 yp,
// where the published constants alone would leave steps of 2.2E-4 pc and
// 1.5E-4 Ac pc. A node whose balance fell in such a step had no
// equilibrium: its passes swung across it at every tolerance.
TEST_F(Stiff_Clay_Free_Water, CurvesAreContinuousAtEveryDepth) {
    for (const bool cyclic : {false, true}) {
        for (const double z : {6.0, 24.0, 60.0, 120.0, 240.0, 600.0}) {
            Stiff_Clay_Free_Water_Inputs in = At_60();
            in.zg = in.z = z;
            in.k = 1e9;  // the initial line out of the way
            in.cyclic = cyclic;
            const Stiff_Clay_Free_Water_Curve c = Stiff_Clay_Free_Water_Curve_At(in);
            const double knot = cyclic ? 0.6 * 4.1 * c.As * c.y50 : 6.0 * c.As * c.y50;
            const int n = 200000;
            const double from = 0.9 * knot, to = 1.1 * knot, h = (to - from) / n;
            double largest = 0.0;
            for (int i = 0; i < n; ++i) largest = std::max(largest, std::abs(c.p(from + (i + 1) * h) - c.p(from + i * h)));
            // Slopes there stay below pc / y50: a step of h moves p by less than h pc / y50.
            EXPECT_LT(largest, h * c.pc / c.y50) << (cyclic ? "cyclic" : "static") << " at z = " << z;
        }
    }
}

TEST_F(Stiff_Clay_Free_Water, CyclicCurveWorkedByHand) {
    Stiff_Clay_Free_Water_Inputs in = At_60();
    in.cyclic = true;
    const Stiff_Clay_Free_Water_Curve c = Stiff_Clay_Free_Water_Curve_At(in);
    const double yp = 4.1 * As * y50;
    // Peak Ac pc = 669.643 lb/in at 0.45 yp; residual 0.936 Ac pc - 0.102 pc yp / y50 = 75.413.
    EXPECT_NEAR(c.p(0.45 * yp), 0.3 * pc, 1e-6);
    EXPECT_NEAR(c.Pu(), 0.3 * pc, 1e-9);
    EXPECT_NEAR(c.p(2.0 * yp), 75.4129, 0.001);
    // Joints: exact at 1.8 yp; at 0.6 yp the published 0.936 stands for
    // 1 - (1/3)^2.5 = 0.93585, and the parts are taken up to where they meet.
    for (double f : {0.6, 1.8})
        EXPECT_NEAR(c.p(f * yp * (1 - 1e-10)), c.p(f * yp * (1 + 1e-10)), 1e-6 * 0.3 * pc) << f;
    EXPECT_NEAR(c.p(0.5 * yp), 0.3 * pc * (1.0 - std::pow(0.05 / 0.45, 2.5)), 1e-9 * pc);
    EXPECT_NEAR(c.p(0.7 * yp), 0.936 * 0.3 * pc - 0.085 * pc * 0.1 * yp / y50, 1e-9 * pc);
}

TEST_F(Stiff_Clay_Free_Water, GroundSlopeScalesTheWedge) {
    // 10 degrees: pct / (1 + tan 10) = 1897.554 pushing with the slope's sign;
    // against it pct / (1 - tan 10) = 2709.988, above pcd = 11 c b = 2640.
    Stiff_Clay_Free_Water_Inputs in = At_60();
    in.slope = 10.0 * Rad_Per_Deg;
    in.y = 0.1;
    EXPECT_NEAR(Stiff_Clay_Free_Water_Curve_At(in).pc, 1897.5540, 1e-4);
    in.y = -0.1;
    const Stiff_Clay_Free_Water_Curve up = Stiff_Clay_Free_Water_Curve_At(in);
    EXPECT_NEAR(up.pct, 2709.9880, 1e-4);
    EXPECT_EQ(up.pc, 2640.0);
    in.slope = -in.slope;
    EXPECT_NEAR(Stiff_Clay_Free_Water_Curve_At(in).pc, 1897.5540, 1e-4);
}

TEST_F(Stiff_Clay_Free_Water, InitialLineLimitsTheCurve) {
    // With k = 1 pci the line k z y = 60 y lies under the square-root part.
    Stiff_Clay_Free_Water_Inputs in = At_60();
    in.k = 1.0;
    EXPECT_NEAR(Stiff_Clay_Free_Water_Curve_At(in).p(0.05), 3.0, 1e-12);
    // At the ground surface k z = 0: no resistance, limiting modulus 0.
    Set_k(1, 500.0, 500.0);
    Curve_At(Compute_PY_Stiff_Clay_Free_Water, 0.0, {0.5, 0.0});
    EXPECT_EQ(Pile_Node_Data.EsNode(1), 0.0);
    EXPECT_EQ(Pile_Node_Data.EsNode(2), 0.0);
}

TEST_F(Stiff_Clay_Free_Water, DefaultsByCohesionBand) {
    struct Case {
        double c_psf;
        bool cyclic;
        double k;
    };
    // 1000 psf exactly is band 2.
    const Case cases[] = {{999.0, false, 250.0},
                          {1000.0, false, 500.0},
                          {1000.0, true, 200.0},
                          {3000.0, false, 1000.0},
                          {5000.0, true, 800.0}};
    for (const auto& c : cases) {
        Uniform_Layer(2, 600.0, 0.0376, 0.0, c.c_psf / 144.0, 0.007, 0.0);
        Run_Options.ib_LoadingCyclic = To_Logical(c.cyclic);
        Curve_At(Compute_PY_Stiff_Clay_Free_Water, 60.0, {0.0});
        EXPECT_DOUBLE_EQ(Pile_Node_Data.EsNode(1), c.k * 60.0) << c.c_psf;
    }
    // A zero bottom k is the top value, copied into the layer.
    Uniform_Layer(2, 600.0, 0.0376, 0.0, 10.0, 0.007, 0.0);
    Set_k(1, 700.0, 0.0);
    Curve_At(Compute_PY_Stiff_Clay_Free_Water, 300.0, {0.0});
    EXPECT_DOUBLE_EQ(Pile_Node_Data.EsNode(1), 700.0 * 300.0);
    EXPECT_EQ(Soil_Layer_Data.Subgrade_k_Bottom(1), 700.0);
    // An epsilon-50 of 0 in a 5000 psf clay is 0.004: p(As y50) with y50 = 0.096 in.
    Uniform_Layer(2, 600.0, 0.0376, 0.0, 5000.0 / 144.0, 0.0, 2000.0);
    Run_Options.ib_LoadingCyclic = False_Value;
    const double c = 5000.0 / 144.0;
    const double pct = 2 * c * 24 + 0.0376 * 24 * 60 + 2.83 * c * 60;
    EXPECT_NEAR(p(60.0, As * 0.004 * 24.0), 0.5 * pct * std::sqrt(As), 1e-6);
}

TEST_F(Stiff_Clay_Free_Water, CoefficientsAsAndAc) {
    EXPECT_EQ(fn_As_Stiff_Clay(3.31), 0.6);
    EXPECT_EQ(fn_Ac_Stiff_Clay(1.51), 0.3);
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(0.0), 0.2345);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(0.0), 0.2);
    EXPECT_NEAR(fn_As_Stiff_Clay(2.5), As, 1e-12);
}

TEST_F(Stiff_Clay_Free_Water, CohesionChecksAndWarnings) {
    // Zero cohesion is accepted at the first index of a call, not after it.
    Uniform_Layer(2, 600.0, 0.0376, 0.0, 0.0, 0.007, 500.0);
    Curve_At(Compute_PY_Stiff_Clay_Free_Water, 60.0, {0.1});
    EXPECT_EQ(Error_Code(), 0);
    Curve_At(Compute_PY_Stiff_Clay_Free_Water, 60.0, {0.1, 0.1});
    EXPECT_EQ(Error_Code(), 114);
    EXPECT_NE(Messages().find("Problem:  A zero was input for the cohesion of a stiff clay."), std::string::npos);
    // The block opens without empty lines; the report closes it with the premature end.
    EXPECT_EQ(Report(),
              "**** Input Data Error No. 14 ****\n\n"
              "An error was detected in the input data used to compute p-y curves in\n"
              "stiff clay with free water.\n\n"
              "Problem:  A zero was input for the cohesion of a stiff clay.\n\n"
              "Solution:  Check and compare the values of shear strength and revise the\n"
              "input so that the strength values are correct for the soil type specified.\n\n\n\n"
              "Torvi ended prematurely due to input error number INP00014\n");

    // Below 500 psf: warning 3051 at every evaluation; above 8000 psf: 3052.
    Run_Status.i_Error_Code = 0;
    const int32_t before = Warnings(3051);
    Uniform_Layer(2, 600.0, 0.0376, 0.0, 400.0 / 144.0, 0.007, 500.0);
    Curve_At(Compute_PY_Stiff_Clay_Free_Water, 60.0, {0.1, 0.2});
    EXPECT_EQ(Warnings(3051) - before, 2);
    Uniform_Layer(2, 600.0, 0.0376, 0.0, 9000.0 / 144.0, 0.007, 500.0);
    p(60.0, 0.1);
    EXPECT_EQ(Warnings(3052), 1);
}

TEST_F(Stiff_Clay_Free_Water, SameAnswerInSIUnits) {
    for (bool cyclic : {false, true}) {
        Restart(1);
        SetUp();
        Run_Options.ib_LoadingCyclic = To_Logical(cyclic);
        const double us = p(60.0, 0.05);
        Restart(2);
        Set_Pile(0.6096, 15.24);
        Pile_Node_Data.PileIncrement = 0.1524;
        Uniform_Layer(2, 15.24, 0.0376 * test::Pci_To_kN_m3, 0.0, 10.0 * test::Psi_To_kPa, 0.007,
                      500.0 * test::Pci_To_kN_m3);
        Run_Options.ib_LoadingCyclic = To_Logical(cyclic);
        const double si = p(1.524, 0.00127);
        EXPECT_NEAR(si, us * test::Lb_in_To_kN_m, 1e-9 * si) << cyclic;
    }
}

TEST_F(Stiff_Clay_Free_Water, ReportOfACyclicCurve) {
    Run_Options.ib_LoadingCyclic = True_Value;
    Analysis_Option_Values.NumberOfCycles = 100.0;
    Set_Nodes({60.0});
    Set_Output_Depths({60.0});
    Compute_PY_Stiff_Clay_Free_Water(1);
    const auto lines = Report_Lines();
    EXPECT_TRUE(Has_Line(lines, "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"));
    EXPECT_TRUE(Has_Line(lines, Fit_Text("pc", 55) + "=     2232.144 lb/in"));
    EXPECT_TRUE(Has_Line(lines, Fit_Text("Number of Cycles of Loading", 55) + "=         100. cycles"));
    // The cyclic rows: 3 blanks, y and p in the report's general 12-column form.
    EXPECT_TRUE(Has_Line(lines, std::string(3, ' ') + "      0.0000" + std::string(5, ' ') + "      0.0000"));
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[1].substr(104), "Line 8(1): y(in), p(lb/in), for cyclic stiff clay w/free water");
}

}  // namespace
}  // namespace torvi
