// The layering correction: equivalent depths against closed-form integrals of
// the clay resistances, the cases that keep a layer's own depth, the bounded
// search for soils without resistance, and the report table.
#include "soil/layering_correction.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>

#include "soil/py/layered_soil_fixture.hpp"
#include "soil/sand_factors.hpp"
#include "soil/stiff_clay_factors.hpp"

namespace torvi {
namespace {

class Layering_Correction : public test::Layered_Soil_Fixture {
protected:
    void SetUp() override {
        Layered_Soil_Fixture::SetUp();
        Set_Pile(24.0, 600.0);
        Pile_Node_Data.PileIncrement = 6.0;
    }
    // Uniform layers with gamma' = 0.04 pci; c in psi, phi in degrees.
    struct Layer {
        int32_t code;
        double top, bottom, c, phi = 0.0, gamma = 0.04;
    };
    static void Profile(const std::vector<Layer>& layers) {
        std::vector<test::Layer_Spec> specs;
        for (const auto& l : layers) {
            test::Layer_Spec s{l.code, l.top, l.bottom};
            s.c_top = s.c_bottom = l.c;
            s.gamma_top = s.gamma_bottom = l.gamma;
            s.J_top = s.J_bottom = 0.5;
            s.eps_top = s.eps_bottom = 0.007;
            specs.push_back(s);
        }
        Set_Layers(specs);
        for (std::size_t i = 0; i < layers.size(); ++i) Set_Phi(static_cast<int>(i) + 1, layers[i].phi, layers[i].phi);
    }
    static double Eq(int l) { return Layering_Correction_Data.X_Eq_LayerTop(l); }
    static double F0(int l) { return Layering_Correction_Data.F0_Layer(l); }
    static double F1(int l) { return Layering_Correction_Data.F1_Layer(l); }
};

// Soft clay and stiff clay without free water share pu = min(3cb + (gamma b +
// 0.5c) z, 9cb) on b = 24 in: with c = 10 psi it is 720 + 5.96 z lb/in up to
// 2160 (z = 241.6 in); with c = 5 psi, 360 + 3.46 z up to 1080 (z = 208.1 in).

TEST_F(Layering_Correction, UniformProfileGivesNoCorrection) {
    // Same soil and strength under another model word: the search must find
    // the layer's own depth, and Simpson's rule is exact on the straight pu.
    for (int32_t lower : {3, 4, 15}) {
        Profile({{1, 0.0, 120.0, 10.0}, {lower, 120.0, 600.0, 10.0}});
        Compute_Layering_Corrections();
        EXPECT_NEAR(F0(2), 720.0 * 120.0 + 5.96 * 120.0 * 120.0 / 2.0, 1e-6) << lower;
        EXPECT_NEAR(Eq(2), 120.0, 1e-3) << lower;
        EXPECT_EQ(F1(2), 0.0);  // the last layer has no integral
    }
}

TEST_F(Layering_Correction, EquivalentDepthsWorkedByHand) {
    // c = 10 over c = 5 psi. F0(2) = integral of 720 + 5.96 z over 120 in, less
    // the interface station's share: Simpson weights the bottom point h/3 =
    // 0.4 in with the mean cohesion 7.5 psi (pu 1105.2 instead of 1435.2):
    // F0 = 129312 - 132 = 129180 lb. The weaker soil reaches it at
    // 360 z + 1.73 z^2 up to 208.09 in (149826.6 lb)... beyond, so
    // z = 208.09 + (129180 - 149826.6) / 1080 would be negative: it closes
    // on the quadratic, z = 188.351 in, deeper than the real 120 in.
    Profile({{1, 0.0, 120.0, 10.0}, {3, 120.0, 600.0, 5.0}});
    Compute_Layering_Corrections();
    EXPECT_NEAR(F0(2), 129180.0, 1e-6);
    EXPECT_NEAR(Eq(2), 188.351, 0.01);

    // c = 5 over c = 10 psi: F0 = 68112 + 132 = 68244 lb; 720 z + 2.98 z^2 =
    // 68244 gives z = 72.830 in, shallower than the real depth.
    Profile({{1, 0.0, 120.0, 5.0}, {3, 120.0, 600.0, 10.0}});
    Compute_Layering_Corrections();
    EXPECT_NEAR(F0(2), 68244.0, 1e-6);
    EXPECT_NEAR(Eq(2), 72.830, 0.01);

    // The same in SI units: metres and kN.
    Restart(2);
    Set_Pile(0.6096, 15.24);
    Pile_Node_Data.PileIncrement = 0.1524;
    Profile({{1, 0.0, 3.048, 10.0 * test::Psi_To_kPa, 0.0, 0.04 * test::Pci_To_kN_m3},
             {3, 3.048, 15.24, 5.0 * test::Psi_To_kPa, 0.0, 0.04 * test::Pci_To_kN_m3}});
    Compute_Layering_Corrections();
    EXPECT_NEAR(F0(2), 129180.0 * test::Kip_kN * 1e-3, 1e-6);
    EXPECT_NEAR(Eq(2) / 0.0254, 188.351, 0.01);
}

TEST_F(Layering_Correction, LayersThatKeepTheirOwnDepth) {
    // Same soil code: the layer above's equivalent top plus its thickness.
    // Weak rock and everything below it: real depths. A layer at or below the
    // pile tip: real depth and no integral.
    Profile(
        {{6, 0.0, 120.0, 0.0, 35.0}, {6, 120.0, 240.0, 0.0, 35.0}, {8, 240.0, 300.0, 500.0}, {1, 300.0, 360.0, 10.0}});
    Compute_Layering_Corrections();
    EXPECT_EQ(Eq(2), 120.0);
    EXPECT_EQ(Eq(3), 240.0);
    EXPECT_EQ(Eq(4), 300.0);
    EXPECT_GT(F1(2), 0.0);
    EXPECT_EQ(F1(3), 0.0);
    EXPECT_NEAR(F0(3), F1(1) + F1(2), 1e-9);

    Profile({{1, 0.0, 600.0, 10.0}, {5, 600.0, 700.0, 0.0, 35.0}});
    Compute_Layering_Corrections();
    EXPECT_EQ(Eq(2), 600.0);
    EXPECT_EQ(F1(2), 0.0);
}

TEST_F(Layering_Correction, ZeroLayerAboveGivesZeroDepth) {
    // A weightless sand above integrates to 0: the clay below starts at the
    // ground surface of its own soil.
    Profile({{6, 0.0, 120.0, 0.0, 35.0, 0.0}, {1, 120.0, 600.0, 10.0, 0.0, 0.0}});
    Compute_Layering_Corrections();
    EXPECT_EQ(F0(2), 0.0);
    EXPECT_EQ(Eq(2), 0.0);
}

TEST_F(Layering_Correction, SoilWithoutResistanceEndsTheSearch) {
    // Weightless soil whose resistance never grows (zero cohesion at a clay
    // layer's top, or a sand without weight) under a clay that carries 720 lb/in:
    // the search never closes. It stops and the layer keeps its own depth.
    struct Case {
        int32_t code;
        double c, phi;
    };
    const Case cases[] = {{3, 0.0, 0.0}, {1, 0.0, 0.0}, {5, 0.0, 35.0}, {6, 0.0, 35.0}, {11, 0.0, 35.0}};
    for (const auto& c : cases) {
        Restart(1);
        SetUp();
        Profile({{4, 0.0, 120.0, 10.0, 0.0, 0.0}, {c.code, 120.0, 600.0, c.c, c.phi, 0.0}});
        const auto start = std::chrono::steady_clock::now();
        Compute_Layering_Corrections();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 5.0) << c.code;
        EXPECT_GT(F0(2), 0.0) << c.code;
        EXPECT_EQ(Eq(2), 120.0) << c.code;
        EXPECT_NE(Messages().find("Layering correction not applied to layer 2: its soil gives no resistance to "
                                  "match the layers above."),
                  std::string::npos)
            << c.code;
    }
}

TEST_F(Layering_Correction, ReportTable) {
    // Uniform c = 10 psi: F1(1) = 129312 lb over 0..120 in, F1(2) = 133888 lb
    // over 120..200 in (no cap reached, Simpson exact).
    Profile({{1, 0.0, 120.0, 10.0}, {3, 120.0, 200.0, 10.0}, {3, 200.0, 700.0, 10.0}});
    Compute_Layering_Corrections();
    const auto lines = Report_Lines();
    const std::string title = "Layering Correction Equivalent Depths of Soil & Rock Layers";
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(title) == std::string::npos) ++at;
    ASSERT_LT(at + 14, lines.size());
    EXPECT_EQ(lines[at], std::string(40 - title.size() / 2, ' ') + title);
    EXPECT_EQ(lines[at + 7], "           ft          ft         Above    Rock Layer      lbs         lbs");
    const std::string b2 = "  ";
    EXPECT_EQ(lines[at + 9], "  1    " + std::string("      0.00") + b2 + "      0.00" + b2 + "    N.A.  " + b2 +
                                 "    No      " + "      0.00" + b2 + "   129312.");
    EXPECT_EQ(lines[at + 10], "  2    " + std::string("   10.0000") + b2 + "   10.0000" + b2 + "    No    " + b2 +
                                  "    No      " + "   129312." + b2 + "   133888.");
    // Layer 3 has layer 2's code: equivalent top 10 + 6.667 ft; no F1 for the last layer.
    EXPECT_EQ(lines[at + 11], "  3    " + std::string("   16.6667") + b2 + "   16.6667" + b2 + "    Yes   " + b2 +
                                  "    No      " + "   263200." + b2 + "    N.A.");
    EXPECT_EQ(lines[at + 13], "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals");
    EXPECT_NE(Messages().find("Starting computations of layering depth corrections\n\n"), std::string::npos);

