/*
 * Writes the opening of the report: the banner, the list of the run's files and the chapter with
 * the date. Write_Report_Header writes the banner, then picks the wide or the narrow file list,
 * and either one ends by handing its four entries to Write_Message_File_List for the runtime
 * message file. The names are read from the global Run_Files, which has to be filled before the
 * call. Split takes each name apart, and the drive and folder are compared with those of the input
 * file to decide whether a folder must be shown with the name.
 */
#include "report/echo/echo_header.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/model/records.hpp"
#include "engine/output/platform.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {

namespace {

// Used both as the length of the banner's rules and as the width at which Write_Wrapped_Path cuts.
constexpr int Report_Width = 80;
constexpr std::size_t Extension_Length = 5;  // with the dot
constexpr std::size_t Wrapped_Field_Length = 256;

const std::string Banner_Text = "Torvi for Lateral Pile Analysis, Version ";

// Starts the text at column 41 - n/2, as chapter titles are placed.
std::string Centred(const std::string& text) {
    // The half is rounded down: 27 characters start at 41 - 13 = 28 and end in column 54, 54
    // characters start at 41 - 27 = 14 and end in column 67. size() counts bytes, so a character
    // stored in several bytes would move the start to the left.
    const int n = static_cast<int>(text.size());
    return Out_Line().T(Report_Width / 2 + 1 - n / 2).A(text).Str();
}

Path_Parts Split(const std::string& file_name) {
    Path_Parts p = Split_Full_Path(file_name);
    // An extension of .report becomes .repo. Both file lists split their names here, so the report
    // and the message file show the same cut name.
    if (p.ext.size() > Extension_Length) p.ext.resize(Extension_Length);
    return p;
}

// Both parts are trimmed, so that blanks after the name do not end up in front of the extension.
std::string Name_With_Extension(const Path_Parts& p) { return Trim_Right(p.name) + Trim_Right(p.ext); }

// The name of a file, with its folder in front when that is not the input's
// folder, which the path line names: outputs written elsewhere are found.
std::string Name_In_Its_Folder(const Path_Parts& p, const Path_Parts& input, bool with_drive) {
    // Drive and folder are compared as stored, character by character; a difference in upper and
    // lower case alone counts as another folder.
    if (p.drive == input.drive && p.dir == input.dir) return Name_With_Extension(p);
    // The parts are joined with nothing between them, so this relies on dir ending in its own
    // separator.
    return (with_drive ? Trim_Right(p.drive) : std::string()) + Trim_Right(p.dir) + Name_With_Extension(p);
}

// One file of the list. The name is a pointer to the string in Run_Files, not a copy. The report
// label stands on a line above the name, the message label directly in front of it, so the blanks
// that end the message label are the gap before the name.
struct File_Entry {
    const std::string* name;
    const char* report_label;
    const char* message_label;
};

void Write_Banner() {
    const std::string rule(Report_Width, '=');
    Write_Line(Unit::Report, rule);
    Write_Line(Unit::Report, "");
    Write_Line(Unit::Report, Centred(Banner_Text + Trim_Right(Run_Files.Version_Tag)));
    Write_Line(Unit::Report, "");
    // Columns 18 and 17 are what Centred would give for these texts of 47 and 49 characters. They
    // are fixed numbers, so a changed text needs a new column.
    Write_Line(Unit::Report, Out_Line().T(18).A("Analysis of Individual Piles and Drilled Shafts").Str());
    Write_Line(Unit::Report, Out_Line().T(17).A("Subjected to Lateral Loading Using the p-y Method").Str());
    Write_Line(Unit::Report, Centred("Finite-Difference Solution of the Beam-Column Equation"));
    Write_Line(Unit::Report, Centred("with Nonlinear Soil Springs"));
    Write_Line(Unit::Report, "");
    Write_Line(Unit::Report, rule);
    Write_Line(Unit::Report, "");
}

// The runtime message file's list: the input file's folder with its drive,
// then every name on the line of its label.
void Write_Message_File_List(const std::string& path_label, const std::array<File_Entry, 4>& files) {
    const Path_Parts input = Split(Run_Files.Input_Data_File_Name);
    Write_Line(Unit::Messages, "");
    Write_Line(Unit::Messages, path_label);
    Write_Line(Unit::Messages, Trim_Right(input.drive) + Trim_Right(input.dir));
    Write_Line(Unit::Messages, "");
    // The first entry must be the input file: its name is taken from the split input path and not
    // from the entry, and the loop starts at the second entry.
    Write_Line(Unit::Messages, files[0].message_label + Name_With_Extension(input));
    for (std::size_t k = 1; k < files.size(); ++k) {
        Write_Line(Unit::Messages, "");
        Write_Line(Unit::Messages, files[k].message_label + Name_In_Its_Folder(Split(*files[k].name), input, true));
    }
    Write_Empty_Lines(Unit::Messages, 2);
}

void Write_Wide_File_List() {
    const std::array<File_Entry, 4> files{{
        {&Run_Files.Input_Data_File_Name, "Name of input data file:      ", "Name of input data file:      "},
        {&Run_Files.Output_Report_File_Name, "Name of output report file:   ", "Name of output report file:  "},
        {&Run_Files.Plot_Output_File_Name, "Name of plot output file:     ", "Name of plot output file:     "},
        {&Run_Files.Runtime_Message_File_Name, "Name of runtime message file: ", "Name of runtime message file: "},
    }};
    // The folder line below leaves out the drive, which only the message file shows.
    const Path_Parts input = Split(Run_Files.Input_Data_File_Name);
    Write_Line(Unit::Report, "Path to file locations:");
    Write_Line(Unit::Report, Trim_Right(input.dir));
    for (const auto& f : files) {
        Write_Line(Unit::Report, "");
        Write_Line(Unit::Report, f.report_label);
        // The input file passes through here too; it matches its own folder and so appears by its
        // name alone.
        Write_Line(Unit::Report, Name_In_Its_Folder(Split(*f.name), input, false));
    }
    Write_Empty_Lines(Unit::Report, 2);
    Write_Line(Unit::Messages, "File Path and Names Used for Analysis:");
    Write_Message_File_List("Path to file locations:       ", files);
}

void Write_Narrow_File_List() {
    const std::array<File_Entry, 4> files{{
        {&Run_Files.Input_Data_File_Name, "Name of the input data file:      ", "Name of the input data file:      "},
        {&Run_Files.Output_Report_File_Name, "Name of the output report file:   ",
         "Name of the output report file:  "},
        {&Run_Files.Plot_Output_File_Name, "Name of the plot output file:     ", "Name of the plot output file:     "},
        {&Run_Files.Runtime_Message_File_Name, "Name of the runtime message file: ",
         "Name of the runtime message file: "},
    }};
    Write_Line(Unit::Messages, "File Path and Names Used for Analysis:");
    const Path_Parts input = Split(Run_Files.Input_Data_File_Name);
    Write_Line(Unit::Report, "Path to file locations on this computer:");
    Write_Wrapped_Path(input.dir);
    Write_Line(Unit::Report, "");
    for (std::size_t k = 0; k < files.size(); ++k) {
        const Path_Parts p = Split(*files[k].name);
        Write_Line(Unit::Report, files[k].report_label);
        // A file outside the input's folder: its own folder on the lines before its name.
        if (p.drive != input.drive || p.dir != input.dir) Write_Wrapped_Path(p.dir);
        // The extension need not be trimmed here, because Write_Wrapped_Path trims the end of its
        // text.
        Write_Wrapped_Path(Trim_Right(p.name) + p.ext);
        // The blank line separates entries, so none follows the last one.
        if (k + 1 < files.size()) Write_Line(Unit::Report, "");
    }
    Write_Message_File_List("Path to file locations on this computer:       ", files);
}

}  // namespace

