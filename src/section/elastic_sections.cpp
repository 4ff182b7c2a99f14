/*
 * Fills the moment-curvature tables of sections given by elastic properties instead of by
 * materials, and prints them as plot records. One entry point lays out a straight line of constant
 * stiffness; the other adds a yield point with a nearly flat branch after it, and also stores
 * shear and moment capacity at the nodes of the section. The axial thrust does not change the
 * curve, so the thrust rows of a section hold the same points. In both, each row is filled, then
 * closed by Close_Row, and only then printed, because the records read the point count and the
 * last moment of the finished row.
 */
#include "section/elastic_sections.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/circles.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {
namespace {

// i_Elastic_Shape of the shapes whose capacity follows a taper (the H-piles,
// 4 and 5, never do).

constexpr int Curve_Points = MaxMCPoints;
constexpr int Elastic_Points = 100;  // elastic-plastic: points up to the yield curvature
constexpr double Elastic_Curvature_Step = 10.0;
// The plot records print three-digit exponents no further down than this.
constexpr double Smallest_Stored_Moment = 9.9999e-99;
// The plastic moments rise by this fraction a point, so that the moments
// never repeat and every lookup finds one segment.
constexpr double Plastic_Moment_Rise = 2e-8;
constexpr int Plot_Label_Column = 105;

// Works on the magnitude, so small negative values become zero too: 1e-100 turns into 0, 1e-98 is
// kept.
double Without_Tiny(double v) { return std::abs(v) < Smallest_Stored_Moment ? 0.0 : v; }

// Thrust rows to fill: the LRFD thrusts in an LRFD run, else the run's thrusts.
int Rows_To_Fill() {
    const int n = Run_Options.ib_UseLRFD ? LRFD_Data.Num_LRFD_Thrusts : Moment_Curvature_Tables.NumAxialThrusts;
    // A count of zero or less fills and prints no rows; a large one stops at the size of the
    // tables.
    return std::clamp(n, 0, MaxAxialThrusts);
}

void Write_Thrust_Count_Record(const char* label) {
    Write_Line(Unit::Plot, Line_For(Unit::Plot)
                               .I(Moment_Curvature_Tables.NumAxialThrusts, 5)
                               .T(Plot_Label_Column)
                               .A(label));
}

// "Line 4" and the 150 "Line 5" records of row t of section s.
void Write_Row_Records(int32_t s, int t, const std::string& row_label, const std::string& point_label,
                       const char* point_tag) {
    const auto& mc = Moment_Curvature_Tables;
    // The capacity in this record is the last moment of the curve, not NomMomentCap, which in US
    // customary runs is in in-lb and would not fit the in-kips of the label.
    Write_Line(Unit::Plot, Line_For(Unit::Plot)
                               .I(mc.NumCurvPnts(s, t), 5)
                               .X(10)
                               .ES(mc.AxialThrustLoad(t), 15, 7)
                               .ES(mc.MomentCurve(s, t, Curve_Points), 15, 7)
                               .T(Plot_Label_Column)
                               .A(row_label));
    // The label is completed by the indices and ends like "Sect#=2, AxLd#=1, CurvPnt#=37".
    for (int p = 1; p <= Curve_Points; ++p)
        Write_Line(Unit::Plot, Line_For(Unit::Plot)
                                   .ES(mc.MomentCurve(s, t, p), 15, 7)
                                   .ES(mc.EICurve(s, t, p), 15, 7)
                                   .ES(mc.CurvatureCurve(s, t, p), 15, 7)
                                   .T(Plot_Label_Column)
                                   .A(point_label)
                                   .I(s, 0)
                                   .A(", AxLd#=")
                                   .I(t, 0)
                                   .A(point_tag)
                                   .I(p, 0));
}

// The common closing of the tables of a row: 150 points and the capacity,
// which the tables keep in in-lb in US customary runs.
void Close_Row(int32_t s, int t) {
    auto& mc = Moment_Curvature_Tables;
    mc.NumCurvPnts(s, t) = Curve_Points;
    // Reads the last point, so the curve must be complete before the call. A last moment of 5000
    // in-kips is kept as 5,000,000 in-lb.
    mc.NomMomentCap(s, t) = mc.MomentCurve(s, t, Curve_Points) * (US_Units() ? Lb_Per_Kip : 1.0);
}

// The fraction is not limited here; callers pass 0 to 1. From 20 at the top to 10 at the bottom,
// 0.25 gives 17.5.
double Along(double top, double bottom, double fraction) { return top + (bottom - top) * fraction; }

}  // namespace

