/*
 * Writes the chapters of the report that show the loading of the pile as it was read: p-y
 * modifiers, soil movements, loading type, distributed loads, pile-head loads and tip shear. Each
 * function reads the global input records and appends to the report, so the order of the calls is
 * the order of the chapters. The table loops take their limits from Rows, while the counts in the
 * text are printed as stored. The cycle count and the tip shear curve are also checked, after
 * their values are written, so that the report shows the values an input error speaks of.
 */
#include "report/echo/echo_loading.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/head_conditions.hpp"
#include "engine/model/input_line_marks.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/echo_options.hpp"

namespace torvi {

namespace {

// The upper end of the range, itself allowed; the lower end is Min_Cycles in the header. The error
// text spells out 2 and 5,000, so a change here needs a change there.
constexpr double Max_Cycles = 5000.0;
// Per-case distributed loads of fewer points are echoed by their count alone.
constexpr int Min_Tabled_Case_Load_Points = 3;

void Line(const std::string& text) { Write_Line(Unit::Report, text); }
void Line(const Out_Line& line) { Write_Line(Unit::Report, line); }
Out_Line Row() { return Line_For(Unit::Report); }

// The rows a record can hold of a count as stored.
int Rows(int32_t n, int capacity) { return std::clamp(n, 0, capacity); }

// The load cases that have a profile of their own.
int Case_Profiles() { return Rows(Pile_Head_Loading.NumLoadCases, MaxLoadCases); }

// SI movements are given in millimetres and kept in metres: the table shows
// them in millimetres, as given, so that one typed in metres (0.1 for 100 mm)
// shows as the 0.1 mm it is taken for.
void Write_Soil_Movement_Table(int k) {
    const auto& s = Soil_Movement_Data;
    const bool si = SI_Units();
    // The factor and the unit in the heading depend on the same test and must change together. In
    // SI a stored 0.025 m is printed as 25 under mm; otherwise the value is printed unchanged
    // under the length label.
    const double shown_per_unit = si ? Mm_Per_M : 1.0;
    Line("Point       Depth X     Soil Movement");
    Line(Row().A(" No.").T(16).A(Unit_Labels.Lbl_Depth).T(31).A(si ? std::string("mm ") : Unit_Labels.Lbl_Length));
    Line("-----     ----------    -------------");
    const int n = Rows(s.Num_Soil_Movement_Points(k), MaxSoilMovementPoints);
    // One output statement repeats the row: no rows leave an empty line.
    if (n == 0) Line("");
    for (int i = 1; i <= n; ++i)
        Line(Row().I(i, 3).X(2).F(s.X_Soil_Movement(i, k), 15, 5).F(s.Soil_Movement(i, k) * shown_per_unit, 15, 5));
}

void Write_Distributed_Load_Table(int k) {
    // k is 0 for the profile that serves all load cases, otherwise the number of the load case.
    // Depths and loads are printed in their stored units, without the scaling that soil movements
    // get.
    const auto& d = Distributed_Load_Profiles;
    Line("Point           Depth X            Dist. Load");
    Line(Row()
             .A(" No.")
             .T(20)
             .A(Trim_Right(Unit_Labels.Lbl_Length))
             .T(38)
             .A(Trim_Right(Unit_Labels.Lbl_Line_Load)));
    Line("-----          ----------          ----------");
    const int n = Rows(d.NumDistLoadPoints(k), MaxDistLoadPoints);
    if (n == 0) Line("");
    for (int i = 1; i <= n; ++i) Line(Row().I(i, 3).F(d.XDistLoad(i, k), 20, 3).F(d.DistLoad(i, k), 20, 3));
}

// Input error 28: a count outside 2 to 5000, or one that is no finite number.
void Check_Cycle_Range() {
    const double c = Analysis_Option_Values.NumberOfCycles;
    // Both ends pass. The stored real number is tested, not the whole number shown: 5000.5 fails
    // although Format_Cycles prints it as 5000, and 1.5 fails although it prints as 1.
    if (std::isfinite(c) && c >= Min_Cycles && c <= Max_Cycles) return;
    // The text is built once for the report and once for the message file, since the decimal sign
    // is taken from the unit it is written to.
    auto details = [&](Unit u) {
        std::vector<std::string> lines{
            "Problem:  Cyclic loading type was specified and the number of cycles of loading",
            "are outside the valid range of 2 to 5,000.",
            "",
            "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
            "or specify static loading.",
            Out_Line(Decimal_Of(u)).A("Number of cycles of loading = ").A(Format_Cycles(c, 0)).Str()};
        // An empty text means that the input line of the count is not known; the sentence is then
        // left out instead of leaving a gap.
        if (const std::string where = Cycles_Line_Text(); !where.empty()) lines.push_back(where);
        lines.insert(lines.end(), {"", ""});
        return lines;
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = Input_Error_Cycles,
                 .details = details(Unit::Report),
                 .message_details = details(Unit::Messages)});
}

// The symbol and the unit of a head value in the echo of the loading.
struct Echo_Head_Value {
    // One letter followed by " = ", four characters together; the table columns below count on
    // that length.
    std::string symbol;
    // Without blanks around it; the caller adds the leading blank and fits the text to its column.
    std::string unit;
};

Echo_Head_Value Echo_Of(Head_Value v) {
    const auto& l = Unit_Labels;
    const std::string length = Trim_Right(l.Lbl_Length);
    const std::string force = Trim_Right(l.Lbl_Force);
    // Compound units are put together from the trimmed labels: with the labels in, - and lbs a
    // moment reads in-lbs, and a slope reads in/in if the slash label is /.
    const std::string moment = length + Trim_Right(l.Lbl_Dash) + force;
    const std::string slope = length + Trim_Right(l.Lbl_Slash) + length;
    const std::string symbol = std::string(1, Head_Value_Symbol(v)) + " = ";
    switch (v) {
        case Head_Value::Shear: return {symbol, force};
        case Head_Value::Deflection: return {symbol, length};
        case Head_Value::Slope: return {symbol, slope};
        // A new kind of head value would also land here and be shown with the unit of a moment.
        default: return {symbol, moment};  // a moment, and a rotational stiffness per radian
    }
}

}  // namespace

