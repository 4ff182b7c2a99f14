// Weak rock: the interim p-y criteria of Reese (1997), "Analysis of laterally
// loaded piles in weak rock" (J. Geotech. Geoenviron. Eng. 123(11)): an
// ultimate resistance from the uniaxial compressive strength qu reduced by
// the strength factor alpha_r = 1 - RQD/150, growing with the depth into rock
// to 3 b; an initial modulus Kir from the rock modulus Eir; beyond yA a
// quarter-power curve 0.5 pur (y / yrm)^0.25 up to pur, with yrm = krm b.
// Inputs: US customary runs inches, lb, psi (qu and Eir in psi); SI runs
// metres, kN, kPa; RQD in percent; krm without unit.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py_common.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

namespace {

constexpr int32_t Soil_Code_Weak_Rock = 8;
constexpr int32_t Soil_Code_Vuggy_Limestone = 9;

// Warnings on the strength (US customary 3071/3072, SI 3073/3074) and on krm.
constexpr int32_t Warning_qu_Low_US = 3071;
constexpr int32_t Warning_qu_High_US = 3072;
constexpr int32_t Warning_qu_Low_SI = 3073;
constexpr int32_t Warning_qu_High_SI = 3074;
constexpr int32_t Warning_krm_Low = 316;
constexpr int32_t Warning_krm_High = 317;

// The published exponent, 4/3 as rounded in the method.
constexpr double yA_Exponent = 1.333;

constexpr std::array<double, 13> Printed_Fractions{0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                                   0.4,  0.5,  0.6,  0.7,  0.8, 0.9};

std::string Depth_Text(double x, Unit u) {
    return Format_F(x, 0, 3, Decimal_Of(u)) + " " + PY_Label(Unit_Labels.Lbl_Length);
}

// RQD at x by the point rule of the soil profile; input error 31 below the
// deepest point (or with fewer than two points), 49 outside 0 to 100.
double fn_RQD_at_Depth_X(double x) {
    const auto& P = Soil_Property_Profile;
    const int N = std::min(P.Num_Profile_Points, MaxSoilProfilePoints);
    int k = 0;
    for (int j = 2; j <= N; ++j)
        if (x <= P.X_Profile(j)) {
            k = j;
            break;
        }
    if (k == 0) {
        for (Unit u : {Unit::Report, Unit::Messages})
            Write_Block(u, {"**** Input Data Error No. 31 ****", "",
                            "An error was detected that is related to an incompatibility",
                            "between the input data defining the embedment of the pile and",
                            "the maximum depth of the soil shear strength data.", "",
                            "Problem:  The value for a pile station depth is " + Format_ES(x, 12, 4, Decimal_Of(u)),
                            "This depth is below the deepest extent of the input data for", "RQD versus depth.", "",
                            "Solution:  Revise the input data by either extending the ",
                            "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""});
        Record_Input_Error(31);
        return 0.0;
    }
    double rqd = P.RQD_Profile(k);
    if (x == P.X_Profile(N)) {
        rqd = P.RQD_Profile(k);
    } else if (x < P.X_Profile(k)) {
        const double x0 = P.X_Profile(k - 1);
        rqd = P.RQD_Profile(k - 1) + (x - x0) * (P.RQD_Profile(k) - P.RQD_Profile(k - 1)) / (P.X_Profile(k) - x0);
    } else if (k < N && P.X_Profile(k + 1) == P.X_Profile(k)) {
        const double a = P.RQD_Profile(k);
        const double b = P.RQD_Profile(k + 1);
        if (a >= SmallValue && b >= SmallValue) rqd = (a + b) / 2.0;
        else if (b >= SmallValue) rqd = b;
        else rqd = a;
    }
    if (rqd < 0.0 || rqd > 100.0) {
        for (Unit u : {Unit::Messages, Unit::Report})
            Write_Block(u, {"**** Input Data Error No. 49 ****", "",
                            "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                            "was found to be invalid because it was either less than zero or more than ",
                            "100 percent.", "", "Solution:  Check your input data and revise in the data for RQD.", "",
                            "The interpolated value of RQD = " + Format_ES(rqd, 12, 4, Decimal_Of(u)) + " %", ""});
        Record_Input_Error(49);
        return 0.0;
    }
    return rqd;
}

// Initial rock modulus Eir at x within layer l (read into the k columns).
double fn_Eir_at_Depth_X(int32_t l, double x) {
    const auto& L = Soil_Layer_Data;
    if (L.XLayerTop(l) == L.XLayerBottom(l)) {
        Record_Runtime_Error(20);
        for (Unit u : {Unit::Report, Unit::Messages})
            Write_Block(u, {"**** Runtime Error No. 20 ****", "",
                            "Problem:  The top and bottom elevations for weak rock layer are equal.",
                            "Solution: Correct the input data for elevations defining weak rock layer.", ""});
        return 0.0;
    }
    return L.Subgrade_k_Top(l) +
           (x - L.XLayerTop(l)) * (L.Subgrade_k_Bottom(l) - L.Subgrade_k_Top(l)) / (L.XLayerBottom(l) - L.XLayerTop(l));
}

// Strain factor krm at x: a profile point's own value where x falls on one,
// else the interpolation within layer l.
double fn_krm_at_Depth_X(double x, int32_t l) {
    const auto& P = Soil_Property_Profile;
    const int N = std::min(P.Num_Profile_Points, MaxSoilProfilePoints);
    int j = 1;
    if (N >= 2) {
        j = N;
        for (int k = 2; k <= N; ++k)
            if (P.X_Profile(k - 1) < x && x <= P.X_Profile(k)) {
                j = k;
                break;
            }
    }
    if (N >= 1 && x == P.X_Profile(N)) return P.krm_Profile(N);
    if (x == P.X_Profile(j)) {
        if (j < N && x != Pile_Geometry_Data.PileLength && P.X_Profile(j + 1) == x && P.krm_Profile(j + 1) > 0.0)
            return P.krm_Profile(j + 1);
        return P.krm_Profile(j);
    }
    const int j1 = 2 * l - 1;
    const int j2 = 2 * l;
    const double h = P.X_Profile(j2) - P.X_Profile(j1);
    if (h <= 0.0) return P.krm_Profile(j1);
    return P.krm_Profile(j1) + (P.krm_Profile(j2) - P.krm_Profile(j1)) / h * (x - P.X_Profile(j1));
}

void Raise_qu_Not_Positive(int32_t l) {
    for (Unit u : {Unit::Messages, Unit::Report})
        Write_Block(u, {"**** Input Data Error No. 62 ****", "",
                        "Problem:   The input value for compressive strength is less than or equal to zero.", "",
                        "Solution:  Check the input values for layer " + Format_I(l, 0)});
    Record_Input_Error(62);
}

void Raise_qu_Zero_Below_Top() {
    for (Unit u : {Unit::Messages, Unit::Report})
        Write_Block(u, {"**** Input Data Error No. 16 ****", "",
                        "An error was detected when computing the p-y curve for weak rock.",
                        "Problem:   The input value for the compressive strength of a weak rock was ",
                        "           input as negative or zero (0).", "",
                        "Solution:  Check the depth values for soil layering and soil shear strength ",
                        "           values and correct the input data.", ""});
    Record_Input_Error(16);
}

void Raise_krm_Out_Of_Range(int32_t l, double x) {
    auto heading = [&](Unit u) {
        Write_Block(u, {"**** Input Data Error No. 63 ****", "",
                        "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                        "          or greater than 0.01 at depth = " + Depth_Text(x, u)});
    };
    heading(Unit::Messages);
    heading(Unit::Report);
    Write_Block(Unit::Report, {"Solution: Check the input values for layer " + Format_I(l, 0), "",
                               "The input data are:", "", "   Depth        k_rm   ",
                               "   " + PY_Label(Unit_Labels.Lbl_Length), "----------   ----------"});
    const auto& P = Soil_Property_Profile;
    const int N = std::min(P.Num_Profile_Points, MaxSoilProfilePoints);
    for (int j = 1; j <= N; ++j) {
        Write_Real_Value(P.X_Profile(j), 10);
        Write_Blanks(3);
        Write_Real_Value(P.krm_Profile(j), 10);
        Write_Blank_Line();
    }
    Write_Line(Unit::Report, "");
    Record_Input_Error(63);
}

void Raise_yrm_Not_Positive(int32_t l) {
    for (Unit u : {Unit::Report, Unit::Messages})
        Write_Block(u, {"**** Runtime Error No. 22 ****", "",
                        "An error was detected when computing the p-y curve for weak rock. ",
                        "Problem:  The input value for k_rm is less than or equal to zero. ",
                        "Solution: Check the input values for weak rock properties in soil layer " + Format_I(l, 0),
                        ""});
    Record_Runtime_Error(22);
}

// Depth into rock: from the top of the uppermost of the rock layers stacked
// directly above l.
double Depth_Into_Rock(int32_t l, double x) {
    const auto& L = Soil_Layer_Data;
    double xr = (x + 1e-08) - L.XLayerTop(l);
    for (int32_t k = l - 1; k >= 1; --k) {
        const int32_t code = L.i_SoilLayer_py_Type(k);
        if (code != Soil_Code_Weak_Rock && code != Soil_Code_Vuggy_Limestone) break;
        xr += L.XLayerBottom(k) - L.XLayerTop(k);
    }
    return xr;
}

struct Weak_Rock_Curve {
    double pur, Kir, yrm, yA;

    double p(double y) const {
        if (y < yA) return Kir * y;
        return std::min(0.5 * pur * std::pow(y / yrm, 0.25), pur);
    }
};

}  // namespace

void Compute_PY_Weak_Rock(int32_t l) {
    if (Pile_Solution_State.i_pyFirst > Pile_Solution_State.i_pyLast) return;
    const bool report = PY_Report_Mode();
    const bool us = PY_US_Units();
    const auto& L = Soil_Layer_Data;
    auto& cycles = Analysis_Option_Values.NumberOfCycles;
    if (cycles <= 0.0) cycles = 1.0;
    const PY_Plot_Labels labels{"Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
                                "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ", "weak rock"};
    const int32_t first = Pile_Solution_State.i_pyFirst;

    for (int32_t i = first; i <= Pile_Solution_State.i_pyLast; ++i) {
        const auto [x, zg, b, pm, ym] = PY_Station_At(i);
        if (Error_Raised()) return;

        // 1. Strength, checked only away from an interface, where it is the rock's own.
        const double qu = fn_Cu_at_Depth_X(x);
        if (Error_Raised()) return;
        if (!Is_True(PY_Work_Data.b_AtInterface)) {
            if (us && qu < 100.0) Register_Warning(-Warning_qu_Low_US);
            if (us && qu > 1000.0) Register_Warning(-Warning_qu_High_US);
            if (qu <= 0.0) {
                Raise_qu_Not_Positive(l);
                return;
            }
            if (!us && qu < 689.5) Register_Warning(-Warning_qu_Low_SI);
            if (!us && qu > 6895.0) Register_Warning(-Warning_qu_High_SI);
        }
        // 2, 3. Rock quality and modulus.
        const double RQD = fn_RQD_at_Depth_X(x);
        if (Error_Raised()) return;
        const double Eir = fn_Eir_at_Depth_X(l, x);
        if (Error_Raised()) return;
        const double alpha_r = 1.0 - RQD * 0.006666666667;
        // 4. The first index may lie on an interface with a weaker layer.
        if (i > first && qu < 1e-10) {
            Raise_qu_Zero_Below_Top();
            return;
        }
        // 5. Unit weight, for the report.
        const double gamma = fn_Gamma_Avg_to_Depth_X(x);
        if (Error_Raised()) return;
        // 6. Strain factor.
        const double krm = fn_krm_at_Depth_X(x, l);
        if (krm <= 0.0 || krm > 0.01) {
            Raise_krm_Out_Of_Range(l, x);
            return;
        }
        if (krm < 5e-05) Register_Warning(-Warning_krm_Low);
        if (krm > 0.0005) Register_Warning(-Warning_krm_High);

        // 7 to 9. Resistance and initial modulus, growing with the depth into rock to 3 b.
        const double xr = Depth_Into_Rock(l, x);
        const double Ek = L.Subgrade_k_Top(l) == L.Subgrade_k_Bottom(l) ? L.Subgrade_k_Top(l) : Eir;
        const double B3 = 3.0 * b;
        Weak_Rock_Curve c{};
        if (xr <= B3) {
            c.pur = qu * alpha_r * b * (1.0 + 1.4 * xr / b);
            c.Kir = Ek * (100.0 + 400.0 * xr / B3);
        } else {
            c.pur = 5.2 * alpha_r * qu * b;
            c.Kir = 500.0 * Ek;
        }
        // 10, 11. The end of the straight part.
        c.yrm = krm * b;
        if (c.yrm <= 0.0) {
            Raise_yrm_Not_Positive(l);
            return;
        }
        const double ratio = c.pur / (2.0 * std::pow(c.yrm, 0.25) * c.Kir);
        // Without strength or without modulus there is no straight part: the
        // curve is the quarter-power curve from the origin (zero without strength).
        c.yA = ratio > 0.0 && std::isfinite(ratio) ? std::pow(ratio, yA_Exponent) : 0.0;

        if (!report) {
            const double yr = PY_Relative_Deflection(i, ym, true);
            // The straight part carries the multipliers as the rest of the
            // curve does, so that the modulus does not jump at yA.
            Pile_Node_Data.EsNode(i) =
                yr < c.yA || yr < LimitingDeflection ? pm * c.Kir / ym : pm * c.p(yr) / (ym * yr);
            Store_PY_Load_Term(i);
            continue;
        }

        Write_PY_Heading_Opening("p-y Curve Computed Using Weak Rock Criteria", l, 12, x, zg, b);
        if (us)
            Write_PY_Field_Line("Average effective unit weight", PY_F_Field(gamma * 1728.0, 12, 3),
                                PY_Label(Unit_Labels.Lbl_Unit_Weight));
        else
            Write_PY_Field_Line("Average effective unit weight", PY_F_Field(gamma, 12, 5),
                                PY_Label(Unit_Labels.Lbl_Subgrade_Modulus));
        const std::string stress = PY_Label(Unit_Labels.Lbl_Stress);
        const std::string length = PY_Label(Unit_Labels.Lbl_Length);
        const std::string load = PY_Label(Unit_Labels.Lbl_Line_Load);
        Write_PY_Field_Line("Unconfined compressive strength", PY_F_Field(qu, 12, 3), stress);
        Write_PY_Field_Line("Eir", PY_F_Field(Eir, 12, 0), stress);
        Write_PY_Field_Line("RQD", PY_F_Field(RQD, 12, 3), "%");
        Write_PY_Field_Line("k_rm", PY_F_Field(krm, 12, 5));
        Write_PY_Field_Line("Alpha_r", PY_F_Field(alpha_r, 12, 3));
        Write_PY_Field_Line("Xr", PY_F_Field(xr, 12, 3), length);
        Write_PY_Field_Line("K_ir", PY_ES_Field(c.Kir, 12, 5), load);
        Write_PY_Field_Line("Yu", PY_F_Field(3.0 * b / 80.0, 12, 5), length);
        Write_PY_Field_Line("Yrm", PY_F_Field(c.yrm, 12, 5), length);
        Write_PY_Field_Line("Y_A", PY_ES_Field(c.yA, 12, 5), length);
        Write_PY_Field_Line("Pu", PY_F_Field(c.pur, 12, 3), load);
        Write_PY_Field_Line("p-multiplier", PY_F_Field(pm, 12, 5));
        Write_PY_Field_Line("y-multiplier", PY_F_Field(ym, 12, 5));

        PY_Curve_Values y{}, p{};
        const double y16 = 16.0 * c.yrm;
        for (int k = 1; k <= NumPYCurvePoints; ++k) {
            double yk = 0.0;
            if (k == 2) yk = c.yA;
            else if (k >= 3 && k <= 15) yk = c.yA + Printed_Fractions[static_cast<std::size_t>(k - 3)] * (y16 - c.yA);
            else if (k == 16) yk = y16;
            else if (k == 17) yk = 20.0 * c.yrm;
            y[static_cast<std::size_t>(k - 1)] = ym * yk;
            p[static_cast<std::size_t>(k - 1)] = pm * c.p(yk);
        }
        Write_PY_Curve(i, labels, y, p);
        Write_Line(Unit::Report, "");
    }
}

}  // namespace torvi
