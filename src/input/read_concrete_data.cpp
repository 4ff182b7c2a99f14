/*
 * Reads the concrete, bar and strand lines of the current section of the input file into its
 * Pile_Section_Data record and refuses values from which no section can be built. The three public
 * readers at the end take the section number from Run_Status, compare option lines with the
 * Material_Line texts and hand over to a reader for the chosen form. Lengths and areas are stored
 * in metres in SI runs and in inches otherwise, so messages convert stored values back to the
 * units of the input. A check returns true to go on; on false it has raised the error and its
 * reader returns at once. Bars and strands share the Bar_X, Bar_Y, Bar_Diameter and Bar_Area
 * arrays and the Steel_E of the record, so the layout checks serve both. Those checks run after
 * positions are known: first each bar within the concrete, then total steel area, then spacing.
 */
#include "input/read_concrete_data.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/input_reader.hpp"
#include "input/read_elastic_sections.hpp"
#include "input/read_input_data.hpp"
#include "input/value_ranges.hpp"
#include "section/bar_layout.hpp"
#include "section/concrete_outline.hpp"

namespace torvi {

namespace {

const char* const Section_Keyword = "SECTIONS";

// The code under which the bar and strand lines are refused.
constexpr int Input_Error_Rebar_Strand_Line = 95;

// Areas scale by the square of the length factor: a bar of 500 sq. mm is stored as 0.0005 sq. m.
constexpr double Sq_Mm_Per_Sq_M = Mm_Per_M * Mm_Per_M;

// One cell of the strand table. The exists flag, not a zero size, tells a real strand from an
// unused cell, and a default-made entry has it false.
struct Strand_Entry {
    bool exists = false;
    double fpu = 0.0;  // psi; type 5 only, the other types take theirs from the type
    double d = 0.0;    // in
    double area = 0.0; // sq. in.
};
// Leaves fpu at zero, because Set_Strand_Properties takes the strength of these strands from the
// table of types.
constexpr Strand_Entry S(double d, double area) { return {true, 0.0, d, area}; }
// For the last row, where strength goes with the size: the two 1 in entries differ only in their
// 150000 and 160000 psi.
constexpr Strand_Entry B(double fpu, double d, double area) { return {true, fpu, d, area}; }
// Fills the rows that have fewer than eight sizes, so that an index into such a cell is refused
// and not read as a strand of no area.
constexpr Strand_Entry None{};

// These two bounds size the table and are also the limits tested in Strand_Table_Has; a new row or
// column needs its bound raised, and a new type its row in Strand_Types_Table as well.
constexpr int Strand_Types = 6;
constexpr int Strand_Sizes = 8;

// By type (row) and size index (column): inches and square inches.
constexpr Strand_Entry Strand_Table[Strand_Types][Strand_Sizes] = {
    {S(0.34, 0.058), S(0.25, 0.036), S(0.3125, 0.058), S(0.375, 0.08), S(0.4375, 0.108), S(0.5, 0.144),
     S(0.6, 0.216), None},
    {S(0.34, 0.058), S(0.375, 0.085), S(0.4375, 0.115), S(0.5, 0.153), S(0.5, 0.167), S(0.5625, 0.192),
     S(0.6, 0.217), S(0.7, 0.294)},
    {S(0.375, 0.085), S(0.438, 0.115), S(0.5, 0.153), S(0.5, 0.167), S(0.6, 0.217), None, None, None},
    {S(0.75, 0.442), S(0.875, 0.601), S(1.0, 0.785), S(1.125, 0.994), S(1.25, 1.227), S(1.375, 1.485), None, None},
    {S(0.75, 0.442), S(0.875, 0.601), S(1.0, 0.785), S(1.125, 0.994), S(1.25, 1.227), S(1.375, 1.485), None, None},
    {B(157000.0, 0.625, 0.28), B(150000.0, 1.0, 0.85), B(160000.0, 1.0, 0.85), B(150000.0, 1.25, 1.25),
     B(160000.0, 1.25, 1.25), B(150000.0, 1.375, 1.58), None, None},
};

// What a strand type fixes for every size. The strength is in psi in both unit systems, while the
// modulus is held once for each system and is not converted at run time.
struct Strand_Type_Entry {
    double fpu;   // psi
    double e_us;  // ksi
    double e_si;  // kPa
};
constexpr Strand_Type_Entry Strand_Types_Table[Strand_Types] = {
    {250000.0, 28000.0, 193053204.0}, {270000.0, 28000.0, 193053204.0}, {300000.0, 28000.0, 193053204.0},
    {145000.0, 29000.0, 199947761.3}, {160000.0, 29000.0, 199947761.3}, {0.0, 29000.0, 199947761.3},
};
// The fpu of this type is zero in the table above and is never copied from there;
// Set_Strand_Properties reads it from the size entry instead.
constexpr int Deformed_Bar_Type = 5;

// Converts in place and keeps no mark of having done so, so each value may pass through here once
// only: 75 mm becomes 0.075 m, and a second call would make it 0.000075. Checks that need the
// value as the user wrote it must come before the call or work on a copy.
void Scale_Length(double& v) {
    if (SI_Units()) v /= Mm_Per_M;
}
// The same rule of one call for each value holds here.
void Scale_Area(double& v) {
    if (SI_Units()) v /= Sq_Mm_Per_Sq_M;
}

std::string I0(long long v) { return Format_I(v, 0); }
std::size_t Last_Line_Index() { return static_cast<std::size_t>(Last_Input_Line_Number() - 1); }
std::string Owner(int k) { return "Section " + I0(k) + " in the section SECTIONS"; }

// An option line is compared whole, without its trailing blanks.
bool Read_Option_Line(std::string& line) {
    // An empty or unfamiliar line still returns true: telling the options apart is left to the
    // caller. False means only that no line could be read.
    if (!Read_Line_A256(line, Section_Keyword)) return false;
    line = Trim_Right(line);
    return true;
}

// The error forms of the bar and strand lines: the heading names the fault,
// the details the line of the file, its section and what may stand there.
void Raise_Rebar_Strand_Error(const std::string& text, bool blank_before, bool blank_after, int k,
                              const std::vector<std::string>& expected) {
    // The quoted line is the last one read, so this must be called before anything further is
    // read.
    const int line = Last_Input_Line_Number();
    std::vector<std::string> details{"Problem:  Line " + std::to_string(line) + " of " + Owner(k) + " cannot stand there:",
                                     "          " + Trim_Right(Quoted_Input_Line(Input_Line_Text(line), line))};
    for (const auto& e : expected) details.push_back("          " + e);
    for (auto& l : Counted_Rows::Count_Passed(line).Block_Lines()) details.push_back(std::move(l));
    Raise_Error({.kind = Error_Kind::Input,
                 .n = Input_Error_Rebar_Strand_Line,
                 .details = details,
                 .blank_lines_before = blank_before ? 1 : 0,
                 .heading = text,
                 .blank_after_heading = blank_after});
}

// A count that would run past its record, refused before anything is stored.
bool Refuse_Count_Above(long long n, int most, const std::string& what, int k, int line) {
    // True means the count is allowed and reading may go on; a count equal to the limit passes. It
    // guards the fixed arrays of the record, so it has to come before the count is stored or used
    // as a loop bound.
    if (n <= most) return true;
    Raise_Input_Error(Input_Error_Count_Out_Of_Range,
                      {"Problem:  " + Owner(k) + " has " + std::to_string(n) + " " + what + " (line " +
                           std::to_string(line) + ").",
                       "          A section holds at most " + std::to_string(most) + ".",
                       "Solution: Correct the input data file."});
    return false;
}

// A code the section cannot be built from: input error 40 naming the line.
bool Refuse_Code(bool ok, const std::string& what, long long v, int k, int line, const std::string& allowed) {
    // The caller works out the test and passes its result; v is used only in the message. True
    // lets the caller go on, as with the other checks.
    if (ok) return true;
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  The " + what + " of " + Owner(k) + " is " + std::to_string(v) + " (line " +
                           std::to_string(line) + ").",
                       "          " + allowed,
                       "Solution: Correct the input data file."});
    return false;
}

// The type becomes a row index of both strand tables, so it is checked as soon as it is read.
bool Check_Strand_Type(int32_t type, int k, int line) {
    return Refuse_Code(type >= 0 && type < Strand_Types, "strand type", type, k, line,
                       "The strand types are 0 to 5.");
}

// Expects a type that has already passed Check_Strand_Type, so that the message speaks of the size
// alone. Type 2 has sizes 0 to 4, for example, so size 5 is refused there although type 1 has it.
bool Check_Strand_Size(int32_t type, int32_t size, int k, int line) {
    return Refuse_Code(Strand_Table_Has(type, size), "strand size index", size, k, line,
                       "The strand table has no strand of this size for strand type " + I0(type) + ".");
}

// The number of points comes first, then one line for each point with its number, strain and
// stress. Both values are stored as read, without a change of units.
bool Read_Concrete_Curve(Pile_Section_Data_Record& s, int k) {
    // Taken before the count is read, since the last line moves on with each read and the sequence
    // error has to quote the option line.
    const std::size_t option_line = Last_Line_Index();
    int32_t n = 0;
    if (!Read_Int_Line(Section_Keyword, n)) return false;
    // At least one point is required, and no more than the record has room for; only then is the
    // count stored and used as the loop bound.
    if (!Check_Count(n, 1, MaxConcreteCurvePoints, Section_Keyword,
                     "points of the concrete stress-strain curve of Section " + I0(k)))
        return false;
    s.Num_Concrete_Curve_Points = n;
    Counted_Rows rows(Section_Keyword, "points of the concrete stress-strain curve of Section " + I0(k), n);
    for (int i = 1; i <= n; ++i) {
        rows.Row(i);
        int32_t m = 0;
        List_Read r(Section_Keyword);
        r.Int(m).Real(s.Concrete_Curve_Strain(i)).Real(s.Concrete_Curve_Stress(i));
        if (!r.Ok()) return false;
        // The number must match the position: if the third line is numbered 4, the message says
        // that 3 was expected and 4 was read. The strain and stress of that line are already in
        // the record by then, so the curve must not be used after a false return.
        if (m != i) {
            // The block quotes the option line that opened the curve.
            Raise_Unusable_Section_Line({"INPUT ERROR - Sequence error encountered when reading concrete stress-strain "
                                         "curve",
                                         "", "Expecting line no. " + I0(i) + " but line no. " + I0(m) + " was read",
                                         "", ""},
                                        option_line,
                                        {{"In the section SECTIONS, the points of the concrete stress-strain curve of",
                                          "Section " + I0(k) + " follow this line, each line numbered 1, 2, ... in order."},
                                         "Number the points of the curve in order."});
            return false;
        }
    }
    return true;
}

// The diameter line of the section whose material lines are read.
int Section_Diameter_Line = 0;

// Starts the account of where a layout came from, which the layout routines and messages use to
// name input lines. The lines of the count, the bar, the cover and the bundles are not known yet;
// the readers fill them in as they read them.
Layout_Source Source_Of(int k, bool strands) {
    Layout_Source src;
    src.owner = Owner(k);
    src.strands = strands;
    src.diameter_line = Section_Diameter_Line;
    // The layout routines work on stored lengths, so they are given the factor back to input
    // units: 1000 in SI runs, 1 otherwise.
    src.to_input = SI_Units() ? Mm_Per_M : 1.0;
    return src;
}

// A stored length (metres in SI runs) as the input gives it (millimetres).
double As_Input(double v) { return SI_Units() ? v * Mm_Per_M : v; }
const char* Input_Length_Unit() { return SI_Units() ? "mm" : "in"; }

// What a bar or strand leaves the concrete by, and where its centre may lie.
struct Outside {
    // Check_In_Concrete tests this pointer alone to decide whether the bar is accepted, so every
    // refusal must set it.
    const char* where = nullptr;  // nullptr: in the concrete
    std::string allowed;
};

// Whether a bar or strand of diameter d centred at (x, y) lies in the
// concrete of the section, in the words of the input. Lengths as stored.
Outside Outside_Concrete(const Pile_Section_Data_Record& s, double x, double y, double d) {
    // Fit_Circle finds which boundary the bar crosses and how far its centre may go; the rest
    // turns that into words. The casing, the core and the void read the same for each shape, while
    // crossing the outline itself is described by the form of the section.
    const Concrete_Outline shape = Concrete_Outline_Of(s);
    const Circle_Fit fit = Fit_Circle(shape, x, y, d);
    const std::string u = std::string(" ") + Input_Length_Unit();
    auto shown = [&](double v) { return Shown_Number(As_Input(v)) + u; };
    // Both limits are written out before the boundary is known; the switch then uses the one that
    // applies, or neither.
    const std::string at_most =
        "Its centre must lie at most " + shown(fit.most_from_centre) + " from the centre of the section.";
    const std::string at_least =
        "Its centre must lie at least " + shown(fit.least_from_centre) + " from the centre of the section.";
    switch (fit.crossed) {
        case Concrete_Boundary::None: return {};
        case Concrete_Boundary::Casing: return {"into the casing or beyond it", at_most};
        case Concrete_Boundary::Core: return {"into the steel core", at_least};
        case Concrete_Boundary::Void: return {"into the void", at_least};
        // Only the outer outline leaves the switch without returning, because its limit depends on
        // the form handled below.
        case Concrete_Boundary::Outline: break;
    }
    switch (shape.form) {
        case Outline_Form::Rectangle:
            return {"outside the section", "Its centre must lie within " + shown(fit.most_x) +
                                               " across the width and " + shown(fit.most_y) + " across the depth."};
        case Outline_Form::Square: {
            std::string allowed = "Its centre must lie within " + shown(fit.most_x) + " of both centre lines";
            // A positive corner_sum means that the corners set a limit of their own: a centre may
            // be within reach of both centre lines and still be too far out along the diagonal, so
            // the sum of the two distances is limited too.
            if (shape.corner_sum > 0.0)
                allowed += ", and its distances to them may add up to " + shown(fit.most_sum) + " at most";
            return {"outside the section", allowed + "."};
        }
        // The remaining forms limit the centre by one distance from the middle of the section.
        default: return {"outside the section", at_most};
    }
}

// Input error 40 on bar or strand i (1-based) that leaves the concrete.
bool Check_In_Concrete(const Pile_Section_Data_Record& s, int k, bool strands, int i, double x, double y, double d,
                       const std::string& lines) {
    // Takes stored lengths, so the caller must have scaled the position and the diameter first;
    // the message turns them back. The lines argument is the wording for the input lines at fault,
    // one line for a listed bar and a range for a layout by rule.
    const Outside o = Outside_Concrete(s, x, y, d);
    if (!o.where) return true;
    const std::string u = Input_Length_Unit();
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  " + std::string(strands ? "Strand " : "Bar ") + I0(i) + " of " + Owner(k) + " (" +
                           lines + ") reaches " + o.where + ":",
                       "          its centre is at (" + Shown_Number(As_Input(x)) + ", " + Shown_Number(As_Input(y)) +
                           ") " + u + ", its diameter " + Shown_Number(As_Input(d)) + " " + u + ".",
                       "          " + o.allowed,
                       "Solution: Correct the positions, the cover or the dimensions of the section."});
    return false;
}

