/*
 * Runs Read_Soil_Layers on bodies held in memory and checks the layer table, the soil profile, the
 * user p-y curves and the error texts. Layer l owns profile points 2l-1 (top) and 2l (bottom). In
 * the input a layer is one line with model code, top and bottom depth, followed by the property
 * lines its model takes. Tests place marker values in the global records before a reading to see
 * what a refused input leaves untouched, and a status code is the input error number plus 100.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "input/read_soil_layers.hpp"
#include "sections_and_soil_fixture.hpp"

namespace torvi {
namespace {

// Shares the fixture of the section tests, which resets the records and opens the output in memory
// before each test.
class Soil_Layers_Reader : public test::Section_Body_Test {};

// Short names for the two global records, returned by reference so that they show the state after
// the latest reading.
const auto& P() { return Soil_Property_Profile; }
const auto& L() { return Soil_Layer_Data; }

// A property read at point j (2l-1 top, 2l bottom of layer l).
struct Property {
    // Printed when a check fails, since one loop compares the properties of all the models.
    const char* name;
    // Takes a profile point, not a layer, so one accessor serves the top and the bottom of any
    // layer.
    std::function<double(int j)> at;
    double top, bottom;
};

// The subgrade modulus is stored per layer, in separate top and bottom arrays, and not per point.
// Odd points are tops and even ones bottoms: point 3 gives the top of layer 2, (3 + 1) / 2, and
// point 4 its bottom, 4 / 2.
double K_At(int j) { return j % 2 ? L().Subgrade_k_Top((j + 1) / 2) : L().Subgrade_k_Bottom(j / 2); }

struct Model_Case {
    // Also the position in the list: the codes run from 1 to 18 in order, so layer l has code l.
    int32_t code;
    // Null for a model without property lines, which then contributes only its depth line to the
    // body.
    const char* top_line;  // with the point lines of a user curve
    const char* bottom_line;
    std::vector<Property> properties;
};

// Puts all 18 models in a single profile, so an item read too many or too few in one layer also
// spoils the layers below it. Top and bottom values mostly differ, which shows up a swap of the
// two points.
TEST_F(Soil_Layers_Reader, EveryModelReadsItsOwnItemsIntoItsPoints) {
    auto gamma = [](int j) { return P().Gamma_Profile(j); };
    auto cu = [](int j) { return P().Cu_Profile(j); };
    auto eps = [](int j) { return P().Eps50_Profile(j); };
    auto phi = [](int j) { return P().Phi_Profile(j); };
    auto spt = [](int j) { return P().SPT_N_Profile(j); };
    auto qc = [](int j) { return P().qc_Profile(j); };
    // Several models share storage for different quantities: the unconfined strength of codes 8
    // and 9 is found in the Cu profile, and Eir of code 8 in the subgrade modulus arrays. Code 16
    // has a strength profile of its own.
    const std::vector<Model_Case> cases = {
        {1, "110 500 0.02", "112 800 0.01",
         {{"gamma", gamma, 110, 112}, {"cu", cu, 500, 800}, {"e50", eps, 0.02, 0.01}}},
        {2, "115 2000 0.005 500", "116 2500 0.004 600",
         {{"gamma", gamma, 115, 116}, {"cu", cu, 2000, 2500}, {"e50", eps, 0.005, 0.004}, {"k", K_At, 500, 600}}},
        {3, "120 3000 0.004", "121 3500 0.003", {{"cu", cu, 3000, 3500}, {"e50", eps, 0.004, 0.003}}},
        {4, "118 1500 0.006 400", "119 1600 0.005 450", {{"cu", cu, 1500, 1600}, {"k", K_At, 400, 450}}},
        {5, "60 32 60", "62 34 90", {{"gamma", gamma, 60, 62}, {"phi", phi, 32, 34}, {"k", K_At, 60, 90}}},
        {6, "63 35 125", "64 36 150", {{"phi", phi, 35, 36}, {"k", K_At, 125, 150}}},
        {7, "55", "56", {{"gamma", gamma, 55, 56}}},
        {8, "140 1000 50000 50 0.0005", "141 1200 60000 60 0.0004",
         {{"qu", cu, 1000, 1200},
          {"Eir", K_At, 50000, 60000},
          {"RQD", [](int j) { return P().RQD_Profile(j); }, 50, 60},
          {"krm", [](int j) { return P().krm_Profile(j); }, 0.0005, 0.0004}}},
        {9, "145 1500", "146 1800", {{"gamma", gamma, 145, 146}, {"qu", cu, 1500, 1800}}},
        {10, "125 2 20 150 3000 4000", "126 1 25 160 3100 4100",
         {{"test", [](int j) { return double(P().i_Field_Test_Type(j)); }, 2, 1},
          {"N60", spt, 20, 25},
          {"qc", qc, 150, 160},
          {"Edmt", [](int j) { return P().Edmt_Profile(j); }, 3000, 3100},
          {"Epmt", [](int j) { return P().Epmt_Profile(j); }, 4000, 4100}}},
        {11, "122 400 30 0.01 200", "123 450 31 0.009 210",
         {{"cu", cu, 400, 450}, {"phi", phi, 30, 31}, {"e50", eps, 0.01, 0.009}, {"k", K_At, 200, 210}}},
        {12, "100 300", "101 320", {{"gamma", gamma, 100, 101}, {"qc", qc, 300, 320}}},
        {13, "105 1000", "106 1200", {{"Es", [](int j) { return P().Elastic_k_Profile(j); }, 1000, 1200}}},
        {14, "107 2\n0 0\n1 500", "108 3\n0 0\n0.5 300\n2 700", {{"gamma", gamma, 107, 108}}},
        {15, "109 600 0.01 0.25", "110 700 0.008 0.5",
         {{"cu", cu, 600, 700}, {"e50", eps, 0.01, 0.008}, {"J", [](int j) { return P().J_Profile(j); }, 0.25, 0.5}}},
        // The rock type and GSI of the top line hold for the whole layer.
        {16, "150 5000 12 0.25 45 3000000 1000000", "151 5500 35 0.3 60 3100000 1100000",
         {{"qu", [](int j) { return P().HB_qu_Profile(j); }, 5000, 5500},
          {"rock", [](int j) { return double(P().i_HB_Rock_Type(j)); }, 12, 12},
          {"nu", [](int j) { return P().Poisson_Profile(j); }, 0.25, 0.3},
          {"GSI", [](int j) { return P().GSI_Profile(j); }, 45, 45},
          {"Ei", [](int j) { return P().Ei_Profile(j); }, 3000000, 3100000},
          {"Erm", [](int j) { return P().Erm_Profile(j); }, 1000000, 1100000}}},
        {17, "115 10 200 0.05", "116 12 250 0.04",
         {{"N160", spt, 10, 12},
          {"Sr", [](int j) { return P().Residual_Strength_Profile(j); }, 200, 250},
          {"e50", eps, 0.05, 0.04}}},
        {18, nullptr, nullptr, {}},
    };
    // Layers 2 ft thick, one below the other: the depths stay as read.
    std::string body = std::to_string(cases.size()) + "\n";
    // Index i counts from 0, so layer i + 1 runs from 2i to 2i + 2: the first from 0 to 2, the
    // last from 34 to 36.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        body += std::to_string(c.code) + " " + std::to_string(2 * i) + " " + std::to_string(2 * i + 2) + "\n";
        if (c.top_line) body += std::string(c.top_line) + "\n" + c.bottom_line + "\n";
    }
    Use_US();
    Give_Body(body);
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    // Together with the values below this shows that each model took exactly its own lines.
    EXPECT_EQ(Lines_Read(), Input_Data_Unit().lines.size());
    EXPECT_EQ(L().i_Number_of_Layers, 18);
    // Two points for each of 18 layers; the unit weight profile has its own count and depths,
    // filled alongside.
    EXPECT_EQ(P().Num_Profile_Points, 36);
    EXPECT_EQ(P().Num_Gamma_Profile_Points, 36);
    // The ground surface is taken from the top of the first layer.
    EXPECT_EQ(Pile_Property_Table.XGroundSurface, 0.0);
    EXPECT_EQ(Messages(), "Reading soil layering data\n");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        const int l = static_cast<int>(i) + 1;
        // l counts from 1, so the top is 2 * (l - 1), the same depth the body was built with.
        const double top = 2.0 * (l - 1);
        SCOPED_TRACE(Run_Text_Tables.py_Type_Names(c.code));
        EXPECT_EQ(L().i_SoilLayer_py_Type(l), c.code);
        EXPECT_EQ(L().XLayerTop(l), top);
        EXPECT_EQ(L().XLayerBottom(l), top + 2);
        EXPECT_EQ(P().X_Profile(2 * l - 1), top);
        EXPECT_EQ(P().X_Gamma_Profile(2 * l), top + 2);
        // The list is empty for the frozen soil, for which only the code and depths are checked.
        for (const auto& p : c.properties) {
            EXPECT_DOUBLE_EQ(p.at(2 * l - 1), p.top) << p.name;
            EXPECT_DOUBLE_EQ(p.at(2 * l), p.bottom) << p.name;
        }
    }
    const auto& u = User_PY_Curve_Data;
    // The user curve is layer 14, so its points are 2 * 14 - 1 = 27 and 28, and its depths 26 and
    // 28. The curves are indexed by profile point, not by their order among the user curves.
    EXPECT_EQ(u.X_User_PY_Curve(27), 26.0);
    EXPECT_EQ(u.X_User_PY_Curve(28), 28.0);
    EXPECT_EQ(u.Num_User_PY_Points(27), 2);
    // The number of curve points may differ between top and bottom, here 2 and 3.
    EXPECT_EQ(u.Num_User_PY_Points(28), 3);
    EXPECT_EQ(u.User_PY_y(27, 2), 1.0);
    EXPECT_EQ(u.User_PY_p(27, 2), 500.0);
    EXPECT_EQ(u.User_PY_y(28, 3), 2.0);
    EXPECT_EQ(u.User_PY_p(28, 2), 300.0);
}

// The first layer has to reach below the pile head at depth 0. It may begin above the head, but a
// bottom at or above 0 is refused.
TEST_F(Soil_Layers_Reader, FirstLayerAbovePileHeadEndingAtOrAboveItIsErrorSixtyOne) {
    struct Case {
        const char* layer;
        // Whether input error 61 is expected for this depth range.
        bool raised;
    };
    // A layer running upwards from the head is refused for its thickness.
    const Case cases[] = {{"-2 -1", true}, {"-2 0", true}, {"-2 0.5", false}, {"0 0.5", false}};
    // A bottom at exactly 0 is refused like one at -1, while 0.5 is enough to pass.
    for (const auto& c : cases) {
        Reset_All_Records();
        Clear_Output();
        // Marker values for the point count and the ground surface, chosen to differ from what any
        // of these layers would store.
        Soil_Property_Profile.Num_Profile_Points = 8;
        Pile_Property_Table.XGroundSurface = 3.5;
        Give_Body(std::string("1\n7 ") + c.layer + "\n50\n51\n");
        Read_Soil_Layers();
        EXPECT_EQ(Run_Status.i_Error_Code, c.raised ? 161 : 0) << c.layer;
        if (c.raised) {
            // The layer count is already stored when the depths are checked; the point count and
            // the ground surface are not, and so keep their markers.
            EXPECT_EQ(L().i_Number_of_Layers, 1);
            EXPECT_EQ(P().Num_Profile_Points, 8);
            EXPECT_EQ(Pile_Property_Table.XGroundSurface, 3.5);
            // The reading stops after the count and the depth line, before the unit weights.
            EXPECT_EQ(Lines_Read(), 2u);
        } else {
            // A layer from -2 to 0.5 puts the ground surface at -2, above the pile head.
            EXPECT_EQ(Pile_Property_Table.XGroundSurface, L().XLayerTop(1));
            EXPECT_EQ(P().Gamma_Profile(2), 51.0);
        }
    }
    Reset_All_Records();
    Clear_Output();
    Give_Body("1\n7 -2 -1\n50\n51\n");
    Read_Soil_Layers();
    const std::string block =
        "\n**** INPUT ERROR NO. 61 ****\n\n"
        "There is an error in the definition of the depth range for the top soil layer.\n"
        "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero.\n"
        "          Soil layer 1 in the section SOIL LAYERS (line 2) extends from -2 to -1.\n"
        "          This may cause the algorithm  for layering correction to p-y curves to\n"
        "          generate incorrect p-y curves for layers below the top layer.\n"
        "Solution: The top soil layer must extend from the ground surface to below the pile head.\n"
        "          Soil layer 1 must be defined so that the vertical effective stress at the pile\n"
        "          head is correctly generated with the correct vertical thickness for the top layer.\n"
        "          One way to correct the input data is to combine the upper soil layers into a single\n"
        "          layer with an effective unit weight that results in the correct effective stress\n"
        "          at the pile head and to extend the upper layer to just below the top of the pile.\n\n";
    // The report gets the block and the closing line about the early end. The message file has the
    // opening line and the block, but not the closing line.
    EXPECT_EQ(Report(), block + "\n\nTorvi ended prematurely due to input error number INP00061\n");
    EXPECT_EQ(Messages(), "Reading soil layering data\n" + block);
}

// Code 18 has only its depth line. It still takes its place in the layer table and its two profile
// points, so that the layers below it keep their numbering.
TEST_F(Soil_Layers_Reader, FrozenSoilReadsNoLinesButCounts) {
    // Points 3 and 4 belong to layer 2, the frozen one; the markers show whether anything is
    // written there besides the depths.
    Soil_Property_Profile.Cu_Profile(3) = 7.0;
    Soil_Property_Profile.Gamma_Profile(4) = 8.0;
    Give_Body("3\n1 0 10\n110 500 0.02\n112 800 0.01\n18 10 20\n5 20 30\n60 32 60\n62 34 90\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    EXPECT_EQ(L().i_Number_of_Layers, 3);
    EXPECT_EQ(P().X_Profile(3), 10.0);
    EXPECT_EQ(P().X_Profile(4), 20.0);
    EXPECT_EQ(P().Cu_Profile(3), 7.0);
    EXPECT_EQ(P().Gamma_Profile(4), 8.0);
    EXPECT_EQ(P().Phi_Profile(5), 32.0);
}

// A soil profile of no layers would leave the pile in air: the count must
// lie between 1 and 40 before anything is stored with it.
TEST_F(Soil_Layers_Reader, NoLayersOrANegativeCountIsInputError92) {
    // The last value is the lowest 32-bit integer, which cannot be doubled into a point count
    // without overflow; it has to be refused as it was read.
    for (const char* n : {"0", "-3", "-2147483648"}) {
        SCOPED_TRACE(n);
        Reset_All_Records();
        Clear_Output();
        // Markers of an earlier profile of 5 layers and 10 points, which a refused count must
        // leave standing.
        Soil_Layer_Data.i_Number_of_Layers = 5;
        Soil_Property_Profile.Num_Profile_Points = 10;
        Give_Body(std::string(n) + "\n1 0 10\n");
        Read_Soil_Layers();
        EXPECT_EQ(Run_Status.i_Error_Code, 192);
        EXPECT_NE(Report().find(std::string("The number of soil layers in the section SOIL LAYERS is ") + n +
                                " (line 1).\n          It must lie between 1 and 40."),
                  std::string::npos)
            << Report();
        // Only the count was read; the layer line behind it was not touched.
        EXPECT_EQ(Lines_Read(), 1u);
        EXPECT_EQ(L().i_Number_of_Layers, 5);
        EXPECT_EQ(P().Num_Profile_Points, 10);
    }
}

// Layers are given from the top down, each starting at the bottom of the one
// above; a rounding overlap or gap is let pass, anything else is input error
// 41 naming the layers, the line and the depths.
TEST_F(Soil_Layers_Reader, LayersOutOfOrderOverlappingApartOrWithoutThicknessAreInputError41) {
    // The two unit weight lines that follow a layer of code 7. They complete both layers, so the
    // depths are the only thing that can be refused.
    const std::string lines = "\n50\n51\n";
    struct Case {
        const char* name;
        std::string second_layer;  // after a layer 0 to 10 ft
        std::string problem;       // empty: accepted
    };
    // A mismatch of 0.0005 at depth 10 passes, one of 0.01 does not. Where several faults apply,
    // one is named: a layer from 20 to 15 is reported for its thickness and not for the gap, and
    // one from -5 to 0 for its order and not for the overlap.
    const Case cases[] = {
        {"contiguous", "7 10 20", ""},
        {"rounding overlap", "7 9.9995 20", ""},
        {"rounding gap", "7 10.0005 20", ""},
        {"gap", "7 12 20",
         "Problem:  Soil layer 2 in the section SOIL LAYERS (line 5) leaves a gap below layer 1:\n"
         "          no layer lies between the bottom of layer 1, 10, and the top of layer 2, 12.\n"},
        {"gap of a thousandth", "7 10.01 20", "leaves a gap below layer 1:"},
        {"overlap", "7 9 20",
         "Problem:  Soil layer 2 in the section SOIL LAYERS (line 5) overlaps the layer above:\n"
         "          its top, 9, lies above the bottom of layer 1, 10.\n"},
        {"zero thickness", "7 10 10",
         "Problem:  Soil layer 2 in the section SOIL LAYERS (line 5) has no thickness:\n"
         "          the depth of its bottom, 10, is not below its top, 10.\n"},
        {"upside down", "7 20 15", "Soil layer 2 in the section SOIL LAYERS (line 5) has no thickness:"},
        {"out of order", "7 -5 0",
         "Problem:  Soil layer 2 in the section SOIL LAYERS (line 5) is out of order:\n"
         "          its top, -5, lies above the top of layer 1, 0.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        Clear_Output();
        Give_Body("2\n7 0 10" + lines + c.second_layer + lines);
        Read_Soil_Layers();
        if (c.problem.empty()) {
            EXPECT_EQ(Run_Status.i_Error_Code, 0) << Report();
            EXPECT_EQ(L().i_Number_of_Layers, 2);
            continue;
        }
        EXPECT_EQ(Run_Status.i_Error_Code, 141);
        EXPECT_NE(Report().find("**** Input Data Error No. 41 ****\n\nProblem:  Soil layer 2 "), std::string::npos)
            << Report();
        EXPECT_NE(Report().find(c.problem), std::string::npos) << Report();
        EXPECT_NE(Messages().find(c.problem), std::string::npos);
        EXPECT_EQ(Lines_Read(), 5u);  // refused before its property lines are read
    }
}

// Zero points are allowed for a user curve, although zero layers are not. No point lines follow
// then, and the next line is already the bottom line.
TEST_F(Soil_Layers_Reader, UserCurveWithoutTopPointsGoesOnToTheBottomLine) {
    Give_Body("1\n14 0 10\n100 0\n110 2\n0 0\n1 400\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0) << Report();
    const auto& u = User_PY_Curve_Data;
    EXPECT_EQ(u.Num_User_PY_Points(1), 0);
    EXPECT_EQ(u.Num_User_PY_Points(2), 2);
    // The depth is stored even for a curve without points.
    EXPECT_EQ(u.X_User_PY_Curve(1), 0.0);
    EXPECT_EQ(u.X_User_PY_Curve(2), 10.0);
    EXPECT_EQ(P().Gamma_Profile(2), 110.0);
    // Indexed by profile point, then curve point: the second pair of the bottom curve, 1 and 400.
    EXPECT_EQ(u.User_PY_p(2, 2), 400.0);
}

// Covers counts and codes that would run past the tables, and bodies that break off or hold a word
// where a number belongs.
TEST_F(Soil_Layers_Reader, UnusableCountsAndCodesAreInputErrors) {
    const std::string clay = "1 0 10\n110 500 0.02\n112 800 0.01\n";
    struct Case {
        const char* name;
        std::string body;
        int32_t code;
        std::string report_part;
    };
    // The upper limits are 40 layers and 50 points per user curve, each tested one past its end.
    // In the cases with a valid first layer the refusal comes late, at layer 2, and the earlier
    // profile must still be counted as it was.
    const Case cases[] = {
        {"41 layers", "41\n" + clay, 192, "The number of soil layers in the section SOIL LAYERS is 41"},
        {"code 19", "2\n" + clay + "19 10 20\n", 199,
         "\nINPUT ERROR - Unrecognized soil model code 19 for soil layer 2 (the codes are 1 to 18)\n" +
             test::Error_99_Block("19 10 20", 5)},
        {"code 20", "2\n" + clay + "20 10 20\n", 199, "Unrecognized soil model code 20 for soil layer 2"},
        {"code 0", "1\n0 0 10\n", 199, "Unrecognized soil model code 0 for soil layer 1"},
        {"code 21", "1\n21 0 10\n", 199, "Unrecognized soil model code 21 for soil layer 1"},
        {"51 user points", "1\n14 0 10\n100 51\n", 192, "The number of points of user p-y curve 1"},
        {"-1 user points", "1\n14 0 10\n100 -1\n", 192, "The number of points of user p-y curve 1 in the section SOIL LAYERS is -1"},
        {"a word for a code", "1\nclay 0 10\n", 191, "Input Data Error No. 91"},
        {"file ends in a layer", "1\n1 0 10\n110 500 0.02\n", 190, "Input Data Error No. 90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        Clear_Output();
        Soil_Layer_Data.i_Number_of_Layers = 5;
        Soil_Property_Profile.Num_Profile_Points = 10;
        Give_Body(c.body);
        Read_Soil_Layers();
        EXPECT_EQ(Run_Status.i_Error_Code, c.code);
        EXPECT_NE(Report().find(c.report_part), std::string::npos) << Report();
        EXPECT_NE(Messages().find(c.report_part.substr(0, 40)), std::string::npos) << Messages();
        // The point count is stored only after the layers have been read without error, so a
        // failure in any of these cases leaves the marker 10.
        EXPECT_EQ(P().Num_Profile_Points, 10);  // nothing shifted or counted
        EXPECT_EQ(User_PY_Curve_Data.Num_User_PY_Points(1), 0);
        for (int l = 1; l <= 2; ++l) {
            // The code serves as an index into tables such as the model names, so a refused code
            // like 21 must not be left in the layer table.
            const int32_t code = L().i_SoilLayer_py_Type(l);
            EXPECT_TRUE(code >= 0 && code <= 18) << code;
        }
    }
}

// Rock types count from 1 to 71. The values just outside, 0 and 72, are refused while the soil is
// being read, before anything looks up the table with them.
TEST_F(Soil_Layers_Reader, MassiveRockOutsideTheHoekBrownTableIsRefusedWhenRead) {
    for (int32_t type : {0, 72}) {
        SCOPED_TRACE(type);
        Reset_All_Records();
        Clear_Output();
        // The type is the third item of the top line; the bottom line keeps a valid 12, so only
        // the top can cause the error.
        Give_Body("1\n16 0 10\n150 5000 " + std::to_string(type) + " 0.25 45 3000000 1000000\n"
                  "151 5500 12 0.3 60 3100000 1100000\n");
        Read_Soil_Layers();
        EXPECT_EQ(Run_Status.i_Error_Code, 180);
        EXPECT_NE(Report().find("**** Input Data Error No. 80 ****"), std::string::npos) << Report();
    }
    Reset_All_Records();
    Clear_Output();
    Give_Body("1\n16 0 10\n150 5000 71 0.25 45 3000000 1000000\n151 5500 12 0.3 60 3100000 1100000\n");
    Read_Soil_Layers();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);  // the last user-defined type is in the table
}

// A friction angle outside 0..90 degrees has no wedge to compute: input
// error 40 naming the layer, the line and the field, for every model that
// reads one; 0 and angles below 90 are accepted.
// A Reese sand without friction is input error 8 as read, naming the layer,
// its line and the item; the API sand may start at 0 at its top.
TEST_F(Soil_Layers_Reader, FrictionAngleOutsideZeroToNinetyIsInputError40) {
    struct Case {
        const char* name;
        std::string body;
        const char* problem;  // empty: accepted
        // The default is the status of input error 40; cases of the Reese sand with zero friction
        // give 108 for input error 8, and accepted cases ignore it.
        int code = 140;
    };
    const Case cases[] = {
        {"API sand at 0 and 34", "1\n6 0 10\n60 0 90\n62 34 90\n", ""},
        {"sand at 1E-6 and 34", "1\n5 0 10\n60 1E-6 90\n62 34 90\n", ""},
        {"sand at 0 and 34", "1\n5 0 10\n60 0 90\n62 34 90\n",
         "**** Input Data Error No. 8 ****\n\nAn error was detected in the input data for friction angle.\n"
         "Problem:  Zero was input for the friction angle of soil layer 1 (Sand) at its top\n"
         "          in the section SOIL LAYERS (line 3, second item).\n",
         108},
        {"second sand at 34 and 0", "2\n1 0 5\n110 500 0.02\n112 800 0.01\n5 5 10\n60 34 90\n62 0 90\n",
         "Problem:  Zero was input for the friction angle of soil layer 2 (Sand) at its bottom\n"
         "          in the section SOIL LAYERS (line 7, second item).\n",
         108},
        {"sand at 349", "1\n5 0 10\n60 349 90\n62 34 90\n",
         "Problem:  The friction angle of soil layer 1 at its top in the section SOIL LAYERS is 349 degrees (line 3).\n"},
        {"API sand below zero", "1\n6 0 10\n60 35 0\n62 -5 0\n",
         "Problem:  The friction angle of soil layer 1 at its bottom in the section SOIL LAYERS is -5 degrees (line "
         "4).\n"},
        {"cemented silt at 90", "1\n11 0 10\n120 1500 90 0.01 0\n120 1500 32 0.01 0\n",
         "is 90 degrees (line 3).\n          It must lie between 0 and 90 degrees.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        Clear_Output();
        Give_Body(c.body);
        Read_Soil_Layers();
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(Run_Status.i_Error_Code, 0) << Report();
            continue;
        }
        EXPECT_EQ(Run_Status.i_Error_Code, c.code);
        // The status is the error number plus 100, so 108 must appear under the heading No. 8 and
        // 140 under No. 40.
        const std::string heading = "**** Input Data Error No. " + std::to_string(c.code - 100) + " ****";
        EXPECT_NE(Report().find(heading), std::string::npos) << Report();
        EXPECT_NE(Report().find(c.problem), std::string::npos) << Report();
        // The explanation must be in the message file as well as in the report.
        EXPECT_NE(Messages().find(c.problem), std::string::npos) << Messages();
    }
}

}  // namespace
}  // namespace torvi
