#pragma once
// A small soil model for the p-y tests: a uniform pile, layers with their
// two property points, nodes at chosen depths and the output units in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/records.hpp"
#include "engine/model/unit_labels.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "test_support.hpp"

namespace torvi::test {

struct Layer_Spec {
    int32_t code;
    double top, bottom;
    // Property values at the top and bottom points: cohesion (or strength),
    // effective unit weight, epsilon-50, J, subgrade modulus.
    double c_top = 0, c_bottom = 0, gamma_top = 0, gamma_bottom = 0, eps_top = 0, eps_bottom = 0;
    double J_top = 0, J_bottom = 0, k_top = 0, k_bottom = 0;
};

class PY_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
        Use_Units(1);
    }
    void TearDown() override { Close_Run_Units(); }

    static void Use_Units(int32_t units) {
        Run_Options.IUNITS = units;
        Set_Unit_Labels(units);
    }
    // A prismatic pile of width b and length L.
    static void Set_Pile(double b, double L) {
        auto& t = Pile_Property_Table;
        t.NumPropPoints = 2;
        t.XPropPoint(1) = 0.0, t.XPropPoint(2) = L;
        t.WidthPropPoint(1) = t.WidthPropPoint(2) = b;
        Pile_Geometry_Data.PileLength = L;
    }
    static void Set_Layers(const std::vector<Layer_Spec>& layers) {
        auto& soil = Soil_Layer_Data;
        auto& sp = Soil_Property_Profile;
        soil.i_Number_of_Layers = static_cast<int32_t>(layers.size());
        sp.Num_Profile_Points = sp.Num_Gamma_Profile_Points = 2 * soil.i_Number_of_Layers;
        int l = 0;
        for (const auto& s : layers) {
            ++l;
            const int j1 = 2 * l - 1, j2 = 2 * l;
            soil.i_SoilLayer_py_Type(l) = s.code;
            soil.XLayerTop(l) = s.top, soil.XLayerBottom(l) = s.bottom;
            sp.X_Profile(j1) = sp.X_Gamma_Profile(j1) = s.top;
            sp.X_Profile(j2) = sp.X_Gamma_Profile(j2) = s.bottom;
            sp.Cu_Profile(j1) = s.c_top, sp.Cu_Profile(j2) = s.c_bottom;
            sp.Gamma_Profile(j1) = s.gamma_top, sp.Gamma_Profile(j2) = s.gamma_bottom;
            sp.Eps50_Profile(j1) = s.eps_top, sp.Eps50_Profile(j2) = s.eps_bottom;
            sp.J_Profile(j1) = s.J_top, sp.J_Profile(j2) = s.J_bottom;
            sp.Elastic_k_Profile(j1) = s.k_top, sp.Elastic_k_Profile(j2) = s.k_bottom;
        }
        Pile_Property_Table.XGroundSurface = layers.empty() ? 0.0 : layers.front().top;
    }
    // Nodes at the given vertical depths (positions along the pile the same),
    // all in one range handed to the next p-y call.
    static void Set_Nodes(const std::vector<double>& depths, const std::vector<double>& y = {}) {
        auto& nd = Pile_Node_Data;
        nd.NumNodes = static_cast<int32_t>(depths.size());
        for (std::size_t i = 0; i < depths.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            nd.XNode(n) = nd.XVertNode(n) = depths[i];
            nd.YNode(n) = i < y.size() ? y[i] : 0.0;
        }
        Pile_Solution_State.i_pyFirst = 1;
        Pile_Solution_State.i_pyLast = nd.NumNodes;
    }
    // Report mode over output depths 1..n at the given depths.
    static void Set_Output_Depths(const std::vector<double>& depths) {
        auto& out = PY_Output_Depth_Data;
        out.i_PrintPYCurves = 1;
        out.Num_PY_Output_Depths = static_cast<int32_t>(depths.size());
        for (std::size_t k = 0; k < depths.size(); ++k) {
            const int n = static_cast<int>(k) + 1;
            out.PY_Output_Depths(n).Depth = out.X_PY_Output_Depth(n) = Pile_Node_Data.XNode(n) = depths[k];
        }
        Pile_Solution_State.i_pyFirst = 1;
        Pile_Solution_State.i_pyLast = static_cast<int32_t>(depths.size());
    }
    static std::string Report() { return Unit_Stream(Unit::Report).Memory_Text(); }
    static std::string Plot() { return Unit_Stream(Unit::Plot).Memory_Text(); }
    static std::string Messages() { return Unit_Stream(Unit::Messages).Memory_Text(); }
    static int32_t Error_Code() { return Run_Status.i_Error_Code; }
    static int32_t Warnings(int n) { return Warning_Register.i_Warning_Occurrences(n); }
};

}  // namespace torvi::test
