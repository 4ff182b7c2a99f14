#include "input/read_pile_extras.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"
#include "input/value_ranges.hpp"

namespace torvi {

namespace {
constexpr double Largest_Ground_Slope = 90.0;  // degrees, excluded
constexpr double Largest_Pile_Batter = 60.0;   // degrees
// A multiplier of zero takes the soil away (p) or divides by zero (y); the
// ends keep the p-y curves within what the solution can follow.
constexpr double Least_Multiplier = 0.001;
constexpr double Largest_Multiplier = 100.0;

// Row i of the multipliers, read on the given line: its depth within the
// range of depths, below the row before (two rows at one depth make a step,
// a third would leave the value there undefined), its multipliers in range.
bool Check_PY_Multiplier_Row(int i, int line) {
    const auto& m = PY_Multiplier_Table;
    const std::string owner = "row " + std::to_string(i) + " in the section GROUPEFF";
    const double x = m.X_PY_Multiplier(i);
    if (!Check_Range(x, ranges::Depth, "depth", owner, line) ||
        !Check_Depth_Order(i, [&](int j) { return m.X_PY_Multiplier(j); }, "row", owner, Shown_Number(x), line))
        return false;
    const std::string allowed = "It must lie between " + Shown_Number(Least_Multiplier) + " and " +
                                Shown_Number(Largest_Multiplier) + ".";
    const double p = m.PMult_Table(i), y = m.YMult_Table(i);
    return Check_Value(p >= Least_Multiplier && p <= Largest_Multiplier, "p-multiplier", owner, Shown_Number(p), line,
                       allowed) &&
           Check_Value(y >= Least_Multiplier && y <= Largest_Multiplier, "y-multiplier", owner, Shown_Number(y), line,
                       allowed);
}
}  // namespace

void Read_Axial_Thrust_Loads() {
    constexpr const char* section = "AXIAL THRUST LOADS";
    Moment_Curvature_Tables.AxialThrustLoad.Fill(0.0);
    auto& h = Pile_Head_Loading;
    int32_t n = 0;
    List_Read count(section);
    count.Int(n);
    if (!count.Ok()) return;
    // The loads become load cases and thrust rows: 100 of each at most.
    if (!Check_Count(n, 0, MaxAxialThrusts, section, "axial thrust loads")) return;
    Counted_Rows rows(section, "axial thrust loads", n);
    if (n == 0) {
        h.NumLoadCases = 1;
        return;
    }
    h.NumLoadCases = n;
    auto& lines = Line_Marks().thrust_load;
    Write_Line(Unit::Messages, "Reading axial thrust force data for EI-only computations");
    for (int i = 1; i <= n; ++i) {
        rows.Row(i);
        int32_t item = 0;
        List_Read r(section);
        r.Int(item).Real(h.AxialLoad(i));
        if (!r.Ok() || !Check_Range(h.AxialLoad(i), ranges::Head_Force, "axial load",
                                    "axial thrust load " + std::to_string(i) + " in the section " + section,
                                    Last_Input_Line_Number()))
            return;
        lines[static_cast<std::size_t>(i)] = Last_Input_Line_Number();
    }
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (h.AxialLoad(i) > h.AxialLoad(j)) {
                std::swap(h.AxialLoad(i), h.AxialLoad(j));
                std::swap(lines[static_cast<std::size_t>(i)], lines[static_cast<std::size_t>(j)]);
            }
}

void Read_Tip_Shear() {
    constexpr const char* section = "TIP SHEAR";
    auto& t = Tip_Shear_Data;
    int32_t n = 0;
    List_Read count(section);
    count.Int(n);
    if (!count.Ok()) return;
    if (!Check_Count(n, 0, MaxTipShearPoints, section, "points of the tip shear curve")) return;
    t.Num_Tip_Shear_Points = n;
    Counted_Rows rows(section, "points of the tip shear curve", n);
    if (n == 0) return;
    Write_Line(Unit::Messages, "Reading tip shear data");
    for (int i = 1; i <= n; ++i) {
        rows.Row(i);
        int32_t item = 0;
        List_Read r(section);
        r.Int(item).Real(t.Tip_Shear_Displacement(i)).Real(t.Tip_Shear_Force(i));
        const std::string owner = "point " + std::to_string(i) + " of the tip shear curve in the section " + section;
        if (!r.Ok() ||
            !Check_Range(t.Tip_Shear_Displacement(i), ranges::Displacement, "tip displacement", owner,
                         Last_Input_Line_Number()) ||
            !Check_Range(t.Tip_Shear_Force(i), ranges::Head_Force, "shear force", owner, Last_Input_Line_Number()))
            return;
        Line_Marks().tip_shear[static_cast<std::size_t>(i)] = Last_Input_Line_Number();
    }
}

void Read_Batter_And_Slope() {
    constexpr const char* section = "PILE BATTER AND SLOPE";
    Write_Line(Unit::Messages, "Reading pile batter and ground slope angles");
    auto& g = Pile_Geometry_Data;
    // The ground slope comes first, although the keyword names the batter first.
    double slope = 0.0;
    double batter = 0.0;
    // A slope of 90 degrees is a vertical face with no ground in front of the
    // pile; a batter beyond 60 degrees lays the pile nearly flat, so that the
    // depths of its nodes below the ground vanish.
    List_Read first(section);
    first.Real(slope);
    if (!first.Ok() || !Check_Value(std::abs(slope) < Largest_Ground_Slope, "ground slope", "the section " +
                                     std::string(section), Shown_Number(slope) + " degrees", Last_Input_Line_Number(),
                                     "It must lie between -90 and 90 degrees, both excluded."))
        return;
    List_Read second(section);
    second.Real(batter);
    if (!second.Ok() || !Check_Value(std::abs(batter) <= Largest_Pile_Batter, "pile batter", "the section " +
                                     std::string(section), Shown_Number(batter) + " degrees", Last_Input_Line_Number(),
                                     "It must lie between -60 and 60 degrees."))
        return;
    g.GroundSlope = slope * Pi / 180.0;
    g.PileBatter = batter * Pi / 180.0;
    g.EffectiveSlope = g.GroundSlope - g.PileBatter;
}

void Read_PY_Multipliers() {
    constexpr const char* section = "GROUPEFF";
    auto& m = PY_Multiplier_Table;
    int32_t n = 0;
    List_Read count(section);
    count.Int(n);
    if (!count.Ok()) return;
    // Without the modifiers the rows stay unread and the count only waits for
    // a later "UsePYModifiers" line, which overwrites it.
    if (!Is_True(Run_Options.ib_UsePYModifiers)) {
        if (!Check_Count(n, 0, MaxPYModifierPoints, section, "p-y multiplier rows")) return;
        m.Num_PY_Multipliers = n;
        return;
    }
    // The multipliers are interpolated between rows: a single row gives no
    // profile and would be passed over.
    if (!Check_Count(n, 2, MaxPYModifierPoints, section, "p-y multiplier rows")) return;
    m.Num_PY_Multipliers = n;
    Write_Line(Unit::Messages, "Reading p-y multiplier data");
    Counted_Rows rows(section, "p-y multiplier rows", n);
    for (int i = 1; i <= n; ++i) {
        rows.Row(i);
        int32_t item = 0;
        List_Read r(section);
        r.Int(item).Real(m.X_PY_Multiplier(i)).Real(m.PMult_Table(i)).Real(m.YMult_Table(i));
        if (!r.Ok() || !Check_PY_Multiplier_Row(i, Last_Input_Line_Number())) return;
        if (i == 1) Line_Marks().first_py_multiplier = Last_Input_Line_Number();
    }
}

}  // namespace torvi
