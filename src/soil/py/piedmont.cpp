// Piedmont residual soil: p-y curves from one field test per layer after
// Simpson and Brown (2006), "Development of p-y curves for Piedmont residual
// soils" (Georgia DOT): a modulus of subgrade reaction Es0 correlated with the
// SPT N60, the cone tip resistance qc, the dilatometer modulus or the
// pressuremeter modulus; linear to 0.001 b, logarithmic softening to
// 0.0375 b, constant beyond.
// Inputs: US customary runs inches, lb, psi, pci (SPT N60 in blows/ft);
// SI runs metres, kN, kPa, kN/m3 (blows/0.3 m).
#include "soil/py/piedmont.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"

namespace torvi {

namespace {

// The curve's corners as fractions of the width.
constexpr double y1_Per_Width = 0.001;
constexpr double y2_Per_Width = 0.0375;
// Softening rate of the logarithmic part: p at y2 is a times its initial line.
const double Softening = 1.0 / (1.0 + std::log(y2_Per_Width / y1_Per_Width));
// The plateau over b^2 Es0: the logarithmic part at y2 with ln 37.5 taken as 3.624.
const double Plateau_Factor = y2_Per_Width * (1.0 - Softening * 3.624);

}  // namespace

double Piedmont_Es0(int32_t test, double v, Unit_System units) {
    const bool us = units == Units_US;
    switch (test) {
        case Piedmont_SPT: return us ? 22.0 * v : v * (22.0 * Kpa_Per_Psi_12_Decimals) / M_Per_In;
        case Piedmont_CPT: return us ? (0.118 * Kpa_Per_Psi_12_Decimals) * v : v * (0.118 * Kpa_Per_Psi_12_Decimals) / M_Per_In;
        case Piedmont_DMT: return us ? 0.076 * v : (v / Kpa_Per_Psi_12_Decimals) * (0.076 * Kpa_Per_Psi_8_Decimals) / M_Per_In;
        default: return us ? 0.235 * v : (v / Kpa_Per_Psi_12_Decimals) * (0.235 * Kpa_Per_Psi_8_Decimals) / M_Per_In;
    }
}

double Piedmont_Curve::p(double y) const {
    if (y < y1) return K1 * y;
    // 1000 y / b is y / y1.
    if (y < y2) return Es0 * b * y * (1.0 - Softening * std::log(1000.0 * y / b));
    return pmax;
}

double Piedmont_Curve::Small_Deflection() const { return LimitingDeflection; }

Piedmont_Curve Piedmont_Curve_At(const Piedmont_Inputs& in) {
    Piedmont_Curve c;
    c.Es0 = Piedmont_Es0(in.test, in.value, in.units);
    c.b = in.b;
    c.y1 = y1_Per_Width * in.b;
    c.y2 = y2_Per_Width * in.b;
    c.K1 = in.b * c.Es0;
    c.pmax = Plateau_Factor * in.b * in.b * c.Es0;
    return c;
}

namespace {

constexpr PY_Plot_Labels Piedmont_Labels{
    "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
    "Piedmont residual soil"};

struct Piedmont_Model {
    struct Curve : Piedmont_Curve {
        int32_t test = Piedmont_SPT;
        double value = 0, ym = 1;
        // Near no deflection the node takes the initial slope over the
        // y-multiplier only.
        double Initial_Modulus() const { return K1 / ym; }
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = false;

    std::optional<Curve> Curve_At(int32_t l, int32_t, const PY_Station& s, bool) {
        if (Error_Raised()) return std::nullopt;
        const auto& P = Soil_Property_Profile;
        const int32_t j1 = 2 * l - 1;
        const int32_t j2 = 2 * l;
        Piedmont_Inputs in;
        in.test = P.i_Field_Test_Type(j1);
        const auto& values = in.test == Piedmont_SPT   ? P.SPT_N_Profile
                             : in.test == Piedmont_CPT ? P.qc_Profile
                             : in.test == Piedmont_DMT ? P.Edmt_Profile
                                                       : P.Epmt_Profile;
        // A layer of no thickness has one value: its top line's.
        const double h = P.X_Profile(j2) - P.X_Profile(j1);
        in.value = h > 0.0 ? values(j1) + (s.x - P.X_Profile(j1)) / h * (values(j2) - values(j1)) : values(j1);
        in.b = s.b;
        in.units = US_Units() ? Units_US : Units_SI;
        Curve c;
        static_cast<Piedmont_Curve&>(c) = Piedmont_Curve_At(in);
        c.test = in.test;
        c.value = in.value;
        c.ym = s.ym;
        return c;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const bool us = US_Units();
        std::string name = "Pressuremeter Test";
        std::string label = "DMT Epmt";
        std::string unit = us ? "psi" : "kPa";
        if (c.test == Piedmont_SPT) {
            name = "Standard Penetration Test";
            label = "SPT  N60-value";
            unit = us ? "blows/ft" : "blows/0.3 m";
        } else if (c.test == Piedmont_CPT) {
            name = "Cone Penetration Test";
            label = "CPT qc";
        } else if (c.test == Piedmont_DMT) {
            name = "Dilatometer Test";
            label = "DMT Edmt";
        }
        h.Opening("p-y Curve Computed Using the Piedmont Residual Soil Criteria", l, 10, s.x, s.zg, s.b);
        h.Field("Type of Field Test", name);
        h.Value(label, c.value, 12, 3, unit);
        h.Value("Initial p-y Modulus from Field Tests", c.Es0, 12, 3,
                PY_Label(Unit_Labels.Lbl_Stress) + "/" + PY_Label(Unit_Labels.Lbl_Length));
        h.Value("p-multiplier", s.pm, 12, 5);
        h.Value("y-multiplier", s.ym, 12, 5);
    }

    // 0, y1, thirteen steps to y2, and a point on the plateau beyond it.
    PY_Curve_Values Report_Deflections(const Curve& c) {
        PY_Curve_Values y{};
        y[1] = c.y1;
        for (int k = 3; k <= 15; ++k) y[static_cast<std::size_t>(k - 1)] = c.y1 + (k - 2) * (c.y2 - c.y1) / 14.0;
        y[15] = c.y2;
        y[16] = 1.05 * c.y2;
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return Piedmont_Labels; }
};

}  // namespace

void Compute_PY_Piedmont(int32_t l) {
    Piedmont_Model m;
    Run_PY_Node_Loop(l, m);
}

}  // namespace torvi
