// The Hoek-Brown rock-type table: named rocks 1 to 42 with the mi of Marinos
// and Hoek (2000), user-defined codes 43 to 71 with mi = code - 39.
#include <gtest/gtest.h>

#include "soil/py/hoek_brown_rock_types.hpp"

namespace torvi {
namespace {

TEST(Hoek_Brown_Rock_Types, TableAndEchoLines) {
    struct Case {
        int32_t code;
        int32_t mi;
        const char* line;
    };
    // The codes sit at the edges of the groups: 15 and 16 are where sedimentary gives way to
    // metamorphic, 42 and 43 where named rocks give way to user-defined ones. For the latter mi
    // follows from the code, 43 - 39 = 4 and 71 - 39 = 32.
    for (const Case& c :
         {Case{1, 12, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12"},
          Case{15, 10, "   The rock type is (sedimentary) sparitic limestones, Hoek-Brown Material Constant mi = 10"},
          Case{16, 26, "   The rock type is (metamorphic) amphibolites, Hoek-Brown Material Constant mi = 26"},
          Case{35, 32, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"},
          Case{42, 13, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13"},
          Case{43, 4, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
          Case{71, 32, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"}}) {
        const auto t = Hoek_Brown_Rock_Type(c.code);
        // This has to stop the test on failure, because the next check dereferences the optional.
        ASSERT_TRUE(t.has_value()) << c.code;
        EXPECT_EQ(t->mi, c.mi) << c.code;
        EXPECT_EQ(Hoek_Brown_Rock_Type_Line(c.code), c.line);
    }
    // 0 and 72 lie just outside the table; an unknown code gives no value and an empty echo line.
    for (int32_t code : {0, -1, 72, 1000}) {
        EXPECT_FALSE(Hoek_Brown_Rock_Type(code).has_value()) << code;
        EXPECT_EQ(Hoek_Brown_Rock_Type_Line(code), "");
    }
}

}  // namespace
}  // namespace torvi
