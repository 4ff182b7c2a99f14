// Axial loads against the squash load and the tensile capacity of the pile
// sections, computed here by hand: a run without the section analysis refuses
// what a run with it refuses, on the same capacity, before any load case is
// solved, and the same problem in SI and US customary units gets the same
// verdict. Sections without strengths take any thrust, as before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;
using test::Value_After;

constexpr double Pi = std::numbers::pi;

std::string Example(const std::string& name) { return Read_File(std::string(TORVI_EXAMPLES) + "/" + name); }

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" in the input";
        return;
    }
    text.replace(at, from.size(), to);
}

// The run with or without the section analysis.
std::string With_Section_Analysis(std::string text, bool nonlinear) {
    const std::string option = "ComputeEIOnly NO\n";
    const std::size_t at = text.find(option);
    if (at != std::string::npos) text.erase(at, option.size());
    if (nonlinear) Replace(text, "END OPTIONS\n", option + "END OPTIONS\n");
    return text;
}

// The LOADING section of an example replaced by the given lines.
std::string With_Loading(std::string text, const std::string& loading) {
    const std::size_t a = text.find("LOADING\n");
    if (a == std::string::npos) {
        ADD_FAILURE() << "the example has no LOADING";
        return text;
    }
    std::size_t b = text.find('\n', a + 8) + 1;  // after the count line
    const int cases = std::stoi(text.substr(a + 8));
    for (int k = 0; k < cases; ++k) b = text.find('\n', b) + 1;
    text.replace(a, b - a, loading);
    return text;
}

// Number of the first line of the text that is `line`.
int Line_Of(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    std::string l;
    for (int n = 1; std::getline(in, l); ++n)
        if (l == line) return n;
    ADD_FAILURE() << "no line \"" << line << "\"";
    return 0;
}

std::string Number(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", x);
    return text;
}

// The value after the "=" of the report line that starts with the label.
// The report with the lines that continue a sentence joined to it.
std::string Joined(std::string report) {
    const std::string margin = "\n          ";
    for (std::size_t at = report.find(margin); at != std::string::npos; at = report.find(margin, at))
        if (report.compare(at + margin.size(), 1, " ") != 0) report.replace(at, margin.size(), " ");
        else ++at;
    return report;
}

std::string Line_Starting(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(label);
    return at == std::string::npos ? std::string() : report.substr(at, report.find('\n', at) - at);
}

double Ring(double D, double t) { return Pi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t)); }

// A pile problem given in both unit systems, with its capacities by hand in
// the force unit of each (kN, lbs).
struct Problem {
    const char* name;
    const char* si_example;
    const char* us_example;
    double squash_si, tension_si, squash_us, tension_us;
};

// The 610 mm x 12.7 mm steel pipe (24.016 in x 0.5 in): Fy A both ways.
// The 914.4 mm (36 in) drilled shaft with twelve bars of 645.16 mm2 (1 in2):
// 0.85 f'c (Ag - As) + Fy As in compression, -Fy As in tension.
Problem Pipe() {
    const double si = 248000.0 * Ring(0.610, 0.0127), us = 35969.359 * Ring(24.015748, 0.5);
    return {"steel pipe", "steel_pipe_si.txt", "steel_pipe_us.txt", si, -si, us, -us};
}
Problem Shaft() {
    const double As_si = 12 * 645.16e-6, Ag_si = Pi / 4.0 * 0.9144 * 0.9144;
    const double As_us = 12 * 1.0, Ag_us = Pi / 4.0 * 36.0 * 36.0;
    return {"drilled shaft", "drilled_shaft_si.txt", "drilled_shaft_us.txt",
            0.85 * 27579.029 * (Ag_si - As_si) + 413685.44 * As_si, -413685.44 * As_si,
            0.85 * 4000.0 * (Ag_us - As_us) + 60000.0 * As_us, -60000.0 * As_us};
}

TEST(Axial_Capacities_By_Hand, AreThoseOfTheExamples) {
    // 5910 kN, the squash load of the pipe; 18,416 kN and 3203 kN of the shaft.
    EXPECT_NEAR(Pipe().squash_si, 5910.14, 0.01);
    EXPECT_NEAR(Shaft().squash_si, 18415.5, 0.1);
    EXPECT_NEAR(Shaft().tension_us, -720000.0, 1e-6);
    // Each problem is one problem: its US capacities are its SI ones.
    for (const Problem& p : {Pipe(), Shaft()}) {
        const double kn_per_lb = 0.45359237 * 9.80665 / 1000.0;
        EXPECT_NEAR(p.squash_us * kn_per_lb, p.squash_si, 1e-6 * p.squash_si) << p.name;
        EXPECT_NEAR(p.tension_us * kn_per_lb, p.tension_si, 1e-6 * -p.tension_si) << p.name;
    }
}

