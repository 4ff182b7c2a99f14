/*
 * Prints the closing capacity tables of the current section to the report. Write_Capacity_Summary
 * checks the section index, limits the row count, writes the title and then picks one of two table
 * writers by section kind. A steel pipe gets one table of thrust and nominal moment. Other kinds
 * get that table with a strain column, then a second one that goes through the rows again for each
 * resistance factor and looks up a stiffness at the factored moment. The curve and thrust tables
 * carry no section index, so the call must come while they still hold the current section.
 */
#include "section/capacity_summary.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/output/report_primitives.hpp"
#include "engine/output/run_units.hpp"
#include "section/bending_stiffness.hpp"
#include "section/section_codes.hpp"

namespace torvi {

namespace {

// Strength reduction factors of concrete sections in bending: tied hoops,
// spirals, and the value of the LRFD codes.
constexpr std::array<double, 3> Resistance_Factors{0.65, 0.70, 0.75};

void Write_Lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Write_Line(Unit::Report, line);
}

Output_Unit& Report() { return Unit_Stream(Unit::Report); }

void Write_Pipe_Summary(int32_t rows) {
    const auto& d = Section_Curve_Data;
    Write_Lines({"                                            Nominal    ",
                 "Load               Axial                    Moment     ",
                 " No.              Thrust                   Capacity    "});
    if (US_Units()) Write_Lines({"                   kips                     in-kips    "});
    if (SI_Units()) Write_Lines({"                    kN                       kN-m      "});
    Write_Lines({"----         ----------------          ----------------"});
    // The pieces of a row add up to the 55 columns of the dashed line: 3 for the number, 10
    // blanks, 16 for the thrust, 10 blanks, 16 for the moment. A change of one width needs the
    // same change in the heading lines.
    for (int32_t t = 1; t <= rows; ++t) {
        Report().Put(Format_I(t, 3));
        Write_Blanks(10);
        Write_Real_Value(Section_Thrust_Data.SectionThrust(t), 16);
        Write_Blanks(10);
        Write_Real_Value(d.RowNomMoment(t), 16);
        Write_Blank_Line();
    }
    Write_Lines({"",
                 "Note that the values in the above table are not factored by a strength",
                 "reduction factor for LRFD.",
                 "",
                 "The value of the strength reduction factor depends on the provisions of the ",
                 "LRFD code being followed.",
                 "",
                 "The above values should be multiplied by the appropriate strength reduction ",
                 "factor to compute ultimate moment capacity according to the LRFD structural ",
                 "design standard being followed.",
                 "",
                 ""});
}

void Write_Concrete_Summary(int32_t s, int32_t rows) {
    const auto& d = Section_Curve_Data;
    const auto& thrust = Section_Thrust_Data.SectionThrust;
    Write_Lines({"Moment values interpolated at maximum compressive strain = 0.003",
                 "or maximum developed moment if pile fails at smaller strains.", "",
                 " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp."});
    // Built at run time because the unit labels are data of the run; the tabs keep the columns in
    // place whatever the length of a label.
    Write_Line(Unit::Report, Out_Line()
                                 .A("  No.")
                                 .T(20)
                                 .A(Section_Unit_Labels.SecLblForce)
                                 .T(41)
                                 .A(Unit_Labels.Lbl_Moment_Long)
                                 .T(62)
                                 .A("Strain"));
    Write_Lines({" ----         ----------------     ------------------     ------------"});
    for (int32_t t = 1; t <= rows; ++t)
        Write_Line(Unit::Report,
                   Line_For(Unit::Report).I(t, 4).F(thrust(t), 22, 3).F(d.RowNomMoment(t), 22, 3).F(
                       d.RowCapacityStrain(t), 21, 8));
    Write_Lines({"",
                 "Note that the values of moment capacity in the table above are not ",
                 "factored by a strength reduction factor (phi-factor).",
                 "",
                 "In ACI 318, the value of the strength reduction factor depends on whether ",
                 "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).",
                 "",
                 "The above values should be multiplied by the appropriate strength reduction ",
                 "factor to compute ultimate moment capacity according to ACI 318, Section ",
                 "9.3.2.2 or the value required by the design standard being followed.",
                 "",
                 "The following table presents factored moment capacities and corresponding ",
                 "bending stiffnesses computed for common resistance factor values used for ",
                 "reinforced concrete sections.",
                 "",
                 "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
                 "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom "});
    if (US_Units())
        Write_Lines({" No.    for Moment      in-kips        kips         in-kips      kip-in^2  "});
    if (SI_Units())
        Write_Lines({" No.    for Moment       kN-m           kN            kN-m        kN-m^2   "});
    Write_Lines({"-----  ------------  ------------  ------------  ------------  ------------"});
    for (std::size_t b = 0; b < Resistance_Factors.size(); ++b) {
        const double f = Resistance_Factors[b];
        // Sets the blocks of the factors apart; the first block follows the dashed line directly.
        if (b > 0) Write_Lines({" "});
        for (int32_t t = 1; t <= rows; ++t) {
            // The factor scales moment and thrust alike: at 0.65, a nominal moment of 1000 with a
            // thrust of 200 prints as 650 with 130. The stiffness is still read from the curve of
            // row t, the one for the unfactored thrust of 200.
            const double mu = f * d.RowNomMoment(t);
            double ei_u = 0.0;
            // The point count is kept per section while the moment and stiffness points are not,
            // so s must be the section those points were computed for.
            fn_Interpolate_Table150(t, mu, ei_u, d.PointMoment, d.PointStiffness,
                                    Moment_Curvature_Tables.NumCurvPnts(s, t));
            // The factor fills columns 11 to 15, and the 6 blanks after it bring the nominal
            // moment to column 22, where its dashes begin. Four fields of 12 with 2 blanks between
            // them then end at column 75, as the dashed line does.
            Report().Put(Line_For(Unit::Report).I(t, 4).T(11).F(f, 5, 2).X(6).Str());
            Write_Real_Value(d.RowNomMoment(t), 12);
            Write_Blanks(2);
            Write_Real_Value(f * thrust(t), 12);
            Write_Blanks(2);
            Write_Real_Value(mu, 12);
            Write_Blanks(2);
            Write_Real_Value(ei_u, 12);
            Write_Blank_Line();
        }
    }
}

}  // namespace

void Write_Capacity_Summary() {
    const int32_t s = Run_Status.i_Current_Section;
    // An index outside the tables ends the call before anything is printed, not even the title.
    if (s < 1 || s > MaxSections) return;
    // Keeps the row loops within the arrays. A count of zero or less leaves the headings and notes
    // without rows.
    const int32_t rows = std::clamp(Section_Thrust_Data.NumSectionThrusts, 0, MaxSectionThrusts);
    Write_Empty_Lines(Unit::Report, 2);
    const std::string dashes(80, '-');
    Write_Line(Unit::Report, dashes);
    Write_Line(Unit::Report, "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " + Format_I(s, 0));
    Write_Line(Unit::Report, dashes);
    Write_Empty_Lines(Unit::Report, 1);
    // Any kind other than a steel pipe is printed as concrete, so a new section kind needs its own
    // branch here if that table does not suit it.
    if (Section_Code_Constants.i_Section_Kind == Kind_Steel_Pipe)
        Write_Pipe_Summary(rows);
    else
        Write_Concrete_Summary(s, rows);
    Write_Empty_Lines(Unit::Report, 2);
}

}  // namespace torvi
