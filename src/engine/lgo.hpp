#pragma once
#include <cstdint>

#include "engine/model/run_file_names.hpp"

#if defined(_WIN32)
#define TORVI_EXPORT __declspec(dllexport)
#else
#define TORVI_EXPORT __attribute__((visibility("default")))
#endif

// The engine's only entry point: one call is one analysis run in the working
// folder named by NAMES.DAT. Returns 99 for a wrong interface number, the error
// code of an error that ended the run, 0 without warnings, -w for the single
// warning number w, -300 for several.
extern "C" TORVI_EXPORT int32_t LGO(int32_t i_Interface_Number, int32_t i_Decimal_Option);

// The engine's version, as the banner of every report shows it.
extern "C" TORVI_EXPORT const char* Torvi_Engine_Version();

namespace torvi {
constexpr const char* Engine_Version = "2015-08.008";
constexpr int32_t Interface_Number = 8008;
constexpr int32_t Status_Wrong_Interface = 99;
constexpr int32_t Status_Several_Warnings = -300;
// The status of a run that got past the interface test, from the run error
// code and, once the warning summary has recounted it, the warning register.
int32_t Run_Result_Status(bool warning_summary_written);
}  // namespace torvi
