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
// And three that stop past their collapse, in soft clay: two where the
// equilibria turn back before a free-head step that converges at one
// setting or both, and one where they turn back before a step that stops,
// in SI and in US customary units.
//
// And one past its hinges whose US customary input (tests/e2e/inputs), with
// every value converted exactly, runs the same in SI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;
using test::Study_Input;

class Pushover_Study_Slice : public test::Work_Folder_Test {
protected:
    struct Step {
        double shear, moment, y = 0.0;
        int head = 0;  // 4 free, 5 fixed
    };
    // The lines of the plot file with the label `label`.
    std::vector<std::string> Plot_Lines(const std::string& label) const {
        std::vector<std::string> lines;
        std::istringstream plot(Read_File(Path("plot.txt")));
        for (std::string line; std::getline(plot, line);)
            if (line.find(label) != std::string::npos) lines.push_back(line);
        return lines;
    }
    // The head shear and the largest moment of every step in the plot file
    // (its fixed label calls the head shear "Top M").
    std::vector<Step> Steps() const {
        std::vector<Step> steps;
        for (const std::string& line : Plot_Lines("Line 17:")) {
            std::istringstream in(line);
            double point = 0, bc = 0, y = 0, head_shear = 0, mmax = 0;
            in >> point >> bc >> y >> head_shear >> mmax;
            steps.push_back({head_shear, mmax, y, static_cast<int>(bc)});
        }
        return steps;
    }
    // The head deflection of every load case in the plot file.
    std::vector<double> Case_Heads() const {
        std::vector<double> heads;
        for (const std::string& line : Plot_Lines("Line 13:")) {
            std::istringstream in(line);
            double shear = 0.0, top = 0.0;
            in >> shear >> top;
            heads.push_back(top);
        }
        return heads;
    }
    static std::string With(std::string text, const std::string& key, const std::string& value) {
        const std::size_t at = text.find(key + "\n");
        if (at == std::string::npos) return text;
        const std::size_t from = at + key.size() + 1, to = text.find('\n', from);
        return text.replace(from, to - from, value);
    }
    // The study input `name` up to its LOADING, its pushover turned off: the
    // pile and soil of load cases that the caller's LOADING gives.
    static std::string Load_Cases_Of(const std::string& name) {
        const std::string text = Study_Input(name);
        std::string cases = text.substr(0, text.find("LOADING\n"));
        const std::size_t pushover = cases.find("ComputePushover YES");
        if (pushover == std::string::npos) {
            ADD_FAILURE() << name << " has no pushover to turn off";
            return cases;
        }
        return cases.replace(pushover, 19, "ComputePushover NO");
    }
    // The text of the input `name` kept with the tests (tests/e2e/inputs).
    static std::string Test_Input(const std::string& name) {
        return Read_File(std::filesystem::path(TORVI_EXAMPLES).parent_path() / "tests" / "e2e" / "inputs" / name);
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

// Every step's head shear is the pile's horizontal balance: the soil
// reactions (Es y) summed along the pile, trapezoids over the nodes, of the
// equilibrium the step arrived at (the records keep that of the last step
// of a run, so each run here ends at the step checked). A shaft under a
// quarter of its squash load, each head alone, pushed 0.06 m a step to 4, 8
// and 12 steps: past the hinge of the fixed head its shear turns the thrust
// times the slope of the pile below the head; taken as the thrust times the
// slope held (nothing), its twelfth fixed-head step solved by itself gave
// 867.8 kN against a balance of 387.5 kN.
TEST_F(Pushover_Study_Slice, HeadShearIsTheBalanceOfTheSoilReactions) {
    const std::string text = Study_Input("003_round_shaft_1pct_soft_clay_both");
    const std::size_t at = text.find("PILE PUSHOVER ANALYSIS DATA\n");
    ASSERT_NE(at, std::string::npos);
    for (const char* head : {"0", "1"}) {
        double largest = 0.0;
        for (const int k : {4, 8, 12}) {
            SCOPED_TRACE(std::string("head ") + head + ", steps " + std::to_string(k));
            std::ostringstream pushover;
            pushover << "PILE PUSHOVER ANALYSIS DATA\n" << head << "\n1\n" << k << "\n" << 0.06 * k << "\n0.06\n4408\nEND\n";
            Write_Standard_Run(text.substr(0, at) + pushover.str());
            ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
            const std::vector<Step> steps = Steps();
            ASSERT_EQ(steps.size(), static_cast<std::size_t>(k));
            for (const Step& step : steps) largest = std::max(largest, std::abs(step.shear));
            const auto& nd = Pile_Node_Data;
            double sum = 0.0;
            for (int i = 2; i <= nd.NumNodes; ++i)
                sum += 0.5 * (nd.EsNode(i) * nd.YNode(i) + nd.EsNode(i - 1) * nd.YNode(i - 1)) * (nd.XNode(i) - nd.XNode(i - 1));
            EXPECT_NEAR(steps.back().shear, sum, 1e-3 * largest);
        }
    }
}

// The path of the equilibria from the fourth free-head step (0.5333 m) turns
// back before the fifth (0.6667 m): the report says so, with the farthest
// head deflection on it, and the steps before it stand. With the same four
// steps given one by one and a fifth of the user's own, the ordinary passes
// converge at a deflection short of the farthest one, and beyond it the run
// ends with the same collapse.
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
    EXPECT_NEAR(farthest, 0.5526, 1e-4);
    EXPECT_EQ(Steps().size(), 4u);

    // The free-head steps 0.133333 m apart from 0.133333 m, then the fifth.
    const std::size_t at = text.find("PILE PUSHOVER ANALYSIS DATA\n");
    ASSERT_NE(at, std::string::npos);
    for (const double fifth : {0.54, 0.55, 0.556, 0.5667}) {
        SCOPED_TRACE(fifth);
        std::ostringstream steps;
        steps.precision(17);
        steps << "PILE PUSHOVER ANALYSIS DATA\n0\n2\n5\n";
        for (int k = 0; k < 4; ++k) steps << 0.133333 + k * (1.6 - 0.133333) / 11 << "\n";
        steps << fifth << "\n9563\nEND\n";
        Write_Standard_Run(text.substr(0, at) + steps.str());
        const int status = LGO(8008, 1);
        const std::string given = Read_File(Path("out.txt"));
        if (fifth < farthest) {
            EXPECT_EQ(status, 0) << given;
            EXPECT_EQ(Steps().size(), 5u);
        } else {
            EXPECT_EQ(status, 248);
            EXPECT_NE(given.find("Reason: the pile collapses under its axial thrust between steps 4 and 5.\n"),
                      std::string::npos);
            EXPECT_NEAR(After(given, "rise to a pile-head deflection of about"), farthest, 1e-3);
        }
    }
}

// The collapse is where the path of the pile's equilibria turns back, the
// same whatever the tolerance and the spacing of the steps:
// - a rectangular shaft under a tenth of its squash load, whose free-head
//   steps solved each by itself collapsed between steps 4 and 5 (0.467 m),
//   and at 0.46 m with steps four times finer: followed along one path it
//   goes on to 0.698 m;
// - a prestressed pile under half of it too (solved each by itself, between
//   steps 9 and 10 at 0.347 m).
// Both settings end between the same steps with the same farthest head
// deflection, and the steps before agree within 0.1 %; with every interval
// cut in four the path turns within a millimetre of the same place.
TEST_F(Pushover_Study_Slice, CollapseIsTheSameWhateverTheToleranceAndTheSpacing) {
    struct Case {
        const char* name;
        const char* reason;
        std::size_t steps;
        double farthest;
    };
    for (const Case& c : {Case{"046_rect_shaft_1pct_soft_clay_free", "between steps 6 and 7.\n", 6, 0.6980},
                          Case{"106_prestressed_round_soft_clay_free", "between steps 11 and 12.\n", 11, 0.4271}}) {
        SCOPED_TRACE(c.name);
        const std::string text = Study_Input(c.name);
        std::vector<double> farthest;
        std::vector<std::vector<Step>> runs;
        for (const std::string& run :
             {text, With(With(text, "ConvergenceTolerance", "1E-9"), "IterationsLimit", "1000")}) {
            Write_Standard_Run(run);
            EXPECT_EQ(LGO(8008, 1), 248);
            const std::string report = Read_File(Path("out.txt"));
            EXPECT_NE(report.find(std::string("Reason: the pile collapses under its axial thrust ") + c.reason),
                      std::string::npos)
                << report;
            farthest.push_back(After(report, "rise to a pile-head deflection of about"));
            runs.push_back(Steps());
            ASSERT_EQ(runs.back().size(), c.steps);
        }
        EXPECT_NEAR(farthest[0], c.farthest, 1e-4);
        EXPECT_NEAR(farthest[1], farthest[0], 1e-4);
        for (std::size_t k = 0; k < c.steps; ++k)
            EXPECT_NEAR(runs[0][k].shear, runs[1][k].shear, 1e-3 * std::abs(runs[1][k].shear));
        // Every interval cut in four: 45 steps over the same range.
        std::string fine_text = text;
        std::size_t count = fine_text.find("PILE PUSHOVER ANALYSIS DATA\n");
        ASSERT_NE(count, std::string::npos);
        for (int line = 0; line < 3; ++line) count = fine_text.find('\n', count) + 1;
        fine_text.replace(count, fine_text.find('\n', count) - count, "45");
        Write_Standard_Run(fine_text);
        EXPECT_EQ(LGO(8008, 1), 248);
        EXPECT_NEAR(After(Read_File(Path("out.txt")), "rise to a pile-head deflection of about"), farthest[0], 1e-3);
        const std::vector<Step> fine = Steps();
        for (std::size_t k = 0; k < c.steps; ++k) {
            SCOPED_TRACE(k + 1);
            ASSERT_LT(4 * k, fine.size());
            EXPECT_NEAR(fine[4 * k].y, runs[0][k].y, 1e-6);
        }
    }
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


// A 1.2 m shaft, 25 m long, in soft clay under 10,000 kN (0.28 of its squash
// load), free head pushed from 0.1 m to 1.2 m in 12 steps. Each step solved
// by itself, the ninth fell to another shape of the pile (head shear -544 kN,
// its largest moment at 3.8 m, where its neighbours have 75 kN and -163 kN
// with the largest moment at 6 to 7 m), and with every interval cut in four
// the steps from 0.825 to 0.95 m did. Pushed on along one path the head shear
// rises to its peak and falls step by step, the largest moment stays at the
// hinge 8 to 8.5 m deep, and the steps four times finer give the same curve:
// within 1.5 % of the largest head shear at the same deflections (the steps
// past the peak, on a flat-topped bending curve, may take the hinge a node
// higher or lower, 1 % at 0.5 m), no neighbouring fine step a jump.
TEST_F(Pushover_Study_Slice, SoftClayShaftPushedPastItsPeakGivesOneSmoothCurve) {
    auto input = [](int steps) {
        std::ostringstream text;
        text << "TORVIP8\nTITLE\nShaft in soft clay under a thrust\n\n\n\n\nOPTIONS\nUnits SI\nNumberPileIncrements\n100\n"
                "IterationsLimit\n500\nMaxDeflectionLimit\n10\nConvergenceTolerance\n2.54E-7\nComputePushover YES\n"
                "ComputeEIOnly NO\nEND OPTIONS\nSECTIONS\n1\n1\n1\n25\n0\n1200\n28000\n19\n"
                "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                "Rebar Arrangement Not Same As Section Above\nRebar in circle\n414000\n2e+08\n28\n1\n32\n804\n75\n0\n"
                "SOIL LAYERS\n1\n1 0 40\n6 20 0.02\n6 60 0.02\nLOADING\n1\n1 1 10 0 10000 1\n"
                "PILE PUSHOVER ANALYSIS DATA\n0\n1\n"
             << steps << "\n1.2\n0.1\n10000\nEND\n";
        return text.str();
    };
    Write_Standard_Run(input(12));
    ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
    const std::vector<Step> coarse = Steps();
    ASSERT_EQ(coarse.size(), 12u);
    Write_Standard_Run(input(45));
    ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
    const std::vector<Step> fine = Steps();
    ASSERT_EQ(fine.size(), 45u);
    double largest = 0.0, peak_at = 0.0;
    for (const Step& s : fine)
        if (std::abs(s.shear) > largest) largest = std::abs(s.shear), peak_at = s.y;
    EXPECT_NEAR(peak_at, 0.375, 1e-6);
    for (std::size_t k = 0; k < coarse.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(coarse[k].y, fine[4 * k].y, 1e-6);
        EXPECT_NEAR(coarse[k].shear, fine[4 * k].shear, 0.015 * largest);
        EXPECT_NEAR(coarse[k].moment, fine[4 * k].moment, 1e-3 * fine[4 * k].moment);
    }
    for (const auto* run : {&coarse, &fine}) {
        std::size_t peak = 0;
        for (std::size_t k = 0; k < run->size(); ++k)
            if ((*run)[k].shear > (*run)[peak].shear) peak = k;
        for (std::size_t k = 1; k < run->size(); ++k) {
            SCOPED_TRACE(k + 1);
            const Step &a = (*run)[k - 1], &b = (*run)[k];
            // Rising to the peak, falling past it: one curve.
            if (k <= peak)
                EXPECT_GT(b.shear, a.shear);
            else
                EXPECT_LT(b.shear, a.shear);
            if (run != &fine) continue;
            // No jump between neighbouring fine steps.
            EXPECT_LT(std::abs(b.shear - a.shear), 0.25 * largest);
            EXPECT_LT(std::abs(b.moment - a.moment), 0.15 * a.moment);
        }
    }
}

// Past its hinge a pushover follows one path, whatever the tolerance and
// the spacing of its steps: an H-pile of user curves in soft clay over sand
// (no thrust), whose hinge could give its rotation back and form again a
// node away (0.17 % of its largest head shear between the two settings),
// and elastic-plastic H-piles in stiff clay and a cased shaft in soft clay
// over sand under a thrust, whose first hinges formed a node away from
// where finer steps form them (0.35 %, 1.05 %, 1.06 %). At 1E-9 m every
// step lies within 0.1 % of the largest head shear and moment of the
// advised run's; with every interval cut in four, within 0.5 %.
TEST_F(Pushover_Study_Slice, PastItsHingeThePathIsTheSameWhateverTheToleranceAndTheSpacing) {
    for (const char* name : {"214_user_ei_soft_clay_over_sand_cyclic_pmult_free", "201_hpile_type12_stiff_clay_water_both",
                             "199_hpile_type12_stiff_clay_water_free",
                             "285_cased_filled_core_us_soft_clay_over_sand_cyclic_both"}) {
        SCOPED_TRACE(name);
        const std::string text = Study_Input(name);
        std::string fine_text = text;
        std::size_t count = fine_text.find("PILE PUSHOVER ANALYSIS DATA\n");
        ASSERT_NE(count, std::string::npos);
        for (int line = 0; line < 3; ++line) count = fine_text.find('\n', count) + 1;
        fine_text.replace(count, fine_text.find('\n', count) - count, "45");
        std::vector<std::vector<Step>> runs;
        for (const std::string& run :
             {text, With(With(text, "ConvergenceTolerance", "1E-9"), "IterationsLimit", "1000"), fine_text}) {
            Write_Standard_Run(run);
            ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
            runs.push_back(Steps());
        }
        const std::vector<Step>& advised = runs[0];
        ASSERT_EQ(runs[1].size(), advised.size());
        double shear = 0.0, moment = 0.0;
        for (const Step& s : advised) shear = std::max(shear, std::abs(s.shear)), moment = std::max(moment, s.moment);
        // The fine run's steps of each head condition follow its own.
        const std::size_t per_head = advised.size() == 24 ? 12 : advised.size();
        for (std::size_t k = 0; k < advised.size(); ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_NEAR(runs[1][k].shear, advised[k].shear, 1e-3 * shear);
            EXPECT_NEAR(runs[1][k].moment, advised[k].moment, 1e-3 * moment);
            const Step& fine = runs[2][(k / per_head) * 45 + 4 * (k % per_head)];
            EXPECT_NEAR(fine.y, advised[k].y, 1e-6);
            EXPECT_NEAR(fine.shear, advised[k].shear, 5e-3 * shear);
            EXPECT_NEAR(fine.moment, advised[k].moment, 5e-3 * moment);
        }
    }
}

// A cased shaft with a filled core in soft clay over sand, cyclic, both head
// conditions, under 0.6 of its squash load, pushed past its first hinges: the
// study's input in US customary units and the same problem with each of its
// values converted to SI by the exact factors (1E-5 in for 2.54E-7 m). The
// hinges keep their rotations in either system alike: every step lies at the
// same head deflection, with its head shear and largest moment within 0.1 %
// of the largest of its head condition, the first hinge of each head forms
// at the same step and depth, and both runs end alike after the same steps.
TEST_F(Pushover_Study_Slice, PastItsHingesAPushoverAgreesInSIAndInUSCustomaryUnits) {
    constexpr double M_Per_In = 0.0254, M_Per_Ft = 0.3048, Kn_Per_Lb = 4.4482216152605e-3;
    struct Run {
        int status, free, fixed;
        std::vector<Step> steps;
        std::string report;
    };
    auto run = [&](const std::string& name) {
        Write_Standard_Run(Test_Input(name));
        const int status = LGO(8008, 1);
        return Run{status, Pushover_Results.NumPushoverFree, Pushover_Results.NumPushoverFixed, Steps(),
                   Read_File(Path("out.txt"))};
    };
    const Run us = run("pushover_285_us.txt"), si = run("pushover_285_si.txt");
    EXPECT_EQ(us.status, 0) << us.report;
    EXPECT_EQ(si.status, 0) << si.report;
    EXPECT_EQ(us.free, 12);
    EXPECT_EQ(us.fixed, 12);
    EXPECT_EQ(si.free, us.free);
    EXPECT_EQ(si.fixed, us.fixed);
    ASSERT_EQ(us.steps.size(), 24u);
    ASSERT_EQ(si.steps.size(), us.steps.size());
    EXPECT_NEAR(si.steps.back().y, 0.4064, 2.54e-7);

    // The largest head shear and moment of each head condition.
    double shear[2] = {0.0, 0.0}, moment[2] = {0.0, 0.0};
    for (const Step& s : si.steps) {
        const int h = s.head == 5 ? 1 : 0;
        shear[h] = std::max(shear[h], std::abs(s.shear));
        moment[h] = std::max(moment[h], std::abs(s.moment));
    }
    for (std::size_t k = 0; k < si.steps.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const Step &a = us.steps[k], &b = si.steps[k];
        const int h = b.head == 5 ? 1 : 0;
        EXPECT_EQ(a.head, b.head);
        EXPECT_NEAR(a.y * M_Per_In, b.y, 2.54e-7);
        EXPECT_NEAR(a.shear * Kn_Per_Lb, b.shear, 1e-3 * shear[h]);
        EXPECT_NEAR(a.moment * Kn_Per_Lb * M_Per_In, b.moment, 1e-3 * moment[h]);
    }

    // "The first hinge formed at step 5 (free-head), at a depth of 19.439 ft."
    struct Hinge {
        int step = 0;
        double depth = std::nan("");
    };
    auto first_hinge = [](const std::string& report, const std::string& head) {
        const std::string lead = "The first hinge formed at step ";
        for (std::size_t at = report.find(lead); at != std::string::npos; at = report.find(lead, at + 1)) {
            const std::size_t line_end = report.find('\n', at);
            const std::string line = report.substr(at, line_end - at);
            if (line.find(head) == std::string::npos) continue;
            return Hinge{std::stoi(line.substr(lead.size())), After(line, "at a depth of ")};
        }
        return Hinge{};
    };
    for (const char* head : {"(free-head)", "(fixed-head)"}) {
        SCOPED_TRACE(head);
        const Hinge a = first_hinge(us.report, head), b = first_hinge(si.report, head);
        EXPECT_GT(b.step, 0) << si.report;
        EXPECT_EQ(a.step, b.step);
        // Three decimals of a foot and of a metre, on nodes 0.075 m apart.
        EXPECT_NEAR(a.depth * M_Per_Ft, b.depth, 1e-3);
    }
    EXPECT_NE(us.report.find("The first hinge formed at step 5 (free-head), at a depth of 19.439 ft.\n"),
              std::string::npos);
}

// Where the soil's springs fall past their peaks under a thrust, the path by
// arc length follows them on their falling branches and turns back there:
// a cased shaft in sand over stiff clay below free water under a quarter of
// its squash load, whose path was lost at 0.21 m while the springs' fall was
// taken as no stiffness at all, collapses just past it, at both settings.
TEST_F(Pushover_Study_Slice, PathThatTheSoilTurnsBackIsACollapse) {
    const std::string text = Study_Input("241_cased_filled_core_sand_over_stiff_clay_water_cyclic_both");
    std::vector<double> farthest;
    for (const std::string& run :
         {text, With(With(text, "ConvergenceTolerance", "1E-9"), "IterationsLimit", "1000")}) {
        Write_Standard_Run(run);
        EXPECT_EQ(LGO(8008, 1), 248);
        const std::string report = Read_File(Path("out.txt"));
        EXPECT_NE(report.find("Reason: the pile collapses under its axial thrust between steps 4 and 5.\n"),
                  std::string::npos)
            << report;
        EXPECT_EQ(report.find("no collapse of the pile has been found there"), std::string::npos);
        EXPECT_EQ(Steps().size(), 4u);
        farthest.push_back(After(report, "rise to a pile-head deflection of about"));
    }
    EXPECT_GT(farthest[0], 0.21);
    EXPECT_LT(farthest[0], 0.2625);
    EXPECT_NEAR(farthest[1], farthest[0], 1e-3);
}

// A cased shaft in sand over stiff clay below free water (cyclic, with a
// p-multiplier), its head held against rotation under a tenth of its squash
// load: past its hinge the springs along the lower pile lie past their
// peaks, and the path's Newton steps, which take their falling branches as
// nothing, were ten to twenty times stiffer than the pile along the turn of
// its lower part. Each full step went a twentieth of the way or less: pieces
// ran out of their fifty steps and were halved or handed to ordinary passes,
// and the last step at 1E-9 m (3.937E-8 in) stood 0.14 % off the advised
// one. Lengthened where the energy still falls at their end, the steps close
// in within every piece, and the two settings agree.
TEST_F(Pushover_Study_Slice, PiecesOnSpringsPastTheirPeaksConvergeWithinTheirNewtonSteps) {
    const std::string text = Study_Input("290_cased_filled_core_us_sand_over_stiff_clay_water_cyclic_pmult_fixed");
    std::vector<std::vector<Step>> runs;
    for (const std::string& run :
         {text, With(With(text, "ConvergenceTolerance", "3.937e-08"), "IterationsLimit", "1000")}) {
        Write_Standard_Run(run);
        ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
        const std::string trace = Read_File(Path("msg.txt"));
        EXPECT_EQ(trace.find("did not converge"), std::string::npos);
        runs.push_back(Steps());
    }
    ASSERT_EQ(runs[0].size(), 12u);
    ASSERT_EQ(runs[1].size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(runs[0][k].shear, runs[1][k].shear, 1e-3 * std::abs(runs[1][k].shear));
        EXPECT_NEAR(runs[0][k].moment, runs[1][k].moment, 1e-3 * std::abs(runs[1][k].moment));
    }
}

// Load cases of the study's piles at a half, nine tenths and 99 % of their
// pushovers' largest shears (free head, then fixed head), each head
// deflection within the tolerance of a run at 1E-9 m:
// - a shaft on weak rock, whose passes close in unevenly: a change that
//   fell seventeenfold in one pass once let its third case stand as though
//   the answer lay within 3 % of the tolerance, where a Newton step asked 44
//   tolerances more, and its fifth stood 106 tolerances from that run's;
// - a cased shaft bending at its sections' elastic stiffness in sand over
//   stiff clay below free water, whose p-y curves fall past their peak:
//   Newton steps that took the falling tangents as nothing fell short of
//   the answer each time, and its third case stood 4.7 tolerances off.
TEST_F(Pushover_Study_Slice, LoadCasesStandWithinTheToleranceOfATightRun) {
    struct Case {
        const char* name;
        bool fixed_ei;
        const char* loading;
    };
    for (const Case& c :
         {Case{"045_round_shaft_3pct_weak_rock_both", false,
               "6\n1 1 646.5369 0 0 1\n2 1 1163.76642 0 0 1\n3 1 1280.143062 0 0 1\n4 2 1159.7784 0 0 1\n"
               "5 2 2087.60112 0 0 1\n6 2 2296.361232 0 0 1\n"},
          Case{"239_cased_filled_core_sand_over_stiff_clay_water_static_free", true,
               "3\n1 1 745.8588 0 0 1\n2 1 1342.54584 0 0 1\n3 1 1476.800424 0 0 1\n"}}) {
        SCOPED_TRACE(c.name);
        std::string cases = Load_Cases_Of(c.name);
        if (c.fixed_ei) {
            const std::size_t curves = cases.find("ComputeEIOnly NO\n");
            ASSERT_NE(curves, std::string::npos);
            cases.erase(curves, 17);
        }
        cases += std::string("LOADING\n") + c.loading + "END\n";
        std::vector<std::vector<double>> heads;
        for (const std::string& run :
             {cases, With(With(cases, "ConvergenceTolerance", "1E-9"), "IterationsLimit", "1000")}) {
            Write_Standard_Run(run);
            ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
            heads.push_back(Case_Heads());
        }
        ASSERT_FALSE(heads[0].empty());
        ASSERT_EQ(heads[0].size(), heads[1].size());
        for (std::size_t k = 0; k < heads[0].size(); ++k)
            EXPECT_NEAR(heads[0][k], heads[1][k], 2.54e-7) << "case " << k + 1;
    }
}

// A round shaft in stiff clay below free water, its head held against
// rotation, under 101 % of its pushover's largest shear, more than it
// carries: at 500 iterations its passes swing and run out, and the Newton
// steps taken again from iteration 400 run off past the deflection limit.
// The passes' own verdict stands, with their last passes and changes: they
// did not converge (runtime error 10), not a deflection past the limit "due
// to overloading the pile" read from the state the steps ran off to.
TEST_F(Pushover_Study_Slice, NewtonStepsThatRunOffLeaveThePassesVerdict) {
    Write_Standard_Run(Load_Cases_Of("005_round_shaft_1pct_stiff_clay_water_fixed") + "LOADING\n1\n1 2 1322.672265 0 8816 1\nEND\n");
    EXPECT_EQ(LGO(8008, 1), 210);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("The analysis failed to converge within the limit of 500 iterations."), std::string::npos);
    EXPECT_EQ(report.find("larger than the specified excess deflection limit"), std::string::npos);
    // The passes swing: their figures are those of iteration 500 itself,
    // within the limit of 10 m, and the report's largest change is its.
    const std::size_t last = report.find("Iteration 500,   Y(top) = ");
    ASSERT_NE(last, std::string::npos);
    const double head = std::stod(report.substr(last + 26, 11));
    EXPECT_LT(std::abs(head), 10.0);
    const std::size_t at = report.find("dYmax = ", last);
    ASSERT_NE(at, std::string::npos);
    const std::string change = report.substr(at + 8, 11);
    EXPECT_NE(report.find("Maximum change in nodal deflections                      =  " + change + " m"),
              std::string::npos)
        << change;
    EXPECT_NE(Read_File(Path("msg.txt"))
                  .find("The Newton steps from iteration 400 ran off past the deflection limit or to no number"),
              std::string::npos);
}

// A pushover's ordinary passes take runs of tangent passes where they creep,
// and the trace names them; load cases of the same pile take none (they
// cost there more passes than they save).
TEST_F(Pushover_Study_Slice, TangentPassesAreAPushoversAlone) {
    Write_Standard_Run(Study_Input("040_round_shaft_3pct_sand_free"));
    ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("msg.txt"));
    EXPECT_NE(Read_File(Path("msg.txt")).find(", tangent pass\n"), std::string::npos);

