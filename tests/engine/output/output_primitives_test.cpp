#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/model/records.hpp"
#include "engine/output/report_primitives.hpp"

namespace torvi {
namespace {

struct Real_Case {
    double x;
    int W;
    char decimal;
    const char* expected;
};

// Field forms by magnitude band, worked out by hand from the band table.
TEST(Write_Real_Value, ChoosesTheFormByMagnitude) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Real_Case cases[] = {
        {0.0, 12, '.', "      0.0000"},
        {-0.5e-12, 12, '.', "      0.0000"},   // below 1e-12 counts as zero
        {1234.6, 12, '.', "       1235."},
        {3.14159, 12, '.', "    3.141590"},
        {-3.14159, 12, '.', "   -3.141590"},
        {0.0005, 12, '.', "   0.0005000"},
        {0.0000015, 12, '.', "  1.5000E-06"},
        {2.0e9, 12, '.', "  2.0000E+09"},
        {999999999.0, 12, '.', "  999999999."},  // last value of the F(W-1).0 band
        {1.0e9, 12, '.', "  1.0000E+09"},
        {-1.0e9, 12, '.', " -1.0000E+09"},
        {1000.0, 10, '.', " 1000.0000"},  // 1000 is not above 1000
        {1000.4, 10, '.', "     1000."},
        // Negative values that round to -1000 have no room for their sign in
        // the F(W-1).(W-6) form: they take the coarser one.
        {-1000.0, 13, '.', "       -1000."},
        {-999.99999999, 13, '.', "       -1000."},
        {-999.9999999, 13, '.', " -999.9999999"},
        {-1000.0, 10, '.', "    -1000."},
        {3.14159, 12, ',', "    3,141590"},
        {2.0e9, 12, ',', "  2,0000E+09"},
        {1.0e150, 12, '.', "  1.0000+150"},  // three-digit exponent drops the letter
        {nan, 12, '.', "  Not-a-Numb"},
        {nan, 14, '.', "  Not-a-Number"},
        {inf, 12, '.', "    Infinity"},
        {-inf, 12, '.', "   -Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format_Real_Value(c.x, c.W, c.decimal), c.expected) << "x = " << c.x << " W = " << c.W;
}

struct Figures_Case {
    double x;
    int W, lead;
    char decimal;
    const char* expected;
};

// Above 1000 a value keeps the W - 3 figures of a value just below 1000
// (999.1234567 in 13 columns, 136.1494 in 10), where the form by magnitude
// writes 1235. and 4.39E+07; worked out by hand.
TEST(Write_Figures_Value, KeepsTheFiguresOfAValueBelow1000) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Figures_Case cases[] = {
        {1234.5678, 13, 1, '.', "  1234.567800"},
        {1234.5678, 13, 1, ',', "  1234,567800"},
        {-1234.5678, 13, 1, '.', " -1234.567800"},
        {43912345.678, 13, 1, '.', "  43912345.68"},
        {12345678901.2, 13, 1, '.', " 12345678901."},  // more digits than figures: no decimals
        {1.23456789e12, 13, 1, '.', " 1.234568E+12"},   // no room for the fixed form
        {9999.9999996, 13, 1, '.', "  10000.00000"},    // rounds up to a fifth digit
        {1234.5678, 10, 0, '.', "  1234.568"},
        {43912345.0, 10, 0, '.', " 43912345."},
        {123456789.4, 10, 0, '.', "123456789."},        // the field's every column
        {1.2345678e9, 10, 0, '.', "1.2346E+09"},
        {1.2345678e9, 10, 1, '.', " 1.235E+09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format_Figures_Value(c.x, c.W, c.lead, c.decimal), c.expected) << "x = " << c.x << " W = " << c.W;
    // Up to 1000, and where it is no number, the form by magnitude.
    for (const double x : {0.0, 999.1234567, 136.1494, -999.99999999, 1000.0, nan})
        for (const int W : {10, 13})
            EXPECT_EQ(Format_Figures_Value(x, W, W == 10 ? 0 : 1, '.'), Format_Real_Value(x, W, '.')) << x;
}

TEST(Fortran_Fields, IntegerAndFixedAndScientificForms) {
    EXPECT_EQ(Format_I(7, 5), "    7");
    EXPECT_EQ(Format_I(-42, 0), "-42");
    EXPECT_EQ(Format_I(25, 5, 5), "00025");
    EXPECT_EQ(Format_I(123456, 5), "*****");  // too wide: asterisks
    EXPECT_EQ(Format_F(0.5, 5, 3), "0.500");
    EXPECT_EQ(Format_F(0.5, 4, 3), ".500");  // no room for the leading zero
    EXPECT_EQ(Format_F(-0.5, 5, 3), "-.500");
    EXPECT_EQ(Format_F(12345.0, 6, 2), "******");
    EXPECT_EQ(Format_F(0.25, 0, 3), "0.250");  // F0.d
    EXPECT_EQ(Format_F(1234.6, 6, 0), " 1235.");
    EXPECT_EQ(Format_ES(9.99999, 10, 3), " 1.000E+01");  // rounding carries into the exponent
    EXPECT_EQ(Format_ES(0.0, 15, 7), "  0.0000000E+00");
    EXPECT_EQ(Format_ES(-1.5e-6, 15, 7), " -1.5000000E-06");
    EXPECT_EQ(Format_A("abc", 5), "  abc");
    // FW keeps Fw.d where it fits and takes the width it needs where not.
    EXPECT_EQ(Out_Line().FW(5.0, 6, 3).Str(), " 5.000");
    EXPECT_EQ(Out_Line().FW(155.25, 6, 3).Str(), "155.250");
    EXPECT_EQ(Out_Line(',').FW(-1.5e8, 12, 3).Str(), "-150000000,000");
    EXPECT_EQ(Format_A("abcdef", 3), "abc");
}

class Report_Primitives : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Run_Files.Decimal_Mode = "POINT";
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Plot).Open_Memory();
    }
    void TearDown() override { Close_Run_Units(); }
    std::string Report() const { return Unit_Stream(Unit::Report).Memory_Text(); }
};

TEST_F(Report_Primitives, LineIsBuiltByPiecesAndEndedOnce) {
    Write_Real_Value(3.14159, 12);
    int32_t w = 0;
    Write_Integer_Value(7, w);
    EXPECT_EQ(w, 10);  // an out-of-range width becomes 10 for the caller too
    Write_Blanks(2);
    Write_Text10("Sand");
    Write_Blank_Line();
    Write_Blank_Line();  // nothing pending: an empty line
    Write_Trimmed_Text_Line("   ");
    Write_Trimmed_Text_Line("abc   ");
    EXPECT_EQ(Report(), "    3.141590         7        Sand\n\n\n abc\n");
}

TEST_F(Report_Primitives, CommaModeAppliesToTheReportOnly) {
    Run_Files.Decimal_Mode = "COMMA";
    Write_Real_Value(0.5, 10);
    Write_Blank_Line();
    Write_Plot_Record(Line_For(Unit::Plot).ES(0.5, 15, 7), "Line X");
    EXPECT_EQ(Report(), "    0,5000\n");
    EXPECT_EQ(Unit_Stream(Unit::Plot).Memory_Text().substr(0, 15), "  5.0000000E-01");
}

TEST_F(Report_Primitives, CentredTextPutsTheOddBlankLeft) {
    Write_Centred_Text10("SoftClay  ", 15);
    Write_Centred_Text10("SoftClay  ", 9);   // outside 10..20: nothing
    Write_Centred_Text10("SoftClay  ", 21);
    Write_Text_Line("|");
    EXPECT_EQ(Report(), "   SoftClay    |\n");
}

TEST_F(Report_Primitives, TitleIsCentredBetweenRules) {
    Write_Real_Value(1.0, 10);  // a pending line is ended first
    Write_Title("Summary of Warning Messages");
    const std::string dashes(80, '-');
    EXPECT_EQ(Report(), "    1.0000\n" + dashes + "\n" + std::string(27, ' ') + "Summary of Warning Messages\n" + dashes + "\n\n");
}

TEST_F(Report_Primitives, PlotLabelStartsAtColumn105) {
    Write_Plot_Record(Out_Line().I(2, 5).I(1, 5).I(0, 5), "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    const std::string text = Unit_Stream(Unit::Plot).Memory_Text();
    EXPECT_EQ(text.substr(0, 15), "    2    1    0");
    EXPECT_EQ(text.substr(15, 89), std::string(89, ' '));
    EXPECT_EQ(text.substr(104, 6), "Line 1");
}

// The report and the message file end each line at its last character,
// however it was built: a fixed-length text, pieces in fields, a blank line.
// Blanks inside a line stay, and the plot file keeps its fields whole.
TEST_F(Report_Primitives, ReportAndMessageLinesEndAtTheirLastCharacter) {
    Unit_Stream(Unit::Messages).Open_Memory();
    std::string title = "Pile in soft clay";
    title.resize(256, ' ');
    Write_Text_Line(title);
    Write_Text10("Sand");
    Write_Real_Value(1.5, 12);
    Write_Blanks(5);
    Write_Blank_Line();
    Write_Text_Line(std::string(80, ' '));
    Write_Line(Unit::Messages, "Output of input data begun   ");
    Write_Plot_Record(Out_Line().I(1, 5).X(10), "Line 2 : Total number of sections   ");
    EXPECT_EQ(Report(), "Pile in soft clay\n      Sand    1.500000\n\n");
    EXPECT_EQ(Unit_Stream(Unit::Messages).Memory_Text(), "Output of input data begun\n");
    const std::string plot = Unit_Stream(Unit::Plot).Memory_Text();
    EXPECT_EQ(plot.size(), 104u + 36u + 1u);
    EXPECT_EQ(plot.substr(104), "Line 2 : Total number of sections   \n");
}

}  // namespace
}  // namespace torvi
