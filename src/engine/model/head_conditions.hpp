#pragma once
// What each pile-head condition gives: which quantity its first and its
// second head value (PileHeadLoad1, PileHeadLoad2) are. The reader, the
// solution and the report ask this table rather than each naming the five
// conditions again; their boundary rows are the solution's own.
#include <array>
#include <cstdint>

#include "engine/model/codes.hpp"

namespace torvi {

enum class Head_Value { Shear, Deflection, Moment, Slope, Rotational_Stiffness };

struct Head_Condition_Values {
    Head_Value first;   // a shear or a deflection
    Head_Value second;  // a moment, a slope or a rotational stiffness
};

inline constexpr std::array<Head_Condition_Values, 5> Head_Condition_Table{{
    {Head_Value::Shear, Head_Value::Moment},                // Head_Shear_Moment
    {Head_Value::Shear, Head_Value::Slope},                 // Head_Shear_Slope
    {Head_Value::Shear, Head_Value::Rotational_Stiffness},  // Head_Shear_Rotational_Stiffness
    {Head_Value::Deflection, Head_Value::Moment},           // Head_Deflection_Moment
    {Head_Value::Deflection, Head_Value::Slope},            // Head_Deflection_Slope
}};

// The values of condition `type`; only for Is_Pile_Head_Condition(type).
constexpr Head_Condition_Values Head_Values_Of_Condition(int32_t type) {
    return Head_Condition_Table[static_cast<std::size_t>(type - Head_Shear_Moment)];
}

// A shear is given at the head (conditions 1 to 3); false for no condition.
constexpr bool Head_Shear_Given(int32_t type) {
    return Is_Pile_Head_Condition(type) && Head_Values_Of_Condition(type).first == Head_Value::Shear;
}

// The head deflection is held (conditions 4 and 5); false for no condition.
constexpr bool Head_Deflection_Given(int32_t type) {
    return Is_Pile_Head_Condition(type) && Head_Values_Of_Condition(type).first == Head_Value::Deflection;
}

// A moment is given at the head (conditions 1 and 4); false for no condition.
constexpr bool Head_Moment_Given(int32_t type) {
    return Is_Pile_Head_Condition(type) && Head_Values_Of_Condition(type).second == Head_Value::Moment;
}

// The letter of a head value in the echo and the summary of the report.
constexpr char Head_Value_Symbol(Head_Value v) {
    switch (v) {
        case Head_Value::Shear: return 'V';
        case Head_Value::Deflection: return 'y';
        case Head_Value::Moment: return 'M';
        case Head_Value::Slope: return 'S';
        default: return 'R';
    }
}

}  // namespace torvi
