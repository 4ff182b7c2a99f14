#pragma once
// The torvi host run as a real process in a test's folder, as a person's
// shell would start it, and the small inputs the host tests run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
    pid_t Start(const std::vector<std::string>& args, const Child_Setup& setup = {}) const {
        const std::string tmp = Path("tmp").string();
        const pid_t child = fork();
        if (child != 0) return child;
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
    // The exit code of the child, or 1000 + the signal that ended it.
    static int Wait_For(pid_t child) {
        int status = 0;
        if (waitpid(child, &status, 0) != child) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    }
    // Runs the host to its end with standard output and error in out_ and
    // err_ (through pipes, which no file-size limit touches).
    int Run(const std::vector<std::string>& args, Child_Setup setup = {}) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return -1;
        if (setup.out < 0) setup.out = out[1];
        if (setup.err < 0) setup.err = err[1];
        const pid_t child = Start(args, setup);
        close(out[1]);
        close(err[1]);
        out_ = Drain(out[0]);
        err_ = Drain(err[0]);
        return Wait_For(child);
    }
    static std::string Drain(int fd) {
        std::string text;
        char block[4096];
        ssize_t got;
        while ((got = read(fd, block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(got));
        close(fd);
        return text;
    }
    // Whether user nobody may run the host where the build put it.
    static bool Nobody_Can_Run_Host() {
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            _exit(access(TORVI_HOST_PATH, X_OK) == 0 ? 0 : 1);
        }
        return Wait_For(child) == 0;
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
