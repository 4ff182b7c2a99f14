// Timing of the pile solution, run on demand (never part of the tests): one
// load case of an elastic pile on a constant soil modulus, solved on 100, 200
// and 500 increments. The time per finite-difference pass must grow linearly
// with the number of nodes.
#include <chrono>
#include <cstdio>

#include "engine/fd_solution.hpp"
#include "engine/load_case_loop.hpp"
#include "engine/model/records.hpp"
#include "engine/node_grid.hpp"
#include "engine/output/run_units.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

void Set_Up_Pile(int increments) {
    using namespace torvi;
    Reset_All_Records();
    Unit_Stream(Unit::Report).Open_Memory();
    Unit_Stream(Unit::Messages).Open_Memory();
    Unit_Stream(Unit::Plot).Open_Memory();
    Run_Options.IUNITS = 1;
    Run_Options.IterationsLimit = 100;
    Run_Options.ConvergenceTolerance = 1e-5;
    Run_Options.MaxDeflectionLimit = 100.0;
    Pile_Geometry_Data.PileLength = 1200.0;
    Pile_Geometry_Data.NumberPileIncrements = increments;
    Pile_Section_Map.i_Number_of_Sections = 1;
    auto& t = Pile_Property_Table;
    t.NumPropPoints = 2;
    t.XPropPoint(2) = 1200.0;
    for (int p = 1; p <= 2; ++p) {
        t.WidthPropPoint(p) = 24.0;
        t.IPropPoint(p) = 16286.0;
        t.EPropPoint(p) = 29.0e6;
        t.AreaPropPoint(p) = 37.0;
    }
    Pile_Head_Loading.NumLoadCases = 1;
    Pile_Head_Loading.i_LoadType(1) = 1;
    Pile_Head_Loading.PileHeadLoad1(1) = 20000.0;
    Build_Node_Grid();
}

}  // namespace

int main() {
    using namespace torvi;
    std::printf("%10s %8s %18s %22s\n", "increments", "nodes", "us per FD pass", "ms per converged case");
    for (int increments : {100, 200, 500}) {
        Set_Up_Pile(increments);
        Set_Up_Load_Case(1);
        const int passes = 2000;
        auto t0 = Clock::now();
        for (int j = 1; j <= passes; ++j) Solve_Pile_Deflections(j);
        const double per_pass = Seconds_Since(t0) / passes;

        const int cases = 50;
        t0 = Clock::now();
        int32_t used = 0;
        for (int c = 0; c < cases; ++c) {
            Unit_Stream(Unit::Messages).Open_Memory();  // keep the trace from piling up
            Solve_Load_Case(1, used);
        }
        const double per_case = Seconds_Since(t0) / cases;
        std::printf("%10d %8d %18.2f %22.3f   (%d passes)\n", increments, Pile_Node_Data.NumNodes, per_pass * 1e6,
                    per_case * 1e3, used);
    }
    Close_Run_Units();
    return 0;
}
