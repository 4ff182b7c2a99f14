/*
 * Builds the heading block of a p-y curve as a list of typed lines, then writes it in a separate
 * step. The builder methods append to `lines` and return the heading itself, so calls chain and
 * the order of calls is the order in the report. Write_PY_Heading walks the list and picks the
 * number format from each line's kind. Depth and diameter units are settled while the heading is
 * built, not when it is written.
 */
#include "soil/py_node_loop.hpp"

#include <utility>

#include "engine/model/constants.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

PY_Heading_Line Line(PY_Heading_Line::Kind k, std::string text, double v, int w, int d, std::string unit) {
    // The values fill PY_Heading_Line by position, so this order must match the member order
    // there; w and d are both int, and a swap would still compile.
    return {k, std::move(text), v, w, d, std::move(unit)};
}

}  // namespace

PY_Heading& PY_Heading::Text(std::string line) {
    lines.push_back(Line(PY_Heading_Line::Kind::Text, std::move(line), 0.0, 0, 0, {}));
    return *this;
}

PY_Heading& PY_Heading::Value(std::string text, double v, int w, int d, std::string unit) {
    lines.push_back(Line(PY_Heading_Line::Kind::Fixed, std::move(text), v, w, d, std::move(unit)));
    return *this;
}

PY_Heading& PY_Heading::Sci(std::string text, double v, int w, int d, std::string unit) {
    lines.push_back(Line(PY_Heading_Line::Kind::Sci, std::move(text), v, w, d, std::move(unit)));
    return *this;
}

PY_Heading& PY_Heading::Real(std::string text, double v, int w, std::string unit) {
    lines.push_back(Line(PY_Heading_Line::Kind::Real, std::move(text), v, w, 0, std::move(unit)));
    return *this;
}

// The integer travels in the double `value`, which holds each int32_t exactly, so the cast back in
// Write_PY_Heading loses nothing.
PY_Heading& PY_Heading::Integer(std::string text, int32_t v, int w, std::string unit) {
    lines.push_back(Line(PY_Heading_Line::Kind::Integer, std::move(text), v, w, 0, std::move(unit)));
    return *this;
}

PY_Heading& PY_Heading::Field(std::string text, std::string field, std::string unit) {
    PY_Heading_Line line = Line(PY_Heading_Line::Kind::Field, std::move(text), 0.0, 0, 0, std::move(unit));
    // The finished field is carried in `unit`, ahead of the real unit: field "12.5" with unit "ft"
    // is kept as "12.5 ft". Without a unit no trailing space is added.
    line.unit = std::move(field) + (line.unit.empty() ? "" : " " + line.unit);
    lines.push_back(std::move(line));
    return *this;
}

PY_Heading& PY_Heading::Depth_Lines(int32_t l, double x, double zg) {
    const std::string unit = PY_Label(Unit_Labels.Lbl_Depth);
    Value("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
          PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, unit);
    Value("Depth of p-y curve below pile head", PY_Report_Depth(x), 12, 3, unit);
    return Value("Depth of p-y curve below ground surface", PY_Report_Depth(zg), 12, 3, unit);
}

PY_Heading& PY_Heading::Pile_Diameter(double b, const std::string& text) {
    if (US_Units()) return Value(text, b, 12, 3, PY_Label(Unit_Labels.Lbl_Length));
    // Here b is in metres and is printed in millimetres, so 0.9 prints as 900.000; in US units it
    // is printed unscaled.
    return Value(text, b * Mm_Per_M, 12, 3, PY_Label(Unit_Labels.Lbl_Dimension));
}

PY_Heading& PY_Heading::Opening(const std::string& title, int32_t l, int w, double x, double zg, double b) {
    Text("").Text("").Text(title).Text("");
    Integer("Soil Layer Number", l, w);
    Depth_Lines(l, x, zg);
    return Pile_Diameter(b);
}

void Write_PY_Heading(const PY_Heading& h) {
    using Kind = PY_Heading_Line::Kind;
    for (const auto& line : h.lines) {
        switch (line.kind) {
            case Kind::Text: Write_Line(Unit::Report, line.text); break;
            case Kind::Fixed: Write_PY_Field_Line(line.text, PY_F_Field(line.value, line.w, line.d), line.unit); break;
            case Kind::Sci: Write_PY_Field_Line(line.text, PY_ES_Field(line.value, line.w, line.d), line.unit); break;
            case Kind::Real: Write_PY_Field_Line(line.text, PY_Real_Value_Field(line.value, line.w), line.unit); break;
            case Kind::Integer:
                Write_PY_Field_Line(line.text, Format_I(static_cast<int32_t>(line.value), line.w), line.unit);
                break;
            // `unit` already holds field and unit together, so it goes in the value position and
            // no unit is passed.
            case Kind::Field: Write_PY_Field_Line(line.text, line.unit); break;
        }
    }
}

}  // namespace torvi