// A stored area (square metres in SI runs) as the input gives it.
double As_Input_Area(double a) { return SI_Units() ? a * Sq_Mm_Per_Sq_M : a; }
const char* Input_Area_Unit() { return SI_Units() ? "sq. mm" : "sq. in."; }

// Tabulated bar areas round the area of their nominal diameter up by a
// fraction of a per cent (0.79 sq. in. for a 1 in bar); a bar larger than
// its circle by more than this is no bar.
constexpr double Bar_Area_Rounding = 1.05;

// Input error 40 on a bar area, as read, that its diameter, as read, cannot hold.
bool Check_Bar_Area_Fits_Diameter(double area, double d, const std::string& field, int k, int line) {
    // Both values must still be as read, before Scale_Length and Scale_Area, because the message
    // shows them without conversion. A bar of 1 in has a circle of 0.785 sq. in. and so a limit of
    // about 0.825: an area of 0.79 passes and 1.0 is refused.
    const double circle = Circle_Area(d);
    if (area <= Bar_Area_Rounding * circle) return true;
    const std::string a = std::string(" ") + Input_Area_Unit();
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  The " + field + " of " + Owner(k) + " is " + Shown_Number(area) + a +
                           Line_Note(line) + ", more than",
                       "          the full circle of its diameter " + Shown_Number(d) + " " + Input_Length_Unit() +
                           " holds, " + Shown_Number(circle) + a + ".",
                       "          It may exceed that area by 5 per cent at most, for the rounding of bar tables.",
                       "Solution: Correct the bar diameter or the bar area."});
    return false;
}

