// Bars in bundles on a circle, strands around a square, and the smallest
// clear spacing between bars, checked against hand geometry.
#include "section/bar_layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include <numbers>

#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "section/slice_geometry.hpp"

namespace torvi {
namespace {

constexpr double Tol = 1e-12;

class Bar_Layout : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
        X.Fill(7.0);  // anything the layout does not clear or place shows
        Y.Fill(7.0);
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }

    Logical Circle(double D, double c, double d, int nb, int m) {
        Logical done = 5;
        Compute_Bar_Positions_Circle(X, Y, D, c, d, nb, m, done);
        return done;
    }
    Bar_Coords X{}, Y{};
};

TEST_F(Bar_Layout, SingleBarsSitEvenlyOnTheCircleOfRadiusHalfDLessHalfBarLessCover) {
    // D 36 in, cover 3 in, bar 1 in: R = (36 - 1)/2 - 3 = 14.5.
    EXPECT_EQ(Circle(36.0, 3.0, 1.0, 8, 1), True_Value);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(X(1), 14.5, Tol);
    EXPECT_NEAR(Y(1), 0.0, Tol);
    EXPECT_NEAR(X(3), 0.0, Tol);
    EXPECT_NEAR(Y(3), 14.5, Tol);
    EXPECT_NEAR(X(5), -14.5, Tol);
    EXPECT_NEAR(Y(5), 0.0, Tol);
    // Eight bars: neighbours a chord of 2 R sin(22.5 deg) = 11.0978 apart.
    const double chord = 2.0 * 14.5 * std::sin(std::numbers::pi / 8.0);
    for (int i = 1; i <= 8; ++i) {
        const int j = i % 8 + 1;
        EXPECT_NEAR(std::hypot(X(i), Y(i)), 14.5, Tol) << i;
        EXPECT_NEAR(std::hypot(X(i) - X(j), Y(i) - Y(j)), chord, 1e-9) << i;
    }
    EXPECT_NEAR(chord, 11.0978, 1e-4);
    for (int i = 9; i <= MaxBars; ++i) ASSERT_TRUE(X(i) == 0.0 && Y(i) == 0.0) << i;
}

TEST_F(Bar_Layout, BundlesOfTwoAndThreeStraddleTheirAngle) {
    // Four bundles of three, d = 1 on R = 14.5: the outer pair a bar's width
    // apart along the circle (angle d/R), the third bar inside on the axis at
    // R - (sqrt 3 / 2) d = 13.6339746.
    Circle(36.0, 3.0, 1.0, 4, 3);
    const double half = 0.5 / 14.5;
    EXPECT_NEAR(X(1), 14.5 * std::cos(half), Tol);
    EXPECT_NEAR(Y(1), -14.5 * std::sin(half), Tol);
    EXPECT_NEAR(X(2), X(1), Tol);
    EXPECT_NEAR(Y(2), -Y(1), Tol);
    EXPECT_NEAR(X(3), 13.6339746, 1e-7);
    EXPECT_NEAR(Y(3), 0.0, Tol);
    EXPECT_NEAR(X(6), 0.0, Tol);  // bundle 2 at 90 degrees
    EXPECT_NEAR(Y(6), 13.6339746, 1e-7);
    EXPECT_EQ(X(13), 0.0);

    // One bundle of two: side by side at the centre.
    Circle(36.0, 3.0, 1.0, 1, 2);
    EXPECT_EQ(X(1), -0.5);
    EXPECT_EQ(X(2), 0.5);
    EXPECT_EQ(Y(1), 0.0);
    EXPECT_EQ(Y(2), 0.0);
    // One single bar: at the centre.
    Circle(36.0, 3.0, 1.0, 1, 1);
    EXPECT_EQ(X(1), 0.0);
    EXPECT_EQ(Y(1), 0.0);
}

