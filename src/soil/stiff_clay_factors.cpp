// The factors of the stiff clay criteria of Reese, Cox and Koop (1975)
// shared by the stiff clay curves and the layering correction.
#include "soil/stiff_clay_factors.hpp"

#include <algorithm>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

double fn_As_Stiff_Clay(const double& r) {
    // The cubic gives about 0.603 at r = 3.3, already capped to 0.6, so the switch causes no jump.
    if (r > 3.3) return 0.6;
    return std::min(0.6, ((0.0068981 * r - 0.0786111) * r + 0.2958796) * r + 0.2345);
}

double fn_Ac_Stiff_Clay(const double& r) {
    if (r > 1.5) return 0.3;
    return std::min(0.3, ((0.011667 * r - 0.075) * r + 0.153333) * r + 0.2);
}

double Stiff_Clay_Layer_k(int32_t l, double x) {
    auto& soil = Soil_Layer_Data;
    const double kt = soil.Subgrade_k_Top(l);
    if (soil.Subgrade_k_Bottom(l) <= 0.0) soil.Subgrade_k_Bottom(l) = kt;
    const double kb = soil.Subgrade_k_Bottom(l);
    // Equal values skip the division, so a uniform k needs no layer thickness. Halfway down, 100
    // and 200 give 150.
    return kb == kt ? kt : kt + (kb - kt) * (x - soil.XLayerTop(l)) / (soil.XLayerBottom(l) - soil.XLayerTop(l));
}

bool Stiff_Clay_Cohesion(int32_t i, int32_t l, double x, bool report, Stiff_Clay_Node_Lookup& out) {
    out.kept = Kept_Node_Values(PY_Depth_Work.Stiff_Clay_Node, i, l, report);
    // A slot with generation 0 is empty: it is handed back for the caller to fill.
    out.known = out.kept != nullptr && out.kept->generation != 0;
    if (out.known) {
        out.c = out.kept->c;
        // The lookup that sets this flag is skipped here; without the restore it would still
        // describe another depth.
        PY_Work_Data.b_AtInterface = out.kept->at_interface;
        return true;
    }
    out.c = fn_Cu_at_Depth_X(x);
    return !Error_Raised();
}

}  // namespace torvi
