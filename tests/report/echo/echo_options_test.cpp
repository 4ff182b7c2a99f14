// The chapter "Program Options and Settings".
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/echo_options.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

// These tests set run options in the global records, let Write_Program_Options write into a report
// unit held in memory, and compare the text with whole chapters, parts of them or single lines.
// SetUp builds a baseline, a nonlinear pile run in US units, and a test then changes just what it
// is about before it calls Chapter(). Some tests call SetUp again between steps to return to that
// baseline. Writing the chapter can also change a record, because a tolerance that is not positive
// is replaced, so the stored value is checked too. The last test calls Format_Cycles directly as
// well.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// This must stay above the title built from it: constants of one source file are initialised in
// the order they are written.
const std::string Dashes(80, '-');
// The title "Program Options and Settings" (28 characters) starts at column 27.
const std::string Chapter_Title = "\n" + Dashes + "\n" + Blanks(26) + "Program Options and Settings\n" + Dashes + "\n\n";

// A "= value" line: the "= " at column 56.
std::string Setting(const std::string& label, const std::string& value) {
    // The label may have at most 55 characters, or the unsigned subtraction wraps around. The
    // printing increment label has 54 and leaves one blank. Trimming takes off the blank that ends
    // "cycles ", as the report lines end without blanks.
    return test::Trim_Right_Blanks(label + Blanks(55 - label.size()) + "= " + value) + "\n";
}

// Holds the baseline and the helpers shared by the tests. The helpers are static and work on the
// global records and the report unit, not on members.
class Echo_Options : public ::testing::Test {
protected:
    // Also called by hand inside tests to start a new step, so it must set everything a step
    // relies on.
    void SetUp() override {
        // The reset has to come first, since it would wipe out the values set below.
        Reset_All_Records();
        Run_Files.Decimal_Mode = "POINT";
        Use_Units(Units_US);
        Run_Options.i_Analysis_Type = Analysis_Nonlinear_EI;
        Run_Options.IterationsLimit = 100;
        Run_Options.ConvergenceTolerance = 1.0e-5;
        Run_Options.MaxDeflectionLimit = 100.0;
        Pile_Geometry_Data.NumberPileIncrements = 100;
        Analysis_Option_Values.NodePrintIncrement = 5;
        Unit_Stream(Unit::Report).Open_Memory();
    }
    // Closes the report unit opened for the test, so that the next test starts with its own.
    void TearDown() override { Close_Run_Units(); }
    // The unit code and the labels are separate globals. Setting both here keeps the printed units
    // in step with the code.
    static void Use_Units(int32_t units) {
        Run_Options.IUNITS = units;
        Set_Unit_Labels(units);
    }
    // Reads the text of the last chapter without writing it again, for further checks and for
    // failure messages.
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    // The unit is opened anew just before the write, so a test may call this several times.
    // Records must be set beforehand.
    static std::string Chapter() {
        Unit_Stream(Unit::Report).Open_Memory();
        Write_Program_Options();
        return Report();
    }
    // Finds a whole line, not a part of one. The line end put in front lets the first line match
    // as well.
    static bool Has_Line(const std::string& text, const std::string& line) {
        return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
    }
};

