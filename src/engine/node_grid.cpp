#include "engine/node_grid.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_line_marks.hpp"
#include "engine/model/node_grid_records.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"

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

// The counts of pile increments nearest to the given one, above and below
// it within the allowed range, that put a node in section s; 0 for none.
struct Nearest_Counts {
    int32_t above = 0, below = 0;
};
Nearest_Counts Increments_That_Give_A_Node(int32_t s, int32_t increments) {
    Nearest_Counts n;
    for (int32_t m = std::max(increments + 1, MinPileIncrements); m <= MaxPileIncrements && n.above == 0; ++m)
        if (Grid_Puts_Node_In_Section(s, m)) n.above = m;
    for (int32_t m = std::min(increments - 1, MaxPileIncrements); m >= MinPileIncrements && n.below == 0; --m)
        if (Grid_Puts_Node_In_Section(s, m)) n.below = m;
    return n;
}

// What the warning advises: the nearest count above the user's first, since
// a finer grid loses nothing elsewhere, and the nearest below it too.
std::vector<std::string> Advice(int32_t increments, const Nearest_Counts& n) {
    const std::string given = std::to_string(increments);
    if (n.above == 0 && n.below == 0)
        return {"No number of pile increments from " + std::to_string(MinPileIncrements) + " to " +
                    std::to_string(MaxPileIncrements) + " puts a node in it: lengthen",
                "the section or join it to a section next to it."};
    const bool above = n.above > 0;
    std::vector<std::string> lines{"With " + std::to_string(above ? n.above : n.below) +
                                       " pile increments, the nearest number " + (above ? "above" : "below") +
                                       " the " + given + " given",
                                   "(NumberPileIncrements in the section OPTIONS), a node would fall in it" +
                                       std::string(above && n.below > 0 ? ";" : ".")};
    if (above && n.below > 0) lines.push_back("with " + std::to_string(n.below) + ", the nearest number below, too.");
    return lines;
}

void Write_Section_Without_Node_Warning(Unit u, int32_t s, int32_t increments, int32_t below,
                                        const Nearest_Counts& counts) {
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
    std::vector<std::string> block{"", "**** Warning ****", "",
                                   "Section " + std::to_string(s) + " of the section SECTIONS, " +
                                       shown(xp(2 * s) - xp(2 * s - 1)) + unit + " long" + Line_Note(line) +
                                       ", holds no node:",
                                   "it lies between the nodes at " + shown(Grid_Node_Depth(below - 1, increments)) +
                                       " and " + shown(Grid_Node_Depth(below, increments)) + unit +
                                       " below the pile head.",
                                   "Its properties have no effect on the results."};
    for (auto& l : Advice(increments, counts)) block.push_back(std::move(l));
    block.emplace_back("");
    for (const auto& l : block) Write_Line(u, l);
}

// The inputs are kept and compared bit for bit: a value that compares equal
// but is stored otherwise (0 and -0) may still print otherwise.
bool Blank(const unsigned char* p, std::size_t n) { return n == 0 || (p[0] == 0 && std::memcmp(p, p + 1, n - 1) == 0); }
constexpr uint32_t End_Of_Input = 0xFFFFFFFFU;

// Appends the blocks of `now` that are not blank, then the end mark.
template <class T>
void Pack(unsigned char* packed, std::size_t& at, const T& now) {
    const auto* p = reinterpret_cast<const unsigned char*>(&now);
    for (std::size_t off = 0; off < sizeof(T); off += Grid_Input_Block) {
        const std::size_t len = std::min(Grid_Input_Block, sizeof(T) - off);
        if (Blank(p + off, len)) continue;
        const auto index = static_cast<uint32_t>(off / Grid_Input_Block);
        std::memcpy(packed + at, &index, sizeof index);
        std::memcpy(packed + at + sizeof index, p + off, len);
        at += sizeof index + len;
    }
    std::memcpy(packed + at, &End_Of_Input, sizeof End_Of_Input);
    at += sizeof End_Of_Input;
}

// Whether the blocks packed from `at` on are those of `now`, block for block;
// `at` is left after its end mark. Each block packed compares with its
// counterpart, and what lies between them must be blank.
template <class T>
bool Unpacked_Same(const unsigned char* packed, std::size_t bytes, std::size_t& at, const T& now) {
    const auto* p = reinterpret_cast<const unsigned char*>(&now);
    std::size_t from = 0;  // of `now`, what the blocks before have covered
    for (;;) {
        uint32_t index = 0;
        if (at + sizeof index > bytes) return false;
        std::memcpy(&index, packed + at, sizeof index);
        at += sizeof index;
        if (index == End_Of_Input) return Blank(p + from, sizeof(T) - from);
        const std::size_t off = std::size_t{index} * Grid_Input_Block;
        if (off < from || off >= sizeof(T) || !Blank(p + from, off - from)) return false;
        const std::size_t len = std::min(Grid_Input_Block, sizeof(T) - off);
        if (at + len > bytes || std::memcmp(packed + at, p + off, len) != 0) return false;
        at += len;
        from = off + len;
    }
}

// The sections in use alone: a look at the others made their pages of the
// section records resident, some 200 kB of memory.
Array1<Section_Shape_Inputs, MaxSections> Section_Shapes() {
    Array1<Section_Shape_Inputs, MaxSections> shapes{};
    const int32_t sections = std::clamp(Pile_Section_Map.i_Number_of_Sections, 0, MaxSections);
    for (int32_t s = 1; s <= sections; ++s) {
        const auto& sec = Pile_Section_Data(s);
        shapes(s) = {sec.Elas_E,           sec.Elas_I_Top,        sec.Elas_I_Bottom,
                     sec.Elas_Width_Top,   sec.Elas_Width_Bottom, sec.Elas_Depth_Top,
                     sec.Elas_Depth_Bottom, sec.Elas_Area_Top,    sec.Section_Diameter,
                     sec.i_Section_Type,   sec.i_Elastic_Shape};
    }
    return shapes;
}

