/*
 * Supplies what the p-y models share: it finds where an index stands, measures pile deflection
 * there, stores the load term of moving soil, prints finished curves and words the warnings on
 * soil values. Much of it turns on PY_Report_Mode, which decides whether an index means a pile
 * node or a requested output depth. State lives in global records, so order matters: a station
 * lookup also leaves the pile properties of that depth behind for its caller, and the load term
 * reads a modulus that must already be stored. Warnings trace a node's value back to the typed
 * profile points and their input lines.
 */
#include "soil/py_common.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_line_marks.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"

namespace torvi {

namespace {

// Multiplier at x from one column of the p-y modifier table; a repeated depth
// is a step, and the step takes the lower row's value. A depth within the
// boundary tolerance of a row is on it.
double Multiplier_At(double x, const Array1<double, MaxPYModifierPoints>& m) {
    // With rows at depths 100 and 200 holding 0.5 and 1.0, x = 150 gives 0.5 + 50 * 0.5 / 100 =
    // 0.75. Outside the table the result is the neutral 1.0, not an extrapolation or the end row's
    // value.
    const auto& t = PY_Multiplier_Table;
    const int n = std::min(t.Num_PY_Multipliers, MaxPYModifierPoints);
    if (!Is_True(Run_Options.ib_UsePYModifiers) || n < 2) return 1.0;
    if (fn_Side_Of_Boundary(x, t.X_PY_Multiplier(1)) < 0 || fn_Side_Of_Boundary(x, t.X_PY_Multiplier(n)) > 0) return 1.0;
    // k becomes the first row at or below x, so at a repeated depth it is the upper row of the
    // pair.
    int k = n;
    for (int r = 2; r <= n; ++r)
        if (fn_Side_Of_Boundary(x, t.X_PY_Multiplier(r)) <= 0) {
            k = r;
            break;
        }
    // The last depth is settled before the step rule: if the table ends in a repeated depth, x
    // there keeps the upper row's value, because nothing below it belongs to the table.
    if (fn_On_Boundary(x, t.X_PY_Multiplier(n))) return m(k);
    if (fn_Side_Of_Boundary(x, t.X_PY_Multiplier(k)) < 0) {
        // Row k is strictly below x here and row k - 1 is not, so the two depths differ and the
        // division is sound.
        const double x0 = t.X_PY_Multiplier(k - 1);
        const double x1 = t.X_PY_Multiplier(k);
        return m(k - 1) + (x - x0) * (m(k) - m(k - 1)) / (x1 - x0);
    }
    if (k < n && t.X_PY_Multiplier(k + 1) == t.X_PY_Multiplier(k)) return m(k + 1);
    return m(k);
}

std::string Line8_Suffix(const PY_Plot_Labels& labels) {
    if (US_Units())
        return labels.suffix_uscs.empty() ? "): y(in), p(lb/in), for " + std::string(labels.model_text)
                                          : std::string(labels.suffix_uscs);
    return labels.suffix_si.empty() ? "): y(m),  p(kN/m),  for " + std::string(labels.model_text)
                                    : std::string(labels.suffix_si);
}

double PY_Soil_Depth(int32_t i) {
    return PY_Report_Mode() ? PY_Output_Depth_Data.X_PY_Output_Depth(i) : Pile_Node_Data.XVertNode(i);
}

// The station looked up afresh; dim2 is the result of the pile property lookup.
// A station on a layer boundary takes the soil of the interface exactly.
PY_Station Fresh_Station(int32_t i, bool& dim2) {
    // Snapping x first makes the ground depth and both multipliers refer to the same interface
    // depth.
    const double x = fn_Depth_On_Layer_Boundary(PY_Soil_Depth(i));
    const double zg = x - Pile_Property_Table.XGroundSurface;
    // This call must come before the return, which reads the width it leaves in
    // Pile_Properties_At_Depth.
    dim2 = Compute_Pile_Properties_at_Depth_X(Pile_Node_Data.XNode(i));
    return {x, zg, Pile_Properties_At_Depth.WidthAtX, fn_PMult_at_Depth_X(x), fn_YMult_at_Depth_X(x)};
}

}  // namespace

bool PY_Report_Mode() { return PY_Output_Depth_Data.i_PrintPYCurves != 0; }

PY_Station PY_Station_Kept(int32_t i) {
    bool dim2 = false;
    const PY_Station s = Fresh_Station(i, dim2);
    auto& w = PY_Depth_Work;
    // Nothing is kept in report mode, where i counts output depths and would overwrite the record
    // of an unrelated node. A generation of 0 also turns keeping off.
    if (PY_Report_Mode() || w.Node_Generation == 0 || i < 1 || i > NodeSlots) return s;
    const auto& r = Pile_Properties_At_Depth;
    // The generation stamp is what PY_Station_At compares, so records of an earlier generation are
    // passed over without being erased. The pile properties go in too, because a later hit has to
    // restore them as a fresh lookup would have left them.
    w.Station(i) = {w.Node_Generation, s.x, s.zg, s.b, s.pm, s.ym,
                    r.WidthAtX, r.IAtX, r.AreaAtX, r.EIAtX, r.Dim2AtX, To_Logical(dim2)};
    return s;
}

double fn_PMult_at_Depth_X(double x) { return Multiplier_At(x, PY_Multiplier_Table.PMult_Table); }
double fn_YMult_at_Depth_X(double x) { return Multiplier_At(x, PY_Multiplier_Table.YMult_Table); }

double PY_Signed_Deflection(int32_t i, double x) {
    const auto& nd = Pile_Node_Data;
    if (!PY_Report_Mode()) return nd.YNode(i);
    // The clamp keeps the node indexes below inside the arrays even when the node count is 0 or
    // too large.
    const int n = std::clamp(nd.NumNodes, 1, MaxNodes);
    if (x <= nd.XVertNode(1)) return nd.YNode(1);
    for (int k = 2; k <= n; ++k)
        if (nd.XVertNode(k) >= x) {
            // Nodes at 0 and 10 with deflections 0.4 and 0.2 give 0.35 at x = 2.5. Depths that do
            // not increase would divide by zero or reverse the slope, so the lower node's value is
            // taken instead.
            const double x0 = nd.XVertNode(k - 1);
            const double x1 = nd.XVertNode(k);
            if (x1 <= x0) return nd.YNode(k);
            return nd.YNode(k - 1) + (x - x0) * (nd.YNode(k) - nd.YNode(k - 1)) / (x1 - x0);
        }
    return nd.YNode(n);
}

// UnsetValue is a marker compared exactly, so it must be stored unchanged for the fallback to
// work.
double PY_Equivalent_Layer_Top(int32_t l) {
    const double eq = Layering_Correction_Data.X_Eq_LayerTop(l);
    if (eq != UnsetValue) return eq;
    return Soil_Layer_Data.XLayerTop(l) - Pile_Property_Table.XGroundSurface;
}

bool Soil_Movement_On() {
    return Is_True(Run_Options.ib_UseSoilMovementOne) || Is_True(Run_Options.ib_UseSoilMovementAll);
}

double PY_Relative_Deflection(int32_t i, double ym, bool with_movement) {
    // Without a soil-movement option the movement array carries nothing of
    // this case, so only the pile's own deflection counts.
    const double m = with_movement && Soil_Movement_On() ? Soil_Movement_Data.Node_Soil_Movement(i) : 0.0;
    return std::fabs(Pile_Node_Data.YNode(i) - m) / ym;
}

// The soil reaction follows the deflection relative to the soil, Es (y - m), so its constant part
// Es m moves to the load side. EsNode(i) must therefore hold this node's current modulus before
// the call.
void Store_PY_Load_Term(int32_t i) {
    if (!Soil_Movement_On()) return;
    auto& nd = Pile_Node_Data;
    auto& sm = Soil_Movement_Data;
    // The case's own distributed load: an LRFD run's combination carries its
    // load groups', which no profile of LOADING holds.
    nd.WNode(i) = sm.Node_Soil_Movement(i) * nd.EsNode(i) + nd.DistLoadNode(i);
    sm.Node_Movement_Loaded(i) = True_Value;
}

void Write_PY_Line7(int32_t i, const PY_Plot_Labels& labels) {
    const std::string_view label = US_Units() ? labels.line7_uscs : labels.line7_si;
    Write_Plot_Record(Out_Line().ES(PY_Output_Depth_Data.X_PY_Output_Depth(i), 15, 7).I(NumPYCurvePoints, 5),
                      std::string(label) + Format_I(i, 0));
}

void Write_PY_Line8(int32_t j, double y, double p, const PY_Plot_Labels& labels) {
    Write_Plot_Record(Out_Line().ES(y, 15, 7).ES(p, 15, 7), "Line 8(" + Format_I(j, 0) + Line8_Suffix(labels));
}

void Write_PY_Curve(int32_t i, const PY_Plot_Labels& labels, const PY_Curve_Values& y, const PY_Curve_Values& p) {
    Write_PY_Line7(i, labels);
    Write_PY_Table_Heading(Run_Options.IUNITS);
    for (int j = 0; j < NumPYCurvePoints; ++j) {
        Write_PY_Table_Row(y[static_cast<std::size_t>(j)], p[static_cast<std::size_t>(j)]);
        Write_PY_Line8(j + 1, y[static_cast<std::size_t>(j)], p[static_cast<std::size_t>(j)], labels);
    }
}

// A unit code that is neither US nor SI gets the rule line alone.
void Write_PY_Table_Heading(int32_t u) {
    if (u == Units_US) {
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "   y, inches         p, lbs/in   ");
    } else if (u == Units_SI) {
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "   y, meters          p, kN/m    ");
    }
    Write_Line(Unit::Report, "---------------   ---------------");
}

