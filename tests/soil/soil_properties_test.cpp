// Soil properties at a depth: interpolation within a layer, the rules at an
// interface, the averages from the ground surface and the depth errors.
#include "soil/soil_properties.hpp"

#include <gtest/gtest.h>

#include "soil/py/py_fixture.hpp"

namespace torvi {
namespace {

class Soil_Properties : public test::PY_Fixture {
protected:
    static bool At_Interface() { return Is_True(PY_Work_Data.b_AtInterface); }
    // Two layers meeting at 120 in with the given codes and strengths
    // (top/bottom of each layer), pile 240 in long.
    static void Two_Layers(int32_t upper, int32_t lower, double c1, double c2, double c3, double c4) {
        Set_Pile(24.0, 240.0);
        Set_Layers({{upper, 0.0, 120.0, c1, c2}, {lower, 120.0, 240.0, c3, c4}});
    }
};

TEST_F(Soil_Properties, StrengthWithinALayerIsInterpolated) {
    Two_Layers(1, 1, 2.0, 4.0, 6.0, 10.0);
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(30.0), 2.5);
    EXPECT_FALSE(At_Interface());
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(180.0), 8.0);
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(240.0), 10.0);
}

TEST_F(Soil_Properties, StrengthAtAnInterfaceByTheKindsOfTheTwoLayers) {
    struct Case {
        int32_t upper, lower;
        double expected;
        const char* what;
    };
    // Bottom of the upper layer a = 4, top of the lower layer b = 10.
    const Case cases[] = {
        {1, 2, 7.0, "clay over clay: the mean"},
        {1, 8, 6.0, "clay over rock: (2a + b) / 3"},
        {8, 1, 8.0, "rock over clay: (2b + a) / 3"},
        {8, 8, 7.0, "rock over rock: the mean"},
        {5, 1, 10.0, "sand over clay: the clay's top"},
        {1, 5, 4.0, "clay over sand: the clay's bottom"},
        {14, 8, 10.0, "user curves over rock: the rock's top"},
        {5, 5, 10.0, "sand over sand: the lower layer's top, no error"},
        {13, 11, 10.0, "elastic subgrade over cemented silt: the silt's top"},
    };
    for (const auto& c : cases) {
        Reset_All_Records();
        Two_Layers(c.upper, c.lower, 2.0, 4.0, 10.0, 12.0);
        EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), c.expected) << c.what;
        EXPECT_TRUE(At_Interface()) << c.what;
        EXPECT_EQ(Error_Code(), 0) << c.what;
    }
    // Equal strengths in clay and rock give that strength, not 1.5 times it.
    Reset_All_Records();
    Two_Layers(1, 8, 2.0, 5.0, 5.0, 12.0);
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), 5.0);
}

// The rock strength qu takes the same rules, a cohesive layer lending its
// undrained shear strength.
TEST_F(Soil_Properties, RockStrengthAtAnInterfaceBorrowsTheClaysStrength) {
    struct Case {
        int32_t upper, lower;
        double expected;
        const char* what;
    };
    // Cu: bottom of the upper layer 4, top of the lower 10; qu: 200 and 500.
    const Case cases[] = {
        {8, 8, 350.0, "rock over rock: the mean of qu"},
        {1, 8, 508.0 / 3.0, "clay over rock: (2 Cu above + qu below) / 3"},
        {8, 1, 220.0 / 3.0, "rock over clay: (2 Cu below + qu above) / 3"},
        {1, 1, 252.0, "clay over clay: (Cu above + qu below) / 2"},
        {5, 8, 500.0, "sand over rock: the rock's top"},
        {8, 5, 200.0, "rock over sand: the rock's bottom"},
    };
    const Interface_Errors no_errors{[](double, bool) { ADD_FAILURE(); },
                                     [](double, int32_t, bool, int32_t, int32_t) { ADD_FAILURE(); }};
    for (const auto& c : cases) {
        Reset_All_Records();
        Two_Layers(c.upper, c.lower, 2.0, 4.0, 10.0, 12.0);
        auto& qu = Soil_Property_Profile.HB_qu_Profile;
        qu(1) = 100.0, qu(2) = 200.0, qu(3) = 500.0, qu(4) = 600.0;
        EXPECT_DOUBLE_EQ(Strength_At_Interface(120.0, 2, false, qu, no_errors), c.expected) << c.what;
        EXPECT_DOUBLE_EQ(Strength_At_Interface(120.0, 2, true, qu, no_errors), 200.0) << c.what << " at the tip";
    }
}

