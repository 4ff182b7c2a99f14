// A bar or strand given by its centre is accepted by the reader exactly when
// the outline of the section holds it: for every concrete section shape, a
// table of centres just within and just beyond each of its boundaries (the
// limits worked out by hand), each put to the outline's own test and read
// from a file as the one bar or strand of the section.
#include <gtest/gtest.h>

#include <string>

#include "engine/model/codes.hpp"
#include "input/input_file_fixture.hpp"
#include "section/concrete_outline.hpp"

namespace torvi {
namespace {

const std::string Concrete = "4000\n0.75\nUse default concrete tensile strength\n"
                             "Use internal stress-strain curve for concrete\n";

// Bars of 1 in, strands of 0.5 in (type 1, size 3), given one by one.
std::string Bar(const std::string& at) {
    return Concrete + "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n1\n"
                      "1 8 1.0 0.79 " + at + "\n";
}
std::string Strand(const std::string& at) {
    return Concrete + "Manually-positioned strands\n1\n1\n0\n0.15\n1 3 " + at + "\n";
}

// The lines of the section after its number, up to its concrete strength.
struct Shape {
    const char* name;
    const char* lines;
    bool strands;
};
const Shape Rectangle{"rectangle 24 in deep, 18 in wide", "0\n40\n0\n24\n18\n", false};
const Shape Shaft{"drilled shaft 36 in", "1\n40\n0\n36\n", false};
const Shape Cased{"cased shaft 36 in, wall 0.5 in", "2\n40\n0\n36\n0.5\n36000\n29000000\n", false};
const Shape Filled_Core{"cased shaft with a filled 12 in core, wall 0.5 in",
                        "3\n40\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n", false};
const Shape Hollow_Core{"cased shaft with a hollow 12 in core",
                        "-3\n40\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n", false};
const Shape Round{"round pile 24 in", "5\n40\n0\n24\n", true};
const Shape Round_Void{"round pile 24 in, void 12 in", "6\n40\n0\n24\n12\n", true};
const Shape Square{"square pile 18 in, chamfers 1 in", "7\n40\n0\n18\n1\n", true};
const Shape Square_Sharp{"square pile 18 in, no chamfer", "7\n40\n0\n18\n0\n", true};
const Shape Square_Void{"square pile 18 in, void 6 in, chamfers 1 in", "8\n40\n0\n18\n6\n1\n", true};
const Shape Octagon{"octagonal pile 24 in", "9\n40\n0\n24\n", true};
const Shape Octagon_Void{"octagonal pile 24 in, void 12 in", "10\n40\n0\n24\n12\n", true};

class Bars_Within_Outline : public test::Input_File_Test {};

TEST_F(Bars_Within_Outline, TheReaderRefusesExactlyWhatTheOutlineDoesNotHold) {
    using B = Concrete_Boundary;
    struct Case {
        const Shape* shape;
        double x, y;
        B crossed;
        std::string says = {};  // besides what it reaches
    };
    // The limits of the centre, by hand (d the diameter of the bar or strand):
    // rectangle |x| <= 9 - 0.5, |y| <= 12 - 0.5; shaft r <= 18 - 0.5; casing
    // r <= 17.5 - 0.5; core of 12 in, wall 0.5 in: r >= 6 + 0.5, or, filled,
    // r <= 5.5 - 0.5; round pile r <= 12 - 0.25, void r >= 6 + 0.25; square
    // of 18 in |x|, |y| <= 9 - 0.25 and, chamfered 1 in, |x| + |y| <= 17 -
    // 0.25 sqrt 2 = 16.6464; void of 6 in r >= 3.25; octagon of 24 in |x|,
    // |y| <= 11.75, |x| + |y| <= 12 + 0.2071 x 24 - 0.25 sqrt 2 = 16.6168.
    const Case cases[] = {
        {&Rectangle, 8.49, 0, B::None},
        {&Rectangle, 8.51, 0, B::Outline, "within 8.5 in across the width and 11.5 in across the depth."},
        {&Rectangle, 0, -11.51, B::Outline},
        {&Rectangle, -8.5, 11.5, B::None},  // touching both faces at a corner
        {&Shaft, 17.49, 0, B::None},
        {&Shaft, 12.37, -12.37, B::None},  // r = 17.494
        {&Shaft, 12.38, 12.38, B::Outline, "at most 17.5 in from the centre of the section."},
        {&Cased, 0, 16.99, B::None},
        {&Cased, 0, 17.01, B::Casing, "at most 17 in from the centre of the section."},
        {&Filled_Core, 6.51, 0, B::None},
        {&Filled_Core, 0, -6.49, B::Core, "at least 6.5 in from the centre of the section."},
        {&Filled_Core, 5.01, 0, B::Core},
        {&Filled_Core, 4.99, 0, B::None},
        {&Filled_Core, 0, 0, B::None},
        {&Filled_Core, -17.01, 0, B::Casing},
        {&Hollow_Core, 0, 0, B::Core},
        {&Hollow_Core, 4.99, 0, B::Core},
        {&Hollow_Core, -6.51, 0, B::None},
        {&Round, 11.74, 0, B::None},
        {&Round, 0, 11.76, B::Outline, "at most 11.75 in from the centre of the section."},
        {&Round_Void, 6.26, 0, B::None},
        {&Round_Void, 0, 6.24, B::Void, "at least 6.25 in from the centre of the section."},
        {&Round_Void, -11.76, 0, B::Outline},
        {&Square, 8.74, 0, B::None},
        {&Square, 0, -8.76, B::Outline},
        {&Square, 8.3, 8.3, B::None},
        {&Square, -8.33, 8.33, B::Outline,
         "within 8.75 in of both centre lines, and its distances to them may add up to 16.6464 in at most."},
        {&Square, 8.74, -7.9, B::None},
        {&Square, 8.74, 7.91, B::Outline},
        {&Square_Sharp, 8.75, -8.75, B::None},
        {&Square_Sharp, 8.76, 8.74, B::Outline, "within 8.75 in of both centre lines."},
        {&Square_Void, 3.26, 0, B::None},
        {&Square_Void, 0, 3.24, B::Void, "at least 3.25 in from the centre of the section."},
        {&Square_Void, 8.33, 8.33, B::Outline},
        {&Octagon, 11.74, 4.87, B::None},
        {&Octagon, 11.74, -4.88, B::Outline,
         "within 11.75 in of both centre lines, and its distances to them may add up to 16.6168 in at most."},
        {&Octagon, -8.3, 8.3, B::None},
        {&Octagon, -8.31, -8.31, B::Outline},
        {&Octagon, 0, 11.76, B::Outline},
        {&Octagon_Void, 6.26, 0, B::None},
        {&Octagon_Void, 0, -6.24, B::Void},
    };
    for (const auto& c : cases) {
        const std::string at = Shown_Number(c.x) + " " + Shown_Number(c.y);
        SCOPED_TRACE(std::string(c.shape->name) + " at " + at);
        Reset_All_Records();
        const std::string body = c.shape->lines + (c.shape->strands ? Strand(at) : Bar(at));
        const int code = Read(test::File_With("", "SECTIONS\n1\n1\n" + body));
        // The outline's own answer, from the section as read.
        const double d = c.shape->strands ? 0.5 : 1.0;
        EXPECT_EQ(Fit_Circle(Concrete_Outline_Of(Pile_Section_Data(1)), c.x, c.y, d).crossed, c.crossed);
        if (c.crossed == B::None) {
            EXPECT_EQ(code, 0) << Report();
            continue;
        }
        EXPECT_EQ(code, 140);
        const char* reaches = c.crossed == B::Outline  ? "reaches outside the section:"
                              : c.crossed == B::Casing ? "reaches into the casing or beyond it:"
                              : c.crossed == B::Core   ? "reaches into the steel core:"
                                                       : "reaches into the void:";
        const std::string report = Report();
        EXPECT_TRUE(Has(report, std::string(c.shape->strands ? "Strand 1" : "Bar 1") +
                                    " of Section 1 in the section SECTIONS (line ")) << report;
        EXPECT_TRUE(Has(report, reaches)) << report;
        EXPECT_TRUE(Has(report, "its centre is at (" + Shown_Number(c.x) + ", " + Shown_Number(c.y) + ") in"))
            << report;
        EXPECT_TRUE(Has(report, c.says)) << report;
    }
}

}  // namespace
}  // namespace torvi
