#pragma once
// The load-case loop: every load case set up on the node grid and iterated to
// convergence, reported, and followed by the study of deflection versus pile
// length where the case asks for it; a case that fails ends the run with its
// runtime error.
#include <cstdint>

#include "engine/case_solution.hpp"

namespace torvi {

// Iterates the set-up case k with the load-case trace; a case that does not
// converge, settles beyond the deflection limit, or stands above the buckling
// load of the pile, writes its runtime error (28, 9, 10 or 11) and sets the
// run error code.
// `passes` receives the converging pass.
Case_Outcome Iterate_Load_Case(int32_t k, int32_t& passes, const Soil_Update& soil_update = {});

// Set-up and iteration of load case k.
Case_Outcome Solve_Load_Case(int32_t k, int32_t& passes);

// The layering correction, every load case solved to convergence and
// reported, and the summary after the last case.
void Run_Load_Case_Loop();

}  // namespace torvi
