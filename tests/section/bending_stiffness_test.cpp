// The secant bending stiffness of a node on its moment-curvature curve.
#include "section/bending_stiffness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/model/records.hpp"

namespace torvi {
namespace {

class Bending_Stiffness : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Run_Options.IUNITS = 1;
        auto& nd = Pile_Node_Data;
        nd.NumNodes = 10;
        nd.PileIncrement = 1.0;
        // Curve of section 2, thrust row 3 (kip-in, rad/in, kip-in^2).
        auto& mc = Moment_Curvature_Tables;
        mc.NumCurvPnts(2, 3) = 4;
        const double phi[4] = {1e-5, 2e-5, 4e-5, 6e-5}, m[4] = {100.0, 150.0, 170.0, 170.0};
        for (int p = 1; p <= 4; ++p) mc.CurvatureCurve(2, 3, p) = phi[p - 1], mc.MomentCurve(2, 3, p) = m[p - 1];
        mc.EICurve(2, 3, 1) = 1.0e7;
    }
    // Curvature phi at node 5 from its neighbours.
    static void Bend_Node_5(double phi, double moment) {
        auto& nd = Pile_Node_Data;
        nd.YNode(4) = 0.0, nd.YNode(5) = 0.0, nd.YNode(6) = phi;
        nd.MNode(5) = moment;
    }
};

TEST_F(Bending_Stiffness, SecantOnTheCurve) {
    struct Case {
        double phi, moment, expected;  // lb-in^2 in a US customary run
    };
    const Case cases[] = {
        {0.5e-5, 500.0, 1.0e10},                  // below the first curvature: initial
        {3e-5, 50.0, 1.0e10},                     // moment below the first point: initial
        {3e-5, 500.0, 160.0 / 3e-5 * 1000.0},     // halfway along the second segment
        {5e-5, 500.0, 170.0 / 5e-5 * 1000.0},     // a flat segment keeps its moment
        {8e-5, 500.0, 170.0 / 8e-5 * 1000.0},     // beyond the curve: last moment
        {-3e-5, -500.0, 160.0 / 3e-5 * 1000.0},   // by magnitude
    };
    for (const auto& c : cases) {
        Bend_Node_5(c.phi, c.moment);
        Pile_Node_Data.EIInitialNode(5) = 0.0;
        EXPECT_DOUBLE_EQ(fn_EI_at_Node(5, 2, 3), c.expected) << c.phi;
        EXPECT_EQ(Pile_Node_Data.EIInitialNode(5), 1.0e10);
    }
    Run_Options.IUNITS = 2;  // SI: the tables are already in kN and metres
    Bend_Node_5(3e-5, 500.0);
    EXPECT_DOUBLE_EQ(fn_EI_at_Node(5, 2, 3), 160.0 / 3e-5);
}

TEST_F(Bending_Stiffness, HeadUsesTheImaginaryNodeAndTheTipIsStraight) {
    auto& nd = Pile_Node_Data;
    nd.YImagNode0 = 3e-5, nd.YNode(1) = 0.0, nd.YNode(2) = 0.0;
    nd.MNode(1) = 500.0;
    EXPECT_DOUBLE_EQ(fn_EI_at_Node(1, 2, 3), 160.0 / 3e-5 * 1000.0);
    nd.YNode(9) = 1.0, nd.YNode(10) = 0.0, nd.YNode(11) = 5.0;
    nd.MNode(10) = 500.0;
    EXPECT_EQ(Curvature_At_Node(10), 0.0);
    EXPECT_EQ(fn_EI_at_Node(10, 2, 3), 1.0e10);
}

TEST_F(Bending_Stiffness, RowsWithoutASegment) {
    auto& mc = Moment_Curvature_Tables;
    auto& nd = Pile_Node_Data;
    nd.EINode(5) = 7.0e9;
    Bend_Node_5(3e-5, 500.0);
    // A row never computed keeps the node's stiffness, not a cleared zero.
    EXPECT_EQ(fn_EI_at_Node(5, 2, 4), 7.0e9);
    // One computed point: beyond it the moment stays; point 2 is never read.
    mc.NumCurvPnts(2, 3) = 1;
    mc.CurvatureCurve(2, 3, 2) = 1.0, mc.MomentCurve(2, 3, 2) = 1.0e9;
    EXPECT_DOUBLE_EQ(fn_EI_at_Node(5, 2, 3), 100.0 / 3e-5 * 1000.0);
    // Curvatures that fall back find no segment and take the last one.
    mc.NumCurvPnts(2, 3) = 3;
    mc.CurvatureCurve(2, 3, 1) = 1e-5, mc.CurvatureCurve(2, 3, 2) = 0.5e-5, mc.CurvatureCurve(2, 3, 3) = 4e-5;
    mc.MomentCurve(2, 3, 2) = 150.0, mc.MomentCurve(2, 3, 3) = 170.0;
    Bend_Node_5(3e-5, 500.0);
    EXPECT_NEAR(fn_EI_at_Node(5, 2, 3), (150.0 + 20.0 * (3e-5 - 0.5e-5) / (4e-5 - 0.5e-5)) / 3e-5 * 1000.0, 1e-3);
}

