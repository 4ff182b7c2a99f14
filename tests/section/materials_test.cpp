// Stress-strain laws of the section's materials, checked slice by slice at
// strains where the laws' formulas give known values.
#include "section/materials.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/model/records.hpp"
#include "section/section_codes.hpp"

namespace torvi {
namespace {

constexpr double fc = 4.0, eps0 = 0.002, ft = -0.45, eps_cr = -0.0001;

class Materials : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        auto& s = Section_Slice_Data;
        s.NumSlices = NumSectionSlices;
        auto& m = Section_Material_Data;
        m.ConcreteStrength = fc;
        m.PeakStrain = eps0;
        m.ConcreteTensileStrength = ft;
        m.CrackingStrain = eps_cr;
        m.OuterConcreteModel = m.CoreConcreteModel = Concrete_Unconfined;
        Run_Options.IUNITS = 1;
        Section_Curve_Data.i_curve = Section_Curve_Data.i_ThrustRow = 1;
    }
    // Strains of the first slices; every other slice at zero strain.
    static void Strains(std::initializer_list<double> e) {
        auto& s = Section_Slice_Data;
        s.SliceStrain.Fill(0.0);
        int k = 1;
        for (double v : e) s.SliceStrain(k++) = v;
    }
    // The tension edge at strain e for the trial neutral axis.
    static void Edge_Strain(double e) {
        Section_Outline_Data.BendingDepth = 10.0;
        Section_Curve_Data.TrialNeutralAxis = 5.0;
        Section_Curve_Data.PointCurvature(1, 1) = -e / 5.0;
    }
    static double Parabola(double x) { return fc * (2.0 * x - x * x); }
};

TEST_F(Materials, UnconfinedConcreteInCompression) {
    // Outer: parabola to eps0, straight down to 0.85 f'c at 0.0038, then 0.001.
    // Core: the parabola all the way, never below zero.
    Strains({0.001, eps0, 0.0029, 0.0038, 0.0039, 0.005});
    Compute_Concrete_Stresses();
    Compute_Core_Concrete_Stresses();
    const auto& s = Section_Slice_Data;
    const double outer[] = {0.75 * fc, fc, fc - 0.15 * fc * 0.5, 0.85 * fc, 0.001, 0.001};
    const double core[] = {0.75 * fc, fc, Parabola(1.45), Parabola(1.9), 0.001, 0.001};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_NEAR(s.ConcreteSliceStress(k), outer[k - 1], 1e-12) << k;
        EXPECT_NEAR(s.InsideCoreSliceStress(k), core[k - 1], 1e-12) << k;
    }
    // A core concrete peaking early would turn compression into tension past 2 eps0.
    Section_Material_Data.PeakStrain = 0.0018;
    Strains({0.0037});
    Compute_Core_Concrete_Stresses();
    EXPECT_EQ(s.InsideCoreSliceStress(1), 0.0);
}

TEST_F(Materials, ConcreteTensionStopsAtTheFirstCrackedSlice) {
    // Tension grows outward from the neutral axis: -0.00005 gives
    // -f'c (2x - x^2) = -0.1975, -0.00012 gives -0.4656 < ft and cracks.
    Strains({0.001, 0.0, -0.00005, -0.00012, -0.00005, -0.00001});
    Edge_Strain(-0.00005);
    Compute_Concrete_Stresses();
    const auto& s = Section_Slice_Data;
    EXPECT_EQ(s.ConcreteSliceStress(2), 0.0);
    EXPECT_NEAR(s.ConcreteSliceStress(3), -Parabola(0.025), 1e-12);
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(s.ConcreteSliceStress(k), 0.0) << k;
    EXPECT_TRUE(Is_True(Section_Curve_Data.b_Cracked));

    // The outer concrete decides afresh: an uncracked state clears the flag.
    Strains({0.001, -0.00005});
    Compute_Concrete_Stresses();
    EXPECT_NEAR(s.ConcreteSliceStress(2), -Parabola(0.025), 1e-12);
    EXPECT_FALSE(Is_True(Section_Curve_Data.b_Cracked));
}

