// Vuggy limestone (strong rock): the bilinear p-y criterion of Reese and
// Nyman (1978) for the vuggy limestone of the Florida Keys, as given by
// Reese (1997): a rise with the modulus 2000 su to 0.0004 b, a second slope
// of 100 su up to the ultimate resistance b su (su = qu / 2), then the
// resistance of the broken rock.
// Inputs: US customary runs inches, lb, psi, pci; SI runs metres, kN, kPa,
// kN/m3. Uniaxial compressive strength qu from the strength profile.
#include "soil/py/vuggy_limestone.hpp"

#include <optional>

#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

double Vuggy_Limestone_Curve::p(double y) const {
    if (y < y1) return Ki * y;
    if (y <= y2) return 100.0 * su * (y - y1) + p1;
    return 0.5 * gamma * b * zg;  // the broken rock
}

Vuggy_Limestone_Curve Vuggy_Limestone_Curve_At(const Vuggy_Limestone_Inputs& in) {
    Vuggy_Limestone_Curve c;
    c.qu = in.qu;
    c.su = 0.5 * in.qu;
    c.b = in.b;
    c.zg = in.zg;
    c.gamma = in.gamma;
    c.y1 = 0.0004 * in.b;
    c.p1 = 0.8 * in.b * c.su;
    c.Ki = 2000.0 * c.su;
    // Without strength the second slope has no length.
    c.y2 = c.su > 0.0 ? (in.b * c.su - c.p1) / (100.0 * c.su) + c.y1 : c.y1;
    return c;
}

namespace {

constexpr int32_t Warning_Strength_Range = 308;

constexpr PY_Plot_Labels Vuggy_Labels{
    "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
    "vuggy limestone rock"};

struct Vuggy_Limestone_Model {
    struct Curve : Vuggy_Limestone_Curve {
        double ym = 1;
        // Below the small-deflection limit the modulus takes the y-multiplier only.
        double Initial_Modulus() const { return Ki / ym; }
    };
    // The rock does not move with the soil: the pile's own deflection counts.
    static constexpr bool Follows_Soil_Movement = false;
    static constexpr bool Stores_Load_Term = false;

    std::optional<Curve> Curve_At(int32_t l, int32_t, const PY_Station& s, bool /*report*/) {
        if (Error_Raised()) return std::nullopt;
        Vuggy_Limestone_Inputs in;
        in.b = s.b;
        in.zg = s.zg;
        in.qu = fn_Cu_at_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
        if (Error_Raised()) return std::nullopt;
        Curve c;
        static_cast<Vuggy_Limestone_Curve&>(c) = Vuggy_Limestone_Curve_At(in);
        c.ym = s.ym;

        // The layer top carries the strength of the interface, not the rock's own.
        if (s.x > Soil_Layer_Data.XLayerTop(l)) {
            // The usual strengths qu, 1000 to 2500 psi.
            const bool us = US_Units();
            const double low = us ? 1000.0 : 6894.76;
            const double high = us ? 2500.0 : 17236.89;
            Soil_Value_Warning{l, in.qu, Typed_Rock_Strength}.Outside(Warning_Strength_Range, low, high);
        }
        return c;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        h.Opening("p-y Curve for Vuggy Limestone (Strong Rock) Criteria", l, 12, s.x, s.zg, s.b);
        h.Value("Uniaxial compressive strength", c.qu, 12, 3, PY_Label(Unit_Labels.Lbl_Stress));
        h.Value("p-multiplier", s.pm, 12, 5);
        h.Value("y-multiplier", s.ym, 12, 5);
    }

    // The printed curve ends at b su, before the drop to the broken rock.
    PY_Curve_Values Report_Deflections(const Curve& c) {
        PY_Curve_Values y{};
        for (std::size_t k = 1; k + 1 < y.size(); ++k)
            y[k] = c.y1 + static_cast<double>(k - 1) * (c.y2 - c.y1) / 15.0;
        y[NumPYCurvePoints - 1] = c.y2;
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Vuggy_Labels; }
};

}  // namespace

void Compute_PY_Vuggy_Limestone(int32_t l) {
    Vuggy_Limestone_Model model;
    Run_PY_Node_Loop(l, model);
}

}  // namespace torvi