    // Rock rows.
    Unit_Stream(Unit::Report).Open_Memory();
    Profile({{1, 0.0, 120.0, 10.0}, {8, 120.0, 600.0, 500.0}});
    Compute_Layering_Corrections();
    EXPECT_TRUE(Has_Line(Report_Lines(), "  2    " + std::string("   10.0000") + b2 + "   10.0000" + b2 + "    No    " +
                                             b2 + "    Yes   " + b2 + "    N.A.    " + b2 + "    N.A."));
}

TEST_F(Layering_Correction, SingleLayerWritesNoTable) {
    Profile({{1, 0.0, 600.0, 10.0}});
    Layering_Correction_Data.X_Eq_LayerTop(1) = 3.0;
    Compute_Layering_Corrections();
    EXPECT_EQ(Eq(1), 0.0);
    EXPECT_EQ(Report(), "");
}

TEST_F(Layering_Correction, DepthOfTheShallowTermsInALayer) {
    Profile({{1, 0.0, 120.0, 10.0}, {3, 120.0, 600.0, 5.0}});
    Layering_Correction_Data.X_Eq_LayerTop(2) = 188.0;
    EXPECT_EQ(Layered_Equivalent_Depth(1, 60.0), 60.0);
    EXPECT_EQ(Layered_Equivalent_Depth(2, 150.0), 218.0);
    Soil_Layer_Data.Num_Rock_Layers_Above = 1;  // below rock: the depth below the ground
    EXPECT_EQ(Layered_Equivalent_Depth(2, 150.0), 150.0);
    // A top layer above the pile head: depths below the ground everywhere.
    Soil_Layer_Data.Num_Rock_Layers_Above = 0;
    Profile({{1, -60.0, -12.0, 10.0}, {3, -12.0, 600.0, 5.0}});
    Layering_Correction_Data.X_Eq_LayerTop(2) = 188.0;
    EXPECT_EQ(Layered_Equivalent_Depth(2, 150.0), 210.0);
}

