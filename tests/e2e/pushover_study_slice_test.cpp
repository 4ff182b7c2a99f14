// A slice of the pushover convergence study (benchmarks/pushover_study/),
// pushovers past the plastic hinge:
// - whose ordinary passes run out, so that the Newton steps solve them;
// - whose ordinary passes creep to the tolerance far from the answer (weak
//   rock: 0.4 % apart), so that a Newton step does not confirm them;
// - whose tangent passes run off (weak rock, 2 %);
// - in soft clay, whose start below 1E-5 y50 once jumped and stopped the
//   tight run in its first load case;
// - an elastic-plastic H-pile under a thrust whose Newton steps found the
//   answer while the pass judging them turned its yielded head elastic by a
//   rounding of the plastic moment;
// - two whose hinge settled at another node at the tight settings (head
//   shears 1.6 % and 1.4 % apart): a prestressed pile whose ordinary passes
//   ran to a later turn to Newton steps under the larger limit, and a pipe
//   under half its squash load whose tight passes took another path before
//   they met the advised tolerance;
// - a shaft in sand whose advised run kept an ordinary pass among the last
//   ones that a Newton step did not confirm (0.12 % apart);
// - a shaft whose tight Newton steps, once within the advised tolerance of
//   an answer, were lengthened along a flat piece to another (0.19 %);
// - a shaft under a quarter of its squash load whose Newton steps met the
//   advised tolerance gaining a share of the way each, on nodes at the flat
//   top of their curve: the head shear of its sixth step stood 0.5 % off,
//   and of its ninth, near nought, 2 %, until they were taken further.
// Each converges at the advised settings (2.54E-7 m, 500 iterations) and at
// 1E-9 m with 1000 iterations, and the head shear and the largest moment of
// every step agree between the two within 0.1 %.
//
// And two that stop past their collapse: rectangular shafts in soft clay
// whose equilibria turn back before a free-head step, one of them in SI and
// in US customary units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

class Pushover_Study_Slice : public test::Work_Folder_Test {
protected:
    struct Step {
        double shear, moment, y = 0.0;
    };
    // The head shear and the largest moment of every step in the plot file
    // (its fixed label calls the head shear "Top M").
    std::vector<Step> Steps() const {
        std::vector<Step> steps;
        std::istringstream plot(Read_File(Path("plot.txt")));
        for (std::string line; std::getline(plot, line);) {
            if (line.find("Line 17:") == std::string::npos) continue;
            std::istringstream in(line);
            double point = 0, bc = 0, y = 0, head_shear = 0, mmax = 0;
            in >> point >> bc >> y >> head_shear >> mmax;
            steps.push_back({head_shear, mmax, y});
        }
        return steps;
    }
    static std::string With(std::string text, const std::string& key, const std::string& value) {
        const std::size_t at = text.find(key + "\n");
        if (at == std::string::npos) return text;
        const std::size_t from = at + key.size() + 1, to = text.find('\n', from);
        return text.replace(from, to - from, value);
    }
    // The text of the study's input `name`.
    static std::string Study_Input(const std::string& name) {
        const std::filesystem::path study =
            std::filesystem::path(TORVI_EXAMPLES).parent_path() / "benchmarks" / "pushover_study";
        return Read_File(study / (name + ".txt"));
    }
    // The number after `lead` in `text`; NaN where it is not there.
    static double After(const std::string& text, const std::string& lead) {
        const std::size_t at = text.find(lead);
        if (at == std::string::npos) return std::nan("");
        return std::stod(text.substr(at + lead.size()));
    }
};

