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
#include "engine/output/output_names.hpp"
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

// The descriptor of the open file whose name ends in NAME, made to write to
// /dev/full: from then on every write to it fails, as on a full disk.
bool Fill_Disk_Under(const std::string& name) {
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string target = std::filesystem::read_symlink(fd.path(), ec).string();
        if (ec || !target.ends_with("/" + name)) continue;
        const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0) return false;
        const bool swapped = dup2(full, std::stoi(fd.path().filename().string())) >= 0;
        close(full);
        return swapped;
    }
    return false;
}

// A file that cannot take what is written (a full disk) ends the run with the
// write error, whose block reaches the files that still work; the failed file
// is not put in place. The disk fills once every file is open, when the
// report is dated. The run connects its output units to the error registers
// itself, whatever a caller left in their hooks.
TEST_F(Output_Files, AFailedFileIsARuntimeErrorReportedToTheOthers) {
    if (!std::filesystem::exists("/dev/full") || !std::filesystem::exists("/proc/self/fd"))
        GTEST_SKIP() << "no /dev/full or /proc on this system";
    struct Case {
        const char *failed, *kind;
    };
    const Case cases[] = {
        {"plot.txt", "plot output file"},
        {"out.txt", "output report file"},
        {"msg.txt", "runtime message file"},
    };
    const int32_t status = Runtime_Error_Base + Runtime_Error_Output_Write;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (const char* name : {"out.txt", "plot.txt", "msg.txt"}) std::filesystem::remove(Path(name));
        Reset_All_Records();
        Output_Hooks() = {};
        Write_Example_Run("out.txt", "plot.txt", "msg.txt");
        bool filled = false;
        const std::string staged = Staged_Name(c.failed);
        Set_Clock_For_Tests([] { return 1000.0; }, [&]() -> Local_Date_Time {
            if (!filled) filled = Fill_Disk_Under(staged);
            return {2026, 12, 12, 9, 30, 0};
        });
        EXPECT_EQ(LGO(Interface_Number, 1), status);
        // The clock above holds this case's names: it goes with them.
        Set_Clock_For_Tests([] { return 1000.0; }, [] { return Local_Date_Time{2026, 12, 12, 9, 30, 0}; });
        EXPECT_TRUE(filled);
        const std::string problem =
            "**** Runtime Error No. 60 ****\n\nProblem:  Writing the " + std::string(c.kind) + " " + c.failed + " failed.\n";
        const std::string ended = "The analysis ended due to runtime error No. 60.\n";
        for (const char* name : {"out.txt", "msg.txt"}) {
            if (std::string(name) == c.failed) continue;
            const std::string text = Read_File(Path(name));
            EXPECT_NE(text.find(problem), std::string::npos) << name;
            EXPECT_NE(text.find(ended), std::string::npos) << name;
            EXPECT_EQ(text.find("This analysis ended normally"), std::string::npos) << name;
        }
        EXPECT_FALSE(std::filesystem::exists(Path(c.failed)));
        EXPECT_FALSE(std::filesystem::exists(Path(staged)));
    }
    // The next run with working files ends normally: nothing of the failure is kept.
    Reset_All_Records();
    Write_Example_Run("out.txt", "plot.txt", "msg.txt");
    EXPECT_EQ(LGO(Interface_Number, 1), 0);
}

