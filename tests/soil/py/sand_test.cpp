// Reese sand: the curve's characteristic points worked by hand from the
// published wedge and flow-around resistances and the A and B tables, the
// continuity of its branches, the slope factor, the checks and the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "soil/py/layered_soil_fixture.hpp"
#include "soil/py_models.hpp"
#include "soil/py/sand.hpp"
#include "soil/sand_factors.hpp"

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

// b = 24 in, phi = 35 deg, gamma' = 0.0376 pci, k = 90 pci at depth z in a
// single layer (the equivalent depth is z).
Sand_Inputs Reese_Inputs(double z, bool cyclic = false, double k = 90.0) {
    Sand_Inputs in;
    in.zg = in.z = z;
    in.b = 24.0;
    in.gamma = 0.0376;
    in.phi = 35.0 * Pi / 180.0;
    in.k = k;
    in.cyclic = cyclic;
    return in;
}

TEST(Reese_Sand_Curve, CharacteristicPointsWorkedByHand) {
    // z = 120 in (z/b = 5): Pst = 1978.576, Psd = 5825.185 lb/in; A = 0.88,
    // B = 0.50: pu = 1741.146 and pm = 989.288 lb/in at yu = 3b/80 = 0.9 in and
    // ym = b/60 = 0.4 in; n = B (yu - ym) / ((A - B) ym) = 1.644737, and the
    // parabola meets k z y at yk = 0.0093110 in.
    const Sand_Curve c = Sand_Curve_At(Reese_Inputs(120.0));
    EXPECT_NEAR(c.pst, 1978.576, 0.001);
    EXPECT_NEAR(c.psd, 5825.185, 0.001);
    EXPECT_NEAR(c.ps, 1978.576, 0.001);
    EXPECT_NEAR(c.A, 0.88, 1e-12);
    EXPECT_NEAR(c.B, 0.50, 1e-12);
    EXPECT_NEAR(c.n, 0.25 / 0.152, 1e-9);
    EXPECT_NEAR(c.yk, 0.0093110, 1e-7);
    EXPECT_EQ(c.shape, 1);
    EXPECT_NEAR(c.Pu(), 1741.146, 0.001);
    EXPECT_DOUBLE_EQ(c.Initial_Modulus(), 90.0 * 120.0);
    EXPECT_NEAR(c.p(0.4), 989.288, 0.001);
    EXPECT_NEAR(c.p(0.9), 1741.146, 0.001);
    EXPECT_NEAR(c.p(0.65), 1365.217, 0.001);                 // the straight line
    EXPECT_NEAR(c.p(2.0), 1741.146, 0.001);                  // flat beyond yu
    EXPECT_NEAR(c.p(0.2046555), 658.222, 0.001);             // the parabola
    EXPECT_NEAR(c.p(0.0046555), 10800.0 * 0.0046555, 1e-9);  // the initial line k z y
    EXPECT_EQ(c.p(0.0), 0.0);

    // z = 30 in (z/b = 1.25) reads the tables between rows: A = 1.935,
    // B = 1.405 static; A = 1.09, B = 0.845 cyclic. Pst = 193.0840 lb/in.
    const Sand_Curve s = Sand_Curve_At(Reese_Inputs(30.0));
    EXPECT_NEAR(s.p(0.9), 1.935 * 193.08405, 0.001);
    EXPECT_NEAR(s.p(0.4), 1.405 * 193.08405, 0.001);
    const Sand_Curve cy = Sand_Curve_At(Reese_Inputs(30.0, true));
    EXPECT_NEAR(cy.p(0.9), 1.09 * 193.08405, 0.001);
    EXPECT_NEAR(cy.p(0.4), 0.845 * 193.08405, 0.001);
    // Deep: A = 0.88 and B = 0.55 cyclic beyond z/b = 6.
    const Sand_Curve deep = Sand_Curve_At(Reese_Inputs(240.0, true));
    EXPECT_NEAR(deep.p(0.4) / deep.p(2.0), 0.55 / 0.88, 1e-12);
}

TEST(Reese_Sand_Curve, BranchesJoinWithoutSteps) {
    for (bool cyclic : {false, true}) {
        for (double z : {30.0, 120.0}) {
            const Sand_Curve c = Sand_Curve_At(Reese_Inputs(z, cyclic));
            ASSERT_EQ(c.shape, 1);
            for (double y : {c.yk, 0.4, 0.9}) {
                EXPECT_NEAR(c.p(y * (1 - 1e-9)), c.p(y), 1e-5 * c.p(y)) << z << " " << y;
                EXPECT_NEAR(c.p(y * (1 + 1e-9)), c.p(y), 1e-5 * c.p(y)) << z << " " << y;
            }
        }
    }
    // Monotone from the origin, capped at pu.
    const Sand_Curve c = Sand_Curve_At(Reese_Inputs(120.0));
    double last = 0.0;
    for (int j = 1; j <= 60; ++j) {
        const double q = c.p(0.02 * j);
        EXPECT_GE(q, last);
        EXPECT_LE(q, 1741.1465);
        last = q;
    }
}

