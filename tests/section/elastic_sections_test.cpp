// Moment-curvature tables of elastic and elastic-plastic sections.
#include "section/elastic_sections.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/model/codes.hpp"
#include "section_fixture.hpp"

namespace torvi {
namespace {

// Computes moment-curvature tables for sections whose stiffness is given directly, and checks them
// against closed formulas. SetUp puts a steel pipe into section 1 and two thrusts into the global
// tables; a test then changes some inputs, calls the compute function for one section and reads
// the results from the same global records. The plot, message and report streams are read back as
// text, since the functions write there as well as to the tables. A second fixture below builds on
// this one and adds nodes, a node map and plastic capacities, so that node capacities can be
// checked too.
class Elastic_Sections : public test::Section_Fixture {
protected:
    void SetUp() override {
        Section_Fixture::SetUp();
        auto& mc = Moment_Curvature_Tables;
        mc.NumAxialThrusts = 2;
        mc.AxialThrustLoad(1) = 0.0, mc.AxialThrustLoad(2) = 100.0;
        // A steel pipe 24 in across with a 0.5 in wall, psi and in^4.
        auto& s = Pile_Section_Data(1);
        s.i_Section_Type = Section_Elastic;
        s.i_Elastic_Shape = 3;
        s.Elas_E = 29.0e6;
        s.Elas_Width_Top = s.Elas_Width_Bottom = 24.0;
        // For the pipe shape the depth fields hold the wall thickness and the width fields the
        // outside diameter.
        s.Elas_Depth_Top = s.Elas_Depth_Bottom = 0.5;
        s.Elas_I_Top = s.Elas_I_Bottom = Pipe_Inertia(24.0, 0.5);
    }
    // Moment of inertia of a ring, pi / 64 (D^4 - Di^4). For D = 24 and t = 0.5 the bore is 23,
    // which gives about 2549.35 in^4.
    static double Pipe_Inertia(double D, double t) {
        const double Di = D - 2.0 * t;
        return std::numbers::pi / 64.0 * (D * D * D * D - Di * Di * Di * Di);
    }
    static std::string Plot() { return Unit_Stream(Unit::Plot).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        // The search resumes one character after the start of a match, so overlapping matches
        // would count as well.
        for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }
};

TEST_F(Elastic_Sections, ElasticCurvesHoldExactlyEI) {
    auto& s = Pile_Section_Data(1);
    s.Elas_I_Bottom = 0.5 * s.Elas_I_Top;  // a taper does not enter: the top governs
    Compute_Elastic_Section_Curves(1);
    const auto& mc = Moment_Curvature_Tables;
    // The inputs are in psi and in^4, but the tables hold kips; dividing by 1000 turns lb-in^2
    // into kip-in^2.
    const double EI = 29.0e6 * Pipe_Inertia(24.0, 0.5) / 1000.0;  // kip-in^2
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(mc.NumCurvPnts(1, t), 150);
        for (int p : {1, 2, 75, 150}) {
            EXPECT_DOUBLE_EQ(mc.CurvatureCurve(1, t, p), 10.0 * p);
            EXPECT_DOUBLE_EQ(mc.EICurve(1, t, p), EI);
            EXPECT_DOUBLE_EQ(mc.MomentCurve(1, t, p) / mc.CurvatureCurve(1, t, p), EI);
        }
        // The capacity is the moment at the last point, where the curvature is 10 x 150 = 1500. It
        // is stored in in-lb, hence the factor 1000 against the curve's in-kips.
        EXPECT_DOUBLE_EQ(mc.NomMomentCap(1, t), 1000.0 * 1500.0 * EI);
    }
    EXPECT_EQ(mc.NumCurvPnts(1, 3), 0);  // rows beyond the thrusts stay untouched
    EXPECT_TRUE(Report_Has("Moment-curvature properties were derived from elastic section properties\n\n\n"));
}

TEST_F(Elastic_Sections, ElasticPlotRecords) {
    Use_Units(2);
    auto& s = Pile_Section_Data(1);
    s.Elas_E = 2.0e8, s.Elas_I_Top = 1.0e-3;  // EI 2e5 kN-m^2
    Compute_Elastic_Section_Curves(1);
    const std::string plot = Plot();
    EXPECT_EQ(plot.find("    2" + std::string(99, ' ') + "Line 3e : Number of axial thrusts for elastic section\n"), 0u);
    const std::string row_values = "  150" + std::string(10, ' ') + "  1.0000000E+02  3.0000000E+08";
    EXPECT_NE(plot.find(row_values + std::string(59, ' ') +
                        "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for "
                        "linear EI pile at top of section\n"),
              std::string::npos);
    // First point of the second thrust: curvature 10 times EI 2e5 gives the moment 2e6. The thrust
    // itself does not change the curve.
    EXPECT_NE(plot.find("  2.0000000E+06  2.0000000E+05  1.0000000E+01" + std::string(59, ' ') +
                        "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, "
                        "CurvPnt#=1\n"),
              std::string::npos);
    // Two thrusts with 150 points each.
    EXPECT_EQ(Count(plot, "Line 5e"), 300);
    EXPECT_DOUBLE_EQ(Moment_Curvature_Tables.NomMomentCap(1, 1), 3.0e8);  // kN-m as is
}

TEST_F(Elastic_Sections, RowsFollowTheLRFDThrustsAndOnlySectionOneCountsThem) {
    Run_Options.ib_UseLRFD = true;
    // NumAxialThrusts is still 2 from SetUp, so a count taken from there would show up as rows in
    // the table and the plot.
    LRFD_Data.Num_LRFD_Thrusts = 0;
    Pile_Section_Data(2) = Pile_Section_Data(1);
    Compute_Elastic_Section_Curves(2);
    EXPECT_EQ(Count(Plot(), "Line 3e"), 0);
    EXPECT_EQ(Count(Plot(), "Line 4e"), 0);
    EXPECT_EQ(Moment_Curvature_Tables.NumCurvPnts(2, 1), 0);
    Compute_Elastic_Section_Curves(1);
    EXPECT_EQ(Count(Plot(), "Line 3e"), 1);
    EXPECT_TRUE(Report_Has("derived from elastic section properties"));
    // Three is more than the 2 in NumAxialThrusts; a filled third row proves which count is
    // followed.
    LRFD_Data.Num_LRFD_Thrusts = 3;
    Compute_Elastic_Section_Curves(1);
    EXPECT_EQ(Moment_Curvature_Tables.NumCurvPnts(1, 3), 150);
}

// Elastic-plastic pile of two sections over nodes 1..11, 1 in apart.
class Elastic_Plastic : public Elastic_Sections {
protected:
    // The base SetUp has to run first, because it gives section 1 its pipe. The loop below adds
    // the plastic moments and shears to both sections but gives section 2 no elastic sizes; a test
    // that needs them sets them itself.
    void SetUp() override {
        Elastic_Sections::SetUp();
        auto& nd = Pile_Node_Data;
        nd.NumNodes = 11;
        // Node i lies at x = i - 1, so node 5 is at 4 and node 11 at 10. That puts node 5 right on
        // the joint between the sections, and the map decides which of them owns it.
        for (int i = 1; i <= 11; ++i) nd.XNode(i) = i - 1.0;
        auto& map = Pile_Section_Map;
        map.i_Number_of_Sections = 2;
        map.i_TopNodeInSection(1) = 1, map.i_BottomNodeInSection(1) = 5;
        map.i_TopNodeInSection(2) = 6, map.i_BottomNodeInSection(2) = 11;
        for (int s : {1, 2}) {
            auto& sec = Pile_Section_Data(s);
            sec.i_Section_Type = Section_Elastic_Plastic;
            sec.Plastic_Moment_Top = 2.0e6;  // in-lb
            sec.Plastic_Moment_Bottom = 9.0e6;
            sec.Shear_Capacity = 5.0e4, sec.Shear_Capacity_Bottom = 1.0e4;
        }
        Pile_Section_Data(1).X_Section_Top = 0.0, Pile_Section_Data(1).X_Section_Bottom = 4.0;
        Pile_Section_Data(1).Section_Length = 4.0;
        Pile_Section_Data(2).X_Section_Top = 4.0, Pile_Section_Data(2).X_Section_Bottom = 10.0;
        Pile_Section_Data(2).Section_Length = 6.0;
    }
};

TEST_F(Elastic_Plastic, CurveReachesMpAtTheYieldCurvature) {
    Compute_Elastic_Plastic_Section(1);
    const auto& mc = Moment_Curvature_Tables;
    // Yield curvature is Mp / EI = 2e6 / 7.393e10, about 2.7e-5 rad/in. Points 1 to 100 climb to
    // it, and points 101 to 150 carry on to 11 times that value.
    const double EI = 29.0e6 * Pipe_Inertia(24.0, 0.5), Mp = 2.0e6, phi_y = Mp / EI;
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(mc.NumCurvPnts(1, t), 150);
        EXPECT_DOUBLE_EQ(mc.CurvatureCurve(1, t, 1), phi_y / 100.0);
        EXPECT_DOUBLE_EQ(mc.EICurve(1, t, 1), EI / 1000.0);
        EXPECT_DOUBLE_EQ(mc.CurvatureCurve(1, t, 100), phi_y);
        EXPECT_DOUBLE_EQ(mc.MomentCurve(1, t, 100), Mp / 1000.0);
        EXPECT_DOUBLE_EQ(mc.CurvatureCurve(1, t, 150), 11.0 * phi_y);
        // Past yield the moment still grows by one millionth of Mp, from 2,000,000 to 2,000,002
        // in-lb. A flat plateau would fail the check below that moments strictly increase.
        EXPECT_DOUBLE_EQ(mc.MomentCurve(1, t, 150), Mp * (1.0 + 1e-6) / 1000.0);
        EXPECT_DOUBLE_EQ(mc.NomMomentCap(1, t), Mp * (1.0 + 1e-6));
        for (int p = 2; p <= 150; ++p) {
            EXPECT_GT(mc.MomentCurve(1, t, p), mc.MomentCurve(1, t, p - 1)) << p;
            EXPECT_GT(mc.CurvatureCurve(1, t, p), mc.CurvatureCurve(1, t, p - 1)) << p;
            // EI here is the secant stiffness, moment over curvature. It drops after yield, and at
            // point 150 it is about 1/11 of the elastic value. The tolerance is taken from EI in
            // lb-in^2, so it amounts to about 1e-6 of the elastic stiffness in kip-in^2.
            EXPECT_NEAR(mc.EICurve(1, t, p), mc.MomentCurve(1, t, p) / mc.CurvatureCurve(1, t, p), 1e-9 * EI);
        }
    }
    const std::string plot = Plot();
    EXPECT_EQ(Count(plot, "Line 3f : Number of axial thrusts for elastic-plastic section"), 1);
    EXPECT_EQ(Count(plot, "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top "
                          "of section"),
              2);
    EXPECT_NE(plot.find("Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, "
                        "Pnt#=150\n"),
              std::string::npos);
    EXPECT_TRUE(Report_Has("Moment-curvature properties were derived from elastic-plastic section properties\n\n\n"));
    const std::string msg = Messages();
    EXPECT_EQ(msg.find("Start of computing elastic-plastic stiffness and moment capacity of Section 1\n"), 0u);
    // The message keeps pounds: EI is 7.393125E+10 lb-in^2, a thousand times the table's value.
    EXPECT_NE(msg.find("Node   1   Mom. Cap. =       2000000.0   EI =    7.393125E+10\n"), std::string::npos);
    EXPECT_NE(msg.find("Completed computing elastic-plastic stiffness of Section 1\n"), std::string::npos);
}

