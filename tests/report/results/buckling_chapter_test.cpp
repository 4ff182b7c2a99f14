// The buckling chapter written from the stored results alone: the trials, the
// fit and the limits of the capacity as the analysis recorded them.
#include "report/results/buckling_chapter.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

class Buckling_Chapter : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Plot).Open_Memory();
        Run_Options.IUNITS = Units_US;
        Set_Unit_Labels(Units_US);
        Buckling_Control.i_BucklingHead = Buckling_Shear_Moment;
        // Four trials, the fourth turned against the first and so left out
        // of the fit; 1/a = 750 lies beyond the largest thrust of the fit.
        auto& bk = Buckling_Results;
        bk.BK_Num_Trials = 4;
        const double thrust[] = {0.0, 250.0, 500.0, 1000.0}, top_y[] = {0.1, 0.15, 0.2, -0.3};
        for (int e = 1; e <= 4; ++e) {
            bk.BK_Thrust(e) = thrust[e - 1];
            bk.BK_TopY(e) = top_y[e - 1];
        }
        bk.BK_PMax = 1000.0;
        bk.BK_Fit_Points = 3;
        bk.BK_Fit_Capacity = 750.0;
        bk.BK_FitA = 1.0 / 750.0;
        bk.BK_Capacity = 500.0;
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Plot() { return Unit_Stream(Unit::Plot).Memory_Text(); }
    static std::string Value(double x) { return Format_Real_Value(x, 12, '.'); }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
        return n;
    }
};

TEST_F(Buckling_Chapter, FitAndPlotRecordsStopAtTheTrialsOfTheFit) {
    Write_Buckling_Trials();
    const std::string report = Report();
    // The trial past the buckling load stays in the table, marked, and the
    // note under the table says what it is.
    EXPECT_NE(report.find("\n       3       " + Value(500.0) + "   " + Value(0.2)), std::string::npos) << report;
    EXPECT_EQ(report.find("\n       3       " + Value(500.0) + "   " + Value(0.2) + "   " + Value(0.0) + "   " +
                          Value(0.0) + "   *"),
              std::string::npos);
    EXPECT_NE(report.find("\n       4       " + Value(1000.0) + "   " + Value(-0.3) + "   " + Value(0.0) + "   " +
                          Value(0.0) + "   *\n\n* Beyond the buckling load: from trial 4 on, the pile-head deflection "
                          "turns\n  against that of the first trial."),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Pile buckling capacity estimated from hyperbolic curve = " + Value(750.0) + " lbs\n"),
              std::string::npos);
    EXPECT_NE(report.find("\nMaximum axial thrust from analysis                     = " + Value(500.0) + " lbs\n"),
              std::string::npos);
    EXPECT_NE(Plot().find("    3  5.0000000E+02"), std::string::npos) << Plot();
    EXPECT_EQ(Count(Plot(), "Line 18: axial thrust (lbs)"), 3);
}

