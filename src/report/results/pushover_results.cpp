/*
 * Prints the push-over chapter of the report and writes the matching plot records. The entry point
 * first prints the settings, then fills the shared column layout and writes headings, dashes and
 * step rows from it, so the layout has to be set before any of them. Each row is followed at once
 * by its plot record. The steps printed are collected in a list on the way, and the notes under
 * the table (first hinge, head held back, steps solved alone) are drawn from that list, so they
 * cannot name a step that the table lacks.
 */
#include "report/results/pushover_results.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/report_primitives.hpp"
#include "report/results/series_stop.hpp"

namespace torvi {

namespace {

// The heading texts below are ten characters long, the same as this width, so a heading and its
// values share their edges.
constexpr int32_t Value_Width = 10;
constexpr int32_t Step_Width = 8;  // the step number in 5 columns and three blanks
constexpr int Control_Value_Column = 56;

// Heading rows 1 and 2, the US and the SI units row, by column code 1..8.
struct Pushover_Column {
    // Indexed from 0: the two heading lines at 0 and 1, US units at 2 and SI units at 3, which are
    // the numbers passed to Write_Heading_Row.
    const char* rows[4];
};
// Code c stands at index c - 1, because 0 is kept for "no column". The same codes are the cases of
// the switch in Write_Step_Row, so a column moved here must move there too.
constexpr Pushover_Column Columns[Pushover_Table_Positions] = {
    {{"Pushover  ", "  Point   ", " Number   ", " Number   "}},
    {{" Pile-head", "  Fixity  ", " Condition", " Condition"}},
    {{" Pile-head", "Deflection", "  inches  ", "  meters  "}},
    {{" Pile-head", "   Shear  ", "    lbs   ", "    kN    "}},
    {{"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"}},
    {{" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "}},
    {{" Depth to ", "Max Moment", "   feet   ", "  meters  "}},
    {{" Depth to ", " Max Shear", "   feet   ", "  meters  "}},
};

Output_Unit& Report() { return Unit_Stream(Unit::Report); }

// The narrow report drops the two depth columns by giving positions 7 and 8 the code 0. The full
// table is then 8 + 7 * (1 + 10) = 85 columns wide and the narrow one 8 + 5 * (4 + 10) = 78, which
// leaves room for the wider gap.
void Set_Layout() {
    auto& t = Pushover_Table_Layout;
    const bool narrow = Is_True(Run_Options.ib_PrintNarrowReport);
    for (int j = 1; j <= Pushover_Table_Positions; ++j) t.PushoverTableColumns(j) = narrow && j > 6 ? 0 : j;
    t.PushoverTableWidth = Value_Width;
    t.PushoverTableGap = narrow ? 4 : 1;
}

// One heading row (0, 1) or the units row (2 US, 3 SI).
void Write_Heading_Row(int row) {
    const auto& t = Pushover_Table_Layout;
    for (int j = 1; j <= Pushover_Table_Positions; ++j) {
        const int32_t c = t.PushoverTableColumns(j);
        // The skip comes before the gap, so a dropped column leaves no blanks behind.
        if (c < 1 || c > Pushover_Table_Positions) continue;
        if (j > 1) Write_Blanks(t.PushoverTableGap);
        const std::string text = Columns[c - 1].rows[row];
        // The step column is narrower than its ten-character texts; cutting them to Step_Width
        // removes two trailing blanks, as in "Pushover  " to "Pushover".
        if (c == 1)
            Report().Put(text.substr(0, Step_Width));
        else
            Write_Centred_Text10(text, t.PushoverTableWidth);
    }
    Write_Blank_Line();
}

// Applies the same skip and gap rules as Write_Heading_Row, so that the dashes stand under their
// headings: eight for the step number and the value width for the others.
void Write_Dashes_Row() {
    const auto& t = Pushover_Table_Layout;
    for (int j = 1; j <= Pushover_Table_Positions; ++j) {
        const int32_t c = t.PushoverTableColumns(j);
        if (c < 1 || c > Pushover_Table_Positions) continue;
        if (j > 1) Write_Blanks(t.PushoverTableGap);
        Report().Put(std::string(static_cast<std::size_t>(c == 1 ? Step_Width : t.PushoverTableWidth), '-'));
    }
    Write_Blank_Line();
}

void Write_Step_Plot_Record(int32_t s) {
    const auto& r = Pushover_Results;
    Out_Line values;
    // Two integers of 5 columns and six values of 15 make a record of 100 columns. The order of
    // the values below is fixed by position, so a value inserted in between shifts those after it.
    values.I(s, 5).I(Solved_Cases().i_LoadType(s), 5);
    for (double x : {r.PO_TopY(s), r.PO_TopV(s), r.PO_Mmax(s), r.PO_Vmax(s), r.PO_XMmax(s), r.PO_XVmax(s)})
        values.ES(x, 15, 7);
    Write_Plot_Record(values,
                      US_Units()
                          ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                          : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
}

// With always_fixed the head condition is printed as fixed without looking at the stored load
// type; otherwise the load type of slot s decides.
void Write_Step_Row(int32_t s, bool always_fixed) {
    const auto& t = Pushover_Table_Layout;
    const auto& r = Pushover_Results;
    // Turns stored depths into the unit of the heading: in US units a depth of 30 prints as 2.5
    // feet, while in SI units the divisor 1 leaves it alone.
    const double depth_per_unit = US_Units() ? In_Per_Ft : 1.0;
    for (int j = 1; j <= Pushover_Table_Positions; ++j) {
        const int32_t c = t.PushoverTableColumns(j);
        if (c < 1 || c > Pushover_Table_Positions) continue;
        if (j > 1) Write_Blanks(t.PushoverTableGap);
        switch (c) {
            case 1: Report().Put(Format_I(s, 5) + "   "); break;
            case 2: {
                const int32_t type = always_fixed ? Pushover_Fixed_Head_Step : Solved_Cases().i_LoadType(s);
                // Both texts are ten characters long, hence the leading blank of the shorter one;
                // the columns to the right depend on that.
                if (type == Pushover_Free_Head_Step) Report().Put(" Free-head");
                if (type == Pushover_Fixed_Head_Step) Report().Put("Fixed-head");
                break;
            }
            case 3: Write_Real_Value(r.PO_TopY(s), t.PushoverTableWidth); break;
            case 4: Write_Real_Value(r.PO_TopV(s), t.PushoverTableWidth); break;
            // The columns stand a gap apart, so the moment may fill its field.
            case 5: Write_Figures_Value(r.PO_Mmax(s), t.PushoverTableWidth, 0); break;
            case 6: Write_Real_Value(r.PO_Vmax(s), t.PushoverTableWidth); break;
            case 7: Write_Real_Value(r.PO_XMmax(s) / depth_per_unit, t.PushoverTableWidth); break;
            case 8: Write_Real_Value(r.PO_XVmax(s) / depth_per_unit, t.PushoverTableWidth); break;
            default: break;
        }
    }
    Write_Blank_Line();
    // Written here and not in a loop of its own, so the plot records follow the table in number
    // and order.
    Write_Step_Plot_Record(s);
}

// Limits the folded list of step numbers below; the table rows do not consult it.
constexpr std::size_t Line_Width = 80;

// A step of the table and whether its head is fixed.
struct Written_Step {
    // The slot in Pushover_Results, counted through both head conditions: after 12 free-head steps
    // the first fixed-head step is 13.
    int32_t step;
    bool fixed;
};

// The steps solved by themselves among the steps written: each is an
// equilibrium at its head deflection, but not the pile of the step before
// pushed on, so the curve may jump there; a reader of the table alone would
// take it for a step of the path.
void Write_Steps_Solved_Alone(const std::vector<Written_Step>& steps) {
    std::vector<int32_t> alone;
    for (const auto& [s, fixed] : steps)
        if (Pushover_Results.PO_Alone(s) != 0) alone.push_back(s);
    // Without such a step the whole note is left out, its leading blank line included.
    if (alone.empty()) return;
    Write_Blank_Line();
    if (alone.size() == 1) {
        Write_Text_Line("Step " + std::to_string(alone[0]) + " was solved by itself, not pushed on from the step before it.");
    } else {
        Write_Text_Line("Steps solved by themselves, not pushed on from the steps before them:");
        // The numbers, as many lines of the report's width as they take.
        std::string line;
        for (std::size_t k = 0; k < alone.size(); ++k) {
            // The separator belongs to the number before it: steps 4, 7 and 9 give the items "4,",
            // "7 and" and "9.". Adding 2 to k, rather than subtracting from the unsigned size,
            // keeps the comparison free of wrap-around.
            const std::string item = std::to_string(alone[k]) + (k + 2 < alone.size()    ? ","
                                                                 : k + 2 == alone.size() ? " and"
                                                                                         : ".");
            // The 1 counts the joining blank: a line of 76 characters still takes an item of
            // three, which makes 80, but not one of four. An empty line takes its item whatever
            // the length, so no blank line is printed ahead of it.
            if (!line.empty() && line.size() + 1 + item.size() > Line_Width) {
                Write_Text_Line(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + item;
        }
        // A flush in the loop is followed by an append, so the last item is still waiting here.
        Write_Text_Line(line);
    }
    Write_Text_Line("The equilibria followed from the step before were lost on the way. Such a");
    Write_Text_Line("step is an equilibrium at its head deflection, but not on the path of the");
    Write_Text_Line("steps before it: the curve may jump there.");
}

// For each head condition, the line that SAID gives of its first step that
// MEETS asks for, then the lines of EXPLAINED once, as a block of their own;
// nothing where no step does.
template <class Meets, class Said>
void Write_First_Steps(const std::vector<Written_Step>& steps, Meets meets, Said said,
                       std::initializer_list<const char*> explained) {
    // Holds at most two lines, free head before fixed head. They are gathered first because the
    // blank line above them may be written only once a match is known.
    std::vector<std::string> lines;
    for (const bool fixed : {false, true}) {
        for (const auto& [s, fixed_step] : steps) {
            // Steps of the other head are passed over rather than ending the search, and the break
            // below stops at the first match of this head.
            if (fixed_step != fixed || !meets(s)) continue;
            lines.push_back(said(s, fixed ? "(fixed-head)" : "(free-head)"));
            break;
        }
    }
    if (lines.empty()) return;
    Write_Blank_Line();
    for (const std::string& line : lines) Write_Text_Line(line);
    for (const char* line : explained) Write_Text_Line(line);
}

// The first step of each head condition with a hinge, and its depth: the
// steps after it lie on the flat top of a section's curve.
void Write_First_Hinges(const std::vector<Written_Step>& steps) {
    const auto& r = Pushover_Results;
    // The hinge depth is converted like the depths in the table, so that the sentence and the
    // columns can be compared directly.
    const double depth_per_unit = US_Units() ? In_Per_Ft : 1.0;
    const std::string unit = US_Units() ? "ft" : "m";
    Write_First_Steps(
        steps, [&](int32_t s) { return r.PO_Hinged(s) != 0; },
        [&](int32_t s, const char* head) {
            return "The first hinge formed at step " + std::to_string(s) + " " + head + ", at a depth of " +
                   Format_F(r.PO_XHinge(s) / depth_per_unit, 0, 3, Decimal_Of(Unit::Report)) + " " + unit + ".";
        },
        {"A hinge is a node past the peak of its section's moment-curvature curve."});
}

// The first step of each head condition at which the head is held back: a
// user reads a head shear of the other sign than the deflection there.
void Write_Heads_Held_Back(const std::vector<Written_Step>& steps) {
    const auto& r = Pushover_Results;
    // The product is negative only when shear and deflection have opposite signs: -200 and 1.5
    // give -300 and count, while a zero in either does not.
    Write_First_Steps(
        steps, [&](int32_t s) { return r.PO_TopV(s) * r.PO_TopY(s) < 0.0; },
        [](int32_t s, const char* head) {
            return "The head is first held back at step " + std::to_string(s) + " " + head + ".";
        },
        {"A head held back has a shear that opposes its deflection: the axial thrust",
         "would bend the pile further than the head is pushed."});
}

// The tab puts the equals sign in the same column for each setting whatever the length of its
// label. The line for the number of steps is built by hand with the same tab and field width of
// 12, because its value is an integer.
void Write_Control_Value(const std::string& label, double x, const std::string& unit) {
    Write_Text_Line(Line_For(Unit::Report)
                        .A(label)
                        .T(Control_Value_Column)
                        .A("= ")
                        .A(Format_Real_Value(x, 12, Decimal_Of(Unit::Report)))
                        .A(" " + Trim_Right(unit))
                        .Str());
}

}  // namespace

void Write_Pushover_Results(int32_t stopped, const std::string& reason) {
    // Leaves before anything is written, so neither the report, the plot records nor the shared
    // layout change.
    if (!Is_True(Run_Options.ib_ComputePushover)) return;
    const auto& c = Pushover_Control;
    const auto& r = Pushover_Results;
    const auto& labels = Unit_Labels;
    const int32_t head = c.i_PushoverHead;
    const bool both = Pushover_Runs_Both_Heads(head);

    Write_Title("Results of Push-over Analysis");
    Write_Text_Line("Computation Methods Used for Push-over Analyses:");
    if (head == Pushover_Free_Head)
        Write_Text_Line(" - Computations use free-head conditions");
    else if (head == Pushover_Fixed_Head)
        Write_Text_Line(" - Computations use fixed-head conditions");
    else
        Write_Text_Line(" - Computations use both free-head and fixed-head conditions");
    // A spacing code outside these three gives a null pointer, and then both the line and the
    // blank line after it are left out.
    const char* spacing = c.i_PushoverSpacing == Pushover_Logarithmic
                              ? " - Computations use a logarithmic distribution of pile-head deflections"
                          : c.i_PushoverSpacing == Pushover_Arithmetic
                              ? " - Computations use an arithmetic distribution of pile-head deflections"
                          : c.i_PushoverSpacing == Pushover_User_Values
                              ? " - Computations use user-defined pile-head deflections"
                              : nullptr;
    if (spacing) {
        Write_Text_Line(spacing);
        Write_Blank_Line();
    }
    Write_Text_Line(Line_For(Unit::Report)
                        .A("Number of push-over steps")
                        .T(Control_Value_Column)
                        .A("= ")
                        .I(c.NumPushoverPoints, 12)
                        .Str());
    Write_Control_Value("Minimum pushover deflection", c.YPushoverMin, labels.Lbl_Length);
    Write_Control_Value("Maximum pushover deflection", c.YPushoverMax, labels.Lbl_Length);
    Write_Control_Value("Axial thrust force for pushover analysis", c.PushoverAxialLoad, labels.Lbl_Force);
    Write_Blank_Line();
    Write_Blank_Line();

    // Has to come before the headings, and is repeated at each call because the choice of the
    // narrow report may have changed since the last one.
    Set_Layout();
    Write_Heading_Row(0);
    Write_Heading_Row(1);
    // With neither unit system an empty line takes the place of the units row, so the header keeps
    // its height.
    if (US_Units())
        Write_Heading_Row(2);
    else if (SI_Units())
        Write_Heading_Row(3);
    else
        Write_Blank_Line();
    Write_Dashes_Row();

    // Stands ahead of the step records written by the rows, so the counts are known before the
    // steps are read.
    Write_Plot_Record(Out_Line().I(r.NumPushoverFree, 5).I(r.NumPushoverFixed, 5).I(head, 5),
                      "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, "
                      "pushover BC type");
    // A fixed-head run alone also starts at slot 1, so its own count ends the first block; for
    // other head codes the free-head count does.
    const int32_t first_block = head == Pushover_Fixed_Head ? r.NumPushoverFixed : r.NumPushoverFree;
    std::vector<Written_Step> written;
    for (int32_t s = 1; s <= first_block && s <= MaxCaseSlots; ++s) {
        Write_Step_Row(s, false);
        // Uses the same stored load type as the printed row, so that the notes group a step under
        // the head shown for it.
        written.push_back({s, Solved_Cases().i_LoadType(s) == Pushover_Fixed_Head_Step});
    }
    // The fixed-head steps lie directly after the free-head ones: with 10 free and 8 fixed they
    // are steps 11 to 18. They continue the same table under the same heading, and MaxCaseSlots
    // bounds the slots here as in the first loop.
    if (both)
        for (int32_t s = r.NumPushoverFree + 1; s <= r.NumPushoverFree + r.NumPushoverFixed && s <= MaxCaseSlots; ++s) {
            Write_Step_Row(s, true);
            written.push_back({s, true});
        }
    // The notes wait until both blocks are printed, since each of them searches the full list.
    Write_First_Hinges(written);
    Write_Heads_Held_Back(written);
    Write_Steps_Solved_Alone(written);
    // The default of 0 stands for an analysis that was not stopped, and then no note is added.
    if (stopped >= 1) {
        Write_Series_Stop_Note("The pushover analysis", "step", stopped, Pushover_Step_Count(), reason);
    }
}

}  // namespace torvi
