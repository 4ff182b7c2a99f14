// The sweeps of one node set-up take each node's curve from the sweep before
// it. They must give the very moduli of a fresh set-up whatever changed that
// the set-up does not cover (the direction of a deflection on sloping ground,
// the loading), keep no curve of an earlier run whose set-up has the same
// number, and count their warnings on every sweep as before.
#include <gtest/gtest.h>

#include <vector>

#include "engine/model/py_work_records.hpp"
#include "soil/py/layered_soil_fixture.hpp"
#include "soil/py_models.hpp"

namespace torvi {
namespace {

struct Model_Case {
    const char* name;
    int32_t code;
    void (*compute)(int32_t);
    double phi, c, eps50, k;  // US units: degrees, psi (qu of the rock), -, pci (Eir of the rock, psi)
};

// The sands at 35 degrees; the soft clays at 5 psi (720 psf), the stiff
// clays at 15 psi (2160 psf); the rock at 500 psi.
const Model_Case Models[] = {
    {"Reese sand", 5, Compute_PY_Sand, 35.0, 0.0, 0.0, 90.0},
    {"API sand", 6, Compute_PY_API_Sand, 35.0, 0.0, 0.0, 90.0},
    {"soft clay", 1, Compute_PY_Soft_Clay, 0.0, 5.0, 0.02, 0.0},
    {"soft clay with J", 15, Compute_PY_Soft_Clay_J, 0.0, 5.0, 0.02, 0.0},
    {"weak rock", 8, Compute_PY_Weak_Rock, 0.0, 500.0, 0.0, 50000.0},
    {"stiff clay with free water", 2, Compute_PY_Stiff_Clay_Free_Water, 0.0, 15.0, 0.005, 0.0},
    {"stiff clay without free water", 3, Compute_PY_Stiff_Clay_No_Free_Water, 0.0, 15.0, 0.005, 0.0},
    {"stiff clay without free water, with k", 4, Compute_PY_Stiff_Clay_No_Free_Water_k, 0.0, 15.0, 0.0, 500.0},
};

class Sweep_Curves_Of_Models : public test::Layered_Soil_Fixture {
protected:
    static constexpr double Pi = 3.141592653589793;

