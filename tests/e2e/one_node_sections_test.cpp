// Pile sections shorter than the node spacing, for every section type: one
// that holds node 1 alone (the head section), one that holds a single node
// lower down, and one that holds no node at all.
//
// The pile is 40 m long in 400 increments (h = 0.1 m) in an elastic subgrade
// of k = 20000 kN/m3, free head, 50 kN of shear and no thrust. A section of
// the pile's own type and dimensions that holds one node must leave every
// node's deflection, moment and stiffness as they are without it, in runs
// with and without the section analysis; and the uniform pile must bend as
// Hetenyi's long beam on an elastic foundation with the stiffness worked out
// by hand from the section's dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

constexpr double Pile_Length = 40.0;  // m
constexpr int Increments = 400;       // h = 0.1 m
constexpr int Nodes = Increments + 1;
constexpr double k_Subgrade = 20000.0;  // kN/m3
constexpr double Head_Shear = 50.0;     // kN
constexpr double Pi = std::numbers::pi;

// Section geometry in metres.
double Circle_I(double d) { return Pi * d * d * d * d / 64.0; }
double Square_I(double b) { return b * b * b * b / 12.0; }
// A square of width b whose corners are cut at 45 degrees by legs c: each cut
// is a right triangle of area c^2/2, its own I c^4/36 and its centroid
// b/2 - c/3 from the axis.
double Chamfered_Square_I(double b, double c) {
    const double arm = b / 2.0 - c / 3.0;
    return Square_I(b) - 4.0 * (c * c * c * c / 36.0 + c * c / 2.0 * arm * arm);
}
// The octagon of width b across its flats, as the pile's outline draws it.
double Octagon_I(double b) { return test::Pile_Octagon(b).inertia; }
// The concrete of f'c = 30000 kPa: Ec = 57000 sqrt(f'c in psi) psi.
constexpr double Kpa_Per_Psi = 6.894757293168;
const double Ec = 57000.0 * std::sqrt(30000.0 / Kpa_Per_Psi) * Kpa_Per_Psi;
constexpr double Es = 2.0e8;  // steel, kPa

struct Section_Case {
    std::string name;
    // The section's lines after its number, for a section of length L (m).
    std::function<std::string(double L)> lines;
    double EI;     // elastic bending stiffness, kN-m2, by hand
    double width;  // the width the soil acts on, m
    // Whether the section analysis keeps that stiffness at these moments,
    // so that the closed form holds in a run with the section analysis too.
    bool elastic_when_analysed;
};
void PrintTo(const Section_Case& c, std::ostream* os) { *os << c.name; }

std::string Join(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& i : items) s += i + "\n";
    return s;
}
std::string Length(double L) {
    std::ostringstream s;
    s << L;
    return s.str();
}

const std::string Concrete = Join({"30000", "19", "Use default concrete tensile strength",
                                   "Use internal stress-strain curve for concrete"});
// Twelve 25 mm bars on a circle at 75 mm cover, or eight at 40 mm in a casing.
const std::string Bars = Join({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "414000",
                               "200000000", "12", "1", "25", "500", "75", "0"});
const std::string Cased_Bars = Join({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "414000",
                                     "200000000", "8", "1", "25", "500", "40", "0"});
// Eight strands, autopositioned on a circle (layout 0) or a square (layout 1).
std::string Strands(const char* layout) {
    return Join({"Autoposition strands", "1", "6", "8", "800", "0.2", "50", layout});
}

// An elastic (11) or elastic-plastic (12) section: E = 2E8 kPa and, for
// type 12, plastic moments of 300 kN-m, well above the moments of the load.
std::string Elastic_Lines(int type, int shape, double L, const std::vector<std::string>& shape_lines) {
    std::string s = std::to_string(type) + "\n" + Length(L) + "\n";
    if (type == 12) s += "0\n0\n";
    s += std::to_string(shape) + "\n200000000\n";
    if (type == 12) s += shape == 4 || shape == 5 ? "300\n" : "300\n300\n";
    return s + Join(shape_lines);
}

