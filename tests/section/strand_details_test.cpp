// The strand set-up and report of a prestressed section.
#include "section/strand_details.hpp"

#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "section/section_codes.hpp"
#include "section_fixture.hpp"

namespace torvi {
namespace {

// Set_Strands fills the input record of section 2 and makes that section current; each test then
// adjusts the record, runs Write_Strand_Details and checks both the working records it fills and
// the report text it prints.
class Strand_Details : public test::Section_Fixture {
protected:
    // Section 2: four strands on a 10 in square (or its metric twin).
    static Pile_Section_Data_Record& Set_Strands(int32_t strand_type, bool si = false) {
        // Write_Strand_Details takes no argument, so the section has to be selected here before
        // the call.
        Run_Status.i_Current_Section = 2;
        auto& s = Pile_Section_Data(2);
        // Lengths are given in inches and scaled by 0.0254 for the metric twin, areas by its
        // square: 0.153 sq. in becomes 0.0000987 sq. m.
        const double L = si ? 0.0254 : 1.0;
        s.i_Section_Type = Section_Round_Prestressed;
        s.i_Strand_Type = strand_type;
        s.Strand_fpu = 270000.0;  // psi in both unit systems
        s.Strand_Area = 0.153 * L * L;
        s.Strand_Cover = 3.0 * L;
        // The metric figures are the same quantities in other units: 28500 ksi is about 196500000
        // kPa, and 100000 lb is 444.82 kN. The modulus is thus entered in ksi while the strength
        // above is in psi.
        s.Steel_E = si ? 196500000.0 : 28500.0;
        s.Strand_Prestress = si ? 444.82 : 100000.0;
        s.Prestress_Loss_Fraction = 0.2;
        s.Num_Strands = 4;
        s.b_Autoposition_Strands = True_Value;
        const double x[] = {5, 5, -5, -5}, y[] = {-5, 5, 5, -5};
        for (int i = 1; i <= 4; ++i) {
            s.Bar_Diameter(i) = 0.5 * L;
            s.Bar_Area(i) = 9.9;  // not the strand's area: the autopositioned strands take Strand_Area
            s.Bar_X(i) = x[i - 1] * L, s.Bar_Y(i) = y[i - 1] * L;
        }
        // Returned by reference, so a test can change single fields of the live record before the
        // report is written.
        return s;
    }
};

TEST_F(Strand_Details, Pci270InUsUnits) {
    Set_Strands(1);
    Write_Strand_Details();
    const auto& m = Section_Material_Data;
    const auto& o = Section_Outline_Data;
    EXPECT_EQ(m.i_Steel_Model, 5);
    // The strength is entered as 270000 psi and kept as 270 ksi, whereas the modulus, already in
    // ksi, passes through unscaled.
    EXPECT_EQ(m.SteelStrength, 270.0);
    EXPECT_EQ(m.SteelModulus, 28500.0);
    EXPECT_EQ(m.CoverThickness, 3.0);
    EXPECT_EQ(Prestress_Data.PrestressForce, 100000.0);
    EXPECT_EQ(Prestress_Data.PrestressLossFraction, 0.2);
    ASSERT_EQ(o.NumBars, 4);
    // Bar_Area holds 9.9, so 0.153 here shows that Strand_Area was taken instead.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(o.SectionBarArea(i), 0.153);
    EXPECT_EQ(o.SectionBarX(3), -5.0);
    EXPECT_EQ(o.SectionBarY(3), 5.0);
    EXPECT_EQ(o.SectionBarDiameter(4), 0.5);
    // The whole report is compared, so blank lines, column positions and number of decimals are
    // all part of what is fixed here.
    EXPECT_EQ(test::Lines_Of(Report()),
              (std::vector<std::string>{
                  "",
                  "Prestressing Strand Details:",
                  "----------------------------",
                  "",
                  "Strand Type                                            =    PCI 270",
                  "Yield Stress, fpu                                      =       270. ksi",
                  "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
                  "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
                  "Number of Reinforcing Strands                          =          4",
                  "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
                  "Concrete Cover Thickness Over Strands                  =      3.000 in",
                  "",
                  "Prestressing Strand Geometry:",
                  "-----------------------------",
                  "",
                  "Strand     Diameter       Area            X             Y",
                  "  No.      in               sq. in        in            in",
                  "------    ---------    ----------    ----------    ----------",
                  "   1         0.500         0.153         5.000        -5.000",
                  "   2         0.500         0.153         5.000         5.000",
                  "   3         0.500         0.153        -5.000         5.000",
                  "   4         0.500         0.153        -5.000        -5.000",
              }));
}

TEST_F(Strand_Details, Pci270InSiUnits) {
    // The unit system and the si flag below must agree: the flag turns the record's values metric
    // but does not switch the units of the run.
    Use_Units(2);
    Set_Strands(1, true);
    // The strength still enters as 270000 psi although the other inputs are metric; times 6.894757
    // it gives the 1861584.47 kPa expected below.
    Write_Strand_Details();
    // 270 ksi is 1861.58 MPa
    EXPECT_NEAR(Section_Material_Data.SteelStrength, 1861584.47, 0.01);
    const std::string r = Report();
    // The same area appears with seven decimals in the summary (0.0000987) and six in the table
    // (0.000099). On failure the full report is printed after the line that was not found.
    for (const char* line : {
             "Yield Stress, fpu                                      =   1861584. kPa\n",
             "Cross-sectional Area of Single Strand                  =  0.0000987 sq. m\n",
             "Concrete Cover Thickness Over Strands                  =    0.07620 m\n",
             "  No.      m                sq. m         m             m\n",
             "   1      0.012700      0.000099      0.127000     -0.127000\n",
         })
        EXPECT_NE(r.find(line), std::string::npos) << line << r;
}

TEST_F(Strand_Details, StrandTypesChooseSteelModelAndLawLines) {
    struct Case {
        int32_t strand_type, steel_model;
        const char* type_text;  // from column 56; empty for none
        std::vector<std::string> law;
    };
    // Strand types 0 to 5 select the steel model numbered four higher; type 1 has its own tests
    // above.
    const Case cases[] = {
        {0, 4, "=    PCI 250",
         {"Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
          "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"}},
        {2, 6, "=    PCI 300",
         {"Stress-strain curve defined using grade 300 equation",
          "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"}},
        {3, 7, "= Smooth 145 ksi bars", {}},
        {4, 8, "= Smooth 160 ksi bars", {}},
        {5, 9, "= Deformed bars (150-160 ksi)", {}},
        {6, 2, "", {}},  // not a strand type: the steel model stays as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strand_type);
        // The report is closed and reopened in memory on each pass, because the line indices below
        // count from the top of a single report.
        Close_Run_Units();
        Unit_Stream(Unit::Report).Open_Memory();
        // A known model is set first, so that the type 6 row can show it left untouched.
        Section_Material_Data.i_Steel_Model = Steel_Rebar;
        Set_Strands(c.strand_type);
        Write_Strand_Details();
        EXPECT_EQ(Section_Material_Data.i_Steel_Model, c.steel_model);
        const auto lines = test::Lines_Of(Report());
        ASSERT_GT(lines.size(), 6u);
        std::size_t k = 4;
        // Without a type text, the strand type and yield stress lines are both expected to be
        // absent, and k stays at 4.
        if (*c.type_text) {
            EXPECT_EQ(lines[k++].substr(0, 11), "Strand Type");
            EXPECT_EQ(lines[k - 1].substr(55), c.type_text);
            EXPECT_EQ(lines[k++].substr(0, 17), "Yield Stress, fpu");
        }
        for (const auto& l : c.law) EXPECT_EQ(lines[k++], l);
        // Since k has moved past just the expected lines, finding the strand count here also
        // proves that no further law text was printed, as for the bar types with an empty list.
        EXPECT_EQ(lines[k].substr(0, 29), "Number of Reinforcing Strands");
    }
}

TEST_F(Strand_Details, HandPlacedStrandsKeepTheirAreas) {
    auto& s = Set_Strands(1);
    // With autopositioning off, the areas come strand by strand from Bar_Area, so strand 1 keeps
    // 9.9 and strand 2 its own 0.217.
    s.b_Autoposition_Strands = False_Value;
    s.Bar_Area(2) = 0.217;
    Write_Strand_Details();
    EXPECT_EQ(Section_Outline_Data.SectionBarArea(1), 9.9);
    EXPECT_EQ(Section_Outline_Data.SectionBarArea(2), 0.217);
    EXPECT_NE(Report().find("   2         0.500         0.217         5.000         5.000\n"), std::string::npos);
}

TEST_F(Strand_Details, NoStrandsWriteTheHeadingsOnly) {
    Set_Strands(1).Num_Strands = 0;
    // A leftover bar count must be overwritten with 0, not kept because there is nothing to copy.
    Section_Outline_Data.NumBars = 7;
    Write_Strand_Details();
    EXPECT_EQ(Section_Outline_Data.NumBars, 0);
    const std::string r = Report();
    EXPECT_NE(r.find("Number of Reinforcing Strands                          =          0\n"), std::string::npos);
    // The rule under the column headings is 61 characters plus the newline; ending on it means no
    // strand row follows.
    EXPECT_EQ(r.substr(r.size() - 62), "------    ---------    ----------    ----------    ----------\n");
}

}  // namespace
}  // namespace torvi
