// Whole "EI only" runs checked against hand calculations: the plastic moment
// of a steel pipe, the Whitney block of a reinforced round shaft; the
// moment-curvature files against the report's tables; two sections that
// keep different thrusts in one run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lgo.hpp"
#include "engine/model/constants.hpp"
#include "test_support.hpp"

namespace torvi {
namespace {

using test::Read_File;

std::string Example(const std::string& name) { return Read_File(std::string(TORVI_EXAMPLES) + "/" + name); }

// The text between `from` (included) and the next `to` after it.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t a = text.find(from);
    if (a == std::string::npos) return {};
    const std::size_t b = text.find(to, a + from.size());
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// Half a unit of the last printed digit of a number as the report shows it.
double Print_Tolerance(const std::string& token) {
    const std::size_t dot = token.find('.');
    const std::size_t e = token.find_first_of("Ee");
    if (e != std::string::npos) return 0.5 * std::pow(10.0, std::stoi(token.substr(e + 1)) - (e - dot - 1));
    return 0.5 * std::pow(10.0, -static_cast<double>(token.size() - dot - 1));
}

// Rows (thrust, nominal moment) of a section's summary of nominal capacities.
std::vector<std::pair<double, double>> Nominal_Capacities(const std::string& report, int section) {
    const std::string block = Between(
        report, "Summary of Results for Nominal (Unfactored) Moment Capacity for Section " + std::to_string(section),
        "Note that");
    std::vector<std::pair<double, double>> rows;
    std::istringstream in(block);
    int rules = 0;  // the title's underline, then the table's
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("----", 0) == 0 || line.rfind(" ----", 0) == 0) {
            ++rules;
            continue;
        }
        const auto w = Words(line);
        if (rules < 2 || w.size() < 3) continue;
        rows.emplace_back(std::stod(w[1]), std::stod(w[2]));
    }
    return rows;
}

// The (curvature, moment) rows of a moment-curvature table of the report,
// as printed, with the thrust of its heading.
struct Printed_Table {
    double thrust = 0.0;
    std::vector<std::pair<std::string, std::string>> rows;
    std::string text;
};

std::vector<Printed_Table> MC_Tables(const std::string& section_text) {
    std::vector<Printed_Table> tables;
    std::size_t at = 0;
    const std::string head = "Axial Thrust Force =";
    while ((at = section_text.find(head, at)) != std::string::npos) {
        Printed_Table t;
        t.thrust = std::stod(Words(section_text.substr(at + head.size(), 30))[0]);
        const std::size_t dashes = section_text.find("\n---", at);
        const std::size_t first = section_text.find('\n', dashes + 1) + 1;
        const std::size_t end = section_text.find("\n\n", first);
        t.text = section_text.substr(at, end - at);
        std::istringstream in(section_text.substr(first, end - first));
        for (std::string line; std::getline(in, line);) {
            const auto w = Words(line);
            if (w.size() >= 2) t.rows.emplace_back(w[0], w[1]);
        }
        tables.push_back(t);
        at = end;
    }
    return tables;
}

class Section_EI_Only_Runs : public test::Work_Folder_Test {
protected:
    void Names(int count) {
        std::string list;
        for (int i = 1; i <= count; ++i) list += "mc" + std::to_string(i) + ".txt\n";
        test::Write_File(Path("M_vs_EI_report_names.txt"), list);
    }
    // Every printed table of the report equals the file the list names for
    // it: the same rows, each value within its printed digits (moments in
    // the file times `file_to_report`).
    void Expect_Files_Match(const std::vector<Printed_Table>& tables, int first_index, double file_to_report) {
        for (std::size_t k = 0; k < tables.size(); ++k) {
            const std::string name = "mc" + std::to_string(first_index + static_cast<int>(k)) + ".txt";
            SCOPED_TRACE(name);
            std::istringstream in(Read_File(Path(name)));
            std::size_t n = 0;
            for (std::string line; std::getline(in, line); ++n) {
                const auto w = Words(line);
                ASSERT_EQ(w.size(), 2u);
                ASSERT_LT(n, tables[k].rows.size());
                const auto& [phi, m] = tables[k].rows[n];
                // Both sides are rounded: each to its own printed digits.
                const double m_tol = Print_Tolerance(m) + Print_Tolerance(w[0]) * file_to_report;
                const double phi_tol = Print_Tolerance(phi) + Print_Tolerance(w[1]);
                EXPECT_NEAR(std::stod(w[0]) * file_to_report, std::stod(m), m_tol * 1.000001) << n + 1;
                EXPECT_NEAR(std::stod(w[1]), std::stod(phi), phi_tol * 1.000001) << n + 1;
            }
            EXPECT_EQ(n, tables[k].rows.size());
        }
    }
};

