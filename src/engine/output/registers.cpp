/*
 * Writes error blocks to the report and the message file, keeps the run's error code, and counts
 * warnings in a register shared by the whole run. The raisers fill an Error_Block for Raise_Error,
 * which writes the lines first and then stores the code through Record_Run_Error. Error_Raised
 * therefore stays false while a block is being written. Warnings write nothing here: they update
 * tallies by number, and the first source of a number is kept beside them.
 */
#include "engine/output/registers.hpp"

#include <charconv>
#include <cstdlib>

#include "engine/model/run_records.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/run_sentences.hpp"

namespace torvi {

std::string Shown_Number(double x, int figures) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308.
    char text[40];
    const auto r = figures > 0 ? std::to_chars(text, text + sizeof text, x, std::chars_format::general, figures)
                               : std::to_chars(text, text + sizeof text, x, std::chars_format::general);
    std::string shown(text, r.ptr);
    // With six figures 1234567 comes out as 1.23457e+06 and is shown as 1.23457E+06.
    for (char& c : shown)
        if (c == 'e') c = 'E';
    return shown;
}

std::string Shown_Number(double x) { return Shown_Number(x, 6); }

std::string Shown_Number_Exact(double x) { return Shown_Number(x, 0); }

std::string Line_Note(int line) { return line > 0 ? " (line " + std::to_string(line) + ")" : std::string(); }

std::string Input_Error_Id(int n) { return "INP" + Format_I(n, 5, 5); }
std::string Runtime_Error_Id(int n) { return "RUN" + Format_I(n, 5, 5); }

namespace {
constexpr int Input_Error_Empty_File = 25;

}  // namespace

// The first failed file of a run raises the error, unless the run has already
// ended with an error of its own. Writing the block can find another file
// failing: that one is only marked.
void Raise_Output_Write_Error(Unit u, const std::string& path) {
    // Error_Raised cannot stop a second entry while the block is being written, as the code is
    // stored only afterwards; this flag does.
    static bool raising = false;
    if (raising || Error_Raised()) return;
    raising = true;
    Raise_Runtime_Error(Runtime_Error_Output_Write,
                        {"Problem:  Writing the " + std::string(Run_File_Kind(u)) + " " + path + " failed.",
                         "          The disk may be full or the file may not accept more data.",
                         "Solution: Make room on the disk or name another file, then run the analysis again."});
    raising = false;
}

// A file that fails only when closed leaves no file open for the block.
void Record_Output_Close_Error() {
    if (!Error_Raised()) Record_Runtime_Error(Runtime_Error_Output_Write);
}

void Record_Run_Error(const std::string& id, int32_t code) {
    // Only codes 1 to 199 get the premature-end line. Input error 25 has code 125 and gets the
    // size block as well; runtime codes from 200 and the internal 999 go straight to the store.
    if (code > 0 && code < Runtime_Error_Base) {
        Write_Empty_Lines(Unit::Report, 2);
        Write_Line(Unit::Report, run_sentences::Ended_Prematurely + id);
    }
    if (code == Input_Error_Base + Input_Error_Empty_File) {
        Write_Block(Unit::Report, {"", "**** Input Data Error No. 25 ****", "",
                                   "Length of input file is 0 bytes. No analysis can be performed."});
    }
    Run_Status.i_Error_Code = code;
}

// The message file is written before the report, and the code is recorded last. For an input error
// the premature-end line thus follows the block in the report.
void Raise_Error(const Error_Block& b) {
    const bool input = b.kind == Error_Kind::Input;
    const std::string heading = !b.heading.empty() ? b.heading
                                : input            ? "**** Input Data Error No. " + std::to_string(b.n) + " ****"
                                                   : "**** Runtime Error No. " + std::to_string(b.n) + " ****";
    // A bare heading drops the empty lines on both sides of it; the report is never written bare.
    auto write = [&](Unit u, const std::vector<std::string>& details, bool bare) {
        Write_Empty_Lines(u, bare ? 0 : b.blank_lines_before);
        Write_Line(u, heading);
        if (b.blank_after_heading && !bare) Write_Line(u, "");
        for (const auto& l : details) Write_Line(u, l);
    };
    // Without lines of its own the message file gets the report's details.
    if (b.units != Error_Units::Report)
        write(Unit::Messages, b.message_details.empty() ? b.details : b.message_details, b.bare_message_heading);
    if (b.units != Error_Units::Messages) write(Unit::Report, b.details, false);
    switch (b.kind) {
        case Error_Kind::Input: Record_Input_Error(b.n); break;
        case Error_Kind::Runtime: Record_Runtime_Error(b.n); break;
        case Error_Kind::Internal: Raise_Internal_Error(); break;
    }
}

