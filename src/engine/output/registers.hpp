#pragma once
// The run error code and the warning register. An error is recorded once and
// unwinds the run through every caller's test of Error_Raised(); a warning is
// only counted and summarised at the end of the report.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/output/run_units.hpp"
#include "engine/output/scope_guard.hpp"

namespace torvi {

constexpr int32_t Input_Error_Base = 100;
constexpr int32_t Runtime_Error_Base = 200;
constexpr int32_t Internal_Error_Code = 999;

// Input errors of this engine's own, beyond those of the input sections;
// raised by the reader and by the analyses that check their control data.
constexpr int Input_Error_Missing_Option = 76;   // a required option line is absent
constexpr int Input_Error_End_Of_File = 90;      // the file ends inside a section or before END
constexpr int Input_Error_Bad_Number = 91;       // text where a number is read
constexpr int Input_Error_Count_Out_Of_Range = 92;  // a count beyond its record's capacity
constexpr int Input_Error_Missing_Tag = 93;      // first item is not the file tag
constexpr int Input_Error_Bad_Value = 40;        // a value the analysis cannot work with
constexpr int Input_Error_Layer_Depths = 41;     // soil layers out of order, overlapping, apart, thin or below the tip
constexpr int Input_Error_Missing_Section = 42;  // a section the analysis needs is absent
constexpr int Input_Error_Line_Ends = 43;        // line ends of a carriage return alone
constexpr int Input_Error_Line_Too_Long = 44;    // text past the 256 characters of a line read whole
constexpr int Input_Error_Too_Large = 45;        // an input data file larger than any the counts allow
constexpr int Input_Error_Cycles = 28;           // a number of cycles of loading outside 2..5000
constexpr int Input_Error_Micropile = 26;        // a micropile section, which has no cross-section

std::string Input_Error_Id(int n);    // "INP00025"
std::string Runtime_Error_Id(int n);  // "RUN00011"

// A value as an error message shows it: six significant digits, never cast
// to a narrower type, with the point whatever the process locale.
std::string Shown_Number(double x);
// The same with every digit needed to give x back exactly (shortest form).
std::string Shown_Number_Exact(double x);
// The same with the given significant figures, the shortest form for 0.
std::string Shown_Number(double x, int figures);
// " (line N)" after what an error message names; nothing for no line (0).
std::string Line_Note(int line);

// The error catalogue: every error block of the run goes through here. The
// standard block is two empty lines, the heading ("**** Input Data Error No.
// n ****" or "**** Runtime Error No. n ****"), an empty line and the details,
// written to
// the report and the runtime message file; then the error is recorded.
// The raisers are cold: the code that builds an error's lines is placed with
// them, apart from the code a run executes, so a run that raises no error
// maps fewer pages of the engine (some 200 KiB of peak memory less).
[[gnu::cold]] void Raise_Input_Error(int n, const std::vector<std::string>& details);
[[gnu::cold]] void Raise_Runtime_Error(int n, const std::vector<std::string>& details);

// The blocks whose form differs from the standard one. An internal error
// records Internal_Error_Code; its n is not used.
enum class Error_Kind { Input, Runtime, Internal };
enum class Error_Units { Both, Report, Messages };
struct Error_Block {
    Error_Kind kind = Error_Kind::Input;
    int n = 0;
    std::vector<std::string> details = {};
    int blank_lines_before = 2;
    Error_Units units = Error_Units::Both;
    std::string heading = {};                       // empty: the standard heading
    bool blank_after_heading = true;
    std::vector<std::string> message_details = {};  // the message file's lines, where they differ
    bool bare_message_heading = false;              // the message file's heading without empty lines around it
};
[[gnu::cold]] void Raise_Error(const Error_Block& block);

// A limit passed that the checks before it should have caught: the run ends
// with Internal_Error_Code and no block.
[[gnu::cold]] void Raise_Internal_Error();

// The output units' failures (their hooks, Connect_Output_Units): the first
// failed write or flush of a run file raises the write error, whose block
// reaches the files that still work; a file that fails only when closed
// records it.
[[gnu::cold]] void Raise_Output_Write_Error(Unit u, const std::string& path);
void Record_Output_Close_Error();

// Records an error whose block is written elsewhere (or nowhere): writes the
// premature-end line for input errors (and the size block of input error 25)
// to the report, then stores the code. Only the catalogue and the entry
// point's own stops call it.
void Record_Run_Error(const std::string& id, int32_t code);
inline void Record_Input_Error(int n) { Record_Run_Error(Input_Error_Id(n), Input_Error_Base + n); }
inline void Record_Runtime_Error(int n) { Record_Run_Error(Runtime_Error_Id(n), Runtime_Error_Base + n); }
bool Error_Raised();

// n is the warning number negated, as callers pass it (-302 for warning 302).
void Register_Warning(int32_t n);
// The same for a warning that an input value raises: the first occurrence
// counted keeps SOURCE, what raised it, for the summary to name.
void Register_Warning(int32_t n, const std::string& source);
// Whether warning n (negated or not) has not been counted yet.
bool Warning_Not_Yet_Counted(int32_t n);
// Register_Warning(n, source()), SOURCE (a callable that gives the text) asked
// only for a first occurrence: a warning of a soil value is raised at every
// node of every pass, and the text is wanted once.
template <class Source>
void Register_Value_Warning(int32_t n, Source&& source) {
    if (Warning_Not_Yet_Counted(n))
        Register_Warning(n, source());
    else
        Register_Warning(n);
}
// What first raised warning number n; empty when it was not kept.
std::string First_Warning_Source(int32_t n);

// While one lives, Register_Warning counts nothing: the p-y sweeps that
// probe deflections between the passes of a case repeat what the passes
// themselves register.
using Warnings_Muted = Scope_Guard<struct Warnings_Muted_Tag>;
// Distinct warning numbers counted so far, and the lowest of them.
int Distinct_Warning_Numbers();
int First_Warning_Number();

// A message block's lines, each written to the given unit.
void Write_Block(Unit u, std::initializer_list<std::string> lines);

}  // namespace torvi
