// Which files at an output name a run may replace or remove: those an
// earlier run wrote, told by their owner, their links and their first lines.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/output/output_names.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

namespace fs = std::filesystem;
using test::Write_File;

class Output_Names : public test::Work_Folder_Test {};

// The first line of an accepted report. The read-only and link tests reuse it so that the text
// alone would pass, and a refusal there can come only from the file's mode or links.
const std::string Banner(80, '=');
// Three integers in five columns each fill 15 columns, and 89 blanks bring the record to 104, so
// the label starts at column 105.
const std::string Plot_Line_1 = "    0    2    0" + std::string(89, ' ') +
                                "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F\n";

// The verdict depends on the kind asked for as well as on the text: the banner passes as a report
// and is refused as a message file. The curve rows turn on the form of the numbers: each accepted
// field takes 15 columns, so in the comma row the second minus sign follows the first exponent
// with no blank between.
TEST_F(Output_Names, AFileIsAnEarlierOutputByItsFirstLines) {
    const std::string not_report = "no output report file that this program wrote";
    const struct {
        const char* what;
        Output_Kind kind;
        // An empty reason means the file counts as an earlier output; otherwise the whole text
        // must match.
        std::string text, why;
    } cases[] = {
        {"a report", Output_Kind::Report, Banner + "\n\n              Torvi for Lateral Pile Analysis\n", ""},
        {"a report of an input error", Output_Kind::Report, "\n\n***** Input Error No. 99 *****\n", ""},
        {"a report under a notice", Output_Kind::Report,
         "\nINPUT ERROR - Unrecognized soil model code 25\n\n\n***** Input Error No. 99 *****\n", ""},
        {"a report of an empty input", Output_Kind::Report,
         "\n\nTorvi ended prematurely due to input error number INP00025\n", ""},
        {"an empty file", Output_Kind::Report, "", ""},
        {"notes", Output_Kind::Report, "my notes on the pile\n", not_report},
        {"an input data file", Output_Kind::Report, "TORVIP8\nTITLE\n****\n", "an input data file"},
        {"an input after a byte-order mark", Output_Kind::Curve, "\xEF\xBB\xBF'TORVIP8'\n", "an input data file"},
        {"a message file", Output_Kind::Messages, "Input of data begun\n\nReading title data\n", ""},
        {"a message file of an empty input", Output_Kind::Messages, "\n\n**** Input Data Error No. 25 ****\n", ""},
        {"a report as the message file", Output_Kind::Messages, Banner + "\n",
         "no runtime message file that this program wrote"},
        {"a plot file", Output_Kind::Plot, Plot_Line_1, ""},
        {"a plot file's second record first", Output_Kind::Plot,
         "    1" + std::string(99, ' ') + "Line 2 : Total number of sections\n", "no plot output file that this program wrote"},
        {"a curve", Output_Kind::Curve, " 2.63183746E+01 2.46062992E-05\n 5.2E+01\n", ""},
        {"a curve with decimal commas", Output_Kind::Curve, "-2,63183746E+01-2,46062992E-05\n", ""},
        {"numbers of another form", Output_Kind::Curve, "26.3183746 0.0000246\n",
         "no moment-curvature file that this program wrote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(Path("f.txt"), c.text);
        EXPECT_EQ(Not_An_Earlier_Output(Path("f.txt").string(), c.kind), c.why);
    }
    // With no file at the name there is nothing to protect, so the answer is empty as well.
    EXPECT_EQ(Not_An_Earlier_Output(Path("missing.txt").string(), Output_Kind::Report), "");
}

// A file a run could not have written itself, or that has another name, is
// never an earlier output, whatever it holds.
TEST_F(Output_Names, AReadOnlyOrLinkedFileIsNoEarlierOutput) {
    Write_File(Path("r.txt"), Banner + "\n");
    // This replaces the whole mode, which takes away the owner's write permission.
    fs::permissions(Path("r.txt"), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Not_An_Earlier_Output(Path("r.txt").string(), Output_Kind::Report), "a read-only file");
    Write_File(Path("l.txt"), Banner + "\n");
    // The second name raises the link count of l.txt to two, while it stays a regular file with an
    // acceptable first line.
    fs::create_hard_link(Path("l.txt"), Path("copy.txt"));
    EXPECT_EQ(Not_An_Earlier_Output(Path("l.txt").string(), Output_Kind::Report),
              "a file with other names (hard links)");
    // The target has two names itself, yet the expected reason is the symbolic link: the name is
    // judged before what it leads to.
    fs::create_symlink(Path("copy.txt"), Path("s.txt"));
    EXPECT_EQ(Not_An_Earlier_Output(Path("s.txt").string(), Output_Kind::Report), "a symbolic link");
}

TEST_F(Output_Names, NamesThatNoRunWritesAt) {
    Write_File(Path("in.txt"), "TORVIP8\n");
    fs::create_hard_link(Path("in.txt"), Path("alias.txt"));
    // The target does not exist, so a check that followed the link would take the name for a free
    // one, like missing.txt.
    fs::create_symlink("nowhere", Path("link.txt"));
    fs::create_directory(Path("folder.txt"));
    ASSERT_EQ(mkfifo(Path("pipe.txt").c_str(), 0600), 0);
    // This text is no output of any kind, yet the name passes below: here what stands at the name
    // counts, not its content.
    Write_File(Path("plain.txt"), "x\n");
    // The alias differs from the input in its path, so only the file's identity can match them.
    const File_Identity input = Identity_Of(Path("in.txt").string());
    const struct {
        const char* name;
        std::string why;
    } cases[] = {{"alias.txt", "the input data file under another name"},
                 {"link.txt", "a symbolic link"},
                 {"folder.txt", "a folder"},
                 {"pipe.txt", "a named pipe"},
                 {"plain.txt", ""},
                 {"missing.txt", ""}};
    for (const auto& c : cases) EXPECT_EQ(Unwritable_Name(Path(c.name).string(), input), c.why) << c.name;
    EXPECT_EQ(Unwritable_Name("/dev/null", input), "a device");
}

}  // namespace
}  // namespace torvi
