// The order of the echo's chapters and its closing checks of the pile
// property points, the soil profile and the number of load cycles.
#include <gtest/gtest.h>

#include <algorithm>

#include <limits>
#include <string>
#include <vector>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/input_echo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

// Fills the global records by hand, runs the whole input echo into two in-memory streams, and
// compares the error code and the text of both streams. SetUp leaves a pile that passes the
// closing checks, so a test needs to disturb just the values it is about. The records and streams
// outlive a single echo, so a test that echoes more than once calls Again in between; otherwise
// the next echo would start from the settings and text of the last. An input error n comes back as
// code 100 + n: error 17 gives 117.
class Echo_Driver : public test::Work_Folder_Test {
protected:
    void SetUp() override {
        // The base fixture is set up first, so that the values below are laid over whatever state
        // it leaves.
        Work_Folder_Test::SetUp();
        Run_Files.Decimal_Mode = "POINT";
        Run_Files.Version_Tag = "2015-08.008";
        Run_Files.Input_Data_File_Name = Fit_Text("in.txt", 256);
        Run_Options.IUNITS = Units_US;
        Set_Unit_Labels(Units_US);
        Run_Options.i_Analysis_Type = Analysis_Nonlinear_EI;
        // A 40 ft pile of one section in two layers down to 50 ft, the ground
        // 2 ft below the pile head.
        Pile_Property_Table.NumPropPoints = 2;
        Pile_Property_Table.WidthPropPoint(1) = Pile_Property_Table.WidthPropPoint(2) = 24.0;
        Pile_Geometry_Data.PileLength = 40.0;
        // The ground surface and the first unit-weight depth must agree. With both at 2.0 the
        // start check passes; a deeper first point would give error 19 and a shallower one error
        // 20.
        Pile_Property_Table.XGroundSurface = 2.0;
        Soil_Property_Profile.X_Gamma_Profile(1) = 2.0;
        Soil_Layer_Data.i_Number_of_Layers = 2;
        Soil_Layer_Data.XLayerBottom(1) = 20.0;
        // The last bottom, 50 ft, lies below the 40 ft tip, which leaves 10 ft of soil to spare
        // for the tests that do not concern the profile's depth.
        Soil_Layer_Data.XLayerBottom(2) = 50.0;
        // Both streams are kept in memory so that Report and Messages can read back what the echo
        // wrote without going through a file.
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
    }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }
    // The report from its first error block on (the block's two leading
    // empty lines, where it has them, belong to the chapter before).
    static std::string Error_Part() {
        const std::size_t at = Report().find("**** Input Data Error");
        return at == std::string::npos ? std::string() : Report().substr(at);
    }
    // The echo writes this line when it runs to its end. Its absence therefore shows that a
    // closing check stopped the echo, which the error code alone does not tell.
    static bool Completed() { return Messages().find("Output of input data completed\n\n") != std::string::npos; }
    // The number is appended to a fixed run of three zeros, so n must have two digits to give the
    // five-digit form: 17 becomes INP00017.
    static std::string Premature(int n) {
        return "\n\nTorvi ended prematurely due to input error number INP000" + std::to_string(n) + "\n";
    }
    // Gives a loop or a later part of a test the same start as a new test. Any value changed
    // before the call has to be set again after it.
    void Again() {
        TearDown();
        SetUp();
    }
};

