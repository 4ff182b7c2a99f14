#include "engine/special_analyses.hpp"

namespace torvi {
// Stand-ins until the pile-head stiffness, pushover and buckling analyses exist.
void Compute_Pile_Head_Stiffness() {}
void Compute_Pushover() {}
void Compute_Pile_Buckling() {}
}  // namespace torvi
