#include <gtest/gtest.h>

#include "engine/case_results.hpp"
#include "engine/model/case_result_records.hpp"
#include "engine/model/records.hpp"
#include "engine/output/run_units.hpp"

namespace torvi {
namespace {

// Five nodes 1 m apart, EI = 102400, Es = 512, deflections z/1024 with
// z = 40, 24, 12, 4, -2 (58 and 78 at the imaginary nodes above the head, -8
// below the tip). By hand from the finite-difference forms:
// M = 100 x (second difference of z) = 200, 400, 400, 200, 0;
// V = 100, 100, -100, -200, 0; p = -512 y = -20, -12, -6, -2, 1;
// head slope (24 - 58) / 2048; stress |M| x 0.25 / 0.001 = 250 |M|.
void Set_Up_Case() {
    Reset_All_Records();
    Run_Options.IUNITS = 2;
    Run_Options.i_Analysis_Type = 3;
    auto& nd = Pile_Node_Data;
    nd.NumNodes = 5;
    nd.PileIncrement = 1.0;
    const double z[6] = {40, 24, 12, 4, -2, -8};
    for (int i = 1; i <= 6; ++i) nd.YNode(i) = z[i - 1] / 1024.0;
    nd.YImagNode0 = 58.0 / 1024.0;
    nd.YImagNodeM1 = 78.0 / 1024.0;
    for (int i = 1; i <= 5; ++i) {
        nd.XNode(i) = i - 1.0;
        nd.EINode(i) = 102400.0;
        nd.EsNode(i) = 512.0;
        Pile_Section_Map.i_SectionOfNode(i) = 1;
    }
    Pile_Section_Map.i_Number_of_Sections = 1;
    Pile_Section_Data(1).i_Section_Type = 11;
    auto& t = Pile_Property_Table;
    t.NumPropPoints = 2;
    t.XPropPoint(2) = 4.0;
    for (int p = 1; p <= 2; ++p) {
        t.WidthPropPoint(p) = 0.5;
        t.IPropPoint(p) = 0.001;
        t.AreaPropPoint(p) = 0.1;
    }
    Pile_Solution_State.i_Current_Load_Type = 1;
    Pile_Head_Loading.NumLoadCases = 1;
    Pile_Head_Loading.i_LoadType(1) = 1;
}

// Everything a report of the case reads is stored by the collection alone:
// no report writer runs and nothing is written to any file.
TEST(Case_Results, CollectionCompletesTheCaseRecordsWithoutAnyWriter) {
    Set_Up_Case();
    for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
    Collect_Load_Case_Results(1, 7);
    for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) EXPECT_EQ(Unit_Stream(u).Memory_Text(), "");
    Close_Run_Units();

    const auto& s = Load_Case_Summary;
    EXPECT_EQ(s.TopY(1), 40.0 / 1024.0);
    EXPECT_EQ(s.HeadYCase(1), 40.0 / 1024.0);
    EXPECT_EQ(s.HeadSlopeCase(1), -34.0 / 2048.0);
    EXPECT_EQ(s.TopRotation(1), -34.0 / 2048.0);
    EXPECT_DOUBLE_EQ(s.HeadMCase(1), 200.0);
    EXPECT_DOUBLE_EQ(s.HeadVCase(1), 100.0);
    EXPECT_DOUBLE_EQ(s.TopV(1), 100.0);
    EXPECT_DOUBLE_EQ(s.MaxMoment(1), 400.0);  // nodes 2 and 3 tie: the upper one holds it
    EXPECT_EQ(s.XMaxMoment(1), 1.0);
    EXPECT_DOUBLE_EQ(s.MaxShear(1), -200.0);
    EXPECT_EQ(s.XMaxShear(1), 3.0);

    const auto& c = Case_Results;
    EXPECT_EQ(c.Collected_Case, 1);
    EXPECT_EQ(c.Iterations(1), 7);
    EXPECT_EQ(c.ZeroDeflectionPoints(1), 1);  // between z = 4 and z = -2

    const double M[5] = {200, 400, 400, 200, 0}, V[5] = {100, 100, -100, -200, 0}, p[5] = {-20, -12, -6, -2, 1};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(c.MNode(i), M[i - 1], 1e-9) << i;
        EXPECT_NEAR(c.VNode(i), V[i - 1], 1e-9) << i;
        EXPECT_NEAR(c.pNode(i), p[i - 1], 1e-12) << i;
        EXPECT_NEAR(c.StressNode(i), 250.0 * M[i - 1], 1e-6) << i;
        EXPECT_EQ(Pile_Node_Data.SoilReactionNode(i), c.pNode(i));
        EXPECT_EQ(Load_Case_Profiles.MProfile(i, 1), c.MNode(i));
        EXPECT_EQ(Load_Case_Profiles.pProfile(i, 1), c.pNode(i));
        EXPECT_EQ(Load_Case_Profiles.EIProfile(i, 1), 102400.0);
    }
    EXPECT_EQ(c.SlopeNode(1), -34.0 / 2048.0);
    EXPECT_EQ(c.SlopeNode(3), (4.0 - 24.0) / 2048.0);

    const auto& sm = Section_Maxima;
    EXPECT_DOUBLE_EQ(sm.MMaxSection(1, 1), 400.0);
    EXPECT_EQ(sm.NodeMMaxSection(1, 1), 2);
    EXPECT_DOUBLE_EQ(sm.VMaxSection(1, 1), -200.0);
    EXPECT_EQ(sm.NodeVMaxSection(1, 1), 4);
}

// A second case reuses nothing of the first: its maxima start afresh at the head.
TEST(Case_Results, EveryCaseStartsItsMaximaAfresh) {
    Set_Up_Case();
    Collect_Load_Case_Results(1, 7);
    for (int i = 1; i <= 6; ++i) Pile_Node_Data.YNode(i) = 0.0;
    Pile_Node_Data.YImagNode0 = Pile_Node_Data.YImagNodeM1 = 0.0;
    Collect_Load_Case_Results(2, 3);
    const auto& s = Load_Case_Summary;
    EXPECT_EQ(s.MaxMoment(2), 0.0);
    EXPECT_EQ(s.XMaxMoment(2), 0.0);
    EXPECT_EQ(s.XMaxShear(2), 0.0);
    EXPECT_EQ(Case_Results.ZeroDeflectionPoints(2), 0);
    EXPECT_EQ(Section_Maxima.NodeMMaxSection(1, 2), 0);
    EXPECT_DOUBLE_EQ(s.MaxMoment(1), 400.0);  // case 1 kept
    EXPECT_EQ(Case_Results.Collected_Case, 2);
}

}  // namespace
}  // namespace torvi