// The steel of the bars or strands takes less than the whole section: input
// error 40 otherwise, naming the lines that gave them.
bool Check_Steel_Area(const Pile_Section_Data_Record& s, int k, bool strands, int n, const std::string& lines) {
    // Adds the stored areas of the first n bars and compares them with the stored gross area, so
    // both sides are in the same units. Bar_Area must be filled for all n of them before the call.
    double steel = 0.0;
    for (int i = 1; i <= n; ++i) steel += s.Bar_Area(i);
    const double gross = Gross_Area(Concrete_Outline_Of(s));
    // Steel equal to the whole section is refused as well, since no concrete would be left.
    if (steel < gross) return true;
    const std::string a = std::string(" ") + Input_Area_Unit();
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  The " + std::string(strands ? "strands" : "bars") + " of " + Owner(k) + " (" +
                           lines + ") have a total area of " + Shown_Number(As_Input_Area(steel)) + a + ",",
                       "          not less than the gross area of the section, " +
                           Shown_Number(As_Input_Area(gross)) + a + ".",
                       "Solution: Correct the number, the size or the area of the " +
                           std::string(strands ? "strands" : "bars") + ", or the section."});
    return false;
}

// A layout by rule (a circle of bars or strands, a square of strands), for
// the message on bars that overlap in it: a cover too large for its bars
// shrinks the figure of their centres until they overlap, and the cover is
// what to correct. Lengths as stored.
struct Rule_Layout {
    const char* figure = "circle";  // the figure of the centres
    std::string within;             // what the cover is measured in, as the message names it
    double cover = 0.0;
    int cover_line = 0;
    double diameter = 0.0;  // of one bar or strand
    int diameter_line = 0;
    double figure_size = 0.0;  // the diameter of the circle, the side of the square
    // Lets Largest_Cover_Apart lay out the same bars again under other covers without touching the
    // record. What it holds must be copies, so that it depends on nothing but the cover it is
    // given.
    std::function<void(Bar_Coords&, Bar_Coords&, double)> place;  // the layout under a given cover
};

std::string Length_Shown(double v) { return Shown_Number(As_Input(v)) + " " + Input_Length_Unit(); }

// A cover shown no larger than it is, so that the bars stand apart under the
// cover shown: four figures, rounded down.
std::string Cover_Shown_Down(double c) {
    const double v = As_Input(c);
    // Zero and negative values have no logarithm, so they are shown as they are; written with a
    // negation, the test also catches a value that is not a number.
    if (!(v > 0.0)) return Length_Shown(c);
    // The unit is the place of the fourth figure. For 2.34567 the logarithm has the floor 0, so
    // the unit is 0.001 and the result 2.345; for 76.289 the unit is 0.01 and the result 76.28.
    // Rounding to nearest could print a cover under which the bars still touch.
    const double unit = std::pow(10.0, std::floor(std::log10(v)) - 3.0);
    return Shown_Number(std::floor(v / unit) * unit) + " " + Input_Length_Unit();
}

// Input error 40 on bars of a layout by rule that overlap where a smaller
// cover would part them; false when the cover is not the cause.
bool Raise_Cover_Leaves_No_Room(const Pile_Section_Data_Record& s, int k, bool strands, int n, int bundle,
                                const Rule_Layout& rule, Bar_Pair pair) {
    // A negative result means that no cover was found that parts the bars. Nothing is raised then,
    // and Check_Bars_Apart goes on to its general message about the overlapping pair.
    const double most = Largest_Cover_Apart(rule.place, s.Bar_Diameter, n, bundle, rule.cover);
    if (most < 0.0) return false;
    const std::string things = strands ? "strands" : "bars";
    const std::string cover = strands ? "strand cover" : "cover";
    Raise_Input_Error(
        Input_Error_Bad_Value,
        {"Problem:  The " + cover + " of " + Owner(k) + " is " + Length_Shown(rule.cover) +
             Line_Note(rule.cover_line) + ": it leaves no room",
         "          for the " + std::string(rule.figure) + " of its " + I0(n) + " " + things + " of " +
             Length_Shown(rule.diameter) + Line_Note(rule.diameter_line) + " in " + rule.within + ".",
         "          Their centres lie on a " + std::string(rule.figure) + " " + Length_Shown(rule.figure_size) +
             " across, where " + things + " " + I0(pair.i) + " and " + I0(pair.j) + " overlap.",
         "          The " + things + " stand apart under a " + cover + " of at most " + Cover_Shown_Down(most) +
             ", measured to their surface.",
         "Solution: Correct the " + cover + ", or give fewer or smaller " + things + "."});
    return true;
}

