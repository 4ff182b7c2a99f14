// Nominal axial capacities and cracking load of the bar-reinforced, cased
// and steel pipe sections against the textbook forms: squash load
// 0.85 f'c Ac + sum of Fy A of the steel, tension -sum of Fy A of the steel,
// cracking load EA eps_cr with Ec = 57000 sqrt(f'c psi), fr = 7.5 sqrt(f'c psi)
// and eps0 = 1.7 f'c / Ec.
#include "section/axial_capacity.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "section/section_codes.hpp"
#include "section_fixture.hpp"

namespace torvi {
namespace {

// Puts small US-unit sections into the shared work records, runs the compression and tension
// capacity routines on them, and compares the stored results and the report text with values
// worked out independently here. Set_Section fills the input records, Compute_Axial_Capacity and
// Compute_Tensile_Capacity are called after it, and Hand_Capacities gives the expected figures
// from the same Section_Case. The records are global and Set_Section writes only its own fields,
// so whatever it leaves alone carries over from one section to the next within a test. Compression
// is positive, tension and cracking loads are negative.
constexpr double Pi = std::numbers::pi;
// A pound-force is 0.45359237 kg under 9.80665 m/s^2; an inch is 0.0254 m.
constexpr double M_Per_In = 0.0254;
// Mass times gravity gives about 4.448222 N per pound-force, and the same number is kN per kip
// because both units grow by a thousand.
constexpr double Kn_Per_Kip = 0.45359237 * 9.80665;
// Kips over square inches in square metres gives kPa per ksi, so the last division by 1000 brings
// it down to one psi.
constexpr double Kpa_Per_Psi = Kn_Per_Kip / (M_Per_In * M_Per_In) / 1000.0;  // about 6.894757

// Squares its argument, so a negative diameter gives a positive area: callers must keep 2t below
// D, or state the solid area themselves as the thick pipe case does.
double Circle(double d) { return Pi / 4.0 * d * d; }

// Lengths are in inches and bar areas in square inches. The rows of Sections fill the members by
// position, so inserting or reordering a member shifts every value after it.
struct Section_Case {
    const char* name;
    int32_t kind;
    double D, b = 0, t = 0, Dc = 0, tc = 0;
    bool filled = false;
    int32_t bars = 0;
    double bar_area = 0;
    double fc = 5.0, Fy = 60.0, Es = 29000.0;               // ksi
    double Fy_casing = 36.0, E_casing = 29000.0, Fy_core = 50.0, E_core = 29000.0;
};

// Puts the section into the work records as the driver does for a US run
// (ksi and inches) or, with si, the same section in kPa and metres.
void Set_Section(const Section_Case& s, bool si = false) {
    // S turns ksi into kPa, about 6894.757, so 5 ksi becomes about 34474 kPa; A is the square of
    // the length factor because bar areas scale with it.
    const double L = si ? M_Per_In : 1.0, A = L * L, S = si ? 1000.0 * Kpa_Per_Psi : 1.0;
    Section_Code_Constants.i_Section_Kind = s.kind;
    auto& m = Section_Material_Data;
    // Every kind but the pipe is set up with plain bars. A test that wants strands must change the
    // model after this call, since it is overwritten here.
    m.i_Steel_Model = s.kind == Kind_Steel_Pipe ? Steel_None : Steel_Rebar;
    m.ConcreteStrength = s.fc * S;
    m.SteelStrength = s.Fy * S, m.SteelModulus = s.Es * S;
    m.CasingWallThickness = s.t * L, m.CasingYield = s.Fy_casing * S, m.CasingModulus = s.E_casing * S;
    m.CoreYield = s.Fy_core * S, m.CoreModulus = s.E_core * S;
    m.b_FillCoreWithConcrete = To_Logical(s.filled);
    auto& o = Section_Outline_Data;
    o.StationDepth(1) = s.D * L, o.StationWidth(1) = s.b * L;
    o.CoreDiameter(1) = s.Dc * L, o.CoreWallThickness = s.tc * L;
    o.NumBars = s.bars;
    // Entries beyond the section's own count are not cleared; NumBars alone says how many belong
    // to it.
    for (int i = 1; i <= s.bars; ++i) o.SectionBarArea(i) = s.bar_area * A;
}

// Forces in kips and the concrete area in square inches; Pt and Pcr carry a minus sign for
// tension.
struct Expected {
    double Pn, Pt, Pcr, Ac;
};

// The capacities of a US section by the textbook forms, kips.
Expected Hand_Capacities(const Section_Case& s) {
    const double As = s.bars * s.bar_area;
    // The textbook roots take psi while fc is in ksi, hence the 1000 here and the division back
    // below. For fc = 5 the root is 70.71, Ec is about 4030.5 ksi and fr about 0.530 ksi.
    const double root_psi = std::sqrt(1000.0 * s.fc);
    const double Ec = 57000.0 * root_psi / 1000.0, fr = 7.5 * root_psi / 1000.0;
    // For fc = 5 eps0 is about 0.002109 and eps_cr about -0.000115. The form below needs fr no
    // greater than fc, that is at least 56.25 psi of strength, and zero strength would divide by
    // zero; the weak concrete cases therefore don't use this helper.
    const double eps0 = 1.7 * s.fc / Ec;
    // Mirrored parabola f'c (2 e/eps0 - (e/eps0)^2) reaching fr in tension.
    const double eps_cr = -eps0 * (1.0 - std::sqrt(1.0 - fr / s.fc));
    // Parts a kind lacks stay zero, so the sums after the switch serve all the concrete kinds
    // unchanged.
    double casing = 0, core = 0, Ac = 0;
    switch (s.kind) {
        case Kind_Square_Pile: Ac = s.D * s.b - As; break;
        case Kind_Round_Shaft: Ac = Circle(s.D) - As; break;
        case Kind_Shaft_With_Casing:
            casing = Circle(s.D) - Circle(s.D - 2 * s.t);
            Ac = Circle(s.D - 2 * s.t) - As;
            break;
        case Kind_Shaft_With_Casing_And_Core:
            casing = Circle(s.D) - Circle(s.D - 2 * s.t);
            core = Circle(s.Dc) - Circle(s.Dc - 2 * s.tc);
            // A filled core displaces only its steel ring, a void one its whole circle. With Dc =
            // 12 and tc = 0.5 that is 18.06 against 113.10 square inches.
            Ac = Circle(s.D - 2 * s.t) - (s.filled ? core : Circle(s.Dc)) - As;
            break;
        case Kind_Steel_Pipe: {
            const double A = Circle(s.D) - Circle(s.D - 2 * s.t);
            // Returns at once: the pipe yields at the casing strength over its ring, and without
            // concrete there is no cracking load.
            return {s.Fy_casing * A, -s.Fy_casing * A, 0.0, 0.0};
        }
    }
    const double steel_yield = s.Fy * As + s.Fy_casing * casing + s.Fy_core * core;
    // All parts share one strain up to cracking, so the load is the summed EA times eps_cr, with
    // the steel still elastic.
    const double EA = s.Es * As + s.E_casing * casing + s.E_core * core + Ec * Ac;
    return {0.85 * s.fc * Ac + steel_yield, -steel_yield, EA * eps_cr, Ac};
}

// Other tests pick rows by index (0, 1, 4 and 6), so new rows belong at the end.
const Section_Case Sections[] = {
    {"rectangular", Kind_Square_Pile, 24.0, 18.0, 0, 0, 0, false, 8, 0.79},
    {"round shaft", Kind_Round_Shaft, 36.0, 0, 0, 0, 0, false, 10, 1.0},
    {"cased shaft", Kind_Shaft_With_Casing, 36.0, 0, 0.5, 0, 0, false, 12, 1.27},
    {"filled core", Kind_Shaft_With_Casing_And_Core, 36.0, 0, 0.5, 12.0, 0.5, true, 12, 1.27},
    {"void core", Kind_Shaft_With_Casing_And_Core, 36.0, 0, 0.5, 12.0, 0.5, false, 12, 1.27},
    {"void core without bars", Kind_Shaft_With_Casing_And_Core, 36.0, 0, 0.375, 16.0, 0.25, false, 0, 0},
    {"steel pipe", Kind_Steel_Pipe, 24.0, 0, 0.5},
};

using Axial_Capacity = test::Section_Fixture;

TEST_F(Axial_Capacity, EveryKindMatchesTheTextbookForms) {
    for (const auto& s : Sections) {
        SCOPED_TRACE(s.name);
        Set_Section(s);
        Compute_Axial_Capacity();
        Compute_Tensile_Capacity();
        const Expected e = Hand_Capacities(s);
        const auto& m = Section_Material_Data;
        EXPECT_NEAR(m.AxialCompressionCapacity, e.Pn, 1e-9 * std::fabs(e.Pn));
        EXPECT_NEAR(m.AxialTensionCapacity, e.Pt, 1e-9 * std::fabs(e.Pt));
        // The pipe expects zero here, which makes the tolerance zero and demands an exact result.
        EXPECT_NEAR(m.CrackingTensionLoad, e.Pcr, 1e-9 * std::fabs(e.Pcr));
        // The small absolute term keeps a tolerance for the pipe, whose expected concrete area is
        // zero.
        EXPECT_NEAR(m.ConcreteArea, e.Ac, 1e-9 * std::fabs(e.Ac) + 1e-12);
        // Concrete sections must have a strictly negative cracking load; the limit of 1.0 only
        // lets the pipe's zero pass.
        EXPECT_LT(m.CrackingTensionLoad, s.kind == Kind_Steel_Pipe ? 1.0 : 0.0);
    }
}

TEST_F(Axial_Capacity, RectangularPileByHand) {
    Set_Section(Sections[0]);
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    const auto& m = Section_Material_Data;
    // 0.85 x 5 x (432 - 6.32) + 60 x 6.32
    EXPECT_NEAR(m.AxialCompressionCapacity, 2188.34, 1e-9);
    EXPECT_NEAR(m.AxialTensionCapacity, -379.2, 1e-9);
    EXPECT_DOUBLE_EQ(m.TotalBarArea, 6.32);
    // (29000 x 6.32 + 57000 sqrt(5000) psi x 425.68) x eps_cr, with eps0 = 1.7 f'c / Ec and
    // eps_cr where the mirrored parabola reaches 7.5 sqrt(5000) psi
    EXPECT_NEAR(m.CrackingTensionLoad, -218.3385, 1e-4);
    // The concrete's own parameters are the section set-up's to store.
    EXPECT_EQ(m.ConcreteModulus, 0.0);
    EXPECT_EQ(m.CrackingStrain, 0.0);
    // Compares the whole report, so blank lines, row order, column widths and rounding to three
    // decimals are all fixed.
    EXPECT_EQ(test::Lines_Of(Report()), (std::vector<std::string>{
                                           "",
                                           "Axial Structural Capacities:",
                                           "----------------------------",
                                           "",
                                           "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     2188.340 kips",
                                           "Tensile Load for Cracking of Concrete                  =     -218.339 kips",
                                           "Nominal Axial Tensile Capacity                         =     -379.200 kips",
                                           "",
                                           "",
                                       }));
}

TEST_F(Axial_Capacity, SteelPipeWritesOnlyItsTwoCapacities) {
    // A bar table left by an earlier section is not the pipe's.
    Section_Outline_Data.NumBars = 6;
    for (int i = 1; i <= 6; ++i) Section_Outline_Data.SectionBarArea(i) = 1.0;
    Section_Case pipe = Sections[6];
    pipe.Fy_casing = 50.0;
    Set_Section(pipe);
    // Set_Section has just put the count to the pipe's zero bars, so the leftover count must be
    // restored for the bar table to look occupied. Counted by mistake, six bars at 60 ksi would
    // add 360 kips.
    Section_Outline_Data.NumBars = 6;
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    const auto& m = Section_Material_Data;
    // 50 x pi/4 (24^2 - 23^2)
    EXPECT_NEAR(m.AxialCompressionCapacity, 1845.6857, 1e-4);
    EXPECT_NEAR(m.AxialTensionCapacity, -1845.6857, 1e-4);
    EXPECT_EQ(m.TotalBarArea, 0.0);
    EXPECT_EQ(m.CrackingTensionLoad, 0.0);
    // 24^2 - 23^2 = 47.
    EXPECT_NEAR(m.CasingArea, Pi / 4.0 * 47.0, 1e-12);
    const std::string r = Report();
    EXPECT_NE(r.find("Nom. Axial Structural Capacity = Fy As                 =     1845.686 kips\n"
                     "Nominal Axial Tensile Capacity                         =    -1845.686 kips\n\n\n"),
              std::string::npos)
        << r;
    EXPECT_EQ(r.find("Cracking"), std::string::npos);
}

TEST_F(Axial_Capacity, SiValuesAreTheUsValuesInSiUnits) {
    for (const auto& s : Sections) {
        SCOPED_TRACE(s.name);
        Use_Units(1);
        Set_Section(s);
        Compute_Axial_Capacity();
        Compute_Tensile_Capacity();
        // A copy, not a reference: the SI run below overwrites the same record.
        const auto us = Section_Material_Data;
        Use_Units(2);
        Set_Section(s, true);
        Compute_Axial_Capacity();
        Compute_Tensile_Capacity();
        const auto& si = Section_Material_Data;
        EXPECT_NEAR(si.AxialCompressionCapacity, us.AxialCompressionCapacity * Kn_Per_Kip,
                    1e-8 * std::fabs(si.AxialCompressionCapacity));
        EXPECT_NEAR(si.AxialTensionCapacity, us.AxialTensionCapacity * Kn_Per_Kip,
                    1e-8 * std::fabs(si.AxialTensionCapacity));
        // The cracking load tests more than a scale factor, because the square roots hold only for
        // strength in psi and the SI run supplies it in kPa.
        EXPECT_NEAR(si.CrackingTensionLoad, us.CrackingTensionLoad * Kn_Per_Kip,
                    1e-8 * std::fabs(si.CrackingTensionLoad));
    }
    // 379.2 kips of the rectangular pile in kN
    EXPECT_NE(Report().find("Nominal Axial Tensile Capacity                         =    -1686.766 kN"),
              std::string::npos)
        << Report();
}

TEST_F(Axial_Capacity, DegenerateSectionsGiveSoundNumbers) {
    // A reference to the shared record, so each block below reads the results of its own latest
    // calls.
    const auto& m = Section_Material_Data;
    {
        SCOPED_TRACE("concrete without strength cracks at once, without a not-a-number");
        Section_Case s = Sections[0];
        s.fc = 0.0;
        Set_Section(s);
        Compute_Axial_Capacity();
        Compute_Tensile_Capacity();
        // Only the bars are left: 60 x 6.32.
        EXPECT_NEAR(m.AxialCompressionCapacity, 379.2, 1e-9);
        EXPECT_EQ(m.CrackingStrain, 0.0);
        EXPECT_EQ(m.PeakStrain, 0.0);
        EXPECT_EQ(m.CrackingTensionLoad, 0.0);
        EXPECT_EQ(Report().find("NaN"), std::string::npos);
    }
    {
        SCOPED_TRACE("concrete too weak to reach its tensile strength cracks at the peak strain");
        Section_Case s = Sections[0];
        s.fc = 0.04;  // 40 psi: 7.5 sqrt(40) = 47 psi
        Set_Section(s);
        Compute_Tensile_Capacity();
        // The parabola tops out at fc when the strain reaches eps0, so 40 psi concrete never gets
        // to 47 psi and the peak strain is the limit.
        EXPECT_DOUBLE_EQ(m.CrackingStrain, -m.PeakStrain);
        EXPECT_LT(m.CrackingTensionLoad, 0.0);
    }
    {
        SCOPED_TRACE("a void core without a wall gives up its circle and carries nothing");
        Section_Case s = Sections[4];
        s.tc = 0.0;
        // An absurdly high yield exposes any stray core area: a thousandth of a square inch would
        // add 1000 kips.
        s.Fy_core = 1.0e6;
        Set_Section(s);
        Compute_Axial_Capacity();
        Compute_Tensile_Capacity();
        EXPECT_EQ(m.CoreArea, 0.0);
        const double casing = Circle(36.0) - Circle(35.0), As = 12 * 1.27;
        const double Ac = Circle(35.0) - Circle(12.0) - As;
        EXPECT_NEAR(m.ConcreteArea, Ac, 1e-9);
        EXPECT_NEAR(m.AxialCompressionCapacity, 36.0 * casing + 60.0 * As + 0.85 * 5.0 * Ac, 1e-9);
        EXPECT_NEAR(m.AxialTensionCapacity, -(36.0 * casing + 60.0 * As), 1e-9);
    }
    {
        SCOPED_TRACE("a pipe wall thicker than the radius is a solid bar");
        Section_Case s = Sections[6];
        // The inner diameter would be 24 - 26 = -2, and squaring it would wrongly take a 2 in
        // circle, about 113 kips, off the solid bar.
        s.t = 13.0;
        Set_Section(s);
        Compute_Axial_Capacity();
        EXPECT_NEAR(m.AxialCompressionCapacity, 36.0 * Circle(24.0), 1e-9);
    }
}

TEST_F(Axial_Capacity, KindWithoutCapacityKeepsNoEarlierOne) {
    // The first run leaves nonzero capacities in the record, which the second must not pass on.
    Set_Section(Sections[0]);
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    // Reopening the report drops the first run's text, so the last check sees the second run
    // alone.
    Close_Run_Units();
    Unit_Stream(Unit::Report).Open_Memory();
    // A round section with strands gets its capacities from the prestress set-up.
    Set_Section(Sections[1]);
    // Has to follow Set_Section, which selects plain bars for this kind.
    Section_Material_Data.i_Steel_Model = Steel_Model_Of_Strand_Type(1);
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    const auto& m = Section_Material_Data;
    EXPECT_EQ(m.AxialCompressionCapacity, 0.0);
    EXPECT_EQ(m.AxialTensionCapacity, 0.0);
    EXPECT_EQ(m.CrackingTensionLoad, 0.0);
    // The heading is still written, with no capacity rows under it.
    EXPECT_EQ(Report(), "\nAxial Structural Capacities:\n----------------------------\n\n");
}

}  // namespace
}  // namespace torvi
