// torvi: runs the engine on one input data file.
//
//   torvi [--comma] [--no-wait] [--out DIR] [--] INPUT
//   torvi --help | --version
//
// DIR (default: the input's folder) receives the outputs, which the run owns
// for its whole length through a lock (Output_Lock); what stands at their
// names is judged before and after the run (Output_Names). NAMES.DAT and
// M_vs_EI_report_names.txt go into a fresh working folder of this program's
// own, naming the input and outputs by absolute path, so no file of the user's
// is ever overwritten by them; LGO runs there, the folder is removed, and this
// program says where the report is and what the returned status means, with
// the message block of the error that ended the run, the OPTIONS lines passed
// over and the warnings, each kind with its count and the first line of its
// text, on standard error (run_messages.hpp).
// Exit code: 0 for a status <= 0, 1 for an error status, 2 for a problem of
// this program itself (bad arguments, missing input, unwritable folder, the
// outputs held by another run with --no-wait, its own output lost).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/lgo.hpp"
#include "engine/output/output_names.hpp"
#include "host/run_messages.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t Max_Name = 256;
constexpr int Num_MC_Names = 100;

constexpr const char* Usage =
    "usage: torvi [--comma] [--no-wait] [--out DIR] [--] INPUT\n       torvi --help | --version\n";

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
          "  --no-wait   end at once (exit code 2) when another run is writing the\n"
          "              same output files, instead of waiting for it to end\n"
          "  --help      print this text and exit\n"
          "  --version   print the engine's version and exit\n"
          "  --          end of the options: what follows is INPUT, even when it\n"
          "              begins with -\n"
          "\n"
          "Files written, NAME being INPUT's name without its extension:\n"
          "  NAME.report.txt     the output report\n"
          "  NAME.plot.txt       the plot output file\n"
          "  NAME.messages.txt   the runtime message file\n"
          "  NAME.mc001.txt ...  the moment-curvature files of the section analysis\n"
          "Each is written as NAME...txt.partial and renamed when the run has ended,\n"
          "so a killed run leaves no cut file. A file of these names that an earlier\n"
          "run wrote and this run does not write is removed afterwards, which is\n"
          "said on standard error; any other file there is kept. A link, folder or\n"
          "pipe at one of these names, the input under one of them, or a file at\n"
          "the report, plot or message name that no earlier run wrote ends the run\n"
          "at once with exit code 2.\n"
          "The engine's control files go to a temporary folder, removed after the run\n"
          "or when it is stopped: in the folder that TMPDIR (else TMP, TEMP, TEMPDIR)\n"
          "names when set and not empty, which must then exist; else in\n"
          "XDG_RUNTIME_DIR, /dev/shm or /tmp.\n"
          "\n"
          "While a run goes on it holds a lock on NAME.lock in DIR, removed when it\n"
          "ends: a second run on the same output files (the same input run twice, or\n"
          "two inputs of the same name run into one DIR) waits, saying so, until the\n"
          "first has ended, then writes its files as if it had been started after\n"
          "it. The two never write into the same files at once. A lock left behind\n"
          "by a run that was killed holds nothing back.\n"
          "\n"
          "Exit codes:\n"
          "  0  the run ended normally or with warnings\n"
          "  1  an input error or a runtime error ended the run (its message is shown;\n"
          "     see the report)\n"
          "  2  the run could not be started (arguments, input file, output folder,\n"
          "     the output files held by another run with --no-wait), or this\n"
          "     program's own output could not be written\n"
          "\n"
          "The input data file: docs/input-format.md in the Torvi sources\n",
          stdout);
}

// Anything already written to standard output goes out before a message on
// standard error, so the two keep their order when they share a file.
void Put_Error_Text(const std::string& text) {
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int Host_Problem(const std::string& reason) {
    Put_Error_Text("torvi: " + reason + "\n");
    return 2;
}

std::string Status_Words(int32_t status) {
    if (status == 0) return "ended normally";
    if (status == torvi::Status_Several_Warnings) return "ended with several warnings (see the report's warning summary)";
    if (status < 0) return "ended with warning " + std::to_string(-static_cast<long>(status));
    if (status == torvi::Status_Wrong_Interface) return "refused: wrong interface number";
    if (status >= 100 && status <= 199) return "ended with input error " + std::to_string(status - 100);
    if (status >= 200 && status <= 299) return "ended with runtime error " + std::to_string(status - 200);
    return "ended with internal error " + std::to_string(status);
}

bool Has_Control_Character(const std::string& name) {
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32) return true;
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
        if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') {
            folders[0] = value;
            *variable = name;
            return 1;
        }
    }
    *variable = nullptr;
    int n = 0;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/')
        folders[n++] = runtime;
    folders[n++] = "/dev/shm";
    folders[n++] = "/tmp";
    return n;
}

