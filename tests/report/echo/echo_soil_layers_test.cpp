// The soil and rock layering chapter and its summary table, driven from
// records set here; the expected lines are written out by hand from the
// report's layout (value in 12 columns in the blocks, 10 in the table).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/echo_soil_layers.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

// Blanks between two table columns. Every expected cell is 10 wide and is followed by this gap,
// the last one too; the blanks at the line end are cut before the comparison.
const std::string Gap = "   ";
// Cell of a column that does not apply to the layer's model: 4 blanks, 2 hyphens and 4 blanks make
// the full 10 columns, so the cells after it stay in place.
const std::string Dash = "    --    ";

// Fixture for the echo. A test fills the global records through Layer and direct assignments,
// calls Write_Soil_Layer_Echo once, then reads the two in-memory streams and the records that the
// echo changes. The order matters: unit system and layers must be set after SetUp and before the
// echo.
class Soil_Echo : public test::Work_Folder_Test {
protected:
    void SetUp() override {
        // The base class goes first, so that the settings below are made on top of its state and
        // not under it.
        Work_Folder_Test::SetUp();
        Set_Fixed_Tables();
        Run_Files.Decimal_Mode = "POINT";
        // US units are the starting point for each test; one that needs another system calls Units
        // again after SetUp.
        Units(Units_US);
        // The closing depth line is the last layer's bottom minus this length: a bottom at 35
        // gives 5.000 and a bottom at 3 gives -27.000.
        Pile_Geometry_Data.PileLength = 30.0;
        // Both streams are kept in memory, so a test can read back the text with Memory_Text while
        // they are still open.
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
    }
    // Sets the option and the labels together, since a value checked in one system and printed
    // with the labels of another would give a mixed report. The number is not checked here; tests
    // also pass 0 and 3, which are neither US nor SI.
    static void Units(int32_t u) {
        Run_Options.IUNITS = u;
        Set_Unit_Labels(u);
    }
    // Layer l of the given model from top to bottom, with unit weights g_t, g_b.
    static void Layer(int32_t l, int32_t code, double top, double bottom, double g_t = 110.0, double g_b = 110.0) {
        auto& L = Soil_Layer_Data;
        // The count grows to the highest layer set and is never lowered here. Loops that go from a
        // larger profile to a smaller one therefore have to restart the fixture, or old layers
        // would stay in the count.
        L.i_Number_of_Layers = std::max(L.i_Number_of_Layers, l);
        L.i_SoilLayer_py_Type(l) = code;
        L.XLayerTop(l) = top;
        L.XLayerBottom(l) = bottom;
        auto& P = Soil_Property_Profile;
        // Each layer owns two profile points, its top at 2l - 1 and its bottom at 2l, so layer 2
        // uses points 3 and 4. The tests index all the other profile arrays in the same way.
        P.Gamma_Profile(2 * l - 1) = g_t;
        P.Gamma_Profile(2 * l) = g_b;
        // Taken from the layer count and not from l, so setting an earlier layer again does not
        // shorten the profile: with 3 layers it stays at 6 points.
        P.Num_Gamma_Profile_Points = 2 * L.i_Number_of_Layers;
    }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }
    // Finds the text anywhere in the report, after cutting the blanks at its line ends as the
    // report has none there. It tells nothing about position or number of occurrences; a test that
    // needs these joins neighbouring lines into one text.
    static bool Has(const std::string& text) { return Report().find(test::Trim_Line_Ends(text)) != std::string::npos; }
    // A property line: the label from column 4, "= " in columns 56-57.
    static std::string Row(const std::string& label, const std::string& value, const std::string& ending) {
        std::string s = "   " + label;
        // Padding to 55 puts the equals sign in column 56 and the 12-column value in columns 58 to
        // 69. A label longer than 52 characters would be cut here without notice.
        s.resize(55, ' ');
        return s + "= " + value + ending + "\n";
    }
    // Joins lines as the report holds them: blanks at the end removed and a line feed after each
    // one, so an empty string stands for one blank line.
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += test::Trim_Right_Blanks(l) + "\n";
        return s;
    }
    // Start of a table row. A layer takes two rows: the first carries its number, the second is
    // asked for with l = 0 and has 8 blanks instead. The number part is 8 columns wide only for
    // one-digit layers; layer 10 would shift the title by one.
    static std::string Title_Row(int l, const std::string& title) {
        std::string s = l > 0 ? "  " + std::to_string(l) + "     " : "        ";
        return s + title;
    }
};

