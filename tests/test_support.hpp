#pragma once
// Shared fixtures: a scratch working folder per test, file helpers and a fixed clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/records.hpp"
#include "engine/output/platform.hpp"
#include "engine/output/run_units.hpp"

namespace torvi::test {

inline std::string Read_File(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void Write_File(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

inline std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream ss(text);
    std::string l;
    while (std::getline(ss, l)) lines.push_back(l);
    return lines;
}

// Lines joined into the text of a file, each ended.
inline std::string Joined_Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

// The text of the pushover study's input `name` (benchmarks/pushover_study).
inline std::string Study_Input(const std::string& name) {
    return Read_File(std::filesystem::path(TORVI_EXAMPLES).parent_path() / "benchmarks" / "pushover_study" /
                     (name + ".txt"));
}

// The COUNT lines of LINES from FIRST on, as many of them as it holds: a
// block of a report compared whole.
inline std::vector<std::string> Lines_From(const std::vector<std::string>& lines, std::size_t first,
                                           std::size_t count) {
    if (first >= lines.size()) return {};
    const auto begin = lines.begin() + static_cast<std::ptrdiff_t>(first);
    return {begin, begin + static_cast<std::ptrdiff_t>(std::min(count, lines.size() - first))};
}

// The number after the first "=" that follows LABEL in TEXT, LABEL looked
// for from FROM on: a labelled value of a report. NaN, and a failure of the
// test, when TEXT holds no such label.
inline double Value_After(const std::string& text, const std::string& label, std::size_t from = 0) {
    const std::size_t at = text.find(label, from);
    const std::size_t eq = at == std::string::npos ? at : text.find('=', at);
    if (eq == std::string::npos) {
        ADD_FAILURE() << "no \"" << label << "\" followed by \"=\"";
        return std::nan("");
    }
    return std::stod(text.substr(eq + 1));
}

// TEXT with the blanks that stand before each line end dropped: the report
// and the message file end every line at its last character, so an expected
// text laid out in whole columns is compared as the file holds it. Blanks
// after the last line end stay: the line goes on in the file.
inline std::string Trim_Line_Ends(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            while (!out.empty() && out.back() == ' ') out.pop_back();
        out += c;
    }
    return out;
}

// TEXT without its trailing blanks: a whole line as the report holds it.
inline std::string Trim_Right_Blanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Each of LINES without its trailing blanks.
inline std::vector<std::string> Trim_Each_Line(std::vector<std::string> lines) {
    for (auto& l : lines) l = Trim_Right_Blanks(l);
    return lines;
}

// Area and second moment of area, about the axis through the origin along
// x, of the polygon of the given vertices in counter-clockwise order.
struct Plane_Figure {
    double area = 0.0, inertia = 0.0;
};
inline Plane_Figure Polygon_Figure(const std::vector<std::pair<double, double>>& v) {
    Plane_Figure f;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto [x0, y0] = v[i];
        const auto [x1, y1] = v[(i + 1) % v.size()];
        const double cross = x0 * y1 - x1 * y0;
        f.area += cross / 2.0;
        f.inertia += cross * (y0 * y0 + y0 * y1 + y1 * y1) / 12.0;
    }
    return f;
}

// The octagon of an octagonal pile of width b across its flats, as its
// outline is drawn: flat faces of half length 0.2071 b, tan 22.5 degrees / 2
// to four places.
inline Plane_Figure Pile_Octagon(double b) {
    const double h = b / 2.0, a = 0.2071 * b;
    return Polygon_Figure({{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}});
}

// A fresh folder that is the working folder for the test's lifetime, with
// the records reset and the clock fixed (run start at t = 1000 s, every
// later reading 0.25 s on).
class Work_Folder_Test : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "torvi_test_XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        std::filesystem::current_path(dir_);
        Reset_All_Records();
        ticks_ = 0;
        Set_Clock_For_Tests([this] { return 1000.0 + 0.25 * (ticks_++ > 0 ? 1 : 0); },
                            [] { return Local_Date_Time{2026, 12, 12, 9, 30, 0}; });
    }
    void TearDown() override {
        Close_Run_Units();
        Set_Clock_For_Tests(nullptr, nullptr);
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
    // NAMES.DAT with the given records (fewer than four to test short files).
    void Write_Names(const std::vector<std::string>& records) {
        std::string text;
        for (const auto& r : records) text += r + "\n";
        Write_File(Path("NAMES.DAT"), text);
    }
    void Write_Standard_Run(const std::string& input_text) {
        Write_File(Path("in.txt"), input_text);
        Write_Names({"in.txt", "out.txt", "plot.txt", "msg.txt"});
        Write_File(Path("M_vs_EI_report_names.txt"), "mc1.txt\nmc2.txt\n");
    }
    std::filesystem::path dir_;
    std::filesystem::path old_;
    int ticks_ = 0;
};

}  // namespace torvi::test
