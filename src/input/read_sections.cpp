#include "input/read_sections.hpp"

#include <array>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/input_reader.hpp"
#include "input/read_elastic_sections.hpp"
#include "input/read_input_data.hpp"

namespace torvi {

namespace {

const char* const Section_Keyword = "SECTIONS";

constexpr double Pi_Over_4 = Pi / 4.0;
constexpr double Pi_Over_64 = Pi / 64.0;

// Reads one value per line into the fields, in order; lines[i] is the line
// of the i-th field.
bool Read_Reals(std::initializer_list<double*> fields, std::array<int, 8>& lines) {
    std::size_t i = 0;
    for (double* f : fields) {
        if (!Read_Real_Line(Section_Keyword, *f)) return false;
        lines[i++] = Last_Input_Line_Number();
    }
    return true;
}

std::string Owner(int k) { return "Section " + std::to_string(k) + " in the section SECTIONS"; }

// A pipe of these values has a cross-section and a material.
bool Check_Pipe(int k, const Pile_Section_Data_Record& s, const std::array<int, 8>& lines) {
    if (!Check_Positive(s.Section_Diameter, "outside diameter", Owner(k), lines[2]) ||
        !Check_Positive(s.Casing_Wall_Thickness, "wall thickness", Owner(k), lines[3]) ||
        !Check_Positive(s.Casing_Fy, "yield stress", Owner(k), lines[4]) ||
        !Check_Positive(s.Casing_E, "elastic modulus", Owner(k), lines[5]))
        return false;
    if (2.0 * s.Casing_Wall_Thickness < s.Section_Diameter) return true;
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  The wall thickness of " + Owner(k) + " is " + Shown_Number(s.Casing_Wall_Thickness) +
                           " (line " + std::to_string(lines[3]) + "),",
                       "          half the outside diameter " + Shown_Number(s.Section_Diameter) + " (line " +
                           std::to_string(lines[2]) + ") or more: the pipe would have no bore.",
                       "Solution: Correct the outside diameter or the wall thickness."});
    return false;
}

bool SI_Input() { return Run_Options.IUNITS == Run_Options.i_Units_SI; }

// Millimetres of SI input to metres, right after the last of them is read.
void Scale_SI_Dimensions(std::initializer_list<double*> fields) {
    if (!SI_Input()) return;
    for (double* f : fields) *f /= 1000.0;
}

std::string I0(long long v) { return Format_I(v, 0); }

const char* Section_Type_Name(int32_t t) {
    switch (t) {
        case 0: return "rectangular concrete pile";
        case 1: return "round drilled shaft, bored pile or CIDH pile";
        case 2: return "drilled shaft with permanent casing";
        case 3: return "drilled shaft with casing and core";
        case 5: return "round prestressed concrete pile";
        case 6: return "circular prestressed concrete pile with void";
        case 7: return "square prestressed concrete pile";
        case 8: return "square prestressed concrete pile with void";
        case 9: return "octagonal prestressed concrete pile";
        case 10: return "octagonal prestressed concrete pile with void";
        default: return "";
    }
}

// Sections of these types carry concrete, bar or strand lines.
bool Needs_Material_Lines(int32_t t) { return (t >= 0 && t <= 3) || (t >= 5 && t <= 10); }

void Raise_Section_Out_Of_Order(int k, int32_t m) {
    Write_Line(Unit::Report, "SECTION DATA OUT-OF-ORDER");
    Write_Line(Unit::Report, "");
    Write_Line(Unit::Report, "Expecting section number " + I0(k) + ", but section number " + I0(m) + " was found");
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 99,
                 .details = {"The input line was unrecognized or is out-of-order", "", ""},
                 .heading = "***** Input Error No. 99 *****"});
}

void Set_Shear_Flag(Pile_Section_Data_Record& s) { s.b_Shear_Capacity_Given = To_Logical(s.Shear_Capacity > 0.0); }