// A clay and a sand layer in US units, the whole chapter with its table.
TEST_F(Soil_Echo, ClayOverSandChapterInUSUnits) {
    Layer(1, Soil_Soft_Clay, 0.0, 10.0, 110.0, 115.0);
    Layer(2, Soil_Sand, 99.0, 35.0, 60.0, 65.0);  // the echo sets the top from the layer above
    auto& P = Soil_Property_Profile;
    // Points 1 and 2 are the clay's top and bottom, points 3 and 4 the sand's. Cohesion is left
    // unset for the sand and friction for the clay, and the table shows dashes there.
    P.Cu_Profile(1) = 500.0, P.Cu_Profile(2) = 700.0;
    // Zero at the top is enough for the note in the clay's block. In the table each point stands
    // for itself: the top reads default, the bottom 0.01000.
    P.Eps50_Profile(1) = 0.0, P.Eps50_Profile(2) = 0.01;
    P.Phi_Profile(3) = 30.0, P.Phi_Profile(4) = 35.0;
    // Only the top value is zero, so the sand's block has no note on subgrade k, yet the top cell
    // in the table still reads default.
    Soil_Layer_Data.Subgrade_k_Top(2) = 0.0, Soil_Layer_Data.Subgrade_k_Bottom(2) = 90.0;
    Write_Soil_Layer_Echo();
    const std::string rule(80, '-');
    // The whole chapter is compared, so order, blank lines and column widths are all fixed here.
    // The titles are centred on the 80-column rule: 34 characters after 23 blanks, 32 after 24.
    // Clay and sand together bring up four optional columns: cohesion, friction, E50 and kpy.
    const std::string expected =
        Lines({rule, std::string(23, ' ') + "Soil and Rock Layering Information", rule, "",
               "The soil profile is modelled using 2 layers", "", "Layer 1 is soft clay, p-y criteria by Matlock, 1970",
               ""}) +
        Row("Distance from top of pile to top of layer", "      0.0000", " ft") +
        Row("Distance from top of pile to bottom of layer", "   10.000000", " ft") +
        Row("Effective unit weight at top of layer", "  110.000000", " pcf") +
        Row("Effective unit weight at bottom of layer", "  115.000000", " pcf") +
        Row("Undrained cohesion at top of layer", "  500.000000", " psf") +
        Row("Undrained cohesion at bottom of layer", "  700.000000", " psf") +
        Row("Epsilon-50 at top of layer", "      0.0000", " ") + Row("Epsilon-50 at bottom of layer", "    0.010000", " ") +
        Lines({"", "   NOTE: Default values for Epsilon-50 will be computed for this layer.", "", "",
               "Layer 2 is sand, p-y criteria by Reese et al., 1974", ""}) +
        Row("Distance from top of pile to top of layer", "   10.000000", " ft") +
        Row("Distance from top of pile to bottom of layer", "   35.000000", " ft") +
        Row("Effective unit weight at top of layer", "   60.000000", " pcf") +
        Row("Effective unit weight at bottom of layer", "   65.000000", " pcf") +
        Row("Friction angle at top of layer", "   30.000000", " deg.") +
        Row("Friction angle at bottom of layer", "   35.000000", " deg.") +
        Row("Subgrade k at top of layer", "      0.0000", " pci") + Row("Subgrade k at bottom of layer", "   90.000000", " pci") +
        Lines({"", "", " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)", "", "", "", rule,
               std::string(24, ' ') + "Summary of Input Soil Properties", rule, "",
               "Layer         Soil Type          Layer      Effective   " + std::string(" Undrained") + Gap +
                   " Angle of " + Gap + "    E50   " + Gap + std::string(10, ' ') + Gap,
               "Layer           Name             Depth       Unit Wt.   " + std::string(" Cohesion ") + Gap +
                   " Friction " + Gap + "    or    " + Gap + "    kpy   " + Gap,
               " Num.     (p-y Curve Type)        ft           pcf      " + std::string("    psf   ") + Gap +
                   "    deg.  " + Gap + "    krm   " + Gap + "    pci   " + Gap,
               "-----   -------------------   ----------   ----------   ----------   ----------   ----------   "
               "----------   ",
               Title_Row(1, "       Soft        ") + Gap + "      0.00" + Gap + "  110.0000" + Gap + "  500.0000" + Gap +
                   Dash + Gap + "  default " + Gap + Dash + Gap,
               Title_Row(0, "       Clay        ") + Gap + "   10.0000" + Gap + "  115.0000" + Gap + "  700.0000" + Gap +
                   Dash + Gap + "   0.01000" + Gap + Dash + Gap,
               Title_Row(2, "       Sand        ") + Gap + "   10.0000" + Gap + "   60.0000" + Gap + Dash + Gap +
                   "   30.0000" + Gap + Dash + Gap + "  default " + Gap,
               Title_Row(0, "  (Reese, et al.)  ") + Gap + "   35.0000" + Gap + "   65.0000" + Gap + Dash + Gap +
                   "   35.0000" + Gap + Dash + Gap + "   90.0000" + Gap,
               ""});
    EXPECT_EQ(Report(), test::Trim_Line_Ends(expected));
    // The echo corrects the record as well as the printed text: the 99.0 given above is replaced
    // by the bottom of layer 1.
    EXPECT_EQ(Soil_Layer_Data.XLayerTop(2), 10.0);
    // All unit weights lie between 60 and 115 pcf, inside the limits of 20 and 140, so nothing
    // goes to the message file.
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// One layer of every soil code the reader accepts, in both unit systems: the
// block's heading (none for frozen soil), the depth unit and the table's titles.
struct Code_Case {
    int32_t code;
    const char* heading;  // nullptr: no block
    const char* title1;
    const char* title2;
};

TEST_F(Soil_Echo, EverySoilCodeHasItsBlockAndTitleInBothUnitSystems) {
    // The codes are written as numbers, so the cases do not lean on the named constants. Each
    // title is 19 columns wide, the width of the name column, with its blanks counted in.
    const std::vector<Code_Case> cases = {
        {1, "soft clay, p-y criteria by Matlock, 1970", "       Soft        ", "       Clay        "},
        {2, "stiff clay with water-induced erosion", "    Stiff Clay     ", "  with Free Water  "},
        {3, "stiff clay without free water", "    Stiff Clay     ", "  w/o Free Water   "},
        {4, "stiff clay with user-defined k-value", "  Stiff Clay w/o   ", "Free Water, using k"},
        {5, "sand, p-y criteria by Reese et al., 1974", "       Sand        ", "  (Reese, et al.)  "},
        {6, "sand, p-y criteria by API RP-2A, 1987", "       API         ", "       Sand        "},
        {7, "liquefiable sand, by Rollins et al., 2004", "     Liquefied     ", "       Sand        "},
        {8, "weak rock, p-y criteria by Reese, 1997", "       Weak        ", "       Rock        "},
        {9, "strong rock (vuggy limestone)", "       Vuggy       ", "     Limestone     "},
        {10, "Piedmont residual soil", "     Piedmont      ", "     Residual      "},
        {11, "cemented silt with cohesion and friction", "     Cemented      ", "       Silt        "},
        {12, "loess silt", "       Loess       ", "                   "},
        {13, "modelled using an elastic subgrade modulus", "      Elastic      ", "      Subgrade     "},
        {14, "modelled using user-specified p-y curves", "     User Input    ", "     p-y Curves    "},
        {15, "soft clay with user-defined J, p-y criteria by Matlock, 1970", "     Soft Clay     ",
         "with User-defined J"},
        {16, "massive rock, p-y criteria by Liang et al., 2009", "      Massive      ", "       Rock        "},
        {17, "hybrid liquefied sand, by Franke & Rollins, 2013", "  Hybrid Liquefied ", "       Sand        "},
        {18, nullptr, "      Frozen       ", "       Soil        "},
    };
    for (int32_t u : {Units_US, Units_SI}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("unit system " + std::to_string(u) + ", soil code " + std::to_string(c.code));
            // The test framework has already run SetUp before the body, so each pass closes that
            // state first and opens a new one. The last SetUp is matched by the framework's own
            // TearDown; the other loops in these tests work the same way.
            TearDown();
            SetUp();
            // Has to follow SetUp, which puts the units back to US.
            Units(u);
            Layer(1, c.code, 0.0, 3.0, 10.0, 10.0);
            // Needed for code 16 alone: massive rock with a rock type outside 1 to 71 ends in an
            // input error, and the check for error code 0 below would fail.
            Soil_Property_Profile.i_HB_Rock_Type(1) = 10;
            Write_Soil_Layer_Echo();
            const std::string unit = u == Units_US ? " ft" : " m";
            // The sentence has a fixed plural, so one layer also reads "1 layers".
            const std::string head = "The soil profile is modelled using 1 layers\n\n";
            if (c.heading) {
                EXPECT_TRUE(Has(head + "Layer 1 is " + c.heading + "\n\n" +
                                Row("Distance from top of pile to top of layer", "      0.0000", unit)));
            } else {
                // With no block, the depth line follows the layer count directly. Joining the two
                // in one text proves that nothing was printed between them; the depth is 3 - 30 =
                // -27.000.
                EXPECT_TRUE(Has(head + " (Depth of the lowest soil layer extends -27.000" + unit));
            }
            // Top values stand beside the first title and bottom values beside the second. Zero is
            // printed as 0.00, other values of this size with four decimals.
            EXPECT_TRUE(Has(Title_Row(1, c.title1) + Gap + "      0.00" + Gap + "   10.0000"));
            EXPECT_TRUE(Has(Title_Row(0, c.title2) + Gap + "    3.0000" + Gap + "   10.0000"));
            EXPECT_EQ(Run_Status.i_Error_Code, 0);
        }
    }
}

