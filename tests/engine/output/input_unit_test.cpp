// The input data file held as one text and the starts of its lines: the
// lines are those that every other file of the run is read into, however the
// file is taken in, and a file read to a limit is refused one byte past it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/output/run_units.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Write_File;

class Input_File : public test::Work_Folder_Test {
protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const auto& in = Input_Data_Unit();
        for (std::size_t i = 0; i < in.lines.size(); ++i) lines.emplace_back(in.lines[i]);
        return lines;
    }
};

TEST_F(Input_File, LinesAreThoseOfTheFileHoweverItIsTakenIn) {
    const char* const texts[] = {"", "\n", "\n\n", "a", "a\n", "a\r\nb", "a\n\nb\r\n", "\r\n\r\n", "\r", " x \r\ny\n\n"};
    const std::string path = Path("in.txt").string();
    auto& in = Input_Data_Unit();
    for (const char* text : texts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        Write_File(path, text);
        std::vector<std::string> expected;
        ASSERT_TRUE(Read_Text_Lines(path.c_str(), expected));
        ASSERT_TRUE(in.Open(path));
        EXPECT_EQ(Lines(), expected);
        // The first line alone, then the rest.
        ASSERT_TRUE(in.Open_Unread(path));
        in.Read_Line();
        EXPECT_TRUE(in.Read_Rest());
        EXPECT_EQ(Lines(), expected);
        // Line by line to the end.
        ASSERT_TRUE(in.Open_Unread(path));
        while (in.Read_Line()) {
        }
        EXPECT_TRUE(in.Read_Rest());
        EXPECT_EQ(Lines(), expected);
        in.lines = expected;
        EXPECT_EQ(Lines(), expected);
    }
    in.Close();
}

TEST_F(Input_File, ReadToALimitIsRefusedOneBytePastIt) {
    const std::string path = Path("in.txt").string();
    Write_File(path, "TORVIP8\nTITLE\n");
    auto& in = Input_Data_Unit();
    for (const std::size_t limit : {14, 13}) {
        ASSERT_TRUE(in.Open_Unread(path));
        EXPECT_EQ(in.Size(), 14);
        in.Read_Line();
        EXPECT_EQ(in.Read_Rest(limit), limit == 14) << limit;
    }
    in.Close();
}

}  // namespace
}  // namespace torvi