// No two bars or strands may overlap: their centres lie at least the sum of
// their radii apart (touching is allowed). The bars of one bundle are placed
// touching by the layout itself and are not compared with each other.
bool Check_Bars_Apart(const Pile_Section_Data_Record& s, int k, bool strands, const Bar_Coords& X,
                      const Bar_Coords& Y, int n, int bundle, const std::string& lines, const Rule_Layout* rule) {
    // Stops at the first overlapping pair. For layouts without bundles the callers pass a bundle
    // of 1, so that no pair is left out of the comparison.
    const Bar_Pair pair = First_Overlapping_Bars(X, Y, s.Bar_Diameter, n, bundle);
    if (!pair) return true;
    // A layout by rule tries the message about its cover first, as the user gave no positions to
    // correct. Returning here keeps the same overlap from being raised twice.
    if (rule && Raise_Cover_Leaves_No_Room(s, k, strands, n, bundle, *rule, pair)) return false;
    const int i = pair.i, j = pair.j;
    const double apart = std::hypot(X(i) - X(j), Y(i) - Y(j));
    // For bars of 1.0 and 0.5 in the centres must be at least 0.75 in apart.
    const double need = (s.Bar_Diameter(i) + s.Bar_Diameter(j)) / 2.0;
    const std::string u = std::string(" ") + Input_Length_Unit();
    auto at = [&](int b) { return "(" + Shown_Number(As_Input(X(b))) + ", " + Shown_Number(As_Input(Y(b))) + ")"; };
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  " + std::string(strands ? "Strands " : "Bars ") + I0(i) + " and " + I0(j) + " of " +
                           Owner(k) + " (" + lines + ") overlap:",
                       "          their centres, at " + at(i) + " and " + at(j) + u + ", lie " +
                           Shown_Number(As_Input(apart)) + u + " apart,",
                       "          less than the sum of their radii, " + Shown_Number(As_Input(need)) + u + ".",
                       "Solution: Give fewer or smaller " + std::string(strands ? "strands" : "bars") +
                           ", place them apart, or enlarge the section."});
    return false;
}

// The steel of a layout read on the given lines: its area, then its spacing.
bool Check_Steel_Layout(const Pile_Section_Data_Record& s, int k, bool strands, const Bar_Coords& X,
                        const Bar_Coords& Y, int n, int bundle, const std::string& lines,
                        const Rule_Layout* rule = nullptr) {
    // The second check runs only if the first passes, so at most one of the two errors is raised
    // for a layout.
    return Check_Steel_Area(s, k, strands, n, lines) && Check_Bars_Apart(s, k, strands, X, Y, n, bundle, lines, rule);
}

std::string Line_Text(int line) { return "line " + std::to_string(line); }
std::string Lines_Text(int first, int last) {
    return "lines " + std::to_string(first) + " to " + std::to_string(last);
}

// The bars of a circle where the analysis puts them: a cased shaft takes the
// circle in the bore of its casing. Then the cage offset.
bool Check_Circle_In_Concrete(const Pile_Section_Data_Record& s, int k, const Layout_Source& src, int offset_line) {
    // Works on its own copy of the positions. For a cased shaft the circle is laid out anew in the
    // bore, and the positions in the record, which were computed from the full section diameter,
    // are left as they are.
    Bar_Coords X{}, Y{};
    if (Concrete_Outline_Of(s).cased) {
        double d = s.Bar_Diameter_Input;
        Logical done = False_Value;
        Layout_Source bore = src;
        bore.owner = "the bore of the casing of " + src.owner;
        bore.diameter_line = 0;  // the bore follows from two lines
        Compute_Bar_Positions_Circle(X, Y, Bar_Circle_Diameter(s), s.Cover_Thickness, d, s.Num_Bar_Bundles,
                                     s.Num_Bars_Per_Bundle, done, &bore);
        // Without a completed layout X and Y hold no usable positions, so nothing is compared with
        // them.
        if (!Is_True(done) || Error_Raised()) return false;
        // The new circle is centred on the section, so the cage offset has to be added again. The
        // positions copied in the other branch already contain it.
        for (int i = 1; i <= s.NumBars; ++i) Y(i) += s.Rebar_Cage_Offset;
    } else {
        X = s.Bar_X;
        Y = s.Bar_Y;
    }
    // The position of a bar follows from all the lines between the count of bundles and the cage
    // offset, so the message names the whole range.
    const std::string lines = Lines_Text(src.count_line, offset_line);
    for (int i = 1; i <= s.NumBars; ++i)
        if (!Check_In_Concrete(s, k, false, i, X(i), Y(i), s.Bar_Diameter_Input, lines)) return false;
    // From here on the circle is described for the overlap message. D is the diameter in which the
    // cover is measured: the bore for a cased shaft, the section otherwise.
    const double D = Bar_Circle_Diameter(s), d = s.Bar_Diameter_Input;
    const int32_t nb = s.Num_Bar_Bundles, m = s.Num_Bars_Per_Bundle;
    Rule_Layout circle;
    circle.within = Concrete_Outline_Of(s).cased
                        ? "the bore of its casing, " + Length_Shown(D) + " across"
                        : "a section " + Length_Shown(D) + " across" + Line_Note(src.diameter_line);
    circle.cover = s.Cover_Thickness;
    circle.cover_line = src.cover_line;
    circle.diameter = d;
    circle.diameter_line = src.bar_line;
    // The circle of the centres lies inside the cover and half a bar on each side: a diameter of
    // 36 in with 3 in of cover and 1 in bars gives 36 - 1 - 6 = 29 in.
    circle.figure_size = D - d - 2.0 * s.Cover_Thickness;
    // Captures plain numbers and not the record. The radius under a cover c is (D - d) / 2 - c,
    // 14.5 in for the example of 29 in. The cage offset is left out because it moves all bars
    // alike and does not change the distances between them.
    circle.place = [=](Bar_Coords& x, Bar_Coords& y, double c) {
        Place_Bars_On_Circle(x, y, (D - d) / 2.0 - c, d, nb, m);
    };
    return Check_Steel_Layout(s, k, false, X, Y, s.NumBars, m, lines, &circle);
}