    Write_Standard_Run(Load_Cases_Of("040_round_shaft_3pct_sand_free") + "LOADING\n3\n1 1 578.035 0 0 1\n2 1 1040.463 0 0 1\n3 1 1144.51 0 0 1\nEND\n");
    ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("msg.txt"));
    const std::string trace = Read_File(Path("msg.txt"));
    EXPECT_NE(trace.find(", ordinary pass\n"), std::string::npos);
    EXPECT_EQ(trace.find(", tangent pass\n"), std::string::npos);
}

// A cased shaft in soft clay under six load cases up to 99 % of its
// pushovers' largest shears converges within 500 iterations, its last case
// (fixed head) at 2.009 m. Runs of tangent passes, which load cases no longer
// take, held that case creeping until its passes ran out.
TEST_F(Pushover_Study_Slice, LoadCasesNearTheLargestShearConverge) {
    Write_Standard_Run(Load_Cases_Of("093_cased_shaft_soft_clay_both") +
                       "LOADING\n6\n1 1 443.675125 0 0 1\n2 1 798.615225 0 0 1\n3 1 878.4767475 0 0 1\n"
                       "4 2 611.57695 0 0 1\n5 2 1100.83851 0 0 1\n6 2 1210.922361 0 0 1\nEND\n");
    ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
    const std::vector<double> heads = Case_Heads();
    ASSERT_EQ(heads.size(), 6u);
    EXPECT_NEAR(heads[5], 2.009, 1e-3);
}

