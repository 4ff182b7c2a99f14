// Loess against the Kansas loess criterion (Johnson et al. 2006) worked by
// hand (US units): b = 24 in, qc = 1000 psi, one cycle, xp >= 2 b:
//   pu = b 0.409 qc / (1 + 0.24 ln N) = 9816 lb/in, Ei = pu / 0.117 in,
//   p = Ei y / ((y / yref)(1 + 0.1 exp(-y / yref)) + 1):
//   p(yref) = pu / (2 + 0.1 / e) = 4819.353 lb/in; ten cycles: pu = 6322.215.
// Near the surface qc (xp / (2 b) + 0.5): half at the pile head.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/loess.hpp"
#include "soil/py/model_curve_fixture.hpp"
#include "soil/py_models.hpp"

namespace torvi {
namespace {

constexpr double pu = 9816.0;
constexpr double yref = 0.117;

// p(yref) over pu: 1 / (2 + 0.1 / e).
const double p_yref_ratio = 1.0 / (2.0 + 0.1 / std::exp(1.0));

TEST(Loess_Curve, WorkedByHand) {
    Loess_Inputs in;
    in.qc = 1000.0, in.b = 24.0, in.xp = 60.0, in.cycles = 1.0;
    const Loess_Curve c = Loess_Curve_At(in);
    EXPECT_FALSE(c.near_surface);
    EXPECT_DOUBLE_EQ(c.qa, 1000.0);
    EXPECT_DOUBLE_EQ(c.pu0, 409.0);
    EXPECT_DOUBLE_EQ(c.pu, pu);
    EXPECT_DOUBLE_EQ(c.Pu(), pu);
    EXPECT_DOUBLE_EQ(c.Ei, pu / yref);
    EXPECT_DOUBLE_EQ(c.Initial_Modulus(), pu / yref);
    EXPECT_NEAR(c.p(yref), pu * p_yref_ratio, 1e-9);
    EXPECT_NEAR(c.p(1e5), pu, 0.05);
    EXPECT_GT(c.Small_Deflection(), 0.0);  // only no deflection at all
    EXPECT_LT(c.Small_Deflection(), 1e-300);

    // Near the surface qc (xp / (2 b) + 0.5): three quarters at xp = b / 2.
    in.xp = 12.0;
    const Loess_Curve near = Loess_Curve_At(in);
    EXPECT_TRUE(near.near_surface);
    EXPECT_DOUBLE_EQ(near.qa, 750.0);
    EXPECT_DOUBLE_EQ(near.pu, 0.75 * pu);
    // Ten cycles: pu / (1 + 0.24 ln 10).
    in.xp = 60.0, in.cycles = 10.0;
    EXPECT_NEAR(Loess_Curve_At(in).pu, pu / (1.0 + 0.24 * std::log(10.0)), 1e-9);
    // SI runs: yref of 0.117 in in metres.
    in.units = Units_SI;
    EXPECT_DOUBLE_EQ(Loess_Curve_At(in).yref, 0.117 * 0.0254);
}

class Loess : public test::Model_Curve_Fixture {
protected:
    void Setup_Run(int32_t units, double cycles = 1.0) {
        Restart(units);
        const bool us = units == 1;
        const double f = us ? 1.0 : test::M_Per_In;
        Set_Pile(24.0 * f, 600.0 * f);
        const double g = us ? 0.06 : 0.06 * test::kN_m3_Per_Pci;
        Set_Layers({{12, 0.0, 600.0 * f, 0, 0, g, g}});
        Soil_Property_Profile.qc_Profile(1) = Soil_Property_Profile.qc_Profile(2) = 1000.0 * (us ? 1.0 : test::kPa_Per_Psi);
        Analysis_Option_Values.NumberOfCycles = cycles;
    }
    static double p_US(double x, double y) { return P_At(Compute_PY_Loess, 1, x, y); }
};

TEST_F(Loess, UltimateResistanceFromTheConeAndTheCycles) {
    Setup_Run(1);
    EXPECT_NEAR(p_US(60.0, yref), 4819.35295637995, 1e-8);
    EXPECT_NEAR(p_US(60.0, 1e4), pu, 1.0);  // approaches pu
    // The pile head: half the cone resistance; 2 b: all of it.
    EXPECT_NEAR(p_US(0.0, yref), 0.5 * 4819.35295637995, 1e-8);
    EXPECT_NEAR(p_US(48.0, yref), 4819.35295637995, 1e-8);
    Setup_Run(1, 10.0);
    EXPECT_NEAR(p_US(60.0, yref), 6322.214920593081 / (2.0 + 0.1 / std::exp(1.0)), 1e-8);
    Set_Output_Depths({60.0});
    Compute_PY_Loess(1);
    EXPECT_NEAR(Report_Value("p_u"), 6322.215, 1e-12);
    EXPECT_NEAR(Report_Value("Number of Cycles of Loading"), 10.0, 1e-12);
    EXPECT_NEAR(Report_Value("Cone tip resistance"), 1000.0, 1e-12);
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Loess, CyclesFromOneToTen) {
    struct Case {
        double N;
        int32_t error;
    };
    for (const Case& c : {Case{10.05, 0}, Case{10.2, 170}, Case{0.0, 0}}) {
        Setup_Run(1, c.N);
        p_US(60.0, yref);
        EXPECT_EQ(Error_Code(), c.error) << c.N;
    }
    // Static loading (0 cycles) takes one cycle.
    EXPECT_EQ(Analysis_Option_Values.NumberOfCycles, 1.0);
    EXPECT_NEAR(p_US(60.0, yref), 4819.35295637995, 1e-8);
    Setup_Run(1, 10.2);
    p_US(60.0, yref);
    EXPECT_NE(Report().find("is a loess and the input value for the number of cycles of loading =         10.2"),
              std::string::npos);
}

TEST_F(Loess, MonotoneFromTheOriginAndCapped) {
    Setup_Run(1);
    Expect_Monotone_Capped(P_At(Compute_PY_Loess, 1, 60.0, Deflections(100.0)), pu, 10.0);
    // No deflection: the initial slope.
    EXPECT_NEAR(Es_At(Compute_PY_Loess, 1, 60.0, 0.0), pu / yref, 1e-8);
}

TEST_F(Loess, SoilMovementWithoutLoadTerm) {
    Setup_Run(1);
    Run_Options.ib_UseSoilMovementOne = True_Value;
    Set_Nodes({60.0}, {2.0 * yref});
    Soil_Movement_Data.Node_Soil_Movement(1) = yref;
    Pile_Node_Data.WNode(1) = 7.0;
    Compute_PY_Loess(1);
    EXPECT_NEAR(Pile_Node_Data.EsNode(1) * yref, 4819.35295637995, 1e-8);
    EXPECT_EQ(Pile_Node_Data.WNode(1), 7.0);
}

TEST_F(Loess, SameAnswerInSIUnits) {
    Setup_Run(1);
    const std::vector<double> y{0.01, yref, 1.0};
    const auto p_us = P_At(Compute_PY_Loess, 1, 60.0, y);
    const auto p_head = P_At(Compute_PY_Loess, 1, 0.0, y);
    Setup_Run(2);
    const auto m = [](const std::vector<double>& v) {
        std::vector<double> r;
        for (double a : v) r.push_back(a * test::M_Per_In);
        return r;
    };
    const auto p_si = P_At(Compute_PY_Loess, 1, 60.0 * test::M_Per_In, m(y));
    const auto p_si_head = P_At(Compute_PY_Loess, 1, 0.0, m(y));
    for (std::size_t k = 0; k < y.size(); ++k) {
        EXPECT_NEAR(p_si[k] / test::kN_m_Per_Lb_in, p_us[k], 1e-7 * p_us[k]);
        EXPECT_NEAR(p_si_head[k] / test::kN_m_Per_Lb_in, p_head[k], 1e-7 * p_head[k]);
    }
}

}  // namespace
}  // namespace torvi
