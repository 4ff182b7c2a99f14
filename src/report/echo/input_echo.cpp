#include "report/echo/input_echo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "report/echo/echo_header.hpp"
#include "report/echo/echo_options.hpp"
#include "report/echo/echo_pile_properties.hpp"
#include "report/echo/echo_soil_layers.hpp"

namespace torvi {

namespace {

constexpr double Min_Cycles = 2.0;
constexpr double Max_Cycles = 5000.0;
constexpr int Min_Property_Points = 2;
constexpr std::size_t Title_Line_Length = 256;

void Write_Problem_Title() {
    Write_Title("Problem Title");
    for (int i = 1; i <= 5; ++i) Write_Line(Unit::Report, Fit_Text(Run_Text_Tables.Problem_Title(i), Title_Line_Length));
    Write_Empty_Lines(Unit::Report, 2);
}

// Input error 28: a number of cycles outside 2 to 5000, or one that is no
// finite number. The echo goes on after it.
void Check_Cycle_Range() {
    const double c = Analysis_Option_Values.NumberOfCycles;
    if (std::isfinite(c) && c >= Min_Cycles && c <= Max_Cycles) return;
    auto details = [&](Unit u) {
        return std::vector<std::string>{
            "Problem:  Cyclic loading type was specified and the number of cycles of loading",
            "are outside the valid range of 2 to 5,000.",
            "",
            "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
            "or specify static loading.",
            Out_Line(Decimal_Of(u)).A("Number of cycles of loading = ").A(Format_Cycles(c, 0)).Str(),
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

// Input error 22: cyclic loading needs at least two cycles (and a count
// that is a finite number).
bool Enough_Cycles() {
    const double c = Analysis_Option_Values.NumberOfCycles;
    if (std::isfinite(c) && c >= Min_Cycles) return true;
    Raise_Error(
        {.kind = Error_Kind::Input,
         .n = 22,
         .details = {"Loading was specified as cyclic, but the number of cycles of ",
                     "loading was specified as " + Format_Cycles(c, 12) + " (must range from 2 to 5000).", ""},
         .blank_lines_before = 0});
    return false;
}

// Input error 17: two points (top and bottom) per section, at most 40.
bool Property_Point_Count_Fits() {
    const int32_t n = Pile_Property_Table.NumPropPoints;
    if (n >= Min_Property_Points && n <= MaxPilePropertyPoints) return true;
    std::vector<std::string> details = {
        "The number of points to define the pile properties is 2 to 40, not the input value of " + Format_I(n, 0), ""};
    if (n == 1) {
        details.push_back("The number of input values for pile diameter = 1 ");
        details.push_back("Please add the properties for the tip of the pile.");
        details.push_back("");
    }
    Raise_Error({.kind = Error_Kind::Input, .n = 17, .details = details});
    return false;
}

// Input error 18: the soil profile must reach the pile tip.
bool Soil_Reaches_The_Tip() {
    const int n = std::clamp(Soil_Layer_Data.i_Number_of_Layers, 1, LayerSlots);
    const double bottom = Soil_Layer_Data.XLayerBottom(n);
    const double tip = Pile_Geometry_Data.PileLength;
    if (!(tip > bottom)) return true;
    auto details = [&](Unit u) {
        const char d = Decimal_Of(u);
        return std::vector<std::string>{
            "Problem: The depth at the bottom of the lowermost soil layer is " + Format_ES(bottom, 12, 4, d),
            "         This depth is higher than the tip of the pile at " + Format_ES(tip, 12, 4, d) + ".",
            "Solution: Increase the depth of the soil profile or shorten the pile length.", ""};
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 18,
                 .details = details(Unit::Report),
                 .blank_lines_before = 0,
                 .message_details = details(Unit::Messages)});
    return false;
}

// Input errors 19 and 20: the unit-weight data start at the ground surface;
// 19 when they start below it, 20 when above (or at no number).
bool Unit_Weights_Start_At_The_Ground() {
    const double first = Soil_Property_Profile.X_Gamma_Profile(1);
    const double ground = Pile_Property_Table.XGroundSurface;
    if (first > ground) {
        auto details = [&](Unit u) {
            const char d = Decimal_Of(u);
            return std::vector<std::string>{
                "The depth of the first point of the data for effective unit",
                "is located at " + Format_F(first, 12, 4, d) + " below the top of the pile.",
                "The ground surface is located at " + Format_F(ground, 12, 4, d) + ".",
                "The first point for the effective unit weight should be located",
                "at the same elevation as the ground surface.", ""};
        };
        Raise_Error({.kind = Error_Kind::Input,
                     .n = 19,
                     .details = details(Unit::Report),
                     .blank_lines_before = 0,
                     .message_details = details(Unit::Messages)});
        return false;
    }
    if (first == ground) return true;
    auto details = [&](Unit u) {
        const char d = Decimal_Of(u);
        return std::vector<std::string>{
            "Problem:  The first depth of the soil profile is located at " + Format_F(first, 0, 4, d),
            "          below the top of the pile.",
            "          The ground surface is elevation is located at " + Format_F(ground, 0, 4, d) + ".",
            "Solution: Correct the input data so that the first depth of the soil profile ",
            "          data is be located at the same elevation as the ground surface.", ""};
    };
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 20,
                 .details = details(Unit::Report),
                 .blank_lines_before = 0,
                 .message_details = details(Unit::Messages)});
    return false;
}

// The closing checks, in their order; the first that fails ends the echo.
bool Closing_Checks_Pass() {
    if (!Property_Point_Count_Fits()) return false;
    const auto& o = Run_Options;
    if (o.i_Analysis_Type == Analysis_EI_Only) return true;
    if (!Soil_Reaches_The_Tip() || !Unit_Weights_Start_At_The_Ground()) return false;
    if (Is_True(o.ib_UsePYModifiers) && !PY_Multipliers_Start_In_The_Ground()) return false;
    return !Is_True(o.ib_LoadingCyclic) || Enough_Cycles();
}

}  // namespace

// The header and the chapters come in the order of the report; a chapter's
// own error does not stop the chapters after it, while a failed closing check
// ends the echo at once. The completion line is written only for an echo that
// recorded no error.
void Write_Input_Echo() {
    Engine_Globals.PI = Pi;
    Write_Line(Unit::Messages, "Output of input data begun");
    Write_Line(Unit::Messages, "");
    Write_Report_Header();
    Write_Date_Time();
    Write_Problem_Title();
    Write_Program_Options();
    Write_Pile_Properties_Echo();
    const auto& o = Run_Options;
    if (o.i_Analysis_Type != Analysis_EI_Only) {
        Write_Soil_Layer_Echo();
        if (Is_True(o.ib_LoadingCyclic)) Check_Cycle_Range();
        if (Is_True(o.ib_UseTipShear)) Check_Tip_Shear_Curve();
        if (PY_Output_Depth_Data.i_PrintPYCurves == 1) Check_PY_Output_Depths();
    }
    if (!Closing_Checks_Pass()) return;
    if (Error_Raised()) return;
    Write_Line(Unit::Messages, "Output of input data completed");
    Write_Line(Unit::Messages, "");
}

}  // namespace torvi