TEST_F(Echo_Driver, ChaptersComeInOrderAndTheTitleIsWrittenInFull) {
    Run_Text_Tables.Problem_Title(1) = Fit_Text("Test pile in two layers", 256);
    for (int i = 2; i <= 5; ++i) Run_Text_Tables.Problem_Title(i) = Fit_Text("", 256);
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const std::string r = Report();
    // The report must begin with its rule of 80 equals signs; the 81st character is the line end.
    EXPECT_EQ(r.substr(0, 81), std::string(80, '=') + "\n");
    std::size_t last = 0;
    for (const char* title : {"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                              "Program Options and Settings"}) {
        // Two searches run from the same place. This one must fail, since it matches a title
        // standing at the very start of a line; the next one also matches a title with spaces
        // before it and gives its position.
        const std::size_t at = r.find("\n" + std::string(title) + "\n", last);
        const std::size_t centred = r.find(std::string(title) + "\n", last);
        // Stops the test here when a title is missing, since npos stored in last would make the
        // searches for the later titles meaningless.
        ASSERT_NE(centred, std::string::npos) << title;
        EXPECT_EQ(at, std::string::npos) << title << " is centred, not at the line start";
        EXPECT_GT(centred, last) << title;
        last = centred;
    }
    // "Problem Title" (13 characters) starts at column 35; the five lines are
    // written each on its own line, ending at its last character, and two
    // empty lines close the chapter.
    const std::string dashes(80, '-');
    // Centring rounds the left margin up: (80 - 13) / 2 = 33.5 gives 34 spaces before "Problem
    // Title", and (80 - 28) / 2 gives 26 before the next title. After the title text, the first
    // line end closes that line, the next four are the blank title lines, and the rest are the
    // empty lines before the next chapter.
    const std::string title_chapter = "\n" + dashes + "\n" + std::string(34, ' ') + "Problem Title\n" + dashes +
                                      "\n\nTest pile in two layers\n\n\n\n\n\n\n\n" +
                                      dashes + "\n" + std::string(26, ' ') + "Program Options and Settings\n";
    EXPECT_NE(r.find(title_chapter), std::string::npos);
    const std::string messages_start = "Output of input data begun\n\nFile Path and Names Used for Analysis:\n";
    EXPECT_EQ(Messages().substr(0, messages_start.size()), messages_start);
    EXPECT_TRUE(Completed());
}

TEST_F(Echo_Driver, PropertyPointCountIsCheckedForEveryAnalysis) {
    struct Case {
        int32_t points;
        int32_t analysis;
        bool passes;
    };
    // Both ends of the range, 2 and 40, must pass, and their neighbours 1 and 41 must fail. The
    // section-only rows show that this check, unlike those of soil and loading, is not skipped for
    // that analysis.
    const Case cases[] = {
        {2, Analysis_Nonlinear_EI, true}, {40, Analysis_Nonlinear_EI, true}, {0, Analysis_Nonlinear_EI, false},
        {41, Analysis_Nonlinear_EI, false}, {1, Analysis_Nonlinear_EI, false}, {1, Analysis_EI_Only, false},
        {40, Analysis_EI_Only, true},
    };
    for (const auto& c : cases) {
        Again();
        Pile_Property_Table.NumPropPoints = c.points;
        // The widths are filled up to the table's limit and no further, so the count of 41 tests
        // the check without writing an entry beyond that limit. A count of 0 fills nothing.
        for (int j = 1; j <= std::min(c.points, MaxPilePropertyPoints); ++j) Pile_Property_Table.WidthPropPoint(j) = 24.0;
        Run_Options.i_Analysis_Type = c.analysis;
        Write_Input_Echo();
        if (c.passes) {
            EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.points;
            EXPECT_TRUE(Completed()) << c.points;
            continue;
        }
        EXPECT_EQ(Run_Status.i_Error_Code, 117) << c.points;
        EXPECT_FALSE(Completed()) << c.points;
        std::string block = "**** Input Data Error No. 17 ****\n\n"
                            "The number of points to define the pile properties is 2 to 40, not the input value of " +
                            std::to_string(c.points) + "\n\n";
        // A single point: the note asking for the tip's properties follows.
        if (c.points == 1)
            block += "The number of input values for pile diameter = 1\n"
                     "Please add the properties for the tip of the pile.\n\n";
        EXPECT_EQ(Error_Part(), block + Premature(17)) << c.points;
        // In the message file the same block follows two empty lines. The premature-end line is
        // not part of this comparison; it is looked for in the report.
        EXPECT_NE(Messages().find("\n\n\n" + block), std::string::npos) << c.points;
    }
}

// Each value set here would fail in a nonlinear run: a tip at 80 ft against soil to 50 ft gives
// 118, and a unit-weight start at 5 ft against ground at 2 ft gives 119. Code 0 thus shows that
// the checks are skipped, not that they were met.
TEST_F(Echo_Driver, SectionOnlyRunMakesNoCheckOfTheSoilOrLoading) {
    Run_Options.i_Analysis_Type = Analysis_EI_Only;
    Pile_Geometry_Data.PileLength = 80.0;                 // below the soil
    Soil_Property_Profile.X_Gamma_Profile(1) = 5.0;       // below the ground
    Run_Options.ib_UsePYModifiers = True_Value;           // first depth above the ground
    Run_Options.ib_LoadingCyclic = True_Value;            // with no cycles
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Completed());
}