// Codes beyond those the reader accepts are no model: no block, "Undefined"
// in the table, and nothing read past the tables.
TEST_F(Soil_Echo, CodesWithoutAModelGetNoBlockAndAnUndefinedTitle) {
    // The three codes are the first one above 18, the one just below 1, and one far outside.
    Layer(1, 19, 0.0, 10.0);
    Layer(2, 0, 10.0, 20.0);
    Layer(3, 250, 20.0, 31.0);
    Write_Soil_Layer_Echo();
    EXPECT_FALSE(Has("Layer 1 is"));
    // The count is followed at once by the depth line, which rules out a block for any of the
    // three layers, while the check above looks at layer 1 only. The depth is 31 - 30 = 1.000.
    EXPECT_TRUE(Has("modelled using 3 layers\n\n (Depth of the lowest soil layer extends 1.000 ft"));
    for (int l = 1; l <= 3; ++l) EXPECT_TRUE(Has(Title_Row(l, "     Undefined     ") + Gap));
}

// The count is checked before anything else is written: a bad one gives the error text, no chapter
// heading and no change to the layer tops.
TEST_F(Soil_Echo, ANumberOfLayersOutside1To40IsAnInputError) {
    // 0 and 41 are the nearest values on either side of the accepted range.
    for (int32_t n : {0, -1, 41}) {
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        Soil_Layer_Data.i_Number_of_Layers = n;
        // A marker just past the last permitted layer. With a count of 41 an unchecked loop over
        // the tops would overwrite it.
        Soil_Layer_Data.XLayerTop(41) = -7.0;
        Write_Soil_Layer_Echo();
        // The status holds the printed number plus 100: 192 here for No. 92, and 180 for No. 80 in
        // the rock type test.
        EXPECT_EQ(Run_Status.i_Error_Code, 192);
        EXPECT_TRUE(Has("**** Input Data Error No. 92 ****\n\nProblem:  The soil profile has " + std::to_string(n) +
                        " layers.\n          It must have between 1 and 40.\n"));
        EXPECT_FALSE(Has("Soil and Rock Layering Information"));
        EXPECT_EQ(Soil_Layer_Data.XLayerTop(41), -7.0);
    }
}

// The largest accepted profile. It shows that the loop over the tops reaches layer 40 and stops
// there.
TEST_F(Soil_Echo, FortyLayersSetTheTopsBelowTheFirstAndNoMore) {
    // All tops are given as 0.0, so a correct top can only come from the echo. Layer 40, for
    // example, must get 78.0, the bottom of layer 39.
    for (int l = 1; l <= 40; ++l) Layer(l, Soil_Sand, 0.0, 2.0 * l);
    Soil_Layer_Data.XLayerTop(41) = -7.0;
    Write_Soil_Layer_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    for (int l = 2; l <= 40; ++l) EXPECT_EQ(Soil_Layer_Data.XLayerTop(l), 2.0 * (l - 1)) << l;
    EXPECT_EQ(Soil_Layer_Data.XLayerTop(41), -7.0);
    EXPECT_TRUE(Has("Layer 40 is sand"));
    // The last bottom is 2 * 40 = 80, which is 50 below the pile tip at 30.
    EXPECT_TRUE(Has(" (Depth of the lowest soil layer extends 50.000 ft below the pile tip)\n"));
}

