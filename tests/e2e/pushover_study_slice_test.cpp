// A slice of the pushover convergence study (benchmarks/pushover_study/),
// pushovers past the plastic hinge:
// - whose ordinary passes run out, so that the Newton steps solve them;
// - whose ordinary passes creep to the tolerance far from the answer (weak
//   rock: 0.4 % apart), so that a Newton step does not confirm them;
// - whose tangent passes run off (weak rock, 2 %);
// - in soft clay, whose start below 1E-5 y50 once jumped and stopped the
//   tight run in its first load case;
// - an elastic-plastic H-pile under a thrust whose Newton steps found the
//   answer while the pass judging them turned its yielded head elastic by a
//   rounding of the plastic moment;
// - two whose hinge settled at another node at the tight settings (head
//   shears 1.6 % and 1.4 % apart): a prestressed pile whose ordinary passes
//   ran to a later turn to Newton steps under the larger limit, and a pipe
//   under half its squash load whose tight passes took another path before
//   they met the advised tolerance;
// - a shaft in sand whose advised run kept an ordinary pass among the last
//   ones that a Newton step did not confirm (0.12 % apart);
// - a shaft whose tight Newton steps, once within the advised tolerance of
//   an answer, were lengthened along a flat piece to another (0.19 %).
// Each converges at the advised settings (2.54E-7 m, 500 iterations) and at
// 1E-9 m with 1000 iterations, and the head shear and the largest moment of
// every step agree between the two within 0.1 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

class Pushover_Study_Slice : public test::Work_Folder_Test {
protected:
    struct Step {
        double shear, moment;
    };
    // The head shear and the largest moment of every step in the plot file.
    std::vector<Step> Steps() const {
        std::vector<Step> steps;
        std::istringstream plot(Read_File(Path("plot.txt")));
        for (std::string line; std::getline(plot, line);) {
            if (line.find("Line 17:") == std::string::npos) continue;
            std::istringstream in(line);
            double point = 0, bc = 0, y = 0, top_m = 0, mmax = 0, shear = 0;
            in >> point >> bc >> y >> top_m >> mmax >> shear;
            steps.push_back({shear, mmax});
        }
        return steps;
    }
    static std::string With(std::string text, const std::string& key, const std::string& value) {
        const std::size_t at = text.find(key + "\n");
        if (at == std::string::npos) return text;
        const std::size_t from = at + key.size() + 1, to = text.find('\n', from);
        return text.replace(from, to - from, value);
    }
};

TEST_F(Pushover_Study_Slice, StepsPastTheHingeConvergeAndAgreeAtATightTolerance) {
    const std::filesystem::path study =
        std::filesystem::path(TORVI_EXAMPLES).parent_path() / "benchmarks" / "pushover_study";
    for (const char* name : {"055_rect_shaft_1pct_sand_free", "127_prestressed_square_stiff_clay_dry_free",
                             "130_prestressed_square_sand_free", "133_prestressed_square_weak_rock_free",
                             "179_pipe_type12_weak_rock_fixed", "013_round_shaft_1pct_weak_rock_free",
                             "073_rect_shaft_2pct_weak_rock_free", "001_round_shaft_1pct_soft_clay_free",
                             "209_hpile_type12_weak_rock_fixed", "112_prestressed_round_stiff_clay_dry_free",
                             "139_pipe_analysed_stiff_clay_water_free", "085_rect_shaft_3pct_sand_free",
                             "079_rect_shaft_3pct_stiff_clay_water_free"}) {
        SCOPED_TRACE(name);
        const std::string text = Read_File(study / (std::string(name) + ".txt"));
        Write_Standard_Run(text);
        ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
        const std::vector<Step> advised = Steps();
        Write_Standard_Run(With(With(text, "ConvergenceTolerance", "1E-9"), "IterationsLimit", "1000"));
        ASSERT_EQ(LGO(8008, 1), 0) << Read_File(Path("out.txt"));
        const std::vector<Step> tight = Steps();
        ASSERT_EQ(advised.size(), tight.size());
        ASSERT_GE(advised.size(), 12u);
        for (std::size_t k = 0; k < advised.size(); ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_NEAR(advised[k].shear, tight[k].shear, 1e-3 * std::abs(tight[k].shear));
            EXPECT_NEAR(advised[k].moment, tight[k].moment, 1e-3 * std::abs(tight[k].moment));
        }
    }
}

}  // namespace
}  // namespace torvi
