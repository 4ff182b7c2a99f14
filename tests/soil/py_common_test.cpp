// What the p-y models share: the multipliers, the relative deflection with
// soil movement, the load term, the curve table and its plot records.
#include "soil/py_common.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "input/read_input_data.hpp"

#include "soil/py/py_fixture.hpp"

namespace torvi {
namespace {

class PY_Common : public test::PY_Fixture {};

TEST_F(PY_Common, MultipliersByDepth) {
    auto& t = PY_Multiplier_Table;
    t.Num_PY_Multipliers = 4;
    const double x[] = {120.0, 240.0, 240.0, 360.0};
    const double p[] = {0.5, 0.7, 0.2, 0.4};
    for (int k = 1; k <= 4; ++k) t.X_PY_Multiplier(k) = x[k - 1], t.PMult_Table(k) = p[k - 1], t.YMult_Table(k) = 2 * p[k - 1];
    // Off: 1.0 everywhere.
    EXPECT_EQ(fn_PMult_at_Depth_X(180.0), 1.0);
    Run_Options.ib_UsePYModifiers = True_Value;
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(180.0), 0.6);
    EXPECT_DOUBLE_EQ(fn_YMult_at_Depth_X(180.0), 1.2);
    EXPECT_EQ(fn_PMult_at_Depth_X(100.0), 1.0);  // above the first row
    EXPECT_EQ(fn_PMult_at_Depth_X(400.0), 1.0);  // below the last row
    EXPECT_EQ(fn_PMult_at_Depth_X(120.0), 0.5);
    EXPECT_EQ(fn_PMult_at_Depth_X(240.0), 0.2);  // a step takes the lower row
    EXPECT_EQ(fn_PMult_at_Depth_X(360.0), 0.4);
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(300.0), 0.3);
}

TEST_F(PY_Common, SoilMovementCountsOnlyWithItsOption) {
    Set_Nodes({60.0}, {0.5});
    Soil_Movement_Data.Node_Soil_Movement(1) = 0.2;
    // Movement left in the array from elsewhere is not subtracted without the option.
    EXPECT_DOUBLE_EQ(PY_Relative_Deflection(1, 2.0, true), 0.25);
    Run_Options.ib_UseSoilMovementOne = True_Value;
    EXPECT_DOUBLE_EQ(PY_Relative_Deflection(1, 2.0, true), 0.15);
    EXPECT_DOUBLE_EQ(PY_Relative_Deflection(1, 2.0, false), 0.25);
    // Deflection equal to the movement: zero relative deflection.
    Soil_Movement_Data.Node_Soil_Movement(1) = 0.5;
    EXPECT_EQ(PY_Relative_Deflection(1, 1.0, true), 0.0);

    // The load term: movement times modulus (no distributed load here).
    Pile_Node_Data.EsNode(1) = 300.0;
    Pile_Node_Data.WNode(1) = 7.0;
    Store_PY_Load_Term(1);
    EXPECT_DOUBLE_EQ(Pile_Node_Data.WNode(1), 150.0);
    Run_Options.ib_UseSoilMovementOne = False_Value;
    Pile_Node_Data.WNode(1) = 7.0;
    Store_PY_Load_Term(1);
    EXPECT_EQ(Pile_Node_Data.WNode(1), 7.0);
}

TEST_F(PY_Common, TableValueFields) {
    struct Case {
        double v;
        const char* field;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0.0, "     0.00000"},      {5e-13, "     0.00000"},   {0.001, "  0.00100000"},
        {0.0011, "     0.00110"},   {1e-5, "  0.00001000"},    {5e-6, " 5.00000E-06"},
        {100000.0, "     100000."}, {-12.5, "   -12.50000"},   {123456789.0, " 1.23457E+08"},
        {nan, "Not-a-Number"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format_PY_Table_Value(c.v, '.'), c.field) << c.v;
}

TEST_F(PY_Common, TableHeadingRowsAndPlotRecords) {
    Set_Output_Depths({60.0});
    const PY_Plot_Labels labels{"Line 7:  Test curve depth (in), no. p-y points on curve no. ",
                                "Line 7:  Test curve depth (m), no. p-y points on curve no. ", "test model"};
    PY_Curve_Values y{}, p{};
    for (int j = 0; j < NumPYCurvePoints; ++j) y[static_cast<std::size_t>(j)] = 0.1 * j, p[static_cast<std::size_t>(j)] = 10.0 * j;
    Write_PY_Curve(1, labels, y, p);
    const auto report = test::Lines_Of(Report());
    ASSERT_EQ(report.size(), 3u + 17u);
    EXPECT_EQ(report[0], "");
    EXPECT_EQ(report[1], "   y, inches         p, lbs/in");
    EXPECT_EQ(report[2], "---------------   ---------------");
    EXPECT_EQ(report[3], "       0.00000           0.00000");
    EXPECT_EQ(report[4], "       0.10000          10.00000");
    const auto plot = test::Lines_Of(Plot());
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], "  6.0000000E+01   17" + std::string(84, ' ') + std::string(labels.line7_uscs) + "1");
    EXPECT_EQ(plot[2], "  1.0000000E-01  1.0000000E+01" + std::string(74, ' ') + "Line 8(2): y(in), p(lb/in), for test model");

    Unit_Stream(Unit::Report).Open_Memory();
    Unit_Stream(Unit::Plot).Open_Memory();
    Use_Units(2);
    Write_PY_Line8(3, 1.0, 2.0, labels);
    Write_PY_Table_Heading(2);
    Write_PY_Table_Heading(0);
    EXPECT_NE(Plot().find("Line 8(3): y(m),  p(kN/m),  for test model"), std::string::npos);
    EXPECT_EQ(Report(), "\n   y, meters          p, kN/m\n---------------   ---------------\n"
                        "---------------   ---------------\n");
}

