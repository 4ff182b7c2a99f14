/*
 * Reads the SECTIONS block into one record per pile section and stacks the sections from the pile
 * head down into a property table with two points each. Read_Sections checks the count, clears the
 * pile length and hands each section to Read_Section_Body, which picks the lines to read by type
 * code. Values are checked as typed, then converted from SI millimetres, then placed by
 * Add_Section_To_Pile, so that order must hold. The accumulated pile length is shared state:
 * sections have to be added once each and in ascending order.
 * Set_Linear_Stiffness_Of_User_Curve_Sections belongs after the reading, because it takes its
 * stiffness from the stored curves.
 */
#include "input/read_sections.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/input_reader.hpp"
#include "input/read_concrete_data.hpp"
#include "input/read_elastic_sections.hpp"
#include "input/read_input_data.hpp"
#include "input/value_ranges.hpp"
#include "section/concrete_outline.hpp"
#include "section/concrete_parameters.hpp"

namespace torvi {

namespace {

const char* const Section_Keyword = "SECTIONS";

// The length line of section k, which a warning about the section names.
void Note_Length_Line(int k, int line) {
    // The clamp keeps the index within 0 to MaxPileSections, so the array needs one slot more than
    // there are sections.
    Line_Marks().section_length[static_cast<std::size_t>(std::clamp(k, 0, MaxPileSections))] = line;
}

// Reads one value per line into the fields, in order; lines[i] is the line
// of the i-th field.
bool Read_Reals(std::initializer_list<double*> fields, std::array<int, 8>& lines) {
    // The line number is taken right after each read, because the next read moves it on. The array
    // holds eight entries, so a call may pass eight fields at most; the steel pipe, the longest
    // list here, passes six. When a read fails, the fields before it keep their new values.
    std::size_t i = 0;
    for (double* f : fields) {
        if (!Read_Real_Line(Section_Keyword, *f)) return false;
        lines[i++] = Last_Input_Line_Number();
    }
    return true;
}

std::string Owner(int k) { return "Section " + std::to_string(k) + " in the section SECTIONS"; }

bool Check_Length(int k, const Pile_Section_Data_Record& s, const std::array<int, 8>& lines) {
    // The line is noted before the range check, so it is on record even when the length is
    // rejected.
    Note_Length_Line(k, lines[0]);
    return Check_Range(s.Section_Length, ranges::Section_Length, "length", Owner(k), lines[0]);
}

// The shear capacity line follows the length line in every type that has one.
bool Check_Shear(int k, double v, const std::string& field, int line) {
    return Check_Range(v, ranges::Shear_Capacity, field, Owner(k), line);
}

// A pipe of these values has a cross-section and a material.
bool Check_Pipe(int k, const Pile_Section_Data_Record& s, const std::array<int, 8>& lines) {
    // The indices follow the order in which the steel pipe is read: length 0, shear capacity 1,
    // diameter 2, wall 3, yield stress 4, modulus 5. A field inserted in that list shifts the
    // lines named in these messages. The check has to run before the SI scaling, so that the
    // ranges and the messages see the numbers as typed.
    if (!Check_Range(s.Section_Diameter, ranges::Section_Size, "outside diameter", Owner(k), lines[2]) ||
        !Check_Range(s.Casing_Wall_Thickness, ranges::Part_Size, "wall thickness", Owner(k), lines[3]) ||
        !Check_Range(s.Casing_Fy, ranges::Steel_Strength, "yield stress", Owner(k), lines[4]) ||
        !Check_Range(s.Casing_E, ranges::Elastic_Modulus, "elastic modulus", Owner(k), lines[5]))
        return false;
    // Equality fails too: a diameter of 600 with a wall of 300 is rejected, while a wall of 299
    // leaves a bore of 2 and passes.
    if (2.0 * s.Casing_Wall_Thickness < s.Section_Diameter) return true;
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  The wall thickness of " + Owner(k) + " is " + Shown_Number(s.Casing_Wall_Thickness) +
                           Line_Note(lines[3]) + ",",
                       "          half the outside diameter " + Shown_Number(s.Section_Diameter) + " (line " +
                           std::to_string(lines[2]) + ") or more: the pipe would have no bore.",
                       "Solution: Correct the outside diameter or the wall thickness."});
    return false;
}

