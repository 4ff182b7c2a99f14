// A whole LRFD run against the same factored loads given as conventional
// load cases: the pile must not tell the two apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

// A steel pipe of 610 x 12.7 mm, 20 m long, in soft clay over sand.
const std::string Head =
    "TORVIP8\nTITLE\nA steel pipe\n\n\n\n\nOPTIONS\nUnits SI\n";
const std::string Pile =
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-6\n"
    "END OPTIONS\nSECTIONS\n1\n1\n4\n20\n0\n610\n12.7\n248000\n200000000\n"
    "SOIL LAYERS\n2\n1 0 5\n8 20 0.02\n8 30 0.02\n5 5 20\n10 34 25000\n10 34 25000\n";

// Dead (V 20, M 10, P 400), live (V 40, M 20, P 150) and wind (V 30 with a
// line load from 4 kN/m at the head to 0 at 3 m). Combination 1:
// 1.25 D + 1.75 L; combination 2: 0.9 D + 1.0 W.
const std::string LRFD_Input = Head + "UseLRFD YES\n" + Pile +
                               "LRFD LOADS\n3\n1 1 20 10 400 0\n2 2 40 20 150 0\n3 5 30 0 0 2\n1 0 4\n2 3 0\n"
                               "LRFD FACTORS AND CASES\n2\n"
                               "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
                               "2 0.9 0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.9\nWind\nEND\n";
// The same factored loads summed by hand: V = 1.25 x 20 + 1.75 x 40 = 95,
// M = 1.25 x 10 + 1.75 x 20 = 47.5, P = 1.25 x 400 + 1.75 x 150 = 762.5;
// V = 0.9 x 20 + 30 = 48, M = 9, P = 360 with the wind's line load.
const std::string Conventional_Input = Head + "UseDistributedLoading ALL\n" + Pile +
                                       "LOADING\n2\n1 1 95 47.5 762.5 1\n2 1 48 9 360 1\n0\n2\n1 0 4\n2 3 0\nEND\n";

class LRFD_Distributed_Run : public test::Work_Folder_Test {
protected:
    Load_Case_Summary_Record Run(const std::string& input) {
        Write_Standard_Run(input);
        EXPECT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
        return Load_Case_Summary;
    }
};

TEST_F(LRFD_Distributed_Run, CombinationsSolveLikeTheSameConventionalCases) {
    const Load_Case_Summary_Record conventional = Run(Conventional_Input);
    const Load_Case_Summary_Record lrfd = Run(LRFD_Input);
    EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 2);
    for (int k = 1; k <= 2; ++k) {
        auto same = [k](double a, double b, const char* what) {
            EXPECT_NEAR(a, b, 1e-9 * std::abs(b)) << what << " of case " << k;
        };
        same(lrfd.TopY(k), conventional.TopY(k), "head deflection");
        same(lrfd.TopRotation(k), conventional.TopRotation(k), "head rotation");
        same(lrfd.MaxMoment(k), conventional.MaxMoment(k), "largest moment");
        same(lrfd.MaxShear(k), conventional.MaxShear(k), "largest shear");
        EXPECT_EQ(lrfd.XMaxMoment(k), conventional.XMaxMoment(k)) << k;
    }
    // The wind's line load acts in combination 2 only, and does move the pile.
    EXPECT_NE(conventional.TopY(2), 0.0);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("Sums of Distributed Lateral Load Per Unit Length due to Wind Loads"), std::string::npos);
    EXPECT_NE(report.find("Summary of Pile Responses for LRFD Analyses"), std::string::npos);
}

// The options echo tells of the load groups' distributed load, which acts
// without any UseDistributedLoading option; the performance table sets the
// combination's name off from the pile-top rotation before it.
TEST_F(LRFD_Distributed_Run, ReportTellsOfTheGroupsDistributedLoad) {
    Run(LRFD_Input);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("\n - Analysis includes loading by distributed lateral loads of LRFD load groups acting on "
                          "pile\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("No distributed lateral loads are entered"), std::string::npos);
    // Each name ends its row of the table, a blank after the last figure.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (const std::string name : {"Strength I", "Wind"}) {
        bool spaced = false, glued = false;
        for (std::size_t at = report.find(name + "\n"); at != std::string::npos; at = report.find(name + "\n", at + 1)) {
            spaced = spaced || (at >= 2 && report[at - 1] == ' ' && digit(report[at - 2]));
            glued = glued || (at >= 1 && digit(report[at - 1]));
        }
        EXPECT_TRUE(spaced) << name;
        EXPECT_FALSE(glued) << name;
    }
}

}  // namespace
}  // namespace torvi
