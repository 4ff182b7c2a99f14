/*
 * Goes through the collected results of one case, node by node, and raises a runtime error at the
 * first value that is infinite or not a number. Each value carries a Source, from which
 * Source_Lines picks the input to name: the soil layer or the pile section at the node, or else
 * the loads of the case. The values are read from shared records, so the results of case k must
 * have been collected before the check is called.
 */
#include "engine/printable_results.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/model/case_result_records.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_line_marks.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/unprintable_results.hpp"

namespace torvi {

namespace {

// What a value comes from, for the lines that name it.
enum class Source { Soil, Section, Case };

// The loop that checks the values unpacks these members by position, so their order matters.
struct Node_Value {
    const char* name;
    double v;
    Source source;
};

// The layer whose nodes include node i; 0 for a node in no layer.
int32_t Layer_Of_Node(int32_t i) {
    // Layers are tried from 1 upward, so a node shared by two goes to the lower number: with nodes
    // 1 to 10 and 10 to 20, node 10 gives layer 1. A layer whose top node is 0 is passed over.
    const auto& soil = Soil_Layer_Data;
    for (int32_t l = 1; l <= soil.i_Number_of_Layers && l <= LayerSlots; ++l)
        if (soil.i_TopNodeInLayer(l) != 0 && soil.i_TopNodeInLayer(l) <= i && i <= soil.i_BottomNodeInLayer(l))
            return l;
    return 0;
}

std::vector<std::string> Source_Lines(Source source, int32_t i, const std::string& the_case) {
    // A node in no layer falls through to the general advice at the end, as does a section number
    // out of range, so the block has its solution lines in either case.
    if (source == Source::Soil) {
        const int32_t l = Layer_Of_Node(i);
        if (l > 0) {
            const std::string layer = "soil layer " + std::to_string(l);
            const std::string model = Trim_Right(Run_Text_Tables.py_Type_Names(Soil_Layer_Data.i_SoilLayer_py_Type(l)));
            return {"          The node lies in " + layer + " (" + model + ") of SOIL LAYERS" +
                        Line_Note(Line_Marks().layer_depths[static_cast<std::size_t>(l)]) + ":",
                    "          a value of the layer lies beyond what its p-y curves can work with.",
                    "Solution: Correct the values of " + layer + " in the input data file."};
        }
    }
    if (source == Source::Section) {
        const int32_t s = Pile_Section_Map.i_SectionOfNode(i);
        if (s >= 1 && s <= MaxPileSections) {
            const std::string section = "Section " + std::to_string(s);
            return {"          The node lies in " + section + " of SECTIONS" +
                        Line_Note(Line_Marks().section_type[static_cast<std::size_t>(s)]) + ":",
                    "          a value of the section lies beyond what its stiffness can work with.",
                    "Solution: Correct the values of " + section + " in the input data file."};
        }
    }
    return {"Solution: Check the loads of " + the_case + " and the values of the pile and the soil",
            "          against the ranges of the input reference, and correct the input data file."};
}

}  // namespace

bool Check_Case_Results_Printable(int32_t k) {
    // True here means that nothing was checked: k is out of range, or the collected results belong
    // to another case.
    if (k < 1 || k > MaxCaseSlots || Case_Results.Collected_Case != k) return true;
    const auto& nd = Pile_Node_Data;
    const auto& cr = Case_Results;
    const int32_t nodes = nd.NumNodes < MaxNodes ? nd.NumNodes : MaxNodes;
    // The node is the outer loop, so a bad moment at node 3 is reported before a bad soil spring
    // at node 5. The spring is tested as the product Es*h, which can overflow although both
    // factors are finite.
    for (int32_t i = 1; i <= nodes; ++i) {
        // The soil and the section first: their values name the input behind them.
        const Node_Value values[] = {
            {"soil spring Es*h", nd.EsNode(i) * nd.PileIncrement, Source::Soil},
            {"soil reaction p", cr.pNode(i), Source::Soil},
            {"bending stiffness EI", nd.EINode(i), Source::Section},
            {"total stress", cr.StressNode(i), Source::Section},
            {"deflection y", nd.YNode(i), Source::Case},
            {"slope S", cr.SlopeNode(i), Source::Case},
            {"bending moment", cr.MNode(i), Source::Case},
            {"shear force", cr.VNode(i), Source::Case},
            {"distributed lateral load", nd.WNode(i), Source::Case},
        };
        for (const auto& [name, v, source] : values) {
            // False for NaN and for infinity of either sign; the message tells the two kinds apart
            // with isnan.
            if (std::isfinite(v)) continue;
            const std::string the_case =
                (Is_True(Run_Options.ib_UseLRFD) ? "LRFD load combination " : "load case ") + std::to_string(k);
            // In US units the depth is turned from inches into feet, so 120 is shown as 10.
            const double depth = US_Units() ? nd.XNode(i) / In_Per_Ft : nd.XNode(i);
            std::vector<std::string> details = {
                "Problem:  The " + std::string(name) + " of " + the_case + " at node " + std::to_string(i) + ",",
                "          " + Shown_Number(depth) + " " + Trim_Right(Unit_Labels.Lbl_Depth) +
                    " below the pile head, is " + (std::isnan(v) ? "not a number" : "infinite") +
                    ": the report cannot print it."};
            // These lines go last, as they end with the solution that closes the error block.
            for (auto& line : Source_Lines(source, i, the_case)) details.push_back(std::move(line));
            Raise_Runtime_Error(Runtime_Error_Unprintable_Result, details);
            return false;
        }
    }
    return true;
}

}  // namespace torvi
