#include "report/echo/input_echo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_line_marks.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_sentences.hpp"
#include "input/lrfd_combinations.hpp"
#include "input/read_options.hpp"
#include "report/echo/echo_controls.hpp"
#include "report/echo/echo_header.hpp"
#include "report/echo/echo_loading.hpp"
#include "report/echo/echo_options.hpp"
#include "report/echo/echo_pile_properties.hpp"
#include "report/echo/echo_py_depths.hpp"
#include "report/echo/echo_soil_layers.hpp"

namespace torvi {

namespace {

constexpr int Min_Property_Points = 2;

// Input error 21: with p-y modifiers, the first multiplier depth must not lie
// above the ground surface. Below it the multipliers start at that depth:
// above their first row, as below their last, the p-y curves are unmodified.
bool PY_Multipliers_Start_In_The_Ground() {
    const double ground = Pile_Property_Table.XGroundSurface;
    const double first = PY_Multiplier_Table.X_PY_Multiplier(1);
    if (!(ground > first)) return true;
    auto details = [&](Unit u) {
        const char d = Decimal_Of(u);
        return std::vector<std::string>{
            "Problem:  The depth for the first data for p-multipliers is ",
            "          located at " + Format_ES(first, 12, 4, d) + " below the top of the pile" +
                Line_Note(Line_Marks().first_py_multiplier) + ".",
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
    std::vector<std::string> details{"Loading was specified as cyclic, but the number of cycles of ",
                                     "loading was specified as " + Format_Cycles(c, 12) + " (must range from 2 to 5000)."};
    if (const std::string where = Cycles_Line_Text(); !where.empty()) details.push_back(where);
    details.emplace_back("");
    Raise_Error({.kind = Error_Kind::Input, .n = 22, .details = details, .blank_lines_before = 0});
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

// The depths of error 18 in ES form with the fewest decimals, four at least,
// that tell them apart: a bottom refused a hair above the tip would print
// as the tip itself with four.
std::pair<std::string, std::string> Told_Apart(double bottom, double tip, char d) {
    constexpr int Least_Decimals = 4, Most_Decimals = 16;
    constexpr int Field_Beyond_Decimals = 8;  // as ES12.4
    std::string b, t;
    for (int decimals = Least_Decimals; decimals <= Most_Decimals; ++decimals) {
        b = Format_ES(bottom, decimals + Field_Beyond_Decimals, decimals, d);
        t = Format_ES(tip, decimals + Field_Beyond_Decimals, decimals, d);
        if (b != t) break;
    }
    return {b, t};
}

// Input error 18: the soil profile must reach the pile tip. A bottom on the
// tip by the boundary rule reaches it: the grid does not exist yet, so the
// node spacing is the one it will have.
bool Soil_Reaches_The_Tip() {
    const int n = std::clamp(Soil_Layer_Data.i_Number_of_Layers, 1, LayerSlots);
    const double bottom = Soil_Layer_Data.XLayerBottom(n);
    const double tip = Pile_Geometry_Data.PileLength;
    if (!(tip > bottom) || fn_Side_Of_Boundary(bottom, tip, fn_Grid_Spacing_To_Come()) == 0) return true;
    // Both depths as entered, in the unit of the soil layer depths; the lines
    // are those of the last layer's depths and of the last section's length,
    // which ends the pile.
    const std::string unit = " " + Trim_Right(Unit_Labels.Lbl_Depth);
    const auto& marks = Line_Marks();
    const int sections = std::clamp(Pile_Section_Map.i_Number_of_Sections, 0, MaxPileSections);
    const int layer_line = marks.layer_depths[static_cast<std::size_t>(std::min(n, MaxSoilLayers))];
    const int length_line = marks.section_length[static_cast<std::size_t>(sections)];
    auto details = [&](Unit u) {
        const auto [shown_bottom, shown_tip] = Told_Apart(bottom, tip, Decimal_Of(u));
        return std::vector<std::string>{
            "Problem: The depth at the bottom of the lowermost soil layer is " + shown_bottom + unit,
            "         This depth is higher than the tip of the pile at " + shown_tip + unit + ".",
            "         The bottom is that of soil layer " + std::to_string(n) + " in the section SOIL LAYERS" +
                Line_Note(layer_line) + ";",
            "         the tip ends the last section given in the section SECTIONS" + Line_Note(length_line) + ".",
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
// ends the echo at once. The completion line is written for every echo that
// reached its end, a chapter's error or not: the echo is in the report.
void Write_Input_Echo() {
    Engine_Globals.PI = Pi;
    Write_Line(Unit::Messages, "Output of input data begun");
    Write_Line(Unit::Messages, "");
    Write_Report_Header();
    Write_Date_Time();
    Write_Problem_Title_Echo();
    Write_Program_Options();
    Write_Passed_Over_Option_Warnings();
    Write_Pile_Properties_Echo();
    const auto& o = Run_Options;
    if (o.i_Analysis_Type != Analysis_EI_Only) {
        if (Is_True(o.ib_ComputeKmatrix)) Write_Stiffness_Control_Echo();
        if (Is_True(o.ib_ComputePushover)) Write_Pushover_Control_Echo();
        if (Is_True(o.ib_ComputePileBuckling)) Write_Buckling_Control_Echo();
        Write_Slope_And_Batter_Echo();
        Write_Soil_Layer_Echo();
        if (Is_True(o.ib_UsePYModifiers)) Write_PY_Modifiers_Echo();
        Write_Soil_Movement_Echo();
        Write_Loading_Type_Echo();
        if (Is_True(o.ib_UseDistributedLoadingOne) && Distributed_Load_Profiles.NumDistLoadPoints(0) > 0)
            Write_Distributed_Load_Echo_One();
        if (Is_True(o.ib_UseDistributedLoadingAll)) Write_Distributed_Load_Echo_All();
        // An LRFD run echoes its load groups and forms its combinations in
        // place of the pile-head loads.
        if (Is_True(o.ib_UseLRFD))
            Write_LRFD_Load_Echo();
        else
            Write_Pile_Head_Loading_Echo();
        if (Is_True(o.ib_UseTipShear)) Write_Tip_Shear_Echo();
        if (PY_Output_Depth_Data.i_PrintPYCurves == 1) Write_PY_Output_Depths_Echo();
    }
    if (!Closing_Checks_Pass()) return;
    Write_Line(Unit::Messages, run_sentences::Input_Echo_Completed);
    Write_Line(Unit::Messages, "");
}

}  // namespace torvi
