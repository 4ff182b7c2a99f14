#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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
    // The bundled example with the given names for the report, plot and message files.
    void Write_Example_Run(const std::string& report, const std::string& plot, const std::string& messages) {
        Write_File(Path("in.txt"), Read_File(std::filesystem::path(TORVI_EXAMPLES) / "steel_pipe_si.txt"));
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

// Files of an earlier run are written over in place: nothing of their old
// text is left once the new text is flushed, whether the new text is shorter
// or the report is started afresh.
TEST_F(Output_Files, NothingOfAnEarlierLongerFileIsLeft) {
    const std::string old_text(10000, 'x');
    Write_File(Path("m.txt"), old_text);
    auto& u = Unit_Stream(Unit::Messages);
    ASSERT_TRUE(u.Open(Path("m.txt").string()));
    u.Write_Line("Completed analysis of load case 1");
    EXPECT_TRUE(u.Flush());
    EXPECT_EQ(Read_File(Path("m.txt")), "Completed analysis of load case 1\n");
    u.Write_Line("Completed analysis of load case 2");
    EXPECT_TRUE(u.Close());
    EXPECT_EQ(Read_File(Path("m.txt")), "Completed analysis of load case 1\nCompleted analysis of load case 2\n");

    Write_File(Path("r.txt"), old_text);
    auto& r = Unit_Stream(Unit::Report);
    ASSERT_TRUE(r.Open(Path("r.txt").string()));
    r.Write_Line(std::string(5000, 'a'));
    r.Rewind();
    r.Write_Line("b");
    EXPECT_TRUE(r.Close());
    EXPECT_EQ(Read_File(Path("r.txt")), "b\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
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
