#pragma once
// The factored load combinations of an LRFD run and their report chapter.
namespace torvi {
// Sums the load groups by type, forms the factored pile-head loads of every
// combination (turned into transverse shear and axial force on a battered
// pile), and makes the distinct factored axial forces, ascending, the thrust
// levels of the moment-curvature tables, with each combination's position
// among them. Writes the LRFD loading chapter while doing so. Forces are
// still in the input units (lbs, in-lbs or kN, kN-m) when it is called.
void Write_LRFD_Load_Echo();
}  // namespace torvi
