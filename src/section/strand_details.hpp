#pragma once
// The strands of a prestressed section (types 5 to 10): the prestress, the
// strand steel and the strand positions go into the work records, where the
// section analysis treats the strands as bars of the strand's steel model,
// and the "Prestressing Strand Details" and "Prestressing Strand Geometry"
// of the section's dimension block go to the report.

namespace torvi {

// Works on section Run_Status.i_Current_Section.
void Write_Strand_Details();

}  // namespace torvi