void Raise_Internal_Error() { Record_Run_Error(Runtime_Error_Id(Internal_Error_Code), Internal_Error_Code); }

void Raise_Input_Error(int n, const std::vector<std::string>& details) {
    Raise_Error({.kind = Error_Kind::Input, .n = n, .details = details});
}

void Raise_Runtime_Error(int n, const std::vector<std::string>& details) {
    Raise_Error({.kind = Error_Kind::Runtime, .n = n, .details = details});
}

bool Error_Raised() { return Run_Status.i_Error_Code > 0; }

// The tallies are indexed by the number without its sign, while the list keeps n as passed. A
// muted call or a number outside 1..MaxWarningNumber changes nothing.
void Register_Warning(int32_t n) {
    if (Warnings_Muted::Active()) return;
    const int w = std::abs(n);
    auto& reg = Warning_Register;
    if (w < 1 || w > MaxWarningNumber) return;  // no such warning number
    // A full tally stops growing, which also bounds the index into the list.
    if (reg.i_Warning_Occurrences(w) >= MaxWarningOccurrences) {
        reg.i_Warning_Count = reg.i_Warning_Occurrences(w);
        return;
    }
    // A lowest number of 0 means none yet. Warning 320 followed by 302 gives two distinct numbers
    // and a lowest of 302.
    if (reg.i_Warning_Occurrences(w) == 0) {
        reg.i_Distinct_Warning_Numbers += 1;
        if (reg.i_Lowest_Warning_Number == 0 || w < reg.i_Lowest_Warning_Number) reg.i_Lowest_Warning_Number = w;
    }
    reg.i_Warning_Occurrences(w) += 1;
    reg.i_Warning_Count = reg.i_Warning_Occurrences(w);
    reg.i_Warning_List(reg.i_Warning_Occurrences(w)) = n;
}

void Register_Warning(int32_t n, const std::string& source) {
    const int w = std::abs(n);
    // Taken before the call below, which raises the tally; the range is tested first so that the
    // register is not indexed outside its bounds.
    const bool first = w >= 1 && w <= MaxWarningNumber && Warning_Register.i_Warning_Occurrences(w) == 0;
    Register_Warning(n);
    // The tally is still 0 when warnings are muted, and then no source is kept; a later counted
    // occurrence supplies it.
    if (first && Warning_Register.i_Warning_Occurrences(w) > 0)
        Warning_Sources.First_Sources.emplace_back(w, source);
}

// False for a number out of range too, so Register_Value_Warning does not build a source text for
// it. Muting is not looked at here.
bool Warning_Not_Yet_Counted(int32_t n) {
    const int w = std::abs(n);
    return w >= 1 && w <= MaxWarningNumber && Warning_Register.i_Warning_Occurrences(w) == 0;
}

std::string First_Warning_Source(int32_t n) {
    // Sources are stored under the positive number, so n is given as 302, not -302.
    for (const auto& [w, source] : Warning_Sources.First_Sources)
        if (w == n) return source;
    return {};
}

int Distinct_Warning_Numbers() { return Warning_Register.i_Distinct_Warning_Numbers; }

int First_Warning_Number() { return Warning_Register.i_Lowest_Warning_Number; }

void Write_Block(Unit u, std::initializer_list<std::string> lines) {
    for (const auto& l : lines) Write_Line(u, l);
}

}  // namespace torvi
