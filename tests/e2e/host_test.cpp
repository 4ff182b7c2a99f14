// The engine run as a person runs it: through the torvi host program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "e2e/host_process_fixture.hpp"
#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;
using test::Write_File;

// A small pile that the engine analyses: one elastic section, one sand
// layer, one load case.
const std::string Minimal_Input =
    "TORVIP8\nTITLE\nA pile\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n40\n2\n29000000\n24\n24\n36.9\n36.9\n2549\n2549\n"
    "SOIL LAYERS\n1\n5 0 50\n60 32 60\n62 34 90\nLOADING\n1\n1 1 1000 0 0 1\nEND\n";

// The same file as Windows writes it.
std::string With_CRLF(const std::string& text) {
    std::string r;
    for (char c : text) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

class Host : public test::Work_Folder_Test {
protected:
    // Runs the host with arguments and its temporary folder in tmp/; returns
    // its exit code, its standard error in err_ and both outputs in out_.
    int Run(const std::string& args, const std::string& tmpdir = "tmp") {
        std::filesystem::create_directory(Path("tmp"));
        const std::string cmd = "TMPDIR=" + tmpdir + " " + std::string(TORVI_HOST_PATH) + " " + args +
                                " > host_out.txt 2> host_err.txt";
        const int rc = test::Run_Shell(cmd);
        err_ = Read_File(Path("host_err.txt"));
        out_ = err_ + Read_File(Path("host_out.txt"));
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    bool Tmp_Is_Empty() const { return std::filesystem::is_empty(Path("tmp")); }
    std::string out_, err_;
};

TEST_F(Host, RunsTheEngineAndReportsTheStatusInWords) {
    std::filesystem::create_directory(Path("case"));
    Write_File(Path("case/pile.txt"), With_CRLF(Minimal_Input));
    EXPECT_EQ(Run("case/pile.txt"), 0);
    EXPECT_NE(out_.find("Report: " + Path("case/pile.report.txt").string()), std::string::npos);
    EXPECT_NE(out_.find("Status 0: ended normally"), std::string::npos);
    const std::string messages = Read_File(Path("case/pile.messages.txt"));
    EXPECT_NE(messages.find("This analysis ended normally"), std::string::npos);
    EXPECT_NE(messages.find("Runtime for entire analysis by Torvi      = "), std::string::npos);
    EXPECT_NE(Read_File(Path("case/pile.report.txt")).find("This analysis ended normally"), std::string::npos);
    // The control file and the list file lived in a working folder of the host's own, now gone.
    EXPECT_FALSE(std::filesystem::exists(Path("case/NAMES.DAT")));
    EXPECT_FALSE(std::filesystem::exists(Path("case/M_vs_EI_report_names.txt")));
    EXPECT_TRUE(Tmp_Is_Empty());
}

// Without TMPDIR or its kin the working folder goes in the user's runtime
// folder (or the shared memory folder, or /tmp), and is removed after the run.
TEST_F(Host, WithoutTmpdirTheWorkingFolderGoesInTheRuntimeFolder) {
    std::filesystem::create_directory(Path("case"));
    std::filesystem::create_directory(Path("runtime"));
    Write_File(Path("case/pile.txt"), Minimal_Input);
    for (const std::string& runtime : {Path("runtime").string(), std::string("not/absolute")}) {
        SCOPED_TRACE(runtime);
        const std::string cmd = "env -u TMPDIR -u TMP -u TEMP -u TEMPDIR XDG_RUNTIME_DIR=" + runtime + " " +
                                std::string(TORVI_HOST_PATH) + " case/pile.txt > host_out.txt 2>&1";
        const int rc = test::Run_Shell(cmd);
        ASSERT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 0) << Read_File(Path("host_out.txt"));
        EXPECT_NE(Read_File(Path("case/pile.report.txt")).find("This analysis ended normally"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_empty(Path("runtime")));
    }
}

// Files named like the engine's control and list files are the user's: they
// are analysed, never overwritten.
TEST_F(Host, InputNamedLikeTheControlFilesSurvivesAndIsAnalysed) {
    std::filesystem::create_directory(Path("case"));
    const std::string other = "a file of the user's\n";
    for (const std::string name : {"NAMES", "M_vs_EI_report_names"}) {
        SCOPED_TRACE(name);
        const std::string input = name == "NAMES" ? "NAMES.DAT" : "M_vs_EI_report_names.txt";
        const std::string neighbour = name == "NAMES" ? "M_vs_EI_report_names.txt" : "NAMES.DAT";
        Write_File(Path("case/" + input), Minimal_Input);
        Write_File(Path("case/" + neighbour), other);
        EXPECT_EQ(Run("case/" + input), 0);
        EXPECT_EQ(Read_File(Path("case/" + input)), Minimal_Input);
        EXPECT_EQ(Read_File(Path("case/" + neighbour)), other);
        EXPECT_NE(Read_File(Path("case/" + name + ".report.txt")).find("This analysis ended normally"),
                  std::string::npos);
        EXPECT_TRUE(Tmp_Is_Empty());
    }
}

// An output name that holds a folder ends the run before anything is written
// or removed: the message file of an earlier run stays as it was.
TEST_F(Host, AnOutputThatCannotBeCreatedIsReportedOnStandardError) {
    Write_File(Path("pile.txt"), Minimal_Input);
    const std::string earlier = "\n\n**** Input Data Error No. 41 ****\n\nProblem:  of an earlier run\n\n"
                                "The analysis ended due to input error No. 41.\n";
    Write_File(Path("pile.messages.txt"), earlier);
    std::filesystem::create_directory(Path("pile.report.txt"));
    EXPECT_EQ(Run("pile.txt"), 2);
    EXPECT_EQ(err_, "torvi: cannot write " + Path("pile.report.txt").string() +
                        ": it is a folder, and a run writes only over a file that an earlier run wrote. Nothing was "
                        "written: rename or remove it, or write the outputs into another folder with --out\n");
    EXPECT_EQ(Read_File(Path("host_out.txt")), "");
    EXPECT_EQ(Read_File(Path("pile.messages.txt")), earlier);
    EXPECT_TRUE(std::filesystem::is_directory(Path("pile.report.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("pile.plot.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("pile.lock")));
    EXPECT_TRUE(Tmp_Is_Empty());
}

// TEXT (by default Minimal_Input) with FROM replaced by TO; empty when it has
// no FROM.
std::string Minimal_Input_With(const std::string& from, const std::string& to, std::string text = Minimal_Input) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
}

// The console tells what ended a run, with the error's block as the engine
// wrote it (from the message file, or from the report for the errors written
// there alone), the OPTIONS lines passed over with their numbers, and how many
// warnings the report lists, of which kinds; the status line and the exit
// code stay as they were.
TEST_F(Host, TheConsoleShowsTheErrorThatEndedTheRunAndTheWarnings) {
    const std::string summary = ": see the summary of warning messages at the end of the report\n";
    // Each OPTIONS line passed over is named with its number.
    const std::string passed_over = "OPTIONS lines that are no option, passed over (warning 320):\n";
    // Each kind of warning is named with its count and the first sentence of its text.
    auto warning_320 = [](const char* times) {
        return "  warning 320 (" + std::string(times) +
               "): A line of the section OPTIONS is no option that this program knows and was passed over, so the "
               "option it was meant to be is not set.\n";
    };
    // The layer's line is one further down when an option line is added.
    auto error_41 = [](const char* line) {
        return "**** Input Data Error No. 41 ****\n\n"
               "Problem:  Soil layer 1 in the section SOIL LAYERS (line " + std::string(line) + ") has no thickness:\n"
               "          the depth of its bottom, -50, is not below its top, 0.\n"
               "Solution: Give the layers from the top down, each from its top depth to a deeper bottom\n"
               "          depth, the top of each at the bottom of the layer above.\n\n";
    };
    const struct {
        const char* what;
        std::string input;
        int exit_code;
        const char* status;
        std::string err;  // all of standard error
    } runs[] = {
        {"a normal run", Minimal_Input, 0, "Status 0: ended normally", ""},
        {"a required option missing", Minimal_Input_With("IterationsLimit\n100\n", ""), 1,
         "Status 176: ended with input error 76",
         "**** Input Data Error No. 76 ****\n\n"
         "Problem:  The section OPTIONS of the input data file lacks option lines that this\n"
         "          analysis needs:\n"
         "          IterationsLimit\n"
         "Solution: Add each of them, with its value line, between OPTIONS and END OPTIONS.\n\n"},
        {"a value out of range, with its line", Minimal_Input_With("5 0 50\n", "5 0 -50\n"), 1,
         "Status 141: ended with input error 41",
         error_41("34")},
        {"an error written to the report alone", Minimal_Input_With("IterationsLimit\n100\n", "IterationsLimit\n3\n"),
         1, "Status 181: ended with input error 81",
         "***** Input Data Error No. 81 *****\n\n"
         "Problem: Input value for iterations limit = 3 and is less than 30 iteractions\n"
         "         The value of IterationsLimit is 3 (line 13).\n"
         "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n"},
        {"an unknown option line", Minimal_Input_With("Units USCS\n", "Units USCS\nBogus\n"), 0,
         "Status -320: ended with warning 320",
         passed_over + "Line 10:  Bogus\n1 warning" + summary + warning_320("1 time")},
        {"two unknown option lines", Minimal_Input_With("Units USCS\n", "Units USCS\nBogus\nOther\n"), 0,
         "Status -320: ended with warning 320",
         passed_over + "Line 10:  Bogus\nLine 11:  Other\n2 warnings of one kind" + summary + warning_320("2 times")},
        {"an error after a warning", Minimal_Input_With("Units USCS\n", "Units USCS\nBogus\n",
                                                     Minimal_Input_With("5 0 50\n", "5 0 -50\n")),
         1, "Status 141: ended with input error 41",
         error_41("35") + passed_over + "Line 10:  Bogus\n1 warning" + summary + warning_320("1 time")},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.what);
        ASSERT_FALSE(r.input.empty());
        Write_File(Path("pile.txt"), r.input);
        EXPECT_EQ(Run("pile.txt"), r.exit_code);
        EXPECT_EQ(Read_File(Path("host_out.txt")),
                  "Report: " + Path("pile.report.txt").string() + "\n" + r.status + "\n");
        EXPECT_EQ(err_, r.err);
    }
}

// "Loading CYCLIC" with a non-breaking space for its blank, as text pasted
// from a PDF carries it, looks right on the console and in an editor.
// Passed over, it would have run the static analysis; the run ends on it
// instead, and every quote of the line shows the character.
TEST_F(Host, OptionLineWithANonBreakingSpaceEndsTheRunShowingIt) {
    const std::string results = "Computed Values of Pile Loading and Deflection";
    Write_File(Path("pile.txt"), Minimal_Input_With("Units USCS\n", "Units USCS\nLoading CYCLIC\n100\n"));
    ASSERT_EQ(Run("pile.txt"), 0);
    const std::string cyclic = Read_File(Path("pile.report.txt"));
    ASSERT_NE(cyclic.find("Cyclic loading criteria were used"), std::string::npos);
    ASSERT_NE(cyclic.find(results), std::string::npos);

    Write_File(Path("pile.txt"), Minimal_Input_With("Units USCS\n", "Units USCS\nLoading\u00A0CYCLIC\n100\n"));
    EXPECT_EQ(Run("pile.txt"), 1);
    EXPECT_EQ(Read_File(Path("host_out.txt")),
              "Report: " + Path("pile.report.txt").string() + "\nStatus 199: ended with input error 99\n");
    const std::string quoted = "Line 10:  Loading<U+00A0>CYCLIC\n";
    const std::string problem = "Problem:  In the section OPTIONS, line 10, \"Loading<U+00A0>CYCLIC\",\n"
                                "          resembles the option line \"Loading CYCLIC\":\n";
    EXPECT_NE(err_.find(quoted + "\n" + problem), std::string::npos) << err_;
    const std::string report = Read_File(Path("pile.report.txt"));
    const std::string messages = Read_File(Path("pile.messages.txt"));
    for (const std::string* file : {&report, &messages}) {
        EXPECT_NE(file->find(quoted + "\n" + problem), std::string::npos) << *file;
        EXPECT_EQ(file->find("\u00A0"), std::string::npos);
    }
    EXPECT_EQ(report.find(results), std::string::npos) << report;
    EXPECT_EQ(report.find("Static loading"), std::string::npos);
    EXPECT_EQ(report.find("was passed over"), std::string::npos);
}

// A sand whose friction angle was typed 3.2 and 3.4 for 32 and 34 gives a
// warning at every node of the layer in every pass: the console names the
// warning, its count as the report's summary gives it, the first sentence of
// its text and the values typed that first raised it with their lines,
// beside the other kind of the run. With 500 increments and two
// load cases the count stops at the register's limit, which the report and
// the console both say.
TEST_F(Host, TheConsoleNamesEachKindOfWarning) {
    const std::string sand = Minimal_Input_With("60 32 60\n62 34 90\n", "60 3.2 60\n62 3.4 90\n");
    const std::string friction = "An unreasonable value was input for friction angle has been specified for a "
                                 "soil layer defined using the sand criteria. First raised by soil layer 1, a "
                                 "friction angle of 3.2 degrees at its top (SOIL LAYERS line ";
    // The lines of the top and the bottom of the layer.
    auto lines = [](int top) {
        return std::to_string(top) + ") and of 3.4 degrees at its bottom (line " + std::to_string(top + 1) + ").\n";
    };
    Write_File(Path("pile.txt"), Minimal_Input_With("Units USCS\n", "Units USCS\nBogus\n", sand));
    EXPECT_EQ(Run("pile.txt"), 0);
    EXPECT_NE(out_.find("Status -300: ended with several warnings"), std::string::npos);
    const std::string report = Read_File(Path("pile.report.txt"));
    const std::string count_line = "The following warning was reported ";
    const std::size_t at = report.find(count_line, report.find("Summary of Warning Messages"));
    ASSERT_NE(at, std::string::npos);
    const long count = std::stol(report.substr(at + count_line.size()));
    EXPECT_GT(count, 1000);
    EXPECT_LT(count, 10000);
    const std::string kinds = std::to_string(count + 1) + " warnings of 2 kinds: see the summary of warning messages "
                              "at the end of the report\n  warning 302 (" + std::to_string(count) + " times): " +
                              friction + lines(36) +
                              "  warning 320 (1 time): A line of the section OPTIONS is no option that this program "
                              "knows and was passed over, so the option it was meant to be is not set.\n";
    EXPECT_EQ(err_, "OPTIONS lines that are no option, passed over (warning 320):\nLine 10:  Bogus\n" + kinds);

    const std::string two_cases =
        Minimal_Input_With("LOADING\n1\n1 1 1000 0 0 1\n", "LOADING\n2\n1 1 1000 0 0 1\n2 1 2000 0 0 1\n", sand);
    const std::string capped =
        Minimal_Input_With("NumberPileIncrements\n100\n", "NumberPileIncrements\n500\n", two_cases);
    Write_File(Path("pile.txt"), capped);
    EXPECT_EQ(Run("pile.txt"), 0);
    EXPECT_NE(out_.find("Status -302: ended with warning 302"), std::string::npos);
    EXPECT_NE(Read_File(Path("pile.report.txt"))
                  .find("The following warning was reported 10000 times\n"
                        "The count stops at 10,000: this warning was reported 10,000 times or more.\n"
                        "First raised by soil layer 1, a friction angle of 3.2 degrees at its top (SOIL LAYERS "
                        "line 35) and of 3.4 degrees at its bottom (line 36).\n\n\n"
                        "**** Warning ****\n"),
              std::string::npos);
    EXPECT_EQ(err_, "at least 10000 warnings of one kind: see the summary of warning messages at the end of the "
                    "report\n  warning 302 (10000 or more times: the count stops at 10,000): " + friction +
                        lines(35));

    // A friction angle of 3.4 typed for 34 throughout an API sand layer.
    Write_File(Path("pile.txt"),
               Minimal_Input_With("Units USCS\n", "Units USCS\n",
                                  Minimal_Input_With("5 0 50\n", "6 0 50\n",
                                                     Minimal_Input_With("60 32 60\n62 34 90\n",
                                                                        "60 3.4 60\n62 3.4 90\n"))));
    EXPECT_EQ(Run("pile.txt"), 0);
    EXPECT_NE(err_.find("  warning 303 ("), std::string::npos) << err_;
    EXPECT_NE(err_.find(" times): An unreasonable value was input for friction angle has been specified for a soil "
                        "layer defined using the API sand criteria. First raised by soil layer 1, a friction angle "
                        "of 3.4 degrees at its top (SOIL LAYERS line 35) and of 3.4 degrees at its bottom (line "
                        "36).\n"),
              std::string::npos)
        << err_;
}

// The other value warnings name the values typed that first raised them
// too, on the lines they stand on: a soft clay of 1000 psf at its top and
// 2000 psf at its bottom passes the 1250 psf of a soft clay at a node in the
// layer, whose cohesion nobody typed; the 2000 psf is what to look at.
TEST_F(Host, ValueWarningsNameTheValuesTypedAndTheirLines) {
    Write_File(Path("pile.txt"),
               Minimal_Input_With("5 0 50\n60 32 60\n62 34 90\n", "1 0 50\n60 1000 0.02\n62 2000 0.02\n"));
    EXPECT_EQ(Run("pile.txt"), 0) << out_;
    EXPECT_NE(err_.find("First raised by soil layer 1, a cohesion of 2000 psf at its bottom (SOIL LAYERS line 36).\n"),
              std::string::npos)
        << err_;
}

// Standard output or standard error that cannot be written (a full device,
// a closed stream) ends the host with 2, whatever the run's status: the
// status line was never seen. A closed stream is no file of the run's either.
TEST_F(Host, OutputThatCannotBeWrittenEndsWithTwo) {
    // A line passed over: the console's standard error has text to write.
    Write_File(Path("pile.txt"), Minimal_Input_With("Units USCS\n", "Units USCS\nBogus\n"));
    const struct {
        const char* redirect;
        const char* args;
        int exit_code;
    } cases[] = {
        {"> host_out.txt 2> host_err.txt", "pile.txt", 0},
        {"> /dev/full 2> host_err.txt", "pile.txt", 2},
        {"> host_out.txt 2> /dev/full", "pile.txt", 2},
        {">&- 2> host_err.txt", "pile.txt", 2},
        {"> host_out.txt 2>&-", "pile.txt", 2},
        {"> /dev/full 2> host_err.txt", "--version", 2},
        {"> /dev/full 2> host_err.txt", "--help", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.redirect) + " " + c.args);
        std::filesystem::remove(Path("pile.report.txt"));
        std::filesystem::remove(Path("host_err.txt"));
        const std::string cmd = std::string(TORVI_HOST_PATH) + " " + c.args + " " + c.redirect;
        const int rc = test::Run_Shell(cmd);
        ASSERT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), c.exit_code);
        if (std::string(c.args) == "pile.txt") {
            const std::string report = Read_File(Path("pile.report.txt"));
            EXPECT_EQ(report.find("Report: "), std::string::npos);
            EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);
        }
        if (std::string(c.redirect).find("> /dev/full 2> host_err.txt") == 0) {
            EXPECT_NE(Read_File(Path("host_err.txt")).find("torvi: cannot write to standard output\n"),
                      std::string::npos);
        }
    }
}