TEST_F(Bending_Stiffness, BisectionFindsTheSegmentOfTheScan) {
    auto& mc = Moment_Curvature_Tables;
    // Uneven rising curvatures; a moment that falls once past its peak.
    const int np = 9;
    mc.NumCurvPnts(2, 3) = np;
    for (int p = 1; p <= np; ++p) {
        mc.CurvatureCurve(2, 3, p) = 1e-5 * p * p;
        mc.MomentCurve(2, 3, p) = p < 7 ? 100.0 + 10.0 * p : 150.0 - p;
    }
    EXPECT_TRUE(Curvatures_Rise(2, 3));
    for (int j = 0; j <= 900; ++j) {
        // Every point exactly (a point closes its segment), and between them.
        const double phi = j % 100 == 0 ? 1e-5 * (j / 100) * (j / 100) : 1e-7 * j;
        Bend_Node_5(phi, 500.0);
        const double scanned = fn_EI_at_Node(5, 2, 3, false);
        EXPECT_EQ(fn_EI_at_Node(5, 2, 3, true), scanned) << phi;
    }
    // Equal neighbours, a fall or a point that is not a number: not rising.
    for (double bad : {9e-5, 8e-5, std::nan("")}) {
        const double kept = mc.CurvatureCurve(2, 3, 4);
        mc.CurvatureCurve(2, 3, 4) = bad;
        EXPECT_FALSE(Curvatures_Rise(2, 3)) << bad;
        mc.CurvatureCurve(2, 3, 4) = kept;
    }
}

TEST(Interpolate_Table150, SegmentsAndShortRows) {
    static Table150 X{}, Y{};
    // Row 4: y = 2x + 1 at x = 1, 2, 4, 8; junk past the points in use.
    const double xs[4] = {1.0, 2.0, 4.0, 8.0};
    for (int p = 1; p <= 4; ++p) X(p, 4) = xs[p - 1], Y(p, 4) = 2.0 * xs[p - 1] + 1.0;
    X(5, 4) = -1.0, Y(5, 4) = 1.0e30;
    struct Case {
        int n;
        double x, expected;
    };
    const Case cases[] = {
        {4, 1.5, 4.0},    // first segment
        {4, 3.0, 7.0},    // interior
        {4, 0.0, 1.0},    // below the first point: along the first segment
        {4, 4.0, 9.0},    // at a point
        {4, 5.0, 17.0},   // in the last segment: the last value
        {4, 99.0, 17.0},  // beyond the curve
        {2, 1.5, 5.0},    // two points: always the second value
        {2, -3.0, 5.0},
        {1, 1.5, 3.0},    // one point: its value, entry 2 never read
        {0, 1.5, 0.0},    // none
    };
    for (const auto& c : cases) {
        double y = -1.0;
        if (c.n == 1) X(2, 4) = Y(2, 4) = 0.0;  // as cleared
        fn_Interpolate_Table150(4, c.x, y, X, Y, c.n);
        EXPECT_DOUBLE_EQ(y, c.expected) << c.n << " " << c.x;
        X(2, 4) = 2.0, Y(2, 4) = 5.0;
    }
}

// On curvatures that rise, the search by halves that the Newton steps and the
// stiffness update use finds the segment that the scan from the first point
// finds, at every point past the first, between points, beyond the last and
// at no number. A curvature up to the first point takes the first stiffness
// and is never searched.
TEST(Curve_Segments, SearchByHalvesFindsTheScannedSegment) {
    Reset_All_Records();
    auto& mc = Moment_Curvature_Tables;
    for (int np : {2, 3, 7, 40, MaxMCPoints}) {
        // Uneven rising curvatures: steps of 1, 3, 2, 1, 3, 2, ...
        double c = 1e-6;
        for (int p = 1; p <= np; ++p) {
            mc.CurvatureCurve(1, 1, p) = c;
            c += 1e-6 * (1 + (p * 2) % 3);
        }
        std::vector<double> probes{std::nan(""), 1e30, std::nextafter(mc.CurvatureCurve(1, 1, 1), 1.0)};
        for (int p = 2; p <= np; ++p) {
            const double at = mc.CurvatureCurve(1, 1, p);
            probes.insert(probes.end(), {at, std::nextafter(at, 0.0), std::nextafter(at, 1.0), at + 0.5e-6});
        }
        for (double phi : probes)
            EXPECT_EQ(Segment_Holding(1, 1, np, phi), Segment_Scanned(1, 1, np, phi)) << np << " " << phi;
    }
}

}  // namespace
}  // namespace torvi
