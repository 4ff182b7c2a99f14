// Whole runs of one layered problem, given in US customary and in SI units:
// the layering chapter echoes every layer's input values as given, and the
// two reports show the same values once converted with the published factors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;

// Exact by definition (ft, in) or from the pound-force and the foot.
constexpr double M_Per_Ft = 0.3048;
// One psi is 144 psf, so this is KPa_Per_Psi / 144.
constexpr double KPa_Per_Psf = 0.0478802589803;
constexpr double KPa_Per_Psi = 6.89475729317831;
// KPa_Per_Psf / M_Per_Ft, since a pcf is one psf per foot of depth.
constexpr double KN_M3_Per_Pcf = 0.157087463844;
// 1728 times KN_M3_Per_Pcf, as a cubic foot holds 12 x 12 x 12 cubic inches.
constexpr double KN_M3_Per_Pci = 271.447137523;

// One parsed line of the chapter; unit stays empty for a value without a dimension.
struct Echoed {
    std::string label;
    double value;
    std::string unit;
};

// The labelled lines of the layering chapter, in their order.
std::vector<Echoed> Layer_Lines(const std::string& report) {
    // The chapter runs from its own title to the title of the next one. If either is absent the
    // list stays empty, which the tests must catch by its size.
    const std::size_t from = report.find("Soil and Rock Layering Information");
    const std::size_t to = report.find("Summary of Input Soil Properties");
    std::vector<Echoed> lines;
    if (from == std::string::npos || to == std::string::npos) return lines;
    for (const auto& line : Lines_Of(report.substr(from, to - from))) {
        // The layout is by fixed columns, counted from 0: label in 0 to 54, "= " at 55, a value 12
        // wide at 57, a blank at 69, the unit from 70. A shorter line, or one with its "= "
        // elsewhere, is prose or a heading and is passed over.
        if (line.size() < 69 || line.compare(55, 2, "= ") != 0) continue;
        std::string label = line.substr(0, 55);
        label = label.substr(label.find_first_not_of(' '));
        label = label.substr(0, label.find_last_not_of(' ') + 1);
        lines.push_back({label, std::stod(line.substr(57, 12)), line.size() > 70 ? line.substr(70) : ""});
    }
    return lines;
}

// Five layers down a 100 ft pipe pile: property lines of the top and the
// bottom of each layer, in the reader's order for the model.
struct Layer_Input {
    // Chooses the meaning of the property values, both in SI_Factors and in the switch of the
    // first test.
    int code;
    double top, bottom;  // ft
    std::vector<double> line_top, line_bottom;
};
// Each layer starts where the one above ends, and the last ends at the pile's 100 ft. Top and
// bottom values mostly differ, so that an echo with the two swapped would show.
const std::vector<Layer_Input> Layers_US = {
    {2, 0, 10, {110, 1000, 0.005, 500}, {112, 1200, 0.006, 600}},
    {6, 10, 30, {60, 32, 90}, {62, 34, 100}},
    {11, 30, 50, {65, 400, 28, 0.008, 200}, {66, 450, 30, 0.009, 250}},
    {8, 50, 70, {70, 500, 50000, 50, 0.0005}, {71, 600, 60000, 60, 0.0004}},
    {16, 70, 100, {80, 5000, 35, 0.25, 60, 1000000, 0}, {81, 5500, 35, 0.3, 60, 1200000, 0}},
};

// The unit of each value of a property line, as factors to SI.
std::vector<double> SI_Factors(int code) {
    // The list returned must have as many factors as the layer's property lines have values, in
    // the same order, because Input indexes it by position. A 1 marks a value that is the same in
    // both systems.
    const double g = KN_M3_Per_Pcf, s = KPa_Per_Psf, p = KPa_Per_Psi, k = KN_M3_Per_Pci;
    switch (code) {
        case 2: return {g, s, 1, k};
        case 6: return {g, 1, k};
        case 11: return {g, s, 1, 1, k};
        case 8: return {g, p, p, 1, 1};
        default: return {g, p, 1, 1, 1, p, p};  // massive rock: qu, type, nu, GSI, Ei, Erm
    }
}