    // A 24 in pile in one uniform layer on a 10 degree slope, nodes at three
    // depths; a new set-up.
    static void Set_Up(const Model_Case& m, double phi) {
        Set_Pile(24.0, 600.0);
        Uniform_Layer(m.code, 600.0, 0.0376, phi, m.c, m.eps50, m.k);
        auto& profile = Soil_Property_Profile;
        for (int j = 1; j <= 2; ++j) {
            if (m.code == 15) profile.J_Profile(j) = 0.25;
            profile.RQD_Profile(j) = 50.0;
            profile.krm_Profile(j) = 0.0005;
        }
        Pile_Geometry_Data.GroundSlope = Pile_Geometry_Data.EffectiveSlope = 10.0 * Pi / 180.0;
        Set_Nodes({60.0, 120.0, 180.0});
        New_Node_Generation();
    }
    static std::vector<double> Sweep(const Model_Case& m, const std::vector<double>& y, bool cyclic) {
        Run_Options.ib_LoadingCyclic = cyclic ? True_Value : False_Value;
        for (std::size_t i = 0; i < y.size(); ++i) Pile_Node_Data.YNode(static_cast<int>(i) + 1) = y[i];
        m.compute(1);
        std::vector<double> es;
        for (std::size_t i = 0; i < y.size(); ++i) es.push_back(Pile_Node_Data.EsNode(static_cast<int>(i) + 1));
        return es;
    }
};

TEST_F(Sweep_Curves_Of_Models, DirectionAndLoadingGiveTheModuliOfAFreshSetUp) {
    struct Step {
        std::vector<double> y;
        bool cyclic;
    };
    // Deflections down and up the slope in turn, a node crossing zero, and
    // the loading changed between sweeps of one set-up.
    const Step steps[] = {{{0.5, 0.2, -0.1}, false}, {{0.5, 0.2, -0.1}, false}, {{-0.5, 0.2, 0.1}, false},
                          {{-0.5, -0.2, 0.1}, false}, {{-0.5, -0.2, 0.1}, true},  {{0.5, 0.0, -0.1}, true},
                          {{0.5, 0.2, -0.1}, false}};
    for (const Model_Case& m : Models) {
        Restart(1);
        Set_Up(m, m.phi);
        std::vector<std::vector<double>> kept;
        for (const Step& s : steps) kept.push_back(Sweep(m, s.y, s.cyclic));
        for (std::size_t n = 0; n < kept.size(); ++n) {
            Restart(1);
            Set_Up(m, m.phi);
            EXPECT_EQ(kept[n], Sweep(m, steps[n].y, steps[n].cyclic)) << m.name << ", sweep " << n;
            EXPECT_EQ(Error_Code(), 0) << m.name;
        }
    }
}

// API sand at z = 120 in, y = 0.5 in on level ground: p = 1772.46 lb/in at
// 35 degrees, worked by hand in the API sand tests.
TEST_F(Sweep_Curves_Of_Models, ARunKeepsNoCurveOfAnEarlierRun) {
    const Model_Case& api = Models[1];
    auto run = [&](double phi) {
        Restart(1);
        Set_Up(api, phi);
        Pile_Geometry_Data.GroundSlope = Pile_Geometry_Data.EffectiveSlope = 0.0;
        const int32_t generation = PY_Depth_Work.Node_Generation;
        Sweep(api, {0.5, 0.5, 0.5}, false);
        const double p = Sweep(api, {0.5, 0.5, 0.5}, false)[1] * 0.5;
        return std::pair{generation, p};
    };
    const auto [first_generation, p30] = run(30.0);
    const auto [generation, p35] = run(35.0);
    EXPECT_EQ(generation, first_generation);  // both runs number their set-up alike
    EXPECT_NEAR(p35, 1772.46, 0.01);
    EXPECT_NE(p35, p30);
}

TEST_F(Sweep_Curves_Of_Models, EverySweepCountsItsWarnings) {
    struct Case {
        const Model_Case& m;
        double phi, c;
        int warning;
    };
    // Friction angles past 48 degrees; a soft clay above 1250 psf; a weak
    // rock below 100 psi; stiff clays below 500 psf.
    const Case cases[] = {{Models[0], 50.0, 0.0, 302},  {Models[1], 50.0, 0.0, 303},  {Models[2], 0.0, 10.0, 3041},
                          {Models[4], 0.0, 50.0, 3071}, {Models[5], 0.0, 3.0, 3051},  {Models[6], 0.0, 3.0, 3061},
                          {Models[7], 0.0, 3.0, 3261}};
    for (const Case& c : cases) {
        Restart(1);
        Model_Case m = c.m;
        m.c = c.c;
        Set_Up(m, c.phi);
        for (int k = 0; k < 4; ++k) Sweep(m, {0.5, 0.2, -0.1}, false);
        EXPECT_EQ(Warnings(c.warning), 4 * 3) << m.name;
    }
}

// The stiff clays look a node's soil values up once per node generation:
// a cohesion changed within one reaches no sweep (nothing the grid is set up
// from may change without a new generation), and a new generation takes it.
// The interface flag of the strength lookup is left as the lookup leaves it;
// in a second stiff clay with free water the average cohesion of each node
// follows the node above, kept or not.
TEST_F(Sweep_Curves_Of_Models, StiffClaysKeepANodesSoilValuesForItsGeneration) {
    const std::vector<double> y = {0.5, 0.2, -0.1};
    for (const Model_Case& m : {Models[5], Models[6], Models[7]}) {
        Restart(1);
        Set_Up(m, 0.0);
        Pile_Geometry_Data.GroundSlope = Pile_Geometry_Data.EffectiveSlope = 0.0;
        const std::vector<double> first = Sweep(m, y, false);
        Soil_Property_Profile.Cu_Profile(1) = Soil_Property_Profile.Cu_Profile(2) = 2.0 * m.c;
        EXPECT_EQ(Sweep(m, y, false), first) << m.name;
        New_Node_Generation();
        const std::vector<double> stronger = Sweep(m, y, false);
        EXPECT_NE(stronger, first) << m.name;
        Restart(1);
        Set_Up(m, 0.0);
        Soil_Property_Profile.Cu_Profile(1) = Soil_Property_Profile.Cu_Profile(2) = 2.0 * m.c;
        Pile_Geometry_Data.GroundSlope = Pile_Geometry_Data.EffectiveSlope = 0.0;
        EXPECT_EQ(Sweep(m, y, false), stronger) << m.name;
        EXPECT_EQ(Error_Code(), 0) << m.name;
    }

    // Two stiff clays with free water, 5 and 20 psi, the middle node on
    // their interface and the profile's second point there.
    auto two_layers = [] {
        test::Layer_Spec upper{2, 0.0, 120.0}, lower{2, 120.0, 600.0};
        upper.gamma_top = upper.gamma_bottom = lower.gamma_top = lower.gamma_bottom = 0.0376;
        upper.c_top = upper.c_bottom = 5.0;
        lower.c_top = lower.c_bottom = 20.0;
        upper.eps_top = upper.eps_bottom = lower.eps_top = lower.eps_bottom = 0.005;
        Set_Layers({upper, lower});
        Set_k(1, 0.0, 0.0), Set_k(2, 0.0, 0.0);
        Set_Nodes({60.0, 120.0, 180.0}, {0.3, 0.2, 0.1});
    };
    auto sweep = [](int32_t l) {
        Compute_PY_Stiff_Clay_Free_Water(l);
        return std::pair{std::vector<double>{p_At(1), p_At(2), p_At(3)}, PY_Work_Data.b_AtInterface};
    };
    Restart(1);
    Set_Pile(24.0, 600.0);
    two_layers();
    New_Node_Generation();
    const auto fresh_lower = sweep(2);
    const auto fresh_upper = sweep(1);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(sweep(2), fresh_lower) << k;
        EXPECT_EQ(sweep(1), fresh_upper) << k;
    }
    EXPECT_EQ(Error_Code(), 0);

    // The same clays with the interface at 24 in and the nodes near it,
    // where the wedge (and with it the mean cohesion) sets the curve: a node
    // whose curve is kept hands its cohesion on to the node below it.
    Restart(1);
    Set_Pile(24.0, 600.0);
    {
        test::Layer_Spec upper{2, 0.0, 24.0}, lower{2, 24.0, 600.0};
        upper.gamma_top = upper.gamma_bottom = lower.gamma_top = lower.gamma_bottom = 0.0376;
        upper.c_top = upper.c_bottom = 5.0;
        lower.c_top = 20.0;
        lower.c_bottom = 40.0;
        upper.eps_top = upper.eps_bottom = lower.eps_top = lower.eps_bottom = 0.005;
        Set_Layers({upper, lower});
        Set_k(1, 0.0, 0.0), Set_k(2, 0.0, 0.0);
        Set_Nodes({24.0, 36.0, 48.0}, {0.3, 0.2, 0.1});
    }
    New_Node_Generation();
    const auto shallow = sweep(2);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(sweep(2), shallow) << k;
    EXPECT_EQ(Error_Code(), 0);
}

}  // namespace
}  // namespace torvi
