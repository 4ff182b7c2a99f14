#include "engine/output/run_units.hpp"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/model/run_records.hpp"
#include "engine/output/output_names.hpp"

namespace torvi {

namespace {

// Large enough that a run writes its files in a few hundred pieces instead
// of one system call per 4 KiB; its pages are touched only as far as a file
// fills it.
constexpr std::size_t File_Buffer_Bytes = 32 * 1024;

// The file as the block of an unprintable result names it.
std::string File_Named(Unit u, const std::string& path) {
    const std::string kind = std::string("the ") + Run_File_Kind(u);
    return u == Unit::Curve_File ? kind + " " + path : kind;
}

// The report and the message file are read by people: their lines end at
// their last character, whatever width the fields that built them had. The
// plot and moment-curvature files keep their fields whole, as they are read
// by position.
bool Trims_Lines(Unit u) { return u == Unit::Report || u == Unit::Messages; }

Output_Kind Kind_Of(Unit u) {
    switch (u) {
        case Unit::Report: return Output_Kind::Report;
        case Unit::Plot: return Output_Kind::Plot;
        case Unit::Messages: return Output_Kind::Messages;
        default: return Output_Kind::Curve;
    }
}

}  // namespace

const char* Run_File_Kind(Unit u) {
    if (u == Unit::Stderr || u == Unit::Input) return "output file";
    return Output_Kind_Words(Kind_Of(u));
}

Output_Unit_Hooks& Output_Hooks() {
    static Output_Unit_Hooks hooks;
    return hooks;
}

namespace {

// The files of the run, each under its staged name until the run ends.
struct Staged_File {
    std::string final_name, staged;
    Output_Kind kind;
    File_Identity made;  // the file made, told from another put at its name since
    bool closed = false, whole = false;
};
std::vector<Staged_File>& Staged_Files() {
    static std::vector<Staged_File> files;
    return files;
}

File_Identity Input_Identity() {
    const std::string input = Trim_Right(Run_Files.Input_Data_File_Name);
    return input.empty() ? File_Identity{} : Identity_Of(input);
}

// A new staged file for FINAL_NAME, made by this run: never a link followed,
// a pipe waited on or a file of someone else's emptied. A file the run has
// already written and closed under that name is started afresh; one still
// open is another file of the run given the same name.
std::FILE* Open_Staged(const std::string& final_name, Output_Kind kind, std::string& problem) {
    problem = Not_Replaceable(final_name, kind, Input_Identity());
    auto& files = Staged_Files();
    for (const Staged_File& f : files)
        if (problem.empty() && f.final_name == final_name && !f.closed) problem = "named twice among the run's files";
    if (!problem.empty()) return nullptr;
    const std::string staged = Staged_Name(final_name);
    std::erase_if(files, [&](const Staged_File& f) {
        if (f.final_name != final_name) return false;
        unlink(f.staged.c_str());
        return true;
    });
    const int fd = open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) problem = "being written by another run (" + staged + " exists)";
        return nullptr;
    }
    struct stat st;
    std::FILE* file = fstat(fd, &st) == 0 ? fdopen(fd, "w") : nullptr;
    if (file == nullptr) {
        close(fd);
        unlink(staged.c_str());
        return nullptr;
    }
    files.push_back({final_name, staged, kind, {st.st_dev, st.st_ino}});
    return file;
}

void Mark_Closed(const std::string& final_name, bool whole) {
    for (auto& f : Staged_Files())
        if (f.final_name == final_name && !f.closed) {
            f.closed = true;
            f.whole = whole;
        }
}

