// Elastic subgrade p-y curves: p = k b y, k on the straight line through the
// layer's two points.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/elastic_subgrade.hpp"
#include "soil/py/py_fixture.hpp"
#include "soil/py_models.hpp"

namespace torvi {
namespace {

// The inputs are k and the width b, so the slope is 150 x 30 = 4500 and p(0.4) = 4500 x 0.4 =
// 1800. With no plateau to reach, the deflection of 12 in still lies on the same line, and the
// limit has to be infinite rather than a large number.
TEST(Elastic_Subgrade_Curve, StraightLineWithoutLimit) {
    // k = 150 pci, b = 30 in: 4500 lb/in2 at every deflection.
    const Elastic_Subgrade_Curve c = Elastic_Subgrade_Curve_At({150.0, 30.0});
    EXPECT_EQ(c.p(0.0), 0.0);
    EXPECT_DOUBLE_EQ(c.p(0.4), 1800.0);
    EXPECT_DOUBLE_EQ(c.p(12.0), 54000.0);
    EXPECT_DOUBLE_EQ(c.Initial_Modulus(), 4500.0);
    EXPECT_TRUE(std::isinf(c.Pu()));
    EXPECT_TRUE(std::isinf(c.Small_Deflection()));  // every deflection takes the one modulus
}

// Layer 1 with its ground surface below the pile head, so that depth from the head and depth below
// ground differ by 120 in. The modulus at depth x is k = 100 + 200 (x - 120) / 360 pci, which
// gives 200 pci at 300 in.
class Elastic_Subgrade : public test::PY_Fixture {
protected:
    void SetUp() override {
        PY_Fixture::SetUp();
        Set_Pile(24.0, 480.0);
        // k from 100 pci at 120 in to 300 pci at 480 in, ground 120 in below the head.
        Set_Layers({{13, 120.0, 480.0}});
        Soil_Property_Profile.Elastic_k_Profile(1) = 100.0;
        Soil_Property_Profile.Elastic_k_Profile(2) = 300.0;
    }
};

TEST_F(Elastic_Subgrade, SecantModulusIsKTimesWidthAtAnyDeflection) {
    // Two nodes share the depth of 300 in with deflections 0 and 3 in, so a modulus that depended
    // on deflection would show as a difference between them. The other nodes bring in a negative
    // deflection and one close to zero.
    Set_Nodes({120.0, 300.0, 300.0, 480.0, 540.0}, {0.0, 0.0, 3.0, -0.2, 1e-20});
    Compute_PY_Elastic_Subgrade(1);
    const auto& es = Pile_Node_Data.EsNode;
    EXPECT_DOUBLE_EQ(es(1), 100.0 * 24.0);
    EXPECT_DOUBLE_EQ(es(2), 200.0 * 24.0);  // zero deflection: no small-deflection branch
    EXPECT_DOUBLE_EQ(es(3), 200.0 * 24.0);
    EXPECT_DOUBLE_EQ(es(4), 300.0 * 24.0);
    // At 540 in, 60 in past the lower point, k = 100 + 200 x 420 / 360 = 333.33 pci; holding the
    // bottom value would give 300.
    EXPECT_DOUBLE_EQ(es(5), 333.33333333333333 * 24.0);  // the line goes on below its points
}

TEST_F(Elastic_Subgrade, MultipliersAndLoadTerm) {
    auto& t = PY_Multiplier_Table;
    Run_Options.ib_UsePYModifiers = True_Value;
    t.Num_PY_Multipliers = 2;
    t.X_PY_Multiplier(1) = 0.0, t.X_PY_Multiplier(2) = 480.0;
    // Both rows hold the same pair of multipliers, so interpolation by depth returns 0.6 and 1.5
    // at the node whatever its position.
    t.PMult_Table(1) = t.PMult_Table(2) = 0.6;
    t.YMult_Table(1) = t.YMult_Table(2) = 1.5;
    Run_Options.ib_UseSoilMovementOne = True_Value;
    Set_Nodes({300.0}, {0.4});
    Soil_Movement_Data.Node_Soil_Movement(1) = 0.1;
    Compute_PY_Elastic_Subgrade(1);
    // The y-multiplier stretches deflections, so it divides the modulus: 0.6 x 4800 / 1.5 = 1920
    // lb/in2. The load term is that modulus times the soil movement, 192 lb/in, and the pile
    // deflection of 0.4 in does not enter it.
    EXPECT_DOUBLE_EQ(Pile_Node_Data.EsNode(1), 0.6 * 200.0 * 24.0 / 1.5);
    EXPECT_DOUBLE_EQ(Pile_Node_Data.WNode(1), 0.1 * 0.6 * 200.0 * 24.0 / 1.5);
}

TEST_F(Elastic_Subgrade, ReportCurveEndsAtAFifthOfTheWidth) {
    // No node lies at 300 in, so the reported curve must come from the output depth itself.
    Set_Nodes({0.0, 480.0});
    Set_Output_Depths({300.0});
    Compute_PY_Elastic_Subgrade(1);
    const std::string r = Report();
    auto value_line = [](const std::string& text, const std::string& value) {
        // Labels must not exceed 55 characters, since the unsigned subtraction would wrap round.
        return text + std::string(55 - text.size(), ' ') + "= " + value + "\n";
    };
    EXPECT_EQ(r.substr(0, 34), "\n\np-y Curve for Elastic Subgrade\n\n");
    EXPECT_NE(r.find(value_line("Soil Layer Number", "         1")), std::string::npos);
    EXPECT_NE(r.find(value_line("Depth of top of Layer 1 below pile head", "      10.000 ft")), std::string::npos);
    EXPECT_NE(r.find(value_line("Depth of p-y curve below pile head", "      25.000 ft")), std::string::npos);
    EXPECT_NE(r.find(value_line("Depth of p-y curve below ground surface", "      15.000 ft")), std::string::npos);
    EXPECT_NE(r.find(value_line("Elastic subgrade modulus", "     200.000 pci")), std::string::npos);
    EXPECT_NE(r.find(value_line("p-multiplier", "     1.00000")), std::string::npos);
    // Last point: y = 0.2 b = 4.8 in, p = 200 x 24 x 4.8.
    EXPECT_NE(r.find("       4.80000       23040.00000\n"), std::string::npos);
    const auto plot = test::Lines_Of(Plot());
    // One heading line and 17 points; 16 equal steps to 4.8 in are 0.3 in each, so plot[2], the
    // second point, has p = 4800 x 0.3 = 1440 lb/in.
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(104), "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1");
    EXPECT_EQ(plot[2].substr(0, 30), "  3.0000000E-01  1.4400000E+03");
    EXPECT_EQ(plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for elastic subgrade");
}

}  // namespace
}  // namespace torvi
