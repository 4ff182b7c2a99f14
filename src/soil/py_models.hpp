#pragma once
// The p-y model routines, one per soil model word. Each takes the layer number
// and works over i_pyFirst..i_pyLast in solve or report mode (py_common.hpp).
#include <cstdint>

namespace torvi {

void Compute_PY_Soft_Clay(int32_t l);                     // "SoftClay"
void Compute_PY_Soft_Clay_J(int32_t l);                   // "SoftClyJ"
void Compute_PY_Stiff_Clay_Free_Water(int32_t l);         // "StfClyBW"
void Compute_PY_Stiff_Clay_No_Free_Water(int32_t l);      // "StfClyAW"
void Compute_PY_Stiff_Clay_No_Free_Water_k(int32_t l);    // "StfClyAK"
void Compute_PY_Sand(int32_t l);                          // "Sand"
void Compute_PY_API_Sand(int32_t l);                      // "API Sand"
void Compute_PY_Liquefied_Sand(int32_t l);                // "Liq Sand"
void Compute_PY_Hybrid_Liquefied_Sand(int32_t l);         // "HyLiqSnd"
void Compute_PY_Cemented_Silt(int32_t l);                 // "Cem Silt"
void Compute_PY_User_Curves(int32_t l);                   // "User p-y"
void Compute_PY_Weak_Rock(int32_t l);                     // "WeakRock"
void Compute_PY_Vuggy_Limestone(int32_t l);               // "Vuggy LS"
void Compute_PY_Massive_Rock(int32_t l);                  // "MassRock"
void Compute_PY_Loess(int32_t l);                         // "KS Loess"
void Compute_PY_Piedmont(int32_t l);                      // "Piedmont"
void Compute_PY_Elastic_Subgrade(int32_t l);              // "Elast SG"

}  // namespace torvi