void Write_Report_Header() {
    Write_Banner();
    Write_Title("Files Used for Analysis");
    if (Is_True(Run_Options.ib_PrintNarrowReport))
        Write_Narrow_File_List();
    else
        Write_Wide_File_List();
}

void Write_Wrapped_Path(const std::string& text) {
    // 256 characters are three full lines of 80 and a rest of 16: a path of 250 characters comes
    // out as lines of 80, 80, 80 and 10.
    const std::string field = Fit_Text(Trim_Right(text), Wrapped_Field_Length);
    const std::size_t w = Report_Width;
    // substr throws when its start lies past the end of the string; the minimum holds the start at
    // the end, which gives a blank piece instead.
    auto piece = [&](std::size_t k) { return Fit_Text(field.substr(std::min(k * w, field.size())), w); };
    // The first line is written even for an empty text, so a label above it is still followed by a
    // line.
    Write_Line(Unit::Report, piece(0));
    for (std::size_t k = 1; k <= 2; ++k)
        if (!Trim_Right(piece(k)).empty()) Write_Line(Unit::Report, piece(k));
    const std::string last = Trim_Right(piece(3));
    if (!last.empty()) Write_Line(Unit::Report, last);
}

void Write_Date_Time() {
    static const std::array<const char*, 12> month_names = {"January", "February", "March",     "April",
                                                            "May",     "June",     "July",      "August",
                                                            "September", "October", "November", "December"};
    const Local_Date_Time now = Local_Time_Now();
    Write_Title("Date and Time of Analysis");
    // The month is used as an index into twelve names, so a value outside 1 to 12 stops here,
    // after the title has been written.
    if (now.month < 1 || now.month > 12) return;
    Write_Line(Unit::Report, Out_Line()
                                 .X(15)
                                 .A("Date:  ")
                                 .A(month_names[static_cast<std::size_t>(now.month - 1)])
                                 .A(" ")
                                 .I(now.day, 0)
                                 .A(", ")
                                 .I(now.year, 4)
                                 .T(51)
                                 .A("Time:  ")
                                 .I(now.hour, 2)
                                 .A(":")
                                 .I(now.minute, 2, 2)
                                 .A(":")
                                 .I(now.second, 2, 2));
    Write_Empty_Lines(Unit::Report, 2);
}

}  // namespace torvi
