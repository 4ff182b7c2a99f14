// Moment-curvature analysis of single sections, set up by hand as the
// section driver leaves them, against closed forms: elastic stiffness of the
// first point, plastic moment of a pipe, Whitney's rectangular stress block,
// and the equilibrium of every computed point.
#include "section/moment_curvature.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/output/output_names.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "section/axial_capacity.hpp"
#include "section/neutral_axis.hpp"
#include "section/section_codes.hpp"
#include "section/section_forces.hpp"
#include "section/section_setup.hpp"
#include "section_fixture.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

constexpr double Es = 29000.0;  // ksi
constexpr double Ec_Tangent_Ratio = 2.0 / 1.7;  // initial tangent of the parabola over Ec
double Circle(double d) { return Pi * d * d / 4.0; }

class Moment_Curvature : public test::Section_Fixture {
protected:
    void SetUp() override {
        Section_Fixture::SetUp();
        Run_Status.i_Current_Section = 1;
        auto& s = Section_Slice_Data;
        s.NumSlices = NumSectionSlices;
        s.SliceCount = NumSectionSlices;
        Section_Outline_Data.NumStations = 1;
    }

    static void Kind(int32_t kind, int32_t steel) {
        Section_Code_Constants.i_Section_Kind = kind;
        Section_Code_Constants.i_Steel_Model = steel;
        Section_Material_Data.i_Steel_Model = steel;
    }
    static void Concrete(double fc) {
        auto& m = Section_Material_Data;
        m.ConcreteStrength = fc;
        m.OuterConcreteModel = Concrete_Unconfined;
        m.CoreConcreteModel = Concrete_None;
    }
    static void Bars(double fy) {
        Section_Material_Data.SteelModulus = Es;
        Section_Material_Data.SteelStrength = fy;
    }
    static void Add_Bar(double x, double y, double A) {
        auto& o = Section_Outline_Data;
        ++o.NumBars;
        o.SectionBarX(o.NumBars) = x;
        o.SectionBarY(o.NumBars) = y;
        o.SectionBarArea(o.NumBars) = A;
        o.SectionBarDiameter(o.NumBars) = std::sqrt(4.0 * A / Pi);
        Section_Material_Data.TotalBarArea += A;
    }
    // Round shaft of diameter D, n bars of area A on a circle of radius r.
    static void Round_Shaft(double D, double fc, int n, double r, double A) {
        Kind(Kind_Round_Shaft, Steel_Rebar);
        Concrete(fc);
        Bars(60.0);
        Section_Outline_Data.StationDepth(1) = Section_Outline_Data.StationWidth(1) = D;
        Pile_Section_Data(1).Section_Diameter = D;
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * Pi * (i + 0.5) / n;
            Add_Bar(r * std::cos(a), r * std::sin(a), A);
        }
        Capacities(0.85 * fc * (Circle(D) - n * A) + n * A * 60.0, -n * A * 60.0);
    }
    // Rectangle b wide and h deep.
    static void Rectangle(double b, double h, double fc) {
        Kind(Kind_Square_Pile, Steel_Rebar);
        Concrete(fc);
        Bars(60.0);
        Section_Outline_Data.StationDepth(1) = h;
        Section_Outline_Data.StationWidth(1) = b;
        Pile_Section_Data(1).Section_Diameter = b;
        Capacities(0.85 * fc * b * h, -1.0);
    }
    static void Pipe(double D, double t, double Fy) {
        Kind(Kind_Steel_Pipe, Steel_None);
        auto& m = Section_Material_Data;
        m.OuterConcreteModel = m.CoreConcreteModel = Concrete_None;
        m.CasingModulus = m.PipeModulus = Es;
        m.CasingYield = m.PipeYield = Fy;
        m.PipeModulus *= Lb_Per_Kip;  // as input: psi
        m.PipeYield *= Lb_Per_Kip;
        m.CasingWallThickness = t;
        m.PipeArea = Circle(D) - Circle(D - 2.0 * t);
        Section_Outline_Data.StationDepth(1) = Section_Outline_Data.StationWidth(1) = D;
        Pile_Section_Data(1).Section_Diameter = D;
        Capacities(m.PipeArea * Fy, -m.PipeArea * Fy);
    }
    static void Capacities(double compression, double tension) {
        auto& m = Section_Material_Data;
        m.AxialCompressionCapacity = compression;
        m.AxialTensionCapacity = tension;
        m.CrackingTensionLoad = tension;  // no row below it here unless a test says so
    }

    static void Set_Up() {
        double x = 0.0, angle = 0.0;
        Logical tapered = False_Value;
        int32_t outer = Section_Material_Data.OuterConcreteModel, core = Section_Material_Data.CoreConcreteModel;
        Initialize_EI_Vars(x, angle, tapered, outer, core);
    }
    static double Pipe_Limit(double P) {
        const auto& m = Section_Material_Data;
        return 5.0 * m.CasingYield / m.CasingModulus - P / (m.PipeArea * m.CasingModulus);
    }
    // Row 1 at thrust P; the nominal moment of the row.
    static double Run_Row(double P, int32_t t = 1) {
        Section_Thrust_Data.SectionThrust(t) = P;
        Section_Thrust_Data.NumSectionThrusts = std::max(Section_Thrust_Data.NumSectionThrusts, t);
        Set_Up();
        EXPECT_FALSE(Error_Raised());
        const double D0 = fn_Initial_Curvature_Increment(Pile_Section_Data(1).Section_Diameter, 1);
        EXPECT_TRUE(Compute_MC_Row(t, D0, Pipe_Limit(P)));
        Compute_Row_Capacity(t);
        return Section_Curve_Data.RowNomMoment(t);
    }
    // The axial force of the section at point p of row t, from the depth of
    // the neutral axis the row found there.
    static double Force_At_Point(int32_t p, int32_t t) {
        auto& c = Section_Curve_Data;
        c.i_curve = p;
        c.TrialNeutralAxis = c.PointNeutralAxis(p, t);
        Compute_Axial_Thrust_Force(c.PointNeutralAxis(p, t));
        return Section_Force_Data.TotalAxialForce;
    }
    static double First_EI() { return Section_Curve_Data.PointStiffness(1, 1); }
    static double Ec() { return 57.0 * std::sqrt(Lb_Per_Kip * Section_Material_Data.ConcreteStrength); }
};

