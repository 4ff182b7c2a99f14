// Set-up of a section for its loading direction: dimensions and slices by
// section kind, and the prestress of strand sections with its report block.
#include "section/section_setup.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "section/section_codes.hpp"
#include "section_fixture.hpp"

namespace torvi {
namespace {

// Tests fill the records through Kind, Dimensions and Add_Bar, or Prestressed_Square for all
// three, and then call Set_Up once they are complete. SetUp can be called again inside a test to
// begin a new section; without that, bars would pile up from the previous one.
class Section_Setup : public test::Section_Fixture {
protected:
    void SetUp() override {
        Section_Fixture::SetUp();
        Run_Status.i_Current_Section = 1;
        Section_Slice_Data.NumSlices = NumSectionSlices;
        Section_Slice_Data.SliceCount = NumSectionSlices;
        Section_Material_Data.OuterConcreteModel = Concrete_Unconfined;
        Section_Material_Data.ConcreteStrength = 5.0;
    }
    // The steel code is kept in two records, and both are given the same value so that it does not
    // matter which one the set-up reads.
    static void Kind(int32_t kind, int32_t steel) {
        Section_Code_Constants.i_Section_Kind = kind;
        Section_Code_Constants.i_Steel_Model = steel;
        Section_Material_Data.i_Steel_Model = steel;
    }
    static void Dimensions(double depth, double width) {
        Section_Outline_Data.StationDepth(1) = depth;
        Section_Outline_Data.StationWidth(1) = width;
    }
    // Appends one bar. The count goes up first because the arrays start at 1. The diameter is that
    // of a circle of equal area, so A = 0.25 gives 0.564, and x keeps its reset value of zero,
    // which puts the bar on the vertical axis.
    static void Add_Bar(double y, double A) {
        auto& o = Section_Outline_Data;
        ++o.NumBars;
        o.SectionBarY(o.NumBars) = y;
        o.SectionBarArea(o.NumBars) = A;
        o.SectionBarDiameter(o.NumBars) = std::sqrt(4.0 * A / Pi);
    }
    // Takes the loading angle in degrees and passes it on in radians. The section has no taper and
    // no core concrete; the outer concrete model is whatever the material record holds at the
    // time.
    static void Set_Up(double degrees = 0.0) {
        double x = 0.0, angle = degrees * Rad_Per_Deg;
        Logical tapered = False_Value;
        int32_t outer = Section_Material_Data.OuterConcreteModel, core = Concrete_None;
        Initialize_EI_Vars(x, angle, tapered, outer, core);
    }
    // Square prestressed pile b x b with four strands of area A.
    static void Prestressed_Square(double b, double A, double force_lb, double loss) {
        // Strand type 1 gives steel code 5, which is a strand steel and so brings in the prestress
        // computations.
        Kind(Kind_Square_Pile, Steel_Model_Of_Strand_Type(1));
        Pile_Section_Data(1).i_Section_Type = Section_Square_Prestressed;
        // The loss fraction goes into the section record here and into the prestress record below,
        // always with the same value.
        Pile_Section_Data(1).Prestress_Loss_Fraction = loss;
        Dimensions(b, b);
        // Two strands lie a quarter depth from the centre on each side, so the steel is symmetric
        // and its total area is 4 A.
        for (double y : {-b / 4, -b / 4, b / 4, b / 4}) Add_Bar(y, A);
        auto& m = Section_Material_Data;
        m.SteelModulus = 28500.0;
        m.SteelStrength = 270.0;
        // Ec = 57 sqrt(f'c in psi) = 4000 ksi.
        m.ConcreteStrength = std::pow(4000.0 / 57.0, 2) / Lb_Per_Kip;
        // The force is in pounds while the strengths and moduli are in ksi, so the set-up has to
        // convert it: 100000 becomes 100 kips.
        Prestress_Data.PrestressForce = force_lb;
        Prestress_Data.PrestressLossFraction = loss;
    }
};

TEST_F(Section_Setup, DimensionsAndSlicesByKind) {
    Kind(Kind_Square_Pile, Steel_Rebar);
    Dimensions(20.0, 12.0);
    Set_Up();
    // These refer to the global records, not to copies, so they show the new values after each
    // further Set_Up in this test.
    const auto& o = Section_Outline_Data;
    const auto& s = Section_Slice_Data;
    EXPECT_EQ(o.BendingDepth, 20.0);
    EXPECT_EQ(o.BendingWidth, 12.0);
    // One hundred slices need 101 boundaries, running from +10 at the top down to -10.
    EXPECT_DOUBLE_EQ(s.SliceY(1), 10.0);
    EXPECT_DOUBLE_EQ(s.SliceY(101), -10.0);
    EXPECT_DOUBLE_EQ(s.SliceThickness, 0.2);
    EXPECT_NEAR(s.TotalConcreteArea, 240.0, 1e-9);

    // A chamfered (octagonal) outline takes its depth from its extent.
    SetUp();
    Kind(Kind_Noncircular, Steel_Rebar);
    // Deliberately far from the real extent: were the station dimensions used for a polygon, the
    // depth would come out as 99 and not 18.
    Dimensions(99.0, 99.0);
    auto& w = Section_Outline_Data;
    // The flats lie at 9 from the centre and a = 3.728 is half the length of a side, which makes
    // the octagon regular.
    const double r = 9.0, a = (std::sqrt(2.0) - 1.0) * r;
    const double xs[] = {a, r, r, a, -a, -r, -r, -a}, ys[] = {-r, -a, a, r, r, a, -a, -r};
    w.NumOutlinePoints = 8;
    for (int i = 1; i <= 8; ++i) w.OutlineX(i) = xs[i - 1], w.OutlineY(i) = ys[i - 1];
    Set_Up();
    EXPECT_DOUBLE_EQ(o.BendingDepth, 2 * r);
    EXPECT_DOUBLE_EQ(o.YMax, r);
    EXPECT_NEAR(s.TotalConcreteArea, 8.0 * (std::sqrt(2.0) - 1.0) * r * r, 1e-9);

    // A circle's slices do not turn with the loading angle; its bars do.
    SetUp();
    Kind(Kind_Round_Shaft, Steel_Rebar);
    Dimensions(30.0, 30.0);
    Add_Bar(10.0, 1.0);
    Set_Up(90.0);
    EXPECT_DOUBLE_EQ(s.SliceY(1), 15.0);
    EXPECT_DOUBLE_EQ(s.SliceY(51), 0.0);
    // The bar at (0, 10) turned by +90 degrees lands at (-10, 0), which fixes the direction of
    // rotation as well as its size.
    EXPECT_NEAR(o.RotatedBarX(1), -10.0, 1e-12);
    EXPECT_NEAR(o.RotatedBarY(1), 0.0, 1e-12);
    // Reinforcing bars are not strand steel, so no prestrain arises.
    EXPECT_EQ(Prestress_Data.ConcretePrestrain, 0.0);
}

TEST_F(Section_Setup, PrestrainsAndPciCapacities) {
    // Gives As = 1 and Ac = 99: the strands are taken out of the concrete area.
    const double b = 10.0, A = 0.25, As = 4 * A, Ac = b * b - As;
    Prestressed_Square(b, A, 100000.0, 0.2);
    Set_Up();
    // Stops here on an error, since the values checked below would then mean nothing.
    ASSERT_FALSE(Error_Raised());
    const auto& p = Prestress_Data;
    const auto& m = Section_Material_Data;
    const double Peff = 80.0;  // kips
    EXPECT_NEAR(m.ConcreteModulus, 4000.0, 1e-9);
    EXPECT_NEAR(p.TotalStrandArea, As, 1e-12);
    // Compression is positive, so the concrete strain is 80 / (99 x 4000) = 0.000202 and the
    // strand strain below is negative, -80 / 28500 = -0.002807.
    EXPECT_NEAR(p.ConcretePrestrain, Peff / (Ac * 4000.0), 1e-15);
    EXPECT_NEAR(p.StrandPrestrain, -Peff / (As * 28500.0), 1e-15);
    const double fpc = Peff / Ac;
    // The prestress uses the net area, 80 / 99 = 0.808 ksi, but the capacity multiplies by the
    // full b x b: (0.85 x 4.925 - 0.6 x 0.808) x 100 is about 370 kips.
    EXPECT_NEAR(m.AxialCompressionCapacity, (0.85 * m.ConcreteStrength - 0.6 * fpc) * b * b, 1e-9);
    EXPECT_NEAR(m.AxialTensionCapacity, -As * 270.0, 1e-12);
    // At cracking the concrete is at its cracking strain, while the strands carry that strain plus
    // the prestrain they already have.
    EXPECT_NEAR(m.CrackingTensionLoad,
                Ac * 4000.0 * m.CrackingStrain + (m.CrackingStrain + p.StrandPrestrain) * As * 28500.0, 1e-9);
    EXPECT_TRUE(Report_Has("\nComputation of Loss of Prestress:\n---------------------------------\n\n"
                           "Initial Prestressing Force                             =      100.000 kips\n"
                           "Fraction of Loss of Prestress                          =        0.200\n"
                           "Effective Prestressing Force After Losses              =       80.000 kips\n"
                           "Area of Concrete, Ac                                   =       99.000 sq.in\n"
                           "Area of Steel, As                                      =        1.000 sq.in\n"));
    // Mn = 0.37 D As fpu for a square prestressed pile: 0.37 x 10 x 1 x 270.
    EXPECT_TRUE(Report_Has("Nom. Moment Capacity, Mn = 0.37 D As fpu               =      999.000"));
    EXPECT_TRUE(Report_Has("and should be considered only as an approximate check.\n\n"));

    // Later set-ups of the same section (new thrusts) write no second block.
    const std::size_t length = Report().size();
    // Called without a reset in between, so the set-up must remember that this section's block has
    // been written.
    Set_Up();
    EXPECT_EQ(Report().size(), length);

    // 100,000 lb without loss on Ac = 100 sq. in. with Ec = 4000 ksi.
    SetUp();
    // A gross area of 101 less 1 sq. in. of strand leaves exactly 100, so the strain is 100 / (100
    // x 4000) = 0.00025.
    Prestressed_Square(std::sqrt(101.0), A, 100000.0, 0.0);
    Set_Up();
    EXPECT_NEAR(Prestress_Data.ConcretePrestrain, 0.00025, 1e-12);
}

TEST_F(Section_Setup, StrandSectionWithoutStrandsIsRuntimeError15) {
    Prestressed_Square(10.0, 0.25, 100000.0, 0.1);
    // Only the count is cleared; the stored positions and areas of the four strands remain. The
    // steel area must therefore follow NumBars, and a total of exactly zero is already an error.
    Section_Outline_Data.NumBars = 0;
    Set_Up();
    // The run status holds 215 for the error that the report prints as No. 15.
    EXPECT_EQ(Run_Status.i_Error_Code, 215);
    EXPECT_TRUE(Report_Has("**** Runtime Error No. 15 ****\n\nAn error occurred in prestressing computations\n"
                           "The computed area of steel in the section is less than 0.0 =         0.00000\n"));
    // The error ends the computation before the loss block is written, so no figures based on a
    // zero steel area reach the report.
    EXPECT_FALSE(Report_Has("Computation of Loss of Prestress"));
}

}  // namespace
}  // namespace torvi
