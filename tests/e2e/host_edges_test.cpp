// The torvi host at its edges, with real processes: runs on the same output
// names at once, standard streams without a reader, a limit on the size of
// files, and inputs that are no readable file.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "e2e/host_process_fixture.hpp"

namespace torvi {
namespace {

namespace fs = std::filesystem;
using test::Child_Setup;
using test::Masked;
using test::Pile_Input;
using test::Pile_Input_With_Warning;
using test::Read_File;
using test::Section_Input;
using test::Write_File;

class Host_Edges : public test::Host_Process_Test {};

// The words of a run that finds its output names held by another.
std::string Held_Text(const std::string& dir) {
    return "another run is writing pile.report.txt, pile.plot.txt, pile.messages.txt and pile.mc*.txt in " + dir +
           " (it holds the lock pile.lock there)";
}

// Two inputs of the same name run at once into one output folder, as a
// scheduler starts the jobs of a batch: each pair leaves the three files of
// one run whole, the same as that run leaves alone, and both runs end well.
TEST_F(Host_Edges, TwoRunsOnTheSameOutputNamesNeverWriteIntoTheSameFiles) {
    fs::create_directories(Path("caseA"));
    fs::create_directories(Path("caseB"));
    Write_File(Path("caseA/pile.txt"), Pile_Input("Pile of case A"));
    Write_File(Path("caseB/pile.txt"), Pile_Input("Pile of case B", "2000"));
    const std::vector<std::string> run_a = {"--out", "out", "caseA/pile.txt"};
    const std::vector<std::string> run_b = {"--out", "out", "caseB/pile.txt"};
    ASSERT_EQ(Run(run_a), 0) << err_;
    const std::string alone_a = Outputs();
    ASSERT_EQ(Run(run_b), 0) << err_;
    const std::string alone_b = Outputs();
    ASSERT_NE(alone_a, alone_b);
    for (int pair = 0; pair < 20; ++pair) {
        SCOPED_TRACE(pair);
        for (const char* name : {"out/pile.report.txt", "out/pile.plot.txt", "out/pile.messages.txt"})
            fs::remove(Path(name));
        const pid_t a = Start(run_a);
        const pid_t b = Start(run_b);
        EXPECT_EQ(Wait_For(a), 0);
        EXPECT_EQ(Wait_For(b), 0);
        const std::string outputs = Outputs();
        EXPECT_TRUE(outputs == alone_a || outputs == alone_b) << outputs.substr(0, 3000);
        EXPECT_FALSE(fs::exists(Path("out/pile.lock")));
        EXPECT_TRUE(Tmp_Is_Empty());
    }
}

// While another holds the lock of its output names (here the test, by the
// host's own call), a run waits and says so, writing nothing, then runs when
// the lock is let go; with --no-wait it ends at once with 2. A file of that
// name that the host did not make is locked as it is, never removed. A run on
// other names in the folder is not held back; one on the same folder by
// another path is.
TEST_F(Host_Edges, ARunWaitsForTheRunThatHoldsItsOutputNames) {
    fs::create_directories(Path("out"));
    fs::create_directory_symlink("out", Path("alias"));
    Write_File(Path("pile.txt"), Pile_Input("A pile"));
    Write_File(Path("other.txt"), Pile_Input("Another pile"));
    const int held = open(Path("out/pile.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const std::string out_dir = Path("out").string();
    const std::string busy = "torvi: " + Held_Text(out_dir) +
                             "; nothing was written: run again when it has ended, or without --no-wait to wait for it\n";
    EXPECT_EQ(Run({"--no-wait", "--out", "out", "pile.txt"}), 2);
    EXPECT_EQ(err_, busy);
    EXPECT_EQ(Run({"--no-wait", "--out", "alias", "pile.txt"}), 2);
    EXPECT_EQ(err_, "torvi: " + Held_Text(Path("alias").string()) +
                        "; nothing was written: run again when it has ended, or without --no-wait to wait for it\n");
    EXPECT_FALSE(fs::exists(Path("out/pile.report.txt")));
    EXPECT_EQ(Run({"--no-wait", "--out", "out", "other.txt"}), 0) << err_;
    EXPECT_NE(Read_File(Path("out/other.report.txt")).find("This analysis ended normally"), std::string::npos);

    const int err = open(Path("wait_err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t waiting = Start({"--out", "out", "pile.txt"}, {.err = err});
    close(err);
    EXPECT_TRUE(Wait_For_Text("wait_err.txt", "waiting"));
    EXPECT_EQ(Read_File(Path("wait_err.txt")), "torvi: " + Held_Text(out_dir) + "; waiting for it to end\n");
    int status = 0;
    EXPECT_EQ(waitpid(waiting, &status, WNOHANG), 0);
    EXPECT_FALSE(fs::exists(Path("out/pile.report.txt")));
    EXPECT_FALSE(fs::exists(Path("out/pile.messages.txt")));
    close(held);
    EXPECT_EQ(Wait_For(waiting), 0);
    EXPECT_NE(Read_File(Path("out/pile.report.txt")).find("This analysis ended normally"), std::string::npos);
    EXPECT_TRUE(fs::exists(Path("out/pile.lock")));
    EXPECT_EQ(Read_File(Path("out/pile.lock")), "");
    EXPECT_TRUE(Tmp_Is_Empty());
}

// A run that waited for the lock of its outputs takes it only on the file
// its name still names: the run that held it removed the file, and a lock on
// the removed file would hold back no third run, which would lock a new
// file of that name and write the same outputs at once. Here the test holds
// the lock as a run does (its file marked, removed before it is let go), and
// makes the name anew before letting go, as a run arriving just then does;
// the run that waited goes on to a slow read, during which a third run on
// the same names finds them held.
TEST_F(Host_Edges, ARunThatWaitedLocksTheNameAfreshForAThirdRun) {
    if (!fs::exists("/proc/self/cwd")) GTEST_SKIP() << "no /proc on this system";
    test::Write_Slow_Pile_Input(Path("pile.txt"));
    const std::string lock = Path("pile.lock").string();
    const int held = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    const std::string mark =
        "torvi: the run that holds a lock on this file writes the outputs of its name in this folder.\n";
    ASSERT_EQ(write(held, mark.data(), mark.size()), static_cast<ssize_t>(mark.size()));
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const int err = open(Path("wait_err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t second = Start({"pile.txt"}, {.err = err});
    close(err);
    ASSERT_TRUE(Wait_For_Text("wait_err.txt", "waiting"));
    ASSERT_EQ(unlink(lock.c_str()), 0);
    const int anew = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(anew, 0);
    ASSERT_EQ(write(anew, mark.data(), mark.size()), static_cast<ssize_t>(mark.size()));
    close(anew);
    close(held);
    // The second run reads its input from its working folder.
    const std::string cwd_link = "/proc/" + std::to_string(second) + "/cwd";
    bool in_run = false;
    for (int tries = 0; tries < 3000 && !in_run; ++tries) {
        std::error_code ec;
        in_run = fs::read_symlink(cwd_link, ec).string().rfind(Path("tmp").string() + "/torvi_", 0) == 0;
        if (!in_run) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(in_run) << "the second run never reached its run";
    EXPECT_EQ(Run({"--no-wait", "pile.txt"}), 2) << err_;
    EXPECT_NE(err_.find(Held_Text(dir_.string())), std::string::npos) << err_;
    EXPECT_EQ(Wait_For(second), 0);
    EXPECT_NE(Read_File(Path("pile.report.txt")).find("This analysis ended normally"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("pile.lock")));
    EXPECT_TRUE(Tmp_Is_Empty());
}

// A child that does not end within the time limit is killed, with all it
// started, and fails the test instead of holding the whole run: here runs
// that wait for the lock of their outputs, which the test holds, started by
// Run, by Start and by the shell.
TEST_F(Host_Edges, AChildPastItsTimeLimitIsKilledAndFailsTheTest) {
    fs::create_directories(Path("out"));
    Write_File(Path("pile.txt"), Pile_Input("A pile"));
    const int held = open(Path("out/pile.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    time_limit_ = std::chrono::milliseconds{300};
    int code = 0;
    EXPECT_NONFATAL_FAILURE(code = Run({"--out", "out", "pile.txt"}), "and was killed");
    EXPECT_EQ(code, 1000 + SIGKILL);
    EXPECT_NE(err_.find("waiting for it to end"), std::string::npos) << err_;
    const pid_t waiting = Start({"--out", "out", "pile.txt"});
    EXPECT_NONFATAL_FAILURE(code = Wait_For(waiting), "and was killed");
    EXPECT_EQ(code, 1000 + SIGKILL);
    const std::string host = std::string(TORVI_HOST_PATH) + " --out out pile.txt > shell_out.txt 2>&1; echo ended";
    EXPECT_NONFATAL_FAILURE(code = test::Run_Shell(host, time_limit_), "and was killed");
    EXPECT_TRUE(WIFSIGNALED(code) && WTERMSIG(code) == SIGKILL) << code;
    // The host the shell started went with it: the lock is free at once.
    EXPECT_EQ(flock(held, LOCK_UN), 0);
    const int again = open(Path("out/pile.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(again, 0);
    EXPECT_EQ(flock(again, LOCK_EX | LOCK_NB), 0);
    close(again);
    close(held);
    EXPECT_FALSE(fs::exists(Path("out/pile.report.txt")));
    for (const auto& left : fs::directory_iterator(Path("tmp"))) fs::remove_all(left.path());
}

// A run killed outright leaves its lock file, which holds nothing back: the
// lock went with the process, and the next run removes the file. The killed
// run is long: its input goes on for 250 MiB of what reads as blank lines.
TEST_F(Host_Edges, ALockLeftByAKilledRunHoldsNothingBack) {
    if (!fs::exists("/proc/self/cwd")) GTEST_SKIP() << "no /proc on this system";
    test::Write_Slow_Pile_Input(Path("pile.txt"));
    const pid_t child = Start({"pile.txt"});
    const std::string cwd_link = "/proc/" + std::to_string(child) + "/cwd";
    bool in_run = false;
    for (int tries = 0; tries < 3000 && !in_run; ++tries) {
        std::error_code ec;
        in_run = fs::read_symlink(cwd_link, ec).string().rfind(Path("tmp").string() + "/torvi_", 0) == 0;
        if (!in_run) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(in_run) << "the host never reached the run";
    ASSERT_EQ(kill(child, SIGKILL), 0);
    EXPECT_EQ(Wait_For(child), 1000 + SIGKILL);
    EXPECT_TRUE(fs::exists(Path("pile.lock")));
    for (const auto& left : fs::directory_iterator(Path("tmp"))) fs::remove_all(left.path());

    Write_File(Path("pile.txt"), Pile_Input("A pile"));
    EXPECT_EQ(Run({"--no-wait", "pile.txt"}), 0) << err_;
    // What the killed run was writing goes too.
    for (const auto& left : {"pile.report.txt.partial", "pile.plot.txt.partial", "pile.messages.txt.partial"})
        if (err_.find(left) != std::string::npos) {
            EXPECT_NE(err_.find("torvi: removed " + Path(left).string() + ", left by a run of this name that was stopped\n"),
                      std::string::npos);
        }
    for (const auto& left : {"pile.report.txt.partial", "pile.plot.txt.partial", "pile.messages.txt.partial"})
        EXPECT_FALSE(fs::exists(Path(left)));
    EXPECT_NE(Read_File(Path("pile.report.txt")).find("This analysis ended normally"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("pile.lock")));
}

// A lock name that no regular file holds (a folder, a symbolic link to no
// file) cannot lock the outputs: the run ends at once with 2, writing nothing.
TEST_F(Host_Edges, ALockNameThatNoFileHoldsEndsTheRunAtOnce) {
    Write_File(Path("pile.txt"), Pile_Input("A pile"));
    const struct {
        const char* what;
        std::string problem;
    } cases[] = {{"a folder", "not a regular file"}, {"a dangling link", "a symbolic link to no file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path("pile.lock"));
        if (c.problem == "not a regular file")
            fs::create_directory(Path("pile.lock"));
        else
            fs::create_symlink("nowhere", Path("pile.lock"));
        EXPECT_EQ(Run({"pile.txt"}), 2);
        EXPECT_EQ(err_, "torvi: cannot lock the output files with " + Path("pile.lock").string() + ": " + c.problem +
                            "\n");
        EXPECT_FALSE(fs::exists(Path("pile.report.txt")));
        EXPECT_TRUE(Tmp_Is_Empty());
    }
}

// A write of the host's that fails because no one reads its standard output
// or error, or because of a limit on the size of files, ends it with 2 after
// it has removed its working folder and its lock file: never a kill that
// leaves them. The engine's files are whole.
TEST_F(Host_Edges, AWriteThatFailsEndsWithTwoAndLeavesNoWorkingFolder) {
    Write_File(Path("pile.txt"), Pile_Input_With_Warning());
    // A file at the limit: the next byte written to it fails.
    constexpr rlim_t Limit = 200000;
    Write_File(Path("full.txt"), std::string(Limit, 'x'));
    const struct {
        const char* what;
        bool no_reader_out, no_reader_err, full_err;
    } cases[] = {
        {"standard output a pipe without a reader", true, false, false},
        {"standard error a pipe without a reader", false, true, false},
        {"standard error a file at the file-size limit", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Path("pile.report.txt"));
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        close(pipe_fds[0]);
        const int full = open(Path("full.txt").c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(full, 0);
        Child_Setup setup;
        if (c.no_reader_out) setup.out = pipe_fds[1];
        if (c.no_reader_err) setup.err = pipe_fds[1];
        if (c.full_err) {
            setup.err = full;
            setup.file_limit = Limit;
        }
        const pid_t child = Start({"pile.txt"}, setup);
        close(pipe_fds[1]);
        close(full);
        EXPECT_EQ(Wait_For(child), 2);
        EXPECT_TRUE(Tmp_Is_Empty());
        EXPECT_FALSE(fs::exists(Path("pile.lock")));
        EXPECT_NE(Read_File(Path("pile.report.txt")).find("This analysis ended normally"), std::string::npos);
    }
}

// Under a file-size limit that the control files pass and the report does
// not, the engine's failed write is its runtime error 60, shown as any error;
// under one that the control files do not pass, the host says so and ends
// with 2, and nothing is left behind.
TEST_F(Host_Edges, AFileSizeLimitIsAFailedWriteNotAKill) {
    Write_File(Path("pile.txt"), Pile_Input("A pile"));
    // The largest control file is the list of a hundred moment-curvature names.
    const std::size_t list_bytes = 100 * (Path("pile.mc001.txt").string().size() + 1);
    constexpr rlim_t Limit = 8192;
    if (list_bytes >= Limit) GTEST_SKIP() << "the test's folder has too long a name for the limit";

    EXPECT_EQ(Run({"pile.txt"}, {.file_limit = Limit}), 1);
    EXPECT_EQ(out_, "Report: " + Path("pile.report.txt").string() + "\nStatus 260: ended with runtime error 60\n");
    EXPECT_EQ(err_.rfind("**** Runtime Error No. 60 ****\n\nProblem:  Writing the ", 0), 0u) << err_;
    EXPECT_NE(Read_File(Path("pile.messages.txt")).find("**** Runtime Error No. 60 ****"), std::string::npos);
    EXPECT_TRUE(Tmp_Is_Empty());
    EXPECT_FALSE(fs::exists(Path("pile.lock")));

    for (const char* name : {"pile.report.txt", "pile.plot.txt", "pile.messages.txt"}) fs::remove(Path(name));
    EXPECT_EQ(Run({"pile.txt"}, {.file_limit = 1}), 2);
    EXPECT_EQ(err_.rfind("torvi: cannot write in the working folder " + Path("tmp").string() + "/torvi_", 0), 0u)
        << err_;
    EXPECT_TRUE(Tmp_Is_Empty());
    EXPECT_FALSE(fs::exists(Path("pile.lock")));
    EXPECT_FALSE(fs::exists(Path("pile.report.txt")));
}

// Two inputs of one name run one after the other into one folder: what the
// second leaves there is all its own. The moment-curvature files of the
// first, which the second does not write, are removed, each said on
// standard error; files the second writes again are only replaced, and
// nothing else in the folder is touched, however like the run's names.
TEST_F(Host_Edges, ARunLeavesNoFileOfItsNamesThatItDidNotWrite) {
    fs::create_directories(Path("caseA"));
    fs::create_directories(Path("caseB"));
    Write_File(Path("caseA/pile.txt"), Section_Input());
    Write_File(Path("caseB/pile.txt"), Pile_Input("A pile"));
    fs::create_directories(Path("out"));
    const char* const others[] = {"out/other.mc001.txt", "out/pile.mc001.txt.bak", "out/pile.mc101.txt",
                                  "out/pile.txt"};
    for (const char* other : others) Write_File(Path(other), "the user's\n");

    ASSERT_EQ(Run({"--out", "out", "caseA/pile.txt"}), 0) << err_;
    EXPECT_EQ(err_, "");
    ASSERT_TRUE(fs::exists(Path("out/pile.mc001.txt")));
    ASSERT_TRUE(fs::exists(Path("out/pile.mc002.txt")));
    // Run again, the same files are written anew: nothing is said.
    ASSERT_EQ(Run({"--out", "out", "caseA/pile.txt"}), 0) << err_;
    EXPECT_EQ(err_, "");

    ASSERT_EQ(Run({"--out", "out", "caseB/pile.txt"}), 0) << err_;
    EXPECT_FALSE(fs::exists(Path("out/pile.mc001.txt")));
    EXPECT_FALSE(fs::exists(Path("out/pile.mc002.txt")));
    const std::string out_dir = Path("out").string();
    EXPECT_EQ(err_, "torvi: removed " + out_dir +
                        "/pile.mc001.txt: the moment-curvature file of an earlier run of this name, which this run "
                        "did not write\n"
                        "torvi: removed " +
                        out_dir +
                        "/pile.mc002.txt: the moment-curvature file of an earlier run of this name, which this run "
                        "did not write\n");
    EXPECT_NE(Read_File(Path("out/pile.report.txt")).find("This analysis ended normally"), std::string::npos);
    for (const char* other : others) EXPECT_EQ(Read_File(Path(other)), "the user's\n") << other;
}

// Memory that runs out ends the run with internal error 999, whose message
// says so and what the run was doing: here the reading of an input of 150
// MB (a sparse file that begins as an input data file) under a limit of 100
// MB on the address space.
TEST_F(Host_Edges, MemoryThatRunsOutIsSaidToHave) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves the host";
#endif
    Write_File(Path("pile.txt"), Pile_Input("A pile"));
    fs::resize_file(Path("pile.txt"), 150 << 20);
    EXPECT_EQ(Run({"pile.txt"}, {.memory_limit = 100 << 20}), 1);
    EXPECT_EQ(out_, "Report: " + Path("pile.report.txt").string() + "\nStatus 999: ended with internal error 999\n");
    const std::string block =
        "**** Internal error: the analysis was stopped. ****\n\n"
        "Problem:  Memory ran out while reading the input data file.\n"
        "Solution: Close other programs to free memory, or run the analysis on a\n"
        "          computer with more memory.\n";
    EXPECT_NE(err_.find(block), std::string::npos) << err_;
    EXPECT_NE(Read_File(Path("pile.messages.txt")).find(block), std::string::npos);
    EXPECT_NE(Read_File(Path("pile.report.txt")).find(block), std::string::npos);
    EXPECT_TRUE(Tmp_Is_Empty());
}

// What is given as the input is named for what it is, and "--" ends the
// options, so that a file whose name begins with "-" can be run.
TEST_F(Host_Edges, AnInputThatIsNoReadableFileIsSaidToBeSo) {
    fs::create_directory(Path("folder"));
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    Write_File(Path("locked.txt"), Pile_Input("A pile"));
    fs::permissions(Path("locked.txt"), fs::perms::none);
    Write_File(Path("-odd.txt"), Pile_Input("A pile"));
    // A run as another user must reach the file through the test's folder.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const struct {
        std::vector<std::string> args;
        int exit_code;
        std::string err;
        bool unprivileged = false;  // root reads any file
    } cases[] = {
        {{"folder"}, 2, "torvi: input file is a folder, not a regular file: folder\n"},
        {{"pipe"}, 2, "torvi: input file is a named pipe, not a regular file: pipe\n"},
        {{"/dev/null"}, 2, "torvi: input file is a device, not a regular file: /dev/null\n"},
        {{"missing.txt"}, 2, "torvi: input file not found: missing.txt\n"},
        {{"folder/missing.txt"}, 2, "torvi: input file not found: folder/missing.txt\n"},
        {{"locked.txt"}, 2, "torvi: cannot read the input file locked.txt: Permission denied\n", true},
        {{"-odd.txt"}, 2, "torvi: unknown option -odd.txt\n"},
        {{"--", "-odd.txt", "--comma"}, 2, "torvi: only one input file can be given\n"},
        {{"--comma", "--", "-odd.txt"}, 0, ""},
    };
    for (const auto& c : cases) {
        std::string args;
        for (const std::string& a : c.args) args += a + " ";
        SCOPED_TRACE(args);
        // A build below a folder closed to others (root's home) cannot be run as nobody.
        if (c.unprivileged && geteuid() == 0 && !Nobody_Can_Run_Host()) continue;
        EXPECT_EQ(Run(c.args, {.unprivileged = c.unprivileged}), c.exit_code);
        EXPECT_EQ(err_, c.err);
        if (c.exit_code == 2) {
            EXPECT_EQ(out_, "");
        }
    }
    EXPECT_NE(Read_File(Path("-odd.report.txt")).find("This analysis ended normally"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("locked.report.txt")));
    EXPECT_FALSE(fs::exists(Path("folder.report.txt")));
}

}  // namespace
}  // namespace torvi
