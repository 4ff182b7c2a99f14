#pragma once
// The line that ends the OPTIONS lines passed over with warning 320 in the
// report and the message file when there are more of them than are listed:
// the engine writes it from here and the host reads the count back from
// here. Header-only, as run_sentences.hpp.
#include <cstdint>
#include <string>

namespace torvi::run_sentences {

// The most OPTIONS lines passed over that a run keeps and quotes one by one;
// the rest are counted. A file of millions of unknown lines would otherwise
// be held whole and quoted in blocks ten times its size.
inline constexpr int Most_Listed_Passed_Over_Lines = 200;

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
