#include "report/echo/echo_pile_properties.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/echo_elastic_sections.hpp"

namespace torvi {

namespace {

Out_Line Report_Line() { return Line_For(Unit::Report); }

void Write_Report(const std::string& text) { Write_Line(Unit::Report, text); }
void Write_Report(const Out_Line& line) { Write_Line(Unit::Report, line); }

// "   label", "= " at the value column, then a field of the caller's own form.
Out_Line Labelled(const std::string& label) {
    return Report_Line().A("   " + label).T(Echo_Value_Column).A("= ");
}

void Write_Section_Length(const Pile_Section_Data_Record& s) {
    Write_Echo_Value_Line("Length of section", s.Section_Length, Echo_Depth_Unit());
}

void Write_Shear_Capacity(const Pile_Section_Data_Record& s) {
    Write_Echo_Value_Line("Shear capacity of section", s.Shear_Capacity > 0.0 ? s.Shear_Capacity : 0.0,
                          Echo_Force_Unit());
}

// The blocks of the sections whose lines differ only in their texts and in
// which of the void diameter and the corner chamfer they show.
struct Solid_Section_Lines {
    const char* type_text;
    const char* dimension_label;  // nullptr: the section shows no main dimension
    bool void_diameter;
    bool corner_chamfer;
};

Solid_Section_Lines Solid_Lines_Of(int32_t type, bool core_filled) {
    switch (type) {
        case Section_Rectangular_Concrete: return {" is a rectangular concrete pile", nullptr, false, false};
        case Section_Drilled_Shaft:
            return {" is a round drilled shaft, bored pile, or CIDH pile", "Shaft Diameter", false, false};
        case Section_Cased_Shaft:
            return {" is a drilled shaft with permanent casing", "Casing outside diameter", false, false};
        case Section_Cased_Shaft_With_Core:
            return {core_filled ? " is a drilled shaft with casing and concrete-filled core"
                                : " is a drilled shaft with casing and void core",
                    "Section Diameter", false, false};
        case Section_Steel_Pipe: return {" is a steel pipe pile", "Pile diameter", false, false};
        case Section_Round_Prestressed: return {" is a round prestressed concrete pile", "Pile Diameter", false, false};
        case Section_Round_Prestressed_Void:
            return {" is a circular prestressed concrete pile with void", "Pile Diameter", true, false};
        case Section_Square_Prestressed: return {" is a square prestressed concrete pile", "Pile Width", false, true};
        case Section_Square_Prestressed_Void:
            return {" is a square prestressed concrete pile with void", "Pile Width", true, true};
        case Section_Octagonal_Prestressed:
            return {" is an octagonal prestressed concrete pile", "Pile Width", false, false};
        default: return {" is an octagonal prestressed concrete pile with void", "Pile Width", true, false};
    }
}

std::string Section_First_Line(int k, const std::string& text) { return "   Section " + Format_I(k, 0) + text; }

// A run without the section analysis bends the pile with the stiffness of
// the property table: for a concrete section the modulus of its concrete
// times the inertia of its gross section (a casing or core by its modular
// ratio, bars and strands left out), for a steel pipe E times the inertia of
// its ring. Runs that analyse the sections take their stiffness from the
// moment-curvature tables instead.
bool Bends_With_Gross_Section() {
    const int32_t type = Run_Options.i_Analysis_Type;
    return type != Run_Options.i_Analysis_EI_Only && type < Run_Options.i_Analysis_Pile_Nonlinear_EI;
}

void Write_Solid_Section(int k, const Pile_Section_Data_Record& s) {
    const auto lines = Solid_Lines_Of(s.i_Section_Type, Is_True(s.b_FillCoreWithConcrete));
    const std::string L = Echo_Length_Unit();
    Write_Report(Section_First_Line(k, lines.type_text));
    Write_Section_Length(s);
    if (lines.dimension_label) Write_Echo_Value_Line(lines.dimension_label, s.Section_Diameter, L);
    if (lines.void_diameter) Write_Echo_Value_Line("Void Diameter", s.Void_Diameter, L);
    if (lines.corner_chamfer) Write_Echo_Value_Line("Corner Chamfer", s.Corner_Chamfer, L);
    Write_Shear_Capacity(s);
    if (Bends_With_Gross_Section()) {
        // The section's top point of the table; its bottom point holds the same.
        const auto& t = Pile_Property_Table;
        const int top = 2 * k - 1;
        Write_Echo_Value_Line("Bending stiffness EI of the gross section", t.EPropPoint(top) * t.IPropPoint(top),
                              Echo_Bending_Stiffness_Unit());
    }
}

void Write_Elastic_Section(int k, const Pile_Section_Data_Record& s) {
    Write_Report(Section_First_Line(k, s.i_Section_Type == Section_Elastic
                                           ? " is an elastic pile"
                                           : " is an elastic pile with a specified moment capacity"));
    Write_Elastic_Section_Lines(s);
}

// The first fault found in the user curves of the chapter; the run ends on it
// after the chapter, so one block is enough.
struct Curve_Fault {
    bool raised = false;
    void Raise(const std::vector<std::string>& details) {
        if (raised) return;
        raised = true;
        Raise_Input_Error(Input_Error_Bad_Value, details);
    }
};

std::string Curve_Name(int j, int k) { return "user curve " + Format_I(j, 0) + " of Section " + Format_I(k, 0); }

void Write_Curve_Row(int p, double moment, double ei, double curvature) {
    const char d = Decimal_Of(Unit::Report);
    Write_Report(Report_Line()
                     .X(3)
                     .I(p, 4)
                     .X(7)
                     .Put(Format_Real_Value(moment, 20, d))
                     .X(5)
                     .Put(Format_Real_Value(ei, 20, d))
                     .X(5)
                     .Put(Format_Real_Value(curvature, 20, d)));
}

const char* const Curve_Table_Rule = "   -----      --------------------     --------------------     --------------------";

// Moment and bending stiffness given: the curvature of each point is the
// moment over its stiffness. A zero stiffness has no curvature; 0 is kept in
// its place and the run is stopped.
void Complete_Moment_EI_Curve(int k, int j, Pile_Section_Data_Record& s, Curve_Fault& fault) {
    const int points = s.Num_User_Points(j);
    const bool us = US_Units();
    Write_Report(Labelled("Number of Moment-vs.-EI Points on Curve " + Format_I(j, 0)).I(points, 15));
    Write_Report("");
    Write_Report("   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
    Write_Report(us ? "    No.              in-lbs                  lb-in2                  radians/inch   "
                    : "    No.            kN-meters                 kN-m2                  radians/meter   ");
    Write_Report(Curve_Table_Rule);
    int zero_point = 0;
    for (int p = 1; p <= points; ++p) {
        const double ei = s.User_EI(p, j);
        if (ei == 0.0 && zero_point == 0) zero_point = p;
        s.User_Curvature(p, j) = ei == 0.0 ? 0.0 : s.User_Moment(p, j) / ei;
        Write_Curve_Row(p, s.User_Moment(p, j), ei, s.User_Curvature(p, j));
    }
    if (zero_point == 0) return;
    fault.Raise({"Problem:  Point " + Format_I(zero_point, 0) + " of " + Curve_Name(j, k) +
                     " has a bending stiffness of zero:",
                 "          its curvature, the moment over the bending stiffness, cannot be computed.",
                 "Solution: Give every point of the curve a bending stiffness other than zero."});
}

// Moment and curvature given: EI is the moment over the curvature, 0 where the
// curvature is 0. A curve starting at the origin takes the stiffness of its
// second point for its first; a curve of one such point has none to take.
void Complete_Moment_Curvature_Curve(int k, int j, Pile_Section_Data_Record& s, Curve_Fault& fault) {
    const int points = s.Num_User_Points(j);
    const bool us = US_Units();
    Write_Report(Labelled("Number of Moment-vs.-Curvature Points on Curve " + Format_I(j, 0)).I(points, 15));
    Write_Report("");
    Write_Report("   Point         Bending Moment            Computed EI            Bending Curvature ");
    Write_Report(us ? "    No.              in-lbs                   lb-in2                 radians/inch   "
                    : "    No.            kN-meters                  kN-m2                 radians/meter   ");
    Write_Report(Curve_Table_Rule);
    for (int p = 1; p <= points; ++p) {
        const double curvature = s.User_Curvature(p, j);
        s.User_EI(p, j) = curvature == 0.0 ? 0.0 : s.User_Moment(p, j) / curvature;
    }
    const bool lone_zero_point = points == 1 && s.User_EI(1, j) == 0.0;
    if (points >= 2 && s.User_EI(1, j) == 0.0) s.User_EI(1, j) = s.User_EI(2, j);
    for (int p = 1; p <= points; ++p)
        Write_Curve_Row(p, s.User_Moment(p, j), s.User_EI(p, j), s.User_Curvature(p, j));
    if (!lone_zero_point) return;
    fault.Raise({"Problem:  The only point of " + Curve_Name(j, k) + " has a curvature of zero:",
                 "          the curve gives no bending stiffness.",
                 "Solution: Give the point a curvature other than zero, or add points to the curve."});
}

void Write_User_Curve_Section(int k, Pile_Section_Data_Record& s, Curve_Fault& fault) {
    Write_Report(Section_First_Line(k, " is a pile with user-defined nonlinear bending properties"));
    Write_Section_Length(s);
    Write_Echo_Value_Line("Section diameter", s.Section_Diameter, Echo_Length_Unit());
    Write_Shear_Capacity(s);
    const int curves = s.Num_User_Curves;
    Write_Report(Labelled("Number of axial thrust force values").I(curves, 12));
    for (int j = 1; j <= curves; ++j) {
        Write_Report("");
        Write_Echo_Value_Line("Axial Thrust Force No. (" + Format_I(j, 0) + ")", s.User_Thrust(j),
                              Echo_Force_Unit());
        if (Is_True(s.b_Input_M_EI)) Complete_Moment_EI_Curve(k, j, s, fault);
        if (Is_True(s.b_Input_M_Curvature)) Complete_Moment_Curvature_Curve(k, j, s, fault);
    }
    Write_Report("");
    Write_Report("");
}

// The reader keeps every count within its record; one beyond it here would
// make the chapter read past the record.
bool Counts_Within_Records() {
    const int sections = Pile_Section_Map.i_Number_of_Sections;
    if (sections > MaxPileSections) return false;
    for (int k = 1; k <= sections; ++k) {
        const auto& s = Pile_Section_Data(k);
        if (s.i_Section_Type != Section_User_Bending_Curves) continue;
        if (s.Num_User_Curves > MaxAxialThrusts) return false;
        for (int j = 1; j <= s.Num_User_Curves; ++j)
            if (s.Num_User_Points(j) > MaxMCPoints) return false;
    }
    return true;
}

void Write_Pile_Geometry_Lines() {
    const auto& t = Pile_Property_Table;
    Write_Report(Labelled("Number of pile sections defined ").I(Pile_Section_Map.i_Number_of_Sections, 12));
    Write_Report(Labelled("Total length of pile ").F(Pile_Geometry_Data.PileLength, 12, 3).A(" " + Unit_Labels.Lbl_Depth));
    Write_Report(Labelled("Depth of ground surface below top of pile")
                     .F(t.XGroundSurface, 12, 4)
                     .A(" " + Echo_Depth_Unit()));
    Write_Report("");
    Write_Report("Pile diameters used for p-y curve computations are defined using " + Format_I(t.NumPropPoints, 0) +
                 " points.");
    Write_Report("");
    Write_Report("p-y curves are computed using pile diameter values interpolated with depth over ");
    Write_Report("the length of the pile. A summary of values of pile diameter vs. depth follows.");
    Write_Report("");
}

// Rows beyond the table's capacity are not shown: the echo's own count check
// reports such a count after the chapters.
int Shown_Property_Points() { return std::clamp(Pile_Property_Table.NumPropPoints, 0, MaxPilePropertyPoints); }

void Write_Diameter_Table() {
    const auto& t = Pile_Property_Table;
    const int32_t units = Run_Options.IUNITS;
    Write_Report("            Depth Below           Pile    ");
    Write_Report("Point        Pile Head          Diameter  ");
    if (units == Units_US) Write_Report(" No.            feet             inches   ");
    if (units == Units_SI) Write_Report("               meters         millimeters ");
    Write_Report("-----      -------------     -------------");
    for (int i = 1; i <= Shown_Property_Points(); ++i) {
        Out_Line row = Report_Line().I(i, 3).X(8).F(t.XPropPoint(i), 10, 3).X(5);
        if (units == Units_US) row.F(t.WidthPropPoint(i), 13, 4);
        if (units == Units_SI) row.F(t.WidthPropPoint(i) * Mm_Per_M, 13, 2);
        Write_Report(row);
    }
}

void Write_Section_Block(int k, Curve_Fault& fault) {
    auto& s = Pile_Section_Data(k);
    const int32_t type = s.i_Section_Type;
    if (type >= Section_Rectangular_Concrete && type <= Section_Octagonal_Prestressed_Void)
        Write_Solid_Section(k, s);
    else if (Is_Elastic_Section_Type(type))
        Write_Elastic_Section(k, s);
    else if (type == Section_User_Bending_Curves)
        Write_User_Curve_Section(k, s, fault);
}

// Input error 27: the p-y curves need a width at every property point.
bool Pile_Diameters_Positive() {
    const auto& t = Pile_Property_Table;
    bool positive = true;
    for (int i = 1; i <= Shown_Property_Points(); ++i)
        if (!(t.WidthPropPoint(i) > 0.0)) positive = false;
    if (positive) return true;
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 27,
                 .details = {"Problem:  Zero values for one of the following values were entered for ",
                             "          one or more values of pile diameter.", "",
                             "Solution: NONE of these values may be zero. Correct the pile property ",
                             "          data in your input data.", ""},
                 .blank_lines_before = 1});
    return false;
}

}  // namespace

void Write_Pile_Properties_Echo() {
    if (!Counts_Within_Records()) {
        Raise_Internal_Error();
        return;
    }
    Write_Title("Pile Structural Properties and Geometry");
    Write_Pile_Geometry_Lines();
    Write_Diameter_Table();
    Write_Report("");
    Write_Report("");
    Write_Report("Input Structural Properties for Pile Sections:");
    Write_Report(std::string(46, '-'));
    Curve_Fault fault;
    auto& current = Run_Status.i_Current_Section;
    for (current = 1; current <= Pile_Section_Map.i_Number_of_Sections; ++current) {
        Write_Report("");
        Write_Report("Pile Section No. " + Format_I(current, 0) + ":");
        Write_Report("");
        Write_Section_Block(current, fault);
    }
    if (!Pile_Diameters_Positive()) return;
    for (int n = 0; n < 3; ++n) Write_Report("");
}

}  // namespace torvi
