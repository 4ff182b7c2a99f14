// The echo in a whole run: the report opens with it, and its checks end a
// run whose soil profile stops above the pile tip.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

const std::string Input_Head =
    "TORVIP8\nTITLE\nEcho run\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\n";
// A 40 ft elastic pile of 24 in and one load case.
const std::string Pile_Section = "SECTIONS\n1\n1\n11\n40\n2\n29000000\n24\n24\n36.9\n36.9\n2549\n2549\n";
const std::string One_Load = "LOADING\n1\n1 1 1000 0 0 1\n";

std::string Sand_Layer(const std::string& bottom) { return "SOIL LAYERS\n1\n5 0 " + bottom + "\n60 32 60\n62 34 90\n"; }

class Echo_Run : public test::Work_Folder_Test {};

TEST_F(Echo_Run, ReportOpensWithTheEcho) {
    Write_Standard_Run(Input_Head + Pile_Section + Sand_Layer("50") + One_Load + "END\n");
    EXPECT_EQ(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    const std::string folder = std::filesystem::current_path().string() + "/";
    EXPECT_EQ(report.substr(0, 81), std::string(80, '=') + "\n");
    EXPECT_NE(report.find("Path to file locations:\n" + folder +
                          "\n\nName of input data file:\nin.txt\n\nName of output report file:\nout.txt\n"),
              std::string::npos);
    // The clock of the tests stands at 9:30:00 on 12 December 2026.
    EXPECT_NE(report.find("\n               Date:  December 12, 2026" + std::string(11, ' ') + "Time:   9:30:00\n"),
              std::string::npos);
    EXPECT_NE(report.find("\nEcho run\n"), std::string::npos);
    EXPECT_NE(report.find(" - Deflection tolerance for convergence                =   1.0000E-05 in\n"),
              std::string::npos);
    EXPECT_LT(report.find("Program Options and Settings"), report.find("This analysis ended normally"));
    const std::string messages = Read_File(Path("msg.txt"));
    EXPECT_NE(messages.find("Output of input data begun\n\nFile Path and Names Used for Analysis:\n"),
              std::string::npos);
    EXPECT_NE(messages.find("\nName of input data file:      in.txt\n"), std::string::npos);
    EXPECT_NE(messages.find("\n\n\nOutput of input data completed\n"), std::string::npos);
}

TEST_F(Echo_Run, SoilEndingAboveThePileTipEndsTheRun) {
    Write_Standard_Run(Input_Head + Pile_Section + Sand_Layer("30") + One_Load + "END\n");
    EXPECT_EQ(LGO(8008, 1), 118);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("**** Input Data Error No. 18 ****\n\n"
                          "Problem: The depth at the bottom of the lowermost soil layer is   3.0000E+01 ft\n"
                          "         This depth is higher than the tip of the pile at   4.0000E+01 ft.\n"
                          "         The bottom is that of soil layer 1 in the section SOIL LAYERS (line 34);\n"
                          "         the tip ends the last section given in the section SECTIONS (line 23).\n"),
              std::string::npos);
    EXPECT_NE(report.find("Torvi ended prematurely due to input error number INP00018\n"), std::string::npos);
    EXPECT_EQ(Read_File(Path("msg.txt")).find("Output of input data completed"), std::string::npos);
}

