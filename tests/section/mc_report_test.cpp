// The report pieces of the moment-curvature analysis and its curve files.
#include "section/mc_report.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/output/registers.hpp"
#include "section/section_codes.hpp"
#include "section_fixture.hpp"

namespace torvi {
namespace {

// A cell of a column title: the 10-character text centred in W columns (the
// odd blank on the left), then the gap.
std::string Cell(const std::string& text10, int w, int gap) {
    // W must be at least 10, since a negative blank count would turn into a huge size. For w = 13
    // there are 3 spare blanks, 2 on the left and 1 on the right; with a gap of 1 the cell takes
    // 14 characters. For w = 16 and a gap of 3 it is 3 on each side and 19 in all.
    const int extra = w - 10;
    const int left = (extra + 1) / 2;
    return std::string(static_cast<std::size_t>(left), ' ') + text10 +
           std::string(static_cast<std::size_t>(extra - left + gap), ' ');
}

// These tests fill the global section records by hand, call one writer and compare the text
// collected in Report(). Tests that write a second piece call SetUp again first, because their
// line counts and indices are measured from an empty report.
class MC_Report : public test::Section_Fixture {
protected:
    static void Use_Section(int32_t kind, int32_t steel) {
        Section_Code_Constants.i_Section_Kind = kind;
        Section_Material_Data.i_Steel_Model = steel;
    }
    // Point p of row t with the values of every column.
    static void Set_Point(int32_t p, int32_t t, std::vector<double> v, std::string msg) {
        // Needs ten values in v and at least two characters in msg plus its terminator; nothing
        // checks the lengths. The order is that of the widest table: curvature, moment, stiffness,
        // neutral axis, top and bottom strain, then concrete, steel, casing and core stress.
        auto& d = Section_Curve_Data;
        d.PointCurvature(p, t) = v[0], d.PointMoment(p, t) = v[1], d.PointStiffness(p, t) = v[2];
        d.PointNeutralAxis(p, t) = v[3], d.PointTopStrain(p, t) = v[4], d.PointBottomStrain(p, t) = v[5];
        d.PointMaxConcreteStress(p, t) = v[6], d.PointMaxSteelStress(p, t) = v[7];
        d.PointMaxCasingStress(p, t) = v[8], d.PointMaxCoreStress(p, t) = v[9];
        // Each message character has its own array, so its position in msg matters: a blank has to
        // hold the place of a message that is not set.
        d.RunMsgCracking(p, t) = msg[0], d.RunMsgYield(p, t) = msg[1], d.RunMsgTension(p, t) = msg[2];
    }
};

TEST_F(MC_Report, HeadingAndRowsOfABarReinforcedShaft) {
    Use_Section(Kind_Round_Shaft, Steel_Rebar);
    // The thrust sits in row 2 while the heading is called with 1, so the 50 kips can appear only
    // if the heading takes its row from i_ThrustRow.
    Section_Thrust_Data.SectionThrust(2) = 50.0;
    Section_Curve_Data.i_ThrustRow = 2;
    // Two points are counted but only the first is set, which makes the second printed row show
    // how cleared values are formatted.
    Section_Curve_Data.NumRowPoints(2) = 2;
    Set_Point(1, 2, {1.25e-6, 500.0, 4.0e8, 12.5, 0.0005, -0.0012, 2.5, -30.0, 0.0, 0.0}, "CY ");
    // Point 2 as cleared records leave it: zeros and no message characters.
    Write_MC_Table_Heading(1);
    Write_MC_Table_Rows(2);
    // Every column of the wide layout takes 13 + 1 = 14 characters, so the eight columns and the
    // three message characters make a row of 115.
    auto c = [](const std::string& t) { return Cell(t, 13, 1); };
    std::string rule;
    for (int k = 0; k < 8; ++k) rule += std::string(13, '-') + " ";
    rule += "---";
    EXPECT_EQ(test::Lines_Of(Report()),
              test::Trim_Each_Line({
                  "", "", "Axial Thrust Force =     50.000 kips    ", "",
                  c("  Bending ") + c("  Bending ") + c("  Bending ") + c(" Depth to ") + c(" Max Comp ") +
                      c(" Max Tens ") + c(" Max Conc ") + c(" Max Steel") + "Run",
                  c(" Curvature") + c("  Moment  ") + c(" Stiffness") + c("  N Axis  ") + c("  Strain  ") +
                      c("  Strain  ") + c("  Stress  ") + c("  Stress  ") + "Msg",
                  c("  rad/in. ") + c("  in-kip  ") + c("  kip-in2 ") + c("    in    ") + c("   in/in  ") +
                      c("   in/in  ") + c("    ksi   ") + c("    ksi   ") + "   ",
                  rule,
                  "   0.00000125   500.0000000    400000000.    12.5000000     0.0005000    -0.0012000 "
                  "    2.5000000   -30.0000000 CY ",
                  [] {
                      // Six blanks and "0.00000" fill the 13 columns. An exact zero is thus
                      // printed with five decimals, unlike the 12.5000000 in the row above, and
                      // the unset message characters must come out as three blanks to keep the
                      // row's width.
                      std::string r;
                      for (int k = 0; k < 8; ++k) r += "      0.00000 ";
                      return r + "   ";
                  }(),
              }));
}

TEST_F(MC_Report, ColumnsByKindAndWidth) {
    // Titles of line 2 and the width of a row for each layout.
    struct Case {
        int32_t kind, steel;
        // The narrow report keeps the first four columns whatever the section kind, but makes them
        // wider: 4 x (16 + 3) + 3 = 79 characters.
        bool narrow;
        int32_t units;
        std::vector<const char*> line2;
        int w, gap;
        double shown;  // the value of the fifth cell (the last before the messages)
    };
    // A casing adds a third stress column to the eight of a reinforced section and a core a
    // fourth, while a plain pipe has no strains and a single stress. The wide rows are therefore
    // 129, 143, 73 and 115 characters long for 9, 10, 5 and 8 columns.
    const std::vector<Case> cases = {
        {Kind_Shaft_With_Casing, Steel_Rebar, false, 1,
         {" Curvature", "  Moment  ", " Stiffness", "  N Axis  ", "  Strain  ", "  Strain  ", "  Stress  ",
          "  Stress  ", "  Stress  "}, 13, 1, 0.0},
        {Kind_Shaft_With_Casing_And_Core, 5, false, 1,
         {" Curvature", "  Moment  ", " Stiffness", "  N Axis  ", "  Strain  ", "  Strain  ", "  Stress  ",
          "  Stress  ", "  Stress  ", "  Stress  "}, 13, 1, 0.0},
        {Kind_Steel_Pipe, Steel_None, false, 2, {" Curvature", "  Moment  ", " Stiffness", "  N Axis  ", "  Stress  "},
         13, 1, 7.0},
        {Kind_Noncircular, 6, true, 2, {" Curvature", "  Moment  ", " Stiffness", "  N Axis  "}, 16, 3, 0.0},
        {Kind_Steel_Pipe, Steel_None, true, 1, {" Curvature", "  Moment  ", " Stiffness", "  N Axis  "}, 16, 3, 0.0},
        // A kind that no layout names gets the columns of a bar-reinforced section.
        {Kind_None, Steel_Rebar, false, 1,
         {" Curvature", "  Moment  ", " Stiffness", "  N Axis  ", "  Strain  ", "  Strain  ", "  Stress  ",
          "  Stress  "}, 13, 1, 0.0},
    };
    for (const Case& k : cases) {
        // The test framework has already called SetUp once and will call TearDown once more at the
        // end, so both have to bear being called twice in a row. The case's own settings must
        // follow this call.
        SetUp();
        Use_Units(k.units);
        Use_Section(k.kind, k.steel);
        Run_Options.ib_PrintNarrowReport = To_Logical(k.narrow);
        Section_Curve_Data.i_ThrustRow = 1;
        Section_Curve_Data.NumRowPoints(1) = 1;
        // Only the casing stress differs from zero, so the 7.0 looked for in a pipe's row can come
        // from no other field. The message starts with a blank to show that leading blanks are
        // kept.
        Set_Point(1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 7.0, 0}, " YT");
        Write_MC_Table_Heading(1);
        Write_MC_Table_Rows(1);
        const auto lines = test::Lines_Of(Report());
        // Eight lines of heading (two blank, the thrust, one blank, three of titles, the rule) and
        // one row. The check is fatal because the lines up to index 8 are read below.
        ASSERT_EQ(lines.size(), 9u) << k.kind;
        std::string line2;
        for (const char* t : k.line2) line2 += Cell(t, k.w, k.gap);
        EXPECT_EQ(lines[5], line2 + "Msg") << k.kind;
        EXPECT_EQ(lines[6].substr(0, static_cast<std::size_t>(k.w + k.gap)),
                  Cell(k.units == 1 ? "  rad/in. " : "   rad/m  ", k.w, k.gap));
        EXPECT_EQ(lines[8].size(), k.line2.size() * static_cast<std::size_t>(k.w + k.gap) + 3) << k.kind;
        EXPECT_EQ(lines[8].substr(lines[8].size() - 3), " YT");
        if (k.kind == Kind_Steel_Pipe && !k.narrow) {  // "Max Total" shows the pipe wall's stress
            // Four columns of 14 characters come before the fifth cell, which starts at offset 56.
            EXPECT_EQ(lines[8].substr(4 * 14, 14), "    7.0000000 ");
        }
        TearDown();
    }
}

TEST_F(MC_Report, SummaryOnlyAndUnitlessRuns) {
    Use_Section(Kind_Round_Shaft, Steel_Rebar);
    Section_Curve_Data.i_ThrustRow = 1;
    Run_Options.ib_PrintSummaryOnly = True_Value;
    Write_Run_Message_Legend(1);
    Write_MC_Table_Heading(1);
    EXPECT_EQ(Report(), "");
    // Without a unit system the titles have no unit line.
    Run_Options.ib_PrintSummaryOnly = False_Value;
    // Two title lines and the rule remain, so the rule moves up from the fourth line to the third.
    Run_Options.IUNITS = 0;
    Write_MC_Column_Titles();
    const auto lines = test::Lines_Of(Report());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].substr(0, 14), std::string(13, '-') + " ");
}

