// Section values that describe no pile that can be built are refused while
// the file is read, before any analysis: each error names the section, the
// line of the file and the field, and says what is allowed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/input_file_fixture.hpp"
#include "input/value_ranges.hpp"

namespace torvi {
namespace {

// Lines 1 to 11 are the options; SECTIONS is line 12, the count line 13.
// Section 1 (lines 14 to 21) is a steel pipe, section 2 starts on line 22
// with its number: its type is line 23, its length 24, its diameter 26.
std::string Options(bool si) {
    std::string o = test::Required_Options;
    if (si) o.replace(o.find("Units USCS"), 10, "Units SI");
    return "OPTIONS\n" + o + "END OPTIONS\n";
}

std::string File(bool si, const std::string& section_2) {
    const std::string pipe =
        si ? "1\n4\n12\n0\n610\n12.7\n248000\n200000000\n" : "1\n4\n40\n0\n24\n0.5\n36000\n29000000\n";
    return Options(si) + "SECTIONS\n2\n" + pipe + "2\n" + section_2 + "END\n";
}

const std::string Concrete_Options = "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";

// 36 in drilled shaft: f'c 27, aggregate 28, fy 33, Es 34, 8 bundles (35) of
// 2 bars (36) of 1 in (37) and 0.79 sq. in. (38), cover 39, cage offset 40.
const std::string Shaft_US = File(false, "1\n40\n0\n36\n4000\n0.75\n" + Concrete_Options +
                                             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                                             "60000\n29000000\n8\n2\n1.0\n0.79\n3\n0\n");
// The same shaft in SI, 914.4 mm with 12 single bars of 28.65 mm, cover 76.2 mm.
const std::string Shaft_SI = File(true, "1\n15\n0\n914.4\n27579\n19.05\n" + Concrete_Options +
                                            "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                                            "413685\n200000000\n12\n1\n28.65\n645\n76.2\n0\n");
// Cased shaft with a core: casing 36 in, wall 27, Fy 28, E 29; core 12 in
// (30), wall 31, Fy 32, E 33; f'c 34; 8 single bars (42, 43) of 1 in (44),
// cover 46, offset 47. The bars stand on R = (35 - 1)/2 - 3 = 14 in the bore.
const std::string Cased_US = File(false, "3\n40\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n4000\n0.75\n" +
                                             Concrete_Options +
                                             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                                             "60000\n29000000\n8\n1\n1.0\n0.79\n3\n0\n");
// Rectangle 24 in deep and 18 in wide; four bars given one by one on lines 37 to 40.
const std::string Rectangle_US = File(false, "0\n40\n0\n24\n18\n4000\n0.75\n" + Concrete_Options +
                                                 "Rebar Arrangement Not Same As Section Above\n"
                                                 "Rebar in noncircular pattern\n60000\n29000000\n4\n"
                                                 "1 8 1.0 0.79 6 9\n2 8 1.0 0.79 -6 9\n3 8 1.0 0.79 6 -9\n"
                                                 "4 8 1.0 0.79 -6 -9\n");
// Round prestressed pile of 600 mm with a 300 mm void (27): 12 strands (35)
// of 1/2 in, PCI 270, force 1000 kN (36), loss 37, cover 50 mm (38), on a circle.
const std::string Voided_SI = File(true, "6\n12\n0\n600\n300\n41368\n19\n" + Concrete_Options +
                                             "Autoposition strands\n1\n3\n12\n1000\n0.2\n50\n0\n");
// Square prestressed pile of 18 in, chamfer 1 in (27): four strands of
// 0.153 sq. in. given on lines 37 to 40; force 100,000 lbs (35), loss 36.
// They carry 4 x 0.153 x 270,000 = 165,240 lbs.
const std::string Square_US = File(false, "7\n40\n0\n18\n1\n6000\n0.75\n" + Concrete_Options +
                                              "Manually-positioned strands\n1\n4\n100000\n0.15\n"
                                              "1 3 6 6\n2 3 -6 6\n3 3 -6 -6\n4 3 6 -6\n");
// Square prestressed pile of 250 mm, no chamfer: eight autopositioned
// strands (35) of 1/2 in on a square, cover 50 mm (38), layout line 39.
const std::string Square_SI = File(true, "7\n12\n0\n250\n0\n41368\n19\n" + Concrete_Options +
                                             "Autoposition strands\n1\n3\n8\n1000\n0.2\n50\n1\n");

// Elastic-plastic round section: shear capacities 25 and 26, E 28, plastic
// moments 29 and 30, widths 31 and 32, areas 33 and 34, moments of inertia 35 and 36.
const std::string Elastic_Plastic_US =
    File(false, "12\n40\n0\n0\n2\n3600000\n1e7\n1e7\n24\n24\n452\n452\n16286\n16286\n");

// Moment-EI curves: the thrust of curve 1 on line 28, the moments and
// stiffnesses of its three points on lines 30 to 35.
const std::string User_Curves_US =
    File(false, "13\n40\n0\n36\n1\n0\n3\n1e6\n1.5e11\n1e7\n1.2e11\n3e7\n0.8e11\n");

// Replaces whole lines (numbered from 1) of the file.
std::string With(const std::string& file, const std::vector<std::pair<int, std::string>>& lines) {
    std::vector<std::string> all = test::Lines_Of(file);
    for (const auto& [n, text] : lines) all.at(static_cast<std::size_t>(n - 1)) = text;
    std::string out;
    for (const auto& l : all) out += l + "\n";
    return out;
}

class Section_Values_Refused : public test::Input_File_Test {};

TEST_F(Section_Values_Refused, EveryBaseFileReads) {
    for (const std::string* f : {&Shaft_US, &Shaft_SI, &Cased_US, &Rectangle_US, &Voided_SI, &Square_US, &Square_SI,
                                 &Elastic_Plastic_US, &User_Curves_US}) {
        Reset_All_Records();
        EXPECT_EQ(Read(*f), 0) << Report();
        EXPECT_EQ(Pile_Section_Map.i_Number_of_Sections, 2);
    }
}

TEST_F(Section_Values_Refused, EachErrorNamesTheSectionTheLineAndTheRange) {
    struct Case {
        const char* name;
        const std::string* file;
        std::vector<std::pair<int, std::string>> lines;
        int code;
        std::string line;  // how the block names the line
        std::string says;  // what else it says: the field, the range
    };
    const Case cases[] = {
        // Concrete and bars.
        {"f'c of zero", &Shaft_US, {{27, "0"}}, 140, "(line 27)", "It must lie between 100 and 40000 psi."},
        {"f'c in ksi", &Shaft_US, {{27, "4"}}, 140, "(line 27)", "concrete compressive strength"},
        {"negative aggregate", &Shaft_US, {{28, "-1"}}, 140, "(line 28)", "It must be 0 or between 0.01 and 10 in."},
        {"negative fy", &Shaft_US, {{33, "-60000"}}, 140, "(line 33)", "It must lie between 1000 and 500000 psi."},
        {"Es of zero", &Shaft_US, {{34, "0"}}, 140, "(line 34)", "elastic modulus of the bars"},
        {"bar diameter of zero", &Shaft_US, {{37, "0"}}, 140, "(line 37)", "It must lie between 0.01 and 20 in."},
        {"negative bar area", &Shaft_US, {{38, "-0.79"}}, 140, "(line 38)", "bar area"},
        {"SI fy negative", &Shaft_SI, {{33, "-413685"}}, 140, "(line 33)",
         "It must lie between 6894.76 and 3.44737E+06 kPa."},
        // Bundles: each factor is checked before they are multiplied.
        {"no bundles", &Shaft_US, {{35, "0"}}, 242, "(line 35)", "has 0 bundles"},
        {"bundle count product overflowing",
         &Shaft_US,
         {{35, "-65536"}, {36, "65536"}},
         242,
         "(line 35)",
         "has -65536 bundles"},
        {"bundle count of -2^31", &Shaft_US, {{35, "-2147483648"}}, 242, "(line 35)", "bundles"},
        {"four bars to a bundle", &Shaft_US, {{36, "4"}}, 243, "(line 36)", "has 4 bars per bundle"},
        {"more bars than the record holds", &Shaft_US, {{35, "101"}, {36, "3"}}, 192, "(line 36)", "303 bars"},
        // Where the bars stand.
        {"bar wider than the shaft", &Shaft_US, {{26, "12"}, {37, "15"}}, 239, "(line 37)", "pile diameter 12 (line 26)"},
        {"cover of zero", &Shaft_US, {{39, "0"}}, 241, "(line 39)", "The cover of Section 2"},
        {"cover beyond the radius", &Shaft_US, {{39, "20"}}, 244, "(line 39)", "the pile diameter 36 (line 26)"},
        {"cage offset beyond the cover", &Shaft_US, {{40, "4"}}, 140, "(line 40)", "It must lie between -3 and 3 in."},
        {"SI cage offset out of the shaft", &Shaft_SI, {{40, "1000"}}, 140, "(line 40)",
         "It must lie between -76.2 and 76.2 mm."},
        {"negative cage offset", &Shaft_SI, {{40, "-80"}}, 140, "(line 40)", "more than the cover 76.2 (line 39)"},
        {"bar outside the rectangle", &Rectangle_US, {{37, "1 8 1.0 0.79 8.6 9"}}, 140, "(line 37)",
         "Bar 1 of Section 2 in the section SECTIONS (line 37) reaches outside the section:\n"
         "          its centre is at (8.6, 9) in, its diameter 1 in.\n"
         "          Its centre must lie within 8.5 in across the width and 11.5 in across the depth.\n"},
        {"bar of no area", &Rectangle_US, {{38, "2 8 1.0 0 -6 9"}}, 140, "(line 38)", "area of bar 2"},
        {"bars in the wall of the steel core", &Cased_US, {{46, "11.8"}}, 140, "lines 42 to 47",
         "Its centre must lie at least 6.5 in from the centre of the section."},
        {"bar circle beyond the bore of the casing", &Cased_US, {{46, "17.2"}}, 244, "(line 46)",
         "the bore of the casing of Section 2"},
        // Casings and cores.
        {"casing wall of zero", &Cased_US, {{27, "0"}}, 140, "(line 27)", "casing wall thickness"},
        {"casing Fy negative", &Cased_US, {{28, "-36000"}}, 140, "(line 28)", "casing yield stress"},
        {"casing E of zero", &Cased_US, {{29, "0"}}, 140, "(line 29)", "casing elastic modulus"},
        {"core wall of zero", &Cased_US, {{31, "0"}}, 140, "(line 31)", "core wall thickness"},
        {"core Fy of zero", &Cased_US, {{32, "0"}}, 140, "(line 32)", "core yield stress"},
        {"core E negative", &Cased_US, {{33, "-1"}}, 140, "(line 33)", "core elastic modulus"},
        // Sizes.
        {"diameter of 1e308", &Shaft_US, {{26, "1e308"}}, 140, "(line 26)", "It must lie between 0.1 and 600 in."},
        {"SI diameter of 1e308", &Shaft_SI, {{26, "1e308"}}, 140, "(line 26)",
         "It must lie between 2.54 and 15240 mm."},
        {"length of 1e-300", &Shaft_SI, {{24, "1e-300"}}, 140, "(line 24)", "It must lie between 0.03048 and 304.8 m."},
        {"US length of 1e-300", &Shaft_US, {{24, "1e-300"}}, 140, "(line 24)",
         "It must lie between 0.1 and 1000 ft."},
        {"bar of 1e308", &Shaft_US, {{37, "1e308"}}, 140, "(line 37)", "bar diameter"},
        {"f'c of 1e300", &Shaft_US, {{27, "1e300"}}, 140, "(line 27)", "It must lie between 100 and 40000 psi."},
        {"shear capacity of 1e308", &Shaft_US, {{25, "1e308"}}, 140, "(line 25)", "It must lie at or below 1E+10 lbs."},
        {"elastic shear capacity at the bottom", &Elastic_Plastic_US, {{26, "1e11"}}, 140, "(line 26)",
         "shear capacity at the bottom"},
        {"elastic E of 1e308", &Elastic_Plastic_US, {{28, "1e308"}}, 140, "(line 28)",
         "It must lie between 100000 and 1E+09 psi."},
        {"plastic moment of zero", &Elastic_Plastic_US, {{29, "0"}}, 140, "(line 29)", "plastic moment at the top"},
        {"negative elastic area", &Elastic_Plastic_US, {{33, "-5"}}, 140, "(line 33)",
         "It must lie between 0.0001 and 1E+06 sq. in.\n"},
        {"user curve stiffness of 1e308", &User_Curves_US, {{31, "1e308"}}, 140, "(line 31)",
         "It must lie between 1 and 1E+17 lb-in^2."},
        {"negative user curve moment", &User_Curves_US, {{32, "-1e7"}}, 140, "(line 32)", "moment at point 2"},
        {"user curve thrust of 1e308", &User_Curves_US, {{28, "1e308"}}, 140, "(line 28)",
         "axial thrust of user curve 1"},
        {"elastic inertia of 1e300", &Elastic_Plastic_US, {{36, "1e300"}}, 140, "(line 36)",
         "moment of inertia at the bottom"},
        // Voids and strands.
        {"void of zero", &Voided_SI, {{27, "0"}}, 140, "(line 27)", "void diameter"},
        {"void as wide as the pile", &Voided_SI, {{27, "600"}}, 140, "(line 27)", "not less than the diameter 600"},
        {"strands in the void", &Voided_SI, {{38, "150"}}, 140, "lines 38 to 39",
         "reaches into the void:\n          its centre is at (143.65, 0) mm, its diameter 12.7 mm.\n"
         "          Its centre must lie at least 156.35 mm from the centre of the section."},
        {"no strands", &Voided_SI, {{35, "0"}}, 242, "(line 35)", "Number of strands is less than one."},
        {"prestress of 1e9 kN", &Voided_SI, {{36, "1e9"}}, 140, "(line 36)", "It must lie between 0 and 22"},
        {"negative prestress", &Voided_SI, {{36, "-10"}}, 140, "(line 36)", "prestressing force"},
        {"loss above one", &Voided_SI, {{37, "1.5"}}, 140, "(line 37)", "It must lie between 0 and 1."},
        {"negative loss", &Square_US, {{36, "-0.1"}}, 140, "(line 36)", "fraction of loss of prestress"},
        {"prestress above the strands' strength", &Square_US, {{35, "165300"}}, 140, "(line 35)",
         "It must lie between 0 and 165240 lbs."},
        {"strand in a chamfer", &Square_US, {{37, "1 3 8.4 8.4"}}, 140, "(line 37)",
         "within 8.75 in of both centre lines, and its distances to them may add up to 16.6464 in at most."},
        {"strand beyond a face", &Square_US, {{38, "2 3 -9 0"}}, 140, "(line 38)", "Strand 2 of Section 2"},
        {"negative chamfer", &Square_US, {{27, "-1"}}, 140, "(line 27)", "corner chamfer"},
        // Values in range that cannot stand together. A 1 in bar holds at most
        // pi/4 = 0.785398 sq. in., 5 per cent more for rounded tables.
        {"bar area beyond its circle", &Shaft_US, {{38, "0.83"}}, 140, "(line 38)",
         "the full circle of its diameter 1 in holds, 0.785398 sq. in."},
        {"bar area beyond its circle, bars given one by one", &Rectangle_US, {{39, "3 8 1.0 1.0 6 -9"}}, 140,
         "(line 39)", "area of bar 3 of Section 2"},
        // 300 bars of 32000 sq. mm, 9.6 sq. m, in a 914.4 mm shaft of
        // pi 914.4^2 / 4 = 656693 sq. mm.
        {"more steel than section", &Shaft_SI, {{35, "300"}, {37, "200"}, {38, "32000"}, {39, "50"}}, 140,
         "lines 35 to 40", "have a total area of 9.6E+06 sq. mm,\n          not less than the gross area of the "
                           "section, 656693 sq. mm."},
        {"two bars at one point", &Rectangle_US, {{38, "2 8 1.0 0.79 6 9"}}, 140, "lines 37 to 40",
         "Bars 1 and 2 of Section 2 in the section SECTIONS (lines 37 to 40) overlap:\n"
         "          their centres, at (6, 9) and (6, 9) in, lie 0 in apart,\n"
         "          less than the sum of their radii, 1 in."},
        {"overlapping bars", &Rectangle_US, {{38, "2 8 1.0 0.79 5.5 9"}}, 140, "lines 37 to 40", "lie 0.5 in apart"},
        // 60 bundles of two 1 in bars on a circle of radius 14.5 in: the
        // bundles are 1.52 in apart, centre to centre, along the circle.
        {"bundles overlapping", &Shaft_US, {{35, "60"}}, 140, "lines 35 to 40", "overlap:"},
        {"150 strands in a 250 mm square", &Square_SI, {{35, "150"}}, 140, "lines 35 to 39",
         "Strands 1 and 2 of Section 2"},
        // A cover that shrinks the layout until its bars overlap is named as
        // the fault, with the largest cover that parts them: 12 bars of
        // 28.65 mm stand apart on a circle of radius 28.65 / (2 sin 15 deg) =
        // 55.348 mm, a cover of (914.4 - 28.65) / 2 - 55.348 = 387.53 mm.
        {"a cover that leaves the bars' circle too small", &Shaft_SI, {{39, "400"}}, 140, "(line 39)",
         "Problem:  The cover of Section 2 in the section SECTIONS is 400 mm (line 39): it leaves no room\n"
         "          for the circle of its 12 bars of 28.65 mm (line 37) in a section 914.4 mm across (line 26).\n"
         "          Their centres lie on a circle 85.75 mm across, where bars 1 and 2 overlap.\n"
         "          The bars stand apart under a cover of at most 387.5 mm, measured to their surface.\n"
         "Solution: Correct the cover, or give fewer or smaller bars.\n"},
        // Eight strands of 12.7 mm (size index on line 34) on a square, three
        // to a face: the strands of a face stand a half side apart, which is
        // 12.7 mm under a cover of (250 - 12.7) / 2 - 12.7 = 105.95 mm.
        {"a strand cover that leaves the square too small", &Square_SI, {{38, "110"}}, 140, "(line 38)",
         "for the square of its 8 strands of 12.7 mm (line 34) in a section 250 mm across (line 26).\n"
         "          Their centres lie on a square 17.3 mm across, where strands 1 and 2 overlap.\n"
         "          The strands stand apart under a strand cover of at most 105.9 mm, measured to their surface.\n"
         "Solution: Correct the strand cover, or give fewer or smaller strands.\n"},
        // I of a round section of 24 in and 452 sq. in. is at most 452 x 12^2 = 65088 in^4.
        {"inertia beyond the area's at the top", &Elastic_Plastic_US, {{35, "65089"}}, 140, "(line 35)",
         "The moment of inertia of Section 2 in the section SECTIONS at the top is 65089 (line 35),\n"
         "          more than its area 452 (line 33) can give at its outer fibre 12 from the centre (line 31):\n"
         "          it must not exceed A (D/2)^2 = 65088."},
        {"inertia beyond the area's at the bottom", &Elastic_Plastic_US, {{36, "70000"}}, 140, "(line 36)",
         "at the bottom is 70000 (line 36)"},
        // A value just beyond a limit is shown with the figures that put it there.
        {"Es just above its limit", &Shaft_US, {{34, "1000000001"}}, 140, "(line 34)",
         "is 1000000001 (line 34).\n          It must lie between 100000 and 1E+09 psi."},
        {"SI fy just above its limit", &Shaft_SI, {{33, "3447370.04"}}, 140, "(line 33)",
         "is 3447370.04 (line 33).\n          It must lie between 6894.76 and 3.44737E+06 kPa."},
        {"SI f'c just below its limit", &Shaft_SI, {{27, "689.4759"}}, 140, "(line 27)",
         "is 689.4759 (line 27).\n          It must lie between 689.476 and 275790 kPa."},
        // 280,000 kPa is 40,611 psi: refused in SI as in US.
        {"SI f'c of 280000 kPa", &Shaft_SI, {{27, "280000"}}, 140, "(line 27)", "It must lie between 689.476 and 275790 kPa."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        EXPECT_EQ(Read(With(*c.file, c.lines)), c.code);
        const std::string report = Report();
        EXPECT_TRUE(Has(report, "Section 2 in the section SECTIONS")) << report;
        EXPECT_TRUE(Has(report, c.line)) << report;
        EXPECT_TRUE(Has(report, c.says)) << report;
        // Refused while reading: the section is not added to the pile (a
        // section of user curves is added before its curves are read).
        const double first = c.file == &Shaft_SI || c.file == &Voided_SI || c.file == &Square_SI ? 12.0 : 40.0;
        EXPECT_DOUBLE_EQ(Pile_Geometry_Data.PileLength, c.file == &User_Curves_US ? 80.0 : first);
    }
}

TEST_F(Section_Values_Refused, ValuesAtTheEdgesOfTheirRangesRead) {
    struct Case {
        const char* name;
        const std::string* file;
        std::vector<std::pair<int, std::string>> lines;
    };
    const Case cases[] = {
        {"cage offset of the whole cover", &Shaft_US, {{40, "-3"}}},
        {"no aggregate size", &Shaft_US, {{28, "0"}}},
        {"the finest aggregate", &Shaft_SI, {{28, "0.254"}}},
        {"the largest shaft of the strongest materials",
         &Shaft_US,
         {{26, "600"}, {27, "40000"}, {33, "500000"}, {34, "1e9"}}},
        {"bars touching the rectangle's faces", &Rectangle_US, {{37, "1 8 1.0 0.79 8.5 11.5"}}},
        {"a loss of all the prestress", &Voided_SI, {{37, "1"}}},
        {"the whole strength of the strands", &Square_US, {{35, "165240"}}},
        {"no chamfer", &Square_US, {{27, "0"}}},
        {"a bar area rounding its circle up", &Shaft_US, {{38, "0.82"}}},
        {"bars touching", &Rectangle_US, {{38, "2 8 1.0 0.79 5 9"}}},
        {"the whole area at the outer fibre", &Elastic_Plastic_US, {{35, "65088"}, {36, "65088"}}},
        {"the SI shaft of the strongest materials",
         &Shaft_SI,
         {{26, "15240"}, {27, "275790"}, {33, "3447370"}, {34, "6.89475e9"}}},
        {"a bar in a filled core",
         &Cased_US,
         {{39, "Rebar in noncircular pattern"}, {42, "1"}, {43, "1 8 1.0 0.79 0 0"}, {44, "END"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        std::string text = With(*c.file, c.lines);
        text = text.substr(0, text.find("\nEND\n") + 5);
        EXPECT_EQ(Read(text), 0) << Report();
    }
}

// The US customary end of a range is the limit; the SI end is that limit
// converted with the defined factors and rounded inward to six figures, so
// that no SI value is accepted whose US equivalent would be refused.
TEST(Value_Ranges, SIEndsAreTheUSEndsConvertedAndRoundedInward) {
    const double lbf_kn = 4.4482216152605e-3, in_m = 0.0254;
    const double psi_kpa = lbf_kn / (in_m * in_m);
    auto inward = [](double x, bool up) {
        if (x == 0.0 || std::isinf(x)) return x;
        const double scale = std::pow(10.0, std::floor(std::log10(std::abs(x))) - 5);
        double q = x / scale;
        if (std::abs(q - std::round(q)) < 1e-6) q = std::round(q);
        return (up ? std::ceil(q) : std::floor(q)) * scale;
    };
    // The factor of every pair of units the ranges are given in, from the
    // definitions of the inch, the foot and the pound-force; a range in a new
    // pair of units finds none and fails.
    const struct {
        std::string_view us, si;
        double factor;
    } factors[] = {
        {"ft", "m", 0.3048},
        {"in", "mm", 25.4},
        {"in", "m", in_m},
        {"sq. in.", "sq. mm", 645.16},
        {"in^4", "mm^4", 25.4 * 25.4 * 25.4 * 25.4},
        {"psi", "kPa", psi_kpa},
        {"psf", "kPa", psi_kpa / 144.0},
        {"lbs", "kN", lbf_kn},
        {"in-lb", "kN-m", lbf_kn * in_m},
        {"in-lbs", "kN-m", lbf_kn * in_m},
        {"in-lbs/rad", "kN-m/rad", lbf_kn * in_m},
        {"lb-in^2", "kN-m^2", lbf_kn * in_m * in_m},
        {"rad/in", "rad/m", 1.0 / in_m},
        {"lb/in", "kN/m", lbf_kn / in_m},
        {"radians", "radians", 1.0},
        {"pcf", "kN/m^3", lbf_kn / (0.3048 * 0.3048 * 0.3048)},
        {"pci", "kN/m^3", lbf_kn / (in_m * in_m * in_m)},
        {"", "", 1.0},
        {"%", "%", 1.0},
    };
    // Every range of the code's table, which holds every range the reader
    // checks against (see the input reference test).
    for (const auto& [name, range] : ranges::All) {
        const Value_Range& r = *range;
        SCOPED_TRACE(name);
        double factor = 0.0;
        for (const auto& f : factors)
            if (f.us == r.us_unit && f.si == r.si_unit) factor = f.factor;
        ASSERT_GT(factor, 0.0) << "no factor from " << r.us_unit << " to " << r.si_unit;
        if (std::isinf(r.us_low))
            EXPECT_EQ(r.si_low, r.us_low);
        else
            EXPECT_NEAR(r.si_low, inward(r.us_low * factor, true), 1e-12 * std::abs(r.si_low));
        EXPECT_NEAR(r.si_high, inward(r.us_high * factor, false), 1e-12 * std::abs(r.si_high));
        EXPECT_GE(r.si_low, r.us_low * factor - 1e-12 * std::abs(r.us_low * factor));
        EXPECT_LE(r.si_high, r.us_high * factor + 1e-12 * std::abs(r.us_high * factor));
    }
}

}  // namespace
}  // namespace torvi
