// Curves the analysis looks up along one of their values (the user bending
// curves along moment and curvature, the user p-y curves along y) must climb
// in it from point to point: a point at or below the one before is input
// error 40 naming the point, its curve, the line and the value before.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;

class Rising_Curves : public test::Input_File_Test {
protected:
    struct Case {
        const char* name;
        std::string sections;
        int line = 0;           // 0: the file is accepted
        std::string problem{};  // "The <field> of <owner> is <value>"
        std::string before{};   // the value of the point before, as shown
        std::string allowed{};  // the line after the problem, when not the one of the point before
    };
    void Check(const Case& c) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        const int code = Read(File_With("", c.sections));
        if (c.line == 0) {
            EXPECT_EQ(code, 0) << Report();
            return;
        }
        EXPECT_EQ(code, 140);
        const std::string problem = "\n\n**** Input Data Error No. 40 ****\n\nProblem:  " + c.problem + " (line " +
                                    std::to_string(c.line) + ").\n          " +
                                    (c.allowed.empty() ? "It must be greater than that of the point before, " +
                                                             c.before + "."
                                                       : c.allowed) +
                                    "\n";
        EXPECT_TRUE(Has(Report(), problem)) << Report();
        EXPECT_TRUE(Has(Messages(), problem)) << Messages();
    }
};

// One type-13 section (type line 15) of one curve at no thrust; its points
// from line 22 on, two lines each: the moment, then the EI or curvature.
std::string Bending_Curve(const char* type, const std::vector<std::pair<const char*, const char*>>& points) {
    std::string text = std::string("SECTIONS\n1\n1\n") + type + "\n20\n0\n24\n1\n0\n" +
                       std::to_string(points.size()) + "\n";
    for (const auto& [moment, second] : points) text += std::string(moment) + "\n" + second + "\n";
    return text;
}

