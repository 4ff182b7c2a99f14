#pragma once
// Records that describe the run itself: status, run files, text tables, the
// moment-curvature file list, section code constants, p-y working values, the
// warning register and the report's unit labels.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/fixed_array.hpp"

namespace torvi {

constexpr int NumSoilCodes = 20;
constexpr int MaxMvsEIFileNames = 100;
constexpr int MaxWarningNumber = 10000;
constexpr int MaxWarningOccurrences = 10000;
constexpr int MaxWarningTexts = 4000;
constexpr int File_Name_Length = 256;

struct Run_Status_Record {
    int32_t i_Error_Code;  // 0 none, 100+n input error n, 200+n runtime error n, 999 internal
    int32_t i_Current_Section;
    int32_t i_Load_Case;
    int32_t i_Distributed_Load_Profile;  // 0 is the single profile of "ONE"
    Logical ib_Stiffness_Case;
    Logical ib_Units_Converted;
};
inline Run_Status_Record Run_Status{};

struct Run_Files_Record {
    std::string Decimal_Mode;               // "COMMA" or "POINT"
    std::string Version_Tag;                // 11 chars
    std::string Input_Data_File_Name;       // 256 chars, as read (blank-padded)
    std::string Output_Report_File_Name;    // 256 chars
    std::string Plot_Output_File_Name;      // 256 chars
    std::string Runtime_Message_File_Name;  // 256 chars
};
inline Run_Files_Record Run_Files{};

struct Run_Text_Tables_Record {
    Array1<std::string, NumSoilCodes> py_Type_Names;  // 10 chars each
    Array1<std::string, 5> Problem_Title;             // 256 chars each
};
inline Run_Text_Tables_Record Run_Text_Tables{};

struct M_vs_EI_Report_List_Record {
    Array1<std::string, MaxMvsEIFileNames> M_vs_EI_Report_Names;  // at most 256 chars each, as read
    int32_t Num_M_vs_EI_Report_Names;
};
inline M_vs_EI_Report_List_Record M_vs_EI_Report_List{};

struct Section_Code_Constants_Record {
    Array1<int32_t, 7> Concrete_Model_Codes;
    Array1<int32_t, 9> Steel_Model_Codes;
    Array1<int32_t, 11> Section_Kind_Codes;
    int32_t i_Steel_Model;
    int32_t i_Section_Kind;
};
inline Section_Code_Constants_Record Section_Code_Constants{};

// Working values of the p-y routine in hand; the soil models add theirs here.
struct PY_Work_Data_Record {
    double J_SoftClay;
    Logical b_AtInterface;  // the last strength lookup fell on a layer interface
};
inline PY_Work_Data_Record PY_Work_Data{};

struct Engine_Globals_Record {
    double PI;
    Logical ib_Debug_Trace;
};
inline Engine_Globals_Record Engine_Globals{};

struct Warning_Register_Record {
    Array1<int32_t, MaxWarningNumber> i_Warning_Occurrences;
    // Element j: the negated number of the warning whose count most recently became j.
    Array1<int32_t, MaxWarningOccurrences> i_Warning_List;
    int32_t i_Warning_Count;
    Array1<Logical, MaxWarningTexts> ib_Warning_Text_Printed;
    // How many warning numbers have occurred and the lowest of them, kept as
    // warnings are registered: a pass over the whole table would touch all
    // its pages in every run.
    int32_t i_Distinct_Warning_Numbers;
    int32_t i_Lowest_Warning_Number;
};
inline Warning_Register_Record Warning_Register{};

// What first raised each warning number that an input value raises ("soil
// layer 1 (line 14), a friction angle of 3.4 degrees"), for the summary to
// name; few numbers have one. Apart from the register, which stays a plain
// record cleared page by page.
struct Warning_Source_Record {
    std::vector<std::pair<int32_t, std::string>> First_Sources;
};
inline Warning_Source_Record Warning_Sources{};

struct Unit_Labels_Record {
    std::string Lbl_Slash;              // 1
    std::string Lbl_Dash;               // 1
    std::string Lbl_Exp2;               // 1
    std::string Lbl_Exp3;               // 1
    std::string Lbl_Exp4;               // 1
    std::string Lbl_Power;              // 2
    std::string Lbl_Depth;              // 2, depths as entered
    std::string Lbl_Dimension;          // 2, section dimensions as entered
    std::string Lbl_Length;             // 3
    std::string Lbl_Force;              // 3
    std::string Lbl_Stress;             // 4
    std::string Lbl_Soil_Stress;        // 4
    std::string Lbl_Line_Load;          // 5
    std::string Lbl_Unit_Weight;        // 5
    std::string Lbl_Subgrade_Modulus;   // 5
    std::string Lbl_Moment;             // 5
    std::string Lbl_Moment_Long;        // 8
    std::string Lbl_Bending_Stiffness;  // 8, set by the section analysis
};
inline Unit_Labels_Record Unit_Labels{};

// The first line of an output file that shows a number field as no number
// (Infinity, NaN) or as the asterisks of a value too wide for it, and the
// fields so formatted that no written line has shown yet.
struct Unprintable_Result_Record {
    std::vector<std::string> pending_fields;  // each as formatted, without its blanks
    bool found;
    std::string file;   // "the output report file", "the plot output file", ...
    int32_t line;       // the line's number in that file
    std::string text;   // the line as written
    std::string field;  // the field it shows
};
inline Unprintable_Result_Record Unprintable_Result{};

void Reset_Run_Records();

}  // namespace torvi
