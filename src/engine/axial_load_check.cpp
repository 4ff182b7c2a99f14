#include "engine/axial_load_check.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/constants.hpp"
#include "engine/model/input_line_marks.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "section/axial_capacity.hpp"
#include "section/moment_curvature.hpp"

namespace torvi {

namespace {

// Joins the words of a name that a line should not split ("load case 2").
constexpr char Tie = '\x01';
std::string Tied(std::string text) {
    std::replace(text.begin(), text.end(), ' ', Tie);
    return text;
}

// The problem sentence cut into lines of at most 80 columns behind the
// margins of a block.
std::vector<std::string> Problem_Lines(const std::string& sentence) {
    constexpr std::size_t Width = 80;
    const std::string first = "Problem:  ", margin(first.size(), ' ');
    std::vector<std::string> lines;
    std::string line = first;
    std::size_t p = 0;
    while (p < sentence.size()) {
        const std::size_t e = std::min(sentence.find(' ', p), sentence.size());
        const std::string word = sentence.substr(p, e - p);
        const bool fresh = line.size() == margin.size();
        if (!fresh && line.size() + 1 + word.size() > Width) {
            lines.push_back(line);
            line = margin;
        }
        line += (line.size() == margin.size() ? "" : " ") + word;
        p = e + 1;
    }
    lines.push_back(line);
    for (auto& l : lines) std::replace(l.begin(), l.end(), Tie, ' ');
    return lines;
}

// The load and the capacity in fields of 15 with three decimals, or more
// where three would show a load beyond the capacity equal to it; a field
// widens rather than fill with asterisks.
std::pair<std::string, std::string> Shown_Pair(double load, double capacity) {
    int d = 3;
    auto shown = [&d](double x) { return Line_For(Unit::Report).FW(x, 15, d).Str(); };
    while (d < 12 && shown(load) == shown(capacity)) ++d;
    return {shown(load), shown(capacity)};
}

struct Thrust_Source {
    std::string owner;  // "load case 2 in the section LOADING (line 40)"
    bool lrfd = false;
    double shown_load = 0.0;    // lbs or kN, as given
    double compared_load = 0.0;  // kips or kN, as the section analysis holds it
};

struct Judged_Section {
    int s = 0;
    Axial_Capacities capacity;
};

std::string Force_Unit() { return US_Units() ? "lbs" : "kN"; }
double Per_Section_Force() { return US_Units() ? Lb_Per_Kip : 1.0; }

void Raise_Thrust_Error(const Thrust_Source& src, const Judged_Section& j, bool compression) {
    // A section without steel has a tensile capacity of -0: shown as 0.
    const double capacity = (compression ? j.capacity.compression : j.capacity.tension) + 0.0;
    const std::string unit = " " + Force_Unit();
    const auto [load, cap] = Shown_Pair(src.shown_load, capacity * Per_Section_Force());
    const std::string section = Tied("pile section " + std::to_string(j.s));
    int32_t n = 0;
    std::string sentence, load_label, capacity_label;
    if (src.lrfd) {
        n = compression ? LRFD_Thrust_Beyond_Compression_Error : LRFD_Thrust_Beyond_Tension_Error;
        sentence = "The factored axial thrust load of " + src.owner + " exceeds the nominal axial " +
                   (compression ? "compression" : "tension") + " capacity of " + section + ".";
        load_label = compression ? "          Factored axial thrust loading      = "
                                 : "          Factored axial thrust load     = ";
        capacity_label = compression ? "          Nominal axial compression capacity = "
                                     : "          Nominal axial tensile capacity = ";
    } else {
        n = compression ? Thrust_Beyond_Compression_Error : Thrust_Beyond_Tension_Error;
        sentence = "The axial thrust load of " + src.owner + " exceeds the axial structural capacity of " +
                   section + " in " + (compression ? "compression" : "tension") + ".";
        load_label = compression ? "          Axial thrust load                  = "
                                 : "          Axial thrust load              = ";
        capacity_label = compression ? "          Nominal axial compressive capacity = "
                                     : "          Nominal axial tensile capacity = ";
    }
    std::vector<std::string> details = Problem_Lines(sentence);
    details.push_back(load_label + load + unit);
    details.push_back(capacity_label + cap + unit);
    for (const char* l : {"", "Solution: Correct the axial load, or change the properties of the section to",
                          "          increase the axial structural capacity.", ""})
        details.emplace_back(l);
    Raise_Runtime_Error(n, details);
}

// A thrust beyond the capacities of a section, compared as the section
// analysis compares its thrust rows: strictly, in kips or kN.
bool Within(const Thrust_Source& src, const std::vector<Judged_Section>& sections) {
    for (const auto& j : sections) {
        if (src.compared_load > j.capacity.compression) {
            Raise_Thrust_Error(src, j, true);
            return false;
        }
        if (src.compared_load < j.capacity.tension) {
            Raise_Thrust_Error(src, j, false);
            return false;
        }
    }
    return true;
}

// Where the axial load of load case k was given: the later of its LOADING
// line and the line of AXIAL THRUST LOADS whose load, sorted, took its place.
std::string Load_Case_Owner(int k) {
    const auto& marks = Line_Marks();
    const int loading = marks.load_case[static_cast<std::size_t>(k)];
    const int thrust = marks.thrust_load[static_cast<std::size_t>(k)];
    if (thrust > loading)
        return Tied("load case " + std::to_string(k)) + ", given in the section AXIAL THRUST LOADS" +
               Tied(Line_Note(thrust)) + ",";
    return Tied("load case " + std::to_string(k)) + " in the section LOADING" + Tied(Line_Note(loading));
}

bool Load_Cases_Within(const std::vector<Judged_Section>& sections) {
    const auto& h = Pile_Head_Loading;
    const bool pounds = US_Units();
    for (int k = 1; k <= std::min(h.NumLoadCases, MaxLoadCases); ++k) {
        const double p = h.AxialLoad(k);
        Thrust_Source src;
        src.owner = Load_Case_Owner(k);
        src.shown_load = p;
        // The thrust of the case's row in the moment-curvature tables.
        src.compared_load = p == 0.0 ? 0.0 : pounds ? p / Lb_Per_Kip : p;
        if (!Within(src, sections)) return false;
    }
    return true;
}

bool Combinations_Within(const std::vector<Judged_Section>& sections) {
    const auto& d = LRFD_Data;
    for (int32_t j = 1; j <= std::clamp(d.Num_LRFD_Combinations, 0, MaxLRFDCombinations); ++j) {
        const int32_t row = d.i_LRFD_Thrust_Index(j);
        if (row < 1 || row > MaxAxialThrusts) continue;
        Thrust_Source src;
        src.lrfd = true;
        src.owner = "LRFD load " + Tied("combination " + std::to_string(j)) +
                    " in the section LRFD FACTORS AND CASES" +
                    Tied(Line_Note(Line_Marks().lrfd_combination[static_cast<std::size_t>(j)]));
        src.shown_load = d.LRFD_Factored_Axial(j);
        // The thrust level the combination was merged into, in kips or kN.
        src.compared_load = d.LRFD_Thrust_List(row);
        if (!Within(src, sections)) return false;
    }
    return true;
}

// The pushover carries its own axial load; the ends of the range are
// allowed, as they are for a load case.
bool Pushover_Load_Within(const std::vector<Judged_Section>& sections) {
    if (!Is_True(Run_Options.ib_ComputePushover)) return true;
    const double p = Pushover_Control.PushoverAxialLoad;
    for (const auto& j : sections) {
        const double c = j.capacity.compression * Per_Section_Force();
        const double t = j.capacity.tension * Per_Section_Force() + 0.0;
        if (p >= t && p <= c) continue;
        const std::string force = " " + Force_Unit();
        Raise_Input_Error(Input_Error_Bad_Value,
                          {"Problem:  The axial load of the section PILE PUSHOVER ANALYSIS DATA is " + Shown_Number(p) +
                               force + Line_Note(Line_Marks().pushover_axial_load) + ".",
                           "          It must lie between the axial tension and compression capacities of",
                           "          pile section " + std::to_string(j.s) + ", " + Shown_Number(t) + " and " +
                               Shown_Number(c) + force + ".",
                           "Solution: Correct the axial load of the pushover analysis."});
        return false;
    }
    return true;
}

}  // namespace

bool Check_Axial_Loads_Within_Capacities() {
    std::vector<Judged_Section> sections;
    const int n = std::clamp(Pile_Section_Map.i_Number_of_Sections, 0, MaxPileSections);
    for (int s = 1; s <= n; ++s) {
        const Axial_Capacities c = Section_Axial_Capacities(s);
        if (c.known) sections.push_back({s, c});
    }
    if (sections.empty()) return true;
    const bool cases = Is_True(Run_Options.ib_UseLRFD) ? Combinations_Within(sections) : Load_Cases_Within(sections);
    return cases && Pushover_Load_Within(sections);
}

}  // namespace torvi