// Reads, in the fixed order of the input, the yield stress, the modulus, the bundles, the bars per
// bundle, the bar diameter, the bar area, the cover and the cage offset. The line numbers are
// noted right after each read, because the next read replaces them, and are used in messages
// raised much later.
void Read_Rebar_Circle(Pile_Section_Data_Record& s, int k) {
    s.b_Rebar_In_Circle = True_Value;
    double fy = 0.0, e = 0.0;
    int32_t bundles = 0, per_bundle = 0;
    Layout_Source src = Source_Of(k, false);
    if (!Read_Real_Line(Section_Keyword, fy) ||
        !Check_Range(fy, ranges::Steel_Strength, "yield stress of the bars", Owner(k), Last_Input_Line_Number()) ||
        !Read_Real_Line(Section_Keyword, e) ||
        !Check_Range(e, ranges::Elastic_Modulus, "elastic modulus of the bars", Owner(k), Last_Input_Line_Number()))
        return;
    if (!Read_Int_Line(Section_Keyword, bundles)) return;
    src.count_line = Last_Input_Line_Number();
    if (!Read_Int_Line(Section_Keyword, per_bundle)) return;
    src.bundle_line = Last_Input_Line_Number();
    // Each factor within its range before the two are multiplied.
    if (!Check_Bundles(bundles, per_bundle, src)) return;
    // With MaxBars as its limit, the product can serve below as the bound of every loop over the
    // bar arrays.
    if (!Refuse_Count_Above(bundles * per_bundle, MaxBars,
                            "bars in its circle (" + I0(bundles) + " bundles of " + I0(per_bundle) + ")", k,
                            Last_Input_Line_Number()))
        return;
    s.Rebar_Fy = fy;
    s.Steel_E = e;
    s.Num_Bar_Bundles = bundles;
    s.Num_Bars_Per_Bundle = per_bundle;
    // Goes straight into the record but is still in input units. The range check and the
    // comparison with the bar area depend on that, so the scaling waits until all the lines have
    // been read.
    if (!Read_Real_Line(Section_Keyword, s.Bar_Diameter_Input)) return;
    src.bar_line = Last_Input_Line_Number();
    if (!Check_Range(s.Bar_Diameter_Input, ranges::Bar_Diameter, "bar diameter", Owner(k), src.bar_line) ||
        !Read_Real_Line(Section_Keyword, s.Bar_Area_Input) ||
        !Check_Range(s.Bar_Area_Input, ranges::Bar_Area, "bar area", Owner(k), Last_Input_Line_Number()) ||
        !Check_Bar_Area_Fits_Diameter(s.Bar_Area_Input, s.Bar_Diameter_Input, "bar area", k,
                                      Last_Input_Line_Number()) ||
        !Read_Real_Line(Section_Keyword, s.Cover_Thickness))
        return;
    src.cover_line = Last_Input_Line_Number();
    if (!Read_Real_Line(Section_Keyword, s.Rebar_Cage_Offset)) return;
    const int offset_line = Last_Input_Line_Number();
    // Keeps both as the user wrote them, for the comparison and the message on the cage offset
    // after the record has been scaled.
    const double cover = s.Cover_Thickness, offset = s.Rebar_Cage_Offset;  // as read
    s.NumBars = bundles * per_bundle;
    Scale_Length(s.Bar_Diameter_Input);
    Scale_Length(s.Cover_Thickness);
    Scale_Length(s.Rebar_Cage_Offset);
    Scale_Area(s.Bar_Area_Input);
    // The later checks and the rest of the record work by bar, so the one size given is copied to
    // each of them.
    for (int i = 1; i <= s.NumBars; ++i) {
        s.Bar_Diameter(i) = s.Bar_Diameter_Input;
        s.Bar_Area(i) = s.Bar_Area_Input;
    }
    // Stays false unless the layout routine completes the circle; without that the positions are
    // not used. The routine gets src so that it can name the input lines.
    Logical done = False_Value;
    Compute_Bar_Positions_Circle(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Cover_Thickness, s.Bar_Diameter_Input,
                                 s.Num_Bar_Bundles, s.Num_Bars_Per_Bundle, done, &src);
    if (!Is_True(done)) return;
    // The offset moves the whole cage along Y, after the centred circle has been computed.
    if (s.Rebar_Cage_Offset != 0.0)
        for (int i = 1; i <= s.NumBars; ++i) s.Bar_Y(i) += s.Rebar_Cage_Offset;
    if (Error_Raised()) return;
    // The cage moves within its cover; beyond it the bars on one side leave the concrete.
    if (std::abs(offset) > cover) {
        Raise_Input_Error(Input_Error_Bad_Value,
                          {"Problem:  The rebar cage offset of " + Owner(k) + " is " + Shown_Number(offset) +
                               Line_Note(offset_line) + ", more than the cover " +
                               Shown_Number(cover) + Line_Note(src.cover_line) + ":",
                           "          the bars on one side would stand outside the concrete.",
                           "          It must lie between " + Shown_Number(-cover) + " and " + Shown_Number(cover) +
                               " " + Input_Length_Unit() + ".",
                           "Solution: Correct the cage offset or the cover."});
        return;
    }
    // The last step of the reader, so its result is not needed here: a refusal has already been
    // raised as an error.
    Check_Circle_In_Concrete(s, k, src, offset_line);
}

// Unlike the circle, each bar has a line of its own with its size index, diameter, area and
// position, and a count of zero is allowed. Nothing is derived by rule, so the bars are checked
// one at a time as they are read.
void Read_Rebar_Pattern(Pile_Section_Data_Record& s, int k) {
    s.b_Rebar_In_Circle = False_Value;
    double fy = 0.0, e = 0.0;
    int32_t n = 0;
    if (!Read_Real_Line(Section_Keyword, fy) ||
        !Check_Range(fy, ranges::Steel_Strength, "yield stress of the bars", Owner(k), Last_Input_Line_Number()) ||
        !Read_Real_Line(Section_Keyword, e) ||
        !Check_Range(e, ranges::Elastic_Modulus, "elastic modulus of the bars", Owner(k), Last_Input_Line_Number()) ||
        !Read_Int_Line(Section_Keyword, n))
        return;
    if (!Check_Count(n, 0, MaxBars, Section_Keyword, "bars of Section " + I0(k))) return;
    s.Rebar_Fy = fy;
    s.Steel_E = e;
    s.NumBars = n;
    // The first bar stands on the line after the count, which is still the last line read here.
    // Taken after the loop, the number would be that of the line behind the last bar.
    const int first_line = Last_Input_Line_Number() + 1;
    Counted_Rows rows(Section_Keyword, "bars of Section " + I0(k), n);
    for (int i = 1; i <= n; ++i) {
        rows.Row(i);
        int32_t number = 0;  // read, not compared
        List_Read r(Section_Keyword);
        r.Int(number).Int(s.Bar_Size_Index(i)).Real(s.Bar_Diameter(i)).Real(s.Bar_Area(i)).Real(s.Bar_X(i)).Real(
            s.Bar_Y(i));
        if (!r.Ok()) return;
        const int line = Last_Input_Line_Number();
        // These three checks compare and print values as read and must stay ahead of the scaling,
        // while Check_In_Concrete below needs stored lengths and must stay behind it.
        if (!Check_Range(s.Bar_Diameter(i), ranges::Bar_Diameter, "diameter of bar " + I0(i), Owner(k), line) ||
            !Check_Range(s.Bar_Area(i), ranges::Bar_Area, "area of bar " + I0(i), Owner(k), line) ||
            !Check_Bar_Area_Fits_Diameter(s.Bar_Area(i), s.Bar_Diameter(i), "area of bar " + I0(i), k, line))
            return;
        Scale_Length(s.Bar_Diameter(i));
        Scale_Length(s.Bar_X(i));
        Scale_Length(s.Bar_Y(i));
        Scale_Area(s.Bar_Area(i));
        if (!Check_In_Concrete(s, k, false, i, s.Bar_X(i), s.Bar_Y(i), s.Bar_Diameter(i), Line_Text(line))) return;
    }
    // With no bars there is no steel to compare and no range of lines to name.
    if (n < 1) return;
    const std::string lines = Lines_Text(first_line, Last_Input_Line_Number());
    // The bundle of 1 has each bar compared with every other, and with no rule given an overlap is
    // reported by the positions of the two bars.
    Check_Steel_Layout(s, k, false, s.Bar_X, s.Bar_Y, n, 1, lines);
}

