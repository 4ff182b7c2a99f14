#include "section/axial_capacity.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/run_units.hpp"
#include "section/concrete_outline.hpp"
#include "section/concrete_parameters.hpp"
#include "section/section_codes.hpp"

namespace torvi {

namespace {

// Share of f'c that the concrete carries at the nominal axial capacity.
constexpr double Concrete_Stress_Factor = 0.85;
// Share of the concrete's prestress that the PCI squash load gives up.
constexpr double Prestress_Stress_Factor = 0.60;

// A wall at least as thick as the radius leaves no opening; the plain
// difference would open a hole again and lose steel area.
double Inner_Diameter(double d, double t) { return std::max(d - 2.0 * t, 0.0); }

// What the capacities of a bar-reinforced, cased or steel pipe section are
// made of, taken either from the section work records or from the input
// record of a pile section, so that both give the same numbers. Stresses in
// ksi or kPa, lengths in inches or metres.
struct Capacity_Inputs {
    int32_t kind = Kind_None;
    bool bar_reinforced = false;  // the steel model of the bars (a round kind may hold strands)
    double D = 0, b = 0;          // depth or diameter, width
    double t = 0;                 // casing or pipe wall
    double Dc = 0, tc = 0;        // core
    bool filled_core = false;
    double bars = 0;              // the bar areas added one by one
    double fc = 0, bar_fy = 0, casing_fy = 0, core_fy = 0;
};

// Areas of the materials of the section, by kind; zero for a material the
// kind does not have.
struct Section_Areas {
    double bars = 0, casing = 0, core = 0, concrete = 0;
};

bool Is_Bar_Reinforced_Round(const Capacity_Inputs& in) {
    return in.kind == Kind_Round_Shaft && in.bar_reinforced;
}

// Kinds whose capacities these routines give.
bool Has_Axial_Capacity(const Capacity_Inputs& in) {
    const int32_t kind = in.kind;
    return kind == Kind_Square_Pile || Is_Bar_Reinforced_Round(in) || kind == Kind_Shaft_With_Casing ||
           kind == Kind_Shaft_With_Casing_And_Core || kind == Kind_Steel_Pipe;
}

Section_Areas Areas_Of(const Capacity_Inputs& in) {
    Section_Areas a;
    // The pipe wall is the whole of a steel pipe pile: bars that an earlier
    // section left in the work records are not its own.
    if (in.kind == Kind_Steel_Pipe) {
        a.casing = Circle_Area(in.D) - Circle_Area(Inner_Diameter(in.D, in.t));
        return a;
    }
    a.bars = in.bars;
    if (in.kind == Kind_Square_Pile) {
        a.concrete = in.D * in.b - a.bars;
        return a;
    }
    const double gross = Circle_Area(in.D);
    if (in.kind == Kind_Shaft_With_Casing || in.kind == Kind_Shaft_With_Casing_And_Core)
        a.casing = gross - Circle_Area(Inner_Diameter(in.D, in.t));
    double core_opening = 0.0;  // concrete given up to the core
    if (in.kind == Kind_Shaft_With_Casing_And_Core) {
        a.core = Circle_Area(in.Dc) - Circle_Area(Inner_Diameter(in.Dc, in.tc));
        core_opening = in.filled_core ? a.core : Circle_Area(in.Dc);
    }
    a.concrete = gross - a.casing - core_opening - a.bars;
    return a;
}

// Pn: the squash load of the steel at its yield stress and the concrete at
// 0.85 f'c.
double Squash_Load(const Capacity_Inputs& in, const Section_Areas& a) {
    if (in.kind == Kind_Steel_Pipe) return in.casing_fy * a.casing;
    return in.casing_fy * a.casing + in.core_fy * a.core + in.bar_fy * a.bars +
           Concrete_Stress_Factor * in.fc * a.concrete;
}

// Pt: the steel at its yield stress; the concrete carries no tension.
double Tensile_Capacity(const Capacity_Inputs& in, const Section_Areas& a) {
    return -(in.casing_fy * a.casing + in.core_fy * a.core + in.bar_fy * a.bars);
}

double Sum_Of_Bar_Areas() {
    const auto& o = Section_Outline_Data;
    const int32_t n = std::min(o.NumBars, MaxSectionBars);
    double as = 0.0;
    for (int32_t i = 1; i <= n; ++i) as += o.SectionBarArea(i);
    return as;
}

Capacity_Inputs Inputs_Of_Work_Records() {
    const auto& m = Section_Material_Data;
    const auto& o = Section_Outline_Data;
    Capacity_Inputs in;
    in.kind = Section_Code_Constants.i_Section_Kind;
    in.bar_reinforced = m.i_Steel_Model == Steel_Rebar;
    in.D = o.StationDepth(1);
    in.b = o.StationWidth(1);
    in.t = m.CasingWallThickness;
    in.Dc = o.CoreDiameter(1);
    in.tc = o.CoreWallThickness;
    in.filled_core = Is_True(m.b_FillCoreWithConcrete);
    if (in.kind != Kind_Steel_Pipe) in.bars = Sum_Of_Bar_Areas();
    in.fc = m.ConcreteStrength;
    in.bar_fy = m.SteelStrength;
    in.casing_fy = m.CasingYield;
    in.core_fy = m.CoreYield;
    return in;
}

// The bar areas of a section of type 0 to 3 as the section driver lays them
// into the work records, added in the same order.
double Bar_Area_Sum(const Pile_Section_Data_Record& sec) {
    const int32_t n = std::clamp(sec.NumBars, 0, MaxSectionBars);
    const bool circle = Is_True(sec.b_Rebar_In_Circle);
    double as = 0.0;
    for (int32_t i = 1; i <= n; ++i) as += circle ? sec.Bar_Area_Input : sec.Bar_Area(i);
    return as;
}

// The inputs of a section of type 0 to 4 as the section driver sets them up.
Capacity_Inputs Inputs_Of_Section(const Pile_Section_Data_Record& sec) {
    const int32_t type = sec.i_Section_Type;
    Capacity_Inputs in;
    in.kind = Section_Codes_For(type, sec.Corner_Chamfer).kind;
    in.bar_reinforced = type != Section_Steel_Pipe;
    in.fc = To_Section_Stress(sec.Concrete_fc);
    if (type == Section_Rectangular_Concrete) {
        in.D = sec.Section_Depth;
        in.b = sec.Section_Width;
    } else {
        in.D = sec.Section_Diameter;
    }
    if (type != Section_Steel_Pipe) {
        in.bars = Bar_Area_Sum(sec);
        in.bar_fy = To_Section_Stress(sec.Rebar_Fy);
    }
    if (type == Section_Cased_Shaft || type == Section_Cased_Shaft_With_Core || type == Section_Steel_Pipe) {
        in.t = sec.Casing_Wall_Thickness;
        in.casing_fy = To_Section_Stress(sec.Casing_Fy);
    }
    if (type == Section_Cased_Shaft_With_Core) {
        in.Dc = sec.Core_Outside_Diameter;
        in.tc = sec.Core_Wall_Thickness;
        in.filled_core = Is_True(sec.b_FillCoreWithConcrete);
        in.core_fy = To_Section_Stress(sec.Core_Fy);
    }
    return in;
}

// The PCI capacities of the prestress set-up, from the input record: on the
// area within the outline and the strands as given, where the set-up adds
// up its slices and takes f_pc through the concrete's prestrain (the same
// figures but for rounding). A section without concrete or strands has none
// (its set-up refuses it).
Axial_Capacities Prestressed_Capacities(const Pile_Section_Data_Record& sec) {
    const bool us = US_Units();
    const int32_t n = std::clamp(sec.Num_Strands, 0, MaxSectionBars);
    const bool autopositioned = Is_True(sec.b_Autoposition_Strands);
    double As = 0.0;
    for (int32_t i = 1; i <= n; ++i) As += autopositioned ? sec.Strand_Area : sec.Bar_Area(i);
    const double Ag = Gross_Area(Concrete_Outline_Of(sec));
    const double Ac = Ag - As;
    if (!(Ac > 0.0) || !(As > 0.0)) return {};
    const double fc = To_Section_Stress(sec.Concrete_fc);
    const double fpu = us ? sec.Strand_fpu / Psi_Per_Ksi : sec.Strand_fpu * Kpa_Per_Psi;
    const double to_force = us ? Lb_Per_Kip : 1.0;
    const double f_pc = sec.Strand_Prestress * (1.0 - sec.Prestress_Loss_Fraction) / (to_force * Ac);
    return PCI_Axial_Capacities(fc, f_pc, Ag, As, fpu);
}

void Write_Capacity_Line(const std::string& label, double value) {
    Write_Line(Unit::Report, Line_For(Unit::Report)
                                 .A(label)
                                 .T(56)
                                 .A("= ")
                                 .FW(value, 12, 3)
                                 .X(1)
                                 .A(Section_Unit_Labels.SecLblForce));
}

}  // namespace

void Compute_Axial_Capacity() {
    auto& m = Section_Material_Data;
    for (const char* line : {"", "Axial Structural Capacities:", "----------------------------", ""})
        Write_Line(Unit::Report, line);
    const Capacity_Inputs in = Inputs_Of_Work_Records();
    const Section_Areas a = Areas_Of(in);
    m.TotalBarArea = a.bars;
    // No capacity of an earlier section may stand for this one.
    if (!Has_Axial_Capacity(in)) {
        m.AxialCompressionCapacity = 0.0;
        return;
    }
    m.AxialCompressionCapacity = Squash_Load(in, a);
    Write_Capacity_Line(in.kind == Kind_Steel_Pipe ? "Nom. Axial Structural Capacity = Fy As"
                                                   : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
                        m.AxialCompressionCapacity);
}

void Compute_Tensile_Capacity() {
    auto& m = Section_Material_Data;
    const Capacity_Inputs in = Inputs_Of_Work_Records();
    const Section_Areas a = Areas_Of(in);
    m.TotalBarArea = a.bars;
    m.ConcreteArea = a.concrete;
    m.CasingArea = a.casing;
    m.CoreArea = a.core;
    m.CrackingTensionLoad = 0.0;
    if (!Has_Axial_Capacity(in)) {
        m.AxialTensionCapacity = 0.0;
        return;
    }
    m.AxialTensionCapacity = Tensile_Capacity(in, a);
    if (in.kind != Kind_Steel_Pipe) {
        // The concrete of the bars; the section set-up stores its laws for the analysis.
        const Concrete_Laws c =
            Concrete_Laws_Of(m.ConcreteStrength, Run_Options.IUNITS, Rupture_Per_Root_Psi);
        const double EA = m.CasingModulus * a.casing + m.CoreModulus * a.core + m.SteelModulus * a.bars +
                          c.modulus * a.concrete;
        m.CrackingTensionLoad = EA * c.cracking_strain;
        Write_Capacity_Line("Tensile Load for Cracking of Concrete", m.CrackingTensionLoad);
    }
    Write_Capacity_Line("Nominal Axial Tensile Capacity", m.AxialTensionCapacity);
    Write_Empty_Lines(Unit::Report, 2);
}

Axial_Capacities PCI_Axial_Capacities(double fc, double f_pc, double Ag, double As, double fpu) {
    return {true, (Concrete_Stress_Factor * fc - Prestress_Stress_Factor * f_pc) * Ag, -As * fpu};
}

Axial_Capacities Section_Axial_Capacities(int32_t s) {
    if (s < 1 || s > MaxPileSections) return {};
    const auto& sec = Pile_Section_Data(s);
    const int32_t type = sec.i_Section_Type;
    if (type >= Section_Round_Prestressed && type <= Section_Octagonal_Prestressed_Void)
        return Prestressed_Capacities(sec);
    if (type < Section_Rectangular_Concrete || type > Section_Steel_Pipe) return {};
    const Capacity_Inputs in = Inputs_Of_Section(sec);
    if (!Has_Axial_Capacity(in)) return {};
    const Section_Areas a = Areas_Of(in);
    return {true, Squash_Load(in, a), Tensile_Capacity(in, a)};
}

}  // namespace torvi