TEST_F(Materials, CrackedEdgeOrCrackedSectionCarriesNoTension) {
    const auto& s = Section_Slice_Data;
    auto& c = Section_Curve_Data;
    // The tension edge beyond eps_cr cracks even a slice of small strain.
    Strains({0.001, -0.00001});
    Edge_Strain(-0.0002);
    Compute_Concrete_Stresses();
    EXPECT_EQ(s.ConcreteSliceStress(2), 0.0);
    EXPECT_TRUE(Is_True(c.b_Cracked));

    // Axial tension has cracked the section: no tension in the outer
    // concrete; the core concrete still carries it up to ft.
    Edge_Strain(-0.00001);
    c.b_TensionCracked = True_Value;
    Compute_Concrete_Stresses();
    EXPECT_EQ(s.ConcreteSliceStress(2), 0.0);
    EXPECT_TRUE(Is_True(c.b_Cracked));
    c.b_Cracked = False_Value;
    Compute_Core_Concrete_Stresses();
    EXPECT_NEAR(s.InsideCoreSliceStress(2), -Parabola(0.005), 1e-12);
    EXPECT_FALSE(Is_True(c.b_Cracked));
    // ... but never once the outer concrete has cracked.
    c.b_Cracked = True_Value;
    Compute_Core_Concrete_Stresses();
    EXPECT_EQ(s.InsideCoreSliceStress(2), 0.0);
}

TEST_F(Materials, ConcretePrestrainIsNotCountedTwice) {
    // The slice strains are the total strains; a prestrain may not hold a
    // cracked tension edge closed.
    Strains({0.001, -0.00001});
    Edge_Strain(-0.0002);
    Prestress_Data.ConcretePrestrain = 0.0005;
    Compute_Concrete_Stresses();
    EXPECT_EQ(Section_Slice_Data.ConcreteSliceStress(2), 0.0);
    EXPECT_TRUE(Is_True(Section_Curve_Data.b_Cracked));
    // Compression follows the total strain alone: the same stresses with
    // and without a prestrain (0.001 gives 0.75 f'c, 0.0038 the 0.85 f'c end).
    for (double prestrain : {0.0, 0.0005, 0.0012}) {
        SCOPED_TRACE(prestrain);
        SetUp();
        Prestress_Data.ConcretePrestrain = prestrain;
        Strains({0.001, 0.0038 - 1e-9});
        Compute_Concrete_Stresses();
        EXPECT_NEAR(Section_Slice_Data.ConcreteSliceStress(1), 0.75 * fc, 1e-12);
        EXPECT_NEAR(Section_Slice_Data.ConcreteSliceStress(2), 0.85 * fc, 1e-6);
    }
}

