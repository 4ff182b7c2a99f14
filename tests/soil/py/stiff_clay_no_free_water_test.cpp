// Stiff clay without free water ("StfClyAW" and, with the initial modulus k,
// "StfClyAK"): the quarter-power curve of the published criteria worked by
// hand, its cyclic stretch, the small-deflection modulus, checks and report.
#include "soil/py/stiff_clay_no_free_water.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/model/constants.hpp"
#include "soil/py/layered_soil_fixture.hpp"
#include "soil/py_models.hpp"

namespace torvi {
namespace {

class Stiff_Clay_No_Free_Water : public test::Layered_Soil_Fixture {
protected:
    // b = 24 in, c = 10 psi, gamma' = 0.0376 pci, eps50 = 0.007.
    void SetUp() override {
        Layered_Soil_Fixture::SetUp();
        Set_Pile(24.0, 600.0);
        Pile_Node_Data.PileIncrement = 6.0;
        Uniform_Layer(3, 600.0, 0.0376, 0.0, 10.0, 0.007, 0.0);
    }
    static double p(double z, double y) { return Curve_At(Compute_PY_Stiff_Clay_No_Free_Water, z, {y})[0]; }
    static double pk(double z, double y) { return Curve_At(Compute_PY_Stiff_Clay_No_Free_Water_k, z, {y})[0]; }
    // The same soil at a depth z as the pure curve takes it.
    static Stiff_Clay_No_Free_Water_Curve Curve_At_Depth(double z, bool cyclic = false, double N = 1.0,
                                                         double k = 0.0) {
        return Stiff_Clay_No_Free_Water_Curve_At({.zg = z,
                                                  .z = z,
                                                  .b = 24.0,
                                                  .c = 10.0,
                                                  .gamma = 0.0376,
                                                  .eps50 = 0.007,
                                                  .k = k,
                                                  .N = N,
                                                  .cyclic = cyclic,
                                                  .with_k = k > 0.0});
    }

