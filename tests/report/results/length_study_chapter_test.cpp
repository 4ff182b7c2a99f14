// The head condition that opens the chapter of a length study, for each of
// the five pile-head conditions.
#include "report/results/length_study_chapter.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/registers.hpp"

namespace torvi {
namespace {

// Each test starts with cleared records, SI units and two empty in-memory streams, so the chapter
// text can be read back without a file on disk.
class Length_Study_Chapter : public ::testing::Test {
protected:
    // The unit system is set after the reset so that the reset cannot clear it again. The labels
    // kN, m-kN and m in the expected blocks depend on it.
    void SetUp() override {
        Reset_All_Records();
        Run_Options.IUNITS = Units_SI;
        Set_Unit_Labels(Units_SI);
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Plot).Open_Memory();
    }
    void TearDown() override { Close_Run_Units(); }
};

TEST_F(Length_Study_Chapter, EachConditionShowsItsOwnTwoHeadValues) {
    struct Case {
        int32_t type;
        double load1, load2;
        const char* block;
    };
    // The format of the second value changes with the condition: 50 prints as a moment, 0.001 as
    // 0.00100 and 20000 as 2.0000000E+04. The slope of zero in the last case must still be
    // printed, as 0.00000.
    const Case cases[] = {
        {Head_Shear_Moment, 100.0, 50.0,
         "Boundary Condition Type 1, Shear and Moment\n\n"
         "Shear      =            100. kN\n"
         "Moment     =             50. m-kN\n"},
        {Head_Shear_Slope, 100.0, 0.001,
         "Boundary Condition Type 2, Shear and Slope\n\n"
         "Shear      =            100. kN\n"
         "Slope      =         0.00100\n"},
        {Head_Shear_Rotational_Stiffness, 100.0, 20000.0,
         "Boundary Condition Type 3, Shear and Rotational Restraint\n\n"
         "Shear      =            100. kN\n"
         "Rot. Rest. =   2.0000000E+04 m-kN/Radian\n"},
        {Head_Deflection_Moment, 0.01, 30.0,
         "Boundary Condition Type 4, Deflection and Moment\n\n"
         "Deflection =         0.01000 m\n"
         "Moment     =             30. m-kN\n"},
        {Head_Deflection_Slope, 0.01, 0.0,
         "Boundary Condition Type 5, Deflection and Slope\n\n"
         "Deflection =         0.01000 m\n"
         "Slope      =         0.00000\n"},
    };
    auto& load = Pile_Head_Loading;
    load.NumLoadCases = 5;
    // Each condition sits in the load case that bears its own number, and all five are filled
    // before anything is written. A chapter that took its values from another case would then show
    // a different block.
    for (const Case& c : cases) {
        load.i_LoadType(c.type) = c.type;
        load.PileHeadLoad1(c.type) = c.load1;
        load.PileHeadLoad2(c.type) = c.load2;
        load.AxialLoad(c.type) = 500.0;
    }
    for (const Case& c : cases) {
        // Opening the stream again drops the previous chapter, so its text cannot satisfy the
        // search for this case.
        Unit_Stream(Unit::Report).Open_Memory();
        Write_Length_Study_Chapter(c.type);
        const std::string report = Unit_Stream(Unit::Report).Memory_Text();
        // The axial load is searched as part of the block, so an extra line between the two fails
        // the test.
        EXPECT_NE(report.find(std::string("\n\n") + c.block + "Axial Load =            500. kN\n"), std::string::npos)
            << c.type << "\n"
            << report;
    }
}

// With load type 0 the chapter drops the axial load line together with the condition block.
TEST_F(Length_Study_Chapter, NoConditionShowsNoHeadValues) {
    Pile_Head_Loading.NumLoadCases = 1;
    Pile_Head_Loading.i_LoadType(1) = 0;
    Write_Length_Study_Chapter(1);
    const std::string report = Unit_Stream(Unit::Report).Memory_Text();
    EXPECT_EQ(report.find("Boundary Condition"), std::string::npos) << report;
    EXPECT_EQ(report.find("Axial Load"), std::string::npos) << report;
}

}  // namespace
}  // namespace torvi
