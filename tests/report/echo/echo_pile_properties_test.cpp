// The chapter "Pile Structural Properties and Geometry": its layout, the
// block of every section type, the completion of the user moment curves and
// the check of the pile diameters. Expected numbers are worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/echo_pile_properties.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

// Runs Write_Pile_Properties_Echo on the global records and reads back what it wrote, with the
// report and message streams held in memory. A test calls Start to reset the records, Pile to lay
// out the sections and property points, then sets the section fields it needs, calls the writer
// and compares text, status and computed values. That order matters, because the records are
// shared by all tests and Start resets whatever was filled in before it. V, Join and Block build
// or cut out lines in the report's layout, so that the comparisons are exact to the column.
class Pile_Properties_Echo : public ::testing::Test {
protected:
    // US units and a decimal point are the default. Tests with several cases call this again for
    // each one, so that no records or report text carry over from the case before.
    void SetUp() override { Start(1, "POINT"); }
    void TearDown() override { Close_Run_Units(); }
    static void Start(int32_t units, const char* decimal) {
        // Start is often called a second time, on top of the one from SetUp, so the streams may
        // still be open here and are closed before they are opened again.
        Close_Run_Units();
        Reset_All_Records();
        // The decimal mode, the analysis type and the units follow the reset, so that they hold
        // whatever the reset does to them.
        Run_Files.Decimal_Mode = decimal;
        // The blocks as a run with the section analysis writes them; the line
        // that a run without it adds is tested on its own.
        Run_Options.i_Analysis_Type = Run_Options.i_Analysis_Pile_Nonlinear_EI;
        Run_Options.IUNITS = units;
        // The labels are set from the same number as IUNITS. A test that later changes IUNITS
        // alone therefore keeps the labels chosen here.
        Set_Unit_Labels(units);
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
    }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }

    // Sections of the given lengths and diameters, one after the other from the pile head.
    static void Pile(const std::vector<std::pair<double, double>>& length_diameter) {
        auto& t = Pile_Property_Table;
        double x = 0.0;
        int k = 0;
        for (const auto& [length, diameter] : length_diameter) {
            ++k;
            auto& s = Pile_Section_Data(k);
            s.Section_Length = length;
            s.Section_Diameter = diameter;
            // Section k owns the points 2k-1 at its top and 2k at its bottom, so a boundary
            // between sections is stored twice, once with each diameter. For {20, 24} and {30, 18}
            // the depths become 0, 20, 20, 50 and the widths 24, 24, 18, 18.
            t.XPropPoint(2 * k - 1) = x;
            x += length;
            t.XPropPoint(2 * k) = x;
            t.WidthPropPoint(2 * k - 1) = diameter;
            t.WidthPropPoint(2 * k) = diameter;
        }
        // The counts and the pile length always match the sections just laid out. A test that
        // wants a count that does not fit has to set it after calling Pile, or it is overwritten
        // here.
        Pile_Section_Map.i_Number_of_Sections = k;
        t.NumPropPoints = 2 * k;
        Pile_Geometry_Data.PileLength = x;
    }

    // A labelled line: "= " at column 56, a 12-column value and the unit.
    static std::string V(const std::string& label, const std::string& field, const std::string& unit) {
        std::string line = "   " + label;
        // Three blanks and the label are padded to 55 columns, which puts the equals sign in
        // column 56. A label of more than 52 characters would be cut off here. The field has to
        // come with its own leading blanks, as nothing pads it to 12 columns.
        line.resize(55, ' ');
        return line + "= " + field + " " + unit;
    }
    static std::string Join(const std::vector<std::string>& lines) {
        std::string text;
        // Only the expected lines lose their trailing blanks; the report is compared as it stands,
        // so it must not have any. Each line gets a newline, the last one too, so every empty
        // string at the end of a list stands for one empty line.
        for (const auto& l : lines) text += test::Trim_Right_Blanks(l) + "\n";
        return text;
    }
    // The lines of section k's block, up to the empty line that ends it.
    static std::vector<std::string> Block(int k) {
        const std::string text = Report();
        const std::string start = "Pile Section No. " + std::to_string(k) + ":\n\n";
        std::size_t from = text.find(start);
        // A missing heading comes back as a line no report contains, so the comparison fails and
        // shows the cause.
        if (from == std::string::npos) return {"<no block>"};
        from += start.size();
        // The first empty line ends the block. Sections with user curves have empty lines between
        // their tables, so their tests cut the text out of the report themselves.
        const std::size_t to = text.find("\n\n", from);
        std::vector<std::string> lines;
        std::size_t pos = from;
        while (pos < to) {
            const std::size_t end = text.find('\n', pos);
            lines.push_back(text.substr(pos, end - pos));
            // The newline that ends the last line is the one at "to", so this step moves past it
            // and the loop stops without adding an empty line.
            pos = end + 1;
        }
        return lines;
    }
    static const std::string Dashes;
};

const std::string Pile_Properties_Echo::Dashes(80, '-');