// Most options are switched on, and the whole chapter is compared to fix the order of its parts.
// Soil movements and push-over stay off to show their "not selected" lines among the others.
TEST_F(Echo_Options, PileRunInUSUnits) {
    auto& o = Run_Options;
    o.ib_LoadingCyclic = True_Value;
    Analysis_Option_Values.NumberOfCycles = 100.7;  // shown truncated
    o.ib_UsePYModifiers = True_Value;
    o.ib_UseDistributedLoadingAll = True_Value;
    o.ib_UseTipShear = True_Value;
    o.ib_ComputeKmatrix = True_Value;
    o.ib_ComputePileBuckling = True_Value;
    o.ib_PrintNarrowReport = True_Value;
    // This switch is in the record of the output depths, not among the run options.
    PY_Output_Depth_Data.i_PrintPYCurves = 1;
    // The iteration limit, tolerance, deflection limit, increments and printing increment come
    // from SetUp. The numbers of the control options fill 12 columns, while the printing increment
    // is written without padding.
    EXPECT_EQ(Chapter(),
              Chapter_Title + "Computational Options:\n"
                              " - Use unfactored loads in computations (conventional analysis)\n"
                              "Engineering Units Used for Data Input and Computations:\n"
                              " - US Customary System Units (pounds, feet, inches)\n\n"
                              "Analysis Control Options:\n" +
                  Setting(" - Maximum number of iterations allowed", "         100") +
                  Setting(" - Deflection tolerance for convergence", "  1.0000E-05 in") +
                  Setting(" - Maximum allowable deflection", "    100.0000 in") +
                  Setting(" - Number of pile increments", "         100") +
                  "\nLoading Type and Number of Cycles of Loading:\n"
                  " - Cyclic loading specified\n" +
                  Setting(" - Number of cycles of loading", "         100 cycles ") +
                  "\n - Analysis uses p-y modification factors for p-y curves\n"
                  " - Analysis includes loading by multiple distributed lateral loads acting on pile\n"
                  " - Loading by lateral soil movements acting on pile not selected\n"
                  " - Analysis includes tip shear resistance for short pile or shaft\n"
                  " - Compute pile-head foundation stiffness matrix\n"
                  " - Push-over analysis of pile not selected\n"
                  " - Compute buckling analysis of pile for specified loading\n\n"
                  "Output Options:\n"
                  " - Output files use decimal points to denote decimal symbols.\n"
                  " - Values of pile-head deflection, bending moment, shear force, and\n"
                  "   soil reaction are printed for full length of pile.\n" +
                  Setting(" - Printing Increment (nodal spacing of output points)", "5") +
                  " - p-y curves computed and reported at user-specified depths\n"
                  " - Print using narrow report formats\n"
                  "   (Note: Some output information is omitted from the narrow report formats)\n\n\n\n");
    // A positive tolerance must come through the writing unchanged.
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 1.0e-5);
}

TEST_F(Echo_Options, PileRunInSIUnits) {
    Use_Units(Units_SI);
    // This is the baseline tolerance in metres: 0.00001 inch times 0.0254 is 2.54E-07. It is shown
    // as stored, with the label "m".
    Run_Options.ConvergenceTolerance = 2.54e-7;
    Run_Options.MaxDeflectionLimit = 2.5;
    // The limit, and the increments below, differ from the baseline of 100 each, so the two lines
    // cannot be mixed up unnoticed.
    Run_Options.IterationsLimit = 250;
    Pile_Geometry_Data.NumberPileIncrements = 120;
    // Only the part from the units to the loading type is compared, as the units do not change the
    // rest.
    EXPECT_NE(Chapter().find("Engineering Units Used for Data Input and Computations:\n"
                             " - International System Units (kilonewtons, meters, millimeters)\n\n"
                             "Analysis Control Options:\n" +
                             Setting(" - Maximum number of iterations allowed", "         250") +
                             Setting(" - Deflection tolerance for convergence", "  2.5400E-07 m") +
                             Setting(" - Maximum allowable deflection", "      2.5000 m") +
                             Setting(" - Number of pile increments", "         120") +
                             "\nLoading Type and Number of Cycles of Loading:\n - Static loading specified\n"),
              std::string::npos)
        << Report();
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 2.54e-7);
}

// A run for section properties alone has no pile analysis. The control options, the loading part
// and the details of node output must all be absent, which is why the whole chapter is compared.
TEST_F(Echo_Options, SectionOnlyRunShowsNoAnalysisControlOrOutputDetail) {
    Run_Options.i_Analysis_Type = Analysis_EI_Only;
    // With the flag clear a pile run would state unfactored loads. Here the line on bending
    // properties takes the place of both load lines.
    Run_Options.ib_UseLRFD = False_Value;
    Run_Files.Decimal_Mode = "COMMA";
    Use_Units(Units_SI);
    EXPECT_EQ(Chapter(), Chapter_Title + "Computational Options:\n"
                                         " - Compute nonlinear bending properties of pile only\n"
                                         "Engineering Units Used for Data Input and Computations:\n"
                                         " - International System Units (kilonewtons, meters, millimeters)\n\n"
                                         "Output Options:\n"
                                         " - Output files use decimal commas to denote decimal symbols.\n"
                                         " - Print using wide report formats\n\n\n\n");
}

