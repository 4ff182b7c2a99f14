#pragma once
// The torvi host run as a real process in a test's folder, as a person's
// shell would start it, and the small inputs the host tests run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_support.hpp"

namespace torvi::test {

namespace fs = std::filesystem;

// A small pile that the engine analyses in a few milliseconds; TITLE and LOAD
// tell two runs apart.
inline std::string Pile_Input(const std::string& title, const std::string& load = "1000") {
    return "TORVIP8\nTITLE\n" + title +
           "\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
           "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n40\n2\n29000000\n24\n24\n36.9\n36.9\n2549\n2549\n"
           "SOIL LAYERS\n1\n5 0 50\n60 32 60\n62 34 90\nLOADING\n1\n1 1 " +
           load + " 0 0 1\nEND\n";
}

// The same with an OPTIONS line that is no option: the host then writes the
// line passed over to standard error after the run.
inline std::string Pile_Input_With_Warning() {
    std::string text = Pile_Input("A pile");
    text.insert(text.find("Units USCS\n") + 11, "Bogus\n");
    return text;
}

// The run's own moment in its files: the date of the report and the run
// times of the message file.
inline std::string Masked(const std::string& text) {
    std::string out;
    for (const std::string& line : Lines_Of(text)) {
        const std::size_t lead = line.find_first_not_of(' ');
        if (lead != std::string::npos && line.compare(lead, 5, "Date:") == 0)
            out += "<date>\n";
        else if (line.rfind("Runtime for ", 0) == 0)
            out += "<time>\n";
        else
            out += line + "\n";
    }
    return out;
}

// How long a test waits for a child process: one that hangs (a host stuck in
// the wait for the lock of its outputs, say) is killed then and the test
// fails, instead of holding the whole run.
inline constexpr std::chrono::milliseconds Child_Time_Limit{60'000};

// Kills a child that outlived its time, with the process group it leads,
// and fails the test.
inline void Kill_Overdue(pid_t child, std::chrono::milliseconds limit) {
    ADD_FAILURE() << "a child process ran for more than " << limit.count() << " ms and was killed";
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
}
// Whether a process of GROUP is still running (a zombie holds nothing).
inline bool Group_Runs(pid_t group) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        if (!std::getline(stat, text)) continue;
        // pid (command) state ppid pgrp ...: the command may hold blanks.
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(text.substr(close + 1));
        char state = 0;
        long ppid = 0, pgrp = 0;
        if (rest >> state >> ppid >> pgrp && pgrp == group && state != 'Z') return true;
    }
    return false;
}

