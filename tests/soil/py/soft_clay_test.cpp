// Soft clay p-y curves against Matlock (1970) worked by hand:
//   pu = min((3 + g' z / c + J z / b) c b, 9 c b), y50 = 2.5 eps50 b,
//   p = 0.5 pu (y / y50)^(1/3), flat at pu beyond 8 y50; cyclic 0.72 pu.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/model/codes.hpp"
#include "soil/py/py_fixture.hpp"
#include "soil/py_models.hpp"
#include "soil/py/soft_clay.hpp"

namespace torvi {
namespace {

constexpr double b = 24.0;        // in
constexpr double c = 5.0;         // psi
constexpr double g = 0.0347;      // pci
constexpr double eps50 = 0.01;
constexpr double y50 = 2.5 * eps50 * b;  // 0.6 in
constexpr double Pi = std::numbers::pi;
// The cube-root curve at 3 y50 over pu.
const double Cyclic_Ratio = 0.5 * std::cbrt(3.0);

// Matlock's ultimate resistance at depth z below the ground, in lb/in.
double Pu(double z, double J = 0.5) { return std::min((3.0 + g * z / c + J * z / b) * c * b, 9.0 * c * b); }

// The curve alone: the published example's soil at z = 60 in on level ground.
Soft_Clay_Inputs Example(double z, bool cyclic = false) {
    Soft_Clay_Inputs in;
    in.zg = in.z = z;
    in.b = b, in.c = c, in.gamma = g, in.J = 0.5, in.eps50 = eps50, in.cyclic = cyclic;
    return in;
}

TEST(Soft_Clay_Curve, StaticCurveWorkedByHand) {
    const Soft_Clay_Curve k = Soft_Clay_Curve_At(Example(60.0));
    // Np = 3 + 0.0347 x 60 / 5 + 0.5 x 60 / 24 = 4.6664; pu = Np c b = 559.968 lb/in.
    EXPECT_NEAR(k.pu, 559.968, 1e-9);
    EXPECT_NEAR(k.pu_flat, 559.968, 1e-9);
    EXPECT_NEAR(k.pu_deep, 1080.0, 1e-9);
    EXPECT_NEAR(k.Pu(), 559.968, 1e-9);
    EXPECT_NEAR(k.y50, 0.6, 1e-15);
    // xr = 6 b c / (c J + b g) = 720 / 3.3328 in.
    EXPECT_NEAR(k.xr, 720.0 / 3.3328, 1e-9);
    EXPECT_NEAR(k.p(0.6), 279.984, 1e-9);
    EXPECT_NEAR(k.p(0.6 / 8.0), 279.984 / 2.0, 1e-9);  // the cube root of 1/8
    EXPECT_NEAR(k.p(8.0 * 0.6), 559.968, 1e-9);
    EXPECT_EQ(k.p(100.0), k.pu);
    // Below 1e-5 y50: the straight line to the cube-root curve at 1e-5 y50,
    // which it meets without a jump.
    EXPECT_NEAR(k.Small_Deflection(), 6e-6, 1e-20);
    const double es = 0.5 * 559.968 * std::cbrt(1e-5) / (1e-5 * 0.6);
    EXPECT_NEAR(k.Initial_Modulus(), es, 1e-9 * es);
    EXPECT_NEAR(k.p(3e-6), 3e-6 * es, 1e-12);
    EXPECT_NEAR(k.p(std::nextafter(6e-6, 0.0)), k.p(6e-6), 1e-9 * k.p(6e-6));
    // Deep: the flow-around value 9 c b caps Np.
    EXPECT_NEAR(Soft_Clay_Curve_At(Example(600.0)).pu, 1080.0, 1e-9);
    // Zero cohesion at the layer top: a finite pu_s and Np = 9 (no resistance).
    Soft_Clay_Inputs top = Example(0.0);
    top.c = 0.0;
    const Soft_Clay_Curve k0 = Soft_Clay_Curve_At(top);
    EXPECT_EQ(k0.pu_flat, 0.0);
    EXPECT_EQ(k0.pu, 0.0);
}

TEST(Soft_Clay_Curve, CyclicCurveWorkedByHand) {
    // Below xr (216.04 in): the plateau 0.5 cbrt(3) pu from 3 y50 on, pu = 9 c b.
    const Soft_Clay_Curve deep = Soft_Clay_Curve_At(Example(300.0, true));
    EXPECT_NEAR(deep.p(3.0 * 0.6), Cyclic_Ratio * 1080.0, 1e-9);
    EXPECT_NEAR(deep.p(40.0), Cyclic_Ratio * 1080.0, 1e-9);
    EXPECT_NEAR(deep.Pu(), Cyclic_Ratio * 1080.0, 1e-9);
    // At 60 in, above xr: from 3 y50 down to p3 z / xr at 15 y50, flat beyond.
    const Soft_Clay_Curve k = Soft_Clay_Curve_At(Example(60.0, true));
    const double p3 = Cyclic_Ratio * 559.968;
    const double p15 = p3 * 60.0 * 3.3328 / 720.0;
    EXPECT_NEAR(k.p3, p3, 1e-9);
    EXPECT_NEAR(k.p15, p15, 1e-9);
    EXPECT_NEAR(k.p(9.0 * 0.6), (p3 + p15) / 2.0, 1e-9);
    EXPECT_NEAR(k.p(15.0 * 0.6), p15, 1e-9);
    EXPECT_NEAR(k.p(30.0), p15, 1e-9);
    EXPECT_NEAR(k.Pu(), p3, 1e-9);
}

TEST(Soft_Clay_Curve, DefaultEpsilon50AndSlopeFactors) {
    struct Case {
        double c_psf, eps;
    };
    constexpr double kPa_Per_Psf = 6.894757293168 / 144.0;
    for (const Case& k : {Case{499.9, 0.02}, Case{500.0, 0.01}, Case{999.0, 0.01}, Case{1000.0, 0.005},
                          Case{3999.0, 0.005}, Case{4000.0, 0.004}}) {
        EXPECT_EQ(Soft_Clay_Default_Eps50(k.c_psf / 144.0, Units_US), k.eps) << k.c_psf;
        EXPECT_EQ(Soft_Clay_Default_Eps50(k.c_psf * kPa_Per_Psf * (1.0 + 1e-12), Units_SI), k.eps) << k.c_psf;
    }
    EXPECT_EQ(Soft_Clay_Default_Eps50(std::nan(""), Units_US), 0.0);
    EXPECT_EQ(Soft_Clay_Default_Eps50(5.0, 0), 0.0);

    // Ground rising at 10 degrees: the pile pushed up the slope (positive y)
    // meets 1 / (1 + tan 10); pushed down it, cos 10 / (sqrt 2 cos 55).
    const double theta = 10.0 * Pi / 180.0;
    const double fa = 1.0 / (1.0 + std::tan(theta));
    const double fb = std::cos(theta) / (std::sqrt(2.0) * std::cos(theta + Pi / 4.0));
    const auto up = Soft_Clay_Slope_Factors_For(0.1, theta);
    EXPECT_NEAR(up.factor, fa, 1e-12);
    EXPECT_NEAR(up.positive, fa, 1e-12);
    EXPECT_NEAR(up.negative, fb, 1e-10);
    EXPECT_NEAR(Soft_Clay_Slope_Factors_For(-0.1, theta).factor, fb, 1e-10);
    EXPECT_NEAR(Soft_Clay_Slope_Factors_For(-0.1, -theta).factor, fa, 1e-12);
    EXPECT_EQ(Soft_Clay_Slope_Factors_For(0.0, theta).factor, 1.0);  // no direction yet
    EXPECT_EQ(Soft_Clay_Slope_Factors_For(0.1, 0.0).factor, 1.0);    // level ground
}

TEST(Soft_Clay_Curve, TransitionDepthNeverAbove2Point5Widths) {
    // Matlock: xr = 6 b c / (gamma b + J c), but never less than 2.5 b.
    struct Case {
        double b, c, J, gamma, xr;
    };
    const Case cases[] = {
        {24.0, 0.2, 0.5, 0.04, 60.0},           // 28.8 / 1.06 = 27.17 in: 2.5 b governs
        {24.0, 5.0, 3.0, 0.0347, 60.0},         // a large J: 720 / 15.8328 = 45.48 in
        {24.0, 10.0, 0.5, 0.04, 1440.0 / 5.96},  // 241.6 in, above 60 in
        {0.6, 2.0, 0.5, 9.0, 1.5},               // SI: 7.2 / 6.4 = 1.125 m, 2.5 b = 1.5 m
        {0.6, 5.0, 0.5, 9.0, 18.0 / 7.9},        // SI: 2.278 m, above 1.5 m
    };
    for (const Case& k : cases)
        EXPECT_NEAR(Soft_Clay_Transition_Depth(k.b, k.c, k.J, k.gamma), k.xr, 1e-12 * k.xr) << k.c;
    // Cyclic at z = 40 in with c = 0.2 psi: 40 in lies below 6 b c / (gamma b +
    // J c) but above the floor, so the resistance still falls beyond 3 y50, to
    // p3 z / xr = p3 x 40 / 60 at 15 y50. Np = 3 + 0.04 x 40 / 0.2 + 0.5 x 40 /
    // 24 = 11.83 is above 9: pu = 9 c b = 43.2 lb/in.
    Soft_Clay_Inputs in = Example(40.0, true);
    in.c = 0.2, in.gamma = 0.04;
    const Soft_Clay_Curve k = Soft_Clay_Curve_At(in);
    EXPECT_NEAR(k.xr, 60.0, 1e-12);
    EXPECT_NEAR(k.pu, 43.2, 1e-9);
    EXPECT_NEAR(k.p(15.0 * 0.6), Cyclic_Ratio * 43.2 * 40.0 / 60.0, 1e-9);
}

class Soft_Clay : public test::PY_Fixture {
protected:
    // One soft clay layer from the ground (at the pile head) to 100 ft.
    void SetUp() override {
        PY_Fixture::SetUp();
        Set_Pile(b, 1200.0);
        Set_Layers({{1, 0.0, 1200.0, c, c, g, g, eps50, eps50, 0.5, 0.5}});
    }
    static double Es_At(double depth, double y, int32_t code = 1) {
        Soil_Layer_Data.i_SoilLayer_py_Type(1) = code;
        Set_Nodes({depth}, {y});
        if (code == 1) Compute_PY_Soft_Clay(1);
        else Compute_PY_Soft_Clay_J(1);
        return Pile_Node_Data.EsNode(1);
    }
};

TEST_F(Soft_Clay, MatlockAtAPoint) {
    // The published example: pu = 559.97 lb/in and p(y50) = 279.98 lb/in at 60 in.
    EXPECT_NEAR(Pu(60.0), 559.968, 1e-9);
    EXPECT_NEAR(Es_At(60.0, y50) * y50, 279.984, 1e-9);
    EXPECT_NEAR(Es_At(60.0, -y50) * y50, 279.984, 1e-9);  // either direction
    EXPECT_NEAR(Es_At(60.0, 0.1) * 0.1, 0.5 * Pu(60.0) * std::cbrt(0.1 / y50), 1e-9);
    // Static: pu at 8 y50 and beyond.
    EXPECT_NEAR(Es_At(60.0, 8.0 * y50) * 8.0 * y50, Pu(60.0), 1e-9);
    EXPECT_NEAR(Es_At(60.0, 20.0) * 20.0, Pu(60.0), 1e-9);
    // Deep: the flow-around value 9 c b.
    EXPECT_NEAR(Es_At(600.0, 20.0) * 20.0, 9.0 * c * b, 1e-9);
    // J from the input profile.
    Soil_Property_Profile.J_Profile(1) = Soil_Property_Profile.J_Profile(2) = 0.25;
    EXPECT_NEAR(Es_At(60.0, y50, 15) * y50, 0.5 * Pu(60.0, 0.25), 1e-9);
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Soft_Clay, CyclicCurve) {
    Run_Options.ib_LoadingCyclic = True_Value;
    const double xr = 6.0 * b / (g * b / c + 0.5);
    // At or below xr: 0.72 pu beyond 3 y50.
    EXPECT_NEAR(Es_At(300.0, 10.0 * y50) * 10.0 * y50, Cyclic_Ratio * 9.0 * c * b, 1e-9);
    EXPECT_NEAR(Es_At(300.0, 2.0 * y50) * 2.0 * y50, 0.5 * 9.0 * c * b * std::cbrt(2.0), 1e-9);
    // At xr / 2 the plateau falls linearly to half of it at 15 y50.
    const double z = xr / 2.0;
    const double p3 = Cyclic_Ratio * Pu(z);
    EXPECT_NEAR(Es_At(z, 15.0 * y50) * 15.0 * y50, 0.5 * p3, 1e-9);
    EXPECT_NEAR(Es_At(z, 9.0 * y50) * 9.0 * y50, 0.75 * p3, 1e-9);
    EXPECT_NEAR(Es_At(z, 40.0 * y50) * 40.0 * y50, 0.5 * p3, 1e-9);
}

TEST_F(Soft_Clay, DefaultEpsilon50ByCohesion) {
    auto& sp = Soil_Property_Profile;
    sp.Eps50_Profile(1) = sp.Eps50_Profile(2) = 0.0;
    struct Case {
        double c_psf, eps;
    };
    for (const Case& k : {Case{400.0, 0.02}, Case{600.0, 0.01}, Case{1500.0, 0.005}, Case{3999.0, 0.005},
                          Case{4000.0, 0.004}}) {
        sp.Cu_Profile(1) = sp.Cu_Profile(2) = k.c_psf / 144.0;
        const double y = 2.5 * k.eps * b;
        EXPECT_NEAR(Es_At(600.0, y) * y, 0.5 * 9.0 * k.c_psf / 144.0 * b, 1e-9) << k.c_psf;
    }
    // No unit system: no default, runtime error 37, its block in the message file only.
    Run_Options.IUNITS = 0;
    Es_At(600.0, 1.0);
    EXPECT_EQ(Error_Code(), 237);
    EXPECT_EQ(Report(), "");
    EXPECT_NE(Messages().find("**** Runtime Error No. 37 ****\n\nNo default value of epsilon-50 applies to the "
                              "undrained cohesion of soil layer 1.\n"),
              std::string::npos);
}

TEST_F(Soft_Clay, SmallDeflectionTakesTheLimitSecantWithoutMultipliers) {
    auto& t = PY_Multiplier_Table;
    Run_Options.ib_UsePYModifiers = True_Value;
    t.Num_PY_Multipliers = 2;
    t.X_PY_Multiplier(1) = 0.0, t.X_PY_Multiplier(2) = 1200.0;
    t.PMult_Table(1) = t.PMult_Table(2) = 0.5;
    t.YMult_Table(1) = t.YMult_Table(2) = 2.0;
    // Secant of 0.5 pu (y / y50)^(1/3) at 1e-5 y50.
    const double secant = Pu(60.0) / (2.0 * y50) * std::pow(1e-5, -2.0 / 3.0);
    EXPECT_NEAR(Es_At(60.0, 0.0), secant, 1e-9 * secant);
    EXPECT_NEAR(Es_At(60.0, 1e-6), secant, 1e-9 * secant);
    // Above the limit the multipliers act: p-multiplier on p, y-multiplier on y.
    EXPECT_NEAR(Es_At(60.0, 2.0 * y50), 0.5 * 0.5 * Pu(60.0) / (2.0 * y50), 1e-9);
}

TEST_F(Soft_Clay, SlopingGroundByDirectionOfDeflection) {
    const double theta = 10.0 * Pi / 180.0;
    Pile_Geometry_Data.EffectiveSlope = theta;
    const double Np = 3.0 + g * 60.0 / c + 0.5 * 60.0 / b;
    const double fa = 1.0 / (1.0 + std::tan(theta));
    const double fb = std::cos(theta) / (std::sqrt(2.0) * std::cos(theta + Pi / 4.0));
    EXPECT_NEAR(Es_At(60.0, y50) * y50, 0.5 * Np * fa * c * b, 1e-8);
    EXPECT_NEAR(Es_At(60.0, -y50) * y50, 0.5 * Np * fb * c * b, 1e-8);
}

TEST_F(Soft_Clay, SameAnswerInSIUnits) {
    const double es_us_small = Es_At(60.0, 0.0);
    const double es_us = Es_At(60.0, 0.25);
    // The same soil in SI: m, kPa, kN/m3.
    constexpr double m_per_in = 0.0254, kPa_per_psi = 6.894757293168361;
    constexpr double kN_m3_per_pci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);
    Reset_All_Records();
    Use_Units(2);
    Set_Pile(b * m_per_in, 1200.0 * m_per_in);
    Set_Layers({{1, 0.0, 1200.0 * m_per_in, c * kPa_per_psi, c * kPa_per_psi, g * kN_m3_per_pci, g * kN_m3_per_pci,
                 eps50, eps50}});
    EXPECT_NEAR(Es_At(60.0 * m_per_in, 0.0) / kPa_per_psi, es_us_small, 1e-9 * es_us_small);
    EXPECT_NEAR(Es_At(60.0 * m_per_in, 0.25 * m_per_in) / kPa_per_psi, es_us, 1e-9 * es_us);
}

TEST_F(Soft_Clay, ZeroCohesionAcceptedOnlyAtTheFirstNode) {
    auto& sp = Soil_Property_Profile;
    sp.Cu_Profile(1) = 0.0;
    Set_Nodes({0.0, 60.0}, {0.3, 0.3});
    Compute_PY_Soft_Clay(1);
    EXPECT_EQ(Error_Code(), 0);
    EXPECT_EQ(Pile_Node_Data.EsNode(1), 0.0);
    EXPECT_GT(Pile_Node_Data.EsNode(2), 0.0);

    sp.Cu_Profile(2) = 0.0;
    Compute_PY_Soft_Clay(1);
    EXPECT_EQ(Error_Code(), 112);
    EXPECT_NE(Messages().find("p-y curve using the Matlock soft clay criteria."), std::string::npos);
    EXPECT_NE(Report().find("p-y curve using the soft clay criteria."), std::string::npos);

    Run_Status.i_Error_Code = 0;
    Compute_PY_Soft_Clay_J(1);
    EXPECT_EQ(Error_Code(), 171);
    EXPECT_NE(Report().find("Problem:  A negative or zero value of cohesion was input for a soft clay with J."),
              std::string::npos);
}

TEST_F(Soft_Clay, ModulusThatIsNotANumber) {
    Run_Options.ib_UsePYModifiers = True_Value;
    auto& t = PY_Multiplier_Table;
    t.Num_PY_Multipliers = 2;
    t.X_PY_Multiplier(1) = 0.0, t.X_PY_Multiplier(2) = 1200.0;
    t.PMult_Table(1) = t.PMult_Table(2) = 1.0;  // y-multiplier 0
    Set_Nodes({30.0, 60.0}, {0.0, 0.0});
    Compute_PY_Soft_Clay(1);
    EXPECT_EQ(Error_Code(), 234);
    EXPECT_NE(Report().find("The computed value of soil modulus computed in soft clay is not-a-number for node number 1\n"),
              std::string::npos);
}

TEST_F(Soft_Clay, StrengthWarningsInsideALayerOnly) {
    auto& sp = Soil_Property_Profile;
    sp.Cu_Profile(1) = sp.Cu_Profile(2) = 1300.0 / 144.0;
    Es_At(60.0, 0.3);
    EXPECT_EQ(Warnings(3041), 1);
    // At an interface of two such layers: no warning.
    Set_Layers({{1, 0.0, 120.0, 10.0, 10.0, g, g, eps50, eps50}, {1, 120.0, 1200.0, 10.0, 10.0, g, g, eps50, eps50}});
    Set_Nodes({120.0}, {0.3});
    Compute_PY_Soft_Clay(2);
    EXPECT_EQ(Warnings(3041), 1);
    // SI: above 59.85 kPa.
    Use_Units(2);
    Set_Layers({{1, 0.0, 30.0, 60.0, 60.0, 9.0, 9.0, eps50, eps50}});
    Set_Pile(0.6, 30.0);
    Es_At(1.5, 0.01);
    EXPECT_EQ(Warnings(3042), 1);
}

TEST_F(Soft_Clay, ReportCurveAtARequestedDepth) {
    Set_Nodes({0.0, 1200.0});
    Set_Output_Depths({60.0});
    Compute_PY_Soft_Clay(1);
    ASSERT_EQ(Error_Code(), 0);
    const auto lines = test::Lines_Of(Report());
    auto value_line = [](const std::string& text, const std::string& value) {
        return text + std::string(55 - text.size(), ' ') + "= " + value;
    };
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], value_line("Soil Layer Number        ", "           1"));
    const std::string r = Report();
    EXPECT_NE(r.find(value_line("Depth of p-y curve below ground surface", "       5.000 ft")), std::string::npos);
    EXPECT_NE(r.find(value_line("Static pu_s for flat ground    ", "     559.968 lb/in")), std::string::npos);
    EXPECT_NE(r.find(value_line("y_50                           ", "     0.60000 in")), std::string::npos);
    EXPECT_NE(r.find(value_line("Positive-y, static pu           ", "     559.968 lb/in")), std::string::npos);
    // Points: 0, y50 (2 (j - 1) / 15)^3 ..., 8 y50 at pu, 8.5 y50.
    EXPECT_NE(r.find("---------------   ---------------\n       0.00000           0.00000\n"), std::string::npos);
    EXPECT_NE(r.find("\n       4.80000         559.96800\n       5.10000         559.96800\n"), std::string::npos);
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(0, 20), "  6.0000000E+01   17");
    EXPECT_EQ(plot[0].substr(104), "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    // Point 3: y = y50 (4 / 15)^3.
    const double y3 = y50 * std::pow(4.0 / 15.0, 3);
    EXPECT_NEAR(std::stod(plot[3].substr(0, 15)), y3, 1e-7 * y3);
    EXPECT_NEAR(std::stod(plot[3].substr(15, 15)), 0.5 * Pu(60.0) * (4.0 / 15.0), 1e-4);
    EXPECT_EQ(plot[3].substr(104), "Line 8(3): y(in), p(lb/in), for soft clay");
    EXPECT_EQ(Pile_Node_Data.EsNode(1), 0.0);  // report mode leaves the moduli alone
}

}  // namespace
}  // namespace torvi
