// Liquefied sand: the empirical p-y curves of Rollins, Gerber, Lane and
// Ashford (2005), "Lateral resistance of a full-scale pile group in liquefied
// sand" (J. Geotech. Geoenviron. Eng. 131(1)), p = Pd A (B y)^C with y in mm
// and p in kN/m, limited to 15 Pd kN/m. Below the first layer the depth is
// the initial vertical effective stress over 10 kN/m3, as the authors advise.
// Inputs: the effective unit weight only (pci in US customary runs, kN/m3 in
// SI); the curve is worked in SI and returned in the run's units (inches and
// lb/in, or metres and kN/m).
#include "soil/py/liquefied_sand.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

// Widths above this take the logarithmic diameter factor, m.
constexpr double Pd_Width = 0.3;

}  // namespace

double Liquefied_Sand_Curve::p(double y) const { return std::min(Pd * r.Law(y * to_mm), Pd * r.pu) * to_run; }

Liquefied_Sand_Curve Liquefied_Sand_Curve_At(const Liquefied_Sand_Inputs& in) {
    Liquefied_Sand_Curve c;
    c.zeq = in.us ? in.zg * M_Per_In : in.zg;
    if (in.below_first_layer)
        c.zeq = in.us ? (in.gamma * in.zg / Liquefied_Sand_Pci_Per_10_Kn_Per_M3) * M_Per_In : in.zg * in.gamma / 10.0;
    c.D = in.us ? in.b * M_Per_In : in.b;
    c.Pd = c.D > Pd_Width ? 3.81 * std::log(c.D) + 5.6 : c.D / Pd_Width;
    c.r = Rollins_Coefficients(c.zeq);
    c.to_mm = in.us ? Mm_Per_In : Mm_Per_M;
    c.to_run = in.us ? Liquefied_Sand_Lb_Per_In_Per_Kn_Per_M : 1.0;
    return c;
}

namespace {

// Printed deflections of a curve that does not reach its limit within 150 mm;
// the last lies 5 percent beyond 150 mm so that the plateau shows.
constexpr PY_Curve_Values Fixed_Points_SI{
    0.0, 0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06, 0.075, 0.09, 0.1, 0.115, 0.125, 0.14, 0.15, 0.1575};
constexpr PY_Curve_Values Fixed_Points_US{
    0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 150.0 / Mm_Per_In, 157.5 / Mm_Per_In};

constexpr PY_Plot_Labels Liquefied_Labels{
    "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
    "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
    "liquefied sand"};

struct Liquefied_Sand_Model {
    struct Curve : Liquefied_Sand_Curve {
        Liquefied_Sand_Inputs in;
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    std::optional<Curve> Curve_At(int32_t l, int32_t, const PY_Station& s, bool) {
        // The curve takes no cycles, but the run reports at least one.
        auto& cycles = Analysis_Option_Values.NumberOfCycles;
        if (cycles <= 0.0) cycles = 1.0;
        Curve c;
        c.in.us = US_Units();
        c.in.zg = s.zg;
        c.in.b = s.b;
        c.in.below_first_layer = l > 1;
        c.in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        static_cast<Liquefied_Sand_Curve&>(c) = Liquefied_Sand_Curve_At(c.in);
        return c;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const auto& lbl = Unit_Labels;
        h.Text("").Text("").Text("p-y Curve Computed Using Liquefied Sand Criteria").Text("").Text("");
        h.Depth_Lines(l, s.x, s.zg);
        if (l > 1) h.Value("Normalized depth below ground surface in meters*", c.zeq, 12, 3, "m");
        h.Pile_Diameter(s.b);
        h.Value("Pile diameter in meters ", c.D, 12, 3, "m");
        if (c.in.us)
            h.Value("Average effective unit weight ", c.in.gamma * Cu_In_Per_Cu_Ft, 12, 3, PY_Label(lbl.Lbl_Unit_Weight));
        else
            h.Value("Average effective unit weight", c.in.gamma, 12, 5, PY_Label(lbl.Lbl_Subgrade_Modulus));
        h.Value("A ", c.r.A, 12, 5);
        h.Value("B ", c.r.B, 12, 5);
        h.Value("C ", c.r.C, 12, 5);
        h.Value("Pd", c.Pd, 12, 5);
        h.Value("Upper limit Pu", c.Pu(), 12, 3, PY_Label(lbl.Lbl_Line_Load));
        h.Value("Yu ", c.Yu(), 12, 5, PY_Label(lbl.Lbl_Length));
        h.Value("p-multiplier", s.pm, 12, 5);
        h.Value("y-multiplier", s.ym, 12, 5);
        h.Text("");
        if (l > 1) {
            h.Text("The depth of the p-y curve was equated to the initial vertical stress divided ");
            h.Text("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
        }
        if (c.zeq > 6.0) {
            h.Text("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
            h.Text("6.0 meters recommended by Rollins, et al. (2005)");
        }
    }

    // Fifteen steps to the limit and one 5 percent beyond it; the fixed list
    // when the limit is not reached within 150 mm.
    PY_Curve_Values Report_Deflections(const Curve& c) {
        PY_Curve_Values y = c.in.us ? Fixed_Points_US : Fixed_Points_SI;
        if (c.r.limited)
            for (std::size_t k = 0; k < y.size(); ++k) y[k] = k < 16 ? static_cast<double>(k) * c.Yu() / 15.0 : 1.05 * c.Yu();
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Liquefied_Labels; }

    void Notes(int32_t, const PY_Station&, const Curve&, PY_Heading& h) { h.Text(""); }
};

}  // namespace

void Compute_PY_Liquefied_Sand(int32_t l) {
    Liquefied_Sand_Model model;
    Run_PY_Node_Loop(l, model);
}

}  // namespace torvi
