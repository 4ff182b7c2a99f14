// The fuzzer's seeds are inputs the engine reads whole: each runs to a
// normal end (or with warnings), so that the fuzzer starts from inputs that
// reach the section kinds, LRFD and the special analyses rather than from
// ones stopped early by a check of the reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

class Fuzz_Seeds : public test::Work_Folder_Test {};

TEST_F(Fuzz_Seeds, EverySeedRunsToTheEndItIsMadeFor) {
    const std::filesystem::path corpus = std::filesystem::path(TORVI_EXAMPLES).parent_path() / "fuzz" / "corpus";
    // Seeds made to end otherwise: a decimal comma, and a micropile, for
    // which the program has no cross-section.
    const std::map<std::string, int> other_ends = {{"us_comma_like.txt", 191}, {"section_micropile.txt", 126}};
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++seeds;
        Write_Standard_Run(Read_File(entry.path()));
        const int status = LGO(8008, 1);
        const auto other = other_ends.find(name);
        if (other != other_ends.end()) {
            EXPECT_EQ(status, other->second);
        } else {
            EXPECT_LE(status, 0) << Read_File(Path("out.txt"));
        }
    }
    EXPECT_GE(seeds, 37);
}

}  // namespace
}  // namespace torvi
