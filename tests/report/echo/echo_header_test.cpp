// The opening of the report: banner, the files of the run, the date.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"
#include "report/echo/echo_header.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// A chapter title as the report writes it, the blanks before it counted by hand.
std::string Title(std::size_t blanks, const std::string& text) {
    const std::string dashes(80, '-');
    return "\n" + dashes + "\n" + Blanks(blanks) + text + "\n" + dashes + "\n\n";
}

class Echo_Header : public test::Work_Folder_Test {
protected:
    void SetUp() override {
        Work_Folder_Test::SetUp();
        Run_Files.Decimal_Mode = "POINT";
        Run_Files.Version_Tag = "2015-08.008";
        Names("in.txt", "out.txt", "plot.txt", "msg.txt");
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
    }
    static void Names(const std::string& in, const std::string& out, const std::string& plot, const std::string& msg) {
        Run_Files.Input_Data_File_Name = Fit_Text(in, 256);
        Run_Files.Output_Report_File_Name = Fit_Text(out, 256);
        Run_Files.Plot_Output_File_Name = Fit_Text(plot, 256);
        Run_Files.Runtime_Message_File_Name = Fit_Text(msg, 256);
    }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }
    // The working folder as a full path ends in its separator.
    static std::string Folder() { return std::filesystem::current_path().string() + "/"; }
};

const std::string Rule = std::string(80, '=');

TEST_F(Echo_Header, WideFormListsTheFilesOnReportAndMessageFile) {
    // The input lies below the working folder, the plot file elsewhere; the
    // message file's extension is longer than its five-character field. The
    // outputs are not in the input's folder, which the path line names: each
    // is named with its own.
    Names("data/pile.txt", "out.report.txt", "/elsewhere/deep/p.plot", "m.messages");
    Write_Report_Header();
    const std::string banner =
        Rule + "\n\n" + Blanks(14) + "Torvi for Lateral Pile Analysis, Version 2015-08.008\n\n" + Blanks(17) +
        "Analysis of Individual Piles and Drilled Shafts\n" + Blanks(16) +
        "Subjected to Lateral Loading Using the p-y Method\n" + Blanks(13) +
        "Finite-Difference Solution of the Beam-Column Equation\n" + Blanks(27) + "with Nonlinear Soil Springs\n\n" +
        Rule + "\n\n";
    EXPECT_EQ(Report(), banner + Title(29, "Files Used for Analysis") + "Path to file locations:\n" + Folder() +
                            "data/\n"
                            "\nName of input data file:\npile.txt\n"
                            "\nName of output report file:\n" +
                            Folder() + "out.report.txt\n"
                                       "\nName of plot output file:\n/elsewhere/deep/p.plot\n"
                                       "\nName of runtime message file:\n" +
                            Folder() + "m.mess\n\n\n");
    // The path and first name are the input file's, though the plot file
    // was split after it.
    EXPECT_EQ(Messages(), "File Path and Names Used for Analysis:\n\nPath to file locations:\n" + Folder() +
                              "data/\n"
                              "\nName of input data file:      pile.txt\n"
                              "\nName of output report file:  " +
                              Folder() + "out.report.txt\n"
                                         "\nName of plot output file:     /elsewhere/deep/p.plot\n"
                                         "\nName of runtime message file: " +
                              Folder() + "m.mess\n\n\n");
}

TEST_F(Echo_Header, WideFormWritesALongFolderWholeAndBlankNamesAsEmptyLines) {
    const std::string deep(120, 'd');
    Names(deep + "/in.txt", "", "plot.txt", "msg.txt");
    Write_Report_Header();
    const std::string r = Report();
    EXPECT_NE(r.find("Path to file locations:\n" + Folder() + deep + "/\n\nName of input data file:\nin.txt\n"),
              std::string::npos);
    // A name that cannot be resolved prints as an empty line.
    EXPECT_NE(r.find("\nName of output report file:\n\n\nName of plot output file:\n" + Folder() + "plot.txt\n"),
              std::string::npos);
}

