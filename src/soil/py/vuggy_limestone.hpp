#pragma once
// Vuggy limestone p-y curves (Reese and Nyman 1978, as given by Reese 1997)
// as a pure curve of one depth's values: a rise with the modulus 2000 su to
// 0.0004 b, a second slope of 100 su up to b su (su = qu / 2), then the
// resistance of the broken rock, 0.5 gamma b zg.
#include "soil/py_common.hpp"

namespace torvi {

// One depth's values, in internal units: US customary runs in, lb, psi and
// pci; SI runs m, kN, kPa and kN/m3.
struct Vuggy_Limestone_Inputs {
    double qu = 0;     // uniaxial compressive strength, psi (kPa)
    double b = 0;      // pile width, in (m)
    double zg = 0;     // depth below the ground surface, in (m)
    double gamma = 0;  // average effective unit weight above the depth, pci (kN/m3)
};

struct Vuggy_Limestone_Curve {
    double qu = 0, su = 0, b = 0, zg = 0, gamma = 0;
    double y1 = 0;  // 0.0004 b, the end of the first slope
    double p1 = 0;  // 0.8 b su = Ki y1, p at y1
    double Ki = 0;  // 2000 su
    double y2 = 0;  // where the second slope reaches b su; y1 without strength

    double p(double y) const;
    // The peak b su; beyond y2 the curve drops to the broken rock.
    double Pu() const { return b * su; }
    double Small_Deflection() const { return LimitingDeflection; }
    double Initial_Modulus() const { return Ki; }
};

Vuggy_Limestone_Curve Vuggy_Limestone_Curve_At(const Vuggy_Limestone_Inputs& in);

}  // namespace torvi
