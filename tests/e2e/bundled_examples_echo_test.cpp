// Every bundled example run through the host: the report opens with the
// header and echoes the values of the input file. The expected values are
// read from the input file itself, not from any report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "test_support.hpp"

namespace torvi {
namespace {

using test::Lines_Of;
using test::Read_File;

// SI section dimensions are given in millimetres and echoed in metres.
constexpr double Mm_Per_Metre = 1000.0;

// The input file cut into its blocks: the lines after each keyword line up
// to the next keyword.
struct Input_File {
    std::map<std::string, std::vector<std::string>> blocks;
    // Gives an absent block as an empty list, so a test of empty() covers both a missing keyword
    // and one with nothing under it. The list is static because the caller gets a reference, which
    // must outlive the call.
    const std::vector<std::string>& operator[](const std::string& key) const {
        static const std::vector<std::string> none;
        const auto it = blocks.find(key);
        return it == blocks.end() ? none : it->second;
    }
    // The whitespace-separated numbers of line i of a block.
    std::vector<double> Numbers(const std::string& key, std::size_t i) const {
        // Reading stops at the first word that is not a number, so "100 ! remark" gives just 100.
        // A line past the end of the block, or one that starts with text, gives an empty list.
        std::vector<double> v;
        if (i >= (*this)[key].size()) return v;
        std::istringstream in((*this)[key][i]);
        double x;
        while (in >> x) v.push_back(x);
        return v;
    }
    // The first number of the line, or NaN when there is none. NaN is equal to nothing, so a
    // missing value fails a test such as == 1.0 and cannot pass the comparison in Expect_Shown.
    double Number(const std::string& key, std::size_t i) const {
        const auto v = Numbers(key, i);
        return v.empty() ? std::nan("") : v[0];
    }
    // "Keyword value" lines and "Keyword" lines followed by their value.
    std::string Option(const std::string& name) const {
        // Looks through the OPTIONS block for both forms and returns the value as text, with
        // anything that follows it on the line. An option that is not given returns an empty
        // string, on which std::stod throws.
        const auto& o = (*this)["OPTIONS"];
        for (std::size_t i = 0; i < o.size(); ++i) {
            if (o[i] == name && i + 1 < o.size()) return o[i + 1];
            // The blank is part of the match, so a longer option name that begins with the same
            // letters is not taken for this one. "Units SI" asked for "Units" gives the text from
            // position 6, "SI".
            if (o[i].rfind(name + " ", 0) == 0) return o[i].substr(name.size() + 1);
        }
        return "";
    }
};

// Goes through the lines once, holding the current keyword. A line starts a block only if it
// equals a keyword exactly; lines before the first keyword are dropped, and a keyword met again
// adds to its earlier block. A keyword left out of the list would have its lines counted into the
// block before it.
Input_File Parse(const std::string& text) {
    static const std::vector<std::string> keys = {
        "TITLE",   "OPTIONS", "SECTIONS", "SOIL LAYERS", "LOADING", "PILE BUCKLING ANALYSIS DATA",
        "PILE PUSHOVER ANALYSIS DATA", "FOUNDATION STIFFNESS", "END OPTIONS", "END"};
    Input_File f;
    std::string current;
    for (std::string line : Lines_Of(text)) {
        // Files with CRLF line ends would otherwise match no keyword, since the carriage return
        // stays on the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool is_key = false;
        for (const auto& k : keys) is_key = is_key || line == k;
        if (is_key) {
            // "END OPTIONS" and "END" open blocks of their own, which keeps the lines after them
            // out of the block just closed.
            current = line;
            f.blocks[current];
        } else if (!current.empty()) {
            f.blocks[current].push_back(line);
        }
    }
    return f;
}

// One line of a chapter, taken apart. Chapters are kept as lists of these and not as maps, because
// a label such as a layer depth comes back once for each layer.
struct Labelled {
    std::string label;
    double value;
    std::string unit;
};

// The "label = value unit" lines of the chapter under a title, up to the next
// chapter: "= " at column 56, the value in the twelve columns after it.
std::vector<Labelled> Chapter_Lines(const std::string& report, const std::string& title) {
    std::vector<Labelled> lines;
    const std::size_t from = report.find(title);
    if (from == std::string::npos) return lines;
    const std::string rule(80, '-');
    // Skips past the first rule after the title, so that the search for the end of the chapter
    // does not stop at the title's own rule.
    const std::size_t body = report.find(rule, from) + rule.size();
    // For the last chapter there is no further rule and this is npos; substr then cuts the length
    // down and the text runs to the end of the report.
    const std::size_t to = report.find("\n" + rule + "\n", body);
    for (const auto& line : Lines_Of(report.substr(body, to - body))) {
        // Counted from 0, the equals sign is at 55, the value fills 57 to 68 and the unit starts
        // at 70. Headings, prose and tables without "= " at that place are passed over.
        if (line.size() < 58 || line.compare(55, 2, "= ") != 0) continue;
        std::string label = line.substr(0, 55);
        // Leading dashes go with the blanks, so an indented or bulleted label compares equal to
        // its bare text.
        const std::size_t first = label.find_first_not_of(" -");
        if (first == std::string::npos) continue;
        label = label.substr(first, label.find_last_not_of(' ') - first + 1);
        const std::string value = line.substr(57, 12);
        const std::string unit = line.size() > 70 ? line.substr(70) : "";
        // strtod gives 0 for a value that is text, where stod would throw and end the test on a
        // line nobody asked about. For a blank unit find_last_not_of gives npos, and npos + 1
        // wraps to 0, which leaves an empty string.
        lines.push_back({label, std::strtod(value.c_str(), nullptr), unit.substr(0, unit.find_last_not_of(' ') + 1)});
    }
    return lines;
}

// The values shown under one label, in their order.
std::vector<double> Values(const std::vector<Labelled>& lines, const std::string& label) {
    // The label must match in full. One that the chapter lacks gives an empty list, which the size
    // check in Expect_Shown then reports.
    std::vector<double> v;
    for (const auto& l : lines)
        if (l.label == label) v.push_back(l.value);
    return v;
}

// Printed numbers agree with the input within the digits shown: six decimals
// up to 1000 (or the half unit of the last decimal given), whole numbers above.
void Expect_Shown(const std::vector<double>& shown, const std::vector<double>& given, const std::string& what,
                  double last_decimal = 5e-5) {
    // Counts must agree before values are compared, as the loop indexes both lists. This leaves
    // only the helper on failure; the calling test goes on.
    ASSERT_EQ(shown.size(), given.size()) << what;
    for (std::size_t i = 0; i < given.size(); ++i) {
        // For a given 20 the tolerance is 1e-5 + 5e-5 = 6e-5; for a given 5900 it is 0.5, since
        // only whole numbers are printed there.
        const double tolerance = std::fabs(given[i]) >= 1000.0 ? 0.5 : 5e-7 * std::fabs(given[i]) + last_decimal;
        EXPECT_NEAR(shown[i], given[i], tolerance) << what << " #" << i + 1;
    }
}

// Adds to the work folder a way to run the host program on one input file and see how it ended.
class Bundled_Examples : public test::Work_Folder_Test {
protected:
    // Puts the host's output files into the work folder and its console text into host_out.txt,
    // which each run overwrites. Returns the exit status, or -1 if the command did not exit
    // normally.
    int Run_Host(const std::filesystem::path& input) {
        const std::string cmd = std::string(TORVI_HOST_PATH) + " --out " + dir_.string() + " " + input.string() +
                                " > host_out.txt 2>&1";
        const int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

// Each input file is parsed here independently of the host, then run, and its report compared
// chapter by chapter. Files outside the scope are skipped, and files that compute only EI leave
// the loop early, after their section checks.
TEST_F(Bundled_Examples, ReportsOpenWithTheHeaderAndEchoTheInput) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(TORVI_EXAMPLES))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    // A wrong or empty examples folder must fail here, as the loop below would otherwise have
    // nothing to check.
    ASSERT_GE(files.size(), 9u);
    std::size_t checked = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const Input_File in = Parse(Read_File(file));
        // The values read below are those of one drilled shaft or steel pipe
        // in soft clay and sand; the examples of the other sections and soils
        // are checked by tests of their own.
        const double first_type = in.Number("SECTIONS", 2);
        // A file whose section count or type cannot be read gives NaN, which differs from these
        // numbers, so it is skipped as well.
        if (in.Number("SECTIONS", 0) != 1.0 || (first_type != 1.0 && first_type != 4.0)) continue;
        bool other_soil = false;
        for (int l = 0; l < static_cast<int>(in.Number("SOIL LAYERS", 0)); ++l) {
            const double code = in.Number("SOIL LAYERS", static_cast<std::size_t>(1 + 3 * l));
            other_soil = other_soil || (code != 1.0 && code != 5.0);
        }
        if (other_soil) continue;
        ++checked;
        // A failed run ends the whole test, so later files are not tried; the host's console text
        // is shown as the reason.
        ASSERT_EQ(Run_Host(file), 0) << Read_File(Path("host_out.txt"));
        const std::string report = Read_File(Path(file.stem().string() + ".report.txt"));

