// A 1.2 m shaft, 20 m long in 100 increments (h = 0.2 m), soft clay over API
// sand, free head under V 150 kN, M 2250 kN-m, P 1000 kN, run through the
// host with a 0.1 m top section that holds node 1 only, in four forms: stiffer
// and softer elastic, a reinforced concrete section (stiffness from its
// moment-curvature curve) over elastic, and elastic over the concrete shaft.
//
// By statics the pile below the segment carries the same shear and moment as
// without it, so the segment can only turn the head by the bending within it:
// M a (1/EI1 - 1/EI2) with a = 0.1 m, about 1e-4 rad. The head deflection and
// the largest moment are those of the pile without the segment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;

constexpr double Head_Moment = 2250.0;  // kN-m
constexpr double Segment = 0.1;         // m, node 1's half increment

// An elastic round section of I = 0.1 m^4 and bending stiffness EI (kN-m^2).
std::string Elastic_Section(int number, double length, double EI) {
    std::ostringstream s;
    s << number << "\n11\n" << length << "\n2\n" << EI / 0.1 << "\n1200\n1200\n1130973\n1130973\n1E11\n1E11\n";
    return s.str();
}

// A 1200 mm reinforced concrete shaft, twenty 28.65 mm bars.
std::string Concrete_Section(int number, double length) {
    std::ostringstream s;
    s << number << "\n1\n" << length
      << "\n0\n1200\n27579.029\n19.05\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
         "Rebar in circle\n413685.44\n199947961.5\n20\n1\n28.6512\n645.16\n76.2\n0\n";
    return s.str();
}

std::string Shaft_Input(int sections, const std::string& section_lines) {
    return "TORVIP8\nTITLE\nShaft with a top segment at node 1\n\n\n\n\n"
           "OPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
           "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-8\nEND OPTIONS\nSECTIONS\n" +
           std::to_string(sections) + "\n" + section_lines +
           "SOIL LAYERS\n2\n1 0 6\n8 20 0.02\n8 30 0.02\n6 6 20\n10 35 20000\n10 35 20000\n"
           "LOADING\n1\n1 1 150 2250 1000 1\nEND\n";
}

struct Head_Result {
    double deflection, slope, max_moment;
    double shear_1, EI_1;  // the node table's first row
};

class Stepped_Head_Runs : public test::Work_Folder_Test {
protected:
    Head_Result Run(const std::string& name, const std::string& input) {
        test::Write_File(Path(name + ".txt"), input);
        const std::string cmd = std::string(TORVI_HOST_PATH) + " --out out " + name + ".txt > host_out.txt 2>&1";
        const int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Read_File(Path("host_out.txt"));
        const auto lines = Lines_Of(Read_File(Path("out/" + name + ".report.txt")));
        Head_Result r{NAN, NAN, NAN, NAN, NAN};
        auto value = [](const std::string& line) { return std::stod(line.substr(line.find('=') + 1)); };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            if (l.rfind("Pile-head deflection  ", 0) == 0) r.deflection = value(l);
            if (l.rfind("Computed slope at pile head  ", 0) == 0) r.slope = value(l);
            if (l.rfind("Maximum bending moment  ", 0) == 0) r.max_moment = value(l);
            if (std::isnan(r.EI_1) && l.rfind("---------- ----------", 0) == 0 && i + 1 < lines.size()) {
                std::istringstream row(lines[i + 1]);
                double depth, y, m, v, s, stress, ei;
                row >> depth >> y >> m >> v >> s >> stress >> ei;
                r.shear_1 = v, r.EI_1 = ei;
            }
        }
        return r;
    }
};

TEST_F(Stepped_Head_Runs, TopSegmentAtNodeOneOnlyTurnsTheHeadByItsOwnBending) {
    const Head_Result elastic = Run("elastic", Shaft_Input(1, Elastic_Section(1, 20.0, 2.0e6)));
    const Head_Result concrete = Run("concrete", Shaft_Input(1, Concrete_Section(1, 20.0)));
    // The uniform elastic pile: 44 mm and 2550 kN-m; the cracked shaft deflects more.
    EXPECT_NEAR(elastic.deflection, 0.0438, 1e-4);
    EXPECT_GT(concrete.deflection, 2.0 * elastic.deflection);
    EXPECT_LT(concrete.EI_1, 0.5 * 2.0e6);  // node 1 is cracked

    const struct {
        const char* name;
        std::string sections;
        int count;
        const Head_Result& uniform;
    } forms[] = {
        {"stiffer", Elastic_Section(1, Segment, 4.0e6) + Elastic_Section(2, 20.0 - Segment, 2.0e6), 2, elastic},
        {"softer", Elastic_Section(1, Segment, 1.0e6) + Elastic_Section(2, 20.0 - Segment, 2.0e6), 2, elastic},
        {"concrete_over_elastic", Concrete_Section(1, Segment) + Elastic_Section(2, 20.0 - Segment, 2.0e6), 2, elastic},
        {"elastic_over_concrete", Elastic_Section(1, Segment, 1.0e6) + Concrete_Section(2, 20.0 - Segment), 2, concrete},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        const Head_Result r = Run(f.name, Shaft_Input(f.count, f.sections));
        // Before, the softer segment sent the head 1.02 m and the moment to 29,400 kN-m.
        EXPECT_NEAR(r.deflection, f.uniform.deflection, 1e-6 * f.uniform.deflection);
        EXPECT_NEAR(r.max_moment, f.uniform.max_moment, 1e-6 * f.uniform.max_moment);
        EXPECT_EQ(r.shear_1, 150.0);
        const double turn = Head_Moment * Segment * (1.0 / r.EI_1 - 1.0 / f.uniform.EI_1);
        EXPECT_GT(std::abs(turn), 5e-5);
        EXPECT_NEAR(r.slope - f.uniform.slope, -turn, 2e-8);
    }
}

}  // namespace
}  // namespace torvi
