#pragma once
// The last curve of each index (node or output depth) of a p-y model whose
// inputs are plain numbers: a node's curve changes only when one of its
// inputs does, which in most passes none does. The key is every bit of the
// inputs, so a kept curve is the very one a fresh computation gives.
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/model/maxima.hpp"

namespace torvi {

template <class Inputs, class Curve>
class Node_Curve_Memos {
    // Bytes compared: numbers alone, with no padding between them.
    static_assert(std::is_trivially_copyable_v<Inputs> && sizeof(Inputs) % sizeof(double) == 0);

public:
    // The curve of index i for `in`: the kept one where it was computed from
    // the same inputs, else `compute()`, kept.
    template <class Compute>
    const Curve& At(int32_t i, const Inputs& in, Compute&& compute) {
        Entry& e = i >= 1 && i <= NodeSlots ? slot_[static_cast<std::size_t>(i)] : slot_[0];
        if (!e.filled || std::memcmp(&e.in, &in, sizeof(Inputs)) != 0) {
            e.curve = compute();
            e.in = in;
            e.filled = true;
        }
        return e.curve;
    }

private:
    struct Entry {
        bool filled = false;
        Inputs in{};
        Curve curve{};
    };
    // Index 0 for any index outside the nodes.
    std::array<Entry, NodeSlots + 1> slot_{};
};

}  // namespace torvi
