// Timings run on demand (never part of the tests).
// 1. The pile solution: one load case of an elastic pile on a constant soil
//    modulus, solved on 100, 200 and 500 increments. The time per
//    finite-difference pass must grow linearly with the number of nodes.
// 2. A whole run through LGO: a steel pipe in API sand on 500 increments with
//    100 load cases, every file written; the time per load case.
// 3. The moment-curvature curve of one reinforced round section (36 in, 12
//    bars) at one thrust: the time per curve and per point.
// 4. A whole run of a reinforced drilled shaft with nonlinear bending
//    stiffness against the same run with its elastic section.
// 5. Scientific number fields, ES15.7 as in the node records of the plot
//    file: the time per field.
// 6. The lines of the section OPTIONS: a million blank lines, a million
//    option lines and a hundred thousand lines that are no option (each
//    written as a warning), read through the dispatcher; the time per line.
// 7. The static p-y curve of stiff clay with free water (a 0.9 m shaft, 100
//    kPa, eps50 0.005) at depths from 0.1 to 20 m: the time per curve, whose
//    peak is found by bisection at every node of every sweep.
//
//   torvi_benchmarks [pass] [run] [curve] [shaft] [fields] [options] [stiffclay]
//
// runs the parts named, all of them without a name.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <cmath>

#include "engine/fd_solution.hpp"
#include "engine/lgo.hpp"
#include "engine/load_case_loop.hpp"
#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/case_result_records.hpp"
#include "engine/model/records.hpp"
#include "engine/node_grid.hpp"
#include "engine/output/fortran_format.hpp"
#include "engine/output/run_units.hpp"
#include "input/read_input_data.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_codes.hpp"
#include "section/section_setup.hpp"
#include "soil/py/stiff_clay_free_water.hpp"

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

// A 24 in x 0.5 in steel pipe, 60 ft long, in one API sand layer (default
// k), 100 cases of shear 500 k lbs with 100 kips of axial load.
constexpr int Run_Cases = 100;

std::string API_Sand_Run_Input() {
    std::string in =
        "TORVIP8\nTITLE\nSteel pipe pile 24 in x 0.5 in, 60 ft, in API sand\n"
        "One hundred load cases on 500 increments\n\n\n\n"
        "OPTIONS\nUnits USCS\nNumberPileIncrements\n500\nIterationsLimit\n200\n"
        "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n4\n60\n0\n24\n0.5\n36000\n29000000\n"
        "SOIL LAYERS\n1\n6 0 60\n62 34 0\n62 34 0\n"
        "LOADING\n" +
        std::to_string(Run_Cases) + "\n";
    for (int k = 1; k <= Run_Cases; ++k) in += std::to_string(k) + " 1 " + std::to_string(500 * k) + " 0 100000 1\n";
    return in + "END\n";
}

// Runs the input through LGO in a scratch folder, `runs` times; the best
// wall time, the CPU time of that run and the status.
struct Run_Time {
    double wall = 1e30, cpu = 0.0;
    int32_t status = 0;
    int passes = 0;  // finite-difference passes of all load cases
};

Run_Time Time_LGO(const std::string& input, int runs) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path() / "torvi_benchmark_run";
    fs::create_directories(dir, ec);
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    std::ofstream(dir / "in.txt") << input;
    std::ofstream(dir / "NAMES.DAT") << "in.txt\nin.report.txt\nin.plot.txt\nin.messages.txt\n";
    std::ofstream(dir / "M_vs_EI_report_names.txt") << "in.mc001.txt\nin.mc002.txt\n";
    Run_Time best;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        const std::clock_t c0 = std::clock();
        const int32_t status = LGO(torvi::Interface_Number, 1);
        const double cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        const double wall = Seconds_Since(t0);
        if (wall < best.wall) best = {wall, cpu, status, 0};
    }
    for (int k = 1; k <= torvi::Pile_Head_Loading.NumLoadCases && k <= torvi::MaxCaseSlots; ++k)
        best.passes += torvi::Case_Results.Iterations(k);
    fs::current_path(old);
    fs::remove_all(dir, ec);
    return best;
}

void Time_Whole_Run(int runs) {
    const Run_Time t = Time_LGO(API_Sand_Run_Input(), runs);
    std::printf("\nWhole run through LGO: API sand, 500 increments, %d load cases (status %d, best of %d)\n",
                Run_Cases, t.status, runs);
    std::printf("%14s %14s %18s\n", "wall s", "CPU s", "ms per load case");
    std::printf("%14.3f %14.3f %18.3f\n", t.wall, t.cpu, t.wall * 1e3 / Run_Cases);
}

