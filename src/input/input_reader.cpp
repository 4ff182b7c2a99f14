/*
 * Reads the input data from the lines held in Input_Data_Unit(), either as whole lines of fixed
 * length or as lists of values that may run over several lines, and words the error blocks for
 * input that does not fit. A read moves the shared next_line on, and the messages take their line
 * numbers from that position, so a check belongs directly after the read it judges. Counted_Rows
 * and Section_Lines objects form two stacks while a table or section is being read; when a read
 * fails, they are asked whether a wrong count or a line left out explains it. A finished table
 * leaves a record in rows_ended for errors that show up on later lines.
 */
#include "input/input_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/model/fixed_array.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "engine/output/unseen_characters.hpp"
#include "input/line_resemblance.hpp"
#include "input/read_input_data.hpp"

namespace torvi {

namespace {

bool Is_Separator_Blank(char c) { return c == ' ' || c == '\t'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Tops of two stacks linked through outer_, null while no table or section is open. The
// constructors push and the destructors pop, so the objects must be destroyed in the reverse order
// of their construction, as local variables are.
Counted_Rows* Innermost_Counted_Rows = nullptr;
Section_Lines* Innermost_Section_Lines = nullptr;

// The Solution of an error block, or the lines of a section one line short
// in its place.
std::vector<std::string> Solution_Lines(int line, const std::string& text, const std::string& solution) {
    // Short_Section_Lines brings its own Solution lines, so the caller's solution is added only
    // when that list is empty; a block never gets both.
    auto lines = Section_Lines::Short_Section_Lines(line, text);
    if (lines.empty()) lines.push_back("Solution: " + solution);
    return lines;
}

void Raise_End_Of_File(const std::string& section) {
    std::vector<std::string> details{"Problem:  The input data file ends inside the section " + section + ",",
                                     "          after line " + std::to_string(Last_Input_Line_Number()) + "."};
    auto count = Counted_Rows::Broken_Count_Lines(0, {});
    if (count.empty()) count = Solution_Lines(0, {}, "Complete the section and end the file with the line END.");
    details.insert(details.end(), count.begin(), count.end());
    Raise_Input_Error(Input_Error_End_Of_File, details);
}

// A line is kept to 256 characters, as a line of fixed length is; the text
// past them (an option after a run of blanks, the end of a name) would be
// dropped without a word. WHERE names the line, "Line 12 in the section
// OPTIONS"; AFTER are the block's lines after the text quoted.
void Raise_Line_Too_Long(const std::string& whole, const std::string& where, std::size_t past,
                         const std::vector<std::string>& after) {
    constexpr std::size_t Shown = 40;
    // Trailing blanks go first, so they neither count towards the 40 bytes shown nor cause the
    // dots. PAST is an index from 0, hence the + 1 in the message: text found at index 260 is
    // reported as starting at byte 261.
    std::string lost = Trim_Right(whole.substr(past));
    if (lost.size() > Shown) lost = lost.substr(0, Shown) + "...";
    std::vector<std::string> details{
        "Problem:  " + where + " is " + std::to_string(whole.size()) + " bytes long; such a line",
        "          is read to its byte " + std::to_string(LineLength) + ", and it has text after it, from byte " +
            std::to_string(past + 1) + ":"};
    details.push_back("          \"" + Shown_Input_Text(lost) + "\"");
    details.insert(details.end(), after.begin(), after.end());
    Raise_Input_Error(Input_Error_Line_Too_Long, details);
}

// The next line whole, cut or blank-padded to 256 characters; false, with
// input error 44 raised through TOO_LONG, when it has text past them and
// CUT_IS_THE_RULE is false. The caller has made sure that there is a line.
template <class Too_Long>
bool Read_Fitted_Line(std::string& line, bool cut_is_the_rule, Too_Long too_long) {
    auto& in = Input_Data_Unit();
    // The position moves on before TOO_LONG can be called, because the callbacks name the line
    // through Last_Input_Line_Number().
    const std::string whole(in.lines[in.next_line++]);
    // Blanks past the limit are harmless and pass; a tab there counts as text. The search starts
    // at index LineLength, the first byte that Fit_Text would drop.
    const std::size_t past = whole.size() > LineLength ? whole.find_first_not_of(' ', LineLength) : std::string::npos;
    if (past != std::string::npos && !cut_is_the_rule) {
        too_long(whole, past);
        return false;
    }
    line = Fit_Text(whole, LineLength);
    return true;
}

// The comparison is exact except for trailing blanks: a keyword written in another case or with
// blanks before it matches only if the list holds it in that form.
bool Is_Keyword_Line(const std::string& text) {
    const std::string key = Trim_Right(text);
    for (const auto& k : Input_Section_Keyword_Lines())
        if (key == k) return true;
    return false;
}

// Every row of a counted table begins with a number; a keyword or option
// line misspelt after a table is no row of it.
bool Begins_With_A_Number(const std::string& text) {
    // A line that begins with a comma or a slash gives an empty token here, which Parse_Real
    // refuses, so it does not pass for a row.
    const std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return false;
    const std::size_t e = text.find_first_of(" \t,/", b);
    double v = 0.0;
    return Parse_Real(text.substr(b, e == std::string::npos ? std::string::npos : e - b), v);
}

}  // namespace

// Opens a table whose row count was read on LINE. The object must live as long as the rows are
// being read, since errors raised meanwhile look for it at the top of the stack.
Counted_Rows::Counted_Rows(std::string section, std::string what, int32_t count, int line)
    : section_(std::move(section)),
      what_(std::move(what)),
      count_(count),
      line_(line),
      outer_(Innermost_Counted_Rows) {
    Innermost_Counted_Rows = this;
}

Counted_Rows::~Counted_Rows() {
    Innermost_Counted_Rows = outer_;
    // Only a table read to its last row without an error is recorded; one broken off says nothing
    // about a count that was passed.
    if (row_ < count_ || Error_Raised()) return;
    auto& ended = Input_Data_Unit().rows_ended;
    const int end = Last_Input_Line_Number();
    // The list holds just the tables that end on one and the same line. Nested tables can do so,
    // and as the inner one is destroyed first, it stands before the outer one in the list.
    if (!ended.empty() && ended.front().end_line != end) ended.clear();
    ended.push_back({section_, what_, count_, line_, end, ran_on_from_});
}

// Called by List_Read::Ok when a list took more than one line; FIRST is the line it began on. A
// mark already set is kept, so a later list of the same row does not move the start forward.
void Counted_Rows::Read_Ran_On(int first) {
    if (Innermost_Counted_Rows != nullptr && Innermost_Counted_Rows->ran_on_from_ == 0)
        Innermost_Counted_Rows->ran_on_from_ = first;
}

Counted_Rows::Passed_Note Counted_Rows::Count_Passed(int line, int first_end) {
    const auto& ended = Input_Data_Unit().rows_ended;
    if (first_end <= 0) first_end = line - 1;
    if (ended.empty() || ended.front().end_line < first_end || ended.front().end_line >= line ||
        !Begins_With_A_Number(Input_Line_Text(line)))
        return {};
    Passed_Note note;
    constexpr std::size_t Width = 68;  // behind the margin, to column 78
    std::vector<std::string> count_lines;
    // The outer count first: the order in which the file gives them.
    for (auto t = ended.rbegin(); t != ended.rend(); ++t) {
        const std::string what = std::string(note.problem.empty() ? "The" : "the") + " count of " + t->what;
        const std::string where = "on line " + std::to_string(t->count_line) + " in the section " + t->section +
                                  " is " + std::to_string(t->count) + ";";
        // The sentence stays on one line if it fits into the width, the blank between its halves
        // included; else it is broken before "on line".
        if (what.size() + 1 + where.size() <= Width) {
            note.problem.push_back(what + " " + where);
        } else {
            note.problem.push_back(what);
            note.problem.push_back(where);
        }
        count_lines.push_back(std::to_string(t->count_line));
    }
    const bool one = count_lines.size() == 1;
    const int end = ended.front().end_line;
    // A table that ended directly before LINE makes LINE itself the possible extra row. With lines
    // in between, the extra row would have shifted what follows, so the error shows only further
    // down.
    if (end == line - 1) {
        note.problem.push_back("line " + std::to_string(line) + " comes after all the rows " +
                               (one ? "it asks" : "they ask") + " for, and may be one row more.");
    } else {
        note.problem.push_back(std::string(one ? "its" : "their") + " rows end on line " + std::to_string(end) +
                               ": a row more would push the lines after them");
        note.problem.push_back("down to line " + std::to_string(line) + ".");
    }
    // Joins the count lines for the Solution: 10 alone gives "10", 10 and 14 give "10 or 14", and
    // 10, 14 and 18 give "10, 14 or 18".
    std::string counts = count_lines.back();
    if (!one) {
        counts = count_lines.front();
        for (std::size_t k = 1; k + 1 < count_lines.size(); ++k) counts += ", " + count_lines[k];
        counts += " or " + count_lines.back();
    }
    note.solution = "Correct the line, or the count on line " + counts + " if it asks for a row too few.";
    return note;
}

// An empty note still yields a general Solution line, so a caller can use this as its last resort
// and have a complete block.
std::vector<std::string> Counted_Rows::Passed_Note::Block_Lines() const {
    std::vector<std::string> lines;
    for (const auto& l : problem) lines.push_back("          " + l);
    lines.push_back("Solution: " + (solution.empty() ? "Correct the input data file." : solution));
    return lines;
}

std::vector<std::string> Counted_Rows::Broken_Count_Lines(int line, const std::string& text) {
    const Counted_Rows* c = Innermost_Counted_Rows;
    if (c == nullptr || (line > 0 && !Is_Keyword_Line(text))) return {};
    // row_ is the row being read, so the complete ones are one fewer: with a count of 5 and row_
    // at 3, the message says that 2 of them were read. The lower bound covers a table whose first
    // row was never begun.
    const int32_t read = std::max(c->row_ - 1, 0);
    const std::string where = line > 0 ? "before line " + std::to_string(line) + ", which opens a section or ends the data"
                                       : "before the end of the file";
    std::vector<std::string> lines{
        "          The count on line " + std::to_string(c->line_) + " in the section " + c->section_ + " asks for " +
            std::to_string(c->count_) + " " + c->what_ + ";",
        "          " + std::to_string(read) + " of them " + (read == 1 ? "was" : "were") + " read " + where + "."};
    const std::string count_line = std::to_string(c->line_);
    // The count itself may have been read from the wrong line, if the table before it swallowed a
    // line too many. Then that earlier count is named first and this one second.
    const Ran_On_Note ran_on = Ran_On_Before(c->line_);
    if (ran_on.count_line == 0) {
        lines.push_back("Solution: Correct the count on line " + count_line + ", or give the rows it asks for.");
        return lines;
    }
    lines.insert(lines.end(), ran_on.problem.begin(), ran_on.problem.end());
    lines.push_back("Solution: Correct the count on line " + std::to_string(ran_on.count_line) +
                    " if it asks for a row too many;");
    lines.push_back("          else correct the count on line " + count_line + ", or give the rows it asks for.");
    return lines;
}

// Finds a finished table that ended on the line directly before LINE and whose last row took more
// than one line. A count_line of 0 in the result means that there is none, and callers test for
// that.
Counted_Rows::Ran_On_Note Counted_Rows::Ran_On_Before(int line) {
    // The rows of a count too large take in the lines after them: the read
    // that follows them begins a row further on than it should.
    const auto& ended = Input_Data_Unit().rows_ended;
    const auto before = std::find_if(ended.begin(), ended.end(), [&](const auto& e) {
        return e.last_row_begun > 0 && e.end_line + 1 == line && e.count_line < line;
    });
    if (before == ended.end()) return {};
    const std::string from = before->end_line == before->last_row_begun + 1
                                 ? "line " + std::to_string(before->end_line)
                                 : "lines " + std::to_string(before->last_row_begun + 1) + " to " +
                                       std::to_string(before->end_line);
    const std::string note =
        "Line " + std::to_string(line) + " comes right after the rows of the count on line " +
        std::to_string(before->count_line) + " in the section " + before->section + ", which asks for " +
        std::to_string(before->count) + " " + before->what + ": its row " + std::to_string(before->count) +
        " began on line " + std::to_string(before->last_row_begun) + " and was completed from " + from +
        ". A count that asks for a row more than the file gives has that row completed from the lines after the " +
        "rows, and reads the lines after them out of place.";
    Ran_On_Note out;
    out.count_line = before->count_line;
    for (const auto& l : Wrapped(note, 68)) out.problem.push_back("          " + l);
    return out;
}

// Must be constructed after the keyword line is read and before the next line is, because the last
// line read is taken as the keyword line. TAKES is the number of lines the section needs with the
// values read so far.
Section_Lines::Section_Lines(std::string section, int takes)
    : section_(std::move(section)),
      takes_(takes),
      keyword_line_(Last_Input_Line_Number()),
      outer_(Innermost_Section_Lines) {
    Innermost_Section_Lines = this;
}

Section_Lines::~Section_Lines() { Innermost_Section_Lines = outer_; }

// To be called before each value is read. The value before it is complete by then, so it gets the
// last line read as its line; the new one keeps 0 until the next call.
void Section_Lines::Next(std::string value) {
    if (!values_.empty()) values_.back().line = Last_Input_Line_Number();
    values_.push_back({std::move(value), 0});
}

// Explains an error by a section with too few lines, or returns nothing if no section is open, no
// value was announced or enough lines are there. LINE is where the read failed, 0 at the end of
// the file.
std::vector<std::string> Section_Lines::Short_Section_Lines(int line, const std::string& text) {
    const Section_Lines* s = Innermost_Section_Lines;
    if (s == nullptr || s->values_.empty()) return {};
    // The lines the section gives: up to the next keyword line, blank lines
    // aside, as a read passes them over. No section takes more than the
    // pushover's 105.
    const auto& in = Input_Data_Unit();
    int given = 0;
    // keyword_line_ counts from 1 and the index from 0, so the scan starts on the line after the
    // keyword line. The bound on the count keeps it short where no keyword line follows.
    for (std::size_t k = static_cast<std::size_t>(s->keyword_line_); k < in.lines.size() && given <= 200; ++k) {
        const std::string l(in.lines[k]);
        if (Is_Keyword_Line(l)) break;
        if (l.find_first_not_of(" \t") != std::string::npos) ++given;
    }
    if (given >= s->takes_) return {};
    // Where the section ended, the value read for is the one it lacks.
    const bool ended = line == 0 || Is_Keyword_Line(text);
    const int missing = s->takes_ - given;
    std::vector<std::string> read;  // "the distribution code (line 44)", runs of one value merged
    // If the section ended, the last value was announced but never read, so it is left out of the
    // list and named as the one lacking.
    const std::size_t n = s->values_.size() - (ended ? 1 : 0);
    for (std::size_t k = 0; k < n;) {
        std::size_t e = k + 1;
        while (e < n && s->values_[e].name == s->values_[k].name) ++e;
        const int first = k + 1 == s->values_.size() ? line : s->values_[k].line;
        const int last = e == s->values_.size() ? line : s->values_[e - 1].line;
        read.push_back(e == k + 1 ? "the " + s->values_[k].name + " (line " + std::to_string(first) + ")"
                                  : "the " + s->values_[k].name + "s (lines " + std::to_string(first) + " to " +
                                        std::to_string(last) + ")");
        k = e;
    }
    std::string listed;
    for (std::size_t k = 0; k < read.size(); ++k)
        listed += (k == 0 ? "" : k + 1 == read.size() ? " and " : ", ") + read[k];
    const std::string lacking = missing == 1 ? "a line is missing" : std::to_string(missing) + " lines are missing";
    const std::string gives = "gives " + std::to_string(given) + (given == 1 ? " line" : " lines") +
                              " after its keyword line (line " + std::to_string(s->keyword_line_) + ") and takes " +
                              std::to_string(s->takes_) + " with the values read";
    std::string note =
        ended ? "The section " + s->section_ + " ends " +
                    (line == 0 ? "with the file" : "on line " + std::to_string(line)) + " before its " +
                    s->values_.back().name + ": " + lacking + ". It " + gives + "."
              : "In the section " + s->section_ + " " + lacking + ": it " + gives +
                    " before this one, so this line may hold the value of the line after it.";
    if (!listed.empty()) note += " Its values were read as " + listed + ".";
    std::vector<std::string> lines;
    for (const auto& l : Wrapped(note, 68)) lines.push_back("          " + l);
    lines.emplace_back("Solution: Give the section the line it lacks; a line left out has each value");
    lines.emplace_back("          after it read from the line below its own.");
    return lines;
}

// next_line is the index from 0 of the line to be read next, which equals the number from 1 of the
// line last read. It is 0 before the first read.
int Last_Input_Line_Number() { return static_cast<int>(Input_Data_Unit().next_line); }

// N counts from 1; a number outside the file gives an empty text instead of an access out of
// range.
std::string Input_Line_Text(int n) {
    const auto& in = Input_Data_Unit();
    return n >= 1 && static_cast<std::size_t>(n) <= in.lines.size() ? std::string(in.lines[static_cast<std::size_t>(n - 1)])
                                                                     : std::string();
}

// Makes input text fit to be shown in a message: control bytes other than the tab become escapes,
// and well-formed UTF-8 sequences go through Shown_Sequence as a whole.
std::string Shown_Input_Text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and be
        // taken for control bytes.
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            out += Byte_Escape(c);
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? UTF8_Sequence_Length(text, i) : 0; n > 0) {
            out += Shown_Sequence(text, i, n);
            i += n;
        } else {
            // Bytes of no well-formed sequence stay as they are: a file in a
            // single-byte code page shows its accents in a viewer of that page.
            out += text[i];
            ++i;
        }
    }
    return out;
}

