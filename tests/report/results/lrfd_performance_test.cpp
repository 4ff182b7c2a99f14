#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/report_primitives.hpp"
#include "report/results/lrfd_performance.hpp"
#include "report/results/results_report.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

// Report in memory; every test starts from the run-start records and sets the
// full-width column list with the shear columns, W = 12 and gap 1.
class LRFD_Performance : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        LRFD_Check_Results = {};
        Unit_Stream(Unit::Report).Open_Memory();
        Run_Options.IUNITS = Units_US;
        Run_Options.ib_UseLRFD = True_Value;
        const int codes[15] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
        auto& c = LRFD_Column_Setting;
        c.i_LRFD_Column_Code.Fill(LRFD_No_Column);
        for (int j = 1; j <= 15; ++j) c.i_LRFD_Column_Code(j) = codes[j - 1];
        c.LRFD_Column_Width = 12;
        c.LRFD_Column_Gap = 1;
    }
    void TearDown() override { Close_Run_Units(); }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static int Warnings_400() { return Warning_Register.i_Warning_Occurrences(400); }
    // Section s on nodes top..bottom (nodes 180 in apart, node 1 at the head).
    static void Map_Section(int s, int top, int bottom) {
        auto& map = Pile_Section_Map;
        map.i_Number_of_Sections = std::max(map.i_Number_of_Sections, s);
        map.i_TopNodeInSection(s) = top;
        map.i_BottomNodeInSection(s) = bottom;
        for (int n = top; n <= bottom; ++n) {
            map.i_SectionOfNode(n) = s;
            Pile_Node_Data.XNode(n) = 180.0 * (n - 1);
        }
    }
    static void Combination(int k, double phi_m, double phi_v, int thrust, const std::string& name) {
        auto& d = LRFD_Data;
        d.LRFD_Moment_Resistance_Factor(k) = phi_m;
        d.LRFD_Shear_Resistance_Factor(k) = phi_v;
        d.i_LRFD_Thrust_Index(k) = thrust;
        d.LRFD_Combination_Name(k) = name;
        Pile_Head_Loading.NumLoadCases = std::max(Pile_Head_Loading.NumLoadCases, k);
    }
    static void Maxima(int s, int k, double M, int node_m, double V, int node_v) {
        auto& r = Section_Maxima;
        r.MMaxSection(s, k) = M;
        r.NodeMMaxSection(s, k) = node_m;
        r.VMaxSection(s, k) = V;
        r.NodeVMaxSection(s, k) = node_v;
    }
};

// Cells as the table writes them: gap, then a number or a 10-character text centred in 12.
std::string Num(double x) { return " " + Format_Real_Value(x, 12, '.'); }
std::string Txt(const std::string& ten) { return "  " + ten + " "; }

