/*
 * Echoes the properties of one elastic or elastic-plastic pile section to the report.
 * Write_Elastic_Section_Lines reads the type and shape, writes the shape line, hands the record to
 * one of three writers (solid or pipe, H-pile, embedded pole) and ends with the shear capacities
 * of an elastic-plastic section. The writers send their numbers through Write_Echo_Value_Line with
 * units joined from the shared labels. No value is converted here, so the record must hold the
 * units that the labels name at the time of the call.
 */
#include "report/echo/echo_elastic_sections.hpp"

#include "engine/model/codes.hpp"
#include "engine/model/fixed_array.hpp"
#include "engine/model/run_records.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// Area and inertia units are derived from the length label: "in" gives "sq. in" and "in^4".
std::string Area_Unit() { return "sq. " + Echo_Length_Unit(); }
std::string Inertia_Unit() { return Echo_Length_Unit() + "^4"; }
std::string Stress_Unit() { return Trim_Right(Unit_Labels.Lbl_Stress); }
std::string Moment_Unit() { return Trim_Right(Unit_Labels.Lbl_Moment); }
// Spells the stress unit out as force over length squared; only the modulus of an elastic embedded
// pole is shown this way.
std::string Force_Per_Area_Unit() {
    return Echo_Force_Unit() + Trim_Right(Unit_Labels.Lbl_Slash) + Echo_Length_Unit() + "^2";
}

// The shape texts differ between the two types in their padding and, for the
// circular pile, in their wording.
const char* Shape_Text(int32_t shape, bool plastic) {
    // Each text brings its own equals sign and padding, so the caller adds neither. The
    // elastic-plastic texts are all 17 characters long and end in one column; the elastic H-pile
    // and pole texts are 15.
    switch (shape) {
        case Elastic_Rectangular: return "=     rectangular";
        case Elastic_Circular: return plastic ? "=        Circular" : "=   Circular Pile";
        case Elastic_Pipe: return "=   Circular Pipe";
        case Elastic_Strong_H_Pile: return plastic ? "=   Strong H-Pile" : "= Strong H-Pile";
        case Elastic_Weak_H_Pile: return plastic ? "=     Weak H-Pile" : "=   Weak H-Pile";
        case Elastic_Pole: return plastic ? "=   Embedded Pole" : "= Embedded Pole";
        // A null result tells the caller to leave out the shape line.
        default: return nullptr;
    }
}

// The stiffness is multiplied out here from the one modulus and the inertia at each end. With E =
// 2.9E+07 and I = 100 the line shows 2.9E+09.
void Write_Stiffness_Lines(const Pile_Section_Data_Record& s) {
    Write_Echo_Value_Line("Top Elastic Bending Stiffness", s.Elas_E * s.Elas_I_Top, Echo_Bending_Stiffness_Unit());
    Write_Echo_Value_Line("Bot Elastic Bending Stiffness", s.Elas_E * s.Elas_I_Bottom, Echo_Bending_Stiffness_Unit());
}