TEST_F(Moment_Curvature, InitialCurvatureIncrement) {
    EXPECT_DOUBLE_EQ(fn_Initial_Curvature_Increment(30.0, 1), 1.25e-6);     // 30 / 24 rounds to 1
    EXPECT_DOUBLE_EQ(fn_Initial_Curvature_Increment(36.0, 1), 1.25e-6 / 2);  // 1.5 rounds away from zero
    EXPECT_DOUBLE_EQ(fn_Initial_Curvature_Increment(12.0, 1), 1.25e-6);     // never below one step
    EXPECT_EQ(fn_Initial_Curvature_Increment(0.6, 2), 4.9212598425196856e-05);
    EXPECT_DOUBLE_EQ(fn_Initial_Curvature_Increment(36.0 * M_Per_In, 2), 4.9212598425196856e-05 / 2);
}

// Elastic bending stiffness of the first point against the section's
// second moment of area (concrete at its initial tangent 2 Ec / 1.7).
TEST_F(Moment_Curvature, FirstPointStiffnessIsElastic) {
    {
        SCOPED_TRACE("steel pipe");
        const double D = 24.0, t = 0.5, Di = D - 2 * t;
        Pipe(D, t, 36.0);
        Run_Row(0.0);
        EXPECT_NEAR(First_EI() / (Es * Pi * (std::pow(D, 4) - std::pow(Di, 4)) / 64.0), 1.0, 0.005);
    }
    {
        SCOPED_TRACE("plain round");
        SetUp();
        const double D = 36.0;
        Round_Shaft(D, 4.0, 0, 0.0, 0.0);
        Run_Row(0.0);
        EXPECT_NEAR(First_EI() / (Ec_Tangent_Ratio * Ec() * Pi * std::pow(D, 4) / 64.0), 1.0, 0.005);
    }
    {
        SCOPED_TRACE("plain rectangle");
        SetUp();
        const double b = 12.0, h = 24.0;
        Rectangle(b, h, 5.0);
        Run_Row(0.0);
        EXPECT_NEAR(First_EI() / (Ec_Tangent_Ratio * Ec() * b * h * h * h / 12.0), 1.0, 0.005);
    }
    {
        SCOPED_TRACE("round with bars: transformed section");
        SetUp();
        const double D = 36.0, r = 14.0, A = 1.0;
        const int n = 12;
        Round_Shaft(D, 4.0, n, r, A);
        Run_Row(0.0);
        double bars_I = 0.0;
        for (int i = 1; i <= n; ++i) bars_I += A * std::pow(Section_Outline_Data.SectionBarY(i), 2);
        const double expected = Ec_Tangent_Ratio * Ec() * (Pi * std::pow(D, 4) / 64.0 - bars_I) + Es * bars_I;
        EXPECT_NEAR(First_EI() / expected, 1.0, 0.005);
    }
}