// The text is cut before it is escaped, so the limit counts bytes of the file and the line shown
// may come out longer.
std::string Quoted_Input_Line(const std::string& text, int line_number) {
    return "Line " + std::to_string(line_number) + ":  " + Shown_Input_Text(Fit_Text(text, LineLength));
}

// Both bounds are allowed values. The line reported is the last one read, so the check must come
// before any further line is read.
bool Check_Count(int32_t n, int32_t lo, int32_t hi, const std::string& section, const std::string& what) {
    if (n >= lo && n <= hi) return true;
    const int line = Last_Input_Line_Number();
    std::vector<std::string> details{"Problem:  The number of " + what + " in the section " + section + " is " +
                                         std::to_string(n) + Line_Note(line) + ".",
                                     "          It must lie between " + std::to_string(lo) + " and " +
                                         std::to_string(hi) + "."};
    const auto solution = Solution_Lines(line, Input_Line_Text(line), "Correct the input data file.");
    details.insert(details.end(), solution.begin(), solution.end());
    Raise_Input_Error(Input_Error_Count_Out_Of_Range, details);
    return false;
}

// The caller makes the comparison and passes the value as text, which lets it show the value in
// the units of the file even when it is stored in others.
bool Check_Value(bool ok, const std::string& field, const std::string& owner, const std::string& shown, int line,
                 const std::string& allowed) {
    if (ok) return true;
    std::vector<std::string> details{"Problem:  The " + field + " of " + owner + " is " + shown + Line_Note(line) + ".",
                                     "          " + allowed};
    const auto solution = Solution_Lines(line, Input_Line_Text(line), "Correct the input data file.");
    details.insert(details.end(), solution.begin(), solution.end());
    Raise_Input_Error(Input_Error_Bad_Value, details);
    return false;
}