std::vector<Section_Case> Cases() {
    const double di = 0.58;  // bore of the 10 mm casing
    const double cased = Ec * Circle_I(di) + Es * (Circle_I(0.6) - Circle_I(di));
    const double core_ring = Circle_I(0.2) - Circle_I(0.18);
    const std::string core_lines = "200\n10\n248000\n200000000\n";
    std::vector<Section_Case> c = {
        {"RectangularConcrete", [](double L) { return "0\n" + Length(L) + "\n0\n600\n600\n" + Concrete + Bars; },
         Ec * Square_I(0.6), 0.6, false},
        {"DrilledShaft", [](double L) { return "1\n" + Length(L) + "\n0\n600\n" + Concrete + Bars; },
         Ec * Circle_I(0.6), 0.6, false},
        {"CasedShaft",
         [](double L) { return "2\n" + Length(L) + "\n0\n600\n10\n248000\n200000000\n" + Concrete + Cased_Bars; },
         cased, 0.6, false},
        {"CasedShaftFilledCore",
         [=](double L) {
             return "3\n" + Length(L) + "\n0\n600\n10\n248000\n200000000\n" + core_lines + Concrete + Cased_Bars;
         },
         cased + (Es - Ec) * core_ring, 0.6, false},
        {"CasedShaftHollowCore",
         [=](double L) {
             return "-3\n" + Length(L) + "\n0\n600\n10\n248000\n200000000\n" + core_lines + Concrete + Cased_Bars;
         },
         cased + (Es - Ec) * core_ring - Ec * Circle_I(0.18), 0.6, false},
        {"SteelPipe", [](double L) { return "4\n" + Length(L) + "\n0\n610\n12.7\n248000\n200000000\n"; },
         Es * (Circle_I(0.61) - Circle_I(0.5846)), 0.61, false},
        {"RoundPrestressed", [](double L) { return "5\n" + Length(L) + "\n0\n600\n" + Concrete + Strands("0"); },
         Ec * Circle_I(0.6), 0.6, false},
        {"RoundPrestressedVoid",
         [](double L) { return "6\n" + Length(L) + "\n0\n600\n200\n" + Concrete + Strands("0"); },
         Ec * (Circle_I(0.6) - Circle_I(0.2)), 0.6, false},
        {"SquarePrestressed", [](double L) { return "7\n" + Length(L) + "\n0\n500\n25\n" + Concrete + Strands("1"); },
         Ec * Chamfered_Square_I(0.5, 0.025), 0.5, false},
        {"SquarePrestressedVoid",
         [](double L) { return "8\n" + Length(L) + "\n0\n500\n200\n25\n" + Concrete + Strands("1"); },
         Ec * (Chamfered_Square_I(0.5, 0.025) - Circle_I(0.2)), 0.5, false},
        {"OctagonalPrestressed", [](double L) { return "9\n" + Length(L) + "\n0\n500\n" + Concrete + Strands("0"); },
         Ec * Octagon_I(0.5), 0.5, false},
        {"OctagonalPrestressedVoid",
         [](double L) { return "10\n" + Length(L) + "\n0\n500\n200\n" + Concrete + Strands("0"); },
         Ec * (Octagon_I(0.5) - Circle_I(0.2)), 0.5, false},
        // Curves at no thrust and at 2000 kN; the first point, 100 kN-m at
        // EI 220000 kN-m2 (a curvature of 100 / 220000), lies above the
        // moments of the load.
        {"UserMomentEI",
         [](double L) {
             return "13\n" + Length(L) + "\n0\n610\n2\n0\n3\n100\n220000\n400\n150000\n800\n100000\n"
                    "2000\n3\n150\n230000\n500\n160000\n900\n110000\n";
         },
         220000.0, 0.61, true},
        {"UserMomentCurvature",
         [](double L) {
             return "-13\n" + Length(L) + "\n0\n610\n2\n0\n3\n100\n4.5454545E-4\n400\n2.667E-3\n800\n8.0E-3\n"
                    "2000\n3\n150\n6.52E-4\n500\n3.125E-3\n900\n8.18E-3\n";
         },
         100.0 / 4.5454545E-4, 0.61, true},
    };
    // Elastic shapes: E = 2E8 kPa and the moment of inertia as given (mm4).
    struct Shape {
        const char* name;
        int code;
        std::vector<std::string> lines;
        double I, width;
    };
    const Shape shapes[] = {
        {"Rectangle", 1, {"400", "400", "600", "600", "240000", "240000", "7.2E9", "7.2E9"}, 7.2e-3, 0.4},
        {"Circle", 2, {"600", "600", "282743", "282743", "6.36E9", "6.36E9"}, 6.36e-3, 0.6},
        {"Pipe", 3, {"610", "610", "12.7", "12.7", "24300", "24300", "1.1E9", "1.1E9"}, 1.1e-3, 0.61},
        {"StrongAxisHPile", 4, {"300", "290", "15", "10", "12000", "2.0E8"}, 2.0e-4, 0.3},
        {"WeakAxisHPile", 5, {"300", "290", "15", "10", "12000", "1.35E8"}, 1.35e-4, 0.29},
        {"Pole", 6, {"400", "400", "125664", "125664", "1.2566E9", "1.2566E9", "600"}, 1.2566e-3, 0.6},
    };
    for (int type : {11, 12})
        for (const auto& s : shapes)
            c.push_back({std::string(type == 11 ? "Elastic" : "ElasticPlastic") + s.name,
                         [=](double L) { return Elastic_Lines(type, s.code, L, s.lines); }, Es * s.I, s.width, true});
    return c;
}

