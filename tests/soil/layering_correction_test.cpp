// The layering correction: equivalent depths against closed-form integrals of
// the clay resistances, the cases that keep a layer's own depth, the bounded
// search for soils without resistance, and the report table.
#include "soil/layering_correction.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "soil/py/layered_soil_fixture.hpp"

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
    EXPECT_EQ(lines[at + 7], "           ft          ft         Above    Rock Layer      lbs         lbs   ");
    const std::string b2 = "  ";
    EXPECT_EQ(lines[at + 9], "  1    " + std::string("      0.00") + b2 + "      0.00" + b2 + "    N.A.  " + b2 +
                                 "    No      " + "      0.00" + b2 + "   129312.");
    EXPECT_EQ(lines[at + 10], "  2    " + std::string("   10.0000") + b2 + "   10.0000" + b2 + "    No    " + b2 +
                                  "    No      " + "   129312." + b2 + "   133888.");
    // Layer 3 has layer 2's code: equivalent top 10 + 6.667 ft; no F1 for the last layer.
    EXPECT_EQ(lines[at + 11], "  3    " + std::string("   16.6667") + b2 + "   16.6667" + b2 + "    Yes   " + b2 +
                                  "    No      " + "   263200." + b2 + "    N.A.  ");
    EXPECT_EQ(lines[at + 13], "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    EXPECT_NE(Messages().find("Starting computations of layering depth corrections\n\n"), std::string::npos);

    // Rock rows.
    Unit_Stream(Unit::Report).Open_Memory();
    Profile({{1, 0.0, 120.0, 10.0}, {8, 120.0, 600.0, 500.0}});
    Compute_Layering_Corrections();
    EXPECT_TRUE(Has_Line(Report_Lines(), "  2    " + std::string("   10.0000") + b2 + "   10.0000" + b2 + "    No    " +
                                             b2 + "    Yes   " + b2 + "    N.A.    " + b2 + "    N.A.    "));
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

}  // namespace
}  // namespace torvi
