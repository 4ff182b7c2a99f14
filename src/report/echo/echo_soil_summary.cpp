/*
 * Builds the soil property table of the report in two passes over the layers. The first turns each
 * layer's soil code into a model word and marks the columns that word uses; the second writes two
 * rows per layer, its top and its bottom, with a cell for every marked column. A layer that does
 * not use a marked column gets dashes, so all rows keep the same columns. Headings, marks and
 * cells are tied together by one column index, and every piece has a fixed width so that the rows
 * line up under the headings.
 */
#include "report/echo/echo_soil_summary.hpp"

#include <array>
#include <initializer_list>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// These widths are repeated by hand in the heading texts: 19 dashes under the soil type, 10 under
// each value and 3 blanks between. Changing one here means changing those literals too.
constexpr int Title_Width = 19;
constexpr int Value_Width = 10;
constexpr int Column_Gap = 3;

// One title spread over the two rows of a layer: line1 goes with the top row, line2 with the
// bottom row.
struct Soil_Title {
    const char* line1;
    const char* line2;
};

// Indexed by soil code; the texts are padded to Title_Width where written.
constexpr std::array<Soil_Title, Soil_Frozen> Soil_Titles{{
    {"       Soft", "       Clay"},
    {"    Stiff Clay", "  with Free Water"},
    {"    Stiff Clay", "  w/o Free Water"},
    {"  Stiff Clay w/o", "Free Water, using k"},
    {"       Sand", "  (Reese, et al.)"},
    {"       API", "       Sand"},
    {"     Liquefied", "       Sand"},
    {"       Weak", "       Rock"},
    {"       Vuggy", "     Limestone"},
    {"     Piedmont", "     Residual"},
    {"     Cemented", "       Silt"},
    {"       Loess", ""},
    {"      Elastic", "      Subgrade"},
    {"     User Input", "     p-y Curves"},
    {"     Soft Clay", "with User-defined J"},
    {"      Massive", "       Rock"},
    {"  Hybrid Liquefied", "       Sand"},
    {"      Frozen", "       Soil"},
}};
constexpr Soil_Title Undefined_Title{"     Undefined", ""};

// Codes count from 1 and the table from 0, so code 1 reads entry 0. The range test comes first,
// which keeps code 0 or a negative code from becoming a huge index.
const Soil_Title& Title_Of(int32_t code) {
    if (code < 1 || code > static_cast<int32_t>(Soil_Titles.size())) return Undefined_Title;
    return Soil_Titles[static_cast<std::size_t>(code - 1)];
}

void Put(const std::string& text) { Unit_Stream(Unit::Report).Put(text); }

const std::string Not_Used = "    --    ";
const std::string Default_Value = "  default ";

// The order here is the print order from left to right and also the index into Headings and the
// shown flags. A new column needs its heading at the same position and a case in Column_Uses and
// Cell.
enum Column : int {
    Col_Cohesion,
    Col_Friction,
    Col_Uniaxial,
    Col_RQD,
    Col_E50_krm,
    Col_J,
    Col_Subgrade_k,
    Col_Rock_Mass_Modulus,
    Col_GSI,
    Col_Test_Type,
    Col_Test_Property,
    Col_Elastic_Subgrade,
    Col_Intact_Modulus,
    Col_mi,
    Col_Poisson,
    Column_Count
};

struct Column_Heading {
    const char* line1;
    const char* line2;
    const char* line3_us;
    const char* line3_si;
};

constexpr std::array<Column_Heading, Column_Count> Headings{{
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   "},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   "},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "},
    {"          ", "   RQD %  ", "          ", "          "},
    {"    E50   ", "    or    ", "    krm   ", "    krm   "},
    {"          ", "     J    ", "  Factor  ", "  Factor  "},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  "},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},
    {" Geologic ", " Strength ", "   Index  ", "   Index  "},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
    {"  In-situ ", "   Test   ", " Property ", " Property "},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  "},
}};

// The match is exact, including case and inner blanks, so the words listed below must be spelled
// as in the type name table.
bool Is_One_Of(const std::string& word, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (word == w) return true;
    return false;
}

