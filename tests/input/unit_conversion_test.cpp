/*
 * Checks that the pile and soil input records end up in one consistent set of internal units, by
 * two independent routes. The first reads a small US problem, converts it and compares chosen
 * fields with figures worked by hand, then shows that a repeated call or SI input leaves the
 * values alone. The second writes one physical problem as US text and as SI text, sends both
 * through the same readers and conversion routines, and compares the stored fields after scaling.
 * Everything passes through global records, so the unit option, the input lines and the line
 * position must be set before a reader runs, and results must be copied out before the next read.
 */
#include "input/unit_conversion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

#include "input/read_sections.hpp"
#include "input/read_soil_layers.hpp"
#include "sections_and_soil_fixture.hpp"

namespace torvi {
namespace {

class Unit_Conversion : public test::Section_Body_Test {};

// Two sections of 40 and 20 ft; clay, weak rock, vuggy limestone, sand, user
// p-y and liquefied sand layers, with the ground 2 ft below the pile head.
const char* const US_Sections =
    "2\n"
    "1\n4\n40\n0\n24\n0.5\n36000\n29000000\n"
    "2\n11\n20\n2\n3600000\n18\n18\n254.47\n254.47\n5153.0\n5153.0\n";
// After the layer count, each layer has a line with its type number, top and bottom depth in feet,
// then its properties at the top and again at the bottom. In the type 14 layer each property line
// also gives a point count, here 2, followed by that many y and p pairs.
const char* const US_Soil =
    "6\n"
    "1 2 10\n120 1440 0.02\n120 1440 0.02\n"
    "8 10 20\n140 500 50000 50 0.0005\n140 500 50000 50 0.0005\n"
    "9 20 25\n145 1500\n145 1500\n"
    "5 25 30\n60 10 90\n60 10 90\n"
    "14 30 40\n65 2\n0 0\n0.5 300\n65 2\n0 0\n0.5 300\n"
    "17 40 50\n115 10 288 0.05\n115 10 288 0.05\n";

// Loads the hand-checked problem without converting it, so a test can still change the raw records
// first. Both readers take their lines from the same input unit, hence the fresh lines and the
// position set back to 0 before each. The function returns void because ASSERT_EQ needs that; a
// failure leaves only this helper, and the calling test carries on.
void Read_US_Problem() {
    Run_Options.IUNITS = 1;
    Input_Data_Unit().lines = test::Lines_Of(US_Sections);
    Input_Data_Unit().next_line = 0;
    Read_Sections();
    Input_Data_Unit().lines = test::Lines_Of(US_Soil);
    Input_Data_Unit().next_line = 0;
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Unit_Conversion, EachUSQuantityReachesInternalUnits) {
    Read_US_Problem();
    auto& sm = Soil_Movement_Data;
    // These values are put straight into the records because the problem text has no lines for
    // them. The subscripts cover a second index of 0 as well as the far corner (100, 100), so a
    // conversion loop that starts or stops one element off is noticed.
    sm.X_Soil_Movement(3, 0) = 5.0;
    sm.X_Soil_Movement(100, 100) = 1.0;
    sm.Soil_Movement(3, 0) = 0.5;
    // With a count of 2, entry 2 must go from 10 to 120 while entry 3, beyond the count, must keep
    // its 7. This pins the conversion to the entries in use.
    PY_Output_Depth_Data.Num_PY_Output_Depths = 2;
    PY_Output_Depth_Data.PY_Output_Depths(2).Depth = 10.0;
    PY_Output_Depth_Data.PY_Output_Depths(3).Depth = 7.0;
    PY_Multiplier_Table.X_PY_Multiplier(80) = 3.0;
    // A deliberately wrong count: the expected 4, two points for each of the two sections, can
    // only appear if the conversion sets the count again.
    Pile_Property_Table.NumPropPoints = 99;
    // The conversion acts only while this flag is false, so it is cleared after the raw values are
    // in place and just before the call.
    Run_Status.ib_Units_Converted = False_Value;
    Convert_Input_Units_USCS();
    EXPECT_EQ(Run_Status.ib_Units_Converted, True_Value);

    // The profile arrays hold two entries per layer: layer n has its top at 2n - 1 and its bottom
    // at 2n. The sand is layer 4, so its top friction angle is at 7, and the user curves of layer
    // 5 are at 9 and 10.
    const auto& p = Soil_Property_Profile;
    const auto& s = Pile_Section_Data;
    struct Case {
        const char* what;
        double value, expected;
    };
    // Expected values worked by hand: 12 in/ft, 144 in2/ft2, 1728 in3/ft3.
    const Case cases[] = {
        {"pile length 60 ft", Pile_Geometry_Data.PileLength, 720.0},
        {"section 1 length 40 ft", s(1).Section_Length, 480.0},
        {"section 2 bottom 60 ft", s(2).X_Section_Bottom, 720.0},
        {"section 2 top 40 ft", s(2).X_Section_Top, 480.0},
        {"property depth 2", Pile_Property_Table.XPropPoint(2), 480.0},
        {"property depth 3", Pile_Property_Table.XPropPoint(3), 480.0},
        {"property depth 4", Pile_Property_Table.XPropPoint(4), 720.0},
        {"property points", double(Pile_Property_Table.NumPropPoints), 4.0},
        {"pipe diameter stays in", s(1).Section_Diameter, 24.0},
        {"ground surface 2 ft", Pile_Property_Table.XGroundSurface, 24.0},
        {"layer top 10 ft", Soil_Layer_Data.XLayerTop(2), 120.0},
        {"layer bottom 50 ft", Soil_Layer_Data.XLayerBottom(6), 600.0},
        {"profile depth 2 ft", p.X_Profile(1), 24.0},
        {"unit-weight depth 50 ft", p.X_Gamma_Profile(12), 600.0},
        {"cohesion 1440 psf", p.Cu_Profile(1), 10.0},
        {"unit weight 120 pcf", p.Gamma_Profile(2), 0.0694444444444444},
        {"weak rock strength 500 psi", p.Cu_Profile(3), 500.0},
        {"vuggy limestone strength 1500 psi", p.Cu_Profile(6), 1500.0},
        {"rock modulus 50000 psi", Soil_Layer_Data.Subgrade_k_Top(2), 50000.0},
        {"subgrade modulus 90 pci", Soil_Layer_Data.Subgrade_k_Bottom(4), 90.0},
        {"friction angle 10 degrees", p.Phi_Profile(7), 10.0},
        {"residual strength 288 psf", p.Residual_Strength_Profile(11), 2.0},
        {"user curve depth 30 ft", User_PY_Curve_Data.X_User_PY_Curve(9), 360.0},
        {"user curve depth 40 ft", User_PY_Curve_Data.X_User_PY_Curve(10), 480.0},
        {"user y 0.5 in", User_PY_Curve_Data.User_PY_y(9, 2), 0.5},
        {"user p 300 lb/in", User_PY_Curve_Data.User_PY_p(10, 2), 300.0},
        {"soil movement depth 5 ft", sm.X_Soil_Movement(3, 0), 60.0},
        {"last soil movement depth", sm.X_Soil_Movement(100, 100), 12.0},
        {"soil movement 0.5 in", sm.Soil_Movement(3, 0), 0.5},
        {"p-y output depth 10 ft", PY_Output_Depth_Data.PY_Output_Depths(2).Depth, 120.0},
        {"unused output depth", PY_Output_Depth_Data.PY_Output_Depths(3).Depth, 7.0},
        {"multiplier depth 3 ft", PY_Multiplier_Table.X_PY_Multiplier(80), 36.0},
    };
    // The tolerance is relative for expected values above 1 and a flat 1e-12 below, so 50000 may
    // differ by 5e-8 and the unit weight 0.0694 by 1e-12.
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-12 * std::max(1.0, c.expected)) << c.what;
    // Rock strengths in psi keep their input exactly.
    EXPECT_EQ(p.Cu_Profile(4), 500.0);
    EXPECT_EQ(p.Cu_Profile(5), 1500.0);
}

// The first half makes three calls on US data, of which only the first may change anything. A
// second pass would turn the 720 in pile into 8640 and divide the cohesion of 10 by 144 again.
TEST_F(Unit_Conversion, RunsOnceAndNeverForSIInput) {
    Read_US_Problem();
    Run_Status.ib_Units_Converted = False_Value;
    Convert_Input_Units_USCS();
    Convert_Input_Units_USCS();
    Convert_Input_Units_SI();
    EXPECT_EQ(Pile_Geometry_Data.PileLength, 720.0);
    EXPECT_DOUBLE_EQ(Soil_Property_Profile.Cu_Profile(1), 10.0);

    // SI input (or no units line): the records are already internal; only the flag is set.
    for (int units : {2, 0}) {
        // Both routines are tried with each unit option, because the result must depend on IUNITS
        // and not on which routine is called.
        for (bool us_routine : {true, false}) {
            // Clears what the US problem or the previous combination left behind, so the three
            // values set below are the ones being tested.
            Reset_All_Records();
            Run_Options.IUNITS = units;
            Pile_Geometry_Data.PileLength = 18.0;
            Soil_Property_Profile.Cu_Profile(1) = 40.0;
            Soil_Property_Profile.Gamma_Profile(1) = 9.0;
            Run_Status.ib_Units_Converted = False_Value;
            if (us_routine)
                Convert_Input_Units_USCS();
            else
                Convert_Input_Units_SI();
            EXPECT_EQ(Run_Status.ib_Units_Converted, True_Value);
            EXPECT_EQ(Pile_Geometry_Data.PileLength, 18.0);
            EXPECT_EQ(Soil_Property_Profile.Cu_Profile(1), 40.0);
            EXPECT_EQ(Soil_Property_Profile.Gamma_Profile(1), 9.0);
        }
    }
}

// ---------------------------------------------------------------------------
// One physical problem in both unit systems.
// ---------------------------------------------------------------------------

constexpr double Inch = 0.0254;                // m
// One pound-force in kilonewtons, so that stresses built from it come out in kPa: 1 psi is about
// 6.895 kPa and 1 pci about 271.4 kN/m3.
constexpr double Pound = 4.4482216152605e-3;   // kN
constexpr double Psi = Pound / (Inch * Inch);  // kPa
constexpr double Pci = Pound / (Inch * Inch * Inch);  // kN/m3

// How a US input value is given in an SI input file.
enum class In { Same, Depth_ft, Dim_in, Area_in2, Inertia_in4, Stress_psi, Stress_psf, Weight_pcf, Modulus_pci,
                Force_lb, Moment_inlb, Deflection_in, Line_load };

// Multiplies a US input number to give the number an SI file would hold for the same quantity. The
// factor follows the input unit and not just the dimension: lengths along the pile are in metres,
// cross-section sizes in millimetres. A 40 ft section becomes 12.192 and a 24 in diameter becomes
// 609.6.
double SI_Input_Factor(In k) {
    switch (k) {
        case In::Same: return 1.0;
        case In::Depth_ft: return 12.0 * Inch;
        case In::Dim_in: return Inch * 1000.0;
        case In::Area_in2: return Inch * Inch * 1.0e6;
        case In::Inertia_in4: return Inch * Inch * Inch * Inch * 1.0e12;
        case In::Stress_psi: return Psi;
        // Goes through psi, as there are 144 square inches in a square foot: 500 psf is 3.472 psi,
        // or about 23.94 kPa.
        case In::Stress_psf: return Psi / 144.0;
        case In::Weight_pcf: return Pci / 1728.0;
        case In::Modulus_pci: return Pci;
        case In::Force_lb: return Pound;
        case In::Moment_inlb: return Pound * Inch;
        // Curve deflections are given in metres in SI input, so unlike Dim_in there is no factor
        // of 1000.
        case In::Deflection_in: return Inch;
        case In::Line_load: return Pound / Inch;
    }
    // The switch handles every enumerator and has no default, so this is reached only by a value
    // outside the enumeration.
    return 1.0;
}

// One input number in US units with the kind that decides its SI factor. Only the US figure is
// stored, so the two input texts cannot drift apart when a problem is edited.
struct Value {
    double us;
    In kind;
};
using Line = std::vector<Value>;

// Builds the input text for one unit system, one output line per inner vector. The layout is the
// same for both systems; only the numbers differ.
std::string Text_Of(const std::vector<Line>& lines, bool si) {
    std::string text;
    for (const auto& line : lines) {
        for (const auto& v : line) {
            char buf[40];
            const double x = si ? v.us * SI_Input_Factor(v.kind) : v.us;
            // Without a format argument, to_chars writes the shortest text that reads back as the
            // same double, so printing adds no rounding to the later 1e-11 comparison. It also
            // writes 3.0 as "3", which suits counts and type numbers. No terminator is written, so
            // the text ends at r.ptr.
            auto r = std::to_chars(buf, buf + sizeof buf, x);
            text.append(buf, r.ptr) += ' ';
        }
        text += '\n';
    }
    return text;
}

// For type numbers, counts and options, which have no unit and must read the same in both files.
Value I(int v) { return {double(v), In::Same}; }

// The readers take these values one per line, so the order is part of the input format. Most
// tapered properties differ between top and bottom, which exposes a swap. The rectangle is
// self-consistent: 18 x 18 gives an area of 324 and an inertia of 18^4 / 12 = 8748, and 16 x 16
// gives 256 and 5461.33. The lengths add up to 70 ft.
const std::vector<Line> Sections_Problem = {
    {I(3)},
    // Steel pipe 24 x 0.5 in, 40 ft.
    {I(1)}, {I(4)}, {{40, In::Depth_ft}}, {{12000, In::Force_lb}}, {{24, In::Dim_in}}, {{0.5, In::Dim_in}},
    {{36000, In::Stress_psi}}, {{29.0e6, In::Stress_psi}},
    // Elastic rectangle tapering from 18 to 16 in, 20 ft.
    {I(2)}, {I(11)}, {{20, In::Depth_ft}}, {I(1)}, {{3.6e6, In::Stress_psi}}, {{18, In::Dim_in}},
    {{16, In::Dim_in}}, {{18, In::Dim_in}}, {{16, In::Dim_in}}, {{324, In::Area_in2}}, {{256, In::Area_in2}},
    {{8748, In::Inertia_in4}}, {{5461.33, In::Inertia_in4}},
    // Elastic-plastic strong-axis H-pile, 10 ft.
    {I(3)}, {I(12)}, {{10, In::Depth_ft}}, {{5000, In::Force_lb}}, {{4000, In::Force_lb}}, {I(4)},
    {{29.0e6, In::Stress_psi}}, {{3.0e6, In::Moment_inlb}}, {{12, In::Dim_in}}, {{12.2, In::Dim_in}},
    {{0.6, In::Dim_in}}, {{0.605, In::Dim_in}}, {{15.5, In::Area_in2}}, {{403, In::Inertia_in4}},
};

// Six layers that join without gaps from 1 ft to 80 ft. Unit weights and most other properties
// differ between top and bottom, so an entry stored at the wrong end shows up.
const std::vector<Line> Soil_Problem = {
    {I(6)},
    {I(1), {1, In::Depth_ft}, {10, In::Depth_ft}},
    {{110, In::Weight_pcf}, {500, In::Stress_psf}, {0.02, In::Same}},
    {{112, In::Weight_pcf}, {800, In::Stress_psf}, {0.01, In::Same}},
    {I(5), {10, In::Depth_ft}, {30, In::Depth_ft}},
    {{60, In::Weight_pcf}, {32, In::Same}, {60, In::Modulus_pci}},
    {{62, In::Weight_pcf}, {34, In::Same}, {90, In::Modulus_pci}},
    {I(8), {30, In::Depth_ft}, {50, In::Depth_ft}},
    {{140, In::Weight_pcf}, {1000, In::Stress_psi}, {50000, In::Stress_psi}, {50, In::Same}, {0.0005, In::Same}},
    {{141, In::Weight_pcf}, {1200, In::Stress_psi}, {60000, In::Stress_psi}, {60, In::Same}, {0.0004, In::Same}},
    {I(14), {50, In::Depth_ft}, {60, In::Depth_ft}},
    {{65, In::Weight_pcf}, I(2)},
    {{0, In::Deflection_in}, {0, In::Line_load}},
    {{1, In::Deflection_in}, {500, In::Line_load}},
    {{66, In::Weight_pcf}, I(2)},
    {{0, In::Deflection_in}, {0, In::Line_load}},
    {{0.5, In::Deflection_in}, {900, In::Line_load}},
    {I(17), {60, In::Depth_ft}, {70, In::Depth_ft}},
    {{115, In::Weight_pcf}, {10, In::Same}, {200, In::Stress_psf}, {0.05, In::Same}},
    {{116, In::Weight_pcf}, {12, In::Same}, {250, In::Stress_psf}, {0.04, In::Same}},
    {I(16), {70, In::Depth_ft}, {80, In::Depth_ft}},
    {{150, In::Weight_pcf}, {5000, In::Stress_psi}, I(35), {0.25, In::Same}, {50, In::Same},
     {3.0e6, In::Stress_psi}, {1.0e6, In::Stress_psi}},
    {{151, In::Weight_pcf}, {5500, In::Stress_psi}, I(35), {0.3, In::Same}, {50, In::Same},
     {3.1e6, In::Stress_psi}, {1.1e6, In::Stress_psi}},
};

// A stored field and the factor from its US internal unit to its SI one.
struct Field {
    std::string name;
    // Reads the global record at the moment of the call, so the value reflects whichever problem
    // was read and converted last.
    std::function<double()> get;
    // For example, a length is held in inches on the US side and metres on the SI side, so its
    // factor is 0.0254 even where the SI input was in millimetres.
    double factor;
};

// Lists the compared fields in a fixed order. The test matches US values, SI values and names by
// position, so the list must not depend on the data that was read. A new stored quantity is
// covered only once it is added here.
std::vector<Field> Fields_To_Compare() {
    const double len = Inch, area = Inch * Inch, inertia = area * area;
    std::vector<Field> f;
    auto add = [&f](std::string name, std::function<double()> get, double factor) {
        f.push_back({std::move(name), std::move(get), factor});
    };
    add("PileLength", [] { return Pile_Geometry_Data.PileLength; }, len);
    add("XGroundSurface", [] { return Pile_Property_Table.XGroundSurface; }, len);
    // Three sections with a top and a bottom point each give six property points.
    for (int j = 1; j <= 6; ++j) {
        const auto& t = Pile_Property_Table;
        const std::string n = "(" + std::to_string(j) + ")";
        add("XPropPoint" + n, [&t, j] { return t.XPropPoint(j); }, len);
        add("WidthPropPoint" + n, [&t, j] { return t.WidthPropPoint(j); }, len);
        add("IPropPoint" + n, [&t, j] { return t.IPropPoint(j); }, inertia);
        add("EPropPoint" + n, [&t, j] { return t.EPropPoint(j); }, Psi);
        add("AreaPropPoint" + n, [&t, j] { return t.AreaPropPoint(j); }, area);
    }
    for (int k = 1; k <= 3; ++k) {
        const auto& s = Pile_Section_Data(k);
        const std::string n = "(" + std::to_string(k) + ").";
        // These pointers lead into the global section record, so they stay usable after the
        // function returns and see later reads as well.
        const std::pair<const char*, const double*> lengths[] = {
            {"Section_Length", &s.Section_Length},       {"Section_Diameter", &s.Section_Diameter},
            {"Casing_Wall_Thickness", &s.Casing_Wall_Thickness}, {"X_Section_Top", &s.X_Section_Top},
            {"X_Section_Bottom", &s.X_Section_Bottom},   {"Elas_Width_Top", &s.Elas_Width_Top},
            {"Elas_Width_Bottom", &s.Elas_Width_Bottom}, {"Elas_Depth_Top", &s.Elas_Depth_Top},
            {"Elas_Depth_Bottom", &s.Elas_Depth_Bottom}, {"Elas_Flange_Thickness", &s.Elas_Flange_Thickness},
            {"Elas_Web_Thickness", &s.Elas_Web_Thickness}};
        // The lambda copies the pointer, not the loop's binding, because it is called long after
        // the loop has ended.
        for (const auto& [name, ptr] : lengths) add(n + name, [ptr] { return *ptr; }, len);
        add(n + "Casing_Fy", [&s] { return s.Casing_Fy; }, Psi);
        add(n + "Casing_E", [&s] { return s.Casing_E; }, Psi);
        add(n + "Elas_E", [&s] { return s.Elas_E; }, Psi);
        add(n + "Shear_Capacity", [&s] { return s.Shear_Capacity; }, Pound);
        add(n + "Shear_Capacity_Bottom", [&s] { return s.Shear_Capacity_Bottom; }, Pound);
        add(n + "Elas_Area_Top", [&s] { return s.Elas_Area_Top; }, area);
        add(n + "Elas_Area_Bottom", [&s] { return s.Elas_Area_Bottom; }, area);
        add(n + "Elas_I_Top", [&s] { return s.Elas_I_Top; }, inertia);
        add(n + "Elas_I_Bottom", [&s] { return s.Elas_I_Bottom; }, inertia);
        add(n + "Plastic_Moment_Top", [&s] { return s.Plastic_Moment_Top; }, Pound * Inch);
        add(n + "Plastic_Moment_Bottom", [&s] { return s.Plastic_Moment_Bottom; }, Pound * Inch);
        add(n + "b_Section_Tapered", [&s] { return double(s.b_Section_Tapered); }, 1.0);
    }
    const auto& L = Soil_Layer_Data;
    const auto& P = Soil_Property_Profile;
    for (int l = 1; l <= 6; ++l) {
        const std::string n = "(" + std::to_string(l) + ")";
        add("XLayerTop" + n, [&L, l] { return L.XLayerTop(l); }, len);
        add("XLayerBottom" + n, [&L, l] { return L.XLayerBottom(l); }, len);
        // Layer 3 is weak rock: its modulus is Eir, a stress.
        const double k_factor = l == 3 ? Psi : Pci;
        add("Subgrade_k_Top" + n, [&L, l] { return L.Subgrade_k_Top(l); }, k_factor);
        add("Subgrade_k_Bottom" + n, [&L, l] { return L.Subgrade_k_Bottom(l); }, k_factor);
    }
    // Two entries for each of the six layers. Properties that a layer type does not use are
    // compared too, so a stray value in one unit system is also caught.
    for (int j = 1; j <= 12; ++j) {
        const std::string n = "(" + std::to_string(j) + ")";
        add("X_Profile" + n, [&P, j] { return P.X_Profile(j); }, len);
        add("X_Gamma_Profile" + n, [&P, j] { return P.X_Gamma_Profile(j); }, len);
        add("Gamma_Profile" + n, [&P, j] { return P.Gamma_Profile(j); }, Pci);
        add("Cu_Profile" + n, [&P, j] { return P.Cu_Profile(j); }, Psi);
        add("Residual_Strength_Profile" + n, [&P, j] { return P.Residual_Strength_Profile(j); }, Psi);
        add("HB_qu_Profile" + n, [&P, j] { return P.HB_qu_Profile(j); }, Psi);
        add("Ei_Profile" + n, [&P, j] { return P.Ei_Profile(j); }, Psi);
        add("Erm_Profile" + n, [&P, j] { return P.Erm_Profile(j); }, Psi);
        add("Phi_Profile" + n, [&P, j] { return P.Phi_Profile(j); }, 1.0);
        add("Eps50_Profile" + n, [&P, j] { return P.Eps50_Profile(j); }, 1.0);
        add("RQD_Profile" + n, [&P, j] { return P.RQD_Profile(j); }, 1.0);
        add("krm_Profile" + n, [&P, j] { return P.krm_Profile(j); }, 1.0);
        add("SPT_N_Profile" + n, [&P, j] { return P.SPT_N_Profile(j); }, 1.0);
        add("GSI_Profile" + n, [&P, j] { return P.GSI_Profile(j); }, 1.0);
        add("Poisson_Profile" + n, [&P, j] { return P.Poisson_Profile(j); }, 1.0);
        add("i_HB_Rock_Type" + n, [&P, j] { return double(P.i_HB_Rock_Type(j)); }, 1.0);
    }
    const auto& u = User_PY_Curve_Data;
    // The user curve layer is the fourth, so its top and bottom curves are at 7 and 8, each with
    // two points.
    for (int j = 7; j <= 8; ++j) {
        const std::string n = "(" + std::to_string(j) + ")";
        add("X_User_PY_Curve" + n, [&u, j] { return u.X_User_PY_Curve(j); }, len);
        add("Num_User_PY_Points" + n, [&u, j] { return double(u.Num_User_PY_Points(j)); }, 1.0);
        for (int i = 1; i <= 2; ++i) {
            add("User_PY_y" + n, [&u, j, i] { return u.User_PY_y(j, i); }, len);
            add("User_PY_p" + n, [&u, j, i] { return u.User_PY_p(j, i); }, Pound / Inch);
        }
    }
    return f;
}

// Reads the problem in one unit system and converts it as the run does.
std::vector<double> Read_And_Convert(bool si) {
    // Without this, a field missed by the second read could keep its value from the first.
    Reset_All_Records();
    Run_Options.IUNITS = si ? 2 : 1;
    for (const auto* problem : {&Sections_Problem, &Soil_Problem}) {
        Input_Data_Unit().lines = test::Lines_Of(Text_Of(*problem, si));
        Input_Data_Unit().next_line = 0;
        if (problem == &Sections_Problem)
            Read_Sections();
        else
            Read_Soil_Layers();
        // EXPECT_EQ is needed here because the fatal ASSERT form cannot be used in a function that
        // returns a value.
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << (si ? "SI" : "US");
    }
    // The flag starts false for US input, so the conversion takes place, and true for SI input,
    // whose records are already in internal units after reading.
    Run_Status.ib_Units_Converted = To_Logical(si);
    if (si)
        Convert_Input_Units_SI();
    else
        Convert_Input_Units_USCS();
    // The numbers are copied out now because the next call overwrites the same global records.
    std::vector<double> values;
    for (const auto& f : Fields_To_Compare()) values.push_back(f.get());
    return values;
}

TEST_F(Unit_Conversion, OneProblemGivesTheSameRecordsInBothUnitSystems) {
    const std::vector<double> us = Read_And_Convert(false);
    const std::vector<double> si = Read_And_Convert(true);
    const auto fields = Fields_To_Compare();
    ASSERT_EQ(us.size(), fields.size());
    int nonzero = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Takes the US result to the SI internal unit: the 70 ft pile is held as 840 in, and 840 x
        // 0.0254 gives the 21.336 m expected from the SI run.
        const double expected = us[i] * fields[i].factor;
        // The tolerance is purely relative, so a field that is zero in the US run must be exactly
        // zero in the SI run.
        EXPECT_NEAR(si[i], expected, 1e-11 * std::abs(expected)) << fields[i].name << " US " << us[i];
        if (us[i] != 0.0) ++nonzero;
    }
    EXPECT_GT(nonzero, 150);  // the comparison is not carried by zeros
    // Spot values in internal US units, by hand.
    Read_And_Convert(false);
    // For the 24 x 0.5 in pipe, the inside diameter is 23 in and pi / 64 x (24^4 - 23^4) =
    // 2549.35. The tolerance matches the two decimals given.
    EXPECT_NEAR(Pile_Property_Table.IPropPoint(1), 2549.35, 0.005);
    // The sixth point is the bottom of the third section: 40 + 20 + 10 = 70 ft, or 840 in.
    EXPECT_DOUBLE_EQ(Pile_Property_Table.XPropPoint(6), 840.0);
    EXPECT_DOUBLE_EQ(Soil_Property_Profile.Cu_Profile(1), 500.0 / 144.0);
}

}  // namespace
}  // namespace torvi
