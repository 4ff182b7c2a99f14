// Elastic subgrade: a linear p-y curve, p = k b y, the beam on an elastic
// (Winkler) foundation of Hetenyi, M. (1946), "Beams on Elastic Foundation".
// Inputs: the subgrade modulus k at the top and bottom of the layer (pci, or
// kN/m3 in SI runs), straight-line in depth; the pile width b (in or m).
#include "soil/py/elastic_subgrade.hpp"

#include <optional>
#include <string>

#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"

namespace torvi {

Elastic_Subgrade_Curve Elastic_Subgrade_Curve_At(const Elastic_Subgrade_Inputs& in) { return {in.k, in.b}; }

namespace {

// The printed points step by an eightieth of the width, to a fifth of it.
constexpr double Report_Step_Per_Width = 0.0125;

constexpr PY_Plot_Labels Elastic_Labels{
    "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
    "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ", "elastic subgrade"};

// Subgrade modulus at depth x on the line through the layer's two points.
double Subgrade_Modulus_At(int32_t l, double x) {
    const auto& sp = Soil_Property_Profile;
    const int j1 = 2 * l - 1;
    const int j2 = 2 * l;
    const double dx = sp.X_Profile(j2) - sp.X_Profile(j1);
    if (dx == 0.0) return sp.Elastic_k_Profile(j1);
    return sp.Elastic_k_Profile(j1) + (x - sp.X_Profile(j1)) * (sp.Elastic_k_Profile(j2) - sp.Elastic_k_Profile(j1)) / dx;
}

struct Elastic_Subgrade_Model {
    struct Curve : Elastic_Subgrade_Curve {
        double pm = 1, ym = 1;
        // Every deflection is "small" on a straight line, so the node takes
        // the secant with its multipliers applied, as every secant has them.
        double Initial_Modulus() const { return pm * k * b / ym; }
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    std::optional<Curve> Curve_At(int32_t l, int32_t, const PY_Station& s, bool) {
        Curve c;
        static_cast<Elastic_Subgrade_Curve&>(c) = Elastic_Subgrade_Curve_At({Subgrade_Modulus_At(l, s.x), s.b});
        if (Error_Raised()) return std::nullopt;
        c.pm = s.pm;
        c.ym = s.ym;
        return c;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const auto& L = Unit_Labels;
        const std::string depth = PY_Label(L.Lbl_Depth);
        const std::string curve_depth = US_Units() ? depth : PY_Label(L.Lbl_Length);
        h.Text("").Text("").Text("p-y Curve for Elastic Subgrade").Text("");
        h.Integer("Soil Layer Number", l, 10);
        h.Value("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, depth);
        h.Value("Depth of p-y curve below pile head", PY_Report_Depth(Pile_Property_Table.XGroundSurface + s.zg), 12,
                3, curve_depth);
        h.Value("Depth of p-y curve below ground surface", PY_Report_Depth(s.zg), 12, 3, curve_depth);
        h.Value("Pile diameter", s.b, 12, 3, PY_Label(L.Lbl_Length));
        h.Value("Elastic subgrade modulus", c.k, 12, 3, PY_Label(L.Lbl_Subgrade_Modulus));
        h.Value("p-multiplier", s.pm, 12, 5);
        h.Value("y-multiplier", s.ym, 12, 5);
    }

    PY_Curve_Values Report_Deflections(const Curve& c) {
        PY_Curve_Values y{};
        for (std::size_t j = 0; j < y.size(); ++j) y[j] = static_cast<double>(j) * Report_Step_Per_Width * c.b;
        return y;
    }

    // The printed p is the multiplied modulus times y, rounded as it always was.
    void Report_Points(const PY_Station& s, const Curve& c, PY_Curve_Values& y, PY_Curve_Values& p) {
        const PY_Curve_Values d = Report_Deflections(c);
        for (std::size_t j = 0; j < d.size(); ++j) {
            y[j] = s.ym * d[j];
            p[j] = s.pm * c.k * c.b * d[j];
        }
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Elastic_Labels; }
};

}  // namespace

void Compute_PY_Elastic_Subgrade(int32_t l) {
    Elastic_Subgrade_Model m;
    Run_PY_Node_Loop(l, m);
}

}  // namespace torvi