TEST_F(Pushover_Study_Slice, StepsPastTheHingeConvergeAndAgreeAtATightTolerance) {
    for (const char* name : {"055_rect_shaft_1pct_sand_free", "127_prestressed_square_stiff_clay_dry_free",
                             "130_prestressed_square_sand_free", "133_prestressed_square_weak_rock_free",
                             "179_pipe_type12_weak_rock_fixed", "013_round_shaft_1pct_weak_rock_free",
                             "073_rect_shaft_2pct_weak_rock_free", "001_round_shaft_1pct_soft_clay_free",
                             "209_hpile_type12_weak_rock_fixed", "112_prestressed_round_stiff_clay_dry_free",
                             "139_pipe_analysed_stiff_clay_water_free", "085_rect_shaft_3pct_sand_free",
                             "079_rect_shaft_3pct_stiff_clay_water_free", "003_round_shaft_1pct_soft_clay_both"}) {
        SCOPED_TRACE(name);
        const std::string text = Study_Input(name);
        Write_Standard_Run(text);
        ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
        const std::vector<Step> advised = Steps();
        Write_Standard_Run(With(With(text, "ConvergenceTolerance", "1E-9"), "IterationsLimit", "1000"));
        ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
        const std::vector<Step> tight = Steps();
        ASSERT_EQ(advised.size(), tight.size());
        ASSERT_GE(advised.size(), 12u);
        for (std::size_t k = 0; k < advised.size(); ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_NEAR(advised[k].shear, tight[k].shear, 1e-3 * std::abs(tight[k].shear));
            EXPECT_NEAR(advised[k].moment, tight[k].moment, 1e-3 * std::abs(tight[k].moment));
        }
    }
}

// The path of the equilibria from the fourth free-head step (0.5333 m) turns
// back before the fifth (0.6667 m): the report says so, with the farthest
// head deflection on it, and the steps before it stand. The ordinary passes
// on steps four times finer, which know nothing of the path, converge up to
// a step at or below that deflection and stop at the next one, above it.
TEST_F(Pushover_Study_Slice, StepsPastTheCollapseEndWithItsVerdict) {
    const std::string text = Study_Input("078_rect_shaft_3pct_soft_clay_both");
    Write_Standard_Run(text);
    EXPECT_EQ(LGO(8008, 1), 248);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("Reason: the pile collapses under its axial thrust between steps 4 and 5.\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("Its equilibria, followed from step 4 at a pile-head deflection of  5.3333E-01 m,\n"),
              std::string::npos);
    const double farthest = After(report, "rise to a pile-head deflection of about");
    EXPECT_EQ(Steps().size(), 4u);

    std::string finer = text;
    const std::string steps = "PILE PUSHOVER ANALYSIS DATA\n2\n1\n";
    const std::size_t at = finer.find(steps + "12\n");
    ASSERT_NE(at, std::string::npos);
    Write_Standard_Run(finer.replace(at + steps.size(), 2, "45"));
    EXPECT_EQ(LGO(8008, 1), 248);
    const std::vector<Step> fine = Steps();
    ASSERT_GE(fine.size(), 13u);
    const double stopped = After(Read_File(Path("out.txt")), "free-head, with a pile-head deflection of");
    EXPECT_LE(fine.back().y, farthest);
    EXPECT_GT(stopped, farthest);
    EXPECT_LT(stopped - fine.back().y, 0.04);
}

// Where the path from the step before is lost among nodes on the kinks of
// their curves, it is followed from the last of three steps between the two
// that converges (a quarter shaft's squash load: fifth step 1.1667 m, sixth
// 1.4 m). From the second of them (1.2833 m) it turns back before the third
// (1.3417 m), which did not converge; the five steps before stand.
TEST_F(Pushover_Study_Slice, CollapseFromAStepBetweenWhereThePathFromTheStepBeforeIsLost) {
    Write_Standard_Run(Study_Input("063_rect_shaft_2pct_soft_clay_both"));
    EXPECT_EQ(LGO(8008, 1), 248);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("Reason: the pile collapses under its axial thrust between steps 5 and 6.\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Its equilibria, followed from a pile-head deflection of  1.2833E+00 m between\n"
                          "steps 5 and 6, rise to about"),
              std::string::npos);
    const double farthest = After(report, "rise to about");
    EXPECT_GT(farthest, 1.2833331);
    EXPECT_LT(farthest, 1.3416665);
    EXPECT_EQ(Steps().size(), 5u);
    const std::string messages = Read_File(Path("msg.txt"));
    for (const char* y : {"1.2250E+00", "1.2833E+00", "1.3417E+00"})
        EXPECT_NE(messages.find(std::string("Computing pile response between pushover cases 5 and 6 at a pile-head "
                                            "deflection of  ") +
                                y + " m\n"),
                  std::string::npos)
            << y;
}

