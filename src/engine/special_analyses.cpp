#include "engine/special_analyses.hpp"

#include <string>

#include "engine/buckling.hpp"
#include "engine/length_study.hpp"
#include "engine/output/registers.hpp"
#include "engine/output/run_units.hpp"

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

void Compute_Pile_Head_Stiffness() { Report_Not_Available("pile-head stiffness matrix analysis"); }
void Compute_Pushover() { Report_Not_Available("pushover analysis"); }
void Compute_Pile_Buckling() { Run_Pile_Buckling(); }
void Compute_Deflection_vs_Pile_Length(int32_t k) { Run_Length_Study(k); }

}  // namespace torvi
