// The bundled examples run through the host with their results pinned, each
// pin beside a check by hand that the numbers are sound; the US steel pipe is
// the SI one in US units and gives the same answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;

// What a load case's output summary gives.
struct Case_Result {
    double head_deflection;
    double max_moment;
    double max_moment_depth;
};

// The number after "=" on the summary line that starts with label.
double Summary_Value(const std::vector<std::string>& block, const std::string& label) {
    for (const auto& line : block)
        if (line.rfind(label, 0) == 0) return std::stod(line.substr(line.find('=') + 1));
    ADD_FAILURE() << "no line " << label;
    return NAN;
}

// Every load case's output summary, in order.
std::vector<Case_Result> Case_Results(const std::string& report) {
    std::vector<Case_Result> results;
    const auto lines = Lines_Of(report);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("Output Summary for Load Case No. ", 0) != 0) continue;
        const std::vector<std::string> block(lines.begin() + static_cast<std::ptrdiff_t>(i),
                                             lines.begin() + static_cast<std::ptrdiff_t>(std::min(i + 10, lines.size())));
        results.push_back({Summary_Value(block, "Pile-head deflection  "), Summary_Value(block, "Maximum bending moment  "),
                           Summary_Value(block, "Depth of maximum bending moment  ")});
    }
    return results;
}

class Examples : public test::Work_Folder_Test {
protected:
    // Runs the host on input into out/; the report's text.
    std::string Run_Host(const std::string& input) {
        const std::string cmd = std::string(TORVI_HOST_PATH) + " --out out " + input + " > host_out.txt 2>&1";
        const int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Read_File(Path("host_out.txt"));
        const std::string stem = std::filesystem::path(input).stem().string();
        return Read_File(Path("out/" + stem + ".report.txt"));
    }
};

// Pinned to the values the examples give today, so any change in them is seen.
// Each lies within its input's tolerance of a run at 1E-9 m (4E-8 in): the
// steel pipes, at the advised 2.54E-7 m (1E-5 in), within 1.4E-7 m.
struct Pinned_Example {
    const char* file;
    Case_Result cases[2];
};

// The drilled shafts run with the bending stiffness that follows the moment.
// Checks by hand: the 36 in shaft under 200 kips cracks at about
// (7.5 sqrt(4000) + 200000 / (pi 18^2)) pi 36^3 / 32 = 3.07E6 in-lb (347 kN-m);
// the free-head moment, 669 kN-m, is about twice that, and the head deflects
// 42.8 mm where the gross section gave 23.5 mm. SI and US agree to the digits
// printed. The passes of their fixed-head case creep on the flat part of the
// curve, halving their change each pass, before they meet the tolerance; a
// Newton step from the pass that meets it confirms it.
const Pinned_Example Pinned[] = {
    {"steel_pipe_si.txt", {{0.02001572, 223.82662491, 4.0}, {0.00505521, -213.03021590, 0.0}}},  // m, kN-m, m
    {"steel_pipe_us.txt", {{0.78802050, 1981033.0, 13.1233596}, {0.19902391, -1885476.0, 0.0}}},  // in, in-lb, ft
    {"drilled_shaft_si.txt", {{0.04278231, 669.14894640, 4.7244}, {0.00706692, -545.32196024, 0.0}}},
    {"drilled_shaft_us.txt", {{1.68434274, 5922467.0, 15.5}, {0.27822537, -4826506.0, 0.0}}},
};

constexpr double Pin_Tolerance = 1e-6;  // relative

TEST_F(Examples, PileHeadDeflectionAndMaximumMomentArePinned) {
    for (const auto& ex : Pinned) {
        SCOPED_TRACE(ex.file);
        const std::string report = Run_Host(std::string(TORVI_EXAMPLES) + "/" + ex.file);
        EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);
        const auto results = Case_Results(report);
        ASSERT_EQ(results.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE("load case " + std::to_string(k + 1));
            const Case_Result& want = ex.cases[k];
            EXPECT_NEAR(results[k].head_deflection, want.head_deflection, Pin_Tolerance * std::abs(want.head_deflection));
            EXPECT_NEAR(results[k].max_moment, want.max_moment, Pin_Tolerance * std::abs(want.max_moment));
            EXPECT_NEAR(results[k].max_moment_depth, want.max_moment_depth, Pin_Tolerance * std::abs(want.max_moment_depth));
        }
    }
}

