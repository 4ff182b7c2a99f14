#pragma once
namespace torvi {
// "SECTIONS": every pile section's record and the pile property table.
void Read_Sections();
}  // namespace torvi
