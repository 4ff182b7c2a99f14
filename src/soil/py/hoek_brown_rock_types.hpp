#pragma once
// Hoek-Brown material constant mi by rock type (Hoek and Brown 1997; Marinos
// and Hoek 2000): codes 1 to 42 are named sedimentary, metamorphic and igneous
// rocks, codes 43 to 71 user-defined types whose mi is code - 39 (4 to 32).
#include <cstdint>
#include <optional>
#include <string>

namespace torvi {

constexpr int32_t First_HB_Rock_Type = 1;
constexpr int32_t Last_Named_HB_Rock_Type = 42;
constexpr int32_t Last_HB_Rock_Type = 71;

struct HB_Rock_Type {
    const char* rock_class;  // "sedimentary", "metamorphic", "igneous", "unclassified"
    const char* name;        // "anhydrite" ... "User-defined"
    int32_t mi;
};

// The rock type of a code, or nothing for a code outside 1 to 71.
std::optional<HB_Rock_Type> Hoek_Brown_Rock_Type(int32_t code);

// Input error raised for a "MassRock" layer whose rock type is outside the
// table, so that its mi is never a stale or zero value.
constexpr int32_t Input_Error_HB_Rock_Type = 80;
// Writes the block of that error for layer l with rock type code (given on
// input line `line`, 0 when not known) to the report and the runtime message
// file and records the error.
void Raise_HB_Rock_Type_Error(int32_t l, int32_t code, int line = 0);

// The input echo's line for a code in the table, e.g.
// "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12";
// empty for a code outside it.
std::string Hoek_Brown_Rock_Type_Line(int32_t code);

}  // namespace torvi
