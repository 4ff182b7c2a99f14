#pragma once
// The note below the table of a series of steps (pushover steps, pile-head
// stiffness cases, trial lengths) that stopped short: where it stopped, what
// was not computed, and why.
#include <cstdint>
#include <string>

namespace torvi {

// A blank line, `stopped` ("The pushover analysis stopped at step 6 of 20:"),
// `rest` ("steps 6 to 20 were not computed."), "Reason: " and `reason` with a
// full stop, and a blank line.
void Write_Series_Stop_Note(const std::string& stopped, const std::string& rest, const std::string& reason);

// The note of a series of `last` numbered items (`item`: "step", "case")
// that item `stopped` ended: "<series> stopped at step 6 of 20:", then
// "steps 6 to 20 were not computed." (or "step 20 was not computed.").
void Write_Series_Stop_Note(const std::string& series, const std::string& item, int32_t stopped, int32_t last,
                            const std::string& reason);

}  // namespace torvi