        // The header banner, then the files used.
        EXPECT_EQ(report.substr(0, 81), std::string(80, '=') + "\n");
        EXPECT_LT(report.find("Files Used for Analysis"), report.find("Date and Time of Analysis"));
        EXPECT_NE(report.find("Name of input data file:\n" + file.filename().string() + "\n"), std::string::npos);

        // The title, every line of it.
        for (const auto& line : in["TITLE"]) {
            if (!line.empty()) {
                EXPECT_NE(report.find("\n" + line + "\n"), std::string::npos) << line;
            }
        }

        // Also decides below whether section dimensions are divided by 1000 before they are
        // compared.
        const bool si = in.Option("Units") == "SI";
        EXPECT_NE(report.find(si ? " - International System Units (kilonewtons, meters, millimeters)\n"
                                 : " - US Customary System Units (pounds, feet, inches)\n"),
                  std::string::npos);
        const bool ei_only = in.Option("ComputeEIOnly") == "YES";
        const auto options = Chapter_Lines(report, "Program Options and Settings");
        // std::stod reads the leading number and ignores a remark after it; an option missing from
        // the input throws and so fails the test.
        if (!ei_only) {
            Expect_Shown(Values(options, "Maximum number of iterations allowed"),
                         {std::stod(in.Option("IterationsLimit"))}, "iterations");
            Expect_Shown(Values(options, "Deflection tolerance for convergence"),
                         {std::stod(in.Option("ConvergenceTolerance"))}, "tolerance");
            Expect_Shown(Values(options, "Maximum allowable deflection"), {std::stod(in.Option("MaxDeflectionLimit"))},
                         "deflection limit");
            Expect_Shown(Values(options, "Number of pile increments"), {std::stod(in.Option("NumberPileIncrements"))},
                         "increments");
        }

