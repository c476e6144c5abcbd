// The window-free half of the number fields: what a field's text reads as,
// the range test, and the unit caption and width from the unit settings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UnitField.h"

namespace {
// Serves both as the expected value of "INF" and as an input to the range test.
constexpr float kInf = std::numeric_limits<float>::infinity();
}

// Blank text reads as 0 and counts as valid. The limits are those of a float: "1e-45" still gives
// a nonzero value and is accepted, while "1e-50" would collapse to 0 and is refused.
TEST(UnitFieldParse, FloatTexts)
{
    struct Case {
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {"", true, 0},          {"  \t", true, 0},       {"12.5", true, 12.5f},   {" 7 ", true, 7},
        {"+1", true, 1},        {"-1", true, -1},        {"1.", true, 1},         {".5", true, 0.5f},
        {"+.5", true, 0.5f},    {"1e3", true, 1000},     {"1e+3", true, 1000},    {"0012", true, 12},
        {"INF", true, kInf},    {"-inf", true, -kInf},   {"1e-45", true, 1e-45f},
        // Not one number in C notation.
        {"+-1", false, 0},      {"--1", false, 0},       {".", false, 0},         {"-", false, 0},
        {"1e", false, 0},       {"e3", false, 0},        {"1.2.3", false, 0},     {"1,5", false, 0},
        {"1 000", false, 0},    {"0x10", false, 0},      {"infinity", false, 0},  {"nan(1)", false, 0},
        {"12abc", false, 0},
        // Beyond a float: too large, or so small it would read as 0.
        {"1e39", false, 0},     {"-1e39", false, 0},     {"3.4028236e38", false, 0}, {"1e-50", false, 0},
        {"1e400", false, 0},
    };
    for (const Case& c : cases) {
        // -99 is a marker that none of the texts produces, so the second check proves that a
        // refused text leaves the caller's variable untouched.
        float value = -99;
        EXPECT_EQ(UnitField::ParseFloat(c.text, &value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99.0f) << '"' << c.text << '"';
    }
    float value = 0;
    // Not-a-number gets its own check because it compares unequal even to itself, so the table's
    // equality test could not hold for it.
    ASSERT_TRUE(UnitField::ParseFloat("NaN", &value));
    EXPECT_TRUE(std::isnan(value));
}

// The integer reader takes the full 32-bit range and refuses one step beyond either end. A
// fraction or an exponent is refused even when the value is whole, as in "1.0" and "1e3".
TEST(UnitFieldParse, IntTexts)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"", true, 0},           {" 7 ", true, 7},        {"+5", true, 5},        {"-3", true, -3},
        {"0012", true, 12},      {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"1.0", false, 0}, {"1e3", false, 0},
        {"+-1", false, 0},       {"0x1", false, 0},       {"4 5", false, 0},    {"-", false, 0},
    };
    for (const Case& c : cases) {
        int value = -99;
        EXPECT_EQ(UnitField::ParseInt(c.text, &value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
}

TEST(UnitFieldParse, LeadingNumberForTheArrows)
{
    // Unlike the strict readers above, this one keeps whatever number starts the text, so "12abc"
    // gives 12. Text without a number and a null pointer both give 0.
    EXPECT_EQ(UnitField::LeadingNumber("abc"), 0.0f);
    EXPECT_EQ(UnitField::LeadingNumber(" 7.5"), 7.5f);
    EXPECT_EQ(UnitField::LeadingNumber("12abc"), 12.0f);
    EXPECT_EQ(UnitField::LeadingNumber(nullptr), 0.0f);
}

TEST(UnitRange, OpenAndClosedLowEndsAndNotANumber)
{
    // The two ranges share their low end of 0.001 and differ in the third member: true excludes
    // that end and false includes it. The high end is included in the open range as well.
    const UnitRange open{0.001f, 12000.0f, true, 187};
    const UnitRange closed{0.001f, 60.0f, false, 189};
    EXPECT_FALSE(open.Holds(0.001f));
    EXPECT_TRUE(closed.Holds(0.001f));
    EXPECT_TRUE(open.Holds(12000.0f));
    EXPECT_FALSE(open.Holds(12000.01f));
    EXPECT_FALSE(closed.Holds(-kInf));
    // Comparisons with not-a-number are false, so a test written as "below low or above high"
    // would let it through; it must be refused for both kinds of range.
    EXPECT_FALSE(open.Holds(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(closed.Holds(std::numeric_limits<float>::quiet_NaN()));
}

TEST(UnitFieldCaption, UnitAndWidthFollowTheSettings)
{
    // One settings record decides the unit of each kind separately, so sizes can be in mm while
    // thicknesses are in cm.
    const KUnitSettings metric{0, 0, 1, 2, 2, 1, 2};
    EXPECT_EQ(UnitField::UnitName(metric, UnitKind::Size), "mm");
    EXPECT_EQ(UnitField::UnitName(metric, UnitKind::Thick), "cm");
    EXPECT_EQ(UnitField::UnitName(metric, UnitKind::Square), "sq.m");
    EXPECT_EQ(UnitField::UnitName(metric, UnitKind::Cut), "m");
    EXPECT_EQ(UnitField::Caption("Length", "mm"), "Length, mm");
    // The optional third argument goes after the unit, at the very end of the caption.
    EXPECT_EQ(UnitField::Caption("Width", "mm", ":"), "Width, mm:");
    EXPECT_EQ(UnitField::Chars(metric, UnitKind::Size), 7);
    EXPECT_EQ(UnitField::Chars(metric, UnitKind::Thick), 5);
    // The kind for areas reports a width of 0 here, although it does have a unit name.
    EXPECT_EQ(UnitField::Chars(metric, UnitKind::Square), 0);

    const KUnitSettings inch{1, 1, 0, 1, 0, 3, 0};
    EXPECT_EQ(UnitField::UnitName(inch, UnitKind::Size), "ft");
    EXPECT_EQ(UnitField::UnitName(inch, UnitKind::Thick), "in");
    EXPECT_EQ(UnitField::UnitName(inch, UnitKind::Square), "sq.ft");
    EXPECT_EQ(UnitField::Chars(inch, UnitKind::Size), 9);
    EXPECT_EQ(UnitField::Chars(inch, UnitKind::Thick), 3);
}

TEST(UnitFieldFormat, PrintfOfOneValue)
{
    EXPECT_EQ(UnitField::Format("%5.0f", 700), "  700");
    // The 2 before the point is a minimum width, so the four characters of "0.50" are not cut.
    EXPECT_EQ(UnitField::Format("%2.2f", 0.5f), "0.50");
    EXPECT_EQ(UnitField::FormatInt("%3d", 7), "  7");
}

// The arrows' positions: a value the program shows is cut, one typed is
// rounded, and in a field whose arrows follow its text it is rounded and
// kept to the low 16 bits, as an arrow control stores its position.
TEST(UnitFieldSpin, PositionsByRule)
{
    struct Case {
        float value, scale;
        // Expected results of the three rules. For 3505 x 0.1 = 350.5 the shown position is cut to
        // 350 and the typed one rounded to 351; for 7.126 x 100 = 712.6 they are 712 and 713.
        int shown, typed, text;
    };
    const Case cases[] = {
        {3504, 0.1f, 350, 350, 350},
        {3505, 0.1f, 350, 351, 351},
        {12000, 0.1f, 1200, 1200, 1200},
        {30, 100, 3000, 3000, 3000},
        {0.07f, 100, 7, 7, 7},
        {3.14159f, 100, 314, 314, 314},
        {7.126f, 100, 712, 713, 713},
        {700, 100, 70000, 70000, 70000 & 0xFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitField::ShownSpinPos(c.value, c.scale), c.shown) << c.value << " x " << c.scale;
        EXPECT_EQ(UnitField::TypedSpinPos(c.value, c.scale), c.typed) << c.value << " x " << c.scale;
        // Differs from the typed position once that exceeds 65535: 700 x 100 = 70000 is kept as
        // 70000 - 65536 = 4464.
        EXPECT_EQ(UnitField::TextSpinPos(c.value, c.scale), c.text) << c.value << " x " << c.scale;
    }
}
