// Nodal distributed loads: a profile averaged over each node's tributary
// length, and in LRFD runs the sums per load type and their factored totals.
#include "engine/model/pile_queries.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/distributed_loads.hpp"
#include "solver_fixture.hpp"

namespace torvi {
namespace {

class Distributed_Loads : public test::Solver_Test {
protected:
    // Grid spacing 6 on a pile of 120, profile 0 with the given points.
    static void Set_Profile(const std::vector<std::pair<double, double>>& points) {
        Pile_Geometry_Data.PileLength = 120.0;
        Pile_Node_Data.PileIncrement = 6.0;
        auto& d = Distributed_Load_Profiles;
        d.NumDistLoadPoints(0) = static_cast<int32_t>(points.size());
        for (std::size_t j = 0; j < points.size(); ++j) {
            d.XDistLoad(static_cast<int>(j) + 1, 0) = points[j].first;
            d.DistLoad(static_cast<int>(j) + 1, 0) = points[j].second;
        }
    }
};

TEST_F(Distributed_Loads, ProfileAveragedOverTheTributaryLength) {
    struct Case {
        std::vector<std::pair<double, double>> profile;
        double x, load;
    };
    const Case cases[] = {
        {{{0, 10}, {120, 10}}, 0.0, 10.0},    // head: area 30 over half a spacing
        {{{0, 10}, {120, 10}}, 60.0, 10.0},
        {{{0, 10}, {120, 10}}, 120.0, 10.0},  // tip
        {{{60, 10}, {120, 10}}, 60.0, 5.0},   // starts at the node
        {{{60, 10}, {120, 10}}, 57.0, 0.0},   // ends where the profile starts
        {{{0, 10}, {60, 10}, {60, 20}, {120, 20}}, 60.0, 15.0},  // a step at the node
        {{{0, 10}, {100, 10}}, 96.0, 10.0},   // 93 to 99, all under the profile
        {{{0, 10}, {100, 10}}, 102.0, 10.0 / 6.0},  // 99 to 100 only
        {{{0, 0}, {120, 120}}, 30.0, 30.0},   // linear load: the mean over the length
    };
    for (const auto& c : cases) {
        Set_Profile(c.profile);
        EXPECT_DOUBLE_EQ(fn_DistLoad_at_Depth_X(c.x, 0), c.load) << c.x;
    }
    Distributed_Load_Profiles.NumDistLoadPoints(0) = 0;
    EXPECT_EQ(fn_DistLoad_at_Depth_X(60.0, 0), 0.0);
}

TEST_F(Distributed_Loads, TipNodeToldByItsNumber) {
    // 44 increments of 120 put the tip node 1.4e-14 short of the tip before
    // the set-up moves it: by depth it would count as an interior node and
    // get half its load.
    Set_Pile(120.0, 1.0e8, 44);
    Set_Profile({{0, 10}, {120, 10}});
    Pile_Node_Data.PileIncrement = 120.0 / 44;
    const double short_tip = 44 * Pile_Node_Data.PileIncrement;
    ASSERT_LT(short_tip, 120.0);
    Pile_Node_Data.XNode(45) = short_tip;
    EXPECT_NEAR(fn_DistLoad_at_Depth_X(short_tip, 0), 5.0, 1e-9);
    EXPECT_NEAR(fn_DistLoad_at_Node(45, 0), 10.0, 1e-12);
    Pile_Node_Data.XNode(1) = 0.0;
    EXPECT_NEAR(fn_DistLoad_at_Node(1, 0), 10.0, 1e-12);
}

// LRFD load groups on a pile of 120 with a spacing of 6 (21 nodes).
class LRFD_Nodal_Loads : public test::Solver_Test {
protected:
    void SetUp() override {
        Solver_Test::SetUp();
        Set_Pile(120.0, 1.0e8, 20);
        Run_Options.ib_UseLRFD = True_Value;
    }
    static void Add_Group(int32_t type, const std::vector<std::pair<double, double>>& points) {
        auto& d = LRFD_Data;
        const int u = ++d.Num_LRFD_Loads;
        d.i_LRFD_Load_Type(u) = type;
        d.LRFD_NumDistLoadPoints(u) = static_cast<int32_t>(points.size());
        for (std::size_t j = 0; j < points.size(); ++j) {
            d.LRFD_XDistLoad(static_cast<int>(j) + 1, u) = points[j].first;
            d.LRFD_DistLoad(static_cast<int>(j) + 1, u) = points[j].second;
        }
    }
    static double Nodal(int node, int type) { return LRFD_Nodal_Load_Data.LRFD_Type_Nodal_Load(node, type); }
};

TEST_F(LRFD_Nodal_Loads, GroupsOfOneTypeAddUpAndFactorsCombineTheTypes) {
    Add_Group(1, {{0, 10}, {120, 10}});
    Add_Group(1, {{60, 10}, {120, 10}});                     // dead load on the lower half only
    Add_Group(2, {{0, 10}, {60, 10}, {60, 20}, {120, 20}});  // a step at 60
    Add_Group(3, {});                                        // a group without a profile
    Compute_LRFD_Nodal_Loads();
    // Nodes 1, 10, 11, 12 and 21 are at 0, 54, 60, 66 and the tip 120.
    struct Expect {
        int node;
        double dead, live;
    };
    for (const Expect& e : {Expect{1, 10, 10}, Expect{10, 10, 10}, Expect{11, 15, 15}, Expect{12, 20, 20},
                            Expect{21, 20, 20}}) {
        EXPECT_DOUBLE_EQ(Nodal(e.node, 1), e.dead) << e.node;
        EXPECT_DOUBLE_EQ(Nodal(e.node, 2), e.live) << e.node;
    }
    for (int t = 3; t <= NumLRFDLoadTypes; ++t) EXPECT_EQ(Nodal(11, t), 0.0) << t;

    // Combination 1: 1.25 dead + 1.75 live; combination 2 has no factors.
    LRFD_Data.LRFD_Load_Factor(1, 1) = 1.25;
    LRFD_Data.LRFD_Load_Factor(2, 1) = 1.75;
    EXPECT_DOUBLE_EQ(fn_LRFD_DistLoad_at_Node(11, 1), 1.25 * 15 + 1.75 * 15);
    EXPECT_DOUBLE_EQ(fn_LRFD_DistLoad_at_Node(12, 1), 1.25 * 20 + 1.75 * 20);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(fn_LRFD_DistLoad_at_Node(i, 2), 0.0) << i;

    // One table per type that carries a load, each with its own title.
    const std::string report = Report();
    EXPECT_EQ(Count(report, "Distributed Lateral Loads for LRFD:"), 2);
    EXPECT_EQ(Count(report, "due to Dead Loads\n"), 1);
    EXPECT_EQ(Count(report, "due to Live Loads\n"), 1);
    EXPECT_EQ(report.find("Earthquake"), std::string::npos);
    EXPECT_EQ(LRFD_Nodal_Load_Data.LRFD_Load_Type_Name(8), "Horizontal Soil Pressures     ");

    // Written anew at every call: the sums do not grow.
    Compute_LRFD_Nodal_Loads();
    EXPECT_DOUBLE_EQ(Nodal(11, 1), 15.0);
}

TEST_F(LRFD_Nodal_Loads, TableListsTheLoadedNodesInTheRunUnits) {
    Set_Unit_Labels(2);
    Add_Group(5, {{0, 10}, {12, 10}});  // nodes at 0, 6, 12: areas 30, 60, 30
    Compute_LRFD_Nodal_Loads();
    EXPECT_EQ(Report(),
              "\n\nDistributed Lateral Loads for LRFD:\n"
              "-----------------------------------\n"
              "\n\n"
              "Sums of Distributed Lateral Load Per Unit Length due to Wind Loads\n"
              "\n"
              "   Depth     Distributed Load\n"
              "    m             kN/m\n"
              "----------   ----------------\n"
              "      0.00        10.00\n"
              "      6.00        10.00\n"
              "     12.00         5.00\n"
              "\n\n");
}

TEST_F(LRFD_Nodal_Loads, EveryPointTheRecordHoldsIsReadAndNoneBeyond) {
    // A group of as many points as its record holds, from 0 to 120: 10 down
    // to point 50 (at 59.4), 20 from point 51 (at 60.6) on. A count above
    // the room reads the same points, never those of the next group.
    constexpr int room = MaxLRFDDistLoadPoints;
    static_assert(room > 51);
    Add_Group(1, {});
    auto& d = LRFD_Data;
    for (int j = 1; j <= room; ++j) {
        d.LRFD_XDistLoad(j, 1) = 120.0 * (j - 1) / (room - 1);
        d.LRFD_DistLoad(j, 1) = j <= 50 ? 10.0 : 20.0;
    }
    Add_Group(2, {{0, 99}, {120, 99}});
    for (int count : {room, room + 10}) {
        d.LRFD_NumDistLoadPoints(1) = count;
        Compute_LRFD_Nodal_Loads();
        EXPECT_NEAR(Nodal(1, 1), 10.0, 1e-12) << count;   // head, 0 to 3
        EXPECT_NEAR(Nodal(12, 1), 20.0, 1e-12) << count;  // 63 to 69
        EXPECT_NEAR(Nodal(21, 1), 20.0, 1e-12) << count;  // tip, 117 to 120
    }
}

TEST_F(LRFD_Nodal_Loads, UniformFactoredLoadTranslatesThePile) {
    // EI y'''' + k y = w with free ends is solved by y = w / k exactly: the
    // factored sum 1.25 x 10 + 1.5 x 4 = 18.5 lb/in on the set-up soil
    // modulus of 50000 lb/in^2, with no head loads.
    Add_Group(1, {{0, 10}, {120, 10}});
    Add_Group(2, {{0, 4}, {120, 4}});
    auto& d = LRFD_Data;
    d.Num_LRFD_Combinations = 1;
    d.LRFD_Load_Factor(1, 1) = 1.25;
    d.LRFD_Load_Factor(2, 1) = 1.5;
    int32_t passes = 0;
    ASSERT_EQ(Solve_Load_Case(1, passes), Case_Outcome::Converged);
    const double w = 1.25 * 10 + 1.5 * 4;
    for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i) {
        EXPECT_NEAR(Pile_Node_Data.WNode(i), w, 1e-12 * w) << i;
        EXPECT_NEAR(Pile_Node_Data.YNode(i), w / 50000.0, 1e-9 * w / 50000.0) << i;
    }
}

}  // namespace
}  // namespace torvi
