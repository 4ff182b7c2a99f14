/*
 * Writes the moment-curvature pieces of the report for the section at hand, and a separate file of
 * moment and curvature pairs for one section and thrust row at a time. The report pieces read the
 * section work records, while the curve file takes its points from Moment_Curvature_Tables. Titles
 * and rows both get their layout from Choose_MC_Columns and walk the same codes, which keeps each
 * value under its title. The heading takes its thrust row from i_ThrustRow but the rows take
 * theirs as an argument, so a caller has to keep the two equal and write the heading first. Only
 * the legend and the heading test the report mode; the other routines write whenever they are
 * called.
 */
#include "section/mc_report.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/run_file_names.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "section/section_codes.hpp"

namespace torvi {

namespace {

constexpr int Num_Column_Slots = 12;
// Has to stay equal to the index of the "Run"/"Msg" entry in Column_Header and to the 9 in the
// layouts, because the loops test for it before they treat a code as a numeric column.
constexpr int Run_Message_Column = 9;
constexpr int Num_Column_Codes = 12;

// Header cells of each column code, 10 characters each: line 1, line 2, the
// US unit and the SI unit. Code 9, the run messages, is written apart.
struct Column_Texts {
    const char* line1;
    const char* line2;
    const char* us_unit;
    const char* si_unit;
};
// The position in the array is the column code, so entry 0 only fills the place of the empty slot.
// A new code needs an entry here, a case in Row_Value and a place in a layout.
constexpr std::array<Column_Texts, Num_Column_Codes + 1> Column_Header{{
    {"", "", "", ""},
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
}};

// The columns of the table: codes in slot order (0 an empty slot), the field
// width W of every cell and the gap G after every cell but the run messages.
struct MC_Columns {
    // Value-initialised to zeros, so the slots that a layout leaves unfilled read as empty and the
    // loops skip them.
    std::array<int, Num_Column_Slots> code{};
    int width = 13;
    int gap = 1;
};

// Chosen afresh from the section at hand for the heading and for the rows
// alike, so that no choice of an earlier section or run can leak into a
// table. A kind and steel that the layouts do not name get the columns of a
// bar-reinforced section.
MC_Columns Choose_MC_Columns() {
    const int32_t kind = Section_Code_Constants.i_Section_Kind;
    const int32_t steel = Section_Material_Data.i_Steel_Model;
    const bool bars = steel == Steel_Rebar;
    MC_Columns c;
    // Copies without a bounds check: a layout may hold at most Num_Column_Slots codes, and the
    // longest one below has 11. Each layout ends with code 9, since that cell is written without a
    // gap and a column after it would touch the messages.
    auto use = [&c](std::initializer_list<int> codes) { std::copy(codes.begin(), codes.end(), c.code.begin()); };
    // Tested before the section kind, so the narrow table has the same columns for every section,
    // without strains or stresses. Its lines take 4 x (16 + 3) + 3 = 79 characters, against 8 x
    // (13 + 1) + 3 = 115 for the bar-reinforced layout.
    if (Is_True(Run_Options.ib_PrintNarrowReport)) {
        use({1, 2, 3, 4, 9});
        c.width = 16;
        c.gap = 3;
        return c;
    }
    if (kind == Kind_Steel_Pipe)
        use({1, 2, 3, 4, 12, 9});
    else if (kind == Kind_Shaft_With_Casing_And_Core)
        use({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9});
    else if (kind == Kind_Shaft_With_Casing && bars)
        use({1, 2, 3, 4, 5, 6, 7, 8, 10, 9});
    else
        use({1, 2, 3, 4, 5, 6, 7, 8, 9});
    return c;
}

// Indices p and t count from 1 and are not checked here; Write_MC_Table_Rows bounds both before it
// calls. Codes 0 and 9 are handled in its loop and do not get this far.
double Row_Value(int code, int32_t p, int32_t t) {
    const auto& d = Section_Curve_Data;
    switch (code) {
        case 1: return d.PointCurvature(p, t);
        case 2: return d.PointMoment(p, t);
        case 3: return d.PointStiffness(p, t);
        case 4: return d.PointNeutralAxis(p, t);
        case 5: return d.PointTopStrain(p, t);
        case 6: return d.PointBottomStrain(p, t);
        case 7: return d.PointMaxConcreteStress(p, t);
        case 8: return d.PointMaxSteelStress(p, t);
        case 10: return d.PointMaxCasingStress(p, t);
        case 11: return d.PointMaxCoreStress(p, t);
        case 12: return d.PointMaxCasingStress(p, t);  // the pipe wall is the casing
        default: return 0.0;
    }
}

// One header line: the text of every cell from the given member of the
// column texts.
void Write_Title_Line(const MC_Columns& c, const char* Column_Texts::*text) {
    // The member pointer picks which of the four texts is written, so one loop serves both title
    // lines and both unit lines. Cell width and gap must match those in Write_MC_Table_Rows, or
    // the titles drift away from their values.
    for (int code : c.code) {
        if (code == 0) continue;
        if (code == Run_Message_Column) {
            Unit_Stream(Unit::Report).Put(Column_Header[Run_Message_Column].*text);
            continue;
        }
        Write_Centred_Text10(Column_Header[static_cast<std::size_t>(code)].*text, c.width);
        Write_Blanks(c.gap);
    }
    Write_Blank_Line();
}

// A message never set is a blank: a NUL would end the report line.
char Message_Char(char c) { return c == '\0' ? ' ' : c; }

bool Full_Report(int32_t mode) { return mode == 1 && !Is_True(Run_Options.ib_PrintSummaryOnly); }

// Caption, "= " from column 56 and the value in 12 columns; the unit, when
// there is one, after a blank.
void Write_Property_Line(const std::string& caption, double value, const std::string& unit) {
    // Put leaves the line open for the value and the unit; one of the two branches below has to
    // end it, even for a quantity without a unit.
    Unit_Stream(Unit::Report).Put(Out_Line().A(caption).T(56).A("= ").Str());
    Write_Real_Value(value, 12);
    if (unit.empty())
        Write_Blank_Line();
    else
        Write_Trimmed_Text_Line(unit);
}

}  // namespace

void Write_Concrete_Properties() {
    for (const char* line : {"", "Concrete Properties:", "--------------------", ""}) Write_Line(Unit::Report, line);
    const auto& m = Section_Material_Data;
    // The title above is written for every concrete model, but the values follow for the
    // unconfined one only.
    if (m.OuterConcreteModel != Concrete_Unconfined) return;
    const bool us = US_Units();
    // US sections keep stresses in ksi; the report gives them in psi.
    const double stress_scale = us ? Lb_Per_Kip : 1.0;
    // The label has to change together with stress_scale: a US strength of 4 ksi is printed as
    // 4000 with the label from Unit_Labels, while an SI value goes out unscaled with the section's
    // own label.
    const std::string& stress_unit = us ? Unit_Labels.Lbl_Stress : Section_Unit_Labels.SecLblStress;
    Write_Property_Line("Compressive Strength of Concrete", m.ConcreteStrength * stress_scale, stress_unit);
    Write_Property_Line("Modulus of Elasticity of Concrete", m.ConcreteModulus * stress_scale, stress_unit);
    // The steel model changes the caption only. The value is printed with its stored sign, and
    // Fill_Concrete compares that same value with stresses that are negative in tension.
    Write_Property_Line(m.i_Steel_Model == Steel_Rebar ? "Modulus of Rupture of Concrete"
                                                       : "Modulus of Rupture of Prestressed Concrete",
                        m.ConcreteTensileStrength * stress_scale, stress_unit);
    Write_Property_Line("Compression Strain at Peak Stress", m.PeakStrain, "");
    Write_Property_Line("Tensile Strain at Fracture of Concrete", m.CrackingStrain, "");
    Write_Property_Line("Maximum Coarse Aggregate Size", m.MaxAggregateSize, Section_Unit_Labels.SecLblLength);
}

void Write_Run_Message_Legend(int32_t mode) {
    if (!Full_Report(mode)) return;
    // A steel pipe has no concrete messages to explain, so its legend holds the yield letter alone
    // and leaves out the notes on stiffness and signs.
    if (Section_Code_Constants.i_Section_Kind == Kind_Steel_Pipe) {
        for (const char* line : {"", "Definition of Run Messages:", "", "   Y = part of pipe section has yielded."})
            Write_Line(Unit::Report, line);
        return;
    }
    for (const char* line : {"",
                             "",
                             "Definitions of Run Messages and Notes:",
                             "--------------------------------------",
                             "",
                             "  C = concrete in section has cracked in tension.",
                             "  Y = stress in reinforcing steel has reached yield stress.",
                             "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                             "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                             "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                             "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                             "      section depth.",
                             "",
                             "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                             "Position of neutral axis is measured from edge of compression side of pile.",
                             "Compressive stresses and strains are positive in sign.",
                             "Tensile stresses and strains are negative in sign."})
        Write_Line(Unit::Report, line);
}

void Write_MC_Table_Heading(int32_t mode) {
    if (!Full_Report(mode)) return;
    const int32_t t = Section_Curve_Data.i_ThrustRow;
    // The row index is checked before the thrust is read; a row outside the record still gets a
    // heading, with a thrust of 0.
    const double thrust = t >= 1 && t <= MaxSectionThrusts ? Section_Thrust_Data.SectionThrust(t) : 0.0;
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report,
               Line_For(Unit::Report).A("Axial Thrust Force = ").F(thrust, 10, 3).A(" ").A(Section_Unit_Labels.SecLblForce));
    Write_Empty_Lines(Unit::Report, 1);
    Write_MC_Column_Titles();
}

