/*
 * Turns the input of the current pile section into the shared work records and then starts the
 * bending analysis that suits its type. The set-up runs in a fixed order: constants, codes and
 * labels, defaults, the values that differ by type, the bars, the printed dimensions, the axial
 * capacities and the list of thrusts. The work records are shared by the sections of a run, so a
 * value that one type sets has to be reset or overwritten for the next. A failure to place the
 * bars stops the section before anything is printed or analysed.
 */
#include "section/section_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "section/bar_layout.hpp"
#include "section/concrete_outline.hpp"
#include "section/elastic_sections.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_codes.hpp"
#include "section/section_report.hpp"
#include "section/user_curves.hpp"

namespace torvi {

namespace {

// The section's rings as it has always formed them: the pile's property
// table forms its pipes otherwise (Ring_Area_Of_Diameters), a last bit away,
// and either form in the other's place would move printed figures.
double Ring_Area(double d, double t) { return Circle_Area(d) - Circle_Area(d - 2.0 * t); }
// Second moment of area about a diameter; the inner diameter is d - 2t. For d = 10 and t = 1 this
// is Pi / 64 * (10000 - 4096), about 289.8.
double Ring_Inertia(double d, double t) { return Pi / 64.0 * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)); }

// Runs at the start of each set-up. The prestress flag goes back to false so that it does not
// carry over from the section before, and a section count below 1 is raised to 1.
void Set_Constants() {
    auto& sl = Section_Slice_Data;
    sl.NumSlices = NumSectionSlices;
    sl.SliceCount = static_cast<double>(NumSectionSlices);
    Engine_Globals.PI = Pi;
    Prestress_Data.b_Prestress_Printed = False_Value;
    auto& map = Pile_Section_Map;
    if (map.i_Number_of_Sections < 1) map.i_Number_of_Sections = 1;
}

// Two sets of labels are filled because two unit systems are at work in US runs: the section
// records speak of ksi and kips, the general labels of psi and lbs. In SI both use kPa and kN.
// With another unit code the labels stay as they were.
void Set_Unit_Labels_Of_Section() {
    auto& s = Section_Unit_Labels;
    auto& u = Unit_Labels;
    const int32_t units = Run_Options.IUNITS;
    if (units == Units_US) {
        s.SectionUnits = Units_US;
        s.SecLblLength = Fit_Text("in", 8);
        s.SecLblStress = Fit_Text("ksi", 8);
        s.SecLblForce = Fit_Text("kips", 8);
        s.SecLblArea = Fit_Text("sq. in.", 8);
        s.SecLblInertia = Fit_Text("in^4", 8);
        u.Lbl_Stress = "psi ";
        u.Lbl_Force = "lbs";
        u.Lbl_Moment_Long = "in-kip  ";
        u.Lbl_Bending_Stiffness = "kip-in^2";
    } else if (units == Units_SI) {
        s.SectionUnits = Units_SI;
        s.SecLblLength = Fit_Text("m", 8);
        s.SecLblStress = Fit_Text("kPa", 8);
        s.SecLblForce = Fit_Text("kN", 8);
        s.SecLblArea = Fit_Text("sq. m", 8);
        s.SecLblInertia = Fit_Text("m^4", 8);
        u.Lbl_Stress = "kPa ";
        u.Lbl_Force = "kN ";
        u.Lbl_Moment_Long = "kN-m    ";
        u.Lbl_Bending_Stiffness = "kN-m^2  ";
    }
}

// Kind and steel model go to both records that the section routines read.
void Set_Kind(int32_t kind) { Section_Code_Constants.i_Section_Kind = kind; }
void Set_Steel_Model(int32_t model) {
    Section_Material_Data.i_Steel_Model = model;
    Section_Code_Constants.i_Steel_Model = model;
}

// A shaft without casing may follow a cased one in the same run. The zero wall thickness is what
// makes Compute_Casing_Force give no force, so without this reset the old casing would go on
// carrying load.
void Clear_Casing() {
    auto& m = Section_Material_Data;
    m.CasingModulus = m.CasingYield = m.CasingWallThickness = 0.0;
}