// A fraction and not a percentage: a loss of 20 per cent is given as 0.2, and 20 is refused. Both
// ends, 0 and 1, are accepted.
bool Check_Loss_Fraction(double loss, int k, int line) {
    if (loss >= 0.0 && loss <= 1.0) return true;
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  The fraction of loss of prestress of " + Owner(k) + " is " + Shown_Number(loss) +
                           Line_Note(line) + ".",
                       "          It must lie between 0 and 1.",
                       "Solution: Correct the input data file."});
    return false;
}

// The initial prestressing force that the strands carry at their strength
// fpu (psi in both systems): pounds, or kN from square metres.
bool Check_Prestress_Force(const Pile_Section_Data_Record& s, int k, int line) {
    // Needs the strand areas and Strand_fpu in the record, so it can run only after the strands
    // are set. Ten strands of type 1 and size 3 carry at most 10 x 0.153 x 270000 = 413100 lbs.
    // With no strands the limit is zero and only a force of zero passes.
    double area = 0.0;
    for (int i = 1; i <= s.Num_Strands; ++i) area += s.Bar_Area(i);
    const double most = SI_Units() ? area * s.Strand_fpu * Kpa_Per_Psi : area * s.Strand_fpu;
    const double force = s.Strand_Prestress;
    // The strength of the strands itself is taken, whatever the rounding of the sum.
    if (force >= 0.0 && force <= most * (1.0 + 1.0e-12)) return true;
    const char* unit = SI_Units() ? "kN" : "lbs";
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  The prestressing force of " + Owner(k) + " is " + Shown_Number(force) + " " + unit +
                           Line_Note(line) + ".",
                       "          Its " + I0(s.Num_Strands) +
                           " strands carry at most their area times their strength, " +
                           Shown_Number(most) + " " + unit + ".",
                       "          It must lie between 0 and " + Shown_Number(most) + " " + unit + ".",
                       "Solution: Correct the prestressing force, the number of strands or their size."});
    return false;
}

// Reads the type, the size, the count, the force, the loss, the cover and the layout code, then
// places equal strands by rule. The positions need the strand diameter and the cover, so nothing
// is laid out before the last of these lines is read.
void Read_Autopositioned_Strands(Pile_Section_Data_Record& s, int k) {
    s.b_Autoposition_Strands = True_Value;
    int32_t type = 0, size = 0, n = 0;
    Layout_Source src = Source_Of(k, true);
    if (!Read_Int_Line(Section_Keyword, type) || !Check_Strand_Type(type, k, Last_Input_Line_Number())) return;
    if (!Read_Int_Line(Section_Keyword, size) || !Check_Strand_Size(type, size, k, Last_Input_Line_Number())) return;
    // The diameter of the strands follows from the size index, so this is the line that messages
    // name for it.
    src.bar_line = Last_Input_Line_Number();
    if (!Read_Int_Line(Section_Keyword, n) ||
        !Check_Count(n, 0, MaxStrands, Section_Keyword, "strands of Section " + I0(k)))
        return;
    src.count_line = Last_Input_Line_Number();
    // Check_Count lets zero pass, but a layout by rule needs a strand: the common diameter and
    // area are taken from strand 1 further down.
    if (n < 1) {
        Raise_Strand_Count_Error(n, src);
        return;
    }
    s.i_Strand_Type = type;
    s.i_Strand_Size = size;
    s.Num_Strands = n;
    if (!Read_Real_Line(Section_Keyword, s.Strand_Prestress)) return;
    // The force cannot be judged until the areas and the strength are known, so its line is kept
    // for the check at the end.
    const int force_line = Last_Input_Line_Number();
    if (!Read_Real_Line(Section_Keyword, s.Prestress_Loss_Fraction) ||
        !Check_Loss_Fraction(s.Prestress_Loss_Fraction, k, Last_Input_Line_Number()) ||
        !Read_Real_Line(Section_Keyword, s.Strand_Cover))
        return;
    src.cover_line = Last_Input_Line_Number();
    // The record is scaled on the next line; the message about a cover that leaves no square
    // prints this copy.
    const double cover = s.Strand_Cover;  // as read
    Scale_Length(s.Strand_Cover);
    int32_t layout = 0;
    if (!Read_Int_Line(Section_Keyword, layout) ||
        !Refuse_Code(layout >= 0 && layout <= 2, "strand layout code", layout, k, Last_Input_Line_Number(),
                     "The layouts are 0 (circle), 1 and 2 (square)."))
        return;
    const int layout_line = Last_Input_Line_Number();
    s.i_Strand_Layout = layout;
    for (int i = 1; i <= n; ++i) {
        // All strands are alike, but their properties are set one by one because the checks read
        // them by index. Set_Strand_Properties finds the record through Run_Status, which is also
        // where the caller took s from.
        s.Strand_Size_Index(i) = size;
        Set_Strand_Properties(i, type, size);
    }
    s.Strand_Diameter = s.Bar_Diameter(1);
    s.Strand_Area = s.Bar_Area(1);
    // Tested before the layout, and only for the square codes. A 16 in section with 0.5 in strands
    // has a limit of (16 - 0.5) / 2 = 7.75 in, and a cover that reaches it is refused.
    if (layout != 0 && Strand_Square_Half_Side(s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter) <= 0.0) {
        // The square of strand centres would have no size, or turn inside out.
        const double most = As_Input((s.Section_Diameter - s.Strand_Diameter) / 2.0);
        Raise_Input_Error(Input_Error_Bad_Value,
                          {"Problem:  The strand cover of " + Owner(k) + " is " + Shown_Number(cover) + " (line " +
                               std::to_string(src.cover_line) + "): it leaves no square of strands",
                           "          in the width of the section. It must be less than " + Shown_Number(most) + " " +
                               Input_Length_Unit() + ", half the width less half a strand diameter.",
                           "Solution: Correct the strand cover or the strand size."});
        return;
    }
    Logical done = False_Value;
    switch (layout) {
        case 0:
            // The strands stand singly, so the count takes the place of the bundles and each
            // bundle holds one. This is the only one of the three layouts that is given src for
            // its messages.
            Compute_Bar_Positions_Circle(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter, n, 1,
                                         done, &src);
            break;
        case 1:
            Compute_Strand_Positions_Square1(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter,
                                             n, done);
            break;
        default:
            Compute_Strand_Positions_Square2(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter,
                                             n, done);
            break;
    }
    // No position is looked at if an error has been raised up to this point.
    if (Error_Raised()) return;
    const std::string lines = Lines_Text(src.count_line, layout_line);
    for (int i = 1; i <= n; ++i)
        if (!Check_In_Concrete(s, k, true, i, s.Bar_X(i), s.Bar_Y(i), s.Bar_Diameter(i),
                               Lines_Text(src.cover_line, layout_line)))
            return;
    // Copied out of the record so that the layouts stored in rule.place hold numbers of their own.
    const double D = s.Section_Diameter, d = s.Strand_Diameter;
    Rule_Layout rule;
    rule.within = "a section " + Length_Shown(D) + " across" + Line_Note(src.diameter_line);
    rule.cover = s.Strand_Cover;
    rule.cover_line = src.cover_line;
    rule.diameter = d;
    rule.diameter_line = src.bar_line;
    if (layout == 0) {
        // The circle of the centres, as for bars: a 16 in section with 2 in of cover and 0.5 in
        // strands gives 16 - 0.5 - 4 = 11.5 in.
        rule.figure_size = D - d - 2.0 * s.Strand_Cover;
        rule.place = [=](Bar_Coords& x, Bar_Coords& y, double c) {
            Place_Bars_On_Circle(x, y, (D - d) / 2.0 - c, d, n, 1);
        };
    } else {
        rule.figure = "square";
        rule.figure_size = 2.0 * Strand_Square_Half_Side(D, s.Strand_Cover, d);
        rule.place = [=](Bar_Coords& x, Bar_Coords& y, double c) {
            // The square layouts require a completion flag; here only the positions they write
            // into x and y are wanted.
            Logical placed = False_Value;
            if (layout == 1) Compute_Strand_Positions_Square1(x, y, D, c, d, n, placed);
            else Compute_Strand_Positions_Square2(x, y, D, c, d, n, placed);
        };
    }
    if (!Check_Steel_Layout(s, k, true, s.Bar_X, s.Bar_Y, n, 1, lines, &rule))
        return;
    // Comes last because a wrong count or size would also shift the limit on the force, and the
    // errors on the layout point nearer to the cause.
    Check_Prestress_Force(s, k, force_line);
}