// A run whose stiffness does not follow the moment prints no node table: its
// output options say where the node values are instead, and give no printing
// increment, which applies to a table only.
TEST_F(Echo_Options, ElasticRunSaysTheNodeValuesAreInThePlotFile) {
    // Type 0 is the elastic run of this test. The other settings stay at the baseline, so the
    // changed output lines come from the type alone.
    Run_Options.i_Analysis_Type = 0;
    EXPECT_NE(Chapter().find("Output Options:\n"
                             " - Output files use decimal points to denote decimal symbols.\n"
                             " - Values of deflection, bending moment, shear force, soil reaction and\n"
                             "   bending stiffness at every node are written to the plot file (records\n"
                             "   Line 10), not printed in this report.\n"
                             " - No p-y curves to be computed and reported for user-specified depths\n"),
              std::string::npos)
        << Report();
    // Both checks read the chapter written just above. The printing increment is still 5 in the
    // record but must not be shown.
    EXPECT_EQ(Report().find("printed for full length"), std::string::npos);
    EXPECT_EQ(Report().find("Printing Increment"), std::string::npos);
    // Asked for the summary only, it says so as any run does.
    Run_Options.ib_PrintSummaryOnly = True_Value;
    EXPECT_TRUE(Has_Line(Chapter(), " - Report only summary tables of pile-head deflection, maximum bending moment,"));
}

// Checks option lines one at a time, against the baseline with at most one flag set. An entry with
// no flag tests the line shown when the option is off.
TEST_F(Echo_Options, EachOptionChoosesItsLine) {
    struct Case {
        // A pointer to a member names the flag without tying it to one record; it is applied to
        // the global options in the loop.
        Logical Run_Options_Record::*flag;  // set in this case; null: every flag clear
        const char* line;                   // a line the chapter then holds
        // An empty text means that no absent line is checked.
        const char* absent;                 // a line it then lacks
    };
    const Case cases[] = {
        {nullptr, " - Use unfactored loads in computations (conventional analysis)",
         " - Use Load and Resistance Factors (LRFD) in computations"},
        {&Run_Options_Record::ib_UseLRFD, " - Use Load and Resistance Factors (LRFD) in computations",
         " - Use unfactored loads in computations (conventional analysis)"},
        {nullptr, " - Static loading specified", " - Cyclic loading specified"},
        {nullptr, " - Use of p-y modification factors for p-y curves not selected", ""},
        {nullptr, " - No distributed lateral loads are entered", ""},
        {&Run_Options_Record::ib_UseDistributedLoadingOne,
         " - Analysis includes loading by one distributed lateral load acting on pile",
         " - No distributed lateral loads are entered"},
        {&Run_Options_Record::ib_UseSoilMovementOne,
         " - Analysis includes loading by one lateral soil movement profile acting on pile",
         " - Loading by lateral soil movements acting on pile not selected"},
        {&Run_Options_Record::ib_UseSoilMovementAll,
         " - Analysis includes loading by multiple lateral soil movement profiles acting on pile",
         " - Loading by lateral soil movements acting on pile not selected"},
        {nullptr, " - Input of shear resistance at the pile tip not selected", ""},
        {nullptr, " - Computation of pile-head foundation stiffness matrix not selected", ""},
        {&Run_Options_Record::ib_ComputePushover, " - Compute push-over analysis of pile for specified deflections",
         " - Push-over analysis of pile not selected"},
        {nullptr, " - Buckling analysis of pile not selected", ""},
        {&Run_Options_Record::ib_PrintSummaryOnly,
         " - Report only summary tables of pile-head deflection, maximum bending moment,",
         " - Values of pile-head deflection, bending moment, shear force, and "},
        {nullptr, " - No p-y curves to be computed and reported for user-specified depths", ""},
        {nullptr, " - Print using wide report formats", " - Print using narrow report formats"},
    };
    for (const auto& c : cases) {
        // Each case starts from the baseline again; otherwise a flag set by an earlier case would
        // still be on.
        SetUp();
        if (c.flag != nullptr) Run_Options.*c.flag = True_Value;
        const std::string text = Chapter();
        // The expected line is printed on failure, since it is what identifies the case.
        EXPECT_TRUE(Has_Line(text, c.line)) << c.line;
        if (*c.absent != '\0') {
            EXPECT_FALSE(Has_Line(text, c.absent)) << c.line;
        }
    }
    // Only bit 0 sets a flag.
    SetUp();
    // The value 2 has bit 0 clear but is not zero. Neither load line is printed for it: the one
    // needs bit 0, and the other does not appear merely because that bit is clear.
    Run_Options.ib_UseLRFD = 2;
    const std::string text = Chapter();
    EXPECT_FALSE(Has_Line(text, " - Use Load and Resistance Factors (LRFD) in computations"));
    EXPECT_FALSE(Has_Line(text, " - Use unfactored loads in computations (conventional analysis)"));
    // Units outside 1 and 2 name no system and leave no empty line.
    SetUp();
    // Set directly and not through Use_Units, so the labels remain those of US units and only the
    // line naming the system is tested.
    Run_Options.IUNITS = 3;
    EXPECT_NE(Chapter().find("Engineering Units Used for Data Input and Computations:\nAnalysis Control Options:\n"),
              std::string::npos);
    // Any decimal mode but "COMMA" prints points.
    SetUp();
    // The comparison is case-sensitive, so lower case does not select commas.
    Run_Files.Decimal_Mode = "comma";
    EXPECT_TRUE(Has_Line(Chapter(), " - Output files use decimal points to denote decimal symbols."));
}

