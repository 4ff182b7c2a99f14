#pragma once
#include <cstdint>

namespace torvi {
// Fills Unit_Labels for unit system u (1 US customary, 2 SI); any other u
// leaves the unit-dependent labels as they are.
void Set_Unit_Labels(int32_t u);
}  // namespace torvi
