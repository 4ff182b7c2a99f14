#pragma once
// Queries of the pile records at a depth or node, and the node map of the
// sections they read; shared by the run control, the soil models and the
// report.
#include <cstdint>

#include "engine/model/input_records.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/solution_records.hpp"

namespace torvi {

// Pile section of every node, and each section's top and bottom node.
void Assign_Nodes_To_Sections(int32_t n);

// Structural properties of the pile at depth x below the head (along the
// axis), left in Pile_Properties_At_Depth. Dim2AtX is written on an
// interpolated depth only, and keeps its earlier value elsewhere; the result
// says whether it was written.
bool Compute_Pile_Properties_at_Depth_X(double x);

// Leaves Pile_Properties_At_Depth as the lookup whose values entry e kept
// left it (a node station or a node's properties); the lookup's result.
template <class Kept>
inline bool Restore_Pile_Properties(const Kept& e) {
    auto& r = Pile_Properties_At_Depth;
    r.WidthAtX = e.width;
    r.IAtX = e.I;
    r.AreaAtX = e.area;
    r.EIAtX = e.EI;
    if (Is_True(e.dim2_written)) r.Dim2AtX = e.dim2;
    return Is_True(e.dim2_written);
}

// The lookup of Pile_Properties_At_Node where nothing is kept for the node:
// done, and kept for the node.
bool Pile_Properties_Kept(int32_t i);
// Compute_Pile_Properties_at_Depth_X at the depth of node i, with the same
// result and the same properties left behind. The responses of every
// iteration ask for the same nodes, so a set-up of the nodes looks each one
// up once.
inline bool Pile_Properties_At_Node(int32_t i) {
    const auto& w = PY_Depth_Work;
    if (w.Node_Generation != 0 && i >= 1 && i <= NodeSlots) {
        const Node_Pile_Properties& e = w.Node_Properties(i);
        if (e.generation == w.Node_Generation && e.x == Pile_Node_Data.XNode(i)) return Restore_Pile_Properties(e);
    }
    return Pile_Properties_Kept(i);
}

// The straight line v = slope x + intercept through (xa, va) and (xb, vb);
// equal values give slope 0 exactly.
void Compute_Line_Coefficients(double xa, double xb, double va, double vb, double& slope, double& intercept);

// Section type (0..14) of the section of node i; -1 when the node has none.
// Asked for every node on every pass, so it is open to the compiler.
inline int32_t Section_Type_Of_Node(int32_t i) {
    if (i < 1 || i > MaxNodes) return -1;
    const int32_t s = Pile_Section_Map.i_SectionOfNode(i);
    if (s < 1 || s > MaxSections) return -1;
    return Pile_Section_Data(s).i_Section_Type;
}

// Nodal distributed lateral load at depth x of profile k (0 for the single
// profile, the case number for one profile per case): the piecewise-linear
// profile averaged over the node's tributary length. The head and the tip
// (x = 0, x = PileLength) have half a spacing.
double fn_DistLoad_at_Depth_X(double x, int32_t k);

// The same for grid node i: the head and tip are told by the node number, so
// a tip depth that rounding moved off PileLength still gets half a spacing.
double fn_DistLoad_at_Node(int32_t i, int32_t k);

// Area under the distributed-load profile of LRFD load group u over the
// tributary length of depth x (not yet divided by the length); 0 for a group
// without profile points.
double LRFD_Group_Load_Area(double x, int32_t u);

}  // namespace torvi
