/*
 * Reads the wall clock, the local time, path parts and file sizes from the system. Each clock call
 * first asks a replacement kept for the whole process and turns to the system only when that is
 * empty. The path and size queries use error codes, so a file system failure comes back as empty
 * parts or -1.
 */
#include "engine/output/platform.hpp"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace torvi {

namespace {
std::function<double()>& Clock_Override() {
    static std::function<double()> f;
    return f;
}
std::function<Local_Date_Time()>& Local_Override() {
    static std::function<Local_Date_Time()> f;
    return f;
}
}  // namespace

double Wall_Clock_Seconds() {
    if (Clock_Override()) return Clock_Override()();
    using namespace std::chrono;
    // Cut to whole ticks of 100 ns, then divided: 15000000 ticks give 1.5 s.
    const auto ticks = duration_cast<duration<long long, std::ratio<1, 10000000>>>(
                           system_clock::now().time_since_epoch())
                           .count();
    return static_cast<double>(ticks) / 1.0e7;
}

Local_Date_Time Local_Time_Now() {
    if (Local_Override()) return Local_Override()();
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Both replacements are set at each call, so an empty argument puts that clock back on the system
// even when the other is given.
void Set_Clock_For_Tests(std::function<double()> wall_clock, std::function<Local_Date_Time()> local_time) {
    Clock_Override() = std::move(wall_clock);
    Local_Override() = std::move(local_time);
}

Path_Parts Split_Full_Path(const std::string& file_name) {
    // Trailing blanks are no part of the name; a name of blanks alone gives empty parts.
    const std::size_t end = file_name.find_last_not_of(' ');
    if (end == std::string::npos) return {};
    std::error_code ec;
    const std::filesystem::path full =
        std::filesystem::absolute(std::filesystem::path(file_name.substr(0, end + 1)), ec).lexically_normal();
    if (ec || !full.has_filename()) return {};
    Path_Parts parts;
    parts.drive = full.root_name().string();
    const std::filesystem::path folder = full.parent_path();
    parts.dir = (folder.root_directory() / folder.relative_path()).string();
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    // A folder that is the root already ends in its separator. In /home/u, "out/run.txt" gives
    // "/home/u/out/", "run" and ".txt".
    if (parts.dir.empty() || parts.dir.back() != separator) parts.dir += separator;
    parts.name = full.stem().string();
    parts.ext = full.extension().string();
    return parts;
}

long long File_Size(const std::string& path) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(n);
}

}  // namespace torvi
