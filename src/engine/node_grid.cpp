#include "engine/node_grid.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/read_input_data.hpp"

namespace torvi {

namespace {

constexpr int32_t Section_Without_Node_Warning = 357;

// The depth of node i on a grid of the given increments over the pile, as
// the grid and the case set-up place it (the tip node at the tip).
double Grid_Node_Depth(int32_t i, int32_t increments) {
    const double length = Pile_Geometry_Data.PileLength;
    return i == increments + 1 ? length : (i - 1) * (length / increments);
}

// The first node below the head that lies in or below section s on a grid of
// the given increments, by the rule of the node map; increments + 2 when none.
int32_t First_Node_Not_Above_Section(int32_t s, int32_t increments) {
    const auto& xp = Pile_Property_Table.XPropPoint;
    const double h = Pile_Geometry_Data.PileLength / increments;
    for (int32_t i = 2; i <= increments + 1; ++i)
        if (fn_Side_Of_Boundary(Grid_Node_Depth(i, increments), xp(2 * s - 1), h) > 0) return i;
    return increments + 2;
}

bool Grid_Puts_Node_In_Section(int32_t s, int32_t increments) {
    const auto& xp = Pile_Property_Table.XPropPoint;
    const int32_t i = First_Node_Not_Above_Section(s, increments);
    return i <= increments + 1 && fn_Depth_In_Section(Grid_Node_Depth(i, increments), xp(2 * s - 1), xp(2 * s),
                                                      Pile_Geometry_Data.PileLength / increments);
}

void Write_Section_Without_Node_Warning(Unit u, int32_t s, int32_t increments, int32_t below, int32_t enough) {
    const char decimal = Decimal_Of(u);
    // Depths and lengths as the input gives them: feet in US customary runs.
    auto shown = [&](double x) {
        std::string t = Shown_Number(US_Units() ? x / In_Per_Ft : x);
        std::replace(t.begin(), t.end(), '.', decimal);
        return t;
    };
    const std::string unit = " " + Trim_Right(Unit_Labels.Lbl_Depth);
    const int line = Line_Marks().section_length[static_cast<std::size_t>(s)];
    const auto& xp = Pile_Property_Table.XPropPoint;
    const std::string n = std::to_string(increments), m = std::to_string(enough);
    Write_Block(u, {"", "**** Warning ****", "",
                    "Section " + std::to_string(s) + " of the section SECTIONS, " + shown(xp(2 * s) - xp(2 * s - 1)) +
                        unit + " long" + Line_Note(line) + ", holds no node:",
                    "it lies between the nodes at " + shown(Grid_Node_Depth(below - 1, increments)) + " and " +
                        shown(Grid_Node_Depth(below, increments)) + unit + " below the pile head.",
                    "Its properties have no effect on the results.",
                    enough > 0 ? "With " + m + " pile increments in place of " + n + " (NumberPileIncrements in the"
                               : "No number of pile increments from " + std::to_string(MinPileIncrements) + " to " +
                                     std::to_string(MaxPileIncrements) + " puts a node in it: lengthen",
                    enough > 0 ? "section OPTIONS) a node would fall in it."
                               : "the section or join it to a section next to it.",
                    ""});
}

}  // namespace

void Warn_Of_Sections_Without_Nodes() {
    const int32_t increments = Pile_Geometry_Data.NumberPileIncrements;
    const int32_t S = std::min(Pile_Section_Map.i_Number_of_Sections, MaxSections);
    if (increments < 1 || !(Pile_Geometry_Data.PileLength > 0.0)) return;
    // Section 1 always holds the head node.
    for (int32_t s = 2; s <= S; ++s) {
        if (Grid_Puts_Node_In_Section(s, increments)) continue;
        int32_t enough = 0;
        for (int32_t n = MinPileIncrements; n <= MaxPileIncrements && enough == 0; ++n)
            if (Grid_Puts_Node_In_Section(s, n)) enough = n;
        const int32_t below = std::min(First_Node_Not_Above_Section(s, increments), increments + 1);
        for (Unit u : {Unit::Report, Unit::Messages})
            Write_Section_Without_Node_Warning(u, s, increments, below, enough);
        Register_Warning(-Section_Without_Node_Warning);
    }
}

void Build_Node_Grid() {
    auto& nd = Pile_Node_Data;
    const int32_t increments = Pile_Geometry_Data.NumberPileIncrements;
    const double length = Pile_Geometry_Data.PileLength;
    if (increments < 0 || increments + 1 > MaxNodes) {
        // The reader bounds the increments; a grid beyond the node arrays is never built.
        Raise_Internal_Error();
        return;
    }
    New_Node_Generation();
    nd.NumNodes = increments + 1;
    nd.PileIncrement = increments > 0 ? length / increments : 0.0;
    for (int i = 1; i <= nd.NumNodes; ++i) nd.XNode(i) = (i - 1) * nd.PileIncrement;
    if (increments > 0 && nd.XNode(nd.NumNodes) != length) nd.XNode(nd.NumNodes) = length;
}

void Set_Up_Case_Nodes(bool set_initial_stiffness, bool set_load_terms) {
    auto& nd = Pile_Node_Data;
    const auto& geo = Pile_Geometry_Data;
    New_Node_Generation();
    const int n = std::min(nd.NumNodes, MaxNodes);
    nd.PileIncrement = geo.NumberPileIncrements > 0 ? geo.PileLength / geo.NumberPileIncrements : 0.0;
    const double cos_batter = std::cos(geo.PileBatter);
    const bool loads = set_load_terms && !Is_True(Run_Options.ib_UseLRFD);
    for (int i = 1; i <= n; ++i) {
        nd.XNode(i) = (i - 1) * nd.PileIncrement;
        nd.XVertNode(i) = cos_batter * nd.XNode(i);
        if (loads) nd.WNode(i) = fn_DistLoad_at_Node(i, Run_Status.i_Distributed_Load_Profile);
        Compute_Pile_Properties_at_Depth_X(nd.XNode(i));
        nd.EINode(i) = Pile_Properties_At_Depth.EIAtX;
        if (set_initial_stiffness) nd.EIInitialNode(i) = Pile_Properties_At_Depth.EIAtX;
    }
    if (n >= 1 && nd.XNode(n) != geo.PileLength) nd.XNode(n) = geo.PileLength;
    Assign_Nodes_To_Sections(n);
}

}  // namespace torvi