// Strong-axis H-pile (elastic-plastic, capacity from the nominal moment of the
// combination's thrust row) over an elastic section. By hand:
//   k = 1: phi Mn = 0.90 x 4.0e6 = 3.6e6, |1.8e6| / 3.6e6 = 0.5 Pass;
//          phi Vn = 0.90 x 2.0e5 = 1.8e5, 9.0e4 / 1.8e5 = 0.5 Pass.
//   k = 2: phi Mn = 1.00 x 3.0e6 (thrust row 2), |-3.0e6| / 3.0e6 = 1.0 FAIL;
//          phi Vn = 0.75 x 2.0e5 = 1.5e5, 3.0e4 / 1.5e5 = 0.2 Pass.
TEST_F(LRFD_Performance, HPileByHandWithAnElasticSectionBelow) {
    Map_Section(1, 1, 5);
    Map_Section(2, 6, 11);
    auto& hp = Pile_Section_Data(1);
    hp.i_Section_Type = Section_Elastic_Plastic;
    hp.i_Elastic_Shape = 4;
    hp.b_Shear_Capacity_Given = True_Value;
    hp.Shear_Capacity = 2.0e5;
    Pile_Section_Data(2).i_Section_Type = Section_Elastic;
    Moment_Curvature_Tables.NomMomentCap(1, 1) = 4.0e6;
    Moment_Curvature_Tables.NomMomentCap(1, 2) = 3.0e6;
    const std::string long_name = "Strength I: dead, live and wind loads on the head, ends here";
    Combination(1, 0.9, 0.9, 1, long_name);
    Combination(2, 1.0, 0.75, 2, "Extreme");
    Maxima(1, 1, 1.8e6, 4, 9.0e4, 1);
    Maxima(2, 1, 5.0e5, 6, -2.0e4, 6);
    Maxima(1, 2, -3.0e6, 5, 3.0e4, 2);
    Maxima(2, 2, 7.0e5, 6, 1.0e4, 6);
    Load_Case_Summary.TopY(1) = 0.5;
    Load_Case_Summary.TopRotation(1) = -0.002;

    Write_LRFD_Performance();
    const auto& r = LRFD_Check_Results;
    EXPECT_DOUBLE_EQ(r.MCapFactored(1, 1), 3.6e6);
    EXPECT_DOUBLE_EQ(r.MFraction(1, 1), 0.5);
    EXPECT_DOUBLE_EQ(r.MCapFactored(1, 2), 3.0e6);
    EXPECT_DOUBLE_EQ(r.MFraction(1, 2), 1.0);
    EXPECT_DOUBLE_EQ(r.VCapFactored(1, 1), 1.8e5);
    EXPECT_DOUBLE_EQ(r.VFraction(1, 1), 0.5);
    EXPECT_DOUBLE_EQ(r.VFraction(1, 2), 0.2);
    for (int k = 1; k <= 2; ++k) {  // the elastic section is never checked
        EXPECT_EQ(r.i_MCheck_Kind(2, k), Check_Elastic);
        EXPECT_EQ(r.MFraction(2, k), 0.0);
        EXPECT_EQ(r.VFraction(2, k), 0.0);
    }
    EXPECT_EQ(r.i_MCriticalCase, 2);
    EXPECT_EQ(r.i_MCriticalSection, 1);
    EXPECT_EQ(r.i_VCriticalCase, 1);  // 0.5 over 0.2
    EXPECT_EQ(r.i_VCriticalSection, 1);
    EXPECT_EQ(r.NumLRFDFails, 1);
    EXPECT_EQ(Warnings_400(), 1);

    const std::string report = Report();
    const std::string row_1_1 = "  1 " "   1   " + Txt("   0.90   ") + Num(3.6e6) + Num(1.8e6) + Num(0.5) +
                                Txt("   Pass   ") + Txt("   0.90   ") + Num(1.8e5) + Num(9.0e4) + Num(0.5) +
                                Txt("   Pass   ") + Num(0.5) + Num(-0.002) + " " +
                                test::Trim_Right_Blanks(long_name.substr(0, 45)) + "\n";
    EXPECT_NE(report.find(row_1_1), std::string::npos) << report;
    const std::string row_1_2 = "    " "   2   " + Txt("   0.90   ") + Txt(" Infinite ") + Num(5.0e5) +
                                Txt("    N/A   ") + Txt("    N/A   ") + Txt("   0.90   ") + Txt(" Infinite ") +
                                Num(-2.0e4) + Txt("    N/A   ") + Txt("    N/A   ");
    EXPECT_NE(report.find(row_1_2), std::string::npos) << report;
    EXPECT_NE(report.find(Num(-3.0e6) + Num(1.0) + Txt("   FAIL   ")), std::string::npos) << report;
    EXPECT_NE(report.find("Load       " + Txt("Resistance") + Txt("  Moment  ")), std::string::npos) << report;
    EXPECT_NE(report.find(" No.  No.  " + Txt("for Moment") + Txt("of Section")), std::string::npos) << report;
    EXPECT_NE(report.find("----------- " + std::string(12, '-') + " "), std::string::npos) << report;
    EXPECT_NE(report.find("\n\n1 LRFD load combinations have failed.\n"), std::string::npos) << report;

    // The critical cases name the H-pile in combination 2 at node 5, 720 in = 60 ft down.
    Write_LRFD_Critical_Cases();
    const std::string critical = Report().substr(report.size());
    EXPECT_EQ(critical,
              "\n\n"
              "The load case and pile section with the greatest level of developed moment\n"
              "capacity:\n"
              "\n"
              "LRFD Load Case No.                    = 2\n"
              "Pile Section No.                      = 1\n"
              "Node Number of Max. Developed Moment  = 5\n"
              "Depth of Maximum Developed Moment     = 60.00 ft\n"
              "Maximum Developed Bending Moment      = -3000000. in-lbs\n"
              "Factored Moment Capacity at Node      = 3000000. in-lbs\n"
              "Fraction of Allowable Moment Capacity = 1.0000\n"
              "\n\n"
              "The load case and pile section with the greatest level of developed shear\n"
              "capacity:\n"
              "\n"
              "LRFD Load Case No.                    = 1\n"
              "Pile Section No.                      = 1\n"
              "Node Number of Maximum Shear Force    = 1\n"
              "Depth of Maximum Developed Shear      = 0.00 ft\n"
              "Maximum Developed Shear Force         = 90000.00 lbs\n"
              "Factored Shear Capacity at Node       = 180000.00 lbs\n"
              "Fraction of Allowable Shear Capacity  = 0.5000\n");
}

