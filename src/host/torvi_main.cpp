// torvi: runs the engine on one input data file.
//
//   torvi [--comma] [--out DIR] INPUT
//   torvi --help | --version
//
// DIR (default: the input's folder) receives the outputs. NAMES.DAT and
// M_vs_EI_report_names.txt go into a fresh working folder of this program's
// own, naming the input and outputs by absolute path, so no file of the user's
// is ever overwritten by them; LGO runs there, the folder is removed, and this
// program says where the report is and what the returned status means, with
// the message block of the error that ended the run and the number of
// warnings on standard error.
// Exit code: 0 for a status <= 0, 1 for an error status, 2 for a problem of
// this program itself (bad arguments, missing input, unwritable folder).
//
// Written on the C library and POSIX alone: a run is short, and a C++ runtime
// of the host's own would cost it more to load and start than the analysis.
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "engine/lgo.hpp"

namespace {

constexpr size_t Max_Name = 256;
constexpr int Num_MC_Names = 100;

constexpr const char* Usage = "usage: torvi [--comma] [--out DIR] INPUT\n       torvi --help | --version\n";

void Print_Help() {
    fputs(Usage, stdout);
    fputs("\n"
          "Analyses the laterally loaded pile of the input data file INPUT and writes\n"
          "the report and the other output files.\n"
          "\n"
          "Options:\n"
          "  --out DIR   write the output files into DIR (made when missing);\n"
          "              default: the folder of INPUT\n"
          "  --comma     write the report and the message file with a decimal comma\n"
          "  --help      print this text and exit\n"
          "  --version   print the engine's version and exit\n"
          "\n"
          "Files written, NAME being INPUT's name without its extension:\n"
          "  NAME.report.txt     the output report\n"
          "  NAME.plot.txt       the plot output file\n"
          "  NAME.messages.txt   the runtime message file\n"
          "  NAME.mc001.txt ...  the moment-curvature files of the section analysis\n"
          "The engine's control files go to a temporary folder, removed after the run\n"
          "or when it is stopped: in the folder that TMPDIR (else TMP, TEMP, TEMPDIR)\n"
          "names when set and not empty, which must then exist; else in\n"
          "XDG_RUNTIME_DIR, /dev/shm or /tmp.\n"
          "\n"
          "Exit codes:\n"
          "  0  the run ended normally or with warnings\n"
          "  1  an input error or a runtime error ended the run (its message is shown;\n"
          "     see the report)\n"
          "  2  the run could not be started (arguments, input file, output folder)\n"
          "\n"
          "The input data file: docs/input-format.md in the Torvi sources\n",
          stdout);
}

// Anything already written to standard output goes out before a message on
// standard error, so the two keep their order when they share a file.
void Put_Error_Text(const char* text, size_t size) {
    fflush(stdout);
    fwrite(text, 1, size, stderr);
}

int Host_Problem(const char* reason, const char* subject = "") {
    const size_t size = strlen(reason) + strlen(subject) + 9;
    char* line = static_cast<char*>(malloc(size));
    if (line == nullptr) return 2;
    snprintf(line, size, "torvi: %s%s\n", reason, subject);
    Put_Error_Text(line, strlen(line));
    free(line);
    return 2;
}

// A text on the heap, freed with its owner.
class Text {
public:
    Text() = default;
    explicit Text(char* owned) : p_(owned) {}
    Text(Text&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
    Text& operator=(Text&& other) noexcept {
        if (this != &other) {
            free(p_);
            p_ = other.p_;
            other.p_ = nullptr;
        }
        return *this;
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { free(p_); }
    const char* C() const { return p_ != nullptr ? p_ : ""; }
    bool Empty() const { return p_ == nullptr || p_[0] == '\0'; }
    size_t Size() const { return p_ != nullptr ? strlen(p_) : 0; }

private:
    char* p_ = nullptr;
};

// Out of memory here is out of memory before the analysis has begun.
char* Allocate(size_t size) {
    char* p = static_cast<char*>(malloc(size));
    if (p == nullptr) {
        fputs("torvi: out of memory\n", stderr);
        exit(2);
    }
    return p;
}

Text Concat(const char* a, const char* b = "", const char* c = "", const char* d = "") {
    const size_t na = strlen(a), nb = strlen(b), nc = strlen(c), nd = strlen(d);
    char* p = Allocate(na + nb + nc + nd + 1);
    memcpy(p, a, na);
    memcpy(p + na, b, nb);
    memcpy(p + na + nb, c, nc);
    memcpy(p + na + nb + nc, d, nd);
    p[na + nb + nc + nd] = '\0';
    return Text(p);
}

// The first n characters of s.
Text Leading(const char* s, size_t n) {
    char* p = Allocate(n + 1);
    memcpy(p, s, n);
    p[n] = '\0';
    return Text(p);
}

bool Ends_With_Separator(const char* path) {
    const size_t n = strlen(path);
    return n > 0 && path[n - 1] == '/';
}

// FOLDER/NAME, with no separator doubled when FOLDER ends with one.
Text Join(const char* folder, const char* name, const char* name_end = "") {
    return Concat(folder, Ends_With_Separator(folder) || folder[0] == '\0' ? "" : "/", name, name_end);
}

// The current folder; empty when it cannot be told.
Text Current_Folder() {
    char* cwd = getcwd(nullptr, 0);
    return cwd != nullptr ? Text(cwd) : Text();
}

// PATH made absolute against the current folder, as it is written.
Text Absolute(const char* path) {
    if (path[0] == '/') return Concat(path);
    const Text cwd = Current_Folder();
    return Join(cwd.C(), path);
}

// PATH with separators single, "." names dropped and every "NAME/.." taken
// out, on the text alone; a ".." at the root stays at the root. A path that
// names a folder by a final separator, "." or ".." keeps a final separator;
// a root of several separators stays as written.
Text Lexically_Normal(const char* path) {
    const size_t n = strlen(path);
    if (strspn(path, "/") == n) return Concat(path);
    const bool rooted = path[0] == '/';
    // The kept names, each as offset and length in PATH.
    size_t* start = static_cast<size_t*>(static_cast<void*>(Allocate((n / 2 + 1) * sizeof(size_t))));
    size_t* length = static_cast<size_t*>(static_cast<void*>(Allocate((n / 2 + 1) * sizeof(size_t))));
    size_t kept = 0;
    bool trailing = false;
    auto is_dotdot = [&](size_t k) { return length[k] == 2 && path[start[k]] == '.' && path[start[k] + 1] == '.'; };
    for (size_t i = 0; i < n;) {
        while (i < n && path[i] == '/') ++i;
        if (i == n) {
            trailing = kept > 0;
            break;
        }
        const size_t b = i;
        while (i < n && path[i] != '/') ++i;
        const size_t len = i - b;
        if (len == 1 && path[b] == '.') {
            trailing = kept > 0;
        } else if (len == 2 && path[b] == '.' && path[b + 1] == '.') {
            if (kept > 0 && !is_dotdot(kept - 1)) {
                --kept;
                trailing = kept > 0;
            } else if (!rooted) {
                start[kept] = b;
                length[kept++] = len;
                trailing = false;
            }
        } else {
            start[kept] = b;
            length[kept++] = len;
            trailing = false;
        }
    }
    if (kept > 0 && is_dotdot(kept - 1)) trailing = false;
    char* out = Allocate(n + 2);
    size_t o = 0;
    if (rooted) out[o++] = '/';
    for (size_t k = 0; k < kept; ++k) {
        if (k > 0) out[o++] = '/';
        memcpy(out + o, path + start[k], length[k]);
        o += length[k];
    }
    if (trailing) out[o++] = '/';
    if (o == 0) out[o++] = '.';
    out[o] = '\0';
    free(start);
    free(length);
    return Text(out);
}

// The folder part of a normalised PATH that ends in a file's name.
Text Parent(const char* path) {
    const char* slash = strrchr(path, '/');
    if (slash == nullptr) return Text();
    // Separators before the name go with it; the root alone stays.
    while (slash > path && slash[-1] == '/') --slash;
    if (slash == path) return Concat("/");
    return Leading(path, static_cast<size_t>(slash - path));
}

// The last name of PATH without its extension; a name that begins with its
// only dot, "." and ".." keep it.
Text Stem(const char* path) {
    const char* slash = strrchr(path, '/');
    const char* name = slash != nullptr ? slash + 1 : path;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) return Concat(name);
    const char* dot = strrchr(name, '.');
    if (dot == nullptr || dot == name) return Concat(name);
    return Leading(name, static_cast<size_t>(dot - name));
}

bool Is_Regular_File(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool Is_Directory(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes the absolute folder PATH and any folder above it that is missing.
void Make_Folders(const char* path) {
    if (path[0] == '\0') return;
    Text copy = Concat(path);
    char* p = const_cast<char*>(copy.C());
    for (char* s = p + 1;; ++s) {
        if (*s == '/' || *s == '\0') {
            const char end = *s;
            *s = '\0';
            if (s[-1] != '/') mkdir(p, 0777);
            *s = end;
            if (end == '\0') break;
        }
    }
}

void Status_Words(int32_t status, char* words, size_t size) {
    if (status == 0)
        snprintf(words, size, "ended normally");
    else if (status == torvi::Status_Several_Warnings)
        snprintf(words, size, "ended with several warnings (see the report's warning summary)");
    else if (status < 0)
        snprintf(words, size, "ended with warning %ld", -static_cast<long>(status));
    else if (status == torvi::Status_Wrong_Interface)
        snprintf(words, size, "refused: wrong interface number");
    else if (status >= 100 && status <= 199)
        snprintf(words, size, "ended with input error %ld", static_cast<long>(status - 100));
    else if (status >= 200 && status <= 299)
        snprintf(words, size, "ended with runtime error %ld", static_cast<long>(status - 200));
    else
        snprintf(words, size, "ended with internal error %ld", static_cast<long>(status));
}

bool Has_Control_Character(const char* name) {
    for (const char* c = name; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) < 32) return true;
    return false;
}

// The folders the working folder may go in, in order: the one that TMPDIR,
// TMP, TEMP or TEMPDIR names (the first set and not empty, which names it in
// VARIABLE), which is then the only one; else the user's runtime folder, the
// shared memory folder and /tmp. The control files live for one run: a folder
// in memory spares the disk a folder made and removed on every run.
int Temporary_Folders(const char* folders[3], const char** variable) {
    static const char* const Variables[] = {"TMPDIR", "TMP", "TEMP", "TEMPDIR"};
    for (const char* name : Variables) {
        if (const char* value = getenv(name); value != nullptr && value[0] != '\0') {
            folders[0] = value;
            *variable = name;
            return 1;
        }
    }
    *variable = nullptr;
    int n = 0;
    if (const char* runtime = getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') folders[n++] = runtime;
    folders[n++] = "/dev/shm";
    folders[n++] = "/tmp";
    return n;
}

int Remove_Entry(const char* path, const struct stat*, int, struct FTW*) { return remove(path) != 0 ? 1 : 0; }

// Every entry the run can make in the working folder, then the folder itself,
// for a signal handler to remove with unlink and rmdir alone; armed while the
// folder exists.
constexpr int Num_Work_Entries = 3;
const char* volatile Work_Entries[Num_Work_Entries + 1];
volatile sig_atomic_t Work_Armed = 0;

const int Stop_Signals[] = {SIGTERM, SIGINT, SIGHUP};

// A stopped run leaves no working folder behind; the signal then ends the
// program as it would have without this handler.
void Remove_Work_And_Stop(int sig) {
    if (Work_Armed != 0) {
        for (int k = 0; k < Num_Work_Entries; ++k) unlink(Work_Entries[k]);
        rmdir(Work_Entries[Num_Work_Entries]);
    }
    raise(sig);  // delivered on return, with the default action restored
}

void Catch_Stop_Signals() {
    for (int sig : Stop_Signals) {
        struct sigaction old;
        // A signal ignored by whoever started this program stays ignored.
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = Remove_Work_And_Stop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(sig, &action, nullptr);
    }
}

// A fresh folder for the control file and the list file, removed with this
// object or when a signal stops the program.
class Working_Folder {
public:
    Working_Folder() {
        Catch_Stop_Signals();
        const char* folders[3];
        const int n = Temporary_Folders(folders, &variable_);
        for (int k = 0; k < n && path_.Empty(); ++k) {
            if (variable_ == nullptr && !Is_Directory(folders[k])) continue;
            folder_ = folders[k];
            Text tmpl = Join(folders[k], "torvi_XXXXXX");
            // No signal between the folder's making and its arming for removal.
            sigset_t stops, old;
            sigemptyset(&stops);
            for (int sig : Stop_Signals) sigaddset(&stops, sig);
            sigprocmask(SIG_BLOCK, &stops, &old);
            if (mkdtemp(const_cast<char*>(tmpl.C())) != nullptr) {
                path_ = Absolute(tmpl.C());
                entries_[0] = Join(path_.C(), torvi::Control_File_Name);
                entries_[1] = Join(path_.C(), torvi::MC_List_File_Name);
                entries_[2] = Join(path_.C(), torvi::Default_Message_File);
                for (int e = 0; e < Num_Work_Entries; ++e) Work_Entries[e] = entries_[e].C();
                Work_Entries[Num_Work_Entries] = path_.C();
                Work_Armed = 1;
            } else {
                error_ = errno;
            }
            sigprocmask(SIG_SETMASK, &old, nullptr);
        }
    }
    ~Working_Folder() {
        // Entries before their folder, links not followed.
        if (!path_.Empty()) nftw(path_.C(), Remove_Entry, 16, FTW_DEPTH | FTW_PHYS);
        Work_Armed = 0;
    }
    Working_Folder(const Working_Folder&) = delete;
    Working_Folder& operator=(const Working_Folder&) = delete;
    const Text& Path() const { return path_; }
    // Why no folder could be made in the folder that a variable names; empty
    // otherwise.
    Text Problem() const {
        if (!path_.Empty() || variable_ == nullptr) return Text();
        return Concat(folder_, Concat(" (named by ", variable_, "): ").C(), strerror(error_));
    }

private:
    Text path_;
    Text entries_[Num_Work_Entries];
    const char* variable_ = nullptr;
    const char* folder_ = "";
    int error_ = 0;
};

// Writes each of COUNT names on a line of its own into a new file PATH.
bool Write_Lines(const char* path, const Text* names, int count) {
    FILE* f = fopen(path, "w");
    if (f == nullptr) return false;
    for (int k = 0; k < count; ++k) {
        fputs(names[k].C(), f);
        fputc('\n', f);
    }
    const bool written = ferror(f) == 0;
    return fclose(f) == 0 && written;
}


// The lines of a regular file, one by one. Anything else (a named pipe, a
// terminal) is not read: opening or reading it could wait for ever.
class Line_Reader {
public:
    explicit Line_Reader(const char* path) {
        const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (f_ = fdopen(fd, "r")) == nullptr) close(fd);
    }
    ~Line_Reader() {
        free(line_);
        if (f_ != nullptr) fclose(f_);
    }
    Line_Reader(const Line_Reader&) = delete;
    Line_Reader& operator=(const Line_Reader&) = delete;
    // The next line without its line end and trailing blanks; false at the end.
    bool Next() {
        if (f_ == nullptr) return false;
        ssize_t n = getline(&line_, &size_, f_);
        if (n < 0) return false;
        while (n > 0 && (line_[n - 1] == '\n' || line_[n - 1] == '\r' || line_[n - 1] == ' ')) --n;
        line_[n] = '\0';
        return true;
    }
    const char* Line() const { return line_; }

private:
    FILE* f_ = nullptr;
    char* line_ = nullptr;
    size_t size_ = 0;
};

bool Begins_With(const char* s, const char* start) { return strncmp(s, start, strlen(start)) == 0; }

bool Contains_Error(const char* s) {
    for (; *s != '\0'; ++s)
        if (strncasecmp(s, "error", 5) == 0) return true;
    return false;
}

// The first line of an error's message block: its title in asterisks (in any
// of the engine's spellings, "**** Input Data Error No. 25 ****", "**** INPUT
// ERROR NO. 61 ****", "  ****  Runtime Error No. 10  ****  ", ...) or one of
// its few titles without them.
bool Is_Error_Title(const char* line) {
    line += strspn(line, " ");
    if (line[0] == '*') return Contains_Error(line);
    return Begins_With(line, "INPUT ERROR") || Begins_With(line, "Internal error") ||
           Begins_With(line, "A computational error");
}

// The lines the run's ending adds after the block of the error that ended it.
bool Is_Ending_Line(const char* line) {
    return Begins_With(line, "The analysis ended due to ") || Begins_With(line, "Torvi ended prematurely due to ");
}

constexpr int Max_Block_Lines = 60;

// The message block of an error in the file PATH, up to the ending lines or
// two empty lines in a row: the first block when FIRST, else the last one
// before the ending lines. Empty when the file holds none.
Text Error_Block(const char* path, bool first) {
    Line_Reader file(path);
    Text block, candidate;
    int lines = 0, empty_run = 0;
    bool open_block = false;
    auto close_block = [&] {
        if (open_block) {
            // The empty lines that ended the block are not part of it.
            size_t n = candidate.Size();
            while (n >= 2 && candidate.C()[n - 2] == '\n') --n;
            block = Leading(candidate.C(), n);
        }
        open_block = false;
        return first && !block.Empty();
    };
    while (file.Next()) {
        const char* line = file.Line();
        if (Is_Ending_Line(line)) break;
        if (Is_Error_Title(line)) {
            if (close_block()) return block;
            candidate = Concat(line, "\n");
            open_block = true;
            lines = 1;
            empty_run = 0;
            continue;
        }
        if (!open_block) continue;
        empty_run = line[0] == '\0' ? empty_run + 1 : 0;
        if (empty_run == 2 || lines == Max_Block_Lines) {
            if (close_block()) return block;
            continue;
        }
        candidate = Concat(candidate.C(), line, "\n");
        ++lines;
    }
    close_block();
    return block;
}

// The warnings that the report's summary of warning messages counts, all
// occurrences and distinct numbers; zero when it has none.
void Count_Warnings(const char* report, long* total, long* numbers) {
    *total = 0;
    *numbers = 0;
    Line_Reader file(report);
    bool dashes = false, in_summary = false;
    while (file.Next()) {
        const char* line = file.Line();
        const char* text = line + strspn(line, " ");
        // Only the last summary counts, never a line of the input quoted before it.
        if (dashes && strcmp(text, "Summary of Warning Messages") == 0) {
            in_summary = true;
            *total = 0;
            *numbers = 0;
        } else if (in_summary && Begins_With(line, "The following warning was reported ")) {
            *total += atol(line + strlen("The following warning was reported "));
            *numbers += 1;
        }
        dashes = strspn(line, "-") == 80 && line[80] == '\0';
    }
}

// After the run: the message block of the error that ended it, so that what
// went wrong is seen without opening the files, and how many warnings the
// report lists. The block is taken from the message file, which quotes none
// of the input but the lines that its messages name; the errors whose block
// goes to the report alone are taken from there.
void Tell_Errors_And_Warnings(int32_t status, const char* messages, const char* report) {
    if (status == 0) return;
    if (status >= 100 && status <= 299) {
        Text block = Error_Block(messages, true);
        if (block.Empty()) block = Error_Block(report, false);
        if (!block.Empty()) {
            const Text shown = Concat(block.C(), "\n");
            Put_Error_Text(shown.C(), shown.Size());
        }
    }
    long total = 0, numbers = 0;
    Count_Warnings(report, &total, &numbers);
    if (total <= 0) return;
    char line[160];
    if (total == 1)
        snprintf(line, sizeof line, "1 warning: see the summary of warning messages at the end of the report\n");
    else if (numbers == 1)
        snprintf(line, sizeof line,
                 "%ld warnings of one kind: see the summary of warning messages at the end of the report\n", total);
    else
        snprintf(line, sizeof line,
                 "%ld warnings of %ld kinds: see the summary of warning messages at the end of the report\n", total,
                 numbers);
    Put_Error_Text(line, strlen(line));
}

}  // namespace

int main(int argc, char** argv) {
    bool comma = false;
    const char* out_dir = "";
    const char* input = "";
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (strcmp(a, "--comma") == 0) {
            comma = true;
        } else if (strcmp(a, "--out") == 0) {
            if (++i >= argc) return Host_Problem("--out needs a folder");
            out_dir = argv[i];
        } else if (strcmp(a, "-h") == 0 || strcmp(a, "--help") == 0) {
            Print_Help();
            return 0;
        } else if (strcmp(a, "--version") == 0) {
            printf("torvi %s\n", Torvi_Engine_Version());
            return 0;
        } else if (a[0] == '-') {
            return Host_Problem("unknown option ", a);
        } else if (input[0] == '\0') {
            input = a;
        } else {
            return Host_Problem("only one input file can be given");
        }
    }
    if (input[0] == '\0') return Host_Problem("no input file; torvi --help says more");