void Compute_Elastic_Section_Curves(int32_t s) {
    if (s < 1 || s > MaxSections) return;
    const auto& sec = Pile_Section_Data(s);
    auto& mc = Moment_Curvature_Tables;
    const bool us = US_Units();
    const double to_table = us ? 1.0 / Lb_Per_Kip : 1.0;
    // The stiffness at the top stands for the whole section; a different inertia at the bottom has
    // no effect on the curve.
    const double EI = sec.Elas_E * sec.Elas_I_Top;
    const int n = Rows_To_Fill();
    for (int t = 1; t <= n; ++t) {
        for (int p = 1; p <= Curve_Points; ++p) {
            // Curvatures are 10, 20, 30 and so on. As the moment is curvature times a constant EI,
            // the spacing only sets how far the line reaches, and the capacity stored by Close_Row
            // is simply the moment at its last point.
            const double phi = Elastic_Curvature_Step * p;
            mc.CurvatureCurve(s, t, p) = phi;
            mc.EICurve(s, t, p) = EI * to_table;
            mc.MomentCurve(s, t, p) = Without_Tiny(phi * EI) * to_table;
        }
        Close_Row(s, t);
    }

    // The count is written with section 1 only, ahead of its row records.
    if (s == 1) Write_Thrust_Count_Record("Line 3e : Number of axial thrusts for elastic section");
    const std::string row_label =
        us ? "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear "
             "EI pile at top of section"
           : "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI "
             "pile at top of section";
    const std::string point_label =
        us ? "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
           : "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    for (int t = 1; t <= n; ++t) Write_Row_Records(s, t, row_label, point_label, ", CurvPnt#=");

    Write_Line(Unit::Report, "Moment-curvature properties were derived from elastic section properties");
    Write_Empty_Lines(Unit::Report, 2);
}