// Every form fills 12 columns, with fewer decimals as the size grows: 0.0005 prints with 8
// decimals, 0.25 with 5, 123456.7 with none, and values above 99999999.99 or below 1e-5 go to
// exponent form.
std::string Format_PY_Table_Value(double v, char decimal) {
    // Rounding residue becomes a plain zero, which also removes a minus sign. A NaN fails this
    // comparison and reaches its own test below.
    if (std::fabs(v) < 1e-12) v = 0.0;
    const double a = std::fabs(v);
    if (std::isnan(v)) return Format_A("Not-a-Number", 12);
    if (v == 0.0 || a < 1e-25) return " " + Format_F(0.0, 11, 5, decimal);
    if (a > 99999999.99) return Format_ES(v, 12, 5, decimal);
    if (a > 99999.99999) return " " + Format_F(v, 11, 0, decimal);
    if (a > 0.001) return " " + Format_F(v, 11, 5, decimal);
    if (a >= 1e-5) return " " + Format_F(v, 11, 8, decimal);
    return Format_ES(v, 12, 5, decimal);
}

void Write_PY_Table_Row(double y, double p) {
    const char d = Decimal_Of(Unit::Report);
    Write_Line(Unit::Report, "  " + Format_PY_Table_Value(y, d) + std::string(6, ' ') + Format_PY_Table_Value(p, d));
}