void Write_PY_Modifiers_Echo() {
    const auto& m = PY_Multiplier_Table;
    Write_Title("p-y Modification Factors for Group Action");
    Line(Row()
             .A("Distribution of p-y modifiers with depth defined using ")
             .I(m.Num_PY_Multipliers, 0)
             .A(" points"));
    Line("");
    Line("Point      Depth X         p-mult         y-mult");
    Line(" No.          " + Trim_Right(Unit_Labels.Lbl_Depth));
    Line("-----     ----------     ----------     ----------");
    // The sentence above shows the count as stored; the rows stop at what the table can hold.
    const int n = Rows(m.Num_PY_Multipliers, MaxPYModifierPoints);
    if (n == 0) Line("");
    for (int i = 1; i <= n; ++i)
        Line(Row().I(i, 3).F(m.X_PY_Multiplier(i), 17, 3).F(m.PMult_Table(i), 15, 4).F(m.YMult_Table(i), 15, 4));
    Write_Empty_Lines(Unit::Report, 3);
}

void Write_Soil_Movement_Echo() {
    const auto& s = Soil_Movement_Data;
    if (Is_True(Run_Options.ib_UseSoilMovementOne)) {
        Write_Title("Lateral Soil Movements Applied to All Load Cases");
        Line(Row()
                 .A("Profile of soil movement with depth defined using ")
                 .I(s.Num_Soil_Movement_Points(0), 0)
                 .A(" points"));
        Line("");
        // Slot 0 holds the profile for all load cases; slots from 1 on belong to the load case of
        // the same number.
        Write_Soil_Movement_Table(0);
        Write_Empty_Lines(Unit::Report, 3);
    }
    if (Is_True(Run_Options.ib_UseSoilMovementAll)) {
        Write_Title("Lateral Soil Movements Applied to Individual Load Cases");
        for (int k = 1; k <= Case_Profiles(); ++k) {
            Line(Row()
                     .A("Profile of soil movement with depth for load case ")
                     .I(k, 0)
                     .A(" defined using ")
                     .I(s.Num_Soil_Movement_Points(k), 0)
                     .A(" points"));
            Line("");
            Write_Soil_Movement_Table(k);
            // One empty line after each case and one after the loop, so the chapter ends with two
            // when there is at least one case.
            Line("");
        }
        Line("");
    }
}