// Every model's own ultimate resistance, from the published formulas, for the
// layer integrals and the equivalent-depth searches of a three-layer profile:
// layer 1 of model A from 12 to 132 in (the ground 12 in below the pile head),
// layers 2 and 3 of model B from 132 to 252 and 252 to 600 in; gamma' = 0.04
// pci, J = 0.5, b = 24 in unless a case says otherwise. A sand takes its
// friction angle, a clay its cohesion in psi.
namespace hand {

const double Cyclic_Plateau = 0.5 * std::cbrt(3.0);  // Matlock: 0.5 (3)^(1/3)
constexpr double Pi = std::numbers::pi;

// Reese, Cox and Koop (1974) wedge and flow-around resistances, and the API
// coefficients, with alpha = phi / 2, beta = 45 + phi / 2, K0 = 0.4.
struct Sand {
    double phi, a, be, Ka, Kp;
    explicit Sand(double phi_deg) : phi(phi_deg * Pi / 180.0), a(phi / 2.0), be(Pi / 4.0 + a) {
        Ka = std::pow(std::tan(Pi / 4.0 - a), 2);
        Kp = std::pow(std::tan(be), 2);
    }
    double Wedge(double g, double zg, double z, double b) const {
        const double tp = std::tan(phi), tb = std::tan(be), ta = std::tan(a), tbp = std::tan(be - phi);
        return g * zg *
               (0.4 * z * tp * std::sin(be) / (tbp * std::cos(a)) + tb / tbp * (b + z * tb * ta) +
                0.4 * z * tb * (tp * std::sin(be) - ta) - Ka * b);
    }
    double Flow(double g, double zg, double b) const {
        const double tb = std::tan(be);
        return b * g * zg * (Ka * (std::pow(tb, 8) - 1.0) + 0.4 * std::tan(phi) * std::pow(tb, 4));
    }
    double C1() const {
        const double ta = std::tan(a);
        return std::tan(be) * (Kp * ta + 0.4 * (std::sin(be) * std::tan(phi) * (1.0 + 1.0 / std::cos(a)) - ta));
    }
    double C3_Over_gb() const { return Kp * Kp * (Kp + 0.4 * std::tan(phi)) - Ka; }
};

// Cemented silt's A by z / b, static and cyclic (Reese's sand A chart).
double Cem_A(double r, bool cyclic) {
    static constexpr double R[] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    static constexpr double S[] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
    static constexpr double C[] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88};
    const double* v = cyclic ? C : S;
    if (r > 6.0) return v[9];
    int i = 1;
    while (i < 9 && R[i] <= r) ++i;
    return v[i - 1] + (r - R[i - 1]) * (v[i] - v[i - 1]) / (R[i] - R[i - 1]);
}