// Curve files first and the report last: a report in place means the run's
// other files are. A name that came to hold something else while the run
// went on keeps it, and the new file stays under its staged name, said on
// standard error.
void Put_Run_Files_In_Place() {
    auto& files = Staged_Files();
    const File_Identity input = Input_Identity();
    for (const Output_Kind kind : {Output_Kind::Curve, Output_Kind::Plot, Output_Kind::Messages, Output_Kind::Report}) {
        for (const Staged_File& f : files) {
            if (f.kind != kind) continue;
            struct stat st;
            // Only the file the run made: whatever was put at its name since is left as it is.
            if (lstat(f.staged.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !f.made.Is(st.st_dev, st.st_ino))
                continue;
            if (!f.whole) {
                unlink(f.staged.c_str());
                continue;
            }
            std::string problem = Not_Replaceable(f.final_name, kind, input);
            if (problem.empty() && rename(f.staged.c_str(), f.final_name.c_str()) == 0) continue;
            if (problem.empty()) problem = std::string("a name that cannot be replaced: ") + std::strerror(errno);
            Write_Line(Unit::Stderr, "The " + std::string(Output_Kind_Words(kind)) + " " + f.final_name +
                                         " was kept as it is: it became " + problem +
                                         " during the run. This run's file is " + f.staged + ".");
        }
    }
    files.clear();
}

}  // namespace

std::vector<std::string> Output_Name_Refused(const std::string& name, const std::string& problem) {
    return {"Problem:  The output file " + name + " is " + problem + ",",
            "          and a run writes only over a file that an earlier run wrote.",
            "Solution: Rename or remove that file, or write the outputs into another folder."};
}

bool Output_Unit::Open(const std::string& path) {
    Close();
    file_ = Open_Staged(path, Kind_Of(unit_), open_problem_);
    owns_file_ = file_ != nullptr;
    path_ = path;
    lines_ = 0;
    Use_Buffer();
    return file_ != nullptr;
}

void Output_Unit::Use_Buffer() {
    if (!file_) return;
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(File_Buffer_Bytes);
    std::setvbuf(file_, buffer_.get(), _IOFBF, File_Buffer_Bytes);
}

void Output_Unit::Open_Memory() {
    Close();
    memory_ = true;
    memory_text_.clear();
    lines_ = 0;
}

bool Output_Unit::Close() {
    if (has_pending_) End_Line();
    Flush();
    bool ok = !failed_;
    if (file_ && owns_file_) {
        if (std::fclose(file_) != 0) ok = false;
        Mark_Closed(path_, ok);
    }
    file_ = nullptr;
    buffer_.reset();
    owns_file_ = false;
    memory_ = false;
    failed_ = false;
    path_.clear();
    return ok;
}

bool Output_Unit::Flush() {
    if (file_ && !failed_ && std::fflush(file_) != 0) Fail();
    return !failed_;
}

void Output_Unit::Fail() {
    // Standard output and standard error belong to the host.
    if (!owns_file_) return;
    failed_ = true;
    if (Output_Hooks().write_failed) Output_Hooks().write_failed(unit_, path_);
}

void Output_Unit::Rewind() {
    pending_.clear();
    has_pending_ = false;
    lines_ = 0;
    if (Output_Hooks().file_restarted) Output_Hooks().file_restarted(File_Named(unit_, path_));
    if (memory_) {
        memory_text_.clear();
    } else if (file_ && owns_file_ && !failed_) {
        // What waits in the buffer is dropped unwritten, and a regular file is
        // emptied through its handle, never by its name. Text that already
        // went down a pipe cannot be taken back.
        __fpurge(file_);
        struct stat st;
        if (fstat(fileno(file_), &st) != 0) {
            Fail();
        } else if (S_ISREG(st.st_mode) && (ftruncate(fileno(file_), 0) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)) {
            Fail();
        }
    }
}

void Output_Unit::Emit(const std::string& line) {
    ++lines_;
    if (!Unprintable_Result.pending_fields.empty() && unit_ != Unit::Stderr && Output_Hooks().line_written)
        Output_Hooks().line_written(File_Named(unit_, path_), lines_, line);
    const bool trim = Trims_Lines(unit_);
    if (memory_) {
        std::size_t n = line.size();
        while (trim && n > 0 && line[n - 1] == ' ') --n;
        memory_text_.append(line, 0, n);
        memory_text_ += '\n';
        return;
    }
    if (!file_) {
        // Not open yet: the report goes to standard output, the message file
        // to a default file in the working folder, unit 0 to standard error.
        switch (unit_) {
            case Unit::Report: file_ = stdout; break;
            case Unit::Stderr: file_ = stderr; break;
            case Unit::Messages:
                file_ = std::fopen(Default_Message_File, "w");
                owns_file_ = file_ != nullptr;
                path_ = Default_Message_File;
                Use_Buffer();
                break;
            default: break;
        }
        if (!file_) return;
    }
    // A file that failed takes nothing more.
    if (failed_) return;
    // As a C string: a line ends at a NUL it may hold.
    std::size_t n = std::strlen(line.c_str());
    while (trim && n > 0 && line[n - 1] == ' ') --n;
    if (std::fwrite(line.c_str(), 1, n, file_) != n || std::fputc('\n', file_) == EOF) Fail();
}