TEST_F(Host, OutputFolderAndDecimalComma) {
    Write_File(Path("pile.txt"), Minimal_Input);
    EXPECT_EQ(Run("--comma --out results pile.txt"), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("results/pile.report.txt")));
    EXPECT_NE(Read_File(Path("results/pile.messages.txt")).find(" seconds"), std::string::npos);
    // No decimal point in any number (the file names keep their dots).
    const std::string messages = Read_File(Path("results/pile.messages.txt"));
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i] != '.') continue;
        const bool before = i > 0 && digit(messages[i - 1]);
        const bool after = i + 1 < messages.size() && digit(messages[i + 1]);
        EXPECT_FALSE(before || after) << messages.substr(i < 20 ? 0 : i - 20, 40);
    }
}

TEST_F(Host, ErrorStatusAndHostProblems) {
    Write_File(Path("empty.txt"), "");
    EXPECT_EQ(Run("empty.txt"), 1);
    EXPECT_NE(out_.find("Status 125: ended with input error 25"), std::string::npos);

    EXPECT_EQ(Run("missing.txt"), 2);
    EXPECT_NE(out_.find("input file not found"), std::string::npos);
    EXPECT_EQ(Run(""), 2);
    EXPECT_EQ(Run("--bogus pile.txt"), 2);

    // A name of several lines would shift the names the engine reads.
    Write_File(Path("two\nlines.txt"), Minimal_Input);
    EXPECT_EQ(Run("'two\nlines.txt'"), 2);
    EXPECT_NE(out_.find("file name with a control character"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Path("lines.report.txt")));

    Write_File(Path("pile.txt"), Minimal_Input);
    EXPECT_EQ(Run("pile.txt", "no_such_folder"), 2);
    EXPECT_NE(out_.find("cannot make a working folder in no_such_folder"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Path("pile.report.txt")));
}

