#include "input/read_loading.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/head_conditions.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"
#include "input/value_ranges.hpp"

namespace torvi {

namespace {

// The points of profile k: 0 for all load cases, else load case k's own.
std::string Dist_Load_Points(int k) {
    return k == 0 ? "points of the distributed load profile for all load cases"
                  : "points of the distributed load profile of load case " + std::to_string(k);
}

// A profile count of 0 means "no distributed load"; above the profile's 50
// points nothing may be read.
bool Read_Dist_Load_Count(int32_t& n, int k) {
    List_Read r("LOADING");
    r.Int(n);
    if (!r.Ok() || !Check_Count(n, 0, MaxDistLoadPoints, "LOADING", Dist_Load_Points(k))) return false;
    // No points: the table is read whole on its count line.
    if (n == 0) Counted_Rows none("LOADING", Dist_Load_Points(k), 0);
    return true;
}

// Depths of a US customary profile are given in feet and kept in inches.
// They lie along the pile from the head down, as those of the LRFD loads:
// two points at one depth make a step, a third would leave the load there
// undefined. Whether the profile ends above the tip is checked once the
// pile is known.
bool Read_Dist_Load_Points(int k) {
    auto& d = Distributed_Load_Profiles;
    Counted_Rows rows("LOADING", Dist_Load_Points(k), d.NumDistLoadPoints(k));
    for (int j = 1; j <= d.NumDistLoadPoints(k); ++j) {
        rows.Row(j);
        int32_t item = 0;
        List_Read r("LOADING");
        r.Int(item).Real(d.XDistLoad(j, k)).Real(d.DistLoad(j, k));
        if (!r.Ok()) return false;
        const int line = Last_Input_Line_Number();
        const std::string owner = "point " + std::to_string(j) + " of the distributed load" +
                                  (k > 0 ? " of load case " + std::to_string(k) : std::string()) +
                                  " in the section LOADING";
        const double x = d.XDistLoad(j, k);
        if (!Check_Depth_Below_Head(x, owner, line) || !Check_Range(x, ranges::Depth, "depth", owner, line) ||
            !Check_Range(d.DistLoad(j, k), ranges::Line_Load, "distributed load", owner, line) ||
            !Check_Depth_Order(j, [&](int i) { return d.XDistLoad(i, k); }, "point", owner, Shown_Number(x), line))
            return false;
        Line_Marks().dist_load_last_point[static_cast<std::size_t>(k)] = line;
        Line_Marks().dist_load_point[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] = r.First_Line();
    }
    if (US_Units())
        for (int j = 1; j <= d.NumDistLoadPoints(k); ++j) d.XDistLoad(j, k) *= 12.0;
    return true;
}

// The load cases are known by their place alone: the report, the summaries,
// the plot file, the profiles given per case and the analyses that start
// from "Load Case 1" count them 1, 2, ... A file numbering them otherwise
// would find its cases reported under numbers it did not give them.
void Raise_Load_Case_Out_Of_Order(int k, int32_t found, int line) {
    Raise_Unrecognized_Line(
        Input_Line_Text(line), line,
        {{"The load case number on this line is " + std::to_string(found) + ", and the expected number is " +
              std::to_string(k) + ".",
          "The load cases of the section LOADING are numbered 1, 2, ... in order: the report",
          "and the profiles given per load case know each case by its place."},
         "Number the load cases 1, 2, ... in order."});
}

void Raise_Soil_Movement_Count(int32_t n) {
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 53,
                 .details = {"Number of lines specified for soil movement data = " + Format_I(n, 0) +
                                 " (line " + std::to_string(Last_Input_Line_Number()) + " in the section SOIL MOVEMENTS)",
                             "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""},
                 .blank_lines_before = 0});
}

// Movements of an SI profile are given in millimetres and kept in metres.
bool Read_Soil_Movement_Profile(int k) {
    auto& s = Soil_Movement_Data;
    int32_t& n = s.Num_Soil_Movement_Points(k);
    List_Read count("SOIL MOVEMENTS");
    count.Int(n);
    if (!count.Ok()) return false;
    if (n < MinSoilMovementPoints || n > MaxSoilMovementPoints) {
        Raise_Soil_Movement_Count(n);
        return false;
    }
    Counted_Rows rows("SOIL MOVEMENTS", "soil movement points", n);
    for (int i = 1; i <= n; ++i) {
        rows.Row(i);
        int32_t item = 0;
        List_Read r("SOIL MOVEMENTS");
        r.Int(item).Real(s.X_Soil_Movement(i, k)).Real(s.Soil_Movement(i, k));
        const std::string owner = "soil movement point " + std::to_string(i) +
                                  (k > 0 ? " of load case " + std::to_string(k) : std::string()) +
                                  " in the section SOIL MOVEMENTS";
        if (!r.Ok() || !Check_Range(s.X_Soil_Movement(i, k), ranges::Depth, "depth", owner, Last_Input_Line_Number()))
            return false;
        // The movement between two points is interpolated by depth: two
        // points at one depth, or out of order, leave it undefined.
        if (i > 1 && !Check_Value(s.X_Soil_Movement(i, k) > s.X_Soil_Movement(i - 1, k), "depth", owner,
                                  Shown_Number(s.X_Soil_Movement(i, k)), Last_Input_Line_Number(),
                                  "It must be deeper than the point before, at " +
                                      Shown_Number(s.X_Soil_Movement(i - 1, k)) + "."))
            return false;
        if (!Check_Range(s.Soil_Movement(i, k), ranges::Soil_Movement, "soil movement", owner,
                         Last_Input_Line_Number()))
            return false;
    }
    if (SI_Units())
        for (int i = 1; i <= n; ++i) s.Soil_Movement(i, k) /= Mm_Per_M;  // mm to m
    return true;
}

// A head value within the range of its quantity; a deflection has its
// limit checked once the whole file is read.
bool Check_Head_Value(Head_Value what, double v, const std::string& owner, int line) {
    switch (what) {
        case Head_Value::Shear: return Check_Range(v, ranges::Head_Force, "pile-head shear", owner, line);
        case Head_Value::Moment: return Check_Range(v, ranges::Head_Moment, "pile-head moment", owner, line);
        case Head_Value::Slope: return Check_Range(v, ranges::Head_Rotation, "pile-head slope", owner, line);
        case Head_Value::Rotational_Stiffness:
            return Check_Range(v, ranges::Rotational_Restraint, "rotational stiffness", owner, line);
        default: return true;
    }
}

// The rows of the load cases, a table of their own: the distributed loads
// that may follow are not among its rows.
bool Read_Load_Cases(int32_t cases) {
    auto& h = Pile_Head_Loading;
    Counted_Rows rows("LOADING", "load cases", cases);
    for (int k = 1; k <= cases; ++k) {
        rows.Row(k);
        int32_t item = 0;
        int32_t study = 0;
        List_Read r("LOADING");
        r.Int(item).Int(h.i_LoadType(k)).Real(h.PileHeadLoad1(k)).Real(h.PileHeadLoad2(k)).Real(h.AxialLoad(k)).Int(study);
        if (!r.Ok()) return false;
        if (item != k) {
            Raise_Load_Case_Out_Of_Order(k, item, r.First_Line());
            return false;
        }
        Line_Marks().load_case[k] = Last_Input_Line_Number();
        // Any other code would be solved as a pile without head loads.
        if (!Is_Pile_Head_Condition(h.i_LoadType(k))) {
            Raise_Input_Error(Input_Error_Bad_Value,
                              {"Problem:  The pile-head condition type of load case " + std::to_string(k) +
                                   " in the section LOADING is " + std::to_string(h.i_LoadType(k)) + " (line " +
                                   std::to_string(Last_Input_Line_Number()) + ", second value).",
                               "          The types are 1 (shear and moment), 2 (shear and slope), 3 (shear and",
                               "          rotational stiffness), 4 (deflection and moment), 5 (deflection and slope).",
                               "Solution: Give each load case one of the types 1 to 5."});
            return false;
        }
        // The head values and the axial load within their ranges: beyond them
        // the solution ends in numbers that are no numbers. A deflection is
        // held to the deflection limit once the whole file is read.
        const int32_t type = h.i_LoadType(k);
        const int line = Last_Input_Line_Number();
        const std::string owner = "load case " + std::to_string(k) + " in the section LOADING";
        const Head_Condition_Values values = Head_Values_Of_Condition(type);
        if (!Check_Head_Value(values.first, h.PileHeadLoad1(k), owner, line) ||
            !Check_Head_Value(values.second, h.PileHeadLoad2(k), owner, line) ||
            !Check_Range(h.AxialLoad(k), ranges::Head_Force, "axial load", owner, line))
            return false;
        // The switch turns the deflection-versus-length study off only with 1.
        h.b_TopYvsLength(k) = To_Logical(study != 1);
    }
    return true;
}

}  // namespace