TEST_F(Elastic_Plastic, PrismaticNodesGetMpAndTheTopShear) {
    Compute_Elastic_Plastic_Section(1);
    // Nodes 1 to 5 belong to section 1 and 6 to 11 to section 2, so both calls are needed before
    // all eleven nodes can be checked.
    Compute_Elastic_Plastic_Section(2);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(Pile_Node_Data.MCapNode(i), 2.0e6) << i;  // the bottom Mp never enters
        EXPECT_EQ(Pile_Node_Data.VCapNode(i), 5.0e4) << i;  // not tapered: the top shear
    }
}

TEST_F(Elastic_Plastic, TaperedCapacityFollowsTheSectionModulus) {
    struct Case {
        int shape;
        double width_top, width_bottom, depth_top, depth_bottom;
    };
    // Section 2 over x = 4..10: node 8 at x = 7 is halfway, node 11 at the bottom.
    const Case cases[] = {
        {1, 12.0, 6.0, 20.0, 10.0},  // rectangle: b d^2 / 6
        {2, 24.0, 12.0, 0.0, 0.0},   // solid round: pi D^3 / 32
        {3, 24.0, 18.0, 0.5, 0.25},  // pipe
        {6, 30.0, 20.0, 0.0, 0.0},   // embedded pole: as the solid round
    };
    for (const auto& c : cases) {
        auto& sec = Pile_Section_Data(2);
        sec.i_Elastic_Shape = c.shape;
        sec.Elas_Width_Top = c.width_top, sec.Elas_Width_Bottom = c.width_bottom;
        sec.Elas_Depth_Top = c.depth_top, sec.Elas_Depth_Bottom = c.depth_bottom;
        sec.b_Section_Tapered = true;
        // Section modulus by shape. For the round shapes b is the diameter; with Di = 0 the
        // formula shrinks to the solid pi b^3 / 32.
        auto modulus = [&](double b, double d) {
            if (c.shape == 1) return b * d * d / 6.0;
            const double Di = c.shape == 3 ? b - 2.0 * d : 0.0;
            return std::numbers::pi * (b * b * b * b - Di * Di * Di * Di) / (32.0 * b);
        };
        // The top fixes the yield stress, and the capacity further down is that stress times the
        // local modulus. For the rectangle the top modulus is 12 x 20^2 / 6 = 800, so fy = 2500.
        // The bottom modulus of 100 then gives 250,000 in-lb.
        const double fy = 2.0e6 / modulus(c.width_top, c.depth_top);
        // I = S x c, with c half the depth of the rectangle or half the diameter of a round shape.
        // The inertia has to agree with the sizes, or a stress worked out from it would differ
        // from fy above.
        sec.Elas_I_Top = modulus(c.width_top, c.depth_top) * 0.5 * (c.shape == 1 ? c.depth_top : c.width_top);
        Compute_Elastic_Plastic_Section(2);
        const auto& nd = Pile_Node_Data;
        EXPECT_NEAR(nd.MCapNode(11), fy * modulus(c.width_bottom, c.depth_bottom), 1e-6) << c.shape;
        // Halfway, the sizes are averaged first and the modulus taken after. For the rectangle
        // that is 9 x 15^2 / 6 = 337.5, or 843,750 in-lb; averaging the two end moduli would give
        // 450 instead.
        EXPECT_NEAR(nd.MCapNode(8), fy * modulus(0.5 * (c.width_top + c.width_bottom),
                                                 0.5 * (c.depth_top + c.depth_bottom)),
                    1e-6)
            << c.shape;
        EXPECT_DOUBLE_EQ(nd.VCapNode(11), 1.0e4);
        // Shear varies linearly with depth, unlike the moment: midway between 50,000 and 10,000 is
        // 30,000.
        EXPECT_DOUBLE_EQ(nd.VCapNode(8), 3.0e4);
    }
    // H-piles never follow a taper.
    Pile_Section_Data(2).i_Elastic_Shape = 4;
    // The taper flag is still set and node 11 still holds about 592,600 from the last pole case,
    // so getting 2.0e6 shows that the node was written anew with the top value.
    Compute_Elastic_Plastic_Section(2);
    EXPECT_EQ(Pile_Node_Data.MCapNode(11), 2.0e6);
}

