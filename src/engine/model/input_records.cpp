#include "engine/model/input_records.hpp"

namespace torvi {

void Reset_Input_Records() {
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
    Reset_Record(LRFD_Data);
}

}  // namespace torvi