TEST_F(Section_EI_Only_Runs, SteelPipeReachesFyZAndItsFilesHoldTheReportTables) {
    Write_Standard_Run(Example("steel_pipe_ei_only_si.txt"));
    Names(2);
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("This analysis ended normally"), std::string::npos);

    // 610 mm x 12.7 mm, Fy 248 MPa: Z = (D^3 - Di^3) / 6 in m^3, Mp in kN-m,
    // each value a blank before its unit.
    const double D = 0.610, Di = D - 2 * 0.0127, Fy = 248000.0;
    const double Z = (D * D * D - Di * Di * Di) / 6.0, Mp = Fy * Z;
    EXPECT_NE(report.find("Plastic Modulus, Z                                     =     0.004532 m^3\n"),
              std::string::npos);
    EXPECT_NE(report.find("Plastic Moment Capacity = Fy Z                         =        " +
                          std::to_string(static_cast<long>(std::lround(Mp))) + ". kN-m\n"),
              std::string::npos);
    EXPECT_NEAR(Z, 0.004532, 5e-7);

    // A thin ring under thrust P: Mp cos(pi P / (2 Py)).
    const double Py = Fy * Pi * (D * D - Di * Di) / 4.0;
    const auto rows = Nominal_Capacities(report, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].first, 500.0);
    EXPECT_DOUBLE_EQ(rows[1].first, 2500.0);
    EXPECT_NEAR(rows[0].second / Mp, 1.0, 0.03);
    EXPECT_NEAR(rows[0].second / (Mp * std::cos(Pi * 500.0 / (2.0 * Py))), 1.0, 0.03);
    // At 0.42 Py the curve ends (five yield strains) a little short of the
    // fully plastic ring.
    EXPECT_NEAR(rows[1].second / (Mp * std::cos(Pi * 2500.0 / (2.0 * Py))), 1.0, 0.05);

    const auto tables = MC_Tables(Between(report, "Pile Section No. 1:\n-------------------\n\nDimensions", "Summary"));
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].thrust, 500.0);
    EXPECT_EQ(tables[1].thrust, 2500.0);
    Expect_Files_Match(tables, 1, 1.0);  // kN-m both
}

// Whitney block in a circle of radius R at a top strain of 0.003: the bars
// at heights y (from the centre) balance the thrust P; Mn about the centre.
double Round_Whitney_Moment(double D, double fc, double fy, double Es, const std::vector<double>& y, double As,
                            double P) {
    const double R = D / 2.0, beta1 = 0.85;
    auto forces = [&](double c, double& M) {
        const double a = std::min(beta1 * c, D);
        const double th = 2.0 * std::acos((R - a) / R);
        const double Ac = R * R / 2.0 * (th - std::sin(th));
        const double yc = 4.0 * R * std::pow(std::sin(th / 2.0), 3) / (3.0 * (th - std::sin(th)));
        double F = 0.85 * fc * Ac;
        M = F * yc;
        for (double yi : y) {
            double fs = std::clamp(Es * 0.003 * (c - (R - yi)) / c, -fy, fy);
            if (R - yi < a) fs -= 0.85 * fc;  // the concrete the bar displaces
            F += As * fs;
            M += As * fs * yi;
        }
        return F;
    };
    double lo = 0.01 * D, hi = D, M = 0.0;
    for (int i = 0; i < 200; ++i) {
        const double c = 0.5 * (lo + hi);
        (forces(c, M) > P ? hi : lo) = c;
    }
    forces(0.5 * (lo + hi), M);
    return M;
}

TEST_F(Section_EI_Only_Runs, ReinforcedShaftMatchesTheWhitneyBlockAndItsFiles) {
    Write_Standard_Run(Example("drilled_shaft_ei_only_us.txt"));
    Names(2);
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    // 36 in, twelve 1 in^2 bars on a circle of 18 - 3 - 1.128/2 in, the first
    // at the side; f'c 4 ksi, fy 60 ksi, Es 29000 ksi; 200 kips of thrust.
    const double r = 18.0 - 3.0 - 1.128 / 2.0;
    std::vector<double> y;
    for (int i = 0; i < 12; ++i) y.push_back(r * std::sin(2.0 * Pi * i / 12.0));
    const auto rows = Nominal_Capacities(report, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].first, 200.0);
    const double Mn = Round_Whitney_Moment(36.0, 4.0, 60.0, 29000.0, y, 1.0, 200.0);
    EXPECT_NEAR(rows[0].second / Mn, 1.0, 0.05) << Mn;

    const auto tables = MC_Tables(Between(report, "Pile Section No. 1:\n-------------------\n\nDimensions", "Summary"));
    ASSERT_EQ(tables.size(), 1u);
    Expect_Files_Match(tables, 1, 1.0 / Lb_Per_Kip);
}