// Every entry the run can make in the working folder, then the folder itself,
// for a signal handler to remove with unlink and rmdir alone; armed while the
// folder exists. The lock file of the outputs likewise, armed while it is
// held and is this program's to remove.
constexpr int Num_Work_Entries = 3;
const char* volatile Work_Entries[Num_Work_Entries + 1];
volatile sig_atomic_t Work_Armed = 0;
const char* volatile Lock_File = nullptr;
volatile sig_atomic_t Lock_Armed = 0;
// The staged names of the outputs, armed while the engine runs: what stands
// there then is the run's own, never put in place.
constexpr int Max_Staged_Entries = 3 + Num_MC_Names;
const char* volatile Staged_Entries[Max_Staged_Entries];
volatile sig_atomic_t Staged_Count = 0;

const int Stop_Signals[] = {SIGTERM, SIGINT, SIGHUP};

// A stopped run leaves no working folder and no lock file behind; the signal
// then ends the program as it would have without this handler.
void Remove_Work_And_Stop(int sig) {
    if (Work_Armed != 0) {
        for (int k = 0; k < Num_Work_Entries; ++k) unlink(Work_Entries[k]);
        rmdir(Work_Entries[Num_Work_Entries]);
    }
    for (int k = 0; k < Staged_Count; ++k) unlink(Staged_Entries[k]);
    if (Lock_Armed != 0) unlink(Lock_File);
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
        const char* folders[3];
        const int n = Temporary_Folders(folders, &variable_);
        std::error_code ec;
        for (int k = 0; k < n && path_.empty(); ++k) {
            if (variable_ == nullptr && !fs::is_directory(folders[k], ec)) continue;
            folder_ = folders[k];
            std::string tmpl = (fs::path(folders[k]) / "torvi_XXXXXX").string();
            // No signal between the folder's making and its arming for removal.
            sigset_t stops, old;
            sigemptyset(&stops);
            for (int sig : Stop_Signals) sigaddset(&stops, sig);
            sigprocmask(SIG_BLOCK, &stops, &old);
            if (mkdtemp(tmpl.data()) != nullptr) {
                path_ = fs::absolute(tmpl, ec).string();
                entries_[0] = Entry(torvi::Control_File_Name);
                entries_[1] = Entry(torvi::MC_List_File_Name);
                entries_[2] = Entry(torvi::Default_Message_File);
                for (int e = 0; e < Num_Work_Entries; ++e) Work_Entries[e] = entries_[e].c_str();
                Work_Entries[Num_Work_Entries] = path_.c_str();
                Work_Armed = 1;
            } else {
                error_ = errno;
            }
            sigprocmask(SIG_SETMASK, &old, nullptr);
        }
    }
    ~Working_Folder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
        Work_Armed = 0;
    }
    Working_Folder(const Working_Folder&) = delete;
    Working_Folder& operator=(const Working_Folder&) = delete;
    const std::string& Path() const { return path_; }
    const std::string& Control_File() const { return entries_[0]; }
    const std::string& MC_List_File() const { return entries_[1]; }
    const std::string& Message_File() const { return entries_[2]; }
    // Why no folder could be made in the folder that a variable names; empty
    // otherwise.
    std::string Problem() const {
        if (!path_.empty() || variable_ == nullptr) return {};
        return folder_ + " (named by " + variable_ + "): " + std::strerror(error_);
    }

private:
    std::string Entry(const char* name) const { return (fs::path(path_) / name).string(); }

    std::string path_;
    std::string entries_[Num_Work_Entries];
    const char* variable_ = nullptr;
    std::string folder_;
    int error_ = 0;
};

// The outputs of a run are its folder and its stem with endings of which
// none ends another (.report.txt, .plot.txt, .messages.txt, .mcNNN.txt): two
// runs share an output name exactly when they share the folder and the stem.
// A run holds a kernel lock on the file STEM.lock in the folder for its whole
// length, so two runs never write into the same files at once. The lock goes
// with the process however it ends; the file, made by this program and
// removed by it while it holds the lock, is harmless when a killed run leaves
// it, and the next run removes it. A lock file is told from a file of the
// user's of that name, which is locked as it is but never written or removed,
// by its text.
class Output_Lock {
public:
    enum class Outcome { Held, Busy, Failed };

