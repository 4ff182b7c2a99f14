#pragma once
#include <cstdint>

namespace torvi {

// The soil model code (Soil_Model) of layer l; 0 for a layer outside the records.
int32_t Soil_Model_Of_Layer(int32_t l);

// Calls the p-y routine of layer l's model for the index range i_pyFirst ..
// i_pyLast set by the caller, in solve or report mode by i_PrintPYCurves.
// A layer whose code names no routine is passed over.
void Compute_PY_Layer(int32_t l);

// The p-y sweep over every layer that holds nodes, in solve mode, with the
// bookkeeping of the layers below rock; after the first sweep of a case
// (iteration 1) a soil modulus that is not a number becomes 0.
void Compute_PY_All_Layers(int32_t iteration);

}  // namespace torvi