TEST_F(Materials, OtherConcreteCodes) {
    auto& m = Section_Material_Data;
    const auto& s = Section_Slice_Data;
    // Code 3: plateau at f'c to 0.006.
    m.OuterConcreteModel = Concrete_Plateau_0006;
    Strains({0.001, 0.005, 0.007});
    Compute_Concrete_Stresses();
    EXPECT_NEAR(s.ConcreteSliceStress(1), 0.75 * fc, 1e-12);
    EXPECT_EQ(s.ConcreteSliceStress(2), fc);
    EXPECT_EQ(s.ConcreteSliceStress(3), 0.001);
    // Code 4: rise from 0.98803 f'c at 0.0017813 to 1.176 f'c at 0.0035, plateau to 0.016.
    m.OuterConcreteModel = Concrete_Plateau_0016;
    Strains({0.5 * (0.0017813 + 0.0035), 0.0035, 0.01, 0.02});
    Compute_Concrete_Stresses();
    EXPECT_NEAR(s.ConcreteSliceStress(1), 0.5 * (0.98803 + 1.176) * fc, 1e-12);
    EXPECT_NEAR(s.ConcreteSliceStress(2), 1.176 * fc, 1e-12);
    EXPECT_NEAR(s.ConcreteSliceStress(3), 1.176 * fc, 1e-12);
    EXPECT_EQ(s.ConcreteSliceStress(4), 0.001);
    // No concrete: zeros outside, the core left as it was.
    for (int32_t code : {int32_t{Concrete_None}, int32_t{Concrete_As_None}, 0, 9}) {
        m.OuterConcreteModel = m.CoreConcreteModel = code;
        Section_Slice_Data.InsideCoreSliceStress(1) = 7.0;
        Section_Slice_Data.ConcreteSliceStress(1) = 7.0;
        Compute_Concrete_Stresses();
        Compute_Core_Concrete_Stresses();
        EXPECT_EQ(s.ConcreteSliceStress(1), 0.0) << code;
        EXPECT_EQ(s.InsideCoreSliceStress(1), 7.0) << code;
    }
    // Concrete without strength carries nothing, and no NaN.
    m.OuterConcreteModel = Concrete_Unconfined;
    m.ConcreteStrength = m.PeakStrain = 0.0;
    Strains({0.001, -0.001});
    Compute_Concrete_Stresses();
    EXPECT_EQ(s.ConcreteSliceStress(1), 0.0);
    EXPECT_EQ(s.ConcreteSliceStress(2), 0.0);
}

TEST_F(Materials, BarsYieldOnlyWhereTheyAre) {
    auto& m = Section_Material_Data;
    auto& s = Section_Slice_Data;
    auto& c = Section_Curve_Data;
    m.i_Steel_Model = Steel_Rebar;
    m.SteelModulus = 29000.0;
    m.SteelStrength = 60.0;
    Section_Outline_Data.NumBars = 4;
    Prestress_Data.StrandPrestrain = -0.005;  // not a bar's
    Strains({0.003, 0.001, -0.001, -0.003});
    s.RebarSliceStress(50) = 9.0;
    s.RebarSliceArea(2) = s.RebarSliceArea(3) = 1.0;
    Compute_Rebar_Stresses();
    const double want[] = {60.0, 29.0, -29.0, -60.0};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(s.RebarSliceStress(k), want[k - 1], 1e-12) << k;
    EXPECT_EQ(s.RebarSliceStress(50), 0.0);
    EXPECT_FALSE(Is_True(c.b_Yielded));  // the clipped slices hold no bar
    s.RebarSliceArea(4) = 1.0;
    Compute_Rebar_Stresses();
    EXPECT_TRUE(Is_True(c.b_Yielded));
    // A steel pipe has no bars.
    m.i_Steel_Model = Steel_None;
    Compute_Rebar_Stresses();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.RebarSliceStress(k), 0.0) << k;
}

