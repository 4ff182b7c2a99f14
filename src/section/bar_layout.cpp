/*
 * Turns cover, diameters and counts into bar centre coordinates, and measures how close the
 * resulting bars lie. The circle path checks its input, derives the radius of bar centres, clears
 * the arrays and hands over to Place_Bars_On_Circle; the square path splits the strands over the
 * four sides. Both write through Place, which drops numbers outside the arrays. Bars of one bundle
 * get consecutive numbers, and First_Overlapping_Bars depends on that to tell bundles apart.
 * Largest_Cover_Apart repeats a caller's layout under trial covers until it has narrowed down the
 * largest that fits.
 */
#include "section/bar_layout.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/model/constants.hpp"
#include "engine/model/section_records.hpp"
#include "engine/output/registers.hpp"

namespace torvi {

namespace {

// A bar diameter beyond this is taken for a misplaced value and ignored.
constexpr double Largest_Bar_Diameter = 100.0;
// Clear spacings at or below this belong to bars that touch.
constexpr double Touching_Spacing = 0.0001;

// The line below the problem that says where the values came from; empty
// without a source.
void Raise_Layout_Error(int n, const std::string& problem, const std::string& where, const char* solution) {
    // The source line goes between problem and solution and is left out when empty, so callers
    // without a source pass an empty string.
    std::vector<std::string> details{problem};
    if (!where.empty()) details.push_back("          " + where);
    details.push_back(solution);
    details.push_back("");
    Raise_Error({.kind = Error_Kind::Runtime,
                 .n = n,
                 .details = details,
                 .blank_lines_before = 0,
                 .units = Error_Units::Report,
                 .heading = "**** RUNTIME ERROR NO. " + std::to_string(n) + " ****"});
}


const char* Bar_Word(const Layout_Source& s) { return s.strands ? "strand" : "bar"; }

// The lengths are copies, so scaling them to the units of the input file leaves the layout's own
// values alone.
std::string Where_Diameters(const Layout_Source* s, double d, double D) {
    if (!s) return {};
    d *= s->to_input;
    D *= s->to_input;
    return "The " + std::string(Bar_Word(*s)) + " diameter of " + s->owner + " is " + Shown_Number(d) +
           Line_Note(s->bar_line) + ", the pile diameter " + Shown_Number(D) + Line_Note(s->diameter_line) + ".";
}

std::string Where_Cover(const Layout_Source* s, double c) {
    if (!s) return {};
    c *= s->to_input;
    return "The cover of " + s->owner + " is " + Shown_Number(c) + Line_Note(s->cover_line) + ".";
}

std::string Where_Circle(const Layout_Source* s, double D, double c, double d) {
    if (!s) return {};
    D *= s->to_input;
    c *= s->to_input;
    d *= s->to_input;
    return "The cover of " + s->owner + " is " + Shown_Number(c) + Line_Note(s->cover_line) + ", the " + Bar_Word(*s) +
           " diameter " + Shown_Number(d) + Line_Note(s->bar_line) + " and the pile diameter " + Shown_Number(D) +
           Line_Note(s->diameter_line) + ".";
}

// Numbers outside 1 to MaxBars are dropped silently; the loops that call this need no bounds check
// of their own.
void Place(Bar_Coords& X, Bar_Coords& Y, int i, double x, double y) {
    if (i < 1 || i > MaxBars) return;
    X(i) = x;
    Y(i) = y;
}

// rows: strands of the bottom and of the top row, corners included;
// columns: strands of the right and of the left column between the corners.
void Place_On_Square(Bar_Coords& X, Bar_Coords& Y, double a, int32_t N, int32_t rows, int32_t columns) {
    // i runs on through all four sides, giving 2 rows + 2 columns strands. The corners belong to
    // the rows alone, so none is placed twice.
    int i = 0;
    const double row_step = rows > 1 ? 2.0 * a / (rows - 1) : 0.0;
    // The strands between two corners split the side into columns + 1 gaps, so the divisor stays
    // at least 1 even with no strand between them.
    const double column_step = 2.0 * a / (columns + 1);
    for (int k = 0; k < rows; ++k) Place(X, Y, ++i, -a + k * row_step, -a);
    for (int k = 1; k <= columns; ++k) Place(X, Y, ++i, a, -a + k * column_step);
    // The top row runs from right to left, which keeps the numbering counter-clockwise after the
    // right column.
    for (int k = 0; k < rows; ++k) Place(X, Y, ++i, a - k * row_step, a);
    for (int k = 1; k <= columns; ++k) Place(X, Y, ++i, -a, a - k * column_step);
    // For odd N the sides take the first N - 1 numbers, leaving N free for the centre.
    if (N % 4 == 1 || N % 4 == 3) Place(X, Y, N, 0.0, 0.0);
}

void Compute_Strand_Positions_Square(Bar_Coords& X, Bar_Coords& Y, double s, double c, double d, int32_t N,
                                     bool extra_to_rows, Logical& done) {
    const double a = Strand_Square_Half_Side(s, c, d);
    // Set before the range check: a count outside 1 to MaxBars also ends with done true, but with
    // no position written.
    done = True_Value;
    if (N < 1 || N > MaxBars) return;
    const int32_t q = N / 4, r = N % 4;
    if (q == 0) {
        // Too few strands for the corners: the pair of extra strands sits at
        // the middle of the faces that the layout gives them to.
        if (r >= 2) {
            if (extra_to_rows) {
                Place(X, Y, 1, 0.0, -a);
                Place(X, Y, 2, 0.0, a);
            } else {
                Place(X, Y, 1, a, 0.0);
                Place(X, Y, 2, -a, 0.0);
            }
        }
        // With N = 3 the pair above took numbers 1 and 2, and the third strand goes to the centre;
        // N = 1 has only this one.
        if (r % 2 == 1) Place(X, Y, N, 0.0, 0.0);
        return;
    }
    // N = 10 gives q = 2 and r = 2. With the extra pair in the rows, rows = 4 and columns = 1;
    // otherwise rows = 3 and columns = 2. Both add up to 10.
    const bool pair = r >= 2;
    const int32_t rows = q + 1 + (pair && extra_to_rows ? 1 : 0);
    const int32_t columns = q - 1 + (pair && !extra_to_rows ? 1 : 0);
    Place_On_Square(X, Y, a, N, rows, columns);
}

}  // namespace

void Raise_Strand_Count_Error(int32_t n, const Layout_Source& source) {
    Raise_Layout_Error(42, "Problem:  Number of strands is less than one.",
                       source.owner + " has " + std::to_string(n) + " strands" + Line_Note(source.count_line) + ".",
                       "Solution: Correct the number of strands.");
}

// Stops at the first fault, so one call raises at most one error. The strand test comes first to
// give a strand layout its own wording; too many strands still get the bundle message.
bool Check_Bundles(int32_t nb, int32_t m, const Layout_Source& source) {
    if (source.strands && nb < 1) {
        Raise_Strand_Count_Error(nb, source);
        return false;
    }
    if (nb < 1 || nb > MaxBars) {
        Raise_Layout_Error(42, "Problem:  Number of bar bundles is less than zero or greater than 300.",
                           source.owner + " has " + std::to_string(nb) + " bundles" + Line_Note(source.count_line) +
                               ".",
                           "Solution: Correct pile geometry data.");
        return false;
    }
    if (m < 1 || m > 3) {
        Raise_Layout_Error(43, "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                           source.owner + " has " + std::to_string(m) + " bars per bundle" + Line_Note(source.bundle_line) +
                               ".",
                           "Solution: Correct pile geometry data.");
        return false;
    }
    return true;
}

void Compute_Bar_Positions_Circle(Bar_Coords& X, Bar_Coords& Y, double D, double c, double& d, int32_t nb,
                                  int32_t m, Logical& done, const Layout_Source* source) {
    if (d > D) {
        Raise_Layout_Error(39, "Problem:  Input rebar diameter is greater than pile diameter.",
                           Where_Diameters(source, d, D), "Solution: Correct the pile geometry data.");
        // This return and the next come before the arrays are cleared, so X and Y keep what the
        // caller had in them.
        done = False_Value;
        return;
    }
    if (D <= 0.0) {
        Raise_Layout_Error(40, "Problem:  Input pile diameter is less than zero.",
                           source ? "The pile diameter of " + source->owner + " is " + Shown_Number(D * source->to_input) +
                                        Line_Note(source->diameter_line) + "."
                                  : std::string(),
                           "Solution: Correct the pile geometry data.");
        done = False_Value;
        return;
    }
    if (c <= 0.0)
        Raise_Layout_Error(41, "Problem:  Clear cover over rebar is less than zero.", Where_Cover(source, c),
                           "Solution: Correct pile geometry data.");
    const bool bundles_ok = nb >= 1 && nb <= MaxBars;
    // With a source only the first count fault is raised; without one, errors 42 and 43 can both
    // appear.
    if (source && (!bundles_ok || m < 1 || m > 3)) {
        Check_Bundles(nb, m, *source);
    } else {
        if (!bundles_ok)
            Raise_Layout_Error(42, "Problem:  Number of bar bundles is less than zero or greater than 300.", "",
                               "Solution: Correct pile geometry data.");
        if (m < 1 || m > 3)
            Raise_Layout_Error(43, "Problem:  Number of bars per bundle is less than zero or greater than 3.", "",
                               "Solution: Correct pile geometry data.");
    }
    // Must come before the radius, which uses the changed d. With D = 200 and d = 150 the check
    // against D passes, d becomes 0 here and R is 100 - c.
    if (std::abs(d) > Largest_Bar_Diameter) d = 0.0;

    // D = 36, d = 1 and c = 3 give R = 14.5.
    const double R = (D - d) / 2.0 - c;
    if (R <= 0.0)
        Raise_Layout_Error(44, "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                           Where_Circle(source, D, c, d), "Solution: Correct pile geometry data.");
    // Clearing leaves zeros in the entries past the last bar, whatever an earlier layout put
    // there.
    X.Fill(0.0);
    Y.Fill(0.0);
    done = True_Value;
    // A bundle count out of range places nothing, nor does a layout that
    // would hold more bars than the arrays.
    if (!bundles_ok || static_cast<long long>(nb) * m > MaxBars) return;
    Place_Bars_On_Circle(X, Y, R, d, nb, m);
}

void Place_Bars_On_Circle(Bar_Coords& X, Bar_Coords& Y, double R, double d, int32_t nb, int32_t m) {
    // The product is formed in 64 bits, so large counts cannot overflow before the comparison.
    if (nb < 1 || nb > MaxBars || static_cast<long long>(nb) * m > MaxBars) return;
    // Angle whose arc on the circle is d, used to set two bars of a bundle side by side. Their
    // straight distance is slightly less than d: R = 10 and d = 1 give 0.9996. A radius of zero or
    // less gives 0 to avoid the division.
    const double beta = R > 0.0 ? d / R : 0.0;
    static const double Half_Root_3 = std::sqrt(3.0) / 2.0;
    // The third bar nests inside the other two: the centres form a nearly equilateral triangle of
    // side d, whose height is d times half the root of 3.
    const double R3 = R - Half_Root_3 * d;
    const double delta = 2.0 * Pi / nb;
    auto at = [&](int i, double r, double t) { Place(X, Y, i, r * std::cos(t), r * std::sin(t)); };
    for (int i = 1; i <= nb; ++i) {
        const double t = (i - 1) * delta;
        switch (m) {
            case 1:
                // A lone bar has no circle to share and goes to the centre of the section.
                if (nb == 1)
                    Place(X, Y, 1, 0.0, 0.0);
                else
                    at(i, R, t);
                break;
            case 2:
                if (nb == 1) {
                    Place(X, Y, 1, -d / 2.0, 0.0);
                    Place(X, Y, 2, d / 2.0, 0.0);
                } else {
                    // Bundle i takes numbers 2i - 1 and 2i, half of beta to either side of its
                    // angle.
                    at(2 * i - 1, R, t - beta / 2.0);
                    at(2 * i, R, t + beta / 2.0);
                }
                break;
            case 3:
                at(3 * i - 2, R, t - beta / 2.0);
                at(3 * i - 1, R, t + beta / 2.0);
                at(3 * i, R3, t);
                break;
            default: break;
        }
    }
}

Bar_Pair First_Overlapping_Bars(const Bar_Coords& X, const Bar_Coords& Y, const Bar_Coords& diameter, int n,
                                int bundle) {
    n = std::min(n, MaxBars);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            // Integer division gives the bundle: with three bars each, numbers 4 to 6 all give 1.
            // Without this skip, the slightly short distance within a bundle would count as an
            // overlap.
            if (bundle > 1 && (i - 1) / bundle == (j - 1) / bundle) continue;
            const double apart = std::hypot(X(i) - X(j), Y(i) - Y(j));
            const double need = (diameter(i) + diameter(j)) / 2.0;
            // The relative margin keeps bars that just touch from being reported because of
            // rounding.
            if (apart < need * (1.0 - 1.0e-9)) return {i, j};
        }
    return {};
}

double Largest_Cover_Apart(const std::function<void(Bar_Coords&, Bar_Coords&, double)>& place,
                           const Bar_Coords& diameter, int n, int bundle, double cover) {
    Bar_Coords X{}, Y{};
    // Clears before each trial, as a layout may leave entries it does not place untouched.
    auto apart = [&](double c) {
        X.Fill(0.0);
        Y.Fill(0.0);
        place(X, Y, c);
        return !First_Overlapping_Bars(X, Y, diameter, n, bundle);
    };
    // The search needs a lower end that fits, so cover 0 is tried first. The negated comparison
    // also turns away a cover that is not a number.
    if (!(cover > 0.0) || !apart(0.0)) return -1.0;
    // A smaller cover widens the layout: the bars part somewhere between.
    double fits = 0.0, overlaps = cover;
    // The upper end is never tested itself; if it fits too, the result closes in on it from below.
    // Halving reaches the tolerance in about 40 steps, and 100 is only a cap.
    for (int step = 0; step < 100 && overlaps - fits > 1.0e-12 * cover; ++step) {
        const double c = (fits + overlaps) / 2.0;
        (apart(c) ? fits : overlaps) = c;
    }
    // Returns the end that passed the test, not the midpoint, so the bars do stand apart under it.
    return fits;
}

double Strand_Square_Half_Side(double s, double c, double d) { return (s - d) / 2.0 - c; }

// This and the next function differ only when N mod 4 is 2 or 3; for N = 8 they place the same
// strands.
void Compute_Strand_Positions_Square1(Bar_Coords& X, Bar_Coords& Y, double s, double c, double d, int32_t N,
                                      Logical& done) {
    Compute_Strand_Positions_Square(X, Y, s, c, d, N, true, done);
}

void Compute_Strand_Positions_Square2(Bar_Coords& X, Bar_Coords& Y, double s, double c, double d, int32_t N,
                                      Logical& done) {
    Compute_Strand_Positions_Square(X, Y, s, c, d, N, false, done);
}

void fn_Min_Bar_Spacing(double& spacing, int32_t& bar_i, int32_t& bar_j) {
    const auto& o = Section_Outline_Data;
    const int32_t n = o.NumBars < MaxSectionBars ? o.NumBars : MaxSectionBars;
    // No pair exists: the spacing is 0 and both numbers equal the bar count, 1 for a lone bar.
    if (n < 2) {
        spacing = 0.0;
        bar_i = o.NumBars;
        bar_j = o.NumBars;
        return;
    }
    auto clear = [&](int i, int j) {
        return std::hypot(o.SectionBarX(i) - o.SectionBarX(j), o.SectionBarY(i) - o.SectionBarY(j)) -
               (o.SectionBarDiameter(i) + o.SectionBarDiameter(j)) / 2.0;
    };
    // The pair (1, 2) stands only when every pair touches: within a bundle
    // the bars touch, and the spacing that matters is the one between bundles.
    bool found = false;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (j == i) continue;
            const double s = clear(i, j);
            // found keeps the caller's incoming spacing out of the comparison. Being strict, the
            // comparison keeps the first of equal pairs, so bar_i is the lower number.
            if (s > Touching_Spacing && (!found || s < spacing)) {
                spacing = s;
                bar_i = i;
                bar_j = j;
                found = true;
            }
        }
    if (found) return;
    spacing = clear(1, 2);
    bar_i = 1;
    bar_j = 2;
}

}  // namespace torvi