void Write_Loading_Type_Echo() {
    // The flag is tested for true and then for exactly 0, so a value that is neither writes no
    // chapter at all.
    if (Is_True(Run_Options.ib_LoadingCyclic)) {
        Write_Title("Cyclic Loading Type");
        Line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
        Line("");
        // A width of 0 prints the count without blanks in front of it.
        Line("Number of cycles of loading = " + Format_Cycles(Analysis_Option_Values.NumberOfCycles, 0));
        Line("");
        // Comes after the count and its empty line, so that the error text follows the value it is
        // about.
        Check_Cycle_Range();
    } else if (Run_Options.ib_LoadingCyclic == 0) {
        Write_Title("Static Loading Type");
        Line("Static loading criteria were used when computing p-y curves for all analyses.");
        Write_Empty_Lines(Unit::Report, 2);
    }
}

void Write_Distributed_Load_Echo_One() {
    Write_Title("Distributed Lateral Loading Used For All Load Cases");
    Line(Row()
             .A("Distributed lateral load intensity defined using ")
             .I(Distributed_Load_Profiles.NumDistLoadPoints(0), 0)
             .A(" points"));
    Line("");
    Write_Distributed_Load_Table(0);
    Write_Empty_Lines(Unit::Report, 3);
}

void Write_Distributed_Load_Echo_All() {
    Write_Title("Distributed Lateral Loading for Individual Load Cases");
    for (int k = 1; k <= Case_Profiles(); ++k) {
        // Kept as stored, both for the sentence and for the test below; the table limits it for
        // itself.
        const int32_t n = Distributed_Load_Profiles.NumDistLoadPoints(k);
        Line(Row()
                 .A("Distributed lateral load intensity for Load Case ")
                 .I(k, 0)
                 .A(" defined using ")
                 .I(n, 0)
                 .A(" points"));
        Line("");
        // With 2 points a case gets its sentence and one empty line; with 3 it gets the table and
        // two more empty lines.
        if (n >= Min_Tabled_Case_Load_Points) {
            Write_Distributed_Load_Table(k);
            Write_Empty_Lines(Unit::Report, 2);
        }
    }
    Write_Empty_Lines(Unit::Report, 2);
}