TEST_F(Materials, StrandLawsWithPrestrain) {
    auto& m = Section_Material_Data;
    auto& s = Section_Slice_Data;
    m.SteelModulus = 1.0;  // the strand laws keep their own constants
    m.SteelStrength = 1.0;
    Prestress_Data.StrandPrestrain = -0.006;
    Pile_Section_Data(1).Strand_Size_Index(1) = 0;
    Run_Status.i_Current_Section = 1;
    // Slice strains giving e_s = -0.006, -0.010, 0.0085 (in compression, as in tension), 0.010.
    Strains({0.0, -0.004, 0.0145, 0.016});
    struct Case {
        int32_t code;
        double want[4];
    };
    const Case cases[] = {
        {4, {-171.0, -(250.0 - 0.04 / 0.0036), 250.0 - 0.04 / 0.0021, 250.0 - 0.04 / 0.0036}},
        {5, {-171.0, -(270.0 - 0.04 / 0.003), 28500.0 * 0.0085, 270.0 - 0.04 / 0.003}},
        {6, {-171.0, -(300.0 - 0.0835 / 0.0029), 28500.0 * 0.0085, 300.0 - 0.0835 / 0.0029}},
        {7, {-145.0, -145.0, 145.0, 145.0}},
        {8, {-160.0, -160.0, 160.0, 160.0}},
        {9, {-157.0, -157.0, 157.0, 157.0}},
    };
    for (int32_t units : {1, 2}) {
        Run_Options.IUNITS = units;
        const double f = units == 2 ? 6894.757291 : 1.0;
        for (const Case& c : cases) {
            m.i_Steel_Model = c.code;
            Compute_Rebar_Stresses();
            for (int k = 1; k <= 4; ++k)
                EXPECT_NEAR(s.RebarSliceStress(k), f * c.want[k - 1], 1e-6 * f) << c.code << " " << k << " " << units;
        }
    }
    EXPECT_FALSE(Is_True(Section_Curve_Data.b_Yielded));
    // Deformed bars take the strength of their size.
    Run_Options.IUNITS = 1;
    m.i_Steel_Model = 9;
    for (auto [size, fy] : {std::pair{1, 150.0}, {2, 160.0}, {5, 150.0}, {6, 150.0}, {-1, 150.0}}) {
        Pile_Section_Data(1).Strand_Size_Index(1) = size;
        Compute_Rebar_Stresses();
        EXPECT_EQ(s.RebarSliceStress(1), -fy) << size;
    }
}

TEST_F(Materials, CasingAndCoreWall) {
    auto& m = Section_Material_Data;
    auto& s = Section_Slice_Data;
    auto& c = Section_Curve_Data;
    m.CasingModulus = m.CoreModulus = 29000.0;
    m.CasingYield = 36.0;
    m.CoreYield = 50.0;
    Strains({0.001, 0.002, -0.002});
    s.CasingSliceArea.Fill(0.5);
    Compute_Casing_Stresses();
    EXPECT_NEAR(s.CasingSliceStress(1), 29.0, 1e-12);
    EXPECT_EQ(s.CasingSliceStress(2), 36.0);
    EXPECT_EQ(s.CasingSliceStress(3), -36.0);
    EXPECT_EQ(s.CasingSliceStress(4), 0.0);
    EXPECT_TRUE(Is_True(c.b_Yielded));

    // The core wall only over its slices, and only with a wall.
    c.b_Yielded = False_Value;
    s.CoreSliceStress.Fill(7.0);
    s.CoreTopSlice = 2, s.CoreBottomSlice = 2;
    Compute_Core_Steel_Stresses();
    EXPECT_EQ(s.CoreSliceStress(2), 7.0);
    Section_Outline_Data.CoreWallThickness = 0.25;
    Compute_Core_Steel_Stresses();
    EXPECT_EQ(s.CoreSliceStress(1), 7.0);
    EXPECT_NEAR(s.CoreSliceStress(2), 50.0, 1e-12);
    EXPECT_EQ(s.CoreSliceStress(3), 7.0);
    EXPECT_FALSE(Is_True(c.b_Yielded));  // no wall area in slice 2
    s.CoreSliceArea(2) = 0.1;
    Compute_Core_Steel_Stresses();
    EXPECT_TRUE(Is_True(c.b_Yielded));
    // An empty or out-of-record range writes nothing past the slices.
    s.CoreTopSlice = 5, s.CoreBottomSlice = 4;
    s.CoreSliceStress.Fill(7.0);
    Compute_Core_Steel_Stresses();
    EXPECT_EQ(s.CoreSliceStress(5), 7.0);
    s.CoreTopSlice = -3, s.CoreBottomSlice = 500;
    Compute_Core_Steel_Stresses();
    EXPECT_EQ(s.CoreSliceStress(1), 29.0);
}

}  // namespace
}  // namespace torvi