TEST_F(MC_Report, LegendOfPipeAndConcrete) {
    Use_Section(Kind_Steel_Pipe, Steel_None);
    Write_Run_Message_Legend(1);
    EXPECT_EQ(test::Lines_Of(Report()),
              test::Trim_Each_Line({"", "Definition of Run Messages:", "", "   Y = part of pipe section has yielded."}));
    // Without a fresh report the second legend would follow the first and the line indices below
    // would be wrong.
    SetUp();
    Use_Section(Kind_Square_Pile, 5);
    Write_Run_Message_Legend(1);
    const auto lines = test::Lines_Of(Report());
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[7], "  T = ACI 318 criteria for tension-controlled section met, tensile strain in");
    EXPECT_EQ(lines[16], "Tensile stresses and strains are negative in sign.");
}

TEST_F(MC_Report, ConcretePropertiesInBothUnits) {
    auto& m = Section_Material_Data;
    m.OuterConcreteModel = Concrete_Unconfined;
    m.i_Steel_Model = Steel_Rebar;
    // In US units the records hold ksi and the report shows psi, a factor of 1000: 4.0 becomes
    // 4000 and -0.474 becomes -474. Strains and the aggregate size are printed unscaled.
    m.ConcreteStrength = 4.0, m.ConcreteModulus = 3605.0, m.ConcreteTensileStrength = -0.474;
    m.PeakStrain = 0.00222, m.CrackingStrain = -0.000131, m.MaxAggregateSize = 0.75;
    Write_Concrete_Properties();
    // The caption is taken by value because it is padded here to 55 characters, which puts the
    // equals sign of every line in the same column.
    auto line = [](std::string caption, const std::string& value) {
        caption.resize(55, ' ');
        return caption + "= " + value;
    };
    EXPECT_EQ(test::Lines_Of(Report()),
              test::Trim_Each_Line({
                  "", "Concrete Properties:", "--------------------", "",
                  line("Compressive Strength of Concrete", "       4000. psi"),
                  line("Modulus of Elasticity of Concrete", "    3605000. psi"),
                  line("Modulus of Rupture of Concrete", " -474.000000 psi"),
                  line("Compression Strain at Peak Stress", "    0.002220"),
                  line("Tensile Strain at Fracture of Concrete", "  -0.0001310"),
                  line("Maximum Coarse Aggregate Size", "    0.750000 in"),
              }));
    // SI: the section's own stress unit; strands name the prestressed concrete.
    SetUp();
    Use_Units(2);
    m.OuterConcreteModel = Concrete_Unconfined;
    m.i_Steel_Model = 5;
    m.ConcreteStrength = 30000.0;
    Write_Concrete_Properties();
    auto lines = test::Lines_Of(Report());
    // Four lines of title and six properties; a model without properties leaves just the four.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[4], line("Compressive Strength of Concrete", "      30000. kPa"));
    EXPECT_EQ(lines[6].substr(0, 42), "Modulus of Rupture of Prestressed Concrete");
    EXPECT_EQ(lines[9].substr(lines[9].size() - 2), " m");
    // Any other concrete model: the title alone.
    SetUp();
    Section_Material_Data.OuterConcreteModel = Concrete_None;
    Write_Concrete_Properties();
    EXPECT_EQ(test::Lines_Of(Report()).size(), 4u);
}

