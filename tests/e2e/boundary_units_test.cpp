// One problem in SI and in US customary units typed to eight significant
// figures: a node meant to lie on a layer top or a section end is put on the
// same side of it in both, so the two runs agree to the rounding of the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

// A 1200 mm x 25 mm steel pipe over its upper 10 m, 20 mm wall below, 25 m
// long, run at 100 increments (h = 0.25 m) and at 500: soft clay to 3 m
// (node 13 at 100 increments), sand below; 500 kN shear and 1000 kN thrust
// at the head; p-y curves printed at the layer top and at the section end
// (node 41).
const char* const Input_SI = R"(TORVIP8
TITLE
Steel pipe on a layer top and a section end
Units: SI



OPTIONS
Units SI
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
2.5
ConvergenceTolerance
1E-9
PrintPYCurves YES
END OPTIONS
SECTIONS
2
1
4
10
0
1200
25
345000
200000000
2
4
15
0
1200
20
345000
200000000
SOIL LAYERS
2
1 0 3
8 20 0.02
8 30 0.02
5 3 30
10 34 25000
10 34 25000
LOADING
1
1 1 500 0 1000 1
DEPTHS OF PRINTED P-Y CURVES
2
1 3
2 10
END
)";

// The same, every figure converted and rounded to eight significant figures.
// The rounding leaves node 13 at 118.1102357 in, 7e-7 in above the layer top
// at 118.1102364 in, and node 41 2e-6 in above the section end.
const char* const Input_US = R"(TORVIP8
TITLE
Steel pipe on a layer top and a section end
Units: US customary, from SI to eight significant figures



OPTIONS
Units USCS
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
98.425197
ConvergenceTolerance
3.9370079E-8
PrintPYCurves YES
END OPTIONS
SECTIONS
2
1
4
32.808399
0
47.244094
0.98425197
50038.020
29007548
2
4
49.212598
0
47.244094
0.78740157
50038.020
29007548
SOIL LAYERS
2
1 0 9.8425197
50.927043 417.70868 0.02
50.927043 626.56303 0.02
5 9.8425197 98.425197
63.658804 34 92.098963
63.658804 34 92.098963
LOADING
1
1 1 112404.47 0 224808.94 1
DEPTHS OF PRINTED P-Y CURVES
2
1 9.8425197
2 32.808399
END
)";

struct Run_Result {
    std::vector<std::pair<int, int>> layers;  // first and last node of layers 1 and 2
    std::vector<int> sections;                // section of every node
    std::vector<double> y, M, p;              // node profiles in m, kN-m and kN/m
    std::string report;
};

class Boundary_Units : public test::Work_Folder_Test {
protected:
    Run_Result Run(std::string input, int increments, double m_per_unit, double kNm_per_unit, double kN_m_per_unit) {
        const std::string key = "NumberPileIncrements\n100\n";
        input.replace(input.find(key), key.size(), "NumberPileIncrements\n" + std::to_string(increments) + "\n");
        Reset_All_Records();
        Write_Standard_Run(input);
        EXPECT_EQ(LGO(8008, 1), 0);
        Close_Run_Units();
        Run_Result r;
        for (int l = 1; l <= 2; ++l)
            r.layers.emplace_back(Soil_Layer_Data.i_TopNodeInLayer(l), Soil_Layer_Data.i_BottomNodeInLayer(l));
        for (int i = 1; i <= Pile_Node_Data.NumNodes; ++i) {
            r.sections.push_back(Pile_Section_Map.i_SectionOfNode(i));
            r.y.push_back(Load_Case_Profiles.YProfile(i, 1) * m_per_unit);
            r.M.push_back(Load_Case_Profiles.MProfile(i, 1) * kNm_per_unit);
            r.p.push_back(Load_Case_Profiles.pProfile(i, 1) * kN_m_per_unit);
        }
        r.report = Read_File(Path("out.txt"));
        return r;
    }
};

double Largest(const std::vector<double>& v) {
    double a = 0.0;
    for (double x : v) a = std::max(a, std::fabs(x));
    return a;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(Boundary_Units, SameNodesAndResultsInSIAndUSUnits) {
    constexpr double m = 0.0254, kN = 0.45359237 * 9.80665 / 1000.0;
    using R = std::pair<int, int>;
    for (int n : {100, 500}) {
        SCOPED_TRACE(n);
        const Run_Result si = Run(Input_SI, n, 1.0, 1.0, 1.0);
        const Run_Result us = Run(Input_US, n, m, kN * m, kN / m);

        // 3 m of 25 m: node 3n/25 + 1 is on the sand's top; 10 m: node
        // 10n/25 + 1 ends section 1.
        const int top = 3 * n / 25 + 1, end = 10 * n / 25 + 1;
        EXPECT_EQ(si.layers, (std::vector<R>{{1, top - 1}, {top, n + 1}}));
        EXPECT_EQ(us.layers, si.layers);
        ASSERT_EQ(si.sections.size(), static_cast<std::size_t>(n + 1));
        for (int i = 1; i <= n + 1; ++i) EXPECT_EQ(si.sections[i - 1], i <= end ? 1 : 2) << i;
        EXPECT_EQ(us.sections, si.sections);

        // With node 13 in the clay the US head deflection at 100 increments
        // was 6 % larger.
        ASSERT_EQ(us.y.size(), si.y.size());
        const double y_scale = Largest(si.y), M_scale = Largest(si.M), p_scale = Largest(si.p);
        EXPECT_NEAR(us.y[0], si.y[0], 1e-5 * std::fabs(si.y[0]));
        for (std::size_t i = 0; i < si.y.size(); ++i) {
            EXPECT_NEAR(us.y[i], si.y[i], 1e-5 * y_scale) << i + 1;
            EXPECT_NEAR(us.M[i], si.M[i], 1e-5 * M_scale) << i + 1;
            EXPECT_NEAR(us.p[i], si.p[i], 1e-5 * p_scale) << i + 1;
        }

        // Both printed curves, the one at the layer top too, are the sand's.
        for (const auto* r : {&si, &us}) {
            EXPECT_EQ(Count(r->report, "p-y Curve in Sand for Static Loading"), 2u);
            EXPECT_EQ(Count(r->report, "Soft Clay Criteria"), 0u);
        }
    }
}

}  // namespace
}  // namespace torvi