void Write_Pile_Head_Loading_Echo() {
    const auto& h = Pile_Head_Loading;
    const bool wide = !Is_True(Run_Options.ib_PrintNarrowReport);
    const int32_t units = Run_Options.IUNITS;
    Write_Title("Pile-head Loading and Pile-head Fixity Conditions");
    Line(Row().A("Number of loads specified = ").I(h.NumLoadCases, 0));
    Line("");
    if (wide) {
        // The wide form adds a fifth column to the narrow one, whose rule ends at column 80: 5 + 3
        // + 4 + 3 + 20 + 3 + 23 + 3 + 16.
        Line("Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
        if (units == Units_US)
            Line(" No.    Type             1                       2                 Force, lbs      vs. Pile Length");
        if (units == Units_SI)
            Line(" No.    Type             1                       2                 Force, kN       vs. Pile Length");
        Line("-----   ----   --------------------   -----------------------   ----------------   ---------------");
    } else {
        Line("Load    Load         Condition               Condition            Axial Thrust  ");
        if (units == Units_US)
            Line(" No.    Type             1                       2                 Force, lbs   ");
        if (units == Units_SI)
            Line(" No.    Type             1                       2                 Force, kN    ");
        Line("-----   ----   --------------------   -----------------------   ----------------");
    }
    const int n = Rows(h.NumLoadCases, MaxLoadCases);
    for (int k = 1; k <= n; ++k) {
        const int32_t t = h.i_LoadType(k);
        // A type that is no pile-head condition has no symbols or units to show, so its row is
        // left out. The other rows keep their numbers: if case 2 is skipped, the table shows 1 and
        // 3.
        if (!Is_Pile_Head_Condition(t)) continue;
        const Head_Condition_Values values = Head_Values_Of_Condition(t);
        const Echo_Head_Value v1 = Echo_Of(values.first), v2 = Echo_Of(values.second);
        Out_Line row = Row();
        // 4 + 5 + 1 + 5 columns put the first symbol in column 16, under the rule of the first
        // condition. Symbol, value and unit then take 4 + 12 + 7 columns, which puts the second
        // symbol in column 39.
        row.I(k, 4).X(5).I(t, 1).X(5).A(v1.symbol);
        row.A(Format_Real_Value(h.PileHeadLoad1(k), 12, Decimal_Of(Unit::Report)))
            .A(Fit_Text(" " + v1.unit, 7))
            .A(v2.symbol);
        // 4 + 12 + 10 columns from column 39 lead to column 65, where the axial thrust begins. A
        // change to one of these widths shifts everything to its right away from the headings.
        row.A(Format_Real_Value(h.PileHeadLoad2(k), 12, Decimal_Of(Unit::Report))).A(Fit_Text(" " + v2.unit, 10));
        row.A(Format_Real_Value(h.AxialLoad(k), 15, Decimal_Of(Unit::Report)));
        // Top deflection against pile length needs a given shear, so the other types show N.A.
        // whatever their flag says.
        if (wide) row.X(9).A(!Head_Shear_Given(t) ? " N.A." : Is_True(h.b_TopYvsLength(k)) ? " Yes" : " No");
        Line(row);
    }
    Line("");
    Line("V = shear force applied normal to pile axis");
    Line("M = bending moment applied to pile head");
    Line("y = lateral deflection normal to pile axis");
    Line("S = pile slope relative to original pile batter angle");
    Line("R = rotational stiffness applied to pile head");
    Line("Values of top y vs. pile lengths can be computed only for load types with");
    Line("specified shear loading (Load Types 1, 2, and 3).");
    Line("Thrust force is assumed to be acting axially for all pile batter angles.");
    Write_Empty_Lines(Unit::Report, 2);
}

std::string Tip_Shear_Line_Note(int i) {
    const int line = Line_Marks().tip_shear[static_cast<std::size_t>(std::clamp(i, 0, MaxTipShearPoints))];
    return line > 0 ? " (line " + std::to_string(line) + " in the section TIP SHEAR)" : std::string();
}

void Write_Tip_Shear_Echo() {
    const auto& t = Tip_Shear_Data;
    Write_Title("Shear Resistance Curve at Pile Tip");
    Line("Point     Displacement     Tip Shear Force");
    Line(Row().A(" No.").T(16).A(Trim_Right(Unit_Labels.Lbl_Length)).T(36).A(Trim_Right(Unit_Labels.Lbl_Force)));
    Line("-----     ------------     ---------------");
    const int n = Rows(t.Num_Tip_Shear_Points, MaxTipShearPoints);
    if (n == 0) Line("");
    // The force field reaches left into the gap, so that every force within
    // its range prints as a number, in the column of the smaller ones.
    for (int i = 1; i <= n; ++i)
        Line(Row().I(i, 4).X(5).F(t.Tip_Shear_Displacement(i), 10, 3).X(4).F(t.Tip_Shear_Force(i), 16, 3));
    // Only the first violation counts; the forces are not examined.
    int bad = 0;
    // The first displacement must be exactly 0; when it is not, point 1 is reported and the order
    // of the rest is not looked at.
    if (t.Tip_Shear_Displacement(1) != 0.0) {
        bad = 1;
    } else {
        // Equal neighbours count as a violation, and the later point is the one reported: 0, 0.1,
        // 0.1, 0.3 gives point 3. The loop ends at the first hit.
        for (int i = 2; i <= n && bad == 0; ++i)
            if (t.Tip_Shear_Displacement(i - 1) >= t.Tip_Shear_Displacement(i)) bad = i;
    }
    if (bad != 0) {
        Raise_Error({.kind = Error_Kind::Input,
                     .n = 50,
                     .details = {"Problem:   The input data for shear resistance at the pile tip appears to be in ",
                                 "           error at point " + Format_I(bad, 0) + Tip_Shear_Line_Note(bad) + ".", "",
                                 "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
                                 "           increase in deflection and magnitude."},
                     .blank_lines_before = 0});
        // The error text closes the chapter, so the three empty lines are written only after a
        // curve that passes.
        return;
    }
    Write_Empty_Lines(Unit::Report, 3);
}

}  // namespace torvi