bool Check_Depth_Below_Head(double x, const std::string& owner, int line) {
    return Check_Value(x >= 0.0, "depth", owner, Shown_Number(x), line,
                       "It must not lie above the pile head, at depth 0.");
}

// Two entries at one depth are allowed, as a step in the values needs them, but not three. Depths
// 0, 5, 5 pass; a fourth entry at 5 finds the two before it equal and is refused. Only the two
// entries before INDEX are looked at, so the check must run for each entry in turn. SHOWN_PER_UNIT
// turns the stored depth into the one shown: 120 stored with 12 per unit is shown as 10.
bool Check_Depth_Order(int index, const std::function<double(int)>& depth, const std::string& entry,
                       const std::string& owner, const std::string& shown, int line, double shown_per_unit) {
    if (index < 2) return true;
    const double x = depth(index), above = depth(index - 1);
    const bool third = index >= 3 && above == x && depth(index - 2) == x;
    return Check_Value(x >= above && !third, "depth", owner, shown, line,
                       "It must not lie above the " + entry + " before, at " + Shown_Number(above / shown_per_unit) +
                           ", nor be a third " + entry + " at one depth.");
}

// Stricter than the depth order: equal values are refused too. The first point has none before it
// and passes.
bool Check_Rising(int index, const std::function<double(int)>& value, const std::string& field,
                  const std::string& owner, int line, const std::string& why) {
    if (index < 2) return true;
    const double x = value(index), before = value(index - 1);
    if (x > before) return true;
    // Two values that six figures cannot tell apart are shown in full.
    std::string shown = Shown_Number(x), shown_before = Shown_Number(before);
    // For instance 0.1234567 after 0.1234568 would read 0.123457 for both and the message would
    // contradict itself. Values that are truly equal keep the short form.
    if (shown == shown_before && x != before) {
        shown = Shown_Number_Exact(x);
        shown_before = Shown_Number_Exact(before);
    }
    std::vector<std::string> details{"Problem:  The " + field + " of " + owner + " is " + shown + Line_Note(line) + ".",
                                     "          It must be greater than that of the point before, " + shown_before +
                                         "."};
    if (!why.empty()) details.push_back("          " + why);
    details.push_back("Solution: Correct the input data file.");
    Raise_Input_Error(Input_Error_Bad_Value, details);
    return false;
}

