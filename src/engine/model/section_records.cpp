/*
 * Zeroes the section analysis records at each full reset except the process's first, when they are
 * still blank; a record added to the header needs its own line here.
 */
#include "engine/model/section_records.hpp"

namespace torvi {

void Reset_Section_Records() {
    Reset_Record(Section_Unit_Labels);
    Reset_Record(Section_Material_Data);
    Reset_Record(Section_Thrust_Data);
    Reset_Record(Section_Outline_Data);
    Reset_Record(Prestress_Data);
    Reset_Record(Section_Slice_Data);
    Reset_Record(Section_Force_Data);
    Reset_Record(Section_Curve_Data);
}

}  // namespace torvi
