// Axial force and part moments of a section: closed forms for a steel pipe
// (elastic E I phi, plastic Fy Z) and for the parabolic compression block
// of a rectangle, and the components each section kind sums.
#include "section/section_forces.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "section/section_codes.hpp"
#include "section/slice_areas.hpp"

namespace torvi {
namespace {

class Section_Forces : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Run_Options.IUNITS = 1;
        Section_Curve_Data.i_curve = Section_Curve_Data.i_ThrustRow = 1;
    }
    // Slices of a section of depth D, from the top fibre at D / 2 down, with
    // the areas of the slice model.
    static void Slice(int32_t kind, double D, double W) {
        Section_Code_Constants.i_Section_Kind = kind;
        auto& s = Section_Slice_Data;
        s.NumSlices = NumSectionSlices;
        s.SliceCount = NumSectionSlices;
        s.SliceThickness = D / NumSectionSlices;
        for (int k = 1; k <= NumSectionSlices + 1; ++k) s.SliceY(k) = D / 2.0 - (k - 1) * s.SliceThickness;
        Section_Outline_Data.BendingDepth = D;
        Section_Outline_Data.BendingWidth = W;
        Compute_Slice_Areas();
        Compute_Slice_Centres();
    }
    static void Evaluate(double curvature, double depth) {
        Section_Curve_Data.PointCurvature(1, 1) = curvature;
        Section_Curve_Data.TrialNeutralAxis = depth;
        Compute_Axial_Thrust_Force(depth);
    }
};

TEST_F(Section_Forces, SliceStrainsAreLinearAboutTheNeutralAxis) {
    Slice(Kind_Square_Pile, 20.0, 10.0);
    Compute_Slice_Strains(0.001, 5.0);
    const auto& s = Section_Slice_Data;
    EXPECT_NEAR(s.SliceStrain(1), (5.0 - 0.1) * 0.001, 1e-15);
    EXPECT_NEAR(s.SliceStrain(100), (5.0 - 19.9) * 0.001, 1e-15);
    Compute_Slice_Strains(0.0, 5.0);
    EXPECT_EQ(s.SliceStrain(37), 0.0);
}

TEST_F(Section_Forces, SteelPipeElasticAndPlastic) {
    const double D = 24.0, t = 0.5, Di = D - 2.0 * t, E = 29000.0, Fy = 36.0;
    auto& m = Section_Material_Data;
    m.CasingWallThickness = t;
    m.CasingModulus = E;
    m.CasingYield = Fy;
    m.i_Steel_Model = Steel_None;
    Slice(Kind_Steel_Pipe, D, D);
    const auto& f = Section_Force_Data;

    const double phi = 1e-6;  // far below yield
    Evaluate(phi, D / 2.0);
    EXPECT_NEAR(f.TotalAxialForce, 0.0, 1e-9);
    EXPECT_EQ(f.TotalAxialForce, f.CasingForce);
    Compute_Pipe_Moment();
    const double I = Pi * (std::pow(D, 4) - std::pow(Di, 4)) / 64.0;
    EXPECT_NEAR(f.CasingMoment / (E * I * phi), 1.0, 0.005);

    Evaluate(0.01, D / 2.0);  // all but a sliver of the wall yielded
    const double Z = (std::pow(D, 3) - std::pow(Di, 3)) / 6.0;
    Compute_Pipe_Moment();
    const double pipe = f.CasingMoment;
    EXPECT_NEAR(pipe / (Fy * Z), 1.0, 0.01);
    Compute_Casing_Moment();
    EXPECT_EQ(f.CasingMoment, pipe);
    EXPECT_TRUE(Is_True(Section_Curve_Data.b_Yielded));

    // Uniform squash (NA far below, curvature tiny): Fy times the wall area.
    Evaluate(1e-6, 1e4);
    EXPECT_NEAR(f.TotalAxialForce / (Fy * Pi / 4.0 * (D * D - Di * Di)), 1.0, 0.002);

    m.CasingWallThickness = 0.0;
    Evaluate(0.01, D / 2.0 + 3.0);
    EXPECT_EQ(f.TotalAxialForce, 0.0);
}

TEST_F(Section_Forces, RectangleCompressionBlockAndBarLayer) {
    // 12 x 20 in, f'c 4 ksi, eps0 0.002, section cracked by tension; neutral
    // axis at mid-depth, top strain 0.001.
    const double b = 12.0, h = 20.0, fc = 4.0, eps0 = 0.002, phi = 1e-4, z = 10.0;
    auto& m = Section_Material_Data;
    m.ConcreteStrength = fc;
    m.PeakStrain = eps0;
    m.ConcreteTensileStrength = -0.47;
    m.CrackingStrain = -0.00012;
    m.OuterConcreteModel = Concrete_Unconfined;
    m.i_Steel_Model = Steel_Rebar;
    m.SteelModulus = 29000.0;
    m.SteelStrength = 60.0;
    Section_Curve_Data.b_TensionCracked = True_Value;
    Slice(Kind_Square_Pile, h, b);
    Section_Slice_Data.RebarSliceArea(90) = 2.0;  // centre 17.9 in down
    Evaluate(phi, z);
    const auto& f = Section_Force_Data;
    // Block of the parabola fc (2 r - r^2), r = u phi / eps0 at height u above the axis.
    const double r = phi / eps0;
    const double block = b * fc * (r * z * z - r * r * z * z * z / 3.0);
    const double block_moment = b * fc * (2.0 * r * z * z * z / 3.0 - r * r * z * z * z * z / 4.0);
    EXPECT_NEAR(f.ConcreteForce / block, 1.0, 0.002);
    const double bar = 2.0 * 29000.0 * (z - 17.9) * phi;
    EXPECT_NEAR(f.RebarForce, bar, 1e-9);
    EXPECT_NEAR(f.TotalAxialForce, f.ConcreteForce + bar, 1e-9);
    Compute_Concrete_Moment();
    Compute_Rebar_Moment();
    EXPECT_NEAR(f.ConcreteMoment / block_moment, 1.0, 0.002);
    EXPECT_NEAR(f.RebarMoment, bar * (h / 2.0 - 17.9), 1e-9);
}

