// A case whose Newton steps refine an answer stops only where the step asked
// from that answer is itself within the tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drilled_shaft_input.hpp"
#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

class Refined_Answer : public test::Work_Folder_Test {};

std::string With_Value(std::string text, const std::string& key, const std::string& value) {
    const std::size_t at = text.find(key + "\n");
    if (at == std::string::npos) return text;
    const std::size_t from = at + key.size() + 1;
    return text.replace(from, text.find('\n', from) - from, value);
}

// The head deflection of each load case (the plot file's Line 13 records).
std::vector<double> Head_Deflections(const std::string& plot) {
    std::vector<double> y;
    for (const auto& line : test::Lines_Of(plot)) {
        if (line.find("Line 13:") == std::string::npos) continue;
        std::istringstream in(line);
        double v = 0.0, top = 0.0;
        in >> v >> top;
        y.push_back(top);
    }
    return y;
}

// The reinforced concrete shaft on 500 increments at 1E-5 m: the passes of
// its first case creep to the tolerance with a node at the start of the
// flat piece of the section's curve at the cracking moment, and the last
// refining step, within its mark, carried that node onto the flat piece,
// where the pass that judged it barely moved. The head then stood 2.4E-5 m,
// 2.4 tolerances, from the answer at 1E-9 m; each case must lie within its
// tolerance of it.
TEST_F(Refined_Answer, EveryCaseLiesWithinItsToleranceOfTheTightAnswer) {
    const std::string shaft = With_Value(test::Drilled_Shaft_Input(100, "", ""), "NumberPileIncrements", "500");
    std::vector<std::vector<double>> runs;
    for (const auto& [tolerance, iterations] : {std::pair{"1E-5", "100"}, std::pair{"1E-9", "1000"}}) {
        Write_Standard_Run(
            With_Value(With_Value(shaft, "ConvergenceTolerance", tolerance), "IterationsLimit", iterations));
        ASSERT_EQ(LGO(8008, 1), 0) << test::Read_File(Path("out.txt"));
        runs.push_back(Head_Deflections(test::Read_File(Path("plot.txt"))));
    }
    ASSERT_EQ(runs[0].size(), 2u);
    ASSERT_EQ(runs[1].size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(runs[0][k], runs[1][k], 1E-5);
    }
}

// The same shaft at 1E-5 m, with and without its thrust: the pass that met
// the tolerance left several nodes part way across the flat piece of the
// section's curve at the cracking moment. The Newton steps on the floor of
// the tangent there brought about one node off it each, their number growing
// with the nodes on it (22 and 38 steps); with each node on the piece its
// moment asks for, a few steps a case carry them all.
TEST_F(Refined_Answer, NodesOnAFlatPieceLeaveItTogether) {
    const std::string shaft = With_Value(
        With_Value(test::Drilled_Shaft_Input(100, "", ""), "NumberPileIncrements", "500"), "ConvergenceTolerance",
        "1E-5");
    for (const char* thrust : {"889.64432", "0"}) {
        SCOPED_TRACE(thrust);
        std::string text = shaft;
        for (std::size_t at = text.find(" 0 889.64432 1\n"); at != std::string::npos;
             at = text.find(" 0 889.64432 1\n", at + 1))
            text.replace(at, 14, std::string(" 0 ") + thrust + " 1");
        Write_Standard_Run(text);
        ASSERT_EQ(LGO(8008, 1), 0) << test::Read_File(Path("out.txt"));
        int steps = 0;
        for (const auto& line : test::Lines_Of(test::Read_File(Path("msg.txt"))))
            if (line.find("Newton step asking") != std::string::npos) ++steps;
        EXPECT_LE(steps, 2 * 8);
        EXPECT_EQ(Head_Deflections(test::Read_File(Path("plot.txt"))).size(), 2u);
    }
}

}  // namespace
}  // namespace torvi