    if (!Is_Regular_File(input)) return Host_Problem("input file not found: ", input);
    const Text input_path = Lexically_Normal(Absolute(input).C());
    const Text dir = Lexically_Normal(Absolute(out_dir[0] == '\0' ? Parent(input_path.C()).C() : out_dir).C());
    Make_Folders(dir.C());
    if (!Is_Directory(dir.C())) return Host_Problem("cannot make the output folder ", dir.C());
    if (access(dir.C(), W_OK | X_OK) != 0) return Host_Problem("cannot write in the output folder ", dir.C());

    const Text stem = Stem(input_path.C());
    const Text report = Join(dir.C(), stem.C(), ".report.txt");
    Text names_text[4];
    names_text[0] = Concat(input_path.C());
    names_text[1] = Concat(report.C());
    names_text[2] = Join(dir.C(), stem.C(), ".plot.txt");
    names_text[3] = Join(dir.C(), stem.C(), ".messages.txt");
    // The engine keeps 256 characters of a name, and reads one name a line.
    for (const Text& n : names_text) {
        if (n.Size() > Max_Name) return Host_Problem("file name longer than 256 characters: ", n.C());
        if (Has_Control_Character(n.C())) return Host_Problem("file name with a control character: ", n.C());
    }

    const Working_Folder work;
    if (work.Path().Empty()) {
        const Text problem = work.Problem();
        if (!problem.Empty()) return Host_Problem("cannot make a working folder in ", problem.C());
        return Host_Problem("cannot make a working folder in the temporary folder");
    }
    {
        Text mc_names[Num_MC_Names];
        for (int k = 1; k <= Num_MC_Names; ++k) {
            char ending[24];  // room for any int, so no truncation is possible
            snprintf(ending, sizeof ending, ".mc%03d.txt", k);
            mc_names[k - 1] = Join(dir.C(), stem.C(), ending);
        }
        const bool names = Write_Lines(Join(work.Path().C(), torvi::Control_File_Name).C(), names_text, 4);
        const bool list = Write_Lines(Join(work.Path().C(), torvi::MC_List_File_Name).C(), mc_names, Num_MC_Names);
        if (!names || !list) return Host_Problem("cannot write in the working folder ", work.Path().C());
    }

    const Text old_dir = Current_Folder();
    if (chdir(work.Path().C()) != 0) return Host_Problem("cannot work in the working folder ", work.Path().C());
    const int32_t status = LGO(torvi::Interface_Number, comma ? 2 : 1);
    // Messages written before the message file was open land in the working
    // folder, which is about to go: pass them on.
    fflush(stdout);
    bool early_messages = false;
    if (FILE* early = fopen(Join(work.Path().C(), torvi::Default_Message_File).C(), "rb")) {
        char block[4096];
        size_t got;
        while ((got = fread(block, 1, sizeof block, early)) > 0) {
            Put_Error_Text(block, got);
            early_messages = true;
        }
        fclose(early);
    }
    if (!old_dir.Empty() && chdir(old_dir.C()) != 0) {
        // Nothing more is read or written by a relative name.
    }
    // Messages of a run that ended before its files were open are all shown,
    // and its report and message file are not of this run.
    if (!early_messages) Tell_Errors_And_Warnings(status, names_text[3].C(), report.C());

    char words[96];
    Status_Words(status, words, sizeof words);
    printf("Report: %s\n", report.C());
    printf("Status %ld: %s\n", static_cast<long>(status), words);
    return status <= 0 ? 0 : 1;
}
