// The bundled examples of the buckling analysis and the deflection-versus-
// length study run from their input files to a normal end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

class Special_Examples : public test::Work_Folder_Test {};

TEST_F(Special_Examples, RunToANormalEndWithTheirChapters) {
    const struct {
        const char* file;
        const char* chapter;
        const char* plot_record;
    } cases[] = {
        {"buckling_si.txt", "Results of Pile Buckling Analysis",
         "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"},
        {"length_study_si.txt", "Pile-head Deflection vs. Pile Length for Load Case 1",
         "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write_Standard_Run(Read_File(std::string(TORVI_EXAMPLES) + "/" + c.file));
        EXPECT_EQ(LGO(8008, 1), 0);
        const std::string report = Read_File(Path("out.txt"));
        EXPECT_NE(report.find(c.chapter), std::string::npos);
        EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);
        EXPECT_EQ(report.find("not available"), std::string::npos);
        EXPECT_NE(Read_File(Path("plot.txt")).find(c.plot_record), std::string::npos);
    }
}

// The study of the bundled example stops when the head of its sixteenth
// trial, the pile 75 percent shorter, passes the deflection limit: the
// chapter lists the fifteen longer lengths and says where and why the trials
// stopped, and the run, whose study may end so, ends normally.
TEST_F(Special_Examples, LengthStudyThatStopsSaysWhereAndWhy) {
    Write_Standard_Run(Read_File(std::string(TORVI_EXAMPLES) + "/length_study_si.txt"));
    EXPECT_EQ(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    const auto lines = test::Lines_Of(report);
    std::size_t rule = 0;
    while (rule < lines.size() && lines[rule] != "------------  ------------  ------------  ------------") ++rule;
    ASSERT_LT(rule + 20, lines.size());
    EXPECT_EQ(lines[rule + 1].substr(0, 11), "   20.00000");
    EXPECT_EQ(lines[rule + 15].substr(0, 11), "    6.00000");
    EXPECT_EQ(test::Lines_From(lines, rule + 16, 4),
              (std::vector<std::string>{
                  "", "The trials stopped at trial 16, the pile 75 percent shorter than given:",
                  "the shorter lengths were not tried.",
                  "Reason: the pile-head deflection of trial 16 reached the excess deflection limit."}));
    EXPECT_NE(Read_File(Path("plot.txt")).find("   15" + std::string(99, ' ') +
                                               "Line 11a: Num. points on Ytop vs. pile length curve for load case 1"),
              std::string::npos);
}

}  // namespace
}  // namespace torvi
