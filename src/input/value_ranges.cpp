#include "input/value_ranges.hpp"

#include <cmath>

#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"

namespace torvi {

std::string Range_Text(const Value_Range& r) {
    const bool si = SI_Units();
    const double low = si ? r.si_low : r.us_low;
    if (std::isinf(low))
        return "at or below " + Shown_Number(si ? r.si_high : r.us_high) + " " + (si ? r.si_unit : r.us_unit);
    return "between " + Shown_Number(si ? r.si_low : r.us_low) + " and " + Shown_Number(si ? r.si_high : r.us_high) +
           " " + (si ? r.si_unit : r.us_unit);
}

bool Check_Range(double v, const Value_Range& r, const std::string& field, const std::string& owner, int line) {
    const bool si = SI_Units();
    if (v >= (si ? r.si_low : r.us_low) && v <= (si ? r.si_high : r.us_high)) return true;
    const std::string range = Range_Text(r);  // a unit such as "sq. in." ends the sentence itself
    return Check_Value(false, field, owner, Shown_Number(v), line,
                       "It must lie " + range + (range.back() == '.' ? "" : "."));
}

}  // namespace torvi