// Rollins et al. (2005) liquefied sand, kN/m for b and zg in m, gs in kN/m3
// (gs = 0: the depth is not scaled, as in the top layer).
double Rollins_kN(double bm, double zm, double gs) {
    const double f = bm < 0.3 ? bm / 0.3 * (3.81 * std::log(0.3) + 5.6) : 3.81 * std::log(bm) + 5.6;
    if (gs > 0.0) zm *= gs / 10.0;
    const double z1 = zm + 1.0;
    const double P = 3e-07 * std::pow(z1, 6.05) * std::pow(420.0 * std::pow(z1, 0.11), 2.85 * std::pow(z1, -0.41));
    return f * std::min(15.0, P);
}

// Residual strength in psf from the blow count: linear to 87.93 psf at N = 5,
// the cubic fit from there, held beyond N = 16.
double Residual_psf(double N) {
    if (N < 5.0) return N / 5.0 * 87.928907;
    const double n = std::min(N, 16.0);
    return ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
}

// The clay-like kinds meet at an interface by the mean; clay under a
// cohesionless soil takes its own top value, and over one its bottom value.
bool Cohesive(int32_t code, double c) { return code <= 4 || code == 15 || (code == 11 && c > 0.0); }

}  // namespace hand

class Layering_Integrals : public Layering_Correction {
protected:
    struct Soil {
        int32_t code;
        double c = 0.0, phi = 0.0, J = 0.5;
    };
    struct Case {
        const char* name;
        Soil A, B;
        bool cyclic = false;
        double b = 24.0;
        std::function<void()> extra = [] {};
        double gamma = 0.04;
    };
    static constexpr double xg = 12.0, t2 = 132.0, t3 = 252.0;

    const Case* k = nullptr;

    void Build(const Case& c) {
        k = &c;
        Restart(1);
        SetUp();
        Set_Pile(c.b, 600.0);
        std::vector<test::Layer_Spec> specs;
        const Soil* soils[] = {&c.A, &c.B, &c.B};
        const double tops[] = {xg, t2, t3, 600.0};
        for (int l = 0; l < 3; ++l) {
            test::Layer_Spec s{soils[l]->code, tops[l], tops[l + 1]};
            s.c_top = s.c_bottom = soils[l]->c;
            s.gamma_top = s.gamma_bottom = c.gamma;
            s.J_top = s.J_bottom = soils[l]->J;
            s.eps_top = s.eps_bottom = 0.007;
            specs.push_back(s);
        }
        Set_Layers(specs);
        for (int l = 0; l < 3; ++l) Set_Phi(l + 1, soils[l]->phi, soils[l]->phi);
        Run_Options.ib_LoadingCyclic = c.cyclic ? True_Value : False_Value;
        c.extra();
        Compute_Layering_Corrections();
    }
    // Cohesion and friction angle of layer l's soil at x, by the interface rules.
    double c_At(int l, double x) const {
        const Soil& s = l == 1 ? k->A : k->B;
        if (x != t2) return s.c;
        const bool above = hand::Cohesive(k->A.code, k->A.c), below = hand::Cohesive(k->B.code, k->B.c);
        if (above && below) return (k->A.c + k->B.c) / 2.0;
        return above ? k->A.c : k->B.c;
    }
    double phi_At(int l, double x) const {
        if (x != t2) return (l == 1 ? k->A : k->B).phi;
        if (k->A.phi > 0.0 && k->B.phi > 0.0) return (k->A.phi + k->B.phi) / 2.0;
        return k->A.phi > 0.0 ? k->A.phi : k->B.phi;
    }
    double J_At(int l, double x) const {
        const double a = k->A.J, bb = k->B.J;
        if (x != t2) return l == 1 ? a : bb;
        if (a > 0.0 && bb > 0.0) return (a + bb) / 2.0;
        return bb > 0.0 && a <= 0.0 ? bb : a;
    }

