#pragma once
// The p-y fixture with what the curve checks of the rock, liquefied-sand,
// loess, Piedmont and cemented-silt models share: exact unit conversions, p
// read back from the secant modulus a model leaves at nodes of one depth, the
// printed curve read back from the plot records, and the shape checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "soil/py/py_fixture.hpp"

namespace torvi::test {

// From the definitions of the inch and the pound-force.
constexpr double M_Per_In = 0.0254;
constexpr double kN_Per_Lb = 4.4482216152605e-3;
constexpr double kPa_Per_Psi = kN_Per_Lb / (M_Per_In * M_Per_In);
constexpr double kN_m_Per_Lb_in = kN_Per_Lb / M_Per_In;
constexpr double kN_m3_Per_Pci = kN_Per_Lb / (M_Per_In * M_Per_In * M_Per_In);

using PY_Model_Routine = void (*)(int32_t);

class Model_Curve_Fixture : public PY_Fixture {
protected:
    // A fresh run in the given units: records reset, output in memory again.
    static void Restart(int32_t units) {
        Close_Run_Units();
        Reset_All_Records();
        for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
        Use_Units(units);
    }
    // p at vertical depth x for every deflection y, solve mode, layer l.
    static std::vector<double> P_At(PY_Model_Routine model, int32_t l, double x, const std::vector<double>& y) {
        PY_Output_Depth_Data.i_PrintPYCurves = 0;
        Set_Nodes(std::vector<double>(y.size(), x), y);
        model(l);
        std::vector<double> p;
        for (std::size_t i = 0; i < y.size(); ++i)
            p.push_back(Pile_Node_Data.EsNode(static_cast<int>(i) + 1) * std::fabs(y[i]));
        return p;
    }
    static double P_At(PY_Model_Routine model, int32_t l, double x, double y) {
        return P_At(model, l, x, std::vector<double>{y})[0];
    }
    static double Es_At(PY_Model_Routine model, int32_t l, double x, double y) {
        P_At(model, l, x, std::vector<double>{y});
        return Pile_Node_Data.EsNode(1);
    }
    // n deflections spread evenly in the logarithm from 1e-6 ymax to ymax.
    static std::vector<double> Deflections(double ymax, int n = 400) {
        std::vector<double> y;
        for (int k = 0; k < n; ++k) y.push_back(ymax * std::pow(10.0, -6.0 + 6.0 * k / (n - 1)));
        return y;
    }
    // Nondecreasing from near 0, never above the cap (to rounding).
    static void Expect_Monotone_Capped(const std::vector<double>& p, double cap, double first_at_most,
                                       double tolerance = 1e-9) {
        ASSERT_FALSE(p.empty());
        EXPECT_LE(p.front(), first_at_most);
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_LE(p[i], cap * (1.0 + 1e-12)) << "point " << i;
            if (i > 0) {
                EXPECT_GE(p[i], p[i - 1] * (1.0 - tolerance)) << "point " << i;
            }
        }
    }
    // The (y, p) pairs of the "Line 8(" plot records written so far.
    static std::vector<std::pair<double, double>> Printed_Curve() {
        std::vector<std::pair<double, double>> pts;
        for (const auto& line : Lines_Of(Plot())) {
            if (line.find("Line 8(") == std::string::npos) continue;
            pts.emplace_back(std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15)));
        }
        return pts;
    }
    static bool Report_Has(const std::string& text) { return Report().find(text) != std::string::npos; }
    // The report value line of text: the text, blanks, "= " at column 56.
    static std::string Report_Line(const std::string& text) {
        for (const auto& line : Lines_Of(Report()))
            if (line.rfind(text, 0) == 0 && line.find_first_not_of(' ', text.size()) == 55) return line;
        return {};
    }
    // The value after "= " of the report line that starts with text.
    static double Report_Value(const std::string& text) {
        const std::string line = Report_Line(text);
        return line.size() > 57 ? std::stod(line.substr(57)) : -1e300;
    }
};

}  // namespace torvi::test
