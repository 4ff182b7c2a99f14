/*
 * Runs Read_Sections on section bodies held in memory and checks what it leaves in the global
 * records: section data, property points, pile length, run status, report and messages. A test
 * gives a body, calls the reader and then looks at the records, so loops reset them between cases.
 * Section k owns property points 2k-1 (top) and 2k (bottom), at depths counted from the pile head.
 * Logicals are -1 for true and 0 for false, and the status code of a refused input is its error
 * number plus 100.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "input/read_sections.hpp"
#include "sections_and_soil_fixture.hpp"

namespace torvi {
namespace {

// Adds nothing to the fixture; the fixture resets the records and opens both output units in
// memory before each test.
class Sections_Reader : public test::Section_Body_Test {};

// Returns a reference to the global table, so a check made after a new reading sees the new points
// without fetching it again.
const auto& Table() { return Pile_Property_Table; }
// Sections count from 1, as in the input.
const Pile_Section_Data_Record& Section(int k) { return Pile_Section_Data(k); }

TEST_F(Sections_Reader, SteelPipeTakesIAndAFromDiameterAndWall) {
    // I = pi/64 (D^4 - (D-2t)^4), A = pi/4 (D^2 - (D-2t)^2), worked by hand.
    struct Case {
        // 1 is US units and 2 is SI, the same values Use_US and Use_SI set.
        int units;
        const char* body;
        // Expected values in the units of the records: in US the diameter and wall stay in inches
        // and the length in feet, in SI all of them are in metres.
        double d, t, length, i, a;
    };
    // The first pipe has a bore of 24 - 2 * 0.5 = 23, so I = pi/64 * (331776 - 279841) = 2549.35
    // and A = pi/4 * (576 - 529) = 36.9137. In the second, 610 and 12.7 mm become 0.61 and 0.0127
    // m before the same formulas are used.
    const Case cases[] = {
        {1, "1\n1\n4\n60\n0\n24\n0.5\n36000\n29000000\n", 24.0, 0.5, 60.0, 2549.35, 36.9137},
        {2, "1\n1\n4\n12.5\n0\n610\n12.7\n248000\n200000000\n", 0.61, 0.0127, 12.5, 1.063255e-3, 0.0238312},
    };
    for (const auto& c : cases) {
        // SetUp runs once per test and not once per case, so the loop resets the records itself.
        // The units are set after the reset, which therefore cannot undo them.
        Reset_All_Records();
        Run_Options.IUNITS = c.units;
        Give_Body(c.body);
        Read_Sections();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
        const auto& s = Section(1);
        EXPECT_EQ(s.i_Section_Type, 4);
        EXPECT_DOUBLE_EQ(s.Section_Diameter, c.d);
        EXPECT_DOUBLE_EQ(s.Casing_Wall_Thickness, c.t);
        EXPECT_DOUBLE_EQ(s.Section_Length, c.length);
        EXPECT_DOUBLE_EQ(Pile_Geometry_Data.PileLength, c.length);
        for (int j : {1, 2}) {
            EXPECT_NEAR(Table().IPropPoint(j), c.i, c.i * 2e-6) << c.units;
            EXPECT_NEAR(Table().AreaPropPoint(j), c.a, c.a * 2e-6) << c.units;
            EXPECT_DOUBLE_EQ(Table().EPropPoint(j), s.Casing_E);
            EXPECT_DOUBLE_EQ(Table().WidthPropPoint(j), c.d);
        }
        EXPECT_EQ(Table().XPropPoint(1), 0.0);
        EXPECT_EQ(Table().XPropPoint(2), c.length);
        EXPECT_EQ(Table().NumPropPoints, 2);
        EXPECT_EQ(Pile_Section_Map.i_Number_of_Sections, 1);
        // The reader leaves the number of the section it would expect next, so after one good
        // section this is 2.
        EXPECT_EQ(Run_Status.i_Current_Section, 2);
        EXPECT_EQ(s.b_Shear_Capacity_Given, 0);
        // Every line must be consumed: one left over would be taken for the start of whatever is
        // read next.
        EXPECT_EQ(Lines_Read(), Input_Data_Unit().lines.size());
    }
}

// Follows the depths through sections of different types, each starting where the one above it
// ends. It also checks that values of one section do not land in the points of another.
TEST_F(Sections_Reader, SectionsStackFromThePileHead) {
    Use_US();
    // A pipe of 40 ft, an elastic round pile of 20 ft, a micropile of 5 ft at the tip.
    Give_Body(
        "3\n"
        "1\n4\n40\n150\n24\n0.5\n36000\n29000000\n"
        "2\n11\n20\n2\n3600000\n18\n16\n254.47\n201.06\n5153.0\n3217.0\n"
        "3\n14\n5\n-1\n");
    Read_Sections();
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    EXPECT_DOUBLE_EQ(Pile_Geometry_Data.PileLength, 60.0);  // the micropile adds no length
    // Top and bottom depths in pairs: 0 to 40 for the pipe, 40 to 60 for the round pile, and 60
    // twice for the micropile. Depth 40 appears twice because the properties may jump there.
    const double x[] = {0, 40, 40, 60, 60, 60};
    for (int j = 1; j <= 6; ++j) EXPECT_DOUBLE_EQ(Table().XPropPoint(j), x[j - 1]) << j;
    EXPECT_EQ(Table().NumPropPoints, 6);
    EXPECT_EQ(Run_Status.i_Current_Section, 4);
    // The pipe gives a shear capacity of 150, which sets the flag; the micropile gives -1, which
    // does not.
    EXPECT_EQ(Section(1).b_Shear_Capacity_Given, -1);
    EXPECT_EQ(Section(3).b_Shear_Capacity_Given, 0);
    EXPECT_DOUBLE_EQ(Section(2).X_Section_Top, 40.0);
    EXPECT_DOUBLE_EQ(Section(2).X_Section_Bottom, 60.0);
    EXPECT_DOUBLE_EQ(Table().WidthPropPoint(3), 18.0);
    EXPECT_DOUBLE_EQ(Table().WidthPropPoint(4), 16.0);
    EXPECT_DOUBLE_EQ(Table().AreaPropPoint(3), 254.47);
    EXPECT_DOUBLE_EQ(Table().IPropPoint(4), 3217.0);
    EXPECT_DOUBLE_EQ(Table().EPropPoint(4), 3600000.0);
    // The moment of inertia falls from 5153 to 3217, which makes the section tapered.
    EXPECT_EQ(Section(2).b_Section_Tapered, -1);
    EXPECT_EQ(Section(3).i_Section_Type, 14);
    // The micropile keeps its own length in its record although its two property points coincide
    // and its width there stays zero.
    EXPECT_DOUBLE_EQ(Section(3).Section_Length, 5.0);
    EXPECT_EQ(Table().WidthPropPoint(5), 0.0);
    EXPECT_EQ(Messages(),
              "Reading section properties for Section 1\n"
              "Reading section properties for Section 2\n"
              "Reading elastic section properties for Section 2\n"
              "Reading section properties for Section 3\n");
}

// A pile of no sections is no pile: the count must lie between 1 and 20
// before 2 n property points are set up with it.
TEST_F(Sections_Reader, NoSectionsOrANegativeCountIsInputError92) {
    // The last value is the lowest 32-bit integer; doubling it for the number of property points
    // would overflow, so the range check has to come before the multiplication.
    for (const char* n : {"0", "-1", "-2147483648"}) {
        SCOPED_TRACE(n);
        Reset_All_Records();
        Clear_Output();
        // A marker value: finding 99 again after the call shows that the refusal came before the
        // pile length was touched.
        Pile_Geometry_Data.PileLength = 99.0;
        Give_Body(std::string(n) + "\n1\n4\n");
        Read_Sections();
        EXPECT_EQ(Run_Status.i_Error_Code, 192);
        EXPECT_NE(Report().find(std::string("The number of pile sections in the section SECTIONS is ") + n +
                                " (line 1).\n          It must lie between 1 and 20."),
                  std::string::npos)
            << Report();
        // Only the count itself was read; the section lines behind it were left alone.
        EXPECT_EQ(Lines_Read(), 1u);
        EXPECT_EQ(Pile_Geometry_Data.PileLength, 99.0);
        EXPECT_EQ(Table().NumPropPoints, 0);
        EXPECT_EQ(Pile_Section_Map.i_Number_of_Sections, 0);
    }
}

// Dimensions and moduli that leave a section without length, width,
// stiffness or strength are input error 40 naming the section, the line and
// the field, in the units of the file.
TEST_F(Sections_Reader, SectionValuesThatMakeNoPileAreInputError40) {
    struct Case {
        const char* name;
        std::string body;  // after the count and the section number
        std::string problem;
    };
    // Steel pipe: length, shear capacity, diameter, wall, Fy, E on lines 4 to 9.
    auto pipe = [](const char* l, const char* d, const char* t, const char* fy, const char* e) {
        return std::string("4\n") + l + "\n0\n" + d + "\n" + t + "\n" + fy + "\n" + e + "\n";
    };
    const std::string elastic = "11\n30\n1\n";  // shape 1: E on line 6, widths 7 and 8, I on 13 and 14
    // Each body is sound except for one field, so the message found must come from that field. The
    // wall has two limits: it must be above zero, and below half the diameter. With a diameter of
    // 24 both 12 and 13 are refused, since 24 - 2 * 12 already leaves no bore.
    const Case cases[] = {
        {"pipe of zero length", pipe("0", "24", "0.5", "36000", "29000000"),
         "Problem:  The length of Section 1 in the section SECTIONS is 0 (line 4).\n"
         "          It must lie between 0.1 and 1000 ft.\n"},
        {"pipe of negative diameter", pipe("40", "-24", "0.5", "36000", "29000000"),
         "The outside diameter of Section 1 in the section SECTIONS is -24 (line 6)."},
        {"pipe without wall", pipe("40", "24", "0", "36000", "29000000"),
         "The wall thickness of Section 1 in the section SECTIONS is 0 (line 7)."},
        {"pipe of zero yield stress", pipe("40", "24", "0.5", "0", "29000000"),
         "The yield stress of Section 1 in the section SECTIONS is 0 (line 8)."},
        {"pipe of negative E", pipe("40", "24", "0.5", "36000", "-29000000"),
         "The elastic modulus of Section 1 in the section SECTIONS is -2.9E+07 (line 9)."},
        {"pipe wall of the radius", pipe("40", "24", "12", "36000", "29000000"),
         "Problem:  The wall thickness of Section 1 in the section SECTIONS is 12 (line 7),\n"
         "          half the outside diameter 24 (line 6) or more: the pipe would have no bore.\n"},
        {"pipe wall beyond the radius", pipe("40", "24", "13", "36000", "29000000"), "is 13 (line 7),\n"},
        {"elastic of zero length", "11\n0\n1\n", "The length of Section 1 in the section SECTIONS is 0 (line 4)."},
        {"elastic of zero E", elastic + "0\n12\n12\n12\n12\n144\n144\n1728\n1728\n",
         "The elastic modulus of Section 1 in the section SECTIONS is 0 (line 6)."},
        {"elastic of zero bottom width", elastic + "3000000\n12\n0\n12\n12\n144\n144\n1728\n1728\n",
         "The width at the bottom of Section 1 in the section SECTIONS is 0 (line 8)."},
        {"elastic of zero inertia", elastic + "3000000\n12\n12\n12\n12\n144\n144\n1728\n0\n",
         "The moment of inertia at the bottom of Section 1 in the section SECTIONS is 0 (line 14)."},
        {"H-pile of zero inertia", "11\n30\n4\n29000000\n12\n12\n0.6\n0.6\n15.5\n-400\n",
         "The moment of inertia of Section 1 in the section SECTIONS is -400 (line 12)."},
        {"user curves of zero diameter", "13\n10\n0\n0\n", "The diameter of Section 1 in the section SECTIONS is 0 (line 6)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        Clear_Output();
        Use_US();
        // The count and the section number take the first two lines, which fixes the line numbers
        // expected in the messages.
        Give_Body("1\n1\n" + c.body);
        Read_Sections();
        EXPECT_EQ(Run_Status.i_Error_Code, 140);
        EXPECT_NE(Report().find("**** Input Data Error No. 40 ****\n\nProblem:  The "), std::string::npos) << Report();
        EXPECT_NE(Report().find(c.problem), std::string::npos) << Report();
        // The same explanation must reach the runtime message file and not only the report.
        EXPECT_NE(Messages().find(c.problem), std::string::npos);
        EXPECT_EQ(Pile_Geometry_Data.PileLength, 0.0);  // the section is not added to the pile
    }
    // The thinnest wall short of the radius reads; in SI it is checked in millimetres.
    Reset_All_Records();
    Use_SI();
    // Half of 610 mm is 305 mm, so a wall of 304.9 mm is just thin enough. Comparing a wall in one
    // unit with a diameter in the other would give a wrong answer here.
    Give_Body("1\n1\n4\n10\n0\n610\n304.9\n248000\n200000000\n");
    Read_Sections();
    EXPECT_EQ(Run_Status.i_Error_Code, 0) << Report();
}

// One elastic section as the first and only section; check sees the records.
struct Elastic_Case {
    const char* name;
    int units;
    const char* body;  // after the section number
    // Receives the record of section 1; the property points are taken from the global table, which
    // the same reading has filled.
    std::function<void(const Pile_Section_Data_Record&)> check;
};

// Covers the line layouts of the elastic shapes, which differ in the items they take. Type 11 goes
// from the length straight to the shape, while type 12 has two shear capacities in between and
// plastic moments after E.
TEST_F(Sections_Reader, ElasticShapesFillTheRecordAndTheirPoints) {
    const Elastic_Case cases[] = {
        {"same I, other widths: not tapered", 1, "11\n30\n1\n3000000\n12\n10\n12\n12\n144\n120\n1000\n1000\n",
         [](const auto& s) {
             EXPECT_EQ(s.b_Section_Tapered, 0);
             EXPECT_EQ(Table().WidthPropPoint(1), 12.0);
             EXPECT_EQ(Table().WidthPropPoint(2), 10.0);
             EXPECT_EQ(s.Elas_Depth_Bottom, 12.0);
         }},
        {"I 1000 to 800: tapered", 1, "11\n30\n1\n3000000\n12\n10\n12\n12\n144\n120\n1000\n800\n",
         [](const auto& s) {
             EXPECT_EQ(s.b_Section_Tapered, -1);
             EXPECT_EQ(Table().IPropPoint(1), 1000.0);
             EXPECT_EQ(Table().IPropPoint(2), 800.0);
             EXPECT_EQ(Table().AreaPropPoint(2), 120.0);
         }},
        {"strong-axis H-pile in SI", 2, "11\n10\n4\n200000000\n300\n310\n15\n10\n12000\n200000000\n",
         [](const auto& s) {
             // Each kind of quantity has its own divisor: lengths 1000, areas 1e6 and inertias
             // 1e12. So 300 mm gives 0.3 m, 12000 mm2 gives 0.012 m2 and 2e8 mm4 gives 2e-4 m4. E
             // is not converted, although in this input it is the same number as I.
             EXPECT_DOUBLE_EQ(s.Elas_Width_Top, 0.3);
             EXPECT_DOUBLE_EQ(s.Elas_Depth_Top, 0.31);
             EXPECT_DOUBLE_EQ(s.Elas_Flange_Thickness, 0.015);
             EXPECT_DOUBLE_EQ(s.Elas_Web_Thickness, 0.01);
             EXPECT_DOUBLE_EQ(s.Elas_Area_Top, 0.012);
             EXPECT_DOUBLE_EQ(s.Elas_I_Top, 2.0e-4);
             // An H-pile has one depth, area and inertia in the input, and the reader copies them
             // from top to bottom; that is also why it cannot come out tapered.
             EXPECT_EQ(s.Elas_Depth_Bottom, s.Elas_Depth_Top);
             EXPECT_EQ(s.Elas_Area_Bottom, s.Elas_Area_Top);
             EXPECT_EQ(s.Elas_I_Bottom, s.Elas_I_Top);
             EXPECT_EQ(s.Elas_Width_Bottom, 0.0);  // not read for an H-pile
             EXPECT_EQ(s.b_Section_Tapered, 0);
             EXPECT_DOUBLE_EQ(Table().WidthPropPoint(1), 0.3);
             EXPECT_DOUBLE_EQ(Table().WidthPropPoint(2), 0.3);
             EXPECT_DOUBLE_EQ(Table().EPropPoint(2), 2.0e8);
             EXPECT_DOUBLE_EQ(Table().AreaPropPoint(2), 0.012);
         }},
        {"weak-axis H-pile in SI", 2, "11\n10\n5\n200000000\n300\n310\n15\n10\n12000\n200000000\n",
         [](const auto& s) {
             // Bending about the weak axis turns the pile, so the width at the property points is
             // the depth, 310 mm, and not the flange width of 300 mm used for shape 4.
             EXPECT_EQ(s.i_Elastic_Shape, 5);
             EXPECT_DOUBLE_EQ(Table().WidthPropPoint(1), 0.31);
             EXPECT_DOUBLE_EQ(Table().WidthPropPoint(2), 0.31);
         }},
        {"embedded pole in SI", 2, "11\n10\n6\n11000000\n400\n300\n125664\n98175\n1.2566e9\n3.976e8\n600\n",
         [](const auto& s) {
             // The last item, 600 mm, is the outer diameter and becomes the width at both points.
             // The pole's own diameters, 400 and 300 mm, go to the second dimension, so both sets
             // remain available.
             EXPECT_DOUBLE_EQ(s.Section_Diameter, 0.6);
             EXPECT_DOUBLE_EQ(Table().WidthPropPoint(1), 0.6);
             EXPECT_DOUBLE_EQ(Table().WidthPropPoint(2), 0.6);
             EXPECT_DOUBLE_EQ(Table().Dim2PropPoint(1), 0.4);
             EXPECT_DOUBLE_EQ(Table().Dim2PropPoint(2), 0.3);
             EXPECT_DOUBLE_EQ(Table().IPropPoint(1), 1.2566e-3);
             EXPECT_EQ(s.b_Section_Tapered, -1);
         }},
        {"elastic-plastic weak-axis H-pile: one plastic moment", 1,
         "12\n20\n9000\n7000\n5\n29000000\n2500000\n12\n12\n0.6\n0.6\n15.5\n400\n",
         [](const auto& s) {
             // The input has a single plastic moment for this shape, which must be stored for both
             // ends. The two shear capacities, in contrast, are separate items and must stay
             // apart.
             EXPECT_EQ(s.Plastic_Moment_Top, 2500000.0);
             EXPECT_EQ(s.Plastic_Moment_Bottom, 2500000.0);
             EXPECT_EQ(s.Shear_Capacity, 9000.0);
             EXPECT_EQ(s.Shear_Capacity_Bottom, 7000.0);
             EXPECT_EQ(s.b_Shear_Capacity_Given, -1);
             EXPECT_EQ(s.Elas_I_Bottom, 400.0);
             EXPECT_EQ(s.X_Section_Bottom, 20.0);
         }},
        {"elastic-plastic round pile in SI: moments and E as read", 2,
         "12\n8\n0\n0\n2\n25000000\n800\n600\n900\n700\n636173\n384845\n3.2206e10\n1.1786e10\n",
         [](const auto& s) {
             // A round pile takes two plastic moments. They and E are stored unchanged, while the
             // dimensions are converted: 900 mm to 0.9 m and 3.2206e10 mm4 to 0.032206 m4.
             EXPECT_EQ(s.Elas_E, 25000000.0);
             EXPECT_EQ(s.Plastic_Moment_Top, 800.0);
             EXPECT_EQ(s.Plastic_Moment_Bottom, 600.0);
             EXPECT_DOUBLE_EQ(s.Elas_Width_Top, 0.9);
             EXPECT_DOUBLE_EQ(s.Elas_Area_Bottom, 0.384845);
             EXPECT_DOUBLE_EQ(s.Elas_I_Top, 0.032206);
             EXPECT_EQ(s.b_Shear_Capacity_Given, 0);
             EXPECT_DOUBLE_EQ(Table().WidthPropPoint(2), 0.7);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        Clear_Output();
        Run_Options.IUNITS = c.units;
        Give_Body(std::string("1\n1\n") + c.body);
        Read_Sections();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
        // The shapes take different numbers of lines, so a reader that took one too many or too
        // few for a shape would show up here.
        EXPECT_EQ(Lines_Read(), Input_Data_Unit().lines.size());
        EXPECT_EQ(Table().XPropPoint(2), Section(1).Section_Length);
        c.check(Section(1));
    }
}

// Checks both directions of the conversion between stiffness and curvature. The sign of the type
// chooses the meaning of the second value in each pair, and both signs are stored as type 13 with
// a flag.
TEST_F(Sections_Reader, UserCurvesGiveTheOtherQuantityAsMomentOverTheGiven) {
    Use_SI();
    // Moment-EI curves: curvature = M / EI; moment-curvature curves: EI = M / curvature.
    Give_Body(
        "2\n"
        "1\n13\n10\n500\n900\n2\n"
        "0\n2\n100\n50000\n300\n40000\n"
        "1000\n1\n600\n30000\n"
        "2\n-13\n5\n0\n900\n1\n"
        "250\n2\n100\n0.002\n400\n0.01\n");
    Read_Sections();
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    // Records are indexed by point first and curve second. The curves may differ in their number
    // of points: here curve 1 has two and curve 2 has one.
    const auto& a = Section(1);
    EXPECT_EQ(a.i_Section_Type, 13);
    EXPECT_EQ(a.b_Input_M_EI, -1);
    EXPECT_EQ(a.b_Input_M_Curvature, 0);
    EXPECT_DOUBLE_EQ(a.Section_Diameter, 0.9);
    EXPECT_EQ(a.Num_User_Curves, 2);
    EXPECT_EQ(a.Num_User_Points(1), 2);
    EXPECT_EQ(a.User_Thrust(2), 1000.0);  // as read, no division
    // The given stiffness divides the moment, so 100 / 50000 = 0.002 and 300 / 40000 = 0.0075.
    EXPECT_DOUBLE_EQ(a.User_Curvature(1, 1), 100.0 / 50000.0);
    EXPECT_DOUBLE_EQ(a.User_Curvature(2, 1), 300.0 / 40000.0);
    EXPECT_DOUBLE_EQ(a.User_Curvature(1, 2), 600.0 / 30000.0);
    const auto& b = Section(2);
    EXPECT_EQ(b.i_Section_Type, 13);
    EXPECT_EQ(b.b_Input_M_EI, 0);
    EXPECT_EQ(b.b_Input_M_Curvature, -1);
    // Here the given curvature divides the moment: 100 / 0.002 = 50000 and 400 / 0.01 = 40000.
    EXPECT_DOUBLE_EQ(b.User_EI(1, 1), 100.0 / 0.002);
    EXPECT_DOUBLE_EQ(b.User_EI(2, 1), 400.0 / 0.01);
    EXPECT_DOUBLE_EQ(Pile_Geometry_Data.PileLength, 15.0);
    EXPECT_DOUBLE_EQ(Table().WidthPropPoint(4), 0.9);
    EXPECT_EQ(Table().IPropPoint(1), 0.0);  // user curves carry their own stiffness
}

TEST_F(Sections_Reader, ShearCapacityFlagFollowsItsSign) {
    // Only a capacity above zero counts as given; zero and negative values both mean that none was
    // entered.
    const std::pair<const char*, Logical> cases[] = {{"0", 0}, {"-5", 0}, {"150", -1}};
    for (const auto& [v, flag] : cases) {
        Reset_All_Records();
        Use_US();
        Give_Body(std::string("1\n1\n14\n3\n") + v + "\n");
        Read_Sections();
        EXPECT_EQ(Section(1).b_Shear_Capacity_Given, flag) << v;
    }
}

// No reset stands between the two readings, so the reader itself has to clear what the first one
// left in the record.
TEST_F(Sections_Reader, ReadingASectionAgainKeepsNothingOfTheEarlierOne) {
    Use_SI();
    Give_Body("1\n1\n11\n10\n4\n200000000\n300\n310\n15\n10\n12000\n200000000\n");
    Read_Sections();
    ASSERT_DOUBLE_EQ(Section(1).Elas_Flange_Thickness, 0.015);
    // The same section number read as a rectangle: the flange is not the old
    // one in metres divided once more.
    Give_Body("1\n1\n11\n20\n1\n200000000\n300\n300\n400\n400\n120000\n120000\n1.6e9\n1.6e9\n");
    Read_Sections();
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    // A rectangle reads no flange or web. The old 0.015 m must be gone; kept and converted again,
    // it would become 0.000015.
    EXPECT_EQ(Section(1).Elas_Flange_Thickness, 0.0);
    EXPECT_EQ(Section(1).Elas_Web_Thickness, 0.0);
    EXPECT_DOUBLE_EQ(Section(1).Elas_Depth_Top, 0.4);
    // The length starts again from zero: 20, not 10 + 20.
    EXPECT_DOUBLE_EQ(Pile_Geometry_Data.PileLength, 20.0);
}

// The second section carries the number 3. What was read before it stays in the records, while the
// status reports the error.
TEST_F(Sections_Reader, OutOfOrderSectionEndsTheReadingAfterTheSectionsBefore) {
    Use_US();
    Give_Body("2\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n3\n4\n20\n");
    Read_Sections();
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_EQ(Run_Status.i_Current_Section, 2);
    EXPECT_DOUBLE_EQ(Pile_Geometry_Data.PileLength, 40.0);
    // The number of points comes from the count of two sections, not from the sections actually
    // read, so points 3 and 4 are counted although section 2 never arrived.
    EXPECT_EQ(Table().NumPropPoints, 4);
    EXPECT_EQ(Report(),
              "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 2, but section number 3 was found\n"
              "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\nLine 10:  3\n\n"
                  "Problem:  In the section SECTIONS, the lines of section 2 begin here, with its number.\n"
                  "          The sections are numbered 1, 2, ... in order, each after all the lines\n"
                  "          of the one before.\n"
                  "Solution: Number the sections in order, and give each the lines its type takes.\n"
                  "\n\nTorvi ended prematurely due to input error number INP00099\n");
    EXPECT_NE(Messages().find(
                  "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\nLine 10:  3"),
              std::string::npos);
}

// Covers values that would index or divide wrongly if they were used: counts beyond the limits,
// unknown codes, zero divisors, text in place of a number and an early end of the input.
TEST_F(Sections_Reader, UnusableCountsCodesAndPointsAreInputErrors) {
    struct Case {
        const char* name;
        std::string body;
        int32_t code;
        std::string report_part;
    };
    const std::string pipe = "1\n4\n40\n0\n24\n0.5\n36000\n29000000\n";
    // The limits are tested one past their upper end: 20 sections, 100 user curves and 150 points
    // per curve. A negative type is accepted for 13 but not for 4.
    const Case cases[] = {
        {"21 sections", "21\n" + pipe, 192, "The number of pile sections in the section SECTIONS is 21"},
        {"type 15", "1\n1\n15\n40\n0\n", 199,
         "\nINPUT ERROR - Unrecognized section type 15 for Section 1\n" + test::Error_99_Block("15", 3)},
        {"type -4", "1\n1\n-4\n40\n0\n", 199, "INPUT ERROR - Unrecognized section type -4 for Section 1"},
        {"shape 7", "1\n1\n11\n30\n7\n3000000\n", 199,
         "\nINPUT ERROR - Unrecognized elastic section shape 7 for Section 1\n" + test::Error_99_Block("7", 5)},
        {"shape 0 of type 12", "1\n1\n12\n30\n0\n0\n0\n", 199, "Unrecognized elastic section shape 0 for Section 1"},
        {"101 user curves", "1\n1\n13\n10\n0\n36\n101\n", 192, "The number of user curves of Section 1"},
        {"no user curves", "1\n1\n13\n10\n0\n36\n0\n", 192, "The number of user curves of Section 1 in the section SECTIONS is 0"},
        {"no points", "1\n1\n13\n10\n0\n36\n1\n0\n-2\n", 192, "points of user curve 1 of Section 1 in the section SECTIONS is -2"},
        {"151 points", "1\n1\n13\n10\n0\n36\n1\n0\n151\n", 192, "points of user curve 1 of Section 1"},
        {"zero curvature", "1\n1\n-13\n10\n0\n36\n1\n0\n2\n0\n0   origin\n", 199,
         "INPUT ERROR - Zero curvature at point 1 of user curve 1 of Section 1\n"},
        {"zero stiffness", "1\n1\n13\n10\n0\n36\n1\n0\n2\n100\n5000\n200\n0\n", 199,
         "INPUT ERROR - Zero bending stiffness at point 2 of user curve 1 of Section 1\n"},
        {"text for a number", "1\n1\n4\nforty\n", 191, "Input Data Error No. 91"},
        {"file ends in a section", "1\n1\n4\n40\n0\n", 190, "Input Data Error No. 90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        Clear_Output();
        Pile_Section_Map.i_Number_of_Sections = 7;
        Give_Body(c.body);
        Read_Sections();
        EXPECT_EQ(Run_Status.i_Error_Code, c.code);
        EXPECT_NE(Report().find(c.report_part), std::string::npos) << Report();
        EXPECT_NE(Messages().find(c.report_part.substr(0, 40)), std::string::npos) << Messages();
        // Points 1 and 2 are those with the zero divisors. Dividing before the check would leave 0
        // / 0, not a number, or 200 / 0, infinity, in the record.
        for (int p = 1; p <= 2; ++p) {
            EXPECT_FALSE(std::isnan(Section(1).User_EI(p, 1)) || std::isinf(Section(1).User_EI(p, 1)));
            EXPECT_FALSE(std::isnan(Section(1).User_Curvature(p, 1)) || std::isinf(Section(1).User_Curvature(p, 1)));
        }
    }
    // Refused before anything is stored: the count of the earlier reading stands.
    Reset_All_Records();
    // A nonzero marker, because a count of 0 after the refusal could not be told from one that had
    // been cleared.
    Pile_Section_Map.i_Number_of_Sections = 7;
    Give_Body("21\n" + pipe);
    Read_Sections();
    EXPECT_EQ(Pile_Section_Map.i_Number_of_Sections, 7);
    EXPECT_EQ(Table().NumPropPoints, 0);
    EXPECT_EQ(Lines_Read(), 1u);
}

}  // namespace
}  // namespace torvi
