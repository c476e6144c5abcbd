#include <gtest/gtest.h>

#include <string>

#include "LengthText.h"

namespace {

// Lengths with 1 decimal, thicknesses 2, areas 3, lengths of cut none.
KUnitSettings OneTwoThreeNone()
{
    KUnitSettings units;
    units.sizeDigits = 1;
    units.thickDigits = 2;
    units.squareDigits = 3;
    units.cutDigits = 0;
    return units;
}

}  // namespace

// Every kind takes its own decimals and width; decimals a damaged parameter
// file gives are kept to 0..9.
TEST(LengthText, KindsTakeTheirDecimalsAndWidth)
{
    KUnitSettings units = OneTwoThreeNone();
    struct Case {
        double value;
        UnitKind kind;
        const char* expected;
    } cases[] = {
        {2800, UnitKind::Size, "2800.0"},     {12.5, UnitKind::Size, " 12.5"},
        {18, UnitKind::Thick, "18.00"},       {0.4, UnitKind::Thick, "0.40"},
        {5.796, UnitKind::Square, "5.796"},   {1234.4, UnitKind::Cut, "      1234"},
        {-3.25, UnitKind::Size, " -3.2"},
    };
    for (const Case& c : cases) EXPECT_EQ(LengthText(c.value, c.kind, units), c.expected) << c.value;

    units.sizeDigits = 100000;
    EXPECT_EQ(LengthText(1, UnitKind::Size, units), "1.000000000");
    units.sizeDigits = -4;
    EXPECT_EQ(LengthText(1.6, UnitKind::Size, units), "    2");
    // A huge value is cut to the text's buffer, never written past it.
    units.sizeDigits = 6;
    EXPECT_LT(LengthText(1e300, UnitKind::Size, units).size(), 64u);
}

// A text of a width of its own keeps the kind's decimals; a width out of
// reason is kept to 40 characters.
TEST(LengthText, AWidthOfTheCallersOwn)
{
    const KUnitSettings units = OneTwoThreeNone();
    EXPECT_EQ(LengthText(12.5, UnitKind::Size, 0, units), "12.5");
    EXPECT_EQ(LengthText(12.5, UnitKind::Size, 7, units), "   12.5");
    EXPECT_EQ(LengthText(0.4, UnitKind::Thick, 0, units), "0.40");
    EXPECT_EQ(LengthText(5.796, UnitKind::Square, 10, units), "     5.796");
    EXPECT_EQ(LengthText(1234.4, UnitKind::Cut, 3, units), "1234");
    EXPECT_EQ(LengthText(1, UnitKind::Size, 1000, units).size(), 40u);
    EXPECT_EQ(LengthText(1, UnitKind::Size, -3, units), "1.0");
}

// The width a plan's dimensions take: the digits of the whole number, its
// sign left out, also at the ends of int's range.
TEST(LengthText, WholeDigitsLeaveTheSignOut)
{
    EXPECT_EQ(WholeDigits(0), 1);
    EXPECT_EQ(WholeDigits(2800), 4);
    EXPECT_EQ(WholeDigits(-2800), 4);
    EXPECT_EQ(WholeDigits(2147483647), 10);
    EXPECT_EQ(WholeDigits(-2147483647 - 1), 10);
}