    // Locks PATH; with WAIT, waits for another run that holds it, calling
    // ON_WAIT once first. Problem() says why it failed.
    template <class Notice>
    Outcome Take(const std::string& path, bool wait, Notice on_wait) {
        path_ = path;
        bool told = false;
        for (;;) {
            bool created = false;
            fd_ = Open(created);
            if (fd_ == Dangling_Link) return Fail("a symbolic link to no file");
            if (fd_ < 0) return Fail(std::strerror(errno));
            struct stat held;
            if (fstat(fd_, &held) != 0) return Fail(std::strerror(errno));
            if (!S_ISREG(held.st_mode)) return Fail("not a regular file");
            if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
                if (errno != EWOULDBLOCK) return Fail(std::strerror(errno));
                if (!wait) {
                    Release();
                    return Outcome::Busy;
                }
                if (!told) on_wait();
                told = true;
                int locked;
                while ((locked = flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
                }
                if (locked != 0) return Fail(std::strerror(errno));
            }
            // The run that held the lock before may have removed the file: a
            // lock on a file that the name no longer names excludes no one.
            struct stat now;
            if (stat(path_.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino) {
                if (created || Holds_Mark()) {
                    Lock_File = path_.c_str();
                    Lock_Armed = 1;
                }
                return Outcome::Held;
            }
            Release();
        }
    }
    ~Output_Lock() { Release(); }
    Output_Lock() = default;
    Output_Lock(const Output_Lock&) = delete;
    Output_Lock& operator=(const Output_Lock&) = delete;
    const std::string& Problem() const { return problem_; }

private:
    static constexpr std::string_view Mark =
        "torvi: the run that holds a lock on this file writes the outputs of its name in this folder.\n";

    static constexpr int Dangling_Link = -2;

    // A new lock file with its text, else the file of that name as it is;
    // Dangling_Link for a name that only a symbolic link to no file holds.
    int Open(bool& created) const {
        for (;;) {
            int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                created = true;
                // A lock file without its text still locks.
                [[maybe_unused]] const ssize_t written = write(fd, Mark.data(), Mark.size());
                return fd;
            }
            if (errno != EEXIST) return -1;
            fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0 || errno != ENOENT) return fd;
            struct stat link;
            if (lstat(path_.c_str(), &link) == 0) return Dangling_Link;
            // Removed between the two: made anew.
        }
    }
    bool Holds_Mark() const {
        char text[Mark.size() + 1];
        const ssize_t got = pread(fd_, text, sizeof text, 0);
        return got == static_cast<ssize_t>(Mark.size()) && std::string_view(text, Mark.size()) == Mark;
    }
    Outcome Fail(const char* why) {
        problem_ = why;
        Release();
        return Outcome::Failed;
    }
    // Removed while still locked, so that a run waiting for it learns that
    // it must lock the name afresh.
    void Release() {
        if (Lock_Armed != 0) {
            Lock_Armed = 0;
            unlink(path_.c_str());
        }
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

    std::string path_;
    int fd_ = -1;
    std::string problem_;
};

// The output names of a run and what stands at them. Before the run, a name
// that holds what no run may write through or replace (a link, a folder, a
// pipe, the input under another name; at the report, plot or message file
// also any file that no earlier run wrote) ends it before anything is
// written, and files left under the staged names by a run that was killed
// are removed. After the run, which put its own files in place, a file that
// an earlier run wrote under a name that this run did not write is removed;
// any other file there is kept, and said to be with the reason.
class Output_Names {
public:
    struct Given {
        std::string path;
        torvi::Output_Kind kind;
        bool always_written;
    };
    // The names lie in one text, each ending in a NUL, a path as the start
    // of its staged name where it is one: a path and a staged name of their
    // own for each of the hundred names made some 20 KiB more of the heap
    // resident while the engine runs.
    explicit Output_Names(const std::vector<Given>& given) : before_(given.size()) {
        auto shared = [](const std::string& path, const std::string& staged) {
            return staged.compare(0, path.size(), path) == 0;
        };
        std::size_t length = 0;
        for (const Given& g : given) {
            const std::string staged = torvi::Staged_Name(g.path);
            length += staged.size() + 1 + (shared(g.path, staged) ? 0 : g.path.size() + 1);
        }
        text_.reserve(length);
        names_.reserve(given.size());
        for (const Given& g : given) {
            const std::string staged = torvi::Staged_Name(g.path);
            Name n{g.kind, g.always_written, text_.size(), g.path.size(), text_.size()};
            if (!shared(g.path, staged)) {
                text_.append(g.path).push_back('\0');
                n.staged_at = text_.size();
            }
            text_.append(staged).push_back('\0');
            names_.push_back(n);
        }
    }
    std::size_t Count() const { return names_.size(); }
    std::string Path(std::size_t k) const { return text_.substr(names_[k].path_at, names_[k].path_length); }
    // A C string that lives as long as this object, for a signal to unlink.
    const char* Staged(std::size_t k) const { return text_.c_str() + names_[k].staged_at; }

