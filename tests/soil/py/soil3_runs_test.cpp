// Whole runs through the engine on one layer of each of the cemented-silt,
// liquefied-sand, rock, loess and Piedmont models (US customary input as the
// reader takes it): the run ends normally and the report and the plot file
// carry the model's two printed curves.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;

// A 24 in x 0.5 in steel pipe 100 ft long with its head at the ground, head
// shear 20,000 lb, curves printed at 5 and 20 ft.
std::string Input_US(const std::string& layers, int count = 1) {
    return "TORVIP8\nTITLE\nOne layer\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n200\n"
           "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nPrintPYCurves YES\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n4\n100\n0\n24\n0.5\n36000\n29000000\nSOIL LAYERS\n" +
           std::to_string(count) + "\n" + layers +
           "LOADING\n1\n1 1 20000 0 0 1\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 5\n2 20\nEND\n";
}

struct Model_Run {
    const char* name;
    int count;  // of layers
    std::string layers;
    const char* title;
    const char* plot_suffix;
    int code = 0;  // LGO's result: a run whose only finding is a warning returns its negated number
};

// Test listings and failures name the run instead of dumping its bytes.
void PrintTo(const Model_Run& m, std::ostream* os) { *os << m.name; }

class Soil3_Runs : public test::Work_Folder_Test, public ::testing::WithParamInterface<Model_Run> {};

TEST_P(Soil3_Runs, RunEndsNormallyWithTheModelsCurves) {
    const Model_Run& m = GetParam();
    Write_Standard_Run(Input_US(m.layers, m.count));
    EXPECT_EQ(LGO(8008, 1), m.code) << Read_File(Path("msg.txt"));
    const std::string report = Read_File(Path("out.txt"));
    const std::string plot = Read_File(Path("plot.txt"));
    EXPECT_NE(report.find(m.title), std::string::npos);
    int rows = 0;
    for (const auto& line : Lines_Of(plot))
        if (line.find("Line 8(") != std::string::npos) {
            ++rows;
            EXPECT_NE(line.find(m.plot_suffix), std::string::npos) << line;
            EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
        }
    EXPECT_EQ(rows, 34);
    EXPECT_NE(report.find("Pile-head deflection"), std::string::npos);
    EXPECT_EQ(report.find("Not-a-Number"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Models, Soil3_Runs,
    ::testing::Values(
        Model_Run{"CementedSilt", 1, "11 0 100\n120 1500 32 0.01 0\n120 1500 32 0.01 0\n",
                  "p-y Curve Computed Using the Static Criteria for Cemented Silt", "for cemented c-phi"},
        // The liquefied sands start without stiffness: a stiffer layer below holds the pile.
        // Their 30 ft layers reach below the 6 m (19.685 ft) the criteria hold for: warning 354.
        Model_Run{"LiquefiedSand", 2, "7 0 30\n60\n60\n13 30 100\n60 200\n60 200\n",
                  "p-y Curve Computed Using Liquefied Sand Criteria", "for liquefied sand", -354},
        Model_Run{"HybridLiquefiedSand", 2, "17 0 30\n60 10 200 0.02\n60 10 200 0.02\n13 30 100\n60 200\n60 200\n",
                  "p-y Curve Computed Using the Hybrid Model for Liquefied Sand", "hybrid model for liquefied sand",
                  -354},
        Model_Run{"WeakRock", 1, "8 0 100\n140 500 50000 50 0.0005\n140 500 50000 50 0.0005\n",
                  "p-y Curve Computed Using Weak Rock Criteria", "for weak rock"},
        Model_Run{"VuggyLimestone", 1, "9 0 100\n140 2000\n140 2000\n",
                  "p-y Curve for Vuggy Limestone (Strong Rock) Criteria", "for vuggy limestone rock"},
        Model_Run{"MassiveRock", 1, "16 0 100\n155 5000 35 0.25 60 1000000 0\n155 5000 35 0.25 60 1000000 0\n",
                  "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009", "for Massive Rock"},
        Model_Run{"Loess", 1, "12 0 100\n100 1000\n100 1000\n", "p-y Curve for Loess", "for Loess"},
        Model_Run{"Piedmont", 1, "10 0 100\n110 1 10 1000 2000 3000\n110 1 10 1000 2000 3000\n",
                  "p-y Curve Computed Using the Piedmont Residual Soil Criteria", "for Piedmont residual soil"},
        // Frozen soil has no curves of its own: its nodes keep the set-up modulus.
        Model_Run{"FrozenSoilOverWeakRock", 2, "18 0 5\n8 5 100\n140 500 50000 50 0.0005\n140 500 50000 50 0.0005\n",
                  "p-y Curve Computed Using Weak Rock Criteria", "for weak rock"}),
    [](const ::testing::TestParamInfo<Model_Run>& p) { return p.param.name; });

}  // namespace
}  // namespace torvi