TEST_F(Soil_Properties, InterfaceSpecialCases) {
    // At the pile tip an interface takes the upper layer's bottom value.
    Two_Layers(1, 1, 2.0, 4.0, 10.0, 12.0);
    Pile_Geometry_Data.PileLength = 120.0;
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), 4.0);

    // Cemented silt with zero cohesion under sand: cohesionless both, the
    // silt's own top value.
    Reset_All_Records();
    Two_Layers(5, 11, 0.0, 0.0, 0.0, 3.0);
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), 0.0);
    EXPECT_EQ(Error_Code(), 0);

    // Clay over a layer kind the rule does not cover: runtime error 30.
    Reset_All_Records();
    Two_Layers(1, 10, 2.0, 4.0, 10.0, 12.0);
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), 0.0);
    EXPECT_EQ(Error_Code(), 230);
    EXPECT_NE(Report().find(" ***** Runtime Error No. 30 *****"), std::string::npos);

    // A gap between two layers: internal error 999 at the top of the lower one.
    Reset_All_Records();
    Two_Layers(1, 1, 2.0, 4.0, 10.0, 12.0);
    Soil_Layer_Data.XLayerTop(2) = Soil_Property_Profile.X_Profile(3) = 130.0;
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(130.0), 0.0);
    EXPECT_EQ(Error_Code(), 999);
    EXPECT_NE(Report().find("The layer interface cannot be located"), std::string::npos);
}

TEST_F(Soil_Properties, StrengthBelowTheDeepestPoint) {
    Two_Layers(1, 1, 2.0, 4.0, 6.0, 10.0);
    // A depth within 1/10000 of the node spacing (2.4 in) of the deepest
    // point is on it.
    Pile_Node_Data.PileIncrement = 2.4;
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(240.0 + 2.0e-4), 10.0);
    EXPECT_EQ(Error_Code(), 0);
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(240.0 + 3.0e-4), 0.0);
    EXPECT_EQ(Error_Code(), 105);
    EXPECT_NE(Report().find("**** Input Data Error No. 5 ****"), std::string::npos);
    EXPECT_NE(Messages().find("          shear strength of soil versus depth at 240.0000 in"), std::string::npos);
}

TEST_F(Soil_Properties, PointPropertiesAtAnInterface) {
    Two_Layers(1, 1, 2.0, 4.0, 6.0, 10.0);
    auto& sp = Soil_Property_Profile;
    // Epsilon-50 0.01 above and 0 below: a zero counts as absent.
    sp.Eps50_Profile(2) = 0.01, sp.Eps50_Profile(3) = 0.0;
    EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(120.0), 0.01);
    sp.J_Profile(2) = 0.25, sp.J_Profile(3) = 0.75;
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(120.0), 0.5);
    sp.Phi_Profile(1) = 30.0, sp.Phi_Profile(2) = 34.0;
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(60.0), 32.0);
    // Below the deepest point: J is 0, the friction angle is input error 4.
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(300.0), 0.0);
    EXPECT_EQ(Error_Code(), 0);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(300.0), 0.0);
    EXPECT_EQ(Error_Code(), 104);
    EXPECT_NE(Report().find("Problem:  The value for a pile station depth is 25.000 feet."), std::string::npos);
    EXPECT_NE(Messages().find("Problem:  The value for a pile station depth is 25.000 feet\n"), std::string::npos);
}

