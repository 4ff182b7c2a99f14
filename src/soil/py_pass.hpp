#pragma once
#include <cstdint>
#include <string>

namespace torvi {

// The model word of layer l ("SoftClay", "Sand" ...), without trailing
// blanks; empty for a soil code outside the table.
std::string PY_Model_Word(int32_t l);

// Calls the p-y routine of layer l's model for the index range i_pyFirst ..
// i_pyLast set by the caller, in solve or report mode by i_PrintPYCurves.
// A layer whose word names no routine is passed over.
void Compute_PY_Layer(int32_t l);

// The p-y sweep over every layer that holds nodes, in solve mode, with the
// bookkeeping of the layers below rock; after the first sweep of a case
// (iteration 1) a soil modulus that is not a number becomes 0.
void Compute_PY_All_Layers(int32_t iteration);

}  // namespace torvi