TEST_F(Pile_Properties_Echo, WholeChapterForTwoSections) {
    Pile({{20.0, 24.0}, {30.0, 18.0}});
    // The ground surface lies 2.5 ft below the pile head and is shown with four decimals, while
    // the pile length of 20 + 30 = 50 ft has three.
    Pile_Property_Table.XGroundSurface = 2.5;
    auto& pipe = Pile_Section_Data(1);
    pipe.i_Section_Type = Section_Steel_Pipe;
    pipe.Shear_Capacity = -50.0;  // not above zero: shown as 0
    auto& square = Pile_Section_Data(2);
    square.i_Section_Type = Section_Square_Prestressed_Void;
    // A void and a chamfer are given to the second section only. Its type shows both, between the
    // width and the shear capacity.
    square.Void_Diameter = 8.0;
    square.Corner_Chamfer = 0.75;
    square.Shear_Capacity = 1500.0;

    Write_Pile_Properties_Echo();

    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // The current section is left one past the last: with two sections it ends at 3.
    EXPECT_EQ(Run_Status.i_Current_Section, 3);
    EXPECT_EQ(Messages(), "");
    // The depth of 20 ft has two rows, with 24 in above it and 18 in below it, so the step in
    // diameter shows in the table. The section count has no unit, so its line is cut at 55 + 2 +
    // 12 = 69 columns, before the blank that V puts in front of a unit. The widths of the fields
    // and the empty lines are part of what is checked.
    const std::string expected = Join({
        "",
        Dashes,
        "                     Pile Structural Properties and Geometry",
        Dashes,
        "",
        V("Number of pile sections defined ", "           2", "").substr(0, 69),
        V("Total length of pile ", "      50.000", "ft"),
        V("Depth of ground surface below top of pile", "      2.5000", "ft"),
        "",
        "Pile diameters used for p-y curve computations are defined using 4 points.",
        "",
        "p-y curves are computed using pile diameter values interpolated with depth over ",
        "the length of the pile. A summary of values of pile diameter vs. depth follows.",
        "",
        "            Depth Below           Pile    ",
        "Point        Pile Head          Diameter  ",
        " No.            feet             inches   ",
        "-----      -------------     -------------",
        "  1             0.000           24.0000",
        "  2            20.000           24.0000",
        "  3            20.000           18.0000",
        "  4            50.000           18.0000",
        "",
        "",
        "Input Structural Properties for Pile Sections:",
        "----------------------------------------------",
        "",
        "Pile Section No. 1:",
        "",
        "   Section 1 is a steel pipe pile",
        V("Length of section", "   20.000000", "ft"),
        V("Pile diameter", "   24.000000", "in"),
        V("Shear capacity of section", "      0.0000", "lbs"),
        "",
        "Pile Section No. 2:",
        "",
        "   Section 2 is a square prestressed concrete pile with void",
        V("Length of section", "   30.000000", "ft"),
        V("Pile Width", "   18.000000", "in"),
        V("Void Diameter", "    8.000000", "in"),
        V("Corner Chamfer", "    0.750000", "in"),
        V("Shear capacity of section", "       1500.", "lbs"),
        "",
        "",
        "",
    });
    EXPECT_EQ(Report(), expected);
}

TEST_F(Pile_Properties_Echo, SIUnitsShowMillimetresAndDecimalComma) {
    // This replaces the setup of the fixture. It has to come before Pile, because it resets the
    // records.
    Start(2, "COMMA");
    Pile({{12.0, 0.9}});
    Pile_Section_Data(1).i_Section_Type = Section_Drilled_Shaft;
    Pile_Section_Data(1).Shear_Capacity = 250.5;
    Write_Pile_Properties_Echo();
    const std::string r = Report();
    EXPECT_NE(r.find("\n" + V("Total length of pile ", "      12,000", "m") + "\n"), std::string::npos) << r;
    EXPECT_NE(r.find("\n               meters         millimeters\n"), std::string::npos) << r;
    // The table of diameters converts to millimetres, so 0.9 m reads 900,00, while the section
    // block below keeps metres and reads 0,900000. The one section gives two rows, one for its top
    // and one for its bottom.
    EXPECT_NE(r.find("\n  1             0,000            900,00\n  2            12,000            900,00\n"),
              std::string::npos)
        << r;
    EXPECT_EQ(Block(1), (std::vector<std::string>{"   Section 1 is a round drilled shaft, bored pile, or CIDH pile",
                                                  V("Length of section", "   12,000000", "m"),
                                                  V("Shaft Diameter", "    0,900000", "m"),
                                                  V("Shear capacity of section", "  250,500000", "kN")}));
}

