#pragma once
// The sentences of the report and the message file by which the host finds,
// in the files of a run that has ended, the block of the error that ended it,
// the summary of warning messages and the OPTIONS lines passed over. The engine
// writes them from here and the host looks for them from here, so a sentence
// reworded in one cannot leave the other looking for the old words.
// Header-only: the host links none of the engine's code. The report and the
// message file drop the blanks at the end of a line, so a sentence that ends
// its line is kept without them, as the host reads it.

#include <cstdint>
#include <string>

namespace torvi::run_sentences {

// Opens the line that closes a run ended by an error, in both files
// ("The analysis ended due to runtime error No. 48.").
inline constexpr const char* Ended_Due_To = "The analysis ended due to ";

// Opens the report's line under the block of an input error, with its id.
inline constexpr const char* Ended_Prematurely = "Torvi ended prematurely due to input error number ";

// Closes the input echo in the message file; some errors' blocks precede it.
inline constexpr const char* Input_Echo_Completed = "Output of input data completed";

// The run's last words in the message file (with warnings) and in both files
// (without an error).
inline constexpr const char* Ended_With_Warnings = "This analysis ended with one or more warning messages.";
inline constexpr const char* Ended_Normally = "This analysis ended normally";

// Open the two lines of run times that end the message file.
inline constexpr const char* Runtime_Of_Sections = "Runtime for moment-curvature computations = ";
inline constexpr const char* Runtime_Of_Run = "Runtime for entire analysis by Torvi      = ";

// The report's summary of warning messages: its title and the line that
// opens each warning number's entry with its count.
inline constexpr const char* Warning_Summary_Title = "Summary of Warning Messages";
inline constexpr const char* Warning_Count_Lead = "The following warning was reported ";
// Opens the line under the count of a warning that an input value raised,
// naming what first raised it.
inline constexpr const char* Warning_First_Raised_Lead = "First raised by ";

// The two lines of the warning on an OPTIONS line passed over, before the
// quoted line.
inline constexpr const char* Option_Passed_Over[] = {
    "This line of the section OPTIONS is no option that this program knows and",
    "was passed over: its option is not set.",
};

// The first line of the message file of a run that read its input, and the
// first record of a plot file; a file of either kind that starts otherwise,
// and a report that starts with no banner, error or warning, is no file that
// this program wrote (output_names.hpp).
inline constexpr const char* Input_Begun = "Input of data begun";
inline constexpr const char* Plot_Line_1 = "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F";
// Opens the heading of every error and warning block, after its blanks.
inline constexpr const char* Block_Heading_Lead = "****";

// The line that ends the OPTIONS lines passed over with warning 320 when
// there are more of them than are listed; the host reads the count back.
// The most OPTIONS lines passed over that a run keeps and quotes one by one;
// the rest are counted. A file of millions of unknown lines would otherwise
// be held whole and quoted in blocks ten times its size.
inline constexpr int Most_Listed_Passed_Over_Lines = 50;

// "... and 4194104 more lines of OPTIONS were passed over as no option;":
// the lead, the count, then the tail for one line or for several.
inline constexpr const char* Unlisted_Passed_Over_Lead = "... and ";
inline constexpr const char* Unlisted_Passed_Over_One = " more line of OPTIONS was passed over as no option;";
inline constexpr const char* Unlisted_Passed_Over_More = " more lines of OPTIONS were passed over as no option;";
inline constexpr const char* Unlisted_Passed_Over_Close = "they are not listed.";

inline std::string Unlisted_Passed_Over_Line(int64_t count) {
    return Unlisted_Passed_Over_Lead + std::to_string(count) +
           (count == 1 ? Unlisted_Passed_Over_One : Unlisted_Passed_Over_More);
}

}  // namespace torvi::run_sentences