// The message file's trace says what kind each pass was: the drilled shaft's
// passes are ordinary ones; the soft clay's cyclic case meets the
// tolerance on passes that creep, and Newton steps carry it on, each line with
// the move its linearisation asked for and the share its line search took.
TEST_F(Examples, MessageTraceNamesEachKindOfPass) {
    Run_Host(std::string(TORVI_EXAMPLES) + "/drilled_shaft_si.txt");
    const std::string shaft = Read_File(Path("out/drilled_shaft_si.messages.txt"));
    EXPECT_NE(shaft.find(", ordinary pass\n"), std::string::npos);
    Run_Host(std::string(TORVI_EXAMPLES) + "/soft_clay_cyclic_us.txt");
    const auto lines = Lines_Of(Read_File(Path("out/soft_clay_cyclic_us.messages.txt")));
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(" met the tolerance, but a Newton step from it asks") == std::string::npos) ++at;
    ASSERT_LT(at + 1, lines.size());
    EXPECT_EQ(lines[at].rfind("Iteration 25 met the tolerance, but a Newton step from it asks ", 0), 0u) << lines[at];
    EXPECT_NE(lines[at].find(": Newton steps follow."), std::string::npos) << lines[at];
    EXPECT_EQ(lines[at + 1].rfind("Iteration 26,", 0), 0u) << lines[at + 1];
    EXPECT_NE(lines[at + 1].find(", Newton step asking "), std::string::npos) << lines[at + 1];
    EXPECT_NE(lines[at + 1].find(", taken "), std::string::npos) << lines[at + 1];

    // The steel pipe at 1E-9 m: its passes turn to Newton steps where they
    // first meet the advised tolerance, and its head deflection lies within
    // the example's tolerance, the advised one (2.54E-7 m), of the example's own.
    const std::string advised = Run_Host(std::string(TORVI_EXAMPLES) + "/steel_pipe_si.txt");
    std::string tight = Read_File(std::string(TORVI_EXAMPLES) + "/steel_pipe_si.txt");
    const std::string from = "ConvergenceTolerance\n2.54E-7\n";
    ASSERT_NE(tight.find(from), std::string::npos);
    tight.replace(tight.find(from), from.size(), "ConvergenceTolerance\n1E-9\n");
    test::Write_File(Path("pipe_tight.txt"), tight);
    const std::string tight_report = Run_Host(Path("pipe_tight.txt").string());
    const std::string trace = Read_File(Path("out/pipe_tight.messages.txt"));
    EXPECT_NE(trace.find(" met the advised tolerance: Newton steps follow to the tolerance of the input.\n"),
              std::string::npos);
    const auto a = Case_Results(advised), t = Case_Results(tight_report);
    ASSERT_EQ(a.size(), t.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(t[k].head_deflection, a[k].head_deflection, 2.54e-7) << k;
}

// The report and the message file end every line at its last character: an
// echoed title or input line, a padded label or a table's last column leaves
// no blanks behind it. The plot file keeps its fixed layout: its labels start
// at column 105 after the blanks of the fields before them.
TEST_F(Examples, NoReportOrMessageLineEndsInABlank) {
    int examples = 0;
    for (const auto& e : std::filesystem::directory_iterator(TORVI_EXAMPLES)) {
        if (e.path().extension() != ".txt") continue;
        ++examples;
        const std::string stem = e.path().stem().string();
        SCOPED_TRACE(stem);
        Run_Host(e.path().string());
        for (const char* file : {".report.txt", ".messages.txt"}) {
            const auto lines = Lines_Of(Read_File(Path("out/" + stem + file)));
            EXPECT_GT(lines.size(), 10u) << file;
            int ending_in_blanks = 0;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].empty() || lines[i].back() != ' ') continue;
                if (++ending_in_blanks <= 3) ADD_FAILURE() << file << " line " << i + 1 << ": \"" << lines[i] << "\"";
            }
            EXPECT_EQ(ending_in_blanks, 0) << file;
        }
        const auto plot = Lines_Of(Read_File(Path("out/" + stem + ".plot.txt")));
        ASSERT_FALSE(plot.empty());
        // "Line 1": three I5 fields, then blanks up to its label at column 105.
        EXPECT_EQ(plot[0].find_first_not_of(' ', 15), 104u);
        EXPECT_EQ(plot[0].compare(104, 8, "Line 1 :"), 0) << plot[0];
    }
    EXPECT_GE(examples, 12);
}

