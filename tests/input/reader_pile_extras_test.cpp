// AXIAL THRUST LOADS, TIP SHEAR, PILE BATTER AND SLOPE, GROUPEFF.
#include <gtest/gtest.h>

#include <cmath>

#include "input/input_file_fixture.hpp"

namespace torvi {
namespace {

using test::File_With;
using test::Premature_End;

// Feeds small input texts to the reader and checks what the sections leave in the global records,
// the messages and the error report. File_With wraps options and section bodies into a whole file;
// Read returns 0 on success and a code such as 199 when reading stops. The records outlive a read,
// so a test that reads again calls Reset_All_Records first and sets any values by hand after it.
class Pile_Extras : public test::Input_File_Test {};

TEST_F(Pile_Extras, BatterAndSlopeAreReadSlopeFirstInDegrees) {
    ASSERT_EQ(Read(File_With("", "PILE BATTER AND SLOPE\n10\n4\n")), 0);
    const auto& g = Pile_Geometry_Data;
    const double degree = std::acos(-1.0) / 180.0;
    EXPECT_DOUBLE_EQ(g.GroundSlope, 10 * degree);
    EXPECT_DOUBLE_EQ(g.PileBatter, 4 * degree);
    EXPECT_DOUBLE_EQ(g.EffectiveSlope, 6 * degree);
    // Exact equality here: the effective slope has to be the difference of the two stored radian
    // values, not 6 degrees converted on its own, which could differ in the last bits.
    EXPECT_EQ(g.EffectiveSlope, g.GroundSlope - g.PileBatter);
    EXPECT_TRUE(Has(Messages(), "Reading pile batter and ground slope angles\n"));
}

TEST_F(Pile_Extras, AxialThrustLoadsBecomeSortedLoadCases) {
    // Stale values planted in slot 5, beyond the 3 loads of the file, make the clearing of the
    // table visible below.
    Moment_Curvature_Tables.AxialThrustLoad(5) = 9.0;
    Moment_Curvature_Tables.NumAxialThrusts = 5;
    ASSERT_EQ(Read(File_With("ComputeEIOnly YES\nComputeInteraction YES\nAASHTO\n",
                             "AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 200\n")),
              0);
    const auto& h = Pile_Head_Loading;
    EXPECT_EQ(h.NumLoadCases, 3);
    EXPECT_EQ(h.AxialLoad(1), 100.0);
    EXPECT_EQ(h.AxialLoad(2), 200.0);
    EXPECT_EQ(h.AxialLoad(3), 300.0);
    // Cleared by the section and, with interaction, left so at END.
    EXPECT_EQ(Moment_Curvature_Tables.AxialThrustLoad(5), 0.0);
    EXPECT_EQ(Moment_Curvature_Tables.NumAxialThrusts, 5);
    EXPECT_TRUE(Has(Messages(), "Reading axial thrust force data for EI-only computations\n"));

    // A section-properties run builds its thrust rows from these loads.
    Reset_All_Records();
    Pile_Section_Map.i_Number_of_Sections = 2;
    ASSERT_EQ(Read(File_With("ComputeEIOnly YES\n", "AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 300\n")), 0);
    // Of 300, 100 and 300 the duplicate is dropped and the rest sorted and divided by 1000, giving
    // two rows, 0.1 and 0.3.
    EXPECT_EQ(Moment_Curvature_Tables.NumAxialThrusts, 2);
    EXPECT_EQ(Moment_Curvature_Tables.AxialThrustLoad(1), 0.1);
    EXPECT_EQ(Moment_Curvature_Tables.AxialThrustLoad(2), 0.3);
}

TEST_F(Pile_Extras, AxialThrustCountOfZeroMakesOneCaseAndReadsNothingMore) {
    ASSERT_EQ(Read(File_With("", "LOADING\n2\n1 1 0 0 700 1\n2 1 0 0 800 1\nAXIAL THRUST LOADS\n0\n")), 0);
    EXPECT_EQ(Pile_Head_Loading.NumLoadCases, 1);
    // The one case left keeps the axial load of the first LOADING row, 700; the second no longer
    // counts.
    EXPECT_EQ(Pile_Head_Loading.AxialLoad(1), 700.0);
    EXPECT_FALSE(Has(Messages(), "Reading axial thrust force data"));
}

TEST_F(Pile_Extras, TipShearCurve) {
    ASSERT_EQ(Read(File_With("", "TIP SHEAR\n3\n1 0 0\n2 0.1 50\n3 0.5 80\n")), 0);
    const auto& t = Tip_Shear_Data;
    EXPECT_EQ(t.Num_Tip_Shear_Points, 3);
    EXPECT_EQ(t.Tip_Shear_Displacement(3), 0.5);
    EXPECT_EQ(t.Tip_Shear_Force(2), 50.0);
    EXPECT_TRUE(Has(Messages(), "Reading tip shear data\n"));

    // A count of 0 reads no further line and writes no progress line.
    Reset_All_Records();
    ASSERT_EQ(Read(File_With("", "TIP SHEAR\n0\n")), 0);
    EXPECT_EQ(t.Num_Tip_Shear_Points, 0);
    EXPECT_FALSE(Has(Messages(), "Reading tip shear data"));
}

TEST_F(Pile_Extras, GroupEffectRowsAreReadOnlyWithTheModifiers) {
    // Without the modifiers only the count line is read, and kept.
    ASSERT_EQ(Read(File_With("UsePYModifiers NO\n", "GROUPEFF\n2\n")), 0);
    EXPECT_EQ(PY_Multiplier_Table.Num_PY_Multipliers, 2);
    EXPECT_FALSE(Has(Messages(), "Reading p-y multiplier data"));
    Reset_All_Records();
    EXPECT_EQ(Read(File_With("", "GROUPEFF\n1\n1 0 0.5 1\n")), 199);
    EXPECT_TRUE(test::Is_Error_99(Report(), "1 0 0.5 1", 14, Premature_End(99))) << Report();

    // Both spellings name one section.
    for (const char* keyword : {"GROUPEFF", "GROUP EFFECT FACTORS"}) {
        // Without the reset the second spelling could pass on values left by the first.
        Reset_All_Records();
        ASSERT_EQ(Read(File_With("UsePYModifiers YES\n", std::string(keyword) + "\n2\n1 0 0.5 1.0\n2 20 0.8 1.5\n")), 0);
        const auto& m = PY_Multiplier_Table;
        EXPECT_EQ(m.Num_PY_Multipliers, 2) << keyword;
        EXPECT_EQ(m.X_PY_Multiplier(2), 20.0);
        EXPECT_EQ(m.PMult_Table(1), 0.5);
        EXPECT_EQ(m.YMult_Table(2), 1.5);
        EXPECT_TRUE(Has(Messages(), "Reading p-y multiplier data\n"));
    }
}

}  // namespace
}  // namespace torvi
