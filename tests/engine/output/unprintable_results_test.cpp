// A number field written as Infinity, NaN or asterisks is found in the line
// that shows it; a run that would otherwise end without an error ends with
// runtime error 65 quoting that line. Fields a caller only tries, to pick
// the form it writes, are no such fields.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/unprintable_results.hpp"
#include "soil/py_common.hpp"

namespace torvi {
namespace {

class Unprintable_Results : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Connect_Output_Units();
        Run_Files.Decimal_Mode = "POINT";
        for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static const Unprintable_Result_Record& Found() { return Unprintable_Result; }
};

TEST_F(Unprintable_Results, EachKindOfFieldIsFoundInTheLineThatShowsIt) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        Unit unit;
        std::function<Out_Line()> line;
        std::string field;
        std::string file;
        int line_number;  // counted from the start of the file
    } cases[] = {
        {"too wide", Unit::Report, [] { return Out_Line().A("Pu = ").F(1.0e20, 12, 3).A(" lb/in"); }, "************",
         "the output report file", 2},
        {"infinite", Unit::Plot, [&] { return Out_Line().ES(1.0, 15, 7).ES(-inf, 15, 7); }, "-Infinity",
         "the plot output file", 2},
        {"not a number", Unit::Messages,
         [] { return Out_Line().A("Es = ").A(Format_Real_Value(std::nan(""), 14, '.')); }, "Not-a-Number",
         "the runtime message file", 2},
        {"an integer too wide", Unit::Report, [] { return Out_Line().I(123456, 5); }, "*****",
         "the output report file", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Record(Unprintable_Result);
        Write_Line(c.unit, "A first line: 1.5, -3, 2.0E+09");
        const Out_Line line = c.line();
        Write_Line(c.unit, line);
        Write_Line(c.unit, "A line after it");
        ASSERT_TRUE(Found().found);
        EXPECT_EQ(Found().file, c.file);
        EXPECT_EQ(Found().line, c.line_number);
        EXPECT_EQ(Found().field, c.field);
        EXPECT_EQ(Found().text, line.Str());
        EXPECT_TRUE(Found().pending_fields.empty());
    }
}

// Format_Real_Value, Fw.d-or-wider and the fields of the p-y headings try
// a form and take another where it fills with asterisks: the trial is no
// field of the file. A field formatted for no line is not found in others.
TEST_F(Unprintable_Results, FieldsOnlyTriedOrNeverWrittenAreNotFound) {
    Write_Real_Value(-999.99999999, 13);  // its first form overflows; the second fits
    Write_Blank_Line();
    Write_Line(Unit::Report, Out_Line().A("Axial load = ").FW(1.0e20, 12, 1));
    Write_Line(Unit::Report, Out_Line().A("K_i = ").A(PY_F_Field(129651033.424, 12, 3)));
    EXPECT_EQ(Report(), "       -1000.\nAxial load = 100000000000000000000.0\nK_i = 129651033.424\n");
    EXPECT_TRUE(Found().pending_fields.empty());
    (void)Format_F(1.0e20, 8, 2);  // formatted, never written
    Write_Line(Unit::Report, "**** Warning ****");
    EXPECT_FALSE(Found().found);
    // A heading value far beyond any soil's keeps its asterisks.
    Write_Line(Unit::Report, Out_Line().A("Pu = ").A(PY_F_Field(1.0e15, 12, 3)));
    EXPECT_TRUE(Found().found);
    EXPECT_EQ(Found().field, "************");
}

TEST_F(Unprintable_Results, RunWithoutErrorEndsWithRuntimeError65QuotingTheLine) {
    Write_Line(Unit::Report, "Title");
    Write_Line(Unit::Report, Out_Line().A("Static pu_s for flat ground").T(56).A("= ").F(1.0e20, 12, 3).A(" lb/in"));
    Raise_Unprintable_Result_Error();
    EXPECT_EQ(Run_Status.i_Error_Code, 265);
    const std::string report = Report();
    EXPECT_NE(report.find("**** Runtime Error No. 65 ****\n\n"
                         "Problem:  A result of this analysis cannot be printed. The value in line 2\n"
                         "          of the output report file is too wide for its field (asterisks):\n"
                         "          Static pu_s for flat ground                            = ************ lb/in\n"),
              std::string::npos)
        << report;
    EXPECT_NE(Unit_Stream(Unit::Messages).Memory_Text().find("Runtime Error No. 65"), std::string::npos);
}

TEST_F(Unprintable_Results, AnErrorOfTheRunOrAReportStartedAfreshLeavesNoError65) {
    Write_Line(Unit::Report, Out_Line().F(std::nan(""), 10, 2));
    ASSERT_TRUE(Found().found);
    // The report is started afresh once the input is read: its lines before are gone.
    Unit_Stream(Unit::Report).Rewind();
    Raise_Unprintable_Result_Error();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    Write_Line(Unit::Plot, Out_Line().F(std::nan(""), 10, 2));
    ASSERT_TRUE(Found().found);
    Raise_Runtime_Error(28, {"Problem:  A deflection is not a number."});
    Raise_Unprintable_Result_Error();
    EXPECT_EQ(Run_Status.i_Error_Code, 228);
    EXPECT_EQ(Report().find("Runtime Error No. 65"), std::string::npos);
}

}  // namespace
}  // namespace torvi
