#pragma once
// What every p-y model shares: where an index stands, the multipliers, the
// relative deflection and load term of solve mode, and the pieces of a
// printed curve. The node loop over a layer's indexes (py_node_loop.hpp)
// works in one of two modes: solve mode (nodes: secant soil modulus EsNode,
// load term WNode) or report mode (requested depths: a 17-point curve to the
// report and the plot file).
#include <array>
#include <cstdint>
#include <string>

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
struct PY_Plot_Labels {
    std::string line7_uscs;
    std::string line7_si;
    std::string model_text;
    std::string suffix_uscs = {};  // full suffix, when not the common form
    std::string suffix_si = {};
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

// Registers warning n (a positive number) unless the last strength lookup
// fell on a layer interface.
void Register_Strength_Range_Warning(int32_t n, int32_t l, double c);

// What raised a warning on a value of layer l, for the summary to name: "soil
// layer 1 (SOIL LAYERS line 14), a friction angle of 3.4 degrees", the value
// as the input gives it.
std::string Layer_Value_Source(int32_t l, const std::string& value, double v, const std::string& unit);

}  // namespace torvi
