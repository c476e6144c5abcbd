// The string tables: ids are unique and the texts the data records and unit
// names rely on are present.
#include <gtest/gtest.h>

#include <map>

#include "RcrStringIds.h"
#include "RcrStrings.h"

TEST(StringTable, NoIdAppearsTwice)
{
    // Counters in the map start at 0, so each id ends up with its number of appearances. EXPECT
    // lets the loop go on, and one run reports every id that is there twice.
    std::map<int, int> seen;
    for (size_t i = 0; i < kRcrStringCount; ++i) ++seen[kRcrStrings[i].id];
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << "string id " << id;
}

TEST(StringTable, TextsOfTheDataRecords)
{
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {50001, "with fiber"},   {50002, "without fiber"}, {50101, "Lengthwise"},
        {50102, "Widthwise"},    {50103, "Any direction"}, {50104, "Without fiber"},
        {51000, "No order"},     {52000, "- not in article -"},
    };
    for (const auto& c : cases) {
        // A missing id ends the test here with its number, before the text is compared.
        ASSERT_NE(RcrString(c.id), nullptr) << c.id;
        EXPECT_STREQ(RcrString(c.id), c.text) << c.id;
    }
}

TEST(StringTable, QuestionsAreSpeltRight)
{
    EXPECT_STREQ(RcrString(50026), "Are you sure you want to remove the material from the list?");
}

TEST(StringTable, UnitNames)
{
    // The ids of lengths and areas do not run in parallel: mm to sq.mm is 59060 to 59066, a step
    // of 6, but m to sq.m is 59062 to 59072, a step of 10. An area id can therefore not be had by
    // adding one fixed offset to the length id.
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {59060, "mm"},    {59061, "cm"},    {59062, "m"},     {59063, "in"},
        {59064, "ft"},    {59065, "yd"},    {59066, "sq.mm"}, {59067, "sq.cm"},
        {59072, "sq.m"},  {59073, "sq. in"}, {59074, "sq.ft"}, {59075, "sq.yd"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(RcrString(c.id), nullptr) << c.id;
        EXPECT_STREQ(RcrString(c.id), c.text) << c.id;
    }
}

// The generated names stand for the ids of their own lines, decimal or hex.
TEST(StringTable, NamedIdsGiveTheirTexts)
{
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {StrId::NoOrder, "No order"},     {StrId::NotInArticle, "- not in article -"},
        {StrId::AppTitle, "Korvo"},       {StrId::IdleMessage, "Ready"},
        {StrId::MsgNotNumber, "Enter a number."},
    };
    // Compares by way of the named constants, so a constant that was given the id of another line
    // shows up as a wrong text.
    for (const auto& c : cases) {
        ASSERT_NE(RcrString(c.id), nullptr) << c.id;
        EXPECT_STREQ(RcrString(c.id), c.text) << c.id;
    }
}

TEST(StringTable, UnknownIdGivesNull)
{
    // A negative id must be looked up like any other unknown one and not be used as an index.
    EXPECT_EQ(RcrString(-1), nullptr);
}