void Write_Solid_Or_Pipe_Lines(const Pile_Section_Data_Record& s, bool plastic) {
    const std::string L = Echo_Length_Unit();
    // The length takes the depth unit, unlike the cross-section sizes. Convert_Input_Units_USCS
    // multiplies this field by In_Per_Ft for US units, so echoing after it would print a different
    // number under the same label.
    Write_Echo_Value_Line("Length of section", s.Section_Length, Echo_Depth_Unit());
    Write_Echo_Value_Line("Width of top of section", s.Elas_Width_Top, L);
    Write_Echo_Value_Line("Width of bottom of section", s.Elas_Width_Bottom, L);
    if (s.i_Elastic_Shape == Elastic_Rectangular) {
        Write_Echo_Value_Line("Top Section Depth", s.Elas_Depth_Top, L);
        Write_Echo_Value_Line("Bottom Section Depth", s.Elas_Depth_Bottom, L);
    }
    // The Elas_Depth fields serve two purposes: section depth for a rectangle, wall thickness for
    // a pipe. A circular section prints neither.
    if (s.i_Elastic_Shape == Elastic_Pipe) {
        Write_Echo_Value_Line("Wall Thickness at Top", s.Elas_Depth_Top, L);
        Write_Echo_Value_Line("Wall Thickness at Bottom", s.Elas_Depth_Bottom, L);
    }
    Write_Echo_Value_Line("Top Area", s.Elas_Area_Top, Area_Unit());
    Write_Echo_Value_Line("Bottom Area", s.Elas_Area_Bottom, Area_Unit());
    Write_Echo_Value_Line("Moment of Inertia at Top", s.Elas_I_Top, Inertia_Unit());
    Write_Echo_Value_Line("Moment of Inertia at Bottom", s.Elas_I_Bottom, Inertia_Unit());
    Write_Echo_Value_Line("Elastic Modulus", s.Elas_E, Stress_Unit());
    // An elastic section ends here, so its bending stiffness is not echoed; only the
    // elastic-plastic type shows it.
    if (!plastic) return;
    Write_Echo_Value_Line("Plastic Moment Capacity at Top", s.Plastic_Moment_Top, Moment_Unit());
    Write_Echo_Value_Line("Plastic Moment Capacity at Bottom", s.Plastic_Moment_Bottom, Moment_Unit());
    Write_Stiffness_Lines(s);
}

// An H-pile has one cross-section over its length; only the bending stiffness
// is shown at both ends, the bottom one from the bottom moment of inertia.
void Write_H_Pile_Lines(const Pile_Section_Data_Record& s, bool plastic) {
    const std::string L = Echo_Length_Unit();
    Write_Echo_Value_Line("Length of section", s.Section_Length, Echo_Depth_Unit());
    // Strong and weak H-piles print the same fields in the same order; the bending axis appears
    // only in the shape text.
    Write_Echo_Value_Line("Flange Width", s.Elas_Width_Top, L);
    Write_Echo_Value_Line("Section Depth", s.Elas_Depth_Top, L);
    Write_Echo_Value_Line("Flange Thickness", s.Elas_Flange_Thickness, L);
    Write_Echo_Value_Line("Web Thickness", s.Elas_Web_Thickness, L);
    Write_Echo_Value_Line("Section Area", s.Elas_Area_Top, Area_Unit());
    Write_Echo_Value_Line("Moment of Inertia", s.Elas_I_Top, Inertia_Unit());
    Write_Echo_Value_Line("Elastic Modulus", s.Elas_E, Stress_Unit());
    if (!plastic) return;
    // A single capacity is shown, taken from the top field, in keeping with the constant
    // cross-section.
    Write_Echo_Value_Line("Plastic Moment Capacity", s.Plastic_Moment_Top, Moment_Unit());
    Write_Stiffness_Lines(s);
}

void Write_Embedded_Pole_Lines(const Pile_Section_Data_Record& s, bool plastic) {
    const std::string L = Echo_Length_Unit();
    Write_Echo_Value_Line("Length of section", s.Section_Length, Echo_Depth_Unit());
    // Section_Diameter is the drilled hole here, while the Elas_Width fields hold the pole inside
    // it.
    Write_Echo_Value_Line("Diameter of drilled hole", s.Section_Diameter, L);
    Write_Echo_Value_Line("Diameter of pole at top of section", s.Elas_Width_Top, L);
    Write_Echo_Value_Line("Diameter of pole at bottom of section", s.Elas_Width_Bottom, L);
    Write_Echo_Value_Line("Area of pole at top of section", s.Elas_Area_Top, Area_Unit());
    Write_Echo_Value_Line("Area of pole area at bottom of section", s.Elas_Area_Bottom, Area_Unit());
    Write_Echo_Value_Line("Moment of inertia of pole at top of section", s.Elas_I_Top, Inertia_Unit());
    Write_Echo_Value_Line("Moment of inertia of pole at bottom of section", s.Elas_I_Bottom, Inertia_Unit());
    Write_Echo_Value_Line("Elastic modulus of pole", s.Elas_E, plastic ? Stress_Unit() : Force_Per_Area_Unit());
    // Unlike the other shapes, a pole shows its stiffness for both section types, so these lines
    // stand before the early return and have their own wording.
    Write_Echo_Value_Line("Computed EI at top of section", s.Elas_E * s.Elas_I_Top, Echo_Bending_Stiffness_Unit());
    Write_Echo_Value_Line("Computed EI at bottom of section", s.Elas_E * s.Elas_I_Bottom,
                          Echo_Bending_Stiffness_Unit());
    if (!plastic) return;
    Write_Echo_Value_Line("Plastic moment capacity at top of section", s.Plastic_Moment_Top, Moment_Unit());
    Write_Echo_Value_Line("Plastic moment capacity at bottom of section", s.Plastic_Moment_Bottom, Moment_Unit());
}

}  // namespace