void Output_Unit::Put(const std::string& piece) {
    pending_ += piece;
    has_pending_ = true;
}

void Output_Unit::Write_Line(const std::string& text) {
    if (!has_pending_) {
        Emit(text);
        return;
    }
    std::string line = pending_ + text;
    pending_.clear();
    has_pending_ = false;
    Emit(line);
}

void Output_Unit::End_Line() { Write_Line(std::string()); }

Output_Unit& Unit_Stream(Unit u) {
    static Output_Unit err(Unit::Stderr), report(Unit::Report), plot(Unit::Plot), messages(Unit::Messages);
    switch (u) {
        case Unit::Report: return report;
        case Unit::Plot: return plot;
        case Unit::Messages: return messages;
        default: return err;
    }
}

char Decimal_Of(Unit u) {
    if (u == Unit::Plot) return '.';
    // Asked for every number written: compared in place, not trimmed into a copy.
    const std::string_view mode = Run_Files.Decimal_Mode;
    const std::size_t end = mode.find_last_not_of(' ');
    return end != std::string_view::npos && mode.substr(0, end + 1) == "COMMA" ? ',' : '.';
}

void Write_Line(Unit u, const std::string& text) { Unit_Stream(u).Write_Line(text); }

void Write_Empty_Lines(Unit u, int n) {
    for (int i = 0; i < n; ++i) Unit_Stream(u).Write_Line(std::string());
}

void Flush_Run_Units() {
    for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Flush();
}

void Close_Run_Units() {
    Input_Data_Unit().Close();
    // Every file is flushed before any is closed, so that the block of a
    // failed one still reaches the others.
    Flush_Run_Units();
    bool closed = true;
    for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages})
        if (!Unit_Stream(u).Close()) closed = false;
    // A file that fails only when closed leaves no file open for the block.
    if (!closed && Output_Hooks().close_failed) Output_Hooks().close_failed();
    Put_Run_Files_In_Place();
}

// Read through the C library: a C++ file stream would set up the locale
// machinery, which costs a short run more than its reading.
bool Read_Text_Lines(const char* path, std::vector<std::string>& lines, std::size_t max_lines) {
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    std::string text;
    char block[8192];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, f)) > 0) text.append(block, got);
    std::fclose(f);
    std::size_t at = 0;
    while (at < text.size() && lines.size() < max_lines) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::size_t stop = end;
        if (stop > at && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text, at, stop - at);
        at = end + 1;
    }
    return true;
}

std::string_view Input_Lines::operator[](std::size_t i) const {
    const std::size_t begin = starts_[i];
    std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] - 1 : text_.size();
    if (i + 1 == starts_.size() && end > begin && text_[end - 1] == '\n') --end;
    if (end > begin && text_[end - 1] == '\r') --end;
    return std::string_view(text_).substr(begin, end - begin);
}

Input_Lines& Input_Lines::operator=(const std::vector<std::string>& lines) {
    clear();
    for (const std::string& l : lines) (text_ += l) += '\n';
    Index_From(0);
    return *this;
}

void Input_Lines::clear() {
    // Given back, not kept: a large file's text is not held after its run.
    std::string().swap(text_);
    std::vector<uint32_t>().swap(starts_);
}