// A 36 in drilled shaft (f'c 4 ksi, twelve 1 in^2 bars) 50 ft long in clay
// over sand on 100 increments, 20 load cases of 50 kips of shear and
// 200 kips of thrust; with nonlinear bending stiffness when `nonlinear`.
std::string Drilled_Shaft_Run_Input(bool nonlinear) {
    std::string in =
        "TORVIP8\nTITLE\nDrilled shaft 36 in, 12 bars, 50 ft\nTwenty load cases\n\n\n\n"
        "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\n" +
        std::string(nonlinear ? "ComputeEIOnly NO\n" : "") +
        "END OPTIONS\n"
        "SECTIONS\n1\n1\n1\n50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
        "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n"
        "SOIL LAYERS\n2\n1 0 15\n50 400 0.02\n50 600 0.02\n5 15 50\n62 34 90\n62 34 90\n"
        "LOADING\n20\n";
    for (int k = 1; k <= 20; ++k) in += std::to_string(k) + " 1 50000 0 200000 1\n";
    return in + "END\n";
}

void Time_Nonlinear_Stiffness_Run(int runs) {
    const Run_Time elastic = Time_LGO(Drilled_Shaft_Run_Input(false), runs);
    const Run_Time nonlinear = Time_LGO(Drilled_Shaft_Run_Input(true), runs);
    std::printf("\nWhole run of a 36 in drilled shaft, 20 load cases (best of %d)\n", runs);
    std::printf("%22s %8s %12s %12s %8s %14s\n", "bending stiffness", "status", "wall ms", "CPU ms", "passes",
                "us per pass");
    for (const auto& [name, t] : {std::pair{"elastic section", elastic}, std::pair{"nonlinear (M-phi)", nonlinear}})
        std::printf("%22s %8d %12.3f %12.3f %8d %14.2f\n", name, t.status, t.wall * 1e3, t.cpu * 1e3, t.passes,
                    t.passes > 0 ? t.wall * 1e6 / t.passes : 0.0);
    std::printf("%22s %8s %12.2f\n", "ratio", "", nonlinear.wall / elastic.wall);
}

void Time_Moment_Curvature() {
    using namespace torvi;
    Reset_All_Records();
    Unit_Stream(Unit::Report).Open_Memory();
    Run_Options.IUNITS = Units_US;
    Run_Status.i_Current_Section = 1;
    Section_Unit_Labels.SectionUnits = Units_US;
    Section_Code_Constants.i_Section_Kind = Kind_Round_Shaft;
    auto& m = Section_Material_Data;
    m.i_Steel_Model = Section_Code_Constants.i_Steel_Model = Steel_Rebar;
    m.ConcreteStrength = 4.0;
    m.OuterConcreteModel = Concrete_Unconfined;
    m.CoreConcreteModel = Concrete_None;
    m.SteelModulus = 29000.0;
    m.SteelStrength = 60.0;
    m.AxialCompressionCapacity = 4000.0;
    m.AxialTensionCapacity = m.CrackingTensionLoad = -720.0;
    auto& o = Section_Outline_Data;
    o.StationDepth(1) = o.StationWidth(1) = 36.0;
    o.NumBars = 12;
    for (int i = 1; i <= 12; ++i) {
        const double a = 2.0 * Pi * (i - 0.5) / 12.0;
        o.SectionBarX(i) = 14.0 * std::cos(a);
        o.SectionBarY(i) = 14.0 * std::sin(a);
        o.SectionBarArea(i) = 1.0;
        o.SectionBarDiameter(i) = 1.128;
    }
    m.TotalBarArea = 12.0;
    Section_Slice_Data.NumSlices = NumSectionSlices;
    Section_Slice_Data.SliceCount = NumSectionSlices;
    Section_Thrust_Data.NumSectionThrusts = 1;
    Section_Thrust_Data.SectionThrust(1) = 200.0;
    double x = 0.0, angle = 0.0;
    Logical tapered = False_Value;
    int32_t outer = Concrete_Unconfined, core = Concrete_None;
    Initialize_EI_Vars(x, angle, tapered, outer, core);
    const double D0 = fn_Initial_Curvature_Increment(36.0, Units_US);
    const int curves = 200;
    const auto t0 = Clock::now();
    for (int r = 0; r < curves; ++r) Compute_MC_Row(1, D0, 0.0);
    const double per_curve = Seconds_Since(t0) / curves;
    const int points = Section_Curve_Data.NumRowPoints(1);
    std::printf("\nMoment-curvature curve of a 36 in round section, 12 bars, one thrust (status %d)\n",
                Run_Status.i_Error_Code);
    std::printf("%10s %14s %16s\n", "points", "ms per curve", "us per point");
    std::printf("%10d %14.3f %16.2f\n", points, per_curve * 1e3, per_curve * 1e6 / points);
    Close_Run_Units();
}