// The labels are trimmed because other text is joined to them: "lbs" and "in" combine into
// "lbs-in^2" for the bending stiffness.
std::string Echo_Depth_Unit() { return Trim_Right(Unit_Labels.Lbl_Depth); }
std::string Echo_Length_Unit() { return Trim_Right(Unit_Labels.Lbl_Length); }
std::string Echo_Force_Unit() { return Trim_Right(Unit_Labels.Lbl_Force); }
std::string Echo_Bending_Stiffness_Unit() { return Echo_Force_Unit() + "-" + Echo_Length_Unit() + "^2"; }

void Write_Echo_Value_Line(const std::string& label, double value, const std::string& unit) {
    // One decimal mark goes to both the line and the number formatter, so the two cannot disagree
    // within a line.
    const char decimal = Decimal_Of(Unit::Report);
    Write_Line(Unit::Report, Out_Line(decimal)
                                 .A("   " + label)
                                 .T(Echo_Value_Column)
                                 .A("= ")
                                 .Put(Format_Real_Value(value, 12, decimal))
                                 .A(" " + unit));
}

void Write_Elastic_Section_Lines(const Pile_Section_Data_Record& s) {
    // Any type other than Section_Elastic_Plastic is echoed as elastic, so the caller must pass
    // only sections of these two types.
    const bool plastic = s.i_Section_Type == Section_Elastic_Plastic;
    const int32_t shape = s.i_Elastic_Shape;
    if (const char* text = Shape_Text(shape, plastic)) {
        // Only the elastic rectangular section spells "shape" in lower case.
        const char* label =
            !plastic && shape == Elastic_Rectangular ? "   Cross-sectional shape" : "   Cross-sectional Shape";
        Write_Line(Unit::Report, Out_Line().A(label).T(Echo_Value_Column).A(text));
    }
    switch (shape) {
        case Elastic_Rectangular:
        case Elastic_Circular:
        case Elastic_Pipe: Write_Solid_Or_Pipe_Lines(s, plastic); break;
        case Elastic_Strong_H_Pile:
        case Elastic_Weak_H_Pile: Write_H_Pile_Lines(s, plastic); break;
        case Elastic_Pole: Write_Embedded_Pole_Lines(s, plastic); break;
        // An unknown shape prints no property lines, yet an elastic-plastic section still gets its
        // shear lines below.
        default: break;
    }
    if (!plastic) return;
    // Without a capacity at the top the section has none to show at its bottom either.
    const bool given = s.Shear_Capacity > 0.0;
    // The top capacity decides both lines: 800 at the top and 500 at the bottom print as given,
    // but 0 or less at the top prints 0 twice, even with 500 at the bottom.
    Write_Echo_Value_Line("Shear Capacity at top of section", given ? s.Shear_Capacity : 0.0, Echo_Force_Unit());
    Write_Echo_Value_Line("Shear Capacity at bottom of section", given ? s.Shear_Capacity_Bottom : 0.0,
                          Echo_Force_Unit());
}

}  // namespace torvi
