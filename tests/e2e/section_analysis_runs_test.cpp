// Whole runs through the section analysis: the bundled "EI only" example and
// a drilled shaft whose bending stiffness follows its cracking.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "section/axial_capacity.hpp"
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
    // The example runs with the nonlinear stiffness; without its line
    // ComputeEIOnly NO the pile keeps its gross section.
    const std::string text = Example("drilled_shaft_us.txt");
    const std::size_t option = text.find("ComputeEIOnly NO\n");
    ASSERT_NE(option, std::string::npos);

    Write_Standard_Run(text.substr(0, option) + text.substr(option + 17));
    ASSERT_LE(LGO(8008, 1), 0);
    const double gross_y = Load_Case_Summary.HeadYCase(1);
    const double max_moment = std::fabs(Load_Case_Summary.MaxMoment(1));
    const std::string nonlinear_note = "This analysis computed pile response using nonlinear moment-curvature rela-";
    EXPECT_EQ(Read_File(Path("out.txt")).find(nonlinear_note), std::string::npos);

    Write_Standard_Run(text);
    ASSERT_LE(LGO(8008, 1), 0);
    const double nonlinear_y = Load_Case_Summary.HeadYCase(1);

    // Cracking moment of the plain 36 in round: 7.5 sqrt(4000) psi on the
    // gross section modulus pi 36^3 / 32, in lb-in.
    const double Mcr = 7.5 * std::sqrt(4000.0) * std::numbers::pi * 36.0 * 36.0 * 36.0 / 32.0;
    ASSERT_GT(max_moment, 1.5 * Mcr) << "the load must crack the shaft";
    EXPECT_GT(std::fabs(nonlinear_y), 1.1 * std::fabs(gross_y));
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);
    // The report says the stiffness followed the moment-curvature tables.
    EXPECT_NE(report.find(nonlinear_note), std::string::npos);
}


// The drilled shaft example, analysed with nonlinear bending stiffness, with
// its SECTIONS replaced by the given ones.
std::string With_Sections(const std::string& sections) {
    std::string text = Example("drilled_shaft_us.txt");
    const std::size_t a = text.find("SECTIONS\n"), b = text.find("SOIL LAYERS\n");
    if (a == std::string::npos || b == std::string::npos) {
        ADD_FAILURE() << "the bundled drilled shaft example cannot be read";
        return {};
    }
    text.replace(a, b - a, sections);
    return text;
}

// Section n of type 13, 25 ft long, 36 in wide, with one moment-EI curve
// (lb-in, lb-in^2) at the given thrust (lbs).
std::string Type_13_Section(int n, const char* thrust) {
    return std::to_string(n) + "\n13\n25\n0\n36\n1\n" + thrust +
           "\n4\n0\n3E11\n3E6\n3E11\n6E6\n1E11\n1.2E7\n5E10\n";
}

TEST_F(Section_Analysis_Runs, InputBendingCurvesShareTheThrustsOfTheOtherSections) {
    // Alone, the curve's thrust becomes the run's thrust level.
    Write_Standard_Run(With_Sections("SECTIONS\n2\n" + Type_13_Section(1, "300000") +
                                     Type_13_Section(2, "300000")));
    EXPECT_EQ(LGO(8008, 1), 0);
    EXPECT_DOUBLE_EQ(Moment_Curvature_Tables.AxialThrustLoad(1), 300.0);
    EXPECT_EQ(Moment_Curvature_Tables.NumCurvPnts(2, 1), 3 * 48 + 1);

    // Below a drilled shaft analysed at 200 kips, a curve at 300 kips would
    // leave the shaft's rows under the wrong thrust.
    const std::string example = Example("drilled_shaft_us.txt");
    const std::size_t a = example.find("SECTIONS\n1\n") + 11, b = example.find("SOIL LAYERS\n");
    std::string shaft_lines = example.substr(a, b - a);
    shaft_lines.replace(shaft_lines.find("\n50\n"), 4, "\n25\n");  // its length
    Write_Standard_Run(With_Sections("SECTIONS\n2\n" + shaft_lines + Type_13_Section(2, "300000")));
    EXPECT_EQ(LGO(8008, 1), 140);
    EXPECT_NE(Read_File(Path("out.txt")).find("their axial thrusts differ from those of the sections above"),
              std::string::npos);
}

// A prestressed round pile in US customary units: 20 in, f'c 6000 psi,
// eight 0.5 in grade 270 strands prestressed with 180,000 lbs.
const char* const Prestressed_US =
    "TORVIP8\nTITLE\nPrestressed round pile\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n40\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nComputeEIOnly NO\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n5\n33\n0\n20\n6000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n8\n180000\n0.2\n3\n0\n"
    "SOIL LAYERS\n1\n5 0 50\n62 34 90\n62 34 90\nLOADING\n1\n1 1 10000 0 40000 1\nEND\n";

TEST_F(Section_Analysis_Runs, AxialCapacitiesFromTheInputAreThoseOfTheSectionAnalysis) {
    // Runs without the section analysis judge their thrusts on capacities
    // taken from the input alone: they must be the analysis's own.
    std::vector<std::string> inputs = {Prestressed_US, Example("drilled_shaft_us.txt")};
    std::string pipe = Example("steel_pipe_us.txt");
    pipe.replace(pipe.find("END OPTIONS\n"), 12, "ComputeEIOnly NO\nEND OPTIONS\n");
    inputs.push_back(pipe);
    const std::filesystem::path corpus = std::filesystem::path(TORVI_EXAMPLES).parent_path() / "fuzz" / "corpus";
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (entry.path().filename().string().starts_with("section_")) inputs.push_back(Read_File(entry.path()));
    bool type_seen[11] = {};
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, input.find("OPTIONS")));
        Write_Standard_Run(input);
        const int status = LGO(8008, 1);
        if (status == 126) continue;  // a micropile has no cross-section
        ASSERT_LE(status, 0) << Read_File(Path("out.txt"));
        const double to_stored = Run_Options.IUNITS == 1 ? 1000.0 : 1.0;
        for (int s = 1; s <= Pile_Section_Map.i_Number_of_Sections; ++s) {
            const auto& sec = Pile_Section_Data(s);
            const Axial_Capacities c = Section_Axial_Capacities(s);
            if (sec.i_Section_Type > 10) {
                EXPECT_FALSE(c.known) << s;
                continue;
            }
            type_seen[sec.i_Section_Type] = true;
            ASSERT_TRUE(c.known) << s;
            ASSERT_GT(sec.Nom_Axial_Compression_Capacity, 0.0);
            if (sec.i_Section_Type <= 4) {
                // The same sums of the same values.
                EXPECT_EQ(c.compression * to_stored, sec.Nom_Axial_Compression_Capacity);
                EXPECT_EQ(c.tension * to_stored, sec.Nom_Axial_Tension_Capacity);
            } else {
                // The set-up adds the areas slice by slice.
                EXPECT_NEAR(c.compression * to_stored, sec.Nom_Axial_Compression_Capacity,
                            1e-12 * sec.Nom_Axial_Compression_Capacity);
                EXPECT_NEAR(c.tension * to_stored, sec.Nom_Axial_Tension_Capacity,
                            -1e-12 * sec.Nom_Axial_Tension_Capacity);
            }
        }
    }
    for (int type = 0; type <= 10; ++type) EXPECT_TRUE(type_seen[type]) << type;
}

}  // namespace
}  // namespace torvi
