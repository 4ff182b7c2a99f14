#include "input/value_ranges.hpp"

#include <charconv>
#include <cmath>

#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"

namespace torvi {

std::string Range_Text(const Value_Range& r) {
    const bool si = SI_Units();
    const double low = si ? r.si_low : r.us_low;
    const std::string unit = si ? r.si_unit : r.us_unit;
    const std::string high = Shown_Number(si ? r.si_high : r.us_high) + (unit.empty() ? "" : " " + unit);
    if (std::isinf(low)) return "at or below " + high;
    return std::string(r.zero_too ? "0 or " : "") + "between " + Shown_Number(low) + " and " + high;
}

namespace {

// A value refused as just beyond a limit shown with as many figures as it
// needs to lie beyond it: six figures would round 7.0000001E+09 onto 7E+09.
std::string Shown_Outside(double v, double low, double high) {
    for (int figures = 6; figures < 17; ++figures) {
        const std::string shown = Shown_Number(v, figures);
        double back = 0.0;
        std::from_chars(shown.data(), shown.data() + shown.size(), back);
        if (back < low || back > high) return shown;
    }
    return Shown_Number_Exact(v);
}

}  // namespace

bool Check_Range(double v, const Value_Range& r, const std::string& field, const std::string& owner, int line) {
    const bool si = SI_Units();
    const double low = si ? r.si_low : r.us_low, high = si ? r.si_high : r.us_high;
    if ((v >= low && v <= high) || (r.zero_too && v == 0.0)) return true;
    const std::string range = Range_Text(r);  // a unit such as "sq. in." ends the sentence itself
    return Check_Value(false, field, owner, Shown_Outside(v, low, high), line,
                       std::string(r.zero_too ? "It must be " : "It must lie ") + range +
                           (range.back() == '.' ? "" : "."));
}

}  // namespace torvi
