// The kept curve of a node is handed back only for the same inputs, bit for bit.
#include "soil/node_curve_memo.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace torvi {
namespace {

struct Inputs {
    double a = 0, b = 0;
};
struct Curve {
    double value = 0;
};

TEST(Node_Curve_Memos, ComputesAgainWhenAnyBitOfTheInputsChanges) {
    static Node_Curve_Memos<Inputs, Curve> memos;
    int computed = 0;
    auto at = [&](int i, Inputs in) {
        return memos.At(i, in, [&] {
            ++computed;
            return Curve{in.a + in.b};
        }).value;
    };
    struct Case {
        int node;
        Inputs in;
        bool computes;  // whether the curve is computed afresh
    };
    const Case cases[] = {
        {3, {1.0, 2.0}, true},
        {3, {1.0, 2.0}, false},                               // the same inputs
        {3, {1.0, std::nextafter(2.0, 3.0)}, true},           // one unit in the last place
        {3, {-0.0, std::nextafter(2.0, 3.0)}, true},          // equal to 0.0, but another bit pattern
        {4, {-0.0, std::nextafter(2.0, 3.0)}, true},          // another node keeps its own curve
        {3, {-0.0, std::nextafter(2.0, 3.0)}, false},
        {0, {5.0, 5.0}, true},                                // an index outside the nodes
        {NodeSlots + 7, {5.0, 5.0}, false},                   // shares the spare entry
    };
    for (const Case& c : cases) {
        const int before = computed;
        EXPECT_EQ(at(c.node, c.in), c.in.a + c.in.b) << c.node;
        EXPECT_EQ(computed - before, c.computes ? 1 : 0) << c.node << " " << c.in.a << " " << c.in.b;
    }
}

}  // namespace
}  // namespace torvi
