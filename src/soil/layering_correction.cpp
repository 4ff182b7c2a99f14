#include "soil/layering_correction.hpp"

namespace torvi {
// Stand-in: every layer keeps its own top until the correction is computed.
void Compute_Layering_Corrections() {}
}  // namespace torvi
