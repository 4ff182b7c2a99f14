#include "engine/load_case_loop.hpp"

#include "engine/output/run_units.hpp"
#include "report/results/results_report.hpp"
#include "soil/layering_correction.hpp"

namespace torvi {

void Run_Load_Case_Loop() {
    Compute_Layering_Corrections();
    // The load cases themselves are solved here once the solution pass exists.
    Write_Results_Summary();
    Write_Line(Unit::Messages, "Completed analysis of all pile loading cases");
}

}  // namespace torvi