// A user starts from an example: each gives the advised settings, the
// tolerance 2.54E-7 m or 1E-5 in and 100 iterations (500 for a pushover), or
// says on the value line why it gives others.
TEST_F(Examples, ExamplesGiveTheAdvisedSettingsOrSayWhyNot) {
    int examples = 0;
    for (const auto& e : std::filesystem::directory_iterator(TORVI_EXAMPLES)) {
        if (e.path().extension() != ".txt") continue;
        ++examples;
        SCOPED_TRACE(e.path().filename().string());
        const std::string text = Read_File(e.path().string());
        const bool us = text.find("\nUnits USCS\n") != std::string::npos;
        const bool pushover = text.find("\nComputePushover YES\n") != std::string::npos;
        auto value_line = [&](const std::string& option) {
            const std::size_t at = text.find("\n" + option + "\n");
            EXPECT_NE(at, std::string::npos) << option;
            if (at == std::string::npos) return std::string();
            const std::size_t from = at + option.size() + 2;
            return text.substr(from, text.find('\n', from) - from);
        };
        const std::string tolerance = value_line("ConvergenceTolerance"), limit = value_line("IterationsLimit");
        EXPECT_EQ(tolerance, us ? "1E-5" : "2.54E-7");
        // A remark after the value says why it is not the advised one.
        if (limit.find(" ! ") == std::string::npos) {
            EXPECT_EQ(limit, pushover ? "500" : "100");
        }
    }
    EXPECT_GE(examples, 16);
}

TEST_F(Examples, DrilledShaftsRunWithTheStiffnessOfTheCrackedSection) {
    const std::string note = "This analysis computed pile response using nonlinear moment-curvature rela-";
    for (const char* file : {"drilled_shaft_si.txt", "drilled_shaft_us.txt"}) {
        SCOPED_TRACE(file);
        EXPECT_NE(Run_Host(std::string(TORVI_EXAMPLES) + "/" + file).find(note), std::string::npos);
    }
}

constexpr double m_per_ft = 0.3048, m_per_in = 0.0254;
constexpr double kN_per_lb = 4.4482216152605e-3;

// steel_pipe_us.txt holds the figures of steel_pipe_si.txt converted by the
// exact definitions of the units and rounded to eight digits, its convergence
// tolerance the SI one in inches: the answers agree to that rounding.
TEST_F(Examples, USSteelPipeIsTheSISteelPipeInUSUnits) {
    const auto us = Case_Results(Run_Host(std::string(TORVI_EXAMPLES) + "/steel_pipe_us.txt"));
    const auto si = Case_Results(Run_Host(std::string(TORVI_EXAMPLES) + "/steel_pipe_si.txt"));
    ASSERT_EQ(us.size(), 2u);
    ASSERT_EQ(si.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("load case " + std::to_string(k + 1));
        EXPECT_NEAR(us[k].head_deflection * m_per_in, si[k].head_deflection, 1e-6 * si[k].head_deflection);
        EXPECT_NEAR(us[k].max_moment * kN_per_lb * m_per_in, si[k].max_moment, 1e-6 * std::abs(si[k].max_moment));
        EXPECT_NEAR(us[k].max_moment_depth * m_per_ft, si[k].max_moment_depth, 1e-6);
    }
}

