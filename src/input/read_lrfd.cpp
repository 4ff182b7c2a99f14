#include "input/read_lrfd.hpp"

#include "input/input_reader.hpp"

namespace torvi {
// Stand-ins until the LRFD input can be read.
void Read_LRFD_Loads() {
    Raise_Input_Error(Input_Error_Not_Supported, {"Problem:  The section LRFD LOADS cannot be read by this version.",
                                                  "Solution: Analyse the pile without LRFD input."});
}
void Read_LRFD_Factors_And_Cases() {
    Raise_Input_Error(Input_Error_Not_Supported,
                      {"Problem:  The section LRFD FACTORS AND CASES cannot be read by this version.",
                       "Solution: Analyse the pile without LRFD input."});
}
}  // namespace torvi