    // At z = 60 in: pu = min((0.5 z + 3 b) c + gamma z b, 9 c b) = 1074.144 lb/in,
    // y50 = 2.5 eps50 b = 0.42 in.
    static constexpr double pu = 1074.144;
    static constexpr double y50 = 0.42;
};

TEST_F(Stiff_Clay_No_Free_Water, StaticCurveReachesPuAtSixteenY50) {
    const Stiff_Clay_No_Free_Water_Curve c = Curve_At_Depth(60.0);
    EXPECT_NEAR(c.pct, pu, 1e-9);
    EXPECT_NEAR(c.Pu(), pu, 1e-9);
    EXPECT_NEAR(c.y50, y50, 1e-15);
    EXPECT_NEAR(c.p(y50), 0.5 * pu, 1e-9);
    EXPECT_NEAR(c.p(16.0 * y50), pu, 1e-9);
    EXPECT_NEAR(c.p(16.0 * y50 * (1 - 1e-12)), pu, 1e-6);
    EXPECT_NEAR(c.p(30.0 * y50), pu, 1e-9);
    double last = 0.0;
    for (int j = 1; j <= 50; ++j) {
        const double q = c.p(0.2 * j);
        EXPECT_GE(q, last);
        EXPECT_LE(q, pu + 1e-9);
        last = q;
    }
    // Deep: pu = 9 c b.
    EXPECT_NEAR(Curve_At_Depth(300.0).p(20.0 * y50), 9 * 10 * 24.0, 1e-9);
}

TEST_F(Stiff_Clay_No_Free_Water, CyclicCurveStretchesWithTheCycles) {
    // y50 stretched by 1 + 0.6 log10(100) = 2.2: p(y50) = 0.5 pu / 2.2^0.25 = 440.988.
    const Stiff_Clay_No_Free_Water_Curve c = Curve_At_Depth(60.0, true, 100.0);
    EXPECT_NEAR(c.p(y50), 440.9881, 0.0001);
    EXPECT_NEAR(c.p(35.2 * y50), pu, 1e-6);
    // One cycle is the static curve; 0 cycles are stored back as one.
    Run_Options.ib_LoadingCyclic = True_Value;
    Analysis_Option_Values.NumberOfCycles = 0.0;
    EXPECT_NEAR(p(60.0, y50), 0.5 * pu, 1e-9);
    EXPECT_EQ(Analysis_Option_Values.NumberOfCycles, 1.0);
}

TEST_F(Stiff_Clay_No_Free_Water, SmallDeflectionModulusIsTheSecantAtTwoHundredThousandthsOfB) {
    // Secant of the static curve at y0 = 2e-05 b = 4.8e-4 in: 0.5 pu (y0/y50)^0.25 / y0.
    const double y0 = 2e-05 * 24.0;
    const double secant = 0.5 * pu * std::pow(y0 / y50, 0.25) / y0;
    const Stiff_Clay_No_Free_Water_Curve c = Curve_At_Depth(60.0);
    EXPECT_DOUBLE_EQ(c.Small_Deflection(), y0);
    EXPECT_NEAR(c.Initial_Modulus(), secant, 1e-6 * secant);
    Curve_At(Compute_PY_Stiff_Clay_No_Free_Water, 60.0, {0.0, 1e-6, y0});
    EXPECT_NEAR(Pile_Node_Data.EsNode(1), secant, 1e-6 * secant);
    EXPECT_NEAR(Pile_Node_Data.EsNode(2), secant, 1e-6 * secant);
    EXPECT_NEAR(Pile_Node_Data.EsNode(3), secant, 1e-6 * secant);  // the secant rule itself
}

TEST_F(Stiff_Clay_No_Free_Water, InitialModulusLimitsTheCurveWithK) {
    const Stiff_Clay_No_Free_Water_Curve soft = Curve_At_Depth(60.0, false, 1.0, 1.0);
    EXPECT_NEAR(soft.p(0.1), 6.0, 1e-12);       // k z y = 1 x 60 x 0.1
    EXPECT_NEAR(soft.p(20.0 * y50), pu, 1e-9);  // beyond 16 y50: pu
    EXPECT_EQ(soft.Small_Deflection(), LimitingDeflection);
    EXPECT_DOUBLE_EQ(soft.Initial_Modulus(), 60.0);
    EXPECT_NEAR(Curve_At_Depth(60.0, false, 1.0, 2000.0).p(y50), 0.5 * pu, 1e-9);  // a stiff line leaves the curve
    EXPECT_EQ(Curve_At_Depth(0.0, false, 1.0, 2000.0).p(y50), 0.0);                // k z = 0 at the ground surface
    Uniform_Layer(4, 600.0, 0.0376, 0.0, 10.0, 0.007, 1.0);
    // k from the band when the layer gives 0: 500 pci static, 200 cyclic for c = 10 psi.
    Set_k(1, 0.0, 0.0);
    Curve_At(Compute_PY_Stiff_Clay_No_Free_Water_k, 60.0, {0.0});
    EXPECT_DOUBLE_EQ(Pile_Node_Data.EsNode(1), 500.0 * 60.0);
    Run_Options.ib_LoadingCyclic = True_Value;
    Curve_At(Compute_PY_Stiff_Clay_No_Free_Water_k, 60.0, {0.0});
    EXPECT_DOUBLE_EQ(Pile_Node_Data.EsNode(1), 200.0 * 60.0);
    // A zero bottom k takes the top value and is stored.
    Set_k(1, 300.0, 0.0);
    Curve_At(Compute_PY_Stiff_Clay_No_Free_Water_k, 300.0, {0.0});
    EXPECT_DOUBLE_EQ(Pile_Node_Data.EsNode(1), 300.0 * 300.0);
    EXPECT_EQ(Soil_Layer_Data.Subgrade_k_Bottom(1), 300.0);
}

TEST_F(Stiff_Clay_No_Free_Water, DefaultEpsilon50AndChecks) {
    // eps50 = 0 in a 900 psf clay is 0.011: y50 = 2.5 x 0.011 x 24 = 0.66 in.
    Uniform_Layer(3, 600.0, 0.0376, 0.0, 900.0 / 144.0, 0.0, 0.0);
    EXPECT_NEAR(p(60.0, 16.0 * 0.66) / p(60.0, 0.66), 2.0, 1e-12);
    EXPECT_EQ(Warnings(3061), 0);
    // Zero cohesion after the first index: input error 13.
    Uniform_Layer(3, 600.0, 0.0376, 0.0, 0.0, 0.007, 0.0);
    Curve_At(Compute_PY_Stiff_Clay_No_Free_Water, 60.0, {0.1});
    EXPECT_EQ(Error_Code(), 0);
    Curve_At(Compute_PY_Stiff_Clay_No_Free_Water, 60.0, {0.1, 0.1});
    EXPECT_EQ(Error_Code(), 113);
    EXPECT_NE(Messages().find("Problem:  Zero was input for cohesion of stiff clay without free water."),
              std::string::npos);
    EXPECT_EQ(Warnings(3061), 2);  // below 500 psf at both evaluations
    // With k the block words its solution on two lines.
    Restart(1);
    SetUp();
    Uniform_Layer(4, 600.0, 0.0376, 0.0, 0.0, 0.007, 0.0);
    Curve_At(Compute_PY_Stiff_Clay_No_Free_Water_k, 60.0, {0.1, 0.1});
    EXPECT_EQ(Error_Code(), 113);
    EXPECT_NE(Messages().find("**** Input Data Error No. 13 ****\n\nAn error was detected in the input data.\n"
                              "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
                              "Solution:  Please check the values of soil shear strength and revise\n"
                              "the input data.\n\n"),
              std::string::npos);
}

TEST_F(Stiff_Clay_No_Free_Water, GroundSlopeScalesTheWedge) {
    // 10 degrees: pct / (1 + tan 10) = 913.134 pushing with the slope's sign;
    // against it pct cos 10 sin 45 / cos 55 = pct / (1 - tan 10) = 1304.090,
    // below pcd = 9 c b = 2160.
    Stiff_Clay_No_Free_Water_Inputs in{.zg = 60.0, .z = 60.0, .b = 24.0, .c = 10.0, .gamma = 0.0376, .eps50 = 0.007};
    in.slope = 10.0 * Rad_Per_Deg;
    in.y = 0.1;
    EXPECT_NEAR(Stiff_Clay_No_Free_Water_Curve_At(in).pu, 913.1339, 1e-4);
    in.y = -0.1;
    EXPECT_NEAR(Stiff_Clay_No_Free_Water_Curve_At(in).pu, 1304.0903, 1e-4);
}

TEST_F(Stiff_Clay_No_Free_Water, SameAnswerInSIUnits) {
    for (int32_t code : {3, 4}) {
        Restart(1);
        SetUp();
        Uniform_Layer(code, 600.0, 0.0376, 0.0, 10.0, 0.007, 20.0);
        const double us = Curve_At(
            code == 3 ? Compute_PY_Stiff_Clay_No_Free_Water : Compute_PY_Stiff_Clay_No_Free_Water_k, 60.0, {0.3})[0];
        Restart(2);
        Set_Pile(0.6096, 15.24);
        Pile_Node_Data.PileIncrement = 0.1524;
        Uniform_Layer(code, 15.24, 0.0376 * test::Pci_To_kN_m3, 0.0, 10.0 * test::Psi_To_kPa, 0.007,
                      20.0 * test::Pci_To_kN_m3);
        const double si =
            Curve_At(code == 3 ? Compute_PY_Stiff_Clay_No_Free_Water : Compute_PY_Stiff_Clay_No_Free_Water_k, 1.524,
                     {0.3 * 0.0254})[0];
        EXPECT_NEAR(si, us * test::Lb_in_To_kN_m, 1e-9 * si) << code;
    }
}

TEST_F(Stiff_Clay_No_Free_Water, ReportPointsEndAtOneAndAQuarterTimesTheDeflectionOfPu) {
    Set_Nodes({60.0});
    Set_Output_Depths({60.0});
    Compute_PY_Stiff_Clay_No_Free_Water(1);
    const auto lines = Report_Lines();
    EXPECT_TRUE(Has_Line(lines, "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water"));
    EXPECT_TRUE(Has_Line(lines, Fit_Text("Pu", 55) + "=     1074.144 lb/in"));
    EXPECT_TRUE(Has_Line(lines, Fit_Text("Undrained cohesion", 55) + "=     1440.000 psf"));
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_NEAR(std::stod(plot[16].substr(0, 15)), 16.0 * y50, 1e-6);
    EXPECT_NEAR(std::stod(plot[17].substr(0, 15)), 1.25 * 16.0 * y50, 1e-6);
    EXPECT_NEAR(std::stod(plot[17].substr(15, 15)), pu, 1e-4);
    EXPECT_EQ(plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for stiff clay w/o water");
}

}  // namespace
}  // namespace torvi