// The chapter first shows the tolerance as entered, then replaces it and adds a note at the end.
// Text and record are both checked, since they must agree on the new value.
TEST_F(Echo_Options, MissingToleranceIsResetAndTheNoteNamesTheStoredValue) {
    // The last lines of the output options. Joining the note to them shows that it follows
    // directly, with no empty line between.
    const std::string end_of_output =
        "   and maximum shear force in output report file.\n"
        " - No p-y curves to be computed and reported for user-specified depths\n"
        " - Print using wide report formats\n";
    Run_Options.ib_PrintSummaryOnly = True_Value;

    Run_Options.ConvergenceTolerance = 0.0;
    std::string text = Chapter();
    // The entered 0 is shown here, not its replacement, so the reset has to come after this line
    // is formatted.
    EXPECT_NE(text.find(Setting(" - Deflection tolerance for convergence", "  0.0000E+00 in")), std::string::npos);
    EXPECT_NE(text.find(end_of_output +
                        "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n\n\n\n"),
              std::string::npos);
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 1.0e-6);

    // SI: 0.000001 inch is 2.54E-08 m, and the note says so.
    SetUp();
    // Must follow SetUp, which puts the run back to US units.
    Use_Units(Units_SI);
    Run_Options.ib_PrintSummaryOnly = True_Value;
    // A negative value is replaced just as zero is. The setting line shows -1.0000E+00, while the
    // wording of the note stays "of 0".
    Run_Options.ConvergenceTolerance = -1.0;
    text = Chapter();
    EXPECT_NE(text.find(Setting(" - Deflection tolerance for convergence", " -1.0000E+00 m")), std::string::npos);
    EXPECT_NE(text.find(end_of_output +
                        "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)\n\n\n\n\n"),
              std::string::npos);
    // Compared within a few units of the last digit, because a value converted from inches
    // (0.000001 * 0.0254) may be rounded differently from the constant.
    EXPECT_DOUBLE_EQ(Run_Options.ConvergenceTolerance, 2.54e-8);

    // A positive tolerance stays, with no note.
    SetUp();
    // The value is below the replacement of 1.0E-06 and still stays: the test is for a positive
    // tolerance, not for a smallest one.
    Run_Options.ConvergenceTolerance = 1.0e-12;
    EXPECT_EQ(Chapter().find("reset by program"), std::string::npos);
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 1.0e-12);
}

TEST_F(Echo_Options, NumberOfCyclesAsShown) {
    struct Case {
        double cycles;
        // The smallest width of the result, padded with blanks on the left; 0 asks for no padding.
        int w;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Fractions are cut towards zero, so -3.9 gives -3 and not -4. A count too large for a 64-bit
    // integer is held at 9000000000000000000 before conversion, which would otherwise be
    // undefined. "Not-a-Number" has exactly 12 characters and fills the width, while "Infinity" is
    // padded with four blanks.
    const Case cases[] = {
        {100.7, 12, "         100"}, {1.5, 0, "1"}, {5000.0, 0, "5000"}, {-3.9, 0, "-3"},
        {nan, 12, "Not-a-Number"}, {nan, 0, "Not-a-Number"}, {inf, 12, "    Infinity"}, {-inf, 0, "-Infinity"},
        {1.0e300, 0, "9000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format_Cycles(c.cycles, c.w), c.text) << c.cycles;
    // The chapter shows a count that is no number as such.
    Run_Options.ib_LoadingCyclic = True_Value;
    // Converting this value to an integer would be undefined, so the chapter has to show the words
    // in place of a number and still add the unit.
    Analysis_Option_Values.NumberOfCycles = nan;
    EXPECT_NE(Chapter().find(Setting(" - Number of cycles of loading", "Not-a-Number cycles ")), std::string::npos);
}

}  // namespace
}  // namespace torvi
