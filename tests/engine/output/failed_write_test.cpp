#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;
using test::Write_File;

class Output_Files : public test::Work_Folder_Test {
protected:
    // A bundled example with the given names for the report, plot and message files.
    void Write_Example_Run(const std::string& report, const std::string& plot, const std::string& messages,
                           const std::string& example = "steel_pipe_si.txt") {
        Write_File(Path("in.txt"), Read_File(std::filesystem::path(TORVI_EXAMPLES) / example));
        Write_Names({"in.txt", report, plot, messages});
        Write_File(Path("M_vs_EI_report_names.txt"), "mc1.txt\n");
    }
};

// A file that cannot take what is written (a full disk) ends the run with the
// write error, whose block reaches the files that still work.
TEST_F(Output_Files, AFailedFileIsARuntimeErrorReportedToTheOthers) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    struct Case {
        const char *report, *plot, *messages, *kind;
    };
    const Case cases[] = {
        {"out.txt", "/dev/full", "msg.txt", "plot output file"},
        {"/dev/full", "plot.txt", "msg.txt", "output report file"},
        {"out.txt", "plot.txt", "/dev/full", "runtime message file"},
    };
    const int32_t status = Runtime_Error_Base + Runtime_Error_Output_Write;
    for (const auto& c : cases) {
        Write_Example_Run(c.report, c.plot, c.messages);
        EXPECT_EQ(LGO(Interface_Number, 1), status) << c.kind;
        const std::string problem =
            "**** Runtime Error No. 60 ****\n\nProblem:  Writing the " + std::string(c.kind) + " /dev/full failed.\n";
        const std::string ended = "The analysis ended due to runtime error No. 60.\n";
        for (const char* name : {c.report, c.messages}) {
            if (std::string(name) == "/dev/full") continue;
            const std::string text = Read_File(Path(name));
            EXPECT_NE(text.find(problem), std::string::npos) << c.kind << " in " << name;
            EXPECT_NE(text.find(ended), std::string::npos) << c.kind << " in " << name;
            EXPECT_EQ(text.find("This analysis ended normally"), std::string::npos) << c.kind << " in " << name;
        }
    }
    // The next run with working files ends normally: nothing of the failure is kept.
    Write_Example_Run("out.txt", "plot.txt", "msg.txt");
    EXPECT_EQ(LGO(Interface_Number, 1), 0);
}