std::string Pile_Input(const std::string& sections, int count, bool analysed, int increments = Increments) {
    return "TORVIP8\nTITLE\nSections of one node\n\n\n\n\nOPTIONS\nUnits SI\n" +
           std::string(analysed ? "ComputeEIOnly NO\n" : "") + "NumberPileIncrements\n" +
           std::to_string(increments) +
           "\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-9\nEND OPTIONS\n"
           "SECTIONS\n" +
           std::to_string(count) + "\n" + sections +
           "SOIL LAYERS\n1\n13 0 50\n10 20000\n10 20000\nLOADING\n1\n1 1 50 0 0 1\nEND\n";
}

// The sections of the given lengths, all of the case's type, numbered from 1.
std::string Sections_Of(const Section_Case& c, const std::vector<double>& lengths) {
    std::string s;
    for (std::size_t k = 0; k < lengths.size(); ++k) s += std::to_string(k + 1) + "\n" + c.lines(lengths[k]);
    return s;
}

struct Pile_Result {
    int status = 0;
    double y0 = NAN, slope = NAN, max_moment = NAN;
    std::vector<double> y, M, EI;  // nodes 1 .. Nodes
};

class One_Node_Sections : public test::Work_Folder_Test, public ::testing::WithParamInterface<Section_Case> {
protected:
    Pile_Result Run(const std::vector<double>& lengths, bool analysed) {
        Write_Standard_Run(Pile_Input(Sections_Of(GetParam(), lengths), static_cast<int>(lengths.size()), analysed));
        test::Write_File(Path("M_vs_EI_report_names.txt"), "mc1.txt\nmc2.txt\nmc3.txt\nmc4.txt\n");
        Pile_Result r;
        r.status = LGO(8008, 1);
        const auto& s = Load_Case_Summary;
        r.y0 = s.TopY(1), r.slope = s.TopRotation(1), r.max_moment = s.MaxMoment(1);
        const auto& p = Load_Case_Profiles;
        for (int i = 1; i <= Nodes; ++i) {
            r.y.push_back(p.YProfile(i, 1));
            r.M.push_back(p.MProfile(i, 1));
            r.EI.push_back(p.EIProfile(i, 1));
        }
        return r;
    }
};

void Expect_Same_Profiles(const Pile_Result& r, const Pile_Result& uniform) {
    ASSERT_EQ(r.status, uniform.status) << "the run must end as the uniform pile's does";
    for (int i = 0; i < Nodes; ++i) {
        EXPECT_NEAR(r.y[i], uniform.y[i], 1e-12 * std::fabs(uniform.y0)) << "node " << i + 1;
        EXPECT_NEAR(r.M[i], uniform.M[i], 1e-9 * std::fabs(uniform.max_moment)) << "node " << i + 1;
        EXPECT_NEAR(r.EI[i], uniform.EI[i], 1e-12 * uniform.EI[i]) << "node " << i + 1;
    }
}

// Hetenyi's long beam on an elastic foundation of modulus Es = k b under a
// head shear V: y0 = 2 V beta / Es, slope -2 V beta^2 / Es and the largest
// moment V / beta e^(-pi/4) sin(pi/4), beta = (Es / 4 EI)^(1/4). The pile is
// long (beta L > 7) and finely divided (beta h < 0.05): within 0.3 %.
void Expect_Closed_Form(const Pile_Result& r, const Section_Case& c) {
    const double Es_soil = k_Subgrade * c.width;
    const double beta = std::pow(Es_soil / (4.0 * c.EI), 0.25);
    ASSERT_GT(beta * Pile_Length, 7.0);
    ASSERT_LT(beta * Pile_Length / Increments, 0.05);
    const double y0 = 2.0 * Head_Shear * beta / Es_soil;
    const double slope = -2.0 * Head_Shear * beta * beta / Es_soil;
    const double m_max = Head_Shear / beta * std::exp(-Pi / 4.0) * std::sin(Pi / 4.0);
    EXPECT_NEAR(r.y0, y0, 3e-3 * y0);
    EXPECT_NEAR(r.slope, slope, 3e-3 * std::fabs(slope));
    EXPECT_NEAR(std::fabs(r.max_moment), m_max, 3e-3 * m_max);
    // Node 1 and its neighbour bend at the stiffness of the section by hand.
    EXPECT_NEAR(r.EI[0], c.EI, 1e-6 * c.EI);
    EXPECT_NEAR(r.EI[1], c.EI, 1e-6 * c.EI);
}

