#pragma once
// The names of the two files the host writes into the working folder, and of
// the file the engine writes there itself.
namespace torvi {
inline constexpr const char* Control_File_Name = "NAMES.DAT";
inline constexpr const char* MC_List_File_Name = "M_vs_EI_report_names.txt";
// Where unit 8 lands while the runtime message file is not yet open.
inline constexpr const char* Default_Message_File = "torvi_messages.txt";
}  // namespace torvi
