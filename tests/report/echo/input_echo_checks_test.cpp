// The cross-checks the input echo makes on the tip shear curve, the p-y output
// depths, the p-multiplier depths and the number of load cycles.
#include <gtest/gtest.h>

#include <vector>

#include "engine/model/input_line_marks.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/input_echo.hpp"

namespace torvi {
namespace {

class Echo_Checks : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Run_Files.Decimal_Mode = "POINT";
        Run_Options.IUNITS = 1;
        Set_Unit_Labels(1);
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
        // A one-section pile in a soil profile reaching 100 ft: the closing
        // checks of the echo pass.
        Pile_Property_Table.NumPropPoints = 2;
        Pile_Property_Table.WidthPropPoint(1) = Pile_Property_Table.WidthPropPoint(2) = 24.0;
        Soil_Layer_Data.i_Number_of_Layers = 1;
        Soil_Layer_Data.XLayerBottom(1) = 100.0;
        Soil_Property_Profile.Num_Gamma_Profile_Points = 2;
        Soil_Property_Profile.Gamma_Profile(1) = Soil_Property_Profile.Gamma_Profile(2) = 110.0;
    }
    void TearDown() override { Close_Run_Units(); }
    // The report from the first error block on: the chapters before it are
    // the echo's own and are tested with the chapters.
    static std::string Report() {
        const std::string& r = Unit_Stream(Unit::Report).Memory_Text();
        std::size_t at = r.find("**** Input Data Error");
        if (at == std::string::npos) at = r.find("\n\nTorvi ended prematurely");
        return at == std::string::npos ? std::string() : r.substr(at);
    }
    // The runtime message file with the list of the run's files taken out
    // (it stands right after the first line and its empty line).
    static std::string Messages() {
        const std::string& m = Unit_Stream(Unit::Messages).Memory_Text();
        const std::string list_end = "Name of runtime message file:\n\n\n";
        const std::size_t from = std::string(Begun).size();
        const std::size_t to = m.find(list_end);
        if (m.compare(from, 38, "File Path and Names Used for Analysis:") != 0 || to == std::string::npos) return m;
        return m.substr(0, from) + m.substr(to + list_end.size());
    }
    static void Tip_Curve(const std::vector<std::pair<double, double>>& points) {
        auto& t = Tip_Shear_Data;
        t.Num_Tip_Shear_Points = static_cast<int32_t>(points.size());
        for (int i = 1; i <= t.Num_Tip_Shear_Points; ++i) {
            t.Tip_Shear_Displacement(i) = points[static_cast<std::size_t>(i - 1)].first;
            t.Tip_Shear_Force(i) = points[static_cast<std::size_t>(i - 1)].second;
        }
    }
    static void Output_Depths(const std::vector<double>& depths) {
        auto& p = PY_Output_Depth_Data;
        p.i_PrintPYCurves = 1;
        p.Num_PY_Output_Depths = static_cast<int32_t>(depths.size());
        for (int k = 1; k <= p.Num_PY_Output_Depths; ++k)
            p.PY_Output_Depths(k).Depth = depths[static_cast<std::size_t>(k - 1)];
    }
    static constexpr const char* Begun = "Output of input data begun\n\n";
    static constexpr const char* Completed = "Output of input data completed\n\n";
};

TEST_F(Echo_Checks, CleanInputPassesAndStoresPi) {
    Run_Options.ib_UseTipShear = True_Value;
    Tip_Curve({{0, 0}, {0.1, 50}, {0.2, 40}});  // forces may decrease
    EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 0);
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Engine_Globals.PI, 3.141592653589793);
    EXPECT_EQ(Messages(), std::string(Begun) + Completed);
    EXPECT_EQ(Report(), "");  // no error block, no premature end
}