// A trial left out of the fit whose head has not turned was found unstable
// under its thrust: the note says so.
TEST_F(Buckling_Chapter, ATrialCutWithoutATurnIsNotedAsUnstable) {
    Buckling_Results.BK_TopY(4) = 0.3;
    Buckling_Results.BK_First_Unstable = 4;
    Write_Buckling_Trials();
    const std::string report = Report();
    EXPECT_NE(report.find("   *\n\n"
                          "* Beyond the buckling load: from trial 4 on, the pile is unstable under the\n"
                          "  axial thrust, though its head still deflects the way it does in the first\n"
                          "  trial. These trials solve the equations past the first buckling load of\n"
                          "  the pile, an equilibrium the pile cannot keep; they are left out of the fit\n"
                          "  below and of the plot file.\n\n\n"
                          "Hyperbolic Fit"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("turns\n  against"), std::string::npos);
    EXPECT_EQ(Count(report, "   *\n"), 1);
}

// A series that ended before its largest load says at which trial and why,
// and the trials left out beyond the deflection limit are counted.
TEST_F(Buckling_Chapter, ASeriesThatStopsEarlySaysWhy) {
    const struct {
        int32_t why, left_out;
        std::string said;
    } cases[] = {
        {1, 0, "its iterations ran out before it converged; the larger thrusts were not tried.\n"},
        {2, 1, "its pile-head deflection reached the deflection limit; the larger thrusts were not tried.\n"},
        {3, 2, "its deflections were not a number; the larger thrusts were not tried.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        Buckling_Control.NumBucklingLoads = 11;
        auto& bk = Buckling_Results;
        bk.BK_Stop_Trial = 6;
        bk.BK_Stop_Thrust = 1250.0;
        bk.BK_Stop_Why = c.why;
        bk.BK_Left_Out = c.left_out;
        Write_Buckling_Trials();
        const std::string report = Report();
        EXPECT_NE(report.find("\nThe trials stopped at trial 6 of 11, at an axial thrust of" + Value(1250.0) +
                              " lbs:\n" + c.said),
                  std::string::npos)
            << report;
        const std::string left = c.left_out == 1 ? "\n1 trial settled beyond the deflection limit and is not listed.\n"
                                                 : "\n2 trials settled beyond the deflection limit and are not listed.\n";
        EXPECT_EQ(report.find(left) != std::string::npos, c.left_out > 0);
        TearDown();
    }
    SetUp();
    // A series that ran to its largest load says nothing of a stop.
    Write_Buckling_Trials();
    EXPECT_EQ(Report().find("The trials stopped"), std::string::npos);
}

// A capacity the fit could not give is no figure: fewer than three trials
// below the buckling load form no fit (a largest load typed in N for kN: the
// second trial is already past it), and a slope of zero or less has no
// asymptote. The chapter says which, warning 358 is counted, and no
// capacity, limit or fit parameter that was not found is printed.
TEST_F(Buckling_Chapter, ACapacityTheFitCouldNotGiveIsAWarning) {
    const struct {
        int32_t points;
        double a, capacity;
        std::string said;
        bool parameters;
    } cases[] = {
        {1, 0.0, 0.0, "          Only 1 trial lies below the buckling load, and a hyperbola\n          needs three.", false},
        {2, 0.0, 0.0, "          Only 2 trials lie below the buckling load, and a hyperbola\n", false},
        {3, -0.005, -200.0, "          The fitted slope a is " + Value(-0.005) + " lbs^-1:\n", true},
        {3, 0.0, 0.0, "          The fitted slope a is " + Value(0.0) + " lbs^-1:\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        SetUp();
        auto& bk = Buckling_Results;
        bk.BK_Fit_Points = c.points;
        bk.BK_FitA = c.a;
        bk.BK_Fit_Capacity = c.capacity;
        bk.BK_Capacity = bk.BK_Thrust(c.points);
        bk.ib_BK_Limited_By_Thrust = To_Logical(true);
        Write_Buckling_Trials();
        const std::string report = Report();
        EXPECT_NE(report.find("\nWARNING:  No pile buckling capacity could be estimated from the trials.\n" + c.said),
                  std::string::npos)
            << report;
        EXPECT_EQ(report.find("Pile buckling capacity estimated"), std::string::npos);
        EXPECT_EQ(report.find("Axial Buckling capacity is limited"), std::string::npos);
        EXPECT_EQ(report.find("Fitting parameter a") != std::string::npos, c.parameters);
        EXPECT_EQ(report.find("R-squared") != std::string::npos, c.parameters);
        EXPECT_NE(report.find("Maximum axial thrust from analysis"), std::string::npos);
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(358), 1);
        TearDown();
    }
    SetUp();
}

TEST_F(Buckling_Chapter, LimitsOfTheCapacityAsRecorded) {
    const std::string by_load = "\n\nAxial Buckling capacity is limited by the axial structural capacity of the\npile.\n\n";
    const std::string by_thrust =
        "\n\nAxial Buckling capacity is limited by the peak axial thrust reached in the\nbuckling analysis.\n\n";
    const struct {
        bool load, thrust;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SetUp();
        Buckling_Results.ib_BK_Limited_By_Load = To_Logical(c.load);
        Buckling_Results.ib_BK_Limited_By_Thrust = To_Logical(c.thrust);
        Write_Buckling_Trials();
        const std::string report = Report();
        const auto load_at = report.find(by_load), thrust_at = report.find(by_thrust);
        EXPECT_EQ(load_at != std::string::npos, c.load) << report;
        EXPECT_EQ(thrust_at != std::string::npos, c.thrust) << report;
        if (c.load && c.thrust) {
            EXPECT_LT(load_at, thrust_at);
        }
        TearDown();
    }
    SetUp();
}

}  // namespace
}  // namespace torvi
