/*
 * Writes the dimensions and properties block of the current pile section to the report.
 * Write_Section_Dimensions looks up the section record and hands it to the writer for its shape,
 * and the writers build their lines from small helpers that keep the equals signs in one column.
 * Dimensions come mainly from the section record, while strengths, moduli and some casing and core
 * values come from the work records, which must therefore be set before the call. Bar area and
 * clear spacing arrive in the summary passed in. Units are converted only as a value is printed,
 * so the records stay unchanged.
 */
#include "section/section_report.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "section/axial_capacity.hpp"
#include "section/bar_layout.hpp"
#include "section/concrete_outline.hpp"
#include "section/concrete_parameters.hpp"
#include "section/rebar_report.hpp"
#include "section/strand_details.hpp"

namespace torvi {

namespace {

// Column of the "= " on each value line. A label has to stay shorter than 56 characters to keep
// clear of it; the cage offset label already takes 50.
constexpr int Value_Column = 56;

// Second moment of area of a ring about its diameter. For d = 24 and di = 23 it gives Pi/64 x
// (331776 - 279841) = 2549; di = 0 gives the solid circle.
double Ring_Inertia(double d, double di) { return Pi / 64.0 * (std::pow(d, 4) - std::pow(di, 4)); }

std::string Trimmed(const std::string& s) { return Trim_Right(s); }

// The underline takes its length from the title, so a title can be reworded without touching
// anything else.
void Write_Block_Title(const std::string& title) {
    Write_Blank_Line();
    Write_Text_Line(title);
    Write_Text_Line(std::string(title.size(), '-'));
    Write_Blank_Line();
}

// Leaves the line open after the "= ". The caller has to write the value and end the line,
// otherwise the next label lands on the same line.
void Put_Label(const std::string& label) {
    Unit_Stream(Unit::Report).Put(Out_Line().A(label).T(Value_Column).A("= ").Str());
}

// General value line: the number goes out with a width of 12 and its unit closes the line that
// Put_Label opened. Fixed_Line is used instead where the number of decimals must not vary.
void Value_Line(const std::string& label, double value, const std::string& unit) {
    Put_Label(label);
    Write_Real_Value(value, 12);
    Write_Trimmed_Text_Line(unit);
}

// The value in F w.d, a blank and the unit; no unit leaves the value last.
void Fixed_Line(const std::string& label, double value, int w, int d, const std::string& unit) {
    Put_Label(label);
    Out_Line line = Line_For(Unit::Report).FW(value, w, d);
    if (!unit.empty()) line.X(1).A(unit);
    Write_Text_Line(line.Str());
}

// Both unit texts are padded to eight characters, so the line has the same length for one bar as
// for several. A count of zero reads "bars".
void Count_Line(int32_t n) {
    Put_Label("Number of Reinforcing Bars");
    int32_t w = 12;
    Write_Integer_Value(n, w);
    Write_Text_Line(n == 1 ? " bar    " : " bars   ");
}

// The section length is held in inches for US units and printed in feet, so 600 becomes 50 ft; in
// SI it is held in metres and printed as it is. The field width w is left to the caller because
// some prestressed shapes use 10 instead of 12.
void Length_Line(double length, int w) {
    Put_Label("Length of Section");
    if (US_Units()) {
        Write_Real_Value(length / In_Per_Ft, w);
        Write_Text_Line(" ft");
    } else {
        Write_Real_Value(length, w);
        Write_Text_Line(" m");
    }
}

// A stress of the work records (ksi or kPa) in psi or kPa.
void Stress_Line(const std::string& label, double stress) {
    // US work values are in ksi, so 60 is printed as 60000 psi. The two branches also take their
    // unit text from different label records: the psi label is in Unit_Labels, the kPa label in
    // Section_Unit_Labels.
    if (US_Units())
        Value_Line(label, stress * Psi_Per_Ksi, Unit_Labels.Lbl_Stress);
    else
        Value_Line(label, stress, Section_Unit_Labels.SecLblStress);
}

// The modulus of rupture, negative as a tension, in psi or kPa.
void Rupture_Line(double fc) {
    // The tensile strength is worked out afresh from fc for this line and is not stored, so
    // printing it changes nothing in the work records.
    const double ft = Concrete_Laws_Of(fc, Run_Options.IUNITS, Rupture_Per_Root_Psi).tensile_strength;
    if (US_Units())
        Value_Line("Modulus of Rupture of Concrete", ft * Psi_Per_Ksi, "psi");
    else
        Value_Line("Modulus of Rupture of Concrete", ft, Section_Unit_Labels.SecLblStress);
}

// The ratio line is left out when no aggregate size is given, which avoids a division by zero. A
// spacing of 6 with an aggregate of 0.75 prints 8.00.
void Spacing_Lines(double spacing, double aggregate) {
    const std::string& L = Section_Unit_Labels.SecLblLength;
    Value_Line("Edge-to-Edge Bar Spacing", spacing, L);
    Value_Line("Maximum Concrete Aggregate Size", aggregate, L);
    if (aggregate > 0.0) Fixed_Line("Ratio of Bar Spacing to Aggregate Size", spacing / aggregate, 12, 2, "");
}

// Shared by the rectangular, pipe and drilled shaft reports. Prestressed sections do not come
// through here, because the section set-up works out their capacities with the PCI equations.
void Write_Capacities() {
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
}

// Lists each bar as it stands in the section record: size index, diameter, area and coordinates.
// Without bars only the headings appear.
void Write_Bar_Details_Table(const Pile_Section_Data_Record& sec) {
    const auto& lbl = Section_Unit_Labels;
    Write_Text_Line("Reinforcing Bar Details:");
    Write_Blank_Line();
    Write_Text_Line("   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
    Write_Text_Line(Out_Line()
                        .A("  Number           Index")
                        .T(38)
                        .A(lbl.SecLblLength, 8)
                        .T(53)
                        .A(lbl.SecLblArea, 8)
                        .T(73)
                        .A(lbl.SecLblLength, 8)
                        .T(89)
                        .A(lbl.SecLblLength, 8)
                        .Str());
    Write_Text_Line("----------     ------------     ------------     ------------     ------------     ------------");
    // The list stops at MaxBars even if the record claims more bars, which keeps the 1-based loop
    // within that limit.
    const int32_t n = std::min(sec.NumBars, MaxBars);
    // The field widths follow the dashed rule above: 5 + 17 + 5 + 5 + 12 = 44 is where the third
    // group of dashes ends, and each later pair of X(5) and F12.6 adds the 17 columns of one more
    // group. Change the widths and the rule together.
    for (int32_t i = 1; i <= n; ++i)
        Write_Text_Line(Line_For(Unit::Report)
                            .I(i, 5)
                            .I(sec.Bar_Size_Index(i), 17)
                            .X(5)
                            .X(5)
                            .F(sec.Bar_Diameter(i), 12, 6)
                            .X(5)
                            .F(sec.Bar_Area(i), 12, 6)
                            .X(5)
                            .F(sec.Bar_X(i), 12, 6)
                            .X(5)
                            .F(sec.Bar_Y(i), 12, 6)
                            .Str());
}

// Writes its own capacities and bar table, so the dispatcher returns straight after it instead of
// going on to the steps shared by the shafts.
void Write_Rectangular(const Pile_Section_Data_Record& sec, const Section_Bar_Summary& bars) {
    const auto& m = Section_Material_Data;
    const auto& lbl = Section_Unit_Labels;
    Write_Block_Title("Dimensions and Properties of Rectangular Concrete Pile:");
    Length_Line(sec.Section_Length, 12);
    Value_Line("Depth of Section", sec.Section_Depth, lbl.SecLblLength);
    Value_Line("Width of Section", sec.Section_Width, lbl.SecLblLength);
    Count_Line(sec.NumBars);
    Stress_Line("Yield Stress of Reinforcing Bars", m.SteelStrength);
    Stress_Line("Modulus of Elasticity of Reinforcing Bars", m.SteelModulus);
    Stress_Line("Compressive Strength of Concrete", m.ConcreteStrength);
    Rupture_Line(m.ConcreteStrength);
    // The gross area is that of the concrete outline built from the record, with the steel not
    // deducted.
    const double Ag = Gross_Area(Concrete_Outline_Of(sec));
    Value_Line("Gross Area of Pile", Ag, lbl.SecLblArea);
    Value_Line("Total Area of Reinforcing Steel", bars.total_area, lbl.SecLblArea);
    // Dividing by one hundredth of the gross area gives percent directly: 6.32 of steel in an 18
    // by 18 section is 6.32 / 3.24 = 1.95 percent. A zero gross area is not caught here.
    Value_Line("Area Ratio of Steel Reinforcement", bars.total_area / (0.01 * Ag), "percent");
    Write_Capacities();
    // The table is meant for bars given one by one; bars set in a circle get none in this block.
    if (!Is_True(sec.b_Rebar_In_Circle)) Write_Bar_Details_Table(sec);
}

// Writes only dimensions, materials and areas. The capacities and the bar positions follow in
// Write_Section_Dimensions, which does them once for the three kinds of shaft.
void Write_Drilled_Shaft(const Pile_Section_Data_Record& sec, const Section_Bar_Summary& bars) {
    const auto& m = Section_Material_Data;
    const auto& lbl = Section_Unit_Labels;
    const bool circle = Is_True(sec.b_Rebar_In_Circle);
    const double D = sec.Section_Diameter;
    Write_Block_Title("Dimensions and Properties of Drilled Shaft (Bored Pile):");
    Length_Line(sec.Section_Length, 12);
    Value_Line("Shaft Diameter ", D, lbl.SecLblLength);
    // Cover, like the bar spacing further down, describes a bar circle, so both are skipped when
    // the bars are placed individually.
    if (circle) Value_Line("Concrete Cover Thickness", sec.Cover_Thickness, lbl.SecLblLength);
    Count_Line(sec.NumBars);
    Stress_Line("Yield Stress of Reinforcing Bars", m.SteelStrength);
    Stress_Line("Modulus of Elasticity of Reinforcing Bars", m.SteelModulus);
    const double Ag = Gross_Area(Concrete_Outline_Of(sec));
    Value_Line("Gross Area of Shaft", Ag, lbl.SecLblArea);
    Value_Line("Total Area of Reinforcing Steel", bars.total_area, lbl.SecLblArea);
    // Printed with two fixed decimals: 15.24 of steel in a shaft of diameter 36 (area 1017.88)
    // gives 1.50 percent.
    Fixed_Line("Area Ratio of Steel Reinforcement ", 100.0 * bars.total_area / Ag, 12, 2, "percent");
    if (circle) Spacing_Lines(bars.clear_spacing, sec.Max_Aggregate_Size);
    Value_Line("Offset of Center of Rebar Cage from Center of Pile", sec.Rebar_Cage_Offset, lbl.SecLblLength);
}

// Differs from the plain shaft by the casing lines and by counting the casing as steel in the area
// ratio. The inner diameter Di takes the wall off on both sides.
void Write_Cased_Shaft(const Pile_Section_Data_Record& sec, const Section_Bar_Summary& bars) {
    const auto& m = Section_Material_Data;
    const auto& lbl = Section_Unit_Labels;
    const bool circle = Is_True(sec.b_Rebar_In_Circle);
    const double D = sec.Section_Diameter, t = sec.Casing_Wall_Thickness, Di = D - 2.0 * t;
    Write_Block_Title("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:");
    Length_Line(sec.Section_Length, 12);
    Value_Line("Outer Diameter of Casing", D, lbl.SecLblLength);
    if (circle) Value_Line("Concrete Cover Thickness Inside Casing", sec.Cover_Thickness, lbl.SecLblLength);
    Value_Line("Casing Wall Thickness", m.CasingWallThickness, lbl.SecLblLength);
    Value_Line("Moment of Inertia of Steel Casing", Ring_Inertia(D, Di), lbl.SecLblInertia);
    Stress_Line("Yield Stress of Casing", m.CasingYield);
    Stress_Line("Elastic Modulus of Casing", m.CasingModulus);
    Count_Line(sec.NumBars);
    Value_Line("Area of Single Reinforcing Bar", m.BarAreaInput, lbl.SecLblArea);
    if (circle) Spacing_Lines(bars.clear_spacing, sec.Max_Aggregate_Size);
    Value_Line("Offset of Center of Rebar Cage from Center of Pile", sec.Rebar_Cage_Offset, lbl.SecLblLength);
    Stress_Line("Yield Stress of Reinforcing Bars", m.SteelStrength);
    Stress_Line("Modulus of Elasticity of Reinforcing Bars", m.SteelModulus);
    const double Ag = Gross_Area(Concrete_Outline_Of(sec));
    // The casing area is what the gross area has beyond the inner circle, so the outline must
    // reach the outer face of the casing. With D = 48 and t = 0.5 this is 1809.56 - 1734.94 =
    // 74.6.
    const double Acas = Ag - Circle_Area(Di);
    Value_Line("Gross Area of Pile", Ag, lbl.SecLblArea);
    // Taking the casing off again leaves the circle inside it, less the bars, so concrete and
    // steel add up to the gross area.
    Value_Line("Area of Concrete", Ag - Acas - bars.total_area, lbl.SecLblArea);
    Value_Line("Cross-sectional Area of Steel Casing", Acas, lbl.SecLblArea);
    Value_Line("Area of All Steel (Casing and Bars)", Acas + bars.total_area, lbl.SecLblArea);
    Fixed_Line("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (Acas + bars.total_area) / Ag, 12, 2,
               "percent");
}

// One writer serves both the filled and the hollow core; the fill flag changes the title, the
// concrete area and the closing note. Casing and core areas and inertias are read from the work
// records here, not worked out from the diameters.
void Write_Cased_Shaft_With_Core(const Pile_Section_Data_Record& sec, const Section_Bar_Summary& bars) {
    const auto& m = Section_Material_Data;
    const auto& o = Section_Outline_Data;
    const auto& lbl = Section_Unit_Labels;
    const bool circle = Is_True(sec.b_Rebar_In_Circle);
    const bool filled = Is_True(sec.b_FillCoreWithConcrete);
    const bool has_bars = sec.NumBars > 0;
    const double D = sec.Section_Diameter, Dc = sec.Core_Outside_Diameter;
    Write_Block_Title(filled ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:"
                             : "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:");
    Length_Line(sec.Section_Length, 12);
    Value_Line("Outside Diameter of Casing", D, lbl.SecLblLength);
    if (circle) Value_Line("Concrete Cover Thickness Inside Casing", sec.Cover_Thickness, lbl.SecLblLength);
    Value_Line("Casing Wall Thickness", sec.Casing_Wall_Thickness, lbl.SecLblLength);
    Value_Line("Moment of Inertia of Steel Casing", m.CasingInertia, lbl.SecLblInertia);
    Value_Line("Outside Diameter of Core", Dc, lbl.SecLblLength);
    Value_Line("Core Wall Thickness", o.CoreWallThickness, lbl.SecLblLength);
    Value_Line("Moment of Inertia of Steel Core", m.CoreInertia, lbl.SecLblInertia);
    Stress_Line("Yield Stress of Casing", m.CasingYield);
    Stress_Line("Elastic Modulus of Casing", m.CasingModulus);
    Stress_Line("Yield Stress of Core", m.CoreYield);
    Stress_Line("Elastic Modulus of Core", m.CoreModulus);
    Count_Line(sec.NumBars);
    // A shaft with casing and core may have no bars at all. The count above is still written, as
    // zero, but the lines on bar area, spacing, cage offset and bar steel would mean nothing and
    // are left out.
    if (has_bars) {
        Value_Line("Area of Single Reinforcing Bar", m.BarAreaInput, lbl.SecLblArea);
        Value_Line("Area of All Reinforcing Bars", bars.total_area, lbl.SecLblArea);
        if (circle) Spacing_Lines(bars.clear_spacing, sec.Max_Aggregate_Size);
        Value_Line("Offset of Center of Rebar Cage from Center of Pile", sec.Rebar_Cage_Offset, lbl.SecLblLength);
        Stress_Line("Yield Stress of Reinforcing Bars", m.SteelStrength);
        Stress_Line("Modulus of Elasticity of Reinforcing Bars", m.SteelModulus);
    }
    const double Ag = Gross_Area(Concrete_Outline_Of(sec));
    // A filled core loses only its steel wall from the concrete area, a hollow one its whole outer
    // circle. With a gross area of 1000, bars 10, casing 50, core wall 20 and core circle 200, the
    // filled section has 920 of concrete and the hollow one 740.
    const double concrete = filled ? Ag - bars.total_area - m.CasingArea - m.CoreArea
                                   : Ag - bars.total_area - Circle_Area(Dc) - m.CasingArea;
    // The steel total is the same whether the core is filled or not, since only the wall of the
    // core counts.
    const double steel = bars.total_area + m.CasingArea + m.CoreArea;
    Value_Line("Gross Area of Pile", Ag, lbl.SecLblArea);
    Value_Line("Area of Concrete", concrete, lbl.SecLblArea);
    Value_Line("Cross-sectional Area of Steel Casing", m.CasingArea, lbl.SecLblArea);
    Value_Line("Cross-sectional Area of Steel Core", m.CoreArea, lbl.SecLblArea);
    Value_Line("Area of All Steel (Casing, Core, and Bars)", steel, lbl.SecLblArea);
    Fixed_Line("Area Ratio of All Steel to Gross Area", 100.0 * steel / Ag, 12, 2, "percent");
    Write_Blank_Line();
    Write_Text_Line(filled ? "Note that the core is assumed to be filled with concrete."
                           : "Note that the core is assumed to be void of concrete.");
}

// Takes no bar summary, as a pipe has no reinforcement, and ends with its own capacities.
void Write_Steel_Pipe(const Pile_Section_Data_Record& sec) {
    const auto& m = Section_Material_Data;
    const auto& lbl = Section_Unit_Labels;
    const double D = sec.Section_Diameter, t = sec.Casing_Wall_Thickness, Di = D - 2.0 * t;
    Write_Block_Title("Dimensions and Properties of Steel Pipe Pile:");
    Length_Line(sec.Section_Length, 12);
    Value_Line("Outer Diameter of Pipe", D, lbl.SecLblLength);
    Value_Line("Pipe Wall Thickness", t, lbl.SecLblLength);
    // The pipe's stresses stay in the unit of the work records, so US reports show ksi here where
    // Stress_Line would show psi. The label has to match that unit.
    Value_Line("Yield Stress of Pipe", m.CasingYield, lbl.SecLblStress);
    Value_Line("Elastic Modulus", m.CasingModulus, lbl.SecLblStress);
    Value_Line("Cross-sectional Area", Circle_Area(D) - Circle_Area(Di), lbl.SecLblArea);
    const double Ip = Ring_Inertia(D, Di);
    Value_Line("Moment of Inertia", Ip, lbl.SecLblInertia);
    Value_Line("Elastic Bending Stiffness", m.CasingModulus * Ip, Unit_Labels.Lbl_Bending_Stiffness);
    // Plastic modulus of a ring, the outer solid circle less the inner one. For D = 24 and Di = 23
    // it is (13824 - 12167) / 6 = 276.2.
    const double Z = D * D * D / 6.0 - Di * Di * Di / 6.0;
    Value_Line("Plastic Modulus, Z", Z, Trimmed(lbl.SecLblLength) + "^3");
    // Yield stress and Z are both in work units, so the product is already a moment in kip-in or
    // kN-m: 50 ksi x 276.2 gives about 13808 kip-in.
    Value_Line("Plastic Moment Capacity = Fy Z", m.CasingYield * Z, Unit_Labels.Lbl_Moment_Long);
    Write_Capacities();
}

// Used for the prestressed shapes, whose dimensions are printed with three fixed decimals in a
// field of 10.
void Fixed_Dimension(const std::string& label, double value) {
    Fixed_Line(label, value, 10, 3, Trimmed(Unit_Labels.Lbl_Length));
}

// Each shape writes its own title, length and dimensions, then all of them share the strand
// details at the end. For square and octagonal piles Section_Diameter holds the pile width.
void Write_Prestressed(const Pile_Section_Data_Record& sec) {
    const int32_t type = sec.i_Section_Type;
    const double D = sec.Section_Diameter;
    switch (type) {
        case Section_Round_Prestressed:
            Write_Block_Title("Dimensions and Properties of Circular Prestressed Pile:");
            Length_Line(sec.Section_Length, 12);
            Value_Line("Diameter", D, Unit_Labels.Lbl_Length);
            break;
        case Section_Round_Prestressed_Void:
            Write_Block_Title("Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
            Length_Line(sec.Section_Length, 12);
            Fixed_Dimension("Outside Diameter", D);
            Fixed_Dimension("Inside Diameter ", sec.Void_Diameter);
            Write_Blank_Line();
            break;
        case Section_Square_Prestressed:
            Write_Block_Title("Dimensions of Square Prestressed Pile Section:");
            // Width 10 goes with the F10.3 fields of the dimension lines that follow.
            Length_Line(sec.Section_Length, 10);
            Fixed_Dimension("Pile Width    ", D);
            Fixed_Dimension("Corner Chamfer", sec.Corner_Chamfer);
            Write_Blank_Line();
            break;
        case Section_Square_Prestressed_Void:
            Write_Block_Title("Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:");
            Length_Line(sec.Section_Length, 10);
            Fixed_Dimension("Pile Width", D);
            Fixed_Dimension("Corner Chamfer", sec.Corner_Chamfer);
            Write_Blank_Line();
            Fixed_Dimension("Inside Void Diameter", sec.Void_Diameter);
            break;
        case Section_Octagonal_Prestressed:
            Write_Block_Title("Dimensions and Properties of Octagonal Prestressed Pile:");
            Length_Line(sec.Section_Length, 10);
            Fixed_Dimension("Pile Width", D);
            break;
        // Stands for the hollow octagonal pile, the one prestressed type without a case of its
        // own. A new type sent here by the dispatcher needs its own case, or it is reported under
        // this title.
        default:
            Write_Block_Title("Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:");
            Length_Line(sec.Section_Length, 10);
            Fixed_Dimension("Pile Width", D);
            Fixed_Dimension("Inside Void Diameter", sec.Void_Diameter);
            break;
    }
    Write_Strand_Details();
}

}  // namespace

// The cases that return have written their whole block; the three that break are drilled shafts
// and go on to the shared tail. A new type must be put in the right group, or its capacities come
// out twice or not at all.
void Write_Section_Dimensions(const Section_Bar_Summary& bars) {
    const auto& sec = Pile_Section_Data(Run_Status.i_Current_Section);
    switch (sec.i_Section_Type) {
        case Section_Rectangular_Concrete: Write_Rectangular(sec, bars); return;
        case Section_Drilled_Shaft: Write_Drilled_Shaft(sec, bars); break;
        case Section_Cased_Shaft: Write_Cased_Shaft(sec, bars); break;
        case Section_Cased_Shaft_With_Core: Write_Cased_Shaft_With_Core(sec, bars); break;
        case Section_Steel_Pipe: Write_Steel_Pipe(sec); return;
        case Section_Round_Prestressed:
        case Section_Round_Prestressed_Void:
        case Section_Square_Prestressed:
        case Section_Square_Prestressed_Void:
        case Section_Octagonal_Prestressed:
        case Section_Octagonal_Prestressed_Void: Write_Prestressed(sec); return;
        default: return;
    }
    // Drilled shafts, cased or not: capacities, then the bars as placed.
    Write_Capacities();
    Write_Rebar_Positions(fn_Min_Bar_Spacing);
}

}  // namespace torvi
