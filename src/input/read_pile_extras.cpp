#include "input/read_pile_extras.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"

namespace torvi {

namespace {
constexpr double Largest_Ground_Slope = 90.0;  // degrees, excluded
constexpr double Largest_Pile_Batter = 60.0;   // degrees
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
    if (n == 0) {
        h.NumLoadCases = 1;
        return;
    }
    h.NumLoadCases = n;
    Write_Line(Unit::Messages, "Reading axial thrust force data for EI-only computations");
    for (int i = 1; i <= n; ++i) {
        int32_t item = 0;
        List_Read r(section);
        r.Int(item).Real(h.AxialLoad(i));
        if (!r.Ok()) return;
    }
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (h.AxialLoad(i) > h.AxialLoad(j)) std::swap(h.AxialLoad(i), h.AxialLoad(j));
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
    if (n == 0) return;
    Write_Line(Unit::Messages, "Reading tip shear data");
    for (int i = 1; i <= n; ++i) {
        int32_t item = 0;
        List_Read r(section);
        r.Int(item).Real(t.Tip_Shear_Displacement(i)).Real(t.Tip_Shear_Force(i));
        if (!r.Ok()) return;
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
    if (!Check_Count(n, 1, MaxPYModifierPoints, section, "p-y multiplier rows")) return;
    m.Num_PY_Multipliers = n;
    Write_Line(Unit::Messages, "Reading p-y multiplier data");
    for (int i = 1; i <= n; ++i) {
        int32_t item = 0;
        List_Read r(section);
        r.Int(item).Real(m.X_PY_Multiplier(i)).Real(m.PMult_Table(i)).Real(m.YMult_Table(i));
        if (!r.Ok()) return;
    }
}

}  // namespace torvi
