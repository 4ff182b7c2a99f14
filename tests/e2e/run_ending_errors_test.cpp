// Whole runs that must end with an error rather than a result: a pile
// deflection that settles beyond the deflection limit, soil layers that leave
// a gap between them, and a number of load cycles outside 2 to 5000.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;

// A 324 mm x 9.5 mm steel pipe, 12 m long, SI units, above the given soil
// layers and under the given load case.
std::string Pipe_Run(const std::string& soil, const std::string& load_case, const std::string& options = "",
                     const std::string& after_loading = "") {
    return "TORVIP8\nTITLE\nRun that ends with an error\n\n\n\n\nOPTIONS\nUnits SI\nNumberPileIncrements\n100\n"
           "IterationsLimit\n100\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n1E-5\n" + options + "END OPTIONS\n"
           "SECTIONS\n1\n1\n4\n12\n0\n324\n9.5\n248000\n200000000\nSOIL LAYERS\n" +
           soil + "LOADING\n1\n" + load_case + "\n" + after_loading + "END\n";
}

class Run_Ending_Errors : public test::Work_Folder_Test {
protected:
    int Run(const std::string& input) {
        Write_Standard_Run(input);
        return LGO(8008, 1);
    }
    std::string Report() const { return Read_File(Path("out.txt")); }
};

// Hybrid liquefied sand whose residual strength runs from 0 to 1e-9 kPa holds
// the pile by practically nothing: under 50 kN of shear and 100 kN of thrust
// the passes settle on a head deflection of hundreds of millions of metres.
// Settled or not, that is beyond the 2.54 m limit: runtime error 9.
TEST_F(Run_Ending_Errors, DeflectionSettledBeyondTheLimitIsRuntimeError9) {
    const int status = Run(Pipe_Run("1\n17 0 20\n9 10 0 0.05\n9 10 1E-9 0.05\n", "1 1 50 0 100 0"));
    EXPECT_EQ(status, 209);
    const std::string report = Report();
    EXPECT_NE(report.find("\n**** Runtime Error No. 9 ****\n\nAn error in the analysis was detected by the program.\n\n"
                          "Problem:  The computed deflection is larger than the specified excess deflection limit.\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\n          The specified excess deflection limit is      2.5400E+00 m\n"), std::string::npos);
    double head = 0.0;
    for (const auto& line : Lines_Of(report))
        if (line.rfind("          The computed deflection of the pile head is ", 0) == 0) head = std::stod(line.substr(54));
    EXPECT_GT(std::abs(head), 1.0e6);
    EXPECT_NE(report.find("The analysis ended due to runtime error No. 9."), std::string::npos);
    // No results of a case that has none.
    EXPECT_EQ(report.find("Pile-head deflection  "), std::string::npos);
}

// A distributed load typed in N/m, 30000 for 30 kN/m, is a thousand times too
// large: the block names the loads of the case, each with its value and its
// line, the distributed load at its largest point.
TEST_F(Run_Ending_Errors, RuntimeError9NamesTheLoadsOfTheCase) {
    const int status = Run(Pipe_Run("1\n5 0 20\n10 34 25000\n10 34 25000\n", "1 1 50 0 100 1",
                                    "UseDistributedLoading ONE\n", "2\n1 0 30000\n2 3 20000\n"));
    EXPECT_EQ(status, 209);
    const std::string loads =
        "          This error may be due to overloading the pile or bad input data.\n\n"
        "          The loads of load case 1 in the section LOADING, which may be at fault:\n"
        "          - at the head (line 37): shear 50 kN, moment 0 kN-m, axial load 100 kN\n"
        "          - the distributed load of all load cases (lines 39 to 40), up to 30000 kN/m at depth 0 m "
        "(line 39)\n\nSolution: ";
    EXPECT_NE(Report().find(loads), std::string::npos) << Report();
    EXPECT_NE(Read_File(Path("msg.txt")).find(loads), std::string::npos);
}

