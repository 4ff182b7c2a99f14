// Whole runs on soil layers: an elastic subgrade against the beam on elastic
// foundation (Hetenyi), and one soft clay problem in both unit systems.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;
using test::Write_File;

constexpr double Pi = 3.141592653589793;

// The number after "=" on the first report line that starts with label.
// The value of the report line that begins with LABEL.
double Value_After(const std::string& report, const std::string& label) { return test::Value_After(report, "\n" + label); }

// The rows (y, p) of every curve table of the report, in order.
std::vector<std::pair<double, double>> Curve_Rows(const std::string& report) {
    std::vector<std::pair<double, double>> rows;
    bool in_table = false;
    for (const auto& line : Lines_Of(report)) {
        if (line == "---------------   ---------------") {
            in_table = true;
            continue;
        }
        if (!in_table) continue;
        std::istringstream in(line);
        double y = 0, p = 0;
        if (line.empty() || !(in >> y >> p)) {
            in_table = false;
            continue;
        }
        rows.emplace_back(y, p);
    }
    return rows;
}

// A 24 in x 0.5 in steel pipe, E = 29,000 ksi, 100 ft long, in one layer;
// head shear V = 10,000 lb at the ground, no moment, no axial load.
std::string Input_US(const std::string& layer_lines, int increments, const std::string& tolerance) {
    return "TORVIP8\nTITLE\nOne layer\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n" + std::to_string(increments) +
           "\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n" + tolerance + "\nPrintPYCurves YES\n"
           "END OPTIONS\nSECTIONS\n1\n1\n4\n100\n0\n24\n0.5\n36000\n29000000\nSOIL LAYERS\n1\n" +
           layer_lines + "LOADING\n1\n1 1 10000 0 0 1\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 5\n2 20\nEND\n";
}

class Soil_End_To_End : public test::Work_Folder_Test {};

TEST_F(Soil_End_To_End, ElasticSubgradeMatchesBeamOnElasticFoundation) {
    // k = 100 pci on a 24 in pile: a foundation modulus of 2400 lb/in per in.
    Write_File(Path("es.txt"), Input_US("13 0 100\n60 100\n60 100\n", 400, "1E-8"));
    const std::string cmd = std::string(TORVI_HOST_PATH) + " es.txt > host.txt 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string report = Read_File(Path("es.report.txt"));

    const double EI = 29.0e6 * Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const double k = 100.0 * 24.0;
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    const double V = 10000.0;
    const double y0 = 2.0 * V * beta / k;                                           // free head, long pile
    const double m_max = V / beta * std::exp(-Pi / 4.0) * std::sin(Pi / 4.0);  // at beta x = pi / 4
    EXPECT_NEAR(Value_After(report, "Pile-head deflection  "), y0, 2e-3 * y0);
    EXPECT_NEAR(Value_After(report, "Maximum bending moment  "), m_max, 2e-3 * m_max);

    // The printed curves: straight, p = k b y, to y = 0.2 b = 4.8 in.
    const auto rows = Curve_Rows(report);
    ASSERT_EQ(rows.size(), 34u);
    for (const auto& [y, p] : rows) EXPECT_NEAR(p, k * y, 1e-5 + 1e-9 * p);
    EXPECT_EQ(rows[16].first, 4.8);
    EXPECT_NE(report.find("p-y Curve for Elastic Subgrade"), std::string::npos);
    EXPECT_NE(Read_File(Path("es.plot.txt")).find("Line 8(17): y(in), p(lb/in), for elastic subgrade"), std::string::npos);
}

TEST_F(Soil_End_To_End, SoftClaySameInSIAndUSUnits) {
    // 60 pcf, c = 720 psf, eps50 = 0.01, curves at 5 and 20 ft.
    Write_Standard_Run(Input_US("1 0 100\n60 720 0.01\n60 720 0.01\n", 100, "1E-5"));
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string us = Read_File(Path("out.txt"));
    Close_Run_Units();

    constexpr double m = 0.3048, mm = 25.4, kPa = 6.894757293168361, kN = 4.4482216152605e-3;
    const double kN_m3 = 60.0 * kN / (m * m * m), c = 5.0 * kPa;
    std::ostringstream si;
    si.precision(17);
    si << "TORVIP8\nTITLE\nOne layer\n\n\n\n\nOPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
          "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nPrintPYCurves YES\nEND OPTIONS\n"
          "SECTIONS\n1\n1\n4\n"
       << 100 * m << "\n0\n" << 24 * mm << "\n" << 0.5 * mm << "\n" << 36000 * kPa << "\n" << 29e6 * kPa
       << "\nSOIL LAYERS\n1\n1 0 " << 100 * m << "\n" << kN_m3 << " " << c << " 0.01\n" << kN_m3 << " " << c
       << " 0.01\nLOADING\n1\n1 1 " << 10000 * kN << " 0 0 1\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 " << 5 * m << "\n2 "
       << 20 * m << "\nEND\n";
    Reset_All_Records();
    Write_Standard_Run(si.str());
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string s = Read_File(Path("out.txt"));

    // Equal to the precision printed: deflection to 1e-8 m, moment to 1e-8 kN-m
    // against the US figures printed to 1e-8 in and 1 in-lb.
    const double y_us = Value_After(us, "Pile-head deflection  ");
    const double y_si = Value_After(s, "Pile-head deflection  ");
    EXPECT_NEAR(y_si / 0.0254, y_us, 1e-8 / 0.0254);
    const double m_us = Value_After(us, "Maximum bending moment  ");
    const double m_si = Value_After(s, "Maximum bending moment  ");
    EXPECT_NEAR(m_si / (kN * 0.0254), m_us, 1.0);
    EXPECT_NEAR(Value_After(s, "Static pu_s for flat ground") / (kN / 0.0254), Value_After(us, "Static pu_s for flat ground"),
                0.001 / (kN / 0.0254));

    // Every printed curve point, to the printed digits of the coarser of the two.
    const auto rows_us = Curve_Rows(us);
    const auto rows_si = Curve_Rows(s);
    ASSERT_EQ(rows_us.size(), 34u);
    ASSERT_EQ(rows_si.size(), rows_us.size());
    for (std::size_t r = 0; r < rows_us.size(); ++r) {
        EXPECT_NEAR(rows_si[r].first / 0.0254, rows_us[r].first, 1e-5 / 0.0254) << r;
        EXPECT_NEAR(rows_si[r].second / (kN / 0.0254), rows_us[r].second, 1e-5 / (kN / 0.0254)) << r;
    }
}

}  // namespace
}  // namespace torvi
