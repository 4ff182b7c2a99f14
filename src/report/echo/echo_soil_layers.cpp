/*
 * Prints the soil chapter of the report: one block per layer, the distance from the pile tip to
 * the lowest layer bottom, a plausibility check of the unit weights and, unless the narrow report
 * is chosen, a summary table. The type code of a layer becomes a word, and the word selects a row
 * of heading and function pointers that print the properties and notes. Printing also changes
 * shared records: layer tops are taken from the bottoms above them, and massive rock layers get
 * their mi values. Code that uses those values must run afterwards.
 */
#include "report/echo/echo_soil_layers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <initializer_list>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/echo_elastic_sections.hpp"
#include "report/echo/echo_soil_summary.hpp"
#include "soil/py/hoek_brown_rock_types.hpp"

namespace torvi {

namespace {

// The unit system without fixed units. There are no limits to compare with, so Depth_Warning stays
// silent and Check_Unit_Weights only says that it cannot check.
constexpr int32_t Units_Generic = 3;
constexpr int Value_Width = 12;
// An input this close to zero counts as left at zero, which is what makes the notes announce
// default values.
constexpr double Zero_Tolerance = 1.0e-10;

// The liquefied-sand criteria hold down to 6 m below the ground surface.
constexpr double Liquefied_Depth_Limit_M = 6.0;
// Metres to inches, then to feet: 6 / 0.0254 / 12 is about 19.69 ft. Deriving it keeps the two
// limits equal if the metric one changes.
constexpr double Liquefied_Depth_Limit_Ft = Liquefied_Depth_Limit_M / M_Per_In / In_Per_Ft;
constexpr int32_t Warning_Liquefied_Depth = 354;

// Plausible effective unit weights, pcf and kN/m3.
constexpr double Min_Unit_Weight_US = 20.0;
constexpr double Max_Unit_Weight_US = 140.0;
constexpr double Min_Unit_Weight_SI = 3.15;
constexpr double Max_Unit_Weight_SI = 22.0;

const char* const Manual_Line = "   Please refer to the Torvi Technical Manual for additional background and";

void Line(const std::string& text) { Write_Line(Unit::Report, text); }
void Empty() { Write_Line(Unit::Report, ""); }
char Decimal() { return Decimal_Of(Unit::Report); }
std::string I0(long long v) { return Format_I(v, 0); }

// The leading blank lets the label follow a number directly; trailing blanks of the stored label
// would otherwise end up inside sentences.
std::string Unit_Text(const std::string& label) { return " " + Trim_Right(label); }
std::string Depth_Unit() { return Unit_Text(Unit_Labels.Lbl_Depth); }
std::string Unit_Weight_Unit() { return Unit_Text(Unit_Labels.Lbl_Unit_Weight); }
std::string Soil_Stress_Unit() { return Unit_Text(Unit_Labels.Lbl_Soil_Stress); }
std::string Stress_Unit() { return Unit_Text(Unit_Labels.Lbl_Stress); }
std::string Subgrade_Unit() { return Unit_Text(Unit_Labels.Lbl_Subgrade_Modulus); }
const std::string No_Unit = " ";
const std::string Degrees = " deg.";
const std::string Percent = " %";
const std::string Bare;
// Only the wording depends on the units; the counts are printed as stored.
std::string Blow_Count_Unit() { return US_Units() ? " blows/ft" : " blows/0.3 m"; }

// The label from its own leading blanks, "= " at the value column, the value
// in 12 columns and the text that ends the line.
void Property(const std::string& label, double v, const std::string& ending) {
    Write_Line(Unit::Report, Out_Line(Decimal())
                                 .A(label)
                                 .T(Echo_Value_Column)
                                 .A("= ")
                                 .Put(Format_Real_Value(v, Value_Width, Decimal()))
                                 .A(ending));
}

// Adds the indentation itself, so labels are passed without leading blanks, unlike those given
// straight to Property.
void Pair(const std::string& label, double top, double bottom, const std::string& ending) {
    Property("   " + label + " at top of layer", top, ending);
    Property("   " + label + " at bottom of layer", bottom, ending);
}

// The limit is absolute and counts as zero itself. A NaN fails the comparison and so is not taken
// for a missing entry.
bool Near_Zero(double x) { return std::fabs(x) <= Zero_Tolerance; }

// The indices of one layer: l addresses arrays kept per layer, t and b those kept per profile
// point. Layer 3 has t = 5 and b = 6, so using l on a profile array would read a value of another
// layer.
struct Layer {
    int32_t l;
    int32_t t;  // profile point of the layer's top
    int32_t b;  // and of its bottom
};

// Read-only access for the printing functions; Massive_Rock, which stores mi, takes the record
// itself.
const Soil_Property_Profile_Record& Prop() { return Soil_Property_Profile; }

void Eps50_Lines(const Layer& y) { Pair("Epsilon-50", Prop().Eps50_Profile(y.t), Prop().Eps50_Profile(y.b), No_Unit); }
void Cohesion_Lines(const Layer& y) {
    Pair("Undrained cohesion", Prop().Cu_Profile(y.t), Prop().Cu_Profile(y.b), Soil_Stress_Unit());
}
void Subgrade_Lines(const Layer& y) {
    // Subgrade k is kept per layer with a top and a bottom value, hence the index l here and not
    // the profile points.
    Pair("Subgrade k", Soil_Layer_Data.Subgrade_k_Top(y.l), Soil_Layer_Data.Subgrade_k_Bottom(y.l), Subgrade_Unit());
}
void Friction_Lines(const Layer& y) { Pair("Friction angle", Prop().Phi_Profile(y.t), Prop().Phi_Profile(y.b), Degrees); }
// The caller names the array because the rock models keep their strength in different ones: weak
// rock and vuggy limestone in Cu_Profile, massive rock in HB_qu_Profile. Cu_Profile is shown here
// in the stress unit, but by Cohesion_Lines in the soil stress unit; neither converts the number.
void Uniaxial_Lines(const Layer& y, const Array1<double, MaxSoilProfilePoints>& qu) {
    Pair("Uniaxial compressive strength", qu(y.t), qu(y.b), Stress_Unit());
}

// The notes of the clay, sand and silt blocks; the epsilon-50 note looks at
// the top value only.
bool Eps50_Note(const Layer& y) {
    if (!Near_Zero(Prop().Eps50_Profile(y.t))) return false;
    Line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    return true;
}
void Eps50_Note_And_Line(const Layer& y) {
    if (Eps50_Note(y)) Empty();
}
void Subgrade_Note(const Layer& y) {
    // Both ends must be near zero: a k of 0 at the top and 50 at the bottom prints no note.
    if (!Near_Zero(Soil_Layer_Data.Subgrade_k_Top(y.l)) || !Near_Zero(Soil_Layer_Data.Subgrade_k_Bottom(y.l))) return;
    Line("   NOTE: Default values for subgrade k will be computed for this layer.");
}

void Depth_Warning(const Layer& y, bool hybrid) {
    // The depth counts from the ground surface, not from the pile top. In SI units with the ground
    // at 1.5 m, a layer bottom at 8 m gives 6.5 m and warns, while one at 7.5 m gives exactly 6 m
    // and does not.
    const double h = Soil_Layer_Data.XLayerBottom(y.l) - Pile_Property_Table.XGroundSurface;
    const int32_t units = Run_Options.IUNITS;
    const bool deep = (units == Units_US && h > Liquefied_Depth_Limit_Ft) ||
                      (units == Units_SI && h > Liquefied_Depth_Limit_M);
    if (!deep) return;
    if (hybrid) {
        for (const char* s : {"   Warning: The depth of this layer is deeper than the recommended depth ",
                              "             limit for using the p-y criteria for liquefied sand.", "", Manual_Line,
                              "   information regarding limitations on the use of the hybrid liquefied ",
                              "   sand model.", ""})
            Line(s);
    } else if (units == Units_US) {
        for (const char* s : {"   Warning : The depth of this layer is deeper than the recommended depth limit ",
                              "             for using the p-y criteria for liquefied sand.", "", Manual_Line,
                              "   information regarding limitations on the use of the liquefied sand criteria.", ""})
            Line(s);
    } else {
        for (const char* s : {"   Warning : The depth of this layer is deeper than the recommended depth ",
                              "             limit for using the p-y criteria for liquefied sand.", "", Manual_Line,
                              "   information regarding limitations on the use of the liquefied sand ",
                              "   criteria.", ""})
            Line(s);
    }
    // Reached after whichever of the three texts was printed, so a layer that is too deep
    // registers the warning once.
    Register_Warning(-Warning_Liquefied_Depth);
}

void Hybrid_Sand(const Layer& y) {
    const auto& P = Prop();
    const double n_t = P.SPT_N_Profile(y.t), n_b = P.SPT_N_Profile(y.b);
    const double r_t = P.Residual_Strength_Profile(y.t), r_b = P.Residual_Strength_Profile(y.b);
    // One non-zero residual strength is enough to show the strengths in place of the blow counts:
    // 0 at the top and 5 at the bottom prints both strengths and no blow count.
    if (r_t == 0.0 && r_b == 0.0) {
        Property("   SPT (N1)60-cs at top of layer", n_t, Blow_Count_Unit());
        Property("   SPT (N1)60-cs at bottom of layer", n_b, Blow_Count_Unit());
    } else {
        Pair("Residual Strength", r_t, r_b, Soil_Stress_Unit());
    }
    Eps50_Lines(y);
    Empty();
    Depth_Warning(y, true);
    // This note and the next exclude each other, since one needs both blow counts at or below zero
    // and the other both above. Blow counts of 10 and 0 print neither. The epsilon-50 note is
    // independent and can follow either.
    if (n_t <= 0.0 && n_b <= 0.0) {
        Line("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.");
        Line("          so values of residual strength and epsilon-50 will be computed ");
        Line("          from the correlations given in the Torvi Technical Manual.");
        Empty();
    }
    if (n_t > 0.0 && n_b > 0.0 && r_t > 0.0 && r_b > 0.0) {
        Line("   Note:  Non-zero values were input for both SPT blowcount and residual ");
        Line("          shear strength. In this case, the input values for residual shear ");
        Line("          will be used in lieu of the values of SPT blowcount in computation ");
        Line("          of the hybrid p-y curves for the liquefied sand. ");
        Empty();
    }
    // Decided by the top value alone, like the note on default epsilon-50 of the other models.
    if (P.Eps50_Profile(y.t) > 0.0) {
        Line("   Note:  Non-zero values were input for epsilon-50. In this case, the input ");
        Line("          values of epsilon-50 will be used in lieu of SPT blowcount when ");
        Line("          computing the hybrid p-y curves for liquefied sand. ");
        Empty();
    }
}

void Piedmont_Tests(const Layer& y) {
    const auto& P = Prop();
    // The test type of the top point decides for the whole layer; the bottom point supplies only
    // its value. Another code prints no test lines.
    switch (P.i_Field_Test_Type(y.t)) {
        case 1:
            Line("   The type of field test is the Standard Penetration Test (SPT)");
            Property("   SPT N60 at top of layer", P.SPT_N_Profile(y.t), Blow_Count_Unit());
            Property("   SPT N60 at bottom of layer", P.SPT_N_Profile(y.b), Blow_Count_Unit());
            break;
        case 2:
            Line("   The type of field test is the Cone Penetration Test (CPT)");
            Pair("Cone tip resistance", P.qc_Profile(y.t), P.qc_Profile(y.b), Stress_Unit());
            break;
        case 3:
            Line("   The type of field test is the Dilatometer Test (DMT)");
            Pair("Dilatometer modulus", P.Edmt_Profile(y.t), P.Edmt_Profile(y.b), Stress_Unit());
            break;
        case 4:
            Line("   The type of field test is the Pressuremeter Test (PMT)");
            Pair("Pressuremeter modulus", P.Epmt_Profile(y.t), P.Epmt_Profile(y.b), Stress_Unit());
            break;
        default: break;
    }
}

// The rock modulus options and the rock type; mi of both points comes from
// the rock type, so no later step sees a zero or an earlier layer's value.
void Massive_Rock(const Layer& y) {
    auto& P = Soil_Property_Profile;
    Property("   Option 1: Intact rock modulus at top of layer", P.Ei_Profile(y.t), Stress_Unit());
    Property("             Intact rock modulus at bottom of layer", P.Ei_Profile(y.b), Stress_Unit());
    Property("   Option 1: Geologic Strength Index for layer", P.GSI_Profile(y.t), Bare);
    Property("   Option 2: Rock mass modulus at top of layer", P.Erm_Profile(y.t), Stress_Unit());
    Property("             Rock mass modulus at bottom of layer", P.Erm_Profile(y.b), Stress_Unit());
    // The top value alone picks the option text: a rock mass modulus above zero means option 2.
    // Both sets of inputs are printed above in either case.
    Line(P.Erm_Profile(y.t) > 0.0
             ? "   Option 2 will use the input value of rock mass modulus to compute the p-y curve "
             : "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
    Line("            in massive rock.");
    const int32_t code = P.i_HB_Rock_Type(y.t);
    if (const auto type = Hoek_Brown_Rock_Type(code)) {
        Line(Hoek_Brown_Rock_Type_Line(code));
        P.HB_mi_Profile(y.t) = type->mi;
    } else {
        // The error does not stop the block. NaN is stored because it carries through arithmetic,
        // where a zero or a leftover number could give a plausible but false result.
        Raise_HB_Rock_Type_Error(y.l, code);
        P.HB_mi_Profile(y.t) = std::numeric_limits<double>::quiet_NaN();
    }
    // Placed after both branches so that the bottom point also receives the NaN of an unknown rock
    // type.
    P.HB_mi_Profile(y.b) = P.HB_mi_Profile(y.t);
}

// Here j is a profile point number that serves as the curve number too: layer 2 has its top curve
// at 3 and its bottom curve at 4.
void User_Curve(const Layer& y, int32_t j, bool top) {
    const auto& U = User_PY_Curve_Data;
    const double x = U.X_User_PY_Curve(j);
    const std::string d = top ? Format_F(x, 15, 4, Decimal()) : Format_F(x, 0, 4, Decimal());
    // The leading blanks of the wide field are cut. If no other character is found the text is
    // kept whole, since substr would throw on npos.
    const std::size_t first = d.find_first_not_of(' ');
    Line(std::string("User-specified p-y curve at ") + (top ? "top" : "bottom") + " of layer " + I0(y.l) +
         " at depth = " + (first == std::string::npos ? d : d.substr(first)) + " " + Unit_Labels.Lbl_Depth);
    Empty();
    Line("Point                y                     p     ");
    if (US_Units()) Line(" No.              inches                lb/inch  ");
    if (SI_Units()) Line(" No.              meters                  kN/m   ");
    Line("-----          ------------          ------------");
    const int32_t n = U.Num_User_PY_Points(j);
    // The count bounds the loop below, so it is checked before any point is read. A count of 0
    // passes and leaves a table without rows. A bad count skips this curve only; User_Curves still
    // goes on to the other one.
    if (n < 0 || n > MaxUserPYPoints) {
        Raise_Input_Error(Input_Error_Count_Out_Of_Range,
                          {"Problem:  The user-specified p-y curve at the " + std::string(top ? "top" : "bottom") +
                               " of soil layer " + I0(y.l) + " has " + I0(n) + " points.",
                           "          It must have between 0 and " + I0(MaxUserPYPoints) + ".",
                           "Solution: Correct the input data file."});
        return;
    }
    const char dec = Decimal();
    for (int32_t i = 1; i <= n; ++i)
        Line(Format_I(i, 3) + std::string(12, ' ') + Format_Real_Value(U.User_PY_y(j, i), Value_Width, dec) +
             std::string(10, ' ') + Format_Real_Value(U.User_PY_p(j, i), Value_Width, dec));
}

// Runs in the notes step, so the curve tables come after the depths and unit weights of the layer.
void User_Curves(const Layer& y) {
    Empty();
    Empty();
    User_Curve(y, y.t, true);
    Empty();
    User_Curve(y, y.b, false);
    Empty();
}

// A code outside the table of names yields no word, which keeps the lookup within its range; the
// layer then matches no block.
std::string Model_Word(int32_t code) {
    if (code < 1 || code > NumSoilCodes) return {};
    return Trim_Right(Run_Text_Tables.py_Type_Names(code));
}

// Heading text, property lines, the step before the notes and the notes of a
// model; a word without an entry gets no block.
struct Block {
    // Compared with the trimmed name from Run_Text_Tables, so it must match exactly, including
    // case and inner blanks as in "API Sand".
    const char* word;
    const char* heading;
    // A nullptr here means that Hybrid_Sand prints properties and notes together, and the notes
    // pointer is then not called. A model that merely has nothing to print uses None instead.
    void (*properties)(const Layer&);
    void (*notes)(const Layer&);
};

void None(const Layer&) {}

// The lambdas capture nothing, which is what lets them convert to plain function pointers; they
// must get all they need from the Layer and the shared records. The search takes the first row
// with a matching word, so a second row with the same word would never be used.
const Block Blocks[] = {
    {"SoftClay", "soft clay, p-y criteria by Matlock, 1970",
     [](const Layer& y) { Cohesion_Lines(y); Eps50_Lines(y); }, Eps50_Note_And_Line},
    {"SoftClyJ", "soft clay with user-defined J, p-y criteria by Matlock, 1970",
     [](const Layer& y) {
         Cohesion_Lines(y); Eps50_Lines(y);
         Pair("p-y J factor", Prop().J_Profile(y.t), Prop().J_Profile(y.b), No_Unit);
     },
     Eps50_Note_And_Line},
    {"StfClyBW", "stiff clay with water-induced erosion",
     [](const Layer& y) { Cohesion_Lines(y); Eps50_Lines(y); Subgrade_Lines(y); },
     [](const Layer& y) { Eps50_Note_And_Line(y); Subgrade_Note(y); }},
    {"StfClyAW", "stiff clay without free water", [](const Layer& y) { Cohesion_Lines(y); Eps50_Lines(y); },
     [](const Layer& y) { Eps50_Note(y); }},
    {"StfClyAK", "stiff clay with user-defined k-value",
     [](const Layer& y) { Cohesion_Lines(y); Eps50_Lines(y); Subgrade_Lines(y); },
     [](const Layer& y) { Eps50_Note(y); Subgrade_Note(y); }},
    {"Sand", "sand, p-y criteria by Reese et al., 1974", [](const Layer& y) { Friction_Lines(y); Subgrade_Lines(y); },
     Subgrade_Note},
    {"API Sand", "sand, p-y criteria by API RP-2A, 1987",
     [](const Layer& y) { Friction_Lines(y); Subgrade_Lines(y); }, Subgrade_Note},
    {"Liq Sand", "liquefiable sand, by Rollins et al., 2004", None, [](const Layer& y) { Depth_Warning(y, false); }},
    {"HyLiqSnd", "hybrid liquefied sand, by Franke & Rollins, 2013", nullptr, None},
    {"WeakRock", "weak rock, p-y criteria by Reese, 1997",
     [](const Layer& y) {
         Uniaxial_Lines(y, Prop().Cu_Profile);
         // Weak rock keeps its initial modulus in the subgrade k fields, so the values come from
         // the per-layer arrays but carry the stress unit.
         Pair("Initial modulus of rock", Soil_Layer_Data.Subgrade_k_Top(y.l), Soil_Layer_Data.Subgrade_k_Bottom(y.l),
              Stress_Unit());
         Pair("RQD of rock", Prop().RQD_Profile(y.t), Prop().RQD_Profile(y.b), Percent);
         Pair("k rm of rock", Prop().krm_Profile(y.t), Prop().krm_Profile(y.b), Bare);
     },
     None},
    {"Vuggy LS", "strong rock (vuggy limestone)", [](const Layer& y) { Uniaxial_Lines(y, Prop().Cu_Profile); }, None},
    {"Cem Silt", "cemented silt with cohesion and friction",
     [](const Layer& y) { Cohesion_Lines(y); Friction_Lines(y); Eps50_Lines(y); Subgrade_Lines(y); },
     [](const Layer& y) { Eps50_Note(y); Subgrade_Note(y); }},
    {"KS Loess", "loess silt",
     [](const Layer& y) { Pair("Cone tip resistance", Prop().qc_Profile(y.t), Prop().qc_Profile(y.b), Stress_Unit()); },
     None},
    {"Piedmont", "Piedmont residual soil", Piedmont_Tests, None},
    {"Elast SG", "modelled using an elastic subgrade modulus",
     [](const Layer& y) {
         Pair("Elastic subgrade", Prop().Elastic_k_Profile(y.t), Prop().Elastic_k_Profile(y.b), Subgrade_Unit());
     },
     None},
    {"User p-y", "modelled using user-specified p-y curves", None, User_Curves},
    {"MassRock", "massive rock, p-y criteria by Liang et al., 2009",
     [](const Layer& y) {
         Uniaxial_Lines(y, Prop().HB_qu_Profile);
         Pair("Poisson's ratio", Prop().Poisson_Profile(y.t), Prop().Poisson_Profile(y.b), Bare);
         // Besides printing, this step stores mi in the profile, so leaving it out would change
         // more than the report.
         Massive_Rock(y);
     },
     None},
};

void Write_Layer_Block(const Layer& y) {
    const std::string word = Model_Word(Soil_Layer_Data.i_SoilLayer_py_Type(y.l));
    const Block* block = nullptr;
    // The row found decides everything that follows; depths and unit weights are common to the
    // models and are printed here rather than in the rows.
    for (const Block& b : Blocks)
        if (word == b.word) {
            block = &b;
            break;
        }
    if (!block) return;
    const auto& L = Soil_Layer_Data;
    Line("Layer " + I0(y.l) + " is " + block->heading);
    Empty();
    Property("   Distance from top of pile to top of layer", L.XLayerTop(y.l), Depth_Unit());
    Property("   Distance from top of pile to bottom of layer", L.XLayerBottom(y.l), Depth_Unit());
    Property("   Effective unit weight at top of layer", Prop().Gamma_Profile(y.t), Unit_Weight_Unit());
    Property("   Effective unit weight at bottom of layer", Prop().Gamma_Profile(y.b), Unit_Weight_Unit());
    // The hybrid sand interleaves its lines with its notes.
    if (block->properties) {
        block->properties(y);
        Empty();
        block->notes(y);
    } else {
        Hybrid_Sand(y);
    }
    Empty();
}

void Closing_Line(int32_t n) {
    // A bottom a hair above the tip is on it by the boundary rule: not "-0.000".
    const double bottom = Soil_Layer_Data.XLayerBottom(n), tip = Pile_Geometry_Data.PileLength;
    // Only a bottom slightly short of the tip is set to zero. With the tip at 10 and a bottom of
    // 9.9999 that the rule places on the tip, the difference of -0.0001 would print with a minus
    // sign. A bottom at 8 is truly short and prints -2.000.
    const bool on_tip_above = bottom < tip && fn_Side_Of_Boundary(bottom, tip, fn_Grid_Spacing_To_Come()) == 0;
    const double e = on_tip_above ? 0.0 : bottom - tip;
    const std::string f = Format_F(e, 15, 3, Decimal());
    const std::size_t first = f.find_first_not_of(' ');
    Line(" (Depth of the lowest soil layer extends " + (first == std::string::npos ? f : f.substr(first)) +
         Depth_Unit() + " below the pile tip)");
    Empty();
}

// Writes the whole text to the messages first and then to the report, so it suits only text that
// is the same in both.
void Write_Both(std::initializer_list<const char*> lines) {
    for (Unit u : {Unit::Messages, Unit::Report})
        for (const char* s : lines) Write_Line(u, s);
}

// A plausibility check only: it neither counts a warning nor stops the run.
void Check_Unit_Weights() {
    const auto& P = Soil_Property_Profile;
    // At least one point is examined, because the first one seeds both extremes, and the upper
    // bound keeps the loop inside the profile arrays.
    const int32_t points = std::clamp(P.Num_Gamma_Profile_Points, 1, MaxSoilProfilePoints);
    double gmin = P.Gamma_Profile(1), gmax = P.Gamma_Profile(1);
    for (int32_t i = 2; i <= points; ++i) {
        gmin = std::min(gmin, P.Gamma_Profile(i));
        gmax = std::max(gmax, P.Gamma_Profile(i));
    }
    const char d = Decimal();
    // Goes to the report alone; the messages carry the general warning without the offending
    // value.
    auto extreme = [&](const char* which, double g, const char* unit) {
        Line(std::string("The ") + which + " input value for effective unit weight = " + Format_F(g, 0, 2, d) + unit);
        Empty();
    };
    switch (Run_Options.IUNITS) {
        case Units_US: {
            // The limits themselves count as outside, so exactly 20 pcf is reported. Weights of 18
            // and 120 pcf set only the low flag and add one line with the minimum, 18.00 pcf.
            const bool low = gmin <= Min_Unit_Weight_US, high = gmax >= Max_Unit_Weight_US;
            if (!low && !high) return;
            for (const char* s : {"", "**** Warning - Possible Input Data Error ****", "",
                                  "Values entered for effective unit weights of soil were outside the limits of ",
                                  "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.", ""})
                Write_Line(Unit::Messages, s);
            // Written apart from the messages because the report puts the extremes before its
            // closing sentence.
            for (const char* s : {"", "**** Warning - Possible Input Data Error ****", "",
                                  "Values entered for effective unit weights of soil were outside the limits of ",
                                  "20 pcf to 140 pcf.", ""})
                Line(s);
            if (low) extreme("minimum", gmin, " pcf");
            if (high) extreme("maximum", gmax, " pcf");
            Line("This data may be erroneous. Please check your data.");
            Empty();
            return;
        }
        case Units_SI: {
            const bool low = gmin <= Min_Unit_Weight_SI, high = gmax >= Max_Unit_Weight_SI;
            if (!low && !high) return;
            // Here the text is the same in both outputs, closing sentence included, so the
            // extremes follow it in the report.
            Write_Both({"", "**** Warning - Possible Input Data Error ****", "",
                        "Values entered for effective unit weights of soil were outside the limits of ",
                        "3.15 kN/m3 to 22 kN/m3.", "The input data may be erroneous. Please check your data.", ""});
            if (low) extreme("minimum", gmin, " kN/cu. m");
            if (high) extreme("maximum", gmax, " kN/cu. m");
            return;
        }
        case Units_Generic:
            Write_Both({"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                        "generic units have been selected.", ""});
            return;
        default: return;
    }
}

}  // namespace

void Write_Soil_Layer_Echo() {
    auto& L = Soil_Layer_Data;
    const int32_t n = L.i_Number_of_Layers;
    // The layer records hold 40 layers; a profile outside 1 to 40 cannot be
    // echoed, nor analysed.
    if (n < 1 || n > MaxSoilLayers) {
        Raise_Input_Error(Input_Error_Count_Out_Of_Range,
                          {"Problem:  The soil profile has " + I0(n) + " layers.",
                           "          It must have between 1 and " + I0(MaxSoilLayers) + ".",
                           "Solution: Correct the number of soil layers in the section SOIL LAYERS."});
        return;
    }
    const std::string rule(80, '-');
    Line(rule);
    Line(std::string(23, ' ') + "Soil and Rock Layering Information");
    Line(rule);
    Empty();
    Line("The soil profile is modelled using " + I0(n) + " layers");
    Empty();
    for (int32_t l = 1; l <= n; ++l) {
        // The bottom of a layer is the value that counts: it overwrites the top of the next one
        // before that layer is printed, so the profile has no gaps or overlaps. The first top
        // stays as it was. The test on l keeps the last layer from writing to a layer beyond the
        // count.
        if (l < n) L.XLayerTop(l + 1) = L.XLayerBottom(l);
        Write_Layer_Block({.l = l, .t = 2 * l - 1, .b = 2 * l});
    }
    // Needs the last layer only, and must come after the loop to close the list of blocks.
    Closing_Line(n);
    Check_Unit_Weights();
    // Called after the loop, when the layer tops and the mi values of massive rock have been
    // stored.
    if (!Is_True(Run_Options.ib_PrintNarrowReport)) Write_Soil_Summary_Table();
    Empty();
}

}  // namespace torvi
