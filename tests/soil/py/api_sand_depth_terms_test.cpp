// API sand keeps the terms of each depth's friction angle and slope between
// iterations: a node whose angle or slope changed gets exactly the numbers a
// fresh run gives, and the run's reset clears what was kept.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace torvi
