#include "input/read_elastic_sections.hpp"

#include "engine/model/codes.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/input_reader.hpp"

namespace torvi {

namespace {

const char* const Section_Keyword = "SECTIONS";

// How SI input gives a value: millimetres, square or fourth-power
// millimetres, or already in the stored unit.
enum class SI_Scale { None, Length, Area, Inertia };

struct Shape_Item {
    double* field;
    SI_Scale scale;
    const char* name = nullptr;  // named when the value must be greater than zero
};

double SI_Divisor(SI_Scale s) {
    switch (s) {
        case SI_Scale::Length: return 1.0e3;
        case SI_Scale::Area: return 1.0e6;
        case SI_Scale::Inertia: return 1.0e12;
        default: return 1.0;
    }
}


// The lines of a shape, in input order, after E (and the plastic moments).
// The widths that the soil acts on and the moments of inertia are named: a
// zero or negative one leaves the pile without width or stiffness.
std::vector<Shape_Item> Shape_Lines(Pile_Section_Data_Record& s, int32_t shape) {
    const SI_Scale L = SI_Scale::Length, A = SI_Scale::Area, I = SI_Scale::Inertia;
    const char* const width_top = "width at the top";
    const char* const width_bottom = "width at the bottom";
    const char* const i_top = "moment of inertia at the top";
    const char* const i_bottom = "moment of inertia at the bottom";
    switch (shape) {
        case 1:
        case 3:
            return {{&s.Elas_Width_Top, L, width_top}, {&s.Elas_Width_Bottom, L, width_bottom},
                    {&s.Elas_Depth_Top, L},            {&s.Elas_Depth_Bottom, L},
                    {&s.Elas_Area_Top, A},             {&s.Elas_Area_Bottom, A},
                    {&s.Elas_I_Top, I, i_top},         {&s.Elas_I_Bottom, I, i_bottom}};
        case 2:
            return {{&s.Elas_Width_Top, L, width_top}, {&s.Elas_Width_Bottom, L, width_bottom},
                    {&s.Elas_Area_Top, A},             {&s.Elas_Area_Bottom, A},
                    {&s.Elas_I_Top, I, i_top},         {&s.Elas_I_Bottom, I, i_bottom}};
        case 4:
            return {{&s.Elas_Width_Top, L, "flange width"}, {&s.Elas_Depth_Top, L},
                    {&s.Elas_Flange_Thickness, L},          {&s.Elas_Web_Thickness, L},
                    {&s.Elas_Area_Top, A},                  {&s.Elas_I_Top, I, "moment of inertia"}};
        case 5:
            return {{&s.Elas_Width_Top, L},        {&s.Elas_Depth_Top, L, "section depth"},
                    {&s.Elas_Flange_Thickness, L}, {&s.Elas_Web_Thickness, L},
                    {&s.Elas_Area_Top, A},         {&s.Elas_I_Top, I, "moment of inertia"}};
        case 6:
            return {{&s.Elas_Width_Top, L},  {&s.Elas_Width_Bottom, L}, {&s.Elas_Area_Top, A},
                    {&s.Elas_Area_Bottom, A}, {&s.Elas_I_Top, I, i_top}, {&s.Elas_I_Bottom, I, i_bottom},
                    {&s.Section_Diameter, L, "diameter of the drilled hole"}};
        default: return {};
    }
}
void Read_Elastic_Shape(bool plastic) {
    const int k = Run_Status.i_Current_Section;
    auto& s = Pile_Section_Data(k);
    Write_Line(Unit::Messages, std::string(plastic ? "Reading elastic-plastic section properties for Section "
                                                   : "Reading elastic section properties for Section ") +
                                   Format_I(k, 0));

    const std::size_t shape_line = Input_Data_Unit().next_line;
    {
        List_Read r(Section_Keyword);
        r.Int(s.i_Elastic_Shape);
        if (!r.Ok()) return;
    }
    const int32_t shape = s.i_Elastic_Shape;
    if (shape < 1 || shape > 6) {
        // Reading on would take the shape's lines for the next section's.
        Raise_Unusable_Section_Line({"INPUT ERROR - Unrecognized elastic section shape " + Format_I(shape, 0) +
                                     " for Section " + Format_I(k, 0)},
                                    shape_line);
        return;
    }

    std::vector<Shape_Item> items{{&s.Elas_E, SI_Scale::None, "elastic modulus"}};
    if (plastic) {
        items.push_back({&s.Plastic_Moment_Top, SI_Scale::None});
        if (!Is_H_Pile_Shape(shape)) items.push_back({&s.Plastic_Moment_Bottom, SI_Scale::None});
    }
    for (const auto& item : Shape_Lines(s, shape)) items.push_back(item);

    // Only what was read now is scaled: a field kept from before is already
    // in metres and must not be divided again.
    const bool si = SI_Units();
    for (const auto& item : items) {
        List_Read r(Section_Keyword);
        r.Real(*item.field);
        if (!r.Ok()) return;
        if (item.name &&
            !Check_Positive(*item.field, item.name, "Section " + Format_I(k, 0) + " in the section SECTIONS",
                            Last_Input_Line_Number()))
            return;
        if (si) *item.field /= SI_Divisor(item.scale);
    }

    if (Is_H_Pile_Shape(shape)) {
        s.Elas_Depth_Bottom = s.Elas_Depth_Top;
        s.Elas_Area_Bottom = s.Elas_Area_Top;
        s.Elas_I_Bottom = s.Elas_I_Top;
        if (plastic) s.Plastic_Moment_Bottom = s.Plastic_Moment_Top;
    }

    auto& t = Pile_Property_Table;
    const int top = 2 * k - 1, bottom = 2 * k;
    t.AreaPropPoint(top) = s.Elas_Area_Top;
    t.AreaPropPoint(bottom) = s.Elas_Area_Bottom;
    t.IPropPoint(top) = s.Elas_I_Top;
    t.IPropPoint(bottom) = s.Elas_I_Bottom;
    t.EPropPoint(top) = s.Elas_E;
    t.EPropPoint(bottom) = s.Elas_E;
    if (shape <= 3) {
        t.WidthPropPoint(top) = s.Elas_Width_Top;
        t.WidthPropPoint(bottom) = s.Elas_Width_Bottom;
    } else if (shape == Elastic_Pole) {
        t.WidthPropPoint(top) = s.Section_Diameter;  // the drilled hole
        t.WidthPropPoint(bottom) = s.Section_Diameter;
        t.Dim2PropPoint(top) = s.Elas_Width_Top;  // the pole
        t.Dim2PropPoint(bottom) = s.Elas_Width_Bottom;
    }

    // Only the stiffness decides the taper; an H-pile is one section throughout.
    s.b_Section_Tapered = To_Logical(!Is_H_Pile_Shape(shape) && s.Elas_I_Top != s.Elas_I_Bottom);
}

}  // namespace

void Raise_Unusable_Section_Line(const std::vector<std::string>& why, std::size_t line_index) {
    const auto& in = Input_Data_Unit();
    const std::string line = line_index < in.lines.size() ? in.lines[line_index] : std::string();
    // The explaining lines come before the block, in both files.
    for (Unit u : {Unit::Report, Unit::Messages}) {
        Write_Line(u, "");
        for (const auto& w : why) Write_Line(u, w);
    }
    Raise_Error({.kind = Error_Kind::Input,
                 .n = 99,
                 .details = {"The following line is unrecognized or is out-of-order", "", Quoted_Input_Line(line, static_cast<int>(line_index) + 1),
                             "", ""},
                 .heading = "***** Input Error No. 99 *****"});
}

void Read_Elastic_Section() { Read_Elastic_Shape(false); }
void Read_Elastic_Plastic_Section() { Read_Elastic_Shape(true); }

}  // namespace torvi