TEST_F(Echo_Checks, TipShearCurveMustStartAtZeroAndIncrease) {
    struct Case {
        std::vector<std::pair<double, double>> points;
        int bad_point;  // 0: passes
    };
    const Case cases[] = {
        {{{0, 0}, {0.5, 10}, {0.5, 12}}, 3},
        {{{0.1, 0}, {0.5, 10}}, 1},
        {{{0, 0}, {0.5, 10}, {0.4, 12}, {0.3, 1}}, 3},
        {{{0, 0}}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Run_Options.ib_UseTipShear = True_Value;
        Tip_Curve(c.points);
        Write_Input_Echo();
        if (c.bad_point == 0) {
            EXPECT_EQ(Run_Status.i_Error_Code, 0);
            continue;
        }
        EXPECT_EQ(Run_Status.i_Error_Code, 150);
        const std::string block =
            "**** Input Data Error No. 50 ****\n\n"
            "Problem:   The input data for shear resistance at the pile tip appears to be in\n"
            "           error at point " +
            std::to_string(c.bad_point) +
            ".\n\nSolution:  Check that the first point is (0,0) and that the x-values sucessively\n"
            "           increase in deflection and magnitude.\n";
        EXPECT_EQ(Report(), block + "\n\nTorvi ended prematurely due to input error number INP00050\n");
        // The echo goes on to its end after a chapter's own error, and says so.
        EXPECT_EQ(Messages(), std::string(Begun) + block + Completed);
    }
    // Without "UseTipShear YES" the curve is not examined.
    SetUp();
    Tip_Curve({{1, 0}});
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Echo_Checks, OutputDepthsMustLieBetweenGroundAndTip) {
    Pile_Geometry_Data.PileLength = 40.0;
    Pile_Property_Table.XGroundSurface = 2.0;
    Soil_Property_Profile.X_Gamma_Profile(1) = 2.0;
    Output_Depths({2.0, 40.0, 10.0});
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(PY_Output_Depth_Data.Num_PY_Output_Depths, 3);
    EXPECT_EQ(PY_Output_Depth_Data.i_PrintPYCurves, 1);

    SetUp();
    Pile_Geometry_Data.PileLength = 40.0;
    Output_Depths({5.0, 40.01, 50.0, -1.0});
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 130);
    const std::string e30 =
        "**** Input Data Error No. 30 ****\n\n\nProblem:  Printing of a p-y curve was specified below the pile tip.\n\n\n"
        "Solution:  Specify printing depths only for depths above the pile tip.\n\n\n"
        "Input Point 2 at 40.01 ft was not printed because it is below the pile tip.\n";
    EXPECT_EQ(Report(), e30 + "\n\nTorvi ended prematurely due to input error number INP00030\n");
    EXPECT_EQ(Messages(), std::string(Begun) + e30 + Completed);
    // The depths accepted before the failing one are kept.
    EXPECT_EQ(PY_Output_Depth_Data.Num_PY_Output_Depths, 1);
    EXPECT_EQ(PY_Output_Depth_Data.i_PrintPYCurves, 1);

    SetUp();
    Pile_Geometry_Data.PileLength = 40.0;
    Output_Depths({-1.0, 5.0});
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 129);
    EXPECT_EQ(Report(),
              "**** Input Data Error No. 29 ****\n\n"
              "Problem:  A depth above the ground surface was specified for the printing\n"
              "          of a p-y curve.\n\nSolution: Specify a depth between the ground surface and pile tip.\n\n"
              "\n\nTorvi ended prematurely due to input error number INP00029\n");
    EXPECT_EQ(Messages(), std::string(Begun) +
                              "**** Input Data Error No. 29 ****\n\n"
                              "Problem:  A depth above the ground surface was specified for the printing\n"
                              "of a p-y curve.\n\nSolution:  Specify a depth between the ground surface and pile tip.\n\n" +
                              Completed);
    EXPECT_EQ(PY_Output_Depth_Data.Num_PY_Output_Depths, 0);
    EXPECT_EQ(PY_Output_Depth_Data.i_PrintPYCurves, 0);
}

