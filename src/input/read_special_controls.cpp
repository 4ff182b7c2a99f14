#include "input/read_special_controls.hpp"

#include <string>

#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"

namespace torvi {

namespace {

// The analyses are built for at most 101 points or steps. Beyond that the
// count's own message goes to the report, and the run stops rather than
// overrunning the analysis records; the count stays as read.
bool Count_Within_Capacity(int32_t n, const std::string& problem, const char* section, const char* what, int limit) {
    if (n > limit) Write_Block(Unit::Report, {"**** INPUT ERROR ****", "", problem});
    return Check_Count(n, 1, limit, section, what);
}

}  // namespace

void Read_Foundation_Stiffness() {
    constexpr const char* section = "FOUNDATION STIFFNESS";
    auto& k = Pile_Head_Stiffness_Control;
    if (!Read_Int_Line(section, k.i_KMethod) || !Read_Int_Line(section, k.NumKPoints)) return;
    const std::string problem = "Problem:  The number of point for K matrix  = " + Format_I(k.NumKPoints, 0) +
                                " and exceeds the maximum of 101";
    if (!Count_Within_Capacity(k.NumKPoints, problem, section, "points of the stiffness matrix", MaxKmatrixPoints))
        return;
    if (!Read_Int_Line(section, k.i_KSpacing)) return;
    if (k.i_KMethod == 2 && Read_Real_Line(section, k.YTopMaxK)) Read_Real_Line(section, k.RotTopMaxK);
}

void Read_Pushover_Data() {
    constexpr const char* section = "PILE PUSHOVER ANALYSIS DATA";
    if (Run_Options.ib_ComputePushover == 0) return;
    auto& p = Pushover_Control;
    if (!Read_Int_Line(section, p.i_PushoverHead) || !Read_Int_Line(section, p.i_PushoverSpacing) ||
        !Read_Int_Line(section, p.NumPushoverPoints))
        return;
    const std::string problem = "Problem:  The number of pushover steps = " + Format_I(p.NumPushoverPoints, 0) +
                                " and exceeds the maximum of " + Format_I(MaxPushoverSteps, 0);
    if (!Count_Within_Capacity(p.NumPushoverPoints, problem, section, "pushover steps", MaxPushoverSteps)) return;
    if (p.i_PushoverSpacing == 0 || p.i_PushoverSpacing == 1) {
        // The first value is the deflection of the last step, the largest.
        if (!Read_Real_Line(section, p.YPushoverMax) || !Read_Real_Line(section, p.YPushoverMin)) return;
    } else if (p.i_PushoverSpacing == 2) {
        for (int i = 1; i <= p.NumPushoverPoints; ++i)
            if (!Read_Real_Line(section, p.YPushoverUser(i))) return;
    }
    Read_Real_Line(section, p.PushoverAxialLoad);
}

void Read_Buckling_Data() {
    constexpr const char* section = "PILE BUCKLING ANALYSIS DATA";
    if (Run_Options.ib_ComputePileBuckling == 0) return;
    auto& b = Buckling_Control;
    if (!Read_Int_Line(section, b.i_BucklingHead) || !Read_Int_Line(section, b.NumBucklingLoads)) return;
    const std::string problem = "Problem:  The number of pile buckling steps = " + Format_I(b.NumBucklingLoads, 0) +
                                " and exceeds the maximum of " + Format_I(MaxBucklingSteps, 0);
    if (!Count_Within_Capacity(b.NumBucklingLoads, problem, section, "pile buckling steps", MaxBucklingSteps)) return;
    // All four head values are read whatever the fixity code.
    for (double* v : {&b.VTopBuckling, &b.MTopBuckling, &b.STopBuckling, &b.RTopBuckling, &b.PMaxBuckling})
        if (!Read_Real_Line(section, *v)) return;
}

}  // namespace torvi