// With CUT_IS_THE_RULE, text past the limit is dropped without an error. False means that an error
// has been raised, for a line too long or for the end of the file.
bool Read_Line_A256(std::string& line, const std::string& section, bool cut_is_the_rule) {
    auto& in = Input_Data_Unit();
    if (in.next_line >= in.lines.size()) {
        Raise_End_Of_File(section);
        return false;
    }
    return Read_Fitted_Line(line, cut_is_the_rule, [&](const std::string& whole, std::size_t past) {
        Raise_Line_Too_Long(whole, "Line " + std::to_string(Last_Input_Line_Number()) + " in the section " + section,
                            past,
                            {"Solution: Shorten the line to 256 bytes: remove the blanks before its text, or the",
                             "          remark after it."});
    });
}

// Unlike Read_Line_A256 this does not test for the end of the file, so it may be called only while
// lines remain.
bool Read_Keyword_Line(std::string& line) {
    return Read_Fitted_Line(line, false, [](const std::string& whole, std::size_t past) {
        // A line that is a keyword line in its first 256 bytes is named as
        // one: it stands in no section yet.
        const std::string head = Trim_Right(Fit_Text(whole, LineLength));
        const std::string where = "Line " + std::to_string(Last_Input_Line_Number());
        if (Is_Keyword_Line(head)) {
            Raise_Line_Too_Long(whole, where, past,
                                {"          It is the keyword line " + head + " with text after it, where a",
                                 "          keyword line must stand alone.",
                                 "Solution: Write the keyword line " + head + " alone on its line: remove the text",
                                 "          after it."});
            return;
        }
        Raise_Line_Too_Long(whole, where, past,
                            {"          It stands where a keyword line that opens a section, or END, must",
                             "          stand.",
                             "Solution: Shorten the line to 256 bytes: remove the blanks before its text, or the",
                             "          remark after it."});
    });
}

