#pragma once
// The material lines of a concrete pile section: concrete, reinforcing bars
// or prestressing strands, read for section Run_Status.i_Current_Section
// right after its geometry lines. Errors leave their code in Run_Status.
#include <cstdint>

namespace torvi {

void Read_Concrete_Data();

// The line of the diameter (or width) of the section whose material lines
// follow, named by the errors of the bar and strand layouts.
void Note_Section_Diameter_Line(int line);
void Read_Rebar_Data();
void Read_Strand_Data();

// Strand i of the current section: the section's Strand_fpu and Steel_E from
// the strand type, the strand's Bar_Diameter and Bar_Area from the strand
// table (metres and square metres in SI runs). A type or size without an
// entry gives the strand neither diameter nor area.
void Set_Strand_Properties(int32_t i, int32_t type, int32_t size);

// Whether the strand table has a row for this type and size.
bool Strand_Table_Has(int32_t type, int32_t size);

}  // namespace torvi
