/*
 * Checks the rules by which list columns are sorted, from reading a number or folding a text to
 * ordering the rows. Keys are prepared first, a comparison takes the direction as a flag, and the
 * sorted result is a list of original row indexes, not moved rows. The last tests cover the 32-bit
 * item data, which holds a row index and a 16-bit sort key together and must be adjusted when an
 * element is removed.
 */
#include <gtest/gtest.h>

#include "ListSortRules.h"
#include "StoredText.h"

using namespace ListSortRules;

TEST(ListSortRules, AtolReadsLeadingWholeNumber)
{
    // Leading blanks and one sign are accepted and reading stops at the first character that is
    // not a digit, so "- 5" gives 0. Values beyond 32 bits stop at the nearest limit instead of
    // wrapping.
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"12.7", 12},        {"abc", 0},         {"", 0},           {"  42x", 42},
        {"-1", -1},          {"+7", 7},          {"\t-0012", -12},  {"- 5", 0},
        {"70000", 70000},    {"99999999999", INT32_MAX},            {"-99999999999", INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(AtolValue(c.text), c.value) << c.text;
}

TEST(ListSortRules, SortKeyIsLowSixteenBits)
{
    struct Case {
        int32_t value;
        // The key wraps modulo 65536: 70000 - 65536 = 4464, and -1 becomes 65535. Different values
        // can therefore share a key, as 0 and 65536 do.
        uint16_t key;
    } cases[] = {{12, 12}, {0, 0}, {70000, 4464}, {-1, 65535}, {65535, 65535}, {65536, 0}};
    for (const auto& c : cases) EXPECT_EQ(Key16(c.value), c.key) << c.value;
    EXPECT_EQ(Key16FromNumber(12.7), 12);
    // The fraction is dropped towards zero before the wrap, so -1.5 becomes -1 and then 65535.
    EXPECT_EQ(Key16FromNumber(-1.5), 65535);
    EXPECT_EQ(Key16FromNumber(70000.0), 4464);
    EXPECT_EQ(Key16(AtolValue("12.7")), Key16FromNumber(LeadingNumber("12.7")));
}

TEST(ListSortRules, LeadingNumberKeepsTheFraction)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"12.7", 12.7}, {" -3.25 mm", -3.25}, {"abc", 0}, {"7.", 7}, {".5", 0.5}, {"1200", 1200}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(ListSortRules, NumbersCompareAsNumbersInBothDirections)
{
    struct Case {
        double a, b;
        int ascending; // sign of the comparison when ascending
    } cases[] = {
        {2, 10, -1},        // as numbers, not as texts ("10" < "2")
        {70000, 5000, 1},   // beyond 16 bits the whole value counts
        {-1, 3, -1},        // negative numbers come before positive ones
        {12.3, 12.7, -1},   // fractions order numbers with the same whole part
        {5, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareNumbers(c.a, c.b, true), c.ascending) << c.a << " " << c.b;
        // Descending order is the exact negation of ascending, which leaves equal values at 0 in
        // both directions.
        EXPECT_EQ(CompareNumbers(c.a, c.b, false), -c.ascending) << c.a << " " << c.b;
    }
}

TEST(ListSortRules, TextsCompareWithoutRegardToCase)
{
    struct Case {
        const char* a;
        const char* b;
        int ascending;
    } cases[] = {
        {"apple", "Banana", -1}, {"APPLE", "apple", 0},   {"Oak", "oak board", -1},
        {"", "a", -1},           {"b", "A", 1},           {"Дуб", "дуб", 0},
        {"Бук", "дуб", -1},      {"Zebra", "ясень", -1},  // Latin letters come before Cyrillic
        {"Chipboard 16", "chipboard 18", -1},
    };
    for (const auto& c : cases) {
        // Case is removed once, when the key is built; the comparison itself works on the prepared
        // keys.
        const std::string ka = TextKey(c.a), kb = TextKey(c.b);
        EXPECT_EQ(CompareTextKeys(ka, kb, true), c.ascending) << c.a << " / " << c.b;
        EXPECT_EQ(CompareTextKeys(ka, kb, false), -c.ascending) << c.a << " / " << c.b;
    }
}

