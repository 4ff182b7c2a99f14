#pragma once
// The material lines of a concrete pile section: concrete, reinforcing bars
// or prestressing strands, read for section Run_Status.i_Current_Section
// right after its geometry lines. Errors leave their code in Run_Status.
#include <cstdint>
#include <string>
#include <vector>

namespace torvi {

// The text lines of the concrete, bar and strand data, compared whole.
namespace Material_Line {
constexpr const char* Default_Tensile = "Use default concrete tensile strength";
constexpr const char* Override_Tensile = "Override concrete tensile strength";
constexpr const char* Input_Curve = "Input stress-strain curve for concrete";
constexpr const char* Internal_Curve = "Use internal stress-strain curve for concrete";
constexpr const char* No_Rebar = "No rebar";
constexpr const char* Same_As_Above = "Rebar Arrangement Same As Section Above";
constexpr const char* Not_Same_As_Above = "Rebar Arrangement Not Same As Section Above";
constexpr const char* Rebar_Circle = "Rebar in circle";
constexpr const char* Rebar_Pattern = "Rebar in noncircular pattern";
constexpr const char* Autoposition = "Autoposition strands";
constexpr const char* Manual_Strands = "Manually-positioned strands";
}  // namespace Material_Line

// Every text line above: the lines a concrete section may hold.
std::vector<std::string> Material_Line_Texts();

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