        // One section: count, number, type, length, shear capacity, diameter.
        ASSERT_EQ(in.Number("SECTIONS", 0), 1.0);
        const double length = in.Number("SECTIONS", 3);
        const double shear = in.Number("SECTIONS", 4);
        const double diameter = in.Number("SECTIONS", 5);
        const auto pile = Chapter_Lines(report, "Pile Structural Properties and Geometry");
        Expect_Shown(Values(pile, "Number of pile sections defined"), {1.0}, "sections");
        Expect_Shown(Values(pile, "Total length of pile"), {length}, "pile length", 5e-4);  // three decimals
        Expect_Shown(Values(pile, "Length of section"), {length}, "section length");
        Expect_Shown(Values(pile, "Shear capacity of section"), {shear}, "shear capacity");
        const int type = static_cast<int>(in.Number("SECTIONS", 2));
        const std::string diameter_label = type == 4 ? "Pile diameter" : "Shaft Diameter";
        Expect_Shown(Values(pile, diameter_label), {si ? diameter / Mm_Per_Metre : diameter}, diameter_label);
        // The diameter table, in millimetres or inches as given.
        char row[80];
        // The row at the full pile length, matched as a whole line. The star takes its precision
        // from the argument list: a diameter of 610 mm is expected as 610.00, one of 36 in as
        // 36.0000.
        std::snprintf(row, sizeof row, "\n  2%18.3f%18.*f\n", length, si ? 2 : 4, diameter);
        EXPECT_NE(report.find(row), std::string::npos) << row;

