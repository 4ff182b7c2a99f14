#pragma once
// The reinforced concrete drilled shaft of examples/drilled_shaft_si.txt as
// an input text of its own: 914.4 mm across, 15.24 m long, twelve 28.65 mm
// bars (645.16 mm^2 each, fy 413.7 MPa) on a 0.3667 m radius, f'c 27.58 MPa,
// soft clay over sand, its bending stiffness following the moment
// (ComputeEIOnly NO), analysed at the advised tolerance of 2.54E-7 m.
#include <string>

namespace torvi::test {

// `options` adds option lines, `special` the sections after LOADING.
inline std::string Drilled_Shaft_Input(int iterations, const std::string& options, const std::string& special) {
    return "TORVIP8\nTITLE\nDrilled shaft pushed past its plastic hinge\n\n\n\n\n"
           "OPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n" +
           std::to_string(iterations) +
           "\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nComputeEIOnly NO\n" + options +
           "END OPTIONS\n"
           "SECTIONS\n1\n1\n1\n15.24\n0\n914.4\n27579.029\n19.05\n"
           "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n413685.44\n199947961.5\n12\n1\n28.6512\n"
           "645.16\n76.2\n0\n"
           "SOIL LAYERS\n2\n1 0 4.572\n7.8543732 19.152104 0.02\n7.8543732 28.728155 0.02\n"
           "5 4.572 15.24\n9.7394228 34 24430.242\n9.7394228 34 24430.242\n"
           "LOADING\n2\n1 1 222.41108 0 889.64432 1\n2 2 222.41108 0 889.64432 1\n" +
           special + "END\n";
}

// The shaft's stiffness series to 0.1 m and 0.012 rad under a limit of
// seventy passes, with a tip-shear curve, under which a case takes no Newton
// steps: its fourth rotation case (case 9) creeps past the limit, the eight
// before it converge.
inline std::string Stiffness_Series_Stopping_At_Case_9() {
    return Drilled_Shaft_Input(70, "ComputeKmatrix YES\nUseTipShear YES\n",
                               "TIP SHEAR\n3\n1 0 0\n2 0.005 20\n3 0.02 40\n"
                               "FOUNDATION STIFFNESS\n2\n5\n1\n0.1\n0.012\n");
}

}  // namespace torvi::test