// V is changed only on success. The whole text must be the number, so "12.5" and "7a" are refused,
// as is a value outside the range of int32_t.
bool Parse_Int(const std::string& s, int32_t& v) {
    const char* b = s.data();
    const char* e = b + s.size();
    // std::from_chars takes no leading plus sign, so it is skipped here; the test after it keeps
    // "+-5" from being read as -5.
    if (b != e && *b == '+') {
        ++b;
        if (b != e && *b == '-') return false;
    }
    int32_t x = 0;
    auto r = std::from_chars(b, e, x);
    if (r.ec != std::errc() || r.ptr != e || b == e) return false;
    v = x;
    return true;
}

// Takes the exponent letter D as well as E: "1.5D3" gives 1500. The letters are replaced in a
// copy, so messages can still quote the text as it was written.
bool Parse_Real(const std::string& s, double& v) {
    std::string t = s;
    for (char& c : t)
        if (c == 'd' || c == 'D') c = 'E';
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+') {
        ++b;
        if (b != e && (*b == '+' || *b == '-')) return false;
    }
    double x = 0.0;
    auto r = std::from_chars(b, e, x, std::chars_format::general);
    // std::from_chars also accepts "inf" and "nan"; the finite test refuses them, so later range
    // checks need not deal with them.
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(x)) return false;
    v = x;
    return true;
}