// A step whose path from the step before was lost, and that was solved by
// itself, is said to be under the table: its head shear is no point of the
// path of the steps before it. A cased shaft in sand over stiff clay below
// free water solves its sixth step so; another under four tenths of its
// squash load, fixed at its head, solves two steps so before it collapses,
// named in one sentence; a pushover whose steps all lie on their path says
// nothing.
TEST_F(Pushover_Study_Slice, StepsSolvedByThemselvesAreSaidToBe) {
    const struct {
        const char* name;
        std::vector<int> alone;
        std::string said;
        int status = 0;
    } cases[] = {
        {"289_cased_filled_core_us_sand_over_stiff_clay_water_cyclic_free", {6},
         "\n\nStep 6 was solved by itself, not pushed on from the step before it.\n"
         "The equilibria followed from the step before were lost on the way. Such a\n"},
        {"252_cased_hollow_core_sand_over_stiff_clay_water_pmult_both", {19, 20},
         "\n\nSteps solved by themselves, not pushed on from the steps before them:\n19 and 20.\n"
         "The equilibria followed from the step before were lost on the way. Such a\n",
         248},
        {"003_round_shaft_1pct_soft_clay_both", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Standard_Run(Study_Input(c.name));
        ASSERT_EQ(LGO(8008, 1), c.status) << Read_File(Path("msg.txt"));
        std::vector<int> alone;
        for (int j = 1; j <= MaxCaseSlots; ++j)
            if (Pushover_Results.PO_Alone(j) != 0) alone.push_back(j);
        EXPECT_EQ(alone, c.alone);
        const std::string report = Read_File(Path("out.txt"));
        if (c.said.empty())
            EXPECT_EQ(report.find("solved by"), std::string::npos);
        else
            EXPECT_NE(report.find(c.said), std::string::npos) << report.substr(report.find("Results of Push-over"));
        for (const int j : c.alone)
            EXPECT_NE(Read_File(Path("msg.txt")).find("pushover case " + std::to_string(j) + ", solved by itself"),
                      std::string::npos);
    }
}

// Under a thrust, past its hinge, the head of a pushover is held back: its
// shear turns against its deflection. The chapter names the first such step
// of each head condition (the free heads of 214 at its eleventh step,
// -25.1 kN at 0.52 m, and of 199 at its eighth, -32 kN at 0.46 m); 003,
// whose hinges keep its heads' shears positive to the last step (9.8 kN at
// 0.72 m), says nothing.
TEST_F(Pushover_Study_Slice, TheFirstStepWhoseHeadIsHeldBackIsNamed) {
    const struct {
        const char* name;
        std::string said;
    } cases[] = {
        {"214_user_ei_soft_clay_over_sand_cyclic_pmult_free",
         "\n\nThe head is first held back at step 11 (free-head).\nA head"},
        {"199_hpile_type12_stiff_clay_water_free", "\n\nThe head is first held back at step 8 (free-head).\nA head"},
        {"003_round_shaft_1pct_soft_clay_both", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Standard_Run(Study_Input(c.name));
        ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("msg.txt"));
        const std::string report = Read_File(Path("out.txt"));
        const auto& r = Pushover_Results;
        int first = 0;
        for (int j = 1; j <= r.NumPushoverFree && first == 0; ++j)
            if (r.PO_TopV(j) < 0.0 && r.PO_TopY(j) > 0.0) first = j;
        if (c.said.empty()) {
            EXPECT_EQ(first, 0);
            EXPECT_EQ(report.find("held back"), std::string::npos);
        } else {
            EXPECT_NE(report.find(c.said), std::string::npos) << report.substr(report.find("Results of Push-over"));
            EXPECT_NE(c.said.find("step " + std::to_string(first) + " "), std::string::npos);
            EXPECT_EQ(report.find("(fixed-head)."), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace torvi
