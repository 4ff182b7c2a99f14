/*
 * Copies the prestress, strand steel and strand positions of the current section into the shared
 * work records and reports them along the way. The steel model is set before the stress-strain
 * text is written, because that text is chosen from the model and not from the strand type. The
 * strand rows are stored and printed in one loop, so the report shows the values the work records
 * hold. The order of the calls is the order of the report lines.
 */
#include "section/strand_details.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "section/section_codes.hpp"

namespace torvi {

namespace {

// Sizes the text table and bounds the type check, so a new strand type has to change both through
// this number.
constexpr int32_t Num_Strand_Types = 6;

// Text from column 56 for strand types 0 to 5.
constexpr std::array<const char*, Num_Strand_Types> Strand_Type_Text = {
    "=    PCI 250",          "=    PCI 270",          "=    PCI 300",
    "= Smooth 145 ksi bars", "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)",
};

// Guards the index into Strand_Type_Text as well as the choice of steel model.
bool Is_Known_Strand_Type(int32_t t) { return t >= 0 && t < Num_Strand_Types; }

// Prints the law for the four models listed; another model prints nothing and the report goes on
// with the strand count.
void Write_Stress_Strain_Law(int32_t steel_model) {
    switch (steel_model) {
        case Steel_Reserved:
            Write_Line(Unit::Report, "Stress-strain curve for reinforcement defined using Richard equation");
            break;
        case Steel_Model_Of_Strand_Type(0):
            Write_Line(Unit::Report, "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
            Write_Line(Unit::Report, "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
            break;
        case Steel_Model_Of_Strand_Type(1):
            Write_Line(Unit::Report, "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
            Write_Line(Unit::Report, "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
            break;
        case Steel_Model_Of_Strand_Type(2):
            Write_Line(Unit::Report, "Stress-strain curve defined using grade 300 equation");
            Write_Line(Unit::Report, "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
            break;
        default: break;
    }
}

// Pads the label to column 56, where the texts of Strand_Type_Text also start, so the equals signs
// line up.
Out_Line Labelled(const std::string& label) { return Line_For(Unit::Report).A(label).T(56).A("= "); }

}  // namespace

void Write_Strand_Details() {
    const auto& sec = Pile_Section_Data(Run_Status.i_Current_Section);
    auto& m = Section_Material_Data;
    auto& o = Section_Outline_Data;
    const auto& lbl = Section_Unit_Labels;
    const int32_t units = Run_Options.IUNITS;
    const bool us = units == Units_US;

    Prestress_Data.PrestressForce = sec.Strand_Prestress;
    Prestress_Data.PrestressLossFraction = sec.Prestress_Loss_Fraction;
    m.CoverThickness = sec.Strand_Cover;
    m.SteelModulus = sec.Steel_E;
    // US strengths go from psi to ksi, so 270000 becomes 270. A unit system that is neither US nor
    // SI takes the input value unchanged.
    if (us)
        m.SteelStrength = sec.Strand_fpu / Psi_Per_Ksi;
    else if (units == Units_SI)
        m.SteelStrength = sec.Strand_fpu * Kpa_Per_Psi;
    else
        m.SteelStrength = sec.Strand_fpu;
    // An unknown strand type leaves the steel model as it stood, and the law printed below is then
    // that model's.
    if (Is_Known_Strand_Type(sec.i_Strand_Type)) m.i_Steel_Model = Steel_Model_Of_Strand_Type(sec.i_Strand_Type);

    for (const char* line : {"", "Prestressing Strand Details:", "----------------------------", ""})
        Write_Line(Unit::Report, line);
    // Without a known type there is no text to index, so both the type line and the strength line
    // are left out.
    if (Is_Known_Strand_Type(sec.i_Strand_Type)) {
        Write_Line(Unit::Report,
                   Line_For(Unit::Report).A("Strand Type").T(56).A(Strand_Type_Text[sec.i_Strand_Type]));
        Write_Line(Unit::Report,
                   Labelled("Yield Stress, fpu").F(m.SteelStrength, 10, 0).X(1).A(Trim_Right(lbl.SecLblStress)));
    }
    Write_Stress_Strain_Law(m.i_Steel_Model);
    // This prints the input count, while the rows and NumBars below stop at n.
    Write_Line(Unit::Report, Labelled("Number of Reinforcing Strands").I(sec.Num_Strands, 10));
    // The work arrays hold MaxSectionBars strands.
    const int32_t n = std::min(sec.Num_Strands, MaxSectionBars);
    o.NumBars = n;
    // Small metric areas need the extra decimals: 0.0000987 would print as 0.000 with three.
    Write_Line(Unit::Report, Labelled("Cross-sectional Area of Single Strand")
                                 .F(sec.Strand_Area, 10, us ? 3 : 7)
                                 .X(1)
                                 .A(Trim_Right(lbl.SecLblArea)));
    Write_Line(Unit::Report, Labelled("Concrete Cover Thickness Over Strands")
                                 .F(sec.Strand_Cover, 10, us ? 3 : 5)
                                 .X(1)
                                 .A(Trim_Right(lbl.SecLblLength)));

    const std::string len = Trim_Right(Unit_Labels.Lbl_Length);
    for (const char* line : {"", "Prestressing Strand Geometry:", "-----------------------------", "",
                             "Strand     Diameter       Area            X             Y"})
        Write_Line(Unit::Report, line);
    Write_Line(Unit::Report, Out_Line().A("  No.").T(12).A(len).T(29).A("sq. " + len).T(43).A(len).T(57).A(len));
    Write_Line(Unit::Report, "------    ---------    ----------    ----------    ----------");
    const bool autopositioned = Is_True(sec.b_Autoposition_Strands);
    const int digits = us ? 3 : 6;
    // Autopositioned strands share the one Strand_Area; otherwise each strand brings its own area.
    // A count of zero or less prints the headings without rows.
    for (int32_t i = 1; i <= n; ++i) {
        o.SectionBarDiameter(i) = sec.Bar_Diameter(i);
        o.SectionBarX(i) = sec.Bar_X(i);
        o.SectionBarY(i) = sec.Bar_Y(i);
        o.SectionBarArea(i) = autopositioned ? sec.Strand_Area : sec.Bar_Area(i);
        Write_Line(Unit::Report, Line_For(Unit::Report)
                                     .I(i, 4)
                                     .F(o.SectionBarDiameter(i), 14, digits)
                                     .F(o.SectionBarArea(i), 14, digits)
                                     .F(o.SectionBarX(i), 14, digits)
                                     .F(o.SectionBarY(i), 14, digits));
    }
}

}  // namespace torvi