// Tapered elastic-plastic section: the node of greatest |value / (capacity x phi)|
// wins, ties keep the upper node, nodes without a capacity are passed over.
//   moment, phi 1: 500/1000 = 0.5, 480/800 = 0.6, 360/600 = 0.6, 200/400 = 0.5, node 5 no capacity;
//   shear, phi 0.5: 10/50 = 0.2, |-50|/50 = 1.0 (FAIL), 20/50 = 0.4.
TEST_F(LRFD_Performance, TaperedSectionSearchesItsNodes) {
    Map_Section(1, 1, 5);
    auto& sec = Pile_Section_Data(1);
    sec.i_Section_Type = Section_Elastic_Plastic;
    sec.i_Elastic_Shape = 3;
    sec.b_Section_Tapered = True_Value;
    sec.b_Shear_Capacity_Given = True_Value;
    Combination(1, 1.0, 0.5, 1, "Service");
    const double mcap[5] = {1000, 800, 600, 400, 0};
    const double m[5] = {500, 480, 360, 200, 999};
    const double v[5] = {10, -50, 20, 0, 0};
    for (int n = 1; n <= 5; ++n) {
        Pile_Node_Data.MCapNode(n) = mcap[n - 1];
        Pile_Node_Data.VCapNode(n) = 100.0;
        Load_Case_Profiles.MProfile(n, 1) = m[n - 1];
        Load_Case_Profiles.VProfile(n, 1) = v[n - 1];
    }
    Maxima(1, 1, 999, 5, -50, 2);

    Write_LRFD_Performance();
    const auto& r = LRFD_Check_Results;
    EXPECT_EQ(r.NodeMCritical(1, 1), 2);
    EXPECT_DOUBLE_EQ(r.MDeveloped(1, 1), 480.0);
    EXPECT_DOUBLE_EQ(r.MCapFactored(1, 1), 800.0);
    EXPECT_DOUBLE_EQ(r.MFraction(1, 1), 0.6);
    EXPECT_EQ(r.NodeVCritical(1, 1), 2);
    EXPECT_DOUBLE_EQ(r.VCapFactored(1, 1), 50.0);
    EXPECT_DOUBLE_EQ(r.VFraction(1, 1), 1.0);
    EXPECT_EQ(Warnings_400(), 1);

    const std::size_t before = Report().size();
    Write_LRFD_Critical_Cases();
    const std::string critical = Report().substr(before);
    EXPECT_NE(critical.find("Pile Section No.                      = 1  (Note this section is tapered)\n"
                            "Node Number of Max. Developed Moment  = 2\n"
                            "Depth of Maximum Developed Moment     = 15.00 ft\n"
                            "Maximum Developed Bending Moment      = 480. in-lbs\n"
                            "Factored Moment Capacity at Node      = 800. in-lbs\n"
                            "Fraction of Allowable Moment Capacity = 0.6000\n"),
              std::string::npos)
        << critical;
    EXPECT_NE(critical.find("Maximum Developed Shear Force         = -50.00 lbs\n"
                            "Factored Shear Capacity at Node       = 50.00 lbs\n"
                            "Fraction of Allowable Shear Capacity  = 1.0000\n"),
              std::string::npos)
        << critical;
}

