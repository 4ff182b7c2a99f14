// The section driver's set-up of the work records, checked against the
// geometry and the unit rules worked out by hand.
#include "section/section_analysis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/model/codes.hpp"
#include "engine/output/registers.hpp"
#include "section/section_codes.hpp"
#include "section/section_fixture.hpp"

namespace torvi {
namespace {

// Supplies a complete drilled shaft in the shared input record. Shaft() returns a reference to
// section 1, so a test changes single fields through it and then calls Prepare_Pile_Section, which
// reads the record and fills the material, outline and thrust records checked afterwards.
class Section_Driver : public test::Section_Driver_Fixture {
protected:
    // A 36 in drilled shaft in US input units (in, psi) with a circle of
    // eight single bars, 1 in diameter, 3 in cover.
    static Pile_Section_Data_Record& Shaft() {
        auto& sec = Pile_Section_Data(1);
        sec.i_Section_Type = Section_Drilled_Shaft;
        sec.Section_Length = 600.0;
        sec.Section_Diameter = 36.0;
        sec.Concrete_fc = 4000.0;
        sec.Rebar_Fy = 60000.0;
        sec.Steel_E = 29.0e6;
        sec.b_Rebar_In_Circle = True_Value;
        // The three counts must agree: 8 bundles of 1 bar make 8 bars.
        sec.NumBars = 8;
        sec.Num_Bars_Per_Bundle = 1;
        sec.Num_Bar_Bundles = 8;
        sec.Bar_Diameter_Input = 1.0;
        sec.Bar_Area_Input = 0.79;
        sec.Cover_Thickness = 3.0;
        return sec;
    }
};

TEST_F(Section_Driver, DrilledShaftInKsiWithItsCageOffsetAndCapacitiesInPounds) {
    auto& sec = Shaft();
    // Moves the whole cage 2 in along Y, so the bar circle is centred on (0, 2) while the concrete
    // stays where it was.
    sec.Rebar_Cage_Offset = 2.0;
    ASSERT_TRUE(Prepare_Pile_Section());
    const auto& m = Section_Material_Data;
    const auto& o = Section_Outline_Data;
    // Stresses entered in psi are divided by 1000 for the work record: 4000 becomes 4.0 ksi.
    EXPECT_DOUBLE_EQ(m.ConcreteStrength, 4.0);
    EXPECT_DOUBLE_EQ(m.SteelStrength, 60.0);
    EXPECT_DOUBLE_EQ(m.SteelModulus, 29000.0);
    EXPECT_EQ(Section_Code_Constants.i_Section_Kind, Kind_Round_Shaft);
    EXPECT_EQ(m.i_Steel_Model, Steel_Rebar);
    ASSERT_EQ(o.NumBars, 8);
    // Bar centres on the circle of radius (36 - 1)/2 - 3 = 14.5 about (0, 2).
    for (int i = 1; i <= 8; ++i) EXPECT_NEAR(std::hypot(o.SectionBarX(i), o.SectionBarY(i) - 2.0), 14.5, 1e-9) << i;
    // Pn = 0.85 x 4 x (pi/4 36^2 - 8 x 0.79) + 60 x 8 x 0.79 kips, stored in lbs.
    const double Ag = std::numbers::pi / 4.0 * 36.0 * 36.0;
    // The bars take 8 x 0.79 = 6.32 sq in out of the concrete area. That gives 3.4 x 1011.556 +
    // 379.2 = 3818.49 kips, or about 3,818,490 lbs.
    EXPECT_NEAR(sec.Nom_Axial_Compression_Capacity, 1000.0 * (0.85 * 4.0 * (Ag - 6.32) + 60.0 * 6.32), 1e-6);
    // Tension is stored as a negative number and counts the steel alone: 60 x 6.32 = 379.2 kips.
    EXPECT_NEAR(sec.Nom_Axial_Tension_Capacity, -1000.0 * 60.0 * 6.32, 1e-6);
    EXPECT_EQ(Unit_Labels.Lbl_Moment_Long, "in-kip  ");
    // Neighbouring bars 2 pi 14.5 / 8 apart along the chord, less one diameter.
    EXPECT_TRUE(Report_Has(std::string(55 - 24, ' ').insert(0, "Edge-to-Edge Bar Spacing") + "=    10.097820 in\n"));
}

TEST_F(Section_Driver, FailedBarPlacementWritesNoBlockAndNoCapacity) {
    auto& sec = Shaft();
    // The bar circle's radius would be (36 - 40)/2 - 3 = -5 in, so the bars cannot be placed.
    sec.Bar_Diameter_Input = 40.0;  // wider than the shaft
    // A leftover value from an earlier run; finding zero at the end shows that a failed
    // preparation clears it instead of leaving a stale capacity.
    sec.Nom_Axial_Compression_Capacity = 123.0;
    EXPECT_FALSE(Prepare_Pile_Section());
    EXPECT_TRUE(Error_Raised());
    EXPECT_FALSE(Report_Has("Dimensions and Properties"));
    EXPECT_EQ(sec.Nom_Axial_Compression_Capacity, 0.0);
}

TEST_F(Section_Driver, OctagonAndChamferedSquareOutlines) {
    auto& sec = Pile_Section_Data(1);
    sec.Section_Diameter = 24.0;
    sec.i_Section_Type = Section_Octagonal_Prestressed;
    ASSERT_TRUE(Prepare_Pile_Section());
    const auto& o = Section_Outline_Data;
    EXPECT_EQ(Section_Code_Constants.i_Section_Kind, Kind_Noncircular);
    ASSERT_EQ(o.NumOutlinePoints, 8);
    // The outline starts at the right end of the bottom face, at x = 4.9704 and y = -12.
    EXPECT_DOUBLE_EQ(o.OutlineX(1), 0.2071 * 24.0);
    EXPECT_DOUBLE_EQ(o.OutlineY(1), -12.0);
    // Counter-clockwise: the shoelace area is positive, 24^2 less four corners.
    double twice_area = 0.0;
    for (int k = 1; k <= 8; ++k) {
        // Wraps point 8 back to point 1 to close the polygon.
        const int n = k % 8 + 1;
        twice_area += o.OutlineX(k) * o.OutlineY(n) - o.OutlineX(n) * o.OutlineY(k);
    }
    // Each corner cut off is a right triangle with legs of 12 - 4.9704 = 7.0296 in. Four of them
    // take away 2 x 7.0296^2 = 98.83, leaving about 477.17 sq in.
    const double cut = 12.0 - 0.2071 * 24.0;
    EXPECT_NEAR(twice_area / 2.0, 24.0 * 24.0 - 2.0 * cut * cut, 1e-9);
    EXPECT_DOUBLE_EQ(o.StationDepth(1), 24.0);

    // The same record is prepared again with its 24 in width kept, so the new outline has to
    // replace the octagon. A 2 in chamfer puts the first point at x = 12 - 2 = 10.
    sec.i_Section_Type = Section_Square_Prestressed_Void;
    sec.Corner_Chamfer = 2.0;
    sec.Void_Diameter = 8.0;
    ASSERT_TRUE(Prepare_Pile_Section());
    EXPECT_EQ(Section_Code_Constants.i_Section_Kind, Kind_Composite);
    EXPECT_DOUBLE_EQ(o.OutlineX(1), 10.0);
    EXPECT_EQ(o.NumCores, 1);
    EXPECT_DOUBLE_EQ(o.CoreDiameter(1), 8.0);

    // The void stays at 8 in; dropping the chamfer alone changes the kind from composite to square
    // pile with core.
    sec.Corner_Chamfer = 0.0;
    ASSERT_TRUE(Prepare_Pile_Section());
    EXPECT_EQ(Section_Code_Constants.i_Section_Kind, Kind_Square_Pile_With_Core);
    EXPECT_DOUBLE_EQ(o.StationDepth(1), 24.0);
    EXPECT_DOUBLE_EQ(o.StationWidth(1), 24.0);
}

TEST_F(Section_Driver, ThrustsFromTheLrfdListOrTheSharedList) {
    Shaft();
    auto& mc = Moment_Curvature_Tables;
    // Both lists are filled before the first run, with different lengths and loads, so the results
    // show which one was read.
    mc.NumAxialThrusts = 1;
    mc.AxialThrustLoad(1) = 50.0;
    LRFD_Data.Num_LRFD_Thrusts = 2;
    LRFD_Data.LRFD_Thrust_List(1) = 10.0;
    LRFD_Data.LRFD_Thrust_List(2) = 70.0;
    ASSERT_TRUE(Prepare_Pile_Section());
    EXPECT_EQ(Section_Thrust_Data.NumSectionThrusts, 1);
    EXPECT_EQ(Section_Thrust_Data.SectionThrust(1), 50.0);
    // Only the flag changes between the runs. The count must then be 2 and not 3, since the second
    // preparation replaces the earlier thrusts instead of adding to them.
    Run_Options.ib_UseLRFD = True_Value;
    ASSERT_TRUE(Prepare_Pile_Section());
    EXPECT_EQ(Section_Thrust_Data.NumSectionThrusts, 2);
    EXPECT_EQ(Section_Thrust_Data.SectionThrust(2), 70.0);
}

TEST_F(Section_Driver, SiInputStaysInKpa) {
    Use_Units(2);
    auto& sec = Shaft();
    // Lengths are now in metres, and the bars still fit: their circle has a radius of (0.9 -
    // 0.025)/2 - 0.075 = 0.3625 m.
    sec.Section_Diameter = 0.9;
    sec.Bar_Diameter_Input = 0.025;
    sec.Cover_Thickness = 0.075;
    sec.Concrete_fc = 27600.0;
    ASSERT_TRUE(Prepare_Pile_Section());
    // The division by 1000 applied to psi input must not happen here.
    EXPECT_DOUBLE_EQ(Section_Material_Data.ConcreteStrength, 27600.0);
    EXPECT_EQ(Unit_Labels.Lbl_Bending_Stiffness, "kN-m^2  ");
    EXPECT_TRUE(Report_Has(" m\n"));
}

}  // namespace
}  // namespace torvi