List_Read::List_Read(std::string section) : section_(std::move(section)) {}

// Delivers the next item of the list, going on to further lines when one is used up, so blank
// lines are passed over. What is left of the last line when the object goes is not read: the next
// read starts on a new line.
List_Read::Token_Kind List_Read::Next_Token(std::string& token) {
    // After a slash, every further request gives End without touching the file, so the variables
    // still to be read keep the values they had.
    if (ended_) return Token_Kind::End;
    auto& in = Input_Data_Unit();
    for (;;) {
        if (!have_line_) {
            if (in.next_line >= in.lines.size()) {
                Raise_End_Of_File(section_);
                ok_ = false;
                return Token_Kind::End;
            }
            line_ = in.lines[in.next_line++];
            pos_ = 0;
            have_line_ = true;
            // The suspicion of a decimal comma applies to one line only and starts afresh on each.
            comma_joined_.clear();
        }
        while (pos_ < line_.size() && Is_Separator_Blank(line_[pos_])) ++pos_;
        if (pos_ >= line_.size()) {
            have_line_ = false;
            continue;
        }
        if (line_[pos_] == '/') {
            ended_ = true;
            return Token_Kind::End;
        }
        // Taken after next_line has moved on, so it is the number from 1 of the line that holds
        // the first item, not of blank lines before it.
        if (first_line_ == 0) first_line_ = static_cast<int>(in.next_line);
        // The comma that belongs to a value was consumed with it, so one met here marks an empty
        // item: "1,,3" gives 1, a null and 3.
        if (line_[pos_] == ',') {
            ++pos_;
            return Token_Kind::Null;  // a value left empty between separators
        }
        const std::size_t start = pos_;
        while (pos_ < line_.size() && !Is_Separator_Blank(line_[pos_]) && line_[pos_] != ',' && line_[pos_] != '/')
            ++pos_;
        token = line_.substr(start, pos_ - start);
        // Kept before the comma is skipped, because Number must see whether the comma stands
        // directly behind the digits.
        token_end_ = pos_;
        // One comma after a value (with blanks around it) belongs to that value.
        std::size_t p = pos_;
        while (p < line_.size() && Is_Separator_Blank(line_[p])) ++p;
        if (p < line_.size() && line_[p] == ',') pos_ = p + 1;
        return Token_Kind::Value;
    }
}