// Millimetres of SI input to metres, right after the last of them is read.
void Scale_SI_Dimensions(std::initializer_list<double*> fields) {
    // The division is done in place, so a field may be passed here once per reading; a second pass
    // would shrink it again. In other unit systems the values stay as read.
    if (!SI_Units()) return;
    for (double* f : fields) *f /= Mm_Per_M;
}

std::string I0(long long v) { return Format_I(v, 0); }

// Sections of these types carry concrete, bar or strand lines.
bool Needs_Material_Lines(int32_t t) { return (t >= 0 && t <= 3) || (t >= 5 && t <= 10); }

void Raise_Section_Out_Of_Order(int k, int32_t m) {
    // Must be called while the section number is still the last line read, since both the quoted
    // line and the context lines are taken from Last_Input_Line_Number.
    Write_Line(Unit::Report, "SECTION DATA OUT-OF-ORDER");
    Write_Line(Unit::Report, "");
    Write_Line(Unit::Report, "Expecting section number " + I0(k) + ", but section number " + I0(m) + " was found");
    std::vector<std::string> details{
        "The input line was unrecognized or is out-of-order", "",
        Quoted_Input_Line(Input_Line_Text(Last_Input_Line_Number()), Last_Input_Line_Number()), ""};
    // The last rows of the section before (its bars, say) may hold one too
    // many: the context lines say so.
    for (auto& l : Context_Lines({{"In the section SECTIONS, the lines of section " + I0(k) +
                                       " begin here, with its number.",
                                   "The sections are numbered 1, 2, ... in order, each after all the lines",
                                   "of the one before."},
                                  "Number the sections in order, and give each the lines its type takes."},
                                 Last_Input_Line_Number()))
        details.push_back(std::move(l));
    Raise_Error({.kind = Error_Kind::Input, .n = 99, .details = details, .heading = "***** Input Error No. 99 *****"});
}

// Uncracked stiffness of a concrete section for the pile solution: E is the
// modulus of the concrete, I and A those of the gross section with a steel
// casing or core counted by its modular ratio; bars and strands are left out.
void Concrete_Section_Stiffness(const Pile_Section_Data_Record& s, double& E, double& I, double& A) {
    // Needs the concrete strength and the scaled dimensions already in the record, which is why
    // the section is added to the pile only after its concrete lines are read.
    E = Concrete_Modulus_Of_Input_Strength(s.Concrete_fc, Run_Options.IUNITS);
    const Concrete_Outline o = Concrete_Outline_Of(s);
    if (!o.cased) {
        I = Gross_Inertia(o);
        A = Gross_Area(o);
        return;
    }
    // Transformed section: the concrete within the bore counts once and the casing ring n times.
    // With a bore area of 100, a ring of 10 and n = 8 the area is 100 + 8 * 10 = 180. A core ring
    // of area 5 with nc = 8 then adds 7 * 5 = 35, and an unfilled core bore of 20 is taken off,
    // which leaves 195.
    const double D = o.width, di = o.casing_bore;
    const double n = s.Casing_E / E;
    I = Circle_Inertia(di) + n * (Circle_Inertia(D) - Circle_Inertia(di));
    A = Circle_Area(di) + n * (Circle_Area(D) - Circle_Area(di));
    if (o.centre != Concrete_Outline::Centre::Core) return;
    const double dc = o.centre_diameter, dci = o.core_bore;
    // The weight used below is nc - 1 rather than nc, because the whole casing bore has already
    // been counted once as concrete.
    const double nc = s.Core_E / E;
    // The core takes the place of concrete; its bore is concrete only when filled.
    I += (nc - 1.0) * (Circle_Inertia(dc) - Circle_Inertia(dci)) - (o.core_filled ? 0.0 : Circle_Inertia(dci));
    A += (nc - 1.0) * (Circle_Area(dc) - Circle_Area(dci)) - (o.core_filled ? 0.0 : Circle_Area(dci));
}

// A capacity of zero therefore means that none was given. Call this after the shear capacity line
// is read; the flag is not updated by a later change of the value.
void Set_Shear_Flag(Pile_Section_Data_Record& s) { s.b_Shear_Capacity_Given = To_Logical(s.Shear_Capacity > 0.0); }