// Lines wait in the buffer until a flush; the load-case loop flushes at the
// end of every case, so a reader following the message file sees progress.
TEST_F(Output_Files, LinesReachTheFileAtAFlush) {
    auto& u = Unit_Stream(Unit::Messages);
    ASSERT_TRUE(u.Open(Path("m.txt").string()));
    const auto staged = Path(Staged_Name("m.txt"));
    u.Write_Line("Completed analysis of load case 1");
    EXPECT_EQ(Read_File(staged), "");
    Flush_Run_Units();
    EXPECT_EQ(Read_File(staged), "Completed analysis of load case 1\n");
    u.Put("pending");
    Close_Run_Units();
    EXPECT_EQ(Read_File(Path("m.txt")), "Completed analysis of load case 1\npending\n");
    EXPECT_FALSE(std::filesystem::exists(staged));
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// A file is written afresh under its staged name, the earlier run's file
// left whole under the final name until the run ends and replaces it; a
// rewind leaves only what follows it, whether the text before it still
// waited in the buffer or had already gone out to the file.
TEST_F(Output_Files, AFileIsWrittenAfreshAndReplacesTheEarlierOneAtTheEnd) {
    const std::string earlier = "Input of data begun\n" + std::string(10000, 'x') + "\n";
    Write_File(Path("m.txt"), earlier);
    auto& u = Unit_Stream(Unit::Messages);
    ASSERT_TRUE(u.Open(Path("m.txt").string()));
    EXPECT_EQ(std::filesystem::file_size(Path(Staged_Name("m.txt"))), 0u);
    u.Write_Line("Completed analysis of load case 1");
    Flush_Run_Units();
    EXPECT_EQ(Read_File(Path("m.txt")), earlier);
    Close_Run_Units();
    EXPECT_EQ(Read_File(Path("m.txt")), "Completed analysis of load case 1\n");

    // Lines written before the rewind: a few in the buffer, or many more than it holds.
    for (const int lines : {3, 2000}) {
        SCOPED_TRACE(lines);
        auto& r = Unit_Stream(Unit::Report);
        ASSERT_TRUE(r.Open(Path("r.txt").string()));
        for (int k = 0; k < lines; ++k) r.Write_Line(std::string(79, 'a'));
        r.Put("pending");
        r.Rewind();
        EXPECT_EQ(std::filesystem::file_size(Path(Staged_Name("r.txt"))), 0u);
        r.Write_Line("**** b");
        Close_Run_Units();
        EXPECT_EQ(Read_File(Path("r.txt")), "**** b\n");
    }
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// Once open, a file is written and emptied through its handle alone: a name
// swapped for a link to another file in the meantime leaves that file as it
// was, and what stands at the staged name at the end is not put in place.
TEST_F(Output_Files, ANameSwappedForALinkAfterTheOpenLeavesTheLinkedFileAlone) {
    const std::string other(10000, 'o');
    Write_File(Path("other.txt"), other);
    auto& r = Unit_Stream(Unit::Report);
    ASSERT_TRUE(r.Open(Path("r.txt").string()));
    r.Write_Line("a");
    std::filesystem::rename(Path(Staged_Name("r.txt")), Path("moved.txt"));
    std::filesystem::create_symlink(Path("other.txt"), Path(Staged_Name("r.txt")));
    r.Rewind();
    r.Write_Line("b");
    EXPECT_TRUE(r.Flush());
    Close_Run_Units();
    EXPECT_TRUE(Read_File(Path("other.txt")) == other) << "the linked file was changed";
    EXPECT_EQ(Read_File(Path("moved.txt")), "b\n");
    EXPECT_FALSE(std::filesystem::exists(Path("r.txt")));
    EXPECT_TRUE(std::filesystem::is_symlink(Path(Staged_Name("r.txt"))));
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// A run killed before its first flush, over the files of an earlier and
// longer run, leaves the earlier run's files whole under their names; what
// it wrote stands under the staged names, each at most the start of what
// the run writes when it ends normally.
TEST_F(Output_Files, ARunKilledBeforeItsFirstFlushLeavesTheEarlierRunWhole) {
    const char* const names[] = {"out.txt", "plot.txt", "msg.txt"};
    Write_Example_Run("out.txt", "plot.txt", "msg.txt");
    ASSERT_EQ(LGO(Interface_Number, 1), 0);
    std::vector<std::string> complete;
    for (const char* name : names) complete.push_back(Read_File(Path(name)));

    Reset_All_Records();
    Write_Example_Run("out.txt", "plot.txt", "msg.txt", "drilled_shaft_si.txt");
    ASSERT_LE(LGO(Interface_Number, 1), 0);
    std::vector<std::string> earlier;
    for (int k = 0; k < 3; ++k) {
        earlier.push_back(Read_File(Path(names[k])));
        ASSERT_GT(earlier[k].size(), complete[k].size()) << names[k];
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
        EXPECT_TRUE(Read_File(Path(names[k])) == earlier[k]) << names[k] << " is not the earlier run's whole file";
        const std::string left = Read_File(Path(Staged_Name(names[k])));
        EXPECT_EQ(complete[k].compare(0, left.size(), left), 0) << names[k] << ":\n" << left.substr(0, 500);
        EXPECT_EQ(left.find("This analysis ended normally"), std::string::npos) << names[k];
    }
}

// Outputs that are named pipes, links or folders are refused when the files
// are opened: the run waits on no pipe and writes through no link, and its
// block says what stands at the name.
TEST_F(Output_Files, OutputsThatAreNoRegularFilesAreRefused) {
    Write_File(Path("target.txt"), "the user's\n");
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& at, const std::filesystem::path& top);
    };
    const Case cases[] = {
        {"a named pipe", [](const std::filesystem::path& at, const std::filesystem::path&) { mkfifo(at.c_str(), 0600); }},
        {"a symbolic link",
         [](const std::filesystem::path& at, const std::filesystem::path& top) {
             std::filesystem::create_symlink(top / "target.txt", at);
         }},
        {"a folder",
         [](const std::filesystem::path& at, const std::filesystem::path&) { std::filesystem::create_directory(at); }},
    };
    for (const auto& c : cases) {
        for (const char* name : {"plot.txt", "msg.txt"}) {
            SCOPED_TRACE(std::string(c.what) + " at " + name);
            for (const char* n : {"out.txt", "plot.txt", "msg.txt", "torvi_messages.txt"}) std::filesystem::remove(Path(n));
            c.make(Path(name), Path("."));
            Reset_All_Records();
            Write_Example_Run("out.txt", "plot.txt", "msg.txt");
            EXPECT_EQ(LGO(Interface_Number, 1), Runtime_Error_Base + 8);
            // The block goes to the message file of the working folder: the run's is not open yet.
            const std::string text = Read_File(Path("torvi_messages.txt"));
            EXPECT_NE(text.find("Problem:  The output file " + std::string(name) + " is " + c.what +
                                ",\n          and a run writes only over a file that an earlier run wrote.\n"),
                      std::string::npos)
                << text;
            EXPECT_EQ(Read_File(Path("target.txt")), "the user's\n");
            EXPECT_FALSE(std::filesystem::exists(Path(Staged_Name(name))));
            std::filesystem::remove(Path(name));
        }
    }
    // Two files of the run under one name would write into each other.
    for (const char* n : {"out.txt", "torvi_messages.txt"}) std::filesystem::remove(Path(n));
    Reset_All_Records();
    Write_Example_Run("out.txt", "out.txt", "msg.txt");
    EXPECT_EQ(LGO(Interface_Number, 1), Runtime_Error_Base + 8);
    EXPECT_NE(Read_File(Path("torvi_messages.txt"))
                  .find("Problem:  The output file out.txt is named twice among the run's files,\n"),
              std::string::npos);
}

// A whole run over the files of an earlier, longer run writes what a run into
// new files writes.
TEST_F(Output_Files, ARunOverOldFilesWritesWhatARunIntoNewFilesWrites) {
    Write_Example_Run("out.txt", "plot.txt", "msg.txt");
    ASSERT_EQ(LGO(Interface_Number, 1), 0);
    std::vector<std::string> fresh;
    for (const char* name : {"out.txt", "plot.txt", "msg.txt"}) fresh.push_back(Read_File(Path(name)));
    const std::string junk(200000, '#');
    int k = 0;
    for (const char* name : {"out.txt", "plot.txt", "msg.txt"}) Write_File(Path(name), fresh[k++] + junk);
    Reset_All_Records();
    ticks_ = 0;  // the same run times
    ASSERT_EQ(LGO(Interface_Number, 1), 0);
    k = 0;
    for (const char* name : {"out.txt", "plot.txt", "msg.txt"}) EXPECT_EQ(Read_File(Path(name)), fresh[k++]) << name;
}

}  // namespace
}  // namespace torvi
