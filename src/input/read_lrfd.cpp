#include "input/read_lrfd.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "input/input_reader.hpp"

namespace torvi {

namespace {

constexpr const char* Loads_Section = "LRFD LOADS";
constexpr const char* Factors_Section = "LRFD FACTORS AND CASES";
// A resistance factor of 0 or less stands for this one.
constexpr double Default_Resistance_Factor = 0.75;

std::string Num(int32_t v) { return Format_I(v, 0); }

// The LRFD input errors have their own block: report only, five asterisks,
// two empty lines after the details.
void Raise_LRFD_Input_Error(int n, std::vector<std::string> details) {
    details.emplace_back();
    details.emplace_back();
    Raise_Error({.kind = Error_Kind::Input,
                 .n = n,
                 .details = std::move(details),
                 .units = Error_Units::Report,
                 .heading = "***** Input Data Error No. " + std::to_string(n) + " *****"});
}

bool Read_Load_Points(int32_t i, int32_t m) {
    auto& d = LRFD_Data;
    const bool feet = US_Units();
    for (int32_t k = 1; k <= m; ++k) {
        int32_t p = 0;
        List_Read r(Loads_Section);
        r.Int(p).Real(d.LRFD_XDistLoad(k, i)).Real(d.LRFD_DistLoad(k, i));
        if (!r.Ok()) return false;
        if (feet) d.LRFD_XDistLoad(k, i) *= In_Per_Ft;
        if (p != k) {
            Raise_LRFD_Input_Error(96, {"Input appears to be out-of-order for LRFD distributed load " + Num(i), "",
                                        "Input distributed load point is " + Num(p),
                                        " and the expected point number is " + Num(k)});
            return false;
        }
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
    if (n < 1 || n > MaxLRFDLoads) {
        Raise_LRFD_Input_Error(98, {"Number of LRFD loads specified is " + Num(n),
                                    "This is outside of the valid range to 1 to 100"});
        return;
    }
    for (int32_t i = 1; i <= n; ++i) {
        int32_t g = 0;
        List_Read r(Loads_Section);
        r.Int(g).Int(d.i_LRFD_Load_Type(i)).Real(d.LRFD_Load_Shear(i)).Real(d.LRFD_Load_Moment(i));
        r.Real(d.LRFD_Load_Axial(i)).Int(d.LRFD_NumDistLoadPoints(i));
        if (!r.Ok()) return;
        if (g != i) {
            Raise_LRFD_Input_Error(97, {"Input appears to be out-of-order for LRFD loading", "",
                                        "Input load number is " + Num(g) + " and the expected load number is " +
                                            Num(i)});
            return;
        }
        const int32_t m = d.LRFD_NumDistLoadPoints(i);
        if (m == 0) continue;
        if (m < MinLRFDDistLoadPoints || m > MaxLRFDDistLoadPoints) {
            Raise_LRFD_Input_Error(95, {"Number of distributed load points for LRFD load number " + Num(i) +
                                            " is outside of the valid range of 0 or 2 to 100.",
                                        "", "The input number of distributed load points is " + Num(m)});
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
                                    "Number of LRFD load combinations input is " + Num(n)});
        return;
    }
    for (int32_t j = 1; j <= n; ++j) {
        int32_t number = 0;  // read and not used
        List_Read r(Factors_Section);
        r.Int(number);
        for (int t = 1; t <= NumLRFDLoadTypes; ++t) r.Real(d.LRFD_Load_Factor(t, j));
        r.Real(d.LRFD_Moment_Resistance_Factor(j)).Real(d.LRFD_Shear_Resistance_Factor(j));
        if (!r.Ok()) return;
        if (!Read_Line_A256(d.LRFD_Combination_Name(j), Factors_Section)) return;
        if (d.LRFD_Moment_Resistance_Factor(j) <= 0.0) d.LRFD_Moment_Resistance_Factor(j) = Default_Resistance_Factor;
        if (d.LRFD_Shear_Resistance_Factor(j) <= 0.0) d.LRFD_Shear_Resistance_Factor(j) = Default_Resistance_Factor;
        double sum = 0.0;
        for (int t = 1; t <= NumLRFDLoadTypes; ++t) sum += d.LRFD_Load_Factor(t, j);
        // Every combination is read and tested: each failing one is named.
        if (sum <= 0.0)
            Raise_LRFD_Input_Error(72, {"All input load factors for LRFD analysis are zero.", "",
                                        "The number of the LRFD load combination in error is " + Num(j)});
    }
}

}  // namespace torvi
