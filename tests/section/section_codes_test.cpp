// Kind and shape of every section type, and the steel codes of the strands.
#include "section/section_codes.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace torvi {
namespace {

// The expected codes are written as plain numbers, so renumbering an enum value fails here even if
// every name still resolves.
TEST(Section_Codes, KindAndShapeOfEverySectionType) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int32_t type;
        double chamfer;
        int kind, shape;  // 0: not set
    };
    // The type 7 and 8 rows pin a comparison with zero: -0.0 equals 0.0, so type 7 stays kind 1,
    // while NaN equals nothing and gives kind 10. Types 11 to 13 get a shape but no kind; 14 and
    // the out-of-range -1 and 15 get neither.
    const Case cases[] = {
        {0, 0.0, 1, 1},   {1, 0.0, 3, 2},   {2, 0.0, 6, 3},   {3, 0.0, 7, 4},
        {4, 0.0, 9, 5},   {5, 0.0, 3, 6},   {6, 0.0, 5, 7},
        {7, 0.0, 1, 8},   {7, -0.0, 1, 8},  {7, 1.0, 10, 8},  {7, NaN, 10, 8},   // square prestressed
        {8, 0.0, 2, 9},   {8, 0.75, 11, 9}, {8, NaN, 11, 9},                      // ... with void
        {9, 0.0, 10, 8},  {10, 0.0, 11, 9},                                       // octagonal: always polygons
        {1, 2.0, 3, 2},   {0, NaN, 1, 1},                                         // chamfer only counts for 7, 8
        {11, 0.0, 0, 12}, {12, 0.0, 0, 13}, {13, 0.0, 0, 14}, {14, 0.0, 0, 0},
        {-1, 0.0, 0, 0},  {15, 0.0, 0, 0},
    };
    for (const auto& c : cases) {
        const Section_Codes got = Section_Codes_For(c.type, c.chamfer);
        EXPECT_EQ(static_cast<int>(got.kind), c.kind) << "type " << c.type << " chamfer " << c.chamfer;
        EXPECT_EQ(static_cast<int>(got.shape), c.shape) << "type " << c.type << " chamfer " << c.chamfer;
    }
}

TEST(Section_Codes, StrandTypesAndSteelCodes) {
    // The six strand types map to steel codes 4 to 9, so type 5 gives 9. Code 3 comes from none of
    // them but must still count as strand steel below.
    for (int32_t strand_type = 0; strand_type <= 5; ++strand_type)
        EXPECT_EQ(Steel_Model_Of_Strand_Type(strand_type), strand_type + 4);
    EXPECT_FALSE(Is_Strand_Steel(1));  // steel pipe
    EXPECT_FALSE(Is_Strand_Steel(2));  // reinforcing bars
    for (int32_t code = 3; code <= 9; ++code) EXPECT_TRUE(Is_Strand_Steel(code)) << code;
    EXPECT_EQ(static_cast<int>(Concrete_None), 1);
    EXPECT_EQ(static_cast<int>(Concrete_Unconfined), 2);
}

}  // namespace
}  // namespace torvi