// A run without the section analysis bends a concrete section or a steel pipe
// with the stiffness of its property table, and its block says so: E x I of
// the section's top point, 3604997 psi x 82448 in4 for a 36 in shaft of
// 4000 psi. The elastic sections state their own stiffness; the runs that
// analyse the sections show none.
TEST_F(Pile_Properties_Echo, LinearRunStatesTheStiffnessOfEachSolidSection) {
    for (const int32_t analysis : {0, 1, 2, 3}) {
        SCOPED_TRACE(analysis);
        SetUp();
        // SetUp has just selected the nonlinear analysis, so the type under test can only be set
        // after it.
        Run_Options.i_Analysis_Type = analysis;
        Pile({{50.0, 36.0}, {10.0, 24.0}});
        Pile_Section_Data(1).i_Section_Type = Section_Drilled_Shaft;
        Pile_Section_Data(2).i_Section_Type = Section_Steel_Pipe;
        auto& t = Pile_Property_Table;
        // Points 1 and 2 belong to the shaft and 3 and 4 to the pipe, as Pile lays them out. The
        // pipe's stiffness is 29.0e6 x 1000 = 2.9000E+10, so a block that took the wrong section's
        // points would show the wrong figure.
        t.EPropPoint(1) = t.EPropPoint(2) = 57000.0 * std::sqrt(4000.0);
        t.IPropPoint(1) = t.IPropPoint(2) = 82448.0;
        t.EPropPoint(3) = t.EPropPoint(4) = 29.0e6;
        t.IPropPoint(3) = t.IPropPoint(4) = 1000.0;
        Write_Pile_Properties_Echo();
        // The types 0 and 1 get the stiffness line, 2 and 3 do not.
        const bool linear = analysis < 2;
        const auto block1 = Block(1), block2 = Block(2);
        // A block without the stiffness has four lines: the type, the length, the diameter and the
        // shear capacity. The stiffness comes fifth. The size is asserted rather than expected,
        // because the checks below read element 4.
        ASSERT_EQ(block1.size(), linear ? 5u : 4u);
        ASSERT_EQ(block2.size(), linear ? 5u : 4u);
        if (!linear) continue;
        EXPECT_EQ(block1[4], V("Bending stiffness EI of the gross section", "  2.9722E+11", "lbs-in^2"));
        EXPECT_EQ(block2[4], V("Bending stiffness EI of the gross section", "  2.9000E+10", "lbs-in^2"));
    }
}

// An unknown unit system has no unit line and no diameter column, but each
// row is still a line of its own.
TEST_F(Pile_Properties_Echo, UnknownUnitSystemKeepsRowsApart) {
    Pile({{10.0, 12.0}});
    // Changed only after Start, so the labels are still those of US units while the writer finds a
    // unit system it has no diameter column for.
    Run_Options.IUNITS = 0;
    Pile_Section_Data(1).i_Section_Type = Section_Steel_Pipe;
    Write_Pile_Properties_Echo();
    // The rows follow the rule directly and end after the depth. The empty line behind the second
    // row shows that the row was closed with its own newline.
    EXPECT_NE(Report().find("\n-----      -------------     -------------\n"
                            "  1             0.000\n"
                            "  2            10.000\n\n"),
              std::string::npos)
        << Report();
}

