#pragma once
// Modulus, tensile strength, strain at peak stress and cracking strain of the
// section's concrete, from ConcreteStrength, into Section_Material_Data.
#include <cstdint>

namespace torvi {

// code: the outer concrete model (OuterConcreteModel).
void Compute_Concrete_Parameters(int32_t code);

}  // namespace torvi
