/*
 * Fills the shared label record in two stages, fixed symbols first and then unit texts.
 */
#include "engine/model/unit_labels.hpp"

#include "engine/model/codes.hpp"
#include "engine/model/run_records.hpp"

namespace torvi {

void Set_Unit_Labels(int32_t u) {
    auto& L = Unit_Labels;
    L.Lbl_Slash = "/";
    L.Lbl_Dash = "-";
    L.Lbl_Exp2 = "2";
    L.Lbl_Exp3 = "3";
    L.Lbl_Exp4 = "4";
    L.Lbl_Power = "**";
    // Without this return an unknown code would get the SI texts, since us below is a two-way
    // choice.
    if (u != Units_US && u != Units_SI) return;
    const bool us = u == Units_US;
    // Blanks pad both texts of a pair to equal width, as "m " to the two characters of "ft".
    L.Lbl_Depth = us ? "ft" : "m ";
    L.Lbl_Dimension = us ? "in" : "mm";
    L.Lbl_Length = us ? "in " : "m  ";
    L.Lbl_Force = us ? "lbs" : "kN ";
    L.Lbl_Stress = us ? "psi " : "kPa ";
    L.Lbl_Soil_Stress = us ? "psf " : "kPa ";
    L.Lbl_Line_Load = us ? "lb/in" : "kN/m ";
    L.Lbl_Unit_Weight = us ? "pcf  " : "kN/m3";
    L.Lbl_Subgrade_Modulus = us ? "pci  " : "kN/m3";
    L.Lbl_Moment = us ? "in-lb" : "kN-m ";
    L.Lbl_Moment_Long = us ? "in-lb   " : "kN-m    ";
}

}  // namespace torvi