// The rows of the table that follows the line starting with header, up to
// the first empty line, split into words.
std::vector<std::vector<std::string>> Table_Rows(const std::string& report, const std::string& header) {
    std::vector<std::vector<std::string>> rows;
    const auto lines = Lines_Of(report);
    std::size_t i = 0;
    while (i < lines.size() && lines[i].rfind(header, 0) != 0) ++i;
    while (i < lines.size() && lines[i].rfind("----", 0) != 0) ++i;
    for (++i; i < lines.size() && lines[i].find_first_not_of(' ') != std::string::npos; ++i) {
        std::istringstream words(lines[i]);
        std::vector<std::string> row;
        for (std::string w; words >> w;) row.push_back(w);
        rows.push_back(row);
    }
    return rows;
}

TEST_F(Examples, PushoverMomentStaysBelowThePlasticMomentOfThePipe) {
    // Plastic moment of the 324 mm x 9.5 mm pipe, Fy (D^3 - d^3) / 6.
    const double D = 0.324, d = D - 2.0 * 0.0095;
    const double Mp = 248000.0 * (D * D * D - d * d * d) / 6.0;  // 233.10 kN-m
    const std::string report = Run_Host(std::string(TORVI_EXAMPLES) + "/pushover_si.txt");
    const auto rows = Table_Rows(report, "Pushover  Pile-head");
    ASSERT_EQ(rows.size(), 12u);
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 8u);
        EXPECT_LE(std::stod(r[4]), Mp) << "step " << r[0];
    }
    // The fixed head of the last steps is near its plastic hinge: the moment
    // barely grows from 41 mm to 50 mm; the elastic pipe gave 377.6 kN-m here.
    EXPECT_GT(std::stod(rows[11][4]), 0.95 * Mp);
    // Pinned: deflection, shear, moment of the last free-head and fixed-head
    // steps, those of a run at a tolerance of 1E-9 m to the last digit: the
    // steps after the first of each head are taken on from the step before
    // by Newton steps, which refine them past the example's tolerance (solved
    // each by itself, the free head's last step gave 73.3817 kN and
    // 136.1571 kN-m). The fixed head's shear holds the thrust times the
    // slope below the yielded head, not the slope held: 153.0726 kN without it.
    const struct {
        std::size_t row;
        double y, v, m;
    } pins[] = {{5, 0.05, 73.3778, 136.1494}, {11, 0.05, 151.6887, 228.7833}};
    for (const auto& p : pins) {
        const auto& r = rows[p.row];
        EXPECT_DOUBLE_EQ(std::stod(r[2]), p.y);
        EXPECT_DOUBLE_EQ(std::stod(r[3]), p.v);
        EXPECT_DOUBLE_EQ(std::stod(r[4]), p.m);
    }
}

TEST_F(Examples, BucklingCapacityStaysBelowTheSquashLoadOfThePipe) {
    // Squash load of the 610 mm x 12.7 mm pipe, Fy As.
    const double D = 0.610, d = D - 2.0 * 0.0127;
    const double squash = 248000.0 * 3.141592653589793 / 4.0 * (D * D - d * d);  // 5910.1 kN
    const std::string report = Run_Host(std::string(TORVI_EXAMPLES) + "/buckling_si.txt");
    EXPECT_NE(report.find("Nom. Axial Structural Capacity = Fy As                 =     5910.140 kN"),
              std::string::npos);
    EXPECT_NEAR(squash, 5910.140, 1e-3);
    const auto rows = Table_Rows(report, "   Trial          Axial");
    ASSERT_EQ(rows.size(), 11u);
    // Pinned: the last trial, at 5900 kN, deflects 31.1 mm (19.4 mm without
    // thrust) under a moment of 339 kN-m, well below Fy Z = 1124 kN-m.
    EXPECT_DOUBLE_EQ(std::stod(rows[10][1]), 5900.0);
    EXPECT_DOUBLE_EQ(std::stod(rows[10][2]), 0.031090);
    EXPECT_DOUBLE_EQ(std::stod(rows[10][3]), 339.163895);
    EXPECT_DOUBLE_EQ(std::stod(rows[0][2]), 0.019409);
    // The capacity of the plot file is the fitted one limited by the thrusts
    // reached: below the squash load, where the elastic pipe gave 10000 kN.
    const std::string plot = Read_File(Path("out/buckling_si.plot.txt"));
    const std::size_t at = plot.find("Line 17a");
    ASSERT_NE(at, std::string::npos);
    std::istringstream record(plot.substr(plot.rfind('\n', at) + 1));
    int points = 0;
    double capacity = 0.0;
    record >> points >> capacity;
    EXPECT_EQ(points, 11);
    EXPECT_DOUBLE_EQ(capacity, 5900.0);
    EXPECT_LT(capacity, squash);
}