// Reads one item and returns the object, so that calls can be chained. After a failure the later
// calls do nothing, and Ok reports it at the end. An empty item or the end of the list leaves V as
// it was, so the caller should set its default first.
template <class T>
List_Read& List_Read::Number(T& v, bool (*parse)(const std::string&, T&), const char* expected) {
    if (!ok_) return *this;
    std::string t;
    if (Next_Token(t) != Token_Kind::Value) return *this;
    if (!parse(t, v)) {
        ok_ = false;
        const int line = Last_Input_Line_Number();
        std::vector<std::string> details{std::string("Problem:  ") + expected + " was expected in the section " +
                                             section_ + " where line " + std::to_string(line) + " has \"" +
                                             Shown_Input_Text(t) + "\":",
                                         "          " + Shown_Input_Text(Trim_Right(line_))};
        // The explanations are tried in a fixed order and the first one with lines wins: a count
        // too large, an earlier table that ran on, a section short of lines, a count too small.
        // The last always gives at least a Solution.
        auto count = Counted_Rows::Broken_Count_Lines(line, line_);
        if (count.empty() && first_line_ > 0) {
            // A read right after rows whose last row ran on into the lines
            // after them: that count may ask for a row too many.
            const auto ran_on = Counted_Rows::Ran_On_Before(first_line_);
            if (ran_on.count_line > 0) {
                count = ran_on.problem;
                count.push_back("Solution: Correct the count on line " + std::to_string(ran_on.count_line) +
                                " if it asks for a row too many.");
            }
        }
        if (count.empty()) count = Section_Lines::Short_Section_Lines(line, line_);
        if (count.empty()) count = Counted_Rows::Count_Passed(line).Block_Lines();
        details.insert(details.end(), count.begin(), count.end());
        Raise_Input_Error(Input_Error_Bad_Number, details);
        return *this;
    }
    // Digits on both sides of a comma may be a decimal comma or two values. "12,5 30" is
    // remembered as "12,5" but not refused yet, since "12,5" is right for a list of two; Ok
    // decides once it is known what remains. The first such pair on a line is kept.
    const std::size_t e = token_end_;
    if (comma_joined_.empty() && Is_Digit(t.back()) && e + 1 < line_.size() && line_[e] == ',' &&
        Is_Digit(line_[e + 1])) {
        std::size_t f = e + 1;
        while (f < line_.size() && !Is_Separator_Blank(line_[f]) && line_[f] != ',' && line_[f] != '/') ++f;
        comma_joined_ = t + line_.substr(e, f - e);
    }
    return *this;
}

