/*
 * Fills LRFD_Data from two sections of the input: load groups, which may carry a distributed load
 * profile, and load combinations with their factors. Both public readers first take a count line
 * and check it, so that the loops stay within the arrays, then read that many numbered rows and
 * check each one. They return nothing: a failed read or check shows only in the error it raised,
 * and values stored up to then stay in the record. The line numbers of accepted rows go to
 * Line_Marks, so that later messages can point back to the file.
 */
#include "input/read_lrfd.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"
#include "input/lrfd_combinations.hpp"
#include "input/value_ranges.hpp"

namespace torvi {

namespace {

// These names go both to the line readers and into the owner texts of the checks, so that every
// message names a section alike.
constexpr const char* Loads_Section = "LRFD LOADS";
constexpr const char* Factors_Section = "LRFD FACTORS AND CASES";
// A resistance factor of 0 or less stands for this one.
constexpr double Default_Resistance_Factor = 0.75;

std::string Num(int32_t v) { return Format_I(v, 0); }

// A factor of 100 or more no longer fits the factored-load line.
constexpr double Largest_Load_Factor = 99.99;

// The LRFD input errors have their own block: report only, five asterisks,
// two empty lines after the details.
void Raise_LRFD_Input_Error(int n, std::vector<std::string> details) {
    // The list was taken by value, so these lines join this call's own copy and the caller's list
    // keeps its length.
    details.emplace_back();
    details.emplace_back();
    Raise_Error({.kind = Error_Kind::Input,
                 .n = n,
                 .details = std::move(details),
                 .units = Error_Units::Report,
                 .heading = "***** Input Data Error No. " + std::to_string(n) + " *****"});
}

// Reads the m profile points of group i; the caller has already checked both numbers. False means
// that an error has been met and the read must stop, with the earlier points and possibly the
// failing one already stored.
bool Read_Load_Points(int32_t i, int32_t m) {
    auto& d = LRFD_Data;
    const bool feet = US_Units();
    Counted_Rows rows(Loads_Section, "points of the distributed load of LRFD load group " + Num(i), m);
    for (int32_t k = 1; k <= m; ++k) {
        rows.Row(k);
        int32_t p = 0;
        List_Read r(Loads_Section);
        r.Int(p).Real(d.LRFD_XDistLoad(k, i)).Real(d.LRFD_DistLoad(k, i));
        if (!r.Ok()) return false;
        const std::string owner = "point " + Num(k) + " of the distributed load of LRFD load group " + Num(i) +
                                  " in the section " + Loads_Section;
        // Both values are tested before any use. The test asks for "less than", so a value that is
        // not a number compares false and is refused as well.
        for (const auto& [field, v] : {std::pair<const char*, double>{"depth", d.LRFD_XDistLoad(k, i)},
                                       std::pair<const char*, double>{"distributed load", d.LRFD_DistLoad(k, i)}})
            if (!Check_Value(std::abs(v) < Largest_LRFD_Force, field, owner, Shown_Number(v), Last_Input_Line_Number(),
                             "Its magnitude must be less than 1E10, so that it can be reported."))
                return false;
        // Kept before the conversion below, so that the range check and the messages use the depth
        // the user wrote.
        const double x = d.LRFD_XDistLoad(k, i);  // as read
        // Only the depth is converted: 10 ft is held as 120 in, while the distributed load stays
        // as read.
        if (feet) d.LRFD_XDistLoad(k, i) *= In_Per_Ft;
        // Points are known by their place, so a third row numbered 4 raises error 96 with 4 found
        // and 3 expected.
        if (p != k) {
            Raise_LRFD_Input_Error(96, {"Input appears to be out-of-order for LRFD distributed load " + Num(i), "",
                                        "Input distributed load point is " + Num(p) + Line_Note(Last_Input_Line_Number()),
                                        " and the expected point number is " + Num(k)});
            return false;
        }
        // The profile lies along the pile, from the head down: above the head
        // there is no pile to load. Its depths go down; two points at one
        // depth make a step, a third would leave the load there undefined.
        // Whether it ends above the tip is checked once the pile is known.
        // The order is judged on the depths as held, in inches for feet read:
        // two depths a hair apart in feet may meet in inches.
        const int line = Last_Input_Line_Number();
        // The order check reads this group's held depths through the lambda, so this point must
        // have been converted before the call. Its last argument is the factor between the depth
        // as read and as held, 1 when nothing was converted.
        if (!Check_Depth_Below_Head(x, owner, line) || !Check_Range(x, ranges::Depth, "depth", owner, line) ||
            !Check_Depth_Order(k, [&](int j) { return d.LRFD_XDistLoad(j, i); }, "point", owner, Shown_Number(x), line,
                               feet ? In_Per_Ft : 1.0))
            return false;
        // Each accepted point overwrites the mark, which thus ends on the line of the group's last
        // point.
        Line_Marks().lrfd_last_point[static_cast<std::size_t>(i)] = line;
    }
    return true;
}

}  // namespace

void Read_LRFD_Loads() {
    Write_Line(Unit::Messages, "Reading LRFD unfactored load data");
    auto& d = LRFD_Data;
    List_Read count(Loads_Section);
    count.Int(d.Num_LRFD_Loads);
    if (!count.Ok()) return;
    const int32_t n = d.Num_LRFD_Loads;
    // The count is already in the record, but no row is read under a bad one.
    if (n < 1 || n > MaxLRFDLoads) {
        Raise_LRFD_Input_Error(98, {"Number of LRFD loads specified is " + Num(n) + Line_Note(Last_Input_Line_Number()),
                                    "This is outside of the valid range to 1 to 100"});
        return;
    }
    Counted_Rows rows(Loads_Section, "LRFD loads", n);
    for (int32_t i = 1; i <= n; ++i) {
        rows.Row(i);
        int32_t g = 0;
        List_Read r(Loads_Section);
        // The order of these calls is the order of the values in the row; the last one tells how
        // many profile points follow it.
        r.Int(g).Int(d.i_LRFD_Load_Type(i)).Real(d.LRFD_Load_Shear(i)).Real(d.LRFD_Load_Moment(i));
        r.Real(d.LRFD_Load_Axial(i)).Int(d.LRFD_NumDistLoadPoints(i));
        if (!r.Ok()) return;
        const int line = Last_Input_Line_Number();
        Line_Marks().lrfd_group[static_cast<std::size_t>(i)] = line;
        // A wrong point count often shows here. If group 1 announces 3 points and 4 follow, the
        // fourth is read as the start of group 2, and its number 4 is not the expected 2.
        if (g != i) {
            std::vector<std::string> details{"Input appears to be out-of-order for LRFD loading", "",
                                             "Input load number is " + Num(g) + " and the expected load number is " +
                                                 Num(i) + Line_Note(line)};
            // The points of the group before may hold one too many.
            if (const auto passed = Counted_Rows::Count_Passed(r.First_Line()); !passed.problem.empty()) {
                details.emplace_back("");
                details.insert(details.end(), passed.problem.begin(), passed.problem.end());
                details.push_back("Solution: " + passed.solution);
            }
            Raise_LRFD_Input_Error(97, details);
            return;
        }
        // A group of no type would be left out of every combination.
        const std::string owner = "LRFD load group " + Num(i) + " in the section " + Loads_Section;
        // The type must be one for which each combination holds a load factor, since those are
        // stored by the same numbers.
        const int32_t type = d.i_LRFD_Load_Type(i);
        if (!Check_Value(type >= 1 && type <= NumLRFDLoadTypes, "load type", owner, Num(type), line,
                         "It must be one of the load types 1 to 13 (1 dead load ... 13 special load)."))
            return;
        // Names and values run in parallel, so a new quantity needs an entry in both and a larger
        // loop bound.
        const char* const fields[3] = {"horizontal force", "moment", "axial force"};
        const double values[3] = {d.LRFD_Load_Shear(i), d.LRFD_Load_Moment(i), d.LRFD_Load_Axial(i)};
        for (int f = 0; f < 3; ++f)
            if (!Check_Value(std::abs(values[f]) < Largest_LRFD_Force, fields[f], owner, Shown_Number(values[f]), line,
                             "Its magnitude must be less than 1E10, so that it and its sums can be reported."))
                return;
        // With 0 points the next line is already the next group. A single point spans no length,
        // so 1 is refused like 101 or a negative count.
        const int32_t m = d.LRFD_NumDistLoadPoints(i);
        if (m == 0) continue;
        if (m < MinLRFDDistLoadPoints || m > MaxLRFDDistLoadPoints) {
            Raise_LRFD_Input_Error(95, {"Number of distributed load points for LRFD load number " + Num(i) +
                                            " is outside of the valid range of 0 or 2 to 100.",
                                        "", "The input number of distributed load points is " + Num(m) + Line_Note(line)});
            return;
        }
        if (!Read_Load_Points(i, m)) return;
    }
}

void Read_LRFD_Factors_And_Cases() {
    Write_Line(Unit::Messages, "Reading LRFD load and resistance factor data ");
    auto& d = LRFD_Data;
    List_Read count(Factors_Section);
    count.Int(d.Num_LRFD_Combinations);
    if (!count.Ok()) return;
    const int32_t n = d.Num_LRFD_Combinations;
    if (n < 1 || n > MaxLRFDCombinations) {
        Raise_LRFD_Input_Error(94, {"Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                                    "Number of LRFD load combinations input is " + Num(n) +
                                        Line_Note(Last_Input_Line_Number())});
        return;
    }
    Counted_Rows rows(Factors_Section, "LRFD load combinations", n);
    for (int32_t j = 1; j <= n; ++j) {
        rows.Row(j);
        // Unlike the load groups, combinations may carry any number: they are stored and reported
        // by their place j.
        int32_t number = 0;  // read and not used
        List_Read r(Factors_Section);
        r.Int(number);
        // With the 13 load types a row holds 16 values: its number, the load factors in type
        // order, then the factors for moment and shear.
        for (int t = 1; t <= NumLRFDLoadTypes; ++t) r.Real(d.LRFD_Load_Factor(t, j));
        r.Real(d.LRFD_Moment_Resistance_Factor(j)).Real(d.LRFD_Shear_Resistance_Factor(j));
        if (!r.Ok()) return;
        // Taken before the name is read, since that moves the last line number on and the messages
        // below concern the factors.
        const int line = Last_Input_Line_Number();
        Line_Marks().lrfd_combination[static_cast<std::size_t>(j)] = line;
        // The name stands on the line after the factors. It is read before the checks because
        // error 72 lets the loop go on, and the next row must then start at the right line.
        if (!Read_Line_A256(d.LRFD_Combination_Name(j), Factors_Section)) return;
        const std::string owner = "LRFD load combination " + Num(j) + " in the section " + Factors_Section;
        for (int t = 1; t <= NumLRFDLoadTypes; ++t) {
            const double f = d.LRFD_Load_Factor(t, j);
            if (!Check_Value(std::abs(f) <= Largest_Load_Factor, "load factor " + Num(t), owner, Shown_Number(f), line,
                             "It must lie between -99.99 and 99.99."))
                return;
        }
        // A factor above 1 would raise the capacity above the nominal one.
        if (!Check_Value(d.LRFD_Moment_Resistance_Factor(j) <= 1.0, "resistance factor for flexure", owner,
                         Shown_Number(d.LRFD_Moment_Resistance_Factor(j)), line,
                         "It must not exceed 1 (0 or less stands for 0.75).") ||
            !Check_Value(d.LRFD_Shear_Resistance_Factor(j) <= 1.0, "resistance factor for shear", owner,
                         Shown_Number(d.LRFD_Shear_Resistance_Factor(j)), line,
                         "It must not exceed 1 (0 or less stands for 0.75)."))
            return;
        // Comes after the upper check, so both factors end above 0 and at most 1: 0 or -1 becomes
        // 0.75, and 0.9 stays.
        if (d.LRFD_Moment_Resistance_Factor(j) <= 0.0) d.LRFD_Moment_Resistance_Factor(j) = Default_Resistance_Factor;
        if (d.LRFD_Shear_Resistance_Factor(j) <= 0.0) d.LRFD_Shear_Resistance_Factor(j) = Default_Resistance_Factor;
        // Single factors may be negative, but their sum must be positive. The flag only chooses
        // the wording: 1.25 and -1.25 with the rest 0 sum to zero without all being zero.
        double sum = 0.0;
        bool all_zero = true;
        for (int t = 1; t <= NumLRFDLoadTypes; ++t) {
            sum += d.LRFD_Load_Factor(t, j);
            all_zero = all_zero && d.LRFD_Load_Factor(t, j) == 0.0;
        }
        // Every combination is read and tested: each failing one is named.
        if (sum <= 0.0)
            Raise_LRFD_Input_Error(72, {sum < 0.0  ? "The input load factors for LRFD analysis sum to a negative value."
                                        : all_zero ? "All input load factors for LRFD analysis are zero."
                                                   : "The input load factors for LRFD analysis sum to zero.",
                                        "", "The number of the LRFD load combination in error is " + Num(j) + Line_Note(line)});
    }
}

}  // namespace torvi
