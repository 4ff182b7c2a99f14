// The input file reference in docs/ keeps step with the reader: every keyword
// line that opens a section, every option line, every text line of the
// concrete, bar and strand data and every design code word that the reader
// accepts is described there, written as code. The lists come from the reader's own
// tables, so a line added to the reader without the reference fails here.
#include <gtest/gtest.h>

#include <string>

#include "input/read_concrete_data.hpp"
#include "input/read_input_data.hpp"
#include "input/read_options.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

std::string Reference() { return test::Read_File(TORVI_INPUT_REFERENCE); }

class Input_Reference : public test::Work_Folder_Test {};

TEST_F(Input_Reference, DescribesEverySectionKeywordAndEveryOptionLine) {
    const std::string doc = Reference();
    ASSERT_GT(doc.size(), 1000u) << "no reference at " << TORVI_INPUT_REFERENCE;
    const auto sections = Input_Section_Keyword_Lines();
    const auto options = Option_Line_Texts();
    ASSERT_GE(sections.size(), 18u);
    ASSERT_GE(options.size(), 39u);
    for (const auto& keyword : sections) EXPECT_NE(doc.find("`" + keyword + "`"), std::string::npos) << keyword;
    for (const auto& option : options) EXPECT_NE(doc.find("`" + option + "`"), std::string::npos) << option;
}

TEST_F(Input_Reference, DescribesEveryTextLineOfTheSectionsAndEveryDesignCode) {
    const std::string doc = Reference();
    const auto lines = Material_Line_Texts();
    const auto codes = Design_Code_Words();
    ASSERT_GE(lines.size(), 11u);
    ASSERT_GE(codes.size(), 3u);
    for (const auto& line : lines) EXPECT_NE(doc.find("`" + line + "`"), std::string::npos) << line;
    for (const auto& code : codes) EXPECT_NE(doc.find("`" + code + "`"), std::string::npos) << code;
}

// The reference gives the sections in the order the tables test them, so a
// reader of it meets them as the reader does.
TEST_F(Input_Reference, ListsTheSectionsInTheReadersOrder) {
    const std::string doc = Reference();
    const std::size_t list = doc.find("## Sections");
    ASSERT_NE(list, std::string::npos);
    std::size_t at = list;
    for (const auto& keyword : Input_Section_Keyword_Lines()) {
        const std::size_t next = doc.find("`" + keyword + "`", at);
        ASSERT_NE(next, std::string::npos) << keyword << " after offset " << at;
        at = next;
    }
}

}  // namespace
}  // namespace torvi