// Used by types 0 to 3. Stresses pass through To_Section_Stress because the section works in its
// own stress unit, while lengths and areas are copied unchanged.
void Copy_Bar_Inputs(const Pile_Section_Data_Record& sec) {
    auto& m = Section_Material_Data;
    m.MaxAggregateSize = sec.Max_Aggregate_Size;
    m.CoverThickness = sec.Cover_Thickness;
    m.BarAreaInput = sec.Bar_Area_Input;
    m.SteelStrength = To_Section_Stress(sec.Rebar_Fy);
    m.SteelModulus = To_Section_Stress(sec.Steel_E);
    Set_Steel_Model(Steel_Rebar);
    // Keeps the count within the work arrays: a negative count becomes 0 and one above
    // MaxSectionBars is cut to it.
    Section_Outline_Data.NumBars = std::clamp(sec.NumBars, 0, MaxSectionBars);
}

// The outline of the concrete: a circle by its diameter, a rectangle or a
// square by its depth and width, the polygon of a square with cut corners by
// its vertices, with its depth and width only when it has no void (a hollow
// polygon takes its depth from the outline alone).
void Set_Outline(const Pile_Section_Data_Record& sec) {
    auto& o = Section_Outline_Data;
    const Concrete_Outline shape = Concrete_Outline_Of(sec);
    if (shape.form == Outline_Form::Circle) {
        o.StationDepth(1) = shape.depth;
        return;
    }
    // Only an outline with cut corners has a positive corner sum; it is stored as a polygon.
    if (shape.corner_sum > 0.0) {
        Store_Outline(Polygon_Of(shape));
        if (shape.centre == Concrete_Outline::Centre::Void) return;
    }
    o.StationDepth(1) = shape.depth;
    o.StationWidth(1) = shape.width;
}

// Describes a void in the middle of the pile as a core without a steel wall, hence the thickness
// of 0. Called with count 0 and diameter 0 it removes a core left by an earlier section.
void Set_Central_Core(int32_t count, double diameter) {
    auto& o = Section_Outline_Data;
    o.NumCores = count;
    o.CoreDiameter(1) = diameter;
    o.CoreWallThickness = 0.0;
    o.CoreCentreX(1) = 0.0;
    o.CoreCentreY(1) = 0.0;
}

void Set_Up_Prestressed(const Pile_Section_Data_Record& sec) {
    auto& m = Section_Material_Data;
    // The outline decides whether there is a void, not the section type, so the core and the
    // outline stored below agree with each other.
    const bool has_void = Concrete_Outline_Of(sec).centre == Concrete_Outline::Centre::Void;
    m.CoreConcreteModel = Concrete_None;
    m.MaxAggregateSize = sec.Max_Aggregate_Size;
    m.ConcreteStrength = To_Section_Stress(sec.Concrete_fc);
    Set_Central_Core(has_void ? 1 : 0, has_void ? sec.Void_Diameter : 0.0);
    Set_Outline(sec);
}

