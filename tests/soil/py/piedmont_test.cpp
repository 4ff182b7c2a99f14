// Piedmont residual soil against Simpson and Brown (2006) worked by hand (US
// units): SPT N60 = 10 gives Es0 = 22 N = 220 pci; b = 24 in: K1 = b Es0 =
// 5280 lb/in2 to y1 = 0.001 b = 0.024 in (126.72 lb/in), then
// p = Es0 b y (1 - 0.21624703 ln(1000 y / b)): p(0.3 in) = 718.849 lb/in,
// p(0.9 in) = 1027.606; from y2 = 0.0375 b the plateau 0.00811203 b^2 Es0 =
// 1027.956 lb/in.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/model_curve_fixture.hpp"
#include "soil/py/piedmont.hpp"
#include "soil/py_models.hpp"
#include "soil/py_common.hpp"

namespace torvi {
namespace {

constexpr double pmax = 1027.9562390405574;

TEST(Piedmont_Curve, SptCurveByHand) {
    Piedmont_Inputs in;
    in.test = Piedmont_SPT, in.value = 10.0, in.b = 24.0;
    const Piedmont_Curve c = Piedmont_Curve_At(in);
    EXPECT_DOUBLE_EQ(c.Es0, 220.0);
    EXPECT_DOUBLE_EQ(c.K1, 5280.0);
    EXPECT_DOUBLE_EQ(c.Initial_Modulus(), 5280.0);
    EXPECT_DOUBLE_EQ(c.y1, 0.024);
    EXPECT_DOUBLE_EQ(c.y2, 0.9);
    EXPECT_EQ(c.Small_Deflection(), LimitingDeflection);
    EXPECT_NEAR(c.p(0.01), 52.8, 1e-12);
    // p = Es0 b y (1 - ln(y / y1) / (1 + ln 37.5)).
    const double a = 1.0 / (1.0 + std::log(37.5));
    EXPECT_NEAR(c.p(0.3), 5280.0 * 0.3 * (1.0 - a * std::log(12.5)), 1e-9);
    EXPECT_NEAR(c.p(0.3), 718.8487858983895, 1e-8);
    // The plateau takes ln 37.5 as 3.624: a little above the curve's end.
    const double plateau = 0.0375 * (1.0 - a * 3.624) * 24.0 * 24.0 * 220.0;
    EXPECT_NEAR(c.pmax, pmax, 1e-9);
    EXPECT_NEAR(plateau, pmax, 1e-9);
    EXPECT_EQ(c.Pu(), c.pmax);
    EXPECT_EQ(c.p(0.9), c.pmax);
    EXPECT_EQ(c.p(50.0), c.pmax);
}

TEST(Piedmont_Curve, ModulusOfEachFieldTest) {
    struct Case {
        int32_t test;
        double value;  // psi, or blows/ft
        double Es0;    // pci
    };
    // SPT 22 N60; CPT 0.118 qc (kPa) in pci, i.e. 0.8136 qc (psi); DMT 0.076 Edmt; PMT 0.235 Epmt.
    for (const Case& k : {Case{Piedmont_SPT, 10.0, 220.0}, Case{Piedmont_CPT, 1000.0, 813.581360593824},
                          Case{Piedmont_DMT, 2000.0, 152.0}, Case{Piedmont_PMT, 3000.0, 705.0}, Case{5, 3000.0, 705.0}}) {
        EXPECT_NEAR(Piedmont_Es0(k.test, k.value, Units_US), k.Es0, 1e-9) << k.test;
        // SI: the value in kPa (blows/0.3 m), Es0 in kN/m3.
        const double v_si = k.test == Piedmont_SPT ? k.value : k.value * test::kPa_Per_Psi;
        EXPECT_NEAR(Piedmont_Es0(k.test, v_si, Units_SI) / test::kN_m3_Per_Pci, k.Es0, 1e-6 * k.Es0) << k.test;
    }
}

class Piedmont : public test::Model_Curve_Fixture {
protected:
    void Setup_Run(int32_t units, int32_t test_type = 1) {
        Restart(units);
        const bool us = units == 1;
        const double f = us ? 1.0 : test::M_Per_In;
        const double s = us ? 1.0 : test::kPa_Per_Psi;
        Set_Pile(24.0 * f, 600.0 * f);
        Set_Layers({{10, 0.0, 600.0 * f}});
        auto& sp = Soil_Property_Profile;
        for (int j = 1; j <= 2; ++j) {
            sp.i_Field_Test_Type(j) = test_type;
            sp.SPT_N_Profile(j) = 10.0;
            sp.qc_Profile(j) = 1000.0 * s;
            sp.Edmt_Profile(j) = 2000.0 * s;
            sp.Epmt_Profile(j) = 3000.0 * s;
        }
    }
    static std::vector<double> p_US(const std::vector<double>& y) { return P_At(Compute_PY_Piedmont, 1, 120.0, y); }
};

TEST_F(Piedmont, SptCurveByHand) {
    Setup_Run(1);
    const auto p = p_US({0.01, 0.024, 0.3, 0.9 - 1e-12, 0.9, 5.0});
    EXPECT_NEAR(p[0], 52.8, 1e-9);
    EXPECT_NEAR(p[1], 126.72, 1e-9);
    EXPECT_NEAR(p[2], 718.8487858983895, 1e-8);
    EXPECT_NEAR(p[3], 1027.6058943044818, 1e-8);
    EXPECT_NEAR(p[4], pmax, 1e-8);
    EXPECT_NEAR(p[5], pmax, 1e-8);
    // Both sides of y1 meet.
    EXPECT_NEAR(p_US({0.024 * (1 + 1e-12)})[0], 126.72, 1e-6);
    // The printed curve: the second point at y1, the last two on the plateau.
    Set_Output_Depths({120.0});
    Compute_PY_Piedmont(1);
    const auto pts = Printed_Curve();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[1].first, 0.024, 1e-12);
    EXPECT_NEAR(pts[1].second, 126.72, 1e-5);
    EXPECT_NEAR(pts[15].first, 0.9, 1e-12);
    EXPECT_NEAR(pts[16].first, 0.945, 1e-12);
    EXPECT_NEAR(pts[16].second, pmax, 1e-4);
    EXPECT_NEAR(Report_Value("Initial p-y Modulus from Field Tests"), 220.0, 1e-12);
    EXPECT_NE(Report_Line("Initial p-y Modulus from Field Tests").find("220.000 psi/in"), std::string::npos);
    EXPECT_EQ(Error_Code(), 0);
}

TEST_F(Piedmont, ModulusOfEachFieldTest) {
    struct Case {
        int32_t type;
        double Es0;  // pci
    };
    // CPT 0.118 qc (kPa) in pci, i.e. 0.8136 qc (psi); DMT 0.076 Edmt; PMT 0.235 Epmt, codes 4 and 5 alike.
    for (const Case& c : {Case{1, 220.0}, Case{2, 813.581360593824}, Case{3, 152.0}, Case{4, 705.0}, Case{5, 705.0}}) {
        Setup_Run(1, c.type);
        EXPECT_NEAR(p_US({0.01})[0], c.Es0 * 24.0 * 0.01, 1e-9) << c.type;
        Setup_Run(2, c.type);
        const double p_si = P_At(Compute_PY_Piedmont, 1, 120.0 * test::M_Per_In, 0.01 * test::M_Per_In);
        EXPECT_NEAR(p_si / test::kN_m_Per_Lb_in, c.Es0 * 24.0 * 0.01, 1e-6 * c.Es0) << c.type;
    }
}

TEST_F(Piedmont, MonotoneFromTheOriginAndCapped) {
    Setup_Run(1);
    Expect_Monotone_Capped(p_US(Deflections(2.0)), pmax, 0.02);
}

TEST_F(Piedmont, DeflectionWithTheSoilGivesTheInitialSlope) {
    Setup_Run(1);
    Run_Options.ib_UseSoilMovementAll = True_Value;
    Set_Nodes({120.0}, {0.5});
    Soil_Movement_Data.Node_Soil_Movement(1) = 0.5;
    Pile_Node_Data.WNode(1) = 3.0;
    Compute_PY_Piedmont(1);
    EXPECT_NEAR(Pile_Node_Data.EsNode(1), 5280.0, 1e-9);
    EXPECT_EQ(Pile_Node_Data.WNode(1), 3.0);
}

TEST_F(Piedmont, SameAnswerInSIUnits) {
    Setup_Run(1);
    const std::vector<double> y{0.01, 0.3, 2.0};
    const auto p_us = p_US(y);
    Setup_Run(2);
    for (std::size_t k = 0; k < y.size(); ++k)
        EXPECT_NEAR(P_At(Compute_PY_Piedmont, 1, 120.0 * test::M_Per_In, y[k] * test::M_Per_In) / test::kN_m_Per_Lb_in,
                    p_us[k], 1e-6 * p_us[k]);
}

}  // namespace
}  // namespace torvi
