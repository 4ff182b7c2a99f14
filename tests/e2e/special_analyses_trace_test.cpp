// The message file traces the steps of a pushover, the cases of the
// pile-head stiffness matrix and the trials of a buckling analysis as it
// traces load cases: every pass, then that the step converged and is done;
// and it names the step, case or trial that ended its series, and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Joined_Lines;
using test::Lines_Of;
using test::Read_File;
using test::Study_Input;

class Special_Analyses_Trace : public test::Work_Folder_Test {
protected:
    // Runs the bundled example, its text changed by `edit`; the message file.
    std::vector<std::string> Messages_Of(const std::string& file, const std::string& from = "",
                                         const std::string& to = "", int status = 0) {
        std::string text = Read_File(std::string(TORVI_EXAMPLES) + "/" + file);
        if (!from.empty()) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        Write_Standard_Run(text);
        EXPECT_EQ(LGO(8008, 1), status);
        return Lines_Of(Read_File(Path("msg.txt")));
    }
};

// The lines of each item of a series, from its progress line ("Computing
// pile response for pushover case 3") to the next item's or to the first
// line that is no part of the series.
std::vector<std::vector<std::string>> Items(const std::vector<std::string>& lines, const std::string& progress) {
    std::vector<std::vector<std::string>> items;
    for (const auto& line : lines) {
        if (line.rfind(progress, 0) == 0)
            items.emplace_back();
        else if (line.rfind("This analysis ended", 0) == 0 || line.rfind("The analysis ended", 0) == 0)
            break;
        if (!items.empty()) items.back().push_back(line);
    }
    // The empty line before the ending lines is none of the last item's.
    while (!items.empty() && !items.back().empty() && items.back().back().empty()) items.back().pop_back();
    return items;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

// The line of a study input that opens its pushover data.
std::size_t Pushover_Data_Line(const std::vector<std::string>& lines) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "PILE PUSHOVER ANALYSIS DATA") -
                                    lines.begin());
}

// A pushover step of the plot file: its head deflection and head shear (the
// record's fixed label calls the second "Top M").
struct Step_Record {
    double y = 0.0, shear = 0.0;
};
std::vector<Step_Record> Step_Records(const std::string& plot) {
    std::vector<Step_Record> steps;
    for (const auto& l : Lines_Of(plot)) {
        if (l.find("Line 17:") == std::string::npos) continue;
        std::istringstream record(l);
        int point = 0, condition = 0;
        Step_Record r;
        record >> point >> condition >> r.y >> r.shear;
        steps.push_back(r);
    }
    return steps;
}

int Passes(const std::vector<std::string>& lines) {
    int n = 0;
    for (const auto& l : lines) n += l.rfind("Iteration ", 0) == 0 && l.find(", dYmax =") != std::string::npos;
    return n;
}

TEST_F(Special_Analyses_Trace, EachStepCaseAndTrialIsTracedAsALoadCase) {
    const struct {
        const char* file;
        const char* progress;
        const char* what;
        std::size_t count;
    } series[] = {
        {"pushover_si.txt", "Computing pile response for pushover case ", "pushover case ", 12},
        {"stiffness_matrix_si.txt", "Computing pile response for pile-head stiffness case ", "pile-head stiffness case ",
         10},
        {"buckling_si.txt", "Computing lateral response of pile buckling trial ", "buckling trial ", 11},
    };
    for (const auto& s : series) {
        SCOPED_TRACE(s.file);
        const auto items = Items(Messages_Of(s.file), s.progress);
        ASSERT_EQ(items.size(), s.count);
        for (std::size_t k = 1; k <= items.size(); ++k) {
            SCOPED_TRACE(k);
            const auto& item = items[k - 1];
            ASSERT_GE(item.size(), 2u);
            EXPECT_EQ(item[0], s.progress + std::to_string(k));
            // A pushover step pushed on from the one before names its piece first.
            EXPECT_TRUE(item[1].rfind("Iteration 1,", 0) == 0 || item[1].rfind("Pushing the pile on from ", 0) == 0)
                << item[1];
            EXPECT_GE(Passes(item), 2);
            EXPECT_TRUE(Has(item, std::string("The convergence criteria have been met for ") + s.what + std::to_string(k)));
            EXPECT_TRUE(Has(item, std::string("Completed analysis of ") + s.what + std::to_string(k)));
        }
    }
}