// A TMPDIR set but empty names no folder and is passed over like one not set;
// one that names no folder, or a file, stops the host with an error that names
// it, before any output is written.
TEST_F(Host, AnEmptyTmpdirIsPassedOverAndOneThatNamesNoFolderIsNamed) {
    std::filesystem::create_directory(Path("runtime"));
    Write_File(Path("pile.txt"), Minimal_Input);
    Write_File(Path("a_file"), "not a folder\n");
    const struct {
        const char* tmpdir;
        int exit_code;
        const char* error;
    } cases[] = {
        {"", 0, ""},
        {"no_such_folder", 2,
         "torvi: cannot make a working folder in no_such_folder (named by TMPDIR): No such file or directory\n"},
        {"a_file", 2, "torvi: cannot make a working folder in a_file (named by TMPDIR): Not a directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpdir);
        std::filesystem::remove(Path("pile.report.txt"));
        const std::string cmd = "env -u TMP -u TEMP -u TEMPDIR TMPDIR='" + std::string(c.tmpdir) +
                                "' XDG_RUNTIME_DIR=" + Path("runtime").string() + " " + std::string(TORVI_HOST_PATH) +
                                " pile.txt > host_out.txt 2>&1";
        const int rc = test::Run_Shell(cmd);
        ASSERT_TRUE(WIFEXITED(rc));
        const std::string out = Read_File(Path("host_out.txt"));
        EXPECT_EQ(WEXITSTATUS(rc), c.exit_code) << out;
        if (c.exit_code == 0) {
            EXPECT_NE(Read_File(Path("pile.report.txt")).find("This analysis ended normally"), std::string::npos);
        } else {
            EXPECT_EQ(out, c.error);
            EXPECT_FALSE(std::filesystem::exists(Path("pile.report.txt")));
        }
        EXPECT_TRUE(std::filesystem::is_empty(Path("runtime")));
    }
}

// A host stopped by SIGTERM, SIGINT or SIGHUP in the middle of a run removes
// its working folder, the lock file of its outputs and the files the run was
// writing, then ends by the signal. The run is long: its input goes on for
// 250 MiB of what reads as blank lines.
TEST_F(Host, AStopSignalRemovesTheWorkingFolder) {
    if (!std::filesystem::exists("/proc/self/cwd")) GTEST_SKIP() << "no /proc on this system";
    std::filesystem::create_directory(Path("tmp"));
    test::Write_Slow_Pile_Input(Path("pile.txt"));
    const std::string tmp = Path("tmp").string();
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            setpgid(0, 0);
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            for (const int stop : {SIGTERM, SIGINT, SIGHUP}) signal(stop, SIG_DFL);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            setenv("TMPDIR", tmp.c_str(), 1);
            execl(TORVI_HOST_PATH, "torvi", "pile.txt", static_cast<char*>(nullptr));
            _exit(127);
        }
        setpgid(child, child);
        // The host works in its working folder from just before the engine
        // starts until it has ended.
        const std::string cwd_link = "/proc/" + std::to_string(child) + "/cwd";
        bool in_run = false;
        for (int tries = 0; tries < 3000 && !in_run; ++tries) {
            std::error_code ec;
            const std::string cwd = std::filesystem::read_symlink(cwd_link, ec).string();
            in_run = !ec && cwd.rfind(tmp + "/torvi_", 0) == 0;
            if (!in_run) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(in_run) << "the host never reached the run";
        ASSERT_EQ(kill(child, in_run ? sig : SIGKILL), 0);
        int status = 0;
        ASSERT_TRUE(test::Wait_Child(child, status));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_TRUE(Tmp_Is_Empty());
        EXPECT_FALSE(std::filesystem::exists(Path("pile.lock")));
        for (const char* name : {"pile.report.txt.partial", "pile.plot.txt.partial", "pile.messages.txt.partial"})
            EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
        std::error_code ec;
        for (const auto& left : std::filesystem::directory_iterator(Path("tmp"), ec))
            std::filesystem::remove_all(left.path(), ec);
    }
}

