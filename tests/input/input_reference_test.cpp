// The input file reference in docs/ keeps step with the reader: every keyword
// line that opens a section, every option line, every text line of the
// concrete, bar and strand data and every design code word that the reader
// accepts is described there, written as code. The lists come from the reader's own
// tables, so a line added to the reader without the reference fails here; and
// the ranges of the section values stand there as the reader checks them.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "input/read_concrete_data.hpp"
#include "input/read_input_data.hpp"
#include "input/read_options.hpp"
#include "input/value_ranges.hpp"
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

// "0.1 to 600 in", "0 or 0.01 to 10 in" or "at most 1E+10 lbs": the two
// ends of a range cell (the range beside the 0 that it also takes), the low
// end minus infinity for "at most"; false for any other cell.
bool Parse_Range_Cell(const std::string& cell, double& low, double& high, bool& zero_too) {
    std::istringstream in(cell);
    std::string a, b, c;
    in >> a >> b;
    zero_too = a == "0" && b == "or";
    if (zero_too) in >> a >> b;
    in >> c;
    char* end = nullptr;
    if (a == "at" && b == "most") {
        low = -std::numeric_limits<double>::infinity();
        high = std::strtod(c.c_str(), &end);
        return end != c.c_str();
    }
    if (b != "to") return false;
    low = std::strtod(a.c_str(), &end);
    if (end == a.c_str()) return false;
    high = std::strtod(c.c_str(), &end);
    return end != c.c_str();
}

// The rows "| value | US range | SI range |" of every table of ranges: the
// section values and the values read elsewhere.
std::vector<Value_Range> Documented_Section_Ranges(const std::string& doc) {
    std::vector<Value_Range> rows;
    const std::string header = "| value | US customary | SI |";
    for (std::size_t from = doc.find(header); from != std::string::npos; from = doc.find(header, from + 1)) {
        std::istringstream lines(doc.substr(from));
        std::string line;
        while (std::getline(lines, line) && !line.empty() && line[0] == '|') {
            std::vector<std::string> cells;
            std::size_t at = 1;
            for (std::size_t bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
                cells.push_back(line.substr(at, bar - at));
            Value_Range r{0.0, 0.0, "", 0.0, 0.0, ""};
            bool si_zero_too = false;
            if (cells.size() == 3 && Parse_Range_Cell(cells[1], r.us_low, r.us_high, r.zero_too) &&
                Parse_Range_Cell(cells[2], r.si_low, r.si_high, si_zero_too) && si_zero_too == r.zero_too)
                rows.push_back(r);
        }
    }
    return rows;
}

// The names of the ranges that value_ranges.hpp defines, from its text.
std::vector<std::string> Defined_Range_Names() {
    std::string path = TORVI_INPUT_REFERENCE;
    path.replace(path.rfind("docs/input-format.md"), std::string::npos, "src/input/value_ranges.hpp");
    const std::string header = test::Read_File(path);
    const std::string intro = "constexpr Value_Range ";
    std::vector<std::string> names;
    for (std::size_t at = header.find(intro); at != std::string::npos; at = header.find(intro, at)) {
        at += intro.size();
        std::size_t end = at;
        while (end < header.size() && (std::isalnum(static_cast<unsigned char>(header[end])) || header[end] == '_')) ++end;
        names.push_back(header.substr(at, end - at));
    }
    return names;
}

// Every range a section value is checked against stands in the reference
// with the same ends in both unit systems; the ranges come from the code's
// table, which holds every range the header defines.
TEST_F(Input_Reference, StatesTheSectionValueRangesAsTheReaderChecksThem) {
    const auto defined = Defined_Range_Names();
    ASSERT_GE(defined.size(), 18u);
    for (const auto& name : defined) {
        bool listed = false;
        for (const auto& row : ranges::All) listed = listed || name == row.name;
        EXPECT_TRUE(listed) << name << " is not in ranges::All";
    }
    EXPECT_EQ(std::size(ranges::All), defined.size());

    const auto rows = Documented_Section_Ranges(Reference());
    ASSERT_GE(rows.size(), 24u);
    auto same = [](double a, double b) { return a == b || std::abs(a - b) <= 1.0e-12 * std::abs(b); };
    for (const auto& [name, r] : ranges::All) {
        bool found = false;
        for (const auto& row : rows)
            found = found || (same(row.us_low, r->us_low) && same(row.us_high, r->us_high) &&
                              same(row.si_low, r->si_low) && same(row.si_high, r->si_high) &&
                              row.zero_too == r->zero_too);
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace
}  // namespace torvi
