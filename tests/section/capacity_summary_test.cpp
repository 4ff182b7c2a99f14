// The nominal moment capacity summary that closes a moment-curvature analysis.
#include "section/capacity_summary.hpp"

#include <string>
#include <vector>

#include "section/section_codes.hpp"
#include "section_fixture.hpp"

namespace torvi {
namespace {

// Fills the global section records by hand, has Write_Capacity_Summary turn them into report text,
// and compares that text line by line. SetUp runs the base fixture first and then lays out section
// 2, so a test may overwrite single values before it calls the writer. The report is then split
// into lines, a heading or rule is looked up with Index_Of, and the rows are read at fixed offsets
// from it. An added or dropped line in the writer therefore shifts these offsets, even where the
// numbers stay right.
class Capacity_Summary : public test::Section_Fixture {
protected:
    // Section 2 with one thrust row of four curve points.
    void SetUp() override {
        Section_Fixture::SetUp();
        Run_Status.i_Current_Section = 2;
        Section_Code_Constants.i_Section_Kind = Kind_Round_Shaft;
        Unit_Labels.Lbl_Moment_Long = Fit_Text("in-kips", 8);
        auto& d = Section_Curve_Data;
        const double m[] = {100.0, 200.0, 300.0, 400.0}, ei[] = {1.0e6, 9.0e5, 8.0e5, 7.0e5};
        // The comma joins both assignments into one loop body. Points count from 1 while the
        // arrays count from 0, hence p - 1.
        for (int p = 1; p <= 4; ++p) d.PointMoment(p, 1) = m[p - 1], d.PointStiffness(p, 1) = ei[p - 1];
        Moment_Curvature_Tables.NumCurvPnts(2, 1) = 4;
        Section_Thrust_Data.NumSectionThrusts = 1;
        Section_Thrust_Data.SectionThrust(1) = 100.0;
        d.RowNomMoment(1) = 400.0;
        d.RowCapacityStrain(1) = 0.003;
    }
    static std::vector<std::string> Lines() { return test::Lines_Of(Report()); }
    static std::size_t Index_Of(const std::vector<std::string>& lines, const std::string& line) {
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k] == line) return k;
        // A missing line gives lines.size(), not an error. Callers assert that the index plus
        // their largest offset is below the size, which stops the test before it reads past the
        // end.
        return lines.size();
    }
};

TEST_F(Capacity_Summary, ConcreteSectionWithFactoredCapacities) {
    // 420 lies above the curve's last moment of 400, but its factored values fall back onto the
    // curve. For 0.65: 0.65 x 420 = 273, which is 0.73 of the way from 200 to 300, so EI = 900000
    // - 0.73 x 100000 = 827000.
    Section_Curve_Data.RowNomMoment(1) = 420.0;
    Write_Capacity_Summary();
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[2], std::string(80, '-'));
    EXPECT_EQ(lines[3], "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 2");
    const std::size_t h = Index_Of(lines, " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    ASSERT_LT(h + 3, lines.size());
    EXPECT_EQ(lines[h + 1], "  No.              kips                 in-kips              Strain");
    EXPECT_EQ(lines[h + 3], "   1" + std::string(15, ' ') + "100.000" + std::string(15, ' ') + "420.000" +
                                std::string(11, ' ') + "0.00300000");
    // Mu = f Mn on the curve's moments: 273 and 294 fall in the second
    // segment (EI 827000 and 806000); 315 lies in the last segment, which
    // gives the last point's EI.
    const std::size_t f = Index_Of(lines, " No.    for Moment      in-kips        kips         in-kips      kip-in^2");
    ASSERT_LT(f + 6, lines.size());
    EXPECT_EQ(lines[f + 1], "-----  ------------  ------------  ------------  ------------  ------------");
    auto row = [](const char* factor, const char* thrust, const char* mu, const char* ei) {
        return std::string("   1      ") + factor + "        420.000000  " + thrust + "  " + mu + "  " + ei;
    };
    // The factor applies to the thrust as well: 0.65 x 100 = 65 kips. The unfactored 420 is
    // repeated in each of the three rows.
    EXPECT_EQ(lines[f + 2], row(" 0.65", "   65.000000", "  273.000000", "     827000."));
    EXPECT_EQ(lines[f + 3], "");
    EXPECT_EQ(lines[f + 4], row(" 0.70", "   70.000000", "  294.000000", "     806000."));
    EXPECT_EQ(lines[f + 5], "");
    EXPECT_EQ(lines[f + 6], row(" 0.75", "   75.000000", "  315.000000", "     700000."));
    // Two blank lines after the 0.75 row end the report, so nothing may be written behind the
    // table.
    ASSERT_EQ(lines.size(), f + 9);
    EXPECT_EQ(lines[f + 7], "");
    EXPECT_EQ(lines[f + 8], "");
}

