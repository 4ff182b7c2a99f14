#pragma once
// What the two sand models gather at a node before their curve: the station
// terms, the loading and the soil values (unit weight, friction angle,
// subgrade modulus, equivalent depth).
#include <cstdint>

#include "engine/model/constants.hpp"
#include "engine/model/py_work_records.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_common.hpp"
#include "soil/sand_factors.hpp"
#include "soil/soil_properties.hpp"

namespace torvi {

// Fills zg, b, cyclic, gamma, phi, k and z of `in` and the friction angle
// phi_d (degrees) for index i of layer l, from `table`'s kept values where it
// holds them. `check` sees the friction angle before the modulus, whose
// default depends on it, is looked up: it raises its own error and gives
// false to stop. `use_default_k(k)` tells whether the layer's modulus k at the
// depth gives way to the default. False after an error.
template <class Inputs, class Check, class Use_Default_k>
bool Gather_Sand_Inputs(Array1<API_Sand_Node_Values, NodeSlots>& table, int32_t l, int32_t i, const PY_Station& s,
                        bool report, Inputs& in, double& phi_d, Check&& check, Use_Default_k&& use_default_k) {
    in.zg = s.zg;
    in.b = s.b;
    in.cyclic = Is_True(Run_Options.ib_LoadingCyclic);
    // The soil values of a node depend on its depth and layer alone: looked
    // up once per case set-up, the checks on them repeated on every call.
    API_Sand_Node_Values* kept = Kept_Node_Values(table, i, l, report);
    const bool known = kept != nullptr && kept->generation != 0;
    if (known) {
        in.gamma = kept->gamma;
        phi_d = kept->phi_d;
    } else {
        in.gamma = fn_Gamma_Avg_to_Depth_X(s.x);
        if (Error_Raised()) return false;
        phi_d = fn_Phi_at_Depth_X(s.x);
        if (Error_Raised()) return false;
    }
    in.phi = phi_d * Rad_Per_Deg;
    if (!check()) return false;
    if (known) {
        in.k = kept->k;
        in.z = kept->z;
        return true;
    }
    in.k = Sand_Layer_k(l, s.x);
    if (use_default_k(in.k)) {
        in.k = fn_Default_k_Sand(in.phi, in.gamma, Run_Options.IUNITS);
        if (Error_Raised()) return false;
    }
    in.z = Layered_Equivalent_Depth(l, s.x);
    if (kept != nullptr) *kept = {PY_Depth_Work.Node_Generation, l, in.gamma, phi_d, in.k, in.z};
    return true;
}

}  // namespace torvi