// The model words that show each column.
bool Column_Uses(int c, const std::string& w) {
    switch (c) {
        case Col_Cohesion:
            return Is_One_Of(w, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"});
        case Col_Friction: return Is_One_Of(w, {"Sand", "API Sand", "Cem Silt"});
        case Col_Uniaxial: return Is_One_Of(w, {"Vuggy LS", "WeakRock", "MassRock"});
        case Col_RQD: return w == "WeakRock";
        case Col_E50_krm:
            return Is_One_Of(w, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"});
        case Col_J: return w == "SoftClyJ";
        case Col_Subgrade_k: return Is_One_Of(w, {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"});
        case Col_Rock_Mass_Modulus: return Is_One_Of(w, {"WeakRock", "MassRock"});
        // Type and property share one answer, so the two columns are shown or hidden together.
        // Write_Row relies on this when it prints them as one piece.
        case Col_Test_Type:
        case Col_Test_Property: return Is_One_Of(w, {"Piedmont", "KS Loess", "HyLiqSnd"});
        case Col_Elastic_Subgrade: return w == "Elast SG";
        case Col_GSI:
        case Col_Intact_Modulus:
        case Col_mi:
        case Col_Poisson: return w == "MassRock";
        default: return false;
    }
}

// A code outside the table gives an empty word, which no column uses: such a layer marks no column
// and its property cells are all dashes.
std::string Model_Word(int32_t code) {
    if (code < 1 || code > NumSoilCodes) return {};
    return Trim_Right(Run_Text_Tables.py_Type_Names(code));
}

std::string Value(double x) { return Format_Real_Value(x, Value_Width, Decimal_Of(Unit::Report)); }
// Only an exact zero counts as not entered. Each row is judged by itself, so one layer can show a
// default at the top and a number at the bottom.
std::string Value_Or_Default(double x) { return x == 0.0 ? Default_Value : Value(x); }

// One row's text for column c of layer l at point p (top row when top).
std::string Cell(int c, const std::string& w, int32_t l, int32_t p, bool top) {
    const auto& P = Soil_Property_Profile;
    const auto& L = Soil_Layer_Data;
    const double k = top ? L.Subgrade_k_Top(l) : L.Subgrade_k_Bottom(l);
    switch (c) {
        case Col_Cohesion:
            // The hybrid model has no cohesion: it takes the residual
            // strength, computed from the blow counts when both are zero.
            if (w == "HyLiqSnd") {
                // Both ends are tested together, whichever row is being written. With 0 at the top
                // and 12 at the bottom, the top row prints the zero as a value and not as a
                // default.
                const bool computed = P.Residual_Strength_Profile(2 * l - 1) == 0.0 &&
                                      P.Residual_Strength_Profile(2 * l) == 0.0;
                return computed ? Default_Value : Value(P.Residual_Strength_Profile(p));
            }
            return Value(P.Cu_Profile(p));
        case Col_Friction: return Value(P.Phi_Profile(p));
        // Massive rock keeps its strength in a profile of its own; the other two rock models read
        // theirs from the cohesion profile.
        case Col_Uniaxial: return Value(w == "MassRock" ? P.HB_qu_Profile(p) : P.Cu_Profile(p));
        case Col_RQD: return Value(P.RQD_Profile(p));
        case Col_E50_krm: return w == "WeakRock" ? Value(P.krm_Profile(p)) : Value_Or_Default(P.Eps50_Profile(p));
        case Col_J: return Value(P.J_Profile(p));
        case Col_Subgrade_k: return Value_Or_Default(k);
        case Col_Rock_Mass_Modulus: {
            // For weak rock the modulus is held in the subgrade k fields of the layer, so k serves
            // two columns.
            if (w == "WeakRock") return Value_Or_Default(k);
            // Only the top point is read, as the layer has one value. A positive one is printed in
            // the top row with blanks beneath; otherwise the two rows together read "Internally
            // Computed".
            const double erm = P.Erm_Profile(2 * l - 1);
            if (erm > 0.0) return top ? Value(erm) : std::string(Value_Width, ' ');
            return top ? "Internally" : " Computed ";
        }
        case Col_GSI: return Value(P.GSI_Profile(p));
        case Col_Elastic_Subgrade: return Value(P.Elastic_k_Profile(p));
        case Col_Intact_Modulus: return Value(P.Ei_Profile(p));
        case Col_mi: return Value(P.HB_mi_Profile(p));
        case Col_Poisson: return Value(P.Poisson_Profile(p));
        default: return Not_Used;
    }
}

// The in-situ test and its value, the two columns as one 23-character piece.
std::string Test_Cells(const std::string& w, int32_t p) {
    const auto& P = Soil_Property_Profile;
    const std::string gap(Column_Gap, ' ');
    // The label with its blanks takes 13 characters, the width of a column plus its gap, and the
    // value adds 10, which makes 23.
    if (w == "KS Loess") return "    CPT      " + Value(P.qc_Profile(p));
    if (w == "HyLiqSnd") return " (N1)60-cs   " + Value(P.SPT_N_Profile(p));
    if (w == "Piedmont") {
        // The test type is read at the point, so the top and bottom rows of a layer may name
        // different tests.
        switch (P.i_Field_Test_Type(p)) {
            case 1: return "    SPT      " + Value(P.SPT_N_Profile(p));
            case 2: return "    CPT      " + Value(P.qc_Profile(p));
            case 3: return "    DMT      " + Value(P.Edmt_Profile(p));
            case 4: return "    PMT      " + Value(P.Epmt_Profile(p));
            default: break;  // no test: the pair stays in its columns
        }
    }
    return Not_Used + gap + Not_Used;
}

void Write_Row(int32_t l, const std::array<bool, Column_Count>& shown, bool top) {
    const auto& L = Soil_Layer_Data;
    const int32_t code = L.i_SoilLayer_py_Type(l);
    const std::string w = Model_Word(code);
    // Profiles hold two points per layer, counted from 1: layer 3 has its top at point 5 and its
    // bottom at point 6.
    const int32_t p = top ? 2 * l - 1 : 2 * l;
    const std::string gap(Column_Gap, ' ');
    std::string row;
    if (top) {
        Put(Format_I(l, 3) + std::string(5, ' '));
        Write_Soil_Title_Line1(code);
    } else {
        // Eight blanks match the layer number of width 3 and the five blanks after it in the top
        // row.
        Put(std::string(8, ' '));
        Write_Soil_Title_Line2(code);
    }
    row += gap + Value(top ? L.XLayerTop(l) : L.XLayerBottom(l)) + gap + Value(Soil_Property_Profile.Gamma_Profile(p)) +
           gap;
    for (int c = 0; c < Column_Count; ++c) {
        // The property column is skipped because the test type step writes both. The pair with its
        // gap takes 26 characters, the same as two ordinary columns of 13.
        if (!shown[static_cast<std::size_t>(c)] || c == Col_Test_Property) continue;
        if (c == Col_Test_Type) {
            row += (Column_Uses(c, w) ? Test_Cells(w, p) : Not_Used + gap + Not_Used) + gap;
            continue;
        }
        row += (Column_Uses(c, w) ? Cell(c, w, l, p, top) : Not_Used) + gap;
    }
    // The number and title were put on a line left open; this adds the values and ends it, so
    // nothing else may be written to the report in between.
    Write_Line(Unit::Report, row);
}

}  // namespace

void Write_Soil_Title_Line1(int32_t code) { Put(Fit_Text(Title_Of(code).line1, Title_Width)); }
void Write_Soil_Title_Line2(int32_t code) { Put(Fit_Text(Title_Of(code).line2, Title_Width)); }

void Write_Soil_Summary_Table() {
    const auto& L = Soil_Layer_Data;
    const int32_t n = L.i_Number_of_Layers;
    // All flags start false and are only ever set, so a column appears once any layer uses it. The
    // flags must be complete before the first heading, since headings and rows both depend on
    // them.
    std::array<bool, Column_Count> shown{};
    for (int32_t l = 1; l <= n; ++l) {
        const std::string w = Model_Word(L.i_SoilLayer_py_Type(l));
        for (int c = 0; c < Column_Count; ++c)
            if (Column_Uses(c, w)) shown[static_cast<std::size_t>(c)] = true;
    }
    const int32_t units = Run_Options.IUNITS;
    // The headings need one of the two unit systems; the rows further down are written in either
    // case.
    if (units == Units_US || units == Units_SI) {
        const bool us = units == Units_US;
        const std::string gap(Column_Gap, ' ');
        // Appends one text for each shown column to the fixed left part, in the same order as
        // Write_Row. Each left part is 56 characters long, as is the start of a row: 8 + 19 + 3 +
        // 10 + 3 + 10 + 3.
        auto heading = [&](std::string line, auto text_of) {
            for (int c = 0; c < Column_Count; ++c)
                if (shown[static_cast<std::size_t>(c)]) line += std::string(text_of(Headings[static_cast<std::size_t>(c)])) + gap;
            Write_Line(Unit::Report, line);
        };
        Write_Empty_Lines(Unit::Report, 2);
        Write_Line(Unit::Report, std::string(80, '-'));
        Write_Line(Unit::Report, std::string(24, ' ') + "Summary of Input Soil Properties");
        Write_Line(Unit::Report, std::string(80, '-'));
        Write_Line(Unit::Report, "");
        heading("Layer         Soil Type          Layer      Effective   ",
                [](const Column_Heading& h) { return h.line1; });
        heading("Layer           Name             Depth       Unit Wt.   ",
                [](const Column_Heading& h) { return h.line2; });
        heading(us ? " Num.     (p-y Curve Type)        ft           pcf      "
                   : " Num.     (p-y Curve Type)         m          kN/m3     ",
                [us](const Column_Heading& h) { return us ? h.line3_us : h.line3_si; });
        heading("-----   -------------------   ----------   ----------   ",
                [](const Column_Heading&) { return "----------"; });
    }
    for (int32_t l = 1; l <= n; ++l) {
        Write_Row(l, shown, true);
        Write_Row(l, shown, false);
    }
}

}  // namespace torvi
