/*
 * Forms pile-head stiffnesses from stored head responses and writes them as two report tables and
 * a set of plot records. A series of n points takes 2n cases: cases 1 to n are divided by
 * deflection, cases n + 1 to 2n by rotation, and point j joins cases j and n + j. The complete
 * chapter forms every term before it writes a line, so a failed point leaves no partial output.
 * The stopped chapter writes what was computed and marks the rest as not a number. Both share the
 * title, method, plot and table writers.
 */
#include "report/results/stiffness_matrix_chapter.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "report/results/results_report.hpp"
#include "report/results/series_stop.hpp"

namespace torvi {

namespace {

constexpr int Runtime_Error_Stiffness = 45;
// Six values of this width fill the 78 columns of Table_Rule, so the two have to change together.
constexpr int Value_Width = 13;

// Gives the magnitude of the ratio: -5000 over 0.25 gives 20000. The zero test keeps k untouched;
// the finite test then catches an overflowing ratio and any operand that is not a number, in which
// case k has been overwritten. Callers may use k only when the result is true.
bool Quotient(double reaction, double displacement, double& k) {
    if (displacement == 0.0) return false;
    k = std::fabs(reaction / displacement);
    return std::isfinite(k);
}

// The first case of the series whose displacement gives no stiffness.
void Raise_Zero_Displacement_Error(int32_t k, bool rotation) {
    const std::string what = rotation ? "rotation" : "deflection";
    Raise_Runtime_Error(
        Runtime_Error_Stiffness,
        {"Problem:  The computed pile-head " + what + " of pile-head stiffness case " + std::to_string(k) + " is zero",
         "          (or the stiffness formed from it is not a finite number), so the",
         "          stiffness matrix cannot be formed.",
         "Solution: Check the maximum pile-head displacements or loads given for the stiffness matrix."});
}

void Write_Title_Lines() {
    const std::string dashes(80, '-');
    const std::string indent(19, ' ');
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line(dashes);
    Write_Text_Line(indent + "    Computed Pile-head Stiffness Matrix Values   ");
    Write_Text_Line(indent + "   K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head  ");
    Write_Text_Line(dashes);
    Write_Blank_Line();
}

// An LRFD run's load case 1 is its first combination, which its lines name:
// its factored loads, or its displacements, and in every method its axial load.
void Write_Method_Lines(int32_t method) {
    // The first index selects an ordinary or an LRFD run, the second is the method number 0 to 2.
    static constexpr const char* Lines[2][3] = {
        {"  Computations Based on Loads Defined in Load Case 1",
         "  Computations Based Maximum Displacements Computed in Load Case 1",
         "  Computations Based on Input Maximum Displacements"},
        {"  Computations Based on Factored Loads of LRFD Load Combination 1",
         "  Computations Based on Maximum Displacements of LRFD Load Combination 1",
         "  Computations Based on Input Maximum Displacements"}};
    Write_Text_Line("Computation Method Used for Pile-head Stiffnesses");
    Write_Text_Line(std::string(49, '-'));
    Write_Blank_Line();
    // Checked before the table is indexed. A method outside 0 to 2 leaves the heading with no
    // description under it.
    if (method < 0 || method > 2) return;
    const bool lrfd = Is_True(Run_Options.ib_UseLRFD);
    Write_Text_Line(Lines[lrfd ? 1 : 0][method]);
    if (lrfd) {
        // Method 2 takes its displacements from the input, so the combination supplies only the
        // axial load; this line finishes the sentence begun by the one above.
        if (method == 2) Write_Text_Line("  and the Factored Axial Load of LRFD Load Combination 1");
        Write_Text_Line("  Load Combination Name = " + Trim_Right(LRFD_Data.LRFD_Combination_Name(1)));
    }
    Write_Blank_Line();
}

// "Line 14" with the number of points, then "Line 15" for points 1 .. points
// of a series of n points.
void Write_Plot_Records_Of(int32_t n, int32_t points, const Stiffness_Terms* terms) {
    const auto& s = Load_Case_Summary;
    Write_Plot_Record(Out_Line().I(points, 5), "Line 14: Number of stiffness matrix K-values computed");
    // One record mixes two cases: shear and deflection come from case j, moment and rotation from
    // case n + j. With n = 5, point 2 reads cases 2 and 7, so n must be the full series length
    // even when fewer points are written.
    for (int32_t j = 1; j <= points; ++j) {
        const Stiffness_Terms& t = terms[j - 1];
        // Eight values fill 120 columns: the label follows them directly.
        Write_Line(Unit::Plot, Out_Line()
                                   .ES(std::fabs(s.HeadVCase(j)), 15, 7)
                                   .ES(std::fabs(s.HeadMCase(n + j)), 15, 7)
                                   .ES(t.K22, 15, 7)
                                   .ES(t.K23, 15, 7)
                                   .ES(t.K32, 15, 7)
                                   .ES(t.K33, 15, 7)
                                   .ES(std::fabs(s.HeadYCase(j)), 15, 7)
                                   .ES(std::fabs(s.HeadSlopeCase(n + j)), 15, 7)
                                   .A("  Line 15: V, M, K22, K23, K32, K33, ytop, theta"));
    }
}

void Write_Plot_Records(int32_t n, const Stiffness_Terms* terms) { Write_Plot_Records_Of(n, n, terms); }

// Writes one case with two stiffnesses formed beforehand. The deflection keeps its sign while
// rotation, shear and moment are shown as magnitudes.
void Write_Row(int32_t k, double k1, double k2) {
    const auto& s = Load_Case_Summary;
    Write_Real_Value(s.HeadYCase(k), Value_Width);
    Write_Real_Value(std::fabs(s.HeadSlopeCase(k)), Value_Width);
    Write_Real_Value(std::fabs(s.HeadVCase(k)), Value_Width);
    Write_Figures_Value(std::fabs(s.HeadMCase(k)), Value_Width, 1);
    Write_Real_Value(k1, Value_Width);
    Write_Real_Value(k2, Value_Width);
    Write_Blank_Line();
}

const char* const Table_Rule = "  -----------  -----------  -----------  -----------  -----------  -----------";

// The rows of the first table are cases 1 .. rows.
void Write_Zero_Rotation_Table(int32_t n, const Stiffness_Terms* terms, bool us, int32_t rows) {
    Write_Blank_Line();
    Write_Text_Line("  The K[2,2] and K[3,2] stiffnesses are computed using the zero rotation and ");
    Write_Text_Line("  shear pile-head condition. ");
    Write_Blank_Line();
    Write_Text_Line("  K[2,2] = abs(Shear Reaction/Top y)");
    Write_Text_Line("  K[3,2] = abs(Moment Reaction/Top y)");
    Write_Blank_Line();
    Write_Text_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
    Write_Text_Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
    Write_Text_Line(us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                       : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
    Write_Text_Line(Table_Rule);
    // Cases count from 1 and terms from 0, hence j - 1. The test against n keeps the index within
    // the points that were filled.
    for (int32_t j = 1; j <= rows && j <= n; ++j) Write_Row(j, terms[j - 1].K22, terms[j - 1].K32);
}

// The rows of the second table are cases n + 1 .. n + rows.
void Write_Zero_Deflection_Table(int32_t n, const Stiffness_Terms* terms, bool us, int32_t rows) {
    Write_Blank_Line();
    Write_Text_Line("  The K[2,3] and K[3,3] stiffnesses are computed using the zero displacement and ");
    Write_Text_Line("  moment pile-head condition. ");
    Write_Blank_Line();
    Write_Text_Line("  K[2,3] = abs(Shear Reaction/Top Rotation) ");
    Write_Text_Line("  K[3,3] = abs(Moment Reaction/Top Rotation)");
    Write_Blank_Line();
    Write_Text_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    // The metric heading differs in its column titles as well as its units, so each branch writes
    // both lines.
    if (us) {
        Write_Text_Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
        Write_Text_Line("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
    } else {
        Write_Text_Line("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
        Write_Text_Line("     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    }
    Write_Text_Line(Table_Rule);
    // Row j shows case n + j but takes its stiffnesses from point j: with n = 5, the second row is
    // case 7 and terms[1].
    for (int32_t j = 1; j <= rows && j <= n; ++j) Write_Row(n + j, terms[j - 1].K23, terms[j - 1].K33);
}

}  // namespace

// The chain stops at the first quotient that fails, so the terms after it are not assigned; t is
// complete only when the result is true. Deflection divides the two terms of case j, rotation the
// two terms of case n + j.
bool Form_Stiffness_Terms(int32_t j, int32_t n, Stiffness_Terms& t) {
    const auto& s = Load_Case_Summary;
    return Quotient(s.HeadVCase(j), s.HeadYCase(j), t.K22) && Quotient(s.HeadMCase(j), s.HeadYCase(j), t.K32) &&
           Quotient(s.HeadVCase(n + j), s.HeadSlopeCase(n + j), t.K23) &&
           Quotient(s.HeadMCase(n + j), s.HeadSlopeCase(n + j), t.K33);
}

void Write_Stiffness_Matrix_Chapter() {
    const auto& c = Pile_Head_Stiffness_Control;
    const int32_t n = c.NumKPoints;
    // Both families must lie within the per-case records.
    if (n < 1 || 2 * n > MaxCaseSlots) return;
    // Half the case slots is enough, because the test above limits n to that number.
    Stiffness_Terms terms[MaxCaseSlots / 2];
    for (int32_t j = 1; j <= n; ++j) {
        if (!Form_Stiffness_Terms(j, n, terms[j - 1])) {
            const auto& s = Load_Case_Summary;
            // A zero deflection names case j; otherwise case n + j is named with its rotation. For
            // n = 5 and j = 2 that is case 2 or case 7.
            const bool rows_ok = s.HeadYCase(j) != 0.0;
            Raise_Zero_Displacement_Error(rows_ok ? n + j : j, rows_ok);
            return;
        }
    }
    // From here every term is finite, so the tables and plot records can be written in full.
    const bool us = US_Units();
    Write_Title_Lines();
    Write_Method_Lines(c.i_KMethod);
    Write_Plot_Records(n, terms);
    Write_Zero_Rotation_Table(n, terms, us, n);
    Write_Zero_Deflection_Table(n, terms, us, n);
    Write_Blank_Line();
}

void Write_Stopped_Stiffness_Matrix_Chapter(int32_t stopped, const std::string& reason) {
    const auto& c = Pile_Head_Stiffness_Control;
    const auto& s = Load_Case_Summary;
    const int32_t n = c.NumKPoints;
    // A stop at case 1 leaves nothing to show, so the lowest useful value is 2; the highest is the
    // last case, 2n.
    if (n < 1 || 2 * n > MaxCaseSlots || stopped < 2 || stopped > 2 * n) return;
    // The cases before the stop are split between the families. With n = 5, a stop at case 4 gives
    // first = 3 and second = 0; a stop at case 8 gives first = 5 and second = 2.
    const int32_t first = std::min(stopped - 1, n), second = std::max(stopped - 1 - n, 0);
    Stiffness_Terms terms[MaxCaseSlots / 2];
    // A term of a case not computed, or with a zero divisor, is not a number:
    // never a stiffness the report would show as one.
    auto term = [](double reaction, double displacement) {
        double k = 0.0;
        return Quotient(reaction, displacement, k) ? k : std::nan("");
    };
    // All n points are filled, including those beyond the computed rows, so no term is left unset.
    // Unlike the complete chapter, a zero divisor here spoils only its own terms and raises no
    // error.
    for (int32_t j = 1; j <= n; ++j) {
        Stiffness_Terms& t = terms[j - 1];
        t.K22 = j <= first ? term(s.HeadVCase(j), s.HeadYCase(j)) : std::nan("");
        t.K32 = j <= first ? term(s.HeadMCase(j), s.HeadYCase(j)) : std::nan("");
        t.K23 = j <= second ? term(s.HeadVCase(n + j), s.HeadSlopeCase(n + j)) : std::nan("");
        t.K33 = j <= second ? term(s.HeadMCase(n + j), s.HeadSlopeCase(n + j)) : std::nan("");
    }
    const bool us = US_Units();
    Write_Title_Lines();
    Write_Method_Lines(c.i_KMethod);
    // A point of the plot records needs both of its cases.
    Write_Plot_Records_Of(n, second, terms);
    Write_Zero_Rotation_Table(n, terms, us, first);
    // A stop at case n + 1 or earlier leaves the second family empty, and its table is omitted
    // with its headings. The first table has at least one row, since stopped is 2 or more.
    if (second > 0) Write_Zero_Deflection_Table(n, terms, us, second);
    // The series is counted in cases, not points: with n = 5, a stop at case 8 reads "case 8 of
    // 10" and "cases 8 to 10 were not computed."
    Write_Series_Stop_Note("The pile-head stiffness computations", "case", stopped, 2 * n, reason);
}

}  // namespace torvi