    // Ultimate resistance of layer l's soil at a station of its integral, lb/in.
    double Station_pu(int l, double x, double zg, double ze, double xe) const {
        const Soil& s = l == 1 ? k->A : k->B;
        const double b = k->b, g = k->gamma;
        const bool cyc = k->cyclic;
        switch (s.code) {
        case 1:
        case 15: {
            const double c = c_At(l, x), J = s.code == 1 ? 0.5 : J_At(l, x);
            const double p = std::min(g * zg * b + 3.0 * c * b + J * c * ze, 9.0 * c * b);
            if (!cyc) return p;
            const double xr = 6.0 * c * b / (g * b + c * J);
            return xr <= xe ? hand::Cyclic_Plateau * p : hand::Cyclic_Plateau * p * ze / xr;
        }
        case 2: {
            const double c = c_At(l, x);
            const double pc = std::min(2.0 * c * b + 2.83 * c * ze + g * b * zg, 11.0 * c * b);
            const double As = fn_As_Stiff_Clay(ze / b), Ac = fn_Ac_Stiff_Clay(ze / b);
            if (!cyc) return (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As) * pc;
            return (0.936 * Ac - 0.102 * 4.1 * As) * pc;
        }
        case 3:
        case 4: {
            const double c = c_At(l, x);
            return std::min(g * zg * b + 3.0 * c * b + 0.5 * c * ze, 9.0 * c * b);
        }
        case 5: {
            const hand::Sand sd(phi_At(l, x));
            double A = 0.0, B = 0.0;
            Compute_Sand_AB_Factors(ze, b, k->cyclic ? True_Value : False_Value, A, B);
            return std::min(sd.Wedge(g, zg, ze, b), sd.Flow(g, zg, b)) * A;
        }
        case 6: {
            const hand::Sand sd(phi_At(l, x));
            const double A = cyc ? 0.9 : std::max(0.9, 3.0 - 0.8 * zg / b);
            return std::min(g * zg * (ze * sd.C1() + (sd.Kp - sd.Ka) * b), b * g * zg * sd.C3_Over_gb()) * A;
        }
        case 11: {
            const hand::Sand sd(phi_At(l, x));
            return std::min(g * ze * (ze * sd.C1() + (sd.Kp - sd.Ka) * b), b * g * zg * sd.C3_Over_gb()) *
                   hand::Cem_A(ze / b, cyc);
        }
        case 7:
        case 17: {
            double p = hand::Rollins_kN(b * 0.0254, zg * 0.0254, l > 1 ? g * test::Pci_To_kN_m3 : 0.0);
            if (s.code == 17) {
                const auto& sp = Soil_Property_Profile;
                const double top = sp.X_Profile(2 * l - 1), bot = sp.X_Profile(2 * l);
                auto within = [&](const auto& v) {
                    return v(2 * l - 1) + (x - top) / (bot - top) * (v(2 * l) - v(2 * l - 1));
                };
                const bool stored = sp.Residual_Strength_Profile(2 * l - 1) > 0.0;
                const double Sr = stored ? within(sp.Residual_Strength_Profile)
                                         : hand::Residual_psf(within(sp.SPT_N_Profile)) / 144.0;
                const double pc = std::min(9.0 * b * Sr, 0.5 * zg * Sr + 3.0 * b * Sr + g * zg * b);
                p = std::min(p, pc * test::Lb_in_To_kN_m);
            }
            return p / test::Lb_in_To_kN_m;
        }
        case 14: {
            // Last points of the layer's two curves, 800 lb/in at 132 in and 2000 lb/in at 252 in.
            return 800.0 + (x - t2) / (t3 - t2) * 1200.0;
        }
        case 12: {
            // qc from 100 to 300 psi over layer 1, ten cycles.
            const double q = 100.0 + (x - xg) / (t2 - xg) * 200.0;
            double p = 0.409 * b * q / (1.0 + 0.24 * std::log(10.0));
            if (x < 2.0 * b) p *= x / (2.0 * b) + 0.5;
            return p;
        }
        default:
            return 0.0;
        }
    }
    // Simpson's rule with 100 panels over layer l, from its equivalent top.
    double Expected_F1(int l) const {
        const double x0 = l == 1 ? xg : t2, x1 = l == 1 ? t2 : t3;
        const double zg0 = l == 1 ? 0.0 : t2 - xg, ze0 = l == 1 ? 0.0 : Eq(2);
        const double h = (x1 - x0) / 100.0;
        double sum = 0.0;
        for (int i = 0; i <= 100; ++i) {
            const double w = i == 0 || i == 100 ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
            const double d = i * h;
            sum += w * Station_pu(l, x0 + d, zg0 + d, ze0 + d, xg + ze0 + d);
        }
        return h / 3.0 * sum;
    }
    // The depth at which the integral of pu from the ground reaches F, by fine
    // trapezoids.
    static double Depth_Of_Integral(double F, const std::function<double(double)>& pu) {
        const double dz = 0.002;
        double z = 0.0, S = 0.0;
        while (true) {
            const double step = (pu(z) + pu(z + dz)) * dz / 2.0;
            if (S + step >= F) return z + dz * (F - S) / step;
            S += step;
            z += dz;
        }
    }
    // Layer 2's resistance for its equivalent-depth search: its own soil with
    // the properties at its top, from the ground surface down.
    double Search_pu(double z) const {
        const Soil& s = k->B;
        const double b = k->b, c = s.c, ca = k->A.c, g = k->gamma;
        switch (s.code) {
        case 1:
        case 15: {
            // J at the layer's top: at the interface, the mean of the two layers' values.
            const double Jt = s.code == 1 ? 0.5 : J_At(2, t2), J = Jt > 0.0 ? Jt : 0.5;
            const double p = std::min(g * z * b + 3.0 * c * b + J * c * z, 9.0 * c * b);
            // Cyclic: Matlock's plateau, reduced in proportion to z / xr above xr.
            const double xr = 6.0 * c * b / (g * b + c * J);
            return k->cyclic ? p * hand::Cyclic_Plateau * std::min(z / xr, 1.0) : p;
        }
        case 2: {
            const double pc = std::min(2.0 * ca * b + g * z * b + 2.83 * ca * z, 11.0 * c * b);
            const double As = fn_As_Stiff_Clay(z / b), Ac = fn_Ac_Stiff_Clay(z / b);
            if (!k->cyclic) return (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As) * pc;
            return (0.936 * Ac - 0.102 * 4.1 * As) * pc;
        }
        case 3:
        case 4:
            return std::min(g * z * b + 3.0 * c * b + 0.5 * c * z, 9.0 * c * b);
        case 5: {
            const hand::Sand sd(s.phi);
            double A = 0.0, B = 0.0;
            Compute_Sand_AB_Factors(z, b, k->cyclic ? True_Value : False_Value, A, B);
            return std::min(sd.Wedge(g, z, z, b), sd.Flow(g, z, b)) * A;
        }
        case 6: {
            const hand::Sand sd(s.phi);
            const double A = std::max(0.9, 3.0 - 0.8 * z / b);  // static and cyclic alike
            return A * std::min(g * z * (sd.C1() * z + (sd.Kp - sd.Ka) * b), g * b * sd.C3_Over_gb() * z);
        }
        case 11: {
            const hand::Sand sd(s.phi);
            return hand::Cem_A(z / b, k->cyclic) *
                   std::min(g * z * (sd.C1() * z + (sd.Kp - sd.Ka) * b), g * b * sd.C3_Over_gb() * z);
        }
        default:
            return 0.0;
        }
    }
    // The deep resistance of layer 2's own soil already governs at its top.
    bool Deep_At_Top() const {
        const Soil& s = k->B;
        const double b = k->b, c = s.c, ca = k->A.c, g = k->gamma, zt = t2 - xg;
        switch (s.code) {
        case 1:
        case 15: {
            const double Jt = s.code == 1 ? 0.5 : J_At(2, t2), J = Jt > 0.0 ? Jt : 0.5;
            return zt > 6.0 * c * b / (g * b + c * J);
        }
        case 2:
            return (2.0 * ca + g * zt) * b + 2.83 * ca * zt > 11.0 * c * b;
        case 3:
        case 4:
            return g * zt * b + 3.0 * c * b + 0.5 * c * zt > 9.0 * c * b;
        case 5: {
            const hand::Sand sd(s.phi);
            return sd.Flow(g, zt, b) < sd.Wedge(g, zt, zt, b);
        }
        default: {  // API sand and cemented silt
            const hand::Sand sd(s.phi);
            return (sd.C1() * zt + (sd.Kp - sd.Ka) * b) * g * zt > g * b * sd.C3_Over_gb() * zt;
        }
        }
    }
};