// A step after the first of its head condition is the pile of the step
// before pushed on: its trace names each piece of the path, and past the
// fixed head's hinge (step 11) the check of a piece against its halves.
TEST_F(Special_Analyses_Trace, PushoverStepsNameThePiecesOfTheirPath) {
    const auto items = Items(Messages_Of("pushover_si.txt"), "Computing pile response for pushover case ");
    ASSERT_EQ(items.size(), 12u);
    const char* const from[] = {"", " 5.0000E-03", " 1.4000E-02", " 2.3000E-02", " 3.2000E-02", " 4.1000E-02"};
    const char* const to[] = {"", " 1.4000E-02", " 2.3000E-02", " 3.2000E-02", " 4.1000E-02", " 5.0000E-02"};
    for (int head = 0; head < 2; ++head) {
        // The first step of each head condition is solved from nothing.
        ASSERT_GE(items[6 * head].size(), 2u);
        EXPECT_EQ(items[6 * head][1].rfind("Iteration 1,", 0), 0u);
        EXPECT_NE(items[6 * head][1].find(", ordinary pass"), std::string::npos);
        for (int k = 1; k < 6; ++k) {
            SCOPED_TRACE(6 * head + k + 1);
            const auto& item = items[static_cast<std::size_t>(6 * head + k)];
            ASSERT_GE(item.size(), 3u);
            EXPECT_EQ(item[1], std::string("Pushing the pile on from ") + from[k] + " m to " + to[k] + " m");
            EXPECT_NE(item[2].find(", Newton step asking "), std::string::npos) << item[2];
        }
    }
    const auto& step_11 = items[10];
    EXPECT_TRUE(Has(step_11, "The pile has a hinge: the piece is checked against the same piece in two halves."));
    // The pieces close in on where the hinge forms, within a 4096th of the
    // interval, in a few pieces: halving took 17 to get there.
    EXPECT_TRUE(Has(step_11,
                    "The piece forms a hinge: the pieces close in on where it forms, to within a 4096th of the "
                    "interval."));
    const auto pieces = std::count_if(step_11.begin(), step_11.end(), [](const std::string& l) {
        return l.rfind("Pushing the pile on from", 0) == 0;
    });
    EXPECT_LE(pieces, 10);
    EXPECT_TRUE(Has(step_11, "The halves agree with the piece: they stand for it."));
    EXPECT_FALSE(Has(items[4], "The pile has a hinge: the piece is checked against the same piece in two halves."));
}

// Steps of the pushover study whose paths were lost: their traces say how
// each piece fared before the step was solved by itself (289, a cased shaft
// without a thrust, at its sixth step) or before the pile collapsed (241,
// under a thrust, whose path by arc length turns back past step 4).
TEST_F(Special_Analyses_Trace, AStepThatStruggledShowsHowInItsTrace) {
    Write_Standard_Run(Study_Input("289_cased_filled_core_us_sand_over_stiff_clay_water_cyclic_free"));
    ASSERT_EQ(LGO(8008, 1), 0);
    auto items = Items(Lines_Of(Read_File(Path("msg.txt"))), "Computing pile response for pushover case ");
    // Step 6 twice: pushed on from step 5, then solved by itself.
    ASSERT_GE(items.size(), 8u);
    const auto& step_6 = items[5];
    ASSERT_GE(step_6.size(), 2u);
    EXPECT_EQ(step_6[1], "Pushing the pile on from  7.9167E+00 in to  9.5000E+00 in");
    EXPECT_TRUE(Has(step_6, "The piece did not converge: it is halved."));
    EXPECT_TRUE(Has(step_6, "The piece leaves the path: it is halved."));
    EXPECT_TRUE(Has(step_6, "Even the shortest piece did not converge."));
    EXPECT_TRUE(Has(step_6, "No equilibrium was found past  8.9062E+00 in: the path is lost there."));
    EXPECT_EQ(step_6.back(), "No equilibrium was found past  8.9062E+00 in: the path is lost there.");
    EXPECT_EQ(items[6][0], "Computing pile response for pushover case 6, solved by itself");
    EXPECT_GE(Passes(items[6]), 6);
    EXPECT_TRUE(Has(items[6], "Completed analysis of pushover case 6"));

    Write_Standard_Run(Study_Input("241_cased_filled_core_sand_over_stiff_clay_water_cyclic_both"));
    ASSERT_EQ(LGO(8008, 1), 248);
    items = Items(Lines_Of(Read_File(Path("msg.txt"))), "Computing pile response for pushover case ");
    ASSERT_EQ(items.size(), 5u);
    const auto& step_5 = items[4];
    ASSERT_FALSE(step_5.empty());
    EXPECT_TRUE(Has(step_5, "Following the path by arc length from  2.1000E-01 m towards  2.1328E-01 m"));
    EXPECT_TRUE(Has(step_5, "Following it again with the falling branches of the p-y curves:"));
    EXPECT_TRUE(Has(step_5, "The path by arc length turns back at about  2.1085E-01 m."));
    EXPECT_EQ(step_5.back(), "The pushover analysis stopped at step 5 of 24: the pile collapses under its axial "
                             "thrust between steps 4 and 5.");
}

