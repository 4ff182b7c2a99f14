#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/model/input_line_marks.hpp"
#include "engine/model/records.hpp"

namespace torvi {
namespace {

template <class T>
bool All_Zero_Bytes(const T& r) {
    const auto* b = reinterpret_cast<const unsigned char*>(&r);
    return std::all_of(b, b + sizeof(T), [](unsigned char c) { return c == 0; });
}

// Large records are reset by zeroing their bytes, which equals their blank
// state only while none of their members starts at a value other than zero.
template <class T>
void Expect_Blank_Is_Zero(const char* name) {
    if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) >= Large_Record_Bytes) {
        const auto blank = std::make_unique<T>();
        EXPECT_TRUE(All_Zero_Bytes(*blank)) << name;
    }
}

TEST(Record_Reset, EveryLargeRecordStartsAsZeroBytes) {
#define TORVI_CHECK(r) Expect_Blank_Is_Zero<std::remove_reference_t<decltype(r)>>(#r)
    TORVI_CHECK(Warning_Register);
    TORVI_CHECK(Distributed_Load_Profiles);
    TORVI_CHECK(Soil_Movement_Data);
    TORVI_CHECK(PY_Output_Depth_Data);
    TORVI_CHECK(Pile_Section_Data);
    TORVI_CHECK(Soil_Property_Profile);
    TORVI_CHECK(User_PY_Curve_Data);
    TORVI_CHECK(Pile_Node_Data);
    TORVI_CHECK(FD_Recursion_Data);
    TORVI_CHECK(Moment_Curvature_Tables);
    TORVI_CHECK(Load_Case_Profiles);
    TORVI_CHECK(Section_Maxima);
#undef TORVI_CHECK
}

TEST(Record_Reset, ClearsWhatARunWroteOfEveryKindOfRecord) {
    Reset_All_Records();
    // Large plain records, written at both ends and across a page boundary.
    Moment_Curvature_Tables.CurvatureCurve(1, 1, 1) = 1.0;
    Moment_Curvature_Tables.EICurve(MaxSections, MaxAxialThrusts, MaxMCPoints) = 2.0;
    Moment_Curvature_Tables.NumAxialThrusts = 3;
    Load_Case_Profiles.MProfile(MaxNodes, MaxLoadCases) = -4.0;
    Pile_Section_Data(MaxPileSections).i_Section_Type = 11;
    // A small plain record and one that holds texts.
    Pile_Solution_State.VHead = 5.0;
    LRFD_Data.LRFD_Combination_Name(2) = "Strength I";
    Unit_Labels.Lbl_Length = "in";
    Reset_All_Records();
    EXPECT_TRUE(All_Zero_Bytes(Moment_Curvature_Tables));
    EXPECT_TRUE(All_Zero_Bytes(Load_Case_Profiles));
    EXPECT_TRUE(All_Zero_Bytes(Pile_Section_Data));
    EXPECT_EQ(Pile_Solution_State.VHead, 0.0);
    EXPECT_EQ(LRFD_Data.LRFD_Combination_Name(2), "");
    EXPECT_EQ(Unit_Labels.Lbl_Length, "");
    // The values a run starts from are set again.
    EXPECT_EQ(PY_Work_Data.J_SoftClay, 0.5);
}

TEST(Record_Reset, ZeroesUnalignedRangesWithoutTouchingTheirNeighbours) {
    alignas(4096) static unsigned char buffer[3 * 4096];
    std::memset(buffer, 0xAB, sizeof buffer);
    Zero_Written_Pages(buffer + 100, 2 * 4096);
    for (std::size_t i = 0; i < sizeof buffer; ++i) {
        const bool inside = i >= 100 && i < 100 + 2 * 4096;
        ASSERT_EQ(buffer[i], inside ? 0 : 0xAB) << i;
    }
}

// Only the pages that hold something are written, but every byte of the
// range ends zero: a minus zero and a value in the last byte too.
TEST(Record_Reset, ZeroesWhereWrittenEveryByteOfTheRangeAndNothingBeside) {
    alignas(4096) static double values[3 * 512];
    for (double& v : values) v = 7.0;
    double* range = values + 10;
    const std::size_t count = 2 * 512;
    for (std::size_t k = 0; k < count; ++k) range[k] = 0.0;
    range[700] = -0.0;
    range[count - 1] = 1.0e-300;
    Zero_Where_Written(range, count * sizeof(double));
    for (std::size_t k = 0; k < std::size(values); ++k) {
        const bool inside = k >= 10 && k < 10 + count;
        if (inside)
            ASSERT_TRUE(values[k] == 0.0 && !std::signbit(values[k])) << k;
        else
            ASSERT_EQ(values[k], 7.0) << k;
    }
}

TEST(Record_Reset, ClearsTheLineMarksOfAnEarlierRead) {
    Line_Marks().sections = 7;
    Line_Marks().dist_load_point[MaxLoadCases][MaxDistLoadPoints] = 12;
    Line_Marks().thrust_load[MaxAxialThrusts] = 40;
    Clear_Line_Marks();
    EXPECT_TRUE(All_Zero_Bytes(Line_Marks()));
}

}  // namespace
}  // namespace torvi