void Read_Loading() {
    Write_Line(Unit::Messages, "Reading pile head loading data");
    auto& h = Pile_Head_Loading;
    int32_t cases = 0;
    List_Read count("LOADING");
    count.Int(cases);
    if (!count.Ok() || !Check_Count(cases, 1, MaxLoadCases, "LOADING", "load cases")) return;
    h.NumLoadCases = cases;
    if (!Read_Load_Cases(cases)) return;
    auto& d = Distributed_Load_Profiles;
    if (Is_True(Run_Options.ib_UseDistributedLoadingOne)) {
        int32_t n = 0;
        if (!Read_Dist_Load_Count(n, 0)) return;
        d.NumDistLoadPoints(0) = n;
        if (n <= 0) {
            d.XDistLoad.Fill(0.0);
            d.DistLoad.Fill(0.0);
        } else if (!Read_Dist_Load_Points(0)) {
            return;
        }
    }
    if (Is_True(Run_Options.ib_UseDistributedLoadingAll)) {
        for (int k = 1; k <= cases; ++k) {
            int32_t n = 0;
            if (!Read_Dist_Load_Count(n, k)) return;
            d.NumDistLoadPoints(k) = n;
            if (n <= 0) {
                for (int j = 1; j <= 2; ++j) {
                    d.XDistLoad(j, k) = 0.0;
                    d.DistLoad(j, k) = 0.0;
                }
            } else if (!Read_Dist_Load_Points(k)) {
                return;
            }
        }
    }
}