TEST_F(Rising_Curves, UserBendingCurvesRiseInMomentAndInCurvature) {
    const std::string point3 = "at point 3 of user curve 1 of Section 1 in the section SECTIONS is ";
    const std::string stiffening = "A stiffness that grows as fast as the moment would turn the curve back.";
    const Case cases[] = {
        // Moment and EI (type 13): the moment on lines 22, 24, 26, 28.
        {"falling moments", Bending_Curve("13", {{"0", "2E10"}, {"1.2E7", "1.2E10"}, {"6E6", "1.6E10"},
                                                 {"3E6", "1.8E10"}}),
         26, "The moment " + point3 + "6E+06", "1.2E+07"},
        {"a repeated moment", Bending_Curve("13", {{"0", "2E10"}, {"3E6", "1.8E10"}, {"3E6", "1.6E10"},
                                                   {"1.2E7", "1.2E10"}}),
         26, "The moment " + point3 + "3E+06", "3E+06"},
        // Six figures would show the two moments alike: they are shown whole.
        {"moments falling by a hair", Bending_Curve("13", {{"0", "2E10"}, {"3000000.2", "1.8E10"},
                                                           {"3000000.1", "1.6E10"}}),
         26, "The moment " + point3 + "3.0000001E+06", "3.0000002E+06"},
        // The curvature M/EI, checked on the EI line: 3E-4, then 1.5E-4.
        {"stiffness growing faster than the moment",
         Bending_Curve("13", {{"0", "2E10"}, {"3E6", "1E10"}, {"6E6", "4E10"}, {"1.2E7", "1.2E10"}}), 27,
         "The curvature, moment over bending stiffness, " + point3 + "0.00015",
         "", "It must be greater than that of the point before, 0.0003.\n          " + stiffening},
        {"stiffness growing as fast as the moment",
         Bending_Curve("13", {{"0", "2E10"}, {"3E6", "1E10"}, {"6E6", "2E10"}}), 27,
         "The curvature, moment over bending stiffness, " + point3 + "0.0003",
         "", "It must be greater than that of the point before, 0.0003.\n          " + stiffening},
        // Moment and curvature (type -13): the curvature on lines 23, 25, 27, 29.
        {"falling curvatures", Bending_Curve("-13", {{"0", "1E-5"}, {"3E6", "3E-4"}, {"6E6", "2E-4"},
                                                     {"1.2E7", "1E-3"}}),
         27, "The curvature " + point3 + "0.0002", "0.0003"},
        {"a repeated curvature", Bending_Curve("-13", {{"0", "1E-5"}, {"3E6", "3E-4"}, {"6E6", "3E-4"}}), 27,
         "The curvature " + point3 + "0.0003", "0.0003"},
        {"falling moments at rising curvatures",
         Bending_Curve("-13", {{"0", "1E-5"}, {"6E6", "3E-4"}, {"3E6", "6E-4"}}), 26, "The moment " + point3 + "3E+06",
         "6E+06"},
        // The second of two curves: its thrust on line 26, its points from 28.
        {"the second curve", "SECTIONS\n1\n1\n13\n20\n0\n24\n2\n0\n2\n0\n2E10\n3E6\n1.8E10\n1E5\n2\n3E6\n2E10\n1E6\n"
                             "2E10\n",
         30, "The moment at point 2 of user curve 2 of Section 1 in the section SECTIONS is 1E+06", "3E+06"},
        // Accepted: rising from the origin, from above it, a curve of one
        // point, a stiffness that grows while the curvature still climbs, and
        // the curvature form starting at zero moment.
        {"rising from the origin", Bending_Curve("13", {{"0", "2E10"}, {"3E6", "1.8E10"}, {"6E6", "1.6E10"},
                                                        {"1.2E7", "1.2E10"}})},
        {"rising from above the origin", Bending_Curve("13", {{"3E6", "1.8E10"}, {"6E6", "1.6E10"}})},
        {"one point", Bending_Curve("13", {{"3E6", "1.8E10"}})},
        {"stiffness growing slower than the moment",
         Bending_Curve("13", {{"0", "1E10"}, {"3E6", "1.2E10"}, {"6E6", "1.5E10"}})},
        {"curvatures rising from zero moment",
         Bending_Curve("-13", {{"0", "1E-5"}, {"3E6", "3E-4"}, {"6E6", "6E-4"}, {"1.2E7", "1E-3"}})},
    };
    for (const auto& c : cases) Check(c);
}

// One user p-y layer (line 14): the top curve's points on lines 16 to 18,
// the bottom curve's on 20 to 22.
std::string PY_Layer(const std::string& top, const std::string& bottom) {
    return "SOIL LAYERS\n1\n14 0 10\n100 3\n" + top + "100 3\n" + bottom;
}

TEST_F(Rising_Curves, UserPYCurvesRiseInDeflectionFromZero) {
    const std::string good = "0 0\n1 100\n2 150\n";
    const std::string top = " of the user p-y curve at the top of soil layer 1 in the section SOIL LAYERS is ";
    const std::string bottom = " of the user p-y curve at the bottom of soil layer 1 in the section SOIL LAYERS is ";
    const Case cases[] = {
        {"falling deflections", PY_Layer("0 0\n1 100\n0.5 150\n", good), 18,
         "The deflection y of point 3" + top + "0.5", "1"},
        {"a repeated deflection", PY_Layer(good, "0 0\n1 100\n1 150\n"), 22,
         "The deflection y of point 3" + bottom + "1", "1"},
        // Below a first point at 0.1 the smaller deflections would have no segment.
        {"a first deflection above zero", PY_Layer("0.1 10\n1 100\n2 150\n", good), 16,
         "The deflection y of point 1" + top + "0.1", "",
         "The curve must start at a deflection of 0: below its first point it gives no p."},
        // Accepted: p level or falling past its peak, and a first y below zero.
        {"level and falling p", PY_Layer("0 0\n1 100\n2 100\n", "0 0\n1 100\n2 50\n")},
        {"a first deflection below zero", PY_Layer("-1 -100\n0 0\n1 100\n", good)},
    };
    for (const auto& c : cases) Check(c);
}

}  // namespace
}  // namespace torvi
