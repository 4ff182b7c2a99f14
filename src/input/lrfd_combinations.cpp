/*
 * Reports the LRFD load groups and load factors, works out the factored loads of each combination,
 * and hands the distinct axial forces on to the moment-curvature tables. Write_LRFD_Load_Echo runs
 * the steps, which pass their results through LRFD_Data: Combine stores the factored loads,
 * Rotate_For_Batter overwrites them for an inclined pile, and Build_Thrust_List sorts the axial
 * forces that result. Sum_By_Type gives the unfactored totals per load type to both the report and
 * Check_LRFD_Force_Sizes, which does the same sums without writing the tables and stops at the
 * first value that is too large.
 */
#include "input/lrfd_combinations.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"

namespace torvi {

namespace {

// Batter angles up to this (radians) leave the loads as they are.
constexpr double Batter_Tolerance = 1.0e-6;
// Factored axial forces closer than this (lbs or kN) are one thrust level.
constexpr double Thrust_Tolerance = 1.0e-15;

struct Load_Type_Text {
    const char* group;   // 16 characters, load-group table
    const char* total;   // 17 characters, totals table
    const char* term;    // after the factor in the factored-load line
};
// The order is that of the load type numbers, which start at 1, and the columns of the summary
// table follow the same order. A type moved here must move there too, or its numbers would appear
// under another name.
constexpr std::array<Load_Type_Text, NumLRFDLoadTypes> Type_Text = {{
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL"},
    {"Live Load   (LL)", "Live Loads   (LL)", "*LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ"},
    {"Impact Load (IM)", "Impact Load  (IM)", "*IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W "},
    {"Water Load  (HW)", "Water Loads  (HW)", "*HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn"},
    {"Temperature (Tm)", "Temperature  (Tm)", "*Tm"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp"},
}};

// Takes a type number from 1 up without testing it. Where the number comes from a load group,
// Is_Load_Type has to be asked first, since a 0 would wrap round to a huge index.
const Load_Type_Text& Text_Of(int t) { return Type_Text[static_cast<std::size_t>(t - 1)]; }
bool Is_Load_Type(int32_t t) { return t >= 1 && t <= NumLRFDLoadTypes; }

void Line(const std::string& text) { Write_Line(Unit::Report, text); }
void Line(const Out_Line& line) { Write_Line(Unit::Report, line); }
Out_Line Row() { return Line_For(Unit::Report); }
void Empty(int n) { Write_Empty_Lines(Unit::Report, n); }
std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }


// Unfactored totals of every load type.
struct Type_Totals {
    // Indexed by load type from 1. The empty braces set the sums to zero, on which Sum_By_Type
    // relies, as it only adds.
    Array1<double, NumLRFDLoadTypes> H{}, M{}, V{};
    Array1<int32_t, NumLRFDLoadTypes> count{};
};

// Points and groups as held; counts beyond a record were refused on input.
int32_t Groups() { return std::clamp(LRFD_Data.Num_LRFD_Loads, 0, MaxLRFDLoads); }
int32_t Combinations() { return std::clamp(LRFD_Data.Num_LRFD_Combinations, 0, MaxLRFDCombinations); }

void Write_Load_Groups() {
    const auto& d = LRFD_Data;
    const int32_t n = Groups();
    Write_Title("Unfactored Loading Groups for LRFD Analysis");
    Line(Row().A("Number of Loading Groups = ").I(d.Num_LRFD_Loads, 0));
    Line("");
    Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    Line(US_Units() ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
              : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    Line("-----  -----------------  ------------  ------------  ------------  ------------");
    for (int32_t i = 1; i <= n; ++i) {
        Out_Line row = Row();
        row.I(i, 4);
        if (Is_Load_Type(d.i_LRFD_Load_Type(i))) row.X(4).A(Text_Of(d.i_LRFD_Load_Type(i)).group);
        row.F(d.LRFD_Load_Shear(i), 14, 2).F(d.LRFD_Load_Moment(i), 14, 2).F(d.LRFD_Load_Axial(i), 14, 2);
        Line(row.I(d.LRFD_NumDistLoadPoints(i), 9));
    }
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t m = std::clamp(d.LRFD_NumDistLoadPoints(i), 0, MaxLRFDDistLoadPoints);
        if (m <= 0) continue;
        Empty(2);
        Line(Row().A("Number of Distributed Loading Points Input for Load Group ").I(i, 0).A(" = ").I(m, 0));
        Line("");
        Line("Point           Depth          Distributed Load");
        Line(US_Units() ? "                  ft               lb/inch   " : "                  m                kN/m      ");
        Line("-----     ----------------     ----------------");
        for (int32_t k = 1; k <= m; ++k) {
            // In US units depths are held in inches and shown in feet, so 120 becomes 10.00; the
            // load itself is printed as held. The first index is the point, the second the group.
            const double depth = US_Units() ? d.LRFD_XDistLoad(k, i) / In_Per_Ft : d.LRFD_XDistLoad(k, i);
            Line(Row().I(k, 4).F(depth, 21, 2).F(d.LRFD_DistLoad(k, i), 21, 2));
        }
    }
}

Type_Totals Sum_By_Type() {
    const auto& d = LRFD_Data;
    Type_Totals s;
    for (int32_t i = 1; i <= Groups(); ++i) {
        const int32_t t = d.i_LRFD_Load_Type(i);
        // A group whose type is out of range enters neither the sums nor the counts, so the counts
        // can add up to fewer than the number of groups.
        if (!Is_Load_Type(t)) continue;
        s.H(t) += d.LRFD_Load_Shear(i);
        s.M(t) += d.LRFD_Load_Moment(i);
        s.V(t) += d.LRFD_Load_Axial(i);
        s.count(t) += 1;
    }
    return s;
}

void Write_Type_Totals(const Type_Totals& s) {
    Empty(2);
    Line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    Line("----------------------------------------------------------");
    Line("");
    Line(Row().A("Number of Defined Unfactored Load Cases = ").I(LRFD_Data.Num_LRFD_Loads, 0));
    Line("");
    Line("This table presents the sum of unfactored pile-head loads for each load type.");
    Line("");
    Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
    Line(US_Units() ? "      Type              lbs         in-lbs         lbs           Loads   "
              : "      Type              kN           kN-M           kN           Loads   ");
    Line("-----------------  ------------  ------------  ------------  ------------");
    for (int t = 1; t <= NumLRFDLoadTypes; ++t)
        Line(Row().A(Text_Of(t).total).F(s.H(t), 14, 2).F(s.M(t), 14, 2).F(s.V(t), 14, 2).I(s.count(t), 10));
    Empty(3);
}

void Write_Factor_Summary() {
    const auto& d = LRFD_Data;
    Line(Dashes(77));
    Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    Line(Dashes(77));
    Line("");
    Line(Row().A("Number of Factored Load Combinations = ").I(d.Num_LRFD_Combinations, 0));
    Line("");
    // A narrow report stops here and goes without the table, which takes 112 characters before the
    // combination name even starts: 3 + 1 for the number, fifteen columns of 7, and a gap of 3.
    if (Is_True(Run_Options.ib_PrintNarrowReport)) return;
    Line("Summary of Load and Resistance Factors:");
    Line("---------------------------------------");
    Line("");
    Line(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf"
         "   Name");
    Line("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----"
         "   ---------------------");
    for (int32_t j = 1; j <= Combinations(); ++j) {
        Out_Line row = Row();
        row.I(j, 3).X(1);
        for (int t = 1; t <= NumLRFDLoadTypes; ++t) {
            const double f = d.LRFD_Load_Factor(t, j);
            // The dashes fill the same 7 characters as a number, so the columns stay in line. They
            // stand for a negative factor as well as for zero.
            if (f > 0.0)
                row.F(f, 7, 2);
            else
                row.A("    -- ");
        }
        row.F(d.LRFD_Moment_Resistance_Factor(j), 7, 2).F(d.LRFD_Shear_Resistance_Factor(j), 7, 2).X(3);
        Line(row.A(d.LRFD_Combination_Name(j), 256));
    }
}

// The factored-load line names only the positive factors.
std::string Factored_Load_Line(int32_t j) {
    // Factors of 1.2 for DL and 1.6 for LL, with the rest zero, give "Factored Load =  1.20*DL +
    // 1.60*LL"; the width of 5 supplies the blank before a number below 10.
    Out_Line row = Row();
    row.A("Factored Load = ");
    for (int t = 1; t <= NumLRFDLoadTypes; ++t) {
        const double f = LRFD_Data.LRFD_Load_Factor(t, j);
        if (f <= 0.0) continue;
        if (t != 1) row.A(" +");
        row.F(f, 5, 2).A(Text_Of(t).term);
    }
    return row.A(" ").Str();
}

// Prints the forces from LRFD_Data, so Combine has to store those of combination j before it calls
// this. They are still horizontal and vertical here, not yet turned for batter.
void Write_Factored_Loads(int32_t j) {
    const auto& d = LRFD_Data;
    const std::string force = US_Units() ? " lbs" : " kN";
    Line(Row().A("Factored Load Combination No. ").I(j, 0));
    Line(Dashes(33));
    Line("");
    Line(Row().A("Load Combination Name = ").A(d.LRFD_Combination_Name(j), 256));
    Line("");
    // The resistance factors are only shown; the factored loads aren't multiplied by them.
    Line(Row().A("Structural Resistance Factor for Flexure = ").F(d.LRFD_Moment_Resistance_Factor(j), 5, 3));
    Line(Row().A("Structural Resistance Factor for Shear   = ").F(d.LRFD_Shear_Resistance_Factor(j), 5, 3));
    Line("");
    Line(Factored_Load_Line(j));
    Line("");
    Line(Row().A("Factored Horizontal Force = ").F(d.LRFD_Factored_Shear(j), 24, 2).A(force));
    Line(Row().A("Factored Vertical Force   = ").F(d.LRFD_Factored_Axial(j), 24, 2).A(force));
    Line(Row().A("Factored Moment           = ").F(d.LRFD_Factored_Moment(j), 24, 2).A(US_Units() ? " in-lbs" : " kN-m"));
    Line("");
}

void Combine(const Type_Totals& s) {
    auto& d = LRFD_Data;
    Empty(3);
    Line(Dashes(78));
    Line(Row().X(18).A("Computed Factored Loads for LRFD Analyses"));
    Line(Dashes(78));
    Line("");
    for (int32_t j = 1; j <= Combinations(); ++j) {
        // Factors of 0 or less are left out of the line but still counted.
        double h = 0.0, m = 0.0, v = 0.0;
        for (int t = 1; t <= NumLRFDLoadTypes; ++t) {
            const double f = d.LRFD_Load_Factor(t, j);
            // With factors 1.2 and 1.6 on horizontal totals of 100 and 50, h becomes 120 + 80 =
            // 200. Moment and axial force take the same factor of the type.
            h += f * s.H(t);
            m += f * s.M(t);
            v += f * s.V(t);
        }
        d.LRFD_Factored_Shear(j) = h;
        d.LRFD_Factored_Moment(j) = m;
        d.LRFD_Factored_Axial(j) = v;
        Write_Factored_Loads(j);
    }
}

void Write_Factored_Totals() {
    const auto& d = LRFD_Data;
    const bool narrow = Is_True(Run_Options.ib_PrintNarrowReport);
    const int32_t units = Run_Options.IUNITS;
    Line("");
    Line("Totals of Factored Loads by Load Combination:");
    Line("---------------------------------------------");
    Empty(2);
    if (!narrow) {
        Line("      Load             Factored           Factored           Factored      ");
        Line("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
        if (units == Units_US) Line("     Number               lbs              in-lbs               lbs        ");
        if (units == Units_SI) Line("     Number               kN                kN-m                kN         ");
        Line("----------------   ----------------   ----------------   ----------------   " + Dashes(62));
    } else {
        Line("      Load             Factored           Factored           Factored    ");
        Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
        if (units == Units_US) Line("     Number               lbs              in-lbs               lbs      ");
        if (units == Units_SI) Line("     Number               kN                kN-m                kN       ");
        Line("----------------   ----------------   ----------------   ----------------");
    }
    for (int32_t j = 1; j <= Combinations(); ++j) {
        Out_Line row = Row();
        // The first column takes 9 + 7 = 16 characters, the width of its dashes, and each 19 after
        // it is a gap of 3 and a column of 16.
        row.I(j, 9).X(7).F(d.LRFD_Factored_Shear(j), 19, 2).F(d.LRFD_Factored_Moment(j), 19, 2);
        row.F(d.LRFD_Factored_Axial(j), 19, 2);
        if (!narrow) row.X(3).A(d.LRFD_Combination_Name(j), 256);
        Line(row);
    }
}

// Horizontal and vertical forces become transverse shear and axial force.
void Rotate_For_Batter() {
    // Works in place on the values Combine stored, so a second call would turn them again. The
    // moment stays as it is, since the forces are turned about its own axis.
    auto& d = LRFD_Data;
    const double b = Pile_Geometry_Data.PileBatter;
    // For a vertical pile the horizontal force is already the shear and the vertical one the axial
    // force, so nothing changes and the whole section is left out of the report.
    if (std::abs(b) <= Batter_Tolerance) return;
    const double s = std::sin(b);
    const double c = std::cos(b);
    Empty(2);
    Line("Factored Loads Transformed for Pile Batter by Load Combination:");
    Line("---------------------------------------------------------------");
    Line("");
    Line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    Line("using the following:");
    Line("");
    Line(Row().A("Pile PileBatter = ").F(b * Deg_Per_Rad, 7, 3).A(" degrees"));
    Line("");
    Line("Transformation Matrix and Equations:");
    Line("");
    Line(Row().A("   T(1,1) =  Cos(PileBatter) = ").F(c, 8, 4).A("   T(1,2) = Sin(PileBatter) = ").F(s, 8, 4));
    Line("");
    Line(Row().A("   T(2,1) = -Sin(PileBatter) = ").F(-s, 8, 4).A("   T(2,2) = Cos(PileBatter) = ").F(c, 8, 4));
    Empty(2);
    Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    Empty(2);
    Line("      Load             Factored           Factored          Factored");
    Line("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    Line("----------------   ----------------   ----------------   ----------------   " + Dashes(62));
    for (int32_t j = 1; j <= Combinations(); ++j) {
        // Both old values are read before either is overwritten, because each new one needs both.
        const double h = d.LRFD_Factored_Shear(j);
        const double v = d.LRFD_Factored_Axial(j);
        // With cos 0.8 and sin 0.6, a horizontal force of 10 and a vertical one of 100 give a
        // shear of 8 + 60 = 68 and an axial force of -6 + 80 = 74.
        d.LRFD_Factored_Shear(j) = c * h + s * v;
        d.LRFD_Factored_Axial(j) = -s * h + c * v;
        Out_Line row = Row();
        row.I(j, 9).X(7).F(d.LRFD_Factored_Shear(j), 19, 2).F(d.LRFD_Factored_Moment(j), 19, 2);
        Line(row.F(d.LRFD_Factored_Axial(j), 19, 2).A(d.LRFD_Combination_Name(j), 256));
    }
}

// Distinct factored axial forces, ascending; every combination points at the
// entry its force was merged into.
void Build_Thrust_List() {
    auto& d = LRFD_Data;
    const int32_t n = Combinations();
    auto& list = d.LRFD_Thrust_List;
    // The sort works on a copy, so LRFD_Factored_Axial keeps the order of the combinations for the
    // lookup further down.
    for (int32_t j = 1; j <= n; ++j) list(j) = d.LRFD_Factored_Axial(j);
    // The factored forces are sums from +0 turned by a batter below 90
    // degrees: none is -0, so the order of equal values cannot show.
    const auto first = list.v.begin();
    std::sort(first, first + n);
    // A force within the tolerance of the last one kept is merged into it (the
    // tolerance is no equivalence, so not std::unique); the places freed
    // behind the kept ones hold the largest force.
    const double largest = n > 0 ? list(n) : 0.0;
    int32_t u = 0;
    // u never runs ahead of k, so no entry is overwritten before it has been looked at. Forces of
    // 100, 50 and 100 sort to 50, 100, 100; the first two are kept and u ends as 2.
    for (int32_t k = 1; k <= n; ++k)
        if (u == 0 || std::abs(list(k) - list(u)) >= Thrust_Tolerance) list(++u) = list(k);
    std::fill(first + u, first + n, largest);
    d.Num_LRFD_Thrusts = u;
    Empty(2);
    Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    Line("------------------------------------------------------------------");
    Line("");
    Line(Row().A("Number of Unique Axial Thrust Values = ").I(u, 0));
    Line("");
    Line("Number   Factored Axial Thrust");
    Line("------   ---------------------");
    // The list is printed in the units of the factored forces, before the change to kips below.
    for (int32_t k = 1; k <= u; ++k) Line(Row().I(k, 4).F(list(k), 16, 3));
    // Entries are kept in front of the forces merged into them, so the entry
    // of a combination is the last one not above its force: its own value,
    // or the one it was merged into.
    for (int32_t j = 1; j <= n; ++j) {
        // In the same example the forces 100, 50 and 100 get the indices 2, 1 and 2. The test k <
        // u keeps the search within the distinct entries.
        int32_t k = 1;
        while (k < u && list(k + 1) <= d.LRFD_Factored_Axial(j)) ++k;
        d.i_LRFD_Thrust_Index(j) = u > 0 ? k : 0;
    }
    // The change to kips must come after the search above, which compares the list with
    // LRFD_Factored_Axial, and that stays in pounds.
    if (US_Units())
        for (int32_t k = 1; k <= u; ++k) list(k) /= Lb_Per_Kip;
    auto& t = Moment_Curvature_Tables;
    for (int k = 1; k <= MaxAxialThrusts; ++k) t.AxialThrustLoad(k) = list(k);
    t.NumAxialThrusts = u;
}

}  // namespace

// Works from the load groups and factors alone and leaves LRFD_Data unchanged, so it doesn't need
// Combine to have run. The unfactored totals are tested before any factored force.
bool Check_LRFD_Force_Sizes() {
    const auto& d = LRFD_Data;
    const Type_Totals s = Sum_By_Type();
    const std::string allowed = "Its magnitude must be less than 1E10, so that it can be reported.";
    const char* const names[3] = {"horizontal force", "moment", "axial force"};
    for (int t = 1; t <= NumLRFDLoadTypes; ++t) {
        const double totals[3] = {s.H(t), s.M(t), s.V(t)};
        // Groups of one type may be spread over many lines, and the last of them is the one handed
        // to Check_Value. Without a group of the type it stays 0, but the totals are then 0 as
        // well.
        int last = 0;  // the line of the last group of the type
        for (int32_t i = 1; i <= Groups(); ++i)
            if (d.i_LRFD_Load_Type(i) == t) last = Line_Marks().lrfd_group[static_cast<std::size_t>(i)];
        // The test asks for less than the limit instead of rejecting what is above it, so a sum
        // that has become NaN or infinite fails too.
        for (int f = 0; f < 3; ++f)
            if (!Check_Value(std::abs(totals[f]) < Largest_LRFD_Force, std::string("total ") + names[f],
                             "the load groups of type " + std::to_string(t) + " in the section LRFD LOADS",
                             Shown_Number(totals[f]), last, allowed))
                return false;
    }
    for (int32_t j = 1; j <= Combinations(); ++j) {
        double forces[3] = {0.0, 0.0, 0.0};
        for (int t = 1; t <= NumLRFDLoadTypes; ++t) {
            const double f = d.LRFD_Load_Factor(t, j);
            // These sums repeat those of Combine, so a change to how loads are factored has to be
            // made in both places.
            forces[0] += f * s.H(t);
            forces[1] += f * s.M(t);
            forces[2] += f * s.V(t);
        }
        for (int f = 0; f < 3; ++f)
            if (!Check_Value(std::abs(forces[f]) < Largest_LRFD_Force, std::string("factored ") + names[f],
                             "LRFD load combination " + std::to_string(j) + " in the section LRFD FACTORS AND CASES",
                             Shown_Number(forces[f]), Line_Marks().lrfd_combination[static_cast<std::size_t>(j)],
                             allowed))
                return false;
    }
    return true;
}

void Write_LRFD_Load_Echo() {
    auto& d = LRFD_Data;
    // Clears the whole arrays, so that places beyond the last combination don't keep values from
    // an earlier call.
    d.LRFD_Factored_Shear.Fill(0.0);
    d.LRFD_Factored_Moment.Fill(0.0);
    d.LRFD_Factored_Axial.Fill(0.0);
    Write_Load_Groups();
    const Type_Totals totals = Sum_By_Type();
    Write_Type_Totals(totals);
    Write_Factor_Summary();
    // The order matters: Combine fills the factored loads, the totals table shows them as
    // horizontal and vertical forces, the batter step then overwrites them, and the thrust list
    // needs the axial forces after that.
    Combine(totals);
    Write_Factored_Totals();
    Rotate_For_Batter();
    Build_Thrust_List();
}

}  // namespace torvi
