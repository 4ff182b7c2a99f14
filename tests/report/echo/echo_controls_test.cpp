// The control chapters of the echo: pile-head stiffness, pushover and
// buckling control data, and the ground slope and pile batter.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/echo_chapter_fixture.hpp"
#include "report/echo/echo_controls.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Blanks;
using test::Title;

// A "= value" line: the "= " at column 56.
std::string Setting(const std::string& label, const std::string& value) {
    // The blanks are 55 less the label's length, an unsigned count, so a label may have at most 55
    // characters; a longer one would wrap round to a huge count and make the string constructor
    // throw. The longest label here has 53 and leaves two blanks. Trimming the end lets a value
    // such as "0.100000 in " carry the trailing blank of its unit.
    return test::Trim_Right_Blanks(label + Blanks(55 - label.size()) + "= " + value) + "\n";
}

// The base class resets the records and returns to US units before each test, so nothing set in
// one test reaches the next. Within a test the records persist from one Chapter call to the next,
// and the later blocks set only what differs.
class Echo_Controls : public test::Echo_Chapter_Test {};

TEST_F(Echo_Controls, StiffnessControlByMethod) {
    auto& k = Pile_Head_Stiffness_Control;
    // Must come before Chapter: it sets both the unit option and the labels, from which the
    // deflection gets its "m".
    Use_Units(Units_SI);
    k.i_KMethod = 2;
    k.YTopMaxK = 0.05;
    k.RotTopMaxK = 0.01;
    k.NumKPoints = 10;
    k.i_KSpacing = 1;
    EXPECT_EQ(Chapter(Write_Stiffness_Control_Echo),
              Title("Control Data for Pile-head Stiffness Computations") +
                  "  Computation Method 2 - Use user-specified maximum pile-head displacements\n\n" +
                  Setting("  - Maximum pile-head displacement", "    0.050000 m") +
                  Setting("  - Maximum pile-head rotation    ", "    0.010000 radians") +
                  Setting("  Number of K-matrix points to generate", "          10") +
                  Setting("  Point distribution method", "arithmetic distribution") + "\n\n\n");

    // The two maxima still hold 0.05 and 0.01 from the block above, yet their lines must vanish:
    // the method decides whether they are written, not their values.
    k.i_KMethod = 0;
    k.i_KSpacing = 0;
    EXPECT_EQ(Chapter(Write_Stiffness_Control_Echo),
              Title("Control Data for Pile-head Stiffness Computations") +
                  "  Computation Method 0 - Use loads from Load Case 1\n\n" +
                  Setting("  Number of K-matrix points to generate", "          10") +
                  Setting("  Point distribution method", "logarithmic distribution") + "\n\n\n");

    // Codes the chapter does not know leave their lines out.
    k.i_KMethod = 3;
    // One past the known spacings, 0 for logarithmic and 1 for arithmetic. The count of points
    // depends on neither code, so its line stays.
    k.i_KSpacing = 2;
    EXPECT_EQ(Chapter(Write_Stiffness_Control_Echo),
              Title("Control Data for Pile-head Stiffness Computations") +
                  Setting("  Number of K-matrix points to generate", "          10") + "\n\n\n");
}

