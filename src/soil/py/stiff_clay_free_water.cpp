// Stiff clay below free water: p-y criteria of Reese, Cox and Koop (1975),
// "Field testing and analysis of laterally loaded piles in stiff clay",
// OTC 2312. Static curve of a square-root part, a softening part and a
// residual plateau; cyclic curve of a peak at 0.45 yp and a degrading line;
// both limited by the initial line k z y.
// Inputs in internal units: depths and widths in in (m), cohesion in psi
// (kPa), effective unit weight in pci (kN/m3), k in pci (kN/m3).
#include "soil/py/stiff_clay_free_water.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "soil/layering_correction.hpp"
#include "soil/node_curve_memo.hpp"
#include "soil/py_models.hpp"
#include "soil/py_node_loop.hpp"
#include "soil/sand_curve_memo.hpp"
#include "soil/soil_properties.hpp"
#include "soil/stiff_clay_factors.hpp"

namespace torvi {

namespace {

// The static curve without the initial line, in units of pc, against u = y / (As y50).
double Static_Fraction(double As, double u) {
    if (u <= 1.0) return 0.5 * std::sqrt(As * u);
    return 0.5 * std::sqrt(As * u) - 0.055 * std::pow(u - 1.0, 1.25);
}

// The peak of the static curve lies on its softening part, where
// 0.25 sqrt(As / u) = 0.06875 (u - 1)^0.25 for some u in (1, 6); the slope
// falls with u, so bisection finds it.
double Static_Peak_Fraction(double As) {
    double lo = 1.0;
    double hi = 6.0;
    // A halving that moves neither end is one every halving after it repeats,
    // so the loop ends there with the ends a hundred halvings would leave:
    // some fifty in all, each a power.
    for (int n = 0; n < 100; ++n) {
        const double u = 0.5 * (lo + hi);
        if (0.25 * std::sqrt(As / u) > 0.06875 * std::pow(u - 1.0, 0.25)) {
            if (u == lo) break;
            lo = u;
        } else {
            if (u == hi) break;
            hi = u;
        }
    }
    return Static_Fraction(As, lo);
}

// The paper's rounded constants (0.411 for 0.055 x 5^1.25 = 0.41122, 0.936
// for 1 - (1/3)^2.5 = 0.93585) start the part right of a knot y0 a little
// above where the part left of it ends: 2.2E-4 pc at 6 As y50 (static),
// 1.5E-4 Ac pc at 0.6 yp (cyclic). A node whose balance falls in that step
// has no equilibrium, and its passes swing across it however tight the
// tolerance. Each part is taken up to where the two meet, which lies within
// a few hundredths of y50 of the knot; elsewhere the curve is the paper's.
constexpr double Knot_Reach = 0.05;  // the share of y0 searched on either side

// The curve at y near knot y0, of the part left of it and the part right of
// it. The gap right - left is above nothing at y0; where it closes left of
// y0, the right part is the higher between the meeting point and y0, and
// where it closes right of y0, the left part is the lower between y0 and
// the meeting point. So the curve there is the higher or the lower of the
// two, which costs four values of the parts and no search for the point.
template <class Left, class Right>
double Across_Knot(double y, double y0, const Left& left, const Right& right) {
    const double reach = Knot_Reach * y0;
    if (std::abs(y - y0) > reach || !(right(y0) - left(y0) > 0.0)) return y <= y0 ? left(y) : right(y);
    if (y <= y0) {
        const double lo = y0 - reach;
        return right(lo) - left(lo) < 0.0 ? std::max(left(y), right(y)) : left(y);
    }
    const double hi = y0 + reach;
    return right(hi) - left(hi) < 0.0 ? std::min(left(y), right(y)) : right(y);
}

}  // namespace

double Stiff_Clay_Free_Water_Curve::Pu() const { return cyclic ? Ac * pc : pc * Static_Peak_Fraction(As); }

double Stiff_Clay_Free_Water_Curve::p(double y) const {
    double q = 0.0;
    if (!cyclic) {
        const double ya = As * y50;
        auto softening = [&](double v) {
            return 0.5 * pc * std::sqrt(v / y50) - 0.055 * pc * std::pow(v / ya - 1.0, 1.25);
        };
        auto line = [&](double v) { return 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (v - 6.0 * ya) / y50; };
        if (y <= ya)
            q = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 18.0 * ya)
            q = Across_Knot(y, 6.0 * ya, softening, line);
        else
            q = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.75 * As * pc;
    } else {
        const double yp = 4.1 * As * y50;
        auto peak = [&](double v) {
            return Ac * pc * (1.0 - std::pow(std::fabs((v - 0.45 * yp) / (0.45 * yp)), 2.5));
        };
        auto line = [&](double v) { return 0.936 * Ac * pc - 0.085 * pc * (v - 0.6 * yp) / y50; };
        if (y <= 1.8 * yp)
            q = Across_Knot(y, 0.6 * yp, peak, line);
        else
            q = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
    }
    return std::min(q, kz * y);
}

