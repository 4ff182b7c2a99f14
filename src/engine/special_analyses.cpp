/*
 * Forwards each special analysis to the engine routine that runs it, with no checks, state or
 * result of its own.
 */
#include "engine/special_analyses.hpp"

#include "engine/buckling.hpp"
#include "engine/length_study.hpp"
#include "engine/pushover.hpp"
#include "engine/stiffness_matrix.hpp"

namespace torvi {

void Compute_Pile_Head_Stiffness() { Compute_Pile_Head_Stiffness_Matrix(); }
void Compute_Pushover() { Run_Pushover_Analysis(); }
void Compute_Pile_Buckling() { Run_Pile_Buckling(); }
// The load case number k is handed on unchanged, without a range check here.
void Compute_Deflection_vs_Pile_Length(int32_t k) { Run_Length_Study(k); }

}  // namespace torvi
