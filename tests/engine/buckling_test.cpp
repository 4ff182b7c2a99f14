// The pile buckling analysis: the hyperbolic fit on its own, and the whole
// analysis on a long pile in a linear Winkler soil against the critical load
// of the same beam found independently.
#include "engine/buckling.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "winkler_pile_fixture.hpp"

namespace torvi {
namespace {

// ---------------------------------------------------------------------------
// The fit.

TEST(Buckling_Fit, PointsOnTheHyperbolaGiveItsParameters) {
    // P = dy / (b + a dy) with a = 1/5000 and b = 2e-6: the capacity 5000.
    const double a = 2.0e-4, b = 2.0e-6, y1 = 0.05;
    std::vector<double> thrust = {0.0}, top_y = {y1};
    for (double dy : {0.001, 0.003, 0.01, 0.04, 0.2}) {
        thrust.push_back(dy / (b + a * dy));
        top_y.push_back(y1 + dy);
    }
    const Buckling_Fit fit = Fit_Buckling_Hyperbola(thrust, top_y);
    EXPECT_EQ(fit.points, 6);
    EXPECT_NEAR(fit.a, a, 1e-12 * a);
    EXPECT_NEAR(fit.b, b, 1e-9 * b);
    EXPECT_NEAR(fit.capacity, 1.0 / a, 1e-9 / a);
    EXPECT_TRUE(fit.bounded);
    EXPECT_NEAR(fit.r_squared, 1.0, 1e-12);
}

TEST(Buckling_Fit, TrialsFromTheFirstTurnOfTheDeflectionAreLeftOut) {
    // Trial 4 deflects against trial 1: the fit stands on trials 1 to 3,
    // whose points lie on a = 1e-3, b = 1e-5.
    const double a = 1.0e-3, b = 1.0e-5;
    std::vector<double> thrust = {0.0}, top_y = {0.1};
    for (double dy : {0.01, 0.05}) {
        thrust.push_back(dy / (b + a * dy));
        top_y.push_back(0.1 + dy);
    }
    thrust.insert(thrust.end(), {2000.0, 2500.0});
    top_y.insert(top_y.end(), {-0.3, 0.4});
    const Buckling_Fit fit = Fit_Buckling_Hyperbola(thrust, top_y);
    EXPECT_EQ(fit.points, 3);
    EXPECT_NEAR(fit.capacity, 1.0 / a, 1e-9 / a);
}

TEST(Buckling_Fit, NoSpreadOfTheDeflectionsOrTooFewTrialsGiveNoCapacity) {
    const struct {
        std::vector<double> thrust, top_y;
        int points;
        double b;
    } cases[] = {
        {{0.0, 100.0, 200.0}, {0.1, 0.2, 0.2}, 3, 1.0},  // the two growths are equal
        {{0.0, 100.0}, {0.1, 0.2}, 2, 0.0},               // no fit is formed
        {{0.0}, {0.1}, 1, 0.0},
    };
    for (const auto& c : cases) {
        const Buckling_Fit fit = Fit_Buckling_Hyperbola(c.thrust, c.top_y);
        EXPECT_EQ(fit.points, c.points);
        EXPECT_EQ(fit.a, 0.0);
        EXPECT_EQ(fit.b, c.b);
        EXPECT_EQ(fit.capacity, 0.0);
        EXPECT_FALSE(fit.bounded);
        EXPECT_EQ(fit.r_squared, 0.0);
    }
}

// ---------------------------------------------------------------------------
// The analysis.

// A long pile (beta L = 15, 1/beta = 79.5 in) with 400 increments.
constexpr double EI = 1.0e10;  // lb-in^2
constexpr double k = 1000.0;   // lb/in^2
constexpr double L = 1200.0;   // in

// Head condition of the semi-infinite beam-column EI y'''' + Q y'' + k y = 0
// with a free head: y = Re(C e^(r x)), r = -a + i b, a^2 = (sqrt(k/EI) -
// Q/(2EI)) / 2, b^2 = (sqrt(k/EI) + Q/(2EI)) / 2. Zero moment and a head
// shear give a 2 by 2 system in (Re C, Im C); the beam buckles where its
// determinant vanishes.
double Free_Head_Determinant(double Q) {
    const double root = std::sqrt(k / EI);
    const std::complex<double> r(-std::sqrt((root - Q / (2 * EI)) / 2), std::sqrt((root + Q / (2 * EI)) / 2));
    const std::complex<double> p = r * r;
    const std::complex<double> q = EI * r * r * r + Q * r;
    return -p.real() * q.imag() + p.imag() * q.real();
}

// Bisection on the determinant below 2 sqrt(k EI), where the roots stop
// decaying.
double Free_Head_Critical_Load() {
    double lo = 0.0, hi = 1.999 * std::sqrt(k * EI);
    const double sign_lo = std::copysign(1.0, Free_Head_Determinant(lo));
    EXPECT_NE(sign_lo, std::copysign(1.0, Free_Head_Determinant(hi)));
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (std::copysign(1.0, Free_Head_Determinant(mid)) == sign_lo ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

class Pile_Buckling : public test::Winkler_Pile_Test {
protected:
    void SetUp() override {
        Winkler_Pile_Test::SetUp();
        Set_Pile(L, EI, 400);
        Set_Winkler_Soil(k);
    }
    static void Set_Buckling(int32_t trials, double pmax, double V = 1000.0) {
        auto& bc = Buckling_Control;
        bc.i_BucklingHead = Buckling_Shear_Moment;
        bc.NumBucklingLoads = trials;
        bc.VTopBuckling = V;
        bc.PMaxBuckling = pmax;
    }
    static Buckling_Fit Fit_Of_Recorded(int32_t n) {
        const auto& bk = Buckling_Results;
        std::vector<double> thrust, top_y;
        for (int e = 1; e <= n; ++e) {
            thrust.push_back(bk.BK_Thrust(e));
            top_y.push_back(bk.BK_TopY(e));
        }
        return Fit_Buckling_Hyperbola(thrust, top_y);
    }
    static std::string Value(double x) { return Format_Real_Value(x, 12, '.'); }
};

TEST_F(Pile_Buckling, FittedCapacityIsTheCriticalLoadOfTheBeam) {
    const double critical = Free_Head_Critical_Load();
    // The free head of a beam on a Winkler foundation buckles at sqrt(k EI).
    EXPECT_NEAR(critical, std::sqrt(k * EI), 1e-6 * critical);
    const double pmax = 0.9 * critical;
    Set_Buckling(11, pmax);
    Compute_Pile_Buckling();
    ASSERT_FALSE(Error_Raised()) << Report();
    const auto& bk = Buckling_Results;
    for (int e = 1; e <= 11; ++e) EXPECT_DOUBLE_EQ(bk.BK_Thrust(e), (e - 1) * pmax / 10) << e;
    const Buckling_Fit fit = Fit_Of_Recorded(11);
    EXPECT_NEAR(fit.capacity, critical, 0.02 * critical);
    EXPECT_EQ(bk.BK_FitA, fit.a);
    EXPECT_EQ(bk.BK_Fit_Capacity, fit.capacity);
    EXPECT_EQ(bk.BK_R_Squared, fit.r_squared);
    EXPECT_EQ(bk.BK_Fit_Points, 11);
    // Every trial converged and 1/a lies beyond the largest load: the load,
    // which is also the largest thrust reached, bounds the capacity.
    EXPECT_EQ(bk.BK_Capacity, pmax);
    EXPECT_TRUE(Is_True(bk.ib_BK_Limited_By_Load));
    EXPECT_TRUE(Is_True(bk.ib_BK_Limited_By_Thrust));
    const std::string report = Report();
    EXPECT_NE(report.find("Pile buckling capacity estimated from hyperbolic curve = " + Value(fit.capacity) + " lbs\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\nAxial Buckling capacity is limited by the axial structural capacity of the\npile.\n\n"),
              std::string::npos);
    EXPECT_NE(report.find("\nAxial Buckling capacity is limited by the peak axial thrust reached in the\nbuckling "
                          "analysis.\n\n"),
              std::string::npos);
    EXPECT_EQ(Count(Plot(), "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"), 11);
    EXPECT_EQ(Count(Messages(), "Computing lateral response of pile buckling trial "), 11);
}

TEST_F(Pile_Buckling, ReportChapterAsLaidOut) {
    Set_Buckling(5, 1000.0);
    Compute_Pile_Buckling();
    ASSERT_FALSE(Error_Raised());
    const std::string dashes(80, '-');
    const std::string head = "\n" + dashes + "\n" + "                        Results of Pile Buckling Analysis\n" + dashes +
                             "\n\nMaximum Compression Loading for Pile Buckling Analysis = " + Value(1000.0) +
                             " lbs\n\nPile-head Condition 0, Shear Force and Moment\n\n"
                             "Shear      =           1000. lbs\n"
                             "Moment     =              0. in-lbs\n\n\n"
                             "   Trial          Axial        Pile Head        Maximum        Maximum\n"
                             "   Thrust         Thrust       Deflection       Moment          Shear\n"
                             "   Number           lbs          inches         in-lbs           lbs\n"
                             "------------   ------------   ------------   ------------   ------------\n"
                             "       1       " + Value(0.0) + "   ";
    const std::string report = Report();
    EXPECT_EQ(report.find(head), 0u) << report;
    for (double thrust : {250.0, 500.0, 750.0, 1000.0}) EXPECT_NE(report.find("       " + Value(thrust) + "   "), std::string::npos);
    EXPECT_NE(report.find("\n\n\nHyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]\n\n"),
              std::string::npos);
    EXPECT_NE(report.find("\nMaximum axial thrust from analysis                     = " + Value(1000.0) + " lbs\n"),
              std::string::npos);
    EXPECT_NE(report.find("\nR-squared for fitted curve                             = "), std::string::npos);
    EXPECT_NE(report.find("values are close, report the buckling capacity as the last computed value of\n"
                          "axial thrust for which a solution was reported.\n\n"),
              std::string::npos);
    // Section 1 has no moment capacity from a section analysis.
    EXPECT_EQ(report.find("Maximum moment is"), std::string::npos);
    EXPECT_NE(Plot().find("    5"), std::string::npos);
}

TEST_F(Pile_Buckling, TrialsBeyondTheCriticalLoadAreCutFromTheFit) {
    // Past the critical load the head deflects the other way: the fit, the
    // largest thrust and the plot records stop at the last trial before.
    const double critical = std::sqrt(k * EI);
    Set_Buckling(11, 1.5 * critical);
    Compute_Pile_Buckling();
    ASSERT_FALSE(Error_Raised());
    const auto& bk = Buckling_Results;
    int before = 0;
    for (int e = 1; e <= 11 && bk.BK_Thrust(e) < critical; ++e) before = e;
    ASSERT_EQ(before, 7);  // 0.15 critical per step
    EXPECT_LT(bk.BK_TopY(8) * bk.BK_TopY(1), 0.0);
    EXPECT_EQ(bk.BK_Capacity, bk.BK_Thrust(7));
    EXPECT_EQ(bk.BK_Num_Trials, 11);
    EXPECT_EQ(bk.BK_Fit_Points, 7);
    EXPECT_FALSE(Is_True(bk.ib_BK_Limited_By_Load));
    EXPECT_TRUE(Is_True(bk.ib_BK_Limited_By_Thrust));
    EXPECT_NE(Report().find("\nAxial Buckling capacity is limited by the peak axial thrust reached in the\nbuckling "
                            "analysis.\n\n"),
              std::string::npos);
    EXPECT_EQ(Count(Plot(), "Line 18: axial thrust"), 7);
    EXPECT_NE(Report().find("\n      11       " + Value(bk.BK_Thrust(11))), std::string::npos);  // the table lists all
    // Those past it are marked as such, and the note under the table names
    // the first of them.
    EXPECT_EQ(Count(Report(), "   *\n"), 4);
    EXPECT_NE(Report().find("\n* Beyond the buckling load: from trial 8 on, the pile-head deflection turns\n"),
              std::string::npos);
}

// Trials past the buckling load whose head deflects the way it does at zero
// thrust are past it all the same: the pile is unstable under their thrust.
// The closed forms (Hetenyi) for a long pile (beta L = 15, its ends apart)
// of constant EI in soil of one subgrade modulus k from its head down, the
// thrust the same all along it: a free end (no moment, no shear) buckles at
// sqrt(k EI), half the 2 sqrt(k EI) of the endless beam; an end held against
// rotation and free to move sideways buckles at 2 sqrt(k EI), the endless
// beam's wave having zero slope and shear at its crests. So
// - a free head buckles at sqrt(k EI); past it the head deflection turns,
//   but past about four times it turns back and forth with the modes of the
//   whole pile, which buckle from 2 sqrt(k EI) on: the largest load of 44
//   sqrt(k EI) over five trials lands every thrust but zero there, on the
//   sign of zero thrust (and fitted a capacity of 8E+07 lbs, where sqrt(k
//   EI) is 3.2E+06);
// - a head held against rotation deflects smoothly up to 2 sqrt(k EI), but
//   the free tip of the pile buckles at sqrt(k EI).
// Every trial above sqrt(k EI) is marked and left out of the fit, and the
// capacity given is below sqrt(k EI), or none at all.
TEST_F(Pile_Buckling, TrialsOnWhichThePileIsUnstableAreCutThoughTheHeadHasNotTurned) {
    const double critical = std::sqrt(k * EI);
    const struct {
        int32_t head, trials;
        double pmax;
        int32_t first_unstable;
    } cases[] = {
        {Buckling_Shear_Moment, 5, 44.0 * critical, 2},
        {Buckling_Shear_Slope, 11, 1.5 * critical, 8},  // 0.15 sqrt(k EI) per step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        SetUp();
        Set_Buckling(c.trials, c.pmax);
        Buckling_Control.i_BucklingHead = c.head;
        Compute_Pile_Buckling();
        ASSERT_FALSE(Error_Raised()) << Report();
        const auto& bk = Buckling_Results;
        ASSERT_EQ(bk.BK_Num_Trials, c.trials);
        for (int e = 1; e <= c.trials; ++e) {
            ASSERT_GT(bk.BK_TopY(e) * bk.BK_TopY(1), 0.0) << e;  // no sign cut
            EXPECT_EQ(bk.BK_Thrust(e) > critical, e >= c.first_unstable) << e;
        }
        EXPECT_EQ(bk.BK_First_Unstable, c.first_unstable);
        const int32_t kept = c.first_unstable - 1;
        EXPECT_EQ(bk.BK_Fit_Points, kept);
        EXPECT_LT(bk.BK_Capacity, critical);
        const std::string report = Report();
        EXPECT_EQ(Count(report, "   *\n"), c.trials - kept) << report;
        EXPECT_NE(report.find("\n* Beyond the buckling load: from trial " + std::to_string(c.first_unstable) +
                              " on, the pile is unstable under the\n"),
                  std::string::npos);
        EXPECT_EQ(Count(Plot(), "Line 18: axial thrust"), kept);
        if (kept < 3) {
            EXPECT_NE(report.find("WARNING:  No pile buckling capacity could be estimated from the trials.\n"
                                  "          Only 1 trial lies below the buckling load"),
                      std::string::npos);
            EXPECT_EQ(report.find("Pile buckling capacity estimated"), std::string::npos);
        } else {
            EXPECT_EQ(bk.BK_Capacity, bk.BK_Thrust(kept));
            EXPECT_TRUE(Is_True(bk.ib_BK_Limited_By_Thrust));
        }
        TearDown();
    }
    SetUp();
}

// A largest load so large that the second of 46 trials lies at 1.5 times the
// critical load: its head deflects the other way, one trial below the
// critical load forms no fit, and the chapter says so instead of printing a
// capacity of 0.
TEST_F(Pile_Buckling, ALoadFarPastTheCriticalLoadGivesNoCapacity) {
    Set_Buckling(46, 45.0 * 1.5 * std::sqrt(k * EI));
    Compute_Pile_Buckling();
    ASSERT_FALSE(Error_Raised()) << Report();
    EXPECT_NE(Report().find("WARNING:  No pile buckling capacity could be estimated from the trials.\n"
                            "          Only 1 trial lies below the buckling load"),
              std::string::npos)
        << Report();
    EXPECT_EQ(Report().find("Pile buckling capacity estimated"), std::string::npos);
}

// Near the critical load the head deflection grows far beyond its value at
// zero thrust, Hetenyi's 2 V beta / k. A trial that settles beyond the limit
// is not recorded and is no runtime error: the later trials are still made.
TEST_F(Pile_Buckling, TrialsSettlingBeyondTheLimitAreNotRecorded) {
    const double V = 1000.0;
    const double limit = 2.0 * (2.0 * V * Beta(k, EI) / k);
    Run_Options.MaxDeflectionLimit = limit;
    Set_Buckling(11, 0.9 * std::sqrt(k * EI), V);
    Compute_Pile_Buckling();
    ASSERT_FALSE(Error_Raised()) << Report();
    EXPECT_EQ(Count(Messages(), "Computing lateral response of pile buckling trial "), 11);
    const int n = Count(Plot(), "Line 18: axial thrust");
    EXPECT_GE(n, 2);
    EXPECT_LT(n, 11);
    const auto& bk = Buckling_Results;
    for (int e = 1; e <= n; ++e) EXPECT_LE(std::abs(bk.BK_TopY(e)), limit) << e;
    EXPECT_EQ(bk.BK_Capacity, bk.BK_Thrust(n));
    // The chapter says how many were left out.
    EXPECT_EQ(bk.BK_Left_Out, 11 - n);
    EXPECT_NE(Report().find("\n" + std::to_string(11 - n) + (11 - n == 1 ? " trial settled" : " trials settled") +
                            " beyond the deflection limit and"),
              std::string::npos)
        << Report();
}

TEST_F(Pile_Buckling, LargestLoadIsLoweredOnlyToAComputedAxialCapacity) {
    const struct {
        int32_t type;
        double capacity;
        bool lowered;
    } cases[] = {
        {Section_Steel_Pipe, 5000.0, true},
        {Section_Steel_Pipe, 0.0, false},  // no section analysis made
        {Section_Elastic, 5000.0, false},
    };
    for (const auto& c : cases) {
        SetUp();
        Pile_Section_Data(1).i_Section_Type = c.type;
        Pile_Section_Data(1).Nom_Axial_Compression_Capacity = c.capacity;
        Set_Buckling(3, 20000.0);
        Compute_Pile_Buckling();
        ASSERT_FALSE(Error_Raised());
        const std::string report = Report();
        const std::string warning =
            "\n\n\nWARNING:  The maximum compression loading specified for the pile buckling\n"
            "          analysis exceeds the structural capacity of the pile. The maximum\n"
            "          compression loading has been reduced to the axial compression\n"
            "          capacity of the pile.\n\n";
        EXPECT_EQ(report.find(warning) == 0, c.lowered) << report;
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(356), c.lowered ? 1 : 0);
        const double pmax = c.lowered ? c.capacity : 20000.0;
        EXPECT_NE(report.find("Maximum Compression Loading for Pile Buckling Analysis = " + Value(pmax) + " lbs"),
                  std::string::npos);
        EXPECT_EQ(Buckling_Results.BK_Thrust(3), pmax);
        EXPECT_EQ(Buckling_Results.BK_PMax, pmax);
        TearDown();
    }
    SetUp();
}

TEST_F(Pile_Buckling, MomentPercentageTakesTheLargestMagnitude) {
    // A negative head shear bends the pile the negative way: the largest
    // moment by value would be the smallest one.
    Pile_Section_Data(1).i_Section_Type = Section_Steel_Pipe;
    Moment_Curvature_Tables.NomMomentCap(1, 1) = 4.0e6;
    Set_Buckling(3, 50000.0, -10000.0);
    Compute_Pile_Buckling();
    ASSERT_FALSE(Error_Raised());
    const auto& bk = Buckling_Results;
    ASSERT_LT(bk.BK_Mmax(3), bk.BK_Mmax(1));
    ASSERT_LT(bk.BK_Mmax(1), 0.0);
    // The free-head moment at zero thrust, 0.3224 V / beta, grows with it.
    const double beta = Beta(k, EI);
    EXPECT_NEAR(bk.BK_Mmax(1), -0.3224 * 10000.0 / beta, 5e-3 * 0.3224 * 10000.0 / beta);
    const double percent = 100.0 * std::abs(bk.BK_Mmax(3)) / 4.0e6;
    EXPECT_NE(Report().find("\n\nMaximum moment is " + Format_F(percent, 6, 2) +
                            "% of the plastic moment capacity of pile section 1\n\n"),
              std::string::npos)
        << Report();
}

TEST_F(Pile_Buckling, NoConvergedTrialIsRuntimeError47) {
    for (int32_t trials : {0, 4}) {
        SetUp();
        Set_Buckling(trials, 1000.0);
        Run_Options.IterationsLimit = 5;  // convergence needs a sixth pass
        Compute_Pile_Buckling();
        EXPECT_EQ(Run_Status.i_Error_Code, 247);
        const std::string report = Report();
        EXPECT_NE(report.find("Moment     =              0. in-lbs\n\n\n**** Runtime Error No. 47 ****\n\n"
                              "Problem: No computations for pile buckling were successful.\n"),
                  std::string::npos)
            << report;
        EXPECT_NE(Plot().find("Line 18: Number of buckling points computed, Vtop, Mtop"), std::string::npos);
        TearDown();
    }
    SetUp();
}

}  // namespace
}  // namespace torvi