class MC_Curve_File : public test::Work_Folder_Test {
protected:
    void SetUp() override {
        Work_Folder_Test::SetUp();
        // The run's own units are kept in memory, so the error text can be read back with
        // Memory_Text while the curve files go to the work folder.
        for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
        Run_Options.IUNITS = Units_US;
    }
    static void Set_Names(int n) {
        auto& list = M_vs_EI_Report_List;
        // Only the first n entries are rewritten, and the count alone decides which lines are in
        // the list: entries beyond it may still hold names from an earlier call.
        list.Num_M_vs_EI_Report_Names = n;
        for (int k = 1; k <= n; ++k) list.M_vs_EI_Report_Names(k) = Fit_Text("mc" + std::to_string(k) + ".txt", 256);
    }
    static void Set_Curve(int32_t s, int32_t t, std::vector<std::pair<double, double>> points) {
        auto& mc = Moment_Curvature_Tables;
        // The pairs are moment first, then curvature, the order of the file's two columns. An
        // empty list sets the count to zero and leaves the old points in place behind it.
        mc.NumCurvPnts(s, t) = static_cast<int32_t>(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            const int32_t p = static_cast<int32_t>(k) + 1;
            mc.MomentCurve(s, t, p) = points[k].first;
            mc.CurvatureCurve(s, t, p) = points[k].second;
            mc.EICurve(s, t, p) = 1.0e9;  // never written
        }
    }
};

