#pragma once
// The clock and the file system as the engine sees them. Tests replace the
// clock so that dates and run times in the outputs are fixed.
#include <cstdint>
#include <functional>
#include <string>

namespace torvi {

// Wall clock: UTC seconds since 1970-01-01 00:00, 100 ns resolution.
double Wall_Clock_Seconds();

struct Local_Date_Time {
    int year, month, day, hour, minute, second;
};
Local_Date_Time Local_Time_Now();

// Replaces the clock until reset with an empty function.
void Set_Clock_For_Tests(std::function<double()> wall_clock, std::function<Local_Date_Time()> local_time);

// A file name made absolute against the working folder and split into its
// parts. Every part is empty when the name cannot be resolved; the drive stays
// empty where paths have no drive letters, the folder ends in its separator
// and the extension keeps its dot.
struct Path_Parts {
    std::string drive, dir, name, ext;
};
Path_Parts Split_Full_Path(const std::string& file_name);

// Size in bytes, or -1 when the file cannot be examined.
long long File_Size(const std::string& path);

}  // namespace torvi