// Step of the set-up that differs by type (types 0 to 10).
void Set_Up_By_Type(const Pile_Section_Data_Record& sec) {
    auto& m = Section_Material_Data;
    auto& o = Section_Outline_Data;
    const double D = sec.Section_Diameter, t = sec.Casing_Wall_Thickness;
    // Each case must set every material value its type depends on, since the records may still
    // hold those of another type. Prepare_Pile_Section has already set one station and unconfined
    // outer concrete; a case changes these only where they do not fit.
    switch (sec.i_Section_Type) {
        case Section_Rectangular_Concrete:
            Set_Outline(sec);
            m.CoreConcreteModel = Concrete_None;
            Copy_Bar_Inputs(sec);
            m.ConcreteStrength = To_Section_Stress(sec.Concrete_fc);
            Clear_Casing();
            break;
        case Section_Drilled_Shaft:
            Set_Outline(sec);
            m.CoreConcreteModel = Concrete_None;
            Copy_Bar_Inputs(sec);
            m.ConcreteStrength = To_Section_Stress(sec.Concrete_fc);
            Clear_Casing();
            break;
        case Section_Cased_Shaft:
        case Section_Cased_Shaft_With_Core:
            Set_Outline(sec);
            m.CoreConcreteModel = Concrete_None;
            Copy_Bar_Inputs(sec);
            m.ConcreteStrength = To_Section_Stress(sec.Concrete_fc);
            m.CasingWallThickness = t;
            m.CasingYield = To_Section_Stress(sec.Casing_Fy);
            m.CasingModulus = To_Section_Stress(sec.Casing_E);
            // The inner pipe is described in the same way as the casing, by its own diameter and
            // wall. The concrete model is set even for an empty pipe; the fill flag then decides
            // whether concrete inside it carries force.
            if (sec.i_Section_Type == Section_Cased_Shaft_With_Core) {
                const double Dc = sec.Core_Outside_Diameter, tc = sec.Core_Wall_Thickness;
                m.CoreConcreteModel = Concrete_Unconfined;
                m.b_FillCoreWithConcrete = sec.b_FillCoreWithConcrete;
                m.CasingArea = Ring_Area(D, t);
                m.CasingInertia = Ring_Inertia(D, t);
                o.CoreDiameter(1) = Dc;
                o.CoreWallThickness = tc;
                m.CoreArea = Ring_Area(Dc, tc);
                m.CoreInertia = Ring_Inertia(Dc, tc);
                m.CoreModulus = To_Section_Stress(sec.Core_E);
                m.CoreYield = To_Section_Stress(sec.Core_Fy);
                o.CoreCentreX(1) = 0.0;
                o.CoreCentreY(1) = 0.0;
                o.NumCores = 1;
            }
            break;
        case Section_Steel_Pipe:
            o.StationDepth(1) = D;
            // Replaces the unconfined concrete set as the default: a pipe has neither concrete nor
            // bars, and its wall is carried as the casing.
            m.OuterConcreteModel = Concrete_None;
            m.CoreConcreteModel = Concrete_None;
            Set_Steel_Model(Steel_None);
            m.CasingWallThickness = t;
            m.CasingModulus = To_Section_Stress(sec.Casing_E);
            m.CasingYield = To_Section_Stress(sec.Casing_Fy);
            break;
        // Types 5 to 10, the prestressed piles. Types above 10 do not get here because
        // Has_Dimension_Block turns them away first.
        default: Set_Up_Prestressed(sec); break;
    }
}

// Clear spacing between neighbouring bundles of a bar circle: the bars that
// face each other across the gap are 1-2, 2-3 or 2-4 for bundles of 1, 2 or 3.
double Bundle_Clear_Spacing(const Pile_Section_Data_Record& sec) {
    int32_t a = 0, b = 0;
    switch (sec.Num_Bars_Per_Bundle) {
        case 1: a = 1, b = 2; break;
        case 2: a = 2, b = 3; break;
        case 3: a = 2, b = 4; break;
        default: return 0.0;
    }
    if (sec.NumBars < b) return 0.0;  // a single bundle has no neighbour
    // The distance between centres less two bar radii, which is one diameter as all bars are
    // equal. Centres at (0, 10) and (6, 2) with bars of 1 give 10 - 1 = 9.
    return std::hypot(sec.Bar_X(a) - sec.Bar_X(b), sec.Bar_Y(a) - sec.Bar_Y(b)) - sec.Bar_Diameter_Input;
}

