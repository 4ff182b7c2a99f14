/*
 * Prepares the section for one loading angle. Initialize_EI_Vars turns the outline, bars and
 * cores, cuts the depth into slices of equal thickness, then has the slice areas, slice centres
 * and concrete parameters computed from that geometry. For strand steel it goes on to the
 * prestrains, the capacity estimates and their report block. Everything passes through the shared
 * work records, so the steps depend on their order: the areas need the slice boundaries, and the
 * prestress needs the areas.
 */
#include "section/section_setup.hpp"

#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "section/axial_capacity.hpp"
#include "section/concrete_outline.hpp"
#include "section/concrete_parameters.hpp"
#include "section/section_codes.hpp"
#include "section/slice_areas.hpp"
#include "section/slice_geometry.hpp"

namespace torvi {

namespace {

// The column of the "= " of every value line of the prestress block.
constexpr std::size_t Prestress_Label_Width = 55;

// Fitting the label to 55 characters puts the "= " at column 56, in line with the dimension block
// of the report.
void Value_Line(const std::string& label, double value, int decimals, const std::string& unit) {
    Out_Line line = Line_For(Unit::Report);
    line.A(Fit_Text(label, Prestress_Label_Width)).A("= ").FW(value, 12, decimals);
    if (!unit.empty()) line.A(" ").A(Trim_Right(unit));
    Write_Line(Unit::Report, line);
}

// Leaves the rotated points, the bending depth and the slice boundaries for one angle. It starts
// from the unturned coordinates each time, so turns do not add up from one angle to the next.
void Turn_Section(double angle) {
    auto& o = Section_Outline_Data;
    auto& s = Section_Slice_Data;
    const int32_t kind = Section_Code_Constants.i_Section_Kind;
    o.BendingDepth = o.StationDepth(1);
    o.BendingWidth = kind == Kind_Square_Pile || kind == Kind_Square_Pile_With_Core ? o.StationWidth(1)
                                                                                       : o.StationDepth(1);
    // Matrix of a counterclockwise turn, which must be in place before the first Rotate_Points
    // call below.
    o.RotationMatrix(1, 1) = std::cos(angle);
    o.RotationMatrix(1, 2) = -std::sin(angle);
    o.RotationMatrix(2, 1) = std::sin(angle);
    o.RotationMatrix(2, 2) = std::cos(angle);

    const int32_t bars = std::min(o.NumBars, MaxSectionBars);
    bool outline = false;
    switch (kind) {
        case Kind_Square_Pile:
        case Kind_Square_Pile_With_Core: {
            Concrete_Outline box;
            // A square pile gets its outline here, from the width and depth just set; the
            // noncircular and composite kinds use the one already in the work record.
            box.form = Outline_Form::Rectangle;
            box.width = o.BendingWidth;
            box.depth = o.BendingDepth;
            o.OutlineX.Fill(0.0);
            o.OutlineY.Fill(0.0);
            Store_Outline(Polygon_Of(box));
            outline = true;
            break;
        }
        case Kind_Noncircular:
        case Kind_Composite: outline = true; break;
        default: break;
    }
    if (outline) {
        const int32_t n = std::min(o.NumOutlinePoints, MaxOutlinePoints);
        Rotate_Points(o.OutlineX, o.OutlineY, o.RotatedOutlineX, o.RotatedOutlineY, n);
    }
    if (kind != Kind_Steel_Pipe) Rotate_Points(o.SectionBarX, o.SectionBarY, o.RotatedBarX, o.RotatedBarY, bars);
    // A composite section may have several cores, all of which are turned; the shafts with an
    // insert or a core have just one.
    if (kind == Kind_Composite && o.NumCores > 0)
        Rotate_Points(o.CoreCentreX, o.CoreCentreY, o.RotatedCoreX, o.RotatedCoreY,
                      std::min(o.NumCores, MaxSectionCores));
    if (kind == Kind_Shaft_With_Pipe_Insert || kind == Kind_Shaft_With_Casing_And_Core)
        Rotate_Points(o.CoreCentreX, o.CoreCentreY, o.RotatedCoreX, o.RotatedCoreY, 1);

    const int32_t n = s.NumSlices;
    if (outline) {
        Find_Min_Max_Y(o.RotatedOutlineY, std::min(o.NumOutlinePoints, MaxOutlinePoints), o.YMin, o.YMax);
        // The depth of a turned outline is its extent across the bending axis. A square of side 14
        // turned by 45 degrees reaches 9.9 to either side, so its bending depth grows from 14 to
        // 19.8.
        o.BendingDepth = o.YMax - o.YMin;
        s.SliceThickness = std::abs(o.BendingDepth) / n;
        // n slices need n + 1 boundaries. They run downwards from the top edge, so slice k lies
        // between SliceY(k) and SliceY(k + 1).
        for (int32_t k = 1; k <= n + 1; ++k) s.SliceY(k) = o.YMax - (k - 1) * s.SliceThickness;
    } else {
        const double D = o.StationDepth(1);
        s.SliceThickness = D / n;
        // A circle looks the same from any angle, so its boundaries need no outline and run from
        // D/2 down to -D/2.
        for (int32_t k = 1; k <= n + 1; ++k) s.SliceY(k) = D / 2.0 - (k - 1) * s.SliceThickness;
    }
}

// Only prints; the values are worked out beforehand by Prestress_Section, partly passed in and
// partly left in the work records.
void Write_Prestress_Block(double Ac, double As, double f_pc, double N, double Mn, const std::string& mn_text) {
    const auto& p = Prestress_Data;
    const auto& m = Section_Material_Data;
    const auto& l = Section_Unit_Labels;
    const bool us = US_Units();
    // The prestressing force is held in pounds in US units and shown in kips; in SI it is held in
    // kN and needs no factor.
    const double force_factor = us ? Lb_Per_Kip : 1.0;
    const double loss = Pile_Section_Data(Run_Status.i_Current_Section).Prestress_Loss_Fraction;
    // Areas in square metres are small numbers, so they get six decimals where square inches get
    // three.
    const int area_decimals = us ? 3 : 6;
    Write_Block(Unit::Report, {"", "Computation of Loss of Prestress:", "---------------------------------", ""});
    Value_Line("Initial Prestressing Force", p.PrestressForce / force_factor, 3, l.SecLblForce);
    Value_Line("Fraction of Loss of Prestress", loss, 3, "");
    Value_Line("Effective Prestressing Force After Losses", p.PrestressForce * (1.0 - loss) / force_factor, 3,
               l.SecLblForce);
    Write_Line(Unit::Report, Line_For(Unit::Report)
                                 .A(Fit_Text("Area of Concrete, Ac      ", Prestress_Label_Width))
                                 .A("= ")
                                 .F(Ac, 12, area_decimals)
                                 .A(" sq.")
                                 .A(Trim_Right(l.SecLblLength)));
    Write_Line(Unit::Report, Line_For(Unit::Report)
                                 .A(Fit_Text("Area of Steel, As         ", Prestress_Label_Width))
                                 .A("= ")
                                 .F(As, 12, area_decimals)
                                 .A(" sq.")
                                 .A(Trim_Right(l.SecLblLength)));
    Value_Line("Stress in Concrete After Losses, f_pc", f_pc, 3, l.SecLblStress);
    Value_Line("Stress in Steel After Losses", p.StrandPrestrain * m.SteelModulus, 3, l.SecLblStress);
    Value_Line("Compressive Strain in Concrete After Losses", p.ConcretePrestrain, 7, "");
    Value_Line("Tensile Strain in Steel After Losses", p.StrandPrestrain, 7, "");
    Value_Line("Axial Tension Load for Cracking of Concrete", m.CrackingTensionLoad, 3, l.SecLblForce);
    Write_Block(Unit::Report, {"", "Estimated Structural Capacities Computed Using PCI Equations:",
                               "-------------------------------------------------------------", ""});
    Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", m.AxialCompressionCapacity, 3, l.SecLblForce);
    Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", N, 3, l.SecLblForce);
    Value_Line("Axial Capacity in Tension, Nt = As fpu", m.AxialTensionCapacity, 3, l.SecLblForce);
    Value_Line("Nom. Moment Capacity, " + Fit_Text(mn_text, 35), Mn, 3, Unit_Labels.Lbl_Moment_Long);
    Write_Block(Unit::Report,
                {"", "Note:  The estimate of nominal moment capacity is based on equations that    ",
                 "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
                 "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
                 "zero. When input values for these factors are different, the estimated value ",
                 "of nominal moment capacity will differ from the capacity computed by Torvi   ",
                 "and should be considered only as an approximate check.", ""});
}

void Area_Error(int32_t n, const std::string& what, double area) {
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = n,
                 .details = {"An error occurred in prestressing computations",
                             "The computed area of " + what + " in the section is less than 0.0 = " +
                                 Format_F(area, 15, 5, Decimal_Of(Unit::Report))},
                 .blank_lines_before = 0,
                 .units = Error_Units::Report});
}

