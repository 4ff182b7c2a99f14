#include "engine/model/records.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "engine/model/case_result_records.hpp"
#include "engine/model/node_grid_records.hpp"
#include "engine/model/py_work_records.hpp"

namespace torvi {

void Zero_Where_Written(void* p, std::size_t n) {
    constexpr std::size_t Page = 4096;
    alignas(16) static const unsigned char zeros[Page] = {};
    auto* b = static_cast<unsigned char*>(p);
    std::size_t at = 0;
    while (at < n) {
        const std::size_t to_boundary = Page - reinterpret_cast<std::uintptr_t>(b + at) % Page;
        const std::size_t len = std::min(to_boundary, n - at);
        if (std::memcmp(b + at, zeros, len) != 0) std::memset(b + at, 0, len);
        at += len;
    }
}

void Zero_Written_Pages(void* p, std::size_t n) {
    auto* b = static_cast<unsigned char*>(p);
#if defined(__linux__)
    // The records live in zero-initialised static storage, which is private
    // anonymous memory: the whole pages inside the range are handed back and
    // read as zeros again, without a fault for the pages never written.
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(b);
    const std::uintptr_t inner_begin = (first + page - 1) / page * page;
    const std::uintptr_t inner_end = (first + n) / page * page;
    if (page > 0 && inner_end > inner_begin &&
        madvise(reinterpret_cast<void*>(inner_begin), inner_end - inner_begin, MADV_DONTNEED) == 0) {
        Zero_Where_Written(b, inner_begin - first);
        Zero_Where_Written(reinterpret_cast<unsigned char*>(inner_end), first + n - inner_end);
        return;
    }
#endif
    Zero_Where_Written(b, n);
}

void Reset_Input_Records();
void Reset_Solution_Records();
void Reset_Section_Records();

void Reset_Run_Records() {
    Reset_Record(Run_Status);
    Reset_Record(Run_Files);
    Reset_Record(Run_Text_Tables);
    Reset_Record(M_vs_EI_Report_List);
    Reset_Record(Section_Code_Constants);
    Reset_Record(PY_Work_Data);
    Reset_Record(Engine_Globals);
    Reset_Record(Warning_Register);
    Reset_Record(Warning_Sources);
    Reset_Record(Unit_Labels);
    Reset_Record(Unprintable_Result);
}

void Set_Fixed_Tables() {
    static const char* const names[NumSoilCodes] = {
        "SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand", "Liq Sand",
        "WeakRock", "Vuggy LS", "Piedmont", "Cem Silt", "KS Loess", "Elast SG", "User p-y",
        "SoftClyJ", "MassRock", "HyLiqSnd", "Frz Soil", "Undefined", "Undefined"};
    for (int k = 1; k <= NumSoilCodes; ++k) Run_Text_Tables.py_Type_Names(k) = Fit_Text(names[k - 1], 10);
    Run_Options.i_Units_USCS = 1;
    Run_Options.i_Units_SI = 2;
    Run_Options.i_Analysis_EI_Only = 2;
    Run_Options.i_Analysis_Pile_Nonlinear_EI = 3;
    auto& c = Section_Code_Constants;
    for (int k = 1; k <= 7; ++k) c.Concrete_Model_Codes(k) = k;
    for (int k = 1; k <= 9; ++k) c.Steel_Model_Codes(k) = k;
    for (int k = 1; k <= 11; ++k) c.Section_Kind_Codes(k) = k;
}

namespace {
// Every record starts constant-initialised to its blank state; until the
// first reset of the process nothing has written one, so that reset has
// nothing to undo and need not touch (and fault in) their pages.
bool Records_Blank_Since_Load = true;
}  // namespace

void Reset_All_Records() {
    if (!Records_Blank_Since_Load) {
        Reset_Run_Records();
        Reset_Input_Records();
        Reset_Solution_Records();
        Reset_Section_Records();
        Reset_Record(Case_Results);
        Reset_Record(PY_Depth_Work);
        Reset_Record(Node_Grid_Inputs);
    }
    Records_Blank_Since_Load = false;
    Set_Fixed_Tables();
    Run_Options.ib_PrintFullOutput = True_Value;
    // Full output without a print increment of its own prints every node, not
    // the head alone.
    Analysis_Option_Values.NodePrintIncrement = 1;
    PY_Work_Data.J_SoftClay = 0.5;
    // Layer 1's equivalent top is the ground; the others are not computed yet.
    Layering_Correction_Data.X_Eq_LayerTop(1) = 0.0;
    for (int k = 2; k <= MaxSoilLayers; ++k) Layering_Correction_Data.X_Eq_LayerTop(k) = UnsetValue;
}

}  // namespace torvi