TEST_F(Echo_Header, WrappedPathIsCutAtFixedColumns) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string a80(80, 'a'), b80(80, 'b'), c80(80, 'c');
    const Case cases[] = {
        {a80 + "bbbbb", {a80, "bbbbb"}},                                  // 85 characters: two lines
        {a80, {a80}},                                                     // exactly 80: one line
        {a80 + b80 + c80 + "dddddddddd", {a80, b80, c80, "dddddddddd"}},  // 250: four lines
        {"", {""}},                                                       // the first line is always written
        {a80 + Blanks(80) + "x   ", {a80, "x"}},  // a blank middle piece is left out
        {"short   ", {"short"}},
    };
    for (const auto& c : cases) {
        Unit_Stream(Unit::Report).Open_Memory();
        Write_Wrapped_Path(c.text);
        std::string expected;
        for (const auto& l : c.lines) expected += l + "\n";
        EXPECT_EQ(Report(), expected) << c.text.size();
    }
}

TEST_F(Echo_Header, NarrowFormNamesTheFolderOfAnOutputOutsideTheInputsFolder) {
    Run_Options.ib_PrintNarrowReport = True_Value;
    Names("in.txt", "out.txt", "/elsewhere/p.plot", "msg.txt");
    Write_Report_Header();
    EXPECT_NE(Report().find("Name of the output report file:\nout.txt\n\n"
                            "Name of the plot output file:\n/elsewhere/\np.plot\n\n"
                            "Name of the runtime message file:\n"),
              std::string::npos)
        << Report();
    EXPECT_NE(Messages().find("\nName of the plot output file:     /elsewhere/p.plot\n"), std::string::npos);
}

TEST_F(Echo_Header, NarrowFormWrapsFolderAndNames) {
    Run_Options.ib_PrintNarrowReport = True_Value;
    // A folder long enough to take two report lines.
    const std::string sub(100, 's');
    // Beside the input, so named alone: wrapped on two lines.
    const std::string long_name(150, 'n');
    Names(sub + "/in.txt", sub + "/" + long_name, sub + "/plot.txt", sub + "/msg.txt");
    Write_Report_Header();
    const std::string folder = Folder() + sub + "/";
    ASSERT_GT(folder.size(), 80u);
    ASSERT_LE(folder.size(), 160u);
    const std::string r = Report();
    const std::size_t files = r.find(Title(29, "Files Used for Analysis"));
    ASSERT_NE(files, std::string::npos);
    EXPECT_EQ(r.substr(files + Title(29, "Files Used for Analysis").size()),
              "Path to file locations on this computer:\n" + folder.substr(0, 80) + "\n" +
                  folder.substr(80) + "\n\nName of the input data file:\nin.txt\n\nName of the output report file:\n" +
                  long_name.substr(0, 80) + "\n" + long_name.substr(80) +
                  "\n\nName of the plot output file:\nplot.txt\n\nName of the runtime message file:\nmsg.txt\n");
    EXPECT_EQ(Messages(), "File Path and Names Used for Analysis:\n\nPath to file locations on this computer:\n" +
                              folder +
                              "\n\nName of the input data file:      in.txt\n"
                              "\nName of the output report file:  " +
                              long_name +
                              "\n"
                              "\nName of the plot output file:     plot.txt\n"
                              "\nName of the runtime message file: msg.txt\n\n\n");
}

TEST_F(Echo_Header, DateAndTimeOfAnalysis) {
    Set_Clock_For_Tests(nullptr, [] { return Local_Date_Time{2016, 3, 3, 9, 5, 7}; });
    Write_Date_Time();
    // "Time:" starts at column 51; the hour is blank padded, minute and second zero padded.
    const std::string date = Blanks(15) + "Date:  March 3, 2016";
    EXPECT_EQ(Report(), Title(28, "Date and Time of Analysis") + date + Blanks(50 - date.size()) +
                            "Time:   9:05:07\n\n\n");

    Unit_Stream(Unit::Report).Open_Memory();
    Set_Clock_For_Tests(nullptr, [] { return Local_Date_Time{1999, 12, 31, 23, 59, 58}; });
    Write_Date_Time();
    EXPECT_EQ(Report(), Title(28, "Date and Time of Analysis") + Blanks(15) + "Date:  December 31, 1999" +
                            Blanks(11) + "Time:  23:59:58\n\n\n");

    // A month outside 1 to 12 leaves the title alone.
    for (const int month : {0, 13}) {
        Unit_Stream(Unit::Report).Open_Memory();
        Set_Clock_For_Tests(nullptr, [month] { return Local_Date_Time{2016, month, 3, 9, 5, 7}; });
        Write_Date_Time();
        EXPECT_EQ(Report(), Title(28, "Date and Time of Analysis")) << month;
    }
}

}  // namespace
}  // namespace torvi
