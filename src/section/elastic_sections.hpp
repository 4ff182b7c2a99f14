#pragma once
#include <cstdint>

namespace torvi {

// Moment-curvature tables of an elastic section (type 11): 150 points of
// constant stiffness E x I at the section's top for every thrust row, the
// plot records "Line 3e/4e/5e" and the closing report line.
void Compute_Elastic_Section_Curves(int32_t section);

// Elastic-perfectly-plastic section (type 12): moment and shear capacities of
// the section's nodes, 150-point tables per thrust row (elastic to Mp at
// phi_y = Mp / EI, then plastic), plot records "Line 3f/4f/5f", report and
// runtime message lines.
void Compute_Elastic_Plastic_Section(int32_t section);

}  // namespace torvi
