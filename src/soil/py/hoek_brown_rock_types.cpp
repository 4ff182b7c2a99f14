/*
 * Turns a numeric rock type code into a rock class, a name and the constant mi, and words the echo
 * line and the input error that go with it. The lookup takes named codes from a constant table and
 * computes user-defined ones from the code itself. The echo line is built on that lookup, while
 * the error text draws on the same range limits and offset, so the advice printed stays in step
 * with what the lookup accepts.
 */
#include "soil/py/hoek_brown_rock_types.hpp"

#include <array>

#include "engine/output/fortran_format.hpp"
#include "engine/output/registers.hpp"

namespace torvi {

namespace {

// Position is the code: entry 0 is code 1, so amphibolites, the sixteenth row, is code 16.
// Inserting or reordering rows would silently change the mi of existing input. A row too few still
// compiles and leaves a last entry with null names and mi 0.
constexpr std::array<HB_Rock_Type, Last_Named_HB_Rock_Type> Named_Rock_Types{{
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
}};

// A user-defined code carries its mi in the code itself.
constexpr int32_t User_Defined_mi_Offset = 39;

}  // namespace

std::optional<HB_Rock_Type> Hoek_Brown_Rock_Type(int32_t code) {
    if (code < First_HB_Rock_Type || code > Last_HB_Rock_Type) return std::nullopt;
    // The range test above keeps the index within 0 to 41.
    if (code <= Last_Named_HB_Rock_Type) return Named_Rock_Types[static_cast<std::size_t>(code - 1)];
    // Code 50, for example, gives mi = 50 - 39 = 11.
    return HB_Rock_Type{"unclassified", "User-defined", code - User_Defined_mi_Offset};
}

std::string Hoek_Brown_Rock_Type_Line(int32_t code) {
    const auto t = Hoek_Brown_Rock_Type(code);
    if (!t) return {};
    // The user-defined name runs into the constant without a comma.
    const std::string separator = code <= Last_Named_HB_Rock_Type ? ", " : " ";
    // Code 50 reads "(unclassified) User-defined Hoek-Brown Material Constant mi = 11".
    return std::string("   The rock type is (") + t->rock_class + ") " + t->name + separator +
           "Hoek-Brown Material Constant mi = " + Format_I(t->mi, 0);
}

// Does not test the code itself; the caller decides that it is outside the table before calling.
void Raise_HB_Rock_Type_Error(int32_t l, int32_t code, int line) {
    const auto I0 = [](long long v) { return Format_I(v, 0); };
    Raise_Error({.n = Input_Error_HB_Rock_Type,
                 .details = {"Problem:  The rock type " + I0(code) + " of massive rock layer " + I0(l) + Line_Note(line) +
                                 " is not a rock type of the Hoek-Brown table.",
                             "Solution: Give a rock type of " + I0(First_HB_Rock_Type) + " to " +
                                 I0(Last_Named_HB_Rock_Type) + " for a named rock, or of " +
                                 I0(Last_Named_HB_Rock_Type + 1) + " to " + I0(Last_HB_Rock_Type),
                             "          for a user-defined rock whose mi is the rock type minus " +
                                 I0(User_Defined_mi_Offset) + ".",
                             ""},
                 .blank_lines_before = 0});
}

}  // namespace torvi
