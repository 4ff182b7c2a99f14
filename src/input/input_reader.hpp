#pragma once
// How the section readers take their lines from the input data file (unit 5):
// whole lines (A256) and list-directed reads of numbers and words. Every
// failure is an orderly input error that names the section and the line,
// already written and recorded when the call returns false.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/output/registers.hpp"

namespace torvi {

constexpr int LineLength = 256;


// 1-based line number of the last line read from the input data file.
int Last_Input_Line_Number();
// The text of line n (1-based) of the input data file; empty beyond its end.
std::string Input_Line_Text(int n);
// Text of the input data file as a message quotes it: the spaces other than
// the blank and the characters that show as nothing written as <U+00A0>, the
// control characters but the tab as \x1b, all else as it is.
std::string Shown_Input_Text(std::string_view text);
// A line of the input data file as error and warning blocks quote it: its
// number beside the line as read (all 256 characters, trailing blanks too),
// shown as above.
std::string Quoted_Input_Line(const std::string& text, int line_number);

// Reads the next line whole, cut or blank-padded to 256 characters.
// At the end of the file: input error 90 naming the section. A line with
// text past its 256th character is input error 44, since that text would be
// lost in silence, unless the caller keeps the first 256 as its rule (the
// title).
bool Read_Line_A256(std::string& line, const std::string& section, bool cut_is_the_rule = false);
// The same for a line read where a keyword line must stand, in no section:
// input error 44 names the line as the keyword line it is in its first 256
// characters, or as the place of one. The caller has made sure that the
// file has a line left.
bool Read_Keyword_Line(std::string& line);

// A count read from the file must lie in lo..hi before anything is stored
// with it; otherwise input error 92 naming the section and the item.
bool Check_Count(int32_t n, int32_t lo, int32_t hi, const std::string& section, const std::string& what);

// The rows that a count read from the file asks for, while they are read.
// A read inside them that breaks on a keyword line, or at the end of the
// file, has its error say which count on which line asked for how many
// rows, and how many were read: a count too large is found where it is, not
// where the reading broke. Blocks nest: the innermost open one is named.
// A block read whole is remembered where it ends (when it goes out of
// scope): a line refused right after it names its count too, which may be
// too small.
//
//   Counted_Rows rows("LOADING", "load cases", cases);   // after the count's line
//   for (int k = 1; k <= cases; ++k) { rows.Row(k); ... }
class Counted_Rows {
public:
    // `line` holds the count: by default the last line read.
    Counted_Rows(std::string section, std::string what, int32_t count, int line = Last_Input_Line_Number());
    ~Counted_Rows();
    Counted_Rows(const Counted_Rows&) = delete;
    Counted_Rows& operator=(const Counted_Rows&) = delete;
    void Row(int32_t i) {
        row_ = i;
        ran_on_from_ = 0;
    }
    // A read of the innermost block's current row that took its first item
    // from line FIRST and ran on to the line read last: a row too many
    // asked for takes the lines after the rows to complete it.
    static void Read_Ran_On(int first);
    // The lines that end an error block (its solution last) for a read that
    // broke at input line `line` (0: at the end of the file) holding `text`;
    // none when no block is open or the line is no keyword line. When the
    // block's count comes right after the rows of another whose last row was
    // completed from lines after its own, that count, which may ask for a
    // row too many, is named first in the Solution.
    static std::vector<std::string> Broken_Count_Lines(int line, const std::string& text);
    // For a line refused at input line `line`: every count whose rows, all
    // read, end on the line before (or from line first_end on, where the
    // lines after the rows are known), as problem lines without their margin
    // and a solution; empty when no count's rows end there, or when the line
    // does not begin with a number as every row does.
    struct Passed_Note {
        std::vector<std::string> problem;
        std::string solution;
        // The problem lines behind the margin of a block, then its Solution
        // line: the note's, else "Correct the input data file.".
        std::vector<std::string> Block_Lines() const;
    };
    static Passed_Note Count_Passed(int line, int first_end = 0);
    // For a read that begins on input line `line`: the count whose rows,
    // all read, end on the line before, their last row completed from lines
    // after its own (a row too many asked for), as problem lines with their
    // margin that name that count, the row and the lines that completed it;
    // count_line 0 when there is none.
    struct Ran_On_Note {
        std::vector<std::string> problem;
        int count_line = 0;
    };
    static Ran_On_Note Ran_On_Before(int line);

private:
    std::string section_, what_;
    int32_t count_ = 0;
    int line_ = 0;
    int32_t row_ = 0;
    int ran_on_from_ = 0;  // the first line of a read of the current row that ran on
    Counted_Rows* outer_ = nullptr;
};

// The lines of a section read one value to a line (the control data of the
// stiffness, pushover and buckling analyses), while they are read. A section
// one line short reads each value after the line left out from the line
// below it: the last is looked for on the next keyword line, or a value
// fails the check of the field it was taken for. An error raised while one
// is open, when the section as given (its lines up to the next keyword line
// or the end of the file, blank lines aside) holds fewer lines than it takes
// with the values read, says that a line is missing, where the section
// ended, and from which line each value was read.
//
//   Section_Lines lines("PILE PUSHOVER ANALYSIS DATA", 5);  // after the keyword line
//   lines.Next("pile-head fixity code"); Read_Int_Line(...);
class Section_Lines {
public:
    Section_Lines(std::string section, int takes);
    ~Section_Lines();
    Section_Lines(const Section_Lines&) = delete;
    Section_Lines& operator=(const Section_Lines&) = delete;
    const std::string& Section() const { return section_; }
    // The value that the next line holds, noted before it is read.
    void Next(std::string value);
    // The number of lines the section takes, as the values read tell.
    void Takes(int n) { takes_ = n; }
    // For an error on input line `line` (0: at the end of the file) holding
    // `text`, while one is open and the section is short: problem lines with
    // their margin, then a Solution; empty otherwise.
    static std::vector<std::string> Short_Section_Lines(int line, const std::string& text);

private:
    struct Value {
        std::string name;
        int line = 0;  // the line it was read from, 0 while it is read
    };
    std::string section_;
    int takes_ = 0;
    int keyword_line_ = 0;
    std::vector<Value> values_;
    Section_Lines* outer_ = nullptr;
};

// One list-directed read: it starts at the next unread line and takes items
// from it, continuing on the following lines when the line has too few;
// whatever follows the last item on its last line is ignored. Values are
// separated by blanks or a comma; an empty value between two commas and the
// items after a slash leave their variables unchanged. A number joined to the
// next by a comma ("12,7") on a line that holds more items than the read
// takes is a number with a decimal comma: Ok() refuses it (input error 91),
// since read as two items every later value would shift.
//
//   List_Read r("LOADING");
//   r.Int(n).Real(v1).Real(v2);
//   if (!r.Ok()) return;
class List_Read {
public:
    explicit List_Read(std::string section);
    List_Read& Int(int32_t& v);
    List_Read& Real(double& v);
    List_Read& Word(std::string& w);
    // Ends the read: false when it failed, its error already raised.
    bool Ok();
    // The line of the file that held the read's first item, 0 before one:
    // a read that runs on over more lines ends elsewhere.
    int First_Line() const { return first_line_; }

private:
    enum class Token_Kind { Value, Null, End };
    Token_Kind Next_Token(std::string& token);
    template <class T>
    List_Read& Number(T& v, bool (*parse)(const std::string&, T&), const char* expected);
    std::string section_;
    std::string line_;
    std::size_t pos_ = 0;
    bool have_line_ = false;
    bool ended_ = false;  // a slash ended the read
    bool ok_ = true;
    bool finished_ = false;
    std::size_t token_end_ = 0;
    int first_line_ = 0;
    std::string comma_joined_;  // the first "digits,digits" read on the current line
};

// A line that holds one value: a list-directed read of a single item.
bool Read_Int_Line(const std::string& section, int32_t& v);
bool Read_Real_Line(const std::string& section, double& v);

// Input error 40 on a value outside its range (ok false): names the field,
// its owner, the value as shown and the line, then says what is allowed.
bool Check_Value(bool ok, const std::string& field, const std::string& owner, const std::string& shown, int line,
                 const std::string& allowed);

// A depth of a load along the pile: not above the pile head (input error 40).
bool Check_Depth_Below_Head(double x, const std::string& owner, int line);

// Entry `index` (1-based) of a list given from the pile head down (the points
// of a distributed load, the rows of a table) against the entries before it:
// not above the one before, nor a third at one depth, since two make a step
// and a third would leave the value there undefined (input error 40).
// depth(j) is the depth of entry j as compared; `shown` is this entry's depth
// as the file gives it. Depths held in other units than read are compared as
// held: the entry before is shown as its depth divided by shown_per_unit.
bool Check_Depth_Order(int index, const std::function<double(int)>& depth, const std::string& entry,
                       const std::string& owner, const std::string& shown, int line, double shown_per_unit = 1.0);

// Entry `index` (1-based) of a curve interpolated along `field` (the moments
// of a bending curve, the deflections of a p-y curve) against the entry
// before it: strictly above it (input error 40), since an entry at or below
// the one before would have the curve turn back, or stand still, where it is
// looked up. value(j) is the value of entry j; the message names the field of
// `owner`, this entry's value and its line, and the value before; `why`, when
// given, is a line of its own after that.
bool Check_Rising(int index, const std::function<double(int)>& value, const std::string& field,
                  const std::string& owner, int line, const std::string& why = {});

// Parses a whole list-directed integer or real; false when the text is not one.
bool Parse_Int(const std::string& s, int32_t& v);
bool Parse_Real(const std::string& s, double& v);

}  // namespace torvi
