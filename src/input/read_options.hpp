#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/output/run_units.hpp"

namespace torvi {

// Raised once for every line of OPTIONS that is no option: the line is
// passed over and the reading goes on. A line that resembles an option line
// (or END OPTIONS) is input error 99 instead: one that differs from it only
// in letter case or blanks (every character that shows as a blank or as
// nothing counting as one), that goes on after it, that lies within two
// characters of it, or whose first word is its first word; as written, or
// else with its digits and rn read as the letters they look like (0 as O, 1
// as I or l, 5 as S, 8 as B, rn as m).
constexpr int Warning_Option_Passed_Over = 320;

// "OPTIONS" ... "END OPTIONS": the run options, one option line at a time.
void Read_Options();

// Every option line that the section accepts, in the order in which a line is
// tested, and last the line that closes the section.
std::vector<std::string> Option_Line_Texts();

// The design codes that the line after "ComputeInteraction YES" may name.
std::vector<std::string> Design_Code_Words();

// The option lines that a run cannot do without are noted as they are read,
// so that a file which leaves one out is stopped at "END" instead of running
// a grid of no increments or no iterations. The marks belong to one read of
// the input data file and are cleared when it starts.
void Clear_Required_Option_Marks();
// Input error 76 naming every required option line the file has not given;
// false when one is missing. A run of section properties only needs the
// unit system alone.
bool Check_Required_Options();
// The option values whose range depends on the unit system, checked once the
// file has settled it: a tolerance given before the "Units" line (input
// errors 65 to 68) and the upper end of MaxDeflectionLimit (input error 40).
bool Check_Option_Values();
// The line of the section OPTIONS passed over as no option that comes
// nearest to one of OPTION_LINES, within half its letters (a word of it
// written otherwise, "UsePYMultipliers YES"), and that option line; line 0
// for none. The first option line wins a tie. Only the lines that were kept
// and listed are searched.
struct Passed_Over_Line {
    int line = 0;
    std::string text;
    std::string option;
    std::size_t distance = 0;
};
Passed_Over_Line Passed_Over_Line_Like(const std::vector<std::string>& option_lines);
// The line of the file that last gave the option line, 0 for none.
int Option_Line_Number(const std::string& option_line);
// Input error 76 when a section other than TITLE and OPTIONS is met before a
// "Units" line: its values would be read and judged in no unit system. The
// first section that passes settles the unit system: a Units line after it
// is input error 99.
bool Check_Units_Given(const std::string& section, int keyword_line);

// The block that quotes a passed-over option line with its number. The lines
// are written to the runtime message file and the report as they are read;
// the report is begun anew after a successful read, so the input echo writes
// them again from the list that this read kept. Past
// run_sentences::Most_Listed_Passed_Over_Lines they are only counted, and a
// block after them says how many more there were.
void Write_Passed_Over_Option_Warning(Unit u, int line_number, const std::string& line);
void Write_Passed_Over_Option_Warnings();

}  // namespace torvi