// The same shaft typed in US customary units (feet, inches, psi, psf, pcf,
// pounds; 1E-5 in for 2.54E-7 m) collapses at the same place: the same
// steps, the same head shears and the same farthest head deflection.
TEST_F(Pushover_Study_Slice, CollapseAgreesInUSCustomaryUnits) {
    Write_Standard_Run(Study_Input("078_rect_shaft_3pct_soft_clay_both"));
    EXPECT_EQ(LGO(8008, 1), 248);
    const std::vector<Step> si = Steps();
    const double si_farthest = After(Read_File(Path("out.txt")), "rise to a pile-head deflection of about");
    Write_Standard_Run(R"(TORVIP8
TITLE
Pushover study 78 in US customary units




OPTIONS
Units USCS
NumberPileIncrements
200
IterationsLimit
500
MaxDeflectionLimit
393.70079
ConvergenceTolerance
1E-5
ComputePushover YES
ComputeEIOnly NO
END OPTIONS
SECTIONS
1
1
0
49.212598
0
35.433071
23.622047
4061.0567
0.7480315
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Rebar Arrangement Not Same As Section Above
Rebar in noncircular pattern
60045.623
29007548
20
1 8 1.2598425 1.2462025 -8.2283465 -14.133858
2 8 1.2598425 1.2462025 -6.3998425 -14.133858
3 8 1.2598425 1.2462025 -4.5712992 -14.133858
4 8 1.2598425 1.2462025 -2.7427953 -14.133858
5 8 1.2598425 1.2462025 -0.91425197 -14.133858
6 8 1.2598425 1.2462025 0.91425197 -14.133858
7 8 1.2598425 1.2462025 2.7427953 -14.133858
8 8 1.2598425 1.2462025 4.5712992 -14.133858
9 8 1.2598425 1.2462025 6.3998425 -14.133858
10 8 1.2598425 1.2462025 8.2283465 -14.133858
11 8 1.2598425 1.2462025 -8.2283465 14.133858
12 8 1.2598425 1.2462025 -6.3998425 14.133858
13 8 1.2598425 1.2462025 -4.5712992 14.133858
14 8 1.2598425 1.2462025 -2.7427953 14.133858
15 8 1.2598425 1.2462025 -0.91425197 14.133858
16 8 1.2598425 1.2462025 0.91425197 14.133858
17 8 1.2598425 1.2462025 2.7427953 14.133858
18 8 1.2598425 1.2462025 4.5712992 14.133858
19 8 1.2598425 1.2462025 6.3998425 14.133858
20 8 1.2598425 1.2462025 8.2283465 14.133858
SOIL LAYERS
1
1 0 65.616798
38.195282 417.70868 0.02
38.195282 835.41737 0.02
LOADING
1
1 1 2248.0894 0 2149847.9 1
PILE PUSHOVER ANALYSIS DATA
2
1
12
62.992126
5.2493307
2149847.9
END
)");
    EXPECT_EQ(LGO(8008, 1), 248);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("Reason: the pile collapses under its axial thrust between steps 4 and 5.\n"), std::string::npos)
        << report;
    const double us_farthest = After(report, "rise to a pile-head deflection of about");
    EXPECT_NEAR(us_farthest * 0.0254, si_farthest, 1e-3 * si_farthest);
    const std::vector<Step> us_steps = Steps();
    ASSERT_EQ(us_steps.size(), si.size());
    constexpr double kN_Per_Lb = 4.4482216152605e-3;
    for (std::size_t k = 0; k < si.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(us_steps[k].shear * kN_Per_Lb, si[k].shear, 1e-4 * std::abs(si[k].shear));
    }
}

}  // namespace
}  // namespace torvi
