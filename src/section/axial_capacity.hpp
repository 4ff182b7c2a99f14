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

// The nominal axial capacities of a pile section, in kips (US customary) or
// kN: the squash load (positive) and the tensile capacity (negative).
struct Axial_Capacities {
    bool known = false;  // false: the section's strengths give it none
    double compression = 0.0;
    double tension = 0.0;
};
// The capacities of pile section s that its section analysis computes, from
// its input record alone and without writing anything: for the runs that
// analyse no section, and for every run before its sections are analysed.
// Types 0 to 4 by the same sums as Compute_Axial_Capacity and
// Compute_Tensile_Capacity; the prestressed types 5 to 10 by the PCI forms
// of their set-up on the area within their outline (the set-up adds up the
// same areas slice by slice); none for elastic, elastic-plastic, user-curve
// and micropile sections, nor for a prestressed section without concrete or
// strands.
Axial_Capacities Section_Axial_Capacities(int32_t s);

// The PCI capacities of a prestressed section of gross area Ag and strand
// area As: Pn = (0.85 f'c - 0.60 f_pc) Ag, f_pc being the concrete's stress
// after losses, and Nt = -As fpu. Stresses in ksi or kPa, areas in sq. in.
// or sq. m.
Axial_Capacities PCI_Axial_Capacities(double fc, double f_pc, double Ag, double As, double fpu);

}  // namespace torvi
