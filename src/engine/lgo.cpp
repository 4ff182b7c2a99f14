#include "engine/lgo.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/axial_load_check.hpp"
#include "engine/buckling.hpp"
#include "engine/load_case_loop.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/node_grid.hpp"
#include "engine/output/platform.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_sentences.hpp"
#include "engine/output/unprintable_results.hpp"
#include "engine/pushover.hpp"
#include "engine/stiffness_matrix.hpp"
#include "input/check_input_data.hpp"
#include "input/input_reader.hpp"
#include "input/read_input_data.hpp"
#include "input/read_sections.hpp"
#include "input/unit_conversion.hpp"
#include "report/echo/input_echo.hpp"
#include "report/results/results_report.hpp"
#include "section/section_analysis.hpp"

namespace torvi {

namespace {

// What the run is doing, for the message of a run that runs out of memory.
// It is kept in a buffer of its own: when memory has run out, none may be
// left to build the words from.
char Run_Work[80] = "starting the run";
void Doing(const char* what, int n = 0) {
    if (n > 0)
        std::snprintf(Run_Work, sizeof Run_Work, "%s %d", what, n);
    else
        std::snprintf(Run_Work, sizeof Run_Work, "%s", what);
}

struct Run_Clock_Marks {
    double Run_Start_Time = 0.0;
    double MC_End_Time = 0.0;
};

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool Is_Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Runtime errors of the control file beyond the corrupted records.
constexpr int Runtime_Error_Unusable_Name = 18;      // a name the record cannot carry as it is
constexpr int Runtime_Error_Input_Overwritten = 19;  // the input data file named as an output file

constexpr const char* Internal_Error_Heading = "**** Internal error: the analysis was stopped. ****";

// No file of the run is open yet: the block goes to the default message file.
void Raise_Control_File_Error(int n, const std::vector<std::string>& details) {
    Raise_Error({.kind = Error_Kind::Runtime, .n = n, .details = details, .units = Error_Units::Messages});
}

const char* const Record_Names[4] = {"the input data file", "the output report file", "the plot output file",
                                     "the runtime message file"};

void Raise_Unusable_Name(int k, const std::string& problem, const std::string& solution) {
    Raise_Control_File_Error(Runtime_Error_Unusable_Name,
                             {"Problem:  Record " + std::to_string(k + 1) + " of NAMES.DAT (the name of " +
                                  Record_Names[k] + ") " + problem,
                              "Solution: " + solution});
}

// Reads the four names of NAMES.DAT. A record the file does not have counts
// as blank, so a short file never reuses the names of an earlier run. A name
// is taken only as it is written: one that the blank-padded record would
// change (cut, trimmed or split over two records) would name another file.
bool Read_Control_File() {
    std::vector<std::string> lines;
    if (!Read_Text_Lines(Control_File_Name, lines)) {
        Raise_Control_File_Error(2, {"Contents of file NAMES.DAT is corrupted."});
        return false;
    }
    static const char* const corrupted[4] = {
        "The name of the input data file is corrupted.", "The name of the output report file is corrupted.",
        "The name of the plot output file is corrupted.", "Name of runtime message file is corrupted"};
    std::string* fields[4] = {&Run_Files.Input_Data_File_Name, &Run_Files.Output_Report_File_Name,
                              &Run_Files.Plot_Output_File_Name, &Run_Files.Runtime_Message_File_Name};
    for (int k = 0; k < 4; ++k) {
        const std::string line = k < static_cast<int>(lines.size()) ? lines[k] : std::string();
        // A NUL or other control character cannot be part of a file name.
        for (char c : line)
            if (static_cast<unsigned char>(c) < 32 && c != '\t') {
                Raise_Control_File_Error(k + 3, {corrupted[k]});
                return false;
            }
        if (!Is_Blank(line) && (line[0] == ' ' || line[0] == '\t')) {
            Raise_Unusable_Name(k, "begins with a blank.", "Remove the leading blanks or rename the file.");
            return false;
        }
        if (Trim_Right(line).size() > static_cast<std::size_t>(File_Name_Length)) {
            Raise_Unusable_Name(k,
                                "is longer than the " + std::to_string(File_Name_Length) +
                                    " characters of its record.",
                                "Use a shorter name or path for the file.");
            return false;
        }
        *fields[k] = Fit_Text(line, File_Name_Length);
    }
    for (std::size_t k = 4; k < lines.size(); ++k) {
        if (Is_Blank(lines[k])) continue;
        Raise_Control_File_Error(Runtime_Error_Unusable_Name,
                                 {"Problem:  NAMES.DAT holds more than four records: a file name holds a line break,",
                                  "          so the names after it are not the files they name.",
                                  "Solution: Rename the file without the line break."});
        return false;
    }
    return true;
}

// The same file by two names counts too; a file that does not exist yet
// cannot be the same as one that does.
bool Same_File(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    const bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

// Opening the outputs truncates them, so an input data file named as one of
// them would be emptied before it is read.
bool Check_Input_Is_No_Output() {
    const std::string input = Trim(Run_Files.Input_Data_File_Name);
    const std::string outputs[3] = {Trim(Run_Files.Output_Report_File_Name), Trim(Run_Files.Plot_Output_File_Name),
                                    Trim(Run_Files.Runtime_Message_File_Name)};
    for (int k = 0; k < 3; ++k) {
        if (!Same_File(input, outputs[k])) continue;
        Raise_Control_File_Error(Runtime_Error_Input_Overwritten,
                                 {"Problem:  NAMES.DAT names the input data file " + input + " also as " +
                                      Record_Names[k + 1] + " " + outputs[k] + ".",
                                  "          Writing that file would destroy the input before it is read.",
                                  "Solution: Give the report, plot and message files names of their own."});
        return false;
    }
    return true;
}

bool Check_Blank_Names() {
    const std::string* names[4] = {&Run_Files.Input_Data_File_Name, &Run_Files.Output_Report_File_Name,
                                   &Run_Files.Plot_Output_File_Name, &Run_Files.Runtime_Message_File_Name};
    static const char* const texts[4] = {
        "Input data filename information corrupted. No analysis was performed.",
        "Output filename information is corrupted. No analysis was performed.",
        "Plot output filename information is corrupted. No analysis was performed.",
        "Run message filename information is corrupted. No analysis performed."};
    for (int k = 0; k < 4; ++k) {
        if (!Is_Blank(*names[k])) continue;
        Write_Block(Unit::Stderr, {"**** Runtime Error No. 17 ****", "", texts[k]});
        Record_Runtime_Error(17);
        return false;
    }
    return true;
}

// Opens the report, plot and message files, then the input data file, so that
// a missing input file is reported in the run's own message file and report.
// The input is not read yet: its size is checked first.
bool Open_Run_Files() {
    const std::string outputs[3] = {Trim(Run_Files.Output_Report_File_Name), Trim(Run_Files.Plot_Output_File_Name),
                                    Trim(Run_Files.Runtime_Message_File_Name)};
    const Unit units[3] = {Unit::Report, Unit::Plot, Unit::Messages};
    for (int k = 0; k < 3; ++k) {
        if (Unit_Stream(units[k]).Open(outputs[k])) continue;
        const std::string& problem = Unit_Stream(units[k]).Open_Problem();
        Raise_Error({.kind = Error_Kind::Runtime,
                     .n = 8,
                     .details = problem.empty()
                                    ? std::vector<std::string>{"Problem:  The output file " + outputs[k] +
                                                                   " cannot be created.",
                                                               "Solution: Check the file name in NAMES.DAT and that "
                                                               "its folder can be written."}
                                    : Output_Name_Refused(outputs[k], problem),
                     .units = Error_Units::Messages});
        return false;
    }
    const std::string input = Trim(Run_Files.Input_Data_File_Name);
    if (!Input_Data_Unit().Open_Unread(input)) {
        Raise_Runtime_Error(7, {"Problem:  The input data file " + input + " cannot be opened.",
                                "Solution: Check the file name in NAMES.DAT and that the file exists."});
        return false;
    }
    return true;
}

// At most MaxMvsEIFileNames names are kept; further lines are not needed.
bool Read_MC_File_List() {
    auto& list = M_vs_EI_Report_List;
    list.Num_M_vs_EI_Report_Names = 0;
    std::vector<std::string> lines;
    if (!Read_Text_Lines(MC_List_File_Name, lines, MaxMvsEIFileNames)) {
        Raise_Runtime_Error(12, {std::string("Problem:  The list file ") + MC_List_File_Name + " cannot be opened.",
                                 "Solution: Write the list of moment-curvature file names into the working folder."});
        return false;
    }
    // Each name is kept as read, cut to the record's length, without the
    // blanks that would fill it (every use trims them): a hundred names
    // filled to 256 characters made 25 kB of memory resident.
    for (std::string& line : lines) {
        if (line.size() > static_cast<std::size_t>(File_Name_Length)) line.resize(File_Name_Length);
        list.Num_M_vs_EI_Report_Names += 1;
        list.M_vs_EI_Report_Names(list.Num_M_vs_EI_Report_Names) = std::move(line);
    }
    return true;
}

// A line end of a carriage return alone is not one to the reader: the whole
// file would be one line.
bool Check_Line_Ends(std::size_t from) {
    const std::size_t i = Input_Data_Unit().lines.Find_Lone_Carriage_Return(from);
    if (i != SIZE_MAX) {
        Raise_Input_Error(Input_Error_Line_Ends,
                          {"Problem:  Line " + std::to_string(i + 1) +
                               " of the input data file holds a carriage return that ends no line:",
                           "          the file has line ends of a carriage return alone, which this",
                           "          program does not read as line ends.",
                           "Solution: Save the input data file with line ends of a line feed (or carriage",
                           "          return and line feed)."});
        return false;
    }
    return true;
}

// The first list-directed item of the input data file, into TAG (empty when
// the file ends before one). The file is read line by line up to the line
// that holds it, so a file that is not an input data file is not read
// whole; reading goes on with the line after it. A byte-order mark before
// the tag is the editor's, not the file's. False when a line read has a
// carriage return alone (its error raised).
bool Read_File_Tag(std::string& tag) {
    static constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";
    auto& in = Input_Data_Unit();
    tag.clear();
    while (in.Read_Line()) {
        const std::size_t i = in.lines.size() - 1;
        if (i == 0 && in.lines[0].starts_with(Byte_Order_Mark)) in.lines.Drop_Line_Start(Byte_Order_Mark.size());
        if (!Check_Line_Ends(i)) return false;
        in.next_line = i + 1;
        const std::string_view line = in.lines[i];
        const std::size_t p = line.find_first_not_of(" \t");
        if (p == std::string_view::npos) continue;
        std::string_view item;
        if (line[p] == '\'' || line[p] == '"') {
            const char q = line[p];
            const std::size_t e = line.find(q, p + 1);
            item = line.substr(p + 1, e == std::string_view::npos ? std::string_view::npos : e - p - 1);
        } else {
            const std::size_t e = line.find_first_of(" \t,/", p);
            item = line.substr(p, e == std::string_view::npos ? std::string_view::npos : e - p);
        }
        tag = Fit_Text(std::string(item), 7);
        return true;
    }
    return true;
}

static_assert(Max_Input_Bytes < (1LL << 32), "the lines of the input are indexed by 32-bit offsets");

void Raise_Input_Too_Large(long long size) {
    Raise_Input_Error(Input_Error_Too_Large,
                      {"Problem:  The input data file is " + std::to_string(size) +
                           " bytes long, more than the largest input",
                       "          data file that this program reads, " + std::to_string(Max_Input_Bytes) +
                           " bytes (" + std::to_string(Max_Input_Bytes >> 20) + " MiB).",
                       "Solution: Check that NAMES.DAT names the input data file, and remove from the file",
                       "          what does not belong to it."});
}

void Make_Layers_Contiguous() {
    auto& soil = Soil_Layer_Data;
    const int n = soil.i_Number_of_Layers;
    for (int k = 1; k <= n && k + 1 <= LayerSlots; ++k) soil.XLayerTop(k + 1) = soil.XLayerBottom(k);
    soil.XLayerTop(1) = Pile_Property_Table.XGroundSurface;
}

void Write_Line_1() {
    Write_Plot_Record(Out_Line()
                          .I(Run_Options.i_Analysis_Type, 5)
                          .I(Run_Options.IUNITS, 5)
                          .I(Is_True(Run_Options.ib_ComputeKmatrix) ? 1 : 0, 5),
                      "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
}

void Write_Line_2() {
    Write_Plot_Record(Out_Line().I(Pile_Section_Map.i_Number_of_Sections, 5), "Line 2 : Total number of sections");
}

void Write_Section_Analysis_Heading() {
    Write_Title("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    if (Run_Options.ib_ComputeInteraction != 0)
        Write_Text_Line("Axial thrust force values were determined from input values");
    else if (Is_True(Run_Options.ib_UseLRFD))
        Write_Text_Line("Axial thrust force values were determined from LRFD load combinations");
    else
        Write_Text_Line("Axial thrust force values were determined from pile-head loading conditions");
    Write_Blank_Line();
    Write_Text_Line(Out_Line().A("Number of Pile Sections Analyzed = ").I(Pile_Section_Map.i_Number_of_Sections, 0).Str());
    Write_Blank_Line();
}

void Write_Section_Heading(int s) {
    Write_Text_Line(Out_Line().A("Pile Section No. ").I(s, 0).A(":").Str());
    Write_Text_Line("-------------------");
}

void Run_EI_Only(Run_Clock_Marks& clock) {
    Write_Line_2();
    for (int s = 1; s <= Pile_Section_Map.i_Number_of_Sections; ++s) {
        Run_Status.i_Current_Section = s;
        Write_Line(Unit::Messages, Out_Line().A("Start computing nonlinear bending stiffness of EI only section ").I(s, 0));
        if (s == 1) Write_Section_Analysis_Heading();
        Write_Section_Heading(s);
        Doing("analysing pile section", s);
        Analyze_Pile_Section();
        if (Error_Raised()) return;
        Write_Line(Unit::Messages,
                   Out_Line().A("Completed computing nonlinear bending stiffness of EI only section ").I(s, 0));
        Write_Line(Unit::Messages, "");
    }
    clock.MC_End_Time = Wall_Clock_Seconds();
}

void Run_Special_Analyses() {
    if (Is_True(Run_Options.ib_ComputeKmatrix)) {
        Keep_Loads_Of_Load_Case_1();
        Write_Line(Unit::Messages, "Computing pile-head stiffness matrix components.");
        Write_Line(Unit::Messages, "");
        Doing("computing the pile-head stiffness matrix");
        Compute_Pile_Head_Stiffness();
    }
    // An analysis does not start once an earlier one has ended the run: its
    // progress line would name it as the one that failed.
    if (Is_True(Run_Options.ib_ComputePushover)) {
        Doing("computing the pushover analysis");
        if (!Error_Raised()) Compute_Pushover();
    } else {
        Write_Plot_Record(Out_Line().I(0, 5).I(0, 5).I(0, 5), "Line 16: Number pushover steps computed, pushover BC type");
    }
    if (Is_True(Run_Options.ib_ComputePileBuckling)) {
        Doing("computing the buckling analysis");
        if (!Error_Raised()) Compute_Pile_Buckling();
    } else {
        Write_Plot_Record(Out_Line().I(0, 5).ES(0.0, 15, 7).ES(0.0, 15, 7),
                          "Line 18: Number of buckling points computed, Vtop, Mtop");
    }
}

void Run_Pile_Analysis(Run_Clock_Marks& clock) {
    Make_Layers_Contiguous();
    Write_Line_2();
    if (Run_Options.i_Analysis_Type < Analysis_Nonlinear_EI) Set_Linear_Stiffness_Of_User_Curve_Sections();
    Doing("building the node grid");
    Build_Node_Grid();
    if (Error_Raised()) return;
    Warn_Of_Sections_Without_Nodes();
    // A thrust that a section cannot carry ends the run before anything is
    // computed, whether or not the sections are analysed.
    if (!Check_Axial_Loads_Within_Capacities()) return;
    if (Run_Options.i_Analysis_Type == Run_Options.i_Analysis_Pile_Nonlinear_EI) {
        Assign_Nodes_To_Sections(Pile_Node_Data.NumNodes);
        if (Pile_Section_Map.i_Number_of_Sections >= 1) {
            Write_Section_Analysis_Heading();
            for (int s = 1; s <= Pile_Section_Map.i_Number_of_Sections; ++s) {
                Run_Status.i_Current_Section = s;
                Write_Section_Heading(s);
                Write_Line(Unit::Messages, Out_Line().A("Starting computation of nonlinear bending stiffness for section ").I(s, 0));
                Write_Line(Unit::Messages, "");
                Doing("analysing pile section", s);
                Analyze_Pile_Section();
                if (Error_Raised()) return;
                Write_Line(Unit::Messages, Out_Line().A("Completed computation of nonlinear bending stiffness for section ").I(s, 0));
                Write_Line(Unit::Messages, "");
            }
        }
        clock.MC_End_Time = Wall_Clock_Seconds();
    }
    Doing("solving the load cases");
    Run_Load_Case_Loop();
    if (Error_Raised()) return;
    Run_Special_Analyses();
}

// Reads, echoes and converts the input; false when an error ended the run.
bool Read_And_Prepare_Input() {
    Doing("reading the input data file");
    auto& in = Input_Data_Unit();
    const long long size = in.Size();
    if (size < 1) {
        Raise_Error({.kind = Error_Kind::Input,
                     .n = 25,
                     .details = {"Size of the input data file is 0 bytes. No analysis could be performed.", ""},
                     .units = Error_Units::Messages});
        return false;
    }
    if (size > Max_Input_Bytes) {
        Raise_Input_Too_Large(size);
        return false;
    }
    // Without the tag the file is not ours to read: running on records it
    // never filled would end as a success with nothing analysed.
    std::string tag;
    if (!Read_File_Tag(tag)) return false;
    if (tag != "TORVIP8") {
        const std::string found = Trim_Right(tag);
        Raise_Input_Error(Input_Error_Missing_Tag,
                          {"Problem:  The file tag TORVIP8 is missing from the start of the input data file;",
                           found.empty() ? std::string("          the file holds no item at all.")
                                         : "          its first item is \"" + Shown_Input_Text(found) + "\".",
                           "Solution: Make TORVIP8 the first line of the input data file."});
        return false;
    }
    // A file that grew past the limit since it was opened is refused too.
    const std::size_t read_before = in.lines.size();
    if (!in.Read_Rest(static_cast<std::size_t>(Max_Input_Bytes))) {
        Raise_Input_Too_Large(std::max(size, static_cast<long long>(in.lines.Bytes())));
        return false;
    }
    if (!Check_Line_Ends(read_before)) return false;
    Read_Input_Data();
    if (Error_Raised()) return false;
    Write_Line(Unit::Messages, "Reading of input data completed");
    Doing("checking the input data");
    if (!Check_Input_Data()) return false;
    const int32_t units = Run_Options.IUNITS;
    if (units == Run_Options.i_Units_USCS) Run_Status.ib_Units_Converted = False_Value;
    if (units == Run_Options.i_Units_SI) Run_Status.ib_Units_Converted = True_Value;
    Set_Unit_Labels(units);
    Unit_Stream(Unit::Report).Rewind();
    Write_Line_1();
    Make_Layers_Contiguous();
    Doing("writing the echo of the input data");
    Write_Input_Echo();
    if (Error_Raised()) return false;
    Doing("converting the input data to internal units");
    if (units == Run_Options.i_Units_USCS)
        Convert_Input_Units_USCS();
    else
        Convert_Input_Units_SI();
    return !Error_Raised();
}

std::string Seconds_Text(double seconds) { return Trim(Format_F(seconds, 15, 3, Decimal_Of(Unit::Messages))); }

int32_t Finish_Run(const Run_Clock_Marks& clock) {
    Doing("writing the end of the run");
    // A run that printed a result as no number has not ended normally.
    Raise_Unprintable_Result_Error();
    const int32_t code = Run_Status.i_Error_Code;
    std::string ended;
    if (code >= 100 && code <= 199) ended = "input error No. " + std::to_string(code - 100) + ".";
    if (code >= 200 && code <= 299) ended = "runtime error No. " + std::to_string(code - 200) + ".";
    if (!ended.empty())
        for (Unit u : {Unit::Messages, Unit::Report}) Write_Block(u, {"", run_sentences::Ended_Due_To + ended, ""});
    // The register is the record of every warning of the run, so the summary
    // and the status are decided from it, not from the count of the last raise.
    bool summary_written = false;
    if (Distinct_Warning_Numbers() > 0 || Warning_Register.i_Warning_Count > 0) {
        Write_Block(Unit::Messages, {"", "", run_sentences::Ended_With_Warnings, "",
                                     "See the output report file for more details about these messages.", "", ""});
        Write_Warning_Summary();
        summary_written = true;
    }
    if (code == 0)
        for (Unit u : {Unit::Messages, Unit::Report}) Write_Block(u, {"", run_sentences::Ended_Normally, ""});
    const double now = Wall_Clock_Seconds();
    Write_Line(Unit::Messages, run_sentences::Runtime_Of_Sections +
                                   Seconds_Text(clock.MC_End_Time - clock.Run_Start_Time) + " seconds");
    Write_Line(Unit::Messages, "");
    Write_Line(Unit::Messages, run_sentences::Runtime_Of_Run + Seconds_Text(now - clock.Run_Start_Time) + " seconds");
    Close_Run_Units();
    return Run_Result_Status(summary_written);
}

int32_t Run_Engine(int32_t i_Decimal_Option) {
    Connect_Output_Units();
    Run_Clock_Marks clock;
    clock.Run_Start_Time = Wall_Clock_Seconds();
    clock.MC_End_Time = clock.Run_Start_Time;
    Doing("reading NAMES.DAT and opening the run files");
    Reset_All_Records();
    Run_Files.Decimal_Mode = i_Decimal_Option == 2 ? "COMMA" : "POINT";
    Run_Files.Version_Tag = Engine_Version;
    if (Read_Control_File() && Check_Blank_Names() && Check_Input_Is_No_Output() && Open_Run_Files() && Read_MC_File_List() &&
        Read_And_Prepare_Input()) {
        if (Run_Options.i_Analysis_Type == Run_Options.i_Analysis_EI_Only)
            Run_EI_Only(clock);
        else
            Run_Pile_Analysis(clock);
    }
    return Finish_Run(clock);
}

}  // namespace

namespace {

// Nothing may escape into the host: what escaped the run ends it as an
// internal error. Memory that ran out is said to have, with what the run was
// doing: the input may be too large for the computer, or the run asked for
// more than it should. What was freed as the run unwound is enough to write
// the block; should even that fail, the run still ends with the code.
int32_t Stop_Internal_Error(bool out_of_memory) noexcept {
    try {
        if (out_of_memory) {
            Raise_Error({.kind = Error_Kind::Internal,
                         .details = {std::string("Problem:  Memory ran out while ") + Run_Work + ".",
                                     "Solution: Close other programs to free memory, or run the analysis on a",
                                     "          computer with more memory."},
                         .units = Error_Units::Both,
                         .heading = Internal_Error_Heading});
        } else {
            Write_Line(Unit::Messages, Internal_Error_Heading);
            Raise_Internal_Error();
        }
        Close_Run_Units();
    } catch (...) {
    }
    Run_Status.i_Error_Code = Internal_Error_Code;
    return Internal_Error_Code;
}

}  // namespace

void Connect_Output_Units() {
    Output_Hooks() = {.write_failed = &Raise_Output_Write_Error,
                      .close_failed = &Record_Output_Close_Error,
                      .line_written = &Find_Unprintable_Field,
                      .file_restarted = &Forget_Unprintable_Line};
}

int32_t Run_Result_Status(bool warning_summary_written) {
    if (Run_Status.i_Error_Code > 0) return Run_Status.i_Error_Code;
    if (!warning_summary_written) return 0;
    const int distinct = Warning_Register.i_Warning_Count;
    if (distinct > 1) return Status_Several_Warnings;
    if (distinct == 1) return -First_Warning_Number();
    return 0;
}

}  // namespace torvi

extern "C" int32_t LGO(int32_t i_Interface_Number, int32_t i_Decimal_Option) {
    using namespace torvi;
    Run_Files.Decimal_Mode = i_Decimal_Option == 2 ? "COMMA" : "POINT";
    Run_Files.Version_Tag = Engine_Version;
    if (i_Interface_Number != Interface_Number) return Status_Wrong_Interface;
    try {
        return Run_Engine(i_Decimal_Option);
    } catch (const std::bad_alloc&) {
        return Stop_Internal_Error(true);
    } catch (...) {
        return Stop_Internal_Error(false);
    }
}

extern "C" const char* Torvi_Engine_Version() { return torvi::Engine_Version; }