// Reads the type, the count, the force and the loss, then one line for each strand with its
// number, size index and position. The type is common to all of them, while the size may change
// from strand to strand.
void Read_Manual_Strands(Pile_Section_Data_Record& s, int k) {
    s.b_Autoposition_Strands = False_Value;
    int32_t type = 0, n = 0;
    if (!Read_Int_Line(Section_Keyword, type) || !Check_Strand_Type(type, k, Last_Input_Line_Number())) return;
    if (!Read_Int_Line(Section_Keyword, n) ||
        !Check_Count(n, 0, MaxStrands, Section_Keyword, "strands of Section " + I0(k)))
        return;
    const int count_line = Last_Input_Line_Number();
    s.i_Strand_Type = type;
    s.Num_Strands = n;
    if (!Read_Real_Line(Section_Keyword, s.Strand_Prestress)) return;
    const int force_line = Last_Input_Line_Number();
    if (!Read_Real_Line(Section_Keyword, s.Prestress_Loss_Fraction) ||
        !Check_Loss_Fraction(s.Prestress_Loss_Fraction, k, Last_Input_Line_Number()))
        return;
    const int first_line = Last_Input_Line_Number() + 1;
    // The count line is passed along because the force and the loss stand between it and the first
    // strand line.
    Counted_Rows rows(Section_Keyword, "strands of Section " + I0(k), n, count_line);
    for (int i = 1; i <= n; ++i) {
        rows.Row(i);
        int32_t m = 0;
        List_Read r(Section_Keyword);
        r.Int(m).Int(s.Strand_Size_Index(i)).Real(s.Bar_X(i)).Real(s.Bar_Y(i));
        if (!r.Ok()) return;
        Scale_Length(s.Bar_X(i));
        Scale_Length(s.Bar_Y(i));
        const int line = Last_Input_Line_Number();
        // Has to come before Set_Strand_Properties, which would otherwise give an unknown size a
        // diameter and an area of zero, and the later checks would see a strand that takes no
        // room.
        if (!Check_Strand_Size(type, s.Strand_Size_Index(i), k, line)) return;
        Set_Strand_Properties(i, type, s.Strand_Size_Index(i));
        // Here the number on the line is compared, unlike in the bar pattern: the lines must be
        // numbered from 1 without gaps.
        if (m != i) {
            Raise_Rebar_Strand_Error("INPUT ERROR - Input lines out-of-order for strand no. " + I0(i), false, false, k,
                                     {"The strand lines are numbered 1, 2, ... in order; strand " + I0(i) +
                                      " is expected here."});
            return;
        }
        if (!Check_In_Concrete(s, k, true, i, s.Bar_X(i), s.Bar_Y(i), s.Bar_Diameter(i), Line_Text(line))) return;
    }
    if (n >= 1) {
        const std::string lines = Lines_Text(first_line, Last_Input_Line_Number());
        if (!Check_Steel_Layout(s, k, true, s.Bar_X, s.Bar_Y, n, 1, lines))
            return;
    }
    // Also runs when there are no strands, where it accepts no force but zero.
    Check_Prestress_Force(s, k, force_line);
}

}  // namespace

// Lists each option line that the three public readers below compare with. An option added to one
// of them has to be added here too, or users of the list will not know it.
std::vector<std::string> Material_Line_Texts() {
    using namespace Material_Line;
    return {Default_Tensile, Override_Tensile, Input_Curve,  Internal_Curve, No_Rebar,      Same_As_Above,
            Not_Same_As_Above, Rebar_Circle, Rebar_Pattern, Autoposition,   Manual_Strands};
}

// The bounds are tested first and the table is read only if they hold, so any pair of numbers may
// be passed. Type 2 with size 4 gives true, with size 5 false.
bool Strand_Table_Has(int32_t type, int32_t size) {
    return type >= 0 && type < Strand_Types && size >= 0 && size < Strand_Sizes && Strand_Table[type][size].exists;
}