TEST(ListSortRules, TextsTheCodePageCannotHoldStayApart)
{
    // Neither character exists in the default code page; both become '?'
    // when stored, yet the two names must not count as equal.
    ASSERT_FALSE(ToStored("\xC3\xA4", 8).representable);
    EXPECT_NE(CompareTextKeys(TextKey("\xC3\xA4"), TextKey("\xC3\xB6"), true), 0);
    // Folding still applies to characters that the code page lacks, so the key can't be built from
    // the stored '?' bytes.
    EXPECT_EQ(CompareTextKeys(TextKey("\xC3\x84"), TextKey("\xC3\xA4"), true), 0); // Ä and ä
}

TEST(ListSortRules, SortedOrderIsStableForEqualKeys)
{
    const std::vector<double> numbers = {3, 1, 2, 1, 3};
    EXPECT_EQ(SortedOrder(numbers, true), (std::vector<int>{1, 3, 2, 0, 4}));
    // Descending order is not the ascending list reversed: that would give 4, 0, 2, 3, 1, whereas
    // rows with equal numbers must keep their original order, 0 before 4 and 1 before 3.
    EXPECT_EQ(SortedOrder(numbers, false), (std::vector<int>{0, 4, 2, 1, 3}));

    const std::vector<std::string> texts = {TextKey("beech"), TextKey("Ash"), TextKey("ash"), TextKey("Oak")};
    EXPECT_EQ(SortedOrder(texts, true), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(SortedOrder(texts, false), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_TRUE(SortedOrder(std::vector<double>{}, true).empty());
}

TEST(ListSortRules, DirectionAlternatesStartingDescending)
{
    bool sortAscending = false; // as after construction of the list
    // The call returns the current flag and then flips it, so three calls give false, true, false
    // and leave the flag true for the next one.
    EXPECT_FALSE(TakeDirection(sortAscending));
    EXPECT_TRUE(TakeDirection(sortAscending));
    EXPECT_FALSE(TakeDirection(sortAscending));
    EXPECT_TRUE(sortAscending);
}

TEST(ListSortRules, ItemDataPacking)
{
    // The index occupies the high 16 bits and the sort key the low 16. Replacing the key must
    // leave the index alone, and the largest index that fits is 65535.
    const uint32_t data = PackItemData(7, 1234);
    EXPECT_EQ(IndexData(data), 7u);
    EXPECT_EQ(data & 0xFFFFu, 1234u);
    EXPECT_EQ(IndexData(WithSortKey(data, 99)), 7u);
    EXPECT_EQ(WithSortKey(data, 99) & 0xFFFFu, 99u);
    EXPECT_EQ(IndexData(PackItemData(65535, 0)), 65535u);
}

TEST(ListSortRules, LowerIndexDataAfterRemoval)
{
    // Indexes at or above k drop by one, including k itself: with k = 3, index 4 becomes 3 and 3
    // becomes 2, while 2 stays.
    struct Case {
        uint32_t index;
        int k;
        uint32_t after;
    } cases[] = {
        {1, 3, 1}, {3, 3, 2}, {4, 3, 3}, {2, 3, 2}, {65535, 3, 65534},
        {0, 0, 0}, // never below the first element
    };
    for (const auto& c : cases) {
        // A nonzero key is packed in so that the check below can tell a cleared key from one that
        // was never set.
        const uint32_t data = LowerIndexData(PackItemData(c.index, 0xBEEF), c.k);
        EXPECT_EQ(IndexData(data), c.after) << c.index << " k=" << c.k;
        EXPECT_EQ(data & 0xFFFFu, 0u) << "sort key cleared";
    }
}
