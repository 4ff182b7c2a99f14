// User-input p-y curves: the curves given at the top and the bottom of a
// layer, interpolated along the deflection on each curve and then linearly in
// depth between them (no published method; the curves are the user's).
// Inputs: points (y, p) of each curve, y in in and p in lb/in (m and kN/m in
// SI runs), deflections increasing; the pile width b for the report points.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py_common.hpp"

namespace torvi {

namespace {

const PY_Plot_Labels User_Labels{"Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ",
                                 "user-input p-y curve"};

// Report deflections as fractions of the pile width.
constexpr std::array<double, NumPYCurvePoints> UserCurveReportPoints = {
    0.0,   0.0002,  0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
    0.01,  0.01125, 0.0125,  0.01375, 0.015,   0.04,  0.075,   0.1};

int Points_Of(int j) { return std::min(User_PY_Curve_Data.Num_User_PY_Points(j), MaxUserPYPoints); }

// p at deflection y on curve j: linear between points, flat beyond the last.
double P_On_Curve(int j, double y) {
    const auto& c = User_PY_Curve_Data;
    const int n = Points_Of(j);
    if (n < 1) return 0.0;
    if (y == c.User_PY_y(j, 1) || n < 2) return c.User_PY_p(j, 1);
    if (y > c.User_PY_y(j, n)) return c.User_PY_p(j, n);
    int i = n;
    for (int s = 2; s <= n; ++s)
        if (c.User_PY_y(j, s - 1) < y && y <= c.User_PY_y(j, s)) {
            i = s;
            break;
        }
    const double y0 = c.User_PY_y(j, i - 1);
    const double y1 = c.User_PY_y(j, i);
    if (y1 == y0) return c.User_PY_p(j, i);
    return c.User_PY_p(j, i - 1) + (y - y0) * (c.User_PY_p(j, i) - c.User_PY_p(j, i - 1)) / (y1 - y0);
}

// Secant slope of curve j at its second point: the modulus near y = 0.
double Initial_Slope(int j) {
    const auto& c = User_PY_Curve_Data;
    if (Points_Of(j) < 2 || c.User_PY_y(j, 2) == 0.0) return 0.0;
    return c.User_PY_p(j, 2) / c.User_PY_y(j, 2);
}

// Linear in the position xp between the layer's two curve depths; 0 outside.
double Between_Curves(int32_t l, double xp, double v1, double v2) {
    const auto& c = User_PY_Curve_Data;
    const double x1 = c.X_User_PY_Curve(2 * l - 1);
    const double x2 = c.X_User_PY_Curve(2 * l);
    if (xp < x1 || xp > x2) return 0.0;
    if (x2 == x1) return v1;
    return v1 + (v2 - v1) * (xp - x1) / (x2 - x1);
}

double P_At(int32_t l, double xp, double y) {
    return Between_Curves(l, xp, P_On_Curve(2 * l - 1, y), P_On_Curve(2 * l, y));
}

void Write_User_Heading(int32_t l, double x, double b, double pm, double ym) {
    const auto& L = Unit_Labels;
    const std::string depth = Trim_Right(L.Lbl_Depth);
    const std::string curve_depth = PY_US_Units() ? depth : Trim_Right(L.Lbl_Length);
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, "p-y Curve Computed by Interpolation Between User-input Curves");
    Write_Line(Unit::Report, "");
    Write_PY_Integer_Line("Soil Layer Number", l, 12);
    Write_PY_Value_Line("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                        PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Depth(x), 12, 3, curve_depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface",
                        PY_Report_Depth(x - Pile_Property_Table.XGroundSurface), 12, 3, curve_depth);
    Write_PY_Pile_Diameter_Line(b);
    Write_PY_Value_Line("p-multiplier", pm, 12, 3, "");
    Write_PY_Value_Line("y-multiplier", ym, 12, 3, "");
}

}  // namespace

void Compute_PY_User_Curves(int32_t l) {
    const bool report = PY_Report_Mode();
    const int32_t first = Pile_Solution_State.i_pyFirst;
    const int32_t last = Pile_Solution_State.i_pyLast;
    auto& nd = Pile_Node_Data;
    for (int32_t i = first; i <= last; ++i) {
        const double x = PY_Soil_Depth(i);
        const double b = PY_Pile_Width(i);
        const double pm = fn_PMult_at_Depth_X(x);
        const double ym = fn_YMult_at_Depth_X(x);
        if (Error_Raised()) return;
        const double xp = nd.XNode(i);
        if (!report) {
            const double y = PY_Relative_Deflection(i, ym, true);
            if (y < LimitingDeflection)
                nd.EsNode(i) = Between_Curves(l, xp, Initial_Slope(2 * l - 1), Initial_Slope(2 * l));
            else
                nd.EsNode(i) = pm * P_At(l, xp, y) / (ym * y);
            Store_PY_Load_Term(i);
            continue;
        }
        Write_User_Heading(l, x, b, pm, ym);
        PY_Curve_Values yv{};
        PY_Curve_Values pv{};
        for (std::size_t j = 0; j < UserCurveReportPoints.size(); ++j) {
            const double yj = b * UserCurveReportPoints[j];
            yv[j] = ym * yj;
            pv[j] = pm * P_At(l, xp, yj);
        }
        Write_PY_Curve(i, User_Labels, yv, pv);
    }
}

}  // namespace torvi
