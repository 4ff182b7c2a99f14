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
// The largest input data file that a run reads. The counts of the records
// allow some 635,000 lines at most: 20 sections of 100 user bending curves
// of 150 points, each point on two lines (604,000 lines), and every other
// section at its largest (LRFD loads of 100 groups of 100 points, 100 soil
// movement profiles of 100 points, 100 load cases with profiles of 50
// points, 40 layers of user p-y curves, the options and the title: some
// 31,000 lines). At 256 bytes a line, as much as a line is read, that is
// 163 MB; 256 MiB, a million such lines, leaves more than half as much again.
// A larger file is no input data file: reading it would only spend time and
// memory before it is refused.
constexpr long long Max_Input_Bytes = 256LL << 20;
// Connects the output units to the parts they report to (Output_Hooks): a
// failed file to the error registers, each line written to the search for
// unprintable results. Every run does so first; so must a caller that
// writes through the units without a run.
void Connect_Output_Units();
// The status of a run that got past the interface test, from the run error
// code and, once the warning summary has recounted it, the warning register.
int32_t Run_Result_Status(bool warning_summary_written);
}  // namespace torvi
