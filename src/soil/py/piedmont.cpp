// Piedmont residual soil: p-y curves from one field test per layer after
// Simpson and Brown (2006), "Development of p-y curves for Piedmont residual
// soils" (Georgia DOT): a modulus of subgrade reaction Es0 correlated with the
// SPT N60, the cone tip resistance qc, the dilatometer modulus or the
// pressuremeter modulus; linear to 0.001 b, logarithmic softening to
// 0.0375 b, constant beyond.
// Inputs: US customary runs inches, lb, psi, pci (SPT N60 in blows/ft);
// SI runs metres, kN, kPa, kN/m3 (blows/0.3 m).
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "engine/output/registers.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py_common.hpp"

namespace torvi {

namespace {

// Field_Test_Type_Codes; any other code is the pressuremeter.
constexpr int32_t Test_SPT = 1;
constexpr int32_t Test_CPT = 2;
constexpr int32_t Test_DMT = 3;

constexpr double psi_to_kPa = 6.894757293168;
constexpr double inch_to_m = 0.0254;

// Es0 from the field test value v (pci in US customary runs, kN/m3 in SI).
double Es0_From_Test(int32_t T, double v, bool us) {
    switch (T) {
        case Test_SPT: return us ? 22.0 * v : v * 151.684660449696 / inch_to_m;
        case Test_CPT: return us ? 0.813581360593824 * v : v * 0.813581360593824 / inch_to_m;
        case Test_DMT: return us ? 0.076 * v : (v / psi_to_kPa) * 0.52400155404 / inch_to_m;
        default: return us ? 0.235 * v : (v / psi_to_kPa) * 1.6202679631499999 / inch_to_m;
    }
}

struct Piedmont_Curve {
    double Es0, b, y1, y2, K1, pmax;

    explicit Piedmont_Curve(double es0, double width)
        : Es0(es0), b(width), y1(0.001 * width), y2(0.0375 * width), K1(width * es0),
          pmax(0.00811202840151955 * width * width * es0) {}

    double p(double y) const {
        if (y < y1) return K1 * y;
        if (y < y2) return Es0 * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
        return pmax;
    }
};

void Write_Field_Test_Lines(int32_t T, double v, bool us) {
    const char* name = "Pressuremeter Test";
    const char* label = "DMT Epmt";
    std::string unit = us ? "psi" : "kPa";
    if (T == Test_SPT) {
        name = "Standard Penetration Test";
        label = "SPT  N60-value";
        unit = us ? "blows/ft" : "blows/0.3 m";
    } else if (T == Test_CPT) {
        name = "Cone Penetration Test";
        label = "CPT qc";
    } else if (T == Test_DMT) {
        name = "Dilatometer Test";
        label = "DMT Edmt";
    }
    Write_PY_Field_Line("Type of Field Test", name);
    Write_PY_Field_Line(label, PY_F_Field(v, 12, 3), unit);
}

}  // namespace

void Compute_PY_Piedmont(int32_t l) {
    if (Pile_Solution_State.i_pyFirst > Pile_Solution_State.i_pyLast) return;
    const bool report = PY_Report_Mode();
    const bool us = PY_US_Units();
    const auto& P = Soil_Property_Profile;
    const int32_t first = Pile_Solution_State.i_pyFirst;
    const int32_t last = Pile_Solution_State.i_pyLast;
    const PY_Plot_Labels labels{"Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
                                "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
                                "Piedmont residual soil"};
    const int32_t j1 = 2 * l - 1;
    const int32_t j2 = 2 * l;
    const int32_t T = P.i_Field_Test_Type(j1);
    const auto& values = T == Test_SPT   ? P.SPT_N_Profile
                         : T == Test_CPT ? P.qc_Profile
                         : T == Test_DMT ? P.Edmt_Profile
                                         : P.Epmt_Profile;

    for (int32_t i = first; i <= last; ++i) {
        const auto [x, zg, b, pm, ym] = PY_Station_At(i);
        if (Error_Raised()) return;
        // A layer of no thickness has one value: its top line's.
        const double h = P.X_Profile(j2) - P.X_Profile(j1);
        const double v = h > 0.0 ? values(j1) + (x - P.X_Profile(j1)) / h * (values(j2) - values(j1)) : values(j1);
        const Piedmont_Curve c(Es0_From_Test(T, v, us), b);

        if (!report) {
            auto& nd = Pile_Node_Data;
            const double yr = PY_Relative_Deflection(i, ym, true);
            nd.EsNode(i) = yr >= LimitingDeflection ? (pm / ym) * c.p(yr) / yr : c.K1 / ym;
            continue;
        }

        Write_PY_Heading_Opening("p-y Curve Computed Using the Piedmont Residual Soil Criteria", l, 10, x, zg, b);
        Write_Field_Test_Lines(T, v, us);
        Write_PY_Field_Line("Initial p-y Modulus from Field Tests", PY_F_Field(c.Es0, 12, 3),
                            PY_Label(Unit_Labels.Lbl_Stress) + "/" + PY_Label(Unit_Labels.Lbl_Length));
        Write_PY_Field_Line("p-multiplier", PY_F_Field(pm, 12, 5));
        Write_PY_Field_Line("y-multiplier", PY_F_Field(ym, 12, 5));

        PY_Curve_Values y{}, p{};
        for (int k = 1; k <= NumPYCurvePoints; ++k) {
            double yk = 0.0;
            if (k == 2) yk = c.y1;
            else if (k >= 3 && k <= 15) yk = c.y1 + (k - 2) * (c.y2 - c.y1) / 14.0;
            else if (k == 16) yk = c.y2;
            else if (k == 17) yk = 1.05 * c.y2;
            y[static_cast<std::size_t>(k - 1)] = ym * yk;
            p[static_cast<std::size_t>(k - 1)] = pm * c.p(yk);
        }
        Write_PY_Curve(i, labels, y, p);
    }
}

}  // namespace torvi
