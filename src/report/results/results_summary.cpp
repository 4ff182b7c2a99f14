/*
 * Prints the summary that follows the last load case: a table with one row per case, one plot
 * record per case, the largest pile-head deflection and rotation and, in an LRFD run, the LRFD
 * chapter. The conventional table is driven by a layout of column codes that headers and rows both
 * walk, whereas the LRFD table has fixed header text to which the row widths are matched by hand.
 * The loop over the cases stores the load type in the shared solution state before each row, and
 * the conventional row reads it back from there. The columns of the LRFD chapter are likewise
 * passed on through a shared setting, filled before each table.
 */
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/head_conditions.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/output/report_primitives.hpp"
#include "report/results/results_report.hpp"

namespace torvi {

namespace {

Output_Unit& Report() { return Unit_Stream(Unit::Report); }

// A number inside a sentence: written into its fixed field, then the blanks removed.
std::string Inline_F(double x, int w, int d) {
    const std::string s = Format_F(x, w, d, Decimal_Of(Unit::Report));
    // For an all-blank field the search finds nothing, and substr would throw on that position, so
    // the empty string is returned instead. A value of 0.5 in a field of 15 with 10 decimals comes
    // out as "0.5000000000".
    const auto b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : Trim_Right(s.substr(b));
}

// ---------------------------------------------------------------------------
// Conventional table: column codes, header cells and row values.

constexpr int Summary_Columns = 10;

// Header rows: line 1, line 2, the US unit line, the SI unit line, the dashes.
// How a code's cells are placed: as they stand, centred in 10 columns, or
// centred in the table's field width W (dashes W long).
enum class Cell_Form { Fixed, Centred10, CentredW };
// One entry per column code. The texts of the Fixed form carry the column width themselves, while
// the other forms get theirs when the cell is written.
struct Summary_Column {
    Cell_Form form;
    // The dashes are null where their length depends on the form; Write_Header_Cell has to branch
    // on that row before it uses the pointer.
    const char* rows[5];
};
// The table is built once and lives for the whole run, so the returned reference stays valid.
const Summary_Column& Column_Of(int32_t code) {
    static const Summary_Column columns[12] = {
        {Cell_Form::Fixed, {"", "", "", "", ""}},  // 0: no column
        {Cell_Form::Fixed, {"Load", "Case", " No.", " No.", "----"}},
        {Cell_Form::Fixed, {"Load ", "Type ", " 1   ", " 1   ", "-----"}},
        {Cell_Form::CentredW, {"          ", " Pile-head", "  Load 1  ", "  Load 1  ", nullptr}},
        {Cell_Form::Centred10, {"   Load   ", "   Type   ", "    2     ", "    2     ", nullptr}},
        {Cell_Form::CentredW, {"          ", " Pile-head", "  Load 2  ", "  Load 2  ", nullptr}},
        {Cell_Form::CentredW, {"   Axial  ", "  Loading ", "    lbs   ", "    kN    ", nullptr}},
        {Cell_Form::CentredW, {" Pile-head", "Deflection", "  inches  ", "  meters  ", nullptr}},
        {Cell_Form::CentredW, {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   ", nullptr}},
        {Cell_Form::CentredW, {" Max Shear", "  in Pile ", "    lbs   ", "    kN    ", nullptr}},
        {Cell_Form::CentredW, {" Pile-head", " Rotation ", "  radians ", "  radians ", nullptr}},
        {Cell_Form::Fixed, {"    ", "Load", "Type", "Type", "----"}},
    };
    // A code outside 0..11 falls back to entry 0, whose texts are empty, instead of reading past
    // the table.
    return columns[code >= 0 && code <= 11 ? code : 0];
}

struct Summary_Layout {
    // A 0 marks an unused position: headers and rows skip both its cell and the gap before it.
    int32_t codes[Summary_Columns];
    int32_t width;
    int32_t gap;
};
// The order on paper is not the order of the codes: after the deflection (7) come rotation (10),
// shear (9) and moment (8). The line is 4 + 5 + 8 * 10 columns plus nine gaps of 1, which makes
// 98.
constexpr Summary_Layout Full_Summary = {{1, 2, 3, 4, 5, 6, 7, 10, 9, 8}, 10, 1};
// Drops the head loads and the axial load and shows the load type as a number, code 11. Two
// columns of 4, four of 12 and five gaps of 3 make 71.
constexpr Summary_Layout Narrow_Summary = {{1, 11, 7, 10, 9, 8, 0, 0, 0, 0}, 12, 3};

void Write_Header_Cell(int32_t code, int row, int32_t W) {
    const Summary_Column& c = Column_Of(code);
    // Row 4 is the dashes. Returning here also keeps its null pointers away from the text calls
    // below.
    if (row == 4 && c.form != Cell_Form::Fixed) {
        Report().Put(std::string(static_cast<std::size_t>(c.form == Cell_Form::Centred10 ? 10 : W), '-'));
        return;
    }
    switch (c.form) {
        case Cell_Form::Fixed: Report().Put(c.rows[row]); break;
        case Cell_Form::Centred10: Write_Centred_Text10(c.rows[row], 10); break;
        case Cell_Form::CentredW: Write_Centred_Text10(c.rows[row], W); break;
    }
}

void Write_Header_Line(const Summary_Layout& L, int row) {
    for (int j = 0; j < Summary_Columns; ++j) {
        if (L.codes[j] == 0) continue;
        // The gap depends on the position and not on the code, and Write_Summary_Row does the
        // same; if the two differed, the values would drift from their headings.
        if (j > 0) Write_Blanks(L.gap);
        Write_Header_Cell(L.codes[j], row, L.width);
    }
    Write_Blank_Line();
}

// The labels of the two head values of condition `type`, 10 characters
// each: the first flush left, the second centred (an odd space to the left).
std::string Load_Label(int which, int32_t type, int32_t units) {
    // The check comes before the lookup of the head values, so an unknown type never reaches it.
    if (!Is_Pile_Head_Condition(type)) return std::string(10, ' ');  // keeps the row aligned
    const Head_Condition_Values values = Head_Values_Of_Condition(type);
    const Head_Value v = which == 1 ? values.first : values.second;
    const bool us = units == Units_US;
    // Kept for the kinds that the switch does not list, such as a slope in radians, which reads
    // the same in both unit systems.
    const char* unit = "rad";
    switch (v) {
        case Head_Value::Shear: unit = us ? "lb" : "kN"; break;
        case Head_Value::Deflection: unit = us ? "in" : "m"; break;
        case Head_Value::Moment: unit = us ? "in-lb" : "kN-m"; break;
        case Head_Value::Rotational_Stiffness: unit = us ? "in-lb/r" : "kN-m/r"; break;
        default: break;
    }
    const std::string label = std::string(1, Head_Value_Symbol(v)) + ", " + unit;
    // Using 11 instead of 10 puts the odd blank on the left: a label of 7 characters gets 2 blanks
    // before it and 1 after. The longest, with "in-lb/r", is exactly 10 long and gets none. A
    // longer unit text would make the unsigned count of trailing blanks wrap around, so labels
    // must stay within 10.
    const std::size_t left = which == 1 ? 0 : (11 - label.size()) / 2;
    return std::string(left, ' ') + label + std::string(10 - left - label.size(), ' ');
}

void Write_Summary_Row(const Summary_Layout& L, int32_t k) {
    const auto& load = Solved_Cases();
    const auto& r = Load_Case_Summary;
    const int32_t units = Run_Options.IUNITS;
    const bool labelled = units == Units_US || units == Units_SI;
    // Read from the shared state, not from the case k, so the caller has to store the type of this
    // case first.
    const int32_t type = Pile_Solution_State.i_Current_Load_Type;
    for (int j = 0; j < Summary_Columns; ++j) {
        const int32_t code = L.codes[j];
        if (code == 0) continue;
        if (j > 0) Write_Blanks(L.gap);
        switch (code) {
            // Three digits and a blank fill the four columns of the dashes above; the load type
            // number of code 11 is written in the same way.
            case 1: Report().Put(Format_I(k, 3) + " "); break;
            case 2:
                // The first label starts flush left, so cutting it to the five columns of code 2
                // removes just its padding: symbol, comma, blank and "lb" are exactly five
                // characters.
                if (labelled) Report().Put(Load_Label(1, type, units).substr(0, 5));
                break;
            case 3: Write_Real_Value(load.PileHeadLoad1(k), L.width); break;
            case 4:
                if (labelled) Write_Text10(Load_Label(2, type, units));
                break;
            case 5: Write_Real_Value(load.PileHeadLoad2(k), L.width); break;
            case 6: Write_Real_Value(load.AxialLoad(k), L.width); break;
            case 7: Write_Real_Value(r.TopY(k), L.width); break;
            case 8: Write_Real_Value(r.MaxMoment(k), L.width); break;
            case 9: Write_Real_Value(r.MaxShear(k), L.width); break;
            case 10: Write_Real_Value(r.TopRotation(k), L.width); break;
            case 11: Report().Put(Format_I(type, 3) + " "); break;
            default: break;
        }
    }
    Write_Blank_Line();
}

// Explains the type numbers that the narrow table prints and the symbols that the full table
// prints. In a unit system that is neither US nor SI, only the title and one blank line appear.
void Write_Legend(int32_t units) {
    Write_Text_Line("Definitions of Pile-head Loading Conditions:");
    Write_Blank_Line();
    if (units == Units_US) {
        Write_Text_Line("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
        Write_Text_Line("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
        Write_Text_Line("Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
        Write_Text_Line("Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
        Write_Text_Line("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
    } else if (units == Units_SI) {
        Write_Text_Line("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
        Write_Text_Line("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
        Write_Text_Line("Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
        Write_Text_Line("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
        Write_Text_Line("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
    } else {
        return;
    }
    Write_Empty_Lines(Unit::Report, 2);
}

// ---------------------------------------------------------------------------
// LRFD summary table: fixed header lines, case number and value columns.

void Write_LRFD_Header(bool narrow, int32_t units) {
    // The header texts fix the column positions, so a change here needs the same change in
    // Write_LRFD_Row. In other units the narrow form still prints its dashes, while the full form
    // prints nothing.
    if (narrow) {
        if (units == Units_US || units == Units_SI) {
            Write_Text_Line("                         Maximum        Maximum                 ");
            Write_Text_Line("Load     Pile-head       Moment          Shear        Pile-Head ");
            Write_Text_Line("Case    Deflection       in Pile        in Pile       Rotation  ");
            Write_Text_Line(units == Units_US ? " No.      inches         in-lbs           lbs          radians  "
                                              : " No.      meters          kN-m            kN           radians  ");
        }
        Write_Text_Line("----   ------------   ------------   ------------   ------------");
        return;
    }
    if (units == Units_US) {
        Write_Text_Line("                                                                          Maximum        Maximum                    ");
        Write_Text_Line("Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
        Write_Text_Line("Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
        Write_Text_Line(" No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
    } else if (units == Units_SI) {
        Write_Text_Line("                                                                          Maximum        Maximum                    ");
        Write_Text_Line("Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
        Write_Text_Line("Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
        Write_Text_Line(" No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
    } else {
        return;
    }
    Write_Text_Line("----  --------------  --------------  --------------  --------------  --------------  --------------  --------------");
}

void Write_LRFD_Row(bool narrow, int32_t k) {
    const auto& r = Load_Case_Summary;
    const auto& lrfd = LRFD_Data;
    // Matches the dashes of the header. With the two blanks in front, a narrow column takes 2 + 13
    // = 15, the same as 3 blanks and 12 dashes; a full one takes 2 + 14 = 16, the same as 2 blanks
    // and 14 dashes.
    const int32_t W = narrow ? 13 : 14;
    const auto value = [W](double x) {
        Write_Blanks(2);
        Write_Real_Value(x, W);
    };
    Report().Put(Format_I(k, 3) + " ");
    // The narrow header has no columns for the three factored loads, so they must be left out here
    // as well.
    if (!narrow) {
        // Combinations beyond the LRFD records cannot occur; their loads print as 0.
        const bool has = k >= 1 && k <= MaxLRFDCombinations;
        value(has ? lrfd.LRFD_Factored_Shear(k) : 0.0);
        value(has ? lrfd.LRFD_Factored_Moment(k) : 0.0);
        value(has ? lrfd.LRFD_Factored_Axial(k) : 0.0);
    }
    value(r.TopY(k));
    value(r.MaxMoment(k));
    value(r.MaxShear(k));
    value(r.TopRotation(k));
    Write_Blank_Line();
}

// The codes fill positions from 1 on, and the list may be no longer than LRFD_Column_Slots; the
// longest one used here has 15 codes.
void Set_LRFD_Columns(std::initializer_list<int32_t> codes, int32_t W, int32_t gap) {
    auto& c = LRFD_Column_Setting;
    // The setting outlives a call, so without this fill a list of 11 codes would keep positions 12
    // to 15 of an earlier list of 15.
    c.i_LRFD_Column_Code.Fill(LRFD_No_Column);
    int j = 1;
    for (int32_t code : codes) c.i_LRFD_Column_Code(j++) = code;
    c.LRFD_Column_Width = W;
    c.LRFD_Column_Gap = gap;
}

void Write_LRFD_Chapter() {
    Write_Title("LRFD Performance by Load Case Combination");
    // The flag of section 1 alone decides whether the tables of this chapter get the columns 12 to
    // 15.
    const bool shear = Is_True(Pile_Section_Data(1).b_Shear_Capacity_Given);
    if (!Is_True(Run_Options.ib_PrintNarrowReport)) {
        if (shear)
            Set_LRFD_Columns({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 12, 1);
        else
            Set_LRFD_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12, 1);
        Write_LRFD_Performance();
        Write_LRFD_Critical_Cases();
        return;
    }
    // The narrow report has no room for 15 columns, so the table is split in two: this one first,
    // and a second one when a shear capacity is given.
    Set_LRFD_Columns({1, 2, 3, 4, 5, 7}, 12, 4);
    Write_LRFD_Performance();
    Write_Blank_Line();
    if (shear) {
        // A reference into the shared setting, so the changes reach the next table; a copy would
        // leave it as it was. Positions 1 and 2, the width and the gap are kept, which makes the
        // second table 1, 2, 12, 13, 8, 15.
        auto& codes = LRFD_Column_Setting.i_LRFD_Column_Code;
        codes(3) = 12;
        codes(4) = 13;
        codes(5) = 8;
        codes(6) = 15;
        Write_LRFD_Performance();
    }
    Write_LRFD_Critical_Cases();
}

}  // namespace

void Write_Results_Summary() {
    const auto& load = Solved_Cases();
    const auto& r = Load_Case_Summary;
    const int32_t units = Run_Options.IUNITS;
    const bool lrfd = Is_True(Run_Options.ib_UseLRFD);
    const bool narrow = Is_True(Run_Options.ib_PrintNarrowReport);
    // Compared by magnitude but stored with its sign: after 0.9 a deflection of -1.2 takes over
    // and is printed as -1.2. Without load cases the 0 stays.
    double MaxTopY = 0.0;
    double MaxTopRotation = 0.0;

    Write_Title(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                     : "Summary of Pile-head Responses for Conventional Analyses");
    const Summary_Layout& L = narrow ? Narrow_Summary : Full_Summary;
    if (lrfd) {
        Write_LRFD_Header(narrow, units);
    } else {
        Write_Legend(units);
        Write_Header_Line(L, 0);
        Write_Header_Line(L, 1);
        // At most one units line is printed; in other units the dashes follow directly on the
        // second heading line.
        if (units == Units_US) Write_Header_Line(L, 2);
        if (units == Units_SI) Write_Header_Line(L, 3);
        Write_Header_Line(L, 4);
    }

    // Every case has a summary slot; a count beyond them is never read past.
    const int32_t cases = load.NumLoadCases < MaxCaseSlots ? load.NumLoadCases : MaxCaseSlots;
    for (int32_t k = 1; k <= cases; ++k) {
        // Must precede the row, because Write_Summary_Row takes the type from here. LRFD
        // combinations are treated as shear and moment at the head without reading the stored
        // type. After the loop the state keeps the type of the last case.
        Pile_Solution_State.i_Current_Load_Type = lrfd ? Head_Shear_Moment : load.i_LoadType(k);
        if (lrfd)
            Write_LRFD_Row(narrow, k);
        else
            Write_Summary_Row(L, k);
        // Strictly larger: of equal magnitudes the first case stays, and a
        // not-a-number never compares larger.
        if (std::fabs(r.TopY(k)) > std::fabs(MaxTopY)) MaxTopY = r.TopY(k);
        // Tracked apart from the deflection, so the two maxima may come from different cases.
        if (std::fabs(r.TopRotation(k)) > std::fabs(MaxTopRotation)) MaxTopRotation = r.TopRotation(k);
    }

    const std::string label = units == Units_US
                                  ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                                  : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
    // A loop of its own keeps the plot records behind the finished table. Each holds five values
    // of 15 columns, 75 in total, in the same order for LRFD and conventional runs.
    for (int32_t k = 1; k <= cases; ++k)
        Write_Plot_Record(Out_Line()
                              .ES(r.TopV(k), 15, 7)
                              .ES(r.TopY(k), 15, 7)
                              .ES(r.MaxMoment(k), 15, 7)
                              .ES(r.MaxShear(k), 15, 7)
                              .ES(r.TopRotation(k), 15, 7),
                          label);

    // The deflection needs a length unit in its sentence, so it is left out when the unit system
    // is neither of the two; the rotation below is printed regardless.
    if (units == Units_US || units == Units_SI) {
        Write_Empty_Lines(Unit::Report, 2);
        Write_Text_Line("Maximum pile-head deflection = " + Inline_F(MaxTopY, 15, 10) +
                        (units == Units_US ? " inches" : " meters"));
    }
    // The same signed rotation in both units: 0.01 radians reads as 0.572958 deg.
    Write_Text_Line("Maximum pile-head rotation   = " + Inline_F(MaxTopRotation, 15, 10) +
                    " radians = " + Inline_F(MaxTopRotation * Deg_Per_Rad, 15, 6) + " deg. ");

    // Comes last, as it opens a chapter with its own title and tables.
    if (lrfd) Write_LRFD_Chapter();
}

}  // namespace torvi