        // These runs are checked on their section input alone. Both branches require that the
        // report has no soil chapter and then go on to the next file, so nothing below applies to
        // them.
        if (ei_only) {
            // The section's own input, in its dimensions block.
            const auto block = Chapter_Lines(report, "Computations of Nominal Moment Capacity");
            if (type == 4) {
                // A steel pipe: wall in mm or in as given, yield stress and modulus as given.
                const double wall = in.Number("SECTIONS", 6);
                Expect_Shown(Values(block, "Pipe Wall Thickness"), {si ? wall / Mm_Per_Metre : wall}, "wall");
                Expect_Shown(Values(block, "Yield Stress of Pipe"), {in.Number("SECTIONS", 7)}, "Fy");
                Expect_Shown(Values(block, "Elastic Modulus"), {in.Number("SECTIONS", 8)}, "E");
                EXPECT_EQ(report.find("Soil and Rock Layering Information"), std::string::npos);
                continue;
            }
            Expect_Shown(Values(block, "Compressive Strength of Concrete"), {in.Number("SECTIONS", 6)}, "f'c");
            Expect_Shown(Values(block, "Maximum Concrete Aggregate Size"), {in.Number("SECTIONS", 7)}, "aggregate");
            Expect_Shown(Values(block, "Yield Stress of Reinforcing Bars"), {in.Number("SECTIONS", 12)}, "fy");
            Expect_Shown(Values(block, "Modulus of Elasticity of Reinforcing Bars"), {in.Number("SECTIONS", 13)},
                         "Es");
            Expect_Shown(Values(block, "Number of Reinforcing Bars"), {in.Number("SECTIONS", 14)}, "bars");
            Expect_Shown(Values(block, "Concrete Cover Thickness"), {in.Number("SECTIONS", 18)}, "cover");
            EXPECT_EQ(report.find("Soil and Rock Layering Information"), std::string::npos);
            continue;
        }

        // Every layer: its model, depths and the values at its top and bottom.
        const auto soil = Chapter_Lines(report, "Soil and Rock Layering Information");
        const int layers = static_cast<int>(in.Number("SOIL LAYERS", 0));
        // Collects the expected values by label over all the layers, in layer order, because the
        // report repeats the labels from layer to layer. With clay over sand the depth labels get
        // two values each, and the cohesion labels one.
        std::map<std::string, std::vector<double>> given;
        for (int l = 0; l < layers; ++l) {
            const auto head = in.Numbers("SOIL LAYERS", 1 + 3 * l);
            const auto top = in.Numbers("SOIL LAYERS", 2 + 3 * l);
            const auto bottom = in.Numbers("SOIL LAYERS", 3 + 3 * l);
            ASSERT_EQ(head.size(), 3u);
            ASSERT_EQ(top.size(), 3u);
            ASSERT_EQ(bottom.size(), 3u);
            const int code = static_cast<int>(head[0]);
            // The filter above has already let only these two models through; the branches below
            // rely on it, treating whatever is not 1 as sand.
            ASSERT_TRUE(code == 1 || code == 5) << "soft clay or sand";
            EXPECT_NE(report.find("Layer " + std::to_string(l + 1) + " is " +
                                  (code == 1 ? "soft clay, p-y criteria by Matlock" : "sand, p-y criteria by Reese")),
                      std::string::npos);
            auto pair = [&](const std::string& label, double t, double b) {
                given[label + " at top of layer"].push_back(t);
                given[label + " at bottom of layer"].push_back(b);
            };
            given["Distance from top of pile to top of layer"].push_back(head[1]);
            given["Distance from top of pile to bottom of layer"].push_back(head[2]);
            pair("Effective unit weight", top[0], bottom[0]);
            if (code == 1) {
                pair("Undrained cohesion", top[1], bottom[1]);
                pair("Epsilon-50", top[2], bottom[2]);
            } else {
                pair("Friction angle", top[1], bottom[1]);
                pair("Subgrade k", top[2], bottom[2]);
            }
        }
        for (const auto& [label, v] : given) Expect_Shown(Values(soil, label), v, label);
        // Each layer prints two depths and three properties at top and bottom, 2 + 3 x 2 = 8
        // lines, so two layers give 16. An added or lost line fails here even if the values above
        // all agree.
        EXPECT_EQ(soil.size(), static_cast<std::size_t>(layers) * 8u);

