// The bundled examples run through the host, their results pinned, and the US
// example restated in SI giving the same answers.
//
// The two examples are not the same problem (60 ft against 20 m of pile,
// different soils and loads), so each is pinned on its own; the cross-check
// restates the US one in SI.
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
using test::Write_File;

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

const Pinned_Example Pinned[] = {
    {"steel_pipe_si.txt", {{0.02000844, 223.79322191, 4.0}, {0.00505087, -212.96497482, 0.0}}},  // m, kN-m, m
    {"steel_pipe_us.txt", {{0.64525094, 1733890.0, 13.2}, {0.16368297, -1638746.0, 0.0}}},       // in, in-lb, ft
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

// The US example with every figure converted to SI by the exact definitions of
// the units gives the US answers to the digits printed.
TEST_F(Examples, USExampleRestatedInSIGivesTheSameAnswers) {
    constexpr double m_per_ft = 0.3048, mm_per_in = 25.4, m_per_in = 0.0254;
    constexpr double kN_per_lb = 4.4482216152605e-3, kPa_per_psi = 6.894757293168361;
    constexpr double kPa_per_psf = kPa_per_psi / 144.0;
    const double kN_m3_per_pcf = kN_per_lb / (m_per_ft * m_per_ft * m_per_ft);
    const double kN_m3_per_pci = kN_per_lb / (m_per_in * m_per_in * m_per_in);

    // Soft clay (unit weight, cohesion, strain at 50 %) over sand (unit weight,
    // friction angle, subgrade modulus), as in the US file.
    std::ostringstream si;
    si.precision(17);
    si << "TORVIP8\nTITLE\nThe US example in SI\n\n\n\n\nOPTIONS\nUnits SI\nNumberPileIncrements\n100\n"
          "IterationsLimit\n100\nMaxDeflectionLimit\n"
       << 100 * m_per_in << "\nConvergenceTolerance\n" << 1e-5 * m_per_in << "\nEND OPTIONS\nSECTIONS\n1\n1\n4\n"
       << 60 * m_per_ft << "\n0\n" << 24 * mm_per_in << "\n" << 0.5 * mm_per_in << "\n" << 36000 * kPa_per_psi << "\n"
       << 29e6 * kPa_per_psi << "\nSOIL LAYERS\n2\n1 0 " << 15 * m_per_ft << "\n"
       << 50 * kN_m3_per_pcf << " " << 400 * kPa_per_psf << " 0.02\n"
       << 50 * kN_m3_per_pcf << " " << 600 * kPa_per_psf << " 0.02\n"
       << "5 " << 15 * m_per_ft << " " << 60 * m_per_ft << "\n"
       << 62 * kN_m3_per_pcf << " 34 " << 90 * kN_m3_per_pci << "\n"
       << 62 * kN_m3_per_pcf << " 34 " << 90 * kN_m3_per_pci << "\n"
       << "LOADING\n2\n1 1 " << 20000 * kN_per_lb << " 0 " << 100000 * kN_per_lb << " 1\n2 2 " << 20000 * kN_per_lb
       << " 0 " << 100000 * kN_per_lb << " 1\nEND\n";
    Write_File(Path("us_in_si.txt"), si.str());

    const std::string us_report = Run_Host(std::string(TORVI_EXAMPLES) + "/steel_pipe_us.txt");
    const std::string si_report = Run_Host("us_in_si.txt");
    const auto us = Case_Results(us_report);
    const auto s = Case_Results(si_report);
    ASSERT_EQ(us.size(), 2u);
    ASSERT_EQ(s.size(), 2u);
    const double kN_m_per_in_lb = kN_per_lb * m_per_in;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("load case " + std::to_string(k + 1));
        // Deflection printed to 1e-8 in both; moment to 1 in-lb in US.
        EXPECT_NEAR(s[k].head_deflection / m_per_in, us[k].head_deflection, 1e-8 / m_per_in);
        EXPECT_NEAR(s[k].max_moment / kN_m_per_in_lb, us[k].max_moment, 1.0);
        EXPECT_NEAR(s[k].max_moment_depth / m_per_ft, us[k].max_moment_depth, 1e-6);
    }
}

}  // namespace
}  // namespace torvi