// Study input 249: at the second hinge of its free head the shares of the
// nodes' peaks are far from linear (a node stalls at its peak, then leaps),
// and the aimed pieces fall short again and again. After six of them the
// search halves what is left: the run takes some 350 pieces, where pieces of
// the last aimed length crept toward the hinge in some 13,700.
TEST_F(Special_Analyses_Trace, AHingeSearchThatAimsBadlyHalvesWhatIsLeft) {
    Write_Standard_Run(Study_Input("249_cased_hollow_core_soft_clay_over_sand_cyclic_both"));
    ASSERT_EQ(LGO(8008, 1), 0);
    const auto lines = Lines_Of(Read_File(Path("msg.txt")));
    const auto count = [&lines](const char* start) {
        return std::count_if(lines.begin(), lines.end(),
                             [start](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_GE(count("The piece forms a hinge: the pieces close in on where it forms"), 2);
    EXPECT_LT(count("Pushing the pile on from"), 600);
}

// Study input 252 (a cased shaft under 11,237 kN of thrust, sand over stiff
// clay below free water), fixed head only, in steps a quarter of those it
// was written with, from 0.2396 m: its stiff clay gives way spring after
// spring, each a small turn of the path that the pile snaps through. A
// shortest piece that ended just past one such turn found no equilibrium,
// and the turn was taken for the pile's collapse at 0.2502 m; the piece to
// where the arcs were headed finds one, and the run goes on. At 0.29167 m it
// agrees with the run in the steps as written (576.10 kN of head shear).
TEST_F(Special_Analyses_Trace, ATurnOfFallingSpringsIsNoCollapseWhereAPieceFartherOnFindsAnEquilibrium) {
    auto lines = Lines_Of(Study_Input("252_cased_hollow_core_sand_over_stiff_clay_water_pmult_both"));
    const std::size_t at = Pushover_Data_Line(lines);
    ASSERT_LT(at + 5, lines.size());
    lines[at + 1] = "1";  // fixed head
    lines[at + 3] = "6";
    lines[at + 4] = "0.2916667";
    lines[at + 5] = "0.2395833";
    Write_Standard_Run(Joined_Lines(lines));
    ASSERT_EQ(LGO(8008, 1), 0);
    const auto messages = Lines_Of(Read_File(Path("msg.txt")));
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& l) {
        return l.find(", farther past the turn:") != std::string::npos;
    }));
    const std::vector<Step_Record> steps = Step_Records(Read_File(Path("plot.txt")));
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_NEAR(steps.back().y, 0.29167, 1e-5);
    EXPECT_NEAR(steps.back().shear, 576.10, 0.005 * 576.10);
}

