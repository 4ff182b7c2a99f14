// What a run of the host does at the names of its outputs: it refuses a name
// that holds what it may not write over, keeps every file that it cannot
// tell an earlier run wrote, and puts its own files in place only when it has
// ended, so that a run killed at any moment leaves no cut file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "e2e/host_process_fixture.hpp"

namespace torvi {
namespace {

namespace fs = std::filesystem;
using test::Masked;
using test::Pile_Input;
using test::Read_File;
using test::Section_Input;
using test::Write_File;

class Host_Output_Names : public test::Host_Process_Test {
protected:
    // Every entry of the test's folder below DIR but tmp/, with the text of
    // each file: what a refused run must leave as it found it.
    std::map<std::string, std::string> Folder(const std::string& dir = ".") const {
        std::map<std::string, std::string> entries;
        for (const auto& e : fs::recursive_directory_iterator(Path(dir))) {
            const std::string name = fs::relative(e.path(), Path(dir)).string();
            if (name.rfind("tmp", 0) == 0) continue;
            entries[name] = e.is_symlink() ? "link to " + fs::read_symlink(e.path()).string()
                            : e.is_regular_file() ? Read_File(e.path())
                                                  : "not a file";
        }
        return entries;
    }
    std::string Refused(const std::string& name, const std::string& why) const {
        return "torvi: cannot write " + Path(name).string() + ": it is " + why +
               ", and a run writes only over a file that an earlier run wrote. Nothing was written: rename or "
               "remove it, or write the outputs into another folder with --out\n";
    }
};

// A link, a pipe, a folder or the input under another name at any output
// name, or at the name a file is written under before it is put in place,
// and a file of the user's at the report, plot or message file: the run ends
// with 2 before anything is removed or written, naming what stands there,
// and waits on no pipe.
TEST_F(Host_Output_Names, ANameThatHoldsWhatNoRunMayWriteOverIsRefused) {
    fs::create_directories(Path("in"));
    fs::create_directories(Path("out"));
    Write_File(Path("in/pile.txt"), Pile_Input("A pile"));
    Write_File(Path("elsewhere.txt"), "the user's\n");
    // An earlier run's files, which a refused run must leave too.
    ASSERT_EQ(Run({"--out", "out", "in/pile.txt"}), 0) << err_;
    struct Case {
        const char* what;
        std::string name, why;
        void (*make)(const fs::path& at, const fs::path& top);
    };
    const Case cases[] = {
        {"a link to a file of the user's", "out/pile.mc002.txt", "a symbolic link",
         [](const fs::path& at, const fs::path& top) { fs::create_symlink(top / "elsewhere.txt", at); }},
        {"a link at the report", "out/pile.report.txt", "a symbolic link",
         [](const fs::path& at, const fs::path& top) { fs::create_symlink(top / "elsewhere.txt", at); }},
        {"a link to no file", "out/pile.plot.txt", "a symbolic link",
         [](const fs::path& at, const fs::path&) { fs::create_symlink("nowhere.txt", at); }},
        {"a named pipe at the report", "out/pile.report.txt", "a named pipe",
         [](const fs::path& at, const fs::path&) { mkfifo(at.c_str(), 0600); }},
        {"a named pipe at a curve name", "out/pile.mc001.txt", "a named pipe",
         [](const fs::path& at, const fs::path&) { mkfifo(at.c_str(), 0600); }},
        {"a folder", "out/pile.mc100.txt", "a folder",
         [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        {"a hard link to the input", "out/pile.mc001.txt", "the input data file under another name",
         [](const fs::path& at, const fs::path& top) { fs::create_hard_link(top / "in/pile.txt", at); }},
        {"the user's notes at the plot file", "out/pile.plot.txt", "no plot output file that this program wrote",
         [](const fs::path& at, const fs::path&) { Write_File(at, "notes\n"); }},
        {"another analysis at the message file", "out/pile.messages.txt", "an input data file",
         [](const fs::path& at, const fs::path&) { Write_File(at, Pile_Input("Another pile")); }},
        {"a link at a staged name", "out/pile.report.txt.partial", "a symbolic link",
         [](const fs::path& at, const fs::path& top) { fs::create_symlink(top / "elsewhere.txt", at); }},
        {"another analysis at a staged name", "out/pile.mc007.txt.partial", "an input data file",
         [](const fs::path& at, const fs::path&) { Write_File(at, Pile_Input("Another pile")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Path(c.name));
        c.make(Path(c.name), Path("."));
        const auto before = Folder();
        EXPECT_EQ(Run({"--out", "out", "in/pile.txt"}), 2);
        EXPECT_EQ(err_, Refused(c.name, c.why));
        EXPECT_EQ(out_, "");
        EXPECT_EQ(Folder(), before);
        EXPECT_TRUE(Tmp_Is_Empty());
        fs::remove(Path(c.name));
        ASSERT_EQ(Run({"--out", "out", "in/pile.txt"}), 0) << err_;
    }
}

// Files at the names of a run's moment-curvature files that no earlier run
// of it wrote (the input of another analysis, a file of another user's or a
// read-only one) stay as they are and are said to be kept; a file an earlier
// run wrote goes. Where the run must write such a name itself, it ends with
// runtime error 64 naming the file, which it leaves as it was.
TEST_F(Host_Output_Names, FilesNoEarlierRunWroteAreKept) {
    Write_File(Path("pile.txt"), Pile_Input("A pile"));
    Write_File(Path("pile.mc050.txt"), Section_Input());
    Write_File(Path("pile.mc002.txt"), " 1.00000000E+00 2.00000000E-05\n");
    Write_File(Path("pile.mc003.txt"), " 1.00000000E+00 2.00000000E-05\n");
    fs::permissions(Path("pile.mc002.txt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Write_File(Path("pile.mc004.txt"), " 3.00000000E+00 4.00000000E-05\n");
    std::string other_user = "a read-only file";
    if (geteuid() == 0) {
        ASSERT_EQ(chown(Path("pile.mc004.txt").c_str(), 65534, 65534), 0);
        other_user = "a file of another user";
    } else {
        fs::remove(Path("pile.mc004.txt"));
    }
    const auto before = Folder();

    ASSERT_EQ(Run({"pile.txt"}), 0) << err_;
    auto after = Folder();
    for (const char* kept : {"pile.mc050.txt", "pile.mc002.txt", "pile.mc004.txt"})
        if (before.count(kept) != 0) {
            EXPECT_EQ(after[kept], before.at(kept)) << kept;
        }
    EXPECT_EQ(after.count("pile.mc003.txt"), 0u);
    std::string notes = "torvi: kept " + Path("pile.mc002.txt").string() +
                        ", though it has the name of a moment-curvature file of this run: it is a read-only file\n"
                        "torvi: removed " +
                        Path("pile.mc003.txt").string() +
                        ": the moment-curvature file of an earlier run of this name, which this run did not write\n";
    if (geteuid() == 0)
        notes += "torvi: kept " + Path("pile.mc004.txt").string() +
                 ", though it has the name of a moment-curvature file of this run: it is " + other_user + "\n";
    notes += "torvi: kept " + Path("pile.mc050.txt").string() +
             ", though it has the name of a moment-curvature file of this run: it is an input data file\n";
    EXPECT_EQ(err_, notes);

    // A section analysis writes pile.mc001.txt and pile.mc002.txt: the second is kept, and the run says why.
    fs::create_directories(Path("shaft"));
    Write_File(Path("shaft/pile.txt"), Section_Input());
    Write_File(Path("shaft/pile.mc002.txt"), Pile_Input("Another pile"));
    EXPECT_EQ(Run({"shaft/pile.txt"}), 1);
    EXPECT_EQ(out_, "Report: " + Path("shaft/pile.report.txt").string() +
                        "\nStatus 264: ended with runtime error 64\n");
    EXPECT_NE(err_.find("Problem:  The output file " + Path("shaft/pile.mc002.txt").string() +
                        " is an input data file,\n          and a run writes only over a file that an earlier run "
                        "wrote.\nSolution: Rename or remove that file, or write the outputs into another folder.\n"),
              std::string::npos)
        << err_;
    EXPECT_EQ(Read_File(Path("shaft/pile.mc002.txt")), Pile_Input("Another pile"));
    EXPECT_FALSE(fs::exists(Path("shaft/pile.mc002.txt.partial")));
}

// An input named like a moment-curvature file of another input beside it:
// run together, neither run touches the other's input, again and again.
TEST_F(Host_Output_Names, TwoRunsAtOnceKeepEachOthersInput) {
    Write_File(Path("a.txt"), Pile_Input("A pile"));
    Write_File(Path("a.mc001.txt"), Pile_Input("Another pile", "2000"));
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const pid_t first = Start({"a.txt"});
        const pid_t second = Start({"a.mc001.txt"});
        EXPECT_EQ(Wait_For(first), 0);
        EXPECT_EQ(Wait_For(second), 0);
        EXPECT_EQ(Read_File(Path("a.mc001.txt")), Pile_Input("Another pile", "2000"));
        EXPECT_NE(Read_File(Path("a.mc001.report.txt")).find("This analysis ended normally"), std::string::npos);
        EXPECT_NE(Read_File(Path("a.report.txt")).find("This analysis ended normally"), std::string::npos);
    }
}

// Runs killed at moments spread over a run, over the files of an earlier run
// of the same name that wrote two moment-curvature files more: under every
// final name stands a whole file of one run or the other, never a cut one,
// and the earlier run's curves go only once the new report is in place. A run
// stopped by SIGTERM leaves nothing under the staged names; the next run
// removes what a killed run left there.
TEST_F(Host_Output_Names, ARunKilledAtAnyMomentLeavesNoCutFile) {
    fs::create_directories(Path("a"));
    fs::create_directories(Path("b"));
    Write_File(Path("a/pile.txt"), Section_Input());
    Write_File(Path("b/pile.txt"), Pile_Input("A pile"));
    const char* const names[] = {"out/pile.report.txt", "out/pile.plot.txt", "out/pile.messages.txt",
                                 "out/pile.mc001.txt", "out/pile.mc002.txt"};
    // The files of either run whole, read from the folder where they are written.
    auto whole = [&](const char* input) {
        EXPECT_EQ(Run({"--out", "out", input}), 0) << err_;
        std::map<std::string, std::string> files;
        for (const char* n : names)
            if (fs::exists(Path(n))) files[n] = Read_File(Path(n));
        return files;
    };
    const auto earlier = whole("a/pile.txt");
    ASSERT_EQ(earlier.size(), 5u);
    const auto start = std::chrono::steady_clock::now();
    const auto later = whole("b/pile.txt");
    const auto run_time = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(later.size(), 3u);

    uint64_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(run_time).count() * 3 / 2 + 1;
    int killed = 0, stopped = 0;
    for (int tries = 0; tries < 1000 && killed < 100; ++tries) {
        for (const auto& [n, text] : earlier) Write_File(Path(n), text);
        const bool term = tries % 8 == 7;
        // What runs killed before left under the staged names goes with the
        // next run; a stopped run must leave none of its own.
        if (term)
            for (const char* n : names) fs::remove(Path(std::string(n) + ".partial"));
        const pid_t child = Start({"--out", "out", "b/pile.txt"});
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(next() % span)));
        kill(child, term ? SIGTERM : SIGKILL);
        const int ended = Wait_For(child);
        if (ended == 1000 + SIGKILL) ++killed;
        if (ended == 1000 + SIGTERM) ++stopped;
        SCOPED_TRACE("try " + std::to_string(tries) + ", ended " + std::to_string(ended));
        const bool new_report = Masked(Read_File(Path(names[0]))) == Masked(later.at(names[0]));
        for (const char* n : names) {
            const bool was = earlier.count(n) != 0, is = later.count(n) != 0;
            if (!fs::exists(Path(n))) {
                EXPECT_TRUE(!is && new_report) << n << " went before the new report was in place";
                continue;
            }
            const std::string text = Masked(Read_File(Path(n)));
            EXPECT_TRUE((was && text == Masked(earlier.at(n))) || (is && text == Masked(later.at(n))))
                << n << " is neither run's whole file:\n"
                << text.substr(0, 400);
        }
        if (ended == 1000 + SIGTERM) {
            for (const char* n : names) EXPECT_FALSE(fs::exists(Path(std::string(n) + ".partial"))) << n;
        }
        for (const auto& left : fs::directory_iterator(Path("tmp"))) fs::remove_all(left.path());
    }
    EXPECT_GE(killed, 100);
    EXPECT_GT(stopped, 0);
    // What the kills left under the staged names goes with the next run.
    ASSERT_EQ(Run({"--out", "out", "b/pile.txt"}), 0) << err_;
    for (const char* n : names) EXPECT_FALSE(fs::exists(Path(std::string(n) + ".partial"))) << n;
    for (const auto& [n, text] : later) EXPECT_EQ(Masked(Read_File(Path(n))), Masked(text)) << n;
}

}  // namespace
}  // namespace torvi