void Read_Soil_Movements() {
    if (Is_True(Run_Options.ib_UseSoilMovementOne)) {
        Write_Line(Unit::Messages, "Reading soil movement data");
        if (!Read_Soil_Movement_Profile(0)) return;
    }
    if (Is_True(Run_Options.ib_UseSoilMovementAll)) {
        Write_Line(Unit::Messages, "Reading multiple soil movement profile data");
        // One profile per load case: the profiles hold 100 cases.
        const int32_t cases = Pile_Head_Loading.NumLoadCases;
        if (cases > MaxLoadCases && !Check_Count(cases, 0, MaxLoadCases, "SOIL MOVEMENTS", "load cases")) return;
        for (int k = 1; k <= cases; ++k)
            if (!Read_Soil_Movement_Profile(k)) return;
    }
}

void Read_PY_Output_Depths() {
    auto& p = PY_Output_Depth_Data;
    auto& lines = Line_Marks().py_depth;
    for (int k = 1; k <= MaxPYOutputDepths; ++k) {
        p.PY_Output_Depths(k).Y_Values.Fill(0.0);
        p.PY_Output_Depths(k).Num_Y_Values = 0;
    }
    if (p.i_PrintPYCurves > 0) {
        Write_Line(Unit::Messages, "Reading p-y output depths and optional y-values data");
        int32_t n = 0;
        List_Read count("DEPTHS OF PRINTED P-Y CURVES");
        count.Int(n);
        if (!count.Ok() || !Check_Count(n, 1, MaxPYOutputDepths, "DEPTHS OF PRINTED P-Y CURVES", "output depths"))
            return;
        p.Num_PY_Output_Depths = n;
        Counted_Rows rows("DEPTHS OF PRINTED P-Y CURVES", "output depths", n);
        for (int k = 1; k <= n; ++k) {
            rows.Row(k);
            int32_t item = 0;
            List_Read r("DEPTHS OF PRINTED P-Y CURVES");
            r.Int(item).Real(p.PY_Output_Depths(k).Depth);
            if (!r.Ok() || !Check_Range(p.PY_Output_Depths(k).Depth, ranges::Depth, "depth",
                                        "output depth " + std::to_string(k) +
                                            " in the section DEPTHS OF PRINTED P-Y CURVES",
                                        Last_Input_Line_Number()))
                return;
            lines[static_cast<std::size_t>(k)] = Last_Input_Line_Number();
        }
    }
    int n = p.Num_PY_Output_Depths;
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (p.PY_Output_Depths(i).Depth > p.PY_Output_Depths(j).Depth) {
                std::swap(p.PY_Output_Depths(i), p.PY_Output_Depths(j));
                std::swap(lines[static_cast<std::size_t>(i)], lines[static_cast<std::size_t>(j)]);
            }
    // Depths closer than the tolerance name one curve: only the depths move.
    for (int l = 1; l <= n; ++l) {
        int j = l + 1;
        while (j <= n) {
            if (std::abs(p.PY_Output_Depths(j).Depth - p.PY_Output_Depths(l).Depth) < DepthTolerance) {
                for (int m = j; m <= n - 1; ++m) {
                    p.PY_Output_Depths(m).Depth = p.PY_Output_Depths(m + 1).Depth;
                    lines[static_cast<std::size_t>(m)] = lines[static_cast<std::size_t>(m + 1)];
                }
                --n;
            } else {
                ++j;
            }
        }
    }
    p.Num_PY_Output_Depths = n;
}

}  // namespace torvi