// Lines wait in the buffer until a flush; the load-case loop flushes at the
// end of every case, so a reader following the message file sees progress.
TEST_F(Output_Files, LinesReachTheFileAtAFlush) {
    auto& u = Unit_Stream(Unit::Messages);
    ASSERT_TRUE(u.Open(Path("m.txt").string()));
    u.Write_Line("Completed analysis of load case 1");
    EXPECT_EQ(Read_File(Path("m.txt")), "");
    Flush_Run_Units();
    EXPECT_EQ(Read_File(Path("m.txt")), "Completed analysis of load case 1\n");
    u.Put("pending");
    EXPECT_TRUE(u.Close());
    EXPECT_EQ(Read_File(Path("m.txt")), "Completed analysis of load case 1\npending\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// An output file is emptied when it is opened, before anything is written,
// and a rewind leaves only what follows it, whether the text before it still
// waited in the buffer or had already gone out to the file.
TEST_F(Output_Files, OpeningAndRewindingLeaveNothingOfTheOldText) {
    Write_File(Path("m.txt"), std::string(10000, 'x'));
    auto& u = Unit_Stream(Unit::Messages);
    ASSERT_TRUE(u.Open(Path("m.txt").string()));
    EXPECT_EQ(std::filesystem::file_size(Path("m.txt")), 0u);
    u.Write_Line("Completed analysis of load case 1");
    EXPECT_TRUE(u.Close());
    EXPECT_EQ(Read_File(Path("m.txt")), "Completed analysis of load case 1\n");

    // Lines written before the rewind: a few in the buffer, or many more than it holds.
    for (const int lines : {3, 2000}) {
        SCOPED_TRACE(lines);
        auto& r = Unit_Stream(Unit::Report);
        ASSERT_TRUE(r.Open(Path("r.txt").string()));
        for (int k = 0; k < lines; ++k) r.Write_Line(std::string(79, 'a'));
        r.Put("pending");
        r.Rewind();
        EXPECT_EQ(std::filesystem::file_size(Path("r.txt")), 0u);
        r.Write_Line("b");
        EXPECT_TRUE(r.Close());
        EXPECT_EQ(Read_File(Path("r.txt")), "b\n");
    }
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// Once open, a file is written and emptied through its handle alone: a name
// swapped for a link to another file in the meantime leaves that file as it was.
TEST_F(Output_Files, ANameSwappedForALinkAfterTheOpenLeavesTheLinkedFileAlone) {
    const std::string other(10000, 'o');
    Write_File(Path("other.txt"), other);
    auto& r = Unit_Stream(Unit::Report);
    ASSERT_TRUE(r.Open(Path("r.txt").string()));
    r.Write_Line("a");
    std::filesystem::rename(Path("r.txt"), Path("moved.txt"));
    std::filesystem::create_symlink(Path("other.txt"), Path("r.txt"));
    r.Rewind();
    r.Write_Line("b");
    EXPECT_TRUE(r.Flush());
    EXPECT_TRUE(r.Close());
    EXPECT_TRUE(Read_File(Path("other.txt")) == other) << "the linked file was changed";
    EXPECT_EQ(Read_File(Path("moved.txt")), "b\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// A run killed before its first flush, over the files of an earlier and
// longer run, leaves no byte of the earlier run: each file holds at most the
// start of what the run writes when it ends normally.
TEST_F(Output_Files, ARunKilledBeforeItsFirstFlushLeavesNothingOfAnEarlierRun) {
    const char* const names[] = {"out.txt", "plot.txt", "msg.txt"};
    Write_Example_Run("out.txt", "plot.txt", "msg.txt");
    ASSERT_EQ(LGO(Interface_Number, 1), 0);
    std::vector<std::string> complete;
    for (const char* name : names) complete.push_back(Read_File(Path(name)));

    Reset_All_Records();
    Write_Example_Run("out.txt", "plot.txt", "msg.txt", "drilled_shaft_si.txt");
    ASSERT_LE(LGO(Interface_Number, 1), 0);
    for (int k = 0; k < 3; ++k) {
        const std::string earlier = Read_File(Path(names[k]));
        ASSERT_GT(earlier.size(), complete[k].size()) << names[k];
        ASSERT_NE(earlier.find(k == 1 ? "Line 13" : "This analysis ended normally"), std::string::npos) << names[k];
    }

    // The report is dated after every file is open and before the first
    // flush, which comes at the end of the first load case: the run dies there.
    Reset_All_Records();
    Write_Example_Run("out.txt", "plot.txt", "msg.txt");
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Set_Clock_For_Tests([] { return 1000.0; }, []() -> Local_Date_Time {
            std::raise(SIGKILL);
            return {};
        });
        LGO(Interface_Number, 1);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run was not killed: " << status;
    for (int k = 0; k < 3; ++k) {
        const std::string left = Read_File(Path(names[k]));
        EXPECT_EQ(complete[k].compare(0, left.size(), left), 0) << names[k] << ":\n" << left.substr(0, 500);
        EXPECT_EQ(left.find("This analysis ended normally"), std::string::npos) << names[k];
    }
}

// Outputs that are named pipes with a reader get the run's text as files do;
// the report's rewind after reading takes back what waits in the buffer, so
// the reader of the pipe sees a passed-over option's warning once, as the
// file shows it.
TEST_F(Output_Files, OutputsThatArePipesGetWhatFilesGet) {
    const char* const names[] = {"out.txt", "plot.txt", "msg.txt"};
    std::string input = Read_File(std::filesystem::path(TORVI_EXAMPLES) / "steel_pipe_si.txt");
    input.replace(input.find("Units SI\n"), 9, "Units SI\nNoSuchOption\n");
    Write_Standard_Run(input);
    Write_Names({"in.txt", "out.txt", "plot.txt", "msg.txt"});
    const int32_t expected = LGO(Interface_Number, 1);
    ASSERT_LT(expected, 0);
    std::vector<std::string> in_files;
    for (const char* name : names) in_files.push_back(Read_File(Path(name)));
    const std::string warning = "was passed over: its option is not set.";
    ASSERT_NE(in_files[0].find(warning), std::string::npos);
    ASSERT_EQ(in_files[0].find(warning), in_files[0].rfind(warning));

    std::string read[3];
    std::vector<std::thread> readers;
    for (int k = 0; k < 3; ++k) {
        std::filesystem::remove(Path(names[k]));
        ASSERT_EQ(mkfifo(Path(names[k]).c_str(), 0600), 0);
        readers.emplace_back([&read, k, path = Path(names[k]).string()] {
            const int fd = open(path.c_str(), O_RDONLY);
            if (fd < 0) return;
            char block[4096];
            ssize_t got;
            while ((got = ::read(fd, block, sizeof block)) > 0) read[k].append(block, static_cast<std::size_t>(got));
            close(fd);
        });
    }
    Reset_All_Records();
    ticks_ = 0;
    EXPECT_EQ(LGO(Interface_Number, 1), expected);
    // A pipe the run never opened lets its reader go.
    for (const char* name : names) {
        const int fd = open(Path(name).c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    }
    for (auto& t : readers) t.join();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(read[k], in_files[k]) << names[k];
}

// A whole run over the files of an earlier, longer run writes what a run into
// new files writes.
TEST_F(Output_Files, ARunOverOldFilesWritesWhatARunIntoNewFilesWrites) {
    Write_Example_Run("out.txt", "plot.txt", "msg.txt");
    ASSERT_EQ(LGO(Interface_Number, 1), 0);
    std::vector<std::string> fresh;
    for (const char* name : {"out.txt", "plot.txt", "msg.txt"}) fresh.push_back(Read_File(Path(name)));
    const std::string junk(200000, '#');
    for (const char* name : {"out.txt", "plot.txt", "msg.txt"}) Write_File(Path(name), junk);
    Reset_All_Records();
    ticks_ = 0;  // the same run times
    ASSERT_EQ(LGO(Interface_Number, 1), 0);
    int k = 0;
    for (const char* name : {"out.txt", "plot.txt", "msg.txt"}) EXPECT_EQ(Read_File(Path(name)), fresh[k++]) << name;
}

}  // namespace
}  // namespace torvi
