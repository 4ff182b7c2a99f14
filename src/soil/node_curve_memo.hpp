#pragma once
// The last curve of each index (node or output depth) of a p-y model whose
// inputs are plain numbers: a node's curve changes only when one of its
// inputs does, which in most passes none does. The key is every bit of the
// inputs, so a kept curve is the very one a fresh computation gives.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/model/maxima.hpp"
#include "engine/model/py_work_records.hpp"
#include "soil/py_common.hpp"

namespace torvi {

template <class Inputs, class Curve>
class Node_Curve_Memos {
    // Bytes compared: numbers alone, with no padding between them.
    static_assert(std::is_trivially_copyable_v<Inputs> && sizeof(Inputs) % sizeof(double) == 0);

public:
    static bool Same_Inputs(const Inputs& a, const Inputs& b) { return std::memcmp(&a, &b, sizeof(Inputs)) == 0; }

    // The curve of index i for `in`: the kept one where it was computed from
    // the same inputs, else `compute()`, kept.
    template <class Compute>
    const Curve& At(int32_t i, const Inputs& in, Compute&& compute) {
        Entry& e = i >= 1 && i <= NodeSlots ? slot_[static_cast<std::size_t>(i)] : slot_[0];
        if (!e.filled || !Same_Inputs(e.in, in)) {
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

// The whole curve of each node as a solve-mode sweep last built it, and the
// node's station. While a node generation lasts, a node's station and soil
// values are fixed (any change to what they are looked up from begins a new
// generation), so its curve in a layer changes only with the loading and
// what the deflections choose (the direction factor of sloping ground),
// which the caller compares. The sweeps of a case then skip gathering and
// keying every input of every node. The table outlives a run's records, so
// an entry is named by the generation's stamp, which no other generation of
// the process shares; in zero-filled storage, a stamp of 0 marks an empty
// slot.
template <class Curve>
class Sweep_Curves {
public:
    // Node i's curve in layer l of this generation, or nullptr (report mode,
    // no generation, another layer or generation, an index outside the nodes).
    // With it, the node's station as the sweep that kept it looked it up.
    const Curve* Find(int32_t l, int32_t i, bool report, PY_Station& station) const {
        const int64_t g = PY_Depth_Work.Generation_Stamp;
        if (report || g == 0 || i < 1 || i > NodeSlots) return nullptr;
        const Entry& e = slot_[static_cast<std::size_t>(i)];
        if (e.stamp != g || e.layer != l) return nullptr;
        station = e.station;
        return &e.held.curve;
    }
    // The base curve (Base, of which Curve derives) of index i for the
    // inputs `in`. In a solve-mode sweep of a generation: the base of the
    // curve kept at node i where it was built from the same inputs, whatever
    // its layer, generation or run (a base curve is a function of its inputs
    // alone), else compute(). Elsewhere (report mode, no generation, an index
    // outside the nodes) `memos`, an input-keyed memo of the indexes, serves.
    // A sweep then keeps each node's curve once, not beside a memo of it.
    // Out of line: the sweeps that find a node's whole curve kept, nearly
    // all, run tighter without it in their loop.
    template <class Base, class Inputs, class Memos, class Compute>
    [[gnu::noinline]] void Fill_Base(Base& out, int32_t i, bool report, const Inputs& in, Memos& memos, Compute&& compute) const {
        if (!Sweeps(i, report)) {
            out = memos.At(i, in, compute);
            return;
        }
        const Entry& e = slot_[static_cast<std::size_t>(i)];
        if (e.stamp != 0 && Memos::Same_Inputs(e.held.curve.in, in))
            out = e.held.curve;
        else
            out = compute();
    }
    // The inputs of the curve kept at node i, whatever its layer or
    // generation, where Sweeps(i, report); nullptr where none is.
    const decltype(Curve::in)* Kept_Inputs(int32_t i) const {
        const Entry& e = slot_[static_cast<std::size_t>(i)];
        return e.stamp != 0 ? &e.held.curve.in : nullptr;
    }
    // Whether node i's curve is kept here: in a solve-mode sweep of a
    // generation, at an index of the nodes.
    static bool Sweeps(int32_t i, bool report) {
        return !report && PY_Depth_Work.Generation_Stamp != 0 && i >= 1 && i <= NodeSlots;
    }

    void Keep(int32_t l, int32_t i, bool report, const Curve& c, const PY_Station& station) {
        if (!Sweeps(i, report)) return;
        const int64_t g = PY_Depth_Work.Generation_Stamp;
        Entry& e = slot_[static_cast<std::size_t>(i)];
        std::construct_at(&e.held.curve, c);
        e.station = station;
        e.stamp = g;
        e.layer = l;
    }

private:
    static_assert(std::is_trivially_copyable_v<Curve> && std::is_trivially_destructible_v<Curve>);
    struct Entry {
        int64_t stamp = 0;
        int32_t layer = 0;
        PY_Station station{};
        // No curve until one is kept: the table needs no constructor run.
        union Held {
            char none = 0;
            Curve curve;
        } held;
    };
    std::array<Entry, NodeSlots + 1> slot_{};
};

}  // namespace torvi
