// Concrete pile sections: geometry, concrete, bar and strand lines, the
// positions laid out for them and the section's stiffness in the property
// table, checked against hand numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "input/read_concrete_data.hpp"
#include "input/read_sections.hpp"
#include "input/unit_conversion.hpp"
#include "sections_and_soil_fixture.hpp"

namespace torvi {
namespace {

using test::Error_99_Block;

// Section and Table hand out references to the live global records, which the next Read empties
// and fills again. A test that compares two readings must therefore copy the record first, as the
// SI and cage-offset tests do. Read takes 1 for US and 2 for SI units.
class Concrete_Sections : public test::Section_Body_Test {
protected:
    static const Pile_Section_Data_Record& Section(int k) { return Pile_Section_Data(k); }
    static const Pile_Property_Table_Record& Table() { return Pile_Property_Table; }
    // Reads a whole SECTIONS body afresh in the given unit system.
    static void Read(int units, const std::string& body) {
        // The order matters: records and output are emptied first, then the units and the body are
        // put in place, and only then does Read_Sections run. Without the two clearing calls, a
        // test that reads several bodies would find bars, error codes or messages of an earlier
        // one.
        Reset_All_Records();
        Clear_Output();
        Run_Options.IUNITS = units;
        Give_Body(body);
        Read_Sections();
    }
};

constexpr double Pi = std::numbers::pi;
// Kilopascals in a psi, from the pound-force and the inch.
const double Kpa_Per_Psi = 0.45359237 * 9.80665 / (0.0254 * 0.0254) / 1000.0;

const std::string Concrete_US = "4000\n0.75\nUse default concrete tensile strength\n"
                                "Use internal stress-strain curve for concrete\n";
// Ten lines, in the order continuation, pattern, yield strength, modulus, bundles, bars per
// bundle, bar diameter, bar area, cover, cage offset. Two tests cut this text by its content: one
// searches for "8\n2\n", the bundle lines, and one replaces the last two characters, the offset
// line. Keep both in place when editing it.
const std::string Circle_US = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                              "60000\n29000000\n8\n2\n1.0\n0.79\n3\n0\n";

// A 36 in drilled shaft of 40 ft, f'c 4000 psi, eight bundles of two 1 in bars, cover 3 in.
const std::string Shaft_US = "1\n1\n1\n40\n0\n36\n" + Concrete_US + Circle_US;
// The same shaft in SI: every value converted from the US one.
const std::string Shaft_SI =
    "1\n1\n1\n12.192\n0\n914.4\n" + std::to_string(4000 * Kpa_Per_Psi) +
    "\n19.05\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" +
    std::to_string(60000 * Kpa_Per_Psi) + "\n" + std::to_string(29000000 * Kpa_Per_Psi) +
    "\n8\n2\n25.4\n509.67639\n76.2\n0\n";

// Reads one section from start to end and checks the counts, the flags, the bar positions, the
// property table and the messages of a reading without errors.
TEST_F(Concrete_Sections, DrilledShaftWithABarCircle) {
    Read(1, Shaft_US);
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    // The reader must have consumed exactly the lines of the body. A line skipped or left over
    // would show here even if the stored values happened to be right.
    EXPECT_EQ(Lines_Read(), Input_Data_Unit().lines.size());
    const auto& s = Section(1);
    // 8 bundles of 2 bars give 16; NumBars counts single bars, not bundles.
    EXPECT_EQ(s.NumBars, 16);
    EXPECT_EQ(s.Num_Bar_Bundles, 8);
    EXPECT_EQ(s.Num_Bars_Per_Bundle, 2);
    // The flags hold -1 for yes and 0 for no, so a comparison with 1 would fail.
    EXPECT_EQ(s.b_Rebar_In_Circle, -1);
    EXPECT_EQ(s.b_Default_Tensile_Strength, -1);
    EXPECT_EQ(s.b_Input_Concrete_Curve, 0);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(s.Bar_Diameter(i), 1.0);
        EXPECT_EQ(s.Bar_Area(i), 0.79);
        // Every bar centre on R = (36 - 1)/2 - 3 = 14.5.
        EXPECT_NEAR(std::hypot(s.Bar_X(i), s.Bar_Y(i)), 14.5, 1e-12) << i;
    }
    // The slot after the last bar stays at zero, so the layout wrote no more than NumBars entries.
    EXPECT_EQ(s.Bar_Diameter(17), 0.0);
    // Bars 1 and 2 form the first bundle and sit at equal angles on either side of the x axis, so
    // their y values differ only in sign. Both still lie on the 14.5 in circle.
    EXPECT_NEAR(s.Bar_Y(1), -s.Bar_Y(2), 1e-12);  // bundle 1 straddles +x
    EXPECT_DOUBLE_EQ(Pile_Geometry_Data.PileLength, 40.0);
    // Gross section: Ec = 57000 sqrt(4000) = 3,604,996.5 psi, I = pi 36^4 / 64
    // = 82,447.96 in^4, A = pi 36^2 / 4 = 1017.876 sq. in.
    for (int j : {1, 2}) {
        EXPECT_NEAR(Table().EPropPoint(j), 3604996.5, 0.1);
        EXPECT_NEAR(Table().IPropPoint(j), 82447.96, 0.01);
        EXPECT_NEAR(Table().AreaPropPoint(j), 1017.876, 0.001);
        EXPECT_EQ(Table().WidthPropPoint(j), 36.0);
    }
    // The newline added to the search text makes the match end right after the section number, so
    // a message for Section 10 could not pass for Section 1.
    for (const char* line : {"Reading section properties for Section 1", "Reading concrete property data for Section 1",
                             "Reading rebar property data for Section 1"})
        EXPECT_NE(Messages().find(std::string(line) + "\n"), std::string::npos) << line;
    // A reading without errors writes its progress to the message file only and leaves the report
    // empty.
    EXPECT_EQ(Report(), "");
}

// Reads the same shaft in both systems, runs the unit conversion that belongs to each, and
// compares the records through plain factors. A length or stress that one of the two paths
// converts twice or not at all shows as a ratio other than 0.0254 or Kpa_Per_Psi.
TEST_F(Concrete_Sections, TheShaftInSIGivesTheUSRecordsInMetres) {
    Read(1, Shaft_US);
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    Convert_Input_Units_USCS();
    // These are copies, taken after the conversion and before the SI reading, which resets the
    // very records they come from. A reference here would compare the SI data with itself.
    const Pile_Section_Data_Record us = Section(1);
    const Pile_Property_Table_Record us_table = Table();
    const double us_length = Pile_Geometry_Data.PileLength;

    Read(2, Shaft_SI);
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    Convert_Input_Units_SI();
    const auto& si = Section(1);
    // After the US conversion the lengths are in inches, the pile length included: 40 ft become
    // 480 in, and 480 x 0.0254 = 12.192 m, the length line of the SI body. The relative tolerance
    // of 1e-6 covers the decimals lost when the SI values were written as text.
    const double m = 0.0254, rel = 1e-6;
    // The tolerance is relative, with a floor of 1e-15 for values that are zero, such as the depth
    // of the section top; without the floor its tolerance would be zero.
    auto same = [&](double metric, double customary, double factor, const char* what) {
        EXPECT_NEAR(metric, customary * factor, std::abs(customary * factor) * rel + 1e-15) << what;
    };
    same(Pile_Geometry_Data.PileLength, us_length, m, "pile length");
    same(si.Section_Length, us.Section_Length, m, "section length");
    same(si.Section_Diameter, us.Section_Diameter, m, "diameter");
    same(si.Max_Aggregate_Size, us.Max_Aggregate_Size, m, "aggregate");
    same(si.Cover_Thickness, us.Cover_Thickness, m, "cover");
    same(si.Bar_Diameter_Input, us.Bar_Diameter_Input, m, "bar diameter");
    same(si.Bar_Area_Input, us.Bar_Area_Input, m * m, "bar area");
    same(si.Concrete_fc, us.Concrete_fc, Kpa_Per_Psi, "f'c");
    same(si.Steel_E, us.Steel_E, Kpa_Per_Psi, "Es");
    EXPECT_EQ(si.NumBars, us.NumBars);
    // Positions are compared with an absolute tolerance, because a coordinate can be zero or
    // nearly so, where a relative one would demand more than the arithmetic gives.
    for (int i = 1; i <= us.NumBars; ++i) {
        EXPECT_NEAR(si.Bar_X(i), us.Bar_X(i) * m, 1e-9) << i;
        EXPECT_NEAR(si.Bar_Y(i), us.Bar_Y(i) * m, 1e-9) << i;
        same(si.Bar_Area(i), us.Bar_Area(i), m * m, "area");
    }
    for (int j : {1, 2}) {
        same(Table().XPropPoint(j), us_table.XPropPoint(j), m, "depth");
        same(Table().WidthPropPoint(j), us_table.WidthPropPoint(j), m, "width");
        same(Table().EPropPoint(j), us_table.EPropPoint(j), Kpa_Per_Psi, "E");
        same(Table().IPropPoint(j), us_table.IPropPoint(j), m * m * m * m, "I");
        same(Table().AreaPropPoint(j), us_table.AreaPropPoint(j), m * m, "A");
    }
}

// Reads the shaft twice, with offset 0 and offset 2, and compares the bars one by one. The offset
// acts on y alone.
TEST_F(Concrete_Sections, ACageOffsetRaisesEveryBarByItsValue) {
    Read(1, Shaft_US);
    const Pile_Section_Data_Record centred = Section(1);
    std::string raised = Shaft_US;
    // Shaft_US ends with the offset line "0\n", so its last two characters are exactly that line.
    // Any line appended to Circle_US would make this replace the wrong value.
    raised.replace(raised.size() - 2, 2, "2\n");  // offset line 0 -> 2
    Read(1, raised);
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    EXPECT_EQ(Section(1).Rebar_Cage_Offset, 2.0);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(Section(1).Bar_X(i), centred.Bar_X(i)) << i;
        EXPECT_DOUBLE_EQ(Section(1).Bar_Y(i), centred.Bar_Y(i) + 2.0) << i;
    }
    // Slot 17 holds no bar. A value of 2 here would mean that the offset had been added to unused
    // slots as well.
    EXPECT_EQ(Section(1).Bar_Y(17), 0.0);
}

