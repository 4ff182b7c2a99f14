// A bored pile whose head stands 2 m above the ground, with a stream load on
// the stick-up and a soil movement below, run once with the load cases of
// LOADING and once as an LRFD run of the same factored loads. The soil
// reaction column must hold the soil's push alone, balance the applied loads
// as statics asks, and the two runs must give the same pile.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;

// A drilled shaft of 914.4 mm, 12 m long, 60 increments of 0.2 m, with
// nonlinear bending stiffness so that the report prints its node table; soft
// clay from 2 m (the ground) to the tip.
std::string Input(const std::string& loads_option, const std::string& loads) {
    return "TORVIP8\nTITLE\nBored pile with a stream load on its stick-up\n\n\n\n\nOPTIONS\nUnits SI\n" + loads_option +
           "\nUseSoilMovement ONE\nComputeEIOnly NO\nNumberPileIncrements\n60\nIterationsLimit\n100\n"
           "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-6\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n1\n12\n0\n914.4\n27579.029\n19.05\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n413685.44\n199947961.5\n12\n1\n28.6512\n645.16\n76.2\n0\n"
           "SOIL LAYERS\n1\n1 2 12\n8 20 0.02\n8 40 0.01\n" +
           loads + "SOIL MOVEMENTS\n2\n1 2 30\n2 6 0\nEND\n";
}

// 100 kN at the head and 15 kN/m from the head down to `bottom` metres.
std::string Loading_Input(double bottom) {
    std::ostringstream profile;
    profile << "2\n1 0 15\n2 " << bottom << " 15\n";
    return Input("UseDistributedLoading ONE", "LOADING\n1\n1 1 100 0 0 1\n" + profile.str());
}

// The same as an LRFD run: a dead-load group with the head shear, a water-load
// group with the stream load, both factored by 1.
std::string LRFD_Input(double bottom) {
    std::ostringstream groups;
    groups << "LRFD LOADS\n2\n1 1 100 0 0 0\n2 6 0 0 0 2\n1 0 15\n2 " << bottom << " 15\n"
           << "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 1 0 0 0 0 0 0 0 1 1\nStream\n";
    return Input("UseLRFD YES", groups.str());
}

struct Node_Record {
    double x, y, p;
};

class Stick_Up_Load_Run : public test::Work_Folder_Test {
protected:
    // The node records of the plot file (Line 10): depth, deflection and
    // soil reaction of every node.
    std::vector<Node_Record> Run(const std::string& input) {
        Write_Standard_Run(input);
        EXPECT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
        std::vector<Node_Record> nodes;
        for (const std::string& line : Lines_Of(Read_File(Path("plot.txt")))) {
            if (line.find("Line 10(") == std::string::npos) continue;
            std::istringstream values(line.substr(0, 100));
            double x, y, M, V, p;
            values >> x >> y >> M >> V >> p;
            nodes.push_back({x, y, p});
        }
        return nodes;
    }
    std::string Report() { return Read_File(Path("out.txt")); }
};

// The load ends at the ground, or 2 m into the soil that moves.
constexpr double Load_Ends[] = {2.0, 4.0};

// The soil nodes of an LRFD run carry the combination's distributed load as
// a run of the same load cases does, the node at the load's end included.
TEST_F(Stick_Up_Load_Run, LRFDRunGivesThePileOfItsLoadCases) {
    for (const double bottom : Load_Ends) {
        const std::vector<Node_Record> loading = Run(Loading_Input(bottom));
        const std::vector<Node_Record> lrfd = Run(LRFD_Input(bottom));
        ASSERT_EQ(loading.size(), 61u);
        ASSERT_EQ(lrfd.size(), loading.size());
        for (std::size_t i = 0; i < loading.size(); ++i)
            EXPECT_NEAR(lrfd[i].y, loading[i].y, 1e-9 * std::fabs(loading[0].y)) << "load to " << bottom << " m, node "
                                                                                  << i + 1;
    }
}

// The soil reaction column: nothing above the ground, and along the pile the
// head shear and the whole stream load, as statics asks of a free tip
// without axial load (trapezoids over the nodes).
TEST_F(Stick_Up_Load_Run, SoilReactionBalancesTheLoads) {
    const double ground = 2.0;
    for (const double bottom : Load_Ends)
        for (const bool lrfd : {false, true}) {
            const std::vector<Node_Record> nodes = Run(lrfd ? LRFD_Input(bottom) : Loading_Input(bottom));
            ASSERT_EQ(nodes.size(), 61u);
            const std::string run = std::string(lrfd ? "LRFD" : "LOADING") + ", load to " + std::to_string(bottom);
            double reaction = 0.0;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (nodes[i].x < ground - 1e-9) {
                    EXPECT_EQ(nodes[i].p, 0.0) << run << " m, at " << nodes[i].x;
                }
                if (i > 0) reaction += 0.5 * (nodes[i].x - nodes[i - 1].x) * (nodes[i].p + nodes[i - 1].p);
            }
            const double applied = 100.0 + 15.0 * bottom;
            EXPECT_NEAR(-reaction, applied, 1e-6 * applied) << run;
        }
}

// The report's node table: no soil reaction above the ground; at the ground
// node the reaction of the moving soil, and the soil movement's equivalent
// load Es x movement with half the stream load (the node's tributary length
// reaches 0.1 m below the load's end) in the distributed-load column.
TEST_F(Stick_Up_Load_Run, NodeTableAtTheGround) {
    for (const std::string& input : {Loading_Input(2.0), LRFD_Input(2.0)}) {
        Run(input);
        const std::string report = Report();
        EXPECT_NE(report.find("\n    1.8000    0.05311   204.3000   127.0000   -0.01322      2722.   1077059.       0.00"
                              "       0.00    15.0000\n"),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("\n    2.0000    0.05047   230.0000   127.1514   -0.01318      3064.   1075091.   -20.9859"
                              "   205.0514    38.2577\n"),
                  std::string::npos)
            << report;
    }
}

}  // namespace
}  // namespace torvi
