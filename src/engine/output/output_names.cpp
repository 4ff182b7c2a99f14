#include "engine/output/output_names.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "engine/output/run_sentences.hpp"

namespace torvi {

namespace {

// Enough for the first lines of any kind: the report's banner or error
// heading comes within its first few lines.
constexpr std::size_t Head_Bytes = 4096;

bool Starts(std::string_view line, std::string_view lead) { return line.substr(0, lead.size()) == lead; }

// Whether a line of TEXT, from its first character that is no blank, passes
// TEST; at most the first line that holds more than blanks is asked when
// FIRST_ONLY.
template <class Test>
bool Some_Line(std::string_view text, bool first_only, Test test) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const std::size_t lead = line.find_first_not_of(' '); lead != std::string_view::npos) {
            if (test(line.substr(lead))) return true;
            if (first_only) return false;
        }
        at = end + 1;
    }
    return false;
}

// The first line of an input data file: its tag, after a byte-order mark,
// blanks or a quote.
bool Is_Input_Data(std::string_view line) {
    if (Starts(line, "\xEF\xBB\xBF")) line.remove_prefix(3);
    const std::size_t at = line.find_first_not_of(" \t'\"");
    return at != std::string_view::npos && Starts(line.substr(at), "TORVIP8");
}

std::string_view First_Line(std::string_view text) {
    std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// One field of ES15.8 as a moment-curvature file writes it, either decimal
// symbol: [ -]d.ddddddddE[+-]dd.
bool Is_Curve_Field(std::string_view f) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (f.size() != 15 || (f[0] != ' ' && f[0] != '-') || !digit(f[1]) || (f[2] != '.' && f[2] != ',')) return false;
    for (std::size_t k = 3; k < 11; ++k)
        if (!digit(f[k])) return false;
    return f[11] == 'E' && (f[12] == '+' || f[12] == '-') && digit(f[13]) && digit(f[14]);
}

bool Opens_Block(std::string_view line) { return Starts(line, run_sentences::Block_Heading_Lead); }

bool Has_Form(std::string_view head, Output_Kind kind) {
    switch (kind) {
        case Output_Kind::Report:
            // The banner, or the block of an error raised before it, under
            // the notice that some have above them.
            return Some_Line(head, false, [](std::string_view line) {
                return Starts(line, "================================================================================") ||
                       Opens_Block(line) || Starts(line, run_sentences::Ended_Prematurely);
            });
        case Output_Kind::Messages:
            return Some_Line(head, true, [](std::string_view line) { return Starts(line, run_sentences::Input_Begun); }) ||
                   Some_Line(head, false, Opens_Block);
        case Output_Kind::Plot: {
            const std::string_view line = First_Line(head);
            return line.ends_with(run_sentences::Plot_Line_1);
        }
        case Output_Kind::Curve: {
            const std::string_view line = First_Line(head);
            return line.size() == 30 && Is_Curve_Field(line.substr(0, 15)) && Is_Curve_Field(line.substr(15));
        }
    }
    return false;
}

}  // namespace

const char* Output_Kind_Words(Output_Kind kind) {
    switch (kind) {
        case Output_Kind::Report: return "output report file";
        case Output_Kind::Plot: return "plot output file";
        case Output_Kind::Messages: return "runtime message file";
        case Output_Kind::Curve: return "moment-curvature file";
    }
    return "output file";
}

std::string Staged_Name(const std::string& final_name) { return final_name + ".partial"; }

File_Identity Identity_Of(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

std::string Unwritable_Name(const std::string& path, const File_Identity& input) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return {};
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a named pipe";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (!S_ISREG(st.st_mode)) return "no regular file";
    if (input.Is(st.st_dev, st.st_ino)) return "the input data file under another name";
    return {};
}

namespace {

// Why the file at PATH is no file of KIND that a run wrote; with CUT, one
// that a run was writing when it was stopped counts too: its text may end
// before its first line does.
std::string Not_Written_By_A_Run(const std::string& path, Output_Kind kind, bool cut) {
    // Opened without following a link or waiting on a pipe, and judged by
    // what was opened, so a name swapped meanwhile is not taken for the file.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return errno == ELOOP ? "a symbolic link" : "a file this program cannot read";
    }
    struct stat st;
    std::string why;
    char head[Head_Bytes];
    ssize_t got = 0;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "no regular file";
    } else if (st.st_uid != geteuid()) {
        why = "a file of another user";
    } else if ((st.st_mode & S_IWUSR) == 0) {
        why = "a read-only file";
    } else if (st.st_nlink != 1) {
        why = "a file with other names (hard links)";
    } else if (st.st_size > 0) {
        while ((got = read(fd, head, sizeof head)) < 0 && errno == EINTR) {
        }
        const std::string_view text(head, got > 0 ? static_cast<std::size_t>(got) : 0);
        // An empty file holds nothing to lose; a run that failed early leaves one.
        if (Some_Line(text, true, Is_Input_Data))
            why = "an input data file";
        else if (!Has_Form(text, kind) && !(cut && text.find('\n') == std::string_view::npos))
            why = std::string("no ") + Output_Kind_Words(kind) + " that this program wrote";
    }
    close(fd);
    return why;
}

}  // namespace

std::string Not_An_Earlier_Output(const std::string& path, Output_Kind kind) {
    return Not_Written_By_A_Run(path, kind, false);
}

std::string Not_Replaceable(const std::string& path, Output_Kind kind, const File_Identity& input) {
    std::string why = Unwritable_Name(path, input);
    return why.empty() ? Not_An_Earlier_Output(path, kind) : why;
}

std::string Not_A_Left_Staged_File(const std::string& path, Output_Kind kind) {
    return Not_Written_By_A_Run(path, kind, true);
}

}  // namespace torvi