// Twelve significant digits keep the rounding of converted input far below the tolerances of the
// comparisons: 1000 psf is written as 47.8802589803.
std::string Number(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.12g", x);
    return text;
}

// Only the layers are converted exactly. The pile's stiffness is rounded, and the deflection limit
// and head load are not equivalent in the two systems, so the runs can be compared by their echoed
// input but not by their computed response.
std::string Input(bool si) {
    std::string s = "TORVIP8\nTITLE\nLayered\n\n\n\n\nOPTIONS\n";
    s += si ? "Units SI\n" : "Units USCS\n";
    s += "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n" + std::string(si ? "2.5" : "100") +
         "\nConvergenceTolerance\n1E-5\nEND OPTIONS\nSECTIONS\n1\n1\n4\n";
    s += si ? "30.48\n0\n609.6\n12.7\n248211\n199948000\n" : "100\n0\n24\n0.5\n36000\n29000000\n";
    s += "SOIL LAYERS\n" + std::to_string(Layers_US.size()) + "\n";
    const double m = si ? M_Per_Ft : 1.0;
    for (const auto& l : Layers_US) {
        s += std::to_string(l.code) + " " + Number(l.top * m) + " " + Number(l.bottom * m) + "\n";
        const auto f = SI_Factors(l.code);
        for (const auto* values : {&l.line_top, &l.line_bottom}) {
            for (std::size_t i = 0; i < values->size(); ++i)
                s += (i ? " " : "") + Number((*values)[i] * (si ? f[i] : 1.0));
            s += "\n";
        }
    }
    s += si ? "LOADING\n1\n1 1 100 0 0 1\n" : "LOADING\n1\n1 1 20000 0 0 1\n";
    return s + "END\n";
}

class Soil_Echo_Run : public test::Work_Folder_Test {
protected:
    std::string Run(bool si) {
        Write_Standard_Run(Input(si));
        const int code = LGO(8008, 1);
        // A code from -999 to 0 is accepted and a positive one fails, with the message file shown
        // as the reason. These are EXPECT checks because gtest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_GE(code, -999) << Read_File(Path("msg.txt"));
        EXPECT_LE(code, 0) << Read_File(Path("msg.txt"));
        return Read_File(Path("out.txt"));
    }
};

