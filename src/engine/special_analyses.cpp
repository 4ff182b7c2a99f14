#include "engine/special_analyses.hpp"

#include <string>

#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"
#include "engine/pushover.hpp"
#include "engine/stiffness_matrix.hpp"

namespace torvi {

namespace {
// The analysis was asked for and is not made: say so in the report and the
// message file and register a warning, so that the run never reads as if it
// had been made.
void Report_Not_Available(const std::string& analysis) {
    for (Unit u : {Unit::Report, Unit::Messages})
        Write_Block(u, {"", "**** Warning ****", "",
                        "The " + analysis + " asked for in the input is not available",
                        "in this version of the engine and was not made.", ""});
    Register_Warning(-Analysis_Not_Available_Warning);
}
}  // namespace

void Compute_Pile_Head_Stiffness() { Compute_Pile_Head_Stiffness_Matrix(); }
void Compute_Pushover() { Run_Pushover_Analysis(); }
void Compute_Pile_Buckling() { Report_Not_Available("pile buckling analysis"); }
void Compute_Deflection_vs_Pile_Length(int32_t) { Report_Not_Available("study of deflection versus pile length"); }

}  // namespace torvi