// Study input 302 (a pipe with a user's moment-curvature curve under
// 739,331 lbs of thrust, sand over stiff clay below free water, cyclic),
// free head only, from 11.67 in to 12.33 in in one step and in two: near
// 12.02 in its clay gives way and the path turns, and the pile snaps through
// to an equilibrium where its first hinge forms. The piece that lands there
// found one with its hinge at 13.29 ft from the step as one and another at
// 13.45 ft from the steps as two, whose head shears at 12.33 in stayed 646
// lbs apart (1.5 %). Followed on through its turn, the path comes back to
// 12.33 in at one equilibrium whatever the steps.
TEST_F(Special_Analyses_Trace, AHingeFormedInASnapThroughIsWhereThePathComesBack) {
    const auto input = Lines_Of(Study_Input("302_user_curvature_us_sand_over_stiff_clay_water_cyclic_pmult_both"));
    const std::size_t at = Pushover_Data_Line(input);
    ASSERT_LT(at + 6, input.size());
    struct Run {
        double shear = 0.0;
        std::string hinge;
    };
    auto run = [&](const std::vector<std::string>& deflections) {
        std::vector<std::string> lines(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        lines.insert(lines.end(), {"0", "2", std::to_string(deflections.size())});
        lines.insert(lines.end(), deflections.begin(), deflections.end());
        lines.insert(lines.end(), input.begin() + static_cast<std::ptrdiff_t>(at) + 6, input.end());
        Write_Standard_Run(Joined_Lines(lines));
        EXPECT_EQ(LGO(8008, 1), 0);
        const auto messages = Lines_Of(Read_File(Path("msg.txt")));
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& l) {
            return l.rfind("The pile snaps through to the equilibrium where its path comes back to", 0) == 0;
        }));
        Run r;
        const std::vector<Step_Record> steps = Step_Records(Read_File(Path("plot.txt")));
        if (!steps.empty()) r.shear = steps.back().shear;
        for (const auto& l : Lines_Of(Read_File(Path("out.txt"))))
            if (l.rfind("The first hinge formed at step", 0) == 0) r.hinge = l.substr(l.find(", at a depth"));
        return r;
    };
    const Run one = run({"11.6666667", "12.3333333"});
    const Run two = run({"11.6666667", "12.0", "12.3333333"});
    EXPECT_EQ(one.hinge, ", at a depth of 13.451 ft.");
    EXPECT_EQ(two.hinge, one.hinge);
    EXPECT_NEAR(one.shear, 43234.1, 0.5);
    EXPECT_NEAR(two.shear, one.shear, 1e-4 * one.shear);
}

// The same input with its sand's base at 10 ft, free head, 23 steps: the
// path followed through the turn of its snap does not come back to the
// piece's end within its arcs, and the equilibrium the piece found stands;
// the run goes on to its last step.
TEST_F(Special_Analyses_Trace, WhereThePathDoesNotComeBackThePiecesLandingStands) {
    auto lines = Lines_Of(Study_Input("302_user_curvature_us_sand_over_stiff_clay_water_cyclic_pmult_both"));
    for (auto& l : lines) {
        if (l == "5 0 13.12336") l = "5 0 10.0";
        if (l == "2 13.12336 65.6168") l = "2 10.0 65.6168";
    }
    const std::size_t at = Pushover_Data_Line(lines);
    ASSERT_LT(at + 3, lines.size());
    lines[at + 1] = "0";
    lines[at + 3] = "23";
    Write_Standard_Run(Joined_Lines(lines));
    ASSERT_EQ(LGO(8008, 1), 0);
    const auto messages = Lines_Of(Read_File(Path("msg.txt")));
    const auto not_back = std::find(messages.begin(), messages.end(), "The path does not come back to it within its arcs.");
    ASSERT_NE(not_back, messages.end());
    ASSERT_NE(not_back + 1, messages.end());
    EXPECT_EQ((not_back + 1)->rfind("The pile snaps through to the equilibrium that the piece found at", 0), 0u);
    EXPECT_EQ(Step_Records(Read_File(Path("plot.txt"))).size(), 23u);
}

// With a deflection limit of 25 mm the head of the eighth trial, at 4130 kN,
// passes it before its passes converge (it settles at 26.1 mm; the seventh
// at 24.9 mm): its passes are traced, and the message file names it as the
// trial that ended the series, with its thrust and why, as the report does.
TEST_F(Special_Analyses_Trace, TheTrialThatEndedABucklingSeriesIsNamed) {
    const auto lines = Messages_Of("buckling_si.txt", "MaxDeflectionLimit\n2.5\n", "MaxDeflectionLimit\n0.025\n");
    const auto items = Items(lines, "Computing lateral response of pile buckling trial ");
    ASSERT_EQ(items.size(), 8u);
    EXPECT_TRUE(Has(items[6], "Completed analysis of buckling trial 7"));
    const auto& trial_8 = items[7];
    ASSERT_FALSE(trial_8.empty());
    EXPECT_GE(Passes(trial_8), 11);
    EXPECT_FALSE(Has(trial_8, "The convergence criteria have been met for buckling trial 8"));
    EXPECT_EQ(trial_8.back(),
              "The buckling trials stopped at trial 8 of 11, at an axial thrust of 4130. kN: the pile-head "
              "deflection of trial 8 reached the excess deflection limit; the larger thrusts were not tried.");
    EXPECT_NE(Read_File(Path("out.txt")).find("The trials stopped at trial 8 of 11, at an axial thrust of       4130. kN:\n"
                                             "its pile-head deflection reached the deflection limit;"),
              std::string::npos);
}

}  // namespace
}  // namespace torvi
