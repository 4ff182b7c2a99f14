#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/input_records.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

// The lines of the input data file that the checks made once the whole file
// is read name; noted by the readers, cleared when a read starts.
struct Input_Line_Marks {
    int sections = 0;                               // the count line of SECTIONS
    int first_layer = 0;                            // the depth line of soil layer 1
    std::array<int, MaxLoadCases + 1> load_case{};  // the line of each load case
    std::array<int, MaxLRFDLoads + 1> lrfd_group{};               // the line of each LRFD load group
    std::array<int, MaxLRFDCombinations + 1> lrfd_combination{};  // the factor line of each combination
    int pushover_axial_load = 0;                                  // the axial load line of the pushover
    // The line of each pushover deflection given one by one, or at 0 the
    // line of the largest one.
    std::array<int, MaxPushoverSteps + 1> pushover_deflection{};
    int first_py_multiplier = 0;                                  // the first row of GROUPEFF
    std::array<int, MaxLRFDLoads + 1> lrfd_last_point{};          // the last distributed load point of each group
    int stiffness_displacement = 0;                               // the largest displacement of FOUNDATION STIFFNESS
    std::array<int, MaxLoadCases + 1> dist_load_last_point{};     // the last point of each LOADING profile
    // The line of point j of LOADING profile k, at [k][j].
    std::array<std::array<int, MaxDistLoadPoints + 1>, MaxLoadCases + 1> dist_load_point{};
    int cycles = 0;                                               // the value line after Loading CYCLIC
    std::array<int, MaxTipShearPoints + 1> tip_shear{};           // the line of each tip shear point
    std::array<int, MaxPYOutputDepths + 1> py_depth{};            // the line of each p-y output depth, as sorted
    std::array<int, MaxPileSections + 1> section_type{};          // the type line of each pile section
    std::array<int, MaxPileSections + 1> section_length{};        // the length line of each pile section
    std::array<int, MaxSoilLayers + 1> layer_depths{};            // the depth line of each soil layer
    // The property line of each soil profile point: 2l - 1 the top, 2l the
    // bottom of layer l (of a user p-y curve, the line of its point count).
    std::array<int, MaxSoilProfilePoints + 1> soil_property{};
    // The line of each load of AXIAL THRUST LOADS, as sorted: the axial load
    // of the load case of its place, unless LOADING gave that case later.
    std::array<int, MaxAxialThrusts + 1> thrust_load{};
};
Input_Line_Marks& Line_Marks();
// Reads the input data file (unit 5, positioned after the file tag) into the
// input records; an error leaves its code in Run_Status.
void Read_Input_Data();

// Every keyword line that opens a section, in the order in which a line is
// tested, and last the line that ends the file's data.
std::vector<std::string> Input_Section_Keyword_Lines();

// "TITLE": the five title lines, read whole.
void Read_Title();

// At "END": the ascending distinct axial thrusts of the moment-curvature
// tables, from the load cases or the unfactored LRFD loads.
void Build_Axial_Thrust_List();

// What a block of input error 99 says after the line it quotes: which section
// was being read and what may stand there (the problem), and the remedy.
struct Unrecognized_Line_Context {
    std::vector<std::string> problem;  // each line without its "Problem:" margin
    std::string solution;
    // Where among the problem lines a count whose rows end just above the
    // line is named (their end by default), and from which line on the rows
    // may end (0: on the line before alone).
    std::size_t count_note_at = SIZE_MAX;
    int rows_end_from = 0;
    // The solution stands when such a count is named: the problem names a
    // likelier cause than a row too many.
    bool solution_stands = false;
};
// Input error 99 on a line that is not where the file's grammar allows it;
// the block quotes the line as read (all 256 characters) beside its number.
void Raise_Unrecognized_Line(const std::string& input_line, int line_number,
                             const Unrecognized_Line_Context& context);
// The context lines of a block on input line `line`, with their margins:
// "Problem:  ...", "          ...", "Solution: ...". A count whose rows end
// just above the line (Counted_Rows::Count_Passed) is named among them.
std::vector<std::string> Context_Lines(const Unrecognized_Line_Context& context, int line);
// "first, second, ... or last" cut into lines of at most 68 characters, which
// behind the 10-character margin of a block end by column 78.
std::vector<std::string> Listed_Lines(const std::string& lead, const std::vector<std::string>& items);
}  // namespace torvi