// Fully plastic ring: Mp = Fy Z, Z = (D^3 - Di^3) / 6; under thrust a thin
// ring follows Mp cos(pi P / (2 Py)). The curve's own end (five times the
// yield strain, less the axial strain) leaves a ring under a large thrust
// short of full plasticity, so those are followed further to the asymptote.
TEST_F(Moment_Curvature, SteelPipeReachesPlasticMoment) {
    const double D = 24.0, t = 0.375, Fy = 36.0, Di = D - 2 * t;
    const double Mp = Fy * (std::pow(D, 3) - std::pow(Di, 3)) / 6.0;
    struct Case {
        double ratio, yield_strains, tolerance;
    };
    for (const Case& k : {Case{0.0, 5.0, 0.03}, Case{0.2, 5.0, 0.03}, Case{0.0, 20.0, 0.01},
                          Case{0.4, 20.0, 0.01}, Case{0.6, 20.0, 0.01}}) {
        SCOPED_TRACE(testing::Message() << "P / Py " << k.ratio << ", end at " << k.yield_strains << " ey");
        SetUp();
        Pipe(D, t, Fy);
        const double Py = Section_Material_Data.PipeArea * Fy;
        const double P = k.ratio * Py;
        Section_Thrust_Data.SectionThrust(1) = P;
        Section_Thrust_Data.NumSectionThrusts = 1;
        Set_Up();
        const double limit = Pipe_Limit(P) + (k.yield_strains - 5.0) * Fy / Es;
        ASSERT_TRUE(Compute_MC_Row(1, fn_Initial_Curvature_Increment(D, 1), limit));
        Compute_Row_Capacity(1);
        const auto& c = Section_Curve_Data;
        EXPECT_NEAR(c.RowNomMoment(1) / (Mp * std::cos(Pi * k.ratio / 2.0)), 1.0, k.tolerance);
        EXPECT_EQ(c.RowNomMoment(1), c.PointMoment(c.NumRowPoints(1), 1));
    }
}

// One layer of tension bars: a = As fy / (0.85 f'c b), Mn = As fy (d - a/2).
TEST_F(Moment_Curvature, RectangleWithTensionBarsMatchesWhitney) {
    struct Case {
        double b, h, d, As, fc;
    };
    for (const Case& c : {Case{12.0, 24.0, 21.5, 3.0, 4.0}, Case{18.0, 30.0, 27.0, 4.0, 5.0}}) {
        SCOPED_TRACE(c.h);
        SetUp();
        Rectangle(c.b, c.h, c.fc);
        for (int i = 0; i < 3; ++i) Add_Bar(-c.b / 4.0 + i * c.b / 4.0, c.h / 2.0 - c.d, c.As / 3.0);
        const double a = c.As * 60.0 / (0.85 * c.fc * c.b);
        const double Mn = c.As * 60.0 * (c.d - a / 2.0);
        EXPECT_NEAR(Run_Row(0.0) / Mn, 1.0, 0.05);
        EXPECT_EQ(Section_Curve_Data.RowCapacityStrain(1), 0.003);
    }
}

