/*
 * Analyses the current section for one thrust of its list after another and passes the results on.
 * The section is set up first, then the thrust list is prepared and printed, and then each row
 * gets its curve points followed by its nominal capacity, which is read from those points. Rows
 * are exchanged through the shared Section_Curve_Data rather than through return values. They
 * reach Moment_Curvature_Tables, the plot records and the curve files only after the whole list is
 * done, so an error in any row leaves that section's curves unstored.
 */
#include "section/moment_curvature.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "section/capacity_summary.hpp"
#include "section/mc_report.hpp"
#include "section/moment_curvature_limits.hpp"
#include "section/neutral_axis.hpp"
#include "section/section_codes.hpp"
#include "section/section_setup.hpp"

namespace torvi {

namespace {
using namespace mc_limits;

// The values are fitted to 104 characters, one less than Plot_Label_Column, so every label starts
// in column 105 however many numbers stand before it.
std::string Plot_Record(const Out_Line& values, const std::string& label) {
    return Fit_Text(values.Str(), Plot_Label_Column - 1) + label;
}

void Plot_Count(int32_t count, const std::string& label) {
    Write_Line(Unit::Plot, Plot_Record(Line_For(Unit::Plot).I(count, 5), label));
}

// The section's thrust list for its analysis; false on an error.
bool Prepare_Thrusts(int32_t s) {
    auto& th = Section_Thrust_Data;
    const auto& m = Section_Material_Data;
    // The clamped count is written back, because the loops here and in the callers use it as the
    // bound of fixed-size rows.
    th.NumSectionThrusts = std::clamp(th.NumSectionThrusts, 0, MaxSectionThrusts);
    if (Run_Options.i_Analysis_Type == Analysis_EI_Only) {
        // Only this section's copy is cut: the run's list stays whole for the
        // sections after it.
        int32_t kept = 0;
        // The list is compacted in place: kept never runs ahead of t, so no thrust is overwritten
        // before it is read. Tension is negative and both limits are exclusive. With capacities
        // -40 and 800, the thrusts -50, 100 and 900 leave only 100, which moves from row 2 to row
        // 1.
        for (int32_t t = 1; t <= th.NumSectionThrusts; ++t) {
            const double P = th.SectionThrust(t);
            if (P > m.AxialTensionCapacity && P < m.AxialCompressionCapacity) th.SectionThrust(++kept) = P;
        }
        if (kept != th.NumSectionThrusts)
            Write_Block(Unit::Report,
                        {"", "The following computations were performed only for the axial thrust values in the "
                             "valid range."});
        for (int32_t t = kept + 1; t <= MaxSectionThrusts; ++t) th.SectionThrust(t) = 0.0;
        th.NumSectionThrusts = kept;
        Write_Block(Unit::Report, {"", "", "Input Axial Thrust Forces:", "--------------------------", ""});
        Write_Line(Unit::Report,
                   "Number of Axial Thrust Force Values Determined from Input Data = " + std::to_string(kept));
        Write_Line(Unit::Report, "");
        if (s == 1) Plot_Count(kept, "Line 3d : Number of axial thrusts for EI-only computations");
        return true;
    }
    // Every thrust row of a pile run is the axial load of a load case or of
    // an LRFD combination, and the run judged each against the capacities of
    // every section before it analysed any, naming the case and its input
    // line (Check_Axial_Loads_Within_Capacities): none is judged again here.
    const bool lrfd = Is_True(Run_Options.ib_UseLRFD);
    Write_Block(Unit::Report, {"", ""});
    Write_Line(Unit::Report, std::string(lrfd ? "Number of Axial Thrust Force Values Determined from LRFD "
                                                "Pile-head Loadings = "
                                              : "Number of Axial Thrust Force Values Determined from Pile-head "
                                                "Loadings = ") +
                                 std::to_string(th.NumSectionThrusts));
    Write_Line(Unit::Report, "");
    // The record goes out with the first section only, and its count comes from the run-wide data,
    // not from this section's own list.
    if (s == 1) {
        if (lrfd)
            Plot_Count(LRFD_Data.Num_LRFD_Thrusts, "Line 3c : Number of axial thrusts for LRFD analyses");
        else
            Plot_Count(Moment_Curvature_Tables.NumAxialThrusts,
                       "Line 3a : Number of axial thrusts for conventional analysis");
    }
    return true;
}

void Write_Thrust_Table() {
    const auto& th = Section_Thrust_Data;
    Write_Line(Unit::Report, "   Number     Axial Thrust Force");
    Write_Line(Unit::Report, std::string(19, ' ') + Trim_Right(Section_Unit_Labels.SecLblForce));
    Write_Line(Unit::Report, "   ------     ------------------");
    for (int32_t t = 1; t <= th.NumSectionThrusts; ++t)
        Write_Line(Unit::Report,
                   Line_For(Unit::Report).I(t, 7).A(std::string(9, ' ')).F(th.SectionThrust(t), 12, 3));
}

// The arguments are local copies, so nothing written to them would reach the shared records.
// Success is judged by the global error state, and a caller must leave at once on false.
bool Set_Up(double angle) {
    double station = 0.0;
    Logical tapered = False_Value;
    int32_t outer = Section_Material_Data.OuterConcreteModel;
    int32_t core = Section_Material_Data.CoreConcreteModel;
    Initialize_EI_Vars(station, angle, tapered, outer, core);
    return !Error_Raised();
}

// The run's tables for section s from the rows of the analysis; plot records
// and curve files.
bool Store_Rows(int32_t s, bool list_cut) {
    // Under US units the nominal moment is stored in pound units but plotted in kip units: 5,000
    // in-kips goes into NomMomentCap as 5,000,000 and is divided back for the record. In SI the
    // factor is 1.
    auto& tables = Moment_Curvature_Tables;
    const auto& th = Section_Thrust_Data;
    const auto& c = Section_Curve_Data;
    const bool us = US_Units();
    const double to_stored = us ? Lb_Per_Kip : 1.0;
    const std::string row_label =
        us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
           : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
    const std::string point_label =
        us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
           : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    for (int32_t t = 1; t <= th.NumSectionThrusts; ++t) {
        tables.NumCurvPnts(s, t) = c.NumRowPoints(t);
        // AxialThrustLoad has no section index, so all sections share it. After a cut, row t may
        // hold a different thrust than the run's row t, and writing it would relabel the rows of
        // the other sections.
        if (!list_cut) tables.AxialThrustLoad(t) = th.SectionThrust(t);
        tables.NomMomentCap(s, t) = c.RowNomMoment(t) * to_stored;
        Write_Line(Unit::Plot, Plot_Record(Line_For(Unit::Plot)
                                               .I(c.NumRowPoints(t), 5)
                                               .A(std::string(10, ' '))
                                               .ES(th.SectionThrust(t), 15, 7)
                                               .ES(tables.NomMomentCap(s, t) / to_stored, 15, 7),
                                           row_label + std::to_string(s) + ", Thrust " + std::to_string(t)));
        for (int32_t p = 1; p <= c.NumRowPoints(t); ++p) {
            // Curve points are copied without to_stored, so in US runs these tables are in kip
            // units while NomMomentCap beside them is in pounds.
            tables.MomentCurve(s, t, p) = c.PointMoment(p, t);
            tables.EICurve(s, t, p) = c.PointStiffness(p, t);
            tables.CurvatureCurve(s, t, p) = c.PointCurvature(p, t);
            Write_Line(Unit::Plot, Plot_Record(Line_For(Unit::Plot)
                                                   .ES(c.PointMoment(p, t), 15, 7)
                                                   .ES(c.PointStiffness(p, t), 15, 7)
                                                   .ES(c.PointCurvature(p, t), 15, 7),
                                               point_label + std::to_string(s) + ", AxLd#=" + std::to_string(t) +
                                                   ", CurvPnt#=" + std::to_string(p)));
        }
        Write_MC_Curve_File(s, t);
        if (Error_Raised()) return false;
    }
    return true;
}

}  // namespace

// The mode argument is ignored. The section must already be selected in Run_Status, and its thrust
// list filled, before the call.
void Compute_Moment_Curvature(int32_t /*i_MC_Mode*/) {
    const int32_t s = Run_Status.i_Current_Section;
    auto& section = Pile_Section_Data(s);
    auto& m = Section_Material_Data;
    auto& th = Section_Thrust_Data;
    auto& c = Section_Curve_Data;
    const int32_t units = Run_Options.IUNITS;
    const double D0 = fn_Initial_Curvature_Increment(section.Section_Diameter, units);
    const double to_ksi = US_Units() ? Lb_Per_Kip : 1.0;
    // Thrusts are in kips under US units, so the pipe's yield stress and modulus are brought to
    // ksi here to match them in the strain limit below.
    const double pipe_yield = m.PipeYield / to_ksi, pipe_modulus = m.PipeModulus / to_ksi;

    const double angle = c.LoadingAngle * Rad_Per_Deg;
    if (!Set_Up(angle)) return;
    if (Is_Strand_Steel(m.i_Steel_Model)) {
        const double to_lb = units == Units_US ? Lb_Per_Kip : 1.0;
        section.Nom_Axial_Compression_Capacity = m.AxialCompressionCapacity * to_lb;
        section.Nom_Axial_Tension_Capacity = m.AxialTensionCapacity * to_lb;
    }
    if (!Is_Pipe()) Write_Concrete_Properties();

    // Taken before Prepare_Thrusts can shorten the list, and with the same clamp, so that a
    // difference afterwards means thrusts were dropped and not merely that the count was out of
    // range.
    const int32_t listed = std::clamp(th.NumSectionThrusts, 0, MaxSectionThrusts);
    if (!Prepare_Thrusts(s)) return;
    const bool list_cut = th.NumSectionThrusts != listed;
    Write_Thrust_Table();
    Write_Run_Message_Legend(1);

    const bool summary_only = Is_True(Run_Options.ib_PrintSummaryOnly);
    for (int32_t t = 1; t <= th.NumSectionThrusts; ++t) {
        const double P = th.SectionThrust(t);
        // Compute_MC_Row needs a set-up made for its thrust. Row 1 uses the one made above, and a
        // row that repeats its neighbour's thrust reuses that one.
        if (t > 1 && P != th.SectionThrust(t - 1) && !Set_Up(angle)) return;
        c.i_ThrustRow = t;
        Write_MC_Table_Heading(1);
        // The bending strain left to a pipe is five yield strains less the strain of the thrust
        // itself. With yield 50, modulus 29000, area 20 and P = 290, that is 0.00862 - 0.0005 =
        // 0.00812; a tensile P raises the limit. Other kinds pass zero, which Compute_MC_Row does
        // not read.
        const double pipe_limit =
            Is_Pipe() ? Pipe_Yield_Strain_Multiple * pipe_yield / pipe_modulus - P / (m.PipeArea * pipe_modulus) : 0.0;
        if (!Compute_MC_Row(t, D0, pipe_limit)) return;
        // This stands before the summary-only test, so the warning is registered even when no
        // table rows are printed.
        if (Compute_Row_Capacity(t)) Register_Warning(-Capacity_Below_Crushing_Warning);
        if (summary_only) continue;
        Write_MC_Table_Rows(t);
        // i_curve still holds the last point that Compute_MC_Row took up, so this asks whether the
        // row ran to its final slot. Tensile rows and pipes may do so without a warning.
        if (!Is_Pipe() && c.i_curve >= MaxCurvePoints && P >= 0.0) {
            Write_Block(Unit::Report,
                        {"",
                         "Warning: " + std::to_string(MaxCurvePoints) +
                             " values were calculated for moment-curvature for axial thrust " + std::to_string(t) +
                             ".",
                         "", "This usually indicates that the pile is too weak or is under-reinforced,",
                         "where all reinforcing steel has yielded.",
                         "The input data should be examined and the amount of steel reinforcement ",
                         "should be increased if necessary.", ""});
            Register_Warning(-All_Points_Used_Warning);
        }
    }
    // Rows the cut list no longer has hold no curve of this section.
    for (int32_t t = th.NumSectionThrusts + 1; t <= listed; ++t) Moment_Curvature_Tables.NumCurvPnts(s, t) = 0;
    if (!Store_Rows(s, list_cut)) return;
    Write_Capacity_Summary();
}

}  // namespace torvi