TEST_F(Soil_Properties, AveragesFromTheGroundSurface) {
    // Ground 12 in below the head; unit weight 0.03 to 0.05 pci over the
    // first layer, 0.06 constant in the second.
    Set_Pile(24.0, 252.0);
    Set_Layers({{1, 12.0, 132.0, 2.0, 4.0, 0.0, 0.05}, {1, 132.0, 252.0, 6.0, 6.0, 0.06, 0.06}});
    auto& sp = Soil_Property_Profile;
    sp.Gamma_Profile(1) = 0.03;
    // Within the first layer: the mean of a linear profile.
    EXPECT_NEAR(fn_Gamma_Avg_to_Depth_X(72.0), 0.035, 1e-15);
    // Across the interface: (0.04 x 120 + 0.06 x 60) / 180.
    EXPECT_NEAR(fn_Gamma_Avg_to_Depth_X(192.0), (0.04 * 120.0 + 0.06 * 60.0) / 180.0, 1e-15);
    EXPECT_NEAR(fn_Cu_Avg_to_Depth_X(192.0), (3.0 * 120.0 + 6.0 * 60.0) / 180.0, 1e-13);
    // At the ground surface: the point strength and the first positive unit weight.
    EXPECT_DOUBLE_EQ(fn_Cu_Avg_to_Depth_X(12.0), 2.0);
    sp.Gamma_Profile(1) = 0.0;
    EXPECT_DOUBLE_EQ(fn_Gamma_Avg_to_Depth_X(12.0), 0.05);
    EXPECT_DOUBLE_EQ(fn_Gamma_Avg_to_Depth_X(6.0), 0.0);
    // Below the deepest point beyond the tolerance: input errors 15 and 3.
    Pile_Node_Data.PileIncrement = 2.52;
    fn_Gamma_Avg_to_Depth_X(253.0);
    EXPECT_EQ(Error_Code(), 115);
    Run_Status.i_Error_Code = 0;
    fn_Cu_Avg_to_Depth_X(253.0);
    EXPECT_EQ(Error_Code(), 103);
}

// The averages reach the deepest point of their profile, and a depth within
// the boundary rule (1/10000 of the node spacing) below it is on it: no
// error, the profile's whole integral over the depth from the ground. A depth
// just beyond the rule is input error 15 (unit weight) or 3 (strength). The
// rule goes with the spacing, so it holds alike in both unit systems.
TEST_F(Soil_Properties, DeepestPointOfAnAverageWithinTheBoundaryRule) {
    for (const double unit : {1.0, 0.0254}) {
        // Ground 12 below the head, the deepest point 252: unit weight 0.04
        // and strength 3 on average over the first 120, 0.06 and 6 below.
        const double ground = 12.0 * unit, deepest = 252.0 * unit, tol = 1e-4 * 2.52 * unit;
        const struct {
            double X;
            int32_t gamma_error, strength_error;
        } cases[] = {{deepest, 0, 0}, {deepest + 0.5 * tol, 0, 0}, {deepest + 2.0 * tol, 115, 103}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "unit " << unit << ", " << (c.X - deepest) / tol << " tolerances below");
            Reset_All_Records();
            Set_Pile(24.0 * unit, deepest);
            const double interface = 132.0 * unit;
            Set_Layers({{1, ground, interface, 2.0, 4.0, 0.03, 0.05}, {1, interface, deepest, 6.0, 6.0, 0.06, 0.06}});
            Pile_Node_Data.PileIncrement = 2.52 * unit;
            const double over = (deepest - ground) / (c.X - ground);
            const double gamma = fn_Gamma_Avg_to_Depth_X(c.X);
            EXPECT_EQ(Error_Code(), c.gamma_error);
            if (c.gamma_error == 0) {
                EXPECT_NEAR(gamma, (0.04 + 0.06) / 2.0 * over, 1e-15);
            }
            Run_Status.i_Error_Code = 0;
            const double strength = fn_Cu_Avg_to_Depth_X(c.X);
            EXPECT_EQ(Error_Code(), c.strength_error);
            if (c.strength_error == 0) {
                EXPECT_NEAR(strength, (3.0 + 6.0) / 2.0 * over, 1e-13);
            }
        }
    }
}

TEST_F(Soil_Properties, TableOfTenInterpolation) {
    const std::array<double, 10> R = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::array<double, 10> S = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    EXPECT_DOUBLE_EQ(fn_Table10_Interpolate(5.0, 2.0, S, R), 35.0);
    EXPECT_DOUBLE_EQ(fn_Table10_Interpolate(20.0, 1.0, S, R), 100.0);
    EXPECT_DOUBLE_EQ(fn_Table10_Interpolate(-1.0, 1.0, S, R), 0.0);
}

}  // namespace
}  // namespace torvi