// Bars of types 0 to 3 into the work records; false when they could not be
// placed (the run error is then set).
bool Place_Bars(Pile_Section_Data_Record& sec, Section_Bar_Summary& bars) {
    auto& o = Section_Outline_Data;
    const int32_t n = std::min(sec.NumBars, MaxSectionBars);
    // A section without bars is valid: nothing is placed, and the summary stays as the caller made
    // it.
    if (n < 1) return true;
    if (Is_True(sec.b_Rebar_In_Circle)) {
        for (int32_t i = 1; i <= n; ++i) {
            o.SectionBarDiameter(i) = sec.Bar_Diameter_Input;
            o.SectionBarArea(i) = sec.Bar_Area_Input;
        }
        if (sec.i_Section_Type == Section_Rectangular_Concrete) {
            // The reader placed them on the circle already, offset included.
            for (int32_t i = 1; i <= n; ++i) {
                o.SectionBarX(i) = sec.Bar_X(i);
                o.SectionBarY(i) = sec.Bar_Y(i);
            }
        } else {
            const int32_t per_bundle = sec.Num_Bars_Per_Bundle;
            // Checked before the division below, which splits the bars into bundles and would
            // otherwise divide by zero.
            if (per_bundle < 1) {
                Raise_Input_Error(Input_Error_Bad_Value,
                                  {"Pile section " + std::to_string(Run_Status.i_Current_Section) +
                                       " has bars in a circle but no bars in a bundle.",
                                   ""});
                return false;
            }
            const double D = Bar_Circle_Diameter(sec);
            Logical done = False_Value;
            Layout_Source source;
            source.owner = "Section " + std::to_string(Run_Status.i_Current_Section) + " in the section SECTIONS";
            // Layout lengths are in meters in SI runs; the factor turns them into the millimeters
            // of the input.
            source.to_input = SI_Units() ? Mm_Per_M : 1.0;
            // Writes the positions into the pile section itself, about the centre of the bar
            // circle. For 12 bars in bundles of 2 it is asked for 6 bundles.
            Compute_Bar_Positions_Circle(sec.Bar_X, sec.Bar_Y, D, sec.Cover_Thickness, sec.Bar_Diameter_Input,
                                         sec.NumBars / per_bundle, per_bundle, done, &source);
            if (!Is_True(done)) return false;
            // Measured on the positions without the cage offset. The offset moves all bars by the
            // same amount, so the spacing is the same either way.
            bars.clear_spacing = Bundle_Clear_Spacing(sec);
            for (int32_t i = 1; i <= n; ++i) {
                o.SectionBarX(i) = sec.Bar_X(i);
                // The offset goes into the work copy only. Adding it to sec.Bar_Y as well would
                // change the section's own positions, which are kept relative to the circle.
                o.SectionBarY(i) = sec.Bar_Y(i) + sec.Rebar_Cage_Offset;
            }
        }
    } else {
        for (int32_t i = 1; i <= n; ++i) {
            o.SectionBarDiameter(i) = sec.Bar_Diameter(i);
            o.SectionBarArea(i) = sec.Bar_Area(i);
            o.SectionBarX(i) = sec.Bar_X(i);
            o.SectionBarY(i) = sec.Bar_Y(i);
        }
    }
    // Adds to the total it is given, so the caller has to pass a fresh summary for each section.
    for (int32_t i = 1; i <= n; ++i) bars.total_area += o.SectionBarArea(i);
    return true;
}

// The work record holds kips in US runs and the pile section pounds, so 1200 kips is stored as
// 1200000. In SI both are in kN and the factor is 1.
void Store_Axial_Capacities(Pile_Section_Data_Record& sec) {
    const auto& m = Section_Material_Data;
    const double factor = US_Units() ? Lb_Per_Kip : 1.0;
    sec.Nom_Axial_Compression_Capacity = m.AxialCompressionCapacity * factor;
    sec.Nom_Axial_Tension_Capacity = m.AxialTensionCapacity * factor;
}

// The list and its count are always taken from the same source; mixing them would read rows that
// the list does not have. With LRFD the thrusts come from the load combinations' own list.
void Set_Section_Thrusts() {
    auto& th = Section_Thrust_Data;
    if (Is_True(Run_Options.ib_UseLRFD)) {
        th.SectionThrust = LRFD_Data.LRFD_Thrust_List;
        th.NumSectionThrusts = LRFD_Data.Num_LRFD_Thrusts;
    } else {
        th.SectionThrust = Moment_Curvature_Tables.AxialThrustLoad;
        th.NumSectionThrusts = Moment_Curvature_Tables.NumAxialThrusts;
    }
    th.i_MC_Mode = 1;
}

