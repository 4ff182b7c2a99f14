/*
 * Writes each control chapter of the input echo to the report as a title, aligned "label = value"
 * lines and closing blank lines. Every chapter function reads the shared model records directly
 * and changes none of them, so those records and the unit labels must be filled before the call.
 * Setting and Real give the lines their common layout. Codes outside the known values leave lines
 * out and raise no error.
 */
#include "report/echo/echo_controls.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// The labels built by Setting share this tab position, which keeps the equals signs of different
// chapters in line.
constexpr int Value_Column = 56;
constexpr int Title_Lines = 5;
constexpr std::size_t Title_Line_Length = 256;

void Line(const std::string& text) { Write_Line(Unit::Report, text); }
void Line(const Out_Line& line) { Write_Line(Unit::Report, line); }

// A label with "= " at the value column, the value to follow.
Out_Line Setting(const std::string& label) { return Line_For(Unit::Report).A(label).T(Value_Column).A("= "); }
// Takes the decimal mark from the report unit and the same 12 that the integer settings use, so
// that reals and counts line up.
std::string Real(double x) { return Format_Real_Value(x, 12, Decimal_Of(Unit::Report)); }
// Trailing padding of the label is removed so that more text can follow directly, as "/radian"
// does for the rotational stiffness.
std::string Unit_Suffix(const std::string& label) { return " " + Trim_Right(label); }

}  // namespace

void Write_Problem_Title_Echo() {
    Write_Title("Problem Title");
    for (int i = 1; i <= Title_Lines; ++i) Line(Fit_Text(Run_Text_Tables.Problem_Title(i), Title_Line_Length));
    Write_Empty_Lines(Unit::Report, 2);
}

// Only method 2 has displacement and rotation limits to show. An unknown method prints no method
// line, but the point count and distribution still follow.
void Write_Stiffness_Control_Echo() {
    const auto& k = Pile_Head_Stiffness_Control;
    Write_Title("Control Data for Pile-head Stiffness Computations");
    switch (k.i_KMethod) {
    case 0:
        Line("  Computation Method 0 - Use loads from Load Case 1");
        Line("");
        break;
    case 1:
        Line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
        Line("");
        break;
    case 2:
        Line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
        Line("");
        Line(Setting("  - Maximum pile-head displacement").A(Real(k.YTopMaxK)).A(Unit_Suffix(Unit_Labels.Lbl_Length)));
        Line(Setting("  - Maximum pile-head rotation    ").A(Real(k.RotTopMaxK)).A(" radians"));
        break;
    default:
        break;
    }
    Line(Setting("  Number of K-matrix points to generate").I(k.NumKPoints, 12));
    if (k.i_KSpacing == 0) Line(Setting("  Point distribution method").A("logarithmic distribution"));
    if (k.i_KSpacing == 1) Line(Setting("  Point distribution method").A("arithmetic distribution"));
    Write_Empty_Lines(Unit::Report, 3);
}