TEST(Reese_Sand_Curve, ShapeFollowsTheInitialModulus) {
    // At z = 120 in yk = (C / (k z))^(n/(n-1)) with C = 1726.912 and
    // n/(n-1) = 2.5536: k = 90 pci gives 0.0093 in (below ym), k = 16 pci
    // 0.76309 in (between ym and yu), k = 10 pci 2.531 in (beyond yu).
    struct Case {
        double k, yk;
        int shape;
    };
    for (const Case& t : {Case{90.0, 0.0093110, 1}, Case{16.0, 0.76309, 2}, Case{10.0, 2.53098, 3}}) {
        const Sand_Curve c = Sand_Curve_At(Reese_Inputs(120.0, false, t.k));
        EXPECT_NEAR(c.yk, t.yk, 1e-5) << t.k;
        EXPECT_EQ(c.shape, t.shape) << t.k;
        // Never above the initial line, never above pu.
        for (double y : {0.1, 0.5, 1.0, 3.0}) EXPECT_LE(c.p(y), std::min(t.k * 120.0 * y, c.Pu()) + 1e-9) << t.k;
    }
}

TEST(Reese_Sand_Curve, SlopeFactorOnSlopingGround) {
    // A 10 degree slope: KA from the slope, t = tan(10) tan(62.5) = 0.338721.
    // F = 1 + t: Pst = 1290.720 lb/in; F = 1 - t: Pst = 3639.984 lb/in; no
    // wedge at F = 0: Pst = Psd.
    Sand_Inputs in = Reese_Inputs(120.0);
    in.beta_s = 10.0 * Pi / 180.0;
    const double t = std::tan(in.beta_s) * std::tan((45.0 + 17.5) * Pi / 180.0);
    in.F = 1.0 + t;
    EXPECT_NEAR(Sand_Curve_At(in).pst, 1290.7197, 0.001);
    EXPECT_NEAR(Sand_Curve_At(in).p(2.0), 0.88 * 1290.7197, 0.001);
    in.F = 1.0 - t;
    EXPECT_NEAR(Sand_Curve_At(in).pst, 3639.9839, 0.001);
    in.F = 0.0;
    EXPECT_EQ(Sand_Curve_At(in).pst, Sand_Curve_At(in).psd);
    // On level ground F is not read.
    in.beta_s = 0.0;
    EXPECT_EQ(Sand_Curve_At(in).pst, Sand_Curve_At(Reese_Inputs(120.0)).pst);
}

TEST_F(Reese_Sand, SlopeFactorFollowsTheDeflection) {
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
    EXPECT_NE(Report().find("Input Data Error No. 8"), std::string::npos);  // both files, as every input error

    Run_Status.i_Error_Code = 0;
    Set_Phi(1, 48.5, 48.5);
    Curve_At(Compute_PY_Sand, 60.0, {0.1, 0.2});
    EXPECT_EQ(Warnings(302), 2);
    // Counted at both nodes, written once: a layer outside the range must not
    // write a block at every node of every pass.
    const std::string text = "An unreasonable value for friction angle was input for a Reese sand layer.";
    const std::size_t first = Messages().find(text);
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(Messages().find(text, first + 1), std::string::npos);
    Set_Phi(1, 48.0, 48.0);
    p(60.0, 0.1);
    EXPECT_EQ(Warnings(302), 2);

    Set_Phi(1, 30.0, 30.0);
    Pile_Geometry_Data.GroundSlope = Pile_Geometry_Data.EffectiveSlope = 31.0 * Pi / 180.0;
    p(60.0, 0.1);
    EXPECT_EQ(Error_Code(), 109);
    EXPECT_NE(Report().find("Reese sand criteria for layer 1."), std::string::npos);
    EXPECT_NE(Report().find("In this case, the ground slope angle for layer 1 is 31.00 degrees"), std::string::npos);
}

TEST_F(Reese_Sand, ModulusNotANumberIsRuntimeError31) {
    // A sand without weight has no resistance: 0/0 on the curve.
    Uniform_Layer(5, 600.0, 0.0, 35.0, 0.0, 0.0, 90.0);
    Curve_At(Compute_PY_Sand, 60.0, {0.1, 0.1});
    EXPECT_EQ(Error_Code(), 231);
    EXPECT_NE(Report().find("**** Runtime Error No. 31 ****\n\n"
                            "The computed value of soil modulus computed in Reese Sand is not-a-number for\n"
                            "node number 1. Depth of node below pile head = 5.000 ft\n"),
              std::string::npos);
    EXPECT_EQ(Report().find("ended prematurely"), std::string::npos);
    EXPECT_EQ(Messages().find("Runtime Error No. 31"), std::string::npos);  // the report only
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
