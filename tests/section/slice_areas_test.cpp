// The slice model: areas of every material in the 100 slices of a section,
// set up as the loading-direction set-up leaves the records, checked against
// the gross areas and closed-form strips of the section.
#include "section/slice_areas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "section/slice_geometry.hpp"

namespace torvi {
namespace {

using Per_Slice = Section_Slice_Data_Record::Per_Slice;

double Circle(double d) { return Pi * d * d / 4.0; }

// Area of the circle of diameter d (centre yc) lying below level y.
double Circle_Below(double d, double yc, double y) {
    const double r = 0.5 * d;
    const double u = std::fmin(std::fmax(y - yc, -r), r);
    return r * r * std::acos(-u / r) + u * std::sqrt(r * r - u * u);
}

// The part of that circle in slice k.
double Strip(double d, double yc, int k) {
    const auto& s = Section_Slice_Data;
    return Circle_Below(d, yc, s.SliceY(k)) - Circle_Below(d, yc, s.SliceY(k + 1));
}

double Sum(const Per_Slice& a) {
    double s = 0.0;
    for (int k = 1; k <= NumSectionSlices; ++k) s += a(k);
    return s;
}

// Boundaries from the top fibre down, as the set-up cuts a section of depth D.
void Set_Slices(int32_t kind, double y_top, double D) {
    Section_Code_Constants.i_Section_Kind = kind;
    auto& s = Section_Slice_Data;
    s.NumSlices = 100;
    s.SliceCount = 100.0;
    s.SliceThickness = D / 100.0;
    for (int k = 1; k <= 101; ++k) s.SliceY(k) = y_top - (k - 1) * s.SliceThickness;
    Section_Outline_Data.BendingDepth = D;
}

void Set_Round(int32_t kind, double D) {
    Set_Slices(kind, D / 2.0, D);
    Section_Outline_Data.BendingWidth = D;
}

void Set_Rectangle(int32_t kind, double W, double D) {
    Set_Slices(kind, D / 2.0, D);
    Section_Outline_Data.BendingWidth = W;
}

// An outline polygon turned by the angle in degrees, cut over its extent.
void Set_Outline(int32_t kind, const std::vector<std::pair<double, double>>& pts, double degrees = 0.0) {
    auto& o = Section_Outline_Data;
    o.NumOutlinePoints = static_cast<int32_t>(pts.size());
    for (int i = 1; i <= o.NumOutlinePoints; ++i) o.OutlineX(i) = pts[i - 1].first, o.OutlineY(i) = pts[i - 1].second;
    const double a = degrees * Rad_Per_Deg;
    o.RotationMatrix(1, 1) = std::cos(a), o.RotationMatrix(1, 2) = -std::sin(a);
    o.RotationMatrix(2, 1) = std::sin(a), o.RotationMatrix(2, 2) = std::cos(a);
    Rotate_Points(o.OutlineX, o.OutlineY, o.RotatedOutlineX, o.RotatedOutlineY, o.NumOutlinePoints);
    Find_Min_Max_Y(o.RotatedOutlineY, o.NumOutlinePoints, o.YMin, o.YMax);
    Set_Slices(kind, o.YMax, o.YMax - o.YMin);
}

// Regular octagon with flats at +-r.
std::vector<std::pair<double, double>> Octagon(double r) {
    const double a = (std::sqrt(2.0) - 1.0) * r;
    return {{a, -r}, {r, -a}, {r, a}, {a, r}, {-a, r}, {-r, a}, {-r, -a}, {-a, -r}};
}
double Octagon_Area(double r) { return 8.0 * (std::sqrt(2.0) - 1.0) * r * r; }

void Add_Bar(double y, double d, double A) {
    auto& o = Section_Outline_Data;
    ++o.NumBars;
    o.SectionBarY(o.NumBars) = o.RotatedBarY(o.NumBars) = y;
    o.SectionBarDiameter(o.NumBars) = d;
    o.SectionBarArea(o.NumBars) = A;
}

// Bars of diameter d on a circle of radius r, symmetric about mid-depth.
void Add_Bar_Circle(int n, double r, double d, double A) {
    for (int i = 0; i < n; ++i) Add_Bar(r * std::sin(Pi * (2.0 * i + 1.0) / n), d, A);
}

void Add_Core(double y, double d, double wall, bool fill, int32_t core_model) {
    auto& o = Section_Outline_Data;
    ++o.NumCores;
    o.CoreDiameter(o.NumCores) = d;
    o.RotatedCoreY(o.NumCores) = y;
    o.CoreWallThickness = wall;
    Section_Material_Data.b_FillCoreWithConcrete = To_Logical(fill);
    Section_Material_Data.CoreConcreteModel = core_model;
}

class Slice_Areas : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
};

TEST_F(Slice_Areas, GrossAreasAndSymmetryByKind) {
    const double D = 36.0, Di = 35.0;  // casing wall 0.5
    struct Case {
        const char* name;
        void (*setup)();
        double concrete, rebar, casing, core, inside;
        bool round;  // the slices' gross areas are strips of the circle of diameter D
        bool mirrored = true;
    };
    const Case cases[] = {
        {"rectangle 10 x 20", [] { Set_Rectangle(1, 10.0, 20.0); }, 200.0, 0, 0, 0, 0, false},
        {"round", [] { Set_Round(3, 36.0); }, Circle(D), 0, 0, 0, 0, true},
        {"round with 8 bars",
         [] {
             Set_Round(3, 36.0);
             Add_Bar_Circle(8, 14.0, 1.0, Circle(1.0));
         },
         Circle(D) - 8.0 * Circle(1.0), 8.0 * Circle(1.0), 0, 0, 0, true},
        {"round with 12 strands (area below the bar circle's)",
         [] {
             Set_Round(3, 36.0);
             Add_Bar_Circle(12, 15.0, 0.5, 0.153);
         },
         // Each share comes from the strand's equivalent circle hung from the
         // top of its nominal one, so the slices are not mirror images.
         Circle(D) - 12 * 0.153, 12 * 0.153, 0, 0, 0, true, false},
        {"octagon", [] { Set_Outline(10, Octagon(12.0)); }, Octagon_Area(12.0), 0, 0, 0, 0, false},
        {"octagon with void",
         [] {
             Set_Outline(11, Octagon(12.0));
             Add_Core(0.0, 8.0, 0.0, false, 1);
         },
         Octagon_Area(12.0) - Circle(8.0), 0, 0, Circle(8.0), 0, false},
        {"square with void",
         [] {
             Set_Rectangle(2, 20.0, 20.0);
             Add_Core(0.0, 8.0, 0.0, false, 1);
         },
         400.0 - Circle(8.0), 0, 0, Circle(8.0), 0, false},
        {"round with a pipe insert, no fill",
         [] {
             Set_Round(5, 36.0);
             Add_Core(0.0, 12.0, 0.5, false, 1);
         },
         Circle(D) - Circle(12.0), 0, 0, Circle(12.0) - Circle(11.0), 0, false},  // void inside
        {"void without wall but filled",
         [] {
             Set_Round(5, 36.0);
             Add_Core(0.0, 12.0, 0.0, true, 2);
         },
         Circle(D) - Circle(12.0), 0, 0, 0.0, Circle(12.0), true},
        {"casing",
         [] {
             Set_Round(6, 36.0);
             Section_Material_Data.CasingWallThickness = 0.5;
         },
         Circle(Di), 0, Circle(D) - Circle(Di), 0, 0, true},
        {"casing of zero wall",
         [] {
             Set_Round(6, 36.0);
             Section_Material_Data.CasingWallThickness = 0.0;
         },
         Circle(D), 0, 0, 0, 0, true},
        {"casing and filled core",
         [] {
             Set_Round(7, 36.0);
             Section_Material_Data.CasingWallThickness = 0.5;
             Add_Core(0.0, 12.0, 0.5, true, 2);
         },
         Circle(Di) - Circle(12.0), 0, Circle(D) - Circle(Di), Circle(12.0) - Circle(11.0), Circle(11.0), true},
        {"casing and filled core without core concrete",
         [] {
             Set_Round(7, 36.0);
             Section_Material_Data.CasingWallThickness = 0.5;
             Add_Core(0.0, 12.0, 0.5, true, 1);
         },
         // the inside of the core is in no array
         Circle(Di) - Circle(12.0), 0, Circle(D) - Circle(Di), Circle(12.0) - Circle(11.0), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        c.setup();
        Compute_Slice_Areas();
        const auto& s = Section_Slice_Data;
        const double tol = 1e-10 * Circle(D);
        EXPECT_NEAR(Sum(s.ConcreteSliceArea), c.concrete, tol);
        EXPECT_NEAR(Sum(s.RebarSliceArea), c.rebar, tol);
        EXPECT_NEAR(Sum(s.CasingSliceArea), c.casing, tol);
        EXPECT_NEAR(Sum(s.CoreSliceArea), c.core, tol);
        EXPECT_NEAR(Sum(s.InsideCoreSliceArea), c.inside, tol);
        EXPECT_NEAR(s.TotalConcreteArea, c.concrete, tol);
        EXPECT_NEAR(s.TotalRebarArea, c.rebar, tol);
        const double h = s.SliceThickness;
        for (int k = 1; k <= 50 && c.mirrored; ++k) {
            const int m = 101 - k;
            EXPECT_NEAR(s.ConcreteSliceArea(k), s.ConcreteSliceArea(m), 1e-9) << k;
            EXPECT_NEAR(s.RebarSliceArea(k), s.RebarSliceArea(m), 1e-9) << k;
            EXPECT_NEAR(s.CasingSliceArea(k), s.CasingSliceArea(m), 1e-9) << k;
            EXPECT_NEAR(s.CoreSliceArea(k), s.CoreSliceArea(m), 1e-9) << k;
            EXPECT_NEAR(s.InsideCoreSliceArea(k), s.InsideCoreSliceArea(m), 1e-9) << k;
        }
        if (c.round)
            for (int k = 1; k <= 100; ++k) {
                const double gross = s.ConcreteSliceArea(k) + s.RebarSliceArea(k) + s.CasingSliceArea(k) +
                                     s.CoreSliceArea(k) + s.InsideCoreSliceArea(k);
                const double strip = Circle_Below(D, 0.0, D / 2 - (k - 1) * h) - Circle_Below(D, 0.0, D / 2 - k * h);
                EXPECT_NEAR(gross, strip, 1e-9) << k;
            }
    }
}

TEST_F(Slice_Areas, RectangleSlicesAreEqual) {
    Set_Rectangle(1, 10.0, 20.0);
    Compute_Slice_Areas();
    for (int k = 1; k <= 100; ++k) EXPECT_DOUBLE_EQ(Section_Slice_Data.ConcreteSliceArea(k), 2.0) << k;
}

TEST_F(Slice_Areas, TurnedSquareSlicesAreDiamondStrips) {
    // A square of side 10 turned by 45 degrees: area below y is (r + y)^2
    // under the middle and 2 r^2 - (r - y)^2 above it, r the half diagonal.
    Set_Outline(10, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, 45.0);
    const double r = 5.0 * std::sqrt(2.0);
    EXPECT_NEAR(Section_Outline_Data.BendingDepth, 2.0 * r, 1e-12);
    Compute_Slice_Areas();
    auto below = [r](double y) { return y <= 0.0 ? (r + y) * (r + y) : 2.0 * r * r - (r - y) * (r - y); };
    const auto& s = Section_Slice_Data;
    for (int k = 1; k <= 100; ++k) {
        const double upper = r - (k - 1) * 2.0 * r / 100.0, lower = r - k * 2.0 * r / 100.0;
        EXPECT_NEAR(s.ConcreteSliceArea(k), below(upper) - below(lower), 1e-9) << k;
    }
    EXPECT_NEAR(s.TotalConcreteArea, 100.0, 1e-9);
}

TEST_F(Slice_Areas, BarSharesAreCircleStrips) {
    Set_Round(3, 36.0);  // slices 0.36 thick
    const auto& s = Section_Slice_Data;
    const double small = Circle(0.2);
    Add_Bar(s.SliceY(30) - 0.18, 0.2, small);  // inside slice 30
    Add_Bar(s.SliceY(40), 0.2, small);         // centred on the top of slice 40
    Add_Bar(s.SliceY(51), 1.0, Circle(1.0));   // over slices 49 to 52
    Add_Bar(18.0, 0.2, small);                 // centred on the top fibre
    Add_Bar(20.0, 0.2, small);                 // wholly above the section
    Add_Bar(-20.0, 0.2, small);                // wholly below it
    Compute_Slice_Areas();
    Per_Slice want{};
    want(30) += small;
    want(39) += small / 2.0, want(40) += small / 2.0;
    const double yc = s.SliceY(51);
    for (int k = 49; k <= 52; ++k) want(k) += Strip(1.0, yc, k);
    want(1) += 2.0 * small;  // what lies above the top fibre is in the top slice
    want(100) += small;
    for (int k = 1; k <= 100; ++k) EXPECT_NEAR(s.RebarSliceArea(k), want(k), 1e-12) << k;
    EXPECT_NEAR(s.TotalRebarArea, 5.0 * small + Circle(1.0), 1e-12);
    // The bars are taken out of the concrete of their slices.
    EXPECT_NEAR(s.ConcreteSliceArea(30), Strip(36.0, 0.0, 30) - small, 1e-9);
}

// A strand's area is well below that of its nominal diameter (0.153 sq. in.
// against 0.196 for 0.5 in): its share of each slice is the strip of the
// circle of equal area centred on the strand, so a strand centred on a slice
// boundary has mirrored shares and half its area on each side.
TEST_F(Slice_Areas, StrandAreaIsCentredOnTheStrand) {
    Set_Rectangle(1, 18.0, 18.0);  // slices 0.18 thick
    const auto& s = Section_Slice_Data;
    const double A = 0.153, de = std::sqrt(4.0 * A / Pi);  // 0.4414 in
    Add_Bar(s.SliceY(30), 0.5, A);         // on the boundary of slices 29 and 30
    Add_Bar(s.SliceY(70) - 0.05, 0.5, A);  // over slices 69 to 71
    Compute_Slice_Areas();
    for (int k = 1; k <= 100; ++k) {
        const double want = Strip(de, s.SliceY(30), k) + Strip(de, s.SliceY(70) - 0.05, k);
        EXPECT_NEAR(s.RebarSliceArea(k), want, 1e-12) << k;
    }
    EXPECT_NEAR(s.RebarSliceArea(29), s.RebarSliceArea(30), 1e-15);
    EXPECT_NEAR(s.RebarSliceArea(28), s.RebarSliceArea(31), 1e-15);
    EXPECT_NEAR(s.RebarSliceArea(28) + s.RebarSliceArea(29), A / 2.0, 1e-15);
    EXPECT_NEAR(s.TotalRebarArea, 2.0 * A, 1e-12);
}

TEST_F(Slice_Areas, CoreWithWallAndNoFill) {
    Set_Round(5, 36.0);
    Add_Core(0.0, 12.0, 0.5, false, 2);
    Compute_Slice_Areas();
    const auto& s = Section_Slice_Data;
    // Core top 6 lies between SliceY(35) = 5.76 and SliceY(34) = 6.12.
    EXPECT_EQ(s.CoreTopSlice, 34);
    EXPECT_EQ(s.CoreBottomSlice, 67);
    for (int k = 1; k <= 100; ++k) {
        EXPECT_EQ(s.InsideCoreSliceArea(k), 0.0) << k;
        if (k < 34 || k > 67) {
            EXPECT_EQ(s.CoreSliceArea(k), 0.0) << k;
        }
        EXPECT_NEAR(s.CoreSliceArea(k), Strip(12.0, 0.0, k) - Strip(11.0, 0.0, k), 1e-9) << k;
        EXPECT_NEAR(s.ConcreteSliceArea(k), Strip(36.0, 0.0, k) - Strip(12.0, 0.0, k), 1e-9) << k;
    }
}

TEST_F(Slice_Areas, EveryCoreLeavesTheConcreteTheLastDescribesTheCore) {
    Set_Outline(11, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});  // slices 0.2 thick
    Add_Core(5.0, 4.1, 0.0, false, 1);
    Add_Core(-5.0, 4.1, 0.0, false, 1);
    Compute_Slice_Areas();
    const auto& s = Section_Slice_Data;
    EXPECT_NEAR(s.TotalConcreteArea, 400.0 - 2.0 * Circle(4.1), 1e-9);
    // Second core: top -2.95 in slice 65 (-3.0 .. -2.8), bottom -7.05 in slice 86 (-7.2 .. -7.0).
    EXPECT_EQ(s.CoreTopSlice, 65);
    EXPECT_EQ(s.CoreBottomSlice, 86);
    EXPECT_NEAR(Sum(s.CoreSliceArea), Circle(4.1), 1e-9);
    for (int k = 1; k <= 100; ++k)
        if (k < 65 || k > 86) {
            EXPECT_EQ(s.CoreSliceArea(k), 0.0) << k;
        }
}

// A steel pipe analysed after a concrete section never carries that
// section's concrete or bars.
TEST_F(Slice_Areas, SteelPipeHasOnlyItsWall) {
    Set_Round(9, 24.0);
    Section_Material_Data.CasingWallThickness = 0.5;
    auto& s = Section_Slice_Data;
    s.ConcreteSliceArea.Fill(5.0);
    s.RebarSliceArea.Fill(6.0);
    s.TotalConcreteArea = -1.0;
    s.TotalRebarArea = -2.0;
    Compute_Slice_Areas();
    EXPECT_NEAR(Sum(s.CasingSliceArea), Circle(24.0) - Circle(23.0), 1e-10);
    for (int k = 1; k <= 50; ++k) EXPECT_NEAR(s.CasingSliceArea(k), s.CasingSliceArea(101 - k), 1e-10) << k;
    // The top slice cuts only the wall: a cap of the outer circle.
    EXPECT_NEAR(s.CasingSliceArea(1), Strip(24.0, 0.0, 1), 1e-10);
    for (int k = 1; k <= 100; ++k) EXPECT_TRUE(s.ConcreteSliceArea(k) == 0.0 && s.RebarSliceArea(k) == 0.0) << k;
    EXPECT_EQ(s.TotalConcreteArea, 0.0);
    EXPECT_EQ(s.TotalRebarArea, 0.0);
}

TEST_F(Slice_Areas, MoreBarsThanTheArraysHold) {
    struct Case {
        int32_t num_bars;
        std::string report;
    };
    const Case cases[] = {
        {300, ""},
        {301, "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than 300 bars)\n"},
        {5000, "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 5000 (more than 300 bars)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num_bars);
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Set_Round(3, 36.0);
        for (int i = 1; i <= MaxSectionBars; ++i) Add_Bar(-15.0 + 0.1 * i, 0.3, 0.05);
        // Stored after the bar areas: a bar past the 300th would read these.
        auto& o = Section_Outline_Data;
        o.RotatedBarX.Fill(1000.0);
        o.NumBars = c.num_bars;
        Compute_Slice_Areas();
        EXPECT_NEAR(Section_Slice_Data.TotalRebarArea, 300 * 0.05, 1e-10);
        EXPECT_NEAR(Section_Slice_Data.TotalConcreteArea, Circle(36.0) - 300 * 0.05, 1e-9);
        EXPECT_EQ(Report(), c.report);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
}

TEST_F(Slice_Areas, SliceCentres) {
    Set_Round(3, 36.0);
    Compute_Slice_Centres();
    for (int k = 1; k <= 100; ++k) EXPECT_NEAR(Section_Slice_Data.SliceCentreDepth(k), (k - 0.5) * 0.36, 1e-12) << k;
    // A section that is not cut into slices keeps what the last one left.
    Section_Code_Constants.i_Section_Kind = 0;
    Section_Outline_Data.BendingDepth = 10.0;
    Compute_Slice_Centres();
    EXPECT_NEAR(Section_Slice_Data.SliceCentreDepth(100), 99.5 * 0.36, 1e-12);
}

}  // namespace
}  // namespace torvi