// The fields of the node records of the plot file, six a record: depth,
// deflection, moment, shear, soil reaction and bending stiffness, each at
// its usual magnitudes (in, lbs) with random mantissas and signs, so that
// the rounding remainders, whose bits a branch would have to guess, are as
// random as a run's. The values are drawn once, the same every time.
void Time_Scientific_Fields(int runs) {
    struct Column {
        double low, high;  // decimal exponents of the smallest and largest magnitude
        bool sign;         // takes either sign
    };
    const Column columns[6] = {{0.0, 3.1, false}, {-6.0, 0.0, true}, {3.0, 8.0, true},
                               {2.0, 5.0, true},  {0.0, 3.0, true},  {9.0, 11.0, false}};
    constexpr int Records = 4096, Passes = 200;
    std::mt19937_64 bits(20261213);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> values;
    values.reserve(6 * Records);
    for (int r = 0; r < Records; ++r)
        for (const Column& c : columns) {
            const double magnitude = std::pow(10.0, c.low + (c.high - c.low) * unit(bits));
            values.push_back(c.sign && unit(bits) < 0.5 ? -magnitude : magnitude);
        }
    std::string record;
    record.reserve(200);
    std::size_t check = 0;
    double best = 1e30;
    for (int run = 0; run < runs; ++run) {
        const auto t0 = Clock::now();
        for (int pass = 0; pass < Passes; ++pass)
            for (std::size_t r = 0; r < values.size(); r += 6) {
                record.clear();
                for (std::size_t c = 0; c < 6; ++c) torvi::Append_ES(record, values[r + c], 15, 7);
                check += static_cast<unsigned char>(record[14]);
            }
        best = std::min(best, Seconds_Since(t0));
    }
    static volatile std::size_t sink;  // keeps the fields from being optimised away
    sink = check;
    const double fields = static_cast<double>(Passes) * static_cast<double>(values.size());
    std::printf("\nES15.7 fields of plot records, six a record at their usual magnitudes (best of %d)\n", runs);
    std::printf("%14s %14s\n", "fields", "ns per field");
    std::printf("%14.0f %14.2f\n", fields, best * 1e9 / fields);
}

// The input lines after the tag of a file whose OPTIONS holds the required
// options and then LINE `count` times; the best time of `runs` reads of it
// and the run's status.
std::pair<double, int32_t> Time_Options_Read(const std::string& line, int count, int runs) {
    using namespace torvi;
    std::vector<std::string> lines{"OPTIONS",        "Units USCS",         "NumberPileIncrements", "100",
                                   "IterationsLimit", "100",               "MaxDeflectionLimit",   "100",
                                   "ConvergenceTolerance", "1E-5"};
    lines.insert(lines.end(), static_cast<std::size_t>(count), line);
    lines.insert(lines.end(), {"END OPTIONS", "END"});
    double best = 1e30;
    int32_t status = 0;
    for (int r = 0; r < runs; ++r) {
        Reset_All_Records();
        Unit_Stream(Unit::Report).Open_Memory();
        Unit_Stream(Unit::Messages).Open_Memory();
        auto& in = Input_Data_Unit();
        in.lines = lines;
        in.next_line = 0;
        const auto t0 = Clock::now();
        Read_Input_Data();
        best = std::min(best, Seconds_Since(t0));
        status = Run_Status.i_Error_Code;
    }
    Input_Data_Unit().Close();
    return {best, status};
}

void Time_Option_Lines(int runs) {
    std::printf("\nLines of the section OPTIONS read through the dispatcher (best of %d)\n", runs);
    std::printf("%28s %10s %8s %14s\n", "line", "lines", "status", "us per line");
    const struct {
        const char* what;
        const char* line;
        int count;
    } kinds[] = {{"blank", "", 1000000}, {"option line UseTipShear NO", "UseTipShear NO", 1000000},
                 {"no option (warning 320)", "Something else", 100000}};
    for (const auto& k : kinds) {
        const auto [seconds, status] = Time_Options_Read(k.line, k.count, runs);
        std::printf("%28s %10d %8d %14.3f\n", k.what, k.count, status, seconds * 1e6 / k.count);
    }
    torvi::Close_Run_Units();
}

void Time_Solution_Passes() {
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
}

void Time_Stiff_Clay_Curve(int runs) {
    using namespace torvi;
    constexpr int depths = 200;
    double sink = 0.0;
    double best = 1e30;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        for (int d = 1; d <= depths; ++d) {
            Stiff_Clay_Free_Water_Inputs in;
            in.zg = in.z = 0.1 * d;
            in.b = 0.9;
            in.c = in.ca = 100.0;
            in.gamma = 9.0;
            in.eps50 = 0.005;
            in.k = 135723.55;
            sink += Stiff_Clay_Free_Water_Curve_At(in).p_peak;
        }
        best = std::min(best, Seconds_Since(t0) / depths);
    }
    std::printf("stiff clay with free water, static curve: %.2f us per curve (%g)\n", best * 1e6, sink);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> named(argv + 1, argv + argc);
    auto wanted = [&](std::string_view part) {
        return named.empty() || std::find(named.begin(), named.end(), part) != named.end();
    };
    if (wanted("pass")) Time_Solution_Passes();
    if (wanted("run")) Time_Whole_Run(5);
    if (wanted("curve")) Time_Moment_Curvature();
    if (wanted("shaft")) Time_Nonlinear_Stiffness_Run(5);
    if (wanted("fields")) Time_Scientific_Fields(5);
    if (wanted("options")) Time_Option_Lines(3);
    if (wanted("stiffclay")) Time_Stiff_Clay_Curve(20);
    return 0;
}