// Stacks section k below the sections above it and fills its two points of
// the property table.
void Add_Section_To_Pile(int k) {
    auto& s = Pile_Section_Data(k);
    auto& t = Pile_Property_Table;
    auto& g = Pile_Geometry_Data;
    const int top = 2 * k - 1, bottom = 2 * k;
    const int32_t type = s.i_Section_Type;
    if (type == 14) {
        // A micropile has no geometry of its own here: it takes no length,
        // but its points sit at the current tip so that the depths of the
        // table stay in order for the sections below it.
        t.XPropPoint(top) = g.PileLength;
        t.XPropPoint(bottom) = g.PileLength;
        return;
    }
    const double x0 = g.PileLength;
    g.PileLength += s.Section_Length;
    t.XPropPoint(top) = x0;
    t.XPropPoint(bottom) = g.PileLength;
    if (type == 0 || type == 11 || type == 12) {
        s.X_Section_Top = x0;
        s.X_Section_Bottom = g.PileLength;
    }
    auto set_both = [](auto& a, int i, int j, double v) {
        a(i) = v;
        a(j) = v;
    };
    switch (type) {
        case 0: set_both(t.WidthPropPoint, top, bottom, s.Section_Width); break;
        case 4: {
            const double d = s.Section_Diameter;
            const double di = d - 2.0 * s.Casing_Wall_Thickness;
            set_both(t.WidthPropPoint, top, bottom, d);
            set_both(t.IPropPoint, top, bottom, Pi_Over_64 * (d * d * d * d - di * di * di * di));
            set_both(t.EPropPoint, top, bottom, s.Casing_E);
            set_both(t.AreaPropPoint, top, bottom, Pi_Over_4 * (d * d - di * di));
            break;
        }
        case 11:
        case 12:
            switch (s.i_Elastic_Shape) {
                case 1:
                case 2:
                case 3:
                    t.WidthPropPoint(top) = s.Elas_Width_Top;
                    t.WidthPropPoint(bottom) = s.Elas_Width_Bottom;
                    break;
                case 4: set_both(t.WidthPropPoint, top, bottom, s.Elas_Width_Top); break;
                case 5: set_both(t.WidthPropPoint, top, bottom, s.Elas_Depth_Top); break;
                case 6: set_both(t.WidthPropPoint, top, bottom, s.Section_Diameter); break;
                default: break;
            }
            t.AreaPropPoint(top) = s.Elas_Area_Top;
            t.AreaPropPoint(bottom) = s.Elas_Area_Bottom;
            break;
        default: set_both(t.WidthPropPoint, top, bottom, s.Section_Diameter); break;
    }
}

// The moment curves of a type-13 section; the second value of each point is
// the bending stiffness (moment-EI curves) or the curvature.
bool Read_User_Curves(int k) {
    auto& s = Pile_Section_Data(k);
    int32_t curves = 0;
    if (!Read_Int_Line(Section_Keyword, curves)) return false;
    if (!Check_Count(curves, 1, MaxAxialThrusts, Section_Keyword, "user curves of Section " + I0(k))) return false;
    s.Num_User_Curves = curves;
    const bool m_ei = Is_True(s.b_Input_M_EI);
    for (int j = 1; j <= curves; ++j) {
        int32_t points = 0;
        if (!Read_Real_Line(Section_Keyword, s.User_Thrust(j)) || !Read_Int_Line(Section_Keyword, points)) return false;
        if (!Check_Count(points, 1, MaxMCPoints, Section_Keyword,
                         "points of user curve " + I0(j) + " of Section " + I0(k)))
            return false;
        s.Num_User_Points(j) = points;
        for (int p = 1; p <= points; ++p) {
            double& second = m_ei ? s.User_EI(p, j) : s.User_Curvature(p, j);
            if (!Read_Real_Line(Section_Keyword, s.User_Moment(p, j))) return false;
            const std::size_t second_line = Input_Data_Unit().next_line;
            if (!Read_Real_Line(Section_Keyword, second)) return false;
            // The other quantity is the moment divided by this one.
            if (second == 0.0) {
                const std::string what = m_ei ? "bending stiffness" : "curvature";
                Raise_Unusable_Section_Line({"INPUT ERROR - Zero " + what + " at point " + I0(p) + " of user curve " +
                                                 I0(j) + " of Section " + I0(k),
                                             "The bending stiffness of a point is its moment over its curvature."},
                                            second_line);
                return false;
            }
            if (m_ei)
                s.User_Curvature(p, j) = s.User_Moment(p, j) / second;
            else
                s.User_EI(p, j) = s.User_Moment(p, j) / second;
        }
    }
    return true;
}