// Stacks section k below the sections above it and fills its two points of
// the property table.
void Add_Section_To_Pile(int k) {
    auto& s = Pile_Section_Data(k);
    auto& t = Pile_Property_Table;
    auto& g = Pile_Geometry_Data;
    // Section k owns points 2k - 1 and 2k, so section 3 has points 5 and 6. The bottom of one
    // section and the top of the next share a depth, which lets the properties jump there: lengths
    // of 10 and 15 give the depths 0, 10, 10, 25.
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
    // The old tip is kept before the length is added, since it is the top of this section. Adding
    // the same section twice would lengthen the pile twice.
    const double x0 = g.PileLength;
    g.PileLength += s.Section_Length;
    t.XPropPoint(top) = x0;
    t.XPropPoint(bottom) = g.PileLength;
    if (type == 0 || type == 11 || type == 12) {
        s.X_Section_Top = x0;
        s.X_Section_Bottom = g.PileLength;
    }
    // For properties that are constant over the section; a tapered one has its top and bottom
    // points written separately.
    auto set_both = [](auto& a, int i, int j, double v) {
        a(i) = v;
        a(j) = v;
    };
    if (Needs_Material_Lines(type)) {
        double E = 0.0, I = 0.0, A = 0.0;
        Concrete_Section_Stiffness(s, E, I, A);
        set_both(t.EPropPoint, top, bottom, E);
        set_both(t.IPropPoint, top, bottom, I);
        set_both(t.AreaPropPoint, top, bottom, A);
    }
    switch (type) {
        case 0: set_both(t.WidthPropPoint, top, bottom, s.Section_Width); break;
        case 4: {
            const double d = s.Section_Diameter;
            // The bore is the diameter less both walls: 0.60 with a wall of 0.02 leaves 0.56.
            // Check_Pipe has already made sure that this is positive.
            const double di = d - 2.0 * s.Casing_Wall_Thickness;
            set_both(t.WidthPropPoint, top, bottom, d);
            set_both(t.IPropPoint, top, bottom, Ring_Inertia_Of_Diameters(d, di));
            set_both(t.EPropPoint, top, bottom, s.Casing_E);
            set_both(t.AreaPropPoint, top, bottom, Ring_Area_Of_Diameters(d, di));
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
    // The lines come as the number of curves, then for each curve its thrust, its number of
    // points, and two lines per point, the moment first. The choice between stiffness and
    // curvature was made by the sign of the type code, 13 or -13, so that flag must be set before
    // this call.
    auto& s = Pile_Section_Data(k);
    int32_t curves = 0;
    if (!Read_Int_Line(Section_Keyword, curves)) return false;
    if (!Check_Count(curves, 1, MaxAxialThrusts, Section_Keyword, "user curves of Section " + I0(k))) return false;
    s.Num_User_Curves = curves;
    const bool m_ei = Is_True(s.b_Input_M_EI);
    Counted_Rows curve_rows(Section_Keyword, "user curves of Section " + I0(k), curves);
    for (int j = 1; j <= curves; ++j) {
        curve_rows.Row(j);
        int32_t points = 0;
        const std::string curve = "user curve " + I0(j);
        // The order of the conditions matters: the thrust is checked before the point count is
        // read, while the last input line is still that of the thrust.
        if (!Read_Real_Line(Section_Keyword, s.User_Thrust(j)) ||
            !Check_Range(s.User_Thrust(j), ranges::User_Thrust, "axial thrust of " + curve, Owner(k),
                         Last_Input_Line_Number()) ||
            !Read_Int_Line(Section_Keyword, points))
            return false;
        if (!Check_Count(points, 1, MaxMCPoints, Section_Keyword,
                         "points of user curve " + I0(j) + " of Section " + I0(k)))
            return false;
        s.Num_User_Points(j) = points;
        Counted_Rows point_rows(Section_Keyword, "points of user curve " + I0(j) + " of Section " + I0(k), points);
        for (int p = 1; p <= points; ++p) {
            point_rows.Row(p);
            // A reference, so the value lands directly in the table the user supplied; the
            // matching entry of the other table is worked out from it below. After a successful
            // reading both tables are filled, whichever form was given.
            double& second = m_ei ? s.User_EI(p, j) : s.User_Curvature(p, j);
            const std::string point = "point " + I0(p) + " of " + curve;
            // The stiffness is looked up along the curve by its curvature and
            // the moment interpolated there: a curve must climb in both, or a
            // segment is found in the wrong place, or none at all.
            if (!Read_Real_Line(Section_Keyword, s.User_Moment(p, j)) ||
                !Check_Range(s.User_Moment(p, j), ranges::User_Moment, "moment at " + point, Owner(k),
                             Last_Input_Line_Number()) ||
                !Check_Rising(p, [&](int i) { return s.User_Moment(i, j); }, "moment at " + point, Owner(k),
                              Last_Input_Line_Number()))
                return false;
            // Taken before the read, so that the report of a zero value can point at the line
            // where that value was looked for.
            const std::size_t second_line = Input_Data_Unit().next_line;
            if (!Read_Real_Line(Section_Keyword, second)) return false;
            // The other quantity is the moment divided by this one.
            if (second == 0.0) {
                const std::string what = m_ei ? "bending stiffness" : "curvature";
                Raise_Unusable_Section_Line({"INPUT ERROR - Zero " + what + " at point " + I0(p) + " of user curve " +
                                                 I0(j) + " of Section " + I0(k),
                                             "The bending stiffness of a point is its moment over its curvature."},
                                            second_line,
                                            {{"In the section SECTIONS, this line of Section " + I0(k) + " holds the " +
                                                  what + " of the point,",
                                              "which must not be zero."},
                                             "Give the point its " + what + ", or leave the point out."});
                return false;
            }
            if (!Check_Range(second, m_ei ? ranges::User_Stiffness : ranges::User_Curvature,
                             (m_ei ? "bending stiffness at " : "curvature at ") + point, Owner(k),
                             Last_Input_Line_Number()))
                return false;
            // Zero has been turned away above, so the division is defined. A moment of 200 with a
            // stiffness of 50000 gives a curvature of 0.004; the same moment with a curvature of
            // 0.004 gives the stiffness 50000.
            if (m_ei)
                s.User_Curvature(p, j) = s.User_Moment(p, j) / second;
            else
                s.User_EI(p, j) = s.User_Moment(p, j) / second;
            // Must follow the derivation above, because it reads the curvature table in both forms
            // of input. After a point of moment 200 and stiffness 50000 (curvature 0.004), a point
            // of moment 300 and stiffness 100000 has curvature 0.003 and is rejected, although its
            // moment rises.
            if (!Check_Rising(p, [&](int i) { return s.User_Curvature(i, j); },
                              (m_ei ? "curvature, moment over bending stiffness, at " : "curvature at ") + point,
                              Owner(k), Last_Input_Line_Number(),
                              m_ei ? "A stiffness that grows as fast as the moment would turn the curve back."
                                   : std::string()))
                return false;
        }
    }
    return true;
}

// Input error 40 when a part does not fit inside the one that holds it:
// values as read, lines[i] the line of the i-th value of the section.
bool Check_Smaller(int k, double inner, const std::string& inner_name, int inner_line, double outer,
                   const std::string& outer_name, int outer_line) {
    // Strictly less: parts of equal size are rejected, because nothing would be left between them.
    if (inner < outer) return true;
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  " + inner_name + " of " + Owner(k) + " is " + Shown_Number(inner) + " (line " +
                           std::to_string(inner_line) + "),",
                       "          not less than " + outer_name + " " + Shown_Number(outer) + " (line " +
                           std::to_string(outer_line) + ").",
                       "Solution: Correct the dimensions of the section."});
    return false;
}

// The casing, the core, the void and the chamfers must leave concrete.
bool Check_Concrete_Parts_Fit(int k, const Pile_Section_Data_Record& s, const std::array<int, 12>& lines) {
    // The indices into lines mirror the order of the items list in Read_Concrete_Section, so the
    // two must be changed together. The dimensions are compared before the SI scaling; the units
    // are the same on both sides and the messages show what was typed.
    switch (s.i_Section_Type) {
        case Section_Cased_Shaft:
        case Section_Cased_Shaft_With_Core:
            if (!Check_Smaller(k, 2.0 * s.Casing_Wall_Thickness, "Twice the casing wall thickness", lines[3],
                               s.Section_Diameter, "the diameter", lines[2]))
                return false;
            if (s.i_Section_Type == Section_Cased_Shaft) return true;
            // The bore is derived, not read, so its message names the line of the casing wall. A
            // diameter of 1000 with a wall of 20 gives a bore of 960, and the core must be smaller
            // than that. The core wall is then tested against the core in the same way.
            return Check_Smaller(k, s.Core_Outside_Diameter, "The core outside diameter", lines[6],
                                 s.Section_Diameter - 2.0 * s.Casing_Wall_Thickness, "the bore of the casing",
                                 lines[3]) &&
                   Check_Smaller(k, 2.0 * s.Core_Wall_Thickness, "Twice the core wall thickness", lines[7],
                                 s.Core_Outside_Diameter, "the core outside diameter", lines[6]);
        case Section_Round_Prestressed_Void:
        case Section_Square_Prestressed_Void:
        case Section_Octagonal_Prestressed_Void:
            if (!Check_Smaller(k, s.Void_Diameter, "The void diameter", lines[3], s.Section_Diameter,
                               s.i_Section_Type == Section_Round_Prestressed_Void ? "the diameter" : "the width",
                               lines[2]))
                return false;
            // Of the three types with a void only the square one has a chamfer. It is read after
            // the void and so has index 4, against index 3 in the solid square section.
            if (s.i_Section_Type != Section_Square_Prestressed_Void) return true;
            return Check_Smaller(k, 2.0 * s.Corner_Chamfer, "Twice the corner chamfer", lines[4], s.Section_Diameter,
                                 "the width", lines[2]);
        case Section_Square_Prestressed:
            return Check_Smaller(k, 2.0 * s.Corner_Chamfer, "Twice the corner chamfer", lines[3], s.Section_Diameter,
                                 "the width", lines[2]);
        default: return true;
    }
}

// The geometry lines of a concrete section (types 0 to 3 and 5 to 10), then
// its concrete and its bars or strands.
bool Read_Concrete_Section(int k) {
    auto& s = Pile_Section_Data(k);
    const int32_t type = s.i_Section_Type;
    // Each entry ties one input line to its field, its unit handling and its allowed range, so
    // that one loop can read and check all the concrete types.
    struct Line {
        double* field;
        bool dimension;                      // millimetres in SI input
        const char* name = nullptr;          // checked when named
        const Value_Range* range = nullptr;  // the values allowed
    };
    // The order of this list is the order of the input lines. Length, shear capacity and the first
    // outline dimension keep the indices 0, 1 and 2 in every type, and later code relies on that.
    std::vector<Line> items{{&s.Section_Length, false, "length", &ranges::Section_Length},
                            {&s.Shear_Capacity, false, "shear capacity", &ranges::Shear_Capacity}};
    // Compares the type codes by size: the codes from the square prestressed section upwards are
    // described by a width. The value goes into Section_Diameter all the same, and only the word
    // in the messages changes.
    const char* const diameter = type >= Section_Square_Prestressed ? "width" : "diameter";
    const Value_Range* const size = &ranges::Section_Size;
    const Value_Range* const part = &ranges::Part_Size;
    switch (type) {
        case Section_Rectangular_Concrete:
            items.push_back({&s.Section_Depth, true, "depth", size});
            items.push_back({&s.Section_Width, true, "width", size});
            break;
        case Section_Cased_Shaft:
        case Section_Cased_Shaft_With_Core:
            items.push_back({&s.Section_Diameter, true, diameter, size});
            items.push_back({&s.Casing_Wall_Thickness, true, "casing wall thickness", part});
            items.push_back({&s.Casing_Fy, false, "casing yield stress", &ranges::Steel_Strength});
            items.push_back({&s.Casing_E, false, "casing elastic modulus", &ranges::Elastic_Modulus});
            // The plain cased shaft ends here, while the one with a core goes on to four more
            // lines.
            if (type == Section_Cased_Shaft) break;
            items.push_back({&s.Core_Outside_Diameter, true, "core outside diameter", part});
            items.push_back({&s.Core_Wall_Thickness, true, "core wall thickness", part});
            items.push_back({&s.Core_Fy, false, "core yield stress", &ranges::Steel_Strength});
            items.push_back({&s.Core_E, false, "core elastic modulus", &ranges::Elastic_Modulus});
            break;
        default:
            items.push_back({&s.Section_Diameter, true, diameter, size});
            if (type == Section_Round_Prestressed_Void || type == Section_Square_Prestressed_Void ||
                type == Section_Octagonal_Prestressed_Void)
                items.push_back({&s.Void_Diameter, true, "void diameter", part});
            if (type == Section_Square_Prestressed || type == Section_Square_Prestressed_Void)
                items.push_back({&s.Corner_Chamfer, true, "corner chamfer", &ranges::Corner_Chamfer});
            break;
    }
    // The longest list, that of the cased shaft with a core, has ten items. A type with more than
    // twelve would need a larger array.
    std::array<int, 12> lines{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!Read_Real_Line(Section_Keyword, *items[i].field)) return false;
        lines[i] = Last_Input_Line_Number();
        // Checked as soon as it is read, so the first bad value stops the section before the lines
        // after it are consumed.
        if (items[i].range && !Check_Range(*items[i].field, *items[i].range, items[i].name, Owner(k), lines[i]))
            return false;
    }
    Note_Length_Line(k, lines[0]);
    if (!Check_Concrete_Parts_Fit(k, s, lines)) return false;
    // Scaling waits until the fit check has passed, and touches only items marked as dimensions: a
    // length, a capacity or a modulus is left as read.
    for (const auto& item : items)
        if (item.dimension && SI_Units()) *item.field /= Mm_Per_M;
    // Copied after the scaling, because Section_Diameter is not in the list for this type and
    // would otherwise stay in millimetres.
    if (type == Section_Rectangular_Concrete) s.Section_Diameter = s.Section_Depth;
    Set_Shear_Flag(s);

    // Index 2 is the line of the depth for a rectangular section and of the diameter or width for
    // the others.
    Note_Section_Diameter_Line(lines[2]);
    // The concrete lines come before the bars or strands in the input, so these calls cannot be
    // swapped. The readers return nothing, and a failure shows only in Error_Raised, which is
    // therefore asked after each step.
    Read_Concrete_Data();
    if (Error_Raised()) return false;
    if (type <= Section_Cased_Shaft_With_Core)
        Read_Rebar_Data();
    else
        Read_Strand_Data();
    return !Error_Raised();
}

