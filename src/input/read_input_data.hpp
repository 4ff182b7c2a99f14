#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/input_line_marks.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/maxima.hpp"

namespace torvi {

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
