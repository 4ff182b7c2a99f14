/*
 * Turns values into text fields with the report's decimal symbol and writes them as aligned report
 * lines. The depth and diameter writers format first, then pass field and trimmed unit label to
 * one shared line writer.
 */
#include "soil/py/py_report_lines.hpp"

#include "engine/model/records.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py_common.hpp"

namespace torvi {

bool PY_US_Units() { return Run_Options.IUNITS == Run_Options.i_Units_USCS; }

std::string PY_F_Field(double v, int w, int d) { return Format_F(v, w, d, Decimal_Of(Unit::Report)); }
std::string PY_ES_Field(double v, int w, int d) { return Format_ES(v, w, d, Decimal_Of(Unit::Report)); }
std::string PY_Real_Value_Field(double v, int w) { return Format_Real_Value(v, w, Decimal_Of(Unit::Report)); }

std::string PY_Label(const std::string& label) { return Trim_Right(label); }

// The field comes in already padded, so callers that keep to one width, such as 12, get their
// units lined up in one column.
void Write_PY_Field_Line(const std::string& text, const std::string& field, const std::string& unit) {
    Out_Line line = Line_For(Unit::Report);
    line.A(text).T(56).A("= ").A(field);
    // An empty unit drops the separating blank too, so the line ends at the field.
    if (!unit.empty()) line.X(1).A(unit);
    Write_Line(Unit::Report, line);
}

void Write_PY_Depth_Lines(int32_t l, double x, double zg) {
    const std::string unit = PY_Label(Unit_Labels.Lbl_Depth);
    Write_PY_Field_Line("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                        PY_F_Field(PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3), unit);
    Write_PY_Field_Line("Depth of p-y curve below pile head", PY_F_Field(PY_Report_Depth(x), 12, 3), unit);
    Write_PY_Field_Line("Depth of p-y curve below ground surface", PY_F_Field(PY_Report_Depth(zg), 12, 3), unit);
}

void Write_PY_Pile_Diameter_Line(double b, const std::string& text) {
    // An SI width is held in metres and scaled here: b = 0.6 prints as 600.000. Inches print
    // unscaled.
    if (PY_US_Units())
        Write_PY_Field_Line(text, PY_F_Field(b, 12, 3), PY_Label(Unit_Labels.Lbl_Length));
    else
        Write_PY_Field_Line(text, PY_F_Field(b * 1000.0, 12, 3), PY_Label(Unit_Labels.Lbl_Dimension));
}

}  // namespace torvi
