#include "section/axial_capacity.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "section/concrete_parameters.hpp"
#include "section/section_codes.hpp"

namespace torvi {

namespace {

// Share of f'c that the concrete carries at the nominal axial capacity.
constexpr double Concrete_Stress_Factor = 0.85;

double Circle_Area(double d) { return Pi / 4.0 * d * d; }

// A wall at least as thick as the radius leaves no opening; the plain
// difference would open a hole again and lose steel area.
double Inner_Diameter(double d, double t) { return std::max(d - 2.0 * t, 0.0); }

// Areas of the materials of the section at hand, by kind; zero for a
// material the kind does not have.
struct Section_Areas {
    double bars = 0, casing = 0, core = 0, concrete = 0;
};

double Sum_Of_Bar_Areas() {
    const auto& o = Section_Outline_Data;
    const int32_t n = std::min(o.NumBars, MaxSectionBars);
    double as = 0.0;
    for (int32_t i = 1; i <= n; ++i) as += o.SectionBarArea(i);
    return as;
}

bool Is_Bar_Reinforced_Round(int32_t kind) {
    return kind == Kind_Round_Shaft && Section_Material_Data.i_Steel_Model == Steel_Rebar;
}

// Kinds whose capacities these routines give.
bool Has_Axial_Capacity(int32_t kind) {
    return kind == Kind_Square_Pile || Is_Bar_Reinforced_Round(kind) || kind == Kind_Shaft_With_Casing ||
           kind == Kind_Shaft_With_Casing_And_Core || kind == Kind_Steel_Pipe;
}

Section_Areas Areas_Of(int32_t kind) {
    const auto& m = Section_Material_Data;
    const auto& o = Section_Outline_Data;
    const double D = o.StationDepth(1);
    Section_Areas a;
    // The pipe wall is the whole of a steel pipe pile: bars that an earlier
    // section left in the work records are not its own.
    if (kind == Kind_Steel_Pipe) {
        a.casing = Circle_Area(D) - Circle_Area(Inner_Diameter(D, m.CasingWallThickness));
        return a;
    }
    a.bars = Sum_Of_Bar_Areas();
    if (kind == Kind_Square_Pile) {
        a.concrete = D * o.StationWidth(1) - a.bars;
        return a;
    }
    const double gross = Circle_Area(D);
    if (kind == Kind_Shaft_With_Casing || kind == Kind_Shaft_With_Casing_And_Core)
        a.casing = gross - Circle_Area(Inner_Diameter(D, m.CasingWallThickness));
    double core_opening = 0.0;  // concrete given up to the core
    if (kind == Kind_Shaft_With_Casing_And_Core) {
        const double Dc = o.CoreDiameter(1);
        a.core = Circle_Area(Dc) - Circle_Area(Inner_Diameter(Dc, o.CoreWallThickness));
        core_opening = Is_True(m.b_FillCoreWithConcrete) ? a.core : Circle_Area(Dc);
    }
    a.concrete = gross - a.casing - core_opening - a.bars;
    return a;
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
    const int32_t kind = Section_Code_Constants.i_Section_Kind;
    for (const char* line : {"", "Axial Structural Capacities:", "----------------------------", ""})
        Write_Line(Unit::Report, line);
    const Section_Areas a = Areas_Of(kind);
    m.TotalBarArea = a.bars;
    // No capacity of an earlier section may stand for this one.
    if (!Has_Axial_Capacity(kind)) {
        m.AxialCompressionCapacity = 0.0;
        return;
    }
    if (kind == Kind_Steel_Pipe) {
        m.AxialCompressionCapacity = m.CasingYield * a.casing;
        Write_Capacity_Line("Nom. Axial Structural Capacity = Fy As", m.AxialCompressionCapacity);
        return;
    }
    m.AxialCompressionCapacity = m.CasingYield * a.casing + m.CoreYield * a.core + m.SteelStrength * a.bars +
                                 Concrete_Stress_Factor * m.ConcreteStrength * a.concrete;
    Write_Capacity_Line("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", m.AxialCompressionCapacity);
}

void Compute_Tensile_Capacity() {
    auto& m = Section_Material_Data;
    const int32_t kind = Section_Code_Constants.i_Section_Kind;
    const Section_Areas a = Areas_Of(kind);
    m.TotalBarArea = a.bars;
    m.ConcreteArea = a.concrete;
    m.CasingArea = a.casing;
    m.CoreArea = a.core;
    m.CrackingTensionLoad = 0.0;
    if (!Has_Axial_Capacity(kind)) {
        m.AxialTensionCapacity = 0.0;
        return;
    }
    m.AxialTensionCapacity = -(m.CasingYield * a.casing + m.CoreYield * a.core + m.SteelStrength * a.bars);
    if (kind != Kind_Steel_Pipe) {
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

}  // namespace torvi
