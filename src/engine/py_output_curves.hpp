#pragma once
// The p-y curves at the requested depths, after load case 1: every layer's
// p-y routine runs in report mode on the depths that fall in it and writes
// their curves, then the node grid is rebuilt.
namespace torvi {

void Compute_PY_Output_Curves();

}  // namespace torvi