void Compute_Elastic_Plastic_Section(int32_t s) {
    // An index out of range returns before any table, node or message is touched.
    if (s < 1 || s > MaxSections) return;
    const auto& sec = Pile_Section_Data(s);
    auto& nd = Pile_Node_Data;
    auto& mc = Moment_Curvature_Tables;
    const bool us = US_Units();
    Write_Line(Unit::Messages,
               "Start of computing elastic-plastic stiffness and moment capacity of Section " + Format_I(s, 0));

    const double Mp = sec.Plastic_Moment_Top;
    const int32_t shape = sec.i_Elastic_Shape;
    const bool rectangular = shape == Elastic_Rectangular, pipe = shape == Elastic_Pipe;
    const bool circular = shape == Elastic_Circular || shape == Elastic_Pole;
    const bool width_varies = sec.Elas_Width_Top != sec.Elas_Width_Bottom;
    const bool depth_varies = sec.Elas_Depth_Top != sec.Elas_Depth_Bottom;
    // Decides whether the capacity varies along the section. A pipe keeps its wall thickness in
    // the depth fields, so a change of wall alone counts as a taper; for circular shapes the depth
    // fields are ignored. Other shapes keep Mp throughout.
    const bool tapered = ((rectangular || pipe) && (width_varies || depth_varies)) || (circular && width_varies);
    // Yield stress implied by the top: the capacity of a tapered section
    // follows its section modulus.
    const double c_top = 0.5 * (rectangular ? sec.Elas_Depth_Top : sec.Elas_Width_Top);
    // A rectangle 10 wide and 12 deep has I = 1440 and c = 6, so Mp = 2400 gives fy = 10. Without
    // inertia at the top fy becomes 0, and capacity_at then falls back to Mp.
    const double fy = sec.Elas_I_Top != 0.0 ? Mp * c_top / sec.Elas_I_Top : 0.0;
    // Capacity at fraction f of the length, as fy * I / c with the dimensions found there.
    // Continuing the rectangle above, a depth of 6 at the same width gives I = 180 and c = 3,
    // hence 600. A width or depth tapered to nothing gives 0 instead of a division by zero.
    auto capacity_at = [&](double f) {
        if (!tapered || fy == 0.0) return Mp;
        const double D = Along(sec.Elas_Width_Top, sec.Elas_Width_Bottom, f);
        if (rectangular) {
            const double d = Along(sec.Elas_Depth_Top, sec.Elas_Depth_Bottom, f);
            return d > 0.0 ? fy * D * d * d * d / 12.0 / (0.5 * d) : 0.0;
        }
        if (D <= 0.0) return 0.0;
        double I = Circle_Inertia(D);
        if (pipe) {
            // Diameter less two walls: 20 with a wall of 0.5 leaves a bore of 19.
            const double Di = D - 2.0 * Along(sec.Elas_Depth_Top, sec.Elas_Depth_Bottom, f);
            I -= Circle_Inertia(Di);
        }
        return fy * I / (0.5 * D);
    };

    // Every node of the section's range is the section's own, also one lying
    // at its top: none keeps a capacity from elsewhere. Depths outside the
    // section (rounding of the node depths) take the nearer end's values.
    const double L = sec.Section_Length;
    // The node range is held to the nodes in use and to the array size; if it turns out empty, the
    // loop does nothing. The section map and the node depths must be set before this call.
    const int last = std::min({Pile_Section_Map.i_BottomNodeInSection(s), nd.NumNodes, MaxNodes});
    for (int i = std::max(Pile_Section_Map.i_TopNodeInSection(s), 1); i <= last; ++i) {
        // With the top at 10 and a length of 40, a node at 30 gets 0.5. Node 1, and every node of
        // a section without length, takes the top values.
        const double f = i == 1 || L <= 0.0 ? 0.0 : std::clamp((nd.XNode(i) - sec.X_Section_Top) / L, 0.0, 1.0);
        // This tapered EI goes to the message line only; the curves below use the stiffness at the
        // top.
        const double EI = sec.Elas_E * Along(sec.Elas_I_Top, sec.Elas_I_Bottom, f);
        // Shear follows the taper flag of the section, while the moment capacity follows the
        // dimensions compared above, so one may vary where the other does not.
        nd.VCapNode(i) = sec.b_Section_Tapered ? Along(sec.Shear_Capacity, sec.Shear_Capacity_Bottom, f)
                                               : sec.Shear_Capacity;
        nd.MCapNode(i) = i == 1 ? Mp : capacity_at(f);
        Write_Line(Unit::Messages, Line_For(Unit::Messages)
                                       .A("Node ")
                                       .I(i, 3)
                                       .A("   Mom. Cap. = ")
                                       .F(nd.MCapNode(i), 15, 1)
                                       .A("   EI = ")
                                       .ES(EI, 15, 6));
    }

    const double to_table = us ? 1.0 / Lb_Per_Kip : 1.0;
    const double EIt = sec.Elas_E * sec.Elas_I_Top;
    // Curvature at which the elastic line reaches Mp: 1,000,000 over an EI of 1e9 gives 0.001. It
    // is 0 when there is no stiffness to divide by.
    const double phi_y = EIt != 0.0 ? Mp / EIt : 0.0;
    const int n = Rows_To_Fill();
    for (int t = 1; t <= n; ++t) {
        for (int p = 1; p <= Elastic_Points; ++p) {
            // Equal steps of a hundredth of the yield curvature, so point 100 lies at yield and
            // carries Mp.
            const double phi = p * phi_y / Elastic_Points;
            mc.CurvatureCurve(s, t, p) = phi;
            mc.EICurve(s, t, p) = EIt * to_table;
            mc.MomentCurve(s, t, p) = Without_Tiny(phi * EIt) * to_table;
        }
        for (int p = Elastic_Points + 1; p <= Curve_Points; ++p) {
            const int j = p - Elastic_Points;
            // Steps of a fifth of the yield curvature, much coarser than before yield: the 50th
            // point past yield lies at 11 times phi_y. Its moment is Mp * 1.000001, and that is
            // what Close_Row stores as the capacity.
            const double phi = phi_y + j * phi_y / 5.0;
            const double M = Mp * (1.0 + Plastic_Moment_Rise * j);
            mc.CurvatureCurve(s, t, p) = phi;
            mc.MomentCurve(s, t, p) = M * to_table;
            // Without a yield curvature (no plastic moment) the section stays elastic.
            mc.EICurve(s, t, p) = (phi != 0.0 ? M / phi : EIt) * to_table;
        }
        Close_Row(s, t);
    }

    if (s == 1) Write_Thrust_Count_Record("Line 3f : Number of axial thrusts for elastic-plastic section");
    const std::string row_label =
        us ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section"
           : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section";
    const std::string point_label =
        us ? "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
           : "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    for (int t = 1; t <= n; ++t) Write_Row_Records(s, t, row_label, point_label, ", Pnt#=");

    Write_Line(Unit::Report, "Moment-curvature properties were derived from elastic-plastic section properties");
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Messages, "Completed computing elastic-plastic stiffness of Section " + Format_I(s, 0));
}

}  // namespace torvi
