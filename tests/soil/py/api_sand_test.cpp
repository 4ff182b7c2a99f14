// API sand: p = A pu tanh(k z y / (A pu)) against values worked by hand from
// the published C1, C2, C3 form, the default k, the input checks, the report.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/layered_soil_fixture.hpp"
#include "soil/py_models.hpp"
#include "soil/sand_factors.hpp"

namespace torvi {
namespace {

constexpr double Pi = 3.141592653589793;

class API_Sand : public test::Layered_Soil_Fixture {
protected:
    // b = 24 in, phi = 35 deg, gamma' = 0.0376 pci, k = 90 pci.
    void SetUp() override {
        Layered_Soil_Fixture::SetUp();
        Set_Pile(24.0, 600.0);
        Uniform_Layer(6, 600.0, 0.0376, 35.0, 0.0, 0.0, 90.0);
    }
    // A report line: the text, "= " from column 56, the value field, the unit.
    static std::string Value_Line(const std::string& text, const std::string& field, const std::string& unit = "") {
        return Fit_Text(text, 55) + "= " + field + (unit.empty() ? "" : " " + unit);
    }
};

TEST_F(API_Sand, PointOnTheCurveWorkedByHand) {
    // z = 120 in: C1 = 2.97045, C2 = 3.41918, C3 = 53.7935, pus = 1978.58 lb/in,
    // pud = 5825.19 lb/in, A = 0.9, p(0.5 in) = 1772.46 lb/in.
    const auto p = Curve_At(Compute_PY_API_Sand, 120.0, {0.5});
    EXPECT_NEAR(p[0], 1772.46, 0.01);
    EXPECT_EQ(Error_Code(), 0);

    // Near the surface the static factor A = 3 - 0.8 z/b takes over from 0.9:
    // at z = 24 in, pu = 138.384 lb/in, A = 2.2 static and 0.9 cyclic.
    EXPECT_NEAR(Curve_At(Compute_PY_API_Sand, 24.0, {0.3})[0], 295.940, 0.001);
    Run_Options.ib_LoadingCyclic = True_Value;
    EXPECT_NEAR(Curve_At(Compute_PY_API_Sand, 24.0, {0.3})[0], 124.538, 0.001);

    // Large deflections approach A pu; tiny ones the initial modulus k z.
    Run_Options.ib_LoadingCyclic = False_Value;
    const auto far = Curve_At(Compute_PY_API_Sand, 120.0, {50.0, 1e-15});
    EXPECT_NEAR(far[0], 0.9 * 1978.5755, 0.01);
    EXPECT_DOUBLE_EQ(Pile_Node_Data.EsNode(2), 90.0 * 120.0);
}

TEST_F(API_Sand, ReportBlockCarriesTheCoefficients) {
    Set_Nodes({120.0});
    Set_Output_Depths({120.0});
    Compute_PY_API_Sand(1);
    const auto lines = Report_Lines();
    EXPECT_TRUE(Has_Line(lines, "p-y Curve Computed Using API Sand Criteria for Static Loading"));
    EXPECT_TRUE(Has_Line(lines, Value_Line("C1", "     2.97045")));
    EXPECT_TRUE(Has_Line(lines, Value_Line("C2", "     3.41918")));
    EXPECT_TRUE(Has_Line(lines, Value_Line("C3", "    53.79345")));
    EXPECT_TRUE(Has_Line(lines, Value_Line("Pus", "    1978.576", "lb/in")));
    EXPECT_TRUE(Has_Line(lines, Value_Line("Pud", "    5825.185", "lb/in")));
    EXPECT_TRUE(Has_Line(lines, Value_Line("Equiv. depth of p-y curve below ground surface", "      10.000", "ft")));
    EXPECT_TRUE(Has_Line(lines, "This p-y curve is computed using the equivalent depth."));
    // 17 points to pi A pu / (k z); the last one within 0.4 % of A pu.
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 18u);
    const double y17 = Pi * 0.9 * 1978.5755 / (90.0 * 120.0);
    EXPECT_NEAR(std::stod(plot[17].substr(0, 15)), y17, 1e-6);
    EXPECT_NEAR(std::stod(plot[17].substr(15, 15)), 0.9 * 1978.5755 * std::tanh(Pi), 0.01);
    EXPECT_EQ(Report().find("default value of k"), std::string::npos);
}

TEST_F(API_Sand, SameAnswerInSIUnits) {
    const double us = Curve_At(Compute_PY_API_Sand, 120.0, {0.5})[0];
    Restart(2);
    Set_Pile(0.6096, 15.24);
    // 0.0376 pci and 90 pci in kN/m3; depths and deflections in metres.
    Uniform_Layer(6, 15.24, 0.0376 * test::Pci_To_kN_m3, 35.0, 0.0, 0.0, 90.0 * test::Pci_To_kN_m3);
    const double si = Curve_At(Compute_PY_API_Sand, 3.048, {0.0127})[0];
    EXPECT_NEAR(si, us * test::Lb_in_To_kN_m, 1e-9 * si);
}

TEST_F(API_Sand, DefaultModulusWhenTheLayerGivesNone) {
    // phi = 35 deg below the water table (gamma' not above 0.045 pci): k = 85.6162 pci.
    Set_k(1, -5.0, 30.0);
    EXPECT_NEAR(Curve_At(Compute_PY_API_Sand, 120.0, {0.5})[0], 1769.637, 0.001);
    EXPECT_EQ(Soil_Layer_Data.Subgrade_k_Top(1), 0.0);  // a negative entry becomes 0
    EXPECT_EQ(Soil_Layer_Data.Subgrade_k_Bottom(1), 0.0);
    Set_Output_Depths({120.0});
    Compute_PY_API_Sand(1);
    EXPECT_NE(Report().find("The above p-y curve was computed using the internal default value of k."),
              std::string::npos);

    // A positive top and a zero bottom: k falls to 0 at the bottom, which takes
    // the default there without the note.
    Restart(1);
    Set_Pile(24.0, 600.0);
    Uniform_Layer(6, 600.0, 0.0376, 35.0, 0.0, 0.0, 90.0);
    Set_k(1, 90.0, 0.0);
    Pile_Node_Data.PileIncrement = 6.0;  // the pile tip lies on the deepest soil point
    Set_Output_Depths({600.0});
    Compute_PY_API_Sand(1);
    EXPECT_TRUE(Has_Line(Report_Lines(), Value_Line("k_py", "      85.616", "pci")));
    EXPECT_EQ(Report().find("default value of k"), std::string::npos);
}

TEST_F(API_Sand, DefaultModulusTableJoinsAndLimits) {
    const double deg = Pi / 180.0;
    auto k = [&](double phi_d, double gamma, int32_t units) { return fn_Default_k_Sand(phi_d * deg, gamma, units); };
    // The straight part below 27.6423 deg ends on the polynomials; above 45 deg
    // the constants are the polynomials' values at 45 deg.
    EXPECT_NEAR(k(27.6423 - 1e-9, 0.03, 1), k(27.6423, 0.03, 1), 1e-6);
    EXPECT_NEAR(k(27.6423 - 1e-9, 0.06, 1), k(27.6423, 0.06, 1), 1e-6);
    EXPECT_NEAR(k(45.0, 0.03, 1), k(46.0, 0.03, 1), 1e-9);
    EXPECT_NEAR(k(45.0, 0.06, 1), k(46.0, 0.06, 1), 1e-9);
    EXPECT_NEAR(k(13.82115, 0.03, 1), 10.206825192482938 / 2.0, 1e-9);
    // 0.045 pci exactly is below the water table; SI in kN/m3.
    EXPECT_EQ(k(35.0, 0.045, 1), k(35.0, 0.03, 1));
    EXPECT_GT(k(35.0, 0.0451, 1), k(35.0, 0.045, 1));
    EXPECT_NEAR(k(35.0, 10.0, 2), 85.61622 * 271.4471378, 1e-6);
    EXPECT_NEAR(k(50.0, 13.0, 2), 107143.7141024514, 1e-9);
    // No default without a unit system; generic units are runtime error 13.
    EXPECT_EQ(k(35.0, 0.03, 0), 0.0);
    EXPECT_EQ(Error_Code(), 0);
    EXPECT_EQ(k(35.0, 0.03, 3), 0.0);
    EXPECT_EQ(Error_Code(), 213);
    EXPECT_NE(Messages().find("**** Runtime Error No. 13 ****"), std::string::npos);
    EXPECT_NE(Report().find("compute default values of subgrade modulus in generic units."), std::string::npos);
}

TEST_F(API_Sand, InputChecks) {
    // A zero friction angle at the layer's first index is accepted.
    Set_Phi(1, 0.0, 35.0);
    Curve_At(Compute_PY_API_Sand, 0.0, {0.1});
    EXPECT_EQ(Error_Code(), 0);
    // From the second index on it is input error 1.
    Set_Phi(1, 0.0, 0.0);
    Curve_At(Compute_PY_API_Sand, 60.0, {0.1, 0.1});
    EXPECT_EQ(Error_Code(), 101);
    EXPECT_NE(Messages().find("curve using the API sand criteria for layer 1."), std::string::npos);

    // Warning 303 at every evaluation outside 20..48 degrees; none at 20.
    Run_Status.i_Error_Code = 0;
    const int32_t before = Warnings(303);
    Set_Phi(1, 19.0, 19.0);
    Curve_At(Compute_PY_API_Sand, 60.0, {0.1, 0.2});
    EXPECT_EQ(Warnings(303), before + 2);
    Set_Phi(1, 20.0, 20.0);
    Curve_At(Compute_PY_API_Sand, 60.0, {0.1});
    EXPECT_EQ(Warnings(303), before + 2);

    // A slope steeper than the friction angle: input error 2.
    Pile_Geometry_Data.GroundSlope = Pile_Geometry_Data.EffectiveSlope = 25.0 * Pi / 180.0;
    Curve_At(Compute_PY_API_Sand, 60.0, {0.1});
    EXPECT_EQ(Error_Code(), 102);
    EXPECT_NE(Report().find("In this case, for layer 1 the ground slope angle is 25.00 degrees"), std::string::npos);
}

TEST_F(API_Sand, NothingAtTheGroundSurface) {
    const auto p = Curve_At(Compute_PY_API_Sand, 0.0, {0.5, 0.0});
    EXPECT_EQ(p[0], 0.0);
    EXPECT_EQ(Pile_Node_Data.EsNode(1), 0.0);
    EXPECT_EQ(Pile_Node_Data.EsNode(2), 0.0);  // the limiting modulus k z = 0
    // Report points at k z = 0 are 0.05 in apart.
    Set_Output_Depths({0.0});
    Compute_PY_API_Sand(1);
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_NEAR(std::stod(plot[17].substr(0, 15)), 0.8, 1e-12);
}

}  // namespace
}  // namespace torvi
