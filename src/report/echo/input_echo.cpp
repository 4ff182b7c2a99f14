#include "report/echo/input_echo.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"

namespace torvi {

namespace {

// The count as a whole number, held within what an integer field can show.
int64_t Whole_Cycles(double cycles) {
    const double limit = 9.0e18;
    return static_cast<int64_t>(std::trunc(std::fmax(-limit, std::fmin(limit, cycles))));
}

// Input error 28: a number of cycles outside 2 to 5000 (one that is not a
// number passes). The echo goes on after it.
void Check_Cycle_Range() {
    const double c = Analysis_Option_Values.NumberOfCycles;
    if (!(c < 2.0 || c > 5000.0)) return;
    auto details = [&](Unit u) {
        return std::vector<std::string>{
            "Problem:  Cyclic loading type was specified and the number of cycles of loading",
            "are outside the valid range of 2 to 5,000.",
            "",
            "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
            "or specify static loading.",
            Out_Line(Decimal_Of(u)).A("Number of cycles of loading = ").I(Whole_Cycles(c), 0).Str(),
            "",
            ""};
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 28,
                 .details = details(Unit::Report),
                 .message_details = details(Unit::Messages)});
}

// Input error 50: the curve must start at zero displacement and its
// displacements must increase strictly; only the first violation counts.
void Check_Tip_Shear_Curve() {
    const auto& t = Tip_Shear_Data;
    int bad = 0;
    if (t.Tip_Shear_Displacement(1) != 0.0) {
        bad = 1;
    } else {
        for (int i = 2; i <= t.Num_Tip_Shear_Points && bad == 0; ++i)
            if (t.Tip_Shear_Displacement(i - 1) >= t.Tip_Shear_Displacement(i)) bad = i;
    }
    if (bad == 0) return;
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 50,
                 .details = {"Problem:   The input data for shear resistance at the pile tip appears to be in ",
                             "           error at point " + Format_I(bad, 0) + ".", "",
                             "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
                             "           increase in deflection and magnitude."},
                 .blank_lines_before = 0});
}

// Input errors 29 and 30: every requested depth must lie between the ground
// surface and the pile tip. The accepted depths are kept, and the print
// switch stays on only when there is one.
void Check_PY_Output_Depths() {
    auto& p = PY_Output_Depth_Data;
    const double ground = Pile_Property_Table.XGroundSurface;
    const double tip = Pile_Geometry_Data.PileLength;
    const int requested = p.Num_PY_Output_Depths;
    p.i_PrintPYCurves = 0;
    p.Num_PY_Output_Depths = 0;
    for (int k = 1; k <= requested; ++k) {
        const double x = p.PY_Output_Depths(k).Depth;
        if (x >= ground && x >= 0.0 && x <= tip) {
            p.Num_PY_Output_Depths += 1;
            p.PY_Output_Depths(p.Num_PY_Output_Depths).Depth = x;
            p.i_PrintPYCurves = 1;
        } else if (x > tip) {
            const std::string depth_unit = Trim_Right(Unit_Labels.Lbl_Depth);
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
            Raise_Error({.kind = Error_Kind::Input,
                         .n = 30,
                         .details = details(Unit::Report),
                         .blank_lines_before = 0,
                         .message_details = details(Unit::Messages)});
            return;
        } else if (x < ground || x < 0.0) {
            Raise_Error(
                {.kind = Error_Kind::Input,
                 .n = 29,
                 .details = {"Problem:  A depth above the ground surface was specified for the printing ",
                             "          of a p-y curve.", "",
                             "Solution: Specify a depth between the ground surface and pile tip.", ""},
                 .blank_lines_before = 0,
                 .message_details = {"Problem:  A depth above the ground surface was specified for the printing",
                                     "of a p-y curve.", "",
                                     "Solution:  Specify a depth between the ground surface and pile tip.", ""}});
            return;
        }
        // A depth that is no number is dropped without a message.
    }
}

// Input error 21: with p-y modifiers, the first multiplier depth must not lie
// above the ground surface.
bool PY_Multipliers_Start_In_The_Ground() {
    const double ground = Pile_Property_Table.XGroundSurface;
    const double first = PY_Multiplier_Table.X_PY_Multiplier(1);
    if (!(ground > first)) return true;
    auto details = [&](Unit u) {
        const char d = Decimal_Of(u);
        return std::vector<std::string>{
            "Problem:  The depth for the first data for p-multipliers is ",
            "          located at " + Format_ES(first, 12, 4, d) + " below the top of the pile.",
            "          The ground surface is located at " + Format_ES(ground, 12, 4, d) + ".",
            "Solution: Correct the input data so that the first depth for ",
            "          the p-multiplier data is the same as the elevation as the ",
            "          ground surface.",
            ""};
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 21,
                 .details = details(Unit::Report),
                 .blank_lines_before = 0,
                 .message_details = details(Unit::Messages)});
    return false;
}

// Input error 22: cyclic loading needs at least two cycles.
bool Enough_Cycles() {
    const double c = Analysis_Option_Values.NumberOfCycles;
    if (!(c < 2.0)) return true;
    Raise_Error(
        {.kind = Error_Kind::Input,
         .n = 22,
         .details = {"Loading was specified as cyclic, but the number of cycles of ",
                     "loading was specified as " + Format_I(Whole_Cycles(c), 12) + " (must range from 2 to 5000).", ""},
         .blank_lines_before = 0});
    return false;
}

}  // namespace

// The chapters of the echo are written around these checks, in the order of
// the echo; a chapter's own error does not stop the chapters after it, while
// a failed closing check ends the echo at once.
void Write_Input_Echo() {
    Engine_Globals.PI = Pi;
    Write_Line(Unit::Messages, "Output of input data begun");
    Write_Line(Unit::Messages, "");
    const auto& o = Run_Options;
    const bool section_only = o.i_Analysis_Type == Analysis_EI_Only;
    if (!section_only) {
        if (Is_True(o.ib_LoadingCyclic)) Check_Cycle_Range();
        if (Is_True(o.ib_UseTipShear)) Check_Tip_Shear_Curve();
        if (PY_Output_Depth_Data.i_PrintPYCurves == 1) Check_PY_Output_Depths();
        if (Is_True(o.ib_UsePYModifiers) && !PY_Multipliers_Start_In_The_Ground()) return;
        if (Is_True(o.ib_LoadingCyclic) && !Enough_Cycles()) return;
    }
    Write_Line(Unit::Messages, "Output of input data completed");
    Write_Line(Unit::Messages, "");
}

}  // namespace torvi