// Weak rock from 3 to 14 m under the pile of 12 m, its k_rm given on lines 35
// (top) and 36 (bottom). A k_rm of 0.05 typed at the bottom (0.0005 meant)
// passes 0.01 first at the node at 5.16 m, where it is 0.0005 + 0.0045 x 2.16
// = 0.01022: input error 63 names that node's value and the value typed,
// its layer and its line, and says what to give; so do the warnings on k_rm
// of the nodes above it. A k_rm of 0 at the top is named at the top.
TEST_F(Run_Ending_Errors, KrmOutOfRangeNamesTheValueTypedAndItsLine) {
    const std::string rock = "2\n5 0 3\n18 36 0\n18 36 0\n8 3 14\n21 5000 1000000 50 ";
    const struct {
        const char* top;
        const char* bottom;
        const char* node;
        const char* typed;
    } cases[] = {
        {"0.0005", "0.05", "          or greater than 0.01 at depth = 5.160 m\n"
                           "          The k_rm there, 0.01022, comes from the value given for\n",
         "soil layer 2, a k_rm of 0.05 at its bottom (SOIL LAYERS line 36)"},
        {"0", "0.0005", "          or greater than 0.01 at depth = 3.000 m\n"
                        "          The k_rm there, 0, comes from the value given for\n",
         "soil layer 2, a k_rm of 0 at its top (SOIL LAYERS line 35)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bottom);
        const int status = Run(Pipe_Run(rock + c.top + "\n21 5000 1000000 50 " + c.bottom + "\n", "1 1 50 0 100 1"));
        EXPECT_EQ(status, 163);
        const std::string block = std::string(c.node) + "          " + c.typed +
                                  ".\nSolution: Give k_rm, the fifth value of each property line of a WeakRock layer "
                                  "in the\n          section SOIL LAYERS, greater than 0 and at most 0.01; 0.00005 to "
                                  "0.0005 is usual.\n";
        EXPECT_NE(Report().find(block + "\nThe input data are:\n"), std::string::npos) << Report();
        EXPECT_NE(Read_File(Path("msg.txt")).find(block), std::string::npos);
        TearDown();
        SetUp();
    }
    EXPECT_EQ(Run(Pipe_Run(rock + "0.0005\n21 5000 1000000 50 0.05\n", "1 1 50 0 100 1")), 163);
    EXPECT_NE(Report().find("First raised by soil layer 2, a k_rm of 0.05 at its bottom (SOIL LAYERS line 36).\n"),
              std::string::npos);
}

// Soft clay from 0 to 3 m, then nothing down to 5 m, then sand or clay: the
// gap is refused when the second layer is read, whatever soil lies below it,
// before a property of the gap is ever looked for.
TEST_F(Run_Ending_Errors, GapBetweenSoilLayersIsInputError41) {
    const char* below[] = {"5 5 20\n10 34 25000\n10 34 25000\n", "1 5 20\n8 30 0.02\n8 30 0.02\n"};
    for (const char* layer : below) {
        SCOPED_TRACE(layer);
        const int status = Run(Pipe_Run(std::string("2\n1 0 3\n8 20 0.02\n8 20 0.02\n") + layer, "1 1 50 0 0 0"));
        EXPECT_EQ(status, 141);
        const std::string report = Report();
        EXPECT_NE(report.find("Problem:  Soil layer 2 in the section SOIL LAYERS (line 34) leaves a gap below layer 1:\n"
                              "          no layer lies between the bottom of layer 1, 3, and the top of layer 2, 5.\n"),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("The analysis ended due to input error No. 41."), std::string::npos);
        TearDown();
        SetUp();
    }
}

// The count of cycles is judged where the report echoes the loading: the
// header, the options and the soil come first, error 28 follows the cyclic
// loading chapter and the echo goes on; a count below 2 is caught again by
// the closing check, error 22, with the count truncated (1.5 shows as 1).
TEST_F(Run_Ending_Errors, CyclesOutsideTwoToFiveThousandAreJudgedInTheEcho) {
    const struct {
        const char* cycles;
        int status;
        const char* shown;
        bool error_22;
    } cases[] = {
        {"6000", 128, "6000", false},
        {"1.5", 122, "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycles);
        const int status = Run(Pipe_Run("1\n1 0 20\n8 20 0.02\n8 30 0.02\n", "1 1 50 0 0 0",
                                        std::string("Loading CYCLIC\n") + c.cycles + "\n"));
        EXPECT_EQ(status, c.status);
        const std::string report = Report();
        const std::size_t header = report.find("Torvi for Lateral Pile Analysis");
        const std::size_t options = report.find("Program Options and Settings");
        const std::size_t option_line = report.find(" - Number of cycles of loading");
        const std::size_t chapter = report.find("Cyclic Loading Type");
        const std::size_t error_28 = report.find(
            "\n**** Input Data Error No. 28 ****\n\nProblem:  Cyclic loading type was specified and the number of "
            "cycles of loading\nare outside the valid range of 2 to 5,000.\n");
        const std::size_t loads = report.find("Pile-head Loading and Pile-head Fixity Conditions");
        ASSERT_NE(error_28, std::string::npos) << report;
        EXPECT_LT(header, options);
        EXPECT_LT(options, option_line);
        EXPECT_LT(option_line, chapter);
        EXPECT_LT(chapter, error_28);
        EXPECT_LT(error_28, loads);  // the echo goes on after error 28
        EXPECT_LT(loads, std::string::npos);
        EXPECT_NE(report.find(std::string("Number of cycles of loading = ") + c.shown + "\n", error_28),
                  std::string::npos);
        const std::size_t error_22 = report.find("**** Input Data Error No. 22 ****");
        if (c.error_22) {
            EXPECT_LT(loads, error_22);
            EXPECT_NE(report.find("loading was specified as            1 (must range from 2 to 5000).\n"),
                      std::string::npos);
        } else {
            EXPECT_EQ(error_22, std::string::npos);
        }
        // The analysis never starts.
        EXPECT_EQ(report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
        TearDown();
        SetUp();
    }
}

// A static run keeps the count of an earlier cyclic line unjudged; its soft
// clay curves (with J) still print, the count held within their integer field.
TEST_F(Run_Ending_Errors, StaticRunAfterAnOutOfRangeCycleCountEndsNormally) {
    const int status = Run(Pipe_Run("1\n15 0 20\n8 20 0.02 0.5\n8 30 0.02 0.5\n", "1 1 50 0 0 0",
                                    "Loading CYCLIC\n1E10\nLoading STATIC\nPrintPYCurves YES\n",
                                    "DEPTHS OF PRINTED P-Y CURVES\n1\n1 2\n"));
    EXPECT_EQ(status, 0) << Report();
    EXPECT_NE(Report().find("Static Loading Type"), std::string::npos);
    EXPECT_NE(Report().find("This analysis ended normally"), std::string::npos);
}

}  // namespace
}  // namespace torvi
