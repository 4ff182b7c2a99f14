// Vuggy limestone (strong rock): the bilinear p-y criterion of Reese and
// Nyman (1978) for the vuggy limestone of the Florida Keys, as given by
// Reese (1997): a rise with the modulus 2000 su to 0.0004 b, a second slope
// of 100 su up to the ultimate resistance b su (su = qu / 2), then the
// resistance of the broken rock.
// Inputs: US customary runs inches, lb, psi, pci; SI runs metres, kN, kPa,
// kN/m3. Uniaxial compressive strength qu from the strength profile.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr int32_t Warning_Strength_Range = 308;

struct Vuggy_Curve {
    double su, b, zg, gamma;
    double y1, p1, Ki, y2;

    Vuggy_Curve(double qu, double width, double depth, double unit_weight)
        : su(0.5 * qu), b(width), zg(depth), gamma(unit_weight), y1(0.0004 * width), p1(0.8 * width * su),
          Ki(2000.0 * su),
          // Without strength the second slope has no length.
          y2(su > 0.0 ? (width * su - p1) / (100.0 * su) + y1 : y1) {}

    double p(double y) const {
        if (y < y1) return Ki * y;
        if (y <= y2) return 100.0 * su * (y - y1) + p1;
        return 0.5 * gamma * b * zg;  // the broken rock
    }
};

}  // namespace

void Compute_PY_Vuggy_Limestone(int32_t l) {
    if (Pile_Solution_State.i_pyFirst > Pile_Solution_State.i_pyLast) return;
    const bool report = PY_Report_Mode();
    const bool us = PY_US_Units();
    const PY_Plot_Labels labels{"Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
                                "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
                                "vuggy limestone rock"};

    for (int32_t i = Pile_Solution_State.i_pyFirst; i <= Pile_Solution_State.i_pyLast; ++i) {
        const auto [x, zg, b, pm, ym] = PY_Station_At(i);
        if (Error_Raised()) return;
        const double qu = fn_Cu_at_Depth_X(x);
        if (Error_Raised()) return;
        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;
        const Vuggy_Curve c(qu, b, zg, gamma);

        // The layer top carries the strength of the interface, not the rock's own.
        if (x > Soil_Layer_Data.XLayerTop(l)) {
            const double low = us ? 500.0 : 3447.38;  // su at qu = 1000 psi
            const double high = us ? 2500.0 : 17236.89;
            if (c.su < low) Register_Warning(-Warning_Strength_Range);
            if (2.0 * c.su > high) Register_Warning(-Warning_Strength_Range);
        }

        if (!report) {
            // The rock does not move with the soil: the pile's own deflection counts.
            const double yr = std::fabs(Pile_Node_Data.YNode(i)) / ym;
            Pile_Node_Data.EsNode(i) = yr >= LimitingDeflection ? pm * c.p(yr) / (ym * yr) : c.Ki / ym;
            continue;
        }

        Write_PY_Heading_Opening("p-y Curve for Vuggy Limestone (Strong Rock) Criteria", l, 12, x, zg, b);
        Write_PY_Field_Line("Uniaxial compressive strength", PY_F_Field(2.0 * c.su, 12, 3),
                            PY_Label(Unit_Labels.Lbl_Stress));
        Write_PY_Field_Line("p-multiplier", PY_F_Field(pm, 12, 5));
        Write_PY_Field_Line("y-multiplier", PY_F_Field(ym, 12, 5));

        // The printed curve ends at b su, before the drop to the broken rock.
        PY_Curve_Values y{}, p{};
        for (int k = 1; k <= NumPYCurvePoints; ++k) {
            const double yk = k == 1 ? 0.0 : k == NumPYCurvePoints ? c.y2 : c.y1 + (k - 2) * (c.y2 - c.y1) / 15.0;
            y[static_cast<std::size_t>(k - 1)] = ym * yk;
            p[static_cast<std::size_t>(k - 1)] = pm * c.p(yk);
        }
        Write_PY_Curve(i, labels, y, p);
    }
}

}  // namespace torvi