class Axial_Load_Check : public test::Work_Folder_Test {
protected:
    struct Run {
        int status;
        std::string report;
    };
    Run Analyse(const std::string& text) {
        Write_Standard_Run(text);
        const int status = LGO(8008, 1);
        return {status, Read_File(Path("out.txt"))};
    }
};

struct Thrust_Case {
    const char* what;
    bool shaft;             // else the pipe
    double times_capacity;  // of the squash load (> 0) or of the tensile capacity (< 0)
    int refused_with;       // runtime error, or 0
};

TEST_F(Axial_Load_Check, BothKindsOfRunRefuseTheSameThrustOnTheSameCapacity) {
    const Thrust_Case cases[] = {
        {"pipe, 1.35 times the squash load", false, 1.35, 24},
        {"pipe, just above the squash load", false, 1.001, 24},
        {"pipe, just below the squash load", false, 0.99, 0},
        {"pipe, 17 times its tensile capacity", false, -17.0, 25},
        {"pipe, just beyond its tensile capacity", false, -1.001, 25},
        {"pipe, just within its tensile capacity", false, -0.99, 0},
        {"shaft, just above the squash load", true, 1.001, 24},
        {"shaft, just below the squash load", true, 0.99, 0},
        {"shaft, just beyond its tensile capacity", true, -1.001, 25},
        {"shaft, just within its tensile capacity", true, -0.99, 0},
        // Nearer still: every thrust let through has its curves, where the
        // search for the neutral axis once ended with runtime error 16.
        {"shaft, 0.999 of the squash load", true, 0.999, 0},
        {"shaft, 0.9999 of the squash load", true, 0.9999, 0},
        {"shaft, 0.999 of its tensile capacity", true, -0.999, 0},
        {"shaft, 0.9999 of its tensile capacity", true, -0.9999, 0},
        {"pipe, 0.999 of its tensile capacity", false, -0.999, 0},
        {"pipe, 0.9999 of its tensile capacity", false, -0.9999, 0},
    };
    for (const Thrust_Case& c : cases) {
        const Problem p = c.shaft ? Shaft() : Pipe();
        // The error that refused the load, or 0: by units (SI, US) and by
        // kind of run (without, with the section analysis).
        int verdict[2][2] = {{-1, -1}, {-1, -1}};
        for (const bool si : {true, false}) {
            const double capacity =
                c.times_capacity > 0 ? (si ? p.squash_si : p.squash_us) : -(si ? p.tension_si : p.tension_us);
            const double load = std::stod(Number(c.times_capacity * capacity));  // as the input gives it
            // A small head shear: near its squash load the pile has little
            // bending strength left, and the load case must still converge.
            const std::string case_line = "1 1 " + std::string(si ? "1" : "224.809") + " 0 " + Number(load) + " 1";
            const std::string input = With_Loading(Example(si ? p.si_example : p.us_example),
                                                   "LOADING\n1\n" + case_line + "\n");
            std::string capacity_line[2];
            for (const bool nonlinear : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (si ? ", SI" : ", US") +
                             (nonlinear ? ", with the section analysis" : ", without the section analysis"));
                const std::string text = With_Section_Analysis(input, nonlinear);
                const Run r = Analyse(text);
                verdict[si ? 0 : 1][nonlinear] = r.status >= 224 && r.status <= 227 ? r.status - 200 : 0;
                if (c.refused_with == 0) {
                    EXPECT_LE(r.status, 0);
                    EXPECT_EQ(r.report.find("Runtime Error No."), std::string::npos);
                    EXPECT_NE(r.report.find("This analysis ended normally"), std::string::npos);
                    continue;
                }
                EXPECT_EQ(r.status, 200 + c.refused_with);
                const bool compression = c.refused_with == 24;
                const std::string unit = si ? " kN" : " lbs";
                EXPECT_NE(r.report.find("**** Runtime Error No. " + std::to_string(c.refused_with) +
                                        " ****\n\nProblem:  The axial thrust load of load case 1 in the section "
                                        "LOADING (line " +
                                        std::to_string(Line_Of(text, case_line)) + ")"),
                          std::string::npos)
                    << r.report;
                EXPECT_NE(Joined(r.report).find(std::string("axial structural capacity of pile section 1 in ") +
                                        (compression ? "compression." : "tension.")),
                          std::string::npos);
                const std::string label = compression ? "          Nominal axial compressive capacity = "
                                                      : "          Nominal axial tensile capacity = ";
                EXPECT_NEAR(Value_After(r.report, label), compression ? capacity : -capacity,
                            5e-4 + 1e-9 * capacity);
                EXPECT_NEAR(Value_After(r.report, "          Axial thrust load "), load, 5e-4 + 1e-9 * capacity);
                capacity_line[nonlinear] = Line_Starting(r.report, label);
                EXPECT_EQ(capacity_line[nonlinear].substr(capacity_line[nonlinear].size() - unit.size()), unit);
                // Refused before anything is solved or analysed.
                EXPECT_EQ(r.report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
                EXPECT_EQ(r.report.find("Computations of Nominal Moment Capacity"), std::string::npos);
            }
            EXPECT_EQ(capacity_line[0], capacity_line[1]) << c.what;
        }
        for (const auto& units : verdict)
            for (const int v : units) EXPECT_EQ(v, c.refused_with) << c.what;
    }
}

