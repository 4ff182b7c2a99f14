#pragma once
// The opening of the report: banner, the files of the run and the date.
#include <string>

namespace torvi {

// Banner block and the chapter "Files Used for Analysis" (report and
// runtime message file).
void Write_Report_Header();

// A path or file name of up to 256 characters in report lines of at most 80
// columns, cut at fixed columns.
void Write_Wrapped_Path(const std::string& text);

// The chapter "Date and Time of Analysis".
void Write_Date_Time();

}  // namespace torvi