TEST_F(PY_Common, DeflectionAtAnOutputDepthIsInterpolatedFromTheNodes) {
    Set_Nodes({0.0, 12.0, 24.0}, {1.0, 0.5, -0.5});
    EXPECT_EQ(PY_Signed_Deflection(2, 99.0), 0.5);  // solve mode: the node's own
    PY_Output_Depth_Data.i_PrintPYCurves = 1;
    EXPECT_DOUBLE_EQ(PY_Signed_Deflection(1, 18.0), 0.0);
    EXPECT_DOUBLE_EQ(PY_Signed_Deflection(1, 3.0), 0.875);
    EXPECT_EQ(PY_Signed_Deflection(1, -5.0), 1.0);
}

// A warning on a soil value names the values typed outside its range, on
// the property lines they stand on, not the value of the node that raised
// it: a node's value is interpolated between the layer's two points, a value
// nobody typed. Layer 2 of three (profile points 3 and 4) is warned of here;
// its property lines are 35 and 36, its depth line 34.
TEST_F(PY_Common, ValueWarningsNameTheValuesTypedAndTheirLines) {
    struct Case {
        const char* name;
        double cu[6];  // kPa at the points of the three layers
        double node;   // the cohesion of the node that raises the warning
        std::string source;
    };
    const Case cases[] = {
        {"the bottom typed beyond, the node between",
         {50, 60, 100, 1500, 50, 60},
         396.0,
         "soil layer 2, a cohesion of 1500 kPa at its bottom (SOIL LAYERS line 36)"},
        {"both ends beyond",
         {50, 60, 1400, 1500, 50, 60},
         1450.0,
         "soil layer 2, a cohesion of 1400 kPa at its top (SOIL LAYERS line 35) and of 1500 kPa at its bottom "
         "(line 36)"},
        // On an interface a node may take the value of the layer beside it.
        {"the layer below's top",
         {50, 60, 100, 200, 900, 60},
         900.0,
         "soil layer 3, a cohesion of 900 kPa at its top (SOIL LAYERS line 38)"},
        // An interpolation that rounds past a limit its ends only reach.
        {"no value typed beyond",
         {50, 60, 100, 383, 50, 60},
         383.5,
         "soil layer 2 (SOIL LAYERS line 34), a cohesion of 383.5 kPa"},
    };
    Use_Units(Units_SI);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        auto& marks = Line_Marks();
        marks = Input_Line_Marks{};
        marks.layer_depths[2] = 34;
        const int lines[] = {31, 32, 35, 36, 38, 39};
        for (int p = 1; p <= 6; ++p) {
            marks.soil_property[static_cast<std::size_t>(p)] = lines[p - 1];
            Soil_Property_Profile.Cu_Profile(p) = c.cu[p - 1];
        }
        Soil_Property_Profile.Num_Profile_Points = 6;
        Warn_Of_Cohesion_Above(3054, 2, c.node, 383.04);
        Warn_Of_Cohesion_Above(3054, 2, 0.5 * c.node + 200.0, 383.04);  // counted, its source not kept
        EXPECT_EQ(First_Warning_Source(3054), c.source);
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(3054), 2);
    }

    // US customary: a cohesion typed in psf is held in psi and named as typed;
    // a node on an interface, where the cohesion is the layers' shared one,
    // raises nothing.
    Reset_All_Records();
    Use_Units(Units_US);
    Soil_Property_Profile.Num_Profile_Points = 2;
    Soil_Property_Profile.Cu_Profile(1) = 1000.0 / Sq_In_Per_Sq_Ft;
    Soil_Property_Profile.Cu_Profile(2) = 2000.0 / Sq_In_Per_Sq_Ft;
    Line_Marks() = Input_Line_Marks{};
    PY_Work_Data.b_AtInterface = True_Value;
    Warn_Of_Cohesion_Above(3041, 1, 1300.0 / Sq_In_Per_Sq_Ft, 1250.0 / Sq_In_Per_Sq_Ft);
    EXPECT_EQ(Warning_Register.i_Warning_Occurrences(3041), 0);
    PY_Work_Data.b_AtInterface = False_Value;
    Warn_Of_Cohesion_Above(3041, 1, 1300.0 / Sq_In_Per_Sq_Ft, 1250.0 / Sq_In_Per_Sq_Ft);
    EXPECT_EQ(First_Warning_Source(3041), "soil layer 1, a cohesion of 2000 psf at its bottom");
}

}  // namespace
}  // namespace torvi