// Every point of a curve balances its thrust, its stiffness is M / phi and
// its moment never falls; the curvatures follow the growing steps.
TEST_F(Moment_Curvature, EveryPointBalancesTheThrust) {
    const std::vector<double> thrusts = {-200.0, 0.0, 300.0, 1500.0};
    Round_Shaft(36.0, 4.0, 12, 14.0, 1.0);
    Section_Material_Data.CrackingTensionLoad = -150.0;
    const auto& c = Section_Curve_Data;
    for (int32_t t = 1; t <= static_cast<int32_t>(thrusts.size()); ++t) {
        const double P = thrusts[t - 1];
        SCOPED_TRACE(P);
        Run_Row(P, t);
        const double D0 = fn_Initial_Curvature_Increment(36.0, 1);
        ASSERT_GE(c.NumRowPoints(t), 5);
        EXPECT_EQ(Is_True(c.b_TensionCracked), P < -150.0);
        for (int32_t p = 1; p <= c.NumRowPoints(t); ++p) {
            EXPECT_NEAR(Force_At_Point(p, t), P, 1e-3 + 1e-5 * std::abs(P)) << "point " << p;
            EXPECT_DOUBLE_EQ(c.PointStiffness(p, t), c.PointMoment(p, t) / c.PointCurvature(p, t));
            if (p > 1) {
                EXPECT_GE(c.PointMoment(p, t), c.PointMoment(p - 1, t));
            }
            const double steps = p < 40 ? p : p < 80 ? 39 + 2.0 * (p - 39) : p < 120 ? 119 + 8.0 * (p - 79) : 439 + 48.0 * (p - 119);
            EXPECT_NEAR(c.PointCurvature(p, t) / (steps * D0), 1.0, 1e-12);
        }
        EXPECT_NEAR(c.PointTopStrain(1, t), c.PointCurvature(1, t) * c.PointNeutralAxis(1, t), 1e-15);
    }
}

// A prestressed pile: every point balances its thrust with the strands'
// prestrain acting, the top strain is the total strain of the top fibre (the
// neutral axis that balances the pretension already holds the concrete
// prestrain), and the curve ends at the crushing limit or with a neutral
// axis near the top ("Z").
TEST_F(Moment_Curvature, PrestressedPileCurve) {
    const double b = 14.0;
    Kind(Kind_Square_Pile, Steel_Model_Of_Strand_Type(1));
    Concrete(6.0);
    Section_Material_Data.SteelModulus = 28500.0;
    Section_Material_Data.SteelStrength = 270.0;
    Pile_Section_Data(1).i_Section_Type = Section_Square_Prestressed;
    Section_Outline_Data.StationDepth(1) = Section_Outline_Data.StationWidth(1) = b;
    Pile_Section_Data(1).Section_Diameter = b;
    for (double x : {-5.0, 0.0, 5.0})
        for (double y : {-5.0, 5.0}) Add_Bar(x, y, 0.153);
    Prestress_Data.PrestressForce = 6 * 0.153 * 0.7 * 270.0 * Lb_Per_Kip;
    Prestress_Data.PrestressLossFraction = 0.2;
    Capacities(800.0, -250.0);
    Run_Row(50.0);
    ASSERT_FALSE(Error_Raised());
    const auto& c = Section_Curve_Data;
    const double prestrain = Prestress_Data.ConcretePrestrain;
    ASSERT_GT(prestrain, 0.0);
    const int32_t n = c.NumRowPoints(1);
    ASSERT_GT(n, 5);
    for (int32_t p = 1; p <= n; ++p) {
        EXPECT_NEAR(Force_At_Point(p, 1), 50.0, 1e-3) << "point " << p;
        EXPECT_DOUBLE_EQ(c.PointTopStrain(p, 1), c.PointCurvature(p, 1) * c.PointNeutralAxis(p, 1));
    }
    const bool crushed = c.PointTopStrain(n, 1) >= 0.0038;
    const bool shallow = c.PointNeutralAxis(n, 1) < 0.1 * b;
    EXPECT_TRUE(crushed || shallow || c.PointMoment(n, 1) <= 0.0);
    EXPECT_EQ(c.RunMsgYield(n, 1) == 'Z', shallow);
}

