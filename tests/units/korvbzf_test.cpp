/*
 * Checks the rounding, unit conversion, unit names and numbering of korvbzf.h, mostly through
 * tables of inputs and expected results. Conversions are also run backwards, and out-of-range
 * arguments are shown to give the documented fallback instead of an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "korvbzf.h"

// The pair 2.5 and -2.5 pins halves going away from zero, to 3 and -3, where rounding to even
// would give 2 and -2.
TEST(Round, RoundsToDecimals)
{
    struct Case {
        float value;
        int digits;
        float expected;
    } cases[] = {
        {1.234f, 2, 1.23f}, {1.235f, 0, 1.0f}, {2.5f, 0, 3.0f}, {-2.5f, 0, -3.0f},
        {0.126f, 2, 0.13f}, {12.3456f, 3, 12.346f}, {7.0f, 6, 7.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Round(c.value, c.digits), c.expected) << c.value;
}

TEST(ConvertUnit, LengthsBothWays)
{
    struct Case {
        float value;
        int fromSys, toSys, fromUnit, toUnit;
        float expected;
    } cases[] = {
        {25.4f, 0, 1, 0, 0, 1.0f},     // mm -> in
        {1.0f, 1, 0, 0, 0, 25.4f},     // in -> mm
        {1.0f, 1, 0, 1, 0, 304.8f},    // ft -> mm
        {1.0f, 1, 0, 2, 2, 0.9144f},   // yd -> m
        {1500.0f, 0, 0, 0, 2, 1.5f},   // mm -> m
        {3.0f, 0, 0, 1, 0, 30.0f},     // cm -> mm
        {36.0f, 1, 1, 0, 2, 1.0f},     // in -> yd
        {2.0f, 1, 1, 1, 0, 24.0f},     // ft -> in
    };
    for (const auto& c : cases) {
        const float there = ConvertUnit(c.value, c.fromSys, c.toSys, c.fromUnit, c.toUnit, kKindLength);
        // The tolerance grows with the expected value, about 0.03 for 304.8, because a float's
        // precision is relative; below 1 it stays at 1e-4.
        EXPECT_NEAR(there, c.expected, 1e-4f * std::max(1.0f, c.expected));
        // Swapping the from and to arguments must undo the conversion, so one row tests both
        // directions.
        const float back = ConvertUnit(there, c.toSys, c.fromSys, c.toUnit, c.fromUnit, kKindLength);
        EXPECT_NEAR(back, c.value, 1e-4f * std::max(1.0f, c.value));
    }
}

// The length ratio applies twice: a yard is 3 feet, so one square yard gives 9 square feet.
TEST(ConvertUnit, AreasUseSquares)
{
    EXPECT_FLOAT_EQ(ConvertUnit(1e6f, 0, 0, 0, 2, kKindArea), 1.0f);      // sq.mm -> sq.m
    EXPECT_NEAR(ConvertUnit(645.16f, 0, 1, 0, 0, kKindArea), 1.0f, 1e-5f); // sq.mm -> sq. in
    EXPECT_NEAR(ConvertUnit(1.0f, 1, 1, 2, 1, kKindArea), 9.0f, 1e-5f);    // sq.yd -> sq.ft
    EXPECT_NEAR(ConvertUnit(1.0f, 1, 0, 1, 2, kKindArea), 0.09290304f, 1e-7f);
}

// Exact comparison is right here, since the value must come back without any arithmetic done on
// it.
TEST(ConvertUnit, EqualOrInvalidArgumentsKeepTheValue)
{
    EXPECT_EQ(ConvertUnit(123.456f, 0, 0, 2, 2, kKindLength), 123.456f);
    EXPECT_EQ(ConvertUnit(123.456f, 1, 1, 0, 0, kKindArea), 123.456f);
    EXPECT_EQ(ConvertUnit(5.0f, 2, 0, 0, 0, kKindLength), 5.0f);
    EXPECT_EQ(ConvertUnit(5.0f, 0, 0, 0, 3, kKindLength), 5.0f);
    // The units have to differ in this call; with equal ones the function would return before it
    // looks at the unknown kind 7.
    EXPECT_EQ(ConvertUnit(5.0f, 0, 0, 0, 1, 7), 5.0f);
}

TEST(GetUnitStr, EveryName)
{
    const char* lengths[2][3] = {{"mm", "cm", "m"}, {"in", "ft", "yd"}};
    const char* areas[2][3] = {{"sq.mm", "sq.cm", "sq.m"}, {"sq. in", "sq.ft", "sq.yd"}};
    for (int s = 0; s < 2; ++s)
        for (int u = 0; u < 3; ++u) {
            EXPECT_EQ(GetUnitStr(s, u, kDataSize), lengths[s][u]);
            EXPECT_EQ(GetUnitStr(s, u, kDataThick), lengths[s][u]);
            EXPECT_EQ(GetUnitStr(s, u, kDataCut), lengths[s][u]);
            EXPECT_EQ(GetUnitStr(s, u, kDataSquare), areas[s][u]);
        }
    // One argument at a time is just past its range: the system, then the unit, then the data
    // type.
    EXPECT_EQ(GetUnitStr(2, 0, 0), "");
    EXPECT_EQ(GetUnitStr(0, 3, 0), "");
    EXPECT_EQ(GetUnitStr(0, 0, 4), "");
}

TEST(GetNextNumber, Numbering)
{
    // Only the digits at the very end count, so "12-99" becomes "12-100" and its 12 stays.
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {
        {"", "1"}, {"1", "2"}, {"9", "10"}, {"009", "010"}, {"A9", "A10"},
        {"Table_1", "Table_2"}, {"Table", "Table1"}, {"12-99", "12-100"}, {"x0", "x1"},
    };
    for (const auto& c : cases) {
        std::string s = c.from;
        GetNextNumber(&s);
        EXPECT_EQ(s, c.to) << c.from;
    }
}

// The first call gives "Cab_1" and the last "Cab_2000", so the run crosses the carries after 9, 99
// and 999, where a repeat would be likeliest.
TEST(GetNextNumber, NeverRepeatsFromOneStart)
{
    std::set<std::string> seen;
    std::string s = "Cab_";
    for (int i = 0; i < 2000; ++i) {
        GetNextNumber(&s);
        EXPECT_TRUE(seen.insert(s).second) << s;
    }
}