TEST_F(Host, HelpAndVersion) {
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        EXPECT_EQ(Run(help), 0);
        for (const char* text : {"usage: torvi [--comma] [--no-wait] [--out DIR] [--] INPUT", "--out DIR", "--comma",
                                 "--no-wait", "--version", "NAME.lock",
                                 "NAME.report.txt", "NAME.plot.txt", "NAME.messages.txt", "NAME.mc001.txt",
                                 "  0  the run ended normally", "  1  an input error", "  2  the run could not",
                                 "docs/input-format.md", "TMPDIR (else TMP, TEMP, TEMPDIR)"})
            EXPECT_NE(out_.find(text), std::string::npos) << text;
    }
    // The reference is named by its place in the sources, which an installed
    // program has too, never by a folder of the machine it was built on.
    EXPECT_NE(out_.find("\nThe input data file: docs/input-format.md in the Torvi sources\n"), std::string::npos)
        << out_;
    EXPECT_EQ(out_.find(TORVI_INPUT_REFERENCE), std::string::npos) << out_;
    EXPECT_TRUE(std::filesystem::is_regular_file(TORVI_INPUT_REFERENCE));

    // The version is the one of the report's banner.
    EXPECT_EQ(Run("--version"), 0);
    EXPECT_EQ(out_, "torvi " + std::string(Engine_Version) + "\n");
    Write_File(Path("pile.txt"), Minimal_Input);
    EXPECT_EQ(Run("pile.txt"), 0);
    EXPECT_NE(Read_File(Path("pile.report.txt")).find("Version " + std::string(Engine_Version) + "\n"),
              std::string::npos);
}