// Each input that the nodes' depths, properties, stations and soil values of
// a node generation are looked up from, in the order they are kept in
// Node_Grid_Inputs. `shapes` are the sections' shapes in use (Section_Shapes).
auto Grid_Inputs(const Array1<Section_Shape_Inputs, MaxSections>& shapes) {
    const auto& soil = Soil_Layer_Data;
    return std::tie(Pile_Node_Data.NumNodes, Pile_Section_Map.i_Number_of_Sections, soil.i_Number_of_Layers,
                    Run_Options.IUNITS, Pile_Geometry_Data, Pile_Property_Table, shapes, soil.XLayerTop,
                    soil.XLayerBottom, soil.Subgrade_k_Top, soil.Subgrade_k_Bottom, soil.i_SoilLayer_py_Type,
                    Layering_Correction_Data.X_Eq_LayerTop, PY_Multiplier_Table, Soil_Property_Profile);
}
template <class Inputs>
struct Packed_Bytes_Of;
template <class... T>
struct Packed_Bytes_Of<std::tuple<T&...>> {
    static constexpr std::size_t value = Grid_Inputs_Packed_Bytes<std::remove_cv_t<T>...>();
};
static_assert(Packed_Bytes_Of<decltype(Grid_Inputs(std::declval<const Array1<Section_Shape_Inputs, MaxSections>&>()))>::value <=
              sizeof(Node_Grid_Inputs_Record::packed));

// Whether the nodes of the current node generation still stand on what
// they were looked up from, as it was when the generation began.
bool Node_Grid_Inputs_Unchanged() {
    const auto& k = Node_Grid_Inputs;
    if (k.generation == 0 || k.generation != PY_Depth_Work.Node_Generation) return false;
    const auto shapes = Section_Shapes();
    const auto bytes = static_cast<std::size_t>(k.bytes);
    std::size_t at = 0;
    return std::apply([&](const auto&... in) { return (Unpacked_Same(k.packed, bytes, at, in) && ...); },
                      Grid_Inputs(shapes)) &&
           at == bytes;
}

void Keep_Node_Grid_Inputs() {
    auto& k = Node_Grid_Inputs;
    k.generation = PY_Depth_Work.Node_Generation;
    const auto shapes = Section_Shapes();
    std::size_t at = 0;
    std::apply([&](const auto&... in) { (Pack(k.packed, at, in), ...); }, Grid_Inputs(shapes));
    k.bytes = static_cast<int32_t>(at);
}

// Whether distributed-load profile k has points: one without them loads no
// node, and its nodes need no look at it.
bool Profile_Has_Points(int32_t k) {
    return k >= 0 && k <= MaxLoadCases && Distributed_Load_Profiles.NumDistLoadPoints(k) >= 1;
}

}  // namespace

void Warn_Of_Sections_Without_Nodes() {
    const int32_t increments = Pile_Geometry_Data.NumberPileIncrements;
    const int32_t S = std::min(Pile_Section_Map.i_Number_of_Sections, MaxSections);
    if (increments < 1 || !(Pile_Geometry_Data.PileLength > 0.0)) return;
    // Section 1 always holds the head node.
    for (int32_t s = 2; s <= S; ++s) {
        if (Grid_Puts_Node_In_Section(s, increments)) continue;
        const Nearest_Counts counts = Increments_That_Give_A_Node(s, increments);
        const int32_t below = std::min(First_Node_Not_Above_Section(s, increments), increments + 1);
        for (Unit u : {Unit::Report, Unit::Messages})
            Write_Section_Without_Node_Warning(u, s, increments, below, counts);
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
    // The cases of a run mostly stand on one grid: they keep its node
    // generation, whose lookups at the nodes then serve every case, until
    // anything those lookups read changes (the trials of a length study).
    if (Node_Grid_Inputs_Unchanged()) {
        New_Case_Set_Up();
    } else {
        New_Node_Generation();
        Keep_Node_Grid_Inputs();
    }
    const int n = std::min(nd.NumNodes, MaxNodes);
    nd.PileIncrement = fn_Grid_Spacing_To_Come();
    const double cos_batter = std::cos(geo.PileBatter);
    const int32_t profile = Run_Status.i_Distributed_Load_Profile;
    const bool loads = set_load_terms && !Is_True(Run_Options.ib_UseLRFD);
    const bool profile_loads = loads && Profile_Has_Points(profile);
    for (int i = 1; i <= n; ++i) {
        nd.XNode(i) = (i - 1) * nd.PileIncrement;
        nd.XVertNode(i) = cos_batter * nd.XNode(i);
        if (loads) {
            nd.DistLoadNode(i) = profile_loads ? fn_DistLoad_at_Node(i, profile) : 0.0;
            nd.WNode(i) = nd.DistLoadNode(i);
        }
        Pile_Properties_At_Node(i);
        nd.EINode(i) = Pile_Properties_At_Depth.EIAtX;
        if (set_initial_stiffness) nd.EIInitialNode(i) = Pile_Properties_At_Depth.EIAtX;
    }
    if (n >= 1 && nd.XNode(n) != geo.PileLength) nd.XNode(n) = geo.PileLength;
    Assign_Nodes_To_Sections(n);
}

}  // namespace torvi
