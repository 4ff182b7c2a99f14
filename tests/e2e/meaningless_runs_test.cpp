// Bundled examples with one value made meaningless end with the input error
// that names its line, before any load case is solved; the example itself
// runs to a normal end.
#include <gtest/gtest.h>

#include <string>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

class Meaningless_Runs : public test::Work_Folder_Test {};

std::string Example(const char* name) { return Read_File(std::string(TORVI_EXAMPLES) + "/" + name); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(Meaningless_Runs, EndWithTheInputErrorOfTheirLine) {
    // The pushover example runs with nonlinear bending stiffness, so the
    // section's axial capacities (2327.8 kN both ways) are known.
    const std::string pushover = Example("pushover_si.txt");
    const struct {
        const char* name;
        std::string input;
        int status;
        std::string part;
    } cases[] = {
        {"pushover as given", pushover, 0, "This analysis ended normally"},
        {"pushover thrust above the capacity", Replaced(pushover, "0.005\n200\nEND", "0.005\n2400\nEND"), 140,
         "The axial load of the section PILE PUSHOVER ANALYSIS DATA is 2400 kN (line 48)."},
        {"pushover tension beyond the capacity", Replaced(pushover, "0.005\n200\nEND", "0.005\n-2400\nEND"), 140,
         "pile section 1, -2327.8 and 2327.8 kN."},
        {"buckling load in tension", Replaced(Example("buckling_si.txt"), "\n5900\nEND", "\n-20000\nEND"), 140,
         "The largest compression load of the section PILE BUCKLING ANALYSIS DATA is -20000 (line 50)."},
        // The dead load would be left out of every combination.
        {"LRFD load type 14", Replaced(Example("lrfd_si.txt"), "\n1 1 20 10 400 0\n", "\n1 14 20 10 400 0\n"), 140,
         "The load type of LRFD load group 1 in the section LRFD LOADS is 14 (line 40)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Standard_Run(c.input);
        EXPECT_EQ(LGO(8008, 1), c.status);
        const std::string report = Read_File(Path("out.txt"));
        EXPECT_NE(report.find(c.part), std::string::npos) << report;
        if (c.status != 0) {
            EXPECT_EQ(report.find("Computed Values of Pile Loading"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace torvi
