#pragma once
// What the host shows on the console from the files of a run it has ended:
// the message block of the error that ended it, the OPTIONS lines passed over
// and the warnings, each kind with its count and the first line of its text.
// Those files sit in a folder that others may write in while the run goes on,
// so their text is read as anyone's: every line shown is cut to a length,
// every block to a number of lines and bytes, every list to a number of
// entries, and control characters are shown as escapes, never sent to the
// terminal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvi::host {

// The most of one line, of one block, of the list of passed-over lines and of
// the list of warning kinds that is shown; what lies beyond is marked as cut
// or counted.
inline constexpr std::size_t Max_Shown_Line_Bytes = 2048;
inline constexpr int Max_Shown_Block_Lines = 200;
inline constexpr std::size_t Max_Shown_Block_Bytes = 32 * 1024;
inline constexpr int Max_Shown_Passed_Over_Lines = 50;
inline constexpr int Max_Shown_Warning_Kinds = 10;

// The most of a report or message file that is read, past anything the
// engine writes. Its largest report is bounded by its maxima: about a
// thousand solved cases at most (100 load cases or LRFD combinations, the
// steps of the stiffness, pushover and buckling series), each with a node
// table of at most 505 lines of under 200 bytes (about 100 kB), and 20
// sections times 100 thrusts of moment-curvature tables of 150 rows: some
// 150 MB. Its message file traces at most 1000 passes of each load case: some
// 20 MB. A larger file is no engine's, or was written over (a sparse file of
// many gigabytes, one that keeps growing); what lies beyond is said to be cut.
inline constexpr uint64_t Max_Read_File_Bytes = uint64_t{256} << 20;

// The line that says that the run's file PATH is larger than
// Max_Read_File_Bytes, so that what was shown of it came from its start
// alone; empty when it is not.
std::string Cut_File_Note(const std::string& path);

// RAW as the console shows it: a tab and well-formed UTF-8 (but for the C1
// controls) as they are, any other byte below 32, DEL and any byte of a
// malformed sequence as \xNN, and a space other than the blank or a
// character that shows as nothing (unseen_characters.hpp) as <U+00A0>; cut
// at Max_Shown_Line_Bytes with a mark.
std::string Shown_Line(std::string_view raw);

// Every line of TEXT through Shown_Line, at most Max_Shown_Block_Lines lines
// and Max_Shown_Block_Bytes bytes, with a mark where it is cut.
std::string Shown_Text(std::string_view text);

// The message block of the error whose code is STATUS (100 + n for input
// error n, 200 + n for runtime error n, 999 for an internal error), as the
// message file holds it, or the report for the errors written there alone;
// every line with its line end. Empty when neither holds it.
std::string Error_Block(int32_t status, const std::string& messages, const std::string& report);

// One warning number of the summary: how many times it was reported, as the
// summary's count line says, whether that count stopped at the register's
// limit (it may stand for more), the warning number that its text names (-1
// when the text is none the engine writes) and the first line of the text
// as shown, without its title line and leading "WARNING:" (empty when the
// summary gives no text).
struct Warning_Kind {
    int64_t count = 0;
    bool stopped = false;
    int number = -1;
    std::string first_line;  // the first sentence of its text, as shown
    std::string source;      // what first raised it, as the summary names it
};

// The warnings that the last summary of warning messages of the report
// counts: all occurrences and distinct numbers, and the first
// Max_Shown_Warning_Kinds numbers one by one, in the summary's order. A count
// too large for its type is held at the largest value, and said to be.
struct Warning_Counts {
    int64_t total = 0;
    int64_t numbers = 0;
    bool saturated = false;
    bool stopped = false;  // some count stopped at the register's limit
    std::vector<Warning_Kind> kinds;
};
Warning_Counts Count_Warnings(const std::string& report);

// The OPTIONS lines that the message file quotes as passed over with warning
// 320 ("Line 10:  Bogus"), one a line, at most Max_Shown_Passed_Over_Lines of
// them and a line that says how many more there are: those it quotes past
// them and those it only counts ("... and 4194104 more lines of OPTIONS were
// passed over as no option;").
std::string Passed_Over_Option_Lines(const std::string& messages);

// All that the console gets after a run that returned STATUS: the error block
// of an error status, the passed-over OPTIONS lines, the warning count and a
// line for each kind of warning (its number, from the status when the
// summary's single text names none).
std::string After_Run_Text(int32_t status, const std::string& messages, const std::string& report);

}  // namespace torvi::host
