#pragma once
// The names of the two files the host writes into the working folder.
namespace torvi {
inline constexpr const char* Control_File_Name = "NAMES.DAT";
inline constexpr const char* MC_List_File_Name = "M_vs_EI_report_names.txt";
}  // namespace torvi
