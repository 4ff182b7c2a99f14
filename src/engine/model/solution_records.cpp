/*
 * Clears the global solution and result records, one call per record, so values from earlier work
 * do not linger; a record newly added to the header stays uncleared until it gets its own line
 * here.
 */
#include "engine/model/solution_records.hpp"

namespace torvi {

void Reset_Solution_Records() {
    Reset_Record(Pile_Node_Data);
    Reset_Record(Pile_Section_Map);
    Reset_Record(Pile_Properties_At_Depth);
    Reset_Record(Pile_Solution_State);
    Reset_Record(FD_Recursion_Data);
    Reset_Record(Head_System_Data);
    Reset_Record(Node_Response);
    Reset_Record(Equilibrium_Check_Data);
    Reset_Record(LRFD_Nodal_Load_Data);
    Reset_Record(Length_Study_Results);
    Reset_Record(Pushover_Results);
    Reset_Record(Path_History);
    Reset_Record(Buckling_Results);
    Reset_Record(Layering_Correction_Data);
    Reset_Record(Moment_Curvature_Tables);
    Reset_Record(Load_Case_Summary);
    Reset_Record(Load_Case_Profiles);
    Reset_Record(Section_Maxima);
}

}  // namespace torvi
