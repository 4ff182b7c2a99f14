// The chapter "Computed Pile-head Stiffness Matrix Values" and its plot
// records, from head responses set by hand.
#include "report/results/stiffness_matrix_chapter.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;

// Supplies a complete set of head responses for three stiffness points, so a test can call the
// writer at once or first change the one field it is about. The chapter derives its stiffnesses
// from these responses, and the expected values can be checked by hand.
class Stiffness_Chapter : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
        Run_Options.IUNITS = 1;
        auto& c = Pile_Head_Stiffness_Control;
        // Three points need six cases: the zero-rotation case j and the zero-deflection case 3 + j
        // form one point. A different count would need other tables below and another offset in
        // the loop.
        c.NumKPoints = 3;
        // Method 2 is the one described as based on input maximum displacements; other tests
        // overwrite it to get the remaining method lines.
        c.i_KMethod = 2;
        // Zero-rotation cases 1..3: y, V, M (the head rotation is zero).
        const double rotation_fixed[3][3] = {{-0.5, 1000.0, -4000.0}, {1.0, 1800.0, -7000.0}, {2.0, 3000.0, -11000.0}};
        // Zero-deflection cases 4..6: rotation, V, M.
        const double deflection_fixed[3][3] = {
            {0.001, -300.0, 900.0}, {0.002, -560.0, 1700.0}, {-0.004, -1000.0, 3200.0}};
        auto& s = Load_Case_Summary;
        // The values go to two blocks of the same record. The head slope of cases 1 to 3 and the
        // head deflection of cases 4 to 6 are not filled here and stay as the reset left them.
        for (int j = 1; j <= 3; ++j) {
            s.HeadYCase(j) = rotation_fixed[j - 1][0];
            s.HeadVCase(j) = rotation_fixed[j - 1][1];
            s.HeadMCase(j) = rotation_fixed[j - 1][2];
            s.HeadSlopeCase(3 + j) = deflection_fixed[j - 1][0];
            s.HeadVCase(3 + j) = deflection_fixed[j - 1][1];
            s.HeadMCase(3 + j) = deflection_fixed[j - 1][2];
        }
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Plot() { return Unit_Stream(Unit::Plot).Memory_Text(); }
};