// PCI estimate of the nominal moment, Mn = c D As fpu, by section type.
struct PCI_Moment {
    double c;
    const char* text;
};
// The factor and its text belong together and have to be changed as a pair. Example for a square
// pile: 0.37 x 14 x 1.224 x 270 = 1712 kip-in. Other section types get a factor of zero and so an
// estimate of zero.
PCI_Moment PCI_Moment_For(int32_t section_type) {
    switch (section_type) {
        case Section_Round_Prestressed: return {0.32, "Mn = 0.32 D As fpu"};
        case Section_Round_Prestressed_Void: return {0.34, "Mn = 0.34 D As fpu"};
        case Section_Square_Prestressed: return {0.37, "Mn = 0.37 D As fpu"};
        case Section_Square_Prestressed_Void: return {0.38, "Mn = 0.38 D As fpu"};
        case Section_Octagonal_Prestressed: return {0.32, "Mn = 0.32 D As fpu"};
        case Section_Octagonal_Prestressed_Void: return {0.34, "Mn = 0.34 D As fpu"};
        default: return {0.0, ""};
    }
}

// Derives the strains that the effective prestress leaves in strands and concrete, then the
// capacity estimates. It relies on the slice areas of the current angle.
void Prestress_Section() {
    auto& p = Prestress_Data;
    auto& m = Section_Material_Data;
    auto& s = Section_Slice_Data;
    Section_Curve_Data.i_curve = 1;
    double Ac = 0.0, As = 0.0;
    // Summing the slices gives the concrete net of the strands, because the strand areas were
    // already deducted slice by slice.
    for (int32_t k = 1; k <= s.NumSlices; ++k) {
        Ac += s.ConcreteSliceArea(k);
        As += s.RebarSliceArea(k);
    }
    p.TotalStrandArea = As;
    // Both areas are divisors below, so a zero or negative one ends the work here. The prestrains
    // and capacities then keep their former values and no block is printed.
    if (Ac <= 0.0) return Area_Error(Concrete_Area_Not_Positive_Error, "concrete", Ac);
    if (As <= 0.0) return Area_Error(Strand_Area_Not_Positive_Error, "steel", As);
    s.SliceStrain.Fill(0.0);
    const double Es = m.SteelModulus, Ec = m.ConcreteModulus;
    const double Peff = p.PrestressForce * (1.0 - p.PrestressLossFraction);
    const double to_force = US_Units() ? Lb_Per_Kip : 1.0;
    // Tension is negative, so the strand strain is negative and the concrete strain below
    // positive. With 200000 lb, a loss of 0.2, As = 1 and Es = 28500 ksi it is -160 / 28500 =
    // -0.00561; over Ac = 195 with Ec = 4000 the concrete gets 0.000205.
    p.StrandPrestrain = -Peff / (to_force * As * Es);
    p.ConcretePrestrain = Peff / (to_force * Ac * Ec);
    const double f_pc = p.ConcretePrestrain * Ec;
    const double fc = m.ConcreteStrength;
    const double Ag = Ac + As;
    const double eps_cr = m.CrackingStrain;
    const Axial_Capacities capacities = PCI_Axial_Capacities(fc, f_pc, Ag, As, m.SteelStrength);
    m.AxialCompressionCapacity = capacities.compression;
    m.AxialTensionCapacity = capacities.tension;
    // Load at which the concrete reaches its cracking strain. The strands take part with that
    // strain on top of the prestrain they already carry.
    m.CrackingTensionLoad = Ac * Ec * eps_cr + (eps_cr + p.StrandPrestrain) * As * Es;
    // N and Mn are estimates for the report only and are not stored. With fc = 6, f_pc = 0.8 and
    // Ag = 196, N is (1.98 - 0.216) x 196 = 345.7.
    const double N = (0.33 * fc - 0.27 * f_pc) * Ag;
    const PCI_Moment pci = PCI_Moment_For(Pile_Section_Data(Run_Status.i_Current_Section).i_Section_Type);
    const double Mn = pci.c * Section_Outline_Data.BendingDepth * As * m.SteelStrength;
    // The flag keeps the block from being printed again when the set-up is repeated; the strains
    // and capacities are still recomputed each time.
    if (!Is_True(p.b_Prestress_Printed)) {
        Write_Prestress_Block(Ac, As, f_pc, N, Mn, pci.text);
        p.b_Prestress_Printed = True_Value;
    }
}

}  // namespace

void Initialize_EI_Vars(double& /*StationX*/, double& Angle, Logical& /*b_Tapered*/, int32_t& OuterModel,
                        int32_t& /*CoreModel*/, int32_t angle_index) {
    Turn_Section(Angle);
    Compute_Slice_Areas();
    Compute_Slice_Centres();
    Compute_Concrete_Parameters(OuterModel);
    if (Is_Strand_Steel(Section_Material_Data.i_Steel_Model)) {
        // Later angles keep the prestrains found at the first one. As angle_index defaults to 1, a
        // caller looping over angles must pass it.
        if (angle_index == 1) Prestress_Section();
    } else {
        // No prestrain of an earlier prestressed section may reach this one.
        Prestress_Data.ConcretePrestrain = 0.0;
    }
}

}  // namespace torvi
