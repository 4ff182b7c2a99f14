#pragma once
// What every p-y model shares: where an index stands, the multipliers, the
// relative deflection and load term of solve mode, and the pieces of a
// printed curve. The node loop over a layer's indexes (py_node_loop.hpp)
// works in one of two modes: solve mode (nodes: secant soil modulus EsNode,
// load term WNode) or report mode (requested depths: a 17-point curve to the
// report and the plot file).
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/input_records.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/solution_records.hpp"

namespace torvi {

// Points of every printed curve.
constexpr int NumPYCurvePoints = 17;
// Small-deflection limit of the models that use one.
constexpr double LimitingDeflection = 1.0E-14;

using PY_Curve_Values = std::array<double, NumPYCurvePoints>;

// ---------------------------------------------------------------------------
// Both modes.

// True when the routines work in report mode (i_PrintPYCurves not 0).
bool PY_Report_Mode();

// Where index i stands, as every model starts it: the soil depth x below the
// pile head (XVertNode(i) in solve mode, X_PY_Output_Depth(i) in report
// mode), the depth zg below the ground surface, the pile width b at XNode(i)
// and the p- and y-multipliers at x. Raises no error.
struct PY_Station {
    double x, zg, b, pm, ym;
};
// The station of PY_Station_At where nothing is kept for the node: looked up,
// and kept for the node in solve mode.
PY_Station PY_Station_Kept(int32_t i);
// A node's station depends on its depth alone, so the iterations of a case
// look it up once. The pile properties are left as the lookup leaves them.
inline PY_Station PY_Station_At(int32_t i) {
    const auto& w = PY_Depth_Work;
    if (PY_Output_Depth_Data.i_PrintPYCurves == 0 && w.Node_Generation != 0 && i >= 1 && i <= NodeSlots) {
        const PY_Node_Station& e = w.Station(i);
        if (e.generation == w.Node_Generation) {
            Restore_Pile_Properties(e);
            return {e.x, e.zg, e.b, e.pm, e.ym};
        }
    }
    return PY_Station_Kept(i);
}

// p- and y-multipliers at a depth x below the pile head (1.0 when the
// multipliers are off or x lies outside the table).
double fn_PMult_at_Depth_X(double x);
double fn_YMult_at_Depth_X(double x);

// Deflection with its sign at index i, for the direction-dependent factors of
// sloping ground: YNode(i) in solve mode; in report mode the converged
// deflection interpolated in XVertNode at the soil depth x.
double PY_Signed_Deflection(int32_t i, double x);

// Equivalent depth of the top of layer l below the ground surface; the
// layer's own top below the ground while the layering correction has not set
// one.
double PY_Equivalent_Layer_Top(int32_t l);

// True when either soil-movement option is on.
bool Soil_Movement_On();

// ---------------------------------------------------------------------------
// Solve mode.

// |YNode(i) - m| / ym, with m the node's soil movement when the model follows
// the movement and a soil-movement option is on, else 0.
double PY_Relative_Deflection(int32_t i, double ym, bool with_movement);

// With a soil-movement option on: WNode(i) = movement x EsNode(i) + the
// case's distributed load at node i (DistLoadNode), and the node is marked as
// loaded by the movement. Without one WNode is left as the case set it.
void Store_PY_Load_Term(int32_t i);

// ---------------------------------------------------------------------------
// Report mode.

// The plot labels of one model: the "Line 7" label in each unit system and
// the model text of the "Line 8(" suffix. A model whose suffix differs in
// form sets the two full suffixes instead.
// Texts of the program, constant from the start: a table of strings built
// when the library loads writes pages of memory in every run.
struct PY_Plot_Labels {
    std::string_view line7_uscs;
    std::string_view line7_si;
    std::string_view model_text;
    std::string_view suffix_uscs = {};  // full suffix, when not the common form
    std::string_view suffix_si = {};
};

// The curve of output depth i after the model's heading block: plot record
// "Line 7", the table heading, and for every point j the table row and the
// plot record "Line 8(" with the printed pair (y(j), p(j)), multipliers
// already applied.
void Write_PY_Curve(int32_t i, const PY_Plot_Labels& labels, const PY_Curve_Values& y, const PY_Curve_Values& p);

// The pieces of Write_PY_Curve, for a model that needs them apart.
void Write_PY_Line7(int32_t i, const PY_Plot_Labels& labels);
void Write_PY_Line8(int32_t j, double y, double p, const PY_Plot_Labels& labels);
void Write_PY_Table_Heading(int32_t u);
void Write_PY_Table_Row(double y, double p);
// The 12-column field of one table value.
std::string Format_PY_Table_Value(double v, char decimal);

// One line of a heading block: text, tab to column 56, "= ", the value field,
// and when unit is not empty a blank and the unit.
void Write_PY_Field_Line(const std::string& text, const std::string& field, const std::string& unit = {});

// Value fields in the report's decimal symbol.
std::string PY_F_Field(double v, int w, int d);
std::string PY_ES_Field(double v, int w, int d);
std::string PY_Real_Value_Field(double v, int w);  // the form of Write_Real_Value
// A unit label without its trailing blanks.
std::string PY_Label(const std::string& label);

// A depth as the heading blocks print it: feet in US customary runs, metres in SI.
double PY_Report_Depth(double x);

// ---------------------------------------------------------------------------
// Warnings and errors.

// A value of the soil profile, typed on the property lines of SOIL LAYERS,
// and the range outside which a warning (or an error) on it holds.
struct Typed_Soil_Value {
    std::string what = {};               // "a cohesion"
    std::string unit = {};               // as the input gives it; empty for none
    double shown_per_unit = 1.0;         // from the value as held to the value as typed
    std::function<double(int)> at = {};  // the value of profile point p, as held
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool Beyond(double v) const { return v < low || v > high; }
};

// The profile points whose typed value lies outside the range: those of
// layer l (2l - 1 its top, 2l its bottom) or, when neither does, those across
// its interfaces (2l - 2, 2l + 1), whose values a node on an interface may
// take. A value between a layer's two points lies outside only when one of
// them does; empty when none does.
std::vector<int> Typed_Points_Beyond(int32_t l, const Typed_Soil_Value& v);

// "soil layer 2 (SOIL LAYERS line 14)", with the line of the layer's depths.
std::string Soil_Layer_Named(int32_t l);

// Profile points as a message names them, with their property lines: "soil
// layer 2, a cohesion of 1500 kPa at its bottom (SOIL LAYERS line 35)".
// Points of one layer are named together ("... at its top (SOIL LAYERS line
// 34) and of 1500 kPa at its bottom (line 35)").
std::string Typed_Points_Text(const std::vector<int>& points, const Typed_Soil_Value& v);

// Warning n (a positive number) on the value v of layer l (as held) when it
// lies below low, above high or outside both; the summary names the typed
// values beyond the limit (Typed_Value_Source), a text built at the first
// occurrence only.
struct Soil_Value_Warning {
    int32_t l;
    double v;
    Typed_Soil_Value (*typed)();  // the kind of value, without a range
    void Below(int32_t n, double low) const;
    void Above(int32_t n, double high) const;
    void Outside(int32_t n, double low, double high) const;
};

// Register warning n (a positive number) on the cohesion c of layer l, as
// held, below low or above high, unless the last strength lookup fell on a
// layer interface. Their test is inline: every sweep asks it at every node,
// of a cohesion nearly always within its range.
void Warn_Of_Cohesion_Outside(int32_t n, int32_t l, double c, double low, double high);
inline void Warn_Of_Cohesion_Below(int32_t n, int32_t l, double c, double low) {
    if (c < low) Warn_Of_Cohesion_Outside(n, l, c, low, std::numeric_limits<double>::infinity());
}
inline void Warn_Of_Cohesion_Above(int32_t n, int32_t l, double c, double high) {
    if (c > high) Warn_Of_Cohesion_Outside(n, l, c, -std::numeric_limits<double>::infinity(), high);
}

// The friction angles of a sand, in degrees, outside which the sand models warn.
constexpr double Least_Usual_Friction_Angle = 20.0;
constexpr double Largest_Usual_Friction_Angle = 48.0;
constexpr bool Unusual_Friction_Angle(double phi_d) {
    return phi_d < Least_Usual_Friction_Angle || phi_d > Largest_Usual_Friction_Angle;
}
// The friction angle of a sand, in degrees, outside the usual ones.
Typed_Soil_Value Typed_Friction_Angle();

// The uniaxial compressive strength qu of weak rock and vuggy limestone.
Typed_Soil_Value Typed_Rock_Strength();

// What raised a warning on a value of layer l, for the summary to name: the
// typed values outside the warning's range, each with the property line it
// stands on (Typed_Points_Text). A node's value is interpolated between
// them, a value nobody typed. Only when no typed value lies outside (the
// rounding of an interpolation, or the strength that an interface shares
// with a layer that has none) is it the node's value, node_value as held,
// with the layer's depth line: "soil layer 1 (SOIL LAYERS line 14), a
// friction angle of 3.4 degrees".
std::string Typed_Value_Source(int32_t l, const Typed_Soil_Value& v, double node_value);

}  // namespace torvi