TEST_F(Stiffness_Chapter, UsChapterAndPlotRecords) {
    Write_Stiffness_Matrix_Chapter();
    // A failed divisor check would leave an error code and no chapter, so the test stops here and
    // doesn't go on to compare missing text.
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::string dashes(80, '-');
    const std::string indent(19, ' ');
    // Both sides are cut to 400 characters, which covers the title block and the method heading
    // with its underline. Table rows are looked for separately below.
    EXPECT_EQ(Report().substr(0, 400),
              ("\n\n" + dashes + "\n" + indent + "    Computed Pile-head Stiffness Matrix Values\n" + indent +
               "   K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head\n" + dashes +
               "\n\nComputation Method Used for Pile-head Stiffnesses\n" + std::string(49, '-') +
               "\n\n  Computations Based on Input Maximum Displacements\n\n\n"
               "  The K[2,2] and K[3,2] stiffnesses are computed using the zero rotation and\n"
               "  shear pile-head condition.\n\n")
                  .substr(0, 400));
    // K22 = 1000 / 0.5 = 2000, K32 = 4000 / 0.5 = 8000; the deflection keeps its
    // sign. The moment keeps as many figures as the shear beside it (the form
    // by magnitude gave 4000.).
    EXPECT_NE(Report().find("     inches       radians       lbs         in-lbs       lb/in.     in-lb/in.\n"
                            "  -----------  -----------  -----------  -----------  -----------  -----------\n"
                            "   -0.5000000      0.00000 1000.0000000  4000.000000        2000.        8000.\n"),
              std::string::npos)
        << Report();
    // K23 = 1000 / 0.004 = 250000, K33 = 3200 / 0.004 = 800000.
    EXPECT_NE(Report().find("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad\n"),
              std::string::npos);
    // The stored rotation is -0.004 and the shear -1000, but the row shows both as magnitudes and
    // the stiffnesses come out positive.
    EXPECT_NE(Report().find("      0.00000    0.0040000 1000.0000000  3200.000000      250000.      800000.\n\n"),
              std::string::npos)
        << Report();

    const auto plot = Lines_Of(Plot());
    // One record with the number of points, then one for each of the three points.
    ASSERT_EQ(plot.size(), 4u);
    EXPECT_EQ(plot[0], "    3" + std::string(99, ' ') + "Line 14: Number of stiffness matrix K-values computed");
    // Record 2 pairs zero-rotation case 2 with zero-deflection case 5.
    EXPECT_EQ(plot[2],
              "  1.8000000E+03  1.7000000E+03  1.8000000E+03  2.8000000E+05  7.0000000E+03  8.5000000E+05"
              "  1.0000000E+00  2.0000000E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
}

TEST_F(Stiffness_Chapter, SiHeadingsAndMethodLines) {
    Run_Options.IUNITS = 2;
    Pile_Head_Stiffness_Control.i_KMethod = 3;  // no method line, the rest of the chapter
    Write_Stiffness_Matrix_Chapter();
    const std::string r = Report();
    EXPECT_EQ(r.find("  Computations Based"), std::string::npos);
    // Without a method line the empty lines around it remain, so the underline is followed by two
    // empty lines and then the text on K[2,2].
    EXPECT_NE(r.find(std::string(49, '-') + "\n\n\n  The K[2,2]"), std::string::npos);
    EXPECT_NE(r.find("  The K[2,3] and K[3,3] stiffnesses are computed using the zero displacement and\n"
                     "  moment pile-head condition.\n"),
              std::string::npos)
        << r;
    // Stiffnesses per unit of deflection are headed kN/m and kN-m/m; the second table, per unit of
    // rotation, has kN/rad and kN-m/rad.
    EXPECT_NE(r.find("     meters       radians       kN          kN-m          kN/m        kN-m/m\n"),
              std::string::npos);
    EXPECT_NE(r.find("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.\n"
                     "     meters       radians       kN           kN-m        kN/rad      kN-m/rad\n"),
              std::string::npos);

    const struct {
        int method;
        const char* line;
    } methods[] = {{0, "  Computations Based on Loads Defined in Load Case 1\n\n"},
                   {1, "  Computations Based Maximum Displacements Computed in Load Case 1\n\n"}};
    for (const auto& m : methods) {
        // Reopening the unit empties it, so a match can't come from the chapter written for the
        // previous method.
        Unit_Stream(Unit::Report).Open_Memory();
        Pile_Head_Stiffness_Control.i_KMethod = m.method;
        Write_Stiffness_Matrix_Chapter();
        EXPECT_NE(Report().find(m.line), std::string::npos) << m.method;
    }
}

// A zero divisor never reaches the chapter as an infinite or undefined
// stiffness: the run ends with runtime error 45 before anything is written.
TEST_F(Stiffness_Chapter, ZeroDisplacementEndsTheRunBeforeTheChapter) {
    // One zero in each block: slot 2 is a deflection that divides K22 and K32, slot 6 a rotation
    // that divides K23 and K33. Neither is the first of its block, so the check has to cover all
    // points before any output starts.
    const struct {
        int slot;
        bool rotation;
        const char* problem;
    } cases[] = {
        {2, false, "Problem:  The computed pile-head deflection of pile-head stiffness case 2 is zero"},
        {6, true, "Problem:  The computed pile-head rotation of pile-head stiffness case 6 is zero"},
    };
    for (const auto& c : cases) {
        // Restores the responses and empties the units between cases; it also has to clear the
        // error code left by the case before.
        SetUp();
        if (c.rotation)
            Load_Case_Summary.HeadSlopeCase(c.slot) = 0.0;
        else
            Load_Case_Summary.HeadYCase(c.slot) = 0.0;
        Write_Stiffness_Matrix_Chapter();
        // The status holds 245 for the error that the report prints as number 45, an offset of
        // 200.
        EXPECT_EQ(Run_Status.i_Error_Code, 245);
        EXPECT_NE(Report().find("**** Runtime Error No. 45 ****\n\n" + std::string(c.problem)), std::string::npos)
            << Report();
        EXPECT_EQ(Report().find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
        // The plot unit must be empty as well, so not even the record with the number of points is
        // written ahead of the check.
        EXPECT_EQ(Plot(), "");
    }
}

}  // namespace
}  // namespace torvi