struct Source_Case {
    const char* what;
    const char* example;
    const char* from;  // an input line and what replaces it
    const char* to;
    int status;
    const char* named;  // the problem's words on the thrust, up to its line
    const char* line;   // the input line that the block names
};

TEST_F(Axial_Load_Check, EverySourceOfAThrustIsJudgedBeforeThePileIsSolved) {
    // The pipes of the examples: 610 mm x 12.7 mm carries 5910 kN, 324 mm x
    // 9.5 mm 2328 kN.
    const Source_Case cases[] = {
        {"an LRFD combination in compression: 1.25 x 5000 + 1.75 x 150 kN", "lrfd_si.txt", "1 1 20 10 400 0\n",
         "1 1 20 10 5000 0\n", 226,
         "The factored axial thrust load of LRFD load combination 1 in the section LRFD FACTORS AND CASES",
         "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"},
        {"an LRFD combination in tension: -1.25 x 5000 + 1.75 x 150 kN", "lrfd_si.txt", "1 1 20 10 400 0\n",
         "1 1 20 10 -5000 0\n", 227,
         "The factored axial thrust load of LRFD load combination 1 in the section LRFD FACTORS AND CASES",
         "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"},
        {"the pushover's own thrust", "pushover_si.txt", "0.005\n200\n", "0.005\n2400\n", 140,
         "The axial load of the section PILE PUSHOVER ANALYSIS DATA is 2400 kN", "2400"},
        {"a thrust of AXIAL THRUST LOADS that took a load case's place", "steel_pipe_si.txt", "END\n",
         "AXIAL THRUST LOADS\n2\n1 300\n2 -7000\nEND\n", 225,
         "The axial thrust load of load case 1, given in the section AXIAL THRUST LOADS", "2 -7000"},
        {"the thrust of load case 1, which the stiffness cases carry", "stiffness_matrix_si.txt", "1 1 40 20 200 1\n",
         "1 1 40 20 2400 1\n", 224, "The axial thrust load of load case 1 in the section LOADING",
         "1 1 40 20 2400 1"},
        {"the thrust of a case whose length study is asked for", "length_study_si.txt", "1 1 100 0 500 0\n",
         "1 1 100 0 -6000 0\n", 225, "The axial thrust load of load case 1 in the section LOADING",
         "1 1 100 0 -6000 0"},
    };
    for (const Source_Case& c : cases) {
        std::string input = Example(c.example);
        if (std::string(c.from) == "END\n") {
            input.replace(input.rfind(c.from), 4, c.to);
        } else {
            Replace(input, c.from, c.to);
        }
        for (const bool nonlinear : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (nonlinear ? ", with the section analysis" : ", without it"));
            const std::string text = With_Section_Analysis(input, nonlinear);
            const Run r = Analyse(text);
            EXPECT_EQ(r.status, c.status);
            const std::string named = std::string(c.named) + " (line " + std::to_string(Line_Of(text, c.line)) + ")";
            EXPECT_NE(Joined(r.report).find("Problem:  " + named), std::string::npos) << r.report;
            const std::string messages = Read_File(Path("msg.txt"));
            EXPECT_EQ(messages.find("Computing"), std::string::npos) << messages;
            EXPECT_EQ(r.report.find("Computations of Nominal Moment Capacity"), std::string::npos);
        }
    }
}

