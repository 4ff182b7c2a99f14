// Whole runs through the section analysis: the bundled "EI only" example and
// a drilled shaft whose bending stiffness follows its cracking.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

std::string Example(const std::string& name) { return Read_File(std::string(TORVI_EXAMPLES) + "/" + name); }

class Section_Analysis_Runs : public test::Work_Folder_Test {};

TEST_F(Section_Analysis_Runs, EiOnlyExampleAnalysesTheSectionAndEndsNormally) {
    Write_Standard_Run(Example("drilled_shaft_ei_only_us.txt"));
    EXPECT_LE(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    for (const char* text : {"Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness",
                             "Axial thrust force values were determined from pile-head loading conditions",
                             "Number of Pile Sections Analyzed = 1\n", "Pile Section No. 1:\n-------------------\n",
                             "Dimensions and Properties of Drilled Shaft (Bored Pile):",
                             "Reinforcing Bar Dimensions and Positions Used in Computations:",
                             "This analysis ended normally"}) {
        EXPECT_NE(report.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(report.find("runtime error"), std::string::npos);
    // No load case is solved.
    EXPECT_EQ(Read_File(Path("msg.txt")).find("Completed analysis of all pile loading cases"), std::string::npos);
    EXPECT_GT(Moment_Curvature_Tables.NumCurvPnts(1, 1), 1);
}

TEST_F(Section_Analysis_Runs, CrackedShaftDeflectsMoreThanWithItsGrossStiffness) {
    // 50 kips of shear at the head of the 36 in shaft under 200 kips of thrust.
    std::string text = Example("drilled_shaft_us.txt");
    const std::size_t options_end = text.find("END OPTIONS\n");
    ASSERT_NE(options_end, std::string::npos);

    Write_Standard_Run(text);
    ASSERT_LE(LGO(8008, 1), 0);
    const double gross_y = Load_Case_Summary.HeadYCase(1);
    const double max_moment = std::fabs(Load_Case_Summary.MaxMoment(1));

    text.insert(options_end, "ComputeEIOnly NO\n");
    Write_Standard_Run(text);
    ASSERT_LE(LGO(8008, 1), 0);
    const double nonlinear_y = Load_Case_Summary.HeadYCase(1);

    // Cracking moment of the plain 36 in round: 7.5 sqrt(4000) psi on the
    // gross section modulus pi 36^3 / 32, in lb-in.
    const double Mcr = 7.5 * std::sqrt(4000.0) * std::numbers::pi * 36.0 * 36.0 * 36.0 / 32.0;
    ASSERT_GT(max_moment, 1.5 * Mcr) << "the load must crack the shaft";
    EXPECT_GT(std::fabs(nonlinear_y), 1.1 * std::fabs(gross_y));
    EXPECT_NE(Read_File(Path("out.txt")).find("This analysis ended normally"), std::string::npos);
}

}  // namespace
}  // namespace torvi
