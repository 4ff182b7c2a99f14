// User-input p-y curves: the curves given at the top and the bottom of a
// layer, interpolated along the deflection on each curve and then linearly in
// depth between them (no published method; the curves are the user's).
// Inputs: points (y, p) of each curve, y in in and p in lb/in (m and kN/m in
// SI runs), deflections increasing; the pile width b for the report points.
#include "soil/py/user_py_curves.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "engine/model/boundary_depths.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"

namespace torvi {

namespace {

// p at deflection y on one curve: linear between points, flat beyond the last.
double P_On_Curve(const User_PY_Points& c, double y) {
    const std::size_t n = std::min(c.y.size(), c.p.size());
    if (n < 1) return 0.0;
    if (y == c.y[0] || n < 2) return c.p[0];
    if (y > c.y[n - 1]) return c.p[n - 1];
    std::size_t i = n - 1;
    for (std::size_t s = 1; s < n; ++s)
        if (c.y[s - 1] < y && y <= c.y[s]) {
            i = s;
            break;
        }
    const double y0 = c.y[i - 1];
    const double y1 = c.y[i];
    if (y1 == y0) return c.p[i];
    return c.p[i - 1] + (y - y0) * (c.p[i] - c.p[i - 1]) / (y1 - y0);
}

// Secant slope of one curve at its second point: the modulus near y = 0.
double Initial_Slope(const User_PY_Points& c) {
    if (std::min(c.y.size(), c.p.size()) < 2 || c.y[1] == 0.0) return 0.0;
    return c.p[1] / c.y[1];
}

// Linear in the position xp between the two curve positions; 0 outside. A
// position within the boundary tolerance of a curve's is at it: the node on
// the layer top that the layer holds is not left without resistance.
double Between_Curves(const User_PY_Inputs& in, double v1, double v2) {
    if (fn_Side_Of_Boundary(in.xp, in.x_top) < 0 || fn_Side_Of_Boundary(in.xp, in.x_bottom) > 0) return 0.0;
    if (in.x_bottom == in.x_top) return v1;
    const double xp = std::min(std::max(in.xp, in.x_top), in.x_bottom);
    return v1 + (v2 - v1) * (xp - in.x_top) / (in.x_bottom - in.x_top);
}

}  // namespace

double User_PY_Curve::p(double y) const { return Between_Curves(in, P_On_Curve(in.top, y), P_On_Curve(in.bottom, y)); }
double User_PY_Curve::Pu() const { return p(std::numeric_limits<double>::infinity()); }
double User_PY_Curve::Small_Deflection() const { return LimitingDeflection; }
double User_PY_Curve::Initial_Modulus() const {
    return Between_Curves(in, Initial_Slope(in.top), Initial_Slope(in.bottom));
}

User_PY_Curve User_PY_Curve_At(const User_PY_Inputs& in) { return {in}; }

namespace {

constexpr PY_Plot_Labels User_Labels{
    "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ",
    "user-input p-y curve"};

// Report deflections as fractions of the pile width.
constexpr std::array<double, NumPYCurvePoints> UserCurveReportPoints = {
    0.0,   0.0002,  0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
    0.01,  0.01125, 0.0125,  0.01375, 0.015,   0.04,  0.075,   0.1};

User_PY_Points Input_Curve(int j) {
    const auto& c = User_PY_Curve_Data;
    const int n = std::min(c.Num_User_PY_Points(j), MaxUserPYPoints);
    User_PY_Points pts;
    for (int k = 1; k <= n; ++k) {
        pts.y.push_back(c.User_PY_y(j, k));
        pts.p.push_back(c.User_PY_p(j, k));
    }
    return pts;
}

struct User_PY_Model {
    struct Curve : User_PY_Curve {
        double b = 0;
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool) {
        if (Error_Raised()) return std::nullopt;
        const auto& uc = User_PY_Curve_Data;
        User_PY_Inputs in;
        in.top = Input_Curve(2 * l - 1);
        in.bottom = Input_Curve(2 * l);
        in.x_top = uc.X_User_PY_Curve(2 * l - 1);
        in.x_bottom = uc.X_User_PY_Curve(2 * l);
        // In either mode the position is the node's along the pile.
        in.xp = Pile_Node_Data.XNode(i);
        Curve c;
        static_cast<User_PY_Curve&>(c) = User_PY_Curve_At(in);
        c.b = s.b;
        return c;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve&, PY_Heading& h) {
        const auto& L = Unit_Labels;
        const std::string depth = PY_Label(L.Lbl_Depth);
        const std::string curve_depth = US_Units() ? depth : PY_Label(L.Lbl_Length);
        h.Text("").Text("").Text("p-y Curve Computed by Interpolation Between User-input Curves").Text("");
        h.Integer("Soil Layer Number", l, 12);
        h.Value("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, depth);
        h.Value("Depth of p-y curve below pile head", PY_Report_Depth(s.x), 12, 3, curve_depth);
        h.Value("Depth of p-y curve below ground surface", PY_Report_Depth(s.zg), 12, 3, curve_depth);
        h.Pile_Diameter(s.b);
        h.Value("p-multiplier", s.pm, 12, 3);
        h.Value("y-multiplier", s.ym, 12, 3);
    }

    PY_Curve_Values Report_Deflections(const Curve& c) {
        PY_Curve_Values y{};
        for (std::size_t j = 0; j < y.size(); ++j) y[j] = c.b * UserCurveReportPoints[j];
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve&) { return User_Labels; }
};

}  // namespace

void Compute_PY_User_Curves(int32_t l) {
    User_PY_Model m;
    Run_PY_Node_Loop(l, m);
}

}  // namespace torvi