// The US report shows each input value at its place, with its unit.
TEST_F(Soil_Echo_Run, EveryLayerValueIsEchoedAsGiven) {
    const auto lines = Layer_Lines(Run(false));
    std::vector<Echoed> expected;
    auto pair = [&](const std::string& label, double t, double b, const std::string& unit) {
        expected.push_back({label + " at top of layer", t, unit});
        expected.push_back({label + " at bottom of layer", b, unit});
    };
    for (const auto& l : Layers_US) {
        const auto &T = l.line_top, &B = l.line_bottom;
        // pair would give "to at top of layer" here, so the two entries just added get their
        // labels rewritten; this has to come before the next call of pair.
        pair("Distance from top of pile to", l.top, l.bottom, "ft");
        expected[expected.size() - 2].label = "Distance from top of pile to top of layer";
        expected[expected.size() - 1].label = "Distance from top of pile to bottom of layer";
        pair("Effective unit weight", T[0], B[0], "pcf");
        switch (l.code) {
            case 2:
                pair("Undrained cohesion", T[1], B[1], "psf");
                pair("Epsilon-50", T[2], B[2], "");
                pair("Subgrade k", T[3], B[3], "pci");
                break;
            case 6:
                pair("Friction angle", T[1], B[1], "deg.");
                pair("Subgrade k", T[2], B[2], "pci");
                break;
            case 11:
                pair("Undrained cohesion", T[1], B[1], "psf");
                pair("Friction angle", T[2], B[2], "deg.");
                pair("Epsilon-50", T[3], B[3], "");
                pair("Subgrade k", T[4], B[4], "pci");
                break;
            case 8:
                pair("Uniaxial compressive strength", T[1], B[1], "psi");
                pair("Initial modulus of rock", T[2], B[2], "psi");
                pair("RQD of rock", T[3], B[3], "%");
                pair("k rm of rock", T[4], B[4], "");
                break;
            default:
                pair("Uniaxial compressive strength", T[1], B[1], "psi");
                // Index 2, the rock type, is left out because it is echoed as a sentence rather
                // than a labelled value; the SI test looks for that sentence.
                pair("Poisson's ratio", T[3], B[3], "");
                expected.push_back({"Option 1: Intact rock modulus at top of layer", T[5], "psi"});
                expected.push_back({"Intact rock modulus at bottom of layer", B[5], "psi"});
                // One line serves the whole layer, so only the top value is expected.
                expected.push_back({"Option 1: Geologic Strength Index for layer", T[4], ""});
                expected.push_back({"Option 2: Rock mass modulus at top of layer", T[6], "psi"});
                expected.push_back({"Rock mass modulus at bottom of layer", B[6], "psi"});
        }
    }
    // The five layers give 10 + 8 + 12 + 12 + 13 = 55 lines. The loop indexes both lists together,
    // so a difference in size must stop the test here.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].label, expected[i].label) << i;
        // The tolerance is purely relative, so an input of 0, such as the top of the first layer,
        // must be echoed as exactly 0.
        EXPECT_NEAR(lines[i].value, expected[i].value, 1e-7 * std::fabs(expected[i].value)) << lines[i].label;
        EXPECT_EQ(lines[i].unit, expected[i].unit) << lines[i].label;
    }
}

TEST_F(Soil_Echo_Run, SIAndUSReportsEchoTheSameValuesAfterConversion) {
    const auto us = Layer_Lines(Run(false));
    // Cycles the fixture by hand between the two runs. gtest makes its own SetUp before and
    // TearDown after the test, so the calls stay paired; the US values are already parsed by now.
    TearDown();
    SetUp();
    const std::string si_report = Run(true);
    const auto si = Layer_Lines(si_report);
    ASSERT_EQ(us.size(), si.size());
    // Two reports without the chapter would have equal sizes and pass the loop unchecked.
    ASSERT_FALSE(us.empty());
    // Keyed by the US unit as printed. A unit not listed makes at() throw, which fails the test.
    const std::map<std::string, std::pair<std::string, double>> to_si = {
        {"ft", {"m", M_Per_Ft}},          {"pcf", {"kN/m3", KN_M3_Per_Pcf}}, {"psf", {"kPa", KPa_Per_Psf}},
        {"psi", {"kPa", KPa_Per_Psi}},    {"pci", {"kN/m3", KN_M3_Per_Pci}}, {"deg.", {"deg.", 1.0}},
        {"%", {"%", 1.0}},                {"", {"", 1.0}}};
    for (std::size_t i = 0; i < us.size(); ++i) {
        SCOPED_TRACE(us[i].label);
        EXPECT_EQ(si[i].label, us[i].label);
        const auto& [unit, factor] = to_si.at(us[i].unit);
        EXPECT_EQ(si[i].unit, unit);
        // The echo shows six decimals up to 1000 and whole numbers above.
        const double v = us[i].value * factor;
        // For example, 5000 psi is 34473.79 kPa and may be echoed as 34474, 0.21 off and within
        // 0.5. For smaller values the constant 1e-6 covers the last printed decimal and keeps the
        // tolerance above zero when v is 0.
        EXPECT_NEAR(si[i].value, v, std::fabs(v) > 1000.0 ? 0.5 : 2e-6 * std::fabs(v) + 1e-6);
    }
    EXPECT_NE(si_report.find("   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32\n"),
              std::string::npos);
}

}  // namespace
}  // namespace torvi