// An 18 in square prestressed pile, no void or chamfer, f'c 6000 psi, twelve
// 0.5 in PCI 270 strands of 0.153 sq. in. placed on a square with 2.5 in
// cover, 350 kips of prestress less 20 %, at thrusts of 0 and 300 kips.
const char* const Square_Prestressed_Pile = R"(TORVIP8
TITLE
Square prestressed pile, 18 in, twelve 0.5 in strands, EI only
f'c 6 ksi, 350 kip prestress, 20 % loss, 2.5 in cover
Units: US customary (ft for depths, in, lbs, psi otherwise)


OPTIONS
Units USCS
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100
ConvergenceTolerance
1E-5
ComputeEIOnly YES
END OPTIONS
SECTIONS
1
1
7
50
0
18
0
6000
0.75
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Autoposition strands
1
3
12
350000
0.2
2.5
1
SOIL LAYERS
2
1 0 15
50 400 0.02
50 600 0.02
5 15 50
62 34 90
62 34 90
LOADING
2
1 1 50000 0 0 1
2 1 50000 0 300000 1
END
)";

// The words of the first row of a printed moment-curvature table.
std::vector<std::string> First_Row(const Printed_Table& table) {
    const std::size_t dashes = table.text.find("\n---");
    const std::size_t first = table.text.find('\n', dashes + 1) + 1;
    return Words(table.text.substr(first, table.text.find('\n', first) - first));
}

// Under no thrust and a vanishing curvature the whole pile has one strain e,
// at which the concrete (f'c (2x - x^2), x = e / e0, e0 = 1.7 f'c / Ec,
// Ec = 57000 sqrt(f'c) = 4415.2 ksi) balances the strands (28500 ksi, pulled
// by 280 kips / (1.836 sq. in. x 28000 ksi) = 0.0054466 before the concrete
// shortens): 322.164 f'c (2x - x^2) = 1.836 x 28500 (0.0054466 - e), so
// x = 0.074151, e = 0.00017130. About that state the section bends with the
// concrete's tangent Et = (2 f'c / e0)(1 - x) = 4809.2 ksi and the strands'
// 28500 ksi: strands at +-6.25 in (four each) and +-2.0833 in (two each) give
// Is = 50.469 in^4 of the gross 18^4 / 12 = 8748 in^4, so
// EI = 4809.2 (8748 - 50.469) + 28500 x 50.469 = 43.266e6 kip-in^2 and, at the
// first curvature of 1.25e-6 1/in, M = 54.08 in-kip. The top fibre's total
// strain is e + 9 in x 1.25e-6 = 0.00018255: the concrete prestrain of
// 280 / (322.164 Ec) = 0.0001968 that the report lists is already in e.
// The nominal capacities at a total top strain of 0.003, from a separate
// strain-compatibility model of 20000 fibres with the same material laws and
// the strands as points: 3231.5 in-kip at no thrust and 4176.1 at 300 kips.
// The table's 100 slices and its interpolation between curve points stay
// within 0.1 % of them; the prestrain counted twice would take the capacity
// at a top strain of 0.0028, some 0.7 % and 1.4 % lower.
TEST_F(Section_EI_Only_Runs, SquarePrestressedPileStartsOnItsElasticLineAndCrushesAtTotalStrain) {
    Write_Standard_Run(Square_Prestressed_Pile);
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    EXPECT_NE(report.find("Compressive Strain in Concrete After Losses            =    0.0001968\n"),
              std::string::npos);

    const double fc = 6.0, Ec = 57.0 * std::sqrt(6000.0), e0 = 1.7 * fc / Ec;
    const double As = 12 * 0.153, Ac = 18.0 * 18.0 - As, pull = 280.0 / (As * 28000.0);
    // Ac fc (2x - x^2) + As 28500 e0 x - As 28500 pull = 0, the smaller root.
    const double qa = Ac * fc, qb = -(2.0 * Ac * fc + As * 28500.0 * e0), qc = As * 28500.0 * pull;
    const double x = (-qb - std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa);
    const double e = x * e0;
    EXPECT_NEAR(e, 0.00017130, 1e-8);
    const double Is = 0.153 * (8 * 6.25 * 6.25 + 4 * 6.25 * 6.25 / 9.0);
    const double EI = 2.0 * fc / e0 * (1.0 - x) * (std::pow(18.0, 4) / 12.0 - Is) + 28500.0 * Is;
    const double phi = 1.25e-6;

    const auto tables = MC_Tables(Between(report, "Pile Section No. 1:\n-------------------\n\nDimensions", "Summary"));
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].thrust, 0.0);
    const auto row = First_Row(tables[0]);
    ASSERT_GE(row.size(), 6u);
    EXPECT_DOUBLE_EQ(std::stod(row[0]), phi);
    EXPECT_NEAR(std::stod(row[1]) / (EI * phi), 1.0, 0.001);
    EXPECT_NEAR(std::stod(row[4]), e + 9.0 * phi, 1e-7);  // top fibre
    EXPECT_NEAR(std::stod(row[5]), e - 9.0 * phi, 1e-7);  // bottom fibre

    const auto rows = Nominal_Capacities(report, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[0].second / 3231.5, 1.0, 0.001);
    EXPECT_NEAR(rows[1].second / 4176.1, 1.0, 0.001);
    // Both taken at the crushing strain itself, the total strain of the top fibre.
    const std::string summary = Between(report, "Summary of Results for Nominal", "Note that");
    std::size_t crushed = 0;
    for (std::size_t at = 0; (at = summary.find(" 0.00300000\n", at)) != std::string::npos; ++at) ++crushed;
    EXPECT_EQ(crushed, 2u);
}