TEST_F(Layering_Integrals, EveryModelsResistanceInTheIntegralsAndTheSearch) {
    auto user_curves = [] {
        // Layer 2's curves end at 800 and 2000 lb/in; the layer below repeats the second.
        auto& u = User_PY_Curve_Data;
        const double depth[] = {132.0, 252.0, 252.0, 600.0}, last[] = {800.0, 2000.0, 2000.0, 2000.0};
        for (int j = 3; j <= 6; ++j) {
            u.X_User_PY_Curve(j) = depth[j - 3];
            u.Num_User_PY_Points(j) = 3;
            u.User_PY_p(j, 1) = 0.0, u.User_PY_p(j, 2) = last[j - 3] / 2.0, u.User_PY_p(j, 3) = last[j - 3];
        }
    };
    auto loess = [] {
        Soil_Property_Profile.qc_Profile(1) = 100.0, Soil_Property_Profile.qc_Profile(2) = 300.0;
        Analysis_Option_Values.NumberOfCycles = 10.0;
    };
    auto blow_count = [] {  // N 2 to 20 across layer 2: every branch of the residual strength
        Soil_Property_Profile.SPT_N_Profile(3) = 2.0, Soil_Property_Profile.SPT_N_Profile(4) = 20.0;
    };
    auto stored_strength = [] {
        Soil_Property_Profile.Residual_Strength_Profile(3) = 0.5;
        Soil_Property_Profile.Residual_Strength_Profile(4) = 1.0;
    };
    const Case cases[] = {
        // Clays under sands.
        {"soft clay under sand", {5, 0.0, 30.0}, {1, 3.0}},
        // Cyclic soft clay under a weak clay: the transition depth xr lies within
        // the layer's equivalent depths, which stand well apart from the real ones.
        {"cyclic soft clay under soft clay with J", {15, 2.0}, {1, 3.0}, true},
        {"cyclic soft clay with J under soft clay", {1, 2.0}, {15, 3.0, 0.0, 0.7}, true},
        {"cyclic soft clay with J under API sand", {6, 0.0, 30.0}, {15, 3.0, 0.0, 0.7}, true},
        {"stiff clay with free water under API sand", {6, 2.0, 30.0}, {2, 10.0}},
        {"cyclic stiff clay with free water under API sand", {6, 2.0, 30.0}, {2, 10.0}, true},
        // Under a weak sand whose profile holds a cohesion (which the sand does
        // not use but the mean cohesion above takes): shallow equivalent depths.
        {"stiff clay with free water under weak sand", {5, 18.0, 10.0}, {2, 30.0}},
        {"cyclic stiff clay with free water under weak sand", {5, 18.0, 10.0}, {2, 30.0}, true},
        {"stiff clay without free water under sand", {5, 0.0, 30.0}, {3, 4.0}},
        {"stiff clay without free water (k) under cyclic sand", {5, 0.0, 30.0}, {4, 8.0}, true},
        // Sands and cemented silt under clays.
        {"sand under soft clay", {1, 2.0}, {5, 0.0, 35.0}},
        {"cyclic sand under soft clay", {1, 2.0}, {5, 0.0, 35.0}, true},
        {"API sand under stiff clay", {2, 2.0}, {6, 0.0, 35.0}},
        {"cyclic API sand under stiff clay", {2, 2.0}, {6, 0.0, 35.0}, true},
        {"cemented silt under soft clay", {1, 2.0}, {11, 0.0, 35.0}},
        {"cyclic cemented silt under soft clay", {1, 2.0}, {11, 0.0, 35.0}, true},
        // A narrow pile: the deep resistance governs within layer 2.
        {"API sand under stiff clay, narrow pile", {3, 10.0}, {6, 0.0, 25.0}, false, 13.0},
        {"cemented silt under stiff clay, narrow pile", {3, 10.0}, {11, 0.0, 25.0}, false, 13.0},
        // Clay under a stronger clay: the search passes the 9 c b cap.
        {"soft clay under stiff clay", {3, 10.0}, {1, 3.0}},
        // Models without a search: their integrals only.
        {"liquefied sand under sand", {5, 0.0, 30.0}, {7, 0.0, 30.0}},
        // A light soil keeps the scaled depth of layer 2 short of Rollins' cap of 15.
        {"liquefied sand under light sand", {5, 0.0, 30.0}, {7, 0.0, 30.0}, false, 24.0, [] {}, 0.01},
        {"narrow pile in liquefied sand", {7, 0.0, 30.0}, {5, 0.0, 30.0}, false, 10.0},
        {"hybrid liquefied sand by blow count", {5, 0.0, 30.0}, {17, 0.0, 30.0}, false, 24.0, blow_count},
        {"hybrid liquefied sand by residual strength", {5, 0.0, 30.0}, {17, 0.0, 30.0}, false, 24.0,
         stored_strength},
        {"light hybrid liquefied sand by residual strength", {5, 0.0, 30.0}, {17, 0.0, 30.0}, false, 24.0,
         stored_strength, 0.01},
        {"user curves under sand", {5, 0.0, 30.0}, {14}, false, 24.0, user_curves},
        {"loess over sand", {12}, {5, 0.0, 30.0}, false, 24.0, loess},
    };
    for (const Case& c : cases) {
        Build(c);
        ASSERT_EQ(Error_Code(), 0) << c.name;
        const double f1 = Expected_F1(1), f2 = Expected_F1(2);
        EXPECT_GT(f1, 0.0) << c.name;
        // 1e-7: the stiff clay's published 1.224744872 against the exact sqrt(6) / 2.
        EXPECT_NEAR(F1(1), f1, 1e-7 * f1) << c.name;
        EXPECT_NEAR(F0(2), f1, 1e-7 * f1) << c.name;
        EXPECT_NEAR(F1(2), f2, 1e-7 * f2) << c.name;
        EXPECT_NEAR(F0(3), F0(2) + F1(2), 1e-9 * f2) << c.name;
        const int32_t m = c.B.code;
        const bool searched = m <= 6 || m == 11 || m == 15;
        if (!searched) {
            EXPECT_EQ(Eq(2), 120.0) << c.name;
            continue;
        }
        // The search must have moved the layer, so that its depths differ.
        ASSERT_FALSE(Deep_At_Top()) << c.name;
        const double expected = Depth_Of_Integral(F0(2), [&](double z) { return Search_pu(z); });
        EXPECT_GT(std::fabs(expected - 120.0), 5.0) << c.name;
        EXPECT_NEAR(Eq(2), expected, 0.01) << c.name;
    }
}

