// The kept curve of a node is handed back only for the same inputs, bit for
// bit; a solve-mode sweep keeps each node's curve once, in its own table.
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

// A model's whole curve: the base curve of the inputs and what the sweep
// adds to it.
struct Whole_Curve : Curve {
    Inputs in;
    double extra = 0;
};

TEST(Sweep_Curves, ASolveSweepKeepsEachCurveOnceAndTheMemoServesTheReport) {
    static constinit Sweep_Curves<Whole_Curve> kept;
    static Node_Curve_Memos<Inputs, Curve> memos;
    int computed = 0;
    const PY_Station station{1.0, 2.0, 3.0, 1.0, 1.0};
    // Node (or output depth) i's curve for `in` as a model builds it: the
    // base from the table or the memo, then kept.
    auto build = [&](int i, bool report, Inputs in) {
        Whole_Curve c;
        c.in = in;
        kept.Fill_Base(static_cast<Curve&>(c), i, report, in, memos, [&] {
            ++computed;
            return Curve{in.a + in.b};
        });
        kept.Keep(1, i, report, c, station);
        return c.value;
    };
    auto computes = [&](int i, bool report, Inputs in) {
        const int before = computed;
        EXPECT_EQ(build(i, report, in), in.a + in.b);
        return computed - before;
    };
    New_Node_Generation();
    EXPECT_EQ(computes(3, false, {1.0, 2.0}), 1);
    EXPECT_EQ(computes(3, false, {1.0, 2.0}), 0);
    // Another generation (or layer) finds no whole curve, and its sweep
    // takes the base of the same inputs from the table.
    New_Node_Generation();
    PY_Station s{};
    EXPECT_EQ(kept.Find(1, 3, false, s), nullptr);
    EXPECT_EQ(computes(3, false, {1.0, 2.0}), 0);
    EXPECT_EQ(computes(3, false, {1.0, std::nextafter(2.0, 3.0)}), 1);
    // The memo holds none of the sweep's curves: its first look at index 3
    // computes.
    int memo_computed = 0;
    memos.At(3, {1.0, std::nextafter(2.0, 3.0)}, [&] {
        ++memo_computed;
        return Curve{};
    });
    EXPECT_EQ(memo_computed, 1);
    // The report's output depth 3 is kept in the memo alone: node 3's curve
    // stays in the table.
    EXPECT_EQ(computes(3, true, {7.0, 8.0}), 1);
    EXPECT_EQ(computes(3, true, {7.0, 8.0}), 0);
    ASSERT_NE(kept.Find(1, 3, false, s), nullptr);
    EXPECT_EQ(kept.Find(1, 3, false, s)->in.a, 1.0);
    EXPECT_EQ(computes(3, false, {1.0, std::nextafter(2.0, 3.0)}), 0);
}

}  // namespace
}  // namespace torvi