// The bundled "EI only" shaft with its sections and load cases replaced.
std::string Shaft_Run(const std::vector<std::pair<int, int>>& shafts, const std::vector<int>& thrusts_kips) {
    std::string text = Example("drilled_shaft_ei_only_us.txt");
    const std::size_t a = text.find("SECTIONS\n1\n") + 11, b = text.find("SOIL LAYERS\n");
    const std::string shaft = text.substr(a, b - a);  // number, type, length, 0, diameter, ...
    std::string sections = "SECTIONS\n" + std::to_string(shafts.size()) + "\n";
    int n = 0;
    for (const auto& [length, diameter] : shafts) {
        std::string s = shaft;
        s.replace(0, s.find("\n0\n36\n") + 6,
                  std::to_string(++n) + "\n1\n" + std::to_string(length) + "\n0\n" + std::to_string(diameter) + "\n");
        sections += s;
    }
    text.replace(text.find("SECTIONS\n"), b - text.find("SECTIONS\n"), sections);
    std::string loading = "LOADING\n" + std::to_string(thrusts_kips.size()) + "\n";
    for (std::size_t k = 0; k < thrusts_kips.size(); ++k)
        loading += std::to_string(k + 1) + " 1 50000 0 " + std::to_string(thrusts_kips[k]) + "000 1\n";
    text.replace(text.find("LOADING\n"), std::string::npos, loading + "END\n");
    return text;
}

TEST_F(Section_EI_Only_Runs, SectionsWithDifferentThrustCountsAnalyseEveryRowAtItsOwnThrust) {
    // 3000 kips is beyond the 24 in shaft's axial capacity (about 0.85 4 452
    // + 60 12 = 2200 kips) and within the 36 in shaft's (about 4140 kips):
    // the first section keeps two thrusts, the second all three.
    Write_Standard_Run(Shaft_Run({{25, 24}, {25, 36}}, {200, 1000, 3000}));
    Names(6);
    ASSERT_EQ(LGO(8008, 1), 0);
    const std::string report = Read_File(Path("out.txt"));
    const auto first = MC_Tables(Between(report, "Pile Section No. 1:\n-------------------\n\nDimensions", "Summary"));
    const auto second = MC_Tables(Between(report, "Pile Section No. 2:\n-------------------\n\nDimensions", "Summary"));
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(first[0].thrust, 200.0);
    EXPECT_EQ(first[1].thrust, 1000.0);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(second[t].thrust, std::vector<double>({200.0, 1000.0, 3000.0})[t]);
    for (std::size_t t = 0; t < 2; ++t) EXPECT_DOUBLE_EQ(Nominal_Capacities(report, 1)[t].first, first[t].thrust);
    ASSERT_EQ(Nominal_Capacities(report, 2).size(), 3u);
    // One file per section and thrust, at the list lines of the run's three
    // thrusts per section.
    Expect_Files_Match(first, 1, 1.0 / Lb_Per_Kip);
    Expect_Files_Match(second, 4, 1.0 / Lb_Per_Kip);
    EXPECT_FALSE(std::filesystem::exists(Path("mc3.txt")));

    // Each row equals the same section analysed alone at that one thrust.
    struct Alone {
        int diameter, thrust;
        const Printed_Table& table;
    };
    for (const Alone& k : {Alone{24, 1000, first[1]}, Alone{36, 1000, second[1]}, Alone{36, 3000, second[2]}}) {
        SCOPED_TRACE(testing::Message() << k.diameter << " in at " << k.thrust << " kips");
        Write_Standard_Run(Shaft_Run({{50, k.diameter}}, {k.thrust}));
        Names(1);
        ASSERT_EQ(LGO(8008, 1), 0);
        const auto alone = MC_Tables(Read_File(Path("out.txt")));
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_EQ(alone[0].text, k.table.text);
    }
}

}  // namespace
}  // namespace torvi
