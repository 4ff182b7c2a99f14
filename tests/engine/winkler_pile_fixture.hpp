#pragma once
// A straight elastic pile in one "Elast SG" layer of constant subgrade
// modulus: with the pile width 1 the soil modulus is k at every node, so the
// pile is the beam on a Winkler foundation, beta = (k / 4EI)^(1/4).
#include <cmath>

#include "engine/model/codes.hpp"
#include "solver_fixture.hpp"

namespace torvi::test {

class Winkler_Pile_Test : public Solver_Test {
protected:
    // The layer from the ground surface (depth `ground` below the head) to
    // well below the tip.
    static void Set_Winkler_Soil(double k, double ground = 0.0) {
        auto& soil = Soil_Layer_Data;
        auto& sp = Soil_Property_Profile;
        const double bottom = 2.0 * Pile_Geometry_Data.PileLength + ground;
        soil.i_Number_of_Layers = 1;
        soil.i_SoilLayer_py_Type(1) = Soil_Elastic_Subgrade;
        soil.XLayerTop(1) = ground, soil.XLayerBottom(1) = bottom;
        sp.Num_Profile_Points = sp.Num_Gamma_Profile_Points = 2;
        sp.X_Profile(1) = sp.X_Gamma_Profile(1) = ground;
        sp.X_Profile(2) = sp.X_Gamma_Profile(2) = bottom;
        sp.Elastic_k_Profile(1) = sp.Elastic_k_Profile(2) = k;
        Pile_Property_Table.XGroundSurface = ground;
    }
    static double Beta(double k, double EI) { return std::pow(k / (4.0 * EI), 0.25); }
};

}  // namespace torvi::test
