// The bundled examples run through the host with their results pinned, each
// pin beside a check by hand that the numbers are sound; the US steel pipe is
// the SI one in US units and gives the same answers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
// curve before they meet the tolerance, and finish on its tangent.
const Pinned_Example Pinned[] = {
    {"steel_pipe_si.txt", {{0.02000844, 223.79322191, 4.0}, {0.00505087, -212.96497482, 0.0}}},  // m, kN-m, m
    {"steel_pipe_us.txt", {{0.78773397, 1980737.0, 13.1233596}, {0.19885321, -1884899.0, 0.0}}},  // in, in-lb, ft
    {"drilled_shaft_si.txt", {{0.04278221, 669.14878552, 4.7244}, {0.00706706, -545.31958939, 0.0}}},
    {"drilled_shaft_us.txt", {{1.68433915, 5922466.0, 15.5}, {0.27823078, -4826485.0, 0.0}}},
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
    // Pinned: deflection, shear, moment of the last free-head and fixed-head steps.
    const struct {
        std::size_t row;
        double y, v, m;
    } pins[] = {{5, 0.05, 73.3880, 136.1698}, {11, 0.05, 152.8343, 227.9827}};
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
    EXPECT_DOUBLE_EQ(std::stod(rows[10][2]), 0.031084);
    EXPECT_DOUBLE_EQ(std::stod(rows[10][3]), 339.125383);
    EXPECT_DOUBLE_EQ(std::stod(rows[0][2]), 0.019403);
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

}  // namespace
}  // namespace torvi
