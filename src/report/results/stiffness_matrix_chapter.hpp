#pragma once
// The chapter "Computed Pile-head Stiffness Matrix Values" and the plot
// records "Line 14" and "Line 15", written after the last case of a pile-head
// stiffness series from the head responses the series stored per case.
#include <cstdint>
#include <string>

namespace torvi {

// Point j of n: K22 and K32 of zero-rotation case j, K23 and K33 of
// zero-deflection case n + j, all as magnitudes.
struct Stiffness_Terms {
    double K22, K32, K23, K33;
};
// False when a divisor of point j is zero (or a term is not a finite number);
// the terms are then not formed.
bool Form_Stiffness_Terms(int32_t j, int32_t n, Stiffness_Terms& terms);

// The chapter itself (declared with the other results chapters as well).
// A point without finite terms ends the run with runtime error 45 before
// anything is written.
void Write_Stiffness_Matrix_Chapter();

// The chapter of a series that case `stopped` (from 1) ended: the cases
// computed before it in their tables (a term whose divisor is zero shows as
// not a number), the plot records of the points whose two cases were both
// computed, and a note of where and why (`reason`, the end of a sentence)
// the rest stopped. Nothing when no case was computed.
void Write_Stopped_Stiffness_Matrix_Chapter(int32_t stopped, const std::string& reason);

}  // namespace torvi