TEST_F(Bar_Layout, GeometryErrorsWriteTheirBlockToTheReport) {
    struct Case {
        double D, c, d;
        int nb, m;
        int code;
        Logical done;
        const char* problem;
        const char* solution;
        bool placed;  // bar 1 on the circle afterwards
    };
    const char* const fix_pile = "Solution: Correct the pile geometry data.";
    const char* const fix = "Solution: Correct pile geometry data.";
    const Case cases[] = {
        {36, 3, 40, 8, 1, 239, False_Value, "Problem:  Input rebar diameter is greater than pile diameter.", fix_pile,
         false},
        {0, 3, -1, 8, 1, 240, False_Value, "Problem:  Input pile diameter is less than zero.", fix_pile, false},
        {36, 0, 1, 8, 1, 241, True_Value, "Problem:  Clear cover over rebar is less than zero.", fix, true},
        {36, 3, 1, 0, 1, 242, True_Value,
         "Problem:  Number of bar bundles is less than zero or greater than 300.", fix, false},
        {36, 3, 1, 301, 1, 242, True_Value,
         "Problem:  Number of bar bundles is less than zero or greater than 300.", fix, false},
        {36, 3, 1, 8, 4, 243, True_Value,
         "Problem:  Number of bars per bundle is less than zero or greater than 3.", fix, false},
        {10, 5, 1, 8, 1, 244, True_Value,
         "Problem:  Computed diameter of rebar circle is less than or equal to zero.", fix, true},
    };
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(Circle(c.D, c.c, c.d, c.nb, c.m), c.done) << c.code;
        EXPECT_EQ(Run_Status.i_Error_Code, c.code);
        const int n = c.code - 200;
        EXPECT_EQ(Report(), "**** RUNTIME ERROR NO. " + std::to_string(n) + " ****\n\n" + c.problem + "\n" +
                                c.solution + "\n\n")
            << c.code;
        EXPECT_EQ(Messages(), "") << c.code;
        if (c.done == False_Value) {
            EXPECT_EQ(X(1), 7.0) << "left as it was";
        }
        if (c.placed) {
            EXPECT_NE(X(1), 0.0) << c.code;
        }
    }
    // Cover 0: the bars are still placed, at R = (36 - 1)/2 = 17.5.
    SetUp();
    Circle(36.0, 0.0, 1.0, 4, 1);
    EXPECT_NEAR(X(1), 17.5, Tol);
    EXPECT_NEAR(Y(2), 17.5, Tol);
}

TEST_F(Bar_Layout, NeverWritesPastItsArrays) {
    // 200 bundles of three would be 600 bars in 300 places.
    EXPECT_EQ(Circle(200.0, 3.0, 1.0, 200, 3), True_Value);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    for (int i = 1; i <= MaxBars; ++i) ASSERT_TRUE(X(i) == 0.0 && Y(i) == 0.0) << i;
    Logical done = 0;
    Compute_Strand_Positions_Square1(X, Y, 24.0, 2.0, 0.5, 301, done);
    EXPECT_EQ(X(1), 0.0);
}

TEST_F(Bar_Layout, ABarDiameterBeyondOneHundredIsTakenAsZero) {
    double d = -150.0;
    Logical done = 0;
    Compute_Bar_Positions_Circle(X, Y, 36.0, 3.0, d, 4, 1, done);
    EXPECT_EQ(d, 0.0);
    EXPECT_NEAR(X(1), 15.0, Tol);  // (36 - 0)/2 - 3
}

TEST_F(Bar_Layout, ACageRaisedAboveTheTopFibreLiesInTheTopSlice) {
    // Bars on R = 14.5 in a 36 in section, the cage raised 5 in: the top
    // bar stands at y = 19.5, above the top fibre at 18.
    Circle(36.0, 3.0, 1.0, 4, 1);
    for (int i = 1; i <= 4; ++i) Y(i) += 5.0;
    auto& s = Section_Slice_Data;
    s.NumSlices = NumSectionSlices;
    for (int k = 1; k <= NumSectionSlices + 1; ++k) s.SliceY(k) = 18.0 - (k - 1) * 0.36;
    EXPECT_NEAR(Y(2), 19.5, Tol);
    EXPECT_EQ(fn_FindSliceY(Y(2)), 1);
    EXPECT_EQ(fn_FindSliceY(Y(4)), 77);  // y = -9.5, 27.5 below the top: 76.4 slices down
}

// Strand positions of a square layout, in placing order.
struct Point {
    double x, y;
};