// The chapter Files Used names the folder of each file: the outputs beside
// the input by their names alone, outputs written elsewhere with their folder.
TEST_F(Host, FilesUsedNameTheFolderOfEachFile) {
    std::filesystem::create_directory(Path("case"));
    Write_File(Path("case/pile.txt"), Minimal_Input);
    const std::string in_folder = Path("case").string() + "/";
    const std::string out_folder = Path("results").string() + "/";
    const struct {
        const char* args;
        std::string report, folder;  // where the outputs go, and what is written before their names
    } runs[] = {{"case/pile.txt", "case/pile.report.txt", ""},
                {"--out results case/pile.txt", "results/pile.report.txt", out_folder}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.args);
        EXPECT_EQ(Run(r.args), 0);
        const std::string report = Read_File(Path(r.report));
        EXPECT_NE(report.find("Path to file locations:\n" + in_folder + "\n\nName of input data file:\npile.txt\n\n"
                              "Name of output report file:\n" + r.folder + "pile.report.txt\n\n"
                              "Name of plot output file:\n" + r.folder + "pile.plot.txt\n\n"
                              "Name of runtime message file:\n" + r.folder + "pile.messages.txt\n"),
                  std::string::npos)
            << report.substr(0, 2000);
        const std::string messages = Read_File(Path(r.report.substr(0, r.report.size() - 10) + "messages.txt"));
        EXPECT_NE(messages.find("Name of output report file:  " + r.folder + "pile.report.txt\n"), std::string::npos)
            << messages.substr(0, 1500);
    }
}

}  // namespace
}  // namespace torvi