    // Why the run cannot start; empty when it can.
    std::string Problem(const torvi::File_Identity& input) const {
        for (std::size_t k = 0; k < names_.size(); ++k) {
            const Name& n = names_[k];
            for (const bool staged : {false, true}) {
                const std::string path = staged ? std::string(Staged(k)) : Path(k);
                std::string why = !staged && n.always_written ? torvi::Not_Replaceable(path, n.kind, input)
                                                              : torvi::Unwritable_Name(path, input);
                if (why.empty() && staged) why = torvi::Not_A_Left_Staged_File(path, n.kind);
                if (!why.empty())
                    return "cannot write " + path + ": it is " + why +
                           ", and a run writes only over a file that an earlier run wrote. Nothing was written: "
                           "rename or remove it, or write the outputs into another folder with --out";
            }
        }
        return {};
    }
    // Removes what killed runs left under the staged names, and notes what
    // stands at each name before the run.
    void Before_Run() {
        for (std::size_t k = 0; k < names_.size(); ++k) {
            const char* staged = Staged(k);
            // Only a stopped run's file can stand there: Problem() saw to it.
            if (unlink(staged) == 0)
                notes_ += "torvi: removed " + std::string(staged) + ", left by a run of this name that was stopped\n";
            before_[k] = torvi::Identity_Of(Path(k));
        }
    }
    // Removes the earlier files of the names that the run did not write.
    void After_Run() {
        for (std::size_t k = 0; k < names_.size(); ++k) {
            const Name& n = names_[k];
            const std::string path = Path(k);
            const torvi::File_Identity now = torvi::Identity_Of(path);
            if (!before_[k].Is(now.dev, now.ino)) continue;
            const std::string kind = torvi::Output_Kind_Words(n.kind);
            const std::string why = torvi::Not_An_Earlier_Output(path, n.kind);
            if (!why.empty())
                notes_ += "torvi: kept " + path + ", though it has the name of a " + kind + " of this run: it is " + why +
                          "\n";
            else if (unlink(path.c_str()) == 0)
                notes_ += "torvi: removed " + path + ": the " + kind +
                          " of an earlier run of this name, which this run did not write\n";
            else
                notes_ += "torvi: cannot remove " + path + ", the " + kind + " of an earlier run of this name: " +
                          std::strerror(errno) + "; it is not this run's\n";
        }
    }
    const std::string& Notes() const { return notes_; }

private:
    struct Name {
        torvi::Output_Kind kind;
        bool always_written;
        std::size_t path_at, path_length, staged_at;  // in text_
    };
    std::string text_;
    std::vector<Name> names_;
    std::vector<torvi::File_Identity> before_;
    std::string notes_;
};

// The staged names of NAMES, which must outlive this object, for a signal
// that stops the program to remove with unlink alone while this object lives.
class Staged_Files_Armed {
public:
    explicit Staged_Files_Armed(const Output_Names& names) {
        int count = 0;
        for (std::size_t k = 0; k < names.Count(); ++k)
            if (count < Max_Staged_Entries) Staged_Entries[count++] = names.Staged(k);
        Staged_Count = count;
    }
    ~Staged_Files_Armed() { Staged_Count = 0; }
    Staged_Files_Armed(const Staged_Files_Armed&) = delete;
    Staged_Files_Armed& operator=(const Staged_Files_Armed&) = delete;
};

// Writes each of COUNT names, name(k) for k from 0, on a line of its own
// into a new file PATH.
template <class Name_At>
bool Write_Lines(const std::string& path, int count, Name_At name) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    for (int k = 0; k < count; ++k) {
        std::fputs(std::string(name(k)).c_str(), f);
        std::fputc('\n', f);
    }
    const bool written = std::ferror(f) == 0;
    return std::fclose(f) == 0 && written;
}