void Write_MC_Column_Titles() {
    const MC_Columns c = Choose_MC_Columns();
    Write_Title_Line(c, &Column_Texts::line1);
    Write_Title_Line(c, &Column_Texts::line2);
    // The two systems are tested separately, and the line of units is left out if neither test
    // holds.
    if (US_Units()) Write_Title_Line(c, &Column_Texts::us_unit);
    if (SI_Units()) Write_Title_Line(c, &Column_Texts::si_unit);
    for (int code : c.code) {
        if (code == 0) continue;
        if (code == Run_Message_Column) {
            Unit_Stream(Unit::Report).Put("---");
            continue;
        }
        // The dashes fill the whole cell width, not just the 10 characters of the title text, so
        // they span the field in which the numbers are written.
        Unit_Stream(Unit::Report).Put(std::string(static_cast<std::size_t>(c.width), '-'));
        Write_Blanks(c.gap);
    }
    Write_Blank_Line();
}

void Write_MC_Table_Rows(int32_t t) {
    if (t < 1 || t > MaxSectionThrusts) return;
    const auto& d = Section_Curve_Data;
    const MC_Columns c = Choose_MC_Columns();
    // The stored count is capped at the capacity of the record, so p cannot run past it; a count
    // of zero or less writes no rows.
    const int32_t n = std::min(d.NumRowPoints(t), MaxCurvePoints);
    for (int32_t p = 1; p <= n; ++p) {
        for (int code : c.code) {
            if (code == 0) continue;
            if (code == Run_Message_Column) {
                // Always three characters, in the order cracking, yield, tension, to match the
                // width of "Run", "Msg" and "---" above them. A message that is not set keeps its
                // place as a blank, so a letter's position also tells which message it is.
                Unit_Stream(Unit::Report).Put(
                    std::string{Message_Char(d.RunMsgCracking(p, t)), Message_Char(d.RunMsgYield(p, t)),
                                Message_Char(d.RunMsgTension(p, t))});
                continue;
            }
            Write_Real_Value(Row_Value(code, p, t), c.width);
            Write_Blanks(c.gap);
        }
        Write_Blank_Line();
    }
}