// Writes to the section that Run_Status names, not to one passed in, so that number must be set
// first. The strength and the modulus belong to the section and the diameter and area to strand i;
// each call with a known type sets the section values anew.
void Set_Strand_Properties(int32_t i, int32_t type, int32_t size) {
    auto& s = Pile_Section_Data(Run_Status.i_Current_Section);
    if (type >= 0 && type < Strand_Types) {
        const auto& t = Strand_Types_Table[type];
        if (type != Deformed_Bar_Type) s.Strand_fpu = t.fpu;
        else if (Strand_Table_Has(type, size)) s.Strand_fpu = Strand_Table[type][size].fpu;
        s.Steel_E = SI_Units() ? t.e_si : t.e_us;
    }
    // An index outside the arrays is not an error: the section values above have been set by then,
    // and no strand is touched.
    if (i < 1 || i > MaxStrands) return;
    if (!Strand_Table_Has(type, size)) {
        // No strand of this kind: none of its size is assumed.
        s.Bar_Diameter(i) = 0.0;
        s.Bar_Area(i) = 0.0;
        return;
    }
    const auto& e = Strand_Table[type][size];
    s.Bar_Diameter(i) = e.d;
    s.Bar_Area(i) = e.area;
    // The table is in inches and is turned directly into metres: 0.5 in becomes 0.0127 m and 0.153
    // sq. in. about 0.0000987 sq. m. Scale_Length and Scale_Area must not be applied to these
    // values afterwards.
    if (SI_Units()) {
        s.Bar_Diameter(i) *= M_Per_In;
        s.Bar_Area(i) *= M_Per_In * M_Per_In;
    }
}

// To be called before the bars or strands of a section are read, since Source_Of copies the number
// at their start. Otherwise their messages would name the line noted for an earlier section.
void Note_Section_Diameter_Line(int line) { Section_Diameter_Line = line; }

// Reads the strength, the aggregate size, the option for the tensile strength and the option for
// the stress-strain curve, in that order. Two of the options bring lines of their own, which must
// be read at once so that the next option line is found where it is expected.
void Read_Concrete_Data() {
    const int k = Run_Status.i_Current_Section;
    auto& s = Pile_Section_Data(k);
    Write_Line(Unit::Messages, "Reading concrete property data for Section " + I0(k));
    if (!Read_Real_Line(Section_Keyword, s.Concrete_fc)) return;
    // The stiffness of the section follows from the strength.
    if (!Check_Range(s.Concrete_fc, ranges::Concrete_Strength, "concrete compressive strength", Owner(k),
                     Last_Input_Line_Number()))
        return;
    if (!Read_Real_Line(Section_Keyword, s.Max_Aggregate_Size) ||
        !Check_Range(s.Max_Aggregate_Size, ranges::Aggregate_Size, "maximum aggregate size", Owner(k),
                     Last_Input_Line_Number()))
        return;
    // Follows the range check, which takes the size in the units of the input.
    Scale_Length(s.Max_Aggregate_Size);

    std::string line;
    if (!Read_Option_Line(line)) return;
    if (line == Material_Line::Default_Tensile) {
        s.b_Default_Tensile_Strength = True_Value;
    } else if (line == Material_Line::Override_Tensile) {
        s.b_Default_Tensile_Strength = False_Value;
        if (!Read_Real_Line(Section_Keyword, s.Concrete_Tensile_Strength)) return;
    } else {
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, "INPUT ERROR - Unrecognized command for concrete tensile strength option");
        Raise_Unrecognized_Line(line, Last_Input_Line_Number(),
                                {Listed_Lines("In the section SECTIONS, this line of Section " + I0(k) + " may be",
                                              {Material_Line::Default_Tensile, Material_Line::Override_Tensile}),
                                 "Write one of these lines, as it stands here."});
        return;
    }

    if (!Read_Option_Line(line)) return;
    if (line == Material_Line::Input_Curve) {
        s.b_Input_Concrete_Curve = True_Value;
        // The result can be dropped because nothing is read after the curve; a fault in it has
        // been raised as an error.
        Read_Concrete_Curve(s, k);
    } else if (line == Material_Line::Internal_Curve) {
        s.b_Input_Concrete_Curve = False_Value;
    } else {
        Raise_Unusable_Section_Line({"INPUT ERROR - Unrecognized input for concrete stress-strain option"},
                                    Last_Line_Index(),
                                    {Listed_Lines("In the section SECTIONS, this line of Section " + I0(k) + " may be",
                                                  {Material_Line::Internal_Curve, Material_Line::Input_Curve}),
                                     "Write one of these lines, as it stands here."});
    }
}

// Up to two option lines come before the bars: whether there are any, and then how they are given.
// Each wrong line ends the reading of the section's bars, because the meaning of the lines after
// it is not known.
void Read_Rebar_Data() {
    const int k = Run_Status.i_Current_Section;
    auto& s = Pile_Section_Data(k);
    Write_Line(Unit::Messages, "Reading rebar property data for Section " + I0(k));
    std::string line;
    if (!Read_Option_Line(line)) return;
    if (line == Material_Line::No_Rebar) {
        // Ends here without reading a second option line, since none follows this choice. The
        // count of zero keeps loops over NumBars from using anything left in the bar arrays.
        s.NumBars = 0;
        return;
    }
    // Either line is followed by the section's own bar lines: nothing is
    // taken over from the section above.
    if (line != Material_Line::Same_As_Above && line != Material_Line::Not_Same_As_Above) {
        Raise_Rebar_Strand_Error("INPUT ERROR - Unrecognized command for rebar continuation from section above option",
                                 true, false, k,
                                 Listed_Lines("It may be:", {Material_Line::No_Rebar, Material_Line::Same_As_Above,
                                                             Material_Line::Not_Same_As_Above}));
        return;
    }
    if (!Read_Option_Line(line)) return;
    if (line == Material_Line::Rebar_Circle) {
        Read_Rebar_Circle(s, k);
    } else if (line == Material_Line::Rebar_Pattern) {
        Read_Rebar_Pattern(s, k);
    } else {
        // Reading on would take the bar lines for the next section's.
        Raise_Unusable_Section_Line({"INPUT ERROR - Unrecognized rebar pattern for Section " + I0(k)},
                                    Last_Line_Index(),
                                    {Listed_Lines("In the section SECTIONS, this line of Section " + I0(k) + " may be",
                                                  {Material_Line::Rebar_Circle, Material_Line::Rebar_Pattern}),
                                     "Write one of these lines, as it stands here."});
    }
}

// One option line chooses between strands placed by rule and strands listed one by one. Either
// reader stores them in the bar arrays from index 1 on and sets Num_Strands, not NumBars.
void Read_Strand_Data() {
    const int k = Run_Status.i_Current_Section;
    auto& s = Pile_Section_Data(k);
    Write_Line(Unit::Messages, "Reading prestressing strand data for Section " + I0(k));
    std::string line;
    if (!Read_Option_Line(line)) return;
    if (line == Material_Line::Autoposition) {
        Read_Autopositioned_Strands(s, k);
    } else if (line == Material_Line::Manual_Strands) {
        Read_Manual_Strands(s, k);
    } else {
        // No strand has been read: the option line stands before strand 1.
        Raise_Rebar_Strand_Error("INPUT ERROR - Unrecognized input for strand no. 1", false, false, k,
                                 Listed_Lines("It may be:", {Material_Line::Autoposition, Material_Line::Manual_Strands}));
    }
}

}  // namespace torvi