// True for types 0 to 10, the ones with a cross-section of real dimensions. Elastic,
// elastic-plastic and user-curve sections have no block to print and no slices to analyse.
bool Has_Dimension_Block(int32_t type) {
    return type >= Section_Rectangular_Concrete && type <= Section_Octagonal_Prestressed_Void;
}

}  // namespace

bool Prepare_Pile_Section() {
    const int32_t s = Run_Status.i_Current_Section;
    auto& sec = Pile_Section_Data(s);
    auto& m = Section_Material_Data;
    const int32_t type = sec.i_Section_Type;

    Set_Constants();
    const Section_Codes codes = Section_Codes_For(type, sec.Corner_Chamfer);
    // Elastic and user-curve types store Kind_None here, which also clears the kind of the section
    // before.
    if (type >= Section_Rectangular_Concrete && type <= Section_User_Bending_Curves) Set_Kind(codes.kind);
    if (type == Section_Steel_Pipe) {
        const double D = sec.Section_Diameter;
        // These pipe values keep the stress unit of the input. The converted yield and modulus are
        // stored apart, as casing values, in Set_Up_By_Type.
        m.PipeArea = Ring_Area(D, sec.Casing_Wall_Thickness);
        m.PipeRadius = D / 2.0;
        m.PipeYield = sec.Casing_Fy;
        m.PipeModulus = sec.Casing_E;
    }
    m.b_RebarInCircle = sec.b_Rebar_In_Circle;
    Set_Unit_Labels_Of_Section();

    Section_Curve_Data.LoadingAngle = 0.0;
    Section_Outline_Data.NumStations = 1;
    // Defaults for what follows. The strength here is still in input units; each type that has
    // concrete stores the converted value over it.
    m.OuterConcreteModel = Concrete_Unconfined;
    m.ConcreteStrength = sec.Concrete_fc;
    // Cleared first because only types 0 to 4 store capacities below; the others must not show
    // those of an earlier analysis.
    sec.Nom_Axial_Compression_Capacity = 0.0;
    sec.Nom_Axial_Tension_Capacity = 0.0;

    if (Has_Dimension_Block(type)) {
        Set_Up_By_Type(sec);
        Section_Bar_Summary bars;
        // Only types 0 to 3 have bars to place. This comes before the printing, as the dimensions
        // block takes the bar summary, and a failure leaves without writing any of it.
        if (type <= Section_Cased_Shaft_With_Core && !Place_Bars(sec, bars)) return false;
        Write_Section_Dimensions(bars);
        if (type <= Section_Steel_Pipe) Store_Axial_Capacities(sec);
    }
    // Needed by every type, also those without a dimensions block, so it stands outside the
    // condition.
    Set_Section_Thrusts();
    return true;
}

// Prepares the section and hands it to one of four analyses. When the set-up fails it returns at
// once: the error is already set, and the work records are only partly filled.
void Analyze_Pile_Section() {
    const int32_t s = Run_Status.i_Current_Section;
    const int32_t type = Pile_Section_Data(s).i_Section_Type;
    if (!Prepare_Pile_Section()) return;
    switch (type) {
        case Section_Elastic: Compute_Elastic_Section_Curves(s); break;
        case Section_Elastic_Plastic: Compute_Elastic_Plastic_Section(s); break;
        case Section_User_Bending_Curves: Compute_User_Section_Curves(); break;
        default:
            // Types 0 to 10 are cut into slices and analysed; a type beyond the known ones passes
            // through without any curves.
            if (Has_Dimension_Block(type)) Compute_Moment_Curvature(Section_Thrust_Data.i_MC_Mode);
            break;
    }
}

}  // namespace torvi
