/*
 * Reads the lines of one elastic or elastic-plastic section, the one Run_Status.i_Current_Section
 * names, into its section record and then into the pile property table. A shape code read first
 * selects an ordered list of items, and one loop reads, range-checks and scales a value for each
 * item. The values are also kept as read, in the units of the input, for a check of inertia
 * against area and size. The table is written last, so an error on the way leaves its points for
 * this section untouched, though the record may already hold part of the new values.
 */
#include "input/read_elastic_sections.hpp"

#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/input_reader.hpp"
#include "input/value_ranges.hpp"

namespace torvi {

namespace {

const char* const Section_Keyword = "SECTIONS";

// How SI input gives a value: millimetres, square or fourth-power
// millimetres, or already in the stored unit.
enum class SI_Scale { None, Length, Area, Inertia };

// One input line still to be read: where its number goes, how SI input is scaled, what an error
// calls it and its limits. The field pointer aims into the section record itself, so reading
// through it fills the record directly.
struct Shape_Item {
    double* field;
    SI_Scale scale;
    const char* name;
    const Value_Range* range;  // the values allowed, in the units of the file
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
std::vector<Shape_Item> Shape_Lines(Pile_Section_Data_Record& s, int32_t shape) {
    const SI_Scale L = SI_Scale::Length, A = SI_Scale::Area, I = SI_Scale::Inertia;
    const Value_Range* const size = &ranges::Section_Size;
    const Value_Range* const part = &ranges::Part_Size;
    const Value_Range* const area = &ranges::Section_Area;
    const Value_Range* const inertia = &ranges::Section_Inertia;
    const Shape_Item width_top{&s.Elas_Width_Top, L, "width at the top", size};
    const Shape_Item width_bottom{&s.Elas_Width_Bottom, L, "width at the bottom", size};
    const Shape_Item area_top{&s.Elas_Area_Top, A, "area at the top", area};
    const Shape_Item area_bottom{&s.Elas_Area_Bottom, A, "area at the bottom", area};
    const Shape_Item i_top{&s.Elas_I_Top, I, "moment of inertia at the top", inertia};
    const Shape_Item i_bottom{&s.Elas_I_Bottom, I, "moment of inertia at the bottom", inertia};
    // The order within each list is the order of the input lines. Two entries swapped here would
    // put one line's number in the other's field, and the range check would catch it only if the
    // limits happen to exclude it.
    switch (shape) {
        case 1:
            return {width_top, width_bottom, {&s.Elas_Depth_Top, L, "depth at the top", size},
                    {&s.Elas_Depth_Bottom, L, "depth at the bottom", size}, area_top, area_bottom, i_top, i_bottom};
        case 3:
            // The depth fields hold wall thicknesses for this shape, which is why they use the
            // part limits and why the inertia check later leaves them out of the outside sizes.
            return {width_top,
                    width_bottom,
                    {&s.Elas_Depth_Top, L, "wall thickness at the top", part},
                    {&s.Elas_Depth_Bottom, L, "wall thickness at the bottom", part},
                    area_top,
                    area_bottom,
                    i_top,
                    i_bottom};
        case 2: return {width_top, width_bottom, area_top, area_bottom, i_top, i_bottom};
        case 4:
        // One set of values describes the whole length. It goes into the top fields, and the
        // caller copies what the bottom end of the table needs.
        case 5:
            return {{&s.Elas_Width_Top, L, "flange width", size},
                    {&s.Elas_Depth_Top, L, "section depth", size},
                    {&s.Elas_Flange_Thickness, L, "flange thickness", part},
                    {&s.Elas_Web_Thickness, L, "web thickness", part},
                    {&s.Elas_Area_Top, A, "area", area},
                    {&s.Elas_I_Top, I, "moment of inertia", inertia}};
        case 6:
            return {width_top, width_bottom, area_top, area_bottom, i_top, i_bottom,
                    {&s.Section_Diameter, L, "diameter of the drilled hole", size}};
        default: return {};
    }
}

// The line each field of the shape was read from, and its value as read.
struct Read_Item {
    // Serves as the key: a value is looked up by the address of the record field it was stored in.
    const double* field;
    int line;
    double value;
};

// Returns null when the current shape has no line for the field. The result points into the
// vector, so it must not be kept across a later push_back.
const Read_Item* Find(const std::vector<Read_Item>& read, const double* field) {
    for (const auto& r : read)
        if (r.field == field) return &r;
    return nullptr;
}

// No section holds more inertia than its whole area placed at its outer
// fibre, I <= A (D/2)^2, D the largest outside size the shape gives (a thin
// tube comes to half of it): input error 40 naming the three lines.
bool Check_Inertia_Within_Area(const std::vector<Read_Item>& read, const double* inertia, const double* area,
                               const std::vector<const double*>& sizes, const std::string& owner) {
    const Read_Item* i = Find(read, inertia);
    const Read_Item* a = Find(read, area);
    const Read_Item* d = nullptr;
    for (const double* f : sizes) {
        const Read_Item* r = Find(read, f);
        // The strict comparison keeps the first of equal sizes, so the error then names the
        // earlier entry of the list.
        if (r && (!d || r->value > d->value)) d = r;
    }
    if (!i || !a || !d) return true;
    // All three numbers are as read, so no scaling is needed in either unit system. With an area
    // of 100 and a size of 10, the limit is 100 x 5 x 5 = 2500.
    const double most = a->value * (d->value / 2.0) * (d->value / 2.0);
    // The tiny relative allowance keeps rounding from rejecting an inertia that sits exactly on
    // the limit.
    if (i->value <= most * (1.0 + 1.0e-9)) return true;
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  The moment of inertia of " + owner + " is " + Shown_Number(i->value) +
                           Line_Note(i->line) + ",",
                       "          more than its area " + Shown_Number(a->value) + Line_Note(a->line) +
                           " can give at its outer fibre " + Shown_Number(d->value / 2.0) + " from the centre" +
                           Line_Note(d->line) + ":",
                       "          it must not exceed A (D/2)^2 = " + Shown_Number(most) + ".",
                       "Solution: Correct the moment of inertia, the area or the size of the section."});
    return false;
}

// The current section number must be set before the call. With plastic true, the plastic moment
// lines are expected between the modulus and the shape's own lines.
void Read_Elastic_Shape(bool plastic) {
    const int k = Run_Status.i_Current_Section;
    auto& s = Pile_Section_Data(k);
    Write_Line(Unit::Messages, std::string(plastic ? "Reading elastic-plastic section properties for Section "
                                                   : "Reading elastic section properties for Section ") +
                                   Format_I(k, 0));

    // Taken before the read, while it still indexes the line about to be read; the error below
    // needs that position.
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
                                    shape_line,
                                    {{"In the section SECTIONS, this line of Section " + Format_I(k, 0) +
                                          " holds its elastic shape code, 1 to 6."},
                                     "Give the section a shape code from the table of elastic shapes."});
        return;
    }

    std::vector<Shape_Item> items{{&s.Elas_E, SI_Scale::None, "elastic modulus", &ranges::Elastic_Modulus}};
    if (plastic) {
        const Value_Range* const mp = &ranges::Plastic_Moment;
        if (Is_H_Pile_Shape(shape)) {
            items.push_back({&s.Plastic_Moment_Top, SI_Scale::None, "plastic moment", mp});
        } else {
            items.push_back({&s.Plastic_Moment_Top, SI_Scale::None, "plastic moment at the top", mp});
            items.push_back({&s.Plastic_Moment_Bottom, SI_Scale::None, "plastic moment at the bottom", mp});
        }
    }
    for (const auto& item : Shape_Lines(s, shape)) items.push_back(item);

    // Only what was read now is scaled: a field kept from before is already
    // in metres and must not be divided again.
    const bool si = SI_Units();
    const std::string owner = "Section " + Format_I(k, 0) + " in the section SECTIONS";
    std::vector<Read_Item> read;
    // The order of steps matters: the limits and the kept copy are in input units, so both come
    // before the division. A width of 300 mm is checked and remembered as 300, then stored as 0.3.
    for (const auto& item : items) {
        List_Read r(Section_Keyword);
        r.Real(*item.field);
        if (!r.Ok()) return;
        if (!Check_Range(*item.field, *item.range, item.name, owner, Last_Input_Line_Number())) return;
        read.push_back({item.field, Last_Input_Line_Number(), *item.field});
        if (si) *item.field /= SI_Divisor(item.scale);
    }
    // At the top and at the bottom, with the sizes that bound the shape.
    const bool h_pile = Is_H_Pile_Shape(shape);
    // Only outside dimensions of the section belong here. The wall thickness of shape 3 and the
    // drilled hole of shape 6 are left out, since neither measures how far the section's own
    // material reaches.
    std::vector<const double*> top_sizes{&s.Elas_Width_Top};
    std::vector<const double*> bottom_sizes{&s.Elas_Width_Bottom};
    if (shape == 1 || h_pile) top_sizes.push_back(&s.Elas_Depth_Top);
    if (shape == 1) bottom_sizes.push_back(&s.Elas_Depth_Bottom);
    if (!Check_Inertia_Within_Area(read, &s.Elas_I_Top, &s.Elas_Area_Top, top_sizes, owner + " at the top"))
        return;
    if (!h_pile &&
        !Check_Inertia_Within_Area(read, &s.Elas_I_Bottom, &s.Elas_Area_Bottom, bottom_sizes, owner + " at the bottom"))
        return;

    // This copy must precede the table writes below, which take both ends from the record.
    if (Is_H_Pile_Shape(shape)) {
        s.Elas_Depth_Bottom = s.Elas_Depth_Top;
        s.Elas_Area_Bottom = s.Elas_Area_Top;
        s.Elas_I_Bottom = s.Elas_I_Top;
        if (plastic) s.Plastic_Moment_Bottom = s.Plastic_Moment_Top;
    }

    auto& t = Pile_Property_Table;
    // Each section owns two consecutive points, counted from 1: section 1 uses points 1 and 2,
    // section 3 uses 5 and 6.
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

void Raise_Unusable_Section_Line(const std::vector<std::string>& why, std::size_t line_index,
                                 const Unrecognized_Line_Context& context) {
    const auto& in = Input_Data_Unit();
    // An index past the last line, as when the input ends early, gives empty text instead of
    // reading outside the list.
    const std::string line = line_index < in.lines.size() ? std::string(in.lines[line_index]) : std::string();
    // The explaining lines come before the block, in both files.
    for (Unit u : {Unit::Report, Unit::Messages}) {
        Write_Line(u, "");
        for (const auto& w : why) Write_Line(u, w);
    }
    Raise_Unrecognized_Line(line, static_cast<int>(line_index) + 1, context);
}

void Read_Elastic_Section() { Read_Elastic_Shape(false); }
void Read_Elastic_Plastic_Section() { Read_Elastic_Shape(true); }

}  // namespace torvi