Stiff_Clay_Free_Water_Curve Stiff_Clay_Free_Water_Curve_At(const Stiff_Clay_Free_Water_Inputs& in) {
    Stiff_Clay_Free_Water_Curve c;
    c.cyclic = in.cyclic;
    const double r = in.z / in.b;
    c.As = fn_As_Stiff_Clay(r);
    c.Ac = fn_Ac_Stiff_Clay(r);
    c.pct = (2.0 * in.ca * in.b + in.gamma * in.b * in.zg + 2.83 * in.ca * in.z) * Clay_Slope_Factor(in.slope, in.y);
    c.pcd = 11.0 * in.c * in.b;
    c.pc = std::min(c.pct, c.pcd);
    c.y50 = in.eps50 * in.b;
    c.kz = in.k * in.zg;
    c.p_residual =
        in.cyclic ? c.pc * (0.936 * c.Ac - 0.4182 * c.As) : c.pc * (0.5 * std::sqrt(6.0 * c.As) - 0.411 - 0.75 * c.As);
    return c;
}

namespace {

// k of the cohesion bands in kN/m3: the pci values times 271.4471.
constexpr double KStaticSI[4] = {67861.775, 135723.55, 271447.1, 542894.2};
constexpr double KCyclicSI[4] = {27144.71, 54289.42, 108578.84, 217157.68};

constexpr PY_Plot_Labels Static_Labels{
    "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
    "static stiff clay w/free water"};
constexpr PY_Plot_Labels Cyclic_Labels{Static_Labels.line7_uscs, Static_Labels.line7_si, "cyclic stiff clay w/free water"};

struct Stiff_Clay_Free_Water_Model {
    struct Curve : Stiff_Clay_Free_Water_Curve {
        Stiff_Clay_Free_Water_Inputs in;
    };
    static constexpr bool Follows_Soil_Movement = true;
    static constexpr bool Stores_Load_Term = true;

    double c_prev = 0.0;  // cohesion of the previous index, for the average below the first layer

    static inline constinit Sweep_Curves<Curve> Kept_Curves;

    // The advised range of cohesion, 500 to 8000 psf: counted on every sweep.
    static void Warn_Of_Strength(int32_t l, double c) {
        const int32_t units = Run_Options.IUNITS;
        if (units == Units_US) {
            Warn_Of_Cohesion_Below(3051, l, c, 500.0 / Sq_In_Per_Sq_Ft);
            Warn_Of_Cohesion_Above(3052, l, c, 8000.0 / Sq_In_Per_Sq_Ft);
        } else if (units == Units_SI) {
            Warn_Of_Cohesion_Below(3053, l, c, 23.940129);
            Warn_Of_Cohesion_Above(3054, l, c, 383.04206667);
        }
    }

    // The mean cohesion of index i, from the ground surface in the first
    // layer and with the index before below it.
    double Average_Cohesion(int32_t l, int32_t i, double c, double c_average) const {
        if (l == 1) return c_average;
        return i == Pile_Solution_State.i_pyFirst ? c : (c_prev + c) / 2.0;
    }

    // The node's curve of an earlier sweep of this generation, where the
    // loading, the mean with the index before and the side its deflection
    // pushes on sloping ground are the same: its checks passed then, and its
    // warnings are counted again, as on every sweep.
    const Curve* Kept_Curve(int32_t l, int32_t i, bool report, PY_Station& s) {
        const Curve* kept = Kept_Curves.Find(l, i, report, s);
        if (kept == nullptr || kept->in.cyclic != Is_True(Run_Options.ib_LoadingCyclic)) return nullptr;
        const Stiff_Clay_Free_Water_Inputs& in = kept->in;
        if (!Same_Bits(Average_Cohesion(l, i, in.c, in.ca), in.ca) ||
            !Same_Bits(Pile_Geometry_Data.EffectiveSlope, in.slope))
            return nullptr;
        if (std::fabs(in.slope) > 1e-20 && !Same_Bits(PY_Signed_Deflection(i, s.x), in.y)) return nullptr;
        const Stiff_Clay_Node_Values* values = Kept_Node_Values(PY_Depth_Work.Stiff_Clay_Node, i, l, report);
        if (values == nullptr || values->generation == 0) return nullptr;
        PY_Work_Data.b_AtInterface = values->at_interface;
        Warn_Of_Strength(l, in.c);
        c_prev = in.c;
        return kept;
    }