TEST_F(Echo_Driver, SoilProfileMustReachThePileTip) {
    // Equality is accepted: a tip at 50 ft on a bottom at 50 ft has soil along its whole length.
    Pile_Geometry_Data.PileLength = 50.0;  // as deep as the lowest layer
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    Again();
    Pile_Geometry_Data.PileLength = 50.001;
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 118);
    // Four decimals in the scientific form are just enough to tell 50 from 50.001. No line numbers
    // follow the section names, because the records were filled directly and not read from an
    // input file.
    const std::string block = "**** Input Data Error No. 18 ****\n\n"
                              "Problem: The depth at the bottom of the lowermost soil layer is   5.0000E+01 ft\n"
                              "         This depth is higher than the tip of the pile at   5.0001E+01 ft.\n"
                              "         The bottom is that of soil layer 2 in the section SOIL LAYERS;\n"
                              "         the tip ends the last section given in the section SECTIONS.\n"
                              "Solution: Increase the depth of the soil profile or shorten the pile length.\n\n";
    EXPECT_EQ(Error_Part(), block + Premature(18));
    EXPECT_FALSE(Completed());

    // The lowest layer counts, not the first.
    Again();
    // The bottoms are put out of order on purpose. The deepest, 60 ft, would cover the 40 ft pile,
    // but the last layer ends at 30 ft and the check goes by that one, so the echo must fail.
    Soil_Layer_Data.XLayerBottom(1) = 60.0;
    Soil_Layer_Data.XLayerBottom(2) = 30.0;
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 118);
}

TEST_F(Echo_Driver, UnitWeightDataMustStartAtTheGroundSurface) {
    // A first point below the ground leaves the soil from 2 ft to 3 ft without a unit weight, and
    // has an error of its own, apart from a start above the ground.
    Soil_Property_Profile.X_Gamma_Profile(1) = 3.0;  // below the ground at 2 ft
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 119);
    EXPECT_EQ(Error_Part(), "**** Input Data Error No. 19 ****\n\n"
                            "The depth of the first point of the data for effective unit\n"
                            "is located at       3.0000 below the top of the pile.\n"
                            "The ground surface is located at       2.0000.\n"
                            "The first point for the effective unit weight should be located\n"
                            "at the same elevation as the ground surface.\n\n" +
                                Premature(19));

    // NaN is neither less than, equal to nor greater than the ground depth. A check that merely
    // asked whether the first depth is less than the ground would let it through, so the test pins
    // down that it is refused with error 20.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double first;
        const char* shown;
    };
    // Error 20 shows the depth without padding, where error 19 sets it in a fixed width; hence the
    // bare "1.5000" and "NaN".
    for (const Case c : {Case{1.5, "1.5000"}, Case{nan, "NaN"}}) {
        Again();
        Soil_Property_Profile.X_Gamma_Profile(1) = c.first;
        Write_Input_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, 120) << c.shown;
        EXPECT_EQ(Error_Part(), "**** Input Data Error No. 20 ****\n\n"
                                "Problem:  The first depth of the soil profile is located at " +
                                    std::string(c.shown) +
                                    "\n"
                                    "          below the top of the pile.\n"
                                    "          The ground surface is elevation is located at 2.0000.\n"
                                    "Solution: Correct the input data so that the first depth of the soil profile\n"
                                    "          data is be located at the same elevation as the ground surface.\n\n" +
                                    Premature(20));
    }
}

TEST_F(Echo_Driver, ACountOfCyclesThatIsNoNumberIsRejected) {
    Run_Options.ib_LoadingCyclic = True_Value;
    Analysis_Option_Values.NumberOfCycles = std::numeric_limits<double>::quiet_NaN();
    Write_Input_Echo();
    // Error 28 is recorded and the echo goes on to the closing check, which
    // ends it with error 22.
    EXPECT_EQ(Run_Status.i_Error_Code, 122);
    const std::string m = Messages();
    // The error code keeps the later error, 122, so error 28 can be seen only in the message text.
    EXPECT_NE(m.find("**** Input Data Error No. 28 ****"), std::string::npos);
    EXPECT_NE(m.find("Number of cycles of loading = Not-a-Number\n"), std::string::npos);
    EXPECT_NE(m.find("loading was specified as Not-a-Number (must range from 2 to 5000).\n"), std::string::npos);
    EXPECT_FALSE(Completed());

    // An infinite count is beyond the range: error 28, then 22 as for any
    // count that is not a finite number.
    Again();
    Run_Options.ib_LoadingCyclic = True_Value;
    // Infinity exceeds 5000 but does not behave like a large finite count, which ends with 128 and
    // a completed echo. Here the closing check fails as well and the code becomes 122.
    Analysis_Option_Values.NumberOfCycles = std::numeric_limits<double>::infinity();
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 122);
    EXPECT_NE(Messages().find("Number of cycles of loading = Infinity\n"), std::string::npos);
}

