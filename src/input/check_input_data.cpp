#include "input/check_input_data.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.hpp"
#include "engine/model/constants.hpp"
#include "engine/model/head_conditions.hpp"
#include "engine/model/unit_system.hpp"
#include "engine/model/records.hpp"
#include "engine/output/registers.hpp"
#include "input/input_reader.hpp"
#include "input/lrfd_combinations.hpp"
#include "input/read_input_data.hpp"

namespace torvi {

namespace {

void Raise_Missing_Section(const std::string& section, const std::string& what) {
    Raise_Input_Error(Input_Error_Missing_Section,
                      {"Problem:  The input data file has no section " + section + " (or it gives no " + what + "),",
                       "          so there is nothing to analyse.",
                       "Solution: Add the section " + section + " before the line END."});
}


// A micropile section is read, but its input holds no cross-section (no
// width, no stiffness, no bars): neither the pile nor the section analysis can
// take it. Refused before the pile length or widths are judged, whose
// remedies are none for a micropile.
bool No_Micropile_Sections() {
    const int n = std::clamp(Pile_Section_Map.i_Number_of_Sections, 0, MaxPileSections);
    for (int k = 1; k <= n; ++k) {
        if (Pile_Section_Data(k).i_Section_Type != Section_Micropile) continue;
        const int line = Line_Marks().section_type[static_cast<std::size_t>(k)];
        Raise_Input_Error(Input_Error_Micropile,
                          {"Problem:  Section " + std::to_string(k) + " in the section SECTIONS is a micropile (type 14" +
                               (line > 0 ? ", line " + std::to_string(line) : std::string()) + ").",
                           "          This program has no cross-section for a micropile: its input holds a",
                           "          length and a shear capacity only, no width, stiffness or reinforcement.",
                           "Solution: Describe the micropile by its cross-section: a steel pipe (type 4), a",
                           "          cased shaft (types 2 and 3), an elastic section (type 11) or user",
                           "          bending curves (type 13)."});
        return false;
    }
    return true;
}

bool Check_Sections_Present() {
    if (Pile_Section_Map.i_Number_of_Sections >= 1) return true;
    Raise_Missing_Section("SECTIONS", "pile section");
    return false;
}

// A deflection the run imposes (a load case's head deflection, a pushover
// step, the stiffness cases' largest displacement) beyond the deflection limit
// could only end the run after the cases before it had been computed. The
// note tells which of several values on the line is meant.
bool Within_Deflection_Limit(const std::string& what, double y, int line, const std::string& correct,
                             const std::string& value_note = {}) {
    const double limit = Run_Options.MaxDeflectionLimit;
    if (std::abs(y) <= limit) return true;
    Raise_Input_Error(Input_Error_Bad_Value,
                      {"Problem:  " + what + Line_Note(line) + " is " + Shown_Number(y) + value_note + ",",
                       "          beyond the deflection limit of the run, " + Shown_Number(limit) +
                           " (MaxDeflectionLimit in the section OPTIONS).",
                       "Solution: Correct " + correct + " or the deflection limit."});
    return false;
}

bool Check_Pile_Run() {
    if (Soil_Layer_Data.i_Number_of_Layers < 1) {
        Raise_Missing_Section("SOIL LAYERS", "soil layer");
        return false;
    }
    // An LRFD run takes its load cases from its combinations alone.
    if (Is_True(Run_Options.ib_UseLRFD)) {
        if (LRFD_Data.Num_LRFD_Loads < 1) {
            Raise_Missing_Section("LRFD LOADS", "load group");
            return false;
        }
        if (LRFD_Data.Num_LRFD_Combinations < 1) {
            Raise_Missing_Section("LRFD FACTORS AND CASES", "load combination");
            return false;
        }
    } else if (Pile_Head_Loading.NumLoadCases < 1) {
        Raise_Missing_Section("LOADING", "load case");
        return false;
    }
    const double length = Pile_Geometry_Data.PileLength;
    if (!(length > 0.0)) {
        Raise_Input_Error(Input_Error_Bad_Value,
                          {"Problem:  The pile of the section SECTIONS" + Line_Note(Line_Marks().sections) +
                               " has a length of " + Shown_Number(length) + ":",
                           "          none of its sections adds a length (a micropile section adds none).",
                           "Solution: Give the pile at least one section with a length."});
        return false;
    }
    const double ground = Soil_Layer_Data.XLayerTop(1);
    if (ground >= length) {
        Raise_Input_Error(Input_Error_Layer_Depths,
                          {"Problem:  Soil layer 1 in the section SOIL LAYERS" + Line_Note(Line_Marks().first_layer) +
                               " starts at a depth of " + Shown_Number(ground) + ",",
                           "          at or below the pile tip at " + Shown_Number(length) +
                               ": no soil acts on the pile.",
                           "Solution: Correct the depth of the top of soil layer 1 or the section lengths."});
        return false;
    }
    if (Is_True(Run_Options.ib_UseLRFD)) return true;
    const auto& h = Pile_Head_Loading;
    for (int k = 1; k <= h.NumLoadCases; ++k) {
        const int32_t type = h.i_LoadType(k);
        if (!Is_Pile_Head_Condition(type)) {
            // LOADING refuses such a type when it is read: this case was made by
            // AXIAL THRUST LOADS, which gives no pile-head condition.
            Raise_Input_Error(Input_Error_Bad_Value,
                              {"Problem:  Load case " + std::to_string(k) +
                                   " has no pile-head condition: its load cases were last given by the",
                               "          section AXIAL THRUST LOADS, which gives axial loads alone.",
                               "Solution: Give the pile-head loads in a section LOADING after AXIAL THRUST LOADS,",
                               "          or analyse the sections alone (ComputeEIOnly YES)."});
            return false;
        }
        if (Head_Deflection_Given(type) &&
            !Within_Deflection_Limit("The pile-head deflection of load case " + std::to_string(k) +
                                         " in the section LOADING",
                                     h.PileHeadLoad1(k), Line_Marks().load_case[k], "the pile-head deflection",
                                     " (third value)"))
            return false;
    }
    return true;
}

bool Check_Pushover_Deflections() {
    if (!Is_True(Run_Options.ib_ComputePushover)) return true;
    const auto& p = Pushover_Control;
    const auto& lines = Line_Marks().pushover_deflection;
    const std::string section = " in the section PILE PUSHOVER ANALYSIS DATA";
    const std::string correct = "the pushover deflections";
    if (p.i_PushoverSpacing != Pushover_User_Values)
        return Within_Deflection_Limit("The largest pushover deflection" + section, p.YPushoverMax, lines[0], correct);
    const int n = std::min(p.NumPushoverPoints, MaxPushoverSteps);
    for (int i = 1; i <= n; ++i)
        if (!Within_Deflection_Limit("Pushover deflection " + std::to_string(i) + section, p.YPushoverUser(i),
                                     lines[static_cast<std::size_t>(i)], correct))
            return false;
    return true;
}

// A distributed load ends at the pile tip at the latest: below it there is no
// pile to load. The depths are held in inches, the pile length still in feet
// as read. The tip itself, as the section lengths add up to it, is allowed.
bool Load_Ends_Above_The_Tip(double deepest_inches, const std::string& point, int line) {
    const double length = Pile_Geometry_Data.PileLength;
    const double deepest = deepest_inches / (US_Units() ? In_Per_Ft : 1.0);
    if (deepest <= length * (1.0 + 1.0e-12)) return true;
    return Check_Value(false, "depth", point, Shown_Number(deepest), line,
                       "It must not lie below the pile tip, at " + Shown_Number(length) + ".");
}

bool LRFD_Loads_End_Above_The_Tip() {
    const auto& d = LRFD_Data;
    for (int32_t i = 1; i <= std::min(d.Num_LRFD_Loads, MaxLRFDLoads); ++i) {
        const int32_t m = std::min(d.LRFD_NumDistLoadPoints(i), MaxLRFDDistLoadPoints);
        if (m >= 1 && !Load_Ends_Above_The_Tip(d.LRFD_XDistLoad(m, i),
                                               "point " + std::to_string(m) + " of the distributed load of LRFD load group " +
                                                   std::to_string(i) + " in the section LRFD LOADS",
                                               Line_Marks().lrfd_last_point[static_cast<std::size_t>(i)]))
            return false;
    }
    return true;
}

// The profiles of LOADING: the one for all cases (0) or one per case.
bool Distributed_Loads_End_Above_The_Tip() {
    const auto& o = Run_Options;
    const auto& d = Distributed_Load_Profiles;
    const bool one = Is_True(o.ib_UseDistributedLoadingOne), all = Is_True(o.ib_UseDistributedLoadingAll);
    if (!one && !all) return true;
    const int first = one ? 0 : 1;
    const int last = one ? 0 : std::min(Pile_Head_Loading.NumLoadCases, MaxLoadCases);
    for (int k = first; k <= last; ++k) {
        const int32_t m = std::min(d.NumDistLoadPoints(k), MaxDistLoadPoints);
        if (m >= 1 && !Load_Ends_Above_The_Tip(d.XDistLoad(m, k),
                                               "point " + std::to_string(m) + " of the distributed load" +
                                                   (k > 0 ? " of load case " + std::to_string(k) : std::string()) +
                                                   " in the section LOADING",
                                               Line_Marks().dist_load_last_point[static_cast<std::size_t>(k)]))
            return false;
    }
    return true;
}

// With method 2 the stiffness cases push the head to the largest
// displacement given: beyond the deflection limit every case would stop.
bool Stiffness_Displacement_Within_The_Limit() {
    const auto& k = Pile_Head_Stiffness_Control;
    if (!Is_True(Run_Options.ib_ComputeKmatrix) || k.i_KMethod != 2) return true;
    return Within_Deflection_Limit("The largest pile-head displacement of the section FOUNDATION STIFFNESS",
                                   k.YTopMaxK, Line_Marks().stiffness_displacement, "the largest displacement");
}

}  // namespace

bool Check_Input_Data() {
    if (!Check_Sections_Present() || !No_Micropile_Sections()) return false;
    if (Run_Options.i_Analysis_Type == Analysis_EI_Only) return true;
    if (!Check_Pile_Run() || !Check_Pushover_Deflections() || !Stiffness_Displacement_Within_The_Limit()) return false;
    if (!Is_True(Run_Options.ib_UseLRFD)) return Distributed_Loads_End_Above_The_Tip();
    return Check_LRFD_Force_Sizes() && LRFD_Loads_End_Above_The_Tip();
}

}  // namespace torvi