// A line begins at the start of the text and after each newline that more
// text follows.
void Input_Lines::Index_From(std::size_t at) {
    const char* text = text_.data();
    const std::size_t n = text_.size();
    if (at >= n) return;
    const bool starts_line = at == 0 || text[at - 1] == '\n';
    const auto ends = static_cast<std::size_t>(std::count(text + at, text + n - 1, '\n'));
    // Sized once and filled in place: a file of blank lines has as many
    // lines as bytes.
    std::size_t k = starts_.size();
    starts_.resize(k + ends + (starts_line ? 1 : 0));
    uint32_t* start = starts_.data();
    if (starts_line) start[k++] = static_cast<uint32_t>(at);
    for (std::size_t i = at; i + 1 < n; ++i)
        if (text[i] == '\n') start[k++] = static_cast<uint32_t>(i + 1);
}

std::size_t Input_Lines::Find_Lone_Carriage_Return(std::size_t from) const {
    if (from >= starts_.size()) return SIZE_MAX;
    const char* text = text_.data();
    const std::size_t n = text_.size();
    for (std::size_t at = starts_[from]; at < n; ++at) {
        const void* cr = std::memchr(text + at, '\r', n - at);
        if (cr == nullptr) break;
        at = static_cast<std::size_t>(static_cast<const char*>(cr) - text);
        // The CR of a CRLF, or of the last line, ends its line.
        if (at + 1 == n || text[at + 1] == '\n') continue;
        const auto next = std::upper_bound(starts_.begin(), starts_.end(), static_cast<uint32_t>(at));
        return static_cast<std::size_t>(next - starts_.begin()) - 1;
    }
    return SIZE_MAX;
}

bool Input_Lines::Read_Line(std::FILE* f) {
    const std::size_t at = text_.size();
    int c;
    while ((c = std::getc(f)) != EOF) {
        text_ += static_cast<char>(c);
        if (c == '\n') break;
    }
    Index_From(at);
    return text_.size() > at;
}

bool Input_Lines::Read_Rest(std::FILE* f, std::size_t limit, std::size_t expected) {
    const std::size_t at = text_.size();
    // Taken in at the size the file had, so that the text is not copied as
    // it grows; one byte more tells a file that has outgrown the limit.
    text_.reserve(std::min(std::max(expected, at), limit) + 1);
    constexpr std::size_t Block = std::size_t{1} << 20;
    bool within = true;
    for (;;) {
        const std::size_t held = text_.size();
        const std::size_t left = held <= limit ? limit - held : 0;
        // Within the room taken while it lasts: the text is not copied.
        const std::size_t spare = text_.capacity() - held;
        const std::size_t room = std::min({left >= Block ? Block : left + 1, spare > 0 ? spare : Block});
        text_.resize(held + room);
        const std::size_t got = std::fread(text_.data() + held, 1, room, f);
        text_.resize(held + got);
        if (text_.size() > limit) {
            within = false;
            break;
        }
        if (got < room) break;
    }
    if (!within) return false;
    Index_From(at);
    return true;
}

void Input_Lines::Drop_Line_Start(std::size_t n) {
    if (!starts_.empty()) starts_[0] += static_cast<uint32_t>(std::min(n, (*this)[0].size()));
}

bool Input_Unit::Open(const std::string& path) { return Open_Unread(path) && Read_Rest(); }

bool Input_Unit::Open_Unread(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "rb");
    if (file_ == nullptr) return false;
    struct stat st;
    size_ = fstat(fileno(file_), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
    open = true;
    return true;
}

bool Input_Unit::Read_Line() { return file_ != nullptr && lines.Read_Line(file_); }

bool Input_Unit::Read_Rest(std::size_t limit) {
    if (file_ == nullptr) return true;
    const std::size_t expected = size_ > 0 ? static_cast<std::size_t>(size_) : 0;
    const bool within = lines.Read_Rest(file_, limit, expected);
    std::fclose(file_);
    file_ = nullptr;
    return within;
}

void Input_Unit::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    size_ = -1;
    lines.clear();
    rows_ended.clear();
    next_line = 0;
    open = false;
}

Input_Unit& Input_Data_Unit() {
    static Input_Unit unit;
    return unit;
}

}  // namespace torvi
