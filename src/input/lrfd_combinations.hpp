#pragma once
// The factored load combinations of an LRFD run and their report chapter.
namespace torvi {
// Load group forces, their totals by type and the factored forces of every
// combination must be smaller than this in magnitude (lbs, in-lbs or kN,
// kN-m): the LRFD chapter reports them with two decimals in fields of 14
// characters, and the thrusts with three in 16.
constexpr double Largest_LRFD_Force = 1.0e10;
// Input error 40, naming the type or combination and its line, on a total by
// type or a factored force that is not smaller than Largest_LRFD_Force; the
// batter turns the factored forces with no more than doubling them.
bool Check_LRFD_Force_Sizes();
// Sums the load groups by type, forms the factored pile-head loads of every
// combination (turned into transverse shear and axial force on a battered
// pile), and makes the distinct factored axial forces, ascending, the thrust
// levels of the moment-curvature tables, with each combination's position
// among them. Writes the LRFD loading chapter while doing so. Forces are
// still in the input units (lbs, in-lbs or kN, kN-m) when it is called.
void Write_LRFD_Load_Echo();
}  // namespace torvi
