/*
 * Redirects the load cases being solved through one shared pointer, and blanks the input records
 * between runs.
 */
#include "engine/model/input_records.hpp"

namespace torvi {

namespace {
Pile_Head_Loading_Record* Solved = &Pile_Head_Loading;
}  // namespace

Pile_Head_Loading_Record& Solved_Cases() { return *Solved; }

// Saving the previous target lets scopes nest; they must end in reverse order, and `cases` must
// outlive the scope.
Solving_Own_Cases::Solving_Own_Cases(Pile_Head_Loading_Record& cases) : previous_(Solved) { Solved = &cases; }
Solving_Own_Cases::~Solving_Own_Cases() { Solved = previous_; }

void Reset_Input_Records() {
    Solved = &Pile_Head_Loading;
    // Not all zero afterwards: the named unit and analysis codes return to 1, 2 and 3.
    Reset_Record(Run_Options);
    Reset_Record(Analysis_Option_Values);
    Reset_Record(Pile_Head_Loading);
    Reset_Record(Distributed_Load_Profiles);
    Reset_Record(Soil_Movement_Data);
    Reset_Record(PY_Output_Depth_Data);
    Reset_Record(Pile_Head_Stiffness_Control);
    Reset_Record(Pushover_Control);
    Reset_Record(Buckling_Control);
    Reset_Record(Pile_Geometry_Data);
    Reset_Record(Tip_Shear_Data);
    Reset_Record(PY_Multiplier_Table);
    Reset_Record(Pile_Section_Data);
    Reset_Record(Pile_Property_Table);
    Reset_Record(Soil_Layer_Data);
    Reset_Record(Soil_Property_Profile);
    Reset_Record(User_PY_Curve_Data);
    // Holds strings, so it is destroyed and rebuilt in place, not zeroed bytewise.
    Reset_Record(LRFD_Data);
}

}  // namespace torvi
