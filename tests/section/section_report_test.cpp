// The "Dimensions and Properties" blocks, line by line, from values worked
// out by hand.
#include "section/section_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/model/codes.hpp"
#include "section/section_codes.hpp"
#include "section/section_fixture.hpp"

namespace torvi {
namespace {

// A value line: the label, "= " at column 56, the value field as printed.
std::string Line(std::string label, const std::string& rest) {
    // Pads or cuts the label to exactly 55 characters. A label longer than that loses its end
    // without notice.
    label.resize(55, ' ');
    // Trailing blanks go, so a padded unit such as "bars   " matches a report line that ends at
    // its last character. Blanks in front of the value stay, which makes the width of the printed
    // field part of the check.
    return test::Trim_Right_Blanks(label + "= " + rest) + "\n";
}

// Each test starts from Section_Of_Type, adds the dimensions and strengths its section needs,
// calls Write_Section_Dimensions and then searches or compares the text held in memory.
class Section_Report : public test::Section_Fixture {
protected:
    void SetUp() override {
        // Has to come first: it resets all records, so the labels and the current section set
        // below would not outlive a later call.
        Section_Fixture::SetUp();
        Unit_Labels.Lbl_Stress = "psi ";
        Unit_Labels.Lbl_Moment_Long = "in-kip  ";
        Unit_Labels.Lbl_Bending_Stiffness = "kip-in^2";
        Run_Status.i_Current_Section = 1;
    }
    // Section 1 of the given type, as the section driver leaves the work records.
    static Pile_Section_Data_Record& Section_Of_Type(int32_t type) {
        // The reference is to the stored record itself, so what a test assigns through it is what
        // the report reads. Calling this again for another type keeps the dimensions already set.
        auto& sec = Pile_Section_Data(1);
        sec.i_Section_Type = type;
        sec.Section_Length = 600.0;  // in: 50 ft
        // With a chamfer of zero the square prestressed types keep their uncut kinds, 1 and 2; the
        // octagonal types are polygons regardless.
        Section_Code_Constants.i_Section_Kind = Section_Codes_For(type, 0.0).kind;
        // Code 2 stands for reinforcing bars and is set for every type, the steel pipe and the
        // prestressed sections included.
        Section_Material_Data.i_Steel_Model = 2;
        return sec;
    }
};

// Compares the block as one string from the first character of the report, so order, blank lines
// and number formats are all fixed, not just the presence of each line.
TEST_F(Section_Report, DrilledShaftWithABarCircle) {
    auto& sec = Section_Of_Type(Section_Drilled_Shaft);
    sec.Section_Diameter = 36.0;
    sec.Cover_Thickness = 3.0;
    sec.NumBars = 12;
    sec.b_Rebar_In_Circle = True_Value;
    sec.Max_Aggregate_Size = 0.75;
    auto& m = Section_Material_Data;
    // Strengths and moduli are held in ksi and printed in psi for this section: 60.0 becomes
    // 60000. and 29000.0 becomes 29000000.
    m.SteelStrength = 60.0;
    m.SteelModulus = 29000.0;
    m.ConcreteStrength = 4.0;
    Section_Outline_Data.StationDepth(1) = 36.0;
    // The steel area and the clear spacing are handed in as arguments. No bar areas are stored
    // here, so the 12.000000 sq. in. and the 1.18 percent can only come from this call.
    Write_Section_Dimensions({.total_area = 12.0, .clear_spacing = 6.0});
    const std::string title = "Dimensions and Properties of Drilled Shaft (Bored Pile):";
    // pi/4 36^2 = 1017.88; 100 x 12 / 1017.88 = 1.18 percent; 6 / 0.75 = 8.
    const std::string expected = "\n" + title + "\n" + std::string(title.size(), '-') + "\n\n" +
                                 Line("Length of Section", "   50.000000 ft") +
                                 Line("Shaft Diameter ", "   36.000000 in") +
                                 Line("Concrete Cover Thickness", "    3.000000 in") +
                                 Line("Number of Reinforcing Bars", "          12 bars   ") +
                                 Line("Yield Stress of Reinforcing Bars", "      60000. psi") +
                                 Line("Modulus of Elasticity of Reinforcing Bars", "   29000000. psi") +
                                 Line("Gross Area of Shaft", "       1018. sq. in.") +
                                 Line("Total Area of Reinforcing Steel", "   12.000000 sq. in.") +
                                 Line("Area Ratio of Steel Reinforcement ", "        1.18 percent") +
                                 Line("Edge-to-Edge Bar Spacing", "    6.000000 in") +
                                 Line("Maximum Concrete Aggregate Size", "    0.750000 in") +
                                 Line("Ratio of Bar Spacing to Aggregate Size", "        8.00") +
                                 Line("Offset of Center of Rebar Cage from Center of Pile", "      0.0000 in") +
                                 "\nAxial Structural Capacities:\n";
    // Only the leading part is compared. The capacities that follow the last heading are left out,
    // so changes to them do not show up here.
    EXPECT_EQ(Report().substr(0, expected.size()), expected);
}

TEST_F(Section_Report, RectangularPileWithRuptureModulusInPsi) {
    auto& sec = Section_Of_Type(Section_Rectangular_Concrete);
    sec.Section_Depth = 24.0;
    sec.Section_Width = 12.0;
    // A count of one selects the singular "bar"; both 12 and 0 print "bars".
    sec.NumBars = 1;
    sec.Bar_Diameter(1) = 1.0;
    sec.Bar_Area(1) = 0.79;
    sec.Bar_X(1) = 2.0;
    sec.Bar_Y(1) = -9.5;
    sec.Bar_Size_Index(1) = 8;
    // The rupture modulus needs the strength in psi under the root: 4.0 ksi is 4000 psi, and 7.5
    // times 63.2456 gives 474.34, printed negative because it is a tension.
    Section_Material_Data.ConcreteStrength = 4.0;
    Write_Section_Dimensions({.total_area = 0.79});
    // -7.5 sqrt(4000) = -474.34 psi; 0.79 / (0.01 x 288) = 0.274 percent.
    EXPECT_TRUE(Report_Has(Line("Number of Reinforcing Bars", "           1 bar    ")));
    EXPECT_TRUE(Report_Has(Line("Modulus of Rupture of Concrete", " -474.341649 psi")));
    // The gross area is 24 x 12 = 288 sq. in. This ratio has six decimals, whereas the drilled
    // shaft prints two, and its label has no trailing blank to pad.
    EXPECT_TRUE(Report_Has(Line("Area Ratio of Steel Reinforcement", "    0.274306 percent")));
    EXPECT_TRUE(Report_Has("Reinforcing Bar Details:\n\n"));
    // (I5, I17, 5X, 4(5X, F12.6))
    const std::string gap(5, ' ');
    // The row holds bar number, size index, diameter, area, x and y. The 16 blanks and the "8"
    // fill the 17-column size field; the double gap after it is the fixed 5 blanks plus the 5 that
    // precede each of the four numbers.
    EXPECT_TRUE(Report_Has("    1" + std::string(16, ' ') + "8" + gap + gap + "    1.000000" + gap + "    0.790000" + gap +
                           "    2.000000" + gap + "   -9.500000\n"));
}

TEST_F(Section_Report, SteelPipeStressesStayInKsi) {
    auto& sec = Section_Of_Type(Section_Steel_Pipe);
    sec.Section_Diameter = 24.0;
    sec.Casing_Wall_Thickness = 0.5;
    auto& m = Section_Material_Data;
    m.CasingYield = 36.0;
    m.CasingModulus = 29000.0;
    // The wall thickness is set in both the section record and the material record, as are no
    // other values of this test.
    m.CasingWallThickness = 0.5;
    Section_Outline_Data.StationDepth(1) = 24.0;
    Write_Section_Dimensions({});
    // Z = (24^3 - 23^3) / 6 = 276.17 in^3; Fy Z = 9942 in-kips.
    EXPECT_TRUE(Report_Has(Line("Yield Stress of Pipe", "   36.000000 ksi")));
    // A blank between each value and its unit, as on every other line.
    EXPECT_TRUE(Report_Has(Line("Plastic Modulus, Z", "  276.166667 in^3")));
    EXPECT_TRUE(Report_Has(Line("Plastic Moment Capacity = Fy Z", "       9942. in-kip")));
    // With NumBars left at its reset value, a pipe must print no bar line at all, not even a count
    // of zero as the cased shaft does.
    EXPECT_FALSE(Report_Has("Reinforcing Bar"));
}

// The bar count is still printed when it is zero, but the lines that describe a single bar or the
// cage offset are dropped.
TEST_F(Section_Report, CasedShaftWithoutBarsHasNoBarLines) {
    auto& sec = Section_Of_Type(Section_Cased_Shaft_With_Core);
    sec.Section_Diameter = 48.0;
    sec.Casing_Wall_Thickness = 0.5;
    sec.Core_Outside_Diameter = 12.0;
    sec.NumBars = 0;
    Write_Section_Dimensions({});
    EXPECT_TRUE(Report_Has("with Casing and Hollow Core:\n"));
    EXPECT_TRUE(Report_Has(Line("Number of Reinforcing Bars", "           0 bars   ")));
    EXPECT_FALSE(Report_Has("Area of Single Reinforcing Bar"));
    EXPECT_FALSE(Report_Has("Offset of Center"));
    // The fill flag is not set after the reset, and this note is the wording for a core without
    // concrete.
    EXPECT_TRUE(Report_Has("Note that the core is assumed to be void of concrete.\n"));
}

TEST_F(Section_Report, SiLengthInMetres) {
    // Replaces the US labels from SetUp, so it must run after the fixture is set up and before the
    // report is written.
    Use_Units(2);
    auto& sec = Section_Of_Type(Section_Octagonal_Prestressed);
    sec.Section_Length = 12.5;
    sec.Section_Diameter = 0.6;
    Write_Section_Dimensions({});
    // The length is printed as stored, 12.5, without the division by 12 that turns 600 in into 50
    // ft in US units.
    EXPECT_TRUE(Report_Has(Line("Length of Section", "   12.5000 m")));  // 10 columns
    EXPECT_TRUE(Report_Has(Line("Pile Width", "     0.600 m")));
    // The strand heading appears although the steel code is still 2 and there are no bars, so it
    // does not depend on a strand steel code.
    EXPECT_TRUE(Report_Has("Prestressing Strand Details:"));
}

}  // namespace
}  // namespace torvi
