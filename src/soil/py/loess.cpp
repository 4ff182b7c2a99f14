// Loess: p-y curves of Johnson, Parsons, Frantzen and Han (2006), "Lateral
// load response of piles in loess" (Kansas DOT): an ultimate resistance from
// the cone tip resistance, reduced near the surface and by the number of load
// cycles, and a rational curve rising with the initial modulus pu / yref.
// Inputs: US customary runs inches, lb, psi (qc in psi); SI runs metres, kN,
// kPa; the number of cycles 1 to 10.
#include "soil/py/loess.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"

namespace torvi {

double Loess_Curve::p(double y) const { return Ei * y / ((y / yref) * (1.0 + 0.1 * std::exp(-y / yref)) + 1.0); }

double Loess_Curve::Small_Deflection() const { return std::numeric_limits<double>::denorm_min(); }

Loess_Curve Loess_Curve_At(const Loess_Inputs& in) {
    Loess_Curve c;
    c.near_surface = in.xp < 2.0 * in.b;
    c.qa = c.near_surface ? in.qc * (in.xp / (2.0 * in.b) + 0.5) : in.qc;
    c.pu0 = 0.409 * c.qa;
    c.pu = in.b * c.pu0 / (0.24 * std::log(in.cycles) + 1.0);
    c.yref = in.units == Units_US ? Loess_yref_US : Loess_yref_SI;
    c.Ei = c.pu / c.yref;
    return c;
}

namespace {

// The method holds for 1 to 10 cycles; 10.1 lets a rounded 10 pass.
constexpr double Max_Cycles = 10.1;

// Printed deflections as multiples of yref.
constexpr std::array<double, NumPYCurvePoints> Printed_Fractions{
    0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0, 12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

constexpr PY_Plot_Labels Loess_Labels{
    "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ", "Loess"};

struct Loess_Model {
    struct Curve : Loess_Curve {
        double cycles = 1, pm = 1, ym = 1;
        // At no deflection the node takes the initial slope with its multipliers.
        double Initial_Modulus() const { return (pm / ym) * Ei; }
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = false;

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool) {
        auto& cycles = Analysis_Option_Values.NumberOfCycles;
        if (i == Pile_Solution_State.i_pyFirst) {
            // Static loading runs as one cycle, for the later layers too.
            if (cycles <= 0.0) cycles = 1.0;
            if (cycles > Max_Cycles) {
                Raise_Error({.n = 70,
                             .details = {"Problem: Soil layer " + Format_I(l, 0) +
                                             " is a loess and the input value for the number of cycles of loading = " +
                                             Format_F(cycles, 12, 1, Decimal_Of(Unit::Report)),
                                         "This value is greater than 10. The soil model for loess is valid only for 1 "
                                         "to 10 cycles of loading. ",
                                         "Solution: Revise the input data so that the number of cycles of loading is "
                                         "in the range of 1 to 10.",
                                         ""},
                             .units = Error_Units::Report});
                return std::nullopt;
            }
        }
        if (Error_Raised()) return std::nullopt;
        const auto& P = Soil_Property_Profile;
        const int32_t j1 = 2 * l - 1;
        const int32_t j2 = 2 * l;
        Loess_Inputs in;
        // A layer of no thickness has one value: its top line's.
        const double h = P.X_Profile(j2) - P.X_Profile(j1);
        in.qc = h > 0.0 ? P.qc_Profile(j1) + (s.x - P.X_Profile(j1)) / h * (P.qc_Profile(j2) - P.qc_Profile(j1))
                        : P.qc_Profile(j1);
        in.b = s.b;
        in.xp = Pile_Node_Data.XNode(i);
        in.cycles = cycles;
        in.units = US_Units() ? Units_US : Units_SI;
        Curve c;
        static_cast<Loess_Curve&>(c) = Loess_Curve_At(in);
        c.cycles = cycles;
        c.pm = s.pm;
        c.ym = s.ym;
        return c;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const std::string stress = PY_Label(Unit_Labels.Lbl_Stress);
        h.Opening("p-y Curve for Loess", l, 10, s.x, s.zg, s.b);
        h.Value(c.near_surface ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", c.qa, 12, 3, stress);
        h.Value("Initial Modulus, Ei", c.Ei, 12, 3, stress);
        h.Value("p_u0", c.pu0, 12, 3, stress);
        h.Value("p_u", c.pu, 12, 3, PY_Label(Unit_Labels.Lbl_Line_Load));
        h.Value("Number of Cycles of Loading", std::trunc(c.cycles), 12, 0, "cycles");
        h.Value("p-multiplier", s.pm, 12, 5);
        h.Value("y-multiplier", s.ym, 12, 5);
    }

    PY_Curve_Values Report_Deflections(const Curve& c) {
        PY_Curve_Values y{};
        for (std::size_t k = 0; k < y.size(); ++k) y[k] = Printed_Fractions[k] * c.yref;
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Loess_Labels; }
};

}  // namespace

void Compute_PY_Loess(int32_t l) {
    Loess_Model m;
    Run_PY_Node_Loop(l, m);
}

}  // namespace torvi