// The top value alone decides the epsilon-50 note; both subgrade values
// must be zero for the subgrade note; a value that is no number is not zero.
TEST_F(Soil_Echo, NotesOfTheClaySandAndSiltBlocks) {
    struct Case {
        int32_t code;
        // Epsilon-50 and subgrade k at the top and bottom of the single layer.
        double eps_t, eps_b, k_t, k_b;
        bool eps_note, k_note;
    };
    const double nan = std::nan("");
    // Values as small as 1e-11 of either sign count as zero, so the test is a tolerance and not an
    // exact comparison. The API sand has zero epsilon-50 at both points and still no note, and the
    // last stiff clay model has zero k and no k note: the model decides first whether a note can
    // appear.
    for (const Case& c : std::vector<Case>{{Soil_Stiff_Clay_Free_Water, 0.0, 0.01, 0.0, 0.0, true, true},
                                           {Soil_Stiff_Clay_Free_Water, 0.01, 0.0, 0.0, 100.0, false, false},
                                           {Soil_Stiff_Clay_No_Free_Water_k, 1e-11, 0.0, 1e-11, -1e-11, true, true},
                                           {Soil_Cemented_Silt, nan, 0.0, nan, 0.0, false, false},
                                           {Soil_API_Sand, 0.0, 0.0, 5.0, 0.0, false, false},
                                           {Soil_Stiff_Clay_No_Free_Water, 0.0, 0.0, 0.0, 0.0, true, false}}) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        Layer(1, c.code, 0.0, 31.0);
        Soil_Property_Profile.Eps50_Profile(1) = c.eps_t, Soil_Property_Profile.Eps50_Profile(2) = c.eps_b;
        Soil_Layer_Data.Subgrade_k_Top(1) = c.k_t, Soil_Layer_Data.Subgrade_k_Bottom(1) = c.k_b;
        Write_Soil_Layer_Echo();
        // Comparing with the expected flag checks both directions, so a note that should be absent
        // fails the test too.
        EXPECT_EQ(Has("NOTE: Default values for Epsilon-50"), c.eps_note);
        EXPECT_EQ(Has("NOTE: Default values for subgrade k"), c.k_note);
    }
}

