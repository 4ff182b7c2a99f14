#pragma once
// The run error code and the warning register. An error is recorded once and
// unwinds the run through every caller's test of Error_Raised(); a warning is
// only counted and summarised at the end of the report.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/output/run_units.hpp"

namespace torvi {

constexpr int32_t Input_Error_Base = 100;
constexpr int32_t Runtime_Error_Base = 200;
constexpr int32_t Internal_Error_Code = 999;

std::string Input_Error_Id(int n);    // "INP00025"
std::string Runtime_Error_Id(int n);  // "RUN00011"

// Writes the premature-end line for input errors (and the size block of input
// error 25) to the report, then stores the code.
void Record_Run_Error(const std::string& id, int32_t code);
inline void Record_Input_Error(int n) { Record_Run_Error(Input_Error_Id(n), Input_Error_Base + n); }
inline void Record_Runtime_Error(int n) { Record_Run_Error(Runtime_Error_Id(n), Runtime_Error_Base + n); }
bool Error_Raised();

// n is the warning number negated, as callers pass it (-302 for warning 302).
void Register_Warning(int32_t n);
// Distinct warning numbers counted so far, and the lowest of them.
int Distinct_Warning_Numbers();
int First_Warning_Number();

// A message block's lines, each written to the given unit.
void Write_Block(Unit u, std::initializer_list<std::string> lines);

}  // namespace torvi