// A bottom of the soil profile on the tip by the boundary rule (within 1/10000
// of the node spacing, here 0.2 m or 0.4 ft: 2e-5 m, 4e-5 ft) reaches it, in
// both unit systems, and a p-y curve at the tip lies within the soil; one
// clearly above it is refused, its depth and the tip's with the decimals
// that tell them apart.
TEST_F(Echo_Run, SoilBottomWithinTheBoundaryToleranceOfTheTipReachesIt) {
    struct Case {
        const char* name;
        std::string head, section, layer_model, load;
        const char* bottom;
        const char* shown;  // the two depths of the refusal, "" when the run goes on
    };
    const std::string si_head =
        "TORVIP8\nTITLE\nTip\n\n\n\n\nOPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-5\nEND OPTIONS\n";
    // A 20 m pipe of 324 mm and a 40 ft elastic pile of 24 in.
    const std::string si_pile = "SECTIONS\n1\n1\n4\n20\n0\n324\n9.5\n248000\n200000000\n";
    const std::string si_sand = "\n10 34 25000\n10 34 25000\n";
    const std::string us_sand = "\n60 32 60\n62 34 90\n";
    const std::string si_load = "LOADING\n1\n1 1 50 0 200 1\n";
    const Case cases[] = {
        {"SI 1e-7 m above", si_head, si_pile, si_sand, si_load, "19.9999999", ""},
        {"SI 1e-5 m above", si_head, si_pile, si_sand, si_load, "19.99999", ""},
        {"SI 1e-4 m above", si_head, si_pile, si_sand, si_load, "19.9999", "  1.99999E+01 m|  2.00000E+01 m"},
        {"SI 1 cm above", si_head, si_pile, si_sand, si_load, "19.99", "  1.9990E+01 m|  2.0000E+01 m"},
        {"SI 3e-5 m above", si_head, si_pile, si_sand, si_load, "19.99997", "  1.999997E+01 m|  2.000000E+01 m"},
        {"US 3.3e-7 ft above", Input_Head, Pile_Section, us_sand, One_Load, "39.99999967", ""},
        {"US 1e-4 ft above", Input_Head, Pile_Section, us_sand, One_Load, "39.9999", "  3.99999E+01 ft|  4.00000E+01 ft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A p-y curve asked for at the tip lies within the soil: no warning.
        std::string head = c.head;
        head.insert(head.find("END OPTIONS"), "PrintPYCurves YES\n");
        const std::string tip = c.head == si_head ? "20" : "40";
        Write_Standard_Run(head + c.section + "SOIL LAYERS\n1\n5 0 " + c.bottom + c.layer_model + c.load +
                           "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " + tip + "\nEND\n");
        const std::string shown = c.shown;
        if (shown.empty()) {
            EXPECT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
            EXPECT_NE(Read_File(Path("out.txt")).find("extends 0.000 "), std::string::npos);
            continue;
        }
        EXPECT_EQ(LGO(8008, 1), 118);
        const std::size_t bar = shown.find('|');
        EXPECT_NE(Read_File(Path("out.txt"))
                      .find("Problem: The depth at the bottom of the lowermost soil layer is " + shown.substr(0, bar) +
                            "\n         This depth is higher than the tip of the pile at " + shown.substr(bar + 1) +
                            ".\n"),
                  std::string::npos);
    }
}

// Every chapter of the loading echoes the values as the input gives them; the
// reader keeps US distributed-load depths in inches and SI soil movements in
// metres, and the echo shows them so, with their labels.
TEST_F(Echo_Run, LoadingChaptersEchoTheInputValues) {
    const std::string options =
        "UsePYModifiers YES\nUseTipShear YES\nUseDistributedLoading ONE\nUseSoilMovement ONE\nPrintPYCurves YES\n";
    std::string input = Input_Head;
    input.insert(input.find("END OPTIONS"), options);
    input += Pile_Section + Sand_Layer("50") + "PILE BATTER AND SLOPE\n5\n2\nGROUPEFF\n2\n1 2 0.8 1\n2 40 0.6 1.25\n" +
             "TIP SHEAR\n2\n1 0 0\n2 0.5 100\n" + "LOADING\n1\n1 1 1000 0 0 1\n3\n1 0 10\n2 10 5\n3 20 0\n" +
             "SOIL MOVEMENTS\n2\n1 0 0.5\n2 10 0\n" + "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5\n2 10\n" + "END\n";
    Write_Standard_Run(input);
    EXPECT_EQ(LGO(8008, 1), 0);
    const std::string r = Read_File(Path("out.txt"));
    auto b = [](std::size_t n) { return std::string(n, ' '); };
    const std::string at56 = b(55) + "= ";
    const std::vector<std::string> fragments = {
        // 5 degrees = 0.0873 rad, 2 degrees = 0.0349 rad
        "Ground Slope Angle" + b(37) + "=        5.000 degrees\n" + at56 + "       0.087 radians\n\n" +
            "Pile Batter Angle" + b(38) + "=        2.000 degrees\n" + at56 + "       0.035 radians\n",
        "-----     ----------     ----------     ----------\n"
        "  1            2.000         0.8000         1.0000\n"
        "  2           40.000         0.6000         1.2500\n",
        "Profile of soil movement with depth defined using 2 points\n\n",
        "  1          0.00000        0.50000\n  2         10.00000        0.00000\n",
        "Static Loading Type",
        "Distributed lateral load intensity defined using 3 points\n\n",
        "  1               0.000              10.000\n"
        "  2             120.000               5.000\n"
        "  3             240.000               0.000\n",
        "   1     1     V =  1000.000000 lbs   M =       0.0000 in-lbs         0.0000000          No\n",
        "   1          0.000               0.000\n   2          0.500             100.000\n",
        "  1                 5.000                      5.000\n  2                10.000                     10.000\n",
    };
    std::size_t last = 0;
    for (const auto& f : fragments) {
        const std::size_t at = r.find(f, last);
        ASSERT_NE(at, std::string::npos) << f;
        last = at;
    }
}

TEST_F(Echo_Run, SIMovementsAndLoadDepthsAsGiven) {
    const std::string input =
        "TORVIP8\nTITLE\nSI echo\n\n\n\n\nOPTIONS\nUnits SI\nNumberPileIncrements\n120\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-5\nUseDistributedLoading ONE\nUseSoilMovement ONE\n"
        "END OPTIONS\nSECTIONS\n1\n1\n4\n12\n0\n324\n9.5\n248000\n200000000\n"
        "SOIL LAYERS\n1\n5 0 15\n10 34 25000\n10 34 25000\n"
        "LOADING\n1\n1 1 50 0 200 1\n2\n1 0 1.5\n2 3 0\n"
        "SOIL MOVEMENTS\n2\n1 0 25\n2 4 0\nEND\n";
    Write_Standard_Run(input);
    EXPECT_EQ(LGO(8008, 1), 0);
    const std::string r = Read_File(Path("out.txt"));
    // 25 mm of movement, kept as 0.025 m, shows as the 25 mm given; depths stay in metres.
    EXPECT_NE(r.find(" No.           m              mm\n-----     ----------    -------------\n"
                     "  1          0.00000       25.00000\n  2          4.00000        0.00000\n"),
              std::string::npos);
    EXPECT_NE(r.find(" No.               m                 kN/m\n-----          ----------          ----------\n"
                     "  1               0.000               1.500\n  2               3.000               0.000\n"),
              std::string::npos);
    EXPECT_NE(r.find("   1     1     V =    50.000000 kN    M =       0.0000 m-kN       200.000000000          No\n"),
              std::string::npos);
}

// A run without the section analysis states in the echo of a concrete
// section the stiffness it bends with: Ec of the concrete, 57000 sqrt(f'c) with
// f'c in psi, times the inertia of the gross circle, pi D^4 / 64. A 36 in shaft
// of 4000 psi: 3604997 psi x 82448.0 in4 = 2.97225E+11 lb-in2, and the same
// shaft in SI (914.4 mm, 27579.03 kPa): 852951 kN-m2. The stiffness of every
// node in the plot file is that value; a run with the section analysis, whose
// stiffness follows the moment, has no such line.
TEST_F(Echo_Run, LinearRunStatesTheGrossStiffnessOfAConcreteSection) {
    const double pi = 3.141592653589793;
    const double kpa_per_psi = 6.894757293168361, m_per_in = 0.0254, kn_per_lb = 4.4482216152605e-3;
    const double Ec = 57000.0 * std::sqrt(4000.0);  // psi
    const double ei_us = Ec * pi * std::pow(36.0, 4) / 64.0;
    const double ei_si = ei_us * kn_per_lb * m_per_in * m_per_in;
    EXPECT_NEAR(ei_us, 2.97225e11, 1e6);
    struct Case {
        const char* name;
        std::string options, section, soil, load;
        double ei;
        const char* unit;
    };
    const std::string shaft = "1\n1\n1\n";
    const std::string concrete = "0.75\nUse default concrete tensile strength\n"
                                 "Use internal stress-strain curve for concrete\nNo rebar\n";
    const Case cases[] = {
        {"US", "Units USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
               "ConvergenceTolerance\n1E-5\n",
         shaft + "50\n0\n36\n4000\n" + concrete, "13 0 60\n100 200\n100 200\n", "1 1 10000 0 0 1\n", ei_us,
         " lbs-in^2"},
        {"SI", "Units SI\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n"
               "ConvergenceTolerance\n2.54E-7\n",
         shaft + "15.24\n0\n914.4\n" + std::to_string(4000.0 * kpa_per_psi) + "\n" + concrete,
         "13 0 18.288\n15.7087 54289.4\n15.7087 54289.4\n", "1 1 44.482216 0 0 1\n", ei_si, " kN-m^2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool nonlinear : {false, true}) {
            const std::string options = c.options + (nonlinear ? "ComputeEIOnly NO\n" : "");
            Write_Standard_Run("TORVIP8\nTITLE\nGross stiffness\n\n\n\n\nOPTIONS\n" + options + "END OPTIONS\nSECTIONS\n" +
                               c.section + "SOIL LAYERS\n1\n" + c.soil + "LOADING\n1\n" + c.load + "END\n");
            // The nonlinear run warns that the curve of the unreinforced section ran long.
            ASSERT_LE(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
            const std::string report = Read_File(Path("out.txt"));
            const std::string label = "   Bending stiffness EI of the gross section           = ";
            const std::size_t at = report.find("\n" + label);
            if (nonlinear) {
                EXPECT_EQ(at, std::string::npos);
                continue;
            }
            ASSERT_NE(at, std::string::npos) << report;
            const std::string line = report.substr(at + 1, report.find('\n', at + 1) - at - 1);
            EXPECT_EQ(line.substr(label.size() + 12), c.unit);
            // Twelve columns: five figures in the scientific form, six in the fixed one.
            EXPECT_NEAR(std::stod(line.substr(label.size(), 12)), c.ei, 5e-5 * c.ei) << line;
            int nodes = 0;
            for (const auto& plot : test::Lines_Of(Read_File(Path("plot.txt")))) {
                if (plot.find("Line 10(") == std::string::npos) continue;
                ++nodes;
                EXPECT_NEAR(std::stod(plot.substr(75, 15)), c.ei, 1e-7 * c.ei) << plot;
            }
            EXPECT_EQ(nodes, 101);
        }
    }
}

}  // namespace
}  // namespace torvi
