/*
 * Checks the developed moment and shear of each pile section under each load combination against
 * factored capacities, and prints the outcome as a table. The checks are worked out first and
 * stored in the shared LRFD_Check_Results record, indexed by section and then combination; the
 * rows are printed from it. Header and rows walk the same list of column codes, which keeps them
 * aligned. The count of failures rises while verdicts are printed, so the closing sentence has to
 * come after the rows. The critical pairs left in the record serve the closing lines of the
 * chapter.
 */
#include "report/results/lrfd_performance.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "report/results/results_report.hpp"

namespace torvi {

namespace {

// Elastic shapes of the H-pile, bent about the strong and the weak axis: their
// capacity is the section analysis' nominal moment, not the node capacity.
constexpr int32_t Strong_Axis_H_Pile = 4;
constexpr int32_t Weak_Axis_H_Pile = 5;

// Sets both the field of the combination name and its dashes. The heading text in Column_Of is a
// literal of 45 characters and has to be changed by hand along with it.
constexpr int Name_Width = 45;

Output_Unit& Report() { return Unit_Stream(Unit::Report); }

// Keeps a node number usable as an index into the node arrays, which are read from 1 to MaxNodes.
int32_t Clamp_Node(int32_t n) { return std::clamp(n, 1, MaxNodes); }

// Node of a section's largest value; a section whose values are all zero
// never recorded one, and then names its top node.
int32_t Node_Or_Top(int32_t node, int32_t s) {
    return node >= 1 ? Clamp_Node(node) : Clamp_Node(Pile_Section_Map.i_TopNodeInSection(s));
}

// A thrust index outside the table gives 0.0, which Is_Capacity rejects, so the entry ends up as
// N/A instead of reading past the table.
double Nominal_Moment_Capacity(int32_t s, int32_t t) {
    return t >= 1 && t <= MaxAxialThrusts ? Moment_Curvature_Tables.NomMomentCap(s, t) : 0.0;
}

// Zero, negative, infinite and not-a-number values all count as no capacity. This is also what
// makes it possible to divide by cap in Finish and Node_Search.
bool Is_Capacity(double cap) { return std::isfinite(cap) && cap > 0.0; }

// One check of a developed value against a factored capacity.
struct Check {
    // The defaults describe an entry without a capacity. Its fraction stays 0.0, so it can't
    // displace another entry in the search for the critical pair.
    int32_t kind = Check_No_Capacity;
    double cap = 0.0;
    double developed = 0.0;
    double fraction = 0.0;
    int32_t node = 1;
};

// Settles the kind and the fraction once the developed value is known; cap must already include
// the resistance factor. The sign of the developed value is dropped: -900 against 1200 gives 0.75.
// An elastic section keeps its kind and a fraction of 0.0 whatever cap is passed.
void Finish(Check& c, double cap) {
    if (c.kind == Check_Elastic) return;
    if (Is_Capacity(cap)) {
        c.kind = Check_Capacity;
        c.cap = cap;
        c.fraction = std::fabs(c.developed / cap);
    } else {
        c.kind = Check_No_Capacity;
    }
}

// Tapered elastic-plastic section: the node of greatest |value / capacity|,
// the first one kept on ties. Nodes without a capacity are passed over.
bool Node_Search(Check& c, int32_t s, int32_t k, double phi, bool moment) {
    const auto& map = Pile_Section_Map;
    const auto& nd = Pile_Node_Data;
    const auto& pr = Load_Case_Profiles;
    const int32_t top = Clamp_Node(map.i_TopNodeInSection(s));
    // Only the upper end is limited; a bottom node above the top node leaves the loop without a
    // pass and the result is false.
    const int32_t bottom = std::min(map.i_BottomNodeInSection(s), MaxNodes);
    bool found = false;
    double best = 0.0;
    for (int32_t n = top; n <= bottom; ++n) {
        const double cap = (moment ? nd.MCapNode(n) : nd.VCapNode(n)) * phi;
        if (!Is_Capacity(cap)) continue;
        const double value = moment ? pr.MProfile(n, k) : pr.VProfile(n, k);
        const double r = std::fabs(value / cap);
        // The test of found lets the first node with a capacity in even when its ratio is 0, so
        // that a section without load still reports its capacity.
        if (!found || r > best) {
            found = true;
            best = r;
            c.cap = cap;
            c.developed = value;
            c.node = n;
        }
    }
    return found;
}

// Picks the source of the capacity by section type. The order of the branches matters: a tapered
// elastic-plastic section is searched node by node even when its shape is one of the H-pile codes,
// and only an untapered one reaches the shape test.
Check Moment_Check(int32_t s, int32_t k) {
    const auto& sec = Pile_Section_Data(s);
    const double phi = LRFD_Data.LRFD_Moment_Resistance_Factor(k);
    const int32_t t = LRFD_Data.i_LRFD_Thrust_Index(k);
    Check c;
    c.developed = Section_Maxima.MMaxSection(s, k);
    c.node = Node_Or_Top(Section_Maxima.NodeMMaxSection(s, k), s);
    double cap = 0.0;
    if (sec.i_Section_Type == Section_Elastic) {
        c.kind = Check_Elastic;
    } else if (sec.i_Section_Type == Section_Elastic_Plastic && Is_True(sec.b_Section_Tapered)) {
        // Node_Search has already applied phi to c.cap, so it must not be multiplied in again
        // here.
        if (Node_Search(c, s, k, phi, true)) cap = c.cap;
    } else if (sec.i_Section_Type == Section_Elastic_Plastic && sec.i_Elastic_Shape != Strong_Axis_H_Pile &&
               sec.i_Elastic_Shape != Weak_Axis_H_Pile) {
        // The capacity is taken at the node of the largest moment, so c.node has to be set before
        // this line.
        cap = phi * Pile_Node_Data.MCapNode(c.node);
    } else {
        // Takes in the two H-pile shapes and the remaining section types. The nominal moment
        // depends on the axial thrust, hence the thrust index of this combination.
        cap = phi * Nominal_Moment_Capacity(s, t);
    }
    Finish(c, cap);
    return c;
}

// Follows the same path as Moment_Check, but an untapered section has a single shear capacity for
// its whole length, so no node is needed to find it.
Check Shear_Check(int32_t s, int32_t k) {
    const auto& sec = Pile_Section_Data(s);
    const double phi = LRFD_Data.LRFD_Shear_Resistance_Factor(k);
    Check c;
    c.developed = Section_Maxima.VMaxSection(s, k);
    c.node = Node_Or_Top(Section_Maxima.NodeVMaxSection(s, k), s);
    double cap = 0.0;
    if (sec.i_Section_Type == Section_Elastic) {
        c.kind = Check_Elastic;
    } else if (!Is_True(sec.b_Shear_Capacity_Given)) {
        cap = 0.0;  // nothing to check against
    } else if (sec.i_Section_Type == Section_Elastic_Plastic && Is_True(sec.b_Section_Tapered)) {
        if (Node_Search(c, s, k, phi, false)) cap = c.cap;
    } else {
        cap = phi * sec.Shear_Capacity;
    }
    Finish(c, cap);
    return c;
}

int32_t Number_Of_Sections() { return std::clamp(Pile_Section_Map.i_Number_of_Sections, 0, MaxSections); }
// Both counts are limited to the size of the records, since they bound the loops that index them;
// a negative count becomes 0 and those loops do nothing.
int32_t Number_Of_Combinations() { return std::clamp(Solved_Cases().NumLoadCases, 0, MaxLRFDCombinations); }

// ---------------------------------------------------------------------------
// Table columns.

enum class Column_Form { None, Fixed, Value };
struct Column {
    Column_Form form;
    const char* rows[5];  // lines 1-4 and the US unit line
    const char* si;       // SI unit line
    const char* dashes;   // fixed columns only
};

const Column& Column_Of(int32_t code) {
    // These strings must stay static and be built before the table, which keeps pointers from
    // their c_str().
    static const std::string name_blank(Name_Width - 1, ' ');
    static const std::string name_dashes(Name_Width, '-');
    static const Column none = {Column_Form::None, {"", "", "", "", ""}, "", ""};
    static const Column columns[16] = {
        none,
        {Column_Form::Fixed, {"    ", "Load", "Case", " No.", "    "}, "    ", "----"},
        {Column_Form::Fixed, {"       ", "       ", "Section", "  No.  ", "       "}, "       ", "-------"},
        {Column_Form::Value, {"", "Resistance", "  Factor  ", "for Moment", ""}, "", nullptr},
        {Column_Form::Value, {" Factored ", "  Moment  ", " Capacity ", "of Section", "  in-lbs  "}, "   kN-m   ", nullptr},
        {Column_Form::Value, {"  Maximum ", "  Moment  ", " Developed", "in Section", "  in-lbs  "}, "   kN-m   ", nullptr},
        {Column_Form::Value, {"Fact. Mom.", " Fraction ", " Developed", "in Section", ""}, "", nullptr},
        {Column_Form::Value, {" Pass/Fail", " for LRFD ", "  Moment  ", "of Section", ""}, "", nullptr},
        {Column_Form::Value, {"  Maximum ", "   Shear  ", " Developed", "in Section", "    lbs   "}, "    kN    ", nullptr},
        {Column_Form::Value, {"", " Pile-top ", "Deflection", " Developed", "  inches  "}, "  meters  ", nullptr},
        {Column_Form::Value, {"", " Pile-top ", " Rotation ", " Developed", "  Radians "}, "  Radians ", nullptr},
        {Column_Form::Fixed,
         {name_blank.c_str(), name_blank.c_str(), name_blank.c_str(), "        Name of Load Case Combination        ",
          name_blank.c_str()},
         name_blank.c_str(),
         name_dashes.c_str()},
        {Column_Form::Value, {"", "Resistance", "  Factor  ", " for Shear", ""}, "", nullptr},
        {Column_Form::Value, {" Factored ", "   Shear  ", " Capacity ", "of Section", "    lbs   "}, "    kN    ", nullptr},
        {Column_Form::Value, {"Fac. Shear", " Fraction ", " Developed", "in Section", ""}, "", nullptr},
        {Column_Form::Value, {" Pass/Fail", " for LRFD ", "   Shear  ", "in Section", ""}, "", nullptr},
    };
    // The position in the table is the column code, so entries can't be reordered. An unknown code
    // gives the empty column, which the header and the rows both skip.
    return code >= 1 && code <= 15 ? columns[code] : none;
}

// Header row 0-3 (lines 1-4), 4 (unit line) or 5 (dashes).
void Write_Header_Line(int row) {
    const auto& set = LRFD_Column_Setting;
    const int32_t W = set.LRFD_Column_Width;
    const int32_t units = Run_Options.IUNITS;
    bool first = true;
    for (int j = 1; j <= 15; ++j) {
        const Column& c = Column_Of(set.i_LRFD_Column_Code(j));
        if (c.form == Column_Form::None) continue;
        if (c.form == Column_Form::Fixed) {
            Report().Put(row == 5 ? c.dashes : row == 4 && units == Units_SI ? c.si : c.rows[row]);
        } else {
            // With an unknown unit system the Value columns are left out of the unit line
            // altogether, gap included, while Fixed columns still put their blanks.
            if (row == 4 && units != Units_US && units != Units_SI) continue;
            if (!first) Write_Blanks(set.LRFD_Column_Gap);
            // Value columns have a null dashes pointer, so their rule is built from the width. The
            // lower limit of 0 matters because a negative width cast to size_t would ask for an
            // enormous string.
            if (row == 5)
                Report().Put(std::string(static_cast<std::size_t>(std::max(W, 0)), '-'));
            else
                Write_Centred_Text10(row == 4 && units == Units_SI ? c.si : c.rows[row], W);
        }
        first = false;
    }
    Write_Blank_Line();
}

const char* const Pass_Text = "   Pass   ";
const char* const Fail_Text = "   FAIL   ";
const char* const NA_Text = "    N/A   ";
const char* const Infinite_Text = " Infinite ";

// Verdict of one entry; every FAIL written is counted and warned.
void Write_Verdict(int32_t kind, double fraction, int32_t W) {
    if (kind != Check_Capacity) {
        Write_Centred_Text10(NA_Text, W);
        return;
    }
    // A fraction of exactly 1.0 fails and 0.9999 passes. Writing the test as a negated less-than
    // is what sends a not-a-number to FAIL, since comparisons with it are false.
    const bool fail = !(fraction < 1.0);  // also a fraction that is not a number
    Write_Centred_Text10(fail ? Fail_Text : Pass_Text, W);
    if (fail) {
        Register_Warning(-400);
        // Counts verdicts, not combinations: a row that fails in both moment and shear adds two
        // when both verdict columns are shown.
        ++LRFD_Check_Results.NumLRFDFails;
    }
}

// Elastic sections read Infinite here, but N/A in the fraction and verdict columns, where nothing
// can be compared.
void Write_Capacity(int32_t kind, double cap, int32_t W) {
    if (kind == Check_Capacity)
        Write_Real_Value(cap, W);
    else
        Write_Centred_Text10(kind == Check_Elastic ? Infinite_Text : NA_Text, W);
}

void Write_Fraction(int32_t kind, double fraction, int32_t W) {
    if (kind == Check_Capacity)
        Write_Real_Value(fraction, W);
    else
        Write_Centred_Text10(NA_Text, W);
}

// Prints one section under one combination, in the order of the column slots. Besides the text it
// may raise the failure count through Write_Verdict, so printing a row twice would count its
// failures twice.
void Write_Row(int32_t k, int32_t s) {
    const auto& set = LRFD_Column_Setting;
    const auto& r = LRFD_Check_Results;
    const int32_t W = set.LRFD_Column_Width;
    bool first = true;
    for (int j = 1; j <= 15; ++j) {
        const int32_t code = set.i_LRFD_Column_Code(j);
        const Column& c = Column_Of(code);
        if (c.form == Column_Form::None) continue;
        if (c.form == Column_Form::Value && !first) Write_Blanks(set.LRFD_Column_Gap);
        first = false;
        switch (code) {
            // The combination number appears on the row of section 1 only; the four blanks on the
            // others hold the column width, as three digits and a blank do.
            case 1: Report().Put(s == 1 ? Format_I(k, 3) + " " : std::string(4, ' ')); break;
            case 2: Report().Put(Format_I(s, 4) + "   "); break;
            case 3:
                // Seven characters of number and three blanks make up the ten-character text that
                // is centred, the same length as the fixed verdict texts.
                Write_Centred_Text10(Format_F(LRFD_Data.LRFD_Moment_Resistance_Factor(k), 7, 2, Decimal_Of(Unit::Report)) + "   ", W);
                break;
            case 4: Write_Capacity(r.i_MCheck_Kind(s, k), r.MCapFactored(s, k), W); break;
            case 5: Write_Real_Value(r.MDeveloped(s, k), W); break;
            case 6: Write_Fraction(r.i_MCheck_Kind(s, k), r.MFraction(s, k), W); break;
            case 7: Write_Verdict(r.i_MCheck_Kind(s, k), r.MFraction(s, k), W); break;
            case 8: Write_Real_Value(r.VDeveloped(s, k), W); break;
            case 9: Write_Real_Value(Load_Case_Summary.TopY(k), W); break;
            case 10: Write_Real_Value(Load_Case_Summary.TopRotation(k), W); break;
            // A blank of its own: the value before it fills its whole field.
            case 11: Report().Put(" " + Format_A(LRFD_Data.LRFD_Combination_Name(k), Name_Width)); break;
            case 12:
                Write_Centred_Text10(Format_F(LRFD_Data.LRFD_Shear_Resistance_Factor(k), 7, 2, Decimal_Of(Unit::Report)) + "   ", W);
                break;
            case 13: Write_Capacity(r.i_VCheck_Kind(s, k), r.VCapFactored(s, k), W); break;
            case 14: Write_Fraction(r.i_VCheck_Kind(s, k), r.VFraction(s, k), W); break;
            case 15: Write_Verdict(r.i_VCheck_Kind(s, k), r.VFraction(s, k), W); break;
            default: break;
        }
    }
    Write_Blank_Line();
}

}  // namespace

// Fills the record in two passes, first the checks and then the critical pairs. It can be called
// again after the table is printed, because the failure count is carried over the clearing; a
// caller that wants a new count must zero it first.
void Compute_LRFD_Checks() {
    auto& r = LRFD_Check_Results;
    static const LRFD_Check_Results_Record cleared{};
    const int32_t fails = r.NumLRFDFails;
    // Clears entries left from an earlier run with more sections or combinations.
    r = cleared;
    r.NumLRFDFails = fails;
    r.i_MCriticalCase = r.i_MCriticalSection = 1;
    r.i_VCriticalCase = r.i_VCriticalSection = 1;
    // Until a combination is checked, the critical pair names the top node.
    r.NodeMCritical(1, 1) = r.NodeVCritical(1, 1) = Node_Or_Top(0, 1);

    const int32_t sections = Number_Of_Sections();
    const int32_t combinations = Number_Of_Combinations();
    for (int32_t k = 1; k <= combinations; ++k) {
        for (int32_t s = 1; s <= sections; ++s) {
            const Check m = Moment_Check(s, k);
            r.i_MCheck_Kind(s, k) = m.kind;
            r.MCapFactored(s, k) = m.cap;
            r.MDeveloped(s, k) = m.developed;
            r.MFraction(s, k) = m.fraction;
            r.NodeMCritical(s, k) = m.node;
            const Check v = Shear_Check(s, k);
            r.i_VCheck_Kind(s, k) = v.kind;
            r.VCapFactored(s, k) = v.cap;
            r.VDeveloped(s, k) = v.developed;
            r.VFraction(s, k) = v.fraction;
            r.NodeVCritical(s, k) = v.node;
        }
    }
    // Strictly greater: ties keep the earlier combination, then the lower section.
    double m_best = r.MFraction(1, 1);
    double v_best = r.VFraction(1, 1);
    for (int32_t k = 1; k <= combinations; ++k) {
        for (int32_t s = 1; s <= sections; ++s) {
            if (r.MFraction(s, k) > m_best) {
                m_best = r.MFraction(s, k);
                r.i_MCriticalCase = k;
                r.i_MCriticalSection = s;
            }
            if (r.VFraction(s, k) > v_best) {
                v_best = r.VFraction(s, k);
                r.i_VCriticalCase = k;
                r.i_VCriticalSection = s;
            }
        }
    }
}

// The count is zeroed before the checks because Compute_LRFD_Checks preserves it.
void Write_LRFD_Performance() {
    LRFD_Check_Results.NumLRFDFails = 0;
    Compute_LRFD_Checks();
    // Rows 0 to 3 are the heading lines, 4 the units and 5 the dashes.
    for (int row = 0; row <= 5; ++row) Write_Header_Line(row);

    const int32_t sections = Number_Of_Sections();
    const int32_t combinations = Number_Of_Combinations();
    for (int32_t k = 1; k <= combinations; ++k)
        for (int32_t s = 1; s <= sections; ++s) Write_Row(k, s);

    Write_Blank_Line();
    // Read only now, since Write_Row has been raising the count up to this point.
    const int32_t fails = LRFD_Check_Results.NumLRFDFails;
    if (fails == 0)
        Write_Text_Line("All LRFD load combinations have passed for all pile sections.");
    else
        Write_Text_Line(Format_I(fails, 0) + " LRFD load combinations have failed.");
}

}  // namespace torvi