// To be called after the last item. The closing checks run once; a second call just returns the
// result.
bool List_Read::Ok() {
    if (!ok_ || finished_) return ok_;
    finished_ = true;
    if (first_line_ > 0 && first_line_ < Last_Input_Line_Number()) Counted_Rows::Read_Ran_On(first_line_);
    // A decimal comma splits one value into two, so the list is satisfied early and text remains:
    // "12,5 30" read for two values gives 12 and 5 and leaves 30. A slash or the end of the line
    // after the items clears the suspicion.
    if (comma_joined_.empty() || ended_ || !have_line_) return true;
    std::size_t p = pos_;
    while (p < line_.size() && Is_Separator_Blank(line_[p])) ++p;
    if (p >= line_.size() || line_[p] == '/') return true;  // the line is read for all its items
    ok_ = false;
    Raise_Input_Error(Input_Error_Bad_Number,
                      {"Problem:  Line " + std::to_string(Last_Input_Line_Number()) + " in the section " + section_ +
                           " has \"" + Shown_Input_Text(comma_joined_) + "\", a number written with a decimal comma:",
                       "          " + Shown_Input_Text(Trim_Right(line_)),
                       "          The decimal separator of the input data file is a point; a comma",
                       "          separates two values, so every value after it would be shifted.",
                       "Solution: Write the number with a decimal point."});
    return false;
}

List_Read& List_Read::Int(int32_t& v) { return Number(v, Parse_Int, "A whole number"); }

List_Read& List_Read::Real(double& v) { return Number(v, Parse_Real, "A number"); }

// Takes the item as it stands, without a number's checks. Blanks, commas and slashes end it, so a
// word cannot contain them.
List_Read& List_Read::Word(std::string& w) {
    if (!ok_) return *this;
    std::string t;
    if (Next_Token(t) == Token_Kind::Value) w = t;
    return *this;
}

// Reads the first item and ignores the rest of its line. An empty item or a slash in its place
// counts as success and leaves V unchanged.
bool Read_Int_Line(const std::string& section, int32_t& v) {
    List_Read r(section);
    r.Int(v);
    return r.Ok();
}

bool Read_Real_Line(const std::string& section, double& v) {
    List_Read r(section);
    r.Real(v);
    return r.Ok();
}

}  // namespace torvi