TEST_F(Bar_Layout, SquareLayoutsGoRoundFromTheBottomLeftCorner) {
    // Side 24, cover 2, strand 0.5: a = (24 - 0.5)/2 - 2 = 9.75; a/3 = 3.25.
    const double a = 9.75, b = 3.25;
    struct Case {
        int layout, N;
        std::vector<Point> at;
    };
    const Case cases[] = {
        // Eight: corners and mid-sides.
        {1, 8, {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}}},
        {2, 8, {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}}},
        // Nine: the same and the centre.
        {1, 9, {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}, {0, 0}}},
        // Ten, layout 1: four on each row, one mid-column.
        {1, 10, {{-a, -a}, {-b, -a}, {b, -a}, {a, -a}, {a, 0}, {a, a}, {b, a}, {-b, a}, {-a, a}, {-a, 0}}},
        // Ten, layout 2: three on each row, two on each column.
        {2, 10, {{-a, -a}, {0, -a}, {a, -a}, {a, -b}, {a, b}, {a, a}, {0, a}, {-a, a}, {-a, b}, {-a, -b}}},
        // Eleven, layout 2: ten and the centre.
        {2, 11, {{-a, -a}, {0, -a}, {a, -a}, {a, -b}, {a, b}, {a, a}, {0, a}, {-a, a}, {-a, b}, {-a, -b}, {0, 0}}},
        // Four: the corners alone.
        {2, 4, {{-a, -a}, {a, -a}, {a, a}, {-a, a}}},
        // Too few for the corners: the pair at the middle of the faces of the layout.
        {1, 1, {{0, 0}}},
        {1, 2, {{0, -a}, {0, a}}},
        {2, 3, {{a, 0}, {-a, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SetUp();
        Logical done = 0;
        if (c.layout == 1)
            Compute_Strand_Positions_Square1(X, Y, 24.0, 2.0, 0.5, c.N, done);
        else
            Compute_Strand_Positions_Square2(X, Y, 24.0, 2.0, 0.5, c.N, done);
        EXPECT_EQ(done, True_Value);
        for (int i = 1; i <= c.N; ++i) {
            EXPECT_NEAR(X(i), c.at[i - 1].x, 1e-12) << c.layout << " N=" << c.N << " strand " << i;
            EXPECT_NEAR(Y(i), c.at[i - 1].y, 1e-12) << c.layout << " N=" << c.N << " strand " << i;
        }
        EXPECT_EQ(X(c.N + 1), 7.0) << "entries beyond N are left";
    }
    // Twelve: four on every face, a third of the side 2a apart.
    SetUp();
    Logical done = 0;
    Compute_Strand_Positions_Square1(X, Y, 24.0, 2.0, 0.5, 12, done);
    int on_face[4] = {0, 0, 0, 0};
    for (int i = 1; i <= 12; ++i) {
        on_face[0] += Y(i) == -a;
        on_face[1] += X(i) == a;
        on_face[2] += Y(i) == a;
        on_face[3] += X(i) == -a;
    }
    for (int f : on_face) EXPECT_EQ(f, 4);
    EXPECT_NEAR(X(2) - X(1), 2.0 * a / 3.0, 1e-12);
}

class Min_Bar_Spacing : public Bar_Layout {
protected:
    // Bars of diameter d at the placed positions, as the working copy holds them.
    void Take_Bars(int n, double d) {
        auto& o = Section_Outline_Data;
        o.NumBars = n;
        for (int i = 1; i <= n; ++i) {
            o.SectionBarX(i) = X(i);
            o.SectionBarY(i) = Y(i);
            o.SectionBarDiameter(i) = d;
        }
    }
};

TEST_F(Min_Bar_Spacing, SingleBarsGiveTheChordLessOneBar) {
    Circle(36.0, 3.0, 1.0, 8, 1);
    Take_Bars(8, 1.0);
    double s = 0.0;
    int32_t i = 0, j = 0;
    fn_Min_Bar_Spacing(s, i, j);
    EXPECT_NEAR(s, 2.0 * 14.5 * std::sin(std::numbers::pi / 8.0) - 1.0, 1e-9);
    EXPECT_NEAR(s, 10.0978, 1e-4);
    EXPECT_LT(i, j);
    EXPECT_EQ(std::abs(i - j) == 1 || std::abs(i - j) == 7, true);
}

TEST_F(Min_Bar_Spacing, BundlesGiveTheSpacingBetweenBundlesNotTheTouchingPair) {
    // Four bundles of two on R = 14.5: bar 2 at +beta/2, bar 3 at 90 deg - beta/2,
    // beta = 1/14.5; their clear spacing is 2 R sin((90 deg - beta)/2) - 1.
    Circle(36.0, 3.0, 1.0, 4, 2);
    Take_Bars(8, 1.0);
    double s = 0.0;
    int32_t i = 0, j = 0;
    fn_Min_Bar_Spacing(s, i, j);
    const double beta = 1.0 / 14.5;
    EXPECT_NEAR(s, 2.0 * 14.5 * std::sin((std::numbers::pi / 2.0 - beta) / 2.0) - 1.0, 1e-9);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(j, 3);

    // One bundle alone: every pair touches, and the pair (1, 2) stands.
    SetUp();
    Circle(36.0, 3.0, 1.0, 1, 2);
    Take_Bars(2, 1.0);
    fn_Min_Bar_Spacing(s, i, j);
    EXPECT_NEAR(s, 0.0, 1e-12);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 2);

    // Fewer than two bars: no spacing.
    Take_Bars(1, 1.0);
    fn_Min_Bar_Spacing(s, i, j);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 1);
}

}  // namespace
}  // namespace torvi
