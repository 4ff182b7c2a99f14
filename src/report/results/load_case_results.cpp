/*
 * Writes the results of one solved load case: the report chapter with its node table and summary,
 * and one plot record per node. The solver's results must already be collected for that case, or
 * nothing is written. The run options decide which parts appear, and cases run for the stiffness
 * matrix skip the chapter and its node records. The column layout is shared state, set before the
 * heading and the rows are written so that both agree. A single pass over the nodes feeds the plot
 * file with every node and the table with a selection.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/model/case_result_records.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/input_records.hpp"
#include "engine/model/pile_queries.hpp"
#include "engine/model/run_records.hpp"
#include "engine/model/solution_records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/report_primitives.hpp"
#include "report/results/results_report.hpp"

namespace torvi {

namespace {

Output_Unit& Report() { return Unit_Stream(Unit::Report); }

// ---------------------------------------------------------------------------
// Node table: ten positions, each holding a column code (11 = no column).

constexpr int Table_Positions = 10;
// Marks an unused table position. The heading and row loops skip this code and anything outside 1
// to 10, so every code they use is a valid index after subtracting 1.
constexpr int32_t No_Column = 11;

// Heading and rows both read this record, which keeps their columns aligned. Set_Node_Table_Layout
// has to fill it before either is written.
struct Node_Table_Layout_Record {
    Array1<int32_t, Table_Positions> NodeTableColumns;
    int32_t NodeTableWidth;  // field width W of every column
    int32_t NodeTableGap;    // blanks after a column
};
Node_Table_Layout_Record Node_Table_Layout;

// The full layout takes 10 columns of 10 and 9 gaps of 1, or 109 characters. The narrow one takes
// 6 columns of 11, each followed by a gap of 2, or 78 characters.
void Set_Node_Table_Layout(bool narrow) {
    auto& t = Node_Table_Layout;
    static const int32_t full[Table_Positions] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Drops slope, total stress, soil spring and distributed load, and puts the soil resistance
    // (8) before the bending stiffness (7). Order in the table comes from these lists alone, not
    // from the codes.
    static const int32_t slim[Table_Positions] = {1, 2, 3, 4, 8, 7, 11, 11, 11, 11};
    for (int j = 1; j <= Table_Positions; ++j) t.NodeTableColumns(j) = (narrow ? slim : full)[j - 1];
    t.NodeTableWidth = narrow ? 11 : 10;
    t.NodeTableGap = narrow ? 2 : 1;
}

// Heading rows by column code: row 1, row 2, US units, SI units.
const char* const Node_Table_Headings[4][10] = {
    {"   Depth  ", " Deflect. ", "  Bending ", "   Shear  ", "   Slope  ", "   Total  ", "  Bending ",
     " Soil Res.", " Soil Spr.", " Distrib. "},
    {"     X    ", "     y    ", "  Moment  ", "   Force  ", "     S    ", "  Stress  ", " Stiffness",
     "     p    ", "   Es*h   ", " Lat. Load"},
    {"   feet   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ", "   psi*   ", "  in-lb^2 ",
     "  lb/inch ", "  lb/inch ", "  lb/inch "},
    {"  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ", "   kPa*   ", "  kN-m^2  ",
     "   kN/m   ", "   kN/m   ", "   kN/m   "},
};

// Goes through the four heading rows, of which the last two are alternatives for the unit system.
// With any other unit code both are skipped and the heading has no unit row.
void Write_Table_Heading(int32_t units) {
    const auto& t = Node_Table_Layout;
    const int32_t W = t.NodeTableWidth;
    for (int row = 0; row < 4; ++row) {
        if (row == 2 && units != Units_US) continue;
        if (row == 3 && units != Units_SI) continue;
        for (int j = 1; j <= Table_Positions; ++j) {
            const int32_t c = t.NodeTableColumns(j);
            if (c < 1 || c >= No_Column) continue;
            // The heading texts are 10 characters wide, so they are centred in W to fit the wider
            // columns of the narrow layout as well.
            Write_Centred_Text10(Node_Table_Headings[row][c - 1], W);
            if (j != Table_Positions) Write_Blanks(t.NodeTableGap);
        }
        Write_Blank_Line();
    }
    for (int j = 1; j <= Table_Positions; ++j) {
        const int32_t c = t.NodeTableColumns(j);
        if (c < 1 || c >= No_Column) continue;
        Report().Put(std::string(static_cast<std::size_t>(W), '-'));
        if (j != Table_Positions) Write_Blanks(t.NodeTableGap);
    }
    Write_Blank_Line();
}

// The printed values of one node, by column code 1..10.
struct Node_Row {
    // Indexed by column code minus 1, not by position in the table, so the same row serves both
    // layouts.
    double v[10];
};

void Write_Table_Row(const Node_Row& row) {
    const auto& t = Node_Table_Layout;
    for (int j = 1; j <= Table_Positions; ++j) {
        const int32_t c = t.NodeTableColumns(j);
        if (c < 1 || c >= No_Column) continue;
        Write_Real_Value(row.v[c - 1], t.NodeTableWidth);
        // Code 10 stands last in the full layout, so no blanks follow it there. In the narrow
        // layout each column is followed by its gap, as in the heading.
        if (c != 10) Write_Blanks(t.NodeTableGap);
    }
    Write_Blank_Line();
}

// ---------------------------------------------------------------------------
// Title and pile-head conditions.

void Write_Title_Block(int32_t k) {
    // The LRFD form of the title adds the name of the load combination; otherwise only the case
    // number is given.
    const std::string dashes(80, '-');
    Write_Empty_Lines(Unit::Report, 2);
    Write_Text_Line(dashes);
    Write_Text_Line(std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
    if (Is_True(Run_Options.ib_UseLRFD)) {
        Write_Text_Line(Out_Line().X(17).A("for Lateral Loading for LRFD Load Case Number ").I(k, 0).Str());
        Write_Text_Line(dashes);
        Write_Blank_Line();
        Write_Blank_Line();
        // Combinations have at most MaxLRFDCombinations names.
        const std::string name = k <= MaxLRFDCombinations ? LRFD_Data.LRFD_Combination_Name(k) : std::string();
        Write_Text_Line(Out_Line().A("Load Case No. ").I(k, 0).A(":  ").A(Fit_Text(name, File_Name_Length)).Str());
        Write_Empty_Lines(Unit::Report, 2);
    } else {
        Write_Text_Line(Out_Line().X(19).A("for Lateral Loading for Load Case Number ").I(k, 0).Str());
        Write_Text_Line(dashes);
        Write_Blank_Line();
    }
}

// Value forms of the head-condition lines.
enum class Value_Form { Fixed, Scientific };
// One line of a head block, with separate decimals and unit names for the two unit systems. The
// decimals apply to the fixed form only.
struct Head_Line {
    const char* label;
    Value_Form form;
    int decimals_us, decimals_si;
    const char* unit_us;
    const char* unit_si;
};
// The three lines stand in the order first head value, second head value, axial load, which
// Write_Head_Conditions relies on when it pairs them with the stored values.
struct Head_Block {
    const char* title;
    Head_Line lines[3];
};
// By condition, not by head value: the same quantity has its own label and
// digits in each condition's block.
const Head_Block Head_Blocks[5] = {
    {"Pile-head conditions are Shear and Moment (Loading Type 1)",
     {{"Shear force at pile head", Value_Form::Fixed, 1, 3, "lbs", "kN"},
      {"Applied moment at pile head", Value_Form::Fixed, 1, 3, "in-lbs", "kN-m"},
      {"Axial thrust load on pile head", Value_Form::Fixed, 1, 3, "lbs", "kN"}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
     {{"Shear force at pile head", Value_Form::Fixed, 1, 1, "lbs", "kN"},
      {"Rotation of pile head", Value_Form::Scientific, 3, 3, "radians", "radians"},
      {"Axial load at pile head", Value_Form::Fixed, 1, 1, "lbs", "kN"}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
     {{"Shear force at pile head", Value_Form::Fixed, 1, 3, "lb", "kN"},
      {"Rotational stiffness", Value_Form::Fixed, 1, 3, "in-lb/rad", "kN-m/rad"},
      {"Axial load at pile head", Value_Form::Fixed, 1, 3, "lbs", "kN"}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
     {{"Displacement of pile head", Value_Form::Fixed, 6, 6, "inches", "meters"},
      {"Moment at pile head", Value_Form::Fixed, 1, 3, "in-lbs", "kN-m"},
      {"Axial load at pile head", Value_Form::Fixed, 1, 3, "lbs", "kN"}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
     {{"Displacement of pile head", Value_Form::Fixed, 6, 6, "inches", "meters"},
      {"Rotation of pile head", Value_Form::Scientific, 3, 3, "radians", "radians"},
      {"Axial load on pile head", Value_Form::Fixed, 1, 3, "lbs", "kN"}}},
};

// Prints the loading of the case from the block that belongs to its type, and nothing for a type
// that is no pile-head condition. That check also protects the index type - 1 into the five
// blocks.
void Write_Head_Conditions(int32_t k) {
    const auto& load = Solved_Cases();
    const int32_t type = load.i_LoadType(k);
    if (!Is_Pile_Head_Condition(type)) return;
    if (US_Units() || SI_Units()) {
        const bool us = US_Units();
        const Head_Block& b = Head_Blocks[type - 1];
        Write_Text_Line(b.title);
        if (type == Head_Shear_Moment || type == Head_Shear_Slope) Write_Blank_Line();
        // Same order as the lines of a Head_Block. For type 2 this is shear, rotation and axial
        // load.
        const double values[3] = {load.PileHeadLoad1(k), load.PileHeadLoad2(k), load.AxialLoad(k)};
        for (int l = 0; l < 3; ++l) {
            const Head_Line& h = b.lines[l];
            Out_Line line = Line_For(Unit::Report);
            line.A(h.label).T(56).A("= ");
            // A head value may take the whole range of its input (an axial
            // load does on a pile without axial capacities): its field widens
            // rather than fill with asterisks.
            if (h.form == Value_Form::Scientific)
                line.ES(values[l], 12, 3);
            else
                line.FW(values[l], 12, us ? h.decimals_us : h.decimals_si);
            line.A(" ").A(us ? h.unit_us : h.unit_si);
            Write_Text_Line(line.Str());
        }
        Write_Blank_Line();
    }
    // Depends only on the condition, so it is printed whatever the unit system. A slope smaller
    // than 1.0e-10 in magnitude counts as zero: 1.0e-12 gives the fixed-head text, 0.001 the other
    // one.
    if (type == Head_Shear_Slope) {
        Write_Text_Line(std::fabs(load.PileHeadLoad2(k)) < 1.0e-10
                            ? "(Zero slope for this load indicates fixed-head conditions)"
                            : "(Non-zero slope for this load does indicates rotated pile-head condition)");
        Write_Blank_Line();
    }
}

// ---------------------------------------------------------------------------
// Notes and output summary.

void Write_Notes() {
    // One section of a type other than 11 is enough for the longer note. The loop also stops at
    // MaxSections, and with no sections at all the short note is printed.
    const int32_t sections = Pile_Section_Map.i_Number_of_Sections;
    bool all_elastic = true;
    for (int s = 1; s <= sections && s <= MaxSections; ++s)
        if (Pile_Section_Data(s).i_Section_Type != 11) all_elastic = false;
    Write_Blank_Line();
    if (all_elastic) {
        Write_Text_Line("* The above values of total stress are combined axial and bending stresses. ");
    } else {
        Write_Text_Line("* This analysis computed pile response using nonlinear moment-curvature rela-  ");
        Write_Text_Line("  tionships. Values of total stress due to combined axial and bending stresses ");
        Write_Text_Line("  are computed only for elastic sections only and do not equal the actual      ");
        Write_Text_Line("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
        Write_Text_Line("  polated from the output for nonlinear bending properties relative to the     ");
        Write_Text_Line("  magnitude of bending moment developed in the pile.");
    }
    Write_Blank_Line();
}

// Reads the stored extremes of case k rather than searching the nodes again, so the summary does
// not depend on which nodes the table printed.
void Write_Output_Summary(int32_t k) {
    Write_Blank_Line();
    Write_Text_Line(Out_Line().A("Output Summary for Load Case No. ").I(k, 0).A(":").Str());
    Write_Blank_Line();
    if (US_Units() || SI_Units()) {
        const bool us = US_Units();
        const auto& sum = Load_Case_Summary;
        // Depths are stored in the length unit of the analysis, inches in US units, but reported
        // in feet: 120 inches prints as 10. Deflections stay in inches.
        const double depth = us ? In_Per_Ft : 1.0;
        const auto real_line = [](const char* label, double v, const char* unit) {
            Report().Put(label);
            Write_Real_Value(v, 14);
            Write_Text_Line(unit);
        };
        const auto count_line = [](const char* label, int32_t v) {
            int32_t w = 14;
            Report().Put(label);
            Write_Integer_Value(v, w);
            Write_Blank_Line();
        };
        real_line("Pile-head deflection             = ", sum.TopY(k), us ? " inches" : " meters");
        real_line("Computed slope at pile head      = ", sum.HeadSlopeCase(k), " radians");
        real_line("Maximum bending moment           = ", sum.MaxMoment(k), us ? " inch-lbs" : " kN-m");
        real_line("Maximum shear force              = ", sum.MaxShear(k), us ? " lbs" : " kN");
        real_line("Depth of maximum bending moment  = ", sum.XMaxMoment(k) / depth,
                  us ? " feet below pile head" : " meters below pile head");
        real_line("Depth of maximum shear force     = ", sum.XMaxShear(k) / depth,
                  us ? " feet below pile head" : " meters below pile head");
        count_line("Number of iterations             = ", Case_Results.Iterations(k));
        count_line("Number of zero deflection points = ", Case_Results.ZeroDeflectionPoints(k));
    }
    Write_Blank_Line();
}

// Turns tiny remainders of the solution into a plain zero, so 3.0e-25 prints as 0 while 3.0e-15 is
// kept. A value that is not a number fails the comparison and passes through unchanged.
double Cleaned(double x) { return std::fabs(x) < 1.0e-20 ? 0.0 : x; }

}  // namespace

void Write_Load_Case_Results(int32_t k) {
    // Only a collected case with a summary slot has results to report.
    if (k < 1 || k > MaxCaseSlots || Case_Results.Collected_Case != k) return;
    const auto& opt = Run_Options;
    const auto& nd = Pile_Node_Data;
    const auto& cr = Case_Results;
    // A stiffness case or a summary-only run suppresses the whole chapter, and the node table also
    // needs an analysis type of at least 3. The node records in the plot file depend on the
    // stiffness flag alone, so a summary-only run still writes them.
    const bool summary_only = Is_True(opt.ib_PrintSummaryOnly);
    const bool stiffness = Is_True(Run_Status.ib_Stiffness_Case);
    const bool narrow = Is_True(opt.ib_PrintNarrowReport);
    const bool chapter = !stiffness && !summary_only;
    const bool table = chapter && opt.i_Analysis_Type >= 3;
    const int32_t units = opt.IUNITS;
    // Keeps the loop within the node arrays, which end at MaxNodes.
    const int32_t nodes = nd.NumNodes < MaxNodes ? nd.NumNodes : MaxNodes;

    if (chapter) Write_Title_Block(k);
    // Written once per run, with the first case, because it gives the numbers of cases and nodes
    // for the records that follow. It has to precede the node records of that case.
    if (k == 1 && !stiffness)
        Write_Plot_Record(Out_Line().I(Solved_Cases().NumLoadCases, 5).I(nd.NumNodes, 5).I(units, 5),
                          "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    if (chapter) Write_Head_Conditions(k);

    Set_Node_Table_Layout(narrow);
    if (table) Write_Table_Heading(units);

    const double depth_unit = US_Units() ? In_Per_Ft : 1.0;
    // Node 1 is the first in the table, and each printed node moves the mark on by
    // NodePrintIncrement. An increment of 5 prints nodes 1, 6, 11 and so on; the last node appears
    // only when the mark falls on it.
    int32_t next_printed = 1;
    for (int32_t i = 1; i <= nodes; ++i) {
        const double yc = Cleaned(nd.YNode(i)), Mc = Cleaned(cr.MNode(i)), Vc = Cleaned(cr.VNode(i)),
                     pc = Cleaned(cr.pNode(i));
        if (!stiffness) {
            // A plot record with its label, written in place: one per node and case.
            Out_Line record;
            record.ES(nd.XNode(i), 15, 7).ES(yc, 15, 7).ES(Mc, 15, 7).ES(Vc, 15, 7).ES(pc, 15, 7).ES(nd.EINode(i), 15, 7);
            record.T(Plot_Label_Column)
                .A("Line 10(")
                .I(i, 3)
                .A(US_Units() ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                              : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
            Write_Line(Unit::Plot, record);
        }

        if (i == next_printed) {
            if (table) {
                // Spring stiffness is the soil modulus times the node spacing. The two end nodes
                // stand for only half a spacing: a modulus of 100 and a spacing of 2 give 200
                // inside the pile and 100 at its ends.
                const double spring = nd.EsNode(i) * nd.PileIncrement * (i == 1 || i == nodes ? 0.5 : 1.0);
                // Listed by column code, so the order has to match Node_Table_Headings. Only the
                // depth is converted; the other values are in the units named there.
                const Node_Row row = {{nd.XNode(i) / depth_unit, yc, Mc, Vc, cr.SlopeNode(i), cr.StressNode(i),
                                       nd.EINode(i), pc, spring, nd.WNode(i)}};
                Write_Table_Row(row);
            }
            next_printed += Analysis_Option_Values.NodePrintIncrement;
        }
    }

    // The notes explain the asterisk on the stress unit, and the narrow layout has no stress
    // column. They are also limited to analysis type 3, while the table is printed for higher
    // types too.
    if (chapter && opt.i_Analysis_Type == 3 && !narrow) Write_Notes();
    if (chapter) Write_Output_Summary(k);

    // The matrix needs the results of all stiffness cases, so its chapter waits for the last one.
    if (stiffness && k == Solved_Cases().NumLoadCases) Write_Stiffness_Matrix_Chapter();
}

}  // namespace torvi