    std::optional<Curve> Curve_At(int32_t l, int32_t i, const PY_Station& s, bool report) {
        const int32_t first = Pile_Solution_State.i_pyFirst;
        const int32_t units = Run_Options.IUNITS;
        Curve cv;
        Stiff_Clay_Free_Water_Inputs& in = cv.in;
        in.zg = s.zg;
        in.b = s.b;
        in.cyclic = Is_True(Run_Options.ib_LoadingCyclic);
        // The soil values of a node depend on its depth and layer alone:
        // looked up once per node generation, the checks on them repeated on
        // every call.
        Stiff_Clay_Node_Lookup lookup;
        if (!Stiff_Clay_Cohesion(i, l, s.x, report, lookup)) return std::nullopt;
        Stiff_Clay_Node_Values* const kept = lookup.kept;
        const bool known = lookup.known;
        in.c = lookup.c;
        const Logical at_interface = PY_Work_Data.b_AtInterface;
        if (i > first && in.c < 1e-10) {
            Raise_Error({.n = 14,
                         .details = {"An error was detected in the input data used to compute p-y curves in ",
                                     "stiff clay with free water.", "",
                                     "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
                                     "Solution:  Check and compare the values of shear strength and revise the ",
                                     "input so that the strength values are correct for the soil type specified.", ""},
                         .blank_lines_before = 0});
            return std::nullopt;
        }
        Warn_Of_Strength(l, in.c);

        double c_average = 0.0;
        if (known) {
            in.gamma = kept->gamma;
        } else {
            in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
            if (Error_Raised()) return std::nullopt;
        }
        if (l == 1) {
            if (known) {
                c_average = kept->c_average;
            } else {
                c_average = fn_Cu_Avg_to_Depth_X(s.x);
                if (Error_Raised()) return std::nullopt;
            }
            in.ca = c_average;
        } else {
            in.ca = i == first ? in.c : (c_prev + in.c) / 2.0;
        }
        c_prev = in.c;

        const int band = Stiff_Clay_Band(in.c, units == Units_SI ? StiffClayBandsSI : StiffClayBandsUS);
        const double layer_k = known ? kept->k : Stiff_Clay_Layer_k(l, s.x);
        in.k = layer_k;
        if (Soil_Layer_Data.Subgrade_k_Top(l) <= 0.0) {
            if (units == Units_US) in.k = in.cyclic ? StiffClayKCyclicUS[band] : StiffClayKStaticUS[band];
            if (units == Units_SI) in.k = in.cyclic ? KCyclicSI[band] : KStaticSI[band];
        }
        const double eps50 = known ? kept->eps50 : fn_Eps50_at_Depth_X(s.x);
        in.eps50 = eps50;
        if (in.eps50 <= 0.0 && (units == Units_US || units == Units_SI)) in.eps50 = StiffClayEps50Band[band];
        in.z = known ? kept->z : Layered_Equivalent_Depth(l, s.x);
        if (kept != nullptr && !known)
            *kept = {PY_Depth_Work.Node_Generation, l, in.c, at_interface, in.gamma, c_average, eps50, layer_k, in.z};
        in.slope = Pile_Geometry_Data.EffectiveSlope;
        if (std::fabs(in.slope) > 1e-20) in.y = PY_Signed_Deflection(i, s.x);
        static_cast<Stiff_Clay_Free_Water_Curve&>(cv) = Stiff_Clay_Free_Water_Curve_At(in);
        // Kept from a sweep that found the node's soil values kept.
        if (known) Kept_Curves.Keep(l, i, report, cv, s);
        return cv;
    }

    bool Check_Modulus(int32_t, const Curve& c, double, double es) {
        if (!c.cyclic && std::isnan(es))
            Write_Line(Unit::Messages, "Not-a-Number error in stiff clay with water at line 502");
        return true;
    }