TEST_F(Echo_Checks, SectionPropertiesRunMakesNoneOfTheseChecks) {
    Run_Options.i_Analysis_Type = 2;
    Run_Options.ib_UseTipShear = True_Value;
    Tip_Curve({{1, 0}});
    Output_Depths({-5.0});
    Run_Options.ib_LoadingCyclic = True_Value;
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Messages(), std::string(Begun) + Completed);
}

TEST_F(Echo_Checks, FirstMultiplierDepthAboveTheGroundIsInputError21) {
    Run_Options.ib_UsePYModifiers = True_Value;
    Pile_Property_Table.XGroundSurface = 2.0;
    Soil_Property_Profile.X_Gamma_Profile(1) = 2.0;
    PY_Multiplier_Table.X_PY_Multiplier(1) = 3.0;  // below the ground: passes
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    SetUp();
    Run_Options.ib_UsePYModifiers = True_Value;
    Pile_Property_Table.XGroundSurface = 2.0;
    Soil_Property_Profile.X_Gamma_Profile(1) = 2.0;
    PY_Multiplier_Table.X_PY_Multiplier(1) = 1.5;
    Line_Marks().first_py_multiplier = 14;  // the block names the line of the row
    Write_Input_Echo();
    Line_Marks() = Input_Line_Marks{};
    EXPECT_EQ(Run_Status.i_Error_Code, 121);
    const std::string block =
        "**** Input Data Error No. 21 ****\n\nProblem:  The depth for the first data for p-multipliers is\n"
        "          located at   1.5000E+00 below the top of the pile (line 14).\n"
        "          The ground surface is located at   2.0000E+00.\n"
        "Solution: Correct the input data so that the first depth for\n"
        "          the p-multiplier data is the same as the elevation as the\n          ground surface.\n\n";
    EXPECT_EQ(Messages(), std::string(Begun) + block);  // the echo ends: no completion line
    EXPECT_EQ(Report(), block + "\n\nTorvi ended prematurely due to input error number INP00021\n");
}

TEST_F(Echo_Checks, NumberOfCyclesOutside2To5000) {
    const std::string e28_head =
        "\n\n**** Input Data Error No. 28 ****\n\n"
        "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
        "are outside the valid range of 2 to 5,000.\n\n"
        "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
        "or specify static loading.\nNumber of cycles of loading = ";
    // Above the range: error 28 alone; the echo runs to its end and says so,
    // the error recorded.
    Run_Options.ib_LoadingCyclic = True_Value;
    Analysis_Option_Values.NumberOfCycles = 6000.0;
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 128);
    EXPECT_EQ(Messages(), std::string(Begun) + e28_head + "6000\n\n\n" + Completed);
    // The block stands at the end of the cyclic loading chapter; the
    // chapters after it follow the premature-end line.
    const std::string e28_report =
        e28_head.substr(2) + "6000\n\n\n\n\nTorvi ended prematurely due to input error number INP00028\n";
    EXPECT_EQ(Report().substr(0, e28_report.size()), e28_report);
    EXPECT_EQ(Report().find("Pile-head Loading and Pile-head Fixity Conditions"),
              e28_report.size() + 1 + 81 + 16);

    // Below it: error 28, then the closing check writes error 22 and ends the echo.
    SetUp();
    Run_Options.ib_LoadingCyclic = True_Value;
    Analysis_Option_Values.NumberOfCycles = 1.5;
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 122);
    const std::string e22 = "**** Input Data Error No. 22 ****\n\n"
                            "Loading was specified as cyclic, but the number of cycles of\n"
                            "loading was specified as            1 (must range from 2 to 5000).\n\n";
    EXPECT_EQ(Messages(), std::string(Begun) + e28_head + "1\n\n\n" + e22);

    // Within the range, and static loading whatever the count: no check fails.
    for (const bool cyclic : {true, false}) {
        SetUp();
        Run_Options.ib_LoadingCyclic = To_Logical(cyclic);
        Analysis_Option_Values.NumberOfCycles = cyclic ? 5000.0 : 0.0;
        Write_Input_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << cyclic;
    }
}

}  // namespace
}  // namespace torvi