void Write_PY_Field_Line(const std::string& text, const std::string& field, const std::string& unit) {
    Out_Line line = Line_For(Unit::Report);
    line.A(text).T(56).A("= ").A(field);
    if (!unit.empty()) line.X(1).A(unit);
    Write_Line(Unit::Report, line);
}

// A heading value too wide for its Fw.d takes up to four columns more, as a
// line's widening field does: the K_i of a wide shaft in hard rock, in kPa,
// is a number worth showing. A value wider still is no soil's, and keeps its
// asterisks.
std::string PY_F_Field(double v, int w, int d) {
    constexpr std::size_t Extra_Columns = 4;
    const char decimal = Decimal_Of(Unit::Report);
    const std::string field = Out_Line(decimal).FW(v, w, d).Str();
    // For w = 10 a field of 14 characters stands, while one of 15 falls back to the fixed width.
    // Infinities and NaN keep the text already formed.
    if (std::isfinite(v) && field.size() > static_cast<std::size_t>(w) + Extra_Columns)
        return Format_F(v, w, d, decimal);
    return field;
}
std::string PY_ES_Field(double v, int w, int d) { return Format_ES(v, w, d, Decimal_Of(Unit::Report)); }
std::string PY_Real_Value_Field(double v, int w) { return Format_Real_Value(v, w, Decimal_Of(Unit::Report)); }

std::string PY_Label(const std::string& label) { return Trim_Right(label); }

double PY_Report_Depth(double x) { return US_Units() ? x / In_Per_Ft : x; }

std::vector<int> Typed_Points_Beyond(int32_t l, const Typed_Soil_Value& v) {
    const int n = std::min(Soil_Property_Profile.Num_Profile_Points, MaxSoilProfilePoints);
    std::vector<int> out;
    // Layer 2 looks at points 3 and 4 first, then at 2 and 5. The bounds test drops point 0, which
    // layer 1 would ask for, and points past the end of the profile.
    for (const auto& group : {std::array<int, 2>{2 * l - 1, 2 * l}, std::array<int, 2>{2 * l - 2, 2 * l + 1}}) {
        for (int p : group)
            if (p >= 1 && p <= n && v.Beyond(v.at(p))) out.push_back(p);
        if (!out.empty()) break;
    }
    return out;
}