int32_t fn_MC_File_Index(int32_t s, int32_t t) {
    const int32_t run_rows =
        Is_True(Run_Options.ib_UseLRFD) ? LRFD_Data.Num_LRFD_Thrusts : Moment_Curvature_Tables.NumAxialThrusts;
    // Taking t into the maximum keeps t within the stride even when both counts are too small.
    // With 3 run rows and no larger section count, section 2 at row 1 gets entry (2 - 1) x 3 + 1 =
    // 4. The section's count comes from the work record, so that record has to belong to section s
    // at the time of the call.
    const int32_t stride = std::max({run_rows, Section_Thrust_Data.NumSectionThrusts, t});
    return (s - 1) * stride + t;
}

void Write_MC_Curve_File(int32_t s, int32_t t) {
    // Indices outside the tables are a fault of the caller and raise the internal error; the
    // runtime errors below are for problems the user can cure in the list file or on the disk.
    if (s < 1 || s > MaxSections || t < 1 || t > MaxAxialThrusts) {
        Raise_Internal_Error();
        return;
    }
    const auto& list = M_vs_EI_Report_List;
    const int32_t k = fn_MC_File_Index(s, t);
    // Bounds the lookup by both the stated count and the array's capacity. Only the upper end
    // needs the test, since s and t of at least 1 give k of at least 1.
    const int32_t names = std::min(list.Num_M_vs_EI_Report_Names, MaxMvsEIFileNames);
    const std::string name = k <= names ? Trim_Right(list.M_vs_EI_Report_Names(k)) : std::string();
    // An entry that is empty after trimming is treated like one beyond the end of the list.
    if (name.empty()) {
        Raise_Runtime_Error(
            Runtime_Error_MC_File,
            {"Problem:  The list file " + std::string(MC_List_File_Name) +
                 " holds no file name for the moment-curvature curve",
             "          of section " + std::to_string(s) + " at axial thrust no. " + std::to_string(t) + " (line " +
                 std::to_string(k) + "; the list holds " + std::to_string(names) + " lines).",
             "Solution: List one file name for every section and axial thrust, at most " +
                 std::to_string(MaxMvsEIFileNames) + " in all."});
        return;
    }
    Output_Unit file(Unit::Curve_File);
    if (!file.Open(name)) {
        // A text in Open_Problem means that the name was refused, and that reason is passed on;
        // without one the message falls back to a general failure to open the file.
        if (!file.Open_Problem().empty())
            Raise_Runtime_Error(Runtime_Error_MC_File, Output_Name_Refused(name, file.Open_Problem()));
        else
            Raise_Runtime_Error(Runtime_Error_MC_File,
                                {"Problem:  The moment-curvature file " + name + " cannot be opened for writing.",
                                 "Solution: Check its name in " + std::string(MC_List_File_Name) +
                                     " and that its folder can be written."});
        return;
    }
    const auto& mc = Moment_Curvature_Tables;
    // The host reads moments in in-lb from US runs.
    const double moment_scale = US_Units() ? Lb_Per_Kip : 1.0;
    // Keeps the loop inside the table when the stored count is negative or too large; a count of 0
    // gives a file without points.
    const int32_t n = std::clamp(mc.NumCurvPnts(s, t), 0, MaxMCPoints);
    for (int32_t p = 1; p <= n; ++p) {
        double m = mc.MomentCurve(s, t, p) * moment_scale;
        double phi = mc.CurvatureCurve(s, t, p);
        // If either value is not a number, both become 0, so the line still holds two readable
        // numbers and the number of lines still equals n.
        if (std::isnan(m) || std::isnan(phi)) m = phi = 0.0;
        // Moment first, then curvature, in two adjoining fields of 15 columns with no separator. A
        // negative value with a two-digit exponent, such as -1.23456789E+04, fills its field
        // completely.
        file.Write_Line(Out_Line().ES(m, 15, 8).ES(phi, 15, 8).Str());
    }
    file.Close();
}

}  // namespace torvi
