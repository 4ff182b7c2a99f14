#pragma once
// Set-up of the section at hand for one loading direction: the outline, bars
// and cores turned to the direction, the slice boundaries and areas, the
// concrete parameters and, for prestressed sections, the prestrains and the
// PCI estimates of the structural capacities (with their report block).
#include <cstdint>

#include "engine/model/fixed_array.hpp"

namespace torvi {

constexpr int32_t Concrete_Area_Not_Positive_Error = 14;
constexpr int32_t Strand_Area_Not_Positive_Error = 15;

// Angle in radians. StationX and b_Tapered are not used (no tapered section
// reaches the set-up); CoreModel is not used either. angle_index is the
// position of the angle in the loading-angle list: the prestress is worked
// out at the first angle only. A runtime error leaves the run error code set.
void Initialize_EI_Vars(double& StationX, double& Angle, Logical& b_Tapered, int32_t& OuterModel,
                        int32_t& CoreModel, int32_t angle_index = 1);

}  // namespace torvi