// A section symmetric about its bending axis has no moment at zero
// curvature, whatever its prestress: M(phi) is odd in phi, so the line
// through the points at phi and 2 phi meets phi = 0 at M = 0 (to third order,
// far below the tolerance here). The strands have their nominal diameter of
// 0.5 in and the area of a 0.441 in circle: a strand area lifted by half the
// difference (0.03 in) would show as an offset of some 4 in-kip.
TEST_F(Moment_Curvature, SymmetricPrestressedSectionHasNoMomentAtZeroCurvature) {
    constexpr double b = 14.0, phi = 1e-7;
    for (double prestress : {50.0, 200.0}) {  // kips
        SCOPED_TRACE(prestress);
        SetUp();
        Kind(Kind_Square_Pile, Steel_Model_Of_Strand_Type(1));
        Concrete(6.0);
        Section_Material_Data.SteelModulus = 28000.0;
        Section_Material_Data.SteelStrength = 270.0;
        Pile_Section_Data(1).i_Section_Type = Section_Square_Prestressed;
        Section_Outline_Data.StationDepth(1) = Section_Outline_Data.StationWidth(1) = b;
        Pile_Section_Data(1).Section_Diameter = b;
        for (double x : {-5.0, 0.0, 5.0})
            for (double y : {-5.0, 5.0}) {
                Add_Bar(x, y, 0.153);
                Section_Outline_Data.SectionBarDiameter(Section_Outline_Data.NumBars) = 0.5;
            }
        Prestress_Data.PrestressForce = prestress * Lb_Per_Kip;
        Capacities(800.0, -250.0);
        Section_Thrust_Data.SectionThrust(1) = 0.0;
        Section_Thrust_Data.NumSectionThrusts = 1;
        Set_Up();
        ASSERT_GT(Prestress_Data.ConcretePrestrain, 0.0);
        auto& c = Section_Curve_Data;
        auto moment = [&c](double curvature) {
            c.i_curve = c.i_ThrustRow = 1;
            c.PointCurvature(1, 1) = curvature;
            c.NeutralAxisDepth = b / 2.0;
            Find_Neutral_Axis(1);
            Compute_Section_Moment(1);
            return c.PointMoment(1, 1);
        };
        const double m1 = moment(phi), m2 = moment(2.0 * phi);
        ASSERT_FALSE(Error_Raised()) << Report();
        EXPECT_GT(m1, 1.0);  // EI phi, about 1.6 in-kip
        EXPECT_NEAR(2.0 * m1 - m2, 0.0, 1e-3);
    }
}