// Waits, a few seconds at most, for the processes of a killed GROUP to end:
// a signal is delivered after kill returns, and until then a host the shell
// started still holds its files and may still take a lock that is let go.
inline void Wait_Group_Gone(pid_t group) {
    for (int tries = 0; tries < 1000 && Group_Runs(group); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Waits for CHILD to end, its wait status in STATUS; past LIMIT kills it
// (Kill_Overdue) and waits for that. False where there is no such child.
// The child's end is awaited on a pidfd where the system has them, else
// looked for every few milliseconds.
inline bool Wait_Child(pid_t child, int& status, std::chrono::milliseconds limit = Child_Time_Limit) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    std::chrono::microseconds pause{100};
    for (;;) {
        const pid_t got = waitpid(child, &status, WNOHANG);
        if (got != 0) {
            if (pidfd >= 0) close(pidfd);
            return got == child;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            Kill_Overdue(child, limit);
            if (pidfd >= 0) close(pidfd);
            const bool waited = waitpid(child, &status, 0) == child;
            Wait_Group_Gone(child);
            return waited;
        }
        if (pidfd >= 0) {
            pollfd p{pidfd, POLLIN, 0};
            poll(&p, 1, static_cast<int>(left.count()) + 1);
        } else {
            std::this_thread::sleep_for(std::min<std::chrono::microseconds>(pause, left));
            pause = std::min(pause * 2, std::chrono::microseconds{5000});
        }
    }
}

// The exit code of a child, or 1000 + the signal that ended it; -1 where
// there is no such child. Past LIMIT it is killed and the test fails.
inline int Wait_For_Child(pid_t child, std::chrono::milliseconds limit = Child_Time_Limit) {
    int status = 0;
    if (!Wait_Child(child, status, limit)) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

// std::system with the time limit: COMMAND run by /bin/sh in a process group
// of its own, killed with everything it started past LIMIT. The wait status
// as std::system gives it; -1 where no process could be started.
inline int Run_Shell(const std::string& command, std::chrono::milliseconds limit = Child_Time_Limit) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        setpgid(0, 0);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(child, child);
    int status = 0;
    return Wait_Child(child, status, limit) ? status : -1;
}

struct Child_Setup {
    int out = -1, err = -1;              // standard output and error; /dev/null when -1
    rlim_t file_limit = RLIM_INFINITY;  // the largest file it may write
    rlim_t memory_limit = RLIM_INFINITY;  // the most address space it may take
    bool unprivileged = false;          // as user nobody when the test runs as root
};

class Host_Process_Test : public Work_Folder_Test {
protected:
    void SetUp() override {
        Work_Folder_Test::SetUp();
        fs::create_directory(Path("tmp"));
    }

    // Starts the host on ARGS in the test's folder with its temporary folder
    // in tmp/, as a person's shell would: every signal at its default action.
    // The child leads a process group of its own, which a wait past the time
    // limit kills whole.
    pid_t Start(const std::vector<std::string>& args, const Child_Setup& setup = {}) const {
        const std::string tmp = Path("tmp").string();
        const pid_t child = fork();
        if (child != 0) {
            if (child > 0) setpgid(child, child);
            return child;
        }
        setpgid(0, 0);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const int sig : {SIGPIPE, SIGXFSZ, SIGTERM, SIGINT, SIGHUP}) signal(sig, SIG_DFL);
        const int null = open("/dev/null", O_RDWR);
        dup2(setup.out >= 0 ? setup.out : null, 1);
        dup2(setup.err >= 0 ? setup.err : null, 2);
        const struct rlimit limit = {setup.file_limit, setup.file_limit};
        if (setup.file_limit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        const struct rlimit memory = {setup.memory_limit, setup.memory_limit};
        if (setup.memory_limit != RLIM_INFINITY && setrlimit(RLIMIT_AS, &memory) != 0) _exit(126);
        if (setup.unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
        setenv("TMPDIR", tmp.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>("torvi")};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TORVI_HOST_PATH, argv.data());
        _exit(127);
    }
    // The exit code of the child, or 1000 + the signal that ended it; past
    // the time limit it is killed and the test fails.
    int Wait_For(pid_t child) const { return Wait_For_Child(child, time_limit_); }
    // Runs the host to its end with standard output and error in out_ and
    // err_ (through pipes, which no file-size limit touches); past the time
    // limit it is killed and the test fails.
    int Run(const std::vector<std::string>& args, Child_Setup setup = {}) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return -1;
        if (setup.out < 0) setup.out = out[1];
        if (setup.err < 0) setup.err = err[1];
        const auto deadline = std::chrono::steady_clock::now() + time_limit_;
        const pid_t child = Start(args, setup);
        close(out[1]);
        close(err[1]);
        if (Drain(child, out[0], err[0], deadline)) {
            int status = 0;
            if (waitpid(child, &status, 0) != child) return -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
        }
        // A child that closed its output is ending: a second at least.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return Wait_For_Child(child, std::max(left, std::chrono::milliseconds{1000}));
    }
    // Reads the child's standard output and error into out_ and err_ until
    // it closes both; past the deadline it is killed, which closes them.
    // Whether it was.
    bool Drain(pid_t child, int out, int err, std::chrono::steady_clock::time_point deadline) {
        out_.clear();
        err_.clear();
        pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
        std::string* texts[2] = {&out_, &err_};
        bool killed = false;
        while (fds[0].fd >= 0 || fds[1].fd >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            const int ready = poll(fds, 2, killed ? -1 : static_cast<int>(std::max<int64_t>(left.count(), 0)));
            if (ready == 0) {
                Kill_Overdue(child, time_limit_);
                killed = true;
                continue;
            }
            if (ready < 0) {
                if (errno == EINTR) continue;
                break;
            }
            for (int k = 0; k < 2; ++k) {
                if (fds[k].fd < 0 || fds[k].revents == 0) continue;
                char block[4096];
                const ssize_t got = read(fds[k].fd, block, sizeof block);
                if (got > 0) {
                    texts[k]->append(block, static_cast<std::size_t>(got));
                } else {
                    close(fds[k].fd);
                    fds[k].fd = -1;
                }
            }
        }
        for (const pollfd& f : fds)
            if (f.fd >= 0) close(f.fd);
        return killed;
    }
    // Whether user nobody may run the host where the build put it.
    static bool Nobody_Can_Run_Host() {
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            _exit(access(TORVI_HOST_PATH, X_OK) == 0 ? 0 : 1);
        }
        return Wait_For_Child(child) == 0;
    }
    bool Tmp_Is_Empty() const { return fs::is_empty(Path("tmp")); }
    // Waits until FILE holds TEXT; false after half a minute.
    bool Wait_For_Text(const std::string& file, const std::string& text) const {
        for (int tries = 0; tries < 3000; ++tries) {
            if (Read_File(Path(file)).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // The three files of a run in out/, masked.
    std::string Outputs() const {
        std::string all;
        for (const char* name : {"out/pile.report.txt", "out/pile.plot.txt", "out/pile.messages.txt"})
            all += std::string("== ") + name + "\n" + Masked(Read_File(Path(name)));
        return all;
    }
    std::string out_, err_;
    // How long Run and Wait_For wait for a child.
    std::chrono::milliseconds time_limit_ = Child_Time_Limit;
};

// The small pile at PATH, as a file that goes on for 250 MiB past its last
// line (a sparse file, blank to the reader): its run takes a second or so,
// reading it, so that a test can stop the run while it goes on.
inline void Write_Slow_Pile_Input(const fs::path& path) {
    Write_File(path, Pile_Input("A pile"));
    fs::resize_file(path, 250 << 20);
}

// A section analysed alone at two thrusts: its run writes pile.mc001.txt and
// pile.mc002.txt.
inline std::string Section_Input() {
    return "TORVIP8\nTITLE\nA drilled shaft\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
           "IterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nComputeEIOnly YES\n"
           "END OPTIONS\nSECTIONS\n1\n1\n1\n40\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\nAXIAL THRUST LOADS\n2\n1 0\n2 100000\n"
           "END\n";
}

}  // namespace torvi::test
