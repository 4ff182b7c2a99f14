/*
 * Matches the fields noted in Unprintable_Result against each line it is given, keeps the first
 * line that shows one, and turns that line into a runtime error when asked. The three functions
 * share this one record: a match sets its found flag, a restart of the kept line's file clears it,
 * and without it no error is raised.
 */
#include "engine/output/unprintable_results.hpp"

#include <vector>

#include "engine/model/run_records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// Whether the line holds the field: asterisks only as a run of their own
// length, so that a field never written is not found in a wider one.
bool Shows(const std::string& line, const std::string& field) {
    // The search resumes one character after a rejected match. With field *** and line "12 *****"
    // the matches at 3, 4 and 5 each touch a further asterisk, so the result is false; a field
    // that starts with another character counts wherever it stands.
    for (std::size_t at = line.find(field); at != std::string::npos; at = line.find(field, at + 1)) {
        const std::size_t end = at + field.size();
        const bool stars = field.front() == '*';
        if (!stars || ((at == 0 || line[at - 1] != '*') && (end == line.size() || line[end] != '*'))) return true;
    }
    return false;
}

}  // namespace

void Find_Unprintable_Field(const std::string& file, int line_number, const std::string& line) {
    auto& r = Unprintable_Result;
    auto& pending = r.pending_fields;
    // k stays put after an erase, since the next field has moved into its place.
    for (std::size_t k = 0; k < pending.size();) {
        if (!Shows(line, pending[k])) {
            ++k;
            continue;
        }
        // While found is set, a later match only takes its field off the pending list.
        if (!r.found) {
            r.found = true;
            r.file = file;
            r.line = line_number;
            r.text = line;
            r.field = pending[k];
        }
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void Forget_Unprintable_Line(const std::string& file) {
    auto& r = Unprintable_Result;
    if (r.found && r.file == file) r.found = false;
}

void Raise_Unprintable_Result_Error() {
    const auto& r = Unprintable_Result;
    if (!r.found || Error_Raised()) return;
    const char* what = r.field.find('*') != std::string::npos ? "too wide for its field (asterisks)"
                       : r.field.find("Inf") != std::string::npos ? "infinite"
                                                                  : "not a number";
    const std::size_t first = r.text.find_first_not_of(' ');
    // A line of blanks alone gives npos, on which substr would throw.
    const std::string line = first == std::string::npos ? std::string() : r.text.substr(first);
    Raise_Runtime_Error(Runtime_Error_Unprintable_Result,
                        {"Problem:  A result of this analysis cannot be printed. The value in line " +
                             std::to_string(r.line),
                         "          of " + r.file + " is " + what + ":",
                         "          " + line,
                         "          A value of the input lies so far beyond what the analysis can work with",
                         "          that a result computed from it is no number its field can hold.",
                         "Solution: Check the input values this result depends on against the ranges of the",
                         "          input reference, and correct the input data file."});
}

}  // namespace torvi