        // Every load case: number, type, both head values and the thrust (an
        // LRFD run gives its load groups instead).
        if (!in["LOADING"].empty()) {
            const int cases = static_cast<int>(in.Number("LOADING", 0));
            const std::size_t loads = report.find("Pile-head Loading and Pile-head Fixity Conditions");
            ASSERT_NE(loads, std::string::npos);
            EXPECT_NE(report.find("Number of loads specified = " + std::to_string(cases) + "\n", loads), std::string::npos);
            const std::string rows_head = "-----   ----   ";
            // Cut at the rule under the table's heading, so rows[0] is the rule itself and rows[k]
            // is load case k.
            auto rows = Lines_Of(report.substr(report.find(rows_head, loads)));
            for (int k = 1; k <= cases; ++k) {
                const auto g = in.Numbers("LOADING", static_cast<std::size_t>(k));
                ASSERT_GE(g.size(), 5u);
                std::string row_text = rows.at(static_cast<std::size_t>(k));
                // Drops the four characters of each symbol, so that "V = 100.0 kN" reads as a
                // number and a unit. The extraction below needs this, as it expects only numbers
                // and one-word units in a fixed order.
                for (const char* symbol : {"V = ", "M = ", "S = ", "y = ", "R = "}) {
                    for (std::size_t p; (p = row_text.find(symbol)) != std::string::npos;) row_text.replace(p, 4, " ");
                }
                std::istringstream row_in(row_text);
                double number, load_type, v1, v2, axial;
                std::string unit1, unit2;
                row_in >> number >> load_type >> v1 >> unit1 >> v2 >> unit2 >> axial;
                // A missing or extra word in the row makes a number fail to read, and the row is
                // then shown as printed.
                ASSERT_FALSE(row_in.fail()) << rows.at(static_cast<std::size_t>(k));
                Expect_Shown({number, load_type, v1, v2, axial}, {g[0], g[1], g[2], g[3], g[4]},
                             "load case " + std::to_string(k));
            }
        }

        // The controls of the special analyses.
        if (!in["PILE BUCKLING ANALYSIS DATA"].empty()) {
            const auto b = Chapter_Lines(report, "Control Data for Pile Buckling Analysis");
            Expect_Shown(Values(b, "Number of axial loads for buckling analysis"),
                         {in.Number("PILE BUCKLING ANALYSIS DATA", 1)}, "buckling loads");
            Expect_Shown(Values(b, "Pile-head shear force for buckling analysis"),
                         {in.Number("PILE BUCKLING ANALYSIS DATA", 2)}, "buckling shear");
            Expect_Shown(Values(b, "Maximum compression load for buckling analysis"),
                         {in.Number("PILE BUCKLING ANALYSIS DATA", 6)}, "buckling maximum load");
        }
        if (!in["PILE PUSHOVER ANALYSIS DATA"].empty()) {
            const auto p = Chapter_Lines(report, "Control Data for Pushover Analysis");
            Expect_Shown(Values(p, "Number of pushover points to generate"),
                         {in.Number("PILE PUSHOVER ANALYSIS DATA", 2)}, "pushover points");
            Expect_Shown(Values(p, "Maximum pushover pile-head deflection"),
                         {in.Number("PILE PUSHOVER ANALYSIS DATA", 3)}, "pushover maximum");
            Expect_Shown(Values(p, "Minimum pushover pile-head deflection"),
                         {in.Number("PILE PUSHOVER ANALYSIS DATA", 4)}, "pushover minimum");
        }
        if (!in["FOUNDATION STIFFNESS"].empty()) {
            const auto s = Chapter_Lines(report, "Control Data for Pile-head Stiffness Computations");
            Expect_Shown(Values(s, "Number of K-matrix points to generate"), {in.Number("FOUNDATION STIFFNESS", 1)},
                         "stiffness points");
        }
    }
    // Counts the files that passed the filter, so the test cannot succeed by skipping nearly all
    // of them. An example that is removed, or moved to another soil or section, may bring the
    // count below this.
    EXPECT_GE(checked, 13u);
}

}  // namespace
}  // namespace torvi