// The chapters of the special analyses and the loading come in their order,
// each only under its option.
TEST_F(Echo_Driver, ControlAndLoadingChaptersComeInOrderUnderTheirOptions) {
    auto& o = Run_Options;
    o.ib_ComputeKmatrix = o.ib_ComputePushover = o.ib_ComputePileBuckling = True_Value;
    o.ib_UsePYModifiers = o.ib_UseSoilMovementOne = o.ib_UseSoilMovementAll = True_Value;
    o.ib_LoadingCyclic = True_Value;
    Analysis_Option_Values.NumberOfCycles = 100.0;
    o.ib_UseDistributedLoadingOne = o.ib_UseDistributedLoadingAll = True_Value;
    // Index 0 holds the profile shared by all load cases. Its chapter appears only when it has
    // points, so a count must be given besides the option.
    Distributed_Load_Profiles.NumDistLoadPoints(0) = 2;
    o.ib_UseTipShear = True_Value;
    PY_Output_Depth_Data.i_PrintPYCurves = 1;
    // The first multiplier depth equals the ground surface at 2.0, which passes; a smaller depth
    // would end the echo with error 21 before the completion line.
    PY_Multiplier_Table.X_PY_Multiplier(1) = 2.0;
    Pile_Head_Loading.NumLoadCases = 1;
    Pile_Head_Loading.i_LoadType(1) = Head_Shear_Moment;
    // The order of this list is the order required of the report. "Ground Slope and Pile Batter
    // Angles" stands among the optional chapters although it needs no option, as the second half
    // of the test shows.
    const std::vector<std::string> titles = {
        "Program Options and Settings", "Control Data for Pile-head Stiffness Computations",
        "Control Data for Pushover Analysis", "Control Data for Pile Buckling Analysis",
        "Ground Slope and Pile Batter Angles", "p-y Modification Factors for Group Action",
        "Lateral Soil Movements Applied to All Load Cases", "Lateral Soil Movements Applied to Individual Load Cases",
        "Cyclic Loading Type", "Distributed Lateral Loading Used For All Load Cases",
        "Distributed Lateral Loading for Individual Load Cases", "Pile-head Loading and Pile-head Fixity Conditions",
        "Shear Resistance Curve at Pile Tip", "Specified Depths for Output of p-y Curves"};
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Completed());
    std::size_t last = 0;
    for (const auto& t : titles) {
        // The rule of 80 dashes is part of the search, so a title matches as a chapter heading and
        // not as a phrase in running text. Starting from the last hit makes the loop fail if two
        // chapters change places.
        const std::size_t at = Report().find(t + "\n" + std::string(80, '-'), last);
        ASSERT_NE(at, std::string::npos) << t;
        last = at;
    }

    // Without the options: none of them, and static loading. An LRFD run has
    // no pile-head loading chapter; a single distributed profile of no point
    // has none either, while the per-case profiles are echoed whatever it has.
    Again();
    Run_Options.ib_UseLRFD = True_Value;
    // Both distributed-load options are on while the point counts are back at their start, which
    // separates the two rules: the shared profile is left out when it has no points, the per-case
    // chapter is not.
    Run_Options.ib_UseDistributedLoadingOne = Run_Options.ib_UseDistributedLoadingAll = True_Value;
    Write_Input_Echo();
    const std::string r = Report();
    for (const auto& t : titles) {
        const bool expected = t == "Program Options and Settings" || t == "Ground Slope and Pile Batter Angles" ||
                              t == "Distributed Lateral Loading for Individual Load Cases";
        // The bare title is searched for here, without its rule, so an unexpected chapter is
        // caught wherever and however its title is printed.
        EXPECT_EQ(r.find(t) != std::string::npos, expected) << t;
    }
    EXPECT_NE(r.find("Static Loading Type"), std::string::npos);

    // A section-only run echoes no control or loading chapter.
    Again();
    Run_Options.i_Analysis_Type = Analysis_EI_Only;
    // The stiffness option is set to show that the analysis type overrides it. The search for
    // "Control Data" then covers the stiffness, pushover and buckling chapters at once, as their
    // titles share that beginning.
    Run_Options.ib_ComputeKmatrix = True_Value;
    Write_Input_Echo();
    EXPECT_EQ(Report().find("Control Data"), std::string::npos);
    EXPECT_EQ(Report().find("Ground Slope"), std::string::npos);
    EXPECT_EQ(Report().find("Pile-head Loading"), std::string::npos);
}

}  // namespace
}  // namespace torvi
