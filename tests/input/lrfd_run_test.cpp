// Whole LRFD runs: the bundled example, its factored loads solved like the
// same conventional load cases, and the sections an LRFD run cannot do without.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;
using test::Value_After;

class LRFD_Run : public test::Work_Folder_Test {
protected:
    int Run(const std::string& text) {
        Write_Standard_Run(text);
        return LGO(8008, 1);
    }
    static std::string Example() { return Read_File(std::string(TORVI_EXAMPLES) + "/lrfd_si.txt"); }
    // The example with the lines from the one starting `from` up to (not
    // including) the one starting `to` replaced.
    static std::string Replaced(std::string text, const std::string& from, const std::string& to,
                                const std::string& by) {
        const std::size_t a = text.find(from), b = text.find(to);
        return text.replace(a, b - a, by);
    }
};

TEST_F(LRFD_Run, BundledExampleSolvesEveryCombination) {
    ASSERT_EQ(Run(Example()), 0);
    const std::string report = Read_File(Path("out.txt"));
    // Strength I: 1.25 DL + 1.75 LL with DL (20, 10, 400) and LL (40, 20, 150).
    EXPECT_NE(report.find("Factored Horizontal Force =                    95.00 kN\n"
                          "Factored Vertical Force   =                   762.50 kN\n"
                          "Factored Moment           =                    47.50 kN-m\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Number of Unique Axial Thrust Values = 3\n"), std::string::npos);
    for (const char* kase : {"LRFD Load Case Number 1\n", "LRFD Load Case Number 2\n", "LRFD Load Case Number 3\n"})
        EXPECT_NE(report.find(kase), std::string::npos) << kase;
    EXPECT_NE(report.find("Summary of Pile Responses for LRFD Analyses"), std::string::npos);
    EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);
}

// A combination without distributed load is the conventional load case of
// its factored head loads.
TEST_F(LRFD_Run, FactoredHeadLoadsSolveLikeTheSameConventionalCase) {
    ASSERT_EQ(Run(Example()), 0);
    const std::string lrfd = Read_File(Path("out.txt"));
    std::string conventional = Replaced(Example(), "LRFD LOADS", "END\n", "LOADING\n1\n1 1 95 47.5 762.5 1\n");
    conventional = Replaced(conventional, "UseLRFD YES", "NumberPileIncrements", "");
    ASSERT_EQ(Run(conventional), 0);
    const std::string plain = Read_File(Path("out.txt"));
    const std::size_t a = lrfd.find("Output Summary for Load Case No. 1:");
    const std::size_t b = plain.find("Output Summary for Load Case No. 1:");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    for (const char* label : {"Pile-head deflection", "Maximum bending moment", "Maximum shear force"}) {
        const double x = Value_After(lrfd, label, a), y = Value_After(plain, label, b);
        EXPECT_GT(std::abs(y), 0.0) << label;
        EXPECT_NEAR(x, y, 1e-9 * std::abs(y)) << label;
    }
}

TEST_F(LRFD_Run, LoadGroupsAndCombinationsAreBothNeeded) {
    struct Case {
        std::string from, to, section;
    };
    const Case cases[] = {
        {"LRFD LOADS", "LRFD FACTORS AND CASES", "LRFD LOADS"},
        {"LRFD FACTORS AND CASES", "END\n", "LRFD FACTORS AND CASES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(Run(Replaced(Example(), c.from, c.to, "")), 142);
        EXPECT_NE(Read_File(Path("out.txt")).find("has no section " + c.section + " (or"), std::string::npos);
    }
}

}  // namespace
}  // namespace torvi
