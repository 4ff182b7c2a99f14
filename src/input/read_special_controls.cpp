#include "input/read_special_controls.hpp"

#include <string>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"
#include "input/value_ranges.hpp"

namespace torvi {

namespace {

constexpr const char* Stiffness_Section = "FOUNDATION STIFFNESS";
constexpr const char* Pushover_Section = "PILE PUSHOVER ANALYSIS DATA";
constexpr const char* Buckling_Section = "PILE BUCKLING ANALYSIS DATA";

std::string Owner(const std::string& section) { return "the section " + section; }

// The analyses are built for at most 101 points or steps. Beyond that the
// count's own message goes to the report, and the run stops rather than
// overrunning the analysis records; the count stays as read.
bool Count_Within_Capacity(int32_t n, const std::string& problem, const char* section, const char* what, int limit) {
    if (n > limit) Write_Block(Unit::Report, {"**** INPUT ERROR ****", "", problem});
    return Check_Count(n, 1, limit, section, what);
}

// A code line: the code must be one of lo..hi, checked on its own line.
bool Read_Code_Line(Section_Lines& lines, int32_t& code, const char* field, int32_t lo, int32_t hi,
                    const std::string& allowed) {
    lines.Next(field);
    if (!Read_Int_Line(lines.Section(), code)) return false;
    return Check_Value(code >= lo && code <= hi, field, Owner(lines.Section()), std::to_string(code),
                       Last_Input_Line_Number(), allowed);
}

// A count line, checked by the caller.
bool Read_Count_Line(Section_Lines& lines, int32_t& n, const char* field) {
    lines.Next(field);
    return Read_Int_Line(lines.Section(), n);
}

// A value line checked on its own line.
bool Read_Checked_Real(Section_Lines& lines, double& v, const char* field, bool (*ok)(double),
                       const std::string& allowed) {
    lines.Next(field);
    if (!Read_Real_Line(lines.Section(), v)) return false;
    return Check_Value(ok(v), field, Owner(lines.Section()), Shown_Number(v), Last_Input_Line_Number(), allowed);
}

// A value line checked against its range on its own line.
bool Read_Ranged_Real(Section_Lines& lines, double& v, const char* field, const Value_Range& r) {
    lines.Next(field);
    return Read_Real_Line(lines.Section(), v) &&
           Check_Range(v, r, field, Owner(lines.Section()), Last_Input_Line_Number());
}

bool Not_Zero(double v) { return v != 0.0; }
bool Not_Negative(double v) { return v >= 0.0; }
bool Positive(double v) { return v > 0.0; }

}  // namespace

// Each section is read one value to a line; its lines are counted as they
// are read, so that a section a line short says so (Section_Lines). The
// number of lines each takes follows its codes and counts.

void Read_Foundation_Stiffness() {
    const char* section = Stiffness_Section;
    auto& k = Pile_Head_Stiffness_Control;
    Section_Lines lines(section, 3);
    if (!Read_Code_Line(lines, k.i_KMethod, "stiffness computation method", 0, 2,
                        "It must be 0 (loads of load case 1), 1 (displacements of load case 1) or 2 (given maxima)."))
        return;
    if (k.i_KMethod == 2) lines.Takes(5);
    if (!Read_Count_Line(lines, k.NumKPoints, "number of points of the stiffness matrix")) return;
    const std::string problem = "Problem:  The number of point for K matrix  = " + Format_I(k.NumKPoints, 0) +
                                " and exceeds the maximum of 101";
    if (!Count_Within_Capacity(k.NumKPoints, problem, section, "points of the stiffness matrix", MaxKmatrixPoints))
        return;
    // Any other spacing would leave the stiffness cases without loads.
    if (!Read_Code_Line(lines, k.i_KSpacing, "spacing code of the stiffness points", 0, 1,
                        "It must be 0 (logarithmic) or 1 (arithmetic)."))
        return;
    // A largest displacement or rotation of zero makes every stiffness a
    // division by zero. The displacement is held to the deflection limit
    // once the whole file is read.
    if (k.i_KMethod == 2 &&
        Read_Checked_Real(lines, k.YTopMaxK, "largest pile-head displacement", Not_Zero, "It must not be zero.")) {
        Line_Marks().stiffness_displacement = Last_Input_Line_Number();
        if (Read_Checked_Real(lines, k.RotTopMaxK, "largest pile-head rotation", Not_Zero, "It must not be zero."))
            Check_Range(k.RotTopMaxK, ranges::Head_Rotation, "largest pile-head rotation", Owner(section),
                        Last_Input_Line_Number());
    }
}

void Read_Pushover_Data() {
    const char* section = Pushover_Section;
    if (Run_Options.ib_ComputePushover == 0) return;
    auto& p = Pushover_Control;
    // At least five lines: one deflection given by itself.
    Section_Lines lines(section, 5);
    if (!Read_Code_Line(lines, p.i_PushoverHead, "pile-head fixity code", 0, 2,
                        "It must be 0 (free head), 1 (fixed head) or 2 (free and fixed head).") ||
        !Read_Code_Line(lines, p.i_PushoverSpacing, "distribution code of the pushover deflections", 0, 2,
                        "It must be 0 (logarithmic), 1 (arithmetic) or 2 (user-defined values)."))
        return;
    if (p.i_PushoverSpacing != 2) lines.Takes(6);
    if (!Read_Count_Line(lines, p.NumPushoverPoints, "number of pushover steps")) return;
    const std::string problem = "Problem:  The number of pushover steps = " + Format_I(p.NumPushoverPoints, 0) +
                                " and exceeds the maximum of " + Format_I(MaxPushoverSteps, 0);
    if (!Count_Within_Capacity(p.NumPushoverPoints, problem, section, "pushover steps", MaxPushoverSteps)) return;
    if (p.i_PushoverSpacing == 0 || p.i_PushoverSpacing == 1) {
        // The first value is the deflection of the last step, the largest.
        if (!Read_Checked_Real(lines, p.YPushoverMax, "largest pushover deflection", Positive,
                               "It must be greater than zero."))
            return;
        Line_Marks().pushover_deflection[0] = Last_Input_Line_Number();
        lines.Next("smallest pushover deflection");
        if (!Read_Real_Line(section, p.YPushoverMin)) return;
        const double y = p.YPushoverMin;
        if (!Check_Value(y >= 0.0 && y <= p.YPushoverMax, "smallest pushover deflection", Owner(section),
                         Shown_Number(y), Last_Input_Line_Number(),
                         "It must lie between 0 and the largest pushover deflection, " + Shown_Number(p.YPushoverMax) +
                             "."))
            return;
    } else {
        lines.Takes(4 + p.NumPushoverPoints);
        Counted_Rows rows(section, "pushover deflections", p.NumPushoverPoints);
        for (int i = 1; i <= p.NumPushoverPoints; ++i) {
            rows.Row(i);
            if (!Read_Checked_Real(lines, p.YPushoverUser(i), "pushover deflection", Not_Negative,
                                   "It must not be negative."))
                return;
            Line_Marks().pushover_deflection[static_cast<std::size_t>(i)] = Last_Input_Line_Number();
        }
    }
    if (!Read_Ranged_Real(lines, p.PushoverAxialLoad, "axial load", ranges::Head_Force)) return;
    // Checked against the axial capacities once the sections are analysed.
    Line_Marks().pushover_axial_load = Last_Input_Line_Number();
}

void Read_Buckling_Data() {
    const char* section = Buckling_Section;
    if (Run_Options.ib_ComputePileBuckling == 0) return;
    auto& b = Buckling_Control;
    Section_Lines lines(section, 7);
    if (!Read_Code_Line(lines, b.i_BucklingHead, "pile-head condition", 0, 2,
                        "It must be 0 (shear and moment), 1 (shear and slope) or 2 (shear and rotational restraint).") ||
        !Read_Count_Line(lines, b.NumBucklingLoads, "number of pile buckling trials"))
        return;
    const std::string problem = "Problem:  The number of pile buckling steps = " + Format_I(b.NumBucklingLoads, 0) +
                                " and exceeds the maximum of " + Format_I(MaxBucklingSteps, 0);
    if (!Count_Within_Capacity(b.NumBucklingLoads, problem, section, "pile buckling steps", MaxBucklingSteps)) return;
    // The thrust steps from zero to the largest load: one trial has no step.
    if (!Check_Value(b.NumBucklingLoads >= 2, "number of pile buckling trials", Owner(section),
                     std::to_string(b.NumBucklingLoads), Last_Input_Line_Number(),
                     "It must lie between 2 and " + std::to_string(MaxBucklingSteps) + "."))
        return;
    // All four head values are read whatever the fixity code, and each is
    // checked: a value beyond its range would end the trials as numbers
    // that are no numbers.
    if (!Read_Ranged_Real(lines, b.VTopBuckling, "pile-head shear", ranges::Head_Force) ||
        !Read_Ranged_Real(lines, b.MTopBuckling, "pile-head moment", ranges::Head_Moment) ||
        !Read_Ranged_Real(lines, b.STopBuckling, "pile-head slope", ranges::Head_Rotation) ||
        !Read_Ranged_Real(lines, b.RTopBuckling, "pile-head rotational stiffness", ranges::Rotational_Restraint))
        return;
    // Trials in tension would fit a capacity to a pile that cannot buckle.
    if (Read_Checked_Real(lines, b.PMaxBuckling, "largest compression load", Positive,
                          "It must be a compression, greater than zero."))
        Check_Range(b.PMaxBuckling, ranges::Buckling_Load, "largest compression load", Owner(section),
                    Last_Input_Line_Number());
}

}  // namespace torvi