TEST_F(Elastic_Plastic, NodeAtTheSectionTopIsTheSectionsOwn) {
    // Node 5 lies at x = 4, the top of section 2, and the node map gives it
    // to section 2: it takes section 2's values, not a stale capacity.
    Pile_Section_Map.i_BottomNodeInSection(1) = 4;
    Pile_Section_Map.i_TopNodeInSection(2) = 5;
    // Marker values that no calculation here yields; if the node were skipped, they would still be
    // there.
    Pile_Node_Data.MCapNode(5) = 123.0, Pile_Node_Data.VCapNode(5) = 456.0;
    auto& sec = Pile_Section_Data(2);
    // Differs from the 2.0e6 of section 1, so the result tells which section supplied it. The node
    // lies at zero distance from the top, where even a tapered section has its top values.
    sec.Plastic_Moment_Top = 3.0e6;
    sec.b_Section_Tapered = true;
    Compute_Elastic_Plastic_Section(2);
    EXPECT_EQ(Pile_Node_Data.MCapNode(5), 3.0e6);
    EXPECT_EQ(Pile_Node_Data.VCapNode(5), 5.0e4);
    EXPECT_NE(Messages().find("Node   5   Mom. Cap. ="), std::string::npos);
}

TEST_F(Elastic_Plastic, DegenerateInputsLeaveNoNaN) {
    // A section without nodes, a zero plastic moment and a zero length.
    Pile_Section_Map.i_TopNodeInSection(2) = 0, Pile_Section_Map.i_BottomNodeInSection(2) = 0;
    auto& sec = Pile_Section_Data(2);
    // With Mp = 0 the yield curvature Mp / EI has a zero numerator, and a plain moment over
    // curvature could become 0 / 0. The loop below requires finite numbers at all 150 points.
    sec.Plastic_Moment_Top = 0.0;
    sec.Section_Length = 0.0;
    Compute_Elastic_Plastic_Section(2);
    const auto& mc = Moment_Curvature_Tables;
    for (int p = 1; p <= 150; ++p) {
        EXPECT_TRUE(std::isfinite(mc.EICurve(2, 1, p))) << p;
        EXPECT_TRUE(std::isfinite(mc.MomentCurve(2, 1, p))) << p;
    }
    // Zero for both the top and bottom node marks a section without nodes, so no node line may
    // appear in the messages.
    EXPECT_EQ(Count(Messages(), "Node "), 0);
    // The thrust count record comes with section 1, and this test computes section 2 alone.
    EXPECT_EQ(Count(Plot(), "Line 3f"), 0);
}

}  // namespace
}  // namespace torvi