TEST_F(Pile_Properties_Echo, BlockOfEverySolidSectionType) {
    struct Case {
        // The plain numbers are written out here instead of the named codes, so this test also
        // ties each number to its text.
        int32_t type;
        bool core_filled;
        std::string first;                   // after "   Section 1"
        std::vector<std::string> dimension;  // labels of the lines between length and shear capacity
    };
    // These fields have 11 columns. The blank added where the line is built brings them to the 12
    // that V expects.
    const std::string D = "   2.000000", VD = "   1.000000", C = "   0.500000";
    // Type 3 appears twice, because the flag for the filled core changes its wording and nothing
    // else. Type 0 has no dimension line at all, so its length is followed directly by the shear
    // capacity.
    const Case cases[] = {
        {0, false, " is a rectangular concrete pile", {}},
        {1, false, " is a round drilled shaft, bored pile, or CIDH pile", {"Shaft Diameter"}},
        {2, false, " is a drilled shaft with permanent casing", {"Casing outside diameter"}},
        {3, true, " is a drilled shaft with casing and concrete-filled core", {"Section Diameter"}},
        {3, false, " is a drilled shaft with casing and void core", {"Section Diameter"}},
        {4, false, " is a steel pipe pile", {"Pile diameter"}},
        {5, false, " is a round prestressed concrete pile", {"Pile Diameter"}},
        {6, false, " is a circular prestressed concrete pile with void", {"Pile Diameter", "Void Diameter"}},
        {7, false, " is a square prestressed concrete pile", {"Pile Width", "Corner Chamfer"}},
        {8, false, " is a square prestressed concrete pile with void", {"Pile Width", "Void Diameter", "Corner Chamfer"}},
        {9, false, " is an octagonal prestressed concrete pile", {"Pile Width"}},
        {10, false, " is an octagonal prestressed concrete pile with void", {"Pile Width", "Void Diameter"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        SetUp();
        Pile({{10.0, 2.0}});
        auto& s = Pile_Section_Data(1);
        s.i_Section_Type = c.type;
        s.b_FillCoreWithConcrete = To_Logical(c.core_filled);
        // Every type gets a void and a chamfer, whether it shows them or not. A block that printed
        // one for the wrong type would then have a line too many and fail.
        s.Void_Diameter = 1.0;
        s.Corner_Chamfer = 0.5;
        Write_Pile_Properties_Echo();
        std::vector<std::string> expected{"   Section 1" + c.first};
        expected.push_back(V("Length of section", "   10.000000", "ft"));
        for (const auto& label : c.dimension) {
            // The label decides the value: 1.0 for the void, 0.5 for the chamfer and 2.0 for any
            // other dimension, since Pile gave the section a diameter of 2.0. Three different
            // numbers make a mix-up of the fields visible.
            const std::string& field = label == "Void Diameter" ? VD : label == "Corner Chamfer" ? C : D;
            expected.push_back(V(label, " " + field, "in"));
        }
        // No case sets a shear capacity, and the line is still there, showing zero.
        expected.push_back(V("Shear capacity of section", "      0.0000", "lbs"));
        EXPECT_EQ(Block(1), expected);
    }
}

TEST_F(Pile_Properties_Echo, SectionTypeOutsideTheCodesWritesItsHeadingOnly) {
    Pile({{10.0, 2.0}, {10.0, 2.0}});
    // An unknown type does not stop the chapter. The section keeps its heading, the writer goes
    // on, and the second section still gets its full block with its own number.
    Pile_Section_Data(1).i_Section_Type = 15;
    Pile_Section_Data(2).i_Section_Type = Section_Steel_Pipe;
    Write_Pile_Properties_Echo();
    EXPECT_NE(Report().find("\nPile Section No. 1:\n\n\nPile Section No. 2:\n\n   Section 2 is a steel pipe pile\n"),
              std::string::npos)
        << Report();
}

// ---------------------------------------------------------------------------
// Elastic and elastic-plastic sections.

TEST_F(Pile_Properties_Echo, ElasticPipeInSIUnits) {
    Start(2, "POINT");
    Pile({{8.0, 0.5}});
    auto& s = Pile_Section_Data(1);
    s.i_Section_Type = Section_Elastic;
    // Shape 3 is the circular pipe. For this shape the two depth fields of the record are shown as
    // the wall thickness at the top and at the bottom.
    s.i_Elastic_Shape = 3;
    s.Elas_Width_Top = 0.5;
    s.Elas_Width_Bottom = 0.5;
    s.Elas_Depth_Top = 0.012;
    s.Elas_Depth_Bottom = 0.010;
    s.Elas_Area_Top = 0.0184;
    s.Elas_Area_Bottom = 0.0154;
    s.Elas_I_Top = 0.00055;
    s.Elas_I_Bottom = 0.00046;
    s.Elas_E = 2.0e8;
    s.Shear_Capacity = 300.0;  // an elastic pile shows none
    Write_Pile_Properties_Echo();
    // The shape line is built by hand, because its text is not a 12-column number and V would
    // leave a blank at its end. Block does not trim the lines it returns, so that blank would make
    // the comparison fail.
    std::string shape = "   Cross-sectional Shape";
    shape.resize(55, ' ');
    // The number of decimals follows the size of the value within the 12 columns: 0.012 has six,
    // 0.00055 has seven and 2.0e8 has none, only the decimal point.
    EXPECT_EQ(Block(1), (std::vector<std::string>{
                            "   Section 1 is an elastic pile",
                            shape + "=   Circular Pipe",
                            V("Length of section", "    8.000000", "m"),
                            V("Width of top of section", "    0.500000", "m"),
                            V("Width of bottom of section", "    0.500000", "m"),
                            V("Wall Thickness at Top", "    0.012000", "m"),
                            V("Wall Thickness at Bottom", "    0.010000", "m"),
                            V("Top Area", "    0.018400", "sq. m"),
                            V("Bottom Area", "    0.015400", "sq. m"),
                            V("Moment of Inertia at Top", "   0.0005500", "m^4"),
                            V("Moment of Inertia at Bottom", "   0.0004600", "m^4"),
                            V("Elastic Modulus", "  200000000.", "kPa"),
                        }));
}

TEST_F(Pile_Properties_Echo, ElasticPlasticHPileShowsBothStiffnesses) {
    Pile({{10.0, 10.0}});
    auto& s = Pile_Section_Data(1);
    s.i_Section_Type = Section_Elastic_Plastic;
    // For an H-pile one width, one depth, one area and one moment of inertia are shown, all from
    // the top of the section. The depth field is a real section depth here, not a wall thickness.
    s.i_Elastic_Shape = 4;
    s.Elas_Width_Top = 10.0;
    s.Elas_Depth_Top = 9.5;
    s.Elas_Flange_Thickness = 0.5;
    s.Elas_Web_Thickness = 0.4;
    s.Elas_Area_Top = 10.0;
    s.Elas_I_Top = 100.0;
    s.Elas_I_Bottom = 80.0;  // the bottom stiffness comes from here
    // The stiffness lines are the modulus times the moment of inertia: 29.0e6 x 100 = 2.9000E+09
    // at the top and 29.0e6 x 80 = 2.3200E+09 at the bottom.
    s.Elas_E = 29.0e6;
    s.Plastic_Moment_Top = 2.0e6;
    s.Plastic_Moment_Bottom = 1.0e6;  // one capacity line only
    s.Shear_Capacity = 5000.0;
    // This type has a shear capacity for each end, where the solid sections show a single line.
    s.Shear_Capacity_Bottom = 4000.0;
    Write_Pile_Properties_Echo();
    std::string shape = "   Cross-sectional Shape";
    shape.resize(55, ' ');
    EXPECT_EQ(Block(1), (std::vector<std::string>{
                            "   Section 1 is an elastic pile with a specified moment capacity",
                            shape + "=   Strong H-Pile",
                            V("Length of section", "   10.000000", "ft"),
                            V("Flange Width", "   10.000000", "in"),
                            V("Section Depth", "    9.500000", "in"),
                            V("Flange Thickness", "    0.500000", "in"),
                            V("Web Thickness", "    0.400000", "in"),
                            V("Section Area", "   10.000000", "sq. in"),
                            V("Moment of Inertia", "  100.000000", "in^4"),
                            V("Elastic Modulus", "   29000000.", "psi"),
                            V("Plastic Moment Capacity", "    2000000.", "in-lb"),
                            V("Top Elastic Bending Stiffness", "  2.9000E+09", "lbs-in^2"),
                            V("Bot Elastic Bending Stiffness", "  2.3200E+09", "lbs-in^2"),
                            V("Shear Capacity at top of section", "       5000.", "lbs"),
                            V("Shear Capacity at bottom of section", "       4000.", "lbs"),
                        }));
}

TEST_F(Pile_Properties_Echo, ElasticShapeLinesByTypeAndShape) {
    struct Case {
        const char* name;
        int32_t type;
        int32_t shape;
        double shear_top, shear_bottom;
        std::vector<std::string> expected_lines;  // each must appear in the block, in order
        std::size_t block_size;
    };
    // The caller passes the text from the equals sign on, because the blanks behind it differ
    // between the types and shapes. The label is passed as well, since one of the cases spells
    // "shape" with a small letter.
    auto shape_line = [](const char* label, const char* text) {
        std::string line = label;
        line.resize(55, ' ');
        return line + text;
    };
    // Only the lines that set a case apart are listed; the block size covers the rest. The
    // stiffnesses come from the values set below: 1.5e6 x 800 = 1.2000E+09 and 1.5e6 x 600 =
    // 900000000., which still fits without an exponent. In the circular case of type 12 the top
    // shear capacity is zero, and the bottom line then shows zero as well although 50 was entered.
    // Shapes 7 and 0 have no lines of their own, and type 11 shows no shear capacity even where
    // one is given.
    const Case cases[] = {
        {"type 11 rectangular", 11, 1, 0, 0,
         {shape_line("   Cross-sectional shape", "=     rectangular"), V("Top Section Depth", "    6.000000", "in"),
          V("Bottom Section Depth", "    5.000000", "in")},
         12},
        {"type 12 rectangular", 12, 1, 0, 0, {shape_line("   Cross-sectional Shape", "=     rectangular")}, 18},
        {"type 11 circular", 11, 2, 0, 0, {shape_line("   Cross-sectional Shape", "=   Circular Pile")}, 10},
        {"type 12 circular, no top capacity", 12, 2, 0, 50,
         {shape_line("   Cross-sectional Shape", "=        Circular"),
          V("Plastic Moment Capacity at Top", "     300000.", "in-lb"),
          V("Plastic Moment Capacity at Bottom", "     200000.", "in-lb"),
          V("Top Elastic Bending Stiffness", "  1.2000E+09", "lbs-in^2"),
          V("Bot Elastic Bending Stiffness", "  900000000.", "lbs-in^2"),
          V("Shear Capacity at top of section", "      0.0000", "lbs"),
          V("Shear Capacity at bottom of section", "      0.0000", "lbs")},
         16},
        {"type 11 weak H-pile", 11, 5, 0, 0, {shape_line("   Cross-sectional Shape", "=   Weak H-Pile")}, 10},
        {"type 12 weak H-pile", 12, 5, 0, 0, {shape_line("   Cross-sectional Shape", "=     Weak H-Pile")}, 15},
        {"type 11 strong H-pile", 11, 4, 0, 0, {shape_line("   Cross-sectional Shape", "= Strong H-Pile")}, 10},
        {"type 11 pole", 11, 6, 0, 0,
         {shape_line("   Cross-sectional Shape", "= Embedded Pole"), V("Diameter of drilled hole", "   24.000000", "in"),
          V("Area of pole area at bottom of section", "   80.000000", "sq. in"),
          V("Elastic modulus of pole", "    1500000.", "lbs/in^2"),
          V("Computed EI at top of section", "  1.2000E+09", "lbs-in^2"),
          V("Computed EI at bottom of section", "  900000000.", "lbs-in^2")},
         13},
        {"type 12 pole", 12, 6, 10, 5,
         {shape_line("   Cross-sectional Shape", "=   Embedded Pole"), V("Elastic modulus of pole", "    1500000.", "psi"),
          V("Plastic moment capacity at top of section", "     300000.", "in-lb"),
          V("Plastic moment capacity at bottom of section", "     200000.", "in-lb"),
          V("Shear Capacity at top of section", "   10.000000", "lbs"),
          V("Shear Capacity at bottom of section", "    5.000000", "lbs")},
         17},
        {"type 11 shape 7", 11, 7, 10, 5, {"   Section 1 is an elastic pile"}, 1},
        {"type 12 shape 0", 12, 0, 10, 5,
         {"   Section 1 is an elastic pile with a specified moment capacity",
          V("Shear Capacity at top of section", "   10.000000", "lbs"),
          V("Shear Capacity at bottom of section", "    5.000000", "lbs")},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The diameter of 24 given here is what the embedded pole shows as the diameter of its
        // drilled hole.
        Pile({{10.0, 24.0}});
        auto& s = Pile_Section_Data(1);
        s.i_Section_Type = c.type;
        s.i_Elastic_Shape = c.shape;
        // All cases share these values, so the differences between the blocks come from the type,
        // the shape and the shear capacities alone.
        s.Elas_Depth_Top = 6.0;
        s.Elas_Depth_Bottom = 5.0;
        s.Elas_Area_Top = 90.0;
        s.Elas_Area_Bottom = 80.0;
        s.Elas_I_Top = 800.0;
        s.Elas_I_Bottom = 600.0;
        s.Elas_E = 1.5e6;
        s.Plastic_Moment_Top = 3.0e5;
        s.Plastic_Moment_Bottom = 2.0e5;
        s.Shear_Capacity = c.shear_top;
        s.Shear_Capacity_Bottom = c.shear_bottom;
        Write_Pile_Properties_Echo();
        const auto block = Block(1);
        // The search below accepts other lines between the expected ones, so this count is what
        // catches an extra or a missing line.
        EXPECT_EQ(block.size(), c.block_size) << Report();
        // The position is kept from one expected line to the next and never goes back, which is
        // what enforces the order. After a line that is not found it stays at the end of the
        // block, so the later lines of that case are reported too.
        std::size_t at = 0;
        for (const auto& line : c.expected_lines) {
            while (at < block.size() && block[at] != line) ++at;
            EXPECT_LT(at, block.size()) << "missing or out of order: " << line << "\n" << Report();
        }
    }
}

// ---------------------------------------------------------------------------
// Sections given by user moment curves.

class Echo_User_Curves : public Pile_Properties_Echo {
protected:
    // Lays out one section of 10.0 by 12.0 that takes its bending behaviour from user curves. It
    // calls Pile, so it has to follow any Start. The reference it returns points into the global
    // record, which lets a test read the values the writer filled in after the call.
    static Pile_Section_Data_Record& Curve_Section(bool moment_ei, int curves = 1) {
        Pile({{10.0, 12.0}});
        auto& s = Pile_Section_Data(1);
        s.i_Section_Type = Section_User_Bending_Curves;
        s.b_Input_M_EI = To_Logical(moment_ei);
        // Exactly one input form is switched on here. The test that wants both sets the second
        // flag itself afterwards.
        s.b_Input_M_Curvature = To_Logical(!moment_ei);
        s.Num_User_Curves = curves;
        return s;
    }
    static void Points(Pile_Section_Data_Record& s, int j, const std::vector<std::pair<double, double>>& points,
                       bool moment_ei) {
        // The curve's point count comes from the list, and points and curves are counted from 1.
        // Only the moment and the given column are stored; the other column, curvature or
        // stiffness, is left for the writer to compute.
        s.Num_User_Points(j) = static_cast<int32_t>(points.size());
        int p = 0;
        for (const auto& [m, second] : points) {
            ++p;
            s.User_Moment(p, j) = m;
            (moment_ei ? s.User_EI(p, j) : s.User_Curvature(p, j)) = second;
        }
    }
    // A table row: the point number, then three 20-column values.
    static std::string Row(int p, const std::string& a, const std::string& b, const std::string& c) {
        // Pads a value on the left to 20 columns. The value must not be longer than that, because
        // the subtraction is unsigned and would wrap around to a huge count. The point number in
        // the row is laid out for a single digit.
        auto col = [](const std::string& v) { return std::string(20 - v.size(), ' ') + v; };
        return "   " + std::string(3, ' ') + std::to_string(p) + "       " + col(a) + "     " + col(b) + "     " + col(c);
    }
    static const std::string Rule;
};

const std::string Echo_User_Curves::Rule =
    "   -----      --------------------     --------------------     --------------------";

TEST_F(Echo_User_Curves, MomentEICurveGetsItsCurvatures) {
    auto& s = Curve_Section(true);
    s.User_Thrust(1) = 50000.0;
    s.Shear_Capacity = 20000.0;
    Points(s, 1, {{100000.0, 2.0e9}, {300000.0, 1.5e9}}, true);
    Write_Pile_Properties_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // 1e5 / 2e9 and 3e5 / 1.5e9.
    EXPECT_DOUBLE_EQ(s.User_Curvature(1, 1), 5.0e-5);
    EXPECT_DOUBLE_EQ(s.User_Curvature(2, 1), 2.0e-4);
    // V with an empty field leaves the label, the equals sign and two blanks. Cutting at 57
    // columns drops the last blank, so that the count can be put in a column wider than the 12 of
    // V.
    std::string count = V("Number of Moment-vs.-EI Points on Curve 1", "", "");
    count = count.substr(0, 57) + "              2";
    const std::string expected = Join({
        "   Section 1 is a pile with user-defined nonlinear bending properties",
        V("Length of section", "   10.000000", "ft"),
        V("Section diameter", "   12.000000", "in"),
        V("Shear capacity of section", "      20000.", "lbs"),
        V("Number of axial thrust force values", "", "").substr(0, 57) + "           1",
        "",
        V("Axial Thrust Force No. (1)", "      50000.", "lbs"),
        count,
        "",
        "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
        "    No.              in-lbs                  lb-in2                  radians/inch   ",
        Rule,
        Row(1, "100000.", "2000000000.", "0.00005000000000"),
        Row(2, "300000.", "1500000000.", "0.00020000000000"),
        "",
        "",
        "",
        "",
        "",
    });
    const std::string r = Report();
    // The comparison runs from behind the heading to the end of the report. Block would stop at
    // the empty line before the axial thrust and miss the table, and the empty lines that close
    // the chapter are to be checked as well.
    const std::string start = "Pile Section No. 1:\n\n";
    ASSERT_NE(r.find(start), std::string::npos);
    EXPECT_EQ(r.substr(r.find(start) + start.size()), expected);
}

TEST_F(Echo_User_Curves, MomentCurvatureCurveFromTheOriginTakesTheSecondStiffness) {
    Start(2, "POINT");
    // The second argument asks for two curves, so each one has to be filled below. The thrusts are
    // not set and are shown as zero.
    auto& s = Curve_Section(false, 2);
    // The first point lies at the origin, where moment over curvature would be 0 / 0. It takes the
    // stiffness of the second point instead, so the curve starts with a finite value.
    Points(s, 1, {{0.0, 0.0}, {400.0, 0.0002}, {500.0, 0.0005}}, false);
    // A curve of one point is accepted as long as its curvature is not zero, since its stiffness
    // then follows from the point itself.
    Points(s, 2, {{100.0, 0.0004}}, false);
    Write_Pile_Properties_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // 400 / 0.0002 = 2e6 for points 1 and 2; 500 / 0.0005 = 1e6; 100 / 0.0004 = 2.5e5.
    EXPECT_DOUBLE_EQ(s.User_EI(1, 1), 2.0e6);
    EXPECT_DOUBLE_EQ(s.User_EI(2, 1), 2.0e6);
    EXPECT_DOUBLE_EQ(s.User_EI(3, 1), 1.0e6);
    EXPECT_DOUBLE_EQ(s.User_EI(1, 2), 2.5e5);
    const std::string r = Report();
    // The columns keep the order moment, stiffness, curvature in both kinds of table. Only the
    // headings tell which of the last two was entered and which was computed.
    const std::string table = Join({
        "   Point         Bending Moment            Computed EI            Bending Curvature ",
        "    No.            kN-meters                  kN-m2                 radians/meter   ",
        Rule,
        Row(1, "0.000000000000", "2000000.", "0.000000000000"),
        Row(2, "400.00000000000000", "2000000.", "0.00020000000000"),
        Row(3, "500.00000000000000", "1000000.", "0.00050000000000"),
        "",
    });
    EXPECT_NE(r.find(V("Number of Moment-vs.-Curvature Points on Curve 1", "", "").substr(0, 57) +
                     "              3\n\n" + table),
              std::string::npos)
        << r;
    EXPECT_NE(r.find(V("Axial Thrust Force No. (2)", "      0.0000", "kN")), std::string::npos) << r;
    EXPECT_NE(r.find(Row(1, "100.00000000000000", "250000.", "0.00040000000000") + "\n\n\n"), std::string::npos) << r;
}

TEST_F(Echo_User_Curves, BothInputFormsWriteBothTablesMomentEIFirst) {
    auto& s = Curve_Section(true);
    // Curve_Section has just cleared this flag, so it is set afterwards. Only stiffnesses are
    // entered below; the curvatures that the second table shows come from the first step.
    s.b_Input_M_Curvature = True_Value;
    Points(s, 1, {{100.0, 1.0e4}}, true);
    Write_Pile_Properties_Echo();
    const std::string r = Report();
    const std::size_t ei = r.find("Number of Moment-vs.-EI Points on Curve 1");
    const std::size_t curvature = r.find("Number of Moment-vs.-Curvature Points on Curve 1");
    ASSERT_NE(ei, std::string::npos);
    ASSERT_NE(curvature, std::string::npos);
    EXPECT_LT(ei, curvature);
    // 100 / 1.0e4 = 0.01, and going back, 100 / 0.01 gives the entered 1.0e4 again. The second
    // table therefore leaves the user's stiffness as it was.
    EXPECT_DOUBLE_EQ(s.User_Curvature(1, 1), 0.01);
    EXPECT_DOUBLE_EQ(s.User_EI(1, 1), 1.0e4);
}

// A stiffness of zero has no curvature, and a lone point at zero curvature has
// no stiffness to borrow: both stop the run, with no Inf or stale value kept.
TEST_F(Echo_User_Curves, CurvesWithoutAStiffnessAreInputErrors) {
    struct Case {
        const char* name;
        bool moment_ei;
        std::vector<std::pair<double, double>> points;
        const char* problem;
    };
    // In the first case points 2 and 3 both have no stiffness, and the message names the first of
    // them. In the second case there is no further point whose stiffness could be taken over, as
    // there was for a longer curve that starts at the origin.
    const Case cases[] = {
        {"zero EI", true, {{100.0, 1.0e4}, {200.0, 0.0}, {0.0, 0.0}},
         "Problem:  Point 2 of user curve 1 of Section 1 has a bending stiffness of zero:"},
        {"one point at zero curvature", false, {{50.0, 0.0}},
         "Problem:  The only point of user curve 1 of Section 1 has a curvature of zero:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto& s = Curve_Section(c.moment_ei);
        Points(s, 1, c.points, c.moment_ei);
        // A writer that looked at the next point without checking the count would pick up this 123
        // as the stiffness of point 1. The check for zero further down would then fail.
        if (!c.moment_ei) s.User_EI(2, 1) = 123.0;  // left over beyond the curve's one point
        Write_Pile_Properties_Echo();
        // The status code is 100 above the number printed in the message: 140 for error 40, just
        // as 127 goes with error 27 below.
        EXPECT_EQ(Run_Status.i_Error_Code, 140);
        // Without the check, 200 / 0 would give Inf and 0 / 0 would give NaN. Both columns are
        // looked at for each point of the curve, not only the one that is reported.
        for (int p = 1; p <= s.Num_User_Points(1); ++p) {
            EXPECT_TRUE(std::isfinite(s.User_Curvature(p, 1)));
            EXPECT_TRUE(std::isfinite(s.User_EI(p, 1)));
        }
        if (c.moment_ei) {
            // The points without a stiffness are left with a curvature of zero, including the
            // third one, which the message does not name.
            EXPECT_EQ(s.User_Curvature(2, 1), 0.0);
            EXPECT_EQ(s.User_Curvature(3, 1), 0.0);
        } else {
            EXPECT_EQ(s.User_EI(1, 1), 0.0);
        }
        const std::string r = Report();
        const std::string block = std::string("\n\n**** Input Data Error No. 40 ****\n\n") + c.problem + "\n";
        EXPECT_NE(r.find(block), std::string::npos) << r;
        EXPECT_NE(Messages().find(block), std::string::npos) << Messages();
        // The search starts 10 characters into the block, behind the start of its own heading text
        // at offset 7, so it finds a second block only if there is one.
        EXPECT_EQ(r.find("Input Data Error No. 40", r.find(block) + 10), std::string::npos) << "one block only";
        // The chapter is completed all the same.
        EXPECT_EQ(r.substr(r.size() - 4), "\n\n\n\n");
    }
}

// ---------------------------------------------------------------------------
// The check of the pile diameters, and counts beyond the records.

TEST_F(Pile_Properties_Echo, ZeroOrNegativeDiameterEndsTheChapterWithError27) {
    // The limit is "not above zero", so a negative diameter has to end in the same error as a zero
    // one, with the same text.
    for (double bad : {0.0, -1.0}) {
        SCOPED_TRACE(bad);
        SetUp();
        Pile({{10.0, 12.0}, {10.0, 12.0}});
        Pile_Section_Data(1).i_Section_Type = Section_Steel_Pipe;
        Pile_Section_Data(2).i_Section_Type = Section_Steel_Pipe;
        // Point 4 is the bottom of the second section and the last of the four. Only this one is
        // bad, so the check has to run through to the end of the table to find it.
        Pile_Property_Table.WidthPropPoint(4) = bad;
        Write_Pile_Properties_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, 127);
        const std::string block = Join({
            "",
            "**** Input Data Error No. 27 ****",
            "",
            "Problem:  Zero values for one of the following values were entered for ",
            "          one or more values of pile diameter.",
            "",
            "Solution: NONE of these values may be zero. Correct the pile property ",
            "          data in your input data.",
            "",
        });
        // This closing line goes to the report alone; the messages hold nothing but the error
        // block.
        const std::string ending = "\n\nTorvi ended prematurely due to input error number INP00027\n";
        // The report ends with the last line of a section block, then the error. The sections are
        // therefore written before the diameters are checked, and the empty lines that normally
        // close the chapter are left out.
        EXPECT_TRUE(Report().ends_with(V("Shear capacity of section", "      0.0000", "lbs") + "\n" + block + ending))
            << Report();
        EXPECT_EQ(Messages(), block);
    }
}

TEST_F(Pile_Properties_Echo, CountsBeyondTheRecordsAreNotRead) {
    struct Case {
        const char* name;
        int sections, curves, points;
    };
    // Each case exceeds one limit by one and keeps the other two counts valid, so that each limit
    // is tested by itself.
    const Case cases[] = {{"sections", MaxPileSections + 1, 1, 1},
                          {"curves", 1, MaxAxialThrusts + 1, 1},
                          {"points", 1, 1, MaxMCPoints + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Pile({{10.0, 12.0}});
        auto& s = Pile_Section_Data(1);
        s.i_Section_Type = Section_User_Bending_Curves;
        s.b_Input_M_EI = True_Value;
        s.Num_User_Curves = c.curves;
        s.Num_User_Points(1) = c.points;
        // Set after Pile, which has stored a count of 1. Only the first section holds data.
        Pile_Section_Map.i_Number_of_Sections = c.sections;
        Write_Pile_Properties_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, Internal_Error_Code);
        // Not even the chapter title may appear: the counts are checked before the first line is
        // written, not when a loop reaches the limit.
        EXPECT_EQ(Report().find("Pile Structural Properties"), std::string::npos);
    }
    // More property points than the table holds: the rows it holds are shown,
    // and the echo's own count check reports the count.
    SetUp();
    Pile({{10.0, 12.0}});
    Pile_Section_Data(1).i_Section_Type = Section_Steel_Pipe;
    Pile_Property_Table.NumPropPoints = MaxPilePropertyPoints + 1;
    // Pile filled points 1 and 2 only. The others need a diameter above zero, or the check of the
    // diameters would stop the run with error 127 and hide what is tested here.
    for (int i = 3; i <= MaxPilePropertyPoints; ++i) Pile_Property_Table.WidthPropPoint(i) = 12.0;
    Write_Pile_Properties_Echo();
    // Unlike the three counts above, this one raises no error in the writer, which limits the rows
    // instead.
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // The point number is right-justified in three columns, so row 40 starts with one blank. It is
    // the last row the table holds, and a row 41 would mean a read beyond it.
    EXPECT_NE(Report().find("\n 40"), std::string::npos);
    EXPECT_EQ(Report().find("\n 41"), std::string::npos);
}

}  // namespace
}  // namespace torvi
