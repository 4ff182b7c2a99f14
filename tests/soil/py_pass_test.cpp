// The p-y sweep over the layers: which layers are visited, the bookkeeping
// of layers below rock, and what the first sweep does to the soil moduli.
#include "soil/py_pass.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"

namespace torvi {
namespace {

class PY_Pass : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }
    // Layers with the given soil codes, each with a range of two nodes given
    // in reverse order: the routines are called but return at once, so the
    // sweep's own bookkeeping is what the tests see.
    static void Set_Layers(std::initializer_list<int> codes) {
        auto& soil = Soil_Layer_Data;
        int l = 0;
        for (int code : codes) {
            ++l;
            soil.i_SoilLayer_py_Type(l) = code;
            soil.i_TopNodeInLayer(l) = 2 * l;
            soil.i_BottomNodeInLayer(l) = 2 * l - 1;
        }
        soil.i_Number_of_Layers = l;
        Pile_Node_Data.NumNodes = 2 * l;
    }
    static bool Below_Rock(int l) { return Is_True(Soil_Layer_Data.ib_LayerBelowRock(l)); }
};

// The layer's code picks its routine: an elastic subgrade layer gets the
// secant k b of its straight line, a code without a model leaves the modulus.
TEST_F(PY_Pass, LayerCodeSelectsItsRoutine) {
    const struct {
        int code;
        double expected;
    } cases[] = {{Soil_Elastic_Subgrade, 100.0 * 24.0}, {Soil_Frozen, 7.0}, {19, 7.0}, {0, 7.0}, {21, 7.0}};
    for (const auto& c : cases) {
        Reset_All_Records();
        auto& soil = Soil_Layer_Data;
        soil.i_Number_of_Layers = 1;
        soil.i_SoilLayer_py_Type(1) = c.code;
        auto& prof = Soil_Property_Profile;
        prof.X_Profile(1) = 0.0, prof.X_Profile(2) = 100.0;
        prof.Elastic_k_Profile(1) = prof.Elastic_k_Profile(2) = 100.0;
        Pile_Property_Table.NumPropPoints = 1;
        Pile_Property_Table.WidthPropPoint(1) = 24.0;
        auto& nd = Pile_Node_Data;
        nd.NumNodes = 1;
        nd.XNode(1) = nd.XVertNode(1) = 10.0;
        nd.EsNode(1) = 7.0;
        Pile_Solution_State.i_pyFirst = Pile_Solution_State.i_pyLast = 1;
        Compute_PY_Layer(1);
        EXPECT_DOUBLE_EQ(nd.EsNode(1), c.expected) << "code " << c.code;
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
}

TEST_F(PY_Pass, LayersBelowRockAreFlagged) {
    // Sand, weak rock, soft clay, user p-y, vuggy limestone.
    Set_Layers({5, 8, 1, 14, 9});
    Compute_PY_All_Layers(1);
    EXPECT_FALSE(Below_Rock(1));
    EXPECT_TRUE(Below_Rock(2));  // the weak rock itself
    EXPECT_TRUE(Below_Rock(3));
    EXPECT_FALSE(Below_Rock(4));  // user curves are left out
    EXPECT_TRUE(Below_Rock(5));
    EXPECT_EQ(Soil_Layer_Data.Num_Rock_Layers_Above, 2);
    EXPECT_EQ(Pile_Solution_State.i_pyFirst, 10);
    EXPECT_EQ(Pile_Solution_State.i_pyLast, 9);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    // Vuggy limestone at the ground is not below rock; the layers under it are.
    Reset_All_Records();
    Set_Layers({9, 5});
    Compute_PY_All_Layers(1);
    EXPECT_FALSE(Below_Rock(1));
    EXPECT_TRUE(Below_Rock(2));

    // A layer without nodes gets neither a call nor a flag.
    Reset_All_Records();
    Set_Layers({8, 5});
    Soil_Layer_Data.i_TopNodeInLayer(1) = 0;
    Compute_PY_All_Layers(1);
    EXPECT_FALSE(Below_Rock(1));
    EXPECT_FALSE(Below_Rock(2));
}

TEST_F(PY_Pass, FirstSweepClearsModuliThatAreNotNumbers) {
    Set_Layers({18, 18});  // frozen soil: no routine, the set-up moduli stay
    auto& es = Pile_Node_Data.EsNode;
    for (int i = 1; i <= 4; ++i) es(i) = 50000.0;
    es(3) = std::numeric_limits<double>::quiet_NaN();
    Compute_PY_All_Layers(2);
    EXPECT_TRUE(std::isnan(es(3)));
    Compute_PY_All_Layers(1);
    EXPECT_EQ(es(3), 0.0);
    EXPECT_EQ(es(2), 50000.0);
}

}  // namespace
}  // namespace torvi