std::string Typed_Points_Text(const std::vector<int>& points, const Typed_Soil_Value& v) {
    std::string text;
    int layer = 0;
    for (int p : points) {
        const int line =
            p >= 1 && p <= MaxSoilProfilePoints ? Line_Marks().soil_property[static_cast<std::size_t>(p)] : 0;
        // Points 3 and 4 both give (p + 1) / 2 = 2, and the odd one is the top. Only neighbours in
        // the list are joined, so points of one layer must stand next to each other.
        const bool same_layer = (p + 1) / 2 == layer;
        layer = (p + 1) / 2;
        if (same_layer)
            text += " and of ";
        else
            text += (text.empty() ? "soil layer " : ", and soil layer ") + Format_I(layer, 0) + ", " + v.what + " of ";
        text += Shown_Number(v.at(p) * v.shown_per_unit) + (v.unit.empty() ? "" : " " + v.unit) + " at its " +
                (p % 2 == 1 ? "top" : "bottom");
        // A line number of 0 means none is known, and the reference is left out.
        if (line > 0) text += std::string(same_layer ? " (line " : " (SOIL LAYERS line ") + std::to_string(line) + ")";
    }
    return text;
}

Typed_Soil_Value Typed_Friction_Angle() {
    return {.what = "a friction angle",
            .unit = "degrees",
            .at = [](int p) { return Soil_Property_Profile.Phi_Profile(p); },
            .low = Least_Usual_Friction_Angle,
            .high = Largest_Usual_Friction_Angle};
}

// The strength is read from the same profile column as cohesion. No range is set here;
// Soil_Value_Warning::Outside fills it in.
Typed_Soil_Value Typed_Rock_Strength() {
    return {.what = "a strength qu",
            .unit = US_Units() ? "psi" : "kPa",
            .at = [](int p) { return Soil_Property_Profile.Cu_Profile(p); }};
}

std::string Soil_Layer_Named(int32_t l) {
    const int line = l >= 1 && l <= MaxSoilLayers ? Line_Marks().layer_depths[static_cast<std::size_t>(l)] : 0;
    return "soil layer " + Format_I(l, 0) + (line > 0 ? " (SOIL LAYERS line " + std::to_string(line) + ")" : "");
}

std::string Typed_Value_Source(int32_t l, const Typed_Soil_Value& v, double node_value) {
    const std::vector<int> points = Typed_Points_Beyond(l, v);
    if (!points.empty()) return Typed_Points_Text(points, v);
    return Soil_Layer_Named(l) + ", " + v.what + " of " + Shown_Number(node_value * v.shown_per_unit) +
           (v.unit.empty() ? "" : " " + v.unit);
}

// The infinite limit can never be exceeded, so only the low side is tested.
void Soil_Value_Warning::Below(int32_t n, double low) const {
    Outside(n, low, std::numeric_limits<double>::infinity());
}

void Soil_Value_Warning::Above(int32_t n, double high) const {
    Outside(n, -std::numeric_limits<double>::infinity(), high);
}

void Soil_Value_Warning::Outside(int32_t n, double low, double high) const {
    // Values equal to a limit pass, and a NaN raises nothing because both comparisons are false.
    if (!(v < low || v > high)) return;
    // The number is registered as negative whichever sign the caller gives. The callback refers to
    // this object and the arguments, so it has to run before Outside returns.
    Register_Value_Warning(-std::abs(n), [&] {
        Typed_Soil_Value t = typed();
        // Typed_Value_Source picks the typed points by this range, so it must be the range that
        // the node's value failed.
        t.low = low;
        t.high = high;
        return Typed_Value_Source(l, t, v);
    });
}

namespace {

Typed_Soil_Value Typed_Cohesion() {
    const bool us = US_Units();
    return {.what = "a cohesion",
            .unit = us ? "psf" : "kPa",
            .shown_per_unit = us ? Sq_In_Per_Sq_Ft : 1.0,
            .at = [](int p) { return Soil_Property_Profile.Cu_Profile(p); }};
}

}  // namespace

// The cohesion of a node on an interface is the layers' shared one, not
// this layer's own: no warning there.
void Warn_Of_Cohesion_Outside(int32_t n, int32_t l, double c, double low, double high) {
    // The flag describes the latest strength lookup, so this must be called after the lookup for
    // the same node and before the next one.
    if (!Is_True(PY_Work_Data.b_AtInterface)) Soil_Value_Warning{l, c, Typed_Cohesion}.Outside(n, low, high);
}

}  // namespace torvi
