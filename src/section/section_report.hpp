#pragma once
// The "Dimensions and Properties" block that opens the report of a pile
// section of types 0 to 10: its dimensions, materials, areas and ratios,
// then the axial capacities and the bar table, or the strand details.
namespace torvi {

// What the section driver learnt of the bars while placing them.
struct Section_Bar_Summary {
    double total_area = 0.0;     // As, all bars of the section
    double clear_spacing = 0.0;  // between neighbouring bundles of a bar circle
};

// Block of section Run_Status.i_Current_Section, from its record and the work
// records the driver has just set. Types outside 0..10 write nothing.
void Write_Section_Dimensions(const Section_Bar_Summary& bars);

}  // namespace torvi
