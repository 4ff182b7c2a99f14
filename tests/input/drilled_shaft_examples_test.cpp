// The bundled drilled shaft, in US customary and in SI units, gives the same
// pile; without the section analysis it bends on its gross section.
#include <gtest/gtest.h>

#include <string>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;
using test::Value_After;

class Drilled_Shaft_Examples : public test::Work_Folder_Test {
protected:
    // The value after "=" on the first report line that starts with the label.
    std::string Run_Text(const std::string& text) {
        Write_Standard_Run(text);
        EXPECT_EQ(LGO(8008, 1), 0);
        return Read_File(Path("out.txt"));
    }
    std::string Run(const char* name) { return Run_Text(Read_File(std::string(TORVI_EXAMPLES) + "/" + name)); }
    // The example without its line ComputeEIOnly NO: the pile keeps the
    // stiffness of its gross section.
    static std::string On_Gross_Section(std::string text) {
        const std::size_t at = text.find("ComputeEIOnly NO\n");
        if (at != std::string::npos) text.erase(at, 17);
        return text;
    }
};

TEST_F(Drilled_Shaft_Examples, SIAndUSRunsGiveTheSamePile) {
    const std::string us = Run("drilled_shaft_us.txt");
    const std::string si = Run("drilled_shaft_si.txt");
    ASSERT_NE(us.find("This analysis ended normally"), std::string::npos) << us;
    ASSERT_NE(si.find("This analysis ended normally"), std::string::npos) << si;
    const double m_per_in = 0.0254, kn_m_per_in_lb = 0.0254 * 0.45359237 * 9.80665 / 1000.0;
    for (const char* kase : {"Output Summary for Load Case No. 1:", "Output Summary for Load Case No. 2:"}) {
        const std::size_t u = us.find(kase), s = si.find(kase);
        ASSERT_NE(u, std::string::npos);
        ASSERT_NE(s, std::string::npos);
        const double y_us = Value_After(us, "Pile-head deflection", u) * m_per_in;
        const double y_si = Value_After(si, "Pile-head deflection", s);
        EXPECT_GT(y_si, 0.0);
        EXPECT_NEAR(y_si, y_us, 1e-3 * y_us) << kase;
        const double m_us = Value_After(us, "Maximum bending moment", u) * kn_m_per_in_lb;
        const double m_si = Value_After(si, "Maximum bending moment", s);
        EXPECT_NEAR(m_si, m_us, 1e-3 * std::abs(m_us)) << kase;
    }
}

TEST_F(Drilled_Shaft_Examples, TheShaftBendsLikeAnElasticPileOfItsGrossSection) {
    // Ec = 57000 sqrt(4000) = 3,604,996.5 psi; I = pi 36^4 / 64 = 82,447.96 in^4.
    std::string text = On_Gross_Section(Read_File(std::string(TORVI_EXAMPLES) + "/drilled_shaft_us.txt"));
    const std::string shaft = Run_Text(text);
    const std::size_t from = text.find("SECTIONS\n"), to = text.find("SOIL LAYERS\n");
    text.replace(from, to - from,
                 "SECTIONS\n1\n1\n11\n50\n2\n3604996.5\n36\n36\n1017.876\n1017.876\n82447.96\n82447.96\n");
    Write_Standard_Run(text);
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string elastic = Read_File(Path("out.txt"));
    const double y_shaft = Value_After(shaft, "Pile-head deflection");
    EXPECT_GT(y_shaft, 0.0);
    EXPECT_NEAR(Value_After(elastic, "Pile-head deflection"), y_shaft, 1e-6 * y_shaft);
}

}  // namespace
}  // namespace torvi
