// Liquefied sand: the empirical p-y curves of Rollins, Gerber, Lane and
// Ashford (2005), "Lateral resistance of a full-scale pile group in liquefied
// sand" (J. Geotech. Geoenviron. Eng. 131(1)), p = Pd A (B y)^C with y in mm
// and p in kN/m, limited to 15 Pd kN/m. Below the first layer the depth is
// the initial vertical effective stress over 10 kN/m3, as the authors advise.
// Inputs: the effective unit weight only (pci in US customary runs, kN/m3 in
// SI); the curve is worked in SI and returned in the run's units (inches and
// lb/in, or metres and kN/m).
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py/rollins_power_law.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr double inch_to_m = 0.0254;
constexpr double kN_per_m_to_lb_per_in = 5.710147152;
constexpr double pci_for_10_kN_per_m3 = 0.0368396;

// Printed deflections of a curve that does not reach its limit within 150 mm;
// the last lies 5 percent beyond 150 mm so that the plateau shows.
constexpr std::array<double, NumPYCurvePoints> Fixed_Points_SI{
    0.0, 0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06, 0.075, 0.09, 0.1, 0.115, 0.125, 0.14, 0.15, 0.1575};
constexpr std::array<double, NumPYCurvePoints> Fixed_Points_US{
    0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.905511811023622,
    6.200787401574804};

struct Liquefied_Sand_Curve {
    Rollins_Coefficients r;
    double Pd;
    double to_mm;  // run length unit to mm
    double to_run; // kN/m to the run's force per length

    double Plateau() const { return Pd * r.pu * to_run; }
    double Yu() const { return r.yu_mm / to_mm; }
    double p(double y) const { return std::min(Pd * r.Law(y * to_mm), Pd * r.pu) * to_run; }
};

}  // namespace

void Compute_PY_Liquefied_Sand(int32_t l) {
    if (Pile_Solution_State.i_pyFirst > Pile_Solution_State.i_pyLast) return;
    const bool report = PY_Report_Mode();
    const bool us = PY_US_Units();
    auto& cycles = Analysis_Option_Values.NumberOfCycles;
    if (cycles <= 0.0) cycles = 1.0;
    const PY_Plot_Labels labels{"Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
                                "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
                                "liquefied sand"};

    for (int32_t i = Pile_Solution_State.i_pyFirst; i <= Pile_Solution_State.i_pyLast; ++i) {
        const auto [x, zg, b, pm, ym] = PY_Station_At(i);
        if (Error_Raised()) return;
        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;

        double zeq = us ? zg * inch_to_m : zg;
        if (l > 1) zeq = us ? (gamma * zg / pci_for_10_kN_per_m3) * inch_to_m : zg * gamma / 10.0;
        const double D = us ? b * inch_to_m : b;
        const double Pd = D > 0.3 ? 3.81 * std::log(D) + 5.6 : D / 0.3;
        const Liquefied_Sand_Curve c{Rollins_Coefficients(zeq), Pd, us ? 25.4 : 1000.0,
                                     us ? kN_per_m_to_lb_per_in : 1.0};

        if (!report) {
            const double yr = PY_Relative_Deflection(i, ym, true);
            // The law starts with zero slope, so no deflection means no modulus.
            Pile_Node_Data.EsNode(i) = yr > 0.0 ? (pm / ym) * c.p(yr) / yr : 0.0;
            Store_PY_Load_Term(i);
            continue;
        }

        Write_Empty_Lines(Unit::Report, 2);
        Write_Line(Unit::Report, "p-y Curve Computed Using Liquefied Sand Criteria");
        Write_Empty_Lines(Unit::Report, 2);
        Write_PY_Depth_Lines(l, x, zg);
        if (l > 1) Write_PY_Field_Line("Normalized depth below ground surface in meters*", PY_F_Field(zeq, 12, 3), "m");
        Write_PY_Pile_Diameter_Line(b);
        Write_PY_Field_Line("Pile diameter in meters ", PY_F_Field(D, 12, 3), "m");
        if (us)
            Write_PY_Field_Line("Average effective unit weight ", PY_F_Field(gamma * 1728.0, 12, 3),
                                PY_Label(Unit_Labels.Lbl_Unit_Weight));
        else
            Write_PY_Field_Line("Average effective unit weight", PY_F_Field(gamma, 12, 5),
                                PY_Label(Unit_Labels.Lbl_Subgrade_Modulus));
        Write_PY_Field_Line("A ", PY_F_Field(c.r.A, 12, 5));
        Write_PY_Field_Line("B ", PY_F_Field(c.r.B, 12, 5));
        Write_PY_Field_Line("C ", PY_F_Field(c.r.C, 12, 5));
        Write_PY_Field_Line("Pd", PY_F_Field(c.Pd, 12, 5));
        Write_PY_Field_Line("Upper limit Pu", PY_F_Field(c.Plateau(), 12, 3), PY_Label(Unit_Labels.Lbl_Line_Load));
        Write_PY_Field_Line("Yu ", PY_F_Field(c.Yu(), 12, 5), PY_Label(Unit_Labels.Lbl_Length));
        Write_PY_Field_Line("p-multiplier", PY_F_Field(pm, 12, 5));
        Write_PY_Field_Line("y-multiplier", PY_F_Field(ym, 12, 5));
        Write_Line(Unit::Report, "");
        if (l > 1) {
            Write_Line(Unit::Report, "The depth of the p-y curve was equated to the initial vertical stress divided ");
            Write_Line(Unit::Report, "by 10 kN/m3, as recommended by Rollins, et al. (2005)");
        }
        if (zeq > 6.0) {
            Write_Line(Unit::Report, "NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
            Write_Line(Unit::Report, "6.0 meters recommended by Rollins, et al. (2005)");
        }

        PY_Curve_Values y{}, p{};
        const auto& fixed = us ? Fixed_Points_US : Fixed_Points_SI;
        for (std::size_t k = 0; k < y.size(); ++k) {
            double yk = fixed[k];
            if (c.r.limited) yk = k < 16 ? static_cast<double>(k) * c.Yu() / 15.0 : 1.05 * c.Yu();
            y[k] = ym * yk;
            p[k] = pm * c.p(yk);
        }
        Write_PY_Curve(i, labels, y, p);
        Write_Line(Unit::Report, "");
    }
}

}  // namespace torvi
