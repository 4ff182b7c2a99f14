// Elastic subgrade: a linear p-y curve, p = k b y, the beam on an elastic
// (Winkler) foundation of Hetenyi, M. (1946), "Beams on Elastic Foundation".
// Inputs: the subgrade modulus k at the top and bottom of the layer (pci, or
// kN/m3 in SI runs), straight-line in depth; the pile width b (in or m).
#include <cmath>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "soil/py/py_models.hpp"
#include "soil/py_common.hpp"

namespace torvi {

namespace {

const PY_Plot_Labels Elastic_Labels{
    "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
    "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ", "elastic subgrade"};

// Subgrade modulus at depth x on the line through the layer's two points.
double Subgrade_Modulus_At(int32_t l, double x) {
    const auto& sp = Soil_Property_Profile;
    const int j1 = 2 * l - 1;
    const int j2 = 2 * l;
    const double dx = sp.X_Profile(j2) - sp.X_Profile(j1);
    if (dx == 0.0) return sp.Elastic_k_Profile(j1);
    return sp.Elastic_k_Profile(j1) + (x - sp.X_Profile(j1)) * (sp.Elastic_k_Profile(j2) - sp.Elastic_k_Profile(j1)) / dx;
}

void Write_Elastic_Heading(int32_t l, double zg, double b, double ek, double pm, double ym) {
    const auto& L = Unit_Labels;
    const bool us = PY_US_Units();
    const std::string depth = Trim_Right(L.Lbl_Depth);
    const std::string curve_depth = us ? depth : Trim_Right(L.Lbl_Length);
    const double ground = Pile_Property_Table.XGroundSurface;
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Report, "p-y Curve for Elastic Subgrade");
    Write_Line(Unit::Report, "");
    Write_PY_Integer_Line("Soil Layer Number", l, 10);
    Write_PY_Value_Line("Depth of top of Layer " + Format_I(l, 0) + " below pile head",
                        PY_Report_Depth(Soil_Layer_Data.XLayerTop(l)), 12, 3, depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Depth(ground + zg), 12, 3, curve_depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Depth(zg), 12, 3, curve_depth);
    Write_PY_Value_Line("Pile diameter", b, 12, 3, Trim_Right(L.Lbl_Length));
    Write_PY_Value_Line("Elastic subgrade modulus", ek, 12, 3, Trim_Right(L.Lbl_Subgrade_Modulus));
    Write_PY_Value_Line("p-multiplier", pm, 12, 5, "");
    Write_PY_Value_Line("y-multiplier", ym, 12, 5, "");
}

}  // namespace

void Compute_PY_Elastic_Subgrade(int32_t l) {
    const bool report = PY_Report_Mode();
    const int32_t first = Pile_Solution_State.i_pyFirst;
    const int32_t last = Pile_Solution_State.i_pyLast;
    for (int32_t i = first; i <= last; ++i) {
        const auto [x, zg, b, pm, ym] = PY_Station_At(i);
        const double ek = Subgrade_Modulus_At(l, x);
        if (Error_Raised()) return;
        if (!report) {
            // A straight line has the same secant at every deflection.
            Pile_Node_Data.EsNode(i) = pm * ek * b / ym;
            Store_PY_Load_Term(i);
            continue;
        }
        Write_Elastic_Heading(l, zg, b, ek, pm, ym);
        PY_Curve_Values y{};
        PY_Curve_Values p{};
        for (int j = 0; j < NumPYCurvePoints; ++j) {
            const double yj = j * 0.0125 * b;
            y[static_cast<std::size_t>(j)] = ym * yj;
            p[static_cast<std::size_t>(j)] = pm * ek * b * yj;
        }
        Write_PY_Curve(i, Elastic_Labels, y, p);
    }
}

}  // namespace torvi