// A spacing code below 2 describes generated points by count, distribution and limits; any other
// code lists the user's own displacements.
void Write_Pushover_Control_Echo() {
    const auto& p = Pushover_Control;
    Write_Title("Control Data for Pushover Analysis");
    const char* heads[] = {"free head", "fixed head", "free and fixed head"};
    if (p.i_PushoverHead >= 0 && p.i_PushoverHead <= 2)
        Line(Setting("Pile-head fixity condition").A(heads[p.i_PushoverHead]));
    if (p.i_PushoverSpacing < 2) {
        Line(Setting("Number of pushover points to generate").I(p.NumPushoverPoints, 12));
        // A negative code also reaches this branch, so the distribution is named only for 0 and 1.
        if (p.i_PushoverSpacing == 0 || p.i_PushoverSpacing == 1) {
            // The leading blanks pad both words to 12 characters, which ends them where the
            // 12-wide numbers end.
            Line(Setting("Pushover point distribution method")
                     .A(p.i_PushoverSpacing == 0 ? " logarithmic" : "  arithmetic"));
            Line("");
        }
        Line(Setting("Minimum pushover pile-head deflection").A(Real(p.YPushoverMin)).A(" " + Unit_Labels.Lbl_Length));
        Line(Setting("Maximum pushover pile-head deflection").A(Real(p.YPushoverMax)).A(" " + Unit_Labels.Lbl_Length));
    } else {
        Line("");
        // This label carries its own equals sign, so it does not go through Setting.
        Line(Line_For(Unit::Report).A("  Number of user-defined pushover displacement values = ").I(p.NumPushoverPoints, 0));
        Line("");
        Line("     Point          Displacement");
        Line(Line_For(Unit::Report).A("      No.").T(26).A(Trim_Right(Unit_Labels.Lbl_Length)));
        Line("  ------------      ------------");
        // The count is limited to the slots of the array before it is used as an index; the line
        // above prints it as stored.
        const int n = std::clamp(p.NumPushoverPoints, 0, MaxCaseSlots);
        // One output statement repeats the row: no rows leave an empty line.
        if (n == 0) Line("");
        // Nine columns for the point number and eleven blanks start the value in column 21, under
        // the first letter of "Displacement".
        for (int i = 1; i <= n; ++i) Line(Line_For(Unit::Report).I(i, 9).X(11).A(Real(p.YPushoverUser(i))));
    }
    Write_Empty_Lines(Unit::Report, 3);
}

// The whole body hangs on the head code: outside 0 to 2 the chapter is just its title and blank
// lines.
void Write_Buckling_Control_Echo() {
    const auto& b = Buckling_Control;
    const std::string force = Unit_Suffix(Unit_Labels.Lbl_Force);
    Write_Title("Control Data for Pile Buckling Analysis");
    if (b.i_BucklingHead >= 0 && b.i_BucklingHead <= 2) {
        // The order of these texts must match the tests below: 0 prints a moment, 1 a slope and 2
        // a rotational stiffness, each after the shear.
        const char* heads[] = {"shear and moment", "shear and slope", "shear and rotational stiffness"};
        Line(Setting("Pile-head fixity condition for pile buckling analysis").A(heads[b.i_BucklingHead]));
        Line(Setting("Number of axial loads for buckling analysis").I(b.NumBucklingLoads, 12));
        Line(Setting("Pile-head shear force for buckling analysis").A(Real(b.VTopBuckling)).A(force));
        if (b.i_BucklingHead == 0)
            Line(Setting("Pile-head moment for buckling analysis")
                     .A(Real(b.MTopBuckling))
                     .A(Unit_Suffix(Unit_Labels.Lbl_Moment)));
        if (b.i_BucklingHead == 1)
            Line(Setting("Pile-head slope for buckling analysis").A(Real(b.STopBuckling)).A(" radians"));
        if (b.i_BucklingHead == 2)
            Line(Setting("Pile-head rotational stiffness for buckling analysis")
                     .A(Real(b.RTopBuckling))
                     .A(Unit_Suffix(Unit_Labels.Lbl_Moment) + "/radian"));
        Line(Setting("Maximum compression load for buckling analysis").A(Real(b.PMaxBuckling)).A(force));
    }
    Write_Empty_Lines(Unit::Report, 3);
}

void Write_Slope_And_Batter_Echo() {
    const auto& g = Pile_Geometry_Data;
    Write_Title("Ground Slope and Pile Batter Angles");
    // Angles are stored in radians and shown twice, the second time under an empty label. For
    // example, 0.1 gives 5.730 degrees and then 0.100 radians.
    auto angle = [](const std::string& label, double radians) {
        Line(Setting(label).F(radians * Deg_Per_Rad, 12, 3).A(" degrees"));
        Line(Setting("").F(radians, 12, 3).A(" radians"));
    };
    angle("Ground Slope Angle", g.GroundSlope);
    Line("");
    angle("Pile Batter Angle", g.PileBatter);
    Write_Empty_Lines(Unit::Report, 2);
}

}  // namespace torvi
