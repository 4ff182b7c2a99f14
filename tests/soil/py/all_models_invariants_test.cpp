// Every p-y model's pure curve against the invariants that hold for all of
// them: the same soil given in US customary and in SI units gives the same
// curve, the curve starts at the origin and rises (softening models up to
// their peak), and it never exceeds its ultimate resistance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/model/constants.hpp"
#include "soil/py/api_sand.hpp"
#include "soil/py/cemented_silt.hpp"
#include "soil/py/elastic_subgrade.hpp"
#include "soil/py/hybrid_liquefied_sand.hpp"
#include "soil/py/liquefied_sand.hpp"
#include "soil/py/loess.hpp"
#include "soil/py/massive_rock.hpp"
#include "soil/py/piedmont.hpp"
#include "soil/py/sand.hpp"
#include "soil/py/soft_clay.hpp"
#include "soil/py/stiff_clay_free_water.hpp"
#include "soil/py/stiff_clay_no_free_water.hpp"
#include "soil/py/user_py_curves.hpp"
#include "soil/py/vuggy_limestone.hpp"
#include "soil/py/weak_rock.hpp"

namespace torvi {
namespace {

// From the definitions of the inch and the pound-force.
constexpr double M_In = 0.0254;
// Kilonewtons in one pound-force. This factor and the inch are exact by definition, and the three
// below are derived from them, so rounding in the conversions stays far under the relative
// tolerances the unit comparison uses.
constexpr double KN_Lb = 4.4482216152605e-3;
// Stress: 1 psi is about 6.894757 kPa. It converts strengths and rock moduli alike.
constexpr double KPa_Psi = KN_Lb / (M_In * M_In);
// Force per volume, about 271.447 kN/m3 for 1 lb/in3. Unit weights and subgrade moduli k share
// this dimension and so this factor.
constexpr double KN_m3_Pci = KN_Lb / (M_In * M_In * M_In);
// Load per length of pile, about 0.175127 kN/m for 1 lb/in. Every p and Pu in the comparison is
// scaled by it.
constexpr double KN_m_Lb_in = KN_Lb / M_In;

// One curve: p(y) in lb/in and in (or kN/m and m) and its ultimate resistance.
struct Curve_Of {
    // Deflection and resistance are in the units the curve was built with, so a caller must
    // convert y before asking an SI curve.
    std::function<double(double)> p;
    // May be infinite for a curve without a limit: the unit comparison then skips it, and the
    // upper bound check holds trivially.
    double pu;
};

struct Model_Case {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    std::string name;
    // The curve of one soil at one depth, built from US customary values
    // converted to the run's units (si) as the reader would convert them.
    std::function<Curve_Of(bool si)> make;
    // Always in inches, even for the SI curve; the test multiplies each deflection by M_In before
    // calling that curve.
    double y_max_in;        // deflections checked, up to this many inches
    bool softens = false;   // falls back from its peak, as published
    // SI and US agree to this relative difference; methods whose published
    // constants are rounded in each unit system agree less closely.
    double si_tolerance = 1e-7;
};

// The curve is captured by value because the callers pass a temporary; a captured reference would
// dangle as soon as make returns. Pu is read once, here.
template <class C>
Curve_Of Wrap(const C& c) {
    return {[c](double y) { return c.p(y); }, c.Pu()};
}

// The US branch returns its argument untouched, so the US curve sees the literal inputs and only
// the SI curve carries conversion rounding.
double L(double in, bool si) { return si ? in * M_In : in; }
double S(double psi, bool si) { return si ? psi * KPa_Psi : psi; }
double G(double pci, bool si) { return si ? pci * KN_m3_Pci : pci; }
Unit_System U(bool si) { return si ? Units_SI : Units_US; }

// The lambdas run long after this function has returned, so they capture b, zg and the loop
// variables by copy. Capturing by reference would leave them reading dead locals.
std::vector<Model_Case> Cases() {
    const double b = 24.0;  // in
    const double zg = 120.0;
    std::vector<Model_Case> cases;
    for (bool cyclic : {false, true}) {
        const std::string kind = cyclic ? "Cyclic" : "Static";
        // The last initializer passes cyclic as softens: the static curve must rise all the way to
        // 20 in, while the cyclic one may fall after its peak.
        cases.push_back({"SoftClay" + kind,
                         [=](bool si) {
                             // Strengths are written in lb/ft2 and divided by 144 to reach psi:
                             // 500 becomes 3.472 psi, or about 23.94 kPa in the SI run. J and
                             // eps50 have no dimension and pass unconverted.
                             Soft_Clay_Inputs in{.zg = L(zg, si), .z = L(zg, si), .b = L(b, si),
                                                 .c = S(500.0 / 144.0, si), .gamma = G(50.0 / 1728.0, si),
                                                 .J = 0.5, .eps50 = 0.02, .cyclic = cyclic};
                             return Wrap(Soft_Clay_Curve_At(in));
                         },
                         20.0, cyclic});
        cases.push_back({"SoftClayJ" + kind,
                         [=](bool si) {
                             Soft_Clay_Inputs in{.zg = L(zg, si), .z = L(zg, si), .b = L(b, si),
                                                 .c = S(600.0 / 144.0, si), .gamma = G(47.0 / 1728.0, si),
                                                 .J = 0.25, .eps50 = 0.01, .cyclic = cyclic};
                             return Wrap(Soft_Clay_Curve_At(in));
                         },
                         20.0, cyclic});
        // Marked as softening for both loadings, so even the static curve is held to a rise only
        // up to its peak.
        cases.push_back({"StiffClayFreeWater" + kind,
                         [=](bool si) {
                             Stiff_Clay_Free_Water_Inputs in{.zg = L(zg, si), .z = L(zg, si), .b = L(b, si),
                                                             .c = S(2000.0 / 144.0, si), .ca = S(1800.0 / 144.0, si),
                                                             .gamma = G(55.0 / 1728.0, si), .eps50 = 0.005,
                                                             .k = G(500.0, si), .cyclic = cyclic};
                             return Wrap(Stiff_Clay_Free_Water_Curve_At(in));
                         },
                         20.0, true});
        // Both settings of with_k are run for each loading, giving four cases; k is filled in
        // either way. N is 10 cycles for cyclic loading and 1 for static.
        for (bool with_k : {false, true})
            cases.push_back({std::string(with_k ? "StiffClayNoFreeWaterK" : "StiffClayNoFreeWater") + kind,
                             [=](bool si) {
                                 Stiff_Clay_No_Free_Water_Inputs in{
                                     .zg = L(zg, si), .z = L(zg, si), .b = L(b, si), .c = S(3000.0 / 144.0, si),
                                     .gamma = G(120.0 / 1728.0, si), .eps50 = 0.004, .k = G(400.0, si),
                                     .N = cyclic ? 10.0 : 1.0, .cyclic = cyclic, .with_k = with_k};
                                 return Wrap(Stiff_Clay_No_Free_Water_Curve_At(in));
                             },
                             20.0});
        cases.push_back({"Sand" + kind,
                         [=](bool si) {
                             // The friction angle is handed over in radians, the same number in
                             // both unit systems.
                             Sand_Inputs in{.zg = L(zg, si), .z = L(zg, si), .b = L(b, si),
                                            .gamma = G(62.0 / 1728.0, si), .phi = 34.0 * Rad_Per_Deg,
                                            .k = G(90.0, si), .cyclic = cyclic};
                             return Wrap(Sand_Curve_At(in));
                         },
                         20.0});
        cases.push_back({"APISand" + kind,
                         [=](bool si) {
                             API_Sand_Inputs in{.zg = L(zg, si), .z = L(zg, si), .b = L(b, si),
                                                .gamma = G(63.0 / 1728.0, si), .phi = 35.0 * Rad_Per_Deg,
                                                .k = G(125.0, si), .cyclic = cyclic};
                             return Wrap(API_Sand_Curve_At(in));
                         },
                         20.0});
        cases.push_back({"CementedSilt" + kind,
                         [=](bool si) {
                             Cemented_Silt_Inputs in{.zg = L(zg, si), .z = L(zg, si), .b = L(b, si),
                                                     .c = S(400.0 / 144.0, si), .phi = 30.0 * Rad_Per_Deg,
                                                     .gamma = G(122.0 / 1728.0, si), .k = G(200.0, si),
                                                     .cyclic = cyclic};
                             return Wrap(Cemented_Silt_Curve_At(in));
                         },
                         20.0, true});
    }
    cases.push_back({"WeakRock",
                     [=](bool si) {
                         // RQD and krm go in unchanged in both runs, while qu, Eir and the lengths
                         // are converted.
                         Weak_Rock_Inputs in{.qu = S(1000.0, si), .RQD = 50.0, .Eir = S(50000.0, si),
                                             .krm = 0.0005, .b = L(b, si), .xr = L(60.0, si)};
                         return Wrap(Weak_Rock_Curve_At(in));
                     },
                     20.0});
    // Checked only to 2 in, and allowed to fall from its peak within that range.
    cases.push_back({"VuggyLimestone",
                     [=](bool si) {
                         Vuggy_Limestone_Inputs in{.qu = S(1500.0, si), .b = L(b, si), .zg = L(zg, si),
                                                   .gamma = G(145.0 / 1728.0, si)};
                         return Wrap(Vuggy_Limestone_Curve_At(in));
                     },
                     2.0, true});
    cases.push_back({"PiedmontSPT",
                     [=](bool si) {
                         // N60 in blows per foot and per 0.3 m: the same count.
                         Piedmont_Inputs in{.test = Piedmont_SPT, .value = 20.0, .b = L(b, si), .units = U(si)};
                         return Wrap(Piedmont_Curve_At(in));
                     },
                     20.0});
    cases.push_back({"Loess",
                     [=](bool si) {
                         Loess_Inputs in{.qc = S(300.0, si), .b = L(b, si), .xp = L(240.0, si), .cycles = 1.0,
                                         .units = U(si)};
                         return Wrap(Loess_Curve_At(in));
                     },
                     20.0});
    cases.push_back({"LiquefiedSand",
                     [=](bool si) {
                         // The us flag must agree with the converted values: it is the negation of
                         // si, so one argument decides both.
                         Liquefied_Sand_Inputs in{.us = !si, .zg = L(zg, si), .b = L(b, si),
                                                  .gamma = G(55.0 / 1728.0, si)};
                         return Wrap(Liquefied_Sand_Curve_At(in));
                     },
                     10.0});
    cases.push_back({"HybridLiquefiedSand",
                     [=](bool si) {
                         Hybrid_Liquefied_Sand_Inputs in{.us = !si, .x = L(zg, si), .zg = L(zg, si), .b = L(b, si),
                                                         .gamma = G(55.0 / 1728.0, si), .N = 10.0,
                                                         .Sr = S(200.0 / 144.0, si), .eps50 = 0.02};
                         return Wrap(Hybrid_Liquefied_Sand_Curve_At(in));
                     },
                     20.0});
    cases.push_back({"MassiveRock",
                     [=](bool si) {
                         // EI of the 24 in x 0.5 in steel pipe, lb-in2 (kN-m2).
                         const double EI = 29.0e6 * Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
                         // EI is about 7.393e10 lb-in2, or 2.12e5 kN-m2 after one force and two
                         // length factors. The false after the 2.0 in below is the default for
                         // softens, spelled out because the initializers are positional and the
                         // looser tolerance comes after it.
                         Massive_Rock_Inputs in{.us = !si, .b = L(b, si), .zg = L(zg, si), .H = L(zg, si),
                                                .gamma = G(155.0 / 1728.0, si), .gamma_H3 = G(155.0 / 1728.0, si),
                                                .qu = S(5000.0, si), .nu = 0.25, .Ei = S(1.0e6, si),
                                                .mi = 10.0, .GSI = 60.0,
                                                .EI = si ? EI * KN_Lb * M_In * M_In : EI};
                         return Wrap(Massive_Rock_Curve_At(in));
                     },
                     // The interface shear 0.45 sqrt(qu), qu in MPa, is published as
                     // a rounded factor for each unit system.
                     2.0, false, 1e-5});
    cases.push_back({"ElasticSubgrade",
                     [=](bool si) {
                         Elastic_Subgrade_Inputs in{.k = G(1000.0, si), .b = L(b, si)};
                         return Wrap(Elastic_Subgrade_Curve_At(in));
                     },
                     5.0});
    cases.push_back({"UserCurves",
                     [=](bool si) {
                         // Builds one curve's points, with y converted as a length and p as a load
                         // per length; the two lists must pair up entry by entry.
                         auto pts = [&](std::vector<double> y, std::vector<double> p) {
                             User_PY_Points c;
                             for (double v : y) c.y.push_back(L(v, si));
                             for (double v : p) c.p.push_back(si ? v * KN_m_Lb_in : v);
                             return c;
                         };
                         // The curves have three and four points at different deflections, and xp
                         // lies 90/240 = 0.375 of the way from top to bottom. Checking up to 5 in
                         // also covers deflections beyond the last points, at 2 and 3 in.
                         User_PY_Inputs in{.top = pts({0, 0.5, 2}, {0, 300, 700}),
                                           .bottom = pts({0, 0.4, 1, 3}, {0, 500, 900, 1200}),
                                           .x_top = L(0.0, si), .x_bottom = L(240.0, si), .xp = L(90.0, si)};
                         return Wrap(User_PY_Curve_At(in));
                     },
                     5.0});
    return cases;
}

// Test listings and failures name the case instead of dumping its bytes.
void PrintTo(const Model_Case& c, std::ostream* os) { *os << c.name; }

class All_PY_Models : public ::testing::TestWithParam<Model_Case> {};

// Deflections from 1e-6 of the largest to the largest, evenly in the logarithm.
std::vector<double> Deflections_In(double y_max) {
    std::vector<double> y{0.0};
    // Dividing by 299 makes the last of the 300 steps land on y_max: for 20 in they run from 2e-5
    // to 20 in, each about 4.7% above the one before. The zero put in first has no logarithm and
    // tests the origin.
    for (int k = 0; k < 300; ++k) y.push_back(y_max * std::pow(10.0, -6.0 + 6.0 * k / 299.0));
    return y;
}

TEST_P(All_PY_Models, SameCurveInUSAndSIUnits) {
    const Model_Case& m = GetParam();
    const Curve_Of us = m.make(false);
    const Curve_Of si = m.make(true);
    // With two infinite limits the difference would be NaN and the comparison would fail, so only
    // finite ones are compared.
    if (std::isfinite(us.pu)) {
        EXPECT_NEAR(si.pu, us.pu * KN_m_Lb_in, m.si_tolerance * us.pu * KN_m_Lb_in);
    }
    for (double y : Deflections_In(m.y_max_in)) {
        const double expected = us.p(y) * KN_m_Lb_in;
        // The relative part vanishes where the resistance is zero, so 1e-12 is added to leave some
        // room at the origin. At 1000 lb/in the expected value is 175.127 kN/m and the default
        // tolerance allows 1.75e-5.
        EXPECT_NEAR(si.p(y * M_In), expected, m.si_tolerance * std::fabs(expected) + 1e-12) << "y = " << y << " in";
    }
}

TEST_P(All_PY_Models, RisesFromTheOriginAndStaysWithinItsUltimateResistance) {
    const Model_Case& m = GetParam();
    // Only the US curve is examined here; the SI one is tied to it by the unit comparison.
    const Curve_Of c = m.make(false);
    const std::vector<double> y = Deflections_In(m.y_max_in);
    std::vector<double> p;
    for (double v : y) p.push_back(c.p(v));
    // Exact equality: the first deflection is exactly zero, and a tiny residue or a NaN there
    // fails.
    EXPECT_EQ(p.front(), 0.0);
    // Softening models rise to their peak and then never climb above it.
    const std::size_t peak = m.softens ? static_cast<std::size_t>(std::max_element(p.begin(), p.end()) - p.begin())
                                       : p.size() - 1;
    // For a softening model peak is the first index holding the largest p; otherwise it is the
    // last index, so the whole curve must rise. Beyond the peak only the two bounds are checked.
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_GE(p[i], 0.0) << "y = " << y[i];
        EXPECT_LE(p[i], c.pu * (1.0 + 1e-9)) << "y = " << y[i];
        // The first point has no predecessor, so the comparison starts at index 1.
        if (i > 0 && i <= peak) {
            // Equal neighbours pass, which a flat plateau needs, and the factor forgives rounding
            // there: after 100 lb/in a drop of up to 1e-10 is accepted.
            EXPECT_GE(p[i], p[i - 1] * (1.0 - 1e-12)) << "y = " << y[i];
        }
    }
}

// Each case runs through both tests under its own name, such as
// Models/All_PY_Models.SameCurveInUSAndSIUnits/WeakRock, so a single model can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Models, All_PY_Models, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Model_Case>& p) { return p.param.name; });

}  // namespace
}  // namespace torvi
