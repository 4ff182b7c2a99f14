// The table of the bars of a drilled shaft as the section analysis uses them.
#include "section/rebar_report.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "section_fixture.hpp"

namespace torvi {
namespace {

// Counts the calls made to the brute-force search. SetUp puts it back to zero so that a test can
// prove the report never asked for a spacing.
int spacing_calls = 0;

// Stand-in for the bar layout's spacing search: the smallest clear spacing
// above 1e-4 over all pairs, by brute force.
void Min_Spacing_By_Hand(double& s, int32_t& bar_i, int32_t& bar_j) {
    // Bars are numbered from 1, and j starts above i, so a pair is looked at once and is reported
    // with the lower number first.
    ++spacing_calls;
    const auto& o = Section_Outline_Data;
    // Starting value larger than a real spacing. If no pair qualifies, s keeps it and bar_i and
    // bar_j are left as the caller set them.
    s = 1e300;
    for (int32_t i = 1; i <= o.NumBars; ++i)
        for (int32_t j = i + 1; j <= o.NumBars; ++j) {
            const double c = std::hypot(o.SectionBarX(i) - o.SectionBarX(j), o.SectionBarY(i) - o.SectionBarY(j)) -
                             0.5 * (o.SectionBarDiameter(i) + o.SectionBarDiameter(j));
            // Touching or overlapping bars have c at or below 1e-4 and are passed over. The strict
            // comparison with s keeps the first pair found when two are equally near.
            if (c > 1e-4 && c < s) s = c, bar_i = i, bar_j = j;
        }
}

class Rebar_Report : public test::Section_Fixture {
protected:
    void SetUp() override {
        Section_Fixture::SetUp();
        spacing_calls = 0;
    }
    // Fills the outline record from zero-based vectors into its 1-based arrays; y must be at least
    // as long as x. The area is multiplied by the bar number, so a printed area shows both which
    // bar and which record it was read from.
    static void Set_Bars(const std::vector<double>& x, const std::vector<double>& y, double diameter, double area) {
        auto& o = Section_Outline_Data;
        o.NumBars = static_cast<int32_t>(x.size());
        for (std::size_t k = 0; k < x.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            o.SectionBarX(i) = x[k], o.SectionBarY(i) = y[k];
            o.SectionBarDiameter(i) = diameter, o.SectionBarArea(i) = area * i;
        }
    }
};

TEST_F(Rebar_Report, BarCircleInUsUnits) {
    // Four bars on a 10 in radius: neighbours 10 sqrt(2) apart, less one bar
    // diameter; bars 3 and 4 sit a hair nearer each other, and within 1e-5 of
    // an axis a coordinate prints as a plain zero.
    Set_Bars({10.0, 5e-6, -10.0, 0.0}, {0.0, 10.0, -9.9e-6, -10.0}, 1.0, 0.5);
    auto& m = Section_Material_Data;
    // With the circle flag set, the closing note credits the program with the positions and the
    // area column shows BarAreaInput: 0.79 in all four rows, although the outline holds 0.5, 1.0,
    // 1.5 and 2.0.
    m.b_RebarInCircle = True_Value;
    m.BarAreaInput = 0.79;
    // A nonzero aggregate size brings in the ratio line: 13.142 / 0.75 = 17.52.
    m.MaxAggregateSize = 0.75;
    Write_Rebar_Positions(Min_Spacing_By_Hand);
    EXPECT_EQ(test::Lines_Of(Report()),
              test::Trim_Each_Line({
                  "Reinforcing Bar Dimensions and Positions Used in Computations:",
                  "",
                  "     Bar          Bar Diam.      Bar Area          X              Y     ",
                  "    Number         inches         sq. in.        inches         inches  ",
                  "  ----------     ----------     ----------     ----------     ----------",
                  "      1            1.000000       0.790000      10.000000        0.00000",
                  "      2            1.000000       0.790000        0.00000      10.000000",
                  "      3            1.000000       0.790000     -10.000000        0.00000",
                  "      4            1.000000       0.790000        0.00000     -10.000000",
                  "",
                  "",
                  "NOTE: The positions of the above rebars were computed by Torvi",
                  "",
                  "Minimum spacing between any two bars not equal to zero = 13.142 inches",
                  "between bars 3 and 4.",
                  "",
                  "Ratio of bar spacing to maximum aggregate size = 17.52",
                  "",
              }));
}

TEST_F(Rebar_Report, UserBarsInSiUnits) {
    // Bars of 25.4 mm with centres 50.8 mm apart leave 25.4 mm between them.
    Use_Units(2);
    // Bar 3 stands 0.3 m above bar 2, far enough to leave bars 1 and 2 as the nearest pair. The
    // areas become 0.0005, 0.0010 and 0.0015, and without the circle flag these are the ones
    // printed, hence 0.0010000 for bar 2.
    Set_Bars({-0.0254, 0.0254, 0.0254}, {0.0, 0.0, 0.3}, 0.0254, 0.0005);
    // Zero means no aggregate size was given, so the ratio line must be left out; the last two
    // checks confirm that the report stops after the spacing.
    Section_Material_Data.MaxAggregateSize = 0.0;
    Write_Rebar_Positions(Min_Spacing_By_Hand);
    const std::string r = Report();
    // Coordinates are printed in metres but the spacing in millimetres, so 0.0254 m appears as
    // 25.40. The fragments are searched for separately, which leaves their order unchecked.
    for (const char* fragment : {
             "    Number         meters         sq. m.         meters         meters\n",
             "      2            0.025400      0.0010000       0.025400        0.00000\n",
             "\n\nNOTE: The positions of the above rebars were input by the user\n\n",
             "Minimum spacing between any two bars not equal to zero =  25.40 millimeters\n"
             "between bars 1 and 2.\n\n",
         })
        EXPECT_NE(r.find(fragment), std::string::npos) << fragment << r;
    EXPECT_EQ(r.find("Ratio"), std::string::npos);
    EXPECT_TRUE(r.ends_with("between bars 1 and 2.\n\n"));
}

TEST_F(Rebar_Report, OneBarOrNone) {
    // No bars have been set at this point, and the whole report, heading included, must stay
    // empty.
    Write_Rebar_Positions(Min_Spacing_By_Hand);
    EXPECT_EQ(Report(), "");
    Set_Bars({0.0}, {0.0}, 1.0, 0.79);
    Section_Material_Data.MaxAggregateSize = 0.75;
    Write_Rebar_Positions(Min_Spacing_By_Hand);
    // Checked after both calls, so it covers no bars as well as one bar: a spacing needs a pair.
    EXPECT_EQ(spacing_calls, 0);
    const std::string r = Report();
    // One bar still gets its table row and the note, but nothing after them, even though an
    // aggregate size is set.
    EXPECT_TRUE(r.ends_with("      1            1.000000       0.790000        0.00000        0.00000\n\n\n"
                            "NOTE: The positions of the above rebars were input by the user\n\n"))
        << r;
}

}  // namespace
}  // namespace torvi
