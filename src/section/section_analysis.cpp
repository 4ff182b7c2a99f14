#include "section/section_analysis.hpp"

#include <string>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

// Runs that need moment-curvature tables ("EI only" and nonlinear bending
// stiffness) cannot give results without them: end such a run plainly rather
// than report a pile solved on empty tables.
void Analyze_Pile_Section() {
    Raise_Runtime_Error(Section_Analysis_Not_Available_Error,
                        {"Problem:  The moment-curvature analysis of pile sections is not available",
                         "          in this version of the engine.",
                         "Solution: Leave out the option line ComputeEIOnly, so that the pile is analysed",
                         "          with the bending stiffness of its section properties.", ""});
}

}  // namespace torvi