TEST_F(Capacity_Summary, RowOfOnePointTakesItsOwnStiffness) {
    // A row that stopped at its first point has no segment: every factored
    // moment gets that point's stiffness, never one of a later point.
    Moment_Curvature_Tables.NumCurvPnts(2, 1) = 1;
    Write_Capacity_Summary();
    const auto lines = Lines();
    int rows = 0;
    // The prefix picks out the factored rows: the nominal row also starts with load 1 but has 15
    // blanks before its thrust. The last 12 characters are the EI column.
    for (const std::string& l : lines)
        if (l.rfind("   1       0.", 0) == 0) {
            ++rows;
            EXPECT_EQ(l.substr(l.size() - 12), "    1000000.");
        }
    // Without this count the test would pass if no line matched the prefix.
    EXPECT_EQ(rows, 3);
}

TEST_F(Capacity_Summary, SteelPipeInSi) {
    Use_Units(2);
    Section_Code_Constants.i_Section_Kind = Kind_Steel_Pipe;
    Section_Curve_Data.RowNomMoment(1) = 5000.0;
    Write_Capacity_Summary();
    const auto lines = Lines();
    const std::size_t h = Index_Of(lines, " No.              Thrust                   Capacity");
    ASSERT_LT(h + 3, lines.size());
    EXPECT_EQ(lines[h + 1], "                    kN                       kN-m");
    EXPECT_EQ(lines[h + 2], "----         ----------------          ----------------");
    EXPECT_EQ(lines[h + 3], "  1" + std::string(10, ' ') + "  100.0000000000" + std::string(10, ' ') +
                                std::string(11, ' ') + "5000.");
    EXPECT_EQ(lines[h + 5], "Note that the values in the above table are not factored by a strength");
    EXPECT_EQ(Index_Of(lines, " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp."), lines.size());
    // Fixes the length of the closing note, of which only the first line is compared word for
    // word.
    EXPECT_EQ(lines.size(), h + 18);
}

TEST_F(Capacity_Summary, NoRowsAndNoUnitLines) {
    // Headings and notes, no rows; a run without unit system has no unit lines.
    Run_Options.IUNITS = 0;
    Section_Thrust_Data.NumSectionThrusts = 0;
    Write_Capacity_Summary();
    auto lines = Lines();
    const std::size_t rule = Index_Of(lines, "-----  ------------  ------------  ------------  ------------  ------------");
    ASSERT_LT(rule, lines.size());
    // With units the line above the rule names them; here the column heading moves down to take
    // that place.
    EXPECT_EQ(lines[rule - 1], "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom");
    EXPECT_EQ(lines[rule + 1], "");
    EXPECT_EQ(lines[rule + 2], "");
    // The first test ends at rule + 8; without its three rows that makes rule + 5. The blank lines
    // between the factors are thus written even when there is no load.
    EXPECT_EQ(lines.size(), rule + 5);
    const std::size_t h = Index_Of(lines, " ----         ----------------     ------------------     ------------");
    EXPECT_EQ(lines[h + 1], "");

    // Starts the steel case from the fixture's inputs again. SetUp puts back the round shaft and
    // one thrust row, so the kind and the zero count have to be set after it.
    SetUp();
    Run_Options.IUNITS = 0;
    Section_Code_Constants.i_Section_Kind = Kind_Steel_Pipe;
    Section_Thrust_Data.NumSectionThrusts = 0;
    Write_Capacity_Summary();
    lines = Lines();
    const std::size_t p = Index_Of(lines, "----         ----------------          ----------------");
    ASSERT_LT(p, lines.size());
    EXPECT_EQ(lines[p - 1], " No.              Thrust                   Capacity");
    EXPECT_EQ(lines[p + 1], "");
}

}  // namespace
}  // namespace torvi
