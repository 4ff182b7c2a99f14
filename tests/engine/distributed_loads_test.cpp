// Nodal distributed loads: a profile averaged over each node's tributary length.
#include "engine/model/pile_queries.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

}  // namespace
}  // namespace torvi
