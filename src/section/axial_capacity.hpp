#pragma once
// Nominal axial structural capacities of the bar-reinforced, cased and steel
// pipe sections (types 0 to 4), with their lines under "Axial Structural
// Capacities:" of the section's dimension block. Both work on the section at
// hand as the section driver has set it up (kind, steel model, materials,
// station depth and width, casing, core and bars) and leave their results in
// Section_Material_Data, in kips or kN.
#include <cstdint>

namespace torvi {

// Pn under compression; sets TotalBarArea and AxialCompressionCapacity.
void Compute_Axial_Capacity();
// The areas of the materials, the load at which the concrete cracks under
// axial tension and Pt (both negative). The concrete's own parameters are the
// section set-up's to store (Compute_Concrete_Parameters).
void Compute_Tensile_Capacity();

}  // namespace torvi