TEST_F(Layering_Integrals, DeepResistanceAtTheTopKeepsTheLayersDepth) {
    // Where the layer's own deep value already governs at its top, its depth
    // stays, though a search from the ground would move it by more than 5 in.
    //   soft clay c = 1 psi: xr = 6 c b / (gamma b + 0.5 c) = 98.6 in < 120 in;
    //   stiff clay with free water c = 2 under c = 10: (2 ca + gamma zt) b +
    //   2.83 ca zt = 4000.6 > 11 c b = 528 lb/in;
    //   stiff clay without free water c = 1: 72 + 1.46 x 120 = 247.2 > 9 c b = 216 lb/in.
    const Case cases[] = {
        {"soft clay", {3, 10.0}, {1, 1.0}},
        {"stiff clay with free water", {3, 10.0}, {2, 2.0}},
        {"stiff clay without free water", {5, 0.0, 30.0}, {3, 1.0}},
    };
    for (const Case& c : cases) {
        Build(c);
        ASSERT_EQ(Error_Code(), 0) << c.name;
        EXPECT_TRUE(Deep_At_Top()) << c.name;
        EXPECT_EQ(Eq(2), 120.0) << c.name;
        EXPECT_NEAR(F1(2), Expected_F1(2), 1e-7 * F1(2)) << c.name;
        const double searched = Depth_Of_Integral(F0(2), [&](double z) { return Search_pu(z); });
        EXPECT_GT(std::fabs(searched - 120.0), 5.0) << c.name;
    }
}

TEST_F(Layering_Integrals, SoftClayWithoutJTakesMatlocksValueInTheSearch) {
    // J of 0 at the top of a soft clay with J: the search takes J = 0.5, the
    // layer's integral its input J of 0.
    const Case c{"soft clay with J of 0", {5, 0.0, 30.0, 0.0}, {15, 3.0, 0.0, 0.0}};
    Build(c);
    ASSERT_EQ(Error_Code(), 0);
    EXPECT_NEAR(F1(2), Expected_F1(2), 1e-9 * F1(2));
    // pu = 216 + (0.96 + 1.5) z lb/in from the ground: 216 z + 1.23 z^2 = F0.
    const double z = (-216.0 + std::sqrt(216.0 * 216.0 + 4.0 * 1.23 * F0(2))) / (2.0 * 1.23);
    EXPECT_NEAR(Eq(2), z, 0.01);
}

}  // namespace
}  // namespace torvi