TEST_F(Echo_Controls, PushoverGeneratedAndUserDisplacements) {
    auto& p = Pushover_Control;
    // The input gave 2.0 and then 0.1: the larger is the last step.
    p.i_PushoverHead = 2;
    p.i_PushoverSpacing = 0;
    p.NumPushoverPoints = 25;
    p.YPushoverMax = 2.0;
    p.YPushoverMin = 0.1;
    EXPECT_EQ(Chapter(Write_Pushover_Control_Echo),
              Title("Control Data for Pushover Analysis") +
                  Setting("Pile-head fixity condition", "free and fixed head") +
                  Setting("Number of pushover points to generate", "          25") +
                  Setting("Pushover point distribution method", " logarithmic") + "\n" +
                  Setting("Minimum pushover pile-head deflection", "    0.100000 in ") +
                  Setting("Maximum pushover pile-head deflection", "    2.000000 in ") + "\n\n\n");

    // Spacing 2 replaces the count, distribution and minimum and maximum lines by a table of the
    // user's values. The 2.0 and 0.1 set above are still in the record and must not show.
    p.i_PushoverHead = 1;
    p.i_PushoverSpacing = 2;
    p.NumPushoverPoints = 3;
    // The user values are indexed from 1, the same number that the row prints.
    p.YPushoverUser(1) = 0.5;
    p.YPushoverUser(2) = 1.0;
    p.YPushoverUser(3) = 2.5;
    const std::string user_head = "\n  Number of user-defined pushover displacement values = 3\n\n"
                                  "     Point          Displacement\n"
                                  "      No." + Blanks(16) + "in\n"
                                  "  ------------      ------------\n";
    // A row is the point number right-aligned in 9 columns, 11 blanks and the value in 12 columns
    // with six decimals, 32 in all, so the values end under the last dash of the heading.
    EXPECT_EQ(Chapter(Write_Pushover_Control_Echo),
              Title("Control Data for Pushover Analysis") + Setting("Pile-head fixity condition", "fixed head") +
                  user_head + "        1" + Blanks(11) + "    0.500000\n" + "        2" + Blanks(11) +
                  "    1.000000\n" + "        3" + Blanks(11) + "    2.500000\n" + "\n\n\n");

    // No user values: the table keeps an empty line in place of its rows.
    p.i_PushoverHead = 0;
    // The three values entered above remain stored; the count alone governs how many rows are
    // written.
    p.NumPushoverPoints = 0;
    EXPECT_EQ(Chapter(Write_Pushover_Control_Echo),
              Title("Control Data for Pushover Analysis") + Setting("Pile-head fixity condition", "free head") +
                  "\n  Number of user-defined pushover displacement values = 0\n\n"
                  "     Point          Displacement\n"
                  "      No." + Blanks(16) + "in\n"
                  "  ------------      ------------\n\n\n\n\n");
}

TEST_F(Echo_Controls, BucklingControlByHeadCondition) {
    auto& b = Buckling_Control;
    b.NumBucklingLoads = 20;
    // All four head quantities are set at once, so each case shows that the head code picks the
    // one to print beside the shear. The zero moment must still get its line.
    b.VTopBuckling = 1000.0;
    b.MTopBuckling = 0.0;
    b.STopBuckling = 0.002;
    b.RTopBuckling = 1.0e10;
    b.PMaxBuckling = 1.0e6;
    const std::string title = Title("Control Data for Pile Buckling Analysis");
    const std::string count = Setting("Number of axial loads for buckling analysis", "          20");
    const std::string shear = Setting("Pile-head shear force for buckling analysis", " 1000.000000 lbs");
    const std::string load = Setting("Maximum compression load for buckling analysis", "    1000000. lbs");
    const std::string fixity = "Pile-head fixity condition for pile buckling analysis";
    struct Case {
        int32_t head;
        std::string expected;
    };
    // Codes 0 to 2 differ in the fixity text and in one line between shear and load. With the
    // unknown code 3 even the count, shear and load are left out, and only the title and closing
    // blank lines remain.
    const Case cases[] = {
        {0, title + Setting(fixity, "shear and moment") + count + shear +
                Setting("Pile-head moment for buckling analysis", "      0.0000 in-lb") + load + "\n\n\n"},
        {1, title + Setting(fixity, "shear and slope") + count + shear +
                Setting("Pile-head slope for buckling analysis", "    0.002000 radians") + load + "\n\n\n"},
        {2, title + Setting(fixity, "shear and rotational stiffness") + count + shear +
                Setting("Pile-head rotational stiffness for buckling analysis", "  1.0000E+10 in-lb/radian") +
                load + "\n\n\n"},
        {3, title + "\n\n\n"},
    };
    for (const auto& c : cases) {
        b.i_BucklingHead = c.head;
        EXPECT_EQ(Chapter(Write_Buckling_Control_Echo), c.expected) << c.head;
    }
}

TEST_F(Echo_Controls, SlopeAndBatterInDegreesAndRadians) {
    // 0.1 rad = 5.7296 degrees; -0.25 rad = -14.3239 degrees.
    Pile_Geometry_Data.GroundSlope = 0.1;
    // A negative batter checks that the sign survives in both the degrees and the radians line.
    Pile_Geometry_Data.PileBatter = -0.25;
    // The record holds radians, and the degrees are derived from them and rounded to three
    // decimals, 5.7296 to 5.730. The radians line has an empty label, hence 55 blanks before its
    // equals sign.
    EXPECT_EQ(Chapter(Write_Slope_And_Batter_Echo),
              Title("Ground Slope and Pile Batter Angles") + Setting("Ground Slope Angle", "       5.730 degrees") +
                  Setting("", "       0.100 radians") + "\n" + Setting("Pile Batter Angle", "     -14.324 degrees") +
                  Setting("", "      -0.250 radians") + "\n\n");
}

}  // namespace
}  // namespace torvi