// 6 m below the ground surface is the limit, 19.68503937007874 ft in US units.
TEST_F(Soil_Echo, LiquefiedSandBelowSixMetresIsWarning354OncePerLayer) {
    struct Case {
        int32_t units;
        int32_t code;
        double bottom;  // below the ground surface at 2
        // Expected number of entries for warning 354 after one echo.
        int count;
    };
    // The limit itself does not warn; the depth must be greater: 19.68503937007874 ft gives none
    // and 19.6851 ft gives one. Unit code 0 gives none even at a depth of 100, as there is no
    // limit to compare with.
    for (const Case& c : std::vector<Case>{{Units_US, Soil_Liquefied_Sand, 19.68503937007874, 0},
                                           {Units_US, Soil_Liquefied_Sand, 19.6851, 1},
                                           {Units_SI, Soil_Liquefied_Sand, 6.0, 0},
                                           {Units_SI, Soil_Hybrid_Liquefied_Sand, 6.001, 1},
                                           {Units_US, Soil_Hybrid_Liquefied_Sand, 30.0, 1},
                                           {0, Soil_Liquefied_Sand, 100.0, 0}}) {
        TearDown();
        SetUp();
        Units(c.units);
        // The ground lies 2 below the pile top so that the two reference levels differ. The first
        // case has its bottom at about 21.685 from the pile top; measured from there it would warn
        // by mistake.
        Pile_Property_Table.XGroundSurface = 2.0;
        Layer(1, c.code, 2.0, 2.0 + c.bottom);
        Write_Soil_Layer_Echo();
        EXPECT_EQ(Warning_Register.i_Warning_Occurrences(354), c.count) << c.units << " " << c.bottom;
        EXPECT_EQ(Has("for using the p-y criteria for liquefied sand.\n"), c.count > 0);
        // The warning is only counted and printed; it does not turn the run into an error.
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
}

// Both bottoms, at 25 and 35 ft, are below the limit of about 19.7 ft, so each layer adds its own
// warning and the count is 2.
TEST_F(Soil_Echo, LiquefiedSandWarningTextsInUSUnitsOncePerDeepLayer) {
    Pile_Property_Table.XGroundSurface = 0.0;
    Layer(1, Soil_Liquefied_Sand, 0.0, 25.0);
    Layer(2, Soil_Liquefied_Sand, 25.0, 35.0);
    Write_Soil_Layer_Echo();
    EXPECT_EQ(Warning_Register.i_Warning_Occurrences(354), 2);
    // The start and the end of the warning are checked with the lines next to them, which fixes
    // its place after the unit weights and before the closing depth line. The wording between the
    // two pieces is not checked.
    EXPECT_TRUE(Has(Row("Effective unit weight at bottom of layer", "  110.000000", " pcf") + "\n"
                    "   Warning : The depth of this layer is deeper than the recommended depth limit\n"
                    "             for using the p-y criteria for liquefied sand.\n\n   "));
    EXPECT_TRUE(Has("\n   information regarding limitations on the use of the liquefied sand criteria.\n\n\n"
                    " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)\n"));
}

// Zero residual strengths at both points show the blow counts; one non-zero
// shows both residual strengths, the zero one too.
TEST_F(Soil_Echo, HybridSandShowsBlowCountsOrResidualStrengths) {
    Units(Units_SI);
    Pile_Property_Table.XGroundSurface = 0.0;
    Layer(1, Soil_Hybrid_Liquefied_Sand, 0.0, 5.0, 9.0, 9.0);
    Layer(2, Soil_Hybrid_Liquefied_Sand, 5.0, 6.0, 9.0, 9.0);
    auto& P = Soil_Property_Profile;
    // Layer 1 gets blow counts and no residual strength, layer 2 the reverse, so one report shows
    // both forms of the block.
    P.SPT_N_Profile(1) = 8.0, P.SPT_N_Profile(2) = 12.0;
    P.Residual_Strength_Profile(3) = 0.0, P.Residual_Strength_Profile(4) = 20.0;
    // Set at the top of layer 2 only. This brings up the note on non-zero epsilon-50, while the
    // bottom cell of that layer still reads default in the table.
    P.Eps50_Profile(3) = 0.02;
    Write_Soil_Layer_Echo();
    EXPECT_TRUE(Has(Row("SPT (N1)60-cs at top of layer", "    8.000000", " blows/0.3 m") +
                    Row("SPT (N1)60-cs at bottom of layer", "   12.000000", " blows/0.3 m") +
                    Row("Epsilon-50 at top of layer", "      0.0000", " ") +
                    Row("Epsilon-50 at bottom of layer", "      0.0000", " ") + "\n\n"));
    EXPECT_TRUE(Has(Row("Residual Strength at top of layer", "      0.0000", " kPa") +
                    Row("Residual Strength at bottom of layer", "   20.000000", " kPa")));
    // Layer 2 has no blow counts and a non-zero epsilon-50: two notes.
    EXPECT_TRUE(Has("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.\n"
                    "          so values of residual strength and epsilon-50 will be computed\n"));
    EXPECT_TRUE(Has("   Note:  Non-zero values were input for epsilon-50. In this case, the input\n"));
    // Layer 1 has blow counts without epsilon-50 and layer 2 epsilon-50 without blow counts, so
    // the note for both together must stay away.
    EXPECT_FALSE(Has("Non-zero values were input for both SPT blowcount"));
    // The table: the residual strength, "default" where it is computed from the blow counts.
    EXPECT_TRUE(Has(Title_Row(1, "  Hybrid Liquefied ") + Gap + "      0.00" + Gap + "    9.0000" + Gap +
                    "  default " + Gap + "  default " + Gap + " (N1)60-cs   " + "    8.0000" + Gap + "\n"));
    // The bottom of layer 2 shows its own strength of 20.0000. Its missing blow count is printed
    // as 0.00 and not as default.
    EXPECT_TRUE(Has(Title_Row(0, "       Sand        ") + Gap + "    6.0000" + Gap + "    9.0000" + Gap +
                    "   20.0000" + Gap + "  default " + Gap + " (N1)60-cs   " + "      0.00" + Gap + "\n"));
}

// The test type is stored for each point. The block follows the top point, but each table row
// follows its own, so a layer with two different tests appears in both ways.
TEST_F(Soil_Echo, PiedmontTestsAndTheirTableColumns) {
    Layer(1, Soil_Piedmont, 0.0, 10.0);
    Layer(2, Soil_Piedmont, 10.0, 31.0);
    auto& P = Soil_Property_Profile;
    P.i_Field_Test_Type(1) = 1, P.i_Field_Test_Type(2) = 1;
    P.SPT_N_Profile(1) = 15.0, P.SPT_N_Profile(2) = 25.0;
    // Layer 2 has a CPT at the top (point 3) and a DMT at the bottom (point 4). Only the value
    // array that belongs to the point's type is filled.
    P.i_Field_Test_Type(3) = 2, P.i_Field_Test_Type(4) = 3;
    P.qc_Profile(3) = 150.0, P.Edmt_Profile(4) = 2500.0;
    Write_Soil_Layer_Echo();
    EXPECT_TRUE(Has("   The type of field test is the Standard Penetration Test (SPT)\n" +
                    Row("SPT N60 at top of layer", "   15.000000", " blows/ft")));
    // The top point's test type decides the block's lines.
    EXPECT_TRUE(Has("   The type of field test is the Cone Penetration Test (CPT)\n" +
                    Row("Cone tip resistance at top of layer", "  150.000000", " psi")));
    // The last two columns name the test and give its value. The three rows checked are the top
    // and bottom of layer 2 and the bottom of layer 1.
    EXPECT_TRUE(Has(Gap + "    CPT      " + "  150.0000" + Gap + "\n"));
    EXPECT_TRUE(Has(Gap + "    DMT      " + "     2500." + Gap + "\n"));
    EXPECT_TRUE(Has(Gap + "    SPT      " + "   25.0000" + Gap + "\n"));
}

// A test type outside 1 to 4 keeps the row in its columns.
TEST_F(Soil_Echo, PiedmontWithoutATestKeepsItsColumns) {
    Layer(1, Soil_Piedmont, 0.0, 31.0);
    Write_Soil_Layer_Echo();
    EXPECT_FALSE(Has("The type of field test"));
    // Both test columns hold dashes, so the row is as long as one with a test.
    EXPECT_TRUE(Has(Title_Row(1, "     Piedmont      ") + Gap + "      0.00" + Gap + "  110.0000" + Gap + Dash + Gap +
                    Dash + Gap + "\n"));
}

// mi comes from the rock type at both points and never stays zero or stale.
TEST_F(Soil_Echo, MassiveRockBlockAndItsMaterialConstant) {
    Units(Units_SI);
    Layer(1, Soil_Massive_Rock, 0.0, 12.0, 24.0, 24.0);
    auto& P = Soil_Property_Profile;
    P.HB_qu_Profile(1) = P.HB_qu_Profile(2) = 50000.0;
    P.Poisson_Profile(1) = P.Poisson_Profile(2) = 0.25;
    // The strength index is set at the top only, as the block prints one value for the whole
    // layer.
    P.GSI_Profile(1) = 55.0;
    P.Ei_Profile(1) = P.Ei_Profile(2) = 2.0e7;
    // A positive value at the top, however small, selects option 2; the bottom may stay zero and
    // is printed as 0.0000.
    P.Erm_Profile(1) = 0.001;
    // 43 is a user-defined type. For this one and for 71 the constant is the type minus 39: 43
    // gives 4 and 71 gives 32.
    P.i_HB_Rock_Type(1) = 43;
    // An old value at the bottom point, where no rock type is set. The echo must replace it with
    // the 4 that comes from the top point's type.
    P.HB_mi_Profile(2) = 9.0;
    Write_Soil_Layer_Echo();
    // The block is checked together with what follows it: the depth line, 12 - 30 = -18.000, and
    // the heading of the unit weight warning.
    const std::string block =
        Row("Uniaxial compressive strength at top of layer", "      50000.", " kPa") +
        Row("Uniaxial compressive strength at bottom of layer", "      50000.", " kPa") +
        Row("Poisson's ratio at top of layer", "    0.250000", "") +
        Row("Poisson's ratio at bottom of layer", "    0.250000", "") +
        Row("Option 1: Intact rock modulus at top of layer", "   20000000.", " kPa") +
        Row("          Intact rock modulus at bottom of layer", "   20000000.", " kPa") +
        Row("Option 1: Geologic Strength Index for layer", "   55.000000", "") +
        Row("Option 2: Rock mass modulus at top of layer", "   0.0010000", " kPa") +
        Row("          Rock mass modulus at bottom of layer", "      0.0000", " kPa") +
        Lines({"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
               "            in massive rock.",
               "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4", "", "",
               " (Depth of the lowest soil layer extends -18.000 m below the pile tip)", "", "",
               "**** Warning - Possible Input Data Error ****"});
    EXPECT_TRUE(Has(block)) << Report();
    EXPECT_EQ(P.HB_mi_Profile(1), 4.0);
    EXPECT_EQ(P.HB_mi_Profile(2), 4.0);
    // 24 kN/m3 is above 22.
    EXPECT_TRUE(Has("The maximum input value for effective unit weight = 24.00 kN/cu. m\n\n"));
    // Rock mass modulus positive at the top: the value over ten blanks; mi in its column.
    EXPECT_TRUE(Has(Title_Row(1, "      Massive      ") + Gap + "      0.00" + Gap + "   24.0000" + Gap + "    50000." +
                    Gap + "   0.00100" + Gap + "   55.0000" + Gap + "  2.00E+07" + Gap + "    4.0000" + Gap +
                    "    0.2500" + Gap + "\n"));
    EXPECT_TRUE(Has(Title_Row(0, "       Rock        ") + Gap + "   12.0000" + Gap + "   24.0000" + Gap + "    50000." +
                    Gap + "          " + Gap));
}

// Takes the first and last entries, plus types on the sedimentary, igneous and user-defined
// stretches between them. Type 42 is the last named rock before the user-defined ones start at 43.
TEST_F(Soil_Echo, RockTypesAtTheEndsOfTheTable) {
    struct Case {
        int32_t type;
        const char* line;
        double mi;
    };
    for (const Case& c : std::vector<Case>{
             {1, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12\n", 12.0},
             {35, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32\n", 32.0},
             {42, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13\n", 13.0},
             {71, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32\n", 32.0}}) {
        TearDown();
        SetUp();
        Layer(1, Soil_Massive_Rock, 0.0, 31.0);
        Soil_Property_Profile.i_HB_Rock_Type(1) = c.type;
        Write_Soil_Layer_Echo();
        EXPECT_TRUE(Has(c.line)) << c.type;
        // The type is given at point 1 only, and both points must receive the constant.
        EXPECT_EQ(Soil_Property_Profile.HB_mi_Profile(1), c.mi);
        EXPECT_EQ(Soil_Property_Profile.HB_mi_Profile(2), c.mi);
        // Rock mass modulus is not set here, so option 1 applies and the two table rows of the
        // layer read "Internally" and "Computed" in place of a number.
        EXPECT_TRUE(Has("   Option 1 will be used to compute values of rock mass modulus for the p-y curve\n"));
        EXPECT_TRUE(Has(Gap + "Internally" + Gap));
        EXPECT_TRUE(Has(Gap + " Computed " + Gap));
    }
}

// A rock type outside the table is refused; mi then holds no number rather
// than an earlier layer's value or zero.
TEST_F(Soil_Echo, RockTypeOutsideTheTableIsInputError80) {
    // The direct neighbours of the valid range 1 to 71.
    for (int32_t type : {0, 72}) {
        TearDown();
        SetUp();
        Layer(1, Soil_Massive_Rock, 0.0, 31.0);
        Soil_Property_Profile.i_HB_Rock_Type(1) = type;
        // Stand for values left by an earlier layer. If the echo kept them, later work could take
        // 17 for the constant of this rock.
        Soil_Property_Profile.HB_mi_Profile(1) = Soil_Property_Profile.HB_mi_Profile(2) = 17.0;
        Write_Soil_Layer_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, 180) << type;
        EXPECT_TRUE(Has("**** Input Data Error No. 80 ****"));
        EXPECT_FALSE(Has("The rock type is"));
        // NaN is unequal to itself, so a plain equality check could not confirm it.
        EXPECT_TRUE(std::isnan(Soil_Property_Profile.HB_mi_Profile(1)));
        EXPECT_TRUE(std::isnan(Soil_Property_Profile.HB_mi_Profile(2)));
    }
}

// Curves are numbered like the profile points, so layer 1 owns curve 1 at its top and curve 2 at
// its bottom. Each prints its depth, a heading and its points.
TEST_F(Soil_Echo, UserCurvesOfALayer) {
    Layer(1, Soil_User_PY, 0.0, 31.0);
    auto& U = User_PY_Curve_Data;
    U.X_User_PY_Curve(1) = 0.0, U.X_User_PY_Curve(2) = 31.0;
    U.Num_User_PY_Points(1) = 2;
    // The first index is the curve, the second the point on it.
    U.User_PY_y(1, 1) = 0.0, U.User_PY_p(1, 1) = 0.0;
    U.User_PY_y(1, 2) = 0.5, U.User_PY_p(1, 2) = 1500.0;
    // A curve without points still prints its depth and heading, with no rows below.
    U.Num_User_PY_Points(2) = 0;
    Write_Soil_Layer_Echo();
    EXPECT_TRUE(Has(Row("Effective unit weight at bottom of layer", "  110.000000", " pcf") +
                    Lines({"", "", "", "User-specified p-y curve at top of layer 1 at depth = 0.0000 ft", "",
                           "Point                y                     p     ",
                           " No.              inches                lb/inch  ",
                           "-----          ------------          ------------",
                           "  1                  0.0000                0.0000",
                           "  2                0.500000                 1500.", "",
                           "User-specified p-y curve at bottom of layer 1 at depth = 31.0000 ft", "",
                           "Point                y                     p     ",
                           " No.              inches                lb/inch  ",
                           "-----          ------------          ------------", "", "",
                           " (Depth of the lowest soil layer extends 1.000 ft below the pile tip)"})));
}

// Shares code 192 with a wrong number of layers, so the problem text is checked too; it must name
// the end of the layer, the layer and the count.
TEST_F(Soil_Echo, UserCurveWithTooManyPointsIsAnInputError) {
    Layer(1, Soil_User_PY, 0.0, 31.0);
    User_PY_Curve_Data.Num_User_PY_Points(2) = 51;
    Write_Soil_Layer_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 192);
    EXPECT_TRUE(Has("Problem:  The user-specified p-y curve at the bottom of soil layer 1 has 51 points.\n"));
}

TEST_F(Soil_Echo, UnitWeightLimits) {
    struct Case {
        int32_t units;
        // Unit weights at the top and bottom of the one layer.
        double g1, g2;
        const char* min_line;  // nullptr: none
        const char* max_line;
    };
    // The limits themselves already warn: 20.0 and 140.0 pcf do, 20.01 and 139.99 do not. In SI
    // the limits are 3.15 and 22.0. Only the side that is out of range gets its own line, as the
    // first two cases show.
    for (const Case& c : std::vector<Case>{
             {Units_US, 20.0, 139.99, "The minimum input value for effective unit weight = 20.00 pcf\n\n", nullptr},
             {Units_US, 20.01, 140.0, nullptr, "The maximum input value for effective unit weight = 140.00 pcf\n\n"},
             {Units_US, 20.01, 139.99, nullptr, nullptr},
             {Units_SI, 3.15, 22.0, "The minimum input value for effective unit weight = 3.15 kN/cu. m\n\n",
              "The maximum input value for effective unit weight = 22.00 kN/cu. m\n\n"},
             {Units_SI, 3.16, 21.99, nullptr, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.g1) + " " + std::to_string(c.g2));
        TearDown();
        SetUp();
        Units(c.units);
        Layer(1, Soil_Sand, 0.0, 31.0, c.g1, c.g2);
        Write_Soil_Layer_Echo();
        const bool warned = c.min_line || c.max_line;
        EXPECT_EQ(Has("\n**** Warning - Possible Input Data Error ****\n"), warned);
        EXPECT_EQ(Messages().find("**** Warning - Possible Input Data Error ****") != std::string::npos, warned);
        // Where no line is expected, the search uses just the start of the sentence, so a line
        // with any value at all would be found.
        EXPECT_EQ(Has(c.min_line ? c.min_line : "The minimum input value"), c.min_line != nullptr);
        EXPECT_EQ(Has(c.max_line ? c.max_line : "The maximum input value"), c.max_line != nullptr);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        // Unlike the depth warning 354, this one is printed without being entered in the register.
        EXPECT_EQ(Warning_Register.i_Warning_Count, 0);
    }
}

// The heavy value is at the top and the light one at the bottom, so minimum and maximum must be
// searched over the points and not taken by position.
TEST_F(Soil_Echo, USUnitWeightWarningInBothFiles) {
    Layer(1, Soil_Sand, 0.0, 31.0, 150.0, 15.0);
    Write_Soil_Layer_Echo();
    // The message file gets a shorter text than the report: it says "or" between the limits and
    // leaves out the values found. The exact comparison also shows that nothing else was written
    // there.
    EXPECT_EQ(Messages(), Lines({"", "**** Warning - Possible Input Data Error ****", "",
                                 "Values entered for effective unit weights of soil were outside the limits of ",
                                 "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.", ""}));
    EXPECT_TRUE(Has(Lines({"", "**** Warning - Possible Input Data Error ****", "",
                           "Values entered for effective unit weights of soil were outside the limits of ",
                           "20 pcf to 140 pcf.", "", "The minimum input value for effective unit weight = 15.00 pcf",
                           "", "The maximum input value for effective unit weight = 150.00 pcf", "",
                           "This data may be erroneous. Please check your data.", "", "", ""})));
}

// Generic units: no depth warning, no unit line under the curve headings,
// blow counts per 0.3 m, the generic unit-weight note and a table without heading.
TEST_F(Soil_Echo, GenericUnits) {
    Units(3);
    // The bottom at 20 would pass the liquefied sand limit read in feet (about 19.7) as well as in
    // metres (6), so the missing depth warning can only be due to the units.
    Layer(1, Soil_Liquefied_Sand, 0.0, 20.0);
    Layer(2, Soil_User_PY, 20.0, 25.0);
    Layer(3, Soil_Piedmont, 25.0, 31.0);
    // Point 5 is the top of layer 3, since 2 * 3 - 1 = 5.
    Soil_Property_Profile.i_Field_Test_Type(5) = 1;
    Write_Soil_Layer_Echo();
    // The blank before the colon belongs to the depth warning alone; the generic note, headed
    // "**** Warning ****", does not match.
    EXPECT_FALSE(Has("Warning :"));
    // This is how the unit line under a curve heading begins.
    EXPECT_FALSE(Has(" No.  "));
    EXPECT_TRUE(Has(" blows/0.3 m\n"));
    const std::string generic = Lines({"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                                       "generic units have been selected.", ""});
    EXPECT_EQ(Messages(), generic);
    // The first table row follows the note directly, which proves that no heading was written
    // between them.
    EXPECT_TRUE(Has(generic + Title_Row(1, "     Liquefied     ")));
    EXPECT_FALSE(Has("Summary of Input Soil Properties"));
    EXPECT_EQ(Warning_Register.i_Warning_Count, 0);
}

// The narrow setting drops the table only; the layer blocks and the depth line remain, and the
// report ends after them with two blank lines.
TEST_F(Soil_Echo, NarrowReportLeavesTheTableOut) {
    Run_Options.ib_PrintNarrowReport = True_Value;
    Layer(1, Soil_Sand, 0.0, 31.0);
    Write_Soil_Layer_Echo();
    EXPECT_FALSE(Has("Summary of Input Soil Properties"));
    EXPECT_TRUE(Report().ends_with(" (Depth of the lowest soil layer extends 1.000 ft below the pile tip)\n\n\n"));
}

// Which optional columns a profile shows, read from the heading's second line.
TEST_F(Soil_Echo, TheProfileDecidesTheOptionalColumns) {
    struct Case {
        std::vector<int32_t> codes;
        std::vector<const char*> line2;  // of the columns shown
    };
    // The four columns present in every profile; the optional ones are appended to this text in
    // their fixed order.
    const std::string fixed = "Layer           Name             Depth       Unit Wt.   ";
    const char *cohesion = " Cohesion ", *friction = " Friction ", *qu = "    qu    ", *rqd = "   RQD %  ",
               *e50 = "    or    ", *j = "     J    ", *kpy = "    kpy   ", *modulus = "  Modulus ",
               *gsi = " Strength ", *test = "   Test   ", *elastic = " Subgrade ", *mi = " Material ",
               *poisson = " Poisson's";
    // A column appears as soon as one layer's model uses it, wherever that layer stands. The
    // second line does not tell all columns apart: "Modulus" heads two of them, and "Test" both
    // the kind of test and its value. Frozen soil, liquefied sand and user curves add none, so
    // their case shows only the qu column of the limestone.
    const std::vector<Case> cases = {
        {{Soil_Sand, Soil_API_Sand}, {friction, kpy}},
        {{Soil_Massive_Rock, Soil_Soft_Clay}, {cohesion, qu, e50, modulus, gsi, modulus, mi, poisson}},
        {{Soil_Soft_Clay, Soil_Soft_Clay_J}, {cohesion, e50, j}},
        {{Soil_Weak_Rock}, {qu, rqd, e50, modulus}},
        {{Soil_Loess, Soil_Elastic_Subgrade}, {test, test, elastic}},
        {{Soil_Frozen, Soil_Liquefied_Sand, Soil_User_PY, Soil_Vuggy_Limestone}, {qu}},
        // Every optional column at once.
        {{Soil_Soft_Clay_J, Soil_Cemented_Silt, Soil_Weak_Rock, Soil_Massive_Rock, Soil_Piedmont, Soil_Elastic_Subgrade},
         {cohesion, friction, qu, rqd, e50, j, kpy, modulus, gsi, test, test, elastic, modulus, mi, poisson}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        double top = 0.0;
        // Stacks the layers in steps of 5 so that each top meets the bottom above it.
        for (std::size_t i = 0; i < c.codes.size(); ++i, top += 5.0)
            Layer(static_cast<int32_t>(i + 1), c.codes[i], top, top + 5.0);
        Write_Soil_Layer_Echo();
        std::string line = fixed;
        for (const char* text : c.line2) line += text + Gap;
        // The line feeds on both sides make this a match of the complete line, so a column too
        // many fails as well as one missing.
        EXPECT_TRUE(Has("\n" + line + "\n")) << line;
    }
}

// Compares how a zero is shown in each column: cohesion prints 0.00, while epsilon-50 and subgrade
// k read default.
TEST_F(Soil_Echo, TableCellsOfTheSoftClayModelsAndStiffClayDefaults) {
    Layer(1, Soil_Soft_Clay_J, 0.0, 10.0);
    Layer(2, Soil_Stiff_Clay_Free_Water, 10.0, 31.0);
    auto& P = Soil_Property_Profile;
    // Epsilon-50 is filled on purpose although the table must show dashes for it in the J model;
    // the 0.02 must not appear there.
    P.Cu_Profile(1) = 300.0, P.Eps50_Profile(1) = 0.02, P.J_Profile(1) = 0.5;
    Soil_Layer_Data.Subgrade_k_Top(2) = 0.0, Soil_Layer_Data.Subgrade_k_Bottom(2) = 500.0;
    Write_Soil_Layer_Echo();
    // Columns 1, 5, 6, 7: the J model has no epsilon-50 column value.
    EXPECT_TRUE(Has(Title_Row(1, "     Soft Clay     ") + Gap + "      0.00" + Gap + "  110.0000" + Gap + "  300.0000" +
                    Gap + Dash + Gap + "    0.5000" + Gap + Dash + Gap + "\n"));
    // Cohesion was not set for this layer. The J column is present because of layer 1 and holds
    // dashes here.
    EXPECT_TRUE(Has(Title_Row(2, "    Stiff Clay     ") + Gap + "   10.0000" + Gap + "  110.0000" + Gap + "      0.00" +
                    Gap + "  default " + Gap + Dash + Gap + "  default " + Gap + "\n"));
    EXPECT_TRUE(Has(Title_Row(0, "  with Free Water  ") + Gap + "   31.0000" + Gap + "  110.0000" + Gap + "      0.00" +
                    Gap + "  default " + Gap + Dash + Gap + "  500.0000" + Gap + "\n"));
}

}  // namespace
}  // namespace torvi
