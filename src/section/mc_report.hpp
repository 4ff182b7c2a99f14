#pragma once
// The report pieces of a moment-curvature analysis (the concrete block, the
// legend of run messages, the table of curve points of every thrust row) and
// the moment-curvature files that the host reads, one per section and row.
// All work on the section at hand as the section driver and the analysis
// leave it in the section work records.
#include <cstdint>

namespace torvi {

// A curve file that has no name in the list file, or cannot be written.
constexpr int Runtime_Error_MC_File = 64;

// The concrete block of the section at hand (not for the steel pipe).
void Write_Concrete_Properties();
// The legend of the run messages; mode 1 with the full report only.
void Write_Run_Message_Legend(int32_t mode);
// Mode 1 with the full report only: the thrust line of row i_ThrustRow and
// the column titles of the table.
void Write_MC_Table_Heading(int32_t mode);
void Write_MC_Column_Titles();
// One line per computed point of thrust row t.
void Write_MC_Table_Rows(int32_t t);

// Entry of M_vs_EI_Report_Names that takes the curve of section s at thrust
// row t: (s - 1) x stride + t. The stride is the run's thrust count (the
// LRFD thrusts in LRFD runs), or the section's own count when larger, so a
// section whose list was cut short never shares a file with the next one.
int32_t fn_MC_File_Index(int32_t s, int32_t t);

// The curve of section s at row t from Moment_Curvature_Tables into its
// file: per point the moment (in-lb or kN-m) and the curvature, ES15.8.
// A name missing from the list, or a file that cannot be written, is runtime
// error Runtime_Error_MC_File.
void Write_MC_Curve_File(int32_t s, int32_t t);

}  // namespace torvi