TEST_F(MC_Curve_File, MomentsInInchPoundsAndNotANumberAsZeros) {
    // Two sections with two thrusts each need four names. Row t of section s uses line (s - 1) x 2
    // + t, so section 2, row 1 is written to mc3.txt.
    Set_Names(4);
    Moment_Curvature_Tables.NumAxialThrusts = 2;
    Section_Thrust_Data.NumSectionThrusts = 2;
    // A moment that is not a number zeroes the whole line, its valid curvature 2.5e-6 included, so
    // the file keeps one line per point. The other moments go from in-kips to in-lb: 125.5 becomes
    // 125500.
    Set_Curve(2, 1, {{125.5, 1.25e-6}, {std::numeric_limits<double>::quiet_NaN(), 2.5e-6}, {-3.0, 0.0}});
    Write_MC_Curve_File(2, 1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    Close_Run_Units();  // the run's end puts its files in place
    EXPECT_EQ(test::Read_File(Path("mc3.txt")),
              " 1.25500000E+05 1.25000000E-06\n"
              " 0.00000000E+00 0.00000000E+00\n"
              "-3.00000000E+03 0.00000000E+00\n");
    // SI moments stay in kN-m; a row without points leaves an empty file.
    Run_Options.IUNITS = Units_SI;
    Set_Curve(1, 2, {{125.5, 0.25}});
    Set_Curve(2, 2, {});
    Write_MC_Curve_File(1, 2);
    Write_MC_Curve_File(2, 2);
    Close_Run_Units();
    EXPECT_EQ(test::Read_File(Path("mc2.txt")), " 1.25500000E+02 2.50000000E-01\n");
    EXPECT_EQ(test::Read_File(Path("mc4.txt")), "");
}

TEST_F(MC_Curve_File, SectionsWithShortenedListsKeepTheirOwnFiles) {
    // The run has three thrusts; the first section keeps all three, the second
    // only two of them: no two rows share a line of the list.
    Moment_Curvature_Tables.NumAxialThrusts = 3;
    struct Case {
        int32_t s, rows;
        std::vector<int32_t> index;
    };
    for (const Case& c : {Case{1, 3, {1, 2, 3}}, Case{2, 2, {4, 5}}, Case{3, 1, {7}}}) {
        Section_Thrust_Data.NumSectionThrusts = c.rows;
        for (int32_t t = 1; t <= c.rows; ++t) EXPECT_EQ(fn_MC_File_Index(c.s, t), c.index[t - 1]) << c.s;
    }
    // LRFD runs count the factored thrusts.
    Run_Options.ib_UseLRFD = True_Value;
    LRFD_Data.Num_LRFD_Thrusts = 4;
    Section_Thrust_Data.NumSectionThrusts = 4;
    EXPECT_EQ(fn_MC_File_Index(2, 1), 5);
}

TEST_F(MC_Curve_File, MissingOrBlankNameIsARuntimeError) {
    Moment_Curvature_Tables.NumAxialThrusts = 2;
    Section_Thrust_Data.NumSectionThrusts = 2;
    for (int blank_line : {0, 3}) {
        Set_Names(3);
        if (blank_line > 0) M_vs_EI_Report_List.M_vs_EI_Report_Names(blank_line) = std::string(256, ' ');
        // Cleared on each pass, so that the code checked below was raised by this pass and not by
        // the one before.
        Run_Status.i_Error_Code = 0;
        Set_Curve(2, blank_line > 0 ? 1 : 2, {{1.0, 1.0e-6}});
        Write_MC_Curve_File(2, blank_line > 0 ? 1 : 2);  // line 3, or line 4 of a list of three
        // The status holds the error number on top of a base, while the report prints the bare
        // number, here 64.
        EXPECT_EQ(Run_Status.i_Error_Code, Runtime_Error_Base + Runtime_Error_MC_File);
        EXPECT_NE(Unit_Stream(Unit::Report).Memory_Text().find("**** Runtime Error No. 64 ****"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(Path("mc3.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("mc4.txt")));
    // A name the folder cannot take.
    Set_Names(1);
    M_vs_EI_Report_List.M_vs_EI_Report_Names(1) = Fit_Text("no_such_folder/mc1.txt", 256);
    Run_Status.i_Error_Code = 0;
    Write_MC_Curve_File(1, 1);
    EXPECT_EQ(Run_Status.i_Error_Code, Runtime_Error_Base + Runtime_Error_MC_File);
}

}  // namespace
}  // namespace torvi
