/*
 * Filters the requested p-y output depths in place to those between the ground surface and the
 * pile tip, then prints them as a table. The first depth outside that range raises an input error
 * and leaves the chapter before the table. The depth list, its count and the print switch are
 * shared state in PY_Output_Depth_Data, so code that reads them afterwards sees the filtered
 * result. The ground depth, the pile length and the unit labels must be set before the call.
 */
#include "report/echo/echo_py_depths.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/input_line_marks.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

void Line(const std::string& text) { Write_Line(Unit::Report, text); }
void Line(const Out_Line& line) { Write_Line(Unit::Report, line); }

// Where the depth of point k (as sorted) stands in the input data file.
std::string Depth_Line_Text(int k, double x) {
    // The clamp keeps the index inside the array of marks whatever k is. A mark below 1 means that
    // no line is known; the text is then empty and the callers leave the sentence out.
    const int line = Line_Marks().py_depth[static_cast<std::size_t>(std::clamp(k, 0, MaxPYOutputDepths))];
    if (line < 1) return {};
    return "The depth " + Shown_Number_Exact(x) + " " + Trim_Right(Unit_Labels.Lbl_Depth) + " is given on line " +
           std::to_string(line) + " of the section DEPTHS OF PRINTED P-Y CURVES.";
}

void Raise_Below_Tip(int k, double x) {
    const std::string depth_unit = Trim_Right(Unit_Labels.Lbl_Depth);
    // Built once per output unit because the depth is printed with that unit's own decimal sign.
    auto details = [&](Unit u) {
        return std::vector<std::string>{
            "",
            "Problem:  Printing of a p-y curve was specified below the pile tip.",
            "",
            "",
            "Solution:  Specify printing depths only for depths above the pile tip.",
            "",
            "",
            Out_Line(Decimal_Of(u))
                .A("Input Point ")
                .I(k, 0)
                .A(" at ")
                .F(x, 0, 2)
                .A(" " + depth_unit + " was not printed because it is below the pile tip.")
                .Str()};
    };
    auto with_line = [&](Unit u) {
        auto lines = details(u);
        if (const std::string where = Depth_Line_Text(k, x); !where.empty()) lines.push_back(where);
        return lines;
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 30,
                 .details = with_line(Unit::Report),
                 .blank_lines_before = 0,
                 .message_details = with_line(Unit::Messages)});
}

void Raise_Above_Ground(int k, double x) {
    // The two texts differ in layout only: the report indents its continuation lines, the messages
    // do not.
    std::vector<std::string> report{"Problem:  A depth above the ground surface was specified for the printing ",
                                    "          of a p-y curve."};
    std::vector<std::string> messages{"Problem:  A depth above the ground surface was specified for the printing",
                                      "of a p-y curve."};
    if (const std::string where = Depth_Line_Text(k, x); !where.empty()) {
        report.push_back("          " + where);
        messages.push_back(where);
    }
    report.insert(report.end(), {"", "Solution: Specify a depth between the ground surface and pile tip.", ""});
    messages.insert(messages.end(), {"", "Solution:  Specify a depth between the ground surface and pile tip.", ""});
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 29,
                 .details = report,
                 .blank_lines_before = 0,
                 .message_details = messages});
}

}  // namespace

void Write_PY_Output_Depths_Echo() {
    auto& p = PY_Output_Depth_Data;
    const double ground = Pile_Property_Table.XGroundSurface;
    const double tip = Pile_Geometry_Data.PileLength;
    const std::string depth_unit = Trim_Right(Unit_Labels.Lbl_Depth);
    Write_Title("Specified Depths for Output of p-y Curves");
    const int requested = std::clamp(p.Num_PY_Output_Depths, 0, MaxPYOutputDepths);
    // The requested count is read before this reset. An error return inside the loop therefore
    // leaves the count at the depths accepted so far, and the switch at 1 only if there was one.
    p.i_PrintPYCurves = 0;
    p.Num_PY_Output_Depths = 0;
    for (int k = 1; k <= requested; ++k) {
        const double x = p.PY_Output_Depths(k).Depth;
        // Both ends are included. The test against zero matters when the ground lies above the
        // pile top: with ground at -2, a depth of -1 is below ground but off the pile, and goes to
        // the above-ground error.
        if (x >= ground && x >= 0.0 && x <= tip) {
            p.Num_PY_Output_Depths += 1;
            // The write position never passes k, so no unread depth is overwritten. With ground 2,
            // tip 50 and requests NaN, 5, 10, the 5 moves to place 1, the 10 to place 2, and the
            // count ends at 2.
            p.PY_Output_Depths(p.Num_PY_Output_Depths).Depth = x;
            p.i_PrintPYCurves = 1;
        } else if (x > tip) {
            Raise_Below_Tip(k, x);
            return;
        } else if (x < ground || x < 0.0) {
            Raise_Above_Ground(k, x);
            return;
        }
        // A depth that is no number is dropped without a message.
    }
    const int n = p.Num_PY_Output_Depths;
    Line(Line_For(Unit::Report)
             .A("Lateral load-transfer (p-y) curves are computed and output at ")
             .I(n, 0)
             .A(" depths."));
    Line("(Note that load-transfer values are computeded at the specified depths and ");
    Line("may differ from values computed at nodal points )");
    Write_Empty_Lines(Unit::Report, 2);
    Line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    Line(Line_For(Unit::Report).A(" No.").T(22).A(depth_unit).T(49).A(depth_unit));
    Line("-----      ---------------------      --------------------------");
    // With no depth kept the headings still appear, without rows. A depth of 5 with the ground at
    // 2 prints as 5.000 and 3.000.
    for (int k = 1; k <= n; ++k) {
        const double x = p.PY_Output_Depths(k).Depth;
        Line(Line_For(Unit::Report).I(k, 3).F(x, 22, 3).F(x - ground, 27, 3));
    }
    Line("");
    std::string d = Format_F(ground, 15, 4, Decimal_Of(Unit::Report));
    d.erase(0, d.find_first_not_of(' '));
    Line("Depth of ground surface below top of pile = " + Trim_Right(d) + " " + depth_unit);
    Write_Empty_Lines(Unit::Report, 3);
}

}  // namespace torvi