    void Heading(int32_t l, const PY_Station& s, const Curve& c, PY_Heading& h) {
        const auto& lbl = Unit_Labels;
        const bool us = US_Units();
        const bool cyclic = c.cyclic;
        const std::string depth = PY_Label(us ? lbl.Lbl_Depth : lbl.Lbl_Length);
        const std::string line_load = PY_Label(lbl.Lbl_Line_Load);
        const std::string strength = PY_Label(us ? lbl.Lbl_Soil_Stress : lbl.Lbl_Stress);
        h.Text("").Text("");
        h.Text(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                      : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
        h.Text("");
        h.Integer("Soil Layer Number", l, 12);
        h.Value("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, PY_Label(lbl.Lbl_Depth));
        h.Value("Depth of p-y curve below pile head", PY_Report_Depth(Pile_Property_Table.XGroundSurface + c.in.zg), 12,
                3, depth);
        h.Value("Depth of p-y curve below ground surface", PY_Report_Depth(c.in.zg), 12, 3, depth);
        h.Value(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", PY_Report_Depth(c.in.z), 12,
                3, depth);
        h.Pile_Diameter(c.in.b);
        h.Value(cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth",
                us ? c.in.c * Sq_In_Per_Sq_Ft : c.in.c, 12, 3, strength);
        h.Value("Average cohesion between ground surface and depth", us ? c.in.ca * Sq_In_Per_Sq_Ft : c.in.ca, 12,
                cyclic && !us ? 3 : 5, strength);
        h.Value("Average Eff. Unit Weight", us ? c.in.gamma * Cu_In_Per_Cu_Ft : c.in.gamma, 12, us ? 3 : 5,
                PY_Label(us ? lbl.Lbl_Unit_Weight : lbl.Lbl_Subgrade_Modulus));
        h.Value("k", c.in.k, 12, 3, PY_Label(lbl.Lbl_Subgrade_Modulus));
        h.Value("Epsilon50", c.in.eps50, 12, 5, "");
        h.Value("y50", c.y50, 12, 3, PY_Label(lbl.Lbl_Length));
        h.Value("As", c.As, 12, cyclic ? 3 : 5, "");
        h.Value(cyclic ? "Ac" : "Ac (not used)", c.Ac, 12, 5, "");
        h.Value("pct", c.pct, 12, 3, line_load);
        h.Value("pcd", c.pcd, 12, 3, line_load);
        h.Value("pc", c.pc, 12, 3, line_load);
        h.Value("pu", c.p_residual, 12, 3, line_load);
        h.Value("p-multiplier", s.pm, 12, 5, "");
        h.Value("y-multiplier", s.ym, 12, 5, "");
        if (cyclic)
            h.Value("Number of Cycles of Loading", std::trunc(Analysis_Option_Values.NumberOfCycles), 12, 0, "cycles");
    }

    // Thirteen points every half As y50 (static) or 0.05 yp (cyclic), then
    // through the residual part.
    PY_Curve_Values Report_Deflections(const Curve& c) {
        const double ya = c.As * c.y50;
        const double yp = 4.1 * ya;
        PY_Curve_Values y{};
        for (int j = 1; j <= NumPYCurvePoints; ++j) {
            double v = 0.0;
            if (!c.cyclic) {
                constexpr double Tail[4] = {10.0, 14.0, 18.0, 19.0};
                v = j <= 13 ? (j - 1) * 0.5 * ya : Tail[j - 14] * ya;
            } else {
                constexpr double Tail[4] = {1.0, 1.4, 1.8, 1.9};
                v = j <= 13 ? (j - 1) * 0.05 * yp : Tail[j - 14] * yp;
            }
            y[static_cast<std::size_t>(j - 1)] = v;
        }
        return y;
    }

    const PY_Plot_Labels& Labels(const Curve& c) { return c.cyclic ? Cyclic_Labels : Static_Labels; }
};

// The cyclic table prints its rows in the report's general number form, not
// in the table form of the node loop, so its report step is its own, made of
// the loop's pieces.
void Report_Cyclic_Curves(int32_t l, Stiff_Clay_Free_Water_Model& m) {
    const auto& st = Pile_Solution_State;
    for (int32_t i = st.i_pyFirst; i <= st.i_pyLast; ++i) {
        const PY_Station s = PY_Station_At(i);
        const std::optional<Stiff_Clay_Free_Water_Model::Curve> c = m.Curve_At(l, i, s, true);
        if (!c) return;
        PY_Heading h;
        m.Heading(l, s, *c, h);
        Write_PY_Heading(h);
        const PY_Curve_Values y = m.Report_Deflections(*c);
        Write_PY_Line7(i, Cyclic_Labels);
        Write_PY_Table_Heading(Run_Options.IUNITS);
        for (std::size_t j = 0; j < y.size(); ++j) {
            const double yj = s.ym * y[j];
            const double pj = s.pm * c->p(y[j]);
            Write_Blanks(3);
            Write_Real_Value(yj, 12);
            Write_Blanks(5);
            Write_Real_Value(pj, 12);
            Write_Blank_Line();
            Write_PY_Line8(static_cast<int32_t>(j) + 1, yj, pj, Cyclic_Labels);
        }
    }
}

}  // namespace

void Compute_PY_Stiff_Clay_Free_Water(int32_t l) {
    Stiff_Clay_Free_Water_Model m;
    if (PY_Report_Mode() && Is_True(Run_Options.ib_LoadingCyclic))
        Report_Cyclic_Curves(l, m);
    else
        Run_PY_Node_Loop(l, m);
}

}  // namespace torvi