// The body is put together from Shaft_US without its first line, the number of sections, which
// becomes 3; each further section then starts with its own number. The sections have 16, 6 and 0
// bars, so positions carried over from above would remain visible in the higher slots.
TEST_F(Concrete_Sections, ASectionTakesOnlyItsOwnBarsFromTheSectionAbove) {
    // Section 2 "same as above" with its own circle of 6 single bars; section 3
    // "No rebar": neither holds the 16 positions of section 1.
    Read(1, "3\n" + Shaft_US.substr(2) + "2\n1\n20\n0\n30\n" + Concrete_US +
                "Rebar Arrangement Same As Section Above\nRebar in circle\n60000\n29000000\n6\n1\n1.0\n0.79\n3\n0\n"
                "3\n1\n10\n0\n30\n" + Concrete_US + "No rebar\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    EXPECT_EQ(Lines_Read(), Input_Data_Unit().lines.size());
    // The "same as above" line does not bring the 16 bars of section 1 along: the circle that
    // follows it in the input decides, with 6 bundles of 1 bar.
    EXPECT_EQ(Section(2).NumBars, 6);
    for (int i = 1; i <= 6; ++i)
        EXPECT_NEAR(std::hypot(Section(2).Bar_X(i), Section(2).Bar_Y(i)), 11.5, 1e-12) << i;  // (30-1)/2 - 3
    // Slots 7 to 16 are the ones that would still hold coordinates of section 1 if its whole
    // record had been copied down.
    for (int i = 7; i <= 16; ++i) EXPECT_EQ(Section(2).Bar_X(i), 0.0) << i;
    EXPECT_EQ(Section(3).NumBars, 0);
    EXPECT_EQ(Section(3).Bar_X(1), 0.0);
    // The pile length is the sum of the section lengths: 40 + 20 + 10 = 70.
    EXPECT_DOUBLE_EQ(Pile_Geometry_Data.PileLength, 70.0);
    EXPECT_NE(Messages().find("Reading rebar property data for Section 3\n"), std::string::npos);
}

// For a rectangle the depth line comes before the width line. The depth also serves as the
// diameter, and so sets the bar circle and the bending inertia, while the width goes into the
// width column of the table.
TEST_F(Concrete_Sections, RectangularPileBendsAboutItsDepth) {
    // SI, depth 600 mm, width 500 mm, a circle of 6 bars of 25 mm with cover 75 mm.
    Read(2, "1\n1\n0\n10\n0\n600\n500\n30000\n19\nOverride concrete tensile strength\n450\n"
            "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
            "Rebar in circle\n420000\n200000000\n6\n1\n25\n500\n75\n0\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    const auto& s = Section(1);
    // No conversion routine is called in this test, so the reader itself turns millimetres into
    // metres: 600 becomes 0.6, and the bar area of 500 sq. mm becomes 0.0005 sq. m. The section
    // length is already given in metres and stays 10, and stresses stay in kilopascals.
    EXPECT_DOUBLE_EQ(s.Section_Depth, 0.6);
    EXPECT_DOUBLE_EQ(s.Section_Diameter, 0.6);
    EXPECT_DOUBLE_EQ(s.Section_Width, 0.5);
    EXPECT_DOUBLE_EQ(s.Max_Aggregate_Size, 0.019);
    EXPECT_EQ(s.b_Default_Tensile_Strength, 0);
    EXPECT_EQ(s.Concrete_Tensile_Strength, 450.0);
    EXPECT_DOUBLE_EQ(s.Bar_Diameter_Input, 0.025);
    EXPECT_DOUBLE_EQ(s.Bar_Area_Input, 0.0005);
    EXPECT_DOUBLE_EQ(s.Cover_Thickness, 0.075);
    EXPECT_EQ(s.Rebar_Cage_Offset, 0.0);
    // The circle takes the depth: R = (0.6 - 0.025)/2 - 0.075 = 0.2125.
    EXPECT_NEAR(s.Bar_X(1), 0.2125, 1e-12);
    EXPECT_DOUBLE_EQ(s.X_Section_Top, 0.0);
    EXPECT_DOUBLE_EQ(s.X_Section_Bottom, 10.0);
    for (int j : {1, 2}) {
        EXPECT_DOUBLE_EQ(Table().WidthPropPoint(j), 0.5);
        // 0.216 is 0.6 cubed, so I = 0.5 x 0.216 / 12 = 0.009. With depth and width exchanged it
        // would be 0.6 x 0.125 / 12 = 0.00625.
        EXPECT_NEAR(Table().IPropPoint(j), 0.5 * 0.216 / 12.0, 1e-15);  // b h^3 / 12
        EXPECT_NEAR(Table().AreaPropPoint(j), 0.3, 1e-15);
        // Ec of 30 MPa: 57 ksi sqrt(4351.13 psi) = 3,759,897 psi = 25,923.6 MPa.
        EXPECT_NEAR(Table().EPropPoint(j), 25.9236e6, 0.0001e6);
    }
    // The option with its value in US units: stored as read.
    Read(1, "1\n1\n1\n40\n0\n36\n4000\n0.75\nOverride concrete tensile strength\n450\n"
            "Use internal stress-strain curve for concrete\nNo rebar\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    EXPECT_EQ(Section(1).Concrete_Tensile_Strength, 450.0);
    EXPECT_EQ(Section(1).NumBars, 0);
}

// Covers the two blocks given point by point. A curve line holds number, strain and stress; a bar
// line holds number, size index, diameter, area, x and y. Of these the diameter, area and position
// are scaled to metres.
TEST_F(Concrete_Sections, InputConcreteCurveAndNoncircularBars) {
    Read(2, "1\n1\n1\n10\n0\n900\n30000\n19\nUse default concrete tensile strength\n"
            "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n2 0.001 20000\n3 0.003 30000\n"
            "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n420000\n200000000\n3\n"
            "1 8 25 500 300 0\n5 8 25 500 -300 0\n2 10 32 800 0 350\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    EXPECT_EQ(Lines_Read(), Input_Data_Unit().lines.size());
    const auto& s = Section(1);
    EXPECT_EQ(s.b_Input_Concrete_Curve, -1);
    EXPECT_EQ(s.Num_Concrete_Curve_Points, 3);
    EXPECT_EQ(s.Concrete_Curve_Strain(2), 0.001);
    EXPECT_EQ(s.Concrete_Curve_Stress(3), 30000.0);  // no SI division
    EXPECT_EQ(s.b_Rebar_In_Circle, 0);
    EXPECT_EQ(s.NumBars, 3);  // bar numbers out of sequence are taken as read
    // Bars are stored by the place of their line, not by the number on it: the third line is
    // numbered 2, yet its size index 10 goes into slot 3. Strand lines are stricter and must be
    // numbered in order.
    EXPECT_EQ(s.Bar_Size_Index(3), 10);
    EXPECT_DOUBLE_EQ(s.Bar_Diameter(3), 0.032);
    EXPECT_DOUBLE_EQ(s.Bar_Area(3), 0.0008);
    EXPECT_DOUBLE_EQ(s.Bar_X(2), -0.3);
    EXPECT_DOUBLE_EQ(s.Bar_Y(3), 0.35);
}

// Type, size, count, prestress, loss, cover, layout of autopositioned strands.
std::string Auto_Strands(int type, int size, int n, double cover, int layout) {
    return "Autoposition strands\n" + std::to_string(type) + "\n" + std::to_string(size) + "\n" + std::to_string(n) +
           "\n100\n0.2\n" + std::to_string(cover) + "\n" + std::to_string(layout) + "\n";
}

// Puts the same 24 in round pile with 12 strands through several type and size pairs, size index 0
// included. In SI the strand sizes are expected in metres and fpu keeps its US number. The modulus
// changes: 28000 in a US run and 193053204 in an SI run, which is 28000 ksi in kilopascals.
TEST_F(Concrete_Sections, AutopositionedStrandsTakeTheStrandTable) {
    struct Case {
        int units, type, size;
        double d, area, fpu, e;
    };
    const double m = 0.0254;
    const Case cases[] = {
        {1, 1, 3, 0.5, 0.153, 270000, 28000},
        {2, 1, 3, 0.5 * m, 0.153 * m * m, 270000, 193053204.0},
        {1, 0, 6, 0.6, 0.216, 250000, 28000},
        {1, 2, 1, 0.438, 0.115, 300000, 28000},
        {1, 4, 5, 1.375, 1.485, 160000, 29000},
        {2, 3, 0, 0.75 * m, 0.442 * m * m, 145000, 199947761.3},
        {1, 5, 2, 1.0, 0.85, 160000, 29000},
        {1, 5, 0, 0.625, 0.28, 157000, 29000},
    };
    for (const auto& c : cases) {
        // 609.6 mm and 50.8 mm are 24 in and 2 in, so both unit systems describe one pile and the
        // radius formula below serves for both.
        const std::string width = c.units == 1 ? "24" : "609.6";
        const std::string cover = c.units == 1 ? "2" : "50.8";
        Read(c.units, "1\n1\n5\n40\n0\n" + width + "\n" + (c.units == 1 ? Concrete_US : "30000\n19\n"
             "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n") +
                          Auto_Strands(c.type, c.size, 12, std::stod(cover), 0));
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.type << " " << c.size << Report();
        const auto& s = Section(1);
        EXPECT_EQ(s.b_Autoposition_Strands, -1);
        EXPECT_EQ(s.Num_Strands, 12);
        for (int i = 1; i <= 12; ++i) {
            // The properties of the one type and size are copied to each of the 12 strands. The
            // diameter and area have a tolerance because the metric values come from a product
            // with 0.0254, while fpu and the modulus are table numbers and must match exactly.
            EXPECT_NEAR(s.Bar_Diameter(i), c.d, c.d * 1e-12) << c.type << " " << c.size;
            EXPECT_NEAR(s.Bar_Area(i), c.area, c.area * 1e-12) << c.type << " " << c.size;
            EXPECT_EQ(s.Strand_Size_Index(i), c.size);
        }
        EXPECT_EQ(s.Strand_Diameter, s.Bar_Diameter(1));
        EXPECT_EQ(s.Strand_Area, s.Bar_Area(1));
        EXPECT_EQ(s.Strand_fpu, c.fpu);
        EXPECT_EQ(s.Steel_E, c.e);
        // Twelve strands on a circle of radius (width - d)/2 - cover.
        const double R = ((c.units == 1 ? 24.0 : 0.6096) - c.d) / 2.0 - (c.units == 1 ? 2.0 : 0.0508);
        // With 12 strands the step is 30 degrees, starting on the x axis, so strand 1 has x = R
        // and strand 4 stands at 3 x 30 = 90 degrees. In the first case R = (24 - 0.5)/2 - 2 =
        // 9.75.
        EXPECT_NEAR(s.Bar_X(1), R, 1e-9);
        EXPECT_NEAR(std::hypot(s.Bar_X(4), s.Bar_Y(4)), R, 1e-9);
        EXPECT_NEAR(s.Bar_Y(4), R, 1e-9);  // strand 4 at 90 degrees
    }
    EXPECT_NE(Messages().find("Reading prestressing strand data for Section 1\n"), std::string::npos);
}

// Checks the layout along the sides of a square rather than on a circle, and the section
// properties with the chamfers taken off.
TEST_F(Concrete_Sections, SquarePileStrandsGoRoundTheSquare) {
    // 24 in square, chamfer 1 in, 10 strands of 0.5 in, cover 2 in, layout 2:
    // a = (24 - 0.5)/2 - 2 = 9.75; three per row, two per column.
    Read(1, "1\n1\n7\n40\n0\n24\n1\n" + Concrete_US + Auto_Strands(1, 3, 10, 2, 2));
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    const auto& s = Section(1);
    EXPECT_EQ(s.Corner_Chamfer, 1.0);
    EXPECT_EQ(s.i_Strand_Layout, 2);
    // Strand 1 is the corner with both coordinates at -a. A row of three uses up both of its
    // corners, so strand 4 is the first of the column at x = +a. Two strands divide that side of
    // 19.5 into three parts of 6.5, which puts strand 4 at y = -9.75 + 6.5 = -3.25.
    EXPECT_DOUBLE_EQ(s.Bar_X(1), -9.75);
    EXPECT_DOUBLE_EQ(s.Bar_Y(1), -9.75);
    EXPECT_DOUBLE_EQ(s.Bar_X(4), 9.75);
    EXPECT_DOUBLE_EQ(s.Bar_Y(4), -3.25);
    // Square less four corner triangles of legs 1: A = 576 - 2 = 574;
    // I = 24^4/12 - 4 (1/36 + (1/2)(12 - 1/3)^2) = 27648 - 272.3333 = 27375.667.
    EXPECT_NEAR(Table().AreaPropPoint(1), 574.0, 1e-9);
    // The term 35/3 is 12 - 1/3, the distance from the centre line to the centroid of a corner
    // triangle, and 1/36 is the inertia of the triangle about its own centroid.
    EXPECT_NEAR(Table().IPropPoint(1), 27648.0 - 4.0 * (1.0 / 36.0 + 0.5 * (35.0 / 3.0) * (35.0 / 3.0)), 1e-9);
}

// Covers strands placed one by one in a hollow octagon and then a cased shaft whose stiffness
// combines concrete and steel. A manual strand line holds number, size index, x and y; diameter
// and area come from the strand table, so size 3 of type 1 gives 0.153.
TEST_F(Concrete_Sections, ManualStrandsAndTheOtherShapes) {
    // Octagon 20 in across flats, void 8 in, four strands given one by one.
    Read(1, "1\n1\n10\n30\n0\n20\n8\n" + Concrete_US +
                "Manually-positioned strands\n1\n4\n100000\n0.15\n1 3 7 0\n2 3 0 7\n3 3 -7 0\n4 3 0 -7\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    const auto& s = Section(1);
    EXPECT_EQ(s.b_Autoposition_Strands, 0);
    EXPECT_EQ(s.Void_Diameter, 8.0);
    EXPECT_EQ(s.Bar_X(3), -7.0);
    EXPECT_EQ(s.Bar_Area(4), 0.153);
    EXPECT_EQ(s.Strand_Diameter, 0.0);  // not set by this form
    // The octagon the section analysis slices, less the void: its stiffness
    // in a linear run is that of the same figure.
    const test::Plane_Figure octagon = test::Pile_Octagon(20.0);
    // The void of 8 in takes away pi 8^4 / 64 from the inertia, with 8^4 = 4096, and pi 4^2 from
    // the area.
    EXPECT_NEAR(Table().IPropPoint(1), octagon.inertia - Pi * 4096.0 / 64.0, 1e-8);
    EXPECT_NEAR(Table().AreaPropPoint(1), octagon.area - Pi * 16.0, 1e-10);
    // Its flats, 0.2071 of the width, leave it 1e-5 below the regular octagon
    // of side a = 20 / (1 + sqrt 2) in area, A = 2 (1 + sqrt 2) a^2, and 2e-5
    // in I = (11 + 8 sqrt 2)/12 a^4.
    const double a = 20.0 / (1.0 + std::sqrt(2.0));
    // These two lines test the comparison figure of the fixture, not the reader: they show that it
    // stays close to a regular octagon, so the agreement above means something.
    EXPECT_NEAR(octagon.inertia / ((11.0 + 8.0 * std::sqrt(2.0)) / 12.0 * std::pow(a, 4)), 1.0 - 1.92e-5, 1e-7);
    EXPECT_NEAR(octagon.area / (2.0 * (1.0 + std::sqrt(2.0)) * a * a), 1.0 - 0.96e-5, 1e-7);

    // Cased shaft with a void steel core (type line -3), SI: EI is that of the
    // concrete ring, the casing and the core wall, each with its own modulus.
    Read(2, "1\n1\n-3\n10\n0\n1000\n20\n250000\n200000000\n300\n15\n250000\n200000000\n"
            "30000\n19\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
            "No rebar\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    const auto& c = Section(1);
    // The sign of the type line is split off: -3 is stored as type 3 with the fill flag at 0. Code
    // that looks at the type alone cannot tell a hollow core from a filled one.
    EXPECT_EQ(c.i_Section_Type, 3);
    EXPECT_EQ(c.b_FillCoreWithConcrete, 0);
    EXPECT_DOUBLE_EQ(c.Casing_Wall_Thickness, 0.02);
    EXPECT_DOUBLE_EQ(c.Core_Outside_Diameter, 0.3);
    EXPECT_DOUBLE_EQ(c.Core_Wall_Thickness, 0.015);
    EXPECT_EQ(c.Casing_E, 200000000.0);
    // Inertia of a round wall given by its outside diameter and its thickness: the bore is d - 2t,
    // so for the casing 1.0 - 0.04 = 0.96.
    auto ring = [](double d, double t) { return Pi / 64.0 * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)); };
    const double ec = Table().EPropPoint(1);
    // The concrete fills only the space between the casing bore of 0.96 and the core of 0.3, since
    // the core is hollow. The table holds one modulus, that of concrete, and an inertia that makes
    // their product the EI of the whole section, hence the comparison of ec times I.
    const double ei = ec * (Pi / 64.0 * (std::pow(0.96, 4) - std::pow(0.3, 4))) + 2.0e8 * ring(1.0, 0.02) +
                      2.0e8 * ring(0.3, 0.015);
    EXPECT_NEAR(ec * Table().IPropPoint(1), ei, ei * 1e-12);
}

// A table of bodies, each with one wrong entry, and many of them ending at the line where the
// reader must stop. Codes 195 and 199 are unrecognized or out-of-order lines, 192 a count beyond
// what a section holds, and 140 a value out of range.
TEST_F(Concrete_Sections, ErrorsOfTheMaterialLines) {
    const std::string shaft = "1\n1\n1\n40\n0\n36\n";
    const std::string pile = "1\n1\n5\n40\n0\n24\n";
    const std::string premature95 = "\n\nTorvi ended prematurely due to input error number INP00095\n";
    struct Case {
        const char* name;
        std::string body;
        int32_t code;
        std::string report;    // the whole report, or a part of it when `part`
        bool part;
        std::string messages;  // a part of the message file ("" for none of the block)
    };
    const Case cases[] = {
        {"tensile option", shaft + "4000\n0.75\nUse some tensile strength\n", 199,
         "\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n" +
             Error_99_Block("Use some tensile strength", 9),
         true, Error_99_Block("Use some tensile strength", 9)},
        {"stress-strain option", shaft + "4000\n0.75\nUse default concrete tensile strength\nParabola\n", 199,
         "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + Error_99_Block("Parabola", 10), true,
         "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + Error_99_Block("Parabola", 10)},
        {"curve sequence",
         shaft + "4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n2\n"
                 "1 0 0\n3 0.003 4\n",
         199,
         "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
         "Expecting line no. 2 but line no. 3 was read\n\n\n" +
             Error_99_Block("Input stress-strain curve for concrete", 10),
         true, "Expecting line no. 2 but line no. 3 was read\n"},
        // Error 95 names the line, the section and the lines that may stand there.
        {"continuation line", shaft + Concrete_US + "Rebar as above\n", 195,
         "\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n"
         "Problem:  Line 11 of Section 1 in the section SECTIONS cannot stand there:\n"
         "          Line 11:  Rebar as above\n"
         "          It may be: No rebar, Rebar Arrangement Same As Section Above or\n"
         "          Rebar Arrangement Not Same As Section Above.\nSolution: Correct the input data file.\n" +
             premature95,
         true, "Problem:  Line 11 of Section 1 in the section SECTIONS cannot stand there:\n"},
        {"bar pattern", shaft + Concrete_US + "Rebar Arrangement Not Same As Section Above\nRebar in spiral\n", 199,
         "\nINPUT ERROR - Unrecognized rebar pattern for Section 1\n" + Error_99_Block("Rebar in spiral", 12), true,
         Error_99_Block("Rebar in spiral", 12)},
        {"strand option", pile + Concrete_US + "Strands\n", 195,
         "INPUT ERROR - Unrecognized input for strand no. 1\n"
         "Problem:  Line 11 of Section 1 in the section SECTIONS cannot stand there:\n"
         "          Line 11:  Strands\n"
         "          It may be: Autoposition strands or Manually-positioned strands.\n",
         true, "Line 11:  Strands\n"},
        {"strand order",
         pile + Concrete_US + "Manually-positioned strands\n1\n3\n300000\n0.1\n1 3 5 0\n2 3 0 5\n4 3 -5 0\n", 195,
         "INPUT ERROR - Input lines out-of-order for strand no. 3\n"
         "Problem:  Line 18 of Section 1 in the section SECTIONS cannot stand there:\n"
         "          Line 18:  4 3 -5 0\n"
         "          The strand lines are numbered 1, 2, ... in order; strand 3 is expected here.\n",
         true, "strand 3 is expected here.\n"},
        {"too many bars in the circle", shaft + Concrete_US + Circle_US.substr(0, Circle_US.find("8\n2\n")) +
                                            "101\n3\n",
         192, "Problem:  Section 1 in the section SECTIONS has 303 bars in its circle (101 bundles of 3) (line 16).",
         true, "A section holds at most 300."},
        {"too many bars in a pattern",
         shaft + Concrete_US + "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n301\n",
         192, "The number of bars of Section 1 in the section SECTIONS is 301 (line 15).", true, ""},
        {"too many strands", pile + Concrete_US + "Autoposition strands\n1\n3\n151\n", 192,
         "The number of strands of Section 1 in the section SECTIONS is 151 (line 14).", true, ""},
        {"too many curve points",
         shaft + "4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n101\n",
         192,
         "The number of points of the concrete stress-strain curve of Section 1 in the section SECTIONS is 101", true,
         ""},
        {"strand type", pile + Concrete_US + "Autoposition strands\n6\n", 140,
         "The strand type of Section 1 in the section SECTIONS is 6 (line 12).", true, ""},
        {"strand size", pile + Concrete_US + "Autoposition strands\n0\n7\n", 140,
         "The strand size index of Section 1 in the section SECTIONS is 7 (line 13).", true, ""},
        {"strand layout", pile + Concrete_US + Auto_Strands(1, 3, 8, 2, 3), 140,
         "The strand layout code of Section 1 in the section SECTIONS is 3 (line 18).", true, ""},
        {"shaft diameter", "1\n1\n1\n40\n0\n0\n", 140,
         "The diameter of Section 1 in the section SECTIONS is 0 (line 6).", true, ""},
        {"rectangle width", "1\n1\n0\n40\n0\n24\n-12\n", 140,
         "The width of Section 1 in the section SECTIONS is -12 (line 7).", true, ""},
        {"casing without bore", "1\n1\n2\n40\n0\n36\n18\n36000\n29000000\n", 140,
         "Problem:  Twice the casing wall thickness of Section 1 in the section SECTIONS is 36 (line 7),\n"
         "          not less than the diameter 36 (line 6).",
         true, ""},
        {"core wider than the bore", "1\n1\n3\n40\n0\n36\n1\n36000\n29000000\n35\n1\n36000\n29000000\n", 140,
         "The core outside diameter of Section 1 in the section SECTIONS is 35 (line 10),\n"
         "          not less than the bore of the casing 34 (line 7).",
         true, ""},
        {"void as wide as the pile", "1\n1\n6\n40\n0\n24\n24\n", 140,
         "The void diameter of Section 1 in the section SECTIONS is 24 (line 7),\n"
         "          not less than the diameter 24 (line 6).",
         true, ""},
        {"chamfers meeting", "1\n1\n7\n40\n0\n24\n12\n", 140, "Twice the corner chamfer of Section 1", true, ""},
        {"concrete strength", shaft + "0\n", 140,
         "The concrete compressive strength of Section 1 in the section SECTIONS is 0 (line 7).", true, ""},
    };
    for (const auto& c : cases) {
        Read(1, c.body);
        EXPECT_EQ(Run_Status.i_Error_Code, c.code) << c.name;
        if (c.part) {
            EXPECT_NE(Report().find(c.report), std::string::npos) << c.name << "\n" << Report();
        } else {
            EXPECT_EQ(Report(), c.report) << c.name;
        }
        // An empty text in the table is a demand of its own: the message file must then hold no
        // input error, so the error stands in the report alone.
        if (!c.messages.empty()) {
            EXPECT_NE(Messages().find(c.messages), std::string::npos) << c.name;
        } else {
            EXPECT_EQ(Messages().find("INPUT ERROR"), std::string::npos) << c.name;
        }
        // The section is not added to the pile, and a refused count stores nothing.
        EXPECT_EQ(Pile_Geometry_Data.PileLength, 0.0) << c.name;
        EXPECT_EQ(Section(1).NumBars, 0) << c.name;
        if (c.code == 192) {
            EXPECT_EQ(Section(1).Num_Strands, 0) << c.name;
            EXPECT_EQ(Section(1).Num_Bar_Bundles, 0) << c.name;
            EXPECT_EQ(Section(1).Steel_E, 0.0) << c.name;
            EXPECT_EQ(Section(1).Num_Concrete_Curve_Points, 0) << c.name;
        }
    }
    // Strands read before the one out of order keep their properties.
    EXPECT_EQ(Section(1).Bar_Area(3), 0.0);  // the last case read no strand
    // The out-of-order case is read again, because the records now hold the last case of the
    // table, which ended at the concrete strength.
    Read(1, pile + Concrete_US + "Manually-positioned strands\n1\n3\n300000\n0.1\n1 3 5 0\n2 3 0 5\n4 3 -5 0\n");
    // Slot 3 belongs to the line numbered 4, the one that ends the reading. Its area and its x of
    // -5 are stored all the same, under the place of the line and not its number.
    EXPECT_EQ(Section(1).Bar_Area(3), 0.153);
    EXPECT_EQ(Section(1).Bar_X(3), -5.0);
}

// Two errors found while the bars are laid out, not while their lines are read. They differ in
// what they leave behind: the first stops before any position is set, the second after the bars
// are placed and raised.
TEST_F(Concrete_Sections, LayoutErrorsEndTheReading) {
    // A 15 in bar in a 12 in shaft: error 39 naming the section and both
    // lines, no positions, no offset.
    Read(1, "1\n1\n1\n40\n0\n12\n" + Concrete_US +
                "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n15\n1\n3\n2\n");
    // The code is 200 plus the runtime error number, here 39, just as the second part expects 241
    // for error 41.
    EXPECT_EQ(Run_Status.i_Error_Code, 239);
    EXPECT_NE(Report().find("**** RUNTIME ERROR NO. 39 ****\n\n"
                            "Problem:  Input rebar diameter is greater than pile diameter.\n"
                            "          The bar diameter of Section 1 in the section SECTIONS is 15 (line 17), "
                            "the pile diameter 12 (line 6).\n"
                            "Solution: Correct the pile geometry data.\n"),
              std::string::npos)
        << Report();
    // The offset line of this body is 2, so a zero here shows that neither the layout nor the
    // offset was carried out.
    EXPECT_EQ(Section(1).Bar_Y(1), 0.0);
    EXPECT_EQ(Pile_Geometry_Data.PileLength, 0.0);
    // Cover 0: error 41 naming the cover line, the bars placed on R = 17.5 and
    // raised by the offset 2.
    Read(1, "1\n1\n1\n40\n0\n36\n" + Concrete_US +
                "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n4\n1\n1\n0.79\n0\n2\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 241);
    EXPECT_NE(Report().find("Problem:  Clear cover over rebar is less than zero.\n"
                            "          The cover of Section 1 in the section SECTIONS is 0 (line 19).\n"),
              std::string::npos)
        << Report();
    // R = (36 - 1)/2 - 0 = 17.5. With four bars the step is 90 degrees, so bar 2 is at the top
    // with y = 17.5 + 2 = 19.5, and bar 1 on the x axis has only the offset, 2.
    EXPECT_NEAR(Section(1).Bar_Y(2), 19.5, 1e-12);
    EXPECT_NEAR(Section(1).Bar_Y(1), 2.0, 1e-12);
    // Although the bars are in place, the section that failed does not count towards the pile
    // length.
    EXPECT_EQ(Pile_Geometry_Data.PileLength, 0.0);
}

// Calls the strand routine directly, without reading input, to reach type and size pairs that have
// no entry in the table.
TEST_F(Concrete_Sections, StrandPropertiesWithoutATableEntry) {
    Reset_All_Records();
    Run_Options.IUNITS = 2;
    // Set_Strand_Properties is given strand, type and size but no section; the current section has
    // to be set beforehand so that the values land in record 1.
    Run_Status.i_Current_Section = 1;
    auto& s = Pile_Section_Data(1);
    // Values other than zero are put in first. In a freshly reset record the zeros expected below
    // would prove nothing.
    s.Bar_Diameter(1) = 9.0;
    s.Bar_Area(1) = 9.0;
    Set_Strand_Properties(1, 2, 6);  // type 2 has no size 6: modulus and strength of the type only
    EXPECT_EQ(s.Bar_Diameter(1), 0.0);
    EXPECT_EQ(s.Bar_Area(1), 0.0);
    EXPECT_EQ(s.Strand_fpu, 300000.0);
    EXPECT_EQ(s.Steel_E, 193053204.0);
    // An unknown type leaves the strength from the call before, 300000, as it was; it is not set
    // back to zero.
    Set_Strand_Properties(1, 9, 1);  // no such type: nothing from the type
    EXPECT_EQ(s.Strand_fpu, 300000.0);
    // The last size index depends on the type: type 1 has a size 7 but no 8, and type 0 has no 7.
    // For this reason the strand size case above uses type 0 with size 7.
    EXPECT_FALSE(Strand_Table_Has(1, 8));
    EXPECT_TRUE(Strand_Table_Has(1, 7));
    EXPECT_FALSE(Strand_Table_Has(0, 7));
}

}  // namespace
}  // namespace torvi
