/*
 * Builds the closing note of a series that ended early: the numbered overload turns its counts
 * into two sentences and hands them to the plain overload, which writes the lines.
 */
#include "report/results/series_stop.hpp"

#include "engine/output/report_primitives.hpp"

namespace torvi {

void Write_Series_Stop_Note(const std::string& stopped, const std::string& rest, const std::string& reason) {
    Write_Blank_Line();
    Write_Text_Line(stopped);
    Write_Text_Line(rest);
    Write_Text_Line("Reason: " + reason + ".");
    Write_Blank_Line();
}

void Write_Series_Stop_Note(const std::string& series, const std::string& item, int32_t stopped, int32_t last,
                            const std::string& reason) {
    const std::string at = std::to_string(stopped);
    // The stopped item itself counts as not computed, so the range starts at it. At item 20 of 20
    // only one is left, hence the singular.
    const std::string rest = stopped < last ? item + "s " + at + " to " + std::to_string(last) + " were not computed."
                                            : item + " " + at + " was not computed.";
    Write_Series_Stop_Note(series + " stopped at " + item + " " + at + " of " + std::to_string(last) + ":", rest,
                           reason);
}

}  // namespace torvi