// The thrust rows of the section analysis are the distinct loads, sorted:
// the row of a load is no load case's number. The block names the case that
// carries the load, whichever row it took, with its line.
TEST_F(Axial_Load_Check, TheCaseNamedIsTheOneThatCarriesTheThrust) {
    // The 36 in shaft carries some 4,140,000 lbs (Shaft()); 5,000,000 lbs is beyond it.
    const std::string beyond = "1 1 50000 0 5000000 1", within = "1 1 50000 0 100000 1";
    for (const int k : {1, 2}) {
        SCOPED_TRACE("the load beyond the capacity in case " + std::to_string(k));
        std::string cases[2] = {within, within};
        cases[k - 1] = beyond;
        cases[1][0] = '2';
        const std::string text = With_Loading(Example("drilled_shaft_us.txt"),
                                              "LOADING\n2\n" + cases[0] + "\n" + cases[1] + "\n");
        const Run r = Analyse(With_Section_Analysis(text, true));
        EXPECT_EQ(r.status, 224);
        EXPECT_NE(Joined(r.report).find("Problem:  The axial thrust load of load case " + std::to_string(k) +
                                        " in the section LOADING (line " +
                                        std::to_string(Line_Of(text, cases[k - 1])) +
                                        ") exceeds the axial structural capacity of pile section 1 in compression."),
                  std::string::npos)
            << r.report;
        EXPECT_NE(r.report.find("\n          Axial thrust load                  =     5000000.000 lbs\n"),
                  std::string::npos);
        EXPECT_EQ(r.report.find("load case no."), std::string::npos);
        EXPECT_EQ(r.report.find("Computations of Nominal Moment Capacity"), std::string::npos);
    }
}

// Section 1, 20 m long, of the pipe of the example given without its
// strengths: by its elastic properties (type 11), with its plastic moment
// (type 12), or by a moment-EI curve (type 13).
std::string Pipe_Without_Strengths(int type) {
    const std::string dimensions = "610\n610\n12.7\n12.7\n23831.2\n23831.2\n1063160000\n1063160000\n";
    switch (type) {
        case 11: return "1\n11\n20\n3\n200000000\n" + dimensions;
        case 12: return "1\n12\n20\n0\n0\n3\n200000000\n1124\n1124\n" + dimensions;
        default: return "1\n13\n20\n0\n610\n1\n0\n3\n0\n212600\n900\n212600\n1124\n50000\n";
    }
}

TEST_F(Axial_Load_Check, SectionsWithoutStrengthsTakeAnyThrust) {
    const std::string steel = "1\n4\n20\n0\n610\n12.7\n248000\n200000000\n";
    for (const int type : {11, 12, 13}) {
        std::string input = Example("steel_pipe_si.txt");
        Replace(input, "SECTIONS\n1\n" + steel, "SECTIONS\n1\n" + Pipe_Without_Strengths(type));
        Replace(input, "1 1 100 0 500 1\n", "1 1 100 0 -40000000 1\n");
        for (const bool nonlinear : {false, true}) {
            SCOPED_TRACE("type " + std::to_string(type) + (nonlinear ? ", with the section analysis" : ", without it"));
            const Run r = Analyse(With_Section_Analysis(input, nonlinear));
            EXPECT_LE(r.status, 0);
            // The thrust prints as the number it is, however wide.
            EXPECT_NE(r.report.find("Axial thrust load on pile head                         = -40000000.000 kN\n"),
                      std::string::npos)
                << r.report;
            EXPECT_EQ(r.report.find("*****"), std::string::npos);
        }
    }
    // Below an elastic section, a steel one still refuses what it cannot carry.
    std::string input = Example("steel_pipe_si.txt");
    std::string two = "SECTIONS\n2\n" + Pipe_Without_Strengths(11) + "2\n4\n10\n0\n610\n12.7\n248000\n200000000\n";
    two.replace(two.find("\n20\n"), 4, "\n10\n");
    Replace(input, "SECTIONS\n1\n" + steel, two);
    Replace(input, "1 1 100 0 500 1\n", "1 1 100 0 -6000 1\n");
    const Run r = Analyse(input);
    EXPECT_EQ(r.status, 225);
    EXPECT_NE(Joined(r.report).find("exceeds the axial structural capacity of pile section 2 in tension."),
              std::string::npos)
        << r.report;
}

TEST_F(Axial_Load_Check, ConcreteWithoutBarsCarriesNoTension) {
    std::string input = Example("drilled_shaft_si.txt");
    const std::size_t a = input.find("Rebar Arrangement Not Same As Section Above"), b = input.find("SOIL LAYERS");
    ASSERT_LT(a, b);
    input.replace(a, b - a, "No rebar\n");
    for (const char* load : {"0", "-10"}) {
        const std::string text = With_Loading(input, "LOADING\n1\n1 1 1 0 " + std::string(load) + " 1\n");
        for (const bool nonlinear : {false, true}) {
            SCOPED_TRACE(std::string(load) + " kN" + (nonlinear ? ", with the section analysis" : ", without it"));
            const Run r = Analyse(With_Section_Analysis(text, nonlinear));
            if (std::string(load) == "0") {
                EXPECT_LE(r.status, 0);
                continue;
            }
            EXPECT_EQ(r.status, 225);
            EXPECT_NE(r.report.find("          Nominal axial tensile capacity =           0.000 kN\n"), std::string::npos)
                << r.report;
        }
    }
}

}  // namespace
}  // namespace torvi
