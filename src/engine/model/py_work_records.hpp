#pragma once
// Work values of the p-y curves that depend on the depth alone, kept per node
// so that the iterations of a run compute them once. Every entry holds its
// key: an entry whose key differs from the values at hand is recomputed, so
// the numbers never depend on what an earlier depth or run left.
#include <cstdint>

#include "engine/model/fixed_array.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

// API sand: the angle terms of friction angle phi and slope magnitude beta_s.
struct API_Sand_Angle_Terms {
    double phi;     // key: friction angle (rad)
    double beta_s;  // key: magnitude of the effective ground slope (rad)
    Logical filled;
    double alpha, beta, Ka, Kp, KA;  // as Sand_Coefficients_For(phi, beta_s)
    double C1, C2, C3;               // coefficients of the ultimate resistance
    double slope_t;                  // tan(beta_s) tan(beta)
    double slope_margin;             // cos^2(beta_s) - cos^2(phi)
};

// Where a node stands for the p-y curves (depth, depth below the ground, pile
// width, multipliers) and the pile properties the width lookup leaves behind,
// valid while `generation` equals the record's Node_Generation.
struct PY_Node_Station {
    int32_t generation;
    double x, zg, b, pm, ym;
    double width, I, area, EI, dim2;  // Pile_Properties_At_Depth after the lookup
    Logical dim2_written;             // the lookup wrote Dim2AtX
};

// The pile properties at a node's depth `x` as the depth lookup leaves them,
// valid while `generation` equals Node_Generation and the node still stands at x.
struct Node_Pile_Properties {
    int32_t generation;
    double x;
    double width, I, area, EI, dim2;  // Pile_Properties_At_Depth after the lookup
    Logical dim2_written;             // the lookup wrote Dim2AtX (its result)
};

// API sand and sand: the soil values of a node found without an error, valid while
// `generation` equals Node_Generation and the node lies in `layer`.
struct API_Sand_Node_Values {
    int32_t generation;
    int32_t layer;
    double gamma;  // average effective unit weight above the node
    double phi_d;  // friction angle, degrees
    double k;      // subgrade modulus, the default where the layer gives none
    double z;      // equivalent depth of the layering correction
};

// Soft clay: the soil values of a node found without an error, valid while
// `generation` equals Node_Generation and the node lies in `layer`; with the
// interface flag the strength lookup left behind.
struct Soft_Clay_Node_Values {
    int32_t generation;
    int32_t layer;
    double c;              // undrained shear strength
    Logical at_interface;  // PY_Work_Data.b_AtInterface after the strength lookup
    double gamma;          // average effective unit weight above the node
    double J;              // J of the profile (the fixed-J variant takes its own)
    double eps50;          // epsilon-50 of the profile, before any default
};

// Stiff clay (either criteria): the soil values of a node found without an
// error, valid while `generation` equals Node_Generation and the node lies in
// `layer`; with the interface flag the strength lookup left behind. The
// values that take a default are kept as looked up, before it.
struct Stiff_Clay_Node_Values {
    int32_t generation;
    int32_t layer;
    double c;              // undrained shear strength
    Logical at_interface;  // PY_Work_Data.b_AtInterface after the strength lookup
    double gamma;          // average effective unit weight above the node
    double c_average;      // average strength from the ground surface (with free water, layer 1)
    double eps50;          // epsilon-50 of the profile
    double k;              // the layer's k at the node (where the criteria take one)
    double z;              // equivalent depth of the layering correction
};

// A piece M = a + b phi (lo <= phi <= hi) of a moment-curvature curve, in
// the units of the pile solution, as a stiffness lookup of a node took it.
struct EI_Lookup_Piece {
    int32_t set_up;      // case set-up of the lookup; 0: none
    int32_t section;     // pile section of the curve
    int32_t found;       // 1: the curve has the piece (its curvatures rise)
    double a, b, lo, hi;
};

struct PY_Depth_Work_Record {
    Array1<API_Sand_Angle_Terms, NodeSlots> API_Sand;  // by node (or output depth) index
    Array1<API_Sand_Node_Values, NodeSlots> API_Sand_Node;  // by node index, solve mode only
    Array1<API_Sand_Node_Values, NodeSlots> Sand_Node;      // by node index, solve mode only
    Array1<Soft_Clay_Node_Values, NodeSlots> Soft_Clay_Node;  // by node index, solve mode only
    Array1<Stiff_Clay_Node_Values, NodeSlots> Stiff_Clay_Node;  // by node index, solve mode only
    Array1<PY_Node_Station, NodeSlots> Station;        // by node index, solve mode only
    Array1<Node_Pile_Properties, NodeSlots> Node_Properties;  // by node index
    // The moment-curvature segment of each node's last stiffness lookup, by
    // node and the parity of the thrust row: only a first guess, checked
    // before it is taken.
    Array2<int32_t, NodeSlots, 2> EI_Segment;
    // The straight piece of its curve that each node's last stiffness lookup
    // took, by node and the parity of the thrust row (Node_Lookup_Piece).
    Array2<EI_Lookup_Piece, NodeSlots, 2> EI_Piece;
    // Whether the lookups keep their pieces: only the tangent passes read
    // them, so only the updates before a tangent pass need to.
    bool Keep_EI_Pieces;
    // Bumped whenever the nodes are set up on a new grid, or on inputs of the
    // grid that changed (Node_Grid_Inputs); 0 (never set up) keeps every
    // lookup fresh.
    int32_t Node_Generation;
    // The node generation's name among every generation of the process,
    // never given twice: a cache that outlives the records (kept beside a
    // p-y model) tells by it a generation of this run from one of an
    // earlier run that had the same number. 0 before the first set-up.
    int64_t Generation_Stamp;
    // Bumped whenever the nodes of a case are set up: the stiffness pieces
    // belong to the thrust and curvatures of one case.
    int32_t Case_Set_Up;
    // Whether the curvatures of each section's thrust row rise (as
    // Curvatures_Rise tells), found for the case set-up Rise_Set_Up: 0 not
    // yet asked, 1 no, 2 yes. The sections are analysed before any case is
    // set up, so within one set-up the answer stands.
    int32_t Rise_Set_Up;
    Array2<signed char, MaxSections, MaxAxialThrusts> Rise_Known;
};

inline PY_Depth_Work_Record PY_Depth_Work{};

// The slot of node i's kept soil values in `table` (layer l, this node
// generation): nullptr where nothing is kept (report mode, no set-up, an index
// outside the nodes); a slot whose generation is 0 is to be filled.
template <class Values>
Values* Kept_Node_Values(Array1<Values, NodeSlots>& table, int32_t i, int32_t l, bool report) {
    const int32_t generation = PY_Depth_Work.Node_Generation;
    if (report || generation == 0 || i < 1 || i > NodeSlots) return nullptr;
    Values& v = table(i);
    if (v.generation != generation || v.layer != l) v.generation = 0;
    return &v;
}

// The stiffness pieces of the last case set-up are no longer valid.
inline void New_Case_Set_Up() {
    auto& g = PY_Depth_Work.Case_Set_Up;
    g = g >= 0x7ffffff0 ? 1 : g + 1;
}

// The node stations of the last grid are no longer valid, nor the pieces.
inline void New_Node_Generation() {
    auto& g = PY_Depth_Work.Node_Generation;
    g = g >= 0x7ffffff0 ? 1 : g + 1;
    // Counts on across runs, where the record is reset: it names
    // generations and reaches no result.
    static int64_t stamps = 0;
    PY_Depth_Work.Generation_Stamp = ++stamps;
    New_Case_Set_Up();
}

}  // namespace torvi
