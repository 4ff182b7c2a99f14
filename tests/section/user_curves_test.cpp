// Input bending curves of type-13 sections become table rows with evenly
// spaced points between the input points.
#include "section/user_curves.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/output/registers.hpp"
#include "section/section_fixture.hpp"

namespace torvi {
namespace {

using Points = std::vector<std::pair<double, double>>;  // (moment, EI)

// Writes one curve into column j, with points counted from 1. Cells past the last point keep their
// old values, so Num_User_Points alone tells where the curve ends.
void Set_Curve(Pile_Section_Data_Record& sec, int j, double thrust, const Points& pts) {
    sec.User_Thrust(j) = thrust;
    sec.Num_User_Points(j) = static_cast<int32_t>(pts.size());
    for (int p = 1; p <= static_cast<int>(pts.size()); ++p) {
        sec.User_Moment(p, j) = pts[static_cast<std::size_t>(p - 1)].first;
        sec.User_EI(p, j) = pts[static_cast<std::size_t>(p - 1)].second;
    }
}

// Points of the bilinear curve through the given ones, by hand.
double On_Segments(const std::vector<double>& xs, const std::vector<double>& ys, double x) {
    // Takes the first segment whose right end reaches x, so xs must ascend.
    for (std::size_t k = 0; k + 1 < xs.size(); ++k)
        if (x <= xs[k + 1]) return ys[k] + (ys[k + 1] - ys[k]) * (x - xs[k]) / (xs[k + 1] - xs[k]);
    // Reached when x exceeds the last abscissa, for example by rounding at the end point.
    return ys.back();
}

// The expected counts follow one rule: steps per segment are 150 less the number of input points,
// divided by the segments and rounded down. Four points from zero give 146 / 3 = 48 steps, hence 3
// x 48 + 1 = 145 rows; with an added origin there are four segments and 146 / 4 = 36 steps.
TEST(User_Bending_Curve_Table, PointCountsAndTheOriginFollowTheInput) {
    struct Case {
        Points pts;
        int expected_points;
        bool origin_added;
    };
    Points hundred;
    // Starting at M = 10, these would need 100 segments with the origin, and 50 / 100 rounds down
    // to no step at all.
    for (int p = 1; p <= 100; ++p) hundred.emplace_back(10.0 * p, 1000.0 - p);
    const Case cases[] = {
        {{{0.0, 900.0}, {100.0, 800.0}, {200.0, 500.0}, {250.0, 100.0}}, 145, false},  // 3 x 48 + 1
        {{{50.0, 900.0}, {100.0, 800.0}, {200.0, 500.0}, {250.0, 100.0}}, 145, true},  // 4 x 36 + 1
        {hundred, 100, false},  // no room between the points: copied one to one, no origin
        {{{0.0, 5.0}, {1.0, 4.0}}, 149, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected_points);
        Pile_Section_Data_Record sec;
        Set_Curve(sec, 1, 0.0, c.pts);
        User_Curve_Table t;
        ASSERT_EQ(Tabulate_User_Curve(sec, 1, false, t), User_Curve_Status::Ok);
        EXPECT_EQ(t.num_points, c.expected_points);
        // The added origin takes the stiffness of the first input point, so EI is constant from
        // zero moment up to that point, and the curvature there is 0 / EI = 0.
        if (c.origin_added) {
            EXPECT_EQ(t.moment(1), 0.0);
            EXPECT_EQ(t.curvature(1), 0.0);
            EXPECT_EQ(t.stiffness(1), c.pts.front().second);
        } else {
            EXPECT_EQ(t.moment(1), c.pts.front().first);
        }
        EXPECT_DOUBLE_EQ(t.moment(t.num_points), c.pts.back().first);
        // Every point lies on the straight segments between the input points,
        // with the curvature M / EI.
        std::vector<double> xs, ys;
        // The reference curve needs the same extra vertex, or rows below the first input moment
        // would be compared with an extrapolated segment.
        if (c.origin_added) xs.push_back(0.0), ys.push_back(c.pts.front().second);
        for (const auto& [m, ei] : c.pts) xs.push_back(m), ys.push_back(ei);
        for (int p = 1; p <= t.num_points; ++p) {
            EXPECT_NEAR(t.stiffness(p), On_Segments(xs, ys, t.moment(p)), 1e-9) << p;
            EXPECT_DOUBLE_EQ(t.curvature(p), t.moment(p) / t.stiffness(p)) << p;
        }
        // The densified curve passes through every input point.
        for (const auto& [m, ei] : c.pts) {
            // The row number of an input point depends on the steps per segment, so the rows are
            // searched. The tolerance is relative, which means a zero moment has to be met
            // exactly.
            bool found = false;
            for (int p = 1; p <= t.num_points && !found; ++p)
                found = std::abs(t.moment(p) - m) <= 1e-9 * std::abs(m) && std::abs(t.stiffness(p) - ei) <= 1e-9 * ei;
            EXPECT_TRUE(found) << "input point M = " << m;
        }
    }
}

TEST(User_Bending_Curve_Table, CurvesWithoutASegmentAreRefused) {
    Pile_Section_Data_Record sec;
    User_Curve_Table t;
    // With its one point already at zero moment, no origin is added and there is nothing to
    // interpolate between.
    Set_Curve(sec, 1, 0.0, {{0.0, 100.0}});  // one point at zero moment
    EXPECT_EQ(Tabulate_User_Curve(sec, 1, false, t), User_Curve_Status::No_Segment);
    Set_Curve(sec, 2, 0.0, {});
    EXPECT_EQ(Tabulate_User_Curve(sec, 2, false, t), User_Curve_Status::No_Segment);
    // The point count decides, not the contents of the moment cells.
    sec.User_Moment(1, 2) = 7.0;  // a stray moment cell of a curve without points
    EXPECT_EQ(Tabulate_User_Curve(sec, 2, false, t), User_Curve_Status::No_Segment);
    // The count alone is raised here, one above the 150 rows that a single-point curve fills
    // below.
    sec.Num_User_Points(2) = 151;
    EXPECT_EQ(Tabulate_User_Curve(sec, 2, false, t), User_Curve_Status::Too_Many_Points);
    // A single point away from zero is a segment from the origin.
    Set_Curve(sec, 3, 0.0, {{10.0, 100.0}});
    // One segment from the origin gets (150 - 1) / 1 = 149 steps, which makes 150 rows.
    EXPECT_EQ(Tabulate_User_Curve(sec, 3, false, t), User_Curve_Status::Ok);
    EXPECT_EQ(t.num_points, 150);
}

// Type_13 supplies a valid two-curve section that the tests use as it is or spoil, and Plot reads
// back the text written to the plot unit.
class User_Bending_Curves : public test::Section_Fixture {
protected:
    // Section s of type 13 with two US curves (lb, lb-in, lb-in^2).
    static Pile_Section_Data_Record& Type_13(int s, double p1 = 100000.0, double p2 = 200000.0) {
        auto& sec = Pile_Section_Data(s);
        sec.i_Section_Type = Section_User_Bending_Curves;
        sec.Num_User_Curves = 2;
        // The moments rise to 3.0e6 and fall back to 2.0e6, so the largest moment and the last one
        // differ and the capacity check can tell them apart.
        Set_Curve(sec, 1, p1, {{0.0, 4.0e9}, {3.0e6, 2.0e9}, {2.0e6, 1.0e9}});  // peak before the end
        // Starts away from zero moment, so this curve gets an added origin while the first does
        // not.
        Set_Curve(sec, 2, p2, {{1.0e6, 4.0e9}, {4.0e6, 1.0e9}});
        return sec;
    }
    static std::string Plot() { return Unit_Stream(Unit::Plot).Memory_Text(); }
};

TEST_F(User_Bending_Curves, RowsInTableUnitsWithTheLargestMomentAsCapacity) {
    Type_13(1);
    Run_Status.i_Current_Section = 1;
    Compute_User_Section_Curves();
    ASSERT_FALSE(Error_Raised());
    const auto& mc = Moment_Curvature_Tables;
    EXPECT_EQ(mc.NumAxialThrusts, 2);
    EXPECT_DOUBLE_EQ(mc.AxialThrustLoad(1), 100.0);  // kips
    EXPECT_DOUBLE_EQ(mc.AxialThrustLoad(2), 200.0);
    EXPECT_EQ(mc.NumCurvPnts(1, 1), 2 * 73 + 1);
    EXPECT_EQ(mc.NumCurvPnts(1, 2), 2 * 74 + 1);  // origin added
    // The last row holds the final input moment, 2.0e6 lb-in divided by 1000, while the capacity
    // below stays in in-lb and takes the peak of 3.0e6.
    EXPECT_DOUBLE_EQ(mc.MomentCurve(1, 1, mc.NumCurvPnts(1, 1)), 2000.0);  // in-kips
    // Indices run section, thrust, point. Row 1 of this curve is the added origin, carrying the
    // first input stiffness of 4.0e9 lb-in^2 divided by 1000.
    EXPECT_DOUBLE_EQ(mc.EICurve(1, 2, 1), 4.0e6);                         // kip-in^2
    EXPECT_DOUBLE_EQ(mc.NomMomentCap(1, 1), 3.0e6);                       // in-lb, the peak
    EXPECT_DOUBLE_EQ(mc.NomMomentCap(1, 2), 4.0e6);
    const std::string note = "Moment-Curvature properties for Section 1 were determined from input nonlinear";
    const std::string report = Report();
    // Equal first and last positions mean the note is written once for the section, not once per
    // curve. Two failed searches would also be equal, so the next check is needed.
    EXPECT_EQ(report.find(note), report.rfind(note));
    EXPECT_NE(report.find(note), std::string::npos);
    const std::string plot = Plot();
    EXPECT_NE(plot.find("Line 3b : Number of axial thrusts for input M-EI section"), std::string::npos);
    // (I5, 10X, 2ES15.7): points, thrust in kips, largest moment in in-kips.
    EXPECT_NE(plot.find("  147" + std::string(10, ' ') + "  1.0000000E+02  3.0000000E+03"), std::string::npos);
    EXPECT_NE(plot.find("Nom. Moment Cap. (in-kips), Section 1\n"), std::string::npos);
    EXPECT_NE(plot.find("for Sect#=1, AxLd#=2, CurvPnt#=149\n"), std::string::npos);
    // The second curve has 149 rows, so a label for row 150 would mean writing past its end.
    EXPECT_EQ(plot.find("CurvPnt#=150"), std::string::npos);
}

TEST_F(User_Bending_Curves, ThrustsMustMatchTheRowsOfTheSectionsAbove) {
    Pile_Section_Data(1).i_Section_Type = Section_Drilled_Shaft;
    // The section above has thrusts in kips, and the default curves of 100000 and 200000 lb
    // convert to exactly these values.
    auto& th = Section_Thrust_Data;
    th.NumSectionThrusts = 2;
    th.SectionThrust(1) = 100.0;
    th.SectionThrust(2) = 200.0;
    Run_Status.i_Current_Section = 2;
    Type_13(2);
    Compute_User_Section_Curves();
    EXPECT_FALSE(Error_Raised());
    EXPECT_EQ(Moment_Curvature_Tables.NumCurvPnts(2, 1), 147);

    // Only the second thrust changes, to 300 kips against the 200 already listed, which is enough
    // to refuse the section.
    Type_13(2, 100000.0, 300000.0);
    Compute_User_Section_Curves();
    EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + Input_Error_Bad_Value);
    EXPECT_TRUE(Report_Has("their axial thrusts differ from those of the sections above"));
    EXPECT_DOUBLE_EQ(Moment_Curvature_Tables.AxialThrustLoad(2), 200.0);  // the shared list stands
}

TEST_F(User_Bending_Curves, BadCurvesEndTheRunBeforeAnyRowIsWritten) {
    const struct {
        const char* what;
        // A plain function pointer suffices because the lambdas capture nothing.
        void (*spoil)(Pile_Section_Data_Record&);
    } cases[] = {
        {"no curves", [](Pile_Section_Data_Record& s) { s.Num_User_Curves = 0; }},
        {"one point at zero", [](Pile_Section_Data_Record& s) { Set_Curve(s, 2, 200000.0, {{0.0, 1.0e9}}); }},
        {"thrusts not increasing", [](Pile_Section_Data_Record& s) { s.User_Thrust(2) = 50000.0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is set up again for each case, so that the error and the empty table checked
        // below belong to this case alone.
        SetUp();
        // The record is filled validly first and then spoiled in one respect, such as a second
        // thrust of 50000 after a first of 100000.
        c.spoil(Type_13(1));
        Run_Status.i_Current_Section = 1;
        Compute_User_Section_Curves();
        EXPECT_EQ(Run_Status.i_Error_Code, Input_Error_Base + Input_Error_Bad_Value);
        // In the second case curve 1 is sound and curve 2 is not, yet curve 1 must have no rows
        // either: the curves are checked as a set before the table is touched.
        EXPECT_EQ(Moment_Curvature_Tables.NumCurvPnts(1, 1), 0);
        EXPECT_FALSE(Report_Has("Moment-Curvature properties"));
        TearDown();
    }
}

}  // namespace
}  // namespace torvi
