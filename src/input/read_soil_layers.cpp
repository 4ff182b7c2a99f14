#include "input/read_soil_layers.hpp"

#include "input/input_reader.hpp"

namespace torvi {
// Stand-in until soil layers can be read.
void Read_Soil_Layers() {
    Raise_Input_Error(Input_Error_Not_Supported, {"Problem:  The section SOIL LAYERS cannot be read by this version.",
                                                  "Solution: Use a version of the engine that reads soil layers."});
}
}  // namespace torvi
