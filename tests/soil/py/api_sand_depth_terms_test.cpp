// API sand keeps the terms of each depth's friction angle and slope between
// iterations: a node whose angle or slope changed gets exactly the numbers a
// fresh run gives, and the run's reset clears what was kept. Within one set-up
// of the nodes the soil values and the curve of each node are kept as well.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/model/py_work_records.hpp"
#include "soil/py/layered_soil_fixture.hpp"
#include "soil/py_models.hpp"

namespace torvi {
namespace {

class API_Sand_Depth_Terms : public test::Layered_Soil_Fixture {
protected:
    static std::vector<double> Curve(double phi, double slope) {
        Set_Pile(24.0, 600.0);
        Uniform_Layer(6, 600.0, 0.0376, phi, 0.0, 0.0, 90.0);
        Pile_Geometry_Data.EffectiveSlope = slope;
        return Curve_At(Compute_PY_API_Sand, 120.0, {0.5, -0.5, 2.0});
    }
    static std::vector<double> Fresh_Curve(double phi, double slope) {
        Restart(1);
        return Curve(phi, slope);
    }
};

TEST_F(API_Sand_Depth_Terms, ChangedAngleOrSlopeGivesTheFreshNumbers) {
    Restart(1);
    const auto first = Curve(35.0, 0.0);
    EXPECT_NEAR(first[0], 1772.46, 0.01);  // worked by hand in the API sand tests
    struct Case {
        double phi, slope;
    };
    for (const Case c : {Case{30.0, 0.0}, Case{30.0, 0.2}, Case{30.0, -0.2}, Case{35.0, 0.0}}) {
        const auto kept = Curve(c.phi, c.slope);  // same nodes, terms of the previous case held
        EXPECT_EQ(kept, Fresh_Curve(c.phi, c.slope)) << c.phi << " " << c.slope;
    }
    EXPECT_NE(Curve(30.0, 0.0), first);
}

TEST_F(API_Sand_Depth_Terms, TheRunsResetClearsThem) {
    Restart(1);
    Curve(35.0, 0.0);
    EXPECT_TRUE(Is_True(PY_Depth_Work.API_Sand(1).filled));
    Restart(1);
    EXPECT_FALSE(Is_True(PY_Depth_Work.API_Sand(1).filled));
    EXPECT_EQ(PY_Depth_Work.API_Sand(1).phi, 0.0);
}

// Kept within a set-up, a node's values and curve serve the next call only
// where it asks for the same layer, direction of deflection and loading.
TEST_F(API_Sand_Depth_Terms, KeptValuesOfASetUpFollowTheLayerTheDirectionAndTheLoading) {
    constexpr double Pi = 3.141592653589793;
    Restart(1);
    Set_Pile(24.0, 600.0);
    Uniform_Layer(6, 600.0, 0.0376, 35.0, 0.0, 0.0, 90.0);
    New_Node_Generation();

    // 10 degree slope, z = 120 in, y = 50 in: p = A pu = 0.9 Pus, Pus by hand
    // (the wedge of the Reese sand tests) 1290.720 lb/in when the pile
    // deflects with the slope, 3639.984 lb/in against it (Pud = 5825.19 lb/in).
    Pile_Geometry_Data.GroundSlope = Pile_Geometry_Data.EffectiveSlope = 10.0 * Pi / 180.0;
    for (const double y : {50.0, 50.0, -50.0, -50.0, 50.0}) {
        const double p = Curve_At(Compute_PY_API_Sand, 120.0, {y})[0];
        EXPECT_NEAR(p, y > 0.0 ? 0.9 * 1290.7197 : -0.9 * 3639.9839, 0.001) << y;
    }

    // Level ground, z = 24 in, y = 0.3 in: 295.940 lb/in static (A = 2.2),
    // 124.538 lb/in cyclic (A = 0.9), worked by hand in the API sand tests.
    // The node moves: a new set-up.
    Pile_Geometry_Data.GroundSlope = Pile_Geometry_Data.EffectiveSlope = 0.0;
    New_Node_Generation();
    for (const Logical cyclic : {False_Value, False_Value, True_Value, False_Value}) {
        Run_Options.ib_LoadingCyclic = cyclic;
        const double p = Curve_At(Compute_PY_API_Sand, 24.0, {0.3})[0];
        EXPECT_NEAR(p, Is_True(cyclic) ? 124.538 : 295.940, 0.001) << cyclic;
    }
    Run_Options.ib_LoadingCyclic = False_Value;

    // A node on the interface of two API sand layers of different k, taken
    // by the upper layer and then by the lower one: the lower layer's own numbers.
    auto two_layers = [] {
        test::Layer_Spec upper{6, 0.0, 120.0}, lower{6, 120.0, 600.0};
        upper.gamma_top = upper.gamma_bottom = lower.gamma_top = lower.gamma_bottom = 0.0376;
        Set_Layers({upper, lower});
        Set_Phi(1, 35.0, 35.0), Set_Phi(2, 35.0, 35.0);
        Set_k(1, 90.0, 90.0), Set_k(2, 300.0, 300.0);
        Set_Nodes({120.0}, {0.05});
    };
    two_layers();
    New_Node_Generation();
    Compute_PY_API_Sand(1);
    Compute_PY_API_Sand(1);
    const double upper = p_At(1);
    Compute_PY_API_Sand(2);
    const double lower = p_At(1);
    Restart(1);
    Set_Pile(24.0, 600.0);
    two_layers();
    New_Node_Generation();
    Compute_PY_API_Sand(2);
    EXPECT_EQ(lower, p_At(1));
    EXPECT_NE(lower, upper);
    EXPECT_EQ(Error_Code(), 0);
}

}  // namespace
}  // namespace torvi