// Section 1 is 0.05 m long and holds node 1 only; a 0.1 m section from
// 2.15 m holds node 23 (2.2 m) only, near the largest moment.
const std::vector<double> Uniform = {Pile_Length};
const std::vector<double> Head_Node_Only = {0.05, Pile_Length - 0.05};
const std::vector<double> One_Node_Below = {2.15, 0.1, Pile_Length - 2.25};

TEST_P(One_Node_Sections, BendWithTheSectionsStiffnessWithAndWithoutTheSectionAnalysis) {
    const Section_Case& c = GetParam();
    for (bool analysed : {false, true}) {
        SCOPED_TRACE(analysed ? "with the section analysis" : "with the elastic stiffness");
        const Pile_Result uniform = Run(Uniform, analysed);
        ASSERT_LE(uniform.status, 0) << Read_File(Path("out.txt"));
        if (!analysed || c.elastic_when_analysed) Expect_Closed_Form(uniform, c);
        {
            SCOPED_TRACE("section of node 1 alone");
            Expect_Same_Profiles(Run(Head_Node_Only, analysed), uniform);
        }
        {
            SCOPED_TRACE("section of node 23 alone");
            Expect_Same_Profiles(Run(One_Node_Below, analysed), uniform);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, One_Node_Sections, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Section_Case>& p) { return p.param.name; });

// An elastic-plastic circle of 600 mm, E = 2E8 kPa, with the given moment of
// inertia (mm4) and plastic moments of 300 kN-m.
std::string Circle_Section(int number, double length, const char* I) {
    return std::to_string(number) + "\n" +
           Elastic_Lines(12, 2, length, {"600", "600", "282743", "282743", I, I});
}

class Sections_Of_One_Node_Or_None : public test::Work_Folder_Test {
protected:
    int Run(const std::string& input) {
        Write_Standard_Run(input);
        test::Write_File(Path("M_vs_EI_report_names.txt"), "mc1.txt\nmc2.txt\nmc3.txt\nmc4.txt\n");
        return LGO(8008, 1);
    }
};

TEST_F(Sections_Of_One_Node_Or_None, ASingleNodeBendsAtItsOwnSectionsStiffness) {
    // Twice the pile's stiffness in the section of node 1 alone and in that
    // of node 23 alone; the nodes next to them keep the pile's.
    const double EI = Es * 6.36e-3;
    const std::string sections = Circle_Section(1, 0.05, "1.272E10") + Circle_Section(2, 2.1, "6.36E9") +
                                 Circle_Section(3, 0.1, "1.272E10") + Circle_Section(4, Pile_Length - 2.25, "6.36E9");
    for (bool analysed : {false, true}) {
        SCOPED_TRACE(analysed ? "with the section analysis" : "with the elastic stiffness");
        ASSERT_EQ(Run(Pile_Input(sections, 4, analysed)), 0) << Read_File(Path("out.txt"));
        const auto& p = Load_Case_Profiles;
        EXPECT_NEAR(p.EIProfile(1, 1), 2.0 * EI, 1e-9 * EI);
        EXPECT_NEAR(p.EIProfile(2, 1), EI, 1e-9 * EI);
        EXPECT_NEAR(p.EIProfile(22, 1), EI, 1e-9 * EI);
        EXPECT_NEAR(p.EIProfile(23, 1), 2.0 * EI, 1e-9 * EI);
        EXPECT_NEAR(p.EIProfile(24, 1), EI, 1e-9 * EI);
        // The section analysis gives the head node its section's plastic moment.
        if (analysed) {
            EXPECT_EQ(Pile_Node_Data.MCapNode(1), 300.0);
        }
    }
}

// A 0.1 m section from 10 m holds no node of a 0.2 m grid: the node at
// 10 m lies on its top and belongs to the section above, the next is at
// 10.2 m. A node j falls in it with n increments when 10 < 40 j / n <= 10.1,
// that is n / 4 < j <= n / 3.9604. For n = 200 no j does (50 < j <= 50.50);
// the nearest n above it is 202 (j = 51, a node at 10.099 m; 201 would need
// 50.25 < j <= 50.75), the nearest below 199 (j = 50, a node at 10.050 m).
// For n = 100 the nearest above is 103 (j = 26, 10.097 m: 101 and 102 need
// 25.25 < j <= 25.50 and 25.5 < j <= 25.76), and none lies below: with
// n = 4 j - k, k >= 1, the bound n >= 3.9604 j asks j >= 25.25 k, so 103 is
// the smallest n of all.
TEST_F(Sections_Of_One_Node_Or_None, ASectionWithoutANodeIsNamedWithTheIncrementsThatGiveItOne) {
    // Much softer than the pile around it, and of no effect on the results.
    const std::string sections = Circle_Section(1, 10.0, "6.36E9") + Circle_Section(2, 0.1, "1E8") +
                                 Circle_Section(3, Pile_Length - 10.1, "6.36E9");
    struct Case {
        int increments;
        const char* between;  // the nodes on either side
        std::string advice;
        std::vector<int> giving_a_node;
    };
    const Case cases[] = {
        {200, "10 and 10.2",
         "With 202 pile increments, the nearest number above the 200 given\n"
         "(NumberPileIncrements in the section OPTIONS), a node would fall in it;\n"
         "with 199, the nearest number below, too.\n",
         {202, 199}},
        {100, "10 and 10.4",
         "With 103 pile increments, the nearest number above the 100 given\n"
         "(NumberPileIncrements in the section OPTIONS), a node would fall in it.\n",
         {103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.increments);
        const std::string input = Pile_Input(sections, 3, true, c.increments);
        ASSERT_EQ(Run(Pile_Input(Circle_Section(1, Pile_Length, "6.36E9"), 1, true, c.increments)), 0);
        const double uniform_y = Load_Case_Summary.TopY(1), uniform_m = Load_Case_Summary.MaxMoment(1);

        EXPECT_EQ(Run(input), -357);
        EXPECT_EQ(Load_Case_Summary.TopY(1), uniform_y);
        EXPECT_EQ(Load_Case_Summary.MaxMoment(1), uniform_m);
        const auto lines = test::Lines_Of(input);
        int length_line = 0;
        for (std::size_t i = 0; i < lines.size() && length_line == 0; ++i)
            if (lines[i] == "0.1") length_line = static_cast<int>(i) + 1;
        const std::string block = "**** Warning ****\n\nSection 2 of the section SECTIONS, 0.1 m long (line " +
                                  std::to_string(length_line) +
                                  "), holds no node:\n"
                                  "it lies between the nodes at " +
                                  c.between +
                                  " m below the pile head.\n"
                                  "Its properties have no effect on the results.\n" +
                                  c.advice;
        const std::string report = Read_File(Path("out.txt"));
        EXPECT_NE(report.find(block), std::string::npos) << report;
        EXPECT_NE(Read_File(Path("msg.txt")).find(block), std::string::npos);
        EXPECT_NE(report.find("The following warning was reported 1 time\n\n\n**** Warning ****\n\n"
                              "A pile section lies between two nodes of the pile and holds none of them"),
                  std::string::npos);
        // With those increments it holds one, and says nothing.
        const std::string given = "NumberPileIncrements\n" + std::to_string(c.increments) + "\n";
        for (const int n : c.giving_a_node) {
            std::string other = input;
            other.replace(other.find(given), given.size(), "NumberPileIncrements\n" + std::to_string(n) + "\n");
            EXPECT_EQ(Run(other), 0) << n;
        }
    }
}

// The same problem in US customary units, typed in feet to seven figures:
// the same nodes, the same section without one, the same increments.
TEST_F(Sections_Of_One_Node_Or_None, AWarningInUsUnitsNamesTheSameIncrements) {
    auto circle = [](int number, const char* length, const char* I) {
        return std::to_string(number) + "\n12\n" + length +
               "\n0\n0\n2\n29000000\n2600000\n2600000\n24\n24\n452.4\n452.4\n" + I + "\n" + I + "\n";
    };
    const std::string input =
        "TORVIP8\nTITLE\nSection without a node\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n200\n"
        "IterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\nSECTIONS\n3\n" +
        circle(1, "32.80840", "16286") + circle(2, "0.3280840", "240") + circle(3, "98.09711", "16286") +
        "SOIL LAYERS\n1\n13 0 200\n60 70\n60 70\nLOADING\n1\n1 1 10000 0 0 1\nEND\n";
    EXPECT_EQ(Run(input), -357);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("Section 2 of the section SECTIONS, 0.328084 ft long (line "), std::string::npos) << report;
    EXPECT_NE(report.find("it lies between the nodes at 32.8084 and 33.4646 ft below the pile head.\n"),
              std::string::npos);
    EXPECT_NE(report.find("With 202 pile increments, the nearest number above the 200 given\n"), std::string::npos);
    EXPECT_NE(report.find("with 199, the nearest number below, too.\n"), std::string::npos);
}

}  // namespace
}  // namespace torvi
