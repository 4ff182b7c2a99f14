// Loess: p-y curves of Johnson, Parsons, Frantzen and Han (2006), "Lateral
// load response of piles in loess" (Kansas DOT): an ultimate resistance from
// the cone tip resistance, reduced near the surface and by the number of load
// cycles, and a rational curve rising with the initial modulus pu / yref.
// Inputs: US customary runs inches, lb, psi (qc in psi); SI runs metres, kN,
// kPa; the number of cycles 1 to 10.
#include <array>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py_common.hpp"

namespace torvi {

namespace {

// Reference deflection: 0.117 in.
constexpr double yref_US = 0.117;
constexpr double yref_SI = 0.0029718;
// The method holds for 1 to 10 cycles; 10.1 lets a rounded 10 pass.
constexpr double Max_Cycles = 10.1;

constexpr std::array<double, NumPYCurvePoints> Printed_Fractions{
    0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0, 12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

struct Loess_Curve {
    double pu, yref, Ei;
    double p(double y) const { return Ei * y / ((y / yref) * (1.0 + 0.1 * std::exp(-y / yref)) + 1.0); }
};

void Raise_Too_Many_Cycles(int32_t l, double N) {
    Write_Empty_Lines(Unit::Report, 2);
    Write_Block(Unit::Report,
                {"**** Input Data Error No. 70 ****", "",
                 "Problem: Soil layer " + Format_I(l, 0) +
                     " is a loess and the input value for the number of cycles of loading = " +
                     Format_F(N, 12, 1, Decimal_Of(Unit::Report)),
                 "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of "
                 "loading. ",
                 "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.",
                 ""});
    Record_Input_Error(70);
}

}  // namespace

void Compute_PY_Loess(int32_t l) {
    if (Pile_Solution_State.i_pyFirst > Pile_Solution_State.i_pyLast) return;
    const bool report = PY_Report_Mode();
    auto& cycles = Analysis_Option_Values.NumberOfCycles;
    if (cycles <= 0.0) cycles = 1.0;
    const double N = cycles;
    if (N > Max_Cycles) {
        Raise_Too_Many_Cycles(l, N);
        return;
    }
    const double yref = PY_US_Units() ? yref_US : yref_SI;
    const auto& P = Soil_Property_Profile;
    const int32_t j1 = 2 * l - 1;
    const int32_t j2 = 2 * l;
    const PY_Plot_Labels labels{"Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
                                "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ", "Loess"};

    for (int32_t i = Pile_Solution_State.i_pyFirst; i <= Pile_Solution_State.i_pyLast; ++i) {
        const auto [x, zg, b, pm, ym] = PY_Station_At(i);
        const double xp = Pile_Node_Data.XNode(i);
        if (Error_Raised()) return;
        // A layer of no thickness has one value: its top line's.
        const double h = P.X_Profile(j2) - P.X_Profile(j1);
        const double qc = h > 0.0 ? P.qc_Profile(j1) + (x - P.X_Profile(j1)) / h * (P.qc_Profile(j2) - P.qc_Profile(j1))
                                  : P.qc_Profile(j1);
        const bool near_surface = xp < 2.0 * b;
        const double qa = near_surface ? qc * (xp / (2.0 * b) + 0.5) : qc;
        const double pu0 = 0.409 * qa;
        const double pu = b * pu0 / (0.24 * std::log(N) + 1.0);
        const Loess_Curve c{pu, yref, pu / yref};

        if (!report) {
            const double yr = PY_Relative_Deflection(i, ym, true);
            // At no deflection the secant is the initial slope of the curve.
            Pile_Node_Data.EsNode(i) = yr > 0.0 ? (pm / ym) * c.p(yr) / yr : (pm / ym) * c.Ei;
            continue;
        }

        Write_PY_Heading_Opening("p-y Curve for Loess", l, 10, x, zg, b);
        const std::string stress = PY_Label(Unit_Labels.Lbl_Stress);
        Write_PY_Field_Line(near_surface ? "Depth Adj. Cone tip resistance" : "Cone tip resistance",
                            PY_F_Field(qa, 12, 3), stress);
        Write_PY_Field_Line("Initial Modulus, Ei", PY_F_Field(c.Ei, 12, 3), stress);
        Write_PY_Field_Line("p_u0", PY_F_Field(pu0, 12, 3), stress);
        Write_PY_Field_Line("p_u", PY_F_Field(pu, 12, 3), PY_Label(Unit_Labels.Lbl_Line_Load));
        Write_PY_Field_Line("Number of Cycles of Loading", PY_F_Field(std::trunc(N), 12, 0), "cycles");
        Write_PY_Field_Line("p-multiplier", PY_F_Field(pm, 12, 5));
        Write_PY_Field_Line("y-multiplier", PY_F_Field(ym, 12, 5));

        PY_Curve_Values y{}, p{};
        for (std::size_t k = 0; k < Printed_Fractions.size(); ++k) {
            const double yk = Printed_Fractions[k] * yref;
            y[k] = ym * yk;
            p[k] = pm * c.p(yk);
        }
        Write_PY_Curve(i, labels, y, p);
    }
}

}  // namespace torvi