// Sections without a capacity are N/A, never a FAIL from a division by zero:
// a steel pipe whose nominal moment is 0 and whose shear capacity was not
// given. Section 2, elastic-plastic and bent to zero everywhere, has no node
// of its largest moment recorded and checks its top node's capacity. SI units.
TEST_F(LRFD_Performance, NoCapacityIsNotApplicableAndZeroMomentsUseTheTopNode) {
    Run_Options.IUNITS = Units_SI;
    Map_Section(1, 1, 5);
    Map_Section(2, 6, 11);
    Pile_Section_Data(1).i_Section_Type = Section_Steel_Pipe;
    Pile_Section_Data(2).i_Section_Type = Section_Elastic_Plastic;
    Pile_Section_Data(2).i_Elastic_Shape = 3;
    Pile_Section_Data(2).b_Shear_Capacity_Given = True_Value;
    Pile_Section_Data(2).Shear_Capacity = 400.0;
    Pile_Node_Data.MCapNode(6) = 2000.0;
    Combination(1, 0.9, 0.9, 1, "Strength I");
    Maxima(1, 1, 350.0, 3, 120.0, 2);
    Maxima(2, 1, 0.0, 0, 0.0, 0);

    Write_LRFD_Performance();
    const auto& r = LRFD_Check_Results;
    EXPECT_EQ(r.i_MCheck_Kind(1, 1), Check_No_Capacity);
    EXPECT_EQ(r.i_VCheck_Kind(1, 1), Check_No_Capacity);
    EXPECT_EQ(r.MFraction(1, 1), 0.0);
    EXPECT_EQ(r.i_MCheck_Kind(2, 1), Check_Capacity);
    EXPECT_DOUBLE_EQ(r.MCapFactored(2, 1), 1800.0);
    EXPECT_EQ(r.NodeMCritical(2, 1), 6);
    EXPECT_EQ(r.NodeVCritical(2, 1), 6);
    EXPECT_EQ(Warnings_400(), 0);
    const std::string report = Report();
    EXPECT_EQ(report.find("Inf"), std::string::npos);
    EXPECT_EQ(report.find("NaN"), std::string::npos);
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_NE(report.find("  1 " "   1   " + Txt("   0.90   ") + Txt("    N/A   ") + Num(350.0) +
                          Txt("    N/A   ") + Txt("    N/A   ")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(Txt("   kN-m   ") + Txt("   kN-m   ")), std::string::npos) << report;
    EXPECT_NE(report.find("\n\nAll LRFD load combinations have passed for all pile sections.\n"), std::string::npos);

    // All fractions 0: the critical pair is combination 1, section 1, at its largest moment.
    Write_LRFD_Critical_Cases();
    const std::string critical = Report().substr(report.size());
    EXPECT_NE(critical.find("LRFD Load Case No.                    = 1\n"
                            "Pile Section No.                      = 1\n"
                            "Node Number of Max. Developed Moment  = 3\n"
                            "Depth of Maximum Developed Moment     = 360.00 m\n"
                            "Maximum Developed Bending Moment      = 350. kN-m\n"
                            "Factored Moment Capacity at Node      = N/A\n"
                            "Fraction of Allowable Moment Capacity = N/A\n"),
              std::string::npos)
        << critical;
    EXPECT_EQ(critical.find("shear"), std::string::npos);  // section 1 has no shear capacity
}

// Ties keep the earlier combination, then the lower section; a fraction that
// is not a number fails but never becomes the critical pair.
TEST_F(LRFD_Performance, TiesKeepTheFirstPairAndNotANumberFails) {
    Map_Section(1, 1, 3);
    Map_Section(2, 4, 6);
    for (int s = 1; s <= 2; ++s) {
        Pile_Section_Data(s).i_Section_Type = Section_Drilled_Shaft;
        Moment_Curvature_Tables.NomMomentCap(s, 1) = 1000.0;
    }
    Combination(1, 1.0, 1.0, 1, "A");
    Combination(2, 1.0, 1.0, 1, "B");
    Maxima(2, 1, 0.0, 4, 0.0, 4);
    Maxima(1, 2, std::nan(""), 2, 0.0, 1);
    Maxima(2, 2, -700.0, 5, 0.0, 4);  // 0.7
    Maxima(1, 1, 700.0, 1, 0.0, 1);   // 0.7 as well, and earlier
    Write_LRFD_Performance();
    const auto& r = LRFD_Check_Results;
    EXPECT_EQ(r.i_MCriticalCase, 1);
    EXPECT_EQ(r.i_MCriticalSection, 1);
    EXPECT_EQ(r.NumLRFDFails, 1);  // the not-a-number entry
    EXPECT_EQ(Warnings_400(), 1);
}

// The narrow report writes a moment table, then a shear table: each counts
// and warns only the verdicts it writes. Full width counts FAIL entries, not
// combinations: two moment FAILs and one shear FAIL in one combination give 3.
TEST_F(LRFD_Performance, FailCountsPerTableInNarrowAndFullWidthReports) {
    Map_Section(1, 1, 3);
    Map_Section(2, 4, 6);
    for (int s = 1; s <= 2; ++s) {
        auto& sec = Pile_Section_Data(s);
        sec.i_Section_Type = Section_Drilled_Shaft;
        sec.b_Shear_Capacity_Given = True_Value;
        sec.Shear_Capacity = 100.0;
        Moment_Curvature_Tables.NomMomentCap(s, 1) = 1000.0;
    }
    Combination(1, 1.0, 1.0, 1, "Strength I");
    Maxima(1, 1, 1500.0, 2, 150.0, 1);  // moment 1.5, shear 1.5: both FAIL
    Maxima(2, 1, -1000.0, 5, 10.0, 4);  // moment 1.0 FAIL, shear 0.1 Pass

    Run_Options.ib_PrintNarrowReport = True_Value;
    Write_Results_Summary();
    std::string report = Report();
    EXPECT_NE(report.find("2 LRFD load combinations have failed.\n\n"), std::string::npos) << report;
    EXPECT_NE(report.find("1 LRFD load combinations have failed.\n\n\n"), std::string::npos) << report;
    EXPECT_EQ(Warnings_400(), 3);
    EXPECT_NE(report.find("Pile Section No.                      = 1\n"
                          "Node Number of Maximum Shear Force    = 1\n"
                          "Depth of Maximum Developed Shear      = 0.00 ft\n"),
              std::string::npos)
        << report;

    Run_Options.ib_PrintNarrowReport = False_Value;
    const std::size_t before = report.size();
    Write_Results_Summary();
    report = Report().substr(before);
    EXPECT_NE(report.find("\n\n3 LRFD load combinations have failed.\n"), std::string::npos) << report;
    EXPECT_EQ(Warnings_400(), 6);
}

}  // namespace
}  // namespace torvi
