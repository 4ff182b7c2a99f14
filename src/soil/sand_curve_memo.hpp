#pragma once
// The last curve of each node of the sand models: a node's curve changes only
// when its inputs do, which in most iterations they do not. The key compares
// every input bit for bit, so a kept curve is the very one a fresh
// computation gives.
#include <bit>
#include <cstdint>

#include "engine/model/maxima.hpp"

namespace torvi {

inline bool Same_Bits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every member is given its blank value here, so a table of memos is set up
// at compile time in zero-filled storage, and only the pages of the nodes in
// use are ever touched.
template <class Inputs, class Curve>
struct Sand_Curve_Memo {
    bool filled = false;
    double zg = 0, z = 0, b = 0, gamma = 0, phi = 0, k = 0, beta_s = 0, F = 0;
    bool cyclic = false;
    Curve curve;

    bool Holds(const Inputs& in) const {
        return filled && Same_Bits(zg, in.zg) && Same_Bits(z, in.z) && Same_Bits(b, in.b) &&
               Same_Bits(gamma, in.gamma) && Same_Bits(phi, in.phi) && Same_Bits(k, in.k) &&
               Same_Bits(beta_s, in.beta_s) && Same_Bits(F, in.F) && cyclic == in.cyclic;
    }
    // Whether two sets of inputs give the same curve: the values a memo keys.
    static bool Same_Inputs(const Inputs& a, const Inputs& b) {
        return Same_Bits(a.zg, b.zg) && Same_Bits(a.z, b.z) && Same_Bits(a.b, b.b) && Same_Bits(a.gamma, b.gamma) &&
               Same_Bits(a.phi, b.phi) && Same_Bits(a.k, b.k) && Same_Bits(a.beta_s, b.beta_s) &&
               Same_Bits(a.F, b.F) && a.cyclic == b.cyclic;
    }
    // Keeps the inputs of the curve the caller then stores.
    void Key(const Inputs& in) {
        filled = true;
        zg = in.zg, z = in.z, b = in.b, gamma = in.gamma, phi = in.phi, k = in.k, beta_s = in.beta_s, F = in.F;
        cyclic = in.cyclic;
    }
};

// The memos of the indexes 1 to NodeSlots (nodes, or output depths), and one
// for any other index.
template <class Inputs, class Curve>
struct Sand_Curve_Memos {
    Sand_Curve_Memo<Inputs, Curve> slot[NodeSlots + 1];
    Sand_Curve_Memo<Inputs, Curve> scratch;

    static bool Same_Inputs(const Inputs& a, const Inputs& b) {
        return Sand_Curve_Memo<Inputs, Curve>::Same_Inputs(a, b);
    }

    // Whether index i's curve was kept on these angles: they then passed
    // the checks made before a curve is computed.
    bool Keyed_On_Angles(int32_t i, double phi, double beta_s) const {
        const Sand_Curve_Memo<Inputs, Curve>& m = i >= 1 && i <= NodeSlots ? slot[i] : scratch;
        return m.filled && Same_Bits(m.phi, phi) && Same_Bits(m.beta_s, beta_s);
    }

    // The curve of index i for `in`: the kept one where it was keyed on the
    // same inputs, else `compute()`, kept.
    template <class Compute>
    const Curve& At(int32_t i, const Inputs& in, Compute&& compute) {
        Sand_Curve_Memo<Inputs, Curve>& m = i >= 1 && i <= NodeSlots ? slot[i] : scratch;
        if (!m.Holds(in)) {
            m.Key(in);
            m.curve = compute();
        }
        return m.curve;
    }
};

}  // namespace torvi