// The value after "= " on the first line of text that starts with label and
// blanks ("label   = value unit").
double Labelled_Value(const std::string& text, const std::string& label) {
    for (const auto& line : Lines_Of(text)) {
        if (line.rfind(label + " ", 0) != 0) continue;
        const std::size_t eq = line.find("= ");
        if (eq == std::string::npos || line.find_first_not_of(' ', label.size()) != eq) continue;
        return std::stod(line.substr(eq + 2));
    }
    ADD_FAILURE() << "no line " << label;
    return NAN;
}

// The same for a line of the input echo, its label three columns in.
double Echo_Value(const std::string& report, const std::string& label) { return Labelled_Value(report, "   " + label); }

// The bending stiffness of every node in the plot file ("Line 10" records).
std::vector<double> Plot_Node_Stiffness(const std::string& plot) {
    std::vector<double> ei;
    for (const auto& line : Lines_Of(plot))
        if (line.find("Line 10(") != std::string::npos) ei.push_back(std::stod(line.substr(75, 15)));
    return ei;
}

// The 450 mm square pile with 20 mm chamfers bends with its gross section:
// I of the octagon the chamfers leave, by its corners (the shoelace sum of
// the second moment about the centroidal axis parallel to a side), times
// Ec = 57000 sqrt(f'c) in psi for f'c = 41000 kPa.
TEST_F(Examples, PrestressedSquarePileBendsWithTheStiffnessOfItsGrossSection) {
    const double h = 0.225, c = 0.020;  // m
    const double x[] = {-h + c, h - c, h, h, h - c, -h + c, -h, -h};
    const double y[] = {-h, -h, -h + c, h - c, h, h, h - c, -h + c};
    double I = 0.0;
    for (int i = 0; i < 8; ++i) {
        const int j = (i + 1) % 8;
        I += (x[i] * y[j] - x[j] * y[i]) * (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]) / 12.0;
    }
    const double kpa_per_psi = 6.894757293168361;
    const double Ec = 57000.0 * std::sqrt(41000.0 / kpa_per_psi) * kpa_per_psi;  // 30.31 GPa
    const double EI = Ec * I;                                                     // 102404 kN-m2
    EXPECT_NEAR(EI, 102404.5, 0.5);
    const std::string report = Run_Host(std::string(TORVI_EXAMPLES) + "/prestressed_square_si.txt");
    EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);
    EXPECT_NEAR(Echo_Value(report, "Bending stiffness EI of the gross section"), EI, 0.5);
    const auto nodes = Plot_Node_Stiffness(Read_File(Path("out/prestressed_square_si.plot.txt")));
    ASSERT_EQ(nodes.size(), 2u * 101u);
    for (double ei : nodes) EXPECT_NEAR(ei, EI, 1e-7 * EI);
}

// The 16 in x 0.5 in pipe of Fy 50 ksi: Mp = Fy Z, Z = (D^3 - d^3) / 6. The
// fixed head of case 2 forms a plastic hinge and holds Mp there; the free
// head of case 1 stays below it.
TEST_F(Examples, ElasticPlasticPipeHoldsItsPlasticMomentFyZ) {
    const double D = 16.0, d = D - 2.0 * 0.5;
    const double Mp = 50000.0 * (D * D * D - d * d * d) / 6.0;  // 6008333 in-lbs
    const std::string report = Run_Host(std::string(TORVI_EXAMPLES) + "/elastic_plastic_pipe_us.txt");
    EXPECT_NEAR(Echo_Value(report, "Plastic Moment Capacity at Top"), Mp, 0.5);
    EXPECT_NEAR(Echo_Value(report, "Moment of Inertia at Top"), 3.141592653589793 / 64.0 * (D * D * D * D - d * d * d * d),
                0.01);
    const auto results = Case_Results(report);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_LT(results[0].max_moment, 0.5 * Mp);
    EXPECT_NEAR(std::abs(results[1].max_moment), Mp, 2e-5 * Mp);
    EXPECT_EQ(results[1].max_moment_depth, 0.0);
}