// The start of the small file of the messages written before the message
// file was open (a few blocks of a few lines), at most Max_Early_Bytes of it
// and no more than it held when opened; empty when it is no regular file or
// cannot be read. What lies beyond is cut when it is shown.
constexpr std::size_t Max_Early_Bytes = 1 << 20;
std::string File_Text(const std::string& path) {
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return text;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const auto size = static_cast<std::size_t>(std::min<off_t>(st.st_size, Max_Early_Bytes));
        text.resize(size);
        std::size_t at = 0;
        while (at < size) {
            const ssize_t got = read(fd, text.data() + at, size - at);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            at += static_cast<std::size_t>(got);
        }
        text.resize(at);
    }
    close(fd);
    return text;
}

// Why INPUT cannot be the input data file; empty when it can. It is opened
// here, not only looked at: a file that cannot be read is said to be so.
std::string Input_Problem(const std::string& input) {
    struct stat st;
    if (stat(input.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return "input file not found: " + input;
        return "cannot read the input file " + input + ": " + std::strerror(errno);
    }
    if (!S_ISREG(st.st_mode)) {
        const char* kind = S_ISDIR(st.st_mode)                           ? "a folder"
                           : S_ISFIFO(st.st_mode)                        ? "a named pipe"
                           : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                           : S_ISSOCK(st.st_mode)                        ? "a socket"
                                                                         : "something else";
        return "input file is " + std::string(kind) + ", not a regular file: " + input;
    }
    // Without waiting, should a named pipe have taken its place meanwhile.
    const int fd = open(input.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "cannot read the input file " + input + ": " + std::strerror(errno);
    close(fd);
    return {};
}

// A standard stream closed by whoever started this program would hand its
// number to the next file opened, and what is written to the stream would
// land in that file: each closed one is held open on /dev/null. False when
// standard output or standard error was closed, whose text is then lost.
bool Hold_Standard_Streams() {
    bool all_open = true;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
        if (fd > 0) all_open = false;
    }
    return all_open;
}

// Whether everything this program printed reached its standard output and
// standard error; a failure on standard output is said on standard error.
bool Output_Written() {
    const bool out_ok = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    if (!out_ok) std::fputs("torvi: cannot write to standard output\n", stderr);
    const bool err_ok = std::fflush(stderr) == 0 && std::ferror(stderr) == 0;
    return out_ok && err_ok;
}

int Run(int argc, char** argv) {
    bool comma = false, wait = true, options = true;
    std::string out_dir, input;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool option = options && !a.empty() && a[0] == '-';
        if (!option) {
            if (!input.empty()) return Host_Problem("only one input file can be given");
            input = a;
        } else if (a == "--") {
            options = false;
        } else if (a == "--comma") {
            comma = true;
        } else if (a == "--no-wait") {
            wait = false;
        } else if (a == "--out") {
            if (++i >= argc) return Host_Problem("--out needs a folder");
            out_dir = argv[i];
        } else if (a == "-h" || a == "--help") {
            Print_Help();
            return 0;
        } else if (a == "--version") {
            std::printf("torvi %s\n", Torvi_Engine_Version());
            return 0;
        } else {
            return Host_Problem("unknown option " + a);
        }
    }
    if (input.empty()) return Host_Problem("no input file; torvi --help says more");

    if (const std::string problem = Input_Problem(input); !problem.empty()) return Host_Problem(problem);
    std::error_code ec;
    const fs::path input_path = fs::absolute(input, ec).lexically_normal();
    const fs::path dir =
        fs::absolute(out_dir.empty() ? input_path.parent_path() : fs::path(out_dir), ec).lexically_normal();
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return Host_Problem("cannot make the output folder " + dir.string());
    if (access(dir.c_str(), W_OK | X_OK) != 0) return Host_Problem("cannot write in the output folder " + dir.string());

    const fs::path stem = input_path.stem();
    // Every output is the folder and the stem with an ending; the folder is
    // joined once, not for each of the hundred moment-curvature names.
    const std::string outputs = (dir / stem).string();
    auto output = [&](const char* ending) { return outputs + ending; };
    const std::string names_text[4] = {input_path.string(), output(".report.txt"), output(".plot.txt"),
                                       output(".messages.txt")};
    const std::string& report = names_text[1];
    // The engine keeps 256 characters of a name, and reads one name a line.
    for (const std::string& n : names_text) {
        if (n.size() > Max_Name) return Host_Problem("file name longer than 256 characters: " + n);
        if (Has_Control_Character(n)) return Host_Problem("file name with a control character: " + n);
    }

    Catch_Stop_Signals();
    Output_Lock lock;
    const std::string name = stem.string();
    const std::string held = "another run is writing " + name + ".report.txt, " + name + ".plot.txt, " + name +
                             ".messages.txt and " + name + ".mc*.txt in " + dir.string() + " (it holds the lock " +
                             name + ".lock there)";
    const auto taken = lock.Take(output(".lock"), wait,
                                 [&] { Put_Error_Text("torvi: " + held + "; waiting for it to end\n"); });
    if (taken == Output_Lock::Outcome::Busy)
        return Host_Problem(held + "; nothing was written: run again when it has ended, or without --no-wait to "
                                   "wait for it");
    if (taken == Output_Lock::Outcome::Failed)
        return Host_Problem("cannot lock the output files with " + output(".lock") + ": " + lock.Problem());

    const Working_Folder work;
    if (work.Path().empty()) {
        const std::string problem = work.Problem();
        if (!problem.empty()) return Host_Problem("cannot make a working folder in " + problem);
        return Host_Problem("cannot make a working folder in the temporary folder");
    }
    // The names are packed once all are known; the list they are given in
    // is gone before the engine runs.
    Output_Names outputs_at = [&]() -> Output_Names {
        std::vector<Output_Names::Given> run_names;
        run_names.reserve(3 + Num_MC_Names);
        run_names.push_back({names_text[1], torvi::Output_Kind::Report, true});
        run_names.push_back({names_text[2], torvi::Output_Kind::Plot, true});
        run_names.push_back({names_text[3], torvi::Output_Kind::Messages, true});
        for (int k = 1; k <= Num_MC_Names; ++k) {
            std::string number = std::to_string(k);
            if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
            run_names.push_back({output((".mc" + number + ".txt").c_str()), torvi::Output_Kind::Curve, false});
        }
        return Output_Names(run_names);
    }();
    const bool names = Write_Lines(work.Control_File(), 4, [&](int k) -> const std::string& { return names_text[k]; });
    const bool list = Write_Lines(work.MC_List_File(), Num_MC_Names,
                                  [&](int k) { return outputs_at.Path(static_cast<std::size_t>(3 + k)); });
    if (!names || !list) return Host_Problem("cannot write in the working folder " + work.Path());
    if (const std::string problem = outputs_at.Problem(torvi::Identity_Of(input_path.string())); !problem.empty())
        return Host_Problem(problem);

    const fs::path old_dir = fs::current_path(ec);
    if (chdir(work.Path().c_str()) != 0) return Host_Problem("cannot work in the working folder " + work.Path());
    outputs_at.Before_Run();
    const Staged_Files_Armed staged(outputs_at);
    const int32_t status = LGO(torvi::Interface_Number, comma ? 2 : 1);
    // Messages written before the message file was open land in the working
    // folder, which is about to go: pass them on.
    const std::string early = File_Text(work.Message_File());
    Put_Error_Text(torvi::host::Shown_Text(early));
    // Every name from here on is absolute: a folder to go back to that is gone
    // is no reason to fail the run.
    if (!old_dir.empty()) fs::current_path(old_dir, ec);
    // Messages of a run that ended before its files were open are all shown,
    // and its report and message file are not of this run.
    if (early.empty()) {
        Put_Error_Text(torvi::host::After_Run_Text(status, names_text[3], report));
        // What was shown came from the start of a file that outgrew any of the engine's.
        if (status != 0)
            Put_Error_Text(torvi::host::Cut_File_Note(names_text[3]) + torvi::host::Cut_File_Note(report));
    }
    outputs_at.After_Run();
    Put_Error_Text(outputs_at.Notes());

    std::printf("Report: %s\n", report.c_str());
    std::printf("Status %ld: %s\n", static_cast<long>(status), Status_Words(status).c_str());
    return status <= 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader of standard output or error that went away, or a limit on the
    // size of files, makes a write fail (EPIPE, EFBIG) instead of ending this
    // program before it has removed its working folder and said so; a write
    // of the engine's that fails so is its error of a failed write.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    const bool streams_open = Hold_Standard_Streams();
    const int code = Run(argc, argv);
    // A status line that was never seen is no run that went well.
    return Output_Written() && streams_open ? code : 2;
}
