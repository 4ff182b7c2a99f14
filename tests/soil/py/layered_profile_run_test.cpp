// A whole run through the entry point on a profile of stiff clay with free
// water, Reese sand, stiff clay without free water and API sand: the layering
// correction and the four curve reports, and the same pile response from the
// same problem entered in US customary and in SI units.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

// Conversions from the definitions of the pound-force and the foot.
constexpr double kN_Per_Lb = 4.4482216152605e-3;
constexpr double Ft = 0.3048;
constexpr double In = 0.0254;

std::string Input(bool si) {
    auto v = [&](double us, double to_si) {
        std::ostringstream s;
        s << std::setprecision(17) << (si ? us * to_si : us);
        return s.str();
    };
    const double pcf = kN_Per_Lb / (Ft * Ft * Ft);
    const double psf = kN_Per_Lb / (Ft * Ft);
    const double pci = kN_Per_Lb / (In * In * In);
    const double psi = kN_Per_Lb / (In * In);
    std::ostringstream t;
    t << "TORVIP8\nTITLE\nSteel pipe 24 in x 0.5 in, 60 ft, in stiff clays and sands\n\n\n\n\n"
      << "OPTIONS\nUnits " << (si ? "SI" : "USCS") << "\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
      << "MaxDeflectionLimit\n"
      << v(100.0, In) << "\nConvergenceTolerance\n"
      << v(1e-5, In) << "\nPrintPYCurves YES\nEND OPTIONS\n"
      << "SECTIONS\n1\n1\n4\n"
      << v(60.0, Ft) << "\n0\n"
      << v(24.0, 25.4) << "\n"
      << v(0.5, 25.4) << "\n"
      << v(36000.0, psi) << "\n"
      << v(29e6, psi) << "\n"
      << "SOIL LAYERS\n4\n"
      << "2 0 " << v(10.0, Ft) << "\n";
    for (int i = 0; i < 2; ++i) t << v(60.0, pcf) << " " << v(1100.0, psf) << " 0.007 0\n";
    t << "5 " << v(10.0, Ft) << " " << v(25.0, Ft) << "\n";
    for (int i = 0; i < 2; ++i) t << v(62.0, pcf) << " 34 " << v(90.0, pci) << "\n";
    t << "3 " << v(25.0, Ft) << " " << v(40.0, Ft) << "\n";
    for (int i = 0; i < 2; ++i) t << v(120.0, pcf) << " " << v(2000.0, psf) << " 0.005\n";
    t << "6 " << v(40.0, Ft) << " " << v(60.0, Ft) << "\n";
    for (int i = 0; i < 2; ++i) t << v(65.0, pcf) << " 36 0\n";
    t << "LOADING\n1\n1 1 " << v(20000.0, kN_Per_Lb) << " 0 0 1\n"
      << "DEPTHS OF PRINTED P-Y CURVES\n4\n1 " << v(5.0, Ft) << "\n2 " << v(15.0, Ft) << "\n3 " << v(30.0, Ft) << "\n4 "
      << v(50.0, Ft) << "\nEND\n";
    return t.str();
}

// The number after "=" on the first report line that starts with text.
// The value of the report line that begins with TEXT.
double Value_After(const std::string& report, const std::string& text) { return test::Value_After(report, "\n" + text); }

class Layered_Profile_Run : public test::Work_Folder_Test {
protected:
    std::string Run(bool si) {
        Write_Standard_Run(Input(si));
        EXPECT_EQ(LGO(8008, 1), 0);
        return test::Read_File(Path("out.txt"));
    }
};

TEST_F(Layered_Profile_Run, SameResponseInUSAndSIUnits) {
    const std::string us = Run(false);
    for (const char* title : {"p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
                              "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria",
                              "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
                              "p-y Curve Computed Using API Sand Criteria for Static Loading",
                              "Layering Correction Equivalent Depths of Soil & Rock Layers"})
        EXPECT_NE(us.find(title), std::string::npos) << title;
    const double y_us = Value_After(us, "Pile-head deflection");
    const double m_us = Value_After(us, "Maximum bending moment");
    const double eq_us = Value_After(us, "Equiv. depth of p-y curve below ground surface");  // the sand at 15 ft

    const std::string si = Run(true);
    EXPECT_NEAR(Value_After(si, "Pile-head deflection") / In, y_us, 1e-5 * y_us);
    EXPECT_NEAR(Value_After(si, "Maximum bending moment") / (kN_Per_Lb * In), m_us, 1e-5 * m_us);
    EXPECT_NEAR(Value_After(si, "Equiv. depth of p-y curve below ground surface") / Ft, eq_us, 1e-3);
    // The sand under the clay takes an equivalent top shallower than its 10 ft.
    EXPECT_LT(eq_us, 15.0);
    EXPECT_GT(eq_us, 5.0);
}

}  // namespace
}  // namespace torvi