// Reads the lines of section k after its number; false when an error ended the reading.
bool Read_Section_Body(int k) {
    auto& s = Pile_Section_Data(k);
    // Taken before the read, as the line an unrecognized type code is reported on.
    const std::size_t type_line = Input_Data_Unit().next_line;
    int32_t type = 0;
    if (!Read_Int_Line(Section_Keyword, type)) return false;
    Line_Marks().section_type[static_cast<std::size_t>(std::clamp(k, 0, MaxPileSections))] = Last_Input_Line_Number();
    // Codes 3 and -3 are one type with the core filled or left hollow, and 13 and -13 one type
    // with two forms of curve input. The sign is turned into flags here, so the rest of the code
    // sees only the positive code.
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
    // Stored before the body is read, because Read_Concrete_Section and Add_Section_To_Pile take
    // the type from the record.
    s.i_Section_Type = type;

    // By now -3 and -13 have become positive, so any code still negative, such as -4, is unknown.
    if (type < 0 || type > 14) {
        // Reading on would take this section's lines for the next section's.
        Raise_Unusable_Section_Line({"INPUT ERROR - Unrecognized section type " + I0(type) + " for Section " + I0(k)},
                                    type_line,
                                    {{"In the section SECTIONS, this line of Section " + I0(k) +
                                          " holds its section type code,",
                                      "one of 0 to 14, -3 and -13."},
                                     "Give the section a type code from the table of section types."});
        return false;
    }
    std::array<int, 8> lines{};
    if (Needs_Material_Lines(type)) {
        // The section joins the pile only once its material lines are in, since its stiffness
        // depends on the concrete strength.
        if (!Read_Concrete_Section(k)) return false;
        Add_Section_To_Pile(k);
        return true;
    }
    switch (type) {
        case Section_Steel_Pipe:
            if (!Read_Reals({&s.Section_Length, &s.Shear_Capacity, &s.Section_Diameter, &s.Casing_Wall_Thickness,
                             &s.Casing_Fy, &s.Casing_E},
                            lines))
                return false;
            if (!Check_Length(k, s, lines) || !Check_Shear(k, s.Shear_Capacity, "shear capacity", lines[1]) ||
                !Check_Pipe(k, s, lines))
                return false;
            // After the checks, so that they judge the numbers as typed, and before the section is
            // added, so that the property table gets metres.
            Scale_SI_Dimensions({&s.Section_Diameter, &s.Casing_Wall_Thickness});
            Set_Shear_Flag(s);
            break;
        case Section_Elastic:
            if (!Read_Reals({&s.Section_Length}, lines) ||
                !Check_Length(k, s, lines))
                return false;
            Read_Elastic_Section();
            if (Error_Raised()) return false;
            break;
        case Section_Elastic_Plastic:
            if (!Read_Reals({&s.Section_Length, &s.Shear_Capacity, &s.Shear_Capacity_Bottom}, lines) ||
                !Check_Length(k, s, lines) ||
                !Check_Shear(k, s.Shear_Capacity, "shear capacity at the top", lines[1]) ||
                !Check_Shear(k, s.Shear_Capacity_Bottom, "shear capacity at the bottom", lines[2]))
                return false;
            Set_Shear_Flag(s);
            Read_Elastic_Plastic_Section();
            if (Error_Raised()) return false;
            break;
        case Section_User_Bending_Curves:
            if (!Read_Reals({&s.Section_Length, &s.Shear_Capacity, &s.Section_Diameter}, lines) ||
                !Check_Length(k, s, lines) || !Check_Shear(k, s.Shear_Capacity, "shear capacity", lines[1]) ||
                !Check_Range(s.Section_Diameter, ranges::Section_Size, "diameter", Owner(k), lines[2]))
                return false;
            Scale_SI_Dimensions({&s.Section_Diameter});
            Set_Shear_Flag(s);
            // Depth and width do not depend on the curves, so the section can be added before they
            // are read. The return below keeps it from reaching the shared call at the end, which
            // would count its length twice.
            Add_Section_To_Pile(k);
            return Read_User_Curves(k);
        default:  // the micropile: its length is not used
            // The length line still has to be read to stay in step with the input, but it is
            // neither checked nor noted.
            if (!Read_Reals({&s.Section_Length, &s.Shear_Capacity}, lines) ||
                !Check_Shear(k, s.Shear_Capacity, "shear capacity", lines[1]))
                return false;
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
    // Add_Section_To_Pile adds to this length, so without the reset a second reading would stack
    // its sections below those of the first.
    Pile_Geometry_Data.PileLength = 0.0;
    Pile_Property_Table.XPropPoint(1) = 0.0;
    Pile_Property_Table.NumPropPoints = 2 * n;
    Run_Status.i_Current_Section = 1;
    Counted_Rows rows(Section_Keyword, "pile sections", n);
    for (int k = 1; k <= n; ++k) {
        rows.Row(k);
        // Set before the section's lines are read, so the run status names this section if its
        // reading fails.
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
        // On failure the sections already added stay in the pile and the table, while the counts
        // already stand for all n sections; the results are complete only when the loop runs to
        // its end.
        if (!Read_Section_Body(k)) return;
    }
    // Reached only after every section was read; an early return leaves the number of the section
    // that failed.
    if (n >= 1) Run_Status.i_Current_Section = n + 1;
}

void Set_Linear_Stiffness_Of_User_Curve_Sections() {
    auto& t = Pile_Property_Table;
    // The count is capped at MaxPileSections so that the loop stays within the section records
    // even if the stored number is larger.
    const int sections = std::min(Pile_Section_Map.i_Number_of_Sections, MaxPileSections);
    for (int k = 1; k <= sections; ++k) {
        const auto& s = Pile_Section_Data(k);
        if (s.i_Section_Type != Section_User_Bending_Curves) continue;
        // The stiffness of the smallest moments, the one the section analysis
        // gives below the first point.
        const double EI = s.Num_User_Curves >= 1 && s.Num_User_Points(1) >= 1 ? s.User_EI(1, 1) : 0.0;
        // The curves give EI whole, not E and I: EI stands as E over a unit I.
        // The section has no area, so no stress is formed from that I.
        for (int p : {2 * k - 1, 2 * k}) {
            t.EPropPoint(p) = EI;
            t.IPropPoint(p) = 1.0;
        }
    }
}

}  // namespace torvi
