// Reese sand: the curve's characteristic points worked by hand from the
// published wedge and flow-around resistances and the A and B tables, the
// continuity of its branches, the slope factor, the checks and the report.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/layered_soil_fixture.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py/sand_factors.hpp"

namespace torvi {
namespace {

constexpr double Pi = 3.141592653589793;

class Reese_Sand : public test::Layered_Soil_Fixture {
protected:
    // b = 24 in, phi = 35 deg, gamma' = 0.0376 pci, k = 90 pci, static.
    void SetUp() override {
        Layered_Soil_Fixture::SetUp();
        Set_Pile(24.0, 600.0);
        Uniform_Layer(5, 600.0, 0.0376, 35.0, 0.0, 0.0, 90.0);
    }
    static double p(double z, double y) { return Curve_At(Compute_PY_Sand, z, {y})[0]; }
};

TEST_F(Reese_Sand, CharacteristicPointsWorkedByHand) {
    // z = 120 in (z/b = 5): Pst = 1978.576, Psd = 5825.185 lb/in; A = 0.88,
    // B = 0.50: pu = 1741.146 and pm = 989.288 lb/in at yu = 3b/80 = 0.9 in and
    // ym = b/60 = 0.4 in; the parabola meets k z y at yk = 0.0093110 in.
    EXPECT_NEAR(p(120.0, 0.4), 989.288, 0.001);
    EXPECT_NEAR(p(120.0, 0.9), 1741.146, 0.001);
    EXPECT_NEAR(p(120.0, 0.65), 1365.217, 0.001);                 // the straight line
    EXPECT_NEAR(p(120.0, 2.0), 1741.146, 0.001);                  // flat beyond yu
    EXPECT_NEAR(p(120.0, 0.2046555), 658.222, 0.001);             // the parabola
    EXPECT_NEAR(p(120.0, 0.0046555), 10800.0 * 0.0046555, 1e-9);  // the initial line k z y

    // z = 30 in (z/b = 1.25) reads the tables between rows: A = 1.935,
    // B = 1.405 static; A = 1.09, B = 0.845 cyclic. Pst = 193.0840 lb/in.
    EXPECT_NEAR(p(30.0, 0.9), 1.935 * 193.08405, 0.001);
    EXPECT_NEAR(p(30.0, 0.4), 1.405 * 193.08405, 0.001);
    Run_Options.ib_LoadingCyclic = True_Value;
    EXPECT_NEAR(p(30.0, 0.9), 1.09 * 193.08405, 0.001);
    EXPECT_NEAR(p(30.0, 0.4), 0.845 * 193.08405, 0.001);
    // Deep: A = 0.88 and B = 0.55 cyclic beyond z/b = 6.
    EXPECT_NEAR(p(240.0, 0.4) / p(240.0, 2.0), 0.55 / 0.88, 1e-12);
}

TEST_F(Reese_Sand, BranchesJoinWithoutSteps) {
    for (bool cyclic : {false, true}) {
        Run_Options.ib_LoadingCyclic = To_Logical(cyclic);
        for (double z : {30.0, 120.0}) {
            const double yk = z == 120.0 ? 0.0093110 : 0.0553008;
            for (double y : {yk, 0.4, 0.9}) {
                const auto q = Curve_At(Compute_PY_Sand, z, {y * (1 - 1e-9), y, y * (1 + 1e-9)});
                EXPECT_NEAR(q[0], q[1], 1e-5 * q[1]) << z << " " << y;
                EXPECT_NEAR(q[2], q[1], 1e-5 * q[1]) << z << " " << y;
            }
        }
    }
    // Monotone from the origin, capped at pu.
    double last = 0.0;
    for (int j = 1; j <= 60; ++j) {
        const double q = p(120.0, 0.02 * j);
        EXPECT_GE(q, last);
        EXPECT_LE(q, 1741.1465);
        last = q;
    }
}

TEST_F(Reese_Sand, SlopeFactorOnSlopingGround) {
    // A 10 degree slope: KA from the slope, t = tan(10) tan(62.5) = 0.338721.
    // Deflection and slope alike: F = 1 + t, Pst = 1290.720 lb/in; unlike:
    // F = 1 - t, Pst = 3639.984 lb/in; pu = 0.88 Pst.
    auto& geo = Pile_Geometry_Data;
    geo.GroundSlope = geo.EffectiveSlope = 10.0 * Pi / 180.0;
    EXPECT_NEAR(p(120.0, 2.0), 0.88 * 1290.7197, 0.001);
    EXPECT_NEAR(-Curve_At(Compute_PY_Sand, 120.0, {-2.0})[0], 0.88 * 3639.9839, 0.001);
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Reese_Sand, InputChecks) {
    Set_Phi(1, 0.0, 0.0);
    p(60.0, 0.1);
    EXPECT_EQ(Error_Code(), 108);
    EXPECT_NE(Messages().find("          a p-y curve using the Reese et al. criteria."), std::string::npos);
    EXPECT_EQ(Report().find("Input Data Error No. 8"), std::string::npos);  // the message file only

    Run_Status.i_Error_Code = 0;
    Set_Phi(1, 48.5, 48.5);
    Curve_At(Compute_PY_Sand, 60.0, {0.1, 0.2});
    EXPECT_EQ(Warnings(302), 2);
    EXPECT_NE(Messages().find("An unreasonable value for friction angle was input for a Reese sand layer. "),
              std::string::npos);
    Set_Phi(1, 48.0, 48.0);
    p(60.0, 0.1);
    EXPECT_EQ(Warnings(302), 2);

    Set_Phi(1, 30.0, 30.0);
    Pile_Geometry_Data.GroundSlope = Pile_Geometry_Data.EffectiveSlope = 31.0 * Pi / 180.0;
    p(60.0, 0.1);
    EXPECT_EQ(Error_Code(), 109);
    EXPECT_NE(Report().find("Reese sand criteria for layer 1."), std::string::npos);
    EXPECT_NE(Report().find("In this case, the ground slope angle for layer 1 is 31.00 degrees "), std::string::npos);
}

TEST_F(Reese_Sand, ReportOfACurve) {
    Set_Nodes({120.0});
    Set_Output_Depths({120.0});
    Compute_PY_Sand(1);
    const auto lines = Report_Lines();
    auto value_line = [](const std::string& text, const std::string& field, const std::string& unit) {
        return Fit_Text(text, 55) + "= " + field + (unit.empty() ? "" : " " + unit);
    };
    EXPECT_TRUE(Has_Line(lines, "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria"));
    EXPECT_TRUE(Has_Line(lines, value_line("Ps = Pst (shallow controls)", "    1978.576", "lb/in")));
    EXPECT_TRUE(Has_Line(lines, value_line("Ym = b/60", "      0.4000", "in")));
    EXPECT_TRUE(Has_Line(lines, value_line("Yu = 3b/80", "      0.9000", "in")));
    EXPECT_TRUE(Has_Line(lines, value_line("Maximum Es value", "   10800.000", "lb/in/in")));
    EXPECT_TRUE(Has_Line(lines, "This curve has the normal shape where Yk < Ym < Yu."));
    // Points 13 and 15 are ym and yu with pm and pu.
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(104), "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_NEAR(std::stod(plot[13].substr(0, 15)), 0.4, 1e-7);
    EXPECT_NEAR(std::stod(plot[13].substr(15, 15)), 989.288, 0.001);
    EXPECT_NEAR(std::stod(plot[15].substr(15, 15)), 1741.146, 0.001);
    EXPECT_EQ(plot[15].substr(104), "Line 8(15): y(in), p(lb/in), for sand");
    EXPECT_EQ(Report().find("internal default values of k"), std::string::npos);

    // With k left to the default the table closes with a note.
    Set_k(1, 0.0, 0.0);
    Compute_PY_Sand(1);
    EXPECT_NE(Report().find("\nThe above p-y curve was computed using internal default values of k.\n"),
              std::string::npos);
}

TEST_F(Reese_Sand, SoftInitialLineGivesABilinearCurve) {
    // k = 1 pci: k z = 120 lb/in^2 meets pu = 1741.146 lb/in at y1 = 14.5096 in,
    // beyond yu: the report runs along the line to y1 and ends at 1.4 y1 on pu.
    Set_k(1, 1.0, 1.0);
    Set_Nodes({120.0});
    Set_Output_Depths({120.0});
    Compute_PY_Sand(1);
    EXPECT_TRUE(Has_Line(Report_Lines(), "This curve has a bi-linear shape because Ym < Yu < Yk."));
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 18u);
    const double y1 = 1741.1465 / 120.0;
    EXPECT_NEAR(std::stod(plot[8].substr(0, 15)), 7.0 * y1 / 14.0, 1e-5);
    EXPECT_NEAR(std::stod(plot[8].substr(15, 15)), 120.0 * 7.0 * y1 / 14.0, 1e-3);
    EXPECT_NEAR(std::stod(plot[17].substr(0, 15)), 1.4 * y1, 1e-5);
    EXPECT_NEAR(std::stod(plot[17].substr(15, 15)), 1741.146, 1e-3);
}

TEST_F(Reese_Sand, PolynomialFactorsFollowTheTables) {
    // The fits used by the layering correction stay within 0.1 of the tables.
    for (int row = 0; row < 8; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const double depth = SandDepthRatioTable[r] * 24.0;
        double A = 0.0, B = 0.0;
        Compute_Sand_AB_Factors(depth, 24.0, False_Value, A, B);
        EXPECT_NEAR(A, SandAStaticTable[r], 0.1) << depth;
        EXPECT_NEAR(B, SandBStaticTable[r], 0.1) << depth;
        Compute_Sand_AB_Factors(depth, 24.0, True_Value, A, B);
        EXPECT_NEAR(A, SandACyclicTable[r], 0.1) << depth;
        EXPECT_NEAR(B, SandBCyclicTable[r], 0.1) << depth;
    }
    double A = 0.0, B = 0.0;
    Compute_Sand_AB_Factors(4.6, 1.0, True_Value, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.55);
    A = B = 7.0;
    Compute_Sand_AB_Factors(1.0, 1.0, 2, A, B);  // neither static nor cyclic
    EXPECT_EQ(A, 7.0);
}

TEST_F(Reese_Sand, SameAnswerInSIUnits) {
    const double us = p(30.0, 0.5);
    Restart(2);
    Set_Pile(0.6096, 15.24);
    Uniform_Layer(5, 15.24, 0.0376 * test::Pci_To_kN_m3, 35.0, 0.0, 0.0, 90.0 * test::Pci_To_kN_m3);
    const double si = p(0.762, 0.0127);
    EXPECT_NEAR(si, us * test::Lb_in_To_kN_m, 1e-9 * si);
}

}  // namespace
}  // namespace torvi
