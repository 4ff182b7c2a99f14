#pragma once
namespace torvi {
// The chapter "Pile Structural Properties and Geometry": the pile diameters
// with depth and the input properties of every section. It also completes the
// user moment curves of type-13 sections (curvature from EI, or EI from
// curvature), which the section analysis reads later. A zero pile diameter
// ends the run (input error 27) after the chapter.
void Write_Pile_Properties_Echo();
}  // namespace torvi