// The rule for a row's nominal moment, on points set by hand: points beyond
// the row's count hold another row's values and must not be read.
TEST_F(Moment_Curvature, RowCapacityFromThePoints) {
    Kind(Kind_Round_Shaft, Steel_Rebar);
    auto& c = Section_Curve_Data;
    struct Case {
        const char* name;
        std::vector<double> strain, moment;
        double P, expected, expected_strain;
        bool warns;
    };
    const Case cases[] = {
        {"interpolated at 0.003", {0.001, 0.002, 0.004}, {100, 200, 300}, 10.0, 250.0, 0.003, false},
        {"exactly 0.003 is not interpolated", {0.001, 0.002, 0.003}, {100, 200, 300}, 10.0, 200.0, 0.002, true},
        {"never crushes: the last point but one", {0.001, 0.0015, 0.002}, {100, 150, 160}, 10.0, 150.0, 0.0015, true},
        {"never crushes under tension: no warning", {0.001, 0.0015, 0.002}, {100, 150, 160}, -10.0, 150.0, 0.0015, false},
        {"one point", {0.001}, {-5.0}, 10.0, -5.0, 0.001, true},
        {"second point already crushed", {0.001, 0.005}, {100, 500}, 10.0, 300.0, 0.003, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (int p = 1; p <= MaxCurvePoints; ++p) c.PointTopStrain(p, 1) = 0.01, c.PointMoment(p, 1) = 1e6;
        const int n = static_cast<int>(k.strain.size());
        for (int p = 1; p <= n; ++p) c.PointTopStrain(p, 1) = k.strain[p - 1], c.PointMoment(p, 1) = k.moment[p - 1];
        c.NumRowPoints(1) = n;
        Section_Thrust_Data.SectionThrust(1) = k.P;
        EXPECT_EQ(Compute_Row_Capacity(1), k.warns);
        EXPECT_DOUBLE_EQ(c.RowNomMoment(1), k.expected);
        EXPECT_DOUBLE_EQ(c.RowCapacityStrain(1), k.expected_strain);
    }
}

// Every thrust the capacity check lets through, up to the capacity itself,
// has its curve: near a capacity the force stands still over a range of
// depths (every bar yielded) or reaches the thrust only over a narrow one,
// where Newton's steps alone ended with runtime error 16 at 0.999 of the
// tensile capacity. The capacities are the engine's own sums, as the check
// compares them. Every point balances its thrust, and the nominal moment
// falls towards either capacity. At the tensile capacity every bar yields in
// tension and the concrete carries nothing, so the moment of every point
// follows from the bars alone: -fy sum(A y), y the height of a bar above
// mid-depth; zero for the round shaft with its bars on a circle, and for the
// rectangle with two bars of 0.6 in2 at 9 in above and four of 1 in2 at 9 in
// below mid-depth, -60 x (2 x 0.6 x 9 - 4 x 1 x 9) = 1512 in-kips.
TEST_F(Moment_Curvature, ThrustsUpToEitherCapacityHaveTheirCurves) {
    struct Shape {
        const char* name;
        bool round;
        double bars_moment;  // in-kips, at the tensile capacity
    };
    for (const Shape& shape : {Shape{"round shaft", true, 0.0}, Shape{"rectangle", false, 1512.0}}) {
        for (const bool tension : {true, false}) {
            double last_capacity = 0.0;
            for (const double f : {0.99, 0.999, 0.9999, 1.0}) {
                SCOPED_TRACE(std::string(shape.name) + (tension ? " in tension at " : " in compression at ") +
                             std::to_string(f));
                SetUp();
                if (shape.round) {
                    Round_Shaft(36.0, 4.0, 12, 14.0, 1.0);
                } else {
                    Rectangle(18.0, 24.0, 5.0);
                    for (double x : {-6.0, 6.0}) Add_Bar(x, 9.0, 0.6);
                    for (double x : {-6.0, -2.0, 2.0, 6.0}) Add_Bar(x, -9.0, 1.0);
                }
                Set_Up();
                Compute_Axial_Capacity();
                Compute_Tensile_Capacity();
                const auto& m = Section_Material_Data;
                const double capacity = tension ? m.AxialTensionCapacity : m.AxialCompressionCapacity;
                const double P = f == 1.0 ? capacity : f * capacity;
                const double nominal = Run_Row(P);
                ASSERT_FALSE(Error_Raised()) << Report();
                auto& c = Section_Curve_Data;
                const int32_t n = c.NumRowPoints(1);
                ASSERT_GE(n, 1);
                for (int32_t p = 1; p <= n; ++p) {
                    EXPECT_NEAR(Force_At_Point(p, 1), P, 1e-6 * std::abs(capacity)) << "point " << p;
                    if (tension && f == 1.0) {
                        EXPECT_NEAR(c.PointMoment(p, 1), shape.bars_moment, 0.005 * 1512.0) << "point " << p;
                    }
                }
                if (f > 0.99) {
                    EXPECT_LE(nominal, last_capacity * (1.0 + 1e-9));
                }
                last_capacity = nominal;
            }
        }
    }
}

// Near the squash load a curve can reach a curvature at which no strain
// state carries the thrust any more: the concrete, past its peak stress in a
// deeper band of the section, no longer adds up to it. The row ends at the
// point before, short of the strain that ends a curve, instead of the run
// ending with runtime error 16. That no depth balances the thrust there is
// shown by the force at depths 1/1000 of the section apart, from one
// section depth above the section to four below its top.
TEST_F(Moment_Curvature, RowEndsWhereTheSectionNoLongerCarriesTheThrust) {
    Round_Shaft(36.0, 4.0, 12, 14.4, 1.0);
    Set_Up();
    Compute_Axial_Capacity();
    const double P = 0.9999 * Section_Material_Data.AxialCompressionCapacity;
    Run_Row(P);
    ASSERT_FALSE(Error_Raised()) << Report();
    auto& c = Section_Curve_Data;
    const int32_t n = c.NumRowPoints(1);
    ASSERT_GE(n, 2);
    ASSERT_LT(n, MaxCurvePoints);
    EXPECT_LT(c.PointTopStrain(n, 1), 0.0038);
    EXPECT_GT(c.PointMoment(n, 1), 0.0);
    EXPECT_TRUE(Is_True(c.b_StopCurve));
    // The curvature the row tried next.
    c.i_curve = n + 1;
    ASSERT_GT(c.PointCurvature(n + 1, 1), c.PointCurvature(n, 1));
    double most = -1e300;
    for (int i = -1000; i <= 4000; ++i) {
        const double z = 36.0 * i / 1000.0;
        c.TrialNeutralAxis = z;
        c.b_Cracked = c.b_Yielded = False_Value;
        Compute_Axial_Thrust_Force(z);
        most = std::max(most, Section_Force_Data.TotalAxialForce);
    }
    EXPECT_LT(most, P);
    EXPECT_GT(most, 0.99 * P);  // only just short of it
}

// A residual that no depth changes (a pipe without a wall) balances no
// thrust: the search of every depth finds none either, and at the first
// point of a row the run ends with runtime error 16, naming the thrust and
// the capacities, not with a depth.
TEST_F(Moment_Curvature, FlatResidualIsNoSolution) {
    Pipe(24.0, 0.0, 36.0);
    Capacities(1000.0, -1000.0);
    Set_Up();
    auto& c = Section_Curve_Data;
    c.i_curve = 1;
    c.PointCurvature(1, 1) = 1e-5;
    c.PointNeutralAxis(1, 1) = -7.0;
    c.NeutralAxisDepth = 12.0;
    Section_Thrust_Data.SectionThrust(1) = 0.0;
    Find_Neutral_Axis(1);  // nothing to balance: found at once
    EXPECT_FALSE(Error_Raised());
    EXPECT_NEAR(c.PointNeutralAxis(1, 1), 12.0, 1e-6);

    c.PointNeutralAxis(1, 1) = -7.0;
    Section_Thrust_Data.SectionThrust(1) = 10.0;
    Find_Neutral_Axis(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 216);
    EXPECT_EQ(c.PointNeutralAxis(1, 1), -7.0);
    EXPECT_TRUE(Report_Has("**** Runtime Error No. 16 ****\n\nLocation of neutral axis was not found within 1,000 "
                           "iterations.\nConvergence for location of neutral axis is not possible.\n"
                           "No depth of the neutral axis balances the axial thrust of the section:\n"
                           "          Axial thrust load                  = 10 kips\n"
                           "          Nominal axial compressive capacity = 1000 kips\n"
                           "          Nominal axial tensile capacity     = -1000 kips\n"))
        << Report();
}

// A start depth beyond the section is replaced by half the depth; both
// fibre strains are total strains, so a concrete prestrain adds to neither.
TEST_F(Moment_Curvature, SectionMomentStrains) {
    Round_Shaft(36.0, 4.0, 12, 14.0, 1.0);
    Set_Up();
    auto& c = Section_Curve_Data;
    c.i_curve = 1;
    c.PointCurvature(1, 1) = 1e-6;
    c.NeutralAxisDepth = 1e6;
    Section_Thrust_Data.SectionThrust(1) = 0.0;
    Find_Neutral_Axis(1);
    EXPECT_NEAR(c.PointNeutralAxis(1, 1), 18.0, 1e-3);  // symmetric section, no thrust
    Prestress_Data.ConcretePrestrain = 0.0002;
    Compute_Section_Moment(1);
    EXPECT_DOUBLE_EQ(c.PointTopStrain(1, 1), 1e-6 * c.PointNeutralAxis(1, 1));
    EXPECT_DOUBLE_EQ(c.PointBottomStrain(1, 1), 1e-6 * (c.PointNeutralAxis(1, 1) - 36.0));
}

// The whole analysis of a section in a scratch folder, where its curve
// files are written.
class Moment_Curvature_Run : public Moment_Curvature {
protected:
    void SetUp() override {
        Moment_Curvature::SetUp();
        old_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "torvi_mc_XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        std::filesystem::current_path(dir_);
        auto& list = M_vs_EI_Report_List;
        list.Num_M_vs_EI_Report_Names = 8;
        for (int k = 1; k <= 8; ++k) list.M_vs_EI_Report_Names(k) = "mc" + std::to_string(k) + ".txt";
    }
    void TearDown() override {
        Moment_Curvature::TearDown();
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The run's thrust list, which the driver copies for the section.
    static void Thrusts(const std::vector<double>& list) {
        auto& tables = Moment_Curvature_Tables;
        tables.NumAxialThrusts = static_cast<int32_t>(list.size());
        Section_Thrust_Data.NumSectionThrusts = tables.NumAxialThrusts;
        for (int32_t t = 1; t <= tables.NumAxialThrusts; ++t)
            tables.AxialThrustLoad(t) = Section_Thrust_Data.SectionThrust(t) = list[t - 1];
    }
    static std::string Plot() { return Unit_Stream(Unit::Plot).Memory_Text(); }
    std::filesystem::path dir_, old_;
};

// Section-only run: thrusts outside the capacities are left out of this
// section's rows only; the run's list stays whole for the sections after it.
TEST_F(Moment_Curvature_Run, SectionOnlyRunKeepsThrustsWithinCapacities) {
    Run_Options.i_Analysis_Type = Analysis_EI_Only;
    Round_Shaft(36.0, 4.0, 12, 14.0, 1.0);
    const double compression = Section_Material_Data.AxialCompressionCapacity;
    Thrusts({-720.0, 0.0, 200.0, compression});  // both ends equal a capacity: dropped
    Compute_Moment_Curvature(1);
    ASSERT_FALSE(Error_Raised()) << Report();
    const auto& th = Section_Thrust_Data;
    const auto& tables = Moment_Curvature_Tables;
    EXPECT_EQ(th.NumSectionThrusts, 2);
    EXPECT_EQ(th.SectionThrust(1), 0.0);
    EXPECT_EQ(th.SectionThrust(2), 200.0);
    EXPECT_EQ(th.SectionThrust(3), 0.0);
    EXPECT_EQ(tables.NumAxialThrusts, 4);
    EXPECT_EQ(tables.AxialThrustLoad(1), -720.0);
    EXPECT_TRUE(Report_Has("\nThe following computations were performed only for the axial thrust values in the "
                           "valid range.\n\n\nInput Axial Thrust Forces:\n--------------------------\n\n"
                           "Number of Axial Thrust Force Values Determined from Input Data = 2\n\n"
                           "   Number     Axial Thrust Force\n                   kips\n"
                           "   ------     ------------------\n"
                           "      1                0.000\n"  // I7, 9X, F12.3
                           "      2              200.000\n"));
    EXPECT_TRUE(Plot().find("    2" + std::string(99, ' ') + "Line 3d : Number of axial thrusts for EI-only "
                            "computations\n") != std::string::npos);
    for (int32_t t = 1; t <= 2; ++t) {
        SCOPED_TRACE(t);
        const int32_t n = tables.NumCurvPnts(1, t);
        ASSERT_GT(n, 5);
        EXPECT_EQ(n, Section_Curve_Data.NumRowPoints(t));
        EXPECT_EQ(tables.NomMomentCap(1, t), Section_Curve_Data.RowNomMoment(t) * Lb_Per_Kip);
        EXPECT_EQ(tables.MomentCurve(1, t, n), Section_Curve_Data.PointMoment(n, t));
        EXPECT_EQ(tables.EICurve(1, t, 1), Section_Curve_Data.PointStiffness(1, t));
        // Still under its staged name: the run has not ended.
        EXPECT_EQ(test::Lines_Of(test::Read_File(Staged_Name("mc" + std::to_string(t) + ".txt"))).size(),
                  static_cast<std::size_t>(n));
        EXPECT_TRUE(Plot().find("Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                                "(in-kips), Section 1, Thrust " + std::to_string(t) + "\n") != std::string::npos);
        EXPECT_TRUE(Plot().find("for Sect#=1, AxLd#=" + std::to_string(t) + ", CurvPnt#=" + std::to_string(n) +
                                "\n") != std::string::npos);
    }
    EXPECT_EQ(tables.NumCurvPnts(1, 3), 0);
    EXPECT_FALSE(std::filesystem::exists(Staged_Name("mc3.txt")));
}

// With pile loads every row of the run's list is analysed, one equal to the
// squash load too: the run refused the thrusts beyond a capacity before any
// section was analysed (the axial load check, with the load case and its
// input line).
TEST_F(Moment_Curvature_Run, ThrustEqualToTheSquashLoadWithPileAnalysis) {
    Run_Options.i_Analysis_Type = Analysis_Nonlinear_EI;
    Round_Shaft(36.0, 4.0, 12, 14.0, 1.0);
    const double compression = Section_Material_Data.AxialCompressionCapacity;
    Thrusts({-720.0, compression});
    Compute_Moment_Curvature(1);
    EXPECT_FALSE(Error_Raised()) << Report();
    EXPECT_TRUE(Report_Has("Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2\n"));
    EXPECT_GT(Moment_Curvature_Tables.NumCurvPnts(1, 2), 0);
}

}  // namespace
}  // namespace torvi
