#pragma once
// The one node loop that every p-y model runs through. A model is split in
// two: a pure curve (one depth's values in, p(y) out, no records read) and a
// small model object that gathers those values at an index, checks them, and
// describes the curve's report heading as data. The loop does the rest: the
// secant modulus and load term in solve mode, the heading, the 17 points and
// the plot records in report mode.
//
// A model M used with Run_PY_Node_Loop<M> provides
//   using Curve = ...;   // double p(double y) const   (y >= 0, no multipliers)
//                        // double Pu() const          (ultimate resistance)
//                        // double Small_Deflection() const, Initial_Modulus() const
//   static constexpr bool Follows_Soil_Movement, Stores_Load_Term;
//   std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool report);
//                        // reads the records; raises an error and gives nullopt on bad input
//   void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h);
//   PY_Curve_Values Report_Deflections(const Curve& c);   // before the y-multiplier
//   const PY_Plot_Labels& Labels(const Curve& c);
// and, where it needs them,
//   const Curve* Kept_Curve(int32_t l, int32_t i, bool report, PY_Station& s);
//                        // the curve an earlier sweep built and its station s, where it still
//                        // holds, or nullptr: asked before Curve_At, with Curve_At's side
//                        // effects (those of the station's lookup aside)
//   bool Check_Modulus(int32_t i, const Curve& c, double yr, double es);  // false after an error
//   void Notes(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h);  // after the curve
//   void Report_Points(const PY_Station& s, const Curve& c, PY_Curve_Values& y, PY_Curve_Values& p);
//                        // printed points (multipliers applied) where they are not p at the deflections
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/records.hpp"
#include "soil/py_common.hpp"

namespace torvi {

// A curve's heading block in the report, line by line, as data. Value lines
// are "text", a tab to column 56, "= ", the value field and the unit.
struct PY_Heading_Line {
    enum class Kind { Text, Fixed, Sci, Real, Integer, Field };
    Kind kind = Kind::Text;
    std::string text;
    double value = 0.0;
    int w = 0, d = 0;
    std::string unit;
};

class PY_Heading {
public:
    PY_Heading& Text(std::string line);  // a line as it stands; "" for an empty line
    PY_Heading& Value(std::string text, double v, int w, int d, std::string unit = {});  // Fw.d
    PY_Heading& Sci(std::string text, double v, int w, int d, std::string unit = {});    // ESw.d
    PY_Heading& Real(std::string text, double v, int w, std::string unit = {});          // Write_Real_Value form
    PY_Heading& Integer(std::string text, int32_t v, int w, std::string unit = {});
    PY_Heading& Field(std::string text, std::string field, std::string unit = {});       // a field already formatted

    // The lines most headings share: "Depth of top of Layer l below pile
    // head", the depths of the curve below the pile head and the ground
    // (F12.3 in ft or m); "Pile diameter" (in, or mm); the opening of two
    // empty lines, the title, an empty line, the layer number (Iw), the
    // depth lines and the diameter line.
    PY_Heading& Depth_Lines(int32_t l, double x, double zg);
    PY_Heading& Pile_Diameter(double b, const std::string& text = "Pile diameter");
    PY_Heading& Opening(const std::string& title, int32_t l, int w, double x, double zg, double b);

    std::vector<PY_Heading_Line> lines;
};

// Writes the lines to the report in its decimal symbol.
void Write_PY_Heading(const PY_Heading& h);

// Node i of layer l on curve c in solve mode: its secant modulus and load
// term. False to stop the loop. Without a soil-movement option (`movement`)
// the node's own deflection alone counts and there is no load term to store.
template <class Model>
inline bool Solve_PY_Node(int32_t i, const PY_Station& s, const typename Model::Curve& c, bool movement,
                          Model& model) {
    const double yr = movement ? PY_Relative_Deflection(i, s.ym, Model::Follows_Soil_Movement)
                               : std::fabs(Pile_Node_Data.YNode(i)) / s.ym;
    const double es = yr < c.Small_Deflection() ? c.Initial_Modulus() : s.pm * c.p(yr) / (s.ym * yr);
    if constexpr (requires { model.Check_Modulus(i, c, yr, es); }) {
        if (!model.Check_Modulus(i, c, yr, es)) return false;
    }
    Pile_Node_Data.EsNode(i) = es;
    if constexpr (Model::Stores_Load_Term) {
        if (movement) Store_PY_Load_Term(i);
    }
    return true;
}

// The report of index i of layer l on curve c: its heading, points and notes.
template <class Model>
void Report_PY_Node(int32_t l, int32_t i, const PY_Station& s, const typename Model::Curve& c, Model& model) {
    PY_Heading h;
    model.Heading(l, s, c, h);
    Write_PY_Heading(h);
    PY_Curve_Values ys{};
    PY_Curve_Values ps{};
    if constexpr (requires { model.Report_Points(s, c, ys, ps); }) {
        model.Report_Points(s, c, ys, ps);
    } else {
        const PY_Curve_Values y = model.Report_Deflections(c);
        for (std::size_t j = 0; j < y.size(); ++j) {
            ys[j] = s.ym * y[j];
            ps[j] = s.pm * c.p(y[j]);
        }
    }
    Write_PY_Curve(i, model.Labels(c), ys, ps);
    if constexpr (requires { model.Notes(l, s, c, h); }) {
        PY_Heading n;
        model.Notes(l, s, c, n);
        Write_PY_Heading(n);
    }
}

template <class Model>
void Run_PY_Node_Loop(int32_t l, Model& model) {
    const auto& st = Pile_Solution_State;
    const bool report = PY_Report_Mode();
    const bool movement = Soil_Movement_On();
    for (int32_t i = st.i_pyFirst; i <= st.i_pyLast; ++i) {
        // A kept curve (solve mode) is read where it lies, with its station:
        // a copy of a curve cost as much as the rest of the node's modulus.
        // It reads no pile property, so the station is looked up again, for
        // the pile properties it leaves, only where the loop ends.
        if constexpr (requires(PY_Station s) { model.Kept_Curve(l, i, report, s); }) {
            PY_Station s;
            if (const typename Model::Curve* kept = model.Kept_Curve(l, i, report, s)) {
                const bool solved = Solve_PY_Node(i, s, *kept, movement, model);
                if (!solved || i == st.i_pyLast) PY_Station_At(i);
                if (!solved) return;
                continue;
            }
        }
        const PY_Station s = PY_Station_At(i);
        const std::optional<typename Model::Curve> c = model.Curve_At(l, i, s, report);
        if (!c) return;
        if (report)
            Report_PY_Node(l, i, s, *c, model);
        else if (!Solve_PY_Node(i, s, *c, movement, model))
            return;
    }
}

}  // namespace torvi
