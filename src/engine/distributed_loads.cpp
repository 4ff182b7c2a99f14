/*
 * Turns the distributed lateral loads of an LRFD run into a load per unit length at each pile
 * node, kept apart by load type, and combines them with load factors on request. The first step
 * sums the load groups into a shared record, divides by the node's length and prints a table for
 * each type that has load. The second step only reads that record, so the loads must be computed
 * first, and again whenever the node grid changes, because they are stored by node number.
 */
#include "engine/distributed_loads.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// Printed names of the load types, in the order of their codes 1 .. 13.
constexpr std::array<const char*, NumLRFDLoadTypes> Load_Type_Names = {
    "Dead Loads", "Live Loads", "Earthquake Loads", "Impact Loads", "Wind Loads", "Water Loads", "Ice Loads",
    "Horizontal Soil Pressures", "Live Roof Loads", "Rain Loads", "Snow Loads", "Temperature Loads", "Special Loads"};

// Rows are chosen by the stored value, not the printed one: a load of 0.001 still gets a row,
// shown as 0.00.
void Write_Type_Table(int32_t t, int32_t n) {
    const auto& r = LRFD_Nodal_Load_Data;
    const auto& nd = Pile_Node_Data;
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, "Distributed Lateral Loads for LRFD:");
    Write_Line(Unit::Report, "-----------------------------------");
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, "Sums of Distributed Lateral Load Per Unit Length due to " + r.LRFD_Load_Type_Name(t));
    Write_Empty_Lines(Unit::Report, 1);
    Write_Line(Unit::Report, "   Depth     Distributed Load");
    Write_Line(Unit::Report, Line_For(Unit::Report)
                                 .T(5)
                                 .A(Unit_Labels.Lbl_Length)
                                 .T(19)
                                 .A(Unit_Labels.Lbl_Line_Load));
    Write_Line(Unit::Report, "----------   ----------------");
    for (int32_t i = 1; i <= n; ++i)
        if (r.LRFD_Type_Nodal_Load(i, t) != 0.0)
            Write_Line(Unit::Report,
                       Line_For(Unit::Report).F(nd.XNode(i), 10, 2).X(3).F(r.LRFD_Type_Nodal_Load(i, t), 10, 2));
    Write_Empty_Lines(Unit::Report, 2);
}

}  // namespace

void Compute_LRFD_Nodal_Loads() {
    auto& r = LRFD_Nodal_Load_Data;
    const auto& lrfd = LRFD_Data;
    const auto& nd = Pile_Node_Data;
    for (int t = 1; t <= NumLRFDLoadTypes; ++t) {
        std::string name = Load_Type_Names[static_cast<std::size_t>(t - 1)];
        name.resize(LRFDLoadTypeNameLength, ' ');
        r.LRFD_Load_Type_Name(t) = name;
    }
    // The groups are added with +=, so loads left from an earlier call would be counted twice;
    // clearing the whole array also zeroes nodes beyond a shorter grid.
    r.LRFD_Type_Nodal_Load.Fill(0.0);

    const int32_t n = std::min(nd.NumNodes, MaxNodes);
    const int32_t groups = std::min(lrfd.Num_LRFD_Loads, MaxLRFDLoads);
    for (int32_t t = 1; t <= NumLRFDLoadTypes; ++t)
        for (int32_t u = 1; u <= groups; ++u) {
            // Groups of the same type add up at a node; one whose type code is outside the table
            // matches no t and adds nothing.
            if (lrfd.i_LRFD_Load_Type(u) != t || lrfd.LRFD_NumDistLoadPoints(u) < 1) continue;
            for (int32_t i = 1; i <= n; ++i) r.LRFD_Type_Nodal_Load(i, t) += LRFD_Group_Load_Area(nd.XNode(i), u);
        }

    // Head and tip are told by their node numbers: their length is half a spacing.
    const double h = nd.PileIncrement;
    // With a spacing of 12, an interior sum of 600 gives 600 / 12 = 50, and a head sum of 300
    // gives 300 / 6 = 50. A zero spacing skips the division.
    if (h > 0.0)
        for (int32_t t = 1; t <= NumLRFDLoadTypes; ++t)
            for (int32_t i = 1; i <= n; ++i) r.LRFD_Type_Nodal_Load(i, t) /= (i == 1 || i == n) ? h / 2 : h;

    for (int32_t t = 1; t <= NumLRFDLoadTypes; ++t) {
        bool any = false;
        for (int32_t i = 1; i <= n && !any; ++i) any = r.LRFD_Type_Nodal_Load(i, t) != 0.0;
        if (any) Write_Type_Table(t, n);
    }
}

// Factors are applied here, so one set of nodal loads serves every combination: 50 of type 1 at
// 1.2 plus 10 of type 2 at 1.6 gives 76. An index out of range yields no load.
double fn_LRFD_DistLoad_at_Node(int32_t i, int32_t c) {
    if (i < 1 || i > MaxNodes || c < 1 || c > MaxLRFDCombinations) return 0.0;
    double w = 0.0;
    for (int t = 1; t <= NumLRFDLoadTypes; ++t)
        w += LRFD_Data.LRFD_Load_Factor(t, c) * LRFD_Nodal_Load_Data.LRFD_Type_Nodal_Load(i, t);
    return w;
}

}  // namespace torvi