// HP 360 x 152 about its strong axis, fillets left out: Z = b tf (d - tf) +
// tw (d - 2 tf)^2 / 4, Mp = Fy Z with Fy = 345 MPa; A and I of the same
// three plates. Neither case reaches Mp.
TEST_F(Examples, HPileInWeakRockHasThePlasticMomentFyZOfItsPlates) {
    const double b = 0.376, d = 0.356, tf = 0.0179, tw = 0.0179;  // m
    const double Z = b * tf * (d - tf) + tw * (d - 2.0 * tf) * (d - 2.0 * tf) / 4.0;
    const double Mp = 345000.0 * Z;  // 943.35 kN-m
    const double A = 2.0 * b * tf + (d - 2.0 * tf) * tw;
    const double I = (b * d * d * d - (b - tw) * std::pow(d - 2.0 * tf, 3)) / 12.0;
    const std::string report = Run_Host(std::string(TORVI_EXAMPLES) + "/h_pile_weak_rock_si.txt");
    EXPECT_NE(report.find("Layer 2 is weak rock"), std::string::npos);
    EXPECT_NEAR(Echo_Value(report, "Plastic Moment Capacity"), Mp, 5e-3);
    EXPECT_NEAR(Echo_Value(report, "Section Area"), A, 5e-7);
    EXPECT_NEAR(Echo_Value(report, "Moment of Inertia"), I, 5e-8);
    const auto results = Case_Results(report);
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) EXPECT_LT(std::abs(r.max_moment), Mp);
}

// Matlock's soft clay under cyclic loading, below the transition depth
// xr = 6 c b / (gamma' b + J c) = 18 ft (c = 600 psf, b = 2 ft, gamma' =
// 50 pcf, J = 0.5): from y = 3 y50 = 3 x 2.5 eps50 b = 1.8 in on, p holds
// 0.5 (3)^(1/3) pu (Matlock's 0.72 pu) with pu = 9 c b, here times the
// p-multiplier 0.7 of the group.
TEST_F(Examples, SoftClayCyclicCurveHoldsItsPlateauTimesThePMultiplier) {
    const double c = 600.0 / 144.0, b = 24.0;  // psi, in
    const double xr = 6.0 * 600.0 * 2.0 / (50.0 * 2.0 + 0.5 * 600.0);
    const double plateau = 0.7 * 0.5 * std::cbrt(3.0) * 9.0 * c * b;  // 454.31 lb/in
    const double y3 = 3.0 * 2.5 * 0.01 * b;
    const std::string report = Run_Host(std::string(TORVI_EXAMPLES) + "/soft_clay_cyclic_us.txt");
    EXPECT_NEAR(xr, 18.0, 1e-12);
    const std::size_t curve = report.find("p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading");
    ASSERT_NE(curve, std::string::npos);
    const std::string block = report.substr(curve);
    EXPECT_NEAR(Labelled_Value(block, "Depth of p-y curve below pile head"), 30.0, 5e-4);
    EXPECT_NEAR(Labelled_Value(block, "Transition depth Xr"), xr, 5e-4);
    const auto rows = Table_Rows(block, "   y, inches");
    ASSERT_EQ(rows.size(), 17u);
    double largest = 0.0;
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 2u);
        const double y = std::stod(r[0]), p = std::stod(r[1]);
        largest = std::max(largest, p);
        if (y >= y3 - 1e-9) {
            EXPECT_NEAR(p, plateau, 5e-5) << "y = " << y;
        }
    }
    EXPECT_NEAR(largest, plateau, 5e-5);
}

}  // namespace
}  // namespace torvi
