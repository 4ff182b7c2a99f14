#pragma once
namespace torvi {
// The layering correction, every load case solved to convergence, and the
// summary after the last case.
void Run_Load_Case_Loop();
}  // namespace torvi
