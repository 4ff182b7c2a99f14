#pragma once
// The p-y fixture with the soil values the sand and stiff clay models read
// besides the common ones: friction angle and the layer's subgrade modulus k.
// p at a node is read back from the secant modulus the model leaves.
#include <string>
#include <vector>

#include "soil/py/py_fixture.hpp"
#include "test_support.hpp"

namespace torvi::test {

// Exact conversions from the definitions of the pound-force and the inch.
constexpr double Kip_kN = 4.4482216152605;  // kN per kip
constexpr double Pci_To_kN_m3 = Kip_kN * 1e-3 / (0.0254 * 0.0254 * 0.0254);
constexpr double Lb_in_To_kN_m = Kip_kN * 1e-3 / 0.0254;
constexpr double Psi_To_kPa = Kip_kN * 1e-3 / (0.0254 * 0.0254);

class Layered_Soil_Fixture : public PY_Fixture {
protected:
    // A fresh run: records reset, output in memory again.
    static void Restart(int32_t units) {
        Reset_All_Records();
        for (Unit u : {Unit::Report, Unit::Plot, Unit::Messages}) Unit_Stream(u).Open_Memory();
        Use_Units(units);
    }
    // Friction angle (degrees) at the top and bottom of layer l.
    static void Set_Phi(int l, double top, double bottom) {
        Soil_Property_Profile.Phi_Profile(2 * l - 1) = top;
        Soil_Property_Profile.Phi_Profile(2 * l) = bottom;
    }
    static void Set_k(int l, double top, double bottom) {
        Soil_Layer_Data.Subgrade_k_Top(l) = top;
        Soil_Layer_Data.Subgrade_k_Bottom(l) = bottom;
    }
    // One uniform layer 0..L with unit weight gamma, friction angle phi (for
    // the sands) or cohesion c and epsilon-50 (for the clays), and k.
    static void Uniform_Layer(int32_t code, double L, double gamma, double phi, double c, double eps50, double k) {
        Layer_Spec s{code, 0.0, L};
        s.gamma_top = s.gamma_bottom = gamma;
        s.c_top = s.c_bottom = c;
        s.eps_top = s.eps_bottom = eps50;
        Set_Layers({s});
        Set_Phi(1, phi, phi);
        Set_k(1, k, k);
    }
    // p on the model's curve at node i, from the secant modulus it stored.
    static double p_At(int i) { return Pile_Node_Data.EsNode(i) * Pile_Node_Data.YNode(i); }
    // The p of every node for deflections y at one depth z.
    template <class Model>
    static std::vector<double> Curve_At(Model model, double z, const std::vector<double>& y) {
        Set_Nodes(std::vector<double>(y.size(), z), y);
        model(1);
        std::vector<double> p;
        for (std::size_t i = 0; i < y.size(); ++i) p.push_back(p_At(static_cast<int>(i) + 1));
        return p;
    }
    static std::vector<std::string> Report_Lines() { return Lines_Of(Report()); }
    static bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
};

}  // namespace torvi::test
