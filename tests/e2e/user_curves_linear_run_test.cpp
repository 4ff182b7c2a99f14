// A pile of user bending curves (section type 13) analysed without the
// section analysis bends with the secant stiffness to the first point of its
// first curve; with the section analysis nothing of it changes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/lgo.hpp"
#include "engine/model/records.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;

// A free-head pile 30 m long and 600 mm wide, one section of the given type
// line and two curves, in an elastic subgrade of k = 20000 kN/m3, with 50 kN
// of shear at the head unless given.
std::string Input(const std::string& type, const std::string& curves, bool nonlinear,
                  const std::string& shear = "50") {
    return "TORVIP8\nTITLE\nUser bending curves\n\n\n\n\nOPTIONS\nUnits SI\nNumberPileIncrements\n200\n"
           "IterationsLimit\n100\nMaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-9\n" +
           std::string(nonlinear ? "ComputeEIOnly NO\n" : "") + "END OPTIONS\nSECTIONS\n1\n1\n" + type +
           "\n30\n0\n600\n2\n" + curves +
           "SOIL LAYERS\n1\n13 0 30\n10 20000\n10 20000\nLOADING\n1\n1 1 " + shear + " 0 0 1\nEND\n";
}

// The first curve, at no thrust, starts at 100 kN-m with an EI of 200000
// kN-m2; the second, at 500 kN, is stiffer.
const char* const Moment_EI_Points = "0\n2\n100\n200000\n1000\n100000\n500\n1\n100\n400000\n";
const char* const Moment_Curvature_Points = "0\n2\n100\n0.0005\n1000\n0.01\n500\n1\n100\n0.00025\n";

class User_Curves_Linear_Run : public test::Work_Folder_Test {
protected:
    int Run(const std::string& text) {
        Write_Standard_Run(text);
        return LGO(8008, 1);
    }
};

// Hetenyi's long beam on an elastic foundation, Es = k b = 12000 kN/m2 and
// EI = 200000 kN-m2: beta = (Es / 4 EI)^(1/4) = 0.34996 /m, beta L = 10.5.
// Head deflection 2 V beta / Es = 2.9164E-3 m, slope -2 V beta^2 / Es =
// -1.0206E-3, largest moment V / beta e^(-pi/4) sin(pi/4) = 46.06 kN-m.
// With 200 increments (beta h = 0.052) the difference scheme is within 0.2 %.
TEST_F(User_Curves_Linear_Run, BendsAsABeamOnAnElasticFoundationOfTheFirstPointsStiffness) {
    const double Es = 20000.0 * 0.6, EI = 200000.0, V = 50.0;
    const double beta = std::pow(Es / (4.0 * EI), 0.25);
    const double y0 = 2.0 * V * beta / Es, slope = -2.0 * V * beta * beta / Es;
    const double m_max = V / beta * std::exp(-std::numbers::pi / 4.0) * std::sin(std::numbers::pi / 4.0);
    for (const auto& [type, points] : {std::pair{"13", Moment_EI_Points}, std::pair{"-13", Moment_Curvature_Points}}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(Run(Input(type, points, false)), 0) << Read_File(Path("out.txt"));
        const auto& s = Load_Case_Summary;
        EXPECT_NEAR(s.TopY(1), y0, 5e-3 * y0);
        EXPECT_NEAR(s.TopRotation(1), slope, 5e-3 * std::fabs(slope));
        EXPECT_NEAR(s.MaxMoment(1), m_max, 5e-3 * m_max);
        // Every node of the plot records carries the stiffness, as it does
        // the property-table stiffness of the other sections.
        int nodes = 0;
        for (const auto& line : Lines_Of(Read_File(Path("plot.txt")))) {
            if (line.find("Line 10(") == std::string::npos) continue;
            ++nodes;
            EXPECT_EQ(std::stod(line.substr(75, 15)), EI) << line;
        }
        EXPECT_EQ(nodes, 201);
    }
}

// Below the first point of its curve the section analysis gives the same
// stiffness: the two runs agree, and the nonlinear one keeps its property
// table as it was.
TEST_F(User_Curves_Linear_Run, SectionAnalysisRunIsUnchangedAndAgreesBelowTheFirstPoint) {
    ASSERT_EQ(Run(Input("13", Moment_EI_Points, false)), 0);
    const double linear_y = Load_Case_Summary.TopY(1);
    ASSERT_EQ(Run(Input("13", Moment_EI_Points, true)), 0);
    EXPECT_NEAR(Load_Case_Summary.TopY(1), linear_y, 1e-9 * std::fabs(linear_y));
    EXPECT_EQ(Pile_Property_Table.EPropPoint(1), 0.0);
    EXPECT_EQ(Pile_Property_Table.IPropPoint(2), 0.0);
}

// A curve bending beyond its first point, with 1000 kN at the head: the
// largest moment, about 860 kN-m, lies among its points. Given with rising
// moments it runs to the head deflection of a run at
// 1E-11 m, 0.0624507758 m (the ordinary passes alone stopped 1.3E-10 m
// short of it, at 0.0624507757 m); that lies between the Hetenyi
// deflections 2 V beta / Es of the stiffest and the softest point of the
// curve, EI 200000 and 120000 kN-m2 (0.058327 and 0.066274 m). The same
// points with the moments falling are refused as the file is read, before
// the solution hunts for a stiffness along a curve that turns back.
TEST_F(User_Curves_Linear_Run, RisingCurveRunsAsBeforeAndFallingOneIsRefused) {
    const std::string rising = "0\n4\n0\n200000\n300\n180000\n600\n160000\n1200\n120000\n500\n1\n100\n400000\n";
    const std::string falling = "0\n4\n0\n200000\n1200\n120000\n600\n160000\n300\n180000\n500\n1\n100\n400000\n";
    ASSERT_EQ(Run(Input("13", rising, true, "1000")), 0) << Read_File(Path("out.txt"));
    const double y = Load_Case_Summary.TopY(1);
    EXPECT_NEAR(y, 0.0624507758, 5e-11);
    const double Es = 20000.0 * 0.6, V = 1000.0;
    auto hetenyi = [&](double EI) { return 2.0 * V * std::pow(Es / (4.0 * EI), 0.25) / Es; };
    EXPECT_GT(y, hetenyi(200000.0));
    EXPECT_LT(y, hetenyi(120000.0));
    EXPECT_GT(Load_Case_Summary.MaxMoment(1), 300.0);
    EXPECT_LT(Load_Case_Summary.MaxMoment(1), 1200.0);

    EXPECT_EQ(Run(Input("13", falling, true, "1000")), 140);
    // The moment of the third point, on line 34 of the file.
    EXPECT_NE(Read_File(Path("out.txt"))
                  .find("The moment at point 3 of user curve 1 of Section 1 in the section SECTIONS is 600 (line 34)."),
              std::string::npos)
        << Read_File(Path("out.txt"));
}

}  // namespace
}  // namespace torvi