// Reads the lines of section k after its number; false when an error ended the reading.
bool Read_Section_Body(int k) {
    auto& s = Pile_Section_Data(k);
    const std::size_t type_line = Input_Data_Unit().next_line;
    int32_t type = 0;
    if (!Read_Int_Line(Section_Keyword, type)) return false;
    if (type == 3) s.b_FillCoreWithConcrete = True_Value;
    if (type == -3) {
        s.b_FillCoreWithConcrete = False_Value;
        type = 3;
    }
    if (type == 13) {
        s.b_Input_M_EI = True_Value;
        s.b_Input_M_Curvature = False_Value;
    }
    if (type == -13) {
        s.b_Input_M_EI = False_Value;
        s.b_Input_M_Curvature = True_Value;
        type = 13;
    }
    s.i_Section_Type = type;

    if (type < 0 || type > 14) {
        // Reading on would take this section's lines for the next section's.
        Raise_Unusable_Section_Line({"INPUT ERROR - Unrecognized section type " + I0(type) + " for Section " + I0(k)},
                                    type_line);
        return false;
    }
    if (Needs_Material_Lines(type)) {
        Raise_Input_Error(Input_Error_Not_Supported,
                          {"Problem:  Section " + I0(k) + " is of section type " + I0(type) + " (" +
                               Section_Type_Name(type) + ").",
                           "          Its concrete, reinforcing bar and strand data cannot be read by this version,",
                           "          so this section type is not supported yet.",
                           "Solution: Describe the section as a steel pipe (type 4), an elastic pile (type 11),",
                           "          an elastic pile with a moment capacity (type 12) or by user curves (type 13)."});
        return false;
    }

    std::array<int, 8> lines{};
    switch (type) {
        case Section_Steel_Pipe:
            if (!Read_Reals({&s.Section_Length, &s.Shear_Capacity, &s.Section_Diameter, &s.Casing_Wall_Thickness,
                             &s.Casing_Fy, &s.Casing_E},
                            lines))
                return false;
            if (!Check_Positive(s.Section_Length, "length", Owner(k), lines[0]) || !Check_Pipe(k, s, lines))
                return false;
            Scale_SI_Dimensions({&s.Section_Diameter, &s.Casing_Wall_Thickness});
            Set_Shear_Flag(s);
            break;
        case Section_Elastic:
            if (!Read_Reals({&s.Section_Length}, lines) ||
                !Check_Positive(s.Section_Length, "length", Owner(k), lines[0]))
                return false;
            Read_Elastic_Section();
            if (Error_Raised()) return false;
            break;
        case Section_Elastic_Plastic:
            if (!Read_Reals({&s.Section_Length, &s.Shear_Capacity, &s.Shear_Capacity_Bottom}, lines) ||
                !Check_Positive(s.Section_Length, "length", Owner(k), lines[0]))
                return false;
            Set_Shear_Flag(s);
            Read_Elastic_Plastic_Section();
            if (Error_Raised()) return false;
            break;
        case Section_User_Bending_Curves:
            if (!Read_Reals({&s.Section_Length, &s.Shear_Capacity, &s.Section_Diameter}, lines) ||
                !Check_Positive(s.Section_Length, "length", Owner(k), lines[0]) ||
                !Check_Positive(s.Section_Diameter, "diameter", Owner(k), lines[2]))
                return false;
            Scale_SI_Dimensions({&s.Section_Diameter});
            Set_Shear_Flag(s);
            Add_Section_To_Pile(k);
            return Read_User_Curves(k);
        default:  // the micropile: its length is not used
            if (!Read_Reals({&s.Section_Length, &s.Shear_Capacity}, lines)) return false;
            Set_Shear_Flag(s);
            break;
    }
    Add_Section_To_Pile(k);
    return true;
}

}  // namespace

void Read_Sections() {
    int32_t n = 0;
    if (!Read_Int_Line(Section_Keyword, n)) return;
    if (!Check_Count(n, 1, MaxPileSections, Section_Keyword, "pile sections")) return;
    Line_Marks().sections = Last_Input_Line_Number();
    Pile_Section_Map.i_Number_of_Sections = n;
    Pile_Geometry_Data.PileLength = 0.0;
    Pile_Property_Table.XPropPoint(1) = 0.0;
    Pile_Property_Table.NumPropPoints = 2 * n;
    Run_Status.i_Current_Section = 1;
    for (int k = 1; k <= n; ++k) {
        Run_Status.i_Current_Section = k;
        Write_Line(Unit::Messages, "Reading section properties for Section " + I0(k));
        int32_t m = 0;
        if (!Read_Int_Line(Section_Keyword, m)) return;
        if (m != k) {
            Raise_Section_Out_Of_Order(k, m);
            return;
        }
        // Every section starts afresh: nothing of an earlier reading of the
        // same section number (another type, another shape) is carried over.
        Reset_Record(Pile_Section_Data(k));
        if (!Read_Section_Body(k)) return;
    }
    if (n >= 1) Run_Status.i_Current_Section = n + 1;
}

}  // namespace torvi