TEST_F(Section_Forces, EachKindSumsItsOwnComponents) {
    enum : unsigned { C = 1, B = 2, Cas = 4, Wall = 8, In = 16 };
    struct Case {
        int32_t kind;
        unsigned parts;
    };
    const Case cases[] = {
        {Kind_Square_Pile, C | B},
        {Kind_Round_Shaft, C | B},
        {Kind_Noncircular, C | B},
        {Kind_Composite, C | B},
        {Kind_Square_Pile_With_Core, C | B | Wall},
        {Kind_Shaft_With_Pipe_Insert, C | B | Wall | In},
        {Kind_Shaft_With_Casing, C | Cas | B},
        {Kind_Shaft_With_Casing_And_Core, C | Cas | B | Wall | In},
        {Kind_Steel_Pipe, Cas},
        {Kind_Shaft_With_H_Pile, 0},
        {Kind_Shaft_With_Casing_And_H_Pile, 0},
        {Kind_None, 0},
        {12, 0},
    };
    auto& m = Section_Material_Data;
    m.ConcreteStrength = 4.0;
    m.PeakStrain = 0.002;
    m.ConcreteTensileStrength = -0.47;
    m.CrackingStrain = -0.00012;
    m.OuterConcreteModel = m.CoreConcreteModel = Concrete_Unconfined;
    m.b_FillCoreWithConcrete = True_Value;
    m.i_Steel_Model = Steel_Rebar;
    m.SteelModulus = m.CasingModulus = m.CoreModulus = 29000.0;
    m.SteelStrength = m.CasingYield = m.CoreYield = 60.0;
    m.CasingWallThickness = 0.5;
    Section_Outline_Data.CoreDiameter(1) = 10.0;
    Section_Outline_Data.CoreWallThickness = 0.25;
    Section_Outline_Data.BendingDepth = 20.0;
    auto& s = Section_Slice_Data;
    s.NumSlices = NumSectionSlices;
    for (int k = 1; k <= NumSectionSlices; ++k) s.SliceCentreDepth(k) = 0.2 * k - 0.1;
    for (auto* a : {&s.ConcreteSliceArea, &s.RebarSliceArea, &s.CasingSliceArea, &s.CoreSliceArea,
                    &s.InsideCoreSliceArea})
        a->Fill(1.0);
    s.CoreTopSlice = 40, s.CoreBottomSlice = 60;
    auto& f = Section_Force_Data;
    constexpr double Old = 1e9;
    for (const Case& c : cases) {
        Section_Code_Constants.i_Section_Kind = c.kind;
        f.ConcreteForce = f.RebarForce = f.CasingForce = f.CoreForce = f.InsideCoreForce = f.TotalAxialForce = Old;
        Evaluate(1e-5, 30.0);  // compression throughout
        double sum = 0.0;
        const std::pair<unsigned, double> parts[] = {
            {C, f.ConcreteForce}, {B, f.RebarForce}, {Cas, f.CasingForce}, {Wall, f.CoreForce}, {In, f.InsideCoreForce}};
        for (auto [bit, force] : parts) {
            if (c.parts & bit) {
                EXPECT_GT(force, 0.0) << c.kind << " " << bit;
                EXPECT_LT(force, Old) << c.kind << " " << bit;
                sum += force;
            } else {
                EXPECT_EQ(force, Old) << c.kind << " " << bit;
            }
        }
        EXPECT_EQ(f.TotalAxialForce, c.parts ? sum : Old) << c.kind;
    }
    // A void core gives no concrete force and no concrete moment; its wall still acts.
    Section_Code_Constants.i_Section_Kind = Kind_Shaft_With_Casing_And_Core;
    m.b_FillCoreWithConcrete = False_Value;
    Evaluate(1e-5, 30.0);
    Compute_Concrete_Core_Moment();
    EXPECT_EQ(f.InsideCoreForce, 0.0);
    EXPECT_EQ(f.InsideCoreMoment, 0.0);
    EXPECT_GT(f.CoreForce, 0.0);
    // The core moment counts the core's slices only.
    s.CoreSliceForce(1) = s.CoreSliceForce(100) = Old;
    double core_moment = 0.0;
    for (int k = 40; k <= 60; ++k) core_moment += s.CoreSliceForce(k) * (10.0 - s.SliceCentreDepth(k));
    Compute_Core_Moment();
    EXPECT_NEAR(f.CoreMoment, core_moment, 1e-9);
    // A square pile with a void: no core diameter, no core force.
    Section_Code_Constants.i_Section_Kind = Kind_Square_Pile_With_Core;
    Section_Outline_Data.CoreDiameter(1) = 0.0;
    Evaluate(1e-5, 30.0);
    EXPECT_EQ(f.CoreForce, 0.0);
}

}  // namespace
}  // namespace torvi
